// kernel/session.cpp: the program's statement loop in the kernel's own process, one cell at a
// time, and the output of its cells, taken from the program's output as it is written.
#include "kernel/session.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>
#include <pthread.h>
#include <utility>

#include "base/interrupt.h"
#include "base/memory.h"
#include "base/output.h"
#include "base/texts.h"
#include "interp/input.h"
#include "interp/statement.h"
#include "kernel/cp932.h"
#include "kernel/journal.h"
#include "poly/threads.h"
#include "vars/vartable.h"

namespace {

constexpr size_t SHOWN_BYTES = 4096;  // of the first and of the last lines of a large output
constexpr int SHOWN_LINES = 10;
constexpr size_t JOINED_BYTES = 1 << 16;

// A large output: the whole of it goes to its file, UTF-8; its first and last lines are kept.
struct LargeOutput {
    FILE* file = nullptr;
    std::string path;
    Cp932Decoder decoder;
    std::string head;   // its first SHOWN_BYTES bytes
    std::string tail;   // its last bytes, at least SHOWN_BYTES of them once there are so many
    uint64_t size = 0;
    bool failed = false;  // the file could not be written
};

void large_write(LargeOutput& large, std::string_view bytes) {
    if (bytes.empty()) return;
    if (large.head.size() < SHOWN_BYTES)
        large.head.append(bytes.substr(0, SHOWN_BYTES - large.head.size()));
    large.tail.append(bytes);
    if (large.tail.size() > 4 * SHOWN_BYTES) large.tail.erase(0, large.tail.size() - SHOWN_BYTES);
    large.size += bytes.size();
    std::string text;
    cp932_decode(large.decoder, bytes, text);
    if (large.file != nullptr && std::fwrite(text.data(), 1, text.size(), large.file) != text.size())
        large.failed = true;
}

// The first lines of head: up to SHOWN_LINES of them, cut at a line end where one comes.
std::string first_lines(const std::string& head) {
    size_t end = 0;
    int lines = 0;
    while (lines < SHOWN_LINES) {
        size_t lf = head.find('\n', end);
        if (lf == std::string::npos) break;
        end = lf + 1;
        ++lines;
    }
    if (lines == 0) end = cp932_cut(head, head.size());
    return cp932_to_utf8(std::string_view(head).substr(0, end));
}

// The last lines of tail, each whole: after a line feed, which is never the second byte of a
// two-byte character.
std::string last_lines(const std::string& tail) {
    std::string_view t(tail);
    if (t.size() > SHOWN_BYTES) t.remove_prefix(t.size() - SHOWN_BYTES);
    size_t begin = t.size();
    int lines = 0;
    size_t search = t.size() >= 1 && t.back() == '\n' ? t.size() - 1 : t.size();
    while (lines < SHOWN_LINES && search > 0) {
        size_t lf = t.rfind('\n', search - 1);
        if (lf == std::string_view::npos) break;
        begin = lf + 1;
        search = lf;
        ++lines;
    }
    return cp932_to_utf8(t.substr(begin));
}

// The program's timer (SIGALRM) writes completed output while a statement runs long. It is let
// through on the thread of the cells while a cell runs, and never while the notebook's messages
// are sent: their waits fail when a signal comes.
void timer_signal(int how, sigset_t* old = nullptr) {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(how, &alarm, old);
}

template <class F> void without_timer(F&& send) {
    sigset_t old;
    timer_signal(SIG_BLOCK, &old);
    struct Restore {
        sigset_t& mask;
        ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
    } restore{old};
    send();
}

// The output of one cell, taken as the program writes it. The program's output is counted in
// positions (out_position); each statement's end is known as it ends, its bytes come when the
// program writes them (a full buffer, the timer, the end of the cell), at most one buffer later.
// Until a statement has ended its bytes wait here, at most LARGE_OUTPUT of them: past that the
// statement's output is a large one, written to its file as it comes.
struct CellReader {
    Session& s;
    const OutputSink& sink;
    const LargeOutputSink& large_sink;
    const bool allow_large;       // false: a large output is handed to sink as any other
    uint64_t base;                // the position of pending's first byte
    std::string pending;          // bytes that have come, of the statements not yet shown
    size_t shown = 0;             // ... but for its first `shown` bytes, shown and not yet dropped
    std::deque<uint64_t> ends;    // the ends of the statements that ended and are not yet shown
    std::deque<std::pair<uint64_t, uint64_t>> reports;  // [begin, end) of report lines
    LargeOutput large;            // the output of the first statement not yet shown, while
    bool large_active = false;    // large_active: it has been found to be a large one
    CellOutcome outcome;
    bool joined_report = false;   // what is joined for the next message, and its stream
    std::string joined;

