// The design resource: loading, component lookups, parts and their measurements, palette and fonts.
#include <QtTest/QtTest>
#include <QtGui/QFontMetricsF>

#include "dcstyle/DCStyleResource_p.h"
#include "dcstyle/StyleObjectTreeEx_p.h"
#include "design/StyleComponent_p.h"
#include "design/StyleObjectTheme_p.h"
#include "design/StyleShape_p.h"

VORLIN_USE_NAMESPACE
using namespace dc;

namespace {

// Each test loads this file afresh in init(), so tests may rename, add or move objects in the
// loaded tree without affecting one another. The style metrics tests use it too, as their second
// design.
QString fixture()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/resource.design");
}

// The answer for a part that cannot be measured. It is not the same as QRectF(), whose size is 0 x
// 0 and which the lookups that join several parts return when they find nothing. Callers that mix
// the two up would take a missing part for an empty one.
const QRectF missing(0, 0, -1, -1);

} // namespace

// Every test gets a new resource with the fixture loaded. Component copies made through instance()
// are collected, so a test can leave at a failed check without losing track of them.
class tst_DCStyleResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutDesign();
    void componentLookupAndCache();
    void instances();
    void partRects();
    void contentMargins();
    void textSize();
    void frameWidth_data();
    void frameWidth();
    void partColor();
    void fonts();
    void paletteNames_data();
    void paletteNames();
    void paletteAndThemes();
    void sizes();

private:
    // Passes the test object as the widget and records the copy for cleanup(). It returns null
    // when the design lacks the component, and nothing is recorded then. A copy made directly with
    // createInstance() has to be added to the list by hand.
    StyleComponent *instance(const char *name)
    {
        StyleComponent *c = res->createInstance(this, QStringList(QLatin1String(name)));
        if (c)
            m_instances.append(c);
        return c;
    }
    // Owned here: created by init(), deleted by cleanup().
    DCStyleResource *res = nullptr;
    // The copies have no parent that would delete them, so this list is what keeps them reachable
    // for destroyObject().
    QList<StyleComponent *> m_instances;
};

// A failed check in init() makes QtTest skip the test function, so the tests can rely on a loaded
// design.
void tst_DCStyleResource::init()
{
    res = new DCStyleResource;
    QVERIFY2(res->loadDesign(fixture()), qPrintable(res->errorString()));
}

// The copies go first, because destroying them needs the resource that made them. Clearing the
// list keeps the next test from destroying the same pointers again.
void tst_DCStyleResource::cleanup()
{
    for (StyleComponent *c : qAsConst(m_instances))
        res->destroyObject(c);
    m_instances.clear();
    delete res;
    res = nullptr;
}

// Checks the answers given without a design: null pointers, false, or default-constructed values,
// so callers need no separate test for a loaded design.
void tst_DCStyleResource::withoutDesign()
{
    QVERIFY(res->findComponent({ QStringLiteral("Qt / PushButton") }));
    // A failed load drops the old design as well.
    QVERIFY(!res->loadDesign(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/no-such.design")));
    QVERIFY(!res->errorString().isEmpty());
    QVERIFY(!res->tree());
    QVERIFY(!res->findComponent({ QStringLiteral("Qt / PushButton") }));
    QVERIFY(!res->createInstance(this, { QStringLiteral("Qt / PushButton") }));
    QCOMPARE(res->themeName(), QString());
    QVERIFY(!res->setThemeName(QStringLiteral("Dark")));
    QCOMPARE(res->palette(), QPalette());
    QCOMPARE(res->applicationFont(), QFont());
    QFont font(QStringLiteral("Serif"));
    QVERIFY(!res->componentFont(QStringLiteral("Qt / PushButton"), font));
    // A failed lookup does not leave the caller's font as it was: the Serif font passed in has
    // been replaced by a default one.
    QCOMPARE(font, QFont());

    // Loading again works.
    QVERIFY(res->loadDesign(fixture()));
    QVERIFY(res->findComponent({ QStringLiteral("Qt / PushButton") }));
}

void tst_DCStyleResource::componentLookupAndCache()
{
    // Names are tried in the order of the list, so the more specific one has to come first.
    StyleComponent *accent = res->findComponent({ QStringLiteral("Qt / PushButton[:accent]"),
                                                  QStringLiteral("Qt / PushButton") });
    QVERIFY(accent);
    QCOMPARE(accent->name(), QStringLiteral("Qt / PushButton[:accent]"));

    // The design has no accent variant of the check box, so the search falls through to the second
    // name. The list is kept for asking the same question again after the rename.
    const QStringList checkNames { QStringLiteral("Qt / CheckBox[:accent]"), QStringLiteral("Qt / CheckBox") };
    StyleComponent *check = res->findComponent(checkNames);
    QVERIFY(check);
    QCOMPARE(check->name(), QStringLiteral("Qt / CheckBox"));

    // Names are matched without regard to case, and the component keeps the spelling of the
    // design.
    StyleComponent *lower = res->findComponent({ QStringLiteral("qt / pushbutton") });
    QVERIFY(lower);
    QCOMPARE(lower->name(), QStringLiteral("Qt / PushButton"));

    QVERIFY(!res->findComponent({}));
    QVERIFY(!res->findComponent({ QStringLiteral("Qt / Missing") }));
    // Added after the lookup above has already failed, so that miss is remembered. The new
    // component matches the name exactly and must still not be found.
    auto *late = asStyleComponent(res->tree()->createComponent(QUuid(), res->tree()->components(), QUuid()));
    late->setName(QStringLiteral("Qt / Missing"));

    // Answers, misses included, come from the cache until the next load: renaming
    // the components in the tree does not change them.
    check->setName(QStringLiteral("Qt / CheckBox[:accent]"));
    lower->setName(QStringLiteral("Renamed"));
    QCOMPARE(res->findComponent(checkNames), check);
    QCOMPARE(res->findComponent({ QStringLiteral("qt / pushbutton") }), lower);
    QVERIFY(!res->findComponent({ QStringLiteral("Qt / Missing") }));

    QVERIFY(res->loadDesign(fixture()));
    // Only a fresh lookup is used here, since the earlier pointers belong to the tree that the
    // load has replaced. The original name is back because it was read from the file again.
    QCOMPARE(res->findComponent(checkNames)->name(), QStringLiteral("Qt / CheckBox"));
}

// A copy has to be independent of the design's component and of other copies, because each one is
// changed for its own widget.
void tst_DCStyleResource::instances()
{
    StyleComponent *a = instance("Qt / PushButton");
    StyleComponent *b = instance("Qt / PushButton");
    QVERIFY(a && b && a != b);
    QVERIFY(a != res->findComponent({ QStringLiteral("Qt / PushButton") }));
    QVERIFY(!a->parent());
    // The copy is a root object that also remembers the widget it was made for, which the
    // component in the design tree does not need to do.
    auto *root = dynamic_cast<StyleComponentRoot *>(a);
    QVERIFY(root);
    QCOMPARE(root->widget.data(), static_cast<QObject *>(this));
    // A copy is deep: its parts are its own.
    QVERIFY(res->findPart(a, QStringLiteral("[ContentFrame]")));
    QVERIFY(res->findPart(a, QStringLiteral("[ContentFrame]")) != res->findPart(b, QStringLiteral("[ContentFrame]")));
    QVERIFY(!res->createInstance(this, { QStringLiteral("Qt / Missing") }));

    // The widget pointer does not dangle when the widget goes first.
    auto *widget = new QObject;
    // A widget other than the test object is needed so that it can be deleted early, hence the
    // direct call and the manual entry in the list.
    StyleComponent *c = res->createInstance(widget, { QStringLiteral("Qt / Dial") });
    m_instances.append(c);
    delete widget;
    // The root holds a guarded pointer, which becomes null when the object dies. The copy itself
    // stays alive and is still destroyed in cleanup().
    QVERIFY(!static_cast<StyleComponentRoot *>(c)->widget);
}

void tst_DCStyleResource::partRects()
{
    StyleComponent *check = instance("Qt / CheckBox");
    StyleComponent *frame = instance("Qt / Frame");
    StyleComponent *dial = instance("Qt / Dial");
    QVERIFY(check && frame && dial);

    // Hidden group: missing for partRect, measured through its same-named child when deep.
    QCOMPARE(res->partRect(check, QStringLiteral("[CheckIndicator]")), missing);
    // The indicator is a hidden group containing a child of the same name. The plain lookup
    // reports it as missing, and this one goes on to the child and returns its rectangle.
    QCOMPARE(res->checkIndicatorRect(check), QRectF(3, 3, 14, 14));
    QCOMPARE(res->partRectDeep(dial, QStringLiteral("[CheckIndicator]")), QRectF());
    QCOMPARE(res->partRect(check, QStringLiteral("[:TEXT]")), QRectF(4, 2, 40, 16));
    QCOMPARE(res->partRect(dial, QStringLiteral("[:text]")), missing);

    // Bounding rectangle grown by half a unit; "[:text]" first, "[Content]" next.
    QCOMPARE(res->textRect(check), QRectF(3.5, 1.5, 41, 17));
    QCOMPARE(res->textRect(frame), QRectF(3.5, 1.5, 41, 17));
    QCOMPARE(res->textRect(dial), missing);
    // The union of the text, (3.5, 1.5) to (44.5, 18.5), and the indicator, (3, 3) to (17, 17): it
    // starts at (3, 1.5) and is 44.5 - 3 = 41.5 wide and 17 high.
    QCOMPARE(res->textAndCheckRect(check), QRectF(3, 1.5, 41.5, 17));
    QCOMPARE(res->textAndCheckRect(dial), QRectF());

    // Here the parts are joined without the extra half unit: the right and bottom edges are 4 + 40
    // = 44 and 2 + 16 = 18 from the content part, and the origin comes from the other one.
    QCOMPARE(res->partsRect(frame, { QStringLiteral("[Red]"), QStringLiteral("[Content]") }), QRectF(0, 0, 44, 18));
    QCOMPARE(res->partsRect(frame, {}), QRectF());

    // A part placed where the value says.
    StyleComponent *button = instance("Qt / PushButton");
    res->setPartRect(button, QStringLiteral("[ContentFrame]"), QRectF(20, 5, 30, 10));
    QCOMPARE(res->partRect(button, QStringLiteral("[ContentFrame]")), QRectF(20, 5, 30, 10));
    // A name the component does not have must be ignored without a crash.
    res->setPartRect(button, QStringLiteral("[Nothing]"), QRectF(1, 1, 1, 1));

    // Parts are searched only in components.
    QVERIFY(!res->findPart(button->currentState(), QStringLiteral("[ContentFrame]")));
    QVERIFY(!res->findPart(nullptr, QStringLiteral("[ContentFrame]")));
    // The outer group itself is wanted this time, not the child of the same name inside it. The
    // parent check below tells them apart, since the group sits directly in the current state.
    StyleShape *group = res->findPart(check, QStringLiteral("[checkindicator]"), false);
    QVERIFY(group);
    QCOMPARE(group->parent(), static_cast<StyleObject *>(check->currentState()));
}

// Margins are what the content frame leaves free: in a button of 100 x 32 the frame (8, 4, 84, 24)
// leaves 100 - 8 - 84 = 8 on the right and 32 - 4 - 24 = 4 at the bottom. A component without that
// frame has margins of 0, while a null pointer or a part that is no component gives -1.
void tst_DCStyleResource::contentMargins()
{
    StyleComponent *button = instance("Qt / PushButton");
    StyleComponent *dial = instance("Qt / Dial");
    QCOMPARE(res->contentFrameRect(button), QRectF(8, 4, 84, 24));
    QCOMPARE(res->contentMargins(button), QMarginsF(8, 4, 8, 4));
    QCOMPARE(res->contentFrameRect(dial), missing);
    QCOMPARE(res->contentMargins(dial), QMarginsF(0, 0, 0, 0));
    QCOMPARE(res->contentMargins(res->findPart(button, QStringLiteral("[ContentFrame]"))), QMarginsF(-1, -1, -1, -1));
    QCOMPARE(res->contentMargins(nullptr), QMarginsF(-1, -1, -1, -1));
}

void tst_DCStyleResource::textSize()
{
    QFont font(QStringLiteral("Sans"));
    // A size in pixels keeps the measurement independent of the screen's DPI. It differs from the
    // 11 pixels of the button's own font, so the results show that the font passed in is the one
    // measured.
    font.setPixelSize(13);
    const QFontMetricsF fm(font);

    StyleComponent *button = instance("Qt / PushButton");
    const QSizeF empty = res->textSize(button, font, QString(), false);
    // Empty text has no width but still takes the height of one line, so a control does not
    // collapse when its text is cleared.
    QCOMPARE(empty.width(), 0.0);
    QCOMPARE(empty.height(), fm.height());
    const QSizeF text = res->textSize(button, font, QStringLiteral("Cancel"), false);
    QCOMPARE(text.width(), fm.horizontalAdvance(QStringLiteral("Cancel")));

    // Zero and -1 are different answers: the label reports an empty size, while the check box,
    // whose text part is a rectangle, and the dial, which has no such part, cannot be measured.
    QCOMPARE(res->textSize(instance("Qt / Label"), font, QStringLiteral("A"), false), QSizeF(0, 0));
    QCOMPARE(res->textSize(instance("Qt / CheckBox"), font, QStringLiteral("A"), false), QSizeF(-1, -1));
    QCOMPARE(res->textSize(instance("Qt / Dial"), font, QStringLiteral("A"), false), QSizeF(-1, -1));
}

// A component without a frame part gives 0, not the -1 used for sizes that cannot be measured, so
// the width can go straight into arithmetic.
void tst_DCStyleResource::frameWidth_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<double>("width");
    QTest::newRow("rounded rectangle, transparent stroke") << QStringLiteral("Qt / Frame") << 9.0;
    QTest::newRow("ellipse with a visible stroke") << QStringLiteral("Qt / Dial") << 1.0;
    QTest::newRow("no frame part") << QStringLiteral("Qt / PushButton") << 0.0;
}

void tst_DCStyleResource::frameWidth()
{
    QFETCH(QString, component);
    QFETCH(double, width);
    QCOMPARE(res->frameWidth(instance(component.toLatin1().constData())), width);
}

void tst_DCStyleResource::partColor()
{
    StyleComponent *frame = instance("Qt / Frame");
    const QColor red = res->partColor(frame, QStringLiteral("[Red]"));
    QVERIFY(red.isValid());
    // rgb() drops the alpha value and reports the colour as opaque, so the transparency is checked
    // separately. The tolerance is there because alpha is stored in whole steps and one half is
    // not hit exactly.
    QCOMPARE(red.rgb(), qRgb(255, 0, 0));
    QVERIFY(qAbs(red.alphaF() - 0.5) < 0.01);
    // A part without a visible colour and a part that does not exist give the same invalid colour,
    // so callers cannot tell them apart.
    QVERIFY(!res->partColor(frame, QStringLiteral("[Clear]")).isValid());
    QVERIFY(!res->partColor(frame, QStringLiteral("[Missing]")).isValid());
}

void tst_DCStyleResource::fonts()
{
    QFont font;
    QVERIFY(res->componentFont(QStringLiteral("Qt / PushButton"), font));
    QCOMPARE(font.pixelSize(), 11);
    font = QFont(QStringLiteral("Serif"));
    QVERIFY(!res->componentFont(QStringLiteral("Qt / CheckBox"), font)); // "[:text]" is a rectangle
    QCOMPARE(font, QFont());
    QVERIFY(!res->componentFont(QStringLiteral("Qt / Missing"), font));

    // The application font belongs to the current theme, so it must be asked for again after a
    // theme change: 13 pixels at first, 15 in the dark theme.
    QCOMPARE(res->applicationFont().pixelSize(), 13);
    QVERIFY(res->setThemeName(QStringLiteral("Dark")));
    QCOMPARE(res->applicationFont().pixelSize(), 15);
}

// A name is split at the slashes, blanks are ignored and empty pieces dropped, and exactly three
// pieces must remain. Blanks inside a role do not matter either, but upper and lower case do.
void tst_DCStyleResource::paletteNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("group");
    QTest::newRow("compact") << "Palette/Text/Disabled" << true << int(QPalette::Text) << int(QPalette::Disabled);
    QTest::newRow("spaced") << "Palette / Text / Disabled" << true << int(QPalette::Text) << int(QPalette::Disabled);
    QTest::newRow("empty pieces") << "Palette//ToolTipText//Inactive" << true << int(QPalette::ToolTipText)
                                  << int(QPalette::Inactive);
    QTest::newRow("spaced role") << "Palette / Placeholder Text / Active" << true << int(QPalette::PlaceholderText)
                                 << int(QPalette::Active);
    // Both enum values are 0 in this row, so zero has to count as a valid result and cannot serve
    // as a sign of failure.
    QTest::newRow("first role") << "Palette/WindowText/Active" << true << int(QPalette::WindowText)
                                << int(QPalette::Active);
    // In the rows that are not valid, the last two columns are placeholders that paletteNames()
    // does not compare.
    QTest::newRow("lower case") << "palette/Text/Disabled" << false << 0 << 0;
    QTest::newRow("two pieces") << "Palette/Text" << false << 0 << 0;
    QTest::newRow("four pieces") << "Palette/Text/Active/More" << false << 0 << 0;
    QTest::newRow("prefix only") << "PaletteX/Text/Active" << false << 0 << 0;
    QTest::newRow("unknown role") << "Palette / Menu / Active" << false << 0 << 0;
    QTest::newRow("role case") << "Palette / text / Active" << false << 0 << 0;
    QTest::newRow("misspelt group") << "Palette / Button / Inative" << false << 0 << 0;
}

void tst_DCStyleResource::paletteNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(int, role);
    QFETCH(int, group);
    // Both start with values that no valid row expects, so a function that returned true without
    // filling them in would fail.
    QPalette::ColorRole r = QPalette::NoRole;
    QPalette::ColorGroup g = QPalette::NColorGroups;
    QCOMPARE(paletteColorName(name, r, g), valid);
    if (valid) {
        QCOMPARE(int(r), role);
        QCOMPARE(int(g), group);
    }
}

// A theme's palette is put together from explicit entries and copies: the Active colour goes to
// the groups that have no entry of their own. In the light theme Window is blue for Active and
// Inactive, but keeps its own Disabled colour.
void tst_DCStyleResource::paletteAndThemes()
{
    QCOMPARE(res->themeName(), QStringLiteral("Light Theme"));
    QPalette p = res->palette();
    // Active fills the empty groups only: the explicit Disabled stays, wherever it stands.
    QCOMPARE(p.color(QPalette::Active, QPalette::Base), QColor(0xffffff));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Base), QColor(0xffffff));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), QColor(0x808080));
    QCOMPARE(p.color(QPalette::Active, QPalette::Window), QColor(0x0000ff));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Window), QColor(0x0000ff));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Window), QColor(0x00ffff));

    QVERIFY(res->setThemeName(QStringLiteral("Dark")));
    // The result tells whether the theme changed, so choosing the current one again gives false,
    // just like an unknown name. The unknown name leaves the dark theme in place.
    QVERIFY(!res->setThemeName(QStringLiteral("Dark")));
    QVERIFY(!res->setThemeName(QStringLiteral("Sepia")));
    QCOMPARE(res->themeName(), QStringLiteral("Dark Theme"));
    // The earlier palette is a value and does not follow the theme, so it has to be fetched again.
    p = res->palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::Base), QColor(0x202020));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Base), QColor(0x404040));
    // Not the theme's own colour: the first theme's Active colour, copied to the other groups.
    QCOMPARE(p.color(QPalette::Active, QPalette::Window), QColor(0x0000ff));
    // The light theme's explicit Disabled colour, 0x00ffff, is not carried over. Only its Active
    // colour is borrowed.
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Window), QColor(0x0000ff));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Window), QColor(0x0000ff));
}

