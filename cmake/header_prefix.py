#!/usr/bin/env python3
"""Picks, for each installed header, the precompiled Qt prefix its check may use.

A check must still fail when a header misses an include, so a prefix is only
given to a header that is certain to read it anyway: one of the Qt classes the
header (or a suite header it includes, without a condition) includes derives
from the prefix's class, and a derived class's header reads its base's.

usage: header_prefix.py OUTPUT MODULE|PATH...
Writes "Module/Name.h<TAB>prefix" lines; prefix is qwidget, qstyle, qobject or none.
"""
import os
import re
import sys

WIDGETS = set("""QWidget QAbstractButton QToolButton QPushButton QCheckBox QRadioButton
QCommandLinkButton QFrame QLabel QLCDNumber QSplitter QStackedWidget QToolBox
QAbstractScrollArea QScrollArea QAbstractItemView QListView QTreeView QTableView QHeaderView
QColumnView QListWidget QTreeWidget QTableWidget QUndoView QTextEdit QTextBrowser
QPlainTextEdit QMdiArea QGraphicsView QScrollBar QAbstractSlider QSlider QDial QMenu QMenuBar
QLineEdit QComboBox QFontComboBox QTabBar QTabWidget QDialog QMessageBox QFileDialog
QColorDialog QFontDialog QInputDialog QProgressDialog QErrorMessage QWizard QWizardPage
QStatusBar QMainWindow QProgressBar QMdiSubWindow QToolBar QDockWidget QAbstractSpinBox
QSpinBox QDoubleSpinBox QDateTimeEdit QDateEdit QTimeEdit QGroupBox QRubberBand QSizeGrip
QCalendarWidget QSplashScreen QKeySequenceEdit QFocusFrame QDialogButtonBox""".split())
STYLES = set("QStyle QCommonStyle QProxyStyle".split())
OBJECTS = WIDGETS | STYLES | set("""QObject QAbstractItemModel QAbstractTableModel
QAbstractListModel QAbstractProxyModel QSortFilterProxyModel QIdentityProxyModel
QStandardItemModel QStringListModel QFileSystemModel QItemSelectionModel QAction QActionGroup
QWidgetAction QLayout QBoxLayout QHBoxLayout QVBoxLayout QGridLayout QFormLayout QStackedLayout
QMimeData QTimer QAbstractAnimation QVariantAnimation QPropertyAnimation QAnimationGroup
QParallelAnimationGroup QSequentialAnimationGroup QGraphicsEffect QGraphicsDropShadowEffect
QGraphicsOpacityEffect QIODevice QFileDevice QFile QSaveFile QBuffer QThread QCoreApplication
QGuiApplication QApplication QClipboard QScreen QWindow QTextDocument QUndoStack QSettings
QFileSystemWatcher QDrag QShortcut QButtonGroup QCompleter QSyntaxHighlighter
QAbstractItemDelegate QStyledItemDelegate QItemDelegate QMovie QValidator QIntValidator
QDoubleValidator QRegularExpressionValidator QTranslator QEventLoop QTimeLine QGraphicsScene
QGraphicsObject QPdfWriter""".split())
QT_MODULES = ("QtCore", "QtGui", "QtWidgets")

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)[>"]')
CONDITION = re.compile(r'\s*#\s*(if|ifdef|ifndef)\b\s*(\w*)')
DEFINE = re.compile(r'\s*#\s*define\s+(\w+)')
ENDIF = re.compile(r'\s*#\s*endif\b')


def unconditional_includes(path):
    """The includes outside any #if block (an include guard does not count)."""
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
            found.append(include.group(1))
    return found


def qt_class(include):
    parts = include.split("/")
    if len(parts) == 2 and parts[0] in QT_MODULES:
        return parts[1]
    if len(parts) == 1 and parts[0].startswith("Q") and "." not in parts[0]:
        return parts[0]
    return None


def main():
    output, entries = sys.argv[1], sys.argv[2:]
    headers = {}
    for entry in entries:
        module, path = entry.split("|", 1)
        headers[module + "/" + os.path.basename(path)] = path
    classes = {}

    def read(name, seen):
        if name in classes:
            return classes[name]
        found = set()
        for include in unconditional_includes(headers[name]):
            if include in headers and include not in seen:
                found |= read(include, seen | {name})
            qt = qt_class(include)
            if qt:
                found.add(qt)
        classes[name] = found
        return found

    with open(output + ".tmp", "w", encoding="utf-8") as out:
        for name in sorted(headers):
            used = read(name, frozenset())
            prefix = ("qwidget" if used & WIDGETS else "qstyle" if used & STYLES
                      else "qobject" if used & OBJECTS else "none")
            out.write(f"{name}\t{prefix}\n")
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    main()
