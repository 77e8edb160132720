/*
 * Turns a dock layout into an XML document and back. Saving gives the live tree its ids, then
 * writes layouts, docks, float windows and the root and central ids in the strict order the reader
 * expects. Loading runs in three stages: the whole document is read and checked into plain
 * records, the dock panels it names are looked up or requested, and only then is the live tree
 * rebuilt to match. Both directions share the engine's places, which link a dock id to its
 * layouts, and a persistence flag that keeps one save or load from starting inside another.
 */
#include "manager/DockPanelLayoutDocument_p.h"

#include <algorithm>
#include <functional>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include "manager/DockLayoutEngine_p.h"
#include "manager/DockPanelManager_p.h"
#include "panels/DockDocumentPanel_p.h"
#include "panels/DockLayoutPanel_p.h"
#include "panels/DockTabbedLayoutPanel_p.h"
#include "panels/DockAutoHideLayoutPanel_p.h"
#include "panels/DockWidgetPanel_p.h"
#include "windows/DockWindow_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// The namespace is written on the root element but not checked when reading.
const QString kNamespaceUri = QStringLiteral("urn:vorlin:docking");
// The type names stand in the Type attribute. Reading compares a dock's type with the document
// name alone, so any other dock type text loads as a plain widget panel. The window type is
// written but not looked at when reading.
const QString kDocumentPanelType = QStringLiteral("Vorlin::DockDocumentPanel");
const QString kWidgetPanelType = QStringLiteral("Vorlin::DockWidgetPanel");
const QString kWindowType = QStringLiteral("Vorlin::DockWindow");
// Beyond any screen; used when no screen is known.
const int kMaximumExtent = 16384;
// Alternating sides around the main area nests one split per panel, so a few hundred are kept.
const int kMaximumDepth = 256;

// The reader compares with "True" exactly, so another spelling such as "true" or "1" loads as
// false.
QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// A missing, empty, non-numeric or overflowing attribute gives the fallback, so a damaged number
// never fails the load by itself.
int intValue(const QXmlStreamAttributes &attributes, const QString &name, int fallback)
{
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    return ok ? value : fallback;
}

// Reads to the end of the element whose start was read last.
void finishElement(IXmlStreamReader *reader)
{
    // readNextStartElement returns false at the end tag of the enclosing element, so this stops
    // just behind it. Children already visited must have been read to their own end first, or the
    // loop would stop one level too early.
    while (reader->readNextStartElement())
        reader->skipCurrentElement();
}

// The bounding rectangle of all screens' available areas. With screens of different sizes it can
// include spots that no screen shows. Without any screen the union stays invalid and a square of
// kMaximumExtent takes its place.
QRect availableArea()
{
    QRect area;
    for (QScreen *screen : QGuiApplication::screens())
        area = area.united(screen->availableGeometry());
    return area.isValid() ? area : QRect(0, 0, kMaximumExtent, kMaximumExtent);
}

} // namespace

// Sorts a Type attribute into three cases: 0 to 5 is a layout panel, 100 a number of no known
// kind, and -1 a dock panel. So "3" gives 3, "9" gives 100, and "Vorlin::DockWidgetPanel" gives -1
// because the table does not list it. Class names of layouts are accepted as well as their
// numbers.
int DockLayoutDocument::layoutTypeOf(const QString &text)
{
    bool ok = false;
    const uint number = text.toUInt(&ok, 10);
    if (ok)
        return number <= 5 ? int(number) : 100; // numbers of no known kind create nothing
    if (!text.contains(QLatin1String("Vorlin")))
        return -1;
    static const QHash<QString, int> names = {
            {QStringLiteral("Vorlin::DockCentralWidget"), 0},
            {QStringLiteral("Vorlin::DockCentralPanel"), 0},
            {QStringLiteral("Vorlin::DockDocumentLayoutPanel"), 4},
            {QStringLiteral("Vorlin::DockSplitLayoutPanel"), 1},
            {QStringLiteral("Vorlin::DockTabbedLayoutPanel"), 2},
            {QStringLiteral("Vorlin::DockAutoHideLayoutPanel"), 3},
            {QStringLiteral("Vorlin::DockDocumentTabbedLayoutPanel"), 5},
    };
    return names.value(text, -1);
}

// Any negative extent becomes -1, the value for "no size", and is kept apart from 0. On a 1920 by
// 1080 area, 5000 by -7 becomes 1920 by -1.
QSize DockLayoutDocument::clampedSize(const QSize &size)
{
    const QRect area = availableArea();
    const int w = size.width() < 0 ? -1 : qMin(size.width(), qMin(area.width(), kMaximumExtent));
    const int h = size.height() < 0 ? -1 : qMin(size.height(), qMin(area.height(), kMaximumExtent));
    return QSize(w, h);
}

// Shrinks the rectangle to the available area first and then shifts it inside, so the result lies
// wholly within that area. Swapped corners are put in order and the size is at least 1 by 1. On an
// area from 0 to 1919, a window at x 1800 with width 400 moves to 1919 - 400 + 1 = 1520, and its
// right edge is then 1919.
QRect DockLayoutDocument::clampedRect(const QRect &rect)
{
    const QRect area = availableArea();
    // From the corners in 64 bits: a rectangle across the whole int range has no int width.
    const qint64 x1 = qMin(rect.left(), rect.right()), x2 = qMax(rect.left(), rect.right());
    const qint64 y1 = qMin(rect.top(), rect.bottom()), y2 = qMax(rect.top(), rect.bottom());
    const int w = int(qBound<qint64>(1, x2 - x1 + 1, qint64(area.width())));
    const int h = int(qBound<qint64>(1, y2 - y1 + 1, qint64(area.height())));
    const int x = int(qBound<qint64>(qint64(area.left()), x1, qint64(area.right()) - w + 1));
    const int y = int(qBound<qint64>(qint64(area.top()), y1, qint64(area.bottom()) - h + 1));
    return QRect(x, y, w, h);
}

