#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks what it holds: every file in its place with
# its mode and nothing else, the control fields, the menu entry's command and icon, the udev rule,
# and maintainer scripts that refresh udev and the desktop and never fail the package.
#   CheckPackage.sh <cpack> <build folder> <work folder> <version>
set -euo pipefail
cpack="$1" build="$2" work="$3" version="$4"

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb="$work/rz4-vup_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$work"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files and links of the package (folders aside), each with its mode and owner.
folder=/opt/rz4-vup/Rz4Cpu_V0440_VupTool
expected_files=$(sort <<LIST
-rwxr-xr-x root/root $folder/Rz4Cpu_V0440_VupTool
-rw-r--r-- root/root $folder/Rz4Cpu_V0440.dll
-rw-r--r-- root/root $folder/Rz4Cpu_V4_en.dll
-rw-r--r-- root/root $folder/Rz4Cpu_V4_ja.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupChs.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupCht.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupKor.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupEsp.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupIta.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupDeu.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupFra.dll
-rw-r--r-- root/root $folder/RZ4Cpu_V4_VupThi.dll
lrwxrwxrwx root/root /usr/bin/rz4-vup -> $folder/Rz4Cpu_V0440_VupTool
-rw-r--r-- root/root /usr/share/applications/rz4-vup.desktop
-rw-r--r-- root/root /usr/share/icons/hicolor/16x16/apps/rz4-vup.png
-rw-r--r-- root/root /usr/share/icons/hicolor/32x32/apps/rz4-vup.png
-rw-r--r-- root/root /usr/share/icons/hicolor/48x48/apps/rz4-vup.png
-rw-r--r-- root/root /usr/share/icons/hicolor/64x64/apps/rz4-vup.png
-rw-r--r-- root/root /usr/share/icons/hicolor/128x128/apps/rz4-vup.png
-rw-r--r-- root/root /usr/share/icons/hicolor/256x256/apps/rz4-vup.png
-rw-r--r-- root/root /usr/lib/udev/rules.d/60-rz4-controller-ports.rules
LIST
)
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { $3 = $4 = $5 = ""; sub(/ \.\//, " /"); print }' |
    tr -s ' ' | sort)
if [ "$actual_files" != "$expected_files" ]; then
    fail "package contents differ (< expected, > in the package):"
    diff <(echo "$expected_files") <(echo "$actual_files") || true
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rz4-vup ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project version $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# The package names of Depends, without versions and alternatives' bars.
depends=" $(field Depends | tr -s ',|' '\n' | sed 's/(.*)//; s/ //g' | tr '\n' ' ') "
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libudev1 libstdc++6 libc6 \
    fonts-dejavu-core fonts-ipafont-gothic fonts-wqy-microhei fonts-nanum fonts-tlwg-loma libthai0; do
    [[ "$depends" == *" $needed "* ]] || fail "Depends lacks $needed: $(field Depends)"
done

dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/rz4-vup.desktop"
grep -qx "Exec=\"$folder/Rz4Cpu_V0440_VupTool\" --language auto" "$entry" ||
    fail "desktop entry Exec: $(grep '^Exec' "$entry")"
grep -qx "Icon=rz4-vup" "$entry" || fail "desktop entry Icon: $(grep '^Icon' "$entry")"
for size in 16 32 48 64 128 256; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/rz4-vup.png"
    [ "$(file -b "$icon" | cut -d, -f1-2)" = "PNG image data, $size x $size" ] ||
        fail "icon ${size}x${size}: $(file -b "$icon")"
done

rule="$work/root/usr/lib/udev/rules.d/60-rz4-controller-ports.rules"
for product in "TORVA PLC*" "Korvantis E*"; do
    grep -qxF "SUBSYSTEMS==\"usb\", ATTRS{product}==\"$product\", TAG+=\"uaccess\"" "$rule" ||
        fail "udev rule: no seat access for $product"
done

# The maintainer scripts, run where the refresh tools are missing, fail, or work (then each must
# have been asked to refresh its part).
dpkg-deb -e "$deb" "$work/control"
mkdir -p "$work/tools/missing" "$work/tools/failing" "$work/tools/working"
for tool in udevadm gtk-update-icon-cache update-desktop-database; do
    printf '#!/bin/sh\nexit 1\n' > "$work/tools/failing/$tool"
    printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$work/tools/calls" > "$work/tools/working/$tool"
done
chmod 755 "$work"/tools/failing/* "$work"/tools/working/*
expected_calls="udevadm control --reload-rules
gtk-update-icon-cache -q -t -f /usr/share/icons/hicolor
update-desktop-database -q /usr/share/applications"
for run in "postinst configure" "postrm remove" "postrm purge"; do
    read -r script argument <<< "$run"
    [ -x "$work/control/$script" ] || fail "$script is not executable"
    for tools in missing failing working; do
        rm -f "$work/tools/calls"
        env -i PATH="$work/tools/$tools" /bin/sh "$work/control/$script" "$argument" ||
            fail "$run with the refresh tools $tools: status $?"
    done
    calls=$(cat "$work/tools/calls" 2>/dev/null || echo nothing)
    [ "$calls" = "$expected_calls" ] || fail "$run refreshed: $calls"
done

[ "$failures" -eq 0 ] || exit 1
echo "package $deb checked"
