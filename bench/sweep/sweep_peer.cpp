// The FLINT peer of the sweep's cells: the same arithmetic as vexal, with coefficients modulo
// 2^32 (nmod_mpoly, n = 2^32), as a whole process that prints its result in vexal's format.
//
//   sweep_peer CELL [THREADS]
//
// CELL is a file written by sweep.py: a first line "N K1 K2", then the terms of a and of b, each
// list ended by a line "end": one term a line, its coefficient and its N exponents. The peer
// forms a^K1 * (b^K2 + 1) in the variables a1 .. aN (degree-then-lexicographic order, a1 first),
// as vexal does for g=(a)^K1, h=(b)^K2+1, n:1, g*h. THREADS is FLINT's thread limit (1 when
// absent). On standard error it writes "terms T".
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
    }
};

void print_vexal(const nmod_mpoly_t p, const nmod_mpoly_ctx_t ctx, const std::vector<std::string>& names)
{
    Out out;
    out.buf.reserve(1 << 21);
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
            out.str(names[size_t(v)].c_str());
            if (e > 1) { out.str("^"); out.uint(e); }
            written = true;
        }
        if (out.buf.size() > (1u << 20)) out.flush();
    }
    out.str("\n");
    out.flush();
}

// Reads terms up to the line "end" into p.
bool read_terms(FILE* in, nmod_mpoly_t p, slong n, const nmod_mpoly_ctx_t ctx)
{
    std::vector<ulong> e(static_cast<size_t>(n));
    char word[32];
    for (;;) {
        if (std::fscanf(in, "%31s", word) != 1) return false;
        if (std::strcmp(word, "end") == 0) return true;
        long c = std::strtol(word, nullptr, 10);
        for (slong v = 0; v < n; v++) {
            unsigned long x;
            if (std::fscanf(in, "%lu", &x) != 1) return false;
            e[size_t(v)] = x;
        }
        ulong cm = ulong(c) & 0xFFFFFFFFu;
        nmod_mpoly_t t;
        nmod_mpoly_init(t, ctx);
        nmod_mpoly_set_coeff_ui_ui(t, cm, e.data(), ctx);
        nmod_mpoly_add(p, p, t, ctx);
        nmod_mpoly_clear(t, ctx);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: sweep_peer CELL [THREADS]\n");
        return 2;
    }
    if (argc == 3) flint_set_num_threads(std::atoi(argv[2]));
    FILE* in = std::fopen(argv[1], "r");
    long n, k1, k2;
    if (in == nullptr || std::fscanf(in, "%ld %ld %ld", &n, &k1, &k2) != 3 || n < 1) {
        std::fprintf(stderr, "sweep_peer: cannot read %s\n", argv[1]);
        return 2;
    }
    nmod_mpoly_ctx_t ctx;
    nmod_mpoly_ctx_init(ctx, n, ORD_DEGLEX, ulong(1) << 32);
    nmod_mpoly_t a, b, r;
    nmod_mpoly_init(a, ctx);
    nmod_mpoly_init(b, ctx);
    nmod_mpoly_init(r, ctx);
    if (!read_terms(in, a, n, ctx) || !read_terms(in, b, n, ctx)) {
        std::fprintf(stderr, "sweep_peer: bad terms in %s\n", argv[1]);
        return 2;
    }
    std::fclose(in);
    std::vector<std::string> names;
    for (long v = 1; v <= n; v++) names.push_back("a" + std::to_string(v));
    nmod_mpoly_pow_ui(a, a, ulong(k1), ctx);
    nmod_mpoly_pow_ui(b, b, ulong(k2), ctx);
    nmod_mpoly_add_ui(b, b, 1, ctx);
    nmod_mpoly_mul(r, a, b, ctx);
    print_vexal(r, ctx, names);
    std::fprintf(stderr, "terms %ld\n", long(nmod_mpoly_length(r, ctx)));
    nmod_mpoly_clear(r, ctx);
    nmod_mpoly_clear(b, ctx);
    nmod_mpoly_clear(a, ctx);
    nmod_mpoly_ctx_clear(ctx);
    return 0;
}
