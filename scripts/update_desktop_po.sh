#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher's and the metainfo's texts for translators: po/zorblat.pot made
# anew from desktop/org.zorblat.Zorblat.desktop and the metainfo, and every
# po/LANG.po of po/LINGUAS brought up to it (a new text unfinished, a changed
# one fuzzy: neither reaches the installed files until it is written).
#   bash scripts/update_desktop_po.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# xgettext finds the metainfo's rules by its installed name, without the .in.
mkdir -p "$work/desktop"
sed 's/@ZORBLAT_SCREENSHOTS@//' desktop/org.zorblat.Zorblat.metainfo.xml.in > "$work/desktop/org.zorblat.Zorblat.metainfo.xml"
xgettext --from-code=UTF-8 --add-location=file --package-name=zorblat --msgid-bugs-address= \
    -o "$work/zorblat.pot" desktop/org.zorblat.Zorblat.desktop "$work/desktop/org.zorblat.Zorblat.metainfo.xml"
{
    echo '# SPDX-License-Identifier: GPL-3.0-or-later'
    echo '# The launcher'"'"'s and the metainfo'"'"'s texts: scripts/update_desktop_po.sh makes this file.'
    sed -e "s|$work/desktop/org.zorblat.Zorblat.metainfo.xml|desktop/org.zorblat.Zorblat.metainfo.xml.in|" \
        -e '/^"POT-Creation-Date:/d' -e '1,/^#, fuzzy/{/^#/d}' "$work/zorblat.pot"
} > po/zorblat.pot
for language in $(grep -v '^#' po/LINGUAS); do
    if [ -f "po/$language.po" ]; then
        msgmerge --quiet --update --backup=none --no-location "po/$language.po" po/zorblat.pot
    else
        msginit --no-translator --no-wrap --locale="$language.UTF-8" -i po/zorblat.pot -o "po/$language.po"
    fi
done
