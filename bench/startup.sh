#!/usr/bin/env bash
# Runs startup.py on a private Xvfb display of its own.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" xvfb python3-xlib
build_tree "$ROOT/build"
d=$((300 + $$ % 300))
while [ -e "/tmp/.X11-unix/X$d" ]; do d=$((d + 1)); done
Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
DISPLAY=":$d" /usr/bin/python3 "$here/startup.py" "$@"
