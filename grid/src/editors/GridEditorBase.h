#ifndef VORLIN_GRIDEDITORBASE_H
#define VORLIN_GRIDEDITORBASE_H

#include <VorlinGrid/GridEditor.h>

VORLIN_BEGIN_NAMESPACE

class GridEditorBasePrivate;

// The base of every concrete cell editor: holds the shown and the edited value, runs the
// validation and paints the cell as text while it is not being edited.
class VORLIN_GRID_EXPORT GridEditorBase : public GridEditor
{
    Q_OBJECT
public:
    GridEditorBase();
    ~GridEditorBase() override;

    void initEditor(GridEditorRepository *repository, GridEditorSite *site) override;
    GridEditorRepository *editorRepository() const override;
    GridEditorSite *site() const override;
    bool isEditMode() override;
    void setEditMode(bool edit) override;
    QVariant getContextValue() const override;
    QString getToolTipText() const override;
    void updateContext(const QVariant &value) override;
    bool isContextModified() override;
    bool isValidated() override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    bool validate() override;
    bool isVisible() override;
    void setVisible(bool visible) override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseClickEvent(QMouseEvent *event) override;
    void mouseDblClickEvent(QMouseEvent *event) override;
    void mouseOverEvent(QEnterEvent *event) override;
    void mouseOutEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void beginUpdateContext();
    void endUpdateContext();
    bool isContextUpdating() const;
    void setEditingValue(const QVariant &value);
    const QVariant &getEditingValue() const;
    void setContextModified(bool modified);
    // How every editor reports a change of its widget; ignored while the editor writes itself.
    void editingValueUpdated(const QVariant &value, bool updateSite);
    void paintSimpleText(QPainter &painter, const GridEditorStyleOption &option, const QString &text);
    bool isTextElided() const;

protected:
    explicit GridEditorBase(GridEditorBasePrivate &d);
    virtual void createEditModeContext() = 0;
    virtual void destroyEditModeContext() = 0;
    virtual void setValueToWidget(const QVariant &value) = 0;
    void setTextElided(bool elided);
    // Stores the edit-mode flag without running the enter or leave step.
    void storeEditMode(bool edit);

    GridEditorBasePrivate *vln_d_ptr;

private:
    void notifyModifying();
    void applyEditingValue(const QVariant &value, bool updateSite);
    VORLIN_DECLARE_PRIVATE(GridEditorBase)
    Q_DISABLE_COPY(GridEditorBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORBASE_H
