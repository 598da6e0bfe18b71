#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue in translations/ is complete and up to date: lupdate, run
# over the sources as scripts/update_translations.sh runs it, finds no text
# that a catalogue lacks, leaves unfinished or no longer needs, and changes
# no catalogue; every translation keeps the %1 and %2 of its source.
set -eu
top=${1:?usage: $0 source-folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp -R "$top/app" "$top/core" "$top/platform" "$top/translations" "$work/"
cp "$top/scripts/update_translations.sh" "$work/scripts/"
sh "$work/scripts/update_translations.sh" >/dev/null 2>&1
status=0
for catalogue in "$top"/translations/zorblat_*.ts; do
    name=$(basename "$catalogue")
    if ! cmp -s "$catalogue" "$work/translations/$name"; then
        echo "FAIL: $name is not up to date with the sources (run scripts/update_translations.sh):" >&2
        diff "$catalogue" "$work/translations/$name" >&2 || true
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/translations/$name" >&2; then
        echo "FAIL: $name has texts not translated" >&2
        status=1
    fi
done
python3 - "$top"/translations/zorblat_*.ts <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
bad = 0
for path in sys.argv[1:]:
    for m in ET.parse(path).getroot().iter("message"):
        source, translation = m.findtext("source"), m.findtext("translation") or ""
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
            print(f"FAIL: {path}: {translation!r} does not keep the numbers of {source!r}", file=sys.stderr)
            bad = 1
        if not translation:
            print(f"FAIL: {path}: {source!r} has an empty translation", file=sys.stderr)
            bad = 1
sys.exit(bad)
PY
[ "$status" -eq 0 ] && echo "catalogues: $(ls "$top"/translations/zorblat_*.ts | wc -l) complete and up to date"
exit "$status"
