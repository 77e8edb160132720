#ifndef VORLIN_GRIDCOLUMNPRIMITIVE_H
#define VORLIN_GRIDCOLUMNPRIMITIVE_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GraphicPrimitive.h>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumn;
class GridColumnBase;
class GridColumnEditor;
class GridViewBase;

// The embedded widget of a column editor over a header's caption area.
class VORLIN_GRID_EXPORT GridColumnEditorPrimitive : public EmbedGraphicPrimitive
{
public:
    GridColumnEditorPrimitive(GraphicPrimitive *parent, GridColumnEditor *editor);
    GridColumnEditor *editor() const;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;

private:
    // The application may delete its editor object; the widget stays with the primitive.
    QPointer<QObject> m_editor;
};

// A header section drawn by the style's grid header complex control.
class VORLIN_GRID_EXPORT GridColumnPrimitiveBase : public GraphicPrimitive
{
public:
    explicit GridColumnPrimitiveBase(GraphicPrimitive *parent);
    void paintEvent(QPainter &painter) override;
    virtual void initStyleOption(GridHeaderStyleOption &option) const = 0;
    virtual void drawHeader(QPainter &painter, const GridHeaderStyleOption &option) const = 0;
};

// The header of one column: sorting click, column menu, filter popup, check box, caption links.
class VORLIN_GRID_EXPORT GridColumnPrimitive : public GridColumnPrimitiveBase
{
public:
    enum SubControl { MenuButton = 1, FilterButton = 2, CheckBox = 4, CaptionArea = 8 };

    GridColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);
    ~GridColumnPrimitive() override;

    GridColumnBase *column() const { return m_column; }
    GridViewBase *view() const;
    int hotSubControl() const { return m_hotSubControl; }
    int pressedSubControl() const { return m_pressedSubControl; }
    QTextDocument *captionDocument() const { return m_captionDocument; }
    void updateCaptionDocument();
    QRect subControlRect(int subControl) const;
    // A point of the primitive in the caption document's coordinates.
    QPointF documentPoint(const QPoint &pos) const;
    QString anchorAt(const QPoint &pos) const;

    void updateLayout() override;
    QSize sizeHint() const override { return QSize(-1, -1); }
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    void initStyleOption(GridHeaderStyleOption &option) const override;
    void drawHeader(QPainter &painter, const GridHeaderStyleOption &option) const override;

    virtual GraphicPrimitive *childPrimitive() const { return m_childPrimitive; }
    virtual void click(QMouseEvent *event);
    // 0 outside, 1 first half, 2 second half; nested: 3 first fifth, 4 last fifth of the other axis.
    virtual int dropPosition(const QPoint &point, bool nested) const;
    virtual bool isCheckable() const { return false; }
    virtual bool isMenuButtonVisible() const { return false; }
    virtual bool isFilterButtonVisible() const { return false; }

    static int dropZone(const QPoint &point, const QSize &size, int orientation, bool nested);

protected:
    int hitTestSubControl(const QPoint &pos) const;
    void showColumnMenu(const QPoint &pos);

    int m_hotSubControl = 0;
    int m_pressedSubControl = 0;
    GridColumnEditorPrimitive *m_childPrimitive = nullptr;
    QPointer<GridColumnBase> m_column;
    QTextDocument *m_captionDocument = nullptr;
};

// The header of a table or banded column: sizing edges, embedded editor, quick-customization menu.
class VORLIN_GRID_EXPORT GridTableColumnPrimitive : public GridColumnPrimitive
{
public:
    GridTableColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);

    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event) override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;
    bool isCheckable() const override;
    bool isMenuButtonVisible() const override;
    bool isFilterButtonVisible() const override;

    void createColumnEditor();
    void destroyColumnEditor();
    // The room the embedded editor needs across the header, 0 without one.
    int editorExtent() const;
    // Sizing zone of a point: 0 none, 1 width of the returned column, 2 height of this column.
    int sizingZone(const QPoint &pos, GridColumnBase **sized) const;
};

// The header of a band of a banded view.
class VORLIN_GRID_EXPORT GridTableBandPrimitive : public GridTableColumnPrimitive
{
public:
    GridTableBandPrimitive(GraphicPrimitive *parent, GridColumnBase *band);
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event) override;
};

// The caption of a field inside a card.
class VORLIN_GRID_EXPORT GridCardColumnPrimitive : public GridColumnPrimitive
{
public:
    GridCardColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column);
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void click(QMouseEvent *) override { }
    int dropPosition(const QPoint &point, bool nested) const override;
    void paintEvent(QPainter &painter) override;
    // The card (row index) that holds this caption; set by the card layout.
    int cardRow() const { return m_cardRow; }
    void setCardRow(int row) { m_cardRow = row; }

private:
    bool captionKeepsInside(const GridHeaderStyleOption &option, bool paper) const;
    int m_cardRow = -1;
};

// The clickable filter button of a card view's column tab.
class VORLIN_GRID_EXPORT GridTableColumnFilterButton : public GraphicPrimitive
{
public:
    GridTableColumnFilterButton(GridColumn *column, GraphicPrimitive *parent);
    GridColumn *column() const;
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;

private:
    QPointer<GridColumnBase> m_column;
};

// Whether a column shows a filter button: only data columns do.
VORLIN_GRID_EXPORT bool vln_columnFilterButtonVisible(const GridColumnBase *column);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNPRIMITIVE_H
