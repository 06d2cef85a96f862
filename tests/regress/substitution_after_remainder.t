A sum with a remainder in it, under automatic substitution, found by fuzzing. Its terms cannot be
read a second time with the defined values in place (a remainder may lose what substitution
keeps), so the whole sum as written is substituted: with a power of 29537 terms that costs
about the square of its terms, seconds where the fuzz target's estimate of the statement's cost
gave milliseconds, and the target took the statement for a hang. The estimate now counts both
ways of substituting; here the same path with a power small enough to read: the missing factor
is reported, the ")" ends the expression, and the result is the substituted power.

=== a remainder keeps the names as written, and the sum is substituted afterwards
x=y+1
n:1
(x+1)^65540+%1)^+5+1)^+5000
(x+1)^65540
--- out
vexal: Error 因子がありません.
y^4 + 8y^3 + 24y^2 + 32y + 16
y^4 + 8y^3 + 24y^2 + 32y + 16
