// expr/parse.h: the expression parser, a recursive descent over expression, term and factor.
// The parser never gives up: every error is reported, parsing goes on where the scanner stands,
// and the caller always receives a Poly (possibly zero), which it owns.
#pragma once
#include "poly/poly.h"

Poly parse_expression(const char* text);  // positions the scanner at text and parses
Poly parse_expression();                  // continues at the scanner's position (a group)
Poly parse_term();
Poly parse_factor();
