/*
 * Gives a window a title bar and frame of its own and manages their life cycle. WindowTitleBar is
 * the public object, a child of its window, and WindowTitleBarPrivate holds the state and does the
 * work. Showing installs the frame once the window has a native handle and saves its contents
 * margins; hiding gives them back. Setters store a value and, where the frame depends on it, have
 * it applied again. An event filter on the application picks out the window's events, renews the
 * frame on show, palette or style changes, and offers focus, key and input method events to a
 * hosted widget.
 */
#include "titlebar/WindowTitleBar_p.h"

#include <QtCore/QOperatingSystemVersion>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWizard>
#include <QtWidgets/private/qwidget_p.h>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "dpi/DPIHelper_p.h"
#include "material/BackstageWidget.h"
#include "material/MaterialWidget.h"
#include "titlebar/TitleBarFactory_p.h"
#include "windows/WindowsHelpers_p.h"

QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QImage &blurImage, qreal radius, bool quality, int transposed = 0);
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

bool WindowTitleBarPrivate::s_compositionEnabled = true;

// --- free functions -----------------------------------------------------------------------------------------------

bool vln_blurBehindSupported()
{
    // Worked out on the first call and kept for the life of the process.
    static const bool supported = []() {
        const QOperatingSystemVersion os = QOperatingSystemVersion::current();
        if (os.type() == QOperatingSystemVersion::Windows10.type())
            return os >= QOperatingSystemVersion::Windows10;
        if (os.type() == QOperatingSystemVersion::OSXYosemite.type())
            return os >= QOperatingSystemVersion::OSXYosemite;
        return false;
    }();
    return supported;
}

// Copies source into target at pos, clipped to the target, and returns true only if a pixel
// changed, so a caller can skip a repaint. A 10 by 10 source at -3,2 in a 20 by 20 target is cut
// to 7 by 10 at 0,2, and reading starts at source column 3, row 0.
bool vln_image_copy(QImage &target, const QPoint &pos, const QImage &source)
{
    if (source.isNull() || target.isNull() || source.format() != target.format())
        return false;
    // Both accepted formats use 4 bytes per pixel, which the offsets and row lengths below rely
    // on.
    if (source.format() != QImage::Format_ARGB32 && source.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRect area = QRect(pos, source.size()) & target.rect();
    if (area.isEmpty())
        return false;
    const int sx = area.x() - pos.x();
    const int sy = area.y() - pos.y();
    const qsizetype bytes = qsizetype(area.width()) * 4;
    bool written = false;
    for (int row = 0; row < area.height(); ++row) {
        uchar *dst = target.scanLine(area.y() + row) + qsizetype(area.x()) * 4;
        const uchar *src = source.constScanLine(sy + row) + qsizetype(sx) * 4;
        // Leading rows that already match are skipped. After the first difference the remaining
        // rows are copied without comparing, since the result is settled by then.
        if (!written && memcmp(dst, src, size_t(bytes)) == 0)
            continue;
        memcpy(dst, src, size_t(bytes));
        written = true;
    }
    return written;
}

void vln_updateTitleBarWidgetPosition(QWidget *window)
{
    WindowTitleBar *titleBar = WindowTitleBar::find(window);
    if (!titleBar)
        return;
    WindowTitleBarPrivate *d = WindowTitleBarPrivate::get(titleBar);
    BackstageWidget *host = d->backstageWidget;
    if (!host || !host->viewWidget())
        return;
    // The shared window's origin is the title bar's origin: the hosted widget keeps the
    // host's place inside it, so adding that place again would put the widget off by it.
    const QPointF origin = -d->mapToFrame(QPointF(0, 0));
    const QPointF global = host->viewWidget()->mapToGlobal(origin);
    host->setGlobalPos(QPointF(global.toPoint()));
}

// --- implementation choice ----------------------------------------------------------------------------------------

static TitleBarPrivateFactory s_factory = nullptr;

// Affects title bars created after the call; existing ones keep the private object they have.
void vln_setTitleBarPrivateFactory(TitleBarPrivateFactory factory)
{
    s_factory = factory;
}

static WindowTitleBarPrivate *createTitleBarPrivate()
{
    if (s_factory)
        return s_factory();
    // The native frames need the desktop's window messages, which this platform does
    // not send; the Qt frame stands in for both of them.
    return new WindowTitleBarPrivateQt();
}

// --- ExendedView --------------------------------------------------------------------------------------------------

ExendedView::ExendedView(WindowTitleBarPrivate *d, QWidget *window) : QWidget(window), m_d(d)
{
    // The mouse passes through the overlay to what lies beneath, so the view paints and takes no
    // part in hit testing.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAutoFillBackground(false);
}

void ExendedView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_d->paint(&painter, event->region());
}

