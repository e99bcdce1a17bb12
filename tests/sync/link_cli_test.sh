#!/usr/bin/env bash
# tavorin-bpm and a Link peer of the test's own (link_peer.cpp) in a network
# of the test's own, which the test runs in (private_network_main.cpp):
#   listen  a private PulseAudio server plays a loop at 128 BPM and
#           tavorin-bpm --listen --link hears it: the peer, asking every
#           100 ms, sees the session take 128 BPM and keep it, and no other
#           tempo on the way
#   tempo   tavorin-bpm --link-tempo gives the peer's session its tempo; with
#           no peer it says that none heard; the options' usage errors
# Usage: link_cli_test.sh CASE TAVORIN_BPM LINK_PEER. Exits 77 (skipped) with
# the reason when what it needs cannot start on this machine.
set -euo pipefail

case_name="$1"
bpm_program="$2"
peer_program="$3"
readonly kBpm=128
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.out "$work"/*.err "$work"/*.log; do
        [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
    done
    exit 1
}
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

source "$(dirname "${BASH_SOURCE[0]}")/../listen/private_pulse.sh"

# The peer answers a line with a line (link_peer.cpp); it leaves the session
# when its input closes.
start_peer() {
    coproc PEER { "$peer_program"; }
    pids+=("$PEER_PID")
}
ask_peer() {
    echo "$1" >&"${PEER[1]}"
    local answer
    read -r answer <&"${PEER[0]}"
    echo "$answer"
}

case "$case_name" in
listen)
    command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
    use_private_pulse
    start_pulse || skip "PulseAudio does not start here: $(tail -n 3 "$work/pulse.log")"
    # A bar of kick, hat and snare at kBpm, as a loop is, played over and over.
    beat=$(awk -v b="$kBpm" 'BEGIN { printf "%.6f", 60 / b }')
    sox -n -r 44100 -c 2 "$work/kick.wav" synth 0.08 sine 60 fade 0 0.08 0.07 pad 0 "$(awk -v b="$beat" 'BEGIN { printf "%.6f", b - 0.08 }')"
    sox -n -r 44100 -c 2 "$work/snare.wav" synth 0.05 whitenoise gain -8 fade 0 0.05 0.04 pad 0 "$(awk -v b="$beat" 'BEGIN { printf "%.6f", b - 0.05 }')"
    sox "$work/kick.wav" "$work/snare.wav" "$work/kick.wav" "$work/snare.wav" "$work/bar.wav"
    sox "$work/bar.wav" "$work/loop.wav" repeat 15 || fail "sox could not make the loop"
    paplay --device=tavorin_test "$work/loop.wav" &
    pids+=("$!")
    start_peer
    start=$(date +%s.%N)
    "$bpm_program" --listen --link --json --seconds 20 >"$work/listen.out" 2>"$work/listen.err" &
    listen_pid=$!
    while kill -0 "$listen_pid" 2>/dev/null; do
        echo "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - s }') $(ask_peer state)" >>"$work/peer.log"
        sleep 0.1
    done
    wait "$listen_pid" || fail "tavorin-bpm --listen --link ended with $?"
    /usr/bin/python3 - "$work/peer.log" "$work/listen.out" "$kBpm" <<'EOF' || fail "the session did not take the tempo heard"
import json, sys
truth = float(sys.argv[3])
views = []
for line in open(sys.argv[1]):
    t, _, peers, _, bpm = line.split()
    views.append((float(t), int(peers), float(bpm)))
near = lambda bpm: abs(bpm - truth) <= 0.005 * truth
first = next((t for t, peers, bpm in views if peers == 1 and near(bpm)), None)
assert first is not None, views[-5:]
print(f"the peer saw {truth} BPM {first:.2f} s after tavorin-bpm started")
# Until then the peer's own tempo: no reading still settling was sent.
assert all(bpm == 120.0 for t, peers, bpm in views if t < first), [v for v in views if v[0] < first and v[2] != 120.0]
# Then the session stays at the tempo while tavorin-bpm is in it.
after = [v for v in views if v[0] >= first and v[1] == 1]
assert all(near(bpm) for t, peers, bpm in after), [v for v in after if not near(v[2])]
lines = [json.loads(l) for l in open(sys.argv[2]) if l.strip()]
assert lines and all({"link_peers", "session_bpm"} <= set(l) for l in lines), lines[:2]
assert lines[-1]["link_peers"] == 1 and near(lines[-1]["session_bpm"]), lines[-1]
EOF
    grep -q "the Link session's tempo is now 12[78]\.[0-9] BPM" "$work/listen.err" || fail "the tempo sent is not said"
    ;;
tempo)
    # Usage errors, before any session is joined.
    for usage in "--link" "--link-tempo 10" "--link-tempo 120 song.wav" "--listen --link --list-devices"; do
        status=0
        # shellcheck disable=SC2086
        "$bpm_program" $usage >/dev/null 2>"$work/usage.err" || status=$?
        [ "$status" -eq 2 ] || fail "'$usage' ended with $status, not as a usage error"
    done
    start_peer
    ask_peer state >/dev/null
    "$bpm_program" --link-tempo 133.5 >"$work/tempo.out" 2>"$work/tempo.err" || fail "--link-tempo ended with $?"
    grep -qxP 'session 133\.5 BPM\t1 peer' "$work/tempo.out" || fail "--link-tempo does not say the session it set"
    # The session keeps the tempo after tavorin-bpm has left it.
    view="$(ask_peer state)"
    [[ "$view" =~ ^peers\ [01]\ bpm\ 133\.50 ]] || fail "the peer's session is $view"
    "$bpm_program" --link-tempo 90 --json >"$work/json.out" 2>"$work/json.err" || fail "--link-tempo --json ended with $?"
    grep -qx '{"link_peers": 1, "session_bpm": 90.00}' "$work/json.out" || fail "--link-tempo --json does not say the session"
    exec {PEER[1]}>&-
    wait "$PEER_PID" || fail "the peer ended with $?"
    status=0
    "$bpm_program" --link-tempo 100 >"$work/alone.out" 2>"$work/alone.err" || status=$?
    [ "$status" -eq 1 ] || fail "--link-tempo with no peer ended with $status"
    grep -q "no other program joined the Link session" "$work/alone.err" || fail "the missing peers are not said"
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "PASS: $case_name"
