#!/usr/bin/python3
"""Fits tavorin-bpm's level model and its confidence on a corpus, and scores
both on music of sources left out of the fit.

  bench/fit_level_model.py CORPUS [--features FILE] [--exe PATH] [--jobs N]
                           [--use NAME,...] [--l2 X] [--sets DIR]

CORPUS holds truth.tsv (file, bpm, kind, seconds, part, meter, source, ...)
and the files it names, as the audio tools' make_corpus.sh builds it. The
evidence of every file (each reading of its tempo with its features) comes
from build/bench/level_features and is kept in FILE (default:
CORPUS/level_features.jsonl), so that later fits need no audio.

A source is what a piece's habits come from: the package of a real piece
(pieces of one package share an arranger, a soundfont, a tracker), the kind
of a generated loop. Each source in turn is left out, the model is fitted on
the others and scored on it: those held-out figures, not the in-sample ones,
are what to expect of music the model never heard. The confidence is then
calibrated the same way, on held-out answers only, and its reliability
table printed. The fastest answer (tavorin-bpm's default --max, above which a
reading is folded to its half) is fitted with the weights, on the same
sources. Last come the numbers fitted on everything, as level_model.cpp and
tempo_analyser.h spell them.

--sets DIR scores the level choice on the trimmed loops and excerpts that
bench/loop_precision.py writes into DIR, held out in the same way: a loop's
source is its groove, which the corpus' generated loops of that kind share,
and an excerpt's is its piece's. A reading within 4 % of the truth counts as
the right level; the length then times a loop exactly. The sets' evidence is
kept in DIR/level_features.jsonl.
"""
import argparse, concurrent.futures as cf, csv, json, math, os, subprocess, sys
from collections import Counter, defaultdict

import numpy as np

LOWEST = 45.0                  # tavorin-bpm's default --min
# The fastest answer tavorin-bpm gives by default (--max) is a fitted number
# too: a reading above it is folded to its half. It is chosen from these,
# fitted on the other sources for each source left out.
TOPS = (160.0, 170.0, 180.0, 190.0, 200.0, 210.0, 220.0)
WIDEST = max(TOPS)
CONFIDENT_BEATS = 8.0


# Slow, middle and fast tempo bands. A corpus holds more pieces near 120 BPM
# than elsewhere, and music of other sources may not: the held-out figures
# per band show what a different spread of tempi would score, and --balance
# fits with each band counting alike.
BAND_EDGES = [0, 100, 141, 1000]


def band(bpm):
    return next(i for i in range(len(BAND_EDGES) - 1) if bpm < BAND_EDGES[i + 1])


def fold(bpm, top=WIDEST):
    while bpm > top:
        bpm /= 2
    while bpm < LOWEST:
        bpm *= 2
    return bpm


def acc1(got, truth):
    return abs(got - truth) <= 0.04 * truth


def acc2(got, truth):
    return any(acc1(got, truth * k) for k in (1, 2, 0.5, 3, 1 / 3))


def evidence(corpus, rows, out, exe, jobs):
    if not os.path.exists(out):
        files = [os.path.join(corpus, r['file']) for r in rows]
        chunks = [files[i::jobs * 4] for i in range(jobs * 4)]
        def run(chunk):
            p = subprocess.run([exe] + chunk, capture_output=True, text=True)
            return p.stdout.splitlines()
        lines = []
        with cf.ThreadPoolExecutor(jobs) as pool:
            for part in pool.map(run, [c for c in chunks if c]):
                lines += part
        names = next(l for l in lines if l.startswith('{"feature_names"'))
        with open(out + '.part', 'w') as f:
            f.write(names + '\n')
            for l in lines:
                if not l.startswith('{"feature_names"'):
                    f.write(l + '\n')
        os.replace(out + '.part', out)
    with open(out) as f:
        names = json.loads(f.readline())['feature_names']
        found = {}
        for line in f:
            d = json.loads(line)
            found[os.path.relpath(d['path'], corpus)] = d
    return names, found


class File:
    def __init__(self, row, d, columns):
        self.name, self.truth, self.part, self.kind = row['file'], float(row['bpm']), row['part'], row['kind']
        self.source = row['kind'] if row['part'] == 'synth' else row['source'].split()[0]
        self.seconds = d['seconds'] if d else 0.0
        self.steady = d['steady_share'] if d else 0.0
        readings = d['readings'] if d else []
        self.bpm = np.array([r['bpm'] for r in readings])
        self.x = np.array([[r['features'][c] for c in columns] for r in readings]).reshape(len(readings), len(columns))
        self.right = np.array([acc1(fold(b), self.truth) for b in self.bpm], dtype=bool)


