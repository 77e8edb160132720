#ifndef VORLIN_GRIDEDITORREPOSITORY_H
#define VORLIN_GRIDEDITORREPOSITORY_H

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QIcon>

#include <VorlinGrid/GridEditor.h>

QT_BEGIN_NAMESPACE
class QFont;
class QValidator;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridBase;
class GridColumn;
class GridEditorRepositoryPrivate;
class GridModelDataBinding;
class GridViewBase;

// The editor settings of one column; makes the column's cell editors and tells the live ones
// when a setting changes. Owned by the column.
class VORLIN_GRID_EXPORT GridEditorRepository : public QObject
{
    Q_OBJECT
public:
    GridEditorRepository();
    ~GridEditorRepository() override;

    virtual GridEditor *createEditor() = 0;
    virtual int widthForHeight(int height, const QFont &font, const QVariant &value);
    virtual int heightForWidth(int width, const QFont &font, const QVariant &value);
    virtual void initialize(GridViewBase *view, GridModelDataBinding *binding);
    virtual QString convertToText(const QVariant &value);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    Qt::Alignment iconAlignment() const;
    void setIconAlignment(Qt::Alignment alignment);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isEditable() const;
    void setEditable(bool editable);
    bool transparentBackground() const;
    void setTransparentBackground(bool transparent);
    GridEditor::ActivationPolicy editorActivationPolicy() const;
    void setEditorActivationPolicy(GridEditor::ActivationPolicy policy);
    bool autoSelect() const;
    void setAutoSelect(bool autoSelect);
    bool isHintVisible() const;
    void setHintVisible(bool visible);
    bool validateOnEnter() const;
    void setValidateOnEnter(bool onEnter);
    bool isValidationEnabled() const;
    void setValidationEnabled(bool enabled);
    QValidator *validator() const;
    void setValidator(QValidator *validator);
    QLocale locale() const;
    void setLocale(const QLocale &locale);
    bool immediatePost() const;
    void setImmediatePost(bool immediate);

    // Forwarded to the column's data binding, which uses them for new rows.
    QVariant defaultValue(Qt::ItemDataRole role) const;
    void setDefaultValue(const QVariant &value, Qt::ItemDataRole role);
    void removeDefaultValue(Qt::ItemDataRole role);

    GridViewBase *view() const;
    GridBase *grid() const;
    GridModelDataBinding *dataBinding() const;
    // Every live editor made by this repository, in creation order; not owned.
    QList<GridEditor *> editors() const;

    QString valueToText(const QVariant &value);
    void changed();

    // Whether a user action opens an editor of this repository's column.
    bool canActivateEditor(int request) const;

protected:
    explicit GridEditorRepository(GridEditorRepositoryPrivate &d);
    // The repository kind's own defaults, put into the binding by initialize().
    void setDefaultDisplayValue(const QVariant &value);
    void setDefaultEditValue(const QVariant &value);
    QVariant defaultDisplayValue() const;
    QVariant defaultEditValue() const;

    GridEditorRepositoryPrivate *vln_d_ptr;

private:
    friend class GridEditorBase;
    VORLIN_DECLARE_PRIVATE(GridEditorRepository)
    Q_DISABLE_COPY(GridEditorRepository)
};

// Picks and sets up the repository of a column from its editor type (GridEditor::Type) or, for
// Auto, from the first row's value; the caller owns the result. view may be null (no signal).
VORLIN_GRID_EXPORT GridEditorRepository *vln_createEditorRepository(GridViewBase *view, const GridColumn *column,
        int editorType, GridModelDataBinding *binding, Qt::Alignment columnAlignment);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORREPOSITORY_H
