#!/usr/bin/env python3
"""test_parts.py EXE NAME PARTS OUT PROPERTIES_FILE [VAR=value ...]

Run after each build of a long Qt Test program: asks it for its test functions
and data rows (-datatags) and writes CTest entries NAME_1ofN .. NAME_NofN to OUT
that run them in N separate processes, every function's rows dealt out in turn
so the parts take about as long. PROPERTIES_FILE holds the set_tests_properties
arguments all parts share. VAR=value pairs are set while the program lists its
rows: those of an entry whose environment chooses the rows it runs.
"""

import os
import subprocess
import sys


def bracket(text):
    # The closing mark may not appear inside, nor begin inside and end in the mark itself.
    level = 0
    while "]" + "=" * level + "]" in text + "]" + "=" * level:
        level += 1
    eq = "=" * level
    return "[%s[%s]%s]" % (eq, text, eq)


def main(exe, name, parts, out, properties_file, *assignments):
    parts = int(parts)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="qt.qpa.*=false",
               ASAN_OPTIONS="detect_leaks=0")
    for assignment in assignments:
        key, sep, value = assignment.partition("=")
        if not sep or not key:
            sys.stderr.write("test_parts: %r is not VAR=value\n" % assignment)
            return 2
        env[key] = value
    done = subprocess.run([exe, "-datatags"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                          text=True, errors="replace")
    if done.returncode != 0:
        sys.stderr.write(done.stderr)
        sys.stderr.write("test_parts: %s -datatags failed (%d)\n" % (exe, done.returncode))
        return 1
    rows = []
    whole = False
    for line in done.stdout.splitlines():
        # "<Class> <function>" or "<Class> <function> <row tag>"; a tag may hold spaces.
        fields = line.split(" ", 2)
        if len(fields) < 2 or not fields[1]:
            continue
        function = fields[1]
        tag = fields[2] if len(fields) > 2 else ""
        if "__global__" in tag:
            # Rows of global data cannot be named one by one.
            whole = True
        if function in ("initTestCase", "cleanupTestCase", "init", "cleanup"):
            continue
        rows.append(function + ":" + tag if tag else function)
    with open(properties_file, encoding="utf-8") as f:
        properties = f.read().strip()
    text = ""
    if whole or len(rows) < parts:
        text += "add_test(%s %s)\n" % (bracket(name), bracket(exe))
        text += "set_tests_properties(%s PROPERTIES %s)\n" % (bracket(name), properties)
    else:
        shares = [rows[k::parts] for k in range(parts)]
        for k, share in enumerate(shares, 1):
            test = "%s_%dof%d" % (name, k, parts)
            text += "add_test(%s %s %s)\n" % (bracket(test), bracket(exe), " ".join(bracket(r) for r in share))
            text += "set_tests_properties(%s PROPERTIES %s)\n" % (bracket(test), properties)
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
