#!/usr/bin/python3
"""Fits tavorin-bpm's level model and its confidence on a corpus, and scores
them on kinds of music left out of the fit, slow, middle and fast tempi
judged alike.

  bench/fit_level_model.py CORPUS [--features FILE] [--exe PATH] [--jobs N]
                           [--use NAME,...] [--against NAME,...] [--pooled]
                           [--log VARIANT] [--test] [--errors] [--sets DIR]
                           [--beatless DIR]

CORPUS holds truth.tsv (file, bpm, kind, seconds, part, meter, source, ...)
and the files it names, as the audio tools' make_corpus.sh builds it. The
evidence of every file (each reading of its tempo with its features) comes
from build/bench/level_features and is kept in FILE (default:
CORPUS/level_features.jsonl), so that later fits need no audio.

Music the model meets has its own spread of tempi, not the corpus' (most of
whose real pieces lie near 120 BPM), so every figure is given per tempo band
of the truth: slow (below 100 BPM), middle, and fast (141 BPM and above).
The headline is the mean of the three bands' Acc1 on the real pieces, and
the worst band; the pooled figure is printed only beside the corpus' mix.

Protocol:
- A source is what a piece's habits come from: the package of a real piece,
  the kind of a generated loop. The sources whose name's CRC-32 is 0 modulo
  5 are the final test: they are never fitted or chosen on, and are scored
  (--test) once for each change of the shipped numbers.
- The others, the development set, are scored by leaving one kind out at a
  time (lmms, tracker, midi-gm...; each generated kind): the model is fitted
  on the other kinds and scored on it. Everything is chosen inside those
  training kinds alone: the ridge penalty by leaving each of their kinds out
  in turn, then the weights, and the fastest answer (the default --max,
  above which a reading is folded to its half) from TOPS. The fit, the
  penalty and the fastest answer all count each tempo band alike (--pooled
  counts every file alike instead).
- Intervals are 95 % of a bootstrap over the development set's sources.
  --against fits a second set of features the same way and gives the
  difference, with the spread (standard deviation) of its bootstrap, paired
  file by file: a feature is kept when it raises the band mean by more than
  twice that spread and lowers no band by more than twice its own.
- --log VARIANT appends the held-out figures to bench/level_variants.md.

Last come the numbers fitted on the whole development set, as
level_model.cpp and tempo_analyser.h spell them, and the reliability of the
confidence, calibrated on held-out answers only; the confidence weights are
also given for the level weights level_model.cpp holds, calibrated on their
answers, since those weights' shares are what the confidence is computed
from. A file the analyser finds no beat in gets no answer: it counts as
wrong and is given no confidence; the corpus' such files are listed.

--beatless DIR adds the sound without a beat that bench/beatless.py writes
into DIR to the calibration, each kind (noise, tones, sweeps, clicks at
random) held out as one: every tempo given to one is a wrong answer, in the
reliability table with the rest. Its evidence is kept in
DIR/level_features.jsonl.

--sets DIR scores the level choice on the trimmed loops and excerpts that
bench/loop_precision.py writes into DIR, held out in the same way: a loop's
kind is its groove, which the corpus' generated loops of that kind share,
and an excerpt's is its piece's. A reading within 4 % of the truth counts as
the right level; the length then times a loop exactly. The sets' evidence is
kept in DIR/level_features.jsonl.
"""
import argparse, concurrent.futures as cf, csv, json, math, os, subprocess, zlib
from collections import defaultdict

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
LOWEST = 45.0  # tavorin-bpm's default --min
TOPS = (160.0, 170.0, 180.0, 190.0, 200.0, 210.0, 220.0)
WIDEST = max(TOPS)
PENALTIES = (0.1, 0.3, 1.0, 3.0, 10.0)
CONFIDENT_BEATS = 8.0
FULL_PERIODICITY = 4.0
BOOTSTRAPS = 2000
TEST_MODULUS = 5
LOG = os.path.join(HERE, 'level_variants.md')
LOG_COLUMNS = ['variant', 'features', 'weighting', 'set', 'slow', 'middle', 'fast', 'band mean (95 %)', 'worst',
               'Acc2', 'pooled', 'against', 'gain (spread)', 'per band (spread)', 'verdict']

BAND_EDGES = [0, 100, 141, 1000]
BAND_NAMES = ['slow', 'middle', 'fast']


def band(bpm):
    return next(i for i in range(len(BAND_EDGES) - 1) if bpm < BAND_EDGES[i + 1])


def in_test(source):
    return zlib.crc32(source.encode()) % TEST_MODULUS == 0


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
    def __init__(self, row, d, names):
        self.name, self.truth, self.part, self.kind = row['file'], float(row['bpm']), row['part'], row['kind']
        self.source = row['kind'] if row['part'] == 'synth' else row['source'].split()[0]
        self.band = band(self.truth)
        self.seconds = d['seconds'] if d else 0.0
        # A file found to hold no beat is given no tempo: no readings, and
        # no confidence.
        self.answered = bool(d) and d['bpm'] is not None
        self.steady = d['steady_share'] if self.answered else 0.0
        self.periodicity = d['periodicity'] if d else 0.0
        readings = d['readings'] if self.answered else []
        self.bpm = np.array([r['bpm'] for r in readings])
        self.x = np.array([r['features'] for r in readings]).reshape(len(readings), len(names))


class Set:
    """Files as arrays, each padded to the most readings any holds, so that
    a fit is a few array operations; `columns` picks the features."""

    def __init__(self, files, columns):
        self.files = files
        self.n = len(files)
        width = max([len(f.bpm) for f in files] + [1])
        self.x = np.zeros((self.n, width, len(columns)))
        self.bpm = np.ones((self.n, width))
        self.mask = np.zeros((self.n, width), dtype=bool)
        for i, f in enumerate(files):
            k = len(f.bpm)
            if k:
                self.x[i, :k] = f.x[:, columns]
                self.bpm[i, :k] = f.bpm
                self.mask[i, :k] = True
        self.truth = np.array([f.truth for f in files])
        self.band = np.array([f.band for f in files])
        self.real = np.array([f.part == 'real' for f in files])
        self.kind = np.array([f.kind for f in files])
        self.source = np.array([f.source for f in files])
        # Which readings are right, for each fastest answer, and which one
        # the fit is to choose: the right one nearest the truth.
        self.right = {}
        for top in TOPS:
            folded = np.vectorize(lambda b: fold(b, top))(self.bpm)
            self.right[top] = self.mask & (np.abs(folded - self.truth[:, None]) <= 0.04 * self.truth[:, None])
        widest = np.vectorize(fold)(self.bpm)
        near = np.where(self.right[WIDEST], np.abs(np.log(widest / self.truth[:, None])), np.inf)
        self.label = np.argmin(near, axis=1)
        self.usable = self.right[WIDEST].any(axis=1) & ~(self.right[WIDEST] | ~self.mask).all(axis=1)
        self.acc2 = {}
        for top in TOPS:
            folded = np.vectorize(lambda b: fold(b, top))(self.bpm)
            t = self.truth[:, None]
            self.acc2[top] = self.mask & np.any([np.abs(folded - t * k) <= 0.04 * t * k for k in (1, 2, 0.5, 3, 1 / 3)],
                                                axis=0)

    def subset(self, keep):
        s = object.__new__(Set)
        s.files = [f for f, k in zip(self.files, keep) if k]
        s.n = len(s.files)
        for name in ('x', 'bpm', 'mask', 'truth', 'band', 'real', 'kind', 'source', 'label', 'usable'):
            setattr(s, name, getattr(self, name)[keep])
        s.right = {t: r[keep] for t, r in self.right.items()}
        s.acc2 = {t: r[keep] for t, r in self.acc2.items()}
        return s


def band_weights(s, pooled):
    """Each band's files together weigh as much as each other band's."""
    if pooled:
        return np.ones(s.n)
    counts = np.bincount(s.band, minlength=3).astype(float)
    present = counts > 0
    return np.where(present[s.band], s.n / (present.sum() * np.maximum(counts[s.band], 1)), 0.0)


def scores(s, w):
    z = s.x @ w
    return np.where(s.mask, z, -np.inf)


def fit(s, weight, l2):
    """Conditional logit: the chance of each reading is softmax(x w), and the
    reading nearest the truth is the one to be chosen. Concave, so Newton's
    method finds the one maximum."""
    u = s.usable
    x, mask, label, wt = s.x[u], s.mask[u], s.label[u], weight[u]
    dim = x.shape[2]
    rows = np.arange(len(label))

    def loglik(w):
        z = np.where(mask, x @ w, -np.inf)
        top = z.max(axis=1)
        return -0.5 * l2 * w @ w + np.sum(wt * (z[rows, label] - top - np.log(np.exp(z - top[:, None]).sum(axis=1))))

    w = np.zeros(dim)
    current = loglik(w)
    for _ in range(100):
        z = np.where(mask, x @ w, -np.inf)
        p = np.exp(z - z.max(axis=1)[:, None])
        p /= p.sum(axis=1)[:, None]
        mean = np.einsum('fr,frd->fd', p, x)
        grad = -l2 * w + np.einsum('f,fd->d', wt, x[rows, label] - mean)
        second = np.einsum('f,fr,frd,fre->de', wt, p, x, x) - np.einsum('f,fd,fe->de', wt, mean, mean)
        hess = -second - l2 * np.eye(dim)
        step = np.linalg.solve(hess, -grad)
        t = 1.0
        while t > 1e-6 and loglik(w + t * step) < current:
            t /= 2
        w = w + t * step
        previous, current = current, loglik(w)
        if current - previous < 1e-9:
            break
    return w


def chosen(s, w):
    return np.argmax(scores(s, w), axis=1)


def outcome(s, w, top):
    """Per file: right (Acc1), right at some level (Acc2)."""
    c = chosen(s, w)
    rows = np.arange(s.n)
    return s.right[top][rows, c], s.acc2[top][rows, c]


def fit_top(s, w, weight):
    """The fastest answer that serves `s` best under the weights `w`, its
    files weighted by `weight`; of equals, the fastest, which folds the least."""
    c = chosen(s, w)
    rows = np.arange(s.n)
    return max(TOPS, key=lambda top: (round(float(weight @ s.right[top][rows, c]), 9), top))


def band_mean(right, bands, real):
    """The mean over the bands of the real pieces' Acc1 (NaN for an empty band)."""
    accs = [right[real & (bands == b)].mean() if (real & (bands == b)).any() else np.nan for b in range(3)]
    return float(np.nanmean(accs)), accs


def train(s, l2s, pooled):
    """Weights and fastest answer from `s` alone: the penalty chosen by
    leaving each of its kinds out in turn, judged by the band mean."""
    weight = band_weights(s, pooled)
    kinds = sorted(set(s.kind))
    if len(l2s) > 1 and len(kinds) > 1:
        best = None
        for l2 in l2s:
            right = np.zeros(s.n, dtype=bool)
            for k in kinds:
                inner = s.kind != k
                t = s.subset(inner)
                tw = band_weights(t, pooled)
                w = fit(t, tw, l2)
                top = fit_top(t, w, tw)
                right[~inner] = outcome(s.subset(~inner), w, top)[0]
            objective = band_mean(right, s.band, s.real)[0] if not pooled else right[s.real].mean()
            if best is None or objective > best[0] + 1e-12:
                best = (objective, l2)
        l2 = best[1]
    else:
        l2 = l2s[0]
    w = fit(s, weight, l2)
    return w, fit_top(s, w, weight), l2


def held_out(s, l2s, pooled):
    """Each kind's answers from a model trained without it."""
    right = np.zeros(s.n, dtype=bool)
    level = np.zeros(s.n, dtype=bool)
    choice = np.zeros(s.n, dtype=int)
    models = {}
    for k in sorted(set(s.kind)):
        out = s.kind == k
        w, top, l2 = train(s.subset(~out), l2s, pooled)
        models[k] = (w, top, l2)
        sub = s.subset(out)
        right[out], level[out] = outcome(sub, w, top)
        choice[out] = chosen(sub, w)
    return right, level, choice, models


def bootstrap(s, values, rng, count=BOOTSTRAPS):
    """Band means and per-band Acc1 of the real pieces over resamples of the
    sources: `values` is a list of per-file arrays, each scored alike on
    the same resamples. Returns, per array, (count x 4): the three bands
    and their mean."""
    sources = sorted(set(s.source[s.real]))
    index = {src: i for i, src in enumerate(sources)}
    per = np.array([index.get(src, -1) for src in s.source])
    counts = np.zeros((len(sources), 3))
    sums = [np.zeros((len(sources), 3)) for _ in values]
    for i in np.where(s.real)[0]:
        counts[per[i], s.band[i]] += 1
        for v, total in zip(values, sums):
            total[per[i], s.band[i]] += v[i]
    draws = rng.multinomial(len(sources), np.full(len(sources), 1.0 / len(sources)), size=count)
    n = draws @ counts
    out = []
    for total in sums:
        with np.errstate(invalid='ignore', divide='ignore'):
            acc = 100.0 * (draws @ total) / n
        out.append(np.column_stack([acc, np.nanmean(acc, axis=1)]))
    return out


def summary(s, right, level, rng):
    real = s.real
    mean, accs = band_mean(right, s.band, real)
    boot = bootstrap(s, [right.astype(float)], rng)[0]
    worst_band = int(np.nanargmin(accs))
    return {
        'bands': [(100.0 * a, int((real & (s.band == b)).sum()), np.nanpercentile(boot[:, b], [2.5, 97.5]))
                  for b, a in enumerate(accs)],
        'band_acc2': [100.0 * level[real & (s.band == b)].mean() for b in range(3)],
        'mean': 100.0 * mean, 'mean_95': np.nanpercentile(boot[:, 3], [2.5, 97.5]),
        'worst': (BAND_NAMES[worst_band], 100.0 * accs[worst_band]),
        'acc2': 100.0 * level[real].mean(), 'pooled': 100.0 * right[real].mean(), 'n': int(real.sum()),
        'synth': [(100.0 * right[~real & (s.band == b)].mean(), int((~real & (s.band == b)).sum()))
                  for b in range(3) if (~real & (s.band == b)).any()],
        'synth_all': (100.0 * right[~real].mean(), 100.0 * level[~real].mean(), int((~real).sum())),
    }


def report(title, r):
    print('\n%s, real pieces (each band alike):' % title)
    print('  %-8s %7s %17s %7s %6s' % ('band', 'Acc1', '95 % over sources', 'Acc2', 'pieces'))
    for name, (a, n, ci), a2 in zip(BAND_NAMES, r['bands'], r['band_acc2']):
        print('  %-8s %7.1f %8.1f to %5.1f %7.1f %6d' % (name, a, ci[0], ci[1], a2, n))
    print('  mean of the bands: Acc1 %.1f (95 %%: %.1f to %.1f); worst band: %s, %.1f; Acc2 %.1f'
          % (r['mean'], r['mean_95'][0], r['mean_95'][1], r['worst'][0], r['worst'][1], r['acc2']))
    mix = '/'.join(str(n) for _, n, _ in r['bands'])
    print('  pooled, in the corpus\' tempo mix (%s slow/middle/fast): Acc1 %.1f' % (mix, r['pooled']))
    a, a2, n = r['synth_all']
    if n:
        print('  generated loops: Acc1 %.1f / Acc2 %.1f (%d); by band %s' % (
            a, a2, n, ', '.join('%.0f (%d)' % x for x in r['synth'])))


