#ifndef VORLIN_GRIDTRANSLUCENTWINDOW_H
#define VORLIN_GRIDTRANSLUCENTWINDOW_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinGrid/GridColumnBase.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;

// A frameless, always-on-top window with a see-through background.
class VORLIN_GRID_EXPORT GridTranslucentWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GridTranslucentWindow(QWidget *parent);
};

// Follows a dragged column header: the header drawn at 70% opacity.
class VORLIN_GRID_EXPORT DragColumnWidget : public GridTranslucentWindow
{
    Q_OBJECT
public:
    DragColumnWidget(QWidget *parent, GridColumnBase *column, const QSize &size);
    GridColumnBase *column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The application may delete the column while it is dragged.
    QPointer<GridColumnBase> m_column;
};

// Marks where a dragged column will land; direction 1 to 4.
class VORLIN_GRID_EXPORT ColumnArrowWidget : public GridTranslucentWindow
{
    Q_OBJECT
public:
    ColumnArrowWidget(QWidget *parent, const QColor &color, int direction);
    QSize sizeHint() const override;
    int direction() const { return m_direction; }
    // The colour it paints in: dark red on light windows, red on dark ones.
    QColor paintColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_direction;
};

// Drop zone of a point over a column header of the given size: 0 none, 1 before, 2 after,
// 3 above (nesting), 4 below (nesting).
VORLIN_GRID_EXPORT int vln_columnDropPosition(
        const QPoint &point, const QSize &size, int orientation, bool allowNesting);
VORLIN_GRID_EXPORT int vln_nestedDropPosition(const QRect &rect, const QPoint &point, int orientation, bool nested);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTRANSLUCENTWINDOW_H
