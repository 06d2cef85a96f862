// expr/parse.h: the expression parser, a recursive descent over expression, term and factor.
// The parser never gives up: every error is reported, parsing goes on where the scanner stands,
// and the caller always receives a Poly (possibly zero), which it owns.
//
// The one exception is nesting: parentheses nested deeper than MAX_NESTING_DEPTH, or deeper
// than three quarters of the stack can hold, or so deep that the stack left would not hold the
// work of the deepest group (base/stack.h), report "括弧の入れ子が深すぎます." once and abandon
// the statement as Ctrl-C does: StatementAbandoned (base/interrupt.h) unwinds to the statement
// loop, and every polynomial of the statement is freed on the way.
#pragma once
#include "poly/poly.h"

// Parenthesised groups open at one time. One level takes 96 bytes of stack in a Release build
// (gcc 12) and 256 in the sanitized builds (gcc and clang), as measured by the deepest nesting
// that three quarters of a given stack limit accept; so 4096 levels stay far inside the usual
// 8 MB stack. Everything else that speaks of a level's stack refers here.
constexpr int MAX_NESTING_DEPTH = 4096;

Poly parse_expression(const char* text);  // positions the scanner at text and parses

// text parsed and then substituted the given number of passes (none when it is 0 or negative)
// with the values of the defined variables: what an expression statement and "i:" do with their
// text, messages and their order included. Where that is certain to give the same polynomial,
// the text is read a second time with each defined variable replaced by its substituted value,
// which costs what the expression written out costs.
Poly parse_substituted(const char* text, int16_t passes);
