"i:" factorization: the driver's output line, and each finder reached through it.

=== the factorization lines: content, monomial factor, powers of equal neighbours, the sign
i:x^2-1
i:2x^2+4x+2
i:6x^3+6x^2
i:-x^2-1
i:-2x^2-2
i:x^2+1
i:(x+1)^3
--- out
(x - 1)(x + 1)
2(x + 1)^2
6x^2(x + 1)
-(x^2 + 1)
-2(x^2 + 1)
(x^2 + 1)
(x + 1)^3

=== constants and monomials record at most one factor
i:1
i:-1
i:0
i:x
i:-6
i:6x^2*y-6y
i:x^2*y^3+x*y^2
--- out
1
-1
0
x
 - 6
6y(x - 1)(x + 1)
x*y^2(x*y + 1)

=== three variables are reported, and the rest is recorded whole after the content
i:x+y+z
i:2x+2y+2z
i:1
--- out
vexal: Error 変数が3個以上使われています.
(x + y + z)
vexal: Error 変数が3個以上使われています.
2(x + y + z)
1

=== equal factors that are not neighbours are printed one by one
i:(x+1)(x-2)(x+1)
--- out
(x + 1)(x - 2)(x + 1)

=== one variable: quadratic formula, rational roots, quartic search, exponent reduction
i:6x^2+x-2
i:x^3+8
i:2x^3-x^2+2x-1
i:x^3+2
i:x^4+4x^2+x+6
i:x^4+x^2+1
i:x^4+x^2-6
i:x^6+8
i:x^8+3x^4+2
i:-x^4+1
i:x^12-1
--- out
(2x - 1)(3x + 2)
(x + 2)(x^2 - 2x + 4)
(2x - 1)(x^2 + 1)
(x^3 + 2)
(x^2 + x + 2)(x^2 - x + 3)
(x^2 - x + 1)(x^2 + x + 1)
(x^2 - 2)(x^2 + 3)
(x^2 + 2)(x^4 - 2x^2 + 4)
(x^4 + 1)(x^4 + 2)
-(x - 1)(x + 1)(x^2 + 1)
(x - 1)(x + 1)(x^2 + 1)(x^4 - x^2 + 1)(x^2 - x + 1)(x^2 + x + 1)

=== two variables: quadratic splitting, its fallback, and the linear search
i:x^2-y^2
i:2x^2+5x*y+2y^2+5x+y-3
i:x^2-2x*y+y^2-1
i:y^2+x*y+x-1
i:x*y+2x+3y+6
i:x*y+y+1
i:x^2+x*y+y^2+1
i:(x+2y+3)(x^2+y^2+1)
i:(3x-2y+1)(x^2+y^3+1)
i:(x+2y)(x^2+y^2+1)
i:(2x+y)(x^2+y^2+1)
i:(x+y+1)(x^2+y)
--- out
(x + y)(x - y)
(2x + y - 1)(x + 2y + 3)
(x - y - 1)(x - y + 1)
(y + 1)(y + x - 1)
(x + 3)(y + 2)
(x*y + y + 1)
(x^2 + x*y + y^2 + 1)
(x + 2y + 3)(x^2 + y^2 + 1)
(3x - 2y + 1)(y^3 + x^2 + 1)
(x + 2y)(x^2 + y^2 + 1)
(2x^3 + x^2*y + 2x*y^2 + y^3 + 2x + y)
(x^3 + x^2*y + x^2 + x*y + y^2 + y)

=== the operand is substituted as an expansion is, and "@" is gone after the statement
x=y+1
n:1
i:x^2
i:y^6+8
l:
--- out
(y + 1)^2
(y^2 + 2)(y^4 - 2y^2 + 4)
 1:y
 2:x = y + 1

=== a parse error is reported and the parsed part is factored
i:x^2-1=3
--- out
vexal: Error 式の終端が異常です.
(x - 1)(x + 1)

=== large coefficients: no candidates for -2^31, two for primes; a lead of -2^31 is kept as it is
i:2147483648x^2+2147483648
i:x^3+2147483647
i:2147483647x^3-1
i:x^4+2147483647x^2+1
i:(x-46337)(x^2+1)
i:-2147483648x^4-1
--- out
 - 2147483648(x^2 + 1)
(x^3 + 2147483647)
(2147483647x^3 - 1)
(x^4 + 2147483647x^2 + 1)
(x - 46337)(x^2 + 1)
( - 2147483648x^4 - 1)

=== an exponent of 32768 or more: the monomial factor would not divide, so nothing is taken out
i:x^40000+x
i:2x^40000+2x
--- out
(x + x^40000)
(2x + 2x^40000)

=== a factor found only modulo 2^32 still divides exactly, and a full list takes the rest whole
i:(x+1)^70
i:(x-1)^100
--- out
(x - 1)^42(x^28 + 112x^27 + 6258x^26 + 232624x^25 + 6472795x^24 + 143827488x^23 - 1636078700x^22 - 880031456x^21 + 1842452457x^20 + 2075211728x^19 - 199383122x^18 + 632685840x^17 - 238308421x^16 - 898184512x^15 + 449677464x^14 - 898184512x^13 - 238308421x^12 + 632685840x^11 - 199383122x^10 + 2075211728x^9 + 1842452457x^8 - 880031456x^7 - 1636078700x^6 + 143827488x^5 + 6472795x^4 + 232624x^3 + 6258x^2 + 112x + 1)
(x - 1)^63(x^37 - 37x^36 + 666x^35 - 7770x^34 + 66045x^33 - 435897x^32 + 2324784x^31 - 10295472x^30 + 38608020x^29 - 124403620x^28 + 348330136x^27 - 854992152x^26 + 1852482996x^25 + 732499996x^24 + 1812119504x^23 - 774265168x^22 - 9127218x^21 + 1274500474x^20 + 492762716x^19 - 492762716x^18 - 1274500474x^17 + 9127218x^16 + 774265168x^15 - 1812119504x^14 - 732499996x^13 - 1852482996x^12 + 854992152x^11 - 348330136x^10 + 124403620x^9 - 38608020x^8 + 10295472x^7 - 2324784x^6 + 435897x^5 - 66045x^4 + 7770x^3 - 666x^2 + 37x - 1)

=== a root found only because a power wraps to 0 does not divide: the polynomial is kept whole
i:131072x^3+881x^2+945x+64
i:(x+1)(131072x^3+881x^2+945x+64)
--- out
(131072x^3 + 881x^2 + 945x + 64)
(x + 1)(131072x^3 + 881x^2 + 945x + 64)

=== a constant left after a wrapped root goes in front, into the content, with its sign as a "-"
i:3x+1073741824
i:-3x-1073741824
i:2147483647x+2147483646
i:2x*(3x+1073741824)
i:-2x*(3x+1073741824)
--- out
3(x - 1073741824)
-3(x - 1073741824)
2147483647(x - 2147483646)
6x(x + 1073741824)
-6x(x - 1073741824)
