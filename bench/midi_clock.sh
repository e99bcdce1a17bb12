#!/usr/bin/env bash
# MIDI clock's timing per pulse against the ideal grid at 60, 128 and 200
# BPM, Tavorin's beside jack_midi_clock's in the same run, through a JACK
# server of this script's own on its dummy driver.
#   bench/midi_clock.sh BUILD_DIR [SECONDS]   (default 300)
set -euo pipefail
build="$1"
seconds="${2:-300}"
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done; wait 2>/dev/null; rm -rf "$work"; rm -f /dev/shm/jack_tavorin-clock-bench_* /dev/shm/jack_sem.*_tavorin-clock-bench_*' EXIT
export JACK_DEFAULT_SERVER=tavorin-clock-bench JACK_NO_START_SERVER=1
jackd -n tavorin-clock-bench -d dummy -r 48000 -p 128 >"$work/jack.log" 2>&1 &
pids+=("$!")
for _ in $(seq 50); do jack_lsp >/dev/null 2>&1 && break; sleep 0.1; done
bpms=(60 128 200)
coproc BENCH { "$build/bench/midi_clock_bench" "$seconds" "${bpms[@]}"; }
bench_pid="$BENCH_PID"
pids+=("$bench_pid")
read -r ready <&"${BENCH[0]}"
[ "$ready" = ready ] || { echo "the bench did not start: $ready" >&2; exit 1; }
for bpm in "${bpms[@]}"; do
    # Its own tempo, whatever the transport's, and clock alone.
    jack_midi_clock -b "$bpm" -B -T -P "tavorin-bench:theirs-$bpm" >"$work/jmc-$bpm.log" 2>&1 &
    pids+=("$!")
done
sleep 2
echo go >&"${BENCH[1]}"
cat <&"${BENCH[0]}"
wait "$bench_pid"
