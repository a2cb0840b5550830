#!/usr/bin/env bash
# Makes the Debian package from a build folder, unpacks it into a scratch root and checks that
# every file stands where the freedesktop rules and Debian want it, that lintian finds no error
# in it, that the AppStream validator accepts its metainfo and that both programs carry the
# hardening flags.
#   check_package.sh BUILD_DIR [CONFIG]
# CONFIG is the build type; only an optimised one (Release, RelWithDebInfo, MinSizeRel) has
# fortified calls.
set -euo pipefail
build=$(cd "$1" && pwd)
case "${2:-}" in Release | RelWithDebInfo | MinSizeRel) optimised=1 ;; *) optimised= ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
version=$(dpkg-deb -f "$deb" Version)

fail() { echo "package: $*"; exit 1; }
# Whether TEXT has a line that matches the extended expression; the text is taken whole first,
# since a pipe into an early-ending grep -q fails the pipeline under pipefail.
has() { grep -qE -- "$2" <<<"$1"; }
for tool in lintian appstreamcli readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps installs it)"
done
for path in usr/bin/zovedit usr/bin/zovsrc; do
  [ -x "$root/$path" ] || fail "$path is missing or not executable"
done
doc=usr/share/doc/zov-source-editor
metainfo=usr/share/metainfo/org.zov_source_editor.zovedit.metainfo.xml
for path in usr/share/applications/zovedit.desktop usr/share/mime/packages/zovedit.xml \
            usr/share/man/man1/zovsrc.1.gz usr/share/man/man1/zovedit.1.gz \
            $doc/copyright $doc/changelog.gz $metainfo \
            usr/share/icons/hicolor/scalable/apps/zovedit.svg; do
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
for page in zovsrc zovedit; do
  has "$(gzip -dc "$root/usr/share/man/man1/$page.1.gz")" "^\\.TH ${page^^} 1" ||
    fail "bad manual page of $page"
done
for size in 16 32 48 64 128; do
  has "$(file "$root/usr/share/icons/hicolor/${size}x$size/apps/zovedit.png")" "$size x $size" ||
    fail "no $size by $size icon"
done
has "$(file "$root/usr/share/icons/hicolor/scalable/apps/zovedit.svg")" 'SVG' ||
  fail "the scalable icon is no SVG picture"

# The changelog and the metainfo name the package's own version.
gzip -dc "$root/$doc/changelog.gz" >"$work/changelog"
changelog=$(dpkg-parsechangelog -l "$work/changelog" -S Version) ||
  fail "the changelog is not in Debian's format"
[ "$changelog" = "$version" ] || fail "the changelog is of $changelog, the package of $version"
[ "$(head -n1 "$root/$doc/copyright")" = \
  'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
  fail "the copyright file is not machine-readable"
grep -q "<release version=\"$version\"" "$root/$metainfo" || fail "the metainfo misses $version"
grep -q '<mediatype>text/x-zov-source</mediatype>' "$root/$metainfo" ||
  fail "the metainfo provides no source files"
grep -q '<image[^>]*>https://[^<]*screenshot\.png</image>' "$root/$metainfo" ||
  fail "the metainfo shows no screenshot"
# The file alone, then the installed tree: its desktop entry and icon must match the metainfo.
if ! { appstreamcli validate --no-net "$root/$metainfo" &&
        appstreamcli validate-tree --no-net "$root"; } >"$work/appstream.log" 2>&1; then
  cat "$work/appstream.log"
  fail "the AppStream validator refuses the metainfo"
fi

depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6widgets6*) ;; *) fail "Depends does not name Qt's widgets: $depends" ;; esac
[ "$(dpkg-deb -f "$deb" Package)" = zov-source-editor ] || fail "unexpected package name"
case "$(dpkg-deb -f "$deb" Maintainer)" in
  "ZOV Source Editor developers <"*@*.*">") ;;
  *) fail "unexpected maintainer: $(dpkg-deb -f "$deb" Maintainer)" ;;
esac

# Stack protector, fortified calls (__open_2 counts: lintian knows only the *_chk ones), relro
# and immediate binding, as dpkg-buildflags asks for them.
for program in zovedit zovsrc; do
  binary=$root/usr/bin/$program
  imports=$(readelf --dyn-syms -W "$binary" | awk '$7 == "UND" { print $8 }')
  has "$imports" '^__stack_chk_fail@' || fail "$program has no stack protector"
  [ -z "$optimised" ] || has "$imports" '^__[a-z0-9_]+(_chk|_2)@' ||
    fail "$program calls no fortified function"
  has "$(readelf -lW "$binary")" 'GNU_RELRO' || fail "$program has no relro segment"
  has "$(readelf -dW "$binary")" 'BIND_NOW|FLAGS_1.*NOW' || fail "$program does not bind now"
done

# lintian's own warning about running as root goes to the log with everything else.
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports an error"; }
sed 's/^/lintian: /' "$work/lintian.log"

[ "$("$root/usr/bin/zovsrc" --version)" = 'zovsrc 3.00 rel. 23' ] || fail "zovsrc does not run"
echo "package: $(basename "$deb") holds every file in its place"
