/*
 * Keeps the theme names and the colour, font and image resources of a tree. A colour or font
 * resource holds a list of values in theme order, and value 0 is the base that other themes fall
 * back on. Lookups by id go through hashes from uid to list position, so a change that shifts
 * positions must be followed by a rebuild of the matching hash. Inserts, removals, renames and
 * moves that take effect are reported to the tree if there is one. Objects that use links register
 * here, so that a changed value can drop their cached paint data.
 */
#include "StyleObjectTheme_p.h"

#include "StyleObjectTree_p.h"
#include "StyleObject_p.h"
#include "StylePaintInfo_p.h"

VORLIN_BEGIN_NAMESPACE
namespace dc {

namespace {

// Pairs the font with a solid fill of opacity 1, in contrast to emptyFontValue, which has no fill
// and opacity 0.
StyleFontValue makeFontValue(const StyleFont &font)
{
    StyleFontValue value;
    value.font = font;
    value.fill.fillType = FillSolid;
    value.fill.transparent = false;
    value.fill.opacity = 1.0;
    return value;
}

// Only works out where the entry will land; the caller does the move. The argument to names a gap
// counted before the move, so going down loses one place once the entry is taken out: in a list of
// 4, from 1 to 3 gives 2, while from 3 to 1 gives 1.
template <typename T>
bool moveInList(QList<T> &list, int from, int to, int &target)
{
    if (from < 0 || from >= list.size())
        return false;
    // The clamp handles a gap outside the list: from 0 to 9 in a list of 4 gives 8, cut to 3, and
    // a negative to gives 0.
    target = qBound(0, from < to ? to - 1 : to, list.size() - 1);
    return true;
}

// Positions can shift with an insert, removal or move, so the hash is built anew instead of being
// patched. If two entries share a uid, the later one wins, because insert replaces the earlier
// position.
template <typename T>
void rebuildIndex(const QList<T> &list, QHash<QUuid, int> &index)
{
    index.clear();
    for (int i = 0; i < list.size(); ++i)
        index.insert(list.at(i).uid, i);
}

} // namespace

// A value with the default font but a fill of its own is not empty. fontValue uses this test to
// decide whether a theme falls back on value 0.
bool StyleFontValue::isEmpty() const
{
    static const StyleFont defaultFont;
    return font == defaultFont && fill.isDefault();
}

StyleObjectTheme::StyleObjectTheme(StyleObjectTree *tree) : m_tree(tree) { clear(); }

StyleObjectTheme::~StyleObjectTheme() = default;

// Leaves m_tree and m_linkedObjects alone, as they tie this theme to its own tree and objects. The
// tree is not told and no paint data is dropped here.
StyleObjectTheme &StyleObjectTheme::operator=(const StyleObjectTheme &other)
{
    if (this == &other)
        return *this;
    m_themeNames = other.m_themeNames;
    m_currentTheme = other.m_currentTheme;
    m_colorResources = other.m_colorResources;
    m_fontResources = other.m_fontResources;
    m_imageResources = other.m_imageResources;
    // The hashes hold positions, not pointers, so they fit the copied lists without a rebuild.
    m_colorIndex = other.m_colorIndex;
    m_fontIndex = other.m_fontIndex;
    m_imageIndex = other.m_imageIndex;
    return *this;
}

const StyleFill &StyleObjectTheme::emptyColorValue()
{
    static const StyleFill empty;
    return empty;
}

const StyleFontValue &StyleObjectTheme::emptyFontValue()
{
    // The lambda runs once, at the first call, and lets the fields be set before the value becomes
    // const.
    static const StyleFontValue empty = [] {
        StyleFontValue v;
        v.fill.fillType = FillNone;
        v.fill.transparent = false;
        v.fill.opacity = 0;
        return v;
    }();
    return empty;
}

int StyleObjectTheme::indexOfTheme(const QString &name) const { return m_themeNames.indexOf(name); }

// An index of -1 is ignored like others out of range, so this call can switch the current theme
// but not unset it.
void StyleObjectTheme::setCurrentThemeIndex(int index)
{
    if (index < 0 || index >= m_themeNames.size() || index == m_currentTheme)
        return;
    const int previous = m_currentTheme;
    m_currentTheme = index;
    // The new index is already in place when the tree hears of it, so lookups made in response
    // give the new theme's values.
    if (m_tree)
        m_tree->currentThemeChanged(index, previous);
    invalidateLinkedPaintInfos();
}

// Takes the first name that contains the text, case included: "Dark" finds "Dark Blue" but not
// "dark". False means no match or a match that is already current; in the second case later names
// are not tried.
bool StyleObjectTheme::setCurrentTheme(const QString &text)
{
    for (int i = 0; i < m_themeNames.size(); ++i) {
        if (m_themeNames.at(i).contains(text, Qt::CaseSensitive)) {
            if (i == m_currentTheme)
                return false;
            setCurrentThemeIndex(i);
            return true;
        }
    }
    return false;
}

void StyleObjectTheme::insertTheme(const QString &name, int index)
{
    if (index < 0 || index > m_themeNames.size())
        index = m_themeNames.size();
    m_themeNames.insert(index, name);
    // With no current theme the new one becomes current. Otherwise an insert at or before the
    // current position moves it up: current 1 and an insert at 0 give 2.
    if (m_currentTheme < 0)
        m_currentTheme = index;
    else if (m_currentTheme >= index)
        ++m_currentTheme; // the current theme keeps its name
    // Each resource gets a slot for the new theme, so that its values stay in step with the names.
    // The qMin covers a resource with fewer values than themes: index 3 with a single value
    // inserts at 1.
    for (StyleColorResource &r : m_colorResources)
        r.values.insert(qMin(index, r.values.size()), StyleColorValue());
    for (StyleFontResource &r : m_fontResources)
        r.values.insert(qMin(index, r.values.size()), StyleFontValue());
    if (m_tree)
        m_tree->themeInserted(name, index);
}

void StyleObjectTheme::removeTheme(int index)
{
    // Theme 0 stays, because the other themes fall back on its values; the call then does no more
    // than drop cached paint data.
    if (index == 0) {
        invalidateLinkedPaintInfos();
        return;
    }
    if (index < 0 || index >= m_themeNames.size())
        return;
    // Sent before anything is erased, so the tree can still read the theme's name and values.
    // themeRemoved follows once names, values and current index agree again.
    if (m_tree)
        m_tree->themeAboutToBeRemoved(index);
    m_themeNames.removeAt(index);
    for (StyleColorResource &r : m_colorResources) {
        if (index < r.values.size())
            r.values.removeAt(index);
    }
    for (StyleFontResource &r : m_fontResources) {
        if (index < r.values.size())
            r.values.removeAt(index);
    }
    // With current 2, removing 1 keeps the same theme, now at 1, and removing 2 selects theme 1.
    // The index is at least 1 here, so the result never drops below 0.
    if (m_currentTheme >= index)
        --m_currentTheme;
    if (m_tree)
        m_tree->themeRemoved(index);
    invalidateLinkedPaintInfos();
}

void StyleObjectTheme::renameTheme(int index, const QString &name)
{
    if (index < 0 || index >= m_themeNames.size() || m_themeNames.at(index) == name)
        return;
    // Has to be a copy, since the slot is overwritten before the tree is given the old name.
    const QString old = m_themeNames.at(index);
    m_themeNames[index] = name;
    if (m_tree)
        m_tree->themeRenamed(name, old, index);
}

void StyleObjectTheme::clear()
{
    m_themeNames.clear();
    m_colorResources.clear();
    m_fontResources.clear();
    m_currentTheme = -1;
    rebuildColorIndex();
    rebuildFontIndex();
}

// Names need not be unique; the first match is returned.
int StyleObjectTheme::indexOfColorResource(const QString &name) const
{
    for (int i = 0; i < m_colorResources.size(); ++i) {
        if (m_colorResources.at(i).name == name)
            return i;
    }
    return -1;
}

// The pointer leads into the list, so use it before the next change to the colour resources, which
// may move or erase the entry.
const StyleColorResource *StyleObjectTheme::colorResourceById(const QUuid &id) const
{
    // An unknown id becomes -1, which the range check then turns into null.
    const int index = m_colorIndex.value(id, -1);
    return index >= 0 && index < m_colorResources.size() ? &m_colorResources.at(index) : nullptr;
}

// A theme of -1 means the current one. A theme above 0 shows its own fill only if that is marked
// exclusive: with red in slot 0 and a blue in slot 1 that is not exclusive, theme 1 still gives
// red. The reference is good until the resources change.
const StyleFill &StyleObjectTheme::colorValue(int index, int theme) const
{
    if (index < 0 || index >= m_colorResources.size())
        return emptyColorValue();
    if (theme == -1)
        theme = m_currentTheme;
    // A document may hold fewer or more values than themes: stay in bounds.
    const QList<StyleColorValue> &values = m_colorResources.at(index).values;
    if (theme < 0 || values.isEmpty())
        return emptyColorValue();
    // The base has nothing to fall back on, so its flag is not asked.
    if (theme == 0)
        return values.at(0).fill;
    if (theme >= values.size())
        return emptyColorValue();
    return values.at(theme).exclusive ? values.at(theme).fill : values.at(0).fill;
}

const StyleFill &StyleObjectTheme::colorValueById(const QUuid &id) const
{
    return colorValue(m_colorIndex.value(id, -1), -1);
}

void StyleObjectTheme::setColorValue(int index, const StyleFill &fill, int theme)
{
    if (index < 0 || index >= m_colorResources.size())
        return;
    if (theme == -1)
        theme = m_currentTheme;
    QList<StyleColorValue> &values = m_colorResources[index].values;
    if (theme < 0 || theme >= values.size())
        return;
    // A copy, because colorValue refers into the list that is about to be changed.
    const StyleFill previous = colorValue(index, theme);
    // A base that is still default takes the fill too, so that themes without their own value show
    // it. Setting theme 2 on a fresh resource fills slots 0 and 2, and theme 1 then reads slot 0.
    // If the theme is 0, the flag cleared here is set again below.
    if (values.at(0).fill.isDefault()) {
        values[0].fill = fill;
        values[0].exclusive = false;
    }
    values[theme].fill = fill;
    values[theme].exclusive = true;
    if (m_tree)
        m_tree->colorValueChanged(previous, index, theme);
    invalidateLinkedPaintInfos();
}

// Returns the position really used, as an index out of range appends.
int StyleObjectTheme::insertColorResource(const StyleColorResource &resource, int index)
{
    if (index < 0 || index > m_colorResources.size())
        index = m_colorResources.size();
    m_colorResources.insert(index, resource);
    if (m_tree)
        m_tree->colorResourceInserted(resource.name, resource.uid, resource.values, index);
    // Lookups by id find the new resource only from here on; during the notification it is reached
    // by its index.
    rebuildColorIndex();
    return index;
}

// Themes must be inserted first: the resource gets one slot per theme, and with no themes the fill
// is not stored at all. The slots after the first stay without a value of their own and so show
// the first.
int StyleObjectTheme::addColorResource(const QString &name, const QUuid &uid, const StyleFill &fill, int index)
{
    StyleColorResource resource;
    resource.name = name;
    resource.uid = uid;
    for (int i = 0; i < m_themeNames.size(); ++i) {
        StyleColorValue value;
        if (i == 0) {
            value.fill = fill;
            value.exclusive = !fill.isDefault();
        }
        resource.values.append(value);
    }
    return insertColorResource(resource, index);
}

void StyleObjectTheme::renameColorResource(int index, const QString &name)
{
    if (index < 0 || index >= m_colorResources.size() || m_colorResources.at(index).name == name)
        return;
    const QString old = m_colorResources.at(index).name;
    m_colorResources[index].name = name;
    if (m_tree)
        m_tree->colorResourceRenamed(name, old, index);
}

void StyleObjectTheme::removeColorResource(int index)
{
    if (index < 0 || index >= m_colorResources.size())
        return;
    // Links are dissolved while the resource is still in the list and can be looked up by its id.
    releaseResource(m_colorResources.at(index).uid);
    if (m_tree)
        m_tree->colorResourceAboutToBeRemoved(index);
    m_colorResources.removeAt(index);
    rebuildColorIndex();
}

void StyleObjectTheme::moveColorResource(int from, int to)
{
    int target = 0;
    if (!moveInList(m_colorResources, from, to, target))
        return;
    // The tree gets the gap as passed in, not the landing position. It is told even if the entry
    // stays where it is, as with from 1 and to 2.
    if (m_tree)
        m_tree->colorResourceAboutToBeMoved(from, to);
    if (from != target)
        m_colorResources.move(from, target);
    if (m_tree)
        m_tree->colorResourceMoved(from, to);
    rebuildColorIndex();
}

int StyleObjectTheme::indexOfFontResource(const QString &name) const
{
    for (int i = 0; i < m_fontResources.size(); ++i) {
        if (m_fontResources.at(i).name == name)
            return i;
    }
    return -1;
}

const StyleFontResource *StyleObjectTheme::fontResourceById(const QUuid &id) const
{
    const int index = m_fontIndex.value(id, -1);
    return index >= 0 && index < m_fontResources.size() ? &m_fontResources.at(index) : nullptr;
}

// Resolves a theme as colorValue does, except that a theme's own value counts when it is not
// empty, whatever any flag says.
const StyleFontValue &StyleObjectTheme::fontValue(int index, int theme) const
{
    if (index < 0 || index >= m_fontResources.size())
        return emptyFontValue();
    if (theme == -1)
        theme = m_currentTheme;
    const QList<StyleFontValue> &values = m_fontResources.at(index).values;
    if (theme < 0 || values.isEmpty())
        return emptyFontValue();
    if (theme == 0)
        return values.at(0);
    if (theme >= values.size())
        return emptyFontValue();
    return values.at(theme).isEmpty() ? values.at(0) : values.at(theme);
}

const StyleFontValue &StyleObjectTheme::fontValueById(const QUuid &id) const
{
    return fontValue(m_fontIndex.value(id, -1), -1);
}

void StyleObjectTheme::setFontValue(int index, int theme, const StyleFontValue &value)
{
    if (index < 0 || index >= m_fontResources.size())
        return;
    if (theme == -1)
        theme = m_currentTheme;
    QList<StyleFontValue> &values = m_fontResources[index].values;
    if (theme < 0 || theme >= values.size())
        return;
    // Copied before the slots change, because fontValue returns a reference into them.
    const StyleFontValue previous = fontValue(index, theme);
    // An empty base takes the value as well, which gives the themes still empty something to fall
    // back on.
    if (values.at(0).isEmpty())
        values[0] = value;
    values[theme] = value;
    if (m_tree)
        m_tree->fontValueChanged(previous, index, theme);
    invalidateLinkedPaintInfos();
}

void StyleObjectTheme::setFont(int index, const StyleFont &font, int theme)
{
    setFontValue(index, theme, makeFontValue(font));
}

void StyleObjectTheme::setFontResource(int index, const StyleFontResource &resource)
{
    if (index < 0 || index >= m_fontResources.size())
        return;
    m_fontResources[index] = resource;
}

int StyleObjectTheme::insertFontResource(const StyleFontResource &resource, int index)
{
    if (index < 0 || index > m_fontResources.size())
        index = m_fontResources.size();
    m_fontResources.insert(index, resource);
    if (m_tree)
        m_tree->fontResourceInserted(resource.name, resource.uid, resource.values, index);
    rebuildFontIndex();
    return index;
}

int StyleObjectTheme::addFontResource(const QString &name, const QUuid &uid, const StyleFont &font, int index)
{
    StyleFontResource resource;
    resource.name = name;
    resource.uid = uid;
    // Only slot 0 gets the font. The others are left empty on purpose, because fontValue then
    // answers with slot 0 for them.
    for (int i = 0; i < m_themeNames.size(); ++i)
        resource.values.append(i == 0 ? makeFontValue(font) : StyleFontValue());
    return insertFontResource(resource, index);
}

void StyleObjectTheme::renameFontResource(int index, const QString &name)
{
    if (index < 0 || index >= m_fontResources.size() || m_fontResources.at(index).name == name)
        return;
    const QString old = m_fontResources.at(index).name;
    m_fontResources[index].name = name;
    if (m_tree)
        m_tree->fontResourceRenamed(name, old, index);
}

void StyleObjectTheme::removeFontResource(int index)
{
    if (index < 0 || index >= m_fontResources.size())
        return;
    // As with colours, users are detached before the entry and its id disappear.
    releaseResource(m_fontResources.at(index).uid);
    if (m_tree)
        m_tree->fontResourceAboutToBeRemoved(index);
    m_fontResources.removeAt(index);
    rebuildFontIndex();
}

void StyleObjectTheme::moveFontResource(int from, int to)
{
    int target = 0;
    if (!moveInList(m_fontResources, from, to, target))
        return;
    if (m_tree)
        m_tree->fontResourceAboutToBeMoved(from, to);
    if (from != target)
        m_fontResources.move(from, target);
    if (m_tree)
        m_tree->fontResourceMoved(from, to);
    rebuildFontIndex();
}

int StyleObjectTheme::insertImageResource(const StyleImageResource &resource, int index)
{
    // A uid that is already known is refused with -1 and the list stays unchanged, so callers must
    // check the result before using it as a position.
    if (m_imageIndex.contains(resource.uid))
        return -1;
    if (index < 0 || index > m_imageResources.size())
        index = m_imageResources.size();
    m_imageResources.insert(index, resource);
    if (m_tree)
        m_tree->imageResourceInserted(resource, index);
    rebuildImageIndex();
    return index;
}

// The uid is deliberately not taken over: links to the image keep working and m_imageIndex needs
// no rebuild.
void StyleObjectTheme::setImageResource(int index, const StyleImageResource &resource)
{
    if (index < 0 || index >= m_imageResources.size())
        return;
    StyleImageResource &r = m_imageResources[index];
    r.name = resource.name;
    r.image = resource.image;
    r.data = resource.data;
    r.format = resource.format;
}

void StyleObjectTheme::renameImageResource(int index, const QString &name)
{
    if (index < 0 || index >= m_imageResources.size() || m_imageResources.at(index).name == name)
        return;
    const QString old = m_imageResources.at(index).name;
    m_imageResources[index].name = name;
    if (m_tree)
        m_tree->imageResourceRenamed(name, old, index);
}

void StyleObjectTheme::removeImageResource(int index)
{
    if (index < 0 || index >= m_imageResources.size())
        return;
    releaseResource(m_imageResources.at(index).uid);
    if (m_tree)
        m_tree->imageResourceAboutToBeRemoved(index);
    m_imageResources.removeAt(index);
    rebuildImageIndex();
}

void StyleObjectTheme::moveImageResource(int from, int to)
{
    int target = 0;
    if (!moveInList(m_imageResources, from, to, target))
        return;
    if (m_tree)
        m_tree->imageResourceAboutToBeMoved(from, to);
    if (from != target)
        m_imageResources.move(from, target);
    if (m_tree)
        m_tree->imageResourceMoved(from, to);
    rebuildImageIndex();
}

// Membership follows the links the object has at this moment, so call this again whenever they
// change. Repeated calls do not add an object twice, as m_linkedObjects is a set.
void StyleObjectTheme::registerObject(StyleObject *object)
{
    if (!object)
        return;
    if (object->usesColorLinks())
        m_linkedObjects.insert(object);
    else
        m_linkedObjects.remove(object);
}

// The set holds raw pointers, so an object must be taken out before it is destroyed, or the next
// invalidation would follow a dangling pointer.
void StyleObjectTheme::unregisterObject(StyleObject *object) { m_linkedObjects.remove(object); }

// Detaches the users of a resource in two steps: first the registered objects, then the colour and
// font values that link to it themselves.
void StyleObjectTheme::releaseResource(const QUuid &id)
{
    // A snapshot: objects re-register while they drop their links.
    const QSet<StyleObject *> objects = m_linkedObjects;
    for (StyleObject *object : objects)
        object->colorResourceChanged(id);

    // Theme 0 comes first for a reason: once its slot is unlinked, a theme that falls back on it
    // finds no link any more and is not given a value of its own.
    for (int i = 0; i < m_themeNames.size(); ++i) {
        for (int j = 0; j < m_colorResources.size(); ++j) {
            StyleFill copy = colorValue(j, i);
            if (copy.usesResource(id)) {
                copy.unlinkResource(m_tree, id);
                setColorValue(j, copy, i);
            }
        }
        for (int j = 0; j < m_fontResources.size(); ++j) {
            StyleFont copy = fontValue(j, i).font;
            if (copy.usesResource(id)) {
                copy.resolveLink(m_tree);
                setFont(j, copy, i);
            }
        }
    }
}

void StyleObjectTheme::invalidateLinkedPaintInfos()
{
    for (StyleObject *object : qAsConst(m_linkedObjects)) {
        // For an object of type 6 the paint data of its parent is dropped instead of its own;
        // without a parent there is nothing to do.
        StyleObject *owner = object->type() == 6 ? object->parent() : object;
        StyleObjectPaintInfo *info = owner ? owner->paintInfo() : nullptr;
        // Data without valid parts is already stale and is skipped.
        if (info && info->validParts != 0)
            info->invalidate(false);
    }
}

// Refills this theme with just those resources of the source that the registered objects link to.
// The objects must be registered before the call, since their links are the only list of wanted
// ids. Colours and fonts shrink to a single value, so the result no longer follows the source's
// themes.
void StyleObjectTheme::copyUsedResources(const StyleObjectTheme &source)
{
    m_colorResources.clear();
    m_fontResources.clear();
    m_imageResources.clear();

    QSet<QUuid> used;
    for (StyleObject *object : qAsConst(m_linkedObjects)) {
        for (const QUuid &id : object->colorLinks())
            used.insert(id);
    }

    // A source without a current theme has no current value: its first value stands in.
    const int sourceTheme = qMax(0, source.m_currentTheme);
    for (const StyleColorResource &r : source.m_colorResources) {
        if (!used.contains(r.uid))
            continue;
        StyleColorResource copy;
        copy.name = r.name;
        copy.uid = r.uid;
        if (sourceTheme < r.values.size())
            copy.values.append(r.values.at(sourceTheme));
        else if (!r.values.isEmpty())
            copy.values.append(r.values.at(0));
        m_colorResources.append(copy);
    }
    for (const StyleFontResource &r : source.m_fontResources) {
        if (!used.contains(r.uid))
            continue;
        StyleFontResource copy;
        copy.name = r.name;
        copy.uid = r.uid;
        if (!r.values.isEmpty()) {
            // Slot 0 steps in when the source theme has no slot: theme 2 with two stored values
            // takes value 0. An empty value is replaced by slot 0 as well, because the copy keeps
            // one value and has no base left to fall back on.
            StyleFontValue value = sourceTheme < r.values.size() ? r.values.at(sourceTheme) : r.values.at(0);
            if (value.isEmpty())
                value = r.values.at(0);
            copy.values.append(value);
        }
        m_fontResources.append(copy);
    }
    // An image has no values per theme, so the whole entry is taken over.
    for (const StyleImageResource &r : source.m_imageResources) {
        if (used.contains(r.uid))
            m_imageResources.append(r);
    }
    // The lists were filled directly, so until these calls the hashes still hold the positions of
    // the former entries.
    rebuildColorIndex();
    rebuildFontIndex();
    rebuildImageIndex();
}

void StyleObjectTheme::rebuildColorIndex() { rebuildIndex(m_colorResources, m_colorIndex); }
void StyleObjectTheme::rebuildFontIndex() { rebuildIndex(m_fontResources, m_fontIndex); }
void StyleObjectTheme::rebuildImageIndex() { rebuildIndex(m_imageResources, m_imageIndex); }

} // namespace dc
VORLIN_END_NAMESPACE
