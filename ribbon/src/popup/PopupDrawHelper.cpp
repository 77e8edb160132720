#include "popup/PopupDrawHelper_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

namespace {

// The plain close glyph and panel come from Qt's common style, whatever the
// application style is, so that every alert looks the same.
Q_GLOBAL_STATIC(QCommonStyle, plainStyle)

QRect fromCorners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

void fillVertical(QPainter *painter, const QRect &rect, const QColor &from, const QColor &to)
{
    StyleHelper::drawGradientFill(*painter, rect, from, to, true);
}

void setAllGroups(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    palette.setColor(QPalette::All, role, color);
}

} // namespace

PopupDrawHelper::PopupDrawHelper() : QProxyStyle() { }

bool PopupDrawHelper::isPopupTitleOption(const QStyleOption *option)
{
    return option != nullptr && option->type == QStyleOption::SO_TitleBar && option->version > 100;
}

void PopupDrawHelper::updateColors()
{
    setAllGroups(framePalette, QPalette::Window, QColor(116, 116, 116));
    setAllGroups(framePalette, QPalette::WindowText, QColor(255, 255, 255));
    titleTextColor = QColor(255, 255, 255);
    boldTitle = true;
}

int PopupDrawHelper::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        return 2;
    case PM_TitleBarHeight:
        return 25;
    default:
        break;
    }
    Q_UNUSED(option);
    Q_UNUSED(widget);
    return QApplication::style()->pixelMetric(metric);
}

QRect PopupDrawHelper::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    QRect ret = QProxyStyle::subControlRect(cc, option, sc, widget);
    if (cc != CC_TitleBar || !isPopupTitleOption(option))
        return ret;
    const QStyleOptionTitleBar *opt = static_cast<const QStyleOptionTitleBar *>(option);
    const QRect &r = opt->rect;
    const int th = pixelMetric(PM_TitleBarHeight, option, widget);
    switch (sc) {
    case SC_TitleBarCloseButton: {
        const int e = (th - 13) / 2;
        return fromCorners(r.right() - 15, e, r.right() - 3, e + 12);
    }
    case SC_TitleBarSysMenu:
        return fromCorners(r.left() + 2, r.top() + 2, r.left() + (r.bottom() - r.top()), r.bottom());
    case SC_TitleBarLabel: {
        const QRect text = opt->fontMetrics.boundingRect(opt->text);
        const int left = (opt->subControls & SC_TitleBarSysMenu) ? r.height() : 2;
        const int top = (2 * r.top() + th - 1) / 2 - (text.height() - 1) / 2;
        const int bottom = top + text.height() + 1;
        const int wide = qMax(r.width(), text.width());
        int right = wide + 1;
        if (opt->subControls & SC_TitleBarCloseButton)
            right = wide - subControlRect(cc, option, SC_TitleBarCloseButton, widget).width() - 1;
        return fromCorners(left, top, right, bottom);
    }
    default:
        break;
    }
    return ret;
}

QStyle::SubControl PopupDrawHelper::hitTestComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos, const QWidget *widget) const
{
    if (cc != CC_TitleBar)
        return QProxyStyle::hitTestComplexControl(cc, option, pos, widget);
    if (!isPopupTitleOption(option))
        return SC_None;
    if (subControlRect(cc, option, SC_TitleBarCloseButton, widget).contains(pos))
        return SC_TitleBarCloseButton;
    return SC_None;
}

