/*
 * Implements a frameless alert window that appears at a corner or the centre of the screen, stays
 * for a set time and goes away, animated by fading, sliding or unfolding. showPopup() lays the
 * contents out, then the private object walks through the states Expanding, Shown, Collapsing and
 * Hidden, driven by three repeating timers and by the mouse. The position is an anchor at the
 * lower right corner, and ManagerPopup, shared by the process, uses it to stack visible alerts
 * above each other. One title bar option feeds measuring, layout, painting and hit testing, so
 * their numbers must stay in step.
 */
#include "popup/OfficePopupWindow.h"
#include "popup/OfficePopupWindow_p.h"
#include "popup/PopupDrawHelper_p.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The default body: wrapped to a readable measure instead of one line as wide as the text, and kept
// clear of the frame by a margin.
class AlertBodyLabel : public QLabel
{
public:
    AlertBodyLabel()
    {
        setWordWrap(true);
        setContentsMargins(4, 2, 6, 4);
    }
    QSize sizeHint() const override
    {
        const QSize natural = QLabel::sizeHint();
        const QMargins m = contentsMargins();
        // About 40 average characters plus the side margins of 4 and 6: at 6 pixels a character
        // the limit is 250. A hint up to that width is kept, longer text gets that width and the
        // height it wraps to.
        const int measure = fontMetrics().averageCharWidth() * 40 + m.left() + m.right();
        if (natural.width() <= measure)
            return natural;
        return QSize(measure, heightForWidth(measure));
    }
};
} // namespace

// TitleBar

TitleBar::TitleBar(QWidget *parent) : QWidget(parent)
{
    // Presses on the title must reach the window, which does the dragging and the close button
    // itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    outerLayout = new QHBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    innerLayout = new QHBoxLayout();
    innerLayout->setSpacing(6);
    outerLayout->addLayout(innerLayout);
    iconLabel = new QLabel(this);
    // Hidden labels take no room in the layout. With no icon and no text the bar's hint is
    // therefore 0 by 0, the case that layoutContents() and sizeHint() test for.
    iconLabel->hide();
    textLabel = new QLabel(this);
    // A title the application sets is a label's text, rich text included; the one-call alert, the
    // road for text from elsewhere, shows it as given.
    textLabel->hide();
    innerLayout->addWidget(iconLabel);
    innerLayout->addWidget(textLabel, 1);
}

// ManagerPopup

ManagerPopup::~ManagerPopup() = default;

ManagerPopup *ManagerPopup::instance()
{
    static ManagerPopup manager;
    return &manager;
}

void ManagerPopup::append(OfficePopupWindow *window)
{
    if (!m_windows.contains(window))
        m_windows.append(window);
}

// The list holds plain pointers, so a window has to be taken out before it is destroyed; its
// destructor calls this as well as its hide event.
void ManagerPopup::remove(OfficePopupWindow *window) { m_windows.removeAll(window); }

QPoint ManagerPopup::findBestPosition(OfficePopupWindow *window)
{
    // A drag leaves its end point in m_anchor, and later alerts start from there; (-1, -1) stands
    // for no such point.
    if (m_anchor != QPoint(-1, -1))
        window->setPosition(m_anchor);
    const QPoint p = window->getPosition();
    const QSize s = window->sizeHint();
    QRect r = OfficePopupWindowPrivate::anchoredRect(p, s);
    int top = p.y();
    // Each hit moves the rectangle strictly upwards, so the passes end.
    bool moved = true;
    while (moved) {
        moved = false;
        for (OfficePopupWindow *other : std::as_const(m_windows)) {
            if (other == window)
                continue;
            // Measured from anchor and size hint, not from the present geometry, so a window still
            // sliding in counts with its final place.
            const QRect rw = OfficePopupWindowPrivate::anchoredRect(other->getPosition(), other->sizeHint());
            if (rw.intersects(r)) {
                // The new anchor is the top of the window that was hit. With an anchor of (1919,
                // 1079) and a 200 by 100 alert in place, whose top is 979, the next anchor is
                // (1919, 979) and its rows end at 978. The list is in no order of height, so the
                // search runs until a whole pass hits nothing.
                top = rw.top();
                r = OfficePopupWindowPrivate::anchoredRect(QPoint(p.x(), top), s);
                moved = true;
            }
        }
    }
    return QPoint(p.x(), top);
}

// OfficePopupWindowPrivate

OfficePopupWindowPrivate::OfficePopupWindowPrivate(OfficePopupWindow *window) : vln_q_ptr(window) { }

OfficePopupWindowPrivate::~OfficePopupWindowPrivate() = default;

