#ifndef VORLIN_GRAPHICPRIMITIVE_H
#define VORLIN_GRAPHICPRIMITIVE_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QVariant>
#include <QtGui/QCursor>
#include <QtGui/QPen>
#include <QtGui/QRegion>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;
class QPalette;
class QTextDocument;
class QWheelEvent;
class QMouseEvent;
class QFocusEvent;
class QKeyEvent;
class QInputMethodEvent;
class QContextMenuEvent;
class QHelpEvent;
class QEvent;

VORLIN_BEGIN_NAMESPACE

class GraphicControl;
class GraphicPrimitive;
class GridDragDropObject;

// A clip rectangle, in its owner's client coordinates, for the owner's masked children.
class VORLIN_GRID_EXPORT GraphicPrimitiveMask
{
public:
    GraphicPrimitive *owner() const { return m_owner; }
    const QRect &rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    // Forgets the rectangle and unmasks every child of the owner.
    void clear();

private:
    friend class GraphicPrimitive;
    GraphicPrimitive *m_owner = nullptr;
    QRect m_rect;
};

struct VlnPaintData
{
    GraphicPrimitive *primitive;
    double opacity;
    QPoint offset;
    QRegion clip;
};

// A light drawing node of a retained tree hosted by one GraphicControl. Not a QObject:
// everything reaches it through the control. Kept without a private object on purpose:
// a grid holds tens of thousands of them and walks them on every paint and hit test.
class VORLIN_GRID_EXPORT GraphicPrimitive
{
public:
    enum StateBit : unsigned char {
        Visible = 0x01,
        Pressed = 0x02,
        DoubleClicked = 0x04,
        Transparent = 0x08,
        Masked = 0x10,
        UpdatePending = 0x20,
        HasCursor = 0x40,
        // Draws inside its rectangle, or sets the clip first where it cannot tell (paper only).
        // On screen its plain texts may be drawn after it: what it draws over them comes through
        // vln_payOwedClip first.
        KeepsInside = 0x80
    };

    GraphicPrimitive(GraphicControl *control, GraphicPrimitive *parent);
    explicit GraphicPrimitive(GraphicPrimitive *parent);
    virtual ~GraphicPrimitive();

    void init(GraphicControl *control, GraphicPrimitive *parent);

    // Tree
    void setParentGP(GraphicPrimitive *parent);
    GraphicPrimitive *parentGP() const { return m_parent; }
    const QList<GraphicPrimitive *> &childrenGP() const { return m_children; }
    GraphicControl *control() const;
    void raise();
    void lower();
    void deleteChildren();

    // Geometry and look
    virtual QRect rect() const { return m_rect; }
    void setRect(const QRect &rect);
    int left() const { return m_rect.left(); }
    int top() const { return m_rect.top(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    void setWidth(int width);
    void setHeight(int height);
    virtual int borderLeft() const;
    virtual int borderRight() const;
    virtual int borderTop() const;
    virtual int borderBottom() const;
    virtual const QPen &borderPen() const;
    void setBorder(int width);
    void setBorder(int left, int right, int top, int bottom);
    void setBorderLeft(int width);
    void setBorderRight(int width);
    void setBorderTop(int width);
    void setBorderBottom(int width);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    QBrush borderBrush() const;
    void setBorderBrush(const QBrush &brush);
    void setBorderPen(const QPen &pen);

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    bool transparent() const { return m_state & Transparent; }
    void setTransparent(bool transparent);
    virtual QCursor cursor() const;
    virtual bool hasCursor() const;
    void setCursor(const QCursor &cursor);
    bool isMasked() const { return m_state & Masked; }
    void setMasked(bool masked);
    GraphicPrimitiveMask &mask() { return m_mask; }
    const GraphicPrimitiveMask &mask() const { return m_mask; }

    virtual void setVisibility(bool visible);
    bool visibility() const { return m_state & Visible; }
    bool visibleOnScreen() const;
    virtual QRect boundedRect() const;
    virtual QRect viewRect() const;
    virtual void updateLayout();
    virtual bool scrollable() const;
    virtual bool embeded() const;
    virtual QSize sizeHint() const { return QSize(50, 10); }

    // Focus and mouse state
    void setFocus();
    void clearFocus();
    bool hasFocus() const;
    bool isMouseOver() const;
    bool isMouseOverRecursive() const;
    bool isPressed() const { return m_state & Pressed; }
    bool isDoubleClicked() const { return m_state & DoubleClicked; }
    bool checkClickEvent(QMouseEvent *event, bool allowDoubleClick, Qt::MouseButton button) const;

    // Repainting
    void update();
    void repaint();
    void update(const QRect &rect);
    void repaint(const QRect &rect);
    bool isUpdating() const { return m_state & UpdatePending; }

    // Coordinates
    QPoint mapToSite(const QPoint &point) const;
    QPoint mapFromSite(const QPoint &point) const;
    QPoint mapToGlobal(const QPoint &point) const;
    QPoint mapFromGlobal(const QPoint &point) const;
    QPoint mapViewportToSite(const QPoint &point) const;
    QPoint mapViewportFromSite(const QPoint &point) const;
    QPoint mapViewportToGlobal(const QPoint &point) const;
    QPoint mapViewportFromGlobal(const QPoint &point) const;
    QRect translateToSiteRect(const QRect &rect) const;
    QRect translateFromSiteRect(const QRect &rect) const;

    // Painting and hit testing
    void paint(QPainter *painter, int x, int y, int scrollX, int scrollY, double opacity, const QRegion &clip);
    static void paintData(QPainter *painter, const VlnPaintData &data);
    static void drawBorderPrimitive(QPainter &painter, QPen pen, const QRect &rect, const QRect &unused, int left,
                                    int right, int top, int bottom);
    void print(QPainter &painter);
    // The clip pass over this subtree alone, with the region the whole pass would give this node.
    void clipPassSubtree(double windowOpacity, const QRect &widgetRect);
    GraphicPrimitive *hitTest(const QPoint &point, int x, int y, int scrollX, int scrollY, const QRect &clip);

    // Hooks delivered by the control
    virtual void paintEvent(QPainter &painter);
    virtual void resizeEvent(const QRect &rect);
    virtual void wheelEvent(const QPoint &pos, QWheelEvent *event);
    virtual void focusInEvent(QFocusEvent *event);
    virtual void focusOutEvent(QFocusEvent *event);
    virtual void mouseMoveEvent(const QPoint &pos, QMouseEvent *event);
    virtual void mousePressEvent(const QPoint &pos, QMouseEvent *event);
    virtual void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event);
    virtual void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event);
    virtual void mouseOverEvent(const QPoint &pos);
    virtual void mouseOutEvent();
    virtual void keyPressEvent(QKeyEvent *event);
    virtual void keyReleaseEvent(QKeyEvent *event);
    virtual void shortcutOverrideEvent(QKeyEvent *event);
    virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    virtual void inputMethodEvent(QInputMethodEvent *event);
    virtual void windowBlockedEvent(QEvent *event);
    virtual void windowUnBlockedEvent(QEvent *event);
    virtual int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object);
    virtual void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event);
    virtual void toolTipEvent(const QPoint &pos, QHelpEvent *event);
    virtual void timeoutEvent();
    virtual void paintBorder(QPainter &painter);
    virtual GridDragDropObject *createDragDropObject(const QPoint &pos);
    virtual void updateClip(const QRegion &region);

    bool isFixedX() const { return m_fixedX; }
    bool isFixedY() const { return m_fixedY; }
    // The part of this node that a paint of ancestor gives to this node's own painting, in the
    // ancestor's coordinates, as paint() clips it (before the painted region); empty when this
    // node or a node between is hidden, or not at full opacity, or ancestor is not above it.
    QRect paintedRectIn(const GraphicPrimitive *ancestor) const;

protected:
    // Translation of a rectangle toward (true) or from (false) the site, with or without this node's scroll.
    QRect translate(const QRect &rect, bool toSite, bool viewport) const;
    void setStateBit(StateBit bit, bool on)
    {
        if (on)
            m_state |= bit;
        else
            m_state &= ~bit;
    }
    bool stateBit(StateBit bit) const { return m_state & bit; }
    // Scroll offsets and shown bar sizes; zero for plain nodes (read in the hot paths without a virtual call).
    void scrollState(int &sx, int &sy, int &barWidth, int &barHeight) const;

private:
    friend class GraphicControl;
    friend class GraphicPrimitiveMask;
    friend class ScrollableGraphicPrimitive;
    void linkTo(GraphicPrimitive *parent);
    void childrenChanged();
    void clearClipSubtree();
    static void paintClipped(
            QPainter *painter, GraphicPrimitive *p, double opacity, const QPoint &offset, const QRect &clip);
    static void paintOwingClip(QPainter *painter, GraphicPrimitive *p, double opacity, const QPoint &offset);
    static void paintOwingRow(QPainter *painter, const VlnPaintData &data);
    struct HitIndex;
    const HitIndex &hitIndex();
    GraphicPrimitive *hitChild(GraphicPrimitive *child, const QPoint &point, int ox, int oy, int sx, int sy,
                               const QRect &plainClip);
    void markChanged();
    void markChanged(GraphicPrimitive *scope);

    // The application may delete the control before the tree it hosted.
    QPointer<GraphicControl> m_control;
    GraphicPrimitive *m_parent = nullptr;
    QList<GraphicPrimitive *> m_children;
    QRect m_rect;
    QPen m_borderPen;
    double m_opacity = 1.0;
    QCursor m_cursor;
    GraphicPrimitiveMask m_mask;
    int m_id = 0;
    int m_borderLeft = 0;
    int m_borderRight = 0;
    int m_borderTop = 0;
    int m_borderBottom = 0;
    unsigned char m_fixedX = 0;
    unsigned char m_fixedY = 0;
    unsigned char m_state = Visible;
    bool m_isScrollable = false;
    bool m_hitIndexDirty = true;
    // Painted once since the children last changed: the next paint may build the index and use it.
    bool m_childrenSettled = false;
    // Built on demand for nodes with many children, dropped when they move or change.
    HitIndex *m_hitIndex = nullptr;

    Q_DISABLE_COPY(GraphicPrimitive)
};

// Text helpers shared by every primitive.
VORLIN_GRID_EXPORT void vln_drawText(QPainter *painter, const QString &text, const QRect &rect, int flags);
// The palette's link colour, or a tone of it that reads on the palette's base and alternate base
// (dark themes often keep a dark blue link).
VORLIN_GRID_EXPORT QColor vln_readableLinkColor(const QPalette &palette);
// Rich text takes the application's link colour when it is parsed, and no paint palette reaches it.
// This gives such links (not those the text colours itself) another colour; `applied` keeps the
// colour last given, so repeated calls cost nothing, and is reset whenever the content is replaced.
VORLIN_GRID_EXPORT void vln_setDocumentLinkColor(QTextDocument *document, const QColor &color, QColor &applied);
VORLIN_GRID_EXPORT void vln_drawTextDocument(QPainter *painter, QTextDocument *document, const QPalette &palette,
                                             const QRect &rect);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRAPHICPRIMITIVE_H
