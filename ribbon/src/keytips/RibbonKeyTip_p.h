#ifndef VORLIN_RIBBONKEYTIP_P_H
#define VORLIN_RIBBONKEYTIP_P_H

#include <QtCore/QPointer>
#include <QtGui/QAction>

#include "keytips/RibbonKeyTip.h"

VORLIN_BEGIN_NAMESPACE

class RibbonKeyTipPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonKeyTip)

    RibbonKeyTip *vln_q_ptr = nullptr;
    QString text;
    QString caption;
    QString fixedText;
    QPointer<QWidget> owner;
    QPointer<QAction> action;
    QPointer<RibbonBar> bar;
    QPoint anchor;
    bool enabled = true;
    bool visible = true;
    int alignment = 0;
    bool hasText = false;
};

// The character after the first '&' that does not belong to "&&", upper-cased; empty when there is none.
VORLIN_RIBBON_EXPORT QString vln_keyTipMnemonic(const QString &text);

// Gives every tip of a level a text and makes the texts of clashing tips distinct.
VORLIN_RIBBON_EXPORT void vln_completeKeyTips(QList<RibbonKeyTip *> &tips);

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONKEYTIP_P_H
