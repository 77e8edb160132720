#include <QtTest/QtTest>

#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/RibbonTables.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// NaN, infinities, overflowing pairs and integer limits through every numeric
// setter of the chart series and the ribbon's metrics: no crash, no hang, and
// the finite data beside them still drawn.
class tst_HostileNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chart_data() { addHostileRows(chartHostileTables()); }
    void chart() { run(chartHostileTables()); }
    void ribbon_data() { addHostileRows(ribbonHostileTables()); }
    void ribbon() { run(ribbonHostileTables()); }

private:
    void run(const QList<HostileTable> &tables)
    {
        QFETCH(int, table);
        QFETCH(int, setter);
        QFETCH(double, value);
        runHostile(tables.at(table), setter, value);
    }
};

QTEST_MAIN(tst_HostileNumbers)
#include "tst_hostilenumbers.moc"
