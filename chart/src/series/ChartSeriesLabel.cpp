/*
 * Holds the settings behind a series' value labels, turns a point's value into text, and settles
 * the colours and box position a label is drawn with. Setters store into the private object and
 * ask the chart for an update; the label item reads the values back, putting the label's own
 * colour first, then the theme's, then a shade of the point. Text colours can then pass a contrast
 * check against pixels already painted, so the ground has to be drawn before that check. Recent
 * answers of the check are kept per thread.
 */
#include "ChartSeriesLabel.h"
#include "ChartSeriesLabel_p.h"
#include "ChartSeriesItem_p.h"
#include "ChartSeries.h"
#include "ChartSeries_p.h"
#include "chart/ChartBorder.h"
#include "data/ChartDataPoint.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartPainter.h"
#include "painter/ChartPainter_p.h"
#include "theme/ChartTheme_p.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

VORLIN_BEGIN_NAMESPACE

namespace {
// Six significant digits of |value| into digits, with the decimal exponent of the first, from one scaling by a
// power of ten: exact enough to round by unless the scaled value lies near half a step.
bool scaledDigits(double magnitude, char *digits, int *exponent)
{
    static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
            1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
    // Written as a negated range so that NaN fails too. The range keeps each index into powers
    // within the table.
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return false;
    int e = 0;
    while (e < 15 && magnitude >= powers[e + 1])
        ++e;
    // Below one the search runs the other way: 0.00123 gives 0.0123, 0.123 and then 1.23, so e
    // stops at -3.
    if (magnitude < 1) {
        e = -1;
        while (e > -5 && magnitude * powers[-e] < 1)
            --e;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Powers of ten up to 1e22 are exact: a multiplication or a division by one rounds once.
        const int k = 5 - e;
        // Brings six digits before the point: 1234.5678 has e = 3 and k = 2, so it scales to
        // 123456.78 and rounds to 123457.
        const double scaled = k >= 0 ? magnitude * powers[k] : magnitude / powers[-k];
        // The first digit's place was misjudged at a power of ten: once more one place over.
        if (scaled < 100000) {
            --e;
            continue;
        }
        if (scaled >= 1000000) {
            ++e;
            continue;
        }
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        // The scaling may itself have rounded, so a fraction this close to one half could fall on
        // either side. The caller then works from the shortest exact digits instead.
        if (std::fabs(fraction - 0.5) < 1e-6)
            return false;
        qint64 n = qint64(whole) + (fraction > 0.5 ? 1 : 0);
        // Rounding can carry into a seventh digit: 999999.7 becomes 1000000, kept as 100000 with
        // the exponent raised to 6.
        if (n == 1000000) {
            n = 100000;
            ++e;
        }
        if (n < 100000 || n > 999999)
            return false;
        for (int i = 5; i >= 0; --i, n /= 10)
            digits[i] = char('0' + n % 10);
        *exponent = e;
        return true;
    }
    return false;
}
} // namespace

// Writes the value as printf's %g would, with six significant digits, and returns the length. A
// result of -1 means the caller must format the value another way; zero, infinities and NaN end
// there, as do near-ties in rounding. At most 13 characters are written, as in -1.23457e-100, and
// no terminating null.
int vln_chartNumberDigits(double value, char *out)
{
    if (!std::isfinite(value) || value == 0)
        return -1;
    const bool negative = value < 0;
    char digits[24];
    int nd = 6;
    int exponent = 0;
    // The slow path starts from the shortest text that reads back as the same double, at most 17
    // digits, so the digits buffer cannot overflow.
    if (!scaledDigits(std::fabs(value), digits, &exponent)) {
        char s[40];
        const auto r = std::to_chars(s, s + sizeof s, value, std::chars_format::scientific);
        if (r.ec != std::errc())
            return -1;
        // The sign is skipped because it is already held in negative; the loop below gathers the
        // digits without the point, up to the exponent.
        const char *p = s, *end = r.ptr;
        if (*p == '-')
            ++p;
        nd = 0;
        while (p < end && *p != 'e') {
            if (*p != '.')
                digits[nd++] = *p;
            ++p;
        }
        if (p == end || nd == 0 || nd > 20)
            return -1;
        ++p; // 'e'
        const bool expNegative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (expNegative)
            exponent = -exponent;
        // With six digits or fewer there is nothing to round.
        if (nd > 6) {
            // Too near half a step of the sixth digit to tell from the shortest digits which way it goes.
            char tail[4] = {'0', '0', '0', '0'};
            for (int k = 0; k < 4 && 6 + k < nd; ++k)
                tail[k] = digits[6 + k];
            // 1234565 leaves the tail 5000 and is handed back to the caller rather than rounded on
            // a guess.
            if (std::memcmp(tail, "5000", 4) == 0 || std::memcmp(tail, "4999", 4) == 0)
                return -1;
            const bool up = digits[6] >= '5';
            nd = 6;
            // The carry runs left over nines: 1299997 turns into 130000. If all six are nines the
            // number becomes 1 followed by zeros, one decade higher.
            if (up) {
                int k = 5;
                while (k >= 0 && digits[k] == '9')
                    digits[k--] = '0';
                if (k >= 0) {
                    ++digits[k];
                } else {
                    digits[0] = '1';
                    for (int j = 1; j < 6; ++j)
                        digits[j] = '0';
                    ++exponent;
                }
            }
        }
    }
    // Trailing zeros go, as %g drops them, but one digit stays. The branches below must therefore
    // supply zeros for integer places beyond nd.
    while (nd > 1 && digits[nd - 1] == '0')
        --nd;
    char *o = out;
    if (negative)
        *o++ = '-';
    // The limits are those of %g at precision six: 1000000 is written 1e+06 and 0.00001 is written
    // 1e-05, with at least two exponent digits.
    if (exponent < -4 || exponent >= 6) {
        *o++ = digits[0];
        if (nd > 1) {
            *o++ = '.';
            for (int k = 1; k < nd; ++k)
                *o++ = digits[k];
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100)
            *o++ = char('0' + e / 100);
        *o++ = char('0' + (e / 10) % 10);
        *o++ = char('0' + e % 10);
    } else if (exponent >= 0) {
        // 1200 arrives as the digits 12 with exponent 3, so two zeros are filled in before any
        // decimal point.
        for (int k = 0; k <= exponent; ++k)
            *o++ = k < nd ? digits[k] : '0';
        if (nd > exponent + 1) {
            *o++ = '.';
            for (int k = exponent + 1; k < nd; ++k)
                *o++ = digits[k];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        // 0.05 has exponent -2 and needs one zero between the point and its first digit.
        for (int k = 0; k < -exponent - 1; ++k)
            *o++ = '0';
        for (int k = 0; k < nd; ++k)
            *o++ = digits[k];
    }
    return int(o - out);
}

// Decides whether a user's text may be handed to asprintf together with one double. Exactly one
// floating-point conversion must be present, since another would read an argument that is not
// passed. "%.2f" and "%5.1f%%" are accepted; "%d", "%*f", "%Lf" and plain text are not.
bool vln_chartIsValueFormat(const QString &format)
{
    const QByteArray text = format.toUtf8();
    int conversions = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != '%')
            continue;
        // Steps past the percent sign; a doubled one is literal text and does not count as a
        // conversion.
        ++i;
        if (i < text.size() && text.at(i) == '%')
            continue;
        while (i < text.size() && QByteArray("-+ #0").contains(text.at(i)))
            ++i;
        // Width and precision stay small so that a format cannot ask for huge texts.
        auto number = [&]() {
            // No digits at all counts as zero, so "%f" and "%.f" pass. Stopping at the fourth
            // digit also keeps value from overflowing.
            int digits = 0;
            int value = 0;
            while (i < text.size() && text.at(i) >= '0' && text.at(i) <= '9') {
                value = value * 10 + (text.at(i) - '0');
                ++i;
                if (++digits > 3)
                    return false;
            }
            return value <= 100;
        };
        if (!number())
            return false;
        if (i < text.size() && text.at(i) == '.') {
            ++i;
            if (!number())
                return false;
        }
        // A format that ends after its flags or width is refused here, as are length modifiers and
        // any other conversion letter.
        if (i >= text.size() || !QByteArray("fFeEgG").contains(text.at(i)))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

ChartSeriesLabelPrivate::ChartSeriesLabelPrivate() = default;

ChartSeriesLabelPrivate::~ChartSeriesLabelPrivate() = default;

// The public object must already be set as vln_q_ptr, because the border and the fill are
// constructed with it. Both constructors of ChartSeriesLabel keep that order.
void ChartSeriesLabelPrivate::init()
{
    VORLIN_Q(ChartSeriesLabel);
    border = new ChartBorder(q);
    fill = new ChartFillDrawHelper(q);
    fill->setFillStyle(Qt::SolidPattern);
}

ChartSeriesLabelItem *ChartSeriesLabelPrivate::createLabelItem(ChartSeriesPointItem *pointItem, GraphicsItem *parent)
{
    // This implementation makes no item, so callers have to expect null.
    Q_UNUSED(pointItem);
    Q_UNUSED(parent);
    return nullptr;
}

ChartSeriesLabel::ChartSeriesLabel(QObject *parent) : ChartObject(parent), vln_d_ptr(new ChartSeriesLabelPrivate)
{
    vln_d_ptr->vln_q_ptr = this;
    vln_d_ptr->init();
}

// Takes over a private object supplied by a subclass. The destructor deletes it, so it must come
// from new and must not be shared.
ChartSeriesLabel::ChartSeriesLabel(ChartSeriesLabelPrivate &d, QObject *parent) : ChartObject(parent), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.init();
}

ChartSeriesLabel::~ChartSeriesLabel()
{
    // Label items of the chart's tree point at this label.
    chartUpdate(UpdateView);
    delete vln_d_ptr;
}

QFont ChartSeriesLabel::font() const
{
    return vln_d_func()->font;
}

void ChartSeriesLabel::setFont(const QFont &font)
{
    VORLIN_D(ChartSeriesLabel);
    // An equal font neither signals nor updates. Otherwise the value is stored before the signal,
    // so a slot that calls font() gets the new one.
    if (d->font == font)
        return;
    d->font = font;
    Q_EMIT fontChanged(font);
    chartUpdate(UpdateView);
}

bool ChartSeriesLabel::isVisible() const
{
    return vln_d_func()->visible;
}

void ChartSeriesLabel::setVisible(bool visible)
{
    VORLIN_D(ChartSeriesLabel);
    if (d->visible == visible)
        return;
    d->visible = visible;
    Q_EMIT visibleChanged(visible);
    chartUpdate(UpdateView);
}

QColor ChartSeriesLabel::textColor() const
{
    // Returns only the label's own colour, which may be invalid; the label item then turns to the
    // theme.
    return vln_d_func()->textColor;
}

void ChartSeriesLabel::setTextColor(const QColor &color)
{
    vln_d_func()->textColor = color;
    chartUpdate(UpdateView);
}

QColor ChartSeriesLabel::backgroundColor() const
{
    // Unlike the text and line colours, the background is resolved against the theme here, so a
    // caller cannot tell an own colour from a themed one.
    const ChartSeriesLabelPrivate *d = vln_d_func();
    if (d->backgroundColor.isValid())
        return d->backgroundColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    // Outside a chart there is no theme; a white ground keeps the text readable.
    return theme ? theme->seriesTheme()->labelTheme()->backgroundColor() : QColor(Qt::white);
}

void ChartSeriesLabel::setBackgroundColor(const QColor &color)
{
    vln_d_func()->backgroundColor = color;
    chartUpdate(UpdateView);
}

QColor ChartSeriesLabel::lineColor() const
{
    return vln_d_func()->lineColor;
}

void ChartSeriesLabel::setLineColor(const QColor &color)
{
    vln_d_func()->lineColor = color;
    chartUpdate(UpdateView);
}

QColor ChartSeriesLabel::borderColor() const
{
    // The colour lives in the border object alone, so this and border()->color() agree.
    return vln_d_func()->border->color();
}

void ChartSeriesLabel::setBorderColor(const QColor &color)
{
    VORLIN_D(ChartSeriesLabel);
    if (d->border->color() == color)
        return;
    d->border->setColor(color);
    chartUpdate(UpdateView);
}

ChartBorder *ChartSeriesLabel::border() const
{
    return vln_d_func()->border;
}

ChartFillDrawHelper *ChartSeriesLabel::fill() const
{
    return vln_d_func()->fill;
}

bool ChartSeriesLabel::showLines() const
{
    return vln_d_func()->showLines;
}

void ChartSeriesLabel::setShowLines(bool show)
{
    vln_d_func()->showLines = show;
    chartUpdate(UpdateView);
}

int ChartSeriesLabel::lineLength() const
{
    return vln_d_func()->lineLength;
}

void ChartSeriesLabel::setLineLength(int length)
{
    vln_d_func()->lineLength = length;
    chartUpdate(UpdateView);
}

bool ChartSeriesLabel::antialiasing() const
{
    return vln_d_func()->antialiasing;
}

void ChartSeriesLabel::setAntialiasing(bool antialiasing)
{
    vln_d_func()->antialiasing = antialiasing;
    chartUpdate(UpdateView);
}

QString ChartSeriesLabel::format() const
{
    return vln_d_func()->format;
}

void ChartSeriesLabel::setFormat(const QString &format)
{
    // The text is kept unchecked and can be read back as given. pointLabel() tests it on each call
    // and uses the default digits when it does not qualify.
    vln_d_func()->format = format;
    chartUpdate(UpdateView);
}

// Picks the text in order: the point's own label, "0" for values very near zero, the format, then
// six significant digits. A valueIndex of 1 selects valueY1(), and -1 asks the series which value
// its labels show; other indexes read valueY().
QString ChartSeriesLabel::pointLabel(ChartDataPoint *point, int valueIndex) const
{
    if (!point)
        return QString();
    if (!point->label().isEmpty())
        return point->label();
    int index = valueIndex;
    if (index == -1) {
        ChartSeries *series = point->series();
        index = series ? series->vln_d_func()->labelValueIndex() : 0;
    }
    const double value = index == 1 ? point->valueY1() : point->valueY();
    // Comes before the format, so even "%.2f" shows a plain 0 here. It also spares tiny remainders
    // of arithmetic from appearing as 1e-17.
    if (std::fabs(value) < 1e-6)
        return QStringLiteral("0");
    const QString &format = vln_d_func()->format;
    if (!format.isEmpty() && vln_chartIsValueFormat(format))
        return QString::asprintf(format.toUtf8().constData(), value);
    char digits[40];
    const int length = vln_chartNumberDigits(value, digits);
    // The length is passed on because the buffer has no terminator. Near-ties and non-finite
    // values take the QString::number route.
    return length >= 0 ? QString::fromLatin1(digits, length) : QString::number(value, 'g', 6);
}

ChartSeriesLabelItem::ChartSeriesLabelItem(
        ChartSeriesLabel *label, ChartSeriesPointItem *pointItem, GraphicsItem *parent)
    : GraphicsItem(parent), m_label(label), m_pointItem(pointItem)
{ }

ChartSeriesLabelItem::~ChartSeriesLabelItem() = default;

ChartSeriesPointItem *ChartSeriesLabelItem::pointItem() const
{
    // The point item is made on first request. If makePointItem() returns null, as the base
    // version does, the next call tries again, so callers must check the result.
    if (!m_pointItem)
        m_pointItem = makePointItem();
    return m_pointItem;
}

