/*
 * Adds scrolling to a graphic primitive. The position and overflow modes live in the primitive,
 * while a bar is a separate widget that points back to it and reports value changes through a
 * slot. Changing an overflow mode works the bars out again; setViewSize() does not, so
 * updateScrollBars() or updateLayout() has to follow it.
 */
#ifndef VORLIN_SCROLLABLEGRAPHICPRIMITIVE_H
#define VORLIN_SCROLLABLEGRAPHICPRIMITIVE_H

#include <QtCore/QPointer>
#include <QtWidgets/QScrollBar>

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class ScrollableGraphicPrimitive;

// Visible asks for the bar even when the content fits, Hidden rules it out, and Auto shows it when
// the content does not fit, counting the room the other bar takes.
enum ScrollOverflow { ScrollOverflowHidden = 0, ScrollOverflowVisible = 1, ScrollOverflowAuto = 2 };

// A real scroll bar, child of the control widget, that scrolls one primitive.
class VORLIN_GRID_EXPORT GraphicPrimitiveScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    GraphicPrimitiveScrollBar(Qt::Orientation orientation, ScrollableGraphicPrimitive *owner);
    ScrollableGraphicPrimitive *owner() const { return m_owner; }
    // Scrolls by the wheel without letting an unused wheel travel on to the control.
    void handleWheel(QWheelEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void slot_valueChanged(int value);

private:
    // Not owned; the primitive's destructor deletes the bars it still points to.
    ScrollableGraphicPrimitive *m_owner;
};

// A primitive with a scroll position, a content size and scroll bars per axis.
class VORLIN_GRID_EXPORT ScrollableGraphicPrimitive : public GraphicPrimitive
{
public:
    explicit ScrollableGraphicPrimitive(GraphicControl *control);
    explicit ScrollableGraphicPrimitive(GraphicPrimitive *parent);
    ~ScrollableGraphicPrimitive() override;

    QRect viewRect() const override;
    void updateLayout() override;
    bool scrollable() const override;
    void wheelEvent(const QPoint &pos, QWheelEvent *event) override;
    QRect boundedRect() const override;

    // Virtual, so a subclass can keep its position elsewhere: scrollHorChanged() compares with
    // this result, not with m_scrollX.
    virtual int scrollX() const;
    virtual int scrollY() const;
    virtual bool canScrollX() const;
    virtual bool canScrollY() const;
    virtual void updateScrollBars();
    virtual void scrollXEvent(int value);
    virtual void scrollYEvent(int value);

    void setScrollX(int value);
    void setScrollY(int value);
    ScrollOverflow overflowX() const { return m_overflowX; }
    ScrollOverflow overflowY() const { return m_overflowY; }
    void setOverflow(ScrollOverflow overflow);
    void setOverflowX(ScrollOverflow overflow);
    void setOverflowY(ScrollOverflow overflow);
    QSize viewSize() const { return m_viewSize; }
    void setViewSize(const QSize &size);
    QSize minBoundedSize() const;
    QSize scrollBarSizeHint(Qt::Orientation orientation) const;

    // Creates the bar on first call and returns null when the primitive has no control.
    GraphicPrimitiveScrollBar *scrollHor();
    GraphicPrimitiveScrollBar *scrollVer();
    void setHorScrollBarVisible(bool visible);
    void setVerScrollBarVisible(bool visible);
    // Tells whether the bar is wanted, which stays true while the primitive is off screen and the
    // widget itself is hidden.
    bool isHorScrollBarVisible() const { return m_horShown; }
    bool isVerScrollBarVisible() const { return m_verShown; }
    void setScrollBarsPosition();

    static void setFixedGPX(GraphicPrimitive *child, bool fixed);
    static void setFixedGPY(GraphicPrimitive *child, bool fixed);
    static bool isGPFixedX(const GraphicPrimitive *child);
    static bool isGPFixedY(const GraphicPrimitive *child);

    void setUpdateOnScrolling(bool on) { m_updateOnScrolling = on; }
    bool isUpdateOnScrolling() const { return m_updateOnScrolling; }

    // Entry point for the bar's slot: stores the value, then calls the scroll event.
    void scrollHorChanged(int value);
    void scrollVerChanged(int value);
    void initGP();

private:
    friend class GraphicPrimitive;
    void setup();
    int shownBarWidth() const;
    int shownBarHeight() const;
    int barExtent(Qt::Orientation orientation) const;

    // The bars are children of the control widget, which the application may delete first.
    QPointer<GraphicPrimitiveScrollBar> m_verBar;
    QPointer<GraphicPrimitiveScrollBar> m_horBar;
    // Kept between -16777216 and 16777216 by its setter.
    int m_scrollX = 0;
    int m_scrollY = 0;
    ScrollOverflow m_overflowX = ScrollOverflowHidden;
    ScrollOverflow m_overflowY = ScrollOverflowHidden;
    QSize m_viewSize;
    // While false, the default scroll events request no repaint.
    bool m_updateOnScrolling = false;
    bool m_verShown = false;
    bool m_horShown = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_SCROLLABLEGRAPHICPRIMITIVE_H
