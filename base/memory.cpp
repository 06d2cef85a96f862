// base/memory.cpp: the memory budget and the end of the program when it is exhausted.
#include "base/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "base/output.h"
#include "base/texts.h"

namespace {

size_t bytes_held = 0;  // everything counted by memory_reserve
size_t budget = 0;      // 0 until first computed

// The budget: three quarters of what the address-space limit leaves beside the memory the
// process maps already (code, libraries, stacks, buffers) when a limit is set, and at most three
// quarters of the physical memory, which leaves room for the rest of the system. The quarter
// kept back is for what the program allocates outside the budget (line buffers, containers).
size_t mapped_bytes() {
    size_t pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    long page_size = sysconf(_SC_PAGESIZE);
    return page_size > 0 ? pages * static_cast<size_t>(page_size) : 0;
}

size_t compute_budget() {
    size_t limit = SIZE_MAX;
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page_size > 0)
        limit = static_cast<size_t>(pages) / 4 * 3 * static_cast<size_t>(page_size);
    struct rlimit rl;
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
        size_t as_limit = static_cast<size_t>(rl.rlim_cur);
        size_t mapped = mapped_bytes();
        size_t room = as_limit > mapped ? as_limit - mapped : 0;
        limit = std::min(limit, room / 4 * 3);
    }
    return std::max<size_t>(limit, 1);  // 0 means "not yet computed"
}

}  // namespace

void out_of_memory() {
    report_error(MSG_OUT_OF_MEMORY);
    out_flush();
    std::exit(1);
}

size_t memory_budget() {
    if (budget == 0) budget = compute_budget();
    return budget;
}

void memory_set_budget(size_t bytes) { budget = std::max<size_t>(bytes, 1); }

bool memory_reserve(size_t bytes) {
    size_t limit = memory_budget();
    if (bytes > limit || bytes_held > limit - bytes) return false;
    bytes_held += bytes;
    return true;
}

void memory_unreserve(size_t bytes) { bytes_held -= std::min(bytes, bytes_held); }
