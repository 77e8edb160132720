/*
 * Implements the behaviour shared by the nodes of a dock panel tree, and the handle dragged
 * between two neighbours in a split. Re-parenting a node informs the old parent, the new parent
 * and the node itself, then marks the layout engine as changed. A drag runs in three steps: the
 * press fixes the limits and records current sizes, each effective move turns the handle position
 * into new stored sizes and asks the manager for a relayout, and the release returns the handle to
 * idle. State lives in private objects, which the public ones create or receive and then delete.
 */
#include "panels/DockPanelBase_p.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

DockPanelBasePrivate::DockPanelBasePrivate(DockLayoutEngine *engine) : m_engine(engine) { }

DockPanelBasePrivate::~DockPanelBasePrivate() = default;

// Null for a node without an engine, so callers have to allow for a missing manager.
DockPanelManager *DockPanelBasePrivate::manager() const
{
    return m_engine ? m_engine->manager() : nullptr;
}

bool DockPanelBasePrivate::isEmpty() const
{
    return false;
}

bool DockPanelBasePrivate::isAutoHidden() const
{
    return false;
}

// The result is not a truth value: a miss gives -1, which converts to true. Compare it with -1
// instead.
int DockPanelBasePrivate::indexOfWidget(QWidget *w) const
{
    return w == vln_q_ptr ? 1 : -1;
}

// max is overwritten in any case, but min is written only for a visible central panel. Callers
// must therefore initialise min, as calcRange() does with QSize(0, 0); a default QSize would leave
// -1 in it.
void DockPanelBasePrivate::sizeConstraints(QSize &min, QSize &max) const
{
    max = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (qobject_cast<const DockCentralPanel *>(vln_q_ptr)) {
        if (const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(manager())) {
            if (md->m_centralPanelVisible)
                min = md->m_minimumCentralSize;
        }
    }
}

// Climbs to the root, since the title bars belong to the window there. A root whose window is not
// a DockWindow, or that has no window, ignores the call.
void DockPanelBasePrivate::setActiveState(bool active)
{
    if (m_parent)
        get(m_parent)->setActiveState(active);
    else if (auto *window = qobject_cast<DockWindow *>(m_dockWindow))
        DockWindowPrivate::get(window)->updateTitleBars(active);
}

void DockPanelBasePrivate::setPanelGeometry(const QRect &rect)
{
    vln_q_ptr->setGeometry(rect);
}

void DockPanelBasePrivate::initialize()
{
    // The link runs one way: a changed object name replaces the id, including one given through
    // setId().
    connect(vln_q_ptr, &QObject::objectNameChanged, this, &DockPanelBasePrivate::panelObjectNameChanged);
}

void DockPanelBasePrivate::setPanelId(const QString &id)
{
    m_id = id;
}

void DockPanelBasePrivate::panelObjectNameChanged(const QString &objectName)
{
    setPanelId(objectName);
}

DockPanelBase::DockPanelBase(DockPanelBasePrivate &d) : QWidget(nullptr), vln_d_ptr(&d)
{
    // The back pointer has to be set before initialize(), which connects to a signal through it.
    // The public object is still just a DockPanelBase here, so initialize() cannot rely on its
    // derived class.
    d.vln_q_ptr = this;
    d.initialize();
}

