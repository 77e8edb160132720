#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include "style/CommonStyle_p.h"

VORLIN_USE_NAMESPACE

class tst_Style : public QObject
{
    Q_OBJECT
private slots:
    void ensureStylePlain();
};

void tst_Style::ensureStylePlain()
{
    CommonStyle *style = CommonStyle::ensureStyle();
    QVERIFY(style);
    QCOMPARE(QApplication::style(), static_cast<QStyle *>(style));
    QCOMPARE(CommonStyle::ensureStyle(), style);
}

QTEST_MAIN(tst_Style)
#include "tst_style.moc"
