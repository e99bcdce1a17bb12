#!/usr/bin/python3
"""How exact tavorin-bpm is where the length decides, and how untouched where
it must not: trimmed loops of 1 to 16 bars at 60 to 200 BPM in WAV, AIFF,
FLAC, Ogg and MP3 (drum one-shots arranged by the audio tools' loop
generator, each groove within the tempo range the generator gives it, cut
to exactly their bars), and excerpts cut at random points out
of the corpus' real pieces of constant tempo.

  bench/loop_precision.py AUDIO_TOOLS CORPUS [--out DIR] [--loops N]
                          [--excerpts N] [--seed S ...] [--bpm PATH] [--jobs N]

A loop counts as exact when the answer is its tempo to 0.1 BPM; an excerpt
as untouched when the answer is within 0.5 % of its piece's tempo (and,
separately, at any metrical level: half, double, third, triple). Loops are
tallied by format, by bars and by groove; excerpts by format, by
whether the whole piece they were cut from comes out right, and by whether
its tempo lies in tavorin-bpm's default range (an excerpt of a piece
outside it is also scored against the tempo folded into the range, halved
or doubled until it fits, as the answer is given). The sets
are written once into DIR (default: a folder in /tmp named for the seed)
and reused. Given several seeds, the script pools their sets, one folder
each: twenty loops a format move a format's figure by 5 % a loop.
tavorin-bpm analyses --jobs files at once (default: one per core). Needs
sox, oggenc (vorbis-tools) and lame.
"""
import argparse, csv, json, os, random, re, subprocess, sys
from collections import defaultdict

FORMATS = ['wav', 'aiff', 'flac', 'ogg', 'mp3']
GROOVES = ['four_floor', 'rock', 'breakbeat', 'half_time', 'one_drop', 'pulse', 'swing']
BARS = [1, 2, 4, 8, 16]


def convert(wav, path):
    ext = os.path.splitext(path)[1]
    if ext == '.wav':
        os.replace(wav, path)
        return
    if ext == '.ogg':
        subprocess.run(['oggenc', '-Q', '-q', '5', '-o', path, wav], check=True)
    elif ext == '.mp3':
        # LAME, as most MP3s are made, records its delay and padding in the
        # file; sox's writer records neither, so its loops cannot be exact.
        subprocess.run(['lame', '--quiet', '-b', '192', wav, path], check=True)
    else:
        opts = {'.flac': ['-C', '5'], '.aiff': []}[ext]
        subprocess.run(['sox', wav] + opts + [path], check=True, capture_output=True)
    os.remove(wav)


def make_loops(tools, out, count, seed):
    sys.path.insert(0, tools)
    import synth_loops as S
    rng = random.Random(seed)
    rows = []
    per_groove = -(-count // len(GROOVES))
    for i in range(count):
        kind = GROOVES[i % len(GROOVES)]
        bars = BARS[(i // len(GROOVES)) % len(BARS)]
        # Each groove at the tempi the generator gives it, where the beat it
        # counts is the beat a listener taps (a one drop played at 190 is
        # heard at 95), spread evenly over that range.
        (low, high), _ = S.KINDS[kind]
        low, high = max(low, 60), min(high, 200)
        bpm = round(low + (high - low) * (i // len(GROOVES) + rng.random()) / per_groove, rng.choice([0, 1, 2]))
        beats_per_bar, _ = S.groove(kind, random.Random(i))
        seconds = bars * beats_per_bar * 60.0 / bpm
        kit = S.KIT_NAMES[rng.randrange(len(S.KIT_NAMES))]
        case = dict(kind=kind, bpm=float(bpm), meter=S.KINDS[kind][1], kit=kit, seconds=seconds,
                    fmt='wav', human_ms=rng.choice([0, 0, 3]), noise_db=rng.choice([None, None, 20]),
                    drone=rng.choice(['', '', 'pad', 'bass']), swing=0.62 if kind == 'swing' else 0.0,
                    lead=0.0, seed=rng.randrange(1 << 30))
        if kit not in S._KITS:
            S._KITS[kit] = S.Kit(os.path.join(S.KITS, kit))
        audio, _ = S.render(case, S._KITS[kit])
        fmt = FORMATS[i % len(FORMATS)]
        name = 'loop%03d_%s_%dbar.%s' % (i, kind, bars, fmt)
        wav = os.path.join(out, name + '.tmp.wav')
        S.write(wav, audio)
        convert(wav, os.path.join(out, name))
        # The loop's tempo is the one its length implies, to the sample.
        frames = int(round(seconds * S.SR))
        rows.append((name, 60.0 * bars * beats_per_bar * S.SR / frames, fmt, '%d bars' % bars))
    return rows


def groove(name):
    """The groove of a loop, from the name make_loops gives it."""
    return name.split('_', 1)[1].rsplit('_', 1)[0]


def peak(wav):
    """The largest sample magnitude of a file, full scale being 1."""
    stat = subprocess.run(['sox', wav, '-n', 'stat'], check=True, capture_output=True, text=True).stderr
    values = dict(line.split(':', 1) for line in stat.splitlines() if ':' in line)
    return max(abs(float(values['Maximum amplitude'])), abs(float(values['Minimum amplitude'])))


def make_excerpts(corpus, out, count, seed):
    rng = random.Random(seed + 1)
    with open(os.path.join(corpus, 'truth.tsv')) as f:
        pieces = [r for r in csv.DictReader(f, delimiter='\t') if r['part'] == 'real' and float(r['seconds']) >= 40]
    rows = []
    while len(rows) < count:
        i = len(rows)
        piece = pieces[rng.randrange(len(pieces))]
        length = rng.uniform(5, 30)
        start = rng.uniform(0, float(piece['seconds']) - length - 1)
        fmt = FORMATS[i % len(FORMATS)]
        name = 'excerpt%03d_%s.%s' % (i, os.path.splitext(os.path.basename(piece['file']))[0], fmt)
        wav = os.path.join(out, name + '.tmp.wav')
        subprocess.run(['sox', os.path.join(corpus, piece['file']), wav, 'trim', '%.4f' % start, '%.4f' % length],
                       check=True, capture_output=True)
        # A cut from a pause in the piece has no tempo to keep: another is drawn.
        if peak(wav) < 1e-3:
            os.remove(wav)
            continue
        convert(wav, os.path.join(out, name))
        rows.append((name, float(piece['bpm']), fmt, '%.1f s' % length))
    return rows


def sets(args, seed):
    out = args.out or '/tmp/tavorin-loop-precision-%d' % seed
    truth = os.path.join(out, 'truth.tsv')
    if not os.path.exists(truth):
        os.makedirs(out, exist_ok=True)
        rows = [('loops',) + r for r in make_loops(args.audio_tools, out, args.loops, seed)]
        rows += [('excerpts',) + r for r in make_excerpts(args.corpus, out, args.excerpts, seed)]
        with open(truth + '.part', 'w') as f:
            f.write('set\tfile\tbpm\tformat\tdetail\n')
            for r in rows:
                f.write('%s\t%s\t%.6f\t%s\t%s\n' % r)
        os.replace(truth + '.part', truth)
    with open(truth) as f:
        return out, list(csv.DictReader(f, delimiter='\t'))


def whole_answers(args, excerpts):
    """The answer for the whole piece each excerpt was cut from, by the
    excerpt's file name (NNN_PIECE.FORMAT, PIECE being the corpus file's stem)."""
    with open(os.path.join(args.corpus, 'truth.tsv')) as f:
        files = {os.path.splitext(os.path.basename(r['file']))[0]: r['file']
                 for r in csv.DictReader(f, delimiter='\t') if r['file']}
    piece = {r['file']: files.get(os.path.splitext(r['file'].split('_', 1)[1])[0]) for r in excerpts}
    wanted = sorted({p for p in piece.values() if p})
    answers = answers_in(args, args.corpus, wanted)
    return {name: answers.get(p) for name, p in piece.items()}


def answers_in(args, folder, files):
    """tavorin-bpm's answer for each of `files`, relative to `folder`."""
    run = subprocess.run([args.bpm, '--json', '-j', str(args.jobs), '--'] + files, cwd=folder,
                         capture_output=True, text=True)
    return {json.loads(line)['path']: json.loads(line)['bpm'] for line in run.stdout.splitlines()}


def default_range(bpm):
    """tavorin-bpm's default --min and --max, as its --help gives them."""
    text = subprocess.run([bpm, '--help'], capture_output=True, text=True).stdout
    return tuple(float(re.search(r'--%s BPM .*?\(default ([0-9.]+)\)' % name, text, re.S).group(1))
                 for name in ('min', 'max'))


def fold(bpm, low, high):
    while bpm > high:
        bpm /= 2
    while bpm < low:
        bpm *= 2
    return bpm


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('audio_tools')
    ap.add_argument('corpus')
    ap.add_argument('--out')
    ap.add_argument('--loops', type=int, default=100)
    ap.add_argument('--excerpts', type=int, default=100)
    ap.add_argument('--seed', type=int, nargs='+', default=[1])
    ap.add_argument('--bpm', default=os.path.join(os.path.dirname(__file__), '..', 'build', 'app', 'tavorin-bpm'))
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()
    if args.out and len(args.seed) > 1:
        ap.error('--out names the folder of one seed')
    # Each row is known by its seed and its file: the seeds' sets reuse names.
    rows, answers, wholes = [], {}, {}
    for seed in args.seed:
        out, seed_rows = sets(args, seed)
        got = answers_in(args, out, [r['file'] for r in seed_rows])
        whole = whole_answers(args, [r for r in seed_rows if r['set'] == 'excerpts'])
        for r in seed_rows:
            r['seed'] = seed
            answers[seed, r['file']] = got.get(r['file'])
            wholes[seed, r['file']] = whole.get(r['file'])
        rows += seed_rows
    low, high = default_range(args.bpm)
    by_whole = defaultdict(lambda: [0, 0])  # whole piece right or not: excerpts right, all
    by_range = defaultdict(lambda: [0, 0])  # piece's tempo in the range or not: excerpts right (folded), all
    tally = defaultdict(lambda: [0, 0, 0])  # right, right at some level, all
    misses = []
    for r in rows:
        truth, got = float(r['bpm']), answers[r['seed'], r['file']]
        if r['set'] == 'loops':
            right = got is not None and abs(got - truth) <= 0.05 + 1e-9
            # The answer is given to 0.1 BPM, so no level of it is nearer than 0.05.
            level = got is not None and any(abs(got - truth * k) <= 0.05 * max(k, 1) + 1e-9
                                            for k in (0.5, 1, 2, 1 / 3, 3))
        else:
            right = got is not None and abs(got - truth) <= 0.005 * truth
            level = got is not None and any(abs(got - truth * k) <= 0.005 * truth * k for k in (0.5, 1, 2, 1 / 3, 3))
        keys = [(r['set'], 0, ''), (r['set'], 1, r['format'])]
        if r['set'] == 'loops':
            keys += [(r['set'], 2, r['detail']), (r['set'], 3, groove(r['file']))]
        for key in keys:
            t = tally[key]
            t[0] += right
            t[1] += level
            t[2] += 1
        whole = ''
        if r['set'] == 'excerpts':
            whole_got = wholes[r['seed'], r['file']]
            whole_right = whole_got is not None and abs(whole_got - truth) <= 0.04 * truth
            by_whole[whole_right][0] += right
            by_whole[whole_right][1] += 1
            inside = low <= truth <= high
            folded = fold(truth, low, high)
            by_range[inside][0] += got is not None and abs(got - folded) <= 0.005 * folded
            by_range[inside][1] += 1
            whole = '  whole piece %s' % whole_got
        if not right:
            seed = 'seed %d  ' % r['seed'] if len(args.seed) > 1 else ''
            misses.append('  %s%-9s %-44s truth %8.3f  got %s%s' % (seed, r['set'], r['file'], truth, got, whole))
    print('%-22s %8s %14s %5s' % ('set', 'right', 'at some level', 'n'))
    for key in sorted(tally, key=lambda k: (k[0], k[1], int(k[2].split()[0]) if k[1] == 2 else k[2])):
        right, level, n = tally[key]
        print('%-22s %7.1f%% %13.1f%% %5d' % ((key[0] + ' ' + key[2]).strip(), 100.0 * right / n, 100.0 * level / n, n))
    print('loops: right = the tempo to 0.1 BPM; excerpts: within 0.5 % of the piece\'s tempo')
    # An excerpt is seldom right where its whole piece is not, so the
    # pieces' own accuracy all but bounds the excerpts' figure.
    for whole_right, label in ((True, 'right'), (False, 'missed')):
        right, n = by_whole[whole_right]
        if n:
            print('excerpts of a piece whose whole file is %s (within 4 %%): %d of %d right' % (label, right, n))
    for inside, label in ((True, 'in'), (False, 'outside')):
        right, n = by_range[inside]
        if n:
            print('excerpts of a piece %s the default range, %g to %g BPM: %d of %d right%s'
                  % (label, low, high, right, n, '' if inside else ' at the tempo folded into it'))
    if misses:
        print('misses:')
        print('\n'.join(misses))


if __name__ == '__main__':
    main()
