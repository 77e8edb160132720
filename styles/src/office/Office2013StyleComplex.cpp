// Scroll bars, combo and spin boxes, the ribbon zoom slider and tabs of the Office 2013 look.
#include "office/Office2013Style_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"

#include <QtWidgets/QApplication>

#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>

#include <VorlinBase/StyleHelper.h>

VORLIN_BEGIN_NAMESPACE

// -- scroll bars ----------------------------------------------------------------------------------------

namespace {
// The track: Shadow. A class palette of a container (the dock widget's border colours) can reach a
// scroll bar inside it and make the track the window colour; the theme's own Shadow then stands in.
QColor scrollTrackColor(const QStyleOption *opt)
{
    const QPalette &pal = opt->palette;
    const QColor shadow = pal.color(QPalette::Shadow);
    if (vln_contrastRatio(shadow, pal.color(QPalette::Window)) >= 1.1)
        return shadow;
    const QColor theme = QApplication::palette().color(pal.currentColorGroup(), QPalette::Shadow);
    if (vln_contrastRatio(theme, pal.color(QPalette::Window)) >= 1.1)
        return theme;
    return shadow;
}

// The thumb in the window colour, moved off the track where a theme gives both one colour.
QColor scrollThumbColor(const QStyleOption *opt, const QColor &track)
{
    return vln_standOut(opt->palette.color(QPalette::Window), track, 1.4);
}
} // namespace

bool Office2013StylePrivate::drawScrollBar(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    if (scrollBarsIgnored())
        return false;
    const QStyleOptionSlider *opt = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const QRect &r = opt->rect;
    const bool vertical = opt->orientation == Qt::Vertical;
    QStyleOptionSlider copy = *opt;
    const QColor track = scrollTrackColor(opt);

    p->fillRect(r, track);
    {
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(track);
        p->setBrush(Qt::NoBrush);
        if (opt->subControls & QStyle::SC_ScrollBarSubLine) {
            const QRect s = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarSubLine, w);
            vln_drawRect(p, vertical ? QRect(QPoint(r.left(), r.top() + s.height() + 1), r.bottomRight())
                                     : QRect(QPoint(r.left() + s.width() + 1, r.top()), r.bottomRight()));
        }
        if (opt->subControls & QStyle::SC_ScrollBarAddLine) {
            const QRect a = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarAddLine, w);
            vln_drawRect(p, vertical ? QRect(r.topLeft(), QPoint(r.right(), r.bottom() - a.height()))
                                     : QRect(r.topLeft(), QPoint(r.right() - a.width(), r.bottom())));
        }
    }

    static const struct
    {
        QStyle::SubControl sc;
        QStyle::ControlElement ce;
    } parts[] = {{QStyle::SC_ScrollBarSubLine, QStyle::CE_ScrollBarSubLine},
            {QStyle::SC_ScrollBarAddLine, QStyle::CE_ScrollBarAddLine},
            {QStyle::SC_ScrollBarSlider, QStyle::CE_ScrollBarSlider}};
    for (const auto &part : parts) {
        if (!(opt->subControls & part.sc))
            continue;
        QRect pr = proxy->subControlRect(QStyle::CC_ScrollBar, opt, part.sc, w);
        if (part.sc == QStyle::SC_ScrollBarAddLine) {
            pr.setRight(pr.right() - 1);
            pr.setBottom(pr.bottom() - 1);
        } else if (vertical) {
            pr.setRight(pr.right() - 1);
        } else {
            pr.setBottom(pr.bottom() - 1);
        }
        if (!pr.isValid())
            continue;
        copy.rect = pr;
        proxy->drawControl(part.ce, &copy, p, w);
    }
    return true;
}

bool Office2013StylePrivate::drawScrollBarAddSubLine(
        QStyle::ControlElement ce, const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (scrollBarsIgnored())
        return false;
    const QStyleOptionSlider *opt = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const bool add = ce == QStyle::CE_ScrollBarAddLine;
    const bool active = add ? (opt->activeSubControls & QStyle::SC_ScrollBarAddLine)
                            : (opt->activeSubControls & QStyle::SC_ScrollBarSubLine);
    const bool enabled = opt->state & QStyle::State_Enabled;
    const QColor shadow = scrollTrackColor(opt);
    p->fillRect(opt->rect,
            (active && (opt->state & QStyle::State_Sunken)) || !enabled ? shadow
                                                                        : opt->palette.color(QPalette::Window));
    {
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(shadow.darker(active ? 200 : 140));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, opt->rect);
    }
    QStyle::PrimitiveElement arrow;
    if (opt->orientation == Qt::Vertical) {
        arrow = add ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp;
    } else {
        const bool ltr = opt->direction != Qt::RightToLeft;
        arrow = add == ltr ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft;
    }
    QStyleOptionSlider copy = *opt;
    copy.rect = opt->rect.adjusted(1, 1, -1, -1);
    q->proxy()->drawPrimitive(arrow, &copy, p, w);
    return true;
}

bool Office2013StylePrivate::drawScrollBarAddSubPage(
        QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(ce);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return !scrollBarsIgnored();
}

bool Office2013StylePrivate::drawScrollBarSlider(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (scrollBarsIgnored())
        return false;
    const QStyleOptionSlider *opt = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (opt == nullptr)
        return false;
    if (!opt->rect.isValid())
        return true;
    const bool active = opt->activeSubControls & QStyle::SC_ScrollBarSlider;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const QColor shadow = scrollTrackColor(opt);
    p->fillRect(opt->rect,
            (active && (opt->state & QStyle::State_Sunken)) || !enabled ? shadow : scrollThumbColor(opt, shadow));
    PainterPenRestorer restorer(p);
    PainterBrushRestorer brushRestorer(p);
    p->setPen(thinPen(shadow.darker(active ? 200 : 140)));
    p->setBrush(Qt::NoBrush);
    vln_drawRect(p, opt->rect);
    return true;
}

// -- combo and spin boxes -------------------------------------------------------------------------------

namespace {
// The field of a framed combo or spin box: Base while it is being used (unless a program set its own Base)
// and when disabled, Window otherwise.
QColor fieldColor(const QStyleOption *opt)
{
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool used = opt->state & (QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    if ((!pal.isBrushSet(pal.currentColorGroup(), QPalette::Base) && enabled && used) || !enabled)
        return pal.color(QPalette::Base);
    return pal.color(QPalette::Window);
}
} // namespace

bool Office2013StylePrivate::drawComboBox(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionComboBox *opt = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool onArrow = opt->activeSubControls == QStyle::SC_ComboBoxArrow;
    const bool arrowPressed = onArrow && (opt->state & (QStyle::State_Sunken | QStyle::State_On));
    const bool arrowHovered = onArrow && (opt->state & QStyle::State_MouseOver);
    const bool used = opt->state & (QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);

    if (opt->frame) {
        p->fillRect(opt->rect.adjusted(0, 0, -1, -1), fieldColor(opt));
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(thinPen(enabled && (used || arrowPressed) ? fieldAccentOutline(opt->palette)
                                                            : opt->palette.color(QPalette::Dark)));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, opt->rect);
    }

    if (opt->subControls & QStyle::SC_ComboBoxArrow) {
        QRect r = q->proxy()->subControlRect(QStyle::CC_ComboBox, opt, QStyle::SC_ComboBoxArrow, w);
        r.adjust(0, 1, -1, -1);
        if (enabled) {
            QColor fill = opt->palette.color(QPalette::Window);
            if (arrowPressed)
                fill = buttonHighlightColor(opt->palette, true, false, nullptr);
            else if ((opt->state & QStyle::State_HasFocus) || arrowHovered)
                fill = buttonHighlightColor(opt->palette, false, false, nullptr);
            // focus already takes the hover fill: the mouse over a focused box deepens it
            if (!arrowPressed && (opt->state & QStyle::State_HasFocus) && (opt->state & QStyle::State_MouseOver)) {
                const QColor window = opt->palette.color(QPalette::Window);
                fill = vln_standOut(fill, window, qMax(1.2, vln_contrastRatio(fill, window) * 1.3));
            }
            p->fillRect(r, fill);
        }
        const int e = dpiScaled(10, w);
        QStyleOptionComboBox copy = *opt;
        copy.rect = QRect((r.left() + r.right()) / 2 - e / 2, (r.top() + r.bottom()) / 2 - e / 2, e, e);
        drawIndicatorArrow(QStyle::PE_IndicatorArrowDown, &copy, p, w);
    }
    return true;
}

bool Office2013StylePrivate::drawSpinBox(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionSpinBox *opt = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    const QStyle *proxy = q->proxy();
    const bool enabled = opt->state & QStyle::State_Enabled;

    if (opt->frame && (opt->subControls & QStyle::SC_SpinBoxFrame)) {
        const QRect r = proxy->subControlRect(QStyle::CC_SpinBox, opt, QStyle::SC_SpinBoxFrame, w);
        p->fillRect(r, fieldColor(opt));
        QColor outline = opt->palette.color(QPalette::Dark);
        if (!enabled)
            outline = opt->palette.color(QPalette::Shadow);
        else if (opt->state & (QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus))
            outline = fieldAccentOutline(opt->palette);
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(thinPen(outline));
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, r);
    }

    static const struct
    {
        QStyle::SubControl sc;
        QAbstractSpinBox::StepEnabledFlag step;
        QStyle::PrimitiveElement arrow;
    } buttons[] = {{QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, QStyle::PE_IndicatorArrowUp},
            {QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, QStyle::PE_IndicatorArrowDown}};
    for (const auto &button : buttons) {
        if (!(opt->subControls & button.sc))
            continue;
        QStyleOptionSpinBox copy = *opt;
        if (!(opt->stepEnabled & button.step)) {
            copy.state &= ~QStyle::State_Enabled;
            copy.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        const bool onButton = opt->activeSubControls == button.sc;
        const bool pressed = onButton && (opt->state & QStyle::State_Sunken);
        if (pressed) {
            copy.state |= QStyle::State_On | QStyle::State_Sunken;
        } else {
            copy.state &= ~QStyle::State_Sunken;
            copy.state |= QStyle::State_Raised;
        }
        const QRect r = proxy->subControlRect(QStyle::CC_SpinBox, opt, button.sc, w);
        QColor fill = opt->palette.color(QPalette::Base);
        if (enabled && (opt->state & QStyle::State_HasFocus) && pressed)
            fill = pressedColor(opt->palette);
        else if (enabled && onButton && (opt->state & QStyle::State_MouseOver))
            fill = opt->palette.color(QPalette::Highlight);
        p->fillRect(r, fill);
        copy.rect = r.adjusted(3, 0, -4, 0);
        drawIndicatorArrow(button.arrow, &copy, p, w);
    }
    return true;
}

// -- ribbon zoom slider ---------------------------------------------------------------------------------

bool Office2013StylePrivate::drawSlider(const QStyleOptionComplex *option, QPainter *p, const QWidget *w) const
{
    VORLIN_Q(const Office2013Style);
    if (!vln_widgetInherits(w, VORLIN_NAMESPACE_STR "RibbonSliderSlider")) {
        // A theme whose disabled colours are its enabled ones (Office 2016 Black) would draw a
        // disabled slider like an enabled one: it is then drawn faded.
        const QPalette &pal = option->palette;
        const bool sameColours = pal.color(QPalette::Disabled, QPalette::Highlight) == pal.color(QPalette::Active, QPalette::Highlight)
                && pal.color(QPalette::Disabled, QPalette::Button) == pal.color(QPalette::Active, QPalette::Button)
                && pal.color(QPalette::Disabled, QPalette::Window) == pal.color(QPalette::Active, QPalette::Window);
        const bool fade = !(option->state & QStyle::State_Enabled) && sameColours;
        const qreal opacity = p->opacity();
        if (fade)
            p->setOpacity(opacity * 0.45);
        q->QProxyStyle::drawComplexControl(QStyle::CC_Slider, option, p, w);
        p->setOpacity(opacity);
        return true;
    }
    const QStyleOptionSlider *opt = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (opt == nullptr || opt->orientation != Qt::Horizontal)
        return true;
    const QStyle *proxy = q->proxy();
    const QRect g = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderGroove, w);
    const QRect hd = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderHandle, w);
    p->fillRect(QRect(g.left(), g.top(), g.width(), 1), opt->palette.color(QPalette::Shadow));
    if (opt->subControls & QStyle::SC_SliderHandle) {
        QColor outline = opt->palette.color(QPalette::Shadow);
        QColor fill = opt->palette.color(QPalette::Base);
        const bool enabled = opt->state & QStyle::State_Enabled;
        const bool hovered = (opt->activeSubControls & QStyle::SC_SliderHandle) && (opt->state & QStyle::State_MouseOver);
        if (enabled && ((opt->state & QStyle::State_Sunken) || hovered)) {
            fill = QColor::fromRgb(StyleHelper::colorMakePale(m_accentColor.rgb(), 0.9));
            outline = QColor::fromRgb(StyleHelper::colorMakeDarker(m_accentColor.rgb(), 0.14));
        }
        p->fillRect(hd, fill);
        PainterPenRestorer restorer(p);
        PainterBrushRestorer brushRestorer(p);
        p->setPen(outline);
        p->setBrush(Qt::NoBrush);
        vln_drawRect(p, hd);
    }
    return true;
}

