// poly/pool.cpp: the term pool. Nodes come from the heap in blocks and are never given back:
// a released polynomial is spliced onto the front of the free list, and term_take reuses the
// front node first. The engine's memory (pool blocks and work space) is held below a budget, so
// that running out is reported while the machine still has room, instead of the process being
// killed without a word.
#include <algorithm>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "interp/output.h"
#include "interp/texts.h"
#include "poly/poly.h"

Exponents ZERO_EXPONENTS{};

namespace {

Term* pool_head = nullptr;     // the TermPool: first free node, linked through next
Term* block_next = nullptr;    // the next never-used node of the newest block
Term* block_end = nullptr;     // one past the newest block
size_t next_block_nodes = 64;  // blocks grow geometrically up to MAX_BLOCK_NODES
constexpr size_t MAX_BLOCK_NODES = 1 << 14;
size_t nodes_allocated = 0;
struct Block { Term* first; size_t nodes; };
std::vector<Block> blocks;     // every block ever allocated, for pool_reclaim
size_t bytes_held = 0;         // pool blocks plus reserved work space
size_t budget = 0;             // 0 until first computed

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

Term* new_block() {
    size_t n = next_block_nodes;
    if (!memory_reserve(n * sizeof(Term))) out_of_memory();
    Term* block = static_cast<Term*>(std::malloc(n * sizeof(Term)));
    if (block == nullptr) out_of_memory();
    next_block_nodes = std::min(n * 2, MAX_BLOCK_NODES);
    nodes_allocated += n;
    blocks.push_back(Block{block, n});
    block_end = block + n;
    return block;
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

size_t pool_nodes_allocated() { return nodes_allocated; }

size_t pool_nodes_free() {
    size_t n = static_cast<size_t>(block_end - block_next);
    for (Term* t = pool_head; t != nullptr; t = t->next) ++n;
    return n;
}

void pool_reclaim(const Poly* live, size_t count) {
    // The live nodes, sorted by address; every other node that was ever handed out is free.
    std::vector<const Term*> held;
    for (size_t i = 0; i < count; ++i)
        for (const Term* t = live[i]; t != nullptr; t = t->next) held.push_back(t);
    std::sort(held.begin(), held.end());
    pool_head = nullptr;
    for (const Block& b : blocks) {
        for (size_t k = 0; k < b.nodes; ++k) {
            Term* t = b.first + k;
            if (t >= block_next && t < block_end) continue;  // never handed out yet
            if (std::binary_search(held.begin(), held.end(), t)) continue;
            t->next = pool_head;
            pool_head = t;
        }
    }
}

Term* term_take() {
    if (pool_head != nullptr) {
        Term* t = pool_head;
        pool_head = t->next;
        return t;
    }
    if (block_next == block_end) block_next = new_block();
    return block_next++;
}

void poly_release(Poly& p) {
    if (p == nullptr) return;
    Term* last = p;
    while (last->next != nullptr) last = last->next;
    last->next = pool_head;
    pool_head = p;
    p = nullptr;
}