// --- WindowTitleBar -----------------------------------------------------------------------------------------------

WindowTitleBar::WindowTitleBar(QWidget *window) : QObject(window), vln_d_ptr(nullptr)
{
    CommonStyle::ensureStyle();
    vln_d_ptr = createTitleBarPrivate();
    // Set before setWindow, so that code running from there can already reach the public object.
    vln_d_ptr->vln_q_ptr = this;
    if (window) {
        vln_d_ptr->setWindow(window);
        connect(window, &QObject::destroyed, this, &WindowTitleBar::windowDestroyed);
    }
}

// The flag has to be set before the delete: the private destructor detaches the window, and with
// the flag set it neither deletes the view nor restores the margins.
WindowTitleBar::~WindowTitleBar()
{
    VORLIN_D(WindowTitleBar);
    // Deleted as a child of a window that is being destroyed: leave the window alone.
    if (d->window && QWidgetPrivate::get(d->window)->data.in_destructor)
        d->windowDestroyed = true;
    delete d;
    vln_d_ptr = nullptr;
}

// Returns the window's title bar, creating it on first use. The new object becomes a child of the
// window, so the next call finds it. With a null window each call creates another title bar
// without a parent, which the caller then owns.
WindowTitleBar *WindowTitleBar::get(QWidget *window)
{
    if (WindowTitleBar *titleBar = find(window))
        return titleBar;
    return new WindowTitleBar(window);
}

// Looks at direct children only and returns the first title bar among them.
WindowTitleBar *WindowTitleBar::find(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (QObject *child : window->children()) {
        if (WindowTitleBar *titleBar = qobject_cast<WindowTitleBar *>(child))
            return titleBar;
    }
    return nullptr;
}

// Shared by all title bars in the process. The value is only stored here; a frame takes it up when
// it next asks for the composition mode.
void WindowTitleBar::setCompositionEnabled(bool enabled)
{
    WindowTitleBarPrivate::s_compositionEnabled = enabled;
}

bool WindowTitleBar::isCompositionEnabled()
{
    return WindowTitleBarPrivate::s_compositionEnabled;
}

void WindowTitleBar::removeAndDelete()
{
    VORLIN_D(WindowTitleBar);
    d->setWindow(nullptr);
    // With filterDepth above zero, deletion waits for the event loop; otherwise the object is gone
    // when this call returns. Callers must not use it afterwards in either case.
    if (d->filterDepth > 0)
        deleteLater();
    else
        delete this;
}

void WindowTitleBar::windowDestroyed()
{
    VORLIN_D(WindowTitleBar);
    // Set before setWindow, so that detaching resets this object's state without touching the
    // dying window.
    d->windowDestroyed = true;
    d->setWindow(nullptr);
    if (d->filterDepth > 0) {
        // Without a parent, the object is no longer deleted along with the window's children, and
        // deleteLater frees it later. With a depth of zero it stays a child and goes with the
        // window.
        setParent(nullptr);
        deleteLater();
    }
}

bool WindowTitleBar::event(QEvent *event)
{
    return QObject::event(event);
}

void WindowTitleBar::show()
{
    VORLIN_D(WindowTitleBar);
    if (d->shown)
        return;
    // Stays set even if the frame cannot be installed yet. A window without a native handle gets
    // its frame later, when WinIdChange arrives and finds this flag.
    d->shown = true;
    d->showTitleBar();
}

void WindowTitleBar::hide()
{
    VORLIN_D(WindowTitleBar);
    if (!d->shown)
        return;
    d->shown = false;
    d->removeFrame();
}

void WindowTitleBar::setVisible(bool visible)
{
    VORLIN_D(WindowTitleBar);
    if (bool(d->shown) == visible)
        return;
    d->shown = visible;
    if (visible)
        d->showTitleBar();
    else
        d->removeFrame();
}

bool WindowTitleBar::isVisible() const
{
    VORLIN_D(const WindowTitleBar);
    return d->shown && d->window && !d->window->testAttribute(Qt::WA_WState_Hidden);
}

// Reports the height in effect, not the one requested; removeFrame resets it to -1.
int WindowTitleBar::titleHeight() const
{
    return int(vln_d_func()->titleHeight);
}

void WindowTitleBar::setTitleHeight(int height)
{
    VORLIN_D(WindowTitleBar);
    if (d->requestedTitleHeight == height)
        return;
    d->requestedTitleHeight = height; // takes effect at the next re-apply
}

// The thickness in effect, rounded to an integer. It can differ from the value given to
// setBorderThickness, which is kept separately as the request.
int WindowTitleBar::borderThickness() const
{
    return vln_roundAway(vln_d_func()->borderThickness);
}

void WindowTitleBar::setBorderThickness(int thickness)
{
    VORLIN_D(WindowTitleBar);
    if (qFuzzyCompare(d->requestedBorderThickness, double(thickness)))
        return;
    d->requestedBorderThickness = thickness;
    d->updateFrame();
}

bool WindowTitleBar::isResizible() const
{
    return vln_d_func()->resizible;
}

void WindowTitleBar::setResizible(bool resizible)
{
    VORLIN_D(WindowTitleBar);
    if (bool(d->resizible) == resizible)
        return;
    d->resizible = resizible;
    d->updateFrame();
}

// True as well when composition or an extended view calls for styling, so it can return true right
// after setStyledFrame(false).
bool WindowTitleBar::styledFrame() const
{
    VORLIN_D(const WindowTitleBar);
    return d->isCompositionMode() || d->styledFrame || d->extendViewIntoTitleBar;
}

void WindowTitleBar::setStyledFrame(bool styled)
{
    VORLIN_D(WindowTitleBar);
    if (bool(d->styledFrame) == styled)
        return;
    d->styledFrame = styled;
    d->updateFrame();
}

bool WindowTitleBar::extendViewIntoTitleBar() const
{
    return vln_d_func()->extendViewIntoTitleBar;
}

void WindowTitleBar::setExtendViewIntoTitleBar(bool extend)
{
    VORLIN_D(WindowTitleBar);
    if (bool(d->extendViewIntoTitleBar) == extend)
        return;
    d->extendViewIntoTitleBar = extend;
    d->updateFrame();
}

bool WindowTitleBar::isSysMenuButtonVisible() const
{
    return vln_d_func()->systemButtons & SysMenuButton;
}

void WindowTitleBar::setSysMenuButtonVisible(bool visible)
{
    setSystemButtonVisible(SysMenuButton, visible);
}

bool WindowTitleBar::isSystemButtonVisible(SystemButton button) const
{
    return (vln_d_func()->systemButtons & button) != 0;
}

void WindowTitleBar::setSystemButtonVisible(SystemButton button, bool visible)
{
    VORLIN_D(WindowTitleBar);
    if (isSystemButtonVisible(button) == visible)
        return;
    if (visible)
        d->systemButtons |= button;
    else
        d->systemButtons &= ~SystemButtons(button);
    d->updateFrame();
}

bool WindowTitleBar::isDarkMode() const
{
    return vln_d_func()->darkMode;
}

void WindowTitleBar::setDarkMode(bool dark)
{
    vln_d_func()->setDarkMode(dark);
}

const QColor &WindowTitleBar::backgroundColor() const
{
    return vln_d_func()->backgroundColor;
}

void WindowTitleBar::setBackgroundColor(const QColor &color)
{
    VORLIN_D(WindowTitleBar);
    if (d->backgroundColor == color)
        return;
    d->backgroundColor = color;
    d->updateFrame();
}

const QColor &WindowTitleBar::textColor() const
{
    return vln_d_func()->textColor;
}

void WindowTitleBar::setTextColor(const QColor &color)
{
    VORLIN_D(WindowTitleBar);
    if (d->textColor == color)
        return;
    d->textColor = color;
    d->updateFrame();
}

bool WindowTitleBar::isQWizardSupports() const
{
    return vln_d_func()->wizardSupports;
}

// Only stored, without a new layout; syncWizardMargins reads it the next time it runs.
void WindowTitleBar::setQWizardSupports(bool supports) const
{
    const_cast<WindowTitleBarPrivate *>(vln_d_func())->wizardSupports = supports;
}

BackdropWindowEffect WindowTitleBar::backdropWindowEffect() const
{
    return vln_d_func()->backdropEffect;
}

void WindowTitleBar::setBackdropWindowEffect(BackdropWindowEffect effect)
{
    VORLIN_D(WindowTitleBar);
    if (d->backdropEffect == effect)
        return;
    d->backdropEffect = effect;
    // For a hidden window or one without a shown title bar the effect is just stored. An installed
    // frame applies it when ShowToParent arrives.
    if (d->shown && d->window && !d->window->testAttribute(Qt::WA_WState_Hidden))
        d->updateBackdropEffect();
}

QWidget *WindowTitleBar::widget() const
{
    VORLIN_D(const WindowTitleBar);
    return d->backstageWidget ? d->backstageWidget->widget() : nullptr;
}

void WindowTitleBar::setWidget(QWidget *widget, WidgetAlign align)
{
    VORLIN_D(WindowTitleBar);
    d->setWidget(widget);
    // The private setWidget has already placed a new widget with the old alignment, so the
    // geometry is computed again only if the alignment differs.
    if (align != d->widgetAlign) {
        d->widgetAlign = align;
        d->updateWidgetGeometry();
    }
    update(QRect());
}

QRectF WindowTitleBar::systemButtonsRect() const
{
    WindowTitleBarPrivate *d = const_cast<WindowTitleBarPrivate *>(vln_d_func());
    // Computed on demand: an empty rectangle counts as not yet known, so a caller may ask before
    // the first layout.
    if (d->systemButtonsRect.width() <= 0 || d->systemButtonsRect.height() <= 0)
        d->updateSystemButtonsRect();
    return d->systemButtonsRect;
}

// An invalid rectangle, such as a default QRect, repaints the whole frame region.
void WindowTitleBar::update(const QRect &rect)
{
    VORLIN_D(WindowTitleBar);
    if (!rect.isValid())
        d->update(d->frameRegion());
    else
        d->update(rect);
}

void WindowTitleBar::updateLayout()
{
    vln_d_func()->updateLayout();
}

QPalette WindowTitleBar::palette() const
{
    StyleOptionWindowTitleBar option;
    vln_d_func()->initStyleOption(&option);
    return option.palette;
}

void WindowTitleBar::initStyleOption(StyleOptionWindowTitleBar *option) const
{
    if (option)
        vln_d_func()->initStyleOption(option);
}

QColor WindowTitleBar::frameColor() const
{
    VORLIN_D(const WindowTitleBar);
    if (!d->window)
        return QColor();
    // QPalette::Accent is newer than this Qt; the highlight colour stands in for it.
    const QPalette::ColorGroup group = d->isActive() ? QPalette::Active : QPalette::Inactive;
    return palette().brush(group, QPalette::Highlight).color();
}

// Acts on the widget passed in, not on this title bar's window. It asks for the command that a
// single press on the title area would run, and does nothing where there is none.
void WindowTitleBar::startDrag(QWidget *widget, const QPoint &pos)
{
    if (!widget)
        return;
    const int command = vln_systemCommandForArea(widget, false, WindowTitleBarPrivate::AreaTitle);
    if (command != -1)
        vln_sendSystemCommand(widget, command, pos, true);
}

// --- WindowTitleBarPrivate: life cycle ----------------------------------------------------------------------------

WindowTitleBarPrivate::WindowTitleBarPrivate()
    : installed(false), shown(false), resizible(true), systemBorder(true), mouseOverFrame(false), styledFrame(true),
      extendViewIntoTitleBar(false), maximized(false), minimized(false), frameless(false), darkMode(false),
      cursorOverridden(false), wizardSupports(true), forwardingToWindow(false)
{ }

WindowTitleBarPrivate::~WindowTitleBarPrivate()
{
    // Detaching comes first, while the members that removeFrame resets are still alive. The class
    // is named because a derived part no longer exists at this point.
    WindowTitleBarPrivate::setWindow(nullptr);
    delete backstageWidget;
    backstageWidget = nullptr;
    // Needed for a title bar without a window, where setWindow returns early. In the other cases
    // view is already null and the delete does nothing.
    if (!windowDestroyed)
        delete view.data();
    view = nullptr;
}

// Switches to another window, or detaches with null. The shown flag is cleared, so show() has to
// be called again for a new window.
void WindowTitleBarPrivate::setWindow(QWidget *w)
{
    if (w == window)
        return;
    shown = false;
    if (!windowDestroyed)
        delete view.data();
    view = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    // The filter sits on the application and so sees events of every object, which is why the
    // handlers compare the watched object with the window.
    if (w)
        QCoreApplication::instance()->installEventFilter(this);
    else if (installed)
        removeFrame();
    // Replaced last, because removeFrame above still needs the old window to give back its
    // margins.
    window = w;
}

