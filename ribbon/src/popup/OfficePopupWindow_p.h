#ifndef VORLIN_OFFICEPOPUPWINDOW_P_H
#define VORLIN_OFFICEPOPUPWINDOW_P_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPalette>

#include "popup/OfficePopupWindow.h"

class QHBoxLayout;
class QLabel;
class QMouseEvent;

VORLIN_BEGIN_NAMESPACE

class PopupDrawHelper;

// The title row's contents: icon and text labels. Mouse input passes through
// to the window, which hit-tests the row through its style.
class TitleBar : public QWidget
{
public:
    explicit TitleBar(QWidget *parent);

    QHBoxLayout *outerLayout;
    QHBoxLayout *innerLayout;
    QLabel *iconLabel;
    QLabel *textLabel;
};

// Remembers the visible alerts so that new ones stack above them.
class VORLIN_RIBBON_EXPORT ManagerPopup
{
public:
    virtual ~ManagerPopup();
    static ManagerPopup *instance();

    void append(OfficePopupWindow *window);
    void remove(OfficePopupWindow *window);
    QPoint findBestPosition(OfficePopupWindow *window);
    const QList<OfficePopupWindow *> &windows() const { return m_windows; }

    QList<OfficePopupWindow *> m_windows;
    QPoint m_anchor = QPoint(-1, -1);
};

class VORLIN_RIBBON_EXPORT OfficePopupWindowPrivate : public QObject
{
public:
    enum PopupState { PopupStateHidden = 0, PopupStateExpanding = 1, PopupStateShown = 2, PopupStateCollapsing = 3 };

    VORLIN_DECLARE_PUBLIC(OfficePopupWindow)
    explicit OfficePopupWindowPrivate(OfficePopupWindow *window);
    static OfficePopupWindowPrivate *get(OfficePopupWindow *window) { return window->vln_d_func(); }
    ~OfficePopupWindowPrivate() override;

    void init();
    static QRect anchoredRect(const QPoint &anchor, const QSize &size);

    void animationStep(int steps);
    void applyCurrent(bool repaint);
    void startExpanding(bool first);
    void enterShownState();
    void startCollapsing();
    void closeWindow();
    void layoutContents();
    void fitContentColors();
    void updateTitleColors();
    void initTitleBarOption(StyleOptionPopupTitleBar *option) const;
    void initFrameOption(QStyleOptionFrame *option) const;
    int titleBarMetric(QStyle::PixelMetric metric) const;
    QSize centralSize(bool sizeWhenNegative) const;
    int hitTest(const QPoint &pos) const;
    void openLink(const QString &link);

    void handleMousePress(QMouseEvent *event);
    void handleMouseRelease(QMouseEvent *event);
    void handleMouseMove(QMouseEvent *event);

    OfficePopupWindow *vln_q_ptr;
    int alpha = 255;
    int displayTime = 5000;
    int animationSpeed = 256;
    int stepInterval = 16;
    int steps = 0;
    bool hovered = false;
    bool dragEnabled = false;
    bool dragging = false;
    QPoint position = QPoint(-1, -1);
    QPoint dragStart = QPoint(-1, -1);
    OfficePopupWindow::PopupLocation location = OfficePopupWindow::PopupLocationNearTaskBar;
    OfficePopupWindow::PopupAnimation animation = OfficePopupWindow::PopupAnimationNone;
    PopupState state = PopupStateHidden;
    QRect targetRect;
    int targetAlpha = 255;
    QRect currentRect;
    int currentAlpha = 255;
    QTimer showDelayTimer;
    QTimer collapsingTimer;
    QTimer expandingTimer;
    QPointer<QWidget> centralWidget;
    TitleBar *titleBar = nullptr;
    QIcon titleIcon;
    QString titleText;
    QString bodyText;
    QPixmap closePixmap;
    QPalette palette;
    int hotSubControl = 0;
    bool buttonHeld = false;
    bool closeButtonVisible = false;
    bool persistent = false;
    QPointer<QStyle> ownStyle;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICEPOPUPWINDOW_P_H
