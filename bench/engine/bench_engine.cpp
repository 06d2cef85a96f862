// bench/engine/bench_engine.cpp: the engine against FLINT's nmod_mpoly at modulus 2^32 on
//   f = (1 + x + y + z + t)^20   (10,626 terms)
//   f * (f + 1)                  (135,751 terms)
//   (f * (f + 1)) / f            (quotient and remainder; the engine copies the dividend first)
//   (x + y)^n                    for n = 100 .. 3200
// Both sides compute the same polynomials with coefficients modulo 2^32; FLINT runs on one
// thread, in the degree-lexicographic order, which is the engine's order.
#include <benchmark/benchmark.h>
#include <flint/nmod_mpoly.h>

#include "interp/vartable.h"
#include "poly/poly.h"

namespace {

const char* const NAMES[] = {"x", "y", "z", "t"};

// The sum of 1 and the first nvars variables, registered in the table.
Poly vexal_linear(int nvars, bool with_one) {
    var_table_init();
    Poly p = nullptr;
    for (int i = 0; i < nvars; ++i) {
        int16_t slot = var_lookup(NAMES[i], VAR_MODE_REFERENCE, nullptr);
        Exponents e = ZERO_EXPONENTS;
        e[static_cast<size_t>(slot)] = 1;
        poly_add_term(p, 1, e);
    }
    if (with_one) poly_add_term(p, 1, ZERO_EXPONENTS);
    return p;
}

struct Flint {
    nmod_mpoly_ctx_t ctx;
    explicit Flint(int nvars) { nmod_mpoly_ctx_init(ctx, nvars, ORD_DEGLEX, UWORD(1) << 32); }
    ~Flint() { nmod_mpoly_ctx_clear(ctx); }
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

void BM_vexal_pow_f(benchmark::State& state) {
    Poly base = vexal_linear(4, true);
    size_t terms = 0;
    for (auto _ : state) {
        Poly f = poly_pow(base, 20);
        terms = poly_length(f);
        poly_release(f);
    }
    state.counters["terms"] = static_cast<double>(terms);
    poly_release(base);
}

void BM_flint_pow_f(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f;
    nmod_mpoly_init(base, F.ctx);
    nmod_mpoly_init(f, F.ctx);
    F.linear(base, 4, true);
    for (auto _ : state) {
        nmod_mpoly_pow_ui(f, base, 20, F.ctx);
        benchmark::DoNotOptimize(f->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(f, F.ctx));
    nmod_mpoly_clear(f, F.ctx);
    nmod_mpoly_clear(base, F.ctx);
}

void BM_vexal_mul_f_f1(benchmark::State& state) {
    Poly base = vexal_linear(4, true);
    Poly f = poly_pow(base, 20);
    Poly f1 = nullptr;
    poly_copy(f1, f);
    poly_add_term(f1, 1, ZERO_EXPONENTS);
    size_t terms = 0;
    for (auto _ : state) {
        Poly p = poly_mul(f, f1);
        terms = poly_length(p);
        poly_release(p);
    }
    state.counters["terms"] = static_cast<double>(terms);
    poly_release(f1);
    poly_release(f);
    poly_release(base);
}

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

// (f * (f + 1)) / f by the division loop: quotient f + 1, remainder 0.
void BM_vexal_divide_p_f(benchmark::State& state) {
    Poly base = vexal_linear(4, true);
    Poly f = poly_pow(base, 20);
    Poly f1 = nullptr;
    poly_copy(f1, f);
    poly_add_term(f1, 1, ZERO_EXPONENTS);
    Poly p = poly_mul(f, f1);
    size_t terms = 0;
    for (auto _ : state) {
        Poly r = nullptr;
        poly_copy(r, p);
        Poly q = poly_divide(r, f);
        terms = poly_length(q) + poly_length(r);
        poly_release(q);
        poly_release(r);
    }
    state.counters["terms"] = static_cast<double>(terms);
    for (Poly* x : {&p, &f1, &f, &base}) poly_release(*x);
}

void BM_flint_divrem_p_f(benchmark::State& state) {
    Flint F(4);
    nmod_mpoly_t base, f, f1, p, q, r;
    for (auto* x : {base, f, f1, p, q, r}) nmod_mpoly_init(x, F.ctx);
    F.linear(base, 4, true);
    nmod_mpoly_pow_ui(f, base, 20, F.ctx);
    nmod_mpoly_add_ui(f1, f, 1, F.ctx);
    nmod_mpoly_mul(p, f, f1, F.ctx);
    for (auto _ : state) {
        nmod_mpoly_divrem(q, r, p, f, F.ctx);
        benchmark::DoNotOptimize(q->length);
    }
    state.counters["terms"] = static_cast<double>(nmod_mpoly_length(q, F.ctx) + nmod_mpoly_length(r, F.ctx));
    for (auto* x : {base, f, f1, p, q, r}) nmod_mpoly_clear(x, F.ctx);
}

void BM_vexal_pow_xy(benchmark::State& state) {
    Poly base = vexal_linear(2, false);
    const auto n = static_cast<int16_t>(state.range(0));
    size_t terms = 0;
    for (auto _ : state) {
        Poly p = poly_pow(base, n);
        terms = poly_length(p);
        poly_release(p);
    }
    state.counters["terms"] = static_cast<double>(terms);
    poly_release(base);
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

BENCHMARK(BM_vexal_pow_f)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_pow_f)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_mul_f_f1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_mul_f_f1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_divide_p_f)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_divrem_p_f)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vexal_pow_xy)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flint_pow_xy)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
