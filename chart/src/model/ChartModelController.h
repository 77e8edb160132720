/*
 * Keeps the model, orientation, axis lines and ranges that choose a series' points, held in a
 * private object that subclasses supply.
 */
#ifndef VORLIN_CHARTMODELCONTROLLER_H
#define VORLIN_CHARTMODELCONTROLLER_H

#include <QtCore/QObject>
#include <VorlinGlobal/VorlinGlobal.h>

class QAbstractItemModel;

VORLIN_BEGIN_NAMESPACE

class ChartModelControllerPrivate;

// Binds an item model to one series: an argument line and a value line become its points.
class VORLIN_CHART_EXPORT ChartModelController : public QObject
{
    Q_OBJECT
public:
    ~ChartModelController() override;

    QAbstractItemModel *model() const;
    void setModel(QAbstractItemModel *model);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    // The stored column is -1 until set, as are the other three axis lines.
    int axisXColumn() const;
    void setAxisXColumn(int column);
    int axisYColumn() const;
    void setAxisYColumn(int column);
    int axisXRow() const;
    void setAxisXRow(int row);
    int axisYRow() const;
    void setAxisYRow(int row);
    // Both stored bounds start at INT_MIN; a range left unset follows the model.
    void rowRange(int &first, int &last) const;
    void setRowRange(int first, int last);
    void columnRange(int &first, int &last) const;
    void setColumnRange(int first, int last);

protected:
    // The private class leaves updatePoints() and resetPoints() pure virtual, so d must come from
    // a subclass implementing both.
    ChartModelController(ChartModelControllerPrivate &d, QObject *parent);
    ChartModelControllerPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartModelController)
    Q_DISABLE_COPY(ChartModelController)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTMODELCONTROLLER_H
