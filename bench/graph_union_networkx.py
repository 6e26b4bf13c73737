#!/usr/bin/python3
"""Times networkx's union and intersection of the graphs of BM_UnionGraphs and
BM_IntersectGraphs: two graphs of n objects with 2n random edges each (splitmix64, seeds 2024
and 2025), the first with ids 0 .. n-1, the second with ids n/2 .. n/2+n-1, so that they share
half their objects. Vertices are keyed "id;1" as in the program. Both work in place on a copy
of the first graph, as the program does: the union adds the second graph's vertices and edges,
the intersection removes the vertices the second graph lacks, with their edges.
Run: /usr/bin/python3 bench/graph_union_networkx.py [sizes...]
"""

import sys
import time

import networkx as nx

from shortest_paths_networkx import SEED, random_graph


def object_graph(n, first_id, seed):
    g = random_graph(n, 2 * n, seed)
    return nx.relabel_nodes(g, {i: f"{first_id + i};1" for i in range(n)})


def best_time(operation, first, second, repeats=5):
    """Runs the operation on a fresh copy of the first graph; the copy is not timed."""
    best = float("inf")
    for _ in range(repeats):
        result = first.copy()
        start = time.perf_counter()
        operation(result, second)
        best = min(best, time.perf_counter() - start)
    return best, result


def unite(g, other):
    g.update(other)


def intersect(g, other):
    g.remove_nodes_from([v for v in g if v not in other])


def main():
    sizes = [int(arg) for arg in sys.argv[1:]] or [20000, 40000]
    print(f"{'objects':>8} {'union ms':>9} {'vertices':>9} {'intersection ms':>16} {'vertices':>9}")
    for n in sizes:
        first = object_graph(n, 0, SEED)
        second = object_graph(n, n // 2, SEED + 1)
        union_time, union = best_time(unite, first, second)
        common_time, common = best_time(intersect, first, second)
        print(f"{n:>8} {union_time * 1000:>9.1f} {union.number_of_nodes():>9} "
              f"{common_time * 1000:>16.1f} {common.number_of_nodes():>9}")


if __name__ == "__main__":
    main()
