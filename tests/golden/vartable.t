The variable table as definitions fill it: slots, kinds, the listing, clearing, a full table.

=== kept names show alone, defined ones with their value
x=y+1
l:
--- out
 1:y
 2:x = y + 1

=== a negative value prints with the sign separator
a=-x
l:
--- out
 1:x
 2:a =  - x

=== a self-referring definition takes the slot its own name was given
x=x+1
l:
--- out
 1:x = x + 1

=== names are case-sensitive
X=1
x=2
l:
--- out
 1:X = 1
 2:x = 2

=== an expression leaves the table as it was
x=1
l:
a+b
l:
--- out
 1:x = 1
a + b
 1:x = 1

=== clearing empties the table and the next name takes slot 1 again
x=y+1
c:
l:
z=2
l:
--- out
 1:z = 2

=== a redefinition does not drop the names of the old value
x=y+z
x=1
l:
--- out
 1:y
 2:z
 3:x = 1

=== numbers from 100 on take three columns
⟨each 1..100⟩v⟨#⟩=⟨#⟩
l:
--- out
⟨each 1..100⟩⟨#2⟩:v⟨#⟩ = ⟨#⟩

=== with 255 names in use a new name is refused and the table is unchanged; redefinition still works; c: frees them
⟨each 1..255⟩v⟨#⟩=⟨#⟩
v256=256
w+1
v255
v7=w
v7=v8+1
v255=-v1
l:
c:
w=1
l:
--- out
vexal: Error 使われている変数が多すぎます.
vexal: Error 使われている変数が多すぎます.
1
v255
vexal: Error 使われている変数が多すぎます.
⟨each 1..6⟩⟨#2⟩:v⟨#⟩ = ⟨#⟩
 7:v7 = v8 + 1
⟨each 8..254⟩⟨#2⟩:v⟨#⟩ = ⟨#⟩
255:v255 =  - v1
 1:w = 1

=== the names a definition keeps count toward the 255; the temporaries of a refused definition are dropped
x=⟨each 1..254 "*"⟩t⟨#⟩
y=t1+u
l:
c:
⟨each 1..253⟩v⟨#⟩=⟨#⟩
x=a+b+c
l:
--- out
vexal: Error 使われている変数が多すぎます.
vexal: Error 使われている変数が多すぎます.
⟨each 1..254⟩⟨#2⟩:t⟨#⟩
255:x = ⟨each 1..254 "*"⟩t⟨#⟩
vexal: Error 使われている変数が多すぎます.
vexal: Error 使われている変数が多すぎます.
⟨each 1..253⟩⟨#2⟩:v⟨#⟩ = ⟨#⟩

=== "l:" and "c:" print nothing on an empty table, in either case
l:
L:
c:
C:
l:
--- out
