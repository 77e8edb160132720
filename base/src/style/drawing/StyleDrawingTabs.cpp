// Default drawing of the suite's tab bars, tool-button labels, menus, focus frames,
// grid tool-box tabs and the navigation back button.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "style/drawing/StyleGlyphs_p.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextLayout>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#include <cmath>

VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

namespace {

bool isVerticalShape(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest
            || shape == QTabBar::TriangularEast;
}

int centreFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    return Qt::AlignCenter | mnemonicFlags(style, option, widget);
}

int leftFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    return Qt::AlignLeft | Qt::AlignVCenter | mnemonicFlags(style, option, widget);
}

// A tool button with an arrow shows the arrow in place of its icon.
void drawToolButtonArrowOrPixmap(const QStyle *proxy, const QStyleOptionToolButton *opt, const QRect &target,
        QPainter *painter, const QWidget *widget, const QPixmap &pm)
{
    if (opt->features & QStyleOptionToolButton::Arrow)
        drawToolButtonArrow(proxy, opt, target, painter, widget);
    else
        proxy->drawItemPixmap(painter, target, Qt::AlignCenter, pm);
}

} // namespace

void CommonStylePrivate::tabBarTabLayout(
        const QStyleOptionTab *opt, const QWidget *widget, QRect *textRect, QRect *iconRect) const
{
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    QRect tr = opt->rect;
    const bool vertical = isVerticalShape(opt->shape);
    if (vertical)
        tr.setRect(0, 0, tr.height(), tr.width());
    int vShift = proxy->pixelMetric(QStyle::PM_TabBarTabShiftVertical, opt, widget);
    const int hShift = proxy->pixelMetric(QStyle::PM_TabBarTabShiftHorizontal, opt, widget);
    const int hPad = proxy->pixelMetric(QStyle::PM_TabBarTabHSpace, opt, widget) / 2;
    const int vPad = proxy->pixelMetric(QStyle::PM_TabBarTabVSpace, opt, widget) / 2;
    if (opt->shape == QTabBar::RoundedSouth || opt->shape == QTabBar::TriangularSouth)
        vShift = -vShift;
    tr.adjust(hPad, vShift - vPad, hShift - hPad, vPad);
    if (opt->state & QStyle::State_Selected) {
        tr.setTop(tr.top() - vShift);
        tr.setRight(tr.right() - hShift);
    }
    if (opt->leftButtonSize.width() > 0 && opt->leftButtonSize.height() > 0)
        tr.setLeft(tr.left() + 4 + (vertical ? opt->leftButtonSize.height() : opt->leftButtonSize.width()));
    if (opt->rightButtonSize.width() > 0 && opt->rightButtonSize.height() > 0)
        tr.setRight(tr.right() - 4 - (vertical ? opt->rightButtonSize.height() : opt->rightButtonSize.width()));
    if (!opt->icon.isNull()) {
        QSize wanted = opt->iconSize;
        if (!wanted.isValid()) {
            const int small = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, widget);
            wanted = QSize(small, small);
        }
        const QSize actual
                = opt->icon
                          .actualSize(wanted, (opt->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                                  (opt->state & QStyle::State_Selected) ? QIcon::On : QIcon::Off)
                          .boundedTo(wanted);
        QRect ir(tr.left(), tr.center().y() - actual.height() / 2, actual.width(), actual.height());
        if (!vertical)
            ir = QStyle::visualRect(opt->direction, opt->rect, ir);
        if (iconRect != nullptr)
            *iconRect = ir;
        tr.setLeft(tr.left() + actual.width() + 4);
    }
    if (!vertical)
        tr = QStyle::visualRect(opt->direction, opt->rect, tr);
    if (textRect != nullptr)
        *textRect = tr;
}

