/*
 * Checks a ribbon gallery, the item group behind it and the popup menu that can host it. Items
 * live in a group, several galleries can show the same group, and the hot and checked item is kept
 * in step between them through it. Most tests fill a group, attach a gallery, give it a fixed
 * size, force a layout and compare rectangles, scroll offsets or signal counts with numbers worked
 * out by hand. Mouse, wheel and some key events are built in the tests and sent straight to the
 * widget, so no real pointer is involved. The group is declared before the galleries that use it
 * and so is destroyed after them.
 */
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>

#include "popup/OfficePopupMenu_p.h"

VORLIN_USE_NAMESPACE

Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// A gallery without scroll bar or buttons: all margins are 0, so item rectangles are plain arithmetic.
class BareGallery : public RibbonGallery
{
public:
    explicit BareGallery(QWidget *parent = nullptr) : RibbonGallery(parent)
    {
        // Without a scroll bar or popup buttons nothing takes room at the right edge, so the full
        // widget width is available for columns.
        setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Scrolling must take effect at once, because the tests read the offset right after
        // setting it. keysAndWheel turns animation back on for its last step.
        setScrollAnimated(false);
    }
    // Used only while useFixedMargins is set. Tests that need a border or scroll bar width in
    // their arithmetic put it here, which makes them independent of the style's metrics.
    QMargins fixedMargins;
    bool useFixedMargins = false;
    QMargins margins() const override { return useFixedMargins ? fixedMargins : RibbonGallery::margins(); }

    int mimeCalls = 0;
    // Counts each request for drag data and supplies none, so dragThreshold can observe a drag
    // attempt through the counter alone.
    QMimeData *mimeData(RibbonGalleryItem *) override
    {
        ++mimeCalls;
        return nullptr;
    }
};

// Expected height of a caption row: the focus frame margin twice plus the height of a sample text.
// It asks the application for its style, so the application object must exist before it is called,
// which also holds for the _data functions that use it.
int captionRowHeight(const QFont &font)
{
    return 2 * qApp->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, nullptr)
           + QFontMetrics(font).boundingRect(QStringLiteral("XX")).height();
}

// Items named "-" are caption rows.
void fill(RibbonGalleryGroup &group, const QStringList &items)
{
    // A caption row takes an index like an ordinary item, so position i in the list is
    // group.item(i). With {"a", "-", "c"} the caption is item 1 and "c" is item 2.
    for (const QString &name : items) {
        if (name == QLatin1String("-"))
            group.addSeparator(QString());
        else
            group.addItem(name);
    }
}

// Delivers a mouse event synchronously to the viewport. The buttons argument defaults to a held
// left button, so a move without it is a drag; a hover move and a release have to pass
// Qt::NoButton.
void send(QWidget *viewport, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move has no button that caused it, so button() is NoButton there, while press and release
    // name the left one. The buttons held down are passed separately.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Captions "0" to count - 1. None of them is "-", so fill() makes only ordinary items from this
// list.
QStringList numbered(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(i);
    return items;
}

// Collects the index each item stores about itself, in list order. A result of 0, 1, 2 and so on
// proves that the stored indexes match the positions.
QList<int> indexes(const RibbonGalleryGroup &group)
{
    QList<int> result;
    for (int i = 0; i < group.itemCount(); ++i)
        result << group.item(i)->getIndex();
    return result;
}

} // namespace

// Qt Test runs each private slot as one test, and a slot whose name ends in _data supplies the
// rows for the test of the same name. The tests share no members; each builds its own group and
// widgets, so they can run alone or in any order.
class tst_RibbonGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemData();
    void groupIndexesFollowPositions();
    void pictureItems();
    void flagChangesClearGalleryState();
    void styleOptionCaption();
    void layout_data();
    void layout();
    void hitTest();
    void ensureVisible_data();
    void ensureVisible();
    void columnsAndHints();
    void bestFit_data();
    void bestFit();
    void hotAndCheckedFollowOtherGalleries();
    void clickInPopupChecksBoth();
    void dragThreshold();
    void keysAndWheel();
    void popupMenuAndNulls();
    void disabledGallery();
    void galleryDecidesPopupGrip_data();
    void galleryDecidesPopupGrip();
    void gripDragResizesGallery();
    void inRibbonShowsWholeRowsOnly();
    void popupOpensWithItsRows_data();
    void popupOpensWithItsRows();
};

void tst_RibbonGallery::itemData()
{
    RibbonGalleryItem item;
    // -1 marks an item that belongs to no group.
    QCOMPARE(item.getIndex(), -1);
    QVERIFY(item.isEnabled() && item.isVisible() && !item.isSeparator());

    // The edit and display roles share one value: writing either one changes what the other
    // returns, and caption() reads the same text.
    item.setData(Qt::EditRole, QStringLiteral("Bold"));
    QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("Bold"));
    QCOMPARE(item.caption(), QStringLiteral("Bold"));
    item.setData(Qt::DisplayRole, QStringLiteral("Italic"));
    QCOMPARE(item.data(Qt::EditRole).toString(), QStringLiteral("Italic"));
    // Setting the text on an item directly leaves the tooltip unset. Only an item added through
    // the group with a caption gets one, as the named item below shows.
    QVERIFY(!item.data(Qt::ToolTipRole).isValid());

    // A pixmap stored as decoration comes back as an icon; nothing stored gives a null icon.
    QVERIFY(item.icon().isNull());
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    item.setData(Qt::DecorationRole, pixmap);
    QVERIFY(!item.icon().isNull());
    QCOMPARE(item.icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));

    RibbonGalleryGroup group;
    // An empty caption is not stored as an empty string: both roles return an invalid variant, so
    // a caller can tell that nothing was set.
    RibbonGalleryItem *plain = group.addItem(QString());
    QVERIFY(plain->caption().isEmpty());
    QVERIFY(!plain->data(Qt::DisplayRole).isValid());
    QVERIFY(!plain->data(Qt::ToolTipRole).isValid());
    RibbonGalleryItem *named = group.addItem(QStringLiteral("Heading 1"));
    QCOMPARE(named->toolTip(), QStringLiteral("Heading 1"));
    QCOMPARE(group.objectName(), QStringLiteral("RibbonGalleryGroup"));
    // This default cell size is what the 64 and 48 in the other tests rest on wherever no size is
    // set.
    QCOMPARE(group.size(), QSize(64, 48));
}

