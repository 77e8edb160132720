#include "filter/GridSummary.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QVarLengthArray>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "controller/GridCompare.h"
#include "controller/GridCompare_p.h"
#include "controller/GridModelController.h"
#include "controller/GridModelController_p.h"
#include "controller/GridModelDataBinding.h"
#include "controller/GridModelGroup.h"
#include "controller/GridSortColumnRules.h"
#include "controller/GridViewInterface.h"
#include "filter/GridFilterXml_p.h"
#include "filter/GridLayoutXml_p.h"
#include "filter/GridSummary_p.h"

VORLIN_BEGIN_NAMESPACE

struct GridSummaryGroupItem
{
    QPointer<GridModelDataBinding> groupBinding; // null: the default item
    bool isDefault = true;
    QList<GridSummary::GroupSetting> settings;
};

struct GridSummaryProgress
{
    qint64 total = 1;
    qint64 processed = 0;
    int last = 0;
    qint64 next = 0; // processed count at which the percentage grows next
};

// The values of one model column in one role, by model row, read once and kept until the model
// changes them: recalculating after a sort, a filter or a regroup then reads no variant at all.
// A kept number is never NaN (NaN counts as no number), so a cell not read yet and a cell that
// holds no number keep NaNs of their own.
struct GridSummaryColumnValues
{
    static constexpr quint64 kUnread = 0x7ff8'5a55'0000'0001ULL;
    static constexpr quint64 kNoNumber = 0x7ff8'5a55'0000'0002ULL;
    static double marker(quint64 bits)
    {
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    static bool isUnread(double d)
    {
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits == kUnread;
    }
    int column = -1;
    int role = 0;
    std::unique_ptr<double[]> numbers;
    size_t size = 0;
    // The one type of every non-empty value read, while that is a plain number type whose values
    // all convert to double and back; 0 before the first, -1 once they differ.
    int typeId = 0;
    bool used = false;
    // Rows outside unreadFirst..unreadLast are all read; the range is empty once every row is.
    int unreadFirst = 0;
    int unreadLast = -1;
    // Once the cells differ in type (typeId -1), what Min and Max need of each row: the number
    // type of a kept number (a negative tag), nothing (kTagNone), or the place of the cell's value
    // among the others. Empty while the column has one type.
    static constexpr qint32 kTagNone = -1;
    std::vector<qint32> tags;
    std::vector<QVariant> others;
    // Whether a 64-bit integer beyond what a double holds was read: its kept number is not its
    // value, so sums read the cells again.
    bool wideIntegers = false;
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
    // Drawn from one count for every summary, so that a summary made afresh never repeats a
    // stamp a cell saw on the one before it.
    static quint64 nextTextStamp()
    {
        static quint64 last = 0;
        return ++last;
    }
    quint64 textStamp = nextTextStamp();
    std::vector<GridSummaryColumnValues> columnValues;
    // The column and role of each kept column, in the same order: a layout with hundreds of sums
    // looks each one up among all the others.
    std::vector<quint64> columnKeys;
    static quint64 columnKey(int column, int role) { return quint64(quint32(column)) << 32 | quint32(role); }
    GridSummaryColumnValues *findKept(int column, int role)
    {
        const quint64 key = columnKey(column, role);
        const auto at = std::find(columnKeys.cbegin(), columnKeys.cend(), key);
        return at == columnKeys.cend() ? nullptr : &columnValues[size_t(at - columnKeys.cbegin())];
    }
    QPointer<QAbstractItemModel> valuesModel; // the model the kept values came from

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
    void feedVariants(GridSummary::SummaryValue &acc, GridModelDataBinding *binding, int first, int last,
            GridSummaryProgress *progress);
    void feedTagged(GridSummary::SummaryValue &acc, const GridSummaryColumnValues &kept,
            const GridRecordEntry *entries, int first, int last, GridSummaryProgress *progress);
    void feedTaggedWhole(GridSummary::SummaryValue &acc, const GridSummaryColumnValues &kept,
            const GridRecordEntry *entries, int first, int last, GridSummaryProgress *progress);
    // known: the kept values of the column and role, when the caller holds them already.
    GridSummaryColumnValues *keptValues(
            GridModelDataBinding *binding, int role, int first, int last, GridSummaryColumnValues *known = nullptr);
    void readFooterAcross(int last);
    bool everyCellReadable(GridModelDataBinding *binding, int first, int last) const;
    inline void advance(GridSummaryProgress *progress)
    {
        if (progress && ++progress->processed >= progress->next)
            report(progress);
    }
    void report(GridSummaryProgress *progress);
    // Hands the records first..last to body in runs that end where the percentage may grow, and
    // advances the progress by every record of a run after it, as one advance per record would.
    template<typename Body>
    void walk(int first, int last, GridSummaryProgress *progress, Body body)
    {
        for (int from = first; from <= last;) {
            int to = last;
            if (progress)
                to = int(qMin<qint64>(last, from + qMax<qint64>(1, progress->next - progress->processed) - 1));
            body(from, to);
            if (progress) {
                progress->processed += to - from + 1;
                if (progress->processed >= progress->next)
                    report(progress);
            }
            from = to + 1;
        }
    }
    static GridSummaryPrivate *get(GridSummary *summary) { return summary ? summary->vln_d_func() : nullptr; }
    void forgetCells(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    int forgets = 0;
    // Moves whenever a cell may have changed: every change of the model the controller hears of
    // comes through forgetCells or forgetValues.
    quint64 cellSerial = 0;
    // What the last whole pass was made of and what it gave: a pass over the same settings,
    // records, groups and cells (a layout loaded again) hands these values back, with the same
    // progress, instead of reading every record again.
    struct LastPass
    {
        bool valid = false;
        quint64 cellSerial = 0;
        QPointer<QAbstractItemModel> model;
        std::vector<qint64> inputs;
        std::vector<GridRecordEntry> records;
        QList<GridSummary::SummaryValue> footerValues;
        QList<GridSummary::SummaryValue> groupValues;
        std::vector<int> progress;
    } last;
    std::vector<qint64> inputs;
    std::vector<int> progressSeen;
    std::vector<int> *recordProgress = nullptr;
    quint64 passes = 0;
    bool noteInputs(const QList<GridModelDataBinding *> &levels, qint64 records);
    void calculateAll(const QList<GridModelDataBinding *> &levels, qint64 records, GridSummaryProgress &progress);
    bool sameAsLast(qint64 records) const;
    void keepLast(quint64 serial, qint64 records);
    void forgetValues()
    {
        ++forgets;
        ++cellSerial;
        columnValues.clear();
        columnValues.shrink_to_fit();
        columnKeys.clear();
        columnKeys.shrink_to_fit();
        valuesModel = nullptr;
    }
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

GridSummary::~GridSummary()
{
    delete vln_d_ptr;
}

GridModelController *GridSummary::controller() const
{
    return vln_d_func()->controller.data();
}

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
                d->footer[i] = FooterSetting {binding, role, type};
            d->changed = true;
            return;
        }
    }
    if (type != None) {
        d->footer.append(FooterSetting {binding, role, type});
        d->changed = true;
    }
}

void GridSummary::setGroupSetting(
        GridModelDataBinding *groupBinding, GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    VORLIN_D(GridSummary);
    if (!binding)
        return;
    GridSummaryBracket bracket(d->controller);
    const GroupSetting setting {binding, role, type, groupBinding};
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
    const qsizetype removed
            = item->settings.removeIf([binding](const GroupSetting &s) { return s.dataBinding == binding; });
    if (item->settings.isEmpty())
        d->groups.removeIf([](const GridSummaryGroupItem &i) { return i.isDefault; });
    if (removed)
        d->changed = true;
}

void GridSummary::setDefaultGroupSetting(GridModelDataBinding *binding, Qt::ItemDataRole role, SummaryType type)
{
    setGroupSetting(nullptr, binding, role, type);
}

int GridSummary::footerSettingsCount() const
{
    return int(vln_d_func()->footer.size());
}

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

int GridSummary::defaultGroupSettingsCount() const
{
    return groupSettingsCount(nullptr);
}

const GridSummary::GroupSetting *GridSummary::groupSetting(GridModelDataBinding *groupBinding, int i) const
{
    const GridSummaryGroupItem *item = vln_d_func()->item(groupBinding);
    return item && i >= 0 && i < item->settings.size() ? &item->settings.at(i) : nullptr;
}

const GridSummary::GroupSetting *GridSummary::defaultGroupSetting(int i) const
{
    return groupSetting(nullptr, i);
}

bool GridSummary::groupSettingsExists(GridModelDataBinding *binding) const
{
    for (const GridSummaryGroupItem &item : vln_d_func()->groups)
        for (const GroupSetting &s : item.settings)
            if (s.dataBinding == binding)
                return true;
    return false;
}

void GridSummary::getGroupSummarySettings(
        GridModelDataBinding *groupBinding, QList<const GroupSetting *> &settings) const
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
    // The kept cell values describe the model, not the settings: the controller forgets them on
    // every change of the model, and the next pass lets go of the ones no setting reads. A layout
    // that sets the same sums again reads no cell twice.
    d->textStamp = GridSummaryPrivate::nextTextStamp();
}

void GridSummary::clearForDataBinding(GridModelDataBinding *binding)
{
    VORLIN_D(GridSummary);
    d->changed = true;
    d->textStamp = GridSummaryPrivate::nextTextStamp();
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

bool GridSummary::isChanged() const
{
    return vln_d_func()->changed;
}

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

const GridSummary::SummaryValue &GridSummary::getGroupSummaryValue(
        const GridModelGroup *group, GridModelDataBinding *binding) const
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
    const double sum = value.value.toDouble();
    // The mean of finite values is finite even when their total is not.
    if (std::isinf(sum) && value.scaledSum != 0 && std::isfinite(value.scaledSum))
        return qBound(-DBL_MAX, std::ldexp(value.scaledSum / value.count, 600), DBL_MAX);
    return sum / value.count;
}

void GridSummaryPrivate::report(GridSummaryProgress *progress)
{
    const int percent = int(qMin<qint64>(100, progress->processed * 100 / progress->total));
    if (percent > progress->last) {
        progress->last = percent;
        if (recordProgress)
            recordProgress->push_back(percent);
        if (controller)
            Q_EMIT controller->summaryProgress(percent);
    }
    // The smallest count whose percentage is above the last one reported.
    progress->next = ((progress->last + 1) * progress->total + 99) / 100;
}

// Whether a value counts as a number for sums and averages: empty values, NaN and text that is
// not a number do not.
static inline bool numeric(const QVariant &v, double &d)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        d = *static_cast<const int *>(v.constData());
        return true;
    case QMetaType::Double:
        d = *static_cast<const double *>(v.constData());
        return !std::isnan(d);
    case QMetaType::UnknownType:
        return false;
    default:
        break;
    }
    if (v.isNull())
        return false;
    bool ok = false;
    d = v.toDouble(&ok);
    return ok && !std::isnan(d);
}

// Whether Min and Max take a value in: empty cells and NaN never become the minimum or maximum.
// An empty date or time (a database NULL) is not null to QVariant, yet would order below every date.
static inline bool comparable(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return !std::isnan(v.toDouble());
    case QMetaType::QDate:
        return static_cast<const QDate *>(v.constData())->isValid();
    case QMetaType::QTime:
        return static_cast<const QTime *>(v.constData())->isValid();
    case QMetaType::QDateTime:
        return static_cast<const QDateTime *>(v.constData())->isValid();
    default:
        return true;
    }
}

// A sum of finite values that overflowed on the way (1e308 + 1e308 - 1e308) is added again at a
// scale where no partial sum can: the total is infinite only when it truly is out of range.
static constexpr double kSumScale = 0x1p-600;
static inline double unscaledSum(double scaled)
{
    return std::ldexp(scaled, 600);
}

// The re-added total; a total still out of range keeps its scaled form for the average.
static inline double rescuedSum(double scaled, GridSummary::SummaryValue &acc)
{
    const double sum = unscaledSum(scaled);
    if (std::isinf(sum) && std::isfinite(scaled))
        acc.scaledSum = scaled;
    return sum;
}

// Whole numbers add up exactly in 128 bits in any order: a sum of whole numbers is their true
// total, rounded once to a double, not a double rounded at every step past 2^53.
#if defined(__SIZEOF_INT128__)
#define VLN_GRID_WHOLE_SUMS 1
using GridWholeSum = __int128;
static constexpr double kWholeLimit = 0x1p63;

static inline bool addWhole(GridWholeSum &total, double x)
{
    if (!(std::fabs(x) < kWholeLimit) || x != std::trunc(x))
        return false;
    total += qint64(x);
    return true;
}

// The kept numbers of the records first..last (NaN: none), or false when one is not whole.
static bool wholeSum(const double *numbers, const GridRecordEntry *entries, int first, int last, double &sum)
{
    GridWholeSum total = 0;
    for (int r = first; r <= last; ++r) {
        const double x = numbers[entries[r].row];
        if (!std::isnan(x) && !addWhole(total, x))
            return false;
    }
    sum = double(total);
    return true;
}
#endif

// A 64-bit integer that a double does not hold.
static bool wideInteger(const QVariant &v)
{
    constexpr qint64 limit = qint64(1) << 53;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Long: {
        const qint64 x = v.toLongLong();
        return x < -limit || x > limit;
    }
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return v.toULongLong() > quint64(limit);
    default:
        return false;
    }
}

// The number types whose values a double holds exactly (64-bit ones only within 2^53).
static bool exactInDouble(const QVariant &v)
{
    constexpr qint64 limit = qint64(1) << 53;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    case QMetaType::LongLong: {
        const qint64 x = v.toLongLong();
        return x >= -limit && x <= limit;
    }
    case QMetaType::ULongLong:
        return v.toULongLong() <= quint64(limit);
    default:
        return false;
    }
}

static QVariant fromDouble(int typeId, double d)
{
    switch (typeId) {
    case QMetaType::Int:
        return QVariant(int(d));
    case QMetaType::UInt:
        return QVariant(uint(d));
    case QMetaType::LongLong:
        return QVariant(qint64(d));
    case QMetaType::ULongLong:
        return QVariant(quint64(d));
    case QMetaType::Float:
        return QVariant(float(d));
    default:
        return QVariant(d);
    }
}

// Tags of the number types a double holds exactly, and back.
static qint32 numberTag(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
        return -2;
    case QMetaType::UInt:
        return -3;
    case QMetaType::Double:
        return -4;
    case QMetaType::Float:
        return -5;
    case QMetaType::LongLong:
        return -6;
    case QMetaType::ULongLong:
        return -7;
    default:
        return GridSummaryColumnValues::kTagNone;
    }
}

static int tagType(qint32 tag)
{
    static const int types[] = {QMetaType::Int, QMetaType::UInt, QMetaType::Double, QMetaType::Float,
            QMetaType::LongLong, QMetaType::ULongLong};
    return tag <= -2 && tag >= -7 ? types[-tag - 2] : QMetaType::Double;
}

// The tag of one cell just read; a value kept as an other goes to the row's old place when it has one.
static void tagCell(GridSummaryColumnValues &kept, int row, const QVariant &value)
{
    qint32 &tag = kept.tags[size_t(row)];
    if (!comparable(value)) {
        tag = GridSummaryColumnValues::kTagNone;
        return;
    }
    const int type = value.typeId();
    const qint32 number = vln_isIntegral(type) || type == QMetaType::Double || type == QMetaType::Float
            ? (exactInDouble(value) ? numberTag(type) : GridSummaryColumnValues::kTagNone)
            : GridSummaryColumnValues::kTagNone;
    if (number != GridSummaryColumnValues::kTagNone && !std::isnan(kept.numbers[size_t(row)])) {
        tag = number;
        return;
    }
    if (tag >= 0) {
        kept.others[size_t(tag)] = value;
        return;
    }
    tag = qint32(kept.others.size());
    kept.others.push_back(value);
}

// The first cell of another type: the rows read so far all hold the column's one type or nothing;
// rows from unwritten on hold nothing yet.
static void startTags(GridSummaryColumnValues &kept, size_t unwritten)
{
    const qint32 tag = numberTag(kept.typeId);
    kept.tags.assign(kept.size, GridSummaryColumnValues::kTagNone);
    const double *numbers = kept.numbers.get();
    for (size_t row = 0; row < unwritten; ++row)
        if (!std::isnan(numbers[row]))
            kept.tags[row] = tag;
}

GridSummaryColumnValues *GridSummaryPrivate::keptValues(
        GridModelDataBinding *binding, int role, int first, int last, GridSummaryColumnValues *known)
{
    GridModelController *c = controller.data();
    QAbstractItemModel *model = c ? c->model() : nullptr;
    const int column = binding->column();
    // Lookup columns read another model, whose changes the controller does not see; rows below
    // the top level are not kept either.
    if (!model || column < 0 || binding->relationMode() == GridModelDataBinding::ModelRelation)
        return nullptr;
    GridModelRecords *records = c->vln_d_func()->records;
    if (!records->isFlat())
        return nullptr;
    const QModelIndex root = records->rootIndex();
    const int rows = model->rowCount(root);
    // Nothing kept yet (a fresh grid): the room the pass reserved stays.
    if (valuesModel != model && !columnValues.empty())
        forgetValues();
    GridSummaryColumnValues *kept = known ? known : findKept(column, role);
    if (kept && kept->size != size_t(rows)) {
        // The rows changed without the controller telling: nothing kept can be trusted.
        forgetValues();
        kept = nullptr;
    }
    const GridRecordEntry *entries = records->entries();
    // A range of as many records as the model has rows holds every row once: its cells are read
    // in the model's order, whatever the records' order.
    bool wholeModel = last - first + 1 == rows;
    if (wholeModel) {
        int low = 0;
        int high = rows - 1;
        for (int r = first; r <= last; ++r) {
            low = qMin(low, entries[r].row);
            high = qMax(high, entries[r].row);
        }
        if (low < 0 || high >= rows)
            return nullptr;
    }
    bool fresh = false;
    if (!kept) {
        valuesModel = model;
        GridSummaryColumnValues values;
        values.column = column;
        values.role = role;
        values.numbers.reset(new double[size_t(rows)]);
        values.size = size_t(rows);
        columnValues.push_back(std::move(values));
        columnKeys.push_back(columnKey(column, role));
        kept = &columnValues.back();
        fresh = true;
        // A whole-model pass writes every row; any other range leaves rows unread.
        if (!wholeModel) {
            std::fill_n(kept->numbers.get(), rows, GridSummaryColumnValues::marker(GridSummaryColumnValues::kUnread));
            kept->unreadFirst = 0;
            kept->unreadLast = rows - 1;
        }
    }
    kept->used = true;
    double *numbers = kept->numbers.get();
    const double noNumber = GridSummaryColumnValues::marker(GridSummaryColumnValues::kNoNumber);
    const QtPrivate::QMetaTypeInterface *const intType = QMetaType::fromType<int>().iface();
    const QtPrivate::QMetaTypeInterface *const doubleType = QMetaType::fromType<double>().iface();
    const QtPrivate::QMetaTypeInterface *const stringType = QMetaType::fromType<QString>().iface();
    QString lastText;
    bool lastTextSet = false;
    bool lastTextIsNumber = false;
    double lastTextNumber = 0;
    int typeId = kept->typeId;
    // A whole-model range walks the rows, any other range its records.
    const int begin = wholeModel ? (fresh ? 0 : qMax(0, kept->unreadFirst)) : first;
    const int end = wholeModel ? (fresh ? rows : qMin(rows, kept->unreadLast + 1)) : last + 1;
    for (int i = begin; i < end; ++i) {
        const int row = wholeModel ? i : entries[i].row;
        if (!wholeModel && (row < 0 || row >= rows)) {
            kept->typeId = typeId;
            return nullptr;
        }
        if (!fresh && !GridSummaryColumnValues::isUnread(numbers[row]))
            continue;
        const QVariant value = model->data(model->index(row, column, root), role);
        // The type is asked once, without a call into the library: the common plain numbers are
        // read straight from the variant.
        const QtPrivate::QMetaTypeInterface *iface = value.data_ptr().typeInterface();
        int type;
        if (iface == intType) {
            numbers[row] = *static_cast<const int *>(value.constData());
            type = QMetaType::Int;
        } else if (iface == doubleType) {
            const double d = *static_cast<const double *>(value.constData());
            numbers[row] = std::isnan(d) ? noNumber : d;
            type = QMetaType::Double;
        } else if (iface == stringType) {
            // A text is converted once for a run of equal texts: a column's placeholders repeat.
            const QString &text = *static_cast<const QString *>(value.constData());
            if (!lastTextSet || text.size() != lastText.size()
                    || (text.constData() != lastText.constData() && text != lastText)) {
                lastText = text;
                lastTextSet = true;
                lastTextNumber = 0;
                lastTextIsNumber = numeric(value, lastTextNumber);
            }
            numbers[row] = lastTextIsNumber ? lastTextNumber : noNumber;
            type = QMetaType::QString;
        } else {
            double d = 0;
            type = value.typeId();
            numbers[row] = numeric(value, d) ? d : noNumber;
            if (wideInteger(value))
                kept->wideIntegers = true;
        }
        // Most cells: the column's one type, which a double always holds.
        if (type == typeId && (type == QMetaType::Int || type == QMetaType::Double))
            continue;
        if (typeId == -1) {
            if (iface == intType)
                kept->tags[size_t(row)] = numberTag(QMetaType::Int);
            else if (iface == doubleType)
                kept->tags[size_t(row)] = std::isnan(numbers[row]) ? GridSummaryColumnValues::kTagNone
                                                                   : numberTag(QMetaType::Double);
            else
                tagCell(*kept, row, value);
            continue;
        }
        if (type == QMetaType::UnknownType || value.isNull())
            continue;
        if (!exactInDouble(value) || (typeId != 0 && typeId != type)) {
            kept->typeId = typeId;
            // A fresh pass over the whole model has written the rows before this one only.
            startTags(*kept, fresh && wholeModel ? size_t(row) : kept->size);
            typeId = -1;
            tagCell(*kept, row, value);
        } else {
            typeId = type;
        }
    }
    kept->typeId = typeId;
    if (wholeModel) {
        kept->unreadFirst = 0;
        kept->unreadLast = -1;
    }
    return kept;
}

// An application's cells mostly lie in memory row by row: the footer's columns are read a few
// records at a time across all of them, rather than each column down every record in turn, which
// for a wide footer takes every cell from a cold line. The feed then finds them read.
void GridSummaryPrivate::readFooterAcross(int last)
{
    constexpr int Records = 4;
    if (last + 1 <= Records)
        return;
    struct Column
    {
        GridModelDataBinding *binding;
        int role;
        GridSummaryColumnValues *kept;
    };
    QVarLengthArray<Column, 64> columns;
    for (const GridSummary::FooterSetting &s : std::as_const(footer)) {
        GridModelDataBinding *binding = s.dataBinding.data();
        // Counts read no values, and the other types only kept ones.
        if (s.type == GridSummary::None || s.type == GridSummary::Count || !binding || binding->column() < 0
                || binding->column() >= footerValues.size())
            continue;
        columns.append({binding, s.role, nullptr});
    }
    if (columns.size() < 2)
        return;
    for (int first = 0; first <= last; first += Records) {
        const int to = qMin(last, first + Records - 1);
        const int seen = forgets;
        const GridSummaryColumnValues *room = columnValues.data();
        for (Column &c : columns) {
            if (c.binding)
                c.kept = keptValues(c.binding, c.role, first, to, c.kept);
            // A column whose cells cannot be kept is left to the feed.
            if (!c.kept)
                c.binding = nullptr;
        }
        // Values let go or moved on the way are looked up again.
        if (forgets != seen || columnValues.data() != room) {
            for (Column &c : columns)
                c.kept = nullptr;
        }
    }
}

// The records of a sorted grid point all over the kept values: the value some records ahead is
// asked for while this one is added.
static inline void prefetchAhead(const double *numbers, const GridRecordEntry *entries, int r, int to)
{
#if defined(__GNUC__) || defined(__clang__)
    constexpr int ahead = 24;
    if (r + ahead <= to)
        __builtin_prefetch(numbers + entries[r + ahead].row);
#else
    Q_UNUSED(numbers);
    Q_UNUSED(entries);
    Q_UNUSED(r);
    Q_UNUSED(to);
#endif
}

bool GridSummaryPrivate::everyCellReadable(GridModelDataBinding *binding, int first, int last) const
{
    GridModelController *c = controller.data();
    QAbstractItemModel *model = c ? c->model() : nullptr;
    const int column = binding->column();
    if (!model || column < 0 || binding->relationMode() == GridModelDataBinding::ModelRelation)
        return false;
    const GridModelRecords *records = c->vln_d_func()->records;
    if (!records->isFlat())
        return false;
    const QModelIndex root = records->rootIndex();
    if (column >= model->columnCount(root))
        return false;
    const int rows = model->rowCount(root);
    const GridRecordEntry *entries = records->entries();
    for (int r = first; r <= last; ++r)
        if (entries[r].row < 0 || entries[r].row >= rows)
            return false;
    // The model is asked for every index, but no value is read.
    for (int r = first; r <= last; ++r)
        if (!model->index(entries[r].row, column, root).isValid())
            return false;
    return true;
}

void GridSummaryPrivate::feed(GridSummary::SummaryValue &acc, GridModelDataBinding *binding, int first, int last,
        GridSummaryProgress *progress)
{
    GridModelController *c = controller.data();
    if (!c || !c->model())
        return;
    // Count takes in every record whose cell can be read: on a flat grid of a plain column that is
    // every record, and no value needs reading.
    if (acc.type == GridSummary::Count && everyCellReadable(binding, first, last)) {
        walk(first, last, progress, [](int, int) {});
        acc.value = acc.value.toDouble() + double(last - first + 1);
        acc.count += last - first + 1;
        return;
    }
    GridSummaryColumnValues *kept = keptValues(binding, acc.role, first, last);
    const bool minMax = acc.type == GridSummary::Min || acc.type == GridSummary::Max;
    const bool summing = acc.type == GridSummary::Sum || acc.type == GridSummary::Avg;
    // Min and Max keep their result in its own type: from the numbers alone while all share one,
    // else from the tags. Sums of integers a double does not hold read the cells themselves.
    if (!kept || (minMax && kept->typeId == -1 && kept->tags.size() != kept->size) || (summing && kept->wideIntegers)) {
        feedVariants(acc, binding, first, last, progress);
        return;
    }
    const GridRecordEntry *entries = c->vln_d_func()->records->entries();
    // As many records as rows: every row once (the kept values checked that).
    const bool whole = size_t(last - first + 1) == kept->size;
    if (minMax && kept->typeId == -1) {
        if (whole)
            feedTaggedWhole(acc, *kept, entries, first, last, progress);
        else
            feedTagged(acc, *kept, entries, first, last, progress);
        return;
    }
    const double *numbers = kept->numbers.get();
    switch (acc.type) {
    case GridSummary::Sum:
    case GridSummary::Avg: {
        double sum = acc.value.toDouble();
        int taken = 0;
        // Integers whose magnitudes add up to less than 2^52 make the same exact sum in any order:
        // such a column is added in the model's order, which reads the kept values in sequence.
        // Integral numbers among texts and empty cells, or in a floating column, count as well.
        if (whole && sum == 0) {
            double magnitude = 0;
            bool integral = true;
            if (kept->typeId == QMetaType::Int || kept->typeId == QMetaType::UInt) {
                for (size_t row = 0; row < kept->size; ++row) {
                    const double x = numbers[row];
                    const bool in = !std::isnan(x);
                    sum += in ? x : 0.0;
                    magnitude += in ? std::fabs(x) : 0.0;
                    taken += in;
                }
            } else {
                for (size_t row = 0; row < kept->size && integral; ++row) {
                    const double x = numbers[row];
                    const bool in = !std::isnan(x);
                    // Whole and below 2^52, tested without a library call (the cast is in range).
                    integral = !in || (std::fabs(x) < 4503599627370496.0 && x == double(qint64(x)));
                    sum += in ? x : 0.0;
                    magnitude += in ? std::fabs(x) : 0.0;
                    taken += in;
                }
            }
            if (integral && magnitude < 4503599627370496.0) {
                walk(first, last, progress, [](int, int) {});
                acc.value = sum;
                acc.count += taken;
                break;
            }
#ifdef VLN_GRID_WHOLE_SUMS
            if (integral && wholeSum(numbers, entries, first, last, sum)) {
                walk(first, last, progress, [](int, int) {});
                acc.value = sum;
                acc.count += taken;
                break;
            }
#endif
            sum = 0;
            taken = 0;
        }
        const double start = sum;
        walk(first, last, progress, [&](int from, int to) {
            for (int r = from; r <= to; ++r) {
                prefetchAhead(numbers, entries, r, to);
                // Markers are NaNs, and only they are.
                const double x = numbers[entries[r].row];
                const bool in = !std::isnan(x);
                sum += in ? x : 0.0;
                taken += in;
            }
        });
        bool exact = false;
#ifdef VLN_GRID_WHOLE_SUMS
        // Whole numbers give a whole total, and fewer than 2^21 ints cannot have reached 2^53 on
        // the way: only then can a step have rounded.
        const bool fewInts = (kept->typeId == QMetaType::Int || kept->typeId == QMetaType::UInt) && taken < (1 << 21);
        if (start == 0 && sum == std::trunc(sum) && !fewInts)
            exact = wholeSum(numbers, entries, first, last, sum);
#endif
        if (!exact && !std::isfinite(sum)) {
            double scaled = start * kSumScale;
            for (int r = first; r <= last; ++r) {
                const double x = numbers[entries[r].row];
                scaled += std::isnan(x) ? 0.0 : x * kSumScale;
            }
            sum = rescuedSum(scaled, acc);
        }
        acc.value = sum;
        acc.count += taken;
        break;
    }
    case GridSummary::Count: {
        double sum = acc.value.toDouble();
        walk(first, last, progress, [&](int from, int to) {
            for (int r = from; r <= to; ++r)
                sum += 1.0;
        });
        acc.value = sum;
        acc.count += last - first + 1;
        break;
    }
    case GridSummary::Min:
    case GridSummary::Max: {
        const bool isMin = acc.type == GridSummary::Min;
        bool have = false;
        double best = 0;
        int taken = 0;
        // Equal numbers are the same value, zeros of a floating type aside (-0 and +0): then the
        // result does not depend on the order, and the model's order reads the values in sequence.
        if (whole) {
            for (size_t row = 0; row < kept->size; ++row) {
                const double x = numbers[row];
                if (std::isnan(x))
                    continue;
                if (!have || (isMin ? x < best : x > best))
                    best = x;
                have = true;
                ++taken;
            }
            const bool floating = kept->typeId == QMetaType::Double || kept->typeId == QMetaType::Float;
            if (!(floating && have && best == 0)) {
                walk(first, last, progress, [](int, int) {});
                acc.count += taken;
                if (have)
                    acc.value = fromDouble(kept->typeId, best);
                break;
            }
            have = false;
            best = 0;
            taken = 0;
        }
        walk(first, last, progress, [&](int from, int to) {
            for (int r = from; r <= to; ++r) {
                prefetchAhead(numbers, entries, r, to);
                const double x = numbers[entries[r].row];
                if (std::isnan(x))
                    continue;
                // The earlier of equal minimums stays, the later of equal maximums replaces.
                if (!have || (isMin ? x < best : x >= best))
                    best = x;
                have = true;
                ++taken;
            }
        });
        acc.count += taken;
        if (have)
            acc.value = fromDouble(kept->typeId, best);
        break;
    }
    default:
        walk(first, last, progress, [](int, int) {});
        acc.count += last - first + 1;
        break;
    }
}

