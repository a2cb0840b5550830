#!/usr/bin/env bash
# Makes the Debian package from a build folder, unpacks it into a scratch root and checks that
# every file stands where the freedesktop rules and Debian want it.
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root

fail() { echo "package: $*"; exit 1; }
for path in usr/bin/zovedit usr/bin/zovsrc; do
  [ -x "$root/$path" ] || fail "$path is missing or not executable"
done
for path in usr/share/applications/zovedit.desktop usr/share/mime/packages/zovedit.xml \
            usr/share/icons/hicolor/32x32/apps/zovedit.png usr/share/man/man1/zovsrc.1.gz; do
  [ -f "$root/$path" ] || fail "$path is missing"
done

desktop=$root/usr/share/applications/zovedit.desktop
grep -qx 'Exec=zovedit %f' "$desktop" || fail "the desktop entry does not open a file with zovedit"
grep -qx 'Icon=zovedit' "$desktop" || fail "the desktop entry names no installed icon"
grep -qx 'MimeType=text/x-zov-source;' "$desktop" || fail "the desktop entry claims no source files"
mime=$root/usr/share/mime/packages/zovedit.xml
for ext in 95a 96a 91a; do
  grep -q "<glob pattern=\"\\*\\.$ext\"/>" "$mime" || fail "the MIME type misses *.$ext"
done
grep -q 'type="text/x-zov-source"' "$mime" || fail "the MIME type is not text/x-zov-source"
gzip -dc "$root/usr/share/man/man1/zovsrc.1.gz" | grep -q '^\.TH ZOVSRC 1' || fail "bad manual page"
file "$root/usr/share/icons/hicolor/32x32/apps/zovedit.png" | grep -q '32 x 32' ||
  fail "the icon is not 32 by 32"

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "Depends does not name Qt's widgets: $depends" ;; esac
[ "$(dpkg-deb -f "$deb" Package)" = zov-source-editor ] || fail "unexpected package name"
"$root/usr/bin/zovsrc" --version | grep -qx 'zovsrc 3.00 rel. 23' || fail "zovsrc does not run"
echo "package: $(basename "$deb") holds every file in its place"
