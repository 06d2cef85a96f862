// interp/input.h: physical lines from standard input. A line of any length is read whole; its
// line end (a line feed, and a carriage return directly before it) is not kept. A line may hold
// NUL bytes: the reader of the statement stops at the first one, as at the end of the line's text.
#pragma once
#include <cstddef>
#include <string>

bool input_is_terminal();                      // standard input is a terminal; asked before every line
bool input_read_line(std::string& line);       // next redirected line; false at the end of input
// The prompt on standard error, then one line typed at the terminal, edited with the line editor
// (history of this run on the up arrow) and converted from the terminal's encoding to code page
// 932. A line with a character that code page 932 cannot hold is reported and typed again. Ctrl-C
// abandons the line (and the statement it continues) by throwing StatementInterrupted. False at
// the end of input (Ctrl-D on an empty line).
bool read_console_line(std::string& line, const char* prompt);
void input_from_memory(const char* data, size_t n);  // later lines come from data (tests, fuzzing)
