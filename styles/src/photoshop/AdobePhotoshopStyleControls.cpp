/*
 * Paints the sliders, scroll bars, tabs, headers, item views and menus of the style with colours
 * derived from the option's palette. The draw methods take a generic option, cast it to the type
 * they need, and ask the proxy style for rectangles, metrics and nested primitives, so that a
 * proxy can change them. Colours that would merge with their surroundings go through contrast
 * helpers first. Painter state that a method changes is put back before it returns. Item
 * highlights are kept in the global pixmap cache under a key that includes size, state and colour.
 */
#include "photoshop/AdobePhotoshopStyle_p.h"
#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/StyleHelper.h"

#include <QtGui/QFontInfo>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QStyleOption>

VORLIN_BEGIN_NAMESPACE

namespace {
// Handle turned towards ticks on one side: a rectangle with a point on the tick side.
QPolygon pentagon(const QRect &h, const QStyleOptionSlider *opt)
{
    const int x1 = h.left(), y1 = h.top(), x2 = h.right(), y2 = h.bottom();
    QPolygon poly;
    if (opt->orientation == Qt::Horizontal) {
        const int w = h.width();
        // a is the offset of the tip from the left edge. For a handle 11 wide and 20 high at the
        // origin, w / 2 and a are both 5, and ticks above give (0,20), (11,20), (11,5), (5,0),
        // (0,5), so the tip is at the top. One is added to x2 and y2 because QRect's right and
        // bottom lie one short of left + width and top + height.
        const int a = (w + 1) / 2 - 1;
        if (opt->tickPosition == QSlider::TicksAbove) {
            poly << QPoint(x1, y2 + 1) << QPoint(x2 + 1, y2 + 1) << QPoint(x2 + 1, y1 + w / 2)
                 << QPoint(x1 + a, y1 + w / 2 - a) << QPoint(x1, y1 + w / 2);
        } else {
            poly << QPoint(x1, y1) << QPoint(x2 + 1, y1) << QPoint(x2 + 1, y2 + 1 - w / 2)
                 << QPoint(x1 + a, y2 + 1 - w / 2 + a) << QPoint(x1, y2 + 1 - w / 2);
        }
    } else {
        // For a vertical slider the two axes change roles: w is now the handle's height, and the
        // tip points left or right.
        const int w = h.height();
        const int a = (w + 1) / 2 - 1;
        if (opt->tickPosition == QSlider::TicksLeft) {
            poly << QPoint(x2 + 1, y1) << QPoint(x2 + 1, y2 + 1) << QPoint(x1 + w / 2, y2 + 1)
                 << QPoint(x1 + w / 2 - a, y1 + a) << QPoint(x1 + w / 2, y1);
        } else {
            poly << QPoint(x1, y1) << QPoint(x1, y2 + 1) << QPoint(x2 + 1 - w / 2, y2 + 1)
                 << QPoint(x2 + 1 - w / 2 + a, y1 + a) << QPoint(x2 + 1 - w / 2, y1);
        }
    }
    return poly;
}
} // namespace

// -- sliders ------------------------------------------------------------------------------------------------

