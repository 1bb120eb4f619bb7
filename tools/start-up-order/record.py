#!/usr/bin/env python3
"""Records which of libApp's and the host's functions a start runs until its first frame, and writes them as the
link orders that lay them out together (app/start-up-order.txt and host/start-up-order.txt, read by the release
links through lld's --symbol-ordering-file).

A binary's pages are mapped as they are first touched, 64 KiB or more around each fault: functions that every
start runs, spread over the whole binary, make most of its code resident. Listed first, they share few pages.
The release build's links read the orders only with MOVARA_START_UP_ORDER (the release preset's).

Three starts are recorded, each until the first frame: an install that has started before, signed out (the
landing page); a fresh install (the back end makes its stores and installs the catalogue); and a copy of a seed
folder with the athlete signed in (the home page), when one is given. Each start runs under callgrind, which
sees every function called, and is ended a little after its first frame (callgrind slows the interface thread
far more than the workers whose answers a real start meets before it). The order: the functions every recorded
start ran, then those of the signed-out starts, then those of the signed-in one; within each group by the number
of starts that ran them, then by the order of the first start. Only functions that the link can move without
much else are written (see movable_functions). Run it on a release build (debug information is what names static
functions) after larger changes to what a start runs; a name that no longer exists is skipped by the link.

    tools/start-up-order/record.py [--build build-release] [--seed /var/tmp/seeds/realistic]
                                   [--out app/start-up-order.txt] [--host-out host/start-up-order.txt]

Needs valgrind and xvfb-run; a start under callgrind takes a minute or two.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FIRST_FRAME = re.compile(r"^start-up trace:.*\bfirst frame\s*$")
# Each binary whose order is recorded: its name in the profile and the folders of the build whose objects it links.
BINARIES = {
    "libApp.so": ("app", "embedding", "logging"),
    "host": ("host", "backend", "embedding", "logging"),
}
# How long a start under callgrind goes on after its first frame: some 100 ms of a real start.
SETTLE_SECONDS = 4.0


def environment(home):
    env = dict(os.environ)
    env.update({
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "MOVARA_START_UP_TRACE": "1",
        "QT_QUICK_BACKEND": env.get("QT_QUICK_BACKEND", "software"),
    })
    return env


def start_until_first_frame(command, home, timeout, after=0.0):
    """Starts the command (the host, perhaps under callgrind) in the home folder and ends it the given seconds
    after its first frame; answers whether it showed one."""
    run = subprocess.Popen(command, env=environment(home), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           text=True, errors="replace")
    deadline = time.monotonic() + timeout
    shown = False
    try:
        for line in run.stderr:
            if FIRST_FRAME.match(line.strip()):
                shown = True
                break
            if time.monotonic() > deadline:
                break
        if shown:
            threading.Thread(target=run.stderr.read, daemon=True).start()
            time.sleep(after)
    finally:
        # SIGINT lets callgrind write its profile of what ran so far; the host itself does not handle it, so
        # nothing of the program's own shutdown runs.
        run.send_signal(signal.SIGINT)
        try:
            run.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            run.kill()
            run.communicate()
    return shown


def functions_in_profile(path):
    """The mangled names of each binary's functions that ran, in the order the profile names them."""
    return {binary: functions_of(path, binary) for binary in BINARIES}


def functions_of(path, binary):
    """The mangled names of the binary's functions that ran, in the order the profile names them."""
    names = []
    seen = set()
    # Code of libApp that its linker script lays out in sections of its own names no object in the profile.
    own = (binary, "???") if binary == "libApp.so" else (binary,)
    # A function's object is the last "ob="; a "cob=" names the object of the next callee only. Code that the
    # linker script lays out in sections of its own names no object ("???") in the profile: it is read too, as
    # only the library's own functions are ever written into the order.
    caller_in_library = callee_in_library = False
    with open(path, encoding="utf-8", errors="replace") as profile:
        for line in profile:
            key, _, value = line.partition("=")
            if key == "ob":
                caller_in_library = callee_in_library = os.path.basename(value.strip()) in own
            elif key == "cob":
                callee_in_library = os.path.basename(value.strip()) in own
            elif key == "calls":
                callee_in_library = caller_in_library
            elif key in ("fn", "cfn") and (caller_in_library if key == "fn" else callee_in_library):
                name = value.strip()
                # An address stands where the library has no symbol: nothing the link could order.
                if not name.startswith("0x") and name not in seen:
                    seen.add(name)
                    names.append(name)
    return names


# A section of at most this many bytes of code is moved whole for any of its functions: what comes along is
# little (a resource's or a module's registration, a few small functions of one source).
SMALL_SECTION = 4096
# GCC's name for the function that runs a source's static initialisation.
STATIC_INITIALISER = "_GLOBAL__sub_I_"


