#!/usr/bin/env python3
"""Runs the text generator on many case folders in one interpreter, so that its tests start Python once.

Usage: generate-texts-batch.py GENERATOR CASE_DIR...

Each CASE_DIR holds data/ with the locale files of one case. The generator runs as its command line would
(--data-dir CASE_DIR/data --out-dir CASE_DIR/out) from a fresh copy of its module, and the run leaves
CASE_DIR/exit-code and CASE_DIR/stderr with what the command would have exited with and printed.
"""

import contextlib
import importlib.util
import io
import os
import sys
import traceback


def load_generator(path):
    spec = importlib.util.spec_from_file_location('generate_texts', path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def exit_status(code, stderr):
    """The status and message of a SystemExit, as the interpreter would turn it into a process exit."""
    if code is None:
        return 0
    if isinstance(code, int):
        return code
    print(code, file=stderr)
    return 1


def run_case(generator_path, case_dir):
    sys.argv = ['generate-texts', '--data-dir', os.path.join(case_dir, 'data'),
                '--out-dir', os.path.join(case_dir, 'out'), '--namespace', 'fixture', '--prefix', 'texts']
    stderr = io.StringIO()
    status = 0
    with contextlib.redirect_stderr(stderr):
        try:
            load_generator(generator_path).main()
        except SystemExit as stop:
            status = exit_status(stop.code, stderr)
        except Exception:  # an uncaught error ends the command with a trace and status 1
            traceback.print_exc(file=stderr)
            status = 1
    with open(os.path.join(case_dir, 'exit-code'), 'w') as out:
        out.write('%d\n' % status)
    with open(os.path.join(case_dir, 'stderr'), 'w', encoding='utf-8') as out:
        out.write(stderr.getvalue())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__.splitlines()[2])
    generator_path, case_dirs = sys.argv[1], sys.argv[2:]
    for case_dir in case_dirs:
        run_case(generator_path, case_dir)


if __name__ == '__main__':
    main()