ChartDataPoint *ChartSeriesLabelItem::dataPoint() const
{
    // Reads the member directly instead of calling pointItem(), so asking for the data never
    // creates a point item.
    return m_pointItem ? m_pointItem->point() : m_dataPoint;
}

ChartSeriesPointItem *ChartSeriesLabelItem::makePointItem() const
{
    return nullptr;
}

void ChartSeriesLabelItem::layout() { }

ChartLabelPlacement *ChartSeriesLabelItem::placement()
{
    return nullptr;
}

// The label's own colour, else the theme's, else a darker shade of the point.
static QColor labelColor(const ChartSeriesLabelItem *item, QColor (ChartSeriesLabel::*own)() const,
        QColor (ChartSeriesLabelTheme::*themed)() const)
{
    if (item->label() && (item->label()->*own)().isValid())
        return (item->label()->*own)();
    ChartTheme *theme = ChartTheme::themeOf(item);
    if (theme && (theme->seriesTheme()->labelTheme()->*themed)().isValid())
        return (theme->seriesTheme()->labelTheme()->*themed)();
    // Comes last because pointItem() may have to create the item. Without one the result is an
    // invalid colour, which readableTextColor() passes through unchanged.
    return item->pointItem() ? item->pointItem()->baseColor().darker(200) : QColor();
}

QColor ChartSeriesLabelItem::textColor() const
{
    return labelColor(this, &ChartSeriesLabel::textColor, &ChartSeriesLabelTheme::textColor);
}

QColor ChartSeriesLabelItem::colorUnder(const QPointF &point) const
{
    // An invalid colour stands for an unknown ground; readableTextColor() leaves such a sample
    // out.
    Q_UNUSED(point);
    return QColor();
}

namespace {
// The relative luminance used in web contrast rules: each sRGB channel is made linear, then
// weighted. Black gives 0 and white gives 1.
double relativeLuminance(const QColor &color)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// Runs from 1 for equal luminances to 21 for black on white, (1 + 0.05) / (0 + 0.05). Argument
// order does not matter, and alpha is ignored.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
} // namespace

namespace {
// What is painted so far at `samples` on the painter's image; invalid where it does not paint on one.
void paintedUnder(QPainter *painter, const QPointF *samples, int count, QColor *under)
{
    QPaintEngine *engine = painter ? painter->paintEngine() : nullptr;
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    const QImage *image = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    // The pixels are read below as QRgb words, which holds only for these 32-bit layouts. Any
    // other format counts as unknown.
    if (image && image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32
            && image->format() != QImage::Format_ARGB32)
        image = nullptr;
    const QTransform toDevice = painter && image ? painter->deviceTransform() : QTransform();
    for (int i = 0; i < count; ++i) {
        under[i] = QColor();
        const QPointF device = toDevice.map(samples[i]);
        // The bound keeps the conversion to int from overflowing, and its negated form also
        // rejects NaN.
        if (!image || !(std::fabs(device.x()) < 1e9 && std::fabs(device.y()) < 1e9))
            continue;
        const QPoint pixel = device.toPoint();
        if (!image->rect().contains(pixel))
            continue;
        QRgb rgb = reinterpret_cast<const QRgb *>(image->constScanLine(pixel.y()))[pixel.x()];
        // The blend over white below expects premultiplied channels. Half-transparent black, with
        // alpha 128, then gives 0 + 255 - 128 = 127, a mid grey.
        if (image->format() == QImage::Format_ARGB32)
            rgb = qPremultiply(rgb);
        const int a = qAlpha(rgb);
        // Where nothing is painted the window shows through.
        under[i] = a == 255 || image->format() == QImage::Format_RGB32
                ? QColor(qRed(rgb), qGreen(rgb), qBlue(rgb))
                : QColor(qRed(rgb) + 255 - a, qGreen(rgb) + 255 - a, qBlue(rgb) + 255 - a);
    }
}

// The middle of a text and a little in from either end.
constexpr int kSamples = 3;
void samplesOf(const QRectF &rect, QPointF *samples)
{
    samples[0] = rect.center();
    samples[1] = QPointF(rect.left() + 2, rect.center().y());
    samples[2] = QPointF(rect.right() - 2, rect.center().y());
}
} // namespace

