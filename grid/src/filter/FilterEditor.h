/*
 * Edits a view's filter as a tree of widgets: groups hold rows and further groups, and a row joins
 * a column, an operator and a value. setCondition() and loadCondition() take existing conditions
 * in, and the condition() methods of rows and groups give them back. Rows and groups keep a plain
 * pointer to their editor, which owns the view pointer, the colour, the modified flag and the
 * update counter. The dialog puts one editor and a button box into a window.
 */
#ifndef VORLIN_FILTEREDITOR_H
#define VORLIN_FILTEREDITOR_H

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinBase/TextLinkButton.h>
#include <VorlinGrid/GridEditorWidgetContainer.h>

// Qt can be built inside a namespace of its own; without these macros the forward declaration
// would then name a different class.
QT_BEGIN_NAMESPACE
class QDialogButtonBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class FilterEditor;
class GridFilter;
class GridFilterGroupCondition;
class GridFilterValueCondition;
class GridViewBase;

// The square "+" of a group head.
class VORLIN_GRID_EXPORT AddButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AddButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    // QAbstractButton leaves paintEvent() pure virtual, so the button has to draw itself.
    void paintEvent(QPaintEvent *event) override;
};

// The dismiss glyph of a condition row.
class VORLIN_GRID_EXPORT RemoveButton : public QAbstractButton
{
public:
    // There is no Q_OBJECT here, so metaObject() answers for QAbstractButton; tell this class
    // apart with dynamic_cast, not qobject_cast.
    explicit RemoveButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A value container that tells the editor when the user typed a value.
class VORLIN_GRID_EXPORT FilterEditorValueContainer : public GridEditorWidgetContainer
{
    Q_OBJECT
public:
    FilterEditorValueContainer(FilterEditor *editor, QWidget *parent);
    void update(bool all) override;

private:
    // Turns null when the editor is destroyed, so test it before use.
    QPointer<FilterEditor> m_editor;
};

// A leaf of the tree: one condition with the links, the value field and the button that edit it.
class VORLIN_GRID_EXPORT FilterEditorValueWidget : public QWidget
{
    Q_OBJECT
public:
    FilterEditorValueWidget(FilterEditor *editor, QWidget *parent);
    void setCondition(GridFilterValueCondition *condition, const QVariant &value);
    // A new value condition, or null when the row has no column or its value is refused.
    GridFilterValueCondition *condition() const;
    void layoutRow();

    TextLinkComboBox *columnCombo() const { return m_columns; }
    TextLinkComboBox *operatorCombo() const { return m_operators; }
    FilterEditorValueContainer *valueContainer() const { return m_value; }
    QAbstractButton *removeButton() const { return m_remove; }

public Q_SLOTS:
    void columnsChanged(int index);
    void operatorChanged(int index);
    void removeClicked();

protected:
    // The row draws nothing of its own; its child widgets paint themselves.
    void paintEvent(QPaintEvent *) override { }

private:
    // None of these pointers has an initial value here, so the constructor must set them all.
    FilterEditor *m_editor;
    TextLinkComboBox *m_columns;
    TextLinkComboBox *m_operators;
    FilterEditorValueContainer *m_value;
    QAbstractButton *m_remove;
};

// An inner node of the tree. Rows and nested groups share one ordered list of plain QWidget
// pointers, so a user of childWidgets() has to cast to tell them apart.
class VORLIN_GRID_EXPORT FilterEditorGroupWidget : public QWidget
{
    Q_OBJECT
public:
    FilterEditorGroupWidget(FilterEditor *editor, QWidget *parent);

    int groupOperator() const { return m_operator; }
    void setOperator(int op);
    FilterEditorValueWidget *addValueWidget();
    FilterEditorGroupWidget *addGroupWidget();
    void clearAll();
    void removeWidget(QWidget *widget);
    void loadCondition(GridFilterGroupCondition *group);
    GridFilterGroupCondition *condition() const;
    void layoutTree();
    // This is the live list, not a copy: take a copy before a loop that adds or removes children.
    const QList<QWidget *> &childWidgets() const { return m_children; }
    TextLinkButton *operatorLink() const { return m_link; }
    AddButton *addButton() const { return m_add; }
    // Applies a choice of the operator menu, as its actions do: 0 AND, 1 OR, 2 AND NOT,
    // 3 add group, 4 add condition, 5 clear all.
    void applyMenuChoice(int choice);

public Q_SLOTS:
    void operatorClicked();
    void addClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FilterEditor *m_editor;
    // Starts at -1, which is none of the menu's choices 0 to 5.
    int m_operator = -1;
    TextLinkButton *m_link;
    AddButton *m_add;
    QList<QWidget *> m_children;
    QList<QLine> m_lines;
};

// The whole filter condition as an editable tree.
class VORLIN_GRID_EXPORT FilterEditor : public QWidget
{
    Q_OBJECT
public:
    FilterEditor(GridViewBase *view, QWidget *parent = nullptr);
    ~FilterEditor() override;

    GridViewBase *view() const { return m_view; }
    GridFilter *filter() const;
    QColor color() const { return m_color; }
    // Only stores the colour; it does not ask for a repaint.
    void setColor(const QColor &color) { m_color = color; }
    FilterEditorGroupWidget *root() const { return m_root; }
    void setCondition(GridFilterGroupCondition *condition);
    void beginUpdate();
    void endUpdate();
    void relayout();
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The view can be destroyed before the editor; view() then returns null.
    QPointer<GridViewBase> m_view;
    QColor m_color = Qt::red;
    FilterEditorGroupWidget *m_root;
    int m_updateCount = 0;
    bool m_modified = false;
};

class VORLIN_GRID_EXPORT FilterEditorDialog : public QDialog
{
    Q_OBJECT
public:
    FilterEditorDialog(GridViewBase *view, QWidget *parent = nullptr);
    FilterEditor *editor() const { return m_editor; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    void updateButtons();
    void applyFilter();

public Q_SLOTS:
    void dialogOk();
    void dialogCancel();
    void dialogClicked(QAbstractButton *button);

private:
    QDialogButtonBox *m_buttons;
    FilterEditor *m_editor;
    // Guarded here as well, since the view can go while the dialog is still open.
    QPointer<GridViewBase> m_view;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FILTEREDITOR_H
