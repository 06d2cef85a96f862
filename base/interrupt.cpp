// base/interrupt.cpp: the interrupt flags, the unwinding and the end by a signal.
#include "base/interrupt.h"

#include <cstring>
#include <unistd.h>

#include "base/output.h"

std::atomic<std::sig_atomic_t> interrupt_pending{0};
static_assert(std::atomic<std::sig_atomic_t>::is_always_lock_free, "a signal handler sets it");
constinit thread_local WorkRole work_role = WorkRole::alone;
volatile std::sig_atomic_t ending_signal = 0;

namespace {

extern "C" void on_interrupt(int) { interrupt_pending = INTERRUPT_STATEMENT; }

extern "C" void on_ending_signal(int sig) {
    ending_signal = sig;
    interrupt_pending = INTERRUPT_STATEMENT;
    output_ending_signal_came();
}

// Without SA_RESTART, so that a read waiting for input returns and sees the flag. An ending
// signal's handler is reset when it runs: a second one ends the program at once, should the
// first wait for a slow reader of the output.
void install(int sig, void (*handler)(int), bool once) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = once ? static_cast<int>(SA_RESETHAND) : 0;
    sigaction(sig, &action, nullptr);
}

// Every clear of interrupt_pending is made here. Only `request` is dropped, and only while it is
// still the pending one: a request that has replaced it meanwhile (Ctrl-C while completed output
// is written) stays. ANY_REQUEST drops whatever is pending.
constexpr std::sig_atomic_t ANY_REQUEST = -1;
void drop_request(std::sig_atomic_t request) {
    if (request == ANY_REQUEST)
        interrupt_pending = 0;
    else
        interrupt_pending.compare_exchange_strong(request, 0);
}

}  // namespace

void interrupt_raise() {
    drop_request(ANY_REQUEST);  // acted on: the unwinding is its whole effect
    throw StatementInterrupted{};
}

namespace {

constexpr size_t MAX_POLL_SITES = 128;  // far more places than the program polls at

// The value interrupt_pending holds while tests count polls: not a request, only a way to bring
// every poll to interrupt_service.
constexpr std::sig_atomic_t POLLS_COUNTED_FOR_TESTS = 3;
static_assert(POLLS_COUNTED_FOR_TESTS != INTERRUPT_STATEMENT && POLLS_COUNTED_FOR_TESTS != INTERRUPT_OUTPUT_DUE);

struct PollCounting {
    uint64_t fire_at = 0;
    uint64_t polls = 0;
    size_t   site_count = 0;
    PollSite sites[MAX_POLL_SITES];
};
PollCounting counting;

void count_poll(const char* file, unsigned line) {
    const uint64_t n = ++counting.polls;
    PollSite* site = nullptr;
    for (size_t i = 0; i < counting.site_count && site == nullptr; ++i)
        if (counting.sites[i].line == line && std::strcmp(counting.sites[i].file, file) == 0)
            site = &counting.sites[i];
    if (site == nullptr && counting.site_count < MAX_POLL_SITES) {
        site = &counting.sites[counting.site_count++];
        *site = PollSite{file, line, n, n, 0};
    }
    if (site != nullptr) {
        site->last = n;
        ++site->count;
    }
    if (n == counting.fire_at) interrupt_raise();
}

}  // namespace

void interrupt_service(const char* file, unsigned line) {
    if (work_role != WorkRole::alone) {
        if (interrupt_pending == INTERRUPT_STATEMENT) throw StatementInterrupted{};
        if (work_role == WorkRole::worker) return;
    }
    if (ending_signal) end_by_signal();
    if (interrupt_pending == POLLS_COUNTED_FOR_TESTS) {
        count_poll(file, line);
        return;
    }
    if (interrupt_pending == INTERRUPT_OUTPUT_DUE) {
        drop_request(INTERRUPT_OUTPUT_DUE);  // a Ctrl-C that has just come stays
        out_flush_due();
        return;
    }
    interrupt_raise();
}

#ifdef __EMSCRIPTEN__
// The host's answer (web/wasm/host_io.js): 0 when the user has stopped the statement, else the
// number of polls until it is asked again.
extern "C" uint32_t host_poll_interval();
uint32_t interrupt_host_countdown = INTERRUPT_HOST_POLLS;

void interrupt_ask_host(const char* file, unsigned line) {
    const uint32_t next = host_poll_interval();
    interrupt_host_countdown = next != 0 ? next : INTERRUPT_HOST_POLLS;
    if (next != 0) return;
    interrupt_pending = INTERRUPT_STATEMENT;
    interrupt_service(file, line);
}
#endif

void signals_install(bool typed) {
    install(SIGINT, typed ? on_interrupt : on_ending_signal, !typed);
    install(SIGTERM, on_ending_signal, true);
    install(SIGHUP, on_ending_signal, true);
    out_flush_timer_start();
}

void interrupt_statement_begins() {
    if (ending_signal) end_by_signal();
    drop_request(ANY_REQUEST);
    out_flush_due();
}

void interrupt_prompt_begins() { drop_request(ANY_REQUEST); }

void end_by_signal() {
    out_write_complete();
    end_by_signal_at_once();
}

void end_by_signal_at_once() {
    int sig = ending_signal;
    std::signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(sig);  // only this process, never its process group
    _exit(128 + sig);
}

void interrupt_count_start(uint64_t fire_at) {
    counting.fire_at = fire_at;
    counting.polls = 0;
    counting.site_count = 0;
    interrupt_pending = POLLS_COUNTED_FOR_TESTS;
}

void interrupt_count_stop() {
    drop_request(POLLS_COUNTED_FOR_TESTS);
}

uint64_t interrupt_count_polls() { return counting.polls; }

std::span<const PollSite> interrupt_count_sites() { return {counting.sites, counting.site_count}; }
