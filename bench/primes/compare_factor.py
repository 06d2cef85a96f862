#!/usr/bin/env python3
"""Checks that vexal's "s:" lines say what GNU factor says about the same numbers."""
import subprocess
import sys
from collections import Counter

numbers = [int(line) for line in open(sys.argv[1])]
theirs = subprocess.run(["factor"], stdin=open(sys.argv[1]), capture_output=True,
                        text=True, check=True).stdout.splitlines()
ours = open(sys.argv[2]).read().splitlines()
expected = []
for n, line in zip(numbers, theirs):
    if n <= 2:
        continue  # vexal prints nothing for these
    count = Counter(int(p) for p in line.split(":")[1].split())
    expected.append(f"{n} = " + " * ".join(
        str(p) if count[p] == 1 else f"{p}^{count[p]}" for p in sorted(count)))
if ours != expected:
    sys.exit("s: and factor disagree")
print(f"s: agrees with factor on {len(expected)} numbers")
