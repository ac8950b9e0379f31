#!/usr/bin/env bash
# Shows that a pelmora-cli killed with SIGKILL in the middle of its work
# leaves a register that opens, is whole, and reaches exactly the state of
# one uninterrupted run when the work is run again: the MJK import at 20
# points of its run, advance-grades and siblings at a few points each, on the
# local engine and on a private PostgreSQL cluster (scripts/pg-test-server.sh).
# Run by hand; not part of the normal test run; root is not needed. Uses the
# built pelmora-cli (PELMORA_BUILD_DIR, default build/). PUPILS (default
# 3000) sets the size of the sample file.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli_bin="${PELMORA_BUILD_DIR:-$root/build}/bin/pelmora-cli"
[ -x "$cli_bin" ] || { echo "build pelmora-cli first: $cli_bin" >&2; exit 2; }
command -v sqlcipher >/dev/null || { echo "sqlcipher is needed for the integrity check" >&2; exit 2; }

# shellcheck source=pg-test-server.sh
source "$root/scripts/pg-test-server.sh"
work=$(mktemp -d)
trap 'pg_stop; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen PELMORA_ADMIN_PASSWORD=kelpu

home="$work/home"
sample="$work/sample.csv"
year=2027
"$cli_bin" --home "$work/sample-home" sample-mjk --pupils "${PUPILS:-3000}" --out "$sample" >/dev/null \
    || { echo "sample-mjk failed" >&2; exit 1; }

cli() { "$cli_bin" --home "$home" "$@"; }
settings_value() { sqlite3 "$home/kihonset.db" "SELECT $1 FROM kihonset WHERE RecordID = 1"; }
pg_psql() { "${as_pg[@]}" "$pg_bin/psql" -h "$pg_dir" -p "$pg_port" -U postgres -d pelmora_test -qAt -v ON_ERROR_STOP=1 "$@"; }

# A query on the register, for the checks only: the local file through
# sqlcipher with the data key of this private home, the server through psql.
query() {
    if [ "$engine" = local ]; then
        # Newer sqlcipher answers the key pragma with a line "ok" of its own.
        printf "PRAGMA key = '%s';\n%s;\n" "$(settings_value DataKey)" "$1" \
            | sqlcipher "$(settings_value DataPath)/students.db"
    else
        pg_psql -c "$1"
    fi
}

integrity_ok() {
    [ "$engine" = server ] && return 0   # the server keeps its own files whole
    [ "$(query 'PRAGMA integrity_check' | sort -u)" = ok ]
}

# Counts of every table, as schema prints them, without the action word.
counts() { cli schema 2>&1 | awk '/件$/ { print $1, $NF }'; }
pupils_digest() {
    query "SELECT STUDENT_ID, GAKUNEN, CLASS, BIRTH_ORDER, BROTHER_ORDER, BROTHERS FROM student_mst ORDER BY STUDENT_ID" \
        | md5sum
}

# A fresh, empty register of the engine.
fresh_register() {
    rm -rf "$home"
    cli schema >/dev/null 2>&1 || return 1
    if [ "$engine" = server ]; then
        pg_psql -c "DROP SCHEMA public CASCADE; CREATE SCHEMA public AUTHORIZATION pelmora_test;" >/dev/null || return 1
        sqlite3 "$home/kihonset.db" "UPDATE kihonset SET DBType = 1, HostName = '127.0.0.1', \
            HostAddress = '127.0.0.1', PortNo = $pg_port, DataBaseName = 'pelmora_test', \
            UserName = 'pelmora_test', UserPW = '$pg_password' WHERE RecordID = 1" || return 1
        cli schema >/dev/null 2>&1 || return 1
    fi
}

seconds_of() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc -l; }

summary=()
failures=0

# step, command, kills, prepare, expected: kills the command at evenly
# spread points of its clean run time, then checks the register and runs the
# command again.
prove() {
    local step=$1 kills=$3 prepare=$4 expected=$5 ok=0 i
    local -a command
    read -ra command <<<"$2"
    fresh_register && $prepare >/dev/null 2>&1
    local took
    took=$(seconds_of cli "${command[@]}")
    for ((i = 1; i <= kills; i++)); do
        local at
        at=$(echo "$took * $i / ($kills + 1)" | bc -l)
        fresh_register && $prepare >/dev/null 2>&1
        # The program itself, not a subshell around it, is what gets killed.
        "$cli_bin" --home "$home" "${command[@]}" >/dev/null 2>&1 &
        local pid=$!
        sleep "$at"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        local why=""
        cli status >/dev/null 2>&1 || why="status fails"
        [ -z "$why" ] && ! integrity_ok && why="integrity_check fails"
        [ -z "$why" ] && ! cli "${command[@]}" >/dev/null 2>&1 && why="second run fails"
        [ -z "$why" ] && [ "$($expected)" != "$reference" ] && why="state differs from one clean run"
        if [ -z "$why" ]; then
            ok=$((ok + 1))
        else
            echo "  $engine $step kill $i at ${at}s: $why" >&2
            failures=$((failures + 1))
        fi
    done
    summary+=("$(printf '%-8s %-16s %5s %5s' "$engine" "$step" "$kills" "$ok")")
}

import_sample() { cli import "$sample"; }
# Sibling order needs the school's kind, which the MJK file does not carry.
school_info() {
    query "INSERT INTO school_mst (SCHOOL_ID, SCHOOL_NAME, ZIPCODE, ADDRESS, TEL, FAX, PRINCIPAL, KIND) \
        VALUES (131019, '見本小学校', '1020071', '東京都千代田区富士見9-9-9', '03-0000-1234', '03-0000-1235', '見本 校長', '小学校')" \
        >/dev/null
}
import_and_grade() { school_info && import_sample && cli advance-grades "$year"; }
nothing() { :; }

for engine in local server; do
    fresh_register || { echo "$engine: cannot make a register" >&2; exit 1; }
    import_sample >/dev/null 2>&1
    reference=$(counts)
    prove import "import $sample" 20 nothing counts

    fresh_register && import_and_grade >/dev/null 2>&1
    reference=$(pupils_digest)
    prove advance-grades "advance-grades $year" 4 import_sample pupils_digest

    fresh_register && import_and_grade >/dev/null 2>&1 && cli siblings >/dev/null 2>&1
    reference=$(pupils_digest)
    prove siblings "siblings" 4 import_and_grade pupils_digest
done

printf '%-8s %-16s %5s %5s\n' engine step kills ok
printf '%s\n' "${summary[@]}"
[ "$failures" -eq 0 ]
