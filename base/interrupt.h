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

// What interrupt_poll has to look at; 0 when nothing. Ctrl-C sets INTERRUPT_STATEMENT, and so
// does an ending signal (with ending_signal set too). Atomic (and lock-free, so a signal handler
// may set it), since the threads that share a large operation read it too.
extern std::atomic<std::sig_atomic_t> interrupt_pending;
constexpr std::sig_atomic_t INTERRUPT_STATEMENT = 1;
constexpr std::sig_atomic_t INTERRUPT_OUTPUT_DUE = 2;   // completed output waits to be written
extern volatile std::sig_atomic_t ending_signal;        // the signal that ends the program, or 0

[[noreturn]] void interrupt_raise();  // unwinds to the statement loop (throws StatementInterrupted)
struct StatementInterrupted {};
void interrupt_service();             // what interrupt_poll does when something is pending

// Work shared among threads (poly/threads.h). While a thread runs a share of it, a pending Ctrl-C
// or ending signal makes its interrupt_poll throw StatementInterrupted without clearing the flag,
// so that every thread stops at its next poll; the thread that shared the work out waits for all
// of them and then polls as usual, which unwinds the statement or ends the program. Only that
// thread (sharing) writes completed output whose time is up; the others (worker) leave it.
enum class WorkRole { alone, sharing, worker };
extern constinit thread_local WorkRole work_role;

// Cheap enough for any loop that may run long: one load and a branch.
inline void interrupt_poll() {
    if (interrupt_pending) interrupt_service();
}

// The program's handlers: at a terminal SIGINT abandons the statement, with redirected input it
// ends the program like SIGTERM and SIGHUP. A signal that was ignored when the program started
// (nohup, a background job) stays ignored.
void signals_install(bool typed);
// Before each statement: an ending signal that came meanwhile ends the program here, completed
// output whose time is up is written, and a Ctrl-C typed before the statement is dropped.
void interrupt_statement_begins();
// Writes the completed output and ends the program by ending_signal: its usual exit status, with
// nothing else in the process group signalled.
[[noreturn]] void end_by_signal();
