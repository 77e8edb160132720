/*
 * Paints docking guides, dock titles, tabs and ribbon tabs for one style, each from a style
 * option, a painter and a widget. The bool result says whether the element counts as dealt with:
 * several methods return true without painting, which leaves the element bare, and false when the
 * option or widget is not theirs. Widgets are recognised by class name, and nested elements go
 * through the proxy style so that a wrapping style can still change them. The two ribbon methods
 * share contextBand(), so the label's contrast is worked out against the same colour that the tab
 * shape uses.
 */
#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/StyleHelper.h"
#include "visualstudio/VisualStudio2019Style_p.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>

VORLIN_BEGIN_NAMESPACE

namespace {
// Tests the type by range, so an option of a complex type passes whatever its exact class. That is
// enough for the two marker methods, which take nothing but the palette from it. The null test has
// to come first because the version and type are read through the pointer.
bool isMarkerOption(const QStyleOption *opt)
{
    return opt && opt->version >= DockMarkerStyleOption::Version && opt->type >= QStyleOption::SO_Complex;
}

// Matches the class or any of its bases by the name in the meta-object, so the widget's header is
// not needed here. A null widget gives false, which lets callers pass w unchecked.
bool isA(const QWidget *w, const char *className)
{
    return w && w->inherits(className);
}

} // namespace

// Joins two adjacent string literals, so the argument must itself be a literal. The prefix is
// needed because inherits() compares the full class name, namespace included.
#define VLN_CLASS(name) VORLIN_NAMESPACE_STR name

// -- guide markers ------------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawHighDpiAreaDockMarker(
        QStyle::SubControl, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // The comparison relies on the order of the theme enumerators: whatever lies from Blue to
    // Light is painted here. A theme added between them would be included, and one outside them
    // gets false.
    if (!isMarkerOption(opt) || theme < VisualStudio2019Style::Blue || theme > VisualStudio2019Style::Light)
        return false;
    const double d = dpiScaled(4, w);
    const double e = dpiScaled(35, w);
    const double radius = dpiScaled(1, w);
    // The square has a fixed place and ignores opt->rect, so the painter's origin must already be
    // at the marker's corner. At a scale of 1 it starts at 4 and is 35 - 4 = 31 wide, ending at
    // 35.
    const QRectF area(d, d, e - d, e - d);
    const QPalette &pal = opt->palette;
    p->save();
    // Half a pixel puts the one pixel outline on pixel centres; without it antialiasing would
    // spread each edge over two rows.
    p->translate(0.5, 0.5);
    p->setRenderHint(QPainter::Antialiasing);
    if (theme == VisualStudio2019Style::Blue) {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setColorAt(0, vln_lighten(pal.color(QPalette::Button), 0.5));
        gradient.setColorAt(1, pal.color(QPalette::Button));
        p->setBrush(gradient);
    } else {
        QColor fill = pal.color(QPalette::Light);
        // The fill is partly transparent, so what lies beneath the marker shows through. The Blue
        // branch uses an opaque lightening of the button colour at the top that runs down to the
        // plain one.
        fill.setAlphaF(0.75);
        p->setBrush(fill);
    }
    p->setPen(QPen(pal.color(QPalette::Midlight), 1));
    p->drawRoundedRect(area, radius, radius, Qt::AbsoluteSize);
    p->restore();
    return true;
}

// Maps one flag to a part of the square from 8 to 31. Flags 1, 2, 4 and 8 give the left, top,
// right and bottom parts, which stop at 19 or start at 20 and so leave a gap of one. Flags 16 to
// 128 give the same sides meeting at 19.5, and 256 gives the whole square. At a scale of 1, flag 1
// is 11 wide from x = 8 and flag 16 is 11.5 wide. Combined flags such as 3 match no case and give
// a null rectangle.
QRectF vln_windowClientMarkerRect(uint bit, const QWidget *w)
{
    auto f = [w](double v) { return CommonStylePrivate::dpiScaledF(v, w); };
    const double a = f(8), b = f(19), c = f(19.5), d = f(20), e = f(31);
    switch (bit) {
    case 1:
        return QRectF(a, a, b - a, e - a);
    case 2:
        return QRectF(a, a, e - a, b - a);
    case 4:
        return QRectF(d, a, e - d, e - a);
    case 8:
        return QRectF(a, d, e - a, e - d);
    case 16:
        return QRectF(a, a, c - a, e - a);
    case 32:
        return QRectF(a, a, e - a, c - a);
    case 64:
        return QRectF(c, a, e - c, e - a);
    case 128:
        return QRectF(a, c, e - a, e - c);
    case 256:
        return QRectF(a, a, e - a, e - a);
    default:
        break;
    }
    return QRectF();
}

bool VisualStudio2019StylePrivate::drawHighDpiWindowClientDockMarker(
        QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (theme != VisualStudio2019Style::Blue || !isMarkerOption(opt))
        return false;
    const QRectF r = vln_windowClientMarkerRect(uint(sc), w);
    // A sub-control without a rectangle counts as handled, with nothing painted. That differs from
    // the test above, where another theme or an unsuitable option gives false.
    if (r.isEmpty())
        return true;
    const QColor shadow = opt->palette.color(QPalette::Shadow);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, vln_lighten(shadow, 0.5));
    gradient.setColorAt(1, shadow);
    p->fillRect(r, gradient);
    return true;
}

// -- panels, splitters, tool bars -----------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawFrameDockWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const bool site = isA(w, VLN_CLASS("DockBarSite"));
    if (!(site || isA(w, VLN_CLASS("DockTabbedLayoutPanel"))) || !opt || opt->version < 1
            || opt->type != QStyleOption::SO_Frame)
        return false;
    // A dock site squeezed to one pixel in either direction is left unpainted but still reported
    // as done. The exception does not cover the tabbed layout panel, which is filled at any size.
    if (site && (opt->rect.width() == 1 || opt->rect.height() == 1))
        return true;
    p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    return true;
}

// The result is true for other widgets as well, although the fill is limited to the dock panel
// splitter.
bool VisualStudio2019StylePrivate::drawSplitter(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (isA(w, VLN_CLASS("DockPanelSplitter")))
        p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    return true;
}

// Paints nothing. A true result for a dock tool bar with a proper tool bar option claims the
// element, so no background comes from here.
bool VisualStudio2019StylePrivate::drawToolBar(const QStyleOption *opt, QPainter *, const QWidget *w) const
{
    return opt && opt->version >= 1 && opt->type == QStyleOption::SO_ToolBar && isA(w, VLN_CLASS("DockToolBar"));
}

// Claims the shaped frame of a dock widget panel without drawing it; other widgets, and a null
// one, give false.
bool VisualStudio2019StylePrivate::drawShapedFrame(const QStyleOption *, QPainter *, const QWidget *w) const
{
    return isA(w, VLN_CLASS("DockWidgetPanel"));
}

// -- dock titles ----------------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    // Three routes follow: the library's own title bar goes to the shared caption helper, a
    // QDockWidget is painted here, and anything else, a missing widget included, goes to the
    // common implementation.
    if (!w)
        return CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
    const QStyle *proxy = vln_q_ptr->proxy();
    if (w->inherits(VLN_CLASS("DockTitleBar")) && !w->inherits("QDockWidget")) {
        // The version and type must both be checked before the static_cast below, because the
        // caption helper receives the option as the derived type.
        if (!opt || opt->version < DockTitleBarStyleOption::Version || opt->type != QStyleOption::SO_DockWidget)
            return false;
        vln_drawDockTitleBarCaption(this, static_cast<const DockTitleBarStyleOption *>(opt), p, w,
                theme == VisualStudio2019Style::Dark || theme == VisualStudio2019Style::Light, Qt::ElideRight);
        return true;
    }
    if (w->inherits("QDockWidget")) {
        const auto *dw = qstyleoption_cast<const QStyleOptionDockWidget *>(opt);
        if (!dw)
            return true;
        const QString cls = QStringLiteral("QDockWidget");
        const QString sub = QStringLiteral("DockWidgetTitle");
        // The two colours come from fixed groups, the background from Inactive and the text from
        // Active. The title therefore looks the same whether or not the dock widget has the focus.
        const QColor background = colorSubControl(cls, sub, QPalette::Inactive, QPalette::Window);
        const QColor text = colorSubControl(cls, sub, QPalette::Active, QPalette::WindowText);
        p->fillRect(opt->rect, background);
        if (dw->movable) {
            const QPen saved = p->pen();
            p->setPen(opt->palette.color(QPalette::Dark));
            vln_drawRect(p, opt->rect);
            p->setPen(saved);
        }
        // Leaving here is possible because the painter has not been saved yet; the save for a
        // vertical title comes later and is paired with the restore at the end.
        if (dw->title.isEmpty())
            return true;
        QRect r = opt->rect;
        // Turns the painter so that the text reads upwards and the code below can treat the title
        // as horizontal. A 20 x 200 title at (0, 0) becomes a 200 x 20 rectangle, the origin moves
        // to (0, 200), and after the turn x runs from the bottom edge to the top.
        if (dw->verticalTitleBar) {
            r = r.transposed();
            p->save();
            p->translate(r.left(), r.top() + r.width());
            p->rotate(-90);
            p->translate(-r.left(), -r.top());
        }
        QString title = dw->title;
        if (proxy->styleHint(QStyle::StyleHint(CommonStyle::SH_RibbonItemUpperCase), opt, w))
            title = title.toUpper();
        QPalette pal = opt->palette;
        pal.setColor(QPalette::WindowText, text);
        // The font's descent serves as the side margin, so it grows with the text: a descent of 4
        // insets the title by 5 on the left and right, and by 1 at the top and bottom.
        const int b = p->fontMetrics().descent();
        proxy->drawItemText(p, r.adjusted(b + 1, 1, -(b + 1), -1),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, pal, opt->state & QStyle::State_Enabled, title,
                QPalette::WindowText);
        if (dw->verticalTitleBar)
            p->restore();
        return true;
    }
    return CommonStylePrivate::drawDockWidgetTitle(opt, p, w);
}

// -- tabs -----------------------------------------------------------------------------------------------------

bool VisualStudio2019StylePrivate::drawIndicatorTabClose(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const QStyle *proxy = vln_q_ptr->proxy();
    // On an unselected tab the button shows only while the cursor is over that tab. The test uses
    // the real cursor position, since the option describes the button and not the tab around it.
    // tabAt() gives -1 when the cursor is off the tabs, and then nothing is drawn.
    if (!(opt->state & QStyle::State_Selected) && w) {
        if (const QTabBar *bar = qobject_cast<const QTabBar *>(w->parentWidget())) {
            const int index = bar->tabAt(bar->mapFromGlobal(QCursor::pos()));
            const auto side
                    = QTabBar::ButtonPosition(proxy->styleHint(QStyle::SH_TabBar_CloseButtonPosition, opt, bar));
            if (index < 0 || bar->tabButton(index, side) != w)
                return true;
        }
    }
    const int s = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
    const QStyle::State st = opt->state;
    // The light theme's glyph colour is a pale blue meant for a coloured tab: on the white
    // selected tab (or the hovered tab's fill) it would vanish, so it takes a colour that reads there.
    const QColor under = opt->palette.color((st & QStyle::State_Selected) ? QPalette::Base : QPalette::Highlight);
    const QIcon icon(vln_readablePixmap(proxy->standardPixmap(QStyle::SP_TitleBarCloseButton, opt, w), under, 3.0));
    QIcon::Mode mode = QIcon::Disabled;
    // An enabled button that is raised gets the Active picture and one that is merely on the
    // selected tab gets Normal. If it is neither raised, sunken nor on the selected tab, the next
    // test turns it back to the Disabled look although it is enabled.
    if (st & QStyle::State_Enabled)
        mode = (st & QStyle::State_Raised) ? QIcon::Active : QIcon::Normal;
    if (!(st & (QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_Selected)))
        mode = QIcon::Disabled;
    const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
    const QPixmap pixmap = icon.pixmap(QSize(s, s), dpr, mode, (st & QStyle::State_Sunken) ? QIcon::On : QIcon::Off);
    proxy->drawItemPixmap(p, opt->rect, Qt::AlignCenter, pixmap);
    return true;
}

