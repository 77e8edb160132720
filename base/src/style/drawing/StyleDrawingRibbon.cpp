// Default drawing of the ribbon bar, its tabs, groups and title-bar widget.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

// Paints the parts of a ribbon, from the bar's surface and frame through tabs and groups to the
// title bar, and supplies matching sizes and rectangles. The drawing functions check the option
// before they use its own fields and return whether the element counts as handled; for an
// unsuitable option some return false and others true without painting. The two measuring
// functions at the end use an invalid rectangle or size to say they have no answer. Frame and tabs
// depend on each other: the frame leaves a gap at the current tab, and the selected tab keeps its
// full height to meet it. Nothing is remembered between paints.
VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

// Paints nothing and still returns true, so the tab bar counts as drawn.
bool CommonStylePrivate::drawRibbonTabBar(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(option);
    Q_UNUSED(painter);
    Q_UNUSED(widget);
    return true;
}

bool CommonStylePrivate::drawRibbonBarArea(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version < RibbonStyleOption::Version)
        return false;
    // The widget's own background role decides the colour, so a bar set to another role is filled
    // to match; without a widget it is Window.
    const QPalette::ColorRole role = widget != nullptr ? widget->backgroundRole() : QPalette::Window;
    painter->fillRect(option->rect, option->palette.color(role));
    const RibbonStyleOption *opt = static_cast<const RibbonStyleOption *>(option);
    // The type is tested first, so `minimized` is read just for an option of the expected kind.
    // Options of other types with a sufficient version still get the fill above.
    if (option->type == QStyleOption::SO_Default && opt->minimized) {
        const QRect &r = option->rect;
        const QPen saved = painter->pen();
        painter->setPen(option->palette.color(QPalette::Dark).lighter(135));
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        painter->setPen(saved);
    }
    return true;
}