namespace {

// The best of the kept values of a column of several types so far, for Min and Max: a number of a
// tag's type, or one of the others (tag >= 0); its variant is made only when a value of the same
// kind must be compared with it.
class GridTaggedBest
{
public:
    explicit GridTaggedBest(const GridSummaryColumnValues &kept) : m_kept(kept) { }
    bool have = false;
    GridValueKind kindOf(qint32 tag) const
    {
        // Kept numbers are never NaN, so they are all of the number kind.
        return tag < 0 ? GridKindNumber : vln_valueKind(m_kept.others[size_t(tag)]);
    }
    // The sign of a value (x: the kept number of a number tag) against the best.
    int compare(qint32 tag, double x, GridValueKind kind)
    {
        // Values of two kinds compare by their kinds alone.
        if (kind != m_kind)
            return kind < m_kind ? -1 : 1;
        // Numbers that a double holds compare as doubles, whatever their types.
        if (tag < 0 && m_tag < 0)
            return x < m_number ? -1 : (x > m_number ? 1 : 0);
        if (m_tag < 0 && !m_value.isValid())
            m_value = fromDouble(tagType(m_tag), m_number);
        const QVariant &best = m_tag < 0 ? m_value : m_kept.others[size_t(m_tag)];
        return tag < 0 ? vln_compareVariant(fromDouble(tagType(tag), x), best, Qt::CaseInsensitive, false)
                       : vln_compareVariant(m_kept.others[size_t(tag)], best, Qt::CaseInsensitive, false);
    }
    void take(qint32 tag, double x, GridValueKind kind)
    {
        have = true;
        m_tag = tag;
        m_number = tag < 0 ? x : 0;
        m_kind = kind;
        m_value = QVariant();
    }
    // Whether a value that compares equal to the best is the very same value, so that it does not
    // matter which of the two is the result. Only kinds whose equal values are plainly the same
    // are told apart here; any other is taken as different.
    bool same(qint32 tag, double x) const
    {
        if (tag < 0 || m_tag < 0) {
            // The same type and the same bits: -0 and +0 differ.
            return tag == m_tag && std::memcmp(&x, &m_number, sizeof x) == 0;
        }
        const QVariant &a = m_kept.others[size_t(tag)];
        const QVariant &b = m_kept.others[size_t(m_tag)];
        if (a.typeId() != b.typeId())
            return false;
        switch (vln_valueKind(a)) {
        case GridKindString:
            // Equal but for case is not the same.
            return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
        case GridKindBool:
        case GridKindNumber:
        case GridKindChar:
        case GridKindDate:
            return a == b;
        default:
            return false;
        }
    }
    GridValueKind kind() const { return m_kind; }
    QVariant result() const { return m_tag < 0 ? fromDouble(tagType(m_tag), m_number) : m_kept.others[size_t(m_tag)]; }

private:
    const GridSummaryColumnValues &m_kept;
    double m_number = 0;
    qint32 m_tag = GridSummaryColumnValues::kTagNone;
    GridValueKind m_kind = GridKindNumber;
    QVariant m_value;
};

} // namespace

void GridSummaryPrivate::feedTagged(GridSummary::SummaryValue &acc, const GridSummaryColumnValues &kept,
        const GridRecordEntry *entries, int first, int last, GridSummaryProgress *progress)
{
    const bool isMin = acc.type == GridSummary::Min;
    const double *numbers = kept.numbers.get();
    const qint32 *tags = kept.tags.data();
    GridTaggedBest best(kept);
    int taken = 0;
    walk(first, last, progress, [&](int from, int to) {
        for (int r = from; r <= to; ++r) {
#if defined(__GNUC__) || defined(__clang__)
            // Sorted records point all over the kept values.
            if (r + 24 <= to) {
                __builtin_prefetch(tags + entries[r + 24].row);
                __builtin_prefetch(numbers + entries[r + 24].row);
            }
#endif
            const int row = entries[r].row;
            const qint32 tag = tags[row];
            if (tag == GridSummaryColumnValues::kTagNone)
                continue;
            ++taken;
            const GridValueKind kind = best.kindOf(tag);
            const double x = tag < 0 ? numbers[row] : 0;
            if (!best.have) {
                best.take(tag, x, kind);
                continue;
            }
            const int cmp = best.compare(tag, x, kind);
            // The earlier of equal minimums stays, the later of equal maximums replaces.
            if (isMin ? cmp < 0 : cmp >= 0)
                best.take(tag, x, kind);
        }
    });
    acc.count += taken;
    if (best.have)
        acc.value = best.result();
}

// Every row once: the rows are read in the model's order, in sequence. Of values that compare
// equal the records' order decides, so that order is walked only when the best compares equal to
// a value that is not the same (another type, another case): then the first record (Min) or the
// last (Max) among those equal to it is the result.
void GridSummaryPrivate::feedTaggedWhole(GridSummary::SummaryValue &acc, const GridSummaryColumnValues &kept,
        const GridRecordEntry *entries, int first, int last, GridSummaryProgress *progress)
{
    const bool isMin = acc.type == GridSummary::Min;
    const double *numbers = kept.numbers.get();
    const qint32 *tags = kept.tags.data();
    const size_t rows = kept.size;
    // First the kept numbers alone, which compare as doubles: the best of them, and whether every
    // number equal to it is the same (type and bits).
    bool haveNumber = false;
    double bestNumber = 0;
    qint32 bestNumberTag = GridSummaryColumnValues::kTagNone;
    bool numbersAlike = true;
    int taken = 0;
    int otherCount = 0;
    for (size_t row = 0; row < rows; ++row) {
        const qint32 tag = tags[row];
        if (tag >= 0) {
            ++otherCount;
            continue;
        }
        if (tag == GridSummaryColumnValues::kTagNone)
            continue;
        ++taken;
        const double x = numbers[row];
        if (!haveNumber || (isMin ? x < bestNumber : x > bestNumber)) {
            haveNumber = true;
            bestNumber = x;
            bestNumberTag = tag;
            numbersAlike = true;
        } else if (x == bestNumber && numbersAlike) {
            numbersAlike = tag == bestNumberTag && std::memcmp(&x, &bestNumber, sizeof x) == 0;
        }
    }
    GridTaggedBest best(kept);
    bool alike = true; // every value equal to the best is the same value
    if (haveNumber) {
        best.take(bestNumberTag, bestNumber, GridKindNumber);
        alike = numbersAlike;
    }
    // Then the other values against that best; which of equal values comes first does not matter
    // here, only whether they are all the same.
    for (size_t row = 0; otherCount > 0 && row < rows; ++row) {
        const qint32 tag = tags[row];
        if (tag < 0)
            continue;
        --otherCount;
        ++taken;
        const GridValueKind kind = best.kindOf(tag);
        if (!best.have) {
            best.take(tag, 0, kind);
            continue;
        }
        const int cmp = best.compare(tag, 0, kind);
        if (isMin ? cmp < 0 : cmp > 0) {
            best.take(tag, 0, kind);
            alike = true;
        } else if (cmp == 0 && alike) {
            alike = best.same(tag, 0);
        }
    }
    // Values of other types order by their own comparison, which need not be transitive: the
    // records' order alone gives their result.
    if (best.have && best.kind() == GridKindOther) {
        feedTagged(acc, kept, entries, first, last, progress);
        return;
    }
    walk(first, last, progress, [](int, int) {});
    acc.count += taken;
    if (!best.have)
        return;
    if (alike) {
        acc.value = best.result();
        return;
    }
    // The rows equal to the best, then the first or last record among them.
    std::vector<quint64> equal((rows + 63) / 64, 0);
    for (size_t row = 0; row < rows; ++row) {
        const qint32 tag = tags[row];
        if (tag == GridSummaryColumnValues::kTagNone)
            continue;
        const GridValueKind kind = best.kindOf(tag);
        if (kind == best.kind() && best.compare(tag, tag < 0 ? numbers[row] : 0, kind) == 0)
            equal[row / 64] |= quint64(1) << (row % 64);
    }
    const auto marked = [&](int r) {
        const size_t row = size_t(entries[r].row);
        return (equal[row / 64] >> (row % 64)) & 1;
    };
    int r = isMin ? first : last;
    while (r >= first && r <= last && !marked(r))
        r += isMin ? 1 : -1;
    if (r < first || r > last) {
        acc.value = best.result();
        return;
    }
    const size_t row = size_t(entries[r].row);
    const qint32 tag = tags[row];
    best.take(tag, tag < 0 ? numbers[row] : 0, best.kindOf(tag));
    acc.value = best.result();
}

void GridSummaryPrivate::feedVariants(GridSummary::SummaryValue &acc, GridModelDataBinding *binding, int first,
        int last, GridSummaryProgress *progress)
{
    GridModelController *c = controller.data();
    QAbstractItemModel *model = c ? c->model() : nullptr;
    if (!model)
        return;
    const int column = binding->column();
    // Plain columns are read from the model directly; lookup columns through their binding.
    const bool direct = binding->relationMode() != GridModelDataBinding::ModelRelation;
    double sum = acc.value.toDouble();
    double scaled = sum * kSumScale;
#ifdef VLN_GRID_WHOLE_SUMS
    GridWholeSum wholeTotal = 0;
    bool allWhole = sum == 0;
#endif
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
            double d = 0;
            if (numeric(value, d)) {
                sum += d;
                scaled += d * kSumScale;
                ++acc.count;
#ifdef VLN_GRID_WHOLE_SUMS
                // 64-bit integers by their own value, which the double may have lost.
                if (allWhole) {
                    const int type = value.typeId();
                    if (type == QMetaType::LongLong || type == QMetaType::Long)
                        wholeTotal += value.toLongLong();
                    else if (type == QMetaType::ULongLong || type == QMetaType::ULong)
                        wholeTotal += value.toULongLong();
                    else
                        allWhole = addWhole(wholeTotal, d);
                }
#endif
            }
            break;
        }
        case GridSummary::Count:
            sum += 1.0;
            ++acc.count;
            break;
        case GridSummary::Min:
        case GridSummary::Max: {
            if (!comparable(value))
                break;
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
        // Every record read advances, whether its value was taken in or not.
        advance(progress);
    }
    if (acc.type == GridSummary::Sum || acc.type == GridSummary::Avg) {
#ifdef VLN_GRID_WHOLE_SUMS
        if (allWhole)
            sum = double(wholeTotal);
        else
#endif
        if (!std::isfinite(sum))
            sum = rescuedSum(scaled, acc);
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
            SummaryValue acc {s->type, s->role, 0, QVariant()};
            d->feed(acc, binding, g.firstRecord, g.lastRecord, static_cast<GridSummaryProgress *>(progress));
            const qint64 i = columns * g.index + binding->column();
            if (i >= 0 && i < d->groupValues.size())
                d->groupValues[i] = acc;
        }
    }
    return true;
}

// Notes every input a pass reads besides the cells: the settings in the order they are applied,
// and each level's groups. False where the values also hang on what no serial follows (another
// model behind a lookup column, rows below the top level).
bool GridSummaryPrivate::noteInputs(const QList<GridModelDataBinding *> &levels, qint64 records)
{
    GridModelController *c = controller.data();
    inputs.clear();
    if (!c || !c->model() || !c->vln_d_func()->records->isFlat())
        return false;
    inputs.push_back(columnCount());
    inputs.push_back(records);
    auto setting = [this](GridModelDataBinding *binding, int role, int type) {
        if (binding && binding->relationMode() == GridModelDataBinding::ModelRelation)
            return false;
        inputs.push_back(binding ? binding->column() : -2);
        inputs.push_back(role);
        inputs.push_back(type);
        return true;
    };
    inputs.push_back(footer.size());
    for (const GridSummary::FooterSetting &s : std::as_const(footer))
        if (!setting(s.dataBinding.data(), s.role, s.type))
            return false;
    const QList<GridModelGroup> groups = c->groups();
    QList<const GridSummary::GroupSetting *> settings;
    for (GridModelDataBinding *level : levels) {
        settings.clear();
        vln_q_func()->getGroupSummarySettings(level, settings);
        inputs.push_back(-1 - settings.size());
        for (const GridSummary::GroupSetting *s : std::as_const(settings))
            if (!setting(s->dataBinding.data(), s->role, s->type))
                return false;
        if (settings.isEmpty())
            continue;
        for (const GridModelGroup &g : groups) {
            if (g.binding != level)
                continue;
            inputs.push_back(g.index);
            inputs.push_back(g.firstRecord);
            inputs.push_back(g.lastRecord);
        }
    }
    return true;
}

bool GridSummaryPrivate::sameAsLast(qint64 records) const
{
    GridModelController *c = controller.data();
    if (!last.valid || last.cellSerial != cellSerial || !c || last.model != c->model() || last.inputs != inputs
            || qint64(last.records.size()) != records)
        return false;
    const GridRecordEntry *entries = c->vln_d_func()->records->entries();
    return records == 0 || std::memcmp(entries, last.records.data(), size_t(records) * sizeof(GridRecordEntry)) == 0;
}

void GridSummaryPrivate::keepLast(quint64 serial, qint64 records)
{
    last.valid = true;
    last.cellSerial = serial;
    last.model = controller->model();
    last.inputs.swap(inputs);
    const GridRecordEntry *entries = controller->vln_d_func()->records->entries();
    last.records.assign(entries, entries + records);
    last.footerValues = footerValues;
    last.groupValues = groupValues;
    last.progress.swap(progressSeen);
}

