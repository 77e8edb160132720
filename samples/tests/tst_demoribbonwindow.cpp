#include <QtTest/QtTest>

#include "DemoRibbonWindow.h"
#include "SampleHarness.h"

class tst_DemoRibbonWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builds() { DemoRibbonWindow w; }
};

QTEST_MAIN(tst_DemoRibbonWindow)
#include "tst_demoribbonwindow.moc"
