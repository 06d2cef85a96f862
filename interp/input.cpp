// interp/input.cpp: a buffered reader of standard input (or of a block of memory), and the line
// typed at a terminal, read with libedit's line editing and history.
#include "interp/input.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
#include <unistd.h>

#include "interp/interrupt.h"
#include "interp/output.h"
#include "interp/texts.h"

namespace {

constexpr size_t IN_CAPACITY = 1 << 16;
char in_buffer[IN_CAPACITY];
const char* in_next = in_buffer;   // the first unread byte
const char* in_end = in_buffer;    // one past the last byte read
bool in_at_end = false;            // the source has reported its end
bool in_memory = false;            // lines come from a block of memory, not from standard input

// Refills the buffer from standard input; false when nothing more can be read.
bool refill() {
    if (in_at_end || in_memory) return false;
    // Someone watching the results sees them before the program waits for more input; a file or
    // a pipe gets its output in large blocks.
    if (out_is_terminal()) out_flush();
    for (;;) {
        ssize_t n = ::read(0, in_buffer, IN_CAPACITY);
        if (n > 0) {
            in_next = in_buffer;
            in_end = in_buffer + n;
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        in_at_end = true;  // the end of input, or an error that nothing can mend
        return false;
    }
}

}  // namespace

bool input_is_terminal() { return !in_memory && ::isatty(0) == 1; }

bool input_read_line(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (in_next == in_end && !refill()) break;
        any = true;
        const char* lf = static_cast<const char*>(std::memchr(in_next, '\n', static_cast<size_t>(in_end - in_next)));
        if (lf != nullptr) {
            line.append(in_next, lf);
            in_next = lf + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        line.append(in_next, in_end);
        in_next = in_end;
    }
    return any;  // a last line without a line end still counts
}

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

void input_from_memory(const char* data, size_t n) {
    in_memory = true;
    in_at_end = false;
    in_next = data;
    in_end = data + n;
}
