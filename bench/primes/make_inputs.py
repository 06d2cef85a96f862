#!/usr/bin/env python3
"""Writes the inputs of the prime benchmarks into the directory given as the argument:
numbers.txt (100,000 random 32-bit numbers, one a line, fixed seed) for GNU factor,
factor.vx (the same numbers as "s:" statements) and the "e:" range statements."""
import os
import random
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
rng = random.Random(20261220)
numbers = [rng.randrange(2**32) for _ in range(100_000)]
with open(os.path.join(out, "numbers.txt"), "w") as f:
    f.write("".join(f"{n}\n" for n in numbers))
with open(os.path.join(out, "factor.vx"), "w") as f:
    f.write("".join(f"s:{n}\n" for n in numbers))
with open(os.path.join(out, "list_1e8.vx"), "w") as f:
    f.write("e:1-100000000\n")
with open(os.path.join(out, "list_top.vx"), "w") as f:
    f.write("e:4000000000-4294967295\n")
with open(os.path.join(out, "list_all.vx"), "w") as f:
    f.write("e:0-4294967295\n")
