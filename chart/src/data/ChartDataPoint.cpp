#include "ChartDataPoint.h"
#include "ChartDataTable_p.h"
#include "series/ChartSeries.h"

VORLIN_BEGIN_NAMESPACE

// What most points lack: their texts and the values after the first.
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
};

ChartDataPoint::ChartDataPoint(const ChartDataPoint &other) = default;
ChartDataPoint::ChartDataPoint(ChartDataPoint &&other) noexcept = default;
ChartDataPoint &ChartDataPoint::operator=(const ChartDataPoint &other) = default;
ChartDataPoint &ChartDataPoint::operator=(ChartDataPoint &&other) noexcept = default;

ChartDataPointTexts *ChartDataPoint::texts()
{
    if (!m_texts)
        m_texts = new ChartDataPointTexts;
    return m_texts.data();
}

ChartDataPoint::ChartDataPoint()
{
    init();
}

ChartDataPoint::ChartDataPoint(double x, double y, const QString &label, const QColor &color)
    : m_valueX(x), m_valueY(y), m_color(color)
{
    if (!label.isEmpty())
        texts()->label = label;
    init();
}

ChartDataPoint::ChartDataPoint(double x, double y, double y1, const QString &label, const QColor &color)
    : m_valueX(x), m_valueY(y), m_valueCount(2), m_color(color)
{
    if (y1 != 0)
        texts()->valueY1 = y1;
    if (!label.isEmpty())
        texts()->label = label;
    init();
}

ChartDataPoint::ChartDataPoint(
        const QString &argument, double y, double y1, double y2, double y3, const QString &label, const QColor &color)
    : m_valueY(y), m_valueCount(4), m_color(color)
{
    if (y1 != 0 || y2 != 0 || y3 != 0) {
        ChartDataPointTexts *t = texts();
        t->valueY1 = y1;
        t->valueY2 = y2;
        t->valueY3 = y3;
    }
    if (!argument.isEmpty())
        texts()->axisLabelX = argument;
    if (!label.isEmpty())
        texts()->label = label;
    init();
}

ChartDataPoint::~ChartDataPoint() = default;

void ChartDataPoint::init()
{
    m_table = nullptr;
    m_paletteIndex = 0;
    m_index = -1;
    m_exploded = false;
    const ChartDataPointTexts *t = constTexts();
    m_axisLabelFromX = !t || t->axisLabelX.isEmpty();
    if (!m_axisLabelFromX)
        m_valueX = leadingNumber(t->axisLabelX);
}

QString ChartDataPoint::axisLabelX() const
{
    if (m_axisLabelFromX)
        return QString::number(m_valueX, 'g', 6);
    return constTexts() ? constTexts()->axisLabelX : QString();
}

void ChartDataPoint::setAxisLabelX(const QString &text)
{
    if (!text.isEmpty() || constTexts())
        texts()->axisLabelX = text;
    m_axisLabelFromX = false;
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

void ChartDataPoint::setValueX(double value)
{
    // The label keeps the X the point was made with.
    if (m_axisLabelFromX)
        setAxisLabelX(QString::number(m_valueX, 'g', 6));
    m_valueX = value;
}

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

double ChartDataPoint::valueY() const
{
    return m_valueCount > 0 ? m_valueY : 0.0;
}

double ChartDataPoint::valueY1() const
{
    return m_valueCount > 0 && constTexts() ? constTexts()->valueY1 : 0.0;
}

double ChartDataPoint::valueY2() const
{
    return m_valueCount > 2 && constTexts() ? constTexts()->valueY2 : 0.0;
}

double ChartDataPoint::valueY3() const
{
    return m_valueCount > 3 && constTexts() ? constTexts()->valueY3 : 0.0;
}

void ChartDataPoint::setValueY(double value)
{
    if (m_valueCount <= 1)
        m_valueY = value;
}

void ChartDataPoint::setValueY1(double value)
{
    if (m_valueCount <= 2)
        texts()->valueY1 = value;
}

void ChartDataPoint::setValueY2(double value)
{
    if (m_valueCount <= 3)
        texts()->valueY2 = value;
}

void ChartDataPoint::setValueY3(double value)
{
    if (m_valueCount <= 4)
        texts()->valueY3 = value;
}

void ChartDataPoint::setLegendText(const QString &text)
{
    texts()->legendText = text;
    requestUpdate();
}

void ChartDataPoint::setColor(const QColor &color)
{
    m_color = color;
    requestUpdate();
}

void ChartDataPoint::setLabel(const QString &label)
{
    texts()->label = label;
    requestUpdate();
}

ChartSeries *ChartDataPoint::series() const
{
    return m_table ? m_table->series() : nullptr;
}

void ChartDataPoint::requestUpdate()
{
    if (m_table)
        m_table->requestUpdate();
}

VORLIN_END_NAMESPACE