def movable_functions(build, folders):
    """The functions of a binary's objects (those in the build's folders given) that the link can move without moving much else with them: those alone
    in their section (template and inline code, static initialisers, and every function of the layers compiled
    with -ffunction-sections) and those of small sections. Listing a function of a large section, the code of a
    whole batch of sources, would move all of it."""
    symbol = re.compile(r"^\s*\d+:\s+[0-9a-f]+\s+(\d+)\s+FUNC\s+\S+\s+\S+\s+(\d+)\s+(\S+)")
    movable = set()
    fixed = set()

    def settle(sections):
        for functions in sections.values():
            small = len(functions) == 1 or sum(size for size, _ in functions) <= SMALL_SECTION
            (movable if small else fixed).update(name for _, name in functions)
            # A static initialiser shares its section only with the code of the same initialisation, which
            # every start runs as the library loads; its name repeats in every batch of sources.
            movable.update(name for _, name in functions if name.startswith(STATIC_INITIALISER))

    for folder in folders:
        for parent, _, files in os.walk(os.path.join(build, folder)):
            for name in files:
                if not name.endswith((".a", ".o")):
                    continue
                listing = subprocess.run(["readelf", "-sW", os.path.join(parent, name)], capture_output=True,
                                         text=True, errors="replace").stdout
                sections = {}
                for line in listing.splitlines():
                    if line.startswith("File: "):
                        settle(sections)
                        sections = {}
                    elif match := symbol.match(line):
                        sections.setdefault(match.group(2), []).append((int(match.group(1)), match.group(3)))
                settle(sections)
    return (movable - fixed) | {name for name in movable if name.startswith(STATIC_INITIALISER)}


def record(host, home, timeout):
    """Runs one start under callgrind; answers the functions of each binary that it ran."""
    out = os.path.join(home, "callgrind.out")
    command = ["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no", "--compress-pos=no",
               "--dump-instr=no", "--dump-line=no", f"--callgrind-out-file={out}", host]
    # Under callgrind the interface thread runs far slower than the stores' and the back end's workers, whose
    # answers reach the App before a real start's first frame: the start is recorded a while longer.
    if not start_until_first_frame(command, home, timeout, after=SETTLE_SECONDS) or not os.path.exists(out):
        sys.exit(f"record: the App showed no first frame under callgrind in {home}")
    return functions_in_profile(out)


def merged(starts):
    """One order over the recorded starts (a list of (signed in, names)): first what every start ran, then what
    only signed-out starts ran, then what only the signed-in one ran; by how many starts ran a function, then by
    where the first start that ran it names it."""
    first_seen = {}
    count = {}
    signed_in_only = {}
    for index, (signed_in, names) in enumerate(starts):
        for position, name in enumerate(names):
            first_seen.setdefault(name, (index, position))
            count[name] = count.get(name, 0) + 1
            signed_in_only[name] = signed_in_only.get(name, True) and signed_in
    everywhere = len(starts)

    def group(name):
        if count[name] == everywhere:
            return 0
        return 2 if signed_in_only[name] else 1

    return sorted(first_seen, key=lambda name: (group(name), -count[name], first_seen[name]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-release"))
    parser.add_argument("--seed", help="a seed folder (tools/seed) for the signed-in start")
    parser.add_argument("--out", default=os.path.join(ROOT, "app", "start-up-order.txt"))
    parser.add_argument("--host-out", default=os.path.join(ROOT, "host", "start-up-order.txt"))
    parser.add_argument("--timeout", type=int, default=600, help="seconds a start under callgrind may take")
    args = parser.parse_args()
    for tool in ("valgrind",):
        if not shutil.which(tool):
            sys.exit(f"record: {tool} is missing (apt-get install {tool})")
    bin_dir = os.path.join(os.path.abspath(args.build), "bin")
    host = os.path.join(bin_dir, "host")
    starts = []
    with tempfile.TemporaryDirectory(prefix="start-up-order-") as scratch:
        installed = os.path.join(scratch, "installed")
        os.makedirs(installed)
        # Started once without callgrind, as every later start of an install finds it.
        if not start_until_first_frame([host], installed, 120):
            sys.exit("record: the App showed no first frame")
        starts.append((False, record(host, installed, args.timeout)))
        fresh = os.path.join(scratch, "fresh")
        os.makedirs(fresh)
        starts.append((False, record(host, fresh, args.timeout)))
        if args.seed:
            seeded = os.path.join(scratch, "seeded")
            shutil.copytree(os.path.abspath(args.seed), seeded)
            subprocess.run([os.path.join(bin_dir, "seed"), seeded, "--sign-in", "athlete"], check=True,
                           stdout=subprocess.DEVNULL)
            if not start_until_first_frame([host], seeded, 120):
                sys.exit("record: the App showed no first frame on the seed")
            starts.append((True, record(host, seeded, args.timeout)))
    for binary, out in (("libApp.so", args.out), ("host", args.host_out)):
        movable = movable_functions(os.path.abspath(args.build), BINARIES[binary])
        ran = [(signed_in, names[binary]) for signed_in, names in starts]
        order = [name for name in merged(ran) if name in movable]
        with open(out, "w", encoding="utf-8") as written:
            written.write("\n".join(order) + "\n")
        print(f"record: {len(order)} functions of {binary} that the link can move, of "
              f"{', '.join(str(len(names)) for _, names in ran)} per start, in {os.path.relpath(out)}")

if __name__ == "__main__":
    main()
