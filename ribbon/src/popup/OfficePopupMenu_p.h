/*
 * Keeps the resize and cursor state of an OfficePopupMenu and declares the grip helpers its event
 * handlers share.
 */
#ifndef VORLIN_OFFICEPOPUPMENU_P_H
#define VORLIN_OFFICEPOPUPMENU_P_H

#include <QtCore/QPointer>

#include "popup/OfficePopupMenu.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_RIBBON_EXPORT OfficePopupMenuPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(OfficePopupMenu)
    explicit OfficePopupMenuPrivate(OfficePopupMenu *menu) : vln_q_ptr(menu) { }
    static OfficePopupMenuPrivate *get(OfficePopupMenu *menu) { return menu->vln_d_func(); }

    int gripHeight() const;
    QRect gripStrip() const;
    QRect gripCorner() const;
    // Turns the grip on or off and leaves room for it below the rows.
    void setResizable(bool on);
    void setChildrenTransparent(bool on);
    void pushCursor();
    void popCursor();

    OfficePopupMenu *vln_q_ptr;
    // A QPointer turns null when the bar is deleted, and showEvent() then sets no minimum size.
    QPointer<QWidget> widgetBar;
    bool resizable = false;
    bool resizing = false;
    bool gripVisible = true;
    bool cursorOverridden = false;
    int heightDelta = 0;
    // -1 means not worked out yet; showEvent() then uses 0.
    int minimumHeightCache = -1;
    int minimumWidthCache = -1;
    int lastWidth = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICEPOPUPMENU_P_H
