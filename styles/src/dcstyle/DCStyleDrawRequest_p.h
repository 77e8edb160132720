#ifndef VORLIN_DCSTYLEDRAWREQUEST_P_H
#define VORLIN_DCSTYLEDRAWREQUEST_P_H

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QTransform>

#include "../design/DesignGlobal_p.h"

class QObject;
class QStyleOption;
class QStyleOptionComplex;
class QWidget;
class QAbstractButton;
class QStyleOption;

VORLIN_BEGIN_NAMESPACE

class DCStylePrivate;
struct DCStylePaintContext;

// Identifies one component instance of a widget.
struct DCStyleInstanceKey
{
    int element = 0;
    int index = -1;
    int kind = 0;
    int variant = 0;
    quint64 subControls = 0;

    bool operator==(const DCStyleInstanceKey &o) const
    {
        return element == o.element && index == o.index && kind == o.kind && variant == o.variant
                && subControls == o.subControls;
    }
    bool operator!=(const DCStyleInstanceKey &o) const { return !(*this == o); }
};

inline size_t qHash(const DCStyleInstanceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.element, key.index, key.kind, key.variant, key.subControls);
}

// One drawing or measuring call: which instance, in which state, with which
// optional parts shown.
struct DC_EXPORT DCStyleDrawRequest
{
    int element = 0;
    int index = -1;
    int state = 0;
    bool animated = false;
    int orientation = 0;
    bool primitive = false; // a primitive element, placed by the control that draws it
    QTransform transform;
    int kind = 0;
    int variant = 0;
    quint64 subControls = 0;
    quint64 activeSubControls = 0;
    dc::StyleComponent *instance = nullptr;
    QHash<quint64, int> subControlStates;

    void init(int element, int state);

    void setInstance(dc::StyleObject *object);
    bool hasInstance() const { return instance != nullptr; }
    bool isNull() const { return instance == nullptr; }
    QString instanceName() const;
    QRectF instanceRect() const;
    DCStyleInstanceKey key() const;
    void setPaintOffset(const QPointF &offset);

    // Describes the element, finds or makes the widget's instance and prepares it;
    // without a context only the parts are shown or hidden (measuring).
    void setupPrimitive(const DCStylePrivate *d, const QWidget *widget, int element, const QStyleOption *option,
                        DCStylePaintContext *context);
    void setupControl(const DCStylePrivate *d, const QWidget *widget, int element, const QStyleOption *option,
                      DCStylePaintContext *context);
    void setupComplexControl(const DCStylePrivate *d, const QWidget *widget, int element,
                             const QStyleOptionComplex *option, DCStylePaintContext *context);

    // Element descriptions: the object may be replaced by the option's style object.
    void describePrimitive(QObject *&object, int element, const QStyleOption *option);
    void describeControl(QObject *&object, int element, const QStyleOption *option);
    void describeComplexControl(QObject *&object, int element, const QStyleOptionComplex *option);

    void addSubControl(quint64 bit, bool active, int state);
    int subControlState(quint64 bit) const;
    bool isSubControlActive(quint64 bit) const { return (activeSubControls & bit) != 0; }

    void applyStates(bool withStates);
    void applyState(int state);
    void applySubControl(quint64 bit, bool active, int state);
    void applyStateTo(dc::StyleComponent *component, int state);
};

// The part that a sub-control bit shows or hides; null for unknown values.
DC_EXPORT QString subControlPartName(quint64 bit);
// The index of the component state that fits the QStyle::State flags best.
DC_EXPORT int stateIndexForStyleState(const dc::StyleComponent *component, int state);

// Element ids that only the design styles use.
enum DCStyleElement {
    PE_ToolBoxPanel = 0x0f000000 + 20,
    PE_RibbonStatusBarItem = 0x0f000000 + 21,
    CE_QuickAccessBar = 0xf0000000 + 5,
};

namespace dcstyle {
// The sub-control part bits, as named by subControlPartName.
enum PartBit : quint64 {
    BitBase = 0x1,
    BitMinimize = 0x2,
    BitMaximize = 0x4,
    BitClose = 0x8,
    BitNormal = 0x10,
    BitShade = 0x20,
    BitUnshade = 0x40,
    BitHelp = 0x80,
    BitFloat = 0x100,
    BitMenuButton = 0x200,
    BitUp = 0x400,
    BitDown = 0x800,
    BitLeft = 0x1000,
    BitRight = 0x2000,
    BitGroove = 0x4000,
    BitSlider = 0x8000,
    BitDefault = 0x10000,
    BitText = 0x20000,
    BitIcon = 0x40000,
    BitMore = 0x80000,
    BitFilter = 0x100000,
    BitFocus = 0x200000,
    BitBackground = 0x400000,
    BitGrip = 0x800000,
    BitSelection = 0x1000000,
    BitAlternative = 0x2000000,
    BitMenuArrow = 0x4000000,
    BitCheckIndicator = 0x8000000,
    BitSortIndicator = 0x10000000,
    BitTitle = 0x20000000,
    BitBack = 0x40000000,
    BitDarkMode = 0x80000000,
    BitSettings = 0x100000000,
    BitContent = 0x200000000,
    BitTitleBar = 0x400000000,
};

// The state the design sees for an option; 0 without one.
DC_EXPORT int optionState(const QStyleOption *option);
// The state of a child button whose look is a part of its parent's component.
DC_EXPORT int childButtonState(const QAbstractButton *button, bool &visible);
// The same for the first direct child button of `widget` with that object name.
DC_EXPORT int childButtonState(const QObject *widget, const QString &name, bool &visible);
// 2 for a tab bar standing on the west, 1 on the east (the turns its base and tabs get), else 0.
DC_EXPORT int uprightTabBarTurn(const QObject *object);

// The first object named `name` (case-insensitive) below `container`, searching
// its direct children first; a component is searched through its current state.
// With `type` > 0 only objects of that type id match.
DC_EXPORT dc::StyleObject *findObject(const dc::StyleObject *container, const QString &name, bool recursive,
                                      int type = 0);
} // namespace dcstyle

VORLIN_END_NAMESPACE

#endif
