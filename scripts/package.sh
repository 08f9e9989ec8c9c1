#!/usr/bin/env bash
# Builds the Debian package in the normal build folder and checks it: its control file, the
# files it puts in place, its desktop entry and its file-type description, and that the
# program in it starts.
#   usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zelk -j "$(nproc)"
build=build/default
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$build/zelk_${version}_${arch}.deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }
ok() { echo "ok   $*"; }

[ -f "$deb" ] || { echo "FAIL cpack made no $deb"; echo "0 passed, 1 failed"; exit 1; }
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zelk ] && ok "package name" || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] && ok "version $version" ||
    fail "version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] && ok "architecture" || fail "architecture"
# The Qt libraries come in as dependencies, Qt's Dutch texts as a recommendation.
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    field Depends | grep -q "\b$lib\b" && ok "depends on $lib" || fail "no dependency on $lib"
done
field Recommends | grep -q '\bqt6-translations-l10n\b' && ok "recommends qt6-translations-l10n" ||
    fail "does not recommend qt6-translations-l10n"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/files"
for f in ./usr/bin/zelk ./usr/share/zelk/zelk-icon.png ./usr/share/zelk/zelk-logo.png \
         ./usr/share/icons/hicolor/64x64/apps/zelk.png ./usr/share/applications/zelk.desktop \
         ./usr/share/mime/packages/zelk.xml ./usr/share/doc/zelk/LICENSE; do
    grep -qx -- "$f" "$work/files" && ok "holds $f" || fail "does not hold $f"
done
grep -q '^\./usr/local' "$work/files" && fail "installs under /usr/local" || ok "nothing under /usr/local"

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/zelk.desktop
if desktop-file-validate "$entry"; then ok "desktop entry is valid"; else fail "desktop entry"; fi
grep -qx 'Exec=/usr/bin/zelk %f' "$entry" && ok "desktop entry starts /usr/bin/zelk with the file" ||
    fail "desktop entry: $(grep '^Exec=' "$entry")"
grep -qx 'Path=/usr/share/zelk' "$entry" && ok "desktop entry starts in /usr/share/zelk" ||
    fail "desktop entry: $(grep '^Path=' "$entry")"

# Every file type the entry declares is described, with the name pattern it goes by.
mkdir -p "$work/mime/packages"
cp "$work/root/usr/share/mime/packages/zelk.xml" "$work/mime/packages/"
if XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>"$work/mime.log" &&
   [ ! -s "$work/mime.log" ]; then
    ok "file-type description is valid"
else
    cat "$work/mime.log"; fail "file-type description"
fi
for pair in 'application/x-zelk-pattern:*.kzpp' 'application/x-zelk-palette:*.kzpk' \
            'text/x-wif:*.wif' 'application/x-fiberworks-dtx:*.dtx' \
            'application/x-weavepoint-wpo:*.wpo'; do
    type=${pair%%:*}
    grep -q "^MimeType=.*$type;" "$entry" || fail "desktop entry does not declare $type"
    grep -qF ":$pair" "$work/mime/globs2" && ok "$type for ${pair#*:}" || fail "$type is not ${pair#*:}"
done

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/zelk" --version) || true
[ "$answer" = "zelk $version" ] && ok "the packaged program answers 'zelk $version'" ||
    fail "the packaged program answers '$answer'"

if [ $failed -ne 0 ]; then echo "0 passed, 1 failed"; exit 1; fi
echo "wrote $deb"
echo "1 passed, 0 failed"
