/*
 * Paints title bars, menu bars and menus for one style from the option, painter and widget it is
 * handed. Each method checks the widget or the option's type before using it, and the painter
 * state it changes is put back before it returns. The title bar code reuses one option copy for
 * its buttons, resetting it before each. Panels, pixmaps and metrics are asked of the proxy style,
 * so a menu item's check mark is requested as a primitive and not painted directly.
 */
#include "fonts/SegoeMDL2Font.h"
#include "photoshop/PaintedStyleHelpers_p.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"
#include "style/StyleHelper.h"
#include "visualstudio/VisualStudio2019Style_p.h"

#include <QtGui/QFontInfo>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/qdrawutil.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// The square cap extends a line by half its width at both ends, which keeps the end pixels of
// separators and the corners of frames filled.
QPen pen(const QColor &c)
{
    return QPen(QBrush(c), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

// -- window frame and title bar -------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    // The type check must precede the static_cast, which would otherwise read title bar fields
    // from an option that lacks them.
    if (!vln_isOptionOf(opt, QStyleOption::SO_TitleBar))
        return false;
    const auto *tb = static_cast<const QStyleOptionTitleBar *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const bool active = tb->state & QStyle::State_Active;
    // This decides which class name the colours are looked up under. A null widget fails the cast
    // and is treated as a main window.
    const bool mdi = qobject_cast<const QMdiSubWindow *>(w);
    const QString cls = mdi ? QStringLiteral("QMdiSubWindow") : QStringLiteral("QMainWindow");
    const QString mdiBar = QStringLiteral("MdiTitleBar");

    QColor frame, fill;
    if (mdi) {
        // An MDI title bar uses one colour for both frame and fill, whether or not the window is
        // active; activity shows in its text colour.
        frame = fill = colorSubControl(cls, mdiBar, QPalette::Active, QPalette::Button);
    } else {
        frame = titleBarFrameColor(tb->palette, active, true);
        fill = tb->palette.color(QPalette::Button);
        // If the option's palette has no valid button colour, the window colour of the widget is
        // used, or that of the option when there is no widget.
        if (!fill.isValid())
            fill = (w ? w->palette() : tb->palette).color(QPalette::Window);
    }
    // The background goes first, as the label and the buttons are painted on top of it.
    drawfillTitleBar(tb, p, w, frame, fill);

    if (tb->subControls & QStyle::SC_TitleBarLabel) {
        QRect label = proxy->subControlRect(QStyle::CC_TitleBar, tb, QStyle::SC_TitleBarLabel, w);
        label.setLeft(label.left() + 2);
        QColor text;
        if (mdi)
            text = colorSubControl(cls, mdiBar, active ? QPalette::Active : QPalette::Disabled, QPalette::Text);
        else
            text = active ? tb->palette.color(QPalette::Text) : tb->palette.color(QPalette::Disabled, QPalette::Text);
        const QPen saved = p->pen();
        p->setPen(text);
        p->drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tb->text);
        p->setPen(saved);
    }

    const Qt::WindowFlags flags = tb->titleBarFlags;
    const bool minimized = tb->titleBarState & Qt::WindowMinimized;
    const bool maximized = tb->titleBarState & Qt::WindowMaximized;
    // A working copy that each button overwrites, so tb itself stays unchanged. The lambdas below
    // capture it by reference and depend on prepare() having run for the button being drawn.
    QStyleOptionTitleBar tool(*tb);
    // Sets up the tool option of a button; false when the button is not shown.
    auto prepare = [&](QStyle::SubControl sc) -> bool {
        if (!(tb->subControls & sc))
            return false;
        // The rectangle and palette are set afresh for each button, because the previous one may
        // have shrunk the first to its glyph and recoloured the second.
        tool.rect = proxy->subControlRect(QStyle::CC_TitleBar, tb, sc, w);
        tool.palette = tb->palette;
        // Only the button that is the active sub-control can look pressed or hovered. The others
        // are given a plain raised state, even while the mouse is down elsewhere on the title bar.
        if (tb->activeSubControls & sc) {
            tool.state = (tb->state & QStyle::State_Sunken) ? QStyle::State_Sunken : QStyle::State_Raised;
            if (tb->state & QStyle::State_MouseOver)
                tool.state |= QStyle::State_MouseOver;
        } else {
            tool.state = QStyle::State_Raised;
        }
        if (active)
            tool.state |= QStyle::State_Active;
        return tool.rect.isValid();
    };
    auto glyphRect = [&]() {
        // The margin is three tenths of the height: a button 30 high gets a margin of 9, which
        // leaves a glyph 12 high. The lambda reads the current tool.rect, so it must run while
        // that is still the full button.
        const int m = qRound(tool.rect.height() / 3.3333333333333335);
        return tool.rect.adjusted(m, m, -m, -m);
    };
    // Draws a button with the colours configured for its sub-control. N, H and B are the normal
    // glyph, hovered glyph and hover background colours; when H is invalid, N is used for both
    // glyph states.
    auto configuredButton = [&](QStyle::SubControl sc, const QString &subControl, QStyle::StandardPixmap glyph) {
        const QColor N = brushSubControl(cls, subControl, QPalette::Active, QPalette::WindowText).color();
        const QColor H = brushSubControl(cls, subControl, QPalette::Active, QPalette::HighlightedText).color();
        const QColor B = brushSubControl(cls, subControl, QPalette::Active, QPalette::Highlight).color();
        tool.palette.setColor(QPalette::Active, QPalette::Highlight, B);
        tool.palette.setColor(QPalette::Active, QPalette::WindowText, N);
        tool.palette.setColor(QPalette::Inactive, QPalette::WindowText, N);
        tool.palette.setColor(QPalette::Active, QPalette::HighlightedText, H.isValid() ? H : N);
        tool.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, H.isValid() ? H : N);
        // The panel must be drawn before tool.rect shrinks to the glyph, or it would cover just
        // the middle of the button. The full rectangle is kept in a local so that the pixmap can
        // be centred in it.
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, p, w);
        const QRect button = tool.rect;
        tool.rect = glyphRect();
        const QPixmap pixmap = proxy->standardPixmap(glyph, &tool, w);
        proxy->drawItemPixmap(p, button, Qt::AlignCenter, pixmap);
        Q_UNUSED(sc);
    };

    // prepare() stands last in these conditions because it changes the shared option; the flag and
    // state tests keep it from running for a button that does not apply.
    if ((flags & Qt::WindowSystemMenuHint) && prepare(QStyle::SC_TitleBarCloseButton))
        configuredButton(
                QStyle::SC_TitleBarCloseButton, QStringLiteral("TitleBarCloseButton"), QStyle::SP_TitleBarCloseButton);
    if ((flags & Qt::WindowMaximizeButtonHint) && !maximized && prepare(QStyle::SC_TitleBarMaxButton))
        configuredButton(
                QStyle::SC_TitleBarMaxButton, QStringLiteral("TitleBarMaxButton"), QStyle::SP_TitleBarMaxButton);
    if ((flags & Qt::WindowMinimizeButtonHint) && !minimized && prepare(QStyle::SC_TitleBarMinButton))
        configuredButton(
                QStyle::SC_TitleBarMinButton, QStringLiteral("TitleBarMinButton"), QStyle::SP_TitleBarMinButton);
    // The restore button takes the place of the button whose state is in force. A minimized window
    // with both hints shows restore and maximize but not minimize; a maximized one shows restore
    // and minimize.
    if ((((flags & Qt::WindowMinimizeButtonHint) && minimized) || ((flags & Qt::WindowMaximizeButtonHint) && maximized))
            && prepare(QStyle::SC_TitleBarNormalButton))
        configuredButton(QStyle::SC_TitleBarNormalButton, QStringLiteral("TitleBarNormalButton"),
                QStyle::SP_TitleBarNormalButton);
    if ((flags & Qt::WindowShadeButtonHint) && !minimized && prepare(QStyle::SC_TitleBarShadeButton)) {
        // The shade button's colours are looked up under QMainWindow even for an MDI window,
        // unlike those of the buttons above.
        const QString main = QStringLiteral("QMainWindow");
        const QString shade = QStringLiteral("TitleBarShadeButton");
        const QColor N = brushSubControl(main, shade, QPalette::Active, QPalette::WindowText).color();
        const QColor B = brushSubControl(main, shade, QPalette::Active, QPalette::Highlight).color();
        tool.palette.setColor(QPalette::Active, QPalette::Highlight, B);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            tool.palette.setColor(g, QPalette::WindowText, N);
            tool.palette.setColor(g, QPalette::HighlightedText, N);
        }
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, p, w);
        // The margin is a quarter of the height, rounded down: 30 gives 7 and leaves a symbol 16
        // high.
        const int m = int(tool.rect.height() * 0.25);
        const QRect r = tool.rect.adjusted(m, m, -m, -m);
        const QColor c = tool.palette.color(
                (tool.state & QStyle::State_MouseOver) ? QPalette::HighlightedText : QPalette::WindowText);
        // The option's own icon replaces the font symbol when there is one. The pen is set for an
        // icon whose painting uses the painter's pen colour.
        if (tb->icon.isNull()) {
            SegoeMDL2Font::paintSymbol(p, SegoeMDL2Font::IconSymbol(210), r, c);
        } else {
            const QPen saved = p->pen();
            p->setPen(c);
            tb->icon.paint(p, r, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
            p->setPen(saved);
        }
    }
    if ((flags & Qt::WindowContextHelpButtonHint) && prepare(QStyle::SC_TitleBarContextHelpButton)) {
        tool.palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
        tool.palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, p, w);
        const QRect button = tool.rect;
        tool.rect = glyphRect();
        proxy->drawItemPixmap(
                p, button, Qt::AlignCenter, proxy->standardPixmap(QStyle::SP_TitleBarContextHelpButton, &tool, w));
    }
    if ((flags & Qt::WindowShadeButtonHint) && minimized && prepare(QStyle::SC_TitleBarUnshadeButton)) {
        const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
        const QPixmap pixmap = proxy->standardIcon(QStyle::SP_TitleBarUnshadeButton, &tool, w)
                                       .pixmap(QSize(10, 10), dpr, QIcon::Normal, QIcon::Off);
        proxy->drawPrimitive(QStyle::PE_PanelButtonTool, &tool, p, w);
        p->save();
        // While the button is pressed, the picture moves by the style's button shift. The save and
        // restore around it keep the shift from reaching the system menu icon painted next.
        if ((tb->activeSubControls & QStyle::SC_TitleBarUnshadeButton) && (tb->state & QStyle::State_Sunken))
            p->translate(proxy->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &tool, w),
                    proxy->pixelMetric(QStyle::PM_ButtonShiftVertical, &tool, w));
        proxy->drawItemPixmap(p, tool.rect, Qt::AlignCenter, pixmap);
        p->restore();
    }
    if ((flags & Qt::WindowSystemMenuHint) && prepare(QStyle::SC_TitleBarSysMenu)) {
        // The window's icon fills the system menu button; the standard menu picture is the
        // fallback when the option carries no icon.
        if (!tb->icon.isNull()) {
            tb->icon.paint(p, tool.rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        } else {
            const int s = proxy->pixelMetric(QStyle::PM_SmallIconSize, &tool, w);
            const QPixmap pixmap = proxy->standardIcon(QStyle::SP_TitleBarMenuButton, &tool, w).pixmap(s, s);
            proxy->drawItemPixmap(p, tool.rect, Qt::AlignCenter, pixmap);
        }
    }
    return true;
}

// -- menus ----------------------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The cast also fails for a null widget, so a frame without a QMenu gives false and is left
    // alone.
    if (!qobject_cast<const QMenu *>(w))
        return false;
    const QPen saved = p->pen();
    p->setPen(pen(opt->palette.color(QPalette::Light)));
    vln_drawRect(p, opt->rect);
    p->setPen(saved);
    return true;
}

// Fills the menu and draws its one pixel border in a single call, using the same border colour as
// drawFrameMenu().
bool VisualStudio2019StylePrivate::drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!qobject_cast<const QMenu *>(w))
        return false;
    p->save();
    const QBrush fill = opt->palette.brush(QPalette::Window);
    qDrawPlainRect(p, opt->rect, opt->palette.color(QPalette::Light), 1, &fill);
    p->restore();
    return true;
}

// Erases with the painter's background brush. A menu bar that asks for no system background is
// refused, since erasing would paint over what it wants to show through.
bool VisualStudio2019StylePrivate::drawMenuBarEmptyArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!qobject_cast<const QMenuBar *>(w) || w->testAttribute(Qt::WA_NoSystemBackground))
        return false;
    p->eraseRect(opt->rect);
    return true;
}

// Shows either the icon or the text, never both: the text is drawn only when the icon yields no
// pixmap, which is also the case for an item without an icon.
bool VisualStudio2019StylePrivate::drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_MenuItem))
        return false;
    const auto *mi = static_cast<const QStyleOptionMenuItem *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const bool enabled = opt->state & QStyle::State_Enabled;
    // A disabled entry gets no highlight even when it is selected.
    if (enabled && (opt->state & QStyle::State_Selected)) {
        p->fillRect(opt->rect, opt->palette.color(QPalette::Highlight));
        const QPen saved = p->pen();
        p->setPen(pen(opt->palette.color(QPalette::Dark)));
        vln_drawRect(p, opt->rect);
        p->setPen(saved);
    }
    const int alignment = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | vln_mnemonicFlags(proxy, opt, w);
    const int s = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
    const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
    const QPixmap pixmap = mi->icon.pixmap(QSize(s, s), dpr, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    if (pixmap.isNull()) {
        QString text = mi->text;
        if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), opt, w))
            text = text.toUpper();
        proxy->drawItemText(p, opt->rect, alignment, opt->palette, enabled, text, QPalette::ButtonText);
    } else {
        proxy->drawItemPixmap(p, opt->rect, alignment, pixmap);
    }
    return true;
}

