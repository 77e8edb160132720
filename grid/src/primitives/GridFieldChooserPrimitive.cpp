/*
 * Draws the field chooser, a shadowed window with one or two panels of column tabs. The chooser
 * takes its panels' contents from the view's providers; updateColumnLists() makes and drops tabs,
 * and layoutContents() then measures and places them, called from both sizeHint() and
 * updateLayout(). Painting goes through GridWinShadowedPrimitive, which renders paintContent()
 * into a pixmap and adds the shadow. Card mode changes the kind of tab, which columns are shown
 * and whether a panel takes drops.
 */
#include "primitives/GridPrimitiveIds_p.h"
#include "GridFieldChooserPrimitive.h"

#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsDropShadowEffect>

#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/Effects.h>
#include <VorlinGrid/GraphicControl.h>

#include "primitives/GridCardColumnTabPrimitive.h"
#include "primitives/GridColumnDragObjects.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridFieldChooserProvider.h"
#include "primitives/GridGroupPanelPrimitive.h"
#include "primitives/GridTabColumnPrimitive.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"
#include "views/GridViewPrimitiveBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {
QFont chooserFont(const GridViewBase *view, bool bold)
{
    QFont f = view && view->grid() ? view->grid()->font() : QFont();
    if (bold)
        f.setWeight(QFont::Bold);
    return f;
}

// A solid, opaque brush of the options, or the control's base colour: texts are judged against it.
QColor chooserBack(const GridViewBase *view, const GraphicControl *control)
{
    GridViewOptions *o = view ? view->options() : nullptr;
    const QBrush brush = o ? o->groupsHeaderBrush() : QBrush();
    // A gradient, pattern or translucent brush has no single colour to measure contrast against,
    // so the palette's base stands in. paintContent() fills with this same colour, which keeps the
    // texts judged against what is really behind them.
    if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)
        return brush.color();
    return control ? control->palette().color(QPalette::Base) : QColor(Qt::white);
}

QPalette shadePaletteOf(const GraphicControl *control)
{
    GridThemeManager *theme = GridBase::themeManager();
    // A theme palette equal to a default QPalette counts as not set, and the shades are then
    // worked out from the control.
    if (theme && theme->shadePalette() != QPalette())
        return theme->shadePalette();
    return vln_gridShadePalette(control);
}
} // namespace

GridWinShadowedPrimitive::GridWinShadowedPrimitive(GraphicPrimitive *parent) : GraphicPrimitive(parent)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

int GridWinShadowedPrimitive::shadowMargin() const
{
    // Room on each side for the shadow: at normal scale 50 covers the blur radius of 30 plus the
    // offset of 5 that paintEvent() gives the effect.
    return vln_DPIScaled(50, control());
}

