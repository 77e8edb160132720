/*
 * Implements the document area: single documents, the tab groups that hold them, and the split
 * node that holds the groups. Geometry runs downwards. A group gives its full inner area to the
 * current document and an empty rectangle to the others, and a document shows or hides itself by
 * that rectangle. Drop requests are answered by the two canDockPanel methods, which treat
 * documents and other panels differently. In a group, placeTabBar has to size the bar before
 * placePanels runs, since the latter subtracts the bar's actual height.
 */
#include "panels/DockDocumentPanel_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionFrame>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"

VORLIN_BEGIN_NAMESPACE

static DockLayoutEngine *engineOfManager(DockPanelManager *manager)
{
    DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager);
    // A manager without a private half gives a null engine, which is then passed on to the private
    // class as it is.
    return md ? md->m_engine : nullptr;
}

// -- DockDocumentPanel ----------------------------------------------------------------------------------------

void DockDocumentPanelPrivate::setPanelGeometry(const QRect &rect)
{
    DockWidgetPanelPrivate::setPanelGeometry(rect);
    // Visibility follows the rectangle, so a group hides a background tab simply by sending it an
    // empty one.
    vln_q_ptr->setVisible(!rect.isEmpty());
}

DockDocumentPanel::DockDocumentPanel(DockPanelManager *manager)
    : DockWidgetPanel(*new DockDocumentPanelPrivate(engineOfManager(manager)))
{
    setAllowedAreas(InsideDockPanelArea);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    // A document shows its caption on its tab only; the default bar stays hidden inside the wrapper.
    QWidget *bar = titleBar();
    // The bar was fetched before this reset so that the hide below still has the widget to act on.
    setTitleBar(nullptr);
    if (bar)
        bar->hide();
}

DockDocumentPanel::DockDocumentPanel(DockDocumentPanelPrivate &d) : DockWidgetPanel(d) { }

DockDocumentPanel::~DockDocumentPanel() = default;

void DockDocumentPanel::setParentPanel(DockPanelBase *parent)
{
    DockWidgetPanel::setParentPanel(parent);
}

// -- DockDocumentLayoutPanel ----------------------------------------------------------------------------------

bool DockDocumentLayoutPanelPrivate::isEmpty() const
{
    // Without a top dock window the area counts as present whenever the central panel is visible,
    // even if it has no documents, so an empty document area keeps its space. Under a top dock
    // window the children decide.
    if (!vln_q_ptr->topDockWindow()) {
        const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager());
        return !md || !md->m_centralPanelVisible;
    }
    return DockSplitLayoutPanelPrivate::isEmpty();
}

DockDocumentLayoutPanel::DockDocumentLayoutPanel(DockLayoutEngine *engine)
    : DockSplitLayoutPanel(*new DockDocumentLayoutPanelPrivate(engine))
{
}

DockDocumentLayoutPanel::~DockDocumentLayoutPanel() = default;

int DockDocumentLayoutPanel::layoutType() const
{
    return DocumentLayout;
}

// DockSplitLayoutPanel::createCopyInstance skips children whose copy is null, so a document area
// is left out of a copied tree.
DockLayoutPanel *DockDocumentLayoutPanel::createCopyInstance() const
{
    return nullptr;
}

// Narrows the answer step by step: the base area check, the areas shared by the documents inside,
// then the kind of content. Inside is open to whatever passed the area checks, while the sides
// take only content that has dock panels and no documents.
bool DockDocumentLayoutPanel::canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const
{
    if (!canDock(area, panel, documents))
        return false;
    QList<DockPanelBase *> docs =
            panel ? panel->findPanels(VORLIN_NAMESPACE_STR "DockDocumentPanel", false) : QList<DockPanelBase *>();
    // Adds the panel itself so that a lone document is tested too; a duplicate entry would only
    // clear the same bits again.
    if (qobject_cast<DockDocumentPanel *>(panel))
        docs.prepend(panel);
    int common = 255;
    for (DockPanelBase *p : docs) {
        auto *doc = static_cast<DockDocumentPanel *>(p);
        for (DockPanelArea a : {InsideDockPanelArea, LeftDockPanelArea, RightDockPanelArea, TopDockPanelArea,
                 BottomDockPanelArea}) {
            if (!doc->isAreaAllowed(a))
                common &= ~int(a);
        }
    }
    // For area 0 the test is reversed: it passes only if the mask has been cleared completely.
    // Without documents the mask stays 255, so area 0 is refused here.
    if (area == 0 ? common != 0 : (common & int(area)) != int(area))
        return false;
    if (area == InsideDockPanelArea)
        return true;
    // Documents may join the area but not sit beside it, so a side drop fails as soon as one is
    // found.
    if (!docs.isEmpty())
        return false;
    if (qobject_cast<DockWidgetPanel *>(panel))
        return true;
    // A container qualifies only if it holds at least one dock panel; an empty one, or a null
    // panel, is refused.
    return panel && !panel->findPanels(VORLIN_NAMESPACE_STR "DockWidgetPanel", false).isEmpty();
}

// Prefers the group of the active document, provided that group is a direct child of this node.
// Otherwise the first group in child order is used, and the result is null when there is none, so
// callers must test it.
DockDocumentTabbedLayoutPanel *DockDocumentLayoutPanel::currentDocumentGroup() const
{
    DockPanelManager *m = dockManager();
    if (auto *doc = qobject_cast<DockDocumentPanel *>(m ? m->activeDockPanel() : nullptr)) {
        auto *group = qobject_cast<DockDocumentTabbedLayoutPanel *>(doc->parentPanel());
        if (group && group->parentPanel() == this)
            return group;
    }
    for (DockPanelBase *child : panels()) {
        if (auto *group = qobject_cast<DockDocumentTabbedLayoutPanel *>(child))
            return group;
    }
    return nullptr;
}

DockDocumentLayoutPanel *DockDocumentLayoutPanel::documentLayoutOf(DockPanelBase *panel)
{
    for (DockPanelBase *p = panel; p; p = p->parentPanel()) {
        if (auto *layout = qobject_cast<DockDocumentLayoutPanel *>(p))
            return layout;
        // The start may be a document or another plain panel, but above it only layout nodes are
        // crossed. From a document the walk goes to its tab group and on to the document layout;
        // another kind of ancestor ends the search.
        if (!qobject_cast<DockLayoutPanel *>(p) && p != panel)
            break;
    }
    return nullptr;
}

void DockDocumentLayoutPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

// -- DockDocumentTabbedLayoutPanel ----------------------------------------------------------------------------

DockDocumentTabbedLayoutPanelPrivate::DockDocumentTabbedLayoutPanelPrivate(DockLayoutEngine *engine)
    : DockTabbedLayoutPanelPrivate(engine, new DockDocumentAreaTabBar(nullptr))
{
}

// The bar's thickness comes from its size hint and its length from the group. In a 400 by 300
// group with a hint height of 24, a bottom bar goes to y 276 and a top bar to y 0, both 400 wide.
void DockDocumentTabbedLayoutPanelPrivate::placeTabBar()
{
    VORLIN_Q(DockTabbedLayoutPanel);
    if (!m_tabBar || m_tabBar->isHidden() || (q->width() == 0 && q->height() == 0))
        return;
    const int h = m_tabBar->sizeHint().height();
    const int w = m_tabBar->sizeHint().width();
    switch (m_tabBar->shape()) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        m_tabBar->setGeometry(0, q->height() - h, q->width(), h);
        break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        m_tabBar->setGeometry(0, 0, w, q->height());
        break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        m_tabBar->setGeometry(q->width() - w, 0, w, q->height());
        break;
    default:
        m_tabBar->setGeometry(0, 0, q->width(), h);
        break;
    }
    // Keeps the bar above its sibling widgets, which could otherwise cover it.
    m_tabBar->raise();
}

void DockDocumentTabbedLayoutPanelPrivate::placePanels(const QRect &rect)
{
    // The origin is dropped because the children are placed in this widget's own coordinates.
    QRect current(QPoint(0, 0), rect.size());
    if (m_tabBar && !m_tabBar->isHidden()) {
        switch (m_tabBar->shape()) {
        case QTabBar::RoundedSouth:
        case QTabBar::TriangularSouth:
            current.setBottom(current.bottom() - m_tabBar->height());
            break;
        case QTabBar::RoundedWest:
        case QTabBar::TriangularWest:
            current.setLeft(current.left() + m_tabBar->sizeHint().width());
            break;
        case QTabBar::RoundedEast:
        case QTabBar::TriangularEast:
            current.setRight(current.right() - m_tabBar->sizeHint().width());
            break;
        default:
            // With a 24 pixel bar on top of a 400 by 300 group, the document gets y 24 and height
            // 276. A bar as tall as the group leaves an empty rectangle, and then even the current
            // document is hidden.
            current.setTop(current.top() + m_tabBar->height());
            break;
        }
    }
    for (DockPanelBase *child : m_panels) {
        auto *panel = qobject_cast<DockWidgetPanel *>(child);
        if (!panel)
            continue;
        // The tab already shows the caption, so a title bar would repeat it and take height from
        // the content.
        if (QWidget *bar = panel->titleBar())
            bar->hide();
        // Background tabs get a negative size, which counts as empty and so hides them.
        const QRect r = panel == m_currentPanel ? current : QRect(0, 0, -1, -1);
        panel->setVisible(!r.isEmpty());
        DockPanelBasePrivate::get(panel)->setPanelGeometry(r);
    }
}

void DockDocumentTabbedLayoutPanelPrivate::closePanel(int index)
{
    if (!m_tabBar)
        return;
    // An index without a panel is ignored, so a close request for a tab that has just gone does
    // nothing.
    if (DockWidgetPanel *panel = m_tabBar->panelAt(index))
        panel->closePanel();
}

DockDocumentTabbedLayoutPanel::DockDocumentTabbedLayoutPanel(DockLayoutEngine *engine)
    : DockTabbedLayoutPanel(*new DockDocumentTabbedLayoutPanelPrivate(engine))
{
    VORLIN_D(DockDocumentTabbedLayoutPanel);
    setTabPosition(3);
    d->m_tabBar->setTabsClosable(true);
    // With the private object as receiver, Qt drops the connection when that object is destroyed.
    connect(d->m_tabBar, &QTabBar::tabCloseRequested, d, &DockDocumentTabbedLayoutPanelPrivate::closePanel);
}

DockDocumentTabbedLayoutPanel::~DockDocumentTabbedLayoutPanel() = default;

DockLayoutPanel *DockDocumentTabbedLayoutPanel::createCopyInstance() const
{
    return nullptr;
}

bool DockDocumentTabbedLayoutPanel::isTitleBarShown() const
{
    return false;
}

// Stays true for a single document as well, since the tab carries its caption and its close
// button.
bool DockDocumentTabbedLayoutPanel::isTabBarShown() const
{
    return true;
}

// Decides by the group's place among its siblings. For a side drop inside a split, documents must
// follow the split's direction once there are several tab groups, and other panels may only go to
// the outer ends of the row of document groups. Remaining cases depend on whether the panel holds
// a document.
bool DockDocumentTabbedLayoutPanel::canDockPanel(DockPanelArea area, DockPanelBase *panel, bool documents) const
{
    const bool base = DockTabbedLayoutPanel::canDockPanel(area, panel, documents);
    auto holdsDocument = [panel]() {
        return qobject_cast<DockDocumentPanel *>(panel)
            || (panel && !panel->findPanels(VORLIN_NAMESPACE_STR "DockDocumentPanel", false).isEmpty());
    };
    const bool side = area == LeftDockPanelArea || area == RightDockPanelArea || area == TopDockPanelArea
                   || area == BottomDockPanelArea;
    auto *split = qobject_cast<DockSplitLayoutPanel *>(parentPanel());
    if (documents || base) {
        if (side && split) {
            QList<DockDocumentTabbedLayoutPanel *> groups;
            int tabGroups = 0;
            for (DockPanelBase *child : split->panels()) {
                if (auto *g = qobject_cast<DockTabbedLayoutPanel *>(child)) {
                    // Counts plain tab groups too, while the list below takes only document
                    // groups; the document rule uses the count and the edge rule uses the list.
                    ++tabGroups;
                    if (auto *dg = qobject_cast<DockDocumentTabbedLayoutPanel *>(g))
                        groups.append(dg);
                }
            }
            const bool horizontalArea = area == LeftDockPanelArea || area == RightDockPanelArea;
            if (documents) {
                // Several groups already fix the direction, so a horizontal split takes left and
                // right only. With a single group the direction is still open and each side is
                // accepted.
                if (tabGroups > 1)
                    return split->isHorizontal() ? horizontalArea : !horizontalArea;
                return true;
            }
            const int i = groups.indexOf(const_cast<DockDocumentTabbedLayoutPanel *>(this));
            if (i < 0)
                return !holdsDocument();
            const bool first = i == 0;
            const bool last = i == groups.size() - 1;
            // A panel must not end up between two document groups. In three stacked groups the
            // middle one refuses top and bottom, the first allows top, the last allows bottom, and
            // left and right stay open for each.
            if (!split->isHorizontal()) {
                if (area == TopDockPanelArea)
                    return first;
                if (area == BottomDockPanelArea)
                    return last;
                return true;
            }
            if (area == LeftDockPanelArea)
                return first;
            if (area == RightDockPanelArea)
                return last;
            return true;
        }
        if (area == InsideDockPanelArea)
            return true;
    }
    if (!documents && area != InsideDockPanelArea)
        return false;
    // Reached by an inside drop that the base class refused, and by document requests that the
    // split rule above did not settle, for example when the parent is no split.
    return holdsDocument();
}

void DockDocumentTabbedLayoutPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionFrame opt;
    opt.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameDockWidget, &opt, &p, this);
}

VORLIN_END_NAMESPACE