QColor ChartSeriesLabelItem::readableTextColor(QPainter *painter, const QRectF &rect, const QColor &text) const
{
    if (!text.isValid())
        return text;
    QPointF samples[kSamples];
    samplesOf(rect, samples);
    QColor painted[kSamples], under[kSamples];
    paintedUnder(painter, samples, kSamples, painted);
    int known = 0;
    // A painted pixel wins over colorUnder(). Samples known to neither are dropped, and with none
    // left readableOn() returns the text colour unchanged.
    for (int i = 0; i < kSamples; ++i) {
        const QColor color = painted[i].isValid() ? painted[i] : colorUnder(samples[i]);
        if (color.isValid())
            under[known++] = color;
    }
    return readableOn(text, under, known);
}

QColor ChartSeriesLabelItem::readableOnPainted(QPainter *painter, const QRectF &rect, const QColor &text)
{
    if (!text.isValid())
        return text;
    // A grid over the text; the lightest and darkest quarters are thin lines crossing it (grid lines, marks),
    // not the ground it is read on.
    constexpr int Side = 5, Count = Side * Side;
    QPointF samples[Count];
    // Samples sit at the centres of a five by five grid, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the
    // width and height, so none lies on the edge.
    for (int i = 0; i < Count; ++i)
        samples[i] = QPointF(rect.left() + rect.width() * (i % Side * 2 + 1) / (2 * Side),
                rect.top() + rect.height() * (i / Side * 2 + 1) / (2 * Side));
    QColor painted[Count];
    paintedUnder(painter, samples, Count, painted);
    std::pair<double, QRgb> seen[Count];
    int known = 0;
    for (const QColor &color : painted) {
        if (color.isValid())
            seen[known++] = {relativeLuminance(color), color.rgb()};
    }
    std::sort(seen, seen + known);
    QColor under[Count];
    int distinct = 0;
    // With all 25 samples known, 25 / 4 = 6 are cut from each end and 13 stay. Sorting has put
    // equal colours side by side, so comparing with the last one kept removes repeats, and an even
    // ground shrinks to one colour that the cache in readableOn() can hold.
    for (int i = known / 4; i < known - known / 4; ++i) {
        const QColor color = QColor::fromRgb(seen[i].second);
        if (distinct == 0 || under[distinct - 1] != color)
            under[distinct++] = color;
    }
    return readableOn(text, under, distinct);
}

namespace {
// Declared ahead because readableOn() calls it before its definition.
QColor readableOnUncached(const QColor &text, const QColor *under, int count);
}

QColor ChartSeriesLabelItem::readableOn(const QColor &text, const QColor *under, int count)
{
    if (!text.isValid() || count <= 0)
        return text;
    // Thousands of labels ask the same few questions in a paint (their colours cycle through the palette); the
    // luminances cost more than the drawing of a box.
    struct Answer
    {
        QColor text, under[3], chosen;
        int count = 0;
    };
    constexpr int Kept = 32;
    // Being per thread, the table needs no lock. The answer depends on nothing but the arguments,
    // so entries never go stale; they are replaced in turn after 32. Unused entries have count 0
    // and cannot match, as count is at least 1 here.
    thread_local Answer answers[Kept];
    thread_local int next = 0;
    // Up to the three points a label over the painting is read on.
    const bool kept = count <= 3;
    if (kept) {
        for (const Answer &a : answers) {
            if (a.count != count || a.text != text)
                continue;
            int same = 0;
            // Colours are compared in order, so the same set in another order is computed anew.
            while (same < count && a.under[same] == under[same])
                ++same;
            if (same == count)
                return a.chosen;
        }
    }
    const QColor chosen = readableOnUncached(text, under, count);
    if (kept) {
        Answer &a = answers[next];
        next = (next + 1) % Kept;
        a.count = count;
        a.text = text;
        for (int i = 0; i < count; ++i)
            a.under[i] = under[i];
        a.chosen = chosen;
    }
    return chosen;
}

