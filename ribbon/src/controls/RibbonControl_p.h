#ifndef VORLIN_RIBBONCONTROL_P_H
#define VORLIN_RIBBONCONTROL_P_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include "controls/RibbonControl.h"

VORLIN_BEGIN_NAMESPACE

class RibbonBar;

class RibbonControlSizeDefinitionPrivate
{
public:
    enum Flag {
        LabelVisible = 0x01,
        Popup = 0x02,
        ShowSeparator = 0x04,
        Visible = 0x08,
        Enabled = 0x10,
        Stretchable = 0x20,
        WordWrap = 0x40
    };

    RibbonControl *control = nullptr;
    qint32 imageSize = RibbonControlSizeDefinition::ImageSmall;
    quint8 flags = 0;
    qint32 visualIndex = -1;
    qint32 minimumItemCount = -1;
    qint32 maximumItemCount = -1;

    bool test(Flag f) const { return (flags & f) != 0; }
    // Returns whether the bit changed.
    bool set(Flag f, bool on)
    {
        const quint8 old = flags;
        flags = on ? quint8(flags | f) : quint8(flags & ~f);
        return old != flags;
    }
};

class VORLIN_RIBBON_EXPORT RibbonControlPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonControl)
    virtual ~RibbonControlPrivate();

    void init();
    RibbonBar *ribbonBar() const;

    RibbonControl *vln_q_ptr = nullptr;
    RibbonGroup *parentGroup = nullptr;
    QList<RibbonControlSizeDefinition *> sizeDefinitions;
    qint32 currentSize = RibbonControlSizeDefinition::GroupLarge;
    QPointer<QAction> defaultAction;
    // Set by the subclasses the group lays out differently, so layout needs no casts.
    enum Kind { PlainKind, ColumnBreakKind, ToolBarKind, ButtonKind };
    quint8 kind = PlainKind;
};

// Index of a size in the control's definition list, -1 for anything else.
int vln_groupSizeIndex(int size);

// Gives a button (or button control) made for an action the look asked for when the action was added.
template <typename Button>
void vln_applyButtonLook(Button *button, QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                         QToolButton::ToolButtonPopupMode mode)
{
    if (!button)
        return;
    button->setToolButtonStyle(style);
    if (menu) {
        button->setPopupMode(mode);
        button->setMenu(menu);
    } else if (action->menu<QMenu *>()) {
        button->setPopupMode(mode);
    }
}

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCONTROL_P_H
