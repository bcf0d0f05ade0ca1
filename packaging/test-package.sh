#!/bin/sh
# Builds the Debian package from a built tree with CPack and checks what a
# user's machine would get: the control fields, the files and their places,
# that the menu entry and the AppStream data pass their validators, that
# Debian's package checker finds nothing to warn about, and that the menu
# entry names the window class the program shows.
#
#   test-package.sh <build dir> <application id> <version> <printing module>
#
# The printing module's path is relative to the installation prefix.
#
# Needs dpkg-dev (dpkg-shlibdeps), desktop-file-utils and appstream; where one
# of them is missing the test is skipped (exit 77), not failed. Without
# lintian, or without Xvfb and xprop (xvfb, x11-utils), the checks that need
# them are left out with a message and the test ends as skipped unless
# another check failed.
set -eu

build="$1"
app="$2"
version="$3"
module="$4"

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (Debian packages: dpkg-dev, desktop-file-utils, appstream)"
        exit 77
    fi
done
for tool in cpack readelf strings gzip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing"
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
passes=0
skipped=""
check() {
    # check <description> <command...>
    what="$1"
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
contains() { printf '%s\n' "$1" | grep -q -- "$2"; }
lacks() { ! printf '%s\n' "$1" | grep -q -- "$2"; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
deb="$work/tarivo_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$work"
    echo "FAIL: no package named $(basename "$deb")"
    exit 1
fi

# Control fields.
check "Package is tarivo" test "$(dpkg-deb -f "$deb" Package)" = tarivo
check "Version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
check "Architecture is the build machine's" \
    test "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)"
check "a maintainer is named" contains "$(dpkg-deb -f "$deb" Maintainer)" "@"
check "the description has a summary" test -n "$(dpkg-deb -f "$deb" Description | head -n 1)"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//')
for library in libqt6widgets6 libqt6printsupport6 libcups2 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    check "Depends names $library with a version" contains "$depends" "^$library (>= "
done
check "Depends names the Liberation fonts" contains "$depends" "^fonts-liberation"
check "Depends names a face for the information windows" contains "$depends" "fonts-texgyre | fonts-urw-base35"
for unneeded in libqt6test6 libqt6svg6; do
    check "Depends leaves out $unneeded" lacks "$depends" "$unneeded"
done

# Files and their places.
listing=$(dpkg-deb -c "$deb" | awk '{ print $1, $NF }')
expected="./usr/bin/tarivo
./usr/$module
./usr/share/tarivo/double-size-pictures.rcc
./usr/share/applications/$app.desktop
./usr/share/metainfo/$app.metainfo.xml
./usr/share/icons/hicolor/16x16/apps/$app.png
./usr/share/icons/hicolor/24x24/apps/$app.png
./usr/share/icons/hicolor/32x32/apps/$app.png
./usr/share/icons/hicolor/48x48/apps/$app.png
./usr/share/icons/hicolor/64x64/apps/$app.png
./usr/share/icons/hicolor/128x128/apps/$app.png
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/doc/tarivo/copyright
./usr/share/doc/tarivo/changelog.gz
./usr/share/man/man1/tarivo.1.gz
./usr/share/lintian/overrides/tarivo"
for path in $expected; do
    check "the package holds $path" contains "$listing" " $path\$"
done
check "the program is executable by everyone" contains "$listing" "^-rwxr-xr-x ./usr/bin/tarivo\$"
files=$(printf '%s\n' "$listing" | awk '$1 !~ /^d/ { print $2 }')
check "the package holds nothing else" test "$(printf '%s\n' "$files" | sort)" = "$(printf '%s\n' "$expected" | sort)"

# Contents.
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/$app.desktop"
check "desktop-file-validate accepts the menu entry" desktop-file-validate "$desktop"
check "appstreamcli accepts the metainfo" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
check "the menu entry starts the installed program" grep -qx "Exec=tarivo" "$desktop"
check "the menu entry shows the installed icon" grep -qx "Icon=$app" "$desktop"
check "the menu entry is filed under Office and Finance" grep -qx "Categories=Office;Finance;" "$desktop"
check "the menu entry has a Serbian comment" grep -qx "Comment=Obračun utroška električne energije za domaćinstvo" "$desktop"
for size in 16 24 32 48 64 128; do
    # PNG width and height: big-endian words at bytes 16 and 20.
    dimensions=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    check "the ${size}x${size} icon is $size pixels square" test "$dimensions" = "${size}x${size}"
done
doc="$root/usr/share/doc/tarivo"
check "the copyright names the holder and the rights" \
    sh -c "grep -q '^Copyright: .*Tarivo' '$doc/copyright' && grep -q 'Sva prava zadržana' '$doc/copyright'"
check "the changelog opens with this version" \
    sh -c "gzip -dc '$doc/changelog.gz' | head -n 1 | grep -q '^tarivo ($version) '"
check "the metainfo names this version" grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml"
# One release for each changelog entry, dated as the entry is.
releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$root/usr/share/metainfo/$app.metainfo.xml")
entries=$(gzip -dc "$doc/changelog.gz" | awk '
    /^tarivo \(/ { version = substr($2, 2, length($2) - 2) }
    /^ -- / { cmd = "date -u -d \"" substr($0, index($0, ">  ") + 3) "\" +%F"; cmd | getline day; close(cmd); print version, day }')
check "the metainfo's releases are the changelog's entries, with their dates" \
    test "$releases" = "$entries"
check "the scalable icon is an SVG drawing" grep -q "<svg" "$root/usr/share/icons/hicolor/scalable/apps/$app.svg"
for binary in bin/tarivo "$module"; do
    check "the installed $binary carries no debug information" \
        sh -c "! readelf -S '$root/usr/$binary' | grep -q '\.debug_info'"
done
# Printing comes with its module, loaded when the user prints; the program
# itself starts without the printing library.
check "the program does not link the printing library" \
    sh -c "! readelf -d '$root/usr/bin/tarivo' | grep -q 'NEEDED.*libQt6PrintSupport'"
check "the printing module links the printing library" \
    sh -c "readelf -d '$root/usr/$module' | grep -q 'NEEDED.*libQt6PrintSupport'"
check "the program does not link the print system's client library" \
    sh -c "! readelf -d '$root/usr/bin/tarivo' | grep -q 'NEEDED.*libcups'"
check "the printing module links the print system's client library" \
    sh -c "readelf -d '$root/usr/$module' | grep -q 'NEEDED.*libcups'"
check "the program looks for the printing module where the package puts it" \
    sh -c "strings -a '$root/usr/bin/tarivo' | grep -qF '../$module'"
check "the printing module is a plug-in offering the printer factory" \
    sh -c "readelf -W --dyn-syms '$root/usr/$module' | grep -q ' qt_plugin_instance\$' &&
           strings -a '$root/usr/$module' | grep -qF 'org.example.tarivo.BillPrinterFactory/3'"

check "the manual page names the printing module's place" \
    sh -c "gzip -dc '$root/usr/share/man/man1/tarivo.1.gz' | grep -qxF '.I /usr/$module'"
check "the screenshot in the metainfo has an address" \
    grep -q '<image type="source"[^>]*>https://[^<]*\.png</image>' "$root/usr/share/metainfo/$app.metainfo.xml"

# Debian's package checker at its most demanding: no error and no warning.
# Its infos are shown for the reader; the overrides the package ships say
# why each accepted tag is accepted.
if command -v lintian >/dev/null 2>&1; then
    # It fails on an error or a warning, and when it cannot check at all.
    if lintian --fail-on error,warning --info --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1; then
        lintian_status=0
    else
        lintian_status=$?
    fi
    grep -v '^N:' "$work/lintian.log" || true
    check "lintian reports no error and no warning (exit status $lintian_status)" test "$lintian_status" -eq 0
    check "lintian lists no error and no warning" sh -c "! grep -q '^[EW]: ' '$work/lintian.log'"
else
    echo "SKIP: lintian is missing (Debian package lintian): the package is not checked by it"
    skipped="$skipped lintian"
fi

# The desktop ties the program's windows to its menu entry and icon by the
# X11 window class. The installed program is started under a virtual X
# server of its own and its main window's class is read.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
check "the menu entry names the window class" test -n "$wm_class"
if command -v Xvfb >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ] && [ "$tries" -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    display=":$(cat "$work/display")"
    DISPLAY="$display" QT_QPA_PLATFORM=xcb "$root/usr/bin/tarivo" >"$work/program.log" 2>&1 &
    program_pid=$!
    shown=""
    tries=0
    while [ -z "$shown" ] && [ "$tries" -lt 200 ]; do
        shown=$(xprop -display "$display" -name Tarivo WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
        [ -n "$shown" ] || sleep 0.1
        tries=$((tries + 1))
    done
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    [ -n "$shown" ] || cat "$work/program.log"
    check "the program's window class ($shown) is the menu entry's StartupWMClass ($wm_class)" \
        test "$shown" = "$wm_class"
else
    echo "SKIP: Xvfb or xprop is missing (Debian packages xvfb, x11-utils): the window class is not checked"
    skipped="$skipped window-class"
fi

echo "package test: $passes passed, $failures failed${skipped:+, skipped:$skipped}"
[ "$failures" -eq 0 ] || exit 1
[ -z "$skipped" ] || exit 77