namespace {
QColor readableOnUncached(const QColor &text, const QColor *under, int count)
{
    // Each score is the lowest contrast over all grounds and starts at 21, the highest ratio
    // possible.
    double worst = 21, black = 21, white = 21;
    for (int i = 0; i < count; ++i) {
        worst = qMin(worst, contrastRatio(text, under[i]));
        black = qMin(black, contrastRatio(Qt::black, under[i]));
        white = qMin(white, contrastRatio(Qt::white, under[i]));
    }
    // The wanted colour stays if it reaches 3 on every ground. Yellow on white reaches only about
    // 1.07, so black (21) is chosen over white (1). Ties go to black, and the text's own alpha is
    // kept.
    if (worst >= 3)
        return text;
    QColor chosen = black >= white ? QColor(Qt::black) : QColor(Qt::white);
    chosen.setAlpha(text.alpha());
    return chosen;
}
} // namespace

// Judges the text on the label's box from known colours, without reading pixels. An opaque box
// hides what lies beneath and decides alone; otherwise the point's two colours are blended with
// the box, provided the label lies inside the part.
QColor ChartSeriesLabelItem::readableTextColorInBox(const QColor &text, bool insidePart) const
{
    if (!m_label || !text.isValid())
        return text;
    const QColor box = m_label->backgroundColor();
    if (box.isValid() && box.alpha() == 255)
        return readableOn(text, &box, 1);
    ChartSeriesPointItem *point = insidePart ? pointItem() : nullptr;
    if (!point)
        return text;
    // The part's gradient runs between its two colours; the box's own colour lies over both.
    QColor under[2] = {point->baseColor(), point->secondColor()};
    for (QColor &color : under) {
        if (!color.isValid())
            return text;
        if (color.alpha() < 255) // a translucent part shows a light chart through: judged as on white
            color = QColor::fromRgbF(color.redF() * color.alphaF() + 1 - color.alphaF(),
                    color.greenF() * color.alphaF() + 1 - color.alphaF(),
                    color.blueF() * color.alphaF() + 1 - color.alphaF());
        if (box.isValid() && box.alpha() > 0) {
            const qreal a = box.alphaF();
            // Blends the box over the part: a white box at alpha 0.4 over mid grey 0.5 gives 0.4 +
            // 0.5 * 0.6 = 0.7.
            color = QColor::fromRgbF(box.redF() * a + color.redF() * (1 - a),
                    box.greenF() * a + color.greenF() * (1 - a), box.blueF() * a + color.blueF() * (1 - a));
        }
    }
    return readableOn(text, under, 2);
}

QColor ChartSeriesLabelItem::borderColor() const
{
    return labelColor(this, &ChartSeriesLabel::borderColor, &ChartSeriesLabelTheme::borderColor);
}

QColor ChartSeriesLabelItem::lineColor() const
{
    return labelColor(this, &ChartSeriesLabel::lineColor, &ChartSeriesLabelTheme::connectorColor);
}

