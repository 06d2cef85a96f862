// fuzz_statements: the libFuzzer target. Each input is a whole redirected input, run in-process
// statement by statement as the statement loop runs it, with standard output on /dev/null; the
// program's state is reset between inputs, as if every input started a fresh process.
//
// Every statement runs against a budget of CPU time derived from its own cost (statement_cost.h):
// one that runs far past what its operands call for is a finding, of whatever kind it is. A
// statement whose estimate is itself long (a wide "e:" range, a large power, many passes) still
// runs: Ctrl-C abandons it once it has had its share of the input's time, as a user would, and
// it must then notice Ctrl-C within a grace period. A quarter of the statements, chosen by the
// input's bytes, get Ctrl-C at a poll of their own (the interrupt hook counts the polls), from
// the first to the 32768th.
//
// What counts as a finding: a sanitizer report, an uncaught exception, a statement past its
// budget, Ctrl-C unnoticed for its grace (budget.h), an abandoned statement that changed the
// table, the "n:" setting or the engine's bytes, a table that breaks its invariants after a
// statement (table_check.h; the checking build also checks every stored value's canonical form),
// a statement that left the table as it was but not the engine's bytes, and bytes still held once
// the input's table is cleared. libFuzzer's own -timeout stays as the last line, for a loop that
// never polls.
//
// What is not: the end of the program on "q:" (the loop returns) and on exhausted memory
// (out_of_memory calls exit(1); the link wraps exit so that, inside the loop, it unwinds to here).
//
// VEXAL_FUZZ_COST_LOG names a file that receives one line a statement, for fitting the cost
// model: the bound in work units, the likely and the bound in seconds, the seconds the statement
// took (wall time: the CPU clock counts in ticks of a few milliseconds), how it ran, and the
// statement.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "interp/input.h"
#include "interp/statement.h"
#include "poly/poly.h"
#include "budget.h"
#include "statement_cost.h"
#include "support/table_check.h"
#include "vars/vartable.h"

namespace {

struct ProgramEnded { int status; };  // exit() called from inside the statement loop

constexpr size_t FUZZ_BUDGET = size_t{384} << 20;  // the engine's memory, well below -rss_limit_mb

// What is long: a statement whose likely cost is above LONG_STATEMENT, or above what is left of
// the input's INPUT_SECONDS for the statements run to their end. It is cut by Ctrl-C after
// CUT_SECONDS (or what is left of the input's INPUT_CUT_SECONDS, at least MIN_CUT).
constexpr double LONG_STATEMENT = 1.0;
constexpr double INPUT_SECONDS = 3.0;
constexpr double CUT_SECONDS = 0.1;
constexpr double INPUT_CUT_SECONDS = 0.4;
constexpr double MIN_CUT = 0.02;

bool inside_loop = false;

[[noreturn]] void finding(const std::string& what, const std::string& statement) {
    std::fprintf(stderr, "fuzz_statements: %s\n  statement: %s\n", what.c_str(), statement_shown(statement).c_str());
    std::abort();
}

// Deterministic choices from the input's bytes (splitmix64), so that a finding replays.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}
uint64_t input_seed(const uint8_t* data, size_t size) {
    uint64_t h = 0xCBF29CE484222325u;  // FNV-1a
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001B3u;
    return h;
}

// What a statement may change of the table without anyone copying it: the slots' kinds and where
// their values live. When it is the same after a statement, so must be the engine's bytes.
struct TableShape {
    struct Slot {
        uint8_t kind;
        const uint64_t* exps;
        size_t length, alloc;
        int words;
        bool operator==(const Slot&) const = default;
    } slots[MAX_VARIABLES];
    bool operator==(const TableShape& other) const {
        for (int i = 0; i < MAX_VARIABLES; ++i)
            if (!(slots[i] == other.slots[i])) return false;
        return true;
    }
};
TableShape table_shape() {
    TableShape s;
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        s.slots[i] = {e.kind, e.value.exps, e.value.length, e.value.alloc, e.value.words};
    }
    return s;
}

FILE* cost_log = nullptr;

// The time left of the input for the statements cut short, and the estimated work of the
// statements run against their budgets.
struct InputAllowance {
    double cut_seconds = INPUT_CUT_SECONDS;
    double checked_seconds = INPUT_SECONDS;
};

