/*
 * Loads a design into an object tree, finds its components by name, makes copies of them for
 * widgets, and answers questions about a copy's geometry, fonts and colours. A successful
 * loadDesign has to come first, because until then m_tree is null and lookups give null, default
 * or marker values. Queries on an instance pass it through map(), look up a part by its bracketed
 * name and turn the part's rectangle into the instance's coordinates. Component lookups are cached
 * as plain pointers into the tree, so the cache is emptied whenever the tree is replaced. Designs
 * held as Qt resources also go through a table of parsed trees shared by all DCStyleResource
 * objects.
 */
#include "DCStyleResource_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QResource>
#include <QtGui/QFontMetricsF>

#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectReader_p.h"
#include "../design/StylePaintInfo_p.h"
#include "../design/StyleShapes_p.h"
#include "DCStyleDrawRequest_p.h"
#include "StyleObjectTreeEx_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

// The order has to follow QPalette::ColorRole, since paletteColorName casts the index found here
// straight to a role: "Base" is entry 9 and QPalette::Base is 9. "NoRole" holds its place in the
// sequence so that the names after it keep their numbers.
const char *const roleNames[] = {
    "WindowText", "Button", "Light", "Midlight", "Dark", "Mid", "Text", "BrightText", "ButtonText", "Base", "Window",
    "Shadow", "Highlight", "HighlightedText", "Link", "LinkVisited", "AlternateBase", "NoRole", "ToolTipBase",
    "ToolTipText", "PlaceholderText", "Accent",
};

// Built-in designs are compiled into the program: each is parsed once, on its
// first load, and every style copies the parsed tree. A design is kept with
// the bytes it was read from, so resource data registered anew under the same
// name is read again. Files on disk may change between loads and are read anew.
struct ParsedDesign
{
    // A deep copy that the entry owns, so it can still be compared after the resource it came from
    // is unregistered.
    QByteArray content;
    // Owned by the table, but the struct has no destructor: whoever removes an entry must delete
    // the tree first.
    StyleObjectTree *tree = nullptr;
};

// Null until the first built-in design is parsed without warnings, and null again after
// dropParsedDesigns.
QHash<QString, ParsedDesign> *parsedDesigns = nullptr;

void dropParsedDesigns()
{
    if (!parsedDesigns)
        return;
    for (const ParsedDesign &design : std::as_const(*parsedDesigns))
        delete design.tree;
    delete parsedDesigns;
    // Back to null, so that a load under a later application object makes a new table and
    // registers the cleanup again.
    parsedDesigns = nullptr;
}

void forgetParsedDesign(const QString &fileName)
{
    if (!parsedDesigns)
        return;
    const auto found = parsedDesigns->find(fileName);
    if (found == parsedDesigns->end())
        return;
    delete found->tree;
    parsedDesigns->erase(found);
}

// NotBuiltIn tells the caller to read the file itself; Failed means the read was tried and the
// error text is set, so there is no second attempt.
enum class BuiltInLoad { NotBuiltIn, Loaded, Failed };

// Fills the tree with a design compiled into the program from its kept parse,
// reading and keeping it first when there is none for these bytes.
BuiltInLoad loadBuiltInDesign(const QString &fileName, StyleObjectTree *tree, QString *errorString)
{
    // Names starting with ":" are Qt resource paths. The table is freed by a routine that runs
    // when the application object goes away, so without one nothing is kept and the caller parses
    // directly.
    if (!fileName.startsWith(QLatin1Char(':')) || !QCoreApplication::instance())
        return BuiltInLoad::NotBuiltIn;
    const QResource resource(fileName);
    if (!resource.isValid() || !resource.data())
        return BuiltInLoad::NotBuiltIn;
    // Wraps the resource's memory without copying it, which is enough for the comparison below.
    // These are the bytes as stored, possibly compressed; the reader opens the design by name and
    // does not use them.
    const QByteArray content =
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    if (parsedDesigns) {
        const auto found = parsedDesigns->constFind(fileName);
        if (found != parsedDesigns->constEnd() && found->content == content) {
            tree->copyDocumentFrom(*found->tree);
            return BuiltInLoad::Loaded;
        }
    }
    // An entry that gets this far has other bytes. Dropping it before the parse means a failed or
    // warning read leaves no outdated tree behind, and the assignment to entry.tree below
    // overwrites no live pointer.
    forgetParsedDesign(fileName);
    auto *parsed = new StyleObjectTree;
    StyleObjectReader reader(parsed);
    if (!reader.load(fileName)) {
        *errorString = reader.errorString();
        delete parsed;
        return BuiltInLoad::Failed;
    }
    // The caller's tree is filled before the parse is either deleted or put in the table.
    tree->copyDocumentFrom(*parsed);
    if (reader.warned()) {
        // A design that warned warns again on every load: only clean ones are kept.
        delete parsed;
        return BuiltInLoad::Loaded;
    }
    if (!parsedDesigns) {
        parsedDesigns = new QHash<QString, ParsedDesign>;
        // Freed with the application, while Qt's font and image types still work.
        qAddPostRoutine(dropParsedDesigns);
    }
    ParsedDesign &entry = (*parsedDesigns)[fileName];
    // Built from pointer and size to force a real copy; assigning content would share the
    // resource's own memory.
    entry.content = QByteArray(content.constData(), content.size());
    entry.tree = parsed;
    return BuiltInLoad::Loaded;
}

} // namespace

// Both outputs are written only when the result is true. "Palette / Base / Disabled" splits into
// three pieces, loses its spaces, matches roleNames[9] and gives Base and Disabled. Matching is
// case-sensitive.
bool paletteColorName(const QString &name, QPalette::ColorRole &role, QPalette::ColorGroup &group)
{
    if (!name.startsWith(QLatin1String("Palette")))
        return false;
    QStringList pieces = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() != 3)
        return false;
    for (QString &piece : pieces)
        piece.remove(QLatin1Char(' '));
    // The prefix test above also lets through names such as "Palettes/Base/Active"; the whole
    // first piece is compared here.
    if (pieces.at(0) != QLatin1String("Palette"))
        return false;
    int r = -1;
    for (int i = 0; i < int(sizeof(roleNames) / sizeof(roleNames[0])); ++i) {
        if (pieces.at(1) == QLatin1String(roleNames[i])) {
            r = i;
            break;
        }
    }
    // Catches unknown names and also roles the Qt in use does not have: where NColorRoles is 21,
    // "Accent" at index 21 is refused.
    if (r < 0 || r >= QPalette::NColorRoles)
        return false;
    const QString &g = pieces.at(2);
    if (g == QLatin1String("Active"))
        group = QPalette::Active;
    else if (g == QLatin1String("Disabled"))
        group = QPalette::Disabled;
    else if (g == QLatin1String("Inactive"))
        group = QPalette::Inactive;
    else
        return false;
    role = QPalette::ColorRole(r);
    return true;
}

DCStyleResource::DCStyleResource(QObject *parent) : QObject(parent) { }

DCStyleResource::~DCStyleResource()
{
    delete m_tree;
}

StyleObject *DCStyleResource::map(StyleObject *object) const
{
    return m_tree && object ? m_tree->mapObject(object) : object;
}

// The old tree goes before the new one is read, so a failed load leaves no design at all rather
// than the previous one.
bool DCStyleResource::loadDesign(const QString &fileName)
{
    m_componentCache.clear();
    delete m_tree;
    m_tree = nullptr;
    auto *tree = new StyleObjectTreeEx(this);
    m_tree = tree;
    m_errorString.clear();
    bool ok = false;
    switch (loadBuiltInDesign(fileName, tree, &m_errorString)) {
    case BuiltInLoad::Loaded:
        ok = true;
        break;
    case BuiltInLoad::Failed:
        break;
    case BuiltInLoad::NotBuiltIn: {
        StyleObjectReader reader(tree);
        ok = reader.load(fileName);
        if (!ok)
            m_errorString = reader.errorString();
        break;
    }
    }
    if (!ok) {
        m_tree = nullptr;
        delete tree;
    }
    // Anything looked up during the load was cached against a tree still being filled, or one just
    // deleted.
    m_componentCache.clear();
    return ok;
}

bool DCStyleResource::setThemeName(const QString &name)
{
    return m_tree && m_tree->theme() && m_tree->theme()->setCurrentTheme(name);
}

QString DCStyleResource::themeName() const
{
    StyleObjectTheme *theme = m_tree ? m_tree->theme() : nullptr;
    // The current theme index can be negative or out of range; the name is then empty, as it is
    // without a design.
    if (!theme || theme->currentTheme() < 0 || theme->currentTheme() >= theme->themeCount())
        return QString();
    return theme->themeName(theme->currentTheme());
}

