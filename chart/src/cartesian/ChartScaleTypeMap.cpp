/*
 * Turns the arguments of an axis's series into axis values, and axis values into label texts, by
 * separate rules for numbers, dates and categories. mapArguments takes the series items in two
 * passes: the first prepares the map from their tables, the second writes arguments into the
 * items, and an axis with isValuesAxis set stops after the first. With categories the first pass
 * must be finished before a place is used, because a later series can put a new category in front
 * of known ones. The category list and the hash from text to place carry that knowledge from call
 * to call.
 */
#include "ChartScaleTypeMap_p.h"
#include "ChartAxis.h"
#include "ChartAxisItem_p.h"
#include "ChartSeries2D_p.h"
#include "data/ChartDataPoint.h"
#include "data/ChartDataTable_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <cmath>

VORLIN_BEGIN_NAMESPACE

ChartScaleTypeMap::ChartScaleTypeMap(ChartAxis *axis) : QObject(axis), m_axis(axis) { }

void ChartScaleTypeMap::mapArguments(ChartAxisItem *item)
{
    if (!item)
        return;
    const QList<Chart2DViewSeriesItem *> &seriesItems = item->seriesItems();
    for (Chart2DViewSeriesItem *seriesItem : seriesItems) {
        if (seriesItem && seriesItem->table())
            prepareSeries(seriesItem->table());
    }
    if (m_axis && m_axis->isValuesAxis())
        return;
    for (Chart2DViewSeriesItem *seriesItem : seriesItems) {
        ChartDataTablePrivate *table = seriesItem ? seriesItem->table() : nullptr;
        if (!table)
            continue;
        // Arguments that are still the points' X values are what this map would write.
        if (argumentsAreX() && seriesItem->tableSummary())
            continue;
        for (int i = 0; i < table->count(); ++i)
            seriesItem->setArgument(i, mapPoint(table->at(i)));
    }
}

void ChartScaleTypeMap::prepareSeries(ChartDataTablePrivate *table)
{
    Q_UNUSED(table);
}

double ChartScaleTypeMap::mapPoint(const ChartDataPoint *point)
{
    return point ? point->valueX() : 0.0;
}

// Every method here that alters the categories ends by setting m_indexed to their number, so the
// comparison of sizes rebuilds the hash only after a change from elsewhere. The cast lets a const
// look-up do that rebuild.
int ChartQualitativeScaleTypeMap::categoryIndex(const QString &text) const
{
    // The index follows the list; a list changed from outside is indexed again.
    if (m_indexed != categories.size())
        const_cast<ChartQualitativeScaleTypeMap *>(this)->reindex(0);
    return m_index.value(text, -1);
}

// Rewrites the hash for the places from `from` to the end. Entries before `from` are taken as
// still right, so after an insertion `from` must be no higher than the place inserted at.
void ChartQualitativeScaleTypeMap::reindex(int from)
{
    if (from == 0)
        m_index.clear();
    // Downwards, so that a text listed twice answers its first place.
    for (int i = int(categories.size()) - 1; i >= from; --i)
        m_index.insert(categories.at(i), i);
    m_indexed = int(categories.size());
}

QStringList ChartQualitativeScaleTypeMap::textsOf(const ChartDataTablePrivate *table)
{
    QStringList texts;
    const int n = table->count();
    texts.reserve(n);
    for (int i = 0; i < n; ++i)
        texts.append(table->at(i)->axisLabelX());
    return texts;
}

void ChartQualitativeScaleTypeMap::prepareSeries(ChartDataTablePrivate *table)
{
    prepareTexts(textsOf(table));
}

void ChartQualitativeScaleTypeMap::mapArguments(ChartAxisItem *item)
{
    if (!item)
        return;
    // A point's text is made from its X when it has none of its own: each is made once here, not per use.
    const QList<Chart2DViewSeriesItem *> &seriesItems = item->seriesItems();
    // The texts of all series are kept until the second pass, as a place is final only when the
    // last series has been prepared.
    QList<QStringList> texts;
    texts.reserve(seriesItems.size());
    QList<int> firstPlaces;
    qsizetype knownAfterFirst = -1;
    for (Chart2DViewSeriesItem *seriesItem : seriesItems) {
        texts.append(seriesItem && seriesItem->table() ? textsOf(seriesItem->table()) : QStringList());
        prepareTexts(texts.last(), texts.size() == 1 ? &firstPlaces : nullptr);
        if (texts.size() == 1)
            knownAfterFirst = categories.size();
    }
    if (axis() && axis()->isValuesAxis())
        return;
    for (int s = 0; s < seriesItems.size(); ++s) {
        // With a first series A, C and a second A, B, C, the text C moves from place 1 to 2. The
        // list then holds three categories instead of the two known after the first series, so the
        // stored places are dropped and each text is looked up again. On a map that knew
        // categories beforehand firstPlaces stays empty, which also leads to the look-ups.
        const QStringList &list = texts.at(s);
        // The first series' places stand while the later ones added no category.
        if (s == 0 && firstPlaces.size() == list.size() && categories.size() == knownAfterFirst
                && m_indexed == categories.size()) {
            for (int i = 0; i < list.size(); ++i)
                seriesItems.at(s)->setArgument(i, double(firstPlaces.at(i)));
            continue;
        }
        // A null item or one without a table has an empty list, so it is never dereferenced here.
        for (int i = 0; i < list.size(); ++i)
            seriesItems.at(s)->setArgument(i, double(categoryIndex(list.at(i))));
    }
}

void ChartQualitativeScaleTypeMap::prepareTexts(const QStringList &texts, QList<int> *places)
{
    // New texts go after the last known category, or in front of the first known text that follows them.
    const int n = int(texts.size());
    if (places)
        places->clear();
    if (categories.isEmpty()) {
        // Nothing known yet: the categories are the texts in the order they first appear, one hash look-up each.
        m_index.clear();
        m_index.reserve(n);
        categories.reserve(n);
        if (places)
            places->reserve(n);
        // The texts B, A, B give the categories B, A and the places 0, 1, 0. The hash grows only
        // when operator[] meets a new text, which is how a first appearance is told from a repeat.
        for (const QString &t : texts) {
            const qsizetype before = m_index.size();
            int &slot = m_index[t];
            if (m_index.size() != before) {
                slot = int(categories.size());
                categories.append(t);
            }
            if (places)
                places->append(slot);
        }
        m_indexed = int(categories.size());
        return;
    }
    int i = 0;
    QStringList pending;
    // Texts waiting for their place stand in the index with this mark until the list is indexed again.
    const int waiting = -2;
    // Each round places one unknown text together with the unknown ones behind it, up to the first
    // known text. With A, C known and the texts A, B, C, the round for B finds C at place 1 and
    // inserts B there, giving A, B, C.
    while (i < n) {
        const QString &t = texts.at(i);
        if (categoryIndex(t) >= 0) {
            ++i;
            continue;
        }
        pending.clear();
        int c = -1;
        for (int j = i + 1; j < n; ++j) {
            const QString &text = texts.at(j);
            // The text t is not in the hash yet, so its repeats have to be caught by comparison or
            // they would be listed as pending too.
            if (text == t)
                continue;
            const int known = categoryIndex(text);
            if (known == waiting)
                continue;
            if (known >= 0) {
                c = known;
                break;
            }
            pending.append(text);
            m_index.insert(text, waiting);
        }
        if (c == -1) {
            const int from = int(categories.size());
            categories.append(t);
            categories.append(pending);
            reindex(from);
        } else {
            // Inserting backwards at one fixed place keeps the pending texts in their order, and
            // t, inserted last, ends up in front of them.
            for (int k = int(pending.size()) - 1; k >= 0; --k)
                categories.insert(c, pending.at(k));
            categories.insert(c, t);
            reindex(c);
        }
        // Repeats make this step shorter than the stretch scanned, never longer. What is met again
        // is known by then and is passed over.
        i += int(pending.size()) + 1;
    }
}

double ChartQualitativeScaleTypeMap::mapPoint(const ChartDataPoint *point)
{
    return point ? double(categoryIndex(point->axisLabelX())) : -1.0;
}

QString ChartQualitativeScaleTypeMap::valueToText(const QString &format, double value)
{
    Q_UNUSED(format);
    if (!std::isfinite(value))
        return QString();
    // The fraction is dropped, so 2.7 gives the text of category 2.
    const double index = std::trunc(value);
    if (index < 0 || index >= categories.size())
        return QString();
    return categories.at(int(index));
}

double ChartQualitativeScaleTypeMap::textToValue(const QString &text)
{
    return double(categoryIndex(text));
}

QString ChartNumericalScaleTypeMap::valueToText(const QString &format, double value)
{
    // Tick values summed from steps may miss zero by a rounding residue, which would otherwise be
    // written out like 1e-17.
    if (std::fabs(value) < 1e-8)
        return QStringLiteral("0");
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // arg() needs a place marker to put the number in, so a format without one is replaced by the
    // bare number.
    const QString pattern = format.isEmpty() || !format.contains(placeholder) ? QStringLiteral("%1") : format;
    return pattern.arg(value, 0, 'g', -1, QLatin1Char(' '));
}

double ChartNumericalScaleTypeMap::textToValue(const QString &text)
{
    return text.toDouble();
}

double ChartDateTimeScaleTypeMap::mapPoint(const ChartDataPoint *point)
{
    return point ? point->valueX() : 0.0;
}

QString ChartDateTimeScaleTypeMap::valueToText(const QString &format, double value)
{
    // Non-finite values are refused before llround, which has no defined result for them, and the
    // bound keeps the rounded value well inside a qint64.
    if (!std::isfinite(value) || std::fabs(value) > 8.64e15)
        return QString();
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(value)));
    if (!format.isEmpty())
        return time.toString(format);
    // Without a format the text is as fine as the tick step needs.
    if (step >= 86400000.0)
        return time.toString(QStringLiteral("yyyy-MM-dd"));
    if (step >= 60000.0)
        return time.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    if (step >= 1000.0)
        return time.toString(QStringLiteral("hh:mm:ss"));
    return time.toString(QStringLiteral("hh:mm:ss.zzz"));
}

double ChartDateTimeScaleTypeMap::textToValue(const QString &text)
{
    // Text that is no ISO date gives 0.0, the same value as the epoch itself.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? double(time.toMSecsSinceEpoch()) : 0.0;
}

VORLIN_END_NAMESPACE
