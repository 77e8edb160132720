#include "filter/GridSummary.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>

#include <cmath>

#include "controller/GridCompare.h"
#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridModelGroup.h"
#include "controller/GridSortColumnRules.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilterXml_p.h"
#include "filter/GridLayoutXml_p.h"

VORLIN_BEGIN_NAMESPACE

struct GridSummaryGroupItem
{
    QPointer<GridModelDataBinding> groupBinding;   // null: the default item
    bool isDefault = true;
    QList<GridSummary::GroupSetting> settings;
};

struct GridSummaryProgress
{
    qint64 total = 1;
    qint64 processed = 0;
    int last = 0;
    qint64 next = 0;   // processed count at which the percentage grows next
};

class GridSummaryPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridSummary)
    GridSummary *vln_q_ptr = nullptr;

    QPointer<GridModelController> controller;
    QList<GridSummary::FooterSetting> footer;
    QList<GridSummaryGroupItem> groups;
    QList<GridSummary::SummaryValue> footerValues;
    QList<GridSummary::SummaryValue> groupValues;
    bool changed = false;

    GridSummaryGroupItem *item(GridModelDataBinding *groupBinding)
    {
        for (GridSummaryGroupItem &i : groups)
            if (groupBinding ? i.groupBinding == groupBinding : i.isDefault)
                return &i;
        return nullptr;
    }
    const GridSummaryGroupItem *item(GridModelDataBinding *groupBinding) const
    {
        return const_cast<GridSummaryPrivate *>(this)->item(groupBinding);
    }
    // Settings of bindings the application deleted are dropped on the way.
    void dropDeadBindings()
    {
        footer.removeIf([](const GridSummary::FooterSetting &s) { return !s.dataBinding; });
        groups.removeIf([](const GridSummaryGroupItem &i) { return !i.isDefault && !i.groupBinding; });
        for (GridSummaryGroupItem &i : groups)
            i.settings.removeIf([](const GridSummary::GroupSetting &s) { return !s.dataBinding; });
        groups.removeIf([](const GridSummaryGroupItem &i) { return i.settings.isEmpty(); });
    }
    int columnCount() const { return controller ? controller->getModelColumnCount() : 0; }
    void feed(GridSummary::SummaryValue &acc, GridModelDataBinding *binding, int first, int last,
              GridSummaryProgress *progress);
    void advance(GridSummaryProgress *progress);
};

class GridSummaryBracket
{
public:
    explicit GridSummaryBracket(GridModelController *c) : m_c(c)
    {
        if (m_c)
            m_c->beginUpdate();
    }
    ~GridSummaryBracket()
    {
        if (m_c)
            m_c->endUpdate();
    }

private:
    QPointer<GridModelController> m_c;
};

GridSummary::GridSummary(GridModelController *controller) : QObject(nullptr), vln_d_ptr(new GridSummaryPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
    vln_d_ptr->controller = controller;
}

GridSummary::~GridSummary() { delete vln_d_ptr; }

GridModelController *GridSummary::controller() const { return vln_d_func()->controller.data(); }

void GridSummary::setFooterSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    VORLIN_D(GridSummary);
    if (!binding)
        return;
    GridSummaryBracket bracket(d->controller);
    for (int i = 0; i < d->footer.size(); ++i) {
        if (d->footer.at(i).dataBinding == binding) {
            if (type == None)
                d->footer.removeAt(i);
            else
                d->footer[i] = FooterSetting{binding, role, type};
            d->changed = true;
            return;
        }
    }
    if (type != None) {
        d->footer.append(FooterSetting{binding, role, type});
        d->changed = true;
    }
}

void GridSummary::setGroupSetting(GridModelDataBinding *groupBinding, GridModelDataBinding *binding,
                                  Qt::ItemDataRole role, SummaryType type)
{
    VORLIN_D(GridSummary);
    if (!binding)
        return;
    GridSummaryBracket bracket(d->controller);
    const GroupSetting setting{binding, role, type, groupBinding};
    GridSummaryGroupItem *item = d->item(groupBinding);
    if (type != None || groupBinding) {
        if (!item) {
            GridSummaryGroupItem fresh;
            fresh.groupBinding = groupBinding;
            fresh.isDefault = !groupBinding;
            d->groups.append(fresh);
            item = &d->groups.last();
        }
        for (GroupSetting &s : item->settings) {
            if (s.dataBinding == binding) {
                s = setting;
                d->changed = true;
                return;
            }
        }
        item->settings.append(setting);
        d->changed = true;
        return;
    }
    if (!item)
        return;
    const qsizetype removed =
            item->settings.removeIf([binding](const GroupSetting &s) { return s.dataBinding == binding; });
    if (item->settings.isEmpty())
        d->groups.removeIf([](const GridSummaryGroupItem &i) { return i.isDefault; });
    if (removed)
        d->changed = true;
}

void GridSummary::setDefaultGroupSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    setGroupSetting(nullptr, binding, role, type);
}

int GridSummary::footerSettingsCount() const { return int(vln_d_func()->footer.size()); }

bool GridSummary::footerSettingsExists(GridModelDataBinding *binding) const
{
    for (const FooterSetting &s : vln_d_func()->footer)
        if (s.dataBinding == binding)
            return true;
    return false;
}

const GridSummary::FooterSetting *GridSummary::footerSetting(int i) const
{
    const GridSummaryPrivate *d = vln_d_func();
    return i >= 0 && i < d->footer.size() ? &d->footer.at(i) : nullptr;
}

int GridSummary::groupSettingsCount(GridModelDataBinding *groupBinding) const
{
    const GridSummaryGroupItem *item = vln_d_func()->item(groupBinding);
    return item ? int(item->settings.size()) : 0;
}

int GridSummary::defaultGroupSettingsCount() const { return groupSettingsCount(nullptr); }

const GridSummary::GroupSetting *GridSummary::groupSetting(GridModelDataBinding *groupBinding, int i) const
{
    const GridSummaryGroupItem *item = vln_d_func()->item(groupBinding);
    return item && i >= 0 && i < item->settings.size() ? &item->settings.at(i) : nullptr;
}

const GridSummary::GroupSetting *GridSummary::defaultGroupSetting(int i) const { return groupSetting(nullptr, i); }

bool GridSummary::groupSettingsExists(GridModelDataBinding *binding) const
{
    for (const GridSummaryGroupItem &item : vln_d_func()->groups)
        for (const GroupSetting &s : item.settings)
            if (s.dataBinding == binding)
                return true;
    return false;
}

void GridSummary::getGroupSummarySettings(GridModelDataBinding *groupBinding,
                                          QList<const GroupSetting *> &settings) const
{
    const GridSummaryPrivate *d = vln_d_func();
    QList<const GroupSetting *> all;
    QList<GridModelDataBinding *> seen;
    if (groupBinding) {
        if (const GridSummaryGroupItem *item = d->item(groupBinding)) {
            for (const GroupSetting &s : item->settings) {
                all.append(&s);
                seen.append(s.dataBinding.data());
            }
        }
    }
    if (const GridSummaryGroupItem *defaults = d->item(nullptr)) {
        for (const GroupSetting &s : defaults->settings)
            if (!seen.contains(s.dataBinding.data()))
                all.append(&s);
    }
    for (const GroupSetting *s : std::as_const(all))
        if (s->type != None && s->dataBinding)
            settings.append(s);
}

void GridSummary::clear()
{
    VORLIN_D(GridSummary);
    d->footer.clear();
    d->groups.clear();
    d->footerValues.clear();
    d->groupValues.clear();
}

void GridSummary::clearForDataBinding(GridModelDataBinding *binding)
{
    VORLIN_D(GridSummary);
    d->changed = true;
    d->footer.removeIf([binding](const FooterSetting &s) { return s.dataBinding == binding; });
    d->groups.removeIf([binding](const GridSummaryGroupItem &i) { return !i.isDefault && i.groupBinding == binding; });
    for (GridSummaryGroupItem &i : d->groups)
        i.settings.removeIf([binding](const GroupSetting &s) { return s.dataBinding == binding; });
    d->groups.removeIf([](const GridSummaryGroupItem &i) { return i.settings.isEmpty(); });
}

