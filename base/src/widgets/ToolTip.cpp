/*
 * Shows one tip window at a time and decides when it is reused, moved or closed. showToolTip()
 * either updates the visible tip or builds a new one, and in both cases content comes first, then
 * the owner, then the position, because each step depends on the size left by the one before.
 * Setters end in the private refresh(), which sizes the window from sizeHint(); paintEvent() lays
 * out title, icon and body with matching offsets. An application-wide event filter and two timers
 * end the tip, and all of these paths lead to closeToolTip().
 */
#include "widgets/ToolTip.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/private/qeffects_p.h>

#include "dpi/DPIHelper.h"
#include "style/CommonStyle_p.h"
#include "widgets/ToolTip_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Set by the constructor and cleared by the destructor. A closed tip stays here until its deferred
// deletion runs, which is why callers also test isVisible().
ToolTip *currentTip = nullptr;
// Read once per tip, in the constructor, so a change affects the next tip and not the one on
// screen.
ToolTip::WrapMode currentWrapMode = ToolTip::LabelWrap;
bool iconsVisible = true;

const int textFlags = Qt::TextExpandTabs | Qt::TextHideMnemonic;
} // namespace

// Removes keyboard shortcut marks before text goes to the label. "&Open" gives "Open", "Save &&
// Exit" gives "Save & Exit", and "Open (&O)..." gives "Open...". The painted title and body don't
// pass through here; Qt::TextHideMnemonic does the job for them.
QString ToolTipPrivate::removeMnemonics(const QString &text)
{
    QString result;
    const int n = int(text.size());
    for (int i = 0; i < n;) {
        const QChar c = text.at(i);
        // Matches exactly four characters such as "(&F)". The test for a second ampersand keeps
        // "(&&)" out, which the code below turns into "(&)".
        if (c == QLatin1Char('(') && i + 3 < n && text.at(i + 1) == QLatin1Char('&')
                && text.at(i + 2) != QLatin1Char('&') && text.at(i + 3) == QLatin1Char(')')) {
            // Blanks already copied in front of the bracket go too, or "Open (&O)" would end in a
            // space.
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            i += 4;
            continue;
        }
        if (c == QLatin1Char('&')) {
            // Copies the character after the ampersand unread, so "&&" yields one ampersand; a
            // lone ampersand at the very end is dropped.
            if (i + 1 < n)
                result += text.at(i + 1);
            i += 2;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

// Called after each content change. The label must have its new text and size before adjustSize(),
// because the tip's sizeHint() asks the label for its own hint.
void ToolTipPrivate::refresh()
{
    VORLIN_Q(ToolTip);
    if (label) {
        label->setText(removeMnemonics(text));
        label->setWordWrap(true);
        label->resize(label->sizeHint());
    }
    q->adjustSize();
    q->updateGeometry();
    q->update(q->contentsRect());
}

// A tool button as owner dictates the size through its style, so the tip shows the icon as large
// as the button's style does. Otherwise the icon is fitted into the tip's current rectangle. The
// flag written to large chooses the layout in sizeHint() and paintEvent(): above 16 pixels, or for
// a button with text under its icon, the icon stands beside the body instead of the title.
QSize ToolTipPrivate::iconSize(bool *large) const
{
    const ToolTip *q = vln_q_func();
    if (auto *button = qobject_cast<QToolButton *>(owner.data())) {
        const bool underIcon = button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        const int side = q->style()->pixelMetric(
                underIcon ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize, nullptr, button);
        *large = underIcon || side > 16;
        return QSize(side, side);
    }
    QSize bound = q->rect().adjusted(3, 3, -3, -3).size();
    // A scalable icon (an icon font) answers whatever it is asked, and the tip's rectangle depends on
    // the icon: such an icon gets the style's large icon size instead of growing with the tip.
    if (icon.availableSizes().isEmpty()) {
        const int large = q->style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, q);
        bound = bound.boundedTo(QSize(large, large));
    }
    const QSize size = icon.actualSize(bound);
    *large = size.height() > 16;
    return size;
}

ToolTip::ToolTip(const QString &title, const QString &text, const QIcon &icon, QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), vln_d_ptr(new ToolTipPrivate)
{
    VORLIN_D(ToolTip);
    d->vln_q_ptr = this;
    // The old tip's destructor sets currentTip to null, so the deletion has to come before the new
    // tip is stored.
    delete currentTip;
    currentTip = this;

    const int frameWidth = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    // The label exists only in this mode. Everywhere else a null label means that the body is
    // painted directly.
    if (currentWrapMode == LabelWrap) {
        d->label = new QLabel(this);
        d->label->setForegroundRole(QPalette::ToolTipText);
        d->label->setBackgroundRole(QPalette::ToolTipBase);
        d->label->setPalette(QToolTip::palette());
        d->label->setFont(QToolTip::font());
        d->label->ensurePolished();
        d->label->setMargin(frameWidth + 1);
        d->label->setFrameStyle(QFrame::NoFrame);
    }
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    d->margin = frameWidth + 1;
    setFrameStyle(QFrame::NoFrame);
    // Filtering the application object shows the tip events of other widgets, which it needs in
    // order to close on a click, wheel turn or focus change elsewhere. Qt drops the filter when
    // the tip is destroyed.
    qApp->installEventFilter(this);
    // The style answers from 0 to 255 and the window wants 0.0 to 1.0: 255 gives 1.0 and 51 gives
    // 0.2.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);

    d->icon = iconsVisible ? icon : QIcon();
    // Needed even though reuseTip() follows, because setText() and setTitle() return early for
    // unchanged strings and the icon would then not count in the size.
    d->refresh();
    reuseTip(title, text);
}

ToolTip::~ToolTip()
{
    // Guards against clearing the pointer when another tip has already taken the place.
    if (currentTip == this)
        currentTip = nullptr;
    delete vln_d_ptr;
}

ToolTip *ToolTip::instance()
{
    return currentTip;
}

bool ToolTip::isToolTipVisible()
{
    return currentTip && currentTip->isVisible();
}

void ToolTip::setWrapMode(WrapMode mode)
{
    // Any value other than LabelWrap is stored as FixedWidthWrap.
    currentWrapMode = mode == LabelWrap ? LabelWrap : FixedWidthWrap;
}

ToolTip::WrapMode ToolTip::wordWrap()
{
    return currentWrapMode;
}

void ToolTip::setIconVisible(bool visible)
{
    iconsVisible = visible;
}

bool ToolTip::isIconVisible()
{
    return iconsVisible;
}

// Entry point for showing, changing and hiding. An empty text means hide, even if a title is
// given. With a tip on screen the window is reused, and nothing happens if text, title, owner and
// area still match; otherwise a new tip is built and shown with the effect enabled in the
// application.
void ToolTip::showToolTip(
        const QPoint &pos, const QString &title, const QString &text, const QIcon &icon, QWidget *widget)
{
    if (currentTip && currentTip->isVisible()) {
        if (text.isEmpty()) {
            currentTip->hideTip();
            return;
        }
        if (!currentTip->fadingOut()) {
            const QPoint local = widget ? widget->mapFromGlobal(pos) : pos;
            if (currentTip->tipChanged(local, text, title, widget)) {
                // The icon is set before reuseTip() because that call computes the final size from
                // title, text and icon together.
                currentTip->setIcon(iconsVisible ? icon : QIcon());
                currentTip->reuseTip(title, text);
                currentTip->setTipRect(widget, QRect());
                currentTip->placeTip(pos, widget);
            }
        }
        return;
    }
    if (text.isEmpty())
        return;

    auto *tip = new ToolTip(title, text, icon, widget);
    tip->setTipRect(widget, QRect());
    tip->placeTip(pos, widget);
    // Fading wins if both effects are enabled. The effect functions show the tip themselves, so
    // showNormal() is only for the case without effects.
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        qFadeEffect(tip);
    else if (QApplication::isEffectEnabled(Qt::UI_AnimateTooltip))
        qScrollEffect(tip);
    else
        tip->showNormal();
}

void ToolTip::hideToolTip()
{
    if (currentTip && currentTip->isVisible())
        currentTip->hideTip();
}

QString ToolTip::title() const
{
    return vln_d_func()->title;
}

void ToolTip::setTitle(const QString &title)
{
    VORLIN_D(ToolTip);
    if (d->title == title)
        return;
    d->title = title;
    d->refresh();
}

QString ToolTip::text() const
{
    return vln_d_func()->text;
}

void ToolTip::setText(const QString &text)
{
    VORLIN_D(ToolTip);
    if (d->text == text)
        return;
    d->text = text;
    d->refresh();
}

QIcon ToolTip::icon() const
{
    return vln_d_func()->icon;
}

void ToolTip::setIcon(const QIcon &icon)
{
    VORLIN_D(ToolTip);
    d->icon = icon;
    d->refresh();
}

int ToolTip::margin() const
{
    return vln_d_func()->margin;
}

void ToolTip::setMargin(int margin)
{
    VORLIN_D(ToolTip);
    if (d->margin == margin)
        return;
    d->margin = margin;
    d->refresh();
}

// Stores whose tip this is and the area, in that widget's coordinates, in which it stays valid. A
// null rectangle means no area and is also accepted without a widget.
void ToolTip::setTipRect(QWidget *widget, const QRect &rect)
{
    VORLIN_D(ToolTip);
    if (!rect.isNull() && !widget) {
        qWarning("ToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    const bool ownerChanged = d->owner != widget;
    d->owner = widget;
    // A new owner can change the icon size, see iconSize(), so the tip is measured again; a new
    // area alone changes nothing visible.
    d->tipRect = rect;
    if (ownerChanged)
        d->refresh();
}

void ToolTip::reuseTip(const QString &title, const QString &text)
{
    VORLIN_D(ToolTip);
    setText(text);
    setTitle(title);
    const QFontMetrics metrics(font());
    // One more pixel of height for fonts with a descent of exactly 2 and an ascent of at least 11.
    // A hint of 120 by 30 then becomes 121 by 31.
    const int extraHeight = (metrics.descent() == 2 && metrics.ascent() >= 11) ? 1 : 0;
    resize(sizeHint() + QSize(1, extraHeight));
    restartExpireTimer();
    d->hideTimer.stop();
}

// Keeps the tip on the screen, first by flipping it to the other side of the position and then by
// clamping. On a screen with x from 0 to 1919, a 200 wide tip at x = 1900 would end at 2100, so it
// moves by 204 to 1696.
void ToolTip::placeTip(const QPoint &pos, QWidget *widget)
{
    const QRect screen = vln_screenGeometry(pos, widget);
    const int w = width();
    const int h = height();
    QPoint p = pos;
    if (p.x() + w > screen.right())
        p.rx() -= w + 4;
    if (p.y() + h > screen.bottom())
        p.ry() -= h + 24;
    if (p.y() < screen.top())
        p.setY(screen.top());
    // QRect::right() is the last pixel inside, hence the + 1. The left edge is checked after the
    // right one, so a tip wider than the screen starts at the left border and its beginning stays
    // readable.
    if (p.x() + w > screen.right())
        p.setX(screen.right() + 1 - w);
    if (p.x() < screen.left())
        p.setX(screen.left());
    if (p.y() + h > screen.bottom())
        p.setY(screen.bottom() + 1 - h);
    move(p);
}

// Tells whether a request differs from what is shown. Without an area only the contents and owner
// count; with one, a position outside it also counts as a change.
bool ToolTip::tipChanged(const QPoint &pos, const QString &text, const QString &title, QObject *object)
{
    VORLIN_D(ToolTip);
    if (d->text != text || d->title != title || object != d->owner.data())
        return true;
    if (d->tipRect.width() == 0 && d->tipRect.height() == 0)
        return false;
    return !d->tipRect.contains(pos);
}

void ToolTip::restartExpireTimer()
{
    VORLIN_D(ToolTip);
    // Ten seconds, plus 40 ms for each character beyond 100: 150 characters give 10000 + 40 * 50 =
    // 12000 ms.
    const int interval = 10000 + 40 * qMax(0, int(d->text.size()) - 100);
    d->expireInterval = interval;
    ++d->expireStarts;
    d->expireTimer.start(interval, Qt::CoarseTimer, this);
    d->hideTimer.stop();
}

void ToolTip::hideTip()
{
    VORLIN_D(ToolTip);
    // A running timer is left alone, so repeated leave events don't push the hiding further away
    // than 300 ms after the first.
    if (!d->hideTimer.isActive())
        d->hideTimer.start(300, Qt::CoarseTimer, this);
}

// Closes at once but defers deletion, because this runs inside the tip's own event handlers, where
// a direct delete would destroy the object still in use.
void ToolTip::closeToolTip()
{
    close();
    deleteLater();
}

bool ToolTip::fadingOut() const
{
    return vln_d_func()->fadingOut;
}

bool ToolTip::event(QEvent *event)
{
    VORLIN_D(ToolTip);
    if (event->type() == QEvent::PaletteChange && d->label)
        d->label->setPalette(palette());
    return QFrame::event(event);
}

// Sees events of all objects in the application. It returns false throughout, so the click or key
// focus that closes the tip still reaches its target.
bool ToolTip::eventFilter(QObject *watched, QEvent *event)
{
    VORLIN_D(ToolTip);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        closeToolTip();
        break;
    case QEvent::Leave:
        hideTip();
        break;
    case QEvent::MouseMove:
        // The event position is relative to the watched object, so it can be compared with tipRect
        // only if that object is the owner.
        if (watched == d->owner.data() && !d->tipRect.isEmpty()) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!d->tipRect.contains(pos))
                hideTip();
        }
        break;
    default:
        break;
    }
    return false;
}

void ToolTip::timerEvent(QTimerEvent *event)
{
    VORLIN_D(ToolTip);
    // Both timers end the tip the same way, and both are stopped so that the other cannot fire
    // while deletion is pending.
    if (event->timerId() == d->hideTimer.timerId() || event->timerId() == d->expireTimer.timerId()) {
        d->hideTimer.stop();
        d->expireTimer.stop();
        closeToolTip();
        return;
    }
    QFrame::timerEvent(event);
}

void ToolTip::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(ToolTip);
    if (!d->tipRect.isEmpty()) {
        // The pointer is over the tip itself here, so its global position is mapped to the owner,
        // in whose coordinates tipRect is stored.
        QPoint pos = event->globalPosition().toPoint();
        if (d->owner)
            pos = d->owner->mapFromGlobal(pos);
        if (!d->tipRect.contains(pos))
            hideTip();
    }
    QFrame::mouseMoveEvent(event);
}

