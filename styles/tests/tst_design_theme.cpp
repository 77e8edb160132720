// Theme table: themes, colour, font and image resources, links of objects to them.
#include <QtTest/QtTest>

#include "design/StyleObjectTheme_p.h"
#include "design/StyleObjectTree_p.h"
#include "design/StylePaintInfo_p.h"
#include "design/StyleShapes_p.h"

// Checks a table of themes, with colour and font resources that hold values per theme and image
// resources found by id, and the way shapes follow links into it. Many tests of the table start
// from TwoThemes, whose tree records the hooks it receives, so both results and notifications can
// be compared. The link tests build real shapes, link a fill, stroke or font to a resource by id,
// and then remove the resource, switch the theme or copy resources into another tree. Theme 0 has
// a special role: a later theme's colour falls back to it unless marked exclusive.
VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

StyleFill solid(const QColor &c)
{
    StyleFill f;
    f.setColor(c);
    return f;
}

// Records the hooks the theme table calls.
class RecordingTree : public StyleObjectTree
{
public:
    // Holds the calls in the order they arrive, with their arguments, so a test can also compare
    // the sequence of a before and after pair.
    QStringList calls;
    void currentThemeChanged(int now, int previous) override
    {
        calls << QStringLiteral("current %1 %2").arg(now).arg(previous);
    }
    void themeInserted(const QString &name, int index) override
    {
        calls << QStringLiteral("inserted %1 %2").arg(name).arg(index);
    }
    void themeAboutToBeRemoved(int index) override { calls << QStringLiteral("removing %1").arg(index); }
    void themeRemoved(int index) override { calls << QStringLiteral("removed %1").arg(index); }
    void colorResourceAboutToBeMoved(int from, int to) override
    {
        calls << QStringLiteral("moving %1 %2").arg(from).arg(to);
    }
    void colorResourceMoved(int from, int to) override { calls << QStringLiteral("moved %1 %2").arg(from).arg(to); }
    // The earlier fill is recorded by colour name, so a default fill shows up as #000000.
    void colorValueChanged(const StyleFill &previous, int index, int theme) override
    {
        calls << QStringLiteral("value %1 %2 %3").arg(previous.color().name()).arg(index).arg(theme);
    }
};

// Two themes, the first current, as the built-in designs have them.
struct TwoThemes
{
    // Supplies the table that the pointer below refers to, so the pointer is good only while this
    // tree lives.
    RecordingTree tree;
    StyleObjectTheme *theme;
    TwoThemes()
    {
        theme = tree.theme();
        // Starting from an empty table gives Light Theme index 0 and, as the first theme inserted,
        // makes it current.
        theme->clear();
        theme->insertTheme(QStringLiteral("Light Theme"));
        theme->insertTheme(QStringLiteral("Dark Theme"));
        // Drops the calls caused by the setup, so that a test sees only its own.
        tree.calls.clear();
    }
};

} // namespace

class tst_DesignTheme : public QObject
{
    Q_OBJECT
private slots:
    void newTable();
    void selectThemeByText_data();
    void selectThemeByText();
    void exclusiveFallback();
    void emptyValues();
    void valuesOutOfStep();
    void insertThemePads();
    void removeTheme();
    void setColorValueFillsFirst();
    void fontValueFallback();
    void moveResources_data();
    void moveResources();
    void imageResources();
    void releaseResourceDissolvesLinks();
    void themeSwitchInvalidatesBrushesOnly();
    void copyUsedResources();
    void copyUsedResourcesWithoutCurrentTheme();
};

void tst_DesignTheme::newTable()
{
    // The table also works without a tree. -1 stands for no current theme, and the first insertion
    // makes index 0 current.
    StyleObjectTheme theme(nullptr);
    QCOMPARE(theme.currentTheme(), -1);
    QCOMPARE(theme.themeCount(), 0);
    theme.insertTheme(QStringLiteral("A"));
    QCOMPARE(theme.currentTheme(), 0);

    // A tree's root brings one unnamed theme.
    StyleObjectTree tree;
    // The link tests below call root() on their trees for this reason: theme 0 then exists before
    // they add resources or further themes.
    tree.root();
    QCOMPARE(tree.theme()->themeCount(), 1);
    QCOMPARE(tree.theme()->themeName(0), QString());
    QCOMPARE(tree.theme()->currentTheme(), 0);
}

