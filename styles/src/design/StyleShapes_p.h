/*
 * Declares the shapes a style object tree works with: plain figures, paths, text, and containers
 * for groups, compounds, grids and masks. The figures, the path and the text share the same hooks:
 * applyFrameRect hands in a rectangle, calculateRects returns one and passes the bounding one out
 * through its argument, and copyProperties and isEqual take a generic StyleObject. Text can be
 * sized as a plain string through measureText, or as a document that buildTextDocument fills and
 * fitDocument measures.
 */
#ifndef VORLIN_STYLESHAPES_P_H
#define VORLIN_STYLESHAPES_P_H

#include <QtGui/QBrush>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

class QFontMetricsF;
class QTextDocument;

#include "StyleShape_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

class DC_EXPORT StyleRect : public StyleShapeRoundedObject
{
public:
    explicit StyleRect(StyleObjectTree *tree);
    ~StyleRect() override;
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    bool isProportional() const { return m_proportional; }
    void setProportional(bool on);

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    QRectF m_rect;
    bool m_proportional = false;
};

class DC_EXPORT StyleLine : public StyleShapeObject
{
public:
    explicit StyleLine(StyleObjectTree *tree);
    ~StyleLine() override;
    QPointF p1() const { return m_p1; }
    void setP1(const QPointF &p);
    QPointF p2() const { return m_p2; }
    void setP2(const QPointF &p);

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    QPointF m_p1;
    QPointF m_p2;
};

class DC_EXPORT StyleEllipse : public StyleShapeObject
{
public:
    explicit StyleEllipse(StyleObjectTree *tree);
    ~StyleEllipse() override;
    bool isProportional() const { return m_proportional; }
    void setProportional(bool on);
    QPointF center() const { return m_center; }
    QPointF radius() const { return m_radius; }
    // The init functions write the field and nothing more; no other state of the ellipse changes
    // with them.
    void initCenter(const QPointF &c) { m_center = c; }
    void initRadius(const QPointF &r) { m_radius = r; }
    QRectF ellipseRect() const;

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    bool m_proportional = false;
    QPointF m_center;
    QPointF m_radius;
};

class DC_EXPORT StylePolygon : public StyleShapeObject
{
public:
    explicit StylePolygon(StyleObjectTree *tree);
    ~StylePolygon() override;
    QSizeF polygonSize() const { return m_size; }
    void setPolygonSize(const QSizeF &size);
    int vertexCount() const { return m_vertexCount; }
    void setVertexCount(int count);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double innerRatio() const { return m_innerRatio; }
    void setInnerRatio(double ratio);
    double angle() const { return m_angle; }
    void setAngle(double angle);
    bool isProportional() const { return m_proportional; }
    void setProportional(bool on);

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    template <typename T>
    void setSilently(T &field, const T &value);

    // A default QSizeF is -1 by -1, which is invalid, so a new polygon has no usable size until
    // one is given.
    QSizeF m_size;
    int m_vertexCount = 3;
    double m_cornerRadius = 0;
    double m_innerRatio = 1.0;
    double m_angle = -90.0;
    bool m_proportional = false;
};

// The first four values equal those of QPainterPath::ElementType, where a cubic is one curve
// element followed by two data elements, so a curve's three points must stay together and in
// order. PartClose has no counterpart there: QPainterPath closes a subpath with a line back to its
// start.
enum StylePathPartKind { PartMove = 0, PartLine = 1, PartCurve = 2, PartCurveData = 3, PartClose = 4 };

struct StylePathPart
{
    // Holds a StylePathPartKind in one byte; a default part is a move to the origin.
    quint8 kind = PartMove;
    QPointF point;
};
using StylePathParts = QList<StylePathPart>;

class DC_EXPORT StylePath : public StyleShapeObject
{
public:
    explicit StylePath(StyleObjectTree *tree);
    ~StylePath() override;
    const StylePathParts &parts() const { return m_parts; }
    void setParts(const StylePathParts &parts);
    QPainterPath toPainterPath() const;
    void setFromPainterPath(const QPainterPath &path);

    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    StylePathParts m_parts;
};

// Maps a path from one rectangle onto another with the rules of a path resize.
DC_EXPORT QPainterPath scaledPath(const QPainterPath &path, const QRectF &from, const QRectF &to);

// The kind names the side that follows the text. TextAutoWidth is laid out with width -1 and the
// given height, TextAutoHeight with the given width and height -1, and TextArea takes both sides
// as they are.
enum StyleTextFrameKind { TextAutoWidth = 0, TextAutoHeight = 1, TextArea = 2 };

struct StyleTextFrame
{
    quint8 kind = TextArea;
    // A side of -1 follows the text. A new frame is a TextArea with both sides at -1, so
    // StyleTextPaintInfo::update fills both from the measured size until real ones are set.
    double width = -1;
    double height = -1;
    bool operator==(const StyleTextFrame &o) const
    {
        // Compares exactly and includes a side that layout ignores: two TextAutoWidth frames with
        // widths 10 and 20 are different.
        return kind == o.kind && width == o.width && height == o.height;
    }
};

struct StyleTextAttributes
{
    double lineHeight = -1;
    // A Qt alignment: 0x84 is Qt::AlignHCenter (0x04) with Qt::AlignVCenter (0x80), so new text is
    // centred both ways.
    int align = 0x84;
    double afterSpacing = -1;
    bool operator==(const StyleTextAttributes &o) const
    {
        return lineHeight == o.lineHeight && align == o.align && afterSpacing == o.afterSpacing;
    }
};

// Keeps one raw string and a list of blocks that refer to it by position and length, so text and
// blocks have to be changed together, as setFromDocument does. A block whose font, fill or stroke
// equals the default takes that of the shape when the document is built.
class DC_EXPORT StyleText : public StyleShapeObject
{
public:
    explicit StyleText(StyleObjectTree *tree);
    ~StyleText() override;
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    const StyleFont &font() const { return m_font; }
    void setFont(const StyleFont &font);
    const StyleTextAttributes &attributes() const { return m_attributes; }
    void setAttributes(const StyleTextAttributes &attributes);
    const StyleTextFrame &textFrame() const { return m_textFrame; }
    void setTextFrame(const StyleTextFrame &frame);
    void setTextFrameKind(int kind);
    const QList<StyleTextBlock> &blocks() const { return m_blocks; }
    void setBlocks(const QList<StyleTextBlock> &blocks);
    // Needed before a document is built: buildTextDocument copies only what the blocks cover, so
    // with no blocks the document stays empty and painting falls back to the plain string.
    void ensureBlock();
    void clearTextDocument();
    // The rectangle the text needs when placed in the given one, by its frame kind.
    QRectF layoutRect(const QRectF &rect) const;
    // The rectangle a string needs for a text shape; with useFrame the shape's fixed
    // width or height constraints take the frame's extent.
    static QRectF measureText(StyleShape *text, const QFont &font, const QRectF &rect, const QString &string, bool wrap,
                              bool useFrame);
    // Raw text and one plain block per paragraph of the document.
    void setFromDocument(const QTextDocument *document);

    QSizeF adjustedSize(const QSizeF &offered) override;
    bool hasDependentSize() const override { return true; }
    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    bool usesColorLinks() const override;
    QList<QUuid> colorLinks() const override;
    void colorResourceChanged(const QUuid &id) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    QList<StyleTextBlock> m_blocks;
    StyleTextFrame m_textFrame;
    QString m_text;
    StyleFont m_font;
    StyleTextAttributes m_attributes;
};

class DC_EXPORT StyleGroup : public StyleShapeContainer
{
public:
    explicit StyleGroup(StyleObjectTree *tree);
    ~StyleGroup() override;
};

enum StyleCompoundOperation { CompoundUnknown = 0, CompoundAdd = 1, CompoundSubtract = 2, CompoundIntersect = 3,
                              CompoundExclude = 4 };

class DC_EXPORT StyleCompound : public StyleShapeContainer
{
public:
    explicit StyleCompound(StyleObjectTree *tree);
    ~StyleCompound() override;
    int operation() const { return m_operation; }
    // Stores the number as given; a new compound starts as CompoundUnknown.
    void setOperation(int operation) { m_operation = operation; }
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    int m_operation = CompoundUnknown;
};

class DC_EXPORT StyleGrid : public StyleShapeContainer
{
public:
    // Rows and columns are each counted up to this; only the visible ones are painted.
    static constexpr int MaximumCells = 1000000;

    explicit StyleGrid(StyleObjectTree *tree);
    ~StyleGrid() override;
    QSizeF gridSize() const { return m_gridSize; }
    void initGridSize(const QSizeF &size) { m_gridSize = size; }
    double paddingX() const { return m_paddingX; }
    double paddingY() const { return m_paddingY; }
    void initPadding(double x, double y)
    {
        m_paddingX = x;
        m_paddingY = y;
    }
    // Columns, rows and cell can be read but not set from outside; they stay 0 and empty until the
    // grid fills them in.
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    QRectF cell() const { return m_cell; }

    QSizeF adjustedSize(const QSizeF &offered) override;
    void applyFrameRect(const QRectF &rect, uint flags) override;
    QRectF calculateRects(QRectF &boundingRect) override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    // A side of -1 is not a valid size, so a grid that was never given one can be told from a grid
    // of size 0.
    QSizeF m_gridSize = QSizeF(-1, -1);
    QRectF m_cell;
    double m_paddingX = 0;
    double m_paddingY = 0;
    int m_columns = 0;
    int m_rows = 0;
};

class DC_EXPORT StyleMask : public StyleShapeContainer
{
public:
    explicit StyleMask(StyleObjectTree *tree);
    ~StyleMask() override;
    // The mask stores a count and no list of clip children. clipChildren and contentChildren
    // return their lists by value, so changing such a list leaves the mask as it is.
    int clipCount() const { return m_clipCount; }
    void setClipCount(int count);
    bool isClipChild(const StyleObject *object) const;
    QList<StyleObject *> clipChildren() const;
    QList<StyleObject *> contentChildren() const;

    QRectF calculateRects(QRectF &boundingRect) override;
    void dispose() override;
    void copyProperties(const StyleObject *source, quint64 mask) override;
    bool isEqual(const StyleObject *other) const override;

private:
    int m_clipCount = 0;
};

// Drawing flags added to a text's alignment.
enum StyleTextDrawFlags {
    // Both sets let text run past the rectangle and read an ampersand as a mnemonic mark. The
    // wrapped set breaks lines at words, while the single-line set treats line breaks as spaces.
    TextWrappedFlags = Qt::TextDontClip | Qt::TextShowMnemonic | Qt::TextWordWrap,
    TextSingleLineFlags = Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic
};

// The narrowest width at which the string fits in the height.
DC_EXPORT double textWidthForHeight(const QString &string, const QFontMetricsF &metrics, int flags, double height);
// The narrowest document size whose height stays within maxHeight, searched to the tolerance.
DC_EXPORT QSizeF fitDocumentWidth(QTextDocument *document, double maxHeight, double tolerance);
// A negative width in rect asks for the narrowest fitting width; otherwise the width is the
// wrapping limit. The document may be left at a text width other than the returned one, so set it
// again before drawing.
DC_EXPORT QRectF fitDocument(const QRectF &rect, QTextDocument *document, const QFont &font);
// Clears the document first. A shape that is not a text still has its alignment, font and brush
// applied, but adds no content.
DC_EXPORT void buildTextDocument(QTextDocument *document, const StyleShape *text, const QFont &font, int flags,
                                 const QBrush &brush, const QPen &pen);
DC_EXPORT void buildTextDocumentFor(const StyleShape *text, QTextDocument *document);

} // namespace dc
VORLIN_END_NAMESPACE

#endif
