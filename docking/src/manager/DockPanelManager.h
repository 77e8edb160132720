/*
 * Gives an application one object through which the dock panels of a window are added, moved,
 * floated, closed, saved and loaded. Its calls share the private object behind vln_d_ptr, which
 * holds the layout engine, the options, the active panel and an update counter. The drag code uses
 * the same interface: it wraps its changes in beginUpdate() and endUpdate() and gets floating
 * windows from addDockWindow(). A DockPanelRequestedArgs travels with panelRequested(), taking an
 * id out to the application and a panel back.
 */
#ifndef VORLIN_DOCKPANELMANAGER_H
#define VORLIN_DOCKPANELMANAGER_H

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <VorlinBase/BaseEventArgs.h>
#include <VorlinDocking/DockPanelOptions.h>
#include <VorlinDocking/DockWidgetPanel.h>

QT_BEGIN_NAMESPACE
class QIODevice;
class QMainWindow;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Asks the application for a panel that a loaded layout names and no existing panel carries.
class VORLIN_DOCKING_EXPORT DockPanelRequestedArgs : public BaseEventArgs
{
    Q_OBJECT
public:
    DockPanelRequestedArgs(const QString &id, bool isDocument);
    ~DockPanelRequestedArgs() override;

    QString id() const { return m_id; }
    bool isDocument() const { return m_isDocument; }
    // Reads a QPointer, which starts out null and turns null again if the panel is destroyed, so
    // test the result before use.
    DockWidgetPanel *panel() const { return m_panel; }
    void setPanel(DockWidgetPanel *panel);

private:
    QString m_id;
    bool m_isDocument = false;
    QPointer<DockWidgetPanel> m_panel;
};

class DockPanelManagerPrivate;
class IXmlStreamWriter;
class IXmlStreamReader;

// The dock panels of one window: every change of a panel's place goes through here.
class VORLIN_DOCKING_EXPORT DockPanelManager : public QObject
{
    Q_OBJECT
public:
    explicit DockPanelManager(QWidget *parent);
    // The overload follows the static type: a QMainWindow passed as a QWidget pointer goes to the
    // constructor above instead.
    explicit DockPanelManager(QMainWindow *window);
    ~DockPanelManager() override;

    QWidget *managedWidget() const;
    DockLayoutPanel *layoutPanel() const;

    DockWidgetPanel *addDockPanel(const QString &caption, DockPanelArea area, DockPanelBase *relativeTo = nullptr);
    DockWidgetPanel *addDockPanel(const QString &caption, const QSize &size, DockPanelArea area,
            DockPanelBase *relativeTo = nullptr);
    void insertDockPanel(DockWidgetPanel *panel, DockPanelArea area, DockPanelBase *relativeTo = nullptr);
    void insertDockPanel(DockWidgetPanel *panel, const QSize &size, DockPanelArea area,
            DockPanelBase *relativeTo = nullptr);
    void removeDockPanel(DockWidgetPanel *panel);
    void clearDockPanels();
    void closeDockPanel(DockWidgetPanel *panel);
    void showDockPanel(DockWidgetPanel *panel, bool activate = true);
    bool restoreDockPanel(DockWidgetPanel *panel);
    void forgetDockPanel(const QString &id);
    void setDockPanelAutoHide(DockWidgetPanel *panel, bool autoHide);
    void setDockPanelFloat(DockWidgetPanel *panel, bool floating);
    // The result can be null, and callers have to be ready for it: startDrag() ends the whole drag
    // in that case.
    DockWindow *addDockWindow(DockPanelBase *panel, const QRect &rect);

    DockDocumentPanel *addDocumentPanel(const QString &caption);
    void insertDocumentPanel(DockDocumentPanel *panel);
    DockDocumentLayoutPanel *createDocumentLayout() const;

    QList<DockWidgetPanel *> widgetPanelList() const;
    QList<DockDocumentPanel *> documentPanelList() const;
    DockWidgetPanel *activeDockPanel() const;
    bool isDockPanelFloat(const DockWidgetPanel *panel) const;
    bool isDockPanelAutoHide(const DockWidgetPanel *panel) const;
    bool isDockPanelClosed(DockWidgetPanel *panel) const;

    QWidget *centralWidget() const;
    void setCentralWidget(QWidget *widget);

    DockPanelOptions *options() const;
    int margin() const;
    void setMargin(int margin);
    // A drag copies this and the next two settings when it begins, so a change made during a drag
    // counts from the next one.
    void setDockPanelFullContentsWhileDraggingShown(bool show);
    void setDockPanelTransparentWhileDragging(bool transparent);
    void setArrowMarkersShown(bool show);
    void setDefaultPaneFeatures(DockWidgetPanel::DockPanelFeatures features);
    QString dockWindowTitle() const;
    void setDockWindowTitle(const QString &title);

    bool saveStateToXML(IXmlStreamWriter *writer);
    bool saveStateToDevice(QIODevice *device, bool autoFormatting);
    bool saveStateToFile(const QString &fileName, bool autoFormatting);
    bool loadStateFromXML(IXmlStreamReader *reader);
    bool loadStateFromDevice(QIODevice *device);
    bool loadStateFromFile(const QString &fileName);
    // Why the last save or load failed; empty after a success.
    QString errorString() const;

    void bestFit();
    // Needs a matching endUpdate() on early returns too, as startDrag() shows when it gets no
    // window.
    void beginUpdate();
    void endUpdate();

    static bool loadTranslation(const QString &localeName = QString());
    static QString tr_compatible(const char *text, const char *disambiguation = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // In these four signals handled is a non-const reference, which a queued connection cannot
    // carry. The slot has to be connected directly for its answer to reach the emitter.
    void aboutToShow(DockPanelBase *panel, bool &handled);
    void aboutToClose(DockPanelBase *panel, bool &handled);
    void aboutToAutoHide(DockPanelBase *panel, bool &handled);
    void aboutToFloat(DockPanelBase *panel, bool &handled);
    void dockPanelActivated(DockWidgetPanel *panel);
    void dockPanelDeactivated(DockWidgetPanel *panel);
    void panelRequested(DockPanelRequestedArgs *args);

private:
    // Internal code reaches this object through DockPanelManagerPrivate::get(), which turns a null
    // manager into a null result.
    DockPanelManagerPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DockPanelManager)
    Q_DISABLE_COPY(DockPanelManager)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELMANAGER_H
