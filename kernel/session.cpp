// kernel/session.cpp: the engine process of a session, and the output of its cells.
#include "kernel/session.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel/cp932.h"
#include "kernel/engine.h"

namespace {

std::atomic<int> running_pid{-1};  // the engine the interrupt goes to
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads it");

constexpr size_t READ_CHUNK = 1 << 16;
constexpr size_t SHOWN_BYTES = 4096;  // of the first and of the last lines of a large output
constexpr int SHOWN_LINES = 10;
constexpr size_t JOINED_BYTES = 1 << 16;
constexpr std::chrono::milliseconds SHOW_DELAY{100};

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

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

// The output of one cell as it comes, sorted statement by statement.
struct CellReader {
    Session& s;
    const OutputSink& sink;
    const LargeOutputSink& large_sink;
    std::string pending;          // bytes of the statement being run, from pending_begin
    uint64_t pending_begin = 0;
    std::deque<std::pair<uint64_t, uint64_t>> reports;  // [begin, end) of report lines
    LargeOutput* large = nullptr;  // pending then holds only the last read, not yet in the file
    LargeOutput large_store;
    CellOutcome outcome;

    bool allow_large = true;      // false: a large output is handed to sink as any other

    CellReader(Session& session, const OutputSink& out, const LargeOutputSink& large_out)
        : s(session), sink(out), large_sink(large_out), pending_begin(session.position) {}
    CellReader(const CellReader&) = delete;
    CellReader& operator=(const CellReader&) = delete;
    ~CellReader() {
        if (large != nullptr && large->file != nullptr) std::fclose(large->file);  // left by a failure
    }

    // The statements' output is handed on in fewer, larger pieces: a notebook drops the output of
    // a cell that sends more than about a thousand messages a second. A piece waits at most
    // SHOW_DELAY, and no longer than the next text of the other stream.
    bool joined_report = false;
    std::string joined;
    std::chrono::steady_clock::time_point joined_since;

    void emit(bool report, std::string_view text) {
        if (text.empty()) return;
        if (!joined.empty() && report != joined_report) flush();
        if (joined.empty()) {
            joined_report = report;
            joined_since = std::chrono::steady_clock::now();
        }
        joined.append(text);
        if (joined.size() >= JOINED_BYTES || wait_left() == 0) flush();
    }

    void flush() {
        if (!joined.empty()) sink(joined_report, joined);
        joined.clear();
    }

    // Milliseconds until the waiting piece is due; -1 when none waits.
    int wait_left() const {
        if (joined.empty()) return -1;
        auto waited = std::chrono::steady_clock::now() - joined_since;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(SHOW_DELAY - waited).count();
        return left > 0 ? static_cast<int>(left) : 0;
    }

    void take(const char* data, size_t n) {
        s.position += n;
        if (large != nullptr) {
            // Every record sent before this read has been taken, so only its bytes may be the
            // next statement's: the earlier ones are this statement's and go to the file.
            large_write(*large, pending);
            pending_begin += pending.size();
            pending.assign(data, n);
            return;
        }
        pending.append(data, n);
        if (allow_large && pending.size() > LARGE_OUTPUT) start_large();
    }

    void start_large() {
        large_store = LargeOutput{};
        large = &large_store;
        // A new file each time, never one an earlier session (or anyone else) wrote: its note
        // in the notebook still names it.
        for (int tries = 0; tries < 1000 && large->file == nullptr; ++tries) {
            large->path = s.large_output_prefix + "-" + std::to_string(++s.large_outputs) + ".txt";
            large->file = std::fopen(large->path.c_str(), "wbx");
            if (large->file == nullptr && errno != EEXIST) break;
        }
        if (large->file == nullptr) large->failed = true;
    }

