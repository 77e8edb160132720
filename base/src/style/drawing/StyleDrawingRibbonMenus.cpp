// Default drawing of the ribbon's application button, application menu and backstage view.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#include <cmath>

// Paints the ribbon's application button, its menus and pages, and the backstage controls, and
// computes the matching menu item sizes. Functions that read subclass fields check the option's
// type and version before casting. The backstage button is drawn in layers: its panel and label go
// back through the proxy style, so an outer style can replace either, and then its rich text and
// menu arrow are painted on top. Menu item painting and sizing share fixed gaps and icon metrics,
// so a change to one usually needs the same change in the other. Painters return false or true for
// an unusable option, depending on the function.
VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

namespace {

// Travels inside an item's text as a flag. drawRibbonSysMenuItem looks for it to decide on the
// divider line and strips it before drawing, so it must not reach the screen.
const QLatin1String kSplitMarker("SplitActionPopup_");

// Returns null unless the option is a tool button of version 101 or later. Callers must test the
// result before touching any tool button field, because the cast itself checks nothing.
const QStyleOptionToolButton *toolButton101(const QStyleOption *option)
{
    if (option == nullptr || option->type != QStyleOption::SO_ToolButton || option->version < 101)
        return nullptr;
    return static_cast<const QStyleOptionToolButton *>(option);
}

// Label state shared by the ribbon and backstage buttons.
QStyle::State labelState(const QStyleOptionToolButton *opt)
{
    // Sunken is removed first and put back only when the main button part is the active
    // sub-control. Pressing just the menu part therefore leaves the label unpressed.
    QStyle::State st = opt->state & ~QStyle::State_Sunken;
    // An auto-raise button counts as raised only while it is both hovered and enabled; in any
    // other case the flag is cleared.
    if ((opt->state & QStyle::State_AutoRaise)
            && !((opt->state & QStyle::State_MouseOver) && (opt->state & QStyle::State_Enabled)))
        st &= ~QStyle::State_Raised;
    if ((opt->state & QStyle::State_Sunken) && (opt->activeSubControls & QStyle::SC_ToolButton))
        st |= QStyle::State_Sunken;
    return st;
}

// Puts the previous pen back afterwards, so it can be called in the middle of other drawing, or
// where no saver is active, without changing later strokes.
void drawLine(QPainter *painter, const QColor &color, int x1, int y1, int x2, int y2)
{
    const QPen saved = painter->pen();
    painter->setPen(color);
    painter->drawLine(x1, y1, x2, y2);
    painter->setPen(saved);
}

} // namespace

// Fills the whole rectangle with a flat colour, then centres either the icon or the text on it. An
// option that is not a suitable tool button gives false with nothing painted.
bool CommonStylePrivate::drawRibbonSystemButton(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *opt = toolButton101(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    // The resolve mask tells whether a Button colour was set explicitly on the palette. If so it
    // becomes the base colour; otherwise the fixed blue is used, not the palette's inherited
    // Button colour.
    const QColor base = (opt->palette.resolveMask() & (quint64(1) << QPalette::Button))
            ? opt->palette.color(QPalette::Button)
            : QColor(0x19, 0x79, 0xCA);
    const bool hovered = opt->state & QStyle::State_MouseOver;
    QColor fill = base;
    if (hovered) {
        // A factor below 100 makes lighter() darken: 70 scales the HSV value to 70 percent, so the
        // default blue's 202 drops to about 141, while 125 raises it to about 252. The dark tone
        // needs hover, an active menu part and a press together; hover alone gives the light one.
        if ((opt->activeSubControls & QStyle::SC_ToolButtonMenu) && (opt->state & QStyle::State_Sunken))
            fill = base.lighter(70);
        else
            fill = base.lighter(125);
    }
    const QRect &r = opt->rect;
    painter->fillRect(r, fill);
    if (opt->toolButtonStyle == Qt::ToolButtonIconOnly) {
        if (!opt->icon.isNull()) {
            // Hover selects the icon's On state, so an icon that carries a separate On image
            // switches to it under the mouse.
            const QPixmap pm = opt->icon.pixmap(opt->iconSize,
                    (opt->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                    hovered ? QIcon::On : QIcon::Off);
            // The size must be in device-independent pixels, since a high-DPI pixmap holds more
            // physical pixels than it covers on screen. For a 40 by 40 rectangle at the origin and
            // a 16 pixel icon, the position comes out as x 11, y 12.
            const QSize pmSize = pm.deviceIndependentSize().toSize();
            painter->drawPixmap(
                    (r.left() + r.right() - pmSize.width()) / 2, (r.top() + 1 + r.bottom() - pmSize.height()) / 2, pm);
        }
    } else {
        const int flags
                = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | mnemonicFlags(q->proxy(), option, widget);
        // Without a widget there is no foreground role to ask for, so the text falls back to
        // ButtonText.
        const QPalette::ColorRole role = widget != nullptr ? widget->foregroundRole() : QPalette::ButtonText;
        q->proxy()->drawItemText(painter, r, flags, opt->palette, opt->state & QStyle::State_Enabled, opt->text, role);
    }
    return true;
}

// Draws the outer frame, two horizontal lines at the inner edges, and the darker pane that holds
// the items on the left. An option of the wrong type or version returns true with nothing painted.
bool CommonStylePrivate::drawRibbonSystemMenu(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != RibbonSystemMenuStyleOption::Type || option->version < 1)
        return true;
    const RibbonSystemMenuStyleOption *opt = static_cast<const RibbonSystemMenuStyleOption *>(option);
    const QPalette &pal = opt->palette;
    PenBrushSaver saver(painter);
    painter->setPen(pal.color(QPalette::Mid));
    painter->setBrush(pal.color(QPalette::Base));
    vln_drawRect(painter, opt->rect);
    painter->setBrush(Qt::NoBrush);
    const QRect inner = opt->rect.marginsRemoved(opt->frameMargins);
    painter->drawLine(inner.left(), inner.top(), inner.right(), inner.top());
    painter->drawLine(inner.left(), inner.bottom(), inner.right(), inner.bottom());
    // Last pixel column of the items pane, counted inclusively: with inner.left() at 2 and
    // itemsWidth at 200 it is 201. The fill below starts one row under the top line and stops one
    // row above the bottom line, so both lines stay visible.
    const int cr = inner.left() + opt->itemsWidth - 1;
    painter->fillRect(
            QRect(QPoint(inner.left(), inner.top() + 1), QPoint(cr, inner.bottom() - 1)), darkBackgroundLight(pal));
    // With a preview beside the items, a dark line replaces the pane's last column and a light one
    // follows at cr + 1, forming an engraved divider. It must be drawn after the pane fill, which
    // would otherwise cover the dark line.
    if (opt->previewVisible) {
        drawLine(painter, pal.color(QPalette::Midlight).darker(105), cr, inner.top() + 1, cr, inner.bottom() - 1);
        drawLine(painter, pal.color(QPalette::Light), cr + 1, inner.top() + 1, cr + 1, inner.bottom() - 1);
    }
    return true;
}

// Paints one item in the order highlight, separator, icon, text, submenu arrow. The widget's class
// selects the metrics and the text layout. Positions are computed left to right, and icon, text
// and arrow rectangles are mirrored through visualRect() for right-to-left layouts.
bool CommonStylePrivate::drawRibbonSysMenuItem(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_MenuItem || option->version < 101)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const StyleOptionMenuScrollItem *opt = static_cast<const StyleOptionMenuScrollItem *>(option);
    const bool systemMenu = castsTo(widget, VLN_CLASS("RibbonSystemMenu"));
    const bool pagePopup = castsTo(widget, VLN_CLASS("RibbonPageSystemPopup"));
    const bool officeMenu = castsTo(widget, VLN_CLASS("OfficePopupMenu"));
    const bool inAppMenu = systemMenu || pagePopup;
    const QRect &r = opt->rect;
    const int w = r.width();
    // One less than the height, because QRect::bottom() is top + height - 1; a 24 pixel row gives
    // 23. The separator and arrow formulas below rely on this.
    const int d = r.bottom() - r.top();
    const bool enabled = opt->state & QStyle::State_Enabled;

    QString text = opt->text;
    // The appended line break guarantees at least two lines, even with an empty tool tip, so page
    // popup items always take the title and description layout below.
    if (pagePopup)
        text = text + QLatin1Char('\n') + opt->toolTip;
    const bool marked = opt->checkType != QStyleOptionMenuItem::NotCheckable && opt->checked;
    const bool selected = opt->state & QStyle::State_Selected;
    QPalette pal = opt->palette;
    // The colour is read from the palette's current group but written to every group. The later
    // lookups in the Disabled and Active groups therefore return this same colour, and a dimmed
    // look for disabled items depends on the caller having set the palette's current group.
    pal.setColor(QPalette::All, QPalette::ButtonText,
            selected ? opt->palette.color(QPalette::HighlightedText) : opt->palette.color(QPalette::WindowText));

    int pm;
    int column;
    if (inAppMenu) {
        pm = proxy->pixelMetric(QStyle::PM_ToolBarIconSize, option, widget);
        column = pm;
    } else {
        pm = proxy->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        column = qMax(opt->maxIconWidth, 16);
    }

    PenBrushSaver saver(painter);
    FontSaver fontSaver(painter);
    if (selected) {
        const QColor fill = buttonHighlightColor(opt->palette, false, false, widget);
        const QColor border = buttonHighlightColor(opt->palette, true, true, widget);
        const QPen pen = bevelPen(border);
        const QRectF inset = vln_adjustRectF(pen, QRectF(r));
        painter->fillRect(r, fill);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(inset);
        // The divider between the two halves of a split item appears only while the item is
        // selected. The test has to use the raw text, since the marker is removed only just before
        // the text is drawn.
        if (text.contains(kSplitMarker)) {
            const int x = int(r.left() + (r.right() - 7 - (d - 3) / 2.0));
            painter->drawLine(QPointF(x, inset.top()), QPointF(x, inset.bottom()));
        }
    } else {
        painter->fillRect(r, Qt::transparent);
    }

    // Separators end here, before any icon or text work. In a 9 pixel row starting at 0, d is 8,
    // so the dark line lands on row 3 and the light one on row 4. Outside the office menu, the
    // lines start after the icon space.
    if (opt->menuItemType == QStyleOptionMenuItem::Separator) {
        const int y = r.top() - 1 + (d + 1) / 2;
        const int x1 = officeMenu ? r.left() + 2 : r.left() + 2 + pm;
        drawLine(painter, opt->palette.color(QPalette::Midlight).darker(105), x1, y, r.right() - 3, y);
        drawLine(painter, opt->palette.color(QPalette::Light), x1, y + 1, r.right() - 3, y + 1);
        return true;
    }

    if (inAppMenu) {
        const int large = proxy->pixelMetric(QStyle::PM_LargeIconSize, option, widget);
        const int small = proxy->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        // The column is as wide as the icon size that fits the row, plus 6. With icons of 32 and
        // 16, a 40 pixel row gets 38 and a 24 pixel row gets 22. The icon itself is still painted
        // at the small size, centred in this column.
        column = (r.height() < large ? small : large) + 6;
    }

    if (!opt->icon.isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : (selected ? QIcon::Active : QIcon::Normal);
        const QIcon::State state = marked ? QIcon::On : QIcon::Off;
        const int side = proxy->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        const QRect columnRect(QPoint(r.left(), r.top()), QPoint(r.left() + column - 1, r.bottom()));
        QRect iconRect(0, 0, side, side);
        iconRect.moveCenter(columnRect.center());
        iconRect = QStyle::visualRect(opt->direction, r, iconRect);
        if (!inAppMenu)
            painter->setPen(opt->palette.color(QPalette::Text));
        opt->icon.paint(painter, iconRect, Qt::AlignCenter, mode, state);
    }

    const QColor disabledColor = pal.color(QPalette::Disabled, QPalette::ButtonText);
    const QColor textColor = enabled ? pal.color(QPalette::ButtonText) : disabledColor;
    painter->setPen(textColor);
    // The text starts 5 pixels after the icon column whether or not the item has an icon, so
    // labels in rows of equal height line up.
    const int x0 = r.left() + column + 5;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
            | mnemonicFlags(proxy, option, widget);
    // Etching applies only to disabled items that are not selected, and only if the style asks for
    // it. The light copy, shifted by one pixel down and right, is drawn first so that the real
    // text lies on top.
    const bool etch = !enabled && !selected && proxy->styleHint(QStyle::SH_EtchDisabledText, option, widget) != 0;
    auto drawString = [&](const QRect &rect, int f, const QString &s, const QColor &color) {
        if (etch) {
            painter->setPen(pal.color(QPalette::Light));
            painter->drawText(rect.translated(1, 1), f, s);
        }
        painter->setPen(color);
        painter->drawText(rect, f, s);
    };
    // Splits the label at the first tab, so "Open\tCtrl+O" draws "Open" in textRect and "Ctrl+O"
    // from textRect's right edge to the row's right edge. Each part is mirrored on its own, which
    // moves the shortcut to the left in right-to-left layouts. The caller sets the painter's font
    // beforehand.
    auto drawWithShortcut = [&](const QRect &textRect, QString s, const QColor &color) {
        const int tab = s.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            const QString shortcut = s.mid(tab + 1);
            s = s.left(tab);
            const QRect scRect = QStyle::visualRect(opt->direction, r,
                    QRect(QPoint(textRect.right(), textRect.top()), QPoint(r.right(), textRect.bottom())));
            drawString(scRect, flags, shortcut, color);
        }
        drawString(QStyle::visualRect(opt->direction, r, textRect), flags, s, color);
    };

    // The column cancels out because x0 already contains it, leaving left + width - shortcut width
    // - 15. For a row at 0, 240 wide, with 50 reserved, the label ends at 175 and the shortcut
    // gets 175 to 239.
    const int right = x0 + w - (column + 5) - opt->reservedShortcutWidth - 15;
    if (lines.size() < 2) {
        QString line = lines.value(0);
        line.remove(kSplitMarker);
        if (!line.isEmpty()) {
            QFont font = opt->font;
            if (opt->menuItemType == QStyleOptionMenuItem::DefaultItem)
                font.setWeight(QFont::Bold);
            painter->setFont(font);
            // The rectangle is inset by 8 pixels at top and bottom and may shrink to nothing in a
            // low row. Centring together with TextDontClip still lets the text show there.
            drawWithShortcut(QRect(QPoint(x0, r.top() + 8), QPoint(right, r.bottom() - 8)), line, textColor);
        }
    } else {
        // With two or more lines, the first is a bold title that may carry a shortcut, and the
        // rest form one wrapped description in the normal font.
        QString title = lines.at(0);
        title.remove(kSplitMarker);
        QFont bold = opt->font;
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        // Measured with the normal font although the title is drawn bold. A height of 16 puts the
        // title on rows 10 to 25 of the item.
        const int fontH = QFontMetrics(opt->font).height();
        const QRect titleRect(QPoint(x0, r.top() + 10), QPoint(right, r.top() + 9 + fontH));
        const QColor titleColor = enabled ? pal.color(QPalette::Active, QPalette::ButtonText) : disabledColor;
        if (!title.isEmpty())
            drawWithShortcut(titleRect, title, titleColor);
        painter->setFont(opt->font);
        const QString description = lines.mid(1).join(QLatin1Char('\n'));
        const QRect area(QPoint(x0, r.top() + titleRect.height()),
                QPoint(x0 + w - (column + 5) - 2, r.top() + titleRect.height() + r.height() - 1));
        // The single-line flag has to go, or the remaining line breaks would not split the text;
        // word wrap then handles long descriptions.
        const int descFlags = (flags & ~Qt::TextSingleLine) | Qt::TextWordWrap;
        QRect bounds = painter->fontMetrics().boundingRect(area, descFlags, description);
        // The text was measured centred in the area. Moving only the top edge up and centring
        // again leaves about a quarter of the free height above it: in a 72 pixel row with a 16
        // pixel title and a 16 pixel description, the area starts at 16 and the text at about 30,
        // just below the title. Restoring the full width keeps wrapping and mirroring based on the
        // whole area.
        bounds.setTop(area.top());
        bounds.setLeft(area.left());
        bounds.setWidth(area.width());
        drawString(QStyle::visualRect(opt->direction, r, bounds), descFlags, description, textColor);
    }

    if (opt->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A 24 pixel row at 0 gives d = 23 and an arrow of 6 pixels on rows 9 to 14. Setting the
        // right edge afterwards keeps that width, since the left edge was placed to match.
        const int a = (d - 3) / 3;
        QRect arrowRect(QPoint(r.right() - 7 - a, r.top() + (d + 1) / 2 - (d - 3) / 6), QSize(a, a));
        arrowRect.setRight(r.right() - 8);
        arrowRect = QStyle::visualRect(opt->direction, r, arrowRect);
        // The copy lets the arrow have its own rectangle, the text colour stored in pal and a
        // state reduced to enabled or none, so the item's selected state does not reach the
        // primitive.
        QStyleOptionMenuItem arrowOpt = *opt;
        arrowOpt.palette = pal;
        arrowOpt.rect = arrowRect;
        arrowOpt.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        proxy->drawPrimitive(
                opt->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight,
                &arrowOpt, painter, widget);
    }
    return true;
}

