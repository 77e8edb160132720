#ifndef VORLIN_GRIDCARDVIEW_H
#define VORLIN_GRIDCARDVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridCardViewOptions.h>

VORLIN_BEGIN_NAMESPACE

// A view that shows each record as a card.
class GridCardViewPrimitive;

class VORLIN_GRID_EXPORT GridCardView : public GridViewBase
{
    Q_OBJECT
public:
    static GridCardView *create(GridBase *grid);
    ~GridCardView() override;

    GridCardViewOptions *cardOptions() const { return m_cardOptions; }
    GridCardViewPrimitive *cardLayout() const;

    // Up and down walk the lines of a card, left and right go from card to card.
    void navigateUp(Qt::KeyboardModifiers modifiers) override;
    void navigateDown(Qt::KeyboardModifiers modifiers) override;
    void navigateLeft(Qt::KeyboardModifiers modifiers) override;
    void navigateRight(Qt::KeyboardModifiers modifiers) override;

protected:
    explicit GridCardView(GridBase *grid);
    void initialize() override;
    void showColumnOnScreen(int previousIndex, int index) override;
    bool rowHeightsFollowData() const override;

public:
    void updateOptions(GridViewOptionsAbstract::Changes changes) override;
    GridViewPrimitiveBase *createLayout() override;
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override;

private:
    QPointer<GridCardViewOptions> m_cardOptions;

    Q_DISABLE_COPY(GridCardView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDVIEW_H
