#!/usr/bin/env python3
"""Turns the text data files of the App (one JSON file per locale) into the typed C++ text tree.

The base locale's file (en.json) defines the tree: every group, every leaf and every function's arguments.
Another locale's file may hold any part of the same tree; the base locale answers for whatever it lacks.

Data file form:
  group            "name": { ...members in table order... }
  plain text       "name": "text"
  parameterised    "name(a, b: int)": "text with {a} and {b}"   (without a signature the arguments are the
                   placeholders in the order they first appear, all texts)
  plural text      "name(n)": {"one": "1 set", "other": "{n} sets"}   forms zero, one, two, few, many, other;
                   other is required; the count is the argument typed count, else the one named n
  rich text        "name(user: span, workout: span)": "{user} finished {workout}"
  map leaf         "name(map)": {"stored value": "display text", ...}
  list leaf        "name": ["first", "second"]
  key-only group   "name(keyOnly)": { ... }   its texts (and its child groups' texts) are reached by dotted key
                   only: the typed tree has no group type for it
Argument types: text (default), int, num, real, count, span. A num shows a whole value without decimals ("3"),
a real with ".0" ("3.0"). A locale other than the base needs no signatures.

Outputs, in the output folder: <prefix>.generated.h (root and view singleton), <prefix>-catalog.generated.cpp
(keys, arguments and the texts of every locale), and <prefix>-shard<N>.generated.h/.cpp (the group types,
spread over N shards so that they compile in parallel).
"""

import argparse
import json
import os
import re
import sys

# In the order of AppLocale; the first is the base locale.
LOCALES = ['en', 'de', 'fr']
FORMS = ['zero', 'one', 'two', 'few', 'many', 'other']
PARAM_TYPES = {'text': 'text', 'int': 'integer', 'num': 'number', 'real': 'real', 'count': 'count', 'span': 'span'}
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
MEMBER_KEY = re.compile(r'^([A-Za-z_][A-Za-z0-9_]*)(?:\((.*)\))?$')
PLACEHOLDER = re.compile(r'\{([A-Za-z_][A-Za-z0-9_]*)\}')

# Names that cannot be C++ members of a QObject: keywords, alternative tokens and QObject's own members.
RESERVED = set('''
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template
this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t
while xor xor_eq signals slots emit foreach forever
blockSignals bindingStorage childEvent children connect connectNotify customEvent deleteLater destroyed
disconnect disconnectNotify dumpObjectInfo dumpObjectTree dynamicPropertyNames event eventFilter findChild
findChildren inherits installEventFilter isQuickItemType isSignalConnected isWidgetType isWindowType
killTimer metaObject moveToThread objectName objectNameChanged parent property qt_metacall qt_metacast
receivers removeEventFilter sender senderSignalIndex setObjectName setParent setProperty signalsBlocked
startTimer staticMetaObject thread timerEvent tr d_ptr
'''.split())


class DataError(Exception):
    pass


class Param:
    def __init__(self, name, type_):
        self.name, self.type = name, type_


class Leaf:
    """A member of a group that holds texts: plain, parameterised, plural, rich, map or list."""

    def __init__(self, name, path, kind, params, value):
        self.name, self.path, self.kind, self.params, self.value = name, path, kind, params, value
        self.first_id = None
        self.count = 1


class Group:
    def __init__(self, name, path, key_only=False):
        self.name, self.path, self.members, self.key_only = name, path, [], key_only

    def class_name(self, suffix):
        return 'Translations' + ''.join(s[0].upper() + s[1:] for s in self.path) + suffix

    def groups(self):
        return [m for m in self.members if isinstance(m, Group)]

    def typed_members(self):
        """The members that the typed tree holds: all but the key-only groups."""
        return [m for m in self.members if not (isinstance(m, Group) and m.key_only)]


def where(path):
    return '.'.join(path) or '(root)'


def split_member_key(key, path):
    m = MEMBER_KEY.match(key)
    if not m:
        raise DataError('%s: "%s" is not a member name' % (where(path), key))
    return m.group(1), m.group(2)


def parse_signature(signature, path):
    params = []
    for part in [p.strip() for p in signature.split(',')] if signature.strip() else []:
        name, _, type_ = [s.strip() for s in part.partition(':')]
        if not IDENT.match(name) or name in ('map', 'keyOnly'):
            raise DataError('%s: "%s" is not an argument name' % (where(path), name))
        if (type_ or 'text') not in PARAM_TYPES:
            raise DataError('%s: argument type "%s" is not one of %s' % (where(path), type_, ', '.join(PARAM_TYPES)))
        if any(p.name == name for p in params):
            raise DataError('%s: argument "%s" is named twice' % (where(path), name))
        params.append(Param(name, PARAM_TYPES[type_ or 'text']))
    return params


def placeholders(text):
    return PLACEHOLDER.findall(text)


def check_placeholders(texts, params, path):
    names = {p.name for p in params}
    for text in texts:
        for used in placeholders(text):
            if used not in names:
                raise DataError('%s: "{%s}" is not an argument of this text' % (where(path), used))


def parse_base_leaf(name, signature, value, path):
    if isinstance(value, list):
        if signature is not None or not all(isinstance(v, str) for v in value):
            raise DataError('%s: a list holds texts only and takes no arguments' % where(path))
        leaf = Leaf(name, path, 'list', [], value)
        leaf.count = len(value)
        return leaf
    if isinstance(value, dict) and signature == 'map':
        if not all(isinstance(v, str) for v in value.values()):
            raise DataError('%s: a map holds texts only' % where(path))
        leaf = Leaf(name, path, 'map', [], list(value.items()))
        leaf.count = len(value)
        return leaf
    if isinstance(value, dict):
        params = parse_signature(signature, path)
        unknown = [f for f in value if f not in FORMS]
        if unknown or 'other' not in value or not all(isinstance(v, str) for v in value.values()):
            raise DataError('%s: a plural text has the forms %s, other among them' % (where(path), ', '.join(FORMS)))
        counts = [p for p in params if p.type == 'count'] or [p for p in params if p.name == 'n']
        if len(counts) != 1:
            raise DataError('%s: a plural text needs one count argument (typed count, or named n)' % where(path))
        counts[0].type = 'count'
        check_placeholders(value.values(), params, path)
        return Leaf(name, path, 'plural', params, {f: value[f] for f in FORMS if f in value})
    if not isinstance(value, str):
        raise DataError('%s: a leaf is a text, a plural, a map or a list' % where(path))
    if signature is None:
        params = []
        for used in placeholders(value):
            if not any(p.name == used for p in params):
                params.append(Param(used, 'text'))
    else:
        params = parse_signature(signature, path)
        check_placeholders([value], params, path)
        missing = [p.name for p in params if p.name not in placeholders(value)]
        if missing:
            raise DataError('%s: the text does not use %s' % (where(path), ', '.join(missing)))
    spans = [p for p in params if p.type == 'span']
    if spans and len(spans) != len(params):
        raise DataError('%s: every argument of a rich text is a span' % where(path))
    if any(p.type == 'count' for p in params):
        raise DataError('%s: only a plural text has a count' % where(path))
    kind = 'rich' if spans else ('parameterised' if params else 'plain')
    return Leaf(name, path, kind, params, value)


def parse_base_group(obj, group):
    if not isinstance(obj, dict):
        raise DataError('%s: a group is an object' % where(group.path))
    seen = set()
    for key, value in obj.items():
        name, signature = split_member_key(key, group.path)
        if name in seen:
            raise DataError('%s: "%s" is there twice' % (where(group.path), name))
        seen.add(name)
        path = group.path + [name]
        if isinstance(value, dict) and signature in (None, 'keyOnly'):
            if signature and not group.path:
                raise DataError('%s: a top-level group is typed' % where(path))
            child = Group(name, path, group.key_only or signature == 'keyOnly')
            parse_base_group(value, child)
            group.members.append(child)
        else:
            if not group.path:
                raise DataError('the root holds groups only, not "%s"' % name)
            group.members.append(parse_base_leaf(name, signature, value, path))