namespace StyleDrawing {

// Handles just the application menu, the page popup and the office menu. For these, an option that
// is not a menu item returns the given size unchanged; for other widgets the result is the invalid
// size (-1, -1), which a caller must tell apart from a real one.
QSize ribbonMenuItemSizeFromContents(
        const CommonStyle *style, const QStyleOption *option, const QSize &size, const QWidget *widget)
{
    const bool menuItem = option != nullptr && option->type == QStyleOption::SO_MenuItem && option->version >= 1;
    if (castsTo(widget, VLN_CLASS("RibbonSystemMenu")) || castsTo(widget, VLN_CLASS("RibbonPageSystemPopup"))) {
        if (!menuItem)
            return size;
        const QStyleOptionMenuItem *opt = static_cast<const QStyleOptionMenuItem *>(option);
        const QStyle *proxy = style->proxy();
        // The qualified call runs QProxyStyle's version directly instead of the virtual override.
        // Only its height is used; the width is built from the size passed in.
        const QSize base = style->QProxyStyle::sizeFromContents(QStyle::CT_MenuItem, option, size, widget);
        int w = size.width();
        int h = base.height();
        const int large = proxy->pixelMetric(QStyle::PM_LargeIconSize, option, widget);
        if (opt->menuItemType == QStyleOptionMenuItem::Separator) {
            // The separator lines in drawRibbonSysMenuItem are placed relative to the row height,
            // and 9 leaves room for both with space around them.
            h = 9;
        } else if (opt->icon.isNull()) {
            h = qMax(large, h - s(2, widget));
            w -= s(6, widget);
        } else {
            h = qMax(h, large + 2 * s(2, widget));
        }
        // Only the first matching case adds width, so an item with a shortcut gets the shortcut
        // allowance even when it is also a submenu or the default item.
        if (!opt->text.isEmpty() && opt->text.contains(QLatin1Char('\t'))) {
            w += s(20, widget);
        } else if (opt->menuItemType == QStyleOptionMenuItem::SubMenu) {
            w += 12;
        } else if (opt->menuItemType == QStyleOptionMenuItem::DefaultItem) {
            QFont bold = opt->font;
            bold.setWeight(QFont::Bold);
            const QWidget *device = widget;
            const QFontMetrics fmBold(bold, device);
            const QFontMetrics fm(opt->font, device);
            // The incoming width was measured with the normal font, while the default item is
            // drawn bold. Adding the difference prevents clipping: 60 pixels in normal and 66 in
            // bold adds 6.
            w += vln_horizontalAdvanceFont(fmBold, opt->text) - vln_horizontalAdvanceFont(fm, opt->text);
        }
        // Adds the icon column, at least 16 wide, the same 15 pixel gap the painter leaves before
        // the shortcut, and a margin. A width of 100 with no icon becomes 143 when s(12, widget)
        // is 12.
        w = qMax(opt->maxIconWidth, 16) + w + 15 + s(12, widget);
        if (castsTo(widget, VLN_CLASS("RibbonPageSystemPopup"))
                && opt->menuItemType != QStyleOptionMenuItem::Separator) {
            const int fh = QFontMetrics(opt->font, widget).height();
            // Leaves room for the title and a wrapped description: three and a half text lines
            // plus a margin above and below. A font height of 16 and a margin of 8 give at least
            // 72.
            h = qMax(h, 3 * fh + fh / 2 + 2 * s(8, widget));
        }
        return QSize(w, h);
    }
    if (castsTo(widget, VLN_CLASS("OfficePopupMenu"))) {
        if (!menuItem)
            return size;
        const QStyleOptionMenuItem *opt = static_cast<const QStyleOptionMenuItem *>(option);
        QSize result = style->QProxyStyle::sizeFromContents(QStyle::CT_MenuItem, option, size, widget);
        // Separators keep the height the caller asked for instead of the one from the base style.
        if (opt->menuItemType == QStyleOptionMenuItem::Separator)
            result.setHeight(size.height());
        return result;
    }
    return QSize(-1, -1);
}

} // namespace StyleDrawing

bool CommonStylePrivate::drawRibbonSysRecentFileItem(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_MenuItem || option->version < 1)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyleOptionMenuItem *opt = static_cast<const QStyleOptionMenuItem *>(option);
    const QRect &r = opt->rect;
    QPalette::ColorRole role = QPalette::WindowText;
    if (opt->state & QStyle::State_Selected) {
        // The saver lives only inside this block, so the highlight's pen and brush do not carry
        // over to the text drawn afterwards.
        PenBrushSaver saver(painter);
        painter->setBrush(buttonHighlightColor(opt->palette, false, false, widget));
        painter->setPen(buttonHighlightColor(opt->palette, false, true, widget));
        vln_drawRect(painter, r);
        role = QPalette::HighlightedText;
    }
    const QRect textRect = r.translated(7, 0);
    const QString text = opt->fontMetrics.elidedText(opt->text, Qt::ElideRight, r.right() - 3 - r.left());
    q->proxy()->drawItemText(painter, textRect,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, opt->palette, true, text,
            role);
    return true;
}

// Draws the popup's caption from the widget's window title, which is why a null widget is refused.
// The caption's rectangle and indent come from the proxy, so a style on top can move it.
bool CommonStylePrivate::drawRibbonSysFramePagePopupList(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || widget == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    FontSaver fontSaver(painter);
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    const QRect c = proxy->subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), option, widget);
    const int m = proxy->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPopupCaptionIndent), option, widget);
    QPalette pal = option->palette;
    pal.setColor(QPalette::All, QPalette::WindowText,
            systemPageCaptionColor(option->palette, option->palette.color(QPalette::Window)));
    proxy->drawItemText(painter, c.adjusted(m, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, pal, true,
            widget->windowTitle(), QPalette::WindowText);
    // Goes back to the font that was active on entry, as only the caption is bold.
    painter->setFont(fontSaver.font());
    // A one pixel line on the second-last row of the caption: a caption on rows 0 to 29 gets it on
    // row 28.
    painter->fillRect(QRect(QPoint(c.left(), c.bottom() - 1), QPoint(c.right(), c.bottom() - 1)),
            option->palette.color(QPalette::Midlight).darker(105));
    return true;
}

