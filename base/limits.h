// base/limits.h: the limits of the statement language that "z:" shows, for every layer that keeps
// to them. The third, MAX_VARIABLES (the slots of an exponent vector), is the engine's own
// (poly/poly.h).
#pragma once

constexpr int MAX_NAME_LENGTH = 31;  // bytes of a variable name
constexpr int MAX_FACTORS = 64;      // entries of the factor list that "i:" prints
