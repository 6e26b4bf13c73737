#!/usr/bin/env bash
# A private MariaDB server in a folder of its own, for the db tests, the benchmarks and the
# demo knowledge base. It listens on a socket in that folder and on a free loopback port; the
# program logs in as "kavrino" with a password made at start (read-only rights plus temporary
# tables). The folder's administrator logs in through the socket as the user running this.
#
#   scripts/kb-server.sh start <folder> [--server-option ...] [file.sql ...]
#       creates and starts the server, loads the files as administrator and writes
#       <folder>/env (mode 0600) with KAVRINO_DB_HOST, _PORT, _SOCKET, _USER and _PASSWORD.
#   scripts/kb-server.sh load <folder> file.sql      runs a file as administrator
#   scripts/kb-server.sh stop <folder>               stops the server if it runs
set -euo pipefail

usage() {
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

[ $# -ge 2 ] || usage
command=$1
dir=$(cd "$2" && pwd)
shift 2
socket=$dir/mysqld.sock
pidfile=$dir/mysqld.pid

admin() {  # mariadb client as the folder's administrator
  mariadb --no-defaults --socket="$socket" --user="$(id -un)" --default-character-set=utf8mb4 "$@"
}

load() {  # <file.sql>: with backslash escapes on, whatever the server's default mode is
  { echo "SET SESSION sql_mode='';"; cat "$1"; } | admin
}

running() {
  [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start() {
  local options=() files=() as_user=() port password
  for arg in "$@"; do
    case $arg in
      --*) options+=("$arg") ;;
      *) files+=("$arg") ;;
    esac
  done
  if running; then
    echo "kb-server.sh: a server already runs in $dir" >&2
    exit 1
  fi
  [ "$(id -u)" -eq 0 ] && as_user=(--user=root)
  if [ ! -d "$dir/data" ]; then
    mariadb-install-db --no-defaults --datadir="$dir/data" "${as_user[@]}" \
      --auth-root-authentication-method=socket --skip-test-db >"$dir/install.log" 2>&1 ||
      { cat "$dir/install.log" >&2; exit 1; }
  fi
  port=$(free_port)
  mariadbd --no-defaults "${as_user[@]}" --datadir="$dir/data" --socket="$socket" \
    --port="$port" --bind-address=127.0.0.1 --pid-file="$pidfile" --log-error="$dir/mysqld.err" \
    --skip-log-bin --innodb-buffer-pool-size=256M --innodb-flush-log-at-trx-commit=2 \
    "${options[@]}" >/dev/null 2>&1 &
  local server=$!
  for _ in $(seq 600); do
    admin -e 'SELECT 1' >/dev/null 2>&1 && break
    if ! kill -0 "$server" 2>/dev/null; then
      echo "kb-server.sh: the server did not start:" >&2
      tail -20 "$dir/mysqld.err" >&2
      exit 1
    fi
    sleep 0.1
  done
  admin -e 'SELECT 1' >/dev/null

  password=$(head -c 18 /dev/urandom | base64 | tr '+/' '._')
  admin <<SQL
CREATE OR REPLACE USER 'kavrino'@'localhost' IDENTIFIED BY '$password';
CREATE OR REPLACE USER 'kavrino'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT SELECT, CREATE TEMPORARY TABLES ON *.* TO 'kavrino'@'localhost', 'kavrino'@'127.0.0.1';
SQL
  (
    umask 077
    cat >"$dir/env" <<ENV
export KAVRINO_DB_HOST=127.0.0.1
export KAVRINO_DB_PORT=$port
export KAVRINO_DB_SOCKET=$socket
export KAVRINO_DB_USER=kavrino
export KAVRINO_DB_PASSWORD=$password
ENV
  )
  for file in "${files[@]}"; do
    load "$file"
  done
}

stop() {
  running || return 0
  local pid
  pid=$(cat "$pidfile")
  kill "$pid"
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "kb-server.sh: the server $pid did not stop" >&2
  exit 1
}

case $command in
  start) start "$@" ;;
  load) [ $# -eq 1 ] || usage; load "$1" ;;
  stop) stop ;;
  *) usage ;;
esac
