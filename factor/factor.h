// factor/factor.h: the "i:" command and its factor finders.
#pragma once
#include "poly/poly.h"

void factor_command(const char* text);  // "i:": parses, substitutes, factors and prints one line
