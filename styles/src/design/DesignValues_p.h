/*
 * Defines the value types of a design's styling, the enumerations they store and the functions
 * that turn them into Qt paint objects. Fills and fonts hold their own values and may also link by
 * id to an entry in the theme, which is looked up through the StyleObjectTree passed in at the
 * time of use. All but the effects are plain values to copy and compare; effects are polymorphic,
 * held by pointer, copied with cloneEffects and released with deleteEffects.
 */
#ifndef VORLIN_DESIGNVALUES_P_H
#define VORLIN_DESIGNVALUES_P_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPen>

#include "DesignGlobal_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

enum StyleFillType { FillNone = 0, FillSolid = 1, FillGradient = 2, FillTexture = 3 };
// textureBrush stretches the image to the shape for ScaleFill, repeats it at its own size for
// ScaleCover, and for ScaleFit scales it in proportion until it covers the shape and cuts off the
// overflow.
enum StyleScaleBehavior { ScaleFill = 0, ScaleCover = 1, ScaleFit = 2 };
enum StyleGradientType { GradientLinear = 0, GradientRadial = 1, GradientAngular = 2 };
enum StyleGradientUnits { UnitsUnknown = 0, UnitsObjectBoundingBox = 1, UnitsSpace = 2 };
// createPen adds 1 to the dashed values to get a Qt::PenStyle, so their order must stay.
enum StyleStrokeStyle { StrokeSolid = 0, StrokeDash = 1, StrokeDot = 2, StrokeDashDot = 3, StrokeDashDotDot = 4 };
enum StyleStrokeAlign { AlignCentral = 0, AlignInside = 1, AlignOutside = 2 };
enum StyleStrokeCap { CapFlat = 0, CapSquare = 1, CapRound = 2 };
enum StyleStrokeJoin { JoinMiter = 0, JoinBevel = 1, JoinRound = 2 };
enum StyleFontStyle { FontNormal = 0, FontItalic = 1, FontOblique = 2 };
enum StyleConstraintAlign { ConstraintNone = 0, ConstraintTop = 1, ConstraintBottom = 2, ConstraintLeft = 3,
                            ConstraintRight = 4 };
enum StyleEffectType { EffectDropShadow = 0, EffectInsideShadow = 1 };

// uid names an image in the theme. width and height take part in comparison, but textureBrush
// scales to the size it is given and does not read them.
struct DC_EXPORT StyleTexture
{
    int scaleBehavior = ScaleCover;
    double width = 0;
    double height = 0;
    QUuid uid;
    bool operator==(const StyleTexture &o) const;
    bool operator!=(const StyleTexture &o) const { return !(*this == o); }
};

struct StyleGradientStop
{
    double offset = 0;
    QColor color;
    bool operator==(const StyleGradientStop &o) const { return offset == o.offset && color == o.color; }
};

struct DC_EXPORT StyleGradient
{
    QList<StyleGradientStop> stops;
    int type = GradientLinear;
    QPointF p1;
    QPointF p2;
    QPointF center;
    double radius = 0;
    double angle = 0;
    QPointF focal;
    // With any value but UnitsSpace the points and radius are fractions of the painted size.
    int units = UnitsUnknown;
    bool operator==(const StyleGradient &o) const;
    bool operator!=(const StyleGradient &o) const { return !(*this == o); }
};

class DC_EXPORT StyleFill
{
public:
    // A default fill is both FillNone and transparent; setColor, setTexture and setGradient change
    // the two together.
    int fillType = FillNone;
    bool transparent = true;
    double opacity = 1.0;
    // Only the member that fillType selects is painted, but all three are kept and compared. Two
    // fills of the same colour therefore differ if one still holds an old gradient.
    QColor m_color;
    StyleTexture m_texture;
    StyleGradient m_gradient;
    // When set, painting uses the theme's value in place of the members above, except that
    // transparent still hides the fill.
    QUuid colorLink;

    void setColor(const QColor &color);
    void setTexture(const StyleTexture &texture);
    void setGradient(const StyleGradient &gradient);
    void setColorLink(const QUuid &id) { colorLink = id; }
    // Writing through the non-const accessors leaves fillType and transparent alone, so use the
    // setters to change what is painted.
    QColor &color() { return m_color; }
    const QColor &color() const { return m_color; }
    StyleTexture &texture() { return m_texture; }
    const StyleTexture &texture() const { return m_texture; }
    StyleGradient &gradient() { return m_gradient; }
    const StyleGradient &gradient() const { return m_gradient; }

    bool usesResource(const QUuid &id) const;
    QList<QUuid> resourceIds() const;
    void unlinkResource(const StyleObjectTree *tree, const QUuid &id);
    bool isDefault() const;

    bool operator==(const StyleFill &o) const;
    bool operator!=(const StyleFill &o) const { return !(*this == o); }
};

class DC_EXPORT StyleStroke
{
public:
    int style = StrokeSolid;
    // adjustRect reads this, but createPen does not, as a QPen has no alignment.
    int alignType = AlignCentral;
    int cap = CapSquare;
    int join = JoinMiter;
    StyleFill fill;
    double width = 1;
    double miterLimit = 1;

    void setFill(const StyleFill &f) { fill = f; }
    void setColor(const QColor &color) { fill.setColor(color); }
    void setColorLink(const QUuid &id) { fill.setColorLink(id); }
    bool usesResource(const QUuid &id) const { return fill.usesResource(id); }
    void unlinkResource(const StyleObjectTree *tree, const QUuid &id) { fill.unlinkResource(tree, id); }
    QList<QUuid> resourceIds() const { return fill.resourceIds(); }
    // Whether the stroke paints at all: a None or transparent fill draws nothing.
    bool isVisible() const { return fill.fillType != FillNone && !fill.transparent; }
    void adjustRect(QRectF &rect) const;

    bool operator==(const StyleStroke &o) const;
    bool operator!=(const StyleStroke &o) const { return !(*this == o); }
};

class DC_EXPORT StyleFont
{
public:
    StyleFont() = default;
    explicit StyleFont(const QFont &font);
    void assign(const QFont &font);

    QString postscriptName;
    QString family;
    int weight = 400;
    quint8 style = FontNormal;
    double letterSpacing = 0;
    double charSpacing = 0;
    double lineSpacing = 0;
    // In pixels; 0 makes createFont take the default font's size.
    double size = 15;
    quint8 capitalization = 0;
    bool underline = false;
    bool strikeThrough = false;
    QUuid fontLink;

    const QString &getFamily() const { return family; }
    void setFamily(const QString &v) { family = v; }
    void setPostscriptName(const QString &v) { postscriptName = v; }
    void setWeight(int v) { weight = v; }
    // Keeps the low 8 bits only, so 256 would be stored as 0; setCapitalization does the same.
    void setStyle(int v) { style = quint8(v); }
    void setLetterSpacing(double v) { letterSpacing = v; }
    void setCharSpacing(double v) { charSpacing = v; }
    void setLineSpacing(double v) { lineSpacing = v; }
    void setSize(double v) { size = v; }
    void setCapitalization(int v) { capitalization = quint8(v); }
    void setUnderline(bool v) { underline = v; }
    void setStrikeThrough(bool v) { strikeThrough = v; }
    void setFontLink(const QUuid &v) { fontLink = v; }

    bool usesResource(const QUuid &id) const { return !fontLink.isNull() && fontLink == id; }
    QList<QUuid> resourceIds() const;
    void resolveLink(const StyleObjectTree *tree);

    bool operator==(const StyleFont &o) const;
    bool operator!=(const StyleFont &o) const { return !(*this == o); }
};

// Change-mask bits of the constraint fields (shared numbering with the object model).
enum : quint64 {
    // Each field needs a bit of its own, and changes() returns an int, so the bits must stay
    // within 31.
    ConstraintAlignBit = 0x200,
    ConstraintWidthBit = 0x400,
    ConstraintHeightBit = 0x800,
    ConstraintLeftBit = 0x1000,
    ConstraintRightBit = 0x2000,
    ConstraintTopBit = 0x4000,
    ConstraintBottomBit = 0x8000,
    ConstraintVerticalSpacingBit = 0x10000,
    ConstraintHorizontalSpacingBit = 0x20000,
};

class DC_EXPORT StyleConstraints
{
public:
    StyleConstraints() = default;
    // Six bools in a row are easy to swap: left and top come before right and bottom, and the
    // vertical spacing before the horizontal.
    StyleConstraints(int align, bool width, bool height, bool left, bool top, bool right, bool bottom,
                     double verticalSpacing, double horizontalSpacing);

    int align = ConstraintNone;
    double verticalSpacing = 0;
    double horizontalSpacing = 0;
    bool width = false;
    bool height = false;
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    int getAlign() const { return align; }
    void setAlign(int v) { align = v; }
    void setWidth(bool v) { width = v; }
    void setHeight(bool v) { height = v; }
    void setLeft(bool v) { left = v; }
    void setTop(bool v) { top = v; }
    void setRight(bool v) { right = v; }
    void setBottom(bool v) { bottom = v; }
    void setVerticalSpacing(double v) { verticalSpacing = v; }
    void setHorizontalSpacing(double v) { horizontalSpacing = v; }

    int changes(const StyleConstraints &other) const;
    StyleConstraints &apply(const StyleConstraints &other, int mask);

    // Equality rests on changes(), so a new field without a bit there and in apply would be
    // neither compared nor carried over.
    bool operator==(const StyleConstraints &o) const { return changes(o) == 0; }
    bool operator!=(const StyleConstraints &o) const { return changes(o) != 0; }
};

struct DC_EXPORT StyleTextBlock
{
    StyleFont font;
    StyleFill fill;
    StyleStroke stroke;
    // The range takes part in equality, so the same style over another range is a different block.
    int pos = 0;
    int len = 0;
    bool operator==(const StyleTextBlock &o) const
    {
        return font == o.font && fill == o.fill && stroke == o.stroke && pos == o.pos && len == o.len;
    }
    bool operator!=(const StyleTextBlock &o) const { return !(*this == o); }
};

class DC_EXPORT StyleShapeEffect
{
public:
    // Virtual because deleteEffects deletes through the base pointer.
    virtual ~StyleShapeEffect();
    virtual StyleShapeEffect *clone() const = 0;
    virtual QRectF adjustRect(const QRectF &rect) const = 0;
    // Other effect classes must set their own value, since effectsEqual casts an effect tagged
    // EffectDropShadow to StyleShapeShadow.
    int type = EffectDropShadow;
};

class DC_EXPORT StyleShapeShadow : public StyleShapeEffect
{
public:
    StyleShapeShadow();
    StyleShapeEffect *clone() const override;
    QRectF adjustRect(const QRectF &rect) const override;

    double blurRadius = 16;
    double offsetX = 0;
    double offsetY = 4;
    StyleFill fill;
};

using StyleEffects = QList<StyleShapeEffect *>;

DC_EXPORT bool effectsEqual(const StyleEffects &a, const StyleEffects &b);
// Deletes the effects front to back and empties the list.
DC_EXPORT void deleteEffects(StyleEffects &effects);
// A list copied by assignment shares its effects, so only one such copy may go to deleteEffects;
// this function gives an independent list.
DC_EXPORT StyleEffects cloneEffects(const StyleEffects &effects);

DC_EXPORT QBrush createBrush(const StyleFill &fill, const QSizeF &size, const StyleObjectTree *tree);
DC_EXPORT QPen createPen(const StyleStroke &stroke, const StyleObjectTree *tree);
DC_EXPORT QFont createFont(const StyleFont &font);

// Follows a chain of colour links to the value that paints. Answers null for
// a chain that comes back on itself or runs too deep, and the shared empty
// value for an id the theme table does not hold.
DC_EXPORT const StyleFill *resolveColorLink(const StyleFill &fill, const StyleObjectTree *tree);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
