/*
 * Declares the editor pair for colour cells: the repository supplies editors and turns a cell
 * value into text, while the editor overrides both the painting and mouse hooks and the edit mode
 * hooks, so the cell can take part with or without a live widget.
 */
#ifndef VORLIN_GRIDCOLOREDITOR_H
#define VORLIN_GRIDCOLOREDITOR_H

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

VORLIN_BEGIN_NAMESPACE

class GridColorEditorPrivate;

// Colour cells: a colour button in the cell that opens the colour dialog.
class VORLIN_GRID_EXPORT GridColorEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridColorEditorRepository();
    ~GridColorEditorRepository() override;

    GridEditor *createEditor() override;
    QString convertToText(const QVariant &value) override;

private:
    Q_DISABLE_COPY(GridColorEditorRepository)
};

class VORLIN_GRID_EXPORT GridColorEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridColorEditor();
    ~GridColorEditor() override;

    void setEditMode(bool edit) override;
    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseOverEvent(QEnterEvent *event) override;
    void mouseOutEvent() override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    // Takes a QColor, while the rest of the value path, such as setValueToWidget() and
    // updateContext(), works in QVariant.
    void colorChanged(const QColor &color);

private:
    // The editor's data sits in GridColorEditorPrivate, which this header only names, so its
    // fields can change without altering the layout of this class.
    VORLIN_DECLARE_PRIVATE(GridColorEditor)
    Q_DISABLE_COPY(GridColorEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLOREDITOR_H