    // The statement's output is every byte before position.
    void statement_ends(uint64_t position) {
        while (!reports.empty() && reports.front().first < position) {
            auto [begin, end] = reports.front();
            reports.pop_front();
            outcome.reported = true;
            if (large != nullptr) continue;
            uint64_t b = std::max(begin, pending_begin), e = std::min(end, position);
            e = std::min<uint64_t>(e, pending_begin + pending.size());
            if (b > pending_begin) emit(false, std::string_view(pending).substr(0, b - pending_begin));
            if (e > b) emit(true, std::string_view(pending).substr(b - pending_begin, e - b));
            if (e > pending_begin) {
                pending.erase(0, e - pending_begin);
                pending_begin = e;
            }
        }
        size_t n = static_cast<size_t>(std::min<uint64_t>(position - std::min(position, pending_begin), pending.size()));
        std::string_view done(pending.data(), n);
        if (large != nullptr) {
            large_write(*large, done);
            std::string tail;
            cp932_decode_end(large->decoder, tail);
            if (large->file != nullptr && std::fwrite(tail.data(), 1, tail.size(), large->file) != tail.size())
                large->failed = true;
            if (large->file != nullptr && std::fclose(large->file) != 0) large->failed = true;
            large->file = nullptr;
            flush();
            large_sink(first_lines(large->head), last_lines(large->tail), large->size,
                       large->failed ? std::string() : large->path);
            large = nullptr;
        } else if (!done.empty()) {
            emit(false, done);
        }
        pending_begin += n;
        pending.erase(0, n);
        if (allow_large && large == nullptr && pending.size() > LARGE_OUTPUT) start_large();
    }

    // Reads the engine's output up to position (it has been written before its record).
    bool catch_up(uint64_t position) {
        char buffer[READ_CHUNK];
        while (s.position < position) {
            size_t want = static_cast<size_t>(std::min<uint64_t>(position - s.position, sizeof buffer));
            ssize_t r = ::read(s.output, buffer, want);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            take(buffer, static_cast<size_t>(r));
        }
        return true;
    }
};

// Reads what the engine wrote until its record of the cell's end; false when the engine ended.
bool read_records(CellReader& reader);
bool read_cell(CellReader& reader) {
    bool done = read_records(reader);
    reader.flush();
    return done;
}

bool read_records(CellReader& reader) {
    Session& s = reader.s;
    std::string control;
    char buffer[READ_CHUNK];
    bool output_open = true;
    for (;;) {
        // The records first: a statement's end is known before any later byte is read.
        bool control_closed = false;
        for (;;) {
            ssize_t r = ::read(s.control, buffer, sizeof buffer);
            if (r > 0) {
                control.append(buffer, static_cast<size_t>(r));
                continue;
            }
            if (r < 0 && errno == EINTR) continue;
            control_closed = r == 0;
            break;  // EAGAIN: nothing more for now
        }
        while (control.size() >= sizeof(EngineRecord)) {
            EngineRecord record;
            std::copy_n(control.data(), sizeof record, reinterpret_cast<char*>(&record));
            size_t whole = sizeof record + (record.kind == ENGINE_KEPT ? record.length : 0);
            if (control.size() < whole) break;
            std::string text = control.substr(sizeof record, whole - sizeof record);
            control.erase(0, whole);
            switch (record.kind) {
            case ENGINE_REPORT:
                reader.reports.emplace_back(record.position, record.position + record.length);
                break;
            case ENGINE_KEPT:
                s.kept.push_back(text);
                if (text.size() >= 2 && (text[0] == 'c' || text[0] == 'C') && text[1] == ':') {
                    // The table is empty again: the definitions before it need no replaying.
                    std::vector<std::string> settings;
                    for (std::string& k : s.kept)
                        if (k.size() >= 2 && k[1] == ':') settings.push_back(std::move(k));
                    s.kept = std::move(settings);
                }
                break;
            default:
                if (!reader.catch_up(record.position)) return false;
                reader.statement_ends(record.position);
                if (record.kind == ENGINE_INTERRUPTED) reader.outcome.end = CellEnd::interrupted;
                if (record.kind == ENGINE_ENDED) reader.outcome.end = CellEnd::ended;
                if (record.kind == ENGINE_DONE || record.kind == ENGINE_ENDED) return true;
            }
        }
        if (control_closed) return false;  // the engine has ended
        pollfd ready[2] = {{s.control, POLLIN, 0}, {output_open ? s.output : -1, POLLIN, 0}};
        int n = ::poll(ready, 2, reader.wait_left());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (reader.wait_left() == 0) reader.flush();
        if (output_open && (ready[1].revents & (POLLIN | POLLHUP)) != 0 && (ready[0].revents & POLLIN) == 0) {
            ssize_t r = ::read(s.output, buffer, sizeof buffer);
            if (r > 0)
                reader.take(buffer, static_cast<size_t>(r));
            else if (r == 0)
                output_open = false;
        }
    }
}

// The engine's end: its exit status, or 128 + the signal that ended it.
int reap(Session& s) {
    running_pid = -1;  // before the wait: until then the process id cannot be another's
    int status = 0;
    while (::waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
    }
    s.pid = -1;
    close_fd(s.input);
    close_fd(s.output);
    close_fd(s.control);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool send_request(Session& s, char kind, const std::string& text) {
    uint64_t length = text.size();
    return engine_write_all(s.input, &kind, 1) && engine_write_all(s.input, &length, sizeof length) &&
           engine_write_all(s.input, text.data(), text.size());
}

std::string program_path;  // the kernel's binary, for the engines started again

}  // namespace

bool session_start(Session& s, const char* program) {
    program_path = program;
    int in[2], out[2], control[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]);
        return false;
    }
    if (::pipe2(control, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        return false;
    }
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe after fork in a process with threads, up to the exec.
        ::setpgid(0, 0);  // the interrupt reaches it from the kernel alone
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(null >= 0 ? null : out[1], 2);  // the banner and the prompts' line ends
        ::dup2(control[1], ENGINE_CONTROL_FD);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &plain, nullptr);  // the kernel ignores it; the program must not
        char* argv[] = {const_cast<char*>(program), const_cast<char*>("--engine"), nullptr};
        ::execv(program, argv);
        ::_exit(127);
    }
    if (null >= 0) ::close(null);
    ::close(in[0]), ::close(out[1]), ::close(control[1]);
    if (pid < 0) {
        ::close(in[1]), ::close(out[0]), ::close(control[0]);
        return false;
    }
    s.pid = pid;
    running_pid = pid;
    s.input = in[1];
    s.output = out[0];
    s.control = control[0];
    s.position = 0;
    ::fcntl(s.control, F_SETFL, ::fcntl(s.control, F_GETFL) | O_NONBLOCK);
    return true;
}

