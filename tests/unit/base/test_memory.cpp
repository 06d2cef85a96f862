// The memory budget's count of what is held.
#include <gtest/gtest.h>

#include "base/memory.h"

namespace {

// What is reserved is held until it is given back, and the whole budget is free again after.
TEST(MemoryBudget, ReservedBytesAreHeldUntilGivenBack) {
    const size_t budget = memory_budget();
    ASSERT_TRUE(memory_reserve(budget / 2));
    EXPECT_FALSE(memory_reserve(budget - budget / 2 + 1));
    ASSERT_TRUE(memory_reserve(budget - budget / 2));
    EXPECT_FALSE(memory_reserve(1));
    memory_unreserve(budget - budget / 2);
    memory_unreserve(budget / 2);
    ASSERT_TRUE(memory_reserve(budget));
    memory_unreserve(budget);
}

// Giving back more than is held is a fault of the caller: the checked builds stop there, and a
// release build counts nothing held (the whole budget free, not a count wrapped past 0).
TEST(MemoryBudget, GivingBackMoreThanIsHeld) {
    ASSERT_TRUE(memory_reserve(100));
#ifdef VEXAL_CHECKED
    EXPECT_DEATH(memory_unreserve(101), "101 bytes given back to the memory budget, which holds 100");
    memory_unreserve(100);
#else
    memory_unreserve(101);
    ASSERT_TRUE(memory_reserve(memory_budget()));
    memory_unreserve(memory_budget());
#endif
}

}  // namespace