bool CommonStylePrivate::drawRibbonSysFramePagePopup(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->type != RibbonSystemPageOption::Type || option->version < 1)
        return false;
    VORLIN_Q(const CommonStyle);
    const RibbonSystemPageOption *opt = static_cast<const RibbonSystemPageOption *>(option);
    const QColor page = darkBackgroundLight(opt->palette);
    // The page is filled first because the caption and its line are painted over it; the caption
    // colour is also computed against this same fill.
    painter->fillRect(opt->rect, page);
    {
        FontSaver fontSaver(painter);
        QFont bold = painter->font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        QPalette pal = opt->palette;
        pal.setColor(QPalette::All, QPalette::WindowText, systemPageCaptionColor(opt->palette, page));
        const QRect &cr = opt->captionRect;
        // The bold font must already be set on the painter, since the elision measures with it. A
        // caption 200 wide at 0 allows 189 pixels, so text starting at 7 stops about 3 pixels
        // before the edge.
        const QString text
                = painter->fontMetrics().elidedText(opt->text, Qt::ElideRight, cr.right() - 3 - (cr.left() + 7));
        q->proxy()->drawItemText(painter, cr.adjusted(7, 0, 0, 0),
                Qt::TextHideMnemonic | Qt::AlignVCenter | Qt::TextSingleLine, pal, opt->state & QStyle::State_Enabled,
                text, QPalette::WindowText);
    }
    const QRect &cr = opt->captionRect;
    painter->fillRect(QRect(QPoint(cr.left(), cr.bottom() - 1), QPoint(cr.right(), cr.bottom() - 1)),
            opt->palette.color(QPalette::Midlight).darker(105));
    return true;
}

