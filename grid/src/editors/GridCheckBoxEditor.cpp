/*
 * Keeps a live check box in each cell and moves values between it and the grid. getCellWidget()
 * builds the box on demand, repositoryUpdated() copies the repository's settings onto it, and
 * setValueToWidget() turns a value into a check state. A user's click comes back through
 * stateChanged(), which either passes the new value to editingValueUpdated() or, outside edit
 * mode, puts the old state back. Code that changes the box itself does so under a
 * GridEditorUpdateScope, since stateChanged() ignores signals while isContextUpdating() holds.
 */
#include "editors/GridCheckBoxEditor.h"

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridEditorSite.h"
#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

class GridCheckBoxEditorRepositoryPrivate : public GridEditorRepositoryPrivate
{
public:
    bool tristate = false;
    GridCheckBox::Appearance appearance = GridCheckBox::CheckBoxAppearance;
};

class GridCheckBoxEditorPrivate : public GridEditorBasePrivate
{
public:
    // A QPointer because the box is a child of the site's parent widget, which may delete it
    // before the editor goes.
    QPointer<GridCheckBox> checkBox;
};

GridCheckBoxEditorRepository::GridCheckBoxEditorRepository()
    : GridEditorRepository(*new GridCheckBoxEditorRepositoryPrivate)
{
    setEditorActivationPolicy(GridEditor::ActivationPolicy(0x0FFF));
    setAlignment(Qt::AlignCenter);
    setDefaultDisplayValue(QVariant(false));
    setDefaultEditValue(QVariant(false));
}

GridCheckBoxEditorRepository::~GridCheckBoxEditorRepository() = default;
GridEditor *GridCheckBoxEditorRepository::createEditor()
{
    return new GridCheckBoxEditor;
}

QString GridCheckBoxEditorRepository::convertToText(const QVariant &value)
{
    // The text follows toBool() alone, whatever the tristate setting: 0 or an invalid value gives
    // "false", 1 and 2 both give "true".
    return value.toBool() ? GridBase::tr_compatible("true") : GridBase::tr_compatible("false");
}

bool GridCheckBoxEditorRepository::isTristate() const
{
    return vln_d_func()->tristate;
}
void GridCheckBoxEditorRepository::setTristate(bool tristate)
{
    vln_d_func()->tristate = tristate;
    changed();
}
GridCheckBox::Appearance GridCheckBoxEditorRepository::appearance() const
{
    return vln_d_func()->appearance;
}
void GridCheckBoxEditorRepository::setAppearance(GridCheckBox::Appearance appearance)
{
    vln_d_func()->appearance = appearance;
    changed();
}

GridCheckBoxEditor::GridCheckBoxEditor() : GridEditorBase(*new GridCheckBoxEditorPrivate) { }
GridCheckBoxEditor::~GridCheckBoxEditor()
{
    // In a destructor the virtual call resolves to this class's own version; if the parent has
    // already deleted the box, the pointer is null and the delete does nothing.
    destroyEditModeContext();
}

static GridCheckBoxEditorRepository *checkRepository(const GridEditorBase *editor)
{
    return qobject_cast<GridCheckBoxEditorRepository *>(editor->editorRepository());
}

void GridCheckBoxEditor::setEditMode(bool edit)
{
    // Only the mode is recorded: the box stays in the cell in both modes, and stateChanged() asks
    // for the mode when a click arrives.
    storeEditMode(edit);
}

void GridCheckBoxEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    if (!vln_d_func()->checkBox)
        GridEditorBase::paintEvent(painter, option);
}

void GridCheckBoxEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

QWidget *GridCheckBoxEditor::getCellWidget()
{
    VORLIN_D(GridCheckBoxEditor);
    if (!d->checkBox) {
        createEditModeContext();
        // A new box starts unchecked, so it is given the cell's value before anyone sees it.
        setValueToWidget(getContextValue());
    }
    return d->checkBox.data();
}

void GridCheckBoxEditor::repositoryUpdated()
{
    VORLIN_D(GridCheckBoxEditor);
    GridCheckBox *box = d->checkBox.data();
    GridCheckBoxEditorRepository *r = checkRepository(this);
    // Settings that change before the box exists are not lost: createEditModeContext() calls this
    // again once it has made one.
    if (!box || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    box->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    if (box->isTristate() != r->isTristate())
        box->setTristate(r->isTristate());
    if (box->appearance() != r->appearance())
        box->setAppearance(r->appearance());
    if (box->alignment() != option.decorationAlignment)
        box->setAlignment(option.decorationAlignment);
}

void GridCheckBoxEditor::createEditModeContext()
{
    VORLIN_D(GridCheckBoxEditor);
    GridEditorRepository *r = editorRepository();
    d->checkBox = new GridCheckBox(r ? r->grid() : nullptr, site() ? site()->parentWidget() : nullptr);
    d->checkBox->setHitAnywhereEnabled(true);
    connect(d->checkBox.data(), &QCheckBox::stateChanged, this, &GridCheckBoxEditor::stateChanged);
    repositoryUpdated();
}

void GridCheckBoxEditor::destroyEditModeContext()
{
    VORLIN_D(GridCheckBoxEditor);
    delete d->checkBox.data();
    d->checkBox = nullptr;
}

// With tristate, 0, 1 and 2 map to unchecked, partial and checked, while 5 or text that is no
// number gives unchecked. Without it toBool() decides, so 5 gives checked.
static Qt::CheckState stateOf(const QVariant &value, bool tristate)
{
    if (tristate) {
        bool ok = false;
        const int v = value.toInt(&ok);
        if (ok && (v == 0 || v == 2))
            return Qt::CheckState(v);
        return ok && v == 1 ? Qt::PartiallyChecked : Qt::Unchecked;
    }
    return value.toBool() ? Qt::Checked : Qt::Unchecked;
}

void GridCheckBoxEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridCheckBoxEditor);
    GridCheckBox *box = d->checkBox.data();
    if (!box)
        return;
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(box);
    GridCheckBoxEditorRepository *r = checkRepository(this);
    const Qt::CheckState state = stateOf(value, r && r->isTristate());
    if (box->checkState() != state) {
        // Set ahead of the state, so that it is already in place when the change takes effect.
        box->setProperty("_vln_no_transition", true);
        box->setCheckState(state);
    }
}

void GridCheckBoxEditor::stateChanged(int state)
{
    if (isContextUpdating())
        return;
    if (!isEditMode()) {
        // Toggled without the editor open: spring back to the model value.
        setValueToWidget(getContextValue());
        return;
    }
    GridCheckBoxEditorRepository *r = checkRepository(this);
    // The reverse of stateOf(): a partial box goes out as the int 1 and reads back as partial,
    // while a two-state box goes out as a bool.
    const QVariant value = r && r->isTristate() ? QVariant(int(state)) : QVariant(bool(state == Qt::Checked));
    editingValueUpdated(value, true);
}

VORLIN_END_NAMESPACE
