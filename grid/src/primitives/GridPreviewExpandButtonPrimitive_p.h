/*
 * Declares a shade button bound to one preview row. It overrides size, painting, palette and mouse
 * release, and keeps the row it was given so that the handlers can reach it.
 */
#ifndef VORLIN_GRIDPREVIEWEXPANDBUTTONPRIMITIVE_H
#define VORLIN_GRIDPREVIEWEXPANDBUTTONPRIMITIVE_H

#include "primitives/GridShadeButtonPrimitive.h"

VORLIN_BEGIN_NAMESPACE

class GridTablePreviewRowPrimitive;

// Expands and collapses the preview of one row.
class VORLIN_GRID_EXPORT GridPreviewExpandButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    GridPreviewExpandButtonPrimitive(GraphicPrimitive *parent, GridTablePreviewRowPrimitive *preview);

    QSize sizeHint() const override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;
    void drawBackground(QPainter *painter, const QColor &color, const QRect &rect) override;
    QPalette buttonPalette() const override;
    GridTablePreviewRowPrimitive *previewRow() const { return m_preview; }

private:
    // Kept apart from the graphic parent passed beside it, and handed out as it is by
    // previewRow().
    GridTablePreviewRowPrimitive *m_preview;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDPREVIEWEXPANDBUTTONPRIMITIVE_H
