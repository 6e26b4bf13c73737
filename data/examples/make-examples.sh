#!/usr/bin/env bash
# Writes the example networks of data/examples afresh from the demo knowledge base: starts a
# private server with it, builds and runs the generator, stops the server.
#   p53-pathway.zel         the neighbourhood of a few proteins of the p53 pathway, to read
#   signalling-network.zel  the neighbourhood of every protein, to try speed on
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/setup.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target make_example_network

server=$(mktemp -d "${TMPDIR:-/tmp}/kavrino-example-kb.XXXXXX")
trap 'scripts/kb-server.sh stop "$server"; rm -rf "$server"' EXIT
scripts/kb-server.sh start "$server" data/demo-kb.sql
# shellcheck source=/dev/null
source "$server/env"
export KAVRINO_DB_HOST KAVRINO_DB_PORT KAVRINO_DB_USER KAVRINO_DB_PASSWORD
generate="$build/data/examples/make_example_network"
"$generate" data/examples/p53-pathway.zel TP53,MDM2,ATM,CHEK2,CDKN1A,BAX,MDM4
"$generate" data/examples/signalling-network.zel
