/*
 * Runs a table view whose columns sit inside nested bands. The view owns the flat list of bands,
 * and a band's index is its place in that list; nesting, line numbers and row spans live in the
 * column header layout, which bands and columns query through the view. Changes go to that layout,
 * are marked as column changes and end in a layout update. Without a header layout the queries
 * fall back to neutral answers and the setters do nothing. Saving writes the bands ahead of the
 * table's own data, and loading expects the same order.
 */
#include "GridBandedTableView.h"

#include <algorithm>

#include "GridBandedTableColumn.h"
#include "GridBandedTableViewPrimitive.h"
#include "GridBandedTableViewOptions.h"
#include "GridBase.h"
#include "GridColumnHeaderLayout.h"
#include "GridLayoutFile_p.h"
#include "GridTableBand.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"

#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The header layout belongs to the view's root primitive, so it is looked up on each call and not
// kept. A null view, a view without a layout and a layout without a header all give null, which
// callers must check.
GridColumnHeaderLayout *bandedHeaderLayout(const GridViewBase *view)
{
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    return root ? root->columnHeaderLayout() : nullptr;
}
} // namespace

GridBandedTableView::GridBandedTableView(GridBase *grid) : GridTableView(grid) { }

GridBandedTableView::~GridBandedTableView()
{
    delete m_bandedOptions.data();
}

GridBandedTableView *GridBandedTableView::create(GridBase *grid)
{
    // Construction is split in two: initialize() is virtual and builds on a finished object, which
    // a call from the base constructor would not do. A view made with plain new still lacks its
    // banded options.
    GridBandedTableView *view = new GridBandedTableView(grid);
    view->initialize();
    return view;
}

void GridBandedTableView::initialize()
{
    m_bandedOptions = new GridBandedTableViewOptions(this);
    GridTableView::initialize();
}

void GridBandedTableView::finalize()
{
    // Bands go first, while the table part of the view is still in place: removing one calls
    // columnDestroying() and marks the columns changed.
    removeBands();
    GridTableView::finalize();
}

void GridBandedTableView::updateOptions(GridViewOptionsAbstract::Changes changes)
{
    // The common options first, so that the band font follows the fresh column font.
    GridTableView::updateOptions(changes);
    if (m_bandedOptions)
        m_bandedOptions->updateOptions(changes);
}

GridColumnBase *GridBandedTableView::createColumn(int modelColumn, const QString &caption)
{
    return new GridBandedTableColumn(this, modelColumn, caption);
}

GridViewPrimitiveBase *GridBandedTableView::createLayout()
{
    return grid() ? new GridBandedTableViewPrimitive(grid()->viewportControl()) : nullptr;
}

GridTableBand *GridBandedTableView::addBand(const QString &caption)
{
    if (isDestroying())
        return nullptr;
    // The band is in the list before columnCreated() announces it, so its index can already be
    // found then. The update bracket holds the whole addition together.
    beginUpdate();
    auto *band = new GridTableBand(this, caption);
    m_bands.append(band);
    // The application may delete a band it was handed; the view forgets it then.
    connect(band, &QObject::destroyed, this, [this, band](QObject *) { forgetBand(band); });
    columnCreated(band);
    markColumnsChanged();
    endUpdate();
    return band;
}

// Takes a band off the list without deleting it. It serves both removeBand() and a band deleted
// from outside; a band no longer listed is ignored, so a second call does no harm.
void GridBandedTableView::forgetBand(GridTableBand *band)
{
    const int index = int(m_bands.indexOf(band));
    if (index < 0)
        return;
    m_bands.removeAt(index);
    // The bands behind the removed one move down, so their cached indexes are dropped. With A, B,
    // C and B removed, C loses its cached 2 and getBandIndex() finds 1 on the next request.
    for (int i = index; i < m_bands.size(); ++i)
        m_bands.at(i)->m_cachedIndex = -1;
    columnDestroying(band);
    markColumnsChanged();
    if (!isDestroying())
        requestUpdateLayout(false);
}

void GridBandedTableView::removeBand(int index)
{
    if (index < 0 || index >= m_bands.size())
        return;
    GridTableBand *band = m_bands.at(index);
    // The destroyed handler is cut before the delete, as the band is forgotten here while it is
    // still a whole object. The handler is left for bands that the application deletes itself.
    disconnect(band, &QObject::destroyed, this, nullptr);
    forgetBand(band);
    delete band;
}

void GridBandedTableView::removeBands()
{
    // Taking the last band each time means that no other band changes its index on the way.
    while (!m_bands.isEmpty())
        removeBand(int(m_bands.size()) - 1);
}

GridTableBand *GridBandedTableView::getBand(int index) const
{
    return index >= 0 && index < m_bands.size() ? m_bands.at(index) : nullptr;
}

int GridBandedTableView::getBandIndex(const GridTableBand *band) const
{
    if (!band)
        return -1;
    // Minus one in the cache means not yet looked up. The search through the list runs once and
    // its result stays until forgetBand() resets it; a band that is not found keeps -1 and is
    // searched for again next time.
    if (band->m_cachedIndex < 0)
        const_cast<GridTableBand *>(band)->m_cachedIndex = int(m_bands.indexOf(const_cast<GridTableBand *>(band)));
    return band->m_cachedIndex;
}

int GridBandedTableView::getColumnIndex(const GridColumnBase *column) const
{
    // Bands and columns are numbered in separate lists, so band 0 and column 0 can both exist.
    if (auto *band = qobject_cast<const GridTableBand *>(column))
        return getBandIndex(band);
    return GridTableView::getColumnIndex(column);
}

// The order is that of the header's root items, not that of the band list. Root items that are not
// bands are skipped, and without a header layout the list is empty.
QList<GridTableBand *> GridBandedTableView::rootBands() const
{
    QList<GridTableBand *> list;
    if (GridColumnHeaderLayout *header = bandedHeaderLayout(this)) {
        for (GridColumnHeaderItem *item : header->rootItems()) {
            if (auto *band = qobject_cast<GridTableBand *>(item->column()))
                list.append(band);
        }
    }
    return list;
}

GridColumnBase *GridBandedTableView::getRootBand(const GridColumnBase *column) const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    if (!header || !column)
        return nullptr;
    // A band counts as its own root until a parent is found, while a column starts with none. For
    // a column in band B inside band A the climb gives A; for a column outside every band the
    // answer is null.
    const GridColumnBase *top = qobject_cast<const GridTableBand *>(column) ? column : nullptr;
    for (GridColumnBase *up = header->parentColumn(column); up; up = header->parentColumn(up))
        top = up;
    return const_cast<GridColumnBase *>(top);
}

// Gives the index of the direct parent band, not of the root one. Minus one stands for an item at
// the root as well as for a missing header layout.
int GridBandedTableView::bandIndexOf(const GridColumnBase *column) const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    auto *parent = header ? qobject_cast<GridTableBand *>(header->parentColumn(column)) : nullptr;
    return parent ? getBandIndex(parent) : -1;
}

void GridBandedTableView::moveToBand(GridColumnBase *column, int bandIndex)
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    if (!header || !column)
        return;
    beginUpdate();
    // An index outside the list means the root.
    header->setParentColumn(column, getBand(bandIndex));
    markColumnsChanged();
    endUpdate();
}

int GridBandedTableView::getColumnRowIndex(const GridColumnBase *column) const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    return header ? header->columnRowIndex(column) : -1;
}

void GridBandedTableView::setColumnRowIndex(GridBandedTableColumn *column, int row)
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    if (!header || !column)
        return;
    beginUpdate();
    // Negative lines are raised to 0; no upper limit is set here. The layout loader bounds the
    // line by the column count before it calls this.
    header->setColumnRowIndex(column, qMax(0, row));
    markColumnsChanged();
    endUpdate();
}

void GridBandedTableView::addColumns()
{
    beginUpdate();
    GridTableView::addColumns();
    // Columns without a band of this view go to the first band, made when there is none.
    for (int i = 0; i < columnCount(); ++i) {
        auto *column = qobject_cast<GridBandedTableColumn *>(this->column(i));
        if (!column)
            continue;
        GridTableBand *parent = column->parentBand();
        if (parent && m_bands.contains(parent))
            continue;
        // The first band is made only when a column needs it, and then takes in the rest: with
        // three loose columns and no bands, the first column creates the band and the other two
        // join it at index 0.
        if (m_bands.isEmpty())
            addBand(QStringLiteral("Band 1"));
        column->setBandIndex(0);
    }
    endUpdate();
}

// --- the band part of the layout document ---

bool GridBandedTableView::saveLayoutToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions options)
{
    using namespace GridLayoutFile;
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    // Ascending visual index; equal ones (bands of different parents) in reverse list order.
    QList<std::pair<int, int>> keys;
    for (int i = 0; i < m_bands.size(); ++i)
        keys.append({m_bands.at(i)->visualIndex(), i});
    // Example: bands 0, 1 and 2 with visual indexes 0, 1 and 0 are written in the order 2, 0, 1.
    // The list index settles ties, so the same state gives the same document each time.
    std::sort(keys.begin(), keys.end(), [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    writer->writeStartElement(QStringLiteral("Vorlin:Bands"));
    for (const auto &key : keys) {
        GridTableBand *band = m_bands.at(key.second);
        GridColumnHeaderItem *item = header ? header->findItem(band) : nullptr;
        writer->writeStartElement(QStringLiteral("Vorlin:Band"));
        // The id is the band's place in the view's list and bid that of its parent band, -1 at the
        // root. Loading finds both by index, so they fit only a view whose bands were added in the
        // same order.
        writer->writeAttribute(QStringLiteral("id"), QString::number(band->index()));
        writer->writeAttribute(QStringLiteral("bid"), QString::number(band->bandIndex()));
        writer->writeAttribute(QStringLiteral("width"), real(item ? item->widthValue() : 0.0));
        writer->writeAttribute(QStringLiteral("visual"), QString::number(key.first));
        saveColumnBaseLayout(band, writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return GridTableView::saveLayoutToXML(writer, options);
}

bool GridBandedTableView::saveTableColumnLayout(const GridColumn *column, IXmlStreamWriter *writer)
{
    GridTableView::saveTableColumnLayout(column, writer);
    auto *banded = qobject_cast<const GridBandedTableColumn *>(column);
    // The element is written even for a column that is not banded, with -1, 0 and 1 as its values,
    // because loadTableColumnLayout() refuses a column without it.
    writer->writeStartElement(QStringLiteral("Vorlin:BandedData"));
    writer->writeAttribute(QStringLiteral("bid"), QString::number(banded ? banded->bandIndex() : -1));
    writer->writeAttribute(QStringLiteral("rindex"), QString::number(banded ? banded->rowIndex() : 0));
    writer->writeAttribute(QStringLiteral("rspan"), QString::number(banded ? banded->rowSpan() : 1));
    writer->writeEndElement();
    return true;
}

bool GridBandedTableView::loadLayoutFromXML(IXmlStreamReader *reader)
{
    using namespace GridLayoutFile;
    // A table view's document has no bands: it does not fit this view.
    if (!isElement(reader, QLatin1String("Bands")))
        return false;
    GridColumnHeaderLayout *header = bandedHeaderLayout(this);
    for (;;) {
        // No further start element means either the end of the bands or a broken document. Only at
        // an end element does reading go on: the next start element is then the table's part,
        // which the base class takes over. An empty band list passes this way too.
        if (!reader->readNextStartElement()) {
            if (reader->tokenType() == QXmlStreamReader::EndElement && reader->readNextStartElement())
                return GridTableView::loadLayoutFromXML(reader);
            return false;
        }
        if (!isElement(reader, QLatin1String("Band")))
            return false;
        const Attributes attributes(reader);
        if (!attributes.has(QLatin1String("id")))
            return false;
        const int id = attributes.integer(QLatin1String("id"));
        // Loading never creates bands: an id without a band in this view ends the load with false.
        GridTableBand *band = getBand(id);
        if (!band)
            return false;
        // Only what differs is set, as for the columns: a band left in place is not announced as
        // moved, and a layout that changes nothing marks no columns changed.
        if (attributes.has(QLatin1String("bid"))) {
            // The parents are compared as bands, not as numbers. For a root band a bid of -1 and
            // one past the end of the list both give null, which equals its missing parent, so
            // nothing is moved.
            const int bid = attributes.integer(QLatin1String("bid"));
            if (getBand(bid) != band->parentBand())
                band->setBandIndex(bid);
        }
        if (attributes.has(QLatin1String("width"))) {
            const double width = attributes.real(QLatin1String("width"), nullptr);
            if (GridColumnHeaderItem *item = header ? header->findItem(band) : nullptr)
                item->setWidthValue(boundedWidth(band, width));
        }
        if (attributes.has(QLatin1String("visual"))) {
            const int visual = attributes.integer(QLatin1String("visual"));
            if (visual != band->visualIndex())
                band->setVisualIndex(visual);
        }
        loadColumnBaseLayout(band, reader);
        // Skips whatever is left of this band's element, so that the next pass starts at the
        // following band or at the end of the list.
        reader->skipCurrentElement();
    }
}

bool GridBandedTableView::loadTableColumnLayout(GridColumn *column, IXmlStreamReader *reader)
{
    using namespace GridLayoutFile;
    // The order mirrors saveTableColumnLayout(): the base reads its own part first and the banded
    // element must come next.
    if (!GridTableView::loadTableColumnLayout(column, reader))
        return false;
    if (!reader->readNextStartElement() || !isElement(reader, QLatin1String("BandedData")))
        return false;
    auto *banded = qobject_cast<GridBandedTableColumn *>(column);
    if (banded) {
        const Attributes attributes(reader);
        if (attributes.has(QLatin1String("bid"))) {
            const int bid = attributes.integer(QLatin1String("bid"));
            if (bid != banded->bandIndex())
                banded->setBandIndex(bid);
        }
        // A band cannot have more lines, nor a column span more rows, than there are columns.
        const int lines = qMax(1, columnCount());
        // With 5 columns the line is held to 0 to 4 and the span to 1 to 5: a stored line of 9
        // becomes 4, and a stored span of 0 becomes 1.
        if (attributes.has(QLatin1String("rindex"))) {
            const int row = qBound(0, attributes.integer(QLatin1String("rindex")), lines - 1);
            if (row != banded->rowIndex())
                setColumnRowIndex(banded, row);
        }
        if (attributes.has(QLatin1String("rspan"))) {
            const int span = qBound(1, attributes.integer(QLatin1String("rspan")), lines);
            if (span != banded->rowSpan())
                banded->setRowSpan(span);
        }
    }
    reader->skipCurrentElement();
    return true;
}

// --- bands ---

GridTableBand::GridTableBand(GridBandedTableView *view, const QString &caption) : GridColumnBase(view, caption) { }

GridTableBand::~GridTableBand() = default;

GridBandedTableView *GridTableBand::view() const
{
    // The cast holds because the constructor accepts only a banded view.
    return static_cast<GridBandedTableView *>(GridColumnBase::view());
}

// Shared by bands and banded columns. Any other kind of column answers null before the header
// layout is asked, as does null itself.
GridColumnBase *GridTableBand::getParentBand(const GridColumnBase *column)
{
    if (!column
            || !(qobject_cast<const GridTableBand *>(column) || qobject_cast<const GridBandedTableColumn *>(column)))
        return nullptr;
    GridColumnHeaderLayout *header = bandedHeaderLayout(column->view());
    return header ? header->parentColumn(column) : nullptr;
}

GridTableBand *GridTableBand::parentBand() const
{
    return qobject_cast<GridTableBand *>(getParentBand(this));
}

bool GridTableBand::isRootBand() const
{
    return !parentBand();
}

bool GridTableBand::isBottomBand() const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    GridColumnHeaderItem *item = header ? header->findItem(this) : nullptr;
    return item && item->isBottom();
}

// The test runs on the header items of the two, so it needs a header layout; without one, or with
// a null band, the answer is false.
bool GridTableBand::isDescendant(GridTableBand *band) const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    if (!header || !band)
        return false;
    return isDescendantItem(header->findItem(this), header->findItem(band));
}

void GridTableBand::initStyleOption(GridHeaderStyleOption *option) const
{
    GridColumnBase::initStyleOption(option);
    if (!option)
        return;
    option->subControls = isMenuButtonVisible() ? QStyle::SubControls(1) : QStyle::SC_None;
    // Band sections are numbered apart from column sections.
    const int at = index();
    // Band 3 gets section 100003, while a band that is not in the list keeps -1 and is not shifted
    // into the band range.
    option->section = at >= 0 ? at + 100000 : -1;
    option->sortIndicator = QStyleOptionHeader::None;
    option->filtered = false;
}

QString GridTableBand::getToolTipText() const
{
    GridBandedTableView *v = view();
    GridBandedTableViewOptions *o = v ? v->bandedOptions() : nullptr;
    // The hint option can only suppress the text: without an options object the tooltip is still
    // given.
    return !o || o->bandHeaderHints() ? toolTip() : QString();
}

int GridTableBand::bandIndex() const
{
    return view() ? view()->bandIndexOf(this) : -1;
}

void GridTableBand::setBandIndex(int index)
{
    if (view())
        view()->moveToBand(this, index);
}

// Counts the bands above this one: a root band has depth 0 and a band two levels below it has 2.
int GridTableBand::depth() const
{
    int depth = 0;
    for (GridTableBand *up = parentBand(); up; up = up->parentBand())
        ++depth;
    return depth;
}

QList<GridTableBand *> GridTableBand::bands() const
{
    QList<GridTableBand *> list;
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    GridColumnHeaderItem *item = header ? header->findItem(this) : nullptr;
    // Only direct children are listed, so columns inside a nested band have to be collected from
    // that band. The group check comes before the cast because only group items have children.
    if (item && item->isGroup()) {
        for (GridColumnHeaderItem *child : static_cast<GridGroupColumnHeaderItem *>(item)->children()) {
            if (auto *band = qobject_cast<GridTableBand *>(child->column()))
                list.append(band);
        }
    }
    return list;
}

QList<GridBandedTableColumn *> GridTableBand::columns() const
{
    QList<GridBandedTableColumn *> list;
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    GridColumnHeaderItem *item = header ? header->findItem(this) : nullptr;
    if (item && item->isGroup()) {
        for (GridColumnHeaderItem *child : static_cast<GridGroupColumnHeaderItem *>(item)->children()) {
            if (auto *column = qobject_cast<GridBandedTableColumn *>(child->column()))
                list.append(column);
        }
    }
    return list;
}

void GridTableBand::bestFit(int mode)
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    if (!header)
        return;
    header->bestFit(this, mode);
    view()->requestUpdateLayout(false);
}

void GridTableBand::bestFit()
{
    bestFit(1);
}

// --- banded columns ---

GridBandedTableColumn::GridBandedTableColumn(GridBandedTableView *view, int modelColumn, const QString &caption)
    : GridTableColumn(view, modelColumn, caption)
{ }

GridBandedTableColumn::~GridBandedTableColumn() = default;

GridBandedTableView *GridBandedTableColumn::bandedView() const
{
    return static_cast<GridBandedTableView *>(view());
}

GridTableBand *GridBandedTableColumn::parentBand() const
{
    return qobject_cast<GridTableBand *>(GridTableBand::getParentBand(this));
}

bool GridBandedTableColumn::isDescendant(GridTableBand *band) const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    if (!header || !band)
        return false;
    return isDescendantItem(header->findItem(this), header->findItem(band));
}

int GridBandedTableColumn::bandIndex() const
{
    return bandedView() ? bandedView()->bandIndexOf(this) : -1;
}

void GridBandedTableColumn::setBandIndex(int index)
{
    if (bandedView())
        bandedView()->moveToBand(this, index);
}

int GridBandedTableColumn::rowIndex() const
{
    return bandedView() ? bandedView()->getColumnRowIndex(this) : -1;
}

void GridBandedTableColumn::setRowIndex(int row)
{
    if (bandedView())
        bandedView()->setColumnRowIndex(this, row);
}

int GridBandedTableColumn::rowSpan() const
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    GridColumnHeaderItem *item = header ? header->findItem(this) : nullptr;
    return item ? item->rowSpan() : 1;
}

// The span is kept by the header item, so a column without one ignores the call. An unchanged span
// returns early and causes no new layout.
void GridBandedTableColumn::setRowSpan(int span)
{
    GridColumnHeaderLayout *header = bandedHeaderLayout(view());
    GridColumnHeaderItem *item = header ? header->findItem(this) : nullptr;
    if (!item || item->rowSpan() == span)
        return;
    item->setRowSpan(span);
    header->markColumnsChanged();
    view()->requestUpdateLayout(false);
}

// ---------------------------------------------------------------------------------------------
// Band-aware rules

bool GridBandedTableView::hasVisibleParent(const GridColumnBase *column) const
{
    const GridColumnBase *parent = GridTableBand::getParentBand(column);
    // A banded column shows only inside a band.
    if (!parent && qobject_cast<const GridBandedTableColumn *>(column))
        return false;
    // One hidden band at any level hides everything below it. The count ends the walk after 10000
    // steps even if the parent chain never does; the answer is then true.
    for (int guard = 0; parent && guard < 10000; ++guard) {
        if (!parent->isVisible())
            return false;
        parent = GridTableBand::getParentBand(parent);
    }
    return true;
}

// A column's own fixed position is not consulted: the root band decides, and a column outside
// every band counts as not fixed.
ItemPosition GridBandedTableView::getColumnFixedPosition(const GridColumnBase *column) const
{
    const GridColumnBase *root = getRootBand(column);
    return root ? root->fixedPosition() : ItemPositionNone;
}

void GridBandedTableView::setColumnFixedPosition(GridColumnBase *column, ItemPosition position)
{
    // Only root bands are fixed; their columns follow.
    if (GridColumnBase *root = getRootBand(column))
        GridTableView::setColumnFixedPosition(root, position);
}

void GridBandedTableView::setColumnVisible(GridColumnBase *column, bool visible)
{
    // Columns take the table's path. For a band the layout is told directly, and the change is
    // marked even when there is no layout yet.
    if (!qobject_cast<GridTableBand *>(column)) {
        GridTableView::setColumnVisible(column, visible);
        return;
    }
    beginUpdate();
    if (GridViewPrimitiveBase *l = layout())
        l->columnVisibilityChanged(column, visible);
    markColumnsChanged();
    endUpdate();
}

bool GridBandedTableView::checkMove(const GridColumnBase *column) const
{
    const GridTableBand *band = qobject_cast<const GridTableBand *>(column);
    if (!band)
        return GridTableView::checkMove(column);
    GridViewOptions *o = options();
    // When moving the last column is disabled, the only visible root band stays put. With root
    // bands A shown and B hidden, A may not move; once B is shown, the band options and the band's
    // own flag decide. Nested bands skip this test.
    if (o && !o->isLastColumnMovingEnabled() && band->isRootBand() && band->isVisible()) {
        bool other = false;
        for (GridTableBand *root : rootBands())
            other = other || (root != band && root->isVisible());
        if (!other)
            return false;
    }
    return m_bandedOptions && m_bandedOptions->isBandMovingEnabled() && band->isMovingEnabled();
}

bool GridBandedTableView::checkRemove(const GridColumnBase *column) const
{
    const GridTableBand *band = qobject_cast<const GridTableBand *>(column);
    if (!band)
        return GridTableView::checkRemove(column);
    return m_bandedOptions && m_bandedOptions->isBandHidingEnabled() && band->isHidingEnabled();
}

QFont GridBandedTableView::getColumnFont(const GridColumnBase *column) const
{
    if (!qobject_cast<const GridTableBand *>(column))
        return GridTableView::getColumnFont(column);
    const QFont option = m_bandedOptions ? m_bandedOptions->bandFont() : QFont();
    const QFont widget = grid() ? grid()->font() : QFont();
    // Attributes set on the band's own font win, then those of the band option, and the grid's
    // font fills in the rest. A band that sets only bold therefore keeps the option's size.
    return column->font().resolve(option.resolve(widget));
}

QPen GridBandedTableView::getColumnPen(const GridColumnBase *column) const
{
    if (!qobject_cast<const GridTableBand *>(column) || !m_bandedOptions)
        return GridTableView::getColumnPen(column);
    return m_bandedOptions->bandPen();
}

int GridBandedTableView::getColumnHeight(const GridColumnBase *column) const
{
    if (!qobject_cast<const GridTableBand *>(column) || !m_bandedOptions)
        return GridTableView::getColumnHeight(column);
    return m_bandedOptions->bandHeight();
}

bool GridBandedTableView::checkHorSizing(const GridColumnBase *column) const
{
    const GridTableBand *band = qobject_cast<const GridTableBand *>(column);
    if (!band)
        return GridTableView::checkHorSizing(column);
    return m_bandedOptions && m_bandedOptions->isBandHorSizingEnabled() && band->isHorSizingEnabled();
}

bool GridBandedTableView::checkVerSizing(const GridColumnBase *column) const
{
    const GridBandedTableColumn *c = qobject_cast<const GridBandedTableColumn *>(column);
    // Needs the view-wide option and the column's own flag. A band fails the cast, so its height
    // is never sized this way.
    return c && m_bandedOptions && m_bandedOptions->isColumnVerSizingEnabled() && c->isVerSizingEnabled();
}

bool GridBandedTableView::isVerticalResizable(const GridColumnBase *column) const
{
    return !qobject_cast<const GridTableBand *>(column) && checkVerSizing(column);
}

bool GridBandedTableView::isHorizontalResizable(const GridColumnBase *column) const
{
    if (!checkHorSizing(column))
        return false;
    if (!tableOptions() || !tableOptions()->columnAutoWidth() || GridTableView::isHorizontalResizable(column))
        return true;
    // With automatic widths the last column of a band's line sizes with its band.
    const GridColumnBase *parent = GridTableBand::getParentBand(column);
    // The question climbs band by band. If the base class refuses the last column of a line, its
    // band is asked, then that band's parent; each must pass checkHorSizing() itself. At a root
    // band there is no parent left and the answer is no.
    return parent && isHorizontalResizable(parent);
}

VORLIN_END_NAMESPACE
