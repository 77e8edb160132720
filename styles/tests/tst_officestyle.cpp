/*
 * Exercises the Office style base through a minimal concrete subclass: accent and option state,
 * row highlights, hover, arrows, check marks, item and sub-control sizes, hints, polishing and
 * ribbon fonts. The style tests build a style of their own, call it with hand-filled options and
 * read back rectangles, sizes or single pixels. Where a number depends on font or platform, the
 * expected value is derived from the CommonStyle result or from dpiScaled(). The tests share the
 * process-wide QPixmapCache, which is emptied after each one, and one test installs its style on
 * the application and puts Fusion back. The last test parses the styleconfig.xml documents from
 * the resources and then loads them through StyleConfig.
 */
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTableView>

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QMdiSubWindow>

#include <VorlinBase/StyleConfig.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/OfficeStyle.h>
#include <VorlinStyle/StyleVersion.h>
#include <VorlinBase/StyleHelper.h>

#include "office/OfficeStyle_p.h"
#include "tst_office_util.h"

VORLIN_USE_NAMESPACE

namespace {
// The base has no public constructor: a minimal concrete Office style.
class PlainOfficeStyle : public OfficeStyle
{
public:
    // The base constructor takes its private object by reference, so a plain OfficeStylePrivate is
    // allocated here and passed up.
    PlainOfficeStyle() : OfficeStyle(*new OfficeStylePrivate) { }
    // Opens the private object to the tests, which call isVorlinStyle(), drawIndicatorBranch(),
    // drawIndicatorArrow() and getFontList() on it directly.
    OfficeStylePrivate *d() { return reinterpret_cast<OfficeStylePrivate *>(vln_d_ptr); }
};

class RibbonBackstageView : public QWidget
{
public:
    using QWidget::QWidget;
};

// Collects warnings while alive.
struct WarningCollector
{
    // The message handler is a plain function pointer with no object behind it, so the list has to
    // be static. It is shared: a second collector made while one is alive would empty the first
    // one's messages.
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &msg)
    {
        // Debug and info messages are dropped while the handler is installed; they are neither
        // kept nor passed on to the previous handler.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            messages().append(msg);
    }
    QtMessageHandler previous;
    // qInstallMessageHandler() returns the handler it replaces, which is kept for the destructor.
    // The list is cleared here so that warnings gathered for an earlier data row do not count
    // against this one.
    WarningCollector() : previous(qInstallMessageHandler(handler)) { messages().clear(); }
    // A failed check returns from the test function early; as the collector is a local object, the
    // previous handler comes back on that path too.
    ~WarningCollector() { qInstallMessageHandler(previous); }
};

// A transparent start lets a test tell an untouched pixel (alpha 0) from a painted one.
QImage blankImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the alpha checks would read noise.
    image.fill(Qt::transparent);
    return image;
}
} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot it is named after, which then runs once per row.
class tst_OfficeStyle : public QObject
{
    Q_OBJECT
private slots:
    // The highlight pictures live in a global cache under keys that name size, state and colour
    // but no style object. Without clearing, a test could be served a picture painted by an
    // earlier one.
    void cleanup() { QPixmapCache::clear(); }

    void defaults();
    void metaObject();
    void accentTable_data();
    void accentTable();
    void accentSettersReapplyOnlyOnChange();
    void highlightCacheSharedBySizeAndState();
    void highlightFollowsAccentChange();
    void hoverHighlightNeedsSelectableView();
    void backgroundBrushOverHighlight();
    void branchAndMenuArrows();
    void itemCheckMark();
    void menuItemSize();
    void pushButtonSize();
    void comboArrowRect_data();
    void comboArrowRect();
    void sliderGroove_data();
    void sliderGroove();
    void toolTipMask();
    void mdiAreaBackgroundRestored();
    void ribbonFonts();
    void configurationDocument_data();
    void configurationDocument();
};