void AdobePhotoshopStylePrivate::drawSliderTicks(
        const QStyleOptionSlider *opt, QPainter *p, const QWidget *w, int len) const
{
    const QStyle *proxy = vln_q_ptr->proxy();
    const QRect &r = opt->rect;
    const bool horizontal = opt->orientation == Qt::Horizontal;
    // This is the distance the handle can travel. Together with the len / 2 added to the position
    // below, it puts a tick under the middle of the handle when the handle stands at that value.
    const int available = (horizontal ? r.width() : r.height()) - len;
    const int tickOffset = proxy->pixelMetric(QStyle::PM_SliderTickmarkOffset, opt, w);
    int interval = opt->tickInterval;
    // Without an interval of its own the slider is marked at single steps, unless these would lie
    // two pixels apart or less; then page steps are used. With a range of 0 to 99 on 99 pixels, a
    // single step of 1 moves one pixel, so the page step is taken.
    if (interval <= 0) {
        interval = opt->singleStep;
        // The sum is made in 64 bits and capped at the maximum, because minimum plus step could
        // overflow an int.
        const int next = int(qMin<qint64>(qint64(opt->minimum) + qMax(interval, 0), opt->maximum));
        if (QStyle::sliderPositionFromValue(opt->minimum, opt->maximum, next, available)
                        - QStyle::sliderPositionFromValue(opt->minimum, opt->maximum, opt->minimum, available)
                <= 2)
            interval = opt->pageStep;
    }
    // Both steps of the slider may be 0, and the loop below needs a positive distance to move on.
    if (interval <= 0)
        interval = 1;
    p->setPen(opt->palette.color(QPalette::Shadow));
    const qint64 step = vln_tickStep(opt->minimum, opt->maximum, interval, available);
    // Going one past the maximum lets a range such as 0 to 99 with step 10 end in a tick: after 90
    // comes 100, which is pulled back to 99. The 64 bit type keeps the + 1 from overflowing when
    // the maximum is the largest int.
    const qint64 end = qint64(opt->maximum) + 1;
    for (qint64 v = opt->minimum; v <= end; v += step) {
        if (v == end && step == 1)
            break;
        const int value = int(qMin<qint64>(v, opt->maximum));
        // The ticks at both ends start one pixel nearer the edge and so come out one pixel longer
        // than those between them.
        const int inset = (value == opt->minimum || value == opt->maximum) ? 1 : 2;
        const int pos = QStyle::sliderPositionFromValue(opt->minimum, opt->maximum, value, available, opt->upsideDown)
                + len / 2;
        if (horizontal) {
            const int x = r.left() + pos;
            if (opt->tickPosition & QSlider::TicksAbove)
                p->drawLine(x, r.top() + inset, x, r.top() + tickOffset);
            if (opt->tickPosition & QSlider::TicksBelow)
                p->drawLine(x, r.bottom() - inset, x, r.bottom() - tickOffset);
        } else {
            const int y = r.top() + pos;
            if (opt->tickPosition & QSlider::TicksLeft)
                p->drawLine(r.left() + inset, y, r.left() + tickOffset, y);
            if (opt->tickPosition & QSlider::TicksRight)
                p->drawLine(r.right() - inset, y, r.right() - tickOffset, y);
        }
        // Stops after the tick at the maximum, so that it is not drawn a second time from the
        // position past the end.
        if (value == opt->maximum)
            break;
    }
}

bool AdobePhotoshopStylePrivate::drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(opt);
    if (!slider)
        return true;
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const QRect groove = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderGroove, w);
    const QRect handle = proxy->subControlRect(QStyle::CC_Slider, opt, QStyle::SC_SliderHandle, w);
    const bool enabled = opt->state & QStyle::State_Enabled;
    // A pressed slider counts as hot wherever the mouse is; mere hovering counts only when it is
    // over the handle.
    const bool hotHandle = (opt->state & QStyle::State_Sunken)
            || ((opt->state & QStyle::State_MouseOver) && (opt->activeSubControls & QStyle::SC_SliderHandle));
    p->save();
    // The slider of the ribbon is drawn flat, without ticks or a pointed handle, and only when
    // horizontal. It leaves early and so has to restore the painter itself.
    if (w && w->inherits(VORLIN_NAMESPACE_STR "RibbonSliderSlider")) {
        if (slider->orientation == Qt::Horizontal) {
            p->fillRect(groove, pal.color(QPalette::Shadow));
            if (opt->subControls & QStyle::SC_SliderHandle) {
                QColor fill = pal.color(QPalette::Button);
                QColor line = pal.color(QPalette::Shadow);
                if (enabled && hotHandle) {
                    fill = vln_pale(fill, 0.9);
                    line = vln_darken(line, 0.14);
                }
                const QPen pen(line, 1);
                p->setPen(pen);
                p->setBrush(fill);
                p->drawRect(vln_adjustRect(pen, handle));
            }
        }
        p->restore();
        return true;
    }

    const int c = proxy->pixelMetric(QStyle::PM_SliderControlThickness, opt, w);
    const int len = proxy->pixelMetric(QStyle::PM_SliderLength, opt, w);
    // The left and right tick flags share the values of above and below, so these two also serve a
    // vertical slider.
    const bool above = slider->tickPosition & QSlider::TicksAbove;
    const bool below = slider->tickPosition & QSlider::TicksBelow;
    if ((opt->subControls & QStyle::SC_SliderGroove) && groove.isValid()) {
        // groove and handle outline kept apart from the window where a theme gives them its colour
        const QColor shadow = vln_standOut(pal.color(QPalette::Shadow), pal.color(QPalette::Window), 1.6);
        if (slider->orientation == Qt::Horizontal) {
            int y0 = groove.top() - c / 2;
            if (above && !below)
                y0 = groove.top() - handle.height() / 2;
            else if (below && !above)
                y0 = groove.top() + handle.height() / 2;
            p->fillRect(QRect(QPoint(groove.left(), y0 + 2), QPoint(groove.right() - 1, y0 + 3)), shadow);
        } else {
            int x0 = groove.left();
            if (above && !below)
                x0 = groove.left() - handle.height() / 2;
            else if (below && !above)
                x0 = groove.left() + handle.height() / 2;
            p->fillRect(QRect(QPoint(x0 + 2, groove.top()), QPoint(x0 + 3, groove.bottom() - 1)), shadow);
        }
    }
    // Ticks come after the groove and before the handle, so the handle covers whatever lies
    // beneath it.
    if ((opt->subControls & QStyle::SC_SliderTickmarks) && slider->tickPosition != QSlider::NoTicks)
        drawSliderTicks(slider, p, w, len);
    if (opt->subControls & QStyle::SC_SliderHandle) {
        const QColor dark = vln_standOut(pal.color(QPalette::Dark), pal.color(QPalette::Window), 1.8);
        QBrush fill(pal.color(QPalette::Button));
        if (!enabled)
            fill = QBrush(pal.color(QPalette::Button), Qt::Dense4Pattern);
        else if (hotHandle)
            fill = QBrush(vln_pale(pal.color(QPalette::Button), 0.9));
        // The pointed handle is used for ticks on exactly one side. With ticks on both sides or
        // none there is no side to point to, and the handle is a plain rectangle.
        if (above != below) {
            const QPolygon poly = pentagon(handle, slider);
            // The disabled handle is filled with a dotted pattern; opaque mode paints the gaps
            // too, so that the groove does not show through. The outline is drawn afterwards in a
            // pass of its own, over the edge of the fill.
            p->setBackgroundMode(Qt::OpaqueMode);
            p->setPen(Qt::NoPen);
            p->setBrush(fill);
            p->drawPolygon(poly);
            p->setBrush(Qt::NoBrush);
            p->setPen(dark);
            p->drawPolygon(poly);
        } else {
            p->setPen(dark);
            p->setBrush(fill);
            // A one pixel pen makes drawRect cover one pixel more than the rectangle's size in
            // both directions. A handle over columns 0 to 10 is therefore drawn over 1 to 9, which
            // leaves one free pixel on either side.
            p->drawRect(handle.adjusted(1, 1, -2, -2));
        }
    }
    p->restore();
    return true;
}

