/*
 * Arranges the widgets of a tool bar's actions in a line and moves what does not fit to a popup
 * menu or to further lines. insertAction() wraps an action in an item; invalidate() marks the
 * cached sizes stale, and updateGeometryCache() rebuilds them on the next query. setGeometry()
 * then runs layoutActions(), which breaks the items into lines and has vln_dockGeomCalc() share
 * out the length. m_records runs parallel to m_items with one extra record at the end, so both
 * must be read after the cache is refreshed. Margins, spacing and the standard item size come from
 * updateMetrics(), which has to run again when the style or icon size changes.
 */
#include "toolbars/DockToolBarLayout.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolBar>
#include <QtWidgets/QWidgetAction>
#include <QtWidgets/private/qlayoutengine_p.h>

#include <VorlinBase/CustomLayout.h>

#include "mainwindow/DockMainWindow.h"
#include "toolbars/DockToolBar_p.h"

#include <cmath>

VORLIN_BEGIN_NAMESPACE

// The one place that reaches Qt's own box-layout distribution.
void vln_dockGeomCalc(QList<DockToolBarRecord> &records, int start, int count, int space, int spacing)
{
    QList<QLayoutStruct> chain(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const DockToolBarRecord &r = records.at(i);
        QLayoutStruct &s = chain[i];
        // init() also resets the hint, the maximum and the flags, so it has to come before the
        // assignments.
        s.init(r.stretch, r.minimumSize);
        s.sizeHint = r.sizeHint;
        s.maximumSize = r.maximumSize;
        s.minimumSize = r.minimumSize;
        s.expansive = r.expansive;
        s.empty = r.empty;
    }
    // Positions start at 0 for the first record of the line; layoutActions() adds the margin and
    // the handle afterwards.
    qGeomCalc(chain, start, count, 0, space, spacing);
    for (int i = start; i < start + count && i < records.size(); ++i) {
        records[i].pos = chain.at(i).pos;
        records[i].size = chain.at(i).size;
    }
}

// -- item -----------------------------------------------------------------------------------------------------

DockToolBarItem::DockToolBarItem(QWidget *widget) : QWidgetItem(widget), guard(widget) { }

// The customize action is created without a parent, so the item owns it. Deleting the action also
// takes it out of the customize menu. The widget is not deleted here.
DockToolBarItem::~DockToolBarItem()
{
    delete customizeAction;
}

// The widget's own hidden state is left out on purpose: layoutActions() hides widgets that
// overflow, and if that made them empty they could not come back when the bar grows.
bool DockToolBarItem::isEmpty() const
{
    return !action || !action->isVisible() || !shown;
}

// -- layout ---------------------------------------------------------------------------------------------------

static inline QString trManager(const char *text)
{
    return QCoreApplication::translate("Vorlin::DockPanelManager", text);
}

DockToolBarLayout::DockToolBarLayout(QWidget *parent) : QLayout(parent)
{
    // Without a DockToolBar as parent the layout gets no end buttons, so later code tests
    // m_extension and m_customize before use.
    DockToolBar *tb = bar();
    if (!tb)
        return;
    m_extension = new DockToolBarExtentButton(tb);
    m_extension->setFocusPolicy(Qt::NoFocus);
    m_extension->hide();
    connect(static_cast<DockBarBasePrivate *>(DockBarBasePrivate::get(tb)), &DockBarBasePrivate::orientationChanged,
            m_extension.data(), &DockToolBarExtentButton::setOrientation);
    m_customize = new DockToolBarCustomizeButton(tb);
    m_customize->setFocusPolicy(Qt::NoFocus);
    m_customize->setPopupMode(QToolButton::InstantPopup);
    // The button's menu holds a single submenu, and the entries made by createItem() go into that
    // submenu, not into the menu itself.
    auto *menu = new CustomizeMenu(m_customize);
    m_customize->setMenu(menu);
    auto *submenu = new CustomizeMenu(menu);
    menu->addMenu(submenu);
    submenu->menuAction()->setText(trManager("Add or Remove Buttons"));
    m_customizeMenu = submenu;
    // A first choice by parent type; checkUsePopupMenu() can change it later. It comes last
    // because setUsePopupMenu() does nothing until the extension button exists.
    setUsePopupMenu(!qobject_cast<DockMainWindow *>(tb->parentWidget()));
}

DockToolBarLayout::~DockToolBarLayout()
{
    // Taken out first: handing a widget back reaches this layout again through the bar's child events.
    const QList<DockToolBarItem *> items = m_items;
    m_items.clear();
    for (DockToolBarItem *item : items) {
        // guard is tested before widget() is used, because the widget may have been destroyed
        // ahead of its item.
        if (item->widgetItem && item->guard) {
            if (auto *wa = qobject_cast<QWidgetAction *>(item->action))
                wa->releaseWidget(item->widget());
        }
        delete item;
    }
    delete m_extension.data();
    delete m_customize.data();
}

DockToolBar *DockToolBarLayout::bar() const
{
    return qobject_cast<DockToolBar *>(parentWidget());
}

QMenu *DockToolBarLayout::customizeSubmenu() const
{
    return m_customizeMenu;
}

// Falls back to horizontal when there is no bar.
bool DockToolBarLayout::horizontal() const
{
    DockToolBar *tb = bar();
    return !tb || tb->orientation() == Qt::Horizontal;
}

// Length taken by the drag handle. It is 0 unless the bar is movable and sits directly in a dock
// bar site.
int DockToolBarLayout::handleExtent() const
{
    DockToolBar *tb = bar();
    if (!tb)
        return 0;
    auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(tb));
    // inherits() compares class names at run time, so renaming the site class would turn this test
    // off without a build error.
    const bool docked = tb->parentWidget() && tb->parentWidget()->inherits(VORLIN_NAMESPACE_STR "DockBarSite");
    if (!docked || !d->m_movable)
        return 0;
    QStyleOptionToolBar option;
    tb->initStyleOption(&option);
    return tb->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, &option, tb);
}

int DockToolBarLayout::extensionExtent() const
{
    DockToolBar *tb = bar();
    return tb ? tb->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, tb) : 0;
}

// The margin if the four sides agree, otherwise 0: sides of 3, 3, 3 and 4 give 0. updateMetrics()
// sets four equal sides, so its value comes through.
int DockToolBarLayout::uniformMargin() const
{
    const QMargins m = contentsMargins();
    return m.left() == m.right() && m.left() == m.top() && m.left() == m.bottom() ? m.left() : 0;
}

// Picks the widget in three steps: the one a QWidgetAction supplies, else a separator, else a
// ToolButton. A QWidgetAction that supplies none falls through to the later steps. Returns null
// without a bar or an action.
DockToolBarItem *DockToolBarLayout::createItem(QAction *action)
{
    DockToolBar *tb = bar();
    if (!tb || !action)
        return nullptr;
    QWidget *widget = nullptr;
    bool widgetItem = false;
    bool separator = false;
    auto *wa = qobject_cast<QWidgetAction *>(action);
    if (wa) {
        widget = wa->requestWidget(tb);
        if (widget) {
            // Makes the layout work with the widget's full rectangle instead of the style's layout
            // item rectangle, so it lines up with the computed cells.
            widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
            widgetItem = true;
        }
    }
    if (!widget && action->isSeparator()) {
        auto *sep = new DockToolBarSeparator(tb);
        connect(static_cast<DockBarBasePrivate *>(DockBarBasePrivate::get(tb)),
                &DockBarBasePrivate::orientationChanged, sep, &DockToolBarSeparator::setOrientation);
        widget = sep;
        separator = true;
    }
    DockToolBarItem *item = nullptr;
    if (!widget) {
        auto *button = new ToolButton(tb);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(tb->iconSize());
        button->setToolButtonStyle(tb->toolButtonStyle());
        // The two setters above give the button its starting values; these connections keep it in
        // step with later changes to the bar.
        connect(tb, &DockToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        connect(tb, &DockToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        button->setDefaultAction(action);
        connect(button, &QToolButton::triggered, tb, &DockToolBar::actionTriggered);
        widget = button;
        item = new DockToolBarItem(widget);
        item->setAlignment(Qt::AlignJustify);
    } else {
        item = new DockToolBarItem(widget);
    }
    // Starts explicitly hidden. layoutActions() shows it once it has a place, and tests isHidden()
    // to know that it must.
    widget->hide();
    item->action = action;
    item->widgetItem = widgetItem;
    item->shown = true;
    if (!separator) {
        // No parent is given, since the item's destructor deletes this action.
        auto *customize = new QAction(nullptr);
        customize->setCheckable(true);
        // triggered fires for a user's click but not for setChecked(), so setting the initial
        // state below does not run customizeChanged().
        connect(customize, &QAction::triggered, this, &DockToolBarLayout::customizeChanged);
        // Visibility and text are copied from the action as they are at this moment.
        customize->setVisible(action->isVisible());
        customize->setText(action->text().isEmpty() ? trManager("Action") : action->text());
        customize->setChecked(item->shown);
        item->customizeAction = customize;
        // Entries are appended, so the submenu follows the order of creation, even for an action
        // inserted in the middle of the bar.
        if (m_customizeMenu)
            m_customizeMenu->addAction(customize);
    }
    return item;
}

void DockToolBarLayout::insertAction(int index, QAction *action)
{
    DockToolBarItem *item = createItem(action);
    if (!item)
        return;
    // An index out of range is clamped: -1 inserts at the front, and one beyond the end appends.
    index = qBound(0, index, int(m_items.size()));
    m_items.insert(index, item);
    invalidate();
}

int DockToolBarLayout::indexOf(QAction *action) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->action == action)
            return i;
    }
    return -1;
}

// Returns null past the end, which is how code that walks a QLayout knows where to stop.
QLayoutItem *DockToolBarLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// Removes the item and passes it to the caller, who must delete it. Its widget is dealt with here:
// one supplied by a QWidgetAction goes back to that action, while a button or separator made by
// this layout is destroyed.
QLayoutItem *DockToolBarLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    DockToolBarItem *item = m_items.takeAt(index);
    if (m_popupMenu && item->action)
        m_popupMenu->removeAction(item->action);
    auto *wa = qobject_cast<QWidgetAction *>(item->action);
    // A widget the application is deleting right now is left alone.
    if (!item->guard) {
    } else if (wa && item->widgetItem) {
        // The action supplied this widget and decides what becomes of it, so it must not be
        // deleted here.
        wa->releaseWidget(item->widget());
    } else if (QWidget *w = item->widget()) {
        w->hide();
        // Deferred, because the removal may have been started by a click on this very button,
        // whose handler is still running.
        w->deleteLater();
    }
    invalidate();
    return item;
}

int DockToolBarLayout::count() const
{
    return int(m_items.size());
}

// The layout works on items tied to an action, so a plain layout item is refused and not stored.
void DockToolBarLayout::addItem(QLayoutItem *)
{
    qWarning("DockToolBarLayout::addItem(): please use addAction() instead");
}

// The dirty flag makes the next size query rebuild the cache; the base call clears what QLayout
// itself has stored.
void DockToolBarLayout::invalidate()
{
    m_dirty = true;
    QLayout::invalidate();
}

void DockToolBarLayout::updateMetrics()
{
    DockToolBar *tb = bar();
    if (!tb)
        return;
    QStyle *style = tb->style();
    QStyleOptionToolBar option;
    tb->initStyleOption(&option);
    const int margin = style->pixelMetric(QStyle::PM_ToolBarItemMargin, &option, tb)
        + style->pixelMetric(QStyle::PM_ToolBarFrameWidth, &option, tb);
    // The same value on four sides, as uniformMargin() would otherwise report 0.
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(style->pixelMetric(QStyle::PM_ToolBarItemSpacing, &option, tb));
    const QSize button = style->sizeFromContents(QStyle::CT_ToolButton, nullptr, tb->iconSize(), nullptr);
    // m_itemSize is the smallest length given to a non-separator in the size hint, and the
    // smallest thickness of the bar.
    m_itemSize = QSize(button.width(), qMax(button.height(), CustomLayout::calcItemHeight(tb)));
    invalidate();
}

