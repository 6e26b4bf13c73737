#!/usr/bin/env bash
# Starts or stops a private local MariaDB server holding the demo knowledge base
# (data/demo-kb.sql) and writes the [Database] settings that point Kavrino at it.
#
#   scripts/demo-kb.sh start [folder]   start it (folder: build/demo-kb); loads the data once
#   scripts/demo-kb.sh stop [folder]    stop it; the data stay for the next start
#
# The settings go to <folder>/Kavrino.cfg (readable only by you): copy its [Database] section
# into the Kavrino.cfg next to the program. The port and password change with every start.
set -euo pipefail
cd "$(dirname "$0")/.."

command=${1:-}
dir=${2:-build/demo-kb}
case $command in
  start)
    scripts/setup.sh
    mkdir -p "$dir"
    files=()
    [ -d "$dir/data/kavrino_demo" ] || files=(data/demo-kb.sql)
    scripts/kb-server.sh start "$dir" "${files[@]}"
    # shellcheck source=/dev/null
    source "$dir/env"
    (
      umask 077
      cat >"$dir/Kavrino.cfg" <<CFG
[Database]
Host=$KAVRINO_DB_HOST
Port=$KAVRINO_DB_PORT
Username=$KAVRINO_DB_USER
Password=$KAVRINO_DB_PASSWORD
Database=kavrino_demo
StandAlong=0
CFG
    )
    echo "The demo knowledge base runs on $KAVRINO_DB_HOST:$KAVRINO_DB_PORT (database kavrino_demo)."
    echo "Its [Database] settings, password included, are in $dir/Kavrino.cfg."
    echo "Stop it with: scripts/demo-kb.sh stop${2:+ $2}"
    ;;
  stop)
    if [ -d "$dir" ]; then scripts/kb-server.sh stop "$dir"; fi
    ;;
  *)
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