// Walks the reader through the document in lockstep: sections and records must come in the
// expected order, while surplus elements at the end of a record or section are skipped. The
// members are filled along the way, so after a false return the object holds part of a document
// and must be dropped. The error text is set only if the caller passed a string.
bool DockLayoutDocument::read(IXmlStreamReader *reader, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    auto at = [reader](const char *name) { return reader->name() == QLatin1String(name); };
    // Reads from the start element the reader stands on, so a value must be fetched before the
    // reader moves on to a child or skips the element.
    auto attr = [reader](const char *name) { return reader->attributes().value(QLatin1String(name)).toString(); };

    if (reader->readNext() != QXmlStreamReader::StartDocument)
        return fail(QStringLiteral("not an XML document"));
    if (!reader->readNextStartElement() || !at("DockPanelLayouts"))
        return fail(QStringLiteral("the root element is not DockPanelLayouts"));
    if (reader->attributes().hasAttribute(QLatin1String("type")) && attr("type") != QLatin1String("layoutPanel"))
        return fail(QStringLiteral("the document is not a panel layout"));
    version = attr("version");
    if (version != QLatin1String("1.1") && version != QLatin1String("1.2") && version != QLatin1String("1.3"))
        return fail(QStringLiteral("unsupported version \"%1\"").arg(version));
    // Versions 1.1 and 1.2 differ from 1.3 in how the children of auto-hide panels are named, and
    // 1.1 also in how it numbers the sides.
    const bool old = version != QLatin1String("1.3");

    if (!reader->readNextStartElement() || !at("Panels"))
        return fail(QStringLiteral("Panels is missing"));
    bool ok = false;
    const uint count = attr("Count").toUInt(&ok);
    if (!ok || count <= 1)
        return fail(QStringLiteral("the panel count is not a number above 1"));

    // Dock panels and layout panels are named apart: a tab lists a dock id, every other reference a layout id,
    // so a panel may carry the id the save gives a layout (the central node's fixed one among them).
    QSet<QString> ids;
    QSet<QString> dockIds;
    // Nothing is reserved from the count. A number far above the real one ends at the first
    // missing Panel, and records beyond the count are skipped by the finishElement after the loop.
    for (uint i = 0; i < count; ++i) {
        if (!reader->readNextStartElement() || !at("Panel"))
            return fail(QStringLiteral("fewer panels than counted"));
        const QXmlStreamAttributes a = reader->attributes();
        const QString id = a.value(QLatin1String("ID")).toString();
        const QString typeText = a.value(QLatin1String("Type")).toString();
        if (id.isEmpty() || typeText.isEmpty()) {
            // A nameless record counts but carries nothing; one with content is malformed.
            if (reader->readNextStartElement())
                return fail(QStringLiteral("a panel without ID or Type has content"));
            continue;
        }
        // Sizes that are absent or unreadable become -1 and pass through clampedSize unchanged.
        const QSize size(intValue(a, QStringLiteral("DockCX"), -1), intValue(a, QStringLiteral("DockCY"), -1));
        const int type = layoutTypeOf(typeText);
        // A dock record must have a Layouts element with its three references in this fixed order.
        // Their ids may be empty and are not checked against the layouts, because applying turns
        // an id it made no panel for into a null pointer.
        if (type == -1) {
            Dock dock;
            dock.id = id;
            dock.document = typeText == kDocumentPanelType;
            dock.active = a.value(QLatin1String("Active")) == QLatin1String("True");
            dock.size = clampedSize(size);
            if (!reader->readNextStartElement() || !at("Layouts"))
                return fail(QStringLiteral("Layouts is missing for panel \"%1\"").arg(id));
            QString *targets[] = {&dock.docking, &dock.floating, &dock.last};
            const char *names[] = {"DockingLayout", "FloatingLayout", "LastLayout"};
            for (int k = 0; k < 3; ++k) {
                if (!reader->readNextStartElement() || !at(names[k]))
                    return fail(QStringLiteral("%1 is missing for panel \"%2\"").arg(QLatin1String(names[k]), id));
                *targets[k] = attr("ID");
                reader->skipCurrentElement();
            }
            finishElement(reader); // Layouts
            if (dockIds.contains(id))
                return fail(QStringLiteral("panel id \"%1\" occurs twice").arg(id));
            dockIds.insert(id);
            docks.append(dock);
            finishElement(reader); // Panel, with the extra records of older versions
            continue;
        }
        // An unknown numeric kind is dropped without an error. A layout that lists it as a child,
        // or a root that names it, is still refused later because its id was never recorded.
        if (type > 5) {
            reader->skipCurrentElement();
            continue;
        }
        Layout layout;
        layout.id = id;
        layout.type = type;
        layout.size = clampedSize(size);
        layout.horizontal = a.value(QLatin1String("Horizontal")) == QLatin1String("True");
        if (type == 3) {
            // Sides run from 1 to 4 in memory. Version 1.1 counted from 0, so its 0 becomes 1 and
            // its 3 becomes 4. Anything outside the range falls back to 1, which keeps side - 1 a
            // valid index into the four-slot arrays here and in the engine.
            int side = intValue(a, QStringLiteral("Dirrection"), 1);
            if (version == QLatin1String("1.1"))
                side = side >= 0 && side <= 3 ? side + 1 : 1;
            layout.side = side >= 1 && side <= 4 ? side : 1;
        }
        // A central panel has no Panels element, neither here nor when saved. The other layout
        // kinds must have one, even with a count of 0.
        if (type != 0) {
            if (!reader->readNextStartElement() || !at("Panels"))
                return fail(QStringLiteral("the children of \"%1\" are missing").arg(id));
            const uint children = attr("Count").toUInt(&ok);
            if (!ok)
                return fail(QStringLiteral("the child count of \"%1\" is not a number").arg(id));
            for (uint c = 0; c < children; ++c) {
                // The element name of a child is free, since auto-hide panels write Layout_0,
                // Layout_1 and so on where other layouts write Panel.
                if (!reader->readNextStartElement() || reader->name().isEmpty())
                    return fail(QStringLiteral("fewer children of \"%1\" than counted").arg(id));
                QString child = attr("ID");
                // Older auto-hide records put "Panel" into the id of the child, so "PanelLayout3"
                // has to become "Layout3" before it can match a layout record.
                if (type == 3 && old)
                    child.remove(QLatin1String("Panel"));
                reader->skipCurrentElement();
                // An empty child id still counts towards the number of children but adds no link.
                if (!child.isEmpty())
                    layout.children.append(child);
            }
            finishElement(reader); // Panels
        }
        finishElement(reader); // Panel
        if (ids.contains(id))
            return fail(QStringLiteral("panel id \"%1\" occurs twice").arg(id));
        ids.insert(id);
        // The index is taken before the append, so it equals the position the layout is about to
        // get.
        layoutIndex.insert(id, layouts.size());
        layouts.append(layout);
    }
    finishElement(reader); // Panels

    if (!reader->readNextStartElement() || !at("Windows"))
        return fail(QStringLiteral("Windows is missing"));
    const uint windowCount = attr("Count").toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("the window count is not a number"));
    for (uint i = 0; i < windowCount; ++i) {
        if (!reader->readNextStartElement() || !at("Panel"))
            return fail(QStringLiteral("fewer windows than counted"));
        const QXmlStreamAttributes a = reader->attributes();
        Window window;
        // The stored size belongs to the top layout of the window, while the rectangle below is
        // the window's own geometry.
        window.size = clampedSize(
                QSize(intValue(a, QStringLiteral("DockCX"), -1), intValue(a, QStringLiteral("DockCY"), -1)));
        // The corners follow QRect, where the right edge is left + width - 1. Left 100 and right
        // 499 therefore give a width of 499 - 100 + 1 = 400.
        const int left = intValue(a, QStringLiteral("WindowRectLeft"), 0);
        const int top = intValue(a, QStringLiteral("WindowRectTop"), 0);
        const int right = intValue(a, QStringLiteral("WindowRectRight"), 0);
        const int bottom = intValue(a, QStringLiteral("WindowRectBottom"), 0);
        // Computed in 64 bits: the corners of a hostile file may be far apart.
        const qint64 width = qBound(qint64(1), qint64(right) - left + 1, qint64(kMaximumExtent));
        const qint64 height = qBound(qint64(1), qint64(bottom) - top + 1, qint64(kMaximumExtent));
        // Corners far off every screen are brought near before QRect arithmetic can overflow.
        const int x = int(qBound(qint64(-kMaximumExtent) * 4, qint64(left), qint64(kMaximumExtent) * 4));
        const int y = int(qBound(qint64(-kMaximumExtent) * 4, qint64(top), qint64(kMaximumExtent) * 4));
        window.rect = clampedRect(QRect(x, y, int(width), int(height)));
        if (!reader->readNextStartElement() || !at("TopLayout"))
            return fail(QStringLiteral("a window has no TopLayout"));
        window.topLayout = attr("ID");
        reader->skipCurrentElement();
        finishElement(reader);
        windows.append(window);
    }
    finishElement(reader); // Windows

    if (!reader->readNextStartElement() || !at("TopLayout"))
        return fail(QStringLiteral("TopLayout is missing"));
    root = attr("ID");
    reader->skipCurrentElement();
    if (!reader->readNextStartElement() || !at("Client"))
        return fail(QStringLiteral("Client is missing"));
    client = attr("ID");
    reader->skipCurrentElement();
    if (reader->readNextStartElement())
        return fail(QStringLiteral("more content follows Client"));
    // Whitespace, comments and processing instructions may follow the root element. An error the
    // reader met anywhere on the way also shows up here, since it keeps the reader from reaching
    // EndDocument.
    QXmlStreamReader::TokenType token = reader->readNext();
    while (token == QXmlStreamReader::Characters || token == QXmlStreamReader::Comment
            || token == QXmlStreamReader::ProcessingInstruction)
        token = reader->readNext();
    if (token != QXmlStreamReader::EndDocument || reader->hasError())
        return fail(QStringLiteral("the document does not end after the root element"));

    // The whole tree is checked here so that applying it cannot fail half-way.
    auto isSplit = [](const Layout *l) { return l && (l->type == 1 || l->type == 4); };
    if (!isSplit(layout(root)))
        return fail(QStringLiteral("the top layout \"%1\" is not a split panel").arg(root));
    if (!layout(client))
        return fail(QStringLiteral("the central id \"%1\" names no layout panel").arg(client));
    // Layouts and docks are tracked in separate sets because the two kinds may share an id. The
    // tops of all trees go in first, so a layout that is a top and is also listed as a child is
    // caught below as having a second parent.
    QSet<QString> placed;
    QSet<QString> placedDocks;
    placed.insert(root);
    for (const Window &window : windows) {
        if (!isSplit(layout(window.topLayout)))
            return fail(QStringLiteral("a window's top layout \"%1\" is not a split panel").arg(window.topLayout));
        if (placed.contains(window.topLayout))
            return fail(QStringLiteral("\"%1\" is the top of more than one tree").arg(window.topLayout));
        placed.insert(window.topLayout);
    }
    // At most one auto-hide panel per side, since the engine keeps one slot for each.
    bool sides[4] = {false, false, false, false};
    for (const Layout &l : layouts) {
        if (l.type == 3) {
            if (sides[l.side - 1])
                return fail(QStringLiteral("two auto-hide panels on side %1").arg(l.side));
            sides[l.side - 1] = true;
            if (placed.contains(l.id))
                return fail(QStringLiteral("the auto-hide panel \"%1\" is the top of another tree").arg(l.id));
        }
        // Tab groups hold dock panels and nothing else, and all other layouts hold layouts. An
        // auto-hide panel takes only plain tab groups (type 2) as children, and no layout may hold
        // an auto-hide panel.
        const bool tabs = l.type == 2 || l.type == 5;
        for (const QString &child : l.children) {
            if (!ids.contains(child) && !dockIds.contains(child))
                return fail(QStringLiteral("\"%1\" names an unknown panel \"%2\"").arg(l.id, child));
            if (tabs ? !dockIds.contains(child) : !layoutIndex.contains(child))
                return fail(QStringLiteral("\"%1\" cannot hold \"%2\"").arg(l.id, child));
            const Layout *childLayout = tabs ? nullptr : layout(child);
            if (childLayout && (l.type == 3 ? childLayout->type != 2 : childLayout->type == 3))
                return fail(QStringLiteral("\"%1\" cannot hold \"%2\"").arg(l.id, child));
            QSet<QString> &parented = tabs ? placedDocks : placed;
            // This also catches a child listed twice by the same layout, because the first mention
            // has already put it in the set.
            if (parented.contains(child))
                return fail(QStringLiteral("\"%1\" has more than one parent").arg(child));
            parented.insert(child);
        }
    }
    // Every layout has one parent at most and the root none, so a walk from the root meets no cycle.
    // Deeper trees than any screen can show are refused, which also bounds the recursion below and when applying.
    QSet<QString> reached;
    // The flag carries the result out of the recursion, which stops descending at that point.
    // Depth 0 is the top of a tree, so a node at depth 256 passes and one at 257 refuses the
    // document.
    bool tooDeep = false;
    std::function<void(const QString &, int)> walk = [&](const QString &id, int depth) {
        reached.insert(id);
        if (depth > kMaximumDepth) {
            tooDeep = true;
            return;
        }
        const Layout *l = layout(id);
        if (l && l->type != 2 && l->type != 5) {
            for (const QString &child : l->children)
                walk(child, depth + 1);
        }
    };
    walk(root, 0);
    // Windows and auto-hide panels are trees of their own beside the root. Layouts outside all of
    // these trees, such as two that only name each other, are never reached here. They do not fail
    // the document, and applying creates nothing for them.
    for (const Window &window : windows)
        walk(window.topLayout, 0);
    for (const Layout &l : layouts) {
        if (l.type == 3)
            walk(l.id, 0);
    }
    if (tooDeep)
        return fail(QStringLiteral("the panels are nested more than %1 deep").arg(kMaximumDepth));
    if (!reached.contains(client))
        return fail(QStringLiteral("the central panel \"%1\" is not inside the top layout").arg(client));
    return true;
}

