#!/usr/bin/python3
"""The Listening window as a screen reader meets it, over AT-SPI, hearing a
private PulseAudio server's null sink into which a click track plays.

  session.sh listen_window.py PATH-TO-TAVORIN

Opens View > Listen with Ctrl+L and checks that the tempo line is announced
as listening and then as the tempo once it settles, and not again while the
same tempo is heard, though readings come twice a second; that the level
meter's value follows the sound. Exits 77 when PulseAudio cannot start here,
non-zero on the first check that fails.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from atspi import fail, main_window, pump, start, wait_for, walk, window_named, xdotool

BPM = 126


def start_pulse(work):
    runtime = os.path.join(work, "pulse")
    os.makedirs(runtime, mode=0o700)
    script = os.path.join(work, "pulse.pa")
    with open(script, "w") as f:
        f.write("load-module module-null-sink sink_name=tavorin_test rate=44100\n"
                "load-module module-native-protocol-unix auth-anonymous=1 socket=%s/native\n" % runtime)
    client = os.path.join(work, "client.conf")
    with open(client, "w") as f:
        f.write("autospawn = no\n")
    env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=runtime, PULSE_SERVER="unix:%s/native" % runtime,
               PULSE_CLIENTCONFIG=client)
    server = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "-F", script,
                               "--use-pid-file=no"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ready = wait_for(lambda: subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, 5)
    if not ready:
        server.kill()
        print("SKIP: PulseAudio does not start here")
        sys.exit(77)
    return server, env


def main():
    if shutil.which("pulseaudio") is None:
        print("SKIP: pulseaudio is not installed")
        sys.exit(77)
    work = tempfile.mkdtemp(prefix="tavorin-listen-")
    server, env = start_pulse(work)
    track = os.path.join(work, "clicks.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", track, "synth", "0.02", "sine", "1000", "gain", "-3",
                    "pad", "0", "%.6f" % (60.0 / BPM - 0.02), "repeat", str(BPM - 1)], check=True)
    player = subprocess.Popen(["paplay", "--device=tavorin_test", track], env=env)
    program = start(sys.argv[1], **{k: env[k] for k in ("PULSE_SERVER", "PULSE_CLIENTCONFIG")})
    try:
        window, _ = main_window(program, "Quelbrook Tavorin")
        names = []

        def on_name(event):
            if event.source.name.startswith("Tempo ") and event.source.name != "Tempo details":
                names.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        window.queryComponent().grabFocus()
        pump(0.3)
        xdotool("key", "ctrl+l")
        listening = wait_for(lambda: window_named(program.pid, "Listening"), 10)
        if listening is None:
            fail("Ctrl+L opened no Listening window")
        settled = "Tempo %.1f BPM" % BPM
        if not wait_for(lambda: settled in names, 20):
            fail("the tempo line announced %r, never %r" % (names, settled))
        at_settle = len(names)
        pump(5.0)
        if names[at_settle:]:
            fail("the same tempo was announced again: %r" % names[at_settle:])
        if "Tempo Listening…" not in names[:names.index(settled)]:
            fail("listening was not announced before the tempo: %r" % names)
        level = next((n for n in walk(listening) if n.name == "Level"), None)
        if level is None:
            fail("no level meter")
        value = level.queryValue().currentValue
        if not -40 < value <= 0:
            fail("the level meter reads %r dB while the track plays" % value)
        print("announced %r; level %r dB" % (names, value))
    finally:
        program.kill()
        program.wait()
        player.kill()
        server.kill()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
