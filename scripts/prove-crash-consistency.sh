#!/usr/bin/env bash
# Shows that a pelmora-cli killed with SIGKILL in the middle of its work
# leaves a register that opens, is whole, and reaches exactly the state of
# one uninterrupted run when the work is run again: the MJK import at 20
# points of its run, advance-grades and siblings at a few points each, on the
# local engine and on a private PostgreSQL cluster (scripts/pg-test-server.sh).
# A backup killed at a few points leaves no client program running and no
# partial file once the next backup has run. The rekey (local engine) is
# killed at each of its last 20 writes and at 10 points spread over all of
# them (strace injects the SIGKILL at the write): the register opens with the
# key the settings then hold, is whole, and can be rekeyed again.
# Run by hand; not part of the normal test run; root is not needed. Uses the
# built pelmora-cli (PELMORA_BUILD_DIR, default build/). PUPILS (default
# 3000) sets the size of the sample file.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli_bin="${PELMORA_BUILD_DIR:-$root/build}/bin/pelmora-cli"
[ -x "$cli_bin" ] || { echo "build pelmora-cli first: $cli_bin" >&2; exit 2; }
command -v sqlcipher >/dev/null || { echo "sqlcipher is needed for the integrity check" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is needed to kill the rekey at its writes" >&2; exit 2; }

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

backup_folder() { if [ "$engine" = local ]; then echo "$(settings_value DataPath)/backup"; else echo "$home/backup"; fi; }

# A backup killed at evenly spread points of its run: no pg_dump of it goes
# on, and the next backup leaves no partial file behind.
prove_backup() {
    local kills=$1 ok=0 i took
    fresh_register && import_sample >/dev/null 2>&1
    took=$(seconds_of cli backup)
    for ((i = 1; i <= kills; i++)); do
        local at why="" tries
        at=$(echo "$took * $i / ($kills + 1)" | bc -l)
        "$cli_bin" --home "$home" backup >/dev/null 2>&1 &
        local pid=$!
        sleep "$at"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        # The child is killed with its parent; give the kernel a moment to reap it.
        for ((tries = 0; tries < 20; tries++)); do
            pgrep -f -- "--file=$home" >/dev/null || break
            sleep 0.1
        done
        pgrep -f -- "--file=$home" >/dev/null && why="pg_dump still runs"
        [ -z "$why" ] && ! cli backup >/dev/null 2>&1 && why="next backup fails"
        [ -z "$why" ] && [ -n "$(find "$(backup_folder)" -name '*.part*')" ] && why="partial file left"
        if [ -z "$why" ]; then
            ok=$((ok + 1))
        else
            echo "  $engine backup kill $i at ${at}s: $why" >&2
            failures=$((failures + 1))
        fi
    done
    summary+=("$(printf '%-8s %-16s %5s %5s' "$engine" backup "$kills" "$ok")")
}

# The rekey killed by strace at given writes (pwrite64 of the engine, write
# of the lock file and the output) of the main thread, counted as in one
# clean run from the same register.
rekey_key=0
rekey_run() {   # [strace options...]: one rekey to a new key
    rekey_key=$((rekey_key + 1))
    # In a subshell, so the shell does not report the kill.
    (PELMORA_NEW_DATA_KEY="key $rekey_key" strace -qq -f "$@" "$cli_bin" --home "$home" rekey) >/dev/null 2>&1
}
prove_rekey() {
    local spread=$1 ok=0 pristine="$work/pristine" log="$work/rekey.strace" kill_list=() total i
    fresh_register && import_sample >/dev/null 2>&1
    reference=$(counts)
    rm -rf "$pristine"; cp -a "$home" "$pristine"
    rekey_run -o "$log" -e trace=write,pwrite64 -e signal=none || { echo "  clean rekey fails" >&2; failures=$((failures + 1)); return; }
    # "pid syscall(" lines of the main thread, in order; the ordinal of
    # each call among its own kind is what strace counts for an injection.
    local main
    main=$(awk 'NR == 1 { print $1 }' "$log")
    mapfile -t calls < <(awk -v p="$main" '$1 == p && $2 ~ /^(write|pwrite64)\(/ { sub(/\(.*/, "", $2); n[$2]++; print $2, n[$2] }' "$log")
    total=${#calls[@]}
    for ((i = total - 20; i < total; i++)); do kill_list+=("$i"); done
    for ((i = 1; i <= spread; i++)); do kill_list+=("$((total * i / (spread + 1)))"); done
    local found_old=0 found_new=0
    for i in "${kill_list[@]}"; do
        local call=${calls[$i]%% *} nth=${calls[$i]##* } why="" out
        rm -rf "$home"; cp -a "$pristine" "$home"
        rekey_run -o /dev/null -e inject="$call:signal=KILL:when=$nth"
        out=$(cli schema 2>&1) || why="the register does not open: $(echo "$out" | head -2 | tr '\n' ' ')"
        [[ $out == *元の暗号キーを使い続けます* ]] && found_old=$((found_old + 1))
        [[ $out == *新しい暗号キーを基本設定に書き込みました* ]] && found_new=$((found_new + 1))
        [ -z "$why" ] && [ -n "$(settings_value PendingDataKey)" ] && why="a pending key stays"
        [ -z "$why" ] && ! integrity_ok && why="integrity_check fails"
        [ -z "$why" ] && [ "$(counts)" != "$reference" ] && why="counts differ"
        [ -z "$why" ] && ! rekey_run && why="the next rekey fails"
        [ -z "$why" ] && ! cli schema >/dev/null 2>&1 && why="the register does not open after the next rekey"
        if [ -z "$why" ]; then
            ok=$((ok + 1))
        else
            echo "  $engine rekey killed at write $((i + 1)) of $total ($call #$nth): $why" >&2
            failures=$((failures + 1))
        fi
    done
    echo "  rekey: $total writes; a cut-short key change was settled to the old key $found_old times, to the new key $found_new times" >&2
    summary+=("$(printf '%-8s %-16s %5s %5s' "$engine" rekey "${#kill_list[@]}" "$ok")")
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

    prove_backup 5
    [ "$engine" = local ] && prove_rekey 10
done

printf '%-8s %-16s %5s %5s\n' engine step kills ok
printf '%s\n' "${summary[@]}"
[ "$failures" -eq 0 ]
