#!/usr/bin/python3
"""Sound without a beat, for scoring how tavorin-bpm answers it: noise of
three colours, tones and a chord, sweeps, and clicks at random (a Poisson
process, as sparse as one a second and as dense as ten), each 5, 10, 30 and
60 s long, noise and clicks from three seeds each. Nobody taps a beat to
any of them: the right answer is no tempo, and a tempo given is wrong.

  bench/beatless.py [--out DIR]

Writes DIR (default /tmp/tavorin-beatless) once: the WAV files and
truth.tsv (file, kind, seconds, detail), kind being noise, tone, sweep or
clicks, as bench/fit_level_model.py --beatless reads it. Noise, tones and
sweeps are sox's (-R: the same at every run; a later stretch of its noise
is other noise), clicks this script's own. Needs sox and python3-numpy.
"""
import argparse, csv, os, subprocess, wave

import numpy as np

RATE = 44100
LENGTHS = (5, 10, 30, 60)
SEEDS = (1, 2, 3)
NOISES = ('whitenoise', 'pinknoise', 'brownnoise')
TONES = {'sine55': ['sine', '55'], 'sine440': ['sine', '440'], 'sine1000': ['sine', '1000'],
         'sine5000': ['sine', '5000'], 'chord': ['sine', '220', 'sine', '277', 'sine', '330']}
SWEEPS = {'up': ['sine', '100-8000'], 'down': ['sine', '6000-200'], 'log': ['sine', '50:10000']}
CLICK_RATES = (1.0, 1.5, 4.0, 10.0)


def sox(path, seconds, synth, skip=0):
    subprocess.run(['sox', '-R', '-n', '-r', str(RATE), '-c', '1', path, 'synth', str(seconds + skip)] + synth +
                   ['vol', '0.5', 'trim', str(skip), str(seconds)], check=True, capture_output=True)


def clicks(path, seconds, per_second, seed):
    """Clicks of 10 ms at the times of a Poisson process, each as loud as a
    chance makes it."""
    rng = np.random.default_rng(seed)
    audio = np.zeros(int(seconds * RATE))
    t = np.arange(RATE // 100) / RATE
    click = np.exp(-t * 400.0) * np.sin(2 * np.pi * 1500.0 * t)
    at = rng.exponential(1.0 / per_second)
    while at < seconds:
        start = int(at * RATE)
        part = click[:len(audio) - start]
        audio[start:start + len(part)] += rng.uniform(0.3, 0.9) * part
        at += rng.exponential(1.0 / per_second)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes((np.clip(audio, -1, 1) * 32767).astype('<i2').tobytes())


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--out', default='/tmp/tavorin-beatless')
    args = ap.parse_args()
    truth = os.path.join(args.out, 'truth.tsv')
    if os.path.exists(truth):
        print('%s is there: kept' % truth)
        return
    os.makedirs(args.out, exist_ok=True)
    rows = []

    def add(name, kind, seconds, detail, make):
        make(os.path.join(args.out, name))
        rows.append({'file': name, 'kind': kind, 'seconds': seconds, 'detail': detail})

    for seconds in LENGTHS:
        for seed in SEEDS:
            for colour in NOISES:
                add('%s_%ds_%d.wav' % (colour, seconds, seed), 'noise', seconds, colour,
                    lambda p: sox(p, seconds, [colour], skip=7 * seed))
            for per_second in CLICK_RATES:
                add('clicks%g_%ds_%d.wav' % (per_second, seconds, seed), 'clicks', seconds, '%g a second' % per_second,
                    lambda p: clicks(p, seconds, per_second, 1000 * seed + int(10 * per_second)))
        for name, synth in TONES.items():
            add('%s_%ds.wav' % (name, seconds), 'tone', seconds, ' '.join(synth), lambda p: sox(p, seconds, synth))
        for name, synth in SWEEPS.items():
            add('sweep_%s_%ds.wav' % (name, seconds), 'sweep', seconds, ' '.join(synth), lambda p: sox(p, seconds, synth))
    with open(truth + '.part', 'w', newline='') as f:
        out = csv.DictWriter(f, ['file', 'kind', 'seconds', 'detail'], delimiter='\t', lineterminator='\n')
        out.writeheader()
        out.writerows(rows)
    os.replace(truth + '.part', truth)
    print('%d files in %s' % (len(rows), args.out))


if __name__ == '__main__':
    main()
