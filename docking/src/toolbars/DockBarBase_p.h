#ifndef VORLIN_DOCKBARBASE_P_H
#define VORLIN_DOCKBARBASE_P_H

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include "toolbars/DockBarBase.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_DOCKING_EXPORT DockBarBasePrivate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation NOTIFY orientationChanged)
public:
    VORLIN_DECLARE_PUBLIC(DockBarBase)
    DockBarBasePrivate() = default;
    ~DockBarBasePrivate() override;
    static DockBarBasePrivate *get(DockBarBase *bar) { return bar ? bar->vln_d_func() : nullptr; }

    Qt::Orientation orientation() const { return m_orientation; }

Q_SIGNALS:
    void orientationChanged(Qt::Orientation orientation);

public:
    DockBarBase *vln_q_ptr = nullptr;
    Qt::Orientation m_orientation = Qt::Horizontal;
    DockBarArea m_area = DockBarTop;
    QPointer<QWidget> m_site;
    QRect m_dockRect;
    QRect m_floatRect;
    QString m_caption;
    bool m_captionSet = false;
    QPointer<QObject> m_manager;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKBARBASE_P_H