// Gives stable ids to everything a document refers to. Saving needs them to write references, and
// loading runs it too, so that a live tree carries the same numbers as one saved earlier and its
// panels can be matched and reused. Ids already held by numbered layouts are overwritten on each
// call.
void DockLayoutEngine::prepareIds()
{
    tidy();
    if (m_central)
        m_central->setId(QStringLiteral("CentralPanel-id"));
    // A panel the program gave no id gets one made from its caption. This comes before the layouts
    // are numbered, so that their ids can avoid it.
    for (DockPanelBase *p : m_dockPanels) {
        auto *panel = qobject_cast<DockWidgetPanel *>(p);
        if (panel && panel->id().isEmpty())
            panel->setId(generatePanelId(panel->caption()));
    }
    // A layout id never equals a panel's id or a place kept for a panel still to come (a document read
    // back would refuse the pair): such a number is passed over for the next free one.
    QSet<QString> held;
    for (DockPanelBase *p : m_dockPanels)
        held.insert(p->id());
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it)
        held.insert(it.key());
    qsizetype number = 0;
    // The number follows the position in the list and never falls behind it. With "Layout1" held
    // by a dock, positions 0, 1 and 2 get Layout0, Layout2 and Layout3: the second skips ahead,
    // and the step of the loop carries that lead on, so no number is given twice. Empty entries
    // and the central node are passed over but still use up a number.
    for (int i = 0; i < m_layoutPanels.size(); ++i, ++number) {
        DockLayoutPanel *layout = m_layoutPanels.at(i);
        if (!layout || layout == m_central)
            continue;
        number = qMax(number, qsizetype(i));
        QString id = QStringLiteral("Layout%1").arg(number);
        while (held.contains(id))
            id = QStringLiteral("Layout%1").arg(++number);
        layout->setId(id);
    }
}

namespace {

// The class a document layout type makes; a live panel is reused only when it is exactly of it.
const QMetaObject *layoutClass(int type)
{
    switch (type) {
    case 0:
        return &DockCentralPanel::staticMetaObject;
    case 1:
        return &DockSplitLayoutPanel::staticMetaObject;
    case 2:
        return &DockTabbedLayoutPanel::staticMetaObject;
    case 3:
        return &DockAutoHideLayoutPanel::staticMetaObject;
    case 4:
        return &DockDocumentLayoutPanel::staticMetaObject;
    case 5:
        return &DockDocumentTabbedLayoutPanel::staticMetaObject;
    default:
        return nullptr;
    }
}

} // namespace

// Rebuilds the live tree from a document that read has accepted; nothing here reports failure. The
// order matters: find or create the panels, detach what sits in the wrong place, link the
// children, sort out the windows, move the central widget, then delete what is left over. Docks
// the document names but the map lacks become places that wait for them. Docks the document does
// not name end up without a parent.
void DockLayoutEngine::applyLayout(const DockLayoutDocument &doc, const QHash<QString, DockWidgetPanel *> &docks)
{
    QWidget *managed = m_manager ? m_manager->managedWidget() : nullptr;
    // Places hold plain pointers to layouts, some of which are deleted below. The map is filled
    // again from the document at the end.
    m_places.clear();

    // The ids that hang from the root, a window or an auto-hide panel. Only these get a panel,
    // which leaves out records that belong to no tree.
    QSet<QString> wanted;
    std::function<void(const QString &)> reach = [&](const QString &id) {
        const DockLayoutDocument::Layout *l = doc.layout(id);
        if (!l || !layoutClass(l->type))
            return;
        wanted.insert(id);
        if (l->type == 2 || l->type == 5)
            return; // its children are dock panels
        for (const QString &child : l->children)
            reach(child);
    };
    reach(doc.root);
    for (const DockLayoutDocument::Window &window : doc.windows)
        reach(window.topLayout);
    for (const DockLayoutDocument::Layout &l : doc.layouts) {
        if (l.type == 3)
            reach(l.id);
    }

    // Panels of the live tree are reused where the document has a panel of the same id and class:
    // rebuilding widgets is what a load costs, and a layout read back into its own window matches whole.
    QHash<QString, DockLayoutPanel *> live;
    QList<DockLayoutPanel *> before;
    for (DockLayoutPanel *l : m_layoutPanels) {
        if (!l)
            continue;
        before.append(l);
        if (!l->id().isEmpty())
            live.insert(l->id(), l);
    }
    QHash<QString, DockLayoutPanel *> made;
    QSet<DockLayoutPanel *> reused;
    QList<DockLayoutPanel *> ordered;
    for (const DockLayoutDocument::Layout &l : doc.layouts) {
        if (!wanted.contains(l.id))
            continue;
        // The class must match exactly: comparing meta objects means that a derived class does not
        // count. A live panel of the same id but another class stays out of the reused set, is
        // replaced by a new one and is deleted with the unused panels.
        DockLayoutPanel *panel = live.value(l.id);
        if (panel && (panel->metaObject() != layoutClass(l.type) || reused.contains(panel)))
            panel = nullptr;
        if (panel) {
            reused.insert(panel);
        } else {
            switch (l.type) {
            case 0:
                panel = new DockCentralPanel(this);
                break;
            case 1:
                panel = new DockSplitLayoutPanel(this);
                break;
            case 2:
                panel = new DockTabbedLayoutPanel(this);
                break;
            case 3:
                panel = new DockAutoHideLayoutPanel(this);
                // An auto-hide panel has no parent panel in the tree, so it becomes a direct child
                // of the managed widget. It starts hidden.
                if (managed)
                    panel->setParent(managed);
                panel->hide();
                break;
            case 4:
                panel = new DockDocumentLayoutPanel(this);
                break;
            default:
                panel = new DockDocumentTabbedLayoutPanel(this);
                break;
            }
            panel->setId(l.id);
        }
        // Size, direction and side are set on reused panels as well, since the document may differ
        // from the live tree in these alone.
        DockPanelBasePrivate::get(panel)->m_dockSize = l.size;
        if (auto *split = qobject_cast<DockSplitLayoutPanel *>(panel))
            split->setHorizontal(l.horizontal);
        if (auto *node = qobject_cast<DockAutoHideLayoutPanel *>(panel))
            node->setSide(l.side);
        made.insert(l.id, panel);
        ordered.append(panel);
    }

    // Every panel and dock whose parent is not the one the document gives leaves it first, so that linking
    // never makes a node the child of its own descendant; where nothing moves, nothing is touched.
    QHash<DockPanelBase *, DockPanelBase *> desiredParent;
    // Tops of trees get no entry here. Their wanted parent is therefore null, and the loops below
    // detach them from any parent they still have.
    for (const DockLayoutDocument::Layout &l : doc.layouts) {
        DockLayoutPanel *panel = made.value(l.id);
        if (!panel)
            continue;
        for (const QString &child : l.children) {
            DockPanelBase *node = (l.type == 2 || l.type == 5) ? static_cast<DockPanelBase *>(docks.value(child))
                                                               : made.value(child);
            if (node)
                desiredParent.insert(node, panel);
        }
    }
    for (DockLayoutPanel *panel : ordered) {
        DockPanelBase *parent = panel->parentPanel();
        if (parent && parent != desiredParent.value(panel))
            panel->setParentPanel(nullptr);
    }
    // Runs over a copy, so that a change to the engine's list while panels are being detached does
    // not disturb the loop.
    for (DockPanelBase *p : QList<DockPanelBase *>(m_dockPanels)) {
        DockPanelBase *parent = p->parentPanel();
        if (parent && parent != desiredParent.value(p))
            p->setParentPanel(nullptr);
    }
    // Panels of the old tree that are not reused leave it before anything is linked.
    QList<DockLayoutPanel *> unused;
    for (DockLayoutPanel *l : before) {
        if (!reused.contains(l))
            unused.append(l);
    }
    // Otherwise link would find such a panel among the children of a reused one, see a difference
    // and relink a group that may need no change.
    for (DockLayoutPanel *l : unused) {
        if (reused.contains(qobject_cast<DockLayoutPanel *>(l->parentPanel())))
            l->setParentPanel(nullptr);
    }

    // Brings the children of one panel into the document's order. When the list already matches,
    // the panel is left untouched, which is the common case when a layout is loaded back into its
    // own window. Otherwise all children leave and return one by one: a live order of A, B against
    // a wanted B, A detaches both and then adds B and A. Docks that are still awaited are left out
    // of the comparison.
    auto link = [&](const DockLayoutDocument::Layout &l, DockLayoutPanel *panel) {
        QList<DockPanelBase *> children;
        for (const QString &child : l.children) {
            DockPanelBase *node = (l.type == 2 || l.type == 5) ? static_cast<DockPanelBase *>(docks.value(child))
                                                               : made.value(child);
            if (node)
                children.append(node);
        }
        // Compared by hand: Qt's list comparison hands memcmp a null pointer for two empty lists.
        const QList<DockPanelBase *> current = panel->panels();
        if (current.size() == children.size() && std::equal(current.cbegin(), current.cend(), children.cbegin()))
            return;
        for (DockPanelBase *old : panel->panels())
            old->setParentPanel(nullptr);
        auto *split = qobject_cast<DockSplitLayoutPanel *>(panel);
        for (DockPanelBase *node : children) {
            if (split)
                split->setInsertPosition(nullptr, true);
            node->setParentPanel(panel);
        }
    };
    for (const DockLayoutDocument::Layout &l : doc.layouts) {
        if (DockLayoutPanel *panel = made.value(l.id))
            link(l, panel);
    }

    // Windows whose tree is not the top of a document window go; the others keep their window.
    QHash<DockLayoutPanel *, DockWindow *> keptWindows;
    QSet<DockLayoutPanel *> windowTops;
    for (const DockLayoutDocument::Window &record : doc.windows) {
        if (DockLayoutPanel *top = made.value(record.topLayout))
            windowTops.insert(top);
    }
    // Runs over a copy because windows are deleted on the way. A window is kept only when its
    // current top panel is also the top of a window in the document.
    for (DockWindow *window : QList<DockWindow *>(m_windows)) {
        DockLayoutPanel *root = window->layoutPanel();
        if (root && windowTops.contains(root) && !keptWindows.contains(root)) {
            keptWindows.insert(root, window);
            continue;
        }
        if (root) {
            // The tree is taken out of the window before the window is deleted. It may hold panels
            // that are in use elsewhere in the new layout, and as child widgets they would be
            // destroyed together with the window.
            DockWindowPrivate *wd = DockWindowPrivate::get(window);
            wd->m_layout->setWidgetForSlot(DockWindowLayout::PanelSlot, nullptr);
            wd->m_root = nullptr;
            root->setDockWindow(nullptr);
            static_cast<QWidget *>(root)->setParent(managed);
            root->hide();
        }
        delete window;
    }

    DockSplitLayoutPanel *root = qobject_cast<DockSplitLayoutPanel *>(made.value(doc.root));
    if (root) {
        // The new root may have been nested or have been the top of a float window before. The
        // show comes last because QWidget::setParent hides the widget it moves.
        if (root->parentPanel())
            root->setParentPanel(nullptr);
        if (root->dockWindow())
            root->setDockWindow(nullptr);
        if (managed && root->parentWidget() != managed)
            root->setParent(managed);
        root->show();
    }
    DockLayoutPanel *oldCentral = m_central;
    m_root = root;
    m_central = made.value(doc.client);
    // The program's own widget moves over to the new central panel. The old panel lets go first,
    // so the two never hold it at once, and this has to happen before the unused panels are
    // deleted, the old central among them.
    if (oldCentral != m_central) {
        auto *from = qobject_cast<DockCentralPanel *>(oldCentral);
        auto *to = qobject_cast<DockCentralPanel *>(m_central);
        QWidget *widget = from ? from->widget() : nullptr;
        if (widget && to) {
            from->setWidget(nullptr);
            to->setWidget(widget);
        }
    }
    // The slots are emptied and then filled from the document, so a side it does not mention ends
    // up without a panel. The side runs from 1 to 4, hence the index of side - 1.
    for (QPointer<DockAutoHideLayoutPanel> &slot : m_autoHide)
        slot = nullptr;
    for (DockLayoutPanel *panel : ordered) {
        if (auto *node = qobject_cast<DockAutoHideLayoutPanel *>(panel)) {
            if (node->parentPanel())
                node->setParentPanel(nullptr);
            if (managed && node->parentWidget() != managed)
                node->setParent(managed);
            if (!m_autoHide[node->side() - 1])
                m_autoHide[node->side() - 1] = node;
        }
    }
    for (const DockLayoutDocument::Window &record : doc.windows) {
        auto *top = qobject_cast<DockLayoutPanel *>(made.value(record.topLayout));
        if (!top)
            continue;
        // A kept window only takes the new size and geometry, while a new one is built around its
        // top panel. That panel must be free of any parent before the window takes it over.
        DockWindow *window = keptWindows.value(top);
        if (!window) {
            if (top->parentPanel())
                top->setParentPanel(nullptr);
            window = new DockWindow(this);
            window->initializationWindow(top);
        }
        if (DockLayoutPanel *windowRoot = window->layoutPanel())
            DockPanelBasePrivate::get(windowRoot)->m_dockSize = record.size;
        window->setGeometry(record.rect);
    }

    // What the document does not name goes, its children taken out first so none is deleted with it.
    for (DockLayoutPanel *l : unused) {
        // A panel may already have gone along with another. Looking its address up in the engine's
        // list tells without touching the object.
        if (!m_layoutPanels.contains(l))
            continue;
        for (DockPanelBase *child : l->panels())
            child->setParentPanel(nullptr);
        l->setParentPanel(nullptr);
    }
    for (DockLayoutPanel *l : unused) {
        if (m_layoutPanels.contains(l))
            delete l;
    }
    // Listed in the document's order, so that a second save numbers them alike.
    m_layoutPanels.removeAll(nullptr);
    // The document's panels come first, in its order, followed by any others in the order they
    // had. prepareIds numbers by position, so this order is what makes the same panel get the same
    // id at the next save.
    const QSet<DockLayoutPanel *> inDocument(ordered.cbegin(), ordered.cend());
    QList<DockLayoutPanel *> rest;
    for (DockLayoutPanel *l : m_layoutPanels) {
        if (!inDocument.contains(l))
            rest.append(l);
    }
    m_layoutPanels = ordered + rest;

    // A panel still to come waits in the group that lists it, at its place among the group's tabs.
    QHash<QString, QPair<DockLayoutPanel *, int>> awaitedTab;
    // The index counts the awaited tabs too. If a group lists A, B and C and B is not there yet, B
    // is remembered at 1 while the live group holds just A and C. Saving puts B back at 1, between
    // the two.
    for (const DockLayoutDocument::Layout &l : doc.layouts) {
        DockLayoutPanel *group = made.value(l.id);
        if (!group || (l.type != 2 && l.type != 5))
            continue;
        for (int i = 0; i < l.children.size(); ++i) {
            if (!docks.contains(l.children.at(i)))
                awaitedTab.insert(l.children.at(i), qMakePair(group, i));
        }
    }
    for (const DockLayoutDocument::Dock &record : doc.docks) {
        DockWidgetPanel *panel = docks.value(record.id);
        PanelPlace place;
        place.isDocument = panel ? qobject_cast<DockDocumentPanel *>(panel) != nullptr : record.document;
        place.active = record.active;
        // Ids turn into pointers here. An empty id, or one for which no panel was made, gives
        // null.
        place.dockingLayout = made.value(record.docking);
        place.floatingLayout = made.value(record.floating);
        place.lastLayout = made.value(record.last);
        if (!panel) {
            const auto tab = awaitedTab.constFind(record.id);
            // For an awaited dock the group that lists it overrides the LastLayout of the record.
            // Saving looks for the group through lastLayout, so this keeps the two in agreement.
            if (tab != awaitedTab.constEnd()) {
                place.lastLayout = tab->first;
                place.tabIndex = tab->second;
            }
        }
        // A panel found under a prefixed name keeps its own id, so its place is stored under that
        // one. Only an awaited dock is stored under the id from the document.
        m_places.insert(panel ? panel->id() : record.id, place);
        if (!panel)
            continue;
        DockPanelBasePrivate::get(panel)->m_dockSize = record.size;
        // The active dock becomes the current tab of its group. If its parent is no tab group
        // there is nothing to select.
        if (record.active) {
            if (auto *group = qobject_cast<DockTabbedLayoutPanel *>(panel->parentPanel()))
                group->setCurrentPanel(panel, false, false);
        }
    }
    // Nothing is laid out in this method. The flags record that both the shape and the stored
    // sizes are new.
    m_changed = true;
    m_geometryDirty = true;
}

