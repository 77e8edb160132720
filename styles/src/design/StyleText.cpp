// Text layout and drawing: plain strings measured with font metrics, rich
// documents built from the text's blocks when the tree asks for them.
#include <QtCore/QRegularExpression>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>

#include "StyleLayout_p.h"
#include "StyleObjectTree_p.h"
#include "StylePaintInfo_p.h"
#include "StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// Picks document layout over plain strings for the whole file. An object without a tree is
// measured as a plain string.
bool richText(const StyleObject *object)
{
    return object->tree() && object->tree()->usesAspectRatioFlags();
}

const StyleText *asText(const StyleShape *shape)
{
    // The type number guards the static_cast. Null and other shapes give null, which the callers
    // test before they read any text property.
    return shape && shape->type() == 14 ? static_cast<const StyleText *>(shape) : nullptr;
}

// Greedy packing of the words of every text line at width g; answers the number of lines.
int packedLines(const QList<QList<double>> &lines, double gap, double g)
{
    // For advances 30, 40 and 50 with gap 10, g = 80 gives 2 lines, since 30 + 10 + 40 just fits;
    // g = 79 gives 3.
    int count = 0;
    for (const QList<double> &words : lines) {
        if (words.isEmpty()) {
            ++count;
            continue;
        }
        double current = -1;
        for (double advance : words) {
            // The start value -1 makes the first word open a line. A word wider than g also gets a
            // line to itself, so the count alone does not show that every word fits.
            if (current >= 0 && current + gap + advance <= g) {
                current += gap + advance;
            } else {
                ++count;
                current = advance;
            }
        }
    }
    return count;
}

} // namespace

// A height of at most one line, negative ones included, returns the width of all words side by
// side. A greater height is turned into a line count, 50 over a line height of 20 giving 2, and
// the width is found by bisection over packedLines.
double textWidthForHeight(const QString &string, const QFontMetricsF &metrics, int flags, double height)
{
    const double lineHeight = metrics.height();
    if (lineHeight <= 0)
        return 0;
    const double gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    if (height <= lineHeight) {
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QStringList words = string.split(space, Qt::SkipEmptyParts);
        double width = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (i > 0)
                width += gap;
            width += metrics.boundingRect(QRectF(0, 0, 10000, 1000), flags, words.at(i)).width();
        }
        return width;
    }
    const int maxLines = int(height / lineHeight);
    if (maxLines <= 0)
        return 0;
    QList<QList<double>> lines;
    double total = 0;
    double widest = 0;
    int wordCount = 0;
    const QStringList textLines = string.split(QLatin1Char('\n'));
    for (const QString &line : textLines) {
        QList<double> advances;
        const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            const double advance = metrics.horizontalAdvance(word);
            advances << advance;
            total += advance;
            // The word count runs on across text lines, so total is the width of the whole text
            // set on one line. At that width no text line has to wrap, which makes it the upper
            // end of the search.
            if (wordCount++ > 0)
                total += gap;
            widest = qMax(widest, advance);
        }
        lines << advances;
    }
    // Without any words the search still needs a range. An empty string then ends at a width of
    // about 1.6.
    if (total == 0)
        total = 100;
    double lo = 1;
    double hi = total;
    double found = total;
    // found is the last width that fitted, or total if none did, as when the string has more line
    // breaks than maxLines allows. Advances 30, 40 and 50 with gap 10 and 2 lines start from total
    // 140 and end near 81.5; the exact answer is 80, and the one-pixel steps account for the
    // difference.
    while (hi - lo >= 1) {
        const double g = (lo + hi) / 2;
        if (packedLines(lines, gap, g) > maxLines) {
            lo = g + 1;
        } else {
            found = g;
            hi = g - 1;
        }
    }
    if (widest <= 0 && !string.trimmed().isEmpty())
        widest = metrics.horizontalAdvance(QLatin1Char('A'));
    // Packing accepts words wider than the line, so the widest word sets the lower bound here.
    return qMax(found, widest);
}

QSizeF fitDocumentWidth(QTextDocument *document, double maxHeight, double tolerance)
{
    document->setTextWidth(-1);
    const double ideal = document->idealWidth();
    document->setTextWidth(ideal);
    QSizeF best = document->documentLayout()->documentSize();
    // Nothing is wrapped at the ideal width, so a narrower document could not be lower, and the
    // search is skipped.
    if (best.height() > maxHeight)
        return best;
    double lo = 1;
    double hi = ideal;
    // A tolerance below a pixel would only spin.
    const double step = qMax(tolerance, 1.0);
    // Each layout halves the interval: an ideal width of 100 with tolerance 16 takes three. The
    // document stays at the last width tried, which need not be the one returned in best.
    while (hi - lo > step) {
        const double width = (lo + hi) / 2;
        document->setTextWidth(width);
        const QSizeF size = document->documentLayout()->documentSize();
        if (size.height() <= maxHeight) {
            best = size;
            hi = width;
        } else {
            lo = width;
        }
    }
    return best;
}

QRectF fitDocument(const QRectF &rect, QTextDocument *document, const QFont &font)
{
    QRectF r = rect;
    // With a negative width, the height of rect is the limit and one font line the tolerance. If
    // that height is -1 too, every document exceeds it and the unwrapped size comes back. With a
    // given width, the result has the width the lines really use, which can be smaller.
    if (r.width() < 0) {
        r.setSize(fitDocumentWidth(document, rect.height(), QFontMetricsF(font).height()));
    } else {
        document->setTextWidth(r.width());
        r.setSize(QSizeF(document->idealWidth(), document->documentLayout()->documentSize().height()));
    }
    return r;
}

void buildTextDocument(QTextDocument *document, const StyleShape *text, const QFont &font, int flags,
        const QBrush &brush, const QPen &pen)
{
    document->clear();
    QTextOption option = document->defaultTextOption();
    // The mask keeps the alignment bits and drops drawing flags such as Qt::TextDontClip (0x200),
    // which a caller may have mixed in.
    option.setAlignment(Qt::Alignment(flags & 0x1ff));
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    QTextFrameFormat frameFormat = document->rootFrame()->frameFormat();
    frameFormat.setProperty(QTextFormat::ForegroundBrush, brush);
    document->rootFrame()->setFrameFormat(frameFormat);

    const StyleText *t = asText(text);
    if (!t)
        return;
    const StyleObjectTree *tree = t->tree();
    const QString &raw = t->text();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const StyleTextBlock &block : t->blocks()) {
        QTextCharFormat format;
        if (!(block.font == StyleFont()))
            format.setFont(createFont(block.font), QTextCharFormat::FontPropertiesAll);
        // A block's own fill is created for a fixed 300 by 300 area, whatever the size of the
        // frame; the shared brush comes from the caller.
        format.setForeground(block.fill == StyleFill() ? brush : createBrush(block.fill, QSizeF(300, 300), tree));
        const QPen outline = block.stroke == StyleStroke() ? pen : createPen(block.stroke, tree);
        if (outline.style() != Qt::NoPen)
            format.setTextOutline(outline);
        cursor.insertText(raw.mid(block.pos, block.len), format);
    }
    cursor.endEditBlock();
}

void buildTextDocumentFor(const StyleShape *text, QTextDocument *document)
{
    const StyleText *t = asText(text);
    if (!t || !document)
        return;
    const QRectF frame = StyleShape::frameRectOf(t);
    buildTextDocument(document, t, createFont(t->font()), t->attributes().align,
            createBrush(t->fill(), frame.size(), t->tree()), createPen(t->stroke(), t->tree()));
}

QRectF StyleText::measureText(
        StyleShape *text, const QFont &font, const QRectF &rect, const QString &string, bool wrap, bool useFrame)
{
    const StyleText *t = asText(text);
    // The mask stops below 0x100, because that bit is Qt::AlignBaseline in an alignment but
    // Qt::TextSingleLine in drawing flags, and would turn off wrapping.
    const int align = t ? (t->attributes().align & 0xff) : 0;
    const int flags = align | (wrap ? TextWrappedFlags : TextSingleLineFlags);
    QRectF r = rect;
    if (useFrame && t) {
        const StyleConstraints &c = t->constraints();
        if (c.width || c.height) {
            const QRectF frame = t->frameRect();
            if (c.width)
                r.setWidth(frame.width());
            if (c.height)
                r.setHeight(frame.height());
        }
    }
    const QFontMetricsF metrics(font);
    // A negative width is the width that follows the text: search the narrowest one for
    // the height rather than let the metrics break after every word.
    if (wrap && r.width() < 0) {
        const double width = textWidthForHeight(string, metrics, flags, r.height());
        double height = r.height();
        // A text whose both sides follow it: the lines at the width found give the height.
        if (height < 0 && r.width() >= -1)
            height = metrics.boundingRect(QRectF(0, 0, width, 0), flags, string).height();
        // This rectangle starts at the origin and not at the position of rect, so here only its
        // size is meaningful.
        return QRectF(0, 0, width, height);
    }
    return metrics.boundingRect(r, flags, string);
}

QRectF StyleText::layoutRect(const QRectF &rect) const
{
    QRectF r = rect;
    if (m_textFrame.kind == TextAutoHeight)
        r.setHeight(-1);
    else if (m_textFrame.kind != TextArea)
        r.setWidth(-1);
    const QFont qfont = createFont(m_font);
    if (richText(this)) {
        QTextDocument document;
        buildTextDocument(&document, this, qfont, m_attributes.align, createBrush(fill(), r.size(), m_tree),
                createPen(stroke(), m_tree));
        return fitDocument(r, &document, qfont);
    }
    return measureText(const_cast<StyleText *>(this), qfont, r, m_text, true, false);
}

void StyleText::setFromDocument(const QTextDocument *document)
{
    if (!document)
        return;
    QList<StyleTextBlock> blocks;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        StyleTextBlock block;
        block.pos = b.position();
        // The length counts the paragraph separator, for the last block too. Paragraphs "ab" and
        // "cd" give blocks (0, 3) and (3, 3) over a raw text of 5 characters; QString::mid cuts
        // the last one to "cd" when the document is rebuilt.
        block.len = b.length();
        blocks << block;
    }
    setText(document->toRawText());
    setBlocks(blocks);
}

void StyleTextPaintInfo::update(StyleObject *object, int parts)
{
    // The added bit goes to this call alone, so that brush and pen are current for the document
    // below; parts keeps the caller's bits for the later tests.
    updateAppearance(object, parts | PaintBrushAndPen, false);
    if (!(parts & (PaintGeometry | PaintBrushAndPen | PaintPaths)))
        return;
    StyleText *text = asStyleText(object);
    if (!text)
        return;
    text->ensureBlock();
    font = createFont(text->font());
    textFlags = text->attributes().align & 0xff;
    plainText = text->text();

    const StyleTextFrame &tf = text->textFrame();
    QRectF frame;
    if (tf.kind == TextArea)
        frame = QRectF(0, 0, tf.width, tf.height);
    else if (tf.kind == TextAutoHeight)
        frame = QRectF(0, 0, tf.width, -1);
    else
        frame = QRectF(0, 0, -1, tf.height);

    QRectF measured;
    if (!richText(text)) {
        measured = StyleText::measureText(text, font, frame, plainText, true, false);
    } else {
        // A change of geometry alone reuses the document and just fits it again. Brush and pen are
        // stored in its formats, so a change of those needs a rebuild.
        if (document->isEmpty() || (parts & PaintBrushAndPen))
            buildTextDocument(document, text, font, textFlags, brush, pen);
        measured = fitDocument(frame, document, font);
    }
    // The comparison is with exactly -1, the mark set above or left in a TextArea frame; other
    // values stay as given.
    if (frame.width() == -1)
        frame.setWidth(measured.width());
    if (frame.height() == -1)
        frame.setHeight(measured.height());
    frameRect = frame;
    boundingRect = alignedRect(Qt::LeftToRight, Qt::Alignment(textFlags), measured.size(), frameRect);
    // fitDocument may leave the document at another width than the one measured, and paint would
    // then draw different line breaks.
    if (document->textWidth() != boundingRect.width())
        document->setTextWidth(boundingRect.width());
    clip = false;
}

void StyleTextPaintInfo::drawText(QPainter *painter, const QString &text, bool wrap)
{
    if (!painter || text.isEmpty())
        return;
    painter->save();
    if (clip)
        painter->setClipRect(frameRect, Qt::IntersectClip);
    painter->setFont(font);
    // Plain text is drawn in the brush's single colour; a gradient or texture does not show.
    painter->setPen(QPen(brush.color()));
    painter->drawText(frameRect, textFlags | (wrap ? TextWrappedFlags : TextSingleLineFlags), text);
    painter->restore();
}

void StyleTextPaintInfo::paint(QPainter *painter, const QRegion &)
{
    painter->save();
    if (clip)
        painter->setClipRect(frameRect, Qt::IntersectClip);
    if (document->isEmpty()) {
        drawText(painter, plainText, true);
    } else {
        // The document draws from its own origin, so the painter is moved to where alignment
        // placed the text. The plain branch needs no move because drawText aligns within frameRect
        // itself.
        painter->translate(boundingRect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.cursorPosition = -1;
        context.palette = QPalette();
        if (clip)
            context.clip = boundingRect;
        document->documentLayout()->draw(painter, context);
    }
    painter->restore();
}

} // namespace dc
VORLIN_END_NAMESPACE