// Draws one edge line along the side given by the tab shape, and does so for the document area's
// tab bar only. Other bars get false.
bool VisualStudio2019StylePrivate::drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *base = qstyleoption_cast<const QStyleOptionTabBarBase *>(opt);
    if (!base || !isA(w, VLN_CLASS("DockDocumentAreaTabBar")))
        return false;
    const QRect &r = opt->rect;
    const QPalette &pal = opt->palette;
    p->save();
    auto line = [&](const QColor &c, int x1, int y1, int x2, int y2) {
        p->setPen(QPen(c, 4.0));
        p->drawLine(x1, y1, x2, y2);
    };
    switch (base->shape) {
    case QTabBar::RoundedNorth:
    case QTabBar::TriangularNorth:
        line(pal.color(QPalette::Light), r.left(), r.top(), r.right(), r.top());
        break;
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        // The order matters: the second line lies one pixel higher with the same width, so it
        // covers most of this one.
        line(pal.color(QPalette::Shadow), r.left(), r.bottom(), r.right(), r.bottom());
        line(pal.color(QPalette::Dark), r.left(), r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        line(pal.color(QPalette::Dark), r.right(), r.top(), r.right(), r.bottom());
        break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        line(pal.color(QPalette::Light), r.left(), r.top(), r.left(), r.bottom());
        break;
    }
    p->restore();
    return true;
}

// Fills the tab according to the kind of bar it sits on. Triangular shapes are left to
// QCommonStyle, called by its qualified name so that the call does not dispatch back into this
// style.
bool VisualStudio2019StylePrivate::drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
    if (!tab)
        return false;
    if (vln_isTriangularTab(tab->shape)) {
        vln_q_ptr->QCommonStyle::drawControl(QStyle::CE_TabBarTabShape, opt, p, w);
        return true;
    }
    if (!w)
        return true;
    // turn the tab into the north orientation
    p->save();
    // From here on r is in the turned coordinates, where the tab always points north. The fills
    // below can therefore speak of top and bottom for all four sides, and they must stay before
    // the restore().
    const QRect r = vln_turnTabNorth(p, tab->rect, tab->shape);
    const int m = dpiScaled(4, w);
    const QPalette &pal = tab->palette;
    const bool hovered = tab->state & QStyle::State_MouseOver;
    // These flags overlap, since a plain QTabBar already sets areaTabs. That is why the narrower
    // auto-hide and document cases are tested before it below.
    const bool autoHide = isA(w, VLN_CLASS("TabWidgetAutoHideBar"));
    const bool areaTabs = isA(w, VLN_CLASS("DockAreaTabBar")) || qobject_cast<const QTabBar *>(w);
    const bool documentTabs = isA(w, VLN_CLASS("DockDocumentAreaTabBar"));
    const QColor hoverOr = [&](QPalette::ColorRole role) { return pal.color(hovered ? QPalette::Highlight : role); }(
                                   autoHide ? QPalette::Base : QPalette::Button);
    if (tab->state & QStyle::State_Selected) {
        // An auto-hide tab gets a strip along its bottom edge, not a full fill. Corner points are
        // inclusive, so with m = 4 and a bottom of 29 the strip covers rows 25 to 29. An
        // unselected tab has the same strip shortened by m at both ends.
        if (autoHide)
            p->fillRect(QRect(QPoint(r.left(), r.bottom() - m), QPoint(r.right(), r.bottom())), hoverOr);
        else if (areaTabs)
            // The current document tab is filled too: its WindowText is meant for the Base fill
            // (white on the accent in Light), left on the bare strip it cannot be read.
            p->fillRect(r, pal.color(QPalette::Base));
    } else {
        // Leaves one pixel free on the left of each tab but the first, so neighbours do not touch.
        // A middle document tab from 100 to 179 is filled from 101 to 178.
        const int pad = tab->position == QStyleOptionTab::Beginning ? 0 : 1;
        if (autoHide)
            p->fillRect(QRect(QPoint(r.left() + m, r.bottom() - m), QPoint(r.right() - m, r.bottom())), hoverOr);
        else if (documentTabs)
            p->fillRect(QRect(QPoint(r.left() + pad, r.top() + 2), QPoint(r.right() - 1, r.bottom() - 4)), hoverOr);
        else if (areaTabs)
            p->fillRect(QRect(QPoint(r.left() + pad, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 2)), hoverOr);
    }
    p->restore();
    return true;
}

