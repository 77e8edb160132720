#ifndef VORLIN_GRIDTABLECOLUMNSIZINGOBJECT_H
#define VORLIN_GRIDTABLECOLUMNSIZINGOBJECT_H

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <VorlinGrid/GridDragDropObject.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridColumnHeaderLayout;

// Sizes a column by dragging its header's edge: live, or with a dotted line and one change on release.
class VORLIN_GRID_EXPORT GridTableColumnSizingObject : public GridDragDropObject
{
    Q_OBJECT
public:
    // kind 1 sizes the width; any other kind the row span of a banded header.
    GridTableColumnSizingObject(GraphicPrimitive *source, GraphicPrimitive *header, GridColumnBase *column, int kind);
    ~GridTableColumnSizingObject() override;

    void beginEvent() override;
    void moveEvent(const QPoint &pos) override;
    void acceptEvent() override;
    void endEvent() override;
    void paintEvent(QPainter &painter) override;
    bool isAccepted() const override { return true; }

    int kind() const { return m_kind; }
    int startWidth() const { return m_startWidth; }
    int widthDelta() const { return m_widthDelta; }
    int verticalDelta() const { return m_verticalDelta; }
    bool hasPreview() const { return m_preview != nullptr; }
    // The sizing line last drawn, in widget coordinates.
    QRect line() const { return m_line; }
    QRect sizingLine() const;

protected:
    // The global cursor position; a seam for tests.
    virtual QPoint cursorPos() const;

private:
    QRect m_line;
    QPoint m_start;
    GraphicPrimitive *m_header;
    QPointer<GridColumnBase> m_column;
    GridColumnHeaderLayout *m_preview = nullptr;
    int m_startWidth = 0;
    int m_widthDelta = 0;
    int m_verticalDelta = 0;
    int m_kind;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECOLUMNSIZINGOBJECT_H
