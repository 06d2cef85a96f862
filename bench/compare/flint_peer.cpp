// The FLINT peer of the polynomial workloads: the same arithmetic as vexal, with coefficients
// modulo 2^32 (nmod_mpoly, n = 2^32), as a whole process that prints its result.
//
//   flint_peer mul K      f = (1+x+y+z+t)^K, then f*(f+1)
//   flint_peer pow4 K     (1+x+y+z+t)^K
//   flint_peer pow2 N     (x+y)^N
//   flint_peer powq K     ((x+2y+3)(x^2+y^2+1))^K
//
// The result is printed in vexal's own format (terms in degree-then-lexicographic order, signed
// 32-bit coefficients as " + 7x^2*y" / " - 3z"), so the two outputs can be compared byte for
// byte. On standard error it writes one line: the number of terms and the bytes FLINT's result
// occupies (coefficients and packed exponents, allocated length).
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: flint_peer mul|pow4|pow2|powq K\n");
        return 2;
    }
    std::string mode = argv[1];
    ulong k = std::strtoul(argv[2], nullptr, 10);
    const ulong modulus = ulong(1) << 32;

    bool four = mode == "mul" || mode == "pow4";
    const char* names4[] = {"x", "y", "z", "t"};
    const char* names2[] = {"x", "y"};
    nmod_mpoly_ctx_t ctx;
    nmod_mpoly_ctx_init(ctx, four ? 4 : 2, ORD_DEGLEX, modulus);

    nmod_mpoly_t base, term, result;
    nmod_mpoly_init(base, ctx);
    nmod_mpoly_init(term, ctx);
    nmod_mpoly_init(result, ctx);

    if (four) {
        nmod_mpoly_set_ui(base, 1, ctx);
        for (slong v = 0; v < 4; v++) {
            nmod_mpoly_gen(term, v, ctx);
            nmod_mpoly_add(base, base, term, ctx);
        }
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

    if (mode == "mul") {
        nmod_mpoly_t f, g;
        nmod_mpoly_init(f, ctx);
        nmod_mpoly_init(g, ctx);
        nmod_mpoly_pow_ui(f, base, k, ctx);
        nmod_mpoly_add_ui(g, f, 1, ctx);
        nmod_mpoly_mul(result, f, g, ctx);
        nmod_mpoly_clear(f, ctx);
        nmod_mpoly_clear(g, ctx);
    } else {
        nmod_mpoly_pow_ui(result, base, k, ctx);
    }

    print_vexal(result, ctx, four ? names4 : names2);
    report_size(result, ctx);

    nmod_mpoly_clear(result, ctx);
    nmod_mpoly_clear(term, ctx);
    nmod_mpoly_clear(base, ctx);
    nmod_mpoly_ctx_clear(ctx);
    return 0;
}
