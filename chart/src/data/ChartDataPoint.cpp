/*
 * Implements a data point that stays small: X and Y sit in the point itself, while texts, further
 * values, colour and flags go into a ChartDataPointTexts record made on first need. Getters use
 * constTexts() and fall back to a default when there is no record; writers use texts(), which
 * creates it and tells the owning table. The constructors fill the fields and then call init(),
 * which resets the table link and indices and settles X and the axis label.
 */
#include "ChartDataPoint.h"
#include "ChartDataTable_p.h"
#include "series/ChartSeries.h"

#include <cmath>

VORLIN_BEGIN_NAMESPACE

// What most points lack: their texts, the values after the first, a colour of their own, the exploded flag and a
// value count other than 1.
class ChartDataPointTexts : public QSharedData
{
public:
    QString axisLabelX;
    QString legendText;
    QString tooltip;
    QString label;
    double valueY1 = 0;
    double valueY2 = 0;
    double valueY3 = 0;
    QColor color;
    int valueCount = 1;
    bool exploded = false;
    // The axis label is the X of the point's making, formatted when asked: most points never need the text.
    bool axisLabelFromX = true;
};

ChartDataPoint::ChartDataPoint(const ChartDataPoint &other) = default;
ChartDataPoint::ChartDataPoint(ChartDataPoint &&other) noexcept = default;
ChartDataPoint &ChartDataPoint::operator=(const ChartDataPoint &other) = default;
ChartDataPoint &ChartDataPoint::operator=(ChartDataPoint &&other) noexcept = default;

// Meant for writing: a mere read through here would create a record and report an edit to the
// table.
ChartDataPointTexts *ChartDataPoint::texts()
{
    // Whatever is changed through here may change what the table summed up.
    if (m_table)
        m_table->pointEdited();
    if (!m_texts)
        m_texts = new ChartDataPointTexts;
    return m_texts.data();
}

ChartDataPoint::ChartDataPoint()
{
    init();
}

ChartDataPoint::ChartDataPoint(double x, double y, const QString &label, const QColor &color) : m_valueX(x), m_valueY(y)
{
    // An invalid colour and an empty label are what a point without a record returns anyway, so
    // plain points skip the allocation.
    if (color.isValid())
        texts()->color = color;
    if (!label.isEmpty())
        texts()->label = label;
    init();
}

ChartDataPoint::ChartDataPoint(double x, double y, double y1, const QString &label, const QColor &color)
    : m_valueX(x), m_valueY(y)
{
    // The record is needed whatever the colour and label are, because it is where the value count
    // and Y1 live.
    ChartDataPointTexts *t = texts();
    t->valueCount = 2;
    t->valueY1 = y1;
    t->color = color;
    t->label = label;
    init();
}

ChartDataPoint::ChartDataPoint(
        const QString &argument, double y, double y1, double y2, double y3, const QString &label, const QColor &color)
    : m_valueY(y)
{
    ChartDataPointTexts *t = texts();
    t->valueCount = 4;
    t->valueY1 = y1;
    t->valueY2 = y2;
    t->valueY3 = y3;
    t->axisLabelX = argument;
    t->color = color;
    t->label = label;
    init();
}

ChartDataPoint::~ChartDataPoint() = default;

// Runs last in a constructor because it looks at the axis label to decide where X comes from. With
// "3.5 m" X becomes 3.5 and the label stays as given; with an empty label X is left alone and the
// label is formatted from it.
void ChartDataPoint::init()
{
    m_table = nullptr;
    m_paletteIndex = 0;
    m_index = -1;
    if (!constTexts())
        return;
    ChartDataPointTexts *t = texts();
    t->exploded = false;
    t->axisLabelFromX = t->axisLabelX.isEmpty();
    if (!t->axisLabelFromX)
        m_valueX = leadingNumber(t->axisLabelX);
}

int ChartDataPoint::valueCount() const
{
    return constTexts() ? constTexts()->valueCount : 1;
}

QColor ChartDataPoint::color() const
{
    return constTexts() ? constTexts()->color : QColor();
}

bool ChartDataPoint::isExploded() const
{
    return constTexts() && constTexts()->exploded;
}

void ChartDataPoint::setExploded(bool exploded)
{
    // Without a record the flag already reads as false, so clearing it creates nothing.
    if (exploded || constTexts())
        texts()->exploded = exploded;
}

