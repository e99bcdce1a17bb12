#!/usr/bin/python3
"""The Listening window as a screen reader meets it, over AT-SPI, hearing a
click track through a private sound server: PulseAudio's null sink, or a
JACK server on its dummy driver whose player feeds Tavorin's ports.

  session.sh listen_window.py PATH-TO-TAVORIN [pulse|jack]

Opens View > Listen with Ctrl+L and checks that the tempo line is announced
as listening and then as the tempo once it settles, each once, and not again
while the same tempo is heard, though readings come twice a second; that the level
meter's value follows the sound. Exits 77 when the server cannot start here,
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


def start_jack(work):
    # No PulseAudio for the program: JACK is the input it finds.
    # A name of its own but the same each run: JACK reclaims the entry a
    # server of that name left in its table of servers, which holds eight.
    env = dict(os.environ, JACK_DEFAULT_SERVER="tavorin-test-window",
               PULSE_SERVER="unix:%s/none" % work)
    server = subprocess.Popen(["jackd", "--no-realtime", "-n", env["JACK_DEFAULT_SERVER"], "-d", "dummy",
                               "-r", "44100", "-p", "512"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    ready = wait_for(lambda: subprocess.run(["jack_lsp"], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, 5)
    if not ready:
        server.kill()
        print("SKIP: jackd does not start here")
        sys.exit(77)
    return server, env


def stop_jack(server, env):
    # Asked to end, so that it removes its shared memory; what a kill leaves is removed.
    server.terminate()
    try:
        server.wait(3)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()
    name = env["JACK_DEFAULT_SERVER"]
    for entry in os.listdir("/dev/shm"):
        if entry.startswith("jack_%s_" % name) or ("_%s_" % name in entry and entry.startswith("jack_sem.")):
            os.remove(os.path.join("/dev/shm", entry))


def main():
    kind = sys.argv[2] if len(sys.argv) > 2 else "pulse"
    needs = {"pulse": ["pulseaudio", "paplay"], "jack": ["jackd", "jack_lsp", "jack-play"]}[kind]
    for tool in needs:
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            sys.exit(77)
    work = tempfile.mkdtemp(prefix="tavorin-listen-")
    server, env = start_pulse(work) if kind == "pulse" else start_jack(work)
    track = os.path.join(work, "clicks.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", track, "synth", "0.02", "sine", "1000", "gain", "-3",
                    "pad", "0", "%.6f" % (60.0 / BPM - 0.02), "repeat", str(BPM - 1)], check=True)
    player = None
    if kind == "pulse":
        player = subprocess.Popen(["paplay", "--device=tavorin_test", track], env=env)
        program = start(sys.argv[1], **{k: env[k] for k in ("PULSE_SERVER", "PULSE_CLIENTCONFIG")})
    else:
        program = start(sys.argv[1], **{k: env[k] for k in ("PULSE_SERVER", "JACK_DEFAULT_SERVER")})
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
        if kind == "jack":
            def ports():
                listed = subprocess.run(["jack_lsp"], env=env, capture_output=True, text=True).stdout
                return "tavorin:inport" in listed
            if not wait_for(ports, 10):
                fail("the Listening window made no JACK ports")
            player = subprocess.Popen(["jack-play", track], env=dict(env, JACK_PLAY_CONNECT_TO="tavorin:inport %d"),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Settled within a tenth of a BPM of the track's tempo, as the
        # tracker times a click track heard from any point.
        def settled_name():
            for name in names:
                words = name.split()
                if len(words) == 3 and words[2] == "BPM" and abs(float(words[1]) - BPM) <= 0.11:
                    return name
            return None
        if not wait_for(lambda: settled_name() is not None, 20):
            fail("the tempo line announced %r, never a tempo of %.1f BPM" % (names, BPM))
        settled = settled_name()
        pump(5.0)
        # A busy machine can drop a buffer of the track, which moves the
        # tempo heard by a tenth or two: that change is announced, as it
        # should be, but an unchanged name never is.
        if any(a == b for a, b in zip(names, names[1:])):
            fail("an unchanged name was announced again: %r" % names)
        later = names[names.index(settled) + 1:]
        if any(n.endswith(" BPM") and abs(float(n.split()[1]) - BPM) > 0.5 for n in later):
            fail("after settling, the tempo line announced %r for a track of %d BPM" % (later, BPM))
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
        if player is not None:
            player.kill()
        if kind == "jack":
            stop_jack(server, env)
        else:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
