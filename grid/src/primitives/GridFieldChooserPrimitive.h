/*
 * Declares a popup that shows a grid view's columns as tabs. The chooser holds a close button and
 * up to two scrolling panels; a panel keeps a pointer to the provider it lists from and a hash
 * from column to tab, while panel and button both point back to the chooser. The shadowed base
 * class leaves the inside to paintContent(), which a derived class must supply. The view is held
 * weakly, so the chooser can tell when it has gone.
 */
#ifndef VORLIN_GRIDFIELDCHOOSERPRIMITIVE_H
#define VORLIN_GRIDFIELDCHOOSERPRIMITIVE_H

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/ScrollableGraphicPrimitive.h>

#include <VorlinGrid/GridShadeButtonPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridFieldChooserPrimitive;
class GridFieldChooserProvider;
class GridTabColumnPrimitiveBase;
class GridViewBase;

// A popup-like primitive with a drop shadow around it; fixed against its parent's scrolling.
class VORLIN_GRID_EXPORT GridWinShadowedPrimitive : public GraphicPrimitive
{
public:
    explicit GridWinShadowedPrimitive(GraphicPrimitive *parent);
    int shadowMargin() const;
    void paintEvent(QPainter &painter) override;
    // Empty, so a call to paint the border draws nothing.
    void paintBorder(QPainter &) override { }
    virtual void paintContent(QPainter &painter) = 0;
    void setShown(bool shown);
};

// One scrolling list of column (or band) tabs of the field chooser.
class VORLIN_GRID_EXPORT GridFieldChooserPanel : public ScrollableGraphicPrimitive
{
public:
    GridFieldChooserPanel(
            GridFieldChooserProvider *provider, GridFieldChooserPrimitive *chooser, GraphicPrimitive *parent);
    ~GridFieldChooserPanel() override;

    GridFieldChooserProvider *provider() const { return m_provider; }
    QList<GridTabColumnPrimitiveBase *> tabs() const;
    // A column without a tab gives null, because QHash::value() returns a default value for a
    // missing key.
    GridTabColumnPrimitiveBase *tabOf(const GridColumnBase *column) const { return m_tabs.value(column); }
    bool isEmpty() const { return m_empty; }
    void updateColumnList();
    // Drops every tab; the next update makes them again, of the chooser's current kind.
    void clearTabs();
    // Lays out the tabs and returns the panel's size.
    QSize layoutItems();
    int titleStrip() const;

    void paintEvent(QPainter &painter) override;
    void wheelEvent(const QPoint &pos, QWheelEvent *event) override;
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;

private:
    GridFieldChooserProvider *m_provider;
    GridFieldChooserPrimitive *m_chooser;
    // The column pointer serves as an identity key; an entry neither keeps its column alive nor
    // notices its deletion.
    QHash<const GridColumnBase *, GridTabColumnPrimitiveBase *> m_tabs;
    // True from the start, so a panel that has not been filled yet already reads as empty.
    bool m_empty = true;
};

class VORLIN_GRID_EXPORT GridFieldChooserCloseButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    GridFieldChooserCloseButtonPrimitive(GridFieldChooserPrimitive *chooser, GraphicPrimitive *parent);
    void click(QMouseEvent *event) override;

private:
    GridFieldChooserPrimitive *m_chooser;
};

// The shadowed panel at the right edge of a view that lists hidden columns (card views: every column).
class VORLIN_GRID_EXPORT GridFieldChooserPrimitive : public GridWinShadowedPrimitive
{
public:
    GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    ~GridFieldChooserPrimitive() override;

    GridViewBase *view() const;
    GridFieldChooserPanel *firstPanel() const { return m_firstPanel; }
    GridFieldChooserPanel *secondPanel() const { return m_secondPanel; }
    GridFieldChooserCloseButtonPrimitive *closeButton() const { return m_closeButton; }
    void setFieldChooserVisible(bool show);
    // The primitive's own visibility is the state; no second flag has to be kept in step with it.
    bool isFieldChooserVisible() const { return visibility(); }
    void updateColumnLists();
    bool dropHighlight() const { return m_dropHighlight; }
    void setDropHighlight(bool on);
    bool isCardMode() const { return m_cardMode; }
    void setCardMode(bool on);

    void updateLayout() override;
    QSize sizeHint() const override;
    void paintContent(QPainter &painter) override;

private:
    QSize layoutContents() const;
    QPointer<GridViewBase> m_view;
    GridFieldChooserCloseButtonPrimitive *m_closeButton = nullptr;
    GridFieldChooserPanel *m_firstPanel = nullptr;
    // Starts as null, and secondPanel() hands it out as it is, null included.
    GridFieldChooserPanel *m_secondPanel = nullptr;
    // (-1, -1) is an invalid QSize, so it differs from a real size such as 0 x 0; mutable lets
    // const members such as sizeHint() store into it.
    mutable QSize m_sizeHint {-1, -1};
    bool m_dropHighlight = false;
    bool m_cardMode = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFIELDCHOOSERPRIMITIVE_H
