Constants: factorials, powers and the full-width operators, with their wrapped 32-bit values.

=== factorials
5!
0!
1!
12!
13!
34!
4294967295!
--- out
120
1
1
479001600
1932053504
0
1

=== integer powers, the count taken modulo 65536
2^10
7^0
2^31
2^32
2^65536
2^65537
3^40
0^0
--- out
1024
1
 - 2147483648
0
1
2
689956897
1

=== permutations, combinations and combinations with repetition
5Ｐ2
5Ｐ0
5Ｐ5
5Ｐ6
40Ｐ40
5Ｃ2
5Ｃ0
3Ｃ5
52Ｃ5
100Ｃ50
5Ｈ2
1Ｈ1
0Ｈ3
--- out
20
1
120
0
0
10
1
0
2598960
72227827
15
1
0

=== permutations with repetition through a power of a double
2Π10
3Π0
2Π31
2Π32
2Π40
2Π65535
1Π65535
0Π65535
0Π0
10Π20
10Π30
2Π1024
--- out
1024
1
 - 2147483648
0
0
0
1
0
1
1661992960
0
0

=== derangements
1Ｄ
2Ｄ
3Ｄ
4Ｄ
5Ｄ
13Ｄ
0Ｄ
65535Ｄ
65536Ｄ
--- out
0
1
2
9
44
 - 2004174364
1
0
1

=== constants whose plain loops would run about 2^32 steps return at once
4294967295Ｐ4294967295
2147483647Ｃ4294967295
4294967295Ｃ4294967295
2147483649Ｃ4294967295
4294967295Ｈ4294967295
--- out
0
0
0
0
0

=== a missing count after an operator reports a bad number and counts 0
2^
5Ｐ
5Ｃ
5Ｈ
2Π
--- out
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
1

=== a constant carries one postfix operator; a second is a bad end
2^3^2
3!!
2^3!
--- out
vexal: Error 式の終端が異常です.
8
vexal: Error 式の終端が異常です.
6
vexal: Error 式の終端が異常です.
8

=== numbers wrap modulo 2^32 and stop before a letter
2147483648
4294967296
4294967297
12x
--- out
 - 2147483648
0
1
12x

=== another two-byte character after a number is skipped; a half-width katakana is not
3あ
3あx
3ﾎ
3⟨82⟩
--- out
3
3x
vexal: Error 式の終端が異常です.
3
3

=== the operators spelt in UTF-8 mean the same as in code page 932
5⟨EF⟩⟨BC⟩⟨B0⟩2
2⟨CE⟩⟨A0⟩10
5⟨EF⟩⟨BC⟩⟨A3⟩2
5⟨EF⟩⟨BC⟩⟨A8⟩2
4⟨EF⟩⟨BC⟩⟨A4⟩
4⟨EF⟩⟨BC⟩⟨A4⟩x
x^2⟨CE⟩⟨A0⟩3
--- out
20
1024
10
15
9
9x
x^8

=== code page 932 characters that share a first byte with a UTF-8 operator keep their meaning
3⟨EF⟩⟨40⟩x
3⟨EF⟩⟨BC⟩x
3⟨CE⟩x
3⟨CE⟩⟨A0⟩
3⟨EF⟩⟨BC⟩
--- out
3x
3x
vexal: Error 式の終端が異常です.
3
vexal: Error 数値が不正です.
1
3