// Builds the palette from the colour resources whose names paletteColorName accepts. An Active
// brush also fills Inactive and Disabled where those are not set yet; a Disabled brush of the
// theme's own wins whether it is listed before Active (isBrushSet holds the copy back) or after it
// (it overwrites the copy).
QPalette DCStyleResource::palette() const
{
    QPalette result;
    StyleObjectTheme *theme = m_tree ? m_tree->theme() : nullptr;
    if (!theme)
        return result;
    const int current = theme->currentTheme();
    const QPalette::ColorGroup others[] = { QPalette::Inactive, QPalette::Disabled };
    for (int i = 0; i < theme->colorResourceCount(); ++i) {
        const StyleColorResource &resource = theme->colorResource(i);
        QPalette::ColorRole role;
        QPalette::ColorGroup group;
        if (!paletteColorName(resource.name, role, group))
            continue;
        const bool exclusive = current >= 0 && current < resource.values.size() && resource.values.at(current).exclusive;
        const StyleFill *fill = nullptr;
        if (exclusive) {
            fill = &resource.values.at(current).fill;
        } else {
            // Without a colour of its own the theme shows the first theme's Active colour.
            if (group != QPalette::Active || resource.values.isEmpty())
                continue;
            fill = &resource.values.at(0).fill;
        }
        const QBrush brush = createBrush(*fill, QSizeF(30, 30), m_tree);
        result.setBrush(group, role, brush);
        if (group == QPalette::Active) {
            for (QPalette::ColorGroup other : others) {
                // isBrushSet reports only brushes set explicitly, not those a default-constructed
                // palette already shows.
                if (!result.isBrushSet(other, role))
                    result.setBrush(other, role, brush);
            }
        }
    }
    return result;
}

QFont DCStyleResource::applicationFont() const
{
    StyleObjectTheme *theme = m_tree ? m_tree->theme() : nullptr;
    if (!theme)
        return QFont();
    const int index = theme->indexOfFontResource(QStringLiteral("Application"));
    if (index < 0)
        return QFont();
    return createFont(theme->fontValue(index).font);
}

// Names are tried in order of preference and the first one found wins. Misses are cached as null
// too: if the first name is absent and the second present, a repeat call answers both from the
// cache without searching the tree.
StyleComponent *DCStyleResource::findComponent(const QStringList &names)
{
    if (!m_tree)
        return nullptr;
    for (const QString &name : names) {
        auto it = m_componentCache.constFind(name);
        if (it == m_componentCache.constEnd()) {
            StyleObject *found = dcstyle::findObject(m_tree->components(), name, false, 7);
            it = m_componentCache.insert(name, static_cast<StyleComponent *>(found));
        }
        if (it.value())
            return it.value();
    }
    return nullptr;
}

// The caller holds the copy and gives it back through destroyObject. Null means there is no
// design, no component under these names, or a copy that is not a component.
StyleComponent *DCStyleResource::createInstance(QObject *widget, const QStringList &names)
{
    StyleComponent *component = findComponent(names);
    if (!component)
        return nullptr;
    // A widget's copy takes the component's other states when it first shows them.
    m_tree->beginLazyStateCopies();
    StyleObject *copy = map(m_tree->copyObject(component, nullptr, -1, true, nullptr));
    m_tree->endLazyStateCopies();
    if (auto *root = dynamic_cast<StyleComponentRoot *>(copy))
        root->widget = widget;
    StyleComponent *instance = asStyleComponent(copy);
    // A copy of another type would be unreachable for the caller, so it is removed from the tree
    // here.
    if (!instance && copy)
        m_tree->deleteObject(copy);
    return instance;
}

// For copies from createInstance. Deleting an object got from findComponent would leave its
// pointer in m_componentCache.
void DCStyleResource::destroyObject(StyleObject *object)
{
    if (m_tree && object)
        m_tree->deleteObject(object);
}

bool DCStyleResource::componentFont(const QString &componentName, QFont &font)
{
    // Reset first, so the caller's font is replaced by a default one even when the result is
    // false.
    font = QFont();
    StyleComponent *component = findComponent(QStringList(componentName));
    StyleText *text = asStyleText(findPart(component, QStringLiteral("[:text]")));
    if (!text)
        return false;
    font = createFont(text->font());
    return true;
}

StyleShape *DCStyleResource::findPart(StyleObject *instance, const QString &name, bool recursive) const
{
    StyleComponent *component = asStyleComponent(map(instance));
    if (!component)
        return nullptr;
    return asStyleShape(dcstyle::findObject(component, name, recursive));
}

// The part must not be null. mapRect returns the upright box around the result, so a rotated part
// yields its enclosing rectangle.
QRectF DCStyleResource::rectInInstance(StyleObject *instance, const StyleShape *part, bool bounding) const
{
    const QRectF r = bounding ? part->boundingRect() : part->frameRect();
    return part->transformTo(map(instance)).mapRect(r);
}