bool VisualStudio2019StylePrivate::drawTabBarTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
    if (!tab)
        return false;
    const QStyle *proxy = vln_q_ptr->proxy();
    const QTabBar::Shape shape = tab->shape;
    const bool west = shape == QTabBar::RoundedWest || shape == QTabBar::TriangularWest;
    const bool east = shape == QTabBar::RoundedEast || shape == QTabBar::TriangularEast;
    const bool vertical = west || east;
    const bool autoHide = isA(w, VLN_CLASS("TabWidgetAutoHideBar"));
    const int m = dpiScaled(4, w);
    const int alignment = Qt::AlignCenter | vln_mnemonicFlags(proxy, opt, w);
    const QRect &r = tab->rect;
    // Moves the origin to a corner of the tab and turns the painter, so that the label is laid out
    // as if horizontal. East tabs and auto-hide tabs on either side read downwards; a west tab
    // that is not auto-hide starts at the bottom and reads upwards. The m / 2 shift applies to
    // auto-hide tabs alone.
    if (vertical) {
        p->save();
        QTransform t;
        if (east) {
            t.translate(r.right() + 1 + (autoHide ? m / 2 : 0), r.top());
            t.rotate(90);
        } else if (autoHide) {
            t.translate(r.right() - m / 2 + 1, r.top());
            t.rotate(90);
        } else {
            t.translate(r.left(), r.bottom() + 1);
            t.rotate(-90);
        }
        p->setTransform(t, true);
    }
    QRect textRect, iconRect;
    // The layout call is needed for the icon's place. Its text rectangle is replaced at once by
    // the proxy's answer, so a wrapping style can move the text.
    tabBarTabLayout(tab, w, &textRect, &iconRect);
    textRect = proxy->subElementRect(QStyle::SE_TabBarTabText, opt, w);
    if (!tab->icon.isNull()) {
        const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
        const QPixmap pixmap = tab->icon.pixmap(tab->iconSize, dpr,
                (tab->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                (tab->state & QStyle::State_Selected) ? QIcon::On : QIcon::Off);
        p->drawPixmap(iconRect.topLeft(), pixmap);
    }
    const QPalette::ColorRole role = (tab->state & QStyle::State_Selected) ? QPalette::WindowText
            : (tab->state & QStyle::State_MouseOver)                       ? QPalette::HighlightedText
                                                                           : QPalette::ButtonText;
    // Lifts the text of a north auto-hide tab clear of the strip that drawTabBarTabShape() fills
    // along its bottom edge.
    if (autoHide && !vertical && shape != QTabBar::RoundedSouth && shape != QTabBar::TriangularSouth)
        textRect.setBottom(textRect.bottom() - m);
    proxy->drawItemText(p, textRect, alignment, tab->palette, tab->state & QStyle::State_Enabled, tab->text, role);
    if (vertical)
        p->restore();
    return true;
}

// -- ribbon tabs ----------------------------------------------------------------------------------------------

