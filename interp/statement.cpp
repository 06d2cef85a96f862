// interp/statement.cpp: start-up, the statement loop, the statement reader and the command table.
#include "interp/statement.h"

#include <cstring>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "factor/factor.h"
#include "interp/handlers.h"
#include "interp/input.h"
#include "numtheory/numtheory.h"
#include "poly/threads.h"
#include "vars/vartable.h"

std::string statement_buffer;

namespace {

std::string line_buffer;  // one physical line, without its line end

// Scans one physical line into the statement buffer. Returns true when the statement continues
// on the next line (the line had a "\").
bool scan_line(const std::string& line, bool typed) {
    const char* p = line.c_str();  // the line's text ends at its first NUL byte
    for (;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '\0':
        case '#':
        case ';':
            return false;
        case ' ':
        case '\t':
            continue;
        case '$':  // the rest of the line is echoed at once, ahead of the statement's own output
            out_echo(p + 1, std::strlen(p + 1), typed);
            out_char('\n');
            return false;
        case '\\':  // bytewise: the second byte of a two-byte character counts too
            return true;
        default:
            statement_buffer.push_back(static_cast<char>(c));
        }
    }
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
        } else if (!input_read_line(line_buffer)) {
            return false;
        }
        continuation = true;
        if (!scan_line(line_buffer, typed)) return true;
    }
}

bool run_statement(char* s) {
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
