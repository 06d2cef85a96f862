// kernel/engine_main.cpp: the engine process: the statement loop of the program, one cell at a
// time, with control records that tell the kernel where each statement's output ends.
#include "kernel/engine.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "interp/input.h"
#include "interp/statement.h"
#include "poly/threads.h"
#include "vars/vartable.h"

namespace {

// The kernel reads every record; a kernel that has gone leaves nothing to serve.
void send(char kind, uint64_t position, uint64_t length = 0, const char* text = nullptr) {
    EngineRecord record{kind, {}, position, length};
    if (!engine_write_all(ENGINE_CONTROL_FD, &record, sizeof record) ||
        (text != nullptr && !engine_write_all(ENGINE_CONTROL_FD, text, length)))
        _exit(3);
}

void on_report(uint64_t begin, uint64_t end) { send(ENGINE_REPORT, begin, end - begin); }

// The statement's output is written before its record, so the kernel shows it at once.
void statement_done() {
    out_statement_done();
    out_flush();
    send(ENGINE_STATEMENT, out_position());
}

// Runs the statements of one cell; false when "q:" ended the engine.
bool run_cell(const std::string& cell) {
    interrupt_prompt_begins();  // an interrupt that came while the engine waited is gone
    input_from_memory(cell.data(), cell.size());
    std::string text;
    while (read_statement()) {
        if (!statement_buffer.empty()) {
            interrupt_statement_begins();
            text.assign(statement_buffer.data(), statement_buffer.size());  // the handlers may write into the buffer
            bool interrupted = false;
            try {
                if (!run_statement(statement_buffer.data())) {
                    out_flush();
                    send(ENGINE_ENDED, out_position());
                    return false;
                }
            } catch (const StatementInterrupted&) {
                statement_abandoned();
                interrupted = true;
            } catch (const StatementAbandoned&) {  // the nesting bound, whose report is its output
                statement_abandoned();
            }
            if (interrupted || interrupt_pending == INTERRUPT_STATEMENT) {
                out_statement_done();
                out_flush();
                send(ENGINE_INTERRUPTED, out_position());
                return true;
            }
            if (engine_changes_state(text.c_str())) send(ENGINE_KEPT, out_position(), text.size(), text.data());
        }
        statement_done();
    }
    return true;
}

}  // namespace

bool engine_changes_state(const char* s) {
    unsigned char first = static_cast<unsigned char>(s[0]);
    if (first != '\0' && s[1] == ':') return first == 'c' || first == 'C' || first == 'n' || first == 'N';
    return ascii_is_letter(first) && std::strchr(s, '=') != nullptr;
}

bool engine_write_all(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool engine_read_all(int fd, void* data, size_t n) {
    char* p = static_cast<char*>(data);
    while (n > 0) {
        ssize_t r = ::read(fd, p, n);
        if (r < 0) {
            if (errno != EINTR) return false;
            if (ending_signal) end_by_signal();  // SIGTERM while the engine waits for a cell
            continue;
        }
        if (r == 0) return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

int engine_main() {
    program_name = "vexal";
    output_init();
    threads_configure();
    signals_install(true);  // an interrupt abandons the running statement, as Ctrl-C at a terminal
    var_table_init();
    report_listener = on_report;
    std::string cell;
    for (;;) {
        char kind = 0;
        uint64_t length = 0;
        if (!engine_read_all(0, &kind, 1) || !engine_read_all(0, &length, sizeof length)) return 0;
        cell.resize(length);
        if (length > 0 && !engine_read_all(0, cell.data(), length)) return 0;
        if (kind == ENGINE_UNREPRESENTABLE) {
            report_error(MSG_UNREPRESENTABLE_CHARACTER);
            statement_done();
        } else if (!run_cell(cell)) {
            return 0;
        }
        out_flush();
        send(ENGINE_DONE, out_position());
    }
}
