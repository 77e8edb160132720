#ifndef VORLIN_GRIDSTYLESHEETINFO_P_H
#define VORLIN_GRIDSTYLESHEETINFO_P_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// A hidden widget with one integer property, through which the style-sheet engine tells the
// number it gives the border-style keywords.
class GridBorderStyleProbe : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int borderStyleProbe READ borderStyleProbe WRITE setBorderStyleProbe)
public:
    GridBorderStyleProbe() = default;
    int borderStyleProbe() const { return m_value; }
    void setBorderStyleProbe(int value) { m_value = value; }

private:
    int m_value = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSTYLESHEETINFO_P_H
