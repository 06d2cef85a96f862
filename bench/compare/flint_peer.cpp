// The FLINT peer of the polynomial workloads: the same arithmetic as vexal, with coefficients
// modulo 2^32 (nmod_mpoly, n = 2^32), as a whole process that prints its result.
//
//   flint_peer mul K      f = (1+x+y+z+t)^K, then f*(f+1)
//   flint_peer pow4 K     (1+x+y+z+t)^K
//   flint_peer pow2 N     (x+y)^N
//   flint_peer powq K     ((x+2y+3)(x^2+y^2+1))^K
//   flint_peer sparse K   (1+x+y+2z^2+3t^3+5u^5)^K * (1+u+t+2z^2+3y^3+5x^5)^K
//   flint_peer sparse0 K  the same product, times 0 (printed: 0)
//   flint_peer sdiv K     that product divided by its second factor (the quotient is the first)
//   flint_peer udiv K     the same with x^5 in place of 5x^5 in the second factor, whose leading
//                         coefficient 1 is a unit: both programs compute the same quotient
//   flint_peer compose_u K  U^K composed with U = 1+x+y+z+t (vexal: u=1+x+y+z+t, n:1, u^K)
//   flint_peer compose_a K  (A+1)^K composed with A = x+y+z+t (vexal: a=x+y+z+t, n:1, (a+1)^K)
//   flint_peer scale N    ((x^N-1)/(x-1)) * ((y^N-1)/(y-1))
//   flint_peer many N     g = (1+a1+...+aN)^2, then g*(g+1)
//
// A third argument, THREADS, is FLINT's thread limit (flint_set_num_threads; 1 when absent):
// FLINT 2.9's nmod_mpoly_mul and nmod_mpoly_pow_ui share their work among that many threads.
//
// The result is printed in vexal's own format (terms in degree-then-lexicographic order, signed
// 32-bit coefficients as " + 7x^2*y" / " - 3z"), so the two outputs can be compared byte for
// byte. On standard error it writes one line: the number of terms and the bytes FLINT's result
// occupies (coefficients and packed exponents, allocated length).
#include <flint/flint.h>
#include <flint/nmod_mpoly.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A growing output buffer, written out in large blocks.
struct Out {
    std::vector<char> buf;
    void put(const char* s, size_t n) { buf.insert(buf.end(), s, s + n); }
    void str(const char* s) { put(s, std::strlen(s)); }
    void uint(uint64_t v)
    {
        char tmp[24];
        int i = 24;
        do { tmp[--i] = char('0' + v % 10); v /= 10; } while (v != 0);
        put(tmp + i, size_t(24 - i));
    }
    void flush()
    {
        if (!buf.empty()) std::fwrite(buf.data(), 1, buf.size(), stdout);
        buf.clear();
        if (buf.capacity() > (1u << 24)) buf.shrink_to_fit();
    }
};

void print_vexal(const nmod_mpoly_t p, const nmod_mpoly_ctx_t ctx, const char** names)
{
    Out out;
    out.buf.reserve(1 << 20);
    slong len = nmod_mpoly_length(p, ctx);
    slong nvars = nmod_mpoly_ctx_nvars(ctx);
    std::vector<ulong> exps(size_t(nvars), 0);
    if (len == 0) out.str("0");
    for (slong i = 0; i < len; i++) {
        uint32_t c = uint32_t(nmod_mpoly_get_term_coeff_ui(p, i, ctx));
        nmod_mpoly_get_term_exp_ui(exps.data(), p, i, ctx);
        ulong degree = 0;
        for (slong v = 0; v < nvars; v++) degree += exps[size_t(v)];
        bool negative = (c & 0x80000000u) != 0;
        uint32_t magnitude = negative ? uint32_t(0u - c) : c;   // 2^31 stays 2^31
        if (negative) out.str(" - ");
        else if (i != 0) out.str(" + ");
        if (magnitude != 1 || degree == 0) out.uint(magnitude);
        bool written = false;
        for (slong v = 0; v < nvars; v++) {
            ulong e = exps[size_t(v)];
            if (e == 0) continue;
            if (written) out.str("*");
            out.str(names[v]);
            if (e > 1) { out.str("^"); out.uint(e); }
            written = true;
        }
        if (out.buf.size() > (1u << 20)) out.flush();
    }
    out.str("\n");
    out.flush();
}

