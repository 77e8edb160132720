/*
 * Lets a Qt item delegate serve as the painter and editor of a grid column. The repository holds
 * the delegate and has slots that match its signals; an editor works on one cell and shows it to
 * the delegate through a one-cell model, so the delegate meets only the standard item model
 * interface. Since a delegate's commit and close signals name just a widget, the repository's map
 * of open editors leads from that widget to its cell editor.
 */
#ifndef VORLIN_GRIDDELEGATEADAPTEREDITOR_H
#define VORLIN_GRIDDELEGATEADAPTEREDITOR_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractItemDelegate>

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

VORLIN_BEGIN_NAMESPACE

class GridDelegateAdapterEditor;
class GridDelegateAdapterEditorPrivate;

// Under this role the adapter's model gives a delegate the real model index of the cell.
enum { SourceModelIndexRole = Qt::UserRole + 101 };

// A Qt item delegate painting and editing one grid column.
class VORLIN_GRID_EXPORT GridDelegateAdapterEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridDelegateAdapterEditorRepository();
    ~GridDelegateAdapterEditorRepository() override;

    GridEditor *createEditor() override;
    void setDelegate(QAbstractItemDelegate *delegate);
    QAbstractItemDelegate *getDelegate() const;

protected Q_SLOTS:
    void delegateCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void delegateCommitData(QWidget *editor);
    void delegateSizeHintChanged(const QModelIndex &index);

private:
    friend class GridDelegateAdapterEditor;
    // Guarded and not owning: it turns null when the delegate is destroyed elsewhere, so test it
    // before use.
    QPointer<QAbstractItemDelegate> m_delegate;
    // QHash does not notice when a widget or an editor dies, so an entry must be removed before
    // either end is deleted.
    QHash<QWidget *, GridDelegateAdapterEditor *> m_openEditors;
    Q_DISABLE_COPY(GridDelegateAdapterEditorRepository)
};

// A flat one-cell model through which the delegate sees the edited cell.
class VORLIN_GRID_EXPORT FakeDelegateModel : public QAbstractItemModel
{
public:
    explicit FakeDelegateModel(GridDelegateAdapterEditor *editor);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QModelIndex realIndex() const;
    bool inRange(const QModelIndex &index) const;
    // Plain back pointer, not cleared when the editor is destroyed: the model must not be queried
    // after that.
    GridDelegateAdapterEditor *m_editor;
};

class VORLIN_GRID_EXPORT GridDelegateAdapterEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridDelegateAdapterEditor();
    ~GridDelegateAdapterEditor() override;

    void setEditMode(bool edit) override;
    QWidget *getCellWidget() override;
    void updateContext(const QVariant &value) override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDblClickEvent(QMouseEvent *event) override;
    void mouseOverEvent(QEnterEvent *event) override;
    void mouseOutEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    FakeDelegateModel *model() const;
    QModelIndex modelIndex() const;
    void initStyleOption(GridEditorStyleOption *option, const QModelIndex &index) const;
    void sendEventToDelegate(QEvent *event);

protected:
    // The base setEditMode() calls this with the flag already stored, so isEditMode() is true in
    // here and already false in destroyEditModeContext().
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    // The base validate() calls this when a handler has replaced the typed value. Write under a
    // GridEditorUpdateScope: otherwise a change signal that ends in editingValueUpdated() is taken
    // as new input and may validate again.
    void setValueToWidget(const QVariant &value) override;

private:
    QAbstractItemDelegate *delegate() const;
    VORLIN_DECLARE_PRIVATE(GridDelegateAdapterEditor)
    Q_DISABLE_COPY(GridDelegateAdapterEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDDELEGATEADAPTEREDITOR_H
