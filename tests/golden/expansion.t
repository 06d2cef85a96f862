Expansion: expressions are multiplied out to their canonical sum of terms.

=== powers and products multiply out, terms in degree order then by slot
(x+1)^2
(x-1)(x+1)
(x+y)^3
(a+b+c)^2
(x+y)(x-y)(x^2+y^2)
--- out
x^2 + 2x + 1
x^2 - 1
x^3 + 3x^2*y + 3x*y^2 + y^3
a^2 + 2a*b + 2a*c + b^2 + 2b*c + c^2
x^4 - y^4

=== terms that cancel vanish; a zero result prints 0
x-x
(x+1)^2-(x^2+2x+1)
0
--- out
0
0
0

=== coefficients wrap modulo 2^32
(x+1)^40
65536(x+1)*65536
--- out
x^40 + 40x^39 + 780x^38 + 9880x^37 + 91390x^36 + 658008x^35 + 3838380x^34 + 18643560x^33 + 76904685x^32 + 273438880x^31 + 847660528x^30 - 1983165856x^29 + 1291886184x^28 - 851679008x^27 + 1732093360x^26 + 1570639392x^25 - 1572407790x^24 - 1461934416x^23 + 1711112104x^22 - 1861577776x^21 + 407575348x^20 - 1861577776x^19 + 1711112104x^18 - 1461934416x^17 - 1572407790x^16 + 1570639392x^15 + 1732093360x^14 - 851679008x^13 + 1291886184x^12 - 1983165856x^11 + 847660528x^10 + 273438880x^9 + 76904685x^8 + 18643560x^7 + 3838380x^6 + 658008x^5 + 91390x^4 + 9880x^3 + 780x^2 + 40x + 1
0

=== the slot order follows the order in which names are first met
y+x
(y+x)^2
x+y
--- out
y + x
y^2 + 2y*x + x^2
x + y

=== a long sum of repeated and distinct terms is merged to its canonical form
x+x+x+x+x+x+x+x+x+x-x-x-x-x-x-x-x-x-x-x+1
x^9+x^8+x^7+x^6+x^5+x^4+x^3+x^2+x+1+x^9-x^8+x^7-x^6+x^5-x^4+x^3-x^2+x-1
--- out
1
2x^9 + 2x^7 + 2x^5 + 2x^3 + 2x
