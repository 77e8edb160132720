/*
 * Declares the numeric cell's two halves: a repository with range, step and text settings, and an
 * editor that applies them to a spin box in edit mode. The setters are the way to change a
 * setting, since they filter unusable numbers and then announce the change. The editor follows
 * through repositoryUpdated.
 */
#ifndef VORLIN_GRIDNUMERICEDITOR_H
#define VORLIN_GRIDNUMERICEDITOR_H

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

QT_BEGIN_NAMESPACE
class QDoubleSpinBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridNumericEditorPrivate;
class GridNumericEditorRepositoryPrivate;

// Numbers as locale text with prefix and suffix, edited in a QDoubleSpinBox. Edits are posted
// in the column's own number type; non-finite limits are refused.
class VORLIN_GRID_EXPORT GridNumericEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridNumericEditorRepository();
    ~GridNumericEditorRepository() override;

    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;

    // The limits start at plus and minus the largest float, about 3.4e38, and larger values are
    // clamped to that.
    double maximum() const;
    void setMaximum(double maximum);
    double minimum() const;
    void setMinimum(double minimum);
    void getRange(double &minimum, double &maximum) const;
    void setRange(double minimum, double maximum);
    QString prefix() const;
    void setPrefix(const QString &prefix);
    QString suffix() const;
    void setSuffix(const QString &suffix);
    // Starts at 2 and is kept within 0 to 323. It shapes the text of doubles only, not of
    // integers.
    int decimals() const;
    void setDecimals(int decimals);
    double singleStep() const;
    void setSingleStep(double step);
    bool wrapping() const;
    void setWrapping(bool wrapping);

protected:
    explicit GridNumericEditorRepository(GridNumericEditorRepositoryPrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(GridNumericEditorRepository)
    Q_DISABLE_COPY(GridNumericEditorRepository)
};

class VORLIN_GRID_EXPORT GridNumericEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridNumericEditor();
    ~GridNumericEditor() override;

    void updateContext(const QVariant &value) override;
    // Null outside edit mode.
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    // Receives the spin box's signal, and ignores it while the editor itself is updating the box.
    void valueChanged(double value);

private:
    VORLIN_DECLARE_PRIVATE(GridNumericEditor)
    Q_DISABLE_COPY(GridNumericEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDNUMERICEDITOR_H
