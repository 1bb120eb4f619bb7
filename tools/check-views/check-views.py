#!/usr/bin/env python3
"""Fails on a view that draws what the kit has a form for, naming its file and line.

The style's own popups are drawn through an elevation shader effect, which the software renderer leaves out (and the
whole surface with it), and they keep taking presses while their exit plays. A popup, menu, drawer, dialog or
drop-down of a view is therefore one of the kit's (KitPopup, KitMenu, KitDrawer, KitPageDialog, KitComboBox), or one
that draws its own surface and closes at once. A raised style button is drawn the same way: a highlighted one is the
kit's KitFilledButton, or draws its own background. A text a view shows comes from the text tree, never an English
literal, apart from the words and views that allowed-view-literals.txt lists. And a closed popup's content has no window, so a layout in it
that lost items is never polished, and the next resize lays out the items that are gone (a crash of the toolkit, met
after a language switch renews a list and the window is resized): inside a popup, the items a Repeater makes are laid
out by a positioner (Column, Row, Flow), which drops a lost item at once.
"""

import argparse
import fnmatch
import os
import re
import sys

SKIPPED = {".git", "build"}

POPUP_TYPES = {"Popup", "Dialog", "Menu", "Drawer"}
RAISED_BUTTONS = {"Button", "RoundButton"}
POPUPS = POPUP_TYPES | {"KitPopup", "KitMenu", "KitDrawer", "KitPageDialog", "ConfirmDialog"}
LAYOUTS = {"RowLayout", "ColumnLayout", "GridLayout"}
MAKERS = {"Repeater", "Instantiator"}
# An object declaration: an optional module qualifier, a type name, its opening brace; or a property taking one.
DECLARATION = re.compile(r"(?m)(?:^\s*|[:;{]\s*)(?:(\w+)\.)?([A-Z]\w*)\s*\{")


