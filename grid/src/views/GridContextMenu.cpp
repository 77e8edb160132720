/*
 * Stores the hit primitive and the position before the base class opens the popup.
 */
#include "GridContextMenu.h"

VORLIN_BEGIN_NAMESPACE

GridContextMenu::GridContextMenu(QWidget *parent) : PopupMenu(parent) { }

void GridContextMenu::show(int x, int y, GraphicPrimitive *hit)
{
    m_hit = hit;
    move(x, y);
    PopupMenu::show();
}

VORLIN_END_NAMESPACE
