/*
 * Holds a chart title's settings and turns them into an item that takes its strip from the chart's
 * free rectangle, paints the text and answers hit tests. The setters store a value and ask the
 * chart for a view update; createItem then makes the item for a visible title. The item's layout
 * has to run first, because it works out the anchor that textRect, paint and hitTest use. The
 * three build their text painter from the same anchor, placement and angle, so the hit area
 * follows the drawn text.
 */
#include "ChartTitle.h"
#include "ChartTitle_p.h"
#include "ChartTextPainter_p.h"
#include "chart/Chart.h"
#include "chart/Chart_p.h"
#include "theme/ChartTheme_p.h"

VORLIN_BEGIN_NAMESPACE

GraphicsItem *ChartTitlePrivate::createItem(QObject *parent)
{
    // Without an item a hidden title takes no room from the layout either.
    if (!visible)
        return nullptr;
    return new ChartTitleItem(vln_q_ptr, parent);
}

// Gives the side of the anchor on which ChartRotatedTextPainterNearLine puts the text, which is
// the side facing the chart: a top title hangs below its anchor (3), a left one lies to the right
// of it (1).
int ChartTitlePrivate::placementCode(int dockPosition)
{
    switch (dockPosition) {
    case ChartTitle::DockTop:
        return 3;
    case ChartTitle::DockBottom:
        return 2;
    case ChartTitle::DockLeft:
        return 1;
    default:
        return 0;
    }
}

// A left title reads upwards and a right one downwards; anchorPoint relies on this for its
// alignment.
int ChartTitlePrivate::angleOf(int dockPosition)
{
    switch (dockPosition) {
    case ChartTitle::DockTop:
    case ChartTitle::DockBottom:
        return 0;
    case ChartTitle::DockLeft:
        return 270;
    default:
        return 90;
    }
}

// The box is that of the turned text, so a side title's height is its text length. Along the edge
// the anchor is the middle of the text: a left-aligned top title 80 wide, with spacing 2 and cut
// starting at 0, is anchored at x = 42.
QPoint ChartTitlePrivate::anchorPoint(const QRect &bounds, const QRect &cut, const QRect &box) const
{
    const double s = spacing;
    const double bw = box.width();
    const double bh = box.height();
    double x = 0;
    double y = 0;
    switch (dockPosition) {
    case ChartTitle::DockTop:
    case ChartTitle::DockBottom:
        y = dockPosition == ChartTitle::DockTop ? cut.top() + s : cut.bottom() - s;
        // Centring goes by the full bounds, so the title stays in the middle when other items have
        // narrowed cut on one side. The alignment is compared as a whole, and a value other than
        // these two falls to the last branch.
        if (alignment == Qt::AlignCenter)
            x = bounds.left() + bounds.width() * 0.5;
        else if (alignment == Qt::AlignLeft)
            x = cut.left() + s + bw * 0.5;
        else
            x = cut.right() - s - bw * 0.5;
        break;
    case ChartTitle::DockLeft:
        x = cut.left() + s;
        if (alignment == Qt::AlignCenter)
            y = bounds.top() + bounds.height() * 0.5;
        else if (alignment == Qt::AlignLeft)
            y = cut.bottom() - s - bh * 0.5;
        else
            y = cut.top() + s + bh * 0.5;
        break;
    default:
        x = cut.right() - s;
        if (alignment == Qt::AlignCenter)
            y = bounds.top() + bounds.height() * 0.5;
        else if (alignment == Qt::AlignLeft)
            y = cut.top() + s + bh * 0.5;
        else
            y = cut.bottom() - s - bh * 0.5;
        break;
    }
    return QPoint(int(x), int(y));
}

ChartTitle::ChartTitle(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartTitlePrivate)
{
    vln_d_ptr->vln_q_ptr = this;
}

ChartTitle::~ChartTitle()
{
    // A chart must not keep listing or drawing a title that is gone.
    if (ChartPrivate *cd = ChartPrivate::of(this))
        cd->forgetTitle(this);
    delete vln_d_ptr;
}

QString ChartTitle::text() const
{
    return vln_d_func()->text;
}

void ChartTitle::setText(const QString &text)
{
    vln_d_func()->text = text;
    chartUpdate(UpdateView);
}

QFont ChartTitle::font() const
{
    return vln_d_func()->font;
}

void ChartTitle::setFont(const QFont &font)
{
    vln_d_func()->font = font;
    chartUpdate(UpdateView);
}

QColor ChartTitle::textColor() const
{
    const ChartTitlePrivate *d = vln_d_func();
    // An invalid colour stands for none set and hands over to the theme, so setTextColor(QColor())
    // goes back to the theme's colour. Without a theme the result is invalid as well.
    if (d->textColor.isValid())
        return d->textColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->frameTheme()->titleTheme()->textColor() : QColor();
}

