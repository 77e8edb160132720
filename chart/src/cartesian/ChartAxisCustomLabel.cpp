/*
 * Keeps a label's text and its axis position and asks for a view update on each set; a position
 * set as a number empties the text position.
 */
#include "ChartAxisCustomLabel.h"

VORLIN_BEGIN_NAMESPACE

ChartAxisCustomLabel::ChartAxisCustomLabel(QObject *parent) : ChartObject(parent) { }

ChartAxisCustomLabel::~ChartAxisCustomLabel() = default;

void ChartAxisCustomLabel::setText(const QString &text)
{
    m_text = text;
    chartUpdate(UpdateView);
}

void ChartAxisCustomLabel::setAxisValue(const QString &text)
{
    m_axisValueText = text;
    chartUpdate(UpdateView);
}

void ChartAxisCustomLabel::setAxisValue(double value)
{
    m_axisValue = value;
    m_axisValueText.clear();
    chartUpdate(UpdateView);
}

VORLIN_END_NAMESPACE
