// base/output.h: standard output and standard error. All of the program's output goes through
// here. Standard output is collected in a large buffer and written in blocks: when the buffer is
// full, before the program waits for input (every prompt included), and at the end of the
// program; and while a statement runs long, what the statements before it printed is written
// within about 100 ms, so nothing a reader waits for stays behind in the buffer. Standard error
// is written at once, after standard output has been flushed, so results and prompts never come
// out of order.
// A terminal is written in its own encoding, from the locale (normally UTF-8; the character set
// its name gives when the locale is not installed; UTF-8 when the locale names none, as C, POSIX
// or no locale at all): the code page 932 bytes are converted on their way out. The environment
// variable VEXAL_TERMINAL_CHARSET chooses another (CP932, or "bytes": shown as they are). A
// redirected stream gets the code page 932 bytes as they are, and so does a terminal of the code
// page 932 family or one that is shown the bytes.
// A stream made non-blocking is waited on while it is full, never taken for a failed one.
// A write to standard output that fails ends the program: quietly, as by SIGPIPE, when the reader
// of a pipe has gone; with a short message on standard error and status 2 otherwise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

void output_init();                           // once at start-up, before any output
// A front end that shows standard output itself (the notebook kernel) takes its bytes here in
// place of descriptor 1: each write that would go there is handed over, in order, unchanged.
extern void (*out_receiver)(const char* s, size_t n);

void out_write(const char* s, size_t n);      // the program's own text (code page 932)
void out_str(const char* s);                  // out_write of a NUL-terminated text
void out_char(char c);
void out_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void out_echo(const char* s, size_t n, bool typed);  // "$" text typed at a terminal (code page 932,
                                              // converted like the program's text), or a file's
                                              // own bytes, which go out unchanged even to a terminal
char* out_reserve(size_t n);                  // room for n bytes (n <= 4096) at the end of the buffer
void out_commit(size_t n);                    // the first n reserved bytes are written
void out_flush();                             // writes what is buffered
uint64_t out_position();                      // bytes given to standard output since output_init,
                                              // written or still buffered

// Everything buffered so far is the output of completed statements (the statement loop says so
// after each statement). Once the timer runs, it is written within about 100 ms even if the
// next statement runs long: at the next statement's start or end, or at its next interrupt_poll.
void out_statement_done();
void out_flush_timer_start();                 // once, by the program (SIGALRM); tests and the fuzz
                                              // target run without it
void out_flush_due();                         // writes the completed output if its time is up
void out_write_complete();                    // writes the completed output, letting a failure
                                              // pass: for a program that is ending on a signal
// Called by the handler of a signal that ends the program (async-signal-safe): from then on a
// write that takes nothing for a second gives up the rest of the output and ends the program by
// the signal (end_by_signal_at_once), whatever the reader does.
void output_ending_signal_came();

// Text typed at a terminal, in the terminal's encoding, as code page 932 in text. False when it
// holds a character that code page 932 cannot hold, or bytes that are no text of the encoding.
bool terminal_to_cp932(const std::string& typed, std::string& text);
// The terminal's character set, as iconv names it: VEXAL_TERMINAL_CHARSET's, or the locale's, or
// when the locale is not installed the one its name gives, and UTF-8 where the locale names none.
// "" when bytes pass unchanged (VEXAL_TERMINAL_CHARSET=bytes, or an ASCII locale that says so).
const char* terminal_charset();
std::string locale_name_codeset(const char* name);  // "ja_JP.eucJP@x" gives "eucJP"; "" for none

void err_write(const char* s, size_t n);      // standard error, at once, after flushing standard output
void err_str(const char* s);
void err_write_bytes(const char* s, size_t n); // standard error as it is, not converted: the line
                                              // editor's display, already in the terminal's bytes

// Ends the program with status 2 after standard input failed for a reason other than its end:
// writes what is pending on standard output (a failure of that write ends the program as every
// failed write does), then "vexal: cannot <what>: <the system's reason>" on standard error.
[[noreturn]] void stream_failed(const char* what, int error);