void ChartTitle::setTextColor(const QColor &color)
{
    vln_d_func()->textColor = color;
    chartUpdate(UpdateView);
}

ChartTitle::DockPosition ChartTitle::dockPosition() const
{
    return DockPosition(vln_d_func()->dockPosition);
}

void ChartTitle::setDockPosition(DockPosition position)
{
    vln_d_func()->dockPosition = position;
    chartUpdate(UpdateView);
}

int ChartTitle::indent() const
{
    return vln_d_func()->indent;
}

void ChartTitle::setIndent(int indent)
{
    vln_d_func()->indent = indent;
    chartUpdate(UpdateView);
}

Qt::Alignment ChartTitle::alignment() const
{
    return vln_d_func()->alignment;
}

void ChartTitle::setAlignment(Qt::Alignment alignment)
{
    vln_d_func()->alignment = alignment;
    chartUpdate(UpdateView);
}

bool ChartTitle::antialiasing() const
{
    return vln_d_func()->antialiasing;
}

void ChartTitle::setAntialiasing(bool antialiasing)
{
    vln_d_func()->antialiasing = antialiasing;
    chartUpdate(UpdateView);
}

bool ChartTitle::isVisible() const
{
    return vln_d_func()->visible;
}

void ChartTitle::setVisible(bool visible)
{
    VORLIN_D(ChartTitle);
    if (d->visible == visible)
        return;
    d->visible = visible;
    // Sent after the value has changed and before the chart is told, so a slot already reads the
    // new state. Setting the same value again sends nothing.
    Q_EMIT visibleChanged(visible);
    chartUpdate(UpdateView);
}

int ChartTitle::textAngle() const
{
    return ChartTitlePrivate::angleOf(vln_d_func()->dockPosition);
}

// The text is copied here, while font, colour, dock position and antialiasing are read from the
// title at each use. The title therefore has to outlive the use of its item.
ChartTitleItem::ChartTitleItem(ChartTitle *title, QObject *parent)
    : GraphicsItem(parent), m_text(title->text()), m_title(title)
{ }

// Measures at (0, 0), as only the size of the box counts at this point.
void ChartTitleItem::layout(const QRect &bounds, QRect &cut)
{
    const ChartTitlePrivate *d = m_title->vln_d_func();
    const ChartRotatedTextPainterNearLine painter(m_text, d->font, d->antialiasing, QPoint(0, 0),
            ChartTitlePrivate::placementCode(d->dockPosition), float(ChartTitlePrivate::angleOf(d->dockPosition)));
    const QRect box = painter.roundedBoundingRect();
    // Has to come before cut shrinks below, or the title would be anchored at the inner side of
    // its own strip.
    m_anchor = d->anchorPoint(bounds, cut, box);
    // However large the indent is asked to be, the title leaves the rest three quarters of the room.
    const int room = qMax(0, qMin(cut.width(), cut.height()) / 4);
    // With a cut of 400 by 300 the room is 75, so an indent of 200 becomes 75 and one of -100
    // becomes -75. The zero in the line above keeps the limits in order for qBound when cut is
    // empty.
    const int indent = qBound(-room, d->indent, room);
    switch (d->dockPosition) {
    case ChartTitle::DockTop:
        // With top 0, indent 5 and a box 20 high the next item starts at 25; a negative indent
        // lets it move in under the title.
        cut.setTop(cut.top() + indent + box.height());
        break;
    case ChartTitle::DockBottom:
        cut.setBottom(cut.bottom() - indent - box.height());
        break;
    case ChartTitle::DockLeft:
        cut.setLeft(cut.left() + indent + box.width());
        break;
    default:
        cut.setRight(cut.right() - indent - box.width());
        break;
    }
}

QRect ChartTitleItem::textRect() const
{
    const ChartTitlePrivate *d = m_title->vln_d_func();
    const ChartRotatedTextPainterNearLine painter(m_text, d->font, d->antialiasing, m_anchor,
            ChartTitlePrivate::placementCode(d->dockPosition), float(ChartTitlePrivate::angleOf(d->dockPosition)));
    return painter.roundedBoundingRect();
}

void ChartTitleItem::paint(QPainter *painter)
{
    const ChartTitlePrivate *d = m_title->vln_d_func();
    ChartRotatedTextPainterNearLine textPainter(m_text, d->font, d->antialiasing, m_anchor,
            ChartTitlePrivate::placementCode(d->dockPosition), float(ChartTitlePrivate::angleOf(d->dockPosition)));
    textPainter.drawText(painter, m_title->textColor());
}

bool ChartTitleItem::hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask)
{
    // Tested first, which spares measuring the text when titles are not asked for. info is written
    // only on a hit, so a miss leaves what the caller had in it.
    if (!(mask & ChartHitInfo::HitTitle))
        return false;
    if (!textRect().contains(point))
        return false;
    info->kind = ChartHitInfo::HitTitle;
    return true;
}

VORLIN_END_NAMESPACE
