#ifndef VORLIN_WINDOWTITLEBARWIN_P_H
#define VORLIN_WINDOWTITLEBARWIN_P_H

#include <QtCore/QAbstractNativeEventFilter>

#include "titlebar/TitleBarGlow_p.h"
#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

// The title bar over a real non-client area that it paints itself.
class VORLIN_BASE_EXPORT WindowTitleBarPrivateWin : public WindowTitleBarPrivate, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    WindowTitleBarPrivateWin();
    ~WindowTitleBarPrivateWin() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool checkDoubleClick(int button, const QPointF &globalPos, int frameHitCode) override;
    void update(const QRect &rect) override;
    void update(const QRegion &region) override;
    bool installFrame() override;
    void removeFrame() override;
    void paint(QPainter *painter, const QRegion &region) override;
    bool hasFrameShadow() const override;
    void updateFrame() override;
    void updateSystemButtonsRect() override;
    int nativeHitTest(const QPointF &pos) const override;
    QPointF mapFromGlobal(const QPointF &pos) const override;
    QPointF mapToGlobal(const QPointF &pos) const override;
    QPointF mapToFrame(const QPointF &pos) const override;
    QMarginsF systemFrameMargins() const override;

    bool isActive() const override { return active; }
    void showSystemMenu(const QPoint &globalPos) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    bool handleNativeMessage(MSG *msg, LRESULT *result);
    void applyFrame(bool frameChanged);
    bool extendFrameIntoClientArea(bool extend);
    void syncStyleState();
    void syncInitialState();
    void notifyFrameChanged();
    void detachFrame(bool windowGone);
    void syncWindowSize();
    void paintNonClientArea(HRGN rgn);
    void renderFrame(HDC dc);
    int nonClientHitCode(const QPoint &nativeScreenPos);
    void handleNonClientMouse(MSG *msg);
    void setSystemMenuStyle(bool on);
    void setTransitionsEnabled(bool enabled);
    QMarginsF systemFrameAdjustment() const;
    HWND nativeHandle() const;

    ImageHDC frameImage;
    uint active : 1;
    uint suspended : 1;
    uint ownStyleChange : 1;
    uint stateChanged : 1;
    uint needsClientRepaint : 1;
    QRect lastFrameRect;
    TitleBarGlow *glow;
    QRect restoreGeometry;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWTITLEBARWIN_P_H
