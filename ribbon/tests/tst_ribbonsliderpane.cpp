/*
 * Drives a RibbonSliderPane and a PopupColorButton as a caller or user would and checks the
 * values, signals and pixels that result. The slider tests step from known positions within 0 to
 * 100 and count valueChanged. The colour tests replace the dialog with a subclass whose
 * chooseColor() returns a prepared answer, then press the menu part or set the colour directly. In
 * these tests a spy is attached only after the starting value is set, so the set-up does not enter
 * its count.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinRibbon/RibbonSliderPane.h>

VORLIN_USE_NAMESPACE

namespace {

// Answers the colour dialog without a user.
class ScriptedColorButton : public PopupColorButton
{
public:
    // An invalid QColor, the default here, stands for a dialog the user cancelled.
    QColor answer;
    int asked = 0;
    int paints = 0;

protected:
    QColor chooseColor(const QColor &) override
    {
        ++asked;
        return answer;
    }
    void paintEvent(QPaintEvent *event) override
    {
        // Counted before the base class paints, so colorStrip() can tell whether a colour change
        // led to a repaint.
        ++paints;
        PopupColorButton::paintEvent(event);
    }
};

QList<RibbonSliderButton *> buttons(RibbonSliderPane &pane) { return pane.findChildren<RibbonSliderButton *>(); }

} // namespace

class tst_RibbonSliderPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests, so every widget is measured and drawn with a Fusion based style
    // whatever the desktop uses. QApplication takes ownership of the style.
    void initTestCase() { QApplication::setStyle(new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")))); }
    void steps_data();
    void steps();
    void scrollButtons();
    void colorButton_data();
    void colorButton();
    void colorStrip();
};

void tst_RibbonSliderPane::steps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("step up") << 50 << 10 << true << 60;
    QTest::newRow("onto the maximum") << 90 << 10 << true << 100;
    // 95 + 10 would be 105, and the pane is expected to refuse the step rather than stop at 100.
    QTest::newRow("past the maximum: no move") << 95 << 10 << true << 95;
    QTest::newRow("step down") << 50 << 10 << false << 40;
    QTest::newRow("past the minimum: no move") << 5 << 10 << false << 5;
}

void tst_RibbonSliderPane::steps()
{
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(bool, up);
    QFETCH(int, expected);
    RibbonSliderPane pane;
    pane.setRange(0, 100);
    pane.setSingleStep(step);
    pane.setSliderPosition(position);
    QSignalSpy changed(&pane, &RibbonSliderPane::valueChanged);
    up ? pane.increment() : pane.decrement();
    QCOMPARE(pane.sliderPosition(), expected);
    QCOMPARE(pane.value(), expected);
    // A refused step must also be silent: from 95 the count stays 0, from 50 it is exactly 1.
    QCOMPARE(changed.count(), expected == position ? 0 : 1);
}

void tst_RibbonSliderPane::scrollButtons()
{
    RibbonSliderPane pane;
    pane.setRange(0, 100);
    pane.setSingleStep(10);
    pane.setScrollButtons(false); // nothing to remove
    QCOMPARE(buttons(pane).size(), 0);
    QCOMPARE(pane.layout()->count(), 1);

    pane.setScrollButtons(true);
    pane.setScrollButtons(true); // replaces, does not stack
    QCOMPARE(buttons(pane).size(), 2);
    QCOMPARE(pane.layout()->count(), 3);
    // With buttons the row is minus, slider, plus, so the buttons are items 0 and 2.
    auto *minus = qobject_cast<RibbonSliderButton *>(pane.layout()->itemAt(0)->widget());
    auto *plus = qobject_cast<RibbonSliderButton *>(pane.layout()->itemAt(2)->widget());
    QVERIFY(minus && plus);
    QCOMPARE(minus->sign(), QStyle::PE_IndicatorArrowDown);
    QCOMPARE(plus->sign(), QStyle::PE_IndicatorArrowUp);
    QCOMPARE(plus->sizeHint(), QSize(12, 12));

    // One press, one step, one signal.
    QSignalSpy changed(&pane, &RibbonSliderPane::valueChanged);
    // Emitting pressed() directly tests the connection alone. Had the second
    // setScrollButtons(true) left a doubled connection, the value would be 20 here instead of 10.
    emit plus->pressed();
    QCOMPARE(pane.value(), 10);
    QCOMPARE(changed.count(), 1);
    emit minus->pressed();
    QCOMPARE(pane.value(), 0);
    QCOMPARE(changed.count(), 2);

    pane.setScrollButtons(false);
    QCOMPARE(buttons(pane).size(), 0);
    QCOMPARE(pane.layout()->count(), 1);
}

void tst_RibbonSliderPane::colorButton_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("new colour") << QColor(Qt::red) << true;
    QTest::newRow("same colour") << QColor(Qt::blue) << false;
    QTest::newRow("cancelled") << QColor() << false;
}

void tst_RibbonSliderPane::colorButton()
{
    QFETCH(QColor, answer);
    QFETCH(bool, emitted);
    ScriptedColorButton button;
    button.setText(QStringLiteral("Colour"));
    button.setMenu(new QMenu(&button));
    button.resize(60, 30);
    button.setColor(Qt::blue);
    button.answer = answer;
    QSignalSpy spy(&button, &PopupColorButton::colorChanged);
    QCOMPARE(spy.count(), 0);

    // The option describes a split button with a menu, so the style can say where the menu part
    // lies and the press below needs no fixed coordinates.
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect menuPart =
        button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &button);
    QVERIFY(menuPart.isValid());
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, menuPart.center());
    QCOMPARE(button.asked, 1);
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    QCOMPARE(button.color(), emitted ? answer : QColor(Qt::blue));

    // The main part does not ask.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The count is cumulative: it is still 1 from the press on the menu part.
    QCOMPARE(button.asked, 1);
}

void tst_RibbonSliderPane::colorStrip()
{
    // A 32 pixel icon gives a strip 32 / 5 = 6 pixels high near the bottom.
    ScriptedColorButton button;
    QPixmap icon(32, 32);
    icon.fill(Qt::white);
    button.setIconSize(QSize(32, 32));
    button.resize(80, 60);
    button.setColor(QColor(255, 0, 255));
    // The last row of a 60 pixel high button is 59, so this samples row 54. grab() renders the
    // button even while it is not shown.
    auto stripPixel = [&]() { return button.grab().toImage().pixelColor(10, 59 - 6 + 1); };
    QVERIFY(stripPixel() != QColor(255, 0, 255)); // no icon, no strip
    button.setIcon(QIcon(icon));
    QCOMPARE(stripPixel(), QColor(255, 0, 255));

    // An unchanged colour does not repaint; a new one repaints without a signal.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy spy(&button, &PopupColorButton::colorChanged);
    // Lets outstanding paint events run before the baseline is read; a late one would look like a
    // repaint caused by setColor().
    QCoreApplication::processEvents();
    const int before = button.paints;
    button.setColor(QColor(255, 0, 255));
    QCoreApplication::processEvents();
    QCOMPARE(button.paints, before);
    button.setColor(Qt::green);
    // A repaint may arrive through the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(button.paints > before);
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_RibbonSliderPane)
#include "tst_ribbonsliderpane.moc"
