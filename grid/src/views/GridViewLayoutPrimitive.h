#ifndef VORLIN_GRIDVIEWLAYOUTPRIMITIVE_H
#define VORLIN_GRIDVIEWLAYOUTPRIMITIVE_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>

#include <VorlinGrid/ScrollableGraphicPrimitive.h>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridViewLayoutPrimitive;

// One of the six stacked areas of a view root.
class VORLIN_GRID_EXPORT GridViewLayoutItemPrimitive : public GraphicPrimitive
{
public:
    explicit GridViewLayoutItemPrimitive(GridViewLayoutPrimitive *root);
    QSize sizeHint() const override;
    virtual void layoutChildren();
    GridViewLayoutPrimitive *root() const { return m_root; }

protected:
    GridViewLayoutPrimitive *m_root;
};

class VORLIN_GRID_EXPORT GridViewHeaderPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
    void paintEvent(QPainter &painter) override;
};

class VORLIN_GRID_EXPORT GridViewColumnsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
};

// Takes no room: a place holder between the columns and the central rows.
class VORLIN_GRID_EXPORT GridViewTopRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
    QSize sizeHint() const override { return QSize(0, 0); }
};

class VORLIN_GRID_EXPORT GridViewCentralRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
    void layoutChildren() override;
    void updateLayout() override;
};

class VORLIN_GRID_EXPORT GridViewBottomRowsPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
};

class VORLIN_GRID_EXPORT GridViewFooterPrimitive : public GridViewLayoutItemPrimitive
{
public:
    using GridViewLayoutItemPrimitive::GridViewLayoutItemPrimitive;
    void paintEvent(QPainter &painter) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
};

// Stacks header, columns, top rows, central rows, bottom rows and footer, and slides the footer
// in and out when the filter panel hides itself.
class VORLIN_GRID_EXPORT GridViewLayoutPrimitive : public QObject, public ScrollableGraphicPrimitive
{
    Q_OBJECT
public:
    explicit GridViewLayoutPrimitive(GraphicControl *control);
    ~GridViewLayoutPrimitive() override;

    void updateLayout() override;
    void resizeEvent(const QRect &rect) override;
    virtual void paintPanelBackground(QPainter &painter, const QRect &rect);
    // The wanted colour, or a tone of it, that reads on the panels' background.
    QColor panelTextColor(const QColor &wanted);

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool filterAutoHide() const { return m_filterAutoHide; }
    void setFilterAutoHide(bool on);
    void beginFilterPanelHover();
    void endFilterPanelHover();
    void animateFooter(bool repaint);
    bool isFooterExpanded() const { return m_footerExpanded; }
    int footerTop() const { return m_footerTop; }
    int footerReserved() const { return m_footerReserved; }

    GridViewHeaderPrimitive *headerItem() const { return m_header; }
    GridViewColumnsPrimitive *columnsItem() const { return m_columns; }
    GridViewTopRowsPrimitive *topRowsItem() const { return m_topRows; }
    GridViewCentralRowsPrimitive *centralRowsItem() const { return m_centralRows; }
    GridViewBottomRowsPrimitive *bottomRowsItem() const { return m_bottomRows; }
    GridViewFooterPrimitive *footerItem() const { return m_footer; }
    QTimer *footerTimer() const { return m_footerTimer; }

    // Test seam: the clock the footer slide reads, in milliseconds; null restores the real one.
    static void setClockForTesting(qint64 (*clock)());

protected Q_SLOTS:
    void footerUpdateTimeout();

protected:
    int m_footerTop = -1;
    int m_footerReserved = -1;
    GridViewHeaderPrimitive *m_header = nullptr;
    GridViewColumnsPrimitive *m_columns = nullptr;
    GridViewFooterPrimitive *m_footer = nullptr;
    GridViewTopRowsPrimitive *m_topRows = nullptr;
    GridViewBottomRowsPrimitive *m_bottomRows = nullptr;
    GridViewCentralRowsPrimitive *m_centralRows = nullptr;
    int m_orientation = 1;
    bool m_filterAutoHide = false;
    QTimer *m_footerTimer = nullptr;
    bool m_footerExpanded = false;
    int m_footerAnimationDuration = 150;
    qint64 m_footerAnimationStart = -1;
    // Whole passes finished; and whether the last pass left its rest to a whole pass that ran
    // inside it, for the new viewport size its scroll bars gave.
    quint32 m_layoutPasses = 0;
    bool m_laidOutInside = false;

private:
    int footerHeight() const;
    Q_DISABLE_COPY(GridViewLayoutPrimitive)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWLAYOUTPRIMITIVE_H
