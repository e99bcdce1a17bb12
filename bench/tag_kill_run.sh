#!/usr/bin/env bash
# A library of files in every format tavorin-bpm tags, tagged with -j N and
# killed twice midway (SIGTERM a third of the way through a whole run's
# time, SIGKILL as long again into the next run), then run to the end. After each kill every file
# must be its old bytes or the tagged version, byte for byte, and mutagen
# must read the tempo of every tagged one; no copy may be left after the
# SIGTERM. Prints what each stage found.
#
#   bench/tag_kill_run.sh [--files N] [--jobs N]
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"

count=1000
jobs=8
while [ "$#" -gt 0 ]; do
    [ "$#" -ge 2 ] || { echo "usage: bench/tag_kill_run.sh [--files N] [--jobs N]" >&2; exit 2; }
    case "$1" in
        --files) count="$2" ;;
        --jobs) jobs="$2" ;;
        *) echo "usage: bench/tag_kill_run.sh [--files N] [--jobs N]" >&2; exit 2 ;;
    esac
    shift 2
done

ensure_packages "${BUILD_PACKAGES[@]}"
build_tree "$ROOT/build" >&2
bpm="$ROOT/build/app/tavorin-bpm"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
formats=(mp3 flac ogg opus wav aiff)

# One piece per format, 6 s of clicks at 118 BPM, with a title; then the
# same piece tagged, as every copy of it must end up.
sox -R -n -r 44100 -c 2 -b 16 "$work/piece.wav" synth 0.03 sine 1000 pad 0 "$(awk 'BEGIN { printf "%.6f", 60 / 118 - 0.03 }')" \
    repeat 11 norm -3
lame --quiet --tt Piece "$work/piece.wav" "$work/old.mp3"
flac --silent -T TITLE=Piece -o "$work/old.flac" "$work/piece.wav"
oggenc --quiet -t Piece -o "$work/old.ogg" "$work/piece.wav"
opusenc --quiet --title Piece "$work/piece.wav" "$work/old.opus"
cp "$work/piece.wav" "$work/old.wav"
sox "$work/piece.wav" "$work/old.aiff"
for format in "${formats[@]}"; do cp "$work/old.$format" "$work/new.$format"; done
"$bpm" --write-tags -- "${formats[@]/#/$work/new.}" >&2

mkdir "$work/library"
files=()
for ((i = 0; i < count; i++)); do
    format="${formats[i % ${#formats[@]}]}"
    files+=("$work/library/$(printf 'file%04d' "$i").$format")
    cp "$work/old.$format" "${files[-1]}"
done

# Old or new, byte for byte; mutagen reads the tempo of each new one.
check() {   # STAGE
    local old=0 new=0 neither=0 f
    for f in "${files[@]}"; do
        if cmp -s "$f" "$work/old.${f##*.}"; then
            old=$((old + 1))
        elif cmp -s "$f" "$work/new.${f##*.}"; then
            new=$((new + 1))
            echo "$f" >>"$work/tagged.txt"
        else
            neither=$((neither + 1))
            echo "neither old nor tagged: $f" >&2
        fi
    done
    local read
    read=$(touch "$work/tagged.txt" && /usr/bin/python3 -c '
import sys, mutagen
n = 0
for path in open(sys.argv[1]).read().split():
    f = mutagen.File(path)
    tags = f.tags
    if hasattr(tags, "getall"):
        ok = bool(tags.getall("TBPM"))
    else:
        ok = any(k.lower() == "bpm" for k, v in tags)
    n += ok
print(n)' "$work/tagged.txt")
    rm -f "$work/tagged.txt"
    local copies
    copies=$(find "$work/library" -name '.*.tavorin-*' | wc -l)
    echo "$1: $old untouched, $new tagged (mutagen reads the BPM of $read), $neither neither; $copies copies left"
    [ "$neither" -eq 0 ] && [ "$read" -eq "$new" ]
}

# Runs the tagging and sends SIGNAL after SECONDS.
run_until() {   # SIGNAL SECONDS
    "$bpm" --write-tags -j "$jobs" -- "${files[@]}" >"$work/out.txt" 2>/dev/null &
    local pid=$!
    sleep "$2"
    kill "-$1" "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "SIG$1 after $2 s"
}

# How long a whole run takes, on a copy of the library.
cp -r "$work/library" "$work/calibration"
start=$(date +%s.%N)
"$bpm" --write-tags -j "$jobs" -- "$work/calibration"/* >/dev/null 2>&1 || true
third=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.3f", (e - s) / 3 }')
rm -rf "$work/calibration"
echo "a whole run takes $(awk -v t="$third" 'BEGIN { printf "%.2f", 3 * t }') s"

status=0
run_until TERM "$third"
check "after SIGTERM" || status=1
[ "$(find "$work/library" -name '.*.tavorin-*' | wc -l)" -eq 0 ] || { echo "copies left after SIGTERM" >&2; status=1; }
run_until KILL "$third"
check "after SIGKILL" || status=1
find "$work/library" -name '.*.tavorin-*' -delete
"$bpm" --write-tags -j "$jobs" -- "${files[@]}" >/dev/null 2>&1 || status=1
check "after a whole run" || status=1
exit "$status"
