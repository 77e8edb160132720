#ifndef VORLIN_GRIDTABCOLUMNPRIMITIVE_H
#define VORLIN_GRIDTABCOLUMNPRIMITIVE_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridCellPainting.h>
#include <VorlinGrid/GridShadeButtonPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridTabColumnCloseButtonPrimitive;
class GridViewBase;

// A column shown as a tool-box tab outside the header: its caption and sort indicator, the header's click.
class VORLIN_GRID_EXPORT GridTabColumnPrimitiveBase : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    enum { MinimumWidth = 40, MaximumWidth = 250 };

    GridTabColumnPrimitiveBase(GridColumnBase *column, GraphicPrimitive *parent);
    GridColumnBase *column() const { return m_column; }
    GridViewBase *view() const;

    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;
    void click(QMouseEvent *event) override;
    QPalette buttonPalette() const override;
    GridDragDropObject *createDragDropObject(const QPoint &pos) override;

    virtual QSize buttonsSize(int margin) const = 0;
    virtual int leftIndent(int margin) const = 0;
    virtual int rightIndent(int margin) const = 0;
    virtual void layoutButtons() { }

    // The width of a tab for a caption of text width tw and buttons of width bw: tw + bw + 15 in [40, 250].
    static int clampedWidth(int textWidth, int buttonsWidth);
    // The caption's colour as last painted, chosen to read on the shape the style drew; the tab's
    // buttons draw their glyphs in it.
    QColor labelColor() const { return m_labelColor; }

private:
    QPointer<GridColumnBase> m_column;
    // The caption measured once per font, not on every size hint.
    mutable GridHeaderTextSizes m_captionSizes {false};
    QString m_toolTipText;
    QColor m_labelColor;
};

// The close button of a group tab: ungroups the column and shows it again.
class VORLIN_GRID_EXPORT GridTabColumnCloseButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    using GridCloseButtonPrimitive::GridCloseButtonPrimitive;
    void click(QMouseEvent *event) override;
};

// The group panel's (and the field chooser's) tab of one column.
class VORLIN_GRID_EXPORT GridTabColumnPrimitive : public GridTabColumnPrimitiveBase
{
    Q_OBJECT
public:
    GridTabColumnPrimitive(GridColumnBase *column, GraphicPrimitive *parent);
    GridTabColumnCloseButtonPrimitive *closeButton() const { return m_closeButton; }
    QSize buttonsSize(int margin) const override;
    int leftIndent(int margin) const override;
    int rightIndent(int margin) const override;
    void layoutButtons() override;
    void updateLayout() override;

private:
    GridTabColumnCloseButtonPrimitive *m_closeButton;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABCOLUMNPRIMITIVE_H
