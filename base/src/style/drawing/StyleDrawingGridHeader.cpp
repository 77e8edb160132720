// Default drawing of grid header sections: layout, painting and size hint.

#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"
#include "style/drawing/StyleGlyphs_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTransform>
#include <QtWidgets/QApplication>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include <cmath>
#include <typeinfo>

VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

namespace {

enum GridHeaderPart { PartMenu = 1, PartFilter = 2, PartCheck = 4 };

enum GlyphSymbol { SortAscending = 4872, SortDescending = 4874, ColumnMenu = 4462, FilterAdd = 2100, Filter = 2098 };

int zoomed(double value, double zoom)
{
    // The zoom has no upper limit: no part outgrows 2^24 pixels, so the edges the layout adds
    // up from a few parts stay inside int at any zoom.
    return qBound(-(1 << 24), vln_roundAway(value * zoom), 1 << 24);
}

const GridHeaderStyleOption *gridOption(const QStyleOption *option)
{
    if (option == nullptr || option->version < 1 || option->type != GridHeaderStyleOption::Type)
        return nullptr;
    return static_cast<const GridHeaderStyleOption *>(option);
}

bool isVertical(const GridHeaderStyleOption *opt)
{
    return opt->orientation == Qt::Vertical;
}

// A rectangle laid out along a vertical section's length, turned into the section.
QRect turnIntoSection(const QRect &r, const QRect &L, const QRect &R)
{
    const int dx1 = r.left() - L.left();
    const int dx2 = r.right() - L.left();
    const int dy1 = r.top() - L.top();
    const int dy2 = r.bottom() - L.top();
    return QRect(QPoint(R.left() + dy1, R.bottom() - dx2), QPoint(R.left() + dy2, R.bottom() - dx1));
}

// The inverse: the horizontal layout rectangle of a turned one, relative to the turned painter.
QRect unturned(const QRect &r, const QRect &R)
{
    return QRect(
            QPoint(R.bottom() - r.bottom(), r.left() - R.left()), QPoint(R.bottom() - r.top(), r.right() - R.left()));
}

} // namespace

