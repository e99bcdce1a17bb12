#!/usr/bin/env bash
# Decoding alone on one core, per format: build/bench/decode_speed on the
# same music in WAV, FLAC, Ogg Vorbis, Opus and MP3, the decoders used
# without FFmpeg (libsndfile, libmpg123) against FFmpeg's, each file
# decoded from memory by both in turns, the medians and FFmpeg's ratio to
# the other printed.
#
#   bench/decode_speed.sh [--core N] [--runs N] [--files N] [--from FOLDER] [--keep FOLDER]
#
# The music is 240 s of 44.1 kHz stereo a file, made as bench/bpm_speed.sh
# makes it, or cut from the first files of FOLDER that last as long (a
# corpus of songs); --files says how many (default 3). Each format is made
# by its own encoder at its defaults (flac, oggenc, opusenc, lame). --keep
# keeps the files in FOLDER and takes them from there next time. The run is
# pinned to core N (default: the last one); --runs defaults to 5.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"
source "$here/synthesise.sh"

read_speed_options "$@"

ensure_packages "${BUILD_PACKAGES[@]}"
build_tree "$ROOT/build" >&2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
files="${keep:-$work/files}"
mkdir -p "$files"
seconds=240

find_long_sources
list=()
for ((i = 0; i < count; i++)); do
    name="$files/$(printf 'piece%02d' "$i")"
    if [ ! -f "$name.mp3" ]; then
        if [ -n "$from" ]; then
            sox -R "${sources[$i]}" -r 44100 -c 2 -b 16 "$name.wav" trim 0 "$seconds"
        else
            synthesise $((97 + 17 * i)) "$seconds" "$name.wav" "$work/synth"
        fi
        flac --silent -f -o "$name.flac" "$name.wav"
        oggenc --quiet -o "$name.ogg" "$name.wav"
        opusenc --quiet "$name.wav" "$name.opus"
        lame --quiet "$name.wav" "$name.mp3"
    fi
    list+=("$name.wav" "$name.flac" "$name.ogg" "$name.opus" "$name.mp3")
done
echo "decode_speed: ${count} files of ${seconds} s per format in $files, core $core, $runs runs" >&2
taskset -c "$core" "$ROOT/build/bench/decode_speed" --runs "$runs" "${list[@]}"
