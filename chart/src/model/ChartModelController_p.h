#ifndef VORLIN_CHARTMODELCONTROLLER_P_H
#define VORLIN_CHARTMODELCONTROLLER_P_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <VorlinChart/ChartModelController.h>
#include <climits>
#include <functional>

VORLIN_BEGIN_NAMESPACE

class ChartSeries;

class VORLIN_CHART_EXPORT ChartModelControllerPrivate : public QObject
{
    Q_OBJECT
public:
    ChartModelControllerPrivate();
    ~ChartModelControllerPrivate() override;

    virtual void insertModelPoint(int pointIndex, const QModelIndex &argumentIndex, const QModelIndex &valueIndex);
    virtual void updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight) = 0;
    virtual void resetPoints() = 0;

    int pointCount() const;
    int firstPointIndex() const;
    QModelIndex indexX(int i) const;
    QModelIndex indexY(int i) const;
    bool isAxisXIndex(const QModelIndex &index) const;
    bool isAxisYIndex(const QModelIndex &index) const;
    static bool isUsable(const QModelIndex &index);
    // Walks the changed cells that hold the X or Y value of a point inside the range, calling
    // visit(point position from the first point, cell, holds X, holds Y); visit answers whether it
    // changed the point. Answers whether any visit did.
    bool visitChangedPointCells(const QModelIndex &topLeft, const QModelIndex &bottomRight,
            const std::function<bool(int, const QModelIndex &, bool, bool)> &visit) const;
    int lineCount() const;
    // Whether the application set a range; an unset one follows the model and sets no limit.
    bool hasRange() const;

    void insertLines(int start, int finish);
    void removeLines(int start, int finish);

    // Shared by the public getters and setters of the axis lines and ranges. A line is a model column for
    // Qt::Horizontal, a model row for Qt::Vertical.
    int modelLines(Qt::Orientation along) const;
    int axisLine(int line, int fallback, Qt::Orientation along) const;
    void lineRange(int setFirst, int setLast, Qt::Orientation along, int &first, int &last) const;
    void setAndReset(int &field, int value);
    void setRangeAndReset(int &fieldFirst, int &fieldLast, int first, int last);

public Q_SLOTS:
    void modelUpdated(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void modelRowsAdded(const QModelIndex &parent, int start, int finish);
    void modelRowsRemoved(const QModelIndex &parent, int start, int finish);
    void modelColumnsAdded(const QModelIndex &parent, int start, int finish);
    void modelColumnsRemoved(const QModelIndex &parent, int start, int finish);
    void modelDestroyed();

public:
    ChartModelController *vln_q_ptr = nullptr;
    QAbstractItemModel *model = nullptr;
    QPointer<ChartSeries> series;
    int orientation = Qt::Vertical;
    int axisXColumn = -1;
    int axisYColumn = -1;
    int columnFirst = INT_MIN;
    int columnLast = INT_MIN;
    int axisXRow = -1;
    int axisYRow = -1;
    int rowFirst = INT_MIN;
    int rowLast = INT_MIN;

    VORLIN_DECLARE_PUBLIC(ChartModelController)

private:
    void lineChange(bool alongPoints, bool added, int start, int finish);
    void pointRange(int &first, int &last) const;
    void pointWindow(int &first, int &size) const;
    QModelIndex pointIndex(int i, bool axisX) const;
    bool isAxisIndex(const QModelIndex &index, bool axisX) const;
    bool insertLinePoint(int i);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTMODELCONTROLLER_P_H
