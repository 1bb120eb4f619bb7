#!/usr/bin/env python3
"""Accounts a start's resident memory phase by phase: the host runs with its start-up trace and stops itself at
each phase (MOVARA_START_UP_TRACE_STOP); at each stop this reads /proc/<pid>/smaps and the page map of the
library named (libApp.so unless another is given), prints the peak and resident memory, what each mapping
gained since the last phase, and which of the library's sections the new resident pages belong to, then lets
the start go on, up to its first frame.

    HOMEDIR=/var/tmp/home QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1280x1000x24" \\
        tools/start-up-order/resident-by-phase.py build-release/bin/host [libApp.so]

HOMEDIR is the home whose data, settings and cache folders the host uses (a temporary one when absent). Reading
another process's page map needs the rights to trace it. Stopping costs time: read the trace's times elsewhere.
"""
import bisect
import collections
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time

PAGE = 4096


def sections_of(path):
    """(address, size, name) of each allocated section, by address."""
    listing = subprocess.run(['readelf', '-SW', path], capture_output=True, text=True, check=True).stdout
    found = []
    for line in listing.splitlines():
        match = re.match(r'\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)', line)
        if match and int(match.group(2), 16):
            found.append((int(match.group(2), 16), int(match.group(3), 16), match.group(1)))
    return sorted(found)


def mappings(pid, library):
    """Resident KiB per mapping name, and the library's mappings (start, end, file offset) and path."""
    per_name = collections.Counter()
    own, path, current = [], None, None
    with open(f'/proc/{pid}/smaps') as smaps:
        for line in smaps:
            parts = line.split()
            if re.match(r'^[0-9a-f]+-[0-9a-f]+ ', line):
                current = os.path.basename(parts[5]) if len(parts) > 5 else '[anon]'
                if library in current:
                    start, end = (int(x, 16) for x in parts[0].split('-'))
                    own.append((start, end, int(parts[2], 16)))
                    path = parts[5]
            elif parts[0] == 'Rss:':
                per_name[current] += int(parts[1])
    return per_name, own, path


def resident_sections(pid, own, sections):
    """Resident KiB of the library per section."""
    counted = collections.Counter()
    if not own:
        return counted
    base = min(start - offset for start, _, offset in own)
    starts = [section[0] for section in sections]
    with open(f'/proc/{pid}/pagemap', 'rb') as pagemap:
        for start, end, _ in own:
            pagemap.seek(start // PAGE * 8)
            entries = pagemap.read((end - start) // PAGE * 8)
            for index in range((end - start) // PAGE):
                if struct.unpack_from('<Q', entries, index * 8)[0] >> 63:
                    address = start + index * PAGE - base
                    at = bisect.bisect_right(starts, address) - 1
                    inside = at >= 0 and address < sections[at][0] + sections[at][1] + PAGE
                    counted[sections[at][2] if inside else 'other'] += PAGE // 1024
    return counted


def changes(now, before, least):
    moved = {name: kib - before[name] for name, kib in now.items() if abs(kib - before[name]) >= least}
    return ' '.join(f'{name}:{kib / 1024:+.1f}' for name, kib in sorted(moved.items(), key=lambda item: -abs(item[1]))[:10])


def wait_stopped(pid):
    for _ in range(1000):
        with open(f'/proc/{pid}/stat') as stat:
            if stat.read().rsplit(')', 1)[1].split()[0] == 'T':
                return
        time.sleep(0.001)


def main():
    program = sys.argv[1]
    library = sys.argv[2] if len(sys.argv) > 2 else 'libApp.so'
    home = os.environ.get('HOMEDIR') or tempfile.mkdtemp()
    environment = dict(os.environ)
    for key, folder in (('XDG_DATA_HOME', 'data'), ('XDG_CONFIG_HOME', 'config'), ('XDG_CACHE_HOME', 'cache')):
        environment[key] = os.path.join(home, folder)
    environment['MOVARA_START_UP_TRACE'] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
    environment['MOVARA_START_UP_TRACE_STOP'] = '1'
    host = subprocess.Popen([program], env=environment, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    sections = None
    last_maps, last_sections = collections.Counter(), collections.Counter()
    try:
        for raw in host.stderr:
            line = raw.decode(errors='replace')
            if 'start-up trace' not in line:
                continue
            phase = line.split('MiB', 1)[1].strip()
            wait_stopped(host.pid)
            per_name, own, path = mappings(host.pid, library)
            if path and sections is None:
                sections = sections_of(path)
            in_library = resident_sections(host.pid, own, sections) if sections else collections.Counter()
            with open(f'/proc/{host.pid}/status') as status:
                text = status.read()
            peak = int(re.search(r'VmHWM:\s+(\d+)', text).group(1))
            resident = int(re.search(r'VmRSS:\s+(\d+)', text).group(1))
            print(f'{phase[:64]:64s} peak {peak / 1024:6.1f} MiB  resident {resident / 1024:6.1f} MiB')
            moved = changes(per_name, last_maps, 100)
            if moved:
                print('    mappings', moved)
            moved = changes(in_library, last_sections, 4)
            if moved:
                print(f'    {library}', moved)
            last_maps, last_sections = per_name, in_library
            os.kill(host.pid, signal.SIGCONT)
            if phase == 'first frame':
                break
    finally:
        host.kill()
        host.wait()


if __name__ == '__main__':
    main()