// One variable as a polynomial, times a coefficient.
void set_var(nmod_mpoly_t p, slong v, ulong c, const nmod_mpoly_ctx_t ctx)
{
    nmod_mpoly_gen(p, v, ctx);
    nmod_mpoly_scalar_mul_ui(p, p, c, ctx);
}

void report_size(const nmod_mpoly_t p, const nmod_mpoly_ctx_t ctx)
{
    slong words = mpoly_words_per_exp(p->bits, ctx->minfo);
    slong len = nmod_mpoly_length(p, ctx);
    double bytes = double(p->coeffs_alloc) * sizeof(ulong) + double(p->exps_alloc) * sizeof(ulong);
    std::fprintf(stderr, "terms %ld bytes %.0f bits %lu words_per_exp %ld\n", long(len), bytes,
                 (unsigned long)p->bits, long(words));
}

// c * v1^e1 added to p (v1 a variable index); a constant when v1 is negative.
void add_term(nmod_mpoly_t p, ulong c, slong v, ulong e, const nmod_mpoly_ctx_t ctx)
{
    nmod_mpoly_t t;
    nmod_mpoly_init(t, ctx);
    if (v < 0) {
        nmod_mpoly_set_ui(t, c, ctx);
    } else {
        nmod_mpoly_gen(t, v, ctx);
        nmod_mpoly_pow_ui(t, t, e, ctx);
        nmod_mpoly_scalar_mul_ui(t, t, c, ctx);
    }
    nmod_mpoly_add(p, p, t, ctx);
    nmod_mpoly_clear(t, ctx);
}

// The two factors of the sparse product in the variables x, y, z, t, u (indices 0 .. 4), each
// raised to the power k; lead is the coefficient of x^5 in the second.
void sparse_factors(nmod_mpoly_t a, nmod_mpoly_t b, ulong k, const nmod_mpoly_ctx_t ctx, ulong lead = 5)
{
    nmod_mpoly_zero(a, ctx);
    add_term(a, 1, -1, 0, ctx);
    add_term(a, 1, 0, 1, ctx);
    add_term(a, 1, 1, 1, ctx);
    add_term(a, 2, 2, 2, ctx);
    add_term(a, 3, 3, 3, ctx);
    add_term(a, 5, 4, 5, ctx);
    nmod_mpoly_zero(b, ctx);
    add_term(b, 1, -1, 0, ctx);
    add_term(b, 1, 4, 1, ctx);
    add_term(b, 1, 3, 1, ctx);
    add_term(b, 2, 2, 2, ctx);
    add_term(b, 3, 1, 3, ctx);
    add_term(b, lead, 0, 5, ctx);
    nmod_mpoly_pow_ui(a, a, k, ctx);
    nmod_mpoly_pow_ui(b, b, k, ctx);
}

// (v^n - 1) / (v - 1), by FLINT's exact division.
void geometric(nmod_mpoly_t q, slong v, ulong n, const nmod_mpoly_ctx_t ctx)
{
    nmod_mpoly_t num, den;
    nmod_mpoly_init(num, ctx);
    nmod_mpoly_init(den, ctx);
    add_term(num, 1, v, n, ctx);
    add_term(num, ulong(-1) & 0xFFFFFFFFu, -1, 0, ctx);
    add_term(den, 1, v, 1, ctx);
    add_term(den, ulong(-1) & 0xFFFFFFFFu, -1, 0, ctx);
    if (!nmod_mpoly_divides(q, num, den, ctx)) std::abort();
    nmod_mpoly_clear(num, ctx);
    nmod_mpoly_clear(den, ctx);
}

// B^k for B = 1 + v (in one variable v), composed with v := C.
void compose_power(nmod_mpoly_t result, const nmod_mpoly_t c, bool plus_one, ulong k,
                   const nmod_mpoly_ctx_t ctx)
{
    nmod_mpoly_ctx_t one;
    nmod_mpoly_ctx_init(one, 1, ORD_DEGLEX, ctx->mod.n);
    nmod_mpoly_t b;
    nmod_mpoly_init(b, one);
    nmod_mpoly_gen(b, 0, one);
    if (plus_one) nmod_mpoly_add_ui(b, b, 1, one);
    nmod_mpoly_pow_ui(b, b, k, one);
    nmod_mpoly_struct* values[1] = {const_cast<nmod_mpoly_struct*>(c)};
    if (!nmod_mpoly_compose_nmod_mpoly(result, b, values, one, ctx)) std::abort();
    nmod_mpoly_clear(b, one);
    nmod_mpoly_ctx_clear(one);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: flint_peer mul|pow4|pow2|powq|sparse|sparse0|sdiv|udiv|compose_u|compose_a|scale|many|dense2|uni|nest K [THREADS]\n");
        return 2;
    }
    if (argc == 4) flint_set_num_threads(std::atoi(argv[3]));
    std::string mode = argv[1];
    ulong k = std::strtoul(argv[2], nullptr, 10);
    const ulong modulus = ulong(1) << 32;

    bool five = mode == "sparse" || mode == "sparse0" || mode == "sdiv" || mode == "udiv";
    bool four = mode == "mul" || mode == "pow4" || mode == "compose_u" || mode == "compose_a";
    const char* names5[] = {"x", "y", "z", "t", "u"};
    const char* names4[] = {"x", "y", "z", "t"};
    const char* names2[] = {"x", "y"};
    const char** names = five ? names5 : four ? names4 : names2;
    const bool many = mode == "many";
    std::vector<std::string> many_names;
    std::vector<const char*> many_name_texts;
    for (ulong v = 1; many && v <= k; v++) many_names.push_back("a" + std::to_string(v));
    for (const std::string& n : many_names) many_name_texts.push_back(n.c_str());
    if (many) names = many_name_texts.data();
    nmod_mpoly_ctx_t ctx;
    nmod_mpoly_ctx_init(ctx, many ? slong(k) : five ? 5 : four ? 4 : 2, ORD_DEGLEX, modulus);

    nmod_mpoly_t base, term, result;
    nmod_mpoly_init(base, ctx);
    nmod_mpoly_init(term, ctx);
    nmod_mpoly_init(result, ctx);

    if (five || mode == "scale") {
        // built below
    } else if (many) {
        nmod_mpoly_set_ui(base, 1, ctx);
        for (slong v = 0; v < slong(k); v++) {
            nmod_mpoly_gen(term, v, ctx);
            nmod_mpoly_add(base, base, term, ctx);
        }
    } else if (four) {
        nmod_mpoly_set_ui(base, 1, ctx);
        for (slong v = 0; v < 4; v++) {
            nmod_mpoly_gen(term, v, ctx);
            nmod_mpoly_add(base, base, term, ctx);
        }
    } else if (mode == "dense2" || mode == "nest") {  // 1 + x + y
        nmod_mpoly_set_ui(base, 1, ctx);
        for (slong v = 0; v < 2; v++) {
            nmod_mpoly_gen(term, v, ctx);
            nmod_mpoly_add(base, base, term, ctx);
        }
    } else if (mode == "uni") {  // x + 1
        nmod_mpoly_gen(base, 0, ctx);
        nmod_mpoly_add_ui(base, base, 1, ctx);
    } else if (mode == "pow2") {
        nmod_mpoly_gen(base, 0, ctx);
        nmod_mpoly_gen(term, 1, ctx);
        nmod_mpoly_add(base, base, term, ctx);
    } else if (mode == "powq") {
        nmod_mpoly_t a, b;
        nmod_mpoly_init(a, ctx);
        nmod_mpoly_init(b, ctx);
        // a = x + 2y + 3
        nmod_mpoly_gen(a, 0, ctx);
        set_var(term, 1, 2, ctx);
        nmod_mpoly_add(a, a, term, ctx);
        nmod_mpoly_add_ui(a, a, 3, ctx);
        // b = x^2 + y^2 + 1
        nmod_mpoly_gen(term, 0, ctx);
        nmod_mpoly_mul(b, term, term, ctx);
        nmod_mpoly_gen(term, 1, ctx);
        nmod_mpoly_mul(term, term, term, ctx);
        nmod_mpoly_add(b, b, term, ctx);
        nmod_mpoly_add_ui(b, b, 1, ctx);
        nmod_mpoly_mul(base, a, b, ctx);
        nmod_mpoly_clear(a, ctx);
        nmod_mpoly_clear(b, ctx);
    } else {
        std::fprintf(stderr, "flint_peer: unknown mode %s\n", mode.c_str());
        return 2;
    }

    if (mode == "mul" || many) {
        nmod_mpoly_t f, g;
        nmod_mpoly_init(f, ctx);
        nmod_mpoly_init(g, ctx);
        nmod_mpoly_pow_ui(f, base, many ? 2 : k, ctx);
        nmod_mpoly_add_ui(g, f, 1, ctx);
        nmod_mpoly_mul(result, f, g, ctx);
        nmod_mpoly_clear(f, ctx);
        nmod_mpoly_clear(g, ctx);
    } else if (mode == "dense2" || mode == "uni") {
        // d = base^k; d*(d+1) (dense2) or d*d of two separate powers (uni)
        nmod_mpoly_t f, g;
        nmod_mpoly_init(f, ctx);
        nmod_mpoly_init(g, ctx);
        nmod_mpoly_pow_ui(f, base, k, ctx);
        nmod_mpoly_pow_ui(g, base, k, ctx);
        if (mode == "dense2") nmod_mpoly_add_ui(g, g, 1, ctx);
        nmod_mpoly_mul(result, f, g, ctx);
        nmod_mpoly_clear(f, ctx);
        nmod_mpoly_clear(g, ctx);
    } else if (mode == "nest") {
        // k levels of p = p^2 + 1 from p = 1 + x + y
        nmod_mpoly_set(result, base, ctx);
        for (ulong level = 0; level < k; level++) {
            nmod_mpoly_mul(term, result, result, ctx);
            nmod_mpoly_add_ui(result, term, 1, ctx);
        }
    } else if (five) {
        nmod_mpoly_t a, b;
        nmod_mpoly_init(a, ctx);
        nmod_mpoly_init(b, ctx);
        sparse_factors(a, b, k, ctx, mode == "udiv" ? 1 : 5);
        nmod_mpoly_mul(result, a, b, ctx);
        if (mode == "sparse0") nmod_mpoly_zero(result, ctx);
        if (mode == "sdiv" || mode == "udiv") {
            nmod_mpoly_t q;
            nmod_mpoly_init(q, ctx);
            nmod_mpoly_div(q, result, b, ctx);
            nmod_mpoly_swap(q, result, ctx);
            nmod_mpoly_clear(q, ctx);
        }
        nmod_mpoly_clear(a, ctx);
        nmod_mpoly_clear(b, ctx);
    } else if (mode == "compose_u" || mode == "compose_a") {
        // base is 1+x+y+z+t; A = x+y+z+t is base - 1
        if (mode == "compose_a") nmod_mpoly_sub_ui(base, base, 1, ctx);
        compose_power(result, base, mode == "compose_a", k, ctx);
    } else if (mode == "scale") {
        nmod_mpoly_t a, b;
        nmod_mpoly_init(a, ctx);
        nmod_mpoly_init(b, ctx);
        geometric(a, 0, k, ctx);
        geometric(b, 1, k, ctx);
        nmod_mpoly_mul(result, a, b, ctx);
        nmod_mpoly_clear(a, ctx);
        nmod_mpoly_clear(b, ctx);
    } else {
        nmod_mpoly_pow_ui(result, base, k, ctx);
    }

    print_vexal(result, ctx, names);
    report_size(result, ctx);

    nmod_mpoly_clear(result, ctx);
    nmod_mpoly_clear(term, ctx);
    nmod_mpoly_clear(base, ctx);
    nmod_mpoly_ctx_clear(ctx);
    return 0;
}
