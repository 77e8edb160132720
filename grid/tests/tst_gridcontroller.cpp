#include <QtTest/QtTest>

class tst_GridController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeholder() { }
};

QTEST_GUILESS_MAIN(tst_GridController)
#include "tst_gridcontroller.moc"
