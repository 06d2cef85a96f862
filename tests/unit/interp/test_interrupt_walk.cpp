// Ctrl-C at any poll of a long statement: the walk runs each statement below once to count its
// polls, then again and again, abandoned at poll 1, 2, 3, ... (every poll up to 96, and beyond
// that the first 16, the first and the last poll of every place that polls, the poll after each
// first, and 64 spread between). Each time the table, the "n:" setting and the engine's bytes
// must be what they were before the statement, the table must keep its invariants, and the
// statement run again in full must print what it printed the first time. Together the statements
// reach every interrupt_poll in the program's sources: the last check reads the sources and
// names any place that none of them reaches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/interrupt.h"
#include "base/output.h"
#include "base/texts.h"
#include "factor/search.h"
#include "interp/statement.h"
#include "vars/vartable.h"
#include "support/capture.h"
#include "support/poll_walk.h"
#include "support/table_check.h"

namespace {

struct WalkCase {
    const char* what;
    const char* setup;      // statements run first, one a line
    const char* statement;  // the statement walked
};

// The combination operator of code page 932.
#define COMBINATIONS "\x82\x62"

const WalkCase CASES[] = {
    {"a dense product", "", "(x+y+1)^8*(x-y+2)^8"},
    {"a dense product by degree, then index", "", "(x^2+y^3+x*y+1)^6*(x^3+y^2+7)^6"},
    {"a heap product", "", "(a^1000+b^1000+c^1000+d^1000+e+1)^4*(a^999+b^998+c^997+d+1)^4"},
    {"a product by rows (wrapped exponents)", "", "(x+y^65535+1)^10*(x-y+1)^10"},
    {"a product past degree 32767, put back in signed order", "", "(x^2000+y+1)^10*(x^1900+y-1)^10"},
    {"a power", "", "(x+y+z+1)^12"},
    {"a long product through transforms, a few entries past them summed apart", "", "p=(x+1)^4096*(x-1)^4096"},
    {"a dense division and its remainder", "", "((x+y+1)^10*(x-y+1)^10+x)%(x+y+1)^10"},
    {"a heap division", "",
     "((a^1000+b^1000+c^1000+d^1000+e+1)^4*(a^999+b^998+c^997+d+1)^4)/(a^999+b^998+c^997+d+1)^4"},
    {"a division by the list", "", "((x+y^65535+1)^10*(x-y+1)^10)/(x-y+1)^10"},
    {"a division by one term, term by term", "", "(x*(x+y+1)^100)/x"},
    {"substitution passes", "x=y^2+y+1\nz=x-y\nn:2", "x^3+(z+1)^4"},
    {"a redefinition", "y=1\nz=w+2\nn:1", "y=(z+w+1)^8*(z-w+2)^8"},
    {"the linear finder", "", "i:720720x^5+x+1"},
    {"the quartic finder", "", "i:1260x^4+56x^3-80x^2+84x+5040"},
    {"the bivariate finder, first line", "", "i:720720x^3+720720y^3+x*y+1"},
    {"the bivariate finder, second line", "", "i:(x^3+y+1)*(x^3+y-1)"},
    {"the reduced finder", "", "i:x^12-1"},
    {"factoring after substitution", "x=y+1\nn:1", "i:(x+2)^6-(y+3)^6+x^2-1"},
    {"a prime listing over four segments", "", "e:4294000000-4294967295"},
    {"a combination", "", "1000000" COMBINATIONS "500000"},
};

// The quartic finder's q search by spans alone, without the runs the gcd marks out: no statement
// runs it in that form, so the walk calls it itself. No q is accepted, and the windows let so
// much through that the spans are halved.
void quartic_search_by_spans() {
    const QuarticPair c{1, 1000, 0, 1000, 1, 1, 1, 1000000};
    int32_t q = 0;
    quartic_first_q_by_spans(c, q);
}

// Runs one statement, as the loop does between its start and its end.
void run(const char* statement) {
    std::string s = statement;
    run_statement(s.data());
}

// A fresh table with the case's setup run.
void set_up(const WalkCase& c) {
    var_table_init();
    auto_substitution_count = 0;
    std::string setup = c.setup;
    size_t from = 0;
    while (from < setup.size()) {
        size_t end = setup.find('\n', from);
        if (end == std::string::npos) end = setup.size();
        const std::string line = setup.substr(from, end - from);
        capture_stdout([&] { run(line.c_str()); });
        from = end + 1;
    }
}

// Fires the interrupt at poll n of body; true when body was abandoned there.
bool abandoned_at(uint64_t n, const std::function<void()>& body) {
    bool stopped = false;
    capture_stdout([&] {
        interrupt_count_start(n);
        try {
            body();
        } catch (const StatementInterrupted&) {
            stopped = interrupt_count_polls() == n;
            statement_abandoned();
        }
        interrupt_count_stop();
    });
    return stopped;
}

// Every interrupt_poll call in the program's sources, as "folder/file.cpp:line".
std::set<std::string> poll_sites_in_sources() {
    std::set<std::string> sites;
    for (const char* folder : {"base", "poly", "vars", "expr", "factor", "numtheory", "interp"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(VEXAL_SOURCE_DIR) + "/" + folder)) {
            const std::string file = entry.path().filename().string();
            if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (unsigned number = 1; std::getline(in, line); ++number) {
                const std::string code = line.substr(0, line.find("//"));
                if (code.find("interrupt_poll(") != std::string::npos && code.find("inline void") == std::string::npos)
                    sites.insert(std::string(folder) + "/" + file + ":" + std::to_string(number));
            }
        }
    }
    return sites;
}

