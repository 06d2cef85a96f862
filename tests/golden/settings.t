The "n:" and "z:" commands: the number of substitution passes and the limits.

=== the limits at start-up
z:
--- out
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回

=== the count is read as a signed 16-bit number
n:-1
z:
n:70000
z:
n:+3
z:
n:12abc
z:
n:-32768
z:
--- out
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 65535回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 4464回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 3回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 12回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 32768回

=== no digits set the count to 0
n:5
n:
z:
n:7
n:abc
z:
n:-
z:
--- out
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 0回

=== a negative count applies no pass
x=y+1
n:-1
x
n:65537
x
--- out
x
y + 1

=== the count lasts for the run and survives clearing the table
n:4
c:
z:
--- out
変数の最大個数 : 255
変数名の最大長 : 31bytes
因数の最大個数 : 64
自動代入の回数 : 4回
