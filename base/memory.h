// base/memory.h: the memory budget. The engine's memory (its polynomials and its work space) is
// held below a budget, so that running out is reported while the machine still has room, instead
// of the process being killed without a word.
#pragma once
#include <cstddef>
#include <new>
#include <string>

// Reports "メモリ不足です.", flushes, ends the program with status 1. On a thread that runs a share
// of a large operation (base/interrupt.h, WorkRole) it throws MemoryExhausted instead, which the
// thread that shared the work out carries back and there ends the program.
[[noreturn]] void out_of_memory();
struct MemoryExhausted : std::bad_alloc {};
// While one lives on a thread, memory that runs out on that thread throws MemoryExhausted instead
// of ending the program: for an operation that can be done again in less memory (a product that
// threads share holds more at once than one thread's).
struct MemoryExhaustionThrows {
    MemoryExhaustionThrows();
    MemoryExhaustionThrows(const MemoryExhaustionThrows&) = delete;
    MemoryExhaustionThrows& operator=(const MemoryExhaustionThrows&) = delete;
    ~MemoryExhaustionThrows();
};
size_t  memory_budget();             // bytes the engine may hold
void    memory_set_budget(size_t bytes);  // replaces the computed budget (sanitized and fuzzed runs,
                                          // where the address space tells nothing)
bool    memory_reserve(size_t bytes);    // counts bytes against the budget; false when over it
void    memory_unreserve(size_t bytes);  // gives back what memory_reserve counted (no more: the
                                         // checked builds stop at a mismatch, release clamps at 0)

// What the memory control groups the process runs in leave it: over its group and the groups
// above it (version 1's memory controller and version 2, wherever /proc/self/mountinfo shows them
// mounted), the least of each limit less what the group uses, not counting the file cache the
// kernel can reclaim; SIZE_MAX when no group sets a limit. Every path read is root followed by
// its usual name ("" for this machine; tests give a tree of their own).
size_t  memory_cgroup_room(const std::string& root);

// Counts work space against the memory budget for as long as it lives; ends the program with
// "メモリ不足です." when the budget cannot hold it.
struct MemoryReservation {
    size_t bytes;
    explicit MemoryReservation(size_t n) : bytes(n) {
        if (!memory_reserve(n)) out_of_memory();
    }
    MemoryReservation(const MemoryReservation&) = delete;
    MemoryReservation& operator=(const MemoryReservation&) = delete;
    ~MemoryReservation() { memory_unreserve(bytes); }
};
