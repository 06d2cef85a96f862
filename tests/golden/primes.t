The "s:" factorization and the "e:" listing: how the numbers are read, the lines they print,
and the ranges that print nothing.

=== factorizations: exponents only above 1, the primes increasing, the last factor unsigned
s:360
s:97
s:1024
s:12
s:4294967295
s:-1
s:4294967291
s:2147483659
s:4294967294
s:2147483648
s:4294836225
s:4293001441
--- out
360 = 2^3 * 3^2 * 5
97 = 97
1024 = 2^10
12 = 2^2 * 3
4294967295 = 3 * 5 * 17 * 257 * 65537
4294967295 = 3 * 5 * 17 * 257 * 65537
4294967291 = 4294967291
2147483659 = 2147483659
4294967294 = 2 * 2147483647
2147483648 = 2^31
4294836225 = 3^2 * 5^2 * 17^2 * 257^2
4293001441 = 65521^2

=== numbers up to 2 print nothing, not even a line end
s:0
s:1
s:2
s:
s:abc
s:--5
s:4294967296
s:4294967297
s:-4294967295
--- out

=== the number: one sign, digits modulo 2^32, reading stops at the first other byte
s:+12
s:-4294967293
s:4294967299
s:12abc34
S: 3 6	0
s:00017
--- out
12 = 2^2 * 3
3 = 3
3 = 3
12 = 2^2 * 3
360 = 2^3 * 3^2 * 5
17 = 17

=== listings: the running number in five columns, the prime in ten
e:1-10
e:10-20
e:2-2
e:3-3
E: 0 - 2
--- out
    1:         2
    2:         3
    3:         5
    4:         7
    1:        11
    2:        13
    3:        17
    4:        19
    1:         2
    1:         3
    1:         2

=== empty ranges print nothing
e:1-1
e:20-10
e:5-
e:-
e:0-1
e:4294967295-4294967295
e:4294967292-4294967292
e:24-28
--- out

=== the numbers on each side of the first "-"
e:-10
e:1-2-3
e:-1-5
e:4294967296-4294967300
e:+3-+5
--- out
    1:         2
    2:         3
    3:         5
    4:         7
    1:         2
    1:         2
    2:         3
    1:         3
    2:         5

=== the top of the range: the listing ends after the last odd number and does not wrap
e:4294967290-4294967295
e:4294967291-4294967291
e:4294967000-4294967295
--- out
    1:4294967291
    1:4294967291
    1:4294967029
    2:4294967087
    3:4294967111
    4:4294967143
    5:4294967161
    6:4294967189
    7:4294967197
    8:4294967231
    9:4294967279
   10:4294967291

=== without a "-" the listing is refused, and the next statement runs as usual
e:10
e:
s:6
--- out
vexal: Error `-'がありません.
vexal: Error `-'がありません.
6 = 2 * 3
