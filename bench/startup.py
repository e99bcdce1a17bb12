#!/usr/bin/python3
"""Whole-process start-up and memory of Tavorin against the bare dialog.

Starts each program in turn on an X display (run under startup.sh, which
makes a private Xvfb), times it from exec until its first window is
mapped, reads its resident memory once the window shows, and prints the
medians and their ratios. The two alternate, so both meet the same
machine state.

  bench/startup.sh [--runs N] [--tavorin PATH] [--bare PATH]
"""
import argparse
import os
import platform
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def one_start(xd, program, env):
    root = xd.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    xd.sync()
    while xd.pending_events():
        xd.next_event()
    started = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = started + 20
        while True:
            if time.perf_counter() > deadline:
                raise RuntimeError(f"{program} mapped no window")
            event = xd.next_event()
            if event.type == X.MapNotify:
                mapped = time.perf_counter()
                break
        time.sleep(0.3)  # let it settle before reading its memory
        return (mapped - started) * 1000.0, resident_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.join(os.path.dirname(here), "build")
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--tavorin", default=os.path.join(build, "app", "tavorin"))
    ap.add_argument("--bare", default=os.path.join(build, "bench", "bare_dialog"))
    args = ap.parse_args()

    config = tempfile.mkdtemp(prefix="tavorin-bench-")
    env = dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb")
    xd = xdisplay.Display()
    programs = {"tavorin": args.tavorin, "bare": args.bare}
    for program in programs.values():  # warm the caches; Tavorin writes its settings once
        one_start(xd, program, env)
    results = {name: [] for name in programs}
    for _ in range(args.runs):
        for name, program in programs.items():
            results[name].append(one_start(xd, program, env))

    med = {name: (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
           for name, runs in results.items()}
    cpu = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    print(f"machine: {cpu}, {os.cpu_count()} cores; {args.runs} runs each, alternating")
    for name, (ms, kib) in med.items():
        print(f"  {name:8s} start to window mapped {ms:7.1f} ms   resident {kib / 1024:6.1f} MiB")
    print(f"  ratio    start-up {med['tavorin'][0] / med['bare'][0]:.3f}   memory {med['tavorin'][1] / med['bare'][1]:.3f}")


if __name__ == "__main__":
    main()