// Paints one entry in layers: the selection first, then the check mark or radio dot, the icon, the
// texts and the submenu arrow. An option of another type gives true with nothing painted, whereas
// drawMenuBarItem() gives false.
bool VisualStudio2019StylePrivate::drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!vln_isOptionOf(opt, QStyleOption::SO_MenuItem))
        return true;
    const auto *mi = static_cast<const QStyleOptionMenuItem *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const QRect &r = opt->rect;
    const bool enabled = opt->state & QStyle::State_Enabled;
    // A disabled item never counts as selected, so the tests below need not ask for both.
    const bool selected = (opt->state & QStyle::State_Selected) && enabled;
    const bool checked = mi->checked;
    const bool rtl = opt->direction == Qt::RightToLeft;
    // This save covers the whole item, and both ways out after it, for a separator and for a
    // normal entry, must restore it.
    p->save();

    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        const int m = vln_DPIScaled(5, w);
        int textWidth = 0;
        if (!mi->text.isEmpty()) {
            p->setFont(mi->font);
            proxy->drawItemText(p, r.adjusted(m, 0, -m, 0), Qt::AlignLeft | Qt::AlignVCenter, pal, enabled, mi->text,
                    QPalette::Text);
            textWidth = vln_horizontalAdvanceFont(QFontMetrics(mi->font), mi->text) + m;
        }
        const int t = proxy->pixelMetric(QStyle::PM_ToolBarIconSize, opt, w);
        // The line starts after the icon column and any caption. Reading left to right, with an
        // icon size of 16, a margin of 5, no caption and an item from 0 to 199, it runs from 21 to
        // 194.
        const int y = (r.top() + r.bottom()) / 2;
        p->setPen(pen(pal.color(QPalette::Dark)));
        p->drawLine(r.left() + t + m + (rtl ? 0 : textWidth), y, r.right() - m - (rtl ? textWidth : 0), y);
        p->restore();
        return true;
    }

    if (selected) {
        // the dark theme's selection grey is all but the menu's: the selected item must still show
        const QColor selection = vln_visibleAgainst(pal.color(QPalette::Highlight), pal.color(QPalette::Window), 1.3);
        p->fillRect(r, selection);
        p->setPen(pen(selection));
        vln_drawRect(p, r);
    }

    // Entries of a combo box popup have no check column. Such an entry is known by its widget or,
    // when the style object is something else, by the property that Qt sets on it.
    const bool ignoreCheck = qobject_cast<const QComboBox *>(w)
            || (opt->styleObject && opt->styleObject->property("_q_isComboBoxPopupItem").toBool());
    const bool hasIcon = !mi->icon.isNull();
    int column;
    if (!ignoreCheck) {
        const int cy = (r.top() + r.bottom()) / 2;
        // The corners are inclusive, so the box is 14 x 14. For an item from 0 to 21 high, cy is
        // 10 and the box spans rows 4 to 17. visualRect() moves it to the right side in a
        // right-to-left layout.
        const QRect box = QStyle::visualRect(
                opt->direction, r, QRect(QPoint(r.left() + 7, cy - 6), QPoint(r.left() + 20, cy + 7)));
        // The radio dot also shows while the item is pressed, before it is checked. Its background
        // is the box grown to 16 x 16, and the dot is the box inset by 4 on each side, so 6 x 6.
        if (mi->checkType == QStyleOptionMenuItem::Exclusive && ((opt->state & QStyle::State_Sunken) || checked)) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->fillRect(box.adjusted(-1, -1, 1, 1), pal.color(QPalette::Shadow));
            p->setBrush(pal.brush(!enabled ? QPalette::Text
                            : selected     ? QPalette::HighlightedText
                                           : QPalette::ButtonText));
            p->drawEllipse(box.adjusted(4, 4, -4, -4));
            p->restore();
        } else if (mi->checkType == QStyleOptionMenuItem::NonExclusive && checked && !hasIcon) {
            p->fillRect(box.adjusted(-1, -1, 1, 1), pal.color(QPalette::Shadow));
            QStyleOptionButton check;
            // Copies the common fields from the menu item's option. The rectangle and state must
            // be changed afterwards, because the copy overwrites them.
            check.QStyleOption::operator=(*opt);
            check.rect = box;
            check.state |= QStyle::State_On;
            proxy->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &check, p, w);
        }
        // The column is at least 20 wide even when no item has an icon, which leaves room for the
        // check box and lines up the texts. In a combo box popup an item without an icon gets no
        // column at all.
        column = qMax(mi->maxIconWidth, 20);
    } else {
        column = hasIcon ? mi->maxIconWidth : 0;
    }
    const QRect columnRect = QStyle::visualRect(opt->direction, r, QRect(r.left() + 4, r.top(), column, r.height()));

    if (hasIcon) {
        const QIcon::Mode mode = selected ? QIcon::Active : enabled ? QIcon::Normal : QIcon::Disabled;
        int size = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        // A combo box decides the size of its own icons, and the width is used for both
        // directions.
        if (const QComboBox *combo = qobject_cast<const QComboBox *>(w))
            size = combo->iconSize().width();
        const QPixmap pixmap = preparePixmap(mi->icon, QSize(size, size), mode, checked ? QIcon::On : QIcon::Off, w);
        p->setPen(pal.color(QPalette::Text));
        // A checked item with an icon has no check mark; a sunken panel behind the icon shows the
        // state. It must be painted before the pixmap or it would hide it.
        if (mi->checkType != QStyleOptionMenuItem::NotCheckable && checked && !ignoreCheck) {
            QStyleOptionMenuItem panel(*mi);
            panel.state |= QStyle::State_Sunken;
            panel.rect = columnRect;
            proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, p, w);
        }
        // The size is taken in logical pixels, since the painter works in those and a 2x pixmap
        // would otherwise be placed off centre. In a column from 4 to 23 the centre is 13, so a 16
        // wide icon starts at 13 - 7 = 6 and leaves 2 on each side.
        const QSize pixSize = pixmap.deviceIndependentSize().toSize();
        const QPoint centre = columnRect.center();
        p->drawPixmap(centre.x() - (pixSize.width() - 1) / 2, centre.y() - (pixSize.height() - 1) / 2, pixmap);
    }

    QColor textColor = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Kept in left-to-right coordinates, because the shortcut's place is derived from it and then
    // mirrored on its own. With a left edge of 0, a right edge of 199, a column of 20 and a
    // shortcut width of 60, the text runs from 27 to 125 and the shortcut from there to 199.
    QRect textRect(QPoint(r.left() + column + 7, r.top() + 2),
            QPoint(r.right() - mi->reservedShortcutWidth - 14, r.bottom() - 2));
    const QRect visualText = QStyle::visualRect(opt->direction, r, textRect);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip
            | vln_mnemonicFlags(proxy, opt, w);
    QString text = mi->text;
    QString shortcut;
    // The first tab character separates the label from the shortcut, so "Save\tCtrl+S" gives
    // "Save" and "Ctrl+S". Without one the shortcut stays empty and is not drawn.
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = text.mid(tab + 1);
        text = text.left(tab);
    }
    const QRect shortcutRect
            = QStyle::visualRect(opt->direction, r, QRect(textRect.topRight(), QPoint(r.right(), textRect.bottom())));
    QFont font = mi->font;
    // A font set in pixels reports a point size of -1, so the size is taken from QFontInfo, which
    // gives that of the font really in use.
    font.setPointSizeF(QFontInfo(mi->font).pointSizeF());
    if (mi->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    p->save();
    p->setFont(font);
    auto drawTexts = [&](const QColor &c, int offset) {
        p->setPen(c);
        if (!shortcut.isEmpty())
            p->drawText(shortcutRect.translated(offset, offset), flags, shortcut);
        p->drawText(visualText.translated(offset, offset), flags, text);
    };
    // The etched look is a light copy shifted one pixel right and down. It has to be drawn first
    // so that the real text lies on top.
    if (!enabled && !selected && proxy->styleHint(QStyle::SH_EtchDisabledText, opt, w))
        drawTexts(pal.color(QPalette::Light), 1);
    drawTexts(textColor, 0);
    p->restore();

    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The arrow's square is half the item's height less 4: an item 22 high gives 9, placed 7
        // below the top and so roughly centred.
        const int dim = (r.height() - 4) / 2;
        vln_drawSubMenuArrow(
                proxy, mi, QRect(r.right() - 2 - dim, r.top() + r.height() / 2 - dim / 2, dim, dim), selected, p, w);
    }
    p->restore();
    return true;
}

