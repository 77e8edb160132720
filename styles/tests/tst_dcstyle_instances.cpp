// Component choice, per-widget instances, option content and layout, repaints of
// animated instances and the design painter's substitutions.
#include <QtTest/QtTest>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QtWidgets>

#include "dcstyle/DCStyleResource_p.h"
#include "dcstyle/DCStyle_p.h"
#include "dcstyle/StyleObjectTreeEx_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleShapes_p.h"
#include "style/StyleOption.h"

// Builds style options by hand, runs them through the style's draw requests and checks which
// component is chosen, how its instance is laid out and which pixels it paints. Most tests share
// one path: fill an option, call setupControl() or setupComplexControl() on a DCStyleDrawRequest,
// then read the instance from the request and the text, icon and palette from the paint context.
// init() gives every test a new style, and its private object is the way to the resource, the
// instance records and the paint hooks. The test design has to be installed before the first style
// is built. The replaceable clock is process-wide state, so cleanup() takes it out again.
VORLIN_BEGIN_NAMESPACE
// A widget with the class name the descriptions look for.
class RibbonButton : public QToolButton
{
    Q_OBJECT
};
VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// VORLIN_TEST_DATA has to expand to a string literal, because the path is joined to it by literal
// concatenation at compile time.
QString fixture()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/widgets.design");
}

struct Peek : CommonStyle
{
    // Naming the member through a derived class gives access even if it is protected. The
    // resulting pointer to member belongs to the class that declares it, so it can be applied to a
    // plain CommonStyle pointer. The static_cast is not checked: pass only a style whose private
    // object is a DCStylePrivate.
    static DCStylePrivate *d(CommonStyle *style) { return static_cast<DCStylePrivate *>(style->*(&Peek::vln_d_ptr)); }
};

// Milliseconds that testClock() reports. Set it before the setup call that is to see it, since
// nothing here advances it.
qint64 g_now = 0;
// A plain function, so that it can be handed to dcstyleSetClockForTest() as the style's time
// source.
qint64 testClock()
{
    return g_now;
}

// Records what it is asked to repaint.
class Canvas : public QWidget
{
public:
    // The union of the regions of the paint events so far. Clear it before the repaint to be
    // measured, or earlier exposures stay in it.
    QRegion painted;

protected:
    // Draws nothing on purpose: the region is the result, in the widget's own coordinates.
    void paintEvent(QPaintEvent *event) override { painted += event->region(); }
};

// A style object that is no widget, as a declarative item is.
class Item : public QObject
{
public:
    // The answer event() puts into the update event. With false, requestRepaint() is expected to
    // report failure although the event arrived.
    bool accept = true;
    int updates = 0;
    // Returns true for the update event in both cases, so a refusal shows only in the event's
    // accepted flag. The counter rises before the answer, which means refused requests are counted
    // too.
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::StyleAnimationUpdate)
            return QObject::event(e);
        ++updates;
        e->setAccepted(accept);
        return true;
    }
};

} // namespace

class tst_DCStyleInstances : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void candidateNames_data();
    void candidateNames();
    void variantNames();
    void tabInstances();
    void orientation();
    void busyProgressBar();
    void progressRange_data();
    void progressRange();
    void scrollBarHandle_data();
    void scrollBarHandle();
    void sliderProgress();
    void windowFrameCorners();
    void optionContent();
    void viewItemBackground();
    void viewRowAcrossHeader();
    void childButtonsOnParts();
    void repaintRequests();
    void styleObjectRepaint();
    void paintHooks();
    void painterPalette_data();
    void painterPalette();
    void painterParts();

private:
    // Owns the style for the length of one test. Widgets that take it with setStyle() do not own
    // it; they are locals of their test and so are gone before cleanup() deletes it.
    QScopedPointer<WindowsUIStyle> style;
    // Points into the current style and is valid from init() to cleanup(). It has to be fetched
    // again whenever the style is replaced.
    DCStylePrivate *d = nullptr;
};

// Runs once, ahead of the first init(), so the styles created there find the test design in place.
void tst_DCStyleInstances::initTestCase()
{
    dcstyleSetBuiltInDesignForTest(fixture());
}

void tst_DCStyleInstances::init()
{
    style.reset(new WindowsUIStyle);
    style->setScaleFactor(1.0); // one design unit per pixel at 96 DPI
    d = Peek::d(style.data());
}

// A failing QCOMPARE leaves its test function at once, but cleanup() still runs. Taking the clock
// out here therefore also covers a test that stopped half way, and the next one does not inherit a
// frozen time.
void tst_DCStyleInstances::cleanup()
{
    style.reset();
    dcstyleSetClockForTest(nullptr);
}

// The expected lists are ordered from the most specific name to the most general. The order is
// part of the result, because the list is compared as a whole.
void tst_DCStyleInstances::candidateNames_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("names");
    // candidateNames() tests for the literal 1, so these values and that test have to change
    // together.
    const int control = 1, complex = 2;
    QTest::newRow("default push button") << "default" << control << int(QStyle::CE_PushButton)
                                         << QStringList {"Qt / PushButton[:accent]", "Qt / PushButton"};
    QTest::newRow("flat push button") << "flat" << control << int(QStyle::CE_PushButton)
                                      << QStringList {"Qt / PushButton[:flat]", "Qt / PushButton"};
    QTest::newRow("command link") << "command" << control << int(QStyle::CE_PushButton)
                                  << QStringList {"Qt / CommandButton"};
    QTest::newRow("frame without shape") << "noframe" << control << int(QStyle::CE_ShapedFrame)
                                         << QStringList {"Qt / Panel"};
    // A table view has the StyledPanel shape by default, so its own name comes first, then the
    // name for the shape, then the plain panel. The row above has no shape and no special class,
    // which leaves the panel alone.
    QTest::newRow("table view") << "table" << control << int(QStyle::CE_ShapedFrame)
                                << QStringList {"Qt / TableView", "Qt / StyledPanel", "Qt / Panel"};
    // The subclass is tried before the QToolButton it derives from, and for both the variant name
    // precedes the plain one: two classes with two names make four candidates.
    QTest::newRow("large ribbon button") << "ribbon" << complex << int(CommonStyle::CC_RibbonButton)
                                         << QStringList {"Vorlin / RibbonButton[:text-under-icon]",
                                                    "Vorlin / RibbonButton", "Qt / ToolButton[:text-under-icon]",
                                                    "Qt / ToolButton"};
}

void tst_DCStyleInstances::candidateNames()
{
    QFETCH(QString, widget);
    QFETCH(int, table);
    QFETCH(int, element);
    QFETCH(QStringList, names);
    QScopedPointer<QWidget> w;
    // The three options live at function scope because the pointer below still refers to one of
    // them after its branch has ended.
    QStyleOptionButton buttonOption;
    QStyleOptionFrame frameOption;
    QStyleOptionToolButton toolOption;
    QStyleOption *option = nullptr;
    if (widget == QLatin1String("default") || widget == QLatin1String("flat") || widget == QLatin1String("command")) {
        QPushButton *button = widget == QLatin1String("command") ? new QCommandLinkButton : new QPushButton;
        button->setDefault(widget == QLatin1String("default"));
        button->setFlat(widget == QLatin1String("flat"));
        w.reset(button);
        // initFrom() copies only what widgets have in common, such as state, palette and
        // rectangle. The button features have to be added by hand, or the default, flat and
        // command link rows would look alike in the option.
        buttonOption.initFrom(button);
        if (button->isDefault())
            buttonOption.features |= QStyleOptionButton::DefaultButton;
        if (button->isFlat())
            buttonOption.features |= QStyleOptionButton::Flat;
        if (widget == QLatin1String("command"))
            buttonOption.features |= QStyleOptionButton::CommandLinkButton;
        option = &buttonOption;
    } else if (widget == QLatin1String("noframe") || widget == QLatin1String("table")) {
        QFrame *frame = widget == QLatin1String("table") ? new QTableView : new QFrame;
        if (widget == QLatin1String("noframe"))
            frame->setFrameShape(QFrame::NoFrame);
        w.reset(frame);
        frameOption.initFrom(frame);
        // The shape decides between the panel names, and initFrom() does not carry it over.
        frameOption.frameShape = frame->frameShape();
        frameOption.lineWidth = frame->lineWidth();
        option = &frameOption;
    } else {
        auto *button = new Vorlin::RibbonButton;
        // The option is given no tool button style; the request for a large icon sits on the
        // widget as a dynamic property.
        button->setProperty("largeIcon", true);
        w.reset(button);
        toolOption.initFrom(button);
        option = &toolOption;
    }
    DCStyleDrawRequest request;
    QObject *object = w.data();
    QStringList actual;
    if (table == 1) {
        request.describeControl(object, element, option);
        actual = DCStylePrivate::controlComponentNames(request);
    } else {
        // The cast is right only because the complex row uses the tool button option. A new
        // complex row that lands in the button or frame branch would be cast to a type it does not
        // have.
        request.describeComplexControl(object, element, static_cast<QStyleOptionComplex *>(option));
        actual = DCStylePrivate::complexComponentNames(request);
    }
    QCOMPARE(actual, names);
}

void tst_DCStyleInstances::variantNames()
{
    // The flags 0 and 3 name no variant, so the plain name stands alone. For 256 and 16 the
    // variant comes first and the plain name follows as the fallback, so the result ends with the
    // plain name in all four cases.
    QCOMPARE(DCStylePrivate::variantNames(QStringLiteral("A"), 0), QStringList {"A"});
    QCOMPARE(DCStylePrivate::variantNames(QStringLiteral("A"), 3), QStringList {"A"});
    QCOMPARE(DCStylePrivate::variantNames(QStringLiteral("A"), 256), QStringList({"A[:single]", "A"}));
    QCOMPARE(DCStylePrivate::variantNames(QStringLiteral("A"), 16), QStringList({"A[:text-align-left]", "A"}));
}