// Rebuilds the records, the minimum and the hint, but only when marked dirty. It is const because
// size queries call it, so what it fills in is cache and not layout state.
void DockToolBarLayout::updateGeometryCache() const
{
    if (!m_dirty)
        return;
    const bool hor = horizontal();
    // "Along" is the bar's length direction and "across" its thickness, so one piece of code
    // serves both orientations.
    auto along = [hor](const QSize &s) { return hor ? s.width() : s.height(); };
    auto across = [hor](const QSize &s) { return hor ? s.height() : s.width(); };
    auto setAlong = [hor](QSize &s, int v) {
        if (hor)
            s.setWidth(v);
        else
            s.setHeight(v);
    };
    auto setAcross = [hor](QSize &s, int v) {
        if (hor)
            s.setHeight(v);
        else
            s.setWidth(v);
    };
    const int spacing = this->spacing();
    QSize minimum(0, 0);
    QSize hint(0, 0);
    // Starting from the standard item size keeps an empty bar as thick as one with a button.
    setAcross(minimum, across(m_itemSize));
    setAcross(hint, across(m_itemSize));
    m_expanding = false;
    m_records.clear();
    // Starts as true so that a leading separator counts as following nothing.
    bool previousEmpty = true;
    int shown = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        DockToolBarItem *item = m_items.at(i);
        const bool separator = item->action && item->action->isSeparator() && !item->widgetItem;
        // A separator is dropped when it comes first or directly follows an empty item. With A,
        // separator, hidden B, separator, C, the first separator stays and the second goes,
        // leaving one line between A and C.
        const bool empty = separator ? (i == 0 || previousEmpty) : item->isEmpty();
        previousEmpty = empty;
        DockToolBarRecord record;
        const Qt::Orientations dirs = item->expandingDirections();
        const bool expansive = dirs & (hor ? Qt::Horizontal : Qt::Vertical);
        if (expansive)
            m_expanding = true;
        record.empty = empty;
        record.expansive = expansive;
        if (!empty) {
            const QSize max = item->maximumSize();
            const QSize min = item->minimumSize();
            QSize h = item->sizeHint();
            // Separators are exempt, otherwise they would be as long as a button.
            if (!separator)
                setAlong(h, qMax(along(h), along(m_itemSize)));
            // Only the first visible item counts towards the minimum length, since the others can
            // overflow. The thickness below still takes in each visible item.
            if (shown == 0)
                setAlong(minimum, along(minimum) + along(min));
            setAcross(minimum, qMax(across(minimum), across(min)));
            setAlong(hint, along(hint) + (shown > 0 ? spacing : 0) + along(h));
            setAcross(hint, qMax(across(hint), across(h)));
            QWidget *w = item->widget();
            const QSizePolicy policy = w ? w->sizePolicy() : QSizePolicy();
            record.stretch = hor ? policy.horizontalStretch() : policy.verticalStretch();
            record.sizeHint = along(h);
            record.maximumSize = along(max);
            record.minimumSize = along(min);
            ++shown;
        } else {
            // An empty item keeps a record of size zero, so that indexes in m_records and m_items
            // stay the same.
            record.sizeHint = record.maximumSize = record.minimumSize = 0;
        }
        m_records.append(record);
    }
    // The spare record gives layoutActions() a slot for its filler when the last item fits and i
    // equals the item count.
    m_records.append(DockToolBarRecord());
    m_empty = shown == 0;
    const int handle = handleExtent();
    const int ext = extensionExtent();
    const int margin = uniformMargin();
    // One visible item needs room for the customize button alone; with two or more, the extension
    // button may join it. With a first item of 24, spacing 2, extent 12 and no handle, that is 24
    // + 12 = 36 or 24 + 2 + 24 = 50, before margins.
    int minAlong = handle + along(minimum) + (shown < 2 ? ext : spacing + 2 * ext);
    setAlong(minimum, qMax(minAlong, along(m_itemSize)));
    minimum += QSize(2 * margin, 2 * margin);
    // The hint assumes that everything fits, so it reserves space for the customize button but not
    // for the extension button.
    setAlong(hint, qMax(along(hint) + ext + handle, along(m_itemSize)));
    hint += QSize(2 * margin, 2 * margin);
    m_minimum = minimum;
    m_hint = hint;
    m_dirty = false;
}

QSize DockToolBarLayout::sizeHint() const
{
    updateGeometryCache();
    return m_hint;
}

QSize DockToolBarLayout::minimumSize() const
{
    updateGeometryCache();
    return m_minimum;
}

bool DockToolBarLayout::isEmpty() const
{
    updateGeometryCache();
    return m_empty;
}

// The bar can ask for extra room along its length but not across it, and does so when an item in
// it wants to expand.
Qt::Orientations DockToolBarLayout::expandingDirections() const
{
    updateGeometryCache();
    if (!bar() || !m_expanding)
        return {};
    return horizontal() ? Qt::Horizontal : Qt::Vertical;
}

void DockToolBarLayout::setGeometry(const QRect &rect)
{
    DockToolBar *tb = bar();
    if (!tb)
        return;
    // While disabled the layout cannot be activated again, so moving, showing and hiding children
    // below does not restart it halfway through.
    QLayout::setEnabled(false);
    QLayout::setGeometry(rect);
    // Must come before the end buttons are placed, because its result decides whether the
    // extension button appears.
    const bool outOfSpace = layoutActions(rect.size());
    const int margin = uniformMargin();
    const int ext = extensionExtent();
    if (m_customize) {
        // QRect corners are inclusive, hence the + 1. With right edge 199, margin 2 and extent 12
        // the button covers 186 to 197, which is 12 wide; the extension button takes 174 to 185,
        // right beside it.
        if (horizontal())
            m_customize->setGeometry(QRect(QPoint(rect.right() - margin - ext + 1, rect.top() + margin),
                    QPoint(rect.right() - margin, rect.bottom() - margin)));
        else
            m_customize->setGeometry(QRect(QPoint(rect.left() + margin, rect.bottom() - margin - ext + 1),
                    QPoint(rect.right() - margin, rect.bottom() - margin)));
        m_customize->show();
    }
    if (m_extension) {
        // In the expanded state the button stays even when the first line has room, so that the
        // user can collapse the bar again.
        if (m_expanded || outOfSpace) {
            if (horizontal())
                m_extension->setGeometry(QRect(QPoint(rect.right() - margin - 2 * ext + 1, rect.top() + margin),
                        QPoint(rect.right() - margin - ext, rect.bottom() - margin)));
            else
                m_extension->setGeometry(QRect(QPoint(rect.left() + margin, rect.bottom() - margin - 2 * ext + 1),
                        QPoint(rect.right() - margin, rect.bottom() - margin - ext)));
            m_extension->show();
        } else {
            m_extension->hide();
        }
    }
    QLayout::setEnabled(true);
}

// Fills lines greedily by minimum size, then lets vln_dockGeomCalc() spread the items over each
// line. Collapsed, it stops after one line and sends the rest to the popup menu, if there is one.
// Returns true when the first line could not take everything.
bool DockToolBarLayout::layoutActions(const QSize &size)
{
    updateGeometryCache();
    DockToolBar *tb = bar();
    if (!tb)
        return false;
    const bool hor = horizontal();
    auto along = [hor](const QSize &s) { return hor ? s.width() : s.height(); };
    auto across = [hor](const QSize &s) { return hor ? s.height() : s.width(); };
    const int margin = uniformMargin();
    const int handle = handleExtent();
    const int ext = extensionExtent();
    const int spacing = this->spacing();
    // The customize button's extent is taken off at once, the extension button's only after an
    // overflow. A length of 200 with margin 2, handle 8 and extent 12 leaves 200 - 4 - 8 - 12 =
    // 176.
    const int space = along(size) - 2 * margin - handle - ext;
    if (space < 1)
        return false;
    // The menu is filled from scratch in each pass, as a different set of items may overflow.
    if (m_popupMenu)
        m_popupMenu->clear();
    bool ranOut = false;
    int linePos = margin;
    // Showing and hiding waits until the loops are done, so a widget does not appear at its old
    // position.
    QList<QWidget *> showList;
    QList<QWidget *> hideList;
    bool addedToPopup = false;
    int i = 0;
    const int n = int(m_items.size());
    while (i < n) {
        // Each line works on a fresh copy. The filler below overwrites the record of the item that
        // opens the next line, and the cached record must survive for that line.
        QList<DockToolBarRecord> a = m_records;
        const int start = i;
        int used = 0;
        int prev = -1;
        int lineHeight = 0;
        int count = 0;
        int maximum = 0;
        bool expansiveLine = false;
        for (; i < n; ++i) {
            if (a.at(i).empty)
                continue;
            const int newSize = used + (count == 0 ? 0 : spacing) + a.at(i).minimumSize;
            // The first item of a line is accepted even when it is too long; otherwise i would not
            // advance. With space 100, spacing 2, extent 12 and items of 30, three items use 94
            // and a fourth would need 126. As 94 + 2 + 12 exceeds 100, the third leaves too, and
            // two items share 100 - 14 = 86.
            if (prev != -1 && newSize > space) {
                if (linePos == margin)
                    ranOut = true;
                // The last fitting item leaves too when the extension button would not fit beside it.
                if (count > 1 && used + spacing + ext > space)
                    i = prev;
                break;
            }
            // Matters only when expanded; a single line takes its thickness from the bar.
            if (m_expanded)
                lineHeight = qMax(lineHeight, across(m_items.at(i)->sizeHint()));
            expansiveLine |= a.at(i).expansive;
            used = newSize;
            // Estimates how long the line could grow: the maximum for expanding items, the minimum
            // for those with a stretch factor, the hint for the rest.
            maximum += spacing
                + (a.at(i).expansive ? a.at(i).maximumSize
                                     : (a.at(i).stretch > 0 ? a.at(i).minimumSize : a.at(i).sizeHint));
            prev = i;
            ++count;
        }
        // Turns the record just after the line into an invisible filler that soaks up leftover
        // length, so that ordinary items stay together at the start instead of being pulled apart.
        DockToolBarRecord &stretch = a[qMin(i, int(a.size()) - 1)];
        stretch = DockToolBarRecord();
        stretch.sizeHint = 0;
        stretch.maximumSize = QWIDGETSIZE_MAX;
        stretch.minimumSize = 0;
        stretch.expansive = true;
        stretch.stretch = 0;
        stretch.empty = true;
        // If the expanding items cannot fill the line even at their maximum, the filler returns,
        // capped at the difference: space 176 and maximum 120 leave it 56.
        if (expansiveLine && maximum < space) {
            expansiveLine = false;
            stretch.maximumSize = space - maximum;
        }
        // ranOut stays set after the first line, so later lines are shortened by the same amount.
        const int share = space - (ranOut ? ext + spacing : 0);
        // The filler is counted in unless expanding items take up the whole line themselves.
        vln_dockGeomCalc(a, start, i - start + (expansiveLine ? 0 : 1), share, spacing);
        for (int k = start; k < i; ++k) {
            DockToolBarItem *item = m_items.at(k);
            QWidget *w = item->widget();
            if (a.at(k).empty) {
                if (w && !w->isHidden())
                    hideList.append(w);
                continue;
            }
            QRect r;
            const int crossSize = m_expanded ? lineHeight : across(size) - 2 * margin;
            if (hor)
                r = QRect(margin + handle + a.at(k).pos, linePos, a.at(k).size, crossSize);
            else
                r = QRect(linePos, margin + handle + a.at(k).pos, crossSize, a.at(k).size);
            if (hor) {
                // Mirrors the cell for right-to-left layouts; a vertical bar has no such direction
                // along its length.
                r = QStyle::visualRect(tb->layoutDirection(), QRect(QPoint(0, 0), size), r);
                if (qobject_cast<DockToolBarSeparator *>(w)) {
                    r.setTop(margin);
                    r.setBottom(r.bottom() - margin);
                }
            }
            item->setGeometry(r);
            // isHidden() reflects the widget's own flag, so children of a bar that is not yet on
            // screen are not mistaken for hidden ones.
            if (w && w->isHidden())
                showList.append(w);
        }
        if (!m_expanded) {
            // From here on the items did not fit. They leave the bar, and in popup mode their
            // actions move to the menu.
            for (int k = i; k < n; ++k) {
                DockToolBarItem *item = m_items.at(k);
                QWidget *w = item->widget();
                if (w && !w->isHidden())
                    hideList.append(w);
                if (m_popupMenu && item->action && !item->isEmpty()) {
                    auto *wa = qobject_cast<QWidgetAction *>(item->action);
                    // A QWidgetAction's default widget is a single object already held by the bar,
                    // so the menu could not show it as well.
                    if (!(wa && wa->defaultWidget() == w)) {
                        m_popupMenu->addAction(item->action);
                        addedToPopup = true;
                    }
                }
            }
            break;
        }
        linePos += lineHeight + spacing;
    }
    // In popup mode an empty menu disables the button. This happens when the overflow consists
    // only of default widgets. In expanding mode there is no menu, and the button stays enabled.
    if (m_extension)
        m_extension->setEnabled(!(m_popupMenu && !addedToPopup));
    for (QWidget *w : qAsConst(showList))
        w->show();
    for (QWidget *w : qAsConst(hideList))
        w->hide();
    return ranOut;
}

