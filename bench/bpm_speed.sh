#!/usr/bin/env bash
# tavorin-bpm's speed on one core against the tempo detectors Debian
# packages, per audio format: seconds per minute of audio of tavorin-bpm
# -j 1, `aubio tempo FILE`, `sox FILE -t raw -r 44100 -e float -c 1 - | bpm`
# (bpm-tools; for M4A, which sox does not read, `ffmpeg -i FILE ... | bpm`)
# and bench/bpm_floor (decoding and one FFT per frame), each the median of a
# few runs, with tavorin-bpm's ratio to the fastest of the two detectors and
# to the floor.
#
#   bench/bpm_speed.sh [--core N] [--runs N] [--files N] [--from FOLDER] [--keep FOLDER]
#
# The test files are 240 s of 44.1 kHz stereo in WAV, FLAC, Ogg Vorbis, MP3
# and M4A (AAC at 192 kbit/s, by ffmpeg), each file the same audio in all
# five. By default sox makes them:
# drums, bass and chords at a different tempo in each file. --from takes the
# first audio files of FOLDER and its subfolders that last 240 s or more
# instead (a corpus of songs), cut to 240 s. --files says how many (default
# 3). --keep keeps the files in FOLDER and takes them from there next time.
# Every command runs pinned to core N (default: the last one) with
# `taskset`, a pipeline's processes on that one core together; within a run
# the commands take turns, so that a load elsewhere on the machine slows
# each alike. --runs defaults to 5.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"
source "$here/synthesise.sh"

read_speed_options "$@"

ensure_packages "${BUILD_PACKAGES[@]}" aubio-tools bpm-tools sox libsox-fmt-all ffmpeg python3
build_tree "$ROOT/build" >&2
bpm="$ROOT/build/app/tavorin-bpm"
floor="$ROOT/build/bench/bpm_floor"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
files="${keep:-$work/files}"
mkdir -p "$files"
formats=(wav flac ogg mp3 m4a)
seconds=240

find_long_sources
[ -z "$from" ] || printf 'from %s\n' "${sources[@]}" >&2
names=()
for ((i = 0; i < count; i++)); do
    name="$(printf 'piece%02d' "$i")"
    names+=("$name")
    if [ ! -f "$files/$name.m4a" ]; then
        if [ -n "$from" ]; then
            sox -R "${sources[$i]}" -r 44100 -c 2 -b 16 "$work/$name.wav" trim 0 "$seconds"
        else
            synthesise $((97 + 17 * i)) "$seconds" "$work/$name.wav" "$work/synth"
        fi
        for fmt in wav flac ogg mp3; do sox -R "$work/$name.wav" "$files/$name.$fmt"; done
        ffmpeg -v error -y -i "$work/$name.wav" -c:a aac -b:a 192k "$files/$name.m4a"
    fi
done
cat "$files"/* > /dev/null   # read once, so that every timed run reads from memory
echo "bpm_speed: ${#names[@]} files of ${seconds} s per format in $files, core $core, $runs runs" >&2

now() { echo "$EPOCHREALTIME"; }
pinned() { taskset -c "$core" "$@"; }
run_tavorin() { pinned "$bpm" -j 1 -- "$1" || true; }
run_aubio() { pinned aubio tempo "$1" 2>/dev/null | tail -n 1 || true; }
run_bpm_tools() {
    case "$1" in
        *.m4a) pinned sh -c 'ffmpeg -v error -i "$1" -f f32le -ac 1 -ar 44100 - | bpm' sh "$1" ;;
        *) pinned sh -c 'sox "$1" -t raw -r 44100 -e float -c 1 - 2>/dev/null | bpm' sh "$1" ;;
    esac
}
run_floor() { pinned "$floor" "$1" || true; }
engines=(tavorin-bpm:run_tavorin aubio-tempo:run_aubio bpm-tools:run_bpm_tools floor:run_floor)

times="$work/times.tsv"
: > "$times"
for ((run = 0; run < runs; run++)); do
    for fmt in "${formats[@]}"; do
        for ((e = 0; e < ${#engines[@]}; e++)); do
            engine="${engines[$(((e + run) % ${#engines[@]}))]}"
            t0=$(now)
            for name in "${names[@]}"; do
                out=$("${engine##*:}" "$files/$name.$fmt")
                [ -n "$out" ] || echo "warning: ${engine%%:*} printed nothing for $name.$fmt" >&2
            done
            t1=$(now)
            printf '%s\t%s\t%s\n' "$fmt" "${engine%%:*}" "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" >> "$times"
        done
    done
    echo "  run $((run + 1)) of $runs done" >&2
done

/usr/bin/python3 - "$times" "$((count * seconds))" <<'PY'
import statistics, sys
times, audio_seconds = sys.argv[1], float(sys.argv[2])
runs = {}
for line in open(times):
    fmt, engine, wall = line.split('\t')
    runs.setdefault((fmt, engine), []).append(float(wall))
per_minute = {key: statistics.median(walls) / (audio_seconds / 60.0) for key, walls in runs.items()}
peers = ('aubio-tempo', 'bpm-tools')
print('seconds per minute of audio, median of %d runs on one core' % len(next(iter(runs.values()))))
print('%-6s %12s %12s %12s %12s %17s %14s' % ('format', 'tavorin-bpm', 'aubio tempo', '... | bpm', 'floor',
                                              'ours / fastest', 'ours / floor'))
for fmt in ('wav', 'flac', 'ogg', 'mp3', 'm4a'):
    ours = per_minute[(fmt, 'tavorin-bpm')]
    fastest = min(per_minute[(fmt, p)] for p in peers)
    floor = per_minute[(fmt, 'floor')]
    print('%-6s %12.4f %12.4f %12.4f %12.4f %17.3f %14.3f' % (
        fmt.upper() if fmt != 'ogg' else 'Ogg', ours, per_minute[(fmt, 'aubio-tempo')], per_minute[(fmt, 'bpm-tools')],
        floor, ours / fastest, ours / floor))
PY
