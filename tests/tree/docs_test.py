#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""docs/HACKING.md against the tree: every path it names exists, every name
it puts in backticks is in the source, and each rule of "Where each rule
lives" is in the file that row names. The manual page's list of menu names is
the menu table's, as the replay tool reads it.

usage: docs_test.py SOURCE-FOLDER [ZORBLAT-REPLAY]"""

import glob
import os
import re
import subprocess
import sys

TOP_FOLDERS = ("core", "app", "platform", "tools", "bench", "tests", "docs", "scripts", "assets", "desktop", "cmake")
SOURCE_FOLDERS = ("core", "app", "platform", "tools", "bench", "tests")
SOURCE_ENDINGS = (".cpp", ".h", ".sh", ".py", ".txt", ".js", ".html")

failures = []


def fail(message):
    failures.append(message)


def source_text(top):
    texts = {}
    for folder in SOURCE_FOLDERS:
        for root, _, files in os.walk(os.path.join(top, folder)):
            for name in files:
                if name.endswith(SOURCE_ENDINGS):
                    path = os.path.join(root, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        texts[os.path.relpath(path, top)] = f.read()
    return texts


def has_word(text, word):
    return re.search(r"(?<![A-Za-z0-9_])" + re.escape(word) + r"(?![A-Za-z0-9_])", text) is not None


def paths_named(top, hacking):
    # A path starts at one of the tree's folders; NAME, FILE and the like stand for any name.
    pattern = r"(?<![\w./-])((?:%s)/[\w./*-]*)" % "|".join(TOP_FOLDERS)
    for path in sorted(set(re.findall(pattern, hacking))):
        path = path.rstrip(".,;:")
        if re.search(r"[A-Z]{3,}", path):
            continue
        # A name without its ending stands for the .h and .cpp of that name.
        if not glob.glob(os.path.join(top, path)) and not glob.glob(os.path.join(top, path) + ".*"):
            fail("HACKING names %s, which is not in the tree" % path)


def identifier_of(token):
    """The name a backticked token stands for, or None when it is no code name."""
    token = token.strip()
    token = re.sub(r"\(\)$", "", token)
    token = re.sub(r"::\*$", "", token)
    token = token.rstrip(".")
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*", token):
        return None
    last = token.split("::")[-1]
    # A plain word (`sprite`) is checked where a table names it; here only code-like names.
    if "_" not in last and "::" not in token:
        return None
    return last


def names_named(texts, hacking):
    everything = "\n".join(texts.values())
    for token in sorted(set(re.findall(r"`([^`\n]+)`", hacking))):
        name = identifier_of(token)
        if name and not has_word(everything, name):
            fail("HACKING names `%s`, which no source file holds" % token)


def table_rows(hacking, heading):
    section = hacking.split("## " + heading, 1)
    if len(section) < 2:
        fail("HACKING has no section '%s'" % heading)
        return []
    rows = []
    for line in section[1].split("\n## ", 1)[0].splitlines():
        if line.startswith("|") and not re.match(r"^\|[-| ]+\|$", line):
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
    return rows[1:]  # past the header


def rules_in_their_files(top, texts, hacking):
    rows = table_rows(hacking, "Where each rule lives")
    if len(rows) < 10:
        fail("HACKING's table of rules has %d rows" % len(rows))
    for cells in rows:
        if len(cells) != 2:
            fail("a row of the rules table has %d cells: %s" % (len(cells), cells))
            continue
        files = [f.strip() for f in cells[1].split(",")]
        # A file's header counts with it: a declaration may be all a rule has there.
        held = ""
        for f in files:
            stem = os.path.splitext(f)[0]
            for candidate in (f, stem + ".h", stem + ".cpp"):
                held += texts.get(candidate, "")
        for token in re.findall(r"`([^`]+)`", cells[0]):
            name = re.sub(r"\(\)$|::\*$|\.+$", "", token).split("::")[-1].lstrip("-")
            if not has_word(held, name):
                fail("HACKING puts `%s` in %s, which does not hold it" % (token, cells[1]))


def seam_in_platform_h(top, texts, hacking):
    platform_h = texts.get("platform/platform.h", "")
    section = hacking.split("## The seam", 1)[-1]
    header = next((line for line in section.splitlines() if line.startswith("|")), "")
    # Each implementation's column names its folder or files in its heading: "Qt (platform/qt/)".
    sides = []
    for heading in [cell.strip() for cell in header.strip("|").split("|")][1:]:
        where = re.search(r"\(([^)]*)\)", heading)
        files = glob.glob(os.path.join(top, where.group(1)) + ("**" if where.group(1).endswith("/") else ""),
                          recursive=True) if where else []
        held = "\n".join(texts.get(os.path.relpath(f, top), "") for f in files)
        if not held:
            fail("HACKING's seam column '%s' names no source files" % heading)
        sides.append((heading, held))
    rows = table_rows(hacking, "The seam")
    if len(rows) < 5:
        fail("HACKING's table of the seam has %d rows" % len(rows))
    for cells in rows:
        if len(cells) != len(sides) + 1:
            fail("a row of the seam table has %d cells: %s" % (len(cells), cells))
            continue
        for token in re.findall(r"`([^`]+)`", cells[0]):
            name = re.sub(r"::\*$|\(\)$", "", token).split("::")[-1]
            if not has_word(platform_h, name):
                fail("HACKING's seam names `%s`, which platform/platform.h does not hold" % token)
        for (heading, held), cell in zip(sides, cells[1:]):
            names = re.findall(r"\b[a-z]+_[a-z_]+\b", re.sub(r"`[^`]*`", "", cell))
            names += [re.sub(r"\(\)$", "", t).split("::")[-1] for t in re.findall(r"`([a-z_:]+(?:\(\))?)`", cell)]
            for name in names:
                if not has_word(held, name):
                    fail("HACKING's seam names %s for %s, which does not hold it" % (name, heading))


def manual_menu_names(top, replay):
    answer = subprocess.run([replay], input="click ?\n", capture_output=True, text=True)
    table = re.search(r"click needs one of (.*)", answer.stderr + answer.stdout)
    if not table:
        fail("zorblat-replay did not list the menu names: %s" % (answer.stderr + answer.stdout))
        return
    with open(os.path.join(top, "desktop/zorblat.6"), encoding="utf-8") as f:
        manual = re.search(r"a menu item: (.*)", f.read())
    if not manual:
        fail("desktop/zorblat.6 lists no menu names")
    elif manual.group(1).strip() != table.group(1).strip():
        fail("desktop/zorblat.6 lists the menu names '%s', the menu table '%s'"
             % (manual.group(1).strip(), table.group(1).strip()))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.splitlines()[-1], file=sys.stderr)
        return 2
    top = sys.argv[1]
    with open(os.path.join(top, "docs/HACKING.md"), encoding="utf-8") as f:
        hacking = f.read()
    texts = source_text(top)
    paths_named(top, hacking)
    names_named(texts, hacking)
    rules_in_their_files(top, texts, hacking)
    seam_in_platform_h(top, texts, hacking)
    if len(sys.argv) == 3:
        manual_menu_names(top, sys.argv[2])
    for message in failures:
        print("FAIL: " + message, file=sys.stderr)
    if not failures:
        print("docs: HACKING's paths and names are in the tree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
