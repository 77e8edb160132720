#include "ChartTestSupport.h"
#include "model/ChartModelController_p.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <VorlinChart/ChartModelController.h>

namespace {
// A family's binding: X from the argument cell, Y from the value cell.
class TestControllerPrivate : public ChartModelControllerPrivate
{
public:
    void resetPoints() override
    {
        ++resets;
        if (!model || !series)
            return;
        ChartDataTablePrivate *table = series->data();
        table->clear();
        for (int i = 0;; ++i) {
            const QModelIndex x = indexX(i), y = indexY(i);
            if (!isUsable(x) || !isUsable(y))
                break;
            table->addXY(model->data(x).toDouble(), model->data(y).toDouble());
        }
        series->internalUpdate(ChartObject::UpdateView);
    }
    void updatePoints(const QModelIndex &topLeft, const QModelIndex &bottomRight) override
    {
        updates.append(qMakePair(topLeft, bottomRight));
    }
    int resets = 0;
    QList<QPair<QModelIndex, QModelIndex>> updates;
};

class TestController : public ChartModelController
{
public:
    explicit TestController(QObject *parent) : ChartModelController(*new TestControllerPrivate, parent) { }
    TestControllerPrivate *p() const { return static_cast<TestControllerPrivate *>(vln_d_ptr); }
};

QStandardItemModel *makeModel(int rows, int columns = 3, QObject *parent = nullptr)
{
    auto *model = new QStandardItemModel(rows, columns, parent);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(QString::number(r * 10 + c)));
    return model;
}

QList<double> ys(TestSeries &series)
{
    QList<double> result;
    for (int i = 0; i < series.data()->count(); ++i)
        result.append(series.data()->at(i)->valueY());
    return result;
}
} // namespace

class tst_ChartModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsWithoutModel();
    void verticalBinding();
    void horizontalBinding();
    void rowRangeInsertions();
    void rowRangeRemoval();
    void unlimitedInsertAndRemove();
    void columnsAcrossPoints();
    void settingsRebuild();
    void cellChanges();
    void modelReset();
    void modelDeletion();
    void replacingModelDisconnects();
    void controllerWithoutSeries();
};

void tst_ChartModel::defaultsWithoutModel()
{
    TestSeries series;
    TestController controller(&series);
    QVERIFY(!controller.model());
    QCOMPARE(controller.orientation(), Qt::Vertical);
    QCOMPARE(controller.axisXColumn(), -1);
    QCOMPARE(controller.axisYColumn(), -1);
    QCOMPARE(controller.axisXRow(), -1);
    int first = 0, last = 0;
    controller.rowRange(first, last);
    QCOMPARE(first, INT_MIN);
    QCOMPARE(last, INT_MIN);
    controller.setModel(nullptr);
    QVERIFY(!controller.model());
    QCOMPARE(controller.p()->resets, 0);
}

void tst_ChartModel::verticalBinding()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(5));
    controller.setModel(model.data());
    QCOMPARE(controller.axisXColumn(), 0);
    QCOMPARE(controller.axisYColumn(), 1);
    QCOMPARE(series.data()->count(), 5);
    QCOMPARE(series.data()->at(3)->valueX(), 30.0);
    QCOMPARE(series.data()->at(3)->valueY(), 31.0);
    int first = 0, last = 0;
    controller.rowRange(first, last);
    QCOMPARE(first, 0);
    QCOMPARE(last, 4);
}

void tst_ChartModel::horizontalBinding()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(2, 4));
    controller.setOrientation(Qt::Horizontal);
    controller.setModel(model.data());
    QCOMPARE(controller.axisXRow(), 0);
    QCOMPARE(controller.axisYRow(), 1);
    QCOMPARE(ys(series), (QList<double> {10, 11, 12, 13}));
    // A new column adds a point; a new row across the points rebuilds them.
    const int resets = controller.p()->resets;
    model->insertColumn(4, {new QStandardItem(QStringLiteral("4")), new QStandardItem(QStringLiteral("14"))});
    QCOMPARE(ys(series), (QList<double> {10, 11, 12, 13, 14}));
    model->insertRow(0);
    QCOMPARE(controller.p()->resets, resets + 1);
}

void tst_ChartModel::rowRangeInsertions()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(8));
    controller.setRowRange(2, 4);
    controller.setModel(model.data());
    QCOMPARE(ys(series), (QList<double> {21, 31, 41}));

    model->insertRows(0, 2);
    QCOMPARE(series.data()->count(), 3);
    model->insertRows(10, 1);
    QCOMPARE(series.data()->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(series.data()->at(i)->index(), i);
}

void tst_ChartModel::rowRangeRemoval()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(8));
    controller.setRowRange(2, 4);
    controller.setModel(model.data());
    model->removeRow(3);
    // The second point went; the third comes from the row that moved into the range.
    QCOMPARE(ys(series), (QList<double> {21, 41, 51}));
    QCOMPARE(series.data()->at(2)->index(), 2);

    // Removing rows past the range changes nothing.
    model->removeRows(6, 1);
    QCOMPARE(ys(series), (QList<double> {21, 41, 51}));
}

