"""Reads a GML file with networkx or igraph and prints what it found as JSON:
{"nodes": n, "edges": m, "labels": [label of node 0, node 1, ...]}."""
import json
import sys
import warnings


def read_networkx(path):
    import networkx as nx
    graph = nx.read_gml(path, label="id")
    return graph.number_of_nodes(), graph.number_of_edges(), [
        graph.nodes[n]["label"] for n in sorted(graph.nodes)]


def read_igraph(path):
    import igraph
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # nested lists are skipped with a warning
        graph = igraph.Graph.Read_GML(path)
    labels = graph.vs["label"] if "label" in graph.vs.attributes() else []
    return graph.vcount(), graph.ecount(), list(labels)


def main():
    library, path = sys.argv[1], sys.argv[2]
    nodes, edges, labels = {"networkx": read_networkx, "igraph": read_igraph}[library](path)
    json.dump({"nodes": nodes, "edges": edges, "labels": labels}, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main()
