/*
 * Implements a pane that hosts one widget under a caption, with a close button in the corner.
 * Layout starts from the container's rectangle, which leaves a margin around it and a strip on the
 * inner edge, and the hosted widget fills the container below the caption. Showing and hiding
 * never animate the live widgets: a picture of them is put on the fade widget and moved or faded,
 * while the real container is placed directly. The base class's two animations are reused for both
 * directions, so each start stops and retargets them first.
 */
#include "panes/NavigationPane_p.h"

#include <QtGui/QPainter>
#include <VorlinBase/SegoeMDL2Font.h>

#include "common/NavigationHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

// -- NavigationPanelContainer -----------------------------------------------------------------------------------

NavigationPanelContainer::NavigationPanelContainer(QWidget *parent) : QWidget(parent)
{
    // Qt then leaves the area unerased before painting, and the background painted by the pane
    // stays visible behind the caption.
    setAttribute(Qt::WA_NoSystemBackground);
}

QSize NavigationPanelContainer::sizeHint() const
{
    // The sample text keeps the height of a normal line when there is no caption.
    const QRect b = fontMetrics().boundingRect(caption.isEmpty() ? QStringLiteral("Ag") : caption);
    return QSize(b.width() + 2, b.height() + 2);
}

void NavigationPanelContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    const QWidget *pane = parentWidget();
    // The container paints no background of its own, so the text colour is chosen against the pane
    // that shows through it.
    const QColor background = pane ? pane->palette().color(group, pane->backgroundRole()) : palette().color(group, QPalette::Window);
    painter.setPen(NavigationHelpers::brightTextOn(palette(), group, background));
    painter.setFont(font());
    painter.drawText(QRectF(0, 0, width() - 1, height() - 1), caption, QTextOption(Qt::AlignLeft | Qt::AlignTop));
}

// -- NavigationCloseButton --------------------------------------------------------------------------------------

NavigationCloseButton::NavigationCloseButton(QWidget *parent) : QAbstractButton(parent)
{
    // Requests a repaint when the mouse enters or leaves, which the opacity change in paintEvent()
    // depends on.
    setAttribute(Qt::WA_Hover);
}

QSize NavigationCloseButton::sizeHint() const
{
    return QSize(24, 24);
}

void NavigationCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Built at the first paint and then shared by every close button.
    static const QIcon icon = SegoeMDL2Font::icon(SegoeMDL2Font::ChromeClose, QColor());
    if (!underMouse())
        painter.setOpacity(0.5);
    // Leaves a fifth of the height free on each side: at 24 pixels int(4.8) is 4, so the icon gets
    // 16 by 16.
    const int inset = int(height() * 0.2);
    icon.paint(&painter, rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter,
            isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
}

// -- NavigationSidePane -----------------------------------------------------------------------------------------

NavigationSidePane::NavigationSidePane(NavigationBar *bar) : NavigationPane(*new NavigationSidePanePrivate, bar)
{
    VORLIN_D(NavigationSidePane);
    d->container = new NavigationPanelContainer(this);
    d->container->caption = NavigationSidePane::tr("Untitled");
    d->closeButton = new NavigationCloseButton(this);
    connect(d->closeButton, &QAbstractButton::clicked, this, &NavigationSidePane::closeClicked);
    d->flyoutWidth = 6;
}

NavigationSidePane::~NavigationSidePane() = default;

QWidget *NavigationSidePane::widget() const
{
    return vln_d_func()->widget;
}

void NavigationSidePane::setWidget(QWidget *widget)
{
    VORLIN_D(NavigationSidePane);
    // Settles the style's font and palette first, since both are copied to the widget below.
    ensurePolished();
    d->widget = widget;
    if (widget) {
        widget->setParent(d->container);
        widget->setFont(font());
        widget->setPalette(palette());
        // setParent() hides a widget even if it was visible before, so it has to be shown again.
        widget->show();
    }
    updateLayout();
}

QString NavigationSidePane::caption() const
{
    const NavigationSidePanePrivate *d = vln_d_func();
    return d->container ? d->container->caption : QString();
}

void NavigationSidePane::setCaption(const QString &caption)
{
    VORLIN_D(NavigationSidePane);
    if (d->container)
        d->container->caption = caption;
}

Qt::Alignment NavigationSidePane::alignment() const
{
    return vln_d_func()->alignment;
}

void NavigationSidePane::setAlignment(const Qt::Alignment &alignment)
{
    vln_d_func()->alignment = alignment;
}

QWidget *NavigationSidePane::closeButton() const
{
    return vln_d_func()->closeButton;
}

QSize NavigationSidePane::sizeHint() const
{
    const NavigationSidePanePrivate *d = vln_d_func();
    if (!d->widget)
        return QSize(250, 1);
    // A hint near the int limit must not wrap when the margins are added.
    const qint64 wanted = qint64(d->widget->sizeHint().width()) + 55;
    // A widget hint of 300 gives 355, a hint of 100 gives the minimum of 250, and the upper bound
    // is 16777216. The height is a token value of 1.
    return QSize(int(qBound(qint64(250), wanted, qint64(1) << 24)), 1);
}

QRect NavigationSidePane::getContainerRect() const
{
    const NavigationSidePanePrivate *d = vln_d_func();
    const int w = width();
    const int h = height();
    const int i = d->flyoutWidth;
    // The corners given to QRect are inclusive, hence 26 for a margin of 25. In a pane 300 wide
    // with a strip of 6, the container spans x 25 to 268 on the left side and 31 to 274 on the
    // right, 244 pixels either way.
    if (d->alignment == Qt::AlignLeft)
        return QRect(QPoint(25, 25), QPoint(w - i - 26, h - 26));
    return QRect(QPoint(i + 25, 25), QPoint(w - 26, h - 26));
}

void NavigationSidePane::updateLayout()
{
    VORLIN_D(NavigationSidePane);
    if (!d->widget || !d->container)
        return;
    // The application may have deleted the close button: the pane's widget is laid out all the same.
    if (d->closeButton) {
        const QSize s = d->closeButton->sizeHint();
        // Centres the button in the 64-pixel caption strip: with a size of 24 in a pane 300 wide
        // it lands at x 271, y 20.
        d->closeButton->setGeometry(
                QRect(width() - 6 - (s.width() - 1), (64 - s.height()) / 2, s.width(), s.height()));
    }
    d->container->setGeometry(getContainerRect());
    const QRect area(QPoint(0, 64), QPoint(d->container->width() - 1, d->container->height() - 1));
    // The area is in container coordinates. A container 64 pixels high or less has no room below
    // the caption, and the widget then gets an empty rectangle instead of a negative size.
    d->widget->setGeometry(area.isValid() ? area : QRect(0, 64, 0, 0));
}

void NavigationSidePane::closeClicked(bool)
{
    hidePanel();
}

void NavigationSidePane::startShowAnimation()
{
    VORLIN_D(NavigationSidePane);
    if (!d->container || !d->fadeWidget)
        return;
    const QRect c = getContainerRect();
    // One full pane width towards the pane's own edge puts the container outside the visible area:
    // x 31 becomes 331 in a right-hand pane 300 wide.
    const int shift = d->alignment == Qt::AlignLeft ? -width() : width();
    const QRect shifted = c.translated(shift, 0);
    d->container->setGeometry(shifted);
    // The last hide may have left the fade widget on the pane's parent; the rectangles used here
    // are in pane coordinates.
    d->fadeWidget->setParent(this);
    d->fadeWidget->setGeometry(c);
    {
        // The picture is of the container at its final size.
        d->container->resize(c.size());
        d->fadeWidget->setPixmap(d->container->grab());
    }
    d->fadeWidget->show();
    d->fadeWidget->raise();
    // QPropertyAnimation refuses a new target while it is running, so both are stopped before
    // setTargetObject().
    d->geometryAnimation->stop();
    d->fadeAnimation->stop();
    d->geometryAnimation->setTargetObject(d->fadeWidget);
    d->geometryAnimation->setDuration(450);
    d->geometryAnimation->setEasingCurve(QEasingCurve::OutExpo);
    d->geometryAnimation->setStartValue(shifted);
    d->geometryAnimation->setEndValue(c);
    d->fadeAnimation->setTargetObject(d->fadeWidget);
    d->fadeAnimation->setDuration(450);
    d->fadeAnimation->setEasingCurve(QEasingCurve::InCubic);
    d->fadeAnimation->setStartValue(0.0);
    d->fadeAnimation->setEndValue(1.0);
    d->geometryAnimation->start();
    d->fadeAnimation->start();
    // The fade widget was just raised over everything in the pane, so the button has to go back on
    // top to stay visible and clickable.
    if (d->closeButton)
        d->closeButton->raise();
}

void NavigationSidePane::moveAnimationFinished()
{
    VORLIN_D(NavigationSidePane);
    // The picture has arrived, so the live container takes the same rectangle, read from the
    // animation rather than worked out again.
    if (d->container)
        d->container->setGeometry(d->geometryAnimation->endValue().toRect());
}

void NavigationSidePane::startHideAnimation()
{
    VORLIN_D(NavigationSidePane);
    if (!d->fadeWidget)
        return;
    d->geometryAnimation->stop();
    // The picture must remain visible after the pane is hidden, so it moves to the pane's parent
    // and takes the pane's geometry there. Doing this before grab() also keeps the old picture out
    // of the new one.
    d->fadeWidget->setParent(parentWidget());
    d->fadeWidget->setGeometry(geometry());
    d->fadeWidget->setPixmap(grab());
    d->fadeWidget->show();
    d->fadeWidget->raise();
    d->fadeAnimation->stop();
    d->fadeAnimation->setTargetObject(d->fadeWidget);
    d->fadeAnimation->setDuration(200);
    d->fadeAnimation->setEasingCurve(QEasingCurve::Linear);
    d->fadeAnimation->setStartValue(1.0);
    d->fadeAnimation->setEndValue(0.0);
    d->fadeAnimation->start();
    // A show cut short leaves the container outside; put it back for the next time.
    if (d->container)
        d->container->setGeometry(getContainerRect());
}

void NavigationSidePane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(&painter, vln_d_func()->alignment == Qt::AlignLeft ? CustomLayout::LeftArea : CustomLayout::RightArea);
}

void NavigationSidePane::resizeEvent(QResizeEvent *event)
{
    NavigationPane::resizeEvent(event);
    updateLayout();
}

VORLIN_END_NAMESPACE
