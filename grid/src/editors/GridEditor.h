#ifndef VORLIN_GRIDEDITOR_H
#define VORLIN_GRIDEDITOR_H

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QEnterEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridEditorRepository;
class GridEditorSite;
class GridEditorStyleOption;

// The in-place editor of one grid cell: paints the cell and, in edit mode, owns the widget
// the user types in. Editors never write to the model; the view posts what they report.
class VORLIN_GRID_EXPORT GridEditor : public QObject
{
    Q_OBJECT
public:
    enum Type {
        Auto = 0,
        String = 1,
        Memo = 2,
        Blob = 3,
        Numeric = 4,
        CheckBox = 5,
        Color = 6,
        ComboBox = 7,
        Table = 8,
        DateTime = 9,
        Time = 10,
        Date = 11,
        Picture = 12,
        PictureComboBox = 13,
        DelegateAdapter = 14,
        Progress = 15
    };
    Q_ENUM(Type)

    enum ActivationPolicyFlag {
        MouseClick = 0x0001,
        FocusedMouseClick = 0x0002,
        MousePress = 0x0004,
        FocusedMousePress = 0x0008,
        MouseDblClick = 0x0010,
        FocusedMouseDblClick = 0x0020,
        NavigationKey = 0x0040,
        KeyPress = 0x0080,
        EnterKey = 0x0100,
        F2Key = 0x0200,
        ForwardKeyPress = 0x0400,
        MousePassThrough = 0x0800,
        SelectionToggle = 0x1000,
        MouseHover = 0x2000
    };
    Q_DECLARE_FLAGS(ActivationPolicy, ActivationPolicyFlag)
    Q_FLAG(ActivationPolicy)

    explicit GridEditor(QObject *parent = nullptr);
    ~GridEditor() override;

    virtual void initEditor(GridEditorRepository *repository, GridEditorSite *site) = 0;
    virtual GridEditorRepository *editorRepository() const = 0;
    virtual GridEditorSite *site() const = 0;
    virtual bool isEditMode() = 0;
    virtual void setEditMode(bool edit) = 0;
    virtual QVariant getContextValue() const = 0;
    virtual QString getToolTipText() const = 0;
    virtual void updateContext(const QVariant &value) = 0;
    virtual bool isContextModified() = 0;
    virtual bool isValidated() = 0;
    virtual QWidget *getCellWidget() = 0;
    virtual void repositoryUpdated() = 0;
    virtual bool validate() = 0;
    virtual bool isVisible() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void paintEvent(QPainter &painter, const GridEditorStyleOption &option) = 0;
    virtual void mouseMoveEvent(QMouseEvent *event) = 0;
    virtual void mousePressEvent(QMouseEvent *event) = 0;
    virtual void mouseReleaseEvent(QMouseEvent *event) = 0;
    virtual void mouseClickEvent(QMouseEvent *event) = 0;
    virtual void mouseDblClickEvent(QMouseEvent *event) = 0;
    virtual void mouseOverEvent(QEnterEvent *event) = 0;
    virtual void mouseOutEvent() = 0;
    virtual void wheelEvent(QWheelEvent *event) = 0;
    virtual void focusInEvent(QFocusEvent *event) = 0;
    virtual void focusOutEvent(QFocusEvent *event) = 0;
    virtual void keyPressEvent(QKeyEvent *event) = 0;

private:
    Q_DISABLE_COPY(GridEditor)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridEditor::ActivationPolicy)

// Whether a user action (one or more ActivationPolicyFlag bits) opens an editor under a policy:
// every bit of the request must be in the policy; an empty request never opens one.
VORLIN_GRID_EXPORT bool vln_isEditorActivation(GridEditor::ActivationPolicy policy, int request);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITOR_H