def blank_comments(text, blank_strings=True):
    """The text with its comments blanked, and the contents of its strings too unless asked to keep them; line
    breaks and columns kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            if blank_strings:
                out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            else:
                out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


class QmlObject:
    def __init__(self, qualifier, type_name, line, body, span):
        self.qualifier = qualifier
        self.type = type_name
        self.line = line
        # Where the body lies in the file, braces excluded.
        self.span = span
        self.parent = None
        # The body's own statements, without those of the objects inside it.
        self.own = own_statements(body)

    def within(self, types):
        """Whether an object of one of the types holds this one, at any depth."""
        holder = self.parent
        while holder is not None:
            if holder.type in types:
                return True
            holder = holder.parent
        return False

    def sets(self, pattern):
        return any(re.match(r"\s*(?:%s)\s*:" % pattern, statement) for statement in self.own)

    def value_of(self, name):
        for statement in self.own:
            found = re.match(r"\s*%s\s*:\s*(.*)" % re.escape(name), statement, re.S)
            if found:
                return found.group(1).strip()
        return None


def own_statements(body):
    statements, current, depth = [], [], 0
    for c in body:
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        if depth == 0 and c in "\n;":
            statements.append("".join(current))
            current = []
        elif depth == 0 or (depth == 1 and c == "{"):
            current.append(c)
    statements.append("".join(current))
    return [s for s in statements if s.strip()]


def objects_of(text):
    clean = blank_comments(text)
    found = []
    for match in DECLARATION.finditer(clean):
        start = match.end()
        depth, i = 1, start
        while depth and i < len(clean):
            depth += {"{": 1, "}": -1}.get(clean[i], 0)
            i += 1
        line = clean.count("\n", 0, match.start(2)) + 1
        found.append(QmlObject(match.group(1), match.group(2), line, clean[start:i - 1], (start, i - 1)))
    for obj in found:
        holders = [o for o in found if o is not obj and o.span[0] < obj.span[0] and obj.span[1] <= o.span[1]]
        obj.parent = max(holders, key=lambda o: o.span[0], default=None)
    return found


# The properties that put a text on screen, where a literal would be an English text in every language.
TEXT_PROPERTIES = {"text", "title", "placeholderText", "label", "subtitle", "description", "message", "hint", "hintText",
                   "ToolTip.text", "header", "buttonText", "emptyText", "confirmText", "cancelText", "descriptionText",
                   "heading", "caption", "errorText", "actionText", "labelText", "helperText", "tip", "prompt", "tooltip"}
TEXT_ASSIGNMENT = re.compile(r"(?<![\w.])(%s)\s*:" % "|".join(re.escape(p) for p in sorted(TEXT_PROPERTIES, key=len, reverse=True)))
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def expression_after(line, start):
    """The expression a property takes from `start` of the line: up to a ';', a ',' or a '}' outside brackets."""
    depth, i = 0, start
    while i < len(line):
        c = line[i]
        if c == '"':
            i += 1
            while i < len(line) and line[i] != '"':
                i += 2 if line[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return line[start:i]
            depth -= 1
        elif c in ";," and depth == 0:
            return line[start:i]
        i += 1
    return line[start:]


def shown_literals(expression):
    """The string literals of an expression that can be its value: whole, a branch of a condition or a piece
    joined with '+'; not the arguments of a call nor a side of a comparison."""
    shown = []
    for match in STRING.finditer(expression):
        before = expression[:match.start()].rstrip()
        after = expression[match.end():].lstrip()
        depth = before.count("(") - before.count(")")
        compared = re.search(r"(===|!==|==|!=)$", before) or re.match(r"(===|!==|==|!=)", after)
        if depth == 0 and not compared:
            shown.append(match.group(1))
    return shown


def is_words(literal):
    """A literal that reads as words: letters, and not markup, an address, a glyph escape, a colour, or one
    lower-case token (a symbol's ligature, a stored value)."""
    if not re.search(r"[A-Za-z]{2,}", literal) or re.search(r"<[a-z/]|://|^#|\\u", literal):
        return False
    return not re.fullmatch(r"[a-z][a-z0-9_]*|[A-Z0-9_]*_[A-Z0-9_]*", literal)


def literal_findings(text, allowed):
    findings = []
    clean = blank_comments(text, blank_strings=False)
    for number, line in enumerate(clean.split("\n"), 1):
        for match in TEXT_ASSIGNMENT.finditer(line):
            for literal in shown_literals(expression_after(line, match.end())):
                if is_words(literal) and literal not in allowed:
                    findings.append((number, 'the English literal "%s": give it a key of the text tree' % literal))
    return findings


def findings_of(text):
    """(line, message) for each declaration of the file that breaks a rule."""
    findings = []
    objects = objects_of(text)
    in_popup_file = bool(objects) and objects[0].type in POPUPS
    for obj in objects:
        if obj.type in MAKERS and obj.parent is not None and obj.parent.type in LAYOUTS \
                and (in_popup_file or obj.within(POPUPS)):
            findings.append((obj.line, "a %s in a %s of a popup: lay its items out in a Column, Row or Flow"
                                       % (obj.type, obj.parent.type)))
        if obj.type in POPUP_TYPES and obj.qualifier in (None, "T", "QQC", "QQC2", "Controls"):
            if not (obj.sets("exit") and obj.value_of("exit") == "null" and obj.sets("background")):
                findings.append((obj.line, "a bare %s: use the kit's (KitPopup, KitMenu, KitDrawer, KitPageDialog), or "
                                           "draw a background and set exit: null" % obj.type))
        elif obj.type == "ComboBox" and obj.qualifier in (None, "T", "QQC", "QQC2", "Controls"):
            if not (obj.sets("popup") or (obj.value_of("popup.exit") == "null" and obj.sets(r"popup\.background"))):
                findings.append((obj.line, "a bare ComboBox: use KitComboBox, or give it a popup of its own"))
        elif obj.type in RAISED_BUTTONS and obj.qualifier is None:
            highlighted = obj.value_of("highlighted")
            if highlighted not in (None, "false") and not obj.sets("background") and obj.value_of("flat") != "true":
                findings.append((obj.line, "a highlighted %s draws its face through a shader effect: use "
                                           "KitFilledButton, or draw a background" % obj.type))
    return findings


ALLOWED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "allowed-view-literals.txt")


def read_allowed(path=ALLOWED):
    """The globs of the views whose texts stay English, and the literals any view may show."""
    globs, literals = [], set()
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("path: "):
                globs.append(line[len("path: "):].strip())
            else:
                literals.add(line)
    return globs, literals


def exempt(relative, globs):
    return any(fnmatch.fnmatch(relative, glob) for glob in globs)


def check(root, allowed=None):
    globs, literals = allowed if allowed is not None else read_allowed()
    findings = []
    views = os.path.join(root, "app")
    for folder, subfolders, files in os.walk(views):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED)
        for name in sorted(files):
            if not name.endswith(".qml"):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8") as source:
                text = source.read()
            found = findings_of(text)
            if not exempt(relative, globs):
                found += literal_findings(text, literals)
            for line, message in sorted(found):
                findings.append((relative, line, message))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    findings = check(parser.parse_args().root)
    for path, line, message in findings:
        print(f"{path}:{line}: {message}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
