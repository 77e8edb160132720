#include "controls/RibbonButton_p.h"

#include <QtGui/QActionEvent>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>

#include <VorlinBase/CommonStyle.h>

#include "controls/RibbonControl.h"
#include "group/RibbonGroup.h"
#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

RibbonButton::RibbonButton(QWidget *parent)
    : QToolButton(parent), vln_d_ptr(new RibbonButtonPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
    setAutoRaise(true);
}

RibbonButton::~RibbonButton()
{
    delete vln_d_ptr;
}

bool RibbonButton::wordWrap() const
{
    return vln_d_func()->wordWrap;
}

void RibbonButton::setWordWrap(bool wrap)
{
    VORLIN_D(RibbonButton);
    if (d->wordWrap == wrap)
        return;
    d->wordWrap = wrap;
    d->dropCache();
    updateIconSize();
}

bool RibbonButton::isLargeIcon() const
{
    return vln_d_func()->largeIcon;
}

// Takes effect at the next cache drop on purpose: containers set it and then re-style.
void RibbonButton::setLargeIcon(bool large)
{
    vln_d_func()->largeIcon = large;
}

bool RibbonButton::simplifiedMode() const
{
    return vln_d_func()->simplified;
}

void RibbonButton::setSimplifiedMode(bool simplified)
{
    VORLIN_D(RibbonButton);
    if (d->simplified == simplified)
        return;
    d->simplified = simplified;
    d->dropCache();
    updateIconSize();
    if (simplified) {
        if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            d->savedStyle = Qt::ToolButtonTextUnderIcon;
            setToolButtonStyle(Qt::ToolButtonIconOnly);
            d->largeIcon = toolButtonStyle() != Qt::ToolButtonIconOnly;
        }
    } else if (d->savedStyle == Qt::ToolButtonTextUnderIcon && toolButtonStyle() != Qt::ToolButtonTextUnderIcon) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        d->largeIcon = toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    }
}

void RibbonButton::changed()
{
    vln_d_func()->dropCache();
    updateIconSize();
}

void RibbonButton::updateIconSize()
{
    const int extent = style()->pixelMetric(
        vln_d_func()->largeIcon ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize, nullptr, this);
    const QSize size(extent, extent);
    if (iconSize() != size)
        setIconSize(size);
}

QSize RibbonButton::sizeHint() const
{
    RibbonButtonPrivate *d = const_cast<RibbonButtonPrivate *>(vln_d_func());
    if (d->cachedStyle != toolButtonStyle() || d->cachedArrow != arrowType()) {
        d->dropCache();
        const_cast<RibbonButton *>(this)->updateIconSize();
    }
    if (d->hintWidth >= 0 && d->hintHeight >= 0)
        return QSize(d->hintWidth, d->hintHeight);

    d->cachedStyle = toolButtonStyle();
    d->cachedArrow = arrowType();
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QSize size = style()->sizeFromContents(QStyle::ContentsType(CommonStyle::CT_RibbonButton), &option,
                                                 QSize(-1, -1), this);
    d->hintWidth = size.width();
    d->hintHeight = size.height();
    return size;
}

QSize RibbonButton::minimumSizeHint() const
{
    QSize size = sizeHint();
    const RibbonControl *control = qobject_cast<const RibbonControl *>(parent());
    RibbonGroup *group = control ? control->parentGroup() : nullptr;
    RibbonBar *bar = group ? group->ribbonBar() : nullptr;
    if (!bar)
        return size;
    int height = bar->rowItemHeight();
    if (vln_d_func()->largeIcon)
        height *= bar->rowItemCount();
    // Beside the text the style draws the icon in a square box as high as the button: a row
    // higher than the hint (the simplified row) would take that height from the text.
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon && height > size.height())
        size.setWidth(size.width() + height - size.height());
    size.setHeight(height);
    return size;
}

void RibbonButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
}

void RibbonButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonButton), &option, &painter, this);
}

bool RibbonButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        changed();
        break;
    default:
        break;
    }
    return QToolButton::event(event);
}

void RibbonButton::actionEvent(QActionEvent *event)
{
    QToolButton::actionEvent(event);
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        changed();
        break;
    default:
        break;
    }
}

void RibbonButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
}

VORLIN_END_NAMESPACE
