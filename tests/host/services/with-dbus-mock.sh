#!/usr/bin/env bash
# Usage: with-dbus-mock.sh BUS_NAME "DBUSMOCK_ARGUMENTS" COMMAND...
# Runs the command on a private session bus where python-dbusmock owns BUS_NAME, started with the arguments
# (a template, or the name, path and interface of a bare object that the test fills with methods).
set -uo pipefail
if [ -z "${MOVARA_ON_PRIVATE_BUS:-}" ]; then
    MOVARA_ON_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
name=$1
read -r -a mockArguments <<<"$2"
shift 2
/usr/bin/python3 -m dbusmock "${mockArguments[@]}" >/dev/null 2>&1 &
mock=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q "true" && break
    sleep 0.1
done
"$@"
status=$?
kill "$mock" 2>/dev/null
wait "$mock" 2>/dev/null
exit $status