QRect OfficePopupWindowPrivate::anchoredRect(const QPoint &anchor, const QSize &size)
{
    // The anchor lies just outside the lower right corner: anchor (500, 400) and size 200 by 100
    // give columns 300 to 499 and rows 300 to 399.
    return QRect(QPoint(anchor.x() - size.width(), anchor.y() - size.height()), QPoint(anchor.x() - 1, anchor.y() - 1));
}

void OfficePopupWindowPrivate::init()
{
    VORLIN_Q(OfficePopupWindow);
    q->setMouseTracking(true);
    q->setFont(QApplication::font("QDockWidgetTitle"));
    // Repeating timers: the slots stop them. showDelayTimer() relies on this to ask again later
    // while the pointer is over the window.
    for (QTimer *timer : {&showDelayTimer, &collapsingTimer, &expandingTimer})
        timer->setSingleShot(false);
    QObject::connect(&showDelayTimer, SIGNAL(timeout()), q, SLOT(showDelayTimer()));
    QObject::connect(&collapsingTimer, SIGNAL(timeout()), q, SLOT(collapsingTimer()));
    QObject::connect(&expandingTimer, SIGNAL(timeout()), q, SLOT(expandingTimer()));
    titleBar = new TitleBar(q);
    q->setCentralWidget(new AlertBodyLabel());
    PopupDrawHelper *helper = new PopupDrawHelper();
    ownStyle = helper;
    // setStyle() does not take ownership, hence ownStyle for the destructor. It also sends a style
    // change that colours the title, so the title bar has to exist by now.
    q->setStyle(helper);
}

int OfficePopupWindowPrivate::titleBarMetric(QStyle::PixelMetric metric) const
{
    const OfficePopupWindow *q = vln_q_func();
    return q->style()->pixelMetric(metric, nullptr, q);
}

// The application may delete the body widget; the window then has no body.
QSize OfficePopupWindowPrivate::centralSize(bool sizeWhenNegative) const
{
    if (centralWidget == nullptr)
        return QSize(0, 0);
    const QSize hint = centralWidget->sizeHint();
    if (sizeWhenNegative ? (hint.width() < 0 || hint.height() < 0) : !hint.isValid())
        return centralWidget->geometry().size();
    return hint;
}

void OfficePopupWindowPrivate::animationStep(int n)
{
    if (n > 0) {
        auto approach = [n](int value, int target) {
            if (value == target)
                return value;
            // n is the number of ticks left, so each tick takes that share of the remaining way.
            // From 0 to 200 with 5 ticks it goes 40, 80, 120, 160, 200; the last tick, with n at
            // 1, covers any rounding rest. The step of at least 1 and the clamp keep it moving
            // without overshooting.
            const int step = qMax(1, qAbs(target - value) / n);
            return value < target ? qMin(target, value + step) : qMax(target, value - step);
        };
        // The edges move one by one: setLeft() and its kin leave the opposite edge alone, which
        // lets the rectangle grow as well as move.
        currentRect.setLeft(approach(currentRect.left(), targetRect.left()));
        currentRect.setTop(approach(currentRect.top(), targetRect.top()));
        currentRect.setRight(approach(currentRect.right(), targetRect.right()));
        currentRect.setBottom(approach(currentRect.bottom(), targetRect.bottom()));
        currentAlpha = approach(currentAlpha, targetAlpha);
    } else {
        currentRect = targetRect;
        currentAlpha = targetAlpha;
    }
    applyCurrent(true);
}

void OfficePopupWindowPrivate::applyCurrent(bool repaint)
{
    VORLIN_Q(OfficePopupWindow);
    q->setGeometry(currentRect);
    if (repaint)
        q->update();
    // A hovered window is held fully opaque by handleMouseMove(); the animation must not dim it.
    if (!hovered)
        q->setWindowOpacity(currentAlpha / 255.0);
    if (repaint)
        q->update();
}

void OfficePopupWindowPrivate::startExpanding(bool first)
{
    VORLIN_Q(OfficePopupWindow);
    state = PopupStateExpanding;
    const QPoint p = q->getPosition();
    const QSize s = q->sizeHint();
    targetRect = anchoredRect(p, s);
    targetAlpha = alpha;
    // The current values are first set to the final ones, then the animation pulls one of them
    // back to its start. With anchor (500, 400) and size 200 by 100, sliding starts from the
    // single row 400 and unfolding from an empty rectangle at the anchor.
    if (first) {
        currentAlpha = alpha;
        currentRect = targetRect;
        if (animation != OfficePopupWindow::PopupAnimationNone && animationSpeed != 0) {
            if (animation == OfficePopupWindow::PopupAnimationFade)
                currentAlpha = 0;
            else if (animation == OfficePopupWindow::PopupAnimationSlide)
                currentRect = QRect(QPoint(p.x() - s.width(), p.y()), p);
            else if (animation == OfficePopupWindow::PopupAnimationUnfold)
                currentRect = QRect(p, p - QPoint(1, 1));
            steps = qMax(1, animationSpeed / stepInterval);
            expandingTimer.start(stepInterval);
            applyCurrent(true);
        } else {
            applyCurrent(true);
            enterShownState();
        }
        return;
    }
    // Back from an interrupted collapse: as many ticks as the collapse took.
    const int total = animationSpeed / stepInterval;
    // A collapse of 12 ticks stopped with 8 left has taken 4, so 12 - 8 = 4 ticks lead back. If it
    // had only just begun, one tick is still needed to reach the shown state.
    steps = total == steps ? 1 : total - steps;
    expandingTimer.start(stepInterval);
    applyCurrent(true);
}

void OfficePopupWindowPrivate::enterShownState()
{
    VORLIN_Q(OfficePopupWindow);
    state = PopupStateShown;
    currentAlpha = alpha;
    currentRect = anchoredRect(q->getPosition(), q->geometry().size());
    // Starting a running timer restarts it, so the time counts from the end of the expansion, not
    // from layoutContents(). A negative time starts nothing and the window stays until it is
    // closed.
    if (displayTime >= 0)
        showDelayTimer.start(displayTime);
}

void OfficePopupWindowPrivate::startCollapsing()
{
    VORLIN_Q(OfficePopupWindow);
    state = PopupStateCollapsing;
    // Nothing to animate means closing at once. Otherwise the current values stay as they are and
    // only the target moves, back to where startExpanding() began.
    if (animation == OfficePopupWindow::PopupAnimationNone || animationSpeed == 0) {
        closeWindow();
        return;
    }
    const QPoint p = q->getPosition();
    if (animation == OfficePopupWindow::PopupAnimationFade)
        targetAlpha = 0;
    else if (animation == OfficePopupWindow::PopupAnimationSlide)
        targetRect = QRect(QPoint(p.x() - q->width(), p.y()), p);
    else if (animation == OfficePopupWindow::PopupAnimationUnfold)
        targetRect = QRect(p, p - QPoint(1, 1));
    steps = qMax(1, animationSpeed / stepInterval);
    collapsingTimer.start(stepInterval);
    applyCurrent(true);
}

void OfficePopupWindowPrivate::closeWindow()
{
    VORLIN_Q(OfficePopupWindow);
    hovered = false;
    // close() leads to the hide event, which resets the timers and flags. Deletion waits for the
    // event loop, so a mouse or timer handler further up the stack still returns into a live
    // object.
    if (q->testAttribute(Qt::WA_DeleteOnClose)) {
        state = PopupStateHidden;
        q->close();
        q->deleteLater();
    } else {
        q->close();
        state = PopupStateHidden;
    }
}

// The title is a label on the title row the style paints; it takes the colour that style draws titles in.
void OfficePopupWindowPrivate::updateTitleColors()
{
    VORLIN_Q(OfficePopupWindow);
    if (!titleBar)
        return;
    const PopupDrawHelper *helper = qobject_cast<const PopupDrawHelper *>(q->style());
    QColor color = helper && helper->titleTextColor.isValid() ? helper->titleTextColor : palette.color(QPalette::Text);
    QPalette labelPalette = titleBar->textLabel->palette();
    labelPalette.setColor(QPalette::WindowText, color);
    titleBar->textLabel->setPalette(labelPalette);
    QFont font = titleBar->textLabel->font();
    font.setBold(!helper || helper->boldTitle || qobject_cast<const PopupOffice2003DrawHelper *>(helper));
    titleBar->textLabel->setFont(font);
}

void OfficePopupWindowPrivate::initTitleBarOption(StyleOptionPopupTitleBar *option) const
{
    const OfficePopupWindow *q = vln_q_func();
    option->initFrom(q);
    option->palette = palette;
    option->text.clear();
    option->fontMetrics = q->fontMetrics();
    option->subControls = QStyle::SC_None;
    if (closeButtonVisible)
        option->subControls |= QStyle::SC_TitleBarCloseButton;
    if (!titleIcon.isNull()) {
        option->subControls |= QStyle::SC_TitleBarSysMenu;
        option->icon = titleIcon;
    }
    if (!closePixmap.isNull())
        option->pixmap = closePixmap;
    option->activeSubControls = hotSubControl != 0 ? QStyle::SC_TitleBarCloseButton : QStyle::SC_None;
    if (buttonHeld)
        option->state |= QStyle::State_Sunken;
    const int fw = titleBarMetric(QStyle::PM_DefaultFrameWidth);
    const int centralWidth = centralSize(false).width();
    const int titleWidth = titleBar->sizeHint().width();
    option->rect = QRect(0, 0, qMax(centralWidth + 2 * fw + 4, titleWidth), titleBarMetric(QStyle::PM_TitleBarHeight));
    // The title shares its row with the close button: a title wider than the content widens the row
    // (and the window) by the room the layout keeps beside it, rather than being cut at the button.
    if (titleWidth > 0) {
        // The room is the left inset, the title, the gap before the close button and the button
        // itself. With a frame width of 1, a title of 230 and a button of 13 this is 3 + 230 + 3 +
        // 6 + 13 = 255; layoutContents() then gives the bar columns 3 to 232, exactly 230.
        int need = (fw + 2) + titleWidth + 3 * fw + 6;
        // The icon label (shown, with its spacing) gets its picture only once the row is laid out; the
        // picture's room counts already.
        if (!titleIcon.isNull() && titleBar->iconLabel->pixmap().isNull()) {
            const int th = titleBarMetric(QStyle::PM_TitleBarHeight);
            need += titleIcon.actualSize(QSize(th, th)).width();
        }
        const QRect close = closeButtonVisible
                ? q->style()->subControlRect(QStyle::CC_TitleBar, option, QStyle::SC_TitleBarCloseButton, q)
                : QRect();
        need += close.width();
        if (need > option->rect.width())
            option->rect.setWidth(need);
    }
}

void OfficePopupWindowPrivate::initFrameOption(QStyleOptionFrame *option) const
{
    const OfficePopupWindow *q = vln_q_func();
    option->initFrom(q);
    option->palette = palette;
    const int fw = titleBarMetric(QStyle::PM_DefaultFrameWidth);
    // The same fw + 2 is the inset in layoutContents() and sizeHint(); a change here has to be
    // made there too.
    option->lineWidth = fw + 2;
    option->midLineWidth = 1;
}

void OfficePopupWindowPrivate::layoutContents()
{
    VORLIN_Q(OfficePopupWindow);
    StyleOptionPopupTitleBar option;
    initTitleBarOption(&option);
    const int th = titleBarMetric(QStyle::PM_TitleBarHeight);
    const int fw = titleBarMetric(QStyle::PM_DefaultFrameWidth);
    const int l = fw + 2;
    const QRect close = q->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, q);
    int b = titleBar->sizeHint().height();
    if (titleBar->sizeHint() == QSize(0, 0) && closeButtonVisible)
        b = close.height();
    // A title metric above 7 is a full row that holds the title. A smaller one is a thin band, and
    // the title gets a row of its own below it: with a metric of 6 and l at 3 it starts at 7.
    const int top = th > 7 ? 0 : th + l / 2;
    const int height = th > 7 ? th : b;
    titleBar->setGeometry(QRect(QPoint(l, top), QPoint(option.rect.width() - close.width() - 3 * fw - 7, top + height - 1)));

    if (!titleIcon.isNull()) {
        const QSize size = titleIcon.actualSize(titleBar->size());
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        titleIcon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        painter.end();
        titleBar->iconLabel->setPixmap(QPixmap::fromImage(image));
        titleBar->iconLabel->show();
    }
    if (centralWidget != nullptr) {
        // The window is measured by the body's size hint; the body gets that size too.
        if (centralWidget->sizeHint().isValid())
            centralWidget->resize(centralWidget->sizeHint());
        if (b < 1)
            centralWidget->move(l, th + l);
        else
            centralWidget->move(l, titleBar->geometry().y() + titleBar->geometry().height() + l);
        fitContentColors();
    }

    state = PopupStateShown;
    currentRect = anchoredRect(q->getPosition(), q->sizeHint());
    currentAlpha = alpha;
    if (displayTime >= 0)
        showDelayTimer.start(displayTime);
}

