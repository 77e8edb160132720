/*
 * Holds the settings that a card view uses to size, count and title its cards. The setters for
 * counts, alignment and sizes ignore an unchanged value; otherwise they store it and ask the view
 * for a new layout. The card layout reads margin, padding, title height and counts back when it
 * measures.
 */
#ifndef VORLIN_GRIDCARDVIEWOPTIONS_H
#define VORLIN_GRIDCARDVIEWOPTIONS_H

#include <VorlinGrid/GridViewOptionsAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridCardView;

// Settings of the cards of a card view.
class VORLIN_GRID_EXPORT GridCardViewOptions : public GridViewOptionsAbstract
{
    Q_OBJECT
public:
    explicit GridCardViewOptions(GridCardView *view);
    ~GridCardViewOptions() override;

    // Returns null for a null view or one that is not a card view.
    static GridCardViewOptions *get(GridViewBase *view);
    void updateOptions(Changes changes) override;

    int minimumItemCount() const { return m_minimumItemCount; }
    // Zero or a negative count is stored as 1.
    void setMinimumItemCount(int count);
    int maximumItemCount() const { return m_maximumItemCount; }
    // A negative count is stored as -1.
    void setMaximumItemCount(int count);
    Qt::Alignment itemAlignment() const { return m_itemAlignment; }
    void setItemAlignment(Qt::Alignment alignment);
    int itemMargin() const { return m_itemMargin; }
    void setItemMargin(int margin);
    int itemPadding() const { return m_itemPadding; }
    void setItemPadding(int padding);
    int itemWidth() const { return m_itemWidth; }
    void setItemWidth(int width);
    int itemTitleHeight() const { return m_itemTitleHeight; }
    void setItemTitleHeight(int height);
    QString itemTitleText() const { return m_itemTitleText; }
    void setItemTitleText(const QString &text) { m_itemTitleText = text; }

private:
    // Does nothing without a view or while the view is being destroyed.
    void relayout();

    int m_minimumItemCount = 1;
    int m_maximumItemCount = 10;
    Qt::Alignment m_itemAlignment = Qt::AlignLeft;
    int m_itemMargin = 10;
    int m_itemPadding = 5;
    int m_itemWidth = 250;
    int m_itemTitleHeight = 30;
    QString m_itemTitleText;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDVIEWOPTIONS_H