void CommonStylePrivate::gridHeaderSectionLayout(const GridHeaderStyleOption *opt, const QWidget *widget,
        QRect &captionRect, QRect &iconRect, QRect &sortRect, QRect &checkRect, QRect &filterRect,
        QRect &menuRect) const
{
    if (opt == nullptr || widget == nullptr)
        return;
    const QStyle *style = widget->style();
    const double zoom = opt->zoomFactor;
    // A printed page lays out thousands of sections of one grid: its style's sizes are asked once a pass.
    struct KeptSizes
    {
        quint64 pass = 0;
        const QStyle *style = nullptr;
        const QWidget *widget = nullptr;
        double zoom = 0;
        int m = 0, b = 0, u = 0, cw = 0, ch = 0;
    };
    thread_local KeptSizes kept;
    const quint64 pass = vln_metricsPass();
    if (pass == 0 || kept.pass != pass || kept.style != style || kept.widget != widget || !(kept.zoom == zoom)) {
        kept.m = zoomed(style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, widget), zoom);
        kept.b = zoomed(
                style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, widget), zoom);
        kept.u = zoomed(style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget), zoom);
        kept.cw = zoomed(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget), zoom);
        kept.ch = zoomed(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget), zoom);
        kept.pass = pass;
        kept.style = style;
        kept.widget = widget;
        kept.zoom = zoom;
    }
    const int m = kept.m;
    const int b = kept.b;
    const int u = kept.u;
    const int cw = kept.cw;
    const int ch = kept.ch;

    const QRect R = opt->rect;
    const bool vertical = isVertical(opt);
    const QRect L = vertical ? QRect(R.left(), R.top(), R.height(), R.width()) : R;
    const int l = L.left();
    const int t = L.top();
    const int r = L.right();
    const int bm = L.bottom();
    const int K = (t + bm) / 2;
    int I = l + m;
    int E = r - m;

    QRect caption = captionRect;
    QRect icon = iconRect;
    QRect sort = sortRect;
    QRect check = checkRect;
    QRect filter = filterRect;
    QRect menu = menuRect;
    bool placed[6] = {false, false, false, false, false, false}; // caption, icon, sort, check, filter, menu

    if (opt->subControls & PartMenu) {
        menu = QRect(l + m, t + m, b, b);
        placed[5] = true;
        I = l + 2 * m + b;
    }
    if (opt->subControls & PartCheck) {
        check = QRect(I, K - (ch - 1) / 2, cw, ch);
        placed[3] = true;
        I = I + cw + m;
    }
    if (opt->subControls & PartFilter) {
        filter = QRect(E - b, t + m, b, b);
        placed[4] = true;
        E = E - b - m;
    }
    if (opt->sortIndicator != QStyleOptionHeader::None) {
        sort = QRect(E - u, K - (u - 1) / 2, u, u);
        placed[2] = true;
        E = E - u - m;
    }
    if (bm - m >= t + m && I <= E) {
        const QRect A(QPoint(I, t + m), QPoint(E, bm - m));
        placed[0] = true;
        if (opt->icon.isNull()) {
            caption = A;
        } else {
            QSize requested = opt->iconSize;
            if (requested.width() < 0 || requested.height() < 0)
                requested = QSize(u, u);
            requested = QSize(zoomed(requested.width(), zoom), zoomed(requested.height(), zoom));
            const QSize actual = opt->icon.actualSize(requested, QIcon::Normal, QIcon::Off);
            const int w = qMin(actual.width(), A.width());
            const int h = qMin(actual.height(), A.height());
            QRect ir(0, 0, w, h);
            caption = A;
            if (opt->iconAlignment & Qt::AlignRight) {
                ir.moveCenter(A.center());
                ir.moveLeft(A.right() - w);
                caption.setRight(ir.left() - m);
            } else if (opt->iconAlignment & Qt::AlignTop) {
                ir.moveCenter(A.center());
                ir.moveTop(A.top());
                caption.setTop(ir.bottom() + m);
            } else if (opt->iconAlignment & Qt::AlignBottom) {
                ir.moveCenter(A.center());
                caption.setBottom(ir.top() - m);
            } else {
                ir.moveCenter(A.center());
                ir.moveLeft(A.left());
                caption.setLeft(ir.right() + m);
            }
            icon = ir;
            placed[1] = true;
        }
    }

    QRect *rects[] = {&caption, &icon, &sort, &check, &filter, &menu};
    for (int i = 0; i < 6; ++i) {
        QRect &rect = *rects[i];
        if (!placed[i])
            continue;
        if (opt->direction == Qt::RightToLeft)
            rect = QStyle::visualRect(Qt::RightToLeft, L, rect);
        if (vertical)
            rect = turnIntoSection(rect, L, R);
    }
    captionRect = caption;
    iconRect = icon;
    sortRect = sort;
    checkRect = check;
    filterRect = filter;
    menuRect = menu;
}

QString CommonStylePrivate::shownCaption(
        const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width) const
{
    const QFontMetrics fm = painter->fontMetrics();
    const auto measure = [&] { return width <= fm.boundingRect(text).width() ? fm.elidedText(text, mode, width, 0) : text; };
    // Long texts are measured each time rather than held.
    if (text.size() > 512)
        return measure();
    const QPaintDevice *device = painter->device();
    GridCaptionKey key{painter->font(), device ? device->logicalDpiY() : 0, int(mode), width, text};
    const auto found = m_gridCaptions.constFind(key);
    if (found != m_gridCaptions.constEnd())
        return *found;
    // Bounded: a view of changing captions starts the table again.
    if (m_gridCaptions.size() >= 1024)
        m_gridCaptions.clear();
    const QString shown = measure();
    m_gridCaptions.insert(std::move(key), shown);
    return shown;
}

