#!/usr/bin/env bash
# tavorin-bpm against the tempo detectors Debian packages, on one corpus in
# one run: Accuracy1 and Accuracy2 per part of the corpus and wall time per
# minute of audio on one core, each as a ratio to the best other detector;
# the batch speed-up of -j N over -j 1; resident memory on a one-hour file
# against a one-minute one.
#
#   bench/bpm_compare.sh CORPUS AUDIO_TOOLS [RESULTS] [--jobs N]
#
# CORPUS holds truth.tsv and the files it names (as make_corpus.sh in the
# audio tools folder builds it); AUDIO_TOOLS is that folder, whose score.py
# scores the results. RESULTS (default: a new temporary folder) receives
# every engine's estimates and report.txt. The detectors run at the same
# time, each as one process over the files in order (SERIAL=1: one after
# another), as the audio tools' baselines.sh runs them. -j N defaults to 8.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/common.sh"

usage() { echo "usage: bench/bpm_compare.sh CORPUS AUDIO_TOOLS [RESULTS] [--jobs N]" >&2; exit 2; }
jobs=8
positional=()
while [ "$#" -gt 0 ]; do
    case "$1" in
        --jobs) [ "$#" -ge 2 ] || usage; jobs="$2"; shift 2 ;;
        --jobs=*) jobs="${1#--jobs=}"; shift ;;
        -*) usage ;;
        *) positional+=("$1"); shift ;;
    esac
done
[ "${#positional[@]}" -ge 2 ] || usage
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || usage
corpus="$(cd "${positional[0]}" && pwd)"
tools="$(cd "${positional[1]}" && pwd)"
out="${positional[2]:-$(mktemp -d)}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
truth="$corpus/truth.tsv"
[ -f "$truth" ] || { echo "no truth.tsv in $corpus" >&2; exit 1; }
[ -f "$tools/score.py" ] || { echo "no score.py in $tools" >&2; exit 1; }

ensure_packages "${BUILD_PACKAGES[@]}" aubio-tools bpm-tools sox libsox-fmt-all time python3
build_tree "$ROOT/build"
bpm="$ROOT/build/app/tavorin-bpm"

mapfile -t files < <(awk -F'\t' 'NR > 1 && $1 != "" { print $1 }' "$truth")
echo "bpm_compare: ${#files[@]} files from $truth -> $out" >&2

now() { echo "$EPOCHREALTIME"; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }

# The packaged detectors, run as the audio tools' baselines.sh runs them.
est_tavorin() { "$bpm" -j 1 -- "$1" 2>/dev/null | cut -f1; }
est_aubio_tempo() { aubio tempo "$1" 2>/dev/null | awk '/bpm/ { v = $1 } END { print v }'; }
est_aubio_beat() {
    aubio beat "$1" 2>/dev/null | awk 'NR > 1 { print $1 - p } { p = $1 }' | sort -g |
        awk '{ d[n++] = $1 } END { if (n < 2) exit; m = (n % 2) ? d[(n - 1) / 2] : (d[n / 2 - 1] + d[n / 2]) / 2
                                   if (m > 0) printf "%.3f\n", 60 / m }'
}
est_bpm_default() { sox "$1" -t raw -r 44100 -e float -c 1 - 2>/dev/null | bpm -f '%0.3f' 2>/dev/null || true; }
est_bpm_wide() { sox "$1" -t raw -r 44100 -e float -c 1 - 2>/dev/null | bpm -m 60 -x 200 -f '%0.3f' 2>/dev/null || true; }

run_engine() {   # name function
    local res="$out/$1.tsv" f t0 t1 v
    printf 'file\tbpm\twall_s\n' > "$res.part"
    for f in "${files[@]}"; do
        t0=$(now)
        v=$("$2" "$corpus/$f" | tail -n 1 | tr -d '\r' || true)
        t1=$(now)
        printf '%s\t%s\t%s\n' "$f" "$v" "$(elapsed "$t0" "$t1")" >> "$res.part"
    done
    mv "$res.part" "$res"
    echo "  $1 done" >&2
}

engines=(tavorin-bpm:est_tavorin aubio-tempo:est_aubio_tempo aubio-beat-med:est_aubio_beat
         bpm-tools:est_bpm_default bpm-tools-60-200:est_bpm_wide)
