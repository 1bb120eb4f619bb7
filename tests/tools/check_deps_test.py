"""The dependency check on fixtures: which packages a fresh machine gets, and what it reports missing."""

import importlib.util
import os
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-deps", "check-deps.py")
spec = importlib.util.spec_from_file_location("check_deps", CHECKER)
check_deps = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_deps)

INSTALL_DEPS = """#!/usr/bin/env bash
set -euo pipefail

packages=(
  app-dev   # the library the build links
  qml-module-extra
)
other=(stray-pkg)
"""

# A dpkg status file: what is installed, what depends on what.
STATUS = """Package: app-dev
Status: install ok installed
Priority: optional
Depends: libapp1 (= 1.2-1), tool-a | tool-b, virtual-font
Recommends: docs-pkg

Package: libapp1
Status: install ok installed
Pre-Depends: libc-base:any (>= 2.36)
Depends: libshared [amd64],
 libwrapped

Package: libwrapped
Status: install ok installed

Package: libshared
Status: install ok installed

Package: tool-a
Status: install ok installed

Package: tool-b
Status: install ok installed

Package: font-provider
Status: install ok installed
Provides: virtual-font (= 1)

Package: qml-module-extra
Status: install ok installed
Depends: tool-b | tool-a

Package: docs-pkg
Status: install ok installed

Package: stray-pkg
Status: install ok installed

Package: libc-base
Status: install ok installed
Priority: required

Package: coreutils-like
Status: install ok installed
Essential: yes
Depends: libcore

Package: libcore
Status: install ok installed

Package: removed-pkg
Status: deinstall ok config-files
"""


class ListAndClosure(unittest.TestCase):
    def setUp(self):
        self.listed = check_deps.listed_packages(INSTALL_DEPS)
        self.installed = check_deps.parse_status(STATUS)
        self.allowed = check_deps.closure(self.listed, self.installed)

    def test_reads_only_the_package_list_of_install_deps(self):
        self.assertEqual(self.listed, ["app-dev", "qml-module-extra"])

    def test_closure_follows_depends_and_pre_depends_but_not_recommends(self):
        for package in ["app-dev", "libapp1", "libshared", "libwrapped", "libc-base", "font-provider"]:
            self.assertIn(package, self.allowed)
        self.assertNotIn("docs-pkg", self.allowed)
        self.assertNotIn("stray-pkg", self.allowed)
        self.assertNotIn("removed-pkg", self.installed)

    def test_base_system_is_on_every_root(self):
        self.assertIn("coreutils-like", self.allowed)
        self.assertIn("libcore", self.allowed)

    def test_alternatives_take_the_first_unless_one_is_there_already(self):
        # app-dev takes tool-a; qml-module-extra's "tool-b | tool-a" is then met by tool-a already.
        self.assertIn("tool-a", self.allowed)
        self.assertNotIn("tool-b", self.allowed)

    def test_package_list_without_packages_is_an_error(self):
        with self.assertRaises(ValueError):
            check_deps.listed_packages("#!/bin/sh\napt-get install foo\n")


class Problems(unittest.TestCase):
    def setUp(self):
        listed = check_deps.listed_packages(INSTALL_DEPS)
        self.allowed = check_deps.closure(listed, check_deps.parse_status(STATUS))

    def problems(self, owner):
        found = [check_deps.Found("/usr/lib/libthing.so", "THING_LIBRARY of the CMake cache")]
        return check_deps.problems(found, {"/usr/lib/libthing.so": owner}, self.allowed)

    def test_verdict_by_the_package_that_holds_the_file(self):
        cases = [
            (["app-dev"], None),               # listed
            (["libwrapped"], None),            # a dependency of a dependency
            (["font-provider"], None),         # provides a virtual package that is depended on
            (["docs-pkg"], "docs-pkg"),        # only recommended
            (["tool-b"], "tool-b"),            # the alternative apt would not take
            (["stray-pkg"], "stray-pkg"),      # installed here by hand, nothing pulls it in
            (["stray-pkg", "libshared"], None),  # shared file: one holder is enough
        ]
        for owner, named in cases:
            with self.subTest(owner=owner):
                messages = self.problems(owner)
                if named is None:
                    self.assertEqual(messages, [])
                else:
                    self.assertEqual(len(messages), 1)
                    self.assertIn(f"package {named} ", messages[0])
                    self.assertIn("/usr/lib/libthing.so", messages[0])
                    self.assertIn("THING_LIBRARY", messages[0])

    def test_file_of_no_package_is_reported_with_its_name(self):
        messages = self.problems([])
        self.assertEqual(len(messages), 1)
        self.assertIn("/usr/lib/libthing.so", messages[0])
        self.assertIn("in no Debian package", messages[0])


