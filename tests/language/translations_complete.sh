#!/usr/bin/env bash
# Every text of the source that goes through the translation system has its Spanish and English
# translation: lupdate, run over src/ into copies of the translation files, leaves no entry
# unfinished. Usage: translations_complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/zelta_*.ts "$work"/
"$lupdate" -silent -no-obsolete -extensions cpp,h "$root/src" -ts "$work"/zelta_*.ts
failed=0
for ts in "$work"/zelta_*.ts; do
  n=$(grep -c 'type="unfinished"' "$ts" || true)
  if [ "$n" -ne 0 ]; then
    echo "$(basename "$ts"): $n text(s) without translation:"
    grep -B1 'type="unfinished"' "$ts" | grep '<source>' | sed 's/^ */  /'
    failed=1
  fi
done
if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
