"""The start-up order's recorder on small inputs: which functions of a profile are the App library's and the
host's, how the
starts' lists merge into one order, and which functions the link can move on their own."""

import importlib.util
import os
import shutil
import subprocess
import tempfile
import unittest

RECORDER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "start-up-order", "record.py")
spec = importlib.util.spec_from_file_location("record", RECORDER)
record = importlib.util.module_from_spec(spec)
spec.loader.exec_module(record)

# A callgrind profile as the recorder reads it (names uncompressed): libApp's functions call into Qt, a call's
# object ("cob=") names only that callee, a function of no symbol stands as its address, code in a section
# that libApp's linker script adds names no object, and the host calls into libApp and into its own code.
PROFILE = """\
version: 1
creator: callgrind-3.19.0
ob=/opt/movara/libApp.so
fl=app.cpp
fn=_ZN6movara5startEv
1 10
cob=/usr/lib/libQt6Core.so.6
cfi=???
cfn=_ZN7QString4sizeEv
calls=1 0
1 5
fn=_ZN6movara8registerEv
2 4
cfn=_ZN6movara6helperEv
calls=2 0
2 3
ob=/usr/lib/libQt6Core.so.6
fn=_ZN7QString4sizeEv
3 1
cob=/opt/movara/libApp.so
cfn=_ZN6movara8callbackEv
calls=1 0
3 2
fn=_ZN7QObject5eventEv
4 1
ob=/opt/movara/libApp.so
fn=0x0000000000123456
5 1
fn=_ZN6movara5startEv
6 1
ob=???
fn=_ZN9QtPrivate8registerIN6movara4PageEEEvv
7 1
ob=/usr/lib/libQt6Gui.so.6
fn=_ZN7QWindow4showEv
8 1
"""
# The host's part: its entry calls into libApp, then into its own code.
PROFILE += "".join(line + "\n" for line in (
    "ob=/opt/movara/host", "fn=main", "9 1", "cob=/opt/movara/libApp.so", "cfn=_ZN6movara5startEv", "calls=1 0",
    "9 1", "cfn=_ZN4host7backendEv", "calls=1 0", "9 1"))


class FunctionsInProfile(unittest.TestCase):
    def test_names_each_binarys_functions_once_in_the_order_met(self):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "callgrind.out")
            with open(path, "w", encoding="utf-8") as out:
                out.write(PROFILE)
            ran = record.functions_in_profile(path)
        self.assertEqual(ran["libApp.so"],
                         ["_ZN6movara5startEv", "_ZN6movara8registerEv", "_ZN6movara6helperEv",
                          "_ZN6movara8callbackEv", "_ZN9QtPrivate8registerIN6movara4PageEEEvv"])
        self.assertEqual(ran["host"], ["main", "_ZN4host7backendEv"])


class Merged(unittest.TestCase):
    CASES = [
        ("one start keeps its order",
         [(False, ["a", "b", "c"])], ["a", "b", "c"]),
        ("what every start ran comes first, in the first start's order",
         [(False, ["x", "a", "b"]), (True, ["b", "a", "y"])], ["a", "b", "x", "y"]),
        ("then what only signed-out starts ran, the more starts the earlier; the signed-in start's own last",
         [(False, ["a", "o", "c"]), (False, ["o", "c"]), (True, ["i", "c"])], ["c", "o", "a", "i"]),
    ]

    def test_orders_the_starts(self):
        for name, starts, expected in self.CASES:
            with self.subTest(name):
                self.assertEqual(record.merged(starts), expected)


@unittest.skipUnless(shutil.which("c++") and shutil.which("ar") and shutil.which("readelf"), "needs a compiler")
class MovableFunctions(unittest.TestCase):
    """An archive in a build's app/ folder: a source's plain functions share its .text, an inline template has a
    section of its own, and a source compiled with -ffunction-sections gives each function one."""

    @staticmethod
    def large_function(name, attributes=""):
        body = "".join(f"  x = x * {n} + sink[{n % 7}];\n  sink[{n % 5}] = x;\n" for n in range(400))
        return f"extern volatile int sink[8];\n{attributes}int {name}(int x) {{\n{body}  return x;\n}}\n"

    def build(self, root, sources):
        folder = os.path.join(root, "app", "layer")
        os.makedirs(folder)
        objects = []
        for name, (text, flags) in sources.items():
            source = os.path.join(folder, name + ".cpp")
            with open(source, "w", encoding="utf-8") as out:
                out.write(text)
            objects.append(os.path.join(folder, name + ".o"))
            subprocess.run(["c++", "-O0", *flags, "-c", source, "-o", objects[-1]], check=True)
        subprocess.run(["ar", "rcs", os.path.join(folder, "liblayer.a"), *objects], check=True)
        for path in objects:
            os.remove(path)

    def test_moves_what_comes_alone_or_with_little(self):
        with tempfile.TemporaryDirectory() as scratch:
            self.build(scratch, {
                "batch": (self.large_function("busy") +
                          "int small(int x) { return x + 1; }\n"
                          "template <typename T> T twice(T x) { return x * 2; }\n"
                          "int useTwice(int x) { return twice(x); }\n", []),
                "resources": ("int initResources() { return 1; }\nint cleanupResources() { return 0; }\n", []),
                "sections": (self.large_function("alone") + "int beside(int x) { return x - 1; }\n",
                             ["-ffunction-sections"]),
                # A static initialiser among much other start-up code of its source.
                "init": (self.large_function("once", '__attribute__((section(".text.startup"))) ') +
                         "int seed();\nint value = seed();\n", ["-O2"]),
            })
            movable = record.movable_functions(scratch, ("app",))
        names = {"_Z4busyi", "_Z5smalli", "_Z5twiceIiET_S0_", "_Z8useTwicei", "_Z13initResourcesv",
                 "_Z16cleanupResourcesv", "_Z5alonei", "_Z6besidei", "_Z4oncei", "_GLOBAL__sub_I__Z4oncei"}
        self.assertEqual(movable & names, {"_Z5twiceIiET_S0_", "_Z13initResourcesv", "_Z16cleanupResourcesv",
                                           "_Z5alonei", "_Z6besidei", "_GLOBAL__sub_I__Z4oncei"})


if __name__ == "__main__":
    unittest.main()