// -- scroll bars --------------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawScrollBarAddSubLine(
        QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const QPalette &pal = opt->palette;
    p->fillRect(opt->rect,
            (opt->state & QStyle::State_Sunken) ? pal.color(QPalette::Dark) : pal.color(QPalette::Light).lighter(132));
    const bool horizontal = opt->state & QStyle::State_Horizontal;
    const bool rtl = opt->direction == Qt::RightToLeft;
    const bool add = ce == QStyle::CE_ScrollBarAddLine;
    QStyle::PrimitiveElement pe;
    if (horizontal)
        pe = (add != rtl) ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft;
    else
        pe = add ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp;
    // The option is const and belongs to the caller, so the arrow gets a copy whose rectangle can
    // be shrunk by one pixel on all sides.
    QStyleOption arrow(*opt);
    arrow.rect = opt->rect.adjusted(1, 1, -1, -1);
    vln_q_ptr->proxy()->drawPrimitive(pe, &arrow, p, w);
    return true;
}

bool AdobePhotoshopStylePrivate::drawScrollBarAddSubPage(
        QStyle::ControlElement, const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    // The same colour is worked out for the resting line buttons and as the page colour in
    // drawScrollBarSlider. All three must change together, or the bar falls into differently
    // coloured parts.
    p->fillRect(opt->rect, opt->palette.color(QPalette::Light).lighter(132));
    return true;
}

bool AdobePhotoshopStylePrivate::drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *) const
{
    const QPalette &pal = opt->palette;
    const QColor page = pal.color(QPalette::Light).lighter(132);
    QColor fill = (opt->state & QStyle::State_Enabled) ? pal.color(QPalette::Button).lighter(125)
                                                       : pal.color(QPalette::Light);
    // The dark themes give thumb and page nearly one grey; the thumb must still show where it is.
    if (opt->state & QStyle::State_Enabled)
        fill = vln_standOut(fill, page, 1.6);
    p->fillRect(opt->rect, fill);
    p->save();
    // The outline has the colour of the page, so the thumb looks slightly smaller than its
    // rectangle and keeps a small distance from the edge of the bar. It has to come after the
    // fill, which covers the whole rectangle.
    const QPen pen(page, 1);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(vln_adjustRect(pen, opt->rect));
    p->restore();
    return true;
}

