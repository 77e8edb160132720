#ifndef VORLIN_TABLECOMBOBOX_H
#define VORLIN_TABLECOMBOBOX_H

#include <QtCore/QPointer>

#include <VorlinGrid/CustomComboBox.h>
#include <VorlinGrid/GridEventArgs.h>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class Grid;

// A combo box whose popup holds a nested table grid; clicking a row commits like OK.
class VORLIN_GRID_EXPORT TableComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit TableComboBox(QWidget *parent = nullptr);
    ~TableComboBox() override;

    void setModel(QAbstractItemModel *model);
    int modelColumn() const;
    void setModelColumn(int column);
    Grid *grid() const;
    QWidget *editorWidget() const override;
    void showPopup() override;
    void hidePopup() override;
    void undoModified() override;
    // Lookup use: only a row click or OK commits; every other way of closing restores the row.
    bool commitOnlyOnAccept() const;
    void setCommitOnlyOnAccept(bool on);
    // Called by the popup's OK: the next hide commits.
    void acceptPopup();

protected Q_SLOTS:
    void grid_focusRowChanged(int oldRowIndex, int rowIndex);
    void grid_rowClicked(RowClickEventArgs *args);

protected:
    void createPopup() override;
    void saveDefaultState() override;
    void initStyleOption(QStyleOptionComboBox *option) const override;

private:
    void setFocusedRowIndex(int rowIndex);
    QPointer<Grid> m_grid;
    int m_modelColumn = 0;
    int m_savedRow = -1;
    bool m_commitOnlyOnAccept = false;
    bool m_accepted = false;
    Q_DISABLE_COPY(TableComboBox)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TABLECOMBOBOX_H
