// tests/unit/support/eval_rational.h: the rational evaluation as its definition states it, term
// after term: the reference that the factor searches' tests of candidate roots agree with.
#pragma once
#include <cstdint>

#include "poly/poly.h"

// p at the point num[i]/den[i] as a reduced fraction out_num/out_den; returns their truncated
// quotient (0 when the denominator has wrapped to 0).
int32_t eval_rational(const Poly& p, const int32_t* num, const int32_t* den, int32_t& out_num, int32_t& out_den);
