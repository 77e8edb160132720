#ifndef VORLIN_GRIDEDITORWIDGETCONTAINER_H
#define VORLIN_GRIDEDITORWIDGETCONTAINER_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <VorlinGrid/GridEditorSite.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridEditor.h>

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// Hosts a column's cell editor in an ordinary widget, as the filter dialogs use it for values.
class VORLIN_GRID_EXPORT GridEditorWidgetContainer : public QWidget, public GridEditorSite
{
    Q_OBJECT
public:
    explicit GridEditorWidgetContainer(QWidget *parent = nullptr);
    ~GridEditorWidgetContainer() override;

    GridColumn *column() const { return m_column; }
    void setColumn(GridColumn *column);
    GridEditor *editor() const { return m_editor; }
    QWidget *editorWidget() const { return m_editorWidget; }
    // False when the editor refuses its value; true and value untouched without an editor.
    bool value(QVariant &value);

    QSize sizeHint() const override;

    void update(bool all) override;
    GridModelDataBinding *dataBinding() const override;
    QModelIndex modelIndex() const override;
    QWidget *parentWidget() const override;
    QRect geometry() const override;
    bool isEnabled() const override;
    bool isSelected() const override;
    void initStyleOption(GridEditorStyleOption *option) const override;
    void showToolTip(const QString &text) override;
    void setCursor(const QCursor &cursor) override;
    void linkActivated(const QString &anchor) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropEditor();
    QPointer<GridColumn> m_column;
    QPointer<GridEditor> m_editor;
    QPointer<QWidget> m_editorWidget;
};

// The view's columns a filter may name, with their index as item data.
VORLIN_GRID_EXPORT void vln_addFilterColumns(GridViewBase *view, QComboBox *box);
// The value operators in the filter dialogs' order, with their number as item data.
VORLIN_GRID_EXPORT void vln_addFilterOperators(QComboBox *box);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORWIDGETCONTAINER_H