void tst_DesignTheme::selectThemeByText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("results");
    QTest::addColumn<QList<int>>("current");
    // Dark occurs only in the second name, so theme 1 becomes current. Theme occurs in both names
    // and the first match, 0, wins. The third call finds 0 already current and returns false.
    QTest::newRow("Dark, Theme, Theme") << QStringList{"Dark", "Theme", "Theme"} << QList<bool>{true, true, false}
                                        << QList<int>{1, 0, 0};
    // The search is case-sensitive, so nothing matches and theme 0 stays current.
    QTest::newRow("lower case dark") << QStringList{"dark"} << QList<bool>{false} << QList<int>{0};
    QTest::newRow("no match") << QStringList{"Blue"} << QList<bool>{false} << QList<int>{0};
    QTest::newRow("full name") << QStringList{"Dark Theme", "Dark Theme"} << QList<bool>{true, false}
                               << QList<int>{1, 1};
}

void tst_DesignTheme::selectThemeByText()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, results);
    QFETCH(QList<int>, current);
    TwoThemes t;
    for (int i = 0; i < texts.size(); ++i) {
        // False has two meanings, no match or already current, so the index is checked as well.
        QCOMPARE(t.theme->setCurrentTheme(texts.at(i)), results.at(i));
        QCOMPARE(t.theme->currentTheme(), current.at(i));
    }
    // Only real changes reach the tree.
    int changes = 0;
    // A true adds one, so the first row expects two recorded calls for its three texts.
    for (bool r : results)
        changes += r;
    QCOMPARE(t.tree.calls.size(), changes);
}

void tst_DesignTheme::exclusiveFallback()
{
    TwoThemes t;
    StyleColorResource r;
    r.name = QStringLiteral("Text");
    r.uid = QUuid::createUuid();
    // The second member tells whether a value is the theme's own. White is stored for theme 1 but
    // is not exclusive, so theme 1 shows the black of theme 0.
    r.values = {{solid(Qt::black), true}, {solid(Qt::white), false}};
    t.theme->insertColorResource(r);
    QCOMPARE(t.theme->colorValue(0, 1).color(), QColor(Qt::black));
    QCOMPARE(t.theme->colorValue(0, 0).color(), QColor(Qt::black));
    r.values[1].exclusive = true;
    // Inserting the same id again adds a second entry, at index 1, instead of replacing entry 0.
    t.theme->insertColorResource(r);
    QCOMPARE(t.theme->colorValue(1, 1).color(), QColor(Qt::white));
    t.theme->setCurrentThemeIndex(1);
    // Theme 1 is current now, and the shared id leads to the later entry; entry 0 would still give
    // black.
    QCOMPARE(t.theme->colorValueById(r.uid).color(), QColor(Qt::white));
}

void tst_DesignTheme::emptyValues()
{
    TwoThemes t;
    // Kept as a reference because addresses are compared below: a bad index and an unknown id
    // return the same shared object, not just equal ones.
    const StyleFill &none = t.theme->colorValue(-1);
    QCOMPARE(none.fillType, int(FillNone));
    QVERIFY(none.transparent);
    QCOMPARE(&t.theme->colorValueById(QUuid::createUuid()), &none);
    // Looking up a resource by id gives a null pointer when nothing is found, unlike the value
    // lookups, so a caller has to test for it.
    QCOMPARE(t.theme->colorResourceById(QUuid::createUuid()), nullptr);
    QCOMPARE(t.theme->fontResourceById(QUuid::createUuid()), nullptr);
    QCOMPARE(&t.theme->fontValue(3), &StyleObjectTheme::emptyFontValue());
    QCOMPARE(t.theme->fontValueById(QUuid::createUuid()).font, StyleFont());
}

void tst_DesignTheme::valuesOutOfStep()
{
    // A document may give a resource more or fewer values than it has themes.
    TwoThemes t;
    t.theme->insertTheme(QStringLiteral("Third"));
    StyleColorResource shortOne;
    shortOne.uid = QUuid::createUuid();
    shortOne.values = {{solid(Qt::red), true}};
    StyleColorResource longOne;
    longOne.uid = QUuid::createUuid();
    longOne.values = {{solid(Qt::red), true}, {solid(Qt::green), true}, {solid(Qt::blue), true},
                      {solid(Qt::yellow), true}};
    t.theme->insertColorResource(shortOne);
    t.theme->insertColorResource(longOne);
    // A value that is missing does not fall back to theme 0, as one that is present but not
    // exclusive would. The shared empty value is returned instead.
    QCOMPARE(&t.theme->colorValue(0, 2), &StyleObjectTheme::emptyColorValue());
    QCOMPARE(t.theme->colorValue(1, 2).color(), QColor(Qt::blue));
    t.theme->setCurrentThemeIndex(2);
    // The fill is black itself but links to the short resource, which has no value for theme 2.
    // The link takes precedence, so nothing is painted rather than black.
    QCOMPARE(createBrush(StyleFill([&] {
                             StyleFill f;
                             f.setColor(Qt::black);
                             f.colorLink = shortOne.uid;
                             return f;
                         }()),
                         QSizeF(1, 1), &t.tree)
                     .style(),
             Qt::NoBrush);
    // Writing past the values does nothing rather than growing the list.
    t.theme->setColorValue(0, solid(Qt::cyan), 2);
    QCOMPARE(t.theme->colorResource(0).values.size(), 1);

    StyleFontResource font;
    font.uid = QUuid::createUuid();
    font.values = {StyleFontValue()};
    t.theme->insertFontResource(font);
    QCOMPARE(&t.theme->fontValue(0, 2), &StyleObjectTheme::emptyFontValue());
    // Takes the third value out of the long resource, leaving 4 - 1 = 3. The short one has nothing
    // at that position.
    t.theme->removeTheme(2);
    QCOMPARE(t.theme->colorResource(1).values.size(), 3);
}

void tst_DesignTheme::insertThemePads()
{
    TwoThemes t;
    t.theme->addColorResource(QStringLiteral("A"), QUuid::createUuid(), solid(Qt::red));
    t.theme->addColorResource(QStringLiteral("B"), QUuid::createUuid(), solid(Qt::green));
    t.theme->addFontResource(QStringLiteral("F"), QUuid::createUuid(), StyleFont());
    t.theme->insertTheme(QStringLiteral("High Contrast"));
    QCOMPARE(t.tree.calls, QStringList{QStringLiteral("inserted High Contrast 2")});
    for (int i = 0; i < 2; ++i) {
        const StyleColorResource &r = t.theme->colorResource(i);
        QCOMPARE(r.values.size(), 3);
        // The padding is a default fill without the exclusive mark, and this is what makes the new
        // theme fall back to theme 0.
        QVERIFY(r.values.at(2).fill.isDefault());
        QVERIFY(!r.values.at(2).exclusive);
    }
    QCOMPARE(t.theme->fontResource(0).values.size(), 3);
    // The new theme shows the first theme's colours.
    QCOMPARE(t.theme->colorValue(1, 2).color(), QColor(Qt::green));

    // Inserting before the current theme keeps the same theme current.
    t.theme->setCurrentThemeIndex(1);
    // The order becomes First, Light Theme, Dark Theme, High Contrast, so the current index has to
    // go from 1 to 2 to stay on Dark Theme.
    t.theme->insertTheme(QStringLiteral("First"), 0);
    QCOMPARE(t.theme->themeName(t.theme->currentTheme()), QStringLiteral("Dark Theme"));
}

void tst_DesignTheme::removeTheme()
{
    TwoThemes t;
    t.theme->addColorResource(QStringLiteral("A"), QUuid::createUuid(), solid(Qt::red));
    // Theme 0 stays, since it holds the values that other themes fall back to. The request is
    // ignored without a hook call, as is the index past the end below.
    t.theme->removeTheme(0);
    QCOMPARE(t.theme->themeCount(), 2);
    QCOMPARE(t.theme->colorResource(0).values.size(), 2);
    t.theme->removeTheme(5);
    QCOMPARE(t.theme->themeCount(), 2);
    QVERIFY(t.tree.calls.isEmpty());

    t.theme->setCurrentThemeIndex(1);
    t.tree.calls.clear();
    t.theme->removeTheme(1);
    QCOMPARE(t.theme->themeCount(), 1);
    QCOMPARE(t.theme->currentTheme(), 0);
    QCOMPARE(t.theme->colorResource(0).values.size(), 1);
    // The current index fell from 1 to 0 without a "current" entry, so a tree that tracks the
    // current theme has to react to themeRemoved too.
    QCOMPARE(t.tree.calls, (QStringList{QStringLiteral("removing 1"), QStringLiteral("removed 1")}));
}

