// Every painted style, theme and accent, at device pixel ratio 1 and 2: texts readable against what
// they are drawn on, indicators and states visible, menus laid out, painter state kept.
#include <QtTest/QtTest>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <QtCore/QHash>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonStatusBar.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/VisualStudio2019Style.h>

VORLIN_USE_NAMESPACE

namespace {

// Tells makeStyle() which class to build, and with it which Theme enumeration the plain number in
// Look is cast to.
enum Kind { Office2013, Office2016, Photoshop, VisualStudio };

// One combination under test. The numbers serve both as enumeration values in makeStyle() and as
// array positions in lookName(), so the two must agree on the order.
struct Look
{
    Kind kind;
    int theme;
    int accent; // OfficeStyle::AccentColor, -1 for styles without accents
};

// Returns a new style that nobody owns yet; applyLook() passes it to QApplication, which takes it
// over.
QStyle *makeStyle(const Look &look)
{
    switch (look.kind) {
    case Office2013: {
        auto *s = new Office2013Style;
        s->setTheme(Office2013Style::Theme(look.theme));
        s->setAccentColor(OfficeStyle::AccentColor(look.accent));
        return s;
    }
    case Office2016: {
        auto *s = new Office2016Style;
        s->setTheme(Office2016Style::Theme(look.theme));
        s->setAccentColor(OfficeStyle::AccentColor(look.accent));
        return s;
    }
    case Photoshop: {
        auto *s = new AdobePhotoshopStyle;
        s->setTheme(AdobePhotoshopStyle::Theme(look.theme));
        return s;
    }
    case VisualStudio: {
        auto *s = new VisualStudio2019Style;
        s->setTheme(VisualStudio2019Style::Theme(look.theme));
        return s;
    }
    }
    // Reached only with a kind outside the enumeration, as each enumerator returns inside the
    // switch.
    return nullptr;
}

// WCAG relative luminance and contrast ratio.
double luminance(QRgb c)
{
    // Each channel's linear value worked out once: the checks ask it for every differing pixel.
    static const std::array<double, 256> lin = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            // Bytes 0 to 10 take the straight part (10 / 255 is 0.0392) and 11 upwards the power
            // curve.
            table[size_t(v)] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    // The weights add up to 1, so black gives 0 and white 1. The alpha byte plays no part.
    return 0.2126 * lin[size_t(qRed(c))] + 0.7152 * lin[size_t(qGreen(c))] + 0.0722 * lin[size_t(qBlue(c))];
}

// The order of the arguments does not matter. Equal luminance gives 1, and black against white
// gives 1.05 / 0.05 = 21. Two different hues of equal luminance also give 1, so this measures
// readability and not difference.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The pixels QImage::pixel() gives, read straight from the lines of the 32-bit formats the renders
// use; other formats and areas reaching outside the picture go through pixel() itself.
struct PixelRows
{
    // A reference, not a copy: the picture must outlive this object and must not be changed while
    // line pointers are in use.
    const QImage &image;
    bool direct = false;
    QRgb opaque = 0; // pixel() reports the 32-bit RGB format opaque

    // The parameter hides the member of the same name; in the initialiser the outer name is the
    // member and the inner one the parameter.
    PixelRows(const QImage &image, const QRect &area) : image(image)
    {
        const QImage::Format f = image.format();
        // Callers index the line pointers without a range check, which is why the area must lie
        // wholly inside the picture before direct reading is allowed.
        direct = (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied)
                && image.rect().contains(area);
        // The top byte of an RGB32 pixel carries no meaning. Setting it on every read keeps two
        // equal colours from comparing as different.
        opaque = f == QImage::Format_RGB32 ? 0xff000000u : 0u;
    }
    // A null result tells the caller to use pixel(). constScanLine() is used so that reading does
    // not detach the shared picture.
    const QRgb *line(int y) const { return direct ? reinterpret_cast<const QRgb *>(image.constScanLine(y)) : nullptr; }
};

// Renders a top-level widget (window background included) onto an opaque image.
QImage render(QWidget *w, qreal dpr)
{
    // The picture is sized in device pixels: a window of 160 by 34 at ratio 2 gives 320 by 68.
    // Rectangles taken from widgets must be scaled the same way before they are used on it.
    QImage image(w->size() * dpr, QImage::Format_RGB32);
    // Set before rendering, because the painter takes its scale from the picture; otherwise the
    // widget would fill just a quarter of it at ratio 2.
    image.setDevicePixelRatio(dpr);
    // A colour that stands out wherever the window leaves pixels unpainted.
    image.fill(Qt::magenta);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// The strongest contrast between ink that appears in `with` and the background under it in
// `without`: the core of the glyphs; 0 when nothing differs.
double inkContrast(const QImage &with, const QImage &without, const QRect &area = QRect())
{
    double best = 0;
    // A null area stands for the whole picture. Any other area is in device pixels.
    const QRect r = area.isNull() ? with.rect() : area;
    if (r.isEmpty())
        return best;
    // Both pictures are tested against the same rectangle, so if the second one is smaller it
    // falls back to pixel() on its own.
    const PixelRows a(with, r), b(without, r);
    const int left = r.left(), right = r.right();
    // Lines alike in memory hold no ink (most of a picture); ink is a few pairs of colours, each
    // repeated along its glyphs.
    const bool alike = a.direct && b.direct && a.opaque == b.opaque;
    // The pair measured last. The starting zeros cannot hide a first hit, since a pair that
    // differs cannot be zero on both sides.
    QRgb lastA = 0, lastB = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *lineA = a.line(y), *lineB = b.line(y);
        // Compares raw memory. RGB32 lines that differ just in the unused top byte go on to the
        // pixel loop, which finds no ink there: that costs time but does not change the result.
        if (alike && std::memcmp(lineA + left, lineB + left, size_t(right - left + 1) * sizeof(QRgb)) == 0)
            continue;
        for (int x = left; x <= right; ++x) {
            // Chosen separately for each picture, so one that is read directly can be compared
            // with one that is not.
            const QRgb pa = lineA ? (lineA[x] | a.opaque) : with.pixel(x, y);
            const QRgb pb = lineB ? (lineB[x] | b.opaque) : without.pixel(x, y);
            // Runs of the same two colours are measured once; skipping repeats cannot change a
            // maximum.
            if (pa != pb && (pa != lastA || pb != lastB)) {
                best = qMax(best, contrast(pa, pb));
                lastA = pa;
                lastB = pb;
            }
        }
    }
    // Exactly 0 means that no pixel differs. As soon as one does, the result is at least 1, even
    // if only the hue changed.
    return best;
}

// The strongest contrast in an area against the colour most of the area has: the text drawn on a
// background that fills most of the area.
double contrastOnDominant(const QImage &image, const QRect &area)
{
    // Counts exact colours, so each shade of an antialiased edge is an entry of its own and does
    // not add to the background's count.
    QHash<QRgb, int> counts;
    const PixelRows rows(image, area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = rows.line(y);
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line ? (line[x] | rows.opaque) : image.pixel(x, y)];
    }
    QRgb dominant = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // A tie goes to whichever colour the hash yields first, so the area needs one clear
        // background colour for a steady answer.
        if (it.value() > most) {
            most = it.value();
            dominant = it.key();
        }
    }
    // The dominant colour is also measured against itself, so an area of one colour gives 1; an
    // empty area gives 0.
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(it.key(), dominant));
    return best;
}

// How many pixels differ between two renderings of the same size.
int differing(const QImage &a, const QImage &b)
{
    // A change of size counts as a difference in all of the first picture's pixels, so a check for
    // "looks different" passes and a check for "unchanged" fails.
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    const PixelRows rowsA(a, a.rect()), rowsB(b, b.rect());
    const bool alike = rowsA.direct && rowsB.direct && rowsA.opaque == rowsB.opaque;
    const int width = a.width();
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = rowsA.line(y), *lineB = rowsB.line(y);
        // Widget pictures are alike over most of their lines, and whole-line comparison skips
        // those quickly.
        if (alike && std::memcmp(lineA, lineB, size_t(width) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            const QRgb pa = lineA ? (lineA[x] | rowsA.opaque) : a.pixel(x, y);
            const QRgb pb = lineB ? (lineB[x] | rowsB.opaque) : b.pixel(x, y);
            // Counts any change, however faint: one step in one channel is enough. Checks that
            // need a visible change use inkContrast() instead.
            if (pa != pb)
                ++n;
        }
    }
    return n;
}

// The name becomes the row's tag, which the patterns in kOpenLooks are matched against, and the
// stem of the picture files.
QString lookName(const Look &look)
{
    // The arrays follow the numbers of each Theme enumeration. They are indexed without a check,
    // so a theme added to allLooks() needs its name here too.
    static const char *office2013[] = {"White", "Gray", "Dark"};
    static const char *office2016[] = {"Colorful", "White", "DarkGray", "Black"};
    static const char *photoshop[] = {"LightGray", "Gray", "DarkGray", "Black"};
    static const char *studio[] = {"Blue", "Dark", "Light"};
    // Ten names for accents 0 to 9. The -1 of looks without accents does not get here, as their
    // branches leave the accent out.
    static const char *accents[] = {
            "Blue", "DarkRed", "Green", "Lime", "Magenta", "Orange", "Pink", "Purple", "Red", "Teal"};
    switch (look.kind) {
    case Office2013:
        // For example, theme 0 with accent 0 gives "Office2013White/Blue". The slash has to be
        // replaced before the name is used for a file.
        return QStringLiteral("Office2013%1/%2").arg(office2013[look.theme], accents[look.accent]);
    case Office2016:
        return QStringLiteral("Office2016%1/%2").arg(office2016[look.theme], accents[look.accent]);
    case Photoshop:
        return QStringLiteral("AdobePhotoshop%1").arg(photoshop[look.theme]);
    case VisualStudio:
        return QStringLiteral("VisualStudio2019%1").arg(studio[look.theme]);
    }
    return QString();
}

// Ten accents times the three Office 2013 and four Office 2016 themes make 70 looks; four
// Photoshop and three Visual Studio themes bring the total to 77.
QList<Look> allLooks()
{
    QList<Look> looks;
    for (int accent = 0; accent < 10; ++accent) {
        for (int theme = 0; theme < 3; ++theme)
            looks.append({Office2013, theme, accent});
        for (int theme = 0; theme < 4; ++theme)
            looks.append({Office2016, theme, accent});
    }
    for (int theme = 0; theme < 4; ++theme)
        looks.append({Photoshop, theme, -1});
    for (int theme = 0; theme < 3; ++theme)
        looks.append({VisualStudio, theme, -1});
    return looks;
}

// One widget alone in a window of a fixed size, so that two renderings differ only where the
// widget's state or text differs.
template<class W>
struct Hosted
{
    QWidget window;
    W *widget;
    // Adding the widget to the layout makes it a child of the window, so it is deleted with this
    // object and callers do not delete it.
    explicit Hosted(W *w, const QSize &size = QSize(160, 34))
        : widget(w)
    {
        auto *layout = new QVBoxLayout(&window);
        // With the default size the margins leave the widget 152 by 26 pixels.
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(w);
        // Fixed, so that a longer text cannot resize the window; inkContrast() and differing()
        // compare pixels by position.
        window.setFixedSize(size);
        // Set before show(): the widget then counts as visible and is polished and laid out, but
        // no window appears on the screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
    }
};

// Moves the pointer through the window system, as a user's mouse does: the window gets the enter
// event a platform sends, then the move, so that widgets learn they are under the mouse.
void moveMouse(QWidget *window, const QPoint &at)
{
    // Entering is sent only once per stay. A second enter event without a leave between them is
    // not what a platform sends.
    if (!window->underMouse()) {
        // The position is given as local, scene and global. For the window itself the first two
        // are the same point.
        QEnterEvent enter(at, at, window->mapToGlobal(at));
        // The events go to the native window behind the widget, which exists only once the widget
        // has been shown; hence OnScreen and not Hosted for hover tests.
        QCoreApplication::sendEvent(window->windowHandle(), &enter);
    }
    QTest::mouseMove(window->windowHandle(), at);
    // Handles the move and the repaints it asks for, so that counters and flags are up to date
    // when this returns.
    QCoreApplication::processEvents();
}

// The centre is translated to window coordinates because moveMouse() takes positions in the
// window.
void hover(QWidget *widget)
{
    QWidget *window = widget->window();
    moveMouse(window, widget->mapTo(window, widget->rect().center()));
}

// Counts the paint events a widget gets: a state the user causes must repaint the widget.
struct PaintCounter : QObject
{
    // QWidget::render() delivers paint events as well, so the number must be read before the next
    // picture is taken.
    int paints = 0;
    // The filter needs no removal: Qt drops it when either of the two objects is destroyed.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False lets the event through, so the widget still paints.
        return false;
    }
};

// A widget alone in a window that is shown through the window system (not only rendered), so that
// mouse moves reach it; the pointer starts in the window's corner, away from the widget.
template<class W>
struct OnScreen
{
    QWidget window;
    W *widget;
    // Stored for the caller to verify. A failed QVERIFY in the constructor would leave just the
    // constructor, and the test would run on.
    bool exposed = false;
    explicit OnScreen(W *w, const QSize &size = QSize(160, 40))
        : widget(w)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(6, 6, 6, 6);
        // at its own size: a check box shows hover only over its box and text
        layout->addWidget(w, 0, Qt::AlignCenter);
        // Larger than the widget needs, so that a strip of bare window remains for the pointer to
        // rest on.
        window.setFixedSize(size);
        window.show();
        // Waits for the first exposure, since input sent to a window that is not up yet may be
        // lost.
        exposed = QTest::qWaitForWindowExposed(&window);
        // The layout margin is 6, so (1, 1) is over the window but not over the widget. The
        // picture taken next is therefore a resting one.
        moveMouse(&window, QPoint(1, 1));
    }
};

// H, I, l and M have straight upright strokes, which leave pixels in the full text colour or close
// to it. inkContrast() needs such a pixel to measure the text and not its soft edge.
const char *kText = "HIll Mm";

// The least contrast between two states of a control that a user sees as a change.
const double kVisibleChange = 1.12;
// Keyboard focus is the only sign of where typing goes: it must show more clearly than hover.
const double kVisibleFocus = 1.4;

// Looks a check is expected to fail on, for the rows whose tag matches: configured colours that are
// kept, and faults still being mended.
struct OpenLook
{
    // A regular expression searched for in the row's tag, so it needs its own ^ where it should
    // match only at the start.
    const char *tag;
    // Must equal the name given to EXPECT_OPEN() letter for letter; a misspelt one simply has no
    // effect.
    const char *check;
    const char *reason;
};
// QtTest reports an expected failure that passes after all as an error. An entry must therefore
// match only rows that really miss the limit, and has to go once they meet it.
const OpenLook kOpenLooks[] = {
        // configured colours, kept: window text #292929 on the window #5D6B99 (2.8:1)
        {"^VisualStudio2019Blue@", "text on window", "the theme's configured window and window text colours"},
        // configured colours, kept: the radio outline #C6C6C6, antialiased at 1x, on the grey window
        {"^Office2013Gray/.*@1x", "radio box", "the theme's configured radio button outline"},
        // the look gives check boxes and radio buttons no hover state of their own, kept
        {"^AdobePhotoshop", "hover check box", "the look's check boxes show no hover"},
        {"^AdobePhotoshop", "hover checked check box", "the look's check boxes show no hover"},
        {"^AdobePhotoshop", "hover radio button", "the look's radio buttons show no hover"},
};

// Marks the current row's check as expected to fail when an open look names it.
#define EXPECT_OPEN(checkName)                                                                                       \
    do {                                                                                                              \
        for (const OpenLook &open : kOpenLooks) {                                                                     \
            if (QString::fromLatin1(open.check) == QString(checkName)                                                 \
                    && QRegularExpression(QString::fromLatin1(open.tag)).match(QString::fromLatin1(QTest::currentDataTag())).hasMatch()) \
                QEXPECT_FAIL("", open.reason, Continue);                                                              \
        }                                                                                                             \
    } while (false)

} // namespace

// Lets a Look travel in a QVariant, which the test table and QFETCH need. The macro specialises a
// Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Look)

class tst_PaintedLooks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // All data slots use the same table, so each test runs for every look at both ratios.
    void texts_data() { lookTable(); }
    void texts();
    void buttonStates_data() { lookTable(); }
    void buttonStates();
    void hoverShown_data() { lookTable(); }
    void hoverShown();
    void menuBarHover_data() { lookTable(); }
    void menuBarHover();
    void focusShown_data() { lookTable(); }
    void focusShown();
    void tabCloseButtons_data() { lookTable(); }
    void tabCloseButtons();
    void indicators_data() { lookTable(); }
    void indicators();
    void sliders_data() { lookTable(); }
    void sliders();
    void sliderTicksHugeRange_data() { lookTable(); }
    void sliderTicksHugeRange();
    void verticalProgress_data() { lookTable(); }
    void verticalProgress();
    void menus_data() { lookTable(); }
    void menus();
    void itemViews_data() { lookTable(); }
    void itemViews();
    void itemViewHover_data() { lookTable(); }
    void itemViewHover();
    void lineEditSelection_data() { lookTable(); }
    void lineEditSelection();
    void scrollBars_data() { lookTable(); }
    void scrollBars();
    void ribbon_data() { lookTable(); }
    void ribbon();
    void systemMenuBarButtonDisabled_data() { lookTable(); }
    void systemMenuBarButtonDisabled();
    void painterStateKept_data() { lookTable(); }
    void painterStateKept();
    void snapshots_data() { lookTable(); }
    void snapshots();

private:
    // Not in the slots section, so QtTest does not take these helpers for tests.
    static void lookTable();
    static QStyle *applyLook();
};

// Gives 154 rows, 77 looks at two ratios each. A tag reads like "Office2013White/Blue@1x", and the
// patterns in kOpenLooks rely on that form, including the "@1x" end.
void tst_PaintedLooks::lookTable()
{
    // QFETCH finds a column by the variable's name, so the names "look" and "dpr" must stay in
    // step with the variables in the tests.
    QTest::addColumn<Look>("look");
    QTest::addColumn<qreal>("dpr");
    for (const Look &look : allLooks()) {
        for (qreal dpr : {1.0, 2.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1@%2x").arg(lookName(look)).arg(dpr)))
                    << look << dpr;
        }
    }
}

// Builds the current row's style and makes it the application style. It fetches the look itself,
// so it can only be called while a test row is running.
QStyle *tst_PaintedLooks::applyLook()
{
    QFETCH(Look, look);
    QStyle *style = makeStyle(look);
    // still pictures of each state, not frames of a transition
    if (auto *common = qobject_cast<CommonStyle *>(style))
        common->setAnimationEnabled(false);
    // Installed before any widget is made, so that the widgets are polished by this style.
    // QApplication owns it from here, and the returned pointer stays good until cleanup() replaces
    // the style.
    QApplication::setStyle(style);
    return style;
}

// Runs after each row, also after a failed one, and deletes the row's style by replacing it. The
// widgets of the tests are gone by then, as they belong to objects local to the test function.
void tst_PaintedLooks::cleanup()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

// Text of every plain control, enabled, against what lies under it; disabled text differs from
// enabled text.
void tst_PaintedLooks::texts()
{
    QFETCH(qreal, dpr);
    applyLook();
    const QString text = QString::fromLatin1(kText);

    struct Case
    {
        // make() and setText() hide the widget's type, so one loop can write and clear the text of
        // every kind of control.
        const char *name;
        std::function<QWidget *()> make;
        std::function<void(QWidget *, const QString &)> setText;
    };
    const QList<Case> cases = {
            {"push button", [] { return new QPushButton; },
                    [](QWidget *w, const QString &t) { static_cast<QPushButton *>(w)->setText(t); }},
            {"check box", [] { return new QCheckBox; },
                    [](QWidget *w, const QString &t) { static_cast<QCheckBox *>(w)->setText(t); }},
            {"radio button", [] { return new QRadioButton; },
                    [](QWidget *w, const QString &t) { static_cast<QRadioButton *>(w)->setText(t); }},
            {"label", [] { return new QLabel; },
                    [](QWidget *w, const QString &t) { static_cast<QLabel *>(w)->setText(t); }},
            {"line edit", [] { return new QLineEdit; },
                    [](QWidget *w, const QString &t) { static_cast<QLineEdit *>(w)->setText(t); }},
            {"combo box",
                    [] {
                        auto *c = new QComboBox;
                        // An empty entry, so that setItemText(0, ...) has an item to change.
                        c->addItem(QString());
                        return c;
                    },
                    [](QWidget *w, const QString &t) { static_cast<QComboBox *>(w)->setItemText(0, t); }},
            {"tool button",
                    [] {
                        auto *b = new QToolButton;
                        // Without an icon to draw, the caption alone makes the difference between
                        // the two pictures.
                        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
                        return b;
                    },
                    [](QWidget *w, const QString &t) { static_cast<QToolButton *>(w)->setText(t); }},
            {"progress bar",
                    [] {
                        auto *b = new QProgressBar;
                        // The bar writes its own percentage, so the text passed to setText() only
                        // decides whether that is shown. At 60 the fill covers a little more than
                        // half of the bar.
                        b->setValue(60);
                        return b;
                    },
                    [](QWidget *w, const QString &t) {
                        static_cast<QProgressBar *>(w)->setTextVisible(!t.isEmpty());
                    }},
    };
    for (const Case &c : cases) {
        for (bool enabled : {true, false}) {
            // A new widget for each pass, because the enabled pass ends by disabling its widget.
            Hosted<QWidget> host(c.make());
            host.widget->setEnabled(enabled);
            c.setText(host.widget, QString());
            // The blank picture shows what lies under the text, so every pixel that differs in the
            // written one is ink and is measured against its own background.
            const QImage blank = render(&host.window, dpr);
            c.setText(host.widget, text);
            const QImage written = render(&host.window, dpr);
            const double ratio = inkContrast(written, blank);
            if (enabled) {
                const QLatin1String name(c.name);
                // These three put their text straight on the window, where an open look may be
                // listed. The expectation applies to the next check only, so it has to stand right
                // before it.
                if (name == QLatin1String("check box") || name == QLatin1String("radio button")
                        || name == QLatin1String("label"))
                    EXPECT_OPEN("text on window");
                QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: contrast %2").arg(c.name).arg(ratio)));
                // The text is still there, so this compares the enabled and the disabled drawing
                // of the same caption.
                host.widget->setEnabled(false);
                QVERIFY2(differing(render(&host.window, dpr), written) > 0,
                        qPrintable(QStringLiteral("%1: disabled looks enabled").arg(c.name)));
            } else {
                // Disabled text may be weak; here it only has to be seen at all.
                QVERIFY2(ratio > 1.2, qPrintable(QStringLiteral("%1 disabled: no text").arg(c.name)));
            }
        }
    }

    // status bar text, on the bar's own fill
    {
        Hosted<QStatusBar> host(new QStatusBar, QSize(200, 34));
        // Leaves the bar to the label, without the size grip in its corner.
        host.widget->setSizeGripEnabled(false);
        auto *label = new QLabel;
        host.widget->addWidget(label);
        // Lets the bar place the new label before the blank picture is taken.
        QCoreApplication::processEvents();
        const QImage blank = render(&host.window, dpr);
        label->setText(text);
        const double ratio = inkContrast(render(&host.window, dpr), blank);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("status bar label: contrast %1").arg(ratio)));
    }

    // tab captions, the selected and an unselected one, drawn as the tab bar asks for them
    struct TabBar : QTabBar
    {
        using QTabBar::initStyleOption;
    };
    // Tab 0 is the current one, so index 0 measures the selected caption and index 1 an unselected
    // one.
    for (int index : {0, 1}) {
        Hosted<TabBar> host(new TabBar, QSize(240, 40));
        host.widget->addTab(text);
        host.widget->addTab(text);
        host.widget->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QStyleOptionTab opt;
        // initStyleOption() is protected in QTabBar and opened by the small subclass. It fills in
        // rectangle, text, state and position as the bar itself would for painting.
        host.widget->initStyleOption(&opt, index);
        // Paints one tab into a picture of the tab's own size, on the window colour that would
        // show behind it.
        auto draw = [&](const QStyleOptionTab &o) {
            QImage image(o.rect.size() * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(host.widget->palette().color(QPalette::Window));
            QPainter p(&image);
            // The option's rectangle is in bar coordinates; this moves it to the origin. A tab
            // starting at x 80 would otherwise fall partly or wholly outside the picture.
            p.translate(-o.rect.topLeft());
            host.widget->style()->drawControl(QStyle::CE_TabBarTab, &o, &p, host.widget);
            return image;
        };
        const QImage written = draw(opt);
        QStyleOptionTab blank = opt;
        // The text is cleared in a copy of the option and not in the bar, which would make the tab
        // narrower and shift everything.
        blank.text.clear();
        const double ratio = inkContrast(written, draw(blank));
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("tab %1: contrast %2").arg(index).arg(ratio)));
        QStyleOptionTab disabled = opt;
        // A style may look at the state or read the palette's current group, so both are switched
        // to disabled.
        disabled.state &= ~QStyle::State_Enabled;
        disabled.palette.setCurrentColorGroup(QPalette::Disabled);
        QVERIFY2(differing(draw(disabled), written) > 0, "disabled tabs look enabled");
    }
}

// Hovered, pressed and checked buttons look different from a resting one and from each other.
void tst_PaintedLooks::buttonStates()
{
    QFETCH(qreal, dpr);
    applyLook();

    // The tool button sits in a real tool bar, as a style may draw buttons there differently from
    // free ones.
    QMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
    QAction *action = bar->addAction(QStringLiteral("Tool"));
    action->setCheckable(true);
    window.setCentralWidget(new QWidget);
    window.setFixedSize(200, 80);
    window.show();
    // The tool bar creates the button itself, so it has to be looked up through the action.
    auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    QVERIFY(tool);

    const QImage resting = render(&window, dpr);
    // initFrom() turns this attribute into State_MouseOver, so the hover look appears without any
    // mouse event; hoverShown() covers the real mouse.
    tool->setAttribute(Qt::WA_UnderMouse, true);
    const QImage hovered = render(&window, dpr);
    // Pressed with the hover flag still on, as with a real mouse. The comparison with the hovered
    // picture then shows the press alone.
    tool->setDown(true);
    const QImage pressed = render(&window, dpr);
    // Both flags are taken back first, so that the next picture shows nothing but the checked
    // state.
    tool->setDown(false);
    tool->setAttribute(Qt::WA_UnderMouse, false);
    action->setChecked(true);
    const QImage checked = render(&window, dpr);
    QVERIFY2(differing(hovered, resting) > 0, "tool button: hover not shown");
    QVERIFY2(differing(pressed, hovered) > 0, "tool button: pressed looks hovered");
    QVERIFY2(differing(checked, resting) > 0, "tool button: checked not shown");
    // A checked button that looked like a hovered one could not be told apart while the mouse
    // moves over the bar.
    QVERIFY2(differing(checked, hovered) > 0, "tool button: checked looks hovered");

    Hosted<QPushButton> push(new QPushButton(QStringLiteral("Push")));
    const QImage pushResting = render(&push.window, dpr);
    push.widget->setAttribute(Qt::WA_UnderMouse, true);
    const QImage pushHovered = render(&push.window, dpr);
    push.widget->setDown(true);
    const QImage pushPressed = render(&push.window, dpr);
    QVERIFY2(differing(pushHovered, pushResting) > 0, "push button: hover not shown");
    QVERIFY2(differing(pushPressed, pushResting) > 0, "push button: press not shown");
    // the caption stays readable on the hover and press fills
    push.widget->setText(QString());
    // The button is still down and hovered, so the two pictures differ by the caption and the
    // contrast is taken on the pressed fill.
    const QImage pushPressedBlank = render(&push.window, dpr);
    QVERIFY2(inkContrast(pushPressed, pushPressedBlank) >= 3.0, "push button: pressed caption unreadable");
}

// Hover as a user causes it, by moving the mouse over a shown window: the control repaints and
// looks different from resting, visibly so and not by a shade no one can see.
void tst_PaintedLooks::hoverShown()
{
    QFETCH(qreal, dpr);
    applyLook();

    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
    };
    // Controls without keyboard focus, except the focused push button: a shown window gives its
    // first control the focus, and some looks show focus and hover alike.
    auto unfocused = [](QWidget *w) {
        // Must happen before the window is shown, because showing it is what hands out the focus.
        w->setFocusPolicy(Qt::NoFocus);
        return w;
    };
    const QList<Case> cases = {
            {"push button", [&] { return unfocused(new QPushButton(QStringLiteral("Push"))); }},
            {"focused push button", [] { return new QPushButton(QStringLiteral("Push")); }},
            {"check box", [&] { return unfocused(new QCheckBox(QStringLiteral("Check"))); }},
            {"checked check box",
                    [&] {
                        auto *b = new QCheckBox(QStringLiteral("Check"));
                        b->setChecked(true);
                        return unfocused(b);
                    }},
            {"radio button", [&] { return unfocused(new QRadioButton(QStringLiteral("Radio"))); }},
            {"combo box",
                    [&] {
                        auto *c = new QComboBox;
                        c->addItem(QStringLiteral("Combo"));
                        return unfocused(c);
                    }},
            {"focused combo box",
                    [] {
                        auto *c = new QComboBox;
                        c->addItem(QStringLiteral("Combo"));
                        return c;
                    }},
    };
    for (const Case &c : cases) {
        // A new window for each control, with the pointer parked in the corner again.
        OnScreen<QWidget> host(c.make());
        QVERIFY(host.exposed);
        // Guards the premise of the two groups: the plain controls rest without focus, the focused
        // ones with it. Otherwise the resting picture would be of the wrong state.
        QCOMPARE(host.widget->hasFocus(), host.widget->focusPolicy() != Qt::NoFocus);
        const QImage resting = render(&host.window, dpr);
        // Attached after the resting picture, whose rendering would have been counted too.
        PaintCounter counter(host.widget);
        hover(host.widget);
        QVERIFY2(host.widget->underMouse(), c.name);
        // Read before the next render(). That would paint the hover state even if the control
        // never asked for a repaint, and so hide the omission from the user's point of view.
        QVERIFY2(counter.paints > 0, qPrintable(QStringLiteral("%1: hover does not repaint").arg(c.name)));
        const QImage hovered = render(&host.window, dpr);
        // Used here as the strongest change between two states rather than for text: every pixel
        // that hovering altered is measured against its former colour.
        const double seen = inkContrast(hovered, resting);
        // The name is put together as in kOpenLooks, for example "hover check box".
        EXPECT_OPEN(QString::fromLatin1("hover %1").arg(QLatin1String(c.name)));
        QVERIFY2(seen >= kVisibleChange,
                qPrintable(QStringLiteral("%1: hover barely shows (%2)").arg(c.name).arg(seen)));
        // leaving takes the hover away again
        counter.paints = 0;
        moveMouse(&host.window, QPoint(1, 1));
        QVERIFY2(counter.paints > 0, qPrintable(QStringLiteral("%1: leaving does not repaint").arg(c.name)));
        // Not a single pixel may stay different, so even a faint trace of the hover fails.
        QVERIFY2(differing(render(&host.window, dpr), resting) == 0,
                qPrintable(QStringLiteral("%1: hover stays after leaving").arg(c.name)));
    }
}