void PopupDrawHelper::drawPrimitive(
        PrimitiveElement pe, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (pe != PE_FrameWindow) {
        QProxyStyle::drawPrimitive(pe, option, painter, widget);
        return;
    }
    if (const QStyleOptionFrame *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
        drawWindowFrame(frame, painter, widget);
}

void PopupDrawHelper::drawWindowFrame(const QStyleOptionFrame *frame, QPainter *painter, const QWidget *widget) const
{
    const QRect &r = frame->rect;
    const int th = pixelMetric(PM_TitleBarHeight, frame, widget);
    painter->fillRect(r, framePalette.color(QPalette::Window));
    const QColor body = framePalette.color(QPalette::WindowText);
    const QRect bodyRect = fromCorners(r.left() + 3, r.top() + th, r.right() - 3, r.bottom() - 3);
    painter->fillRect(bodyRect, body);
    const int lw = frame->lineWidth;
    const QRect band = fromCorners(bodyRect.left() + lw, bodyRect.top() + lw, bodyRect.right() - lw,
            bodyRect.top() + lw + 30);
    fillVertical(painter, band, body.darker(111), body);
}

void PopupDrawHelper::drawTitleLabel(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget,
        bool bold, const QColor &color, int elideWidth) const
{
    const QStyleOptionTitleBar *opt = static_cast<const QStyleOptionTitleBar *>(option);
    const QRect label = subControlRect(CC_TitleBar, option, SC_TitleBarLabel, widget);
    const QFont saved = painter->font();
    QFont font = saved;
    if (bold)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(color);
    const QString text = painter->fontMetrics().elidedText(opt->text, Qt::ElideRight, qMin(elideWidth, label.width() - 2));
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->setFont(saved);
}

void PopupDrawHelper::drawComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (cc != CC_TitleBar) {
        QProxyStyle::drawComplexControl(cc, option, painter, widget);
        return;
    }
    if (!isPopupTitleOption(option))
        return;
    const StyleOptionPopupTitleBar *opt = static_cast<const StyleOptionPopupTitleBar *>(option);
    if ((opt->subControls & SC_TitleBarSysMenu) && !opt->icon.isNull()) {
        const QRect sys = subControlRect(cc, option, SC_TitleBarSysMenu, widget);
        opt->icon.paint(painter, sys, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    drawTitleLabel(option, painter, widget, boldTitle, titleTextColor, opt->rect.width());

    if (!(opt->subControls & SC_TitleBarCloseButton))
        return;
    const QRect close = subControlRect(cc, option, SC_TitleBarCloseButton, widget);
    const bool active = opt->activeSubControls & SC_TitleBarCloseButton;
    const bool pressed = active && (opt->state & State_Sunken);
    if (opt->pixmap.isNull()) {
        QStyleOption button;
        button.palette = opt->palette;
        button.rect = close;
        button.state = pressed ? State_Sunken : State_Raised;
        plainStyle()->drawPrimitive(PE_PanelButtonTool, &button, painter, nullptr);
        const QPixmap glyph = plainStyle()->standardIcon(SP_TitleBarCloseButton).pixmap(QSize(10, 10));
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(10, 10), close), glyph);
        return;
    }
    const int index = pressed ? 2 : (active && (opt->state & State_MouseOver)) ? 1 : 0;
    const int w = opt->pixmap.width() / 3;
    const QRect source(index * w, 0, w, opt->pixmap.height());
    painter->save();
    painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, source.size(), close), opt->pixmap, source);
    painter->restore();
}

// Office 2000 and MSN

int PopupOffice2000DrawHelper::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_TitleBarHeight)
        return 22;
    return PopupDrawHelper::pixelMetric(metric, option, widget);
}

void PopupOffice2000DrawHelper::updateColors()
{
    titleTextColor = QColor(255, 255, 255);
    boldTitle = false;
}

