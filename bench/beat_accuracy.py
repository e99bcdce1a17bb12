#!/usr/bin/python3
"""tavorin-bpm's beats scored against a beat-truth folder and the peers run on it.

  beat_accuracy.py TRUTH --scorer SCORE_BEATS_PY [--bpm EXE] [--jobs N] [--out DIR]
                   [--peers NAME,...] [--per-piece TSV]

TRUTH is a folder built by the beat-truth set's make_beats.sh (audio/,
beats/, beats-truth.tsv); the peers' beats are those its run_peers.sh left
in TRUTH/results/<peer>/, all of them by default. tavorin-bpm --json --beats
runs over TRUTH/audio (EXE: build/app/tavorin-bpm by default) and writes a
beat a line into OUT/tavorin/NAME.txt (OUT: a temporary folder by
default); SCORE_BEATS_PY then scores it beside the peers, per part. Last,
tavorin-bpm's downbeats against the truth's bar starts (mir_eval's
F-measure at +-70 ms), per kind of piece, over the pieces whose bars it
told, and how many of the pieces that is.
"""
import argparse
import csv
import json
import os
import subprocess
import sys
import tempfile

import numpy as np


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('truth')
    ap.add_argument('--scorer', required=True, help="the beat-truth set's score_beats.py")
    ap.add_argument('--bpm', default=os.path.join(here, '..', 'build', 'app', 'tavorin-bpm'))
    ap.add_argument('--jobs', type=int, default=6)
    ap.add_argument('--out')
    ap.add_argument('--peers', help='comma-separated; default: every folder in TRUTH/results')
    ap.add_argument('--per-piece', help="the scorer's per-piece TSV")
    a = ap.parse_args()

    rows = list(csv.DictReader(open(os.path.join(a.truth, 'beats-truth.tsv')), delimiter='\t'))
    out = a.out or tempfile.mkdtemp(prefix='beat-accuracy-')
    mine = os.path.join(out, 'tavorin')
    os.makedirs(mine, exist_ok=True)
    audio = [os.path.join(a.truth, r['file']) for r in rows]
    run = subprocess.run([a.bpm, '--json', '--beats', '-j', str(a.jobs), '--', *audio],
                         stdout=subprocess.PIPE, check=False)
    if run.returncode not in (0, 1):
        sys.exit('tavorin-bpm failed with status %d' % run.returncode)
    downbeats = {}
    for line in run.stdout.decode().splitlines():
        d = json.loads(line)
        name = os.path.basename(d['path']).rsplit('.', 1)[0]
        # A file answered with no beat, or that failed, has no beats: the
        # scorer counts it as every beat missed.
        with open(os.path.join(mine, name + '.txt'), 'w') as f:
            f.writelines('%.3f\n' % b for b in d.get('beats', []))
        downbeats[name] = np.array(d.get('downbeats', []))

    results = os.path.join(a.truth, 'results')
    if a.peers is not None:
        peers = [p for p in a.peers.split(',') if p]
    else:
        peers = sorted(p for p in os.listdir(results) if os.path.isdir(os.path.join(results, p))) \
            if os.path.isdir(results) else []
    command = [a.scorer, a.truth, 'tavorin=' + mine] + ['%s=%s' % (p, os.path.join(results, p)) for p in peers]
    if a.per_piece:
        command += ['--per-piece', a.per_piece]
    sys.stdout.flush()
    subprocess.run(command, check=True)

    import mir_eval  # noqa: E402  (only the downbeats need it here)
    print('\ndownbeats (tavorin-bpm)\nkind           pieces  told      F')
    by_kind = {}
    for r in rows:
        name = os.path.basename(r['file']).rsplit('.', 1)[0]
        truth = [float(f[0]) for f in (line.split() for line in open(os.path.join(a.truth, 'beats', name + '.txt')))
                 if len(f) > 1 and f[1] == '1']
        told = downbeats.get(name, np.zeros(0))
        k = by_kind.setdefault(r['kind'], [0, []])
        k[0] += 1
        if len(told) > 0 and len(truth) > 1:
            k[1].append(mir_eval.beat.f_measure(mir_eval.beat.trim_beats(np.array(truth)),
                                                mir_eval.beat.trim_beats(told), 0.07))
    for kind, (n, f) in sorted(by_kind.items()):
        print('%-14s %6d %5d  %5.3f' % (kind, n, len(f), np.mean(f) if f else float('nan')))


if __name__ == '__main__':
    main()
