#!/usr/bin/env bash
# Runs a command on a private session bus that a mock freedesktop notification server answers on.
set -uo pipefail
if [ -z "${MOVARA_ON_PRIVATE_BUS:-}" ]; then
    MOVARA_ON_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
/usr/bin/python3 -m dbusmock --template notification_daemon >/dev/null 2>&1 &
mock=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q "true" && break
    sleep 0.1
done
"$@"
status=$?
kill "$mock" 2>/dev/null
wait "$mock" 2>/dev/null
exit $status
