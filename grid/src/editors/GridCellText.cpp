#include "editors/GridCellText_p.h"
#include "primitives/GridContrast_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QStyle>

#include <bitset>

VORLIN_BEGIN_NAMESPACE

namespace {

struct ElideKey
{
    QFont font;
    int dpi;
    int mode;
    int width;
    QString text;
    bool operator==(const ElideKey &o) const
    {
        return width == o.width && mode == o.mode && dpi == o.dpi && text == o.text && font == o.font;
    }
};

// The font is left to the comparison: a page draws in a few fonts, and hashing one reads all of its
// families for every cell.
size_t qHash(const ElideKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.dpi, k.mode, k.width, k.text);
}

struct ElideAnswer
{
    QString shown;
    bool known = false;
};

// A few pages of cards; past that the table starts again rather than growing without bound.
constexpr qsizetype kElideEntries = 4096;
// Longer texts are measured each time: their keys would hold the memory.
constexpr qsizetype kElideLongest = 512;
// Marks of texts met once; cleared when an eighth of them is set, so that they keep telling.
constexpr size_t kElideMarks = size_t(1) << 16;

} // namespace

QString vln_paintedElidedText(
        const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width, GridElidedTextMemo *memo)
{
    if (!painter)
        return text;
    if (text.size() > kElideLongest)
        return vln_cutElidedText(painter, text, mode, width);
    const int dpi = vln_deviceMetrics(painter->device()).dpiY;
    const QFont &font = painter->font();
    if (memo && memo->width == width && memo->mode == int(mode) && memo->dpi == dpi && memo->text == text
            && memo->font == font)
        return memo->shown;
    // Only the painting thread's own texts: the table is not shared between threads.
    thread_local QHash<ElideKey, ElideAnswer> shown;
    // A text is kept from its second sighting on: a page of distinct values would fill the table
    // with answers asked for once, each a node of copies, and empty it every few pages. A bit per
    // hash marks the first sighting; a mark shared by chance only keeps a text sooner.
    thread_local std::bitset<kElideMarks> seen;
    thread_local size_t marked = 0;
    if (shown.size() >= kElideEntries) {
        shown.clear();
        seen.reset();
        marked = 0;
    }
    ElideKey key {font, dpi, int(mode), width, text};
    const size_t mark = qHash(key) % kElideMarks;
    QString answer;
    if (!seen.test(mark)) {
        if (++marked > kElideMarks / 8) {
            seen.reset();
            marked = 1;
        }
        seen.set(mark);
        answer = vln_shapedElidedText(painter, text, mode, width);
    } else {
        // One look-up finds the answer or the place for it.
        ElideAnswer &slot = shown[std::move(key)];
        if (!slot.known) {
            slot.shown = vln_shapedElidedText(painter, text, mode, width);
            slot.known = true;
        }
        answer = slot.shown;
    }
    if (memo) {
        memo->font = font;
        memo->dpi = dpi;
        memo->mode = int(mode);
        memo->width = width;
        memo->text = text;
        memo->shown = answer;
    }
    return answer;
}

namespace {
thread_local const QPainter *t_cellTextLast = nullptr;
}

GridCellTextLastScope::GridCellTextLastScope(const QPainter *painter) : m_previous(t_cellTextLast)
{
    t_cellTextLast = painter;
}

GridCellTextLastScope::~GridCellTextLastScope()
{
    t_cellTextLast = m_previous;
}

bool GridCellTextLastScope::holds(const QPainter *painter)
{
    return painter != nullptr && t_cellTextLast == painter;
}

