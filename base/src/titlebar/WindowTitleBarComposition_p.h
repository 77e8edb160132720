#ifndef VORLIN_WINDOWTITLEBARCOMPOSITION_P_H
#define VORLIN_WINDOWTITLEBARCOMPOSITION_P_H

#include <QtCore/QAbstractNativeEventFilter>

#include "titlebar/TitleBarGlow_p.h"
#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

// The title bar painted inside a window whose frame and shadow the compositor keeps.
class VORLIN_BASE_EXPORT WindowTitleBarComposition : public WindowTitleBarPrivateQt, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    WindowTitleBarComposition();
    ~WindowTitleBarComposition() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool checkDoubleClick(int button, const QPointF &globalPos, int frameHitCode) override;
    bool installFrame() override;
    void removeFrame() override;
    void resizeEvent(const QSizeF &size) override;
    bool hasFrameShadow() const override;
    bool isViewExtended() const override { return true; }
    void updateFrame() override;
    QMarginsF systemFrameMargins() const override;
    void updateWindowState(bool relayout) override;
    void showSystemMenu(const QPoint &globalPos) override;
    void updateWindowSize() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    bool handleNativeMessage(MSG *msg, LRESULT *result);
    int nonClientHitCode(const QPoint &nativeScreenPos);
    void syncWindowSize(const QSizeF &nativeSize);
    void updateGlow();
    HWND nativeHandle() const;

    TitleBarGlow *glow;

protected:
    bool startSystemGesture(int) override { return false; } // the desktop's own commands size and move
    bool framelessAtWindowManager() const override { return false; }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWTITLEBARCOMPOSITION_P_H
