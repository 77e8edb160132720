#!/usr/bin/env python3
"""Picks, for each installed header, the precompiled Qt prefix its check may use.

A check must still fail when a header misses an include, so a prefix is only
given to a header that is certain to read every file of it anyway: each Qt
header of the prefix lies in the header's include closure, followed through the
suite's and Qt's own files but only through includes outside any #if block (an
include guard does not count). What the prefix brings in beyond those files is
what they include themselves, which the header reads too.

usage: header_prefix.py OUTPUT QTDIR[:QTDIR...] MODULE|PATH...
Writes "Module/Name.h<TAB>prefix" lines; prefix is a comma-separated list of Qt
headers (as in "QtCore/qobject.h,QtGui/qimage.h") or "none".
"""
import os
import re
import sys

# Tried in order; the first whose every file a header reads is its prefix. The
# larger ones first: each saves the parse of what it holds.
CANDIDATES = [
    ("QtWidgets/qwidget.h",),
    ("QtWidgets/qstyle.h",),
    ("QtCore/qobject.h", "QtGui/qimage.h"),
    ("QtCore/qobject.h", "QtGui/qcolor.h"),
    ("QtCore/qobject.h",),
    ("QtGui/qimage.h",),
    ("QtCore/qmetatype.h",),
    ("QtCore/qstring.h",),
]
# A prefix is compiled once per build: one that few headers would use costs more than it saves.
MIN_USERS = 4

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITION = re.compile(r'\s*#\s*(if|ifdef|ifndef)\b\s*(\w*)')
DEFINE = re.compile(r'\s*#\s*define\s+(\w+)')
ENDIF = re.compile(r'\s*#\s*endif\b')


def unconditional_includes(path):
    """The includes outside any #if block (an include guard does not count), as (quoted, name)."""
    lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
    found, depth, guard_depth = [], 0, None
    for index, line in enumerate(lines):
        condition = CONDITION.match(line)
        if condition:
            depth += 1
            if guard_depth is None and condition.group(1) == "ifndef":
                following = next((l for l in lines[index + 1:] if l.strip()), "")
                defined = DEFINE.match(following)
                if defined and defined.group(1) == condition.group(2):
                    guard_depth = depth
            continue
        if ENDIF.match(line):
            depth -= 1
            continue
        include = INCLUDE.match(line)
        if include and depth == (1 if guard_depth == 1 else 0):
            found.append((include.group(1) == '"', include.group(2)))
    return found


def main():
    output, qt_dirs, entries = sys.argv[1], [d for d in sys.argv[2].split(":") if d], sys.argv[3:]
    suite = {}
    for entry in entries:
        module, path = entry.split("|", 1)
        suite[module + "/" + os.path.basename(path)] = path

    def resolve(quoted, name, including):
        """The file an include reads, as the compiler finds it, or None when it is not ours or Qt's."""
        if name in suite:
            return suite[name]
        if quoted:
            candidate = os.path.join(os.path.dirname(including), name)
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        for folder in qt_dirs:
            candidate = os.path.join(folder, name)
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        return None

    edges = {}

    def closure(path):
        """Every file reachable from path through unconditional includes, path included."""
        found, pending = {path}, [path]
        while pending:
            current = pending.pop()
            if current not in edges:
                targets = (resolve(quoted, name, current) for quoted, name in unconditional_includes(current))
                edges[current] = [target for target in targets if target]
            for target in edges[current]:
                if target not in found:
                    found.add(target)
                    pending.append(target)
        return found

    candidates = []
    for candidate in CANDIDATES:
        files = [resolve(False, name, "") for name in candidate]
        if all(files):
            candidates.append((candidate, set(files)))

    reads = {name: closure(os.path.realpath(path)) for name, path in suite.items()}
    choice = {}
    remaining = set(suite)
    for candidate, files in candidates:
        users = {name for name in remaining if files <= reads[name]}
        if len(users) >= MIN_USERS:
            for name in users:
                choice[name] = ",".join(candidate)
            remaining -= users

    with open(output + ".tmp", "w", encoding="utf-8") as out:
        for name in sorted(suite):
            out.write(f"{name}\t{choice.get(name, 'none')}\n")
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
