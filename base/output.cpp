// base/output.cpp: the buffered standard output and the unbuffered standard error, and the
// conversion between code page 932 and the encoding of a terminal.
#include "base/output.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/time.h>
#include <unistd.h>

#include "base/interrupt.h"

void (*out_receiver)(const char* s, size_t n) = nullptr;

namespace {

// The buffer holds out_buffer[out_sent, out_length) still to be written; the bytes before
// out_complete are the output of completed statements. A write of only the completed part
// leaves the rest in place (out_sent moves instead), so a pointer that out_reserve handed out
// stays good across interrupt_poll.
constexpr size_t OUT_CAPACITY = 1 << 16;
char out_buffer[OUT_CAPACITY];
size_t out_length = 0;
size_t out_sent = 0;
size_t out_complete = 0;
uint64_t out_removed = 0;  // bytes that left the buffer (or never entered it) since output_init

// The timer that writes completed output while a long statement runs.
constexpr long FLUSH_DELAY_US = 100000;
bool flush_timer_on = false;
volatile std::sig_atomic_t flush_timer_armed = 0;
volatile std::sig_atomic_t flush_due = 0;

const iconv_t NO_CONVERSION = reinterpret_cast<iconv_t>(-1);
iconv_t to_terminal = NO_CONVERSION;    // code page 932 to the terminal's encoding
iconv_t from_terminal = NO_CONVERSION;  // the terminal's encoding to code page 932
iconv_t cp932_check = NO_CONVERSION;    // code page 932 to UTF-8, to check what is typed at a
                                        // terminal of the code page 932 family
std::string terminal_encoding;          // the terminal's character set; "": bytes as they are
bool stdout_converts = false;           // standard output is a terminal that wants its own encoding
bool stderr_converts = false;

// After a signal that ends the program, how long the output may take no byte before the program
// gives up on the rest of it.
constexpr int64_t STALL_MS = 1000;
int64_t took_bytes_at = -1;  // after that signal, when the output last took bytes (ms), or -1

int64_t now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// After a signal that ends the program: what is left of STALL_MS since the output last took
// bytes; when nothing is left the program ends by the signal, writing nothing more.
int64_t stall_left() {
    if (took_bytes_at < 0) took_bytes_at = now_ms();
    const int64_t left = STALL_MS - (now_ms() - took_bytes_at);
    if (left <= 0) end_by_signal_at_once();
    return left;
}

// Waits until fd takes bytes (a descriptor made non-blocking is waited on, never failed); after a
// signal that ends the program, for what is left of STALL_MS.
void wait_writable(int fd) {
    for (;;) {
        pollfd ready = {fd, POLLOUT, 0};
        const int r = ::poll(&ready, 1, ending_signal ? static_cast<int>(stall_left()) : -1);
        if (r > 0) return;  // room, or an error that the next write reports
        if (r < 0 && errno != EINTR) return;  // the write tells what is wrong
    }
}

volatile std::sig_atomic_t stall_alarm_ready = 0;  // the alarm's handler cuts writes short

// The alarm that cuts short a write blocked past what is left of STALL_MS (0: none); only once
// its handler is in place, which output_ending_signal_came puts there.
void set_stall_alarm(int64_t ms) {
    if (!stall_alarm_ready) return;
    itimerval once{};
    once.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    once.it_value.tv_usec = static_cast<suseconds_t>(ms % 1000 * 1000);
    setitimer(ITIMER_REAL, &once, nullptr);
}

// Writes all n bytes to fd, retrying after signals and waiting while fd is full; returns errno of
// a failure, or 0. Once a signal that ends the program has come, each write is one that a pipe
// with room takes at once, and the output may take no byte for STALL_MS (an alarm cuts a write
// short) before the program gives up, so that a reader that stops reading cannot keep the
// program from ending.
int write_all(int fd, const char* s, size_t n) {
    if (fd == 1 && out_receiver != nullptr) {
        out_receiver(s, n);
        return 0;
    }
    while (n > 0) {
        const bool ending = ending_signal != 0;
        if (ending) {
            wait_writable(fd);
            set_stall_alarm(stall_left());
        }
        ssize_t w = ::write(fd, s, ending ? std::min<size_t>(n, PIPE_BUF) : n);
        const int reason = errno;
        if (ending) set_stall_alarm(0);
        if (w < 0) {
            if (reason == EINTR) continue;  // after the alarm, stall_left ends the program
            if (reason == EAGAIN || reason == EWOULDBLOCK) {
                wait_writable(fd);
                continue;
            }
            return reason;
        }
        if (ending) took_bytes_at = now_ms();
        s += w;
        n -= static_cast<size_t>(w);
    }
    return 0;
}

// The short message on standard error, and the end with status 2. Nothing more is written to
// standard output.
[[noreturn]] void end_by_failure(const char* what, int error) {
    char message[256];
    int n = std::snprintf(message, sizeof message, "vexal: cannot %s: %s\n", what, std::strerror(error));
    (void)write_all(2, message, static_cast<size_t>(n));
    _exit(2);
}

[[noreturn]] void output_failed(int error) {
    if (error == EPIPE) {
        // The reader has gone: end as a command-line tool does when SIGPIPE is not ignored.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        _exit(141);
    }
    end_by_failure("write standard output", error);
}

// Writes the code page 932 text s (n bytes) to fd in the terminal's encoding. A byte that is not
// code page 932 text is written unchanged. When keep_tail is set, a two-byte character cut off at
// the end is not written: the count of its bytes left at the end of s is returned, else 0. A
// failed write stops it, with errno in *error.
size_t write_converted(int fd, const char* s, size_t n, bool keep_tail, int* error) {
    char converted[4096];
    iconv(to_terminal, nullptr, nullptr, nullptr, nullptr);
    *error = 0;
    while (n > 0) {
        char* in = const_cast<char*>(s);
        size_t in_left = n;
        char* out = converted;
        size_t out_left = sizeof converted;
        size_t r = iconv(to_terminal, &in, &in_left, &out, &out_left);
        int reason = errno;
        if ((*error = write_all(fd, converted, static_cast<size_t>(out - converted))) != 0) return 0;
        s = in;
        n = in_left;
        if (r != static_cast<size_t>(-1) || reason == E2BIG) continue;
        if (reason == EINVAL && keep_tail) return n;  // a lead byte whose trail byte comes later
        // Not code page 932 text: the byte goes out as it is, neither dropped nor replaced.
        if ((*error = write_all(fd, s, 1)) != 0) return 0;
        ++s;
        --n;
    }
    return 0;
}

// Writes out_buffer[out_sent, end) to standard output, converted for a terminal that wants its
// own encoding; the count of the bytes of a cut two-byte character left unwritten at the end
// (only with keep_tail), and errno of a failed write in *error.
size_t write_out(size_t end, bool keep_tail, int* error) {
    if (stdout_converts) return write_converted(1, out_buffer + out_sent, end - out_sent, keep_tail, error);
    *error = write_all(1, out_buffer + out_sent, end - out_sent);
    return 0;
}

// Writes the buffer. With keep_tail, a two-byte character cut off at the end of the buffer stays
// there for the next write.
void flush_buffer(bool keep_tail = true) {
    if (out_length == out_sent) {  // all of it written already (flush_complete)
        out_removed += out_length;
        out_length = out_sent = out_complete = 0;
        return;
    }
    int error = 0;
    size_t tail = write_out(out_length, keep_tail, &error);
    if (error != 0) output_failed(error);
    size_t written = out_length - tail;
    out_removed += written;
    std::memmove(out_buffer, out_buffer + written, tail);
    out_complete = out_complete > written ? out_complete - written : 0;
    out_length = tail;
    out_sent = 0;
}

// Writes the output of the completed statements; with quiet, a failure is let pass (the program
// is ending anyway).
void flush_complete(bool quiet) {
    if (out_complete <= out_sent) return;
    int error = 0;
    (void)write_out(out_complete, false, &error);
    if (error != 0 && !quiet) output_failed(error);
    out_sent = out_complete;  // the bytes stay where they are until the buffer is written
}

extern "C" void on_stall_alarm(int) {}

extern "C" void on_flush_timer(int) {
    flush_timer_armed = 0;
    flush_due = 1;
    if (interrupt_pending == 0) interrupt_pending = INTERRUPT_OUTPUT_DUE;
}

// The code page 932 family: a terminal in one of these shows the program's bytes as they are.
bool is_cp932_codeset(const char* codeset) {
    static const char* const names[] = {"CP932", "WINDOWS-31J", "SHIFT_JIS", "SHIFT-JIS", "SJIS",
                                        "MS_KANJI", "CSSHIFTJIS", "IBM-943", "IBM943"};
    for (const char* name : names)
        if (strcasecmp(codeset, name) == 0) return true;
    return false;
}

// An ASCII character set: the C and POSIX locales. A terminal in one of these shows no Japanese
// at all, so the bytes pass unchanged both ways, as they pass at a terminal of the code page 932
// family.
bool is_ascii_codeset(const char* codeset) {
    return strcasecmp(codeset, "ANSI_X3.4-1968") == 0 || strcasecmp(codeset, "ASCII") == 0 ||
           strcasecmp(codeset, "US-ASCII") == 0;
}

// The terminal's character set. VEXAL_TERMINAL_CHARSET, when set, chooses it: a name iconv
// knows (CP932 for a terminal of code page 932), or "bytes" for a terminal that is shown the
// bytes as they are; a name iconv does not know is passed over. Else the locale's, when it can be
// loaded, or else the one its name gives (ja_JP.eucJP on a machine where that locale was never
// made). A locale that names no character set (unset, C, POSIX, or a name such as ja_JP that is
// not installed) is a UTF-8 terminal: that is what terminals are. "" when the bytes pass
// unchanged: "bytes", a locale whose own character set is ASCII, or one iconv does not know.
std::string terminal_codeset() {
    const char* chosen = std::getenv("VEXAL_TERMINAL_CHARSET");
    if (chosen != nullptr && strcasecmp(chosen, "bytes") == 0) return "";
    if (chosen != nullptr && *chosen != '\0') {
        iconv_t probe = iconv_open("CP932", chosen);
        if (probe != NO_CONVERSION) {
            iconv_close(probe);
            return chosen;
        }
    }
    // The variable that names the locale of character classes, in the C library's order.
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        name = std::getenv(variable);
        if (name != nullptr && *name != '\0') break;
    }
    const std::string named = locale_name_codeset(name != nullptr ? name : "");
    std::string codeset;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* c = nl_langinfo(CODESET);
        if (c != nullptr) codeset = c;
        // An ASCII locale that its name does not ask for is the C locale: a UTF-8 terminal.
        if (named.empty() && is_ascii_codeset(codeset.c_str())) codeset = "UTF-8";
    } else {
        codeset = named.empty() ? "UTF-8" : named;
    }
    if (codeset.empty() || is_ascii_codeset(codeset.c_str())) return "";
    iconv_t probe = iconv_open("CP932", codeset.c_str());
    if (probe == NO_CONVERSION) return "";
    iconv_close(probe);
    return codeset;
}

