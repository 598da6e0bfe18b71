#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One Qt Linguist catalogue (.ts) as the JSON the page loads:
{"context": {"English source": "translation", ...}, ...}.

The page has no QTranslator, so the build turns the same catalogues the
desktop compiles with lrelease into this. As lrelease does, a message left
unfinished, obsolete or empty is left out: the page shows its English.

  catalogue_json.py zorblat_fr.ts zorblat_fr.json
"""

import json
import sys
import xml.etree.ElementTree as ElementTree


def entries(path):
    catalogue = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            words = translation.text or ""
            if not words:
                continue
            catalogue.setdefault(name, {})[source] = words
    return catalogue


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: catalogue_json.py CATALOGUE.ts OUT.json\n")
        return 2
    try:
        catalogue = entries(argv[1])
    except (OSError, ElementTree.ParseError) as error:
        sys.stderr.write(f"catalogue_json.py: {argv[1]}: {error}\n")
        return 1
    # Sorted, so that the same catalogue always gives the same bytes (the
    # offline copy's hash changes only when a translation does).
    with open(argv[2], "w", encoding="utf-8") as out:
        json.dump(catalogue, out, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