bool CommonStylePrivate::drawTabBarTabLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!castsTo(widget, VLN_CLASS("AbstractTab")))
        return false;
    if (option == nullptr || option->type != QStyleOption::SO_Tab || option->version < 101)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const StyleOptionTab *opt = static_cast<const StyleOptionTab *>(option);
    QRect textRect;
    QRect iconRect;
    tabBarTabLayout(opt, widget, &textRect, &iconRect);
    textRect = proxy->subElementRect(QStyle::SE_TabBarTabText, opt, widget);
    if (!opt->icon.isNull()) {
        const QPen saved = painter->pen();
        painter->setPen(opt->palette.color(QPalette::WindowText));
        opt->icon.paint(painter, iconRect, Qt::AlignCenter,
                (opt->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                (opt->state & QStyle::State_Selected) ? QIcon::On : QIcon::Off);
        painter->setPen(saved);
    }
    proxy->drawItemText(painter, textRect, centreFlags(proxy, option, widget), opt->palette,
            opt->state & QStyle::State_Enabled, opt->text, QPalette::WindowText);
    if (opt->rightButtonSize != QSize(0, 0)) {
        QStyleOption close;
        close.QStyleOption::operator=(*opt);
        close.version = 1;
        close.type = QStyleOption::SO_Default;
        close.rect = proxy->subElementRect(QStyle::SE_TabBarTabRightButton, opt, widget);
        close.rect.setLeft(close.rect.left() + 10);
        close.state = QStyle::State(opt->closeButtonState);
        proxy->drawPrimitive(QStyle::PE_IndicatorTabClose, &close, painter, widget);
    }
    if (opt->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*opt);
        focus.version = QStyleOptionFocusRect::Version;
        focus.type = QStyleOption::SO_FocusRect;
        const int f = q->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        focus.rect = opt->rect.adjusted(f + 2, f + 1, -(f + 2), -(f + 1));
        q->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    return true;
}

bool CommonStylePrivate::drawIndicatorTabClose(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    QRect r = option->rect;
    if (isVorlinStyle() && castsTo(widget, "CloseButton") && !castsTo(widget, VLN_CLASS("AbstractTab"))) {
        const int inset = vln_DPIScaled(3, widget);
        r.adjust(inset, inset, -inset, -inset);
    } else if (!castsTo(widget, VLN_CLASS("AbstractTab"))) {
        return false;
    }
    const QColor color
            = (option->state & QStyle::State_Raised) ? QColor(Qt::red) : option->palette.color(QPalette::WindowText);
    // The glyph is sized by the height; an area narrower than that (a tab's close area starts 10
    // pixels into its button) would cut the glyph's box, so it gets a square at the same centre.
    if (r.width() < r.height())
        r = QRect(r.left() + r.width() / 2 - r.height() / 2, r.top(), r.height(), r.height());
    paintMdl2Glyph(painter, Mdl2Glyph::ChromeClose, r, color);
    return true;
}

bool CommonStylePrivate::drawHorizontalMenuScroller(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    painter->fillRect(option->rect, option->palette.window());
    QStyleOption arrow = *option;
    arrow.state |= QStyle::State_Enabled;
    arrow.state &= ~QStyle::State_Horizontal;
    // The "down" button scrolls on, which in a right-to-left strip is to the left.
    const bool forward = option->state & QStyle::State_DownArrow;
    const bool right = forward != (option->direction == Qt::RightToLeft);
    q->proxy()->drawPrimitive(
            right ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft, &arrow, painter, widget);
    return true;
}

