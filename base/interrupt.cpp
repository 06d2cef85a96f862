// base/interrupt.cpp: the interrupt flag and the unwinding.
#include "base/interrupt.h"

volatile std::sig_atomic_t interrupt_pending = 0;

void interrupt_raise() {
    interrupt_pending = 0;
    throw StatementInterrupted{};
}