// The looks paint the body in colours of their own, light ones, while the content follows the
// application's palette: under a dark theme its text and links would be light on light. Text colours
// that do not read on the body take the tone that does; what reads stays as the palette has it.
void OfficePopupWindowPrivate::fitContentColors()
{
    VORLIN_Q(OfficePopupWindow);
    const QRect content = centralWidget->geometry();
    const QSize size = q->sizeHint();
    if (content.isEmpty() || size.isEmpty())
        return;
    // The style paints its frame into an image at full size, and one pixel from under the body
    // tells the background colour.
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        QStyleOptionFrame option;
        initFrameOption(&option);
        option.rect = QRect(QPoint(0, 0), size);
        q->style()->drawPrimitive(QStyle::PE_FrameWindow, &option, &painter, q);
    }
    // The probe sits in the middle column, 8 rows below the body's top or on its last row if it is
    // shorter, and is kept inside the image: a body 5 high is probed 4 rows down.
    const QPoint probe(qBound(0, content.center().x(), size.width() - 1),
            qBound(0, content.top() + qMin(content.height() - 1, 8), size.height() - 1));
    const QColor body = QColor::fromRgba(frame.pixel(probe));
    if (body.alpha() != 255)
        return;
    QPalette palette = centralWidget->palette();
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role :
                {QPalette::WindowText, QPalette::Text, QPalette::Link, QPalette::LinkVisited}) {
            const QColor current = palette.color(group, role);
            const QColor readable = vln_readableTone(current, body);
            if (readable != current) {
                palette.setColor(group, role, readable);
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    centralWidget->setPalette(palette);
    // Rich text takes the application's link colour when it is parsed, not the label's: links
    // that kept it are given the label's readable one (links the text colours itself stay).
    const QColor parsed = QGuiApplication::palette().color(QPalette::Link);
    QList<QLabel *> labels = centralWidget->findChildren<QLabel *>();
    if (auto *self = qobject_cast<QLabel *>(centralWidget))
        labels.prepend(self);
    for (QLabel *label : std::as_const(labels)) {
        const QColor link = label->palette().color(QPalette::Active, QPalette::Link);
        QTextDocument *document = link != parsed ? label->findChild<QTextDocument *>() : nullptr;
        if (document == nullptr)
            continue;
        // Collected first: a format change splits and merges the fragments being walked.
        QList<QPair<int, int>> spans;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (format.isAnchor() && format.foreground().color() == parsed)
                    spans.append({fragment.position(), fragment.length()});
            }
        }
        QTextCursor cursor(document);
        QTextCharFormat recolour;
        recolour.setForeground(link);
        // Recolouring changes no text, so the collected positions stay valid. Merging sets only
        // the foreground and keeps the rest of each format, the link target included.
        for (const auto &span : std::as_const(spans)) {
            cursor.setPosition(span.first);
            cursor.setPosition(span.first + span.second, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(recolour);
        }
    }
}

int OfficePopupWindowPrivate::hitTest(const QPoint &pos) const
{
    const OfficePopupWindow *q = vln_q_func();
    StyleOptionPopupTitleBar option;
    initTitleBarOption(&option);
    return q->style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos, q);
}

void OfficePopupWindowPrivate::openLink(const QString &link)
{
    // Alert text may come from outside: only web and mail links are opened.
    const QUrl url(link);
    // A link without a scheme, such as a relative one, matches none of these and does nothing; so
    // does a file link.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
                                 || scheme == QLatin1String("mailto")))
        QDesktopServices::openUrl(url);
}

void OfficePopupWindowPrivate::handleMousePress(QMouseEvent *event)
{
    VORLIN_Q(OfficePopupWindow);
    const QPoint pos = event->position().toPoint();
    StyleOptionPopupTitleBar option;
    initTitleBarOption(&option);
    if (event->button() == Qt::LeftButton) {
        hotSubControl = q->style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, pos, q);
        buttonHeld = true;
        // A press on the close button only redraws it sunken; the release closes the window.
        // Returning here also keeps the button from starting a drag.
        if (hotSubControl == QStyle::SC_TitleBarCloseButton) {
            q->update();
            return;
        }
    }
    // Any other press ends the expansion at once. animationStep(0) must come before
    // enterShownState(), which takes the size from the geometry.
    if (state == PopupStateExpanding) {
        steps = 0;
        animationStep(0);
        expandingTimer.stop();
        enterShownState();
    }
    QRect band = option.rect;
    band.setHeight(titleBarMetric(QStyle::PM_TitleBarHeight));
    if (dragEnabled && event->button() == Qt::LeftButton && band.contains(pos)) {
        dragging = true;
        dragStart = pos;
    }
}

void OfficePopupWindowPrivate::handleMouseRelease(QMouseEvent *event)
{
    VORLIN_Q(OfficePopupWindow);
    if (event->button() == Qt::LeftButton) {
        buttonHeld = false;
        // The place of the release decides: a press on the close button that slides off before the
        // release does not close the window.
        hotSubControl = hitTest(event->position().toPoint());
        if (hotSubControl == QStyle::SC_TitleBarCloseButton) {
            closeWindow();
            return;
        }
    }
    if (dragging) {
        dragging = false;
        dragStart = QPoint(-1, -1);
        // The dropped place becomes the current rectangle, the target and the anchor, so later
        // animations play there.
        currentRect = targetRect = q->geometry();
        position = q->geometry().bottomRight();
    }
}