// A menu bar title under the mouse is highlighted.
void tst_PaintedLooks::menuBarHover()
{
    // The hover goes through the window system as in hoverShown(), but the target is a title
    // inside the bar and not a widget of its own.
    QFETCH(qreal, dpr);
    applyLook();

    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Open"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    window.setCentralWidget(new QWidget);
    window.setFixedSize(240, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts in the bottom right corner, at (238, 98), far from the menu bar.
    moveMouse(&window, QPoint(window.width() - 2, window.height() - 2));
    const QImage resting = render(&window, dpr);
    QMenuBar *bar = window.menuBar();
    // The geometry is in the bar's coordinates, hence the mapTo() before the mouse is moved.
    const QRect title = bar->actionGeometry(bar->actions().at(0));
    moveMouse(&window, bar->mapTo(&window, title.center()));
    const QImage hovered = render(&window, dpr);
    const QString dir = qEnvironmentVariable("VORLIN_LOOKS_DIR");
    // Pictures are written only when the variable names a folder. The accent's slash in the look
    // name becomes a dash, as it would otherwise mean a subfolder.
    if (!dir.isEmpty()) {
        QFETCH(Look, look);
        hovered.save(QStringLiteral("%1/%2@%3x-menubar.png")
                             .arg(dir, lookName(look).replace(QLatin1Char('/'), QLatin1Char('-')))
                             .arg(dpr));
    }
    const double seen = inkContrast(hovered, resting);
    QVERIFY2(seen >= kVisibleChange, qPrintable(QStringLiteral("hovered menu bar title barely shows (%1)").arg(seen)));
}

// Keyboard focus, given as Tab navigation gives it, shows on every control that takes it.
void tst_PaintedLooks::focusShown()
{
    QFETCH(qreal, dpr);
    applyLook();

    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
    };
    const QList<Case> cases = {
            {"push button", [] { return new QPushButton(QStringLiteral("Push")); }},
            {"check box", [] { return new QCheckBox(QStringLiteral("Check")); }},
            {"radio button", [] { return new QRadioButton(QStringLiteral("Radio")); }},
            {"line edit", [] { return new QLineEdit(QStringLiteral("Edit")); }},
            {"combo box",
                    [] {
                        auto *c = new QComboBox;
                        c->addItem(QStringLiteral("Combo"));
                        return c;
                    }},
    };
    for (const Case &c : cases) {
        OnScreen<QWidget> host(c.make());
        QVERIFY(host.exposed);
        // hasFocus() is true only in the active window, so without this the focus check could fail
        // for a reason outside the style.
        QApplication::setActiveWindow(&host.window);
        // Showing the window may have given the control the focus already; it is taken away to get
        // a picture without it.
        host.widget->clearFocus();
        QCoreApplication::processEvents();
        QVERIFY(!host.widget->hasFocus());
        const QImage plain = render(&host.window, dpr);
        // Some controls act on the reason: a line edit that gets the focus by Tab also selects its
        // text, so its focused picture shows the selection as well.
        host.widget->setFocus(Qt::TabFocusReason);
        // initFrom() turns this window attribute into State_KeyboardFocusChange, which styles
        // commonly ask for before they draw a focus frame. A real Tab key press sets it; focus
        // given by code does not.
        host.window.setAttribute(Qt::WA_KeyboardFocusChange, true);
        QCoreApplication::processEvents();
        QVERIFY2(host.widget->hasFocus(), c.name);
        const QImage focused = render(&host.window, dpr);
        const double seen = inkContrast(focused, plain);
        // The limit is higher than for hover, 1.4 against 1.12.
        QVERIFY2(seen >= kVisibleFocus,
                qPrintable(QStringLiteral("%1: focus barely shows (%2)").arg(c.name).arg(seen)));
    }
}

// Closable tabs: the current tab's close button is drawn, and another tab's at least while the
// mouse is over that tab.
void tst_PaintedLooks::tabCloseButtons()
{
    QFETCH(Look, look);
    QFETCH(qreal, dpr);
    applyLook();

    OnScreen<QTabWidget> host(new QTabWidget, QSize(320, 120));
    QVERIFY(host.exposed);
    QTabWidget *tabs = host.widget;
    // The close buttons are made by the tab bar itself, one for each tab added from here on.
    tabs->setTabsClosable(true);
    tabs->addTab(new QWidget, QStringLiteral("First"));
    tabs->addTab(new QWidget, QStringLiteral("Second"));
    tabs->setCurrentIndex(0);
    host.window.setFixedSize(320, 120);
    // Lets the bar lay out its tabs and move the buttons into place, since their geometry is read
    // next.
    QCoreApplication::processEvents();
    QTabBar *bar = tabs->tabBar();
    // The style decides on which side of a tab the button sits. tabButton() returns null for the
    // other side.
    const auto side = QTabBar::ButtonPosition(
            bar->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    // Gives the button's place in the rendered picture. A 16 by 16 button at (60, 8) becomes 32 by
    // 32 at (120, 16) for ratio 2.
    auto buttonArea = [&](int index) {
        QWidget *button = bar->tabButton(index, side);
        const QRect r(button->mapTo(&host.window, QPoint(0, 0)), button->size());
        return QRect(r.topLeft() * dpr, r.size() * dpr);
    };
    // Checked before buttonArea() is used, since that lambda follows the pointer without a test.
    QVERIFY(bar->tabButton(0, side) && bar->tabButton(1, side));
    // with VORLIN_LOOKS_DIR set, the pictures are kept for a person to look at
    auto keep = [&](const QImage &image, const char *what) {
        const QString dir = qEnvironmentVariable("VORLIN_LOOKS_DIR");
        if (!dir.isEmpty()) {
            const QString name = lookName(look).replace(QLatin1Char('/'), QLatin1Char('-'));
            image.save(QStringLiteral("%1/%2@%3x-%4.png").arg(dir, name).arg(dpr).arg(QLatin1String(what)));
        }
    };
    const QImage resting = render(&host.window, dpr);
    keep(resting, "tabs");
    // Measured within the button's own area: one flat colour gives 1, so 1.5 calls for a drawn
    // cross or frame.
    QVERIFY2(contrastOnDominant(resting, buttonArea(0)) >= 1.5, "close button of the current tab not drawn");

    // the mouse over the other tab, beside its close button
    const QRect tab1 = bar->tabRect(1);
    // Six pixels in from the tab's left edge and at half its height.
    const QPoint at = bar->mapTo(&host.window, QPoint(tab1.left() + 6, tab1.center().y()));
    // The cursor itself is moved along with the events, so that code asking QCursor::pos() gets
    // the same answer as code reading the event.
    QCursor::setPos(host.window.mapToGlobal(at));
    moveMouse(&host.window, at);
    const QImage hovered = render(&host.window, dpr);
    keep(hovered, "tabs-hovered");
    // The current tab is still the first one, so any button seen here is due to the hover or is
    // drawn at all times; both are accepted.
    QVERIFY2(contrastOnDominant(hovered, buttonArea(1)) >= 1.5, "close button of the hovered tab not drawn");
    Q_UNUSED(look);
}

// Check boxes and radio buttons: unchecked, checked and partly checked marks, hovered or not, and
// the keyboard focus all leave visible ink.
void tst_PaintedLooks::indicators()
{
    QFETCH(qreal, dpr);
    QStyle *style = applyLook();

    for (bool radio : {false, true}) {
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.setFixedSize(40, 30);
        // A child of the window, so it is deleted at the end of each pass of the loop.
        QAbstractButton *button = radio ? static_cast<QAbstractButton *>(new QRadioButton(&window))
                                        : static_cast<QAbstractButton *>(new QCheckBox(&window));
        button->setGeometry(4, 4, 30, 22);
        window.show();
        const char *what = radio ? "radio button" : "check box";
        // drawn as the button asks the style, in each state, on what lies behind it: the button
        // fills no background of its own, its window's shows
        QVERIFY(!button->autoFillBackground());
        // Draws the control in exactly the given state. State_None is used as "draw nothing" and
        // yields the bare window colour.
        auto draw = [&](QStyle::State state) {
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.rect = QRect(0, 0, 30, 22);
            // initFrom() copies whatever state the widget is in. The bits under test are removed
            // first, so that a pointer that happens to be over the window cannot leak in.
            opt.state = (opt.state & ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange
                                 | QStyle::State_MouseOver | QStyle::State_HasFocus))
                    | state;
            QImage image(opt.rect.size() * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(window.palette().color(QPalette::Window));
            if (state != QStyle::State_None) {
                QPainter p(&image);
                style->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &opt, &p, button);
            }
            return image;
        };
        const QImage empty = draw(QStyle::State_None);
        for (bool hovered : {false, true}) {
            const QStyle::State hover = hovered ? QStyle::State_MouseOver : QStyle::State_None;
            // The pictures are compared in steps: the empty box against bare window, then the mark
            // against the empty box. The same hover state is used in each pair, so a hover fill
            // does not count as a mark.
            const QImage off = draw(QStyle::State_Off | hover);
            const QImage on = draw(QStyle::State_On | hover);
            // Only the resting radio outline is listed as an open look; the hovered one has to
            // pass everywhere.
            if (radio && !hovered)
                EXPECT_OPEN("radio box");
            QVERIFY2(inkContrast(off, empty) >= 1.5,
                    qPrintable(QStringLiteral("%1 (hovered %2): box not visible").arg(what).arg(hovered)));
            QVERIFY2(inkContrast(on, off) >= 2.0,
                    qPrintable(QStringLiteral("%1 (hovered %2): mark not visible").arg(what).arg(hovered)));
            // The partly checked state exists only for check boxes.
            if (!radio) {
                const QImage partial = draw(QStyle::State_NoChange | hover);
                QVERIFY2(inkContrast(partial, off) >= 1.5,
                        qPrintable(QStringLiteral("check box (hovered %1): partial mark not visible").arg(hovered)));
                // Visible ink is not enough for the partial mark: it must also differ from the
                // full one.
                QVERIFY2(differing(partial, on) > 0, "check box: partial looks checked");
            }
        }

        // keyboard focus, as the widget asks the style for it
        QStyleOptionButton opt;
        opt.initFrom(button);
        // Wider than the button itself, so that the caption has room. The option's rectangle
        // decides where the style draws.
        opt.rect = QRect(0, 0, 90, 22);
        opt.text = QStringLiteral("Focus");
        opt.state &= ~QStyle::State_HasFocus;
        QImage plain(QSize(90, 22) * dpr, QImage::Format_RGB32);
        plain.setDevicePixelRatio(dpr);
        plain.fill(window.palette().color(QPalette::Window));
        // Copied while still unpainted, so both pictures start from the same fill; painting on one
        // detaches it from the other.
        QImage focused = plain;
        {
            QPainter p(&plain);
            style->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &opt, &p, button);
        }
        // Both flags are needed, since a style may show focus only after keyboard navigation.
        opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        {
            QPainter p(&focused);
            style->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &opt, &p, button);
        }
        QVERIFY2(inkContrast(focused, plain) >= 1.5, qPrintable(QStringLiteral("%1: focus not visible").arg(what)));
    }
}

// Sliders and progress bars show their groove, handle and fill.
void tst_PaintedLooks::sliders()
{
    QFETCH(qreal, dpr);
    applyLook();

    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.setFixedSize(140, 140);
        auto *slider = new QSlider(orientation, &window);
        // The long side is 120 and the other 24, swapped for the vertical slider.
        slider->setGeometry(10, 10, orientation == Qt::Horizontal ? 120 : 24, orientation == Qt::Horizontal ? 24 : 120);
        slider->setRange(0, 100);
        window.show();
        // Hidden for one picture to get the bare window, which is the background the slider is
        // measured against.
        slider->hide();
        const QImage empty = render(&window, dpr);
        slider->show();
        slider->setValue(10);
        const QImage low = render(&window, dpr);
        slider->setValue(90);
        const QImage high = render(&window, dpr);
        QVERIFY2(inkContrast(low, empty) >= 1.5, "slider not drawn");
        // The slider differs only by its value, so the ink is the moved handle together with any
        // filled part of the groove.
        QVERIFY2(inkContrast(high, low) >= 1.5, "slider handle not drawn");
        slider->setEnabled(false);
        // The value is still 90, so the comparison with the last enabled picture shows the
        // disabled look alone.
        QVERIFY2(differing(render(&window, dpr), high) > 0, "disabled slider looks enabled");
    }

    // the filled part of a progress bar stands out from its groove
    Hosted<QProgressBar> host(new QProgressBar);
    // Without the percentage, which would differ between 0 and 100 and count as ink.
    host.widget->setTextVisible(false);
    host.widget->setValue(0);
    const QImage none = render(&host.window, dpr);
    host.widget->setValue(100);
    const QImage full = render(&host.window, dpr);
    QVERIFY2(inkContrast(full, none) >= 1.5, "progress fill not visible");
}

namespace {

// A paint device that only counts the lines drawn on it.
class LineCountEngine : public QPaintEngine
{
public:
    // Claims all features, so that QPainter passes lines on as lines. For a feature the engine
    // lacked it would emulate, and might deliver them as paths.
    LineCountEngine() : QPaintEngine(AllFeatures) {}
    // Must return true, or the painter would not become active and nothing would reach the engine.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // One call can carry many lines, so the number of lines is added and not the number of calls.
    void drawLines(const QLine *, int n) override { lines += n; }
    // Overridden along with the integer version, because the base class forwards that one to this
    // one. With both replaced, each line is counted once.
    void drawLines(const QLineF *, int n) override { lines += n; }
    // Polygons, paths and pixmaps are dropped, so shapes drawn that way do not enter the count.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return User; }
    // 64 bits wide, as a mark for each value of the whole int range would come to more lines than
    // an int can hold.
    qint64 lines = 0;
};

class LineCountDevice : public QPaintDevice
{
public:
    explicit LineCountDevice(qreal dpr) : m_dpr(dpr) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    // QPainter works out its scale and clip from these answers: 400 logical pixels each way,
    // multiplied by the ratio.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: case PdmWidthMM: return int(400 * m_dpr);
        case PdmHeight: case PdmHeightMM: return int(400 * m_dpr);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return int(m_dpr);
        // The ratio once more as a fixed-point number, which can carry a fraction that the int
        // above cannot.
        case PdmDevicePixelRatioScaled: return int(m_dpr * devicePixelRatioFScale());
        }
        return 0;
    }
    // Mutable, because paintEngine() is const in the base class and still has to return a pointer
    // to a changeable engine.
    mutable LineCountEngine engine;

private:
    qreal m_dpr;
};

} // namespace

// Tick marks of a slider over a huge range: no more marks than the groove has pixels (a mark per
// value would be millions of lines, a hang), and a step that reaches past the top of the int range
// still ends at the last mark.
void tst_PaintedLooks::sliderTicksHugeRange()
{
    QFETCH(Look, look);
    QFETCH(qreal, dpr);
    // Skipped before applyLook(), so that no style is built for the rows that do not take part.
    if (look.kind != Photoshop && look.kind != VisualStudio)
        QSKIP("the look draws tick marks with the base style");
    QStyle *style = applyLook();

    // ticksPerSide is the exact number expected on one side, or -1 where only the upper limit is
    // checked.
    struct Case { int minimum, maximum, interval; qint64 ticksPerSide; };
    const Case cases[] = {
            {0, 4000000, 1, -1},
            {INT_MIN, INT_MAX, 1, -1},
            // the minimum, 0 and the maximum
            {INT_MIN + 1, INT_MAX, INT_MAX, 3},
            {0, INT_MAX, INT_MAX, 2},
    };
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const Case &c : cases) {
            QSlider slider(orientation);
            slider.resize(orientation == Qt::Horizontal ? QSize(160, 40) : QSize(40, 160));
            slider.setRange(c.minimum, c.maximum);
            slider.setTickInterval(c.interval);
            slider.setValue(c.minimum);
            QStyleOptionSlider opt;
            // Filled in by hand, since QSlider's own initStyleOption() is protected.
            opt.initFrom(&slider);
            opt.orientation = orientation;
            opt.minimum = c.minimum;
            opt.maximum = c.maximum;
            opt.tickInterval = c.interval;
            opt.singleStep = 1;
            opt.pageStep = 10;
            opt.sliderPosition = opt.sliderValue = c.minimum;
            opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
            // As QSlider reports it for a vertical slider, whose maximum is at the top.
            opt.upsideDown = orientation == Qt::Vertical;
            // Uses a new device for each call, so the count starts from zero.
            auto count = [&](QSlider::TickPosition ticks) {
                opt.tickPosition = ticks;
                LineCountDevice device(dpr);
                QPainter p(&device);
                style->drawComplexControl(QStyle::CC_Slider, &opt, &p, &slider);
                p.end();
                return device.engine.lines;
            };
            // Groove and handle may be drawn with lines as well; subtracting a run without marks
            // leaves the marks alone.
            const qint64 marks = count(QSlider::TicksBothSides) - count(QSlider::NoTicks);
            const QString what = QStringLiteral("[%1, %2] every %3").arg(c.minimum).arg(c.maximum).arg(c.interval);
            const int length = orientation == Qt::Horizontal ? slider.width() : slider.height();
            // Two sides with at most one mark per pixel: a slider 160 long may have 322 lines.
            QVERIFY2(marks <= 2 * (length + 1), qPrintable(what + QStringLiteral(": %1 marks").arg(marks)));
            // From -2147483647 in steps of 2147483647 come the minimum, 0 and the maximum: three
            // on each side, six in all. Adding the step once more would overflow an int.
            if (c.ticksPerSide > 0)
                QCOMPARE(marks, 2 * c.ticksPerSide);
        }
    }
}

// A vertical progress bar fills along its height, from the bottom (from the top when inverted), to
// the value's share of the range, also over the whole int range.
void tst_PaintedLooks::verticalProgress()
{
    QFETCH(qreal, dpr);
    applyLook();

    // share is the filled part of the range, worked out by hand to check the style's arithmetic
    // against.
    struct Case { int minimum, maximum, value; double share; };
    // The second range is 2^32 - 1 wide, more than an int can hold, and 0 lies in its middle. In
    // the third the division comes first, so that the value itself does not overflow.
    const Case cases[] = {
            {0, 100, 30, 0.3},
            {INT_MIN, INT_MAX, 0, 0.5},
            {0, INT_MAX, INT_MAX / 4 * 3, 0.75},
    };
    for (bool inverted : {false, true}) {
        for (const Case &c : cases) {
            QWidget window;
            window.setAttribute(Qt::WA_DontShowOnScreen);
            window.setFixedSize(60, 220);
            auto *bar = new QProgressBar(&window);
            bar->setOrientation(Qt::Vertical);
            bar->setTextVisible(false);
            bar->setInvertedAppearance(inverted);
            bar->setGeometry(10, 10, 24, 200);
            bar->setRange(c.minimum, c.maximum);
            // At its minimum the bar is empty, which gives the picture to compare with.
            bar->setValue(c.minimum);
            window.show();
            const QImage empty = render(&window, dpr);
            bar->setValue(c.value);
            const QImage filled = render(&window, dpr);

            QStyleOptionProgressBar opt;
            opt.initFrom(bar);
            opt.state |= QStyle::State_Horizontal;
            // The rectangle comes in the bar's coordinates; it is moved by the bar's position
            // because the pictures are of the window.
            const QRect contents = bar->style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, bar)
                                           .translated(bar->pos());
            // the fill's edge at the share, away from the bar's ends and the edge's own lines
            const int edge = inverted ? contents.top() + int(contents.height() * c.share)
                                      : contents.bottom() - int(contents.height() * c.share);
            // Stays 8 pixels away from the edge on each side. If the contents ran from 10 to 209
            // and the share were 0.3, the edge would be at 149 and the probes at 157 and 141;
            // inverted, the edge is at 70 and they are at 62 and 78.
            const int inside = inverted ? edge - 8 : edge + 8;
            const int outside = inverted ? edge + 8 : edge - 8;
            const QString what = QStringLiteral("[%1, %2] at %3%4")
                                         .arg(c.minimum).arg(c.maximum).arg(c.value)
                                         .arg(inverted ? QStringLiteral(" inverted") : QString());
            // A strip four pixels high over the middle half of the width, clear of the bar's
            // frame.
            const QRect in(contents.left() + contents.width() / 4, inside - 2, contents.width() / 2, 4);
            const QRect out(contents.left() + contents.width() / 4, outside - 2, contents.width() / 2, 4);
            const QTransform toPixels = QTransform::fromScale(dpr, dpr);
            // The strips are scaled to device pixels, as copy() cuts by the picture's own pixels.
            QVERIFY2(differing(filled.copy(toPixels.mapRect(in)), empty.copy(toPixels.mapRect(in))) > 0, qPrintable(what + QStringLiteral(": not filled up to the share")));
            // Must be exactly unchanged: a single pixel of fill beyond the share fails.
            QVERIFY2(differing(filled.copy(toPixels.mapRect(out)), empty.copy(toPixels.mapRect(out))) == 0,
                    qPrintable(what + QStringLiteral(": filled past the share")));
        }
    }
}

// Menus: items, the selected item, check marks, section headers and sub-menu items are readable and
// not clipped; the menu has a border.
void tst_PaintedLooks::menus()
{
    QFETCH(qreal, dpr);
    applyLook();

    QMenu menu;
    // a blank text is a space: the item keeps its size, and a section stays a section
    const QString blankText = QStringLiteral(" ");
    QAction *plain = menu.addAction(blankText);
    // addSection() makes a separator that carries a text.
    QAction *section = menu.addSection(blankText);
    QAction *checkable = menu.addAction(QStringLiteral("Checkable"));
    checkable->setCheckable(true);
    QMenu *sub = menu.addMenu(QStringLiteral("one.two.three"));
    menu.setAttribute(Qt::WA_DontShowOnScreen);
    menu.ensurePolished();
    // Fixed while the texts are still blank, so writing a caption later does not change the size
    // of the pictures.
    menu.setFixedSize(menu.sizeHint() + QSize(0, 0));
    menu.show();

    const QFontMetrics fm(menu.font());
    // Some styles give separators just a few pixels; a section needs at least the height of its
    // text.
    QVERIFY2(menu.actionGeometry(section).height() >= fm.height(), "section header squashed");
    // The sub-menu's action is the fourth one added, so it is at index 3.
    QVERIFY2(menu.actionGeometry(menu.actions().at(3)).width() >= fm.horizontalAdvance(sub->title()) + 40,
            "sub-menu item cut");

    // Writes the caption, measures it and blanks it again, so the next check starts from the same
    // menu. A failed QVERIFY2 leaves just the lambda: the failure is recorded and menus() carries
    // on.
    auto textCheck = [&](QAction *action, const char *what) {
        const QImage blank = render(&menu, dpr);
        action->setText(QString::fromLatin1(kText));
        const QImage written = render(&menu, dpr);
        action->setText(blankText);
        const double ratio = inkContrast(written, blank);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: contrast %2").arg(what).arg(ratio)));
    };
    textCheck(plain, "menu item");
    {
        const QImage resting = render(&menu, dpr);
        // Highlights an item other than the first, with nothing else changed, so the contrast is
        // that of the selection fill.
        menu.setActiveAction(checkable);
        const double seen = inkContrast(render(&menu, dpr), resting);
        menu.setActiveAction(nullptr);
        QVERIFY2(seen >= kVisibleChange, qPrintable(QStringLiteral("selected menu item barely shows (%1)").arg(seen)));
    }
    // The active item stays highlighted in both pictures textCheck() takes, so the caption is
    // measured on the selection fill.
    menu.setActiveAction(plain);
    textCheck(plain, "selected menu item");
    menu.setActiveAction(nullptr);
    textCheck(section, "section header");

    // check mark
    checkable->setChecked(false);
    const QImage unchecked = render(&menu, dpr);
    // Only the checked state differs between the two pictures, so the ink is the mark and whatever
    // box the style puts around it.
    checkable->setChecked(true);
    const QImage checked = render(&menu, dpr);
    EXPECT_OPEN("menu check mark");
    QVERIFY2(inkContrast(checked, unchecked) >= 2.0, "menu check mark not visible");

    // border: the outer column differs from the panel next to it, beside the first item
    const QImage image = render(&menu, dpr);
    // The middle of the first item's row, in device pixels.
    const int y = int(menu.actionGeometry(plain).center().y() * dpr);
    const QRgb edge = image.pixel(0, y);
    // Eight logical pixels in from the right edge. The item's text is blank here, so the pixel
    // shows the panel; a menu 150 wide at ratio 2 is read at 300 - 16 = 284.
    const QRgb panel = image.pixel(int(menu.width() * dpr) - int(8 * dpr), y);
    QVERIFY2(contrast(edge, panel) >= 1.2, "menu has no border");
}

