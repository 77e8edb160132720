/*
 * Lays out and draws a view's rows as cards set side by side in lines. The engine takes one entry
 * at a time: placeEntry() feeds a cursor, and when a line breaks, alignLine() gives its entries
 * their final rectangles; endLayout() does so for the last line. An item then fits its card's
 * captions, cells and remove button into its rectangle, and the card primitive paints shadow,
 * body, focus frame and title. Orientation 2 stacks the lines along x instead of y, hence the
 * paired branches in the geometry. m_cards runs parallel to the engine's entries and has to match
 * them by index.
 */
#include "primitives/GridCardRows_p.h"

#include <cmath>
#include <utility>

#include <QtCore/QtMath>
#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

#include "controller/GridModelController.h"
#include "editors/GridCellText_p.h"
#include "graphics/GraphicControl.h"
#include "primitives/CloseGlyph.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridGroupRowPrimitive.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridSummaryCellPrimitive.h"
#include "primitives/GridSummaryRowPrimitive.h"
#include "primitives/GridTableCellPrimitive.h"
#include "primitives/GridTablePreviewRowPrimitive.h"
#include "style/drawing/StyleShapedText_p.h"
#include "views/GridBase.h"
#include "views/GridCardViewOptions.h"
#include "views/GridCardViewPrimitive.h"
#include "views/GridColumn.h"
#include "views/GridColumnHeaderLayout.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {

constexpr int kFixedGap = 5;
constexpr int kBranchSize = 15;
// A side longer than this, in device pixels, gets no cached picture; the card or title is then
// drawn directly, which keeps a huge size or zoom from allocating a huge pixmap.
constexpr int kMaxCardPicture = 4096;

// Null for a missing view and for a view whose layout is of another kind, so callers have to test
// the result.
GridCardViewPrimitive *cardRootOf(GridViewBase *view)
{
    return view ? qobject_cast<GridCardViewPrimitive *>(view->layout()) : nullptr;
}

// The title bar texture tinted with a colour, and the colour in its middle, where the text sits.
// Made once per colour: tinting and masking the texture for every card painted was most of a scroll.
struct TintedGlass
{
    QColor tint;
    QPixmap picture;
    QColor middle;
};

// Holds one tint at a time: a call with another colour overwrites the object behind the returned
// reference, so read what you need before calling again. The middle.isValid() test keeps the empty
// initial state from passing as a hit.
const TintedGlass &tintedGlass(const QColor &tint)
{
    static TintedGlass cached;
    if (cached.tint == tint && cached.middle.isValid())
        return cached;
    // The plain tint is stored first, so a texture that fails to load still leaves a usable entry
    // with a null picture, and the title is then filled with the colour alone.
    cached.tint = tint;
    cached.middle = tint;
    cached.picture = QPixmap();
    const QPixmap glass(QStringLiteral(":res/glass_background.png"));
    if (glass.isNull())
        return cached;
    QPixmap tinted(glass.size());
    tinted.fill(tint);
    // The mask cuts away the background Qt works out from the texture's corners; without it the
    // tint would show as a full rectangle behind the glass.
    tinted.setMask(glass.createHeuristicMask(true));
    {
        QPainter p(&tinted);
        p.drawPixmap(0, 0, glass);
    }
    const QImage image = tinted.toImage();
    // Sampled after blending, because the contrast of the text has to be judged against the colour
    // really seen, not the tint put in.
    if (!image.isNull())
        cached.middle = image.pixelColor(image.width() / 2, image.height() / 2);
    cached.picture = tinted;
    return cached;
}

