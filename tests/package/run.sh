#!/usr/bin/env bash
# The Debian package, built from this build tree and extracted into a temporary root: its files are
# where Debian keeps them, it depends on Debian's Qt 6, libpq and CUPS packages, and the installed
# commands work from there against the test server: zelta-db makes a plant database, the host
# stand-in opens the module's list with the installed library, the scale simulator talks to the
# scale reader. Nothing of the build tree is used by the installed programs (the dynamic loader's
# own trace shows what they load).
#
#   tests/package/run.sh BUILD_DIR     (PGHOST, PGPORT, PGUSER, PGPASSWORD of the test server)
set -uo pipefail

BUILD=$(cd "${1:?give the build folder}" && pwd)
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/zelta-package.XXXXXX")
DB=zpkg_$$_$RANDOM
LOGIN=zpkg_estacao_$$
cleanup() {
  [ -z "${SIM:-}" ] || kill "$SIM" 2>/dev/null
  psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $DB WITH (FORCE)" >/dev/null 2>&1
  psql -X -q -d postgres -c "DROP ROLE IF EXISTS $LOGIN" >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT

passed=0 failed=0
check() {   # check NAME COMMAND…
  local name=$1
  shift
  if "$@" >"$WORK/out.log" 2>&1; then
    echo "ok $name"; passed=$((passed + 1))
  else
    echo "FAIL $name"; sed 's/^/    /' "$WORK/out.log"; failed=$((failed + 1))
  fi
}

build_package() {
  (cd "$BUILD" && cpack -G DEB -B "$WORK/pkg") || return 1
  DEB=$(ls "$WORK"/pkg/*.deb) && dpkg-deb -x "$DEB" "$WORK/root"
}
check builds_and_extracts build_package
R=$WORK/root
MULTIARCH=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

layout() {
  local f missing=0
  for f in usr/lib/$MULTIARCH/libzelta_recebimento.so usr/bin/zelta-db usr/bin/zelta-devhost \
           usr/bin/zelta-scale-sim usr/bin/zelta-scale-reader usr/bin/zelta-integration-demo \
           usr/lib/zelta-recebimento/zelta-db-standby \
           usr/share/zelta-recebimento/db/schema/0001_esquemas.sql \
           usr/share/zelta-recebimento/db/routines/99_privilegios.sql \
           usr/share/zelta-recebimento/translations/zelta_es.qm usr/share/zelta-recebimento/translations/zelta_en.qm; do
    [ -e "$R/$f" ] || { echo "missing: $f"; missing=1; }
  done
  for f in zelta-db zelta-devhost zelta-scale-sim zelta-scale-reader zelta-integration-demo; do
    [ -e "$R/usr/share/man/man1/$f.1.gz" ] || { echo "no man page: $f"; missing=1; continue; }
    man -l "$R/usr/share/man/man1/$f.1.gz" 2>&1 >/dev/null | grep . && missing=1
  done
  # The programs find what they link in the system's folders, never in the build tree.
  for f in "$R"/usr/bin/zelta-* "$R/usr/lib/$MULTIARCH/libzelta_recebimento.so"; do
    file -b "$f" | grep -q ELF || continue
    if readelf -d "$f" | grep -E 'RUNPATH|RPATH'; then echo "$f carries a library path"; missing=1; fi
  done
  [ "$missing" = 0 ]
}
check layout layout

depends() {
  local d
  d=$(dpkg-deb -f "$DEB" Depends)
  echo "Depends: $d"
  for p in libqt6core6 libqt6widgets6 libqt6network6 libqt6serialport6 libpq5 cups-client postgresql-client; do
    grep -q "$p" <<<"$d" || { echo "no dependency on $p"; return 1; }
  done
}
check depends depends

# The installed zelta-db makes a plant database from the installed migrations, and a login.
plant_database() {
  "$R/usr/bin/zelta-db" --server "host=$PGHOST port=$PGPORT user=$PGUSER" create "$DB" || return 1
  "$R/usr/bin/zelta-db" --server "host=$PGHOST port=$PGPORT user=$PGUSER" status "$DB" || return 1
  echo "senha-$$" | "$R/usr/bin/zelta-db" --server "host=$PGHOST port=$PGPORT user=$PGUSER" login add "$LOGIN" "$DB" || return 1
  # The demo plant's rows, so that the list has a company and lines to show.
  local f
  for f in "$SOURCE"/db/demo/*.sql; do psql -X -q -v ON_ERROR_STOP=1 -d "$DB" --single-transaction -f "$f" >/dev/null || return 1; done
}
check plant_database plant_database

# The installed host stand-in loads the installed plug-in and opens the receiving list.
host_opens_list() {
  LD_DEBUG=files QT_QPA_PLATFORM=offscreen PGUSER=$LOGIN PGPASSWORD="senha-$$" PGDATABASE=$DB \
    timeout 120 "$R/usr/bin/zelta-devhost" --company 1 --screenshot "$WORK/lista.png" --after 2 >"$WORK/host.log" 2>&1
  local rc=$?
  grep -v '^ *[0-9]*: *$' "$WORK/host.log" | grep -v 'LD_DEBUG\|file=\|calling\|transferring' | tail -20
  [ "$rc" = 0 ] || { echo "zelta-devhost exited $rc"; return 1; }
  [ -s "$WORK/lista.png" ] || { echo "no picture of the list"; return 1; }
  grep -q "file=$R/usr/lib/$MULTIARCH/libzelta_recebimento.so" "$WORK/host.log" \
    || { echo "the installed library was not the one loaded"; grep 'libzelta' "$WORK/host.log"; return 1; }
  if grep -F "$BUILD" "$WORK/host.log"; then echo "something of the build tree was loaded"; return 1; fi
}
check host_opens_list host_opens_list

# The installed scale simulator and reader talk to each other.
scale_tools() {
  local port
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  "$R/usr/bin/zelta-scale-sim" --tcp "127.0.0.1:$port" --weight 29740 --still </dev/null >"$WORK/sim.log" 2>&1 &
  SIM=$!
  local i
  for i in $(seq 50); do grep -q TCP "$WORK/sim.log" && break; sleep 0.1; done
  "$R/usr/bin/zelta-scale-reader" --tcp "127.0.0.1:$port" --until-stable --seconds 20 | tee "$WORK/reader.log" || return 1
  grep -q "29.740 kg  estável" "$WORK/reader.log"
}
check scale_tools scale_tools

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
