#include "toolbars/DockBarBase_p.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLayout>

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
    if (!d->m_manager)
        return false;
    Q_UNUSED(area);
    return false;
}

QString DockBarBase::caption() const
{
    VORLIN_D(const DockBarBase);
    if (d->m_captionSet)
        return d->m_caption;
    if (d->m_manager) {
        const QString title = window()->windowTitle();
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
    return nullptr;
}

VORLIN_END_NAMESPACE
