#!/usr/bin/python3
"""Times igraph's exact Fruchterman-Reingold layout (no grid) on the graphs of bench_layout
and prints it per iteration beside one iteration of our "Spring" and "Slow" on one thread.

Usage: /usr/bin/python3 bench/igraph_fr.py build/release/bench/bench_layout

The benchmark program writes its edge lists (n objects, 2n random edges); igraph runs once
with niter=1 and once with niter=51, so the difference divided by 50 is the cost of one
iteration without the set-up.
"""
import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import igraph

SIZES = (1000, 3000, 10000)


def read_edges(path):
    with open(path) as f:
        return [tuple(map(int, line.split())) for line in f if line.strip()]


def time_layout(graph, niter, repeats):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        graph.layout_fruchterman_reingold(niter=niter, grid=False)
        best = min(best, time.perf_counter() - start)
    return best


def igraph_times(folder):
    times = {}
    for n in SIZES:
        graph = igraph.Graph(n=n, edges=read_edges(Path(folder) / f"edges_{n}.txt"))
        repeats = 3 if n < 10000 else 1
        one = time_layout(graph, 1, repeats)
        many = time_layout(graph, 51, repeats)
        times[n] = (one, (many - one) / 50)
    return times


def our_times(bench):
    result = subprocess.run(
        [bench, "--benchmark_filter=Iteration/.*/threads:1/", "--benchmark_format=json"],
        check=True, capture_output=True, text=True)
    times = {}
    for b in json.loads(result.stdout)["benchmarks"]:
        name, n = b["name"].split("/")[0], int(b["name"].split("/")[1].split(":")[1])
        scale = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9}[b["time_unit"]]
        times[(name, n)] = b["real_time"] * scale
    return times


def main():
    bench = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([bench, "--write-edges", folder], check=True)
        theirs = igraph_times(folder)
    ours = our_times(bench)
    print(f"igraph {igraph.__version__}, times in ms per iteration, one thread")
    print("| bodies | igraph FR niter=1 | igraph FR per further iteration | Spring | Slow |")
    print("|---:|---:|---:|---:|---:|")
    for n in SIZES:
        one, per = theirs[n]
        spring = ours[("BM_SpringIteration", n)]
        slow = ours[("BM_SlowIteration", n)]
        print(f"| {n} | {one * 1e3:.2f} | {per * 1e3:.2f} | {spring * 1e3:.2f} | {slow * 1e3:.2f} |")


if __name__ == "__main__":
    main()