// Fills the page area and outlines it with a gap where the current tab joins it. Position 1 has
// the tabs along the top edge, position 2 along the bottom; with any other value the fill is all
// there is. An unsuitable option counts as handled.
bool CommonStylePrivate::drawRibbonBarFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->version < RibbonStyleOption::Version || option->type != QStyleOption::SO_Default)
        return true;
    const RibbonStyleOption *opt = static_cast<const RibbonStyleOption *>(option);
    const QRect &r = opt->rect;
    const QPalette &pal = opt->palette;
    painter->fillRect(r, pal.color(QPalette::Base));

    // The gap in the outline runs between these two columns. For a frame from 0 to 400 and a tab
    // from 50 to 120, the edge is drawn from 0 to 50 and from 120 to 400; the moveTo between the
    // pieces is what leaves the gap.
    const int a = opt->currentTabRect.left();
    const int b = opt->currentTabRect.right();
    const QColor edge = opt->contextColor.isValid() ? opt->contextColor : pal.color(QPalette::Midlight);
    const QPen saved = painter->pen();
    const QBrush savedBrush = painter->brush();
    // drawPath also fills with the current brush, even when a path is open, so a brush left on the
    // painter would cover the page just filled.
    painter->setBrush(Qt::NoBrush);
    if (opt->tabBarPosition == 1) {
        QPainterPath top;
        top.moveTo(r.left(), r.top());
        top.lineTo(a, r.top());
        top.moveTo(b, r.top());
        top.lineTo(r.right(), r.top());
        painter->setPen(QPen(QBrush(edge), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawPath(top);

        // A second path, because here the context colour marks just the edge at the tabs while the
        // other three sides stay neutral. With the tabs at the bottom, one pen draws the whole
        // outline.
        QPainterPath rest;
        rest.moveTo(r.right(), r.top());
        rest.lineTo(r.right(), r.bottom());
        rest.lineTo(r.left(), r.bottom());
        rest.lineTo(r.left(), r.top());
        painter->setPen(pal.color(QPalette::Midlight));
        painter->drawPath(rest);
    } else if (opt->tabBarPosition == 2) {
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        path.lineTo(a, r.bottom());
        path.moveTo(b, r.bottom());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.left(), r.top());
        path.lineTo(r.left(), r.bottom());
        painter->setPen(QPen(QBrush(edge), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawPath(path);
    }
    painter->setPen(saved);
    painter->setBrush(savedBrush);
    return true;
}

// Draws one state per call, in this order: selected or hovered, then small, then the edges of a
// contextual group. The first two return at once, so a hovered tab shows no separator.
bool CommonStylePrivate::drawRibbonTab(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version <= 200 || option->type != QStyleOption::SO_Tab)
        return true;
    VORLIN_Q(const CommonStyle);
    const RibbonOptionHeaderStyleOption *opt = static_cast<const RibbonOptionHeaderStyleOption *>(option);
    const QPalette &pal = opt->palette;
    const qreal x = opt->rect.x();
    const qreal y = opt->rect.y();
    const qreal w = opt->rect.width();
    qreal h = opt->rect.height();
    const int m = q->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarBaseOverlap), nullptr, widget);
    const bool selected = opt->state & QStyle::State_Selected;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    // A tab that is not selected ends short of the frame by the overlap metric, so the selected
    // one alone reaches down to it. With a height of 30 and an overlap of 2, the others are 28
    // high.
    if (!selected)
        h -= m;

    PenBrushSaver saver(painter);
    if (selected || hovered) {
        painter->fillRect(
                QRectF(x, y, w, h), selected ? pal.color(QPalette::Button) : pal.color(QPalette::Mid).lighter(158));
        QPainterPath path;
        // Goes up the left side, along the top and down the right side. The bottom stays open so
        // that no line separates the tab from the page.
        path.moveTo(x, y + h - 1);
        path.lineTo(x, y);
        path.lineTo(x + w, y);
        path.lineTo(x + w, y + h - 1);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(bevelPen(opt->contextColor.isValid() ? opt->contextColor : pal.color(QPalette::Midlight)));
        painter->drawPath(path);
        return true;
    }
    // Small tabs are told apart by one line at their right edge. Its shade comes from a dark
    // colour on a light window and from a light one on a dark window, so it shows on both.
    if (opt->state & QStyle::State_Small) {
        const QColor c = vln_isColorLight(pal.color(QPalette::Window)) ? pal.color(QPalette::Dark).lighter(150)
                                                                       : pal.color(QPalette::Light).darker(200);
        painter->setPen(c);
        painter->drawLine(QPointF(x + w, y), QPointF(x + w, y + h));
        return true;
    }
    if (!opt->contextColor.isValid())
        return true;
    painter->setPen(Qt::NoPen);
    // Lines that fade to white towards the bottom mark the ends of a group of contextual tabs. The
    // two tests are separate because a group of one tab is both first and last and needs both
    // lines. The pen is off, so the gradient brush alone paints the narrow rectangles.
    if (opt->firstTab) {
        QLinearGradient g(QPointF(x - 1, y), QPointF(x - 1, y + h - 2));
        g.setColorAt(0, pal.color(QPalette::Dark).lighter(110));
        g.setColorAt(1, Qt::white);
        painter->setBrush(g);
        vln_drawRect(painter, QRect(QPoint(int(x) - 1, int(y)), QPoint(int(x) + 1, int(y + h) - 2)));
    }
    if (opt->lastTab) {
        QLinearGradient g(QPointF(x + w, y), QPointF(x + w, y + h - 2));
        g.setColorAt(0, pal.color(QPalette::Dark).lighter(110));
        g.setColorAt(1, Qt::white);
        painter->setBrush(g);
        vln_drawRect(painter, QRect(QPoint(int(x + w), int(y)), QPoint(int(x + w) + 1, int(y + h) - 2)));
    }
    return true;
}

bool CommonStylePrivate::drawRibbonTabShapeLabel(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version <= 200 || option->type != QStyleOption::SO_Tab)
        return true;
    VORLIN_Q(const CommonStyle);
    const RibbonOptionHeaderStyleOption *opt = static_cast<const RibbonOptionHeaderStyleOption *>(option);
    // The mnemonic flags come from the proxy, and the text is drawn through it too, so a style
    // layered on top can change either one.
    const int flags = opt->textAlignment | mnemonicFlags(q->proxy(), option, widget);
    q->proxy()->drawItemText(painter, opt->rect, flags, opt->palette, opt->state & QStyle::State_Enabled, opt->text,
            QPalette::WindowText);
    return true;
}

// Draws the coloured header over a group of contextual tabs, with its text centred and cut at the
// end when it is too long.
bool CommonStylePrivate::drawRibbonContextualTab(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != RibbonContextualTabOption::Type || option->version < 1)
        return false;
    const RibbonContextualTabOption *opt = static_cast<const RibbonContextualTabOption *>(option);
    painter->fillRect(opt->rect, opt->color);
    QColor text = opt->textColor;
    // Without a text colour of its own, the header derives one from Dark: much darker on a light
    // header, much lighter on a dark one.
    if (!text.isValid()) {
        const QColor dark = opt->palette.color(QPalette::Dark);
        text = vln_isColorLight(opt->color) ? dark.darker(240) : dark.lighter(240);
    }
    PenBrushSaver saver(painter);
    FontSaver fontSaver(painter);
    painter->setPen(text);
    // The font has to be set before the text is elided, since painter->fontMetrics() measures with
    // the font that is current at that moment.
    painter->setFont(opt->font);
    const QString elided = painter->fontMetrics().elidedText(opt->text, Qt::ElideRight, opt->rect.width());
    painter->drawText(opt->rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    return true;
}

bool CommonStylePrivate::drawRibbonFrameGroup(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr)
        return false;
    const QRect &r = option->rect;
    const QPen saved = painter->pen();
    painter->setPen(option->palette.color(QPalette::Midlight));
    // The separator stands one column inside the right edge and stops 6 rows above the bottom: in
    // a group of columns 0 to 99 and rows 0 to 79 it runs at column 98 from row 0 to row 73.
    painter->drawLine(r.right() - 1, r.top(), r.right() - 1, r.bottom() - 6);
    painter->setPen(saved);
    return true;
}

// Writes the group's title in the strip along the bottom edge, leaving the right end free for the
// option button. For a group with right = 99 and bottom = 79, a caption height of 16 and a button
// width of 14, the strip spans columns -2 to 85 and rows 63 to 79.
bool CommonStylePrivate::drawRibbonGroupLabel(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != RibbonGroupStyleOption::Type || option->version < 1)
        return true;
    const RibbonGroupStyleOption *opt = static_cast<const RibbonGroupStyleOption *>(option);
    const QRect &r = opt->rect;
    const QRect caption(QPoint(r.left() - 2, r.bottom() - opt->captionHeight),
            QPoint(r.right() - opt->optionButtonWidth, r.bottom()));
    QString text = opt->fontMetrics.elidedText(opt->text, opt->textElideMode, caption.width());
    QRect target = caption;
    if (text != opt->text) {
        // An elided title fills no more than the group: the caption's room left of the group lies
        // outside it, and whole-pixel metrics let the elided text run a fraction past its width.
        target = caption.intersected(r);
        text = QFontMetricsF(painter->font()).elidedText(opt->text, opt->textElideMode, target.width());
    }
    // In a very narrow group eliding can leave no text at all, and then the painter is not
    // touched. TextHideMnemonic drops the ampersand of a shortcut without underlining the letter
    // after it.
    if (!text.isEmpty()) {
        const QPen saved = painter->pen();
        painter->setPen(opt->palette.color(QPalette::WindowText).lighter(150));
        painter->drawText(target, int(opt->textAlignment) | Qt::TextHideMnemonic, text);
        painter->setPen(saved);
    }
    return true;
}

