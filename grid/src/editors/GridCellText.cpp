#include "editors/GridCellText_p.h"
#include "primitives/GridContrast_p.h"
#include "style/drawing/StyleShapedText_p.h"

#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QStyle>

#include <atomic>
#include <bitset>
#include <optional>
#include <vector>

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

int vln_gridElideAheadWorkers = -1;
int vln_gridElideAheadWidthSkew = 0;
bool vln_gridElideAheadWait = false;
quint64 vln_gridElideAheadTaken = 0;
quint64 vln_gridElideAheadMissed = 0;

struct GridElideAheadKey
{
    QString text;
    int width;
    bool operator==(const GridElideAheadKey &o) const { return width == o.width && text == o.text; }
};

size_t qHash(const GridElideAheadKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.width, k.text);
}

namespace {
thread_local GridElideAhead *t_elideAhead = nullptr;

// Stands for a device of a given resolution, to build fonts of it.
class DpiDevice : public QPaintDevice
{
public:
    explicit DpiDevice(int dpi) : m_dpi(dpi) { }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    int m_dpi;
};

// A font of the resolution sharing nothing with font: built from a copy at another resolution,
// as Qt does when it measures a font for a device.
QFont ownFont(const QFont &font, int dpi)
{
    const DpiDevice other(dpi + 1);
    const DpiDevice device(dpi);
    return QFont(QFont(font, &other), &device);
}

constexpr qsizetype kAheadPart = 4096;
} // namespace

struct GridElideAhead::Part
{
    // Touched by the worker only, from its start until ready is set; then read by the print thread.
    std::optional<QFont> font;
    int mode = 0;
    std::vector<GridElideAheadKey> texts;
    QHash<GridElideAheadKey, QString> shown;
    std::atomic<bool> ready {false};
    std::atomic<bool> dropped {false};
};

struct GridElideAhead::Sheet
{
    QFont font; // the print thread's, compared with the painter's
    int dpi = 0;
    int mode = 0;
    bool skipped = false;
    QList<std::shared_ptr<Part>> parts;
};

GridElideAhead::GridElideAhead() : m_previous(t_elideAhead)
{
    const int ideal = QThread::idealThreadCount();
    m_workers = ideal < 2 ? 0 : qBound(1, ideal - 1, 2);
    if (vln_gridElideAheadWorkers >= 0)
        m_workers = qMin(m_workers, vln_gridElideAheadWorkers);
    if (m_workers > 0) {
        m_pool = new QThreadPool;
        m_pool->setMaxThreadCount(m_workers);
        // The paint waits for what they do.
        m_pool->setThreadPriority(QThread::NormalPriority);
        t_elideAhead = this;
    }
}

GridElideAhead::~GridElideAhead()
{
    if (m_workers > 0)
        t_elideAhead = m_previous;
    for (const std::shared_ptr<Sheet> &sheet : std::as_const(m_sheets))
        for (const std::shared_ptr<Part> &part : std::as_const(sheet->parts))
            part->dropped.store(true, std::memory_order_relaxed);
    m_sheets.clear();
    if (m_pool) {
        m_pool->clear();
        m_pool->waitForDone();
        delete m_pool;
    }
}

void GridElideAhead::beginSheet(const QFont &font, int dpi, Qt::TextElideMode mode)
{
    m_open.reset();
    if (m_workers <= 0)
        return;
    // A sheet for every page, so that the oldest dropped is the page painted; small capitals share
    // a second font between copies, so they are worked out on the painting thread.
    m_open = std::make_shared<Sheet>();
    m_open->skipped = font.capitalization() != QFont::MixedCase;
    m_open->font = font;
    m_open->dpi = dpi;
    m_open->mode = int(mode);
}

void GridElideAhead::add(const QString &text, int width)
{
    if (!m_open || m_open->skipped || width <= 0 || text.isEmpty() || text.size() > kElideLongest)
        return;
    if (m_open->parts.isEmpty() || qsizetype(m_open->parts.last()->texts.size()) >= kAheadPart) {
        auto part = std::make_shared<Part>();
        part->mode = m_open->mode;
        part->texts.reserve(256);
        m_open->parts.append(std::move(part));
    }
    m_open->parts.last()->texts.push_back(GridElideAheadKey {text, width + vln_gridElideAheadWidthSkew});
}

void GridElideAhead::endSheet()
{
    if (!m_open)
        return;
    std::shared_ptr<Sheet> sheet = std::move(m_open);
    m_open.reset();
    // Split evenly among the workers, each part its own task.
    if (m_workers > 1 && sheet->parts.size() == 1 && sheet->parts.first()->texts.size() > 64) {
        std::vector<GridElideAheadKey> &all = sheet->parts.first()->texts;
        auto second = std::make_shared<Part>();
        second->mode = sheet->mode;
        const size_t half = all.size() / 2;
        second->texts.assign(std::make_move_iterator(all.begin() + half), std::make_move_iterator(all.end()));
        all.resize(half);
        sheet->parts.append(std::move(second));
    }
    for (const std::shared_ptr<Part> &part : std::as_const(sheet->parts)) {
        part->font.emplace(ownFont(sheet->font, sheet->dpi));
        part->shown.reserve(qsizetype(part->texts.size()));
        std::shared_ptr<Part> held = part;
        m_pool->start([held]() {
            {
                const QFontMetrics fm(*held->font);
                for (const GridElideAheadKey &key : held->texts) {
                    if (held->dropped.load(std::memory_order_relaxed))
                        break;
                    if (!held->shown.contains(key))
                        held->shown.insert(key, fm.elidedText(key.text, Qt::TextElideMode(held->mode), key.width));
                }
            }
            // The font and its engines belong to this thread's caches: they go here.
            held->font.reset();
            held->texts = std::vector<GridElideAheadKey>();
            held->ready.store(true, std::memory_order_release);
        });
    }
    m_sheets.append(std::move(sheet));
}

void GridElideAhead::dropOldest()
{
    if (m_sheets.isEmpty())
        return;
    for (const std::shared_ptr<Part> &part : std::as_const(m_sheets.first()->parts))
        part->dropped.store(true, std::memory_order_relaxed);
    m_sheets.removeFirst();
}

void GridElideAhead::waitReady()
{
    for (const std::shared_ptr<Sheet> &sheet : std::as_const(m_sheets))
        for (const std::shared_ptr<Part> &part : std::as_const(sheet->parts))
            while (!part->ready.load(std::memory_order_acquire))
                QThread::yieldCurrentThread();
}

void GridElideAhead::observe(int width)
{
    for (Seen &seen : m_seen) {
        if (seen.count == 0)
            seen.width = width;
        if (seen.width == width) {
            ++seen.count;
            return;
        }
    }
}

int GridElideAhead::takeCommonWidth()
{
    Seen best {0, 0};
    for (Seen &seen : m_seen) {
        if (seen.count > best.count)
            best = seen;
        seen = Seen {0, 0};
    }
    return best.width;
}

const QString *GridElideAhead::find(const QFont &font, int dpi, int mode, int width, const QString &text)
{
    observe(width);
    for (const std::shared_ptr<Sheet> &sheet : std::as_const(m_sheets)) {
        if (sheet->dpi != dpi || sheet->mode != mode)
            continue;
        bool fontChecked = false;
        for (const std::shared_ptr<Part> &part : std::as_const(sheet->parts)) {
            if (!part->ready.load(std::memory_order_acquire))
                continue;
            if (!fontChecked) {
                if (!(sheet->font == font))
                    break;
                fontChecked = true;
            }
            const auto found = part->shown.constFind(GridElideAheadKey {text, width});
            if (found != part->shown.constEnd()) {
                ++vln_gridElideAheadTaken;
                return &found.value();
            }
        }
    }
    ++vln_gridElideAheadMissed;
    return nullptr;
}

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
    const auto remembered = [&](const QString &answer) {
        if (memo) {
            memo->font = font;
            memo->dpi = dpi;
            memo->mode = int(mode);
            memo->width = width;
            memo->text = text;
            memo->shown = answer;
        }
        return answer;
    };
    if (t_elideAhead) {
        if (const QString *ahead = t_elideAhead->find(font, dpi, int(mode), width, text))
            return remembered(*ahead);
    }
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
    return remembered(answer);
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
