#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every catalogue in translations/ up to date with the texts marked in
# the sources (ZORBLAT_TEXT, read as QT_TRANSLATE_NOOP, and the Qt side's
# translate and tr): new texts come in unfinished for a translator, texts no
# longer in the sources go. With a language code ("sv", "pt_PT") it starts
# that language's catalogue.
set -eu
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
if [ $# -gt 0 ]; then
    for language in "$@"; do set -- "$@" "translations/zorblat_$language.ts"; shift; done
else
    set -- translations/zorblat_*.ts
fi
for catalogue in "$@"; do
    language=$(basename "$catalogue" .ts)
    "$lupdate" -silent -no-obsolete -locations none -source-language en \
        -target-language "${language#zorblat_}" \
        -tr-function-alias QT_TRANSLATE_NOOP+=ZORBLAT_TEXT \
        -extensions cpp,h app core platform/common platform/qt -ts "$catalogue"
done
