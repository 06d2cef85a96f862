// bench/engine/bench_engine.cpp: the engine against FLINT's nmod_mpoly at modulus 2^32 on
//   f = (1 + x + y + z + t)^20   (10,626 terms), and the powers 30 and 40
//   f * (f + 1)                  (135,751 terms)
//   a sparse product in five variables, k = 4 .. 12, formed alone and formed and printed, and its
//   division by the second factor
//   (f * (f + 1)) / f            (quotient and remainder)
//   (x + 1)^16384 * (x + 1)^16384, whose degrees pass 32767 and wrap in the engine, beside
//   (x + 1)^16384 * (x + 1)^16383, the same size without wrapping
//   (x + y)^n                    for n = 100 .. 25600
//   the crossovers of sharing: each kind of shared work forced to share, beside one thread
// Both sides compute the same polynomials with coefficients modulo 2^32; FLINT runs on one
// thread, in the degree-lexicographic order, which is the engine's order. Printing writes the
// text of vexal's format to /dev/null: the engine through the program's printer, FLINT through
// a printer of the same format over its terms (as bench/compare/flint_peer.cpp prints).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <flint/flint.h>
#include <flint/nmod_mpoly.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/output.h"
#include "expr/print.h"
#include "vars/vartable.h"
#include "poly/engine.h"
#include "poly/poly.h"
#include "poly/threads.h"

