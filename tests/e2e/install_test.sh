#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix, checks what lands where,
# validates the launcher and the metainfo, reads the manual page, starts the
# installed program under Xvfb from another directory and sees its pictures,
# and makes the Debian package and looks into it.
set -u
build=${2:?usage: $0 path/to/zorblat build-folder}
. "$(dirname "$0")/x_session.sh"
prefix="$work_dir/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

id=org.zorblat.Zorblat
expected=(bin/zorblat share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/doc/zorblat/copyright
          share/icons/hicolor/scalable/apps/$id.svg share/man/man6/zorblat.6.gz)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for who in qel enm; do
    for facing in back fron left righ; do
        for frame in 01 02; do expected+=("share/zorblat/${who}_${facing}_${frame}.gif"); done
    done
done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/bin/zorblat" ] || fail "bin/zorblat is not executable"
[ "$(find "$prefix" -type f | wc -l)" -eq "${#expected[@]}" ] || fail "unexpected files: $(find "$prefix" -type f)"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "no licence in the metainfo"
grep -q "https\?://" "$prefix/share/metainfo/$id.metainfo.xml" && fail "the metainfo names a web site"
man -l "$prefix/share/man/man6/zorblat.6.gz" 2>/dev/null | grep -q "Ctrl+P" || fail "the manual page lacks its keys"

# The installed program, started from an unrelated folder, finds ../share/zorblat.
game_binary="$prefix/bin/zorblat"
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

# The Debian package, made in a copy of the build's configuration.
(cd "$build" && cpack -G DEB -B "$work_dir/package" >/dev/null) || fail "cpack"
deb=$(ls "$work_dir"/package/zorblat_*.deb) || fail "no package made"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-wayland fonts-dejavu-core fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/zorblat ./usr/share/zorblat/qel_fron_01.gif ./usr/share/applications/$id.desktop \
         ./usr/share/man/man6/zorblat.6.gz; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "install: all passed"
