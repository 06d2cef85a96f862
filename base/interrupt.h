// base/interrupt.h: abandoning a statement on Ctrl-C. The signal handler only sets a flag; long
// loops call interrupt_poll at points where the variable table is consistent (never inside
// var_lookup), and when the flag is set the statement is abandoned by unwinding to the statement
// loop; every polynomial the statement held is freed on the way.
#pragma once
#include <csignal>

extern volatile std::sig_atomic_t interrupt_pending;  // set by the SIGINT handler

[[noreturn]] void interrupt_raise();  // unwinds to the statement loop (throws StatementInterrupted)
struct StatementInterrupted {};

// Cheap enough for any loop that may run long: one load and a branch.
inline void interrupt_poll() {
    if (interrupt_pending) interrupt_raise();
}
