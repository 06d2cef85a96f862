// expr/parse.h: the expression parser, a recursive descent over expression, term and factor.
// The parser never gives up: every error is reported, parsing goes on where the scanner stands,
// and the caller always receives a Poly (possibly zero), which it owns.
//
// The one exception is nesting: parentheses nested deeper than MAX_NESTING_DEPTH, or deeper
// than three quarters of the stack can hold, report
// "括弧の入れ子が深すぎます." once, the rest of the text is skipped without further messages,
// and parse_was_abandoned() tells the caller to end the statement without using the result
// (which it still owns and releases).
#pragma once
#include "poly/poly.h"

// Parenthesised groups open at one time. One level takes about 190 bytes of stack in a release
// build and about 500 with the sanitizers, so 4096 levels stay far inside the usual 8 MB stack.
constexpr int MAX_NESTING_DEPTH = 4096;

Poly parse_expression(const char* text);  // positions the scanner at text and parses
Poly parse_expression();                  // continues at the scanner's position (a group)
Poly parse_term();
Poly parse_factor();

bool parse_was_abandoned();  // the last parse_expression(text) met nesting deeper than the bound

// text parsed and then substituted the given number of passes (none when it is 0 or negative)
// with the values of the defined variables: what an expression statement and "i:" do with their
// text, messages and their order included. Where that is certain to give the same polynomial,
// the text is read a second time with each defined variable replaced by its substituted value,
// which costs what the expression written out costs. parse_was_abandoned() tells afterwards
// whether the nesting bound was met (no pass was applied then).
Poly parse_substituted(const char* text, int16_t passes);