// The text QString::number(value, 'g', 6) gives: a whole number below a million is just its digits, written here
// without the locale machinery, since most category arguments are such numbers and every one is written per layout.
static QString argumentText(double value)
{
    // The negated comparison also sends NaN down the general path. From a million on, six
    // significant digits can need an exponent: 1000000 gives "1e+06".
    if (!(std::fabs(value) < 1e6) || value != std::trunc(value))
        return QString::number(value, 'g', 6);
    // Six digits and a minus sign take 7 places at most. The buffer fills from the end: for -42
    // the 2 goes to slot 7, the 4 to slot 6 and the sign to slot 5, so the length is 8 - 5 = 3.
    char16_t digits[8];
    int first = 8;
    const qint64 whole = qint64(value);
    quint64 rest = quint64(whole < 0 ? -whole : whole);
    // The body runs once even for 0, which would otherwise give an empty text.
    do {
        digits[--first] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (whole < 0)
        digits[--first] = u'-';
    return QString(reinterpret_cast<const QChar *>(digits + first), 8 - first);
}

QString ChartDataPoint::axisLabelX() const
{
    const ChartDataPointTexts *t = constTexts();
    if (!t || t->axisLabelFromX)
        return argumentText(m_valueX);
    return t->axisLabelX;
}

void ChartDataPoint::setAxisLabelX(const QString &text)
{
    ChartDataPointTexts *t = texts();
    t->axisLabelX = text;
    // From here on the text counts even when it is empty, and X is not derived from it.
    t->axisLabelFromX = false;
}

QString ChartDataPoint::legendText() const
{
    return constTexts() ? constTexts()->legendText : QString();
}

QString ChartDataPoint::label() const
{
    return constTexts() ? constTexts()->label : QString();
}

QString ChartDataPoint::tooltip() const
{
    return constTexts() ? constTexts()->tooltip : QString();
}

void ChartDataPoint::setTooltip(const QString &tooltip)
{
    texts()->tooltip = tooltip;
}

// A point made with X 3 and then set to 5 still shows "3" on the axis: the first call turns the
// label into fixed text before X changes, and later calls leave that text alone.
void ChartDataPoint::setValueX(double value)
{
    // The label keeps the X the point was made with.
    if (!constTexts() || constTexts()->axisLabelFromX)
        setAxisLabelX(QString::number(m_valueX, 'g', 6));
    m_valueX = value;
    // Needed even after setAxisLabelX(), which notifies the table while X still has its old value.
    if (m_table)
        m_table->pointEdited();
}

// Reads the number at the front of a text and ignores what follows: " 12.5e3kg" gives 12500 and
// ".5" gives 0.5. Text without a leading number gives 0.
double ChartDataPoint::leadingNumber(const QString &text)
{
    // Scanned by hand: the C library's parser follows the process locale.
    const QByteArray utf8 = text.toUtf8();
    const char *s = utf8.constData();
    int i = 0;
    const int n = int(utf8.size());
    while (i < n && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    const int start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts when at least one digit follows it: "7e2m" gives 700, but in "7em" the
    // end stays before the e and the result is 7.
    int end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        int exponentDigits = 0;
        while (j < n && s[j] >= '0' && s[j] <= '9') {
            ++j;
            ++exponentDigits;
        }
        if (exponentDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = QByteArray(s + start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

// Every point carries at least Y: a value count is 1, 2 or 4.
double ChartDataPoint::valueY() const
{
    return m_valueY;
}

double ChartDataPoint::valueY1() const
{
    return constTexts() ? constTexts()->valueY1 : 0.0;
}

double ChartDataPoint::valueY2() const
{
    // valueCount() is 1 without a record, so a count above 2 proves that constTexts() is not null
    // here.
    return valueCount() > 2 ? constTexts()->valueY2 : 0.0;
}

double ChartDataPoint::valueY3() const
{
    return valueCount() > 3 ? constTexts()->valueY3 : 0.0;
}

void ChartDataPoint::setValueY(double value)
{
    if (valueCount() <= 1) {
        // The table is told after the write, when the point already holds the new value, so the
        // old one has to be handed over.
        const double before = m_valueY;
        m_valueY = value;
        if (m_table)
            m_table->valueEdited(m_index, before);
        return;
    }
    if (m_table)
        m_table->pointEdited();
}

void ChartDataPoint::setValueY1(double value)
{
    if (valueCount() <= 2)
        texts()->valueY1 = value;
}

void ChartDataPoint::setValueY2(double value)
{
    if (valueCount() <= 3)
        texts()->valueY2 = value;
}

void ChartDataPoint::setValueY3(double value)
{
    if (valueCount() <= 4)
        texts()->valueY3 = value;
}

void ChartDataPoint::setLegendText(const QString &text)
{
    texts()->legendText = text;
    requestUpdate();
}

void ChartDataPoint::setColor(const QColor &color)
{
    // An invalid colour needs no new record, but it must reach an existing one to clear a colour
    // set earlier.
    if (color.isValid() || constTexts())
        texts()->color = color;
    requestUpdate();
}

void ChartDataPoint::setLabel(const QString &label)
{
    texts()->label = label;
    requestUpdate();
}

ChartSeries *ChartDataPoint::series() const
{
    // A point outside a table has no series.
    return m_table ? m_table->series() : nullptr;
}

void ChartDataPoint::requestUpdate()
{
    if (m_table)
        m_table->requestUpdate();
}

VORLIN_END_NAMESPACE
