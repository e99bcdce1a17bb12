#!/usr/bin/python3
"""What the beats and the tempo map cost beside the analysis alone.

  beat_speed.py FILE... [--bpm EXE] [--runs N] [--core N]

Each file is analysed by `tavorin-bpm -j 1 FILE` and by `tavorin-bpm -j 1
--beats --tempo-map MAP.mid FILE` (EXE: build/app/tavorin-bpm by default),
the two taking turns, each pinned to core N (default: the last) with
taskset, so that a load elsewhere on the machine slows both alike. Prints
per file the median wall time of each over --runs runs (default 5) and
their ratio, then the ratio of the sums: what tracking the beats and
writing the map cost, as a multiple of the analysis alone.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('files', nargs='+')
    ap.add_argument('--bpm', default=os.path.join(here, '..', 'build', 'app', 'tavorin-bpm'))
    ap.add_argument('--runs', type=int, default=5)
    ap.add_argument('--core', type=int, default=(os.cpu_count() or 1) - 1)
    a = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        tempo_map = os.path.join(work, 'map.mid')
        commands = {'analysis': [], 'beats': ['--beats', '--tempo-map', tempo_map]}
        walls = {(f, k): [] for f in a.files for k in commands}
        for f in a.files:
            with open(f, 'rb') as audio:  # read once, so that every timed run reads from memory
                audio.read()
        for run in range(a.runs):
            for f in a.files:
                order = list(commands) if run % 2 == 0 else list(reversed(commands))
                for k in order:
                    t0 = time.perf_counter()
                    subprocess.run(['taskset', '-c', str(a.core), a.bpm, '-j', '1', *commands[k], '--', f],
                                   stdout=subprocess.DEVNULL, check=True)
                    walls[(f, k)].append(time.perf_counter() - t0)
    print('median of %d runs on core %d, seconds' % (a.runs, a.core))
    print('%-48s %9s %9s %7s' % ('file', 'analysis', 'beats', 'ratio'))
    total = {k: 0.0 for k in commands}
    for f in a.files:
        m = {k: statistics.median(walls[(f, k)]) for k in commands}
        for k in commands:
            total[k] += m[k]
        print('%-48s %9.3f %9.3f %7.3f' % (os.path.basename(f)[:48], m['analysis'], m['beats'], m['beats'] / m['analysis']))
    print('%-48s %9.3f %9.3f %7.3f' % ('all', total['analysis'], total['beats'], total['beats'] / total['analysis']))


if __name__ == '__main__':
    main()
