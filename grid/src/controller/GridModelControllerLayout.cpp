/*
 * Finds column bindings from XML attributes and stores and restores which groups are expanded.
 * While a GridBindingNameScope is alive for a controller, lookups by name use a hash table built
 * at the first request; without one they ask the controller directly. saveToXML() writes the
 * expanded groups, and loadFromXML() turns them into groupingState entries and drops the present
 * groups. createModelGroups() later looks up those entries when it builds the groups anew.
 */
#include <QtCore/QVarLengthArray>

#include "controller/GridModelController_p.h"

#include "controller/GridModelDataBinding.h"
#include "controller/GridModelDataBinding_p.h"
#include "filter/GridFilterXml_p.h"
#include "filter/GridLayoutXml_p.h"

VORLIN_BEGIN_NAMESPACE

GridModelDataBinding *vln_gridResolveDataBinding(GridModelController *controller, IXmlStreamReader *reader)
{
    if (!controller || !reader)
        return nullptr;
    return vln_gridResolveDataBinding(controller, GridFilterAttributes(reader));
}

// The first attribute that is not empty decides: columnId, columnName, groupColumn, then column. A
// columnId that matches no binding is not followed by a search by name.
GridModelDataBinding *vln_gridResolveDataBinding(
        GridModelController *controller, const GridFilterAttributes &attributes)
{
    if (!controller)
        return nullptr;
    // Read in place: a summary part names a binding per column of a wide grid.
    const QStringView id = attributes.value(QStringLiteral("columnId"));
    if (!id.isEmpty())
        return controller->getDataBindingById(QVariant(id.toString()));
    const QStringView name = attributes.value(QStringLiteral("columnName"));
    // fromRawData() does not copy the characters, so this string must not outlive attributes. Code
    // that wants to keep the name needs a deep copy.
    if (!name.isEmpty())
        return GridBindingNameScope::find(controller, QString::fromRawData(name.data(), name.size()));
    QStringView column = attributes.value(QStringLiteral("groupColumn"));
    if (column.isEmpty())
        column = attributes.value(QStringLiteral("column"));
    if (column.isEmpty())
        return nullptr;
    // Text that is no number falls back to the first binding, while -1 stands for no binding. So
    // "2" gives binding 2, "x" gives binding 0 and "-1" gives null.
    bool ok = false;
    const int n = column.toInt(&ok);
    if (!ok)
        return controller->getDataBinding(0);
    if (n == -1)
        return nullptr;
    return controller->getDataBinding(n);
}

// The innermost living scope, or null. It is a plain static without a lock, so scopes have to be
// used on one thread.
static GridBindingNameScope *currentBindingNameScope = nullptr;

// Opening a scope costs next to nothing, as the names are read at the first lookup. The controller
// is not owned and must outlive the scope.
GridBindingNameScope::GridBindingNameScope(GridModelController *controller)
    : m_controller(controller), m_outer(currentBindingNameScope)
{
    currentBindingNameScope = this;
}

GridBindingNameScope::~GridBindingNameScope()
{
    // Scopes form a stack through m_outer, so they must end in the reverse order of their
    // creation, as local variables do.
    currentBindingNameScope = m_outer;
}

// Takes a snapshot of the column names and fills an open-addressing hash table with column
// numbers. An entry of -1 in m_columns is a free slot.
void GridBindingNameScope::build()
{
    // Set before the walk, so a lookup made during it does not start a second build. Such a lookup
    // finds m_columns still empty and falls back to the direct search.
    m_built = true;
    if (QAbstractItemModel *model = m_controller->model()) {
        // The model's column count is just a hint for reserving memory. The walks below end at the
        // first column without a binding, whatever this number is.
        const int columns = qMax(0, model->columnCount(m_controller->parentIndex()));
        m_names.reserve(columns);
    }
    // Gathered first, so that the names are asked of the memory together; the walk below takes
    // the bindings afresh.
    QVarLengthArray<GridModelDataBinding *, 256> bindings;
    for (int c = 0;; ++c) {
        GridModelDataBinding *b = m_controller->getDataBinding(c);
        if (!b)
            break;
        bindings.append(b);
    }
    GridModelDataBindingPrivate::prefetchNames(bindings.constData(), bindings.size());
    for (int c = 0;; ++c) {
        GridModelDataBinding *b = m_controller->getDataBinding(c);
        if (!b)
            break;
        // The position in m_names is the column number, which the table and columnName() depend
        // on, so no column may be skipped here.
        m_names.append(b->columnName());
    }
    // At most half full, so that a miss ends soon.
    size_t room = 16;
    // The size stays a power of two, so that masking a hash equals taking the remainder. 8 names
    // fit in 16 slots; 100 names need 256, because 128 is less than 200.
    while (room < 2 * size_t(m_names.size()))
        room *= 2;
    m_columns.assign(room, -1);
    const size_t mask = room - 1;
    for (int c = 0; c < int(m_names.size()); ++c) {
        const QString &name = m_names.at(c);
        // The first column of a name is the one kept, as in the walk.
        for (size_t at = qHash(name) & mask;; at = (at + 1) & mask) {
            int &slot = m_columns[at];
            if (slot < 0) {
                slot = c;
                break;
            }
            if (m_names.at(slot) == name)
                break;
        }
    }
}

// Gives -1 for an unknown name as well as for a table not yet filled. The test for an empty table
// must come first, since the mask would otherwise be computed from a size of 0. The loop ends
// because at least half of the slots are free.
int GridBindingNameScope::firstColumnOf(const QString &name) const
{
    if (m_columns.empty())
        return -1;
    const size_t mask = m_columns.size() - 1;
    for (size_t at = qHash(name) & mask;; at = (at + 1) & mask) {
        const int column = m_columns[at];
        if (column < 0 || m_names.at(column) == name)
            return column;
    }
}

// The snapshot is a shortcut, not the authority. Without a scope for this controller the
// controller searches itself.
GridModelDataBinding *GridBindingNameScope::find(GridModelController *controller, const QString &name)
{
    GridBindingNameScope *scope = currentBindingNameScope;
    if (!controller || !scope || scope->m_controller != controller)
        return controller ? controller->getDataBindingByName(name) : nullptr;
    if (!scope->m_built)
        scope->build();
    const int column = scope->firstColumnOf(name);
    GridModelDataBinding *b = column >= 0 ? controller->getDataBinding(column) : nullptr;
    // A column may have been moved or renamed since the snapshot, so the hit is compared with the
    // binding's present name. A mismatch, like a miss, leads to the direct search.
    if (b && b->columnName() == name)
        return b;
    return controller->getDataBindingByName(name);
}

// Gives the name as it was read when the scope was built. The snapshot is used just when the
// binding still sits at its column; otherwise the binding is asked.
QString GridBindingNameScope::columnName(GridModelController *controller, GridModelDataBinding *binding)
{
    GridBindingNameScope *scope = currentBindingNameScope;
    if (!binding)
        return QString();
    if (!controller || !scope || scope->m_controller != controller)
        return binding->columnName();
    if (!scope->m_built)
        scope->build();
    const int column = binding->column();
    if (column < 0 || column >= scope->m_names.size() || controller->getDataBinding(column) != binding)
        return binding->columnName();
    return scope->m_names.at(column);
}

// The return value tells whether a scope could answer, not whether the name exists. On true, an
// unknown name gives a column of -1; on false, column is not written and the caller has to search
// by itself.
bool GridBindingNameScope::firstColumnNamed(GridModelController *controller, const QString &name, int *column)
{
    GridBindingNameScope *scope = currentBindingNameScope;
    if (!controller || !scope || scope->m_controller != controller)
        return false;
    if (!scope->m_built)
        scope->build();
    *column = scope->firstColumnOf(name);
    return true;
}

// Legacy files number every user-defined type alike.
static const int kLegacyUserType = 65536;

