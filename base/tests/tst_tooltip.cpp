/*
 * Checks the tooltip through its static calls and its private data: how long it stays, when a
 * request is ignored or the tip reused, what closes it, where it is placed and how text and icon
 * set its size. At most one tip exists at a time, so that tip and the static wrap and icon
 * settings are shared state: the settings are put back before each test and the tip is deleted
 * after it. Some events hide the tip at once and others after a short delay; deletion follows in
 * both cases, so tests that wait for it hold a QPointer.
 */
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/ToolTip.h>

#include "widgets/ToolTip_p.h"

VORLIN_USE_NAMESPACE

namespace {
// Holds a single pixmap, which QIcon does not scale up, so the icon never gets larger than side.
QIcon redIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Deletes the tip directly, because hideToolTip() is not the same as having it gone by the next
// line. A failing QVERIFY here is recorded but returns only from this helper, not from its caller.
void closeTip()
{
    if (ToolTip *tip = ToolTip::instance())
        delete tip;
    QVERIFY(!ToolTip::instance());
}
} // namespace

class tst_ToolTip : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void expireInterval_data();
    void expireInterval();
    void sameTipChangesNothing();
    void changedTipIsReused();
    void emptyTextHides();
    void emptyTextWithoutTip();
    void closingEvents_data();
    void closingEvents();
    void leaveHidesAfterDelay();
    void placement_data();
    void placement();
    void withoutWidget();
    void mnemonicsRemoved_data();
    void mnemonicsRemoved();
    void iconsSwitchedOff();
    void tipRect();
    void tipChanged();
    void fixedWidthWrap();
    void sizeHintWithTitleAndIcon();
    void onlyOneInstance();
    void fontIconKeepsLargeIconSize();
};

void tst_ToolTip::init()
{
    // Both settings are static and outlive the tip, so a test that changes them, such as
    // fixedWidthWrap(), would otherwise affect the next one.
    ToolTip::setWrapMode(ToolTip::LabelWrap);
    ToolTip::setIconVisible(true);
}

void tst_ToolTip::cleanup()
{
    // QTest calls this after a failed test too, so a tip left behind cannot be reused by the next
    // test.
    closeTip();
}

void tst_ToolTip::expireInterval_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("interval");
    QTest::newRow("short") << 12 << 10000;
    QTest::newRow("100") << 100 << 10000;
    // Up to 100 characters the tip stays 10000 ms, and each further one adds 40: 101 gives 10040,
    // and 350 gives 10000 + 250 * 40 = 20000. Only the body counts; with the five letters of the
    // title, the row for 100 would come to 10200.
    QTest::newRow("101") << 101 << 10040;
    QTest::newRow("350") << 350 << 20000;
}

void tst_ToolTip::expireInterval()
{
    QFETCH(int, length);
    QFETCH(int, interval);
    ToolTip::showToolTip(QPoint(100, 100), QStringLiteral("Title"), QString(length, QLatin1Char('x')));
    ToolTip *tip = ToolTip::instance();
    QVERIFY(tip);
    QVERIFY(ToolTip::isToolTipVisible());
    QCOMPARE(ToolTipPrivate::get(tip)->expireInterval, interval);
    QVERIFY(ToolTipPrivate::get(tip)->expireTimer.isActive());
}

void tst_ToolTip::sameTipChangesNothing()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ToolTip::showToolTip(
            owner.mapToGlobal(QPoint(5, 5)), QStringLiteral("Paste"), QStringLiteral("Insert it"), QIcon(), &owner);
    ToolTip *tip = ToolTip::instance();
    QVERIFY(tip);
    // Counts how often the expiry timer was started. An unchanged count proves that asking again
    // does not prolong the tip.
    const int starts = ToolTipPrivate::get(tip)->expireStarts;
    const QPoint pos = tip->pos();
    // Only the position differs. With the same title, text and owner, and no tip rectangle set,
    // that is no change, so the tip does not follow the pointer.
    ToolTip::showToolTip(
            owner.mapToGlobal(QPoint(40, 30)), QStringLiteral("Paste"), QStringLiteral("Insert it"), QIcon(), &owner);
    QCOMPARE(ToolTip::instance(), tip);
    QCOMPARE(ToolTipPrivate::get(tip)->expireStarts, starts);
    QCOMPARE(tip->pos(), pos);
}

void tst_ToolTip::changedTipIsReused()
{
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("Cut"), QStringLiteral("Remove it"));
    ToolTip *tip = ToolTip::instance();
    const int starts = ToolTipPrivate::get(tip)->expireStarts;
    ToolTip::showToolTip(QPoint(60, 70), QStringLiteral("Copy"), QStringLiteral("Keep it"));
    QCOMPARE(ToolTip::instance(), tip);
    QCOMPARE(tip->title(), QStringLiteral("Copy"));
    QCOMPARE(tip->text(), QStringLiteral("Keep it"));
    // New content restarts the expiry once, so the reused tip gets its full time.
    QCOMPARE(ToolTipPrivate::get(tip)->expireStarts, starts + 1);
    QCOMPARE(tip->pos(), QPoint(60, 70));
}

void tst_ToolTip::emptyTextHides()
{
    ToolTip::showToolTip(QPoint(50, 50), QString(), QStringLiteral("Body"));
    QPointer<ToolTip> tip = ToolTip::instance();
    QVERIFY(tip);
    QElapsedTimer timer;
    // Started before the hide request, so the measured time cannot be shorter than the delay
    // itself.
    timer.start();
    ToolTip::showToolTip(QPoint(50, 50), QString(), QString());
    // An empty request only starts the hide timer; the tip stays visible until that runs out and
    // is then deleted, which clears the QPointer.
    QVERIFY(ToolTipPrivate::get(tip)->hideTimer.isActive());
    QVERIFY(tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip, 3000);
    QVERIFY(timer.elapsed() >= 250);
    QVERIFY(!ToolTip::instance());
}

void tst_ToolTip::emptyTextWithoutTip()
{
    // A title alone is not enough: with an empty body no tip is made. Hiding when there is none
    // does nothing.
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("Title"), QString());
    QVERIFY(!ToolTip::instance());
    ToolTip::hideToolTip();
    QVERIFY(!ToolTip::instance());
}

void tst_ToolTip::closingEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("press") << int(QEvent::MouseButtonPress);
    QTest::newRow("release") << int(QEvent::MouseButtonRelease);
    QTest::newRow("wheel") << int(QEvent::Wheel);
    QTest::newRow("focus out") << int(QEvent::FocusOut);
    QTest::newRow("deactivate") << int(QEvent::WindowDeactivate);
}

void tst_ToolTip::closingEvents()
{
    QFETCH(int, type);
    // Has no link to the tip, so the tip must react to events anywhere in the application and not
    // just to those of its owner.
    QWidget other;
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("Title"), QStringLiteral("Body"));
    QPointer<ToolTip> tip = ToolTip::instance();
    QVERIFY(tip && tip->isVisible());
    // Each type is sent as its matching event class, since receivers cast the event according to
    // its type.
    if (type == QEvent::Wheel) {
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
        QApplication::sendEvent(&other, &event);
    } else if (type == QEvent::FocusOut) {
        QFocusEvent event(QEvent::FocusOut);
        QApplication::sendEvent(&other, &event);
    } else if (type == QEvent::WindowDeactivate) {
        QEvent event(QEvent::WindowDeactivate);
        QApplication::sendEvent(&other, &event);
    } else {
        QMouseEvent event(
                QEvent::Type(type), QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&other, &event);
    }
    QVERIFY(!tip->isVisible()); // closed at once
    // Hiding is immediate but deletion waits for the event loop. The line above depends on that
    // order, as it still uses the tip.
    QTRY_VERIFY(!tip);
}