// Selected rows are readable, also in a disabled view, where they still look disabled.
void tst_PaintedLooks::itemViews()
{
    QFETCH(qreal, dpr);
    applyLook();

    Hosted<QTreeWidget> host(new QTreeWidget, QSize(200, 120));
    host.widget->setHeaderHidden(true);
    // The item under test starts without text, so the first picture shows the selected row alone.
    auto *item = new QTreeWidgetItem(host.widget);
    new QTreeWidgetItem(host.widget, QStringList(QStringLiteral("Other")));
    // Current as well as selected, as after a click.
    host.widget->setCurrentItem(item);
    item->setSelected(true);
    const QImage blank = render(&host.window, dpr);
    item->setText(0, QString::fromLatin1(kText));
    const QImage written = render(&host.window, dpr);
    const double ratio = inkContrast(written, blank);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("selected row: contrast %1").arg(ratio)));

    host.widget->setEnabled(false);
    const QImage disabledWritten = render(&host.window, dpr);
    // In the disabled part the text is already there, so the written picture comes first and the
    // blank one after it.
    item->setText(0, QString());
    const QImage disabledBlank = render(&host.window, dpr);
    const double disabledRatio = inkContrast(disabledWritten, disabledBlank);
    // The limit is lower than for the enabled row: the text has to be readable but should look
    // weaker.
    QVERIFY2(disabledRatio >= 1.5,
            qPrintable(QStringLiteral("disabled selected row: contrast %1").arg(disabledRatio)));
    // Both pictures show the same text on the same selected row, so only the disabled look can
    // differ.
    QVERIFY2(differing(disabledWritten, written) > 0, "disabled selected row looks enabled");
}

// The item under the resting pointer, plain and selected, in a list, a tree and a table (the grid
// draws its data cells as a table's items): its text reads on the hover fill.
void tst_PaintedLooks::itemViewHover()
{
    QFETCH(qreal, dpr);
    applyLook();

    struct Case
    {
        // Each case brings its own way to make the view, set the first item's text and find that
        // item's rectangle in viewport coordinates.
        const char *name;
        std::function<QAbstractItemView *()> make;
        std::function<void(QAbstractItemView *, const QString &)> setText;
        std::function<QRect(QAbstractItemView *)> itemRect;
    };
    const QList<Case> cases = {
            {"list",
                    [] {
                        auto *v = new QListWidget;
                        // The first item is the one under test and starts empty; the second gives
                        // a neighbour that is not hovered.
                        v->addItems({QString(), QStringLiteral("Other")});
                        return v;
                    },
                    [](QAbstractItemView *v, const QString &t) { static_cast<QListWidget *>(v)->item(0)->setText(t); },
                    [](QAbstractItemView *v) {
                        return static_cast<QListWidget *>(v)->visualItemRect(static_cast<QListWidget *>(v)->item(0));
                    }},
            {"tree",
                    [] {
                        auto *v = new QTreeWidget;
                        v->setHeaderHidden(true);
                        new QTreeWidgetItem(v, QStringList(QString()));
                        new QTreeWidgetItem(v, QStringList(QStringLiteral("Other")));
                        return v;
                    },
                    [](QAbstractItemView *v, const QString &t) {
                        static_cast<QTreeWidget *>(v)->topLevelItem(0)->setText(0, t);
                    },
                    [](QAbstractItemView *v) {
                        auto *tree = static_cast<QTreeWidget *>(v);
                        return tree->visualItemRect(tree->topLevelItem(0));
                    }},
            {"table",
                    [] {
                        auto *v = new QTableWidget(2, 1);
                        // A table cell has no item until one is set, and setText() below needs
                        // one.
                        v->setItem(0, 0, new QTableWidgetItem);
                        v->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Other")));
                        return v;
                    },
                    [](QAbstractItemView *v, const QString &t) { static_cast<QTableWidget *>(v)->item(0, 0)->setText(t); },
                    [](QAbstractItemView *v) { return v->visualRect(v->model()->index(0, 0)); }},
    };
    for (const Case &c : cases) {
        for (bool selected : {false, true}) {
            QAbstractItemView *view = c.make();
            view->setFixedSize(180, 90);
            // Keeps a focus frame out of the pictures, so that the changes come from hover and
            // selection.
            view->setFocusPolicy(Qt::NoFocus);
            // hover as an application that asks for it gets it, whatever the look polishes
            view->viewport()->setAttribute(Qt::WA_Hover);
            OnScreen<QAbstractItemView> host(view, QSize(200, 110));
            QVERIFY(host.exposed);
            // Goes through the selection model, which all three views share. It selects without
            // making the item current.
            if (selected)
                view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
            // Asked for after the window is shown, when the view has laid out its items.
            const QRect item = c.itemRect(view);
            QVERIFY(!item.isEmpty());
            QWidget *viewport = view->viewport();
            const QImage resting = render(&host.window, dpr);
            // The mouse goes to the viewport, the child widget that shows the items and gets their
            // events.
            moveMouse(&host.window, viewport->mapTo(&host.window, item.center()));
            QVERIFY2(viewport->underMouse(), c.name);
            // Taken with the pointer already on the empty item, so it shows the hover fill the
            // text will be drawn on.
            const QImage blank = render(&host.window, dpr);
            // Asked only of the plain item: on a selected one the hover may leave the selection as
            // it is.
            if (!selected)
                QVERIFY2(differing(blank, resting) > 0, qPrintable(QStringLiteral("%1: hover not shown").arg(c.name)));
            c.setText(view, QString::fromLatin1(kText));
            // Lets the view take in the changed data; the pointer stays where it is, so the item
            // is still hovered.
            QCoreApplication::processEvents();
            const QImage written = render(&host.window, dpr);
            const QString dir = qEnvironmentVariable("VORLIN_LOOKS_DIR");
            if (!dir.isEmpty()) {
                QFETCH(Look, look);
                written.save(QStringLiteral("%1/%2@%3x-hover-%4%5.png")
                                     .arg(dir, lookName(look).replace(QLatin1Char('/'), QLatin1Char('-')))
                                     .arg(dpr)
                                     .arg(QLatin1String(c.name), selected ? QStringLiteral("-selected") : QString()));
            }
            const QRect r(viewport->mapTo(&host.window, item.topLeft()), item.size());
            // Limited to the item's own rectangle, in device pixels, so that changes elsewhere in
            // the view do not count as its text.
            const double ratio = inkContrast(written, blank, QRect(r.topLeft() * dpr, r.size() * dpr));
            QVERIFY2(ratio >= 3.0,
                    qPrintable(QStringLiteral("hovered %1 %2 item: contrast %3")
                                       .arg(selected ? "selected" : "plain", c.name)
                                       .arg(ratio)));
        }
    }
}

// Selected text of a line edit reads on the selection, in an active and in an inactive window.
void tst_PaintedLooks::lineEditSelection()
{
    QFETCH(qreal, dpr);
    applyLook();

    for (bool active : {true, false}) {
        OnScreen<QLineEdit> host(new QLineEdit, QSize(120, 40));
        QVERIFY(host.exposed);
        // longer than the field, so that the selection fills the whole text area
        host.widget->setText(QString::fromLatin1(kText).repeated(4));
        // Shows the start of the text, which selectAll() then selects to its end.
        host.widget->setCursorPosition(0);
        host.widget->selectAll();
        if (active) {
            QApplication::setActiveWindow(&host.window);
            host.widget->setFocus();
        } else {
            // No window is active any more, so the line edit is drawn with the palette's Inactive
            // group.
            QApplication::setActiveWindow(nullptr);
        }
        QCoreApplication::processEvents();
        // Makes sure that the window really got into the state this pass is about; otherwise one
        // state would be checked twice.
        QCOMPARE(host.window.isActiveWindow(), active);
        const QImage image = render(&host.window, dpr);
        // Four pixels in on each side, to leave out the frame. The geometry is relative to the
        // window, the line edit's parent.
        const QRect field = host.widget->geometry().adjusted(4, 4, -4, -4);
        const QRect area(field.topLeft() * dpr, field.size() * dpr);
        // The selection fills the area, so its fill is the dominant colour and the selected text
        // is what stands against it.
        const double ratio = contrastOnDominant(image, area);
        QVERIFY2(ratio >= 3.0,
                qPrintable(QStringLiteral("selected text (active window %1): contrast %2").arg(active).arg(ratio)));
    }
}

