// interp/statement.cpp: start-up, the statement loop, the statement reader and the command table.
#include "interp/statement.h"

#include <cstring>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/output.h"
#include "base/stack.h"
#include "base/texts.h"
#include "factor/factor.h"
#include "interp/handlers.h"
#include "interp/input.h"
#include "numtheory/numtheory.h"
#include "poly/threads.h"
#include "vars/vartable.h"

TextBuffer statement_buffer;

namespace {

std::string line_buffer;  // one line typed at the terminal, without its line end

// How the scan of a line's bytes stopped.
enum class ScanEnd {
    piece,      // at the end of the bytes given: the line goes on
    line,       // the statement ends with this line (a NUL byte, "#", ";"): the rest is not read
    continues,  // "\": the statement continues on the next line; the rest is not read
    echo,       // "$": the rest of the line, from *p on, is echoed
};

// Scans bytes [p, end) of a physical line into the statement buffer, up to what ends the scan.
ScanEnd scan_bytes(const char*& p, const char* end) {
    for (; p != end; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '\0':
        case '#':
        case ';':
            return ScanEnd::line;
        case ' ':
        case '\t':
            continue;
        case '$':  // the rest of the line is echoed at once, ahead of the statement's own output
            ++p;
            return ScanEnd::echo;
        case '\\':  // bytewise: the second byte of a two-byte character counts too
            return ScanEnd::continues;
        default:
            statement_buffer.push_back(static_cast<char>(c));
        }
    }
    return ScanEnd::piece;
}

// Scans one line typed at the terminal. Returns true when the statement continues on the next
// line (the line had a "\").
bool scan_line(const std::string& line, bool typed) {
    const char* p = line.c_str();  // the line's text ends at its first NUL byte
    switch (scan_bytes(p, line.c_str() + line.size())) {
    case ScanEnd::continues: return true;
    case ScanEnd::echo:
        out_echo(p, std::strlen(p), typed);
        out_char('\n');
        return false;
    default: return false;
    }
}

// Scans the next redirected line piece by piece, so that only the statement's own bytes are
// held, never the line: a comment, an echo, or what follows a NUL byte or a "\" is not kept.
// Returns true when the statement continues on the next line.
bool scan_redirected_line() {
    const char* piece;
    size_t n;
    while (input_line_piece(&piece, &n)) {
        const char* p = piece;
        switch (scan_bytes(p, piece + n)) {
        case ScanEnd::piece: continue;
        case ScanEnd::line: input_line_skip(); return false;
        case ScanEnd::continues: input_line_skip(); return true;
        case ScanEnd::echo:
            // The echo's text, too, ends at the line's first NUL byte.
            for (;;) {
                const size_t left = static_cast<size_t>(piece + n - p);
                const char* nul = static_cast<const char*>(std::memchr(p, '\0', left));
                out_echo(p, nul != nullptr ? static_cast<size_t>(nul - p) : left, false);
                if (nul != nullptr) {
                    input_line_skip();
                    break;
                }
                if (!input_line_piece(&piece, &n)) break;
                p = piece;
            }
            out_char('\n');
            return false;
        }
    }
    return false;
}

void run_command(char letter, char* text) {
    switch (letter) {
    case 'c': var_clear_all(); break;
    case 'e': prime_list_command(text); break;
    case 'h': help_command(); break;
    case 'i': factor_command(text); break;
    case 'l': var_list(); break;
    case 'n': substitution_count_command(text); break;
    case 's': prime_factor_command(text); break;
    case 'z': limits_command(); break;
    default: report_error(MSG_BAD_COMMAND); break;
    }
}

}  // namespace

void statement_abandoned() {
    // Unwinding freed whatever the statement held; only the stored values are left. The Ctrl-C
    // that abandoned it was dropped as it unwound (interrupt_raise).
    var_drop_temporaries();
    poly_memory_trim();
}

bool run_statement_interruptible(char* s) {
    try {
        return run_statement(s);
    } catch (const StatementInterrupted&) {
        statement_abandoned();
        out_flush();
        err_str("\n");  // the next prompt starts on a line of its own
        return true;
    } catch (const StatementAbandoned&) {  // the nesting bound, whose report is its only output
        statement_abandoned();
        return true;
    }
}

bool read_statement() {
    statement_buffer.clear();
    bool continuation = false;
    for (;;) {
        bool typed = input_is_terminal();
        if (typed) {
            try {
                if (!read_console_line(line_buffer, continuation ? "+> " : " > ")) return false;
            } catch (const StatementInterrupted&) {
                // Ctrl-C at a prompt: the line, and the statement it would have continued, are gone.
                statement_buffer.clear();
                continuation = false;
                continue;
            }
            continuation = true;
            if (!scan_line(line_buffer, typed)) return true;
        } else {
            if (!input_line_begin()) return false;
            continuation = true;
            if (!scan_redirected_line()) return true;
        }
    }
}

bool run_statement(char* s) {
    stack_require(STACK_FOR_STATEMENT);  // a stack too small for any statement is reported
    unsigned char first = static_cast<unsigned char>(s[0]);
    if (s[1] == ':') {
        char letter = static_cast<char>(first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first);
        if (letter == 'q') return false;
        run_command(letter, s + 2);
    } else if (const char* equals = std::strchr(s, '='); ascii_is_letter(first) && equals != nullptr) {
        run_definition(s, static_cast<int>(equals - s));
    } else {
        run_expression(s);
    }
    var_drop_temporaries();
    poly_memory_trim();  // the large blocks kept for reuse within the statement
    return true;
}

int statement_loop() {
    while (read_statement()) {
        // An empty statement has nothing to run and no temporaries to drop (a "$" echo is all).
        if (!statement_buffer.empty()) {
            interrupt_statement_begins();
            if (!run_statement_interruptible(statement_buffer.data())) break;
        }
        out_statement_done();
    }
    return 0;
}

int vexal_main(int argc, char** argv) {
    (void)argv;
    program_name = "vexal";
    output_init();
    err_str(BANNER);
    threads_configure();
    if (argc > 1) {  // any argument: the help text, and nothing is read
        help_command();
        out_flush();
        return 0;
    }
    // Ctrl-C abandons a statement typed at a terminal; with redirected input it ends the program,
    // as for any filter, after the output of the completed statements.
    signals_install(input_is_terminal());
    var_table_init();
    int status = statement_loop();
    out_flush();
    return status;
}
