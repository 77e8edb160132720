/*
 * Presents a view and its root primitive through the GridRowsViewLayout interface, so code that
 * works on rows asks for metrics, cell places, focus and editing in one spot. The constructor
 * takes both objects, and the methods declared here are overrides of that base. The root is the
 * one piece of state the class adds.
 */
#ifndef VORLIN_GRIDVIEWROWSLAYOUT_P_H
#define VORLIN_GRIDVIEWROWSLAYOUT_P_H

#include "primitives/GridRowsViewLayout_p.h"

VORLIN_BEGIN_NAMESPACE

class GridViewPrimitiveBase;

// The rows' view of a view root: geometry from the column header layout and the root's metrics,
// focus and editing from the view.
class GridViewRowsLayout : public GridRowsViewLayout
{
public:
    // Takes the view and its root together; the root is a GridViewPrimitiveBase, which is only
    // forward declared here, so this header does not need its definition.
    GridViewRowsLayout(GridViewBase *view, GridViewPrimitiveBase *root);

    int orientation() const override;
    GridRowsMetrics metrics() const override;
    int lineCount(int orientation) const override;
    int rowHeaderExtent() const override;
    int fixedStartWidth() const override;
    int fixedEndWidth() const override;
    int rowLineCount() const override;
    int lineHeight(const GridRow &row, int line) const override;
    int scrollX() const override;
    int scrollY() const override;
    GridCellPlacement cellPlacement(GridColumnBase *column) const override;
    void layoutRows(bool force) override;
    void relayout() override;
    bool setCellFocus(int row, int column, Qt::KeyboardModifiers modifiers, int policy) override;
    bool isEditing() const override;
    bool closeEditor() override;
    bool checkActivationEditorPolicy(int flag) const override;
    bool isModified() const override;
    bool isNewRowEditing() const override;
    bool showNewRowEditor() override;
    bool isPreviewExpanded(const GridRow &row) const override;
    void setPreviewExpanded(const GridRow &row, bool expanded) override;
    void selectColumnRange(const GridRow &from, const GridRow &to, const QList<GridColumnBase *> &columns,
                           int flags) override;

private:
    // A plain pointer: this class declares no destructor that would delete the root, so the root
    // has to outlive its use here.
    GridViewPrimitiveBase *m_root;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWROWSLAYOUT_P_H
