// tests/unit/support/oracle.cpp: the literal model (see oracle.h).
#include "oracle.h"

#include <algorithm>
#include <cstdio>

// Computes polynomial arithmetic by the plainest route, so that the engine's results have
// something independent to be compared with. Sums, products, division, substitution and random
// polynomials all build their lists through oracle_add_term, which keeps terms strictly ordered by
// oracle_compare_monomials and free of zero coefficients. Coefficients wrap at 32 bits and
// exponents at 16, with the work done on unsigned values because signed overflow is undefined.
// to_oracle and from_oracle carry terms to and from the engine's Poly in the order they stand.
int16_t oracle_degree(const Exponents& e) {
    uint16_t sum = 0;
    for (int16_t v : e) sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(v));
    return static_cast<int16_t>(sum);
}

Exponents oracle_add_exponents(const Exponents& a, const Exponents& b) {
    Exponents r;
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a[i]) + static_cast<uint16_t>(b[i])));
    return r;
}

// The difference can wrap even when oracle_divides holds: 32767 - (-1) gives -32768.
Exponents oracle_sub_exponents(const Exponents& a, const Exponents& b) {
    Exponents r;
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a[i]) - static_cast<uint16_t>(b[i])));
    return r;
}

// The comparison is signed, so an exponent of -2 in d divides one of -1 in m.
bool oracle_divides(const Exponents& m, const Exponents& d) {
    for (size_t i = 0; i < m.size(); ++i)
        if (d[i] > m[i]) return false;
    return true;
}

namespace {

int32_t add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
int32_t neg32(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// The magnitude is unsigned so that INT32_MIN has one: 2147483648.
uint32_t mag32(int32_t a) { return a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a); }
// Divides magnitudes and then restores the sign, which truncates toward zero: -7 / 2 gives -3.
// INT32_MIN / -1 wraps back to INT32_MIN instead of overflowing. b must not be 0.
int32_t div32(int32_t a, int32_t b) {
    uint32_t q = mag32(a) / mag32(b);
    return static_cast<int32_t>((a < 0) != (b < 0) ? 0u - q : q);
}

}  // namespace

// Returns -1 when a stands earlier in the list: the higher degree first, then the larger exponent
// in the lowest slot that differs. The degree is the wrapped one, so exponents 32767 and 1 sum to
// -32768 and that monomial sorts after a constant.
int oracle_compare_monomials(const Exponents& a, const Exponents& b) {
    int16_t da = oracle_degree(a), db = oracle_degree(b);
    if (da > db) return -1;
    if (db > da) return 1;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] > b[i]) return -1;
        if (a[i] < b[i]) return 1;
    }
    return 0;
}

void oracle_add_term(OPoly& p, int32_t c, const Exponents& e) {
    if (c == 0) return;
    for (size_t k = 0; k < p.size(); ++k) {
        int order = oracle_compare_monomials(e, p[k].exps);
        if (order < 0) {
            p.insert(p.begin() + static_cast<long>(k), OTerm{c, e});
            return;
        }
        if (order == 0) {
            p[k].coef = add32(p[k].coef, c);
            // A cancelled term must go, since division reads the first term as a nonzero leading
            // one and the comparison of lists goes term by term.
            if (p[k].coef == 0) p.erase(p.begin() + static_cast<long>(k));
            return;
        }
    }
    p.push_back(OTerm{c, e});
}

OPoly oracle_add(const OPoly& a, const OPoly& b) {
    OPoly r = a;
    for (const OTerm& t : b) oracle_add_term(r, t.coef, t.exps);
    return r;
}

OPoly oracle_sub(const OPoly& a, const OPoly& b) {
    OPoly r = a;
    for (const OTerm& t : b) oracle_add_term(r, neg32(t.coef), t.exps);
    return r;
}

OPoly oracle_mul(const OPoly& a, const OPoly& b) {
    OPoly r;
    // A product of coefficients that wraps to 0, such as 65536 * 65536, adds no term.
    for (const OTerm& s : a)
        for (const OTerm& t : b) oracle_add_term(r, mul32(s.coef, t.coef), oracle_add_exponents(s.exps, t.exps));
    return r;
}

// Subtracts multiples of b from r until r's leading term can't be reduced. For 7x by 2, the first
// pass puts 3 in q and leaves x; the second finds 1 smaller than 2 and stops. q is cleared before
// a is read, so it must not be the same object as a, and neither output may be b.
bool oracle_divide(const OPoly& a, const OPoly& b, OPoly& q, OPoly& r, long max_steps) {
    q.clear();
    r = a;
    if (b.empty() || r.empty()) return true;
    const Exponents D = b[0].exps;
    const int32_t delta = b[0].coef;
    Exponents L = r[0].exps;
    // With wrapping exponents the leading monomial need not fall from pass to pass, so the count
    // of passes is what guarantees an end.
    for (long step = 0; step < max_steps; ++step) {
        if (!oracle_divides(L, D)) return true;
        int32_t lambda = r[0].coef;
        if (mag32(lambda) >= mag32(delta)) {
            Exponents E = oracle_sub_exponents(L, D);
            int32_t kappa = div32(lambda, delta);
            oracle_add_term(q, kappa, E);
            for (const OTerm& t : b) oracle_add_term(r, mul32(neg32(t.coef), kappa), oracle_add_exponents(t.exps, E));
        }
        // lambda is still the coefficient from before the subtraction. The test for an empty r
        // must come before r[0] is read below.
        if (div32(lambda, delta) == 0 || r.empty()) return true;
        L = r[0].exps;
    }
    return false;
}

