#!/usr/bin/env python3
"""Writes the distance traces that the simulated distance sensor replays.

Each trace is a synthetic weight-stack movement as the sensor below the stack would measure it (raw
millimetres, ten samples a second): the stack rests at the selected pin slot, is lifted and lowered a number
of times with the chosen amplitude and tempo, pauses at the bottom between repetitions, and rests again.
The resting stack drifts by at most one millimetre per sample, as the averaged measurement does.

    tools/tavik-traces/generate-tavik-traces.py            # writes the traces beside this script
    tools/tavik-traces/generate-tavik-traces.py --check    # fails when a committed trace differs
"""

import argparse
import json
import math
import os
import sys

INTERVAL_MS = 100
# The calibration the traces are made for: the defaults of a fresh installation.
LOWEST_PIN_POSITION_HEIGHT = 100
PLATE_HEIGHT = 25


def rest(samples, base, seed):
    """A resting stack: a slow drift of at most one millimetre per sample around its position."""
    out = []
    offset = 0
    state = seed
    for _ in range(samples):
        state = (state * 1103515245 + 12345) % (1 << 31)
        step = (state >> 16) % 3 - 1
        offset = max(-1, min(1, offset + step))
        out.append(base + offset)
    return out


def movement(base, amplitude_mm, seconds, rising):
    """Half a cosine from the bottom to the top (or back) in the given time."""
    samples = max(2, round(seconds * 1000 / INTERVAL_MS))
    out = []
    for i in range(1, samples + 1):
        phase = i / samples
        lifted = amplitude_mm * (1 - math.cos(math.pi * phase)) / 2
        out.append(round(base + (lifted if rising else amplitude_mm - lifted)))
    return out


def trace(slot, reps, amplitude_mm, up_s, down_s, pause_s, rest_before_s, rest_after_s, seed):
    base = LOWEST_PIN_POSITION_HEIGHT + slot * PLATE_HEIGHT
    distances = rest(round(rest_before_s * 10), base, seed)
    for rep in range(reps):
        distances += movement(base, amplitude_mm, up_s, True)
        distances += [base + amplitude_mm] * 2
        distances += movement(base, amplitude_mm, down_s, False)
        if rep + 1 < reps:
            distances += rest(round(pause_s * 10), base, seed + rep + 1)
    distances += rest(round(rest_after_s * 10), base, seed + 100)
    return distances


TRACES = {
    "five-reps-60kg.json": dict(
        description="Rest, five repetitions of 400 mm (1.2 s up, 1.5 s down) at pin slot 6 (60 kg), rest.",
        slot=6, reps=5, amplitude_mm=400, up_s=1.2, down_s=1.5, pause_s=0.4, rest_before_s=3, rest_after_s=4,
        seed=7),
    "ten-fast-reps-40kg.json": dict(
        description="Rest, ten quick repetitions of 300 mm (0.8 s up, 0.8 s down) at pin slot 8 (40 kg), rest.",
        slot=8, reps=10, amplitude_mm=300, up_s=0.8, down_s=0.8, pause_s=0.2, rest_before_s=3, rest_after_s=4,
        seed=11),
    "three-slow-reps-90kg.json": dict(
        description="Rest, three slow repetitions of 500 mm (2 s up, 3 s down) at pin slot 3 (90 kg), rest.",
        slot=3, reps=3, amplitude_mm=500, up_s=2.0, down_s=3.0, pause_s=0.6, rest_before_s=3, rest_after_s=4,
        seed=13),
}


def render(spec):
    params = {k: v for k, v in spec.items() if k != "description"}
    return json.dumps({
        "description": spec["description"],
        "intervalMs": INTERVAL_MS,
        "distances": trace(**params),
    }, indent=None) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    stale = []
    for name, spec in TRACES.items():
        path = os.path.join(here, name)
        text = render(spec)
        if args.check:
            try:
                with open(path) as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "w") as f:
                f.write(text)
    if stale:
        print("stale traces (run tools/tavik-traces/generate-tavik-traces.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