void OfficePopupWindowPrivate::handleMouseMove(QMouseEvent *event)
{
    VORLIN_Q(OfficePopupWindow);
    const QPoint pos = event->position().toPoint();
    if (dragging) {
        // The window moves with the pointer, so pos returns to about dragStart after each step and
        // the difference is just the new movement.
        QRect r = q->geometry().translated(pos - dragStart);
        const QRect area = vln_availableGeometry(q);
        // A left edge of -30 with an area starting at 0 is moved to 0. Right and bottom come last
        // and therefore win for a window larger than the area.
        if (r.left() < area.left())
            r.moveLeft(area.left());
        if (r.top() < area.top())
            r.moveTop(area.top());
        if (r.right() > area.right())
            r.moveRight(area.right());
        if (r.bottom() > area.bottom())
            r.moveBottom(area.bottom());
        q->setGeometry(r);
        currentRect = targetRect = r;
        position = r.bottomRight();
        ManagerPopup::instance()->m_anchor = q->getPosition();
        return;
    }
    const bool over = q->rect().contains(pos);
    if (over != hovered) {
        hovered = over;
        q->setWindowOpacity(hovered ? 1.0 : alpha / 255.0);
    }
    // The pointer calls back a window that is going. A fading one is already at full opacity and
    // in its place, so it counts as shown at once; a moved one has to travel back.
    if (hovered && state == PopupStateCollapsing) {
        collapsingTimer.stop();
        if (animation == OfficePopupWindow::PopupAnimationFade)
            enterShownState();
        else
            startExpanding(false);
    }
    const int hot = hitTest(pos);
    if (hot != hotSubControl) {
        hotSubControl = hot;
        q->update();
    }
}

// OfficePopupWindow

OfficePopupWindow::OfficePopupWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      vln_d_ptr(new OfficePopupWindowPrivate(this))
{
    // Runs from the body because setting the style sends events to event(), which uses vln_d_ptr.
    vln_d_func()->init();
}

OfficePopupWindow::~OfficePopupWindow()
{
    VORLIN_D(OfficePopupWindow);
    // The manager must never see a destroyed window, visible or not.
    ManagerPopup::instance()->remove(this);
    d->showDelayTimer.stop();
    d->collapsingTimer.stop();
    d->expandingTimer.stop();
    QStyle *own = d->ownStyle;
    // Must come before d is deleted: dropping the style sends a style change to event(), which
    // still uses d. A style the application has set since is left in place.
    if (own != nullptr && style() == own)
        setStyle(nullptr);
    delete own;
    delete d;
    vln_d_ptr = nullptr;
}

bool OfficePopupWindow::showPopup(QWidget *parent, const QIcon &titleIcon, const QString &titleText,
        const QString &bodyText, bool closeButtonVisible)
{
    return showPopup(parent, titleIcon, titleText, bodyText, closeButtonVisible, Qt::PlainText, false);
}

bool OfficePopupWindow::showPopup(QWidget *parent, const QIcon &titleIcon, const QString &titleText,
        const QString &bodyText, bool closeButtonVisible, Qt::TextFormat bodyFormat, bool openLinks)
{
    OfficePopupWindow *window = new OfficePopupWindow(parent);
    OfficePopupWindowPrivate *d = window->vln_d_func();
    window->setTitleIcon(titleIcon);
    d->titleBar->textLabel->setTextFormat(Qt::PlainText);
    window->setTitleText(titleText);
    window->setTitleCloseButtonVisible(closeButtonVisible);
    if (QLabel *label = qobject_cast<QLabel *>(d->centralWidget)) {
        label->setTextFormat(bodyFormat);
        // QLabel would open links itself; they go through openLink() instead, which checks the
        // scheme. The window as context ends the connection along with the window whose d is
        // captured.
        label->setOpenExternalLinks(false);
        if (openLinks) {
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            QObject::connect(label, &QLabel::linkActivated, window, [d](const QString &link) { d->openLink(link); });
        } else {
            label->setTextInteractionFlags(Qt::NoTextInteraction);
        }
    }
    window->setBodyText(bodyText);
    d->dragEnabled = true;
    d->displayTime = 7500;
    d->animationSpeed = 250;
    d->alpha = 200;
    d->persistent = false;
    d->animation = PopupAnimationFade;
    window->setPosition(window->getPosition());
    // The caller gets no pointer, so the window deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->showPopup())
        return true;
    delete window;
    return false;
}

bool OfficePopupWindow::showPopup() { return showPopup(ManagerPopup::instance()->findBestPosition(this)); }

bool OfficePopupWindow::showPopup(const QPoint &pos)
{
    VORLIN_D(OfficePopupWindow);
    if (d->state != OfficePopupWindowPrivate::PopupStateHidden)
        return false;
    d->position = pos;
    // Emitted before the layout, so a slot can still change texts or widgets and have them
    // measured.
    Q_EMIT aboutToShow();
    d->layoutContents();
    // Sets the starting geometry and opacity before the window becomes visible; the other way
    // round its final look could flash first.
    d->startExpanding(true);
    setVisible(true);
    return true;
}

