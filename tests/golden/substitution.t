Substitution passes: each pass replaces the defined variables that occur, by their values.

=== no pass while the count is 0; one pass replaces; a second finds nothing more
x=y+1
x
n:1
x
n:2
x
--- out
x
y + 1
y + 1

=== values are substituted one level per pass
a=b+1
b=w
n:1
a
n:2
a
--- out
b + 1
w + 1

=== a term is its coefficient times each variable's value to its power
x=y+1
n:1
3x^2*z
x^3-x
--- out
3y^2*z + 6y*z + 3z
y^3 + 3y^2 + 2y

=== kept and temporary variables stay in place with their exponents
x=y+1
n:5
y^3*t^2
--- out
y^3*t^2

=== a negative power of a defined variable is refused and counts as 1
x=y+1
n:1
x^65535
2x^32768*z
--- out
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
2z

=== a parse error leaves the partial value, which is still substituted and printed
x=y+1
n:1
x+
(x
--- out
vexal: Error 因子がありません.
y + 1
vexal: Error ')' がありません.
y + 1

=== substitution applies to expressions only, never to a stored value
x=y+1
n:1
z=x^2
l:
z
n:2
z
--- out
 1:y
 2:x = y + 1
 3:z = x^2
x^2
y^2 + 2y + 1

=== a defined variable read in ring operations: the same polynomial as the text substituted
x=y+1
n:1
(x+1)^3
2x^2*(x-1)+z
3(x*y+1)^2
0x^5+x
--- out
y^3 + 6y^2 + 12y + 8
2y^3 + 4y^2 + 2y + z
3y^4 + 6y^3 + 9y^2 + 6y + 3
y + 1

=== the text's messages come once each, in its order, then the passes' own, once per term
x=y+1
n:1
x+x^65535+(x
x^20000*x^20000
x^2+
(x+1)^65535*x
2x^+x
--- out
vexal: Error ')' がありません.
vexal: Error 数値が不正です.
2y + 3
vexal: Error 数値が不正です.
1
vexal: Error 因子がありません.
y^2 + 2y + 1
vexal: Error 数値が不正です.
y + 1
vexal: Error 数値が不正です.
y + 3

=== several passes over values that name defined variables, one of them itself
a=b+1
b=w^2
c=c+1
n:3
a*b
(a+c)^2
n:1
(a+c)^2
--- out
w^4 + w^2
w^4 + 2w^2*c + 8w^2 + c^2 + 8c + 16
b^2 + 2b*c + c^2 + 4b + 4c + 4

=== division and remainder divide the text as written, and the passes come after
x=y+1
n:1
(x^2-1)/(x-1)
x^3%(x+1)
(x+1)/0+x
(x+1)^2-(x+1)^2+x
--- out
y + 2
 - 1
vexal: Error 除数が0です.
y + 1
y + 1
