// poly/block.cpp: the engine's memory. Small blocks come from malloc; large ones are mapped on
// 2 MiB boundaries and asked for transparent huge pages, which cuts the page faults of a large
// array by a factor of 512. Touching fresh memory is what large products spend most time on, so
// a freed large block is kept (up to KEPT_BLOCKS of them) and handed out again: a later array that
// fits in it, or grows it with mremap, finds its pages already there. Every block, kept ones
// included, counts against the memory budget. The threads that share a large operation take and
// free blocks at the same time: the count is atomic and the kept blocks are behind a lock.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif
#include <sys/mman.h>

#include "poly/engine.h"

namespace {

constexpr size_t HUGE_PAGE = size_t{2} << 20;
constexpr size_t LARGE = BLOCK_MAPPED_FROM;
constexpr int KEPT_BLOCKS = 8;

std::atomic<size_t> reserved{0};  // everything counted against the budget by this file

struct Kept {
    void*  p;
    size_t bytes;  // a multiple of HUGE_PAGE
};
std::mutex kept_lock;  // over kept and kept_count
Kept kept[KEPT_BLOCKS];
int kept_count = 0;

size_t mapped_size(size_t bytes) { return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE; }

void unreserve(size_t bytes) {
    memory_unreserve(bytes);
    reserved -= bytes;
}

void drop_kept() {
    std::lock_guard<std::mutex> hold(kept_lock);
    for (int i = 0; i < kept_count; ++i) {
        munmap(kept[i].p, kept[i].bytes);
        unreserve(kept[i].bytes);
    }
    kept_count = 0;
}

// Counts bytes against the budget, giving back the kept blocks when that makes room.
void reserve(size_t bytes) {
    if (!memory_reserve(bytes)) {
        drop_kept();
        if (!memory_reserve(bytes)) out_of_memory();
    }
    reserved += bytes;
}

// The system's side: a 2 MiB-aligned mapping asked for huge pages, and resizing one (its pages
// kept); null when the system refuses. WebAssembly maps nothing: LARGE keeps these unused there.
#ifndef __EMSCRIPTEN__
void* map_aligned(size_t bytes) {
    void* raw = mmap(nullptr, bytes + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + bytes + HUGE_PAGE;
    if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
    void* p = reinterpret_cast<void*>(aligned);
    madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void* remap(void* p, size_t from, size_t to) {
    void* q = mremap(p, from, to, MREMAP_MAYMOVE);
    if (q == MAP_FAILED) return nullptr;
    if (to > from) madvise(q, to, MADV_HUGEPAGE);
    return q;
}
#else
void* map_aligned(size_t) { return nullptr; }
void* remap(void*, size_t, size_t) { return nullptr; }
#endif

// A kept block resized to bytes (mremap keeps its pages), or null when none is kept. The
// smallest one that holds bytes is taken, else the largest, which then grows.
void* take_kept(size_t bytes) {
    std::lock_guard<std::mutex> hold(kept_lock);
    if (kept_count == 0) return nullptr;
    int best = -1;
    for (int i = 0; i < kept_count; ++i) {
        const bool fits = kept[i].bytes >= bytes;
        if (best < 0) { best = i; continue; }
        const bool best_fits = kept[best].bytes >= bytes;
        if (fits && (!best_fits || kept[i].bytes < kept[best].bytes)) best = i;
        if (!fits && !best_fits && kept[i].bytes > kept[best].bytes) best = i;
    }
    Kept k = kept[best];
    kept[best] = kept[--kept_count];
    if (k.bytes == bytes) return k.p;
    if (k.bytes > bytes) {  // the tail goes back to the system
        munmap(static_cast<char*>(k.p) + bytes, k.bytes - bytes);
        unreserve(k.bytes - bytes);
        return k.p;
    }
    // Growing it: when the budget or the system refuses, the block goes back to the system and
    // the caller maps a fresh one (or reports).
    void* p = nullptr;
    if (memory_reserve(bytes - k.bytes)) {
        reserved += bytes - k.bytes;
        p = remap(k.p, k.bytes, bytes);
        if (p == nullptr) unreserve(bytes - k.bytes);
    }
    if (p == nullptr) {
        munmap(k.p, k.bytes);
        unreserve(k.bytes);
    }
    return p;
}

// The system refused what the budget had granted: the bytes go back and the program ends.
[[noreturn]] void fail(size_t reserved_bytes) {
    unreserve(reserved_bytes);
    out_of_memory();
}

void* alloc_large(size_t bytes) {
    const size_t size = mapped_size(bytes);
    if (void* p = take_kept(size)) return p;
    reserve(size);
    void* p = map_aligned(size);
    if (p == nullptr) {
        drop_kept();
        p = map_aligned(size);
    }
    if (p == nullptr) fail(size);
    return p;
}

// Blocks below LARGE come from malloc's heap, where a freed block is reused without new page
// faults: malloc is told not to map them on their own (it would from 128 KiB on) nor to give
// the heap's top back to the system while it is below KEPT_HEAP.
[[maybe_unused]] constexpr size_t KEPT_HEAP = size_t{64} << 20;
void tune_malloc() {
#ifndef __EMSCRIPTEN__
    static bool done = false;
    if (done) return;
    done = true;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KEPT_HEAP));
#endif
}

}  // namespace

