// The grid layout document: the root view's columns, bands and options, with the filter, summary
// and grouped-rows parts of the controller, written and read through the stream interfaces.

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include "GridBase.h"
#include "GridBase_p.h"
#include "GridColumn.h"
#include "../controller/GridModelDataBinding.h"
#include "GridColumnHeaderLayout.h"
#include "../filter/GridFilter.h"
#include "../filter/GridFilterXml_p.h"
#include "../filter/GridLayoutXml_p.h"
#include "GridLayoutFile_p.h"
#include "GridLayoutReplayReader_p.h"
#include "GridPrefetch_p.h"
#include "../controller/GridSortColumnRules.h"
#include "../filter/GridSummary.h"
#include "GridViewBase.h"
#include "GridViewBase_p.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridTableViewPrimitive.h"
#include "../primitives/GridColumnPrimitive.h"
#include "../primitives/GridFindPanelPrimitive.h"
#include "../primitives/GridTableHeaderPanelPrimitive.h"

VORLIN_BEGIN_NAMESPACE

// Far above any real layout (a 200-column banded grid with every part needs some 2,000 tokens),
// far below what would hurt: a document with more is refused before anything is applied.
static const qsizetype layoutFileMaxLayoutTokens = 2000000;

static const double layoutFileMaxZoom = 10.0;

// The reason of the last failed load, handed from the view to its grid.
static QString &layoutFileLayoutFailure()
{
    static QString text;
    return text;
}

static bool layoutFileLayoutFail(const QString &reason)
{
    if (layoutFileLayoutFailure().isEmpty())
        layoutFileLayoutFailure() = reason;
    return false;
}

static QString layoutFileRealText(double value)
{
    return QString::number(value, 'g', 6);
}

static QString layoutFileAlignmentText(Qt::Alignment alignment)
{
    return QString::number(uint(alignment.toInt()));
}

static QString layoutFileBoolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

static QString layoutFileAttributeOf(IXmlStreamReader *reader, const QString &name)
{
    if (const GridLayoutReplayReader *replay = GridLayoutReplayReader::active(reader)) {
        const GridLayoutReplayReader::Attribute *found = replay->find(name);
        return found ? replay->valueOf(*found).toString() : QString();
    }
    return reader->attributes().value(name).toString();
}

static bool layoutFileHasAttributeOf(IXmlStreamReader *reader, const QString &name)
{
    if (const GridLayoutReplayReader *replay = GridLayoutReplayReader::active(reader))
        return replay->find(name) != nullptr;
    return reader->attributes().hasAttribute(name);
}

static int layoutFileIntOf(IXmlStreamReader *reader, const QString &name)
{
    return vln_gridToInt(layoutFileAttributeOf(reader, name));
}

// Columns, bands and the root compare their local names exactly, whatever the prefix.
static bool layoutFileLocalNameIs(IXmlStreamReader *reader, QLatin1String name)
{
    return reader->tokenType() == QXmlStreamReader::StartElement && reader->name() == name;
}

// The root, "Vorlin:Misc" and its children compare the qualified name in any letter case.
static bool layoutFileQualifiedNameIs(IXmlStreamReader *reader, QLatin1String name)
{
    return reader->tokenType() == QXmlStreamReader::StartElement && vln_gridNameIs(reader->qualifiedName(), name);
}

static GridColumnHeaderLayout *layoutFileHeaderLayoutOf(const GridViewBase *view)
{
    GridViewPrimitiveBase *root = view->layout();
    return root ? root->columnHeaderLayout() : nullptr;
}

// A stored width from a file: finite, inside the item's limits, at zoom 1.
static double layoutFileBoundedWidth(const GridColumnBase *column, double width)
{
    const double low = qMax(0, column->minWidth());
    const double high = qMax(low, double(column->maxWidth()));
    return qBound(low, width, high);
}

// Position among the grouping columns, -1 when not grouped; the controller's rules are the truth.
static int layoutFileGroupPositionOf(const GridViewBase *view, const GridColumn *column);

// Puts a column at a grouping position (-1: out of the grouping), as the column part asks.
static void layoutFileApplyGroupLevel(
        GridViewBase *view, QList<GridColumnBase *> &groupColumns, GridColumn *column, int level)
{
    GridModelController *controller = view->modelController();
    GridModelDataBinding *binding = column->dataBinding();
    if (!controller || !binding || level < -1 || level == layoutFileGroupPositionOf(view, column))
        return;
    view->beginUpdate();
    groupColumns.removeAll(column);
    if (level >= 0) {
        const int at = qMin(level, int(groupColumns.size()));
        groupColumns.insert(at, column);
        const SortOrder sorted = controller->getSortOrder(binding);
        controller->setGroupOrder(binding, at, sorted == SortNone ? SortAscending : sorted);
    } else {
        controller->setGroupOrder(binding, -1, SortNone);
    }
    view->endUpdate();
    Q_EMIT view->groupingChanged();
}

namespace {
// The grouping positions one view's column part reads, taken when the part ends: lowest first, columns of
// one position in the order they came, so that each lands where the document puts it.
struct LayoutFileGroupLevels
{
    LayoutFileGroupLevels(GridViewBase *v, QList<GridColumnBase *> &columns)
        : view(v), guard(v), groupColumns(columns), outer(s_groupLevels)
    {
        s_groupLevels = this;
    }
    ~LayoutFileGroupLevels()
    {
        s_groupLevels = outer;
        std::stable_sort(
                levels.begin(), levels.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
        for (const auto &[column, level] : levels) {
            if (!guard || guard->isDestroying())
                return;
            if (column)
                layoutFileApplyGroupLevel(view, groupColumns, column, level);
        }
    }
    Q_DISABLE_COPY(LayoutFileGroupLevels)

    GridViewBase *view;
    QPointer<GridViewBase> guard;
    QList<GridColumnBase *> &groupColumns;
    LayoutFileGroupLevels *outer;
    std::vector<std::pair<QPointer<GridColumn>, int>> levels;
    static thread_local LayoutFileGroupLevels *s_groupLevels;
};
thread_local LayoutFileGroupLevels *LayoutFileGroupLevels::s_groupLevels = nullptr;
} // namespace

static int layoutFileGroupPositionOf(const GridViewBase *view, const GridColumn *column)
{
    GridModelController *controller = view->modelController();
    GridSortColumnRules *rules = controller ? controller->sortRules() : nullptr;
    if (!rules || !column->dataBinding())
        return -1;
    for (int i = 0; i < rules->groupRulesCount(); ++i) {
        if (rules->groupRule(i)->binding == column->dataBinding())
            return i;
    }
    return -1;
}

// Ascending visual index; equal indexes (items of different bands) in reverse list order.
template<typename T>
static QList<T *> layoutFileVisualOrder(const QList<T *> &items)
{
    QList<std::pair<int, int>> keys;
    keys.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        keys.append({items.at(i)->visualIndex(), i});
    std::sort(keys.begin(), keys.end(), [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    QList<T *> ordered;
    ordered.reserve(items.size());
    for (const auto &key : keys)
        ordered.append(items.at(key.second));
    return ordered;
}

// Checks what the loaders would take as is: non-finite widths and zoom factors refuse the document.
static bool layoutFileCheckLayoutValues(const GridLayoutReplayReader &replay)
{
    for (const GridLayoutReplayReader::Token &token : replay.tokens()) {
        if (token.type != QXmlStreamReader::StartElement)
            continue;
        // The first of each name is the one the loaders read.
        bool width = false;
        bool zoom = false;
        const GridLayoutReplayReader::Attribute *const attributes = replay.attributesOf(token);
        for (qsizetype i = 0; i < token.attributeCount; ++i) {
            const QStringView name = replay.nameOf(attributes[i]);
            const QStringView value = replay.valueOf(attributes[i]);
            // Lengths first: most names are neither, and that needs no call.
            const bool isWidth = name.size() == 5 && name == QLatin1String("width");
            if (!isWidth && !(name.size() == 4 && name == QLatin1String("zoom")))
                continue;
            bool &seen = isWidth ? width : zoom;
            if (seen)
                continue;
            seen = true;
            bool ok = false;
            const double number = GridLayoutFile::toReal(value, &ok);
            if (ok && !std::isfinite(number))
                return layoutFileLayoutFail(QStringLiteral("the %1 \"%2\" of \"%3\" is not a finite number")
                                                    .arg(name.toString(), value.toString(),
                                                            replay.qualifiedNameOf(replay.namesOf(token)).toString()));
        }
    }
    return true;
}

// The columns and their header items, asked of the memory before the column part reads them one
// by one: each is read there several times, first in document order.
// Their header primitives too, which the header measure that follows the load reads one by one.
static void layoutFilePrefetchColumns(const QList<GridColumnBase *> &columns, GridViewPrimitiveBase *root)
{
    for (const GridColumnBase *column : columns)
        vln_gridPrefetch(column, sizeof(GridColumn));
    if (const GridColumnHeaderLayout *header = root ? root->columnHeaderLayout() : nullptr) {
        const QHash<const GridColumnBase *, GridColumnHeaderItem *> &items = header->items();
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            vln_gridPrefetch(it.value(), sizeof(GridGroupColumnHeaderItem));
    }
    auto *table = qobject_cast<GridTableViewPrimitive *>(root);
    if (auto *panel = table ? dynamic_cast<GridTableHeaderPanelPrimitive *>(table->headerPanel()) : nullptr) {
        const QHash<const GridColumnBase *, GridTableColumnPrimitive *> &primitives = panel->columnPrimitives();
        for (auto it = primitives.cbegin(); it != primitives.cend(); ++it)
            vln_gridPrefetch(it.value(), sizeof(GridTableColumnPrimitive));
    }
}

// --- GridBase: files and devices ---

bool GridBase::saveLayoutToFile(const QString &fileName, SaveOptions options)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    // Checked before the file is touched, so a grid without a view keeps the old file.
    if (!rootView()) {
        d->layoutError = QStringLiteral("the grid has no view");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        d->layoutError = QStringLiteral("cannot open \"%1\": %2").arg(fileName, file.errorString());
        return false;
    }
    if (!saveLayoutToDevice(&file, options)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        d->layoutError = QStringLiteral("cannot write \"%1\": %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool GridBase::loadLayoutFromFile(const QString &fileName)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->layoutError = QStringLiteral("cannot open \"%1\": %2").arg(fileName, file.errorString());
        return false;
    }
    return loadLayoutFromDevice(&file);
}

bool GridBase::saveLayoutToDevice(QIODevice *device, SaveOptions options)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    if (!device || !device->isWritable()) {
        qWarning("GridBase::saveLayoutToDevice: the device is not open for writing");
        d->layoutError = QStringLiteral("the device is not open for writing");
        return false;
    }
    XmlStreamWriter writer(device);
    writer.setAutoFormatting(options.testFlag(AutoFormatting));
    return saveLayoutToXML(&writer, options);
}

bool GridBase::loadLayoutFromDevice(QIODevice *device)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    if (!device || !device->isReadable()) {
        qWarning("GridBase::loadLayoutFromDevice: the device is not open for reading");
        d->layoutError = QStringLiteral("the device is not open for reading");
        return false;
    }
    XmlStreamReader reader(device);
    return loadLayoutFromXML(&reader);
}

bool GridBase::saveLayoutToXML(IXmlStreamWriter *writer, SaveOptions options)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    GridViewBase *view = rootView();
    if (!view || !writer) {
        d->layoutError = view ? QStringLiteral("no writer") : QStringLiteral("the grid has no view");
        return false;
    }
    if (!options)
        return true;
    view->saveToXML(writer, options);
    // A full disk or a failing stream must not pass for a saved layout.
    if (writer->hasError()) {
        qWarning("GridBase::saveLayoutToXML: the layout could not be written");
        d->layoutError = QStringLiteral("the layout could not be written");
        return false;
    }
    return true;
}

bool GridBase::loadLayoutFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(GridBase);
    d->layoutError.clear();
    GridViewBase *view = rootView();
    if (!view || !reader) {
        d->layoutError = view ? QStringLiteral("no reader") : QStringLiteral("the grid has no view");
        return false;
    }
    layoutFileLayoutFailure().clear();
    const bool ok = view->loadFromXML(reader);
    if (!ok)
        d->layoutError
                = layoutFileLayoutFailure().isEmpty() ? QStringLiteral("not a grid layout") : layoutFileLayoutFailure();
    layoutFileLayoutFailure().clear();
    return ok;
}

QString GridBase::layoutErrorString() const
{
    return vln_d_func()->layoutError;
}

// --- GridViewBase: writing ---

bool GridViewBase::saveToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions flags)
{
    writer->writeStartDocument();
    writer->writeNamespace(vln_gridNamespace(), QStringLiteral("Vorlin"));
    writer->writeStartElement(QStringLiteral("Vorlin:GridStorage"));
    writer->writeAttribute(QStringLiteral("type"), QStringLiteral("layout"));
    writer->writeAttribute(QStringLiteral("version"), QStringLiteral("2.3"));
    saveLayoutToXML(writer, flags);
    saveMiscToXML(writer, flags);
    writer->writeEndElement();
    writer->writeEndDocument();
    return true;
}

