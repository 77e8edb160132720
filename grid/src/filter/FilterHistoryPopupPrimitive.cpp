/*
 * Shows the filters applied before as buttons in a balloon with a drop shadow. A change of the
 * history only marks the buttons stale while the balloon is hidden; ensureItems() rebuilds them
 * before they are shown, measured or laid out. Button i stands for history entry i, and
 * itemClicked() relies on that to make the entry current, hide the balloon and bring up the filter
 * panel. Painting goes through an offscreen pixmap, because the shadow is an effect applied to the
 * finished picture.
 */
#include "filter/FilterHistoryPopupPrimitive_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>

#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterHistory.h"
#include "filter/GridFilterUi_p.h"
#include "graphics/Effects.h"
#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridShadeButtonPrimitive.h"
#include "views/GridBase.h"
#include "views/GridCellPainting.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

void vln_filterShadedPath(QPainter *painter, const QPainterPath &path, const QBrush &brush, const QPen &pen, bool shade)
{
    // A null painter is accepted and draws nothing.
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // White goes under the brush, so a translucent brush blends with white and not with whatever
    // the target held before.
    painter->fillPath(path, Qt::white);
    painter->fillPath(path, brush);
    if (shade) {
        // The gloss runs over the height of the path, from white at alpha 60 at the top to fully
        // clear at the bottom.
        const QRectF r = path.boundingRect();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        painter->fillPath(path, g);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

// Finds the balloon through the parent primitive, so the button has to be its direct child; under
// any other parent the cast gives null and the click does nothing.
void GridFilterHistoryCloseButtonPrimitive::click(QMouseEvent *)
{
    if (auto *popup = dynamic_cast<FilterHistoryPopupPrimitive *>(parentGP()))
        popup->setShown(false);
}

// The close button is made here once and lives through every rebuild, so updateLayout() and
// paintContent() use it without a null check. A null history gives an empty balloon with only its
// title.
FilterHistoryPopupPrimitive::FilterHistoryPopupPrimitive(
        GraphicPrimitive *parent, GridFilterHistory *history, GridViewBase *view)
    : GraphicPrimitive(parent), m_history(history), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
    m_close = new GridFilterHistoryCloseButtonPrimitive(this);
    if (history)
        connect(history, &GridFilterHistory::changed, this, &FilterHistoryPopupPrimitive::historyChanged);
    fillItems();
}

FilterHistoryPopupPrimitive::~FilterHistoryPopupPrimitive()
{
    // The guarded pointer is null if the history went first; there is nothing to disconnect then.
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
}

int FilterHistoryPopupPrimitive::margin() const
{
    return vln_DPIScaled(10, control());
}

// The bold font must match the one paintContent() draws the title with. With a margin of 10 and a
// font height of 16 the title takes 36 pixels, and the first button starts there.
int FilterHistoryPopupPrimitive::titleHeight() const
{
    QFont font = control() ? control()->font() : QFont();
    font.setWeight(QFont::Bold);
    return 2 * margin() + QFontMetrics(font).height();
}

void FilterHistoryPopupPrimitive::historyChanged()
{
    // The flag is set even when the balloon is visible; fillItems() clears it again straight away.
    m_stale = true;
    if (visibility())
        fillItems();
}

void FilterHistoryPopupPrimitive::ensureItems() const
{
    // The getters are const but may have to rebuild the buttons first, hence the cast.
    if (m_stale)
        const_cast<FilterHistoryPopupPrimitive *>(this)->fillItems();
}

void FilterHistoryPopupPrimitive::setShown(bool shown)
{
    // The buttons are brought up to date before the balloon becomes visible, so an old list never
    // shows.
    if (shown)
        ensureItems();
    setVisibility(shown);
    update();
}

void FilterHistoryPopupPrimitive::fillItems()
{
    // Cleared before the work, so that a call reaching ensureItems() during the rebuild does not
    // start another one.
    m_stale = false;
    for (GridPushButtonPrimitive *item : std::as_const(m_items))
        delete item;
    // The deleted buttons must leave the list at once, since the loop below appends to it.
    m_items.clear();
    const int m = margin();
    int widest = 0;
    int heights = 0;
    GridFilterHistory *history = m_history;
    GridFilter *filter = history ? history->filter() : nullptr;
    const int count = history ? history->count() : 0;
    for (int i = 0; i < count; ++i) {
        auto *button = new GridPushButtonPrimitive(this);
        connect(button, &GridShadeButtonPrimitive::clicked, this, &FilterHistoryPopupPrimitive::itemClicked);
        // Without a filter to word the condition the button stays empty, but it is still added, so
        // that positions keep matching the history.
        button->setText(filter ? filter->getPresentation(history->getCondition(i)) : QString());
        m_items.append(button);
        const QSize hint = button->sizeHint();
        widest = qMax(widest, hint.width());
        heights += hint.height();
    }
    // The second title height leaves room below the buttons, where the pointer also takes one
    // margin. With a margin of 10, a title of 36 and three buttons of 150 x 24 the result is 170 x
    // 144.
    m_preferred = QSize(widest + 2 * m, 2 * titleHeight() + heights);
}

void FilterHistoryPopupPrimitive::updateLayout()
{
    ensureItems();
    const int m = margin();
    const int w = width();
    const QSize close = m_close->sizeHint();
    // The close button sits one margin in from the top right corner: at width 170, margin 10 and a
    // button width of 12 its left edge is 148.
    m_close->setRect(QRect(QPoint(w - close.width() - m, m), close));
    int y = titleHeight();
    for (GridPushButtonPrimitive *item : std::as_const(m_items)) {
        const int h = item->sizeHint().height();
        // A balloon narrower than two margins gives buttons of width 0, not a negative one.
        item->setRect(QRect(m, y, qMax(0, w - 2 * m), h));
        y += h + 3;
    }
    GraphicPrimitive::updateLayout();
}

void FilterHistoryPopupPrimitive::itemClicked()
{
    GridFilterHistory *history = m_history;
    if (!history)
        return;
    // The slot serves all the buttons, so the sender's place in the list tells which history entry
    // was chosen.
    auto *button = dynamic_cast<GridPushButtonPrimitive *>(sender());
    const int index = int(m_items.indexOf(button));
    history->setCurrentIndex(index);
    setShown(false);
    vln_showFilterPanel(m_view);
}

void FilterHistoryPopupPrimitive::paintEvent(QPainter &painter)
{
    // Free border on each side of the pixmap, so that the blurred and shifted shadow is not cut
    // off.
    const int s = vln_DPIScaled(50, control());
    const QSize own = GraphicPrimitive::rect().size();
    if (own.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels to stay sharp on scaled screens: 200 x 100 with a border of 50 and a
    // ratio of 2 gives 600 x 400.
    QPixmap pixmap((QSizeF(own.width() + 2 * s, own.height() + 2 * s) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // This painter lives in a block of its own because it must be finished before the pixmap
        // is handed to the effect.
        QPainter p(&pixmap);
        p.translate(s, s);
        p.setFont(painter.font());
        paintContent(p);
    }
    // The helper takes the effect over and deletes it with its scene.
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setColor(QColor(40, 40, 40, 245));
    effect->setOffset(0, 5);
    effect->setBlurRadius(30);
    const QPixmap shadowed = vln_applyGraphicsEffect(pixmap, effect, 1.0);
    // Drawn back by the border, so the balloon itself lands at 0, 0. If the effect yields no
    // picture, the balloon appears without its shadow.
    painter.drawPixmap(QPoint(-s, -s), shadowed.isNull() ? pixmap : shadowed);
}

void FilterHistoryPopupPrimitive::paintContent(QPainter &painter)
{
    const int m = margin();
    const int c = vln_DPIScaled(5, control());
    const QRect r(QPoint(0, 0), GraphicPrimitive::rect().size());
    // QRect::right() and bottom() name the last pixel inside; the path needs the edge after it.
    const int R = r.right() + 1;
    const int B = r.bottom() + 1;
    const int w = r.width();
    // The middle of the balloon, where the pointer's tip goes. With w 200 and c 5 it is 5 + 190 /
    // 2 = 100.
    const int x = r.left() + c + (w - 2 * c) / 2;
    QPainterPath path;
    path.moveTo(r.left() + c, r.top());
    path.lineTo(R - c, r.top());
    path.arcTo(QRectF(R - 2 * c, r.top(), 2 * c, 2 * c), 90, -90);
    path.lineTo(R, B - m - c);
    path.arcTo(QRectF(R - 2 * c, B - m - 2 * c, 2 * c, 2 * c), 0, -90);
    // The body ends one margin above the bottom and the pointer fills that strip: with m 10 and x
    // 100 its base runs from 107.5 to 92.5 and its tip touches the bottom edge at 100.
    path.lineTo(x + 0.75 * m, B - m);
    path.lineTo(x, B);
    path.lineTo(x - 0.75 * m, B - m);
    path.lineTo(r.left() + c, B - m);
    path.arcTo(QRectF(r.left(), B - m - 2 * c, 2 * c, 2 * c), 270, -90);
    path.lineTo(r.left(), r.top() + c);
    path.arcTo(QRectF(r.left(), r.top(), 2 * c, 2 * c), 180, -90);
    path.closeSubpath();
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    const QPalette shade = GridBase::themeManager() ? GridBase::themeManager()->shadePalette() : QPalette();
    const QColor light = shade.color(QPalette::Current, QPalette::Light);
    QBrush brush = o ? o->groupsHeaderBrush() : QBrush(Qt::white);
    const QColor headerFill = vln_gridBrushFill(brush);
    const QPalette own = control() ? control()->palette() : QPalette();
    // A header brush that the theme's text does not read on gives way to the theme's window colour.
    if (!headerFill.isValid() || headerFill.alpha() < 255
            || vln_gridContrast(headerFill, own.color(QPalette::WindowText)) < 4.5)
        brush = QBrush(own.color(QPalette::Window));
    // Only a gradient brush gets the gloss on top; a plain colour stays flat.
    vln_filterShadedPath(&painter, path, brush, QPen(light), brush.gradient() != nullptr);
    QFont font = control() ? control()->font() : QFont();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    // The title must read on the balloon's own fill, whatever the shade palette says.
    QColor fill = vln_gridBrushFill(brush);
    // vln_filterShadedPath() lays white under the brush, so white is what shows where the brush
    // gives no colour.
    if (!fill.isValid() || brush.style() == Qt::NoBrush)
        fill = Qt::white;
    const QColor ink = vln_gridLuminance(fill) > 0.3 ? QColor(30, 30, 30) : QColor(240, 240, 240);
    const QRect close = m_close->GraphicPrimitive::rect();
    const QRect title(QPoint(m, close.top()), QPoint(close.right() - 1, close.top() + QFontMetrics(font).height() - 1));
    QPalette palette = control() ? control()->palette() : QPalette();
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Text, ink);
    painter.setPen(ink);
    painter.drawText(title, int(Qt::AlignLeft | Qt::AlignTop),
            QFontMetrics(font).elidedText(GridBase::tr_compatible("Filter History"), Qt::ElideRight, title.width()));
}

VORLIN_END_NAMESPACE