void GridSummary::markChanged(int modelColumn)
{
    VORLIN_D(GridSummary);
    if (modelColumn == -1) {
        d->changed = true;
        return;
    }
    auto is = [modelColumn](const QPointer<GridModelDataBinding> &b) { return b && b->column() == modelColumn; };
    for (const FooterSetting &s : std::as_const(d->footer))
        if (is(s.dataBinding))
            d->changed = true;
    for (const GridSummaryGroupItem &item : std::as_const(d->groups)) {
        if (is(item.groupBinding))
            d->changed = true;
        for (const GroupSetting &s : item.settings)
            if (is(s.dataBinding))
                d->changed = true;
    }
}

bool GridSummary::isChanged() const { return vln_d_func()->changed; }

static const GridSummary::SummaryValue &defaultValue()
{
    static const GridSummary::SummaryValue none;
    return none;
}

const GridSummary::SummaryValue &GridSummary::getFooterSummaryValue(GridModelDataBinding *binding) const
{
    const GridSummaryPrivate *d = vln_d_func();
    const int c = binding ? binding->column() : -1;
    return c >= 0 && c < d->footerValues.size() ? d->footerValues.at(c) : defaultValue();
}

const GridSummary::SummaryValue &GridSummary::getGroupSummaryValue(const GridModelGroup *group,
                                                                   GridModelDataBinding *binding) const
{
    const GridSummaryPrivate *d = vln_d_func();
    if (!group || !binding || binding->column() < 0)
        return defaultValue();
    const qint64 i = qint64(d->columnCount()) * group->index + binding->column();
    return i >= 0 && i < d->groupValues.size() ? d->groupValues.at(i) : defaultValue();
}

QVariant GridSummary::average(const SummaryValue &value)
{
    if (value.count <= 0)
        return QVariant();
    return value.value.toDouble() / value.count;
}

void GridSummaryPrivate::advance(GridSummaryProgress *progress)
{
    if (!progress)
        return;
    if (++progress->processed < progress->next)
        return;
    const int percent = int(qMin<qint64>(100, progress->processed * 100 / progress->total));
    if (percent > progress->last) {
        progress->last = percent;
        Q_EMIT controller->summaryProgress(percent);
    }
    // The smallest count whose percentage is above the last one reported.
    progress->next = ((progress->last + 1) * progress->total + 99) / 100;
}

// Whether a value counts as a number for sums and averages: NaN and text do not.
static inline bool numeric(const QVariant &v, double &d)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        d = *static_cast<const int *>(v.constData());
        return true;
    case QMetaType::Double:
        d = *static_cast<const double *>(v.constData());
        return !std::isnan(d);
    default:
        break;
    }
    bool ok = false;
    d = v.toDouble(&ok);
    return ok && !std::isnan(d);
}

void GridSummaryPrivate::feed(GridSummary::SummaryValue &acc, GridModelDataBinding *binding, int first, int last,
                              GridSummaryProgress *progress)
{
    GridModelController *c = controller.data();
    QAbstractItemModel *model = c ? c->model() : nullptr;
    if (!model)
        return;
    const int column = binding->column();
    // Plain columns are read from the model directly; lookup columns through their binding.
    const bool direct = binding->relationMode() != GridModelDataBinding::ModelRelation;
    double sum = acc.value.toDouble();
    for (int r = first; r <= last; ++r) {
        QVariant value;
        const QModelIndex index = c->recordModelIndex(r, column);
        if (direct) {
            if (!index.isValid())
                continue;
            value = model->data(index, acc.role);
        } else if (!binding->getValue(index, acc.role, value)) {
            continue;
        }
        switch (acc.type) {
        case GridSummary::Sum:
        case GridSummary::Avg: {
            // Empty cells, text and NaN are not values of a sum and do not count for its average.
            double d = 0;
            if (numeric(value, d)) {
                sum += d;
                ++acc.count;
            }
            break;
        }
        case GridSummary::Count:
            sum += 1.0;
            ++acc.count;
            break;
        case GridSummary::Min:
        case GridSummary::Max: {
            // Empty cells and NaN never become the minimum or the maximum.
            if (!value.isValid() || value.isNull())
                continue;
            if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                && std::isnan(value.toDouble()))
                continue;
            int cmp = 0;
            if (acc.value.isValid()) {
                // Same-typed numbers compare directly; everything else by the grid's total order.
                const int type = value.typeId();
                if (type == acc.value.typeId() && type == QMetaType::Int) {
                    const int a = *static_cast<const int *>(value.constData());
                    const int b = *static_cast<const int *>(acc.value.constData());
                    cmp = a < b ? -1 : (a > b ? 1 : 0);
                } else if (type == acc.value.typeId() && type == QMetaType::Double) {
                    const double a = *static_cast<const double *>(value.constData());
                    const double b = *static_cast<const double *>(acc.value.constData());
                    cmp = a < b ? -1 : (a > b ? 1 : 0);
                } else {
                    cmp = vln_compareVariant(value, acc.value, Qt::CaseInsensitive, false);
                }
            }
            if (!acc.value.isValid() || (acc.type == GridSummary::Min ? cmp < 0 : cmp >= 0))
                acc.value = value;
            ++acc.count;
            break;
        }
        default:
            ++acc.count;
            break;
        }
        advance(progress);
    }
    if (acc.type == GridSummary::Sum || acc.type == GridSummary::Avg || acc.type == GridSummary::Count)
        acc.value = sum;
}

bool GridSummary::do_calculate_summary(GridModelDataBinding *groupBinding, void *progress)
{
    VORLIN_D(GridSummary);
    QList<const GroupSetting *> settings;
    getGroupSummarySettings(groupBinding, settings);
    if (settings.isEmpty() || !d->controller)
        return false;
    const qint64 columns = d->columnCount();
    const QList<GridModelGroup> groups = d->controller->groups();
    for (const GridModelGroup &g : groups) {
        if (g.binding != groupBinding)
            continue;
        for (const GroupSetting *s : std::as_const(settings)) {
            GridModelDataBinding *binding = s->dataBinding.data();
            if (!binding || binding->column() < 0)
                continue;
            SummaryValue acc{s->type, s->role, 0, QVariant()};
            d->feed(acc, binding, g.firstRecord, g.lastRecord, static_cast<GridSummaryProgress *>(progress));
            const qint64 i = columns * g.index + binding->column();
            if (i >= 0 && i < d->groupValues.size())
                d->groupValues[i] = acc;
        }
    }
    return true;
}

void GridSummary::calculate()
{
    VORLIN_D(GridSummary);
    if (!d->changed)
        return;
    d->changed = false;
    d->dropDeadBindings();
    GridModelController *c = d->controller.data();
    const int columns = d->columnCount();
    const int groupCount = c ? int(c->groups().size()) : 0;
    d->footerValues.clear();
    if (!d->footer.isEmpty())
        d->footerValues.resize(columns);
    d->groupValues.clear();
    if (!d->groups.isEmpty())
        d->groupValues.resize(qsizetype(columns) * groupCount);
    if ((d->footer.isEmpty() && d->groups.isEmpty()) || !c)
        return;
    bool cancel = false;
    Q_EMIT c->aboutToBeSummaryCalculated(cancel);
    if (cancel || !d->controller)
        return;
    const bool cursor = c->showWaitCursor();
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    const qint64 records = c->getRecordCount();
    GridSortColumnRules *rules = c->sortRules();
    QList<GridModelDataBinding *> levels;
    for (int i = 0; rules && i < rules->groupRulesCount(); ++i)
        levels.append(rules->groupRule(i)->binding);
    GridSummaryProgress progress;
    progress.total = records * d->footer.size();
    for (GridModelDataBinding *level : std::as_const(levels)) {
        QList<const GroupSetting *> settings;
        getGroupSummarySettings(level, settings);
        progress.total += records * settings.size();
    }
    progress.total = qMax<qint64>(1, progress.total);

    for (const FooterSetting &s : std::as_const(d->footer)) {
        GridModelDataBinding *binding = s.dataBinding.data();
        if (s.type == None || !binding || binding->column() < 0 || binding->column() >= d->footerValues.size())
            continue;
        SummaryValue acc{s.type, s.role, 0, QVariant()};
        d->feed(acc, binding, 0, int(records) - 1, &progress);
        d->footerValues[binding->column()] = acc;
    }
    for (GridModelDataBinding *level : std::as_const(levels))
        do_calculate_summary(level, &progress);

    if (d->controller) {
        Q_EMIT c->summaryCompleted();
        if (progress.last != 100)
            Q_EMIT c->summaryProgress(100);
    }
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}

// ---- layout part

static void writeColumn(IXmlStreamWriter *writer, GridModelDataBinding *binding)
{
    const QVariant id = binding->id();
    if (id.isValid())
        writer->writeAttribute(QStringLiteral("columnId"), id.toString());
    else
        writer->writeAttribute(QStringLiteral("columnName"), binding->columnName());
}

bool GridSummary::saveToXML(IXmlStreamWriter *writer)
{
    VORLIN_D(GridSummary);
    if (!writer)
        return false;
    d->dropDeadBindings();
    writer->writeStartElement(QStringLiteral("Vorlin:Summary"));
    for (const FooterSetting &s : std::as_const(d->footer)) {
        writer->writeStartElement(QStringLiteral("Vorlin:FooterSetting"));
        writer->writeAttribute(QStringLiteral("type"), QString::number(int(s.type)));
        writeColumn(writer, s.dataBinding.data());
        writer->writeEndElement();
    }
    for (const GridSummaryGroupItem &item : std::as_const(d->groups)) {
        writer->writeStartElement(QStringLiteral("Vorlin:GroupSettingItem"));
        if (!item.isDefault)
            writeColumn(writer, item.groupBinding.data());
        for (const GroupSetting &s : item.settings) {
            writer->writeStartElement(QStringLiteral("Vorlin:GroupSetting"));
            writer->writeAttribute(QStringLiteral("type"), QString::number(int(s.type)));
            writeColumn(writer, s.dataBinding.data());
            writer->writeEndElement();
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool GridSummary::loadFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(GridSummary);
    if (!reader || !vln_gridAtStart(reader, QLatin1String("Vorlin:Summary")))
        return false;
    GridModelController *c = d->controller.data();
    GridSummaryBracket bracket(c);
    clear();
    d->changed = true;
    auto readSetting = [&](GridModelDataBinding *&binding) {
        const int type = vln_gridToInt(vln_gridAttribute(reader, QStringLiteral("type")));
        binding = vln_gridResolveDataBinding(c, reader);
        // Only the types a summary knows; anything else sets nothing.
        return (type == Sum || type == Min || type == Max || type == Count || type == Avg) ? SummaryType(type)
                                                                                          : None;
    };
    while (reader->readNextStartElement()) {
        if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:FooterSetting"))) {
            GridModelDataBinding *binding = nullptr;
            const SummaryType type = readSetting(binding);
            if (binding && type != None)
                setFooterSetting(binding, binding->summaryRole(), type);
            reader->skipCurrentElement();
        } else if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:GroupSettingItem"))) {
            GridModelDataBinding *grouping = vln_gridResolveDataBinding(c, reader);
            while (reader->readNextStartElement()) {
                if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:GroupSetting"))) {
                    GridModelDataBinding *binding = nullptr;
                    const SummaryType type = readSetting(binding);
                    if (binding && type != None)
                        setGroupSetting(grouping, binding, binding->summaryRole(), type);
                }
                reader->skipCurrentElement();
            }
        } else {
            reader->skipCurrentElement();
        }
    }
    return true;
}

VORLIN_END_NAMESPACE
