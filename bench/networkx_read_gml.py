"""Times networkx reading a GML file, for comparison with bench_files.

Usage: /usr/bin/python3 bench/networkx_read_gml.py <file.gml> [repetitions]
Write the file first: build/release/bench/bench_files --gml-out=<file.gml>
"""
import sys
import time

import networkx as nx


def main():
    path = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        graph = nx.read_gml(path, label="id")
        times.append(time.perf_counter() - start)
    print(f"networkx {nx.__version__} read_gml: {graph.number_of_nodes()} nodes, "
          f"{graph.number_of_edges()} edges, best of {repetitions}: {min(times) * 1000:.0f} ms")


if __name__ == "__main__":
    main()
