// expr/parse.cpp: the parser (to be written).
#include "expr/parse.h"

Poly parse_expression(const char*) { return nullptr; }
Poly parse_expression() { return nullptr; }
Poly parse_term() { return nullptr; }
Poly parse_factor() { return nullptr; }
