#ifndef VORLIN_RIBBONTOOLTIPMANAGER_P_H
#define VORLIN_RIBBONTOOLTIPMANAGER_P_H

#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

class QHelpEvent;

VORLIN_BEGIN_NAMESPACE

// Shows the ribbon's own tool tips (title, text with shortcut, icon) under the page instead of at the mouse.
class VORLIN_RIBBON_EXPORT RibbonToolTipManager : public QObject
{
    Q_OBJECT
public:
    explicit RibbonToolTipManager(QObject *parent);
    ~RibbonToolTipManager() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showToolTip(QWidget *widget, QHelpEvent *event);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONTOOLTIPMANAGER_P_H
