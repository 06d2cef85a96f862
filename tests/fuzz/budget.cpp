// tests/fuzz/budget.cpp: the CPU-time timer of the fuzz target's statements (see budget.h).
#include "budget.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/time.h>
#include <unistd.h>

#include "base/interrupt.h"

namespace {

// Bounds the CPU time of a statement with one process-wide profiling timer. The main code picks a
// mode and formats the matching message, then arms the timer; the signal handler reads that mode
// and either aborts with the message or raises an interrupt and waits one grace period more.
// budget_install must run before the first budget_start, since SIGPROF's default action ends the
// process.
enum TimerMode : int { TIMER_OFF, TIMER_HANG, TIMER_CUT, TIMER_GRACE };
volatile std::sig_atomic_t timer_mode = TIMER_OFF;
char hang_message[1024];  // written before the timer runs: the handler only writes one out
char grace_message[1024];

[[noreturn]] void write_and_abort(const char* message) {
    ssize_t ignored = write(2, message, std::strlen(message));
    (void)ignored;
    std::abort();
}

void on_timer(int) {
    switch (timer_mode) {
    case TIMER_HANG: write_and_abort(hang_message);
    case TIMER_GRACE: write_and_abort(grace_message);
    case TIMER_CUT:
        timer_mode = TIMER_GRACE;  // the timer comes again when the grace is over
        interrupt_pending = INTERRUPT_STATEMENT;
        return;
    default: return;
    }
}

timeval as_timeval(double seconds) {
    timeval t{};
    t.tv_sec = static_cast<time_t>(seconds);
    t.tv_usec = static_cast<suseconds_t>((seconds - std::floor(seconds)) * 1e6);
    return t;
}

void set_timer(double seconds, double then_every) {
    itimerval t{};
    t.it_value = as_timeval(seconds);
    // A zero it_value disarms the timer, so a positive time that truncates to nothing, such as
    // 0.0000004 s, is raised to one microsecond.
    if (seconds > 0 && t.it_value.tv_sec == 0 && t.it_value.tv_usec == 0) t.it_value.tv_usec = 1;
    t.it_interval = as_timeval(then_every);
    setitimer(ITIMER_PROF, &t, nullptr);
}

}  // namespace

void budget_install() {
    struct sigaction sa {};
    sa.sa_handler = on_timer;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
}

// An estimate of 0.2 s gives 0.5 + 10 * 0.2 = 2.5 s; from 5.95 s on the cap of 60 holds.
// BUILD_SLOWNESS multiplies after the cap.
double budget_seconds(double estimate) {
    return BUILD_SLOWNESS * std::min(BUDGET_FLOOR + BUDGET_FACTOR * estimate, MOST_BUDGET);
}

void budget_start(double seconds, bool cut, const std::string& statement, double estimate) {
    const std::string shown = statement_shown(statement);
    // Estimates up to 30 s get the 3 s minimum, 50 s gets 5 s, and 600 s or more gets 60 s, before
    // BUILD_SLOWNESS.
    const double grace = BUILD_SLOWNESS * std::clamp(GRACE_SHARE * estimate, GRACE_SECONDS, MOST_BUDGET);
    if (cut) {
        std::snprintf(grace_message, sizeof grace_message,
                      "fuzz_statements: Ctrl-C went unnoticed for %.1f CPU seconds\n  statement: %s\n",
                      grace, shown.c_str());
    } else {
        std::snprintf(hang_message, sizeof hang_message,
                      "fuzz_statements: a hang: past its budget of %.2f CPU seconds (estimated %.4f)\n"
                      "  statement: %s\n", seconds, estimate, shown.c_str());
    }
    // Message and mode must both be in place before the timer is armed, as a short budget can
    // expire at once.
    timer_mode = cut ? TIMER_CUT : TIMER_HANG;
    set_timer(seconds, grace);
}

void budget_stop() {
    set_timer(0, 0);
    timer_mode = TIMER_OFF;
}

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string statement_shown(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size() && i < 240; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The backslash is escaped too, as \x5c, so that an escape in the report cannot be
        // mistaken for the statement's own text.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (s.size() > 240) out += "...";
    return out;
}
