#include <QtTest/QtTest>

#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/HostileNumbers.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// The shared table of hostile numbers (NaN, infinities, pairs that overflow a sum, integer limits) through the
// data of the pie, doughnut, pyramid and funnel charts: no crash, no hang, and the finite data beside them still
// drawn.
class tst_ChartHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbers_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("setter");
        QTest::addColumn<double>("value");
        const QStringList kinds = {"pie", "doughnut", "pie3D", "pyramid", "funnel"};
        const QStringList data = {"value of point 2", "values of points 2 and 3", "added value"};
        const QList<HostileTable> tables = chartHostileTables();
        for (int t = 0; t < tables.size(); ++t) {
            if (!kinds.contains(tables.at(t).name))
                continue;
            for (int s = 0; s < tables.at(t).setters.size(); ++s) {
                const NumericSetter &setter = tables.at(t).setters.at(s);
                if (!data.contains(setter.name))
                    continue;
                for (const HostileValue &v : setter.integer ? hostileIntegers() : hostileDoubles()) {
                    QTest::addRow("%s/%s/%s", qPrintable(tables.at(t).name), qPrintable(setter.name),
                            qPrintable(v.name))
                            << t << s << v.value;
                }
            }
        }
    }
    void numbers()
    {
        QFETCH(int, table);
        QFETCH(int, setter);
        QFETCH(double, value);
        runHostile(chartHostileTables().at(table), setter, value);
    }
};

QTEST_MAIN(tst_ChartHostile)
#include "tst_charthostile.moc"
