#ifndef VORLIN_GRIDCONTEXTMENU_H
#define VORLIN_GRIDCONTEXTMENU_H

#include <VorlinBase/PopupMenu.h>

VORLIN_BEGIN_NAMESPACE

class GraphicPrimitive;

// The menu of one context-menu request; remembers the primitive it was opened over.
class VORLIN_GRID_EXPORT GridContextMenu : public PopupMenu
{
public:
    explicit GridContextMenu(QWidget *parent);
    void show(int x, int y, GraphicPrimitive *hit);
    GraphicPrimitive *hit() const { return m_hit; }

private:
    // Not owned: only compared and handed back while the menu is open.
    GraphicPrimitive *m_hit = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCONTEXTMENU_H
