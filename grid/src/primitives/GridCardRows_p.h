#ifndef VORLIN_GRIDCARDROWS_P_H
#define VORLIN_GRIDCARDROWS_P_H

#include <QtCore/QHash>
#include <QtCore/QList>

#include "primitives/GridColumnPrimitive.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridNewRowPrimitive.h"
#include "primitives/GridRowsPrimitiveAbstract.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "primitives/GridSummaryRowPrimitive.h"
#include "views/GridCardLayout_p.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridRowsLayoutEngine.h"

VORLIN_BEGIN_NAMESPACE

class GridCardViewPrimitive;
class GridCardRowLayoutItem;

// Removes its card's record; the view does it, no signal goes out.
class VORLIN_GRID_EXPORT GridCardRowRemoveButtonPrimitive : public GridCloseButtonPrimitive
{
    Q_OBJECT
public:
    GridCardRowRemoveButtonPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    void click(QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;

private:
    GridRowLayoutItem *m_item;
};

// A record drawn as a card: a shadowed body, a title bar, caption and value per line.
class VORLIN_GRID_EXPORT GridCardDataRowPrimitive : public GridDataRowPrimitive
{
public:
    GridCardDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridCardDataRowPrimitive() override;

    GridCardColumnPrimitive *columnPrimitive(GridColumnBase *column) const { return m_captions.value(column); }
    QHash<GridColumnBase *, GridCardColumnPrimitive *> &captions() { return m_captions; }
    GridCardRowRemoveButtonPrimitive *removeButton() const { return m_removeButton; }
    QRect cardTitleRect() const;
    QString titleText() const;
    // The colour under the title text, as last painted; the remove button draws its glyph against it.
    QColor titleColor() const { return m_titleColor; }
    // Set by the view's root for its next paint: the root left this card's place unfilled, and
    // the card fills it with this colour where its body does not cover it.
    void setFillUnder(const QColor &color) { m_fillUnder = color; }

    void updateBorders() override;
    QRect dataRect(bool withoutIndent) const override;
    void drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option) override;
    void paintEvent(QPainter &painter) override;

private:
    QHash<GridColumnBase *, GridCardColumnPrimitive *> m_captions;
    GridCardRowRemoveButtonPrimitive *m_removeButton = nullptr;
    QColor m_titleColor;
    QColor m_fillUnder;
};

// A group row of a card view: a whole line, painted as in table views.
class VORLIN_GRID_EXPORT GridCardGroupRowPrimitive : public GridGroupRowPrimitive
{
public:
    using GridGroupRowPrimitive::GridGroupRowPrimitive;
};

// A group summary row of a card view, painted and bordered as in table views.
class VORLIN_GRID_EXPORT GridCardSummaryRowPrimitive : public GridSummaryRowPrimitive
{
public:
    using GridSummaryRowPrimitive::GridSummaryRowPrimitive;
};

// One card, group row or group summary of the card layout.
class VORLIN_GRID_EXPORT GridCardRowLayoutItem : public GridRowLayoutItem
{
public:
    explicit GridCardRowLayoutItem(GridRowsLayoutEngine *engine);

    bool startsLine() const override;
    void createDataRowPrimitive() override;
    void createGroupRowPrimitive() override;
    void createSummaryRowPrimitive() override;
    void setDataRowVisible(bool visible) override;
    void setGroupRowVisible(bool visible) override;
    void setSummaryRowVisible(bool visible) override;
    void columnCreated(GridColumnBase *column) override;
    void columnDestroyed(GridColumnBase *column) override;
    int cardOffset() const { return m_cardOffset; }
    GridCardDataRowPrimitive *cardRow() const;
    GridCardViewPrimitive *root() const;

private:
    void layoutSummaryCells(GraphicPrimitive *host);
    int m_cardOffset = 0;
};

// Flows cards along lines, breaks a line when the next card does not fit, and aligns each
// finished line; group rows and summaries take a line of their own.
class VORLIN_GRID_EXPORT GridCardRowsLayoutEngine : public GridRowsLayoutEngine
{
    Q_OBJECT
public:
    GridCardRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive);

    int beginLayout(int crossSize, int extent, int firstRowOffset, bool force) override;
    void endLayout() override;
    bool placeEntry(const GridRow &row, bool isSummary, int pinnedPlace, QRect *rect) override;
    GridRowLayoutItem *createItem() override;
    void updateCell(GridColumnBase *column) override;
    void updateCellButtons(GridColumnBase *column) override;

protected:
    int poolCapacity(int extent) const override;

private:
    GridCardViewPrimitive *root() const;
    void alignLine(int from, int to);
    QList<GridCardLayout::Entry> m_cards;
    GridCardLayout::Cursor m_cursor;
    int m_origin = 0; // where the first line starts across, in rows-area coordinates
};

// The new-row editor shows as one card in the middle of its strip.
class VORLIN_GRID_EXPORT GridCardNewRowPrimitive : public GridNewRowPrimitive
{
public:
    using GridNewRowPrimitive::GridNewRowPrimitive;
    QRect editorRect() const override;
};

// The rows area of card views.
class VORLIN_GRID_EXPORT GridCardRowsPrimitive : public GridRowsPrimitiveAbstract
{
public:
    GridCardRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    ~GridCardRowsPrimitive() override;

    void updateLayout() override;
    void updateFixedRowsHeight() override;
    GridRowsLayoutEngine *createLayoutEngine() override;
    int scrollX() const override;
    int scrollY() const override;
    void updateColumnCaption(GridColumnBase *column);
    void updateColumnEditor(GridColumnBase *column, bool create);

private:
    GridCardViewPrimitive *root() const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDROWS_P_H
