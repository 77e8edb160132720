#include <QtTest/QtTest>

#include <VorlinTestSupport/BaseTables.h>
#include <VorlinTestSupport/ChartTables.h>
#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/RibbonTables.h>

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

// Everything an owner hands out or is handed, deleted by the application, then
// the owner laid out, painted, hovered, resized, called and destroyed.
class tst_HandOver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void base_data() { addHandOverRows(baseHandOverTables()); }
    void base() { run(); }
    void ribbon_data() { addHandOverRows(ribbonHandOverTables()); }
    void ribbon() { run(); }
    void chart_data() { addHandOverRows(chartHandOverTables()); }
    void chart() { run(); }

private:
    void run()
    {
        QFETCH(HandOverOwner, owner);
        QFETCH(HandOverRow, row);
        runHandOver(owner, row);
    }
};

QTEST_MAIN(tst_HandOver)
#include "tst_handover.moc"
