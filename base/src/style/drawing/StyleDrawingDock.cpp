// Default drawing of dock guides, drop markers, the drop preview and dock panels.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

// Paints the docking visuals with plain QPainter calls and answers the size and rectangle
// questions that go with them. Painting methods return true once they have dealt with an element
// and false when the option or widget is not one they accept; the queries decline with a negative
// size or a null rectangle or pixmap. For a guide, the frame goes down first, then one pass per
// set bit moves the painter to that marker's cell and draws the panel picture and arrow in cell
// coordinates. Painting and sub-control rectangles share one offset table, and title painting and
// the button-area query share one layout method, so a change there moves both sides together.
VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

namespace {

// The gate in front of the static_cast: C++ does not check such a cast, so a null option, one
// below version 101 or one whose type lies below the complex range is turned away here. The guide
// methods call this again even when their caller already has, because each takes a plain
// QStyleOption.
const DockMarkerStyleOption *markerOption(const QStyleOption *option)
{
    if (option == nullptr || option->version < 101 || option->type < QStyleOption::SO_Complex)
        return nullptr;
    return static_cast<const DockMarkerStyleOption *>(option);
}

// Turns a single marker bit into its row in the offset tables, for example 64 into 6. Zero or a
// combination such as 3 gives -1, which callers must test before indexing.
int markerIndex(int bit)
{
    switch (bit) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 16:
        return 4;
    case 32:
        return 5;
    case 64:
        return 6;
    case 128:
        return 7;
    case 256:
        return 8;
    default:
        return -1;
    }
}

} // namespace

// Top-left offsets of the 40-pixel marker cells at 96 DPI, by guide type 1 and 2.
QPoint vln_guideDiamondMarkerPos(int guideType, int bit)
{
    // In type 1 the bits 16 to 128 sit on the same four places as 1 to 8, to within a pixel, so an
    // option that sets both groups has one picture drawn over the other.
    static const QPoint type1[9]
            = {{0, 36}, {36, 0}, {72, 36}, {36, 72}, {0, 36}, {36, 0}, {73, 36}, {36, 73}, {36, 36}};
    // Type 2 gives the two groups separate places: 1 to 8 on the outer ring, 16 to 128 on an inner
    // ring around the centre cell at (73, 73).
    static const QPoint type2[9]
            = {{0, 73}, {73, 0}, {146, 73}, {73, 146}, {36, 73}, {73, 36}, {110, 73}, {73, 110}, {73, 73}};
    const int i = markerIndex(bit);
    if (i < 0)
        return QPoint(0, 0);
    if (guideType == 1)
        return type1[i];
    if (guideType == 2)
        return type2[i];
    // Guide type 0 ends up here too: its single cell starts at the origin.
    return QPoint(0, 0);
}

bool CommonStylePrivate::drawGuideDiamond(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const DockMarkerStyleOption *opt = markerOption(option);
    if (opt == nullptr)
        return false;
    // The frame has to come before the markers, since its translucent fill would otherwise tint
    // them.
    drawGuideDiamondFrameShape(opt, painter, widget);
    // Visits nine bits, 1 up to 256, in rising order. Where neighbouring cells overlap, the higher
    // bit is painted later and lies on top.
    for (int bit = 1; bit <= 256; bit <<= 1) {
        if (opt->subControls & bit)
            drawGuideDiamondSubControl(QStyle::SubControl(bit), opt, painter, widget);
    }
    return true;
}