def fit(files, l2, dim):
    """Conditional logit: the chance of each reading is softmax(x w), and the
    reading nearest the truth is the one to be chosen. Concave, so Newton's
    method finds the one maximum."""
    usable = [f for f in files if f.right.any() and not f.right.all()]
    for f in usable:
        f.label = int(np.argmin(np.where(f.right, np.abs(np.log(np.array([fold(b) for b in f.bpm]) / f.truth)), np.inf)))
    def loglik(w):
        total = -0.5 * l2 * w @ w
        for f in usable:
            s = f.x @ w
            total += f.weight * (s[f.label] - s.max() - math.log(np.exp(s - s.max()).sum()))
        return total
    w = np.zeros(dim)
    current = loglik(w)
    for _ in range(100):
        grad = -l2 * w
        hess = -l2 * np.eye(dim)
        for f in usable:
            s = f.x @ w
            p = np.exp(s - s.max())
            p /= p.sum()
            mean = p @ f.x
            grad += f.weight * (f.x[f.label] - mean)
            hess -= f.weight * ((f.x * p[:, None]).T @ f.x - np.outer(mean, mean))
        step = np.linalg.solve(hess, -grad)
        t = 1.0
        while t > 1e-6 and loglik(w + t * step) < current:
            t /= 2
        w = w + t * step
        previous, current = current, loglik(w)
        if current - previous < 1e-9:
            break
    return w


def choose(f, w, top):
    if len(f.bpm) == 0:
        return None, 0.0
    s = f.x @ w
    p = np.exp(s - s.max())
    p /= p.sum()
    best = int(np.argmax(p))
    share = sum(p[i] for i in range(len(p)) if abs(f.bpm[i] - f.bpm[best]) <= 0.03 * f.bpm[best])
    return fold(f.bpm[best], top), float(share)


def fit_top(files, w):
    """The fastest answer that serves `files` best under the weights `w`;
    of equals, the fastest, which folds the least."""
    def right(top):
        answers = (choose(f, w, top)[0] for f in files)
        return sum(a is not None and acc1(a, f.truth) for a, f in zip(answers, files))
    return max(TOPS, key=lambda top: (right(top), top))



def calibration_inputs(f, share):
    q = min(max(share, 1e-3), 1 - 1e-3)
    beats = min(1.0, f.seconds * (f.answer or 0) / 60.0 / CONFIDENT_BEATS)
    # Signed: a wrong answer is far more often a level too fast than too slow.
    octaves = math.log2((f.answer or 120.0) / 120.0)
    return np.array([1.0, math.log(q / (1 - q)), min(max(f.steady, 0), 1), beats, octaves, octaves ** 2])


def fit_logistic(x, y, l2=1e-2):
    w = np.zeros(x.shape[1])
    for _ in range(100):
        p = 1 / (1 + np.exp(-(x @ w)))
        grad = x.T @ (y - p) - l2 * w
        hess = -(x * (p * (1 - p))[:, None]).T @ x - l2 * np.eye(len(w))
        step = np.linalg.solve(hess, -grad)
        w += step
        if np.abs(step).max() < 1e-9:
            break
    return w


def score(files, answers):
    n = len(files)
    a1 = sum(1 for f in files if answers[f.name] is not None and acc1(answers[f.name], f.truth))
    a2 = sum(1 for f in files if answers[f.name] is not None and acc2(answers[f.name], f.truth))
    return 100.0 * a1 / n, 100.0 * a2 / n, n


def committed(name):
    """The text of analysis/NAME, or '' where it is not there."""
    try:
        return open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'analysis', name)).read()
    except OSError:
        return ''


def committed_weights(count):
    """The level weights as analysis/level_model.cpp spells them, if it is there."""
    text = committed('level_model.cpp')
    at = text.find('kLevelWeights = {')
    if at < 0:
        return None
    values = [float(v) for v in text[at + len('kLevelWeights = {'):text.index('}', at)].split(',')]
    return values if len(values) == count else None


def committed_top():
    """The default --max as analysis/tempo_analyser.h spells it, if it is there."""
    text = committed('tempo_analyser.h')
    at = text.find('kDefaultMaxBpm = ')
    return float(text[at + len('kDefaultMaxBpm = '):text.index(';', at)]) if at >= 0 else None


def score_sets(args, files, left_out, left_top, w_all, top_all, columns):
    """The held-out level choice on the loop and excerpt sets of --sets."""
    with open(os.path.join(args.sets, 'truth.tsv')) as f:
        rows = [r for r in csv.DictReader(f, delimiter='\t') if r['file']]
    _, found = evidence(args.sets, rows, os.path.join(args.sets, 'level_features.jsonl'), args.exe, args.jobs)
    piece_source = {os.path.splitext(os.path.basename(f.name))[0]: f.source for f in files}
    tally = defaultdict(lambda: [0, 0])
    for r in rows:
        stem = os.path.splitext(r['file'].split('_', 1)[1])[0]
        # loop_precision.py names a loop NNN_GROOVE_Bbar and an excerpt NNN_PIECE.
        source = stem.rsplit('_', 1)[0] if r['set'] == 'loops' else piece_source.get(stem)
        f = File(dict(r, part=r['set'], kind=r['set'], source=source or 'unknown'), found.get(r['file']), columns)
        answer = choose(f, left_out.get(source, w_all), left_top.get(source, top_all))[0]
        t = tally[r['set']]
        t[0] += answer is not None and acc1(answer, f.truth)
        t[1] += 1
    print('\nheld out, the level of the sets in %s (right: within 4 %% of the truth):' % args.sets)
    for name in sorted(tally):
        right, n = tally[name]
        print('  %-10s %5.1f  (%d)' % (name, 100.0 * right / n, n))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('corpus')
    ap.add_argument('--features')
    ap.add_argument('--exe', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'build', 'bench',
                                                  'level_features'))
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    ap.add_argument('--use', help='the features to fit, by name (default: all)')
    ap.add_argument('--l2', type=float, default=1.0, help='ridge penalty on the weights (default %(default)s)')
    ap.add_argument('--errors', action='store_true', help='list the held-out misses')
    ap.add_argument('--sets', help='a folder of loop and excerpt sets, as bench/loop_precision.py writes it')
    ap.add_argument('--balance', action='store_true',
                    help='weight the files so that each tempo band counts alike')
    args = ap.parse_args()
    with open(os.path.join(args.corpus, 'truth.tsv')) as f:
        rows = [r for r in csv.DictReader(f, delimiter='\t') if r['file']]
    names, found = evidence(args.corpus, rows, args.features or os.path.join(args.corpus, 'level_features.jsonl'),
                            args.exe, args.jobs)
    used = args.use.split(',') if args.use else names
    columns = [names.index(u) for u in used]
    files = [File(r, found.get(r['file']), columns) for r in rows]
    counts = defaultdict(int)
    for f in files:
        counts[band(f.truth)] += 1
    for f in files:
        f.weight = len(files) / (len(counts) * counts[band(f.truth)]) if args.balance else 1.0
    sources = sorted({f.source for f in files})
    parts = [('real', lambda f: f.part == 'real'), ('synth', lambda f: f.part == 'synth'), ('all', lambda f: True)]
    reachable = sum(1 for f in files if f.right.any())
    print('%d files from %d sources; a reading within 4 %% of the truth for %d (%.1f %%)'
          % (len(files), len(sources), reachable, 100.0 * reachable / len(files)))

    w_all = fit(files, args.l2, len(columns))
    top_all = fit_top(files, w_all)
    inside = {f.name: choose(f, w_all, top_all)[0] for f in files}
    held, shares, left_out, left_top = {}, {}, {}, {}
    for s in sources:
        others = [f for f in files if f.source != s]
        w = left_out[s] = fit(others, args.l2, len(columns))
        top = left_top[s] = fit_top(others, w)
        for f in files:
            if f.source == s:
                held[f.name], shares[f.name] = choose(f, w, top)
    tops = Counter(left_top.values())
    print('the fastest answer, fitted with each source left out: %s' %
          ', '.join('%g BPM (%d times)' % (t, tops[t]) for t in sorted(tops)))
    print('\n%-6s %22s %22s' % ('part', 'in-sample Acc1 / Acc2', 'held-out Acc1 / Acc2'))
    for name, pick in parts:
        sel = [f for f in files if pick(f)]
        i1, i2, n = score(sel, inside)
        h1, h2, _ = score(sel, held)
        print('%-6s %12.1f / %5.1f %14.1f / %5.1f   (%d files)' % (name, i1, i2, h1, h2, n))
    print('\nheld out, by the truth\'s tempo band (real part):')
    balanced = []
    for i in range(len(BAND_EDGES) - 1):
        sel = [f for f in files if band(f.truth) == i and f.part == 'real']
        if sel:
            h1, h2, n = score(sel, held)
            balanced.append(h1)
            print('  %4d to %4d BPM %5.1f / %5.1f  (%d)' % (BAND_EDGES[i], BAND_EDGES[i + 1], h1, h2, n))
    print('  mean over the bands: Acc1 %.1f' % np.mean(balanced))
    by_kind = defaultdict(list)
    for f in files:
        by_kind[f.kind].append(f)
    print('\nheld out, by kind:')
    for kind in sorted(by_kind):
        h1, h2, n = score(by_kind[kind], held)
        print('  %-12s %5.1f / %5.1f  (%d)' % (kind, h1, h2, n))

    if args.sets:
        score_sets(args, files, left_out, left_top, w_all, top_all, columns)

    if args.errors:
        print('\nheld-out misses (answer / truth):')
        for f in sorted(files, key=lambda f: f.name):
            if held[f.name] is None or not acc1(held[f.name], f.truth):
                ratio = held[f.name] / f.truth if held[f.name] else 0.0
                print('  %-60s %7.2f %7.2f  %.3f' % (f.name, f.truth, held[f.name] or 0.0, ratio))

    # Confidence: calibrated on held-out answers of the other sources.
    for f in files:
        f.answer = held[f.name]
    x = {f.name: calibration_inputs(f, shares[f.name]) for f in files}
    y = {f.name: 1.0 if f.answer is not None and acc1(f.answer, f.truth) else 0.0 for f in files}
    confidence = {}
    for s in sources:
        train = [f for f in files if f.source != s]
        c = fit_logistic(np.array([x[f.name] for f in train]), np.array([y[f.name] for f in train]))
        for f in files:
            if f.source == s:
                confidence[f.name] = float(1 / (1 + np.exp(-(x[f.name] @ c))))
    print('\nreliability of the held-out confidence:')
    print('  %-11s %6s %12s %10s' % ('confidence', 'files', 'mean given', 'share right'))
    worst = 0.0
    for lo in np.arange(0.0, 1.0, 0.1):
        sel = [f for f in files if lo <= confidence[f.name] < lo + 0.1 or (lo >= 0.9 and confidence[f.name] == 1.0)]
        if not sel:
            continue
        given = np.mean([confidence[f.name] for f in sel])
        right = np.mean([y[f.name] for f in sel])
        if len(sel) >= 20:
            worst = max(worst, abs(given - right))
        print('  %.1f to %.1f %6d %12.2f %10.2f' % (lo, lo + 0.1, len(sel), given, right))
    print('  largest gap in a band of 20 or more: %.3f' % worst)
    c_all = fit_logistic(np.array([x[f.name] for f in files]), np.array([y[f.name] for f in files]))

    spelled, spelled_top = committed_weights(len(names)), committed_top()
    if spelled is not None and spelled_top is not None:
        mine = np.array([spelled[c] for c in columns])
        c1, c2, _ = score(files, {f.name: choose(f, mine, spelled_top)[0] for f in files})
        print('\nthe weights level_model.cpp holds now, with --max %g, in sample: Acc1 %.1f / Acc2 %.1f'
              % (spelled_top, c1, c2))

    print('\nweights fitted on every source, for level_model.cpp:')
    full = np.zeros(len(names))
    for i, c in enumerate(columns):
        full[c] = w_all[i]
    print('constexpr LevelFeatures kLevelWeights = {%s};' % ', '.join('%.3g' % v for v in full))
    print('  (' + ', '.join('%s %.3g' % (n, v) for n, v in zip(names, full)) + ')')
    print('constexpr SConfidenceWeights kConfidenceWeights = {%s};' % ', '.join('%.3g' % v for v in c_all))
    print('and for tempo_analyser.h: static constexpr double kDefaultMaxBpm = %.1f;' % top_all)


if __name__ == '__main__':
    main()
