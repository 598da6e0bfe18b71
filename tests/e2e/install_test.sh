#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix, checks what lands where,
# validates the launcher and the metainfo, reads the manual page, starts the
# installed program under Xvfb from another directory and sees its pictures,
# and makes the Debian package, looks into it and has lintian judge it.
set -u
build=${2:?usage: $0 path/to/zorblat build-folder}
. "$(dirname "$0")/x_session.sh"
prefix="$work_dir/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

id=org.zorblat.Zorblat
# games/ on Debian, bin/ elsewhere, as the build was configured.
bindir=$(sed -n 's/^ZORBLAT_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$bindir" ] || fail "no ZORBLAT_INSTALL_BINDIR in $build/CMakeCache.txt"
if [ -e /etc/debian_version ]; then [ "$bindir" = games ] || fail "on Debian the program goes in games/, not $bindir/"; fi
expected=("$bindir/zorblat" share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/doc/zorblat/copyright
          share/icons/hicolor/scalable/apps/$id.svg share/man/man6/zorblat.6.gz)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# Every picture in assets/ (a Qt test holds assets/ to the game's list of them).
pictures=0
for picture in "$(dirname "$0")"/../../assets/*.gif; do
    expected+=("share/zorblat/$(basename "$picture")")
    pictures=$((pictures + 1))
done
[ "$pictures" -gt 0 ] || fail "no pictures in assets/"
# Every sound cue beside the pictures, and a built catalogue for every language.
for cue in "$(dirname "$0")"/../../assets/*.wav; do expected+=("share/zorblat/$(basename "$cue")"); done
for catalogue in "$(dirname "$0")"/../../translations/zorblat_*.ts; do
    expected+=("share/zorblat/translations/$(basename "$catalogue" .ts).qm")
done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/$bindir/zorblat" ] || fail "$bindir/zorblat is not executable"
[ "$(find "$prefix" -type f | wc -l)" -eq "${#expected[@]}" ] || fail "unexpected files: $(find "$prefix" -type f)"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "no licence in the metainfo"
grep -q "https\?://" "$prefix/share/metainfo/$id.metainfo.xml" && fail "the metainfo names a web site"
man -l "$prefix/share/man/man6/zorblat.6.gz" 2>/dev/null | grep -q "Ctrl+P" || fail "the manual page lacks its keys"

# The installed program, started from an unrelated folder, finds ../share/zorblat.
game_binary="$prefix/$bindir/zorblat"
start_x
cd "$work_dir"
start_game
find_client
screenshot installed
[ -n "$(player_at installed)" ] || fail "the player's picture is missing"
[ "$(player_at installed)" = "34 34" ] || fail "the player is at $(player_at installed)"
grep -q "cannot read picture" "$work_dir/stderr" && fail "pictures not found: $(cat "$work_dir/stderr")"
quit_with_ctrl_x
expect_exit 0

# The Debian package, made in a copy of the build's configuration. With no
# maintainer configured or in the environment it is refused, rather than
# signed with an address that goes nowhere.
configured=$(sed -n 's/^ZORBLAT_PACKAGE_CONTACT:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ -z "$configured" ]; then
    (cd "$build" && env -u DEBEMAIL -u DEBFULLNAME cpack -G DEB -B "$work_dir/refused" >"$work_dir/cpack.log" 2>&1) &&
        fail "a package was made with no maintainer"
    grep -q "needs its maintainer" "$work_dir/cpack.log" || fail "cpack without a maintainer said: $(cat "$work_dir/cpack.log")"
    export DEBFULLNAME="zorblat install test" DEBEMAIL="install-test@zorblat.invalid"
fi
(cd "$build" && cpack -G DEB -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1) || fail "cpack: $(cat "$work_dir/cpack.log")"
deb=$(ls "$work_dir"/package/zorblat_*.deb) || fail "no package made"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-wayland fonts-dejavu-core fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
# The Japanese and Chinese words need a face that has them.
[[ "$(dpkg-deb -f "$deb" Recommends)" == *fonts-wqy-microhei* ]] || fail "the package does not recommend the CJK face"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/zorblat ./usr/share/zorblat/qel_fron_01.gif ./usr/share/applications/$id.desktop \
         ./usr/share/man/man6/zorblat.6.gz ./usr/share/doc/zorblat/changelog.Debian.gz; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zorblat/changelog.Debian.gz | gzip -dc |
    head -n 1 | grep -q "^zorblat ($(dpkg-deb -f "$deb" Version)) " || fail "the changelog is not of this version"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"
# lintian: no error; its warnings are shown.
lintian --no-tag-display-limit "$deb" >"$work_dir/lintian.log" 2>&1
grep -v "^running with root privileges" "$work_dir/lintian.log"
grep -q "^E: " "$work_dir/lintian.log" && fail "lintian found errors"
echo "install: all passed"
