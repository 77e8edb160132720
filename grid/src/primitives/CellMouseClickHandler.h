/*
 * Holds the state of one mouse gesture on a cell between press, double click and release; what one
 * call records steers the next.
 */
#ifndef VORLIN_CELLMOUSECLICKHANDLER_H
#define VORLIN_CELLMOUSECLICKHANDLER_H

#include <QtCore/QPointer>

#include <VorlinGrid/GridPersistentRow.h>

class QMouseEvent;

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// Turns one press, double click and release on a cell into focus changes and click signals.
class VORLIN_GRID_EXPORT CellMouseClickHandler
{
public:
    CellMouseClickHandler(GridViewBase *view, const GridRow &row, int columnIndex);
    ~CellMouseClickHandler();

    bool mousePress(QMouseEvent *event, bool plain);
    bool mouseDoubleClick(QMouseEvent *event, bool plain);
    void mouseRelease(QMouseEvent *event, bool plain);

    int columnIndex() const { return m_column; }
    bool isPressed() const { return m_pressed; }
    bool isDoubleClicked() const { return m_doubleClicked; }
    bool wasFocused() const { return m_wasFocused; }
    GridRow row() const;

private:
    bool isDragging() const;
    QPointer<GridViewBase> m_view;
    // Owned, and null when the view had no controller at construction; row() then returns a
    // default row.
    GridPersistentRow *m_row = nullptr;
    int m_column;
    bool m_pressed = false;
    bool m_doubleClicked = false;
    // The focus state just before a left press, from which later calls pick their flag.
    bool m_wasFocused = false;
    Q_DISABLE_COPY(CellMouseClickHandler)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CELLMOUSECLICKHANDLER_H
