// interp/handlers.cpp: definitions, expansion, "n:" and "z:" (to be written).
#include "interp/handlers.h"

void run_definition(char*, int) {}
void run_expression(char*) {}
void substitution_count_command(const char*) {}
void limits_command() {}
