/*
 * Stores the look of a plot area and asks the chart for an UpdateView when a setter changes it.
 * Where no border colour or fill style of its own is set, the theme supplies one.
 */
#include "ChartViewForm.h"
#include "ChartView.h"
#include "Chart.h"
#include "painter/ChartFillDrawHelper.h"
#include "theme/ChartTheme_p.h"
#include "cartesian/ChartView2D_p.h"

VORLIN_BEGIN_NAMESPACE

ChartViewForm::ChartViewForm(ChartView *view) : QObject(view), m_view(view), m_fill(new ChartFillDrawHelper(this)) { }

ChartViewForm::~ChartViewForm() = default;

// A view that is not yet in a chart has nothing to update, so the new value is just kept.
void ChartViewForm::requestUpdate()
{
    if (Chart *chart = m_view ? m_view->chart() : nullptr)
        chart->internalUpdate(ChartObject::UpdateView);
}

void ChartViewForm::setBackgroundBrush(const QBrush &brush)
{
    m_backgroundBrush = brush;
    requestUpdate();
}

void ChartViewForm::setBackgroundColor(const QColor &color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    requestUpdate();
}

QColor ChartViewForm::borderColor() const
{
    // An invalid colour means "not set": passing QColor() to setBorderColor() brings the theme's
    // colour back. Without a theme the result is invalid.
    if (m_borderColor.isValid())
        return m_borderColor;
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->area2DTheme()->borderColor() : QColor();
}

void ChartViewForm::setBorderColor(const QColor &color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    requestUpdate();
}

ChartFillDrawHelper *ChartViewForm::effectiveFill() const
{
    if (m_fill->fillStyle() != Qt::NoBrush)
        return m_fill;
    // The result may be the theme's own object, so changes meant for this view go through fill().
    ChartTheme *theme = ChartTheme::themeOf(this);
    return theme ? theme->area2DTheme()->background() : m_fill;
}

GraphicsItem *ChartViewForm::createItem(GraphicsItem *parent)
{
    return new ChartViewFormItem(this, parent);
}

VORLIN_END_NAMESPACE
