/*
 * Carries a drawing request over to a tree of design objects: which optional parts show, and which
 * named state a component takes. applyStates drives this by sending the request's flags to the
 * main component and then visiting the sub-control bits, whose parts findObject locates by
 * bracketed name. Both routes end in applyStateTo, where stateIndexForStyleState matches QStyle
 * flags with state names through shared key bits. The main state goes first because components are
 * searched through their current state.
 */
#include "DCStyleDrawRequest_p.h"

#include <QtCore/QHash>
#include <QtCore/QVarLengthArray>
#include <QtWidgets/QStyle>

#include "../design/StyleComponent_p.h"
#include "StyleObjectTreeEx_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

// The position is the bit number of the part, so the order must follow PartBit in the header:
// BitClose is 0x8, bit 3, and entry 3 is "[Close]".
const char *const partNames[] = {
    "[Base]",         "[Minimize]",  "[Maximize]",   "[Close]",     "[Normal]",       "[Shade]",
    "[Unshade]",      "[Help]",      "[Float]",      "[MenuButton]", "[Up]",          "[Down]",
    "[Left]",         "[Right]",     "[Groove]",     "[Slider]",    "[Default]",      "[Text]",
    "[Icon]",         "[More]",      "[Filter]",     "[Focus]",     "[Background]",   "[Grip]",
    "[Selection]",    "[Alternative]", "[MenuArrow]", "[CheckIndicator]", "[SortIndicator]", "[Title]",
    "[Back]",         "[DarkMode]",  "[Settings]",   "[Content]",   "[TitleBar]",
};
constexpr int partCount = int(sizeof(partNames) / sizeof(partNames[0]));

// Common ground between state names and QStyle flags. The numeric order matters:
// stateIndexForStyleState gives up the highest bits first, so hover goes before pressed and
// selected is kept longest.
enum StateKey {
    KeySelected = 0x2,
    KeyChecked = 0x4,
    KeyPartiallyChecked = 0x8,
    KeyUpArrow = 0x10,
    KeyDownArrow = 0x20,
    KeyCollapsed = 0x40,
    KeyExpanded = 0x80,
    KeyFocused = 0x100,
    KeyDisabled = 0x200,
    KeyPressed = 0x400,
    KeyHover = 0x800,
};

// -1 marks a name that carries no keyword and is not a default state.
int keyOfStateName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("Default")))
        return 0;
    auto has = [&name](const char *word) { return name.contains(QLatin1String(word)); };
    int key = 0;
    if (has("Selected"))
        key |= KeySelected;
    // "PartiallyChecked" contains "Checked", so the longer word has to be tested first; otherwise
    // a partial state would read as checked.
    const bool partially = has("PartiallyChecked");
    if (partially)
        key |= KeyPartiallyChecked;
    else if (has("Checked"))
        key |= KeyChecked;
    const bool up = has("UpArrow");
    if (up)
        key |= KeyUpArrow;
    else if (has("DownArrow"))
        key |= KeyDownArrow;
    const bool collapsed = has("Collapsed");
    if (collapsed)
        key |= KeyCollapsed;
    else if (has("Expanded"))
        key |= KeyExpanded;
    if (has("Focused"))
        key |= KeyFocused;
    if (has("Disabled"))
        key |= KeyDisabled;
    if (has("Pressed"))
        key |= KeyPressed;
    if (has("Hover"))
        key |= KeyHover;
    // Zero is reserved for default states; returning it for an unknown name would let that name
    // take the default's place.
    return key ? key : -1;
}

// The same few names come back on every drawing call, and reading one is a dozen substring searches:
// each thread keeps what the names it met read as. A document full of distinct or very long names
// only refills it or is read as before, so what is kept stays small.
int keptKeyOfStateName(const QString &name)
{
    if (name.size() > 256)
        return keyOfStateName(name);
    thread_local QHash<QString, int> kept;
    const auto it = kept.constFind(name);
    if (it != kept.cend())
        return *it;
    if (kept.size() >= 4096)
        kept.clear();
    const int key = keyOfStateName(name);
    kept.insert(name, key);
    return key;
}

int keyOfStyleState(int flags)
{
    const QStyle::State s = QStyle::State(flags);
    int key = 0;
    if (s & QStyle::State_Selected)
        key |= KeySelected;
    if (s & QStyle::State_On)
        key |= KeyChecked;
    else if (s & QStyle::State_NoChange)
        key |= KeyPartiallyChecked;
    if (s & QStyle::State_UpArrow)
        key |= KeyUpArrow;
    else if (s & QStyle::State_DownArrow)
        key |= KeyDownArrow;
    if ((s & QStyle::State_Item) && (s & QStyle::State_Children))
        key |= (s & QStyle::State_Open) ? KeyExpanded : KeyCollapsed;
    if (s & QStyle::State_HasFocus)
        key |= KeyFocused;
    // Qt signals the disabled state by a missing flag, so a state of 0 reads as disabled, not as
    // default.
    if (!(s & QStyle::State_Enabled))
        key |= KeyDisabled;
    if (s & QStyle::State_Sunken)
        key |= KeyPressed;
    if (s & QStyle::State_MouseOver)
        key |= KeyHover;
    return key;
}

// An object of type 7 is searched through its current state, so what is found in it changes with
// that state. Callers check the result for null.
const IStyleObjectContainer *searchContainer(const StyleObject *object)
{
    if (object->type() == 7)
        return static_cast<const StyleComponent *>(object)->currentState();
    return asObjectContainer(object);
}

} // namespace

namespace dcstyle {

StyleObject *findObject(const StyleObject *container, const QString &name, bool recursive, int type)
{
    if (!container)
        return nullptr;
    const IStyleObjectContainer *c = searchContainer(container);
    if (!c)
        return nullptr;
    const int count = c->childCount();
    for (int i = 0; i < count; ++i) {
        StyleObject *child = c->childAt(i);
        if (child && (type <= 0 || child->type() == type) && child->name().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    if (!recursive)
        return nullptr;
    // The search goes down one child at a time, so a deep match under the first child wins over a
    // shallower one under the second. Null children are caught on entry to the call.
    for (int i = 0; i < count; ++i) {
        if (StyleObject *found = findObject(c->childAt(i), name, true, type))
            return found;
    }
    return nullptr;
}

} // namespace dcstyle

QString subControlPartName(quint64 bit)
{
    // Only a single bit names a part: 0x8 & 0x7 is 0 and passes, 0xC & 0xB is 0x8 and is refused.
    if (bit == 0 || (bit & (bit - 1)) != 0)
        return QString();
    int position = 0;
    while (!(bit & 1)) {
        bit >>= 1;
        ++position;
    }
    if (position >= partCount)
        return QString();
    // Built once: the names are asked for at every drawing call.
    static const QList<QString> names = [] {
        QList<QString> list;
        for (const char *n : partNames)
            list.append(QString::fromLatin1(n));
        return list;
    }();
    return names.at(position);
}

int stateIndexForStyleState(const StyleComponent *component, int state)
{
    if (!component)
        return 0;
    struct Entry
    {
        int key;
        int index;
    };
    QVarLengthArray<Entry, 32> entries;
    int present = 0;
    const int count = component->stateCount();
    for (int i = 0; i < count; ++i) {
        const int key = keptKeyOfStateName(component->stateName(i));
        if (key < 0)
            continue;
        present |= key;
        bool replaced = false;
        // When two names read as the same key, the later state wins.
        for (Entry &e : entries) {
            if (e.key == key) {
                e.index = i;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            entries.append({ key, i });
    }
    auto lookup = [&entries](int key) {
        for (const Entry &e : entries) {
            if (e.key == key)
                return e.index;
        }
        return -1;
    };

    // Flags that no state name mentions are dropped at once, so they can't spoil an exact match.
    int wanted = keyOfStyleState(state) & present;
    // Tries the full key, then drops one bit at a time from the top. With states Default, Hover
    // and Pressed, an enabled, pressed and hovered control wants 0xC00; no state has both, hover
    // (0x800) is dropped, and 0x400 finds Pressed.
    for (int bit = 0x2000; bit; bit >>= 1) {
        if (!(wanted & bit))
            continue;
        const int index = lookup(wanted);
        if (index >= 0)
            return index;
        wanted &= ~bit;
    }
    const int index = lookup(0);
    return index >= 0 ? index : 0;
}

void DCStyleDrawRequest::init(int element_, int state_)
{
    *this = DCStyleDrawRequest();
    element = element_;
    state = state_;
}

void DCStyleDrawRequest::setInstance(StyleObject *object)
{
    instance = asStyleComponent(object);
}

QString DCStyleDrawRequest::instanceName() const
{
    return instance ? instance->name() : QString();
}

QRectF DCStyleDrawRequest::instanceRect() const
{
    return instance ? instance->frameRect() : QRectF();
}

// State, animation and active parts stay out of the key, so requests that differ only in these
// have equal keys.
DCStyleInstanceKey DCStyleDrawRequest::key() const
{
    DCStyleInstanceKey k;
    k.element = element;
    k.index = index;
    k.kind = kind;
    k.variant = variant;
    k.subControls = subControls;
    return k;
}

void DCStyleDrawRequest::setPaintOffset(const QPointF &offset)
{
    if (auto *root = dynamic_cast<StyleComponentRoot *>(instance))
        root->paintOffset = offset;
}

// An inactive part is still recorded in subControls, which is what makes applyStates hide it. A
// state of 0 stands for the request's own state, so that must be set before parts are added.
void DCStyleDrawRequest::addSubControl(quint64 bit, bool active, int state_)
{
    subControls |= bit;
    if (!active)
        return;
    activeSubControls |= bit;
    subControlStates.insert(bit, state_ == 0 ? state : state_);
}

int DCStyleDrawRequest::subControlState(quint64 bit) const
{
    return subControlStates.value(bit, 0);
}

void DCStyleDrawRequest::applyStates(bool withStates)
{
    if (!instance)
        return;
    if (withStates)
        applyState(state);
    // A part whose bit isn't in subControls is left as it is. Passing -1 changes visibility only.
    for (int i = 0; i < partCount; ++i) {
        const quint64 bit = quint64(1) << i;
        if (subControls & bit)
            applySubControl(bit, (activeSubControls & bit) != 0, withStates ? subControlState(bit) : -1);
    }
}

void DCStyleDrawRequest::applyState(int state_)
{
    if (!instance)
        return;
    StyleComponent *target = instance;
    // A variant such as "Name[:accent]" may wrap the plain component; the state goes to the wrapped one.
    const QString &name = instance->name();
    // "Name[:accent]" has its bracket at 4 and gives "Name"; a name that starts with a bracket,
    // such as "[Base]", is kept whole.
    const int bracket = name.indexOf(QLatin1Char('['));
    const QString plain = bracket > 0 ? name.left(bracket) : name;
    if (StyleObject *inner = dcstyle::findObject(instance, plain, false, 7))
        target = static_cast<StyleComponent *>(inner);
    applyStateTo(target, state_);
}

void DCStyleDrawRequest::applySubControl(quint64 bit, bool active, int state_)
{
    if (!instance || !instance->currentState())
        return;
    const QString name = subControlPartName(bit);
    if (name.isNull())
        return;
    StyleShape *part = asStyleShape(dcstyle::findObject(instance, name, true));
    if (!part)
        return;
    part->setVisible(active);
    if (!active || state_ == -1)
        return;
    StyleComponent *component = asStyleComponent(part);
    if (!component)
        component = asStyleComponent(dcstyle::findObject(part, name, true, 7));
    if (component)
        applyStateTo(component, state_);
}

void DCStyleDrawRequest::applyStateTo(StyleComponent *component, int state_)
{
    if (!component)
        return;
    // Set before the state index, so that the setting is in force when the state changes.
    component->setAnimated(animated);
    component->setCurrentState(stateIndexForStyleState(component, state_));
    component->setStyleState(state_);
}

VORLIN_END_NAMESPACE
