Definitions: the name, the value stored as parsed, zero values, temporaries, self-reference.

=== a definition prints nothing and is listed
x=3
l:
--- out
 1:x = 3

=== zero values are not stored, and an earlier value stays
x=5
x=0
x=y-y
l:
--- out
 1:x = 5

=== the name ends at the first character that is not a letter or digit
ab+c=5
x_1=2
p q=7
xあ=8
l:
--- out
 1:ab = 5
 2:x = 8
 3:pq = 7

=== the names in a stored value are kept; the names of an expression are dropped
x=y+1
a+b
l:
--- out
a + b
 1:y
 2:x = y + 1

=== a definition refers to itself without substitution
x=x+1
l:
n:3
x
--- out
 1:x = x + 1
x + 3

=== a redefined variable keeps its slot, and values that mention it keep meaning it
x=1
y=x
x=2
l:
n:1
y
--- out
 1:x = 2
 2:y = x
x

=== a parse error in the value: the message, then the partial value is stored
x=2*-3
y=(z+1
w=z^
l:
--- out
vexal: Error 因子がありません.
vexal: Error ')' がありません.
vexal: Error 数値が不正です.
 1:x =  - 3
 2:z
 3:y = z + 1
 4:w = 1

=== a value whose only name is too long stores nothing and keeps no name
x=abcdefghijklmnopqrstuvwxyzABCDEF
l:
--- out
vexal: Error 変数名が長すぎます.
vexal: Error 式の終端が異常です.

=== only an expression that starts with a letter and holds "=" is a definition
3=x
a+b=3
l:
--- out
vexal: Error 式の終端が異常です.
3
 1:a = 3
