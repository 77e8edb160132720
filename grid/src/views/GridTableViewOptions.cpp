/*
 * Keeps the settings of a table view and lets values from the style sheet win over them when they
 * are read. Getters with a style-sheet slot look there first and convert the variant, so a setter
 * still stores its value but that value shows only while the slot is unset. Setters that affect
 * sizes ask the view for a new layout, while those that only change the separator's drawing
 * repaint. Both requests tolerate an object whose view or layout is not there.
 */
#include "GridTableViewOptions.h"

#include "GridBase.h"
#include "GridStyleSheetInfo.h"
#include "GridTableView.h"
#include "GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {

QVariant sheet(const GridViewBase *view, int slot)
{
    // An invalid variant stands both for an unset slot and for a missing view or grid, so callers
    // need only one fallback.
    return view && view->grid() ? view->grid()->styleSheetInfo()->value(slot) : QVariant();
}

template<class T>
T converted(QVariant v)
{
    // The variant is taken by value because convert changes it in place. The text 3 becomes the
    // integer 3; a failed conversion gives T(), which is false, 0 or an invalid colour.
    if (v.metaType() != QMetaType::fromType<T>() && !v.convert(QMetaType::fromType<T>()))
        return T();
    return v.value<T>();
}

} // namespace

GridTableViewOptions::GridTableViewOptions(GridTableView *view)
    : GridViewOptionsAbstract(view),
      m_fixedSeparatorPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{ }

GridTableViewOptions::~GridTableViewOptions() = default;

GridTableViewOptions *GridTableViewOptions::get(GridViewBase *view)
{
    GridTableView *table = qobject_cast<GridTableView *>(view);
    return table ? table->tableOptions() : nullptr;
}

void GridTableViewOptions::updateOptions(Changes) { }

void GridTableViewOptions::relayout()
{
    // A view being torn down must not be asked for another layout.
    if (view() && !view()->isDestroying())
        view()->requestUpdateLayout(false);
}

void GridTableViewOptions::repaint()
{
    if (view() && view()->layout())
        view()->layout()->update();
}

bool GridTableViewOptions::columnAutoWidth() const
{
    const QVariant v = sheet(view(), GridStyleSheetInfo::SlotColumnAutoWidth);
    // Validity is tested and not the value, so a style sheet that says false overrides a setting
    // of true.
    return v.isValid() ? converted<bool>(v) : m_columnAutoWidth;
}

void GridTableViewOptions::setColumnAutoWidth(bool on)
{
    // Bundles the change and the layout request; each beginUpdate needs its endUpdate under the
    // same condition.
    if (view())
        view()->beginUpdate();
    m_columnAutoWidth = on;
    relayout();
    if (view())
        view()->endUpdate();
}

void GridTableViewOptions::setColumnsHeader(bool on)
{
    // Visible columns are shown again once columns can be hidden, so their header items are rebuilt.
    m_columnsHeader = on;
    relayout();
}

void GridTableViewOptions::setColumnsQuickCustomization(bool on)
{
    if (m_columnsQuickCustomization == on)
        return;
    m_columnsQuickCustomization = on;
    relayout();
}

void GridTableViewOptions::setColumnsQuickMenuVisible(bool on)
{
    if (m_columnsQuickMenuVisible == on)
        return;
    m_columnsQuickMenuVisible = on;
    relayout();
}

void GridTableViewOptions::setColumnsQuickCustomizationMaxDropDownCount(int count)
{
    if (m_maxDropDownCount == count)
        return;
    // Just stored, without a layout request, unlike the switches around it.
    m_maxDropDownCount = count;
}

void GridTableViewOptions::setRowsQuickSelection(bool on)
{
    if (m_rowsQuickSelection == on)
        return;
    m_rowsQuickSelection = on;
    relayout();
}

void GridTableViewOptions::setFrozenPlaceQuickSelection(bool on)
{
    m_frozenPlaceQuickSelection = on;
    relayout();
}

void GridTableViewOptions::setRowFrozenButtonVisible(bool on)
{
    m_rowFrozenButtonVisible = on;
    relayout();
}

QPen GridTableViewOptions::fixedSeparatorPen() const
{
    const QVariant style = sheet(view(), GridStyleSheetInfo::SlotFixedSeparatorStyle);
    const QVariant colour = sheet(view(), GridStyleSheetInfo::SlotFixedSeparatorColor);
    const QVariant width = sheet(view(), GridStyleSheetInfo::SlotFixedSeparatorWidth);
    if (!style.isValid() && !colour.isValid() && !width.isValid())
        return m_fixedSeparatorPen;
    // Works on a copy, so parts the style sheet leaves open come from the stored pen, and the
    // stored pen is not altered. With only a width of 4 given, colour and style stay those of the
    // setting.
    QPen pen = m_fixedSeparatorPen;
    if (style.isValid())
        pen.setStyle(GridStyleSheetInfo::penStyle(converted<int>(style)));
    if (colour.isValid())
        pen.setColor(converted<QColor>(colour));
    if (width.isValid())
        pen.setWidth(converted<int>(width));
    return pen;
}

void GridTableViewOptions::setFixedSeparatorPen(const QPen &pen)
{
    m_fixedSeparatorPen = pen;
    repaint();
}

QColor GridTableViewOptions::fixedSeparatorColor() const
{
    return fixedSeparatorPen().color();
}

void GridTableViewOptions::setFixedSeparatorColor(const QColor &color)
{
    // Changes the stored pen only; fixedSeparatorColor keeps answering with the style sheet's
    // colour while that slot is set.
    m_fixedSeparatorPen.setColor(color);
    repaint();
}

int GridTableViewOptions::fixedSeparatorWidth() const
{
    const QVariant v = sheet(view(), GridStyleSheetInfo::SlotFixedSeparatorWidth);
    // Same precedence as in fixedSeparatorPen, so that the reported width and the drawn pen agree.
    return v.isValid() ? converted<int>(v) : m_fixedSeparatorPen.width();
}

void GridTableViewOptions::setFixedSeparatorWidth(int width)
{
    m_fixedSeparatorPen.setWidth(width);
    repaint();
}

void GridTableViewOptions::setRowSizingEnabled(bool on)
{
    if (m_rowSizingEnabled == on)
        return;
    m_rowSizingEnabled = on;
    // Done before the layout request, so the next layout no longer meets the row values dropped
    // here.
    if (view() && view()->layout())
        view()->layout()->pruneSavedRowValues(true);
    relayout();
}

VORLIN_END_NAMESPACE
