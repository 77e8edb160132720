#include <QtTest/QtTest>

#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/RibbonTables.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// NaN, infinities, overflowing pairs and integer limits through every numeric
// setter of the ribbon's metrics: no crash, no hang, and the finite data beside
// them still drawn. The chart tables run in the chart library's tst_charthostile.
class tst_HostileNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ribbon_data() { addHostileRows(ribbons()); }
    void ribbon() { run(ribbons()); }

private:
    // Built once, not for every row.
    static const QList<HostileTable> &ribbons()
    {
        static const QList<HostileTable> tables = ribbonHostileTables();
        return tables;
    }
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