// -- tabs and headers ---------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(opt);
    if (!tab)
        return true;
    // Triangular tabs are left to Qt's own drawing. The qualified call goes straight to
    // QCommonStyle and passes over the overrides of the classes between.
    if (vln_isTriangularTab(tab->shape)) {
        vln_q_ptr->QCommonStyle::drawControl(QStyle::CE_TabBarTabShape, opt, p, w);
        return true;
    }
    const QStyle *proxy = vln_q_ptr->proxy();
    const bool vertical = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast;
    // Tabs at the west and east side run from top to bottom, so a right-to-left layout does not
    // change their order.
    const bool rtl = tab->direction == Qt::RightToLeft && !vertical;
    // last is the tab at the right end as seen on screen, which in a right-to-left bar is the one
    // at the beginning. The other tabs are made longer by the overlap, so that the borders of
    // neighbours fall on each other; the one at the end has no neighbour to reach.
    const QStyleOptionTab::TabPosition last = rtl ? QStyleOptionTab::Beginning : QStyleOptionTab::End;
    QRect r = tab->rect;
    if (tab->position != last && tab->position != QStyleOptionTab::OnlyOneTab) {
        const int overlap = proxy->pixelMetric(QStyle::PM_TabBarTabOverlap, opt, w);
        if (vertical)
            r.setBottom(r.bottom() + overlap);
        else
            r.setRight(r.right() + overlap);
    }
    const bool selected = tab->state & QStyle::State_Selected;
    const QPalette &pal = tab->palette;
    const QColor base = pal.color((tab->features & QStyleOptionTab::HasFrame) ? QPalette::Button : QPalette::Window);
    QColor fill;
    if (selected)
        fill = base.lighter(104);
    else if ((tab->state & QStyle::State_Enabled) && (tab->state & QStyle::State_MouseOver))
        fill = base.darker(105);
    else
        fill = base.darker(110);

    // Everything is drawn as a north tab in a frame turned onto the real shape.
    p->save();
    const QRectF north(vln_turnTabNorth(p, r, tab->shape));
    const double nw = north.width();
    const double nh = north.height();
    // The clip removes the lower border, so the tab is open towards its page. For a 24 pixel high
    // tab starting at 0, the clip ends at 22 when selected and at 21 otherwise, so the selected
    // tab reaches one pixel further. The clip is set after the turn because it is given in the
    // turned coordinates.
    const int cut = selected ? 2 : 3;
    p->setClipRect(QRectF(north.left() - 1, north.top() - 1, nw + 2, nh + 1 - cut));
    p->setRenderHint(QPainter::Antialiasing);
    const QPen pen(pal.color(QPalette::Light).lighter(110), 1);
    p->setPen(pen);
    p->setBrush(fill);
    p->drawRect(vln_adjustRectF(pen, north));
    p->restore();
    return true;
}

bool AdobePhotoshopStylePrivate::drawHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(opt);
    if (!header)
        return true;
    const QPalette &pal = opt->palette;
    const QRect &r = opt->rect;
    const bool sunken = opt->state & QStyle::State_Sunken;
    const bool hovered = opt->state & QStyle::State_MouseOver;
    const bool horizontal = header->orientation == Qt::Horizontal;
    // A resting section has no fill of its own, except in a grid, where the button colour is put
    // under it. In the other two states the darker fill below is used instead.
    if (w && w->inherits(VORLIN_NAMESPACE_STR "GridBase") && !sunken && !hovered)
        p->fillRect(r, pal.color(QPalette::Button));
    // The fill stops short of the dividing lines. A horizontal header needs two free columns at
    // the right for its double line, a vertical one just a single column.
    const QRect area(
            r.topLeft(), horizontal ? QPoint(r.right() - 2, r.bottom() - 2) : QPoint(r.right() - 1, r.bottom() - 1));
    if (sunken)
        p->fillRect(area, pal.color(QPalette::Button).darker(135));
    else if (hovered)
        p->fillRect(area, pal.color(QPalette::Button).darker(120));
    const QColor D = pal.color(QPalette::Window).darker(138);
    // The pen is the only painter state changed here, so it is put back by hand instead of saving
    // the whole painter.
    const QPen saved = p->pen();
    p->setPen(D);
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (horizontal) {
        // The divider is a dark line with a lighter one to its right, left out after the last
        // section. It is inset by 15 percent of the height, so a 20 pixel high section has 3
        // pixels free at top and bottom.
        if (header->position != QStyleOptionHeader::End && header->position != QStyleOptionHeader::OnlyOneSection) {
            const int margin = r.height() * 15 / 100;
            p->setPen(D.lighter(130));
            p->drawLine(r.right(), r.top() + margin, r.right(), r.bottom() - margin);
            p->setPen(D);
            p->drawLine(r.right() - 1, r.top() + margin, r.right() - 1, r.bottom() - margin);
        }
    } else {
        p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    p->setPen(saved);
    return true;
}

// -- item views ---------------------------------------------------------------------------------------------

// The hover tint of an item: the text keeps its own colour on it, so on a dark theme, whose light
// text does not read on the pale tint, the tint is the highlight mixed into the item's background,
// as strong as the text allows and still visible against the resting item.
static QColor hoverFill(const QColor &pale, const QColor &highlight, const QColor &resting, const QColor &text)
{
    // The pale tint is the first choice and is kept whenever the text reaches a contrast of 4.5 on
    // it.
    if (vln_contrastRatio(text, pale) >= 4.5)
        return pale;
    // Goes from 90 percent highlight down to 10 and returns the first mix the text can be read on,
    // which is the strongest one. For a channel resting at 50 with a highlight of 150, the first
    // try is 140 and the next 130.
    for (int step = 9; step >= 1; --step) {
        const double t = step / 10.0;
        const QColor c = QColor::fromRgbF(float(resting.redF() + (highlight.redF() - resting.redF()) * t),
                float(resting.greenF() + (highlight.greenF() - resting.greenF()) * t),
                float(resting.blueF() + (highlight.blueF() - resting.blueF()) * t));
        // Further steps would come even closer to the resting colour, so the search ends here and
        // the pale tint is used after all.
        if (vln_contrastRatio(c, resting) < 1.12)
            break;
        if (vln_contrastRatio(text, c) >= 4.5)
            return c;
    }
    return pale;
}