// Draws a group collapsed into a single button: a tool button panel, the icon in a framed box, the
// wrapped title and a down arrow. The arrow follows the last word when the title wraps and goes
// below the title when it fits on one line.
bool CommonStylePrivate::drawRibbonReducedGroup(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != RibbonGroupStyleOption::Type || option->version < 1)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const RibbonGroupStyleOption *opt = static_cast<const RibbonGroupStyleOption *>(option);
    const QRect &r = opt->rect;
    const int m3 = s(3, widget);
    const int m6 = s(6, widget);
    int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // TextHideMnemonic takes precedence over the show flag set above: the ampersand is still
    // removed, but no underline is drawn.
    if (proxy->styleHint(QStyle::SH_UnderlineShortcut, option, widget) == 0)
        flags |= Qt::TextHideMnemonic;

    QStyleOptionToolButton button;
    // The base-class assignment copies rect, state and palette, but also version and type of the
    // group option. Both must therefore be set again afterwards, or a style that checks them would
    // not recognise a tool button.
    button.QStyleOption::operator=(*option);
    button.version = QStyleOptionToolButton::Version;
    button.type = QStyleOption::SO_ToolButton;
    button.icon = opt->icon;
    button.iconSize = opt->iconSize;
    button.subControls = QStyle::SC_ToolButton;
    button.features = QStyleOptionToolButton::HasMenu;
    proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &button, painter, widget);

    PenBrushSaver saver(painter);
    if (!opt->icon.isNull()) {
        const QIcon::Mode mode = buttonIconMode(opt->state);
        const QIcon::State state = (opt->state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        const QSize size(qMin(opt->iconSize.width(), r.width()), qMin(opt->iconSize.height(), r.height()));
        const QPixmap pm = preparePixmap(opt->icon, size, mode, state, widget);
        const QSize pmSize = pm.isNull() ? QSize() : (pm.deviceIndependentSize().toSize());
        // Centres the icon between the side margins. For columns 0 to 79, m3 = 3, m6 = 6 and an
        // icon of 32, px is 39 - 16 = 23 and py is 12; the box grows by 6 on all sides and becomes
        // 44 by 44 at (17, 6).
        const int px = ((r.left() + m3) + (r.right() - m3)) / 2 - pmSize.width() / 2;
        const int py = r.top() + 2 * m6;
        const QRect box = QRect(QPoint(px, py), pmSize).adjusted(-m6, -m6, m6, m6);
        QColor fill = opt->palette.color(QPalette::Light);
        fill.setAlpha(50);
        painter->fillRect(box, fill);
        painter->setPen(opt->palette.color(QPalette::Highlight).lighter(185));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        proxy->drawItemPixmap(painter, box, Qt::AlignCenter, pm);
    }

    // Starts below the icon box: with the numbers above, 32 + 4 * 6 = 56 rows down, while the box
    // ends at about 50. The room is counted from the nominal icon size, so titles line up even
    // when an icon is smaller.
    const QRect textRect(
            QPoint(r.left() + m3, r.top() + opt->iconSize.height() + 4 * m6), QPoint(r.right() - m3, r.bottom()));
    QRect br = opt->fontMetrics.boundingRect(textRect, flags, opt->text);
    // Height of a single line under the same flags. A title taller than this has wrapped, which
    // decides where the arrow goes.
    const int lineH = opt->fontMetrics.boundingRect(textRect, flags, QStringLiteral("Ag")).height();
    const int mi = proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, widget);
    QPoint arrow;
    if (lineH < br.height()) {
        static const QRegularExpression words(QStringLiteral("\\W+"));
        const QStringList parts = opt->text.split(words, Qt::SkipEmptyParts);
        const QString last = parts.isEmpty() ? QString() : parts.last();
        // Measures the last word centred within the text block, as it stands when it has the last
        // line to itself, and puts the arrow just after it. With a bottom of 90, a line height of
        // 16 and an arrow of 8, the arrow's top is 90 - (8 + 4) = 78, level with the middle of
        // that line.
        const QRect lastRect = opt->fontMetrics.boundingRect(br, flags, last);
        arrow = QPoint(m3 + lastRect.right(), br.bottom() - (lineH / 2 + mi / 2));
        // Number of columns by which the arrow would pass the right margin. Text and arrow move
        // left together by that amount, which keeps the distance between them.
        const int excess = (arrow.x() + mi - 1) - textRect.right();
        if (excess > 0) {
            br.translate(-excess, 0);
            arrow.rx() -= excess;
        }
    } else {
        arrow = QPoint((br.left() + br.right()) / 2 - mi / 2, br.top() + lineH + opt->fontMetrics.descent() + 1);
    }
    proxy->drawItemText(
            painter, br, flags, opt->palette, opt->state & QStyle::State_Enabled, opt->text, QPalette::WindowText);

    QStyleOption arrowOpt;
    arrowOpt.palette = opt->palette;
    arrowOpt.state = QStyle::State_Enabled;
    arrowOpt.rect = QRect(arrow, QSize(mi, mi));
    proxy->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOpt, painter, widget);
    return true;
}

