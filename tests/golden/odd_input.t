Odd bytes and odd lines, through the whole program: the statement gives the specified output
or an error report, and the variable table is intact for the next statement (each case defines
x first and lists the table at its end).

=== a NUL byte ends the line's text inside an expression, a name and a definition
x=y+1
x+1⟨00⟩+garbage
ab⟨00⟩cd
z=2⟨00⟩=3
l:
--- out
x + 1
ab
 1:y
 2:x = y + 1
 3:z = 2

=== a lone lead byte ends an expression with a report, and a statement starting with one is never a definition
x=y+1
⟨81⟩
x⟨81⟩+1
⟨81⟩x=2
⟨E0⟩=1
l:
--- out
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 式の終端が異常です.
x
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
 1:y
 2:x = y + 1

=== a lead byte as the last byte after a constant is skipped quietly
x=y+1
3⟨82⟩
3⟨9F⟩
3⟨FC⟩
l:
--- out
3
3
3
 1:y
 2:x = y + 1

=== 0xFF and 0x80 bytes are neither letters nor digits nor lead bytes
x=y+1
⟨FF⟩
x⟨FF⟩
2⟨FF⟩3
x⟨80⟩y
⟨FF⟩:
⟨FF⟩⟨FF⟩⟨FF⟩⟨FF⟩
l:
--- out
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 式の終端が異常です.
x
vexal: Error 式の終端が異常です.
2
vexal: Error 式の終端が異常です.
x
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
 1:y
 2:x = y + 1

=== a CR without LF stays in the line and ends the expression there
x=y+1
x+1⟨0D⟩y+2
⟨0D⟩
3⟨0D⟩⟨0D⟩
z=1⟨0D⟩+2
l:
--- out
vexal: Error 式の終端が異常です.
x + 1
vexal: Error 式の終端が異常です.
3
vexal: Error 式の終端が異常です.
 1:y
 2:x = y + 1
 3:z = 1

=== control bytes inside a statement
x=y+1
1⟨01⟩2
x⟨07⟩
⟨1B⟩[2J
⟨7F⟩
l:
--- out
vexal: Error 式の終端が異常です.
1
vexal: Error 式の終端が異常です.
x
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
 1:y
 2:x = y + 1

=== a full-width space is not a blank: after a constant it is skipped as a two-byte character
x=y+1
1　+1
l:
--- out
2
 1:y
 2:x = y + 1

=== the last statement of a file without a final newline is run
x=y+1
l:
x+1⟨noeol⟩
--- out
 1:y
 2:x = y + 1
x + 1

=== a file that ends inside a continued statement drops it
$ one
x=y+1
l:
1:\⟨noeol⟩
--- out
 one
 1:y
 2:x = y + 1

=== a line of a NUL byte is empty, a lone CR is a byte of the statement
⟨00⟩
⟨0D⟩⟨0D⟩⟨0A⟩⟨0D⟩⟨noeol⟩
--- out
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0

=== every command letter followed by garbage
x=y+1
c:garbage
x=y+1
l:garbage
e:garbage
e:1-10garbage
n:garbage
z:garbage
s:garbage
s:12garbage
n:0
l:
q:garbage
l:
--- out
 1:y
 2:x = y + 1
vexal: Error `-'がありません.
    1:         2
    2:         3
    3:         5
    4:         7
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回
12 = 2^2 * 3
 1:y
 2:x = y + 1

=== i: followed by garbage and odd bytes
x=y+1
i:garbage)(
i:⟨FF⟩
i:⟨81⟩
i:⟨00⟩x
i:x⟨0D⟩+1
i:
I:x^2-1
l:
--- out
garbage
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 因子がありません.
0
vexal: Error 式の終端が異常です.
x
vexal: Error 因子がありません.
0
(x - 1)(x + 1)
 1:y
 2:x = y + 1

=== every capital command letter followed by garbage
x=y+1
L:⟨FF⟩
E:⟨81⟩
S:⟨00⟩
N:⟨82⟩⟨6F⟩
Z:⟨0D⟩
l:
C:(((
l:
Q:)))
l:
--- out
 1:y
 2:x = y + 1
vexal: Error `-'がありません.
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回
 1:y
 2:x = y + 1

=== unknown command letters: digits, signs, capitals of no command, bytes above 0x7F, a colon
x=y+1
1:
x:
+:
Y:
(:x
⟨81⟩:
⟨82⟩:
⟨FF⟩:
::
=:
l:
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error コマンドが違います. ('h:'でヘルプ)
 1:y
 2:x = y + 1

=== garbage after an operator, a name and a constant
x=y+1
x+*
x^
x^^2
2!!
3⟨82⟩⟨6F⟩
3⟨82⟩⟨6F⟩⟨82⟩⟨6F⟩2
((
))
()
x(
l:
--- out
vexal: Error 因子がありません.
vexal: Error 因子がありません.
x
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
1
vexal: Error 式の終端が異常です.
2
vexal: Error 数値が不正です.
1
vexal: Error 数値が不正です.
vexal: Error 式の終端が異常です.
1
vexal: Error 因子がありません.
vexal: Error ')' がありません.
vexal: Error ')' がありません.
0
vexal: Error 因子がありません.
0
vexal: Error 因子がありません.
0
vexal: Error 因子がありません.
vexal: Error ')' がありません.
0
 1:y
 2:x = y + 1

=== a definition with garbage keeps the old value when nothing is stored
x=y+1
x=
l:
x==1
l:
=x
1x=3
l:
--- out
vexal: Error 因子がありません.
 1:y
 2:x = y + 1
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
 1:y
 2:x = y + 1
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
vexal: Error 式の終端が異常です.
x
 1:y
 2:x = y + 1

