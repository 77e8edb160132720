/*
 * Stores the band settings of a banded view and asks the view for a new layout when certain of
 * them change. The band font is derived from the column font in updateOptions(), and the band pen
 * falls back to the column pen while none is set.
 */
#include "GridBandedTableViewOptions.h"

#include "GridBandedTableView.h"
#include "GridBase.h"
#include "GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridBandedTableViewOptions::GridBandedTableViewOptions(GridBandedTableView *view) : GridViewOptionsAbstract(view) { }

GridBandedTableViewOptions::~GridBandedTableViewOptions() = default;

GridBandedTableViewOptions *GridBandedTableViewOptions::get(GridViewBase *view)
{
    // The cast gives null both for a null view and for a view that has no bands.
    GridBandedTableView *banded = qobject_cast<GridBandedTableView *>(view);
    return banded ? banded->bandedOptions() : nullptr;
}

void GridBandedTableViewOptions::updateOptions(Changes changes)
{
    if ((changes != AllChanged && changes != FontChanged) || !view() || !view()->options())
        return;
    // A font given to setBandFont() lasts until the next such change, when it is rebuilt here from
    // the column font in bold.
    m_bandFont = view()->options()->columnFont();
    m_bandFont.setWeight(QFont::Bold);
}

void GridBandedTableViewOptions::relayout()
{
    // A view that is being torn down must not be asked for another layout.
    if (view() && !view()->isDestroying())
        view()->requestUpdateLayout(false);
}

void GridBandedTableViewOptions::setBandsHeader(bool on)
{
    m_bandsHeader = on;
    relayout();
}

void GridBandedTableViewOptions::setBandsQuickCustomization(bool on)
{
    m_bandsQuickCustomization = on;
    relayout();
}

void GridBandedTableViewOptions::setBandFont(const QFont &font)
{
    GridBase *grid = view() ? view()->grid() : nullptr;
    // Binding the font to the grid makes its point size resolve with that widget's resolution.
    m_bandFont = grid ? QFont(font, grid) : font;
    relayout();
}

QPen GridBandedTableViewOptions::bandPen() const
{
    // A default pen counts as "not set", so passing QPen() to setBandPen() returns to the column
    // pen.
    if (m_bandPen == QPen() && view() && view()->options())
        return view()->options()->columnPen();
    return m_bandPen;
}

void GridBandedTableViewOptions::setBandHeight(int height)
{
    m_bandHeight = height;
    relayout();
}

void GridBandedTableViewOptions::setIgnoreRowSpanForCells(bool on)
{
    m_ignoreRowSpan = on;
    relayout();
}

VORLIN_END_NAMESPACE
