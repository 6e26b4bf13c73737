#!/usr/bin/python3
"""Writes the small test networks and the numbers networkx computes for them.

Run once by hand from this folder (Debian's networkx loads only under /usr/bin/python3):
    /usr/bin/python3 make_networks.py
Each network goes to <name>.txt:
    v <index> <component id> <component type> <label>   one line per vertex, index from 0
    e <i> <j>                                           undirected edge, in graph order
    d <i> <j>                                           directed edge from i to j
and the expected results to <name>_expected.txt:
    components <count>
    rings <edges - vertices + components>
    paths <from> <to> <number of shortest edge paths> <length in edges>
    cycles <vertex> <number of shortest cycles through it> <length in edges>
    union <vertices> <edges>          part B united into part A
    intersection <vertices> <edges>   part A intersected with part B
Part A holds the edges whose position in the file modulo 3 is not 0, part B those whose
position modulo 3 is not 1, each with the vertices its edges touch.
"""

import math
import random

import networkx as nx

INTERACTION_TYPE = 6
PROTEIN_TYPE = 1

# A small human p53 network; each entry is one interaction and its participants (a repeated
# name is a homodimer).
P53_INTERACTIONS = [
    ("TP53", "TP53"), ("TP53", "MDM2"), ("MDM2", "MDM4"), ("TP53", "MDM4"),
    ("TP53", "EP300"), ("TP53", "CREBBP"), ("EP300", "CREBBP"), ("ATM", "CHEK2"),
    ("CHEK2", "TP53"), ("ATM", "TP53"), ("ATR", "CHEK1"), ("CHEK1", "TP53"),
    ("TP53", "CDKN1A"), ("CDKN1A", "CDK2", "CCNE1"), ("CDK2", "CCNE1"), ("CDKN1A", "PCNA"),
    ("TP53", "BAX"), ("BAX", "BCL2"), ("TP53", "BCL2"), ("USP7", "MDM2"), ("USP7", "TP53"),
    ("TP53", "TP53BP1"), ("ATM", "H2AFX"), ("CDKN2A", "MDM2"), ("E2F1", "CDKN2A"),
    ("RB1", "E2F1"), ("CDK2", "RB1"), ("CDK4", "CCND1"), ("CDK4", "RB1"),
    ("CDKN2A", "CDK4"), ("TP53", "SIRT1"), ("ATR", "TP53"),
]


def p53_network():
    """Proteins and interactions are vertices; each participant joins its interaction."""
    g = nx.MultiGraph()
    proteins = {}
    for number, participants in enumerate(P53_INTERACTIONS, start=1):
        interaction = f"interaction_{number}"
        g.add_node(interaction, cid=1000 + number, ctype=INTERACTION_TYPE)
        for name in participants:
            if name not in proteins:
                proteins[name] = len(proteins) + 1
                g.add_node(name, cid=proteins[name], ctype=PROTEIN_TYPE)
            g.add_edge(name, interaction)
    return g


def simple(g, first_id=0):
    h = nx.MultiGraph() if not g.is_directed() else nx.MultiDiGraph()
    for i, node in enumerate(g.nodes):
        h.add_node(node, cid=first_id + i, ctype=PROTEIN_TYPE)
    h.add_edges_from(g.edges)
    return h


def edge_paths(g, nodes):
    """Edge paths along one node path: parallel edges multiply."""
    return math.prod(g.number_of_edges(a, b) for a, b in zip(nodes, nodes[1:]))


def count_shortest_paths(g, s, t):
    if s == t or not nx.has_path(g, s, t):
        return 0, 0
    paths = list(nx.all_shortest_paths(g, s, t))
    return sum(edge_paths(g, p) for p in paths), len(paths[0]) - 1


def shortest_cycles(g, v):
    """Shortest cycles through v as edge sets: each edge at v in turn is removed and closes the
    shortest paths between its ends. Undirected cycles are met once from each of their two
    edges at v; directed ones once, from their edge into v."""
    found = []
    if g.is_directed():
        closing = [(u, v, k) for u, _, k in g.in_edges(v, keys=True)]
    else:
        closing = [(v, u, k) for _, u, k in g.edges(v, keys=True)]
    for a, b, k in closing:
        if a == b:
            found.append((1, 1))
            continue
        h = g.copy()
        h.remove_edge(a, b, key=k)
        start, goal = (v, a) if g.is_directed() else (v, b)
        count, length = count_shortest_paths(h, start, goal)
        if count:
            found.append((length + 1, count))
    if not found:
        return 0, 0
    best = min(length for length, _ in found)
    total = sum(count for length, count in found if length == best)
    if not g.is_directed() and best > 1:
        assert total % 2 == 0
        total //= 2
    return total, best


def part(g, keep):
    h = g.__class__()
    for position, (a, b) in enumerate(g.edges()):
        if keep(position):
            h.add_edge(a, b)
    return h


def write_network(name, g, description):
    index = {node: i for i, node in enumerate(g.nodes)}
    tag = "d" if g.is_directed() else "e"
    with open(f"{name}.txt", "w") as out:
        out.write(f"# {description}; written by make_networks.py\n")
        for node, data in g.nodes(data=True):
            label = str(node).replace(" ", "_")
            out.write(f"v {index[node]} {data['cid']} {data['ctype']} {label}\n")
        for a, b in g.edges():
            out.write(f"{tag} {index[a]} {index[b]}\n")
    return index


def write_expected(name, g, index, rng):
    nodes = list(g.nodes)
    lines = []
    if not g.is_directed():
        components = nx.number_connected_components(g)
        lines.append(f"components {components}")
        lines.append(f"rings {g.number_of_edges() - g.number_of_nodes() + components}")
        for _ in range(10):
            s, t = rng.sample(nodes, 2)
            count, length = count_shortest_paths(g, s, t)
            lines.append(f"paths {index[s]} {index[t]} {count} {length}")
    for v in rng.sample(nodes, min(10, len(nodes))):
        count, length = shortest_cycles(g, v)
        lines.append(f"cycles {index[v]} {count} {length}")
    if not g.is_directed():
        a = part(g, lambda position: position % 3 != 0)
        b = part(g, lambda position: position % 3 != 1)
        # Part A keeps its own edges; part B adds the edges whose ends A does not join yet.
        joined = {frozenset(ends) for ends in a.edges()}
        added = {frozenset(ends) for ends in b.edges()} - joined
        vertices = len(set(a.nodes) | set(b.nodes))
        lines.append(f"union {vertices} {a.number_of_edges() + len(added)}")
        common = [node for node in a.nodes if node in b]
        lines.append(f"intersection {len(common)} {a.subgraph(common).number_of_edges()}")
    with open(f"{name}_expected.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


def random_directed():
    g = nx.gnp_random_graph(40, 0.07, seed=5, directed=True)
    return simple(g)


def main():
    networks = [
        ("karate", simple(nx.karate_club_graph()), "Zachary's karate club"),
        ("florentine", simple(nx.florentine_families_graph()), "Florentine families"),
        ("lesmis", simple(nx.les_miserables_graph()), "Les Miserables co-appearances"),
        ("davis", simple(nx.davis_southern_women_graph()), "Davis southern women"),
        ("p53", p53_network(), "p53 interactions with interaction vertices"),
        ("random_directed", random_directed(), "random directed graph, 40 vertices, seed 5"),
    ]
    for name, g, description in networks:
        index = write_network(name, g, description)
        write_expected(name, g, index, random.Random(name))


if __name__ == "__main__":
    main()
