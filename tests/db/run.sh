#!/usr/bin/env bash
# Database tests. Each tests/db/NN_name.sql runs in a database of its own, cloned from the template
# that holds the schema and the routines (no demo), and dropped afterwards. Two more tests:
#   demo               loads db/demo/*.sql into a fresh clone, then runs the checks of tests/db/demo/
#   migracao_repetida  migrates a clone of the (already migrated) template again, as
#                      "scripts/db migrate" does, and requires nothing to change
#   login_estacao      a workstation login made by "scripts/db login" (needs the cluster's
#                      ZELTA_PGDATA/ZELTA_PGPORT, as scripts/test exports them)
#
# Environment: PGHOST, PGPORT, PGUSER, PGPASSWORD (an account that may create databases) and
# ZELTA_TEST_TEMPLATE (the template database, e.g. built with "scripts/db create zelta_template").
#   tests/db/run.sh [TEXT]     runs only the tests whose name contains TEXT
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
: "${ZELTA_TEST_TEMPLATE:?ZELTA_TEST_TEMPLATE must name the template database}"
FILTER=${1:-}

PSQL=(psql -X -q -v ON_ERROR_STOP=1)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zelta-db-tests.XXXXXX")
CURRENT_DB=""
cleanup() {
  [ -z "$CURRENT_DB" ] || "${PSQL[@]}" -d postgres -c "DROP DATABASE IF EXISTS \"$CURRENT_DB\" WITH (FORCE)" >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

passed=0
failed=0

# A fresh database cloned from the template. Cloning fails while someone is connected to the
# template, so a busy template is waited for a little.
create_db() {
  local db=$1 try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    if "${PSQL[@]}" -d postgres -c "CREATE DATABASE \"$db\" TEMPLATE \"$ZELTA_TEST_TEMPLATE\"" >"$WORK/create.log" 2>&1; then
      CURRENT_DB=$db
      return 0
    fi
    grep -q 'is being accessed by other users' "$WORK/create.log" || break
    sleep 1
  done
  cat "$WORK/create.log"
  return 1
}

drop_db() {
  "${PSQL[@]}" -d postgres -c "DROP DATABASE IF EXISTS \"$1\" WITH (FORCE)" >/dev/null
  CURRENT_DB=""
}

# The schema as the catalog describes it, one line per object, for comparing two states.
describe_schema() {
  "${PSQL[@]}" -d "$1" -At <<'SQL'
SELECT x FROM (
  SELECT format('coluna %s.%s.%s %s %s %s', table_schema, table_name, column_name, data_type, is_nullable, column_default)
    FROM information_schema.columns WHERE table_schema LIKE 'zelta%'
  UNION ALL SELECT format('indice %s', indexdef) FROM pg_indexes WHERE schemaname LIKE 'zelta%'
  UNION ALL SELECT format('restricao %s %s', conrelid::regclass, pg_get_constraintdef(oid))
    FROM pg_constraint WHERE connamespace::regnamespace::text LIKE 'zelta%'
  UNION ALL SELECT format('rotina %s %s %s', p.oid::regprocedure, p.provolatile, md5(p.prosrc))
    FROM pg_proc p WHERE p.pronamespace::regnamespace::text LIKE 'zelta%'
  UNION ALL SELECT format('privilegios %s %s', c.oid::regclass, c.relacl)
    FROM pg_class c WHERE c.relnamespace::regnamespace::text LIKE 'zelta%'
  UNION ALL SELECT format('sequencia %s.%s %s', schemaname, sequencename, last_value) FROM pg_sequences WHERE schemaname LIKE 'zelta%'
  UNION ALL SELECT format('migracao %s %s %s', versao, nome, data_aplicacao) FROM zelta.schema_migration) t(x)
ORDER BY x;
SQL
}

# "scripts/db migrate" is the administrator's zelta-db migrate on the same database.
migrate_again() { "$ROOT/tools/zelta-db/zelta-db" migrate "$1"; }

test_sql() {        # test_sql DB FILE
  "${PSQL[@]}" -d "$1" -f "$2"
}

test_demo() {       # test_demo DB
  local f
  for f in "$ROOT"/db/demo/*.sql; do
    echo "-- carregando $(basename "$f")"
    "${PSQL[@]}" -d "$1" --single-transaction -f "$f" || return 1
  done
  for f in "$HERE"/demo/*.sql; do
    echo "-- verificando $(basename "$f")"
    "${PSQL[@]}" -d "$1" -f "$f" || return 1
  done
}

test_migracao_repetida() {   # test_migracao_repetida DB
  local db=$1 arquivos registradas
  arquivos=$(find "$ROOT/db/schema" -maxdepth 1 -name '[0-9][0-9][0-9][0-9]_*.sql' | wc -l)
  registradas=$("${PSQL[@]}" -d "$db" -At -c "SELECT count(*) FROM zelta.schema_migration") || return 1
  if [ "$arquivos" -ne "$registradas" ]; then
    echo "o modelo registra $registradas migrações, mas db/schema tem $arquivos arquivos"
    return 1
  fi
  describe_schema "$db" >"$WORK/antes.txt" || return 1
  migrate_again "$db" || return 1
  describe_schema "$db" >"$WORK/depois.txt" || return 1
  if ! diff -u "$WORK/antes.txt" "$WORK/depois.txt"; then
    echo "migrar de novo mudou o esquema"
    return 1
  fi
}

# A workstation login made as scripts/run makes the demo's (scripts/db login): its password
# reaches no command line (the programs' arguments are recorded, and ps shows them to every user
# of the machine), and with it the login works as the module's role.
test_login_estacao() {      # test_login_estacao DB
  local db=$1 nome="estacao_$1" senha="S3nha$RANDOM$RANDOM" bin="$WORK/bin" p ok
  mkdir -p "$bin"
  : >"$WORK/argv.log"
  for p in psql runuser; do
    command -v "$p" >/dev/null || continue
    printf '#!/bin/sh\necho "%s $*" >> "%s/argv.log"\nexec %s "$@"\n' "$p" "$WORK" "$(command -v "$p")" >"$bin/$p"
    chmod +x "$bin/$p"
  done
  printf '%s\n' "$senha" | PATH="$bin:$PATH" "$ROOT/scripts/db" login "$nome" "$db" || return 1
  grep -q "login\|psql" "$WORK/argv.log" || { echo "nenhum comando registrado"; return 1; }
  if grep -F -- "$senha" "$WORK/argv.log"; then echo "a senha apareceu numa linha de comando"; return 1; fi
  ok=$(PGUSER=$nome PGPASSWORD=$senha "${PSQL[@]}" -d "$db" -At -c "SET ROLE zelta_user" -c "SELECT count(*) FROM zelta_fis.empresa") || ok=""
  "${PSQL[@]}" -d "$db" -c "DROP OWNED BY \"$nome\"; DROP ROLE \"$nome\"" >/dev/null || return 1
  [ "$ok" = "0" ] || { echo "o login criado não usa o papel do módulo: '$ok'"; return 1; }
}

run_test() {        # run_test NAME FUNCTION [ARGS…]
  local name=$1 db
  shift
  [ -z "$FILTER" ] || [[ $name == *"$FILTER"* ]] || return 0
  db=$(printf 'zt_%s_%s_%s' "$name" "$$" "$RANDOM" | tr -c 'a-z0-9_' '_' | cut -c1-63)
  if create_db "$db" >"$WORK/out.log" 2>&1 && "$@" "$db" >>"$WORK/out.log" 2>&1; then
    echo "ok $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    sed 's/^/    /' "$WORK/out.log"
    failed=$((failed + 1))
  fi
  [ -z "$CURRENT_DB" ] || drop_db "$CURRENT_DB"
}

sql_test() { test_sql "$2" "$1"; }

for f in "$HERE"/[0-9][0-9]_*.sql; do
  [ -e "$f" ] || continue
  run_test "$(basename "$f" .sql)" sql_test "$f"
done
run_test demo test_demo
run_test migracao_repetida test_migracao_repetida
run_test login_estacao test_login_estacao

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