    CellReader(Session& session, const OutputSink& out, const LargeOutputSink& large_out, bool allow)
        : s(session), sink(out), large_sink(large_out), allow_large(allow), base(out_position()) {}
    CellReader(const CellReader&) = delete;
    CellReader& operator=(const CellReader&) = delete;
    ~CellReader() {
        if (large.file != nullptr) std::fclose(large.file);  // left by a failure
    }

    void receive(const char* data, size_t n) {
        pending.append(data, n);
        show();
        publish();  // the program writes at most every 100 ms or a buffer at a time
    }

    void statement_ends(uint64_t position) {
        ends.push_back(position);
        show();
    }

    // Shows what has come: each statement that has ended and whose bytes are all here, then the
    // bytes of the one still running when they make a large output. The bytes shown are dropped
    // once, at the end, however many statements they held.
    void show() {
        while (!ends.empty() && ends.front() <= base + pending.size()) {
            uint64_t end = ends.front();
            ends.pop_front();
            show_statement(end);
        }
        std::string_view rest = std::string_view(pending).substr(shown);
        if (!large_active && allow_large && rest.size() > LARGE_OUTPUT) start_large();
        if (large_active) {
            drop_reports(base + pending.size());
            large_write(large, rest);
            shown = pending.size();
        }
        pending.erase(0, shown);
        base += shown;
        shown = 0;
    }

    void drop_reports(uint64_t position) {
        while (!reports.empty() && reports.front().first < position) {
            reports.pop_front();
            outcome.reported = true;
        }
    }

    // The statement's output is every byte from base + shown up to end.
    void show_statement(uint64_t end) {
        const uint64_t from = base + shown;
        const size_t n = static_cast<size_t>(end - from);
        if (!large_active && allow_large && n > LARGE_OUTPUT) start_large();
        std::string_view done = std::string_view(pending).substr(shown, n);
        if (large_active) {
            drop_reports(end);
            large_write(large, done);
            end_large();
        } else {
            uint64_t at = from;
            while (!reports.empty() && reports.front().first < end) {
                auto [begin, report_end] = reports.front();
                reports.pop_front();
                outcome.reported = true;
                begin = std::max(begin, at);
                report_end = std::min(report_end, end);
                if (begin > at) emit(false, done.substr(at - from, begin - at));
                if (report_end > begin) emit(true, done.substr(begin - from, report_end - begin));
                at = std::max(at, report_end);
            }
            if (end > at) emit(false, done.substr(at - from, end - at));
        }
        shown += n;
    }

    void start_large() {
        large = LargeOutput{};
        large_active = true;
        // A new file each time, never one an earlier session (or anyone else) wrote: its note
        // in the notebook still names it.
        for (int tries = 0; tries < 1000 && large.file == nullptr; ++tries) {
            large.path = s.large_output_prefix + "-" + std::to_string(++s.large_outputs) + ".txt";
            large.file = std::fopen(large.path.c_str(), "wbx");
            if (large.file == nullptr && errno != EEXIST) break;
        }
        if (large.file == nullptr) large.failed = true;
    }

    void end_large() {
        std::string tail;
        cp932_decode_end(large.decoder, tail);
        if (large.file != nullptr && std::fwrite(tail.data(), 1, tail.size(), large.file) != tail.size())
            large.failed = true;
        if (large.file != nullptr && std::fclose(large.file) != 0) large.failed = true;
        large.file = nullptr;
        large_active = false;
        publish();
        std::string head = first_lines(large.head), last = last_lines(large.tail);
        without_timer([&] { large_sink(head, last, large.size, large.failed ? std::string() : large.path); });
        large = LargeOutput{};
    }

    // Text for the notebook: joined with what came before it on the same stream, so that many
    // short statements reach it in few messages (a notebook drops a cell's output beyond about
    // a thousand messages a second).
    void emit(bool report, std::string_view text) {
        if (text.empty()) return;
        if (!joined.empty() && report != joined_report) publish();
        joined_report = report;
        joined.append(text);
        if (joined.size() >= JOINED_BYTES) publish();
    }

