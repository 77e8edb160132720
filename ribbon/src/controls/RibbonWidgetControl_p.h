#ifndef VORLIN_RIBBONWIDGETCONTROL_P_H
#define VORLIN_RIBBONWIDGETCONTROL_P_H

#include <QtCore/QPointer>
#include <QtGui/QIcon>

#include "controls/RibbonControl_p.h"
#include "controls/RibbonWidgetControl.h"

class QStyleOptionButton;

VORLIN_BEGIN_NAMESPACE

class RibbonWidgetControlPrivate : public RibbonControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonWidgetControl)

    void initStyleOption(QStyleOptionButton *option) const;
    // Width the caption (icon, text and their gaps) takes at the left.
    int captionWidth(const QStyleOptionButton &option) const;

    QPointer<QWidget> content;
    // The QPointer is already cleared when the removal of a dying content arrives; compare with this.
    QWidget *contentRaw = nullptr;
    bool labelVisible = false;
    bool ignoreActionSettings = false;
    // Set while the group drops this control because its content went away: the control is in the
    // middle of its own child event then and must outlive it.
    bool losingContent = false;
    qint32 marginLeft = 4;
    qint32 marginTop = 0;
    qint32 marginRight = 4;
    qint32 marginBottom = 0;
};

class RibbonButtonControlPrivate : public RibbonWidgetControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonButtonControl)

    QPointer<RibbonButton> button;
    QIcon largeIcon;
    QIcon smallIcon;
    QString label;
};

class RibbonColumnBreakControlPrivate : public RibbonWidgetControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonColumnBreakControl)

    Qt::Alignment textAlignment = Qt::AlignVCenter;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONWIDGETCONTROL_P_H
