#!/usr/bin/env bash
# Runs startup.py on a private Xvfb display of its own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for package in xvfb python3-xlib; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || {
        echo "needs the Debian package $package" >&2; exit 2; }
done
d=$((300 + $$ % 300))
while [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
DISPLAY=":$d" /usr/bin/python3 "$here/startup.py" "$@"
