// poly/threads.cpp: the pool. Its threads wait on a condition variable for a job; each takes
// task numbers from a shared counter until none is left, so a thread that ends its task early
// takes the next one. The threads block every signal: the handlers run on the program's own
// thread, and the workers see their flags through interrupt_poll.
#include "poly/threads.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/interrupt.h"
#include "base/memory.h"
#include "base/output.h"

#ifndef __EMSCRIPTEN__
#include <climits>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>
#endif

uint64_t threads_min_work = THREADS_MEASURED;

namespace {

int thread_count = 1;
thread_local size_t slot = 0;  // threads_slot

// Tasks per thread: more than one, so that tasks of unequal cost even out.
constexpr size_t TASKS_PER_THREAD = 16;
// A worker's stack: the kernels need little, and the address space an 8 MiB default takes per
// thread matters under an address-space limit.
[[maybe_unused]] constexpr size_t STACK_BYTES = size_t{4} << 20;
// Under an address-space limit the workers' stacks together take at most this share of the
// memory budget (a small part of the quarter that the budget keeps back), each at least
// STACK_BYTES_LEAST (four times what the kernels were seen to need); where that leaves room for
// fewer workers, fewer are made. Below WORKERS_FROM_BUDGET there are none: what a shared
// operation leaves behind in the C library's heap would take the room that the same operation
// on one thread needs.
[[maybe_unused]] constexpr size_t STACKS_SHARE_OF_BUDGET = 32;
[[maybe_unused]] constexpr size_t STACK_BYTES_LEAST = size_t{128} << 10;
[[maybe_unused]] constexpr size_t WORKERS_FROM_BUDGET = size_t{64} << 20;

#ifndef __EMSCRIPTEN__

// Waits while busy() holds, for about SPIN_ROUNDS pauses at most: the products of a power or of
// a statement follow each other closely, and a thread that is still awake takes the next job at
// once, where waking a sleeping one takes tens of microseconds, far more on a busy machine.
constexpr int SPIN_ROUNDS = 1 << 14;
template <typename Busy>
void spin_while(const Busy& busy) {
    for (int i = 0; i < SPIN_ROUNDS && busy(); ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

bool address_space_limited() {
    struct rlimit as;
    return getrlimit(RLIMIT_AS, &as) == 0 && as.rlim_cur != RLIM_INFINITY;
}

size_t stack_least() { return STACK_BYTES_LEAST + static_cast<size_t>(PTHREAD_STACK_MIN); }

// The workers an address-space limit leaves room for (see STACKS_SHARE_OF_BUDGET).
size_t workers_allowed() {
    if (memory_budget() < WORKERS_FROM_BUDGET) return 0;
    return memory_budget() / STACKS_SHARE_OF_BUDGET / stack_least();
}

struct Pool {
    std::mutex lock;
    std::condition_variable start, finished;
    std::vector<pthread_t> threads;
    uint64_t generation = 0;  // one more for every job
    // The same count, readable without the lock, for the short spin before a thread sleeps.
    std::atomic<uint64_t> posted{0};
    // The job at hand, set while lock is held, before generation moves on.
    void (*job)(void*, size_t) = nullptr;
    void* context = nullptr;
    size_t tasks = 0;
    size_t helpers = 0;            // pool threads that take part (the first ones)
    // The next task number in the low 32 bits, the job's generation in the high ones: a thread
    // takes a task only of the job it read, so one that wakes late, after its job has ended,
    // takes nothing of the next (and touches nothing of the one that ended).
    std::atomic<uint64_t> next{0};
    std::atomic<size_t> done{0};   // tasks ended (or skipped after a throw)
    std::atomic<bool> stop{false}; // a task threw: no further task runs
    std::exception_ptr error;      // the first exception, under lock

    // Runs tasks of the job of generation gen until none is left. Every task taken is counted
    // in done once it has ended; the calling thread waits for all of them, never for threads
    // that took none (on a busy machine a sleeping thread may wake milliseconds late).
    void run_tasks(uint64_t gen, void (*fn)(void*, size_t), void* arg, size_t count) {
        const uint64_t tag = (gen & 0xFFFFFFFFu) << 32;
        uint64_t v = next.load(std::memory_order_relaxed);
        for (;;) {
            if ((v & ~uint64_t{0xFFFFFFFFu}) != tag || (v & 0xFFFFFFFFu) >= count) return;
            if (!next.compare_exchange_weak(v, v + 1, std::memory_order_acquire, std::memory_order_relaxed)) continue;
            const size_t k = static_cast<size_t>(v & 0xFFFFFFFFu);
            if (!stop.load(std::memory_order_relaxed)) {
                try {
                    fn(arg, k);
                } catch (...) {
                    stop.store(true, std::memory_order_relaxed);
                    std::lock_guard<std::mutex> hold(lock);
                    if (!error) error = std::current_exception();
                }
            }
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                std::lock_guard<std::mutex> hold(lock);
                finished.notify_one();
            }
            v = next.load(std::memory_order_relaxed);
        }
    }

    void serve(size_t index) {
        work_role = WorkRole::worker;
        slot = index + 1;
        uint64_t seen = 0;
        for (;;) {
            spin_while([&] { return posted.load(std::memory_order_acquire) == seen; });
            uint64_t gen;
            void (*fn)(void*, size_t);
            void* arg;
            size_t count;
            {
                std::unique_lock<std::mutex> hold(lock);
                start.wait(hold, [&] { return generation != seen; });
                seen = gen = generation;
                if (index >= helpers) continue;
                fn = job;
                arg = context;
                count = tasks;
            }
            run_tasks(gen, fn, arg, count);
        }
    }

    // Makes threads up to n, with every signal blocked in them, and gives the number there is:
    // fewer when the system refuses more (an address-space limit leaves no room for their
    // stacks), and the work is then shared among those.
    // Under an address-space limit the threads take nothing the statements could have had:
    // their stacks fit in a share of what the budget keeps back (so the count may be smaller),
    // and the C library keeps one arena for all of them, where it would reserve 64 MiB of
    // address space for each thread's own.
    size_t grow(size_t n) {
        if (threads.size() >= n) return n;
        size_t stack_bytes = STACK_BYTES;
        if (address_space_limited()) {
#ifdef __GLIBC__
            if (threads.empty()) mallopt(M_ARENA_MAX, 1);
#endif
            n = std::min(n, workers_allowed());
            if (threads.size() >= n) return n;
            stack_bytes = std::clamp(memory_budget() / STACKS_SHARE_OF_BUDGET / n, stack_least(), STACK_BYTES);
        }
        sigset_t all, old;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &old);
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, stack_bytes);
        while (threads.size() < n) {
            Start* start_arg = new (std::nothrow) Start{this, threads.size()};
            pthread_t id;
            if (start_arg == nullptr || pthread_create(&id, &attr, &Pool::entry, start_arg) != 0) {
                delete start_arg;
                break;
            }
            threads.push_back(id);
        }
        pthread_attr_destroy(&attr);
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
        return threads.size();
    }

