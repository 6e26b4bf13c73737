#!/usr/bin/env bash
# Writes data/examples/signalling-network.zel afresh from the demo knowledge base: starts a private
# server with it, builds and runs the generator, stops the server.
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
"$build/data/examples/make_example_network" data/examples/signalling-network.zel