// Writes the live layout as version 1.3. The counts are written ahead of their elements, and read
// fails when fewer follow, so the lists are filtered first and then used for both the count and
// the elements. Saving is not free of side effects, because prepareIds renames layouts in the live
// tree.
bool DockPanelManager::saveStateToXML(IXmlStreamWriter *writer)
{
    VORLIN_D(DockPanelManager);
    d->m_errorString.clear();
    if (!writer || !d->m_engine) {
        d->m_errorString = QStringLiteral("no writer");
        qWarning("DockPanelManager::saveStateToXML: %s", qPrintable(d->m_errorString));
        return false;
    }
    // The flag is 0 when idle, 1 while saving and 2 while loading. A slot that runs during a load
    // and tries to save is turned away here.
    if (d->m_persistence != 0) {
        d->m_errorString = QStringLiteral("a layout is being saved or loaded");
        qWarning("DockPanelManager::saveStateToXML: %s", qPrintable(d->m_errorString));
        return false;
    }
    d->m_persistence = 1;
    DockLayoutEngine *engine = d->m_engine;
    engine->prepareIds();
    DockWidgetPanel *active = activeDockPanel();

    auto number = [](int value) { return QString::number(value); };
    auto writeSize = [&](DockPanelBase *panel) {
        const QSize size = DockPanelBasePrivate::get(panel)->m_dockSize;
        writer->writeAttribute(QStringLiteral("DockCX"), number(size.width()));
        writer->writeAttribute(QStringLiteral("DockCY"), number(size.height()));
    };
    auto writeIdElement = [&](const QString &name, const QString &id) {
        writer->writeEmptyElement(name);
        writer->writeAttribute(QStringLiteral("ID"), id);
    };

    QList<DockLayoutPanel *> layouts;
    // The engine's list may contain empty entries, which must not be counted.
    for (DockLayoutPanel *l : engine->layoutPanels()) {
        if (l)
            layouts.append(l);
    }
    QList<DockWidgetPanel *> docks;
    QSet<QString> taken;
    for (DockPanelBase *p : engine->dockPanels()) {
        if (auto *w = qobject_cast<DockWidgetPanel *>(p)) {
            docks.append(w);
            taken.insert(w->id());
        }
    }
    // A place kept for a panel the program has not created yet (a loaded layout named it, nobody provided it)
    // is written too: it holds its tab group in the tree, and a save that dropped it would lose that group
    // and the panel's place for the next run.
    QStringList awaited;
    QHash<DockLayoutPanel *, QStringList> awaitedTabs;
    for (const QString &id : engine->placeIds()) {
        if (!id.isEmpty() && !taken.contains(id))
            awaited.append(id);
    }
    // The keys of a QHash come in no fixed order. Sorting them makes two saves of the same layout
    // list the awaited docks alike.
    std::sort(awaited.begin(), awaited.end());
    for (const QString &id : awaited) {
        DockLayoutPanel *last = engine->place(id)->lastLayout;
        // An awaited dock whose last layout is no tab group, or is not among the saved layouts, is
        // still written as a record but listed in no group.
        if (qobject_cast<DockTabbedLayoutPanel *>(last) && layouts.contains(last))
            awaitedTabs[last].append(id);
    }
    // Put in by rising tab index, each lands where it waits among the others.
    for (QStringList &ids : awaitedTabs) {
        // Awaited docks with the same index keep their alphabetical order, since the sort is
        // stable.
        std::stable_sort(ids.begin(), ids.end(), [engine](const QString &a, const QString &b) {
            return engine->place(a)->tabIndex < engine->place(b)->tabIndex;
        });
    }

    writer->writeStartDocument(QStringLiteral("1.0"));
    writer->writeStartElement(QStringLiteral("DockPanelLayouts"));
    writer->writeNamespace(kNamespaceUri, QStringLiteral("Vorlin"));
    writer->writeAttribute(QStringLiteral("type"), QStringLiteral("layoutPanel"));
    writer->writeAttribute(QStringLiteral("version"), QStringLiteral("1.3"));

    writer->writeStartElement(QStringLiteral("Panels"));
    // One record follows for each entry of the three lists: layouts, live docks, awaited docks.
    writer->writeAttribute(QStringLiteral("Count"), number(layouts.size() + docks.size() + awaited.size()));
    for (DockLayoutPanel *layout : layouts) {
        // Type 5 is decided by the class itself, and the other numbers come from layoutType.
        const int type = qobject_cast<DockDocumentTabbedLayoutPanel *>(layout) ? 5 : layout->layoutType();
        writer->writeStartElement(QStringLiteral("Panel"));
        writer->writeAttribute(QStringLiteral("ID"), layout->id());
        writer->writeAttribute(QStringLiteral("Type"), number(type));
        writeSize(layout);
        if (type != 0) {
            if (auto *split = qobject_cast<DockSplitLayoutPanel *>(layout))
                writer->writeAttribute(QStringLiteral("Horizontal"), boolText(split->isHorizontal()));
            if (auto *node = qobject_cast<DockAutoHideLayoutPanel *>(layout))
                writer->writeAttribute(QStringLiteral("Dirrection"), number(node->side()));
            QStringList children;
            for (DockPanelBase *child : layout->panels())
                children.append(child->id());
            // An awaited panel is listed in its group too, so that a reader finds its group by the group's tabs.
            for (const QString &id : awaitedTabs.value(layout)) {
                // An index of -1, or one past the end, appends. With A live and B and C awaited at
                // 1 and 2, B is appended to [A], and C then to [A, B], which restores the order A,
                // B, C.
                const int at = engine->place(id)->tabIndex;
                children.insert(at >= 0 && at < children.size() ? at : children.size(), id);
            }
            writer->writeStartElement(QStringLiteral("Panels"));
            writer->writeAttribute(QStringLiteral("Count"), number(children.size()));
            // The reader takes any element name for a child, so the numbered names of auto-hide
            // panels load the same way as the plain ones.
            for (int i = 0; i < children.size(); ++i)
                writeIdElement(
                        type == 3 ? QStringLiteral("Layout_%1").arg(i) : QStringLiteral("Panel"), children.at(i));
            writer->writeEndElement();
        }
        writer->writeEndElement();
    }
    for (DockWidgetPanel *dock : docks) {
        writer->writeStartElement(QStringLiteral("Panel"));
        writer->writeAttribute(QStringLiteral("ID"), dock->id());
        writer->writeAttribute(QStringLiteral("Type"),
                qobject_cast<DockDocumentPanel *>(dock) ? kDocumentPanelType : kWidgetPanelType);
        writeSize(dock);
        // The attribute is left out for all other docks, and a missing one reads as false.
        if (dock == active)
            writer->writeAttribute(QStringLiteral("Active"), boolText(true));
        // A dock without a place still gets all three elements, with empty ids, because the reader
        // refuses a dock record that lacks one of them.
        const PanelPlace *place = engine->hasPlace(dock->id()) ? engine->place(dock->id()) : nullptr;
        auto idOf = [](DockLayoutPanel *l) { return l ? l->id() : QString(); };
        writer->writeStartElement(QStringLiteral("Layouts"));
        writeIdElement(QStringLiteral("DockingLayout"), place ? idOf(place->dockingLayout) : QString());
        writeIdElement(QStringLiteral("FloatingLayout"), place ? idOf(place->floatingLayout) : QString());
        writeIdElement(QStringLiteral("LastLayout"), place ? idOf(place->lastLayout) : QString());
        writer->writeEndElement();
        writer->writeEndElement();
    }
    for (const QString &id : awaited) {
        const PanelPlace *place = engine->place(id);
        auto idOf = [](DockLayoutPanel *l) { return l ? l->id() : QString(); };
        writer->writeStartElement(QStringLiteral("Panel"));
        writer->writeAttribute(QStringLiteral("ID"), id);
        writer->writeAttribute(QStringLiteral("Type"), place->isDocument ? kDocumentPanelType : kWidgetPanelType);
        // No widget exists to take a size from, so -1 stands for "no size".
        writer->writeAttribute(QStringLiteral("DockCX"), number(-1));
        writer->writeAttribute(QStringLiteral("DockCY"), number(-1));
        writer->writeStartElement(QStringLiteral("Layouts"));
        writeIdElement(QStringLiteral("DockingLayout"), idOf(place->dockingLayout));
        writeIdElement(QStringLiteral("FloatingLayout"), idOf(place->floatingLayout));
        writeIdElement(QStringLiteral("LastLayout"), idOf(place->lastLayout));
        writer->writeEndElement();
        writer->writeEndElement();
    }
    writer->writeEndElement(); // Panels

    QList<DockWindow *> windows;
    // A window without a tree has no TopLayout to name, and the reader refuses a window record
    // that names none.
    for (DockWindow *window : engine->windows()) {
        if (window && window->layoutPanel())
            windows.append(window);
    }
    writer->writeStartElement(QStringLiteral("Windows"));
    writer->writeAttribute(QStringLiteral("Count"), number(windows.size()));
    for (DockWindow *window : windows) {
        // QRect's right and bottom are the last pixels inside the rectangle, and read adds the 1
        // back when it computes the size.
        const QRect g = window->geometry();
        writer->writeStartElement(QStringLiteral("Panel"));
        writer->writeAttribute(QStringLiteral("Type"), kWindowType);
        writeSize(window->layoutPanel());
        writer->writeAttribute(QStringLiteral("WindowRectTop"), number(g.top()));
        writer->writeAttribute(QStringLiteral("WindowRectBottom"), number(g.bottom()));
        writer->writeAttribute(QStringLiteral("WindowRectLeft"), number(g.left()));
        writer->writeAttribute(QStringLiteral("WindowRectRight"), number(g.right()));
        writeIdElement(QStringLiteral("TopLayout"), window->layoutPanel()->id());
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writeIdElement(QStringLiteral("TopLayout"), engine->root() ? engine->root()->id() : QString());
    writeIdElement(QStringLiteral("Client"), engine->centralNode() ? engine->centralNode()->id() : QString());
    writer->writeEndElement();
    writer->writeEndDocument();
    d->m_persistence = 0;

    // Write errors are looked at once, after the whole document. The flag is already back to 0 by
    // then, so a failed save does not block the next one.
    if (writer->hasError()) {
        d->m_errorString = vln_dockWriteError(writer);
        qWarning("DockPanelManager::saveStateToXML: %s", qPrintable(d->m_errorString));
        return false;
    }
    return true;
}

// Checks the device and leaves the rest, clearing the old error text included, to saveStateToXML.
bool DockPanelManager::saveStateToDevice(QIODevice *device, bool autoFormatting)
{
    VORLIN_D(DockPanelManager);
    if (!device || !device->isWritable()) {
        d->m_errorString = QStringLiteral("the device is not open for writing");
        qWarning("DockPanelManager::saveStateToDevice: %s", qPrintable(d->m_errorString));
        return false;
    }
    XmlStreamWriter writer(device);
    writer.setAutoFormatting(autoFormatting);
    return saveStateToXML(&writer);
}

// When writing fails inside the callback, the message is already in m_errorString, and
// vln_dockSaveFile leaves it as it is.
bool DockPanelManager::saveStateToFile(const QString &fileName, bool autoFormatting)
{
    VORLIN_D(DockPanelManager);
    return vln_dockSaveFile(
            fileName, [&](QIODevice *device) { return saveStateToDevice(device, autoFormatting); }, &d->m_errorString,
            "DockPanelManager::saveStateToFile");
}

// A document that cannot be read is refused before the live tree is touched. Once reading has
// succeeded, a dock panel that nobody provides is no failure: its place is kept until it appears,
// and the result is still true.
bool DockPanelManager::loadStateFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(DockPanelManager);
    d->m_errorString.clear();
    auto refuse = [d](const QString &reason) {
        d->m_errorString = reason;
        qWarning("DockPanelManager::loadStateFromXML: %s", qPrintable(reason));
        return false;
    };
    if (!reader || !d->m_engine)
        return refuse(QStringLiteral("no reader"));
    if (d->m_persistence != 0)
        return refuse(QStringLiteral("a layout is being saved or loaded"));
    // The document is read completely into a local object first, so an error on its last line
    // still leaves the current layout standing.
    DockLayoutDocument doc;
    QString error;
    if (!doc.read(reader, &error))
        return refuse(error);

    // Set before panelRequested is emitted. The slots run program code, and a save or load started
    // from there has to be refused.
    d->m_persistence = 2;
    DockLayoutEngine *engine = d->m_engine;
    engine->prepareIds();
    // Panels the document names are found, or asked for, before anything moves.
    QHash<QString, QPointer<DockWidgetPanel>> found;
    QSet<DockWidgetPanel *> taken;
    for (const DockLayoutDocument::Dock &record : doc.docks) {
        // The plain id is tried first and then two prefixed forms, so a record "3" also finds a
        // panel named "Panel_3" or "Panel3". The program is asked only when all three miss.
        DockWidgetPanel *panel = engine->findPanel(record.id);
        if (!panel)
            panel = engine->findPanel(QStringLiteral("Panel_") + record.id);
        if (!panel)
            panel = engine->findPanel(QStringLiteral("Panel") + record.id);
        if (!panel) {
            DockPanelRequestedArgs args(record.id, record.document);
            emit panelRequested(&args);
            panel = args.panel();
            // A slot may have replaced or removed the engine. The local pointer must not be used
            // after that, so the load ends and the flag is reset.
            if (!d->m_engine || d->m_engine != engine) {
                d->m_persistence = 0;
                return refuse(QStringLiteral("the manager changed while panels were requested"));
            }
            // Only a panel registered with this engine is accepted. One without an id takes that
            // of the record, while one with a different id keeps its own.
            if (panel && !engine->dockPanels().contains(panel))
                panel = nullptr;
            if (panel && panel->id().isEmpty())
                panel->setId(record.id);
        }
        // The first record to match a panel gets it. A later record that leads to the same panel
        // is treated as awaited, so no panel is linked into two places.
        if (panel && !taken.contains(panel)) {
            taken.insert(panel);
            found.insert(record.id, panel);
        }
    }
    QHash<QString, DockWidgetPanel *> docks;
    // A slot that answers one request may delete a panel found for an earlier one. The QPointer is
    // null then, and that record joins the awaited ones.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (it.value())
            docks.insert(it.key(), it.value());
    }
    // The rebuild passes through half-linked states, so it stands between beginUpdate and
    // endUpdate. The flag is cleared before endUpdate, so that a save called from anything
    // endUpdate sets off is not refused as nested.
    beginUpdate();
    engine->applyLayout(doc, docks);
    d->m_persistence = 0;
    endUpdate();
    return true;
}