void* block_alloc(size_t bytes) {
    if (bytes >= LARGE) return alloc_large(bytes);
    tune_malloc();
    reserve(bytes);
    void* p = std::malloc(bytes);
    if (p == nullptr) fail(bytes);
    return p;
}

namespace {

// Keeps a mapped block of size bytes (a multiple of HUGE_PAGE, 2 MiB-aligned) for reuse.
void keep(void* p, size_t size) {
    std::lock_guard<std::mutex> hold(kept_lock);
    if (kept_count == KEPT_BLOCKS) {  // the smallest kept block makes room
        int smallest = 0;
        for (int i = 1; i < kept_count; ++i)
            if (kept[i].bytes < kept[smallest].bytes) smallest = i;
        munmap(kept[smallest].p, kept[smallest].bytes);
        unreserve(kept[smallest].bytes);
        kept[smallest] = kept[--kept_count];
    }
    kept[kept_count++] = Kept{p, size};
}

}  // namespace

void block_free(void* p, size_t bytes) {
    if (p == nullptr) return;
    if (bytes < LARGE) {
        std::free(p);
        unreserve(bytes);
        return;
    }
    keep(p, mapped_size(bytes));
}

void* block_realloc(void* p, size_t old_bytes, size_t new_bytes) {
    if (p == nullptr) return block_alloc(new_bytes);
    if (old_bytes < LARGE && new_bytes < LARGE) {
        tune_malloc();
        if (new_bytes > old_bytes) reserve(new_bytes - old_bytes);
        void* q = std::realloc(p, new_bytes);
        if (q == nullptr) fail(new_bytes > old_bytes ? new_bytes - old_bytes : 0);
        if (new_bytes < old_bytes) unreserve(old_bytes - new_bytes);
        return q;
    }
    if (old_bytes >= LARGE && new_bytes >= LARGE) {
        const size_t from = mapped_size(old_bytes), to = mapped_size(new_bytes);
        if (to == from) return p;
        if (to < from) {  // the tail is kept for reuse as a block of its own, its pages there
            keep(static_cast<char*>(p) + to, from - to);
            return p;
        }
        reserve(to - from);
        void* q = remap(p, from, to);
        if (q == nullptr) fail(to - from);
        return q;
    }
    void* q = block_alloc(new_bytes);
    std::memcpy(q, p, old_bytes < new_bytes ? old_bytes : new_bytes);
    block_free(p, old_bytes);
    return q;
}

size_t poly_bytes_reserved() { return reserved; }

void poly_memory_trim() { drop_kept(); }

// Pages of their own: mapped for each array and unmapped when it is freed, never kept nor left in
// malloc's heap (which keeps what is freed, in one arena per thread). Below PAGED_FROM they are
// blocks: many small arrays, a page each, would waste more than malloc keeps, and mapping and
// unmapping them costs the threads far more than malloc. WebAssembly has no mapping: there they
// are blocks.
#ifndef __EMSCRIPTEN__
namespace {

constexpr size_t PAGE = 4096;
constexpr size_t PAGED_FROM = size_t{64} << 10;
size_t paged_size(size_t bytes) { return (bytes + PAGE - 1) / PAGE * PAGE; }

void* map_pages(size_t bytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

}  // namespace

void* pages_alloc(size_t bytes) {
    if (bytes < PAGED_FROM) return block_alloc(bytes);
    const size_t size = paged_size(bytes);
    reserve(size);
    void* p = map_pages(size);
    if (p == nullptr) {
        drop_kept();
        p = map_pages(size);
    }
    if (p == nullptr) fail(size);
    return p;
}

void* pages_realloc(void* p, size_t old_bytes, size_t new_bytes) {
    if (p == nullptr) return pages_alloc(new_bytes);
    if (old_bytes < PAGED_FROM && new_bytes < PAGED_FROM) return block_realloc(p, old_bytes, new_bytes);
    if (old_bytes < PAGED_FROM || new_bytes < PAGED_FROM) {  // from a block to pages, or back
        void* q = pages_alloc(new_bytes);
        std::memcpy(q, p, old_bytes < new_bytes ? old_bytes : new_bytes);
        pages_free(p, old_bytes);
        return q;
    }
    const size_t from = paged_size(old_bytes), to = paged_size(new_bytes);
    if (to == from) return p;
    if (to > from) reserve(to - from);
    void* q = mremap(p, from, to, MREMAP_MAYMOVE);
    if (q == MAP_FAILED) fail(to > from ? to - from : 0);
    if (to < from) unreserve(from - to);
    return q;
}

void pages_drop(void* p, size_t bytes, size_t below) {
    if (p == nullptr || bytes < PAGED_FROM) return;
    const size_t whole = std::min(below, bytes) / PAGE * PAGE;
    if (whole > 0) madvise(p, whole, MADV_DONTNEED);
}

void pages_free(void* p, size_t bytes) {
    if (p == nullptr) return;
    if (bytes < PAGED_FROM) return block_free(p, bytes);
    const size_t size = paged_size(bytes);
    munmap(p, size);
    unreserve(size);
}
#else
void* pages_alloc(size_t bytes) { return block_alloc(bytes); }
void* pages_realloc(void* p, size_t old_bytes, size_t new_bytes) { return block_realloc(p, old_bytes, new_bytes); }
void  pages_free(void* p, size_t bytes) { block_free(p, bytes); }
void  pages_drop(void*, size_t, size_t) {}
#endif
