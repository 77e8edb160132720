#ifndef VORLIN_GRIDCARDVIEWPRIMITIVE_H
#define VORLIN_GRIDCARDVIEWPRIMITIVE_H

#include <VorlinGrid/GridViewPrimitiveBase.h>

class QPrinter;

VORLIN_BEGIN_NAMESPACE

class GridCardViewOptions;
class GridGroupPanelPrimitive;

// The root primitive of card views: every record is a card with a title bar and one caption
// and value line per visible column; cards flow along lines (orientation 1 left to right,
// orientation 2 top to bottom).
class VORLIN_GRID_EXPORT GridCardViewPrimitive : public GridViewPrimitiveBase
{
    Q_OBJECT
public:
    // No part of a card (caption, value, line) is larger: a hostile zoom or width stays paintable.
    enum { MaxCardPart = 4096 };

    explicit GridCardViewPrimitive(GraphicControl *control);
    ~GridCardViewPrimitive() override;

    GridCardViewOptions *cardOptions() const;
    // Card geometry, in pixels.
    int cardContentWidth() const;
    int cardWidth() const;
    int cardHeight(const GridRow &row);
    int cardExtent(const GridRow &row);
    int cardsPerLine();
    int cardsPerLineCache() const { return m_cardsPerLine; }
    // The extent of one card line: the cell, its grid line, at least the caption's header height.
    int lineHeight() const;
    // The title bar's height: the options' title height times the zoom, truncated.
    int titleExtent() const;
    GridGroupPanelPrimitive *groupPanel() const override { return m_groupPanel; }

    void updateLayout() override;
    void initialize(GridViewBase *view) override;
    void columnCreated(GridColumnBase *column) override;
    void columnDestroying(GridColumnBase *column) override;
    void updateColumnCaption(GridColumnBase *column) override;
    void updateColumnEditor(GridColumnBase *column, bool create) override;
    int contentWidth() const override;
    int contentHeight() const override;
    int rowHeaderExtent() const override;
    int fixedLeadingExtent() const override;
    int fixedTrailingExtent() const override;
    bool isColumnBefore(const GridColumnBase *a, const GridColumnBase *b) const override;
    void computeRowLineHeights(const GridRow &row, quint16 *heights) override;
    int cellRowCount() const override;
    int rowExtent(const GridRow &row, bool withGroupFooters) override;
    int groupSummaryExtent(const GridRow &row) override;
    int newRowExtent() override;
    int recordStart(int row, int *count) const override;
    bool isAlternateRow(const GridRow &row) const override;
    GraphicPrimitive *createRowsPrimitive(GraphicPrimitive *parent) override;
    bool columnsScrollRange(int &min, int &max, int &page, int &step) override;
    // Cuts a card line into page strips: width shrinks by the cards that fit, first advances past
    // them; true when the strip reaches the line's last card. Nothing is printed: cards carry
    // their captions.
    bool printHeader(QPainter &painter, int &width, int &first) override;
    // The page pass of card views: card lines page by page, each page cut into strips of cards.
    bool printCards(QPrinter *printer, const QRect &page);
    GridTableDragColumnObject *createColumnDragObject(
            const QPoint &point, GridColumnBase *column, GraphicPrimitive *source) override;
    void paintEvent(QPainter &painter) override;

private:
    int lineWidthAcross() const;
    void measureCaptions();
    int m_captionHeight = 0;
    GridGroupPanelPrimitive *m_groupPanel = nullptr;
    int m_cardsPerLine = 0;
    Q_DISABLE_COPY(GridCardViewPrimitive)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDVIEWPRIMITIVE_H
