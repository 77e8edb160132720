// Design values: value names of the document, fills, strokes, fonts, effects and their builders.
#include <QtTest/QtTest>

#include "design/DesignValueNames_p.h"
#include "design/DesignValues_p.h"
#include "design/StyleObjectTheme_p.h"
#include "design/StyleObjectTree_p.h"

VORLIN_USE_NAMESPACE
using namespace dc;

class tst_DesignValues : public QObject
{
    Q_OBJECT
private slots:
    void parseNames_data();
    void parseNames();
    void writeNames_data();
    void writeNames();
    void alignmentFlags_data();
    void alignmentFlags();
    void changeMaskText();

    void solidBrush();
    void gradientBrush_data();
    void gradientBrush();
    void textureBrush_data();
    void textureBrush();
    void textureFitCropsCentred();
    void linkedBrush();
    void linkCycleGivesNoBrush();
    void pen_data();
    void pen();
    void strokeAdjustRect_data();
    void strokeAdjustRect();

    void createFont_data();
    void createFont();
    void fontFromQFont_data();
    void fontFromQFont();
    void fontEquality();
    void fillEquality();
    void constraintChanges();
    void effectLists();
};

using ParseFn = int (*)(const QString &);

void tst_DesignValues::parseNames_data()
{
    QTest::addColumn<void *>("fn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    const auto row = [](const char *tag, ParseFn fn, const char *text, int value) {
        QTest::newRow(tag) << reinterpret_cast<void *>(fn) << QString::fromLatin1(text) << value;
    };
    row("weight Semibold", fontWeightFromName, "Semibold", 500);
    row("weight Medium", fontWeightFromName, "Medium", 600);
    row("weight Heavy is unknown", fontWeightFromName, "Heavy", 400);
    row("weight Havy", fontWeightFromName, "Havy", 800);
    row("weight Semiight", fontWeightFromName, "Semiight", 300);
    row("weight Semilight", fontWeightFromName, "Semilight", 300);
    row("weight Light", fontWeightFromName, "Light", 200);
    row("weight empty", fontWeightFromName, "", 400);
    row("cap empty is square", strokeCapFromName, "", 1);
    row("cap Round is square", strokeCapFromName, "Round", 1);
    row("cap round", strokeCapFromName, "round", 2);
    row("cap flat", strokeCapFromName, "flat", 0);
    row("join bevel", strokeJoinFromName, "bevel", 1);
    row("join unknown", strokeJoinFromName, "Bevel", 0);
    row("style dash-dot-dot", strokeStyleFromName, "dash-dot-dot", 4);
    row("style empty", strokeStyleFromName, "", 0);
    row("align outside", strokeAlignFromName, "outside", 2);
    row("fillType Solid", fillTypeFromName, "Solid", 0);
    row("fillType solid", fillTypeFromName, "solid", 1);
    row("fillType texture", fillTypeFromName, "texture", 3);
    row("scale fit", scaleBehaviorFromName, "fit", 2);
    row("units objectBoundingBox", gradientUnitsFromName, "objectBoundingBox", 1);
    row("gradient angular", gradientTypeFromName, "angular", 2);
    row("frame auto is Area", textFrameKindFromName, "auto", 2);
    row("frame AutoHeight", textFrameKindFromName, "AutoHeight", 1);
    row("constraint right", constraintAlignFromName, "right", 4);
    row("constraint Top", constraintAlignFromName, "Top", 0);
    row("effect insideShadow", effectTypeFromName, "insideShadow", 1);
    row("scaleAlgorithm Centered", scaleAlgorithmFromName, "Centered", 1);
    row("part CurveData", pathPartKindFromName, "CurveData", 3);
    row("compound Exclude", compoundOperationFromName, "Exclude", 4);
    row("font Oblique", fontStyleFromName, "Oblique", 2);
    row("capitalization SmallCaps", fontCapitalizationFromName, "SmallCaps", 3);
    row("object rect", objectTypeFromName, "rect", 9);
    row("object Rect", objectTypeFromName, "Rect", 0);
}

void tst_DesignValues::parseNames()
{
    QFETCH(void *, fn);
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(reinterpret_cast<ParseFn>(fn)(text), value);
}

using NameFn = QLatin1String (*)(int);

void tst_DesignValues::writeNames_data()
{
    QTest::addColumn<void *>("fn");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    const auto row = [](const char *tag, NameFn fn, int value, const char *name) {
        QTest::newRow(tag) << reinterpret_cast<void *>(fn) << value << QString::fromLatin1(name);
    };
    row("weight 300", fontWeightName, 300, "Semilight");
    row("weight 100", fontWeightName, 100, "Regular");
    row("weight 450", fontWeightName, 450, "Regular");
    row("effect 7", effectTypeName, 7, "dropShadow");
    row("effect 1", effectTypeName, 1, "insideShadow");
    row("scaleAlgorithm 5", scaleAlgorithmName, 5, "Space");
    row("stroke style 9", strokeStyleName, 9, "Error - unknown value");
    row("object 5", objectTypeName, 5, "Error - unknown value");
    row("object 6", objectTypeName, 6, "Error - unknown value");
    row("object 0", objectTypeName, 0, "null");
    row("element 6", elementNameName, 6, "");
    row("element 18", elementNameName, 18, "Mask");
    row("cap 0", strokeCapName, 0, "flat");
}

void tst_DesignValues::writeNames()
{
    QFETCH(void *, fn);
    QFETCH(int, value);
    QFETCH(QString, name);
    QCOMPARE(QString(reinterpret_cast<NameFn>(fn)(value)), name);
}

void tst_DesignValues::alignmentFlags_data()
{
    QTest::addColumn<bool>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::newRow("content Left | VCenter") << true << "Left | VCenter" << 0x81;
    QTest::newRow("content center") << true << "center" << 0x84;
    QTest::newRow("content empty piece") << true << "left||top" << 0x21;
    QTest::newRow("content unknown") << true << "middle" << 0;
    QTest::newRow("align left | vcenter") << false << "left | vcenter" << 0x81;
    QTest::newRow("align Left") << false << "Left" << 0;
    QTest::newRow("align center") << false << "center" << 0;
    QTest::newRow("align justify|absolute") << false << "justify|absolute" << 0x18;
}

void tst_DesignValues::alignmentFlags()
{
    QFETCH(bool, content);
    QFETCH(QString, text);
    QFETCH(int, flags);
    QCOMPARE(content ? contentAlignmentFromName(text) : textAlignmentFromName(text), flags);
}

void tst_DesignValues::changeMaskText()
{
    QCOMPARE(changeMaskFromName(QStringLiteral("Name | | Visible")), quint64(0x3));
    QCOMPARE(changeMaskFromName(QStringLiteral("  ")), quint64(0));
    QCOMPARE(changeMaskFromName(QStringLiteral("Animation | Bogus")), quint64(0x40000000000));
    QCOMPARE(changeMaskName(0x3), QStringLiteral("Name | Visible"));
    QCOMPARE(changeMaskName(0), QString());
    // Bits 37 to 39 have no name.
    QCOMPARE(changeMaskName(quint64(0x7) << 37), QString());
    QCOMPARE(contentAlignmentName(0x84), QStringLiteral("hcenter|vcenter"));
    QCOMPARE(contentAlignmentName(0x3 | 0x60), QStringLiteral("left|top"));
    QCOMPARE(textAlignmentName(0x81), QStringLiteral("left|vcenter"));
}

void tst_DesignValues::solidBrush()
{
    StyleFill fill;
    fill.setColor(QColor::fromRgba(0x80ff0000));
    fill.opacity = 0.5;
    const QBrush brush = createBrush(fill, QSizeF(10, 10), nullptr);
    QCOMPARE(brush.style(), Qt::SolidPattern);
    QVERIFY(qAbs(brush.color().alpha() - 64) <= 1);
    QCOMPARE(brush.color().red(), 255);

    // Transparent wins before the link is looked at, even without a tree.
    StyleFill linked = fill;
    linked.transparent = true;
    linked.colorLink = QUuid::createUuid();
    QCOMPARE(createBrush(linked, QSizeF(10, 10), nullptr).style(), Qt::NoBrush);

    StyleFill unknownKind = fill;
    unknownKind.fillType = 7;
    QCOMPARE(createBrush(unknownKind, QSizeF(10, 10), nullptr).style(), Qt::NoBrush);
    QCOMPARE(createBrush(StyleFill(), QSizeF(10, 10), nullptr).style(), Qt::NoBrush);
}

void tst_DesignValues::gradientBrush_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("units");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("radius");
    QTest::newRow("linear bounding box") << 0 << 1 << QPointF(0, 0) << QPointF(200, 0) << 0.0;
    QTest::newRow("linear unknown units") << 0 << 0 << QPointF(0, 0) << QPointF(200, 0) << 0.0;
    QTest::newRow("linear space") << 0 << 2 << QPointF(0, 0) << QPointF(1, 0) << 0.0;
    QTest::newRow("radial bounding box") << 1 << 1 << QPointF(100, 20) << QPointF() << 20.0;
    QTest::newRow("radial space") << 1 << 2 << QPointF(0.5, 0.5) << QPointF() << 0.5;
}

void tst_DesignValues::gradientBrush()
{
    QFETCH(int, type);
    QFETCH(int, units);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(double, radius);

    StyleGradient g;
    g.type = type;
    g.units = units;
    g.p1 = QPointF(0, 0);
    g.p2 = QPointF(1, 0);
    g.center = QPointF(0.5, 0.5);
    g.focal = QPointF(0.5, 0.5);
    g.radius = 0.5;
    g.stops = {{0, QColor(Qt::red)}, {1, QColor::fromRgba(0x80000000)}};
    StyleFill fill;
    fill.setGradient(g);
    fill.opacity = 0.5;
    const QBrush brush = createBrush(fill, QSizeF(200, 40), nullptr);
    QVERIFY(brush.gradient());
    const QGradientStops stops = brush.gradient()->stops();
    QCOMPARE(stops.size(), 2);
    QVERIFY(qAbs(stops.at(0).second.alpha() - 128) <= 1);
    QVERIFY(qAbs(stops.at(1).second.alpha() - 64) <= 1);
    if (type == 0) {
        const auto *lg = static_cast<const QLinearGradient *>(brush.gradient());
        QCOMPARE(lg->start(), start);
        QCOMPARE(lg->finalStop(), end);
    } else {
        const auto *rg = static_cast<const QRadialGradient *>(brush.gradient());
        QCOMPARE(rg->center(), start);
        QCOMPARE(rg->radius(), radius);
    }
}

namespace {

// A tree whose theme holds one image resource.
QUuid addImage(StyleObjectTree &tree, const QImage &image)
{
    StyleImageResource resource;
    resource.uid = QUuid::createUuid();
    resource.image = image;
    tree.theme()->insertImageResource(resource);
    return resource.uid;
}

StyleFill textureFill(const QUuid &uid, int behaviour, double opacity = 1.0)
{
    StyleTexture texture;
    texture.uid = uid;
    texture.scaleBehavior = behaviour;
    StyleFill fill;
    fill.setTexture(texture);
    fill.opacity = opacity;
    return fill;
}

} // namespace

void tst_DesignValues::textureBrush_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QSize>("textureSize");
    QTest::newRow("fill is capped") << 0 << QSizeF(6000, 100) << QSize(5000, 100);
    QTest::newRow("fill both caps") << 0 << QSizeF(7000, 9000) << QSize(5000, 5000);
    QTest::newRow("fill rounds") << 0 << QSizeF(20.6, 9.4) << QSize(21, 9);
    QTest::newRow("cover keeps image") << 1 << QSizeF(6000, 100) << QSize(8, 4);
    QTest::newRow("fit canvas is not capped") << 2 << QSizeF(6000, 100) << QSize(6000, 100);
    QTest::newRow("unknown behaviour") << 3 << QSizeF(10, 10) << QSize();
}

void tst_DesignValues::textureBrush()
{
    QFETCH(int, behaviour);
    QFETCH(QSizeF, area);
    QFETCH(QSize, textureSize);
    StyleObjectTree tree;
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QUuid uid = addImage(tree, image);
    const QBrush brush = createBrush(textureFill(uid, behaviour), area, &tree);
    if (!textureSize.isValid()) {
        QCOMPARE(brush.style(), Qt::NoBrush);
        return;
    }
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.textureImage().size(), textureSize);
}

void tst_DesignValues::textureFitCropsCentred()
{
    StyleObjectTree tree;
    // Red top half, blue bottom half; fitted into a wide area the middle band shows.
    QImage image(10, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 10; y < 20; ++y) {
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    const QUuid uid = addImage(tree, image);
    const QImage fit = createBrush(textureFill(uid, 2), QSizeF(40, 20), &tree).textureImage();
    QCOMPARE(fit.size(), QSize(40, 20));
    QCOMPARE(QColor(fit.pixel(20, 3)).red(), 255);
    QCOMPARE(QColor(fit.pixel(20, 16)).blue(), 255);
    QCOMPARE(qAlpha(fit.pixel(0, 0)), 255);

    // Opacity halves every pixel's alpha.
    const QImage faded = createBrush(textureFill(uid, 1, 0.5), QSizeF(40, 20), &tree).textureImage();
    QVERIFY(qAbs(qAlpha(faded.pixel(0, 0)) - 128) <= 1);

    // No image id, or one the table does not hold: nothing to paint.
    QCOMPARE(createBrush(textureFill(QUuid(), 1), QSizeF(40, 20), &tree).style(), Qt::NoBrush);
    QCOMPARE(createBrush(textureFill(QUuid::createUuid(), 1), QSizeF(40, 20), &tree).style(), Qt::NoBrush);
}

void tst_DesignValues::linkedBrush()
{
    StyleObjectTree tree;
    tree.root();
    StyleObjectTheme *theme = tree.theme();
    theme->insertTheme(QStringLiteral("Dark"));
    StyleFill red;
    red.setColor(Qt::red);
    const QUuid id = QUuid::createUuid();
    theme->addColorResource(QStringLiteral("Accent"), id, red);
    StyleFill green;
    green.setColor(Qt::green);
    theme->setColorValue(0, green, 1);

    StyleFill fill;
    fill.setColor(Qt::blue);
    fill.opacity = 0.1;
    fill.colorLink = id;
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).color(), QColor(Qt::red));
    theme->setCurrentThemeIndex(1);
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).color(), QColor(Qt::green));

    // A link to an id the table does not hold paints nothing; so does a link without a tree.
    fill.colorLink = QUuid::createUuid();
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).style(), Qt::NoBrush);
    fill.colorLink = id;
    QCOMPARE(createBrush(fill, QSizeF(1, 1), nullptr).style(), Qt::NoBrush);

    // Unlinking keeps what the fill painted.
    fill.unlinkResource(&tree, QUuid());
    QVERIFY(fill.colorLink.isNull());
    QCOMPARE(fill.fillType, int(FillSolid));
    QCOMPARE(fill.color(), QColor(Qt::green));
}

void tst_DesignValues::linkCycleGivesNoBrush()
{
    StyleObjectTree tree;
    tree.root();
    StyleObjectTheme *theme = tree.theme();
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid self = QUuid::createUuid();
    StyleFill toB;
    toB.setColor(Qt::red);
    toB.colorLink = b;
    StyleFill toA;
    toA.setColor(Qt::red);
    toA.colorLink = a;
    StyleFill toSelf;
    toSelf.setColor(Qt::red);
    toSelf.colorLink = self;
    theme->addColorResource(QStringLiteral("A"), a, toB);
    theme->addColorResource(QStringLiteral("B"), b, toA);
    theme->addColorResource(QStringLiteral("Self"), self, toSelf);

    StyleFill fill;
    fill.setColor(Qt::blue);
    fill.colorLink = a;
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).style(), Qt::NoBrush);
    fill.colorLink = self;
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).style(), Qt::NoBrush);

    StyleStroke stroke;
    stroke.fill = fill;
    QCOMPARE(createPen(stroke, &tree).style(), Qt::NoPen);

    // Unlinking a loop ends too, with a fill that paints nothing.
    fill.unlinkResource(&tree, QUuid());
    QVERIFY(fill.colorLink.isNull());
    QCOMPARE(createBrush(fill, QSizeF(1, 1), &tree).style(), Qt::NoBrush);
}

