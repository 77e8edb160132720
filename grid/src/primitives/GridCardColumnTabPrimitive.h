#ifndef VORLIN_GRIDCARDCOLUMNTABPRIMITIVE_H
#define VORLIN_GRIDCARDCOLUMNTABPRIMITIVE_H

#include <VorlinGrid/GridTabColumnPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridCheckBoxPrimitive;
class GridTableColumnFilterButton;

// A card view's field chooser entry: the column's filter button at the start, a check box at the
// end that shows or hides the column on every card.
class VORLIN_GRID_EXPORT GridCardColumnTabPrimitive : public GridTabColumnPrimitiveBase
{
    Q_OBJECT
public:
    GridCardColumnTabPrimitive(GraphicPrimitive *parent, GridColumnBase *column);
    ~GridCardColumnTabPrimitive() override;

    GridTableColumnFilterButton *filterButton() const { return m_filterButton; }
    GridCheckBoxPrimitive *checkBox() const { return m_checkBox; }

    // Creates or drops the filter button as the column shows one or not.
    void updateFilterButton();
    void updateCheckState();

    QSize buttonsSize(int spacing) const override;
    int leftIndent(int spacing) const override;
    int rightIndent(int spacing) const override;
    void layoutButtons() override;
    void updateLayout() override;

private Q_SLOTS:
    void checkBoxClicked(bool checked);

private:
    GridTableColumnFilterButton *m_filterButton = nullptr;
    GridCheckBoxPrimitive *m_checkBox;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCARDCOLUMNTABPRIMITIVE_H
