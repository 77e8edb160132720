#ifndef VORLIN_TOOLTIP_P_H
#define VORLIN_TOOLTIP_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include "widgets/ToolTip.h"

VORLIN_BEGIN_NAMESPACE

class ToolTipPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(ToolTip)
    static ToolTipPrivate *get(ToolTip *tip) { return tip->vln_d_func(); }
    static QString removeMnemonics(const QString &text);
    void refresh();
    // Icon size for the owner, and whether it counts as a large icon.
    QSize iconSize(bool *large) const;

    ToolTip *vln_q_ptr = nullptr;
    int margin = 0;
    int widthLimit = 160;
    QString title;
    QString text;
    QIcon icon;
    QLabel *label = nullptr;
    QPointer<QWidget> owner;
    QRectF tipRect;
    QBasicTimer hideTimer;
    QBasicTimer expireTimer;
    bool fadingOut = false;
    // Seen by the tests: the expire interval last started and how often it was started.
    int expireInterval = 0;
    int expireStarts = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TOOLTIP_P_H
