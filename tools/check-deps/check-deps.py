#!/usr/bin/env python3
"""Fails when the build or the tests use a file that a fresh machine would not have.

`scripts/install-deps` installs its list of Debian packages with `--no-install-recommends`, so a fresh machine
gets those packages and what they Depend or Pre-Depend on, no more. Anything else that happens to be on the
machine that configured the build would be missing there. Right after CMake's configure step this check takes
every file the configure step found (package configuration folders, libraries and programs of the cache,
pkg-config modules), every library the link steps take, and every QML module that the QML files import, asks dpkg which package holds it, and
fails, naming the package and the file, when that package is neither listed nor pulled in by the list.

    tools/check-deps/check-deps.py [build folder]        # default: build
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
from dataclasses import dataclass, field

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# pkg_check_modules' own keywords, not module names.
PKG_CONFIG_KEYWORDS = {"REQUIRED", "QUIET", "IMPORTED_TARGET", "GLOBAL", "NO_CMAKE_PATH",
                       "NO_CMAKE_ENVIRONMENT_PATH"}

# Cache entries that CMake's own find modules fill in when the file happens to be there, but that this build
# never uses: a fresh machine leaves them NOTFOUND and builds the same.
UNUSED_CACHE_ENTRIES = re.compile(
    r"^(OPENGL_glu_LIBRARY"          # FindOpenGL looks for GLU next to GL; nothing links it
    r"|ICU_[A-Z0-9_-]+_EXECUTABLE"   # FindICU looks for ICU's data tools; only its libraries are linked
    r"|ICU_MAKEFILE_INC|ICU_PKGDATA_INC"
    r"|CMAKE_ADDR2LINE|CMAKE_DLLTOOL|CMAKE_OBJCOPY|CMAKE_OBJDUMP|CMAKE_READELF"  # probed by every project
    r")$")


# CMake's own programs, which the cache keeps as internal entries.
CMAKE_OWN_PROGRAMS = {"CMAKE_COMMAND", "CMAKE_CTEST_COMMAND", "CMAKE_CPACK_COMMAND"}


@dataclass(frozen=True)
class Found:
    """A file that the build or the tests rely on, and what made them rely on it."""
    path: str
    reason: str


@dataclass
class Package:
    """An installed package: its Pre-Depends and Depends groups (each a list of alternatives; Recommends are
    left out, as --no-install-recommends leaves them out) and what it provides."""
    depends: list = field(default_factory=list)
    provides: list = field(default_factory=list)
    base: bool = False  # Essential or Priority required: on every Debian root, even a minimal one


def listed_packages(install_deps_text):
    """The package names of the `packages=( ... )` array of scripts/install-deps."""
    match = re.search(r"^packages=\((.*?)^\)", install_deps_text, re.S | re.M)
    if not match:
        raise ValueError("scripts/install-deps has no packages=( ... ) list")
    names = []
    for line in match.group(1).splitlines():
        names += line.split("#", 1)[0].split()
    return names


def _relations(value):
    """`a (>= 1) | b:any, c [amd64]` -> [["a", "b"], ["c"]]."""
    groups = []
    for group in value.split(","):
        alternatives = []
        for alternative in group.split("|"):
            name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alternative).strip().split(":")[0]
            if name:
                alternatives.append(name)
        if alternatives:
            groups.append(alternatives)
    return groups


def parse_status(status_text):
    """The installed packages of a dpkg status file (/var/lib/dpkg/status), by name."""
    packages = {}
    for stanza in re.split(r"\n\s*\n", status_text):
        fields = {}
        key = None
        for line in stanza.splitlines():
            if line[:1] in (" ", "\t") and key:
                fields[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if "Package" not in fields or fields.get("Status", "").split()[-1:] != ["installed"]:
            continue
        packages[fields["Package"]] = Package(
            depends=_relations(fields.get("Pre-Depends", "")) + _relations(fields.get("Depends", "")),
            provides=[group[0] for group in _relations(fields.get("Provides", ""))],
            base=fields.get("Essential") == "yes" or fields.get("Priority") == "required",
        )
    return packages


def closure(roots, packages):
    """The packages that installing `roots` with --no-install-recommends brings onto a minimal root.

    Depends and Pre-Depends only, taken in order as apt does: of a group of alternatives (or a virtual package
    with several providers) one that is there already meets it, else the first that can be installed."""
    providers = {}
    for name, package in packages.items():
        for provided in [name] + package.provides:
            providers.setdefault(provided, []).append(name)

    chosen = set()

    def add(name):
        if name in chosen:
            return
        chosen.add(name)
        for group in packages[name].depends:
            candidates = [sorted(providers.get(alternative, [])) for alternative in group]
            if not any(p in chosen for alternative in candidates for p in alternative):
                first = next((alternative for alternative in candidates if alternative), [])
                for p in first[:1]:
                    add(p)

    sys.setrecursionlimit(max(sys.getrecursionlimit(), 4 * len(packages) + 100))
    for name in [name for name, package in packages.items() if package.base] + list(roots):
        if name in packages:
            add(name)
    return chosen


def cache_entries(cache_text):
    """(name, type, value) of each entry of a CMakeCache.txt."""
    for line in cache_text.splitlines():
        match = re.match(r"^([^#/][^:]*):([A-Z]+)=(.*)$", line)
        if match:
            yield match.groups()


def config_file(folder):
    """The package configuration file of a `<Name>_DIR` folder."""
    files = sorted(glob.glob(os.path.join(folder, "*Config.cmake")) +
                   glob.glob(os.path.join(folder, "*-config.cmake")))
    return files[0] if files else None


def cache_findings(cache_text, inside=()):
    """The files that the configure step found: `*_DIR` package folders and FILEPATH entries."""
    found = []
    for name, kind, value in cache_entries(cache_text):
        if not value.startswith("/") or value.endswith("-NOTFOUND") or UNUSED_CACHE_ENTRIES.match(name):
            continue
        if any(value == folder or value.startswith(folder + "/") for folder in inside):
            continue
        if kind == "PATH" and name.endswith("_DIR") and os.path.isdir(value):
            path = config_file(value)
            if path:
                found.append(Found(path, f"{name} of the CMake cache"))
        elif (kind == "FILEPATH" or name in CMAKE_OWN_PROGRAMS) and os.path.isfile(value):
            found.append(Found(value, f"{name} of the CMake cache"))
    return found


def linked_libraries(ninja_text, inside=()):
    """The libraries, by absolute path, that the build's link steps take (build.ninja, as configure wrote it)."""
    found = {}
    for match in re.finditer(r"(?:^|(?<=\s))(/[^\s$:]+\.(?:so|a)(?:\.\d+)*)(?=\s|$)", ninja_text, re.M):
        path = match.group(1)
        if not any(path.startswith(folder + "/") for folder in inside):
            found.setdefault(path, Found(path, "linked by the build"))
    return list(found.values())


