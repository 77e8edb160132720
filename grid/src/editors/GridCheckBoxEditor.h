/*
 * Puts a check box or radio button into grid cells as their permanent look. The repository holds
 * the tristate and appearance settings and creates the editors; each editor reads those settings
 * back in repositoryUpdated() and owns one box at most.
 */
#ifndef VORLIN_GRIDCHECKBOXEDITOR_H
#define VORLIN_GRIDCHECKBOXEDITOR_H

#include <VorlinGrid/GridCheckBox.h>
#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

VORLIN_BEGIN_NAMESPACE

class GridCheckBoxEditorPrivate;
class GridCheckBoxEditorRepositoryPrivate;

// Boolean or check-state cells, toggled with one click; the check box stays in the cell.
class VORLIN_GRID_EXPORT GridCheckBoxEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridCheckBoxEditorRepository();
    ~GridCheckBoxEditorRepository() override;

    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;
    // Decides the type of edited values too: ints 0 to 2 when on, bools when off.
    bool isTristate() const;
    void setTristate(bool tristate);
    GridCheckBox::Appearance appearance() const;
    void setAppearance(GridCheckBox::Appearance appearance);

private:
    VORLIN_DECLARE_PRIVATE(GridCheckBoxEditorRepository)
    Q_DISABLE_COPY(GridCheckBoxEditorRepository)
};

class VORLIN_GRID_EXPORT GridCheckBoxEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridCheckBoxEditor();
    ~GridCheckBoxEditor() override;

    void setEditMode(bool edit) override;
    void updateContext(const QVariant &value) override;
    // Creates the box on the first call and returns the same one until it is deleted; the next
    // call then makes another.
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    // The check box is the cell's look; its text would show through the transparent widget.
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    // Outside edit mode this restores the box from the context value instead of reporting the
    // click.
    void stateChanged(int state);

private:
    VORLIN_DECLARE_PRIVATE(GridCheckBoxEditor)
    Q_DISABLE_COPY(GridCheckBoxEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCHECKBOXEDITOR_H
