#!/usr/bin/env bash
# Runs a command on a private X display with an accessibility bus of its
# own, as a screen reader meets the program:  session.sh COMMAND [ARG...]
# The command starts once both answer: on a busy machine either may take
# seconds, and a program started before them runs without being heard.
set -u
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
# The server takes the first free display and names it once it accepts
# connections, so that sessions started at once never share one. It never
# resets: by default it does as its last client leaves, and a program
# connecting just then, as the accessibility bus's helpers come and go, is
# turned away.
: >"$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" \
    >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 </dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# `read` succeeds only on a whole line, which the server writes at once.
display=
for _ in $(seq 1200); do
    read -r display <"$XDG_RUNTIME_DIR/display" && break
    display=
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "FAIL: Xvfb took no display within 60 s:" >&2
    cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
  }
  for _ in $(seq 600); do owned && break; sleep 0.05; done
  if ! owned; then
    echo "FAIL: the accessibility bus did not start within 30 s" >&2
    exit 1
  fi
  "$@"
  status=$?
  kill "$bus" 2>/dev/null
  exit "$status"
' session "$@"
status=$?
if [ "$status" -ne 0 ] && ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb on $DISPLAY ended during the session:" >&2
    cat "$XDG_RUNTIME_DIR/xvfb.log" >&2
fi
exit "$status"