namespace {
// Past 4096 x 4096 device pixels a section only comes from a hostile zoom or size: a base look
// drawing it into a pixmap of its size would exhaust memory, so any look gets the shown part.
bool hugeSection(const QPainter *painter, const QRect &rect)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    return painter->hasClipping() && double(rect.width()) * rect.height() * dpr * dpr > double(qint64(1) << 24);
}

QRect shownPartOfHugeSection(const QPainter *painter, const QRect &rect, int margin)
{
    const QRect shown = painter->clipBoundingRect().toAlignedRect();
    return rect & shown.adjusted(-margin, -margin, margin, margin);
}

// The base look's plain section background, as the base style draws it from a pixmap it keeps per
// look (state, direction, palette, size, position, orientation): kept here under the same look and
// laid at the section the same way, it is the same picture without the style's naming of its
// pixmap and its painter state for every section (a card page draws hundreds of captions).
struct SectionBackgroundKey
{
    const QStyle *base;
    int state;
    int direction;
    qint64 palette;
    QSize size;
    int position;
    int orientation;
    bool dragTarget;
    qreal ratio;
    bool operator==(const SectionBackgroundKey &o) const
    {
        return base == o.base && state == o.state && direction == o.direction && palette == o.palette
                && size == o.size && position == o.position && orientation == o.orientation
                && dragTarget == o.dragTarget && ratio == o.ratio;
    }
};

size_t qHash(const SectionBackgroundKey &k, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(k.base), k.state, k.direction, k.palette, k.size.width(), k.size.height(),
            k.position, k.orientation, k.ratio);
}

struct SectionBackgrounds
{
    QHash<SectionBackgroundKey, QPixmap> pixmaps;
    qint64 bytes = 0;
};

// Pixmaps go before the application does.
SectionBackgrounds &keptSectionBackgrounds()
{
    static SectionBackgrounds kept;
    static const bool emptied = [] {
        qAddPostRoutine([] {
            kept.pixmaps.clear();
            kept.bytes = 0;
        });
        return true;
    }();
    Q_UNUSED(emptied);
    return kept;
}

// Whether the base style draws a section of this look from its own kept pixmap laid at the
// section, which is then drawn from the one kept here. Only whole sections of a usual size: the
// shown parts of wide bands come in every width as they scroll.
bool keptSectionBackgroundLook(const CommonStyle *q, const QStyleOptionHeaderV2 &header, const QRect &whole)
{
    const QStyle *base = q->baseStyle();
    return q->proxy() == q && typeid(*q) == typeid(CommonStyle) && base != nullptr
            && qstrcmp(base->metaObject()->className(), "QFusionStyle") == 0 && header.rect == whole
            && header.rect.isValid() && qint64(header.rect.width()) * header.rect.height() <= 256 * 1024;
}

void drawKeptSectionBackground(const CommonStyle *q, const QStyleOptionHeaderV2 &header, QPainter *painter,
        const QWidget *widget)
{
    const qreal ratio = qApp->devicePixelRatio();
    SectionBackgroundKey key{q->baseStyle(), int(header.state), int(header.direction),
            qint64(header.palette.cacheKey()), header.rect.size(), int(header.position), int(header.orientation),
            bool(header.isSectionDragTarget), ratio};
    SectionBackgrounds &kept = keptSectionBackgrounds();
    auto found = kept.pixmaps.constFind(key);
    if (found == kept.pixmaps.constEnd()) {
        QPixmap pixmap(header.rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            QStyleOptionHeaderV2 placed(header);
            placed.rect = QRect(QPoint(0, 0), header.rect.size());
            q->baseStyle()->drawControl(QStyle::CE_HeaderSection, &placed, &p, widget);
        }
        // Palettes changed for one drawing each would fill the table with looks never asked again.
        const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * 4;
        if (kept.pixmaps.size() >= 256 || kept.bytes + bytes > 8 * 1024 * 1024) {
            kept.pixmaps.clear();
            kept.bytes = 0;
        }
        kept.bytes += bytes;
        found = kept.pixmaps.insert(key, pixmap);
    }
    if (!vln_paperPictureUnmoved(painter, QPointF(header.rect.topLeft()), *found))
        painter->drawPixmap(header.rect.topLeft(), *found);
}

