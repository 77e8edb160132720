#include "EditorDocumentLayout.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtGui/QTextList>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 noLimit = std::numeric_limits<qint64>::max();
constexpr int restAfterEditMs = 40;

// Lengths as Qt's layout sums them: 1/64 px, rounded.
qint64 fx(qreal value)
{
    if (!std::isfinite(value))
        return 0;
    return qRound64(qBound(-1e9, value, 1e9) * 64.0);
}

qreal real(qint64 value)
{
    return qreal(value) / 64.0;
}

qreal sane(qreal value)
{
    return std::isfinite(value) ? qBound(-1e7, value, 1e7) : 0.0;
}

Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

qreal deviceScale(const QPaintDevice *device)
{
    return device ? qreal(device->logicalDpiY()) / 96.0 : 1.0;
}

// The advance of one line and how far it is lifted, for the block's line height rule.
void lineHeightParams(
        const QTextBlockFormat &format, const QTextLine &line, qreal scaling, qint64 *adjustment, qint64 *lineHeight)
{
    // Qt's layout advances by the line's own metrics rounded up, a negative leading included.
    const qreal height = std::ceil(line.ascent() + line.descent() + line.leading());
    const int type = format.lineHeightType();
    *lineHeight = fx(sane(format.lineHeight(height, scaling)));
    *adjustment = 0;
    if (type == QTextBlockFormat::FixedHeight) {
        // A fixed line keeps its text four fifths down the line, as Qt's layout places it.
        *adjustment = fx(line.ascent() + qMax(line.leading(), qreal(0))) - (*lineHeight * 4) / 5;
    } else if (type == QTextBlockFormat::MinimumHeight) {
        // A taller minimum puts the text at the bottom of its line.
        *adjustment = fx(height) - *lineHeight;
    }
}

bool isInlineObjectFrame(const QTextFrame *frame)
{
    return frame->firstPosition() > frame->lastPosition();
}

} // namespace

EditorDocumentLayout::EditorDocumentLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    // Pictures are drawn and sized by the handler Qt's own layout registers, so they look the same.
    m_imageHelper = new QTextDocument(this);
    if (QTextObjectInterface *images = m_imageHelper->documentLayout()->handlerForObject(QTextFormat::ImageObject)) {
        if (auto *object = dynamic_cast<QObject *>(images)) {
            m_imageHandler = object;
            registerHandler(QTextFormat::ImageObject, object);
        }
    }
}

EditorDocumentLayout::~EditorDocumentLayout() = default;

bool EditorDocumentLayout::canLayOut(QTextDocument *document)
{
    if (!document)
        return false;
    const QTextFrame *root = document->rootFrame();
    const QTextFrameFormat frameFormat = root->frameFormat();
    if (frameFormat.border() > 0 || frameFormat.padding() > 0 || frameFormat.background().style() != Qt::NoBrush
            || frameFormat.width().type() != QTextLength::VariableLength
            || frameFormat.height().type() != QTextLength::VariableLength)
        return false;
    // The page is not looked at: a page the layout cannot fill hands the document over when it comes.
    for (const QTextFrame *frame : root->childFrames()) {
        if (!isInlineObjectFrame(frame) || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!checkBlock(document, block))
            return false;
    }
    return true;
}

bool EditorDocumentLayout::install(QTextDocument *document)
{
    if (!document)
        return false;
    if (qobject_cast<EditorDocumentLayout *>(document->documentLayout()))
        return true;
    if (!canLayOut(document))
        return false;
    document->setDocumentLayout(new EditorDocumentLayout(document));
    return true;
}

void EditorDocumentLayout::setCursorWidth(int width)
{
    m_cursorWidth = width;
}

bool EditorDocumentLayout::checkBlock(QTextDocument *doc, const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    if (format.marker() != QTextBlockFormat::MarkerType::NoMarker
            || format.intProperty(QTextFormat::BlockQuoteLevel) > 0)
        return false;
    // Paragraphs that overlap their neighbours would break the running sums of heights.
    if (format.topMargin() < 0 || format.bottomMargin() < 0
            || (format.lineHeightType() != QTextBlockFormat::SingleHeight && !(format.lineHeight() >= 0)))
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat charFormat = it.fragment().charFormat();
        if (charFormat.objectIndex() == -1)
            continue;
        const auto *frame = qobject_cast<const QTextFrame *>(doc->objectForFormat(charFormat));
        if (frame && frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    return true;
}

bool EditorDocumentLayout::readFrame()
{
    QTextDocument *doc = document();
    const QTextFrame *root = doc->rootFrame();
    const QTextFrameFormat frameFormat = root->frameFormat();
    m_pageWidth = doc->pageSize().width();
    const qint64 width = fx(m_pageWidth);
    m_frameTop = fx(sane(frameFormat.topMargin()));
    m_frameBottom = fx(sane(frameFormat.bottomMargin()));
    m_frameLeft = fx(sane(frameFormat.leftMargin()));
    m_frameRight = width - fx(sane(frameFormat.rightMargin()));
    const QList<QTextFrame *> frames = root->childFrames();
    m_frameCount = int(frames.size());
    if (frameFormat.border() > 0 || frameFormat.padding() > 0 || frameFormat.background().style() != Qt::NoBrush
            || frameFormat.width().type() != QTextLength::VariableLength
            || frameFormat.height().type() != QTextLength::VariableLength)
        return false;
    const QSizeF page = doc->pageSize();
    if (page.width() <= 0 || (page.height() > 0 && page.height() < qreal(INT_MAX)))
        return false;
    for (const QTextFrame *frame : frames) {
        if (!isInlineObjectFrame(frame) || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    return true;
}

void EditorDocumentLayout::handOver()
{
    if (m_handOver)
        return;
    m_handOver = true;
    m_timer.stop();
    // Not now: the document is in the middle of telling its layout about a change.
    QTextDocument *doc = document();
    QPointer<EditorDocumentLayout> self(this);
    QMetaObject::invokeMethod(
            doc,
            [doc, self] {
                if (self && self->m_handOver && doc->documentLayout() == self.data())
                    doc->setDocumentLayout(nullptr); // Qt's layout takes over
            },
            Qt::QueuedConnection);
}

void EditorDocumentLayout::resetAll()
{
    QTextDocument *doc = document();
    const int count = doc->blockCount();
    m_blocks.assign(size_t(count), Block());
    m_advance.assign(size_t(count), 0);
    m_tree.assign(size_t(count) + 1, 0);
    m_laidOut = 0;
    m_widestBlock = 0;
    m_widestValid = true;
    // The whole document is looked at again: what made a hand-over wait (a page not set yet) may be gone.
    m_handOver = false;
    if (!readFrame())
        handOver();
    // A first part at once, more than a screenful, so that the editor's scroll bars settle; the
    // rest follows in the background.
    layOutMore(-1, noLimit, 2000000);
    m_resting = false;
    if (!isLayoutFinished() && !m_handOver)
        m_timer.start(0, this);
}

void EditorDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    const QSizeF page = doc->pageSize();
    if (page.isNull()) {
        // Nothing to lay out into yet.
        m_active = false;
        m_blocks.clear();
        m_advance.clear();
        m_tree.assign(1, 0);
        m_laidOut = 0;
        m_timer.stop();
        return;
    }
    const int length = doc->characterCount();
    if (!m_active || (from <= 0 && charsAdded >= length) || page.width() != m_pageWidth) {
        m_active = true;
        resetAll();
        emitSizeIfChanged();
        emit update();
        return;
    }
    if (int(doc->rootFrame()->childFrames().size()) != m_frameCount && !readFrame())
        handOver();

    const int count = doc->blockCount();
    const int oldCount = int(m_blocks.size());
    const int delta = count - oldCount;
    QTextBlock first = doc->findBlock(qBound(0, from, length - 1));
    if (!first.isValid())
        first = doc->lastBlock();
    const int b0 = first.blockNumber();
    const QTextBlock lastBlock = doc->findBlock(qBound(0, from + charsAdded, length - 1));
    const int b1 = qMax(b0, lastBlock.isValid() ? lastBlock.blockNumber() : count - 1);
    const int oldLast = b1 - delta;
    if (oldLast < b0 - 1 || oldLast >= oldCount) {
        resetAll();
        emitSizeIfChanged();
        emit update();
        return;
    }
    Q_UNUSED(charsRemoved);

    const qint64 oldTotal = prefix(m_laidOut);
    const bool changeLaidOut = oldLast < m_laidOut;
    const int oldSpan = oldLast - b0 + 1;
    const int newSpan = b1 - b0 + 1;
    for (int i = b0; i < b0 + oldSpan; ++i) {
        if (m_blocks[size_t(i)].width >= m_widestBlock)
            m_widestValid = false;
    }
    if (oldSpan != newSpan) {
        m_blocks.erase(m_blocks.begin() + b0, m_blocks.begin() + b0 + oldSpan);
        m_blocks.insert(m_blocks.begin() + b0, size_t(newSpan), Block());
        m_advance.erase(m_advance.begin() + b0, m_advance.begin() + b0 + oldSpan);
        m_advance.insert(m_advance.begin() + b0, size_t(newSpan), 0);
    }
    bool lists = false;
    if (changeLaidOut) {
        m_laidOut += delta;
        QTextBlock block = first;
        for (int i = b0; i <= b1 && block.isValid(); ++i, block = block.next()) {
            if (!checkBlock(document(), block))
                handOver();
            lists = lists || block.textList();
            layBlock(block, m_blocks[size_t(i)]);
        }
        if (oldSpan != newSpan) {
            for (int i = b0; i <= qMin(b1 + 1, m_laidOut - 1); ++i)
                m_advance[size_t(i)] = advanceOf(i);
            rebuildTree();
        } else {
            for (int i = b0; i <= qMin(b1 + 1, m_laidOut - 1); ++i)
                setAdvance(i);
        }
    } else {
        // The change reaches past what is laid out: the background pass lays it out.
        m_laidOut = qMin(m_laidOut, b0);
        for (size_t i = size_t(m_laidOut); i < m_advance.size(); ++i)
            m_advance[i] = 0;
        rebuildTree();
    }
    // The background pass rests while keys come in, so that a key does not wait for a slice of it.
    if (!isLayoutFinished() && !m_handOver) {
        m_timer.start(restAfterEditMs, this);
        m_resting = true;
    }

    const qint64 top = m_frameTop + prefix(qMin(b0, m_laidOut));
    if (changeLaidOut && delta == 0 && !lists && prefix(m_laidOut) == oldTotal) {
        const qint64 bottom = m_frameTop + prefix(b1 + 1);
        emit update(QRectF(0, real(top), 1e9, real(bottom - top) + 1));
    } else {
        emit update(QRectF(0, real(top), 1e9, 1e9));
    }
    emitSizeIfChanged();
}

void EditorDocumentLayout::layBlock(const QTextBlock &block, Block &data)
{
    QTextDocument *doc = document();
    QTextLayout *layout = block.layout();
    const_cast<QTextBlock &>(block).clearLayout();
    const QTextBlockFormat format = block.blockFormat();
    const qreal scale = deviceScale(paintDevice());
    data.topMargin = qMax<qreal>(0, sane(format.topMargin())) * scale;
    data.bottomMargin = qMax<qreal>(0, sane(format.bottomMargin())) * scale;
    data.visible = block.isVisible();
    data.height = 0;
    const qint64 oldWidth = data.width;
    data.width = 0;
    if (!data.visible) {
        if (oldWidth >= m_widestBlock)
            m_widestValid = false;
        return;
    }

    const Qt::LayoutDirection direction = block.textDirection();
    const bool rtl = direction == Qt::RightToLeft;
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    Qt::Alignment alignment = doc->defaultTextOption().alignment();
    if (format.hasProperty(QTextFormat::BlockAlignment))
        alignment = format.alignment();
    option.setAlignment(visualAlignment(direction, alignment));
    if (format.nonBreakableLines() || m_pageWidth < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    layout->setTextOption(option);
    const bool wrapAnywhereToo = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;

    qint64 extraMargin = 0;
    if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = fx(QFontMetricsF(block.charFormat().font()).horizontalAdvance(QChar(0x21B5)));
    qreal indent = sane(format.indent());
    if (const auto *list = qobject_cast<const QTextList *>(doc->objectForFormat(format)))
        indent += sane(list->format().indent());
    const qint64 indentWidth = qFuzzyIsNull(indent) ? 0 : fx(indent * scale * sane(doc->indentWidth()));
    const qint64 totalLeft = fx(sane(format.leftMargin())) + (rtl ? extraMargin : indentWidth);
    const qint64 totalRight = fx(sane(format.rightMargin())) + (rtl ? indentWidth : extraMargin);
    const qint64 left0 = m_frameLeft + totalLeft;
    const qint64 right0 = m_frameRight - totalRight;
    const qreal lineScale = (paintDevice() && paintDevice()->logicalDpiY() != 96) ? scale : 1.0;

    layout->setPosition(QPointF(real(m_frameLeft), 0));
    qint64 y = 0;
    qint64 lastLineHeight = 0;
    bool firstLine = true;
    const qint64 textIndent = fx(sane(format.textIndent()));
    layout->beginLayout();
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        // Negative margins reach no further than the frame's text area.
        qint64 left = qMax(m_frameLeft, left0);
        qint64 right = qMin(m_frameRight, right0);
        if (firstLine) {
            if (rtl)
                right -= textIndent;
            else
                left += textIndent;
            firstLine = false;
        }
        const qreal available = real(right - left);
        line.setLineWidth(available);
        if (fx(line.naturalTextWidth()) > right - left) {
            // Wider than the line (a large picture): break anywhere, then keep the line as wide as it is.
            line.setLineWidth(available);
            if (fx(line.naturalTextWidth()) > right - left) {
                if (wrapAnywhereToo) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    layout->setTextOption(option);
                }
                line.setLineWidth(qMax(line.naturalTextWidth(), available));
                if (wrapAnywhereToo) {
                    option.setWrapMode(QTextOption::WordWrap);
                    layout->setTextOption(option);
                }
            }
        }
        qint64 adjustment = 0;
        qint64 lineHeight = 0;
        lineHeightParams(format, line, lineScale, &adjustment, &lineHeight);
        line.setPosition(QPointF(real(left - m_frameLeft), real(y - adjustment)));
        y += lineHeight;
        lastLineHeight = lineHeight;
        data.width = qMax(data.width, fx(line.x() + line.naturalTextWidth()) + totalRight);
    }
    layout->endLayout();
    // With the default line height the paragraph ends at its last line's full box.
    if (format.lineHeightType() == QTextBlockFormat::SingleHeight && layout->lineCount() > 0)
        y += fx(layout->lineAt(layout->lineCount() - 1).height()) - lastLineHeight;
    data.height = y;
    if (data.width >= m_widestBlock)
        m_widestBlock = data.width;
    else if (oldWidth >= m_widestBlock)
        m_widestValid = false;
}

qint64 EditorDocumentLayout::advanceOf(int index) const
{
    if (index >= m_laidOut)
        return 0;
    const Block &block = m_blocks[size_t(index)];
    if (!block.visible)
        return 0;
    // Margins between paragraphs collapse into the larger one; none above the first.
    const qint64 gap = index == 0 ? 0 : fx(qMax(block.topMargin, m_blocks[size_t(index) - 1].bottomMargin));
    return gap + block.height;
}

void EditorDocumentLayout::setAdvance(int index)
{
    const qint64 value = advanceOf(index);
    const qint64 delta = value - m_advance[size_t(index)];
    if (delta == 0)
        return;
    m_advance[size_t(index)] = value;
    const size_t n = m_advance.size();
    for (size_t i = size_t(index) + 1; i <= n; i += i & (~i + 1))
        m_tree[i] += delta;
}

void EditorDocumentLayout::rebuildTree()
{
    const size_t n = m_advance.size();
    m_tree.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_advance[i - 1];
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

qint64 EditorDocumentLayout::prefix(int count) const
{
    qint64 sum = 0;
    for (size_t i = size_t(qBound(0, count, int(m_advance.size()))); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

// The number of leading paragraphs whose advances sum to less than the offset.
int EditorDocumentLayout::blockAtOffset(qint64 offset) const
{
    const size_t n = m_advance.size();
    size_t step = 1;
    while (step * 2 <= n)
        step *= 2;
    size_t position = 0;
    for (; step > 0; step /= 2) {
        if (position + step <= n && m_tree[position + step] < offset) {
            position += step;
            offset -= m_tree[position];
        }
    }
    return int(position);
}

qint64 EditorDocumentLayout::blockTop(int index) const
{
    const qint64 gap = m_advance[size_t(index)] - m_blocks[size_t(index)].height;
    return m_frameTop + prefix(index) + (m_blocks[size_t(index)].visible ? gap : 0);
}

void EditorDocumentLayout::layOutMore(int untilIndex, qint64 untilY, qint64 budgetNs)
{
    const int count = int(m_blocks.size());
    if (m_laidOut >= count)
        return;
    QTextBlock block = document()->findBlockByNumber(m_laidOut);
    qint64 bottom = m_frameTop + prefix(m_laidOut);
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    while (m_laidOut < count && block.isValid()) {
        if (m_laidOut > untilIndex && bottom > untilY)
            break;
        // Checked after every paragraph: one long paragraph alone takes milliseconds.
        if (budgetNs != noLimit && done++ > 0 && timer.nsecsElapsed() > budgetNs)
            break;
        if (!checkBlock(document(), block))
            handOver();
        layBlock(block, m_blocks[size_t(m_laidOut)]);
        ++m_laidOut;
        setAdvance(m_laidOut - 1);
        bottom += m_advance[size_t(m_laidOut) - 1];
        block = block.next();
    }
}

void EditorDocumentLayout::ensureLaidOutTo(int index) const
{
    if (index >= m_laidOut)
        const_cast<EditorDocumentLayout *>(this)->layOutMore(index, std::numeric_limits<qint64>::min(), noLimit);
}

void EditorDocumentLayout::ensureLaidOutToY(qreal y) const
{
    const qint64 limit = std::isfinite(y) ? fx(y) : (y > 0 ? noLimit - 1 : 0);
    if (m_laidOut < int(m_blocks.size()) && m_frameTop + prefix(m_laidOut) <= limit)
        const_cast<EditorDocumentLayout *>(this)->layOutMore(-1, limit, noLimit);
}

void EditorDocumentLayout::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    if (m_resting) {
        m_resting = false;
        m_timer.start(0, this);
    }
    const int before = m_laidOut;
    const qint64 top = m_frameTop + prefix(before);
    layOutMore(-1, noLimit, 2000000);
    if (isLayoutFinished() || m_handOver)
        m_timer.stop();
    if (m_laidOut != before)
        emit update(QRectF(0, real(top), 1e9, 1e9));
    emitSizeIfChanged();
}

void EditorDocumentLayout::emitSizeIfChanged()
{
    const QSizeF size = documentSize();
    if (size != m_reportedSize) {
        m_reportedSize = size;
        emit documentSizeChanged(size);
    }
}

qint64 EditorDocumentLayout::contentsWidth() const
{
    // Lines wider than the page (large pictures, text that does not wrap) widen the document.
    if (!m_widestValid) {
        qint64 widest = 0;
        for (int i = 0; i < m_laidOut; ++i)
            widest = qMax(widest, m_blocks[size_t(i)].width);
        m_widestBlock = widest;
        m_widestValid = true;
    }
    const qint64 page = fx(m_pageWidth);
    return qMax(page, m_frameLeft + m_widestBlock + (page - m_frameRight));
}

QSizeF EditorDocumentLayout::documentSize() const
{
    if (!m_active)
        return QSizeF();
    return QSizeF(real(contentsWidth()), real(m_frameTop + prefix(m_laidOut) + m_frameBottom));
}

int EditorDocumentLayout::pageCount() const
{
    if (!m_active)
        return 1;
    ensureLaidOutTo(int(m_blocks.size()) - 1);
    return 1;
}

QRectF EditorDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (!m_active || !frame || frame != document()->rootFrame())
        return QRectF();
    return QRectF(QPointF(0, 0), documentSize());
}

QRectF EditorDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!m_active || !block.isValid() || !block.isVisible() || block.document() != document())
        return QRectF();
    const int index = block.blockNumber();
    if (index < 0 || index >= int(m_blocks.size()))
        return QRectF();
    ensureLaidOutTo(index);
    if (index >= m_laidOut)
        return QRectF();
    QRectF rect = block.layout()->boundingRect();
    rect.moveTopLeft(QPointF(real(m_frameLeft), real(blockTop(index))));
    return rect;
}

int EditorDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    enum Hit { Before, After, Inside, Exact };
    if (!m_active || m_blocks.empty())
        return accuracy == Qt::ExactHit ? -1 : 0;
    ensureLaidOutToY(point.y());
    const qint64 py = fx(point.y());
    QTextDocument *doc = document();
    const int candidate = blockAtOffset(py - m_frameTop);
    const int start = qMax(0, qMin(candidate, m_laidOut - 1) - 1);
    QTextBlock block = doc->findBlockByNumber(start);
    int position = block.position();
    Hit hit = Before;
    const QTextLayout *hitLayout = nullptr;
    for (int i = start; i < m_laidOut && block.isValid(); ++i, block = block.next()) {
        if (!m_blocks[size_t(i)].visible)
            continue;
        const QTextLayout *layout = block.layout();
        const qreal top = real(blockTop(i));
        QRectF textRect = layout->boundingRect();
        textRect.translate(QPointF(real(m_frameLeft), top));
        if (point.y() < textRect.top() - block.blockFormat().topMargin()) {
            if (block.position() < position) {
                position = block.position();
                hit = Before;
            }
            break; // every later paragraph lies lower still
        }
        if (point.y() > textRect.bottom()) {
            const int end = block.position() + block.length();
            if (end > position) {
                position = end;
                hit = After;
            }
            continue;
        }
        const QPointF local = point - QPointF(real(m_frameLeft), top);
        Hit inside = Inside;
        int offset = 0;
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            const QRectF lineRect = line.naturalTextRect();
            if (lineRect.top() > local.y()) {
                offset = qMin(offset, line.textStart());
            } else if (lineRect.bottom() <= local.y()) {
                offset = qMax(offset, line.textStart() + line.textLength());
            } else {
                if (lineRect.left() <= local.x() && lineRect.right() >= local.x())
                    inside = Exact;
                offset = line.xToCursor(local.x(),
                        accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
                break;
            }
        }
        position = block.position() + offset;
        hit = inside;
        hitLayout = layout;
        break;
    }
    if (accuracy == Qt::ExactHit && hit < Exact)
        return -1;
    int lastPosition = doc->rootFrame()->lastPosition();
    if (hitLayout && !hitLayout->preeditAreaText().isEmpty())
        lastPosition += int(hitLayout->preeditAreaText().size());
    return qBound(0, position, lastPosition);
}

void EditorDocumentLayout::resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format)
{
    const QTextCharFormat charFormat = format.toCharFormat();
    QTextObjectInterface *handler = handlerForObject(charFormat.objectType());
    if (!handler)
        return;
    QTextDocument *doc = document();
    const QSizeF intrinsic = handler->intrinsicSize(doc, posInDocument, format);
    QTextFrameFormat::Position place = QTextFrameFormat::InFlow;
    if (const auto *frame = qobject_cast<const QTextFrame *>(doc->objectForFormat(charFormat)))
        place = frame->frameFormat().position();
    const QSizeF size = place == QTextFrameFormat::InFlow ? intrinsic : QSizeF(0, 0);
    item.setWidth(sane(size.width()));
    if (charFormat.verticalAlignment() == QTextCharFormat::AlignMiddle) {
        const QFontMetrics metrics(charFormat.font());
        const qreal halfX = metrics.xHeight() / 2.;
        item.setAscent(sane((size.height() + halfX) / 2.));
        item.setDescent(sane((size.height() - halfX) / 2.));
    } else {
        item.setDescent(0);
        item.setAscent(sane(size.height()));
    }
}

void EditorDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    if (!m_active || m_blocks.empty())
        return;
    const QRectF clip = context.clip;
    ensureLaidOutToY(clip.isValid() ? clip.bottom() : qInf());
    QTextDocument *doc = document();
    const int first = clip.isValid() ? qMax(0, qMin(blockAtOffset(fx(clip.top()) - m_frameTop), m_laidOut - 1) - 1) : 0;
    QTextBlock block = doc->findBlockByNumber(first);
    qint64 running = m_frameTop + prefix(first);
    // Selections end at the frame's text area, as in Qt's layout.
    const QSizeF size = documentSize();
    const qint64 frameRight = contentsWidth() - (fx(m_pageWidth) - m_frameRight);
    const QRectF frameRect(real(m_frameLeft), real(m_frameTop), real(frameRight - m_frameLeft),
            size.height() - real(m_frameTop + m_frameBottom));
    for (int i = first; i < m_laidOut && block.isValid(); ++i, block = block.next()) {
        const Block &data = m_blocks[size_t(i)];
        const qint64 advance = m_advance[size_t(i)];
        const qint64 top = running + (data.visible ? advance - data.height : 0);
        running += advance;
        if (!data.visible)
            continue;
        if (clip.isValid() && real(top) > clip.bottom() + 1)
            break;
        const QTextLayout *layout = block.layout();
        const QPointF offset = QPointF(real(m_frameLeft), real(top)) - layout->position();
        QRectF rect = layout->boundingRect();
        rect.translate(offset + layout->position());
        if (clip.isValid() && (rect.bottom() < clip.y() || rect.top() > clip.bottom()))
            continue;

        const QTextBlockFormat format = block.blockFormat();
        const QBrush background = format.background();
        if (background != Qt::NoBrush) {
            painter->save();
            painter->setBrushOrigin(rect.topLeft());
            painter->fillRect(rect, background);
            painter->restore();
        }

        QList<QTextLayout::FormatRange> selections;
        const int blockPosition = block.position();
        const int blockLength = block.length();
        const QTextCharFormat *selectionFormat = nullptr;
        for (const Selection &range : context.selections) {
            const int start = range.cursor.selectionStart() - blockPosition;
            const int end = range.cursor.selectionEnd() - blockPosition;
            if (start < blockLength && end > 0 && end > start) {
                QTextLayout::FormatRange selected;
                selected.start = start;
                selected.length = end - start;
                selected.format = range.format;
                selections.append(selected);
            } else if (!range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
                    && block.contains(range.cursor.position())) {
                // A full-width selection needs only a position to name its line.
                const QTextLine line = layout->lineForTextPosition(range.cursor.position() - blockPosition);
                QTextLayout::FormatRange selected;
                selected.start = line.textStart();
                selected.length = line.textLength();
                if (selected.start + selected.length == blockLength - 1)
                    ++selected.length; // with the paragraph end
                selected.format = range.format;
                selections.append(selected);
            }
            if (start < 0 && end >= 1)
                selectionFormat = &range.format;
        }

        if (const auto *list = qobject_cast<QTextList *>(doc->objectForFormat(format))) {
            if (list->format().style() != QTextListFormat::ListStyleUndefined)
                drawListItem(painter, context, offset, block, list, selectionFormat);
        }

        const QPen oldPen = painter->pen();
        painter->setPen(context.palette.color(QPalette::Text));
        layout->draw(painter, offset, selections, clip.isValid() ? (clip & frameRect) : frameRect);
        if ((context.cursorPosition >= blockPosition && context.cursorPosition < blockPosition + blockLength)
                || (context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty())) {
            int cursor = context.cursorPosition;
            if (cursor < -1)
                cursor = layout->preeditAreaPosition() - (cursor + 2);
            else
                cursor -= blockPosition;
            layout->drawCursor(painter, offset, cursor, m_cursorWidth);
        }
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            const qreal width
                    = sane(format.lengthProperty(QTextFormat::BlockTrailingHorizontalRulerWidth).value(rect.width()));
            const QColor color = format.hasProperty(QTextFormat::BackgroundBrush)
                    ? qvariant_cast<QBrush>(format.property(QTextFormat::BackgroundBrush)).color()
                    : context.palette.color(QPalette::Dark);
            painter->setPen(color);
            const qreal y = blockLength == 1 ? rect.top() + rect.height() / 2 : rect.bottom();
            const qreal middle = rect.left() + rect.width() / 2;
            painter->drawLine(QLineF(middle - width / 2, y, middle + width / 2, y));
        }
        painter->setPen(oldPen);
    }
}

void EditorDocumentLayout::drawListItem(QPainter *painter, const PaintContext &context, const QPointF &offset,
        const QTextBlock &block, const QTextList *list, const QTextCharFormat *selectionFormat) const
{
    const QTextBlockFormat blockFormat = block.blockFormat();
    const QTextCharFormat charFormat = block.charFormat();
    QFont font(charFormat.font());
    if (paintDevice())
        font = QFont(font, paintDevice());
    const QFontMetrics metrics(font);
    int style = list->format().style();
    if (blockFormat.hasProperty(QTextFormat::ListStyle))
        style = blockFormat.intProperty(QTextFormat::ListStyle);

    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0)
        return;
    const QTextLine firstLine = layout->lineAt(0);
    QPointF position = (offset + layout->position()).toPoint();
    const Qt::LayoutDirection direction = block.textDirection();
    {
        const QRectF textRect = firstLine.naturalTextRect();
        position += textRect.topLeft().toPoint();
        if (direction == Qt::RightToLeft)
            position.rx() += textRect.width();
    }

    QString itemText;
    QSizeF size;
    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        itemText = list->itemText(block);
        size.setWidth(metrics.horizontalAdvance(itemText));
        size.setHeight(metrics.height());
        break;
    case QTextListFormat::ListSquare:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListDisc:
        size.setWidth(metrics.lineSpacing() / 3);
        size.setHeight(size.width());
        break;
    default:
        return;
    }

    QRectF rect(position, size);
    qreal xOffset = metrics.horizontalAdvance(QLatin1Char(' '));
    if (direction == Qt::LeftToRight)
        xOffset = -xOffset - size.width();
    rect.translate(xOffset, (metrics.height() / 2) - (size.height() / 2));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selectionFormat) {
        painter->setPen(QPen(selectionFormat->foreground(), 0));
        painter->fillRect(rect, selectionFormat->background());
    } else {
        QBrush foreground = charFormat.foreground();
        if (foreground == Qt::NoBrush)
            foreground = context.palette.text();
        painter->setPen(QPen(foreground, 0));
    }

    switch (style) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        QTextLayout text(itemText, font, paintDevice());
        text.setCacheEnabled(true);
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(direction);
        text.setTextOption(option);
        text.beginLayout();
        QTextLine line = text.createLine();
        if (line.isValid())
            line.setLeadingIncluded(true);
        text.endLayout();
        text.draw(painter, QPointF(rect.left(), position.y()));
        break;
    }
    case QTextListFormat::ListSquare:
        painter->fillRect(rect, painter->pen().brush());
        break;
    case QTextListFormat::ListCircle:
        painter->drawEllipse(rect.translated(0.5, 0.5)); // on pixel centres, for a sharper ring
        break;
    case QTextListFormat::ListDisc:
        painter->setBrush(painter->pen().brush());
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(rect);
        break;
    default:
        break;
    }
    painter->restore();
}
