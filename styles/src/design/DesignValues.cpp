/*
 * Implements comparison, editing and resource linking for the design's value types, and turns
 * fills, strokes and fonts into Qt brushes, pens and fonts. Painting runs from createPen to
 * createBrush, which follows colour links into the tree's theme and hands the resolved value to
 * the gradient or texture helper. Links are looked up again on each call. The unlink and resolve
 * methods instead copy theme values into the object, which then no longer needs its link.
 */
#include "DesignValues_p.h"

#include <QtCore/QVarLengthArray>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

#include "StyleObjectTheme_p.h"
#include "StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

bool StyleTexture::operator==(const StyleTexture &o) const
{
    return width == o.width && height == o.height && scaleBehavior == o.scaleBehavior && uid == o.uid;
}

bool StyleGradient::operator==(const StyleGradient &o) const
{
    return type == o.type && fuzzyEqual(p1, o.p1) && fuzzyEqual(p2, o.p2) && fuzzyEqual(center, o.center)
            && fuzzyEqual(focal, o.focal) && radius == o.radius && angle == o.angle && units == o.units
            && stops == o.stops;
}

void StyleFill::setColor(const QColor &color)
{
    fillType = FillSolid;
    transparent = false;
    opacity = 1.0;
    // Going through rgba() turns any colour into 8-bit RGB. QColor's comparison also looks at the
    // colour spec, so without this an HSV red and an RGB red would make two equal-looking fills
    // differ.
    m_color = QColor::fromRgba(color.rgba());
}

// Unlike setColor, this and setGradient keep the current opacity. None of the three clears
// colorLink, and while a link is set createBrush paints the linked value instead.
void StyleFill::setTexture(const StyleTexture &texture)
{
    fillType = FillTexture;
    transparent = false;
    m_texture = texture;
}

void StyleFill::setGradient(const StyleGradient &gradient)
{
    fillType = FillGradient;
    transparent = false;
    m_gradient = gradient;
}

bool StyleFill::usesResource(const QUuid &id) const
{
    return (!colorLink.isNull() && colorLink == id) || (!m_texture.uid.isNull() && m_texture.uid == id);
}

QList<QUuid> StyleFill::resourceIds() const
{
    QList<QUuid> ids;
    if (!colorLink.isNull())
        ids.append(colorLink);
    if (!m_texture.uid.isNull())
        ids.append(m_texture.uid);
    return ids;
}

// A null id matches any colour link. With a tree the fill takes over the resolved theme value, or
// becomes empty if the chain cannot be resolved; without one it drops the link and falls back on
// its own stored values.
void StyleFill::unlinkResource(const StyleObjectTree *tree, const QUuid &id)
{
    if (!colorLink.isNull() && (id.isNull() || id == colorLink)) {
        if (tree) {
            const StyleFill *value = resolveColorLink(*this, tree);
            *this = value ? *value : StyleFill();
        }
        // Cleared last, because resolveColorLink starts from this id.
        colorLink = QUuid();
        return;
    }
    if (m_texture.uid == id) {
        m_texture.uid = QUuid();
        if (fillType == FillTexture) {
            fillType = FillNone;
            transparent = true;
        }
    }
}

bool StyleFill::isDefault() const
{
    static const StyleFill def;
    return *this == def;
}

bool StyleFill::operator==(const StyleFill &o) const
{
    return fillType == o.fillType && m_color == o.m_color && m_texture == o.m_texture && m_gradient == o.m_gradient
            && transparent == o.transparent && opacity == o.opacity && colorLink == o.colorLink;
}

// Grows rect by what the stroke paints outside the path. With width 4 each side moves out by 2
// when centred, by 4 when outside and not at all when inside.
void StyleStroke::adjustRect(QRectF &rect) const
{
    if (!isVisible())
        return;
    double d = 0;
    if (alignType == AlignCentral)
        d = width / 2.0;
    else if (alignType == AlignOutside)
        d = width;
    if (d != 0)
        rect.adjust(-d, -d, d, d);
}

bool StyleStroke::operator==(const StyleStroke &o) const
{
    return style == o.style && alignType == o.alignType && cap == o.cap && join == o.join && fill == o.fill
            && width == o.width && miterLimit == o.miterLimit;
}

StyleFont::StyleFont(const QFont &font) { assign(font); }

// Starts from a fresh StyleFont, so the link, PostScript name and spacings of the earlier value
// are lost.
void StyleFont::assign(const QFont &font)
{
    *this = StyleFont();
    family = font.family();
    const int cap = int(font.capitalization());
    capitalization = quint8(cap >= 1 && cap <= 4 ? cap : 0);
    // Any slant is stored as italic: the format keeps no oblique a QFont could tell apart.
    style = font.style() != QFont::StyleNormal ? FontItalic : FontNormal;
    underline = font.underline();
    strikeThrough = font.strikeOut();
    // pixelSize() is -1 for a font set in points; the points then become pixels at 96 dpi, so 12
    // pt gives 16.
    size = font.pixelSize() > 0 ? double(font.pixelSize()) : font.pointSizeF() * 96.0 / 72.0;
    // The weight table of the format, which stored designs were written with.
    switch (int(font.weight())) {
    case 300:
        weight = 200;
        break;
    case 312:
        weight = 300;
        break;
    case 500:
    case 600:
    case 700:
    case 800:
    case 900:
        weight = int(font.weight());
        break;
    // Weights not listed, such as 100 or 200, are stored as 400.
    default:
        weight = 400;
        break;
    }
}

QList<QUuid> StyleFont::resourceIds() const
{
    QList<QUuid> ids;
    if (!fontLink.isNull())
        ids.append(fontLink);
    return ids;
}

// Copies one level only: a link held by the theme font itself is not followed. Without a tree or
// theme the font keeps its own values, yet the link is cleared either way.
void StyleFont::resolveLink(const StyleObjectTree *tree)
{
    if (!fontLink.isNull() && tree && tree->theme()) {
        const StyleFont &src = tree->theme()->fontValueById(fontLink).font;
        postscriptName = src.postscriptName;
        family = src.family;
        weight = src.weight;
        style = src.style;
        letterSpacing = src.letterSpacing;
        charSpacing = src.charSpacing;
        lineSpacing = src.lineSpacing;
        size = src.size;
        capitalization = src.capitalization;
        underline = src.underline;
        strikeThrough = src.strikeThrough;
    }
    fontLink = QUuid();
}

bool StyleFont::operator==(const StyleFont &o) const
{
    // PostScript names count only when both sides have one. Equality is therefore not transitive:
    // a font without a name can equal two fonts whose names differ, so it does not suit a hash
    // key.
    if (!postscriptName.isEmpty() && !o.postscriptName.isEmpty() && postscriptName != o.postscriptName)
        return false;
    return family == o.family && weight == o.weight && style == o.style && size == o.size
            && letterSpacing == o.letterSpacing && charSpacing == o.charSpacing && lineSpacing == o.lineSpacing
            && underline == o.underline && strikeThrough == o.strikeThrough && capitalization == o.capitalization
            && fontLink == o.fontLink;
}

StyleConstraints::StyleConstraints(int align, bool width, bool height, bool left, bool top, bool right, bool bottom,
                                   double verticalSpacing, double horizontalSpacing)
    : align(align), verticalSpacing(verticalSpacing), horizontalSpacing(horizontalSpacing), width(width),
      height(height), left(left), top(top), right(right), bottom(bottom)
{
}

// Gives one bit for each field that differs, so a change of align and top yields 0x200 | 0x4000 =
// 0x4200. Passing the mask to apply with the same other value carries over just those fields.
int StyleConstraints::changes(const StyleConstraints &o) const
{
    int mask = 0;
    if (align != o.align)
        mask |= ConstraintAlignBit;
    if (width != o.width)
        mask |= ConstraintWidthBit;
    if (height != o.height)
        mask |= ConstraintHeightBit;
    if (left != o.left)
        mask |= ConstraintLeftBit;
    if (right != o.right)
        mask |= ConstraintRightBit;
    if (top != o.top)
        mask |= ConstraintTopBit;
    if (bottom != o.bottom)
        mask |= ConstraintBottomBit;
    if (verticalSpacing != o.verticalSpacing)
        mask |= ConstraintVerticalSpacingBit;
    if (horizontalSpacing != o.horizontalSpacing)
        mask |= ConstraintHorizontalSpacingBit;
    return mask;
}