QRectF DCStyleResource::partRect(StyleObject *instance, const QString &name) const
{
    const StyleShape *part = findPart(instance, name);
    if (!part || !part->isVisible())
        return missingPartRect();
    return rectInInstance(instance, part, false);
}

QRectF DCStyleResource::partsRect(StyleObject *instance, const QStringList &names) const
{
    QRectF result;
    for (const QString &name : names)
        result = result.united(partRect(instance, name));
    return result;
}

// Where the part found contains another of the same name, the inner one is measured. Visibility is
// not checked, unlike in partRect, and a missing part gives a null rectangle, which QRectF::united
// ignores; textAndCheckRect depends on that.
QRectF DCStyleResource::partRectDeep(StyleObject *instance, const QString &name) const
{
    StyleShape *part = findPart(instance, name);
    if (!part)
        return QRectF();
    if (StyleShape *inner = asStyleShape(dcstyle::findObject(part, name, false)))
        part = inner;
    return rectInInstance(instance, part, false);
}

// Takes the rectangle in instance coordinates, maps it back into the part's own, then stores the
// size in the frame and the offset in the translation. For an unscaled part directly in the
// instance at translation (10, 5), the target (14, 8, 30, 12) maps to (4, 3, 30, 12): the frame
// becomes 30 by 12 at the origin and the translation (14, 8).
void DCStyleResource::setPartRect(StyleObject *instance, const QString &name, const QRectF &rect)
{
    StyleShape *part = findPart(instance, name);
    if (!part)
        return;
    const QRectF r = part->transformTo(map(instance)).inverted().mapRect(rect);
    part->lockLayout();
    part->setFrameRect(QRectF(0, 0, r.width(), r.height()), 2);
    part->setTranslation(part->translation() + r.topLeft());
    part->unlockLayout();
}

QRectF DCStyleResource::checkIndicatorRect(StyleObject *instance) const
{
    return partRectDeep(instance, QStringLiteral("[CheckIndicator]"));
}

QRectF DCStyleResource::textRect(StyleObject *instance) const
{
    const StyleShape *part = findPart(instance, QStringLiteral("[:text]"));
    if (!part)
        part = findPart(instance, QStringLiteral("[Content]"));
    if (!part)
        return missingPartRect();
    // Half a unit is added on each side: (2, 3, 40, 12) becomes (1.5, 2.5, 41, 13). The missing
    // marker is returned earlier, so it is never widened.
    return rectInInstance(instance, part, true).adjusted(-0.5, -0.5, 0.5, 0.5);
}

QRectF DCStyleResource::contentFrameRect(StyleObject *instance) const
{
    const StyleShape *part = findPart(instance, QStringLiteral("[ContentFrame]"));
    return part ? rectInInstance(instance, part, false) : missingPartRect();
}

// For a 100 by 30 component with a content frame of (4, 3, 90, 22) the margins are 4, 3, 6 and 5.
// Without a content frame they are all 0; margins of -1 mean the object is not a component.
QMarginsF DCStyleResource::contentMargins(StyleObject *instance) const
{
    StyleComponent *component = asStyleComponent(map(instance));
    if (!component)
        return QMarginsF(-1, -1, -1, -1);
    const QRectF r = component->frameRect();
    QRectF f = contentFrameRect(component);
    if (f == missingPartRect())
        f = QRectF(0, 0, r.width(), r.height());
    return QMarginsF(f.x(), f.y(), r.width() - (f.x() + f.width()), r.height() - (f.y() + f.height()));
}

QRectF DCStyleResource::textAndCheckRect(StyleObject *instance) const
{
    const QRectF text = textRect(instance);
    // The missing marker has size -1 by -1 and is not null, so united() would stretch the result
    // to it; only a text rectangle with a real area is joined.
    if (text.width() > 0 && text.height() > 0)
        return text.united(checkIndicatorRect(instance));
    return checkIndicatorRect(instance);
}

QSizeF DCStyleResource::componentSize(StyleObject *instance) const
{
    const StyleShape *shape = asStyleShape(map(instance));
    return shape ? shape->canonicalSize() : QSizeF(-1, -1);
}

QSizeF DCStyleResource::sizeFromContents(StyleObject *instance, const QSizeF &contents) const
{
    StyleComponent *component = asStyleComponent(map(instance));
    if (!component)
        return contents;
    // The first of three parts that exists decides the size. With none of them the contents have
    // no influence and the component's canonical size is returned.
    StyleShape *part = findPart(component, QStringLiteral("[ContentFrame]"));
    if (!part)
        part = findPart(component, QStringLiteral("[:text]"));
    if (!part)
        part = findPart(component, QStringLiteral("[Content]"));
    if (!part)
        return component->canonicalSize();
    return StyleShape::geometryInParent(part, contents).size();
}

QSizeF DCStyleResource::textSize(
        StyleObject *instance, const QFont &font, const QString &text, bool wordWrap, qreal pixelsPerUnit) const
{
    // Zero, negative, infinite and NaN scales become 1, which keeps the final division valid.
    const qreal unit = pixelsPerUnit > 0 && qIsFinite(pixelsPerUnit) ? pixelsPerUnit : 1.0;
    StyleShape *part = findPart(instance, QStringLiteral("[:text]"));
    if (!part)
        return QSizeF(-1, -1);
    // A hidden part or a hidden shape above it takes no room, which is reported as 0 by 0 and
    // differs from the -1 by -1 of a missing text.
    for (StyleObject *o = part; o; o = o->parent()) {
        const StyleShape *shape = asStyleShape(o);
        if (!shape)
            break;
        if (!shape->isVisible())
            return QSizeF(0, 0);
    }
    StyleText *textShape = asStyleText(part);
    if (!textShape)
        return QSizeF(-1, -1);

    const StyleTextFrame &frame = textShape->textFrame();
    // Only a text of fixed width and automatic height gets a positive width here; with 0 or -1 the
    // text is measured unwrapped even if wordWrap is set.
    double width = 0;
    switch (frame.kind) {
    case TextAutoHeight:
        width = frame.width;
        break;
    case TextAutoWidth:
        width = -1;
        break;
    default:
        break;
    }
    StyleShape::ensurePaintInfo(textShape);
    // Empty text still needs the height of a line, so a sample is measured and its width is set to
    // 0 afterwards.
    const QString measured = text.isEmpty() ? QStringLiteral("Hg") : text;
    const QFontMetricsF fm(font);
    QSizeF size;
    // The font is in pixels and the frame in units: at 2 pixels a unit a 60-unit frame wraps at
    // 120 pixels, and a measured 110 by 40 pixels is returned as 55 by 20.
    if (wordWrap && width > 0) {
        size = fm.boundingRect(QRectF(0, 0, width * unit, 1e6), int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop),
                               measured)
                       .size();
    } else {
        size = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), int(Qt::AlignLeft | Qt::AlignTop), measured).size();
    }
    if (text.isEmpty())
        size.setWidth(0);
    return size / unit;
}

QFont DCStyleResource::textPartFont(StyleObject *instance) const
{
    StyleText *textShape = asStyleText(findPart(instance, QStringLiteral("[:text]")));
    if (!textShape)
        return QFont();
    // Takes the font from the paint information rather than from the text object, as componentFont
    // does. The cast relies on a text shape's paint information being a StyleTextPaintInfo.
    auto *info = static_cast<StyleTextPaintInfo *>(StyleShape::ensurePaintInfo(textShape));
    return info ? info->font : QFont();
}

double DCStyleResource::frameWidth(StyleObject *instance) const
{
    StyleShape *part = findPart(instance, QStringLiteral("[:frame]"));
    if (!part)
        return 0;
    const StyleStroke &stroke = part->stroke();
    double width = stroke.fill.transparent ? 0 : stroke.width;
    if (const StyleRect *rect = asStyleRect(part)) {
        const StyleRadii radii = rect->radii();
        // The frame counts as at least as wide as its bottom corners' radii: a stroke of 1 with
        // bottom radii of 4 gives 4. The top radii are not considered.
        width = qMax(width, qMax(radii.bottomLeft, radii.bottomRight));
    }
    return qMax(0.0, width);
}

// The fill is preferred and the stroke is used only when the fill is transparent. An invalid
// colour means the part is missing or has neither.
QColor DCStyleResource::partColor(StyleObject *instance, const QString &name) const
{
    StyleShape *part = findPart(instance, name);
    if (!part)
        return QColor();
    const StyleFill *fill = nullptr;
    if (!part->fill().transparent)
        fill = &part->fill();
    else if (!part->stroke().fill.transparent)
        fill = &part->stroke().fill;
    if (!fill)
        return QColor();
    const QBrush brush = createBrush(*fill, QSizeF(10, 10), m_tree);
    if (brush == QBrush())
        return QColor();
    QColor color = brush.color();
    // The part's own opacity is folded into the alpha: 0.8 at opacity 0.5 gives 0.4.
    color.setAlphaF(color.alphaF() * part->opacity());
    return color;
}

VORLIN_END_NAMESPACE
