#!/usr/bin/env python3
"""The sweep: vexal beside FLINT over a grid of shapes, so that a cliff anywhere shows in one number.

    bench/sweep/sweep.py            the whole grid (about 2 minutes on 8 cores)
    SWEEP_QUICK=1 bench/sweep/sweep.py   two tiny cells, one run each: the scripts and the peer work

Each cell is a product a^K1 * (b^K2 + 1) in N variables a1 .. aN, written for vexal as
g=(a)^K1, h=(b)^K2+1, n:1, g*h and for FLINT (nmod_mpoly modulo 2^32, sweep_peer.cpp) as the same
powers and product; both print the result. The grid:

- variables N = 1, 2, 3, 5, 10, 30, 100;
- dense (a = b = 1 + a1 + ... + aN) and sparse (a and b of a few terms a variable, with different
  exponents and coefficients);
- the degree: every exponent times s, for s = 1, about the square root of the largest, and the
  largest that keeps the result's degree at most 32767;
- a fresh table, and one with up to 200 unused names defined first (fewer where the 255 slots
  cannot hold 200 beside the cell's own names);
- one thread (VEXAL_THREADS=1, FLINT's limit 1) and the default (vexal without the variable,
  FLINT's limit the cores this process may use).

K1 and K2 are chosen so that the result has about 10^5 to 10^6 terms (one variable: at most
32768 terms exist below degree 32768). Every run is a whole process, output to /dev/null, timed
from start to end, with its peak RSS from /usr/bin/time; a first untimed run of each program
checks that all print the same bytes. The report gives the median of SWEEP_RUNS runs (3) per
program and cell, and the worst ratio vexal/FLINT of each row and column, the worst cell in time
and in peak RSS, and the worst ratio of vexal's default thread count to one thread.

Settings: SWEEP_RUNS (3), SWEEP_TIMEOUT (60 s a run), SWEEP_SLOW (10 s: a program whose first run
takes longer gets one timed run), SWEEP_JOBS (6, for building), BENCH_BUILD (build-bench).
This script never fails: a problem is printed and it exits 0.
"""
import hashlib
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
QUICK = os.environ.get("SWEEP_QUICK", "") not in ("", "0")
BUILD = os.environ.get("BENCH_BUILD", os.path.join(ROOT, "build-bench"))
if not os.path.isabs(BUILD):
    BUILD = os.path.join(ROOT, BUILD)
WORK = os.path.join(BUILD, "sweep-quick" if QUICK else "sweep")
RUNS = int(os.environ.get("SWEEP_RUNS", "1" if QUICK else "3"))
TIMEOUT = float(os.environ.get("SWEEP_TIMEOUT", "60"))
SLOW = float(os.environ.get("SWEEP_SLOW", "10"))
JOBS = os.environ.get("SWEEP_JOBS", "6")
LIMIT = 32767          # the largest degree whose lanes do not wrap
MAX_NAMES = 200        # the unused names defined first
TABLE_SLOTS = 255


def say(text):
    print("sweep: " + text, file=sys.stderr, flush=True)


def give_up(text):
    say(text)
    sys.exit(0)


# --- the shapes -----------------------------------------------------------------------------------
# (N, kind, K1, K2): K1, K2 put the result at about 10^5 to 10^6 terms (measured with FLINT) and
# keep the products |a^K1| |b^K2| below about 10^8.
SHAPES = [
    (1, "dense", 8000, 8000), (1, "sparse", 200, 200),
    (2, "dense", 440, 20), (2, "sparse", 20, 20),
    (3, "dense", 80, 12), (3, "sparse", 11, 11),
    (5, "dense", 25, 5), (5, "sparse", 8, 8),
    (10, "dense", 5, 5), (10, "sparse", 4, 3),
    (30, "dense", 3, 2), (30, "sparse", 2, 2),
    (100, "dense", 2, 1), (100, "sparse", 2, 1),
]
QUICK_SHAPES = [(1, "dense", 50, 50), (3, "sparse", 3, 3)]
COEFS = (1, 1, 2, 3, 5)
EXPS_A = (1, 1, 2, 3, 5)
EXPS_B = (5, 3, 2, 1, 1)