// The sort glyph's picture, scaled to its device size; null when nothing is to be drawn. Every
// sorted caption of a page draws the same one (on cards, one per card), and painting the glyph
// into a pixmap costs far more than drawing it: the last few pictures are kept.
QPixmap sortGlyphPicture(int symbol, const QColor &color, const QSize &size, qreal dpr)
{
    struct Kept
    {
        int symbol;
        QColor color;
        QColor fallback; // the glyph takes the palette's text colour when given none
        QSize size;
        qreal dpr;
        QPixmap picture;
    };
    static QList<Kept> kept;
    static const bool emptied = [] {
        qAddPostRoutine([] { kept.clear(); });
        return true;
    }();
    Q_UNUSED(emptied);
    const QColor fallback = color.isValid() ? QColor() : QGuiApplication::palette().color(QPalette::Text);
    for (const Kept &k : std::as_const(kept)) {
        if (k.symbol == symbol && k.color == color && k.fallback == fallback && k.size == size && k.dpr == dpr)
            return k.picture;
    }
    QPixmap picture = fluentGlyphIcon(symbol, color).pixmap(size, dpr, QIcon::Normal, QIcon::Off);
    if (!picture.isNull() && !size.isEmpty()) {
        picture = picture.scaled((QSizeF(size) * dpr).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(dpr);
        picture = vln_keptPixmap(picture);
    } else {
        picture = QPixmap();
    }
    if (kept.size() >= 8)
        kept.removeFirst();
    kept.append(Kept {symbol, color, fallback, size, dpr, picture});
    return picture;
}

} // namespace

QRect CommonStylePrivate::shownSectionBackground(const CommonStyle *q, const QPainter *painter, const QRect &rect) const
{
    // A band over many columns is a section thousands of pixels wide, of which the view shows a
    // part; its antialiased edge lines are laid pixel by pixel over the whole width. The plain
    // background of the base look is the same all along a horizontal section and its ends stay within
    // a few pixels, so it is drawn only a margin past the shown part. Other looks get the whole rect.
    static const int Margin = 16;
    if (hugeSection(painter, rect))
        return shownPartOfHugeSection(painter, rect, Margin);
    // The painter's own answers first: the base style's name is made anew each time it is asked,
    // and a card's or a printed cell's caption is narrow or drawn under no clip.
    if (!painter->hasClipping() || rect.width() <= 4 * Margin || painter->worldTransform().type() > QTransform::TxTranslate
            || typeid(*this) != typeid(CommonStylePrivate) || typeid(*q) != typeid(CommonStyle) || q->proxy() != q
            || q->baseStyle() == nullptr
            || q->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return rect;
    const QRect shown = painter->clipBoundingRect().toAlignedRect();
    if (shown.isEmpty())
        return rect;
    QRect cut = rect;
    cut.setLeft(qMax(rect.left(), shown.left() - Margin));
    cut.setRight(qMin(rect.right(), shown.right() + Margin));
    return cut;
}

bool CommonStylePrivate::drawGridHeaderSection(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const GridHeaderStyleOption *opt = gridOption(option);
    if (opt == nullptr || widget == nullptr)
        return false;
    VORLIN_Q(const CommonStyle);
    QRect captionRect, iconRect, sortRect, checkRect, filterRect, menuRect;
    gridHeaderSectionLayout(opt, widget, captionRect, iconRect, sortRect, checkRect, filterRect, menuRect);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::Antialiasing, true);

    QStyleOptionHeaderV2 header = opt->toHeaderOption();
    if (header.orientation == Qt::Horizontal)
        header.rect = shownSectionBackground(q, painter, header.rect);
    else if (hugeSection(painter, header.rect))
        header.rect = shownPartOfHugeSection(painter, header.rect, 16);
    // Without its pen while the background is cut (what follows sets pens of its own), and with it
    // again at the end: a pen given back at once is written by the text's save, before it is needed.
    struct PenBack
    {
        QPainter *painter;
        ~PenBack() { vln_givePenBack(painter); }
    } penBack{painter};
    if (header.rect.isValid()) {
        // The background is a picture of the section: under an owed clip it is cut at the section's
        // edges as a clipped section's is, and the rest (text) still owes it.
        const bool kept = typeid(*this) == typeid(CommonStylePrivate) && keptSectionBackgroundLook(q, header, opt->rect);
        const QRectF drawn(header.rect);
        const bool cut = vln_clipOwedForOneDrawing(painter, kept, kept ? &drawn : nullptr);
        if (kept)
            drawKeptSectionBackground(q, header, painter, widget);
        else
            q->proxy()->drawControl(QStyle::CE_HeaderSection, &header, painter, widget);
        if (cut)
            vln_endOneDrawingClip(painter);
    }

    const QRect &R = opt->rect;
    const bool vertical = isVertical(opt);
    if (opt->sortIndicator != QStyleOptionHeader::None) {
        // From a pixmap of the rectangle's device size: at ratio 2 the icon's own paint cut a pixel off each edge.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap picture
                = sortGlyphPicture(opt->sortIndicator == QStyleOptionHeader::SortUp ? SortAscending : SortDescending,
                        opt->textColor, sortRect.size(), dpr);
        if (!picture.isNull()) {
            const QSizeF shown = QSizeF(picture.size()) / dpr;
            const QRectF place(QPointF(sortRect.left() + (sortRect.width() - shown.width()) / 2,
                                       sortRect.top() + (sortRect.height() - shown.height()) / 2),
                    shown);
            // On paper a glyph well inside an owed clip is laid as it is (the clip would cut
            // nothing of it), after the kept texts near it; anything else sets the clip first.
            if (vln_clipOwed(painter)) {
                if (vln_gatheringGuarded(painter) && vln_owedClipHolds(painter, place.adjusted(-1.5, -1.5, 1.5, 1.5)))
                    vln_flushGatheredNear(painter, place);
                else
                    vln_payOwedClip(painter);
            }
            if (!vln_paperPictureUnmoved(painter, place.topLeft(), picture))
                painter->drawPixmap(place.topLeft(), picture);
        }
    }
    if (!opt->icon.isNull() && iconRect.right() >= iconRect.left() && iconRect.bottom() >= iconRect.top()) {
        painter->save();
        QRect target = iconRect;
        if (vertical) {
            painter->translate(R.left(), R.bottom());
            painter->rotate(-90);
            target = unturned(iconRect, R);
        }
        opt->icon.paint(painter, target, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        painter->restore();
    }
    if (captionRect.right() >= captionRect.left() && captionRect.bottom() >= captionRect.top()) {
        // On paper a save writes whatever is pending (the section's move) in a state block of its
        // own; a plain caption's text only needs its font and pen, put back by hand.
        const QPaintEngine *engine = painter->paintEngine();
        const bool byHand = !vertical && opt->document == nullptr && engine != nullptr
                && engine->type() == QPaintEngine::Pdf && vln_paperPicturesUnmoved;
        const QFont font = byHand ? painter->font() : QFont();
        const QPen pen = byHand ? painter->pen() : QPen();
        if (!byHand)
            painter->save();
        painter->setFont(opt->font);
        QRect target = captionRect;
        if (vertical) {
            painter->translate(R.left(), R.bottom());
            painter->rotate(-90);
            target = unturned(captionRect, R);
        }
        if (opt->document != nullptr) {
            QTextDocument *doc = opt->document;
            if (painter->font() != doc->defaultFont())
                doc->setDefaultFont(painter->font());
            if (int(std::lround(doc->textWidth())) != target.width())
                doc->setTextWidth(target.width());
            if (int(doc->defaultTextOption().alignment() & 0x1FF) != int(opt->textAlignment))
                doc->setDefaultTextOption(QTextOption(opt->textAlignment));
            painter->translate(target.topLeft());
            doc->drawContents(painter, QRectF(0, 0, target.width(), target.height()));
        } else {
            const QString text = shownCaption(painter, opt->text, opt->textElideMode, target.width());
            if (!text.isEmpty()) {
                painter->setPen(opt->palette.color(QPalette::ButtonText));
                // The same captions stand on every card and every section: drawn from one layout each.
                vln_drawShapedText(painter, target, int(opt->textAlignment) | Qt::AlignVCenter | Qt::TextSingleLine, text);
            }
        }
        if (byHand) {
            if (painter->pen() != pen)
                painter->setPen(pen);
            if (painter->font() != font || painter->font().resolveMask() != font.resolveMask())
                painter->setFont(font);
        } else {
            painter->restore();
        }
    }
    if (opt->subControls & PartCheck) {
        QStyleOptionButton check;
        check.QStyleOption::operator=(*opt);
        check.version = QStyleOptionButton::Version;
        check.type = QStyleOption::SO_Button;
        check.rect = checkRect;
        if (!(opt->activeSubControls & PartCheck))
            check.state &= ~QStyle::State_MouseOver;
        q->proxy()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, widget);
    }
    if (opt->subControls & PartMenu) {
        const qreal saved = painter->opacity();
        if (!(opt->state & QStyle::State_MouseOver))
            painter->setOpacity(0);
        else if (opt->activeSubControls & PartMenu)
            painter->setOpacity(1.0);
        else
            painter->setOpacity(0.6);
        fluentGlyphIcon(ColumnMenu, opt->textColor)
                .paint(painter, menuRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        painter->setOpacity(saved);
    }
    if ((opt->subControls & PartFilter) && ((opt->state & QStyle::State_MouseOver) || opt->filtered)) {
        const int symbol = (opt->activeSubControls & PartFilter) ? FilterAdd : Filter;
        fluentGlyphIcon(symbol, opt->textColor).paint(painter, filterRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    if (opt->overlayColor != QColor(Qt::transparent))
        painter->fillRect(R, opt->overlayColor);
    return true;
}

QSize CommonStylePrivate::gridSizeFromContents(
        QStyle::ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    Q_UNUSED(size);
    const GridHeaderStyleOption *opt = gridOption(option);
    if (type != QStyle::CT_HeaderSection || opt == nullptr || widget == nullptr)
        return QSize(-1, -1);
    VORLIN_Q(const CommonStyle);
    const QStyle *style = widget->style();
    const double zoom = opt->zoomFactor;
    const int m = zoomed(style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, widget), zoom);
    const int s = zoomed(q->proxy()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget), zoom);
    QSize text = opt->fontMetrics.size(0, opt->text);
    int tw = text.width();
    const int th = text.height();
    if (opt->document != nullptr)
        tw = int(opt->document->idealWidth());
    int H = qMax(s, th) + 2 * m;
    int W = tw + m + (opt->icon.isNull() ? s : s + m) + (opt->text.isNull() ? 0 : m)
            + (opt->sortIndicator != QStyleOptionHeader::None ? s + m : 0);
    if (opt->subControls & (PartMenu | PartFilter)) {
        const int b = zoomed(
                style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_GridHeaderButtonSize), nullptr, widget), zoom);
        if (opt->subControls & PartMenu)
            W += b + m;
        if (opt->subControls & PartFilter)
            W += b + m;
    }
    if (opt->subControls & PartCheck) {
        const int cw = zoomed(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget), zoom);
        const int ch = zoomed(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget), zoom);
        W += cw + m;
        H = qMax(H, ch + 2 * m);
    }
    return isVertical(opt) ? QSize(H, W) : QSize(W, H);
}

VORLIN_END_NAMESPACE