// A fresh style has accent index 0 with its colour, both flags off and decoration 0. The setters
// are then read back, including decoration numbers that match no enumerator.
void tst_OfficeStyle::defaults()
{
    PlainOfficeStyle style;
    QCOMPARE(style.accentColor(), QColor(0x2B579A));
    QCOMPARE(style.accentIndexColor(), 0);
    QCOMPARE(style.isActiveTabAccented(), false);
    QCOMPARE(style.isMDIWindowTitleIgnored(), false);
    QCOMPARE(int(style.popupDecoration()), 0);
    QCOMPARE(QByteArray(getStyleVersion()), QByteArray("4.0.0"));
    QVERIFY(style.d()->isVorlinStyle());

    style.setPopupDecoration(OfficeStyle::MSNDecoration);
    style.setMDIWindowTitleIgnored(true);
    QCOMPARE(style.popupDecoration(), OfficeStyle::MSNDecoration);
    QVERIFY(style.isMDIWindowTitleIgnored());

    // a value outside the enumeration is stored and reported as given
    style.setPopupDecoration(OfficeStyle::OfficePopupDecoration(-2));
    QCOMPARE(int(style.popupDecoration()), -2);
    style.setPopupDecoration(OfficeStyle::OfficePopupDecoration(7));
    QCOMPARE(int(style.popupDecoration()), 7);
}

// The two flags are also reachable by name. setProperty() returns true only for a declared,
// writable property; for an undeclared name it would make a dynamic property and return false.
void tst_OfficeStyle::metaObject()
{
    PlainOfficeStyle style;
    const QMetaObject *mo = &OfficeStyle::staticMetaObject;
    // The adjacent literals join into one, so the expected class name follows the namespace prefix
    // the build defines.
    QCOMPARE(QByteArray(mo->className()), QByteArray(VORLIN_NAMESPACE_STR "OfficeStyle"));
    QVERIFY(mo->indexOfProperty("activeTabAccented") >= 0);
    QVERIFY(mo->indexOfProperty("ignoreMDIWindowTitle") >= 0);
    QVERIFY(style.setProperty("activeTabAccented", true));
    QVERIFY(style.isActiveTabAccented());
    QVERIFY(style.setProperty("ignoreMDIWindowTitle", true));
    QCOMPARE(style.property("ignoreMDIWindowTitle").toBool(), true);
}

// The accent number is the position in the colour table, 0 to 9. The last two rows lie outside it
// on either side.
void tst_OfficeStyle::accentTable_data()
{
    QTest::addColumn<int>("accent");
    QTest::addColumn<QColor>("color");
    QTest::newRow("Blue") << 0 << QColor(0x2B579A);
    QTest::newRow("DarkRed") << 1 << QColor(0xA13537);
    QTest::newRow("Green") << 2 << QColor(0x217346);
    QTest::newRow("Lime") << 3 << QColor(0x89A430);
    QTest::newRow("Magenta") << 4 << QColor(0xD80073);
    QTest::newRow("Orange") << 5 << QColor(0xD04525);
    QTest::newRow("Pink") << 6 << QColor(0xE671B8);
    QTest::newRow("Purple") << 7 << QColor(0x7E3878);
    QTest::newRow("Red") << 8 << QColor(0xE51400);
    QTest::newRow("Teal") << 9 << QColor(0x077265);
    // For -3 and 10 the colour falls back to that of index 0, while the index itself is reported
    // back as it was set; accentTable() checks both with the same row.
    QTest::newRow("below the table") << -3 << QColor(0x2B579A);
    QTest::newRow("past the table") << 10 << QColor(0x2B579A);
}

void tst_OfficeStyle::accentTable()
{
    QFETCH(int, accent);
    QFETCH(QColor, color);
    PlainOfficeStyle style;
    style.setAccentColor(OfficeStyle::AccentColor(accent));
    QCOMPARE(style.accentColor(), color);
    // The table is written as 0xRRGGBB without an alpha part, so the opaque alpha is checked on
    // its own.
    QCOMPARE(style.accentColor().alpha(), 255);
    QCOMPARE(style.accentIndexColor(), accent);
}