// Runs one statement of the input (not empty) as the loop does, with its budget, perhaps an
// interrupt at one of its polls, and the checks after it. False for "q:".
bool run_checked(uint64_t choice, InputAllowance& allowance) {
    const std::string statement(statement_buffer.data(), statement_buffer.size());  // the handlers may write into the buffer
    interrupt_statement_begins();
    // The estimate evaluates the constants and builds the operand of "i:" as the statement will:
    // what that took counts too.
    const double estimating_from = cpu_seconds();
    const StatementCost units = statement_cost(statement_buffer.c_str());
    const double measured = 2 * (cpu_seconds() - estimating_from);
    const double likely = units.likely * SECONDS_PER_UNIT + measured;
    const double estimate = units.most * SECONDS_PER_UNIT + measured;
    const bool cut = likely > LONG_STATEMENT || likely > allowance.checked_seconds;
    const bool inject = (choice & 3) == 0;
    const uint64_t fire_at = 1 + (choice >> 8) % (uint64_t{1} << ((choice >> 4) % 16));

    TableSnapshot before;
    if (cut || inject) before = table_snapshot();
    const TableShape shape_before = table_shape();
    poly_memory_trim();
    const size_t bytes_before = poly_bytes_reserved();

    const double seconds = cut ? std::max(MIN_CUT, std::min(CUT_SECONDS, allowance.cut_seconds)) : budget_seconds(estimate);
    if (!cut) allowance.checked_seconds -= likely;
    const double start = cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    if (inject) interrupt_count_start(fire_at);
    budget_start(seconds, cut, statement, estimate);
    bool going_on = true;
    bool abandoned = false;
    try {
        going_on = run_statement(statement_buffer.data());
    } catch (const StatementAbandoned&) {  // Ctrl-C injected, or the nesting bound
        abandoned = true;
        statement_abandoned();
    }
    budget_stop();
    interrupt_count_stop();
    const double spent = cpu_seconds() - start;
    if (cut) allowance.cut_seconds -= spent;
    if (cost_log != nullptr)
        std::fprintf(cost_log, "%.6g %.6f %.6f %.6f %s%s %s\n", units.most, likely, estimate,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count(),
                     cut ? "cut" : "checked", abandoned ? ",abandoned" : "", statement_shown(statement).c_str());

    if (abandoned && !before.slots.empty()) {
        const std::string diff = table_differences(before);
        if (!diff.empty()) finding("an abandoned statement changed what it must leave:\n" + diff, statement);
    }
    const std::string broken = table_invariant_violation();
    if (!broken.empty()) finding("the table is broken: " + broken, statement);
    poly_memory_trim();
    if (table_shape() == shape_before && poly_bytes_reserved() != bytes_before)
        finding("the table is as it was, but the engine held " + std::to_string(bytes_before) + " bytes and holds " +
                    std::to_string(poly_bytes_reserved()),
                statement);
    return going_on;
}

// The state a fresh process starts with: an empty table and nothing held by the engine, which
// after an unwinding too must have given back everything the abandoned statement held.
void reset_and_check() {
    var_table_init();
    poly_memory_trim();
    if (poly_bytes_reserved() != 0) {
        std::fprintf(stderr, "fuzz_statements: %zu bytes are still held by the engine\n", poly_bytes_reserved());
        std::abort();
    }
}

}  // namespace

// Inside the statement loop, exit() unwinds to the harness; elsewhere it is the real one.
extern "C" [[noreturn]] void __real_exit(int status);
extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (inside_loop) {
        inside_loop = false;
        budget_stop();
        throw ProgramEnded{status};
    }
    __real_exit(status);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd < 0 || dup2(null_fd, 1) < 0) {
        std::perror("fuzz_statements: /dev/null");
        std::abort();
    }
    close(null_fd);
    budget_install();
    if (const char* path = std::getenv("VEXAL_FUZZ_COST_LOG")) cost_log = std::fopen(path, "a");
    program_name = "vexal";
    memory_set_budget(FUZZ_BUDGET);
    output_init();
    var_table_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    output_init();
    auto_substitution_count = 0;
    interrupt_pending = 0;
    input_from_memory(reinterpret_cast<const char*>(data), size);
    const uint64_t seed = input_seed(data, size);
    InputAllowance allowance;
    inside_loop = true;
    try {
        for (uint64_t n = 0; read_statement(); ++n) {
            if (!statement_buffer.empty() && !run_checked(mix(seed + n), allowance)) break;
            out_statement_done();
        }
    } catch (const ProgramEnded& e) {
        if (e.status != 1) {  // only exhausted memory ends the program from inside the loop
            std::fprintf(stderr, "fuzz_statements: exit(%d) from inside the statement loop\n", e.status);
            std::abort();
        }
    }
    inside_loop = false;
    interrupt_pending = 0;
    out_flush();
    if (cost_log != nullptr) std::fflush(cost_log);
    reset_and_check();
    auto_substitution_count = 0;
    return 0;
}