void tst_DesignTheme::setColorValueFillsFirst()
{
    TwoThemes t;
    t.theme->addColorResource(QStringLiteral("A"), QUuid::createUuid(), StyleFill());
    QVERIFY(!t.theme->colorResource(0).values.at(0).exclusive);
    // The first value is still a default fill, so writing to theme 1 fills it as well and theme 0
    // gets a colour. Only the value written to becomes exclusive.
    t.theme->setColorValue(0, solid(Qt::red), 1);
    QCOMPARE(t.theme->colorResource(0).values.at(0).fill.color(), QColor(Qt::red));
    QVERIFY(!t.theme->colorResource(0).values.at(0).exclusive);
    QVERIFY(t.theme->colorResource(0).values.at(1).exclusive);
    // The hook receives the value the theme showed before, with its fallback.
    QCOMPARE(t.tree.calls, QStringList{QStringLiteral("value #000000 0 1")});

    // Theme 0 has a colour by now, so this write leaves its red alone.
    t.theme->setColorValue(0, solid(Qt::blue), 1);
    QCOMPARE(t.theme->colorValue(0, 0).color(), QColor(Qt::red));
    QCOMPARE(t.theme->colorValue(0, 1).color(), QColor(Qt::blue));
}

void tst_DesignTheme::fontValueFallback()
{
    TwoThemes t;
    StyleFont big;
    big.size = 30;
    StyleFontResource r;
    r.uid = QUuid::createUuid();
    StyleFontValue second;
    // Only the font name is set here. That does not give theme 1 a font of its own: it still shows
    // size 30 from theme 0 until setFont is called for it.
    second.font.postscriptName = QStringLiteral("Some-Font");
    r.values = {{big, solid(Qt::red)}, second};
    t.theme->insertFontResource(r);
    QCOMPARE(t.theme->fontValue(0, 1).font.size, 30.0);
    StyleFont small;
    small.size = 9;
    t.theme->setFont(0, small, 1);
    QCOMPARE(t.theme->fontValue(0, 1).font.size, 9.0);
    QCOMPARE(t.theme->fontValue(0, 0).font.size, 30.0);
}

void tst_DesignTheme::moveResources_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    // The target is a gap in the old order, counted before the resource is taken out. Moving A
    // from 0 to gap 2 puts it in front of C, which gives BAC; gap 3 is behind C.
    QTest::newRow("0 to 2") << 0 << 2 << "BAC";
    QTest::newRow("0 to 3") << 0 << 3 << "BCA";
    QTest::newRow("2 to 0") << 2 << 0 << "CAB";
    // A target past the end is treated as the end, so B lands behind C.
    QTest::newRow("1 to 9") << 1 << 9 << "ACB";
    QTest::newRow("1 to 1") << 1 << 1 << "ABC";
    QTest::newRow("from outside") << 4 << 0 << "ABC";
}

void tst_DesignTheme::moveResources()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    TwoThemes t;
    QList<QUuid> ids;
    for (const char *name : {"A", "B", "C"}) {
        ids << QUuid::createUuid();
        // Colour, font and image use the same id here. Each kind has its own lookup, so the ids do
        // not clash.
        t.theme->addColorResource(QLatin1String(name), ids.last(), solid(Qt::red));
        t.theme->addFontResource(QLatin1String(name), ids.last(), StyleFont());
        StyleImageResource image;
        image.uid = ids.last();
        image.name = QLatin1String(name);
        t.theme->insertImageResource(image);
    }
    t.theme->moveColorResource(from, to);
    t.theme->moveFontResource(from, to);
    t.theme->moveImageResource(from, to);
    QString colors, fonts, images;
    for (int i = 0; i < 3; ++i) {
        colors += t.theme->colorResource(i).name;
        fonts += t.theme->fontResource(i).name;
        images += t.theme->imageResource(i).name;
        // The id indexes follow the move.
        QCOMPARE(t.theme->indexOfColorResourceById(t.theme->colorResource(i).uid), i);
        QCOMPARE(t.theme->indexOfImageResource(t.theme->imageResource(i).uid), i);
    }
    QCOMPARE(colors, order);
    QCOMPARE(fonts, order);
    QCOMPARE(images, order);
    if (from < 3) {
        // The hooks receive the target as it was passed, 9 in the row "1 to 9", not the position
        // reached. They are also called for "1 to 1", where the order does not change.
        QCOMPARE(t.tree.calls.first(), QStringLiteral("moving %1 %2").arg(from).arg(to));
        QCOMPARE(t.tree.calls.at(1), QStringLiteral("moved %1 %2").arg(from).arg(to));
    } else {
        QVERIFY(t.tree.calls.isEmpty());
    }
}

