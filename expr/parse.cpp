// expr/parse.cpp: the expression parser.
//
//   expression = ["+" | "-"] term {("+" | "-") term}
//   term       = factor {("*" | "/" | "%") factor | factor that begins with "("}
//   factor     = "(" expression ")" ["^" constant]
//              | constant | name ["^" constant] | constant name ["^" constant]
//
// Values are built as the text is read. The terms of a sum are added through a binary counter
// of partial sums (a sum of 2^k terms is merged only with another of 2^k terms), so a sum of
// many distinct terms costs n log n, never n^2; the sum itself does not depend on the order in
// which its terms are added.
//
// An expression to be substituted (parse_substituted) has one rule: its text is read a second
// time, each defined variable replaced by its value, exactly when that gives the polynomial that
// substituting the literal result gives (second_reading_is_exact) and costs less
// (second_reading_pays). Substitution of the defined variables is a ring homomorphism as long as
// no exponent of a defined variable wraps past MAX_EXACT_DEGREE or is negative, so then reading
// with each defined variable replaced gives what substituting the expanded expression gives, at
// the cost of the expression written out. The first reading, which reports every error, notes
// what decides it: a "/" or a "%" (not ring operations), a negative exponent of a defined
// variable, and the largest sum of defined variables' exponents among the products and powers
// it forms. The second reading is quiet.
#include "expr/parse.h"

#include <algorithm>
#include <cstdint>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/stack.h"
#include "base/texts.h"
#include "expr/scan.h"
#include "poly/monomial.h"
#include "vars/vartable.h"

namespace {

int  nesting_depth = 0;   // groups open at the scanner's position
uintptr_t stack_base = 0; // the frame where the statement's parse began

// The rules of the grammar above, one function each; groups make them call one another.
Poly parse_expression();
Poly parse_term();
Poly parse_factor();

// The two readings of parse_substituted. While noting (the first reading), the defined variables
// read and what decides whether the second may replace them; while replacing (the second), the
// value each defined slot is read as.
struct Reading {
    bool                noting = false;
    bool                division = false;  // a "/" or "%" was applied
    bool                negative = false;  // a defined variable had a negative exponent
    int64_t             degree = 0;        // the largest sum of defined exponents in a product
    uint8_t             seen[MAX_VARIABLES] = {};  // the defined slots read, in seen_count
    int                 seen_count = 0;
    bool                is_seen[MAX_VARIABLES] = {};
    const Poly* const*  replace = nullptr;  // per slot: its value, or null where the variable stays
};
Reading reading;

void report(const char* message) {
    if (!scanner.quiet) report_error(message);
}

// The largest sum, over p's terms, of the exponents of the defined variables read so far (the
// only defined variables p can hold); a negative one is noted.
int64_t defined_degree(const Poly& p) {
    int64_t largest = 0;
    for (size_t t = 0; t < p.length; ++t) {
        int64_t sum = 0;
        for (int k = 0; k < reading.seen_count; ++k) {
            const int16_t e = poly_exponent(p, t, reading.seen[k]);
            if (e < 0) reading.negative = true;
            sum += e;
        }
        largest = std::max(largest, sum);
    }
    return largest;
}

// A product of a and b is formed: the largest defined degree among its terms' products.
[[gnu::noinline]] void note_product(const Poly& a, const Poly& b) {
    if (reading.seen_count > 0) reading.degree = std::max(reading.degree, defined_degree(a) + defined_degree(b));
}

// The stack that nested groups may take: three quarters of the stack limit, and at most 48 MB.
// A sanitized build takes more than twice the stack a level (expr/parse.h), so the fixed bound
// alone does not keep a small stack, or a sanitized build, from overflowing.
size_t stack_allowance() {
    static size_t allowance = [] {
        size_t limit = size_t{64} << 20;
        struct rlimit rl;
        if (getrlimit(RLIMIT_STACK, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < limit)
            limit = static_cast<size_t>(rl.rlim_cur);
        return limit / 4 * 3;
    }();
    return allowance;
}

// The stack a level leaves below it, at the least, for what the deepest group does (a product,
// a division, a report); measured from the real bound of the stack, since what ran before the
// parse (and the environment above it) may already take much of a small one.
constexpr size_t STACK_KEPT = STACK_FOR_DIVISION + (size_t{4} << 10);  // and the report

// The second reading of parse_substituted does not ask: it reads the text that the first read to
// its end, and which rule reads which character, at which depth and in which frames, depends on
// the characters alone (a replaced variable is read where its name was, as a leaf), so it opens
// only groups that the first reading opened at the same depth in the same frames, and passed.
// (The fixed bound on the depth, which it still checks, it therefore never meets either.)
bool stack_nearly_full() {
    if (reading.replace != nullptr) return false;
    uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return (here < stack_base && stack_base - here > stack_allowance()) || stack_left() < STACK_KEPT;
}

struct PartialSum {
    Poly     sum;
    uint64_t weight;  // how many terms of the expression it holds
};
// One stack for all nesting levels: a level uses the entries above the size it found, and gives
// them up however it ends (an interrupt included), so the stack is empty between statements.
std::vector<PartialSum> partial_sums;

struct PartialSumsLevel {
    size_t base;
    explicit PartialSumsLevel(size_t b) : base(b) {}
    PartialSumsLevel(const PartialSumsLevel&) = delete;
    PartialSumsLevel& operator=(const PartialSumsLevel&) = delete;
    ~PartialSumsLevel() {
        while (partial_sums.size() > base) partial_sums.pop_back();
    }
};

// The low 16 bits of a constant, as a signed exponent.
int16_t low_16_bits(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

// The top partial sum is added into the one below it.
void merge_top_partial_sums() {
    PartialSum top = std::move(partial_sums.back());
    partial_sums.pop_back();
    PartialSum& below = partial_sums.back();
    poly_add(below.sum, top.sum);
    below.weight += top.weight;
}

void push_term(Poly&& term, size_t base) {
    partial_sums.push_back(PartialSum{std::move(term), 1});
    while (partial_sums.size() >= base + 2 &&
           partial_sums[partial_sums.size() - 2].weight == partial_sums.back().weight)
        merge_top_partial_sums();
}

Poly collect_terms(size_t base) {
    while (partial_sums.size() > base + 1) merge_top_partial_sums();
    Poly sum = std::move(partial_sums.back().sum);
    partial_sums.pop_back();
    return sum;
}

bool ends_expression(unsigned char c) { return c == '\0' || c == '#' || c == ')' || c == ';'; }

// The further terms of a sum, added to r, the first. The helpers of the recursion are kept out of
// line, so that their locals do not sit in the frames of the recursion through groups: each
// level of parentheses costs only the frames of parse_expression, parse_term, parse_factor and
// parse_group, with one polynomial in each.
[[gnu::noinline]] void add_further_terms(Poly& r) {
    const PartialSumsLevel level(partial_sums.size());
    push_term(std::move(r), level.base);
    while (scanner.current == '+' || scanner.current == '-') {
        const bool minus = scanner.current == '-';
        scan_next();
        Poly t = parse_term();
        if (minus) poly_neg(t);  // the same as multiplying by the constant -1
        push_term(std::move(t), level.base);
        interrupt_poll();
    }
    r = collect_terms(level.base);
}

// expression = ["+" | "-"] term {("+" | "-") term}
Poly parse_expression() {
    const unsigned char sign = scanner.current;
    if (sign == '+' || sign == '-') scan_next();
    Poly r = parse_term();
    if (sign == '-') poly_neg(r);  // the same as multiplying by the constant -1
    if (scanner.current == '+' || scanner.current == '-') add_further_terms(r);
    if (!ends_expression(scanner.current)) report(MSG_BAD_END);  // nothing is consumed
    return r;
}

// The statement is abandoned (the rest of its text unread), as Ctrl-C abandons it.
[[noreturn, gnu::noinline]] void refuse_nesting() {
    report(MSG_NESTING_TOO_DEEP);
    throw StatementAbandoned{};
}

// The ")" of a group whose value is r, and its power.
[[gnu::noinline]] void close_group(Poly& r) {
    if (scanner.current != ')') {
        report(MSG_NO_CLOSE_PAREN);  // the inner value, and no "^" is looked at
        return;
    }
    scan_next();
    if (scanner.current == '^') {
        scan_next();
        const int16_t k = low_16_bits(scan_constant());
        // The powers of r are products of r's terms; a negative count (refused, reported by
        // poly_pow) gives 1, as a count of 0 does.
        if (reading.noting && k > 0 && reading.seen_count > 0)
            reading.degree = std::max(reading.degree, k * defined_degree(r));
        r = poly_pow(r, scanner.quiet && k < 0 ? int16_t{0} : k);
    }
}

// "(" expression ")" ["^" constant]; current is the "(".
Poly parse_group() {
    if (nesting_depth >= MAX_NESTING_DEPTH || stack_nearly_full()) refuse_nesting();
    ++nesting_depth;
    scan_next();
    Poly r = parse_expression();
    --nesting_depth;
    close_group(r);
    return r;
}

// A defined variable read with its exponent.
[[gnu::noinline]] void note_defined(int16_t slot, int16_t exponent) {
    if (!reading.is_seen[slot]) {
        reading.is_seen[slot] = true;
        reading.seen[reading.seen_count++] = static_cast<uint8_t>(slot);
    }
    if (exponent < 0) reading.negative = true;
    reading.degree = std::max<int64_t>(reading.degree, exponent);
}

// c times value^e, the factor c x^e with x replaced (e is not negative: the first reading saw to it).
[[gnu::noinline]] Poly replaced(int32_t c, const Poly& value, int16_t e) {
    if (c == 0) return Poly{};
    Poly power = poly_pow(value, e);
    if (c == 1) return power;
    return poly_mul(poly_term(c, -1, 0), power);
}

// constant | name ["^" constant] | constant name ["^" constant]. Kept out of line so that the
// name buffer does not sit in the frames of the recursion through groups.
[[gnu::noinline]] Poly parse_monomial() {
    int32_t coefficient = 1;
    bool found = false;
    int16_t slot = -1;
    int16_t exponent = 0;
    if (ascii_is_digit(scanner.current)) {
        coefficient = scan_constant();
        found = true;
    }
    if (ascii_is_letter(scanner.current)) {
        char name[MAX_NAME_LENGTH + 1];
        int length = 0;
        while (ascii_is_alphanumeric(scanner.current)) {
            if (length == MAX_NAME_LENGTH) {  // the scanner stays on the 32nd character
                report(MSG_NAME_TOO_LONG);
                return Poly{};
            }
            name[length++] = static_cast<char>(scanner.current);
            scan_next();
        }
        name[length] = '\0';
        // A second reading finds every name where the first left it.
        slot = scanner.quiet ? var_find(name) : var_lookup(name, VAR_MODE_REFERENCE, nullptr);
        if (slot < 0) return Poly{};
        if (scanner.current == '^') {
            scan_next();
            exponent = low_16_bits(scan_constant());
        } else {
            exponent = 1;
        }
        found = true;
        if (reading.noting && var_table[slot].kind == VAR_DEFINED) note_defined(slot, exponent);
        if (reading.replace != nullptr && reading.replace[slot] != nullptr)
            return replaced(coefficient, *reading.replace[slot], exponent);
    }
    if (!found) {
        report(MSG_NO_FACTOR);  // nothing consumed
        return Poly{};
    }
    return poly_term(coefficient, slot, exponent);  // 0x: the zero polynomial, x stays registered
}

}  // namespace

Poly parse_expression(const char* text) {
    stack_base = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    nesting_depth = 0;  // also after a parse that was abandoned
    scan_start(text);
    return parse_expression();
}

namespace {

// The next factor of a term and its operator, applied to acc; false when no operator follows.
[[gnu::noinline]] bool apply_next_factor(Poly& acc) {
    unsigned char op = scanner.current;
    if (op == '(') {
        op = '*';  // implicit multiplication; the "(" is the next factor's
    } else if (op == '*' || op == '/' || op == '%') {
        scan_next();
    } else {
        return false;
    }
    const Poly f = parse_factor();
    if (reading.noting) {
        if (op == '*') note_product(acc, f);
        else reading.division = true;
    }
    acc = op == '*' ? poly_mul(acc, f) : op == '/' ? poly_quotient(acc, f) : poly_remainder(acc, f);
    interrupt_poll();
    return true;
}

// term = factor {("*" | "/" | "%") factor | factor that begins with "("}
Poly parse_term() {
    Poly acc = parse_factor();
    while (apply_next_factor(acc)) {
    }
    return acc;
}

// factor = "(" expression ")" ["^" constant] | constant | name ["^" constant] | constant name ...
Poly parse_factor() { return scanner.current == '(' ? parse_group() : parse_monomial(); }

}  // namespace

namespace {

// Sets the readings back however a reading ends (an interrupt included).
struct ReadingScope {
    ReadingScope() = default;
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;
    ~ReadingScope() {
        reading.noting = false;
        reading.replace = nullptr;
        scanner.quiet = false;
    }
};

// Whether some defined variable occurs in p.
bool holds_defined(const Poly& p, const Substitution& values) {
    const VarSet used = poly_vars_in_use(p);
    for (int s = 0; s < poly_slots(p); ++s)
        if (values.value[s] != nullptr && used.has(s)) return true;
    return false;
}

// Whether substituting the literal result costs no more than reading the text again: one
// defined variable was read, its value is homogeneous, and the literal's terms have pairwise
// different degrees once the variable counts as its value's degree. Each term's image is then
// the value's power times a monomial, no two images share a term, and forming the powers one
// from the next and adding the images costs about what the result's terms cost; reading again
// would form the same result through the text's products and powers, (a+1)^30 with a=x+y+z+t
// through the powers of a 5-term sum.
bool substituting_is_cheap(const Poly& literal, const Substitution& values) {
    if (reading.seen_count != 1) return false;
    const int slot = reading.seen[0];
    const Poly& value = *values.value[slot];
    const int16_t d = poly_term_degree(value, 0);
    for (size_t t = 1; t < value.length; ++t)
        if (poly_term_degree(value, t) != d) return false;
    std::vector<int64_t> degrees(literal.length);
    for (size_t t = 0; t < literal.length; ++t)
        degrees[t] = poly_term_degree(literal, t) + int64_t{poly_exponent(literal, t, slot)} * (d - 1);
    std::sort(degrees.begin(), degrees.end());
    return std::adjacent_find(degrees.begin(), degrees.end()) == degrees.end();
}

// Whether reading the text again with each defined variable replaced by its value gives what
// the passes of substitution give on the literal result: the first reading (and its result)
// applied no "/" or "%", met no negative exponent of a defined variable, and formed no product
// or power whose defined degree passes MAX_EXACT_DEGREE; and replacing once does what all the
// passes do, since there is one pass or the values hold no defined variable, which every pass
// after the first then leaves as it is.
bool second_reading_is_exact(const Substitution& values, int16_t passes) {
    if (reading.division || reading.negative || reading.degree > MAX_EXACT_DEGREE) return false;
    for (int k = 0; k < reading.seen_count && passes > 1; ++k)
        if (holds_defined(*values.value[reading.seen[k]], values)) return false;
    return true;
}

// Whether reading again costs less than substituting the literal result, whose defined degree is
// top: not when cancellation took the highest defined degree or a defined variable read out of
// the literal result (substituting what is left is then the cheaper way), nor where
// substituting_is_cheap.
bool second_reading_pays(const Poly& literal, int64_t top, const Substitution& values) {
    if (top != reading.degree) return false;
    const VarSet used = poly_vars_in_use(literal);
    for (int k = 0; k < reading.seen_count; ++k)
        if (!used.has(reading.seen[k])) return false;
    return !substituting_is_cheap(literal, values);
}

}  // namespace

Poly parse_substituted(const char* text, int16_t passes) {
    if (passes <= 0) return parse_expression(text);
    const ReadingScope scope;
    reading = Reading{};
    reading.noting = true;
    Poly literal = parse_expression(text);
    reading.noting = false;
    if (reading.seen_count == 0) return literal;  // no defined variable was read
    const Substitution values = var_substitution();
    const int64_t top = defined_degree(literal);  // a negative exponent in the result is noted too
    if (second_reading_is_exact(values, passes) && second_reading_pays(literal, top, values)) {
        poly_release(literal);  // the second reading's result takes its place: one of them at a time
        reading.replace = values.value;
        scanner.quiet = true;
        return parse_expression(text);  // only Ctrl-C ends it early (stack_nearly_full)
    }
    return poly_substitute_passes(std::move(literal), values, passes);
}
