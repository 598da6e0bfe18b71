#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in the player's language, as a screen reader reads its menus on
# the accessibility bus: German under LANGUAGE=de, Japanese under
# LANG=ja_JP.UTF-8 (the locale made with localedef where the system lacks
# it), English under C whatever LANGUAGE asks; and, whatever the language,
# the same clicks and keys make the same recording.
set -u
. "$(dirname "$0")/x_session.sh"
here=$(dirname "$0")
start_x
start_accessibility

tree() { /usr/bin/python3 "$here/a11y_tree.py" >"$work_dir/$1" || fail "no tree: $(cat "$work_dir/$1")"; }
has() { grep -qxF -- "$2" "$work_dir/$1" || fail "$1 lacks '$2': $(tr '\n' ';' <"$work_dir/$1" | head -c 3000)"; }
menu() { /usr/bin/python3 "$here/menu_action.py" "$@" || fail "menu $*"; }

mkdir -p "$work_dir/locales"
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    localedef -i ja_JP -f UTF-8 "$work_dir/locales/ja_JP.UTF-8" 2>/dev/null || fail "localedef cannot make ja_JP.UTF-8"
fi
export LOCPATH="$work_dir/locales"

# play NAME GAME HITPOINT PAUSE ITEM: the same game, its menus chosen by the
# words the language shows; its recording in NAME.script, what it did in
# NAME.events.
play() {
    local name=$1 game=$2 new=$3 hit_points=$4 pause=$5
    start_game --record "$work_dir/$name.script"
    tree "$name.tree"
    menu "$game" "$new" "$hit_points" 2
    sleep 0.3
    keys Down Down Right space
    menu "$game" "$pause"
    sleep 0.3
    menu "$game" "$pause"
    keys ctrl+x
    expect_exit 0
    grep -E '^(key|click) ' "$work_dir/$name.script" >"$work_dir/$name.events"
}

# --- English under C, even with LANGUAGE set
LC_ALL=C LANGUAGE=de play c Game New Hitpoint Pause
has c.tree "menu item|New||expandable collapsed"
has c.tree "check box|Pause||"
has c.tree "label|captured|captured|"

# --- German
LANG=en_GB.UTF-8 LANGUAGE=de play de Spiel Neu Trefferpunkte Pause
has de.tree "menu item|Neu||expandable collapsed"
has de.tree "menu item|Trefferpunkte||expandable collapsed"
has de.tree "check box|Pause||"
has de.tree "menu item|Beenden||"
has de.tree "menu item|Spielanleitung.||"
has de.tree "label|gefangen|gefangen|"
has de.tree "label|Gefangen: 0 von 3| 0/3||labelled by gefangen"
has de.tree "label|Trefferpunkte: 3|HitPoint:  3|"

# --- Japanese
LANG=ja_JP.UTF-8 play ja "ゲーム(G)" "新しいゲーム(N)" "ヒットポイント" "一時停止(P)"
has ja.tree "menu item|新しいゲーム(N)||expandable collapsed"
has ja.tree "check box|一時停止(P)||"
has ja.tree "menu item|終了(X)||"
has ja.tree "label|捕獲|捕獲|"

for name in de ja; do
    cmp -s "$work_dir/c.events" "$work_dir/$name.events" ||
        fail "the $name recording differs: $(diff "$work_dir/c.events" "$work_dir/$name.events" | tr '\n' ';')"
done
[ "$(wc -l <"$work_dir/c.events")" -ge 5 ] || fail "too little recorded: $(tr '\n' ';' <"$work_dir/c.events")"
echo "languages: German and Japanese menus on the bus, the same recording as under C"