void tst_DesignTheme::imageResources()
{
    TwoThemes t;
    StyleImageResource image;
    image.uid = QUuid::createUuid();
    image.name = QStringLiteral("one");
    QCOMPARE(t.theme->insertImageResource(image), 0);
    // The id decides what is a duplicate, not the name. The insertion returns -1 and the first
    // entry keeps its name.
    image.name = QStringLiteral("dup");
    QCOMPARE(t.theme->insertImageResource(image), -1);
    QCOMPARE(t.theme->imageResourceCount(), 1);
    QCOMPARE(t.theme->imageResource(0).name, QStringLiteral("one"));
    t.theme->removeImageResource(3);
    QCOMPARE(t.theme->imageResourceCount(), 1);
}

void tst_DesignTheme::releaseResourceDissolvesLinks()
{
    StyleObjectTree tree;
    StyleObjectTheme *theme = tree.theme();
    tree.root();
    const QUuid accent = QUuid::createUuid();
    const QUuid derived = QUuid::createUuid();
    const QUuid fontId = QUuid::createUuid();
    theme->addColorResource(QStringLiteral("Accent"), accent, solid(Qt::red));
    StyleFill toAccent;
    // Derived stores gray besides its link, and the shape below stores blue, so the colours after
    // the removal show whether the link's value or the stored one was kept.
    toAccent.setColor(Qt::gray);
    toAccent.colorLink = accent;
    theme->addColorResource(QStringLiteral("Derived"), derived, toAccent);
    StyleFont big;
    big.size = 40;
    theme->addFontResource(QStringLiteral("Title"), fontId, big);

    auto *rect = asStyleRect(tree.createRect(QUuid(), tree.artboards()));
    StyleFill fill;
    fill.setColor(Qt::blue);
    fill.colorLink = accent;
    rect->setFill(fill);
    StyleStroke stroke;
    stroke.setColor(Qt::blue);
    stroke.setColorLink(accent);
    rect->setStroke(stroke);
    // Setting a linked fill or stroke enters the shape in the table's set, through which a removal
    // or a theme switch can reach it.
    QVERIFY(theme->isRegistered(rect));
    auto *text = asStyleText(tree.createText(QUuid(), tree.artboards()));
    StyleFont linkedFont;
    linkedFont.fontLink = fontId;
    text->setFont(linkedFont);
    QVERIFY(theme->isRegistered(text));

    // The linked colour has to be written into the fill and stroke before the link is cleared;
    // clearing alone would bring back the stored blue.
    theme->removeColorResource(0);
    // Fill and stroke keep painting red without the link.
    QVERIFY(rect->fill().colorLink.isNull());
    QCOMPARE(rect->fill().color(), QColor(Qt::red));
    QCOMPARE(rect->fill().fillType, int(FillSolid));
    QVERIFY(rect->stroke().fill.colorLink.isNull());
    QCOMPARE(createPen(rect->stroke(), &tree).color(), QColor(Qt::red));
    QVERIFY(!theme->isRegistered(rect));
    // The other resource that linked to it now holds the colour.
    QCOMPARE(theme->colorResourceCount(), 1);
    // Accent was entry 0, so Derived has moved up to that index. It holds the red it used to link
    // to, not its own gray.
    QVERIFY(theme->colorValue(0).colorLink.isNull());
    QCOMPARE(theme->colorValue(0).color(), QColor(Qt::red));

    theme->removeFontResource(0);
    QVERIFY(text->font().fontLink.isNull());
    QCOMPARE(text->font().size, 40.0);
}

