// interp/statement.h: the statement reader and the statement loop.
#pragma once
#include "base/text_buffer.h"

extern TextBuffer statement_buffer;  // the statement being assembled: no blanks, tabs, comments
                                      // or "$" text; NUL-terminated; handlers may write into it;
                                      // held inside the memory budget

bool read_statement();     // the next statement into statement_buffer (possibly empty); false at
                           // the end of input, where an unfinished continued statement is dropped
bool run_statement(char* s);  // classifies and runs one non-empty statement; false for "q:"
// run_statement, where Ctrl-C (interrupt_poll) or the parser's nesting bound abandons the
// statement: the variable table keeps what it held before the statement, or what the statement
// had already stored, and unwinding frees every polynomial the statement held. False for "q:".
bool run_statement_interruptible(char* s);
void statement_abandoned();  // the clean-up after an abandoned statement: temporaries, kept blocks
int  statement_loop();     // runs statements until the end of input or "q:"; the exit status
int  vexal_main(int argc, char** argv);  // the whole program: banner, help or the statement loop