// Centres the check mark picture in the option's rectangle, which is the 14 x 14 box when
// drawMenuItem() asks for it. A missing picture counts as handled and leaves the filled box empty.
bool VisualStudio2019StylePrivate::drawIndicatorMenuCheckMark(
        const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const QPixmap pixmap = standardPixmap(
            QStringLiteral("Image_MenuCheckMark"), (opt->state & QStyle::State_Enabled) ? Black : Gray, w);
    if (pixmap.isNull())
        return true;
    // The logical size is needed for centring: a 16 pixel picture with a ratio of 2 counts as 8,
    // which gives an offset of 3 in a box of 14.
    const QSize size = pixmap.deviceIndependentSize().toSize();
    const int dx = vln_roundAway((opt->rect.width() - size.width()) / 2.0);
    const int dy = vln_roundAway((opt->rect.height() - size.height()) / 2.0);
    // Only this one hint is changed, so it is remembered and put back by hand instead of saving
    // the whole painter.
    const bool smooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
    // the 1x picture on a 2x screen is doubled pixel for pixel, or the mark fades into the entry
    p->setRenderHint(QPainter::SmoothPixmapTransform, vln_pixmapSmoothing(p, pixmap, true));
    p->drawPixmap(opt->rect.left() + dx, opt->rect.top() + dy, pixmap);
    p->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

VORLIN_END_NAMESPACE
