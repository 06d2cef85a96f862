// Every operand of the factorization benchmark (bench/factor/*.txt), the slowest ones known among
// them: each search of the finders gives what the literal search gives, on the primitive part
// that the driver hands the finders.
#include <algorithm>
#include <fstream>
#include <string>

#include "factor/search.h"
#include "factor_fixture.h"
#include "literal_finders.h"

namespace {

using factor_test::FactorTest;
using factor_test::poly_of;
using factor_test::text_of;

// The folder is found from this source file's own path, so the working directory does not matter.
// A file that does not open adds no lines and raises no error here. Blank lines and lines starting
// with '#' are skipped.
std::vector<std::string> bench_operands() {
    const std::string here = __FILE__;
    const std::string folder = here.substr(0, here.rfind('/')) + "/../../../bench/factor/";
    std::vector<std::string> operands;
    for (const char* name : {"operands.txt", "slow_operands.txt"}) {
        std::ifstream file(folder + name);
        for (std::string line; std::getline(file, line);)
            if (!line.empty() && line[0] != '#') operands.push_back(line);
    }
    return operands;
}

// The operand without its content and monomial factor, as the driver leaves it.
Poly primitive(const Poly& p) {
    Exponents m;
    monomial_factor(p, m);
    Poly divisor;
    poly_add_term(divisor, poly_content(p), m);
    Poly quotient;
    // When the division does not come out exactly, the operand goes on whole.
    if (!divides_exactly(p, divisor, &quotient)) poly_copy(quotient, p);
    return quotient;
}

// Turns 2*x*y into 2xy. Digits on both sides of a star would run together, 2*3 becoming 23, so an
// operand must not multiply two numerals.
std::string without_stars(std::string s) {
    std::string t;
    for (char c : s)
        if (c != '*') t.push_back(c);
    return t;
}

class BenchOperands : public FactorTest {};

// Each search of the finders on the operand gives what the literal search gives.
void expect_literal_agrees(const std::string& operand) {
    {
        const Poly p = primitive(poly_of(without_stars(operand).c_str()));
        int16_t x = -1, y = -1;
        ASSERT_TRUE(count_variables(p, x, y)) << operand;
        FinderTerms t;
        finder_terms(p, x, y, t);
        if (y < 0) {
            // The rational roots, and the quartic's first candidate.
            int32_t cst = 0;
            for (size_t j = 0; j < t.coef.size(); ++j)
                if (t.ex[j] == 0) cst = wrap_abs(t.coef[j]);
            LineTerms line;
            line_terms(t, false, 0, line);
            std::vector<int32_t> qs, ps;
            divisors_ascending(wrap_abs(t.coef[0]), qs);
            divisors_ascending(cst, ps);
            int32_t q = 0, s = 0, want_q = 0, want_s = 0;
            const bool found = first_rational_root(line, wrap_abs(t.coef[0]), cst, q, s);
            ASSERT_EQ(found, literal::first_rational_root_over(line, qs, ps, want_q, want_s)) << operand;
            if (found) {
                EXPECT_EQ(q, want_q) << operand;
                EXPECT_EQ(s, want_s) << operand;
            }
            int32_t a[5];
            if (t.ex[0] == 4 && coefficients_by_exponent(t.coef, t.ex, 4, a)) {
                int32_t pp = 0, qq = 0, rr = 0, want_p = 0, want_qq = 0, want_r = 0;
                const bool split = quartic_split(a, pp, qq, rr);
                ASSERT_EQ(split, literal::quartic_split(a, want_p, want_qq, want_r)) << operand;
                if (split) {
                    EXPECT_EQ(pp, want_p) << operand;
                    EXPECT_EQ(qq, want_qq) << operand;
                    EXPECT_EQ(rr, want_r) << operand;
                }
            }
        } else {
            const Poly got = bivariate_linear_factor(p, x, y);
            const Poly want = literal::bivariate_linear_factor(p, x, y);
            EXPECT_EQ(poly_compare(got, want), 0) << operand << ": " << text_of(got) << " against " << text_of(want);
        }
    }
}

TEST_F(BenchOperands, EverySearchGivesWhatTheLiteralSearchGives) {
    const std::vector<std::string> operands = bench_operands();
    ASSERT_GT(operands.size(), 25u);
    for (const std::string& operand : operands) expect_literal_agrees(operand);
}

// Quartics whose leading and constant coefficients both have thousands of divisors, and their
// multiples by small primes, with middle coefficients that split nothing early, near the ends of
// the range and small, taken in turn: the searches run over every pair of divisors.
TEST_F(BenchOperands, CompositeEndsGiveWhatTheLiteralSearchGives) {
    const char* const ends[] = {"720720", "1441440", "1396755360", "1470268800", "2095133040", "10090080"};
    const char* const middles[] = {"-1234567x^3+7654321x^2-1111111x+", "+7x^3+5x^2+3x+",
                                   "+218243025x^3-1073741824x^2+1102701600x-"};
    size_t turn = 0;
    for (const char* lead : ends)
        for (const char* cst : ends) expect_literal_agrees(std::string(lead) + "x^4" + middles[turn++ % 3] + cst);
}

// The composite set of the factorization benchmark (bench/factor/composite.py), whole: the ends
// 720720, 1441440, 1396755360, 1470268800, 2095133040 and the multiples of the first two by 2, 3,
// 5 and 7 below 2^31, every pair of them, each with the three sets of middle coefficients.
class CompositeSet : public FactorTest {};

TEST_F(CompositeSet, EveryOperandGivesWhatTheLiteralSearchGives) {
    std::vector<int64_t> ends = {720720, 1441440, 1396755360, 1470268800, 2095133040};
    for (int64_t base : {int64_t{720720}, int64_t{1441440}})
        for (int64_t prime : {2, 3, 5, 7})
            if (base * prime < (int64_t{1} << 31) && std::find(ends.begin(), ends.end(), base * prime) == ends.end())
                ends.push_back(base * prime);
    ASSERT_EQ(ends.size(), 12u);
    const char* const middles[] = {"+7x^3+5x^2+3x+", "+218243025x^3-1073741824x^2+1102701600x+",
                                   "-1234567x^3+7654321x^2-1111111x+"};
    for (int64_t lead : ends)
        for (int64_t cst : ends)
            for (const char* middle : middles)
                expect_literal_agrees(std::to_string(lead) + "x^4" + middle + std::to_string(cst));
}

}  // namespace