def flat_keys(group):
    """Every dotted key in table order: (key, leaf, entry); map and list leaves give one key per entry."""
    keys = []
    for member in group.members:
        if isinstance(member, Group):
            keys.extend(flat_keys(member))
            continue
        base = '.'.join(member.path)
        member.first_id = None
        if member.kind == 'map':
            for entry, _ in member.value:
                keys.append(('%s.%s' % (base, '"%s"' % entry if '.' in entry else entry), member, entry))
        elif member.kind == 'list':
            for index in range(len(member.value)):
                keys.append(('%s.%d' % (base, index), member, index))
        else:
            keys.append((base, member, None))
    return keys


def base_texts(leaf, entry):
    """The base locale's entry of a key: a template, or a dict of plural forms."""
    if leaf.kind == 'map':
        return dict(leaf.value)[entry]
    if leaf.kind == 'list':
        return leaf.value[entry]
    return leaf.value


def parse_locale(obj, group, path, out):
    """Collects another locale's texts by dotted key, checked against the base tree."""
    if not isinstance(obj, dict):
        raise DataError('%s: a group is an object' % where(path))
    members = {m.name: m for m in group.members}
    for key, value in obj.items():
        name, signature = split_member_key(key, path)
        here = path + [name]
        member = members.get(name)
        if member is None:
            raise DataError('%s: the base locale has no such member' % where(here))
        if isinstance(member, Group):
            parse_locale(value, member, here, out)
            continue
        base = '.'.join(here)
        if member.kind == 'map':
            if not isinstance(value, dict):
                raise DataError('%s: a map in the base locale' % base)
            entries = dict(member.value)
            for entry, text in value.items():
                if entry not in entries or not isinstance(text, str):
                    raise DataError('%s: "%s" is not an entry of the map' % (base, entry))
                out['%s.%s' % (base, '"%s"' % entry if '.' in entry else entry)] = text
        elif member.kind == 'list':
            if not isinstance(value, list) or len(value) > len(member.value) or not all(isinstance(v, str) for v in value):
                raise DataError('%s: a list of at most %d texts in the base locale' % (base, len(member.value)))
            for index, text in enumerate(value):
                out['%s.%d' % (base, index)] = text
        elif member.kind == 'plural':
            if not isinstance(value, dict) or 'other' not in value or any(f not in FORMS for f in value):
                raise DataError('%s: a plural text with an other form in the base locale' % base)
            check_placeholders(value.values(), member.params, here)
            out[base] = {f: value[f] for f in FORMS if f in value}
        else:
            if not isinstance(value, str):
                raise DataError('%s: a text in the base locale' % base)
            check_placeholders([value], member.params, here)
            out[base] = value


# ---------------------------------------------------------------------------------------------------- C++ output

def cpp_string(text):
    out = []
    for ch in text:
        code = ord(ch)
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '?':
            out.append('\\?')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\t':
            out.append('\\t')
        elif 0x20 <= code < 0x7f:
            out.append(ch)
        elif code < 0x20 or code == 0x7f:
            out.append('\\%03o' % code)
        elif code <= 0xffff:
            out.append('\\u%04x' % code)
        else:
            out.append('\\U%08x' % code)
    return 'u"%s"' % ''.join(out)


def member_name(name):
    return name + '_' if name in RESERVED else name


PARAM_CPP = {'text': 'const QString &', 'integer': 'int ', 'number': 'double ', 'real': 'double ', 'count': 'double ',
             'span': 'const movara::TextSpan &'}
PARAM_ENUM = {'text': 'text', 'integer': 'integer', 'number': 'number', 'real': 'real', 'count': 'count',
              'span': 'span'}


