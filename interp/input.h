// interp/input.h: physical lines from standard input. A line of any length is read whole; its
// line end (a line feed, and a carriage return directly before it) is not kept. A line may hold
// NUL bytes: the reader of the statement stops at the first one, as at the end of the line's text.
#pragma once
#include <cstddef>
#include <string>

bool input_is_terminal();                      // standard input is a terminal; asked before every line
bool input_read_line(std::string& line);       // next redirected line; false at the end of input
bool read_console_line(std::string& line, const char* prompt);  // prompt on standard error, then
                                               // one typed line; false at the end of input
void input_from_memory(const char* data, size_t n);  // later lines come from data (tests, fuzzing)