pids=()
for e in "${engines[@]}"; do
    if [ "${SERIAL:-0}" = 1 ]; then run_engine "${e%%:*}" "${e##*:}"
    else run_engine "${e%%:*}" "${e##*:}" & pids+=($!); fi
done
for p in "${pids[@]}"; do wait "$p"; done
args=()
for e in "${engines[@]}"; do args+=("${e%%:*}=$out/${e%%:*}.tsv"); done
/usr/bin/python3 "$tools/score.py" "$truth" "${args[@]}" > "$out/score.txt"
/usr/bin/python3 "$tools/score.py" "$truth" "${args[@]}" --by kind > "$out/score_by_kind.txt"

# The batch: every file in one process, on one core and on N.
(cd "$corpus" && t0=$(now) && "$bpm" -j 1 -- "${files[@]}" > "$out/batch-j1.txt" 2>/dev/null; t1=$(now)
 echo "$(elapsed "$t0" "$t1")" > "$out/batch-j1.wall")
(cd "$corpus" && t0=$(now) && "$bpm" -j "$jobs" -- "${files[@]}" > "$out/batch-jN.txt" 2>/dev/null; t1=$(now)
 echo "$(elapsed "$t0" "$t1")" > "$out/batch-jN.wall")
cmp -s "$out/batch-j1.txt" "$out/batch-jN.txt" || echo "warning: -j $jobs printed other lines than -j 1" >&2

# Memory: the peak resident set on a one-minute file and on an hour of it.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sox -n -r 44100 -c 2 -b 16 "$work/beat.wav" synth 0.05 pinknoise fade 0 0.05 0.04 pad 0 0.45 2>/dev/null
sox "$work/beat.wav" "$work/minute.flac" repeat 119
sox "$work/minute.flac" "$work/hour.flac" repeat 59
peak_kib() { /usr/bin/time -f '%M' "$bpm" -j 1 -- "$1" 2>&1 >/dev/null | tail -n 1; }
minute_kib=$(peak_kib "$work/minute.flac")
hour_kib=$(peak_kib "$work/hour.flac")
hour_bpm=$("$bpm" -- "$work/hour.flac" 2>&1 | cut -f1)

/usr/bin/python3 - "$out" "$jobs" "$minute_kib" "$hour_kib" "$hour_bpm" <<'PY' | tee "$out/report.txt"
import sys
out, jobs, minute_kib, hour_kib, hour_bpm = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
rows = {}
for line in open(out + '/score.txt'):
    cells = line.split()
    if len(cells) == 7 and cells[0] != 'engine':
        name, part, n, a1, a2, speed, none = cells
        rows[(name, part)] = (float(a1), float(a2), float(speed) if speed != '-' else None, int(none))
ours = 'tavorin-bpm'
others = sorted({name for name, part in rows if name != ours})
print('%-8s %-18s %7s %7s %12s %5s' % ('part', 'detector', 'Acc1%', 'Acc2%', 's per min', 'none'))
for part in ('real', 'synth', 'all'):
    for name in [ours] + others:
        a1, a2, speed, none = rows[(name, part)]
        print('%-8s %-18s %7.1f %7.1f %12.3f %5d' % (part, name, a1, a2, 60.0 / speed, none))
    a1, a2, speed, none = rows[(ours, part)]
    best1 = max(rows[(o, part)][0] for o in others)
    best2 = max(rows[(o, part)][1] for o in others)
    fastest = min(60.0 / rows[(o, part)][2] for o in others)
    print('%-8s %-18s %7.3f %7.3f %12.3f   (tavorin-bpm / best other; time: lower is better)' % (
        part, 'ratio', a1 / best1, a2 / best2, (60.0 / speed) / fastest))
    print()
j1 = float(open(out + '/batch-j1.wall').read())
jn = float(open(out + '/batch-jN.wall').read())
print('batch of every file in one process: -j 1 %.1f s, -j %d %.1f s: speed-up %.2f (%.2f x N)' % (
    j1, jobs, jn, j1 / jn, j1 / jn / jobs))
print('peak resident memory: one minute %.1f MiB, one hour %.1f MiB: ratio %.2f (the hour at %s BPM)' % (
    minute_kib / 1024, hour_kib / 1024, hour_kib / minute_kib, hour_bpm))
PY
