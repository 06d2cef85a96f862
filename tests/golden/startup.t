Start-up, the end of the program, the help text and unknown commands.

=== banner on standard error, nothing else for empty input
--- err
Tarvix Version 0.17

=== any argument prints the help text and reads nothing
h:
--- args --help
--- out
【文】１行に１文. ただし, '\'から行末までは無視し, 次行に継続.
      半角スペース, タブの使用可. ';'または'#'から行末までコメント.
       変数の定義       変数名=式         文字列の表示     $文字列
       展開             式                因数分解(ﾃｽﾄ中)  i:式
       素因数分解       s:定数            ｴﾗﾄｽﾃﾈｽのふるい  e:定数-定数
       全変数のクリアー c:                変数の表示       l:
       ヘルプの表示     h:                内部情報の表示   z:
       代入回数の設定   n:定数            終了             q:
【式】定数・変数名・演算子が使用可能. (式)の直前などの*は省略可能.
【定数】n, n!(階乗), nＰr(順列), nΠr(重複順列), nＣr(組合せ),
   nＨr(重複組合せ), nＤ(完全順列). (n,rは正数)
【変数名】半角英字で始まる半角英数文字列. 大文字小文字を区別する.
   展開・因数分解の際、n:で指定された回数だけ、l:で表示される
   テーブルにしたがって代入が行われる. (変数定義の際は行われない.)
【演算子】単項+ 単項- + - * / % ^ ( )    (ただし, ^ の直後は正数)
⟨⟩
--- err
Tarvix Version 0.17

=== h: and H: print the help text
H:
--- out
【文】１行に１文. ただし, '\'から行末までは無視し, 次行に継続.
      半角スペース, タブの使用可. ';'または'#'から行末までコメント.
       変数の定義       変数名=式         文字列の表示     $文字列
       展開             式                因数分解(ﾃｽﾄ中)  i:式
       素因数分解       s:定数            ｴﾗﾄｽﾃﾈｽのふるい  e:定数-定数
       全変数のクリアー c:                変数の表示       l:
       ヘルプの表示     h:                内部情報の表示   z:
       代入回数の設定   n:定数            終了             q:
【式】定数・変数名・演算子が使用可能. (式)の直前などの*は省略可能.
【定数】n, n!(階乗), nＰr(順列), nΠr(重複順列), nＣr(組合せ),
   nＨr(重複組合せ), nＤ(完全順列). (n,rは正数)
【変数名】半角英字で始まる半角英数文字列. 大文字小文字を区別する.
   展開・因数分解の際、n:で指定された回数だけ、l:で表示される
   テーブルにしたがって代入が行われる. (変数定義の際は行われない.)
【演算子】単項+ 単項- + - * / % ^ ( )    (ただし, ^ の直後は正数)
⟨⟩

=== q: ends the program at once, in any case and with anything after the colon
$ before
q:anything
$ after
--- out
 before

=== Q: ends the program too
Q:
$ after