void tst_DCStyleInstances::tabInstances()
{
    QTabBar bar;
    bar.addTab(QStringLiteral("One"));
    bar.addTab(QStringLiteral("Two"));
    // The request is local to the lambda, yet the instance it returns stays usable afterwards. The
    // context may be null, in which case no content is handed out.
    auto setup = [&](int index, QStyle::State extra, DCStylePaintContext *context) {
        QStyleOptionTab option;
        option.initFrom(&bar);
        option.rect = bar.tabRect(index);
        option.tabIndex = index;
        option.text = bar.tabText(index);
        option.state |= extra;
        DCStyleDrawRequest request;
        QObject *object = &bar;
        request.setupControl(d, &bar, QStyle::CE_TabBarTab, &option, context);
        Q_UNUSED(object);
        return request.instance;
    };
    DCStylePaintContext context;
    // Both tabs belong to one widget, so the tab index has to be part of what identifies an
    // instance. Without it the second setup would return the first tab's instance and overwrite
    // its state.
    StyleComponent *first = setup(0, {}, &context);
    StyleComponent *second = setup(1, QStyle::State_MouseOver, &context);
    QVERIFY(first && second);
    QVERIFY(first != second);
    QCOMPARE(setup(0, {}, nullptr), first); // the same widget and key reuse the instance
    QCOMPARE(first->stateName(first->currentStateIndex()), QStringLiteral("Default"));
    QCOMPARE(second->stateName(second->currentStateIndex()), QStringLiteral("Hover"));
    // The third setup passed no context, so this still holds what the second one wrote.
    QCOMPARE(context.text, QStringLiteral("Two"));
    QCOMPARE(QString(context.textPart), QStringLiteral("[:text]"));
}

void tst_DCStyleInstances::orientation()
{
    QSlider slider(Qt::Vertical);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Vertical;
    option.rect = QRect(10, 20, 20, 100);
    option.minimum = 0;
    option.maximum = 100;
    DCStyleDrawRequest request;
    request.setupComplexControl(d, &slider, QStyle::CC_Slider, &option, nullptr);
    QVERIFY(request.hasInstance());
    // This is not Qt's enum: the request uses 1 for vertical and 0 for horizontal, while
    // Qt::Horizontal itself has the value 1. Do not compare the two.
    QCOMPARE(request.orientation, 1);
    StyleComponent *c = request.instance;
    QCOMPARE(c->rotation(), 90.0);
    QCOMPARE(c->transformOrigin(), QPointF(0, 0));
    // The instance is laid out lying down, 100 by 20, and turned by 90 degrees about its top left
    // corner. The turn takes (100, 20) to (-20, 100), so the move has to start at the option's
    // right edge, 10 + 20 = 30. That puts the corners at (30, 20) and (10, 120), which is the
    // option's rectangle.
    QCOMPARE(c->translation(), QPointF(30, 20));
    QCOMPARE(c->frameRect(), QRectF(0, 0, 100, 20));
    // The transform puts the turned instance on the option's rectangle.
    QCOMPARE(request.transform.mapRect(QRectF(0, 0, 100, 20)), QRectF(10, 20, 20, 100));

    // The same request and slider go back to horizontal. Rotation and origin have to return to
    // their usual values, and the translation is now simply the option's top left corner.
    option.orientation = Qt::Horizontal;
    option.rect = QRect(10, 20, 100, 20);
    request.setupComplexControl(d, &slider, QStyle::CC_Slider, &option, nullptr);
    QCOMPARE(request.orientation, 0);
    QCOMPARE(request.instance->rotation(), 0.0);
    QCOMPARE(request.instance->transformOrigin(), QPointF(0.5, 0.5));
    QCOMPARE(request.instance->translation(), QPointF(10, 20));
}

void tst_DCStyleInstances::busyProgressBar()
{
    dcstyleSetClockForTest(testClock);
    // Three whole cycles of 5000 ms should drop out: 16875 modulo 5000 is 1875. The clock has to
    // be in place and set before the setup call, because the bar's position is worked out there.
    g_now = 3 * 5000 + 1875;
    Canvas widget;
    QStyleOptionProgressBar option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 100, 6);
    option.state |= QStyle::State_Horizontal;
    // Minimum and maximum both zero is Qt's mark for a busy bar. An empty range elsewhere, such as
    // 5 to 5 in progressRange(), is ordinary progress.
    option.minimum = option.maximum = 0;
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupControl(d, &widget, QStyle::CE_ProgressBar, &option, &context);
    QCOMPARE(request.instanceName(), QStringLiteral("Qt / ProgressBar-Lite"));
    // 1875 ms: the leading edge at half the groove, the trailing edge a quarter behind.
    const QRectF progress = d->resource->partRect(request.instance, QStringLiteral("[Progress]"));
    QCOMPARE(progress.left(), 25.0);
    QCOMPARE(progress.right(), 50.0);

    g_now = 4000; // past the end of the sweep: the bar stays at the groove's end
    request.setupControl(d, &widget, QStyle::CE_ProgressBar, &option, &context);
    const QRectF late = d->resource->partRect(request.instance, QStringLiteral("[Progress]"));
    // The leading edge would be at 4000 / 3750, about 1.07 of the groove, and is held at 1. The
    // trailing edge goes on from the unclamped value, 1.07 - 0.25, which gives a left edge near
    // 81.67. Taking it from the clamped value would stop it at 75.
    QCOMPARE(late.left(), (4000.0 / 3750.0 - 0.25) * 100);
    QCOMPARE(late.right(), 100.0);
}

void tst_DCStyleInstances::progressRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<double>("width");
    // The width is (progress - minimum) / (maximum - minimum) of a 100 pixel groove: 50 / 200
    // gives 25, and with an offset (200 - 100) / 200 gives 50.
    QTest::newRow("quarter") << 0 << 200 << 50 << 25.0;
    QTest::newRow("offset range") << 100 << 300 << 200 << 50.0;
    // An empty range has nothing to divide by, so it counts as full once the progress reaches its
    // value and as empty below it.
    QTest::newRow("empty range at its value") << 5 << 5 << 5 << 100.0;
    QTest::newRow("empty range below") << 5 << 5 << 4 << 0.0;
    // The span INT_MAX - INT_MIN is 4294967295 and does not fit an int, nor does the distance
    // 2147483648 from the minimum to 0. Both differences have to be taken in a wider type.
    QTest::newRow("full int range") << INT_MIN << INT_MAX << 0 << 100 * (2147483648.0 / 4294967295.0);
    // Twenty of ten would be 200 pixels; the fraction is limited to the whole groove.
    QTest::newRow("beyond the maximum") << 0 << 10 << 20 << 100.0;
}

void tst_DCStyleInstances::progressRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(double, width);
    QProgressBar bar;
    QStyleOptionProgressBar option;
    option.initFrom(&bar);
    option.rect = QRect(0, 0, 100, 6);
    option.state |= QStyle::State_Horizontal;
    option.minimum = minimum;
    option.maximum = maximum;
    option.progress = progress;
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupControl(d, &bar, QStyle::CE_ProgressBar, &option, &context);
    QCOMPARE(request.instanceName(), QStringLiteral("Qt / ProgressBar"));
    const QRectF p = d->resource->partRect(request.instance, QStringLiteral("[Progress]"));
    // Dividing by an empty range would give infinity or NaN, and this reports that more plainly
    // than the comparison below.
    QVERIFY(qIsFinite(p.width()));
    // QCOMPARE compares doubles relative to their size, so an expected 0 would allow no rounding
    // error at all. Adding one to both sides gives the zero rows a usable tolerance.
    QCOMPARE(p.width() + 1, width + 1);
}

void tst_DCStyleInstances::scrollBarHandle_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("length");
    // The handle's length is 110 * pageStep / (range + pageStep), here 110 * 10 / 110 = 10. That
    // leaves 100 pixels of travel for a range of 100, so one step is one pixel.
    QTest::newRow("start") << 100 << 0 << false << 0.0 << 10.0;
    QTest::newRow("end") << 100 << 100 << false << 100.0 << 10.0;
    QTest::newRow("middle") << 100 << 50 << false << 50.0 << 10.0;
    // Upside down, the position counts from the other end: 100 - 25 = 75.
    QTest::newRow("upside down") << 100 << 25 << true << 75.0 << 10.0;
    QTest::newRow("before the range") << 100 << -5 << false << 0.0 << 10.0;
    // With no range the formula gives 110 * 10 / 10, so the handle fills the bar and the travel is
    // zero. The position must not be divided by the empty range.
    QTest::newRow("no range") << 0 << 0 << false << 0.0 << 110.0;
    // 110 * 10 / 10010 is about 0.11 pixels, and the minimum length of 5 takes over.
    QTest::newRow("short handle at its minimum") << 10000 << 0 << false << 0.0 << 5.0;
}

void tst_DCStyleInstances::scrollBarHandle()
{
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(bool, upsideDown);
    QFETCH(double, top);
    QFETCH(double, length);
    QScrollBar bar(Qt::Vertical);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Vertical;
    option.rect = QRect(0, 0, 13, 110);
    option.minimum = 0;
    option.maximum = maximum;
    option.pageStep = 10;
    option.sliderPosition = position;
    option.upsideDown = upsideDown;
    DCStyleDrawRequest request;
    request.setupComplexControl(d, &bar, QStyle::CC_ScrollBar, &option, nullptr);
    QCOMPARE(request.instanceName(), QStringLiteral("Qt / ScrollBar"));
    const QRectF handle = d->resource->partRect(request.instance, QStringLiteral("[Slider]"));
    // Shifted by one for the same reason as in progressRange(): several rows expect 0. The length
    // is above zero in every row and needs no shift.
    QCOMPARE(handle.top() + 1, top + 1);
    QCOMPARE(handle.height(), length);
}

void tst_DCStyleInstances::sliderProgress()
{
    QSlider slider(Qt::Horizontal);
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.rect = QRect(0, 0, 100, 20);
    option.minimum = 0;
    option.maximum = 100;
    option.sliderPosition = 50;
    DCStyleDrawRequest request;
    request.setupComplexControl(d, &slider, QStyle::CC_Slider, &option, nullptr);
    // Span 100 - 20 = 80 pixels: the handle is 40 pixels in, the progress ends behind it.
    const QRectF progress = d->resource->partRect(request.instance, QStringLiteral("[Progress]"));
    // 40 pixels of travel plus the handle's own 20 make 60.
    QCOMPARE(progress.width(), 60.0);
}

void tst_DCStyleInstances::windowFrameCorners()
{
    style->setWindowFrameRadius(9.1);
    QWidget window;
    StyleOptionWindowTitleBar option;
    option.initFrom(&window);
    option.windowSize = QSizeF(300, 200);
    option.titleBarRect = QRectF(0, 0, 300, 32);
    option.rect = QRect(0, 0, 300, 32);
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupComplexControl(d, &window, QStyle::CC_TitleBar, &option, &context);
    QCOMPARE(request.instanceName(), QStringLiteral("Qt / MainWindow"));
    // This pointer is kept across the second setup below, which relies on the same window getting
    // the same instance back.
    auto *frame = asStyleRect(d->resource->findPart(request.instance, QStringLiteral("[:frame]")));
    QVERIFY(frame);
    QCOMPARE(frame->radii().topLeft, 9.1);
    QCOMPARE(frame->radii().bottomRight, 9.1);
    QCOMPARE(context.rect, QRectF(0, 0, 300, 32));

    window.showMaximized();
    QVERIFY(window.isMaximized());
    // The option is not filled again after the window is maximized, so the square corners have to
    // come from the window's own state. The style's radius of 9.1 is still set and must give way.
    request.setupComplexControl(d, &window, QStyle::CC_TitleBar, &option, &context);
    QCOMPARE(frame->radii().topLeft, 0.0);
}

void tst_DCStyleInstances::optionContent()
{
    // Any instance will do: the content depends on the option alone.
    QPushButton host;
    QStyleOptionButton hostOption;
    hostOption.initFrom(&host);
    hostOption.rect = QRect(0, 0, 100, 32);
    DCStyleDrawRequest request;
    request.setupControl(d, &host, QStyle::CE_PushButton, &hostOption, nullptr);
    QVERIFY(request.hasInstance());

    QCommandLinkButton link(QStringLiteral("Go"), QStringLiteral("Somewhere else"));
    QStyleOptionButton button;
    button.initFrom(&link);
    button.text = link.text();
    // The link itself stays enabled; the disabled icon mode has to come from the option's state.
    button.state &= ~QStyle::State_Enabled;
    DCStylePaintContext context;
    // The option has no field for a description and its command link feature is not set. The
    // description can therefore come only from the widget passed here.
    d->prepareInstance(request, &button, &link, &context);
    QCOMPARE(context.text, QStringLiteral("Go"));
    QCOMPARE(QString(context.descriptionPart), QStringLiteral("[:description]"));
    QCOMPARE(context.description, QStringLiteral("Somewhere else"));
    QCOMPARE(context.iconMode, int(QIcon::Disabled));
    QCOMPARE(context.widget, &link);

    QComboBox combo;
    combo.setEditable(true);
    combo.addItem(QStringLiteral("Typed"));
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(&combo);
    comboOption.editable = true;
    comboOption.currentText = QStringLiteral("Typed");
    // State_On in the option becomes the icon's On state, independently of the text.
    comboOption.state |= QStyle::State_On;
    DCStylePaintContext comboContext;
    d->prepareInstance(request, &comboOption, &combo, &comboContext);
    QCOMPARE(QString(comboContext.textPart), QStringLiteral("[:text]"));
    QVERIFY(comboContext.text.isEmpty()); // the line edit draws it
    QCOMPARE(comboContext.iconState, int(QIcon::On));

    QStyleOptionMenuItem item;
    item.text = QStringLiteral("Open");
    // The menu item gives only a width for its icon column; the icon size becomes a square of that
    // width, 20 by 20.
    item.maxIconWidth = 20;
    item.font = QFont(QStringLiteral("Sans"), 10);
    item.rect = QRect(0, 0, 120, 24);
    item.state = QStyle::State_Enabled | QStyle::State_Selected;
    DCStylePaintContext itemContext;
    // No widget is passed here or for the options below, so their content has to be found without
    // one.
    d->prepareInstance(request, &item, nullptr, &itemContext);
    QCOMPARE(itemContext.iconSize, QSize(20, 20));
    QCOMPARE(itemContext.iconMode, int(QIcon::Selected));
    QCOMPARE(itemContext.textFont.pointSizeF(), 10.0);
    // An attribute whose bit is set in this mask is kept when the font is resolved against another
    // one. The item's font therefore wins over the fonts it meets later.
    QCOMPARE(int(itemContext.textFont.resolveMask()), 0xfffff);
    QCOMPARE(itemContext.rect, QRectF(0, 0, 120, 24)); // no rectangle of its own: the whole instance

    QStyleOptionHeaderV2 header;
    header.text = QStringLiteral("Name");
    header.textElideMode = Qt::ElideLeft;
    header.rect = QRect(0, 0, 80, 20);
    DCStylePaintContext headerContext;
    d->prepareInstance(request, &header, nullptr, &headerContext);
    QCOMPARE(headerContext.elideMode, int(Qt::ElideLeft));

    DockTitleBarStyleOption dock;
    dock.title = QStringLiteral("Dock");
    dock.rect = QRect(0, 0, 100, 20);
    QPixmap red(8, 8);
    red.fill(Qt::red);
    dock.icon = QIcon(red);
    DCStylePaintContext dockContext;
    d->prepareInstance(request, &dock, nullptr, &dockContext);
    QCOMPARE(dockContext.text, QStringLiteral("Dock"));
    // The test sets no elide mode on the dock option, unlike the header above, and middle elision
    // is what the context should then hold.
    QCOMPARE(dockContext.elideMode, int(Qt::ElideMiddle));
    QCOMPARE(QString(dockContext.iconPart), QStringLiteral("[:icon]"));
    QVERIFY(!dockContext.icon.isNull());

    RibbonContextualTabOption contextual;
    contextual.text = QStringLiteral("Table");
    contextual.color = QColor(Qt::magenta);
    contextual.rect = QRect(0, 0, 60, 20);
    DCStylePaintContext contextualContext;
    d->prepareInstance(request, &contextual, nullptr, &contextualContext);
    // Read from a group other than Active on purpose: the painter picks the group from the state,
    // as painterPalette() checks, so the colour has to be there for inactive windows too.
    QCOMPARE(contextualContext.palette.color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::magenta));
    // Without an icon the part stays unnamed, so the painter has no icon part to replace.
    QVERIFY(QString(contextualContext.iconPart).isEmpty());

    // A widget that asks for no animation switches states at once.
    host.setProperty("_vln_no_animation", true);
    request.setupControl(d, &host, QStyle::CE_PushButton, &hostOption, nullptr);
    QVERIFY(!request.animated);
}

