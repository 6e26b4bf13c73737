#!/usr/bin/python3
"""Times networkx's all_shortest_paths on the graphs of bench_graph_algorithms.

Builds the same random graphs (splitmix64, seed 2024: n vertices, 2n distinct edges without
loops) and the same pairs (vertex k and vertex n-1-k for k = 0..3), then prints the time per
query and the number of paths found, to set beside BM_AllShortestPaths. Graph building is not
timed. Run: /usr/bin/python3 bench/shortest_paths_networkx.py [sizes...]
"""

import sys
import time

import networkx as nx

MASK = (1 << 64) - 1
SEED = 2024
PAIRS = 4


def splitmix64(seed):
    state = seed
    while True:
        state = (state + 0x9E3779B97F4A7C15) & MASK
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        yield z ^ (z >> 31)


def random_graph(n, edges, seed):
    rng = splitmix64(seed)
    g = nx.Graph()
    g.add_nodes_from(range(n))
    added = 0
    while added < edges:
        a = next(rng) % n
        b = next(rng) % n
        if a != b and not g.has_edge(a, b):
            g.add_edge(a, b)
            added += 1
    return g


def time_queries(g, n, repeats=3):
    best = float("inf")
    paths = 0
    for _ in range(repeats):
        start = time.perf_counter()
        paths = 0
        for k in range(PAIRS):
            try:
                paths += sum(1 for _ in nx.all_shortest_paths(g, k, n - 1 - k))
            except nx.NetworkXNoPath:
                pass
        best = min(best, time.perf_counter() - start)
    return best / PAIRS, paths


def main():
    sizes = [int(arg) for arg in sys.argv[1:]] or [50000, 100000, 200000]
    print(f"{'vertices':>9} {'edges':>7} {'paths':>6} {'ms per query':>13}")
    for n in sizes:
        g = random_graph(n, 2 * n, SEED)
        per_query, paths = time_queries(g, n)
        print(f"{n:>9} {g.number_of_edges():>7} {paths:>6} {per_query * 1000:>13.1f}")


if __name__ == "__main__":
    main()