DockPanelBase::~DockPanelBase()
{
    // The QWidget destructor deletes child widgets after this body, so code run by their
    // destruction must not reach for this node's private object.
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

DockPanelManager *DockPanelBase::dockManager() const
{
    return vln_d_func()->manager();
}

QString DockPanelBase::id() const
{
    return vln_d_func()->m_id;
}

void DockPanelBase::setId(const QString &id)
{
    VORLIN_D(DockPanelBase);
    if (d->m_id == id)
        return;
    d->setPanelId(id);
}

DockPanelBase *DockPanelBase::parentPanel() const
{
    return vln_d_func()->m_parent;
}

// Moves the node within the tree, or detaches it when parent is null. The old parent is told while
// the link to it still stands, the new one after both the panel link and the QWidget parent are in
// place.
void DockPanelBase::setParentPanel(DockPanelBase *parent)
{
    VORLIN_D(DockPanelBase);
    if (d->m_parent == parent)
        return;
    if (d->m_parent)
        d->m_parent->removeChildPanel(this);
    d->m_parent = parent;
    // QWidget::setParent() also hides the widget, so it has to be shown again before it appears
    // under the new parent.
    QWidget::setParent(parent);
    if (parent) {
        parent->insertChildPanel(this);
        parent->childLayoutChanged();
    }
    parentLayoutChanged();
    if (d->m_engine)
        d->m_engine->markChanged();
}

DockWindowBase *DockPanelBase::dockWindow() const
{
    return vln_d_func()->m_dockWindow;
}

void DockPanelBase::setDockWindow(DockWindowBase *window)
{
    VORLIN_D(DockPanelBase);
    if (d->m_dockWindow == window)
        return;
    // Window classes re-parent the node themselves when they take it as their root.
    d->m_dockWindow = window;
    if (d->m_engine)
        d->m_engine->markChanged();
}

// The search starts at this node and goes upwards, so the nearest window wins; a detached subtree
// without one gives null.
DockWindowBase *DockPanelBase::topDockWindow() const
{
    for (const DockPanelBase *p = this; p; p = p->parentPanel()) {
        if (p->dockWindow())
            return p->dockWindow();
    }
    return nullptr;
}

// Collects descendants in depth-first order, each parent before its children, without this node
// itself. className is matched with QObject::inherits(), so subclasses count too. With skipEmpty
// an empty layout is left out of the result, yet its children are still searched.
QList<DockPanelBase *> DockPanelBase::findPanels(const char *className, bool skipEmpty) const
{
    QList<DockPanelBase *> result;
    const auto *layout = qobject_cast<const DockLayoutPanel *>(this);
    if (!layout)
        return result;
    // The cast holds because the DockLayoutPanel constructor accepts nothing but a
    // DockLayoutPanelPrivate.
    const QList<DockPanelBase *> children =
            static_cast<const DockLayoutPanelPrivate *>(DockPanelBasePrivate::get(layout))->m_panels;
    for (DockPanelBase *child : children) {
        const auto *childLayout = qobject_cast<DockLayoutPanel *>(child);
        const bool skip = skipEmpty && childLayout && childLayout->isEmpty();
        if (!skip && child->inherits(className))
            result.append(child);
        result += child->findPanels(className, skipEmpty);
    }
    return result;
}

// Empty defaults let setParentPanel() notify any node without checking its kind.
void DockPanelBase::focusChanged(QWidget *, QWidget *) { }
void DockPanelBase::childLayoutChanged() { }
void DockPanelBase::parentLayoutChanged() { }
void DockPanelBase::insertChildPanel(DockPanelBase *) { }
void DockPanelBase::removeChildPanel(DockPanelBase *) { }

// -- splitter -------------------------------------------------------------------------------------------------

DockPanelSplitter::DockPanelSplitter(
        DockSplitLayoutPanel *owner, DockPanelBase *first, DockPanelBase *second, QWidget *parent)
    : QWidget(parent), vln_d_ptr(new DockPanelSplitterPrivate)
{
    VORLIN_D(DockPanelSplitter);
    d->vln_q_ptr = this;
    d->m_owner = owner;
    d->m_first = first;
    d->m_second = second;
    // Describes the handle, not the split: children side by side need an upright handle, so the
    // value is the inverse of isHorizontal().
    d->m_horizontalState = owner && !owner->isHorizontal();
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect());
    setCursor(d->m_horizontalState ? Qt::SplitVCursor : Qt::SplitHCursor);
}

DockPanelSplitter::~DockPanelSplitter()
{
    delete vln_d_ptr;
}

DockPanelBase *DockPanelSplitter::firstPanel() const
{
    return vln_d_func()->m_first;
}

DockPanelBase *DockPanelSplitter::secondPanel() const
{
    return vln_d_func()->m_second;
}

// Works out where the leading edge of the handle may go, in the coordinates of the panels'
// geometry. With both panels spanning 0 to 599, a handle of 4, a minimum extent of 22 and minimum
// widths of 100 and 150, low is 100 and high is 599 - 154 = 445. The limits are first set to an
// empty range, so an early return leaves nothing to drag.
bool DockPanelSplitterPrivate::calcRange()
{
    VORLIN_Q(DockPanelSplitter);
    m_lowLimit = 0;
    m_highLimit = -1;
    m_united = QRect();
    if (!m_owner || !m_first || !m_second)
        return false;
    const int s = q->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, q);
    const DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_owner->dockManager());
    const int m = md ? md->m_minimumPanelExtent : 22;
    m_united = m_first->geometry().united(m_second->geometry());
    QSize min1(0, 0), max1, min2(0, 0), max2;
    DockPanelBasePrivate::get(m_first.data())->sizeConstraints(min1, max1);
    DockPanelBasePrivate::get(m_second.data())->sizeConstraints(min2, max2);
    const QRect &U = m_united;
    if (!m_horizontalState) {
        int low = U.left() + qMax(m, min1.width());
        int high = U.right() - qMax(m, s + min2.width());
        // A maximum matters only when it is smaller than the joint extent. A capped first panel
        // pulls high down: a maximum of 300 turns 445 into 300. A capped second panel pushes low
        // up instead.
        if (max1.width() < U.width())
            high = qMin(high, U.left() + max1.width());
        if (max2.width() < U.width())
            low = qMax(low, U.right() - max2.width() - s);
        m_lowLimit = low;
        m_highLimit = high;
    } else {
        int low = U.top() + qMax(m, min1.height());
        int high = U.bottom() - qMax(m, s + min2.height());
        if (max1.height() < U.height())
            high = qMin(high, U.top() + max1.height());
        if (max2.height() < U.height())
            low = qMax(low, U.bottom() - max2.height() - s);
        m_lowLimit = low;
        m_highLimit = high;
    }
    return m_lowLimit < m_highLimit;
}

// Translates a handle position into stored sizes by proportion. With an extent of 600, stored
// widths of 200 and 396 and a handle of 4, total is 600; a handle at 300 gives first = 300 and
// second = 296. The pair's total stays the same, so the gain of one panel is the loss of the
// other. m_united comes from calcRange() at the press and serves as a fixed scale during the drag.
void DockPanelSplitterPrivate::moveTo(int handleStart)
{
    VORLIN_Q(DockPanelSplitter);
    if (!m_first || !m_second || m_united.isEmpty())
        return;
    const bool sideBySide = !m_horizontalState;
    const int s = q->style()->pixelMetric(QStyle::PM_SplitterWidth, nullptr, q);
    const int extent = sideBySide ? m_united.width() : m_united.height();
    const int start = sideBySide ? m_united.left() : m_united.top();
    DockPanelBasePrivate *d1 = DockPanelBasePrivate::get(m_first.data());
    DockPanelBasePrivate *d2 = DockPanelBasePrivate::get(m_second.data());
    const int size1 = sideBySide ? d1->m_dockSize.width() : d1->m_dockSize.height();
    const int size2 = sideBySide ? d2->m_dockSize.width() : d2->m_dockSize.height();
    // A negative stored size, as in a default QSize, counts as zero.
    const int total = qMax(0, size1) + qMax(0, size2) + s;
    int first = int(double(handleStart - start) / double(qMax(1, extent)) * double(total));
    // In right-to-left layouts the first panel lies to the right of the handle, so it gets what
    // remains there: 600 - 300 - 4 = 296.
    if (sideBySide && QApplication::layoutDirection() == Qt::RightToLeft)
        first = total - first - s;
    const int second = total - first - s;
    if (sideBySide) {
        d1->m_dockSize.setWidth(first);
        d2->m_dockSize.setWidth(second);
    } else {
        d1->m_dockSize.setHeight(first);
        d2->m_dockSize.setHeight(second);
    }
    if (DockPanelManagerPrivate *md = DockPanelManagerPrivate::get(m_owner ? m_owner->dockManager() : nullptr)) {
        if (md->m_engine)
            md->m_engine->markGeometryDirty();
        md->relayout();
    }
}

bool DockPanelSplitter::event(QEvent *event)
{
    VORLIN_D(DockPanelSplitter);
    // These events arrive because the constructor sets WA_Hover; the flag affects nothing but
    // painting.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        d->m_hover = event->type() == QEvent::HoverEnter;
        update();
    }
    return QWidget::event(event);
}

void DockPanelSplitter::paintEvent(QPaintEvent *)
{
    VORLIN_D(DockPanelSplitter);
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    opt.state = QStyle::State_None;
    if (d->m_horizontalState)
        opt.state |= QStyle::State_Horizontal;
    if (d->m_hover)
        opt.state |= QStyle::State_MouseOver;
    // A press point of (-100, -100) stands for no drag in progress.
    if (d->m_pressPoint != QPoint(-100, -100))
        opt.state |= QStyle::State_Sunken;
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    style()->drawControl(QStyle::CE_Splitter, &opt, &p, this);
}

void DockPanelSplitter::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(DockPanelSplitter);
    if (event->button() != Qt::LeftButton || !d->m_owner)
        return;
    // Without room to move, the press point stays at its idle value and later moves are ignored.
    if (!d->calcRange())
        return;
    // Global coordinates are needed because the handle itself moves under the cursor, which would
    // shift local ones.
    d->m_pressPoint = QCursor::pos();
    d->m_pressGeometry = geometry();
    // Sizes as they are now become the stored ones, so the move starts from what the user sees.
    const bool sideBySide = !d->m_horizontalState;
    auto store = [sideBySide](DockPanelBase *panel) {
        DockPanelBasePrivate *pd = DockPanelBasePrivate::get(panel);
        if (sideBySide)
            pd->m_dockSize = QSize(panel->width(), pd->m_dockSize.height());
        else
            pd->m_dockSize = QSize(pd->m_dockSize.width(), panel->height());
    };
    store(d->m_owner);
    // Every non-empty sibling is recorded, not just the two at the handle, so the stored sizes
    // share one scale. Only the length along the drag axis changes.
    for (DockPanelBase *child : d->m_owner->panels()) {
        auto *layout = qobject_cast<DockLayoutPanel *>(child);
        if (!layout || !layout->isEmpty())
            store(child);
    }
    grabMouse(cursor());
}

void DockPanelSplitter::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(DockPanelSplitter);
    if (!(event->buttons() & Qt::LeftButton) || d->m_pressPoint == QPoint(-100, -100))
        return;
    const QPoint delta = QCursor::pos() - d->m_pressPoint;
    if (delta.isNull() || d->m_lowLimit >= d->m_highLimit)
        return;
    QRect r = geometry();
    if (!d->m_horizontalState) {
        // The offset applies to the geometry at the press, so nothing accumulates between moves.
        // QRect::right() is one less than left plus width, hence the + 1: with the limit at 445
        // the handle may start at 446 and end at 449, leaving 450 to 599, exactly 150, for the
        // second panel.
        const int left = qBound(d->m_lowLimit, d->m_pressGeometry.left() + delta.x(), d->m_highLimit + 1);
        // Pushing on against a limit leaves the position unchanged and so costs no relayout.
        if (left == r.left())
            return;
        r.moveLeft(left);
        setGeometry(r);
        d->moveTo(left);
    } else {
        const int top = qBound(d->m_lowLimit, d->m_pressGeometry.top() + delta.y(), d->m_highLimit + 1);
        if (top == r.top())
            return;
        r.moveTop(top);
        setGeometry(r);
        d->moveTo(top);
    }
}

void DockPanelSplitter::mouseReleaseEvent(QMouseEvent *)
{
    VORLIN_D(DockPanelSplitter);
    if (d->m_pressPoint == QPoint(-100, -100))
        return;
    d->m_pressPoint = QPoint(-100, -100);
    // The grab may have ended or passed to another widget, so it is released only while this
    // handle holds it.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    update();
}

VORLIN_END_NAMESPACE
