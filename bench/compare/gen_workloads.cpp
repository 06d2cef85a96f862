// Writes the input files of the comparison benchmarks into one folder: for every workload a
// vexal input (NAME.vx) and the equivalent script of each peer (NAME.gp for PARI/GP, NAME.sing for
// Singular, NAME.txt for GNU factor). Everything is deterministic: the same files on every machine.
//
//   gen_workloads DIR [FACTOR-OPERANDS-FILE]
//
// FACTOR-OPERANDS-FILE is the factorization benchmark's operand list (one operand a line, "#"
// starts a comment line); it adds the workload factor_set.
// The peers do the same arithmetic as vexal. FLINT and Singular work modulo 2^32 like vexal's
// coefficients; PARI/GP works over the integers, so its workloads keep every coefficient of vexal's
// results below 2^31 where that is possible (the many-statements and factorization sets), and the
// powering rows are marked as computed over Z.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string dir;

FILE* create(const std::string& name)
{
    std::string path = dir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return f;
}

void write_file(const std::string& name, const std::string& text)
{
    FILE* f = create(name);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// A small deterministic generator (64-bit LCG, high bits used).
struct Lcg {
    uint64_t s;
    uint32_t next()
    {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(s >> 32);
    }
    int in(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
};

// One polynomial expression: vexal expands and prints it; gp prints it; Singular prints it.
void poly_workload(const std::string& name, const std::string& expr, const std::string& vars,
                   bool singular)
{
    write_file(name + ".vx", expr + "\n");
    write_file(name + ".gp", "print(" + expr + ");\n\\q\n");
    if (singular)
        write_file(name + ".sing", "ring r = (integer, 2, 32), (" + vars + "), Dp;\npoly p = " +
                                       expr + ";\nprint(p);\nquit;\n");
}

// f = (1+x+y+z+t)^k, then f*(f+1): vexal through a definition and one substitution pass.
void mul_workload(int k)
{
    std::string f = "(1+x+y+z+t)^" + std::to_string(k);
    std::string name = "mul" + std::to_string(k);
    write_file(name + ".vx", "f=" + f + "\nn:1\nf*(f+1)\n");
    write_file(name + ".gp", "f=" + f + ";\nprint(f*(f+1));\n\\q\n");
    write_file(name + ".sing", "ring r = (integer, 2, 32), (x,y,z,t), Dp;\npoly f = " + f +
                                   ";\npoly g = f*(f+1);\nprint(g);\nquit;\n");
}

// The same statements after `names` other names were defined, none of them used there.
void unused_names_workload(int k, int names)
{
    std::string defs;
    for (int i = 1; i <= names; ++i) defs += "w" + std::to_string(i) + "=1\n";
    std::string f = "(1+x+y+z+t)^" + std::to_string(k);
    write_file("mul" + std::to_string(k) + "_names" + std::to_string(names) + ".vx", defs + "f=" + f + "\nn:1\nf*(f+1)\n");
}

// g = (1+a1+...+aN)^2, then g*(g+1): a product of many variables.
void many_variables_workload(int n)
{
    std::string g = "(1";
    for (int i = 1; i <= n; ++i) g += "+a" + std::to_string(i);
    g += ")^2";
    write_file("many" + std::to_string(n) + ".vx", "g=" + g + "\nn:1\ng*(g+1)\n");
}

// The sparse product of two five-variable factors, each raised to the power k; with `times_zero`
// the product is multiplied by 0 (it is formed, but not printed); with `divide` it is divided by
// its second factor again; with `unit` the second factor has x^5 in place of 5x^5, so that the
// divisor's leading coefficient is 1.
void sparse_workload(const std::string& name, int k, bool times_zero, bool divide, bool unit = false)
{
    std::string ks = std::to_string(k);
    std::string a = "(1+x+y+2z^2+3t^3+5u^5)^" + ks;
    std::string b = std::string(unit ? "(1+u+t+2z^2+3y^3+x^5)^" : "(1+u+t+2z^2+3y^3+5x^5)^") + ks;
    std::string e = a + "*" + b;
    if (times_zero) e += "*0";
    if (divide) e = "(" + e + ")/" + b;
    write_file(name + ".vx", e + "\n");
}

// A defined variable used in an expression: `u=1+x+y+z+t`, `n:1`, `u^k` (name u), or
// `a=x+y+z+t`, `n:1`, `(a+1)^k` (name a).
void substitution_workload(const std::string& name, const std::string& value, const std::string& expr)
{
    write_file(name + ".vx", value + "\nn:1\n" + expr + "\n");
}

// 100,000 statements: definitions of small polynomials in x, y, z, switches of the number of
// substitution passes, small expansions, and expressions over the defined names. The defined
// values never name another defined variable, so one pass substitutes everything, which is what
// gp does when it evaluates a name; with no pass, gp quotes the names ('u3) to keep them as
// variables. A value is at most a cubic of linear factors with coefficients below 10, so even a
// product of two values keeps its coefficients below 19^6 < 2^31: working over Z gives the same
// result.
void small_statements(int lines)
{
    FILE* vx = create("small.vx");
    FILE* gp = create("small.gp");
    Lcg r{12345};
    const int names = 24;
    std::vector<bool> defined(names + 1, false);
    int passes = 0;
    auto linear = [&](const char* v) {
        int a = r.in(1, 9), b = r.in(1, 9);
        return std::string("(x") + (r.in(0, 1) ? "+" : "-") + std::to_string(a) + "*" + v +
               (r.in(0, 1) ? "+" : "-") + std::to_string(b) + ")";
    };
    auto name_ref = [&](bool quoted) {
        int i;
        do i = r.in(1, names); while (!defined[size_t(i)]);
        return std::string(quoted ? "'" : "") + "u" + std::to_string(i);
    };
    int written = 0;
    auto vline = [&](const std::string& s) {
        std::fprintf(vx, "%s\n", s.c_str());
        written++;
    };
    for (int i = 1; i <= 5; i++) {  // a few definitions first, so names exist
        std::string v = linear(i % 2 ? "y" : "z") + "^" + std::to_string(r.in(1, 3));
        vline("u" + std::to_string(i) + "=" + v);
        std::fprintf(gp, "u%d=%s;\n", i, v.c_str());
        defined[size_t(i)] = true;
    }
    while (written < lines) {
        int kind = r.in(0, 99);
        if (kind < 3) {  // a new number of substitution passes
            passes = r.in(0, 2);
            vline("n:" + std::to_string(passes));
        } else if (kind < 23) {  // a definition
            int i = r.in(1, names);
            std::string v = linear(r.in(0, 1) ? "y" : "z") + "^" + std::to_string(r.in(1, 2));
            if (r.in(0, 1)) v += "*" + linear("z");
            vline("u" + std::to_string(i) + "=" + v);
            std::fprintf(gp, "u%d=%s;\n", i, v.c_str());
            defined[size_t(i)] = true;
        } else if (kind < 60) {  // a small expansion in x, y, z
            std::string e = linear("y") + "^" + std::to_string(r.in(2, 4)) + "*(z+" +
                            std::to_string(r.in(1, 9)) + ")";
            if (r.in(0, 1)) e += "-" + linear("z") + "^2";
            vline(e);
            std::fprintf(gp, "print(%s);\n", e.c_str());
        } else {  // an expression over defined names
            bool q = passes == 0;
            std::string a = name_ref(false), b = name_ref(false);
            std::string qa = q ? "'" + a : a, qb = q ? "'" + b : b;
            int c = r.in(1, 9);
            std::string op = r.in(0, 1) ? "+" : "-";
            vline(a + "*" + b + op + std::to_string(c) + "*x");
            std::fprintf(gp, "print(%s*%s%s%d*x);\n", qa.c_str(), qb.c_str(), op.c_str(), c);
        }
    }
    std::fprintf(gp, "\\q\n");
    std::fclose(vx);
    std::fclose(gp);
}

// The "i:" operand sets, written as products so that both programs expand and then factor them;
// every expanded coefficient is below 2^31 in magnitude, so the wrapping and the exact arithmetic
// agree. Each operand appears `repeat` times, so that one process runs long enough to be timed.
void factor_workload(const std::string& name, const std::vector<std::string>& operands, int repeat)
{
    FILE* vx = create(name + ".vx");
    FILE* gp = create(name + ".gp");
    FILE* ops = create(name + ".ops");  // the operand of each statement, to check vexal's factors
    for (int k = 0; k < repeat; k++)
        for (const std::string& op : operands) {
            std::fprintf(vx, "i:%s\n", op.c_str());
            std::fprintf(gp, "print(factor(%s));\n", op.c_str());
            std::fprintf(ops, "%s\n", op.c_str());
        }
    std::fprintf(gp, "\\q\n");
    std::fclose(vx);
    std::fclose(gp);
    std::fclose(ops);
}

const std::vector<std::string> FACTOR_SMALL = {
    "(x-1)*(x+2)", "(2*x+3)*(3*x-5)", "(x-1)*(x+2)*(x-3)*(x+4)", "(x^2+1)*(x^2-2)",
    "(x^2+x+1)*(x^2-x+3)", "(x+1)^4", "(2*x-1)^2*(x+3)^3", "(x-2)*(x+5)*(3*x+1)*(x-7)*(2*x+9)",
    "x^6-1", "(x^3+2)*(x+1)", "6*x^3*(x-4)*(x+4)", "x^2+1", "x^4+x+1", "(5*x^2-7)*(3*x^2+2*x-1)",
    "(x+y)*(x-y)", "(2*x+3*y)*(x-5*y+2)", "(x+y+1)*(x-2*y+3)", "(x+2*y)*(3*x-y)*(x+y-4)",
    "(x+y)^3", "(3*x-2*y+1)^2", "x^2+x*y+y^2", "(x-y)*(x+2*y)*(2*x-3*y)*(x+y+1)",
    "(7*x-11*y)*(13*x+y-17)", "x^3*y-x*y^3",
};

const std::vector<std::string> FACTOR_LARGE = {
    "(x-46337)*(x+46327)", "x^3+2147483647", "(x-2147483647)*(x+1)", "(46340*x-1)*(x+46340)",
    "(x^2+46340)*(x^2-46340)", "x^4+2147483647*x^2+1", "(x-65521*y)*(x+32749*y)",
    "(46337*x+y)*(x-46337*y)", "2147483646*x^2-2", "x^2-2147395600",
    "(x-1)*(x+2)*(x-3)*(x+4)*(x-5)*(x+6)*(x-7)*(x+8)*(x-9)*(x+10)*(x-11)*(x+12)",
    "(1291*x-1)*(1291*x+1)*(1283*x+3)",
};

// 100,000 "s:" lines of pseudo-random 32-bit numbers (all above 2, so each prints a line), and
// the same numbers one per line for GNU factor.
void prime_factor_workload(int count)
{
    FILE* vx = create("sfactor.vx");
    FILE* txt = create("sfactor.txt");
    Lcg r{987654321};
    for (int i = 0; i < count; i++) {
        uint32_t n;
        do n = r.next(); while (n <= 2);
        std::fprintf(vx, "s:%u\n", n);
        std::fprintf(txt, "%u\n", n);
    }
    std::fclose(vx);
    std::fclose(txt);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: gen_workloads DIR [FACTOR-OPERANDS-FILE]\n");
        return 2;
    }
    dir = argv[1];

    mul_workload(20);
    for (int k : {5, 10, 20, 30, 40})
        poly_workload("pow4_" + std::to_string(k), "(1+x+y+z+t)^" + std::to_string(k), "x,y,z,t",
                      true);
    for (int n : {10, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600})
        poly_workload("pow2_" + std::to_string(n), "(x+y)^" + std::to_string(n), "x,y", true);
    poly_workload("powq", "((x+2*y+3)*(x^2+y^2+1))^10", "x,y", true);

    for (int k : {4, 6, 8, 10, 12}) sparse_workload("sparse" + std::to_string(k), k, false, false);
    for (int k : {4, 6, 8, 10, 12}) sparse_workload("sparse0_" + std::to_string(k), k, true, false);
    for (int k : {4, 6, 8}) sparse_workload("sdiv" + std::to_string(k), k, false, true);
    for (int k : {4, 6, 8, 10, 12}) sparse_workload("udiv" + std::to_string(k), k, false, true, true);
    substitution_workload("subst_u30", "u=1+x+y+z+t", "u^30");
    substitution_workload("subst_a30", "a=x+y+z+t", "(a+1)^30");
    write_file("scale.vx", "((x^7000-1)/(x-1))*((y^7000-1)/(y-1))\n");
    // Two pairs that must cost about the same: a product whose degrees wrap past 32767 beside
    // one of the same size that does not, and a definition used in a power beside the power of
    // the same polynomial written out.
    write_file("wrap_product.vx", "(x+1)^16384*(x+1)^16384\n");
    write_file("plain_product.vx", "(x+1)^16384*(x+1)^16383\n");
    substitution_workload("subst_y2000", "x=y+1", "(x+1)^2000");
    // Dense products of few variables: d = (x+y+1)^n, d*(d+1); the one-variable (x+1)^k*(x+1)^k;
    // and the nested squares ((x+y+1)^2+1)^2 ... of 11 levels.
    for (int n : {256, 512, 1024})
        write_file("dense2_" + std::to_string(n) + ".vx", "d=(x+y+1)^" + std::to_string(n) + "\nn:1\nd*(d+1)\n");
    for (int k : {8000, 16383})
        write_file("uni_" + std::to_string(k) + ".vx", "(x+1)^" + std::to_string(k) + "*(x+1)^" + std::to_string(k) + "\n");
    std::string nest = "x+y+1";
    for (int level = 0; level < 11; ++level) nest = "(" + nest + ")^2+1";
    write_file("nest11.vx", nest + "\n");
    // A chain of definitions a0 = x+1, a_i = a_(i-1)*x + y, n:K+1, then aK 200 times; beside
    // the same definitions alone, so that the difference is the cost of the statements.
    for (int chain : {50, 100, 150, 200, 250}) {
        std::string defs = "a0=x+1\n";
        for (int i = 1; i <= chain; ++i) defs += "a" + std::to_string(i) + "=a" + std::to_string(i - 1) + "*x+y\n";
        defs += "n:" + std::to_string(chain + 1) + "\n";
        std::string uses;
        for (int r = 0; r < 200; ++r) uses += "a" + std::to_string(chain) + "\n";
        write_file("chain_" + std::to_string(chain) + ".vx", defs + uses);
        write_file("chain0_" + std::to_string(chain) + ".vx", defs);
    }
    write_file("written_y2000.vx", "(y+2)^2000\n");
    unused_names_workload(20, 240);
    for (int n : {28, 60, 100}) many_variables_workload(n);
    small_statements(100000);
    factor_workload("factor_small", FACTOR_SMALL, 200);
    factor_workload("factor_large", FACTOR_LARGE, 20);
    // The factorization benchmark's own operand set, when its file is given.
    std::vector<std::string> set;
    if (argc > 2) {
        FILE* f = std::fopen(argv[2], "r");
        char line[4096];
        while (f && std::fgets(line, sizeof line, f)) {
            std::string op = line;
            while (!op.empty() && (op.back() == '\n' || op.back() == '\r' || op.back() == ' ')) op.pop_back();
            if (!op.empty() && op[0] != '#') set.push_back(op);
        }
        if (f) std::fclose(f);
        if (!set.empty()) factor_workload("factor_set", set, 50);
    }
    // Each operand of that set and of the large-coefficient set in a process of its own, 20
    // statements long, to find the slow ones.
    std::vector<std::string> each = set;
    each.insert(each.end(), FACTOR_LARGE.begin(), FACTOR_LARGE.end());
    std::string list;
    for (size_t i = 0; i < each.size(); i++) {
        factor_workload("factor_op" + std::to_string(i + 1), {each[i]}, 20);
        list += each[i] + "\n";
    }
    write_file("factor_ops.txt", list);
    prime_factor_workload(100000);

    write_file("primes_low.vx", "e:1-100000000\n");
    write_file("primes_high.vx", "e:4000000000-4294967295\n");
    for (long n : {6250000L, 12500000L, 25000000L, 50000000L, 200000000L, 400000000L})
        write_file("primes_" + std::to_string(n) + ".vx", "e:1-" + std::to_string(n) + "\n");
    return 0;
}
