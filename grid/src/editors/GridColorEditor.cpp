/*
 * Shows a colour picker button in a cell and reports the colour chosen with it. getCellWidget()
 * creates the button on demand and fills it from the context value, and updateContext() refreshes
 * it later. A picked colour returns through colorChanged(), which ignores signals while
 * isContextUpdating() holds, so filling the button is not taken for a user's choice.
 */
#include "editors/GridColorEditor.h"

#include <QtGui/QBrush>

#include <VorlinBase/ColorButton.h>

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorSite.h"

VORLIN_BEGIN_NAMESPACE

class GridColorEditorPrivate : public GridEditorBasePrivate
{
public:
    // The site's parent widget owns the button as well and may delete it first; the QPointer then
    // turns null and getCellWidget() makes a new one.
    QPointer<ColorPickerButton> button;
};

GridColorEditorRepository::GridColorEditorRepository()
{
    setEditorActivationPolicy(GridEditor::ActivationPolicy(0x0FFF));
    setDefaultDisplayValue(QVariant(QColor(Qt::white)));
    setDefaultEditValue(QVariant(QColor(Qt::white)));
}

GridColorEditorRepository::~GridColorEditorRepository() = default;
GridEditor *GridColorEditorRepository::createEditor()
{
    return new GridColorEditor;
}

QString GridColorEditorRepository::convertToText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>().name(QColor::HexRgb);
    // Other types only when they convert: a brush, a colour name.
    QVariant converted = value;
    // convert() changes the variant even when it fails, hence the copy. The name "red" gives
    // "#ff0000"; a value that cannot convert gives an empty text.
    if (!converted.convert(QMetaType::fromType<QColor>()))
        return QString();
    const QColor color = converted.value<QColor>();
    return color.isValid() ? color.name(QColor::HexRgb) : QString();
}

GridColorEditor::GridColorEditor() : GridEditorBase(*new GridColorEditorPrivate) { }
GridColorEditor::~GridColorEditor()
{
    destroyEditModeContext();
}

void GridColorEditor::setEditMode(bool edit)
{
    storeEditMode(edit);
}

void GridColorEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

QWidget *GridColorEditor::getCellWidget()
{
    VORLIN_D(GridColorEditor);
    if (!d->button) {
        createEditModeContext();
        setValueToWidget(getContextValue());
    }
    return d->button.data();
}

void GridColorEditor::repositoryUpdated()
{
    VORLIN_D(GridColorEditor);
    GridEditorRepository *r = editorRepository();
    if (!d->button || !r)
        return;
    GridEditorUpdateScope scope(this);
    d->button->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
}

void GridColorEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridEditorBase::paintEvent(painter, option);
}

// These overrides are empty on purpose of effect: the base class's handling of hover and focus
// does not run for this editor.
void GridColorEditor::mouseOverEvent(QEnterEvent *) { }
void GridColorEditor::mouseOutEvent() { }
void GridColorEditor::focusInEvent(QFocusEvent *) { }

void GridColorEditor::createEditModeContext()
{
    VORLIN_D(GridColorEditor);
    d->button = new ColorPickerButton(QColor(), site() ? site()->parentWidget() : nullptr);
    connect(d->button.data(), &ColorPickerButton::colorSelected, this, &GridColorEditor::colorChanged);
    // Has to follow the assignment of the button, as repositoryUpdated() returns at once without
    // one.
    repositoryUpdated();
}

void GridColorEditor::destroyEditModeContext()
{
    VORLIN_D(GridColorEditor);
    delete d->button.data();
    d->button = nullptr;
}

void GridColorEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridColorEditor);
    if (!d->button)
        return;
    GridEditorUpdateScope scope(this);
    // Stays a default brush, with no fill, when the value is neither a QColor nor a QBrush.
    QBrush brush;
    if (value.metaType().id() == QMetaType::QColor)
        brush = QBrush(value.value<QColor>());
    else if (value.metaType().id() == QMetaType::QBrush)
        brush = value.value<QBrush>();
    if (d->button->brush() != brush) {
        GridWidgetUpdatesOff off(d->button.data());
        d->button->setBrush(brush);
    }
}

void GridColorEditor::colorChanged(const QColor &color)
{
    if (isContextUpdating())
        return;
    // Unlike the check box editor, this does not ask for edit mode: a picked colour is always
    // passed on, as a QColor even if the cell held a QBrush.
    editingValueUpdated(QVariant(color), true);
}

VORLIN_END_NAMESPACE
