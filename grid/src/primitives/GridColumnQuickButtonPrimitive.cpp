#include "GridColumnQuickButtonPrimitive.h"

#include <cmath>

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QToolTip>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/TextLinkButton.h>
#include <VorlinGrid/GraphicControl.h>
#include <VorlinGrid/GridModelController.h>

#include "primitives/GridFieldChooserProvider.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridDataRowPrimitive.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "primitives/GridTableRowHeaderPrimitive.h"
#include "views/GridBandedTableViewOptions.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridColumnBase.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridTableViewOptions.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
double zoomOf(const GridViewBase *view)
{
    GridViewOptions *o = view ? view->options() : nullptr;
    const double z = o ? o->zoomFactor() : 1.0;
    return std::isfinite(z) && z > 0 ? qMin(z, 100.0) : 1.0;
}

int zoomed(int value, double z)
{
    return int(std::lround(value * z));
}

QWidget *gridWidgetOf(const GridViewBase *view)
{
    return view ? view->grid() : nullptr;
}

// The height of a header line in the font; measured with the view's headers where the root has it.
int headerTextHeight(const GridViewBase *view, QWidget *grid, const QFont &font, double z)
{
    if (GridViewPrimitiveBase *root = view ? view->layout() : nullptr)
        return root->headerSizeHint(nullptr, font, z, QStringLiteral("Ag")).height();
    return vln_columnHeaderSizeHint(grid, nullptr, font, z, QStringLiteral("Ag")).height();
}

QSize pinButtonSize(const QWidget *w)
{
    return vln_DPIScaled(QSize(20, 20), w);
}

void drawGlyphButton(QPainter &painter, GraphicPrimitive *p, int icon, GridViewBase *view)
{
    const QRect b = p->boundedRect();
    if (p->isPressed() && p->isMouseOver())
        painter.fillRect(b, Qt::lightGray);
    const int side = vln_getPixelMetric(CommonStyle::PM_GridHeaderButtonSize, p->control());
    QSize size(side, side);
    size.scale(b.size().boundedTo(size), Qt::KeepAspectRatio);
    const QRect r = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, b);
    vln_gridIcon(icon, size, view ? qobject_cast<GridBase *>(view->grid()) : nullptr)
            .paint(&painter, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    if (p->isMouseOver()) {
        painter.setPen(p->control() ? p->control()->palette().color(QPalette::Mid) : QColor(Qt::gray));
        vln_drawRect(&painter, b);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------

GridColumnCheckBox::GridColumnCheckBox(GridColumnBase *column, QWidget *parent) : QCheckBox(parent), m_column(column)
{
    if (column)
        setText(column->caption());
}

GridColumnCustomizationBar::GridColumnCustomizationBar(QWidget *parent, GridViewBase *view)
    : ScrollWidgetBar(parent, Qt::Vertical), m_view(view)
{ }

QColor GridColumnCustomizationBar::getButtonColor() const
{
    if (getWidgetCount() == 0)
        return QColor();
    GridThemeManager *theme = GridBase::themeManager();
    const QPalette shade = theme && theme->shadePalette() != QPalette() ? theme->shadePalette() : vln_gridShadePalette(this);
    return shade.color(shade.currentColorGroup(), QPalette::Light);
}

// ---------------------------------------------------------------------------------------------

GridColumnsQuickCustomization::GridColumnsQuickCustomization(GridFieldChooserProvider *provider, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_provider(provider)
{
    setObjectName(QStringLiteral("vln_columns_customization"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto *select = new TextLinkButton(this);
    select->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    select->setWebStyle(true);
    select->setText(QStringLiteral("(%1)").arg(GridBase::tr_compatible("Select All")));
    connect(select, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::selectClicked);
    layout->addWidget(select);
    auto *unselect = new TextLinkButton(this);
    unselect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    unselect->setWebStyle(true);
    unselect->setText(QStringLiteral("(%1)").arg(GridBase::tr_compatible("Unselect All")));
    connect(unselect, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::unselectClicked);
    layout->addWidget(unselect);
    m_list = new GridColumnCustomizationBar(this, provider ? provider->view() : nullptr);
    m_list->setMargins(QMargins(0, 4, 0, 4));
    m_list->setItemIndent(2);
    layout->addWidget(m_list, 1);
}

GridColumnsQuickCustomization::~GridColumnsQuickCustomization() = default;

GridViewBase *GridColumnsQuickCustomization::view() const
{
    return m_provider ? m_provider->view() : nullptr;
}

GridColumnCheckBox *GridColumnsQuickCustomization::checkBox(const GridColumnBase *column) const
{
    for (int i = 0; i < m_list->getWidgetCount(); ++i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_list->getWidget(i));
        if (box && box->column() == column)
            return box;
    }
    return nullptr;
}

void GridColumnsQuickCustomization::addColumnCheckBox(GridColumnBase *column)
{
    if (!column || checkBox(column))
        return;
    auto *box = new GridColumnCheckBox(column, m_list);
    connect(box, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::columnBoxClicked);
    m_list->addWidget(box);
}

void GridColumnsQuickCustomization::removeColumnCheckBox(GridColumnBase *column)
{
    // Items whose column is already gone go too.
    for (int i = m_list->getWidgetCount() - 1; i >= 0; --i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_list->getWidget(i));
        if (box && (box->column() == column || !box->column())) {
            m_list->removeWidget(box);
            delete box;
        }
    }
}

void GridColumnsQuickCustomization::refresh()
{
    GridViewBase *v = view();
    for (int i = 0; i < m_list->getWidgetCount(); ++i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_list->getWidget(i));
        GridColumnBase *column = box ? box->column() : nullptr;
        if (!column || !v)
            continue;
        box->setEnabled(column->isHidingEnabled() && v->hasVisibleParent(column));
        if (box->text() != column->caption())
            box->setText(column->caption());
        if (box->isChecked() != column->isVisible())
            box->setChecked(column->isVisible());
    }
    m_list->updateItemsLayout();
    m_list->updateLayout();
}

void GridColumnsQuickCustomization::updateCaption(const GridColumnBase *column)
{
    GridColumnCheckBox *box = isVisible() ? checkBox(column) : nullptr;
    if (!box || !box->column() || box->text() == box->column()->caption())
        return;
    box->setText(box->column()->caption());
    fitToContents();
}

void GridColumnsQuickCustomization::fitToContents()
{
    refresh();
    // The list's hint follows its items' texts, which the box layout has cached.
    m_list->updateGeometry();
    if (layout())
        setGeometry(QRect(geometry().topLeft(), layout()->sizeHint() + QSize(2, 2)));
}

bool GridColumnsQuickCustomization::event(QEvent *event)
{
    return QWidget::event(event);
}

void GridColumnsQuickCustomization::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    GridThemeManager *theme = GridBase::themeManager();
    const QColor shade = theme && theme->hasShadeColor() ? theme->shadeColor() : palette().color(QPalette::Mid);
    painter.setPen(shade);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void GridColumnsQuickCustomization::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToContents();
}

void GridColumnsQuickCustomization::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    GridViewBase *v = view();
    if (v && v->layout())
        v->layout()->update();
}

void GridColumnsQuickCustomization::setAllVisible(bool visible)
{
    const int count = m_list->getWidgetCount();
    if (count == 0)
        return;
    auto *first = qobject_cast<GridColumnCheckBox *>(m_list->getWidget(0));
    GridViewBase *v = first && first->column() ? first->column()->view() : view();
    if (!v)
        return;
    v->beginUpdate();
    for (int i = count - 1; i >= 0; --i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_list->getWidget(i));
        if (!box || !box->column())
            continue;
        box->column()->setVisible(visible);
        box->setChecked(visible);
    }
    v->endUpdate();
}

void GridColumnsQuickCustomization::selectClicked()
{
    setAllVisible(true);
}

void GridColumnsQuickCustomization::unselectClicked()
{
    setAllVisible(false);
}

void GridColumnsQuickCustomization::columnBoxClicked(bool checked)
{
    auto *box = qobject_cast<GridColumnCheckBox *>(sender());
    if (box && box->column())
        box->column()->setVisible(checked);
    fitToContents();
}

// ---------------------------------------------------------------------------------------------

GridTableQuickSelectButtonPrimitive::GridTableQuickSelectButtonPrimitive(
        GridViewBase *view, GridRowLayoutItem *item, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view), m_item(item)
{ }

// The check or radio indicator a quick-select button shows in the view's selection mode.
static QSize quickSelectSize(const GridViewBase *view)
{
    GridViewOptions *o = view ? view->options() : nullptr;
    QWidget *grid = gridWidgetOf(view);
    const bool multi = o && o->isMultiSelect();
    QStyle *style = grid ? grid->style() : nullptr;
    if (!style)
        return QSize(13, 13);
    const int w = style->pixelMetric(multi ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, grid);
    const int h = style->pixelMetric(multi ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr, grid);
    return QSize(w, h);
}

QSize GridTableQuickSelectButtonPrimitive::sizeHint() const
{
    return quickSelectSize(m_view);
}

void GridTableQuickSelectButtonPrimitive::paintEvent(QPainter &painter)
{
    QWidget *grid = gridWidgetOf(m_view);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!grid || !c || !o)
        return;
    const bool multi = o->isMultiSelect();
    const QSize indicator = sizeHint();
    QStyleOptionButton option;
    option.initFrom(grid);
    option.state = QStyle::State_Active | QStyle::State_Enabled;
    option.rect = QRect(QPoint(0, 0), indicator);
    const bool selected = m_item ? (m_item->gridRow().isValid() && c->isRowSelected(m_item->gridRow())) : c->isAllSelected();
    option.state |= selected ? QStyle::State_On : QStyle::State_Off;
    if (isPressed())
        option.state |= QStyle::State_Sunken;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPixmap pixmap((QSizeF(indicator) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        grid->setProperty("_vln_no_animation", true);
        grid->style()->drawControl(multi ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, &option, &p, grid);
    }
    const double z = zoomOf(m_view);
    QSize drawn = indicator;
    if (z < 1.0)
        drawn = QSize(int(indicator.width() * z + 1), int(indicator.height() * z + 1));
    const QRect target = QStyle::alignedRect(grid->layoutDirection(), Qt::AlignCenter, drawn, boundedRect());
    painter.drawPixmap(target, pixmap);
}

void GridTableQuickSelectButtonPrimitive::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    GraphicPrimitive::mouseReleaseEvent(pos, event);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    GridViewPrimitiveBase *root = m_view ? m_view->layout() : nullptr;
    if (c && checkClickEvent(event, false, Qt::LeftButton) && isMouseOver()) {
        if (m_item) {
            if (m_item->rowIndex() == -1)
                return;
            GridViewOptions *o = m_view->options();
            const GridRow row = m_item->gridRow();
            int flags = c->isRowSelected(row) ? SelectionRemove : SelectionAdd;
            if (o && !o->isMultiSelect())
                flags |= SelectionClear;
            QList<GridColumnBase *> columns;
            for (int i = 0; i < m_view->columnCount(); ++i)
                columns.append(m_view->column(i));
            if (!columns.isEmpty())
                GridRowsViewLayout::of(m_view)->selectColumnRange(row, row, columns, flags);
        } else if (c->isAllSelected()) {
            c->clearSelect();
        } else {
            m_view->selectAll();
        }
    }
    if (root && root->rowsPrimitive())
        root->rowsPrimitive()->update();
    update();
}

void GridTableQuickSelectButtonPrimitive::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    update();
}

void GridTableQuickSelectButtonPrimitive::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    update();
}

// ---------------------------------------------------------------------------------------------

GridTableQuickRowFrozenButtonPrimitive::GridTableQuickRowFrozenButtonPrimitive(
        GridRowLayoutItem *item, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_item(item)
{ }

QSize GridTableQuickRowFrozenButtonPrimitive::sizeHint() const
{
    return pinButtonSize(control());
}

void GridTableQuickRowFrozenButtonPrimitive::paintEvent(QPainter &painter)
{
    if (!m_item)
        return;
    const bool pinned = m_item->kind() == GridRowLayoutItem::PinnedDataRow;
    // The pin shows on a pinned row, and on any other while the pointer is on the row.
    const GraphicPrimitive *header = m_item->rowHeaderPrimitive();
    const GraphicPrimitive *row = m_item->dataRowPrimitive();
    const bool hovered = (header && header->isMouseOverRecursive()) || (row && row->isMouseOverRecursive());
    const QRect b = boundedRect();
    if (isPressed() && isMouseOver())
        painter.fillRect(b, Qt::lightGray);
    if (pinned || hovered) {
        const int side = vln_getPixelMetric(CommonStyle::PM_GridHeaderButtonSize, control());
        QSize size(side, side);
        size.scale(b.size().boundedTo(size), Qt::KeepAspectRatio);
        const QRect r = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, b);
        GridViewBase *view = m_item->view();
        vln_gridIcon(pinned ? 9 : 8, size, view ? qobject_cast<GridBase *>(view->grid()) : nullptr)
                .paint(&painter, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    if (isMouseOver()) {
        painter.setPen(control() ? control()->palette().color(QPalette::Mid) : QColor(Qt::gray));
        vln_drawRect(&painter, b);
    }
}

void GridTableQuickRowFrozenButtonPrimitive::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    const bool act = isPressed() && isMouseOver();
    GraphicPrimitive::mouseReleaseEvent(pos, event);
    GraphicPrimitive *parent = parentGP();
    if (act && m_item) {
        GridRow row = m_item->gridRow();
        const int kind = m_item->kind();
        // Pinning relays the rows out and rebinds this item: nothing of it is read after.
        if (row.isValid() && kind == GridRowLayoutItem::DataRow)
            row.setPinned(true);
        else if (row.isValid() && kind == GridRowLayoutItem::PinnedDataRow)
            row.setPinned(false);
    }
    if (parent)
        parent->update();
}

void GridTableQuickRowFrozenButtonPrimitive::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    if (parentGP())
        parentGP()->update();
}

void GridTableQuickRowFrozenButtonPrimitive::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    if (parentGP())
        parentGP()->update();
}

// ---------------------------------------------------------------------------------------------

GridTableColumnFrozenPlaceButtonPrimitive::GridTableColumnFrozenPlaceButtonPrimitive(
        GridViewBase *view, GraphicPrimitive *parent)
    : GraphicPrimitive(parent), m_view(view)
{ }

QSize GridTableColumnFrozenPlaceButtonPrimitive::sizeHint() const
{
    return pinButtonSize(control());
}

void GridTableColumnFrozenPlaceButtonPrimitive::paintEvent(QPainter &painter)
{
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    if (!c)
        return;
    drawGlyphButton(painter, this, c->defaultPinnedPosition() == ItemPositionStart ? 10 : 11, m_view);
}

void GridTableColumnFrozenPlaceButtonPrimitive::mouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    const bool act = isPressed() && isMouseOver();
    GraphicPrimitive::mouseReleaseEvent(pos, event);
    GridModelController *c = m_view ? m_view->modelController() : nullptr;
    if (act && c)
        c->setDefaultPinnedPosition(c->defaultPinnedPosition() == ItemPositionStart ? ItemPositionEnd : ItemPositionStart);
    if (parentGP())
        parentGP()->update();
}

void GridTableColumnFrozenPlaceButtonPrimitive::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    update();
}

void GridTableColumnFrozenPlaceButtonPrimitive::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    update();
}

// ---------------------------------------------------------------------------------------------

GridColumnQuickButtonPrimitive::GridColumnQuickButtonPrimitive(
        GraphicPrimitive *parent, GridFieldChooserProvider *provider, int kind)
    : GraphicPrimitive(parent), m_kind(kind)
{
    GridViewBase *v = provider ? provider->view() : nullptr;
    m_popup = new GridColumnsQuickCustomization(provider, gridWidgetOf(v));
    m_popup->hide();
    m_pinnedPlaceButton = new GridTableColumnFrozenPlaceButtonPrimitive(v, this);
    m_selectButton = new GridTableQuickSelectButtonPrimitive(v, nullptr, this);
}

GridColumnQuickButtonPrimitive::~GridColumnQuickButtonPrimitive()
{
    delete m_popup.data();
    delete m_pinnedPlaceButton;
    delete m_selectButton;
}

GridViewBase *GridColumnQuickButtonPrimitive::view() const
{
    return m_popup ? m_popup->view() : nullptr;
}

void GridColumnQuickButtonPrimitive::setMaxDropDownCount(int count)
{
    if (m_popup)
        m_popup->list()->setMaxViewItemCount(count);
}

bool GridColumnQuickButtonPrimitive::canOpenPopup() const
{
    GridViewBase *v = view();
    GridTableViewOptions *t = GridTableViewOptions::get(v);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(v);
    // The columns button follows the columns' switches in banded views too.
    if (m_kind == 0)
        return t && t->columnsQuickCustomization() && t->columnsQuickMenuVisible();
    return b && b->bandsQuickCustomization() && b->bandsQuickMenuVisible();
}

QPoint GridColumnQuickButtonPrimitive::clampedPopupPos(const QPoint &wanted, const QSize &size, const QRect &available)
{
    const int r = available.right();
    const int b = available.bottom();
    int x = wanted.x();
    int y = wanted.y();
    if (r < x + size.width())
        x = qMax(0, r - size.width());
    if (b < y + size.height())
        y = qMax(0, b - size.height());
    return QPoint(x, y);
}

void GridColumnQuickButtonPrimitive::showPopup(const QPoint &globalPos)
{
    GridViewBase *v = view();
    if (!m_popup || !v)
        return;
    if (GridViewOptions *o = v->options())
        m_popup->setFont(o->columnFont());
    m_popup->refresh();
    const QSize size = m_popup->sizeHint();
    m_popup->move(clampedPopupPos(globalPos, size, vln_availableGeometry(m_popup)));
    m_popup->show();
}

QSize GridColumnQuickButtonPrimitive::quickButtonsExtent(GridViewBase *view, const GridRow &row)
{
    QWidget *grid = gridWidgetOf(view);
    GridViewOptions *o = view ? view->options() : nullptr;
    GridTableViewOptions *t = GridTableViewOptions::get(view);
    if (!grid || !o)
        return QSize(0, 0);
    const double z = zoomOf(view);
    const int M = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    const int H = headerTextHeight(view, grid, o->columnFont(), z);
    qint64 E = 0;
    if (t) {
        if ((!row.isValid() || row.type() == GridRow::DataRow)
                && (t->isRowFrozenButtonVisible() || t->frozenPlaceQuickSelection()))
            E += M + zoomed(pinButtonSize(grid).width(), z);
        if (t->rowsQuickSelection())
            E += M + zoomed(quickSelectSize(view).width(), z);
        if (t->columnsQuickCustomization())
            E += M + zoomed(vln_DPIScaled(15, grid), z);
    }
    const int width = int(qMin<qint64>(E >= 1 ? E + M : E, 1 << 20));
    const GridViewPrimitiveBase *root = view->layout();
    const bool o1 = !root || root->orientation() == 1;
    return QSize(width, E > 0 || o1 ? H : 0);
}

QSize GridColumnQuickButtonPrimitive::sizeHint() const
{
    GridViewBase *v = view();
    if (m_kind == 0)
        return quickButtonsExtent(v, GridRow());
    QWidget *grid = gridWidgetOf(v);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(v);
    if (!grid || !b)
        return QSize(0, 0);
    const double z = zoomOf(v);
    const int M = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    const int H = headerTextHeight(v, grid, b->bandFont(), z);
    if (!b->bandsQuickCustomization()) {
        const bool o1 = !v->layout() || v->layout()->orientation() == 1;
        return QSize(0, o1 ? H : 0);
    }
    return QSize(M + zoomed(vln_DPIScaled(15, grid), z) + M, H);
}

void GridColumnQuickButtonPrimitive::updateLayout()
{
    GridViewBase *v = view();
    GridTableViewOptions *t = GridTableViewOptions::get(v);
    GridViewOptions *o = v ? v->options() : nullptr;
    const bool pinned = m_kind == 0 && t && t->frozenPlaceQuickSelection();
    const bool select = m_kind == 0 && t && t->rowsQuickSelection() && o && o->isMultiSelect();
    m_pinnedPlaceButton->setVisibility(pinned);
    m_selectButton->setVisibility(select);
    QWidget *grid = gridWidgetOf(v);
    const int M = grid ? vln_getPixelMetric(QStyle::PM_HeaderMargin, grid) : 0;
    const double z = zoomOf(v);
    QRect inner = QRect(0, 0, width(), height()).adjusted(M, M, -M, -M);
    if (pinned) {
        const QSize s(zoomed(m_pinnedPlaceButton->sizeHint().width(), z), zoomed(m_pinnedPlaceButton->sizeHint().height(), z));
        m_pinnedPlaceButton->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, s, inner));
        inner.setLeft(inner.left() + s.width() + M);
    }
    if (select) {
        const QSize s(zoomed(m_selectButton->sizeHint().width(), z), zoomed(m_selectButton->sizeHint().height(), z));
        m_selectButton->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, s, inner));
    }
    GraphicPrimitive::updateLayout();
}

void GridColumnQuickButtonPrimitive::paintEvent(QPainter &painter)
{
    GridViewBase *v = view();
    QWidget *grid = gridWidgetOf(v);
    GridTableViewOptions *t = GridTableViewOptions::get(v);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(v);
    if (!grid)
        return;
    QStyleOptionHeader option;
    option.initFrom(grid);
    option.state = QStyle::State_Active | QStyle::State_Enabled;
    option.section = -1;
    option.orientation = Qt::Horizontal;
    option.rect = vln_shownStyleRect(&painter, QRect(0, 0, width(), height()));
    const bool C = m_kind == 0 ? (t && t->columnsQuickCustomization()) : (b && b->bandsQuickCustomization());
    if (C) {
        if (isMouseOver())
            option.state |= QStyle::State_MouseOver;
        if (m_popup && m_popup->isVisible())
            option.state |= QStyle::State_Sunken;
    }
    grid->setProperty("_vln_no_animation", true);
    grid->style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, grid);
    const bool menu = m_kind == 0 ? (t && t->columnsQuickMenuVisible()) : (b && b->bandsQuickMenuVisible());
    if (!C || !menu)
        return;
    const int M = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    QRect content = boundedRect().adjusted(M, 0, -M, 0);
    for (GraphicPrimitive *child : {static_cast<GraphicPrimitive *>(m_pinnedPlaceButton),
                                    static_cast<GraphicPrimitive *>(m_selectButton)}) {
        if (child->visibility())
            content.setLeft(child->left() + child->width() + M);
    }
    const int g = int(std::lround(vln_DPIScaled(15, grid) * 0.9 * zoomOf(v)));
    const QRect glyph = QStyle::alignedRect(grid->layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, QSize(g, g), content);
    vln_gridIcon(1, QSize(g, g), qobject_cast<GridBase *>(grid)).paint(&painter, glyph, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

void GridColumnQuickButtonPrimitive::mousePressEvent(const QPoint &pos, QMouseEvent *event)
{
    GraphicPrimitive::mousePressEvent(pos, event);
    if (canOpenPopup()) {
        showPopup(mapToGlobal(QPoint(0, height())));
        if (event)
            event->accept();
    }
    update();
}

void GridColumnQuickButtonPrimitive::mouseOverEvent(const QPoint &pos)
{
    GraphicPrimitive::mouseOverEvent(pos);
    update();
}

void GridColumnQuickButtonPrimitive::mouseOutEvent()
{
    GraphicPrimitive::mouseOutEvent();
    update();
}

void GridColumnQuickButtonPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    GridViewBase *v = view();
    GridTableViewOptions *t = GridTableViewOptions::get(v);
    GridBandedTableViewOptions *b = GridBandedTableViewOptions::get(v);
    QString text;
    if (m_kind == 0) {
        if (!t || !t->columnsQuickCustomization() || !t->columnsQuickMenuVisible())
            return;
        text = t->columnsQuickCustomizationToolTip();
        if (text.isEmpty())
            text = GridBase::tr_compatible("Columns quick customization...");
    } else {
        // The bands button follows the bands' own switches.
        if (!b || !b->bandsQuickCustomization() || !b->bandsQuickMenuVisible())
            return;
        text = b->bandsQuickCustomizationToolTip();
        if (text.isEmpty())
            text = GridBase::tr_compatible("Bands quick customization...");
    }
    if (event) {
        QToolTip::showText(event->globalPos(), text, control(), QRect(), -1);
        event->accept();
    }
}

VORLIN_END_NAMESPACE
