# A PulseAudio server of a test's own, with a null sink named tavorin_test
# whose monitor is the default input: sourced by the test scripts, which set
# $work (the test's folder) and $pids (the processes they end) first.

# Points every client at the server in $work, never at the user's; a
# client never starts a server of its own.
use_private_pulse() {
    export HOME="$work" XDG_RUNTIME_DIR="$work/pulse"
    export PULSE_SERVER="unix:$work/pulse/native"
    printf 'autospawn = no\n' >"$work/client.conf"
    export PULSE_CLIENTCONFIG="$work/client.conf"
}

# Starts the server; sets pulse_pid. Fails when it does not answer within
# five seconds, its log in $work/pulse.log.
start_pulse() {
    local runtime="$work/pulse"
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    cat >"$work/pulse.pa" <<EOF
load-module module-null-sink sink_name=tavorin_test rate=44100
load-module module-native-protocol-unix auth-anonymous=1 socket=$runtime/native
EOF
    HOME="$work" XDG_RUNTIME_DIR="$runtime" pulseaudio --daemonize=no --exit-idle-time=-1 -n \
        -F "$work/pulse.pa" --use-pid-file=no --log-target=stderr >>"$work/pulse.log" 2>&1 &
    pulse_pid=$!
    pids+=("$pulse_pid")
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