bool WindowTitleBarPrivate::showTitleBar()
{
    if (!window)
        return false;
    if (!installFrame())
        return false;
    updateFrame();
    return true;
}

// Succeeds at once if already installed. Otherwise the window must be a top-level one with both a
// window handle and a native id; if not, nothing changes and the caller can try again later.
bool WindowTitleBarPrivate::installFrame()
{
    if (installed)
        return true;
    if (!window || !window->windowHandle() || !(window->windowFlags() & Qt::Window) || !window->internalWinId())
        return false;
    installed = true;
    // Saved before the frame adds its own margins. Saving again while installed would take the
    // frame's margins for the window's, and removeFrame could not restore the originals.
    savedContentsMargins = window->contentsMargins();
    screenConnection
            = connect(window->windowHandle(), &QWindow::screenChanged, this, &WindowTitleBarPrivate::screenChanged);
    return true;
}

void WindowTitleBarPrivate::removeFrame()
{
    // Cleared first: restoring the margins sends a resize that must not re-apply them.
    installed = false;
    // Nothing lies under the pointer any more: a resize cursor set over the old border goes.
    frameHitCode = AreaClient;
    mouseOverFrame = false;
    // For a window being destroyed, only this object's own state is reset.
    if (window && !windowDestroyed) {
        if (window->windowHandle())
            disconnect(screenConnection);
        window->setContentsMargins(savedContentsMargins);
        syncWizardMargins();
        updateCursor();
    }
    savedContentsMargins = QMargins();
    frameMargins = QMarginsF();
    installed = false;
    mouseOverFrame = false;
    icon = QIcon();
    // With no frame applied, both measures read -1.
    borderThickness = -1;
    titleHeight = -1;
}

void WindowTitleBarPrivate::resizeEvent(const QSizeF &size)
{
    if (size == windowSize)
        return;
    windowSize = size;
    if (!windowDestroyed)
        updateLayout();
}

void WindowTitleBarPrivate::updateWindowState(bool relayout)
{
    if (relayout && !windowDestroyed)
        updateLayout();
}

void WindowTitleBarPrivate::updateLayout()
{
    if (windowDestroyed)
        return;
    updateSystemButtonsRect();
    updateWidgetGeometry();
    if (view)
        updateViewGeometry();
}

// Starts from the saved margins, not the current ones, so repeated calls do not add up: a saved
// left margin of 4 and a frame margin of 1 give 5 each time when there is no maximized offset. A
// frameless window gets just the saved margins.
void WindowTitleBarPrivate::updateContentsMargins()
{
    if (!window)
        return;
    QMarginsF m(savedContentsMargins);
    if (!frameless) {
        const QMarginsF off = maximizedOffset();
        m += QMarginsF(vln_roundAway(frameMargins.left()), vln_roundAway(frameMargins.top()),
                vln_roundAway(frameMargins.right()), vln_roundAway(frameMargins.bottom()));
        m += QMarginsF(vln_roundAway(off.left()), vln_roundAway(off.top()), vln_roundAway(off.right()),
                vln_roundAway(off.bottom()));
    }
    const QMargins current = window->contentsMargins();
    // qFuzzyCompare is relative and of little use near 0, so both sides are shifted by 1; a margin
    // of 0 is then compared as 1 with 1. Equal margins end here, which spares the window another
    // layout.
    if (qFuzzyCompare(m.left() + 1, current.left() + 1.0) && qFuzzyCompare(m.top() + 1, current.top() + 1.0)
            && qFuzzyCompare(m.right() + 1, current.right() + 1.0)
            && qFuzzyCompare(m.bottom() + 1, current.bottom() + 1.0))
        return;
    window->setContentsMargins(
            vln_roundAway(m.left()), vln_roundAway(m.top()), vln_roundAway(m.right()), vln_roundAway(m.bottom()));
    syncWizardMargins();
}

void WindowTitleBarPrivate::syncWizardMargins()
{
    if (!window || !wizardSupports || !qobject_cast<QWizard *>(window))
        return;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    if (children.isEmpty())
        return;
    // Parents come before their own children in this list, and only the first widget takes over
    // the wizard's margins.
    QWidget *first = children.first();
    if (first->contentsMargins() != window->contentsMargins())
        first->setContentsMargins(window->contentsMargins());
}