    struct Start {
        Pool*  pool;
        size_t index;
    };
    static void* entry(void* arg) {
        const Start start_arg = *static_cast<Start*>(arg);
        delete static_cast<Start*>(arg);
        start_arg.pool->serve(start_arg.index);
        return nullptr;
    }
};

// Never destroyed: its threads wait for work until the process ends.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

int cores_available() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n < THREADS_MAX ? n : THREADS_MAX;
    }
    return 1;
}

#else
int cores_available() { return 1; }
#endif

// A whole decimal number from lo to hi, and nothing else (no sign, no blank).
bool read_count(const char* text, int64_t lo, int64_t hi, int64_t& value) {
    if (*text == '\0') return false;
    int64_t v = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return false;
        const int digit = *c - '0';
        if (v > (hi - digit) / 10) return false;  // checked before it could overflow
        v = v * 10 + digit;
    }
    if (v < lo) return false;
    value = v;
    return true;
}

}  // namespace

int threads_count() { return thread_count; }

void threads_set_count(int n) { thread_count = n < 1 ? 1 : n > THREADS_MAX ? THREADS_MAX : n; }

void threads_configure() {
    int n = cores_available();
    if (const char* text = std::getenv("VEXAL_THREADS")) {
        int64_t v = 0;
        if (read_count(text, 1, THREADS_MAX, v)) {
            n = static_cast<int>(v);
        } else {
            char line[160];
            std::snprintf(line, sizeof line,
                          "vexal: VEXAL_THREADS is not a whole number from 1 to %d; using %d threads, "
                          "one per core the process may run on\n",
                          THREADS_MAX, n);
            err_str(line);
        }
    }
    if (const char* text = std::getenv("VEXAL_THREADS_MIN_WORK")) {
        int64_t v = 0;
        if (read_count(text, 0, int64_t{1} << 62, v)) threads_min_work = static_cast<uint64_t>(v);
    }
#ifdef __EMSCRIPTEN__
    n = 1;
#else
    // Operations are cut for as many threads as there will be: under an address-space limit,
    // one more than the workers it leaves room for.
    if (address_space_limited()) n = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), workers_allowed() + 1));
#endif
    threads_set_count(n);
}

