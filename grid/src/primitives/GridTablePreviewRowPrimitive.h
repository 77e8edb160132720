/*
 * Declares the preview strip of a row, which shows rich text from the model or a widget given by a
 * handler. It owns its button, its document and that widget, and deletes them all in its
 * destructor.
 */
#ifndef VORLIN_GRIDTABLEPREVIEWROWPRIMITIVE_H
#define VORLIN_GRIDTABLEPREVIEWROWPRIMITIVE_H

#include <VorlinGrid/GridTableCellPrimitiveAbstract.h>
#include <QtGui/QColor>

class QTextDocument;


VORLIN_BEGIN_NAMESPACE

class GridPreviewExpandButtonPrimitive;

// The strip under a data row that shows its preview text or a widget of the application's.
class VORLIN_GRID_EXPORT GridTablePreviewRowPrimitive : public GridTableCellPrimitiveAbstract
{
public:
    GridTablePreviewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item);
    ~GridTablePreviewRowPrimitive() override;

    void updateLayout() override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void updateContent() override;
    void initStyleOption(GridEditorStyleOption &option) const override;
    void editorMousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void editorMouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void paintContent(QPainter *painter, const GridEditorStyleOption &option) override;

    GridPreviewExpandButtonPrimitive *expandButton() const { return m_button; }
    QTextDocument *document() const { return m_document; }
    QRect textRect() const { return m_textRect; }
    QString anchorAt(const QPoint &pos) const;

private:
    // Owned here even while its parent is a data cell, so its rectangle may be in that cell's
    // coordinates.
    GridPreviewExpandButtonPrimitive *m_button;
    QTextDocument *m_document;
    // Written by paintContent and read by anchorAt; invalid until the first paint of expanded
    // text.
    QRect m_textRect;
    // Passed along when link colours are set during painting; updateContent makes it invalid
    // whenever it loads new text.
    QColor m_linkColor;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEPREVIEWROWPRIMITIVE_H
