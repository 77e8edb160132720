/*
 * Declares the dialog that builds a filter from one or two comparisons, and the accessors through
 * which its controls can be reached. The slots are wired to the controls in the constructor;
 * dialogOk writes the input into the owned group condition, which the caller reads through
 * condition() once the dialog has been accepted.
 */
#ifndef VORLIN_FILTERDIALOG_H
#define VORLIN_FILTERDIALOG_H

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

QT_BEGIN_NAMESPACE
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
QT_END_NAMESPACE

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridEditorWidgetContainer;
class GridFilterCondition;
class GridFilterGroupCondition;
class GridViewBase;

// "Custom Filter": one or two comparisons of a column, an operator and a value.
class VORLIN_GRID_EXPORT FilterDialog : public QDialog
{
    Q_OBJECT
public:
    FilterDialog(GridViewBase *view, GridFilterCondition *condition, QWidget *parent = nullptr);
    ~FilterDialog() override;

    // Still owned by the dialog and deleted with it, so a caller that wants to keep the condition
    // has to clone it.
    GridFilterGroupCondition *condition() const { return m_condition; }
    void setCurrentColumn(int columnIndex);
    // Also decides whether dialogOk reads the second comparison, not just how the row looks.
    void setSecondRowEnabled(bool enabled);

    QComboBox *column1() const { return m_column1; }
    QComboBox *column2() const { return m_column2; }
    QComboBox *operator1() const { return m_operator1; }
    QComboBox *operator2() const { return m_operator2; }
    GridEditorWidgetContainer *value1() const { return m_value1; }
    GridEditorWidgetContainer *value2() const { return m_value2; }
    QRadioButton *orButton() const { return m_or; }
    QRadioButton *andButton() const { return m_and; }
    QRadioButton *andNotButton() const { return m_andNot; }
    QCheckBox *searchInResults() const { return m_searchInResults; }
    QDialogButtonBox *buttons() const { return m_buttons; }

public Q_SLOTS:
    // Leaves the dialog open if the first row has no column or if a value that is needed cannot be
    // read.
    void dialogOk();
    void dialogCancel();
    void dialogClicked(QAbstractButton *button);
    void clickedOR(bool checked);
    void clickedAND(bool checked);
    void clickedANDNOT(bool checked);
    void column1IndexChanged(int index);
    void column2IndexChanged(int index);

private:
    // Null once the view is deleted; the column slots then pass a null column to the value
    // editors.
    QPointer<GridViewBase> m_view;
    // Set in the constructor to a clone or a new group, so it is not null while the dialog lives.
    GridFilterGroupCondition *m_condition = nullptr;
    QComboBox *m_column1 = nullptr;
    QComboBox *m_column2 = nullptr;
    QComboBox *m_operator1 = nullptr;
    QComboBox *m_operator2 = nullptr;
    GridEditorWidgetContainer *m_value1 = nullptr;
    GridEditorWidgetContainer *m_value2 = nullptr;
    QRadioButton *m_or = nullptr;
    QRadioButton *m_and = nullptr;
    QRadioButton *m_andNot = nullptr;
    QCheckBox *m_searchInResults = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QLabel *m_column2Label = nullptr;
    QLabel *m_find2Label = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FILTERDIALOG_H
