#ifndef EDITORDOCUMENTLAYOUT_H
#define EDITORDOCUMENTLAYOUT_H

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtGui/QAbstractTextDocumentLayout>

#include <vector>

class QTextList;

// The word processor's document layout. It lays out the paragraphs of the root frame as Qt's own
// layout does (same lines, margins, bullets, pictures and hit tests), but keeps the paragraph
// heights in a prefix-sum tree: an edit lays out the paragraphs it touched and moves the rest in
// O(log n), where Qt's layout walks every paragraph after the change.
//
// Content it does not lay out (tables and other frames, floating pictures, check-box list markers,
// pages) hands the document back to Qt's layout at the next turn of the event loop.
class EditorDocumentLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
    Q_PROPERTY(int cursorWidth READ cursorWidth WRITE setCursorWidth)

public:
    explicit EditorDocumentLayout(QTextDocument *document);
    ~EditorDocumentLayout() override;

    // Whether this layout lays out everything the document holds.
    static bool canLayOut(QTextDocument *document);
    // Puts this layout on the document when it can lay it out; true when it is in place.
    static bool install(QTextDocument *document);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    int cursorWidth() const { return m_cursorWidth; }
    void setCursorWidth(int width);

    // True once every paragraph is laid out (the rest is laid out in the background).
    bool isLayoutFinished() const { return m_laidOut >= int(m_blocks.size()); }
    // True when content came in that only Qt's layout lays out; the switch is queued.
    bool handsOver() const { return m_handOver; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Lengths are kept in 1/64 px, as Qt's layout sums them, so that positions agree exactly.
    struct Block
    {
        qint64 height = 0;
        qint64 topMargin = 0;
        qint64 bottomMargin = 0;
        qint64 width = 0; // right end of the widest line, with the right margin
        bool visible = true;
    };

    void resetAll();
    bool readFrame();
    void layBlock(const QTextBlock &block, Block &data);
    static bool checkBlock(QTextDocument *document, const QTextBlock &block);
    void drawListItem(QPainter *painter, const PaintContext &context, const QPointF &offset, const QTextBlock &block,
            const QTextList *list, const QTextCharFormat *selectionFormat) const;
    void handOver();
    qint64 advanceOf(int index) const;
    void setAdvance(int index);
    void rebuildTree();
    qint64 prefix(int count) const;
    int blockAtOffset(qint64 offset) const;
    qint64 blockTop(int index) const;
    void ensureLaidOutTo(int index) const;
    void ensureLaidOutToY(qreal y) const;
    void layOutMore(int untilIndex, qint64 untilY, qint64 budgetNs);
    void emitSizeIfChanged();
    qint64 contentsWidth() const;

    std::vector<Block> m_blocks;
    std::vector<qint64> m_advance; // gap above a paragraph plus its height
    std::vector<qint64> m_tree; // 1-based Fenwick tree over m_advance
    int m_laidOut = 0; // paragraphs laid out from the start
    qint64 m_frameTop = 0;
    qint64 m_frameBottom = 0;
    qint64 m_frameLeft = 0;
    qint64 m_frameRight = 0;
    qreal m_pageWidth = 0;
    mutable qint64 m_widestBlock = 0;
    mutable bool m_widestValid = false;
    int m_cursorWidth = 1;
    int m_frameCount = 0;
    bool m_handOver = false;
    bool m_active = false; // a page width is set
    bool m_resting = false; // the background pass waits after an edit
    QSizeF m_reportedSize;
    QBasicTimer m_timer;
    QPointer<QObject> m_imageHandler;
    QTextDocument *m_imageHelper = nullptr; // lends the image handler Qt's layout uses
};

#endif // EDITORDOCUMENTLAYOUT_H