// Writes one element for each expanded group, also for one inside a collapsed parent. Collapsed
// groups are left out, so a missing entry means collapsed.
bool GridModelController::saveToXML(IXmlStreamWriter *writer)
{
    VORLIN_D(GridModelController);
    if (!writer)
        return false;
    writer->writeStartElement(QStringLiteral("Vorlin:GridRows"));
    writer->writeStartElement(QStringLiteral("Vorlin:Groups"));
    QHash<QString, int> numbers;
    for (const GridModelGroup &g : std::as_const(d->groups)) {
        if (!g.expanded)
            continue;
        // The type number is capped at the first user type, and 0 marks an invalid value. An int 5
        // is stored as type 2 with the text "5". Entries carrying the capped number are passed
        // over on loading.
        const int type = g.value.isValid() ? qMin(g.value.typeId(), kLegacyUserType) : 0;
        QString text;
        if (g.value.typeId() == QMetaType::QString) {
            text = g.value.toString();
        } else if (g.value.isValid()) {
            QMetaType::convert(g.value.metaType(), g.value.constData(), QMetaType::fromType<QString>(), &text);
        }
        writer->writeStartElement(QStringLiteral("Vorlin:Group"));
        writer->writeAttribute(QStringLiteral("valueType"), QString::number(type));
        writer->writeAttribute(QStringLiteral("column"), QString::number(g.binding ? g.binding->column() : -1));
        writer->writeAttribute(QStringLiteral("depth"), QString::number(g.depth));
        // Each distinct text is written once, and later groups refer to it by number. The values
        // A, B, A give index 0 with value A, index 1 with value B, then index 0 alone.
        auto known = numbers.constFind(text);
        if (known != numbers.cend()) {
            writer->writeAttribute(QStringLiteral("index"), QString::number(known.value()));
        } else {
            const int number = int(numbers.size());
            numbers.insert(text, number);
            writer->writeAttribute(QStringLiteral("index"), QString::number(number));
            writer->writeAttribute(QStringLiteral("value"), text);
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeEndElement();
    // A writer that failed (a full disk, a refused name) has not stored the groups.
    return !writer->hasError();
}

// Fills groupingState from the file; no group is built here. False means there was no reader or it
// did not stand at the expected element, and the present groups are then untouched.
bool GridModelController::loadFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(GridModelController);
    beginUpdate();
    // The destructor calls endUpdate() on each way out, including the early return below, so it
    // pairs with the beginUpdate() above.
    struct End
    {
        GridModelController *c;
        ~End() { c->endUpdate(); }
    } end {this};
    if (!reader || !vln_gridAtStart(reader, QLatin1String("Vorlin:GridRows")))
        return false;
    while (reader->readNextStartElement()) {
        if (!vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:Groups"))) {
            reader->skipCurrentElement();
            continue;
        }
        d->groupingState.clear();
        // The old groups must go too. If the file holds no expanded group, groupingState stays
        // empty, and saveGroupingState() would otherwise fill it again from the groups that were
        // just replaced.
        d->groups.clear();
        d->regroupPending = true;
        QStringList texts;
        while (reader->readNextStartElement()) {
            const bool isGroup = vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:Group"));
            // Copied before skipCurrentElement(), which moves the reader on and with it the
            // attributes it reports.
            const QXmlStreamAttributes attributes = reader->attributes();
            reader->skipCurrentElement();
            if (!isGroup || !attributes.hasAttribute(QStringLiteral("valueType")))
                continue;
            const int type = vln_gridToInt(attributes.value(QStringLiteral("valueType")).toString());
            QString text;
            if (attributes.hasAttribute(QStringLiteral("value"))) {
                text = attributes.value(QStringLiteral("value")).toString();
                // Added before the tests below can drop the entry, because later elements count on
                // the position. If an entry with a value were left out, each following index would
                // point at the wrong text.
                texts.append(text);
            } else {
                const QString indexText = attributes.value(QStringLiteral("index")).toString();
                if (indexText.isEmpty())
                    continue;
                const int index = vln_gridToInt(indexText);
                // The index comes from the file, and texts.at() needs one within the list, so a
                // reference to a text not yet read is skipped.
                if (index < 0 || index >= texts.size())
                    continue;
                text = texts.at(index);
            }
            // Only the types of this process, never the legacy user-type number.
            if (type < 0 || type >= kLegacyUserType
                    || (type != QMetaType::UnknownType && !QMetaType::isRegistered(type)))
                continue;
            const QMetaType metaType(type);
            // The text is turned back into its stored type, so that the key can match a group's
            // value: type 2 with "5" becomes the int 5, not a string. An entry that does not
            // convert is dropped.
            QVariant value(text);
            if (type != QMetaType::QString && !value.convert(metaType))
                continue;
            const QString columnText = attributes.value(QStringLiteral("column")).toString();
            if (columnText.isEmpty())
                continue;
            const int column = vln_gridToInt(columnText);
            if (column == -1)
                continue;
            // Value and column together form the key, since two grouped columns can hold the same
            // value. Lookups test for the key's presence, so a collapsed group has no entry.
            d->groupingState.insert(GridGroupStateKey {value, column}, true);
        }
    }
    return true;
}

VORLIN_END_NAMESPACE