void session_stop(Session& s) {
    if (s.pid < 0) return;
    close_fd(s.input);  // its input ends: the engine ends
    ::kill(s.pid, SIGTERM);
    reap(s);
}

void session_interrupt() {
    int pid = running_pid;
    if (pid > 0) ::kill(pid, SIGINT);
}

bool session_restore(Session& s, const char* program) {
    if (s.pid >= 0) session_stop(s);
    std::vector<std::string> kept = std::move(s.kept);
    s.kept.clear();
    if (!session_start(s, program)) return false;
    if (kept.empty()) return true;
    running_pid = -1;  // an interrupt must not cut the rebuilding short: the table would be half of it
    std::string script;
    for (const std::string& k : kept) script += k + "\n";
    OutputSink drop = [](bool, std::string_view) {};
    LargeOutputSink drop_large = [](std::string_view, std::string_view, uint64_t, const std::string&) {};
    CellReader reader{s, drop, drop_large};
    reader.allow_large = false;
    if (send_request(s, ENGINE_RUN, script) && read_cell(reader)) {
        running_pid = s.pid;
        return true;
    }
    // The kept statements could not be run again: the session starts anew, with an empty table.
    reap(s);
    s.kept.clear();
    (void)session_start(s, program);
    return false;
}

namespace {

CellOutcome run_cell(Session& s, const std::string& cell, const OutputSink& sink,
                     const LargeOutputSink& large, bool allow_large) {
    CellReader reader{s, sink, large};
    reader.allow_large = allow_large;
    std::string text;
    bool representable = cp932_from_utf8(cell, text);
    bool alive = s.pid >= 0 && send_request(s, representable ? ENGINE_RUN : ENGINE_UNREPRESENTABLE,
                                            representable ? text : std::string());
    if (alive && read_cell(reader)) {
        if (reader.outcome.end == CellEnd::ended) reap(s);
        return reader.outcome;
    }
    // The engine has ended: what it wrote before its end is shown, then a new one takes its place.
    if (s.pid >= 0) {
        char buffer[READ_CHUNK];
        for (;;) {
            ssize_t r = ::read(s.output, buffer, sizeof buffer);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            reader.take(buffer, static_cast<size_t>(r));
        }
        reader.statement_ends(s.position);
        reader.flush();
        reader.outcome.engine_status = reap(s);
    }
    reader.outcome.end = session_restore(s, program_path.c_str()) ? CellEnd::engine_lost : CellEnd::engine_gone;
    return reader.outcome;
}

}  // namespace

CellOutcome session_run(Session& s, const std::string& cell, const OutputSink& sink,
                        const LargeOutputSink& large) {
    return run_cell(s, cell, sink, large, true);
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
