/*
 * Holds the settings of two axis decorations, a constant line and an interval streak, and asks the
 * chart for a view update when one is set. Most setters come from one macro that stores the value
 * and calls chartUpdate(UpdateView). A position is kept both as a number and as a text: the number
 * setters empty the text, while the text setters leave the number alone. The colour getters prefer
 * a valid colour of their own, then the axis theme, then a fixed default.
 */
#include "ChartAxisConstantLine.h"
#include "painter/ChartFillDrawHelper.h"
#include "painter/ChartLineDrawHelper.h"
#include "theme/ChartTheme_p.h"

VORLIN_BEGIN_NAMESPACE

static ChartAxisTheme *axisThemeOf(const QObject *object)
{
    // The result is null when no theme is found for the object, which is why the colour getters
    // carry a last fallback.
    ChartTheme *theme = ChartTheme::themeOf(object);
    return theme ? theme->area2DTheme()->axisTheme() : nullptr;
}

ChartAxisConstantLine::ChartAxisConstantLine(QObject *parent)
    : ChartObject(parent), m_lineStyle(new ChartLineDrawHelper(this))
{ }

ChartAxisConstantLine::~ChartAxisConstantLine() = default;

// The value is stored without a comparison, so setting an equal value asks for an update as well.
#define VLN_SETTER(Class, Setter, field, Type)                                                                         \
    void Class::Setter(Type value)                                                                                     \
    {                                                                                                                  \
        field = value;                                                                                                 \
        chartUpdate(UpdateView);                                                                                       \
    }

VLN_SETTER(ChartAxisConstantLine, setShowInLegend, m_showInLegend, bool)
VLN_SETTER(ChartAxisConstantLine, setVisible, m_visible, bool)
VLN_SETTER(ChartAxisConstantLine, setText, m_text, const QString &)
VLN_SETTER(ChartAxisConstantLine, setLegendText, m_legendText, const QString &)
VLN_SETTER(ChartAxisConstantLine, setAxisValue, m_axisValueText, const QString &)
VLN_SETTER(ChartAxisConstantLine, setTextColor, m_textColor, const QColor &)
VLN_SETTER(ChartAxisConstantLine, setColor, m_color, const QColor &)
VLN_SETTER(ChartAxisConstantLine, setTextAlignment, m_textAlignment, int)
VLN_SETTER(ChartAxisConstantLine, setAntialiasing, m_antialiasing, bool)
VLN_SETTER(ChartAxisConstantLine, setFont, m_font, const QFont &)
VLN_SETTER(ChartAxisConstantLine, setTextBelow, m_textBelow, bool)
VLN_SETTER(ChartAxisConstantLine, setShowBehind, m_showBehind, bool)

void ChartAxisConstantLine::setAxisValue(double value)
{
    m_axisValue = value;
    // The text wins when the line is painted, so a text left here would keep the line at its old
    // place whatever number was set.
    m_axisValueText.clear();
    chartUpdate(UpdateView);
}

QColor ChartAxisConstantLine::textColor() const
{
    // An invalid QColor, which is the default, means not set; passing one to setTextColor brings
    // the theme's colour back.
    if (m_textColor.isValid())
        return m_textColor;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->constantLineTextColor() : QColor(Qt::black);
}

QColor ChartAxisConstantLine::color() const
{
    if (m_color.isValid())
        return m_color;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->constantLineColor() : QColor(Qt::black);
}

ChartAxisIntervalStreak::ChartAxisIntervalStreak(QObject *parent)
    : ChartObject(parent), m_fill(new ChartFillDrawHelper(this))
{
    // A new streak starts with a solid fill; the colours are not stored in the helper but passed
    // to it at paint time.
    m_fill->setFillStyle(Qt::SolidPattern);
}

ChartAxisIntervalStreak::~ChartAxisIntervalStreak() = default;

VLN_SETTER(ChartAxisIntervalStreak, setShowInLegend, m_showInLegend, bool)
VLN_SETTER(ChartAxisIntervalStreak, setVisible, m_visible, bool)
VLN_SETTER(ChartAxisIntervalStreak, setText, m_text, const QString &)
VLN_SETTER(ChartAxisIntervalStreak, setLegendText, m_legendText, const QString &)
VLN_SETTER(ChartAxisIntervalStreak, setAxisMinValue, m_minText, const QString &)
VLN_SETTER(ChartAxisIntervalStreak, setAxisMaxValue, m_maxText, const QString &)
VLN_SETTER(ChartAxisIntervalStreak, setColor, m_color, const QColor &)
VLN_SETTER(ChartAxisIntervalStreak, setColor2, m_color2, const QColor &)

void ChartAxisIntervalStreak::setAxisMinValue(double value)
{
    m_min = value;
    // Only the text of this end is dropped, so one end may be a number while the other stays a
    // text.
    m_minText.clear();
    chartUpdate(UpdateView);
}

void ChartAxisIntervalStreak::setAxisMaxValue(double value)
{
    m_max = value;
    m_maxText.clear();
    chartUpdate(UpdateView);
}

QColor ChartAxisIntervalStreak::color() const
{
    if (m_color.isValid())
        return m_color;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->stripColor1() : QColor(Qt::lightGray);
}

QColor ChartAxisIntervalStreak::color2() const
{
    // The second colour has its own fallback and does not follow color(): with only color set,
    // this one still comes from the theme.
    if (m_color2.isValid())
        return m_color2;
    ChartAxisTheme *theme = axisThemeOf(this);
    return theme ? theme->stripColor2() : QColor(Qt::lightGray);
}

VORLIN_END_NAMESPACE
