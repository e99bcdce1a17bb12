#!/usr/bin/env bash
# The cost of listening through a real server: a private PulseAudio with a
# null sink, a corpus piece played into it, its monitor heard for SECONDS
# (default 60) by build/bench/listen_cost; and the same through a dummy
# JACK server with jack-play.
#   bench/listen_cost.sh BUILD_DIR PIECE [SECONDS]
set -euo pipefail
build="$1"
piece="$2"
seconds="${3:-60}"
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done; wait 2>/dev/null; rm -rf "$work"' EXIT

mkdir -m 700 "$work/pulse"
cat >"$work/pulse.pa" <<PA
load-module module-null-sink sink_name=bench rate=44100
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native
PA
printf 'autospawn = no\n' >"$work/client.conf"
export HOME="$work" XDG_RUNTIME_DIR="$work/pulse" PULSE_SERVER="unix:$work/pulse/native" PULSE_CLIENTCONFIG="$work/client.conf"
pulseaudio --daemonize=no --exit-idle-time=-1 -n -F "$work/pulse.pa" --use-pid-file=no >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
# The piece repeated to outlast the run.
sox "$piece" -r 44100 "$work/piece.wav" repeat 20 trim 0 "$((seconds + 10))"
paplay --device=bench "$work/piece.wav" &
pids+=("$!")
echo "== PulseAudio"
nice -n 10 "$build/bench/listen_cost" "$seconds"

export JACK_DEFAULT_SERVER="tavorin-bench" JACK_NO_START_SERVER=1 PULSE_SERVER="unix:$work/none"
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 44100 -p 512 >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 50); do jack_lsp >/dev/null 2>&1 && break; sleep 0.1; done
(sleep 1; JACK_PLAY_CONNECT_TO="tavorin:inport %d" exec jack-play "$work/piece.wav" >/dev/null 2>&1) &
pids+=("$!")
echo "== JACK (dummy driver, 512 frames a period)"
nice -n 10 "$build/bench/listen_cost" "$seconds"
