// tests/fuzz/statement_cost.cpp: the estimated work of a statement (see statement_cost.h).
//
// Sizes are bounds, kept as doubles: a value has at most `terms` terms, of total degree at most
// `degree`, in the variables of `vars`. A value exact in the engine's sense (no negative
// exponent, no degree past 32767) has at most as many terms as there are monomials of its degree
// in its variables; no value has more terms than the memory budget can hold.
#include "statement_cost.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/memory.h"
#include "base/texts.h"
#include "budget.h"
#include "expr/parse.h"
#include "expr/scan.h"
#include "factor/factor.h"
#include "numtheory/numtheory.h"
#include "poly/engine.h"
#include "vars/vartable.h"

namespace {

// Work units of the operations, about one for each term an operation touches (a product's term
// costs PRODUCT_UNITS). The products' log factor is that of the heap and of the merges two by
// two; the dense methods cost less.
constexpr double PRODUCT_UNITS = 4;
constexpr double STATEMENT_UNITS = 200;        // reading, classifying and ending a statement
constexpr double OPERATION_UNITS = 100;        // setting up one operation of the engine
constexpr double PASS_UNITS = 4000;            // setting up one substitution pass
constexpr double NAME_UNITS = 2000;            // looking a name up among the 255 slots
constexpr double HOPELESS_UNITS = 1e15;        // far more than any budget
constexpr double PRINT_UNITS_PER_TERM = 8;     // and per variable of a term
constexpr double DIVISOR_LISTING_UNITS = 50000; // the trial divisions that list the divisors of a bound
constexpr double CANDIDATE_UNITS = 15;         // one term of one candidate root's evaluation
constexpr double QUARTIC_PAIR_UNITS = 200;     // one pair (p, r) of the quartic search
constexpr double PRIME_UNITS_PER_NUMBER = 3;   // sieving and listing, per number of the range
constexpr double SEGMENT_UNITS = 8000;         // each sieve segment: the base primes' pass
#ifdef VEXAL_CHECK_CANONICAL
constexpr double CHECK_UNITS_PER_WORD = 12;    // the checking build's look at every stored value
#else
constexpr double CHECK_UNITS_PER_WORD = 0;
#endif

struct Shape {
    double terms = 1;
    double degree = 0;
    std::bitset<MAX_VARIABLES> vars;  // by slot
    bool exact = true;
};

// What a term of s costs beside a term of one word: terms of more words take longer to copy,
// compare and merge.
double width_factor(const Shape& s) { return 1 + monomial_words_for(static_cast<int>(s.vars.count())) / 2.0; }

double most_terms() { return static_cast<double>(memory_budget()) / 12; }  // one word and a coefficient each

// The monomials of total degree at most d in n variables: C(n + d, n).
double monomials_up_to(double n, double d) {
    if (n == 0) return 1;
    return std::exp(std::lgamma(n + d + 1) - std::lgamma(n + 1) - std::lgamma(d + 1));
}

double bounded_terms(const Shape& s, double terms) {
    double t = std::min(terms, most_terms());
    if (s.exact) t = std::min(t, monomials_up_to(static_cast<double>(s.vars.count()), s.degree));
    return std::max(t, 1.0);
}

double log2_of(double x) { return std::log2(1 + x); }

struct Estimate {
    double work = 0;     // what the operations take where nothing unusual happens
    double unusual = 0;  // and what more they may take (a division that falls back to the list)
    double most() const { return work + unusual; }
    void add(const Estimate& step, double times) {
        work += step.work * times;
        unusual += step.unusual * times;
    }
    std::map<std::string, int> new_names;  // names the statement registers, and their slots
};

// The slot of a name: the table's, or for a new name the one it will take (new names take the
// lowest free slots, and the slots in use run unbroken from slot 0; past the last slot a name
// is refused, and its slot only stands for it here).
int name_slot(Estimate& e, const std::string& name) {
    int in_use = 0;
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        if (var_table[i].kind == VAR_UNUSED) continue;
        ++in_use;
        if (name == var_table[i].name) return i;
    }
    auto [it, fresh] = e.new_names.emplace(name, in_use + static_cast<int>(e.new_names.size()));
    (void)fresh;
    return std::min(it->second, MAX_VARIABLES - 1);
}

// The shape of a stored value, kept while the value stays where it is.
struct ValueShape {
    const uint64_t* exps = nullptr;
    size_t length = 0;
    Shape shape;
};
ValueShape value_shapes[MAX_VARIABLES];

const Shape& value_shape(int slot) {
    ValueShape& v = value_shapes[slot];
    const Poly& p = var_table[slot].value;
    if (v.exps == p.exps && v.length == p.length) return v.shape;
    v.exps = p.exps;
    v.length = p.length;
    v.shape = Shape{};
    v.shape.terms = static_cast<double>(std::max<size_t>(p.length, 1));
    int most = 0;
    for (size_t t = 0; t < p.length; ++t) {
        const int d = poly_term_degree(p, t);
        most = std::max(most, d < 0 ? -d : d);
        if (d < 0) v.shape.exact = false;
    }
    v.shape.degree = most;
    VarSet negative;
    const VarSet used = poly_vars_in_use(p, &negative);
    for (int s = 0; s < poly_slots(p); ++s)
        if (used.has(s)) v.shape.vars.set(static_cast<size_t>(s));
    if (!negative.empty()) v.shape.exact = false;
    return v.shape;
}

// The operations on shapes, each adding its work -------------------------------------------------
Shape add(Estimate& e, const Shape& a, const Shape& b) {
    Shape r;
    r.vars = a.vars | b.vars;
    r.degree = std::max(a.degree, b.degree);
    r.exact = a.exact && b.exact;
    r.terms = bounded_terms(r, a.terms + b.terms);
    e.work += OPERATION_UNITS + 2 * (a.terms + b.terms) * width_factor(r);
    return r;
}

Shape multiply(Estimate& e, const Shape& a, const Shape& b) {
    Shape r;
    r.vars = a.vars | b.vars;
    r.degree = a.degree + b.degree;
    r.exact = a.exact && b.exact && r.degree <= 32767;
    const double products = a.terms * b.terms;
    r.terms = bounded_terms(r, products);
    e.work += OPERATION_UNITS +
              PRODUCT_UNITS * (products * (4 + log2_of(std::min(a.terms, b.terms))) + r.terms) * width_factor(r);
    return r;
}

Shape divide(Estimate& e, const Shape& a, const Shape& b) {
    Shape q = a;  // quotient and remainder alike: no larger than the dividend's monomials allow
    q.exact = a.exact && b.exact;
    double quotient = q.exact ? bounded_terms(a, a.terms * b.terms) : most_terms();
    if (!q.exact) quotient = std::min(quotient, static_cast<double>(DIVIDE_MAX_STALLS) + a.terms);
    q.terms = bounded_terms(q, a.terms + quotient * b.terms);
    const double width = width_factor(q);
    e.work += OPERATION_UNITS + PRODUCT_UNITS * (a.terms + quotient * b.terms * (4 + log2_of(b.terms))) * width;
    // The list merges every row into the whole remainder. It is the method for wrapped exponents,
    // for a divisor of one term and for terms wider than the heap takes; a divisor whose bound
    // says more terms may still have one term.
    const double list = PRODUCT_UNITS * quotient * (a.terms + quotient * b.terms) * width;
    if (!q.exact || b.terms <= 1 || monomial_words_for(static_cast<int>(q.vars.count())) > HEAP_MAX_WORDS) e.work += list;
    else e.unusual += list;
    return q;
}

Shape power(Estimate& e, const Shape& p, int16_t k) {
    Shape one;
    if (k <= 0) return one;  // a negative count is reported and gives 1
    if (p.terms <= 1 || k == 1) {
        Shape r = p;
        r.degree = p.degree * k;
        r.exact = p.exact && r.degree <= 32767;
        e.work += OPERATION_UNITS + p.terms * width_factor(r);
        return r;
    }
    if (p.terms <= 2) {  // the binomial theorem: one pass over the k + 1 terms, sorted when wrapped
        Shape r = p;
        r.degree = p.degree * k;
        r.exact = p.exact && r.degree <= 32767;
        r.terms = bounded_terms(r, k + 1.0);
        e.work += PRODUCT_UNITS * (k + 1.0) * (r.exact ? 4 : 4 + log2_of(k + 1.0)) * width_factor(r);
        return r;
    }
    Shape result;
    Shape base = p;
    bool have = false;
    for (unsigned n = static_cast<unsigned>(k);;) {
        if (n & 1u) {
            result = have ? multiply(e, result, base) : base;
            have = true;
        }
        n >>= 1;
        if (n == 0) break;
        base = multiply(e, base, base);
    }
    return result;
}

// A pass rebuilds every term on its own and sums them two by two.
double rebuilding_work(const Shape& s) {
    return s.terms * (OPERATION_UNITS + PRODUCT_UNITS * (4 + log2_of(s.terms)) * width_factor(s));
}

bool mentions_defined(const Shape& s) {
    for (int slot = 0; slot < MAX_VARIABLES; ++slot)
        if (s.vars.test(static_cast<size_t>(slot)) && var_table[slot].kind == VAR_DEFINED) return true;
    return false;
}

// One substitution pass: every defined variable of s is replaced by its value.
Shape substitute(Estimate& e, const Shape& s) {
    Shape r;
    r.exact = s.exact;
    double most_degree = 1, most_terms_of_value = 1;
    bool any = false;
    for (int slot = 0; slot < MAX_VARIABLES; ++slot) {
        if (!s.vars.test(static_cast<size_t>(slot))) continue;
        if (var_table[slot].kind != VAR_DEFINED) {
            r.vars.set(static_cast<size_t>(slot));
            continue;
        }
        any = true;
        const Shape& v = value_shape(slot);
        r.vars |= v.vars;
        r.exact = r.exact && v.exact;
        most_degree = std::max(most_degree, v.degree);
        most_terms_of_value = std::max(most_terms_of_value, v.terms);
        // Its powers up to the highest exponent, each from the one below: at most as many
        // products as there are exponents, none larger than the highest power times the value.
        const Shape highest = power(e, v, static_cast<int16_t>(std::min(s.degree, 32767.0)));
        Estimate step;
        multiply(step, highest, v);
        e.add(step, std::min(s.terms, s.degree));
    }
    e.work += rebuilding_work(s);
    if (!any) return s;
    r.degree = s.degree * most_degree;
    r.exact = r.exact && r.degree <= 32767;
    const double per_term = bounded_terms(r, std::pow(most_terms_of_value, std::min(s.degree, 64.0)));
    r.terms = bounded_terms(r, s.terms * per_term);
    e.work += PRODUCT_UNITS * (s.terms * per_term * (4 + log2_of(per_term)) + r.terms * log2_of(s.terms)) * width_factor(r);
    return r;
}

// The grammar of the parser, on shapes ------------------------------------------------------------
int16_t low_16_bits(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

Shape parse_sum(Estimate& e, int depth);

// "(" expression ")" ["^" constant] | constant | name ["^" constant] | constant name ["^" constant]
Shape parse_factor(Estimate& e, int depth) {
    if (scanner.current == '(') {
        if (depth >= MAX_NESTING_DEPTH) {  // refused: the statement ends here
            scanner.cursor += std::strlen(scanner.cursor);
            scanner.current = '\0';
            return Shape{};
        }
        scan_next();
        Shape r = parse_sum(e, depth + 1);
        if (scanner.current != ')') return r;
        scan_next();
        if (scanner.current != '^') return r;
        scan_next();
        return power(e, r, low_16_bits(scan_constant()));  // as the parser reads it, a missing number too
    }
    Shape r;
    e.work += OPERATION_UNITS;  // the term, made from all 255 exponents
    if (ascii_is_digit(scanner.current)) (void)scan_constant();
    if (!ascii_is_letter(scanner.current)) return r;
    std::string name;
    while (ascii_is_letter(scanner.current) || ascii_is_digit(scanner.current)) {
        if (name.size() == static_cast<size_t>(MAX_NAME_LENGTH)) return r;
        name.push_back(static_cast<char>(scanner.current));
        scan_next();
    }
    const int slot = name_slot(e, name);
    r.vars.set(static_cast<size_t>(slot));
    e.work += NAME_UNITS;
    int16_t k = 1;
    if (scanner.current == '^') {
        scan_next();
        k = low_16_bits(scan_constant());
    }
    if (auto_substitution_count > 0 && slot < MAX_VARIABLES && var_table[slot].kind == VAR_DEFINED) {
        // Where the statement only adds, multiplies and raises, its defined names are replaced
        // by their values where they stand, before the operations: the value, as the other
        // passes leave it, raised here. (The passes after the reading are counted as well.)
        Shape value = value_shape(slot);
        for (int pass = 1; pass < auto_substitution_count && mentions_defined(value) && e.most() < HOPELESS_UNITS; ++pass)
            value = substitute(e, value);
        return power(e, value, k);
    }
    r.degree = k < 0 ? 65536.0 + k : k;
    r.exact = k >= 0;
    return r;
}

// factor {("*" | "/" | "%") factor | factor that begins with "("}
Shape parse_term(Estimate& e, int depth) {
    Shape acc = parse_factor(e, depth);
    for (;;) {
        const unsigned char op = scanner.current;
        if (op != '(' && op != '*' && op != '/' && op != '%') return acc;
        if (op != '(') scan_next();
        const Shape f = parse_factor(e, depth);
        acc = op == '/' || op == '%' ? divide(e, acc, f) : multiply(e, acc, f);
    }
}

// ["+" | "-"] term {("+" | "-") term}
Shape parse_sum(Estimate& e, int depth) {
    if (scanner.current == '+' || scanner.current == '-') scan_next();
    Shape r = parse_term(e, depth);
    double count = 1;
    while (scanner.current == '+' || scanner.current == '-') {
        scan_next();
        r = add(e, r, parse_term(e, depth));
        ++count;
    }
    e.work += r.terms * log2_of(count) * width_factor(r);  // the partial sums, merged two by two
    return r;
}

// The shape of an expression read with its defined names replaced where they stand (in_place)
// or read as written, after the substitution passes, its work added.
Shape read_and_substitute(Estimate& e, const char* text, bool in_place) {
    const int16_t passes = auto_substitution_count;
    if (!in_place) auto_substitution_count = 0;  // parse_factor then leaves the names as they are
    scan_start(text);
    Shape s = parse_sum(e, 0);
    auto_substitution_count = passes;
    for (int pass = 0; pass < auto_substitution_count; ++pass) {
        const double left = auto_substitution_count - pass;
        if (!mentions_defined(s)) {  // nothing to put in: the other passes rebuild it term by term
            e.work += (PASS_UNITS + rebuilding_work(s)) * left;
            break;
        }
        if (e.most() > HOPELESS_UNITS) break;  // far past every budget: the statement is cut anyway
        Estimate step;
        step.work = PASS_UNITS;
        const Shape next = substitute(step, s);
        e.add(step, 1);
        // A pass's work depends on the shape alone: once it stays, so does the work.
        const bool same = next.terms == s.terms && next.degree == s.degree && next.exact == s.exact && next.vars == s.vars;
        s = next;
        if (same) {
            e.add(step, left - 1);
            break;
        }
    }
    return s;
}

// The shape of an expression after the substitution passes, its work added. The program reads
// the text again with the values in place only where that is sure to give the same polynomial
// (no division or remainder, no negative exponent, no highest degree lost to cancellation), and
// otherwise substitutes into what the text gives as written, which for a long sum of powers of
// a defined name costs the square of its terms: both ways are estimated, the costlier counts.
Shape expression_shape(Estimate& e, const char* text) {
    if (auto_substitution_count <= 0) return read_and_substitute(e, text, true);
    Estimate in_place = e, as_written = e;
    const Shape replaced = read_and_substitute(in_place, text, true);
    const Shape substituted = read_and_substitute(as_written, text, false);
    const bool first = in_place.most() >= as_written.most();
    e = first ? in_place : as_written;
    return first ? replaced : substituted;
}

void add_printing(Estimate& e, const Shape& s) {
    e.work += s.terms * PRINT_UNITS_PER_TERM * (1 + static_cast<double>(s.vars.count()));
}

// The finders' searches ------------------------------------------------------------------------
double divisor_count(int32_t v) {
    const uint32_t n = magnitude(v);
    if (n < 2) return n;
    PrimeFactorization f;
    prime_factorize(n, f);
    double count = 1;
    for (int i = 0; i < f.count; ++i) count *= f.exponent[i] + 1;
    return count;
}

// The work of one round of "i:" on p, or on a quotient of it with n terms: the finders its
// census and degree call for, each trying the divisors of a coefficient at one end against those
// of one at the other, and the division by what they find. A quotient's end coefficients divide
// p's.
double factor_round_work(const Poly& p, int16_t first, int16_t second, double n) {
    int most = 0;
    for (size_t t = 0; t < p.length; ++t) {
        const int d = poly_term_degree(p, t);
        most = std::max(most, d < 0 ? -d : d);
    }
    const double lead = divisor_count(p.coefs[0]);
    double constant = 0, lead_y = 0;
    for (size_t t = 0; t < p.length; ++t) {
        if (poly_term_is_constant(p, t)) constant = divisor_count(p.coefs[t]);
        if (second >= 0 && lead_y == 0 && poly_exponent(p, t, first) == 0) lead_y = divisor_count(p.coefs[t]);
    }
    const double search = (lead + lead_y) * std::max(constant, 1.0) * (n + 4) * CANDIDATE_UNITS;
    double work = 3 * DIVISOR_LISTING_UNITS + search + (lead + lead_y + constant) * n * CANDIDATE_UNITS + n * n;
    if (second < 0 && most == 4) work += lead * constant * 2 * QUARTIC_PAIR_UNITS;
    if (second < 0 && most >= 4) {  // the reduced finder: one search for each divisor of the exponents' gcd
        int32_t g = 0;
        for (size_t t = 0; t < p.length; ++t) g = gcd(g, static_cast<uint16_t>(poly_exponent(p, t, first)));
        if (g > 1) work += (divisor_count(g) - 1) * (search + lead * constant * 2 * QUARTIC_PAIR_UNITS);
    }
    return work;
}

// "i:": the operand is built as the command builds it, when that is cheap, and then looked at.
// There are at most as many rounds as the degree; after the first they work on quotients, which
// may have as many terms as the degree allows.
StatementCost factor_cost(Estimate& e, const char* text, double cheap) {
    const Shape s = expression_shape(e, text);
    add_printing(e, s);
    if (e.most() > cheap) {  // too costly to build here: a wide bound
        const double finders = s.terms * 1e6;
        return {e.work + finders, e.most() + finders};
    }
    // Building it is the statement's first part, and has the budget of that part.
    budget_start(budget_seconds(e.most() * SECONDS_PER_UNIT), false, std::string("i:") + text,
                 e.most() * SECONDS_PER_UNIT);
    Poly p;
    try {
        p = parse_substituted(text, auto_substitution_count);  // as "i:" reads its operand
    } catch (const StatementInterrupted&) {
        throw;  // the budget's, as before
    } catch (const StatementAbandoned&) {  // the nesting bound: the statement builds nothing more
    }
    budget_stop();
    var_drop_temporaries();  // the names it registered
    StatementCost cost{e.work, e.most()};
    int16_t first = -1, second = -1;
    if (p.length >= 2 && count_variables(p, first, second) && first >= 0) {
        const double degree = std::abs(static_cast<int>(poly_term_degree(p, 0)));
        const double dense = second < 0 ? degree + 1 : (degree + 1) * (degree + 2) / 2;
        const double round = factor_round_work(p, first, second, static_cast<double>(p.length));
        const double later = factor_round_work(p, first, second, std::max(dense, static_cast<double>(p.length)));
        cost.likely += round + later;
        cost.most += round + later * (std::clamp(degree, 2.0, static_cast<double>(MAX_FACTORS)) - 1);
    }
    poly_release(p);
    poly_memory_trim();
    return cost;
}

double listing_work() {
    double work = 0;
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        if (var_table[i].kind == VAR_UNUSED) continue;
        work += 16;
        if (var_table[i].kind == VAR_DEFINED) {
            const Shape& v = value_shape(i);
            work += v.terms * PRINT_UNITS_PER_TERM * (1 + static_cast<double>(v.vars.count()));
        }
    }
    return work;
}

// The checking build looks at every stored value at the end of every statement (and the
// estimate of "i:" once more); a definition adds its value to them.
double checking_work() {
    double words = 0;
    for (int i = 0; i < MAX_VARIABLES; ++i)
        if (var_table[i].kind == VAR_DEFINED)
            words += static_cast<double>(var_table[i].value.length) * (1 + var_table[i].value.words);
    return 2 * words * CHECK_UNITS_PER_WORD;
}

double prime_list_work(const char* text) {
    const char* dash = std::strchr(text, '-');
    if (dash == nullptr) return 0;
    const std::string before(text, dash);
    const uint32_t a = ascii_read_number(before.c_str());
    const uint32_t b = ascii_read_number(dash + 1);
    if (b < a) return 0;
    const double width = static_cast<double>(b - a) + 1;
    const double segments = std::ceil(width / 2 / static_cast<double>(SIEVE_SEGMENT_SLOTS));
    return width * PRIME_UNITS_PER_NUMBER + segments * SEGMENT_UNITS;
}

}  // namespace

StatementCost statement_cost(const char* s) {
    Estimate e;
    e.work = STATEMENT_UNITS + checking_work();
    auto just = [](double w) { return StatementCost{w, w}; };
    auto of = [&e](double more) { return StatementCost{e.work + more, e.most() + more}; };
    if (s[0] != '\0' && s[1] == ':') {
        const unsigned char c = static_cast<unsigned char>(s[0]);
        switch (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) {
        case 'e': return just(e.work + prime_list_work(s + 2));
        case 'l': return just(e.work + listing_work());
        case 'c': return just(e.work + listing_work() / PRINT_UNITS_PER_TERM);  // every value freed
        case 'i': return factor_cost(e, s + 2, 2e7);
        default: return just(e.work);  // "s:" (a 32-bit number), "n:", "z:", "h:", "q:" and the unknown
        }
    }
    const char* equals = std::strchr(s, '=');
    if (ascii_is_letter(static_cast<unsigned char>(s[0])) && equals != nullptr) {
        const int16_t passes = auto_substitution_count;
        auto_substitution_count = 0;  // a definition stores its value as written
        const Shape value = expression_shape(e, equals + 1);
        auto_substitution_count = passes;
        return of(value.terms * (1 + CHECK_UNITS_PER_WORD * (2 + monomial_words_for(static_cast<int>(value.vars.count())))));
    }
    const Shape value = expression_shape(e, s);
    add_printing(e, value);
    return of(0);
}
