#ifndef VORLIN_DOCKBARBASE_H
#define VORLIN_DOCKBARBASE_H

#include <QtWidgets/QWidget>
#include <VorlinDocking/DockDefines.h>

VORLIN_BEGIN_NAMESPACE

// The side a dockable bar sits on.
enum DockBarArea { DockBarNone = 0, DockBarLeft = 1, DockBarRight = 2, DockBarTop = 3, DockBarBottom = 4, DockBarFloat = 5 };

class DockBarBasePrivate;
class DockBarManager;

// What the bar manager and the tool-bar layout document need of any dockable bar.
class VORLIN_DOCKING_EXPORT DockBarBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int dockBarArea READ dockBarAreaValue)
public:
    explicit DockBarBase(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~DockBarBase() override;

    QString id() const;
    void setId(const QString &id);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    DockBarArea dockBarArea() const;
    bool setDockBarArea(DockBarArea area);
    QString caption() const;
    void setCaption(const QString &caption);
    DockBarManager *dockBarManager() const;

protected:
    DockBarBase(DockBarBasePrivate &dd, QWidget *parent, Qt::WindowFlags f);
    DockBarBasePrivate *vln_d_ptr;

private:
    int dockBarAreaValue() const { return int(dockBarArea()); }
    VORLIN_DECLARE_PRIVATE(DockBarBase)
    Q_DISABLE_COPY(DockBarBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKBARBASE_H
