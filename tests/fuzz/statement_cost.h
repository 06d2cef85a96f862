// tests/fuzz/statement_cost.h: what one statement should cost, estimated before it runs.
//
// The fuzz target gives every statement a budget of CPU time derived from this estimate, so that
// a statement that runs far longer than its operands call for is a finding, whatever kind of
// statement it is. The estimate is an upper bound in work units (about one term operation each):
// an expression is read by the grammar of the parser with a bound on every value's size in place
// of the value (its terms, its degree, its variables; a name that the table defines brings its
// value's size when substitution passes follow), and each operation costs what its method costs
// on operands of those sizes. "i:" builds its operand as the command does, when that is cheap,
// and adds the finders' searches, which grow with the divisors of the coefficients at its ends.
// "e:" costs its range, "l:" its listing; the other commands cost next to nothing.
#pragma once

struct StatementCost {
    double likely;  // the work it takes where nothing unusual happens: whether the statement is long
    double most;    // the bound: what its budget is made of ("i:" may find a factor in every
                    // round, a division may fall back to the method that merges every row)
};
// The estimated work of the statement (as read_statement leaves it), with the table and the
// "n:" setting as they are now. Leaves the table, the setting and the engine as they were.
StatementCost statement_cost(const char* statement);