void tst_DesignTheme::themeSwitchInvalidatesBrushesOnly()
{
    StyleObjectTree tree;
    tree.root();
    StyleObjectTheme *theme = tree.theme();
    theme->insertTheme(QStringLiteral("Dark"));
    const QUuid id = QUuid::createUuid();
    theme->addColorResource(QStringLiteral("Back"), id, solid(Qt::white));
    // Theme 1 needs a value of its own, or both themes would show white and the switch below could
    // not be seen.
    theme->setColorValue(0, solid(Qt::black), 1);
    auto *rect = asStyleRect(tree.createRect(QUuid(), tree.artboards()));
    rect->setRect(QRectF(0, 0, 10, 10));
    StyleFill fill;
    fill.setColor(Qt::red);
    fill.colorLink = id;
    rect->setFill(fill);
    auto *info = static_cast<StyleAppearancePaintInfo *>(
            StyleShape::updatePaintInfo(rect, PaintGeometry | PaintBrushAndPen | PaintPaths));
    QCOMPARE(info->brush.color(), QColor(Qt::white));
    theme->setCurrentThemeIndex(1);
    // A theme changes colours but not shapes, so only the brush and pen bit is cleared. If it
    // stayed set, the next update would have no reason to replace the white brush.
    QCOMPARE(info->validParts, PaintGeometry | PaintPaths);
    // The result is not needed: the rectangle keeps its paint info, and the pointer from the first
    // call sees the new brush.
    StyleShape::updatePaintInfo(rect, PaintGeometry | PaintBrushAndPen | PaintPaths);
    QCOMPARE(info->brush.color(), QColor(Qt::black));

    // An object that drops its links leaves the set.
    rect->setFill(solid(Qt::red));
    QVERIFY(!theme->isRegistered(rect));
}

void tst_DesignTheme::copyUsedResources()
{
    StyleObjectTree source;
    source.root();
    source.theme()->insertTheme(QStringLiteral("Dark"));
    const QUuid used = QUuid::createUuid();
    source.theme()->addColorResource(QStringLiteral("Used"), used, solid(Qt::white));
    source.theme()->setColorValue(0, solid(Qt::black), 1);
    source.theme()->addColorResource(QStringLiteral("Unused"), QUuid::createUuid(), solid(Qt::red));
    // Makes Dark the theme whose values are copied; theme 0 would give white.
    source.theme()->setCurrentThemeIndex(1);

    StyleObjectTree target;
    target.root();
    auto *rect = asStyleRect(target.createRect(QUuid(), target.artboards()));
    StyleFill fill;
    fill.setColor(Qt::red);
    // The target has no resource with this id yet. A link may be set first and resolves once the
    // resource has been copied.
    fill.colorLink = used;
    rect->setFill(fill);
    target.copyThemeFrom(&source);
    QCOMPARE(target.theme()->colorResourceCount(), 1);
    // The target has one theme, so it gets one value, taken from the source's current theme. The
    // resource named Unused stays behind because no shape in the target links to it.
    QCOMPARE(target.theme()->colorResource(0).values.size(), 1);
    QCOMPARE(target.theme()->colorValueById(used).color(), QColor(Qt::black));
}

void tst_DesignTheme::copyUsedResourcesWithoutCurrentTheme()
{
    StyleObjectTheme source(nullptr);
    StyleColorResource r;
    r.uid = QUuid::createUuid();
    // The resource has a value although the table has no themes, so the value can be reached by
    // position but not through a current theme.
    r.values = {{solid(Qt::green), true}};
    source.insertColorResource(r);
    StyleFontResource f;
    f.uid = QUuid::createUuid();
    StyleFont font;
    font.size = 21;
    f.values = {{font, solid(Qt::green)}};
    source.insertFontResource(f);
    // Confirms the case under test: with -1 there is no current value to copy, and the first
    // value, green and size 21, is taken instead.
    QCOMPARE(source.currentTheme(), -1);

    StyleObjectTree target;
    target.root();
    auto *text = asStyleText(target.createText(QUuid(), target.artboards()));
    StyleFill fill;
    fill.setColor(Qt::red);
    fill.colorLink = r.uid;
    text->setFill(fill);
    StyleFont linked;
    linked.fontLink = f.uid;
    text->setFont(linked);
    target.theme()->copyUsedResources(source);
    QCOMPARE(target.theme()->colorValueById(r.uid).color(), QColor(Qt::green));
    QCOMPARE(target.theme()->fontValueById(f.uid).font.size, 21.0);
}

// Defines main(), so this test is built as a program separate from the other one.
QTEST_MAIN(tst_DesignTheme)
#include "tst_design_theme.moc"