void tst_ToolTip::leaveHidesAfterDelay()
{
    QWidget other;
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("Title"), QStringLiteral("Body"));
    QPointer<ToolTip> tip = ToolTip::instance();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&other, &leave);
    // Unlike the events in closingEvents(), a leave only starts the hide timer, so the tip is
    // still visible here.
    QVERIFY(tip->isVisible());
    QVERIFY(ToolTipPrivate::get(tip)->hideTimer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!tip, 3000);
}

void tst_ToolTip::placement_data()
{
    QTest::addColumn<int>("where");
    QTest::newRow("free") << 0;
    QTest::newRow("right edge") << 1;
    QTest::newRow("bottom edge") << 2;
}

void tst_ToolTip::placement()
{
    QFETCH(int, where);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect screen = owner.screen()->geometry();
    // Shown at a free spot first, because the size is needed to work out a position at which the
    // tip will not fit.
    ToolTip::showToolTip(QPoint(10, 10), QStringLiteral("Title"), QStringLiteral("Some body text"), QIcon(), &owner);
    ToolTip *tip = ToolTip::instance();
    const QSize size = tip->size();
    QPoint pos(screen.left() + 100, screen.top() + 100);
    // Half a tip's width from the edge, so the tip would stick out. On a screen with right edge
    // 1919 and a tip 200 wide, x is 1819.
    if (where == 1)
        pos.setX(screen.right() - size.width() / 2);
    else if (where == 2)
        pos.setY(screen.bottom() - size.height() / 2);
    tip->placeTip(pos, &owner);
    QPoint expected = pos;
    // The tip flips to the other side of the point and is not just pushed back to the edge: 1819 -
    // 204 = 1615, so it ends at 1814. At the bottom the gap is 24: for a tip 60 high with y =
    // 1049, the top goes to 965.
    if (where == 1)
        expected.rx() -= size.width() + 4;
    else if (where == 2)
        expected.ry() -= size.height() + 24;
    QCOMPARE(tip->pos(), expected);
    QVERIFY(screen.contains(tip->geometry()));
}

void tst_ToolTip::withoutWidget()
{
    // No widget: the screen at the point (or the primary screen) bounds the tip.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ToolTip::showToolTip(screen.bottomRight(), QStringLiteral("Title"), QStringLiteral("Body"));
    ToolTip *tip = ToolTip::instance();
    QVERIFY(tip);
    QVERIFY(screen.contains(tip->geometry()));
    // The new title matters: a repeat of the first request would be ignored and leave the tip
    // where it was.
    ToolTip::showToolTip(QPoint(-5000, -5000), QStringLiteral("Other"), QStringLiteral("Body"));
    QVERIFY(screen.contains(tip->geometry()));
}

void tst_ToolTip::mnemonicsRemoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The bracketed mnemonic goes as a whole, with the space before it, and so does the single
    // ampersand in front of the word.
    QTest::newRow("group") << QStringLiteral("&Open (&O)") << QStringLiteral("Open");
    QTest::newRow("double") << QStringLiteral("Save && close") << QStringLiteral("Save & close");
    QTest::newRow("trailing") << QStringLiteral("Print&") << QStringLiteral("Print");
    // A doubled ampersand is a literal one and no mnemonic, so the brackets stay and the pair
    // shrinks to one.
    QTest::newRow("group of ampersand") << QStringLiteral("A (&&)") << QStringLiteral("A (&)");
}

void tst_ToolTip::mnemonicsRemoved()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ToolTip::showToolTip(QPoint(50, 50), QString(), text);
    ToolTip *tip = ToolTip::instance();
    QLabel *label = tip->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), shown);
    QVERIFY(label->wordWrap());
    // Only the label gets the stripped string; text() gives back what was passed in.
    QCOMPARE(tip->text(), text);
}

void tst_ToolTip::iconsSwitchedOff()
{
    ToolTip::setIconVisible(false);
    QVERIFY(!ToolTip::isIconVisible());
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("T"), QStringLiteral("Body"), redIcon(16));
    QVERIFY(ToolTip::instance()->icon().isNull());
    // The first call creates a tip and this one reuses it, so both paths are checked for leaving
    // the icon out.
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("T2"), QStringLiteral("Body"), redIcon(16));
    QVERIFY(ToolTip::instance()->icon().isNull());
    ToolTip::setIconVisible(true);
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("T3"), QStringLiteral("Body"), redIcon(16));
    QVERIFY(!ToolTip::instance()->icon().isNull());
}

void tst_ToolTip::tipRect()
{
    QWidget owner;
    ToolTip::showToolTip(QPoint(50, 50), QStringLiteral("T"), QStringLiteral("Body"), QIcon(), &owner);
    ToolTip *tip = ToolTip::instance();
    // Has to be announced before the call that logs it; the test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "ToolTip::setTipRect: Cannot pass null widget if rect is set");
    tip->setTipRect(nullptr, QRect(0, 0, 10, 10));
    // The refused call changes nothing: the earlier owner stays and no rectangle is stored.
    QCOMPARE(ToolTipPrivate::get(tip)->owner.data(), &owner);
    QVERIFY(ToolTipPrivate::get(tip)->tipRect.isNull());

    tip->setTipRect(&owner, QRect(0, 0, 20, 20));
    // A move over the owner outside the rectangle starts the hide delay.
    QMouseEvent inside(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The rectangle covers x from 0 to 19, so 5 is inside and keeps the tip, while 30 further down
    // is outside.
    QApplication::sendEvent(&owner, &inside);
    QVERIFY(!ToolTipPrivate::get(tip)->hideTimer.isActive());
    QMouseEvent outside(QEvent::MouseMove, QPointF(30, 5), QPointF(30, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&owner, &outside);
    QVERIFY(ToolTipPrivate::get(tip)->hideTimer.isActive());
}

void tst_ToolTip::tipChanged()
{
    QWidget owner;
    QWidget stranger;
    // On the stack, so it is destroyed before cleanup() looks for an instance to delete.
    ToolTip tip(QStringLiteral("T"), QStringLiteral("Body"));
    tip.setTipRect(&owner, QRect());
    // The arguments are position, body, title, owner, with the body before the title, unlike
    // showToolTip(). Without a rectangle the position plays no part, so even a far point is no
    // change.
    QVERIFY(!tip.tipChanged(QPoint(500, 500), QStringLiteral("Body"), QStringLiteral("T"), &owner));
    QVERIFY(tip.tipChanged(QPoint(1, 1), QStringLiteral("Other"), QStringLiteral("T"), &owner));
    QVERIFY(tip.tipChanged(QPoint(1, 1), QStringLiteral("Body"), QStringLiteral("X"), &owner));
    QVERIFY(tip.tipChanged(QPoint(1, 1), QStringLiteral("Body"), QStringLiteral("T"), &stranger));
    tip.setTipRect(&owner, QRect(0, 0, 10, 10));
    QVERIFY(!tip.tipChanged(QPoint(5, 5), QStringLiteral("Body"), QStringLiteral("T"), &owner));
    // Once a rectangle is set, leaving it counts as a change although text, title and owner are
    // the same.
    QVERIFY(tip.tipChanged(QPoint(50, 5), QStringLiteral("Body"), QStringLiteral("T"), &owner));
    QVERIFY(!tip.fadingOut());
}

void tst_ToolTip::fixedWidthWrap()
{
    ToolTip::setWrapMode(ToolTip::FixedWidthWrap);
    QCOMPARE(ToolTip::wordWrap(), ToolTip::FixedWidthWrap);
    const QString text = QStringLiteral("a long body text that has to wrap over several lines of the tip");
    ToolTip::showToolTip(QPoint(50, 50), QString(), text);
    ToolTip *tip = ToolTip::instance();
    // This mode works without a label child, so the wrapping has to show in the size hint alone.
    QVERIFY(!tip->findChild<QLabel *>());
    // The limit of 160 covers the whole tip, with margins and frame, and not just the text.
    QVERIFY(tip->sizeHint().width() <= 160);
    QVERIFY(tip->sizeHint().height() > 2 * tip->fontMetrics().height());
}

void tst_ToolTip::sizeHintWithTitleAndIcon()
{
    // Each new tip deletes the one before, so every case makes its own in turn.
    ToolTip::setWrapMode(ToolTip::FixedWidthWrap);
    auto *plain = new ToolTip(QString(), QStringLiteral("Body"));
    const QMargins c = plain->contentsMargins();
    const int m = plain->margin();
    // Everything across that is not text. With contents margins of 1 and a margin of 2 this is 1 +
    // 1 + 4 + 6 = 12, which leaves 148 of the 160 for the body.
    const int extraW = c.left() + c.right() + 2 * m + 6;
    const int extraH = c.top() + c.bottom() + 2 * m + 6;
    // Repeats the tip's own measurement; another width or other flags could break the lines
    // elsewhere and change the expected size.
    const QSize body
            = plain->fontMetrics()
                      .boundingRect(QRect(0, 0, 160 - extraW, 2000),
                              Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextHideMnemonic, QStringLiteral("Body"))
                      .size();
    const QSize plainHint = plain->sizeHint();
    QCOMPARE(plainHint, QSize(extraW + body.width(), extraH + body.height()));

    // A small icon without a title reserves its height + 3 beside the body.
    auto *withIcon = new ToolTip(QString(), QStringLiteral("Body"), redIcon(16));
    // The inset of 3 on each side is the 6 in extraW. If the icon gets its full 16 pixels, the
    // hint grows by 16 + 3 = 19.
    const QSize icon = redIcon(16).actualSize(withIcon->rect().adjusted(3, 3, -3, -3).size());
    QCOMPARE(withIcon->sizeHint().width(), extraW + body.width() + icon.height() + 3);

    auto *titled = new ToolTip(QStringLiteral("Title"), QStringLiteral("Body"));
    QVERIFY(titled->sizeHint().height() > plainHint.height() + 15);
}

void tst_ToolTip::onlyOneInstance()
{
    QPointer<ToolTip> first = new ToolTip(QStringLiteral("A"), QStringLiteral("a"));
    QCOMPARE(ToolTip::instance(), first.data());
    auto *second = new ToolTip(QStringLiteral("B"), QStringLiteral("b"));
    // No events ran in between, so the constructor of the second tip must have deleted the first
    // directly.
    QVERIFY(!first);
    QCOMPARE(ToolTip::instance(), second);
}

void tst_ToolTip::fontIconKeepsLargeIconSize()
{
    // A glyph icon scales to any size asked; the tip must not let it grow with its own rectangle.
    ToolTip::setWrapMode(ToolTip::LabelWrap);
    auto *tip = new ToolTip(QStringLiteral("Paste"), QStringLiteral("Add content from the clipboard."),
            SegoeMDL2Font::icon(SegoeMDL2Font::Paste, Qt::blue));
    tip->resize(640, 480); // a size before the first layout must not feed back into the icon
    tip->resize(tip->sizeHint());
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    const int large = tip->style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, tip);
    // A loose bound, as fonts differ: with a large icon size of 32 the tip must stay below 96.
    QVERIFY2(tip->height() < 3 * large, qPrintable(QString::number(tip->height())));

    const QImage image = tip->grab().toImage();
    // Grows to the bounding box of the glyph: blue pixels at (10, 12) and (30, 28) alone would
    // give 21 x 17.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits take solid blue only; edge pixels blended with a light background have
            // too much red and green.
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                ink |= QRect(x, y, 1, 1);
        }
    // Must come first: with no glyph drawn the box would be empty and pass the size check below.
    QVERIFY(ink.isValid());
    QVERIFY2(ink.height() <= large && ink.width() <= large,
            qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    QVERIFY(tip->contentsRect().contains(ink));
    // The body text sits beside the icon, inside the tip.
    if (QLabel *label = tip->findChild<QLabel *>()) {
        QVERIFY(label->geometry().left() > ink.right());
        QVERIFY(tip->contentsRect().contains(label->geometry()));
    }
}

QTEST_MAIN(tst_ToolTip)
#include "tst_tooltip.moc"
