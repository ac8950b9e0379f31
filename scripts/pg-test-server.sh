# Sourced by test.sh: starts a private PostgreSQL cluster in a temporary
# folder on a free loopback port, creates the test role and database, exports
# PELMORA_TEST_PG and stops the cluster when the calling shell exits. A second
# role that may create databases and roles (no superuser), as a school's
# server administrator would be, is exported as PELMORA_TEST_PG_ADMIN.
# Any failure here ends the test run: the database tests are never skipped.

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ]; then
  echo "test: PostgreSQL server binaries not found" >&2
  exit 1
fi

pg_dir=$(mktemp -d /tmp/pelmora-pg.XXXXXX)
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres:postgres "$pg_dir"
  as_pg=(runuser -u postgres --)
fi

pg_stop() {
  "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pg_dir"
}
trap pg_stop EXIT

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
pg_port=$((54000 + RANDOM % 1000))
while ! port_free "$pg_port"; do pg_port=$((pg_port + 1)); done

"${as_pg[@]}" "$pg_bin/initdb" -D "$pg_dir/data" -U postgres -E UTF8 --no-locale \
  --auth-local=trust --auth-host=scram-sha-256 >"$pg_dir/initdb.log" 2>&1 \
  || { cat "$pg_dir/initdb.log" >&2; echo "test: initdb failed" >&2; exit 1; }
"${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w -t 60 \
  -o "-p $pg_port -k $pg_dir -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=50" start >/dev/null \
  || { cat "$pg_dir/server.log" >&2; echo "test: PostgreSQL did not start" >&2; exit 1; }

pg_password="pelmora-test-$RANDOM$RANDOM"
"${as_pg[@]}" "$pg_bin/psql" -h "$pg_dir" -p "$pg_port" -U postgres -v ON_ERROR_STOP=1 -q <<SQL \
  || { echo "test: could not create the test role" >&2; exit 1; }
CREATE ROLE pelmora_test LOGIN PASSWORD '$pg_password';
CREATE ROLE pelmora_test_admin LOGIN CREATEDB CREATEROLE PASSWORD '$pg_password';
CREATE DATABASE pelmora_test OWNER pelmora_test ENCODING 'UTF8' TEMPLATE template0;
SQL

export PELMORA_TEST_PG="host=127.0.0.1 port=$pg_port dbname=pelmora_test user=pelmora_test password=$pg_password"
export PELMORA_TEST_PG_ADMIN="host=127.0.0.1 port=$pg_port dbname=postgres user=pelmora_test_admin password=$pg_password"
echo "test: PostgreSQL running on 127.0.0.1:$pg_port" >&2
