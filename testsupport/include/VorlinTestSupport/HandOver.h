#ifndef VORLIN_TESTSUPPORT_HANDOVER_H
#define VORLIN_TESTSUPPORT_HANDOVER_H

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// One object an owner handed out (an accessor's result) or was handed (a
// widget, action or model the application gave it). handedOut() is called on a
// fresh, shown owner and returns the object the application then deletes.
struct HandOverRow
{
    QString name;                                    // "systemButton()", "page(1)" ...
    std::function<QObject *(QWidget *owner)> handedOut;
    // Non-empty: a known fault being mended. The row is skipped with this reason
    // unless VORLIN_HANDOVER_OPEN names the row (comma-separated names, or "all").
    QString openFault;
};

// A call on the owner after the deletion: its setters and the like.
struct HandOverCall
{
    QString name;
    std::function<void(QWidget *owner)> call;
};

struct HandOverOwner
{
    QString name;                                    // "RibbonMainWindow" ...
    std::function<QWidget *()> create;               // a fresh owner, top-level, not yet shown
    QList<HandOverCall> calls;                       // run after the deletion, in order
    QSize size = QSize(800, 500);
};

// An owner with the rows of everything it hands out or is handed.
struct HandOverTable
{
    HandOverOwner owner;
    QList<HandOverRow> rows;
};

// Fills the current test's data table: columns "owner" (HandOverOwner) and
// "row" (HandOverRow), one data row "<owner>/<row>" per row of every table.
void addHandOverRows(const QList<HandOverTable> &tables);

// Deletes the row's object in a fresh owner, then lays out, paints, hovers over
// every child, resizes, runs the owner's calls and destroys the owner. Uses Qt
// Test macros: call it from a test function (a crash is the failure; under the
// sanitizer build, a use after free is reported where it happens).
void runHandOver(const HandOverOwner &owner, const HandOverRow &row);

// The steps after the deletion, for tests that delete on their own.
void exerciseOwner(QWidget *owner, const QList<HandOverCall> &calls);

// True when VORLIN_HANDOVER_OPEN switches the named open row on.
bool openRowEnabled(const QString &name);

} // namespace TestSupport
VORLIN_END_NAMESPACE

Q_DECLARE_METATYPE(VORLIN_PREPEND_NAMESPACE(TestSupport::HandOverRow))
Q_DECLARE_METATYPE(VORLIN_PREPEND_NAMESPACE(TestSupport::HandOverOwner))

#endif