bool CommonStylePrivate::drawRibbonBackstageFrame(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->version < 101)
        return false;
    // Only fields of the QStyleOption base are read, so no cast to a more specific type is needed.
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    return true;
}

// Delegates the background and the icon, then draws the text document itself for the text-only and
// text-under-icon styles, followed by a menu arrow when the button has a menu. Text beside an icon
// is left to the label.
bool CommonStylePrivate::drawRibbonBackstageButton(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *src = toolButton101(option);
    if (src == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const BackstageButtonStyleOption *opt = static_cast<const BackstageButtonStyleOption *>(src);

    BackstageButtonStyleOption panel(*opt);
    proxy->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonBackstagePanelButton), &panel, painter, widget);
    // A second copy keeps the adjusted label state away from panel, whose original state and
    // palette are used again for the document and the arrow.
    BackstageButtonStyleOption label(*opt);
    label.state = labelState(opt);
    proxy->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonBackstageButtonLabel), &label, painter, widget);

    if ((opt->toolButtonStyle == Qt::ToolButtonTextOnly || opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            && opt->document != nullptr) {
        QTextDocument *doc = opt->document;
        const QRect &r = opt->rect;
        const int fontH = opt->fontMetrics.height();
        // Height taken by the icon and the gap above it. The gap repeats the formula in
        // drawRibbonBackstageButtonLabel and must stay equal to it: a 32 pixel icon with a font
        // height of 16 gives 32 + 5 = 37, so the text area begins where the icon ends.
        const int iconTop = opt->icon.isNull() ? 0 : opt->iconSize.height() + (fontH / 2 + 2) / 2;
        const int m = s(2, widget);
        QPalette pal = panel.palette;
        // Document text without its own colour is painted with the Text role, so the button's text
        // colour is copied there.
        pal.setBrush(QPalette::All, QPalette::Text, pal.brush(QPalette::ButtonText));
        const int textWidth = r.right() - m - (r.left() + m) + 1;
        // This changes the caller's document and lays it out again, so it has to come before the
        // height is read.
        doc->setTextWidth(textWidth);
        const int docH = int(std::lround(doc->size().height()));
        const int freeH = r.height() - iconTop;
        // Centres the document below the icon. With a height of 80 and iconTop at 37, 43 pixels
        // are free; a 30 pixel document gets an offset of 6. A document taller than the free space
        // gives a negative offset and starts higher.
        const int off = (freeH - docH) / 2;
        painter->save();
        painter->translate(r.left() + m, r.top() + iconTop + off);
        // The clip is in the translated coordinates, so its height is reduced by the offset to end
        // at the button's bottom edge: 37 + 6 + 37 = 80.
        const QRect clip(0, 0, textWidth, freeH - off);
        painter->setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette = pal;
        ctx.cursorPosition = -1;
        ctx.clip = clip;
        doc->documentLayout()->draw(painter, ctx);
        painter->restore();

        // Runs after restore(), so the arrow is placed in the button's own coordinates and is not
        // cut by the document's clip. An empty or unusable layout draws no arrow.
        const QTextBlock block = doc->firstBlock();
        QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
        if ((opt->features & QStyleOptionToolButton::HasMenu) && layout != nullptr && layout->lineCount() > 0) {
            const int mw = int(layout->minimumWidth());
            const int textLeft = r.left() + m + (r.width() - mw) / 2;
            const int textRight = textLeft + mw - 1;
            const int side = proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, opt, widget) - 5;
            QRect arrowRect;
            // Under a single line the arrow sits centred directly below the document. With more
            // lines it goes to the right of the last one.
            if (layout->lineCount() == 1) {
                arrowRect = QRect((textLeft + textRight) / 2 - side / 2, r.top() + iconTop + off + docH, side, side);
            } else {
                const QTextLine last = layout->lineAt(layout->lineCount() - 1);
                const int above = int(last.y());
                const int left = opt->fontMetrics.horizontalAdvance(QLatin1Char('x')) + textRight - side / 2;
                const int remaining = r.height() - (iconTop + off + above);
                const int top = r.top() + iconTop + off + above + (remaining - side) / 2;
                arrowRect = QRect(left, top, side, side);
            }
            BackstageButtonStyleOption arrowOpt(panel);
            arrowOpt.rect = arrowRect;
            proxy->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOpt, painter, widget);
        }
    }
    return true;
}