// Opens the conversions for the terminal's character set: none for the code page 932 family,
// whose terminals show the program's bytes as they are; there, typed text is only checked.
void open_terminal_conversion() {
    terminal_encoding = terminal_codeset();
    if (terminal_encoding.empty()) return;
    if (is_cp932_codeset(terminal_encoding.c_str())) {
        cp932_check = iconv_open("UTF-8", "CP932");
        return;
    }
    to_terminal = iconv_open(terminal_encoding.c_str(), "CP932");
    from_terminal = iconv_open("CP932", terminal_encoding.c_str());
    if (to_terminal == NO_CONVERSION || from_terminal == NO_CONVERSION) {
        if (to_terminal != NO_CONVERSION) iconv_close(to_terminal);
        if (from_terminal != NO_CONVERSION) iconv_close(from_terminal);
        to_terminal = from_terminal = NO_CONVERSION;
        terminal_encoding.clear();
    }
}

// Converts all of in with cd into out; false when in holds something cd cannot convert.
bool convert_all(iconv_t cd, const std::string& in, std::string& out) {
    out.clear();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = const_cast<char*>(in.data());
    size_t il = in.size();
    char chunk[1024];
    for (;;) {
        char* op = chunk;
        size_t ol = sizeof chunk;
        size_t r = il == 0 ? iconv(cd, nullptr, nullptr, &op, &ol) : iconv(cd, &ip, &il, &op, &ol);
        int reason = errno;
        out.append(chunk, static_cast<size_t>(op - chunk));
        if (r != static_cast<size_t>(-1)) {
            if (il == 0) return true;
            continue;
        }
        if (reason != E2BIG) return false;
    }
}

}  // namespace

void stream_failed(const char* what, int error) {
    flush_buffer(false);  // should this write fail too, the program ends by that failure instead
    end_by_failure(what, error);
}

void output_init() {
    out_length = out_sent = out_complete = 0;
    out_removed = 0;
    for (iconv_t* cd : {&to_terminal, &from_terminal, &cp932_check}) {
        if (*cd != NO_CONVERSION) iconv_close(*cd);
        *cd = NO_CONVERSION;
    }
    terminal_encoding.clear();
    stdout_converts = stderr_converts = false;
    // Only a terminal changes anything: with every stream redirected the locale is not even read.
    bool in_tty = ::isatty(0) == 1, out_tty = ::isatty(1) == 1, err_tty = ::isatty(2) == 1;
    if (!(in_tty || out_tty || err_tty)) return;
    open_terminal_conversion();
    stdout_converts = out_tty && to_terminal != NO_CONVERSION;
    stderr_converts = err_tty && to_terminal != NO_CONVERSION;
}

std::string locale_name_codeset(const char* name) {
    const char* dot = std::strchr(name, '.');
    if (dot == nullptr) return "";
    const char* at = std::strchr(dot, '@');
    return at == nullptr ? std::string(dot + 1) : std::string(dot + 1, at);
}

const char* terminal_charset() { return terminal_encoding.c_str(); }

