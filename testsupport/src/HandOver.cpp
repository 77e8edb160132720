/*
 * Deletes an object that a widget has handed out, then uses the widget in many ways, so that a
 * pointer it still keeps to the dead object gets followed. addHandOverRows turns the tables into
 * test rows, and runHandOver takes one owner and row, shows the owner, deletes what the row hands
 * out and passes the owner to exerciseOwner. Rows with an open fault are skipped unless
 * VORLIN_HANDOVER_OPEN names them.
 */
#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/PixelChecks.h>

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

void settle()
{
    // Handling one event may post others, hence several rounds. processEvents alone can leave
    // deleteLater objects pending, so their deletion is sent explicitly.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void closePopups()
{
    // The bound ends the loop even when a popup refuses to close.
    for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
}

void hoverEverything(QWidget *owner)
{
    QWindow *window = owner->windowHandle();
    if (!window)
        return;
    // Collect positions first: hovering may create or delete children.
    QList<QPoint> points;
    const QList<QWidget *> children = owner->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Children that are windows of their own, such as dialogs, do not lie in the owner's
        // window, so a position mapped into it would miss them.
        if (!child->isVisible() || child->isWindow())
            continue;
        points.append(child->mapTo(owner, child->rect().center()));
    }
    for (const QPoint &p : std::as_const(points)) {
        QTest::mouseMove(window, p);
        QCoreApplication::processEvents();
    }
    QTest::mouseMove(window, QPoint(owner->width() - 1, owner->height() - 1));
    QCoreApplication::processEvents();
}

} // namespace

bool openRowEnabled(const QString &name)
{
    const QStringList on = qEnvironmentVariable("VORLIN_HANDOVER_OPEN").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : on) {
        // The row's name is compared without the owner prefix of the test tag, so one entry
        // switches the row on for each owner that has it.
        if (entry.trimmed() == QLatin1String("all") || entry.trimmed() == name)
            return true;
    }
    return false;
}

void addHandOverRows(const QList<HandOverTable> &tables)
{
    QTest::addColumn<HandOverOwner>("owner");
    QTest::addColumn<HandOverRow>("row");
    for (const HandOverTable &table : tables) {
        for (const HandOverRow &row : table.rows)
            QTest::newRow((table.owner.name + QLatin1Char('/') + row.name).toUtf8().constData()) << table.owner << row;
    }
}

void exerciseOwner(QWidget *owner, const QList<HandOverCall> &calls)
{
    QPointer<QWidget> guard(owner);
    settle();
    // Lay out.
    if (owner->layout())
        owner->layout()->activate();
    owner->adjustSize();
    (void)owner->sizeHint();
    (void)owner->minimumSizeHint();
    settle();
    // Paint.
    (void)renderWidget(owner, owner->devicePixelRatioF());
    owner->repaint();
    settle();
    // Hover over every child.
    hoverEverything(owner);
    closePopups();
    settle();
    // Resize: narrower, wider, back.
    const QSize size = owner->size();
    // The floor of 40 keeps small owners paintable: 300x200 becomes 100x100, while 90x60 becomes
    // 40x40 instead of 30x30.
    owner->resize(qMax(40, size.width() / 3), qMax(40, size.height() / 2));
    settle();
    (void)renderWidget(owner, owner->devicePixelRatioF());
    owner->resize(size.width() * 2, size.height() + 100);
    settle();
    (void)renderWidget(owner, owner->devicePixelRatioF());
    owner->resize(size);
    settle();
    // The owner's own calls, each followed by a paint.
    for (const HandOverCall &call : calls) {
        // A call may delete the owner, which clears the guard; the remaining calls would then run
        // on a dead widget.
        if (!guard)
            return;
        call.call(owner);
        settle();
        closePopups();
        if (guard)
            (void)renderWidget(owner, owner->devicePixelRatioF());
    }
    if (guard)
        hoverEverything(owner);
    closePopups();
    settle();
}

void runHandOver(const HandOverOwner &ownerSpec, const HandOverRow &row)
{
    if (!row.openFault.isEmpty() && !openRowEnabled(row.name)) {
        QSKIP(qPrintable(QStringLiteral("open fault, switch on with VORLIN_HANDOVER_OPEN=\"%1\": %2")
                                 .arg(row.name, row.openFault)));
    }
    QWidget *owner = ownerSpec.create();
    QVERIFY2(owner, "the owner factory made nothing");
    QPointer<QWidget> guard(owner);
    owner->resize(ownerSpec.size);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
    settle();

    // Fetched only once the owner is exposed and settled, so the deletion meets an owner that has
    // already been shown.
    QPointer<QObject> handed = row.handedOut(owner);
    QVERIFY2(handed, qPrintable(QStringLiteral("%1 gave nothing to delete").arg(row.name)));
    delete handed.data();
    QVERIFY2(guard, "deleting the handed-out object deleted the owner");
    exerciseOwner(owner, ownerSpec.calls);
    QVERIFY2(guard, "the owner deleted itself while used");
    delete owner;
    settle();
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
