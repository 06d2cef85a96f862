// poly/threads.h: the threads that large products share their work among.
//
// A pool of the engine's own threads, made on the first operation large enough to share (never
// for small ones) and kept for the rest of the run. The work of an operation is cut into tasks
// whose results the calling thread puts together in the order of the tasks, never in the order
// they finish: every result is the one a single thread gives, byte for byte.
//
// Ctrl-C: every thread polls (base/interrupt.h, WorkRole); a pending interrupt stops each at its
// next poll, and the calling thread unwinds only once all of them have stopped. Memory: every
// thread's work space counts against the one budget; a thread that finds it exhausted stops the
// others, and the calling thread reports it and ends the program.
#pragma once
#include <cstddef>
#include <cstdint>

// Threads a large operation may use, the calling one included; 1 until threads_configure or
// threads_set_count says otherwise (the engine alone, as the tests use it, has no pool).
int  threads_count();
// 1 .. THREADS_MAX; with 1 no pool is used (threads already made stay idle).
void threads_set_count(int n);
constexpr int THREADS_MAX = 1024;
// The program's count, at start-up: VEXAL_THREADS when it is set, else every core the process
// may run on (sched_getaffinity). A VEXAL_THREADS that is not a whole number from 1 to
// THREADS_MAX (empty, 0, negative, not a number, larger) is reported with one line on standard
// error and the default taken. VEXAL_THREADS_MIN_WORK, when set to a whole number, replaces
// threads_min_work (for tests, which share small operations that way). The WebAssembly build has
// no threads: its count stays 1.
void threads_configure();
// The kinds of work that are shared, each counted in its own steps: a heap product and a dense
// product in products of two terms, the dense product of one block cut into stripes (one
// variable, or a product of one degree) the same way, the printer in terms.
enum class SharedWork { heap, dense_blocks, dense_stripes, printing };
// The work from which every kind is shared, in its own steps, when not THREADS_MEASURED: tests
// lower it (0 shares every operation that can be shared, however small); VEXAL_THREADS_MIN_WORK
// sets it. With THREADS_MEASURED each kind is shared from the crossover measured on this machine
// (threads.cpp says how), below which one thread is faster.
extern uint64_t threads_min_work;
constexpr uint64_t THREADS_MEASURED = UINT64_MAX;
// Whether work of the given kind and size is shared, and among how many tasks: 1 when it is not.
// cost_per_task is what each task spends before its share of the work (in the same steps), which
// bounds the number of tasks.
size_t threads_tasks_for(SharedWork kind, uint64_t work, uint64_t cost_per_task = 0);
// The same for a heap product's steps.
inline size_t threads_tasks_for(uint64_t work, uint64_t cost_per_task = 0) {
    return threads_tasks_for(SharedWork::heap, work, cost_per_task);
}
// The thread running a task: 0 for the calling thread, 1 .. threads_count() - 1 for the pool's,
// so that tasks may keep work space per thread. Below threads_count().
size_t threads_slot();

// Runs job(context, k) for every k in 0 .. tasks-1, spread over the pool's threads and the
// calling one, and returns when every task has ended. A task that throws stops the tasks not
// begun; the first exception is rethrown in the calling thread once all have ended, an interrupt
// as interrupt_poll raises it and exhausted memory as out_of_memory reports it.
void threads_run(size_t tasks, void (*job)(void* context, size_t k), void* context);

template <typename F>
void threads_for(size_t tasks, F& job) {
    threads_run(tasks, [](void* c, size_t k) { (*static_cast<F*>(c))(k); }, &job);
}
