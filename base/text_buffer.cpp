// base/text_buffer.cpp: the growing run of bytes inside the memory budget.
#include "base/text_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

#include "base/memory.h"

namespace {

// From this room on a run has a mapping of its own, which grows by moving its pages (mremap)
// instead of copying them; below it, malloc's copies cost nothing that matters.
constexpr size_t MAPPED_FROM = size_t{1} << 20;
constexpr size_t PAGE = 4096;

// Room of new_capacity bytes for t's bytes, kept; false when none can be had.
bool move_to(TextBuffer& t, size_t new_capacity) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (new_capacity >= MAPPED_FROM) {
        void* p;
        if (t.mapped) {
            p = mremap(t.bytes, t.capacity, new_capacity, MREMAP_MAYMOVE);
        } else {
            p = mmap(nullptr, new_capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p != MAP_FAILED && t.bytes != nullptr) {
                std::memcpy(p, t.bytes, t.length + 1);
                std::free(t.bytes);
            }
        }
        if (p == MAP_FAILED) return false;
        t.bytes = static_cast<char*>(p);
        t.mapped = true;
        return true;
    }
#endif
    void* p = std::realloc(t.bytes, new_capacity);
    if (p == nullptr) return false;
    t.bytes = static_cast<char*>(p);
    return true;
}

}  // namespace

char* TextBuffer::empty_text() {
    static char nothing[1] = {'\0'};
    nothing[0] = '\0';  // whoever wrote into it
    return nothing;
}

void text_buffer_grow(TextBuffer& t, size_t more) {
    if (more > SIZE_MAX / 2 - t.length) out_of_memory();
    const size_t need = t.length + more + 1;
    if (need <= t.capacity) return;
    // A quarter more than needed: growing costs no copy, so little room is held unused.
    size_t new_capacity = std::max<size_t>(need + need / 4, 64);
    if (new_capacity >= MAPPED_FROM) new_capacity = (new_capacity + PAGE - 1) / PAGE * PAGE;
    const size_t added = new_capacity - t.capacity;
    if (!memory_reserve(added)) out_of_memory();
    if (!move_to(t, new_capacity)) {
        memory_unreserve(added);
        out_of_memory();
    }
    if (t.capacity == 0) t.bytes[0] = '\0';
    t.capacity = new_capacity;
}

void text_buffer_release(TextBuffer& t) {
    if (t.bytes != nullptr) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        if (t.mapped)
            munmap(t.bytes, t.capacity);
        else
#endif
            std::free(t.bytes);
        memory_unreserve(t.capacity);
    }
    t.bytes = nullptr;
    t.length = t.capacity = 0;
    t.mapped = false;
}

void TextBuffer::append(const char* s, size_t n) {
    if (n == 0) return;
    if (length + n >= capacity) text_buffer_grow(*this, n);
    std::memcpy(bytes + length, s, n);
    length += n;
    bytes[length] = '\0';
}

void TextBuffer::clear() {
    if (capacity >= MAPPED_FROM) {
        text_buffer_release(*this);
        return;
    }
    length = 0;
    if (bytes != nullptr) bytes[0] = '\0';
}