    void publish() {
        if (joined.empty()) return;
        without_timer([&] { sink(joined_report, joined); });
        joined.clear();
    }
};

CellReader* reader = nullptr;  // the cell being run, on the thread of the cells

void on_output(const char* s, size_t n) {
    if (reader != nullptr) reader->receive(s, n);
}

void on_report(uint64_t begin, uint64_t end) {
    if (reader != nullptr) reader->reports.emplace_back(begin, end);
}

void statement_done(CellReader& r) {
    out_statement_done();
    r.statement_ends(out_position());
}

// The statement loop of the program over the text of a cell (code page 932). Memory that runs
// out abandons the statement, as Ctrl-C does, after the program's report: the table keeps what
// it held before the statement, and the session goes on.
CellEnd run_statements(CellReader& r, const std::string& text) {
    std::string statement;
    interrupt_prompt_begins();  // an interrupt that came while the kernel waited is gone
    input_from_memory(text.data(), text.size());
    try {
        MemoryExhaustionThrows throws;
        while (read_statement()) {
            if (!statement_buffer.empty()) {
                interrupt_statement_begins();
                bool interrupted = false;
                const bool keeps = r.s.kept && journal_keeps(statement_buffer.c_str());
                if (keeps) statement.assign(statement_buffer.data(), statement_buffer.size());  // the
                                                                 // handlers may write into the buffer
                try {
                    if (!run_statement(statement_buffer.data())) return CellEnd::ended;
                } catch (const StatementInterrupted&) {
                    statement_abandoned();
                    interrupted = true;
                } catch (const StatementAbandoned&) {  // the nesting bound, whose report is its output
                    statement_abandoned();
                }
                if (interrupted || interrupt_pending == INTERRUPT_STATEMENT) {
                    statement_done(r);
                    return CellEnd::interrupted;
                }
                if (keeps) r.s.kept(statement);
            }
            statement_done(r);
        }
    } catch (const MemoryExhausted&) {
        statement_abandoned();
        report_error(MSG_OUT_OF_MEMORY);
        statement_done(r);
        return CellEnd::out_of_memory;
    }
    return CellEnd::done;
}

CellOutcome run_cell(Session& s, const std::string& cell, const OutputSink& sink,
                     const LargeOutputSink& large, bool allow_large) {
    CellReader cell_reader{s, sink, large, allow_large};
    reader = &cell_reader;
    struct Done {
        ~Done() {
            reader = nullptr;
            timer_signal(SIG_BLOCK);
        }
    } done;
    timer_signal(SIG_UNBLOCK);
    std::string text;
    if (cp932_from_utf8(cell, text)) {
        cell_reader.outcome.end = run_statements(cell_reader, text);
    } else {
        report_error(MSG_UNREPRESENTABLE_CHARACTER);
        statement_done(cell_reader);
    }
    out_flush();
    cell_reader.show();
    cell_reader.publish();
    return cell_reader.outcome;
}

}  // namespace

void session_start() {
    program_name = "vexal";
    out_receiver = on_output;
    output_init();
    threads_configure();
    out_flush_timer_start();
    var_table_init();
    report_listener = on_report;
}

void session_interrupt() { interrupt_pending = INTERRUPT_STATEMENT; }

CellOutcome session_run(Session& s, const std::string& cell, const OutputSink& sink,
                        const LargeOutputSink& large) {
    return run_cell(s, cell, sink, large, true);
}

void session_replay(Session& s, const std::string& text) {
    auto kept = std::move(s.kept);
    s.kept = nullptr;
    OutputSink drop = [](bool, std::string_view) {};
    LargeOutputSink drop_large = [](std::string_view, std::string_view, uint64_t, const std::string&) {};
    (void)run_cell(s, text, drop, drop_large, false);
    s.kept = std::move(kept);
}

std::vector<std::string> session_list(Session& s) {
    std::vector<std::string> lines;
    std::string line;
    OutputSink collect = [&](bool, std::string_view text) {
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (line.size() < LARGE_OUTPUT) {
                line.push_back(c);
            }
        }
    };
    LargeOutputSink none = [](std::string_view, std::string_view, uint64_t, const std::string&) {};
    (void)run_cell(s, "l:\n", collect, none, false);
    return lines;
}