def param_text(param):
    name = member_name(param.name)
    if param.type == 'integer':
        return 'QString::number(%s)' % name
    if param.type in ('number', 'count'):
        return 'movara::numberText(%s)' % name
    if param.type == 'real':
        return 'movara::realText(%s)' % name
    return name


def signature_of(leaf):
    return ', '.join(PARAM_CPP[p.type] + member_name(p.name) for p in leaf.params)


def declarations(group, ns, suffix):
    cls = group.class_name(suffix)
    props, methods, fields = [], [], []
    for m in group.typed_members():
        name = member_name(m.name)
        if isinstance(m, Group):
            child = m.class_name(suffix)
            props.append('    Q_PROPERTY(%s::%s *%s READ %s CONSTANT)' % (ns, child, name, name))
            methods.append('    %s *%s() const;' % (child, name))
            fields.append('    mutable std::unique_ptr<%s> m_%sGroup;' % (child, name))
        elif m.kind == 'plain':
            props.append('    Q_PROPERTY(QString %s READ %s CONSTANT)' % (name, name))
            methods.append('    QString %s() const;' % name)
        elif m.kind == 'list':
            props.append('    Q_PROPERTY(QStringList %s READ %s CONSTANT)' % (name, name))
            methods.append('    QStringList %s() const;' % name)
        elif m.kind == 'map':
            methods.append('    movara::TextMap %s() const;' % name)
        elif m.kind == 'rich':
            methods.append('    movara::RichText %s(%s) const;' % (name, signature_of(m)))
        else:
            methods.append('    Q_INVOKABLE QString %s(%s) const;' % (name, signature_of(m)))
    lines = ['/// The texts of "%s".' % '.'.join(group.path),
             'class %s : public QObject {' % cls, '    Q_OBJECT', '    QML_ANONYMOUS'] + props
    lines += ['public:', '    explicit %s(const movara::TextTree &tree);' % cls, '    ~%s() override;' % cls, '']
    lines += methods + ['', 'private:', '    const movara::TextTree &m_tree;'] + fields + ['};', '']
    return lines


def definitions(group, suffix):
    cls = group.class_name(suffix)
    lines = ['%s::%s(const movara::TextTree &tree) : m_tree(tree) {}' % (cls, cls), '%s::~%s() = default;' % (cls, cls), '']
    for m in group.typed_members():
        name = member_name(m.name)
        if isinstance(m, Group):
            child = m.class_name(suffix)
            lines += ['%s *%s::%s() const' % (child, cls, name), '{',
                      '    if (!m_%sGroup)' % name,
                      '        m_%sGroup = std::make_unique<%s>(m_tree);' % (name, child),
                      '    return m_%sGroup.get();' % name, '}', '']
            continue
        args = ', '.join(param_text(p) for p in m.params)
        if m.kind == 'plain':
            head, body = 'QString %s::%s() const' % (cls, name), 'm_tree.textOf(%d)' % m.first_id
        elif m.kind == 'list':
            head, body = 'QStringList %s::%s() const' % (cls, name), 'm_tree.listOf(%d, %d)' % (m.first_id, m.count)
        elif m.kind == 'map':
            prefix = len('.'.join(m.path).encode('utf-16-le')) // 2 + 1
            head = 'movara::TextMap %s::%s() const' % (cls, name)
            body = 'm_tree.mapOf(%d, %d, %d)' % (m.first_id, m.count, prefix)
        elif m.kind == 'rich':
            head = 'movara::RichText %s::%s(%s) const' % (cls, name, signature_of(m))
            body = 'm_tree.richOf(%d, {%s})' % (m.first_id, ', '.join(member_name(p.name) for p in m.params))
        elif m.kind == 'plural':
            count = next(p for p in m.params if p.type == 'count')
            head = 'QString %s::%s(%s) const' % (cls, name, signature_of(m))
            body = 'm_tree.pluralOf(%d, %s, {%s})' % (m.first_id, member_name(count.name), args)
        else:
            head = 'QString %s::%s(%s) const' % (cls, name, signature_of(m))
            body = 'm_tree.formatOf(%d, {%s})' % (m.first_id, args)
        lines += [head, '{', '    return %s;' % body, '}', '']
    return lines


def post_order(group):
    """The typed groups under and including a group, children first."""
    if group.key_only:
        return []
    out = []
    for child in group.groups():
        out.extend(post_order(child))
    out.append(group)
    return out


def open_ns(ns):
    return ['namespace %s {' % ns, '']


def close_ns(ns):
    return ['} // namespace %s' % ns, '']


def write(path, lines):
    text = '\n'.join(lines) + '\n'
    # Unchanged outputs keep their time stamps, so that a data change rebuilds only what it touches.
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


HEADER = ['// Generated from the text data files by tools/texts/generate-texts.py. Do not edit.']


def generate(root, keys, locale_texts, ns, prefix, shards, out_dir):
    suffix = LOCALES[0][0].upper() + LOCALES[0][1:]
    tops = root.groups()
    # Spread the top-level groups over the shards, the largest first onto the lightest shard.
    sizes = {g.name: sum(1 for k in keys if k[0].startswith(g.name + '.')) for g in tops}
    buckets = [[] for _ in range(shards)]
    for g in sorted(tops, key=lambda g: -sizes[g.name]):
        min(buckets, key=lambda b: sum(sizes[x.name] for x in b)).append(g)

    for index, bucket in enumerate(buckets, 1):
        base = '%s-shard%d.generated' % (prefix, index)
        h = HEADER + ['#pragma once', '', '#include "i18n/text-tree.h"', '', '#include <QObject>',
                      '#include <QString>', '#include <QStringList>', '#include <QtQml/qqmlregistration.h>', '',
                      '#include <memory>', ''] + open_ns(ns)
        cpp = HEADER + ['#include "%s.h"' % base, ''] + open_ns(ns)
        for top in sorted(bucket, key=lambda g: tops.index(g)):
            for group in post_order(top):
                h += declarations(group, ns, suffix)
                cpp += definitions(group, suffix)
        h += close_ns(ns)
        cpp += close_ns(ns) + ['#include "moc_%s.cpp"' % base]
        write(os.path.join(out_dir, base + '.h'), h)
        write(os.path.join(out_dir, base + '.cpp'), cpp)

    # The root and the view singleton.
    h = HEADER + ['#pragma once', '', '#include "i18n/text-catalog.h"', '#include "i18n/text-tree.h"',
                  '#include "i18n/texts-base.h"', '']
    h += ['#include "%s-shard%d.generated.h"' % (prefix, i) for i in range(1, shards + 1)]
    h += ['', '#include <QtQml/qqmlregistration.h>', '', '#include <memory>', '', 'class QJSEngine;',
          'class QQmlEngine;', ''] + open_ns(ns)
    h += ['/// The root of a text tree: its top-level groups, each made on first read and kept.',
          'class Translations : public movara::TextTree {', '    Q_OBJECT', '    QML_ANONYMOUS']
    h += ['    Q_PROPERTY(%s::%s *%s READ %s CONSTANT)' % (ns, g.class_name(suffix), member_name(g.name), member_name(g.name)) for g in tops]
    h += ['public:', '    Translations(const movara::TextCatalog &catalog, movara::AppLocale locale);',
          '    ~Translations() override;', '']
    h += ['    %s *%s() const;' % (g.class_name(suffix), member_name(g.name)) for g in tops]
    h += ['', 'private:'] + ['    mutable std::unique_ptr<%s> m_%sGroup;' % (g.class_name(suffix), member_name(g.name)) for g in tops]
    h += ['};', '']
    h += ['/// The texts that views bind to: the groups of the current tree, which follow every locale switch.',
          'class Texts : public movara::TextsBase {', '    Q_OBJECT', '    QML_ELEMENT', '    QML_SINGLETON']
    h += ['    Q_PROPERTY(%s::%s *%s READ %s NOTIFY treeChanged)' % (ns, g.class_name(suffix), member_name(g.name), member_name(g.name)) for g in tops]
    h += ['public:', '    static Texts &instance();', '    static Texts *create(QQmlEngine *, QJSEngine *);', '']
    h += ['    %s *%s() const;' % (g.class_name(suffix), member_name(g.name)) for g in tops]
    h += ['', 'private:', '    Texts();', '};', '',
          '/// The texts of this tree in C++.', 'const movara::TextCatalog &textCatalog();',
          '/// The tree of the active locale, or the base tree while that one is not built.',
          'Translations &currentTree();', ''] + close_ns(ns)
    write(os.path.join(out_dir, prefix + '.generated.h'), h)

    # The catalog: keys, arguments, sorted keys, every locale's texts, the root and the singleton.
    params, key_rows = [], []
    for key, leaf, entry in keys:
        leaf_params = leaf.params if entry is None else []
        kind = 'plain' if entry is not None else leaf.kind
        key_rows.append('    {%s, movara::TextKind::%s, %d, %d},' % (cpp_string(key), kind, len(params), len(leaf_params)))
        params.extend(leaf_params)
    cpp = HEADER + ['#include "%s.generated.h"' % prefix, '', '#include "i18n/locale-settings.h"', '',
                    '#include <QJSEngine>', '', '#include <span>', ''] + open_ns(ns) + ['namespace {', '']
    cpp += ['const movara::TextParam kParams[] = {']
    cpp += ['    {"%s", movara::TextParamType::%s},' % (p.name, PARAM_ENUM[p.type]) for p in params] or ['    {"", movara::TextParamType::text},']
    cpp += ['};', '', 'const movara::TextKeyInfo kKeys[] = {'] + key_rows + ['};', '']
    order = sorted(range(len(keys)), key=lambda i: keys[i][0].encode('utf-16-be'))
    cpp += ['const int kSortedKeys[] = {'] + ['    %s,' % ', '.join(str(i) for i in order[j:j + 20]) for j in range(0, len(order), 20)] + ['};', '']
    locale_refs = []
    for locale in LOCALES:
        texts = locale_texts.get(locale)
        if texts is None:
            locale_refs.append('nullptr')
            continue
        tag = locale[0].upper() + locale[1:]
        entries = []
        for i, (key, _, _) in enumerate(keys):
            value = texts.get(key)
            if value is None:
                entries.append('    {nullptr, nullptr},')
            elif isinstance(value, dict):
                forms = ', '.join(cpp_string(value[f]) if f in value else 'nullptr' for f in FORMS)
                cpp += ['const movara::PluralForms kPlural%s%d{%s};' % (tag, i, forms)]
                entries.append('    {nullptr, &kPlural%s%d},' % (tag, i))
            else:
                entries.append('    {%s, nullptr},' % cpp_string(value))
        cpp += ['', 'const movara::TextEntry kEntries%s[] = {' % tag] + entries + ['};',
                'const movara::LocaleTexts kTexts%s{kEntries%s};' % (tag, tag), '']
        locale_refs.append('&kTexts' + tag)
    # Debug builds of a target that defines the macro show which texts a locale still takes from the base.
    cpp += ['#ifdef MOVARA_MARK_UNTRANSLATED_TEXTS', 'constexpr bool kMarkFallbacks = true;', '#else',
            'constexpr bool kMarkFallbacks = false;', '#endif', '']
    cpp += ['std::unique_ptr<movara::TextTree> makeRoot(const movara::TextCatalog &catalog, movara::AppLocale locale)',
            '{', '    return std::make_unique<Translations>(catalog, locale);', '}', '', '} // namespace', '']
    cpp += ['const movara::TextCatalog &textCatalog()', '{',
            '    static const movara::TextCatalog catalog{kKeys, std::span(kParams, %d), kSortedKeys, {%s}, makeRoot, kMarkFallbacks};'
            % (len(params), ', '.join(locale_refs)), '    return catalog;', '}', '']
    cpp += ['Translations &currentTree()', '{',
            '    return static_cast<Translations &>(movara::LocaleSettings::forCatalog(textCatalog()).currentTree());',
            '}', '']
    cpp += ['Translations::Translations(const movara::TextCatalog &catalog, movara::AppLocale locale)',
            '    : movara::TextTree(catalog, locale)', '{', '}', '', 'Translations::~Translations() = default;', '']
    for g in tops:
        name, cls = member_name(g.name), g.class_name(suffix)
        cpp += ['%s *Translations::%s() const' % (cls, name), '{', '    if (!m_%sGroup)' % name,
                '        m_%sGroup = std::make_unique<%s>(*this);' % (name, cls), '    return m_%sGroup.get();' % name, '}', '']
    cpp += ['Texts::Texts() : movara::TextsBase(movara::LocaleSettings::forCatalog(textCatalog())) {}', '',
            'Texts &Texts::instance()', '{', '    // Lives as long as the process, as the locale settings do.',
            '    static Texts *texts = new Texts();', '    return *texts;', '}', '',
            'Texts *Texts::create(QQmlEngine *, QJSEngine *)', '{', '    Texts *texts = &instance();',
            '    QJSEngine::setObjectOwnership(texts, QJSEngine::CppOwnership);', '    return texts;', '}', '']
    for g in tops:
        name, cls = member_name(g.name), g.class_name(suffix)
        cpp += ['%s *Texts::%s() const' % (cls, name), '{',
                '    return static_cast<Translations &>(settings().currentTree()).%s();' % name, '}', '']
    cpp += close_ns(ns)
    write(os.path.join(out_dir, prefix + '-catalog.generated.cpp'), cpp)


def load(path):
    with open(path, encoding='utf-8') as f:
        try:
            return json.load(f, object_pairs_hook=pairs_checked)
        except json.JSONDecodeError as error:
            raise DataError('%s: %s' % (path, error))


def pairs_checked(pairs):
    keys = [k for k, _ in pairs]
    duplicates = sorted({k for k in keys if keys.count(k) > 1})
    if duplicates:
        raise DataError('"%s" is there twice' % duplicates[0])
    return dict(pairs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--data-dir', required=True)
    parser.add_argument('--out-dir', required=True)
    parser.add_argument('--namespace', required=True)
    parser.add_argument('--prefix', required=True)
    parser.add_argument('--shards', type=int, default=4)
    args = parser.parse_args()

    try:
        files = {os.path.splitext(f)[0]: os.path.join(args.data_dir, f)
                 for f in sorted(os.listdir(args.data_dir)) if f.endswith('.json')}
        unknown = [name for name in files if name not in LOCALES]
        if unknown:
            raise DataError('%s.json: not a locale of the App (%s)' % (unknown[0], ', '.join(LOCALES)))
        if LOCALES[0] not in files:
            raise DataError('the base locale has no data file %s.json' % LOCALES[0])
        root = Group('', [])
        parse_base_group(load(files[LOCALES[0]]), root)
        keys = flat_keys(root)
        seen = set()
        for i, (key, leaf, entry) in enumerate(keys):
            if key in seen:
                raise DataError('the key "%s" is there twice' % key)
            seen.add(key)
            if leaf.first_id is None:
                leaf.first_id = i
        locale_texts = {LOCALES[0]: {k: base_texts(leaf, entry) for k, leaf, entry in keys}}
        for locale in LOCALES[1:]:
            if locale in files:
                texts = {}
                parse_locale(load(files[locale]), root, [], texts)
                locale_texts[locale] = texts
    except DataError as error:
        sys.exit('generate-texts: %s' % error)

    os.makedirs(args.out_dir, exist_ok=True)
    generate(root, keys, locale_texts, args.namespace, args.prefix, args.shards, args.out_dir)


if __name__ == '__main__':
    main()