StyleConstraints &StyleConstraints::apply(const StyleConstraints &o, int mask)
{
    if (mask & ConstraintAlignBit)
        align = o.align;
    if (mask & ConstraintWidthBit)
        width = o.width;
    if (mask & ConstraintHeightBit)
        height = o.height;
    if (mask & ConstraintLeftBit)
        left = o.left;
    if (mask & ConstraintRightBit)
        right = o.right;
    if (mask & ConstraintTopBit)
        top = o.top;
    if (mask & ConstraintBottomBit)
        bottom = o.bottom;
    if (mask & ConstraintVerticalSpacingBit)
        verticalSpacing = o.verticalSpacing;
    if (mask & ConstraintHorizontalSpacingBit)
        horizontalSpacing = o.horizontalSpacing;
    return *this;
}

StyleShapeEffect::~StyleShapeEffect() = default;

StyleShapeShadow::StyleShapeShadow()
{
    type = EffectDropShadow;
    // Black at alpha 0x28, 40 of 255 or about 16 percent. setColor also makes the fill solid and
    // clears transparent, without which the shadow would not paint.
    fill.setColor(QColor::fromRgba(0x28000000));
}

StyleShapeEffect *StyleShapeShadow::clone() const
{
    auto *copy = new StyleShapeShadow;
    copy->type = EffectDropShadow;
    copy->blurRadius = blurRadius;
    copy->offsetX = offsetX;
    copy->offsetY = offsetY;
    copy->fill = fill;
    return copy;
}

// Grows rect by the blur, shifted by the offset. The defaults, blur 16 and offset (0, 4), add 16
// left and right, 12 above and 20 below. The qMax calls stop a large offset from shrinking a side:
// offsetX 20 adds 0 on the left and 36 on the right.
QRectF StyleShapeShadow::adjustRect(const QRectF &rect) const
{
    const double r = blurRadius > 0 ? blurRadius : 0;
    return rect.adjusted(-qMax(r - offsetX, 0.0), -qMax(r - offsetY, 0.0), qMax(r + offsetX, 0.0),
                         qMax(r + offsetY, 0.0));
}

// Compares in list order. A null entry or an effect that is not a drop shadow makes the result
// false, even for a list compared with itself.
bool effectsEqual(const StyleEffects &a, const StyleEffects &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const StyleShapeEffect *x = a.at(i);
        const StyleShapeEffect *y = b.at(i);
        if (!x || !y || x->type != EffectDropShadow || y->type != EffectDropShadow)
            return false;
        const auto *sx = static_cast<const StyleShapeShadow *>(x);
        const auto *sy = static_cast<const StyleShapeShadow *>(y);
        if (sx->blurRadius != sy->blurRadius
            || !fuzzyEqual(QPointF(sx->offsetX, sx->offsetY), QPointF(sy->offsetX, sy->offsetY))
            || sx->fill != sy->fill)
            return false;
    }
    return true;
}

void deleteEffects(StyleEffects &effects)
{
    while (!effects.isEmpty())
        delete effects.takeFirst();
}

// Deep copy whose effects the caller must release, for instance with deleteEffects. Null entries
// are dropped, so the result can be shorter than the input.
StyleEffects cloneEffects(const StyleEffects &effects)
{
    StyleEffects copies;
    copies.reserve(effects.size());
    for (const StyleShapeEffect *e : effects) {
        if (e)
            copies.append(e->clone());
    }
    return copies;
}

namespace {

// Deep enough for any sane design; a longer chain is treated like a loop.
constexpr int MaxLinkDepth = 32;

QColor withOpacity(QColor c, double opacity)
{
    if (opacity != 1.0)
        c.setAlphaF(float(qBound(0.0, c.alphaF() * opacity, 1.0)));
    return c;
}

QImage imageWithOpacity(const QImage &source, double opacity)
{
    if (opacity == 1.0 || source.isNull())
        return source;
    // Format_ARGB32 keeps colour apart from alpha, so scaling the alpha byte is enough; a
    // premultiplied format would need all four channels scaled. With opacity 0.5 an alpha of 200
    // becomes 100.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qBound(0, qRound(qAlpha(p) * opacity), 255));
        }
    }
    return image.convertToFormat(source.format());
}

QBrush textureBrush(const StyleFill &fill, const QSizeF &size, const StyleObjectTree *tree)
{
    const StyleTexture &texture = fill.texture();
    if (texture.uid.isNull() || !tree || !tree->theme())
        return QBrush(Qt::NoBrush);
    const StyleObjectTheme *theme = tree->theme();
    const int index = theme->indexOfImageResource(texture.uid);
    if (index < 0)
        return QBrush();
    // Opacity is baked into the pixels because a QBrush has no opacity of its own.
    const QImage image = imageWithOpacity(theme->imageResource(index).image, fill.opacity);
    if (image.isNull())
        return QBrush(Qt::NoBrush);
    // Limits the scaling target to 5000 pixels a side. A side under half a pixel rounds to 0, and
    // the branches that scale then give no brush.
    const QSize capped(qRound(qMin(size.width(), 5000.0)), qRound(qMin(size.height(), 5000.0)));
    QBrush brush;
    switch (texture.scaleBehavior) {
    case ScaleFill:
        if (capped.isEmpty())
            return QBrush(Qt::NoBrush);
        brush.setTextureImage(image.scaled(capped, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        break;
    case ScaleCover:
        brush.setTextureImage(image);
        break;
    case ScaleFit: {
        const QSize canvasSize(qRound(size.width()), qRound(size.height()));
        if (capped.isEmpty() || canvasSize.isEmpty())
            return QBrush(Qt::NoBrush);
        // Expanding covers the whole canvas, and the centred overflow is cut off. A 200 by 100
        // image in a 100 by 100 shape keeps its size and is drawn at x = (100 - 200) / 2 = -50, so
        // its middle half shows.
        const QImage scaled = image.scaled(capped, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be filled before painting.
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        const QPointF origin((size.width() - scaled.width()) / 2.0, (size.height() - scaled.height()) / 2.0);
        p.drawImage(QRectF(origin, QSizeF(scaled.size())), scaled);
        p.end();
        brush.setTextureImage(canvas);
        break;
    }
    default:
        return QBrush(Qt::NoBrush);
    }
    return brush;
}

QBrush gradientBrush(const StyleFill &fill, const QSizeF &size)
{
    const StyleGradient &g = fill.gradient();
    QPointF p1 = g.p1, p2 = g.p2, center = g.center, focal = g.focal;
    double radius = g.radius;
    // UnitsUnknown, the default, is treated like the bounding-box units, as fractions of the size.
    // For a 200 by 100 shape p2 (1, 0.5) becomes (200, 50), and a radius of 0.5 becomes 50, taken
    // from the shorter side.
    if (g.units != UnitsSpace) {
        const auto scale = [&size](const QPointF &p) { return QPointF(p.x() * size.width(), p.y() * size.height()); };
        p1 = scale(p1);
        p2 = scale(p2);
        center = scale(center);
        focal = scale(focal);
        radius *= qMin(size.width(), size.height());
    }
    QGradientStops stops;
    stops.reserve(g.stops.size());
    for (const StyleGradientStop &s : g.stops)
        stops.append(QGradientStop(s.offset, withOpacity(s.color, fill.opacity)));
    switch (g.type) {
    case GradientLinear: {
        QLinearGradient lg(p1, p2);
        lg.setStops(stops);
        return QBrush(lg);
    }
    case GradientRadial: {
        QRadialGradient rg(center, radius, focal);
        rg.setStops(stops);
        return QBrush(rg);
    }
    case GradientAngular: {
        QConicalGradient cg(center, g.angle);
        cg.setStops(stops);
        return QBrush(cg);
    }
    default:
        return QBrush(Qt::NoBrush);
    }
}

} // namespace

const StyleFill *resolveColorLink(const StyleFill &fill, const StyleObjectTree *tree)
{
    // Tested before the tree, so an unlinked fill resolves to itself even without one.
    if (fill.colorLink.isNull())
        return &fill;
    if (!tree || !tree->theme())
        return nullptr;
    const StyleObjectTheme *theme = tree->theme();
    QVarLengthArray<QUuid, 8> visited;
    const StyleFill *current = &fill;
    while (!current->colorLink.isNull()) {
        const QUuid id = current->colorLink;
        // For two colours that link to each other, the first id comes up again on the third step
        // and ends the walk. The size test lets 32 links through and refuses the 33rd.
        if (visited.contains(id) || visited.size() >= MaxLinkDepth)
            return nullptr;
        visited.append(id);
        current = &theme->colorValueById(id);
    }
    return current;
}

QBrush createBrush(const StyleFill &fill, const QSizeF &size, const StyleObjectTree *tree)
{
    // The fill's own transparent flag wins over its link. Past this test, type, colour and opacity
    // come from the resolved value, and those of the linking fill are ignored.
    if (fill.transparent)
        return QBrush(Qt::NoBrush);
    const StyleFill *value = &fill;
    if (!fill.colorLink.isNull()) {
        value = resolveColorLink(fill, tree);
        if (!value || value->transparent)
            return QBrush(Qt::NoBrush);
    }
    switch (value->fillType) {
    case FillSolid:
        return QBrush(withOpacity(value->color(), value->opacity), Qt::SolidPattern);
    case FillGradient:
        return gradientBrush(*value, size);
    case FillTexture:
        return textureBrush(*value, size, tree);
    default:
        return QBrush(Qt::NoBrush);
    }
}

QPen createPen(const StyleStroke &stroke, const StyleObjectTree *tree)
{
    if (!stroke.isVisible())
        return QPen(Qt::NoPen);
    // The size passed is a square of the stroke width, so fractional gradient points and scaled
    // textures on a stroke are measured against that and not against the shape.
    const QBrush brush = createBrush(stroke.fill, QSizeF(stroke.width, stroke.width), tree);
    if (brush.style() == Qt::NoBrush)
        return QPen(Qt::NoPen);
    Qt::PenStyle penStyle = Qt::SolidLine;
    // Qt numbers its line styles one higher because 0 is NoPen: StrokeDash 1 becomes Qt::DashLine
    // 2. Other values stay solid.
    if (stroke.style >= StrokeDash && stroke.style <= StrokeDashDotDot)
        penStyle = Qt::PenStyle(stroke.style + 1);
    Qt::PenCapStyle cap = Qt::SquareCap;
    if (stroke.cap == CapFlat)
        cap = Qt::FlatCap;
    else if (stroke.cap == CapRound)
        cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    if (stroke.join == JoinBevel)
        join = Qt::BevelJoin;
    else if (stroke.join == JoinRound)
        join = Qt::RoundJoin;
    QPen pen(brush, stroke.width, penStyle, cap, join);
    pen.setMiterLimit(stroke.miterLimit);
    return pen;
}

// Reads only the font's own fields, so a linked font needs resolveLink first. Spacings and the
// PostScript name are not carried into the QFont.
QFont createFont(const StyleFont &font)
{
    QFont f;
    if (!font.family.isEmpty())
        f.setFamily(font.family);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    const int w = font.weight;
    f.setWeight(QFont::Weight((w >= 100 && w <= 900 && w % 100 == 0) ? w : 400));
    if (font.capitalization >= 1 && font.capitalization <= 4)
        f.setCapitalization(QFont::Capitalization(font.capitalization));
    else
        f.setCapitalization(QFont::MixedCase);
    // Only italic slants: an oblique design font is drawn upright.
    f.setStyle(font.style == FontItalic ? QFont::StyleItalic : QFont::StyleNormal);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeThrough);
    // A document's size is bounded to what a glyph cache can hold.
    constexpr double maximumPixels = 1024.0;
    // Size 0 stands for the default font's size, changed from points to pixels. Otherwise NaN,
    // which is not equal to itself, gives 1 pixel, and other sizes are bounded and cut to a whole
    // number, so 15.9 gives 15.
    if (font.size == 0)
        f.setPixelSize(int(QFont().pointSizeF() * 96.0 / 72.0));
    else
        f.setPixelSize(font.size == font.size ? int(qBound(1.0, font.size, maximumPixels)) : 1);
    return f;
}

} // namespace dc
VORLIN_END_NAMESPACE
