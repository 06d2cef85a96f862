// poly/pool.cpp: the term pool. Nodes come from the heap in blocks and are never given back:
// a released polynomial is spliced onto the front of the free list, and term_take reuses the
// front node first. Every block counts against the memory budget.
#include <algorithm>
#include <vector>
#include <cstdlib>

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
