#ifndef VORLIN_GRIDCOLUMN_H
#define VORLIN_GRIDCOLUMN_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QIcon>

#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class CellButtonClickEventArgs;
class CellButtonEventArgs;
class GridCellButton;
class GridEditorRepository;
class GridTableColumn;

// A column bound to one model column through the controller's data binding.
class VORLIN_GRID_EXPORT GridColumn : public GridColumnBase
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool filterButtonVisible READ isFilterButtonVisible WRITE setFilterButtonVisible)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY toggled)
public:
    // The theme icon of a cell button without an icon of its own.
    enum CellButtonIcon : int { EllipsisButtonIcon = 0, ClearButtonIcon = 1, CustomButtonIcon = 2, MenuButtonIcon = 3 };
    // When a cell button shows: always, on hover or on focus, at once or sliding in.
    enum CellButtonActivatePolicy : int {
        AlwaysShow = 0,
        AlwaysShowAnimated = 1,
        ShowOnHover = 2,
        ShowOnHoverAnimated = 3,
        ShowOnFocus = 4,
        ShowOnFocusAnimated = 5
    };
    Q_ENUM(CellButtonIcon)
    Q_ENUM(CellButtonActivatePolicy)

    GridColumn(GridViewBase *view, int modelColumn, const QString &caption);
    ~GridColumn() override;

    GridModelDataBinding *dataBinding() const { return m_binding; }
    int modelColumn() const;

    int buttonCount() const { return int(m_buttons.size()); }
    GridCellButton *button(int index) const { return m_buttons.value(index); }
    const QList<GridCellButton *> &cellButtons() const { return m_buttons; }
    int addButton(const QIcon &icon, ItemPosition position = ItemPositionEnd,
                  CellButtonActivatePolicy policy = AlwaysShow, const QString &text = QString(),
                  const QString &toolTip = QString());
    int addButton(CellButtonIcon kind, ItemPosition position = ItemPositionEnd,
                  CellButtonActivatePolicy policy = AlwaysShow, const QString &text = QString(),
                  const QString &toolTip = QString());
    bool removeButton(int index);
    int extraCellWidth() const;

    // The column's editor settings, made through the view's factory on first use; the column owns them.
    GridEditorRepository *editorRepository();
    GridEditorRepository *currentEditorRepository() const;
    void setEditorRepository(GridEditorRepository *repository);
    int editorType() const { return m_editorType; }
    void setEditorType(int type);

    SortOrder sortOrder() const;
    void setSortOrder(SortOrder order);
    int sortIndex() const { return -1; }
    void setSortIndex(int) { }
    bool isSortLocaleAware() const { return m_sortLocaleAware; }
    void setSortLocaleAware(bool on) { m_sortLocaleAware = on; }
    bool sortCaseSensitivity() const { return m_sortCaseSensitive; }
    void setSortCaseSensitivity(bool on) { m_sortCaseSensitive = on; }
    bool isSortEnabled() const { return m_sortEnabled; }
    void setSortEnabled(bool on);
    bool isGroupSortEnabled() const { return m_groupSortEnabled; }
    void setGroupSortEnabled(bool on);
    int groupIndex() const;
    void setGroupIndex(int index);
    bool isGroupingEnabled() const { return m_groupingEnabled; }
    void setGroupingEnabled(bool on);
    bool isHidingOnGroupingEnabled() const { return m_hidingOnGrouping; }
    void setHidingOnGroupingEnabled(bool on) { m_hidingOnGrouping = on; }

    bool isFilterButtonVisible() const;
    void setFilterButtonVisible(bool visible);
    QString filterButtonToolTip() const { return m_filterToolTip; }
    void setFilterButtonToolTip(const QString &text) { m_filterToolTip = text; }

    void setFooterSummary(GridSummary::SummaryType type);
    void setGroupSummary(GridTableColumn *groupColumn, GridSummary::SummaryType type);
    void setDefaultGroupSummary(GridSummary::SummaryType type);

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool on);
    bool isChecked() const;

    int extraWidth() const override;
    void initStyleOption(GridHeaderStyleOption *option) const override;
    void click(QMouseEvent *event) override;
    virtual void updateActions();

public Q_SLOTS:
    void setChecked(bool checked);

    // The drop-down of distinct values behind the column's filter button, made on first use.
    Q_INVOKABLE void showFilterPopup(const QPoint &globalPos);
    void deleteFilterPopup();

Q_SIGNALS:
    void buttonClicked(CellButtonClickEventArgs *args);
    void buttonStateChanged(CellButtonEventArgs *args);
    void toggled(bool checked);

private:
    // The controller owns the binding and may drop it first.
    QPointer<GridModelDataBinding> m_binding;
    QList<GridCellButton *> m_buttons;
    QPointer<GridEditorRepository> m_repository;
    // Set while the column goes: a layout run from its teardown must not make a new repository.
    bool m_destroying = false;
    QString m_filterToolTip;
    int m_editorType = 0;
    bool m_sortLocaleAware = false;
    bool m_sortCaseSensitive = false;
    bool m_sortEnabled = true;
    bool m_groupSortEnabled = true;
    bool m_groupingEnabled = true;
    bool m_hidingOnGrouping = true;
    bool m_filterButtonVisible = true;
    bool m_checkable = false;
    bool m_checked = false;
    void cellButtonsChanged();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMN_H
