#!/usr/bin/env bash
# Runs a command with a sound server of its own whose one output is a null sink, so that speech can be
# rendered and captured without a sound card: starts the server, runs the command, stops the server.
set -uo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse" MOVARA_NULL_SINK=movara_null
# -n: no default configuration, so that nothing but the null sink and the local socket is loaded.
pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n --use-pid-file=yes \
    --load="module-null-sink sink_name=$MOVARA_NULL_SINK" --load="module-native-protocol-unix" 2>/dev/null
for _ in $(seq 50); do [ -S "$runtime/pulse/native" ] && break; sleep 0.1; done
export PULSE_SERVER="unix:$runtime/pulse/native"
"$@"
status=$?
pulseaudio --kill 2>/dev/null
rm -rf "$runtime"
exit $status