bool CommonStylePrivate::drawGuideDiamondFrameShape(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const DockMarkerStyleOption *opt = markerOption(option);
    if (opt == nullptr)
        return false;
    QColor fill = opt->palette.color(QPalette::Window);
    fill.setAlphaF(0.6f);
    QPen outline(opt->palette.color(QPalette::Dark));
    // A cosmetic pen keeps its one-pixel width when the painter is scaled.
    outline.setCosmetic(true);
    outline.setWidth(1);
    const QRect &r = opt->rect;
    QPainterPath path;
    if (opt->guideType == 0) {
        path.addRect(QRectF(r.x(), r.y(), r.width(), r.height()));
    } else {
        // Half the longer side, less half a pixel, so that the outline runs through pixel centres.
        // A type 2 guide of 186 pixels gives h = 92.5 around a centre of 93, so the arms reach
        // from 0.5 to 185.5.
        const qreal h = (qMax(r.width(), r.height()) - 1) / 2.0;
        const qreal a = vln_DPIScaled(20, widget);
        const qreal c = vln_DPIScaled(30, widget);
        // A cross around the origin, listed clockwise from the right corner of the top arm. At 96
        // DPI the arms are 40 wide (a = 20), one marker cell, and slanted edges such as (20, -30)
        // to (30, -20) fill the inner corners. The loop below counts to 16, so adding or removing
        // a point means changing that bound as well.
        const QPointF pts[] = {{a, -h}, {a, -c}, {c, -a}, {h, -a}, {h, a}, {c, a}, {a, c}, {a, h}, {-a, h}, {-a, c},
                {-c, a}, {-h, a}, {-h, -a}, {-c, -a}, {-a, -c}, {-a, -h}};
        path.moveTo(pts[0]);
        for (int i = 1; i < 16; ++i)
            path.lineTo(pts[i]);
        path.closeSubpath();
        // The points were built around (0, 0); this moves them to the middle of the option's
        // rectangle.
        path.translate(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0);
    }
    PenBrushSaver saver(painter);
    painter->fillPath(path, fill);
    painter->strokePath(path, outline);
    return true;
}

bool CommonStylePrivate::drawGuideDiamondSubControl(
        QStyle::SubControl sc, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const DockMarkerStyleOption *opt = markerOption(option);
    if (opt == nullptr)
        return false;
    painter->save();
    // The option carries the colour group of the marker being drawn.
    DockMarkerStyleOption *mutableOpt = const_cast<DockMarkerStyleOption *>(opt);
    // Both branches write the colour group and the state flag, because one option serves the
    // markers in turn and would otherwise keep the setting of the marker before. The two drawing
    // methods below read their colours through that current group, so this must come before them.
    // The change is made in the caller's option and stays there after the call.
    if (opt->activeSubControls & sc) {
        mutableOpt->palette.setCurrentColorGroup(QPalette::Active);
        mutableOpt->state |= QStyle::State_Active;
    } else {
        mutableOpt->palette.setCurrentColorGroup(QPalette::Inactive);
        mutableOpt->state &= ~QStyle::State_Active;
    }
    const QPoint pos = vln_guideDiamondMarkerPos(opt->guideType, int(sc));
    // From here on the cell's top-left corner is the origin, which the fixed numbers in the panel
    // and arrow methods rely on. The restore below undoes the shift, so the next marker does not
    // add its offset to this one.
    painter->translate(vln_DPIScaledF(pos.x(), widget), vln_DPIScaledF(pos.y(), widget));
    drawHighDpiWindowDockMarker(sc, opt, painter, widget);
    drawHighDpiArrowDockMarker(sc, opt, painter, widget);
    painter->restore();
    return true;
}

// Draws a miniature window in the cell, in 96 DPI units that are scaled just before painting. Bits
// 1, 2, 4 and 8 get a half panel 11 units thick against their own side, 16 to 128 a full panel
// with a dotted divider, and 256 a full panel without one.
bool CommonStylePrivate::drawHighDpiWindowDockMarker(
        QStyle::SubControl sc, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    const QColor highlight = option->palette.color(QPalette::Highlight);
    auto sf = [widget](qreal v) { return vln_DPIScaledF(v, widget); };
    // Overrides of the area and client markers draw first; the defaults only decline.
    drawHighDpiAreaDockMarker(sc, option, painter, widget);
    drawHighDpiWindowClientDockMarker(sc, option, painter, widget);

    QRectF panel;
    int divider = 0; // 1 vertical, 2 horizontal
    switch (int(sc)) {
    case 1:
        panel = QRectF(8, 8, 11, 23);
        break;
    // The right half starts at 20 so that it ends at 31, the same edge as the full panel (8 + 23).
    case 4:
        panel = QRectF(20, 8, 11, 23);
        break;
    case 2:
        panel = QRectF(8, 8, 23, 11);
        break;
    case 8:
        panel = QRectF(8, 20, 23, 11);
        break;
    case 16:
    case 64:
        panel = QRectF(8, 8, 23, 23);
        divider = 1;
        break;
    case 32:
    case 128:
        panel = QRectF(8, 8, 23, 23);
        divider = 2;
        break;
    case 256:
        panel = QRectF(8, 8, 23, 23);
        break;
    // A value that is not one of the nine bits paints no panel here but still counts as handled.
    default:
        return true;
    }
    // The title strip runs along the top of the panel.
    const QRectF strip(panel.topLeft(), QSizeF(panel.width(), 3));
    auto scaled = [&](const QRectF &r) { return QRectF(sf(r.x()), sf(r.y()), sf(r.width()), sf(r.height())); };
    PenBrushSaver saver(painter);
    QPen pen(highlight);
    pen.setCosmetic(true);
    QPainterPath path;
    path.addRect(scaled(panel));
    painter->strokePath(path, pen);
    painter->fillRect(scaled(strip), highlight);
    if (divider != 0) {
        // The vertical divider starts at 11, just below the title strip (8 + 3), and stops at 31,
        // the panel's lower edge.
        painter->setPen(QPen(QBrush(highlight), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        if (divider == 1)
            painter->drawLine(QPointF(sf(19.5), sf(11)), QPointF(sf(19.5), sf(31)));
        else
            painter->drawLine(QPointF(sf(8), sf(21)), QPointF(sf(31), sf(21)));
    }
    return true;
}

// Adds a small triangle for the four side bits, placed in the half of the cell that the half panel
// leaves free and pointing towards that panel. Other bits are accepted without drawing, as their
// full panels leave no room.
bool CommonStylePrivate::drawHighDpiArrowDockMarker(
        QStyle::SubControl sc, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr)
        return false;
    const int bit = int(sc);
    if (bit != 1 && bit != 2 && bit != 4 && bit != 8)
        return true;
    const qreal d = vln_DPIScaled(4, widget);
    // The cast comes first so that the product and the division are done in floating point. At 96
    // DPI this gives 8 * 5 / 4 = 10, the length of the triangle's base.
    const qreal w = qreal(vln_DPIScaled(8, widget)) * vln_DPIScaled(5, widget) / vln_DPIScaled(4, widget);
    const qreal nearV = vln_DPIScaled(10, widget);
    const qreal farV = vln_DPIScaled(26, widget);
    const qreal cell = vln_DPIScaledF(40, widget);
    // Centres the base across the cell: (40 - 10) / 2 = 15 at 96 DPI. Bit 1 then becomes (30, 15),
    // (30, 25), (26, 20), a triangle pointing left at the panel that spans 8 to 19.
    const qreal m = (cell - w) / 2;
    QPolygonF tri;
    switch (bit) {
    case 1:
        tri << QPointF(farV + d, m) << QPointF(farV + d, m + w) << QPointF(farV, cell / 2);
        break;
    case 4:
        tri << QPointF(nearV, m) << QPointF(nearV, m + w) << QPointF(nearV + d, cell / 2);
        break;
    case 2:
        tri << QPointF(m, farV + d) << QPointF(m + w, farV + d) << QPointF(cell / 2, farV);
        break;
    default:
        tri << QPointF(m, nearV) << QPointF(m + w, nearV) << QPointF(cell / 2, nearV + d);
        break;
    }
    PenBrushSaver saver(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.color(QPalette::Mid));
    painter->drawPolygon(tri);
    return true;
}

// Gives the cell of one marker, using the offset that painting uses, so the reported area lies
// where the picture is. A marker that the option does not offer in subControls yields a null
// rectangle and so cannot be hit.
QRect CommonStylePrivate::guideDiamondSubControlRect(QStyle::ComplexControl control, const QStyleOptionComplex *option,
        QStyle::SubControl sc, const QWidget *widget) const
{
    Q_UNUSED(control);
    const DockMarkerStyleOption *opt = markerOption(option);
    if (opt == nullptr || !(opt->subControls & sc))
        return QRect();
    const QPoint pos = vln_guideDiamondMarkerPos(opt->guideType, int(sc));
    const int side = vln_DPIScaled(40, widget);
    return QRect(vln_DPIScaled(pos, widget), QSize(side, side));
}

QSize CommonStylePrivate::guideDiamondSizeFromContents(
        const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    Q_UNUSED(size);
    const DockMarkerStyleOption *opt = markerOption(option);
    if (opt == nullptr)
        return QSize(-1, -1);
    // Follows from the offset table: the farthest cell of type 2 starts at 146 and is 40 wide,
    // giving 186; type 1 gives 72 + 40 = 112; type 0 is a single cell. Moving cells in the table
    // means adjusting these sums.
    const int side = opt->guideType == 2 ? 186 : (opt->guideType == 1 ? 112 : 40);
    const int scaled = vln_DPIScaled(side, widget);
    return QSize(scaled, scaled);
}

// Draws the preview of where a panel would land, either as a patterned rectangle or as a filled
// shape with a thick outline that can include a tab. Just null and the version are tested before
// the cast, so the caller must pass a DockPhantomStyleOption.
bool CommonStylePrivate::drawDockWidgetPhantom(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->version < 101)
        return false;
    const DockPhantomStyleOption *opt = static_cast<const DockPhantomStyleOption *>(option);
    const QRect &R = opt->rect;
    if (opt->translucent) {
        if (R.isValid()) {
            // The brush is the one thing changed on this path, so it is put back by hand; the
            // rectangle's edge is drawn with whatever pen the painter already has.
            const QBrush saved = painter->brush();
            painter->setBrush(QBrush(Qt::gray, Qt::Dense3Pattern));
            painter->drawRect(R.adjusted(-1, -1, 0, 0));
            painter->setBrush(saved);
        }
        return true;
    }
    // Works on a copy, so choosing the active colours leaves the caller's option as it was.
    QPalette pal = opt->palette;
    pal.setCurrentColorGroup(QPalette::Active);
    const int w = opt->frameWidth;
    // The tab rectangle supplies a size, not a place: the tab is laid at the body's left edge, on
    // top for position 3 and at the bottom for position 4. A default-constructed rectangle gives
    // tH = 0.
    const QRect &T = opt->tabRect;
    const int tH = T.bottom() - T.top() + 1;
    const int tW = T.right() - T.left() + 1;
    // For R = (0, 0, 200, 150), w = 4 and a 60 x 20 tab at position 3, the body starts as 4..195
    // by 4..145, and its top then moves down to 0 + 20 + 4 = 24.
    QRect body(QPoint(R.left() + w, R.top() + w), QPoint(R.right() - w, R.bottom() - w));
    if (opt->tabPosition == 3)
        body.setTop(R.top() + tH + w);
    else if (opt->tabPosition == 4)
        body.setBottom(R.bottom() - tH);
    const QColor highlight = pal.color(QPalette::Highlight);
    if (T.isValid()) {
        // The tab fill runs w rows into the body so that no gap shows between them. In the example
        // above it covers rows 4 to 27, while the body begins at row 24.
        QRect tabArea = body;
        if (opt->tabPosition == 3)
            tabArea = QRect(QPoint(body.left(), R.top() + w),
                    QPoint(body.left() + T.right() - T.left(), R.top() + 2 * w + tH - 1));
        else if (opt->tabPosition == 4)
            tabArea = QRect(QPoint(body.left(), R.bottom() - tH - w + 1),
                    QPoint(body.left() + T.right() - T.left(), R.bottom() - w));
        painter->fillRect(tabArea, highlight);
    }
    painter->fillRect(body, highlight);

    PenBrushSaver saver(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QBrush(Qt::gray), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A pen paints to both sides of its line, so the line is moved inwards by half the width to
    // keep the frame inside R. A width of 4 moves it by 2.
    const int q = qRound(w / 2.0);
    const int L = R.left() + q;
    const int Tp = R.top() + q;
    const int Rt = R.right() - q;
    const int B = R.bottom() - q;
    QPolygon poly;
    if (T.isValid() && opt->tabPosition == 3) {
        // One closed line around tab and body together, with no stroke between the two. With the
        // same numbers it runs (2, 2), (66, 2), (66, 22), (197, 22), (197, 147), (2, 147) and back
        // to the start.
        poly << QPoint(L, Tp) << QPoint(L + tW + w, Tp) << QPoint(L + tW + w, Tp + tH) << QPoint(Rt, Tp + tH)
             << QPoint(Rt, B) << QPoint(L, B) << QPoint(L, Tp);
    } else if (T.isValid() && opt->tabPosition == 4) {
        poly << QPoint(L, Tp) << QPoint(L, B) << QPoint(L + tW, B) << QPoint(L + tW, B - tH + w)
             << QPoint(Rt, B - tH + w) << QPoint(Rt, Tp) << QPoint(L, Tp);
    } else {
        poly << QPoint(L, Tp) << QPoint(L, B) << QPoint(Rt, B) << QPoint(Rt, Tp) << QPoint(L, Tp);
    }
    painter->drawPolyline(poly);
    return true;
}

bool CommonStylePrivate::drawDockAutoHideFrameWindow(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    Q_UNUSED(widget);
    if (option == nullptr || option->version < 101)
        return false;
    const AutoHideWindowStyleOption *opt = static_cast<const AutoHideWindowStyleOption *>(option);
    const QRect &r = opt->rect;
    const QPalette &pal = opt->palette;
    painter->fillRect(r, pal.brush(QPalette::Window));
    auto column = [&](int x, QPalette::ColorRole role) {
        painter->fillRect(QRect(x, r.top(), 1, r.height()), pal.color(role));
    };
    auto row = [&](int y, QPalette::ColorRole role) {
        painter->fillRect(QRect(r.left(), y, r.width(), 1), pal.color(role));
    };
    // Draws the edge lines on one side: positions 1 and 3 get a dark and a shadow line at the
    // right or bottom, 2 and 4 a light line at the left or top. They stay one pixel inside the
    // border, so with right() = 99 the shadow is at 98, the dark line at 97, and 99 keeps the
    // window brush. Any other position leaves the plain fill.
    switch (opt->position) {
    case 1:
        column(r.right() - 1, QPalette::Shadow);
        column(r.right() - 2, QPalette::Dark);
        break;
    case 2:
        column(r.left() + 1, QPalette::Light);
        break;
    case 3:
        row(r.bottom() - 1, QPalette::Shadow);
        row(r.bottom() - 2, QPalette::Dark);
        break;
    case 4:
        row(r.top() + 1, QPalette::Light);
        break;
    default:
        break;
    }
    return true;
}

// Splits the title bar into icon, title and buttons, with the title taking what the other two
// leave. On a null option the three rectangles keep their old values, so callers should pass them
// in initialised.
void CommonStylePrivate::dockWidgetTitleLayout(const QStyleOptionDockWidget *option, const QWidget *widget,
        QRect &iconRect, QRect &titleRect, QRect &buttonRect) const
{
    if (option == nullptr)
        return;
    VORLIN_Q(const CommonStyle);
    const QRect &R = option->rect;
    // A plain dock-widget option has neither an icon nor buttons of its own.
    const bool own = option->version >= DockTitleBarStyleOption::Version;
    const DockTitleBarStyleOption *opt = own ? static_cast<const DockTitleBarStyleOption *>(option) : nullptr;
    const int m = vln_DPIScaled(3, widget);
    const int small = q->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
    if (opt == nullptr || opt->icon.isNull())
        iconRect = QRect(R.left(), R.top(), 0, 0);
    else
        iconRect = QStyle::alignedRect(
                Qt::LeftToRight, Qt::AlignCenter, QSize(small, small), QRect(R.left() + m, R.top(), small, R.height()));
    // Negative sizes, such as those of a default-constructed QSize, count as zero, so an unset
    // button size takes no room from the title.
    const QSize bs = opt == nullptr ? QSize(0, 0)
                                    : QSize(qMax(0, opt->buttonsSize.width()), qMax(0, opt->buttonsSize.height()));
    // Exactly as wide as the buttons and m away from the right edge. A bar 200 wide and 20 high
    // with m = 3 and 40 x 16 buttons gives columns 157 to 196; centring puts the buttons at (157,
    // 2), and the title ends at 156.
    const QRect strip(QPoint(R.right() - m - bs.width() + 1, 0), QPoint(R.right() - m, R.bottom() - R.top()));
    buttonRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, bs, strip);
    titleRect = QRect(QPoint(iconRect.right(), 0), QPoint(buttonRect.left() - 1, R.bottom() - R.top()));
}

bool CommonStylePrivate::drawDockWidgetTitle(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (!castsTo(widget, VLN_CLASS("DockTitleBar")) || option == nullptr || option->version < 101
            || option->type != QStyleOption::SO_DockWidget)
        return false;
    VORLIN_Q(const CommonStyle);
    const DockTitleBarStyleOption *opt = static_cast<const DockTitleBarStyleOption *>(option);
    painter->save();
    const QColor window = opt->palette.color(QPalette::Window);
    // An active title gets a lighter shade of the window colour, an inactive one a slightly darker
    // shade; the border is darker than either.
    const QColor brush = (opt->state & QStyle::State_Active) ? QColor(StyleHelper::colorMakeLighter(window.rgb(), 0.5))
                                                             : window.darker(110);
    painter->setBrush(brush);
    painter->setPen(window.darker(130));
    vln_drawRect(painter, opt->rect);
    QRect iconRect, titleRect, buttonRect;
    dockWidgetTitleLayout(opt, widget, iconRect, titleRect, buttonRect);
    if (!opt->icon.isNull())
        opt->icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    // The 6 taken from the width here matches the 6 the text is shifted by below, so the elided
    // title still ends before the buttons. Change both together.
    const QString title = opt->fontMetrics.elidedText(opt->title, Qt::ElideMiddle, titleRect.width() - 6);
    // Goes through proxy() so that a style wrapped around this one can take over the text drawing.
    q->proxy()->drawItemText(painter, titleRect.translated(6, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt->palette, true, title, QPalette::WindowText);
    painter->restore();
    return true;
}

// Reports where the title bar's buttons belong, using the layout that the title is painted with,
// so the painted text and the button area do not overlap.
QRect CommonStylePrivate::dockSubElementRect(
        QStyle::SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element != QStyle::SubElement(CommonStyle::SE_DockTitleBarWidgets) || option == nullptr || option->version < 101
            || option->type != QStyleOption::SO_DockWidget)
        return QRect();
    QRect iconRect, titleRect, buttonRect;
    dockWidgetTitleLayout(static_cast<const QStyleOptionDockWidget *>(option), widget, iconRect, titleRect, buttonRect);
    return buttonRect;
}

bool CommonStylePrivate::drawFrameDockWidget(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Tied to two widget classes; for any other widget nothing is painted and the false result
    // says so.
    if ((castsTo(widget, VLN_CLASS("DockTabbedLayoutPanel")) || castsTo(widget, VLN_CLASS("DockBarSite")))
            && option != nullptr && option->type == QStyleOption::SO_Frame && option->version >= 1) {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Window));
        return true;
    }
    return false;
}

bool CommonStylePrivate::drawSplitter(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option != nullptr && castsTo(widget, VLN_CLASS("DockPanelSplitter"))) {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Window));
        return true;
    }
    return false;
}

bool CommonStylePrivate::drawTabBarTabShape(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Tabs on this panel get a plain background in place of a tab shape; a tab on any other widget
    // is declined.
    if (castsTo(widget, VLN_CLASS("DockAutoHideLayoutPanel")) && option != nullptr
            && option->type == QStyleOption::SO_Tab && option->version >= 1) {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Window));
        return true;
    }
    return false;
}

QPixmap CommonStylePrivate::dockStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    // Supplies just the two pin pictures; a null pixmap tells the caller that this method has
    // nothing for the requested one.
    if (sp == QStyle::StandardPixmap(CommonStyle::SP_DockAutoHidePin)
            || sp == QStyle::StandardPixmap(CommonStyle::SP_DockAutoHidePinned))
        return standardGlyphPixmap(sp, option, widget);
    return QPixmap();
}

VORLIN_END_NAMESPACE