// Works out the size the bar needs when its items are spread over several lines, for the given
// current size. It follows the line breaking of layoutActions() without moving anything, so a
// change to one must be made in the other.
QSize DockToolBarLayout::expandedSize(const QSize &size) const
{
    updateGeometryCache();
    DockToolBar *tb = bar();
    if (!tb || m_empty)
        return QSize(0, 0);
    const bool hor = horizontal();
    auto along = [hor](const QSize &s) { return hor ? s.width() : s.height(); };
    auto across = [hor](const QSize &s) { return hor ? s.height() : s.width(); };
    const int margin = uniformMargin();
    const int handle = handleExtent();
    const int ext = extensionExtent();
    const int spacing = this->spacing();
    int total = 0;
    int count = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_records.at(i).empty)
            continue;
        total += (count ? spacing : 0) + m_records.at(i).minimumSize;
        ++count;
    }
    // At least two lines, and the whole part of the square root beyond that: 4 to 8 visible items
    // aim for 2 lines, 9 for 3.
    const int lines = qMax(2, int(std::sqrt(double(count))));
    // Aims at an average line plus room for the extension button. Nine items of 24 with spacing 2
    // total 232, so three lines give 77, and with extent 12 the target is 77 + 2 + 12 = 91. A
    // longer bar keeps its length, and the parent sets the upper limit.
    int space = qMax(total / lines + spacing + ext, along(size) - 2 * margin - handle);
    if (QWidget *parent = tb->parentWidget())
        space = qMin(space, along(parent->size()) - 2 * margin - handle);
    int width = 0;
    int height = 0;
    int i = 0;
    const int n = int(m_items.size());
    while (i < n) {
        int used = 0;
        int lineHeight = 0;
        int prev = -1;
        int inLine = 0;
        for (; i < n; ++i) {
            if (m_records.at(i).empty)
                continue;
            const int itemSize = m_records.at(i).minimumSize;
            lineHeight = qMax(lineHeight, across(m_items.at(i)->sizeHint()));
            const int newSize = used + (inLine ? spacing : 0) + itemSize;
            if (prev != -1 && newSize > space) {
                // Same rule as in layoutActions(): the last fitting item moves to the next line
                // when the extension button would not fit beside it, so its length is taken back
                // out of used.
                if (inLine > 1 && used + spacing + ext > space) {
                    used -= spacing + m_records.at(prev).minimumSize;
                    i = prev;
                }
                break;
            }
            used = newSize;
            prev = i;
            ++inLine;
        }
        width = qMax(width, used);
        height += lineHeight + spacing;
        if (inLine == 0)
            break;
    }
    int alongSize = qMax(width + 2 * margin + handle + spacing + ext, along(size));
    if (QWidget *parent = tb->parentWidget())
        alongSize = qMin(alongSize, along(parent->size()));
    // Each line added one spacing, but the last has nothing after it. Three lines of 24 with
    // spacing 2 and margin 3 give 78 + 6 - 2 = 82.
    const int acrossSize = height + 2 * margin - spacing;
    return hor ? QSize(alongSize, acrossSize) : QSize(acrossSize, alongSize);
}

