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
#include "expr/parse.h"

#include <cstdint>
#include <sys/resource.h>
#include <utility>
#include <vector>

#include "expr/scan.h"
#include "base/interrupt.h"
#include "base/texts.h"
#include "vars/vartable.h"

namespace {

int  nesting_depth = 0;   // groups open at the scanner's position
bool abandoned = false;   // the nesting bound was met; the rest of the text is skipped
uintptr_t stack_base = 0; // the frame where the statement's parse began

// The stack that nested groups may take: three quarters of the stack limit, and at most 48 MB.
// A level takes a few hundred bytes, and several times that in a sanitized build, so the fixed
// bound alone does not keep a small stack, or a sanitized build, from overflowing.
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

bool stack_nearly_full() {
    uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here < stack_base && stack_base - here > stack_allowance();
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

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_alphanumeric(unsigned char c) { return is_digit(c) || is_letter(c); }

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
// level of parentheses costs only the frames of parse_sum, parse_term, parse_factor and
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
Poly parse_sum() {
    const unsigned char sign = scanner.current;
    if (sign == '+' || sign == '-') scan_next();
    Poly r = parse_term();
    if (sign == '-') poly_neg(r);  // the same as multiplying by the constant -1
    if (scanner.current == '+' || scanner.current == '-') add_further_terms(r);
    if (!ends_expression(scanner.current)) report_error(MSG_BAD_END);  // nothing is consumed
    return r;
}

[[gnu::noinline]] Poly refuse_nesting() {
    report_error(MSG_NESTING_TOO_DEEP);
    abandoned = true;
    scan_skip_to_end();  // every open level now meets the end of the text
    return Poly{};
}

// The ")" of a group whose value is r, and its power.
[[gnu::noinline]] void close_group(Poly& r) {
    if (scanner.current != ')') {
        report_error(MSG_NO_CLOSE_PAREN);  // the inner value, and no "^" is looked at
        return;
    }
    scan_next();
    if (scanner.current == '^') {
        scan_next();
        const int16_t k = low_16_bits(scan_constant());
        r = poly_pow(r, k);
    }
}

// "(" expression ")" ["^" constant]; current is the "(".
Poly parse_group() {
    if (nesting_depth >= MAX_NESTING_DEPTH || stack_nearly_full()) return refuse_nesting();
    ++nesting_depth;
    scan_next();
    Poly r = parse_expression();
    --nesting_depth;
    if (!abandoned) close_group(r);
    return r;
}

// constant | name ["^" constant] | constant name ["^" constant]. Kept out of line so that the
// name buffer does not sit in the frames of the recursion through groups.
[[gnu::noinline]] Poly parse_monomial() {
    int32_t coefficient = 1;
    bool found = false;
    int16_t slot = -1;
    int16_t exponent = 0;
    if (is_digit(scanner.current)) {
        coefficient = scan_constant();
        found = true;
    }
    if (is_letter(scanner.current)) {
        char name[MAX_NAME_LENGTH + 1];
        int length = 0;
        while (is_alphanumeric(scanner.current)) {
            if (length == MAX_NAME_LENGTH) {  // the scanner stays on the 32nd character
                report_error(MSG_NAME_TOO_LONG);
                return Poly{};
            }
            name[length++] = static_cast<char>(scanner.current);
            scan_next();
        }
        name[length] = '\0';
        slot = var_lookup(name, VAR_MODE_REFERENCE, nullptr);
        if (slot < 0) return Poly{};
        if (scanner.current == '^') {
            scan_next();
            exponent = low_16_bits(scan_constant());
        } else {
            exponent = 1;
        }
        found = true;
    }
    if (!found) {
        report_error(MSG_NO_FACTOR);  // nothing consumed
        return Poly{};
    }
    Poly t;  // 0x: the zero polynomial, x stays registered
    Exponents e = ZERO_EXPONENTS;
    if (slot >= 0) e[static_cast<size_t>(slot)] = exponent;
    poly_add_term(t, coefficient, e);
    return t;
}

}  // namespace

Poly parse_expression(const char* text) {
    stack_base = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    abandoned = false;
    nesting_depth = 0;
    scan_start(text);
    return parse_sum();
}

Poly parse_expression() { return parse_sum(); }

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
    acc = op == '*' ? poly_mul(acc, f) : op == '/' ? poly_quotient(acc, f) : poly_remainder(acc, f);
    interrupt_poll();
    return true;
}

}  // namespace

// term = factor {("*" | "/" | "%") factor | factor that begins with "("}
Poly parse_term() {
    Poly acc = parse_factor();
    while (apply_next_factor(acc)) {
    }
    return acc;
}

Poly parse_factor() { return scanner.current == '(' ? parse_group() : parse_monomial(); }

bool parse_was_abandoned() { return abandoned; }
