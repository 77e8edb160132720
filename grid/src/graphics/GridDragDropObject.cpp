/*
 * Keeps an application override cursor in step with a drag: beginEvent pushes it, moveEvent swaps
 * it when acceptance has changed, and endEvent takes it off again. The base accepts while a target
 * is set; acceptEvent and paintEvent do nothing until a subclass overrides them.
 */
#include "graphics/GridDragDropObject.h"

#include <QtGui/QGuiApplication>

#include "graphics/GraphicControl.h"

VORLIN_BEGIN_NAMESPACE

GridDragDropObject::GridDragDropObject(GraphicPrimitive *source) : QObject(nullptr), m_source(source) { }

GridDragDropObject::~GridDragDropObject()
{
    m_source = nullptr;
    m_target = nullptr;
}

void GridDragDropObject::setDefaultCursor() { m_cursor = QCursor(Qt::ForbiddenCursor); }

void GridDragDropObject::setDefaultAcceptedCursor() { m_acceptedCursor = QCursor(Qt::ArrowCursor); }

// With replace false a cursor is pushed and counted, so each such call needs its own
// restoreCursor. With replace true the top cursor is swapped in place, and nothing happens if this
// object has none pushed.
void GridDragDropObject::updateCursor(bool replace)
{
    const QCursor c = isAccepted() ? m_acceptedCursor : m_cursor;
    if (replace && m_cursorPushed > 0) {
        QGuiApplication::changeOverrideCursor(c);
    } else if (!replace) {
        QGuiApplication::setOverrideCursor(c);
        ++m_cursorPushed;
    }
}

void GridDragDropObject::restoreCursor()
{
    // Without this check an unmatched call would pop an override cursor that other code pushed.
    if (m_cursorPushed <= 0)
        return;
    QGuiApplication::restoreOverrideCursor();
    --m_cursorPushed;
}

bool GridDragDropObject::initialize()
{
    m_state = 2;
    return true;
}

void GridDragDropObject::beginEvent() { updateCursor(false); }

void GridDragDropObject::moveEvent(const QPoint &) { updateCursor(true); }

void GridDragDropObject::acceptEvent() { }

void GridDragDropObject::endEvent() { restoreCursor(); }

void GridDragDropObject::paintEvent(QPainter &) { }

bool GridDragDropObject::isAccepted() const { return m_target != nullptr; }

GridNativeDragObject::GridNativeDragObject(GraphicControl *control, GraphicPrimitive *source)
    : GridDragDropObject(source), m_control(control)
{
}

void GridNativeDragObject::stopDragDrop()
{
    if (m_control)
        m_control->deleteDragDropObject();
}

VORLIN_END_NAMESPACE
