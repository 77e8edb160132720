/*
 * Checks a toggle switch: its state and animation, its mouse, keyboard and wheel input, the style
 * option it fills in, its size hint and its tie to an action. A probe subclass reads the private
 * data and counts paints, while an application-wide style records switch drawing requests instead
 * of painting them. That style is installed once, before the other tests, and its record is shared
 * by them, so a test that reads the record clears it first.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/ToggleSwitch.h>

#include "widgets/ToggleSwitch_p.h"

VORLIN_USE_NAMESPACE

namespace {
class Probe : public ToggleSwitch
{
public:
    using ToggleSwitch::ToggleSwitch;
    // Null as long as no animation has been created, which withoutAnimation() relies on. The cast
    // is unchecked and holds only while vln_d_ptr points to a ToggleSwitchPrivate.
    SwitchAnimation *animation() const { return static_cast<ToggleSwitchPrivate *>(vln_d_ptr)->animation; }
    bool hovered() const { return static_cast<ToggleSwitchPrivate *>(vln_d_ptr)->hovered; }
    ToggleSwitchStyleOption option() const
    {
        // A new option for each call, so the fields show the switch as it is now, without waiting
        // for a paint.
        ToggleSwitchStyleOption opt;
        initStyleOption(&opt);
        return opt;
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        ToggleSwitch::paintEvent(event);
    }
};

// Answers the switch's custom ids as the common style does, and records what it is asked to draw.
class RecordingStyle : public QProxyStyle
{
public:
    // The label sits beside the switch, with one frame width as the gap. With a switch size of 40
    // x 20, indicator 16 x 16, frame width 1, shape 4 and contents 50 x 14: m = 20, t = 19 + 40 =
    // 59, l = 59 + 1 + 50 = 110, giving 112 x 22. A shape below 4 would make t = 13 + 40 = 53.
    QSize sizeFromContents(
            ContentsType type, const QStyleOption *option, const QSize &contents, const QWidget *widget) const override
    {
        // The custom ids are not among QStyle's own enumerators, so both sides are compared as
        // plain unsigned numbers.
        if (uint(type) != CommonStyle::CT_ToggleSwitch)
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        auto *opt = qstyleoption_cast<const ToggleSwitchStyleOption *>(option);
        const int m = qMax(opt->switchSize.height(), pixelMetric(PM_IndicatorHeight));
        const int f = pixelMetric(PM_DefaultFrameWidth);
        const int t = (opt->shape >= 4 ? m - 1 : 2 * m / 3) + opt->switchSize.width();
        int l = qMax(pixelMetric(PM_IndicatorWidth), t);
        // Contents with a zero side add neither their width nor the gap;
        // shapeKeepsCachedSizeHint() checks the height of such a switch.
        if (contents.width() > 0 && contents.height() > 0)
            l += f + contents.width();
        return QSize(2 * f + l, m + 2 * f);
    }
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        // The whole widget is the hit area, so clicks and moves at its centre always land in it.
        if (uint(element) == CommonStyle::SE_ToggleSwitchClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
    void drawControl(
            ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        if (uint(element) == CommonStyle::CE_ToggleSwitch) {
            // Stores a copy, because the option belongs to the caller and may be gone once the
            // paint is over.
            if (auto *opt = qstyleoption_cast<const ToggleSwitchStyleOption *>(option))
                drawn.append(*opt);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl() is const in QStyle and still has to add to the record.
    mutable QList<ToggleSwitchStyleOption> drawn;
};

// QApplication takes ownership in setStyle(), so the tests use this pointer but never delete it.
RecordingStyle *recordingStyle = nullptr;

// Builds the event by hand so that button, the one that changed, and buttons, those still held,
// can be chosen apart. It is delivered before the call returns, at the widget's centre.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

class tst_ToggleSwitch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void setOnTwiceAnimatesOnce();
    void animationEndState();
    void withoutAnimation();
    void clickToggles();
    void releaseWithLeftHeldIgnored();
    void disabledIgnoresInput();
    void hoverFollowsHitArea();
    void styleOption_data();
    void styleOption();
    void shapeKeepsCachedSizeHint();
    void defaultAction();
    void actionWidget();
};

void tst_ToggleSwitch::initTestCase()
{
    recordingStyle = new RecordingStyle;
    QApplication::setStyle(recordingStyle);
}

void tst_ToggleSwitch::setOnTwiceAnimatesOnce()
{
    Probe s;
    QSignalSpy toggled(&s, &QAbstractButton::toggled);
    // The second call asks for the state the switch already has, so it must not emit toggled
    // again.
    s.setOn(true);
    s.setOn(true);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(s.isOn());
    QVERIFY(s.animation());
    QCOMPARE(s.animation()->state(), QAbstractAnimation::Running);
    QCOMPARE(s.animation()->duration(), 200);
    QCOMPARE(s.animation()->easingCurve().type(), QEasingCurve::Linear);
    // Progress is the distance still to go: 1.0 when a run starts and 0.0 at rest.
    QCOMPARE(s.animationProgress(), 1.0);
    QVERIFY(s.property("on").toBool());
}

void tst_ToggleSwitch::animationEndState()
{
    Probe s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // Started before the switch is turned on and read after the sample, so the elapsed time is
    // never shorter than the run's age at the sample. Below 180 ms, a run of 200 ms cannot have
    // ended yet.
    QElapsedTimer timer;
    timer.start();
    s.setOn(true);
    QTest::qWait(100);
    const double midway = s.animationProgress();
    if (timer.elapsed() < 180) // only a machine that kept time can be asked for the middle
        QVERIFY2(midway > 0.0 && midway < 1.0, qPrintable(QString::number(midway)));
    QTRY_COMPARE(s.animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(s.animationProgress(), 0.0);
    // Switching back during a run restarts from the full distance.
    s.setOn(false);
    // No events are processed between these calls, so the animation cannot advance and an exact
    // 1.0 can be expected.
    QCOMPARE(s.animationProgress(), 1.0);
    s.setOn(true);
    QCOMPARE(s.animationProgress(), 1.0);
    QVERIFY(s.isOn());
}

void tst_ToggleSwitch::withoutAnimation()
{
    Probe s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.setAnimated(false);
    QVERIFY(!s.isAnimated());
    // Taken after the window is exposed, so paints already made for showing it do not count as an
    // answer to setOn().
    const int paints = s.paints;
    recordingStyle->drawn.clear();
    s.setOn(true);
    QCOMPARE(s.animationProgress(), 0.0);
    QVERIFY(!s.animation());
    // The repaint arrives through the event loop, so it has to be waited for; the state and
    // progress above change at once.
    QTRY_VERIFY(s.paints > paints);
    QVERIFY(!recordingStyle->drawn.isEmpty());
    QVERIFY(recordingStyle->drawn.last().state & QStyle::State_On);
    QCOMPARE(recordingStyle->drawn.last().position, 0.0);
    QCOMPARE(recordingStyle->drawn.last().animated, false);
}

void tst_ToggleSwitch::clickToggles()
{
    Probe s;
    s.setText(QStringLiteral("Wi-Fi"));
    s.resize(s.sizeHint());
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &QAbstractButton::toggled);
    QTest::mouseClick(&s, Qt::LeftButton, {}, s.rect().center());
    QCOMPARE(toggled.count(), 1);
    QVERIFY(s.isOn());
    QCOMPARE(s.animation()->state(), QAbstractAnimation::Running);
    // The run started by the first click need not be over: the state flips with the click and does
    // not wait for the animation.
    QTest::mouseClick(&s, Qt::LeftButton, {}, s.rect().center());
    QVERIFY(!s.isOn());
    QTest::keyClick(&s, Qt::Key_Space);
    QVERIFY(s.isOn());
}

void tst_ToggleSwitch::releaseWithLeftHeldIgnored()
{
    Probe s;
    s.resize(s.sizeHint());
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    sendMouse(&s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(s.isDown());
    // A right release while the left button is still held must neither toggle the switch nor lift
    // it; only the left release below completes the click.
    sendMouse(&s, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton);
    QVERIFY(!s.isOn());
    QVERIFY(s.isDown());
    sendMouse(&s, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QVERIFY(s.isOn());
}

void tst_ToggleSwitch::disabledIgnoresInput()
{
    Probe s;
    s.resize(s.sizeHint());
    s.setEnabled(false);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseClick(&s, Qt::LeftButton, {}, s.rect().center());
    QVERIFY(!s.isOn());
    QWheelEvent wheel(QPointF(5, 5), s.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
    // The result tells whether the event was taken. The disabled switch is expected to take the
    // wheel turn, although it does nothing with it.
    QVERIFY(QApplication::sendEvent(&s, &wheel));
    QTest::mouseMove(&s, s.rect().center());
    QVERIFY(!s.hovered());
}

void tst_ToggleSwitch::hoverFollowsHitArea()
{
    Probe s;
    s.resize(s.sizeHint());
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseMove(&s, s.rect().center());
    // Waits until Qt knows the pointer is over the switch; the next move, one pixel on, then
    // reaches it as a plain move.
    QTRY_VERIFY(s.underMouse());
    QTest::mouseMove(&s, s.rect().center() + QPoint(1, 0));
    QVERIFY(s.hovered());
    QVERIFY(s.option().state & QStyle::State_MouseOver);
}

// The rows cover both states, labels shown and hidden, and shapes from both width formulas in
// styleOption().
void tst_ToggleSwitch::styleOption_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("shape");
    QTest::newRow("off pill labels") << false << true << int(ToggleSwitch::Pill);
    QTest::newRow("on pill no labels") << true << false << int(ToggleSwitch::Pill);
    QTest::newRow("on rounded") << true << true << int(ToggleSwitch::Rounded);
    QTest::newRow("off inset pill") << false << true << int(ToggleSwitch::PillInset);
}

void tst_ToggleSwitch::styleOption()
{
    QFETCH(bool, on);
    QFETCH(bool, labels);
    QFETCH(int, shape);
    Probe s;
    s.setText(QStringLiteral("Airplane"));
    s.setOn(on);
    s.setVisibleLabels(labels);
    s.setShape(ToggleSwitch::Shape(shape));
    s.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const ToggleSwitchStyleOption opt = s.option();
    QCOMPARE(opt.version, 101);
    // The parts are bits: hiding the labels removes the one worth 4, so 7 becomes 3. The state
    // text below stays filled in even then.
    QCOMPARE(opt.parts, labels ? 7 : 3);
    QCOMPARE(opt.stateText, on ? QStringLiteral("On") : QStringLiteral("Off"));
    QCOMPARE(bool(opt.state & QStyle::State_On), on);
    QCOMPARE(bool(opt.state & QStyle::State_Off), !on);
    QCOMPARE(opt.shape, shape);
    QCOMPARE(opt.text, QStringLiteral("Airplane"));
    QCOMPARE(opt.textAlignment, int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(opt.orientation, int(Qt::Horizontal));

    const QFontMetrics &fm = opt.fontMetrics;
    // Both labels are measured whatever the state, so the switch fits the wider one and keeps its
    // size when toggled.
    const QSize onSize = s.style()->itemTextRect(fm, QRect(), Qt::TextShowMnemonic, false, s.labelOn()).size();
    const QSize offSize = s.style()->itemTextRect(fm, QRect(), Qt::TextShowMnemonic, false, s.labelOff()).size();
    const int h = qMax(
            qMax(onSize.height(), offSize.height()), s.style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, &s));
    const bool round = shape == ToggleSwitch::Pill || shape == ToggleSwitch::PillInset;
    // The fraction is cut off after the sum. With an X of 8, labels 16 and 20 wide and h = 16, a
    // round shape gives 8 + 20 + 2 + 15 = 45, the others 30 + 10.67, cut to 40.
    const int w = int(fm.horizontalAdvance(QLatin1Char('X')) + qMax(onSize.width(), offSize.width()) + 2
            + (round ? h - 1 : 2.0 * h / 3.0));
    QCOMPARE(opt.switchSize, QSize(w, h));
}

void tst_ToggleSwitch::shapeKeepsCachedSizeHint()
{
    Probe s;
    s.setText(QStringLiteral("Bluetooth"));
    const QSize pill = s.sizeHint();
    QVERIFY(pill.width() > 0 && pill.height() > 0);
    s.setShape(ToggleSwitch::Rectangle);
    // setShape() leaves the cached hint in place, so the new shape shows in the size only after
    // something else drops the cache.
    QCOMPARE(s.sizeHint(), pill);
    s.setLabelOn(s.labelOn()); // drops the cache
    QVERIFY(s.sizeHint() != pill);
    QCOMPARE(s.minimumSizeHint(), s.sizeHint());
    // With no text the contents add nothing.
    Probe empty;
    const ToggleSwitchStyleOption opt = empty.option();
    const int f = empty.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QCOMPARE(empty.sizeHint().height(), opt.switchSize.height() + 2 * f);
}

void tst_ToggleSwitch::defaultAction()
{
    QAction action(QStringLiteral("&Sync"));
    action.setCheckable(true);
    action.setChecked(true);
    action.setEnabled(false);
    action.setToolTip(QStringLiteral("Synchronise"));
    QWidget parent;
    // Declared after the action and the parent, so it is destroyed first and leaves the parent's
    // child list; the parent would otherwise delete an object on the stack.
    Probe s(&action, &parent);
    QCOMPARE(s.defaultAction(), &action);
    QVERIFY(s.actions().contains(&action));
    QVERIFY(s.isOn());
    QVERIFY(!s.isEnabled());
    // QAction derives the icon text from its text without the mnemonic, so "&Sync" gives "Sync".
    QCOMPARE(s.text(), action.iconText());
    QCOMPARE(s.toolTip(), QStringLiteral("Synchronise"));

    action.setEnabled(true);
    QVERIFY(s.isEnabled());
    s.setOn(false);
    QVERIFY(!action.isChecked());
    s.setOn(true);
    QVERIFY(action.isChecked());
    action.setChecked(false);
    QVERIFY(!s.isOn());
    action.setVisible(false);
    // isHidden() and not isVisible(), since the parent is never shown and the switch would be
    // invisible in either case.
    QVERIFY(s.isHidden());

    s.removeAction(&action);
    QCOMPARE(s.defaultAction(), nullptr);
    // The switch is off at this point, so a link that outlived removeAction() would show by
    // turning it on.
    action.setChecked(true);
    QVERIFY(!s.isOn());
}

void tst_ToggleSwitch::actionWidget()
{
    ToggleSwitchAction action(QStringLiteral("Dark mode"));
    QMenu menu;
    QWidget *widget = action.requestWidget(&menu);
    auto *s = qobject_cast<ToggleSwitch *>(widget);
    QVERIFY(s);
    QCOMPARE(s->text(), QStringLiteral("Dark mode"));
    QCOMPARE(s->defaultAction(), &action);
    QCOMPARE(s->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The widget was made by the action and goes back to it; the test does not delete it.
    action.releaseWidget(widget);
}

QTEST_MAIN(tst_ToggleSwitch)
#include "tst_toggleswitch.moc"
