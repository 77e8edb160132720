#ifndef VORLIN_GRIDCOLUMN_H
#define VORLIN_GRIDCOLUMN_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QIcon>

#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class CellButtonClickEventArgs;
class CellButtonEventArgs;
class GridCellButton;
class GridEditorRepository;

// A column bound to one model column through the controller's data binding.
class VORLIN_GRID_EXPORT GridColumn : public GridColumnBase
{
    Q_OBJECT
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
    // The column's editor settings, made for the column's values on first use; the column owns them.
    GridEditorRepository *editorRepository();

    // The drop-down of distinct values behind the column's filter button, made on first use.
    Q_INVOKABLE void showFilterPopup(const QPoint &globalPos);
    void deleteFilterPopup();

Q_SIGNALS:
    void buttonClicked(CellButtonClickEventArgs *args);
    void buttonStateChanged(CellButtonEventArgs *args);

private:
    // The controller owns the binding and may drop it first.
    QPointer<GridModelDataBinding> m_binding;
    QList<GridCellButton *> m_buttons;
    QPointer<GridEditorRepository> m_repository;
    void cellButtonsChanged();
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMN_H
