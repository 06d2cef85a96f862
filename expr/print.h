// expr/print.h: a polynomial as text.
#pragma once
#include "poly/poly.h"

// Writes p on standard output without a newline: "0" for the zero polynomial; terms joined by
// " + " and " - " (a negative first term starts with " - "); a coefficient of magnitude 1 left out
// of a non-constant term; variables in slot order joined by "*", with "^e" (unsigned 16-bit) for
// exponents above 1.
void poly_print(const Poly& p);
