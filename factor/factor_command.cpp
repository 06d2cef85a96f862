// factor/factor_command.cpp: the "i:" driver (to be written).
#include "factor/factor.h"

void factor_command(const char*) {}
