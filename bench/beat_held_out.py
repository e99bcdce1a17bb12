#!/usr/bin/python3
"""Choosing among variants of the beat tracker, each kind of music held out.

  beat_held_out.py TRUTH --scorer SCORE_BEATS_PY NAME=DIR... [--jobs N]

Each DIR holds one variant's beats (NAME.txt per piece, as beat_accuracy.py
--out leaves them in OUT/tavorin), run on the beat-truth folder TRUTH. For
every kind of piece (beats-truth.tsv's `kind`), the variant with the highest
mean F-measure (+-70 ms) over the pieces of the other kinds is chosen, ties
going to the lower level-free tempo-map error at the 90th percentile, and
scored on the kind held out. Prints each variant's F / median / p90 per kind,
then the choice and its held-out score for each kind.
"""
import argparse
import concurrent.futures as cf
import csv
import importlib
import os
import sys

import numpy as np


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('truth')
    ap.add_argument('variants', nargs='+', help='NAME=DIR')
    ap.add_argument('--scorer', required=True, help="the beat-truth set's score_beats.py")
    ap.add_argument('--jobs', type=int, default=6)
    a = ap.parse_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(a.scorer)))
    sb = importlib.import_module(os.path.basename(a.scorer).rsplit('.', 1)[0])

    rows = list(csv.DictReader(open(os.path.join(a.truth, 'beats-truth.tsv')), delimiter='\t'))
    names = [os.path.basename(r['file']).rsplit('.', 1)[0] for r in rows]
    refs = [sb.read_beats(os.path.join(a.truth, 'beats', n + '.txt')) for n in names]
    variants = [v.partition('=')[::2] for v in a.variants]
    scores = {}
    with cf.ProcessPoolExecutor(a.jobs) as ex:
        for name, d in variants:
            ests = [sb.read_beats(os.path.join(d, n + '.txt')) for n in names]
            # (F, level-free tempo-map errors) per piece
            scores[name] = [(s[0]['F'], s[2]) for s in ex.map(sb.score_one, zip(refs, ests), chunksize=4)]
    kinds = sorted(set(r['kind'] for r in rows))

    def summary(name, chosen_kinds):
        idx = [i for i, r in enumerate(rows) if r['kind'] in chosen_kinds]
        errors = np.concatenate([scores[name][i][1] for i in idx] + [np.zeros(0)])
        return (np.mean([scores[name][i][0] for i in idx]),
                np.median(errors) if len(errors) else np.nan, np.percentile(errors, 90) if len(errors) else np.nan)

    width = max(len(n) for n, _ in variants)
    print('F / level-free tempo-map error median / p90, per kind')
    print('%-*s %s' % (width, 'variant', ' '.join('%-19s' % k for k in kinds + ['all'])))
    for name, _ in variants:
        cells = ['%.3f/%.3f/%.3f' % summary(name, [k]) for k in kinds] + ['%.3f/%.3f/%.3f' % summary(name, kinds)]
        print('%-*s %s' % (width, name, ' '.join('%-19s' % c for c in cells)))
    print('\nheld out by kind: chosen on the other kinds, scored on this one')
    for k in kinds:
        others = [x for x in kinds if x != k]
        best = max((n for n, _ in variants), key=lambda n: (round(summary(n, others)[0], 3), -summary(n, others)[2]))
        print('%-10s chosen %-*s held out %.3f/%.3f/%.3f' % (k, width, best, *summary(best, [k])))


if __name__ == '__main__':
    main()