def base_terms(n, kind, which):
    """The terms (coefficient, exponents) of a (which 0) or b (which 1) at degree scale 1."""
    terms = [(1, [0] * n)]
    if kind == "dense":
        for i in range(n):
            e = [0] * n
            e[i] = 1
            terms.append((1, e))
        return terms
    per_variable = -(-5 // n)  # a few terms a variable: 5 for one, 3 for two, 2 for three, then 1
    for i in range(n):
        for r in range(per_variable):
            e = [0] * n
            if which == 0:
                e[i] = EXPS_A[(i + r) % 5] + 6 * r
                c = COEFS[(i + r) % 5]
            else:
                e[i] = EXPS_B[(i + r) % 5] + 6 * r + (1 if r else 0)
                c = COEFS[(n - 1 - i + r) % 5]
            terms.append((c, e))
    return terms


def degree(terms):
    return max(sum(e) for _, e in terms)


def scales(n, kind, k1, k2):
    top = LIMIT // (k1 * degree(base_terms(n, kind, 0)) + k2 * degree(base_terms(n, kind, 1)))
    if QUICK:
        return [1]
    return sorted({1, max(1, int(top ** 0.5)), max(1, top)})


def vexal_text(terms, s):
    parts = []
    for c, e in terms:
        mono = "*".join("a%d" % (v + 1) + ("^%d" % (x * s) if x * s > 1 else "") for v, x in enumerate(e) if x)
        if not mono:
            parts.append(str(c))
        else:
            parts.append(("" if c == 1 else str(c)) + mono)
    return "+".join(parts)


def wrap_lines(statement):
    """The statement in physical lines of at most 120 characters, joined by a trailing "\\"."""
    lines, line = [], ""
    for piece in statement.replace("+", "\n+").split("\n"):
        if len(line) + len(piece) > 118:
            lines.append(line + "\\")
            line = ""
        line += piece
    lines.append(line)
    return "\n".join(lines) + "\n"


def write_cell(cell_id, n, kind, k1, k2, s):
    a, b = base_terms(n, kind, 0), base_terms(n, kind, 1)
    names = max(0, min(MAX_NAMES, TABLE_SLOTS - n - 2))
    body = (wrap_lines("g=(%s)^%d" % (vexal_text(a, s), k1)) + wrap_lines("h=(%s)^%d+1" % (vexal_text(b, s), k2)) +
            "n:1\ng*h\n")
    with open(os.path.join(WORK, "in", cell_id + ".fresh.vx"), "w") as f:
        f.write(body)
    with open(os.path.join(WORK, "in", cell_id + ".names.vx"), "w") as f:
        for i in range(names):
            f.write("w%d=%d\n" % (i + 1, i + 2))
        f.write(body)
    with open(os.path.join(WORK, "in", cell_id + ".cell"), "w") as f:
        f.write("%d %d %d\n" % (n, k1, k2))
        for terms in (a, b):
            for c, e in terms:
                f.write("%d %s\n" % (c, " ".join(str(x * s) for x in e)))
            f.write("end\n")
    return names


# --- measuring ------------------------------------------------------------------------------------
def run(cmd, stdin_path, env, keep_output=False):
    """(seconds, peak KiB, status, sha1 of the output or None); status "timeout" when stopped."""
    rss_file = tempfile.NamedTemporaryFile(delete=False, dir=WORK, suffix=".rss")
    rss_file.close()
    out = tempfile.TemporaryFile(dir=WORK) if keep_output else subprocess.DEVNULL
    full = ["/usr/bin/time", "-f", "%M", "-o", rss_file.name] + cmd
    # A blocking wait, with a timer that stops the run: waiting with a timeout polls, which
    # would round the times up to the poll's 50 ms steps.
    with open(stdin_path) as stdin:
        start = time.perf_counter()
        proc = subprocess.Popen(full, stdin=stdin, stdout=out, stderr=subprocess.DEVNULL, env=env,
                                start_new_session=True)
        stopped = []

        def stop():
            stopped.append(True)
            try:
                os.killpg(proc.pid, 9)
            except OSError:
                pass

        timer = threading.Timer(TIMEOUT, stop)
        timer.start()
        returncode = proc.wait()
        seconds = time.perf_counter() - start
        timer.cancel()
    status = "timeout" if stopped else str(returncode)
    if stopped:
        seconds = TIMEOUT
    rss = None
    try:
        with open(rss_file.name) as f:
            lines = [l for l in f.read().split() if l.isdigit()]
            rss = int(lines[-1]) if lines else None
    except OSError:
        pass
    os.unlink(rss_file.name)
    digest = None
    if keep_output:
        out.seek(0)
        h = hashlib.sha1()
        for chunk in iter(lambda: out.read(1 << 20), b""):
            h.update(chunk)
        digest = h.hexdigest()
        out.close()
    return seconds, rss, status, digest


def main():
    os.makedirs(os.path.join(WORK, "in"), exist_ok=True)
    os.makedirs(os.path.join(WORK, "bin"), exist_ok=True)
    say("building vexal (Release) in " + BUILD)
    if subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release", "-DVEXAL_TESTS=OFF"],
                      stdout=subprocess.DEVNULL).returncode != 0:
        give_up("cmake configure failed")
    if subprocess.run(["cmake", "--build", BUILD, "-j", JOBS, "--target", "vexal"],
                      stdout=subprocess.DEVNULL).returncode != 0:
        give_up("building vexal failed")
    vexal = os.path.join(BUILD, "vexal")
    peer = os.path.join(WORK, "bin", "sweep_peer")
    if not os.path.exists("/usr/include/flint/nmod_mpoly.h") or subprocess.run(
            [os.environ.get("CXX", "g++"), "-O2", "-std=c++20", "-Wall", "-Wextra", "-o", peer,
             os.path.join(ROOT, "bench", "sweep", "sweep_peer.cpp"), "-lflint", "-lgmp"]).returncode != 0:
        give_up("FLINT (libflint-dev) missing or the peer does not build: no sweep")
    if not os.path.exists("/usr/bin/time"):
        give_up("/usr/bin/time (package time) missing: no sweep")
    cores = len(os.sched_getaffinity(0))
    base_env = dict(os.environ)
    base_env.pop("VEXAL_THREADS", None)
    one_env = dict(base_env, VEXAL_THREADS="1")
    started = time.time()

    cells = []
    for n, kind, k1, k2 in (QUICK_SHAPES if QUICK else SHAPES):
        for s in scales(n, kind, k1, k2):
            cell_id = "n%d_%s_s%d" % (n, kind, s)
            names = write_cell(cell_id, n, kind, k1, k2, s)
            cells.append(dict(id=cell_id, n=n, kind=kind, k1=k1, k2=k2, s=s, names=names))

    inp = os.path.join(WORK, "in")
    for cell in cells:
        cid = cell["id"]
        programs = {
            ("vexal", "fresh", "1"): (["env", "VEXAL_THREADS=1", vexal], cid + ".fresh.vx", one_env),
            ("vexal", "fresh", "default"): ([vexal], cid + ".fresh.vx", base_env),
            ("vexal", "names", "1"): (["env", "VEXAL_THREADS=1", vexal], cid + ".names.vx", one_env),
            ("vexal", "names", "default"): ([vexal], cid + ".names.vx", base_env),
            ("flint", "-", "1"): ([peer, os.path.join(inp, cid + ".cell"), "1"], "/dev/null", base_env),
            ("flint", "-", "default"): ([peer, os.path.join(inp, cid + ".cell"), str(cores)], "/dev/null", base_env),
        }
        say("%s (a^%d*(b^%d+1), %d variables, %s, exponents times %d)" % (
            cid, cell["k1"], cell["k2"], cell["n"], cell["kind"], cell["s"]))
        digests, runs, dead, times = {}, {}, {}, {}
        for key, (cmd, stdin, env) in programs.items():
            t, _, st, digest = run(cmd, os.path.join(inp, stdin) if stdin != "/dev/null" else stdin, env, True)
            digests[key] = digest
            runs[key] = 1 if t > SLOW else RUNS
            times[key] = []
            if st != "0":
                dead[key] = "over %.0f s" % TIMEOUT if st == "timeout" else "status " + st
        seen = {d for k, d in digests.items() if k not in dead}
        cell["check"] = "same" if len(seen) == 1 else ("differs" if seen else "n/a")
        for r in range(max(runs.values())):
            for key, (cmd, stdin, env) in programs.items():
                if key in dead or r >= runs[key]:
                    continue
                t, rss, st, _ = run(cmd, os.path.join(inp, stdin) if stdin != "/dev/null" else stdin, env)
                if st == "timeout":
                    dead[key] = "over %.0f s" % TIMEOUT
                    continue
                times[key].append((t, rss if rss is not None else float("nan")))
        cell["median"] = {}
        for key in programs:
            if key in dead or not times[key]:
                cell["median"][key] = None
            else:
                cell["median"][key] = (statistics.median(t for t, _ in times[key]),
                                       statistics.median(m for _, m in times[key]))
        cell["dead"] = dead
        terms_line = ""
        try:
            res = subprocess.run([peer, os.path.join(inp, cid + ".cell"), "1"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True, timeout=TIMEOUT)
            terms_line = res.stderr.strip().split()[-1]
        except (subprocess.TimeoutExpired, IndexError):
            pass
        cell["terms"] = terms_line
        say("  %s terms, output %s, vexal/FLINT one thread %s, default %s" % (
            terms_line or "?", cell["check"], fmt(ratio(cell, "fresh", "1", 0)), fmt(ratio(cell, "fresh", "default", 0))))

    report(cells, cores, time.time() - started)


# --- the report -----------------------------------------------------------------------------------
def ratio(cell, table, threads, what):
    v = cell["median"].get(("vexal", table, threads))
    f = cell["median"].get(("flint", "-", threads))
    if v is None or f is None or f[what] <= 0:
        return None
    return v[what] / f[what]


def thread_ratio(cell, table):
    d = cell["median"].get(("vexal", table, "default"))
    o = cell["median"].get(("vexal", table, "1"))
    if d is None or o is None or o[0] <= 0:
        return None
    return d[0] / o[0]


def fmt(x):
    return "-" if x is None else "%.2f" % x


def worst(values):
    values = [v for v in values if v is not None]
    return max(values) if values else None


def report(cells, cores, seconds):
    variables = sorted({c["n"] for c in cells})
    levels = ["small", "middle", "near the limit"]

    def level_of(cell):
        ss = sorted({c["s"] for c in cells if c["n"] == cell["n"] and c["kind"] == cell["kind"]})
        i = ss.index(cell["s"])
        return levels[0] if i == 0 else levels[2] if i == len(ss) - 1 else levels[1]

    rows = []
    for kind in ("dense", "sparse"):
        for level in levels:
            for table in ("fresh", "names"):
                for threads in ("1", "default"):
                    rows.append((kind, level, table, threads))
    lines = []
    out = lines.append
    out("# The sweep: vexal beside FLINT")
    out("")
    out("- machine: %s, %d cores for this run; load average at start: %s" % (
        subprocess.run(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p' | head -1"], capture_output=True,
                       text=True).stdout.strip() or "?", cores, open("/proc/loadavg").read().split()[0]))
    out("- vexal: " + subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%h %s"], capture_output=True,
                                    text=True).stdout.strip()[:80])
    out("- each cell a^K1*(b^K2+1) printed; median of %d whole-process runs; FLINT nmod_mpoly mod 2^32; "
        "\"names\": %d unused names defined first (fewer for 100 variables: the table has 255 slots)" % (
            RUNS, MAX_NAMES))
    out("")
    for what, title in ((0, "time"), (1, "peak RSS")):
        out("## vexal/FLINT, %s" % title)
        out("")
        out("| row | " + " | ".join("%d var" % n for n in variables) + " | worst of row |")
        out("|---|" + "---|" * (len(variables) + 1))
        col_worst = {n: [] for n in variables}
        for kind, level, table, threads in rows:
            vals = []
            for n in variables:
                cs = [c for c in cells if c["n"] == n and c["kind"] == kind and level_of(c) == level]
                v = worst(ratio(c, table, threads, what) for c in cs)
                vals.append(v)
                col_worst[n].append(v)
            if all(v is None for v in vals):
                continue
            out("| %s, degree %s, %s table, %s thread%s | %s | **%s** |" % (
                kind, level, table, threads, "" if threads == "1" else "s", " | ".join(fmt(v) for v in vals),
                fmt(worst(vals))))
        out("| **worst of column** | " + " | ".join("**%s**" % fmt(worst(col_worst[n])) for n in variables) + " | |")
        out("")
    out("## vexal at the default thread count / one thread, time")
    out("")
    out("| row | " + " | ".join("%d var" % n for n in variables) + " | worst of row |")
    out("|---|" + "---|" * (len(variables) + 1))
    for kind in ("dense", "sparse"):
        for level in levels:
            for table in ("fresh", "names"):
                vals = [worst(thread_ratio(c, table) for c in cells
                              if c["n"] == n and c["kind"] == kind and level_of(c) == level) for n in variables]
                if all(v is None for v in vals):
                    continue
                out("| %s, degree %s, %s table | %s | **%s** |" % (kind, level, table,
                                                                    " | ".join(fmt(v) for v in vals),
                                                                    fmt(worst(vals))))
    out("")

    def worst_cell(fn):
        best = None
        for c in cells:
            for key in [(t, th) for t in ("fresh", "names") for th in ("1", "default")]:
                v = fn(c, *key)
                if v is not None and (best is None or v > best[0]):
                    best = (v, c, key)
        return best

    out("## Worst cells")
    out("")
    for label, fn in (("time vexal/FLINT", lambda c, t, th: ratio(c, t, th, 0)),
                      ("peak RSS vexal/FLINT", lambda c, t, th: ratio(c, t, th, 1)),
                      ("time default/one thread", lambda c, t, th: thread_ratio(c, t) if th == "default" else None)):
        w = worst_cell(fn)
        if w is None:
            out("- %s: not measured" % label)
            continue
        v, c, (t, th) = w
        out("- %s: **%.2f** at %s (%d variable%s, %s, a^%d*(b^%d+1), exponents times %d, %s table, %s thread%s)" % (
            label, v, c["id"], c["n"], "" if c["n"] == 1 else "s", c["kind"], c["k1"], c["k2"], c["s"], t, th, "" if th == "1" else "s"))
    out("")
    out("## Cells")
    out("")
    out("| cell | terms | output | vexal 1 thread | vexal default | vexal 1, names | vexal default, names | "
        "FLINT 1 | FLINT default |")
    out("|---|---|---|---|---|---|---|---|---|")
    keys = [("vexal", "fresh", "1"), ("vexal", "fresh", "default"), ("vexal", "names", "1"),
            ("vexal", "names", "default"), ("flint", "-", "1"), ("flint", "-", "default")]
    for c in cells:
        entries = []
        for k in keys:
            m = c["median"].get(k)
            entries.append(c["dead"].get(k, "-") if m is None else "%.3f s, %.0f MB" % (m[0], m[1] / 1024))
        out("| %s | %s | %s | %s |" % (c["id"], c["terms"] or "?", c["check"], " | ".join(entries)))
    out("")
    out("Total time of this sweep: %.0f s." % seconds)
    text = "\n".join(lines) + "\n"
    with open(os.path.join(WORK, "report.md"), "w") as f:
        f.write(text)
    sys.stdout.write(text)
    say("done; report in " + os.path.join(WORK, "report.md"))


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # the sweep never fails a make
        say("stopped: %r" % (e,))
    sys.exit(0)
