#!/usr/bin/env python3
"""Times "i:" on the large-coefficient operands beside gp's factor and prints the slowest.

    bench/factor/composite.py [path-to-vexal]     (default build/vexal, a Release build; needs gp)
    RUNS=7 TOP=10 bench/factor/composite.py

The operands are the lines of operands.txt with a coefficient of 10^6 or more, every line of
slow_operands.txt, and quartics whose leading and constant coefficients both have thousands of
divisors: 720720, 1441440, 1396755360, 1470268800, 2095133040 and their multiples by 2, 3, 5 and 7
that stay below 2^31, each pair of them with a few sets of middle coefficients.

For each operand vexal reads it REPEAT times (default 20) in one process; an empty run is taken
away and the rest divided by REPEAT: the time of one statement. Beside it, one statement in its
own process (start-up included) and gp's process for the same operand ("gp -q -f", one
factor(...)). Each figure is the median of RUNS processes. The TOP slowest by the time of one
statement are printed, then how many operands take over 2 ms per statement or a longer process
than gp's, and the worst cell of each over all operands.
"""
import os, re, statistics, subprocess, sys, time

here = os.path.dirname(os.path.abspath(__file__))
vexal = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build", "vexal")
runs = int(os.environ.get("RUNS", "5"))
repeat = int(os.environ.get("REPEAT", "20"))
top = int(os.environ.get("TOP", "10"))

def lines(name):
    with open(os.path.join(here, name)) as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]

def large(op):
    return any(int(n) >= 10**6 for n in re.findall(r"\d+", op))

ends = [720720, 1441440, 1396755360, 1470268800, 2095133040]
ends += [e * p for e in ends[:2] for p in (2, 3, 5, 7) if e * p < 2**31 and e * p not in ends]
middles = [(7, 5, 3), (218243025, -1073741824, 1102701600), (-1234567, 7654321, -1111111)]
operands = [op for op in lines("operands.txt") if large(op)] + lines("slow_operands.txt")
for lead in ends:
    for cst in ends:
        for a3, a2, a1 in middles:
            operands.append(f"{lead}*x^4{a3:+d}*x^3{a2:+d}*x^2{a1:+d}*x{cst:+d}")

def timed(cmd, text):
    """The median wall time in ms of RUNS processes of cmd reading text."""
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(cmd, input=text.encode(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - t) * 1000)
    return statistics.median(times)

empty = timed([vexal], "")
rows = []
for op in operands:
    per = (timed([vexal], f"i:{op}\n" * repeat) - empty) / repeat
    rows.append([per, op])
rows.sort(reverse=True)
for row in rows:  # the processes of one statement and of gp, for every operand
    row.append(timed([vexal], f"i:{row[1]}\n"))
    row.append(timed(["gp", "-q", "-f"], f"factor({row[1]});\n"))
print(f"{len(operands)} operands; empty vexal process {empty:.2f} ms")
print(f"{'operand':<66} {'ms/stmt':>8} {'1 proc':>8} {'gp proc':>8} {'ratio':>6}")
for per, op, one, gp in rows[:top]:
    print(f"{op[:66]:<66} {per:8.3f} {one:8.2f} {gp:8.2f} {one / gp:6.2f}")
worst = max(rows, key=lambda r: r[2] / r[3])
over = sum(1 for r in rows if r[0] > 2.0)
slower = sum(1 for r in rows if r[2] > r[3])
print(f"over 2 ms per statement: {over} of {len(rows)}; one process slower than gp's: {slower} of {len(rows)}")
print(f"worst ms/stmt {rows[0][0]:.3f} ({rows[0][1]}); "
      f"worst 1 proc / gp proc {worst[2] / worst[3]:.2f} ({worst[1]})")
print(f"each figure: median of {runs} processes; ms/stmt from {repeat} statements minus an empty run")
