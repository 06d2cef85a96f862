// base/stack.h: the room left on the program's own stack. A small stack limit (ulimit -s) is met
// with a report, never a crash: whatever may go deep asks first how much is left.
#pragma once
#include <cstddef>

// Bytes between the caller's frame and the lowest address the stack of the program's own thread
// (the first to ask: the program asks at start-up) may grow to under its limit; SIZE_MAX on
// other threads, whose stacks are sized where they are made, and where the system does not say.
size_t stack_left();

// Ends the program as exhausted memory does ("メモリ不足です.", status 1; base/memory.h) when less
// than bytes are left: called before work whose frames would take them.
void stack_require(size_t bytes);

// What the deepest kinds of work take below the call that starts them, with room to spare (a
// Release build's frames: a product's shape and layout take some 19 KB, a heap division 12 KB):
// a product, a division, the printing of a result, and a statement's own start (a command's
// frame and the parser's, a report, and the unwinding of an abandoned statement).
constexpr size_t STACK_FOR_PRODUCT = size_t{24} << 10;
constexpr size_t STACK_FOR_DIVISION = size_t{24} << 10;
constexpr size_t STACK_FOR_PRINT = size_t{8} << 10;
constexpr size_t STACK_FOR_STATEMENT = size_t{16} << 10;
