/*
 * Shows an integer as a progress bar widget that stays in the cell in display and edit mode alike.
 * Cell values go through updateContext() and setValueToWidget() to the bar, and the user's changes
 * return through valueChanged() to editingValueUpdated(). Both directions raise the same Qt
 * signal, so code that writes to the bar opens a GridEditorUpdateScope, and valueChanged() drops
 * what arrives meanwhile. Repository settings are copied to the bar in repositoryUpdated(), which
 * also runs whenever a bar is created.
 */
#include "editors/GridProgressEditor.h"

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorSite.h"
#include "editors/GridNumericEditor_p.h"
#include "editors/GridProgressBar.h"

VORLIN_BEGIN_NAMESPACE

class GridProgressEditorRepositoryPrivate : public GridNumericEditorRepositoryPrivate
{
public:
    bool textVisible = true;
    bool dialEdit = false;
};

class GridProgressEditorPrivate : public GridEditorBasePrivate
{
public:
    // A QPointer turns null by itself when the bar is deleted from outside, which is how
    // getCellWidget() notices that it needs a new one.
    QPointer<GridProgressBar> bar;
};

GridProgressEditorRepository::GridProgressEditorRepository()
    : GridNumericEditorRepository(*new GridProgressEditorRepositoryPrivate)
{
    VORLIN_D(GridProgressEditorRepository);
    // Both limits are written straight to the private data, so a single changed() covers the pair.
    d->minimum = 0.0;
    d->maximum = 100.0;
    changed();
    setDefaultDisplayValue(QVariant(double(0.0)));
    setDefaultEditValue(QVariant(double(0.0)));
}

GridProgressEditorRepository::~GridProgressEditorRepository() = default;

GridEditor *GridProgressEditorRepository::createEditor()
{
    return new GridProgressEditor;
}
bool GridProgressEditorRepository::isTextVisible() const
{
    return vln_d_func()->textVisible;
}
// Calls changed() even if the flag already had this value; repositoryUpdated() compares before it
// touches the bar.
void GridProgressEditorRepository::setTextVisible(bool visible)
{
    vln_d_func()->textVisible = visible;
    changed();
}
bool GridProgressEditorRepository::isDialEdit() const
{
    return vln_d_func()->dialEdit;
}
void GridProgressEditorRepository::setDialEdit(bool dial)
{
    vln_d_func()->dialEdit = dial;
    changed();
}

GridProgressEditor::GridProgressEditor() : GridEditorBase(*new GridProgressEditorPrivate) { }
GridProgressEditor::~GridProgressEditor()
{
    // Has to happen here: once this destructor has finished, a base destructor can no longer reach
    // this class's override.
    destroyEditModeContext();
}

static GridProgressEditorRepository *progressRepository(const GridEditorBase *editor)
{
    // Gives null for a missing repository as well as for one of another type, so callers test the
    // result.
    return qobject_cast<GridProgressEditorRepository *>(editor->editorRepository());
}

void GridProgressEditor::setEditMode(bool edit)
{
    // The mode is stored before the widget is requested, because getCellWidget() may have to build
    // the bar and createEditModeContext() then asks isEditMode().
    storeEditMode(edit);
    GridProgressBar *bar = qobject_cast<GridProgressBar *>(getCellWidget());
    if (!bar)
        return;
    // With no matching repository, edit mode falls back to the spin field.
    GridProgressEditorRepository *r = progressRepository(this);
    if (!edit)
        bar->setEditFieldKind(GridProgressBar::NoEditField);
    else
        bar->setEditFieldKind(r && r->isDialEdit() ? GridProgressBar::DialEditField : GridProgressBar::SpinEditField);
    bar->update();
}

// In a selected cell the bar paints its own window background, so that its label reads as the
// style meant it whichever part of the bar the style puts it on.
static void followSelection(QWidget *bar, GridEditorSite *site)
{
    if (!bar || !site)
        return;
    GridEditorStyleOption option;
    site->initStyleOption(&option);
    const bool selected = option.state & QStyle::State_Selected;
    // The auto-fill flag doubles as the record of the last selection state, so nothing is touched
    // or repainted until the selection really changes.
    if (bar->autoFillBackground() == selected)
        return;
    bar->setBackgroundRole(QPalette::Window);
    bar->setAutoFillBackground(selected);
    // A widget without system background never gets its fill painted.
    bar->setAttribute(Qt::WA_NoSystemBackground, !selected && bar->property("_vln_transparent").toBool());
    bar->update();
}

void GridProgressEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    setValueToWidget(value);
    GridEditorBase::updateContext(value);
    // Selecting or deselecting a cell changes its style option but not its value, so the
    // background is checked on every context update.
    followSelection(vln_d_func()->bar.data(), site());
}

void GridProgressEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    if (!vln_d_func()->bar)
        GridEditorBase::paintEvent(painter, option);
}

QWidget *GridProgressEditor::getCellWidget()
{
    VORLIN_D(GridProgressEditor);
    // The bar is the cell's look in every mode; the application may delete it, then it comes back.
    if (!d->bar) {
        // Creation applies the repository's range first; only then can the value be bounded
        // against the right limits.
        createEditModeContext();
        setValueToWidget(getContextValue());
    }
    return d->bar.data();
}

void GridProgressEditor::repositoryUpdated()
{
    VORLIN_D(GridProgressEditor);
    GridProgressBar *bar = d->bar.data();
    GridProgressEditorRepository *r = progressRepository(this);
    if (!bar || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    // Kept as a property because followSelection() sees only a QWidget and needs the setting again
    // when the selection goes away.
    bar->setProperty("_vln_transparent", r->transparentBackground());
    // The attribute is also set here since followSelection() returns early while the selection is
    // unchanged, and would then miss a new transparency setting.
    bar->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground() && !bar->autoFillBackground());
    const int maximum = vln_editorBoundedInt(QVariant(r->maximum()));
    const int minimum = vln_editorBoundedInt(QVariant(r->minimum()));
    if (bar->maximum() != maximum)
        bar->setMaximum(maximum);
    // The minimum is read after the maximum was set, because setMaximum() can pull it down. Going
    // from 0..100 to -50..-10, the new maximum first gives -10..-10, and this step then widens it
    // to -50..-10.
    if (bar->minimum() != minimum)
        bar->setMinimum(minimum);
    if (bar->isTextVisible() != r->isTextVisible())
        bar->setTextVisible(r->isTextVisible());
    if (bar->singleStep() != r->singleStep())
        bar->setSingleStep(r->singleStep());
    if (bar->wrapping() != r->wrapping())
        bar->setWrapping(r->wrapping());
    followSelection(bar, site());
}

void GridProgressEditor::createEditModeContext()
{
    VORLIN_D(GridProgressEditor);
    d->bar = new GridProgressBar(site() ? site()->parentWidget() : nullptr);
    d->bar->setProperty("_q_no_animation", true);
    // The connection is already live while repositoryUpdated() changes the range, which is why
    // that method opens an update scope of its own.
    connect(d->bar.data(), &QProgressBar::valueChanged, this, &GridProgressEditor::valueChanged);
    repositoryUpdated();
    // A bar rebuilt in the middle of editing must get its edit field back. The nested
    // setEditMode() call finds d->bar already set, so it does not create another one.
    if (isEditMode())
        setEditMode(true);
}

void GridProgressEditor::destroyEditModeContext()
{
    VORLIN_D(GridProgressEditor);
    // Deleting null does nothing, so this may run when no bar was made or when it is already gone.
    delete d->bar.data();
    d->bar = nullptr;
}

void GridProgressEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridProgressEditor);
    GridProgressBar *bar = d->bar.data();
    if (!bar)
        return;
    GridEditorUpdateScope scope(this);
    // QProgressBar silently ignores a value outside its range: with 0..100, setValue(130) would
    // leave the previous cell's value showing.
    const int v = bar->bound(vln_editorBoundedInt(value));
    if (bar->value() != v) {
        GridWidgetUpdatesOff off(bar);
        bar->setValue(v);
    }
}

void GridProgressEditor::valueChanged(int value)
{
    // A change made by the editor itself ends here; reporting it would turn a mere display update
    // into an edit.
    if (isContextUpdating())
        return;
    editingValueUpdated(QVariant(int(value)), true);
}

VORLIN_END_NAMESPACE
