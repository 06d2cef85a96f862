// Counting polls: every poll is counted by its place, the chosen one abandons the statement as
// Ctrl-C does, and nothing of it is left once the counting ends.
#include <gtest/gtest.h>

#include <cstring>

#include "base/interrupt.h"

namespace {

const unsigned FIRST_LINE = __LINE__ + 3;  // the two places that poll, one line apart
void poll_at_two_places(int times) {
    for (int i = 0; i < times; ++i) {
        interrupt_poll();
        interrupt_poll();
    }
}

bool is_this_file(const char* file) { return std::strstr(file, "test_interrupt.cpp") != nullptr; }

TEST(PollCounting, CountsEveryPollByItsPlace) {
    interrupt_count_start(0);
    poll_at_two_places(5);
    interrupt_count_stop();
    EXPECT_EQ(interrupt_pending, 0);
    EXPECT_EQ(interrupt_count_polls(), 10u);
    const auto sites = interrupt_count_sites();
    ASSERT_EQ(sites.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(is_this_file(sites[i].file)) << sites[i].file;
        EXPECT_EQ(sites[i].line, FIRST_LINE + i);
        EXPECT_EQ(sites[i].first, 1 + i);
        EXPECT_EQ(sites[i].last, 9 + i);
        EXPECT_EQ(sites[i].count, 5u);
    }
    poll_at_two_places(1);  // no longer counted
    EXPECT_EQ(interrupt_count_polls(), 10u);
}

TEST(PollCounting, TheChosenPollAbandonsAndTheCountingEnds) {
    for (uint64_t n = 1; n <= 6; ++n) {
        interrupt_count_start(n);
        EXPECT_THROW(poll_at_two_places(3), StatementInterrupted) << n;
        EXPECT_EQ(interrupt_pending, 0) << n;
        EXPECT_EQ(interrupt_count_polls(), n);
        const auto sites = interrupt_count_sites();
        ASSERT_FALSE(sites.empty());
        EXPECT_EQ(sites[(n - 1) % 2].last, n) << "the poll that fired is at the place it was made";
        EXPECT_NO_THROW(poll_at_two_places(3));
    }
    interrupt_count_start(7);  // past the last poll: nothing fires
    EXPECT_NO_THROW(poll_at_two_places(3));
    EXPECT_EQ(interrupt_count_polls(), 6u);
    interrupt_count_stop();
}

TEST(PollCounting, ARealInterruptReplacesTheCounting) {
    interrupt_count_start(100);
    poll_at_two_places(1);
    interrupt_pending = INTERRUPT_STATEMENT;  // Ctrl-C typed meanwhile
    EXPECT_THROW(poll_at_two_places(1), StatementInterrupted);
    EXPECT_EQ(interrupt_count_polls(), 2u) << "the poll that saw Ctrl-C is not counted";
    interrupt_count_stop();  // nothing to stop: the flag stays clear
    EXPECT_EQ(interrupt_pending, 0);
}

TEST(PollCounting, StoppingLeavesAnotherPendingRequestAlone) {
    interrupt_count_start(0);
    interrupt_pending = INTERRUPT_STATEMENT;
    interrupt_count_stop();
    EXPECT_EQ(interrupt_pending, INTERRUPT_STATEMENT);
    EXPECT_THROW(interrupt_poll(), StatementInterrupted);
}

}  // namespace
