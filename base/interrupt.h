// base/interrupt.h: abandoning a statement on Ctrl-C, and the signals that end the program. The
// signal handlers only set flags; long loops call interrupt_poll at points where the variable
// table is consistent (never inside var_lookup). When Ctrl-C has been typed the statement is
// abandoned by unwinding to the statement loop; every polynomial the statement held is freed on
// the way. When SIGTERM or SIGHUP has come (or SIGINT, with redirected input), the program writes
// the output of every completed statement and ends as that signal ends a program, without
// finishing the statement. The same poll writes completed output whose
// time is up (base/output.h).
#pragma once
#include <atomic>
#include <csignal>
#include <cstdint>
#include <span>

// What interrupt_poll has to look at; 0 when nothing. Ctrl-C sets INTERRUPT_STATEMENT, and so
// does an ending signal (with ending_signal set too). Atomic (and lock-free, so a signal handler
// may set it), since the threads that share a large operation read it too. The program's two
// requests are below; the counting of polls for tests has a value of its own, kept inside
// base/interrupt.cpp (see interrupt_count_start).
extern std::atomic<std::sig_atomic_t> interrupt_pending;
constexpr std::sig_atomic_t INTERRUPT_STATEMENT = 1;
constexpr std::sig_atomic_t INTERRUPT_OUTPUT_DUE = 2;   // completed output waits to be written
extern volatile std::sig_atomic_t ending_signal;        // the signal that ends the program, or 0

// A statement is abandoned by unwinding to the statement loop, which frees every polynomial the
// statement held on the way and drops its temporaries: StatementAbandoned is thrown where the
// parser meets its nesting bound (after its report), StatementInterrupted for Ctrl-C.
struct StatementAbandoned {};
struct StatementInterrupted : StatementAbandoned {};
[[noreturn]] void interrupt_raise();  // unwinds to the statement loop (throws StatementInterrupted)
// What interrupt_poll does when something is pending; file and line are the poll's place in the
// source.
void interrupt_service(const char* file, unsigned line);

// Work shared among threads (poly/threads.h). While a thread runs a share of it, a pending Ctrl-C
// or ending signal makes its interrupt_poll throw StatementInterrupted without clearing the flag,
// so that every thread stops at its next poll; the thread that shared the work out waits for all
// of them and then polls as usual, which unwinds the statement or ends the program. Only that
// thread (sharing) writes completed output whose time is up; the others (worker) leave it.
enum class WorkRole { alone, sharing, worker };
extern constinit thread_local WorkRole work_role;

// Cheap enough for any loop that may run long: one load and a branch. The place of the call
// (the compiler's builtins, which gcc and clang both have) is passed only when something is
// pending.
#ifdef __EMSCRIPTEN__
// In a web page no signal comes: every so many polls (INTERRUPT_HOST_POLLS at first, then as many
// as the host says, so that it is asked every few milliseconds however far apart the polls are)
// the host is asked whether the user has stopped the statement (interrupt_ask_host, which then
// acts as Ctrl-C does).
constexpr uint32_t INTERRUPT_HOST_POLLS = 256;
extern uint32_t interrupt_host_countdown;
void interrupt_ask_host(const char* file, unsigned line);
inline void interrupt_poll(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    if (interrupt_pending) interrupt_service(file, line);
    else if (--interrupt_host_countdown == 0) interrupt_ask_host(file, line);
}
#else
inline void interrupt_poll(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    if (interrupt_pending) interrupt_service(file, line);
}
#endif

// The program's handlers: at a terminal SIGINT abandons the statement, with redirected input it
// ends the program like SIGTERM and SIGHUP. A signal that was ignored when the program started
// (nohup, a background job) stays ignored.
void signals_install(bool typed);
// The flag is set only by the signal handlers (the output timer's too, and the poll counting
// below), and cleared only in base/interrupt.cpp: by interrupt_raise, which acts on it, once
// completed output is written, when the counting stops, and by the two functions below, which
// drop what came before a statement or a prompt.
// Before each statement: an ending signal that came meanwhile ends the program here, completed
// output whose time is up is written, and a Ctrl-C typed before the statement is dropped.
void interrupt_statement_begins();
// Before the line editor waits at a prompt: a Ctrl-C typed before the prompt showed (as the last
// statement ended) is dropped, so that it does not cut the new line short.
void interrupt_prompt_begins();
// Writes the completed output and ends the program by ending_signal: its usual exit status, with
// nothing else in the process group signalled.
[[noreturn]] void end_by_signal();
// Ends the program by ending_signal at once, writing nothing more: for output that its reader
// has stopped taking.
[[noreturn]] void end_by_signal_at_once();

// Counting polls, for tests (as Lua's ltests.h counts steps). interrupt_count_start makes every
// later interrupt_poll come to interrupt_service, which counts it, by its place in the source
// too; poll number fire_at (from 1) then abandons the statement as Ctrl-C does, and the counting
// ends there. fire_at 0 only counts. Counting costs the program nothing while it is off: while it
// is on, the flag holds the counting's own value (no request of the program's), which sends
// every poll to interrupt_service, so the polls themselves are unchanged. A real signal replaces
// the counting, and so does anything that clears the flag (the start of the next statement).
struct PollSite {
    const char* file;   // the source file of the interrupt_poll call, as the compiler named it
    unsigned    line;
    uint64_t    first;  // the number of its first poll since interrupt_count_start (from 1)
    uint64_t    last;   // and of its last
    uint64_t    count;  // how many of the polls were made there
};
void interrupt_count_start(uint64_t fire_at);
void interrupt_count_stop();                      // counting ends; what it counted stays readable
uint64_t interrupt_count_polls();                 // polls counted since interrupt_count_start
std::span<const PollSite> interrupt_count_sites(); // each place that polled, in order of its first poll