OPoly oracle_pow(const OPoly& p, int n) {
    if (n == 0) return OPoly{OTerm{1, Exponents{}}};
    if (n == 1) return p;
    return oracle_mul(p, oracle_pow(p, n - 1));
}

// Builds each term's replacement in acc, starting from its coefficient. With x = y + 1, 2xy goes
// from 2 to 2y + 2 and then 2y^2 + 2y. Values are multiplied in as they are, so defined variables
// inside them stay for a later pass.
OPoly oracle_substitute(const OPoly& p, const std::vector<const OPoly*>& values) {
    OPoly result;
    for (const OTerm& t : p) {
        OPoly acc{OTerm{t.coef, Exponents{}}};
        for (size_t i = 0; i < t.exps.size(); ++i) {
            int16_t e = t.exps[i];
            if (e == 0) continue;
            if (i < values.size() && values[i] != nullptr) {
                if (e > 0) acc = oracle_mul(oracle_pow(*values[i], e), acc);
            } else {
                Exponents single{};
                single[i] = e;
                acc = oracle_mul(acc, OPoly{OTerm{1, single}});
            }
        }
        for (const OTerm& u : acc) oracle_add_term(result, u.coef, u.exps);
    }
    return result;
}

// As the order's definition puts it: the first place where the two lists of terms differ, in
// the coefficient or in any of the 255 exponents, decides. There a's term comes first when its
// monomial sorts before b's or its coefficient is the smaller; a list that ends there is the
// smaller.
int oracle_poly_compare(const OPoly& a, const OPoly& b) {
    auto same = [](const OTerm& s, const OTerm& t) { return s.coef == t.coef && s.exps == t.exps; };
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), same);
    if (ia == a.end() || ib == b.end()) return ia == a.end() ? (ib == b.end() ? 0 : -1) : 1;
    const bool a_first = oracle_compare_monomials(ia->exps, ib->exps) < 0 || ia->coef < ib->coef;
    return a_first ? -1 : 1;
}

// Copies without sorting or merging, so terms the engine left out of order still show up in a
// comparison.
OPoly to_oracle(const Poly& p) {
    OPoly r;
    for (size_t i = 0; i < p.length; ++i) {
        OTerm t{p.coefs[i], {}};
        poly_term_exponents(p, i, t.exps);
        r.push_back(t);
    }
    return r;
}

// Nothing is sorted here, so p must already be in list order, as lists built by oracle_add_term
// are.
Poly from_oracle(const OPoly& p) {
    Poly r;
    for (const OTerm& o : p) poly_push_term(r, o.coef, o.exps);
    return r;
}

std::string describe(const OPoly& p) {
    if (p.empty()) return "0";
    // One past the highest slot used by any term, so that every term prints the same number of
    // exponents: 3x^2 - 1 in slot 0 reads "3[2] -1[0]", and a lone 5 reads "5[]".
    size_t used = 0;
    for (const OTerm& t : p)
        for (size_t i = 0; i < t.exps.size(); ++i)
            if (t.exps[i] != 0 && i + 1 > used) used = i + 1;
    std::string s;
    for (const OTerm& t : p) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%d[", s.empty() ? "" : " ", static_cast<int>(t.coef));
        s += buf;
        for (size_t i = 0; i < used; ++i) {
            std::snprintf(buf, sizeof buf, "%s%d", i ? "," : "", static_cast<int>(t.exps[i]));
            s += buf;
        }
        s += "]";
    }
    return s;
}

// The result depends on the order and number of draws, so adding or moving one changes the
// polynomials that a fixed seed gives. It can be empty, since a small coefficient may be 0 and
// terms may cancel.
OPoly random_oracle(std::mt19937& rng, const RandomShape& shape) {
    std::uniform_int_distribution<int> terms(1, shape.max_terms);
    std::uniform_int_distribution<int> exps(shape.exp_lo, shape.exp_hi);
    std::uniform_int_distribution<int> small(-9, 9);
    std::uniform_int_distribution<uint32_t> any;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Values at which products start to wrap: 46341 squared is 2147488281, just above INT32_MAX.
    static const int32_t edges[] = {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1, 65536,
                                    -65536, 46341, -46341, 1 << 30, 3, -1, 1};
    OPoly p;
    int n = terms(rng);
    for (int k = 0; k < n; ++k) {
        Exponents e{};
        for (int i = 0; i < shape.vars; ++i)
            if (unit(rng) >= shape.zero_exponent_chance)
                e[static_cast<size_t>(shape.slots ? shape.slots[i] : i)] = static_cast<int16_t>(static_cast<uint16_t>(exps(rng) * shape.stride));
        int32_t c;
        if (!shape.big_coefs) c = small(rng);
        else if (unit(rng) < 0.5) c = edges[any(rng) % (sizeof edges / sizeof edges[0])];
        else c = static_cast<int32_t>(any(rng));
        oracle_add_term(p, c, e);
    }
    return p;
}