bool GridViewBase::saveLayoutToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions)
{
    writer->writeStartElement(QStringLiteral("Vorlin:Columns"));
    for (GridColumnBase *base : layoutFileVisualOrder(vln_d_func()->columns)) {
        auto *column = qobject_cast<GridColumn *>(base);
        if (!column)
            continue;
        writer->writeStartElement(QStringLiteral("Vorlin:Column"));
        GridModelDataBinding *binding = column->dataBinding();
        writer->writeAttribute(QStringLiteral("name"), binding ? binding->columnName() : QString());
        const QVariant id = binding ? binding->id() : QVariant();
        if (id.isValid())
            writer->writeAttribute(QStringLiteral("hid"), id.toString());
        saveColumnBaseLayout(column, writer);
        saveTableColumnLayout(column, writer);
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridViewBase::saveTableColumnLayout(const GridColumn *column, IXmlStreamWriter *writer)
{
    writer->writeStartElement(QStringLiteral("Vorlin:TabularData"));
    writer->writeAttribute(QStringLiteral("visual"), QString::number(column->visualIndex()));
    GridColumnHeaderLayout *header = layoutFileHeaderLayoutOf(this);
    GridColumnHeaderItem *item = header ? header->findItem(column) : nullptr;
    writer->writeAttribute(QStringLiteral("width"), layoutFileRealText(item ? item->widthValue() : 0.0));
    GridModelController *controller = modelController();
    const int order = controller && column->dataBinding() ? int(controller->getSortOrder(column->dataBinding())) : 0;
    writer->writeAttribute(QStringLiteral("sortOrder"), QString::number(order));
    const int group = layoutFileGroupPositionOf(this, column);
    if (group >= 0)
        writer->writeAttribute(QStringLiteral("group"), QString::number(group));
    writer->writeEndElement();
    return true;
}

bool GridViewBase::saveColumnBaseLayout(const GridColumnBase *column, IXmlStreamWriter *writer)
{
    writer->writeAttribute(QStringLiteral("iconAlignment"), layoutFileAlignmentText(column->iconAlignment()));
    writer->writeAttribute(QStringLiteral("textAlignment"), layoutFileAlignmentText(column->textAlignment()));
    writer->writeAttribute(QStringLiteral("textElideMode"), QString::number(int(column->textElideMode())));
    writer->writeAttribute(QStringLiteral("visible"), layoutFileBoolText(column->isVisible()));
    return true;
}

bool GridViewBase::saveMiscToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions flags)
{
    writer->writeStartElement(QStringLiteral("Vorlin:Misc"));
    writer->writeStartElement(QStringLiteral("Vorlin:Options"));
    GridViewOptions *o = options();
    if (o) {
        writer->writeAttribute(QStringLiteral("groupsHeader"), layoutFileBoolText(o->groupsHeader()));
        writer->writeAttribute(QStringLiteral("footerSummary"), layoutFileBoolText(o->isFooterSummaryVisible()));
        writer->writeAttribute(QStringLiteral("groupSummary"), QString::number(int(o->groupSummaryPlace())));
        const double zoom = o->zoomFactor();
        if (o->zoomEnabled() && !(zoom == 1.0))
            writer->writeAttribute(QStringLiteral("zoom"), layoutFileRealText(zoom));
    }
    writer->writeEndElement();
    GridModelController *controller = modelController();
    if (controller) {
        if (flags.testFlag(GridLayoutSaveOptions::SaveFilter) && controller->filter())
            controller->filter()->saveDataToXML(writer, flags.testFlag(GridLayoutSaveOptions::SaveFilterHistory));
        if (flags.testFlag(GridLayoutSaveOptions::SaveSummary) && controller->summary())
            controller->summary()->saveToXML(writer);
        if (flags.testFlag(GridLayoutSaveOptions::SaveGridRows))
            controller->saveToXML(writer);
    }
    GridFindPanelPrimitive *find = layout() ? layout()->findPanel() : nullptr;
    if (flags.testFlag(GridLayoutSaveOptions::SaveFindPanel) && find && find->isPanelVisible()) {
        writer->writeStartElement(QStringLiteral("Vorlin:FindPanel"));
        writer->writeAttribute(QStringLiteral("text"), find->findText());
        writer->writeAttribute(QStringLiteral("filter"), layoutFileBoolText(find->isFilterByMatches()));
        writer->writeAttribute(
                QStringLiteral("caseSensitivity"), layoutFileBoolText(find->caseSensitivity() == Qt::CaseSensitive));
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

// --- GridViewBase: reading ---

bool GridViewBase::loadFromXML(IXmlStreamReader *reader)
{
    if (!reader)
        return layoutFileLayoutFail(QStringLiteral("no reader"));
    // Read and checked whole first: a truncated or hostile document changes nothing.
    GridLayoutReplayReader replay;
    if (!replay.record(reader, layoutFileMaxLayoutTokens))
        return layoutFileLayoutFail(replay.recordError());
    if (!layoutFileCheckLayoutValues(replay))
        return false;

    beginUpdate();
    struct EndUpdate
    {
        GridViewBase *view;
        ~EndUpdate() { view->endUpdate(); }
    } end {this};
    GridBindingNameScope names(modelController());

    if (replay.readNext() != QXmlStreamReader::StartDocument || !replay.readNextStartElement()
            || !layoutFileQualifiedNameIs(&replay, QLatin1String("Vorlin:GridStorage")))
        return layoutFileLayoutFail(QStringLiteral("the root element is not \"Vorlin:GridStorage\""));
    static const QLatin1String versions[] = {QLatin1String("1.1"), QLatin1String("1.2"), QLatin1String("2.0"),
            QLatin1String("2.1"), QLatin1String("2.2"), QLatin1String("2.3")};
    const QString version = layoutFileAttributeOf(&replay, QStringLiteral("version"));
    if (!layoutFileHasAttributeOf(&replay, QStringLiteral("version"))
            || std::none_of(std::begin(versions), std::end(versions), [&](QLatin1String v) { return version == v; }))
        return layoutFileLayoutFail(QStringLiteral("unsupported layout version \"%1\"").arg(version));
    if (layoutFileAttributeOf(&replay, QStringLiteral("type")) != QLatin1String("layout"))
        return layoutFileLayoutFail(QStringLiteral("the document is not of type \"layout\""));
    if (!replay.readNextStartElement() || !loadLayoutFromXML(&replay))
        return layoutFileLayoutFail(QStringLiteral("the column part does not fit this view"));
    if (!isDestroying())
        requestUpdateLayout(false);
    if (!replay.readNextStartElement() || !layoutFileQualifiedNameIs(&replay, QLatin1String("Vorlin:Misc")))
        return layoutFileLayoutFail(QStringLiteral("\"Vorlin:Misc\" is missing"));
    loadMiscFromXML(&replay);
    replay.skipCurrentElement();
    if (replay.readNext() != QXmlStreamReader::EndDocument)
        return layoutFileLayoutFail(QStringLiteral("content after \"Vorlin:Misc\""));
    return true;
}

bool GridViewBase::loadLayoutFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(GridViewBase);
    LayoutFileGroupLevels levels(this, d->groupColumns);
    if (!layoutFileLocalNameIs(reader, QLatin1String("Columns")))
        return false;
    layoutFilePrefetchColumns(d->columns, layout());
    // Names and ids looked up once, not once per stored column: a wide grid has hundreds.
    // The first column of a name wins, as it would in a walk through the list; ids are looked at
    // up to the first column that has none.
    // Places in the column list, not pointers: a slot of a signal sent while loading may delete
    // columns, and a place that no longer holds a column of the name is looked for along the list.
    QHash<QString, int> byName;
    bool byNameBuilt = false;
    const auto buildByName = [&] {
        byNameBuilt = true;
        byName.reserve(d->columns.size());
        for (int i = 0; i < d->columns.size(); ++i) {
            auto *column = qobject_cast<GridColumn *>(d->columns.at(i));
            if (GridModelDataBinding *binding = column ? column->dataBinding() : nullptr) {
                // From the index the summary and filter parts look their columns up in too.
                const QString name = GridBindingNameScope::columnName(modelController(), binding);
                if (!byName.contains(name))
                    byName.insert(name, i);
            }
        }
    };
    // When column i of the list shows the controller's binding i, for every column, the list
    // and the bindings come in one order: the first binding of a name is the first column of it,
    // and the controller's index answers without a second one being made.
    // The index is made here, before anything is applied, as the list's own index would be.
    GridModelController *controller = modelController();
    int unnamed = -1;
    bool sameOrder = controller && GridBindingNameScope::firstColumnNamed(controller, QString(), &unnamed);
    for (int i = 0; sameOrder && i < d->columns.size(); ++i) {
        auto *column = qobject_cast<GridColumn *>(d->columns.at(i));
        GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
        sameOrder = binding && binding->column() == i && controller->getDataBinding(i) == binding;
    }
    if (!sameOrder)
        buildByName();
    const auto columnNamed = [d](int at, const QString &name) -> GridColumn * {
        const auto named = [&name](GridColumnBase *base) {
            auto *column = qobject_cast<GridColumn *>(base);
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            return binding && binding->columnName() == name ? column : nullptr;
        };
        if (at < 0)
            return nullptr;
        if (GridColumn *column = at < d->columns.size() ? named(d->columns.at(at)) : nullptr)
            return column;
        for (GridColumnBase *base : std::as_const(d->columns)) {
            if (GridColumn *column = named(base))
                return column;
        }
        return nullptr;
    };
    const auto firstNamed = [&](const QString &name) -> GridColumn * {
        int at = -1;
        if (sameOrder && GridBindingNameScope::firstColumnNamed(controller, name, &at) && at >= 0
                && at < d->columns.size()) {
            auto *column = qobject_cast<GridColumn *>(d->columns.at(at));
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            if (binding && binding->columnName() == name)
                return column;
        }
        // Any other case is looked up as before: the list's own index, then a walk.
        if (!byNameBuilt)
            buildByName();
        return columnNamed(byName.value(name, -1), name);
    };
    // Ids are asked of the model only when the document names columns by id.
    QHash<QString, QPointer<GridColumn>> byId;
    bool idsRead = false;
    const auto readIds = [&] {
        idsRead = true;
        for (GridColumnBase *base : std::as_const(d->columns)) {
            auto *column = qobject_cast<GridColumn *>(base);
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            const QVariant id = binding ? binding->id() : QVariant();
            if (!id.isValid())
                break;
            // A text matches only an id that holds the same text, never a number.
            if (id.typeId() == QMetaType::QString && !byId.contains(id.toString()))
                byId.insert(id.toString(), column);
        }
    };
    for (;;) {
        if (!reader->readNextStartElement())
            return reader->tokenType() == QXmlStreamReader::EndElement;
        if (!layoutFileLocalNameIs(reader, QLatin1String("Column")))
            return false;
        GridColumn *found = nullptr;
        const GridLayoutFile::Attributes attributes(reader);
        QStringView hid;
        if (attributes.find(QLatin1String("hid"), &hid)) {
            if (!idsRead)
                readIds();
            found = byId.value(hid.toString()).data();
        }
        QStringView name;
        if (!found && attributes.find(QLatin1String("name"), &name)) {
            // Looked up in place: the attribute's text stays while this column is read.
            found = firstNamed(QString::fromRawData(name.data(), name.size()));
        } else if (!found && attributes.has(QLatin1String("id"))) {
            found = columnByModelColumn(attributes.integer(QLatin1String("id")));
        }
        if (!found) {
            reader->skipCurrentElement();
            continue;
        }
        loadColumnBaseLayout(found, reader);
        if (!reader->readNextStartElement() || !loadTableColumnLayout(found, reader))
            return false;
        reader->skipCurrentElement();
    }
}

bool GridViewBase::loadTableColumnLayout(GridColumn *column, IXmlStreamReader *reader)
{
    if (!layoutFileLocalNameIs(reader, QLatin1String("TabularData")))
        return false;
    const GridLayoutFile::Attributes attributes(reader);
    if (attributes.has(QLatin1String("visual"))) {
        const int visual = attributes.integer(QLatin1String("visual"));
        if (visual != column->visualIndex())
            column->setVisualIndex(visual);
    }
    if (attributes.has(QLatin1String("width"))) {
        bool ok = false;
        const double width = attributes.real(QLatin1String("width"), &ok);
        GridColumnHeaderLayout *header = layoutFileHeaderLayoutOf(this);
        if (GridColumnHeaderItem *item = ok && std::isfinite(width) && header ? header->findItem(column) : nullptr)
            item->setWidthValue(layoutFileBoundedWidth(column, width));
    }
    GridModelController *controller = modelController();
    GridModelDataBinding *binding = column->dataBinding();
    if (controller && binding && attributes.has(QLatin1String("sortOrder"))) {
        const int order = attributes.integer(QLatin1String("sortOrder"));
        // Only the three orders there are; anything else removes nothing and adds nothing.
        if (order >= SortNone && order <= SortDescending && order != int(controller->getSortOrder(binding))) {
            beginUpdate();
            controller->setSortOrder(binding, -1, SortOrder(order));
            endUpdate();
            Q_EMIT sortingChanged();
        }
    }
    if (controller && binding && attributes.has(QLatin1String("group"))) {
        const int level = attributes.integer(QLatin1String("group"));
        // Within a column part the positions are taken once all its columns are read, lowest first: each
        // taken as its column comes would put it before columns still to come.
        LayoutFileGroupLevels *pending = LayoutFileGroupLevels::s_groupLevels;
        if (pending && pending->view == this) {
            pending->levels.push_back({QPointer<GridColumn>(column), level});
        } else {
            VORLIN_D(GridViewBase);
            layoutFileApplyGroupLevel(this, d->groupColumns, column, level);
        }
    }
    reader->skipCurrentElement();
    return true;
}

bool GridViewBase::loadColumnBaseLayout(GridColumnBase *column, IXmlStreamReader *reader)
{
    const GridLayoutFile::Attributes attributes(reader);
    if (attributes.has(QLatin1String("iconApperance"))) {
        // Only the four appearances a column knows; anything else leaves it as it is.
        const int apperance = attributes.integer(QLatin1String("iconApperance"));
        if (apperance >= GridColumnBase::IconNone && apperance <= GridColumnBase::IconAlignRight)
            column->setIconApperance(GridColumnBase::IconApperance(apperance));
    }
    if (attributes.has(QLatin1String("iconAlignment")))
        column->setIconAlignment(Qt::Alignment(attributes.integer(QLatin1String("iconAlignment"))));
    if (attributes.has(QLatin1String("textAlignment")))
        column->setTextAlignment(Qt::Alignment(attributes.integer(QLatin1String("textAlignment"))));
    if (attributes.has(QLatin1String("textElideMode"))) {
        // Only the four modes Qt has reach the painter.
        const int mode = attributes.integer(QLatin1String("textElideMode"));
        if (mode >= Qt::ElideLeft && mode <= Qt::ElideNone)
            column->setTextElideMode(Qt::TextElideMode(mode));
    }
    if (attributes.has(QLatin1String("visible")))
        column->setVisible(attributes.integer(QLatin1String("visible")) != 0);
    return true;
}

bool GridViewBase::loadMiscFromXML(IXmlStreamReader *reader)
{
    GridModelController *controller = modelController();
    for (;;) {
        if (!reader->readNextStartElement())
            return reader->tokenType() == QXmlStreamReader::EndElement;
        if (layoutFileQualifiedNameIs(reader, QLatin1String("Vorlin:Options"))) {
            if (GridViewOptions *o = options()) {
                if (layoutFileHasAttributeOf(reader, QStringLiteral("groupsHeader")))
                    o->setGroupsHeader(
                            vln_gridStringToBool(layoutFileAttributeOf(reader, QStringLiteral("groupsHeader"))));
                if (layoutFileHasAttributeOf(reader, QStringLiteral("footerSummary")))
                    o->setFooterSummaryVisible(
                            vln_gridStringToBool(layoutFileAttributeOf(reader, QStringLiteral("footerSummary"))));
                if (layoutFileHasAttributeOf(reader, QStringLiteral("groupSummary"))) {
                    const int place = layoutFileIntOf(reader, QStringLiteral("groupSummary"));
                    if (place >= GridViewOptions::SummaryHide && place <= GridViewOptions::SummaryGroupFooter)
                        o->setGroupSummaryPlace(GridViewOptions::GroupSummaryPlace(place));
                }
                if (layoutFileHasAttributeOf(reader, QStringLiteral("zoom"))) {
                    bool ok = false;
                    const double zoom = GridLayoutFile::toReal(layoutFileAttributeOf(reader, QStringLiteral("zoom")), &ok);
                    // A file may hold any number; fonts and pictures of a view zoomed beyond ten
                    // times no longer fit in memory, so a saved zoom never goes past that.
                    if (ok && std::isfinite(zoom))
                        o->setZoomFactor(qMin(zoom, layoutFileMaxZoom));
                }
            }
            reader->skipCurrentElement();
        } else if (layoutFileQualifiedNameIs(reader, QLatin1String("Vorlin:Summary"))) {
            if (!controller || !controller->summary() || !controller->summary()->loadFromXML(reader))
                return false;
        } else if (layoutFileQualifiedNameIs(reader, QLatin1String("Vorlin:GridRows"))) {
            if (!controller)
                return false;
            if (options() && !options()->keepFocusedRow())
                controller->setFocusCell(GridRow(), controller->focusedColumnIndex());
            if (!controller->loadFromXML(reader))
                return false;
        } else if (layoutFileQualifiedNameIs(reader, QLatin1String("Vorlin:FindPanel"))) {
            if (GridFindPanelPrimitive *find = layout() ? layout()->findPanel() : nullptr) {
                const QString text = layoutFileAttributeOf(reader, QStringLiteral("text"));
                const bool filter = vln_gridStringToBool(layoutFileAttributeOf(reader, QStringLiteral("filter")));
                const bool sensitive
                        = vln_gridStringToBool(layoutFileAttributeOf(reader, QStringLiteral("caseSensitivity")));
                find->setCaseSensitivity(sensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
                showFindPanel(false);
                // A false filter leaves an open panel's filtering as it is.
                if (filter && find->isPanelVisible())
                    find->setFilterByMatches(true);
                find->setFindText(text);
            }
            reader->skipCurrentElement();
        } else if (layoutFileQualifiedNameIs(reader, QLatin1String("Vorlin:Filter"))) {
            if (!controller || !controller->filter() || !controller->filter()->loadDataFromXML(reader))
                return false;
        } else {
            reader->skipCurrentElement();
        }
    }
}

// --- the replay reader ---

// The token list of the last finished load on this thread, kept with its room: a layout of a
// few thousand tokens would otherwise map and fault in fresh pages on every load.
static std::vector<GridLayoutReplayReader::Token> &layoutFileSpareTokens()
{
    static thread_local std::vector<GridLayoutReplayReader::Token> spare;
    return spare;
}

// The innermost replay alive on this thread: replays live on the stack of a load, so they end
// in the reverse order of their making.
static thread_local const GridLayoutReplayReader *layoutFileActiveReplay = nullptr;

GridLayoutReplayReader::GridLayoutReplayReader() : m_outer(layoutFileActiveReplay)
{
    layoutFileActiveReplay = this;
}

const GridLayoutReplayReader *GridLayoutReplayReader::active(const IXmlStreamReader *reader)
{
    const GridLayoutReplayReader *replay = layoutFileActiveReplay;
    return replay && reader == replay ? replay : nullptr;
}

// The attributes list and the text of the last finished load on this thread, kept with their room.
static std::vector<GridLayoutReplayReader::Attribute> &layoutFileSpareAttributes()
{
    static thread_local std::vector<GridLayoutReplayReader::Attribute> spare;
    return spare;
}

static QString &layoutFileSpareText()
{
    static thread_local QString spare;
    return spare;
}

// The element names and the open-element stack likewise: a fresh load would grow both again.
static QList<GridLayoutReplayReader::Names> &layoutFileSpareNames()
{
    static thread_local QList<GridLayoutReplayReader::Names> spare;
    return spare;
}

static std::vector<qsizetype> &layoutFileSpareOpen()
{
    static thread_local std::vector<qsizetype> spare;
    return spare;
}

GridLayoutReplayReader::~GridLayoutReplayReader()
{
    if (layoutFileActiveReplay == this)
        layoutFileActiveReplay = m_outer;
    m_tokens.clear();
    std::vector<Token> &spare = layoutFileSpareTokens();
    if (m_tokens.capacity() > spare.capacity())
        spare.swap(m_tokens);
    m_attributes.clear();
    std::vector<Attribute> &spareAttributes = layoutFileSpareAttributes();
    if (m_attributes.capacity() > spareAttributes.capacity())
        spareAttributes.swap(m_attributes);
    m_text.resize(0);
    QString &spareText = layoutFileSpareText();
    if (m_text.capacity() > spareText.capacity())
        spareText.swap(m_text);
    m_names.clear();
    QList<Names> &spareNames = layoutFileSpareNames();
    if (m_names.capacity() > spareNames.capacity())
        spareNames.swap(m_names);
    m_open.clear();
    std::vector<qsizetype> &spareOpen = layoutFileSpareOpen();
    if (m_open.capacity() > spareOpen.capacity())
        spareOpen.swap(m_open);
}

inline QChar *GridLayoutReplayReader::textRoom(qsizetype more)
{
    if (m_text.size() - m_textUsed < more)
        m_text.resize(qMax(m_textUsed + more, 2 * m_text.size()));
    return m_text.data();
}

inline qsizetype GridLayoutReplayReader::keepText(QChar *base, QStringView text)
{
    const qsizetype at = m_textUsed;
    const qsizetype n = text.size();
    // Most texts are a few characters: copied four at a time without a call.
    if (n <= 16) {
        QChar *to = base + at;
        const QChar *from = text.data();
        qsizetype left = n;
        for (; left >= 4; left -= 4, to += 4, from += 4)
            std::memcpy(static_cast<void *>(to), from, 4 * sizeof(QChar));
        for (; left > 0; --left)
            *to++ = *from++;
    } else {
        std::memcpy(static_cast<void *>(base + at), text.data(), size_t(n) * sizeof(QChar));
    }
    m_textUsed += n;
    return at;
}

// Whether a name holds a colon, four code units at a time.
static inline bool layoutFileHasColon(QStringView name)
{
    const QChar *at = name.data();
    qsizetype n = name.size();
    for (; n >= 4; n -= 4, at += 4) {
        quint64 units;
        std::memcpy(&units, at, sizeof units);
        const quint64 x = units ^ 0x003A003A003A003AULL;
        if ((x - 0x0001000100010001ULL) & ~x & 0x8000800080008000ULL)
            return true;
    }
    for (; n > 0; --n, ++at) {
        if (*at == u':')
            return true;
    }
    return false;
}

inline qsizetype GridLayoutReplayReader::keepAttributeName(QChar *base, QStringView name, bool *plain)
{
    const qsizetype n = name.size();
    if (n == 0) {
        *plain = true;
        return m_textUsed;
    }
    NameSlot &slot = m_attributeSlots[(uint(n) * 31u + name.at(n - 1).unicode() * 7u + name.at(0).unicode())
            % AttributeSlots];
    if (slot.size == n && sameChars(base + slot.at, name)) {
        *plain = slot.plain;
        return slot.at;
    }
    slot.plain = *plain = !layoutFileHasColon(name);
    slot.size = n;
    return slot.at = keepText(base, name);
}

static inline uint layoutFileNameSlot(QStringView qualified)
{
    const qsizetype n = qualified.size();
    if (n == 0)
        return 0;
    return (uint(n) * 31u + qualified.at(n - 1).unicode() * 7u + qualified.at(n / 2).unicode());
}

qsizetype GridLayoutReplayReader::internNames(IXmlStreamReader *source)
{
    const QStringView qualified = source->qualifiedName();
    const QStringView local = source->name();
    const QStringView prefix = source->prefix();
    const QStringView uri = source->namespaceUri();
    // Lengths first: most names differ in length, and that needs no call. Names are short, and
    // compared as they are stored, code unit by code unit.
    const QChar *const text = m_text.constData();
    const auto equal = [](const QChar *kept, QStringView seen) {
        return seen.isEmpty() || std::memcmp(kept, seen.data(), size_t(seen.size()) * sizeof(QChar)) == 0;
    };
    const auto same = [&](const Names &n) {
        if (n.qualifiedSize != qualified.size() || n.nameSize != local.size() || n.prefixSize != prefix.size()
                || n.uriSize != uri.size())
            return false;
        const QChar *at = text + n.at;
        return equal(at, qualified) && equal(at + n.qualifiedSize, local)
                && equal(at + n.qualifiedSize + n.nameSize, prefix)
                && equal(at + n.qualifiedSize + n.nameSize + n.prefixSize, uri);
    };
    qsizetype &slot = m_slots[layoutFileNameSlot(qualified) % InternSlots];
    if (slot >= 0 && slot < m_names.size() && same(m_names.at(slot)))
        return m_lastNames = slot;
    if (m_lastNames >= 0 && same(m_names.at(m_lastNames)))
        return slot = m_lastNames;
    // A real layout has a few dozen names; a hostile one with ever new names is looked up by key,
    // so that reading it stays linear.
    const qsizetype scanned = qMin(m_names.size(), qsizetype(InternScan));
    for (qsizetype i = 0; i < scanned; ++i) {
        if (same(m_names.at(i)))
            return slot = m_lastNames = i;
    }
    QString key;
    if (m_names.size() >= InternScan) {
        key.reserve(qualified.size() + local.size() + prefix.size() + uri.size() + 3);
        for (const QStringView part : {qualified, local, prefix, uri})
            key.append(part).append(QChar(0));
        const auto found = m_nameIndex.constFind(key);
        if (found != m_nameIndex.constEnd())
            return slot = m_lastNames = *found;
    }
    QChar *const base = textRoom(qualified.size() + local.size() + prefix.size() + uri.size());
    Names &kept = m_names.emplace_back();
    kept.at = m_textUsed;
    kept.qualifiedSize = qualified.size();
    kept.nameSize = local.size();
    kept.prefixSize = prefix.size();
    kept.uriSize = uri.size();
    for (const QStringView part : {qualified, local, prefix, uri})
        keepText(base, part);
    m_lastNames = m_names.size() - 1;
    if (!key.isNull())
        m_nameIndex.insert(key, m_lastNames);
    return slot = m_lastNames;
}

bool GridLayoutReplayReader::record(IXmlStreamReader *source, qsizetype maxTokens)
{
    m_tokens.clear();
    if (m_tokens.capacity() == 0)
        m_tokens.swap(layoutFileSpareTokens());
    m_attributes.clear();
    if (m_attributes.capacity() == 0)
        m_attributes.swap(layoutFileSpareAttributes());
    m_whole.clear();
    m_text.resize(0);
    if (m_text.capacity() == 0)
        m_text.swap(layoutFileSpareText());
    // Used up to m_textUsed; the rest is room, filled in place.
    m_text.resize(m_text.capacity());
    m_textUsed = 0;
    std::fill(std::begin(m_attributeSlots), std::end(m_attributeSlots), NameSlot {0, -1, false});
    m_names.clear();
    if (m_names.capacity() == 0)
        m_names.swap(layoutFileSpareNames());
    m_nameIndex.clear();
    m_open.clear();
    if (m_open.capacity() == 0)
        m_open.swap(layoutFileSpareOpen());
    std::fill(std::begin(m_slots), std::end(m_slots), qsizetype(-1));
    m_lastNames = -1;
    m_pos = -1;
    m_error.clear();
    // A wide grid's layout has a few thousand items; growing from nothing copies them many times.
    m_tokens.reserve(size_t(qMin<qsizetype>(maxTokens, 4096)));
    const auto fail = [this](const QString &why) {
        m_error = why;
        m_tokens.clear();
        m_attributes.clear();
        m_whole.clear();
        return false;
    };
    for (;;) {
        const QXmlStreamReader::TokenType type = source->readNext();
        if (type == QXmlStreamReader::Invalid || type == QXmlStreamReader::NoToken) {
            const QString why = source->errorString();
            return fail(why.isEmpty() ? QStringLiteral("the document ends early") : why);
        }
        if (qsizetype(m_tokens.size()) >= maxTokens)
            return fail(QStringLiteral("the document holds more than %1 items").arg(maxTokens));
        // Layout readers never look at comments, processing instructions or the DTD.
        if (type == QXmlStreamReader::Comment || type == QXmlStreamReader::ProcessingInstruction
                || type == QXmlStreamReader::DTD || type == QXmlStreamReader::EntityReference)
            continue;
        Token &token = m_tokens.emplace_back();
        token.type = type;
        if (type == QXmlStreamReader::StartElement) {
            token.names = internNames(source);
            m_open.push_back(token.names);
            // Copied into the document's text, and the source's own strings left to it alone: a
            // reader may keep room for many attributes, and start afresh while a copy is held.
            const QXmlStreamAttributes shared = source->attributes();
            const qsizetype first = qsizetype(m_attributes.size());
            const int count = int(qMin<qsizetype>(shared.size(), INT_MAX));
            token.firstAttribute = first;
            token.attributeCount = count;
            if (count == 0)
                continue;
            if (m_attributes.capacity() < size_t(first + count))
                m_attributes.reserve(qMax(2 * m_attributes.capacity(), size_t(first + count)));
            const QXmlStreamAttribute *const in = shared.constData();
            for (int i = 0; i < count; ++i) {
                const QXmlStreamAttribute &from = in[i];
                const QStringView qualified = from.qualifiedName();
                const QStringView value = from.value();
                // Filled where it is kept (the room is reserved above): one built aside and
                // copied in is read back whole before its last fields are written.
                Attribute &kept = m_attributes.emplace_back();
                kept.nameSize = int(qMin<qsizetype>(qualified.size(), INT_MAX));
                kept.valueSize = int(qMin<qsizetype>(value.size(), INT_MAX));
                QChar *const base = textRoom(qsizetype(kept.nameSize) + kept.valueSize);
                bool plain = false;
                kept.nameAt = keepAttributeName(base, qualified.first(kept.nameSize), &plain);
                kept.valueAt = keepText(base, value.first(kept.valueSize));
                // A name as long as its qualified name has no prefix; without namespace or colon
                // it is its qualified name, and is given back from it alone. Any other is kept as
                // it came.
                if (!plain || from.isDefault() || !from.namespaceUri().isEmpty()
                        || from.name().size() != qualified.size() || kept.nameSize != qualified.size()
                        || kept.valueSize != value.size()) {
                    kept.whole = m_whole.size();
                    m_whole.append(from);
                }
            }
        } else if (type == QXmlStreamReader::EndElement) {
            // The source checked that the end matches its start.
            if (m_open.empty()) {
                token.names = internNames(source);
            } else {
                token.names = m_open.back();
                m_open.pop_back();
            }
        } else if (type == QXmlStreamReader::Characters) {
            const QStringView text = source->text();
            token.textSize = text.size();
            token.textAt = keepText(textRoom(text.size()), text);
        } else if (type == QXmlStreamReader::EndDocument) {
            return true;
        }
    }
}

QXmlStreamReader::TokenType GridLayoutReplayReader::readNext()
{
    const qsizetype size = qsizetype(m_tokens.size());
    if (m_pos < size)
        ++m_pos;
    return m_pos < size ? m_tokens[size_t(m_pos)].type : QXmlStreamReader::Invalid;
}

bool GridLayoutReplayReader::readNextStartElement()
{
    for (;;) {
        const QXmlStreamReader::TokenType type = readNext();
        if (type == QXmlStreamReader::StartElement)
            return true;
        if (type == QXmlStreamReader::EndElement || type == QXmlStreamReader::EndDocument
                || type == QXmlStreamReader::Invalid)
            return false;
    }
}

void GridLayoutReplayReader::skipCurrentElement()
{
    int depth = 1;
    while (depth > 0) {
        const QXmlStreamReader::TokenType type = readNext();
        if (type == QXmlStreamReader::Invalid)
            return;
        if (type == QXmlStreamReader::EndElement)
            --depth;
        else if (type == QXmlStreamReader::StartElement)
            ++depth;
    }
}

QXmlStreamAttributes GridLayoutReplayReader::attributes() const
{
    const Token &token = current();
    QXmlStreamAttributes list;
    list.reserve(token.attributeCount);
    const Attribute *first = attributesOf(token);
    for (int i = 0; i < token.attributeCount; ++i) {
        const Attribute &attribute = first[i];
        if (attribute.whole >= 0)
            list.append(m_whole.at(attribute.whole));
        else
            list.append(QXmlStreamAttribute(nameOf(attribute).toString(), valueOf(attribute).toString()));
    }
    return list;
}

bool GridLayoutReplayReader::hasAttribute(const QString &qualifiedName) const
{
    return find(qualifiedName) != nullptr;
}

QVariant GridLayoutReplayReader::attributeValue(const QString &qualifiedName) const
{
    const Attribute *found = find(qualifiedName);
    return QVariant(found ? valueOf(*found).toString() : QString());
}

bool GridLayoutReplayReader::isWhitespace() const
{
    const Token &token = current();
    return token.type == QXmlStreamReader::Characters && text().trimmed().isEmpty();
}

VORLIN_END_NAMESPACE