// Draws the button that scrolls ribbon groups. Hover changes both fill and border; pressing keeps
// the window fill and highlights just the border. A disabled button ignores both states.
bool CommonStylePrivate::drawRibbonGroupScrollButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_ToolButton || option->version < 1)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyleOptionToolButton *opt = static_cast<const QStyleOptionToolButton *>(option);
    const QPalette &pal = opt->palette;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool pressed = opt->state & QStyle::State_Sunken;
    const QColor highlight = pal.color(QPalette::Highlight);
    QColor border;
    if (enabled && (opt->state & QStyle::State_MouseOver) && !pressed) {
        painter->fillRect(opt->rect, highlight.lighter(210));
        border = highlight.lighter(180);
    } else {
        painter->fillRect(opt->rect, pal.brush(QPalette::Window));
        border = (enabled && pressed) ? highlight.lighter(180) : pal.color(QPalette::Mid).lighter(130);
    }
    {
        PenBrushSaver saver(painter);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(border);
        vln_drawRect(painter, opt->rect);
    }
    QStyleOption arrowOpt(0);
    arrowOpt.palette = pal;
    arrowOpt.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    const int mi = q->proxy()->pixelMetric(QStyle::PM_MenuButtonIndicator, &arrowOpt, widget);
    // The arrow is a little smaller than the menu indicator and centred: an indicator of 11 gives
    // a side of 8, and in a button 13 wide it starts at (13 - 8) / 2 = 2. An arrow type other than
    // right, up or down ends up as the left arrow.
    const int side = mi - 3;
    const QRect &r = opt->rect;
    arrowOpt.rect = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
    QStyle::PrimitiveElement pe = QStyle::PE_IndicatorArrowLeft;
    if (opt->arrowType == Qt::RightArrow)
        pe = QStyle::PE_IndicatorArrowRight;
    else if (opt->arrowType == Qt::UpArrow)
        pe = QStyle::PE_IndicatorArrowUp;
    else if (opt->arrowType == Qt::DownArrow)
        pe = QStyle::PE_IndicatorArrowDown;
    q->proxy()->drawPrimitive(pe, &arrowOpt, painter, widget);
    return true;
}

namespace {

// Shared by the two small ribbon buttons below: the highlight background goes first and the
// standard icon on top. When the style has no such icon, the background remains alone. The icon is
// painted in normal mode whatever the option's state.
void paintSmallImageButton(const CommonStylePrivate *d, const QStyle *proxy, const QStyleOption *option,
        QPainter *painter, const QWidget *widget, QStyle::StandardPixmap sp, const QRect &rect)
{
    d->drawHighlightButton(option, painter, widget);
    const QIcon icon = proxy->standardIcon(sp, option, widget);
    if (!icon.isNull())
        icon.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

} // namespace

bool CommonStylePrivate::drawRibbonOptionButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    // Margin around the icon of the option button; the customize button below hands its full
    // rectangle to the same helper.
    const int m = s(3, widget);
    paintSmallImageButton(this, q->proxy(), option, painter, widget,
            QStyle::StandardPixmap(CommonStyle::SP_RibbonGroupOption), option->rect.adjusted(m, m, -m, -m));
    return true;
}

bool CommonStylePrivate::drawToolCustomizeButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    paintSmallImageButton(this, q->proxy(), option, painter, widget,
            QStyle::StandardPixmap(CommonStyle::SP_RibbonButtonPopupMenu), option->rect);
    return true;
}

bool CommonStylePrivate::drawRibbonTitleBarWidget(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != QStyleOption::SO_TitleBar
            || option->version < TitleBarStyleOption::Version)
        return false;
    VORLIN_Q(const CommonStyle);
    const TitleBarStyleOption *opt = static_cast<const TitleBarStyleOption *>(option);
    FontSaver fontSaver(painter);
    painter->setFont(opt->font);
    const QString elided = painter->fontMetrics().elidedText(opt->text, Qt::ElideRight, opt->captionRect.width());
    int alignment = opt->alignment;
    // A title that had to be cut fills the caption, so centring is dropped and it starts at the
    // left edge. A title that fits keeps the alignment it was given.
    if (elided != opt->text) {
        alignment &= ~Qt::AlignHCenter;
        alignment |= Qt::AlignLeft;
    }
    q->proxy()->drawItemText(painter, opt->captionRect, alignment, opt->palette, true, elided, QPalette::WindowText);
    return true;
}

bool CommonStylePrivate::drawRibbonTitleBarButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_TitleBar || option->version < 1)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyleOptionTitleBar *src = static_cast<const QStyleOptionTitleBar *>(option);
    // Works on a local copy, because the hover state changes the palette and the caller's option
    // is const. On hover the Shadow role takes the highlight brush before the panel is drawn with
    // it.
    QStyleOptionTitleBar opt = titleBarOptionCopy(src);
    if (opt.state & QStyle::State_MouseOver) {
        opt.palette.setBrush(QPalette::All, QPalette::Shadow, src->palette.brush(QPalette::Highlight));
        q->proxy()->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, painter, widget);
    }
    PenBrushSaver saver(painter);
    painter->setPen(opt.palette.color(QPalette::WindowText));
    const QRect &r = opt.rect;
    const int h = r.height();
    // The padding is a tenth of the height. With a height of 24 it is 2: beside a text, the icon
    // gets a square at the left from column 2 to 21 and the text starts at column 24. Without text
    // the icon is centred over the whole button.
    const int d = int(0.1 * h);
    const bool hasText = !opt.text.isEmpty();
    const QRect iconRect(
            QPoint(r.left() + d, r.top() + d), QPoint((hasText ? r.left() + h - 1 : r.right()) - d, r.bottom() - d));
    if (!opt.icon.isNull())
        opt.icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    if (hasText) {
        const QRect textRect(QPoint(r.left() + h, r.top() + d), QPoint(r.right() - d, r.bottom() - d));
        const QString text = painter->fontMetrics().elidedText(opt.text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    return true;
}

// Gives rectangles for the contents of a ribbon search bar and for a popup caption. An invalid
// rectangle stands for elements it does not deal with and for a null option. On top of an
// OfficeStyle the question goes straight to the proxied style.
QRect CommonStylePrivate::ribbonSubElementRect(
        QStyle::SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    VORLIN_Q(const CommonStyle);
    if (castsTo(q->baseStyle(), VLN_CLASS("OfficeStyle")))
        return q->QProxyStyle::subElementRect(element, option, widget);
    if (option == nullptr)
        return QRect(0, 0, -1, -1);
    if (element == QStyle::SE_LineEditContents && castsTo(widget, VLN_CLASS("RibbonSearchBar"))) {
        const QRect r = q->QProxyStyle::subElementRect(element, option, widget);
        QRect result = r;
        // Keeps a square as wide as the field is high free at the end of the search field: 200 by
        // 22 leaves 178 for the text. visualRect mirrors the result, so the free square is on the
        // left in right-to-left layouts.
        result.setWidth(qMax(0, r.width() - r.height()));
        return QStyle::visualRect(option->direction, r, result);
    }
    if (element == QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption)) {
        // Just the height of this sample is used, so its letters do not matter: a line of 16 with
        // a margin of 3 gives a strip 22 high.
        const QRect textRect = option->fontMetrics.boundingRect(QStringLiteral("XXX"));
        const int m = q->proxy()->pixelMetric(
                QStyle::PixelMetric(CommonStyle::PM_RibbonPopupCaptionMargin), option, widget);
        // The strip starts at the option's top-left corner and spans its width.
        return QRect(option->rect.left(), option->rect.top(), option->rect.width(), textRect.height() + 2 * m);
    }
    return QRect(0, 0, -1, -1);
}