void PopupOffice2000DrawHelper::drawWindowFrame(
        const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const
{
    const QRect &r = option->rect;
    const int th = pixelMetric(PM_TitleBarHeight, option, widget);
    const QColor window = framePalette.color(QPalette::Window);
    const QColor shadow = borderPalette.color(QPalette::Shadow);
    StyleHelper::drawGradientFill(*painter, r, window, window, true);
    StyleHelper::draw3DRect(*painter, shadow, shadow, r.x(), r.y(), r.width() - 1, r.height() - 1, true);
    const QRect r1 = r.adjusted(1, 1, -1, -1);
    StyleHelper::drawGradientFill(*painter, fromCorners(r1.left(), r1.top(), r1.right(), r1.top() + th - 1),
            QColor(0, 0, 128), QColor(24, 180, 192), false);
    const QRect r2 = r.adjusted(2, 2, -2, -2);
    StyleHelper::draw3DRect(*painter, shadow, shadow, r2.left(), r2.top() + th, r2.right() - r2.left(),
            r2.bottom() - r2.top() - th, true);
    painter->fillRect(fromCorners(r2.left() + 1, r2.top() + th + 1, r2.left() + 31, r2.bottom() - 1), QColor(0, 0, 128));
}

void PopupMSNDrawHelper::updateColors()
{
    titleTextColor = QColor(0, 0, 0);
    boldTitle = false;
}

void PopupMSNDrawHelper::drawWindowFrame(const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const
{
    const QRect &r = option->rect;
    const int th = pixelMetric(PM_TitleBarHeight, option, widget);
    StyleHelper::draw3DRect(*painter, QColor(166, 180, 207), QColor(69, 86, 144), r.x(), r.y(), r.width() - 1,
            r.height() - 1, true);
    const QRect r1 = r.adjusted(1, 1, -1, -1);
    StyleHelper::draw3DRect(*painter, QColor(255, 255, 255), QColor(207, 222, 244), r1.x(), r1.y(),
            r1.width() - 1, r1.height() - 1, true);
    const QRect r2 = r.adjusted(2, 2, -2, -2);
    const QColor pale(207, 221, 244);
    fillVertical(painter, fromCorners(r2.left(), r.top() + 2, r2.right(), r.top() + 41), pale, Qt::white);
    fillVertical(painter, fromCorners(r2.left(), r.top() + 41, r2.right(), r.bottom() - 2), Qt::white, pale);
    const QRect body = fromCorners(r.left() + 2, r.top() + 2 + th, r.right() - 2, r.bottom() - 2);
    StyleHelper::draw3DRect(*painter, QColor(114, 142, 184), QColor(185, 201, 239), body.x(), body.y(),
            body.width() - 1, body.height() - 1, true);
}

// Office 2003 family

void PopupOffice2003DrawHelper::polish(QWidget *widget)
{
    PopupDrawHelper::polish(widget);
    widget->setAttribute(Qt::WA_Hover);
}

int PopupOffice2003DrawHelper::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_TitleBarHeight)
        return 7;
    return PopupDrawHelper::pixelMetric(metric, option, widget);
}

void PopupOffice2003DrawHelper::updateColors()
{
    PopupDrawHelper::updateColors();
    setAllGroups(framePalette, QPalette::Light, QColor(196, 218, 250));
    setAllGroups(framePalette, QPalette::Dark, QColor(158, 190, 245));
    setAllGroups(gripPalette, QPalette::Light, QColor(89, 135, 214));
    setAllGroups(gripPalette, QPalette::Dark, QColor(0, 45, 150));
    setAllGroups(borderPalette, QPalette::Light, QColor(0, 45, 250));
    setAllGroups(borderPalette, QPalette::Dark, QColor(0, 45, 250));
    hoverFill = QColor(255, 238, 194);
    pressedFill = QColor(254, 128, 62);
    hoverBorder = QColor(0, 0, 128);
    pressedBorder = QColor(0, 0, 128);
}

QRect PopupOffice2003DrawHelper::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    QRect ret = PopupDrawHelper::subControlRect(cc, option, sc, widget);
    if (cc != CC_TitleBar || !isPopupTitleOption(option))
        return ret;
    const QStyleOptionTitleBar *opt = static_cast<const QStyleOptionTitleBar *>(option);
    const QRect &r = opt->rect;
    const int th = pixelMetric(PM_TitleBarHeight, option, widget);
    const int fw = pixelMetric(PM_DefaultFrameWidth, option, widget);
    if (sc == SC_TitleBarCloseButton) {
        const int e = th + 2 * fw + 12;
        return fromCorners(r.right() - 15, e - 12, r.right() - 3, e);
    }
    if (sc == SC_TitleBarLabel) {
        if (opt->text.isEmpty())
            return QRect();
        const int top = r.height() + fw;
        return fromCorners(5, top, ret.right(), top + opt->fontMetrics.boundingRect(opt->text).height() + fw + 1);
    }
    return ret;
}

