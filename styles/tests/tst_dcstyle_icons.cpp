// Icons drawn from design components: names, themes, states per mode, sizes and scaling.
#include <QtTest/QtTest>
#include <QtGui/QPainter>
#include <QtGui/private/qicon_p.h>

#include "dcstyle/DCStyleIcons.h"
#include "dcstyle/DCStyleIcons_p.h"

VORLIN_USE_NAMESPACE

namespace {

QString fixture()
{
    return QStringLiteral(VORLIN_TEST_DATA "/dcstyle/icons.design");
}

DCStyleIconEngine *engineOf(QIcon &icon)
{
    return static_cast<DCStyleIconEngine *>(icon.data_ptr()->engine);
}

} // namespace

class tst_DCStyleIcons : public QObject
{
    Q_OBJECT

private slots:
    void names();
    void unreadable();
    void modes_data();
    void modes();
    void themes();
    void fixedScale();
    void sizes();
    void transparentPixmap();
};

void tst_DCStyleIcons::names()
{
    DCStyleIcons icons(fixture());
    QCOMPARE(icons.iconNames(), QStringList({"Flag", "Bar", "Dot", "Flag"}));
    QVERIFY(icons.icon(QStringLiteral("Missing")).isNull());
    QVERIFY(icons.icon(QStringLiteral("flag")).isNull()); // names are case-sensitive
    // Of two components with one name the first is used: it has five states.
    QIcon flag = icons.icon(QStringLiteral("Flag"));
    QVERIFY(!flag.isNull());
    QCOMPARE(engineOf(flag)->renderer()->stateCount(), 5);
}

void tst_DCStyleIcons::unreadable()
{
    DCStyleIcons icons(QStringLiteral(VORLIN_TEST_DATA "/dcstyle/no-such.design"));
    QVERIFY(icons.iconNames().isEmpty());
    QVERIFY(icons.icon(QStringLiteral("Flag")).isNull());
}

void tst_DCStyleIcons::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("normal") << int(QIcon::Normal) << int(QIcon::Off) << QColor(Qt::red);
    QTest::newRow("selected") << int(QIcon::Selected) << int(QIcon::Off) << QColor(Qt::green);
    QTest::newRow("active") << int(QIcon::Active) << int(QIcon::Off) << QColor(Qt::blue);
    QTest::newRow("disabled") << int(QIcon::Disabled) << int(QIcon::Off) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("disabled and on") << int(QIcon::Disabled) << int(QIcon::On) << QColor(Qt::yellow);
}

void tst_DCStyleIcons::modes()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QColor, colour);
    DCStyleIcons icons(fixture());
    QIcon flag = icons.icon(QStringLiteral("Flag"));
    const QImage image = engineOf(flag)->pixmap(QSize(20, 10), QIcon::Mode(mode), QIcon::State(state)).toImage();
    QCOMPARE(image.size(), QSize(20, 10));
    QCOMPARE(image.pixelColor(10, 5), colour);

    // A component without the mode's state shows its first.
    QIcon bar = icons.icon(QStringLiteral("Bar"));
    engineOf(bar)->pixmap(QSize(20, 10), QIcon::Mode(mode), QIcon::State(state));
    QCOMPARE(engineOf(bar)->renderer()->currentStateIndex(), 0);
}

void tst_DCStyleIcons::themes()
{
    DCStyleIcons icons(fixture());
    QIcon dark = icons.icon(QStringLiteral("Bar"), QStringLiteral("Dark"));
    // An empty theme text is contained in every name: back to the first theme.
    QIcon light = icons.icon(QStringLiteral("Bar"), QString());
    QCOMPARE(engineOf(light)->pixmap(QSize(20, 10), QIcon::Normal, QIcon::Off).toImage().pixelColor(10, 5),
            QColor(Qt::white));
    // The earlier icon keeps its own dark copy.
    QCOMPARE(engineOf(dark)->pixmap(QSize(20, 10), QIcon::Normal, QIcon::Off).toImage().pixelColor(10, 5),
            QColor(Qt::black));
    // A theme that matches nothing leaves the current one.
    QIcon still = icons.icon(QStringLiteral("Bar"), QStringLiteral("Purple"));
    QCOMPARE(engineOf(still)->pixmap(QSize(20, 10), QIcon::Normal, QIcon::Off).toImage().pixelColor(10, 5),
            QColor(Qt::white));
}

void tst_DCStyleIcons::fixedScale()
{
    DCStyleIcons icons(fixture());
    icons.setResizable(false);
    QIcon flag = icons.icon(QStringLiteral("Flag"));
    DCStyleIconEngine *engine = engineOf(flag);
    // 20 x 10 into 40 x 40: the larger ratio covers the square, clipped to it.
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        engine->paint(&painter, QRect(0, 0, 40, 40), QIcon::Normal, QIcon::Off);
    }
    QCOMPARE(engine->renderScale(), 4.0);
    QCOMPARE(image.pixelColor(39, 39), QColor(Qt::red));
    QCOMPARE(image.pixelColor(41, 20), QColor(Qt::white));
    QCOMPARE(engine->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), QSize(40, 20));
    // Through QIcon the rectangle is the actual size: scale 2.
    QImage viaIcon(40, 40, QImage::Format_ARGB32);
    viaIcon.fill(Qt::white);
    {
        QPainter painter(&viaIcon);
        flag.paint(&painter, QRect(0, 0, 40, 40));
    }
    QCOMPARE(engine->renderScale(), 2.0);
}

void tst_DCStyleIcons::sizes()
{
    DCStyleIcons icons(fixture());
    icons.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QIcon free = icons.icon(QStringLiteral("Flag"));
    QCOMPARE(engineOf(free)->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), QSize(40, 40));
    // The settings reach only icons made afterwards.
    icons.setResizable(false);
    QCOMPARE(engineOf(free)->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), QSize(40, 40));
    QIcon fixed = icons.icon(QStringLiteral("Flag"));
    QCOMPARE(engineOf(fixed)->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), QSize(40, 20));

    // A copy made by detaching gets a renderer of its own.
    QScopedPointer<QIconEngine> clone(engineOf(free)->clone());
    auto *copy = static_cast<DCStyleIconEngine *>(clone.data());
    QVERIFY(copy->renderer() != engineOf(free)->renderer());
    QCOMPARE(copy->actualSize(QSize(40, 40), QIcon::Normal, QIcon::Off), QSize(40, 40));
    QCOMPARE(copy->pixmap(QSize(20, 10), QIcon::Selected, QIcon::Off).toImage().pixelColor(5, 5), QColor(Qt::green));
}

void tst_DCStyleIcons::transparentPixmap()
{
    QIcon dot;
    {
        DCStyleIcons icons(fixture());
        dot = icons.icon(QStringLiteral("Dot"));
    }
    // The icon outlives its icon set.
    const QImage image = engineOf(dot)->pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off).toImage();
    QCOMPARE(image.size(), QSize(20, 20));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
    QCOMPARE(image.pixelColor(15, 15).alpha(), 0);
}

QTEST_MAIN(tst_DCStyleIcons)
#include "tst_dcstyle_icons.moc"
