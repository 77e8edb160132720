#ifndef VORLIN_GRIDSELECTIONCONTEXT_H
#define VORLIN_GRIDSELECTIONCONTEXT_H

#include <QtCore/qnamespace.h>

#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class GridModelController;
class GridRow;

// Turns a focus change of a view, with its keyboard modifiers and its reason, into the
// selection operation that follows it.
class VORLIN_GRID_EXPORT GridSelectionContext
{
public:
    // What the context needs of the view it serves.
    class Site
    {
    public:
        virtual ~Site();
        virtual GridModelController *selectionController() const = 0;
        // 0 none, 1 rows, 2 cells, 3 rows with multi-selection, 4 cells with multi-selection.
        virtual int selectionPolicy() const = 0;
        virtual int firstColumnIndex() const = 0;   // -1 without columns
        virtual int lastColumnIndex() const = 0;
        virtual void selectRange(int startRow, int endRow, int startColumn, int endColumn,
                                 SelectionOperators flags) = 0;
    };

    // Bit of the focus reason for a left-button press with Ctrl held.
    enum { CtrlClickReason = 0x1000 };

    explicit GridSelectionContext(Site *view);

    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    void setModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }
    int focusReason() const { return m_focusReason; }
    void setFocusReason(int reason) { m_focusReason = reason; }
    bool keepSelection() const { return m_keepSelection; }
    void setKeepSelection(bool keep) { m_keepSelection = keep; }
    int anchorRow() const { return m_anchorRow; }
    int anchorColumn() const { return m_anchorColumn; }
    bool anchorSelected() const { return m_anchorSelected; }

    bool isSelected(const GridRow &row, int column) const;
    void updateSelection(int row, int column);

private:
    Site *m_view;
    Qt::KeyboardModifiers m_modifiers;
    int m_focusReason = 0;
    int m_anchorColumn = -1;
    int m_anchorRow = -1;
    bool m_anchorSelected = false;
    bool m_keepSelection = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSELECTIONCONTEXT_H
