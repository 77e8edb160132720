#ifndef VORLIN_GRIDCARDVIEW_H
#define VORLIN_GRIDCARDVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridCardViewOptions.h>

VORLIN_BEGIN_NAMESPACE

// A view that shows each record as a card.
class VORLIN_GRID_EXPORT GridCardView : public GridViewBase
{
    Q_OBJECT
public:
    static GridCardView *create(GridBase *grid);
    ~GridCardView() override;

    GridCardViewOptions *cardOptions() const { return m_cardOptions; }

protected:
    explicit GridCardView(GridBase *grid);
    void initialize() override;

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
