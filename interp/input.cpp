// interp/input.cpp: a buffered reader of standard input (or of a block of memory).
#include "interp/input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "base/interrupt.h"
#include "base/output.h"

namespace {

constexpr size_t IN_CAPACITY = 1 << 16;
char in_buffer[IN_CAPACITY];
const char* in_next = in_buffer;   // the first unread byte
const char* in_end = in_buffer;    // one past the last byte read
bool in_at_end = false;            // the source has reported its end
bool in_memory = false;            // lines come from a block of memory, not from standard input
bool in_first_line = true;         // no line has been read yet
bool in_line_open = false;         // a line begun by input_line_begin still has pieces to give

// Refills the buffer from standard input, after the bytes still unread (a few at most: a
// carriage return that may end a line, the start of a byte order mark); false when nothing more
// can be read.
bool refill() {
    if (in_at_end || in_memory) return false;
    const size_t kept = static_cast<size_t>(in_end - in_next);
    std::memmove(in_buffer, in_next, kept);
    in_next = in_buffer;
    in_end = in_buffer + kept;
    // Whoever waits for the results (a person, or a program that sends one statement and reads
    // the answer) has them before the program waits for more input. Everything buffered is the
    // output of completed statements: a statement's "$" echo ends its last line.
    out_flush();
    for (;;) {
        if (ending_signal) end_by_signal();  // it came while the output was being written
        ssize_t n = ::read(0, in_buffer + kept, IN_CAPACITY - kept);
        if (n > 0) {
            in_end = in_buffer + kept + n;
            return true;
        }
        if (n == 0) {
            in_at_end = true;
            return false;
        }
        if (errno == EINTR) {
            if (ending_signal) end_by_signal();
            // Ctrl-C while the terminal's own line input waits: the line is dropped.
            if (interrupt_pending == INTERRUPT_STATEMENT && input_is_terminal()) interrupt_raise();
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {  // someone made the descriptor non-blocking
            pollfd ready = {0, POLLIN, 0};
            (void)::poll(&ready, 1, -1);
            continue;
        }
        // A directory, a closed descriptor, a device error: the rest of the input cannot be had,
        // and taking this for its end would drop it without a word.
        stream_failed("read standard input", errno);
    }
}

}  // namespace

bool input_is_terminal() { return !in_memory && ::isatty(0) == 1; }

namespace {

// Reads the next line as it is, without its line end.
bool read_raw_line(std::string& line) {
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

}  // namespace

bool input_read_line(std::string& line) {
    if (!read_raw_line(line)) return false;
    // An editor may begin a UTF-8 file with a byte order mark: it is not part of the first
    // statement. Anywhere else, and in typed text, the same bytes stay as they are.
    if (in_first_line) {
        in_first_line = false;
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0 && !input_is_terminal()) line.erase(0, 3);
    }
    return true;
}

bool input_line_begin() {
    in_line_open = false;
    if (in_next == in_end && !refill()) return false;
    in_line_open = true;
    if (in_first_line) {
        in_first_line = false;
        // The byte order mark, should the input's first read give less than its three bytes.
        while (in_end - in_next < 3 && std::memchr(in_next, '\n', static_cast<size_t>(in_end - in_next)) == nullptr &&
               refill()) {
        }
        if (static_cast<size_t>(in_end - in_next) >= 3 && std::memcmp(in_next, "\xEF\xBB\xBF", 3) == 0 &&
            !input_is_terminal())
            in_next += 3;
    }
    return true;
}

bool input_line_piece(const char** piece, size_t* n) {
    for (;;) {
        if (!in_line_open) return false;
        if (in_next == in_end && !refill()) {
            in_line_open = false;  // a last line without a line end
            return false;
        }
        const size_t left = static_cast<size_t>(in_end - in_next);
        const char* lf = static_cast<const char*>(std::memchr(in_next, '\n', left));
        const char* end = lf != nullptr ? lf : in_end;
        if (lf != nullptr) {
            if (end > in_next && end[-1] == '\r') --end;
            in_line_open = false;
        } else if (end[-1] == '\r') {
            // A carriage return at the end of what was read may end the line: it waits for the
            // next byte, unless the input ends here.
            if (left > 1)
                --end;
            else if (refill())
                continue;
            else
                end = in_end;  // the input ends with it (and the buffer has moved its bytes)
        }
        *piece = in_next;
        *n = static_cast<size_t>(end - in_next);
        in_next = lf != nullptr ? lf + 1 : end;
        if (*n > 0) return true;
    }
}

void input_line_skip() {
    const char* piece;
    size_t n;
    while (input_line_piece(&piece, &n)) {
    }
}

void input_from_memory(const char* data, size_t n) {
    in_line_open = false;
    in_memory = true;
    in_at_end = false;
    in_first_line = true;
    in_next = data;
    in_end = data + n;
}

size_t input_unread() { return in_memory ? static_cast<size_t>(in_end - in_next) : 0; }
