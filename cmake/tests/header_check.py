#!/usr/bin/env python3
"""Checks that one installed header compiles when it is the only one included.

header_check.py pch    CXX COMPILER_ID FLAGS_FILE OUT_PCH QT_HEADER
    Precompiles one Qt header (a "prefix") and notes the files it reads.
header_check.py header CXX COMPILER_ID FLAGS_FILE STAMP INCLUDE [PCH...]

A header is first run through the preprocessor alone, which lists every file
it reads (also the depfile Ninja uses to know when to check it again). Then it
is compiled for syntax and meaning, with the largest precompiled prefix whose
files the header reads anyway: the prefix only moves Qt headers the header
includes itself to the front, so whatever it leaves out is still missing. A
header whose suite files define Qt's configuration macros or undefine
anything gets no prefix, as it might read those Qt headers differently.
"""

import os
import re
import subprocess
import sys


def read_flags(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def depfile_paths(path):
    with open(path, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    # Escaped spaces stay inside one path.
    parts = re.split(r"(?<!\\)\s+", deps.strip())
    return [p.replace("\\ ", " ") for p in parts if p]


def run(cmd):
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.stdout.write(done.stdout)
        sys.stdout.write("\nheader check failed: %s\n" % " ".join(cmd))
    return done.returncode


def prefix_args(compiler_id, pch):
    if compiler_id == "Clang":
        return ["-include-pch", pch]
    # GCC takes <name>.gch in place of <name> when it fits the flags, and reads the text otherwise.
    return ["-include", pch[: -len(".gch")], "-Winvalid-pch"]


def make_pch(cxx, compiler_id, flags, out, qt_header):
    wrapper = out[: -len(".pch")] if out.endswith(".pch") else out[: -len(".gch")]
    with open(wrapper, "w", encoding="utf-8") as f:
        f.write("#include <%s>\n" % qt_header)
    rc = run([cxx] + flags + ["-x", "c++-header", wrapper, "-o", out, "-MD", "-MF", out + ".d"])
    return rc


QT_CONFIG_MACRO = re.compile(r"^\s*#\s*(define\s+(QT_|Q_)|undef\b)", re.M)


def suite_files_safe(paths):
    for p in paths:
        if "/qt6/" in p or p.startswith("/usr/"):
            continue
        try:
            with open(p, encoding="utf-8", errors="replace") as f:
                if QT_CONFIG_MACRO.search(f.read()):
                    return False
        except OSError:
            return False
    return True


def choose_prefix(pchs, reads):
    best, best_weight = None, 0
    for pch in pchs:
        wrapper = pch[:-4]
        try:
            files = [os.path.realpath(p) for p in depfile_paths(pch + ".d")]
        except OSError:
            continue
        files = [p for p in files if p != os.path.realpath(wrapper)]
        if files and all(p in reads for p in files) and len(files) > best_weight:
            best, best_weight = pch, len(files)
    return best


def check_header(cxx, compiler_id, flags, stamp, include, pchs):
    source = stamp + ".cpp"
    with open(source, "w", encoding="utf-8") as f:
        f.write("#include <%s>\n" % include)
    depfile = stamp + ".d"
    rc = run([cxx] + flags + ["-M", "-MT", stamp, "-MF", depfile, source])
    if rc != 0:
        return rc
    reads = {os.path.realpath(p) for p in depfile_paths(depfile)}
    pch = choose_prefix(pchs, reads) if suite_files_safe(reads) else None
    cmd = [cxx] + flags + ["-fsyntax-only"]
    if pch:
        cmd += prefix_args(compiler_id, pch)
    rc = run(cmd + [source])
    if rc != 0:
        return rc
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("%s\n" % (os.path.basename(pch) if pch else "no prefix"))
    return 0


def main(argv):
    mode = argv[1]
    cxx, compiler_id, flags_file = argv[2], argv[3], argv[4]
    flags = read_flags(flags_file)
    if mode == "pch":
        return make_pch(cxx, compiler_id, flags, argv[5], argv[6])
    if mode == "header":
        return check_header(cxx, compiler_id, flags, argv[5], argv[6], argv[7:])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
