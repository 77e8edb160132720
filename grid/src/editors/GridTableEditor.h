#ifndef VORLIN_GRIDTABLEEDITOR_H
#define VORLIN_GRIDTABLEEDITOR_H

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

VORLIN_BEGIN_NAMESPACE

class GridTableEditorPrivate;
class TableComboBox;

// Cells edited through a nested grid over the column's relation model: picking a lookup row, or
// opening the detail rows that belong to the cell.
class VORLIN_GRID_EXPORT GridTableEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridTableEditorRepository();
    ~GridTableEditorRepository() override;
    GridEditor *createEditor() override;

private:
    Q_DISABLE_COPY(GridTableEditorRepository)
};

class VORLIN_GRID_EXPORT GridTableEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridTableEditor();
    ~GridTableEditor() override;

    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void resolveValue(int row, QVariant &value);
    TableComboBox *tableComboBox() const;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void focusChanged();

private:
    VORLIN_DECLARE_PRIVATE(GridTableEditor)
    Q_DISABLE_COPY(GridTableEditor)
};

// A picture of the grid's resources with its magenta pixels made transparent, as an icon.
QIcon vln_editorResourceIcon(const QString &path);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEEDITOR_H