// The hosted widget answers before the window. With neither, the result is invalid, which the
// event filter replaces for ImEnabled.
QVariant WindowTitleBarPrivate::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (backstageWidget)
        return backstageWidget->inputMethodQuery(query);
    return window ? window->inputMethodQuery(query) : QVariant();
}

void WindowTitleBarPrivate::inputMethodEvent(QInputMethodEvent *event)
{
    if (backstageWidget)
        backstageWidget->send_inputMethodEvent(event);
}

void WindowTitleBarPrivate::updateBackdropEffect()
{
    vln_setWindowBackdropEffect(window, backdropEffect);
}

QRect WindowTitleBarPrivate::windowRect() const
{
    return window ? QRect(0, 0, window->geometry().width(), window->geometry().height()) : QRect();
}

bool WindowTitleBarPrivate::isTitleBarShown() const
{
    return shown && window && !window->testAttribute(Qt::WA_WState_Hidden) && !minimized && !frameless;
}

// AA_NativeWindows turns composition off whatever the process-wide switch says.
bool WindowTitleBarPrivate::isCompositionMode() const
{
    return s_compositionEnabled && !QCoreApplication::testAttribute(Qt::AA_NativeWindows);
}

bool WindowTitleBarPrivate::isStyledCase() const
{
    return isCompositionMode() || styledFrame || extendViewIntoTitleBar;
}

// The host is created with the first widget and deleted when null is set. A null backstageWidget
// is thus how the rest of the class knows that nothing is hosted.
void WindowTitleBarPrivate::setWidget(QWidget *widget)
{
    if (widget) {
        if (!backstageWidget) {
            backstageWidget = new BackstageWidget(window, nullptr);
            connect(backstageWidget, &BackstageWidgetBase::changed, this,
                    &WindowTitleBarPrivate::backstageWidgetUpdate);
        }
        backstageWidget->setWidget(widget, QRect());
        // Placed whether or not the window is active: until the next layout the host would
        // otherwise show the widget at the title bar's corner in its own size.
        updateWidgetGeometry();
        if (isActive())
            backstageWidget->activate();
    } else if (backstageWidget) {
        backstageWidget->setWidget(nullptr, QRect());
        delete backstageWidget;
        backstageWidget = nullptr;
    }
}

void WindowTitleBarPrivate::setDarkMode(bool dark)
{
    if (bool(darkMode) == dark)
        return;
    darkMode = dark;
    // Only the dark mode button is repainted here, not the whole frame.
    update(subControlRect(CommonStyle::SC_TitleBarDarkModeButton).toRect());
}

void WindowTitleBarPrivate::backstageWidgetUpdate(const QList<QRectF> &region)
{
    if (!backstageWidget)
        return;
    for (const QRectF &r : region) {
        const QRect rect = r.toRect();
        if (!rect.isEmpty())
            update(rect);
    }
    if (QWidget *hosted = backstageWidget->widget()) {
        QList<QAbstractScrollArea *> areas = hosted->findChildren<QAbstractScrollArea *>();
        // findChildren does not include the object it is called on, so a hosted widget that is
        // itself a scroll area is added by hand.
        if (QAbstractScrollArea *self = qobject_cast<QAbstractScrollArea *>(hosted))
            areas.prepend(self);
        // A scroll area shows its contents in its viewport, and updating the area itself would not
        // repaint them.
        for (QAbstractScrollArea *area : std::as_const(areas))
            area->viewport()->update();
    }
}

void WindowTitleBarPrivate::screenChanged(QScreen *)
{
    // The new screen may have another scale factor, so the frame is measured again.
    updateFrame();
}

// --- event filter: non-input part and keyboard --------------------------------------------------------------------

bool WindowTitleBarPrivate::eventFilter(QObject *watched, QEvent *event)
{
    return defaultEventFilter(watched, event);
}

bool WindowTitleBarPrivate::defaultEventFilter(QObject *watched, QEvent *event)
{
    if (!window)
        return QObject::eventFilter(watched, event);
    if (watched == window) {
        switch (event->type()) {
        // A new native id means a new native window. The frame is taken off, restoring the
        // margins, and put on again if the title bar is meant to be shown and an id exists. This
        // runs outside the installed check below, so a show() that came before the native window
        // is completed here.
        case QEvent::WinIdChange:
            if (installed)
                removeFrame();
            if (window->internalWinId() && shown) {
                if (installFrame())
                    updateFrame();
            }
            break;
        default:
            break;
        }
        if (installed) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
                updateFrame();
                break;
            case QEvent::ShowToParent:
                // Applies an effect that was set while the window was hidden.
                updateBackdropEffect();
                break;
            case QEvent::WindowTitleChange:
            case QEvent::ModifiedChange: {
                // A new caption that moves nothing repaints the caption alone; a hosted widget that
                // shows the title repaints it itself. The whole frame would render the hosted widget.
                const QRect caption = captionRect;
                const QRect hosted = backstageWidget ? backstageWidget->geometry() : QRect();
                updateWidgetGeometry();
                if (captionRect == caption && (backstageWidget ? backstageWidget->geometry() : QRect()) == hosted)
                    update(captionRect);
                else
                    update(frameRegion());
                break;
            }
            case QEvent::UpdateRequest:
                // Keeps the overlay above sibling widgets that may have been raised or added
                // since.
                if (view)
                    view->raise();
                break;
            case QEvent::FocusIn:
                if (backstageWidget)
                    backstageWidget->send_focusInEvent(static_cast<QFocusEvent *>(event)->reason());
                // The input method works in the coordinates of the top-level window, so the
                // position of this window inside it is passed on; for a top-level window that is
                // 0,0.
                if (window->testAttribute(Qt::WA_InputMethodEnabled)) {
                    const QPoint offset = window->mapTo(window->window(), QPoint(0, 0));
                    QGuiApplication::inputMethod()->setInputItemTransform(
                            QTransform::fromTranslate(offset.x(), offset.y()));
                }
                break;
            case QEvent::FocusOut:
                if (backstageWidget)
                    backstageWidget->send_focusOutEvent(static_cast<QFocusEvent *>(event)->reason());
                break;
            case QEvent::KeyPress:
                if (backstageWidget) {
                    QKeyEvent *ke = static_cast<QKeyEvent *>(event);
                    // The hosted widget is offered the key before the window. If it accepts,
                    // returning true keeps the event from the window; otherwise the window handles
                    // it as usual.
                    backstageWidget->send_keyPressEvent(ke, mapToGlobal(QPointF(0, 0)).toPoint());
                    if (ke->isAccepted())
                        return true;
                }
                break;
            case QEvent::KeyRelease:
                if (backstageWidget) {
                    QKeyEvent *ke = static_cast<QKeyEvent *>(event);
                    backstageWidget->send_keyReleaseEvent(ke);
                    if (ke->isAccepted())
                        return true;
                }
                break;
            case QEvent::ShortcutOverride:
                if (backstageWidget) {
                    QKeyEvent *ke = static_cast<QKeyEvent *>(event);
                    // Accepting here claims the key for the hosted widget, so that it arrives as a
                    // key press and does not trigger a shortcut.
                    backstageWidget->send_shortcutOverrideEvent(ke);
                    if (ke->isAccepted())
                        return true;
                }
                break;
            case QEvent::InputMethodQuery: {
                QInputMethodQueryEvent *q = static_cast<QInputMethodQueryEvent *>(event);
                if (window->testAttribute(Qt::WA_InputMethodEnabled)) {
                    // The request is a mask with one bit per property, and each set bit is
                    // answered separately. A mask of 3 sets two values, for bits 0 and 1.
                    for (int bit = 0; bit < 32; ++bit) {
                        const Qt::InputMethodQuery query = Qt::InputMethodQuery(1u << bit);
                        if (!(q->queries() & query))
                            continue;
                        QVariant v = inputMethodQuery(query);
                        // Without an answer for ImEnabled, the window's enabled state decides
                        // whether input methods are available.
                        if (query == Qt::ImEnabled && !v.isValid())
                            v = window->isEnabled();
                        q->setValue(query, v);
                    }
                    q->accept();
                }
                // The query ends here even without the attribute, and then no value is set.
                return true;
            }
            case QEvent::InputMethod:
                inputMethodEvent(static_cast<QInputMethodEvent *>(event));
                return true;
            default:
                break;
            }
        }
    }
    // While forwardingToWindow is set, a press to any object starts out unaccepted, so it counts
    // as accepted afterwards only if something on its way accepts it.
    if (forwardingToWindow && event->type() == QEvent::MouseButtonPress)
        event->setAccepted(false);
    return QObject::eventFilter(watched, event);
}

VORLIN_END_NAMESPACE