bool vln_editorDrawCellText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette,
        const QRect &rect, const QIcon &icon, const QSize &iconSize, bool enabled, Qt::Alignment iconAlignment,
        const QString &text, Qt::Alignment textAlignment, Qt::TextElideMode elideMode, int spacing,
        const QString &findText, Qt::CaseSensitivity findCase, GridElidedTextMemo *memo)
{
    if (!painter || !rect.isValid())
        return true;
    QRect textRect = rect;
    if (!icon.isNull()) {
        vln_payOwedClip(painter);
        const int side = qMax(0, qMin(rect.height(), iconSize.isValid() ? iconSize.height() : rect.height()));
        QSize size = iconSize.isValid() ? iconSize.boundedTo(QSize(rect.width(), rect.height())) : QSize(side, side);
        const QRect iconRect = QStyle::alignedRect(direction, iconAlignment, size, rect);
        icon.paint(painter, iconRect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        const bool iconLeft = QStyle::visualAlignment(direction, iconAlignment) & Qt::AlignLeft;
        if (iconLeft)
            textRect.setLeft(iconRect.right() + 1 + spacing);
        else if (QStyle::visualAlignment(direction, iconAlignment) & Qt::AlignRight)
            textRect.setRight(iconRect.left() - 1 - spacing);
    }
    if (text.isEmpty() || textRect.width() <= 0)
        return text.isEmpty();
    const QFontMetrics fm = painter->fontMetrics();
    // Only the first line of a cell text is shown in a single-line cell.
    QString line = text;
    const int nl = line.indexOf(QLatin1Char('\n'));
    if (nl >= 0)
        line.truncate(nl);
    const QString shown = vln_paintedElidedText(painter, line, elideMode, textRect.width(), memo);
    const bool fits = shown == text;
    const Qt::Alignment align = QStyle::visualAlignment(direction, textAlignment);
    if (!findText.isEmpty() && shown.contains(findText, findCase)) {
        vln_payOwedClip(painter);
        int y = textRect.top();
        if (align & Qt::AlignBottom)
            y = textRect.bottom() + 1 - fm.height();
        else if (align & Qt::AlignVCenter)
            y = textRect.top() + (textRect.height() - fm.height()) / 2;
        // Every occurrence is marked; the text is drawn once plain outside the marks, then once in
        // the marked colour inside them. The marks cover whole pixels around the letters as laid
        // out, in fractional advances: a mark narrower than its letters left slivers of them plain.
        const QFontMetricsF fmf(painter->font());
        const qreal total = fmf.horizontalAdvance(shown);
        qreal start = textRect.left();
        if (align & Qt::AlignRight)
            start = textRect.right() + 1 - total;
        else if (align & Qt::AlignHCenter)
            start = textRect.left() + (textRect.width() - total) / 2;
        QRegion marks;
        for (qsizetype at = shown.indexOf(findText, 0, findCase); at >= 0;
                at = shown.indexOf(findText, at + findText.size(), findCase)) {
            const qreal hx = start + fmf.horizontalAdvance(shown.left(at));
            const qreal hw = fmf.horizontalAdvance(shown.mid(at, findText.size()));
            marks += QRectF(hx, y, hw, fm.height()).toAlignedRect().intersected(textRect);
        }
        const QBrush markFill = palette.brush(QPalette::Highlight);
        for (const QRect &mark : marks)
            painter->fillRect(mark, markFill);
        // A selected row's palette has its highlighted text made to read on the row's fill, which
        // need not be the mark's: the marked letters are made to read on the mark itself.
        const QColor markInk
                = vln_gridReadableTone(palette.color(QPalette::HighlightedText), vln_gridBrushFill(markFill), 4.5);
        painter->save();
        painter->setClipRegion(QRegion(textRect).subtracted(marks), Qt::IntersectClip);
        vln_drawShapedText(painter, textRect, int(align) | Qt::TextSingleLine, shown);
        painter->restore();
        painter->save();
        painter->setPen(markInk);
        painter->setClipRegion(marks, Qt::IntersectClip);
        vln_drawShapedText(painter, textRect, int(align) | Qt::TextSingleLine, shown);
        painter->restore();
        return fits;
    }
    vln_drawShapedText(painter, textRect, int(align) | Qt::TextSingleLine, shown);
    return fits;
}

VORLIN_END_NAMESPACE