QWidget *OfficePopupWindow::centralWidget() const { return vln_d_func()->centralWidget; }

void OfficePopupWindow::setCentralWidget(QWidget *widget)
{
    VORLIN_D(OfficePopupWindow);
    if (widget == nullptr || widget == d->centralWidget)
        return;
    // The window owns its body: the old one is deleted, the new one adopted. setParent() hides a
    // widget, so it is shown again if the window is already open.
    delete d->centralWidget;
    d->centralWidget = widget;
    widget->setMouseTracking(true);
    widget->setParent(this);
    if (isVisible())
        widget->show();
}

OfficePopupWindow::PopupAnimation OfficePopupWindow::animation() const { return vln_d_func()->animation; }
void OfficePopupWindow::setAnimation(PopupAnimation animation) { vln_d_func()->animation = animation; }

double OfficePopupWindow::transparency() const { return vln_d_func()->alpha / 255.0; }

void OfficePopupWindow::setTransparency(double transparency)
{
    // Out-of-range values would wrap the opacity around; NaN counts as opaque.
    const double x = qIsNaN(transparency) ? 1.0 : qBound(0.0, transparency, 1.0);
    // Despite the name, 1.0 is opaque. The value is cut to whole steps: 0.5 becomes 127 and reads
    // back as about 0.498.
    vln_d_func()->alpha = int(x * 255);
}

int OfficePopupWindow::displayTime() const { return vln_d_func()->displayTime; }

void OfficePopupWindow::setDisplayTime(int time)
{
    VORLIN_D(OfficePopupWindow);
    d->displayTime = time;
    d->persistent = time < 0;
}

int OfficePopupWindow::animationSpeed() const { return vln_d_func()->animationSpeed; }
void OfficePopupWindow::setAnimationSpeed(int speed) { vln_d_func()->animationSpeed = speed; }

QIcon OfficePopupWindow::titleIcon() const { return vln_d_func()->titleIcon; }

void OfficePopupWindow::setTitleIcon(const QIcon &icon)
{
    VORLIN_D(OfficePopupWindow);
    d->titleBar->iconLabel->setVisible(!icon.isNull());
    d->titleIcon = icon;
}

QString OfficePopupWindow::titleText() const { return vln_d_func()->titleText; }

void OfficePopupWindow::setTitleText(const QString &text)
{
    VORLIN_D(OfficePopupWindow);
    d->titleText = text;
    d->titleBar->textLabel->setText(text);
    d->titleBar->textLabel->setVisible(!text.isEmpty());
}

QString OfficePopupWindow::bodyText() const { return vln_d_func()->bodyText; }

void OfficePopupWindow::setBodyText(const QString &text)
{
    VORLIN_D(OfficePopupWindow);
    d->bodyText = text;
    if (QLabel *label = qobject_cast<QLabel *>(d->centralWidget))
        label->setText(text);
}

bool OfficePopupWindow::isTitleCloseButtonVisible() const { return vln_d_func()->closeButtonVisible; }
void OfficePopupWindow::setTitleCloseButtonVisible(bool visible) { vln_d_func()->closeButtonVisible = visible; }
QPixmap OfficePopupWindow::closeButtonPixmap() const { return vln_d_func()->closePixmap; }
void OfficePopupWindow::setCloseButtonPixmap(const QPixmap &pixmap) { vln_d_func()->closePixmap = pixmap; }
OfficePopupWindow::PopupLocation OfficePopupWindow::location() const { return vln_d_func()->location; }
void OfficePopupWindow::setLocation(PopupLocation location) { vln_d_func()->location = location; }
bool OfficePopupWindow::dragDropEnabled() const { return vln_d_func()->dragEnabled; }
void OfficePopupWindow::setDragDropEnabled(bool enabled) { vln_d_func()->dragEnabled = enabled; }

QPoint OfficePopupWindow::getPosition() const
{
    const OfficePopupWindowPrivate *d = vln_d_func();
    // Only both coordinates at -1 mean no position; a single -1 is a valid one, as on a screen to
    // the left.
    if (d->position.x() != -1 || d->position.y() != -1)
        return d->position;
    const QRect a = vln_availableGeometry(this);
    if (d->location == PopupLocationCenter) {
        const QSize s = geometry().size();
        // The anchor is the centre plus half the size: an area of 1920 by 1080 from 0 and a window
        // of 200 by 100 give (1059, 589).
        return QPoint((a.left() + a.right()) / 2 + s.width() / 2, (a.top() + a.bottom()) / 2 + s.height() / 2);
    }
    return a.bottomRight();
}

void OfficePopupWindow::setPosition(const QPoint &pos) { vln_d_func()->position = pos; }

QSize OfficePopupWindow::sizeHint() const
{
    const OfficePopupWindowPrivate *d = vln_d_func();
    StyleOptionPopupTitleBar title;
    d->initTitleBarOption(&title);
    const int th = d->titleBarMetric(QStyle::PM_TitleBarHeight);
    const int fw = d->titleBarMetric(QStyle::PM_DefaultFrameWidth);
    const QSize central = d->centralSize(true);
    const QSize barHint = d->titleBar->sizeHint();
    int e = barHint.height();
    if (barHint == QSize(0, 0) && d->closeButtonVisible)
        e = style()->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarCloseButton, this).height();
    // A thin band is topped up with the height of the title row. A metric of 6 and a short title
    // 16 high make 22; with a body of 200 by 60 and a frame width of 1 the window is then 206 by
    // 88.
    const QRect titleRect = title.rect.united(QRect(0, 0, barHint.width(), th < 8 ? th + e : th));
    return QSize(qMax(central.width() + 2 * (fw + 2), title.rect.width()),
            titleRect.height() + central.height() + 2 * (fw + 2));
}

void OfficePopupWindow::closePopup() { vln_d_func()->closeWindow(); }

void OfficePopupWindow::showDelayTimer()
{
    VORLIN_D(OfficePopupWindow);
    // The timer keeps running, so it asks again after another display time: with 7500 ms and the
    // pointer over the window at the end, the next chance is at 15 seconds.
    if (d->hovered)
        return;
    d->showDelayTimer.stop();
    d->startCollapsing();
}

void OfficePopupWindow::collapsingTimer()
{
    VORLIN_D(OfficePopupWindow);
    d->animationStep(d->steps);
    // steps is read before it is lowered: from 3 the ticks run with 3, 2 and 1, and the one with 1
    // has just landed on the target.
    if (d->steps-- <= 1) {
        d->collapsingTimer.stop();
        if (!d->persistent)
            d->closeWindow();
    }
}

void OfficePopupWindow::expandingTimer()
{
    VORLIN_D(OfficePopupWindow);
    d->animationStep(d->steps);
    if (d->steps-- <= 1) {
        d->expandingTimer.stop();
        d->enterShownState();
    }
}

bool OfficePopupWindow::event(QEvent *event)
{
    VORLIN_D(OfficePopupWindow);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        d->handleMousePress(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        d->handleMouseRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        d->handleMouseMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Show:
        ManagerPopup::instance()->append(this);
        break;
    case QEvent::Hide:
        Q_EMIT aboutToHide();
        // However it was hidden, the window is done: a hidden alert that kept
        // collapsing could never be shown again.
        d->showDelayTimer.stop();
        d->collapsingTimer.stop();
        d->expandingTimer.stop();
        d->state = OfficePopupWindowPrivate::PopupStateHidden;
        d->hovered = false;
        d->dragging = false;
        d->buttonHeld = false;
        ManagerPopup::instance()->remove(this);
        break;
    case QEvent::StyleChange:
        // The helper refreshes its colours first, because updateTitleColors() reads the title
        // colour from it.
        if (PopupDrawHelper *helper = qobject_cast<PopupDrawHelper *>(style()))
            helper->updateColors();
        if (qobject_cast<PopupOffice2003DrawHelper *>(style()) != nullptr)
            d->palette = palette();
        d->updateTitleColors();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void OfficePopupWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    VORLIN_D(OfficePopupWindow);
    QPainter painter(this);
    QStyleOptionFrame frame;
    d->initFrameOption(&frame);
    style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, this);
    StyleOptionPopupTitleBar title;
    d->initTitleBarOption(&title);
    style()->drawComplexControl(QStyle::CC_TitleBar, &title, &painter, this);
}

void OfficePopupWindow::enterEvent(QEnterEvent *event)
{
    Q_UNUSED(event);
    // Entering is played as a move at (1, 1), inside the window, so hovering is handled in one
    // place of the code. No button is down.
    QMouseEvent move(QEvent::MouseMove, QPointF(1.0, 1.0), QPointF(1.0, 1.0), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    vln_d_func()->handleMouseMove(&move);
}

void OfficePopupWindow::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    // (-1, -1) lies outside the window: this ends the hover, restores the opacity and clears a
    // highlighted close button.
    QMouseEvent move(QEvent::MouseMove, QPointF(-1.0, -1.0), QPointF(-1.0, -1.0), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    vln_d_func()->handleMouseMove(&move);
}

VORLIN_END_NAMESPACE
