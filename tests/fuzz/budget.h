// tests/fuzz/budget.h: the CPU time a statement of the fuzz target may take, and the timer that
// holds it to that.
//
// A statement's budget is made from its estimated work (statement_cost.h): BUDGET_FLOOR plus
// BUDGET_FACTOR times the time the work should take in this build, up to MOST_BUDGET. A
// statement that runs past its budget is a hang: the timer writes what ran and aborts, which
// libFuzzer reports as a finding with the input. A statement that is long by its estimate is cut
// instead: the timer sends Ctrl-C, and the statement must notice it within its grace:
// GRACE_SECONDS, or GRACE_SHARE of its estimate when that is more (a long operation may do a
// large share of its work between two polls, and this build runs it far slower than the
// program: a dense product of two univariate factors polls once for all of its products).
#pragma once
#include <string>

constexpr double SECONDS_PER_UNIT = 5e-9;  // a unit of estimated work, in this build
constexpr double BUDGET_FLOOR = 0.5;
constexpr double BUDGET_FACTOR = 10;
constexpr double MOST_BUDGET = 60;
constexpr double GRACE_SECONDS = 3;
constexpr double GRACE_SHARE = 0.1;
// The coverage build (make fuzz-coverage) runs slower still; its replay is for the lines reached,
// and gives every budget and grace this factor.
#ifdef VEXAL_FUZZ_COVERAGE
constexpr double BUILD_SLOWNESS = 4;
#else
constexpr double BUILD_SLOWNESS = 1;
#endif

void   budget_install();                   // once: the handler of the CPU-time timer (SIGPROF)
double budget_seconds(double estimate);    // the budget of an estimate in seconds
// Starts the timer of what runs next (statement names it in the report): a finding when it
// runs past seconds, or with cut a Ctrl-C then, and a finding when the grace is over.
void   budget_start(double seconds, bool cut, const std::string& statement, double estimate);
void   budget_stop();
double cpu_seconds();                      // the process's CPU time so far
std::string statement_shown(const std::string& s);  // printable, cut at 240 bytes
