#!/usr/bin/python3
"""Peak memory of the notebook kernel against the program's on the same input.

Usage: memory.py KERNEL VEXAL [RUNS]
Each input runs RUNS times (3) as one cell of a new kernel, started by Debian's Jupyter client
under /usr/bin/time -v, and as `vexal < input > /dev/null` under /usr/bin/time -v; the table gives
the medians of the peak resident sizes (ru_maxrss), their ratio and their difference."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

KERNEL, VEXAL = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 3
TMP = tempfile.mkdtemp(prefix="vexal-kernel-memory-")
os.environ["JUPYTER_PATH"] = os.path.join(TMP, "jupyter")
os.environ["JUPYTER_RUNTIME_DIR"] = os.path.join(TMP, "runtime")
import jupyter_client  # noqa: E402  (after the paths it reads are set)

CASES = [
    ("small statements", "f = (x+y+1)^3\ng = f^2 - 1\ni:g\nl:\n"),
    ("(x+y+z+w+1)^40, 3.6 MB out", "(x+y+z+w+1)^40\n"),
    ("(x+y+z+w+1)^80, 55 MB out", "(x+y+z+w+1)^80\n"),
    ("e:1-100000000, 98 MB out", "e:1-100000000\n"),
]


def max_rss_kb(report):
    for line in open(report):
        if "Maximum resident set size" in line:
            return int(line.split(":")[1])
    raise RuntimeError(f"no peak in {report}")


def program(cell):
    report = os.path.join(TMP, "program.time")
    with open(os.devnull, "wb") as null:
        subprocess.run(["/usr/bin/time", "-v", "-o", report, VEXAL], input=cell.encode(),
                       stdout=null, stderr=subprocess.DEVNULL, check=True)
    return max_rss_kb(report)


def kernel(cell):
    report = os.path.join(TMP, "kernel.time")
    folder = os.path.join(TMP, "jupyter", "kernels", "measured")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kernel.json"), "w") as f:
        json.dump({"argv": ["/usr/bin/time", "-v", "-o", report, KERNEL, "-f", "{connection_file}"],
                   "language": "vexal", "interrupt_mode": "signal", "display_name": "measured"}, f)
    cwd = os.path.join(TMP, "notebook")
    shutil.rmtree(cwd, ignore_errors=True)
    os.makedirs(cwd)
    km = jupyter_client.KernelManager(kernel_name="measured")
    km.start_kernel(cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    kc = km.client()
    kc.start_channels()
    kc.wait_for_ready(timeout=300)
    reply = kc.execute_interactive(cell, output_hook=lambda msg: None, timeout=3600)
    kc.stop_channels()
    km.shutdown_kernel()  # a shutdown request: the kernel ends, then time writes its report
    if reply["content"]["status"] != "ok":
        raise RuntimeError(f"the cell failed: {reply['content']}")
    return max_rss_kb(report)


def main():
    try:
        print("| input | vexal (MB) | kernel (MB) | kernel / vexal | kernel - vexal (MB) |")
        print("|---|---:|---:|---:|---:|")
        for name, cell in CASES:
            p = statistics.median(program(cell) for _ in range(RUNS)) / 1024
            k = statistics.median(kernel(cell) for _ in range(RUNS)) / 1024
            note = "" if k <= 2 * p else " (missed)"
            print(f"| {name} | {p:.1f} | {k:.1f} | {k / p:.2f}x{note} | {k - p:.1f} |", flush=True)
    finally:
        shutil.rmtree(TMP, ignore_errors=True)


if __name__ == "__main__":
    main()
