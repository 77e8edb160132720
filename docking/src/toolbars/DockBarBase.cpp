#include "toolbars/DockBarBase_p.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

#include "toolbars/DockBarManager_p.h"

VORLIN_BEGIN_NAMESPACE

DockBarBasePrivate::~DockBarBasePrivate() = default;

DockBarBase::DockBarBase(QWidget *parent, Qt::WindowFlags f) : DockBarBase(*new DockBarBasePrivate, parent, f) { }

DockBarBase::DockBarBase(DockBarBasePrivate &dd, QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f), vln_d_ptr(&dd)
{
    dd.vln_q_ptr = this;
}

DockBarBase::~DockBarBase()
{
    VORLIN_D(DockBarBase);
    if (DockBarManagerPrivate *md = DockBarManagerPrivate::get(d->m_manager.data()))
        md->removeBar(this, false);
    // A site without a manager still lists the bar; it must not keep a dangling entry.
    if (auto *site = qobject_cast<DockBarSite *>(d->m_site.data()))
        DockBarSitePrivate::get(site)->takeBar(this, -1);
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

QString DockBarBase::id() const
{
    return objectName();
}

void DockBarBase::setId(const QString &id)
{
    setObjectName(id);
}

Qt::Orientation DockBarBase::orientation() const
{
    return vln_d_func()->m_orientation;
}

void DockBarBase::setOrientation(Qt::Orientation orientation)
{
    VORLIN_D(DockBarBase);
    if (d->m_orientation == orientation)
        return;
    d->m_orientation = orientation;
    if (orientation == Qt::Vertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    else
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (QLayout *l = layout()) {
        l->invalidate();
        l->activate();
    }
    QWidget *parent = parentWidget();
    if (parent && parent->isWindow()) {
        // A floating bar turns around where its window was.
        const QRect old = parent->geometry();
        parent->adjustSize();
        const QSize size = parent->size();
        if (orientation == Qt::Horizontal)
            parent->move(old.left() - size.width() / 2, old.top() + old.height() / 2);
        else if (orientation == Qt::Vertical)
            parent->move(old.left() + old.width() / 2, old.top() - size.height() / 2);
    }
    emit d->orientationChanged(orientation);
}

DockBarArea DockBarBase::dockBarArea() const
{
    return vln_d_func()->m_area;
}

bool DockBarBase::setDockBarArea(DockBarArea area)
{
    VORLIN_D(DockBarBase);
    // The sides belong to a bar manager; a bar no manager lists has none to go to.
    DockBarManagerPrivate *md = DockBarManagerPrivate::get(d->m_manager.data());
    if (!md)
        return false;
    if (area >= DockBarLeft && area <= DockBarBottom) {
        DockBarSite *site = md->siteForArea(area);
        if (!site)
            return false;
        setOrientation(site->orientation());
        d->m_area = DockBarArea(site->side());
        DockBarSitePrivate::get(site)->insertBar(this, nullptr);
        return true;
    }
    if (area == DockBarFloat) {
        if (auto *site = qobject_cast<DockBarSite *>(d->m_site.data())) {
            DockBarSitePrivate::get(site)->takeBar(this, -1);
            DockBarSitePrivate::get(site)->invalidateMainLayout();
        }
        d->m_site = nullptr;
        d->m_area = DockBarFloat;
        return true;
    }
    return false;
}

QString DockBarBase::caption() const
{
    VORLIN_D(const DockBarBase);
    if (d->m_captionSet)
        return d->m_caption;
    QWidget *managed = d->m_manager ? static_cast<DockBarManager *>(d->m_manager.data())->managedWidget() : nullptr;
    if (managed) {
        const QString title = managed->window()->windowTitle();
        return title.isEmpty() ? QCoreApplication::applicationName() : title;
    }
    return QString();
}

void DockBarBase::setCaption(const QString &caption)
{
    VORLIN_D(DockBarBase);
    d->m_caption = caption;
    d->m_captionSet = true;
}

DockBarManager *DockBarBase::dockBarManager() const
{
    return qobject_cast<DockBarManager *>(vln_d_func()->m_manager.data());
}

VORLIN_END_NAMESPACE
