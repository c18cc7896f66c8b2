#!/bin/sh
# The package's postinst and postrm: once it is installed or removed, udev rereads its rules (the
# controller port rule) and the desktop its menu entries and icons. Each step may fail where there
# is nothing to refresh (no udev running, a chroot, no desktop tools); that does not fail the package.
set -e
case "$1" in
    configure | remove | purge)
        udevadm control --reload-rules >/dev/null 2>&1 || true
        if command -v gtk-update-icon-cache >/dev/null 2>&1; then
            gtk-update-icon-cache -q -t -f /usr/share/icons/hicolor || true
        fi
        if command -v update-desktop-database >/dev/null 2>&1; then
            update-desktop-database -q /usr/share/applications || true
        fi
        ;;
esac
exit 0