void GridSummary::calculate()
{
    VORLIN_D(GridSummary);
    if (!d->changed)
        return;
    d->changed = false;
    d->textStamp = GridSummaryPrivate::nextTextStamp();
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

    const quint64 cellSerial = d->cellSerial;
    const bool noted = d->noteInputs(levels, records);
    if (noted && d->sameAsLast(records)) {
        d->footerValues = d->last.footerValues;
        d->groupValues = d->last.groupValues;
        // By index: a handler may start another pass, which notes its own progress.
        for (size_t i = 0; i < d->last.progress.size() && d->controller; ++i) {
            progress.last = d->last.progress[i];
            Q_EMIT c->summaryProgress(progress.last);
        }
    } else {
        d->last.valid = false;
        const quint64 pass = ++d->passes;
        d->progressSeen.clear();
        d->recordProgress = noted ? &d->progressSeen : nullptr;
        d->calculateAll(levels, records, progress);
        d->recordProgress = nullptr;
        // A pass a progress handler started inside this one left values of its own, or half.
        if (noted && d->controller && d->passes == pass)
            d->keepLast(cellSerial, records);
    }

    if (d->controller) {
        Q_EMIT c->summaryCompleted();
        if (progress.last != 100)
            Q_EMIT c->summaryProgress(100);
    }
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}

void GridSummaryPrivate::calculateAll(
        const QList<GridModelDataBinding *> &levels, qint64 records, GridSummaryProgress &progress)
{
    GridSummaryPrivate *d = this;
    GridSummary *q = vln_q_func();
    for (GridSummaryColumnValues &v : d->columnValues)
        v.used = false;
    // Each setting reads at most one column and role: room for all of them at once, rather than
    // moving every kept column again as a layout with hundreds of sums adds one after another.
    size_t settings = size_t(d->footer.size());
    for (const GridSummaryGroupItem &item : std::as_const(d->groups))
        settings += size_t(item.settings.size());
    d->columnValues.reserve(d->columnValues.size() + settings);
    d->columnKeys.reserve(d->columnValues.size() + settings);
    d->readFooterAcross(int(records) - 1);
    for (const GridSummary::FooterSetting &s : std::as_const(d->footer)) {
        GridModelDataBinding *binding = s.dataBinding.data();
        if (s.type == GridSummary::None || !binding || binding->column() < 0
                || binding->column() >= d->footerValues.size())
            continue;
        GridSummary::SummaryValue acc {s.type, s.role, 0, QVariant()};
        d->feed(acc, binding, 0, int(records) - 1, &progress);
        d->footerValues[binding->column()] = acc;
    }
    for (GridModelDataBinding *level : std::as_const(levels))
        q->do_calculate_summary(level, &progress);
    // Values no setting reads any more are let go.
    d->columnValues.erase(std::remove_if(d->columnValues.begin(), d->columnValues.end(),
                                  [](const GridSummaryColumnValues &v) { return !v.used; }),
            d->columnValues.end());
    d->columnKeys.clear();
    for (const GridSummaryColumnValues &v : d->columnValues)
        d->columnKeys.push_back(GridSummaryPrivate::columnKey(v.column, v.role));
}

void vln_gridSummaryForgetCells(GridSummary *summary, const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (GridSummaryPrivate *d = GridSummaryPrivate::get(summary))
        d->forgetCells(topLeft, bottomRight);
}

quint64 vln_gridSummaryTextStamp(const GridSummary *summary)
{
    const GridSummaryPrivate *d = GridSummaryPrivate::get(const_cast<GridSummary *>(summary));
    return d ? d->textStamp : 0;
}

void vln_gridSummaryTouchTexts(GridSummary *summary)
{
    if (GridSummaryPrivate *d = GridSummaryPrivate::get(summary))
        d->textStamp = GridSummaryPrivate::nextTextStamp();
}

void vln_gridSummaryForgetAll(GridSummary *summary)
{
    if (GridSummaryPrivate *d = GridSummaryPrivate::get(summary))
        d->forgetValues();
}

void GridSummaryPrivate::forgetCells(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    GridSummaryPrivate *d = this;
    ++d->cellSerial;
    if (d->columnValues.empty())
        return;
    GridModelController *c = d->controller.data();
    if (!c || topLeft.model() != d->valuesModel.data()) {
        d->forgetValues();
        return;
    }
    // Only rows right under the root are kept.
    if (topLeft.parent() != c->vln_d_func()->records->rootIndex())
        return;
    for (GridSummaryColumnValues &v : d->columnValues) {
        if (v.column < topLeft.column() || v.column > bottomRight.column())
            continue;
        const int top = qMax(0, topLeft.row());
        const int bottom = qMin(bottomRight.row(), int(v.size) - 1);
        if (top <= bottom) {
            std::fill(v.numbers.get() + top, v.numbers.get() + bottom + 1,
                    GridSummaryColumnValues::marker(GridSummaryColumnValues::kUnread));
            if (v.unreadFirst > v.unreadLast) {
                v.unreadFirst = top;
                v.unreadLast = bottom;
            } else {
                v.unreadFirst = qMin(v.unreadFirst, top);
                v.unreadLast = qMax(v.unreadLast, bottom);
            }
        }
    }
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
    return !writer->hasError();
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
    // The place of each binding's footer setting: a later setting of the same binding takes the
    // first one's place, as setFooterSetting does, without a scan or a bracket per setting.
    QHash<const GridModelDataBinding *, qsizetype> footerAt;
    auto readSetting = [&](GridModelDataBinding *&binding) {
        const GridFilterAttributes attributes(reader);
        const int type = vln_gridToInt(attributes.value(QStringLiteral("type")));
        binding = vln_gridResolveDataBinding(c, attributes);
        // Only the types a summary knows; anything else sets nothing.
        return (type == Sum || type == Min || type == Max || type == Count || type == Avg) ? SummaryType(type) : None;
    };
    while (reader->readNextStartElement()) {
        if (vln_gridNameIs(reader->qualifiedName(), QLatin1String("Vorlin:FooterSetting"))) {
            GridModelDataBinding *binding = nullptr;
            const SummaryType type = readSetting(binding);
            if (binding && type != None) {
                const FooterSetting setting {binding, binding->summaryRole(), type};
                const auto known = footerAt.constFind(binding);
                if (known == footerAt.cend()) {
                    footerAt.insert(binding, d->footer.size());
                    d->footer.append(setting);
                } else if (*known < d->footer.size() && d->footer.at(*known).dataBinding == binding) {
                    d->footer[*known] = setting;
                } else {
                    setFooterSetting(binding, setting.role, type);
                }
                d->changed = true;
            }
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