// Adds up the same parts that paintEvent() places: frame and margins, title line, icon and body.
// Changing an offset in one method means checking the other.
QSize ToolTip::sizeHint() const
{
    const ToolTipPrivate *d = vln_d_func();
    const QMargins contents = contentsMargins();
    const int m = d->margin;
    // The 6 is the inset of 3 pixels on each side that paintEvent() adds to the margin. With a
    // margin of 3 and no frame margins this makes 12.
    const int extraW = contents.left() + contents.right() + 2 * m + 6;
    const int extraH = contents.top() + contents.bottom() + 2 * m + 6;

    int titleW = 0;
    int titleH = 0;
    if (!d->title.isEmpty()) {
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        const QFontMetrics metrics(bold);
        const QRect box = metrics.boundingRect(
                QRect(0, 0, 80 * metrics.averageCharWidth(), 2000), Qt::TextSingleLine | textFlags, d->title);
        titleW = box.width();
        titleH = box.height() + 15;
    }

    int reserve = 0;
    int iconH = 0;
    if (!d->icon.isNull()) {
        // A large icon takes its own column left of the body, so a 32 wide icon reserves 37. A
        // small icon widens the title line instead, if there is a title.
        bool large = false;
        const QSize icon = d->iconSize(&large);
        iconH = icon.height();
        if (large)
            reserve = icon.width() + 5;
        else if (!d->title.isEmpty())
            titleW += icon.width() + 1;
        else
            reserve = icon.height() + 3;
    }

    QSize body;
    if (d->label) {
        body = d->label->sizeHint();
    } else {
        // The wrap width is what remains of the limit: 160 - 12 = 148 pixels for a margin of 3.
        // The height of 2000 only gives the text room to wrap.
        body = fontMetrics()
                       .boundingRect(QRect(0, 0, d->widthLimit - extraW, 2000), Qt::TextWordWrap | textFlags, d->text)
                       .size();
    }
    int width = reserve + body.width();
    // Icon and body stand side by side, so the taller one sets the height before the title is
    // added.
    int height = qMax(body.height(), iconH);
    if (!d->title.isEmpty()) {
        width = qMax(width, titleW) + style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        height += titleH;
    }
    return QSize(extraW + width, extraH + height);
}

// Paints from top to bottom and shrinks the body rectangle as parts are placed: a small icon moves
// title and body to the right, the title moves the body down, and a large icon then moves only the
// body.
void ToolTip::paintEvent(QPaintEvent *event)
{
    VORLIN_D(ToolTip);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawFrame(&painter);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &frame, &painter, this);

    const int m = d->margin;
    QRect body = contentsRect().adjusted(m + 3, m + 3, -(m + 3), -(m + 3));
    QRect titleRect(body.left() + m, body.top() + m, body.right() - m, body.bottom());

    bool large = false;
    const QSize icon = d->icon.isNull() ? QSize() : d->iconSize(&large);
    if (!d->icon.isNull() && !large) {
        const QRect iconRect(QPoint(body.left(), titleRect.top()), icon);
        d->icon.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::On);
        titleRect.setLeft(titleRect.left() + icon.width() + 1);
        body.setLeft(body.left() + icon.width() + 3);
    }
    if (!d->title.isEmpty()) {
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        painter.save();
        painter.setFont(bold);
        const int flags = Qt::TextSingleLine | textFlags;
        style()->drawItemText(&painter, titleRect, flags, palette(), isEnabled(), d->title, QPalette::ToolTipText);
        // Has to be measured before restore(), while the painter still uses the bold font.
        const QRect used = painter.fontMetrics().boundingRect(titleRect, flags, d->title);
        painter.restore();
        body.setTop(body.top() + used.height() + 12);
    }
    if (!d->icon.isNull() && large) {
        const QPixmap pixmap = CommonStylePrivate::preparePixmap(d->icon, icon, QIcon::Normal, QIcon::On, this);
        const QRect iconRect(body.topLeft(), icon);
        style()->drawItemPixmap(&painter, iconRect, Qt::AlignCenter, pixmap);
        body.setLeft(body.left() + icon.width() + 4);
    }
    // The label is a child widget that paints itself, so here it only needs its position below the
    // title and beside the icon.
    if (d->label)
        d->label->move(body.topLeft());
    else
        style()->drawItemText(
                &painter, body, Qt::TextWordWrap | textFlags, palette(), isEnabled(), d->text, QPalette::ToolTipText);
    Q_UNUSED(event);
}

void ToolTip::resizeEvent(QResizeEvent *event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    // The mask depends on the size, so it is asked for again on each resize. A style that returns
    // no mask leaves the window shape unchanged.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QFrame::resizeEvent(event);
}

VORLIN_END_NAMESPACE
