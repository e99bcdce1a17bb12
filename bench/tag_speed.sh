#!/usr/bin/env bash
# Files tagged per second: tavorin-bpm --write-tags (analysis, the checked
# copy and its rename) on one core and with -j N, against --read-tags
# (reading what the tags hold, nothing else) as the floor, and bpm-tools'
# bpm-tag (sox | bpm, then metaflac, id3v2 or vorbiscomment) one process per
# file, on one core and N at a time.
#
#   bench/tag_speed.sh [--files N] [--jobs N] [--core N] [--seconds S]
#
# The files are N (default 1000) copies of one piece of S seconds (default
# 10) of sox's drums, 44.1 kHz stereo, a third each in MP3, FLAC and Ogg
# Vorbis, the formats bpm-tag writes; every run starts from the untagged
# copies. One-core runs are pinned to core N (default: the last one) with
# taskset; --jobs defaults to the number of cores.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"

usage() {
    echo "usage: bench/tag_speed.sh [--files N] [--jobs N] [--core N] [--seconds S]" >&2
    exit 2
}
count=1000
jobs=$(nproc)
core=$(($(nproc) - 1))
seconds=10
while [ "$#" -gt 0 ]; do
    [ "$#" -ge 2 ] || usage
    case "$1" in
        --files) count="$2" ;;
        --jobs) jobs="$2" ;;
        --core) core="$2" ;;
        --seconds) seconds="$2" ;;
        *) usage ;;
    esac
    shift 2
done
[[ "$count" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ && "$core" =~ ^[0-9]+$ && "$seconds" =~ ^[1-9][0-9]*$ ]] || usage

ensure_packages "${BUILD_PACKAGES[@]}" bpm-tools id3v2 libsox-fmt-mp3
build_tree "$ROOT/build" >&2
bpm="$ROOT/build/app/tavorin-bpm"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
formats=(mp3 flac ogg)

# Kick on the beats, a snare on two and four, at 126 BPM.
beat=$(awk 'BEGIN { printf "%.6f", 60 / 126 }')
sox -R -n -r 44100 -c 1 "$work/kick.wav" synth 0.25 sine 100:40 fade q 0.002 0.25 0.2
sox -R -n -r 44100 -c 1 "$work/snare.wav" synth 0.15 pinknoise fade q 0.001 0.15 0.14 highpass 300 gain -4
sox -R -m "$work/kick.wav" "|sox -R $work/snare.wav -p pad $beat" "$work/pair.wav" pad 0 0
sox -R "$work/pair.wav" "$work/two.wav" trim 0 "$(awk -v b="$beat" 'BEGIN { printf "%.6f", 2 * b }')"
sox -R "$work/two.wav" -c 2 -b 16 "$work/piece.wav" repeat "$(awk -v b="$beat" -v s="$seconds" 'BEGIN { printf "%d", s / (2 * b) + 1 }')" \
    trim 0 "$seconds" norm -1
lame --quiet -b 128 "$work/piece.wav" "$work/piece.mp3"
flac --silent -o "$work/piece.flac" "$work/piece.wav"
oggenc --quiet -o "$work/piece.ogg" "$work/piece.wav"

files=()
for ((i = 0; i < count; i++)); do
    format="${formats[i % 3]}"
    files+=("$work/files/$(printf 'file%04d' "$i").$format")
done
restore() {
    rm -rf "$work/files"
    mkdir -p "$work/files"
    for f in "${files[@]}"; do cp "$work/piece.${f##*.}" "$f"; done
}

# Seconds a command takes, from untagged copies.
timed() {
    restore
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}
tagged() {   # how many files hold a BPM after a run
    "$bpm" --read-tags -- "${files[@]}" 2>/dev/null | grep -vc '^none' || true
}
line() {   # NAME SECONDS TAGGED
    awk -v n="$1" -v s="$2" -v t="$3" -v c="$count" 'BEGIN { printf "| %s | %.2f | %.0f | %d of %d |\n", n, s, c / s, t, c }'
}

echo "| what | seconds | files per second | files tagged |"
echo "|---|---|---|---|"
s=$(timed taskset -c "$core" "$bpm" --read-tags -- "${files[@]}"); line "tavorin-bpm --read-tags, one core (floor)" "$s" 0
s=$(timed taskset -c "$core" "$bpm" --write-tags -j 1 -- "${files[@]}"); line "tavorin-bpm --write-tags -j 1, one core" "$s" "$(tagged)"
s=$(timed "$bpm" --write-tags -j "$jobs" -- "${files[@]}"); line "tavorin-bpm --write-tags -j $jobs" "$s" "$(tagged)"
s=$(timed taskset -c "$core" "$bpm" -j 1 -- "${files[@]}"); line "tavorin-bpm -j 1 without --write-tags (analysis alone), one core" "$s" 0
s=$(timed taskset -c "$core" sh -c 'for f; do bpm-tag -f "$f"; done' _ "${files[@]}"); line "bpm-tag, one process per file, one core" "$s" "$(tagged)"
s=$(timed sh -c 'printf "%s\0" "$@" | xargs -0 -n 1 -P "$0" bpm-tag -f' "$jobs" "${files[@]}"); line "bpm-tag, $jobs at a time" "$s" "$(tagged)"