TEST(InterruptWalk, EveryPollOfTheLongStatementsLeavesTheTableAsItWas) {
    program_name = "vexal";
    std::set<std::string> reached;
    for (const WalkCase& c : CASES) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.statement);
        set_up(c);
        interrupt_count_start(0);
        const std::string want = capture_stdout([&] { run(c.statement); });
        interrupt_count_stop();
        const uint64_t total = interrupt_count_polls();
        const std::vector<PollSite> sites(interrupt_count_sites().begin(), interrupt_count_sites().end());
        ASSERT_GT(total, 0u) << "the statement never polls";
        for (const PollSite& s : sites) reached.insert(poll_site_name(s));

        set_up(c);
        TableSnapshot before = table_snapshot();
        for (uint64_t n : polls_to_walk(total, sites)) {
            ASSERT_TRUE(abandoned_at(n, [&] { run(c.statement); })) << "not abandoned at poll " << n << " of " << total;
            ASSERT_EQ(table_differences(before), "") << "abandoned at poll " << n << " of " << total;
            ASSERT_EQ(table_invariant_violation(), "") << "abandoned at poll " << n << " of " << total;
            ASSERT_EQ(capture_stdout([&] { run(c.statement); }), want) << "after poll " << n << " of " << total;
            ASSERT_EQ(table_invariant_violation(), "") << "run again after poll " << n << " of " << total;
            before = TableSnapshot{};  // its copies would count in the new snapshot's bytes
            set_up(c);                 // the statement may have changed the table
            before = table_snapshot();
        }
    }

    interrupt_count_start(0);
    quartic_search_by_spans();
    interrupt_count_stop();
    const std::vector<PollSite> sites(interrupt_count_sites().begin(), interrupt_count_sites().end());
    for (const PollSite& s : sites) reached.insert(poll_site_name(s));
    for (uint64_t n : polls_to_walk(interrupt_count_polls(), sites))
        EXPECT_TRUE(abandoned_at(n, quartic_search_by_spans)) << "the quartic search by spans at poll " << n;
    EXPECT_EQ(poly_bytes_reserved(), 0u);

    for (const std::string& site : poll_sites_in_sources())
        EXPECT_TRUE(reached.count(site) != 0) << site << " polls, but no statement of the walk reaches it: add one";
    var_table_init();
}

}  // namespace
