// fuzz_statements: the libFuzzer target. Each input is a whole redirected input, run in-process
// by the statement loop with standard output on /dev/null; the program's state is reset between
// inputs, as if every input started a fresh process.
//
// What counts as a finding: a sanitizer report, an uncaught exception, an input that runs past
// libFuzzer's -timeout, a stored polynomial that is not canonical (checked after every
// statement), and bytes the engine still holds against its memory budget once the table has
// been cleared.
//
// What does not: the end of the program on "q:" (the loop returns) and on exhausted memory
// (out_of_memory calls exit(1); the link wraps exit so that, inside the loop, it unwinds to
// here instead). Inputs that are long by nature (large "e:" ranges, powers, factorials and
// combinatorial constants of large numbers, many substitution passes) are not run at all: the
// pre-pass below reads the statements and skips the whole input when one of them is such. As a
// second line, a CPU-time alarm abandons an input that still runs after a few seconds, through
// the same flag as Ctrl-C; when VEXAL_FUZZ_SLOW_DIR names a folder, such inputs are saved there,
// to be looked at as slow statements. VEXAL_FUZZ_RUN_ALL turns the pre-pass off, to run a saved
// input as it is.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/time.h>
#include <unistd.h>

#include "interp/input.h"
#include "base/interrupt.h"
#include "base/output.h"
#include "interp/statement.h"
#include "base/texts.h"
#include "vars/vartable.h"
#include "poly/poly.h"