// Resolves the three colours by the same order as labelColor(), but looks up the theme and the
// fallback shade at most once. All three pointers must be valid.
void ChartSeriesLabelItem::textBorderLineColors(QColor *text, QColor *border, QColor *line) const
{
    ChartSeriesLabel *label = m_label;
    *text = label ? label->textColor() : QColor();
    *border = label ? label->borderColor() : QColor();
    *line = label ? label->lineColor() : QColor();
    if (text->isValid() && border->isValid() && line->isValid())
        return;
    const ChartSeriesLabelTheme *themed = nullptr;
    if (ChartTheme *theme = ChartTheme::themeOf(this))
        themed = theme->seriesTheme()->labelTheme();
    bool fallbackKnown = false;
    QColor fallback;
    auto settle = [&](QColor *color, QColor (ChartSeriesLabelTheme::*of)() const) {
        if (color->isValid())
            return;
        if (themed && (themed->*of)().isValid()) {
            *color = (themed->*of)();
            return;
        }
        // Computed only when a colour has neither an own nor a themed value, so pointItem() is not
        // asked to create an item needlessly.
        if (!fallbackKnown) {
            fallback = pointItem() ? pointItem()->baseColor().darker(200) : QColor();
            fallbackKnown = true;
        }
        *color = fallback;
    };
    settle(text, &ChartSeriesLabelTheme::textColor);
    settle(border, &ChartSeriesLabelTheme::borderColor);
    settle(line, &ChartSeriesLabelTheme::connectorColor);
}

// Places the label box so that it touches the connector's end and lies beyond it. Angles are in
// radians, with 0 to the right and a quarter turn pointing up the screen. A 40 by 12 text with
// border 1 makes a 42 by 14 box; for an end at (100, 50) and angle 0 its corner is (100, 43).
// Either output may be null.
void ChartSeriesLabelItem::labelRectAtAngle(const QPointF &end, double angle, const QSizeF &textSize,
        int borderThickness, QRectF *labelRect, QRectF *textRect)
{
    const double t = borderThickness;
    const double w = std::floor(textSize.width() + 2 * t);
    const double h = std::floor(textSize.height() + 2 * t);
    const double turn = 2 * M_PI;
    // Folds the angle into one turn, so -90 degrees becomes 270; a non-finite angle counts as 0.
    double a = std::isfinite(angle) ? std::fmod(angle, turn) : 0.0;
    if (a < 0)
        a += turn;
    // Ten degrees in radians. Within that of an axis the box is centred on the end; elsewhere a
    // corner of the box meets it.
    const double tolerance = 0.174533;
    auto near = [&](double direction) {
        double d = std::fabs(a - direction);
        // Measures the shorter way round, so 355 degrees is 5 away from 0 and not 355.
        d = qMin(d, turn - d);
        return d <= tolerance;
    };
    double x = end.x();
    double y = end.y();
    if (near(0)) {
        y = end.y() - h / 2;
    } else if (near(M_PI / 2)) {
        x = end.x() - w / 2;
        y = end.y() - h;
    } else if (near(M_PI)) {
        x = end.x() - w;
        y = end.y() - h / 2;
    } else if (near(3 * M_PI / 2)) {
        x = end.x() - w / 2;
    } else if (a > 0 && a < M_PI / 2) {
        y = end.y() - h;
    } else if (a > M_PI / 2 && a < M_PI) {
        x = end.x() - w;
        y = end.y() - h;
    } else if (a > M_PI && a < 3 * M_PI / 2) {
        // The last quadrant needs no branch: the box keeps its top left corner at the end.
        x = end.x() - w;
    }
    if (labelRect)
        *labelRect = QRectF(x, y, w, h);
    if (textRect)
        *textRect = QRectF(x + t, y + t, w - 3 * t, h - 3 * t);
}

ChartLabelConnector ChartSeriesLabelItem::connector(
        const QPointF &start, const QPointF &end, double angle, const QRectF &labelRect)
{
    ChartLabelConnector c;
    c.start = start;
    c.end = end;
    c.angle = angle;
    c.labelRect = labelRect;
    return c;
}

void ChartSeriesLabelItem::drawConnector(
        const ChartLabelConnector &connector, QPainter *painter, ChartSeriesLabel *label, const QColor &color)
{
    Q_UNUSED(label);
    // Only the two end points are used; the connector's angle and label box have no effect on this
    // line.
    ChartPainterPrivate::drawSmoothLine(painter, connector.start, connector.end, color, 1.0);
}

VORLIN_END_NAMESPACE
