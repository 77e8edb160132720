#ifndef VORLIN_GRIDPROGRESSEDITOR_H
#define VORLIN_GRIDPROGRESSEDITOR_H

#include <VorlinGrid/GridNumericEditor.h>

VORLIN_BEGIN_NAMESPACE

class GridProgressBar;
class GridProgressEditorPrivate;
class GridProgressEditorRepositoryPrivate;

// An integer shown as a progress bar in the cell at all times; edited with spin buttons or a dial.
class VORLIN_GRID_EXPORT GridProgressEditorRepository : public GridNumericEditorRepository
{
    Q_OBJECT
public:
    GridProgressEditorRepository();
    ~GridProgressEditorRepository() override;

    GridEditor *createEditor() override;
    bool isTextVisible() const;
    void setTextVisible(bool visible);
    bool isDialEdit() const;
    void setDialEdit(bool dial);

private:
    VORLIN_DECLARE_PRIVATE(GridProgressEditorRepository)
    Q_DISABLE_COPY(GridProgressEditorRepository)
};

class VORLIN_GRID_EXPORT GridProgressEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridProgressEditor();
    ~GridProgressEditor() override;

    void setEditMode(bool edit) override;
    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    // The bar is the cell's look; text painted under it would show through its transparent parts.
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void valueChanged(int value);

private:
    VORLIN_DECLARE_PRIVATE(GridProgressEditor)
    Q_DISABLE_COPY(GridProgressEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPROGRESSEDITOR_H
