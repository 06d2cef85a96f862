// base/stack.cpp: the room left on the program's own stack.
#include "base/stack.h"

#include <cstdint>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <pthread.h>
#endif

#include "base/memory.h"

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
struct StackBounds {
    pthread_t owner;
    uintptr_t low;  // the lowest address its stack may reach; 0 when unknown
};

// The C library reads the top of the stack's mapping and takes the stack limit below it.
StackBounds find_bounds() {
    StackBounds b{pthread_self(), 0};
    pthread_attr_t attr;
    if (pthread_getattr_np(b.owner, &attr) == 0) {
        void* addr = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attr, &addr, &size) == 0) b.low = reinterpret_cast<uintptr_t>(addr);
        pthread_attr_destroy(&attr);
    }
    return b;
}
#endif

}  // namespace

size_t stack_left() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    static const StackBounds bounds = find_bounds();
    if (bounds.low == 0 || !pthread_equal(bounds.owner, pthread_self())) return SIZE_MAX;
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here > bounds.low ? here - bounds.low : 0;
#else
    return SIZE_MAX;
#endif
}

void stack_require(size_t bytes) {
    if (stack_left() < bytes) out_of_memory();
}