// -- tabs -----------------------------------------------------------------------------------------------

bool Office2013StylePrivate::drawTabBarTabShape(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionTab *opt = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const Office2013Style);
    p->save();
    QRect rect = opt->rect;
    const bool horizontal = opt->shape == QTabBar::RoundedNorth || opt->shape == QTabBar::RoundedSouth;
    const bool last = (opt->direction == Qt::RightToLeft && horizontal)
            ? opt->position == QStyleOptionTab::Beginning
            : opt->position == QStyleOptionTab::End;
    int right = (opt->position != QStyleOptionTab::OnlyOneTab && !last) ? rect.right() + 1 : rect.right();

    QTransform transform;
    switch (opt->shape) {
    case QTabBar::RoundedWest:
        transform.rotate(270);
        transform.scale(-1, 1);
        rect = QRect(rect.y(), rect.x(), rect.height(), rect.width());
        right = rect.right() + (right - opt->rect.right());
        break;
    case QTabBar::RoundedEast:
        transform.rotate(90);
        transform.translate(0, rect.left() - right);
        rect = QRect(rect.y(), rect.x(), rect.height(), rect.width());
        right = rect.right() + (right - opt->rect.right());
        break;
    case QTabBar::RoundedSouth:
        transform.rotate(180);
        transform.translate(0, rect.top() - rect.bottom());
        transform.scale(-1, 1);
        break;
    case QTabBar::RoundedNorth:
        break;
    default:
        p->restore();
        q->QCommonStyle::drawControl(QStyle::CE_TabBarTabShape, opt, p, w);
        return true;
    }
    p->setTransform(transform, true);
    p->setRenderHint(QPainter::Antialiasing, true);
    p->translate(0.5, 0.5);

    const bool selected = opt->state & QStyle::State_Selected;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    int top = rect.top();
    QColor fill = opt->palette.color(QPalette::Base);
    if (!selected) {
        fill = buttonHighlightColor(opt->palette, false, false, nullptr);
        top += 2;
    }
    const int x1 = rect.left();
    const int y2 = rect.bottom();
    if (selected || hovered) {
        const QRect t(QPoint(x1, top), QPoint(right - 1, y2 + 3));
        p->setPen(opt->palette.color(QPalette::Dark));
        p->setBrush(fill);
        p->drawRect(t);
        if (selected) {
            p->fillRect(QRect(QPoint(x1 + 1, y2 - 1), QPoint(right - 1, 2 * (y2 - 1) - 1)), fill);
            const QColor window = opt->palette.color(QPalette::Window);
            p->setPen(window);
            p->drawPoint(right - 2, y2 - 1);
            p->drawPoint(x1, y2 - 1);
            p->drawPoint(right - 1, y2 - 1);
        }
    }
    p->restore();
    return true;
}

bool Office2013StylePrivate::drawFrameTabBarBase(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionTabBarBase *opt = qstyleoption_cast<const QStyleOptionTabBarBase *>(option);
    if (opt == nullptr)
        return false;
    const QRect &r = opt->rect;
    switch (opt->shape) {
    case QTabBar::RoundedNorth:
    case QTabBar::RoundedSouth:
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast: {
        PainterPenRestorer restorer(p);
        p->setPen(opt->palette.color(QPalette::Light).lighter(110));
        if (opt->shape == QTabBar::RoundedNorth)
            p->drawLine(r.topLeft(), r.topRight());
        else if (opt->shape == QTabBar::RoundedSouth)
            p->drawLine(r.bottomLeft(), r.bottomRight());
        else if (opt->shape == QTabBar::RoundedWest)
            p->drawLine(r.topLeft(), r.bottomLeft());
        else
            p->drawLine(r.topRight(), r.bottomRight());
        break;
    }
    case QTabBar::TriangularNorth:
    case QTabBar::TriangularSouth:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast:
        vln_q_ptr->QProxyStyle::drawPrimitive(QStyle::PE_FrameTabBarBase, opt, p, w);
        break;
    default:
        break;
    }
    return true;
}

VORLIN_END_NAMESPACE