void tst_DesignValues::pen_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<int>("penCap");
    QTest::addColumn<int>("penJoin");
    QTest::newRow("defaults") << 0 << 1 << 0 << int(Qt::SolidLine) << int(Qt::SquareCap) << int(Qt::MiterJoin);
    QTest::newRow("dash flat bevel") << 1 << 0 << 1 << int(Qt::DashLine) << int(Qt::FlatCap) << int(Qt::BevelJoin);
    QTest::newRow("dot round round") << 2 << 2 << 2 << int(Qt::DotLine) << int(Qt::RoundCap) << int(Qt::RoundJoin);
    QTest::newRow("dash-dot") << 3 << 9 << 9 << int(Qt::DashDotLine) << int(Qt::SquareCap) << int(Qt::MiterJoin);
    QTest::newRow("dash-dot-dot") << 4 << 1 << 0 << int(Qt::DashDotDotLine) << int(Qt::SquareCap)
                                  << int(Qt::MiterJoin);
    QTest::newRow("unknown style") << 5 << 1 << 0 << int(Qt::SolidLine) << int(Qt::SquareCap) << int(Qt::MiterJoin);
}

void tst_DesignValues::pen()
{
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(int, penStyle);
    QFETCH(int, penCap);
    QFETCH(int, penJoin);
    StyleStroke stroke;
    stroke.style = style;
    stroke.cap = cap;
    stroke.join = join;
    stroke.width = 3;
    stroke.miterLimit = 7;
    stroke.setColor(Qt::red);
    const QPen pen = createPen(stroke, nullptr);
    QCOMPARE(int(pen.style()), penStyle);
    QCOMPARE(int(pen.capStyle()), penCap);
    QCOMPARE(int(pen.joinStyle()), penJoin);
    QCOMPARE(pen.widthF(), 3.0);
    QCOMPARE(pen.miterLimit(), 7.0);
    QCOMPARE(pen.color(), QColor(Qt::red));

    // A stroke whose fill is None draws nothing, whatever its width.
    stroke.fill.fillType = FillNone;
    QCOMPARE(createPen(stroke, nullptr).style(), Qt::NoPen);
    stroke.setColor(Qt::red);
    stroke.fill.transparent = true;
    QCOMPARE(createPen(stroke, nullptr).style(), Qt::NoPen);
}

void tst_DesignValues::strokeAdjustRect_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("central") << 0 << true << QRectF(-1, -1, 12, 12);
    QTest::newRow("outside") << 2 << true << QRectF(-2, -2, 14, 14);
    QTest::newRow("inside") << 1 << true << QRectF(0, 0, 10, 10);
    QTest::newRow("no fill") << 0 << false << QRectF(0, 0, 10, 10);
}

void tst_DesignValues::strokeAdjustRect()
{
    QFETCH(int, align);
    QFETCH(bool, visible);
    QFETCH(QRectF, expected);
    StyleStroke stroke;
    stroke.width = 2;
    stroke.alignType = align;
    if (visible)
        stroke.setColor(Qt::black);
    QRectF r(0, 0, 10, 10);
    stroke.adjustRect(r);
    QCOMPARE(r, expected);
}

void tst_DesignValues::createFont_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("capitalization");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("qtWeight");
    QTest::addColumn<int>("qtStyle");
    QTest::addColumn<int>("qtCapitalization");
    QTest::addColumn<int>("pixelSize");
    const int defaultPixels = int(QFont().pointSizeF() * 96.0 / 72.0);
    QTest::newRow("450 is regular") << 450 << 0 << 0 << 15.0 << 400 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("300 kept") << 300 << 0 << 0 << 15.0 << 300 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("900 kept") << 900 << 1 << 0 << 15.0 << 900 << int(QFont::StyleItalic) << 0 << 15;
    QTest::newRow("1000 is regular") << 1000 << 0 << 0 << 15.0 << 400 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("oblique drawn upright") << 400 << 2 << 0 << 15.0 << 400 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("unknown style upright") << 400 << 5 << 0 << 15.0 << 400 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("small caps") << 400 << 0 << 3 << 15.0 << 400 << int(QFont::StyleNormal)
                                << int(QFont::SmallCaps) << 15;
    QTest::newRow("capitalization 7") << 400 << 0 << 7 << 15.0 << 400 << int(QFont::StyleNormal) << 0 << 15;
    QTest::newRow("size truncated") << 400 << 0 << 0 << 13.7 << 400 << int(QFont::StyleNormal) << 0 << 13;
    QTest::newRow("huge size bounded") << 400 << 0 << 0 << 1e308 << 400 << int(QFont::StyleNormal) << 0 << 1024;
    QTest::newRow("negative size") << 400 << 0 << 0 << -1e9 << 400 << int(QFont::StyleNormal) << 0 << 1;
    QTest::newRow("size 0 is default") << 400 << 0 << 0 << 0.0 << 400 << int(QFont::StyleNormal) << 0
                                       << defaultPixels;
}

void tst_DesignValues::createFont()
{
    QFETCH(int, weight);
    QFETCH(int, style);
    QFETCH(int, capitalization);
    QFETCH(double, size);
    QFETCH(int, qtWeight);
    QFETCH(int, qtStyle);
    QFETCH(int, qtCapitalization);
    QFETCH(int, pixelSize);
    StyleFont font;
    font.weight = weight;
    font.style = quint8(style);
    font.capitalization = quint8(capitalization);
    font.size = size;
    font.underline = true;
    const QFont f = dc::createFont(font);
    QCOMPARE(int(f.weight()), qtWeight);
    QCOMPARE(int(f.style()), qtStyle);
    QCOMPARE(int(f.capitalization()), qtCapitalization);
    QCOMPARE(f.pixelSize(), pixelSize);
    QVERIFY(f.underline());
    QVERIFY(!f.strikeOut());
    QCOMPARE(f.hintingPreference(), QFont::PreferNoHinting);
}

void tst_DesignValues::fontFromQFont_data()
{
    QTest::addColumn<int>("qtWeight");
    QTest::addColumn<int>("qtStyle");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("style");
    // The stored weight and slant of a QFont, by the format's table.
    QTest::newRow("100") << 100 << int(QFont::StyleNormal) << 400 << 0;
    QTest::newRow("200") << 200 << int(QFont::StyleNormal) << 400 << 0;
    QTest::newRow("300") << 300 << int(QFont::StyleNormal) << 200 << 0;
    QTest::newRow("312") << 312 << int(QFont::StyleNormal) << 300 << 0;
    QTest::newRow("400") << 400 << int(QFont::StyleNormal) << 400 << 0;
    QTest::newRow("500 italic") << 500 << int(QFont::StyleItalic) << 500 << 1;
    QTest::newRow("600") << 600 << int(QFont::StyleNormal) << 600 << 0;
    QTest::newRow("700") << 700 << int(QFont::StyleNormal) << 700 << 0;
    QTest::newRow("800") << 800 << int(QFont::StyleNormal) << 800 << 0;
    QTest::newRow("900 oblique") << 900 << int(QFont::StyleOblique) << 900 << 1;
    QTest::newRow("450") << 450 << int(QFont::StyleNormal) << 400 << 0;
}

void tst_DesignValues::fontFromQFont()
{
    QFETCH(int, qtWeight);
    QFETCH(int, qtStyle);
    QFETCH(int, weight);
    QFETCH(int, style);
    QFont qf(QStringLiteral("Sans"));
    qf.setWeight(QFont::Weight(qtWeight));
    qf.setStyle(QFont::Style(qtStyle));
    qf.setPointSizeF(12);
    StyleFont font(qf);
    QCOMPARE(font.weight, weight);
    QCOMPARE(int(font.style), style);
    QCOMPARE(font.size, 16.0);
    QCOMPARE(font.family, qf.family());
    // A design font built back keeps the stored weight and slants only when italic.
    const QFont back = dc::createFont(font);
    QCOMPARE(int(back.weight()), weight);
    QCOMPARE(int(back.style()), style == 1 ? int(QFont::StyleItalic) : int(QFont::StyleNormal));

    qf.setPixelSize(11);
    font.assign(qf);
    QCOMPARE(font.size, 11.0);
}

void tst_DesignValues::fontEquality()
{
    StyleFont a;
    StyleFont b;
    b.postscriptName = QStringLiteral("Font-Bold");
    QVERIFY(a == b);
    a.postscriptName = QStringLiteral("Font-Regular");
    QVERIFY(a != b);
    a.postscriptName.clear();
    b.lineSpacing = 1;
    QVERIFY(a != b);
}

void tst_DesignValues::fillEquality()
{
    StyleFill fill;
    QVERIFY(fill.isDefault());
    fill.gradient().p1 = QPointF(1e-13, 0);
    QVERIFY(fill.isDefault());
    fill.gradient().p1 = QPointF();
    fill.gradient().radius = 1e-13;
    QVERIFY(!fill.isDefault());

    // A colour in any colour model becomes 8-bit RGB; the link survives setColor.
    StyleFill a;
    a.colorLink = QUuid::createUuid();
    a.setColor(QColor::fromHsvF(0.5, 1, 1));
    QCOMPARE(a.color(), a.color().toRgb()); // equal only when both are RGB
    QVERIFY(!a.colorLink.isNull());
    QCOMPARE(a.resourceIds(), QList<QUuid>{a.colorLink});

    StyleGradient g1;
    g1.stops = {{0, Qt::red}};
    StyleGradient g2 = g1;
    QVERIFY(g1 == g2);
    g2.stops = {{0, Qt::red}, {1, Qt::red}};
    QVERIFY(g1 != g2);
}

void tst_DesignValues::constraintChanges()
{
    const StyleConstraints a(0, false, false, false, false, false, false, 0, 0);
    const StyleConstraints b(0, false, false, false, true, true, false, 0, 0);
    QCOMPARE(a.changes(b), 0x6000);
    QCOMPARE(a.changes(a), 0);
    StyleConstraints c(3, true, true, true, true, true, true, 4, 5);
    StyleConstraints d = a;
    d.apply(c, 0x200 | 0x20000);
    QCOMPARE(d.align, 3);
    QCOMPARE(d.horizontalSpacing, 5.0);
    QCOMPARE(d.verticalSpacing, 0.0);
    QVERIFY(!d.width && !d.left);
}

void tst_DesignValues::effectLists()
{
    auto *s1 = new StyleShapeShadow;
    auto *s2 = new StyleShapeShadow;
    s2->offsetY = 4.000000000001;
    StyleEffects a{s1};
    StyleEffects b{s2};
    QVERIFY(effectsEqual(a, b));
    QVERIFY(!effectsEqual(a, {}));
    s2->blurRadius = 3;
    QVERIFY(!effectsEqual(a, b));

    // Two identical shadows of another kind never compare equal.
    s2->blurRadius = s1->blurRadius;
    s1->type = s2->type = EffectInsideShadow;
    QVERIFY(!effectsEqual(a, b));

    // A clone is a drop shadow of its own.
    s1->type = EffectDropShadow;
    s1->offsetX = 2;
    auto *clone = static_cast<StyleShapeShadow *>(s1->clone());
    deleteEffects(a);
    QCOMPARE(clone->offsetX, 2.0);
    QCOMPARE(clone->blurRadius, 16.0);
    QCOMPARE(clone->fill.color(), QColor::fromRgba(0x28000000));
    QCOMPARE(clone->adjustRect(QRectF(0, 0, 10, 10)), QRectF(-14, -12, 10 + 14 + 18, 10 + 12 + 20));
    delete clone;
    deleteEffects(b);
}

QTEST_MAIN(tst_DesignValues)
#include "tst_design_values.moc"
