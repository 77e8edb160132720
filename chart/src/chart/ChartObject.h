#ifndef VORLIN_CHARTOBJECT_H
#define VORLIN_CHARTOBJECT_H

#include <QtCore/QObject>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class Chart;

// Base of the configurable parts of a chart (titles, legend, labels, axis parts).
class VORLIN_CHART_EXPORT ChartObject : public QObject
{
public:
    enum UpdateOptions { UpdateView = 1, UpdateLayout = 2, UpdateRedraw = 4 };

    explicit ChartObject(QObject *parent = nullptr);
    ~ChartObject() override;

    Chart *chart() const;
    void chartUpdate(UpdateOptions option);

    // The chart an object belongs to: the object itself or its first Chart ancestor.
    static Chart *chartOf(const QObject *object);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTOBJECT_H
