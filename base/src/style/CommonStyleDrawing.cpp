// Default drawing of the suite's elements: the animated transitions between element states.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleAnimations_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>

VORLIN_BEGIN_NAMESPACE

namespace {

bool isAnimatable(const QStyleOption *option)
{
    if (option->version <= 0)
        return false;
    const int type = option->type;
    switch (type) {
    case QStyleOption::SO_ToolButton:
    case QStyleOption::SO_Button:
    case QStyleOption::SO_ComboBox:
    case QStyleOption::SO_Header:
    case QStyleOption::SO_Frame:
        return true;
    case QStyleOption::SO_Tab:
        return option->version > 200;
    default:
        break;
    }
    if (type == QStyleOption::SO_CustomBase + 2)
        return true;
    return type >= QStyleOption::SO_Complex;
}

} // namespace

bool CommonStylePrivate::paintAnimation(
        TypePaint type, int element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    VORLIN_Q(const CommonStyle);
    if (option == nullptr || painter == nullptr || !q->isAnimationEnabled() || option->styleObject == nullptr)
        return false;
    QObject *styleObject = option->styleObject;
    const bool animatable = isAnimatable(option);

    const bool noAnimation = styleObject->property("_q_no_animation").toBool();
    if (styleObject->property("_vln_no_transition").toBool()) {
        styleObject->setProperty("_vln_no_transition", QVariant());
        styleObject->setProperty("_q_stylestate", QVariant());
        const_cast<CommonStylePrivate *>(this)->stopAnimation(styleObject);
        return false;
    }
    if (!animatable || noAnimation)
        return false;

    styleObject->setProperty("_q_no_animation", true);

    const QVariant prevStateVar = styleObject->property("_q_stylestate");
    const bool hasPrevState = prevStateVar.isValid();
    const QStyle::State prevState = QStyle::State(prevStateVar.toInt());
    const QRect prevRect = styleObject->property("_q_stylerect").toRect();
    styleObject->setProperty("_q_stylestate", int(option->state));
    styleObject->setProperty("_q_stylerect", option->rect);

    const QStyle::State changed = option->state ^ prevState;
    const bool moved = hasPrevState
            && (prevRect.left() != option->rect.left() || prevRect.top() != option->rect.top()
                    || prevRect.right() != option->rect.right());

    CommonStylePrivate *self = const_cast<CommonStylePrivate *>(this);
    bool transition = false;
    if (hasPrevState && (changed & QStyle::State_On)) {
        transition = option->state & QStyle::State_MouseOver;
        if (moved)
            self->stopAnimation(styleObject);
    } else if (hasPrevState && (changed & (QStyle::State_MouseOver | QStyle::State_Sunken))) {
        transition = true;
        if (moved)
            self->stopAnimation(styleObject);
    } else if (moved) {
        self->stopAnimation(styleObject);
    }
    if (!moved
            && (prevRect.bottom() != option->rect.bottom()
                    || (changed & (QStyle::State_Enabled | QStyle::State_Active))))
        self->stopAnimation(styleObject);

    if (transition && option->rect.width() > 0 && option->rect.height() > 0) {
        VorlinAnimation *running = findAnimation(styleObject);
        QImage startImage(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        startImage.fill(0);
        QImage endImage(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
        endImage.fill(0);

        // The element is painted again through the style; the option is borrowed for that.
        QStyleOption *opt = const_cast<QStyleOption *>(option);
        const QRect savedRect = opt->rect;
        const QStyle::State savedState = opt->state;
        opt->rect.moveTo(0, 0);

        auto paintElement = [&](QImage &image) {
            QPainter p(&image);
            p.setFont(painter->font());
            switch (type) {
            case tp_PrimitiveElement:
                q->drawPrimitive(QStyle::PrimitiveElement(element), opt, &p, widget);
                break;
            case tp_ControlElement:
                q->drawControl(QStyle::ControlElement(element), opt, &p, widget);
                break;
            case tp_ComplexControl:
                if (opt->type >= QStyleOption::SO_Complex)
                    q->drawComplexControl(
                            QStyle::ComplexControl(element), static_cast<const QStyleOptionComplex *>(opt), &p, widget);
                break;
            }
        };

        if (running != nullptr) {
            QPainter p(&startImage);
            running->paint(&p, opt);
            p.end();
            self->stopAnimation(styleObject);
        } else {
            opt->state = prevState;
            paintElement(startImage);
        }
        VorlinTransition *t = new VorlinTransition(styleObject);
        t->setStartImage(startImage);
        opt->state = savedState;
        paintElement(endImage);
        t->setEndImage(endImage);
        opt->rect = savedRect;
        t->setDuration((savedState & (QStyle::State_MouseOver | QStyle::State_Sunken)) ? 400 : 300);
        self->startAnimation(t);
    }

    styleObject->setProperty("_q_no_animation", false);

    if (VorlinAnimation *animation = findAnimation(styleObject)) {
        animation->paint(painter, option);
        return true;
    }
    return false;
}

VORLIN_END_NAMESPACE
