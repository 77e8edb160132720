/*
 * Carries a cell's value from display through editing and back. updateContext() loads the shown
 * value; while editing, widget changes enter through editingValueUpdated(), which stores them
 * apart from it, validates them unless validateOnEnter() is set, and tells the view. validate()
 * moves the edited value over the shown one once it is accepted. The repository keeps a list of
 * its editors, which initEditor() and the destructor keep in step. Painting records whether the
 * text was cut, and the tooltip depends on that.
 */
#include "editors/GridEditorBase_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "editors/GridCellText_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridEditorSite.h"
#include "graphics/GraphicsHelpers_p.h"
#include "views/GridBase.h"
#include "views/GridEventArgs.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridWidgetUpdatesOff::GridWidgetUpdatesOff(QWidget *widget) : m_widget(widget)
{
    if (m_widget) {
        // The earlier state is kept so that scopes can nest: an inner one finds true and puts true
        // back, and the outermost restores the original. Setting the attribute directly also
        // avoids the repaint that setUpdatesEnabled(true) would schedule.
        m_was = m_widget->testAttribute(Qt::WA_UpdatesDisabled);
        m_widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
}

GridWidgetUpdatesOff::~GridWidgetUpdatesOff()
{
    // The guarded pointer is null if the widget was deleted within the scope.
    if (m_widget)
        m_widget->setAttribute(Qt::WA_UpdatesDisabled, m_was);
}

GridEditorBase::GridEditorBase() : GridEditorBase(*new GridEditorBasePrivate) { }

// Takes ownership of d, which must come from new because the destructor deletes it.
GridEditorBase::GridEditorBase(GridEditorBasePrivate &d) : GridEditor(nullptr), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
}

GridEditorBase::~GridEditorBase()
{
    VORLIN_D(GridEditorBase);
    // Leave the repository's list first, or it would keep a pointer to a deleted editor. If the
    // repository died earlier, the guarded pointer is null and there is nothing to leave.
    if (GridEditorRepository *r = d->repository.data())
        r->vln_d_func()->editors.removeOne(this);
    d->repository = nullptr;
    d->site = nullptr;
    delete vln_d_ptr;
}

void GridEditorBase::initEditor(GridEditorRepository *repository, GridEditorSite *site)
{
    VORLIN_D(GridEditorBase);
    // Removing before appending keeps a single entry even when the same repository is passed
    // again.
    if (GridEditorRepository *old = d->repository.data())
        old->vln_d_func()->editors.removeOne(this);
    d->repository = repository;
    d->site = site;
    if (repository)
        repository->vln_d_func()->editors.append(this);
    // Runs last so that an override already finds the new repository and site; the repository may
    // be null here.
    repositoryUpdated();
}

GridEditorRepository *GridEditorBase::editorRepository() const
{
    return vln_d_func()->repository.data();
}
GridEditorSite *GridEditorBase::site() const
{
    return vln_d_func()->site;
}
bool GridEditorBase::isEditMode()
{
    return vln_d_func()->editMode;
}

void GridEditorBase::setEditMode(bool edit)
{
    VORLIN_D(GridEditorBase);
    // The hooks run just on a real change, so a repeated call does not build or tear down the
    // widget twice.
    if (d->editMode == edit)
        return;
    d->editMode = edit;
    if (edit)
        createEditModeContext();
    else
        destroyEditModeContext();
}

void GridEditorBase::storeEditMode(bool edit)
{
    vln_d_func()->editMode = edit;
}

QVariant GridEditorBase::getContextValue() const
{
    return vln_d_func()->contextValue;
}

QString GridEditorBase::getToolTipText() const
{
    VORLIN_D(const GridEditorBase);
    GridEditorRepository *r = d->repository.data();
    // textElided comes from the latest paint, so a cell whose text was shown in full gives no
    // tooltip.
    if (!r || !d->textElided || !r->isHintVisible())
        return QString();
    return r->valueToText(d->contextValue);
}

void GridEditorBase::updateContext(const QVariant &value)
{
    VORLIN_D(GridEditorBase);
    d->contextValue = value;
    d->validated = true;
    d->contextModified = false;
    // In edit mode both values start out equal; outside it no edited value is kept.
    d->editingValue = d->editMode ? value : QVariant();
    if (QWidget *w = getCellWidget()) {
        if (d->site)
            w->setEnabled(d->site->isEnabled());
    }
    if (d->repository && d->repository->view())
        Q_EMIT d->repository->view()->editorUpdated(this);
}

bool GridEditorBase::isContextModified()
{
    VORLIN_D(const GridEditorBase);
    return d->editMode && d->contextModified;
}

bool GridEditorBase::isValidated()
{
    return vln_d_func()->validated;
}
QWidget *GridEditorBase::getCellWidget()
{
    return nullptr;
}
void GridEditorBase::repositoryUpdated() { }

bool GridEditorBase::validate()
{
    VORLIN_D(GridEditorBase);
    GridEditorRepository *r = d->repository.data();
    // With validation off, or no repository, the edited value is accepted without asking the view.
    if (!r || !r->isValidationEnabled()) {
        d->contextValue = d->editingValue;
        return true;
    }
    // This value has already passed; setEditingValue() and applyEditingValue() clear the flag for
    // a new one.
    if (d->validated)
        return true;
    GridViewBase *view = r->view();
    if (!view) {
        d->contextValue = d->editingValue;
        return true;
    }
    EditorValidationEventArgs args(this, d->editingValue, d->contextValue);
    Q_EMIT view->editorValidating(&args);
    if (!args.isHandled()) {
        d->contextValue = d->editingValue;
        return true;
    }
    if (args.isEditingValueReplaced()) {
        d->editingValue = args.editingValue();
        d->validated = false;
        setValueToWidget(args.editingValue());
    }
    // Assigned after the widget write, so the handler's verdict overrides anything the write did
    // to the flag. On refusal contextValue keeps the last accepted value.
    d->validated = args.isValueValid();
    if (d->validated) {
        d->contextValue = args.editingValue();
        return true;
    }
    if (!args.errorHint().isEmpty() && d->site)
        d->site->showToolTip(args.errorHint());
    return false;
}

bool GridEditorBase::isVisible()
{
    return vln_d_func()->visible;
}
void GridEditorBase::setVisible(bool visible)
{
    vln_d_func()->visible = visible;
}

void GridEditorBase::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridEditorRepository *r = editorRepository();
    paintSimpleText(painter, option, r ? r->valueToText(vln_d_func()->contextValue) : QString());
}

// Input events do nothing by default; a concrete editor overrides the ones it needs.
void GridEditorBase::mouseMoveEvent(QMouseEvent *) { }
void GridEditorBase::mousePressEvent(QMouseEvent *) { }
void GridEditorBase::mouseReleaseEvent(QMouseEvent *) { }
void GridEditorBase::mouseClickEvent(QMouseEvent *) { }
void GridEditorBase::mouseDblClickEvent(QMouseEvent *) { }
void GridEditorBase::mouseOverEvent(QEnterEvent *) { }
void GridEditorBase::mouseOutEvent() { }
void GridEditorBase::wheelEvent(QWheelEvent *) { }
void GridEditorBase::focusInEvent(QFocusEvent *) { }
void GridEditorBase::focusOutEvent(QFocusEvent *) { }
void GridEditorBase::keyPressEvent(QKeyEvent *) { }

void GridEditorBase::beginUpdateContext()
{
    // A depth rather than a flag, so scopes may nest: after two begins and one end it is 1, and
    // widget changes are still ignored.
    ++vln_d_func()->updateDepth;
}
void GridEditorBase::endUpdateContext()
{
    VORLIN_D(GridEditorBase);
    // Stops at 0: at -1 the next begin would give 0 and its scope would not count as updating.
    if (d->updateDepth > 0)
        --d->updateDepth;
}
bool GridEditorBase::isContextUpdating() const
{
    return vln_d_func()->updateDepth > 0;
}

void GridEditorBase::setEditingValue(const QVariant &value)
{
    VORLIN_D(GridEditorBase);
    d->editingValue = value;
    d->validated = false;
}

const QVariant &GridEditorBase::getEditingValue() const
{
    return vln_d_func()->editingValue;
}

void GridEditorBase::setContextModified(bool modified)
{
    // Unlike editingValueUpdated(), this neither validates nor heeds the update scope; clearing
    // the flag notifies nobody.
    vln_d_func()->contextModified = modified;
    if (modified)
        notifyModifying();
}

void GridEditorBase::editingValueUpdated(const QVariant &value, bool updateSite)
{
    if (isContextUpdating())
        return;
    applyEditingValue(value, updateSite);
}

void GridEditorBase::applyEditingValue(const QVariant &value, bool updateSite)
{
    VORLIN_D(GridEditorBase);
    d->editingValue = value;
    d->validated = false;
    GridEditorRepository *r = d->repository.data();
    // The order of the tests matters: validate() runs only with a repository whose
    // validateOnEnter() is off. A value refused there stays in editingValue but is not announced
    // as a modification.
    if ((r && r->validateOnEnter()) || !r || validate()) {
        d->contextModified = true;
        notifyModifying();
    }
    if (updateSite && d->site)
        d->site->update(false);
}

void GridEditorBase::notifyModifying()
{
    GridEditorRepository *r = editorRepository();
    GridViewBase *view = r ? r->view() : nullptr;
    if (!view)
        return;
    // A handler may close the editor (and with it delete us); keep the view call safe.
    QPointer<GridEditorBase> self(this);
    Q_EMIT view->editorModifying(this);
    // With immediatePost() on, a change is posted as soon as the handlers have seen it.
    if (self && r->immediatePost())
        view->postEditor();
}

void GridEditorBase::paintSimpleText(QPainter &painter, const GridEditorStyleOption &option, const QString &text)
{
    VORLIN_D(GridEditorBase);
    GridEditorRepository *r = d->repository.data();
    // The margin holds for the whole paint pass: worked out once in it.
    struct KeptMargin
    {
        quint64 pass = 0;
        const QWidget *grid = nullptr;
        int margin = 0;
    };
    thread_local KeptMargin kept;
    const QWidget *grid = r ? r->grid() : nullptr;
    const quint64 pass = vln_graphicPaintPass();
    // Pass 0 never reuses the margin. Otherwise cells of one grid painted in pass 7 scale it once,
    // and pass 8 or another grid scales it again.
    if (pass == 0 || kept.pass != pass || kept.grid != grid) {
        kept.margin = vln_DPIScaled(4, grid);
        kept.pass = pass;
        kept.grid = grid;
    }
    const int margin = kept.margin;
    const bool selected = option.state & QStyle::State_Selected;
    // The option's own icon wins; the repository's icon is the fallback.
    QIcon icon = option.icon.isNull() && r ? r->icon() : option.icon;
    // Text alone changes the pen and font only, and those are put back (unless the caller puts the
    // painter back itself); an icon's engine may change more of the painter, so then the whole state is kept.
    const bool whole = !icon.isNull();
    const bool putBack = !whole && !GridCellTextLastScope::holds(&painter);
    QPen pen;
    QFont font;
    if (putBack) {
        pen = painter.pen();
        font = painter.font();
    }
    if (whole)
        painter.save();
    painter.setPen(option.palette.color(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::Text));
    // Setting a font builds it anew for the device: the painter's own, when equal, draws the same.
    if (!(painter.font() == option.font) || painter.font().resolveMask() != option.font.resolveMask())
        painter.setFont(option.font);
    // With a margin of 4, a cell 100 wide leaves 92 for icon and text.
    QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const bool fits = vln_editorDrawCellText(&painter, option.direction, option.palette, textRect, icon,
            option.iconSize, option.state & QStyle::State_Enabled,
            r ? r->iconAlignment() : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter), text, option.decorationAlignment,
            Qt::ElideRight, margin, option.highlightText, option.highlightCaseSensitivity, &d->elided);
    if (whole) {
        painter.restore();
    } else if (putBack) {
        painter.setPen(pen);
        painter.setFont(font);
    }
    // Read later by getToolTipText().
    d->textElided = !fits;
}

bool GridEditorBase::isTextElided() const
{
    return vln_d_func()->textElided;
}
// For editors that draw their text without paintSimpleText(), so that the tooltip test still has a
// current answer.
void GridEditorBase::setTextElided(bool elided)
{
    vln_d_func()->textElided = elided;
}

VORLIN_END_NAMESPACE
