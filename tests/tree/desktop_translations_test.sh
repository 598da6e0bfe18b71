#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher and the metainfo as the build writes them, in every language
# of po/LINGUAS: each .po up to date with the sources' texts and complete (the
# game's name, the same everywhere, aside), the launcher still valid with its
# words in each language, the metainfo's summary and description too.
#   desktop_translations_test.sh SOURCE-FOLDER BUILT-DESKTOP BUILT-METAINFO
set -eu
top=${1:?usage: $0 source-folder built-desktop built-metainfo}
desktop=$2
metainfo=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The texts as the sources have them now, against po/zorblat.pot.
mkdir -p "$work/desktop"
sed 's/@ZORBLAT_SCREENSHOTS@//' "$top/desktop/org.zorblat.Zorblat.metainfo.xml.in" > "$work/desktop/org.zorblat.Zorblat.metainfo.xml"
(cd "$top" && xgettext --from-code=UTF-8 --msgid-bugs-address= -o "$work/now.pot" desktop/org.zorblat.Zorblat.desktop \
    "$work/desktop/org.zorblat.Zorblat.metainfo.xml")
msgcat --no-wrap "$work/now.pot" | grep '^msgid ' | sort > "$work/now"
msgcat --no-wrap "$top/po/zorblat.pot" | grep '^msgid ' | sort > "$work/kept"
cmp -s "$work/now" "$work/kept" || fail "po/zorblat.pot is not the sources' texts: bash scripts/update_desktop_po.sh"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
for language in $(grep -v '^#' "$top/po/LINGUAS"); do
    po="$top/po/$language.po"
    [ -f "$po" ] || { fail "po/LINGUAS names $language, which has no po/$language.po"; continue; }
    said=$(msgfmt -c --statistics -o /dev/null "$po" 2>&1) || fail "msgfmt -c $po: $said"
    untranslated=$(msgattrib --untranslated --no-wrap "$po" | grep '^msgid ' | grep -v '^msgid ""$' | grep -vx 'msgid "zorblat"' || true)
    [ -z "$untranslated" ] || fail "po/$language.po leaves untranslated: $untranslated"
    fuzzy=$(msgattrib --only-fuzzy --no-wrap "$po" | grep '^msgid ' | grep -v '^msgid ""$' || true)
    [ -z "$fuzzy" ] || fail "po/$language.po has fuzzy: $fuzzy"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || fail "the launcher has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"
    grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the metainfo's description has nothing in $language"
done
# Each language's keywords a list as the first's: ended by a semicolon.
if grep '^Keywords' "$desktop" | grep -v ';$'; then fail "a Keywords line not ended by ';'"; fi
[ $status -eq 0 ] && echo "the launcher and the metainfo in every language of po/LINGUAS"
exit $status
