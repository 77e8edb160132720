#ifndef EDITORDOCUMENTLAYOUT_H
#define EDITORDOCUMENTLAYOUT_H

#include <QtCore/QBasicTimer>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextFormat>
#include <QtGui/QTextTable>

#include <memory>
#include <vector>

class QTextEdit;
class QTextLayout;
class QTextList;

// The word processor's document layout. It lays out the paragraphs of the root frame as Qt's own
// layout does (same lines, margins, bullets, pictures and hit tests), but keeps the paragraph
// heights in a prefix-sum tree: an edit lays out the paragraphs it touched and moves the rest in
// O(log n), where Qt's layout walks every paragraph after the change.
//
// Tables of the root frame are laid out here too, as Qt's layout lays them out; typing in one cell
// lays out that cell and its row while the columns keep their widths.
//
// Content it does not lay out (tables in tables, collapsed or patterned borders, cells with borders
// of their own, other frames, floating pictures, check-box list markers, pages) hands the document
// back to Qt's layout at the next turn of the event loop.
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

    // True once every paragraph and table row is laid out (the rest is laid out in the background).
    bool isLayoutFinished() const { return m_laidOut >= int(m_blocks.size()) && m_staleTables.isEmpty(); }
    // True when content came in that only Qt's layout lays out; the switch is queued.
    bool handsOver() const { return m_handOver; }
    // Paragraphs laid out again from the shaped text they kept (for tests).
    int reshapesSaved() const { return m_reshapesSaved; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    void resizeInlineObject(QTextInlineObject item, int posInDocument, const QTextFormat &format) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Lengths are kept in 1/64 px, as Qt's layout sums them, so that positions agree exactly.
    struct Table;
    struct Block
    {
        qint64 height = 0;
        qint64 topMargin = 0;
        qint64 bottomMargin = 0;
        qint64 width = 0; // right end of the widest line, with the right margin
        qint64 x = 0; // where the left end of its layout is drawn
        qint64 lift = 0; // drawn this far above its place (an empty paragraph after a table)
        qint64 cellY = 0; // top within its table cell
        int cellColumn = -1; // the column of its table cell
        int cellRow = -1;
        std::shared_ptr<Table> table; // on the first paragraph of a table: the table
        QTextLayout *layout = nullptr; // in a table cell: its layout, since it was last laid out
        quint32 shapedUnder = 0; // the document font and device it was last shaped afresh with (m_shapeKey)
        bool visible = true;
        bool inCell = false;
        bool afterTable = false;
        bool emptyBeforeTable = false;
        bool emptyAfterTable = false;
    };
    // A table of the root frame, in 1/64 px from the top left of its frame.
    struct Table
    {
        int blocks = 0; // paragraphs in its cells
        int rows = 0;
        int columns = 0;
        qint64 x = 0;
        qint64 width = 0;
        qint64 height = 0;
        qint64 border = 0;
        qint64 cellSpacing = 0;
        qint64 cellPadding = 0;
        qint64 leftMargin = 0;
        qint64 rightMargin = 0;
        qint64 topMargin = 0;
        qint64 bottomMargin = 0;
        std::vector<qint64> columnPositions;
        std::vector<qint64> widths;
        std::vector<qint64> rowPositions;
        std::vector<qint64> heights;
        std::vector<qint64> offsets; // vertical alignment, per row and column
        // What one cell's edit needs to lay out that cell alone: per column, the narrowest and
        // widest contents; per cell, the same and the height of its text.
        std::vector<qint64> contentMin;
        std::vector<qint64> contentMax;
        std::vector<qint64> cellMinimum;
        std::vector<qint64> cellMaximum;
        std::vector<qint64> cellFlow;
        std::vector<qint64> cellWidthPadding; // left and right padding, per cell
        std::vector<int> cellStart; // per cell, its first paragraph counted from the table's first
        qint64 remaining = 0;
        qint64 padding = 0;
        qint64 frameContents = 0; // the room its columns share
        bool simple = false; // no spans, and no second pass with words broken anywhere
        QTextFormat format; // the table's format it was laid out with
        // Rows whose cells are not laid out at the columns' widths yet: their heights are guesses
        // until they are drawn, hit, asked for, or the background pass reaches them.
        std::vector<char> rowStale;
        std::vector<char> staleColumns; // the columns those rows still lay out (their paragraphs have no lines)
        int staleCount = 0;
        int firstStale = 0; // no stale row above it
    };

    void resetAll();
    bool readFrame();
    void layBlock(const QTextBlock &block, Block &data, qint64 xLeft, qint64 xRight, bool inCell = false,
            qint64 *margins = nullptr);
    int layItem(int index, QTextBlock &block);
    bool neighbourMoves(int oldIndex, const QTextBlock &block) const;
    void releaseKeptParagraphs(int from, int oldLast, int delta);
    QTextTable *tableStartingAt(const QTextBlock &block) const;
    static bool checkTable(QTextTable *table, const QPaintDevice *device, bool cells = true);
    int layTable(int first, QTextTable *table);
    bool layOneCell(int first, QTextTable *table, const QTextTableCell &cell, bool *columnsChanged);
    void settleRow(Table &t, QTextTable *table, int row);
    void layRow(Table &t, QTextTable *table, int row);
    // What a key that changed column widths leaves of the rows in view, to repaint only what moves.
    struct ViewRows
    {
        int from = -1; // rows in view, when a view is known
        int to = -1;
        qint64 x = 0;
        qint64 width = 0;
        std::vector<qint64> widths;
        std::vector<qint64> positions;
        std::vector<qint64> heights; // of the rows in view
        std::vector<qint64> tops;
        std::vector<qint64> offsets;
        std::vector<char> known; // per row in view and column: its lines were kept
        std::vector<char> stale; // per row in view: it waited to be laid out
        bool movable = false; // the view can move its pixels rather than repaint them
        std::vector<int> lineStart; // per row in view and column: where its paragraphs' lines begin
        struct Line
        {
            int block = 0; // counted from the cell's first paragraph
            qint64 blockY = 0;
            int textStart = 0;
            int textLength = 0;
            qreal y = 0;
            qreal height = 0;
            qreal x = 0;
            qreal naturalWidth = 0;
        };
        std::vector<Line> lines;
    };
    QTextEdit *viewOf() const;
    QRectF viewRect() const;
    bool viewMovesPixels(const Table &t) const;
    void moveRowsInView();
    void keepRowsInView(int first, const Table &t, const std::vector<char> &changed, ViewRows &kept);
    void layRowsInView(int first, QTextTable *table, Table &t, int editedRow, int editedColumn, const ViewRows &kept);
    void markRowsStale(int first, Table &t, const std::vector<char> &columns);
    void findCellStarts(int first, Table &t);
    void placeTable(int first, Table &t, const QTextTableFormat &format);
    qint64 freshenRows(int first, QTextTable *table, int fromRow, qint64 untilY, qint64 budgetNs);
    int staleTableHead(QTextTable *table) const;
    qint64 freshenStaleTables(qint64 budgetNs);
    void freshenRowsFor(int first, QTextTable *table, int row) const;
    void freshenRowsIn(int first, QTextTable *table, qint64 fromY, qint64 untilY) const;
    void freshenRowsToDraw(int first, QTextTable *table, qint64 top, const QRectF &clip) const;
    void notifyLater(qint64 top) const;
    qint64 layCell(QTextTable *table, const QTextTableCell &cell, qint64 width, qint64 *minimum, qint64 *maximum);
    int itemStart(int index) const;
    int itemEnd(int index) const;
    const Table *tableOf(const QTextBlock &block, QTextTable **table) const;
    QPointF cellOrigin(const Table &data, QTextTable *table, const QTextTableCell &cell) const;
    void drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block, const QPointF &topLeft,
            const QRectF &frameRect, bool inCell, bool drawCursor) const;
    void drawTable(QPainter *painter, const PaintContext &context, int first, QTextTable *table, qint64 top,
            const QRectF &frameRect) const;
    int hitStart(qreal y) const;
    int hitBlock(const QTextBlock &block, const QPointF &topLeft, const QPointF &point, Qt::HitTestAccuracy accuracy,
            int *position) const;
    static bool checkBlock(QTextDocument *document, const QTextBlock &block);
    void drawListItem(QPainter *painter, const PaintContext &context, const QPointF &offset, const QTextBlock &block,
            const QTextList *list, const QTextCharFormat *selectionFormat) const;
    void handOver();
    qint64 advanceOf(int index) const;
    qint64 gapAbove(int index) const;
    qint64 topOffset(int index) const;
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
    bool reuseShaping(QTextLayout *layout, Block &data, const QTextOption &option);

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
    int m_tableCount = 0;
    bool m_handOver = false;
    bool m_active = false; // a page width is set
    bool m_resting = false; // the background pass waits after an edit
    int m_wrapOverride = -1; // a wrap mode that replaces the document's while a table is laid out again
    QSizeF m_reportedSize;
    QBasicTimer m_timer;
    mutable QBasicTimer m_notifyTimer; // what a getter or a paint laid out is reported at the next turn
    mutable qint64 m_notifyTop = 0;
    QList<QPointer<QTextTable>> m_staleTables; // tables with stale rows
    std::vector<QRectF> m_rowUpdates; // what a key that changed column widths repaints, when known
    // Bands of rows that only moved up or down by such a key: the view moves their pixels, in this order.
    struct RowMove
    {
        qreal top = 0; // in the document, before the move
        qreal bottom = 0;
        int dy = 0;
    };
    std::vector<RowMove> m_rowMoves;
    // While set, cells laid out keep their shaped text for the paint that follows.
    bool m_keepGlyphs = false;
    struct KeepGlyphs
    {
        KeepGlyphs(EditorDocumentLayout *layout, bool keep) : layout(layout), was(layout->m_keepGlyphs)
        {
            layout->m_keepGlyphs = was || keep;
        }
        ~KeepGlyphs() { layout->m_keepGlyphs = was; }
        EditorDocumentLayout *layout;
        bool was;
    };
    // While set, paragraphs laid out keep their shaped text for the editor and the paint that follow.
    bool m_keepParagraphGlyphs = false;
    std::vector<int> m_keptParagraphs; // the paragraphs the last edit kept so
    // What shaping depends on beyond a paragraph's text, formats and options, which Qt tracks itself.
    QFont m_shapeFont;
    QPaintDevice *m_shapeDevice = nullptr;
    int m_shapeDpiX = 0;
    int m_shapeDpiY = 0;
    qreal m_shapeRatio = 0;
    quint32 m_shapeKey = 1; // counts changes of the above
    int m_reshapesSaved = 0;
    std::vector<QRectF> m_paintParts; // while drawing: the parts of the region a view repaints, if several
    QPointer<QObject> m_imageHandler;
    QTextDocument *m_imageHelper = nullptr; // lends the image handler Qt's layout uses
};

#endif // EDITORDOCUMENTLAYOUT_H
