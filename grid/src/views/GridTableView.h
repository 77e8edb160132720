/*
 * Declares the view that shows rows of cells under a column header and adds table-only options,
 * pinning and header sizing rules to the base view. Instances come from create(), since the
 * constructor is protected and the view is usable only after initialize() has run. The sizing
 * rules are virtual, so a derived view can answer them differently.
 */
#ifndef VORLIN_GRIDTABLEVIEW_H
#define VORLIN_GRIDTABLEVIEW_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridViewBase.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnHeaderLayout;
class GridTableViewPrimitive;

// A table view: rows of cells under a column header.
class VORLIN_GRID_EXPORT GridTableView : public GridViewBase
{
    Q_OBJECT
public:
    static GridTableView *create(GridBase *grid);
    ~GridTableView() override;

    // Null before initialize() and after the options have been deleted.
    GridTableViewOptions *tableOptions() const { return m_tableOptions; }
    GridTableViewPrimitive *tableLayout() const;
    // Index within the parent of the last visible column, never below 0.
    int getMaximumVisualIndex(const GridColumnBase *column) const;
    // Does nothing for a column without a header item or without a line in the header.
    void scrollToColumn(int index, bool alignStart);
    bool isColumnOnScreen(GridColumnBase *column) const;

    void navigateUp(Qt::KeyboardModifiers modifiers) override;
    void navigateDown(Qt::KeyboardModifiers modifiers) override;
    void navigateLeft(Qt::KeyboardModifiers modifiers) override;
    void navigateRight(Qt::KeyboardModifiers modifiers) override;
    // Reorders the header as well as storing the position; columns with a table view are pinned
    // through here.
    void setColumnFixedPosition(GridColumnBase *column, ItemPosition position) override;

    // Header sizing rules asked by the header's sizing primitives.
    virtual GridColumnBase *getPreviousResizeColumn(const GridColumnBase *column) const;
    virtual GridColumnBase *getNextResizeColumn(const GridColumnBase *column) const;
    virtual bool isVerticalResizable(const GridColumnBase *column) const;
    virtual bool isHorizontalResizable(const GridColumnBase *column) const;
    virtual bool checkHorSizing(const GridColumnBase *column) const;

protected:
    explicit GridTableView(GridBase *grid);
    void initialize() override;
    GridViewPrimitiveBase *createLayout() override;
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override;
    void showColumnOnScreen(int previousIndex, int index) override;
    bool rowHeightsFollowData() const override;

private:
    GridColumnHeaderLayout *headerLayout() const;
    bool isVertical() const;
    // Deleted by the view's destructor; guarded because it may be deleted before that.
    QPointer<GridTableViewOptions> m_tableOptions;

    Q_DISABLE_COPY(GridTableView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEW_H