// Inserting, removing and taking must renumber the items behind the change. The list grows from a,
// b to front, a, b, byMinusOne, pastEnd: position -1 and a position past the end both append.
void tst_RibbonGallery::groupIndexesFollowPositions()
{
    RibbonGalleryGroup group;
    fill(group, {QStringLiteral("a"), QStringLiteral("b")});
    auto *front = new RibbonGalleryItem;
    group.insertItem(0, front);
    auto *byMinusOne = new RibbonGalleryItem;
    group.insertItem(-1, byMinusOne);
    auto *pastEnd = new RibbonGalleryItem;
    group.insertItem(99, pastEnd);
    // A null item is ignored, so the count below is 5 and not 6.
    group.insertItem(1, nullptr);
    QCOMPARE(group.itemCount(), 5);
    QCOMPARE(group.item(0), front);
    QCOMPARE(group.item(3), byMinusOne);
    QCOMPARE(group.item(4), pastEnd);
    QCOMPARE(indexes(group), QList<int>({0, 1, 2, 3, 4}));

    // Removes "a", which moves "b" from 2 to 1. The two calls after it are out of range and change
    // nothing, so four items remain.
    group.remove(1);
    group.remove(17);
    group.remove(-1);
    QCOMPARE(indexes(group), QList<int>({0, 1, 2, 3}));
    QCOMPARE(group.item(1)->caption(), QStringLiteral("b"));

    // Taking an item hands its ownership to the caller, which is why the test deletes it itself.
    // remove() needs no such step.
    RibbonGalleryItem *taken = group.takeItem(0);
    QCOMPARE(taken, front);
    // Three items are left after the take, so index 3 is just past the end and gives null instead
    // of an item.
    QVERIFY(!group.takeItem(3));
    QCOMPARE(indexes(group), QList<int>({0, 1, 2}));
    delete taken;
    QVERIFY(!group.item(3));
    QVERIFY(!group.item(-1));

    group.clear();
    QCOMPARE(group.itemCount(), 0);
}

void tst_RibbonGallery::pictureItems()
{
    // A 64 × 16 strip of four pictures; the last one is blue with a magenta key pixel.
    QImage strip(64, 16, QImage::Format_ARGB32);
    strip.fill(Qt::green);
    // Picture 3 of a strip with 16 px cells covers x = 48 to 63, so only that part is painted
    // blue. Any green in the result would mean the wrong cell was cut out.
    for (int y = 0; y < 16; ++y)
        for (int x = 48; x < 64; ++x)
            strip.setPixelColor(x, y, Qt::blue);
    // Strip pixel (50, 5) becomes pixel (2, 5) of the cut-out picture, since 50 - 48 = 2. The
    // checks below read it there.
    strip.setPixelColor(50, 5, Qt::magenta);
    const QPixmap map = QPixmap::fromImage(strip);

    RibbonGalleryGroup group;
    RibbonGalleryItem *item = group.addItemFromMap(QStringLiteral("Blue"), 3, map, QSize(16, 16), QColor(Qt::magenta));
    QVERIFY(item);
    // Converting to a format with alpha makes the transparency of the key pixel readable whatever
    // format the icon hands back.
    const QImage picture = item->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(picture.pixelColor(15, 15), QColor(Qt::blue));
    // The key colour has become full transparency; the blue pixels around it are untouched.
    QCOMPARE(qAlpha(picture.pixel(2, 5)), 0);

    // An invalid key colour leaves the picture as it is.
    RibbonGalleryItem *kept = group.addItemFromMap(QString(), 3, map, QSize(16, 16), QColor());
    const QImage keptPicture = kept->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(keptPicture.pixelColor(2, 5), QColor(Qt::magenta));

    // A null strip gives no item at all, so the group still holds the two items added above.
    QVERIFY(!group.addItemFromMap(QStringLiteral("none"), 0, QPixmap(), QSize(16, 16)));
    QCOMPARE(group.itemCount(), 2);
}

// Changing an item's flags resets the hot and checked state of all galleries on the group, and it
// does so silently. Code that waits for selectionChanged or currentItemChanged does not hear of
// this reset.
void tst_RibbonGallery::flagChangesClearGalleryState()
{
    RibbonGalleryGroup group;
    fill(group, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    BareGallery first;
    BareGallery second;
    first.resize(300, 100);
    second.resize(300, 100);
    first.setGalleryGroup(&group);
    second.setGalleryGroup(&group);
    first.setSelectedItem(1);
    first.setCheckedIndex(2);
    QCOMPARE(second.selectedItem(), 1);
    QCOMPARE(second.checkedIndex(), 2);

    // The spies start only after the hot and checked items were set, so those changes are not
    // counted and both counts must stay at 0.
    QSignalSpy selection(&second, &RibbonGallery::selectionChanged);
    QSignalSpy current(&second, &RibbonGallery::currentItemChanged);
    group.item(0)->setEnabled(true); // unchanged: nothing happens
    QCOMPARE(second.selectedItem(), 1);
    // Item 0 is neither the hot item (1) nor the checked one (2), yet hiding it clears both in
    // both galleries.
    group.item(0)->setVisible(false);
    for (RibbonGallery *gallery : {static_cast<RibbonGallery *>(&first), static_cast<RibbonGallery *>(&second)}) {
        QCOMPARE(gallery->selectedItem(), -1);
        QVERIFY(!gallery->checkedItem());
    }
    QCOMPARE(selection.count(), 0);
    QCOMPARE(current.count(), 0);

    // The group's size reaches a gallery only when the group is set on it.
    group.setSize(QSize(32, 32));
    QCOMPARE(first.itemSize(), QSize(64, 48));
    BareGallery third;
    third.setGalleryGroup(&group);
    QCOMPARE(third.itemSize(), QSize(32, 32));
    QCOMPARE(third.itemMargins(), QMargins(2, 2, 2, 2)); // 5 % of 32, rounded up
}

// Covers the three cases for a painted item's text: an item without a caption, a caption row, and
// labels switched off.
void tst_RibbonGallery::styleOptionCaption()
{
    RibbonGalleryGroup group;
    fill(group, {QStringLiteral("a"), QStringLiteral("-"), QString()});
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.setLabelsVisible(true);
    // The expected label height is measured with the gallery's own font, in the same way as in
    // captionRowHeight().
    const int label = QFontMetrics(gallery.font()).boundingRect(QStringLiteral("XX")).height();

    RibbonGalleryItemStyleOption option;
    group.item(2)->initItemStyleOption(option, &gallery, QRect(0, 0, 64, 60), true, true, false, true);
    QCOMPARE(option.caption, QStringLiteral("Item 2"));
    QCOMPARE(option.textHeight, label);
    // The label is taken off the bottom of the cell: 60 px high minus the label height remains for
    // the picture.
    QCOMPARE(option.rect, QRect(0, 0, 64, 60 - label));
    QCOMPARE(option.margins, gallery.itemMargins());
    QVERIFY(option.state & QStyle::State_MouseOver);
    QVERIFY(option.state & QStyle::State_On);
    QVERIFY(!(option.state & QStyle::State_Sunken));

    // The option object is reused on purpose. The caption, text height and margins left by the
    // previous call must be overwritten, or a caption row would inherit them.
    group.item(1)->initItemStyleOption(option, &gallery, QRect(0, 0, 64, 20), false, false, false, false);
    QVERIFY(option.caption.isEmpty());
    QCOMPARE(option.textHeight, 0);
    QCOMPARE(option.rect, QRect(0, 0, 64, 20));
    QCOMPARE(option.margins, QMargins());
    QVERIFY(option.state & QStyle::State_Off);
    QVERIFY(!(option.state & QStyle::State_Enabled));

    gallery.setLabelsVisible(false);
    group.item(2)->initItemStyleOption(option, &gallery, QRect(0, 0, 64, 60), true, false, false, false);
    QCOMPARE(option.textHeight, 0);
}

// Expected rectangles are written unclipped, with the content's top left corner at (0, 0).
// layout() cuts them to the visible area before comparing.
void tst_RibbonGallery::layout_data()
{
    QTest::addColumn<QSize>("gallerySize");
    QTest::addColumn<QSize>("itemSize");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("contentHeight");

    const int sep = captionRowHeight(QApplication::font());
    // Three cells take 192 of the 200 px; a fourth would need 256 and wraps. Two rows of 48 make
    // 96.
    QTest::newRow("wrap into rows") << QSize(200, 300) << QSize(64, 48)
                                    << QStringList{"a", "b", "c", "d"}
                                    << QList<QRect>{{0, 0, 64, 48}, {64, 0, 64, 48}, {128, 0, 64, 48}, {0, 48, 64, 48}}
                                    << 96;
    // An item width of 0 means that the item takes the full gallery width, one per row.
    QTest::newRow("zero width is a list") << QSize(100, 300) << QSize(0, 20) << QStringList{"a", "b", "c"}
                                          << QList<QRect>{{0, 0, 100, 20}, {0, 20, 100, 20}, {0, 40, 100, 20}}
                                          << 60;
    // A gallery that has no size yet is laid out in a 32000 x 32000 area, so all six cells stand
    // side by side.
    QTest::newRow("0x0 gallery is one row") << QSize(0, 0) << QSize(64, 48)
                                            << QStringList{"a", "b", "c", "d", "e", "f"}
                                            << QList<QRect>{{0, 0, 64, 48}, {64, 0, 64, 48}, {128, 0, 64, 48},
                                                            {192, 0, 64, 48}, {256, 0, 64, 48}, {320, 0, 64, 48}}
                                            << 48;
    // A QRect made from two points includes both of them, so the caption is sep + 1 px high and
    // shares its last pixel line with the row below, which starts at 48 + sep.
    QTest::newRow("caption after a full row")
        << QSize(128, 300) << QSize(64, 48) << QStringList{"a", "b", "-", "c"}
        << QList<QRect>{{0, 0, 64, 48}, {64, 0, 64, 48}, QRect(QPoint(0, 48), QPoint(127, 48 + sep)),
                        {0, 48 + sep, 64, 48}}
        << 48 + sep + 48;
    // Each caption advances the layout by sep although its rectangle is one line taller. The
    // second starts on the last line of the first, and the item follows at 2 * sep.
    QTest::newRow("stacked captions share a line")
        << QSize(128, 300) << QSize(64, 48) << QStringList{"-", "-", "a"}
        << QList<QRect>{QRect(QPoint(0, 0), QPoint(127, sep)), QRect(QPoint(0, sep), QPoint(127, 2 * sep)),
                        {0, 2 * sep, 64, 48}}
        << 2 * sep + 48;
    // An item wider than the gallery keeps its 150 px and does not cause an endless wrap or an
    // empty first row; each one simply gets its own row.
    QTest::newRow("wide item alone in its row") << QSize(100, 300) << QSize(150, 20) << QStringList{"a", "b"}
                                                << QList<QRect>{{0, 0, 150, 20}, {0, 20, 150, 20}} << 40;
}

void tst_RibbonGallery::layout()
{
    QFETCH(QSize, gallerySize);
    QFETCH(QSize, itemSize);
    QFETCH(QStringList, items);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, contentHeight);

    RibbonGalleryGroup group;
    // The size has to be set before the group is attached, because the gallery takes it over at
    // that moment.
    group.setSize(itemSize);
    fill(group, items);
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(gallerySize);
    gallery.show();
    // Runs the layout now, so that the rectangles can be read without waiting for events.
    gallery.updateLayout();
    // Holds only for the row with the size 0 x 0; isNull() is true when width and height are both
    // 0.
    if (gallerySize.isNull())
        QCOMPARE(gallery.getItemsRect(), QRect(0, 0, 32000, 32000));
    // getDrawItemRect() returns only the part of an item inside the visible area. In the 100 px
    // wide gallery a 150 px item therefore comes back 100 px wide.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(gallery.getDrawItemRect(i), expected.at(i) & gallery.getItemsRect());
    QCOMPARE(gallery.viewportSizeHint().height(), contentHeight);
    // The index just past the last item gives a null rectangle.
    QVERIFY(gallery.getDrawItemRect(expected.size()).isNull());
}

// The gallery holds two columns and is 96 px high. Items 0 and 1 are at y = 0, the caption at 48,
// items 3 and 4 at 48 + sep, and items 5 and 6 at 96 + sep, which is already below the view.
void tst_RibbonGallery::hitTest()
{
    RibbonGalleryGroup group;
    fill(group, {"0", "1", "-", "3", "4", "5", "6", "7", "8"});
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(128, 96);
    gallery.show();
    gallery.updateLayout();
    const int sep = captionRowHeight(gallery.font());

    QRect rect;
    QCOMPARE(gallery.hitTestItem(QPoint(10, 10), &rect), 0);
    QCOMPARE(rect, QRect(0, 0, 64, 48));
    QCOMPARE(gallery.hitTestItem(QPoint(70, 47)), 1);
    QCOMPARE(gallery.hitTestItem(QPoint(5, 48 + 1)), -1); // caption row
    QCOMPARE(gallery.hitTestItem(QPoint(70, 48 + sep + 1)), 4);
    // Rows that start at or below the visible bottom are never hit.
    QCOMPARE(gallery.hitTestItem(QPoint(10, 48 + sep + 48 + 1)), -1);

    // A disabled item cannot be hit, although it keeps its place in the layout.
    group.item(4)->setEnabled(false);
    gallery.show();
    QCOMPARE(gallery.hitTestItem(QPoint(70, 48 + sep + 1)), -1);

    gallery.verticalScrollBar()->setValue(0);
    // Scrolls past the first row and the caption, so item 3 moves to the top left corner. Hit
    // tests and draw rectangles both use viewport coordinates, which is why the point (10, 10) now
    // finds it.
    gallery.setVerticalOffset(48 + sep);
    QCOMPARE(gallery.hitTestItem(QPoint(10, 10)), 3);
    QCOMPARE(gallery.getDrawItemRect(3), QRect(0, 0, 64, 48));
}

void tst_RibbonGallery::ensureVisible_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("startAtEnd");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // Items 0..5 fill three rows, a caption row follows at 144, items 7..16 fill five rows below it.
    const int sep = captionRowHeight(QApplication::font());
    const int firstRow = 144 + sep;
    // The view starts at the end, so item 7 lies above it. Its caption and its row need sep + 48
    // px, which fits into 144, so the view scrolls to the caption at 144.
    QTest::newRow("caption within reach goes to the top") << 144 << true << 7 << 144;
    // Item 9 is in the second row under the caption. From the caption to its bottom would be sep +
    // 96, more than the 96 px available, so the item itself goes to the top.
    QTest::newRow("caption out of reach: item to the top") << 96 << true << 9 << firstRow + 48;
    // Item 16 is in the last of five rows, whose bottom is at firstRow + 240. Taking off the view
    // height of 144 puts that bottom on the view's lower edge.
    QTest::newRow("below: bottom to bottom") << 144 << false << 16 << firstRow + 240 - 144;
    QTest::newRow("visible: unchanged") << 144 << false << 1 << 0;
    QTest::newRow("-1: unchanged") << 144 << false << -1 << 0;
    // The group has 17 items, so 16 is the last valid index.
    QTest::newRow("past the end: unchanged") << 144 << false << 17 << 0;
}

void tst_RibbonGallery::ensureVisible()
{
    QFETCH(int, height);
    QFETCH(bool, startAtEnd);
    QFETCH(int, index);
    QFETCH(int, expected);

    RibbonGalleryGroup group;
    QStringList items;
    for (int i = 0; i < 17; ++i)
        items << (i == 6 ? QStringLiteral("-") : QString::number(i));
    fill(group, items);
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(128, height);
    gallery.show();
    gallery.updateLayout();
    if (startAtEnd)
        gallery.setVerticalOffset(gallery.verticalScrollBar()->maximum());
    gallery.ensureVisible(index);
    // The offset is fractional because of the scroll animation, so it is rounded before it is
    // compared with whole pixels.
    QCOMPARE(qCeil(gallery.verticalOffset()), expected);
}

void tst_RibbonGallery::columnsAndHints()
{
    RibbonGalleryGroup group;
    fill(group, {"a", "b"});
    BareGallery gallery;
    gallery.useFixedMargins = true;
    gallery.fixedMargins = QMargins(3, 4, 20, 6);
    gallery.setGalleryGroup(&group);

    gallery.setMaximumColumnCount(5);
    gallery.setMinimumColumnCount(2);
    // The count is clamped to the limits set above: 9 becomes 5 and 1 becomes 2, while 3 passes
    // unchanged.
    gallery.setColumnCount(9);
    QCOMPARE(gallery.columnCount(), 5);
    gallery.setColumnCount(1);
    QCOMPARE(gallery.columnCount(), 2);
    gallery.setColumnCount(3);
    QCOMPARE(gallery.columnCount(), 3);

    // With a minimum column count the minimum width ignores the margins.
    gallery.setMinimumColumnCount(3);
    // Three columns of 64 make 192; the 3 + 20 px of side margins are not added. The height does
    // include its margins.
    QCOMPARE(gallery.minimumSizeHint().width(), 192);
    QCOMPARE(gallery.minimumSizeHint().height(), 4 + 48 + 6);

    BareGallery plain;
    plain.useFixedMargins = true;
    plain.fixedMargins = QMargins(3, 4, 20, 6);
    // With no minimum column count the hint is one cell plus the side margins, 87 px here.
    QCOMPARE(plain.minimumSizeHint().width(), 3 + 64 + 20);
    plain.setItemSize(QSize(8, 10));
    // Small cells meet lower bounds: 16 replaces the item width of 8, and the height of 4 + 10 + 6
    // = 20 is raised to 32.
    QCOMPARE(plain.minimumSizeHint(), QSize(3 + 16 + 20, 32));
    plain.setRowCount(0); // ignored
    // -1 is the value for no row count set.
    QCOMPARE(plain.rowCount(), -1);
    plain.setRowCount(3);
    // Three rows of 10 plus the margins give 40, which is above the lower bound of 32.
    QCOMPARE(plain.minimumSizeHint().height(), 4 + 6 + 30);
}

void tst_RibbonGallery::bestFit_data()
{
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("columns");
    // The room is 300 - 17 = 283 px. Four cells take 256 and a fifth would need 320, so the answer
    // is 4.
    QTest::newRow("64 in 283") << 64 << 4;
    QTest::newRow("zero width") << 0 << -1;
    // An item must be strictly narrower than the room to get a column count. At 283 the count
    // falls back to -1, at 282 it is 1.
    QTest::newRow("as wide as the room") << 283 << -1;
    QTest::newRow("just narrower") << 282 << 1;
}