void tst_ChartModel::unlimitedInsertAndRemove()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(3));
    controller.setModel(model.data());
    model->insertRow(1, {new QStandardItem(QStringLiteral("5")), new QStandardItem(QStringLiteral("6"))});
    QCOMPARE(ys(series), (QList<double> {1, 6, 11, 21}));
    model->removeRows(0, 2);
    QCOMPARE(ys(series), (QList<double> {11, 21}));
    model->removeRows(0, 2);
    QCOMPARE(series.data()->count(), 0);
}

void tst_ChartModel::columnsAcrossPoints()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(3, 6));
    controller.setModel(model.data());
    const int resets = controller.p()->resets;
    model->insertColumn(5);
    QCOMPARE(controller.p()->resets, resets);
    model->insertColumn(0);
    QCOMPARE(controller.p()->resets, resets + 1);
    model->removeColumn(1);
    QCOMPARE(controller.p()->resets, resets + 2);
}

void tst_ChartModel::settingsRebuild()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(3));
    controller.setModel(model.data());
    int resets = controller.p()->resets;
    controller.setAxisYColumn(-1);
    controller.setOrientation(Qt::Vertical);
    controller.setRowRange(INT_MIN, INT_MIN);
    QCOMPARE(controller.p()->resets, resets);
    controller.setAxisYColumn(2);
    QCOMPARE(controller.p()->resets, ++resets);
    QCOMPARE(ys(series), (QList<double> {2, 12, 22}));
    controller.setAxisXColumn(1);
    controller.setColumnRange(0, 1);
    controller.setAxisXRow(1);
    controller.setAxisYRow(2);
    QCOMPARE(controller.p()->resets, resets + 4);
    // A row range beyond the model gives the points that exist.
    controller.setRowRange(1, 10);
    QCOMPARE(ys(series), (QList<double> {12, 22}));
}

void tst_ChartModel::cellChanges()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(3));
    controller.setModel(model.data());
    model->item(1, 1)->setText(QStringLiteral("99"));
    QCOMPARE(controller.p()->updates.size(), 1);
    QCOMPARE(controller.p()->updates.first().first, model->index(1, 1));
    QVERIFY(controller.p()->isAxisYIndex(model->index(1, 1)));
    QVERIFY(!controller.p()->isAxisXIndex(model->index(1, 1)));
}

void tst_ChartModel::modelReset()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> model(makeModel(3));
    controller.setModel(model.data());
    model->clear();
    QCOMPARE(series.data()->count(), 0);
    model->setRowCount(2);
    model->setColumnCount(2);
    model->setItem(0, 0, new QStandardItem(QStringLiteral("1")));
    model->setItem(0, 1, new QStandardItem(QStringLiteral("7")));
    controller.setRowRange(0, 0);
    QCOMPARE(ys(series), (QList<double> {7}));
}

void tst_ChartModel::modelDeletion()
{
    Chart chart;
    chart.resize(200, 200);
    auto *series = new TestSeries;
    chart.appendSeries(series);
    TestController controller(series);
    auto *model = makeModel(3);
    controller.setModel(model);
    (void)chart.grab();
    delete model;
    QVERIFY(!controller.model());
    QCOMPARE(series->data()->count(), 3);
    controller.setAxisYColumn(2);
    QCOMPARE(series->data()->count(), 3);
    QCOMPARE(series->data()->at(0)->valueY(), 1.0);
    (void)chart.grab();
}

void tst_ChartModel::replacingModelDisconnects()
{
    TestSeries series;
    TestController controller(&series);
    QScopedPointer<QStandardItemModel> first(makeModel(3));
    QScopedPointer<QStandardItemModel> second(makeModel(2));
    controller.setModel(first.data());
    controller.setModel(second.data());
    QCOMPARE(series.data()->count(), 2);
    first->insertRows(0, 4);
    first->item(0, 0);
    first->setData(first->index(5, 1), 5);
    first.reset();
    QCOMPARE(series.data()->count(), 2);
    QCOMPARE(controller.model(), second.data());
    QVERIFY(controller.p()->updates.isEmpty());
    // Setting the same model again does not connect twice.
    controller.setModel(second.data());
    second->setData(second->index(0, 1), 3);
    QCOMPARE(controller.p()->updates.size(), 1);
}

void tst_ChartModel::controllerWithoutSeries()
{
    QObject owner;
    TestController controller(&owner);
    QScopedPointer<QStandardItemModel> model(makeModel(3));
    controller.setModel(model.data());
    model->insertRows(0, 2);
    model->removeRows(0, 1);
    QVERIFY(!controller.p()->series);
}

QTEST_MAIN(tst_ChartModel)
#include "tst_chartmodel.moc"
