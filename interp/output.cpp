// interp/output.cpp: the buffered standard output and the unbuffered standard error.
#include "interp/output.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <charconv>
#include <unistd.h>

namespace {

// Standard output collects in one 64 KiB buffer that goes to descriptor 1 when it cannot hold the
// next piece, on out_flush, and before anything is written to standard error, so the two streams
// keep their order. A failed write to standard output ends the process, while a failed write to
// standard error is ignored.
constexpr size_t OUT_CAPACITY = 1 << 16;
char out_buffer[OUT_CAPACITY];
size_t out_length = 0;
bool out_broken = false;

// Writes all n bytes to fd, retrying after signals; returns errno of a failure, or 0.
int write_all(int fd, const char* s, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take only part of the bytes: 100 of 300 leaves s 100 further on and n at
        // 200.
        s += w;
        n -= static_cast<size_t>(w);
    }
    return 0;
}

[[noreturn]] void output_failed(int error) {
    if (error == EPIPE) {
        // The reader has gone: end as a command-line tool does when SIGPIPE is not ignored.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        // Reached only if the raise returns, as when SIGPIPE is blocked; 141 is 128 + 13, the
        // status a shell shows for that signal.
        _exit(141);
    }
    char message[256];
    int n = std::snprintf(message, sizeof message, "vexal: cannot write standard output: %s\n",
                          std::strerror(error));
    (void)write_all(2, message, static_cast<size_t>(n));
    _exit(2);
}

void flush_buffer() {
    if (out_length == 0) return;
    int error = write_all(1, out_buffer, out_length);
    out_length = 0;
    if (error != 0) {
        out_broken = true;
        output_failed(error);
    }
}

}  // namespace

void output_init() {
    out_length = 0;
    out_broken = false;
}

void out_write(const char* s, size_t n) {
    if (n >= OUT_CAPACITY) {
        // The buffered bytes are older, so they go out before the large block.
        flush_buffer();
        int error = write_all(1, s, n);
        if (error != 0) output_failed(error);
        return;
    }
    // With 65530 bytes held, 10 more would make 65540, over 65536, so the buffer is emptied first;
    // n is below the capacity here and then fits.
    if (out_length + n > OUT_CAPACITY) flush_buffer();
    std::memcpy(out_buffer + out_length, s, n);
    out_length += n;
}

void out_str(const char* s) { out_write(s, std::strlen(s)); }

void out_char(char c) {
    if (out_length == OUT_CAPACITY) flush_buffer();
    out_buffer[out_length++] = c;
}

void out_uint(uint64_t v) {
    // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
    char* p = out_reserve(24);
    out_commit(static_cast<size_t>(std::to_chars(p, p + 24, v).ptr - p));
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
    // A result of 512 or more was cut short, since the NUL needs a byte too; the arguments are
    // restarted because the first pass consumed them.
    char* big = new char[static_cast<size_t>(n) + 1];
    va_start(args, format);
    std::vsnprintf(big, static_cast<size_t>(n) + 1, format, args);
    va_end(args);
    out_write(big, static_cast<size_t>(n));
    delete[] big;
}

void out_echo(const char* s, size_t n, bool /*typed*/) { out_write(s, n); }

// n must not exceed OUT_CAPACITY. The bytes count only once out_commit is called, with no other
// output in between.
char* out_reserve(size_t n) {
    if (out_length + n > OUT_CAPACITY) flush_buffer();
    return out_buffer + out_length;
}

void out_commit(size_t n) { out_length += n; }

void out_flush() { flush_buffer(); }

bool out_failed() { return out_broken; }

void err_write(const char* s, size_t n) {
    flush_buffer();
    (void)write_all(2, s, n);
}

void err_str(const char* s) { err_write(s, std::strlen(s)); }
