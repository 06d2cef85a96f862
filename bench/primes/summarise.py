#!/usr/bin/env python3
"""Medians of the benchmark rounds (hyperfine JSON files) and the ratios vexal / peer."""
import json
import statistics
import sys
from collections import defaultdict

listing_bytes = int(sys.argv[1])
times = defaultdict(list)
for path in sys.argv[2:]:
    for result in json.load(open(path))["results"]:
        times[result["command"]].append(result["mean"])
median = {name: statistics.median(t) for name, t in times.items()}
for name in sorted(median):
    print(f"{name:24} median {median[name] * 1000:8.1f} ms over {len(times[name])} runs")
print()
for bench, peer in [("list_null", "primesieve"), ("list_pipe", "primesieve"),
                    ("list_top", "primesieve"), ("factor", "factor")]:
    ours, theirs = median[f"{bench}:vexal"], median[f"{bench}:{peer}"]
    print(f"{bench:10} vexal / {peer:10} = {ours / theirs:5.2f}")
pipe = median["list_pipe:vexal"]
limit = median["list_pipe:dd"]
print(f"e:1-100000000 to a pipe: {listing_bytes / pipe / 1e6:.0f} MB/s; dd of the same bytes "
      f"through a pipe: {listing_bytes / limit / 1e6:.0f} MB/s ({limit / pipe:.2f} of that)")
