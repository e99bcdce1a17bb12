# The music the speed benchmarks decode, made with sox, and the options
# they share: sourced, not run.

# Sets core, runs, count, from and keep from the speed benchmarks' options
# (--core N, --runs N, --files N, --from FOLDER, --keep FOLDER), or ends
# the script with its usage.
read_speed_options() {
    usage() {
        echo "usage: bench/$(basename "$0") [--core N] [--runs N] [--files N] [--from FOLDER] [--keep FOLDER]" >&2
        exit 2
    }
    core=$(($(nproc) - 1))
    runs=5
    count=3
    from=""
    keep=""
    while [ "$#" -gt 0 ]; do
        [ "$#" -ge 2 ] || usage
        case "$1" in
            --core) core="$2" ;;
            --runs) runs="$2" ;;
            --files) count="$2" ;;
            --from) from="$2" ;;
            --keep) keep="$2" ;;
            *) usage ;;
        esac
        shift 2
    done
    [[ "$core" =~ ^[0-9]+$ && "$runs" =~ ^[1-9][0-9]*$ && "$count" =~ ^[1-9][0-9]*$ ]] || usage
    [ -z "$from" ] || [ -d "$from" ] || { echo "no folder $from" >&2; exit 1; }
}

# Sets sources to the first `count` audio files of FOLDER `from` and its
# subfolders that last `seconds` or more, or ends the script saying there
# are fewer; to none without --from.
find_long_sources() {
    sources=()
    [ -n "$from" ] || return 0
    local f length
    while IFS= read -r -d '' f; do
        [ "${#sources[@]}" -lt "$count" ] || break
        length=$(soxi -D "$f" 2>/dev/null || echo 0)
        awk -v l="$length" -v s="$seconds" 'BEGIN { exit !(l >= s) }' && sources+=("$f")
    done < <(find "$from" -type f \( -iname '*.wav' -o -iname '*.flac' -o -iname '*.ogg' -o -iname '*.mp3' \) \
                  -print0 | sort -z)
    [ "${#sources[@]}" -eq "$count" ] || { echo "fewer than $count files of ${seconds} s in $from" >&2; exit 1; }
}

# One file of drums (kick, snare, eighth-note hi-hats), a bass note on each
# beat and a chord on each half bar, four chords round and round, under a
# bed of quiet noise: 44.1 kHz stereo, 16 bits. Its parts are made in
# SCRATCH.
synthesise() {   # BPM SECONDS OUT.wav SCRATCH
    local seconds="$2" out="$3" s="$4" beat bar half t i n chord
    beat=$(awk -v b="$1" 'BEGIN { printf "%.6f", 60 / b }')
    bar=$(awk -v b="$beat" 'BEGIN { printf "%.6f", 4 * b }')
    half=$(awk -v b="$beat" 'BEGIN { printf "%.6f", 2 * b }')
    mkdir -p "$s"
    sox -R -n -r 44100 -c 1 "$s/kick.wav" synth 0.3 sine 100:40 fade q 0.002 0.3 0.25 gain -2
    sox -R -n -r 44100 -c 1 "$s/noise.wav" synth 0.2 pinknoise fade q 0.001 0.2 0.19 highpass 300 gain -3
    sox -R -n -r 44100 -c 1 "$s/tone.wav" synth 0.2 sine 190 fade q 0.001 0.2 0.19 gain -9
    sox -R -m "$s/noise.wav" "$s/tone.wav" "$s/snare.wav"
    sox -R -n -r 44100 -c 1 "$s/hat.wav" synth 0.06 whitenoise highpass 7000 fade q 0.001 0.06 0.055 gain -10
    local hits=("|sox -R -n -r 44100 -c 1 -p trim 0 $bar")
    for i in 0 1 2 3 4 5 6 7; do
        t=$(awk -v b="$beat" -v i="$i" 'BEGIN { printf "%.6f", i * b / 2 }')
        hits+=("|sox -R $s/hat.wav -p pad $t")
        if [ $((i % 4)) -eq 0 ]; then hits+=("|sox -R $s/kick.wav -p pad $t"); fi
        if [ $((i % 4)) -eq 2 ]; then hits+=("|sox -R $s/snare.wav -p pad $t"); fi
    done
    sox -R -m "${hits[@]}" "$s/drums.wav" trim 0 "$bar" norm -3
    n=0
    for chord in "C2 C3 E3 G3 C4" "A1 A2 E3 A3 C4" "F1 F2 C3 F3 A3" "G1 G2 D3 G3 B3"; do
        set -- $chord
        sox -R -r 44100 -c 4 -n -c 1 "$s/strum.wav" synth "$half" pluck "$2" pluck "$3" pluck "$4" pluck "$5" \
            remix - fade q 0.005 "$half" 0.3 norm -8
        sox -R -n -r 44100 -c 1 "$s/bass.wav" synth "$beat" pluck "$1" fade q 0.005 "$beat" 0.1 norm -6
        sox -R "$s/bass.wav" "$s/bass.wav" "$s/bass.wav" "$s/bass.wav" "$s/bassline.wav"
        sox -R "$s/strum.wav" "$s/strum.wav" "$s/chords.wav"
        sox -R -m -v 0.5 "$s/drums.wav" -v 0.4 "$s/chords.wav" -v 0.5 "$s/bassline.wav" "$s/bar$n.wav" trim 0 "$bar"
        n=$((n + 1))
    done
    sox -R "$s"/bar[0-3].wav "$s/phrase.wav"
    local phrases
    phrases=$(awk -v b="$bar" -v s="$seconds" 'BEGIN { printf "%d", s / (4 * b) + 1 }')
    sox -R "$s/phrase.wav" "$s/loop.wav" repeat "$phrases" trim 0 "$seconds"
    sox -R -n -r 44100 -c 1 "$s/bed.wav" synth "$seconds" pinknoise gain -45
    sox -R -m "$s/loop.wav" "$s/bed.wav" -b 16 "$out" norm -1 remix 1 1
}
