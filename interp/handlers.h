// interp/handlers.h: what a definition, an expression and the "n:" and "z:" commands do.
#pragma once

void run_definition(char* s, int equals);      // s: the statement; equals: position of its first "="
void run_expression(char* s);                  // expands, prints and discards the expression s
void substitution_count_command(const char* text);  // "n:": sets auto_substitution_count
void var_list();                              // "l:": one line per slot in use
void limits_command();                         // "z:": the four limit lines