// The title bar stretched to one card's title size: every card of a view has the same one, and
// stretching the texture's nine pieces for each card painted was a fifth of a scroll.
QPixmap stretchedTitle(const TintedGlass &glass, const QSize &size, qreal ratio)
{
    // A null result tells the caller to draw the title another way. A title 300 wide at ratio 1.5
    // needs 450 pixels and is cached; one 3000 wide needs 4500, over 4096, and is not.
    if (glass.picture.isNull() || size.isEmpty() || !qIsFinite(ratio) || ratio <= 0
            || size.width() * ratio > kMaxCardPicture || size.height() * ratio > kMaxCardPicture)
        return QPixmap();
    // The key holds what the pixels depend on: tint, source picture, logical size and ratio.
    // Leaving one out would hand a card a title made for another theme, zoom or screen.
    const QString key = QStringLiteral("vln_grid_card_title_%1_%2_%3_%4_%5")
                                .arg(glass.tint.rgba(), 8, 16, QLatin1Char('0'))
                                .arg(glass.picture.cacheKey())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(ratio, 0, 'g', 6);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Rounded up so that a fractional size loses no edge: 301 at ratio 1.5 is 451.5 and becomes
    // 452. The ratio set next lets the painter work in logical units.
    pixmap = QPixmap(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap goes into the cache.
        QPainter p(&pixmap);
        vln_draw_pixmap_texture(&p, QRect(QPoint(0, 0), size), glass.picture, 2, 2, 2, 2);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Remove button

GridCardRowRemoveButtonPrimitive::GridCardRowRemoveButtonPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridCloseButtonPrimitive(parent), m_item(item)
{
    setMasked(false);
    // Only its glyph is drawn, and the text drawing sets the clip when the glyph reaches its edges.
    setStateBit(KeepsInside, true);
}

void GridCardRowRemoveButtonPrimitive::paintEvent(QPainter &painter)
{
    // The colour is stored by the card's own paintEvent() when it draws the title; while it is
    // still invalid, the base class draws the button. The cast relies on the parent being a card.
    auto *row = static_cast<GridCardDataRowPrimitive *>(parentGP());
    const QColor under = row ? row->titleColor() : QColor();
    if (!under.isValid()) {
        GridCloseButtonPrimitive::paintEvent(painter);
        return;
    }
    // The glyph sits on the title bar, whose tint follows the theme: black or white, whichever reads.
    // No save: on paper it would write the pending state in a block of its own. The pass drops
    // any clip the glyph sets once the button is drawn.
    const QPen pen = painter.pen();
    const QPen glyphPen(vln_gridBlackOrWhite(under));
    if (pen != glyphPen)
        painter.setPen(glyphPen);
    vln_drawCloseGlyph(&painter, boundedRect(), isPressed(), isMouseOver(), control());
    if (pen != glyphPen)
        painter.setPen(pen);
}

void GridCardRowRemoveButtonPrimitive::click(QMouseEvent *)
{
    GridViewBase *view = m_item ? m_item->view() : nullptr;
    // The index is read at the time of the click, and a negative one removes nothing.
    if (view && m_item->rowIndex() >= 0)
        view->removeRowByIndex(m_item->rowIndex());
}

// ---------------------------------------------------------------------------------------------
// Card body

GridCardDataRowPrimitive::GridCardDataRowPrimitive(GraphicPrimitive *parent, GridRowLayoutItem *item)
    : GridDataRowPrimitive(parent, item)
{
    m_removeButton = new GridCardRowRemoveButtonPrimitive(this, item);
    // Hidden until setDataRowVisible() has asked the options whether rows may be removed.
    m_removeButton->setVisibility(false);
    // The body's picture is the card's rectangle, and the frame, title and text lie within it: a
    // whole card on paper owes its clip (its fields are nodes of their own).
    setStateBit(KeepsInside, true);
}

GridCardDataRowPrimitive::~GridCardDataRowPrimitive()
{
    delete m_removeButton;
    m_removeButton = nullptr;
    // The captions belong to this map: they are deleted here, or one by one in columnDestroyed().
    qDeleteAll(m_captions);
    m_captions.clear();
}

void GridCardDataRowPrimitive::updateBorders() { }

// The card's rectangle within its item. The offset skips the space in front of a line's first
// card, along y for orientation 2 and along x otherwise; withoutIndent also takes off the margin
// that holds the shadow. From a base rectangle of 300 by 200 at the origin, no offset and a margin
// of 6 give 288 by 188 at (6, 6).
QRect GridCardDataRowPrimitive::dataRect(bool withoutIndent) const
{
    QRect r = GridDataRowPrimitive::dataRect(false);
    auto *card = static_cast<GridCardRowLayoutItem *>(item());
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    const int offset = card ? card->cardOffset() : 0;
    if (layout && layout->orientation() == 2)
        r.setTop(r.top() + offset);
    else
        r.setLeft(r.left() + offset);
    if (withoutIndent) {
        GridCardViewPrimitive *root = cardRootOf(view());
        const int m = root && root->cardOptions() ? root->cardOptions()->itemMargin() : 0;
        r.adjust(m, m, -m, -m);
    }
    return r;
}

QRect GridCardDataRowPrimitive::cardTitleRect() const
{
    GridCardViewPrimitive *root = cardRootOf(view());
    GridCardViewOptions *c = root ? root->cardOptions() : nullptr;
    const QRect d = dataRect(true);
    const int p = c ? c->itemPadding() : 0;
    const int t = root ? root->titleExtent() : 0;
    // The corners are inclusive, hence the minus one. For a card of 288 by 188 at (6, 6), padding
    // 4 and a title extent of 20 give x 10 to 289 and y 10 to 29. Without a root the rectangle is
    // empty, and paintEvent() skips the title.
    return QRect(QPoint(d.left() + p, d.top() + p), QPoint(d.right() - p, d.top() + p + t - 1));
}

QString GridCardDataRowPrimitive::titleText() const
{
    GridCardViewPrimitive *root = cardRootOf(view());
    GridCardViewOptions *c = root ? root->cardOptions() : nullptr;
    return QStringLiteral("%1 %2").arg(c ? c->itemTitleText() : QString()).arg(item() ? item()->rowIndex() : -1);
}

// Chooses between a plain fill for an oversized card, a private copy of the body for a selected
// one, shadow strips plus a fill for an opaque colour off paper, and the whole picture otherwise.
// On each path fillUnder() comes before the drawing, since the shadow is blended over what lies
// beneath.
void GridCardDataRowPrimitive::drawRowBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    // What the root left unfilled under this card is filled first, but where the body covers it.
    const QColor under = std::exchange(m_fillUnder, QColor());
    // Fills the item's rectangle apart from the covered part; an empty rectangle leaves nothing
    // out. The colour was taken and reset above, so a repaint does not fill again unless it is set
    // anew.
    const auto fillUnder = [&](const QRect &covered) {
        if (!under.isValid() || !painter)
            return;
        for (const QRect &r : QRegion(QRect(QPoint(0, 0), rect().size())).subtracted(QRegion(covered)))
            painter->fillRect(r, under);
    };
    GridCardViewPrimitive *root = cardRootOf(view());
    GridCardViewOptions *c = root ? root->cardOptions() : nullptr;
    QWidget *grid = vln_gridWidget(view());
    if (!painter || !c || !grid) {
        fillUnder(QRect());
        return;
    }
    const int m = c->itemMargin();
    const QRect R = option.rect;
    // R is the card and O the card with its shadow: 288 by 188 at (6, 6) with a margin of 6 gives
    // 300 by 200 at (0, 0). The cached picture has the size of O.
    const QRect O = R.adjusted(-m, -m, m, m);
    if (O.isEmpty()) {
        fillUnder(QRect());
        return;
    }
    const QBrush brush = option.palette.brush(QPalette::AlternateBase);
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A card beyond any screen (hostile sizes) gets its body without a cached shadow picture.
    if (qint64(O.width()) * ratio > kMaxCardPicture || qint64(O.height()) * ratio > kMaxCardPicture) {
        fillUnder(QRect());
        painter->fillRect(R, brush);
        if (option.showDecorationSelected && (option.state & QStyle::State_Selected))
            GridDataRowPrimitive::drawRowBackground(painter, option);
        return;
    }
    QPixmap body = GridBase::themeManager()->cardBackground(O.size(), m, brush, ratio);
    if (body.isNull()) {
        fillUnder(QRect());
        return;
    }
    if (option.showDecorationSelected && (option.state & QStyle::State_Selected)) {
        fillUnder(QRect());
        // The selection covers the card only; the shared cached body stays as it is.
        QPixmap copy = body.copy();
        copy.setDevicePixelRatio(body.devicePixelRatio());
        QPainter p(&copy);
        // The base draws in the item's coordinates, while the picture starts at the shadow's
        // corner. With R.left() at 56 and m at 6 the shift is -50, which puts the card's left edge
        // on 6.
        p.translate(m - R.left(), m - R.top());
        GridDataRowPrimitive::drawRowBackground(&p, option);
        // The painter must let go of the copy before it is assigned and drawn.
        p.end();
        body = copy;
    } else if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 && ratio == std::floor(ratio)
            && painter->transform().type() <= QTransform::TxTranslate && painter->device()
            && painter->device()->devType() != QInternal::Printer) {
        // (On paper the whole picture is drawn: a document keeps one copy of a picture drawn
        // whole, but a new one for every piece cut from it.)
        // Inside the card the picture is the body colour: only its shadow ring is blended, the
        // body is filled, which is most of a card's pixels and a fifth of a scroll less.
        fillUnder(R);
        // Source rectangles are in the picture's own pixels, so the logical offset from O is
        // multiplied by its ratio: 6 at ratio 2 reads from 12. The whole-number ratio required
        // above keeps these strips on whole pixels.
        const qreal r = body.devicePixelRatio();
        const auto ring = [&](const QRect &target) {
            if (!target.isEmpty())
                painter->drawPixmap(QRectF(target), body,
                        QRectF((target.x() - O.x()) * r, (target.y() - O.y()) * r, target.width() * r,
                                target.height() * r));
        };
        // The top and bottom strips run the full width of O and the side strips only the height of
        // R, so no corner is blended twice. With O at 300 by 200 and a margin of 6 that makes two
        // strips of 300 by 6 and two of 6 by 188.
        ring(QRect(O.left(), O.top(), O.width(), R.top() - O.top()));
        ring(QRect(O.left(), R.bottom() + 1, O.width(), O.bottom() - R.bottom()));
        ring(QRect(O.left(), R.top(), R.left() - O.left(), R.height()));
        ring(QRect(R.right() + 1, R.top(), O.right() - R.right(), R.height()));
        painter->fillRect(R, brush.color());
        return;
    }
    fillUnder(QRect());
    // Under an owed clip (a whole card on paper) the picture is the card's rectangle: cut at its
    // edges for itself alone, or laid as it is where a clip it fills is not worth its state.
    const QRectF drawn(O);
    const bool cut = vln_clipOwedForOneDrawing(painter, false, &drawn);
    if (cut || !vln_paperPictureUnmoved(painter, QPointF(O.topLeft()), body))
        painter->drawPixmap(O.topLeft(), body);
    if (cut)
        vln_endOneDrawingClip(painter);
    Q_UNUSED(grid);
}

void GridCardDataRowPrimitive::paintEvent(QPainter &painter)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(view());
    GridViewOptions *o = layout ? layout->options() : nullptr;
    GridViewBase *v = view();
    QWidget *grid = vln_gridWidget(v);
    if (!o || !item() || !grid) {
        // The colour left for this card is still laid down and cleared when nothing else can be
        // drawn, so no unfilled patch remains.
        if (m_fillUnder.isValid())
            painter.fillRect(QRect(QPoint(0, 0), rect().size()), std::exchange(m_fillUnder, QColor()));
        return;
    }
    QStyleOptionViewItem option;
    item()->initCellStyleOption(
            option, nullptr, -1, isMouseOverRecursive(), true, dataRect(true), Qt::AlignLeft | Qt::AlignVCenter);
    option.showDecorationSelected = true;
    drawRowBackground(&painter, option);
    if (item()->isFocused()
            && (item()->kind() == GridRowLayoutItem::DataRow || item()->kind() == GridRowLayoutItem::PinnedDataRow)) {
        // The focused card is framed: in some themes a selected card looks like any other.
        const QColor body = grid->palette().color(QPalette::AlternateBase);
        const QColor wanted = grid->palette().color(QPalette::Highlight);
        // From a contrast of 3.0 against the card's body the highlight colour is used as it is;
        // below that a readable variant takes its place.
        const QColor frame = vln_gridContrast(wanted, body) >= 3.0 ? wanted : vln_gridReadableOn(wanted, body);
        const int w = qMax(1, vln_DPIScaled(2, grid));
        painter.save();
        painter.setPen(QPen(frame, w));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle moves in by half the width: at w = 2 the
        // line covers the outermost two pixels and stays inside the card.
        painter.drawRect(QRectF(dataRect(true)).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
        painter.restore();
    }

    // Title bar: the tinted glass texture and "Record N".
    const QRect T = cardTitleRect();
    if (T.isEmpty())
        return;
    const QPalette shade = GridBase::themeManager()->shadePalette();
    const QColor light = shade.color(QPalette::Light);
    // A reference into the one-entry cache; it holds for the rest of this method because nothing
    // below asks for another tint.
    const TintedGlass &glass = tintedGlass(light);
    // Not for a scaled painter: its pixels are not the cached picture's. Printing draws at 96
    // dots per inch unscaled, and a document keeps one copy of the picture for all titles alike
    // where the pieces of a texture would be copied for every card.
    const QPixmap title = painter.transform().type() <= QTransform::TxTranslate && painter.device()
            ? stretchedTitle(glass, T.size(), painter.device()->devicePixelRatioF())
            : QPixmap();
    // Three steps down: the cached stretched title, the texture stretched on the spot, and the
    // bare tint when the texture did not load.
    if (!title.isNull()) {
        if (!vln_paperPictureUnmoved(&painter, QPointF(T.topLeft()), title))
            painter.drawPixmap(T.topLeft(), title);
    }
    else if (!glass.picture.isNull())
        vln_draw_pixmap_texture(&painter, T, glass.picture, 2, 2, 2, 2);
    else
        painter.fillRect(T, light);
    // Kept for the remove button, which picks the colour of its glyph from it.
    m_titleColor = glass.middle;
    const QColor under = glass.middle;
    const int s = vln_getPixelMetric(QStyle::PM_HeaderMargin, grid);
    painter.setPen(QPen(vln_gridReadableOn(shade.color(QPalette::Dark), under), 1));
    painter.setFont(vln_scaledFont(o->columnFont(), layout->metrics().zoom));
    const QRect textRect(T.left() + s, T.top(), T.width() - 2 * s, T.height());
    const QString text = vln_paintedElidedText(&painter, titleText(), Qt::ElideRight, qMax(0, textRect.width()));
    // Written in place, as under the card's clip, when its line lies well inside the card: gathered
    // with the page's texts, a title's first glyph was seen to land a fraction of a pixel away.
    const int line = QFontMetrics(painter.font()).height();
    const bool inPlace = vln_clipOwed(&painter)
            && vln_owedClipHolds(&painter, QRectF(textRect).adjusted(-2, -line, 2, line));
    // The owed clip is taken off for this one text and handed back after it; without the second
    // exchange the drawing that follows would lose it.
    const VlnOwedClip owed = inPlace ? vln_exchangeOwedClip(VlnOwedClip()) : VlnOwedClip();
    vln_drawShapedText(&painter, textRect, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    if (inPlace)
        vln_exchangeOwedClip(owed);
}

// ---------------------------------------------------------------------------------------------
// Item

GridCardRowLayoutItem::GridCardRowLayoutItem(GridRowsLayoutEngine *engine) : GridRowLayoutItem(engine) { }

GridCardViewPrimitive *GridCardRowLayoutItem::root() const
{
    return cardRootOf(view());
}

GridCardDataRowPrimitive *GridCardRowLayoutItem::cardRow() const
{
    // The cast holds because createDataRowPrimitive() makes a card row.
    return static_cast<GridCardDataRowPrimitive *>(m_dataRow);
}

bool GridCardRowLayoutItem::startsLine() const
{
    // A line begins at coordinate 0 of its own direction, which is y for orientation 2 and x
    // otherwise.
    GridCardViewPrimitive *r = root();
    return (r && r->orientation() == 2 ? rect().top() : rect().left()) == 0;
}

void GridCardRowLayoutItem::createDataRowPrimitive()
{
    m_dataRow = new GridCardDataRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridCardRowLayoutItem::createGroupRowPrimitive()
{
    m_groupRow = new GridCardGroupRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridCardRowLayoutItem::createSummaryRowPrimitive()
{
    // columnCreated() makes summary cells only once this engine exists.
    m_summaryEngine = new GridCardSummaryLayoutEngine(view(), this);
    m_summaryRow = new GridCardSummaryRowPrimitive(engine() ? engine()->rowsPrimitive() : nullptr, this);
}

void GridCardRowLayoutItem::columnCreated(GridColumnBase *column)
{
    if (m_summaryEngine && qobject_cast<GridColumn *>(column))
        m_summaryEngine->createCell(column);
    GridCardDataRowPrimitive *row = cardRow();
    // A second call for the same column returns here, so its caption is not created twice. A
    // column that is not a GridColumn gets no line on the card.
    if (!row || !column || row->captions().contains(column) || !qobject_cast<GridColumn *>(column))
        return;
    auto *caption = new GridCardColumnPrimitive(row, column);
    caption->setMasked(false);
    // Hidden until setDataRowVisible() finds a place for it.
    caption->setVisibility(false);
    row->captions().insert(column, caption);
    row->createCell(column);
    if (GridTableCellPrimitive *cell = row->cell(column))
        cell->setMasked(false);
}

void GridCardRowLayoutItem::columnDestroyed(GridColumnBase *column)
{
    if (m_summaryEngine)
        m_summaryEngine->removeCell(column);
    GridCardDataRowPrimitive *row = cardRow();
    if (!row)
        return;
    // take() gives null for an unknown column, and deleting null is harmless. The entry leaves the
    // map before the caption is destroyed.
    delete row->captions().take(column);
    row->removeCell(column);
}

void GridCardRowLayoutItem::setDataRowVisible(bool visible)
{
    // Cleared first, since dataRect() adds it and an item that led a line in one layout may sit in
    // the middle of a line in the next.
    m_cardOffset = 0;
    GridRowLayoutItem::setDataRowVisible(visible);
    GridCardDataRowPrimitive *row = cardRow();
    GridCardViewPrimitive *r = root();
    GridViewOptions *o = view() ? view()->options() : nullptr;
    GridCardViewOptions *c = r ? r->cardOptions() : nullptr;
    if (!visible || !row || !r || !o || !c)
        return;
    const bool o1 = r->orientation() != 2;
    const QRect own = rect();
    // The first item of a line also covers the space in front of its card. What its extent holds
    // beyond indent and card is the offset, for example 360 - 20 - 300 = 40.
    if (startsLine())
        m_cardOffset = qMax(0, (o1 ? own.width() : own.height()) - r->rowIndent(gridRow()) - r->cardExtent(gridRow()));
    row->setRect(own);
    if (GridTablePreviewRowPrimitive *preview = row->previewRowPrimitive())
        preview->setVisibility(false);

    // Read after the offset and the rectangle are set; earlier, the fields would be laid out from
    // the item's previous place.
    const QRect D = row->dataRect(true);
    QRect T = row->cardTitleRect();
    QWidget *grid = vln_gridWidget(view());
    T.setRight(T.right() - vln_getPixelMetric(QStyle::PM_HeaderMargin, grid));
    if (GridCardRowRemoveButtonPrimitive *button = row->removeButton()) {
        const bool shown = o->rowRemoveEnabled();
        button->setVisibility(shown);
        if (shown) {
            QSize size = button->sizeHint();
            // A taller button is cut to the title's height, so it does not reach over the fields
            // below.
            size.setHeight(qMin(size.height(), T.height()));
            button->setRect(QStyle::alignedRect(
                    grid ? grid->layoutDirection() : Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, size, T));
            button->raise();
        }
    }

    const int H = r->lineHeight();
    int y = D.top() + c->itemPadding() + r->titleExtent();
    const int x = D.left() + c->itemPadding();
    const int lines = r->rowLineCount();
    const bool cached = lines > 0 && (kind() == PinnedDataRow || kind() == DataRow) && gridRow().isValid();
    const QList<quint16> &cache = r->rowHeightCache();
    qint64 at = -1;
    if (cached) {
        // The result is unused: the call comes before the lookup so that the cache, held by
        // reference, is read in the state it leaves.
        r->rowHeight(gridRow());
        // The cache is flat, with one block of heights per row: row 3 with 4 lines uses 12 to 15
        // and needs a size of at least 16. When the block does not fit, at becomes -1 and heights
        // come from line height times row span.
        at = qint64(gridRow().rowIndex()) * lines;
        if (at < 0 || at + lines > cache.size())
            at = -1;
    }
    const int content = r->cardContentWidth();
    GridColumnHeaderLayout *l = r->columnHeaderLayout();
    if (!l)
        return;
    // Counts shown fields, not header items, because a hidden field takes up no cached height.
    int k = 0;
    for (GridColumnHeaderItem *headerItem : l->rootItems()) {
        GridColumnBase *column = headerItem ? headerItem->column() : nullptr;
        GridCardColumnPrimitive *caption = row->columnPrimitive(column);
        GridTableCellPrimitive *cell = row->cell(column);
        if (!caption || !cell)
            continue;
        const bool shown = headerItem->isVisible();
        caption->setCardRow(rowIndex());
        caption->setVisibility(shown);
        cell->setVisibility(shown);
        if (!shown) {
            cell->updateEditorWidget();
            continue;
        }
        // Without a cached height, a line height of 20 and a row span of 2 give 40, and a span
        // below 1 counts as 1. The saturating product and the cap keep extreme sizes from wrapping
        // into negative heights.
        const int height
                = qMin(at >= 0 && k < lines ? int(cache.at(at + k)) : vln_mulSat(H, qMax(1, headerItem->rowSpan())),
                        int(GridCardViewPrimitive::MaxCardPart));
        const int w = qBound(0, headerItem->width(), int(GridCardViewPrimitive::MaxCardPart));
        // Caption and cell share a line: the caption takes the header item's width, and the cell
        // starts where it ends.
        caption->setRect(QRect(x, y, w, height));
        cell->setRect(QRect(x + w, y, content, height));
        cell->updateEditorWidget();
        cell->updateButtonsState();
        y = vln_addSat(y, height);
        ++k;
    }
}

void GridCardRowLayoutItem::setGroupRowVisible(bool visible)
{
    GridRowLayoutItem::setGroupRowVisible(visible);
    GridCardViewPrimitive *r = root();
    if (!visible || !m_groupRow || !r)
        return;
    m_groupRow->setRect(rect());
    const bool o1 = r->orientation() != 2;
    QWidget *grid = vln_gridWidget(view());
    GridViewOptions *o = view() ? view()->options() : nullptr;
    const int g = o ? vln_groupRowHeight(gridRow().depth(), grid, o) : kBranchSize;
    const QRect indent = indentRect();
    QRect area;
    // The branch button's area follows the indent along x, or along y for orientation 2. An indent
    // of 30 gives 30 to 44, while the other side spans the group row's height g.
    if (o1) {
        const int w = indent.isValid() ? indent.width() : 0;
        area = QRect(QPoint(w, 0), QPoint(w + kBranchSize - 1, g - 1));
    } else {
        const int w = indent.isValid() ? indent.height() : 0;
        area = QRect(QPoint(0, w), QPoint(g - 1, w + kBranchSize - 1));
    }
    const Qt::Alignment align
            = o1 ? Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignVCenter);
    if (GraphicPrimitive *branch = m_groupRow->branchButton())
        branch->setRect(QStyle::alignedRect(
                grid ? grid->layoutDirection() : Qt::LeftToRight, align, QSize(kBranchSize, kBranchSize), area));
    layoutSummaryCells(m_groupRow);
}

void GridCardRowLayoutItem::setSummaryRowVisible(bool visible)
{
    GridRowLayoutItem::setSummaryRowVisible(visible);
    if (visible && m_summaryRow) {
        m_summaryRow->setRect(rect());
        layoutSummaryCells(m_summaryRow);
    }
}

void GridCardRowLayoutItem::layoutSummaryCells(GraphicPrimitive *host)
{
    // The group row and the summary row share one summary engine. The host is attached first, and
    // cells are laid out only if the given primitive is the one that holds them now.
    attachSummaryHost();
    if (m_summaryEngine && m_summaryEngine->parentPrimitive() == host)
        m_summaryEngine->layoutCells();
}

// ---------------------------------------------------------------------------------------------
// Engine

GridCardRowsLayoutEngine::GridCardRowsLayoutEngine(GridViewBase *view, GraphicPrimitive *rowsPrimitive)
    : GridRowsLayoutEngine(view, rowsPrimitive)
{ }

GridCardViewPrimitive *GridCardRowsLayoutEngine::root() const
{
    return cardRootOf(view());
}

int GridCardRowsLayoutEngine::poolCapacity(int extent) const
{
    GridCardViewPrimitive *r = root();
    if (!r)
        return GridRowsLayoutEngine::poolCapacity(extent);
    // The shortest thing on a line is a group row; every line may hold a full line of cards.
    const int perLine = qMax(1, r->cardsPerLineCache());
    int lines = GridRowsLayoutEngine::poolCapacity(extent);
    // Without groups every line is a line of cards, never shorter than a card's frame and title
    // (vertical cards: than a card's width), so far fewer cards can be in sight.
    GridModelController *controller = view() ? view()->modelController() : nullptr;
    GridCardViewOptions *c = r->cardOptions();
    if (controller && controller->groupingDepth() == 0 && c && extent >= 0) {
        // With padding 4, margin 6 and a title extent of 20 the shortest card is 8 + 12 + 20 = 40,
        // so an extent of 600 gives 600 / 40 + 3 = 18 lines, and 4 cards a line make 72 items. The
        // base's line count wins if it is smaller, and the total stops at 699.
        const qint64 frame = 2 * qint64(qMax(0, c->itemPadding())) + 2 * qint64(qMax(0, c->itemMargin()));
        const qint64 shortest = r->orientation() == 2 ? qint64(r->cardWidth()) : frame + r->titleExtent();
        if (shortest > 0)
            lines = int(qMin<qint64>(lines, extent / shortest + 3));
    }
    return int(qMin<qint64>(qint64(lines) * perLine, 699));
}

int GridCardRowsLayoutEngine::beginLayout(int crossSize, int extent, int firstRowOffset, bool force)
{
    GridRowsLayoutEngine::beginLayout(crossSize, extent, firstRowOffset, force);
    GridCardViewPrimitive *r = root();
    const bool o1 = !r || r->orientation() != 2;
    const QRect area = r ? r->scrollableRowsRect() : QRect();
    const int t = ownsRowsPrimitive() ? 0 : (o1 ? area.top() : area.left());
    // Cards are placed in coordinates that start at 0 and are moved by m_origin when handed out.
    // An area starting at 40 with a first row offset of 15 gives 25.
    m_origin = vln_addSat(t, -firstRowOffset);
    // Cursor and list belong to a single pass; leftovers would join the first new line to an old
    // one.
    m_cursor = GridCardLayout::Cursor();
    m_cards.clear();
    return vln_addSat(o1 ? area.bottom() : area.right(), 6);
}

// Runs once a line is complete, since alignment depends on the cards in it, and writes the results
// over the provisional rectangles already recorded. A from beyond to means an empty line and is
// ignored.
void GridCardRowsLayoutEngine::alignLine(int from, int to)
{
    GridCardViewPrimitive *r = root();
    GridCardViewOptions *c = r ? r->cardOptions() : nullptr;
    GridViewOptions *o = view() ? view()->options() : nullptr;
    if (!c || !o || from > to)
        return;
    const int orientation = r->orientation() == 2 ? 2 : 1;
    GridCardLayout::alignLine(m_cards, from, to, crossSize(), c->itemAlignment(), o->rowAutoHeight(), orientation);
    const QPoint shift = orientation == 1 ? QPoint(0, m_origin) : QPoint(m_origin, 0);
    for (int i = from; i <= to; ++i)
        setEntryRect(i, m_cards.at(i).rect.translated(shift));
}

bool GridCardRowsLayoutEngine::placeEntry(const GridRow &row, bool isSummary, int, QRect *rect)
{
    GridCardViewPrimitive *r = root();
    if (!r)
        return false;
    const int orientation = r->orientation() == 2 ? 2 : 1;
    GridCardLayout::Entry e;
    if (isSummary) {
        e.kind = GridCardLayout::SummaryEntry;
        e.across = r->groupSummaryExtent(row);
    } else if (row.type() == GridRow::GroupRow) {
        e.kind = GridCardLayout::GroupEntry;
        e.across = r->rowExtent(row, false);
    } else {
        e.kind = GridCardLayout::DataEntry;
        e.along = r->cardExtent(row);
        e.across = r->rowExtent(row, false);
        e.indent = r->rowIndent(row);
    }
    int ended = 0;
    const int index = entryCount();
    const bool broke = GridCardLayout::place(m_cursor, e, crossSize(), orientation, &ended);
    // Extent is charged per finished line, not per card, because cards side by side use it once:
    // with 600 left and an ended line of 200, 400 remain.
    if (broke)
        setRemainingExtent(vln_addSat(remainingExtent(), -ended));
    // The entry about to be recorded has the index entryCount(); the list follows the recorded ones.
    m_cards.resize(index);
    m_cards.append(e);
    if (broke) {
        // The entry at index has already opened the next line, so the finished one ends at index -
        // 1. With lineStart 4 and index 7, entries 4 to 6 are aligned and 7 becomes the new start.
        alignLine(m_cursor.lineStart, index - 1);
        m_cursor.lineStart = index;
    }
    // Provisional: alignLine() overwrites the recorded rectangle when the line is complete.
    if (rect)
        *rect = e.rect.translated(orientation == 1 ? QPoint(0, m_origin) : QPoint(m_origin, 0));
    // The scrolled-off part of the first row is given back, as it uses no visible room: -10 left
    // with an offset of 15 makes 5, so placing goes on.
    return vln_addSat(remainingExtent(), firstRowOffset()) > 0;
}

void GridCardRowsLayoutEngine::endLayout()
{
    // No later entry breaks the last line, so it is aligned here, before the base finishes.
    // Entries placed but not recorded are cut off first; otherwise alignLine() would set
    // rectangles for indexes the engine does not have.
    const int count = qMin(entryCount(), int(m_cards.size()));
    m_cards.resize(count);
    alignLine(m_cursor.lineStart, count - 1);
    GridRowsLayoutEngine::endLayout();
}

GridRowLayoutItem *GridCardRowsLayoutEngine::createItem()
{
    // The static casts to GridCardRowLayoutItem in this code rest on this override.
    return new GridCardRowLayoutItem(this);
}

void GridCardRowsLayoutEngine::updateCell(GridColumnBase *column)
{
    // Items without a caption for the column are passed over. The new row's item is fetched
    // separately from the numbered ones, hence the extra visit after the loop.
    const auto visit = [column](GridRowLayoutItem *item) {
        auto *card = item ? static_cast<GridCardRowLayoutItem *>(item)->cardRow() : nullptr;
        if (card && card->columnPrimitive(column))
            item->updateCell(column);
    };
    for (int i = 0; i < itemCount(); ++i)
        visit(itemAt(i));
    visit(newRowItem());
}

void GridCardRowsLayoutEngine::updateCellButtons(GridColumnBase *column)
{
    const auto visit = [column](GridRowLayoutItem *item) {
        auto *card = item ? static_cast<GridCardRowLayoutItem *>(item)->cardRow() : nullptr;
        if (card && card->columnPrimitive(column))
            item->updateCellButtons(column);
    };
    for (int i = 0; i < itemCount(); ++i)
        visit(itemAt(i));
    visit(newRowItem());
}

// ---------------------------------------------------------------------------------------------
// New row and rows area

QRect GridCardNewRowPrimitive::editorRect() const
{
    GridCardViewPrimitive *r = cardRootOf(view());
    if (!r)
        return GridNewRowPrimitive::editorRect();
    // The editor takes the size of a card and is centred in the new row's area. A default GridRow
    // is passed because there is no existing row to measure.
    const QSize size(r->cardWidth(), r->cardHeight(GridRow()));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignVCenter, size, rect());
}

GridCardRowsPrimitive::GridCardRowsPrimitive(GridViewBase *view, GraphicPrimitive *parent)
    : GridRowsPrimitiveAbstract(view, parent)
{
    setId(11);
    m_newRow = new GridCardNewRowPrimitive(view, this);
    m_newRow->setVisibility(false);
    m_engine = new GridCardRowsLayoutEngine(view, this);
    m_engine->createNewRowItem();
}

GridCardRowsPrimitive::~GridCardRowsPrimitive()
{
    // The engine's items own row primitives that are our children: they go before the fixed parts.
    delete m_engine;
    m_engine = nullptr;
    deleteFixedParts();
}

GridCardViewPrimitive *GridCardRowsPrimitive::root() const
{
    return cardRootOf(m_view);
}

void GridCardRowsPrimitive::updateLayout()
{
    // Fixed rows are settled before the cards, because beginLayout() reads the scrollable area
    // when it sets the origin.
    layoutFixedRows();
    if (GridCardViewPrimitive *r = root())
        r->layoutRows(true);
}

void GridCardRowsPrimitive::updateFixedRowsHeight()
{
    GridRowsPrimitiveAbstract::updateFixedRowsHeight();
    GridCardViewPrimitive *r = root();
    GridViewOptions *o = m_view ? m_view->options() : nullptr;
    if (!r || !o)
        return;
    // Place 1 reserves room through the first fixed height, 2 through the second, and other values
    // through neither. A new row extent of 120 asks for 125.
    const int place = int(o->newRowPlace());
    const int extent = vln_addSat(r->newRowExtent(), kFixedGap);
    setFixedHeights(place == 1 ? extent : 0, place == 2 ? extent : 0);
}

GridRowsLayoutEngine *GridCardRowsPrimitive::createLayoutEngine()
{
    // Built without this rows primitive and not stored, so m_engine is left alone and the caller
    // has to delete the result.
    auto *engine = new GridCardRowsLayoutEngine(m_view, nullptr);
    engine->createNewRowItem();
    return engine;
}

int GridCardRowsPrimitive::scrollX() const
{
    GridCardViewPrimitive *r = root();
    // Reports only the scroll across the stacking direction. Along it the cards are already moved
    // through m_origin, and reporting that here as well would count it twice.
    return r && r->orientation() == 1 ? r->scrollX() : 0;
}

int GridCardRowsPrimitive::scrollY() const
{
    GridCardViewPrimitive *r = root();
    return r && r->orientation() == 2 ? r->scrollY() : 0;
}

void GridCardRowsPrimitive::updateColumnCaption(GridColumnBase *column)
{
    const auto visit = [column](GridRowLayoutItem *item) {
        auto *card = item ? static_cast<GridCardRowLayoutItem *>(item)->cardRow() : nullptr;
        if (GridCardColumnPrimitive *caption = card ? card->columnPrimitive(column) : nullptr)
            caption->updateCaptionDocument();
    };
    if (!m_engine)
        return;
    for (int i = 0; i < m_engine->itemCount(); ++i)
        visit(m_engine->itemAt(i));
    visit(m_engine->newRowItem());
}

void GridCardRowsPrimitive::updateColumnEditor(GridColumnBase *column, bool create)
{
    const auto visit = [column, create](GridRowLayoutItem *item) {
        auto *card = item ? static_cast<GridCardRowLayoutItem *>(item)->cardRow() : nullptr;
        GridTableCellPrimitive *cell = card ? card->cell(column) : nullptr;
        if (!cell)
            return;
        // The old editor is dropped in both cases; create decides whether a new one follows, so a
        // changed editor setting is not served by the old widget.
        cell->dropEditor();
        if (create)
            cell->updateEditorWidget();
    };
    if (!m_engine)
        return;
    for (int i = 0; i < m_engine->itemCount(); ++i)
        visit(m_engine->itemAt(i));
    visit(m_engine->newRowItem());
}

VORLIN_END_NAMESPACE
