#ifndef VORLIN_GRIDCOMBOBOXEDITOR_H
#define VORLIN_GRIDCOMBOBOXEDITOR_H

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridComboBoxEditorPrivate;

// Under this role a model gives, per cell, the items a combo box cell offers.
enum { ComboBoxRole = Qt::UserRole + 100 };

// Cells that pick their value from a per-cell item list or from the column's lookup model.
class VORLIN_GRID_EXPORT GridComboBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridComboBoxEditorRepository();
    ~GridComboBoxEditorRepository() override;

    GridEditor *createEditor() override;
    void initialize(GridViewBase *view, GridModelDataBinding *binding) override;
    bool isComboBoxEditable() const;
    void setComboBoxEditable(bool editable);

private:
    bool m_editable = false;
    Q_DISABLE_COPY(GridComboBoxEditorRepository)
};

class VORLIN_GRID_EXPORT GridComboBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridComboBoxEditor();
    ~GridComboBoxEditor() override;

    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void resolveValue(int index, QVariant &value);

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void currentIndexChanged(int index);

private:
    VORLIN_DECLARE_PRIVATE(GridComboBoxEditor)
    Q_DISABLE_COPY(GridComboBoxEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOMBOBOXEDITOR_H