bool CommonStylePrivate::drawToolButtonLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (widget == nullptr)
        return false;
    if (castsTo(widget->parentWidget(), VLN_CLASS("RibbonQuickAccessBar")))
        return drawToolButtonLabelDp(option, painter, widget);
    if (!castsTo(widget, VLN_CLASS("RibbonSystemButton")) || option == nullptr
            || option->type != QStyleOption::SO_ToolButton || option->version < 1)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const QStyleOptionToolButton *opt = static_cast<const QStyleOptionToolButton *>(option);
    const QRect r = opt->rect;
    QPoint shift;
    if (opt->state & (QStyle::State_Sunken | QStyle::State_On))
        shift = QPoint(proxy->pixelMetric(QStyle::PM_ButtonShiftHorizontal, opt, widget),
                proxy->pixelMetric(QStyle::PM_ButtonShiftVertical, opt, widget));
    const bool hasArrow = opt->features & QStyleOptionToolButton::Arrow;
    const bool enabled = opt->state & QStyle::State_Enabled;
    FontSaver fontSaver(painter);
    if ((!hasArrow && opt->icon.isNull() && !opt->text.isEmpty()) || opt->toolButtonStyle == Qt::ToolButtonTextOnly) {
        painter->setFont(opt->font);
        proxy->drawItemText(painter, r.translated(shift), centreFlags(proxy, option, widget), opt->palette, enabled,
                opt->text, QPalette::ButtonText);
        return true;
    }
    QSize pmSize = opt->iconSize;
    QPixmap pm;
    if (!opt->icon.isNull()) {
        const qreal dpr = widget->devicePixelRatio();
        const QIcon::State state = (opt->state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        pm = opt->icon.pixmap(opt->iconSize.boundedTo(r.size()), dpr, buttonIconMode(opt->state), state);
        const QSize logical(int(std::lround(pm.width() / pm.devicePixelRatio())),
                int(std::lround(pm.height() / pm.devicePixelRatio())));
        if (logical.width() * logical.height() < opt->iconSize.width() * opt->iconSize.height()) {
            pm = pm.scaled(opt->iconSize * pm.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        pmSize = pm.deviceIndependentSize().toSize();
    }
    if (opt->toolButtonStyle != Qt::ToolButtonIconOnly) {
        painter->setFont(opt->font);
        QRect pr = r;
        QRect tr = r;
        int flags;
        if (opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            pr.setHeight(pmSize.height() + 6);
            pr.translate(shift);
            tr.setTop(r.top() + pmSize.height() + 5);
            tr.setBottom(tr.bottom() - 1);
            drawToolButtonArrowOrPixmap(proxy, opt, pr, painter, widget, pm);
            flags = centreFlags(proxy, option, widget);
        } else {
            pr.setWidth(pmSize.width() + 8);
            pr.translate(shift);
            tr.setLeft(r.left() + pmSize.width() + 8);
            drawToolButtonArrowOrPixmap(
                    proxy, opt, hasArrow ? pr : QStyle::visualRect(opt->direction, r, pr), painter, widget, pm);
            flags = leftFlags(proxy, option, widget);
        }
        tr.translate(shift);
        proxy->drawItemText(painter, QStyle::visualRect(opt->direction, r, tr), flags, opt->palette, enabled, opt->text,
                QPalette::ButtonText);
    } else {
        drawToolButtonArrowOrPixmap(proxy, opt, r.translated(shift), painter, widget, pm);
    }
    return true;
}

namespace {

// Rebuilds a text that is too wide for its rectangle: lines of the rectangle's
// width, each elided in the middle when it is still too wide.
QString fitToolButtonText(QPainter *painter, const QStyleOptionToolButton *opt, const QRect &tr, int flags)
{
    QString text = opt->text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, opt->font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt->direction);
    layout.setTextOption(textOption);
    layout.beginLayout();
    qreal y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(tr.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QSize size(int(std::lround(layout.boundingRect().width())), int(std::lround(layout.boundingRect().height())));
    const QRect aligned = QStyle::alignedRect(Qt::LayoutDirectionAuto, Qt::AlignTop, size, tr);
    QString result;
    qreal sum = 0;
    const QFontMetrics fm = painter->fontMetrics();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        sum += line.height();
        const qreal bottom = aligned.top() + sum;
        if (bottom <= tr.top())
            continue;
        QString part = text.mid(line.textStart(), line.textLength());
        if (line.naturalTextWidth() > tr.width()) {
            part = fm.elidedText(part, Qt::ElideMiddle, tr.width(), flags);
            const bool last = i == layout.lineCount() - 1;
            if (!last && !result.endsWith(QChar::LineSeparator) && !part.endsWith(QChar::LineSeparator))
                part += QChar::LineSeparator;
        }
        result += part;
        if (bottom >= tr.bottom())
            break;
    }
    return result;
}

} // namespace

bool CommonStylePrivate::drawToolButtonLabelDp(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_ToolButton || option->version < 1)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const QStyleOptionToolButton *opt = static_cast<const QStyleOptionToolButton *>(option);
    const QRect r = opt->rect;
    const bool hasArrow = opt->features & QStyleOptionToolButton::Arrow;
    const bool enabled = opt->state & QStyle::State_Enabled;
    FontSaver fontSaver(painter);
    if ((!hasArrow && opt->icon.isNull() && !opt->text.isEmpty()) || opt->toolButtonStyle == Qt::ToolButtonTextOnly) {
        painter->setFont(opt->font);
        proxy->drawItemText(
                painter, r, centreFlags(proxy, option, widget), opt->palette, enabled, opt->text, QPalette::ButtonText);
        return true;
    }
    QPixmap pm;
    QSize pmSize = opt->iconSize;
    if (!opt->icon.isNull()) {
        const QIcon::Mode mode = (opt->state & QStyle::State_MouseOver) && (opt->state & QStyle::State_AutoRaise)
                ? QIcon::Active
                : (enabled ? QIcon::Normal : QIcon::Disabled);
        pm = preparePixmap(opt->icon, opt->iconSize.boundedTo(r.size()), mode,
                (opt->state & QStyle::State_On) ? QIcon::On : QIcon::Off, widget);
        pmSize = pm.deviceIndependentSize().toSize();
    }
    if (opt->toolButtonStyle != Qt::ToolButtonIconOnly) {
        painter->setFont(opt->font);
        QRect pr = r;
        QRect tr = r;
        int flags;
        if (opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            pr.setHeight(pmSize.height() + 4);
            tr.setTop(r.top() + pmSize.height() + 3);
            tr.setBottom(tr.bottom() - 1);
            drawToolButtonArrowOrPixmap(proxy, opt, pr, painter, widget, pm);
            flags = centreFlags(proxy, option, widget);
        } else {
            pr.setWidth(pmSize.width() + 4);
            tr.setLeft(r.left() + pmSize.width() + 4);
            drawToolButtonArrowOrPixmap(
                    proxy, opt, hasArrow ? pr : QStyle::visualRect(opt->direction, r, pr), painter, widget, pm);
            flags = leftFlags(proxy, option, widget);
        }
        QString text = opt->text;
        if (tr.width() < vln_horizontalAdvanceFont(opt->fontMetrics, text))
            text = fitToolButtonText(painter, opt, tr, flags);
        proxy->drawItemText(painter, QStyle::visualRect(opt->direction, r, tr), flags, opt->palette, enabled, text,
                QPalette::ButtonText);
    } else {
        drawToolButtonArrowOrPixmap(proxy, opt, r, painter, widget, pm);
    }
    return true;
}

void CommonStylePrivate::drawHighlightButton(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || !(option->state & QStyle::State_Enabled)
            || !(option->state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        return;
    const bool down = option->state & QStyle::State_Sunken;
    const QRect &r = option->rect;
    const QPen saved = painter->pen();
    painter->setPen(buttonHighlightColor(option->palette, down, true, widget));
    painter->fillRect(QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 2, r.bottom())),
            buttonHighlightColor(option->palette, down, false, widget));
    const QBrush savedBrush = painter->brush();
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 2, r.bottom() - 1)));
    painter->setBrush(savedBrush);
    painter->setPen(saved);
}

bool CommonStylePrivate::drawIndicatorArrowDp(
        QStyle::PrimitiveElement pe, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    if (option->rect.width() <= 1 || option->rect.height() <= 1)
        return true;
    VORLIN_Q(const CommonStyle);
    QPixmap pm = q->proxy()->standardPixmap(QStyle::SP_ArrowUp, option, widget);
    if (pm.isNull())
        return false;
    int angle = 0;
    if (pe == QStyle::PE_IndicatorArrowDown)
        angle = 180;
    else if (pe == QStyle::PE_IndicatorArrowLeft)
        angle = -90;
    else if (pe == QStyle::PE_IndicatorArrowRight)
        angle = 90;
    if (angle != 0) {
        const qreal cx = pm.width() / 2.0;
        const qreal cy = pm.height() / 2.0;
        QTransform t;
        t.translate(cx, cy).rotate(angle).translate(-cx, -cy);
        pm = pm.transformed(t, Qt::FastTransformation);
    }
    drawIconDp(pm, option, painter, widget);
    return true;
}