bool AdobePhotoshopStylePrivate::drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *vopt = qstyleoption_cast<const QStyleOptionViewItem *>(opt);
    if (!vopt)
        return false;
    const QStyle *proxy = vln_q_ptr->proxy();
    const bool selected = vopt->state & QStyle::State_Selected;
    bool hovered = false;
    // These values hold when the widget is not an item view: no hover, and selection by rows.
    QAbstractItemView::SelectionBehavior behavior = QAbstractItemView::SelectRows;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        behavior = view->selectionBehavior();
        // A view that allows no selection shows no hover either, as the tint would suggest that
        // the item can be chosen.
        if (view->selectionMode() != QAbstractItemView::NoSelection)
            hovered = vopt->state & QStyle::State_MouseOver;
    }
    const QRect &r = vopt->rect;
    if (vopt->features & QStyleOptionViewItem::Alternate)
        p->fillRect(r, vopt->palette.brush(QPalette::AlternateBase));
    // The item's own background lies under the selection: over it, it would hide the selection
    // while the text takes the selection's colour.
    if (vopt->backgroundBrush.style() != Qt::NoBrush) {
        // A patterned or textured brush is laid out from the brush origin. Moving it to the item's
        // corner makes the pattern start there and scroll along with the item; the old origin is
        // then put back for the items that follow.
        const QPointF origin = p->brushOrigin();
        p->setBrushOrigin(r.topLeft());
        p->fillRect(r, vopt->backgroundBrush);
        p->setBrushOrigin(origin);
    }

    if (selected || hovered) {
        const QRect focus = proxy->subElementRect(QStyle::SE_ItemViewItemFocusRect, opt, w);
        const bool wide = vopt->showDecorationSelected || behavior == QAbstractItemView::SelectRows;
        // The narrow highlight surrounds the focus rectangle with one extra pixel on either side,
        // hence the + 2 here and the - 1 where it is drawn.
        const int width = wide ? r.width() : focus.width() + 2;
        const int height = r.height();
        if (width > 0 && height > 0) {
            const bool active = vopt->state & QStyle::State_Active;
            // Disabled is tested first, so an item that is disabled in an active window still
            // takes the disabled colours.
            const QPalette::ColorGroup group = !(vopt->state & QStyle::State_Enabled) ? QPalette::Disabled
                    : active                                                          ? QPalette::Active
                                                                                      : QPalette::Inactive;
            const QColor highlight = vopt->palette.color(group, QPalette::Highlight);
            // The hover tint is compared with the background the item rests on, so an alternate
            // row has to use the alternate base.
            const QColor resting = vopt->palette.color(
                    group, (vopt->features & QStyleOptionViewItem::Alternate) ? QPalette::AlternateBase : QPalette::Base);
            const QColor fill = selected ? highlight
                                         : hoverFill(vln_lighten(highlight, 0.6), highlight, resting,
                                                 vopt->palette.color(group, QPalette::Text));
            // The fill is part of the key: a disabled view, another theme or a palette of its own
            // must not reuse a picture of another colour.
            const QString key = QStringLiteral("vlnvdelegate-%1-%2-%3-%4-%5-%6")
                                        .arg(width)
                                        .arg(height)
                                        .arg(int(selected))
                                        .arg(int(active))
                                        .arg(int(hovered))
                                        .arg(fill.rgba(), 8, 16, QLatin1Char('0'));
            QPixmap pixmap;
            if (!QPixmapCache::find(key, &pixmap)) {
                pixmap = QPixmap(width, height);
                pixmap.fill(Qt::transparent);
                QPainter pp(&pixmap);
                pp.fillRect(pixmap.rect(), fill);
                // The painter has to finish before the pixmap is put into the cache, because a
                // pixmap should not be copied while it is being painted on.
                pp.end();
                QPixmapCache::insert(key, pixmap);
            }
            if (!vopt->showDecorationSelected) {
                p->drawPixmap(focus.left() - 1, r.top(), pixmap);
            } else {
                QStyleOptionViewItem::ViewItemPosition pos = vopt->viewItemPosition;
                // The position describes the logical order of the cells. In a right-to-left view
                // the first cell is at the right, so the two ends change places before the picture
                // is cut up.
                if (vopt->direction == Qt::RightToLeft) {
                    if (pos == QStyleOptionViewItem::Beginning)
                        pos = QStyleOptionViewItem::End;
                    else if (pos == QStyleOptionViewItem::End)
                        pos = QStyleOptionViewItem::Beginning;
                }
                // The picture without its two outermost columns on either side, for example
                // columns 2 to 97 of 100. This part can be stretched, while the ends are copied at
                // their own width.
                const QRect middle(2, 0, pixmap.width() - 4, pixmap.height());
                switch (pos) {
                case QStyleOptionViewItem::Beginning:
                    // The cells of one row together look like a single highlight. The first cell
                    // gets the left end and then the middle up to its right edge; with a width of
                    // 100 that is columns 0 and 1, then 2 to 99. The last cell mirrors this, and
                    // cells between them have no ends at all.
                    p->drawPixmap(r.left(), r.top(), pixmap, 0, 0, 2, height);
                    p->drawPixmap(QRect(r.left() + 2, r.top(), r.width() - 2, height), pixmap, middle);
                    break;
                case QStyleOptionViewItem::End:
                    p->drawPixmap(QRect(r.left(), r.top(), r.width() - 2, height), pixmap, middle);
                    p->drawPixmap(r.right() - 1, r.top(), pixmap, pixmap.width() - 2, 0, 2, height);
                    break;
                case QStyleOptionViewItem::Middle:
                    p->drawPixmap(r, pixmap, middle);
                    break;
                default:
                    // An item that stands alone, or whose position is not known, gets the whole
                    // picture with both ends.
                    p->drawPixmap(r.topLeft(), pixmap);
                    break;
                }
            }
        }
    }
    return true;
}

bool AdobePhotoshopStylePrivate::drawPanelItemViewRow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *vopt = qstyleoption_cast<const QStyleOptionViewItem *>(opt);
    if (!vopt)
        return CommonStylePrivate::drawPanelItemViewRow(opt, p, w);
    // The row gets only its alternate background here; selection and hover are painted by
    // drawPanelItemViewItem for the single items.
    if (vopt->features & QStyleOptionViewItem::Alternate)
        p->fillRect(vopt->rect, vopt->palette.brush(QPalette::AlternateBase));
    return true;
}

// -- menus --------------------------------------------------------------------------------------------------

