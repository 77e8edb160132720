#ifndef VORLIN_WINDOWTITLEBAR_H
#define VORLIN_WINDOWTITLEBAR_H

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <VorlinGlobal/VorlinGlobal.h>

#include <VorlinBase/WindowsHelpers.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class StyleOptionWindowTitleBar;
class WindowTitleBarPrivate;

// The custom title bar and frame of one top-level window.
class VORLIN_BASE_EXPORT WindowTitleBar : public QObject
{
    Q_OBJECT
public:
    enum SystemButton {
        SysMenuButton = 0x1,
        HelpButton = 0x2,
        BackButton = 0x4,
        DarkModeButton = 0x8,
        SettingsButton = 0x10
    };
    Q_DECLARE_FLAGS(SystemButtons, SystemButton)
    Q_FLAG(SystemButtons)

    enum WidgetAlign { WidgetAlignLeft = 0, WidgetAlignRight = 1, WidgetAlignClient = 2 };
    Q_ENUM(WidgetAlign)

    explicit WindowTitleBar(QWidget *window);
    ~WindowTitleBar() override;

    static WindowTitleBar *get(QWidget *window);
    static WindowTitleBar *find(const QWidget *window);
    static void setCompositionEnabled(bool enabled);
    static bool isCompositionEnabled();

    void removeAndDelete();

    void show();
    void hide();
    void setVisible(bool visible);
    bool isVisible() const;

    int titleHeight() const;
    void setTitleHeight(int height);
    int borderThickness() const;
    void setBorderThickness(int thickness);
    bool isResizible() const;
    void setResizible(bool resizible);
    bool styledFrame() const;
    void setStyledFrame(bool styled);
    bool extendViewIntoTitleBar() const;
    void setExtendViewIntoTitleBar(bool extend);
    bool isSysMenuButtonVisible() const;
    void setSysMenuButtonVisible(bool visible);
    bool isSystemButtonVisible(SystemButton button) const;
    void setSystemButtonVisible(SystemButton button, bool visible);
    bool isDarkMode() const;
    void setDarkMode(bool dark);
    const QColor &backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    const QColor &textColor() const;
    void setTextColor(const QColor &color);
    bool isQWizardSupports() const;
    void setQWizardSupports(bool supports) const;
    BackdropWindowEffect backdropWindowEffect() const;
    void setBackdropWindowEffect(BackdropWindowEffect effect);

    QWidget *widget() const;
    void setWidget(QWidget *widget, WidgetAlign align = WidgetAlignLeft);
    QRectF systemButtonsRect() const;
    void update(const QRect &rect = QRect());
    void updateLayout();
    QPalette palette() const;
    void initStyleOption(StyleOptionWindowTitleBar *option) const;
    QColor frameColor() const;

    static void startDrag(QWidget *widget, const QPoint &pos);

Q_SIGNALS:
    void backRequested();
    void darkModeActivated(bool darkMode);
    void showSettings();
    void showHelp();

protected Q_SLOTS:
    void windowDestroyed();

public:
    bool event(QEvent *event) override;

protected:
    WindowTitleBarPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(WindowTitleBar)
    Q_DISABLE_COPY(WindowTitleBar)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowTitleBar::SystemButtons)

VORLIN_BASE_EXPORT void vln_updateTitleBarWidgetPosition(QWidget *window);
VORLIN_BASE_EXPORT bool vln_blurBehindSupported();
VORLIN_BASE_EXPORT bool vln_image_copy(QImage &target, const QPoint &pos, const QImage &source);

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWTITLEBAR_H