// Counts the StyleChange events that reach a polished widget: none when a setter gets the value
// already in force, one for each real change.
void tst_OfficeStyle::accentSettersReapplyOnlyOnChange()
{
    // installed as the application style, so that the update bracket reaches the widget
    PlainOfficeStyle *styleObject = new PlainOfficeStyle;
    // QApplication takes ownership, which is why the style is on the heap. The next setStyle()
    // deletes it, so the reference below must not be used after the end of this test.
    QApplication::setStyle(styleObject);
    PlainOfficeStyle &style = *styleObject;
    QWidget widget;
    // Polished before the counter is attached, so that events sent by the first polish are not
    // counted.
    widget.ensurePolished();
    StyleEventCounter counter;
    widget.installEventFilter(&counter);

    // All three calls repeat the defaults: index 0, the same blue given as a colour, and the flag
    // still false.
    style.setAccentColor(OfficeStyle::Blue);
    style.setAccentColor(QColor(0x2B579A));
    style.setActiveTabAccented(false);
    QCOMPARE(counter.styleChanges, 0);

    // Index 9 and its colour arrive together with a single re-apply, not one for each.
    style.setAccentColor(OfficeStyle::Teal);
    QCOMPARE(style.accentColor(), QColor(0x077265));
    QCOMPARE(style.accentIndexColor(), 9);
    QCOMPARE(counter.styleChanges, 1);

    // A colour given directly belongs to no table entry, so the index reads -1 from then on.
    style.setAccentColor(QColor(0x112233));
    QCOMPARE(style.accentIndexColor(), -1);
    QCOMPARE(style.accentColor(), QColor(0x112233));
    QCOMPARE(counter.styleChanges, 2);

    style.setActiveTabAccented(true);
    QCOMPARE(counter.styleChanges, 3);

    // store-only options never re-apply the style
    style.setMDIWindowTitleIgnored(true);
    style.setPopupDecoration(OfficeStyle::FlatDecoration);
    QCOMPARE(counter.styleChanges, 3);
    // Replacing the application style deletes the tested one and leaves a stock style for the
    // tests that follow.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// An enabled, active row with a fixed highlight colour, so that expected pixels and cache keys can
// be written out in full. setColor() without a group sets the colour in all groups, the disabled
// one included.
static QStyleOptionViewItem viewItemOption(const QRect &rect, QStyle::State state)
{
    QStyleOptionViewItem opt;
    opt.rect = rect;
    opt.state = state | QStyle::State_Enabled | QStyle::State_Active;
    opt.showDecorationSelected = true;
    opt.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    opt.palette.setColor(QPalette::Highlight, QColor(0x336699));
    return opt;
}

// Draws the same row twice and compares the pixmap's cacheKey(), which would change if the second
// draw had painted and stored a new picture.
void tst_OfficeStyle::highlightCacheSharedBySizeAndState()
{
    PlainOfficeStyle style;
    QImage image = blankImage(100, 40);
    QPainter p(&image);
    const QStyleOptionViewItem opt = viewItemOption(QRect(0, 0, 80, 20), QStyle::State_Selected);
    // width, height, selected, active, hovered, then the fill colour as ARGB
    const QString key = QStringLiteral("vlnvdelegate-80-20-1-1-0-ff336699");
    QPixmap cached;
    // The key must be absent first, or the hit after drawing would prove nothing.
    QVERIFY(!QPixmapCache::find(key, &cached));
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    QVERIFY(QPixmapCache::find(key, &cached));
    const qint64 first = cached.cacheKey();

    // an equal row of another view reuses the picture
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    QVERIFY(QPixmapCache::find(key, &cached));
    QCOMPARE(cached.cacheKey(), first);

    // a row one pixel taller has its own
    QStyleOptionViewItem taller = viewItemOption(QRect(0, 20, 80, 21), QStyle::State_Selected);
    // The key holds the size and not the position: this row sits at y 20 and is 21 high, so it is
    // stored under 80-21 beside the 80-20 entry.
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &taller, &p, nullptr);
    p.end();
    QVERIFY(QPixmapCache::find(QStringLiteral("vlnvdelegate-80-21-1-1-0-ff336699"), &cached));
    // One probe in each row: y 10 lies in the first, y 30 in the second.
    QCOMPARE(image.pixelColor(10, 10), QColor(0x336699));
    QCOMPARE(image.pixelColor(10, 30), QColor(0x336699));
}

void tst_OfficeStyle::highlightFollowsAccentChange()
{
    // The same row size and state with another highlight colour (an accent or theme change, a
    // disabled view, another style) must not show the picture of the old colour.
    PlainOfficeStyle style;
    QImage image = blankImage(80, 20);
    QPainter p(&image);
    QStyleOptionViewItem opt = viewItemOption(QRect(0, 0, 80, 20), QStyle::State_Selected);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    QCOMPARE(image.pixelColor(40, 10), QColor(0x336699));
    // Size and state stay as they were and only the colour differs, so a cache key without the
    // colour would bring back the 0x336699 picture.
    opt.palette.setColor(QPalette::Highlight, QColor(0xCC3300));
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    QCOMPARE(image.pixelColor(40, 10), QColor(0xCC3300));

    // disabled: the Disabled group's colour
    opt.state &= ~QStyle::State_Enabled;
    // Only the Disabled group is changed and the palette's current group is left alone, so the
    // missing State_Enabled must be what leads the style to this colour.
    opt.palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x919191));
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    p.end();
    QCOMPARE(image.pixelColor(40, 10), QColor(0x919191));
}

// A row that is hovered but not selected gets a lightened highlight only when it is drawn for an
// item view that allows selection. The view here, a NoSelection view and no view at all are tried
// in turn.
void tst_OfficeStyle::hoverHighlightNeedsSelectableView()
{
    PlainOfficeStyle style;
    QListView view;
    const QStyleOptionViewItem hovered = viewItemOption(QRect(0, 0, 60, 20), QStyle::State_MouseOver);
    // Computed with the style's own helper rather than written out. Within this function the
    // variable hides the lighter() function of the included header.
    const QColor lighter = QColor::fromRgb(StyleHelper::colorMakeLighter(QColor(0x336699).rgb(), 0.07));

    QImage image = blankImage(60, 20);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &hovered, &p, &view);
    QCOMPARE(image.pixelColor(30, 10), lighter);

    // Wiped with the painter still open; alpha 0 afterwards shows that the NoSelection call
    // painted nothing.
    image.fill(Qt::transparent);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &hovered, &p, &view);
    QCOMPARE(image.pixelColor(30, 10).alpha(), 0);

    // without an item view hovering never highlights
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &hovered, &p, nullptr);
    p.end();
    QCOMPARE(image.pixelColor(30, 10).alpha(), 0);
}

// The item's own background brush goes on top of the selection: with both present the centre reads
// the brush's green, not the highlight.
void tst_OfficeStyle::backgroundBrushOverHighlight()
{
    PlainOfficeStyle style;
    QImage image = blankImage(60, 20);
    QPainter p(&image);
    QStyleOptionViewItem opt = viewItemOption(QRect(0, 0, 60, 20), QStyle::State_Selected);
    opt.backgroundBrush = QBrush(QColor(0x00FF00));
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &p, nullptr);
    p.end();
    QCOMPARE(image.pixelColor(30, 10), QColor(0x00FF00));
}

// With only State_Enabled set, and so no State_Children, the branch function returns true yet
// leaves all 256 pixels untouched.
void tst_OfficeStyle::branchAndMenuArrows()
{
    PlainOfficeStyle style;
    OfficeStylePrivate *d = style.d();
    QStyleOption opt;
    opt.rect = QRect(0, 0, 16, 16);
    opt.state = QStyle::State_Enabled;
    QImage image = blankImage(16, 16);
    QPainter p(&image);
    QVERIFY(d->drawIndicatorBranch(&opt, &p, nullptr));
    p.end();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);

    QMenu menu;
    // For a menu widget the arrow function returns false. The painter has already ended by now, so
    // only the return value is of interest.
    QVERIFY(!d->drawIndicatorArrow(QStyle::PE_IndicatorArrowRight, &opt, &p, &menu));
}

// Looks for the box outline at its computed left edge, then counts darkened pixels well inside the
// box to find the mark.
void tst_OfficeStyle::itemCheckMark()
{
    PlainOfficeStyle style;
    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 20, 20);
    opt.state = QStyle::State_Enabled | QStyle::State_On;
    opt.palette.setColor(QPalette::Text, QColor(0x000080));
    QImage image = blankImage(20, 20);
    image.fill(Qt::white);
    QPainter p(&image);
    style.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &opt, &p, nullptr);
    p.end();
    const int s = style.pixelMetric(QStyle::PM_IndicatorWidth);
    // The box is centred in the 20 pixel square. An indicator width of 13, for example, gives 10 -
    // 6.5 = 3.5, which rounds to 4.
    const int left = qRound(10 - s / 2.0);
    // the box outline on its left edge, and the mark near the box centre
    QCOMPARE(image.pixelColor(left, 10).blue() > 100 && image.pixelColor(left, 10).red() < 100, true);
    // The item rectangle is square, so the left edge serves as the top edge too.
    const QRect box(left, left, s, s);
    int marked = 0;
    // Skips two pixels on every side so that the outline is not taken for the mark. With a box of
    // 13 at 4, which ends at 16, the loop covers 6 to 14.
    for (int y = box.top() + 2; y < box.bottom() - 1; ++y)
        for (int x = box.left() + 2; x < box.right() - 1; ++x)
            marked += image.pixelColor(x, y).red() < 200 ? 1 : 0;
    QVERIFY(marked > 3);
}

// The expected sizes start from what CommonStyle returns, since that depends on the font and the
// platform; only the Office additions are written as numbers.
void tst_OfficeStyle::menuItemSize()
{
    PlainOfficeStyle style;
    // A null option yields the invalid size (-1, -1).
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, nullptr, QSize(10, 10)), QSize(-1, -1));

    QStyleOptionMenuItem sep;
    sep.menuItemType = QStyleOptionMenuItem::Separator;
    sep.maxIconWidth = 0;
    // A separator without text is 9 high. With a caption it takes the font height plus 6, but at
    // least 22: a font height of 14 gives 22, one of 18 gives 24.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &sep, QSize(0, 0)).height(), 9);
    sep.text = QStringLiteral("Section");
    const int fh = QFontMetrics(sep.font).height();
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &sep, QSize(0, 0)).height(), qMax(fh + 6, 22));

    // a tab character widens by 20, a sub-menu by 12; the final width adds height + 15 + max(icon, 12)
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Open");
    item.maxIconWidth = 0;
    // The qualified name bypasses the virtual override and returns the size before the Office
    // style adds to it.
    const QSize base = static_cast<CommonStyle &>(style).CommonStyle::sizeFromContents(
            QStyle::CT_MenuItem, &item, QSize(40, 20), nullptr);
    const int h = base.height() - 2;
    // With a base of 60 by 24, for example, h is 22 and the width 60 - 6 + 22 + 15 + 12 = 103.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(40, 20)),
            QSize(base.width() - 6 + h + 15 + 12, h));
    item.text = QStringLiteral("Open\tCtrl+O");
    const QSize tabBase = static_cast<CommonStyle &>(style).CommonStyle::sizeFromContents(
            QStyle::CT_MenuItem, &item, QSize(40, 20), nullptr);
    // The same sum with 20 more for the tab: a base of 60 by 24 would give 123.
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(40, 20)).width(),
            tabBase.width() - 6 + 20 + (tabBase.height() - 2) + 15 + 12);
}

// Without a caption only the height has a floor, 23 scaled; once there is a text the width gets a
// floor of 75 scaled as well.
void tst_OfficeStyle::pushButtonSize()
{
    PlainOfficeStyle style;
    QStyleOptionButton opt;
    opt.features = QStyleOptionButton::None;
    const QSize base = static_cast<CommonStyle &>(style).CommonStyle::sizeFromContents(
            QStyle::CT_PushButton, &opt, QSize(10, 10), nullptr);
    const QSize noText = style.sizeFromContents(QStyle::CT_PushButton, &opt, QSize(10, 10));
    QCOMPARE(noText.width(), base.width());
    QCOMPARE(noText.height(), qMax(base.height(), CommonStylePrivate::dpiScaled(23, nullptr)));
    opt.text = QStringLiteral("OK");
    QCOMPARE(style.sizeFromContents(QStyle::CT_PushButton, &opt, QSize(10, 10)).width(),
            qMax(base.width(), CommonStylePrivate::dpiScaled(75, nullptr)));
}

void tst_OfficeStyle::comboArrowRect_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("direction");
    QTest::newRow("frame ltr") << true << int(Qt::LeftToRight);
    QTest::newRow("flat ltr") << false << int(Qt::LeftToRight);
    QTest::newRow("frame rtl") << true << int(Qt::RightToLeft);
}

// The arrow takes the full height at the trailing edge: the right end in a left-to-right layout, x
// 0 in a right-to-left one.
void tst_OfficeStyle::comboArrowRect()
{
    QFETCH(bool, frame);
    QFETCH(int, direction);
    PlainOfficeStyle style;
    QStyleOptionComboBox opt;
    opt.rect = QRect(0, 0, 120, 24);
    opt.frame = frame;
    opt.direction = Qt::LayoutDirection(direction);
    // Unscaled, the arrow is 18 wide with a frame and 16 without, so left to right it starts at
    // 102 or 104 of the 120 pixels.
    const int w = CommonStylePrivate::dpiScaled(16, nullptr) + (frame ? CommonStylePrivate::dpiScaled(2, nullptr) : 0);
    const QRect r = style.subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow);
    const QRect expected = direction == Qt::LeftToRight ? QRect(120 - w, 0, w, 24) : QRect(0, 0, w, 24);
    QCOMPARE(r, expected);
}

// Marks on one side push the groove to the other: marks above move it down (+1), marks below move
// it up (-1), and marks on both sides leave it centred.
void tst_OfficeStyle::sliderGroove_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("shift"); // multiples of the tick mark offset
    QTest::newRow("none") << int(QSlider::NoTicks) << 0;
    QTest::newRow("above") << int(QSlider::TicksAbove) << 1;
    QTest::newRow("below") << int(QSlider::TicksBelow) << -1;
    QTest::newRow("both") << int(QSlider::TicksBothSides) << 0;
}

void tst_OfficeStyle::sliderGroove()
{
    QFETCH(int, ticks);
    QFETCH(int, shift);
    PlainOfficeStyle style;
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 200, 30);
    opt.orientation = Qt::Horizontal;
    opt.tickPosition = QSlider::TickPosition(ticks);
    opt.minimum = 0;
    opt.maximum = 100;
    const int t = style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &opt);
    const int thick = CommonStylePrivate::dpiScaled(7, nullptr);
    const QRect g = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove);
    QCOMPARE(g.height(), thick);
    // 15 is the middle of the 30 pixel height. With a thickness of 7 and an offset of 5, for
    // example, the top is 17 for marks above, 7 for marks below and 12 otherwise.
    QCOMPARE(g.top(), 15 + shift * t - thick / 2);
    const QRect h = style.subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle);
    QCOMPARE(h.width(), style.pixelMetric(QStyle::PM_SliderLength));
    QCOMPARE(h.height(), style.pixelMetric(QStyle::PM_SliderThickness));
    // The handle has to follow the same shifted centre line as the groove, or it would sit beside
    // it.
    QCOMPARE(h.top(), 15 + shift * t - h.height() / 2);
}

// The mask cuts just the four corner pixels of the 10 by 6 rectangle; the neighbour (1, 0) and the
// middle stay in.
void tst_OfficeStyle::toolTipMask()
{
    PlainOfficeStyle style;
    QStyleOption opt;
    opt.rect = QRect(0, 0, 10, 6);
    QStyleHintReturnMask mask;
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_Mask, &opt, nullptr, &mask), 1);
    QVERIFY(!mask.region.contains(QPoint(0, 0)));
    QVERIFY(!mask.region.contains(QPoint(9, 0)));
    QVERIFY(!mask.region.contains(QPoint(0, 5)));
    QVERIFY(!mask.region.contains(QPoint(9, 5)));
    QVERIFY(mask.region.contains(QPoint(1, 0)));
    QVERIFY(mask.region.contains(QPoint(5, 3)));
    QCOMPARE(style.styleHint(QStyle::SH_Menu_MouseTracking), 1);
    QCOMPARE(style.styleHint(QStyle::SH_ComboBox_ListMouseTracking), 1);
}

// polish() puts the palette's Dark brush on the area and unpolish() must give back the brush that
// was there before.
void tst_OfficeStyle::mdiAreaBackgroundRestored()
{
    PlainOfficeStyle style;
    QMdiArea area;
    // A patterned brush, so that restoring just the colour would not pass.
    const QBrush previous(QColor(0x123456), Qt::Dense4Pattern);
    area.setBackground(previous);
    style.polish(&area);
    QCOMPARE(area.background(), area.palette().brush(QPalette::Dark));
    style.unpolish(&area);
    QCOMPARE(area.background(), previous);

    QTableView table;
    style.polish(&table);
    // Items are painted on the viewport, so that is the widget that needs the hover attribute to
    // be repainted when the mouse enters or leaves.
    QVERIFY(table.viewport()->testAttribute(Qt::WA_Hover));
}

void tst_OfficeStyle::ribbonFonts()
{
    PlainOfficeStyle style;
    const QMap<QString, QFont> fonts = style.d()->getFontList();
    for (const char *name : {"RibbonBar", "RibbonStatusBar", "RibbonMainWindow", "RibbonBackstageView"}) {
        // The font map is keyed by class name with the namespace prefix in front.
        const QString key = QStringLiteral(VORLIN_NAMESPACE_STR) + QLatin1String(name);
        QVERIFY2(fonts.contains(key), name);
        QCOMPARE(fonts.value(key).family(), QStringLiteral("Segoe UI"));
        QCOMPARE(fonts.value(key).pointSize(), 8);
        QCOMPARE(int(fonts.value(key).weight()), 400);
    }
}

// The theme names stand in alphabetical order because they are compared with a sorted list. A
// colorStates of 0 means that the number is not checked for that row.
void tst_OfficeStyle::configurationDocument_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("themes");
    QTest::addColumn<int>("colorStates"); // per theme
    QTest::newRow("Office 2013") << QStringLiteral(":/res/Office2013/")
                                 << QStringList({QStringLiteral("Dark"), QStringLiteral("Gray"), QStringLiteral("White")})
                                 << 2;
    QTest::newRow("Office 2016") << QStringLiteral(":/res/Office2016/")
                                 << QStringList({QStringLiteral("Black"), QStringLiteral("Colorful"),
                                            QStringLiteral("DarkGray"), QStringLiteral("White")})
                                 << 0;
}

void tst_OfficeStyle::configurationDocument()
{
    // Every name a document uses must be one the engine understands, and it loads quietly in each theme.
    QFETCH(QString, folder);
    QFETCH(QStringList, themes);
    QFETCH(int, colorStates);
    {
        // Built and destroyed within this block, ahead of the first use of the resource paths.
        Office2013Style registersResources;
    }
    QFile file(folder + QStringLiteral("styleconfig.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QMetaEnum metrics = QMetaEnum::fromType<QStyle::PixelMetric>();
    const QMetaEnum hints = QMetaEnum::fromType<QStyle::StyleHint>();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    // the suite's own names (the engine's extension enumerations)
    const QStringList ownMetrics = {QStringLiteral("ToggleSwitchThumbSize")};
    const QStringList ownHints = {QStringLiteral("RibbonStyledFrame")};
    QStringList themesSeen;
    int names = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString n = xml.attributes().value(QLatin1String("number")).toString();
        if (xml.name() == u"metric") {
            // The document leaves out the prefix: an entry X is looked up as PM_X. keyToValue()
            // gives -1 for an unknown key, and then only the suite's own names are accepted.
            QVERIFY2(metrics.keyToValue(("PM_" + n).toLatin1()) >= 0 || ownMetrics.contains(n), qPrintable(n));
            ++names;
        } else if (xml.name() == u"hint") {
            QVERIFY2(hints.keyToValue(("SH_" + n).toLatin1()) >= 0 || ownHints.contains(n), qPrintable(n));
            ++names;
        } else if (xml.name() == u"color") {
            const QString role = xml.attributes().value(QLatin1String("colorRole")).toString();
            QVERIFY2(roles.keyToValue(role.toLatin1()) >= 0, qPrintable(role));
            ++names;
        } else if (xml.name() == u"colors") {
            const QString group = xml.attributes().value(QLatin1String("colorGroup")).toString();
            QVERIFY2(group == QLatin1String("All") || groups.keyToValue(group.toLatin1()) >= 0, qPrintable(group));
        } else if (xml.name() == u"palette") {
            // One palette can serve several themes, listed with commas. Nothing is trimmed, so a
            // space after a comma would become part of the name and fail the comparison below.
            for (const QString &t : xml.attributes().value(QLatin1String("theme")).toString().split(QLatin1Char(',')))
                if (!themesSeen.contains(t))
                    themesSeen.append(t);
        }
    }
    // atEnd() also turns true on a parse error, so the loop would stop quietly in the middle of a
    // broken document; the error has to be asked for here.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // A document with hardly any entries would pass all the name checks above, hence a floor on
    // how many were seen.
    QVERIFY(names > 100);
    themesSeen.sort();
    QCOMPARE(themesSeen, themes);

    WarningCollector warnings;
    for (const QString &theme : themes) {
        // A new object for each theme, so that nothing loaded for one theme can stand in for
        // something missing in the next.
        StyleConfig config;
        QVERIFY(config.load(folder, theme));
        if (colorStates > 0)
            QCOMPARE(config.colorStates.size(), colorStates);
        QVERIFY(config.colorStates.contains(CommonStylePrivate::Black));
        QVERIFY(config.colorStates.contains(CommonStylePrivate::Gray));
        // Each identifier must resolve to a file name and that file must load as a picture; the
        // two checks fail with different messages.
        for (const char *id : {"Image_Close", "Image_ShadedArrowUp", "Image_MenuCheckMark", "Image_ArowDownMenu",
                     "Image_GroupOption", "Image_RibbonButtonPopupMenu"}) {
            const QString name = config.standardPixmapName(QString::fromLatin1(id), nullptr);
            QVERIFY2(!name.isEmpty(), id);
            QVERIFY2(!QPixmap(QStringLiteral(":/res/Base/") + name).isNull(), qPrintable(name));
        }
    }
    // Comparing with an empty list, rather than checking the size, makes a failure print the
    // collected text.
    QCOMPARE(WarningCollector::messages(), QStringList());
}

QTEST_MAIN(tst_OfficeStyle)
#include "tst_officestyle.moc"
