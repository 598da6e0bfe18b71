#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo as the build writes it is what a software centre takes: valid
# even to appstreamcli's pedantic reading, with no error and no warning, and
# it says what a store shows (the developer, every release with what it
# brought, the keyboard, a game controller and touch, the age rating, the
# program it provides, its catalogues).
set -eu
metainfo=${1:?usage: $0 built-metainfo}
status=0
said=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || status=1
printf '%s\n' "$said"
if printf '%s\n' "$said" | grep -q '^[EW]:'; then
    echo "FAIL: appstreamcli has an error or a warning" >&2
    status=1
fi
python3 - "$metainfo" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
bad = 0
def need(found, what):
    global bad
    if not found:
        print(f"FAIL: the metainfo lacks {what}", file=sys.stderr)
        bad = 1
developer = root.find("developer")
need(developer is not None and developer.get("id") and developer.findtext("name"), "<developer id=...><name>")
releases = root.findall("releases/release")
need(releases, "a release")
for r in releases:
    need(r.find("description/p") is not None, f"a description of release {r.get('version')}")
need(sorted(c.text for c in root.findall("supports/control")) == ["gamepad", "keyboard", "touch"],
     "<supports> with the keyboard, a gamepad and touch")
need(root.find("content_rating[@type='oars-1.1']") is not None, "an OARS 1.1 content rating")
need(root.findtext("provides/binary") == "zorblat", "the program it provides")
need(root.findtext("translation[@type='qt']") == "zorblat", "its Qt catalogues")
sys.exit(bad)
PY
exit $status