bool CommonStylePrivate::canWordWrap(const QRect &rect, const QFontMetrics &fm, const QString &text, int *lineHeight)
{
    const int h = fm.height();
    if (h == 0)
        return false;
    const QRect br
            = fm.boundingRect(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, text);
    const int lines = int(std::lround(double(br.height()) / double(h)));
    if (lineHeight != nullptr)
        *lineHeight = h;
    return lines > 1;
}

bool CommonStylePrivate::drawFrameMenu(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(option);
    Q_UNUSED(painter);
    return widget != nullptr && selfOrAncestorCastsTo(widget, VLN_CLASS("RibbonSystemMenu"));
}

bool CommonStylePrivate::drawPanelMenu(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(option);
    Q_UNUSED(painter);
    return castsTo(widget, VLN_CLASS("PopupMenuView")) && selfOrAncestorCastsTo(widget, VLN_CLASS("RibbonSystemMenu"));
}

QMargins CommonStylePrivate::menuFrameMargins(const QWidget *menu)
{
    if (menu == nullptr)
        return QMargins();
    QStyleOption opt(1);
    opt.initFrom(menu);
    const QStyle *style = menu->style();
    const int p = style->pixelMetric(QStyle::PM_MenuPanelWidth, &opt, menu);
    const int h = style->pixelMetric(QStyle::PM_MenuHMargin, &opt, menu);
    const int v = style->pixelMetric(QStyle::PM_MenuVMargin, &opt, menu);
    return QMargins(p + h, p + v, p + h, p + v);
}

void CommonStylePrivate::drawMenuItemSeparator(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(option);
    Q_UNUSED(painter);
    Q_UNUSED(widget);
}

bool CommonStylePrivate::drawFrameFocusRect(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (!isVorlinStyle() || option == nullptr || option->type != QStyleOption::SO_FocusRect || option->version < 1)
        return false;
    if (!(option->state & QStyle::State_KeyboardFocusChange))
        return true;
    const QStyleOptionFocusRect *opt = static_cast<const QStyleOptionFocusRect *>(option);
    const QRect &r = opt->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBackgroundMode(Qt::TransparentMode);
    // The dots contrast with what they are drawn on: painted in the background colour itself, the
    // focus of check boxes and radio buttons would never show.
    QColor color = opt->backgroundColor;
    if (color.isValid())
        color = qGray(color.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    else
        color = opt->palette.color(QPalette::WindowText);
    QBrush brush(color, Qt::Dense4Pattern);
    brush.setTransform(QTransform::fromTranslate(r.left(), r.top()));
    painter->setBrushOrigin(r.topLeft());
    painter->setPen(Qt::NoPen);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
    painter->restore();
    return true;
}

bool CommonStylePrivate::drawFrameStatusBarItem(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(option);
    Q_UNUSED(painter);
    return widget != nullptr && selfOrAncestorCastsTo(widget, "QStatusBar");
}

bool CommonStylePrivate::drawWorkspace(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr)
        return false;
    painter->fillRect(option->rect, option->palette.color(QPalette::Dark));
    return true;
}

bool CommonStylePrivate::drawToolBoxTabLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!castsTo(widget, VLN_CLASS("GridBase")) || option == nullptr)
        return false;
    // Owned by the application object; the guard notices when that application is gone.
    static QPointer<QCommonStyle> common;
    if (common.isNull()) {
        common = new QCommonStyle;
        common->setParent(qApp);
    }
    common->QCommonStyle::drawControl(QStyle::CE_ToolBoxTabLabel, option, painter, widget);
    return true;
}

