/*
 * Declares a leaf panel, its two-slot layout and the wrapper around its title bar. The panel
 * reaches its content and bar through the layout and the wrapper instead of keeping its own public
 * pointers. State such as closed, floating or auto-hidden is derived from the panel's place in the
 * tree, so it changes through the manager, and the matching setters are requests that have no
 * effect without one.
 */
#ifndef VORLIN_DOCKWIDGETPANEL_H
#define VORLIN_DOCKWIDGETPANEL_H

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QLayout>
#include <VorlinDocking/DockPanelBase.h>

QT_BEGIN_NAMESPACE
class QAction;
class QMenu;
class QStyleOptionFrame;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class DockWidgetPanelPrivate;

// A leaf of the panel tree: one application widget under a title bar.
class VORLIN_DOCKING_EXPORT DockWidgetPanel : public DockPanelBase
{
    Q_OBJECT
    Q_PROPERTY(DockPanelFeatures features READ features WRITE setFeatures NOTIFY featuresChanged)
    Q_PROPERTY(Vorlin::DockPanelAreas allowedAreas READ allowedAreas WRITE setAllowedAreas NOTIFY allowedAreasChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(bool closed READ isClosed)
    Q_PROPERTY(bool autoHide READ isAutoHide)
    Q_PROPERTY(bool isFloat READ isFloat WRITE setFloat)
public:
    enum DockPanelFeature {
        NoDockPanelFeatures = 0x0,
        DockPanelClosable = 0x1,
        DockPanelHideable = 0x2,
        DockPanelFloatable = 0x4,
        // Setting this flag deletes the current title bar, even a custom one; clearing it builds a
        // new default bar.
        DockPanelNoCaption = 0x8,
        DockPanelMenuButton = 0x10,
        DockPanelDockable = 0x20,
        DockPanelFloatableByTabDoubleClick = 0x40,
        DockPanelFloatableByCaptionDoubleClick = 0x80,
        DockPanelHoverShow = 0x400,
        // setFeatures() drops bits above these twelve, so a new flag must fit within the mask or
        // it will be lost.
        DockPanelFeatureMask = 0xfff,
        // Despite its name this covers just three flags, 0x7 in total. The double-click, hover and
        // menu button flags have to be added separately.
        AllDockPanelFeatures = DockPanelClosable | DockPanelHideable | DockPanelFloatable
    };
    Q_DECLARE_FLAGS(DockPanelFeatures, DockPanelFeature)
    Q_FLAG(DockPanelFeatures)

    explicit DockWidgetPanel(DockPanelManager *manager);
    DockWidgetPanel(const QString &caption, DockPanelManager *manager);
    ~DockWidgetPanel() override;

    void setParentPanel(DockPanelBase *parent) override;

    QWidget *widget() const;
    // The panel becomes the widget's parent, so the widget is destroyed with it unless it is given
    // another parent first.
    void setWidget(QWidget *widget);
    bool isValid() const;

    QString caption() const;
    QIcon icon() const;
    void setIcon(const QIcon &icon);

    QWidget *titleBar() const;
    void setTitleBar(QWidget *titleBar);
    QMenu *menuButton() const;
    void setMenuButton(QMenu *menu);

    // Returns the manager's flags merged with the panel's own, so reading the value and writing it
    // back makes the manager's flags permanent on this panel.
    DockPanelFeatures features() const;
    void setFeatures(DockPanelFeatures features);
    DockPanelAreas allowedAreas() const;
    bool isAreaAllowed(DockPanelAreas areas) const;
    void setAllowedAreas(DockPanelAreas areas);

    void showPanel();
    void activate();
    void deactivate();
    void closePanel();
    void setFloat(bool value);
    void setAutoHide(bool value);

    bool isClosed() const;
    bool isAutoHide() const;
    bool isFloat() const;
    bool isActive() const;

    // A checkable action owned by the panel, suited to a "show panels" menu. Its check mark tells
    // whether the panel has a parent.
    QAction *visibleAction() const;
    void initStyleOption(QStyleOptionFrame *option) const;

public Q_SLOTS:
    void setCaption(const QString &caption);

Q_SIGNALS:
    void featuresChanged(DockWidgetPanel::DockPanelFeatures features);
    void allowedAreasChanged(Vorlin::DockPanelAreas allowedAreas);

protected:
    // The panel takes over the private object; subclasses pass one they allocated.
    explicit DockWidgetPanel(DockWidgetPanelPrivate &d);
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(DockWidgetPanel)
    Q_DISABLE_COPY(DockWidgetPanel)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DockWidgetPanel::DockPanelFeatures)

// The panel's layout: title bar on top, content below.
class VORLIN_DOCKING_EXPORT DockWidgetPanelLayout : public QLayout
{
    Q_OBJECT
public:
    // The values index m_items directly, so a new role goes before RoleCount, and the initializer
    // of the array should grow with it.
    enum Role { Content = 0, TitleBar = 1, RoleCount = 2 };
    explicit DockWidgetPanelLayout(QWidget *parent);
    ~DockWidgetPanelLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect &rect) override;

    QWidget *widgetForRole(Role role) const;
    void setWidgetForRole(Role role, QWidget *widget);

private:
    // The second parameter has no influence on the result.
    QSize sizeFromContent(const QSize &content, bool floating) const;
    // Null marks a free slot. The layout owns the items, not the widgets behind them.
    QLayoutItem *m_items[RoleCount] = {nullptr, nullptr};
};

// Holds whichever title bar a panel shows and turns presses on it into drag starts.
class VORLIN_DOCKING_EXPORT TitleBarWrapper : public QWidget
{
    Q_OBJECT
public:
    TitleBarWrapper(DockPanelManager *manager, QWidget *parent);
    ~TitleBarWrapper() override;

    QWidget *widget() const;
    void setWidget(QWidget *widget);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Turns null when the title bar is deleted from outside, after which the size hints fall back
    // to zero.
    QPointer<QWidget> m_widget;
    QPointer<DockPanelManager> m_manager;
};

VORLIN_END_NAMESPACE

Q_DECLARE_METATYPE(VORLIN_PREPEND_NAMESPACE(DockWidgetPanel) *)

#endif // VORLIN_DOCKWIDGETPANEL_H