void GridWinShadowedPrimitive::paintEvent(QPainter &painter)
{
    // The tree clips every primitive to its own rectangle, and growing the rectangle would move the
    // children's origin: the shadow is rendered whole and shows where it falls inside.
    const int s = shadowMargin();
    const QSize own = rect().size();
    if (own.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels so that the picture stays sharp on dense screens: 300 wide with a
    // margin of 50 at ratio 2 gives (300 + 100) * 2 = 800. Setting the ratio on the pixmap lets
    // the drawing below go on in logical units.
    QPixmap pixmap((QSizeF(own.width() + 2 * s, own.height() + 2 * s) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // This painter must end before the pixmap is handed to the effect, hence its own scope.
        // The shift by s puts paintContent()'s origin inside the margin, and drawing the result at
        // (-s, -s) takes it back. The font is passed on because a new painter starts with its
        // device's own.
        QPainter p(&pixmap);
        p.translate(s, s);
        p.setFont(painter.font());
        paintContent(p);
    }
    // Taken over and deleted by the rendering.
    auto *effect = new QGraphicsDropShadowEffect();
    effect->setColor(QColor(40, 40, 40, 245));
    effect->setOffset(0, 5);
    effect->setBlurRadius(30);
    const QPixmap shadowed = vln_applyGraphicsEffect(pixmap, effect, 1.0);
    // If the effect yields nothing, the content is still drawn, just without a shadow.
    painter.drawPixmap(QPoint(-s, -s), shadowed.isNull() ? pixmap : shadowed);
}

void GridWinShadowedPrimitive::setShown(bool shown)
{
    setVisibility(shown);
    update();
}

// ---------------------------------------------------------------------------------------------

GridFieldChooserPanel::GridFieldChooserPanel(
        GridFieldChooserProvider *provider, GridFieldChooserPrimitive *chooser, GraphicPrimitive *parent)
    : ScrollableGraphicPrimitive(parent), m_provider(provider), m_chooser(chooser)
{
    setOverflowX(ScrollOverflowHidden);
    setOverflowY(ScrollOverflowAuto);
}

GridFieldChooserPanel::~GridFieldChooserPanel()
{
    qDeleteAll(m_tabs);
    m_tabs.clear();
}

// Follows the provider's order rather than that of m_tabs, since layoutItems() stacks the tabs as
// they come from here. Columns that have no tab yet are left out.
QList<GridTabColumnPrimitiveBase *> GridFieldChooserPanel::tabs() const
{
    QList<GridTabColumnPrimitiveBase *> result;
    if (!m_provider)
        return result;
    for (GridColumnBase *column : m_provider->items()) {
        if (GridTabColumnPrimitiveBase *tab = m_tabs.value(column))
            result.append(tab);
    }
    return result;
}

// Brings the tabs in line with the provider and keeps those still valid. The kind of a tab is
// settled when it is made, so after a change of mode the old ones must be cleared first, as
// setCardMode() does.
void GridFieldChooserPanel::updateColumnList()
{
    const QList<GridColumnBase *> items = m_provider ? m_provider->items() : QList<GridColumnBase *>();
    for (auto it = m_tabs.begin(); it != m_tabs.end();) {
        // The key is only compared, never followed, so it may name a column that no longer exists.
        // The second test drops a tab that has lost its column although the key is still listed.
        if (!items.contains(const_cast<GridColumnBase *>(it.key())) || !it.value()->column()) {
            delete it.value();
            it = m_tabs.erase(it);
        } else {
            ++it;
        }
    }
    const bool card = m_chooser && m_chooser->isCardMode();
    for (GridColumnBase *column : items) {
        if (m_tabs.contains(column))
            continue;
        if (card)
            m_tabs.insert(column, new GridCardColumnTabPrimitive(this, column));
        else
            m_tabs.insert(column, new GridTabColumnPrimitive(column, this));
    }
}

void GridFieldChooserPanel::clearTabs()
{
    qDeleteAll(m_tabs);
    m_tabs.clear();
}

// Width of the strip at the left that holds the turned title. layoutItems() works out the same sum
// as T to place the tabs, so the two must change together, or title and tabs would overlap.
int GridFieldChooserPanel::titleStrip() const
{
    const GridViewBase *view = m_provider ? m_provider->view() : nullptr;
    return QFontMetrics(chooserFont(view, true)).height() + vln_DPIScaled(5, control());
}

// Places the tabs and returns the size the panel wants. The first pass sets visibility and finds
// the largest hint, the second gives every shown tab that size: hints of 80x20, 100x20 and 90x20
// make three tabs of 100x20 at y 0, 20 and 40, and a view size of 100x60.
QSize GridFieldChooserPanel::layoutItems()
{
    GridViewBase *view = m_provider ? m_provider->view() : nullptr;
    const int b = vln_DPIScaled(5, control());
    m_empty = true;
    int W = 0;
    int H = 0;
    const bool card = m_chooser && m_chooser->isCardMode();
    for (GridTabColumnPrimitiveBase *tab : std::as_const(m_tabs)) {
        // Card mode lists all the columns; otherwise only those not visible in the view appear, as
        // the ones that can be brought back.
        const bool shown = card || (view && !view->isColumnVisible(tab->column()));
        tab->setVisibility(shown);
        if (auto *group = dynamic_cast<GridTabColumnPrimitive *>(tab))
            group->closeButton()->setVisibility(shown);
        else if (auto *cardTab = dynamic_cast<GridCardColumnTabPrimitive *>(tab))
            cardTab->updateCheckState();
        if (!shown)
            continue;
        m_empty = false;
        const QSize hint = tab->sizeHint();
        W = qMax(W, hint.width());
        H = qMax(H, hint.height());
    }
    const QFont bold = chooserFont(view, true);
    const QFontMetrics boldMetrics(bold);
    const int T = boldMetrics.height() + b;
    int y = 0;
    for (GridTabColumnPrimitiveBase *tab : tabs()) {
        if (!tab->visibility())
            continue;
        tab->setRect(QRect(T, y, W, H));
        tab->updateLayout();
        y += H;
    }
    setViewSize(QSize(W, y));
    // The title is painted turned by 90 degrees, so its length counts toward the height, not the
    // width.
    int height = qMax(y, boldMetrics.horizontalAdvance(m_provider ? m_provider->title() : QString()));
    const QFontMetrics plain(chooserFont(view, false));
    const QRect hintRect = plain.boundingRect(
            QRect(0, 0, qMax(W, 150), 10000), Qt::TextWordWrap, m_provider ? m_provider->hint() : QString());
    // The hint is allowed for even while tabs are shown, wrapped at 150 or at the tab width if
    // that is larger.
    int width = T + qMax(W, hintRect.width() + 6);
    height = qMax(height, hintRect.height() + 4);
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    if (root && m_chooser) {
        const int reserve = m_chooser->closeButton() ? m_chooser->closeButton()->sizeHint().height() + b : 0;
        // Keeps the panel within the view. With a root 400 high, a close button of 20 and b = 5,
        // the limit is 400 - 25 - 25 = 350. Tabs adding up to 500 are cut to 350 and the panel is
        // widened for a scroll bar; if only the title or the hint is too long, the height is cut
        // without widening.
        const int limit = qMax(0, root->boundedRect().height() - reserve - 5 * b);
        if (height > limit) {
            if (y > limit)
                width += scrollBarSizeHint(Qt::Vertical).width();
            height = limit;
        }
    }
    return QSize(width, height);
}

void GridFieldChooserPanel::paintEvent(QPainter &painter)
{
    GridViewBase *view = m_provider ? m_provider->view() : nullptr;
    // A view can only come from a provider, so past this point m_provider is not null and is used
    // unchecked.
    if (!view)
        return;
    const QPalette shade = shadePaletteOf(control());
    const QColor text = vln_gridReadableOn(
            control() ? control()->palette().color(QPalette::Text) : QColor(Qt::black), chooserBack(view, control()));
    const int b = vln_DPIScaled(5, control());
    const int T = titleStrip();
    painter.setPen(text);
    if (m_empty) {
        painter.setFont(chooserFont(view, false));
        painter.drawText(QRect(T, b, width() - T - b, height() - 2 * b),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_provider->hint());
    }
    painter.save();
    painter.setFont(chooserFont(view, true));
    // After the move and the turn, x runs up the panel and y to the right, so the title reads from
    // bottom to top and the rectangle of height() by T covers exactly the left strip.
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), T), Qt::AlignCenter | Qt::TextSingleLine, m_provider->title());
    painter.restore();
    Q_UNUSED(shade);
}

void GridFieldChooserPanel::wheelEvent(const QPoint &pos, QWheelEvent *event)
{
    ScrollableGraphicPrimitive::wheelEvent(pos, event);
    // Accepted even when the panel has nothing to scroll, so that the wheel does not travel on to
    // a parent widget.
    if (event)
        event->accept();
}

// Returns 0 for a drag that is not of a column, 2 when checkCardDrop() takes the drop and 1 for
// the rest. Outside card mode that means 1 for every column drag.
int GridFieldChooserPanel::checkDragDropEvent(const QPoint &pos, GridDragDropObject *object)
{
    GridTableDragColumnObject *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return 0;
    if (!m_chooser || !m_chooser->isCardMode())
        return 1;
    GraphicPrimitive *source = drag->source();
    auto *tab = source && source->id() == TabColumnPrimitiveId ? dynamic_cast<GridTabColumnPrimitiveBase *>(source)
                                                               : nullptr;
    GridColumn *column = tab ? qobject_cast<GridColumn *>(tab->column()) : nullptr;
    // Only a drag that started on a column tab with a GridColumn behind it can be dropped here.
    if (!column)
        return 1;
    return drag->checkCardDrop(pos, this, column) ? 2 : 1;
}

// ---------------------------------------------------------------------------------------------

GridFieldChooserCloseButtonPrimitive::GridFieldChooserCloseButtonPrimitive(
        GridFieldChooserPrimitive *chooser, GraphicPrimitive *parent)
    : GridCloseButtonPrimitive(parent), m_chooser(chooser)
{ }

void GridFieldChooserCloseButtonPrimitive::click(QMouseEvent *event)
{
    if (event)
        event->accept();
    GridViewBase *view = m_chooser ? m_chooser->view() : nullptr;
    // The view's own hideFieldChooser() is preferred, looked up by name because it is not part of
    // what is known of the view here. Only a slot or invokable method without arguments is found;
    // failing that, the chooser hides itself.
    if (view && view->metaObject()->indexOfMethod("hideFieldChooser()") >= 0)
        QMetaObject::invokeMethod(view, "hideFieldChooser");
    else if (m_chooser)
        m_chooser->setFieldChooserVisible(false);
}

// ---------------------------------------------------------------------------------------------

GridFieldChooserPrimitive::GridFieldChooserPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridWinShadowedPrimitive(parent), m_view(view)
{
    setId(FieldChooserPrimitiveId);
    m_closeButton = new GridFieldChooserCloseButtonPrimitive(this, this);
    const QList<GridFieldChooserProvider *> providers = vln_fieldChooserProviders(view);
    // value(0) gives null for an empty list, so the first panel is always made, if need be without
    // a provider, which its methods check for. The second exists only with two or more providers.
    m_firstPanel = new GridFieldChooserPanel(providers.value(0), this, this);
    if (providers.size() > 1)
        m_secondPanel = new GridFieldChooserPanel(providers.value(1), this, this);
}

GridFieldChooserPrimitive::~GridFieldChooserPrimitive()
{
    // Whichever goes first, the group panel must not delete a chooser that is already gone.
    if (GridGroupPanelPrimitive *group = GridGroupPanelPrimitive::of(m_view)) {
        // Cleared only if it names this chooser, so that another one held by the group panel is
        // left alone.
        if (group->m_fieldChooser == this)
            group->m_fieldChooser = nullptr;
    }
}

GridViewBase *GridFieldChooserPrimitive::view() const
{
    return m_view;
}

void GridFieldChooserPrimitive::setFieldChooserVisible(bool show)
{
    setVisibility(show);
    // Showing brings the tabs up to date first, as columns may have come or gone while the chooser
    // was hidden.
    if (show)
        updateColumnLists();
    else
        updateLayout();
    update();
}

void GridFieldChooserPrimitive::updateColumnLists()
{
    if (m_firstPanel)
        m_firstPanel->updateColumnList();
    if (m_secondPanel)
        m_secondPanel->updateColumnList();
    m_sizeHint = QSize(-1, -1);
    update();
}

void GridFieldChooserPrimitive::setDropHighlight(bool on)
{
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    update();
}

void GridFieldChooserPrimitive::setCardMode(bool on)
{
    if (m_cardMode == on)
        return;
    // Set before the lists are rebuilt, because the panels ask isCardMode() when they choose the
    // kind of tab.
    m_cardMode = on;
    // The kind of tab follows the mode: tabs made for the other mode go.
    for (GridFieldChooserPanel *panel : {m_firstPanel, m_secondPanel}) {
        if (panel)
            panel->clearTabs();
    }
    updateColumnLists();
}

// Although const, this moves the panels and their tabs as well as measuring them. A strip is kept
// free at the top for the group panel's tool button or, if that is hidden, the chooser's own close
// button. With a = 5, a tool button 20 high and a single panel of 150x200, the strip is 30 and the
// result 160x240.
QSize GridFieldChooserPrimitive::layoutContents() const
{
    const int a = vln_DPIScaled(5, control());
    GridGroupPanelPrimitive *group = GridGroupPanelPrimitive::of(m_view);
    QWidget *button = group ? group->toolWidgets().value(GridGroupPanelPrimitive::FieldChooserButton) : nullptr;
    QSize reserve;
    if (button && !button->isHidden())
        reserve = QSize(2 * a + button->width(), 2 * a + button->height());
    else
        reserve = m_closeButton->sizeHint() + QSize(2 * a, a);
    const QSize first = m_firstPanel ? m_firstPanel->layoutItems() : QSize();
    if (!m_secondPanel) {
        if (m_firstPanel)
            m_firstPanel->setRect(QRect(QPoint(a, a + reserve.height()), first));
        return QSize(2 * a + first.width(), 2 * a + reserve.height() + first.height());
    }
    const QSize second = m_secondPanel->layoutItems();
    const int h = qMax(first.height(), second.height());
    // The second panel stands on the left, the first to its right, both as high as the taller one.
    // Widths of 120 and 150 with a = 5 put them at x 5 and 125, for a total width of 280.
    m_secondPanel->setRect(QRect(a, a + reserve.height(), second.width(), h));
    m_firstPanel->setRect(QRect(a + second.width(), a + reserve.height(), first.width(), h));
    return QSize(2 * a + first.width() + second.width(), 2 * a + reserve.height() + h);
}

QSize GridFieldChooserPrimitive::sizeHint() const
{
    m_sizeHint = layoutContents();
    return m_sizeHint;
}

void GridFieldChooserPrimitive::updateLayout()
{
    GridWinShadowedPrimitive::updateLayout();
    const int a = vln_DPIScaled(5, control());
    GridGroupPanelPrimitive *group = GridGroupPanelPrimitive::of(m_view);
    QWidget *button = group ? group->toolWidgets().value(GridGroupPanelPrimitive::FieldChooserButton) : nullptr;
    // The same test as in layoutContents(), so the space kept free fits the button shown.
    // isHidden() is true only for a button hidden itself, not for one whose ancestor is hidden.
    const bool own = !(button && !button->isHidden());
    m_closeButton->setVisibility(own);
    const QSize c = m_closeButton->sizeHint();
    m_closeButton->setRect(QRect(QPoint(width() - c.width() - a, a), c));
    // Must come before the panels' updateLayout(), as it gives them their rectangles.
    layoutContents();
    if (m_firstPanel) {
        m_firstPanel->setVisibility(true);
        m_firstPanel->updateLayout();
    }
    if (m_secondPanel) {
        m_secondPanel->setVisibility(true);
        m_secondPanel->updateLayout();
    }
}

void GridFieldChooserPrimitive::paintContent(QPainter &painter)
{
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const QRect b(0, 0, width(), height());
    Q_UNUSED(o);
    painter.fillRect(b, chooserBack(m_view, control()));
    const QPalette shade = shadePaletteOf(control());
    QPen pen(shade.color(m_dropHighlight ? QPalette::ButtonText : QPalette::Light));
    // A cosmetic pen keeps its width whatever the painter's scale.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    // drawRect() puts its right and bottom lines one pixel beyond the given size, so the frame is
    // shrunk by one: at a width of 100 the lines fall on x 0 and 99, both inside.
    painter.drawRect(b.adjusted(0, 0, -1, -1));
}

VORLIN_END_NAMESPACE