// Without a component to measure, the contents size is passed through unchanged. The dial is a
// component but has no content frame, so its own size is returned whatever the contents are.
void tst_DCStyleResource::sizes()
{
    StyleComponent *dial = instance("Qt / Dial");
    QCOMPARE(res->sizeFromContents(res->findPart(dial, QStringLiteral("[:frame]")), QSizeF(7, 8)), QSizeF(7, 8));
    QCOMPARE(res->sizeFromContents(nullptr, QSizeF(7, 8)), QSizeF(7, 8));
    QCOMPARE(res->sizeFromContents(dial, QSizeF(7, 8)), res->componentSize(dial));
    QCOMPARE(res->componentSize(nullptr), QSizeF(-1, -1));

    // A content part with a minimum height keeps the component at least that high for short contents.
    StyleComponent *button = instance("Qt / PushButton");
    auto *frame = asStyleShape(res->findPart(button, QStringLiteral("[ContentFrame]")));
    QVERIFY(frame);
    // Both reference sizes are taken before the minimum is set, and the check below them shows
    // that shorter contents really do give a lower button at that point.
    const QSizeF atMinimum = res->sizeFromContents(button, QSizeF(50, 30));
    const QSizeF tall = res->sizeFromContents(button, QSizeF(50, 40));
    QVERIFY(res->sizeFromContents(button, QSizeF(50, 10)).height() < atMinimum.height());
    // The change affects this copy alone. From now on contents 10 high are treated like contents
    // 30 high, while 40 is above the minimum and gives the same size as before.
    frame->setMinimumSize(QSizeF(0, 30));
    QCOMPARE(res->sizeFromContents(button, QSizeF(50, 10)), atMinimum);
    QCOMPARE(res->sizeFromContents(button, QSizeF(50, 40)), tall);
}

// Creates the application object before any test runs, since fonts and their metrics cannot be
// used without one.
QTEST_MAIN(tst_DCStyleResource)
#include "tst_dcstyle_resource.moc"