class WhatTheBuildFound(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        os.makedirs(os.path.join(self.root, "cmake", "Foo"))
        os.makedirs(os.path.join(self.root, "cmake", "bar"))
        os.makedirs(os.path.join(self.root, "cmake", "Empty"))
        os.makedirs(os.path.join(self.root, "build"))
        for path in ["cmake/Foo/FooConfig.cmake", "cmake/Foo/FooTargets.cmake", "cmake/bar/bar-config.cmake",
                     "libfoo.so", "build/generated.so"]:
            open(os.path.join(self.root, path), "w").close()

    def tearDown(self):
        self.folder.cleanup()

    def test_package_folders_and_file_paths_of_the_cache(self):
        r = self.root
        cache = "\n".join([
            "# This is the CMakeCache file.",
            f"Foo_DIR:PATH={r}/cmake/Foo",
            f"bar_DIR:PATH={r}/cmake/bar",
            f"Empty_DIR:PATH={r}/cmake/Empty",
            "Missing_DIR:PATH=Missing_DIR-NOTFOUND",
            f"FOO_LIBRARY:FILEPATH={r}/libfoo.so",
            "BAZ_LIBRARY:FILEPATH=BAZ_LIBRARY-NOTFOUND",
            f"OPENGL_glu_LIBRARY:FILEPATH={r}/libfoo.so",
            f"GENERATED:FILEPATH={r}/build/generated.so",
            f"CMAKE_COMMAND:INTERNAL={r}/libfoo.so",
            f"SOMETHING:INTERNAL={r}/libfoo.so",
            "FOO_INCLUDE_DIR:PATH=/usr/include",
        ])
        found = check_deps.cache_findings(cache, inside=(f"{r}/build",))
        self.assertEqual([(f.path, f.reason.split()[0]) for f in found], [
            (f"{r}/cmake/Foo/FooConfig.cmake", "Foo_DIR"),
            (f"{r}/cmake/bar/bar-config.cmake", "bar_DIR"),
            (f"{r}/libfoo.so", "FOO_LIBRARY"),
            (f"{r}/libfoo.so", "CMAKE_COMMAND"),
        ])

    def test_pkg_config_modules_without_keywords_or_versions(self):
        cache = ("__pkg_config_arguments_FFMPEG:INTERNAL=REQUIRED;IMPORTED_TARGET;libavformat;libavcodec>=59\n"
                 "__pkg_config_arguments_SODIUM:INTERNAL=QUIET;libsodium\n"
                 "__pkg_config_checked_SODIUM:INTERNAL=1\n")
        self.assertEqual(check_deps.pkg_config_modules(cache), ["libavformat", "libavcodec", "libsodium"])

    def test_qml_imports_leave_out_the_projects_own_and_file_imports(self):
        files = [
            ("a.qml", 'import QtQuick\nimport QtQuick.Controls.Material 2.15\nimport Movara.Shared\n'
                      'import "parts"\nimport "helpers.js" as Helpers\n'),
            ("b.qml", "pragma Singleton\n  import QtQuick\nimport Qt5Compat.GraphicalEffects as Effects\n"),
        ]
        self.assertEqual(check_deps.qml_imports(files, "Movara"), {
            "QtQuick": "a.qml:1",
            "QtQuick.Controls.Material": "a.qml:2",
            "Qt5Compat.GraphicalEffects": "b.qml:3",
        })

    def test_qml_module_comes_from_its_own_qmldir_or_an_enclosing_one_that_imports_it(self):
        qml = os.path.join(self.root, "qml")
        os.makedirs(os.path.join(qml, "QtQml", "WorkerScript"))
        with open(os.path.join(qml, "QtQml", "qmldir"), "w") as f:
            f.write("module QtQml\nimport QtQml.Models auto\n")
        open(os.path.join(qml, "QtQml", "WorkerScript", "qmldir"), "w").close()
        self.assertEqual(check_deps.module_qmldir(qml, "QtQml.WorkerScript"),
                         os.path.join(qml, "QtQml", "WorkerScript", "qmldir"))
        self.assertEqual(check_deps.module_qmldir(qml, "QtQml.Models"), os.path.join(qml, "QtQml", "qmldir"))
        self.assertIsNone(check_deps.module_qmldir(qml, "QtQml.Other"))
        self.assertIsNone(check_deps.module_qmldir(qml, "QtCharts"))

    def test_a_qml_module_brings_the_modules_its_qmldir_imports(self):
        qml = os.path.join(self.root, "qml")
        for module, text in [("QtQml", "module QtQml\nimport QtQml.Models auto\nimport QtQml.WorkerScript auto\n"),
                             ("QtQml/WorkerScript", "module QtQml.WorkerScript\n"),
                             ("QtQuick", "module QtQuick\nimport QtQml auto\n"),
                             ("Broken", "module Broken\ndepends Absent\n")]:
            os.makedirs(os.path.join(qml, module))
            with open(os.path.join(qml, module, "qmldir"), "w") as f:
                f.write(text)
        self.assertEqual(sorted(check_deps.module_qmldirs(qml, "QtQuick")), sorted(
            os.path.join(qml, module, "qmldir") for module in ["QtQuick", "QtQml", "QtQml/WorkerScript"]))
        self.assertIsNone(check_deps.module_qmldirs(qml, "Broken"))

    def test_libraries_that_the_link_steps_take_outside_the_tree(self):
        r = self.root
        ninja = (f"build bin/app: CXX_EXECUTABLE_LINKER main.o | {r}/build/liblocal.a /usr/lib/libQt6Core.so.6.4.2\n"
                 f"  LINK_LIBRARIES = {r}/build/liblocal.a  /usr/lib/libQt6Core.so.6.4.2  /usr/lib/libgmock.a"
                 "  -lpthread  -Wl,-rpath,/usr/lib:\n"
                 "  LINK_PATH = -L/usr/lib/x86_64-linux-gnu\n")
        self.assertEqual([f.path for f in check_deps.linked_libraries(ninja, inside=(f"{r}/build",))],
                         ["/usr/lib/libQt6Core.so.6.4.2", "/usr/lib/libgmock.a"])


if __name__ == "__main__":
    unittest.main()