bool CommonStylePrivate::drawToolBoxTabShape(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!castsTo(widget, VLN_CLASS("GridBase")) || option == nullptr || option->type != QStyleOption::SO_ToolBox
            || option->version < 1)
        return false;
    const QPalette &pal = option->palette;
    QColor color = pal.color(QPalette::Mid);
    if (option->state & QStyle::State_MouseOver)
        color = (option->state & QStyle::State_Sunken) ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    if (color == QColor(Qt::transparent))
        return true;
    const QPixmap glass(QStringLiteral(":res/glass_background.png"));
    if (glass.isNull())
        return true;
    QPixmap tinted(glass.size());
    tinted.fill(color);
    tinted.setMask(glass.createHeuristicMask(true));
    {
        QPainter p(&tinted);
        p.drawPixmap(0, 0, glass);
    }
    vln_draw_pixmap_texture(painter, option->rect, tinted, 2, 2, 2, 2);
    return true;
}

bool CommonStylePrivate::drawNavigationBackButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return true;
    VORLIN_Q(const CommonStyle);
    QStyleOption copy(*option);
    copy.palette.setBrush(QPalette::All, QPalette::Button, Qt::transparent);
    copy.palette.setColor(QPalette::All, QPalette::Highlight, option->palette.color(QPalette::Highlight).darker(120));
    painter->fillRect(option->rect,
            (option->state & QStyle::State_MouseOver) ? copy.palette.brush(QPalette::Highlight)
                                                      : copy.palette.brush(QPalette::Button));
    const int k = int(copy.rect.height() / 2.81);
    copy.rect.adjust(k, k, -k, -k);
    const QPixmap pm
            = q->proxy()->standardPixmap(QStyle::StandardPixmap(CommonStyle::SP_NavigationBack), &copy, widget);
    q->proxy()->drawItemPixmap(painter, option->rect, Qt::AlignCenter, pm);
    return true;
}

QRect CommonStylePrivate::navigationEdgeSubElementRect(
        QStyle::SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (!castsTo(widget, VLN_CLASS("NavigationTabBar")) || option == nullptr)
        return QRect();
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    switch (element) {
    case QStyle::SE_TabBarTabLeftButton:
    case QStyle::SE_TabBarTabRightButton: {
        if (option->type != QStyleOption::SO_Tab || option->version < 101)
            return QRect();
        const QStyleOptionTab *opt = static_cast<const QStyleOptionTab *>(option);
        if (opt->shape != QTabBar::RoundedNorth)
            return QRect();
        const int vShift = proxy->pixelMetric(QStyle::PM_TabBarTabShiftVertical, opt, widget);
        const int hSpace = proxy->pixelMetric(QStyle::PM_TabBarTabHSpace, opt, widget);
        const int gap = hSpace < 12 ? 4 : hSpace / 3;
        int H = opt->rect.height();
        if (!(opt->state & QStyle::State_Selected))
            H += vShift;
        const QSize size = element == QStyle::SE_TabBarTabLeftButton ? opt->leftButtonSize : opt->rightButtonSize;
        const int top = int(std::ceil(float(H - size.height()) / 2.0f));
        QRect r;
        if (element == QStyle::SE_TabBarTabLeftButton) {
            const int left = opt->rect.left() + gap;
            r = QRect(QPoint(left, top), QPoint(left + size.width() - 1, top + size.height() - 1));
        } else {
            const int right = opt->rect.right() - gap - 1;
            r = QRect(QPoint(opt->rect.right() - size.width() - gap, top), QPoint(right, top + size.height() - 1));
        }
        return QStyle::visualRect(opt->direction, opt->rect, r);
    }
    case QStyle::SE_TabBarScrollLeftButton: {
        const int width = proxy->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, widget);
        const QRect r(QPoint(0, 0), QPoint(width - 1, option->rect.height() - 1));
        return QStyle::visualRect(widget->layoutDirection(), option->rect, r);
    }
    case QStyle::SE_TabBarScrollRightButton: {
        const int width = proxy->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, widget);
        const QRect r(
                QPoint(option->rect.width(), 0), QPoint(option->rect.width() + width - 1, option->rect.height() - 1));
        return QStyle::visualRect(widget->layoutDirection(), option->rect, r);
    }
    default:
        break;
    }
    return QRect();
}

VORLIN_END_NAMESPACE