namespace {

// Position ties the two sides together: FLINT's generator i stands for NAMES[i], and flint_print
// writes NAMES[v] for exponent v. The five entries therefore cap the number of variables a
// benchmark can use, and reordering them would change which variables the sparse factors are built
// from.
const char* const NAMES[] = {"x", "y", "z", "t", "u"};

// The sum of 1 and the first nvars variables, registered in the table.
Poly vexal_linear(int nvars, bool with_one) {
    var_table_init();
    Poly p;
    for (int i = 0; i < nvars; ++i) {
        // The table decides the slot, so the exponent is stored at the slot it returns rather than
        // at i. The lookup is also what registers the name, which is why some benchmarks call this
        // function and drop the result.
        int16_t slot = var_lookup(NAMES[i], VAR_MODE_REFERENCE, nullptr);
        Exponents e = ZERO_EXPONENTS;
        e[static_cast<size_t>(slot)] = 1;
        poly_add_term(p, 1, e);
    }
    // The constant term is the monomial with all exponents zero.
    if (with_one) poly_add_term(p, 1, ZERO_EXPONENTS);
    return p;
}

// Owns the FLINT context that each polynomial of a benchmark is tied to. Benchmarks declare it
// before their polynomials and clear those by hand at the end, so the context is destroyed last.
// The modulus 2^32 makes FLINT's coefficients wrap as 32-bit integers do, and the shift needs a
// 64-bit ulong.
struct Flint {
    nmod_mpoly_ctx_t ctx;
    explicit Flint(int nvars) { nmod_mpoly_ctx_init(ctx, nvars, ORD_DEGLEX, UWORD(1) << 32); }
    ~Flint() { nmod_mpoly_ctx_clear(ctx); }
    // Builds the same sum as vexal_linear, adding one generator at a time. The caller must have
    // initialized p with this context; whatever p held is discarded by the zeroing.
    void linear(nmod_mpoly_t p, int nvars, bool with_one) {
        nmod_mpoly_t g;
        nmod_mpoly_init(g, ctx);
        nmod_mpoly_zero(p, ctx);
        for (int i = 0; i < nvars; ++i) {
            nmod_mpoly_gen(g, i, ctx);
            nmod_mpoly_add(p, p, g, ctx);
        }
        if (with_one) nmod_mpoly_add_ui(p, p, 1, ctx);
        nmod_mpoly_clear(g, ctx);
    }
};

// Only the power is timed, since the base is built before the loop. The result is a temporary, so
// each pass also pays for destroying it. For n = 20 the count is C(24,4) = 10626 and for n = 40 it
// is C(44,4) = 135751, the number of monomials in four variables of degree at most n.
void BM_vexal_pow_f(benchmark::State& state) {
    const Poly base = vexal_linear(4, true);
    size_t terms = 0;
    const auto n = static_cast<int16_t>(state.range(0));
    for (auto _ : state) terms = poly_pow(base, n).length;
    state.counters["terms"] = static_cast<double>(terms);
}

// The counterpart of BM_vexal_pow_f. One result object f is reused by all passes, and
// DoNotOptimize keeps the compiler from treating the result as unused. The term count is read from
// f after the loop, so it describes the last pass.
void BM_flint_pow_f(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f;
    nmod_mpoly_init(base, F.ctx);
    nmod_mpoly_init(f, F.ctx);
    F.linear(base, 4, true);
    for (auto _ : state) {
        nmod_mpoly_pow_ui(f, base, static_cast<ulong>(state.range(0)), F.ctx);
        benchmark::DoNotOptimize(f->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(f, F.ctx));
    nmod_mpoly_clear(f, F.ctx);
    nmod_mpoly_clear(base, F.ctx);
}

// f = (1 + x + y + z + t)^20 and f + 1.
struct FAndF1 {
    // The copy is made explicitly so that adding 1 to f1 leaves f as it was. The constant term of
    // f is already 1, so in f1 it becomes 2 and both operands have the same 10626 monomials.
    Poly f, f1;
    FAndF1() {
        f = poly_pow(vexal_linear(4, true), 20);
        poly_copy(f1, f);
        poly_add_term(f1, 1, ZERO_EXPONENTS);
    }
};

void BM_vexal_mul_f_f1(benchmark::State& state) {
    const FAndF1 operands;
    const Poly &f = operands.f, &f1 = operands.f1;
    size_t terms = 0;
    for (auto _ : state) terms = poly_mul(f, f1).length;
    state.counters["terms"] = static_cast<double>(terms);
}

// The operands are prepared outside the loop in the same steps as FAndF1, so the timed part is the
// multiplication alone.
void BM_flint_mul_f_f1(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f, f1, p;
    nmod_mpoly_init(base, F.ctx);
    nmod_mpoly_init(f, F.ctx);
    nmod_mpoly_init(f1, F.ctx);
    nmod_mpoly_init(p, F.ctx);
    F.linear(base, 4, true);
    nmod_mpoly_pow_ui(f, base, 20, F.ctx);
    nmod_mpoly_add_ui(f1, f, 1, F.ctx);
    for (auto _ : state) {
        nmod_mpoly_mul(p, f, f1, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(p, F.ctx));
    nmod_mpoly_clear(p, F.ctx);
    nmod_mpoly_clear(f1, F.ctx);
    nmod_mpoly_clear(f, F.ctx);
    nmod_mpoly_clear(base, F.ctx);
}

// (f * (f + 1)) / f by the division loop: quotient f + 1, remainder 0. Argument 0: the engine's
// own choice (the dense array here); 1: the heap, which is what larger boxes get.
void BM_vexal_divide_p_f(benchmark::State& state) {
    const DivMethod method = state.range(0) == 0 ? DivMethod::automatic : DivMethod::heap;
    const Poly base = vexal_linear(4, true);
    const Poly f = poly_pow(base, 20);
    Poly f1;
    poly_copy(f1, f);
    poly_add_term(f1, 1, ZERO_EXPONENTS);
    const Poly p = poly_mul(f, f1);
    size_t terms = 0;
    for (auto _ : state) {
        // Declared inside the loop so that each division starts with empty results; their
        // destruction is part of the measured time.
        Poly q, r;
        divide_using(p, f, &q, &r, method);
        // Counting both results makes the figure a check as well: with quotient f + 1 and
        // remainder 0 it is 10626, and a stray remainder would raise it.
        terms = q.length + r.length;
    }
    state.counters["terms"] = static_cast<double>(terms);
}

void BM_flint_divrem_p_f(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f, f1, p, q, r;
    // Each nmod_mpoly_t is an array of one struct, so in the braces it decays to a pointer and x
    // addresses the original variable. The loop therefore initializes the real polynomials, not
    // copies.
    for (auto* x : {base, f, f1, p, q, r}) nmod_mpoly_init(x, F.ctx);
    F.linear(base, 4, true);
    nmod_mpoly_pow_ui(f, base, 20, F.ctx);
    nmod_mpoly_add_ui(f1, f, 1, F.ctx);
    nmod_mpoly_mul(p, f, f1, F.ctx);
    for (auto _ : state) {
        // The divisor's leading coefficient has to be invertible modulo 2^32. Here it is 1,
        // because the leading term of (1 + x + y + z + t)^20 is x^20.
        nmod_mpoly_divrem(q, r, p, f, F.ctx);
        benchmark::DoNotOptimize(q->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(q, F.ctx) + nmod_mpoly_length(r, F.ctx));
    for (auto* x : {base, f, f1, p, q, r}) nmod_mpoly_clear(x, F.ctx);
}

// A sparse product whose box of monomials is far too large for a dense array:
// (1 + x + y + 2z^2 + 3t^3 + 5u^5)^k * (1 + u + t + 2z^2 + 3y^3 + 5x^5)^k.
const int SPARSE_COEFS[5] = {1, 1, 2, 3, 5};
// Read in parallel with SPARSE_COEFS: entry i gives the coefficient and the exponent of one
// single-variable term, so entry 4 is 5 times a variable to the fifth.
const int SPARSE_EXPS[5] = {1, 1, 2, 3, 5};

// Builds one factor of the sparse product; reversed assigns the terms to the variables from the
// other end. Entry 4 gives 5u^5 when reversed is false and 5x^5 when it is true, while entry 2
// gives 2z^2 in both. The variable index is used directly as the slot, so the five names must
// already be registered in the order of NAMES.
Poly vexal_sparse_factor(bool reversed, int k) {
    Poly p;
    poly_add_term(p, 1, ZERO_EXPONENTS);
    for (int i = 0; i < 5; ++i) {
        Exponents e = ZERO_EXPONENTS;
        e[static_cast<size_t>(reversed ? 4 - i : i)] = static_cast<int16_t>(SPARSE_EXPS[i]);
        poly_add_term(p, SPARSE_COEFS[i], e);
    }
    return poly_pow(p, static_cast<int16_t>(k));
}

void BM_vexal_mul_sparse(benchmark::State& state) {
    vexal_linear(5, false);  // registers the five names
    const int k = static_cast<int>(state.range(0));
    // Raising the factors to the power k happens once, before timing. At k = 12 the exponent of x
    // reaches at most 12 in f and 60 in g, so 72 in the product, far below the 16-bit limit.
    const Poly f = vexal_sparse_factor(false, k), g = vexal_sparse_factor(true, k);
    size_t terms = 0;
    for (auto _ : state) terms = poly_mul(f, g).length;
    state.counters["terms"] = static_cast<double>(terms);
}

// The sparse product divided by its second factor: quotient the first, remainder 0.
void BM_vexal_divide_sparse(benchmark::State& state) {
    // Called for its side effect of registering the names; the polynomial it returns is dropped.
    vexal_linear(5, false);
    const int k = static_cast<int>(state.range(0));
    const Poly f = vexal_sparse_factor(false, k), g = vexal_sparse_factor(true, k);
    const Poly p = poly_mul(f, g);
    size_t terms = 0;
    for (auto _ : state) {
        Poly q, r;
        divide_using(p, g, &q, &r, DivMethod::automatic);
        terms = q.length + r.length;
    }
    state.counters["terms"] = static_cast<double>(terms);
}

// The two factors of the sparse product, each to the power k.
void flint_sparse_factors(Flint& F, nmod_mpoly_t f, nmod_mpoly_t g, ulong k) {
    // Builds both factors with the same term tables as vexal_sparse_factor. The caller must have
    // initialized f and g, and still owns them afterwards; only the two bases are released here.
    nmod_mpoly_t base1, base2;
    nmod_mpoly_init(base1, F.ctx);
    nmod_mpoly_init(base2, F.ctx);
    nmod_mpoly_set_ui(base1, 1, F.ctx);
    nmod_mpoly_set_ui(base2, 1, F.ctx);
    ulong exps[5];
    for (int i = 0; i < 5; ++i) {
        // The exponent array is shared by both bases, so it is cleared before each term to leave a
        // single nonzero entry. For i = 1 the first base gets y from {0,1,0,0,0} and the second
        // gets t from {0,0,0,1,0}.
        for (int v = 0; v < 5; ++v) exps[v] = 0;
        exps[i] = static_cast<ulong>(SPARSE_EXPS[i]);
        nmod_mpoly_set_coeff_ui_ui(base1, static_cast<ulong>(SPARSE_COEFS[i]), exps, F.ctx);
        for (int v = 0; v < 5; ++v) exps[v] = 0;
        exps[4 - i] = static_cast<ulong>(SPARSE_EXPS[i]);
        nmod_mpoly_set_coeff_ui_ui(base2, static_cast<ulong>(SPARSE_COEFS[i]), exps, F.ctx);
    }
    nmod_mpoly_pow_ui(f, base1, k, F.ctx);
    nmod_mpoly_pow_ui(g, base2, k, F.ctx);
    nmod_mpoly_clear(base1, F.ctx);
    nmod_mpoly_clear(base2, F.ctx);
}

// Standard output sent to /dev/null while it lives, for the printing rows.
struct QuietOutput {
    // Redirects at descriptor level, so it covers writers that bypass stdio. The order of the
    // steps matters at both ends: stdio text already pending is flushed to the real output before
    // the switch, and the engine's buffered output is flushed while descriptor 1 still points to
    // /dev/null, so none of it lands among the benchmark's results.
    int saved;
    QuietOutput() {
        std::fflush(stdout);
        saved = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietOutput() {
        out_flush();
        dup2(saved, 1);
        close(saved);
    }
};

void BM_vexal_mul_sparse_print(benchmark::State& state) {
    vexal_linear(5, false);
    const int k = static_cast<int>(state.range(0));
    const Poly f = vexal_sparse_factor(false, k), g = vexal_sparse_factor(true, k);
    size_t terms = 0;
    // Created after the operands and destroyed when the function returns, so the real output is
    // back before the row for this benchmark is reported.
    QuietOutput quiet;
    for (auto _ : state) {
        const Poly p = poly_mul(f, g);
        poly_print(p);
        out_char('\n');
        // Flushing in each pass charges the write to the pass that produced the text, as the
        // fflush in the FLINT counterpart does.
        out_flush();
        terms = p.length;
    }
    state.counters["terms"] = static_cast<double>(terms);
}

// FLINT's terms in vexal's format (as bench/compare/flint_peer.cpp prints them), to out.
void flint_print(const nmod_mpoly_t p, const nmod_mpoly_ctx_t ctx, std::FILE* out) {
    // Text is gathered here and written in chunks of about a megabyte, so the cost of output is
    // mostly formatting rather than many small writes.
    std::string buf;
    buf.reserve(1 << 20);
    const slong len = nmod_mpoly_length(p, ctx), nvars = nmod_mpoly_ctx_nvars(ctx);
    std::vector<ulong> exps(static_cast<size_t>(nvars));
    char digits[24];
    // Fills digits from the end and appends the used tail. For 405 it stores 5, 0 and 4 at
    // positions 23, 22 and 21, then appends three characters from 21. The do-while makes zero come
    // out as "0", and 24 places are enough for the 20 digits of the largest 64-bit value.
    auto put_uint = [&](uint64_t v) {
        int i = 24;
        do {
            digits[--i] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        buf.append(digits + i, static_cast<size_t>(24 - i));
    };
    if (len == 0) buf += "0";
    for (slong i = 0; i < len; ++i) {
        const uint32_t c = static_cast<uint32_t>(nmod_mpoly_get_term_coeff_ui(p, i, ctx));
        nmod_mpoly_get_term_exp_ui(exps.data(), p, i, ctx);
        ulong degree = 0;
        for (ulong e : exps) degree += e;
        // Residues with the top bit set are shown as negative numbers, as a signed 32-bit
        // coefficient would be. For example 4294967293 has magnitude 3 and prints as " - 3".
        // Unsigned negation also handles 0x80000000, which maps to itself and prints as
        // 2147483648.
        const bool negative = (c & 0x80000000u) != 0;
        const uint32_t m = negative ? 0u - c : c;
        // The minus sign is written even before the first term, whereas a plus sign appears only
        // between terms.
        if (negative) buf += " - ";
        else if (i != 0) buf += " + ";
        // A coefficient of magnitude 1 is left out unless the term is constant, where nothing else
        // would be printed. No "*" follows the coefficient, so 3 with exponents {2,1,0,0,0}
        // becomes "3x^2*y".
        if (m != 1 || degree == 0) put_uint(m);
        bool written = false;
        for (slong v = 0; v < nvars; ++v) {
            const ulong e = exps[static_cast<size_t>(v)];
            if (e == 0) continue;
            if (written) buf += "*";
            buf += NAMES[v];
            if (e > 1) {
                buf += "^";
                put_uint(e);
            }
            written = true;
        }
        // Tested after a whole term, so the buffer can pass the limit by the length of one term.
        // Whatever remains is written after the loop.
        if (buf.size() > (1u << 20)) {
            std::fwrite(buf.data(), 1, buf.size(), out);
            buf.clear();
        }
    }
    buf += "\n";
    std::fwrite(buf.data(), 1, buf.size(), out);
}

void BM_flint_mul_sparse_print(benchmark::State& state) {
    Flint F(5);
    nmod_mpoly_t f, g, p;
    for (auto* x : {f, g, p}) nmod_mpoly_init(x, F.ctx);
    flint_sparse_factors(F, f, g, static_cast<ulong>(state.range(0)));
    std::FILE* null = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        nmod_mpoly_mul(p, f, g, F.ctx);
        flint_print(p, F.ctx, null);
        std::fflush(null);
    }
    std::fclose(null);
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(p, F.ctx));
    for (auto* x : {f, g, p}) nmod_mpoly_clear(x, F.ctx);
}

// (x + 1)^16384 * (x + 1)^(16384 - state.range(0)): argument 0, the degrees pass 32767 and wrap
// (the engine reads exponents from 32768 up as negative, and orders them so); argument 1, the
// same size without wrapping.
void BM_vexal_mul_wrap(benchmark::State& state) {
    const Poly base = vexal_linear(1, true);
    // With argument 0 the top degree is 16384 + 16384 = 32768, one more than a signed 16-bit
    // exponent can hold; with argument 1 it is exactly 32767. Both powers themselves fit in
    // int16_t.
    const Poly a = poly_pow(base, 16384), b = poly_pow(base, static_cast<int16_t>(16384 - state.range(0)));
    size_t terms = 0;
    for (auto _ : state) terms = poly_mul(a, b).length;
    state.counters["terms"] = static_cast<double>(terms);
}

// FLINT keeps the true degree 32768 here, so its two rows differ only in size. The counts are
// 32769 and 32768: a binomial coefficient of 32768 is divisible by 2 at most 15 times, so none
// vanishes modulo 2^32.
void BM_flint_mul_wrap(benchmark::State& state) {
    Flint F(1);
    nmod_mpoly_t base, a, b, p;
    for (auto* x : {base, a, b, p}) nmod_mpoly_init(x, F.ctx);
    F.linear(base, 1, true);
    nmod_mpoly_pow_ui(a, base, 16384, F.ctx);
    nmod_mpoly_pow_ui(b, base, static_cast<ulong>(16384 - state.range(0)), F.ctx);
    for (auto _ : state) {
        nmod_mpoly_mul(p, a, b, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(p, F.ctx));
    for (auto* x : {base, a, b, p}) nmod_mpoly_clear(x, F.ctx);
}

void BM_flint_mul_sparse(benchmark::State& state) {
    Flint F(5);
    nmod_mpoly_t f, g, p;
    for (auto* x : {f, g, p}) nmod_mpoly_init(x, F.ctx);
    flint_sparse_factors(F, f, g, static_cast<ulong>(state.range(0)));
    for (auto _ : state) {
        nmod_mpoly_mul(p, f, g, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(p, F.ctx));
    for (auto* x : {f, g, p}) nmod_mpoly_clear(x, F.ctx);
}

// Division modulo 2^32 works here because the leading coefficient of g is a unit: its leading term
// is (5x^5)^k, and 5^k is odd. Changing the last entry of SPARSE_COEFS to an even number would
// break that.
void BM_flint_divrem_sparse(benchmark::State& state) {
    Flint F(5);
    nmod_mpoly_t f, g, p, q, r;
    for (auto* x : {f, g, p, q, r}) nmod_mpoly_init(x, F.ctx);
    flint_sparse_factors(F, f, g, static_cast<ulong>(state.range(0)));
    nmod_mpoly_mul(p, f, g, F.ctx);
    for (auto _ : state) {
        nmod_mpoly_divrem(q, r, p, g, F.ctx);
        benchmark::DoNotOptimize(q->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(q, F.ctx) + nmod_mpoly_length(r, F.ctx));
    for (auto* x : {f, g, p, q, r}) nmod_mpoly_clear(x, F.ctx);
}

// The base has no constant term, so the power is homogeneous and has n + 1 terms, 25601 for the
// largest n. No coefficient drops out modulo 2^32, since for n up to 25600 a binomial coefficient
// has at most 14 factors of 2. The largest n also still fits in int16_t.
void BM_vexal_pow_xy(benchmark::State& state) {
    const Poly base = vexal_linear(2, false);
    const auto n = static_cast<int16_t>(state.range(0));
    size_t terms = 0;
    for (auto _ : state) terms = poly_pow(base, n).length;
    state.counters["terms"] = static_cast<double>(terms);
}

void BM_flint_pow_xy(benchmark::State& state) {
    Flint F(2);
    nmod_mpoly_t base, p;
    nmod_mpoly_init(base, F.ctx);
    nmod_mpoly_init(p, F.ctx);
    F.linear(base, 2, false);
    for (auto _ : state) {
        nmod_mpoly_pow_ui(p, base, static_cast<ulong>(state.range(0)), F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(p, F.ctx));
    nmod_mpoly_clear(p, F.ctx);
    nmod_mpoly_clear(base, F.ctx);
}

}  // namespace

// On 1, 2, 4, 8 and all the cores the process may use: f * (f + 1), the sparse product (k = 12)
// and (1 + x + y + z + t)^40, the engine with that many threads beside FLINT with the same
// thread limit (flint_set_num_threads: FLINT 2.9's nmod_mpoly_mul and nmod_mpoly_pow_ui share
// their work among that many). Wall-clock time; each row's label says how many cores there were.
int cores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Pid 0 asks about the calling thread, so a restriction such as taskset is respected. If the
    // call fails, the count falls back to 1.
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

// The strict comparison keeps the full core count from being added twice. With 8 cores the rows
// are 1, 2, 4, 8; with 6 they are 1, 2, 4, 6; with one core there is a single row.
void thread_counts(benchmark::internal::Benchmark* b) {
    const int all = cores();
    for (int n : {1, 2, 4, 8})
        if (n < all) b->Arg(n);
    b->Arg(all);
}

// Sets the engine's thread count for one benchmark and puts the earlier one back on exit. The
// member initializer reads the old count before the constructor body replaces it.
struct EngineThreads {
    int saved = threads_count();
    explicit EngineThreads(benchmark::State& state) {
        threads_set_count(static_cast<int>(state.range(0)));
        state.SetLabel(std::to_string(cores()) + " cores");
    }
    ~EngineThreads() { threads_set_count(saved); }
};

// Resets FLINT to one thread instead of a remembered value, because the other FLINT rows are meant
// to run on one thread.
struct FlintThreads {
    explicit FlintThreads(benchmark::State& state) {
        flint_set_num_threads(static_cast<int>(state.range(0)));
        state.SetLabel(std::to_string(cores()) + " cores");
    }
    ~FlintThreads() { flint_set_num_threads(1); }
};

void BM_vexal_threads_mul_f_f1(benchmark::State& state) {
    const FAndF1 operands;
    // Created after the operands, so building them runs under the previous thread count and only
    // the timed products use the requested one.
    EngineThreads threads(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_mul(operands.f, operands.f1).length);
}

void BM_flint_threads_mul_f_f1(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f, f1, p;
    for (auto* x : {base, f, f1, p}) nmod_mpoly_init(x, F.ctx);
    F.linear(base, 4, true);
    nmod_mpoly_pow_ui(f, base, 20, F.ctx);
    nmod_mpoly_add_ui(f1, f, 1, F.ctx);
    FlintThreads threads(state);
    for (auto _ : state) {
        nmod_mpoly_mul(p, f, f1, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    for (auto* x : {base, f, f1, p}) nmod_mpoly_clear(x, F.ctx);
}

void BM_vexal_threads_mul_sparse(benchmark::State& state) {
    vexal_linear(5, false);
    const Poly f = vexal_sparse_factor(false, 12), g = vexal_sparse_factor(true, 12);
    EngineThreads threads(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_mul(f, g).length);
}

void BM_flint_threads_mul_sparse(benchmark::State& state) {
    Flint F(5);
    nmod_mpoly_t f, g, p;
    for (auto* x : {f, g, p}) nmod_mpoly_init(x, F.ctx);
    flint_sparse_factors(F, f, g, 12);
    FlintThreads threads(state);
    for (auto _ : state) {
        nmod_mpoly_mul(p, f, g, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    for (auto* x : {f, g, p}) nmod_mpoly_clear(x, F.ctx);
}

// Here the range argument is the number of threads, not the exponent, which is fixed at 40.
void BM_vexal_threads_pow_f40(benchmark::State& state) {
    const Poly base = vexal_linear(4, true);
    EngineThreads threads(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_pow(base, 40).length);
}

void BM_flint_threads_pow_f40(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, p;
    for (auto* x : {base, p}) nmod_mpoly_init(x, F.ctx);
    F.linear(base, 4, true);
    FlintThreads threads(state);
    for (auto _ : state) {
        nmod_mpoly_pow_ui(p, base, 40, F.ctx);
        benchmark::DoNotOptimize(p->length);
    }
    for (auto* x : {base, p}) nmod_mpoly_clear(x, F.ctx);
}

// The crossovers of sharing (the work per thread in poly/threads.cpp): each kind of shared work
// forced to share (threads_min_work 0) among 2, 4 or 8 threads, beside the same work on one, at
// sizes around where sharing starts to pay. Arguments: the size, then the threads.
//   stripes  (x + 1)^n * (x + 1)^n, one block cut into stripes: (n + 1)^2 products
//   blocks   f * (f + 1), f = (1 + x + y + z + t)^n, blocks of the dense array: C(n + 4, 4)^2 products
//   heap     the sparse product above at k = n: C(n + 5, 5)^2 products
//   print    f = (1 + x + y + z + t)^n printed: C(n + 4, 4) terms
struct Forced {
    int      saved = threads_count();
    uint64_t min_work = threads_min_work;
    explicit Forced(benchmark::State& state) {
        const int n = static_cast<int>(state.range(1));
        threads_set_count(n);
        threads_min_work = n > 1 ? 0 : THREADS_MEASURED;
    }
    ~Forced() {
        threads_set_count(saved);
        threads_min_work = min_work;
    }
};

void BM_vexal_crossover_stripes(benchmark::State& state) {
    var_table_init();
    Exponents e = ZERO_EXPONENTS;
    e[static_cast<size_t>(var_lookup("x", VAR_MODE_REFERENCE, nullptr))] = 1;
    Poly x1;
    poly_add_term(x1, 1, e);
    poly_add_term(x1, 1, ZERO_EXPONENTS);
    const Poly p = poly_pow(x1, static_cast<int16_t>(state.range(0)));
    Forced forced(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_mul(p, p).length);
    state.counters["products"] = static_cast<double>(p.length) * static_cast<double>(p.length);
}

void BM_vexal_crossover_blocks(benchmark::State& state) {
    const Poly f = poly_pow(vexal_linear(4, true), static_cast<int16_t>(state.range(0)));
    Poly f1;
    poly_copy(f1, f);
    poly_add_term(f1, 1, ZERO_EXPONENTS);
    Forced forced(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_mul(f, f1).length);
    state.counters["products"] = static_cast<double>(f.length) * static_cast<double>(f1.length);
}

void BM_vexal_crossover_heap(benchmark::State& state) {
    vexal_linear(5, false);
    const int k = static_cast<int>(state.range(0));
    const Poly f = vexal_sparse_factor(false, k), g = vexal_sparse_factor(true, k);
    Forced forced(state);
    for (auto _ : state) benchmark::DoNotOptimize(poly_mul(f, g).length);
    state.counters["products"] = static_cast<double>(f.length) * static_cast<double>(g.length);
}

void BM_vexal_crossover_print(benchmark::State& state) {
    const Poly f = poly_pow(vexal_linear(4, true), static_cast<int16_t>(state.range(0)));
    QuietOutput quiet;
    Forced forced(state);
    for (auto _ : state) {
        poly_print(f);
        out_char('\n');
        out_flush();
    }
    state.counters["terms"] = static_cast<double>(f.length);
}

void crossover_sizes(benchmark::internal::Benchmark* b, std::initializer_list<int> sizes) {
    for (int n : sizes)
        for (int threads : {1, 2, 4, 8}) b->Args({n, threads});
}

BENCHMARK(BM_vexal_pow_f)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_pow_f)->Arg(20)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_mul_f_f1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_mul_f_f1)->Unit(benchmark::kMillisecond);
// The argument selects the division method: 0 the automatic choice, 1 the heap.
BENCHMARK(BM_vexal_divide_p_f)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_divrem_p_f)->Unit(benchmark::kMillisecond);
// DenseRange steps by 2, giving k = 4, 6, 8, 10 and 12. The FLINT row must use the same arguments
// for the two to be comparable, as holds for each pair below.
BENCHMARK(BM_vexal_mul_sparse)->DenseRange(4, 12, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_mul_sparse)->DenseRange(4, 12, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_mul_sparse_print)->DenseRange(4, 12, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_mul_sparse_print)->DenseRange(4, 12, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_mul_wrap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_mul_wrap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_divide_sparse)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_divrem_sparse)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);
// Range yields both ends and the powers of two between them: 400, 512, 1024 and so on up to 16384,
// then 25600.
BENCHMARK(BM_vexal_pow_xy)->RangeMultiplier(2)->Range(400, 25600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_pow_xy)->RangeMultiplier(2)->Range(400, 25600)->Unit(benchmark::kMillisecond);

// Apply calls thread_counts during registration, so the rows depend on the cores available at
// startup. Real time is needed because CPU time is by default taken from the main thread alone and
// would miss the work of the others.
BENCHMARK(BM_vexal_threads_mul_f_f1)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_threads_mul_f_f1)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_threads_mul_sparse)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_threads_mul_sparse)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_threads_pow_f40)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_threads_pow_f40)->Apply(thread_counts)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_vexal_crossover_stripes)->Apply([](auto* b) { crossover_sizes(b, {255, 511, 1023, 2047, 4095, 8191}); })
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_vexal_crossover_blocks)->Apply([](auto* b) { crossover_sizes(b, {6, 8, 10, 12, 14, 16}); })
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_vexal_crossover_heap)->Apply([](auto* b) { crossover_sizes(b, {2, 3, 4, 5, 6}); })
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_vexal_crossover_print)->Apply([](auto* b) { crossover_sizes(b, {10, 15, 20, 30, 40}); })
    ->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