bool terminal_to_cp932(const std::string& typed, std::string& text) {
    if (from_terminal == NO_CONVERSION) {
        // The bytes are the text; at a terminal of the code page 932 family they must be text of
        // it (no lead byte left without its trail byte).
        text = typed;
        std::string ignored;
        return cp932_check == NO_CONVERSION || convert_all(cp932_check, typed, ignored);
    }
    // One way mappings (a yen sign to a backslash, say) would change what the user typed without
    // a word: the text must come back unchanged from code page 932.
    std::string back;
    return convert_all(from_terminal, typed, text) && convert_all(to_terminal, text, back) &&
           back == typed;
}

void out_write(const char* s, size_t n) {
    if (n >= OUT_CAPACITY && !stdout_converts) {
        flush_buffer();
        int error = write_all(1, s, n);
        if (error != 0) output_failed(error);
        out_removed += n;
        return;
    }
    if (out_length + n > OUT_CAPACITY) flush_buffer();
    while (n > OUT_CAPACITY - out_length) {  // a text longer than the buffer, for a terminal
        size_t room = OUT_CAPACITY - out_length;
        std::memcpy(out_buffer + out_length, s, room);
        out_length += room;
        s += room;
        n -= room;
        flush_buffer();
    }
    std::memcpy(out_buffer + out_length, s, n);
    out_length += n;
}

void out_str(const char* s) { out_write(s, std::strlen(s)); }

void out_char(char c) {
    if (out_length == OUT_CAPACITY) flush_buffer();
    out_buffer[out_length++] = c;
}

void out_printf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out_write(small, static_cast<size_t>(n));
        return;
    }
    char* big = new char[static_cast<size_t>(n) + 1];
    va_start(args, format);
    std::vsnprintf(big, static_cast<size_t>(n) + 1, format, args);
    va_end(args);
    out_write(big, static_cast<size_t>(n));
    delete[] big;
}

void out_echo(const char* s, size_t n, bool typed) {
    if (typed || !stdout_converts) {
        out_write(s, n);
        return;
    }
    // A line of a file is in the file's own encoding, whatever it is: its bytes go to the
    // terminal untouched, after everything written before them.
    flush_buffer(false);
    int error = write_all(1, s, n);
    if (error != 0) output_failed(error);
    out_removed += n;
}

char* out_reserve(size_t n) {
    if (out_length + n > OUT_CAPACITY) flush_buffer();
    return out_buffer + out_length;
}

void out_commit(size_t n) { out_length += n; }

void out_flush() { flush_buffer(false); }

uint64_t out_position() { return out_removed + out_length; }

void out_statement_done() {
    out_complete = out_length;
    if (!flush_timer_on) return;
    if (flush_due) {
        flush_due = 0;
        flush_complete(false);
    } else if (!flush_timer_armed && out_complete > out_sent) {
        flush_timer_armed = 1;
        itimerval once{};
        once.it_value.tv_usec = FLUSH_DELAY_US;
        setitimer(ITIMER_REAL, &once, nullptr);
    }
}

void out_flush_timer_start() {
    struct sigaction action {};
    action.sa_handler = on_flush_timer;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // nothing that waits is disturbed
    flush_timer_on = sigaction(SIGALRM, &action, nullptr) == 0;
}

void out_flush_due() {
    if (!flush_due) return;
    flush_due = 0;
    flush_complete(false);
}

void out_write_complete() { flush_complete(true); }

void output_ending_signal_came() {
    // From now on the alarm only bounds a stalled write, which it must cut short, not restart.
    struct sigaction action {};
    action.sa_handler = on_stall_alarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (sigaction(SIGALRM, &action, nullptr) != 0) return;
    stall_alarm_ready = 1;
    alarm(1);  // cuts short a write that was about to block as the signal came
}

void err_write(const char* s, size_t n) {
    flush_buffer(false);
    int error = 0;
    if (stderr_converts)
        (void)write_converted(2, s, n, false, &error);
    else
        (void)write_all(2, s, n);
}

void err_str(const char* s) { err_write(s, std::strlen(s)); }

void err_write_bytes(const char* s, size_t n) {
    flush_buffer(false);
    (void)write_all(2, s, n);
}
