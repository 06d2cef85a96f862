"i:" factorization: the order in which the finders are tried. Each operand here can be split by
two finders, and its first printed factor is the one of the finder that runs first; a change of
the order changes that line.

=== one variable of degree 4: the quartic search runs before the rational roots
i:(x^2+1)(x^2-4)
i:(x^2+1)(x+1)(x+2)
i:(x^2+2x+2)(x-3)(x+5)
--- out
(x^2 + 1)(x - 2)(x + 2)
(x^2 + 1)(x + 1)(x + 2)
(x^2 + 2x + 2)(x - 3)(x + 5)

=== degree 4, the quartic search finding nothing: the rational roots before the exponent reduction
i:x^4-5x^2+4
i:x^4-10x^2+9
--- out
(x - 1)(x + 1)(x - 2)(x + 2)
(x - 1)(x + 1)(x - 3)(x + 3)

=== degree above 4: the rational roots before the exponent reduction
i:x^6-1
i:x^6-7x^3-8
i:x^8-256
--- out
(x - 1)(x + 1)(x^2 - x + 1)(x^2 + x + 1)
(x + 1)(x - 2)(x^2 - x + 1)(x^2 + 2x + 4)
(x - 2)(x + 2)(x^2 + 4)(x^4 + 16)

=== the exponent reduction: smallest divisor first; in each, the quartic search before the roots
i:x^12-64
i:x^18-64
i:x^8-3x^4-4
--- out
(x^2 - 2)(x^2 + 2)(x^4 - 2x^2 + 4)(x^4 + 2x^2 + 4)
(x^3 - 2)(x^3 + 2)(x^6 - 2x^3 + 4)(x^6 + 2x^3 + 4)
(x^4 + 1)(x^2 + 2)(x^2 - 2)

=== two variables of degree 2: the quadratic splitting runs before the linear search
i:x^2-y^2
i:2x^2+5x*y+2y^2+5x+y-3
i:y^2+x*y+x-1
--- out
(x + y)(x - y)
(2x + y - 1)(x + 2y + 3)
(y + 1)(y + x - 1)