void DockToolBarLayout::checkUsePopupMenu()
{
    DockToolBar *tb = bar();
    if (!tb)
        return;
    // Popup mode is the answer for a bar that floats or is its own window; the comparison below
    // applies to docked bars.
    bool popup = true;
    if (!tb->isWindow() && tb->dockBarArea() != DockBarFloat) {
        const bool hor = horizontal();
        const QSize expanded = expandedSize(tb->size());
        const int acrossExpanded = hor ? expanded.height() : expanded.width();
        const int acrossBar = hor ? tb->height() : tb->width();
        popup = acrossExpanded >= acrossBar;
    }
    setUsePopupMenu(popup);
}

void DockToolBarLayout::setUsePopupMenu(bool popup)
{
    if (!m_extension)
        return;
    // Without a change of mode the cached sizes remain valid, so repeated calls cost no new
    // layout.
    if (!m_dirty && popup != usesPopupMenu())
        invalidate();
    if (popup) {
        // In popup mode a click opens the menu and must no longer toggle the expanded state.
        disconnect(m_extension, &QAbstractButton::clicked, this, &DockToolBarLayout::setExpanded);
        m_extension->setPopupMode(QToolButton::InstantPopup);
        // The menu is created once and reused until the mode changes; layoutActions() fills it.
        if (!m_popupMenu)
            m_popupMenu = new QMenu(m_extension);
        m_extension->setMenu(m_popupMenu);
    } else {
        // clicked carries the button's checked state, which becomes the expanded flag. The
        // connection is unique because this branch can run repeatedly, and a second one would call
        // the slot twice for one click.
        connect(m_extension, &QAbstractButton::clicked, this, &DockToolBarLayout::setExpanded, Qt::UniqueConnection);
        m_extension->setPopupMode(QToolButton::DelayedPopup);
        m_extension->setMenu(nullptr);
        delete m_popupMenu.data();
        // layoutActions() takes a null menu as the sign that overflowing actions have no popup to
        // go to.
        m_popupMenu = nullptr;
    }
}

void DockToolBarLayout::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    // Keeps the button in step when the state is set from code. setChecked() does not emit
    // clicked, so this does not loop back here.
    if (m_extension)
        m_extension->setChecked(expanded);
}

// Finds the item through sender(), so it is meant to run as a slot of a customize action and not
// to be called directly.
void DockToolBarLayout::customizeChanged(bool checked)
{
    auto *sender = qobject_cast<QAction *>(QObject::sender());
    DockToolBarItem *item = nullptr;
    for (DockToolBarItem *i : qAsConst(m_items)) {
        if (i->customizeAction == sender)
            item = i;
    }
    if (!item || item->shown == checked)
        return;
    // isEmpty() reads this flag, so the next cache rebuild leaves the item out or takes it in
    // again.
    item->shown = checked;
    DockToolBar *tb = bar();
    if (!tb)
        return;
    QWidget *site = tb->parentWidget();
    // In a dock site the bar's new size affects its neighbours too, so the layout that holds the
    // site is invalidated. Elsewhere the bar's own layout is enough.
    if (site && site->inherits(VORLIN_NAMESPACE_STR "DockBarSite") && site->parentWidget()
            && site->parentWidget()->layout()) {
        m_dirty = true;
        site->parentWidget()->layout()->invalidate();
    } else {
        invalidate();
    }
}

VORLIN_END_NAMESPACE
