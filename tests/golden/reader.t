How statements are read: blanks, comments, "$" echo, continuation, line ends and odd bytes.
The unknown-command report ("1:") shows where a statement was assembled.

=== blank lines, comment lines and blank-only lines are empty statements
⟨⟩
   	  
# a comment
; another
  # indented comment
--- out

=== "$" echoes the rest of the line verbatim, blanks, tabs, comment and backslash included
$ hello
$
$	tab # not a comment ; \ not a continuation
--- out
 hello
⟨⟩
	tab # not a comment ; \ not a continuation

=== the echo comes out before the statement's own output
1 : $ sum
--- out
 sum
vexal: Error コマンドが違います. ('h:'でヘルプ)

=== blanks and tabs inside a statement are dropped
  1	 :
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)

=== a comment ends the statement
1:# comment
1;:
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)
1

=== a backslash continues the statement on the next line, rest of the line ignored
1\ ignored
:
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)

=== a continued line followed by an empty line ends the statement
1\
⟨⟩
:
--- out
1
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0

=== the second byte of a two-byte character that equals a backslash continues the line, the rest of it ignored
x=y+1
表
:
2⟨83⟩\ rest
+1
l:
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)
vexal: Error 式の終端が異常です.
2
 1:y
 2:x = y + 1

=== two-byte characters pass through the echo unchanged, backslash byte included
$表示 ｴﾗﾄｽﾃﾈｽ ⟨81⟩⟨FF⟩⟨80⟩
--- out
表示 ｴﾗﾄｽﾃﾈｽ ⟨81⟩⟨FF⟩⟨80⟩

=== a CR before the LF is dropped, a CR elsewhere is kept
$ a⟨0D⟩
$ b⟨0D⟩c
--- out
 a
 b⟨0D⟩c

=== a NUL byte ends the line's text
$ ab⟨00⟩cd
1⟨00⟩:
--- out
 ab
1

=== the last line counts without a line end
$ last⟨noeol⟩
--- out
 last

=== a last statement without a line end is run
1:⟨noeol⟩
--- out
vexal: Error コマンドが違います. ('h:'でヘルプ)

=== a statement of two characters with a colon second is a command, "ab:" is not
ab:
--- out
vexal: Error 式の終端が異常です.
ab

=== lines of any length are read whole
$ 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
--- out
 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789

=== a UTF-8 byte order mark at the very start of the input is skipped
⟨EF⟩⟨BB⟩⟨BF⟩(x+1)^2
--- out
x^2 + 2x + 1

=== after the byte order mark the first line is read as it stands: a second mark stays
⟨EF⟩⟨BB⟩⟨BF⟩$⟨EF⟩⟨BB⟩⟨BF⟩ kept
--- out
⟨EF⟩⟨BB⟩⟨BF⟩ kept

=== the same bytes anywhere but at the very start stay in the statement
$⟨EF⟩⟨BB⟩⟨BF⟩ x
$ a⟨EF⟩⟨BB⟩⟨BF⟩
--- out
⟨EF⟩⟨BB⟩⟨BF⟩ x
 a⟨EF⟩⟨BB⟩⟨BF⟩

=== the same bytes at the start of a later line stay too
$ a
⟨EF⟩⟨BB⟩⟨BF⟩1:
--- out
 a
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0

=== only a whole mark is skipped
⟨EF⟩⟨BB⟩$ x
--- out
 x
vexal: Error 因子がありません.
vexal: Error 式の終端が異常です.
0
