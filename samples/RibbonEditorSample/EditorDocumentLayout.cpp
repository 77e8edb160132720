/*
 * Lays out and draws a QTextDocument on one page without an end. Each paragraph of the root frame
 * has an advance in a tree of partial sums, so places are found in few steps. documentChanged lays
 * out what an edit touched; a timer does the rest in slices, unless a query or a paint needs it
 * sooner. A table is one item whose record hangs on its first paragraph, and long tables lay out
 * rows late. Lengths are in 1/64 px. What cannot be handled here goes back to Qt's own layout
 * through handOver.
 */
#include "EditorDocumentLayout.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextFrame>
#include <QtGui/QTextLayout>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <QtGui/private/qtextengine_p.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest value serves as "no bound" for heights and budgets, and as "nothing moved" in what
// the freshen methods return, so that qMin over several results keeps the topmost place that did
// move.
constexpr qint64 noLimit = std::numeric_limits<qint64>::max();
// After an edit the timer waits this many milliseconds before the background pass goes on;
// timerEvent then drops back to an interval of zero.
constexpr int restAfterEditMs = 40;
// Tables of fewer rows are laid out whole at once; longer ones lay out rows as they are needed.
constexpr int lazyRows = 64;
// An edit of at most this many paragraphs keeps their shaped text until the next edit.
constexpr int keptParagraphsAtMost = 4;

// Lengths as Qt's layout sums them: 1/64 px, rounded.
qint64 fx(qreal value)
{
    // What is not finite counts as zero, and the rest is held within 1e9 px so that the product
    // fits the integer. 1.5 px gives 96; 0.01 px gives 0.64, rounded to 1.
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
    // Holds a length read from a format within 1e7 px, and turns one that is not finite into 0,
    // before it enters a sum. One bad margin would otherwise spoil the place of each paragraph
    // after it.
    return std::isfinite(value) ? qBound(-1e7, value, 1e7) : 0.0;
}

Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    // Turns a logical alignment into one tied to the sides of the page. Without a horizontal flag
    // it is left; for right-to-left text left and right change places, so AlignLeft comes out as
    // AlignRight with AlignAbsolute. Centred and justified text pass unchanged, and so does what
    // is absolute already.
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
    // Formats give their lengths for 96 dots per inch: a device with 120 gives a factor of 1.25,
    // and no device gives 1.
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
    // Example: an ascent of 12 px without leading in a fixed line of 20 px gives 768 - 1024 =
    // -256. layBlock subtracts this from the line's y, so the text moves down 4 px and its
    // baseline lies at 16 px. A line of 15 px under a minimum of 20 px gives -320 and moves down 5
    // px.
    if (type == QTextBlockFormat::FixedHeight) {
        // A fixed line keeps its text four fifths down the line, as Qt's layout places it.
        *adjustment = fx(line.ascent() + qMax(line.leading(), qreal(0))) - (*lineHeight * 4) / 5;
    } else if (type == QTextBlockFormat::MinimumHeight) {
        // A taller minimum puts the text at the bottom of its line.
        *adjustment = fx(height) - *lineHeight;
    }
}

// A frame that stands for an inline object, such as a picture, has no text positions of its own,
// which shows as a first position past its last one. Tables and frames with text fail this test.
bool isInlineObjectFrame(const QTextFrame *frame)
{
    return frame->firstPosition() > frame->lastPosition();
}

} // namespace

EditorDocumentLayout::EditorDocumentLayout(QTextDocument *document) : QAbstractTextDocumentLayout(document)
{
    // Pictures are drawn and sized by the handler Qt's own layout registers, so they look the same.
    m_imageHelper = new QTextDocument(this);
    // The helper document stays alive as a child of this layout because its own layout owns the
    // handler. Deleted earlier, it would take the registered handler with it.
    if (QTextObjectInterface *images = m_imageHelper->documentLayout()->handlerForObject(QTextFormat::ImageObject)) {
        // The interface is not a QObject by itself, but registerHandler needs one, hence the cast
        // across to the object's other base.
        if (auto *object = dynamic_cast<QObject *>(images)) {
            m_imageHandler = object;
            registerHandler(QTextFormat::ImageObject, object);
        }
    }
}

EditorDocumentLayout::~EditorDocumentLayout() = default;

// Tests a document before install replaces its layout: first the root frame's own look, then the
// frames directly in it, then each paragraph. The paragraphs of table cells are covered too, since
// the list of blocks runs through tables. A null document is refused.
bool EditorDocumentLayout::canLayOut(QTextDocument *document)
{
    if (!document)
        return false;
    const QTextFrame *root = document->rootFrame();
    const QTextFrameFormat frameFormat = root->frameFormat();
    // The root frame must be plain and free to grow. readFrame repeats this test, as the frame's
    // format can change while this layout is in use.
    if (frameFormat.border() > 0 || frameFormat.padding() > 0 || frameFormat.background().style() != Qt::NoBrush
            || frameFormat.width().type() != QTextLength::VariableLength
            || frameFormat.height().type() != QTextLength::VariableLength)
        return false;
    // The page is not looked at: a page the layout cannot fill hands the document over when it comes.
    for (QTextFrame *frame : root->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            if (!checkTable(table, document->documentLayout() ? document->documentLayout()->paintDevice() : nullptr))
                return false;
            continue;
        }
        // Besides tables, the root frame may hold inline objects that flow with the text. A
        // floating one would need lines that wrap around it, which layBlock does not make.
        if (!isInlineObjectFrame(frame) || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!checkBlock(document, block))
            return false;
    }
    return true;
}

// True means that the document now has this kind of layout or had it already; on false its present
// layout stays. The document owns the layout it is given and deletes the one before, so pointers
// to the old layout are dead after this call.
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
    // The value is read when a cursor is next drawn; nothing is repainted here.
    m_cursorWidth = width;
}

// Refuses what layBlock neither measures nor draws: markers, quotes, overlapping margins and
// objects out of the text's flow. Each paragraph is tested again as it is laid out, so one that
// gains such a format later on leads to a hand-over then.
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

// Takes over the page width and the frame's edges, counts the frames and says whether the root
// frame can be laid out here. The measures are stored before any test can fail, because paragraphs
// are still laid out with them until the hand-over takes place.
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
    // This is an edge measured from the page's left, not a margin: a page of 600 px with a right
    // margin of 10 px gives 590 px.
    m_frameRight = width - fx(sane(frameFormat.rightMargin()));
    const QList<QTextFrame *> frames = root->childFrames();
    // documentChanged compares this with the current number of frames, and so notices that a table
    // or picture came or went without reading the frame at each key.
    m_frameCount = int(frames.size());
    // hitTest uses this count: with a table in the document it has to start its walk further up.
    m_tableCount = 0;
    for (QTextFrame *frame : frames)
        m_tableCount += qobject_cast<QTextTable *>(frame) ? 1 : 0;
    if (frameFormat.border() > 0 || frameFormat.padding() > 0 || frameFormat.background().style() != Qt::NoBrush
            || frameFormat.width().type() != QTextLength::VariableLength
            || frameFormat.height().type() != QTextLength::VariableLength)
        return false;
    // A page needs a width. A height above zero and below INT_MAX asks for real pages, and there
    // are no page breaks in this layout.
    const QSizeF page = doc->pageSize();
    if (page.width() <= 0 || (page.height() > 0 && page.height() < qreal(INT_MAX)))
        return false;
    for (QTextFrame *frame : frames) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            // Its cells are looked at when it is laid out: every cell of every table here would
            // cost a pass over the whole document at each new page width.
            if (!checkTable(table, paintDevice(), false))
                return false;
            continue;
        }
        if (!isInlineObjectFrame(frame) || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    return true;
}

// Gives the document back through a queued call. The flag lets many paragraphs ask while one call
// is posted, and the background timer stops. When the call runs, this layout may have been deleted
// or replaced, or resetAll may have cleared the flag, so all three are tested before anything is
// done.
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

// Starts again from nothing: each paragraph gets an empty record and an advance of zero, and none
// counts as laid out. The tree has one element more than there are paragraphs because its indices
// begin at 1.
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
    m_staleTables.clear();
    m_keptParagraphs.clear(); // all are laid out again, without keeping their shaped text
    // The whole document is looked at again: what made a hand-over wait (a page not set yet) may be gone.
    m_handOver = false;
    if (!readFrame())
        handOver();
    // A first part at once, more than a screenful, so that the editor's scroll bars settle; the
    // rest follows in the background.
    layOutMore(-1, noLimit, 2000000);
    m_resting = false;
    // An interval of zero runs one slice at each turn of the event loop, so input is handled
    // between slices.
    if (!isLayoutFinished() && !m_handOver)
        m_timer.start(0, this);
}

// Chooses the least work for a change: none without a page, all of it when the whole text or the
// page width changed, a single cell when only that was edited, and otherwise the touched
// paragraphs with those neighbours whose place depends on them. from and charsAdded refer to the
// text as it is now.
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
        m_keptParagraphs.clear();
        m_timer.stop();
        return;
    }
    const int length = doc->characterCount();
    // At another page width the lines have to be broken anew, so the records are of no use. A
    // change from position 0 that adds as many characters as the document holds means that the
    // text was replaced or that this layout has just been installed.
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
    // Tells how the paragraph numbers after the edit move. Enter in paragraph 4 of 10 gives a
    // count of 11 and a delta of 1, with b0 = 4 and b1 = 5. The old range then ends at b1 - delta
    // = 4, so one record is replaced by two.
    const int delta = count - oldCount;
    QTextBlock first = doc->findBlock(qBound(0, from, length - 1));
    if (!first.isValid())
        first = doc->lastBlock();
    int b0 = first.blockNumber();
    const QTextBlock lastBlock = doc->findBlock(qBound(0, from + charsAdded, length - 1));
    int b1 = qMax(b0, lastBlock.isValid() ? lastBlock.blockNumber() : count - 1);
    // Typing in one cell of a table: that cell, when the columns keep their widths.
    if (delta == 0 && b1 < m_laidOut && !m_handOver && lastBlock.isValid()) {
        // This route needs both ends of the change in the same cell, and a record on the table's
        // first paragraph. layOneCell can still decline; control then falls through to the general
        // path below, which lays out the whole table.
        auto *table = qobject_cast<QTextTable *>(doc->frameAt(first.position()));
        if (table && table->parentFrame() == doc->rootFrame()) {
            const QTextTableCell cell = table->cellAt(first.position());
            const int head = doc->findBlock(table->firstPosition()).blockNumber();
            if (cell.isValid() && cell == table->cellAt(lastBlock.position()) && head >= 0 && head < m_laidOut
                    && m_blocks[size_t(head)].table) {
                const qint64 oldHeight = m_blocks[size_t(head)].table->height;
                bool columnsChanged = false;
                if (layOneCell(head, table, cell, &columnsChanged)) {
                    // The table's new height is so far only in its record. The sums must take it
                    // in before emitSizeIfChanged or a later query reads a place from them.
                    setAdvance(head);
                    // The row with its borders (the table's top is drawn rounded to a pixel); when the
                    // table's height or its columns changed, everything below it too.
                    const Table &t = *m_blocks[size_t(head)].table;
                    if (columnsChanged && (!m_rowUpdates.empty() || !m_rowMoves.empty())) {
                        // The rows in view were laid out at once: what only moved up or down is moved
                        // in the view, and only what changed is repainted.
                        moveRowsInView();
                        for (const QRectF &rect : m_rowUpdates)
                            emit update(rect);
                        m_rowUpdates.clear();
                        emitSizeIfChanged();
                        if (!isLayoutFinished() && !m_handOver) {
                            m_timer.start(restAfterEditMs, this);
                            m_resting = true;
                        }
                        return;
                    }
                    // One pixel is added above and one below the row, for rounding and smooth
                    // edges. When the table's height or columns changed, 1e9 px stands for
                    // everything further down.
                    const size_t row = size_t(columnsChanged ? 0 : cell.row());
                    const qint64 rowTop = m_frameTop + prefix(head) + (columnsChanged ? -64 : t.rowPositions[row] - t.border - 64);
                    const qint64 rowHeight = t.heights[row] + 2 * t.border + 128;
                    emit update(QRectF(0, real(rowTop), 1e9,
                            t.height == oldHeight && !columnsChanged ? real(rowHeight) : 1e9));
                    emitSizeIfChanged();
                    if (!isLayoutFinished() && !m_handOver) {
                        m_timer.start(restAfterEditMs, this);
                        m_resting = true;
                    }
                    return;
                }
            }
        }
    }
    // A table is laid out whole; the paragraphs beside the change are laid out again when a table
    // came or went next to them. Otherwise they stay as they are: one of them can be a long
    // paragraph, and laying it out again would cost as much as the change itself.
    bool neighbourLists = false;
    // The paragraph before the edit joins the range only if a table beside it decides how it is
    // laid out. If it stays out, it is noted whether it belongs to a list, because list numbers
    // may then have changed and call for a wider repaint.
    if (b0 > 0 && itemStart(b0 - 1) == b0 - 1) {
        const QTextBlock previous = doc->findBlockByNumber(b0 - 1);
        if (neighbourMoves(b0 - 1, previous))
            --b0;
        else
            neighbourLists = previous.textList();
    }
    b0 = itemStart(b0);
    // The same for the paragraph after the edit, whose record still carries its old number b1 + 1
    // - delta. A table that starts there is left out, as the edit above does not change how its
    // inside is laid out.
    if (b1 + 1 < count && itemStart(b1 + 1) == b1 + 1 && !tableStartingAt(doc->findBlockByNumber(b1 + 1))) {
        const QTextBlock next = doc->findBlockByNumber(b1 + 1);
        if (neighbourMoves(b1 + 1 - delta, next))
            ++b1;
        else
            neighbourLists = neighbourLists || next.textList();
    }
    // The range may end inside a table. It is stretched to whole items, since layItem lays out a
    // table from its first paragraph to its last.
    b1 = itemEnd(b1);
    if (b0 != first.blockNumber())
        first = doc->findBlockByNumber(b0);
    const int oldLast = b1 - delta;
    // An old range that cannot be matched with the records means starting over. oldLast equal to
    // b0 - 1 is allowed: no old record is replaced then, and the new ones are only inserted.
    if (oldLast < b0 - 1 || oldLast >= oldCount) {
        resetAll();
        emitSizeIfChanged();
        emit update();
        return;
    }
    Q_UNUSED(charsRemoved);
    // The paragraphs the last edit laid out give up their shaped text; those this one lays out keep
    // theirs, when they are few.
    releaseKeptParagraphs(b0, oldLast, delta);

    // Taken before the records change, to see afterwards whether the height stayed the same and
    // the lines below can keep their pixels.
    const qint64 oldTotal = prefix(m_laidOut);
    const bool changeLaidOut = oldLast < m_laidOut;
    bool lists = neighbourLists;
    const int oldSpan = oldLast - b0 + 1;
    const int newSpan = b1 - b0 + 1;
    // A replaced paragraph as wide as the widest known may have been the only one of that width,
    // so contentsWidth has to search again.
    for (int i = b0; i < b0 + oldSpan; ++i) {
        if (m_blocks[size_t(i)].width >= m_widestBlock)
            m_widestValid = false;
    }
    // With an unchanged number of paragraphs the records stay in place. layBlock then finds in
    // them the width and the shaping key of the last layout, and may reuse the shaped text.
    if (oldSpan != newSpan) {
        m_blocks.erase(m_blocks.begin() + b0, m_blocks.begin() + b0 + oldSpan);
        m_blocks.insert(m_blocks.begin() + b0, size_t(newSpan), Block());
        m_advance.erase(m_advance.begin() + b0, m_advance.begin() + b0 + oldSpan);
        m_advance.insert(m_advance.begin() + b0, size_t(newSpan), 0);
    }
    if (changeLaidOut) {
        // Moved before the loop, so that tableOf and advanceOf meet the records after the edit
        // under their new numbers and take them as laid out.
        m_laidOut += delta;
        QTextBlock block = first;
        const bool keep = newSpan <= keptParagraphsAtMost;
        for (int i = b0; i <= b1 && block.isValid();) {
            lists = lists || block.textList();
            // Tables are not kept as paragraphs; whether their cells keep shaped text is decided
            // by m_keepGlyphs in layBlock.
            m_keepParagraphGlyphs = keep && !tableStartingAt(block);
            if (m_keepParagraphGlyphs)
                m_keptParagraphs.push_back(i);
            i = layItem(i, block);
        }
        m_keepParagraphGlyphs = false;
        // The range goes one paragraph past b1 because margins collapse: the gap above b1 + 1
        // depends on the bottom margin of b1. When numbers moved, the tree's nodes cover other
        // paragraphs than before and are built again; otherwise each difference is added where it
        // belongs.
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
        // From b0 on nothing counts as laid out any more. The old advances there are cleared, so
        // that the sums end with the last paragraph that is laid out.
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
    // The changed band alone is repainted when nothing below it can have moved: the same number of
    // paragraphs, the same total height, and no list whose numbers might differ. In any other case
    // the repaint runs from the first changed paragraph to the end.
    if (changeLaidOut && delta == 0 && !lists && prefix(m_laidOut) == oldTotal) {
        const qint64 bottom = m_frameTop + prefix(b1 + 1);
        emit update(QRectF(0, real(top), 1e9, real(bottom - top) + 1));
    } else {
        emit update(QRectF(0, real(top), 1e9, 1e9));
    }
    emitSizeIfChanged();
}

// Breaks one paragraph into lines between xLeft and xRight and fills its record. Line positions
// count from xLeft and from the paragraph's own top, so moving the paragraph later needs no new
// layout. margins, if given, receives the sum of the left and right margins, which layCell adds to
// the narrowest and widest widths of the text.
void EditorDocumentLayout::layBlock(
        const QTextBlock &block, Block &data, qint64 xLeft, qint64 xRight, bool inCell, qint64 *margins)
{
    QTextDocument *doc = document();
    QTextLayout *layout = block.layout();
    // Drops the lines, while shaped text that was kept stays and may be used again below.
    const_cast<QTextBlock &>(block).clearLayout();
    const QTextBlockFormat format = block.blockFormat();
    const qreal scale = deviceScale(paintDevice());
    data.topMargin = qMax<qreal>(0, sane(format.topMargin())) * scale;
    data.bottomMargin = qMax<qreal>(0, sane(format.bottomMargin())) * scale;
    data.visible = block.isVisible();
    data.height = 0;
    // Paragraphs in cells take no part in the document's widest width; the table does, through the
    // head record that placeTable fills.
    const qint64 oldWidth = inCell ? 0 : data.width;
    data.width = 0;
    data.x = xLeft;
    data.lift = 0;
    data.inCell = inCell;
    if (margins)
        *margins = 0;
    // A hidden paragraph ends up with a height of zero and no lines. If it was the widest one,
    // that width is no longer known.
    if (!data.visible) {
        if (oldWidth >= m_widestBlock && oldWidth > 0)
            m_widestValid = false;
        return;
    }

    const Qt::LayoutDirection direction = block.textDirection();
    const bool rtl = direction == Qt::RightToLeft;
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(direction);
    option.setTabs(format.tabPositions());
    // A set alignment has to be asked for by its property, because format.alignment() answers left
    // when nothing is set, which would override the document's own choice.
    Qt::Alignment alignment = doc->defaultTextOption().alignment();
    if (format.hasProperty(QTextFormat::BlockAlignment))
        alignment = format.alignment();
    option.setAlignment(visualAlignment(direction, alignment));
    // layTable sets this while it measures a table that is too wide for the page; a negative value
    // means no override. The rule for lines that must not break comes after it and wins.
    if (m_wrapOverride >= 0)
        option.setWrapMode(QTextOption::WrapMode(m_wrapOverride));
    if (format.nonBreakableLines() || m_pageWidth < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    // Asked before setTextOption, because the answer rests on comparing the option the layout
    // still holds with the new one.
    const bool reuse = reuseShaping(layout, data, option);
    layout->setTextOption(option);
    // Cells and paragraphs about to be drawn keep their shaped text, so that drawing them, and the
    // editor placing its cursor in them, does not shape it again.
    layout->setCacheEnabled(inCell ? m_keepGlyphs : m_keepParagraphGlyphs);
    const bool wrapAnywhereToo = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;

    // Room for the sign U+21B5 at the paragraph's end when separators are shown. It goes to the
    // side where lines end, while the indent goes to the side where they begin.
    qint64 extraMargin = 0;
    if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = fx(QFontMetricsF(block.charFormat().font()).horizontalAdvance(QChar(0x21B5)));
    // The steps of the block and of its list add up: one step each, with an indent width of 40 px
    // at a scale of 1, gives 80 px, or 5120 units.
    qreal indent = sane(format.indent());
    if (const auto *list = qobject_cast<const QTextList *>(doc->objectForFormat(format)))
        indent += sane(list->format().indent());
    const qint64 indentWidth = qFuzzyIsNull(indent) ? 0 : fx(indent * scale * sane(doc->indentWidth()));
    const qint64 totalLeft = fx(sane(format.leftMargin())) + (rtl ? extraMargin : indentWidth);
    const qint64 totalRight = fx(sane(format.rightMargin())) + (rtl ? indentWidth : extraMargin);
    const qint64 left0 = xLeft + totalLeft;
    const qint64 right0 = xRight - totalRight;
    // Reported as they are in the format, before the lines below are held within the text area.
    if (margins)
        *margins = totalLeft + totalRight;
    const qreal lineScale = (paintDevice() && paintDevice()->logicalDpiY() != 96) ? scale : 1.0;

    layout->setPosition(QPointF(real(xLeft), 0));
    qint64 y = 0;
    qint64 lastLineHeight = 0;
    bool firstLine = true;
    const qint64 textIndent = fx(sane(format.textIndent()));
    if (reuse) {
        // beginLayout without throwing the shaping away: only the lines and the widths they summed go.
        QTextEngine *engine = layout->engine();
        engine->clearLineData();
        engine->minWidth = 0;
        engine->maxWidth = 0;
        engine->layoutData->layoutState = QTextEngine::InLayout;
        ++m_reshapesSaved;
    } else {
        layout->beginLayout();
        // Notes the device and font key that this shaping was made under; reuseShaping compares it
        // at the next layout.
        data.shapedUnder = m_shapeKey;
    }
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        // Negative margins reach no further than the frame's text area.
        qint64 left = qMax(xLeft, left0);
        qint64 right = qMin(xRight, right0);
        // The text indent takes room from the first line alone, on the side where reading starts.
        // A negative one makes that line longer than the rest.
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
                // This line may break inside words. Afterwards the layout is left at WordWrap and
                // not at the mode it came with, so a later call with the original option finds a
                // difference in reuseShaping and shapes the paragraph again.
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
        // A positive adjustment lifts the text and a negative one lowers it, while y itself moves
        // on by the full line height. Neighbouring lines keep their distance either way.
        line.setPosition(QPointF(real(left - xLeft), real(y - adjustment)));
        y += lineHeight;
        lastLineHeight = lineHeight;
        // The widest line decides, with its distance from xLeft and the right margin counted in.
        data.width = qMax(data.width, fx(line.x() + line.naturalTextWidth()) + totalRight);
    }
    layout->endLayout();
    // With the default line height the paragraph ends at its last line's full box.
    if (format.lineHeightType() == QTextBlockFormat::SingleHeight && layout->lineCount() > 0)
        y += fx(layout->lineAt(layout->lineCount() - 1).height()) - lastLineHeight;
    data.height = y;
    if (inCell) {
        data.width = 0;
        return;
    }
    // A new widest paragraph is taken over at once. One that was the widest and shrank only marks
    // the value as unknown, so that the search through all paragraphs waits until contentsWidth is
    // asked.
    if (data.width >= m_widestBlock)
        m_widestBlock = data.width;
    else if (oldWidth >= m_widestBlock)
        m_widestValid = false;
}

static bool sameOption(const QTextOption &a, const QTextOption &b)
{
    // QTextOption has no comparison of its own, so the fields that shaping and line breaking
    // depend on are compared one by one.
    return a.alignment() == b.alignment() && a.wrapMode() == b.wrapMode() && a.flags() == b.flags()
            && a.textDirection() == b.textDirection() && a.tabStopDistance() == b.tabStopDistance()
            && a.useDesignMetrics() == b.useDesignMetrics() && a.tabs() == b.tabs();
}

// Whether the paragraph can be broken into lines again from the shaping its layout holds. Qt drops
// that shaping when the paragraph's text or formats change; the options, the document's font and
// the device are checked here. Tabs, objects and justified lines leave state from the last line
// breaking in the shaped items, so those paragraphs are shaped afresh.
bool EditorDocumentLayout::reuseShaping(QTextLayout *layout, Block &data, const QTextOption &option)
{
    QPaintDevice *device = paintDevice();
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    const qreal ratio = device ? device->devicePixelRatioF() : 0;
    const QFont font = document()->defaultFont();
    // One number stands for the device, its resolution and the document's font. When any of them
    // changes the number goes up, and the shaping of each paragraph noted under an older number is
    // out of date at once, without a walk through the paragraphs.
    if (device != m_shapeDevice || dpiX != m_shapeDpiX || dpiY != m_shapeDpiY || ratio != m_shapeRatio
            || font != m_shapeFont || font.resolveMask() != m_shapeFont.resolveMask()) {
        m_shapeDevice = device;
        m_shapeDpiX = dpiX;
        m_shapeDpiY = dpiY;
        m_shapeRatio = ratio;
        m_shapeFont = font;
        ++m_shapeKey;
    }
    const QTextEngine *engine = layout->engine();
    const QTextEngine::LayoutData *kept = engine->layoutData;
    // The layout must still hold shaped items and must not be in the middle of a layout. When its
    // cache was off, the items were freed at the end of the last layout and the paragraph is
    // shaped from the start.
    if (!kept || kept->layoutState != QTextEngine::LayoutEmpty || kept->items.isEmpty() || engine->forceJustification)
        return false;
    // An older key, other options or justified lines rule out the reuse as well; layBlock then
    // goes through beginLayout.
    if (data.shapedUnder != m_shapeKey || !sameOption(layout->textOption(), option) || (option.alignment() & Qt::AlignJustify))
        return false;
    for (const QScriptItem &item : kept->items) {
        if (item.analysis.flags == QScriptAnalysis::Tab || item.analysis.flags == QScriptAnalysis::Object)
            return false;
    }
    return true;
}

// How far one paragraph moves the flow on; the sum over those laid out is the height between the
// frame's margins. A table's whole height stands on its first paragraph, so its other paragraphs
// give 0. Hidden paragraphs and the empty one right after a table give 0 too, as does what is not
// laid out yet.
qint64 EditorDocumentLayout::advanceOf(int index) const
{
    if (index >= m_laidOut)
        return 0;
    const Block &block = m_blocks[size_t(index)];
    if (block.table)
        return block.table->height; // no margins collapse into a table
    if (!block.visible || block.inCell || (block.emptyAfterTable && !block.emptyBeforeTable))
        return 0;
    // An empty paragraph before a table is laid over the table's border; only its margin counts.
    if (block.emptyBeforeTable)
        return (index == 0 || block.afterTable) ? fx(block.topMargin) : gapAbove(index);
    return gapAbove(index) + block.height;
}

// Margins between paragraphs collapse into the larger one; none above the first or after a table.
qint64 EditorDocumentLayout::gapAbove(int index) const
{
    const Block &block = m_blocks[size_t(index)];
    if (index == 0 || block.afterTable)
        return 0;
    // A bottom margin of 10 px followed by a top margin of 12 px gives a gap of 12 px, not 22. The
    // paragraph before must therefore be laid out first.
    return fx(qMax(block.topMargin, m_blocks[size_t(index) - 1].bottomMargin));
}

// Where a paragraph is drawn, from the end of the one before it.
qint64 EditorDocumentLayout::topOffset(int index) const
{
    // An empty paragraph after a table is raised by its own height, so that its bottom edge meets
    // the table's.
    const Block &block = m_blocks[size_t(index)];
    return block.emptyAfterTable && !block.emptyBeforeTable ? -block.lift : gapAbove(index);
}

// Changes one advance and adds the difference to the tree nodes that cover it, so the places below
// shift without being touched. i & (~i + 1) is the lowest set bit of i: with eight paragraphs,
// index 4 updates the nodes 5, 6 and 8.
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

// Builds the sums in a single pass: each node, complete by the time it is reached, is added to the
// next node that covers it. Needed when paragraph numbers moved or many advances were cleared,
// where single updates would cost more or meet the wrong nodes.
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

// Adds up the first count advances by taking off the lowest set bit at each step: prefix(6) adds
// the nodes 6 and 4. The count is held within the range, so asking past the end gives the total.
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
    // Goes down from the largest power of two that fits and takes a node while its sum lies below
    // the rest of the offset. With advances of 10, 20, 30 and 40, an offset of 31 takes node 2
    // with its sum of 30 and gives 2. An offset of 30 gives 1, as an equal sum is not below it.
    // Without paragraphs the result is 0.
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

// The sum leads to the end of the paragraph before; topOffset adds the gap or the lift. The
// paragraph has to be laid out already, otherwise its place is not known.
qint64 EditorDocumentLayout::blockTop(int index) const
{
    return m_frameTop + prefix(index) + (m_blocks[size_t(index)].visible ? topOffset(index) : 0);
}

// Lays out items in order until both bounds are passed or the budget in nanoseconds is spent.
// Order matters, since layItem and gapAbove look at the paragraph before. A caller that cares for
// one bound only passes a value for the other that is passed from the start: -1 as the index
// leaves the height to decide. With noLimit as the height, only the budget or the end of the
// document stops the loop.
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
        const int from = m_laidOut;
        m_laidOut = layItem(from, block);
        // A table brings several paragraphs at once. Each gets its advance here, and bottom
        // follows along without another walk through the tree.
        for (int i = from; i < m_laidOut; ++i) {
            setAdvance(i);
            bottom += m_advance[size_t(i)];
        }
    }
}

void EditorDocumentLayout::ensureLaidOutTo(int index) const
{
    // The smallest height counts as passed at once, so the index alone decides where to stop.
    if (index >= m_laidOut)
        const_cast<EditorDocumentLayout *>(this)->layOutMore(index, std::numeric_limits<qint64>::min(), noLimit);
}

void EditorDocumentLayout::ensureLaidOutToY(qreal y) const
{
    // An infinite height asks for the whole document; one that is negative infinity or not a
    // number asks for no more than the top.
    const qint64 limit = std::isfinite(y) ? fx(y) : (y > 0 ? noLimit - 1 : 0);
    if (m_laidOut < int(m_blocks.size()) && m_frameTop + prefix(m_laidOut) <= limit)
        const_cast<EditorDocumentLayout *>(this)->layOutMore(-1, limit, noLimit);
}

void EditorDocumentLayout::timerEvent(QTimerEvent *event)
{
    // Two timers of this class arrive here: this one tells the view about rows that moved during a
    // paint or a query, the other runs the background pass. Events of any other timer go to the
    // base class.
    if (event->timerId() == m_notifyTimer.timerId()) {
        m_notifyTimer.stop();
        emit update(QRectF(0, real(m_notifyTop), 1e9, 1e9));
        emitSizeIfChanged();
        return;
    }
    if (event->timerId() != m_timer.timerId()) {
        QAbstractTextDocumentLayout::timerEvent(event);
        return;
    }
    // The first tick after an edit ends the rest period; from here on the slices follow each other
    // without a pause.
    if (m_resting) {
        m_resting = false;
        m_timer.start(0, this);
    }
    const int before = m_laidOut;
    // Holds the place where this slice begins, from which the view is repainted. Stale table rows
    // get their turn only when each paragraph has a layout, and then top says where something
    // moved; noLimit stands for no repaint.
    qint64 top = m_laidOut < int(m_blocks.size()) ? m_frameTop + prefix(before) : noLimit;
    layOutMore(-1, noLimit, 2000000);
    if (before >= int(m_blocks.size()))
        top = freshenStaleTables(2000000);
    if (isLayoutFinished() || m_handOver)
        m_timer.stop();
    if (m_laidOut != before || (before >= int(m_blocks.size()) && top != noLimit))
        emit update(QRectF(0, real(top), 1e9, 1e9));
    emitSizeIfChanged();
}

void EditorDocumentLayout::emitSizeIfChanged()
{
    // The size is compared with the last one reported, so a key or a slice that leaves it alone
    // does not make the view set up its scroll bars again.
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
    // Block widths count from the left of the text area, so the margins on both sides are added. A
    // page of 600 px with margins of 10 px and a picture 800 px wide gives 820 px.
    const qint64 page = fx(m_pageWidth);
    return qMax(page, m_frameLeft + m_widestBlock + (page - m_frameRight));
}

QSizeF EditorDocumentLayout::documentSize() const
{
    if (!m_active)
        return QSizeF();
    // The height covers what is laid out so far. It grows while the background pass runs, and
    // emitSizeIfChanged announces each step.
    return QSizeF(real(contentsWidth()), real(m_frameTop + prefix(m_laidOut) + m_frameBottom));
}

// There is a single page, but once a page width is set, asking for the count lays out all that is
// left, stale table rows included. The document's size stands after that until the next change.
int EditorDocumentLayout::pageCount() const
{
    if (!m_active)
        return 1;
    ensureLaidOutTo(int(m_blocks.size()) - 1);
    auto *self = const_cast<EditorDocumentLayout *>(this);
    notifyLater(self->freshenStaleTables(noLimit));
    return 1;
}

// Answers for the root frame and for the tables directly in it; other frames, inline objects among
// them, give an empty rectangle. The table's stale rows are all laid out first, since a height
// that rests on guessed rows would be wrong.
QRectF EditorDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (!m_active || !frame)
        return QRectF();
    if (frame == document()->rootFrame())
        return QRectF(QPointF(0, 0), documentSize());
    auto *table = qobject_cast<QTextTable *>(frame);
    if (!table || table->parentFrame() != document()->rootFrame())
        return QRectF();
    const int first = document()->findBlock(table->firstPosition()).blockNumber();
    ensureLaidOutTo(first);
    if (first < 0 || first >= m_laidOut || !m_blocks[size_t(first)].table)
        return QRectF();
    freshenRowsIn(first, table, 0, noLimit);
    const Table &t = *m_blocks[size_t(first)].table;
    if (t.rows <= 0)
        return QRectF();
    // Qt's layout counts the first cell's place in as well.
    const QPointF origin = QPointF(real(t.x), real(m_frameTop + prefix(first)))
            + cellOrigin(t, table, table->cellAt(table->firstPosition()));
    return QRectF(origin, QSizeF(real(t.width), real(t.height)));
}

// Lays out everything up to the paragraph if need be, so a first question about one near the end
// of a long document takes time. Hidden paragraphs and those of another document give an empty
// rectangle.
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
    const Block &data = m_blocks[size_t(index)];
    if (data.inCell) {
        QTextTable *table = nullptr;
        const Table *t = tableOf(block, &table);
        if (!t || t->rows <= 0)
            return QRectF();
        const int first = index - (index - itemStart(index));
        const QTextTableCell cell = table->cellAt(block.position());
        // The row may be stale, with its lines cleared. It is laid out first, and the rectangle is
        // then taken again from the new lines before it is moved to the cell's origin.
        freshenRowsFor(first, table, cell.row());
        const QPointF origin = QPointF(real(t->x), real(m_frameTop + prefix(first))) + cellOrigin(*t, table, cell);
        rect = block.layout()->boundingRect();
        rect.moveTopLeft(origin + QPointF(0, real(data.cellY)));
        return rect;
    }
    rect.moveTopLeft(QPointF(real(data.x), real(blockTop(index))));
    return rect;
}

namespace {
// The order counts: callers test for at least Inside and for less than Exact. Exact means a point
// on the text of a line, Inside one within the paragraph's height but beside its text.
enum Hit { Before, After, Inside, Exact };
}

// Where Qt's layout starts a hit test: at the last of the marks it leaves every 2000 px of the
// flow, at the start of a paragraph or table, above the point.
int EditorDocumentLayout::hitStart(qreal y) const
{
    if (!std::isfinite(y) || y < 0)
        return 0;
    const qint64 point = qint64(qMin(y, 1e12) * 64);
    const qint64 end = m_frameTop + prefix(m_laidOut);
    // For a point below what is laid out, the test starts at the top of the document.
    if (point > fx(documentSize().height()) || point > end)
        return 0;
    const qint64 step = 2000 * 64;
    int mark = 0;
    qint64 markY = m_frameTop;
    if (markY >= point)
        return 0;
    // The offset gets one unit more because blockAtOffset looks for sums below it. The result is
    // then the last paragraph whose top lies at most one step under the mark, and the number after
    // it is the first one beyond.
    for (;;) {
        // The first item whose top lies more than a step below the last mark.
        int next = blockAtOffset(markY + step - m_frameTop + 1) + 1;
        if (next >= m_laidOut)
            return mark;
        // A mark does not stand inside a table, so the search moves on to the item after it.
        if (itemStart(next) != next)
            next = itemEnd(next) + 1;
        if (next >= m_laidOut)
            return mark;
        const qint64 nextY = m_frameTop + prefix(next);
        if (nextY >= point)
            return mark;
        mark = next;
        markY = nextY;
    }
}

// As Qt's layout tests one paragraph: before or after it, or where in its lines.
int EditorDocumentLayout::hitBlock(const QTextBlock &block, const QPointF &topLeft, const QPointF &point,
        Qt::HitTestAccuracy accuracy, int *position) const
{
    const QTextLayout *layout = block.layout();
    QRectF textRect = layout->boundingRect();
    textRect.translate(topLeft);
    *position = block.position();
    // Above the paragraph the position stays at its start; below, it moves past the paragraph's
    // end, so that a caller going through paragraphs in order ends up at the one after.
    if (point.y() < textRect.top() - block.blockFormat().topMargin())
        return Before;
    if (point.y() > textRect.bottom()) {
        *position += block.length();
        return After;
    }
    const QPointF local = point - topLeft;
    int hit = Inside;
    int offset = 0;
    // Looks for the line at the point's height. Each line above it pushes the offset to its own
    // end, so a point in a gap between two lines lands where the upper one ends.
    for (int l = 0; l < layout->lineCount(); ++l) {
        const QTextLine line = layout->lineAt(l);
        const QRectF lineRect = line.naturalTextRect();
        if (lineRect.top() > local.y()) {
            offset = qMin(offset, line.textStart());
        } else if (lineRect.bottom() <= local.y()) {
            offset = qMax(offset, line.textStart() + line.textLength());
        } else {
            if (lineRect.left() <= local.x() && lineRect.right() >= local.x())
                hit = Exact;
            // An exact test asks for the character under the point, any other for the nearest
            // place between two characters.
            offset = line.xToCursor(local.x(),
                    accuracy == Qt::ExactHit ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
            break;
        }
    }
    *position += offset;
    return hit;
}

// Turns a point into a text position. It walks the items from a start above the point, keeping the
// best position so far, until one holds the point or lies below it. An exact test gives -1 for
// anything less than a hit on text; otherwise the nearest position is returned, held within the
// document.
int EditorDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    if (!m_active || m_blocks.empty())
        return accuracy == Qt::ExactHit ? -1 : 0;
    ensureLaidOutToY(point.y());
    const qint64 py = fx(point.y());
    QTextDocument *doc = document();
    const int candidate = blockAtOffset(py - m_frameTop);
    // Starts one paragraph before the one the sums name, because a paragraph's margins and the
    // empty paragraph after a table reach beyond their own advance.
    int start = qMax(0, qMin(candidate, m_laidOut - 1) - 1);
    if (m_tableCount > 0)
        start = hitStart(point.y()); // a table's left side answers as far back as the test starts
    QTextBlock block = doc->findBlockByNumber(start);
    int position = block.position();
    int hit = Before;
    const QTextLayout *hitLayout = nullptr;
    for (int i = start; i < m_laidOut && block.isValid();) {
        const Block &data = m_blocks[size_t(i)];
        if (data.table) {
            QTextTable *table = tableStartingAt(block);
            if (!table)
                break;
            const Table &t = *data.table;
            const qint64 top = m_frameTop + prefix(i);
            // Qt's layout takes the point in whole 1/64 px.
            const bool finite = std::isfinite(point.x()) && std::isfinite(point.y());
            const qint64 rx = finite ? qint64(qBound(-1e12, point.x(), 1e12) * 64) - t.x : -1;
            const qint64 ry = finite ? qint64(qBound(-1e12, point.y(), 1e12) * 64) - top : -1;
            int at = -1;
            int tableHit = Inside;
            // The row under the point, laid out; a row laid out moves the ones below it.
            while (t.staleCount > 0 && ry >= 0 && ry <= t.height) {
                // The row is searched again in each turn, because a new height moves the rows
                // below. The loop ends, since each turn makes one stale row current and a current
                // row under the point breaks out.
                auto stale = std::lower_bound(t.rowPositions.begin(), t.rowPositions.end(), ry);
                if (stale != t.rowPositions.begin())
                    --stale;
                const int r = int(stale - t.rowPositions.begin());
                if (!t.rowStale[size_t(r)])
                    break;
                freshenRowsFor(i, table, r);
            }
            // Above or to the left of the table the position before its first cell is offered,
            // below or to the right the one after its last cell.
            if (ry < 0 || rx < 0) {
                at = table->firstPosition() - 1;
                tableHit = Before;
            } else if (ry > t.height || rx > t.width) {
                at = table->lastPosition() + 1;
                tableHit = After;
            } else {
                // Finds the last row whose top lies above the point, and the column likewise. With
                // row tops at 64, 1344 and 2624, a height of 1500 finds the third top and steps
                // back to the second row.
                auto row = std::lower_bound(t.rowPositions.begin(), t.rowPositions.end(), ry);
                if (row == t.rowPositions.end())
                    row = t.rowPositions.end() - 1;
                else if (row != t.rowPositions.begin())
                    --row;
                auto column = std::lower_bound(t.columnPositions.begin(), t.columnPositions.end(), rx);
                if (column == t.columnPositions.end())
                    column = t.columnPositions.end() - 1;
                else if (column != t.columnPositions.begin())
                    --column;
                const QTextTableCell cell = table->cellAt(int(row - t.rowPositions.begin()),
                        int(column - t.columnPositions.begin()));
                if (!cell.isValid()) {
                    tableHit = Before;
                } else {
                    at = cell.firstPosition();
                    int cellHit = Inside;
                    const QPointF origin = QPointF(real(t.x), real(top)) + cellOrigin(t, table, cell);
                    // The cell's paragraphs are tried in order. The first one that holds the point
                    // ends the search; until then the outermost position met is kept.
                    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                        const QTextBlock cellBlock = it.currentBlock();
                        if (!cellBlock.isValid())
                            continue;
                        const Block &cellData = m_blocks[size_t(cellBlock.blockNumber())];
                        int p = -1;
                        const int h = hitBlock(cellBlock, origin + QPointF(0, real(cellData.cellY)), point, accuracy, &p);
                        if (h >= Inside) {
                            cellHit = h;
                            at = p;
                            hitLayout = cellBlock.layout();
                            break;
                        }
                        if (h == Before && p < at) {
                            at = p;
                            cellHit = h;
                        } else if (h == After && p > at) {
                            at = p;
                            cellHit = h;
                        }
                    }
                    // Under the last paragraph, After has added that paragraph's length and would
                    // point out of the cell, so the cell's own last position is taken.
                    if (cellHit == After)
                        at = cell.lastPosition();
                    tableHit = cellHit == Exact ? Exact : Inside;
                }
            }
            if (tableHit >= Inside) {
                position = at;
                hit = tableHit;
                break;
            }
            // No stop before a table: the empty paragraph after it lies beside it.
            if (tableHit == Before && at < position) {
                position = at;
                hit = Before;
            }
            if (tableHit == After && at > position) {
                position = at;
                hit = After;
            }
            // Steps over all paragraphs of the table, as none of them is an item of the root
            // frame.
            i += t.blocks;
            block = doc->findBlockByNumber(i);
            continue;
        }
        if (!data.visible) {
            ++i;
            block = block.next();
            continue;
        }
        const qint64 top = m_frameTop + prefix(i) + topOffset(i);
        int at = -1;
        const int h = hitBlock(block, QPointF(real(data.x), real(top)), point, accuracy, &at);
        if (h == Before) {
            if (at < position) {
                position = at;
                hit = Before;
            }
            break; // every later paragraph lies lower still
        }
        if (h == After) {
            if (at > position) {
                position = at;
                hit = After;
            }
        } else if (!data.emptyBeforeTable) {
            // A hit in an empty paragraph before a table does not end the search here. The table's
            // border lies over it, so the table is asked next.
            position = at;
            hit = h;
            hitLayout = block.layout();
            break;
        }
        ++i;
        block = block.next();
    }
    if (accuracy == Qt::ExactHit && hit < Exact)
        return -1;
    // Text being composed by an input method is part of the layout but not yet of the document, so
    // positions may go past the document's end by its length.
    int lastPosition = doc->rootFrame()->lastPosition();
    if (hitLayout && !hitLayout->preeditAreaText().isEmpty())
        lastPosition += int(hitLayout->preeditAreaText().size());
    return qBound(0, position, lastPosition);
}

// Gives an inline object its width and its height above and below the baseline, as the line that
// holds it is made. The size comes from the handler registered for its type. An object whose frame
// does not flow with the text takes no room.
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
    // Centres the object a little above the baseline. A height of 40 px with an x-height of 8 px
    // gives an ascent of 22 px and a descent of 18 px, so the centre lies 2 px above the baseline
    // and the height stays 40 px.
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

// Lays out whatever the clip reaches, then draws the items from the clip's top to its bottom. The
// running height is carried from item to item, so that the tree is asked once and not for each
// paragraph.
void EditorDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    if (!m_active || m_blocks.empty())
        return;
    const QRectF clip = context.clip;
    ensureLaidOutToY(clip.isValid() ? clip.bottom() : qInf());
    QTextDocument *doc = document();
    // Starts one paragraph early for what reaches past its own advance, and then goes back to the
    // first paragraph of a table, since only that one has the table's record.
    const int first = itemStart(
            clip.isValid() ? qMax(0, qMin(blockAtOffset(fx(clip.top()) - m_frameTop), m_laidOut - 1) - 1) : 0);
    QTextBlock block = doc->findBlockByNumber(first);
    qint64 running = m_frameTop + prefix(first);
    // Selections end at the frame's text area, as in Qt's layout.
    const QSizeF size = documentSize();
    const qint64 frameRight = contentsWidth() - (fx(m_pageWidth) - m_frameRight);
    const QRectF frameRect(real(m_frameLeft), real(m_frameTop), real(frameRight - m_frameLeft),
            size.height() - real(m_frameTop + m_frameBottom));
    QTextBlock cursorBeforeTable; // drawn again over the table's border
    QPointF cursorBeforeTableAt;
    // A view repainting a region of several parts (a key that moved a few lines of many rows):
    // table cells draw only the lines that reach into those parts, not all in their bounding box.
    m_paintParts.clear();
    if (const QPaintEngine *engine = painter->paintEngine()) {
        const QRegion system = engine->systemClip();
        bool invertible = false;
        const QTransform inverse = painter->deviceTransform().inverted(&invertible);
        // The region is in device pixels and the layout in document units, so each part is mapped
        // back. Under a rotation the parts would not stay upright rectangles; the list is then
        // left empty and the clip alone decides. One unit more on each side covers smooth edges.
        if (system.rectCount() > 1 && invertible && inverse.type() <= QTransform::TxScale) {
            for (const QRect &part : system)
                m_paintParts.push_back(inverse.mapRect(QRectF(part)).adjusted(-1, -1, 1, 1));
        }
    }
    for (int i = first; i < m_laidOut && block.isValid();) {
        const Block &data = m_blocks[size_t(i)];
        if (data.table) {
            if (clip.isValid() && real(running) > clip.bottom() + 1)
                break;
            auto *table = tableStartingAt(block);
            if (table) {
                // The rows in the clip are laid out before they are drawn.
                freshenRowsToDraw(i, table, running, clip);
                drawTable(painter, context, i, table, running, frameRect);
            }
            // Read after the table is drawn, because laying out its stale rows may just have
            // changed this advance.
            running += m_advance[size_t(i)];
            if (cursorBeforeTable.isValid()) {
                const QPen oldPen = painter->pen();
                painter->setPen(context.palette.color(QPalette::Text));
                const QTextLayout *layout = cursorBeforeTable.layout();
                layout->drawCursor(painter, cursorBeforeTableAt - layout->position(),
                        context.cursorPosition - cursorBeforeTable.position(), m_cursorWidth);
                painter->setPen(oldPen);
                cursorBeforeTable = QTextBlock();
            }
            i += data.table->blocks;
            block = doc->findBlockByNumber(i);
            continue;
        }
        const qint64 top = running + (data.visible ? topOffset(i) : 0);
        running += m_advance[size_t(i)];
        if (data.visible) {
            if (clip.isValid() && real(top) > clip.bottom() + 1 && !data.emptyAfterTable)
                break;
            const QPointF topLeft(real(data.x), real(top));
            PaintContext own;
            const PaintContext *used = &context;
            if (data.emptyAfterTable) {
                // Beside the table, this empty paragraph shows no selection, so it is drawn with a
                // copy of the context that has none.
                own = context;
                own.selections.clear();
                used = &own;
            }
            drawBlock(painter, *used, block, topLeft, frameRect, false, !data.emptyBeforeTable);
            // Remembered until the table below has painted its border, which would cover a cursor
            // drawn now.
            if (data.emptyBeforeTable && block.contains(context.cursorPosition)) {
                cursorBeforeTable = block;
                cursorBeforeTableAt = topLeft;
            }
        }
        ++i;
        block = block.next();
    }
}

// Draws one paragraph: background, list marker, text with its selections, cursor and trailing
// rule, in this order, so that each lies over the one before. It is used for the root frame and
// for cells; topLeft is where the paragraph's lines begin to count.
void EditorDocumentLayout::drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block,
        const QPointF &topLeft, const QRectF &frameRect, bool inCell, bool drawCursor) const
{
    const QRectF clip = context.clip;
    const QTextLayout *layout = block.layout();
    // The layout adds its own position when it draws, so this is taken off beforehand.
    const QPointF offset = topLeft - layout->position();
    QRectF rect = layout->boundingRect();
    rect.translate(topLeft);
    if (!block.isVisible() || (clip.isValid() && (rect.bottom() < clip.y() || rect.top() > clip.bottom())))
        return;

    const QTextBlockFormat format = block.blockFormat();
    const QBrush background = format.background();
    // In a paragraph with a trailing rule the background brush gives the rule its colour further
    // down, so it does not fill the paragraph.
    if (background != Qt::NoBrush && !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
        painter->save();
        painter->setBrushOrigin(rect.topLeft());
        painter->fillRect(rect, background);
        painter->restore();
    }

    QList<QTextLayout::FormatRange> selections;
    const int blockPosition = block.position();
    const int blockLength = block.length();
    const QTextCharFormat *selectionFormat = nullptr;
    // The ends are made relative to the paragraph and may lie outside it. For a paragraph at
    // position 100 with 20 characters, a selection from 90 to 110 gives -10 to 10 and counts; one
    // that ends at 100 gives an end of 0 and is left out.
    for (const Selection &range : context.selections) {
        const int start = range.cursor.selectionStart() - blockPosition;
        const int end = range.cursor.selectionEnd() - blockPosition;
        if (start < blockLength && end > 0 && end > start) {
            QTextLayout::FormatRange selected;
            selected.start = start;
            selected.length = end - start;
            selected.format = range.format;
            if (inCell)
                selected.format.clearProperty(QTextFormat::FullWidthSelection); // none in a table
            selections.append(selected);
        } else if (!inCell && !range.cursor.hasSelection() && range.format.hasProperty(QTextFormat::FullWidthSelection)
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
        // A selection that begins before the paragraph and reaches into it covers the list marker
        // too, which is then drawn in the selection's colours. With several, the last one counts.
        if (start < 0 && end >= 1)
            selectionFormat = &range.format;
    }

    if (const auto *list = qobject_cast<QTextList *>(document()->objectForFormat(format))) {
        if (list->format().style() != QTextListFormat::ListStyleUndefined)
            drawListItem(painter, context, offset, block, list, selectionFormat);
    }

    QRectF textClip = clip.isValid() ? (clip & frameRect) : frameRect;
    if (inCell && !m_paintParts.empty()) {
        // Only the lines whose glyphs reach into a part of the repainted region.
        qreal right = 0;
        qreal tallest = 0;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            right = qMax(right, line.x() + line.naturalTextWidth());
            tallest = qMax(tallest, line.height());
        }
        // Glyphs can reach beyond the box of their line, so the area is widened by half the
        // tallest line and by 4 px at least.
        const qreal overhang = qMax<qreal>(4, tallest / 2);
        const QRectF glyphs = QRectF(offset.x() + layout->position().x(), rect.top(), right, rect.height())
                                      .adjusted(-overhang, -overhang, overhang, overhang);
        // The clip shrinks to the box around the overlaps with the repainted parts. Where there is
        // no overlap it is empty, and with a valid clip no text is drawn.
        QRectF reached;
        for (const QRectF &part : m_paintParts)
            reached |= part & glyphs;
        textClip &= reached;
    }
    const QPen oldPen = painter->pen();
    painter->setPen(context.palette.color(QPalette::Text));
    if (!textClip.isEmpty() || !clip.isValid())
        layout->draw(painter, offset, selections, textClip);
    // A position below -1 stands for a place in text being composed: -2 is its start and -5 lies
    // three characters in. The value -1 passes neither test, so no cursor is drawn.
    if (drawCursor
            && ((context.cursorPosition >= blockPosition && context.cursorPosition < blockPosition + blockLength)
                    || (context.cursorPosition < -1 && !layout->preeditAreaText().isEmpty()))) {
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
        // An empty paragraph has the rule through its middle, any other along its bottom edge. The
        // rule is centred: 200 px in a paragraph that runs from 0 to 600 px goes from 200 to 400.
        const qreal y = blockLength == 1 ? rect.top() + rect.height() / 2 : rect.bottom();
        const qreal middle = rect.left() + rect.width() / 2;
        painter->drawLine(QLineF(middle - width / 2, y, middle + width / 2, y));
    }
    painter->setPen(oldPen);
}

// Draws the number or bullet beside the paragraph's first line and needs that line to exist. The
// marker's size is worked out before its place, because in left-to-right text it ends at a set
// distance before the line and so starts further left the wider it is.
void EditorDocumentLayout::drawListItem(QPainter *painter, const PaintContext &context, const QPointF &offset,
        const QTextBlock &block, const QTextList *list, const QTextCharFormat *selectionFormat) const
{
    const QTextBlockFormat blockFormat = block.blockFormat();
    const QTextCharFormat charFormat = block.charFormat();
    QFont font(charFormat.font());
    if (paintDevice())
        font = QFont(font, paintDevice());
    const QFontMetrics metrics(font);
    // A list style set on the paragraph itself goes before the style of its list.
    int style = list->format().style();
    if (blockFormat.hasProperty(QTextFormat::ListStyle))
        style = blockFormat.intProperty(QTextFormat::ListStyle);

    const QTextLayout *layout = block.layout();
    if (layout->lineCount() == 0)
        return;
    const QTextLine firstLine = layout->lineAt(0);
    // drawBlock took the layout's position off, so adding it gives the paragraph's top left corner
    // again, here in whole pixels.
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
        // A bullet is a third of the line spacing wide, in whole pixels: a spacing of 16 px gives
        // 5 px.
        size.setWidth(metrics.lineSpacing() / 3);
        size.setHeight(size.width());
        break;
    default:
        return;
    }

    QRectF rect(position, size);
    // A number 20 px wide, with a space of 4 px, starts 24 px to the left of the line. In
    // right-to-left text the position was moved to the line's other end above, and the marker
    // begins 4 px past it.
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
        // Numbers have a small layout of their own, so that they follow the paragraph's direction.
        // It starts at the height of the first line's top, like the text beside it.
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
        // The disc is filled with the colour the pen carries; the outline is switched off so that
        // it does not add to the size.
        painter->setBrush(painter->pen().brush());
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(rect);
        break;
    default:
        break;
    }
    painter->restore();
}

// ---- Tables of the root frame, laid out as Qt's layout lays them out (in its 1/64 px steps).

namespace {

// The value also marks a cell or column whose widest width is not known, so code that compares
// widths has to test for it first.
constexpr qint64 fixedMax = qint64(INT_MAX / 256) * 64; // the widest Qt's layout lays a cell out for its widths

qint64 fxTruncated(qreal value)
{
    // Cuts off where fx rounds: 0.03 px is 1.92 units, which gives 1 here and 2 there.
    if (!std::isfinite(value))
        return 0;
    return qint64(qBound(-1e9, value, 1e9) * 64.0);
}

qint64 fxRound(qint64 value)
{
    // To the nearest whole pixel, with halves going up: 95 units give 64 and 96 give 128.
    return (value + 32) & -64;
}

qint64 fxCeil(qint64 value)
{
    // Up to the next whole pixel: 65 units give 128, while 64 stay 64.
    return (value + 63) & -64;
}

// Products and quotients in the range of Qt's 32-bit lengths, so that nothing overflows.
qint64 fxClamp(qint64 value)
{
    return qBound(qint64(-INT_MAX), value, qint64(INT_MAX));
}

qint64 fxMul(qint64 a, qint64 b)
{
    // The product carries the factor 64 twice, so six bits are dropped after half a unit is added:
    // 1.5 px times 2 is 96 * 128 = 12288, which gives 192, or 3 px. The sign is kept apart so that
    // negative values round like positive ones.
    a = fxClamp(a);
    b = fxClamp(b);
    const bool negative = (a < 0) != (b < 0);
    const qint64 result = fxClamp((qAbs(a) * qAbs(b) + 0x20) >> 6);
    return negative ? -result : result;
}

qint64 fxDiv(qint64 a, qint64 b)
{
    a = fxClamp(a);
    b = fxClamp(b);
    // A division by zero gives the largest 32-bit value instead of stopping the program.
    if (b == 0)
        return 0x7fffffff;
    const bool negative = (a < 0) != (b < 0);
    // The dividend is raised by the factor 64 first, and half the divisor rounds the result: 192
    // divided by 128 gives 96, or 1.5 px.
    const qint64 result = fxClamp(((qAbs(a) << 6) + (qAbs(b) >> 1)) / qAbs(b));
    return negative ? -result : result;
}

// A table's lengths: what is not a number, negative or beyond any page counts as nothing or a
// million pixels (Qt's own layout does not come back from some of them).
qint64 fxLength(qreal value)
{
    return std::isfinite(value) ? fxTruncated(qBound(0.0, value, 1e6)) : 0;
}

qint64 cellPaddingOf(const QTextFormat &format, QTextFormat::Property property, qint64 fallback)
{
    // A padding set on the cell itself goes before the table's, which comes in as the fallback. A
    // padding set to 0 counts as set.
    const QVariant value = format.property(property);
    return value.isNull() ? fallback : fxLength(value.toReal());
}

void drawEdges(QPainter *painter, const QRectF &rect, qreal border, const QBrush &brush,
        QTextFrameFormat::BorderStyle style)
{
    const bool antialiased = painter->renderHints() & QPainter::Antialiasing;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF clipped = QRectF(rect.toRect());
    if (!clipped.isValid())
        return;
    // Each pair of points holds the top left and bottom right corners of a filled strip, not a
    // line to draw. The order is left, top, right, bottom, which is why an index below 2 means
    // left or top. The right and bottom strips lie just outside the rectangle.
    const QLineF edges[4] = {
        {clipped.left(), clipped.top(), clipped.left() + border, clipped.bottom() + border},
        {clipped.left() + border, clipped.top(), clipped.right() + border, clipped.top() + border},
        {clipped.right(), clipped.top() + border, clipped.right() + border, clipped.bottom()},
        {clipped.left() + border, clipped.bottom(), clipped.right() + border, clipped.bottom() + border},
    };
    for (int edge = 0; edge < 4; ++edge) {
        if (style == QTextFrameFormat::BorderStyle_None)
            break;
        // Raised and sunken borders light the edges that face the light (left and top for raised).
        QBrush fill = brush;
        const bool leftOrTop = edge < 2;
        if ((style == QTextFrameFormat::BorderStyle_Outset && leftOrTop)
                || (style == QTextFrameFormat::BorderStyle_Inset && !leftOrTop))
            fill = brush.color().lighter();
        const QLineF &e = edges[edge];
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRect(QRectF(e.x1(), e.y1(), e.x2() - e.x1(), e.y2() - e.y1()));
        painter->restore();
    }
    if (!antialiased)
        painter->setRenderHint(QPainter::Antialiasing, false);
}

// Column widths from their narrowest and widest contents and their constraints, as Qt's layout
// shares out a table's width.
void shareOutWidths(std::vector<qint64> &widths, std::vector<qint64> &minWidths, const std::vector<qint64> &maxWidths,
        const QList<QTextLength> &constraints, qint64 remaining, bool variableTable)
{
    // widths receives the result, and minWidths is raised for columns of a fixed width, so callers
    // keep a copy of what they measured. Fixed and variable columns take their share first, then
    // those with a percentage, and the rest goes to the variable ones.
    const int columns = int(widths.size());
    const qint64 initialTotalWidth = remaining;
    widths.assign(size_t(columns), 0);
    qint64 totalPercentage = 0;
    int variableColumns = 0;
    qint64 totalMinWidth = 0;
    for (int i = 0; i < columns; ++i) {
        const QTextLength &length = constraints.at(i);
        if (length.type() == QTextLength::FixedLength) {
            // A fixed width gives way when the contents cannot be made that narrow.
            minWidths[size_t(i)] = widths[size_t(i)] = qMax(fxLength(length.rawValue()), minWidths[size_t(i)]);
            remaining -= widths[size_t(i)];
        } else if (length.type() == QTextLength::PercentageLength) {
            totalPercentage += fxLength(length.rawValue());
        } else if (length.type() == QTextLength::VariableLength) {
            ++variableColumns;
            widths[size_t(i)] = minWidths[size_t(i)];
            remaining -= minWidths[size_t(i)];
        }
        totalMinWidth += minWidths[size_t(i)];
    }
    {
        // Percentages are taken of the width before any column was served. Columns of 25 and 75
        // percent in 400 px get 100 and 300 px.
        const qint64 totalPercentagedWidth = fxMul(initialTotalWidth, totalPercentage) / 100;
        // The narrowest widths of the columns still to come. A percentage column is held back so
        // that there is room left for them.
        qint64 remainingMinWidths = totalMinWidth;
        for (int i = 0; i < columns; ++i) {
            remainingMinWidths -= minWidths[size_t(i)];
            if (constraints.at(i).type() != QTextLength::PercentageLength)
                continue;
            const qint64 allotted = fxLength(constraints.at(i).rawValue());
            const qint64 percentWidth = fxDiv(fxMul(totalPercentagedWidth, allotted), totalPercentage);
            if (percentWidth >= minWidths[size_t(i)])
                widths[size_t(i)]
                        = qMax(minWidths[size_t(i)], qMin(percentWidth, remaining - remainingMinWidths));
            else
                widths[size_t(i)] = minWidths[size_t(i)];
            remaining -= widths[size_t(i)];
        }
    }
    // What is left goes to variable columns, and of these first to the ones whose widest contents
    // are known.
    if (variableColumns > 0 && remaining > 0) {
        std::vector<int> withMaximum;
        for (int i = 0; i < columns; ++i) {
            if (constraints.at(i).type() == QTextLength::VariableLength && maxWidths[size_t(i)] != fixedMax)
                withMaximum.push_back(i);
        }
        qint64 lastRemaining = remaining;
        // Each pass offers a column an equal part of the rest, up to its widest contents. With 100
        // px left and two columns that could use 20 and 200 px more, the first takes 20 and the
        // second 80. A pass that gives nothing away ends the loop, which would otherwise turn for
        // ever once the columns are full.
        while (remaining > 0) {
            for (size_t k = 0; k < withMaximum.size(); ++k) {
                const size_t column = size_t(withMaximum[k]);
                const int left = int(withMaximum.size() - k);
                const qint64 w = qMin(maxWidths[column] - widths[column], remaining / left);
                widths[column] += w;
                remaining -= w;
            }
            if (remaining == lastRemaining)
                break;
            lastRemaining = remaining;
        }
        // A table with a set width has to fill it, so the rest is spread evenly. One without a set
        // width stays as narrow as its contents allow.
        if (remaining > 0 && !variableTable) {
            const qint64 perColumn = remaining / variableColumns;
            for (int i = 0; i < columns; ++i) {
                if (constraints.at(i).type() == QTextLength::VariableLength)
                    widths[size_t(i)] += perColumn;
            }
        }
    }
    // Whole pixels, the rounding error carried on, so that borders stay two borders apart.
    qint64 error = 0;
    // Two columns of 6419 units, about 100.3 px, come to 100 and 101 px: the first loses 19 units,
    // which are added to the second before it is rounded.
    for (int i = 0; i < columns; ++i) {
        const qint64 original = widths[size_t(i)];
        widths[size_t(i)] = fxRound(widths[size_t(i)] - error);
        error = widths[size_t(i)] - original;
    }
}

} // namespace

QTextTable *EditorDocumentLayout::tableStartingAt(const QTextBlock &block) const
{
    // Gives a table for its very first paragraph only, and only when it lies directly in the root
    // frame. layItem tells tables from paragraphs this way, so a later cell and a table within a
    // cell give null.
    if (!block.isValid())
        return nullptr;
    QTextDocument *doc = document();
    auto *table = qobject_cast<QTextTable *>(doc->frameAt(block.position()));
    if (!table || table->parentFrame() != doc->rootFrame() || table->firstPosition() != block.position())
        return nullptr;
    return table;
}

// The table of the root frame that paragraph `index` lies in, if any.
static QTextFrame *rootTableAround(QTextDocument *doc, int index)
{
    const QTextBlock block = doc->findBlockByNumber(index);
    if (!block.isValid())
        return nullptr;
    QTextFrame *frame = doc->frameAt(block.position());
    // Climbs from the innermost frame, such as a picture in a cell, to the one that lies directly
    // in the root frame.
    while (frame && frame->parentFrame() && frame->parentFrame() != doc->rootFrame())
        frame = frame->parentFrame();
    if (!frame || frame == doc->rootFrame() || !qobject_cast<QTextTable *>(frame))
        return nullptr;
    return frame;
}

// The first paragraph of the table a paragraph lies in, or the paragraph itself.
int EditorDocumentLayout::itemStart(int index) const
{
    QTextDocument *doc = document();
    QTextFrame *table = rootTableAround(doc, index);
    return table ? doc->findBlock(table->firstPosition()).blockNumber() : index;
}

int EditorDocumentLayout::itemEnd(int index) const
{
    // The last paragraph of the table, or the paragraph itself; the next item of the root frame
    // begins one after it.
    QTextDocument *doc = document();
    QTextFrame *table = rootTableAround(doc, index);
    return table ? doc->findBlock(table->lastPosition()).blockNumber() : index;
}

// Finds the record of the table around a paragraph. It gives null and leaves table untouched when
// the paragraph lies outside the root frame's tables or its table is not laid out yet. The record
// belongs to the table's first paragraph, so the pointer must not be kept across an edit.
const EditorDocumentLayout::Table *EditorDocumentLayout::tableOf(const QTextBlock &block, QTextTable **table) const
{
    QTextDocument *doc = document();
    auto *found = qobject_cast<QTextTable *>(doc->frameAt(block.position()));
    if (!found || found->parentFrame() != doc->rootFrame())
        return nullptr;
    const int first = doc->findBlock(found->firstPosition()).blockNumber();
    if (first < 0 || first >= m_laidOut || !m_blocks[size_t(first)].table)
        return nullptr;
    *table = found;
    return m_blocks[size_t(first)].table.get();
}

// The top left of a cell's text, from the table frame's top left.
QPointF EditorDocumentLayout::cellOrigin(const Table &data, QTextTable *table, const QTextTableCell &cell) const
{
    Q_UNUSED(table);
    const QTextCharFormat format = cell.format();
    // Offsets, the room above the text from vertical alignment, are stored row by row: row 2,
    // column 1 of a table with 3 columns is at 7.
    const int index = cell.column() + cell.row() * data.columns;
    return QPointF(real(data.columnPositions[size_t(cell.column())]
                           + cellPaddingOf(format, QTextFormat::TableCellLeftPadding, data.cellPadding)),
            real(data.rowPositions[size_t(cell.row())] + data.offsets[size_t(index)]
                    + cellPaddingOf(format, QTextFormat::TableCellTopPadding, data.cellPadding)));
}

// Tables this layout draws as Qt's layout does; others go to Qt's layout.
bool EditorDocumentLayout::checkTable(QTextTable *table, const QPaintDevice *device, bool cells)
{
    const QTextTableFormat format = table->format();
    const QTextFrameFormat::BorderStyle style = format.borderStyle();
    // Among the things refused are collapsed borders, a set height, page breaks and line styles
    // such as dots. A device at another resolution than 96 is refused as well, because layTable
    // takes the format's lengths without a scale.
    if (format.borderCollapse() || format.position() != QTextFrameFormat::InFlow
            || format.pageBreakPolicy() != QTextFormat::PageBreak_Auto
            || format.height().type() != QTextLength::VariableLength
            || (style != QTextFrameFormat::BorderStyle_None && style != QTextFrameFormat::BorderStyle_Solid
                    && style != QTextFrameFormat::BorderStyle_Inset && style != QTextFrameFormat::BorderStyle_Outset)
            || (device && device->logicalDpiY() != 96) || table->rows() <= 0 || table->columns() <= 0)
        return false;
    // Pictures in the text are frames of their own; any other frame inside is not laid out here.
    for (const QTextFrame *frame : table->childFrames()) {
        if (!isInlineObjectFrame(frame) || frame->frameFormat().position() != QTextFrameFormat::InFlow)
            return false;
    }
    for (int r = 0; cells && r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell that spans several places is returned for each of them; only the first is
            // looked at.
            if (cell.row() != r || cell.column() != c)
                continue;
            const QTextCharFormat cellFormat = cell.format();
            // drawTable puts the table's own border around each cell and has no way to draw
            // borders set on a single one.
            for (const int property : {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle,
                         QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle}) {
                if (cellFormat.hasProperty(property))
                    return false;
            }
        }
    }
    return true;
}

// The paragraphs kept by the last edit stop keeping their shaped text, and free it now: a paragraph
// that is not drawn again would hold it until it is next laid out. `from` to `oldLast` is what the
// present edit replaces (it lays those out again or they are gone), `delta` how the numbers after
// it move.
void EditorDocumentLayout::releaseKeptParagraphs(int from, int oldLast, int delta)
{
    if (m_keptParagraphs.empty())
        return;
    QTextDocument *doc = document();
    QImage nowhere;
    QPainter painter;
    for (const int kept : m_keptParagraphs) {
        if (kept >= from && kept <= oldLast)
            continue;
        // Numbers after the replaced range moved with the edit: with a delta of 1, the kept
        // paragraph 7 is now number 8.
        const QTextBlock block = doc->findBlockByNumber(kept > oldLast ? kept + delta : kept);
        QTextLayout *layout = block.isValid() ? block.layout() : nullptr;
        if (!layout || !layout->cacheEnabled())
            continue;
        layout->setCacheEnabled(false);
        // The painter starts only when there is something to free, on an image of a single pixel.
        if (!painter.isActive()) {
            nowhere = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            painter.begin(&nowhere);
        }
        // Drawing without the cache frees the shaped text; no line reaches this clip, so none is shaped.
        layout->draw(&painter, QPointF(), {}, QRectF(-1e9, -1e9, 1, 1));
    }
    m_keptParagraphs.clear();
}

// Whether a paragraph beside an edit, laid out before it at `oldIndex`, must be laid out again: a
// table came or went next to it. Only a table before it, or one starting after an empty one,
// changes where and how it is laid; its own text did not change.
bool EditorDocumentLayout::neighbourMoves(int oldIndex, const QTextBlock &block) const
{
    // Without an earlier layout there is nothing that could be kept.
    if (oldIndex < 0 || oldIndex >= m_laidOut || !block.isValid())
        return true;
    const Block &data = m_blocks[size_t(oldIndex)];
    if (data.table || data.inCell || data.afterTable || data.emptyAfterTable)
        return true;
    QTextDocument *doc = document();
    const QTextBlock previous = block.previous();
    if (previous.isValid()) {
        auto *before = qobject_cast<QTextTable *>(doc->frameAt(previous.position()));
        if (before && before->parentFrame() == doc->rootFrame() && before->lastPosition() == block.position() - 1)
            return true;
    }
    const QTextBlockFormat format = block.blockFormat();
    // This is the test layItem makes, and the two have to agree. Otherwise a paragraph would keep
    // a flag that a new layout would not give it.
    const bool emptyBeforeTable = block.length() == 1 && tableStartingAt(block.next())
            && !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
            && !format.hasProperty(QTextFormat::BackgroundBrush);
    return emptyBeforeTable != data.emptyBeforeTable;
}

// One paragraph of the root frame or a whole table; the index after it.
int EditorDocumentLayout::layItem(int index, QTextBlock &block)
{
    // Moves block on to the paragraph after the item, so that callers loop over number and
    // paragraph together. The advance is left to the caller, which either updates the tree or
    // builds it again.
    QTextDocument *doc = document();
    if (QTextTable *table = tableStartingAt(block)) {
        const int end = layTable(index, table);
        block = doc->findBlockByNumber(end);
        return end;
    }
    // The paragraph is laid out all the same, because the hand-over comes later and the records
    // must be complete until then.
    if (!checkBlock(doc, block))
        handOver();
    Block &data = m_blocks[size_t(index)];
    layBlock(block, data, m_frameLeft, m_frameRight);
    // A layout is noted only for paragraphs in cells, where markRowsStale uses it.
    data.layout = nullptr;
    data.afterTable = false;
    data.emptyBeforeTable = false;
    data.emptyAfterTable = false;
    data.table.reset();
    const QTextBlock previous = block.previous();
    if (previous.isValid()) {
        auto *before = qobject_cast<QTextTable *>(doc->frameAt(previous.position()));
        // A table counts as directly before when its last position is the one just ahead of this
        // paragraph. The frame found there may also be a table inside another one, so its parent
        // is tested as well.
        if (before && before->parentFrame() == doc->rootFrame() && before->lastPosition() == block.position() - 1) {
            data.afterTable = true;
            if (block.length() == 1) {
                // Laid at the table's bottom right, taking no room.
                QTextTable *found = nullptr;
                if (const Table *t = tableOf(previous, &found)) {
                    data.emptyAfterTable = true;
                    data.lift = fx(block.layout()->boundingRect().height());
                    data.x = t->x + t->width;
                }
            } else if (block.text().at(0) == QChar::LineSeparator) {
                // Text that begins with a line separator right after a table is left to Qt's
                // layout.
                handOver();
            }
        }
    }
    const QTextBlock next = block.next();
    const QTextBlockFormat format = block.blockFormat();
    if (block.length() == 1 && tableStartingAt(next) && !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
            && !format.hasProperty(QTextFormat::BackgroundBrush)) {
        // Between two tables it stays where the flow puts it.
        data.emptyBeforeTable = true;
        data.x = m_frameLeft;
        data.lift = 0;
    }
    block = block.next();
    return index + 1;
}

// The cell's paragraphs at a width; the height of their flow, their narrowest and widest widths.
qint64 EditorDocumentLayout::layCell(
        QTextTable *table, const QTextTableCell &cell, qint64 width, qint64 *minimum, qint64 *maximum)
{
    Q_UNUSED(table);
    // Lays the cell's paragraphs one below the other, from 0 at the top of the cell's text, and
    // notes row, column and height in each record. layTable calls it with fixedMax to learn the
    // narrowest and widest widths, then with the real width. maximum comes back as fixedMax,
    // meaning not known, when no paragraph has a width.
    qint64 y = 0;
    qint64 widest = 0;
    *minimum = 0;
    bool firstBlock = true;
    qint64 previousBottom = 0;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid())
            continue;
        Block &data = m_blocks[size_t(block.blockNumber())];
        if (!checkBlock(document(), block))
            handOver();
        qint64 margins = 0;
        layBlock(block, data, 0, width, true, &margins);
        data.layout = block.layout();
        data.cellColumn = cell.column();
        data.cellRow = cell.row();
        data.afterTable = data.emptyBeforeTable = data.emptyAfterTable = false;
        // A hidden paragraph is placed at the present height and adds nothing to it, not even a
        // margin.
        if (!data.visible) {
            data.cellY = y;
            continue;
        }
        // The larger of two neighbouring margins counts, and the first visible paragraph of a cell
        // has no gap above it.
        if (!firstBlock)
            y += fxTruncated(qMax<qreal>(qreal(data.topMargin), qreal(previousBottom)));
        firstBlock = false;
        previousBottom = data.bottomMargin;
        data.cellY = y;
        y += data.height;
        const QTextLayout *layout = block.layout();
        *minimum = qMax(*minimum, fxTruncated(layout->minimumWidth()) + margins);
        const qint64 widestHere = fxTruncated(layout->maximumWidth()) + margins;
        if (widestHere > 0)
            widest = qMax(widest, widestHere);
    }
    *maximum = widest > 0 ? widest : fixedMax;
    return y;
}

// Lays out the table that begins at paragraph first and returns the number after its last one. It
// measures all cells, shares out the column widths, and then lays out each row at these widths or,
// for a long plain table, only guesses the heights. The result hangs on the first paragraph; the
// other records just say that they lie in a cell.
int EditorDocumentLayout::layTable(int first, QTextTable *table)
{
    QTextDocument *doc = document();
    const int last = doc->findBlock(table->lastPosition()).blockNumber();
    const int end = qMax(first + 1, last + 1);
    auto data = m_blocks[size_t(first)].table ? m_blocks[size_t(first)].table : std::make_shared<Table>();
    Table &t = *data;
    t.blocks = end - first;
    // A table that cannot be laid out here gets a record without rows, and its paragraphs count as
    // cell text without height. The numbers stay in step with the document until the hand-over
    // takes place.
    if (!checkTable(table, paintDevice())) {
        handOver();
        for (int i = first; i < end; ++i) {
            m_blocks[size_t(i)] = Block();
            m_blocks[size_t(i)].inCell = true;
        }
        t = Table();
        t.blocks = end - first;
        t.rows = 0;
        m_blocks[size_t(first)].table = data;
        return end;
    }
    const QTextTableFormat format = table->format();
    const int rows = table->rows();
    const int columns = table->columns();
    t.rows = rows;
    t.columns = columns;

    // The frame, as Qt's layout sizes a child frame of the root frame.
    const qreal maximumWidth = qMax(qreal(0), real(m_frameRight - m_frameLeft));
    // Without a set width a table may use the whole text area; a percentage is taken of that area.
    const qint64 width = fxLength(format.width().value(maximumWidth));
    t.topMargin = fxRound(fxLength(format.topMargin()));
    t.bottomMargin = fxRound(fxLength(format.bottomMargin()));
    t.leftMargin = fxRound(fxLength(format.leftMargin()));
    t.rightMargin = fxRound(fxLength(format.rightMargin()));
    t.border = fxRound(fxLength(format.border()));
    const qint64 padding = fxRound(fxLength(format.padding()));
    const qint64 frameContents = width - 2 * (t.border + padding) - t.leftMargin - t.rightMargin;

    const qint64 border = t.border;
    const qint64 cellSpacing = fxRound(fxLength(format.cellSpacing()));
    t.cellSpacing = cellSpacing;
    t.cellPadding = fxLength(format.cellPadding());
    const qint64 leftMargin = t.leftMargin + padding + border;
    const qint64 topMargin = t.topMargin + padding + border;

    QList<QTextLength> constraints = format.columnWidthConstraints();
    // Columns without an entry get a default QTextLength, which means a variable width.
    constraints.resize(columns);
    const auto paddings = [&t](const QTextTableCell &cell, QTextFormat::Property property) {
        return cellPaddingOf(cell.format(), property, t.cellPadding);
    };

    std::vector<qint64> minWidths;
    std::vector<qint64> maxWidths;
    std::vector<qint64> &widths = t.widths;
    qint64 contentsWidth = 0;
    bool spans = false;
    t.padding = padding;
    const int documentWrap = int(doc->defaultTextOption().wrapMode());
    m_wrapOverride = -1;
    std::vector<qint64> measuredFlow(size_t(rows) * size_t(columns), 0);
    // Runs once, or twice for a table that proves too wide. The second round measures with words
    // broken anywhere, and because m_wrapOverride is then set, there is no third.
    for (;;) {
        // The room for the cells' text and padding. With 400 px, 3 columns, borders of 1 px and a
        // spacing of 2 px, 400 - 6 - 4 - 4 leaves 386 px.
        const qint64 remaining = frameContents - columns * 2 * border - (columns - 1) * cellSpacing - 2 * cellSpacing;
        widths.assign(size_t(columns), 0);
        // A column is at least one pixel wide, and its widest width is unknown until one of its
        // cells provides it.
        minWidths.assign(size_t(columns), 64);
        maxWidths.assign(size_t(columns), fixedMax);
        t.cellMinimum.assign(size_t(rows) * size_t(columns), 0);
        t.cellMaximum.assign(size_t(rows) * size_t(columns), fixedMax);
        t.cellWidthPadding.assign(size_t(rows) * size_t(columns), 0);
        for (int i = 0; i < columns; ++i) {
            for (int row = 0; row < rows; ++row) {
                const QTextTableCell cell = table->cellAt(row, i);
                const int span = cell.columnSpan();
                // A cell over several columns is measured at the first of them and shared out from
                // there.
                if (span > 1 && i != cell.column())
                    continue;
                const qint64 widthPadding = paddings(cell, QTextFormat::TableCellLeftPadding)
                        + paddings(cell, QTextFormat::TableCellRightPadding);
                qint64 cellMinimum = 0;
                qint64 cellMaximum = 0;
                // At this width text breaks only where the author of the text broke it. The height
                // found this way is the base for guessing the rows of a long table.
                measuredFlow[size_t(row) * size_t(columns) + size_t(i)]
                        = layCell(table, cell, fixedMax, &cellMinimum, &cellMaximum);
                if (span > 1 || cell.rowSpan() > 1)
                    spans = true;
                t.cellMinimum[size_t(row) * size_t(columns) + size_t(i)] = cellMinimum;
                t.cellMaximum[size_t(row) * size_t(columns) + size_t(i)] = cellMaximum;
                t.cellWidthPadding[size_t(row) * size_t(columns) + size_t(i)] = widthPadding;
                qint64 toDistribute = cellMinimum + widthPadding;
                // The narrowest width of a spanning cell is divided among its columns, and one
                // that is wide already lowers the share of the rest. For 90 px over three columns,
                // the first of which has 50 px, the result is 50, 20 and 20 px.
                for (int n = 0; n < span; ++n) {
                    const size_t column = size_t(i + n);
                    const qint64 w = toDistribute / (span - n);
                    minWidths[column] = fxCeil(qMax(minWidths[column], w));
                    toDistribute -= minWidths[column];
                    if (toDistribute <= 0)
                        break;
                }
                qint64 maxW = maxWidths[size_t(i)];
                // The mark for an unknown width is larger than any real one, so it is replaced by
                // the first known width and not compared with it.
                if (cellMaximum != fixedMax)
                    maxW = maxW == fixedMax ? cellMaximum + widthPadding : qMax(maxW, cellMaximum + widthPadding);
                if (maxW == fixedMax)
                    continue;
                maxW = fxCeil(maxW);
                toDistribute = maxW;
                for (int n = 0; n < span; ++n) {
                    const size_t column = size_t(i + n);
                    qint64 w = toDistribute / (span - n);
                    if (maxWidths[column] != fixedMax)
                        w = qMax(maxWidths[column], w);
                    maxWidths[column] = qMax(minWidths[column], w);
                    toDistribute -= maxWidths[column];
                    if (toDistribute <= 0)
                        break;
                }
            }
        }

        // Copied before shareOutWidths raises minWidths for fixed columns. layOneCell starts from
        // these when a single cell changes.
        t.contentMin = minWidths;
        t.contentMax = maxWidths;
        t.remaining = remaining;
        shareOutWidths(widths, minWidths, maxWidths, constraints, remaining,
                format.width().type() == QTextLength::VariableLength);
        t.columnPositions.assign(size_t(columns), 0);
        // A position is the left edge of a cell inside its border. From the end of one cell to the
        // start of the next lie two borders and the spacing.
        t.columnPositions[0] = leftMargin + cellSpacing + border;
        for (int i = 1; i < columns; ++i)
            t.columnPositions[size_t(i)] = t.columnPositions[size_t(i) - 1] + widths[size_t(i) - 1] + 2 * border + cellSpacing;
        contentsWidth = t.columnPositions.back() + widths.back() + padding + border + cellSpacing - leftMargin;
        // Too wide for the page: words may break anywhere, as Qt's layout then lets them.
        if (m_wrapOverride < 0 && documentWrap == QTextOption::WrapAtWordBoundaryOrAnywhere
                && contentsWidth > frameContents) {
            m_wrapOverride = QTextOption::WrapAnywhere;
            continue;
        }
        break;
    }
    // layOneCell works out one column by itself, which is possible only if no cell spans several
    // places and the table was measured with normal wrapping.
    t.simple = !spans && m_wrapOverride < 0;
    // Relies on the row and column that layCell has just noted in each paragraph's record.
    findCellStarts(first, t);
    t.format = format;
    t.frameContents = frameContents;
    // The override served the measuring alone. From here on the cells are laid out with the
    // document's own wrap mode.
    m_wrapOverride = -1;
    t.cellFlow.assign(size_t(rows) * size_t(columns), 0);
    t.rowStale.assign(size_t(rows), 0);
    t.staleColumns.assign(size_t(columns), 0);
    t.staleCount = 0;
    t.firstStale = rows;
    if (t.simple && rows >= lazyRows) {
        // A long table: its rows are laid out when they are needed. Until then a row's height is
        // guessed from its cells measured on one line each, as many lines as they need.
        t.heights.assign(size_t(rows), 0);
        t.rowPositions.assign(size_t(rows), 0);
        t.rowPositions[0] = topMargin + cellSpacing + border;
        for (int r = 0; r < rows; ++r) {
            if (r > 0)
                t.rowPositions[size_t(r)] = t.rowPositions[size_t(r) - 1] + t.heights[size_t(r) - 1] + 2 * border + cellSpacing;
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                const size_t at = size_t(r) * size_t(columns) + size_t(c);
                const qint64 cellWidth = widths[size_t(c)] - paddings(cell, QTextFormat::TableCellLeftPadding)
                        - paddings(cell, QTextFormat::TableCellRightPadding);
                qint64 flow = measuredFlow[at];
                // The number of lines is guessed from the widths: text 500 px wide in a cell of
                // 200 px counts as 500 / 200 + 1 = 3 lines, with 1000 as the limit. A cell whose
                // text fits keeps the height it was measured with.
                if (t.cellMaximum[at] != fixedMax && t.cellMaximum[at] > cellWidth && cellWidth > 0)
                    flow = fxClamp(flow * qMin<qint64>(1000, t.cellMaximum[at] / cellWidth + 1));
                t.heights[size_t(r)] = qMax(t.heights[size_t(r)],
                        fxRound(flow + paddings(cell, QTextFormat::TableCellTopPadding)
                                + paddings(cell, QTextFormat::TableCellBottomPadding)));
                // The lines from measuring were made for an almost endless width. They are dropped
                // so that nothing takes them for the cell's real lines.
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    QTextBlock block = it.currentBlock();
                    if (block.isValid())
                        block.clearLayout();
                }
            }
        }
        t.offsets.assign(size_t(rows) * size_t(columns), 0);
        // All rows and columns begin as stale; layRow takes the marks away row by row.
        std::fill(t.rowStale.begin(), t.rowStale.end(), 1);
        std::fill(t.staleColumns.begin(), t.staleColumns.end(), 1);
        t.staleCount = rows;
        t.firstStale = 0;
        const qint64 bottom = t.bottomMargin + border + padding;
        t.height = t.rowPositions.back() + t.heights.back() + padding + border + cellSpacing + bottom;
        m_blocks[size_t(first)].table = data;
        m_blocks[size_t(first)].height = t.height;
        m_blocks[size_t(first)].visible = true;
        placeTable(first, t, format);
        // Entered once, for the background pass to finish.
        if (!m_staleTables.contains(table))
            m_staleTables.append(table);
        return end;
    }

    t.heights.assign(size_t(rows), 0);
    t.rowPositions.assign(size_t(rows), 0);
    t.rowPositions[0] = topMargin + cellSpacing + border;
    std::vector<qint64> cellHeights;
    cellHeights.reserve(size_t(rows) * size_t(columns));
    std::vector<qint64> heightToDistribute(size_t(columns), 0);
    bool rowSpans = false;
    // Goes from top to bottom, as each row's position follows from the height of the one before.
    // The cells are laid out at their final width, which for a spanning cell includes the borders
    // and spacing between its columns.
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            t.rowPositions[size_t(r)] = t.rowPositions[size_t(r) - 1] + t.heights[size_t(r) - 1] + 2 * border + cellSpacing;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            const int rowSpan = cell.rowSpan();
            const int columnSpan = cell.columnSpan();
            if (columnSpan > 1 && cell.column() != c)
                continue;
            if (rowSpan > 1) {
                rowSpans = true;
                // A cell over several rows counts in the last of them, with the height the rows
                // above left over. For a cell of 50 px over a first row of 20 px, with borders of
                // 1 px and a spacing of 2 px, 50 - 24 leaves at least 26 px for the second row.
                if (cell.row() != r) {
                    if (cell.row() + rowSpan - 1 == r)
                        t.heights[size_t(r)] = fxRound(qMax(t.heights[size_t(r)], heightToDistribute[size_t(c)]));
                    continue;
                }
            }
            const qint64 topPadding = paddings(cell, QTextFormat::TableCellTopPadding);
            const qint64 bottomPadding = paddings(cell, QTextFormat::TableCellBottomPadding);
            const qint64 widthPadding = paddings(cell, QTextFormat::TableCellLeftPadding)
                    + paddings(cell, QTextFormat::TableCellRightPadding);
            const qint64 cellWidth = t.columnPositions[size_t(c + columnSpan - 1)] + widths[size_t(c + columnSpan - 1)]
                    - t.columnPositions[size_t(c)] - widthPadding;
            qint64 unusedMinimum = 0;
            qint64 unusedMaximum = 0;
            const qint64 flow = layCell(table, cell, cellWidth, &unusedMinimum, &unusedMaximum);
            const qint64 height = fxRound(flow + bottomPadding + topPadding);
            if (rowSpan > 1)
                heightToDistribute[size_t(c)] = height;
            else
                t.heights[size_t(r)] = qMax(t.heights[size_t(r)], height);
            cellHeights.push_back(flow);
            t.cellFlow[size_t(r) * size_t(columns) + size_t(c)] = flow;
        }
        if (rowSpans) {
            const qint64 effective = t.heights[size_t(r)] + 2 * border + cellSpacing;
            for (int c = 0; c < columns; ++c)
                heightToDistribute[size_t(c)] = qMax<qint64>(heightToDistribute[size_t(c)] - effective, 0);
        }
    }

    t.offsets.assign(size_t(rows) * size_t(columns), 0);
    // cellHeights was filled in this same order with the same places left out, so a running index
    // finds each cell's height again.
    size_t cellIndex = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            const int rowSpan = cell.rowSpan();
            // The room from the top of the cell's first row to the bottom of its last. A text of
            // 20 px in 50 px is moved down 15 px when centred and 30 px when at the bottom. This
            // waits until all heights are known, since later rows can belong to the cell.
            const qint64 available = t.rowPositions[size_t(r + rowSpan - 1)] + t.heights[size_t(r + rowSpan - 1)]
                    - t.rowPositions[size_t(r)];
            const qint64 cellHeight = (cellIndex < cellHeights.size() ? cellHeights[cellIndex] : 0)
                    + paddings(cell, QTextFormat::TableCellTopPadding)
                    + paddings(cell, QTextFormat::TableCellBottomPadding);
            ++cellIndex;
            qint64 offset = 0;
            switch (cell.format().verticalAlignment()) {
            case QTextCharFormat::AlignMiddle:
                offset = (available - cellHeight) / 2;
                break;
            case QTextCharFormat::AlignBottom:
                offset = available - cellHeight;
                break;
            default:
                break;
            }
            // A spanning cell writes its offset into each place it covers, so that any of them
            // gives the same answer.
            for (int rd = 0; rd < rowSpan; ++rd) {
                for (int cd = 0; cd < cell.columnSpan(); ++cd)
                    t.offsets[size_t(c + cd) + size_t(r + rd) * size_t(columns)] = offset;
            }
        }
    }

    const qint64 bottom = t.bottomMargin + border + padding;
    t.height = t.rowPositions.back() + t.heights.back() + padding + border + cellSpacing + bottom;
    Block &head = m_blocks[size_t(first)];
    head.table = data;
    head.height = t.height;
    // Set by hand, since the first paragraph may itself be hidden while the table still takes its
    // room.
    head.visible = true;
    placeTable(first, t, format);
    return end;
}

// One cell's text changed: when the columns keep their widths, that cell and its row are laid out
// again and the rows below move; otherwise nothing is done and the whole table is laid out.
bool EditorDocumentLayout::layOneCell(int first, QTextTable *table, const QTextTableCell &cell, bool *columnsChanged)
{
    *columnsChanged = false;
    Table &t = *m_blocks[size_t(first)].table;
    // The numbers from the last full layout are of use only while the table has the same format
    // and size and no spans. On false, here or further down, the caller lays out the whole table,
    // which replaces whatever was changed until then.
    if (!t.simple || t.format != table->format() || t.rows != table->rows() || t.columns != table->columns()
            || t.rowStale.size() != size_t(t.rows) || cell.rowSpan() != 1
            || cell.columnSpan() != 1 || t.cellFlow.size() != size_t(t.rows) * size_t(t.columns)
            || t.cellWidthPadding.size() != t.cellFlow.size() || t.cellStart.size() != t.cellFlow.size())
        return false;
    const QTextCharFormat cellFormat = cell.format();
    // The other cells are not looked at again; the edit was in this one, so only its own borders
    // are tested.
    for (const int property : {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle,
                 QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle}) {
        if (cellFormat.hasProperty(property))
            return false;
    }
    const auto paddings = [&t](const QTextTableCell &of, QTextFormat::Property property) {
        return cellPaddingOf(of.format(), property, t.cellPadding);
    };
    const int row = cell.row();
    const int column = cell.column();
    const size_t columns = size_t(t.columns);
    const size_t index = size_t(row) * columns + size_t(column);
    qint64 cellMinimum = 0;
    qint64 cellMaximum = 0;
    ViewRows kept;
    m_rowUpdates.clear();
    m_rowMoves.clear();
    // First at the widest width, to learn the new narrowest and widest widths of this cell. Those
    // of the other cells are still in the record.
    layCell(table, cell, fixedMax, &cellMinimum, &cellMaximum);
    t.cellMinimum[index] = cellMinimum;
    t.cellMaximum[index] = cellMaximum;
    // The column's narrowest and widest contents, row by row as the whole table gathers them.
    // The paddings are those the cells were measured with: a cell's format changes only with an
    // edit of that cell, which measures it again.
    t.cellWidthPadding[index] = paddings(cell, QTextFormat::TableCellLeftPadding)
            + paddings(cell, QTextFormat::TableCellRightPadding);
    // Follows layTable in its order and rounding. A different result for the same contents would
    // look like a change of the columns and lay out far more than the one cell.
    qint64 columnMin = 64;
    qint64 columnMax = fixedMax;
    for (int r = 0; r < t.rows; ++r) {
        const size_t at = size_t(r) * columns + size_t(column);
        const qint64 widthPadding = t.cellWidthPadding[at];
        columnMin = fxCeil(qMax(columnMin, t.cellMinimum[at] + widthPadding));
        qint64 maxW = columnMax;
        if (t.cellMaximum[at] != fixedMax)
            maxW = maxW == fixedMax ? t.cellMaximum[at] + widthPadding : qMax(maxW, t.cellMaximum[at] + widthPadding);
        if (maxW == fixedMax)
            continue;
        maxW = fxCeil(maxW);
        if (columnMax != fixedMax)
            maxW = qMax(columnMax, maxW);
        columnMax = qMax(columnMin, maxW);
    }
    // Copies, because shareOutWidths writes to the narrowest widths while the record has to keep
    // what was measured.
    std::vector<qint64> minWidths = t.contentMin;
    std::vector<qint64> maxWidths = t.contentMax;
    minWidths[size_t(column)] = columnMin;
    maxWidths[size_t(column)] = columnMax;
    std::vector<qint64> widths(columns, 0);
    const QTextTableFormat format = table->format();
    shareOutWidths(widths, minWidths, maxWidths, format.columnWidthConstraints().size() == t.columns
                    ? format.columnWidthConstraints()
                    : [&] {
                          QList<QTextLength> constraints = format.columnWidthConstraints();
                          constraints.resize(t.columns);
                          return constraints;
                      }(),
            t.remaining, format.width().type() == QTextLength::VariableLength);
    *columnsChanged = widths != t.widths;
    if (*columnsChanged) {
        // New column widths: the cells of the columns that changed are laid out again, this row's
        // now, the others' when they are needed.
        std::vector<qint64> positions(columns, 0);
        positions[0] = t.columnPositions[0];
        for (size_t i = 1; i < columns; ++i)
            positions[i] = positions[i - 1] + widths[i - 1] + 2 * t.border + t.cellSpacing;
        const qint64 contentsWidth = positions.back() + widths.back() + t.padding + t.border + t.cellSpacing
                - (t.leftMargin + t.padding + t.border);
        // Too wide for the page: the whole table again, with words broken anywhere.
        if (document()->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere
                && contentsWidth > t.frameContents)
            return false;
        std::vector<char> changed(columns, 0);
        for (size_t i = 0; i < columns; ++i)
            changed[i] = widths[i] != t.widths[i];
        // The order counts. The rows in view are recorded while the old widths and lines exist;
        // then the new widths are stored, and last markRowsStale clears the lines that no longer
        // fit.
        keepRowsInView(first, t, changed, kept);
        t.widths = widths;
        t.columnPositions = positions;
        placeTable(first, t, format);
        markRowsStale(first, t, changed);
    }
    t.contentMin[size_t(column)] = columnMin;
    t.contentMax[size_t(column)] = columnMax;

    const qint64 widthPadding = t.cellWidthPadding[index];
    qint64 unusedMinimum = 0;
    qint64 unusedMaximum = 0;
    {
        // Now the edited cell at its real width. Its shaped text is kept when the rows in view
        // were recorded, as it is about to be painted.
        const KeepGlyphs keep(this, kept.from >= 0);
        t.cellFlow[index] = layCell(table, cell, t.widths[size_t(column)] - widthPadding, &unusedMinimum, &unusedMaximum);
        // A stale row needs its other stale cells laid out as well; a current one only has its
        // height worked out again from what is known.
        if (t.rowStale[size_t(row)])
            layRow(t, table, row);
        else
            settleRow(t, table, row);
    }
    // Comes after the edited row is settled, because the places of the rows below depend on its
    // height.
    if (*columnsChanged)
        layRowsInView(first, table, t, row, column, kept);
    m_blocks[size_t(first)].height = t.height;
    if (t.staleCount > 0) {
        // A short table is finished at once, a long one is left to the background pass and to the
        // paints that need its rows.
        if (t.rows < lazyRows)
            freshenRows(first, table, 0, noLimit, noLimit);
        else if (!m_staleTables.contains(table))
            m_staleTables.append(table);
    }
    return true;
}

// The row's height from its cells' flows, the rows below moved, and its cells' vertical alignment.
void EditorDocumentLayout::settleRow(Table &t, QTextTable *table, int row)
{
    // Works from the heights in t.cellFlow, so each cell of the row must have its own there first.
    // A new row height moves the rows below one by one and changes the table's height. The caller
    // then passes that on to the tree with setAdvance.
    const size_t columns = size_t(t.columns);
    qint64 height = 0;
    std::vector<qint64> cellHeights(columns, 0);
    std::vector<int> alignments(columns, 0);
    for (size_t c = 0; c < columns; ++c) {
        const QTextCharFormat format = table->cellAt(row, int(c)).format();
        cellHeights[c] = t.cellFlow[size_t(row) * columns + c]
                + cellPaddingOf(format, QTextFormat::TableCellTopPadding, t.cellPadding)
                + cellPaddingOf(format, QTextFormat::TableCellBottomPadding, t.cellPadding);
        alignments[c] = int(format.verticalAlignment());
        height = qMax(height, fxRound(cellHeights[c]));
    }
    const qint64 change = height - t.heights[size_t(row)];
    if (change != 0) {
        t.heights[size_t(row)] = height;
        for (int r = row + 1; r < t.rows; ++r)
            t.rowPositions[size_t(r)] += change;
        t.height += change;
    }
    // The offsets depend on the final height of the row and therefore come last, for the cells
    // that did not change too.
    for (size_t c = 0; c < columns; ++c) {
        qint64 offset = 0;
        if (alignments[c] == QTextCharFormat::AlignMiddle)
            offset = (height - cellHeights[c]) / 2;
        else if (alignments[c] == QTextCharFormat::AlignBottom)
            offset = height - cellHeights[c];
        t.offsets[c + size_t(row) * columns] = offset;
    }
}

// A stale row's cells laid out at their columns' widths.
void EditorDocumentLayout::layRow(Table &t, QTextTable *table, int row)
{
    const size_t columns = size_t(t.columns);
    for (size_t c = 0; c < columns; ++c) {
        // A column that is not stale keeps the height its cell has; after a change of widths these
        // are the columns that stayed as they were.
        if (!t.staleColumns[c])
            continue;
        const QTextTableCell cell = table->cellAt(row, int(c));
        const QTextCharFormat format = cell.format();
        const qint64 widthPadding = cellPaddingOf(format, QTextFormat::TableCellLeftPadding, t.cellPadding)
                + cellPaddingOf(format, QTextFormat::TableCellRightPadding, t.cellPadding);
        qint64 unusedMinimum = 0;
        qint64 unusedMaximum = 0;
        t.cellFlow[size_t(row) * columns + c]
                = layCell(table, cell, t.widths[c] - widthPadding, &unusedMinimum, &unusedMaximum);
    }
    settleRow(t, table, row);
    if (t.rowStale[size_t(row)]) {
        t.rowStale[size_t(row)] = 0;
        --t.staleCount;
    }
    // Moves past the rows that are done, so that the next pass starts where work is left.
    while (t.firstStale < t.rows && !t.rowStale[size_t(t.firstStale)])
        ++t.firstStale;
    // The column marks apply to all rows together, so they can be cleared only when the last stale
    // row is gone.
    if (t.staleCount <= 0) {
        t.staleCount = 0;
        std::fill(t.staleColumns.begin(), t.staleColumns.end(), 0);
        m_staleTables.removeAll(table);
    }
}

// The part of the document a text editor showing it has in view, or nothing when no view is known.
QTextEdit *EditorDocumentLayout::viewOf() const
{
    // The document of a QTextEdit has the editor's text control as its parent, and that in turn
    // the editor. Any other parent, a document the editor no longer shows and a hidden editor give
    // null.
    QObject *control = document()->parent();
    auto *edit = control ? qobject_cast<QTextEdit *>(control->parent()) : nullptr;
    return edit && edit->document() == document() && edit->isVisible() ? edit : nullptr;
}

QRectF EditorDocumentLayout::viewRect() const
{
    const QTextEdit *edit = viewOf();
    if (!edit)
        return QRectF();
    const QScrollBar *across = edit->horizontalScrollBar();
    // In a right-to-left editor the scroll bar runs the other way, so the left edge is counted
    // back from its maximum.
    const int x = edit->isRightToLeft() ? across->maximum() - across->value() : across->value();
    return QRectF(x, edit->verticalScrollBar()->value(), edit->viewport()->width(), edit->viewport()->height());
}

// Whether moving a band of rows' pixels up or down in the view gives the pixels drawing them there
// gives: an opaque plain background, whole device pixels, and nothing fixed to the table's top.
bool EditorDocumentLayout::viewMovesPixels(const Table &t) const
{
    const QTextEdit *edit = viewOf();
    const QWidget *viewport = edit ? edit->viewport() : nullptr;
    if (!viewport || !viewport->updatesEnabled() || !viewport->autoFillBackground() || viewport->graphicsEffect())
        return false;
    const qreal ratio = viewport->devicePixelRatioF();
    // At a ratio of 1.5, a move by one pixel of the layout is one and a half on the device, and
    // the moved pixels would differ from drawn ones.
    if (ratio != std::floor(ratio) || viewport->palette().brush(viewport->backgroundRole()).style() != Qt::SolidPattern)
        return false;
    // A pattern or gradient behind the table is fixed to the table's top and would wrongly travel
    // with the rows. A single colour looks the same at any height.
    const Qt::BrushStyle background = t.format.background().style();
    return background == Qt::NoBrush || background == Qt::SolidPattern;
}

// Moves the bands of rows a key moved up or down, in the view's own pixels (as its scrolling moves
// them); what comes into view with them is repainted by the view.
void EditorDocumentLayout::moveRowsInView()
{
    // Taken out of the member first, so that it is empty for the next edit on each way out of this
    // method.
    const std::vector<RowMove> moves = std::move(m_rowMoves);
    m_rowMoves.clear();
    if (moves.empty())
        return;
    QTextEdit *edit = viewOf();
    QWidget *viewport = edit ? edit->viewport() : nullptr;
    const QRectF view = viewRect();
    for (const RowMove &move : moves) {
        // The area covers the old and the new place: a band from 100 to 200 that moves down by 20
        // gives 100 to 220. Scrolling within it moves the band and has the strip it leaves behind
        // repainted.
        const qreal top = qMin(move.top, move.top + move.dy);
        const qreal bottom = qMax(move.bottom, move.bottom + move.dy);
        if (!viewport || !view.isValid()) {
            // Without a view to scroll, the same area is repainted.
            emit update(QRectF(0, top, 1e9, bottom - top));
            continue;
        }
        const int y0 = int(qBound(0.0, std::floor(top - view.top()), qreal(viewport->height())));
        const int y1 = int(qBound(0.0, std::ceil(bottom - view.top()), qreal(viewport->height())));
        if (y1 > y0)
            viewport->scroll(0, move.dy, QRect(0, y0, viewport->width(), y1 - y0));
    }
}

namespace {

bool plainLeftLines(const QTextLayout *layout)
{
    // The lines of such a paragraph begin at the same place however wide the column is, so a line
    // with the same text keeps its pixels when only the right side moves.
    const QTextOption option = layout->textOption();
    const Qt::Alignment align = option.alignment() & Qt::AlignHorizontal_Mask;
    return option.textDirection() == Qt::LeftToRight && (align & Qt::AlignLeft) && !(align & Qt::AlignJustify);
}

} // namespace

// Before new column widths are applied: the rows a view shows, with their places and, in the
// columns whose widths change, their lines, so that what stays can be left on screen.
void EditorDocumentLayout::keepRowsInView(int first, const Table &t, const std::vector<char> &changed, ViewRows &kept)
{
    kept = ViewRows();
    // A short table lays out all its rows now, those above the view too: everything may move.
    if (t.rows < lazyRows)
        return;
    const QRectF view = viewRect();
    if (!view.isValid() || t.rows <= 0 || t.rowStale.size() != size_t(t.rows) || t.cellStart.size() != size_t(t.rows) * size_t(t.columns))
        return;
    const qint64 top = m_frameTop + prefix(first);
    // The borders and spacing around a row and one pixel more, so that a row which shows no more
    // than its border is counted too.
    const qint64 reach = 2 * t.border + t.cellSpacing + 64;
    // The last row that begins at or above the height; a height above the first row gives 0.
    const auto rowAt = [&t](qint64 y) {
        const auto it = std::upper_bound(t.rowPositions.begin(), t.rowPositions.end(), y);
        return it == t.rowPositions.begin() ? 0 : int(it - t.rowPositions.begin()) - 1;
    };
    const qint64 viewTop = fx(view.top()) - top;
    const qint64 viewBottom = fx(view.bottom()) - top;
    // The table lies wholly outside the view, so there is nothing on screen to keep.
    if (viewBottom + reach < 0 || viewTop - reach > t.height)
        return;
    const int from = rowAt(viewTop - reach);
    const int to = rowAt(viewBottom + reach);
    if (to < from || to - from > 200)
        return;
    const size_t columns = size_t(t.columns);
    kept.from = from;
    kept.to = to;
    kept.x = t.x;
    kept.width = t.width;
    kept.widths = t.widths;
    kept.positions = t.columnPositions;
    // These are copies because the arrays in t are overwritten before layRowsInView compares old
    // with new.
    kept.heights.assign(t.heights.begin() + from, t.heights.begin() + to + 1);
    kept.offsets.assign(t.offsets.begin() + ptrdiff_t(size_t(from) * columns),
            t.offsets.begin() + ptrdiff_t(size_t(to + 1) * columns));
    kept.tops.assign(t.rowPositions.begin() + from, t.rowPositions.begin() + to + 1);
    kept.known.assign(size_t(to - from + 1) * columns, 0);
    kept.stale.assign(t.rowStale.begin() + from, t.rowStale.begin() + to + 1);
    kept.movable = viewMovesPixels(t);
    // The lines of all cells lie in one list. Each entry tells where a cell's lines begin, and one
    // more at the end closes the last cell.
    kept.lineStart.assign(size_t(to - from + 1) * columns + 1, 0);
    QTextBlock block;
    for (int r = from; r <= to; ++r) {
        for (size_t c = 0; c < columns; ++c) {
            const size_t at = size_t(r - from) * columns + c;
            kept.lineStart[at] = int(kept.lines.size());
            // Old lines matter only in columns whose width changes, and a stale row has no valid
            // lines to compare with.
            if (!changed[c] || t.rowStale[size_t(r)])
                continue;
            const size_t cell = size_t(r) * columns + c;
            const int begin = t.cellStart[cell];
            const int end = cell + 1 < t.cellStart.size() ? t.cellStart[cell + 1] : t.blocks;
            bool plain = true;
            block = document()->findBlockByNumber(first + begin);
            for (int i = begin; i < end && block.isValid() && plain; ++i, block = block.next()) {
                const QTextLayout *layout = block.layout();
                plain = plainLeftLines(layout);
                for (int l = 0; l < layout->lineCount() && plain; ++l) {
                    const QTextLine line = layout->lineAt(l);
                    kept.lines.push_back({i - begin, m_blocks[size_t(first + i)].cellY, line.textStart(),
                            line.textLength(), line.y(), line.height(), line.x(), line.naturalTextWidth()});
                }
            }
            // A cell whose text is not plain and left-aligned gives back the lines it added and is
            // marked as unknown, which later has it repainted whole.
            if (!plain)
                kept.lines.resize(size_t(kept.lineStart[at]));
            kept.known[at] = plain;
        }
    }
    kept.lineStart.back() = int(kept.lines.size());
}

// After new column widths: the rows in view are laid out now, and what a view repaints of them is
// what moved: rows that changed height and all below them, the edited row, the borders that moved,
// and in each cell of a changed column the lines from the first one that wraps differently.
void EditorDocumentLayout::layRowsInView(
        int first, QTextTable *table, Table &t, int editedRow, int editedColumn, const ViewRows &kept)
{
    m_rowUpdates.clear();
    m_rowMoves.clear();
    // Without recorded rows, or when the table moved sideways, there are no pixels worth keeping.
    // The lists stay empty and documentChanged repaints from the table's top down.
    if (kept.from < 0 || kept.to >= t.rows || t.x != kept.x)
        return;
    const int from = kept.from;
    const int to = kept.to;
    const size_t columns = size_t(t.columns);
    {
        // The rows are laid out before anything is compared, and keep their shaped text for the
        // repaint that follows.
        const KeepGlyphs keep(this, true);
        for (int r = from; r <= to; ++r) {
            if (t.rowStale[size_t(r)])
                layRow(t, table, r);
        }
    }
    const qint64 top = m_frameTop + prefix(first);
    const qint64 margin = 2 * 64; // whole pixels of the drawn table, and antialiased edges
    // Adds an area measured from the table's top left corner. The smallest number as the left side
    // means the edge of the document, and noLimit means no end to the right or downwards.
    const auto add = [&](qint64 x0, qint64 y0, qint64 x1, qint64 y1) {
        const qreal left = x0 == std::numeric_limits<qint64>::min() ? 0 : real(t.x + x0);
        const qreal width = x1 == noLimit ? 1e9 : real(t.x + x1) - left;
        const qreal height = y1 == noLimit ? 1e9 : real(y1 - y0);
        m_rowUpdates.push_back(QRectF(left, real(top + y0), width, height));
    };
    constexpr qint64 whole = std::numeric_limits<qint64>::min();
    const qint64 border = t.border;
    // Above the rows in view nothing moved; whatever lies there is laid out when drawn.
    if (from > 0)
        add(whole, -margin, noLimit, t.rowPositions[size_t(from)] - border);
    // The table's right edge, from its top down.
    const qint64 oldRight = kept.x + kept.width;
    const qint64 newRight = t.x + t.width;
    if (oldRight != newRight) {
        // Starts at the nearer of the two ends of the last column, so that the border is covered
        // both where it was and where it is now.
        const qint64 lastEnd = qMin(kept.positions.back() + kept.widths.back(), t.columnPositions.back() + t.widths.back());
        add(lastEnd - border - margin, -margin, qMax(oldRight, newRight) - t.x + margin, noLimit);
    }
    const std::vector<qint64> &heights = kept.heights;
    const std::vector<qint64> &oldTops = kept.tops;
    // Rows that only moved keep their pixels: the view moves them in bands, each between two rows
    // that are repainted whole (the edited row, rows of a new height). Each band's top and bottom
    // lie on the borders of those rows, which are repainted with them.
    struct Band
    {
        qint64 top;
        qint64 bottom;
        qint64 dy;
    };
    std::vector<Band> bands;
    const bool movable = kept.movable && kept.stale.size() == heights.size();
    qint64 bandTop = whole;
    // How far the present band moves. A row that grows from 20 to 40 px is repainted whole, and
    // the rows after it form a band that moves down by 20 px.
    qint64 bandShift = t.rowPositions[size_t(from)] - oldTops[0];
    for (int r = from; r <= to; ++r) {
        const size_t k = size_t(r - from);
        const qint64 rowTop = t.rowPositions[size_t(r)] - border - margin;
        const qint64 rowBottom = t.rowPositions[size_t(r)] + t.heights[size_t(r)] + border + margin;
        const qint64 shift = t.rowPositions[size_t(r)] - oldTops[k];
        const bool resized = t.heights[size_t(r)] != heights[k];
        // Pixels move by whole pixels only, and a row can join a band only with that band's shift.
        // A row that fits neither rule has everything from its top down repainted, or the whole
        // view when a band above it has moved already.
        if (!movable || shift != bandShift || shift % 64 != 0 || (t.heights[size_t(r)] - heights[k]) % 64 != 0) {
            if (shift != 0 || resized) {
                // It and everything below moved; with bands above it, from the top of the view.
                add(whole, bands.empty() && bandShift == 0 ? rowTop : -margin, noLimit, noLimit);
                return;
            }
        } else if (resized || kept.stale[k]) {
            // The band ends at this row's old upper border, and the next begins under its old
            // lower one. Band edges are old places; the shift leads to the new ones.
            if (bandShift != 0)
                bands.push_back({bandTop, oldTops[k] - border, bandShift});
            add(whole, rowTop, noLimit, rowBottom);
            bandTop = oldTops[k] + heights[k] + border;
            bandShift += t.heights[size_t(r)] - heights[k];
            continue;
        }
        if (r == editedRow) {
            // The edited cell; the other cells of its row as those of any other row.
            const size_t c = size_t(editedColumn);
            add(qMin(kept.positions[c], t.columnPositions[c]) - border - margin, rowTop,
                    qMax(kept.positions[c] + kept.widths[c], t.columnPositions[c] + t.widths[c]) + border + margin,
                    rowBottom);
        }
        for (size_t c = 0; c < columns; ++c) {
            if (r == editedRow && c == size_t(editedColumn))
                continue;
            const qint64 oldLeft = kept.positions[c];
            const qint64 oldEnd = oldLeft + kept.widths[c];
            const qint64 newLeft = t.columnPositions[c];
            const qint64 newEnd = newLeft + t.widths[c];
            // A column that kept its place and width needs nothing in this row.
            if (oldLeft == newLeft && oldEnd == newEnd)
                continue;
            const qint64 x0 = qMin(oldLeft, newLeft) - border - margin;
            const qint64 x1 = qMax(oldEnd, newEnd) + border + margin;
            const size_t at = k * columns + c;
            // Text that moved sideways or by its vertical alignment, or whose old lines are
            // unknown, is repainted with the whole cell.
            if (oldLeft != newLeft || !kept.known[at] || kept.offsets[at] != t.offsets[size_t(r) * columns + c]) {
                add(x0, rowTop, x1, rowBottom);
                continue;
            }
            // The border after it moved; of its text, what wraps differently.
            add(qMin(oldEnd, newEnd) - border - margin, rowTop, x1, rowBottom);
            const size_t cell = size_t(r) * columns + c;
            const int begin = t.cellStart[cell];
            const int end = cell + 1 < t.cellStart.size() ? t.cellStart[cell + 1] : t.blocks;
            qint64 differs = noLimit; // from the cell's top
            int line = kept.lineStart[at];
            const int lineEnd = kept.lineStart[at + 1];
            QTextBlock block = document()->findBlockByNumber(first + begin);
            // Goes through old and new lines side by side up to the first difference. From there
            // down the cell is repainted; the lines above keep their pixels.
            for (int i = begin; i < end && block.isValid() && differs == noLimit; ++i, block = block.next()) {
                const QTextLayout *layout = block.layout();
                const qint64 blockY = m_blocks[size_t(first + i)].cellY;
                int l = 0;
                for (; l < layout->lineCount(); ++l, ++line) {
                    const QTextLine now = layout->lineAt(l);
                    // The paragraph has more lines than it had. The repaint starts with the line
                    // before the added one.
                    if (line >= lineEnd || kept.lines[size_t(line)].block != i - begin) {
                        differs = blockY + (l > 0 ? fx(layout->lineAt(l - 1).y()) : 0);
                        break;
                    }
                    const ViewRows::Line &was = kept.lines[size_t(line)];
                    // The paragraph itself moved within the cell, so the repaint starts at the
                    // higher of its two places.
                    if (was.blockY != blockY) {
                        differs = qMin(was.blockY, blockY);
                        break;
                    }
                    if (was.textStart != now.textStart() || was.textLength != now.textLength() || was.y != now.y()
                            || was.height != now.height() || was.x != now.x() || was.naturalWidth != now.naturalTextWidth()
                            || !plainLeftLines(layout)) {
                        differs = blockY + (l > 0 ? fx(layout->lineAt(l - 1).y()) : 0);
                        break;
                    }
                }
                if (differs == noLimit && line < lineEnd && kept.lines[size_t(line)].block == i - begin)
                    differs = blockY + (l > 0 ? fx(layout->lineAt(l - 1).y()) : 0); // it had more lines
            }
            if (differs != noLimit) {
                // differs counts from the top of the cell's text, but areas count from the table's
                // top, so the cell's own place is added.
                const qint64 cellTop = fx(cellOrigin(t, table, table->cellAt(r, int(c))).y());
                add(x0, cellTop + differs - margin, x1, rowBottom);
            }
        }
    }
    if (bandShift != 0)
        bands.push_back({bandTop, noLimit, bandShift});
    // Below the rows in view, and the paragraph that sits at the table's bottom right (moved with
    // the last band, unless the table's width changed).
    if (bandShift == 0 || oldRight != newRight)
        add(whole, t.rowPositions[size_t(to)] + t.heights[size_t(to)] + border, noLimit, noLimit);
    // Each band's pixels are moved before another band is moved over them.
    const qint64 drawnTop = fx(qreal(qRound(real(top)))); // the table is drawn from a whole pixel
    const auto bandTopAt = [&](const Band &b, qint64 dy) {
        return b.top == whole ? -1e9 : real(drawnTop + b.top + dy);
    };
    const auto bandBottomAt = [&](const Band &b, qint64 dy) {
        return b.bottom == noLimit ? 1e9 : real(drawnTop + b.bottom + dy);
    };
    // Puts the moves in an order in which no band lands on pixels that another has yet to move.
    // When two bands go down by 20 px, the lower one goes first. A band is taken as soon as its
    // target is clear of the old places of those still waiting.
    std::vector<char> moved(bands.size(), 0);
    for (size_t done = 0; done < bands.size();) {
        const size_t before = done;
        for (size_t i = 0; i < bands.size(); ++i) {
            if (moved[i])
                continue;
            const qreal destTop = bandTopAt(bands[i], bands[i].dy);
            const qreal destBottom = bandBottomAt(bands[i], bands[i].dy);
            bool free = true;
            for (size_t j = 0; j < bands.size() && free; ++j) {
                if (j != i && !moved[j])
                    free = bandBottomAt(bands[j], 0) <= destTop || bandTopAt(bands[j], 0) >= destBottom;
            }
            if (!free)
                continue;
            m_rowMoves.push_back({bandTopAt(bands[i], 0), bandBottomAt(bands[i], 0), int(bands[i].dy / 64)});
            moved[i] = 1;
            ++done;
        }
        if (done == before) {
            // Not expected: bands keep their order. Repaint what they cover instead.
            m_rowMoves.clear();
            add(whole, -margin, noLimit, noLimit);
            return;
        }
    }
}

// Every row is to be laid out again in the given columns; until then a row keeps the height it had.
// Their paragraphs lose their lines, so that a cursor moving into one asks this layout first. A row
// that is stale already lost them in the stale columns: only the rows laid out since, and the
// columns that were not stale, are walked.
void EditorDocumentLayout::markRowsStale(int first, Table &t, const std::vector<char> &columns)
{
    const size_t count = size_t(t.columns);
    std::vector<char> added(count, 0);
    bool anyAdded = false;
    for (size_t c = 0; c < count; ++c) {
        // Columns that become stale only now; in a row that was stale before, just these still
        // have lines to clear.
        added[c] = columns[c] && !t.staleColumns[c];
        anyAdded = anyAdded || added[c];
    }
    QTextBlock block;
    int at = -1; // the paragraph `block` is, counted from the table's first
    for (int r = 0; r < t.rows; ++r) {
        const bool stale = t.rowStale[size_t(r)];
        if (stale && !anyAdded)
            continue;
        const std::vector<char> &clear = stale ? added : columns;
        for (size_t c = 0; c < count; ++c) {
            if (!clear[c])
                continue;
            const size_t cell = size_t(r) * count + c;
            const int from = t.cellStart[cell];
            const int to = cell + 1 < t.cellStart.size() ? t.cellStart[cell + 1] : t.blocks;
            for (int i = from; i < to; ++i) {
                // A cell's paragraphs were laid out by this layout, which noted their layouts.
                if (QTextLayout *layout = m_blocks[size_t(first + i)].layout) {
                    layout->clearLayout();
                    continue;
                }
                // Near paragraphs by walking, far ones by looking up.
                if (at < 0 || i < at || i - at > 64) {
                    block = document()->findBlockByNumber(first + i);
                    at = i;
                }
                for (; at < i && block.isValid(); ++at)
                    block = block.next();
                if (block.isValid())
                    block.clearLayout();
            }
        }
    }
    // The marks are set after the walk, which needs to know what was stale before.
    for (size_t c = 0; c < count; ++c) {
        if (columns[c])
            t.staleColumns[c] = 1;
    }
    std::fill(t.rowStale.begin(), t.rowStale.end(), 1);
    t.staleCount = t.rows;
    t.firstStale = 0;
}

// Where each cell's paragraphs begin, from what measuring the cells noted in each paragraph.
void EditorDocumentLayout::findCellStarts(int first, Table &t)
{
    const size_t cells = size_t(t.rows) * size_t(t.columns);
    t.cellStart.assign(cells, -1);
    for (int i = 0; i < t.blocks && first + i < int(m_blocks.size()); ++i) {
        const Block &data = m_blocks[size_t(first + i)];
        if (data.cellRow < 0 || data.cellColumn < 0 || data.cellRow >= t.rows || data.cellColumn >= t.columns)
            continue;
        const size_t cell = size_t(data.cellRow) * size_t(t.columns) + size_t(data.cellColumn);
        // Paragraphs come in document order, so the first one found for a cell is where the cell
        // begins.
        if (t.cellStart[cell] < 0)
            t.cellStart[cell] = i;
    }
    // Cells follow each other row by row; one that was not seen starts where the next one does.
    int next = t.blocks;
    // Goes backwards so that a missing start can take that of the next cell. In a table of 3
    // paragraphs, the starts 0, -1 and 2 become 0, 2 and 2, and the middle cell then covers
    // nothing.
    for (size_t cell = cells; cell-- > 0;) {
        if (t.cellStart[cell] < 0 || t.cellStart[cell] > next)
            t.cellStart[cell] = next;
        next = t.cellStart[cell];
    }
}

// Where a table lies across the frame and how wide it is, from its columns.
void EditorDocumentLayout::placeTable(int first, Table &t, const QTextTableFormat &format)
{
    // Includes padding and border, as the position of the first column does on the left side.
    const qint64 rightMargin = t.rightMargin + t.padding + t.border;
    t.width = t.columnPositions.back() + t.widths.back() + t.padding + t.border + t.cellSpacing + rightMargin;
    // Placed at the left of the text area, or aligned when there is room.
    t.x = m_frameLeft;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (m_frameRight - m_frameLeft > t.width) {
        if (align & Qt::AlignRight)
            t.x += m_frameRight - t.width;
        else if (align & Qt::AlignHCenter)
            t.x += (m_frameRight - t.width) / 2;
    }
    // The width goes into the record of the first paragraph, where contentsWidth finds it like
    // that of a wide paragraph. A table that was the widest item and shrank marks the known width
    // as out of date.
    Block &head = m_blocks[size_t(first)];
    const qint64 oldWidth = head.width;
    head.width = t.width;
    if (head.width >= m_widestBlock)
        m_widestBlock = head.width;
    else if (oldWidth >= m_widestBlock)
        m_widestValid = false;
    // An empty paragraph right after the table sits at its bottom right.
    const int end = first + t.blocks;
    if (end < int(m_blocks.size()) && m_blocks[size_t(end)].emptyAfterTable && !m_blocks[size_t(end)].emptyBeforeTable)
        m_blocks[size_t(end)].x = t.x + t.width;
}

// Lays out the stale rows of the table at paragraph `first` from row `fromRow` on, while their tops
// lie above `untilY` (from the table's top) and the budget lasts. Returns the top in the document
// of the first row whose height changed, or noLimit.
qint64 EditorDocumentLayout::freshenRows(int first, QTextTable *table, int fromRow, qint64 untilY, qint64 budgetNs)
{
    Table &t = *m_blocks[size_t(first)].table;
    if (t.staleCount <= 0 || t.rowStale.size() != size_t(t.rows))
        return noLimit;
    QElapsedTimer timer;
    timer.start();
    qint64 changedTop = noLimit;
    int done = 0;
    // Each row's top is read in its own turn, because a row laid out just before may have moved
    // it.
    for (int r = qMax(fromRow, t.firstStale); r < t.rows && t.staleCount > 0; ++r) {
        if (t.rowPositions[size_t(r)] > untilY)
            break;
        if (!t.rowStale[size_t(r)])
            continue;
        // The first row is laid out whatever the budget, so that each slice gets something done.
        if (budgetNs != noLimit && done++ > 0 && timer.nsecsElapsed() > budgetNs)
            break;
        const qint64 height = t.heights[size_t(r)];
        layRow(t, table, r);
        // A stale row was never drawn; only a height that was guessed wrong moves what is drawn.
        if (t.heights[size_t(r)] != height)
            changedTop = qMin(changedTop, t.rowPositions[size_t(r)] - t.border - 64);
    }
    // The sums are corrected once for all the rows done. The table's own top depends on what lies
    // above it and stays the same, so the place returned below is still right.
    m_blocks[size_t(first)].height = t.height;
    setAdvance(first);
    return changedTop == noLimit ? noLimit : m_frameTop + prefix(first) + changedTop;
}

// The first paragraph of a table with stale rows, when it is laid out; else -1.
int EditorDocumentLayout::staleTableHead(QTextTable *table) const
{
    if (!table || table->parentFrame() != document()->rootFrame())
        return -1;
    const int head = document()->findBlock(table->firstPosition()).blockNumber();
    // An edit may have moved the table past the laid out part again. It is then dropped from the
    // list, and layTable enters it anew when it leaves rows stale.
    if (head < 0 || head >= m_laidOut || !m_blocks[size_t(head)].table || m_blocks[size_t(head)].table->staleCount <= 0)
        return -1;
    return head;
}

// The background's share: stale rows, table by table, while the budget lasts. Returns the top of
// the first row laid out, or noLimit.
qint64 EditorDocumentLayout::freshenStaleTables(qint64 budgetNs)
{
    QElapsedTimer timer;
    timer.start();
    qint64 top = noLimit;
    while (!m_staleTables.isEmpty()) {
        QTextTable *table = m_staleTables.first();
        const int head = staleTableHead(table);
        if (head < 0) {
            m_staleTables.removeFirst();
            continue;
        }
        // The budget is for all the tables together, so each gets what the ones before left over.
        const qint64 left = budgetNs == noLimit ? noLimit : budgetNs - timer.nsecsElapsed();
        if (left <= 0)
            break;
        top = qMin(top, freshenRows(head, table, 0, noLimit, left));
        // Stale rows are left, so the time ran out within this table. It stays first in the list,
        // and the next slice goes on with it.
        if (m_blocks[size_t(head)].table->staleCount > 0)
            break;
        m_staleTables.removeAll(table); // a table laid out to its end has left the list already
    }
    return top;
}

void EditorDocumentLayout::freshenRowsFor(int first, QTextTable *table, int row) const
{
    // Lays out one stale row for a query. With the row's own top as the bound, rows that start
    // lower are left alone. The methods that ask are const, although the layout they need is made
    // on demand, hence the cast.
    const Table &t = *m_blocks[size_t(first)].table;
    if (row < 0 || row >= t.rows || t.staleCount <= 0 || size_t(row) >= t.rowStale.size() || !t.rowStale[size_t(row)])
        return;
    auto *self = const_cast<EditorDocumentLayout *>(this);
    notifyLater(self->freshenRows(first, table, row, t.rowPositions[size_t(row)], noLimit));
}

// The stale rows between two heights from the table's top, with the borders that reach into them.
void EditorDocumentLayout::freshenRowsIn(int first, QTextTable *table, qint64 fromY, qint64 untilY) const
{
    const Table &t = *m_blocks[size_t(first)].table;
    if (t.staleCount <= 0)
        return;
    const qint64 reach = 2 * t.border + t.cellSpacing + 64;
    // Takes the last row that starts at or above the range. The lower bound is widened by the same
    // reach, except for noLimit, where adding would overflow.
    const auto it = std::upper_bound(t.rowPositions.begin(), t.rowPositions.end(), fromY - reach);
    const int fromRow = it == t.rowPositions.begin() ? 0 : int(it - t.rowPositions.begin()) - 1;
    auto *self = const_cast<EditorDocumentLayout *>(this);
    notifyLater(self->freshenRows(first, table, fromRow, untilY == noLimit ? noLimit : untilY + reach, noLimit));
}

// As freshenRowsIn for the rows a paint is about to draw: what moves inside the clip is drawn where
// it now lies, so only what lies below the clip is reported.
void EditorDocumentLayout::freshenRowsToDraw(int first, QTextTable *table, qint64 top, const QRectF &clip) const
{
    const Table &t = *m_blocks[size_t(first)].table;
    if (t.staleCount <= 0)
        return;
    const qint64 reach = 2 * t.border + t.cellSpacing + 64;
    // The clip is measured from the table's top and widened by one pixel on each side, because the
    // table is drawn from a rounded place.
    const qint64 fromY = clip.isValid() ? fx(clip.top()) - 64 - top : 0;
    const qint64 untilY = clip.isValid() ? fx(clip.bottom()) + 64 - top : noLimit;
    const auto it = std::upper_bound(t.rowPositions.begin(), t.rowPositions.end(), fromY - reach);
    const int fromRow = it == t.rowPositions.begin() ? 0 : int(it - t.rowPositions.begin()) - 1;
    auto *self = const_cast<EditorDocumentLayout *>(this);
    const qint64 changed = self->freshenRows(first, table, fromRow, untilY == noLimit ? noLimit : untilY + reach, noLimit);
    if (changed != noLimit)
        notifyLater(clip.isValid() ? qMax(changed, fx(clip.bottom())) : changed);
}

// Rows laid out while being drawn or asked for move what lies below them: the view hears of it
// at the next turn of the event loop, not in the middle of its paint.
void EditorDocumentLayout::notifyLater(qint64 top) const
{
    if (top == noLimit)
        return;
    // Calls that come before the timer fires share a single notice from the topmost place
    // reported. Once it has fired, the next call starts afresh.
    m_notifyTop = m_notifyTimer.isActive() ? qMin(m_notifyTop, top) : top;
    m_notifyTimer.start(0, const_cast<EditorDocumentLayout *>(this));
}

// Draws the table's background and frame, then for each cell its border, fill and paragraphs. All
// places come from the record and nothing is laid out here: draw has already seen to the rows in
// the clip.
void EditorDocumentLayout::drawTable(QPainter *painter, const PaintContext &context, int first, QTextTable *table,
        qint64 top, const QRectF &frameRect) const
{
    const Table &t = *m_blocks[size_t(first)].table;
    if (t.rows <= 0)
        return;
    // Whole pixels, so that the borders of neighbouring cells meet.
    const QPointF off = QPointF(QPointF(real(t.x), real(top)).toPoint());
    const QRectF clip = context.clip;
    if (clip.isValid()
            && (off.y() > clip.bottom() || off.y() + real(t.height) < clip.top() || off.x() > clip.right()
                    || off.x() + real(t.width) < clip.left()))
        return;
    const QTextTableFormat format = table->format();
    const QRectF rect(off, QSizeF(real(t.width), real(t.height)));
    const qreal border = real(t.border);
    const QBrush background = format.background();
    if (background != Qt::NoBrush) {
        const QRectF area = rect.adjusted(real(t.leftMargin + t.border), real(t.topMargin + t.border),
                -real(t.rightMargin + t.border), -real(t.bottomMargin + t.border));
        painter->save();
        painter->setBrushOrigin(area.topLeft());
        painter->fillRect(area, background);
        painter->restore();
    }
    if (t.border != 0) {
        painter->save();
        painter->setBrush(Qt::lightGray);
        painter->setPen(Qt::NoPen);
        // drawEdges puts the right and bottom strips outside the rectangle it is given. A table
        // 100 px wide with a border of 1 px and no margins passes 98 + 1 = 99 px, and the right
        // strip then fills the last pixel.
        const qreal w = rect.width() - 2 * border - real(t.leftMargin) - real(t.rightMargin);
        const qreal h = rect.height() - 2 * border - real(t.topMargin) - real(t.bottomMargin);
        drawEdges(painter, QRectF(rect.left() + real(t.leftMargin), rect.top() + real(t.topMargin), w + border, h + border),
                border, format.borderBrush(), format.borderStyle());
        painter->restore();
    }

    // Selections of whole cells become the cells' own text.
    struct CellRange
    {
        int row = -1;
        int rows = 0;
        int column = -1;
        int columns = 0;
    };
    std::vector<CellRange> ranges(size_t(context.selections.size()));
    for (int i = 0; i < context.selections.size(); ++i) {
        const QTextCursor &cursor = context.selections.at(i).cursor;
        // A selection whose cursor is not in this table keeps the row -1 and is passed on to the
        // cells unchanged.
        if (cursor.currentTable() == table)
            cursor.selectedTableCells(&ranges[size_t(i)].row, &ranges[size_t(i)].rows, &ranges[size_t(i)].column,
                    &ranges[size_t(i)].columns);
    }

    // Only the rows in the clip, from the first row of any cell that reaches into it.
    int firstRow = 0;
    int lastRow = t.rows;
    if (clip.isValid()) {
        // The row before the first one that starts at or below the clip's top still reaches into
        // the clip. At the lower end one row more is taken, whose upper border may show.
        auto it = std::lower_bound(t.rowPositions.begin(), t.rowPositions.end(), fxTruncated(clip.top() - off.y()));
        if (it != t.rowPositions.end() && it != t.rowPositions.begin())
            firstRow = int(it - t.rowPositions.begin()) - 1;
        it = std::upper_bound(t.rowPositions.begin(), t.rowPositions.end(), fxTruncated(clip.bottom() - off.y()));
        if (it != t.rowPositions.end())
            lastRow = int(it - t.rowPositions.begin()) + 1;
        // A cell that spans rows is drawn from its first row, which can lie above the clip, so the
        // loop has to start there.
        for (int c = 0; c < t.columns; ++c)
            firstRow = qMin(firstRow, table->cellAt(firstRow, c).row());
    }
    for (int r = firstRow; r < lastRow; ++r) {
        if (t.staleCount > 0 && t.rowStale[size_t(r)])
            continue; // outside the clip: laid out when it comes in
        for (int c = 0; c < t.columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // Draws a spanning cell once, at the first place it covers.
            if (cell.row() != r || cell.column() != c)
                continue;
            const int row = cell.row();
            const int column = cell.column();
            const QRectF cellRect = QRectF(real(t.columnPositions[size_t(column)]), real(t.rowPositions[size_t(row)]),
                    real(t.columnPositions[size_t(column + cell.columnSpan() - 1)]
                            + t.widths[size_t(column + cell.columnSpan() - 1)] - t.columnPositions[size_t(column)]),
                    real(t.rowPositions[size_t(row + cell.rowSpan() - 1)] + t.heights[size_t(row + cell.rowSpan() - 1)]
                            - t.rowPositions[size_t(row)]))
                                            .translated(off);
            // The border lies outside cellRect and may be in the clip when the inside of the cell
            // is not.
            if (clip.isValid() && !cellRect.adjusted(-border, -border, border, border).intersects(clip))
                continue;
            PaintContext cellContext = context;
            if (!m_paintParts.empty()) {
                // Narrows the clip to the box around the repainted parts that touch this cell, and
                // skips a cell that none of them touches. When a key changes a few lines in many
                // rows, most of the text is passed over this way.
                const QRectF around = cellRect.adjusted(-border - 1, -border - 1, border + 1, border + 1);
                QRectF inCell;
                for (const QRectF &part : m_paintParts)
                    inCell |= part & around;
                if (inCell.isEmpty())
                    continue;
                cellContext.clip = clip.isValid() ? (inCell & clip) : inCell;
            }
            // A selection of whole cells is rewritten for each cell: inside the range its cursor
            // takes in the cell's text, outside it is cleared. cellContext is a copy, so the next
            // cell starts again from the original selections.
            for (int i = 0; i < cellContext.selections.size(); ++i) {
                const CellRange &range = ranges[size_t(i)];
                if (range.row == -1)
                    continue;
                if (r >= range.row && r < range.row + range.rows && c >= range.column && c < range.column + range.columns) {
                    int firstPosition = cell.firstPosition();
                    int lastPosition = cell.lastPosition();
                    if (firstPosition == lastPosition)
                        ++lastPosition; // an empty cell shows as selected too
                    cellContext.selections[i].cursor.setPosition(firstPosition);
                    cellContext.selections[i].cursor.setPosition(lastPosition, QTextCursor::KeepAnchor);
                } else {
                    cellContext.selections[i].cursor.clearSelection();
                }
            }
            if (t.border != 0) {
                // Cells take the table's border turned inside out.
                QTextFrameFormat::BorderStyle style = format.borderStyle();
                if (style == QTextFrameFormat::BorderStyle_Inset)
                    style = QTextFrameFormat::BorderStyle_Outset;
                else if (style == QTextFrameFormat::BorderStyle_Outset)
                    style = QTextFrameFormat::BorderStyle_Inset;
                const QBrush oldBrush = painter->brush();
                const QPen oldPen = painter->pen();
                // The rectangle starts one border up and to the left and is that much larger, so
                // the right and bottom strips begin exactly at the cell's edges.
                drawEdges(painter,
                        QRectF(cellRect.left() - border, cellRect.top() - border, cellRect.width() + border,
                                cellRect.height() + border),
                        border, format.borderBrush(), style);
                painter->setBrush(oldBrush);
                painter->setPen(oldPen);
            }
            const QBrush cellBackground = cell.format().background();
            const QPointF brushOrigin = painter->brushOrigin();
            if (cellBackground.style() != Qt::NoBrush) {
                painter->save();
                painter->setBrushOrigin(cellRect.topLeft());
                painter->fillRect(cellRect, cellBackground);
                painter->restore();
                // For a pattern or gradient the origin stays at the cell's corner while its
                // paragraphs are drawn, and is put back after the last of them.
                if (cellBackground.style() > Qt::SolidPattern)
                    painter->setBrushOrigin(cellRect.topLeft());
            }
            const QPointF origin = off + cellOrigin(t, table, cell);
            for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                const QTextBlock block = it.currentBlock();
                if (!block.isValid())
                    continue;
                const Block &data = m_blocks[size_t(block.blockNumber())];
                drawBlock(painter, cellContext, block, origin + QPointF(0, real(data.cellY)), frameRect, true, true);
            }
            if (cellBackground.style() > Qt::SolidPattern)
                painter->setBrushOrigin(brushOrigin);
        }
    }
}
