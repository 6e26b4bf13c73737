#!/usr/bin/python3
"""networkx doing what bench_workspace measures, on the same networks.

Union and intersection by object identity, and the circle filter: keep the objects that lie
on a cycle of the object graph (objects joined through interactions) with their interactions.
Run with Debian's python (its networkx): /usr/bin/python3 bench/workspace_networkx.py
"""
import time

import networkx as nx

from shortest_paths_networkx import splitmix64

INTERACTION = 6


def network(first_id, objects, interactions, seed):
    g = nx.Graph()
    g.add_nodes_from((first_id + i, 1) for i in range(objects))
    rng = splitmix64(seed)
    for _ in range(interactions):
        a = first_id + next(rng) % objects
        b = first_id + next(rng) % objects
        i = (a * 100000 + b, INTERACTION)
        g.add_edge(i, (a, 1))
        g.add_edge(i, (b, 1))
    return g


def circle_filter(g):
    og = nx.Graph()
    og.add_nodes_from(v for v in g if v[1] != INTERACTION)
    for v in g:
        if v[1] == INTERACTION:
            ends = [u for u in g[v]]
            for x in ends:
                for y in ends:
                    if x != y:
                        og.add_edge(x, y)
    on_ring = {v for ring in nx.cycle_basis(og) for v in ring}
    drop = [v for v in og if v not in on_ring]
    drop += [i for v in drop for i in g[v] if i[1] == INTERACTION]
    kept = g.copy()
    kept.remove_nodes_from(drop)
    return kept


def best_of(runs, work):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        result = work()
        best = min(best, time.perf_counter() - start)
    return best, result


def main():
    for n in (10000, 20000, 40000):
        a, b = network(0, n, n, 1), network(n // 2, n, n, 2)
        t, u = best_of(3, lambda: nx.compose(a, b))
        print(f"networkx union        n={n:6d}: {t * 1000:9.1f} ms ({u.number_of_nodes()} vertices)")
        t, i = best_of(3, lambda: a.subgraph(set(a) & set(b)).copy())
        print(f"networkx intersection n={n:6d}: {t * 1000:9.1f} ms ({i.number_of_nodes()} vertices)")
    for n in (5000, 10000, 20000):
        g = network(0, n, n, 3)
        t, k = best_of(3, lambda: circle_filter(g))
        print(f"networkx circle filter n={n:5d}: {t * 1000:9.1f} ms ({k.number_of_nodes()} kept)")


if __name__ == "__main__":
    main()