// Checks only that the device can be read. Parsing and all further checks are done in
// loadStateFromXML.
bool DockPanelManager::loadStateFromDevice(QIODevice *device)
{
    VORLIN_D(DockPanelManager);
    if (!device || !device->isReadable()) {
        d->m_errorString = QStringLiteral("the device is not open for reading");
        qWarning("DockPanelManager::loadStateFromDevice: %s", qPrintable(d->m_errorString));
        return false;
    }
    XmlStreamReader reader(device);
    return loadStateFromXML(&reader);
}

bool DockPanelManager::loadStateFromFile(const QString &fileName)
{
    VORLIN_D(DockPanelManager);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->m_errorString = QStringLiteral("cannot open \"%1\": %2").arg(fileName, file.errorString());
        qWarning("DockPanelManager::loadStateFromFile: %s", qPrintable(d->m_errorString));
        return false;
    }
    // The load is finished when this returns, so the file may close as it goes out of scope.
    return loadStateFromDevice(&file);
}

// Holds the message of the latest save or load, and is empty after one that succeeded, as both
// clear it at their start.
QString DockPanelManager::errorString() const
{
    return vln_d_func()->m_errorString;
}

// Adds the device's own message when it says something. "Unknown error" is the text a QIODevice
// reports when no error was set, so it is left out. A null writer or a writer without a device
// gives the general sentence alone.
QString vln_dockWriteError(IXmlStreamWriter *writer)
{
    QString error = QStringLiteral("the layout could not be written");
    if (QIODevice *device = writer ? writer->device() : nullptr;
            device && !device->errorString().isEmpty() && device->errorString() != QLatin1String("Unknown error"))
        error += QStringLiteral(": ") + device->errorString();
    return error;
}

// Replaces a file in one step: QSaveFile writes to a temporary file, and commit puts it in place
// of the old one. The error pointer must not be null. When the callback returns false it is
// expected to have stored its own message, as none is set here for that case.
bool vln_dockSaveFile(
        const QString &fileName, const std::function<bool(QIODevice *)> &write, QString *error, const char *where)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot open \"%1\": %2").arg(fileName, file.errorString());
        qWarning("%s: %s", where, qPrintable(*error));
        return false;
    }
    // The old layout stays on disk until the new one is complete.
    if (!write(&file)) {
        // Marks the write as cancelled, so the temporary file is discarded and the target stays as
        // it was.
        file.cancelWriting();
        return false;
    }
    // Errors such as a full disk may show up only here, so a successful callback alone does not
    // mean that the layout was saved.
    if (!file.commit()) {
        *error = QStringLiteral("cannot write \"%1\": %2").arg(fileName, file.errorString());
        qWarning("%s: %s", where, qPrintable(*error));
        return false;
    }
    return true;
}

VORLIN_END_NAMESPACE
