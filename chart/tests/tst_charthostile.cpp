#include <QtTest/QtTest>

#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/HostileNumbers.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {
// Built once: the data function runs for every row a part of the program is given.
const QList<HostileTable> &tables()
{
    static const QList<HostileTable> list = chartHostileTables();
    return list;
}
} // namespace

// The shared table of hostile numbers (NaN, infinities, pairs that overflow a sum, integer limits) through every
// numeric setter of every chart kind: no crash, no hang, and the finite data beside them still drawn.
class tst_ChartHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbers_data() { addHostileRows(tables()); }
    void numbers()
    {
        QFETCH(int, table);
        QFETCH(int, setter);
        QFETCH(double, value);
        runHostile(tables().at(table), setter, value);
    }
};

QTEST_MAIN(tst_ChartHostile)
#include "tst_charthostile.moc"