// Scroll bars show their thumb on the track, also inside dock widgets.
void tst_PaintedLooks::scrollBars()
{
    QFETCH(qreal, dpr);
    applyLook();

    QMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto *dock = new QDockWidget(QStringLiteral("Dock"));
    auto *list = new QListWidget;
    // Enough rows to make the list scroll, or its bar would have no thumb to look at.
    for (int i = 0; i < 100; ++i)
        list->addItem(QStringLiteral("Item %1").arg(i));
    dock->setWidget(list);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    auto *central = new QWidget;
    // Within this function the name hides the C library's free().
    auto *free = new QScrollBar(Qt::Vertical, central);
    free->setGeometry(10, 10, 16, 200);
    free->setRange(0, 100);
    // With a range of 100 and a page of 20 the thumb takes about 20 / 120, a sixth of the groove.
    free->setPageStep(20);
    window.setCentralWidget(central);
    window.setFixedSize(360, 260);
    window.show();
    // The dock and the list get their final places here; the positions are read right after.
    QCoreApplication::processEvents();

    for (QScrollBar *bar : {free, list->verticalScrollBar()}) {
        const QPoint origin = bar->mapTo(&window, QPoint(0, 0));
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Vertical;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        // Both bars stand at their minimum, so the thumb is at the top and the lower end of the
        // groove is free.
        opt.sliderPosition = bar->value();
        opt.pageStep = bar->pageStep();
        opt.subControls = QStyle::SC_All;
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
        QVERIFY(thumb.isValid() && groove.isValid());
        const QImage image = render(&window, dpr);
        // Scaled to device pixels after adding the bar's position in the window.
        const QPoint inThumb = (origin + thumb.center()) * dpr;
        // In the thumb's column but four pixels above the groove's lower end, where only track is
        // seen.
        const QPoint inTrack = (origin + QPoint(thumb.center().x(), groove.bottom() - 4)) * dpr;
        const double ratio = contrast(image.pixel(inThumb), image.pixel(inTrack));
        QVERIFY2(ratio >= 1.3,
                qPrintable(QStringLiteral("%1 scroll bar: thumb %2 on track %3")
                                   .arg(bar == free ? "free" : "dock")
                                   .arg(QColor(image.pixel(inThumb)).name(), QColor(image.pixel(inTrack)).name())));
    }

    // a disabled bar: its thumb and its arrows look disabled, the thumb still there
    {
        const QPoint origin = free->mapTo(&window, QPoint(0, 0));
        QStyleOptionSlider opt;
        opt.initFrom(free);
        opt.orientation = Qt::Vertical;
        opt.minimum = free->minimum();
        opt.maximum = free->maximum();
        opt.sliderPosition = free->value();
        opt.pageStep = free->pageStep();
        opt.subControls = QStyle::SC_All;
        // Gives a part's place in the window picture, in device pixels. The option was filled
        // while the bar was enabled, and disabling does not move the parts.
        auto area = [&](QStyle::SubControl sc) {
            const QRect r = free->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, free).translated(origin);
            return QRect(r.topLeft() * dpr, r.size() * dpr);
        };
        const QRect thumb = area(QStyle::SC_ScrollBarSlider);
        const QRect up = area(QStyle::SC_ScrollBarSubLine);
        const QRect down = area(QStyle::SC_ScrollBarAddLine);
        QVERIFY(thumb.isValid() && up.isValid() && down.isValid());
        const QImage enabled = render(&window, dpr);
        free->setEnabled(false);
        const QImage disabled = render(&window, dpr);
        // inkContrast() gives 0 when nothing changed and exactly 1 for a change of hue alone, so
        // more than 1 calls for a change in brightness within that part.
        QVERIFY2(inkContrast(disabled, enabled, thumb) > 1.0, "disabled scroll bar: thumb looks enabled");
        QVERIFY2(inkContrast(disabled, enabled, up) > 1.0, "disabled scroll bar: arrow looks enabled");
        QVERIFY2(inkContrast(disabled, enabled, down) > 1.0, "disabled scroll bar: arrow looks enabled");
        // its fill or its outline still stands out where it lies
        QVERIFY2(contrastOnDominant(disabled, thumb) >= 1.1, "disabled scroll bar: thumb gone");
    }
}

// The ribbon: tab captions (also with the accented active tab), contextual tab captions, the status
// bar's buttons and the zoom slider.
// The application menu's bottom bar: the caption of a command that is not available reads weaker
// than that of one that is.
void tst_PaintedLooks::systemMenuBarButtonDisabled()
{
    QFETCH(Look, look);
    QFETCH(qreal, dpr);
    applyLook();
    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = window.ribbonBar();
    bar->addSystemButton(QStringLiteral("&File"));
    bar->addPage(QStringLiteral("Home"));
    auto *menu = new RibbonSystemMenu(bar);
    menu->addAction(QStringLiteral("&New"));
    // as a program adds it: with its picture, already unavailable
    QPixmap picture(16, 16);
    // One flat colour that is easily told from the caption.
    picture.fill(QColor(0x30, 0x80, 0xC0));
    QAction *option = new QAction(QIcon(picture), QStringLiteral("Opt&ion"), menu);
    // Disabled before it is added, so the button is created in that state and not switched to it
    // later.
    option->setEnabled(false);
    menu->addPopupBarAction(option, Qt::ToolButtonTextBesideIcon);
    bar->systemButton()->setSystemMenu(menu);
    window.resize(700, 300);
    window.show();
    // The main window is kept off the screen, but the menu opens as a real popup, hence the wait
    // for its exposure.
    menu->popup(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QToolButton *button = nullptr;
    // The menu makes the button itself, so it is found through the action it stands for.
    for (QToolButton *b : menu->findChildren<QToolButton *>()) {
        if (b->defaultAction() == option)
            button = b;
    }
    QVERIFY(button);
    // Puts the command in the given state and returns a picture of the button alone.
    const auto shot = [&](bool enabled, bool written) {
        option->setEnabled(enabled);
        option->setText(written ? QStringLiteral("Opt&ion") : QString());
        // Pins the button to its present size, so that removing the caption cannot shrink it and
        // shift the pictures against each other.
        button->setFixedSize(button->size());
        QCoreApplication::processEvents();
        return render(button, dpr);
    };
    // the caption's ink against the button without it, in each state
    const QImage disabled = shot(false, true);
    // Each caption is measured against a blank in the same state, so the difference between the
    // enabled and the disabled background does not enter.
    const QImage disabledBlank = shot(false, false);
    const QImage enabled = shot(true, true);
    const QImage enabledBlank = shot(true, false);
    const double dim = inkContrast(disabled, disabledBlank);
    const double full = inkContrast(enabled, enabledBlank);
    // The disabled caption must still be there (above 1) and be weaker by the least visible step:
    // with 4.0 disabled, the enabled one needs at least 4.48.
    QVERIFY2(dim > 1.0 && dim * kVisibleChange <= full,
            qPrintable(QStringLiteral("disabled caption %1:1, enabled %2:1").arg(dim).arg(full)));
    // Closed before the window it belongs to is destroyed.
    menu->close();
}

void tst_PaintedLooks::ribbon()
{
    QFETCH(Look, look);
    QFETCH(qreal, dpr);
    QStyle *style = applyLook();

    RibbonMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = window.ribbonBar();
    RibbonPage *home = bar->addPage(QStringLiteral("Home"));
    home->addGroup(QStringLiteral("Clipboard"))->addAction(QIcon(), QStringLiteral("Paste"), Qt::ToolButtonTextOnly);
    bar->addPage(QStringLiteral("View"));
    RibbonPage *context = bar->addPage(QStringLiteral("Design"));
    // A context colour and title make the third page, index 2, a contextual one.
    context->setContextColor(ContextColorGreen);
    context->setContextTitle(QStringLiteral("Tools"));
    auto *status = new RibbonStatusBar;
    window.setStatusBar(status);
    // Starts without a text, so that the first picture shows the button's place empty.
    QAction *statusAction = status->addAction(QString());
    auto *zoom = new RibbonSliderPane;
    zoom->setRange(0, 100);
    zoom->setValue(30);
    status->addPermanentWidget(zoom);
    // Fixed, so that the status bar and the tabs keep their place while texts change.
    window.setFixedSize(700, 300);
    window.show();
    QCoreApplication::processEvents();

    // status bar button caption
    {
        const QImage blank = render(&window, dpr);
        statusAction->setText(QString::fromLatin1(kText));
        // The changed action has to reach its button, and the bar has to lay it out, before the
        // picture is taken.
        QCoreApplication::processEvents();
        const QImage written = render(&window, dpr);
        const double ratio = inkContrast(written, blank);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("status bar button: contrast %1").arg(ratio)));
    }
    // the zoom slider leaves ink
    {
        const QImage at30 = render(&window, dpr);
        // Only the value moves, from 30 to 80, so the ink is the handle at its old and its new
        // place.
        zoom->setValue(80);
        const QImage at80 = render(&window, dpr);
        QVERIFY2(inkContrast(at80, at30) >= 1.5, "zoom slider handle not drawn");
    }
    // selected tab caption, plain and accented; the selected contextual tab caption
    auto *office = qobject_cast<OfficeStyle *>(style);
    for (bool accented : {false, true}) {
        // Accented tabs are an option of the Office styles; the others go through the loop once,
        // plain.
        if (accented && !office)
            continue;
        if (office)
            office->setActiveTabAccented(accented);
        // Page 0 is an ordinary tab and page 2 the contextual one.
        for (int index : {0, 2}) {
            bar->setCurrentPageIndex(index);
            QCoreApplication::processEvents();
            RibbonPage *page = bar->page(index);
            // The title is kept, cleared for the blank picture and put back, so the same caption
            // is there for the next pass.
            const QString title = page->title();
            page->setTitle(QString());
            QCoreApplication::processEvents();
            const QImage blank = render(&window, dpr);
            page->setTitle(title);
            QCoreApplication::processEvents();
            const QImage written = render(&window, dpr);
            const double ratio = inkContrast(written, blank);
            QVERIFY2(ratio >= 3.0,
                    qPrintable(QStringLiteral("selected tab %1 (accented %2): contrast %3")
                                       .arg(index)
                                       .arg(accented)
                                       .arg(ratio)));
        }
    }
    Q_UNUSED(look);
}

// Drawing a control leaves the painter as it found it.
void tst_PaintedLooks::painterStateKept()
{
    QFETCH(qreal, dpr);
    QStyle *style = applyLook();

    QPushButton button(QStringLiteral("Push"));
    QComboBox combo;
    combo.addItem(QStringLiteral("Item"));
    QSpinBox spin;
    QScrollBar scroll(Qt::Vertical);
    scroll.setRange(0, 100);
    QSlider slider(Qt::Horizontal);
    // The list type is spelled out because the five pointers have different types, from which no
    // common one can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{&button, &combo, &spin, &scroll, &slider}) {
        // These widgets are never shown, so they get neither a size nor a polish from a window.
        w->resize(120, 120);
        w->ensurePolished();
    }

    QImage image(QSize(130, 130) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    // All values differ from a painter's defaults, so a control that resets the painter instead of
    // restoring it is noticed too.
    const QPen pen(QColor(1, 2, 3), 3, Qt::DashLine);
    const QBrush brush(QColor(4, 5, 6), Qt::Dense3Pattern);
    QFont font(QStringLiteral("Serif"), 17);
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    p.setOpacity(0.9);
    p.setBrushOrigin(3, 4);
    const QPainter::RenderHints hints = p.renderHints();
    // Not the identity at ratio 2, since it is read from the painter and not assumed.
    const QTransform transform = p.transform();

    // Compares the painter with the values set above. A failed check leaves just the lambda, so
    // one call names the first thing that changed and the drawing goes on.
    auto checkKept = [&](const char *what) {
        QVERIFY2(p.pen() == pen, qPrintable(QStringLiteral("%1: pen changed").arg(what)));
        QVERIFY2(p.brush() == brush, qPrintable(QStringLiteral("%1: brush changed").arg(what)));
        QVERIFY2(p.font() == font, qPrintable(QStringLiteral("%1: font changed").arg(what)));
        QVERIFY2(qFuzzyCompare(p.opacity(), 0.9), qPrintable(QStringLiteral("%1: opacity changed").arg(what)));
        QVERIFY2(p.renderHints() == hints, qPrintable(QStringLiteral("%1: hints changed").arg(what)));
        QVERIFY2(p.transform() == transform, qPrintable(QStringLiteral("%1: transform changed").arg(what)));
        // No clip was set before drawing, so any clip found now was left behind by the control.
        QVERIFY2(!p.hasClipping(), qPrintable(QStringLiteral("%1: clip left set").arg(what)));
        QVERIFY2(p.brushOrigin() == QPointF(3, 4), qPrintable(QStringLiteral("%1: brush origin changed").arg(what)));
    };

    // Three rounds, as styles take different paths for a resting control, one that is hovered and
    // pressed, and one that is focused and on.
    const QList<QStyle::State> extras = {QStyle::State_None, QStyle::State_MouseOver | QStyle::State_Sunken,
            QStyle::State_HasFocus | QStyle::State_On};
    for (QStyle::State extra : extras) {
        QStyleOptionButton bopt;
        bopt.initFrom(&button);
        bopt.text = button.text();
        bopt.state |= extra;
        style->drawControl(QStyle::CE_PushButton, &bopt, &p, &button);
        checkKept("push button");
        // The panel is drawn by itself too, since another control may call it without the code
        // around it.
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &bopt, &p, &button);
        checkKept("push button panel");

        QStyleOptionComboBox copt;
        copt.initFrom(&combo);
        copt.currentText = combo.currentText();
        copt.frame = true;
        copt.subControls = QStyle::SC_All;
        // Marks the arrow as the part under the mouse, so that the drawing of a highlighted part
        // is covered as well.
        copt.activeSubControls = QStyle::SC_ComboBoxArrow;
        copt.state |= extra;
        style->drawComplexControl(QStyle::CC_ComboBox, &copt, &p, &combo);
        checkKept("combo box");

        QStyleOptionSpinBox sopt;
        sopt.initFrom(&spin);
        sopt.frame = true;
        sopt.subControls = QStyle::SC_All;
        sopt.activeSubControls = QStyle::SC_SpinBoxUp;
        // Both steps are enabled, so that neither arrow is drawn in its disabled form.
        sopt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        sopt.state |= extra;
        style->drawComplexControl(QStyle::CC_SpinBox, &sopt, &p, &spin);
        checkKept("spin box");

        // No part, the thumb and the lower arrow are made active in turn.
        for (QStyle::SubControl active : {QStyle::SC_None, QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine}) {
            QStyleOptionSlider scopt;
            scopt.initFrom(&scroll);
            scopt.orientation = Qt::Vertical;
            scopt.maximum = 100;
            scopt.pageStep = 10;
            scopt.subControls = QStyle::SC_All;
            scopt.activeSubControls = active;
            scopt.state |= extra;
            style->drawComplexControl(QStyle::CC_ScrollBar, &scopt, &p, &scroll);
            checkKept("scroll bar");
            // The single element takes its place from the option's rectangle, so this gives the
            // thumb one of its own. The option is made anew in each pass, so the change does not
            // carry over.
            scopt.rect = QRect(0, 20, 16, 40);
            style->drawControl(QStyle::CE_ScrollBarSlider, &scopt, &p, &scroll);
            checkKept("scroll bar slider");
        }

        QStyleOptionSlider slopt;
        slopt.initFrom(&slider);
        slopt.orientation = Qt::Horizontal;
        slopt.maximum = 100;
        // Away from both ends, so there is groove on either side of the handle.
        slopt.sliderPosition = 40;
        slopt.subControls = QStyle::SC_All;
        slopt.state |= extra;
        style->drawComplexControl(QStyle::CC_Slider, &slopt, &p, &slider);
        checkKept("slider");
    }
}

// With VORLIN_LOOKS_DIR set, writes a window of standard widgets, an open menu and a ribbon window
// of every look as pictures, for a person to look at.
void tst_PaintedLooks::snapshots()
{
    QFETCH(Look, look);
    QFETCH(qreal, dpr);
    const QString dir = qEnvironmentVariable("VORLIN_LOOKS_DIR");
    // An ordinary test run sets no folder, and the rows are skipped before any style is built.
    if (dir.isEmpty())
        QSKIP("VORLIN_LOOKS_DIR is not set");
    QStyle *style = applyLook();
    // The common start of the file names, for example "Office2013White-Blue@1x" in the folder,
    // with the slash replaced.
    const QString base = QStringLiteral("%1/%2@%3x").arg(dir, lookName(look).replace(QLatin1Char('/'), QLatin1Char('-'))).arg(dpr);

    // One window with the common controls in their main states. Nothing is compared: the only
    // checks are that the pictures could be saved.
    QMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Open"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QToolBar *tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Plain"));
    QAction *checked = tools->addAction(QStringLiteral("Checked"));
    checked->setCheckable(true);
    checked->setChecked(true);
    tools->addAction(QStringLiteral("Disabled"))->setEnabled(false);
    auto *central = new QWidget;
    auto *grid = new QGridLayout(central);
    auto *push = new QPushButton(QStringLiteral("Push"));
    grid->addWidget(push, 0, 0);
    auto *def = new QPushButton(QStringLiteral("Default"));
    def->setDefault(true);
    grid->addWidget(def, 0, 1);
    auto *off = new QPushButton(QStringLiteral("Disabled"));
    off->setEnabled(false);
    grid->addWidget(off, 0, 2);
    auto *c1 = new QCheckBox(QStringLiteral("Checked"));
    c1->setChecked(true);
    grid->addWidget(c1, 1, 0);
    auto *c2 = new QCheckBox(QStringLiteral("Partly"));
    c2->setTristate(true);
    // The partly checked state needs the tristate mode set just before.
    c2->setCheckState(Qt::PartiallyChecked);
    grid->addWidget(c2, 1, 1);
    auto *c3 = new QCheckBox(QStringLiteral("Disabled"));
    c3->setEnabled(false);
    grid->addWidget(c3, 1, 2);
    auto *r1 = new QRadioButton(QStringLiteral("Radio on"));
    r1->setChecked(true);
    grid->addWidget(r1, 2, 0);
    grid->addWidget(new QRadioButton(QStringLiteral("Radio off")), 2, 1);
    auto *edit = new QLineEdit(QStringLiteral("Line edit"));
    grid->addWidget(edit, 3, 0);
    auto *editOff = new QLineEdit(QStringLiteral("Disabled edit"));
    editOff->setEnabled(false);
    grid->addWidget(editOff, 3, 1);
    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("Combo box"));
    grid->addWidget(combo, 3, 2);
    grid->addWidget(new QSpinBox, 4, 0);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    slider->setTickPosition(QSlider::TicksBelow);
    grid->addWidget(slider, 4, 1);
    auto *progress = new QProgressBar;
    progress->setValue(60);
    grid->addWidget(progress, 4, 2);
    auto *tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("First"));
    tabs->addTab(new QWidget, QStringLiteral("Second"));
    grid->addWidget(tabs, 5, 0, 1, 2);
    auto *tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Name")});
    for (int i = 0; i < 6; ++i)
        new QTreeWidgetItem(tree, QStringList(QStringLiteral("Row %1").arg(i)));
    // Selects a row other than the first, so that plain rows are seen above and below it.
    tree->topLevelItem(1)->setSelected(true);
    grid->addWidget(tree, 5, 2);
    auto *group = new QGroupBox(QStringLiteral("Group box"));
    new QVBoxLayout(group);
    group->layout()->addWidget(new QLabel(QStringLiteral("Label")));
    grid->addWidget(group, 6, 0);
    window.setCentralWidget(central);
    auto *dock = new QDockWidget(QStringLiteral("Dock"));
    auto *list = new QListWidget;
    // More rows than fit, so that the dock shows a scroll bar.
    for (int i = 0; i < 40; ++i)
        list->addItem(QStringLiteral("Item %1").arg(i));
    dock->setWidget(list);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.statusBar()->showMessage(QStringLiteral("Status"));
    window.resize(760, 520);
    window.show();
    QCoreApplication::processEvents();
    // save() returns false when the folder is missing or cannot be written, which then fails the
    // row.
    QVERIFY(render(&window, dpr).save(base + QStringLiteral("-widgets.png")));

    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.addSection(QStringLiteral("Section"));
    QAction *check = menu.addAction(QStringLiteral("Checked item"));
    check->setCheckable(true);
    check->setChecked(true);
    menu.addAction(QStringLiteral("Disabled item"))->setEnabled(false);
    menu.addSeparator();
    QMenu *sub = menu.addMenu(QStringLiteral("one.two.three"));
    sub->addAction(QStringLiteral("x"));
    // The part after the tab is drawn as a shortcut in a column of its own.
    menu.addAction(QStringLiteral("Shortcut\tCtrl+S"));
    menu.setAttribute(Qt::WA_DontShowOnScreen);
    menu.show();
    // Highlights the first item, so that the picture shows the selected look beside the resting
    // one.
    menu.setActiveAction(menu.actions().at(0));
    QVERIFY(render(&menu, dpr).save(base + QStringLiteral("-menu.png")));

    RibbonMainWindow ribbon;
    ribbon.setAttribute(Qt::WA_DontShowOnScreen);
    RibbonBar *bar = ribbon.ribbonBar();
    RibbonPage *home = bar->addPage(QStringLiteral("Home"));
    RibbonGroup *clip = home->addGroup(QStringLiteral("Clipboard"));
    clip->addAction(QIcon(), QStringLiteral("Paste"), Qt::ToolButtonTextUnderIcon);
    clip->addAction(QIcon(), QStringLiteral("Copy"), Qt::ToolButtonTextBesideIcon);
    home->addGroup(QStringLiteral("Font"))->addAction(QIcon(), QStringLiteral("Bold"), Qt::ToolButtonTextBesideIcon);
    bar->addPage(QStringLiteral("View"));
    RibbonPage *design = bar->addPage(QStringLiteral("Design"));
    // The third page is the contextual one, at index 2, which the accented picture selects.
    design->setContextColor(ContextColorGreen);
    design->setContextTitle(QStringLiteral("Tools"));
    auto *status = new RibbonStatusBar;
    ribbon.setStatusBar(status);
    status->addAction(QStringLiteral("Page 1 of 1"));
    auto *zoom = new RibbonSliderPane;
    zoom->setRange(0, 100);
    zoom->setValue(30);
    status->addPermanentWidget(zoom);
    ribbon.resize(760, 300);
    ribbon.show();
    QCoreApplication::processEvents();
    QVERIFY(render(&ribbon, dpr).save(base + QStringLiteral("-ribbon.png")));
    // Styles without accents give null here and get no second ribbon picture.
    if (auto *office = qobject_cast<OfficeStyle *>(style)) {
        office->setActiveTabAccented(true);
        bar->setCurrentPageIndex(2);
        QCoreApplication::processEvents();
        QVERIFY(render(&ribbon, dpr).save(base + QStringLiteral("-ribbon-accented.png")));
    }
}

// Makes a QApplication and not just a core one, because QtWidgets is included; all the tests here
// need widgets.
QTEST_MAIN(tst_PaintedLooks)
#include "tst_paintedlooks.moc"
