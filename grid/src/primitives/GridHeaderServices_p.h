#ifndef VORLIN_GRIDHEADERSERVICES_P_H
#define VORLIN_GRIDHEADERSERVICES_P_H

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPen>

#include <VorlinGlobal/VorlinGlobal.h>

class QAction;
class QMouseEvent;

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridViewBase;

// What the header, tab, panel and drag primitives need of their columns and view. The columns
// answer through their Qt properties where they have them; the view may install its own answers.
// Every caller reaches the columns through here, so a column's richer API plugs in at one place.
class VORLIN_GRID_EXPORT GridHeaderServices
{
public:
    explicit GridHeaderServices(GridViewBase *view);
    virtual ~GridHeaderServices();

    // The services of a view; default ones are made on first use and dropped with the view.
    static GridHeaderServices *of(GridViewBase *view);
    // Replaces the services of a view (taken over; null restores the default).
    static void install(GridViewBase *view, GridHeaderServices *services);

    GridViewBase *view() const { return m_view; }

    // Column state.
    virtual bool isMenuButtonVisible(const GridColumnBase *column) const;
    virtual bool isFilterButtonVisible(const GridColumnBase *column) const;
    virtual QString filterButtonToolTip(const GridColumnBase *column) const;
    virtual bool isCheckable(const GridColumnBase *column) const;
    virtual bool isChecked(const GridColumnBase *column) const;
    virtual void setChecked(GridColumnBase *column, bool checked);
    virtual QString htmlCaption(const GridColumnBase *column) const;
    virtual bool isCaptionVisible(const GridColumnBase *column) const;
    virtual Qt::Orientation textOrientation(const GridColumnBase *column) const;
    virtual bool hasFilterCondition(const GridColumnBase *column) const;
    virtual QString getToolTipText(const GridColumnBase *column) const;
    virtual bool isHidingEnabled(const GridColumnBase *column) const;
    virtual bool isMovingEnabled(const GridColumnBase *column) const;
    virtual bool isGroupingEnabled(const GridColumnBase *column) const;
    virtual bool isHidingOnGroupingEnabled(const GridColumnBase *column) const;
    virtual bool isSortEnabled(const GridColumnBase *column) const;
    virtual int sortIndicator(const GridColumnBase *column) const; // 0 none, 1 ascending, 2 descending
    virtual int groupIndex(const GridColumnBase *column) const;
    virtual void setGroupIndex(GridColumnBase *column, int index);
    virtual bool isFocused(const GridColumnBase *column) const;

    // Column actions.
    virtual void click(GridColumnBase *column, QMouseEvent *event);
    virtual void showFilterPopup(GridColumnBase *column, const QPoint &globalPos);
    virtual QList<QAction *> columnActions(GridColumnBase *column);

    // View rules.
    virtual QFont getColumnFont(const GridColumnBase *column) const;
    virtual QPen getColumnPen(const GridColumnBase *column) const;
    virtual bool checkMove(const GridColumnBase *column) const;
    virtual bool checkRemove(const GridColumnBase *column) const;
    virtual bool checkGrouping(const GridColumnBase *column) const;
    virtual bool isColumnVisible(const GridColumnBase *column) const;
    virtual bool hasVisibleParent(const GridColumnBase *column) const;
    // The grouped columns in grouping order.
    virtual QList<GridColumnBase *> groupedColumns() const;

private:
    GridViewBase *m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDHEADERSERVICES_P_H
