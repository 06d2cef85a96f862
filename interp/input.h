// interp/input.h: physical lines from standard input. A line of any length is read whole; its
// line end (a line feed, and a carriage return directly before it) is not kept. A line may hold
// NUL bytes: the reader of the statement stops at the first one, as at the end of the line's text.
// A read that fails for any reason but the end of the input ends the program (stream_failed).
#pragma once
#include <cstddef>
#include <string>

bool input_is_terminal();                      // standard input is a terminal; asked before every line
// The next redirected line; false at the end of input. A UTF-8 byte order mark that begins the
// input is not part of its first line.
bool input_read_line(std::string& line);
// The prompt on standard error, then one line typed at the terminal, edited with the line editor
// (every line of this run on the up arrow) and converted from the terminal's encoding to code
// page 932; at a terminal shown bytes as they are, the bytes as typed. A line with a character that code page 932
// cannot hold, or with bytes that are no text of the terminal's encoding, is reported and typed
// again. Ctrl-C abandons the line (and the statement it continues) by throwing
// StatementInterrupted; SIGTERM and SIGHUP end the program (end_by_signal) with the terminal
// restored. False at the end of input (Ctrl-D on an empty line), the terminal's line ended.
bool read_console_line(std::string& line, const char* prompt);
// The next redirected line piece by piece, so that a line of any length is never held whole:
// input_line_begin starts it (false at the end of input; a UTF-8 byte order mark that begins the
// input is dropped), each input_line_piece gives the next of its bytes (at least one, in the
// reader's own buffer, good until the next call) and is false once the line has ended, its line
// end not given; input_line_skip drops the rest of the line.
bool input_line_begin();
bool input_line_piece(const char** piece, size_t* n);
void input_line_skip();
void input_from_memory(const char* data, size_t n);  // later lines come from data (tests, fuzzing)
size_t input_unread();  // bytes of that block of memory not read yet
