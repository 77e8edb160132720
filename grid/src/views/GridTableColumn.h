/*
 * Declares a table column that owns its pinning actions and routes position changes through its
 * table view. The slots behind the actions are private; other code changes the position with
 * setFixedPosition and calls updateActions to refresh icons and marks.
 */
#ifndef VORLIN_GRIDTABLECOLUMN_H
#define VORLIN_GRIDTABLECOLUMN_H

#include <QtCore/QPointer>
#include <QtGui/QAction>

#include <VorlinGrid/GridColumn.h>

QT_BEGIN_NAMESPACE
class QAction;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridTableView;

// A column of a table view, with its fixed-at-either-end actions.
class VORLIN_GRID_EXPORT GridTableColumn : public GridColumn
{
    Q_OBJECT
public:
    GridTableColumn(GridTableView *view, int modelColumn, const QString &caption);
    ~GridTableColumn() override;

    GridTableView *tableView() const;
    QAction *fixedLeftAction() const { return m_fixedLeft; }
    // Null once the action has been deleted, so callers have to check.
    QAction *fixedRightAction() const { return m_fixedRight; }
    const QList<QAction *> &actionGroup() const { return m_actions; }
    QString getToolTipText() const override;
    void updateActions() override;
    void setFixedPosition(ItemPosition position) override;

public Q_SLOTS:
    void bestFit(int mode);
    void bestFit();

private Q_SLOTS:
    void fixedLeftChecked(bool checked);
    void fixedRightChecked(bool checked);

private:
    // Children of the column; the application may still delete them.
    QPointer<QAction> m_fixedLeft;
    QPointer<QAction> m_fixedRight;
    // Raw pointers to the same two actions; an entry is removed when its action is destroyed.
    QList<QAction *> m_actions;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECOLUMN_H
