#!/usr/bin/env python3
"""Checks header_prefix.py on a small fake Qt and suite: a header gets a
precompiled prefix only when it reads every file of it through includes
outside any #if block, so a header that misses an include still fails."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "header_prefix.py")

QT = {
    "QtCore/qglobal.h": "#ifndef QGLOBAL_H\n#define QGLOBAL_H\n#endif\n",
    "QtCore/qstring.h": "#include <QtCore/qglobal.h>\n#ifndef QSTRING_H\n#define QSTRING_H\n#endif\n",
    "QtCore/QString": '#include "qstring.h"\n',
    "QtCore/qobject.h": "#ifndef QOBJECT_H\n#define QOBJECT_H\n#include <QtCore/qstring.h>\n#endif\n",
    "QtCore/QObject": '#include "qobject.h"\n',
    # Reaches qobject.h only under a condition: not a file its readers surely read.
    "QtCore/qmaybe.h": "#ifndef QMAYBE_H\n#define QMAYBE_H\n#if QT_CONFIG(thing)\n#include <QtCore/qobject.h>\n#endif\n#endif\n",
    "QtCore/QMaybe": '#include "qmaybe.h"\n',
    "QtGui/qimage.h": "#ifndef QIMAGE_H\n#define QIMAGE_H\n#include <QtCore/qstring.h>\n#endif\n",
    "QtGui/QImage": '#include "qimage.h"\n',
    "QtWidgets/qwidget.h": "#ifndef QWIDGET_H\n#define QWIDGET_H\n#include <QtCore/qobject.h>\n"
                           "#ifdef QT_SOMETHING\n#include <QtGui/qimage.h>\n#endif\n#endif\n",
    "QtWidgets/QWidget": '#include "qwidget.h"\n',
}

# name -> (text, expected prefix); four copies of each, as a prefix needs several users.
SUITE = {
    "Object": ("#pragma once\n#include <QtCore/QObject>\n", "QtCore/qobject.h"),
    "Widget": ("#ifndef W_H\n#define W_H\n#include <QtWidgets/QWidget>\n#endif\n", "QtWidgets/qwidget.h"),
    # qobject.h through another suite header, qimage.h itself.
    "ObjectImage": ('#include <Mod/Object1.h>\n#include <QtGui/QImage>\n', "QtCore/qobject.h,QtGui/qimage.h"),
    # Qt's conditional include of qimage.h gives no qimage prefix.
    "WidgetOnly": ("#include <QtWidgets/QWidget>\n", "QtWidgets/qwidget.h"),
    "String": ("#include <QtCore/QString>\n", "QtCore/qstring.h"),
    # Its own include under a condition does not count.
    "Conditional": ("#ifndef C_H\n#define C_H\n#ifdef FEATURE\n#include <QtCore/QObject>\n#endif\n#endif\n",
                    "none"),
    # Nor does one under a condition inside Qt.
    "Maybe": ("#include <QtCore/QMaybe>\n", "none"),
    "Plain": ("#pragma once\nstruct Plain {};\n", "none"),
}


class HeaderPrefix(unittest.TestCase):
    def run_script(self, root, extra=None):
        qt = os.path.join(root, "qt")
        for name, text in QT.items():
            os.makedirs(os.path.dirname(os.path.join(qt, name)), exist_ok=True)
            with open(os.path.join(qt, name), "w") as f:
                f.write(text)
        entries = []
        suite = dict(SUITE)
        suite.update(extra or {})
        for base, (text, _) in suite.items():
            for copy in range(1, 5):
                path = os.path.join(root, "src", f"{base}{copy}.h")
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
                entries.append(f"Mod|{path}")
        qt_dirs = ":".join([qt] + [os.path.join(qt, m) for m in ("QtCore", "QtGui", "QtWidgets")])
        out = os.path.join(root, "prefixes.txt")
        subprocess.run([sys.executable, SCRIPT, out, qt_dirs] + entries, check=True)
        with open(out) as f:
            return dict(line.rstrip("\n").split("\t") for line in f)

    def test_prefixes_follow_unconditional_includes(self):
        with tempfile.TemporaryDirectory() as root:
            got = self.run_script(root)
        for base, (_, expected) in SUITE.items():
            for copy in range(1, 5):
                with self.subTest(header=f"{base}{copy}"):
                    self.assertEqual(got[f"Mod/{base}{copy}.h"], expected)

    def test_include_cycle_ends(self):
        cycle = {
            "Ping": ("#ifndef PING_H\n#define PING_H\n#include <Mod/Pong1.h>\n#include <QtCore/QString>\n#endif\n",
                     "QtCore/qstring.h"),
            "Pong": ("#ifndef PONG_H\n#define PONG_H\n#include <Mod/Ping1.h>\n#endif\n", "QtCore/qstring.h"),
        }
        with tempfile.TemporaryDirectory() as root:
            got = self.run_script(root, cycle)
        self.assertEqual(got["Mod/Ping2.h"], "QtCore/qstring.h")
        # Pong1 reaches QString through Ping1, which includes it unconditionally.
        self.assertEqual(got["Mod/Pong1.h"], "QtCore/qstring.h")

    def test_few_users_get_no_prefix_of_their_own(self):
        with tempfile.TemporaryDirectory() as root:
            qt = os.path.join(root, "qt")
            for name, text in QT.items():
                os.makedirs(os.path.dirname(os.path.join(qt, name)), exist_ok=True)
                with open(os.path.join(qt, name), "w") as f:
                    f.write(text)
            path = os.path.join(root, "Lone.h")
            with open(path, "w") as f:
                f.write("#include <QtGui/QImage>\n")
            out = os.path.join(root, "prefixes.txt")
            qt_dirs = ":".join([qt, os.path.join(qt, "QtGui")])
            subprocess.run([sys.executable, SCRIPT, out, qt_dirs, f"Mod|{path}"], check=True)
            with open(out) as f:
                self.assertEqual(f.read(), "Mod/Lone.h\tnone\n")


if __name__ == "__main__":
    unittest.main()
