// The pool and the decision to share: every task of every job runs exactly once, whatever
// threads wake late; a task that throws stops the job and the next job runs whole; small work of
// any kind stays on one thread unless a test forces sharing, which then shares every kind.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "poly/threads.h"
#include "support/threads.h"

namespace {

const SharedWork KINDS[] = {SharedWork::heap, SharedWork::dense_blocks, SharedWork::dense_stripes, SharedWork::printing};

TEST(Threads, EveryTaskOfEveryJobRunsOnce) {
    ThreadsForTest shared(8);
    // Jobs of one task up to many, back to back: a thread that wakes after its job has ended
    // must take nothing of the next one.
    for (size_t tasks : {1u, 2u, 3u, 7u, 8u, 9u, 64u, 1000u}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::atomic<int>> ran(tasks);
            auto job = [&](size_t k) { ran[k].fetch_add(1, std::memory_order_relaxed); };
            threads_for(tasks, job);
            for (size_t k = 0; k < tasks; ++k) ASSERT_EQ(ran[k].load(), 1) << tasks << " tasks, task " << k;
        }
    }
}

TEST(Threads, AThrowingTaskStopsItsJobAndTheNextRunsWhole) {
    ThreadsForTest shared(4);
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> ran{0};
        auto failing = [&](size_t k) {
            ran.fetch_add(1, std::memory_order_relaxed);
            if (k == 3) throw std::runtime_error("task 3");
        };
        EXPECT_THROW(threads_for(size_t{200}, failing), std::runtime_error);
        EXPECT_LE(ran.load(), 200);
        std::vector<std::atomic<int>> again(100);
        auto job = [&](size_t k) { again[k].fetch_add(1, std::memory_order_relaxed); };
        threads_for(again.size(), job);
        for (size_t k = 0; k < again.size(); ++k) ASSERT_EQ(again[k].load(), 1) << "round " << round << ", task " << k;
    }
}

TEST(Threads, SmallWorkStaysOnOneThreadAndForcedSharingSharesEveryKind) {
    for (SharedWork kind : KINDS) {
        const int k = static_cast<int>(kind);
        {
            ThreadsForTest measured(8, THREADS_MEASURED);
            for (uint64_t work : {0ull, 1ull, 100ull, 10000ull}) EXPECT_EQ(threads_tasks_for(kind, work), 1u) << "kind " << k << ", " << work;
            // Enough work is shared, and more work never takes fewer threads.
            size_t last = 1;
            for (uint64_t work = 1; work < (uint64_t{1} << 40); work *= 2) {
                const size_t tasks = threads_tasks_for(kind, work);
                EXPECT_GE(tasks, last) << "kind " << k << ", " << work;
                last = tasks;
            }
            EXPECT_GE(last, 8u) << "kind " << k;
        }
        {
            ThreadsForTest forced(3, 0);
            EXPECT_GT(threads_tasks_for(kind, 1), 1u) << "kind " << k;
        }
        {
            ThreadsForTest alone(1, 0);
            EXPECT_EQ(threads_tasks_for(kind, uint64_t{1} << 40), 1u) << "kind " << k;
        }
    }
}

}  // namespace