QColor VisualStudio2019StylePrivate::contextBand(const QColor &context, const QPalette &palette) const
{
    // A colour configured for the context tab wins, and then neither the context colour nor the
    // palette matters. The tint is computed only when that colour is invalid.
    QColor band = colorSubControl(
            QStringLiteral("RibbonTitleBarWidget"), QStringLiteral("ContextTab"), QPalette::Active, QPalette::Window);
    if (band.isValid())
        return band;
    // a pale tint of the context on a light theme; on a dark one a pale band would glare
    const bool dark = !vln_isColorLight(palette.color(QPalette::Window));
    return QColor::fromRgb(StyleHelper::colorMakePale(context.rgb(), dark ? 0.3 : 0.97));
}

// Chooses the text colour first and then adjusts it to the background. A selected context tab
// takes a darkened context colour, another selected or hovered tab takes Highlight, and the rest
// keep WindowText.
bool VisualStudio2019StylePrivate::drawRibbonTabShapeLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!opt || opt->version <= 200 || opt->type != QStyleOption::SO_Tab)
        return false;
    const auto *tab = static_cast<const RibbonOptionHeaderStyleOption *>(opt);
    const QStyle *proxy = vln_q_ptr->proxy();
    const bool selected = opt->state & QStyle::State_Selected;
    QColor color = opt->palette.color(QPalette::WindowText);
    if (selected && tab->contextColor.isValid())
        color = QColor::fromRgb(StyleHelper::colorMakeDarker(tab->contextColor.rgb(), 0.4));
    else if (selected || (opt->state & QStyle::State_MouseOver))
        color = opt->palette.color(QPalette::Highlight);
    // Kept readable on what the tab is filled with: the tab colour when selected, the context band
    // otherwise (a dark theme's light text on a pale band, a dark context colour on a dark tab).
    const QColor background = selected ? opt->palette.color(QPalette::Button)
            : tab->contextColor.isValid() ? contextBand(tab->contextColor, opt->palette)
                                          : QColor();
    // The background is invalid for an unselected tab without a context colour, and the chosen
    // colour is then used unchanged.
    if (background.isValid())
        color = vln_readableOn(color, background, 3.0);
    // drawItemText() takes a palette role and not a colour, so the result is put into a copy of
    // the palette under that role.
    QPalette pal = opt->palette;
    pal.setColor(QPalette::WindowText, color);
    proxy->drawItemText(p, opt->rect, tab->textAlignment | vln_mnemonicFlags(proxy, opt, w), pal,
            opt->state & QStyle::State_Enabled, tab->text, QPalette::WindowText);
    return true;
}

// Unlike the label method, an unsuitable option here gives true with nothing painted.
bool VisualStudio2019StylePrivate::drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    if (!opt || opt->version <= 200 || opt->type != QStyleOption::SO_Tab)
        return true;
    const auto *tab = static_cast<const RibbonOptionHeaderStyleOption *>(opt);
    const QRect &r = opt->rect;
    const QPalette &pal = opt->palette;
    const QPen saved = p->pen();
    if (opt->state & QStyle::State_Selected) {
        p->fillRect(r, pal.color(QPalette::Button));
        p->setPen(tab->contextColor.isValid() ? tab->contextColor : pal.color(QPalette::Midlight));
        // The outline runs up the left side, across the top and down the right, and leaves the
        // bottom open so that the selected tab joins what lies below it.
        const QPoint outline[] = {r.bottomLeft(), r.topLeft(), r.topRight(), r.bottomRight()};
        p->drawPolyline(outline, 4);
    } else if (tab->contextColor.isValid()) {
        const QColor band = contextBand(tab->contextColor, pal);
        p->fillRect(
                QRect(tab->firstTabRect.left(), r.top(), tab->lastTabRect.right(), tab->lastTabRect.bottom()), band);
    }
    if (opt->state & QStyle::State_Small) {
        p->setPen(pal.color(QPalette::Midlight));
        p->drawLine(r.topRight(), r.bottomRight());
    }
    p->setPen(saved);
    return true;
}

VORLIN_END_NAMESPACE
