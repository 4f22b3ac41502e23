#!/usr/bin/env bash
# zelta-db against a running server, as a plant's administrator uses it: each test gets a database
# of its own and a folder of small migrations of its own (ZELTA_DB_SQL_DIR), so what it shows does
# not depend on the project's real migrations.
#
# Environment: PGHOST, PGPORT, PGUSER, PGPASSWORD of an account that may create databases and roles
# (scripts/test exports those of its cluster).
#   tests/zelta_db/run.sh [TEXT]     runs only the tests whose name contains TEXT
set -uo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
ZELTA_DB=${ZELTA_DB_COMMAND:-$ROOT/tools/zelta-db/zelta-db}
FILTER=${1:-}
PSQL=(psql -X -q -v ON_ERROR_STOP=1)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zelta-db-cmd.XXXXXX")
DATABASES=()
cleanup() {
  local db
  for db in "${DATABASES[@]}"; do
    "${PSQL[@]}" -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT
export ZELTA_DB_SERVER="host=$PGHOST port=$PGPORT user=$PGUSER"

fail() { echo "$*"; return 1; }

new_db() {
  local db
  db=$(printf 'zdb_%s_%s' "$$" "$RANDOM")
  DATABASES+=("$db")
  echo "$db"
}

# A folder of migrations: schema/ with the files given as NAME=SQL, and one routine.
sql_dir() {
  local dir=$1 pair
  shift
  mkdir -p "$dir/schema" "$dir/routines"
  for pair in "$@"; do printf '%s\n' "${pair#*=}" >"$dir/schema/${pair%%=*}.sql"; done
  printf 'CREATE OR REPLACE FUNCTION public.zdb_versao() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$;\n' \
    >"$dir/routines/01_rotina.sql"
}

q() { "${PSQL[@]}" -d "$1" -At -c "$2"; }

# Two administrators at once: the second waits for the first's lock, then finds nothing to do;
# every migration is applied exactly once.
test_two_at_once() {
  local db dir
  db=$(new_db); dir=$WORK/dois
  sql_dir "$dir" "0001_base=CREATE TABLE public.base (id int);" \
    "0002_lenta=SELECT pg_sleep(2); CREATE TABLE public.lenta (id int);"
  q postgres "CREATE DATABASE $db" || return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" >"$WORK/a.log" 2>&1 &
  local a=$! i
  for i in $(seq 100); do
    [ "$(q "$db" "SELECT count(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database
                  WHERE l.locktype = 'advisory' AND l.granted AND d.datname = current_database()")" = 1 ] && break
    sleep 0.1
  done
  [ "$i" -lt 100 ] || fail "the first administrator never took the lock" || return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" >"$WORK/b.log" 2>&1
  local rb=$?
  wait "$a"; local ra=$?
  cat "$WORK/a.log" "$WORK/b.log"
  [ "$ra" = 0 ] && [ "$rb" = 0 ] || fail "exit codes $ra and $rb" || return 1
  grep -q 'applying 0002_lenta' "$WORK/a.log" || fail "the first did not apply 0002" || return 1
  grep -q 'nothing to migrate; the database is at version 2' "$WORK/b.log" || fail "the second did not find nothing to do" || return 1
  [ "$(q "$db" "SELECT string_agg(versao || ':' || length(checksum), ',' ORDER BY versao) FROM zelta.schema_migration")" = "1:64,2:64" ] \
    || fail "register: $(q "$db" "TABLE zelta.schema_migration")"
}

# A file changed after it was applied stops the run before anything new is applied; a new file that
# was never applied is no reason to refuse.
test_changed_refused() {
  local db dir out
  db=$(new_db); dir=$WORK/mudou
  sql_dir "$dir" "0001_base=CREATE TABLE public.base (id int);"
  q postgres "CREATE DATABASE $db" || return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" || return 1
  printf 'CREATE TABLE public.nova (id int);\n' >"$dir/schema/0002_nova.sql"
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" || fail "a new migration was refused" || return 1
  printf 'CREATE TABLE public.base (id int, nome text);\n' >"$dir/schema/0001_base.sql"
  printf 'CREATE TABLE public.terceira (id int);\n' >"$dir/schema/0003_terceira.sql"
  if out=$(ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" 2>&1); then fail "a changed migration was accepted: $out"; return 1; fi
  echo "$out"
  grep -q 'the migration 0001_base was changed after it was applied' <<<"$out" || fail "no word of the changed file" || return 1
  [ "$(q "$db" "SELECT to_regclass('public.terceira') IS NULL")" = t ] || fail "0003 was applied all the same" || return 1
  out=$(ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" status "$db"); local rc=$?
  echo "$out"
  [ "$rc" = 4 ] && grep -q '^CHANGED  0001_base' <<<"$out" && grep -q '^pending  0003_terceira' <<<"$out" \
    || fail "status did not show the changed and the pending file (exit $rc)"
}

# A migration that fails leaves the database at the version before it, with nothing of it kept;
# the migrations before it in the same run stay applied.
test_failure_keeps_previous_version() {
  local db dir out
  db=$(new_db); dir=$WORK/falha
  sql_dir "$dir" "0001_base=CREATE TABLE public.base (id int); INSERT INTO public.base VALUES (1);"
  q postgres "CREATE DATABASE $db" || return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" || return 1
  printf 'ALTER TABLE public.base ADD COLUMN nome text;\n' >"$dir/schema/0002_nome.sql"
  printf 'CREATE TABLE public.meia (id int);\nALTER TABLE public.base ADD COLUMN nome text;\nUPDATE public.base SET id = 2;\n' \
    >"$dir/schema/0003_quebrada.sql"
  if out=$(ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" 2>&1); then fail "a failing migration succeeded: $out"; return 1; fi
  echo "$out"
  [ "$(q "$db" "SELECT max(versao) FROM zelta.schema_migration")" = 2 ] || fail "version is not 2" || return 1
  [ "$(q "$db" "SELECT to_regclass('public.meia') IS NULL")" = t ] || fail "half of 0003 was kept" || return 1
  [ "$(q "$db" "SELECT id FROM public.base")" = 1 ] || fail "0003's update was kept" || return 1
  # Only this database's: the other tests running meanwhile take advisory locks of their own.
  [ "$(q "$db" "SELECT count(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database
                WHERE l.locktype = 'advisory' AND d.datname = current_database()")" = 0 ] || fail "the lock outlived the run"
}

# A plant database made from nothing, its backup before migrating, its status, and a workstation
# login added and removed.
test_plant_database() {
  local db dir out pw="Pw$RANDOM$RANDOM" name="estacao_$$"
  db=$(new_db); dir=$WORK/planta
  sql_dir "$dir" "0001_base=CREATE TABLE public.base (id int); INSERT INTO public.base VALUES (7);"
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" create "$db" || return 1
  [ "$(q "$db" "SELECT has_database_privilege('public', current_database(), 'CONNECT')")" = f ] \
    || fail "every role may connect to the plant database" || return 1
  printf 'CREATE TABLE public.dois (id int);\n' >"$dir/schema/0002_dois.sql"
  out=$(ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" status "$db"); local rc=$?
  echo "$out"
  [ "$rc" = 3 ] && grep -q '^pending  0002_dois' <<<"$out" && grep -q '^applied  0001_base' <<<"$out" \
    || fail "status before migrating (exit $rc)" || return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" migrate "$db" --backup "$WORK/antes.dump" || return 1
  pg_restore -l "$WORK/antes.dump" | grep -q 'TABLE DATA public base' || fail "the backup holds no data" || return 1
  pg_restore -l "$WORK/antes.dump" | grep -q 'TABLE public dois' && fail "the backup was taken after migrating" && return 1
  ZELTA_DB_SQL_DIR=$dir "$ZELTA_DB" status "$db" || fail "status after migrating is not clean" || return 1

  q postgres "DO \$\$ BEGIN CREATE ROLE zelta_user NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END \$\$" || return 1
  q "$db" "GRANT SELECT ON public.base TO zelta_user" || return 1
  printf '%s\n' "$pw" | "$ZELTA_DB" login add "$name" "$db" || return 1
  [ "$(PGUSER=$name PGPASSWORD=$pw q "$db" "SET ROLE zelta_user; SELECT id FROM public.base")" = 7 ] \
    || fail "the new login does not work as the module's role" || return 1
  "$ZELTA_DB" login remove "$name" "$db" || return 1
  PGUSER=$name PGPASSWORD=$pw q "$db" "SELECT 1" 2>/dev/null && fail "the removed login still connects" && return 1
  [ "$(q postgres "SELECT count(*) FROM pg_roles WHERE rolname = '$name'")" = 0 ] || fail "the login's role is left over"
}

passed=0 failed=0
for t in two_at_once changed_refused failure_keeps_previous_version plant_database; do
  [ -z "$FILTER" ] || [[ $t == *"$FILTER"* ]] || continue
  if "test_$t" >"$WORK/out.log" 2>&1; then
    echo "ok $t"; passed=$((passed + 1))
  else
    echo "FAIL $t"; sed 's/^/    /' "$WORK/out.log"; failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