def log_row(args, name, use, r, against=None):
    row = {
        'variant': name, 'features': ', '.join(use), 'weighting': 'every file alike' if args.pooled else 'bands alike',
        'set': r['set'], 'slow': '%.1f (%d)' % r['bands'][0][:2], 'middle': '%.1f (%d)' % r['bands'][1][:2],
        'fast': '%.1f (%d)' % r['bands'][2][:2],
        'band mean (95 %)': '%.1f (%.1f to %.1f)' % (r['mean'], r['mean_95'][0], r['mean_95'][1]),
        'worst': '%s %.1f' % r['worst'], 'Acc2': '%.1f' % r['acc2'], 'pooled': '%.1f' % r['pooled'],
        'against': '', 'gain (spread)': '', 'per band (spread)': '', 'verdict': '',
    }
    if against:
        row.update(against)
    new = not os.path.exists(LOG)
    with open(LOG, 'a') as f:
        if new:
            f.write('| %s |\n|%s\n' % (' | '.join(LOG_COLUMNS), '---|' * len(LOG_COLUMNS)))
        f.write('| %s |\n' % ' | '.join(row[c] for c in LOG_COLUMNS))


def calibration_inputs(share, answer, seconds, steady, periodicity):
    q = min(max(share, 1e-3), 1 - 1e-3)
    beats = min(1.0, seconds * (answer or 0) / 60.0 / CONFIDENT_BEATS)
    # Signed: a wrong answer is far more often a level too fast than too slow.
    octaves = math.log2((answer or 120.0) / 120.0)
    # The onsets' periodicity over that of their shuffles, from none at 1 to
    # all at FULL_PERIODICITY: how far the file holds a beat at all.
    beat = min(1.0, max(0.0, math.log(max(periodicity, 1e-6)) / math.log(FULL_PERIODICITY)))
    return np.array([1.0, math.log(q / (1 - q)), min(max(steady, 0), 1), beats, octaves, octaves ** 2, beat])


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


def answer_share(s, i, w, top):
    """The answer for file i and the chance of the readings that agree with it."""
    k = int(s.mask[i].sum())
    if k == 0:
        return None, 0.0
    z = s.x[i, :k] @ w
    p = np.exp(z - z.max())
    p /= p.sum()
    best = int(np.argmax(p))
    b = s.bpm[i, :k]
    return fold(b[best], top), float(p[np.abs(b - b[best]) <= 0.03 * b[best]].sum())


def calibration_rows(s, models, right, beatless, final):
    """What the confidence is calibrated on: each answer's inputs, whether
    it is right, and its kind. `models` gives each kind of `s` the weights
    and fastest answer that answer it; sound without a beat, every tempo of
    which is wrong, is answered by `final`, weights no such file is fitted
    on, its kinds named apart. A file answered with no beat is given no
    confidence and is no row."""
    x, y, kinds = [], [], []
    for group, chosen, truth in ((s, lambda i: models(s.kind[i]), right), (beatless, lambda i: final, None)):
        for i in range(group.n if group else 0):
            f = group.files[i]
            if not f.answered:
                continue
            answer, share = answer_share(group, i, *chosen(i))
            x.append(calibration_inputs(share, answer, f.seconds, f.steady, f.periodicity))
            y.append(float(truth[i]) if truth is not None else 0.0)
            kinds.append(f.kind if truth is not None else 'beatless ' + f.kind)
    return np.array(x), np.array(y), np.array(kinds)


def confidence(s, models, right, beatless, final):
    """Calibrated on held-out answers of the other kinds, each kind of sound
    without a beat among them; returns the reliability table's rows."""
    x, y, kinds = calibration_rows(s, lambda k: models[k][:2], right, beatless, final)
    given = np.zeros(len(y))
    for k in sorted(set(kinds)):
        out = kinds == k
        c = fit_logistic(x[~out], y[~out])
        given[out] = 1 / (1 + np.exp(-(x[out] @ c)))
    return given, y


def calibration(s, w, top, beatless):
    """The confidence weights for the level weights `w` and fastest answer
    `top`, fitted on their own answers, and the largest gap of their
    reliability in sample in a band of 20 answers or more."""
    x, y, _ = calibration_rows(s, lambda k: (w, top), outcome(s, w, top)[0], beatless, (w, top))
    c = fit_logistic(x, y)
    given = 1 / (1 + np.exp(-(x @ c)))
    worst = 0.0
    for lo in np.arange(0.0, 1.0, 0.1):
        sel = (given >= lo) & ((given < lo + 0.1) | (lo >= 0.9))
        if sel.sum() >= 20:
            worst = max(worst, abs(given[sel].mean() - y[sel].mean()))
    return c, worst


def committed(name):
    """The text of analysis/NAME, or '' where it is not there."""
    try:
        return open(os.path.join(HERE, '..', 'analysis', name)).read()
    except OSError:
        return ''


def committed_weights(count):
    text = committed('level_model.cpp')
    at = text.find('kLevelWeights = {')
    if at < 0:
        return None
    values = [float(v) for v in text[at + len('kLevelWeights = {'):text.index('}', at)].split(',')]
    return values if len(values) == count else None


def committed_top():
    text = committed('tempo_analyser.h')
    at = text.find('kDefaultMaxBpm = ')
    return float(text[at + len('kDefaultMaxBpm = '):text.index(';', at)]) if at >= 0 else None


def score_sets(args, dev, models, columns, names, final):
    """The held-out level choice on the loop and excerpt sets of --sets."""
    with open(os.path.join(args.sets, 'truth.tsv')) as f:
        rows = [r for r in csv.DictReader(f, delimiter='\t') if r['file']]
    _, found = evidence(args.sets, rows, os.path.join(args.sets, 'level_features.jsonl'), args.exe, args.jobs)
    piece_kind = {os.path.splitext(os.path.basename(f.name))[0]: f.kind for f in dev.files}
    tally = defaultdict(lambda: [0, 0])
    for r in rows:
        stem = os.path.splitext(r['file'].split('_', 1)[1])[0]
        # loop_precision.py names a loop NNN_GROOVE_Bbar and an excerpt NNN_PIECE.
        kind = stem.rsplit('_', 1)[0] if r['set'] == 'loops' else piece_kind.get(stem)
        f = File(dict(r, part=r['set'], kind=kind or 'unknown', source=kind or 'unknown'), found.get(r['file']), names)
        one = Set([f], columns)
        w, top = models[kind][:2] if kind in models else final
        t = tally[r['set']]
        t[0] += bool(outcome(one, w, top)[0][0])
        t[1] += 1
    print('\nheld out, the level of the sets in %s (right: within 4 %% of the truth):' % args.sets)
    for name in sorted(tally):
        right, n = tally[name]
        print('  %-10s %5.1f  (%d)' % (name, 100.0 * right / n, n))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('corpus')
    ap.add_argument('--features')
    ap.add_argument('--exe', default=os.path.join(HERE, '..', 'build', 'bench', 'level_features'))
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    ap.add_argument('--use', help='the features to fit, by name (default: all)')
    ap.add_argument('--against', help='features of a second fit to compare with, by name')
    ap.add_argument('--l2', type=float, help='a fixed ridge penalty (default: chosen in the training kinds)')
    ap.add_argument('--pooled', action='store_true', help='weight every file alike, not every tempo band')
    ap.add_argument('--log', metavar='VARIANT', help='append the held-out figures to bench/level_variants.md')
    ap.add_argument('--test', action='store_true', help='score the final test sources too (once per shipped change)')
    ap.add_argument('--errors', action='store_true', help='list the held-out misses')
    ap.add_argument('--sets', help='a folder of loop and excerpt sets, as bench/loop_precision.py writes it')
    ap.add_argument('--beatless', help='a folder of sound without a beat, as bench/beatless.py writes it')
    args = ap.parse_args()
    with open(os.path.join(args.corpus, 'truth.tsv')) as f:
        rows = [r for r in csv.DictReader(f, delimiter='\t') if r['file']]
    names, found = evidence(args.corpus, rows, args.features or os.path.join(args.corpus, 'level_features.jsonl'),
                            args.exe, args.jobs)
    use = args.use.split(',') if args.use else names
    columns = [names.index(u) for u in use]
    files = [File(r, found.get(r['file']), names) for r in rows]
    everything = Set(files, columns)
    testing = np.array([in_test(f.source) for f in files])
    dev, test = everything.subset(~testing), everything.subset(testing)
    l2s = (args.l2,) if args.l2 is not None else PENALTIES
    rng = np.random.default_rng(1)

    def sources(s):
        return len(set(s.source))

    print('%d files; development set %d files (%d real) from %d sources in %d kinds; test set %d files (%d real) '
          'from %d sources, kept out of every fit and choice' % (
              len(files), dev.n, dev.real.sum(), sources(dev), len(set(dev.kind)), test.n, test.real.sum(),
              sources(test)))
    print('test sources: %s' % ' '.join(sorted(set(test.source))))
    print('features: %s; %s' % (', '.join(use), 'every file alike' if args.pooled else 'each tempo band alike'))

    right, level, choice, models = held_out(dev, l2s, args.pooled)
    r = summary(dev, right, level, rng)
    r['set'] = 'held out by kind'
    report('held out by kind', r)
    print('  penalty chosen: %s; fastest answer chosen: %s' % (
        ', '.join(sorted({'%g' % m[2] for m in models.values()})), ', '.join(sorted({'%g' % m[1] for m in models.values()}))))

    print('\nheld out, by kind (real and generated):')
    for k in sorted(set(dev.kind)):
        sel = dev.kind == k
        print('  %-12s %5.1f / %5.1f  (%d)  slow/middle/fast %s' % (
            k, 100.0 * right[sel].mean(), 100.0 * level[sel].mean(), sel.sum(),
            ' '.join('%d/%d' % (right[sel & (dev.band == b)].sum(), (sel & (dev.band == b)).sum()) for b in range(3))))

    verdict = None
    if args.against:
        other = args.against.split(',')
        base = Set(files, [names.index(u) for u in other]).subset(~testing)
        b_right, b_level, _, _ = held_out(base, l2s, args.pooled)
        b = summary(base, b_right, b_level, np.random.default_rng(1))
        report('against: %s' % ', '.join(other), b)
        mine, theirs = bootstrap(dev, [right.astype(float), b_right.astype(float)], np.random.default_rng(2))
        diff = mine - theirs
        spread = np.nanstd(diff, axis=0)
        gain = r['mean'] - b['mean']
        gains = [r['bands'][i][0] - b['bands'][i][0] for i in range(3)]
        keeps = gain > 2 * spread[3] and all(g >= -2 * sp for g, sp in zip(gains, spread[:3]))
        print('\nagainst it: band mean %+.1f (bootstrap spread %.1f), bands %s: %s' % (
            gain, spread[3], ', '.join('%s %+.1f (%.1f)' % (n, g, sp) for n, g, sp in zip(BAND_NAMES, gains, spread)),
            'passes' if keeps else 'does not pass'))
        verdict = {'against': ', '.join(other), 'gain (spread)': '%+.1f (%.1f)' % (gain, spread[3]),
                   'per band (spread)': ', '.join('%+.1f (%.1f)' % (g, sp) for g, sp in zip(gains, spread[:3])),
                   'verdict': 'passes' if keeps else 'does not pass'}
    if args.log:
        log_row(args, args.log, use, r, verdict)

    if args.errors:
        print('\nheld-out misses (truth / answer, ratio):')
        for i in np.argsort([f.name for f in dev.files]):
            if not right[i]:
                f = dev.files[i]
                a = answer_share(dev, i, *models[f.kind][:2])[0] or 0.0
                print('  %-60s %7.2f %7.2f  %.3f' % (f.name, f.truth, a, a / f.truth))

    final_w, final_top, final_l2 = train(dev, l2s, args.pooled)
    if args.sets:
        score_sets(args, dev, models, columns, names, (final_w, final_top))

    beatless = None
    if args.beatless:
        with open(os.path.join(args.beatless, 'truth.tsv')) as f:
            quiet = [dict(r, bpm='0', part='beatless', source=r['kind']) for r in csv.DictReader(f, delimiter='\t')]
        _, heard = evidence(args.beatless, quiet, os.path.join(args.beatless, 'level_features.jsonl'), args.exe,
                            args.jobs)
        beatless = Set([File(r, heard.get(r['file']), names) for r in quiet], columns)
        print('\nsound without a beat (%s): %d files; no beat: %s; a tempo, each a wrong answer below: %s' % (
            args.beatless, beatless.n,
            ', '.join('%s %d of %d' % (k, sum(not f.answered for f in beatless.files if f.kind == k),
                                       sum(f.kind == k for f in beatless.files)) for k in sorted(set(beatless.kind))),
            ', '.join(sorted('%s' % os.path.basename(f.name) for f in beatless.files if f.answered)) or 'none'))
    flips = sorted(f.name for f in dev.files + test.files if not f.answered)
    print('\npieces and loops of the corpus answered with no beat: %d of %d%s' % (
        len(flips), len(files), (': ' + ', '.join(flips)) if flips else ''))

    given, y = confidence(dev, models, right, beatless, (final_w, final_top))
    print('\nreliability of the held-out confidence (development set%s):' % (
        ' and the sound without a beat given a tempo' if beatless else ''))
    print('  %-11s %6s %12s %10s' % ('confidence', 'files', 'mean given', 'share right'))
    worst = 0.0
    for lo in np.arange(0.0, 1.0, 0.1):
        sel = (given >= lo) & ((given < lo + 0.1) | (lo >= 0.9))
        if not sel.any():
            continue
        if sel.sum() >= 20:
            worst = max(worst, abs(given[sel].mean() - y[sel].mean()))
        print('  %.1f to %.1f %6d %12.2f %10.2f' % (lo, lo + 0.1, sel.sum(), given[sel].mean(), y[sel].mean()))
    print('  largest gap in a band of 20 or more: %.3f' % worst)

    if args.test:
        t_right, t_level = outcome(test, final_w, final_top)
        t = summary(test, t_right, t_level, np.random.default_rng(1))
        t['set'] = 'final test'
        report('final test, fitted on the whole development set', t)
        if args.log:
            log_row(args, args.log, use, t)

    spelled, spelled_top = committed_weights(len(names)), committed_top()
    if spelled is not None and spelled_top is not None:
        spelled_w = np.array([spelled[c] for c in columns])
        c_right, c_level = outcome(dev, spelled_w, spelled_top)
        print('\nthe weights level_model.cpp holds now, with --max %g, in sample on the development set: band mean '
              '%.1f, pooled Acc1 %.1f / Acc2 %.1f' % (spelled_top, 100.0 * band_mean(c_right, dev.band, dev.real)[0],
                                                     100.0 * c_right[dev.real].mean(), 100.0 * c_level[dev.real].mean()))
        # The confidence is computed from the shares of the level weights
        # that ship, and is calibrated on their answers.
        c_spelled, gap = calibration(dev, spelled_w, spelled_top, beatless)
        print('the confidence for them, fitted on their answers (largest gap in sample in a band of 20 or more '
              '%.3f):\nconstexpr SConfidenceWeights kConfidenceWeights = {%s};' % (
                  gap, ', '.join('%.3g' % v for v in c_spelled)))

    print('\nfitted on the whole development set (penalty %g), for level_model.cpp:' % final_l2)
    full = np.zeros(len(names))
    for i, c in enumerate(columns):
        full[c] = final_w[i]
    print('constexpr LevelFeatures kLevelWeights = {%s};' % ', '.join('%.3g' % v for v in full))
    print('  (' + ', '.join('%s %.3g' % (n, v) for n, v in zip(names, full)) + ')')
    c_all, gap = calibration(dev, final_w, final_top, beatless)
    print('constexpr SConfidenceWeights kConfidenceWeights = {%s};  (largest gap in sample %.3f)' % (
        ', '.join('%.3g' % v for v in c_all), gap))
    print('and for tempo_analyser.h: static constexpr double kDefaultMaxBpm = %.1f;' % final_top)


if __name__ == '__main__':
    main()