bool AdobePhotoshopStylePrivate::drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(opt);
    if (!mi)
        return true;
    // With this attribute Qt repaints the widget when the mouse enters or leaves it. The cast is
    // needed because style functions receive the widget as const.
    if (w)
        const_cast<QWidget *>(w)->setAttribute(Qt::WA_Hover);
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const QRect &r = opt->rect;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const bool selected = (opt->state & QStyle::State_Selected) && enabled;
    if (selected) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The half pixel shift puts the one pixel outline on pixel centres; without it
        // antialiasing would spread the straight edges over two rows or columns.
        p->translate(0.5, -0.5);
        p->setPen(pal.color(QPalette::Highlight).lighter(144));
        p->setBrush(pal.color((opt->state & QStyle::State_Sunken) ? QPalette::Light : QPalette::Highlight));
        p->drawRoundedRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2)), 2, 2);
        p->restore();
    }
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText
            : enabled                         ? QPalette::ButtonText
                                              : QPalette::Text;
    // Two pixels more are taken off at the bottom than at the top, so the centred text sits one
    // pixel higher. A rectangle over rows 0 to 20 becomes 1 to 17 with its middle at 9 instead of
    // 10.
    proxy->drawItemText(p, QRect(QPoint(r.left(), r.top() + 1), QPoint(r.right(), r.bottom() - 3)),
            Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | vln_mnemonicFlags(proxy, opt, w), pal, enabled,
            mi->text, role);
    return true;
}

bool AdobePhotoshopStylePrivate::drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(opt);
    if (!mi)
        return true;
    const QStyle *proxy = vln_q_ptr->proxy();
    const QPalette &pal = opt->palette;
    const QRect &r = opt->rect;
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    const bool enabled = mi->state & QStyle::State_Enabled;
    const bool selected = (mi->state & QStyle::State_Selected) && enabled;
    const bool checked = mi->checked;
    const bool rtl = mi->direction == Qt::RightToLeft;
    p->save();

    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        int textWidth = 0;
        if (!mi->text.isEmpty()) {
            p->setFont(mi->font);
            p->setPen(pal.color(QPalette::Text));
            const QRect textRect(QPoint(x1 + 5, y1), QPoint(x2 - 5, y2));
            p->drawText(textRect, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, mi->text);
            textWidth = QFontMetrics(mi->font).horizontalAdvance(mi->text) + 5;
        }
        p->setPen(pal.color(QPalette::Dark).lighter(106));
        const int y = (y1 + y2) / 2;
        // The line begins after the title. From 0 to 199 with a text 40 wide, textWidth is 45 and
        // the line runs from 50 to 194; in a right-to-left menu it runs from 5 to 149, with the
        // title at its right.
        p->drawLine(x1 + 5 + (rtl ? 0 : textWidth), y, x2 - 5 - (rtl ? textWidth : 0), y);
        p->restore();
        return true;
    }

    if (selected) {
        p->setPen(pal.color(QPalette::Highlight));
        p->setBrush(pal.color(QPalette::Highlight));
        p->drawRect(vln_adjustRect(p->pen(), r));
    }

    // Entries of a combo box popup have no column for check marks, so their text starts further
    // left, and a checked entry gets no panel behind its icon.
    const bool comboItem = qobject_cast<const QComboBox *>(w)
            || (opt->styleObject && opt->styleObject->property("_q_isComboBoxPopupItem").toBool());
    const bool hasIcon = !mi->icon.isNull();
    int f;
    if (!comboItem) {
        // f is the width of the column at the start of the item. Icon, text and check mark
        // positions build on it, and its minimum of 20 leaves room for the mark in menus without
        // icons.
        f = qMax(mi->maxIconWidth, 20);
        // In a row 22 pixels high from 0 to 21 the box covers rows 4 to 17, which leaves four
        // pixels free above and below.
        const QRect box = QStyle::visualRect(mi->direction, r, QRect(x1 + 7, (y1 + y2) / 2 - 6, 14, 14));
        // A member of an exclusive group gets a round dot. Other checkable items get the tick only
        // when they have no icon; with one, the sunken panel drawn behind the icon shows the
        // state.
        if (mi->checkType == QStyleOptionMenuItem::Exclusive && (checked || (mi->state & QStyle::State_Sunken))) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(pal.color(selected ? QPalette::HighlightedText
                            : enabled      ? QPalette::ButtonText
                                           : QPalette::Text));
            p->drawEllipse(box.adjusted(4, 4, -4, -4));
            p->restore();
        } else if (mi->checkType == QStyleOptionMenuItem::NonExclusive && checked && !hasIcon) {
            QStyleOptionMenuItem check(*mi);
            check.rect = box;
            proxy->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &check, p, w);
        }
    } else {
        f = hasIcon ? mi->maxIconWidth : 0;
    }

    if (hasIcon) {
        const QRect iconArea = QStyle::visualRect(mi->direction, r, QRect(QPoint(x1 + 4, y1), QPoint(x1 + f + 3, y2)));
        int extent = proxy->pixelMetric(QStyle::PM_SmallIconSize, opt, w);
        // In a combo box the icon size set on the box itself counts, not the style's small icon
        // size.
        if (const QComboBox *combo = qobject_cast<const QComboBox *>(w))
            extent = combo->iconSize().width();
        const QIcon::Mode mode = selected ? QIcon::Active : enabled ? QIcon::Normal : QIcon::Disabled;
        if (checked && mi->checkType != QStyleOptionMenuItem::NotCheckable && !comboItem) {
            QStyleOptionButton panel;
            panel.QStyleOption::operator=(*opt);
            panel.rect = iconArea;
            panel.state = opt->state | QStyle::State_Sunken;
            // On a selected row the panel takes a colour halfway between window and highlight, so
            // that it differs from the row around it.
            if (selected)
                panel.palette.setColor(QPalette::Button,
                        vln_photoshopMix(pal.color(QPalette::Window), pal.color(QPalette::Highlight), 50));
            proxy->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, p, w);
        }
        // Passing the pixel ratio gives an icon with enough pixels for a scaled screen. Without a
        // widget the ratio of the application has to do.
        const qreal dpr = w ? w->devicePixelRatio() : qApp->devicePixelRatio();
        const QPixmap pixmap = mi->icon.pixmap(QSize(extent, extent), dpr, mode, checked ? QIcon::On : QIcon::Off);
        proxy->drawItemPixmap(p, iconArea, Qt::AlignCenter, pixmap);
    }

    QString text = mi->text;
    // With r from 0 to 199, f = 20 and 50 reserved for the shortcut, the text gets columns 27 to
    // 135. The rectangle is built for left-to-right and mirrored afterwards.
    QRect textRect(QPoint(x1 + f + 7, y1 + 2), QPoint(x2 - mi->reservedShortcutWidth - 14, y2 - 2));
    textRect = QStyle::visualRect(mi->direction, r, textRect);
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | vln_mnemonicFlags(proxy, opt, w);
    flags |= rtl ? Qt::AlignRight : Qt::AlignLeft;
    QFont font = mi->font;
    // A font set in pixels has no point size of its own; QFontInfo gives the size of the font that
    // is really used, so the text is always set in points.
    font.setPointSizeF(QFontInfo(mi->font).pointSizeF());
    if (mi->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    p->setFont(font);
    QString shortcut;
    // Qt passes the shortcut in the item text after a tab. An item reading Open, a tab and Ctrl+O
    // is split into Open as the text and Ctrl+O as the shortcut; without a tab the shortcut stays
    // empty and is not drawn.
    const int tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = text.mid(tab + 1);
        text = text.left(tab);
    }
    // textRect is already mirrored, and mirroring it again gives the left-to-right position back.
    // The shortcut area is built from there up to the right edge, then mirrored as a whole, so it
    // lands on the correct side in both directions.
    const QRect shortcutRect = QStyle::visualRect(mi->direction, r,
            QRect(QPoint(QStyle::visualRect(mi->direction, r, textRect).right(), textRect.top()),
                    QPoint(x2, textRect.bottom())));
    auto drawTexts = [&](const QColor &color, const QPoint &offset) {
        p->setPen(color);
        p->drawText(textRect.translated(offset), flags, text);
        if (!shortcut.isEmpty())
            p->drawText(shortcutRect.translated(offset), flags, shortcut);
    };
    // The light copy, moved by one pixel, must be drawn first so that the real text lies on top
    // and the copy shows only as an engraved edge.
    if (!enabled && !selected && proxy->styleHint(QStyle::SH_EtchDisabledText, opt, w))
        drawTexts(pal.color(QPalette::Light), QPoint(1, 1));
    // the selected item's text reads on the selection (the grey themes' selection is mid grey)
    drawTexts(selected ? vln_readableOn(pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight))
                       : pal.color(QPalette::Text),
            QPoint());

    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The arrow area is a square of about half the row height near the right edge. With H = 23
        // and y1 = 0, q is 20 and top is 6, so it covers rows 6 to 15 and columns x2 - 12 to x2 -
        // 3, ten pixels each way.
        const int H = r.height();
        const int q = H - 3;
        const int top = y1 + H / 2 - q / 4;
        vln_drawSubMenuArrow(
                proxy, mi, QRect(QPoint(x2 - q / 2 - 2, top), QPoint(x2 - 3, top + q / 2 - 1)), selected, p, w);
    }
    p->restore();
    return true;
}

VORLIN_END_NAMESPACE