// Adjusts content sizes for ribbon widgets. Each case that does not apply breaks out to the
// invalid size at the end, which means no answer, whereas returning `size` unchanged is an answer.
QSize CommonStylePrivate::ribbonSizeFromContents(
        QStyle::ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    VORLIN_Q(const CommonStyle);
    const int cw = size.width();
    const int ch = size.height();
    // The cast lets values from QStyle and the additional ones from CommonStyle stand in one
    // switch.
    switch (uint(type)) {
    case QStyle::CT_ToolButton:
    case CommonStyle::CT_RibbonButton:
        if (castsTo(widget, VLN_CLASS("RibbonButton")))
            return ribbonButtonSizeFromContents(option, size, widget);
        break;
    case QStyle::CT_MenuItem:
        if (castsTo(widget, VLN_CLASS("RibbonSystemMenu")) || castsTo(widget, VLN_CLASS("RibbonPageSystemPopup"))
                || castsTo(widget, VLN_CLASS("OfficePopupMenu")))
            return ribbonMenuItemSizeFromContents(q, option, size, widget);
        break;
    case QStyle::CT_MenuBarItem:
        // An empty size gets no padding and falls through to the invalid result, so an item
        // without contents does not take up room; the tab case below does the same.
        if (castsTo(widget, VLN_CLASS("RibbonBar")) && cw > 0 && ch > 0)
            return QSize(cw + 5 * s(3, widget) + 1, ch + s(5, widget));
        break;
    case QStyle::CT_TabBarTab:
        if (castsTo(widget, VLN_CLASS("RibbonTabBar")) && cw > 0 && ch > 0)
            return QSize(cw, ch + s(4, widget));
        break;
    case QStyle::CT_MdiControls:
        // The cast also fails for a null widget, so this test has to come before widget->parent()
        // is used.
        if (qobject_cast<const QMdiArea *>(widget) == nullptr)
            return size;
        if (!holdsRibbonBar(widget->parent()))
            break;
        // Types below SO_Complex are simple options without subControls, so the cast below is
        // reached just for complex ones.
        if (option == nullptr || option->type < QStyleOption::SO_Complex || option->version < 1)
            return size;
        {
            const QStyleOptionComplex *opt = static_cast<const QStyleOptionComplex *>(option);
            int width = 0;
            for (QStyle::SubControl sc :
                    {QStyle::SC_MdiMinButton, QStyle::SC_MdiNormalButton, QStyle::SC_MdiCloseButton}) {
                // Each button that is present takes a square of the given height plus one pixel:
                // with a height of 20, all three need 63 and the close button alone needs 21.
                if (opt->subControls & sc)
                    width += ch + 1;
            }
            return QSize(width, ch);
        }
    case CommonStyle::CT_RibbonSystemButton:
        return QSize(cw + 2 * s(5, widget), ch + 2 * s(1, widget));
    default:
        break;
    }
    return QSize(-1, -1);
}

VORLIN_END_NAMESPACE
