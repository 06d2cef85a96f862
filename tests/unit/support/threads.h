// tests/unit/support/threads.h: the engine's threads for the span of a scope, for tests only.
#pragma once
#include <cstdint>

#include "poly/threads.h"

// Within its scope operations use n threads and share their work from the given size on (0:
// every operation the engine can share is shared, however small).
struct ThreadsForTest {
    int      count = threads_count();
    uint64_t min_work = threads_min_work;
    explicit ThreadsForTest(int n, uint64_t from = 0) {
        threads_set_count(n);
        threads_min_work = from;
    }
    ThreadsForTest(const ThreadsForTest&) = delete;
    ThreadsForTest& operator=(const ThreadsForTest&) = delete;
    ~ThreadsForTest() {
        threads_set_count(count);
        threads_min_work = min_work;
    }
};

// The thread counts that the comparisons with one thread run on: two, an odd count, and more
// threads than most operands have blocks.
inline constexpr int SHARED_THREAD_COUNTS[] = {2, 3, 8};