void tst_RibbonGallery::bestFit()
{
    QFETCH(int, itemWidth);
    QFETCH(int, columns);
    RibbonGalleryGroup group;
    group.setSize(QSize(itemWidth, 48));
    fill(group, {"a", "b", "c", "d", "e", "f"});
    BareGallery gallery;
    gallery.useFixedMargins = true;
    gallery.fixedMargins = QMargins(0, 0, 17, 0); // no border, scroll width 17
    gallery.setAutoWidth(true);
    gallery.setGalleryGroup(&group);
    // Starts from a count that none of the rows expects, so the comparison below can pass only
    // after the automatic width has really been applied.
    gallery.setColumnCount(2);
    gallery.resize(300, 120);
    gallery.show();
    // Keeps the event loop running until the count arrives, because the adjustment need not have
    // happened when show() returns.
    QTRY_COMPARE(gallery.columnCount(), columns);
}

// Two galleries on one group mirror each other. A change made in either one must reach the other
// exactly once, without an echo that would raise the signal counts to 2.
void tst_RibbonGallery::hotAndCheckedFollowOtherGalleries()
{
    RibbonGalleryGroup group;
    fill(group, {"a", "b", "c", "d"});
    BareGallery ribbon;
    BareGallery popup;
    ribbon.setGalleryGroup(&group);
    popup.setGalleryGroup(&group);
    QSignalSpy ribbonSelection(&ribbon, &RibbonGallery::selectionChanged);
    QSignalSpy popupSelection(&popup, &RibbonGallery::selectionChanged);
    QSignalSpy ribbonCurrent(&ribbon, &RibbonGallery::currentItemChanged);
    QSignalSpy popupCurrent(&popup, &RibbonGallery::currentItemChanged);

    ribbon.setSelectedItem(2);
    QCOMPARE(popup.selectedItem(), 2);
    QCOMPARE(ribbonSelection.count(), 1);
    QCOMPARE(popupSelection.count(), 1);
    // Following another gallery must not leave painting switched off in the follower.
    QVERIFY(popup.updatesEnabled());

    popup.setCheckedIndex(3);
    QCOMPARE(ribbon.checkedItem(), group.item(3));
    QCOMPARE(ribbonCurrent.count(), 1);
    QCOMPARE(popupCurrent.count(), 1);
    // The signal carries the new item first and the previous one second; the previous one is null
    // for the first change.
    QCOMPARE(popupCurrent.at(0).at(0).value<RibbonGalleryItem *>(), group.item(3));
    QCOMPARE(popupCurrent.at(0).at(1).value<RibbonGalleryItem *>(), static_cast<RibbonGalleryItem *>(nullptr));

    popup.setCheckedIndex(1);
    QCOMPARE(popupCurrent.last().at(1).value<RibbonGalleryItem *>(), group.item(3));
    QCOMPARE(ribbon.checkedIndex(), 1);

    // No item means none, in both galleries.
    ribbon.setCheckedItem(nullptr);
    QVERIFY(!ribbon.checkedItem());
    QVERIFY(!popup.checkedItem());

    // A gallery that leaves its group stops following it.
    popup.setGalleryGroup(nullptr);
    QCOMPARE(popup.selectedItem(), -1);
    // Setting the hot item in the remaining gallery must not reach the one that has left.
    ribbon.setSelectedItem(0);
    QCOMPARE(popup.selectedItem(), -1);
    QCOMPARE(popup.itemCount(), 0);
}

void tst_RibbonGallery::clickInPopupChecksBoth()
{
    RibbonGalleryGroup group;
    fill(group, {"a", "b", "c", "d"});
    BareGallery ribbon;
    ribbon.setGalleryGroup(&group);
    ribbon.resize(200, 60);

    OfficePopupMenu menu;
    auto *popup = new BareGallery;
    popup->setGalleryGroup(&group);
    popup->setMinimumSize(256, 100);
    menu.addWidget(popup);
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    // At 256 px the four cells share one row, so x = 70 falls on item 1 and x = 140 on item 2. The
    // size is set again after each opening, because showing the menu may lay the gallery out
    // differently.
    popup->resize(256, 100);
    popup->updateLayout();

    QSignalSpy clicking(popup, &RibbonGallery::itemClicking);
    QSignalSpy clicked(popup, &RibbonGallery::itemClicked);
    QSignalSpy pressed(popup, &RibbonGallery::itemPressed);
    QWidget *viewport = popup->viewport();
    // A press before the mouse moved over an item does nothing.
    send(viewport, QEvent::MouseButtonPress, QPoint(70, 10));
    QCOMPARE(pressed.count(), 0);
    // The hover move makes item 1 the hot item, and the press acts on the hot item. Every click in
    // this test therefore needs a move first.
    send(viewport, QEvent::MouseMove, QPoint(70, 10), Qt::NoButton);
    QCOMPARE(popup->selectedItem(), 1);
    send(viewport, QEvent::MouseButtonPress, QPoint(70, 10));
    QCOMPARE(pressed.count(), 1);
    // The release checks the item in both galleries, emits itemClicking, and, if no receiver
    // handles it, closes the menu and emits itemClicked.
    send(viewport, QEvent::MouseButtonRelease, QPoint(70, 10), Qt::NoButton);
    QCOMPARE(popup->checkedIndex(), 1);
    QCOMPARE(ribbon.checkedIndex(), 1);
    QCOMPARE(clicking.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<RibbonGalleryItem *>(), group.item(1));
    QTRY_VERIFY(!menu.isVisible());

    // A receiver that handles the click keeps the menu open and suppresses itemClicked.
    connect(popup, &RibbonGallery::itemClicking, popup, [](RibbonGalleryItem *, bool &handled) { handled = true; });
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    popup->resize(256, 100);
    popup->updateLayout();
    send(viewport, QEvent::MouseMove, QPoint(140, 10), Qt::NoButton);
    send(viewport, QEvent::MouseButtonPress, QPoint(140, 10));
    send(viewport, QEvent::MouseButtonRelease, QPoint(140, 10), Qt::NoButton);
    // Handling the click stops the closing and itemClicked, but the item is checked all the same.
    QCOMPARE(ribbon.checkedIndex(), 2);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(menu.isVisible());
    menu.hide();

    // A menu whose hiding rebuilds the items: the clicked item is gone, so no click is reported.
    QObject::disconnect(popup, &RibbonGallery::itemClicking, popup, nullptr);
    // Clearing the group while the menu hides destroys the clicked item in the middle of the
    // release. The gallery has to notice this before it reports a click.
    connect(&menu, &QMenu::aboutToHide, popup, [&group]() {
        group.clear();
        fill(group, {"e", "f", "g", "h"});
    });
    menu.popup(QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    popup->resize(256, 100);
    popup->updateLayout();
    send(viewport, QEvent::MouseMove, QPoint(140, 10), Qt::NoButton);
    send(viewport, QEvent::MouseButtonPress, QPoint(140, 10));
    send(viewport, QEvent::MouseButtonRelease, QPoint(140, 10), Qt::NoButton);
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(clicked.count(), 1);
    // Index 2 is valid again after the rebuild but now holds "g", so finding an item at the old
    // index does not prove that it is the one clicked.
    QCOMPARE(group.item(2)->caption(), QStringLiteral("g"));
}

void tst_RibbonGallery::dragThreshold()
{
    RibbonGalleryGroup group;
    fill(group, {"a", "b"});
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(200, 60);
    gallery.show();
    gallery.updateLayout();
    QWidget *viewport = gallery.viewport();
    const int distance = QApplication::startDragDistance();

    send(viewport, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
    send(viewport, QEvent::MouseButtonPress, QPoint(10, 10));
    // The distance is the sum of the x and y offsets from the press. If the threshold is 10, this
    // move covers 9 and starts nothing; the next one adds 1 px down, reaches 10 and starts the
    // drag.
    send(viewport, QEvent::MouseMove, QPoint(10 + distance - 1, 10));
    QCOMPARE(gallery.mimeCalls, 0);
    send(viewport, QEvent::MouseMove, QPoint(10 + distance - 1, 11));
    QCOMPARE(gallery.mimeCalls, 1);
    // One attempt per press.
    send(viewport, QEvent::MouseMove, QPoint(10 + 2 * distance, 11));
    QCOMPARE(gallery.mimeCalls, 1);
    send(viewport, QEvent::MouseButtonRelease, QPoint(10 + 2 * distance, 11), Qt::NoButton);

    // A press exactly at the origin never starts a drag.
    send(viewport, QEvent::MouseMove, QPoint(0, 0), Qt::NoButton);
    send(viewport, QEvent::MouseButtonPress, QPoint(0, 0));
    // This move covers distance + 6 in all, well past the threshold, so only the press position
    // keeps the count at 1.
    send(viewport, QEvent::MouseMove, QPoint(distance + 3, 3));
    QCOMPARE(gallery.mimeCalls, 1);
}

void tst_RibbonGallery::keysAndWheel()
{
    RibbonGalleryGroup group;
    fill(group, numbered(12));
    BareGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(128, 96);
    gallery.show();
    gallery.updateLayout();

    // Enter checks the hot item; with no hot item it does nothing.
    QTest::keyClick(&gallery, Qt::Key_Enter);
    QVERIFY(!gallery.checkedItem());
    gallery.setSelectedItem(0);
    // Left on the first item and Right on the last one, further down, stay where they are; the
    // selection does not wrap around.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&gallery, &left);
    QCOMPARE(gallery.selectedItem(), 0);
    QTest::keyClick(&gallery, Qt::Key_Right);
    QCOMPARE(gallery.selectedItem(), 1);
    QTest::keyClick(&gallery, Qt::Key_Enter);
    QCOMPARE(gallery.checkedIndex(), 1);
    // Setting the hot item does not scroll: the first wheel notch below still starts from offset
    // 0, although item 11 is far out of view.
    gallery.setSelectedItem(11);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&gallery, &right);
    QCOMPARE(gallery.selectedItem(), 11);

    // Six rows of 48 in a 96 high view: one notch or arrow is one row, never past the ends.
    auto wheel = [&](int delta) {
        // The angle delta is 120 per notch, and a negative one scrolls down. The pixel delta is
        // left empty so that only the notch counts.
        QWheelEvent event(QPointF(10, 10), gallery.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(gallery.viewport(), &event);
    };
    wheel(-120);
    QCOMPARE(qCeil(gallery.verticalOffset()), 48);
    QTest::keyClick(&gallery, Qt::Key_Down);
    QCOMPARE(qCeil(gallery.verticalOffset()), 96);
    // From 96, five more notches would lead to 336, but the content is 288 px high and the view
    // 96, so the offset stops at 192.
    for (int i = 0; i < 5; ++i)
        wheel(-120);
    QCOMPARE(qCeil(gallery.verticalOffset()), 288 - 96);
    wheel(120);
    QCOMPARE(qCeil(gallery.verticalOffset()), 288 - 96 - 48);
    QTest::keyClick(&gallery, Qt::Key_PageUp); // a row, not a page
    QCOMPARE(qCeil(gallery.verticalOffset()), 96);

    // Animated: the position lands on the row after the animation.
    gallery.setScrollAnimated(true);
    wheel(120);
    // Waits for the animation to bring the offset from 96 to 48. Reading it at once could catch a
    // position in between.
    QTRY_COMPARE_WITH_TIMEOUT(qCeil(gallery.verticalOffset()), 48, 2000);
}

// Uses the plain RibbonGallery, because here the buttons at its right edge are what is tested.
// Setting, replacing and removing the menu must leave exactly one set of buttons or none.
void tst_RibbonGallery::popupMenuAndNulls()
{
    RibbonGalleryGroup group;
    fill(group, numbered(12));
    RibbonGallery gallery;
    gallery.setScrollAnimated(false);
    gallery.setGalleryGroup(&group);
    gallery.resize(200, 60);
    gallery.show();

    OfficePopupMenu first;
    OfficePopupMenu second;
    QAction *action = gallery.setPopupMenu(&first);
    QVERIFY(action);
    QCOMPARE(first.defaultAction(), action);
    QCOMPARE(gallery.popupMenu(), &first);
    // Attaching a popup menu turns the scroll bar off, since the buttons take over its job.
    QCOMPARE(gallery.scrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    gallery.setPopupMenu(&second);
    QCOMPARE(gallery.popupMenu(), &second);
    const QList<RibbonGalleryButton *> buttons = gallery.findChildren<RibbonGalleryButton *>();
    // Up, down and popup. A second setPopupMenu() must not add another three.
    QCOMPARE(buttons.size(), 3);

    // The scroll-down button moves exactly one row per press, however often the menu was set.
    RibbonGalleryButton *down = nullptr;
    RibbonGalleryButton *up = nullptr;
    // The buttons have no public accessor here, so they are told apart by the dynamic properties
    // set on them.
    for (RibbonGalleryButton *button : buttons) {
        if (button->property("ScrollDownButtonGallery").toBool())
            down = button;
        if (button->property("ScrollUpButtonGallery").toBool())
            up = button;
    }
    QVERIFY(down && up);
    // At offset 0 there is nothing above, so only the down button is enabled. It turns the other
    // way as soon as the view has moved.
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    // Buttons stack at the right edge: thirds of the height.
    const int e = gallery.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &gallery);
    // For a 200 x 60 gallery the right edge is x = 199. The up button covers y = 0 to 20 and the
    // down button 21 to 40, which leaves the rest to the popup button.
    QCOMPARE(up->geometry(), QRect(QPoint(199 - e, 0), QPoint(199, 20)));
    QCOMPARE(down->geometry(), QRect(QPoint(199 - e, 21), QPoint(199, 40)));
    // Emits the signal directly instead of clicking. If each setPopupMenu() call had added a
    // connection, the offset would be 96 and not 48.
    emit down->pressed();
    QCOMPARE(qCeil(gallery.verticalOffset()), 48);
    QVERIFY(up->isEnabled());

    QVERIFY(!gallery.setPopupMenu(nullptr));
    QVERIFY(!gallery.popupMenu());
    // The buttons must be gone as soon as the call returns; no event loop runs in between that
    // could carry out a deferred deletion.
    QCOMPARE(gallery.findChildren<RibbonGalleryButton *>().size(), 0);

    gallery.setPopupMenu(&first);
    // A permanent scroll bar and a popup menu exclude each other, and the later call wins: the
    // menu is detached and its buttons are removed.
    gallery.setScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QVERIFY(!gallery.popupMenu());
    QCOMPARE(gallery.findChildren<RibbonGalleryButton *>().size(), 0);
}

void tst_RibbonGallery::disabledGallery()
{
    RibbonGalleryGroup group;
    fill(group, numbered(12));
    RibbonGallery gallery;
    gallery.setGalleryGroup(&group);
    gallery.resize(200, 60);
    gallery.show();
    OfficePopupMenu menu;
    gallery.setPopupMenu(&menu);
    gallery.setEnabled(false);
    gallery.updateLayout();
    // The point lies on item 0, which is itself enabled; the gallery's own state is enough to
    // block the hit.
    QCOMPARE(gallery.hitTestItem(QPoint(10, 10)), -1);
    // The popup button is left out of the check. The down button is the telling one, since the up
    // button is disabled at offset 0 in any case.
    for (RibbonGalleryButton *button : gallery.findChildren<RibbonGalleryButton *>()) {
        if (!button->property("PopupButtonGallery").toBool())
            QVERIFY(!button->isEnabled());
    }
}

// Supplies main() with the application object, which the data functions need for style and font.
QTEST_MAIN(tst_RibbonGallery)
void tst_RibbonGallery::galleryDecidesPopupGrip_data()
{
    // The policies travel as plain integers so that -1 can stand for a label.
    QTest::addColumn<int>("firstPolicy");
    QTest::addColumn<int>("secondPolicy");
    QTest::addColumn<bool>("resizable");
    // -1: a plain label instead of a gallery, which leaves the grip as it is.
    QTest::newRow("expanding gallery") << int(QSizePolicy::Expanding) << -1 << true;
    QTest::newRow("minimum-expanding gallery") << int(QSizePolicy::MinimumExpanding) << -1 << true;
    QTest::newRow("fixed gallery") << int(QSizePolicy::Fixed) << -1 << false;
    // Preferred may grow but does not ask for extra room. Of the policies tested, only the two
    // expanding ones turn the grip on.
    QTest::newRow("preferred gallery") << int(QSizePolicy::Preferred) << -1 << false;
    // With two galleries in a menu the one added last decides, in both directions.
    QTest::newRow("fixed gallery after expanding") << int(QSizePolicy::Expanding) << int(QSizePolicy::Fixed) << false;
    QTest::newRow("expanding gallery after fixed") << int(QSizePolicy::Fixed) << int(QSizePolicy::Expanding) << true;
}

void tst_RibbonGallery::galleryDecidesPopupGrip()
{
    QFETCH(int, firstPolicy);
    QFETCH(int, secondPolicy);
    QFETCH(bool, resizable);
    OfficePopupMenu menu;
    auto add = [&menu](int policy) {
        if (policy < 0) {
            menu.addWidget(new QLabel(QStringLiteral("row")));
            return;
        }
        RibbonGallery *gallery = new RibbonGallery;
        // The policy is set before the gallery is added, because the menu must know it by then.
        // The vertical one is the same in all rows, so only the horizontal policy makes the
        // difference.
        gallery->setSizePolicy(QSizePolicy::Policy(policy), QSizePolicy::Preferred);
        menu.addWidget(gallery);
    };
    add(firstPolicy);
    add(secondPolicy);
    const int grip =
        menu.style()->pixelMetric(QStyle::PixelMetric(Vorlin::CommonStyle::PM_OfficePopupSizeGripHeight), nullptr, &menu);
    // The bottom margin leaves room for the grip and two lines of frame.
    QCOMPARE(menu.contentsMargins(), QMargins(1, 1, 1, resizable ? grip + 2 : 1));
}

// A gallery with no column count of its own, opened in a popup as the application sized it: the popup
// shows its rows, not one row with empty room under the commands.
void tst_RibbonGallery::popupOpensWithItsRows_data()
{
    QTest::addColumn<bool>("overGallery");
    QTest::newRow("popup") << false;
    // opened from a gallery's popup button: over that gallery
    QTest::newRow("over its gallery") << true;
}

void tst_RibbonGallery::popupOpensWithItsRows()
{
    QFETCH(bool, overGallery);
    QVERIFY(Vorlin::CommonStyle::ensureStyle());
    RibbonGalleryGroup group;
    group.setSize(QSize(60, 40));
    fill(group, numbered(12));
    OfficePopupMenu menu;
    menu.setMinimumSize(307, 168);
    auto *gallery = new BareGallery;
    // The size an application would give the gallery itself. It is larger than the rows need, so
    // the popup has to work out the height anew.
    gallery->resize(307, 168);
    gallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gallery->setGalleryGroup(&group);
    menu.addWidget(gallery);
    menu.addSeparator();
    QAction *command = menu.addAction(QStringLiteral("Save Style"));
    menu.addAction(QStringLiteral("Apply Style"));
    QWidget window;
    auto *owner = new RibbonGallery(&window);
    owner->setGalleryGroup(&group);
    owner->setColumnCount(4);
    owner->setGeometry(10, 10, 260, 60);
    // In the other row the owner exists too, but its window stays hidden and it has no menu.
    if (overGallery) {
        owner->setPopupMenu(&menu);
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    menu.popup(overGallery ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // the commands stay below it, inside the popup
    QVERIFY2(menu.rect().contains(menu.actionGeometry(command)),
            qPrintable(QStringLiteral("%1 in %2").arg(menu.actionGeometry(command).bottom()).arg(menu.height())));
    QVERIFY(gallery->geometry().bottom() < menu.actionGeometry(command).top());
    // 12 cells of 60 x 40 in about 300 px: five to a row, three rows.
    const int perRow = qMax(1, (gallery->width() - gallery->margins().left() - gallery->margins().right()) / 60);
    // Division rounded up: with five columns (12 + 5 - 1) / 5 = 3 rows, the last one holding two
    // items.
    const int rows = (12 + perRow - 1) / perRow;
    // With a single row the height check below could not tell a correct popup from one that shows
    // only its first row.
    QVERIFY2(rows >= 2, qPrintable(QString::number(gallery->width())));
    QCOMPARE(gallery->height(), gallery->margins().top() + rows * 40 + gallery->margins().bottom());
    for (int i = 0; i < group.itemCount(); ++i)
        QVERIFY2(gallery->rect().contains(gallery->getDrawItemRect(i)), qPrintable(QString::number(i)));
}

void tst_RibbonGallery::gripDragResizesGallery()
{
    // The grip's height is the suite style's metric.
    QVERIFY(Vorlin::CommonStyle::ensureStyle());
    RibbonGalleryGroup group;
    fill(group, numbered(9));
    QWidget inRibbon;
    inRibbon.resize(150, 60);
    OfficePopupMenu menu;
    auto *gallery = new BareGallery;
    gallery->setGalleryGroup(&group);
    gallery->setMinimumColumnCount(2);
    gallery->setColumnCount(3);
    gallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    menu.addWidget(gallery);
    // The expanding policy must have made the menu resizable already, or the drag below would have
    // nothing to act on.
    QVERIFY(OfficePopupMenuPrivate::get(&menu)->resizable);
    menu.addAction(QStringLiteral("Command"));
    menu.setWidgetBar(&inRibbon);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    const QRect start = menu.geometry();
    const QSize galleryStart = gallery->size();
    // Sends a left button event at a menu position. It serves for press and release; the moves are
    // built separately because they have no causing button.
    auto press = [&menu](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, menu.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&menu, &event);
    };
    // Three pixels inside the bottom right corner, which lies within the grip.
    press(QEvent::MouseButtonPress, QPoint(menu.width() - 3, menu.height() - 3), Qt::LeftButton);
    // Drag the corner 120 px right and 90 px down.
    const QPoint target = start.bottomRight() + QPoint(120, 90);
    // The global position is what counts for the drag, since the target lies outside the menu's
    // current rectangle.
    QMouseEvent move(QEvent::MouseMove, menu.mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&menu, &move);
    press(QEvent::MouseButtonRelease, menu.mapFromGlobal(target), Qt::NoButton);

    // The corner moves to the pointer itself. Adding the distance travelled from the press point,
    // 2 px inside the corner, would give 122 and 92 instead.
    QCOMPARE(menu.size(), start.size() + QSize(120, 90));
    // The gallery grows by what the window grew.
    QCOMPARE(gallery->height(), galleryStart.height() + 90);
    QCOMPARE(gallery->width(), menu.width() - 3);
    // And back up by 40: the gallery shrinks with it.
    press(QEvent::MouseButtonPress, QPoint(menu.width() - 3, menu.height() - 3), Qt::LeftButton);
    const QPoint back = menu.geometry().bottomRight() - QPoint(0, 40);
    QMouseEvent up(QEvent::MouseMove, menu.mapFromGlobal(back), back, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &up);
    press(QEvent::MouseButtonRelease, menu.mapFromGlobal(back), Qt::NoButton);
    // 90 px gained and 40 given back leave 50 more than at the start.
    QCOMPARE(gallery->height(), galleryStart.height() + 50);
    menu.hide();
}

// Compares two renderings instead of looking for certain colours, so the result does not depend on
// the style or font.
void tst_RibbonGallery::inRibbonShowsWholeRowsOnly()
{
    // Items are 64 x 48: a gallery 72 px high shows its first row and no cut-off part of the second.
    auto render = [](int count) {
        RibbonGalleryGroup group;
        fill(group, numbered(count));
        RibbonGallery gallery;
        gallery.setScrollAnimated(false);
        gallery.setGalleryGroup(&group);
        OfficePopupMenu menu;
        gallery.setPopupMenu(&menu);
        gallery.resize(240, 72);
        gallery.show();
        QImage image = gallery.viewport()->grab().toImage();
        const QRect items = gallery.getItemsRect();
        // Cuts out the strip under the first row, y = 48 to 71, and at most three cells wide. The
        // buttons at the right edge stay out of it, because they may look different when there is
        // more to scroll to.
        return image.copy(items.left(), 48, qMin(items.width(), 3 * 64), 72 - 48);
    };
    // Three items fill the first row; with six the second row would start at y = 48.
    QCOMPARE(render(6), render(3));
}

#include "tst_ribbongallery.moc"