void PopupOffice2003DrawHelper::drawPrimitive(
        PrimitiveElement pe, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (pe == PE_PanelButtonTool) {
        const QRect r = fromCorners(option->rect.left(), option->rect.top(), option->rect.right() - 2,
                option->rect.bottom() - 2);
        const bool sunken = option->state & State_Sunken;
        if (!sunken && !(option->state & State_MouseOver))
            return;
        painter->fillRect(r, sunken ? pressedFill : hoverFill);
        const QPen saved = painter->pen();
        painter->setPen(sunken ? pressedBorder : hoverBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->setPen(saved);
        return;
    }
    PopupDrawHelper::drawPrimitive(pe, option, painter, widget);
}

void PopupOffice2003DrawHelper::drawWindowFrame(
        const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    const QRect &r = option->rect;
    fillVertical(painter, r, framePalette.color(QPalette::Light), framePalette.color(QPalette::Dark));
    StyleHelper::draw3DRect(*painter, borderPalette.color(QPalette::Light), borderPalette.color(QPalette::Dark), r.x(),
            r.y(), r.width() - 1, r.height() - 1, false);
}

void PopupOffice2003DrawHelper::drawComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (cc == CC_ToolButton) {
        const QStyleOptionToolButton *tb = qstyleoption_cast<const QStyleOptionToolButton *>(option);
        if (tb == nullptr)
            return;
        const QRect button = subControlRect(cc, tb, SC_ToolButton, widget);
        const QRect menuArea = subControlRect(cc, tb, SC_ToolButtonMenu, widget);
        State bflags = tb->state & ~State_Sunken;
        State mflags = bflags;
        if (tb->state & State_Sunken) {
            if (tb->activeSubControls & SC_ToolButton)
                bflags |= State_Sunken;
            mflags |= State_Sunken;
        }
        QStyleOption tool(0);
        tool.palette = tb->palette;
        if ((tb->subControls & SC_ToolButton) && (bflags & (State_Sunken | State_On | State_Raised | State_MouseOver))) {
            tool.rect = button;
            tool.state = bflags;
            drawPrimitive(PE_PanelButtonTool, &tool, painter, widget);
        }
        QStyleOptionToolButton label = *tb;
        label.state = bflags;
        const int fw = pixelMetric(PM_DefaultFrameWidth, option, widget);
        label.rect = button.adjusted(fw, fw, -fw, -fw);
        drawControl(CE_ToolButtonLabel, &label, painter, widget);
        if (tb->subControls & SC_ToolButtonMenu) {
            tool.rect = menuArea;
            tool.state = mflags;
            if (mflags & (State_Sunken | State_On | State_Raised))
                drawPrimitive(PE_IndicatorButtonDropDown, &tool, painter, widget);
            drawPrimitive(PE_IndicatorArrowDown, &tool, painter, widget);
        } else if (tb->features & QStyleOptionToolButton::HasMenu) {
            const int mbi = pixelMetric(PM_MenuButtonIndicator, tb, widget);
            const QRect ir = tb->rect;
            QStyleOptionToolButton arrow = *tb;
            arrow.rect = QRect(ir.right() + 5 - mbi, ir.height() - mbi + 4, mbi - 6, mbi - 6);
            drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
        return;
    }
    if (cc != CC_TitleBar) {
        PopupDrawHelper::drawComplexControl(cc, option, painter, widget);
        return;
    }
    if (!isPopupTitleOption(option))
        return;
    const QStyleOptionTitleBar *opt = static_cast<const QStyleOptionTitleBar *>(option);
    const QRect &r = opt->rect;
    const int th = pixelMetric(PM_TitleBarHeight, option, widget);
    const QRect band = fromCorners(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + th + 1);
    fillVertical(painter, band, gripPalette.color(QPalette::Light), gripPalette.color(QPalette::Dark));
    const int s = band.width() - 36 > 5 ? (band.width() - 36) / 2 : 2;
    const int by = band.top();
    for (int i = 0, x = s + 1; i < 9; ++i, x += 4) {
        painter->fillRect(x - 1, by + 1, 2, 2, QColor(40, 50, 71));
        painter->fillRect(x, by + 2, 2, 2, QColor(249, 249, 251));
        painter->fillRect(x, by + 2, 1, 1, QColor(97, 116, 152));
    }
    drawTitleLabel(option, painter, widget, true, opt->palette.color(QPalette::Text), r.width() - 2);

    if (!(opt->subControls & SC_TitleBarCloseButton))
        return;
    const QRect close = subControlRect(cc, option, SC_TitleBarCloseButton, widget);
    const bool active = opt->activeSubControls & SC_TitleBarCloseButton;
    QStyleOption button;
    button.palette = opt->palette;
    button.rect = close;
    if (active && (opt->state & State_Sunken))
        button.state = State_Sunken;
    else if (active && (opt->state & State_MouseOver))
        button.state = State_MouseOver;
    else
        button.state = State_Raised;
    drawPrimitive(PE_PanelButtonTool, &button, painter, widget);
    const QPixmap glyph = standardIcon(SP_TitleBarCloseButton, &button, widget).pixmap(QSize(10, 10));
    drawItemPixmap(painter, close, Qt::AlignCenter, glyph);
}

void PopupOffice2007DrawHelper::updateColors() { }

VORLIN_END_NAMESPACE
