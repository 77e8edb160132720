// The view's panel commands: field chooser, filter panel, find panel and the filter dialogs.
#include "GridViewBase.h"
#include "GridViewBase_p.h"

#include <VorlinGrid/GridModelController.h>

#include "filter/GridFilter.h"
#include "filter/GridFilterUi_p.h"
#include "primitives/GridFieldChooserPrimitive.h"
#include "primitives/GridFilterPanelPrimitive.h"
#include "primitives/GridFindPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

void GridViewBase::showFieldChooser()
{
    // The chooser is reached through the root's group panel. A view with no layout, no such panel
    // or no chooser in it has nothing to show, and the call does nothing.
    GridViewPrimitiveBase *root = layout();
    GridFieldChooserPrimitive *chooser = root ? root->fieldChooser() : nullptr;
    if (!chooser)
        return;
    // Filled before the chooser becomes visible, so that it opens with the present columns and not
    // those of its last showing.
    chooser->updateColumnLists();
    chooser->setFieldChooserVisible(true);
    if (!isDestroying())
        requestUpdateLayout(false);
}

void GridViewBase::hideFieldChooser()
{
    GridViewPrimitiveBase *root = layout();
    GridFieldChooserPrimitive *chooser = root ? root->fieldChooser() : nullptr;
    if (!chooser)
        return;
    chooser->setFieldChooserVisible(false);
    if (!isDestroying())
        requestUpdateLayout(false);
}

bool GridViewBase::isFieldChooserVisible() const
{
    GridViewPrimitiveBase *root = layout();
    GridFieldChooserPrimitive *chooser = root ? root->fieldChooser() : nullptr;
    return chooser && chooser->isFieldChooserVisible();
}

void GridViewBase::showFilterPanel()
{
    GridViewPrimitiveBase *root = layout();
    GridFilterPanelPrimitive *panel = root ? root->filterPanel() : nullptr;
    if (root) {
        // Undone by endFilterPanelHover() in hideFilterPanel(), so the two calls belong together.
        root->beginFilterPanelHover();
        // The footer item holds the panel; it stays in place, taking no room while the panel is hidden.
        root->footerItem()->setVisibility(true);
    }
    // With a panel the rest is up to showPanel(). The filter is switched on directly further down
    // just for a view that has none.
    if (panel) {
        panel->showPanel();
        return;
    }
    if (GridFilter *f = filter()) {
        // Lives to the end of the block, so the filter change and the layout request fall into the
        // same batch.
        GridViewBatch batch(this);
        f->setActive(true);
        if (!isDestroying())
            requestUpdateLayout(false);
    }
}

void GridViewBase::hideFilterPanel()
{
    GridViewPrimitiveBase *root = layout();
    // The dialog and the column popups go before the panel is hidden or the filter is switched
    // off, so none of them stays open over a filter that is no longer shown.
    destroyFilterDialog();
    if (root) {
        root->deleteColumnFilterPopups();
        root->endFilterPanelHover();
    }
    if (GridFilterPanelPrimitive *panel = root ? root->filterPanel() : nullptr) {
        panel->hidePanel();
        return;
    }
    // The counterpart of the branch in showFilterPanel() for a view without a panel: the filter
    // itself is switched off.
    if (GridFilter *f = filter()) {
        GridViewBatch batch(this);
        f->setActive(false);
        if (!isDestroying())
            requestUpdateLayout(false);
    }
}

bool GridViewBase::isFilterPanelVisible() const
{
    GridViewPrimitiveBase *root = layout();
    GridFilterPanelPrimitive *panel = root ? root->filterPanel() : nullptr;
    return panel && panel->visibility();
}

void GridViewBase::showFindPanel(bool filterActive)
{
    GridViewPrimitiveBase *root = layout();
    GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr;
    if (!panel)
        return;
    panel->setPanelVisible(true);
    // A panel that stayed closed (find disabled, an editor that would not close) filters nothing.
    if (filterActive && panel->isPanelVisible())
        panel->setFilterByMatches(true);
}

// The argument is ignored. The root passes true for the Cancel key and false elsewhere, and both
// close the panel in the same way.
void GridViewBase::hideFindPanel(bool)
{
    GridViewPrimitiveBase *root = layout();
    if (GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr)
        panel->setPanelVisible(false);
}

bool GridViewBase::isFindPanelVisible() const
{
    GridViewPrimitiveBase *root = layout();
    GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr;
    return panel && panel->isPanelVisible();
}

// Does not ask whether the panel is visible. The Enter key handler in the root checks that before
// it calls this.
void GridViewBase::findNext()
{
    GridViewPrimitiveBase *root = layout();
    if (GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr)
        panel->findNext();
}

void GridViewBase::findPrevious()
{
    GridViewPrimitiveBase *root = layout();
    if (GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr)
        panel->findPrevious();
}

// Hands the text to the panel without opening it here; call showFindPanel() first if the user is
// to see the search.
void GridViewBase::find(const QString &text, Qt::CaseSensitivity sensitivity, bool filter)
{
    GridViewPrimitiveBase *root = layout();
    if (GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr)
        panel->find(text, sensitivity, filter);
}

void GridViewBase::findClear()
{
    GridViewPrimitiveBase *root = layout();
    if (GridFindPanelPrimitive *panel = root ? root->findPanel() : nullptr)
        panel->clearText();
}

void GridViewBase::showFilterDialog(int columnIndex)
{
    vln_showFilterDialog(this, columnIndex);
}

// Opens the dialog for the focused column. With no focused column the index is negative and qMax
// turns it into 0: -1 gives column 0, while 3 stays 3.
void GridViewBase::executeFilterDialog()
{
    GridModelController *c = modelController();
    showFilterDialog(c ? qMax(0, c->focusedColumnIndex()) : 0);
}

void GridViewBase::destroyFilterDialog()
{
    vln_destroyFilterDialog(this);
}

void GridViewBase::showFilterEditor()
{
    vln_showFilterEditor(this);
}

VORLIN_END_NAMESPACE
