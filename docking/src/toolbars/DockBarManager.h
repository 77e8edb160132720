/*
 * Declares the public side of tool-bar docking for one widget: a manager that places bars and site
 * widgets that hold them in lines. Bars enter by area or next to a reference bar, and the
 * arrangement can be written to or read from XML, a device or a file. Both classes keep their
 * state in private objects reached through vln_d_ptr.
 */
#ifndef VORLIN_DOCKBARMANAGER_H
#define VORLIN_DOCKBARMANAGER_H

#include <QtWidgets/QWidget>
#include <VorlinDocking/DockBarBase.h>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class DockToolBar;
class DockBarSitePrivate;
class DockBarManagerPrivate;
class IXmlStreamReader;
class IXmlStreamWriter;

// One side of the managed widget: dockable bars in lines.
class VORLIN_DOCKING_EXPORT DockBarSite : public QWidget
{
    Q_OBJECT
public:
    DockBarSite(int side, QWidget *parent);
    ~DockBarSite() override;

    int side() const;
    Qt::Orientation orientation() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    DockBarSitePrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockBarSite)
    Q_DISABLE_COPY(DockBarSite)
};

// Arranges the dockable tool bars of one widget in four sites and floating windows.
class VORLIN_DOCKING_EXPORT DockBarManager : public QObject
{
    Q_OBJECT
public:
    explicit DockBarManager(QWidget *parent);
    ~DockBarManager() override;

    QWidget *managedWidget() const;

    DockToolBar *addToolBar(const QString &title, DockBarArea area);
    bool insertDockBar(DockToolBar *bar, DockBarArea area);
    // Returns nothing, unlike the overload that takes an area, so a caller cannot learn from it
    // whether the bar was placed.
    void insertDockBar(DockToolBar *reference, DockToolBar *bar);
    void moveDockBar(DockToolBar *reference, DockToolBar *bar);
    void removeDockBar(DockToolBar *bar);
    void clearDockBars();

    // Returned by reference: copy the list before a loop that adds or removes bars.
    const QList<DockBarBase *> &dockBars() const;
    int dockBarCount() const;
    DockBarBase *dockBarAt(int index) const;
    QList<DockToolBar *> toolBars() const;

    QWidget *centralWidget() const;
    void setCentralWidget(QWidget *widget);

    QRect updateLayoutGeometry(const QRect &rect);

    bool saveStateToXML(IXmlStreamWriter *writer);
    bool saveStateToDevice(QIODevice *device, bool autoFormatting);
    bool saveStateToFile(const QString &fileName, bool autoFormatting);
    // The three load functions, like the save functions, report failure through the result; read
    // errorString() before the next save or load replaces it.
    bool loadStateFromXML(IXmlStreamReader *reader);
    bool loadStateFromDevice(QIODevice *device);
    bool loadStateFromFile(const QString &fileName);
    // Why the last save or load failed; empty after a success.
    QString errorString() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DockBarManagerPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockBarManager)
    Q_DISABLE_COPY(DockBarManager)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKBARMANAGER_H
