// interp/console.cpp: the line typed at a terminal, read with libedit's line editing and history.
#include "interp/input.h"

#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>
#include <unistd.h>

#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"

namespace {

bool editor_ready = false;

// The line editor writes the prompt and the echo of the typed line on standard error, keeps the
// history in memory only, and leaves Tab alone (a blank, not a file name to complete).
void editor_init() {
    rl_readline_name = "vexal";
    rl_outstream = stderr;
    rl_inhibit_completion = 1;
    rl_initialize();
    using_history();
    editor_ready = true;
}

// One typed line through the line editor, in the terminal's encoding. False at the end of input
// (Ctrl-D on an empty line); Ctrl-C unwinds (StatementInterrupted).
bool edited_line(std::string& typed, const char* prompt) {
    if (!editor_ready) editor_init();
    interrupt_pending = 0;
    char* text = readline(prompt);
    if (text == nullptr) {
        if (!interrupt_pending) return false;
        err_str("\n");  // the abandoned line stays on the screen; the new prompt goes below it
        interrupt_raise();
    }
    if (*text != '\0') add_history(text);
    typed = text;
    std::free(text);
    return true;
}

}  // namespace

bool read_console_line(std::string& line, const char* prompt) {
    // The editor draws its prompt and its echo on standard error; without a terminal there the
    // terminal's own line input is used, as for any program.
    bool editor = ::isatty(2) == 1;
    out_flush();
    for (;;) {
        std::string typed;
        if (editor) {
            if (!edited_line(typed, prompt)) return false;
        } else {
            // In canonical mode the terminal hands over one edited line per read; the line feed
            // that ends it has already moved the cursor to a new line.
            err_str(prompt);
            if (!input_read_line(typed)) return false;
        }
        if (terminal_to_cp932(typed, line)) return true;
        // Nothing of the line reaches the statement: the user types it again (the up arrow brings
        // it back), and the statement being assembled goes on.
        report_error(MSG_UNREPRESENTABLE_CHARACTER);
        out_flush();
    }
}