bool CommonStylePrivate::drawRibbonBackstagePanelButton(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *src = toolButton101(option);
    if (src == nullptr)
        return false;
    const BackstageButtonStyleOption *opt = static_cast<const BackstageButtonStyleOption *>(src);
    const QPalette &pal = opt->palette;
    QColor fill = pal.color(QPalette::Button);
    QColor border = pal.color(QPalette::Midlight).darker(105).darker(110);
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool pressed = opt->state & QStyle::State_Sunken;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    // The order of the cases decides the look. A disabled button has no fill at all, since an
    // invalid colour skips the fill below. A press on the menu part comes before the checked
    // state, and a checked button that is hovered falls through to the pressed or hovered colours.
    if (!enabled) {
        fill = QColor();
        border = pal.color(QPalette::Light);
    } else {
        const QColor downFill = buttonHighlightColor(pal, true, false, widget);
        const QColor downBorder = buttonHighlightColor(pal, true, true, widget);
        if ((opt->activeSubControls & QStyle::SC_ToolButtonMenu) && pressed) {
            fill = downFill;
            border = downBorder;
        } else if ((opt->state & QStyle::State_On) && !hovered) {
            border = downBorder;
            fill = pressed ? downBorder : downFill;
        } else if (pressed) {
            fill = downBorder;
            border = downBorder;
        } else if (hovered) {
            fill = buttonHighlightColor(pal, false, false, widget);
            border = buttonHighlightColor(pal, false, true, widget);
        }
    }
    const QRect &r = opt->rect;
    // Tabs leave one more column free on the right: a button from 0 to 99 is filled up to 98, a
    // tab up to 97. Tabs also get no border.
    if (fill.isValid())
        painter->fillRect(
                QRect(QPoint(r.left(), r.top()), QPoint(opt->tabStyle ? r.right() - 2 : r.right() - 1, r.bottom() - 1)),
                fill);
    if (!opt->tabStyle && border.isValid()) {
        PenBrushSaver saver(painter);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(border);
        vln_drawRect(painter, r);
    }
    return true;
}

// Draws the icon, and the text only when it stands beside the icon. Text-only buttons return at
// once, and the text under an icon comes from the document painted by drawRibbonBackstageButton.
bool CommonStylePrivate::drawRibbonBackstageButtonLabel(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionToolButton *opt = toolButton101(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const bool arrow = opt->features & QStyleOptionToolButton::Arrow;
    if (opt->toolButtonStyle == Qt::ToolButtonTextOnly || (!arrow && opt->icon.isNull() && !opt->text.isEmpty()))
        return true;
    const QRect &r = opt->rect;
    QSize pmSize = opt->iconSize;
    // When the shorter side of the button is less than the icon's width, the small icon size is
    // used: a 32 pixel icon in a 20 pixel high button falls back to it. boundedTo() below then
    // limits the request to the button's size.
    if (qMin(r.width(), r.height()) < opt->iconSize.width()) {
        const int small = proxy->pixelMetric(QStyle::PM_SmallIconSize);
        pmSize = QSize(small, small);
    }
    QPixmap pm;
    if (!opt->icon.isNull()) {
        const QIcon::Mode mode = buttonIconMode(opt->state);
        const QIcon::State state = (opt->state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        pm = preparePixmap(opt->icon, pmSize.boundedTo(r.size()), mode, state, widget);
    }
    const QSize pixSize = pm.isNull() ? QSize(0, 0) : pm.deviceIndependentSize().toSize();
    if (opt->toolButtonStyle == Qt::ToolButtonIconOnly) {
        QRect target = r;
        // Space for the menu indicator is cut off first, so the icon is centred in what remains
        // rather than under the arrow.
        if ((opt->subControls & QStyle::SC_ToolButtonMenu) || (opt->features & QStyleOptionToolButton::HasMenu))
            target.setRight(target.right() - proxy->pixelMetric(QStyle::PM_MenuButtonIndicator, opt, widget));
        q->QProxyStyle::drawItemPixmap(painter, target, Qt::AlignCenter, pm);
    } else if (opt->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
        // The same gap that drawRibbonBackstageButton counts in iconTop. Changing it here alone
        // would make the icon and the text overlap or drift apart.
        const int m = (opt->fontMetrics.height() / 2 + 2) / 2;
        if (!arrow) {
            const QRect target(QPoint(r.left(), m), QPoint(r.right(), r.bottom() + m - r.top()));
            q->QProxyStyle::drawItemPixmap(
                    painter, QStyle::visualRect(opt->direction, r, target), Qt::AlignHCenter | Qt::AlignTop, pm);
        }
    } else {
        if (!arrow) {
            const QRect target(QPoint(4, (r.height() - pixSize.height()) / 2), pixSize);
            q->QProxyStyle::drawItemPixmap(painter, QStyle::visualRect(opt->direction, r, target), Qt::AlignCenter, pm);
        }
        const QSize textSize = opt->fontMetrics.size(Qt::TextSingleLine, opt->text);
        // Starts 3 pixels after the icon: a 16 pixel icon covers 4 to 19 and the text begins at
        // 23. Without a pixmap the width counts as 0 and the text begins at 7.
        const QRect textRect(QPoint(pixSize.width() + 7, (r.height() - textSize.height()) / 2), textSize);
        proxy->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | mnemonicFlags(proxy, option, widget),
                opt->palette, true, opt->text, QPalette::ButtonText);
    }
    return true;
}

// Paints one backstage command: an optional highlight, the icon and a single line of text.
// Separators return early with the same pair of dark and light lines as in the application menu.
bool CommonStylePrivate::drawRibbonBackstageMenuItem(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->type != QStyleOption::SO_MenuItem || option->version < 1)
        return true;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const QStyleOptionMenuItem *opt = static_cast<const QStyleOptionMenuItem *>(option);
    const QRect &r = opt->rect;
    if (opt->menuItemType == QStyleOptionMenuItem::Separator) {
        const int pm = proxy->pixelMetric(QStyle::PM_ToolBarIconSize, option, widget);
        const int y = r.top() - 1 + r.height() / 2;
        drawLine(painter, opt->palette.color(QPalette::Midlight).darker(105), r.left() + pm + 2, y, r.right() - 3, y);
        drawLine(painter, opt->palette.color(QPalette::Light), r.left() + pm + 2, y + 1, r.right() - 3, y + 1);
        return true;
    }
    const bool enabled = opt->state & QStyle::State_Enabled;
    QPalette textPalette = opt->palette;
    // Disabled items are never highlighted. Focus, with or without selection, uses the stronger
    // pressed tone, while selection alone uses the hover tone.
    if (enabled && (opt->state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
        const bool down = opt->state & QStyle::State_HasFocus;
        const QColor fill = buttonHighlightColor(opt->palette, down, false, widget);
        // A style whose highlight is light under a light window text (or dark under a dark one)
        // would leave the current command unreadable: its text takes a tone that reads on the fill.
        const QColor text = textPalette.color(QPalette::WindowText);
        // Contrast is checked only against an opaque fill, because a translucent one takes on the
        // colour of whatever lies beneath it.
        if (fill.alpha() == 255 && vln_contrastRatio(text, fill) < 3.0)
            textPalette.setColor(textPalette.currentColorGroup(), QPalette::WindowText, vln_readableTone(text, fill));
        PenBrushSaver saver(painter);
        painter->fillRect(QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 2, r.bottom())), fill);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(buttonHighlightColor(opt->palette, down, true, widget));
        vln_drawRect(painter, QRect(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 2, r.bottom() - 1)));
    }
    int indent = opt->menuItemType == QStyleOptionMenuItem::SubMenu ? 6 : 0;
    int pm = 0;
    if (!opt->icon.isNull()) {
        // The large icon is used only if both sides of the row can hold it; otherwise the small
        // metric applies to the icon and to the text position alike.
        pm = proxy->pixelMetric(QStyle::PM_LargeIconSize, option, widget);
        if (qMin(r.width(), r.height()) < pm)
            pm = proxy->pixelMetric(QStyle::PM_SmallIconSize, option, widget);
        const QPixmap pixmap = preparePixmap(
                opt->icon, QSize(pm, pm), enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off, widget);
        painter->drawPixmap(r.left() + 15 + indent, (r.top() + r.bottom() - pm) / 2, pixmap);
        // Added after the icon is placed, so it only separates the text from the icon. In a row at
        // 0 a 32 pixel icon starts at 15 and the text at 54; a submenu shifts both by 6.
        indent += 7;
    }
    const QRect textRect(
            QPoint(r.left() + 15 + pm + indent, r.top()), QPoint(r.right(), r.top() + qMax(r.height(), pm) - 1));
    if (opt->text.isEmpty())
        return true;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    const int amp = opt->text.indexOf(QLatin1Char('&'));
    // A space anywhere after the first ampersand marks it as part of the wording, so "Save &
    // Close" is drawn with its ampersand. In "E&xit" no space follows, so it is treated as a
    // mnemonic and hidden.
    const bool showAmpersand = amp >= 0 && opt->text.indexOf(QLatin1Char(' '), amp) >= 0;
    if (!showAmpersand)
        flags |= Qt::TextHideMnemonic;
    proxy->drawItemText(painter, textRect, flags, textPalette, enabled, opt->text, QPalette::WindowText);
    return true;
}

VORLIN_END_NAMESPACE