namespace {

// The work each thread of a shared operation must have for that thread to pay, per kind, in the
// kind's steps: an operation is shared among work / this threads (at most the count, and then
// each thread takes several tasks), and not at all below twice this. Measured with the crossover
// rows of bench/engine (each kind forced to share among 2, 4 and 8 threads beside one thread, at
// sizes around these; AMD EPYC, 15 cores shared with other work, taskset -c 0-7, medians of 7),
// as time shared / time on one thread for 2, 4, 8 threads:
//   stripes, (x+1)^n squared: 4.2M products 1.3-1.6 (not shared), 16.7M 0.85 (on 2), 67M 0.42-0.58
//   blocks, f(f+1), f = (1+x+y+z+t)^k: 3.3M products 0.93-2.8 (not shared), 9.3M 0.59-0.91 (on 4),
//     23M 0.45-0.74
//   heap, the sparse product: 63k products 0.7-2.0 and 213k 0.9-2.0 (not shared); from 1M on it
//     gains (the sparse rows of make bench)
//   printing, (1+x+y+z+t)^k: 10.6k terms 0.98-2.5 (not shared), 46k terms 0.51-0.75 on 4 and 8
// A busy machine makes sharing slower (a thread that is not running holds its task): the figures
// are the least work per thread at which sharing was not slower there.
constexpr uint64_t WORK_PER_THREAD[] = {
    uint64_t{1} << 17,  // heap: products of two terms
    uint64_t{1} << 21,  // dense_blocks: products of two terms
    uint64_t{1} << 23,  // dense_stripes: products of two terms
    uint64_t{1} << 13,  // printing: terms
};

}  // namespace

size_t threads_tasks_for(SharedWork kind, uint64_t work, uint64_t cost_per_task) {
    if (thread_count <= 1) return 1;
    uint64_t threads = static_cast<uint64_t>(thread_count);
    if (threads_min_work == THREADS_MEASURED) {
        const uint64_t pays = work / WORK_PER_THREAD[static_cast<int>(kind)];
        if (pays < 2) return 1;
        // Fewer threads than the count: a task each, since threads_run takes as many threads as
        // there are tasks.
        if (pays < threads) return static_cast<size_t>(pays);
    } else if (work < threads_min_work) {
        return 1;
    }
    uint64_t tasks = threads * TASKS_PER_THREAD;
    // Each task's own cost at most an eighth of its share, but never fewer tasks than threads.
    if (cost_per_task > 0) tasks = std::min(tasks, std::max(threads, work / (8 * cost_per_task)));
    return static_cast<size_t>(tasks);
}

size_t threads_slot() { return slot; }

void threads_run(size_t tasks, void (*job)(void*, size_t), void* context) {
#ifndef __EMSCRIPTEN__
    size_t helpers = thread_count > 1 && tasks > 1 ? std::min(static_cast<size_t>(thread_count - 1), tasks - 1) : 0;
    if (helpers > 0 && work_role == WorkRole::alone) {
        Pool& p = pool();
        helpers = std::min(helpers, p.grow(helpers));
    }
    if (helpers > 0 && work_role == WorkRole::alone) {
        Pool& p = pool();
        uint64_t gen;
        {
            std::lock_guard<std::mutex> hold(p.lock);
            p.job = job;
            p.context = context;
            p.tasks = tasks;
            p.helpers = helpers;
            gen = ++p.generation;
            p.done.store(0, std::memory_order_relaxed);
            p.stop.store(false, std::memory_order_relaxed);
            p.error = nullptr;
            p.next.store((gen & 0xFFFFFFFFu) << 32, std::memory_order_release);
            p.posted.store(gen, std::memory_order_release);
        }
        p.start.notify_all();
        work_role = WorkRole::sharing;
        p.run_tasks(gen, job, context, tasks);
        std::exception_ptr error;
        spin_while([&] { return p.done.load(std::memory_order_acquire) != tasks; });
        {
            std::unique_lock<std::mutex> hold(p.lock);
            p.finished.wait(hold, [&] { return p.done.load(std::memory_order_acquire) == tasks; });
            error = p.error;
            p.error = nullptr;
        }
        work_role = WorkRole::alone;
        if (!error) return;
        try {
            std::rethrow_exception(error);
        } catch (const StatementInterrupted&) {
            // What the poll of this thread would have done: an ending signal ends the program, a
            // pending Ctrl-C unwinds the statement (and is cleared); a task that unwound on its own
            // (a poll of this thread, counted by tests) goes on unwinding.
            if (ending_signal) end_by_signal();
            if (interrupt_pending == INTERRUPT_STATEMENT) interrupt_raise();
            throw;
        } catch (const MemoryExhausted&) {
            out_of_memory();
        }
    }
#endif
    for (size_t k = 0; k < tasks; ++k) job(context, k);
}