def pkg_config_modules(cache_text):
    """The modules that pkg_check_modules asked pkg-config for."""
    modules = []
    for name, _, value in cache_entries(cache_text):
        if name.startswith("__pkg_config_arguments_"):
            for word in value.split(";"):
                module = re.split(r"[<>=]", word)[0].strip()
                if module and module not in PKG_CONFIG_KEYWORDS and module not in modules:
                    modules.append(module)
    return modules


def qml_imports(qml_files, own_prefix):
    """{module: first "file:line" importing it} of the QML files, leaving out the project's own modules."""
    imports = {}
    for path, text in qml_files:
        for number, line in enumerate(text.splitlines(), 1):
            match = re.match(r"^\s*import\s+([A-Za-z_][\w.]*)", line)
            if match:
                module = match.group(1)
                if module.split(".")[0] != own_prefix and module not in imports:
                    imports[module] = f"{path}:{number}"
    return imports


def problems(found, owners, allowed):
    """What a fresh machine would lack: each found file whose package is not allowed, or that none holds.

    `owners` maps a path to the packages that hold it (empty when none)."""
    messages = []
    for item in found:
        holders = owners.get(item.path, [])
        if not holders:
            messages.append(f"{item.path} ({item.reason}) is in no Debian package: "
                            "scripts/install-deps cannot install it on a fresh machine")
        elif not any(holder in allowed for holder in holders):
            messages.append(f"package {holders[0]} is not installed by scripts/install-deps "
                            f"(neither listed nor a dependency of a listed package) but the build uses "
                            f"{item.path} from it ({item.reason}); add {holders[0]} to scripts/install-deps")
    return messages


def _path_variants(path):
    """The names dpkg may know a file by: as found, and, on a merged-/usr system, with and without /usr."""
    variants = []
    for candidate in (path, os.path.realpath(path)):
        variants.append(candidate)
        match = re.match(r"^/usr(/(?:bin|sbin|lib|lib64)/.*)$", candidate)
        if match:
            variants.append(match.group(1))
        elif re.match(r"^/(?:bin|sbin|lib|lib64)/", candidate):
            variants.append("/usr" + candidate)
    return list(dict.fromkeys(variants))


def dpkg_owners(paths):
    """{path: [packages holding it]}, from one `dpkg-query -S` over every name the paths may go by."""
    variants = {path: _path_variants(path) for path in paths}
    every = sorted({v for names in variants.values() for v in names})
    holders = {}
    if every:
        run = subprocess.run(["dpkg-query", "-S"] + every, capture_output=True, text=True)
        for line in run.stdout.splitlines():
            if line.startswith("diversion ") or ": " not in line:
                continue
            packages, path = line.rsplit(": ", 1)
            holders[path] = [p.strip().split(":")[0] for p in packages.split(",")]
    return {path: next((holders[v] for v in names if v in holders), []) for path, names in variants.items()}


def module_qmldirs(qml_dir, module):
    """The qmldir files that importing a QML module loads: its own and those of the modules it imports in
    turn (`import QtQml` brings QtQml.WorkerScript). None when the module, or one it needs, is not there."""
    wanted, seen, files = [module], set(), []
    while wanted:
        name = wanted.pop()
        if name in seen:
            continue
        seen.add(name)
        qmldir = module_qmldir(qml_dir, name)
        if not qmldir:
            return None
        if qmldir not in files:
            files.append(qmldir)
            with open(qmldir, encoding="utf-8") as f:
                for line in f:
                    words = line.split()
                    if words[:1] in (["import"], ["depends"]) and len(words) > 1:
                        wanted.append(words[1])
    return files


def module_qmldir(qml_dir, module):
    """The qmldir file that brings a QML module: its own, or that of an enclosing module which imports it
    from a library of its own (as QtQml does with QtQml.Models)."""
    parts = module.split(".")
    own = os.path.join(qml_dir, *parts, "qmldir")
    if os.path.isfile(own):
        return own
    for length in range(len(parts) - 1, 0, -1):
        enclosing = os.path.join(qml_dir, *parts[:length], "qmldir")
        if os.path.isfile(enclosing):
            with open(enclosing, encoding="utf-8") as f:
                if any(line.split()[:2] == ["import", module] for line in f):
                    return enclosing
    return None


def qml_import_dir():
    tool = shutil.which("qtpaths6") or "/usr/lib/qt6/bin/qtpaths6"
    run = subprocess.run([tool, "--query", "QT_INSTALL_QML"], capture_output=True, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    parser.add_argument("--root", default=ROOT, help="the checkout")
    parser.add_argument("--install-deps", help="the package list (default: ROOT/scripts/install-deps)")
    parser.add_argument("--own-prefix", default="Movara", help="first part of the project's own QML modules")
    args = parser.parse_args()

    with open(args.install_deps or os.path.join(args.root, "scripts", "install-deps"), encoding="utf-8") as f:
        listed = listed_packages(f.read())
    with open("/var/lib/dpkg/status", encoding="utf-8") as f:
        installed = parse_status(f.read())
    cache_path = os.path.join(args.build, "CMakeCache.txt")
    if not os.path.isfile(cache_path):
        sys.exit(f"check-deps: {cache_path} does not exist: run CMake's configure step first")
    with open(cache_path, encoding="utf-8") as f:
        cache_text = f.read()

    messages = [f"package {name} of scripts/install-deps is not installed" for name in listed
                if name not in installed]
    ours = (os.path.abspath(args.root), os.path.abspath(args.build))
    found = cache_findings(cache_text, inside=ours)
    with open(os.path.join(args.build, "build.ninja"), encoding="utf-8") as f:
        found += linked_libraries(f.read(), inside=ours)

    for module in pkg_config_modules(cache_text):
        run = subprocess.run(["pkg-config", "--path", module], capture_output=True, text=True)
        if run.returncode == 0:
            found.append(Found(run.stdout.strip(), f"pkg-config module {module}"))
        else:
            messages.append(f"pkg-config module {module} is not installed")

    qml_dir = qml_import_dir()
    if not qml_dir:
        messages.append("qtpaths6 does not give the QML import folder")
    else:
        sources = subprocess.run(["git", "-C", args.root, "ls-files", "*.qml"], capture_output=True,
                                 text=True).stdout.split()
        texts = []
        for path in sources:
            with open(os.path.join(args.root, path), encoding="utf-8") as f:
                texts.append((path, f.read()))
        for module, where in sorted(qml_imports(texts, args.own_prefix).items()):
            qmldirs = module_qmldirs(qml_dir, module)
            if qmldirs:
                found.append(Found(qmldirs[0], f"QML import {module} in {where}"))
                found += [Found(qmldir, f"needed by the QML import {module} in {where}") for qmldir in qmldirs[1:]]
            else:
                messages.append(f"QML module {module} (imported in {where}) is not installed: no "
                                f"{os.path.join(qml_dir, *module.split('.'), 'qmldir')}")

    found = list({item.path: item for item in reversed(found)}.values())[::-1]  # each file once, first reason
    messages += problems(found, dpkg_owners([item.path for item in found]), closure(listed, installed))
    for message in messages:
        print(f"check-deps: {message}", file=sys.stderr)
    if messages:
        return 1
    print(f"check-deps: the {len(found)} files that the build and the tests use all come from "
          f"scripts/install-deps' {len(listed)} packages or their dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
