#!/usr/bin/env bash
# tavorin-bpm --listen through a real sound server that the test starts and
# stops itself, with a click track at a known tempo played into it:
#   pulse  PulseAudio with a null sink; the track played into the sink, its
#          monitor heard; also --list-devices, --device and Ctrl+C
#   jack   jackd with its dummy driver; jack-play plays the track into
#          Tavorin's port
#   lost   PulseAudio killed while heard, then started again: the loss is
#          reported and listening resumes
#   midi   as jack, with --midi-clock to a MIDI monitor: Start, then clock at
#          the tempo heard, then Stop
# Usage: sound_server_test.sh CASE TAVORIN_BPM. Exits 77 (skipped) with the
# reason when the server cannot start on this machine.
set -euo pipefail

case_name="$1"
bpm_program="$2"
readonly kBpm=126
work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    # Asked first, so that a server removes its shared memory as it ends.
    for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for _ in $(seq 20); do
        pid=""
        for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && pid="$p"; done
        [ -z "$pid" ] && break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # What a JACK server killed still leaves: its segments and semaphores,
    # named by the server, which would fill JACK's table of servers.
    if [ -n "${JACK_DEFAULT_SERVER:-}" ]; then
        rm -f /dev/shm/jack_"$JACK_DEFAULT_SERVER"_* /dev/shm/jack_sem.*_"$JACK_DEFAULT_SERVER"_*
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.out "$work"/*.err "$work"/*.log; do
        [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }
    done
    exit 1
}
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

source "$(dirname "${BASH_SOURCE[0]}")/private_pulse.sh"

# A click every beat at kBpm, 60 s, stereo: what the player plays.
track="$work/clicks.wav"
period=$(awk -v b="$kBpm" 'BEGIN { printf "%.6f", 60 / b - 0.02 }')
sox -n -r 44100 -c 2 "$track" synth 0.02 sine 1000 gain -3 pad 0 "$period" repeat $((kBpm - 1)) \
    || fail "sox could not make the track"

# The JSON lines' checks: the last says the tempo is heard within 1 %.
check_tempo() {
    /usr/bin/python3 - "$1" "$kBpm" <<'EOF' || fail "the tempo heard is not right"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
truth = float(sys.argv[2])
assert lines, "no JSON line"
for l in lines:
    assert set(l) >= {"time", "bpm", "confidence", "steady_seconds", "level", "state", "input"}, l
last = lines[-1]
print("last line:", last)
assert last["input"] == "capturing", last
assert last["state"] == "tempo", last
assert abs(last["bpm"] - truth) <= 0.01 * truth, last
assert last["level"] > -40, last
EOF
}

# The clock the monitor printed: Start, pulses at the tempo heard, Stop
# (the pulses go on until the program ends).
check_clock() {
    /usr/bin/python3 - "$1" "$kBpm" 44100 <<'EOF' || fail "the clock is not right"
import re, sys
truth, rate = float(sys.argv[2]), float(sys.argv[3])
events = []
for line in open(sys.argv[1]):
    m = re.match(r"\s*(\d+):\s*((?:[0-9a-f]{2} ?)+)", line)
    if m:
        events.append((int(m.group(1)), m.group(2).split()))
kinds = [b[0] for _, b in events]
commands = [k for k in kinds if k != "f8"]
assert kinds and kinds[0] == "fa" and commands == ["fa", "fc"], commands
pulses = [t for t, b in events if b == ["f8"]]
assert len(pulses) > 100, len(pulses)
intervals = sorted(b - a for a, b in zip(pulses, pulses[1:]))
median = intervals[len(intervals) // 2]
print("pulses:", len(pulses), "median interval:", median, "frames")
assert abs(rate * 60 / (median * 24) - truth) <= 0.01 * truth, median
EOF
}

play_pulse() {
    paplay --device=tavorin_test "$track" &
    pids+=("$!")
}

# A client never starts a server of its own; JACK clients never start one either.
use_private_pulse
export JACK_NO_START_SERVER=1

case "$case_name" in
pulse)
    command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
    start_pulse || skip "PulseAudio does not start here: $(tail -n 3 "$work/pulse.log")"
    "$bpm_program" --listen --list-devices >"$work/list.out" 2>"$work/list.err" || fail "--list-devices failed"
    grep -qP '^pulse\tMonitor of Null Output\tdefault$' "$work/list.out" \
        || fail "the null sink's monitor is not listed as the default input"
    play_pulse
    # Ended by Ctrl+C, which is a normal end.
    "$bpm_program" --listen --json --device "Monitor of Null Output" >"$work/listen.out" 2>"$work/listen.err" &
    listen_pid=$!
    sleep 12
    kill -INT "$listen_pid"
    status=0
    wait "$listen_pid" || status=$?
    [ "$status" -eq 0 ] || fail "Ctrl+C ended --listen with $status"
    grep -q 'listening to Monitor of Null Output' "$work/listen.err" || fail "the input heard is not said"
    check_tempo "$work/listen.out"
    # A device that is not there is an error at once.
    if "$bpm_program" --listen --device "No Such Input" --seconds 5 >"$work/none.out" 2>"$work/none.err"; then
        fail "an input that is not there was taken"
    fi
    grep -q 'no sound input is named "No Such Input"' "$work/none.err" || fail "the missing input is not named"
    ;;
jack | midi)
    command -v jackd >/dev/null || skip "jackd is not installed"
    command -v jack-play >/dev/null || skip "jack-play is not installed"
    # A name of its own but the same each run: JACK reclaims the entry a
    # server of that name left in its table of servers, which holds eight.
    export JACK_DEFAULT_SERVER="tavorin-test-listen"
    # No PulseAudio here: JACK is the input.
    export PULSE_SERVER="unix:$work/none"
    jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 44100 -p 512 >"$work/jack.log" 2>&1 &
    pids+=("$!")
    started=0
    for _ in $(seq 50); do
        jack_lsp >/dev/null 2>&1 && { started=1; break; }
        sleep 0.1
    done
    [ "$started" -eq 1 ] || skip "jackd does not start here: $(tail -n 3 "$work/jack.log")"
    clock=()
    if [ "$case_name" = midi ]; then
        # The clock goes to a monitor that prints each event at its frame.
        stdbuf -oL jack_midi_dump -a >"$work/clock.log" 2>&1 &
        pids+=("$!")
        for _ in $(seq 50); do
            jack_lsp 2>/dev/null | grep -q '^midi-monitor:input' && break
            sleep 0.1
        done
        "$bpm_program" --list-midi-ports >"$work/ports.out" || fail "--list-midi-ports failed"
        grep -qxP 'jack\tmidi-monitor:input' "$work/ports.out" || fail "the monitor's input is not listed"
        clock=(--midi-clock=midi-monitor:input)
    fi
    "$bpm_program" --listen --json --seconds 14 "${clock[@]}" >"$work/listen.out" 2>"$work/listen.err" &
    listen_pid=$!
    for _ in $(seq 50); do
        jack_lsp 2>/dev/null | grep -q '^tavorin:inport' && break
        sleep 0.1
    done
    jack_lsp 2>/dev/null | grep -q '^tavorin:inport' || fail "Tavorin's ports did not appear"
    JACK_PLAY_CONNECT_TO="tavorin:inport %d" jack-play "$track" >"$work/play.log" 2>&1 &
    pids+=("$!")
    wait "$listen_pid" || fail "--listen ended with $?"
    grep -q 'listening to system' "$work/listen.err" || fail "the JACK input is not said"
    check_tempo "$work/listen.out"
    if [ "$case_name" = midi ]; then check_clock "$work/clock.log"; fi
    ;;
lost)
    command -v pulseaudio >/dev/null || skip "pulseaudio is not installed"
    start_pulse || skip "PulseAudio does not start here: $(tail -n 3 "$work/pulse.log")"
    play_pulse
    "$bpm_program" --listen --json --seconds 34 >"$work/listen.out" 2>"$work/listen.err" &
    listen_pid=$!
    sleep 8
    kill -KILL "$pulse_pid"
    sleep 8
    start_pulse || fail "PulseAudio did not start again"
    play_pulse
    wait "$listen_pid" || fail "--listen ended with $?"
    /usr/bin/python3 - "$work/listen.err" <<'EOF' || fail "the loss and the return are not reported in order"
import sys
lines = open(sys.argv[1]).read().splitlines()
said = [l for l in lines if "listening to" in l or "was lost" in l]
print(said)
first = next(i for i, l in enumerate(said) if "listening to" in l)
lost = next(i for i, l in enumerate(said) if "was lost" in l and i > first)
assert any("listening to" in l for l in said[lost + 1:]), said
EOF
    grep -q '"input": "lost"' "$work/listen.out" || fail "no JSON line says the input is lost"
    check_tempo "$work/listen.out"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
echo "PASS: $case_name"