namespace {

struct ProgramEnded { int status; };  // exit() called from inside the statement loop

bool inside_loop = false;
volatile std::sig_atomic_t alarm_fired = 0;

constexpr int ALARM_SECONDS = 3;                   // CPU seconds before the input is cut short
constexpr size_t FUZZ_BUDGET = size_t{384} << 20;  // the engine's memory, well below -rss_limit_mb

void on_alarm(int) {
    alarm_fired = 1;
    interrupt_pending = 1;
}

// After the first expiry the alarm repeats every 100 ms, so that each later statement of the
// input is abandoned too (the loop clears the flag before every statement).
void set_alarm(int seconds) {
    itimerval t{};
    t.it_value.tv_sec = seconds;
    if (seconds > 0) t.it_interval.tv_usec = 100000;
    setitimer(ITIMER_PROF, &t, nullptr);
}

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_alnum(unsigned char c) {
    return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The value of the digit run at s[i] (capped, so that it cannot overflow), and its end.
uint64_t digit_run(const std::string& s, size_t& i) {
    uint64_t v = 0;
    while (i < s.size() && is_digit(static_cast<unsigned char>(s[i]))) {
        v = v * 10 + static_cast<unsigned>(s[i] - '0');
        if (v > (uint64_t{1} << 40)) v = uint64_t{1} << 40;
        ++i;
    }
    return v;
}

// A number of "s:" and "e:": one sign, then digits, modulo 2^32; no digits give 0.
uint32_t command_number(const std::string& s, size_t i) {
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    uint32_t v = 0;
    for (; i < s.size() && is_digit(static_cast<unsigned char>(s[i])); ++i)
        v = v * 10u + static_cast<uint32_t>(s[i] - '0');
    return negative ? 0u - v : v;
}

// The full-width combinatorial operators (code page 932), which loop over their operands.
bool is_combinatorial_at(const std::string& s, size_t i) {
    if (i + 1 >= s.size()) return false;
    unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    if (a == 0x82 && (b == 0x6F || b == 0x62 || b == 0x67 || b == 0x63)) return true;  // ＰＣＨＤ
    return a == 0x83 && b == 0xAE;                                                     // Π
}

// Whether one assembled statement (no blanks, no comments) would run long by its nature.
// any_definition: the input defines variables, so a name may stand for a large polynomial.
bool runs_long(const std::string& s, bool any_definition) {
    if (s.size() >= 2 && s[1] == ':') {
        char letter = static_cast<char>(s[0] | 0x20);
        if (letter == 'e') {  // a range of primes: read as the command reads it, kept short
            size_t dash = s.find('-', 2);
            if (dash == std::string::npos) return false;
            uint32_t a = dash == 2 ? 0 : command_number(s, 2);  // the text before the "-"
            uint32_t b = command_number(s, dash + 1);
            return b >= a && b - a > 20000;
        }
        if (letter == 'n') {  // substitution passes: each may square the size of a result
            for (size_t i = 2; i < s.size();) {
                if (!is_digit(static_cast<unsigned char>(s[i]))) { ++i; continue; }
                if (digit_run(s, i) > 6) return true;
            }
            return false;
        }
        if (letter == 's') return false;  // 32-bit numbers: always quick
    }
    // Powers, factorials and combinatorial constants anywhere in an expression. "i:" searches
    // grow with the degree, so there a name's exponent counts as well (up to the wrapped ones,
    // from 32768 on, which make the degree negative).
    bool factoring = s.size() >= 2 && s[1] == ':' && (s[0] | 0x20) == 'i';
    uint64_t growth = 1;  // product of the exponents of non-constant bases
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (is_combinatorial_at(s, i)) {  // the count after the operator, and the number before
            size_t j = i + 2;
            if (digit_run(s, j) > 3000) return true;
            ++i;
            continue;
        }
        if (is_digit(c) && (i == 0 || !is_alnum(static_cast<unsigned char>(s[i - 1])))) {
            uint64_t v = digit_run(s, i);
            bool before_op = i < s.size() && (s[i] == '!' || is_combinatorial_at(s, i));
            if (before_op && v > 3000) return true;
            // The factor searches try divisors of the coefficients: large ones only at the
            // ends of the 32-bit range, which have few divisors.
            bool extreme = v == 2147483647 || v == 2147483648 || v == 4294967295 || v == 4294967296;
            if (factoring && v > 100000 && !extreme) return true;
            --i;
            continue;
        }
        if (c != '^') continue;
        size_t j = i + 1;
        while (j < s.size() && (s[j] == '+' || s[j] == '-' || s[j] == '(')) ++j;
        if (j >= s.size() || !is_digit(static_cast<unsigned char>(s[j]))) continue;
        uint64_t v = digit_run(s, j);
        // An exponent that is itself a factorial, a power or a combinatorial constant may be
        // anything up to 65535.
        if (j < s.size() && (s[j] == '!' || s[j] == '^' || is_combinatorial_at(s, j))) {
            if (factoring) return true;
            v = 65535;
        }
        // The base: a constant is raised through double arithmetic, quickly; a name stands for
        // itself only while nothing is defined.
        size_t b = i;
        while (b > 0 && is_alnum(static_cast<unsigned char>(s[b - 1]))) --b;
        bool constant_base = b < i && is_digit(static_cast<unsigned char>(s[b]));
        bool plain_name = b < i && !constant_base && !any_definition;
        if (constant_base) continue;
        if (plain_name) {
            uint64_t low = v % 65536;
            if (factoring && low > 256 && low < 32768) return true;
            continue;
        }
        if (v > 1) growth *= v;
        if (growth > 40) return true;
    }
    return false;
}

// Reads the input's statements without running them: true when one of them would run long.
bool input_runs_long(const uint8_t* data, size_t size) {
    bool any_definition = std::memchr(data, '=', size) != nullptr;
    input_from_memory(reinterpret_cast<const char*>(data), size);
    while (read_statement())
        if (runs_long(statement_buffer, any_definition)) return true;
    return false;
}

void save_slow_input(const uint8_t* data, size_t size) {
    const char* dir = std::getenv("VEXAL_FUZZ_SLOW_DIR");
    if (dir == nullptr) return;
    static unsigned serial = 0;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/slow-%d-%u", dir, static_cast<int>(getpid()), serial++);
    if (FILE* f = std::fopen(path, "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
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
    struct sigaction sa{};
    sa.sa_handler = on_alarm;
    sigaction(SIGPROF, &sa, nullptr);
    program_name = "vexal";
    memory_set_budget(FUZZ_BUDGET);
    output_init();
    var_table_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool run_all = std::getenv("VEXAL_FUZZ_RUN_ALL") != nullptr;
    output_init();
    if (!run_all && input_runs_long(data, size)) return 0;

    output_init();
    auto_substitution_count = 0;
    interrupt_pending = 0;
    alarm_fired = 0;
    input_from_memory(reinterpret_cast<const char*>(data), size);
    set_alarm(ALARM_SECONDS);
    inside_loop = true;
    try {
        statement_loop();
    } catch (const ProgramEnded& e) {
        if (e.status != 1) {  // only exhausted memory ends the program from inside the loop
            std::fprintf(stderr, "fuzz_statements: exit(%d) from inside the statement loop\n",
                         e.status);
            std::abort();
        }
    } catch (const StatementInterrupted&) {
        // abandoned by the alarm between statements; unwinding has freed what it held
    }
    inside_loop = false;
    set_alarm(0);
    interrupt_pending = 0;
    out_flush();
    if (alarm_fired) save_slow_input(data, size);

    reset_and_check();
    auto_substitution_count = 0;
    return 0;
}