void tst_DCStyleInstances::viewItemBackground()
{
    QListView view;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 100, 20);
    QImage image(100, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, &view);
    QCOMPARE(image.pixelColor(50, 10), QColor(255, 0, 0)); // a list view paints its row component

    // The row's "[Background]" takes the item's colour, and keeps it for later paints.
    option.backgroundBrush = QBrush(QColor(10, 20, 30));
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, &view);
    QCOMPARE(image.pixelColor(50, 10), QColor(10, 20, 30));
    option.backgroundBrush = QBrush();
    // Wiped first, because the pixel already has the expected colour from the paint before. Only a
    // row painted again with the kept colour can bring it back, as the empty brush does not reset
    // it.
    image.fill(Qt::white);
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, &view);
    QCOMPARE(image.pixelColor(50, 10), QColor(10, 20, 30));
}

void tst_DCStyleInstances::viewRowAcrossHeader()
{
    QStandardItemModel model(3, 4);
    QTableView table;
    table.setModel(&model);
    table.setStyle(style.data());
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.resize(150, 120);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The scroll bar limits the value to its range, and that range needs a laid out table. The
    // table therefore has to be shown first and be narrower than its four columns. Scrolling per
    // pixel makes 40 mean 40 pixels rather than 40 columns.
    table.horizontalScrollBar()->setValue(40);
    QCOMPARE(table.horizontalHeader()->offset(), 40);

    QStyleOptionViewItem option;
    option.initFrom(&table);
    // A cell that starts inside the row. The row instance begins at the header's start, 40 pixels
    // left of the viewport, while the paint has to be limited to x from 60 to 159.
    option.rect = QRect(60, 0, 100, 30);
    QImage image(300, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(d->drawItemViewRow(&option, &painter, &table));
    painter.end();
    // value() returns a copy, and an empty one if the table has no record. In that case the loop
    // finds nothing and the check after it fails.
    const DCStyleWidgetInstances record = d->widgetInstances.value(&table);
    StyleComponent *row = nullptr;
    for (StyleComponent *c : record.primitiveInstances) {
        // Entries of the record may be null, so the pointer is tested before its name.
        if (c && c->name() == QLatin1String("Qt / ListViewRow"))
            row = c;
    }
    QVERIFY(row);
    QCOMPARE(row->translation().x(), -40.0);
    // Each cell paints only its share of the row.
    QCOMPARE(image.pixelColor(70, 10), QColor(255, 0, 0));
    // This pixel is covered by the row but lies outside the cell. It stays white only if the
    // painting is clipped.
    QCOMPARE(image.pixelColor(20, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(200, 10), QColor(Qt::white));
}

void tst_DCStyleInstances::childButtonsOnParts()
{
    QWidget bar;
    bar.resize(200, 30);
    auto *extension = new QToolButton(&bar);
    // The style finds the button by its object name; this is the name Qt gives a tool bar's own
    // extension button.
    extension->setObjectName(QStringLiteral("qt_toolbar_ext_button"));
    QStyleOptionToolBar option;
    option.initFrom(&bar);
    option.state |= QStyle::State_Horizontal;
    option.rect = QRect(0, 0, 200, 30);
    QImage image(200, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    style->drawControl(QStyle::CE_ToolBar, &option, &painter, &bar);
    // Drawing the tool bar moves the child as a side effect: the button is laid on its part of the
    // design, the last 20 pixels of the 200 wide bar.
    QCOMPARE(extension->geometry(), QRect(180, 0, 20, 30));

    QTabBar tabs;
    tabs.resize(200, 30);
    auto *left = new QToolButton(&tabs);
    left->setObjectName(QStringLiteral("ScrollLeftButton"));
    QStyleOptionTabBarBase base;
    base.initFrom(&tabs);
    style->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, &painter, &tabs);
    // No "Qt / TabBar" in this design: the button keeps its place.
    QCOMPARE(left->geometry(), QRect(0, 0, 100, 30).intersected(left->geometry()));
}

void tst_DCStyleInstances::repaintRequests()
{
    Canvas canvas;
    canvas.setStyle(style.data());
    canvas.resize(200, 100);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QStyleOptionButton option;
    option.initFrom(&canvas);
    option.rect = QRect(0, 0, 100, 32);
    DCStylePaintContext context;
    DCStyleDrawRequest request;
    request.setupControl(d, &canvas, QStyle::CE_PushButton, &option, &context);
    QVERIFY(request.hasInstance());
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The offset stands for a control painted somewhere inside its widget. Painting records it in
    // the instance's root, and later repaint requests need it to find the place on the widget, so
    // paintInstance() has to come before requestRepaint().
    painter.translate(30, 40);
    d->paintInstance(&painter, request, context, &option, &canvas);
    painter.end();
    auto *root = static_cast<StyleComponentRoot *>(request.instance);
    QCOMPARE(root->paintOffset, QPointF(30, 40));

    QVERIFY(QTest::qWaitFor([&] { return !canvas.painted.isEmpty(); }, 1000));
    // Gives paint events that are still on their way after the first exposure time to arrive, so
    // that the region cleared next holds just the requested repaint.
    QTest::qWait(20);
    canvas.painted = QRegion();
    QSignalSpy spy(d->resource, &DCStyleResource::repaintWidget);
    StyleShape *part = d->resource->findPart(request.instance, QStringLiteral("[ContentFrame]"));
    QVERIFY(part);
    QVERIFY(d->resource->tree()->requestRepaint(part));
    QCOMPARE(spy.count(), 1);
    // The signal carries the widget, the painted offset and the rectangle, in that order. The
    // rectangle is in the instance's coordinates and does not include the offset.
    const QRectF rect = spy.at(0).at(2).toRectF();
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), &canvas);
    QCOMPARE(spy.at(0).at(1).toPointF(), QPointF(30, 40));
    QCOMPARE(rect, part->transformTo(request.instance).mapRect(part->paintRect()));

    // The slot repaints the rectangle at the painted place, one pixel larger on every side.
    const QRect expected = rect.translated(30, 40).toRect().adjusted(-1, -1, 1, 1);
    QVERIFY(QTest::qWaitFor([&] { return !canvas.painted.isEmpty(); }, 1000));
    QCOMPARE(canvas.painted, QRegion(expected));

    // A shape of the document itself, outside any instance, repaints nothing.
    StyleComponent *master = d->resource->findComponent({QStringLiteral("Qt / PushButton")});
    QVERIFY(master);
    StyleShape *masterPart = d->resource->findPart(master, QStringLiteral("[ContentFrame]"));
    QVERIFY(!d->resource->tree()->requestRepaint(masterPart));
}

void tst_DCStyleInstances::styleObjectRepaint()
{
    Item item;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 100, 32);
    option.styleObject = &item;
    DCStyleDrawRequest request;
    // There is no widget here, so the option's style object is what the instance is recorded for
    // and what receives the updates.
    request.setupControl(d, nullptr, QStyle::CE_PushButton, &option, nullptr);
    QVERIFY(request.hasInstance());
    StyleShape *part = d->resource->findPart(request.instance, QStringLiteral("[ContentFrame]"));
    QVERIFY(d->resource->tree()->requestRepaint(part));
    // The count is right without running the event loop, so the event is delivered during the
    // call. That is also how its accepted flag can become the return value.
    QCOMPARE(item.updates, 1);
    item.accept = false;
    QVERIFY(!d->resource->tree()->requestRepaint(part));
    QCOMPARE(item.updates, 2);

    // The object goes: its record and instances go with it, nothing reaches it any more.
    {
        // The records are keyed by address. One that outlived its object could be found again for
        // a new object at the same place. After this block the option still holds the old address,
        // so it is not used again.
        Item gone;
        option.styleObject = &gone;
        request.setupControl(d, nullptr, QStyle::CE_PushButton, &option, nullptr);
        QVERIFY(d->widgetInstances.contains(&gone));
    }
    // The record that remains belongs to the first item, which is still alive.
    QCOMPARE(d->widgetInstances.size(), 1);
}

// A menu bar subclass paints itself.
class OwnMenuBar : public QMenuBar
{
    Q_OBJECT
};

void tst_DCStyleInstances::paintHooks()
{
    QToolBox box;
    box.setStyle(style.data());
    box.resize(100, 100);
    // The style paints these widgets as their event filter: grab() sends a paint event, and the
    // filter handles it before the widget does.
    box.installEventFilter(style.data());
    // The whole surface of the tool box comes from "Qt / ToolBox".
    QCOMPARE(box.grab().toImage().pixelColor(50, 90), QColor(0x12, 0x34, 0x56));

    QDialog dialog;
    dialog.setStyle(style.data());
    dialog.resize(80, 60);
    dialog.installEventFilter(style.data());
    const QImage plain = dialog.grab().toImage(); // no "Qt / Dialog": the dialog paints itself
    QCOMPARE(plain.pixelColor(40, 30), dialog.palette().color(QPalette::Window));

    QTabBar tabs;
    tabs.addTab(QStringLiteral("One"));
    QPaintEvent event(QRect(0, 0, 10, 10));
    // The hooks return false when the widget has to go on with its own painting. Returning true
    // here would leave the tab bar without its tabs.
    QVERIFY(!d->paintTabBarBase(&tabs, &event)); // the tabs still paint themselves

    // Q_OBJECT gives the subclass a meta-object of its own. Without it the class would report
    // itself as a plain QMenuBar.
    OwnMenuBar own;
    QVERIFY(!d->paintMenuBar(&own, &event));
    QMenuBar bar;
    bar.setStyle(style.data());
    bar.addAction(QStringLiteral("File"));
    bar.resize(200, 24);
    bar.installEventFilter(style.data());
    QVERIFY(!bar.grab().isNull());
}

void tst_DCStyleInstances::painterPalette_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    const int enabled = QStyle::State_Enabled;
    QTest::newRow("active window") << (enabled | int(QStyle::State_Active)) << QColor(Qt::red);
    QTest::newRow("inactive window") << enabled << QColor(Qt::green);
    // The active bit is set, but the enabled bit is missing, and disabled takes precedence over
    // active.
    QTest::newRow("disabled") << int(QStyle::State_Active) << QColor(Qt::blue);
}

void tst_DCStyleInstances::painterPalette()
{
    QFETCH(int, state);
    QFETCH(QColor, colour);
    StyleComponent *swatch = d->resource->createInstance(this, {QStringLiteral("Test / Swatch")});
    QVERIFY(swatch);
    swatch->setStyleState(state);
    DCStylePaintContext context;
    context.palette.setColor(QPalette::Active, QPalette::Highlight, Qt::red);
    context.palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::green);
    context.palette.setColor(QPalette::Disabled, QPalette::Highlight, Qt::blue);
    // The painter receives the context by pointer and selects a colour group in its palette while
    // it paints. The group is remembered to check that the painter puts it back, since the same
    // context may serve another paint.
    const QPalette::ColorGroup before = context.palette.currentColorGroup();
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The scope ends the painter before the image is read.
        QPainter painter(&image);
        DCStylePainter designPainter(swatch->tree(), false, &context);
        designPainter.paint(&painter, swatch, QRegion(0, 0, 20, 20));
    }
    // The design stores green for the swatch; the palette's group decides.
    QCOMPARE(image.pixelColor(15, 10), colour);
    QCOMPARE(context.palette.currentColorGroup(), before);
    // The instance was created for the test object, which lives on after this test, so it is given
    // back by hand while the style still exists.
    d->resource->destroyObject(swatch);
}

void tst_DCStyleInstances::painterParts()
{
    StyleComponent *swatch = d->resource->createInstance(this, {QStringLiteral("Test / Swatch")});
    QVERIFY(swatch);
    // Starts from a new white image on every call, so a white pixel means that nothing was drawn
    // there.
    auto paint = [](StyleComponent *component, DCStylePaintContext &context) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DCStylePainter designPainter(component->tree(), false, &context);
        designPainter.paint(&painter, component, QRegion(0, 0, 20, 20));
        return image;
    };
    // A rectangle named like the text part is no text: it draws nothing while the part is taken.
    DCStylePaintContext plain;
    QCOMPARE(paint(swatch, plain).pixelColor(5, 10), QColor(Qt::blue));
    DCStylePaintContext withText;
    withText.textPart = QLatin1String("[:text]");
    withText.text = QStringLiteral("x");
    QCOMPARE(paint(swatch, withText).pixelColor(5, 10), QColor(Qt::white));

    StyleComponent *icon = d->resource->createInstance(this, {QStringLiteral("Test / Icon")});
    QVERIFY(icon);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    DCStylePaintContext withIcon;
    withIcon.iconPart = QLatin1String("[:icon]");
    withIcon.icon = QIcon(red);
    // The part's frame (0.5, 0.5, 15.2, 15.2) receives the icon in (0, 0, 16, 16).
    const QImage image = paint(icon, withIcon);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::red));
    QCOMPARE(image.pixelColor(17, 17), QColor(Qt::white));
    // A null icon leaves the part as designed.
    DCStylePaintContext nullIcon;
    // Naming the part is not enough to replace it: with a null icon the designed blue shape is
    // still drawn, whereas the taken text part above draws nothing.
    nullIcon.iconPart = QLatin1String("[:icon]");
    QCOMPARE(paint(icon, nullIcon).pixelColor(8, 8), QColor(Qt::blue));
    d->resource->destroyObject(swatch);
    d->resource->destroyObject(icon);
}

// Creates the application object the widgets need and runs the private slots in the order of their
// declaration. The moc file included below is needed because classes with Q_OBJECT are defined in
// this source file.
QTEST_MAIN(tst_DCStyleInstances)
#include "tst_dcstyle_instances.moc"
