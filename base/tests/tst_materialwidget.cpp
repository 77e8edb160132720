#include <QtTest/QtTest>

#include <VorlinBase/MaterialWidget.h>
#include <VorlinBase/WindowTitleBar.h>

VORLIN_USE_NAMESPACE

class CountingMaterial : public MaterialWidget
{
public:
    using MaterialWidget::MaterialWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        MaterialWidget::paintEvent(e);
    }
};

static bool near(QRgb a, QRgb b, int tolerance = 2)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
            && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// The tile pixel the material should hold: tint at its opacity, then noise at its opacity over it.
static QRgb expectedTile(const QColor &tint, double tintOpacity, QRgb noise, double noiseOpacity)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setOpacity(tintOpacity);
    p.fillRect(image.rect(), tint);
    p.setOpacity(noiseOpacity);
    p.fillRect(image.rect(), QColor::fromRgba(noise));
    p.end();
    return image.pixel(0, 0);
}

class tst_MaterialWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults()
    {
        const bool nativeSiblings = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        MaterialWidget m;
        QCOMPARE(m.blendType(), MaterialWidget::InAppBlend);
        QCOMPARE(m.tintOpacity(), 0.7);
        QCOMPARE(m.noiseOpacity(), 0.04);
        QCOMPARE(m.tintColor(), m.palette().color(QPalette::Base));
        QVERIFY(!m.autoFillBackground());
        QCOMPARE(m.backgroundRole(), QPalette::Base);
        // constructing a material leaves the application's attributes alone
        QCOMPARE(QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings), nativeSiblings);
    }

    void tileColour()
    {
        const QImage noise(QStringLiteral(":/res/acrylic_noise.png"));
        if (noise.isNull())
            QSKIP("the noise picture is not built in");
        MaterialWidget m;
        m.setTintColor(QColor(200, 40, 40));
        const QImage tile = m.createAcrylicBrush().textureImage();
        QCOMPARE(tile.size(), QSize(64, 64));
        for (const QPoint &p : {QPoint(0, 0), QPoint(17, 40), QPoint(63, 63)})
            QVERIFY(near(tile.pixel(p), expectedTile(QColor(200, 40, 40), 0.7, noise.pixel(p), 0.04)));

        m.setTintColor(Qt::transparent);
        QCOMPARE(m.palette().color(QPalette::Base), QColor(Qt::transparent));
        QCOMPARE(m.tintColor(), QColor(Qt::transparent));
        const QImage bare = m.createAcrylicBrush().textureImage();
        QVERIFY(near(bare.pixel(5, 5), expectedTile(Qt::transparent, 0.7, noise.pixel(5, 5), 0.04)));
    }

    void disabledBlendPaintsNothing()
    {
        MaterialWidget m;
        m.resize(40, 30);
        m.setBlendType(MaterialWidget::DisabledBlend);
        QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(1, 2, 3));
        {
            QPainter p(&image);
            m.paintBackground(&p, QRegion());
        }
        QCOMPARE(image.pixel(20, 15), qRgb(1, 2, 3));
        QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));

        // background blend without a title bar: the tile over the whole widget for an empty region
        m.setBlendType(MaterialWidget::BackgroundBlend);
        m.setTintColor(QColor(0, 0, 250));
        m.setTintOpacity(1.0);
        {
            QPainter p(&image);
            m.paintBackground(&p, QRegion());
        }
        QVERIFY(qBlue(image.pixel(39, 29)) > 200);
        QVERIFY(qBlue(image.pixel(0, 0)) > 200);
    }

    void updatesOnlyOnChange()
    {
        QWidget window;
        window.resize(200, 100);
        CountingMaterial *m = new CountingMaterial(&window);
        m->setGeometry(10, 10, 100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(m->paints > 0);
        QCoreApplication::processEvents();
        m->paints = 0;
        m->setTintOpacity(0.7);
        m->setNoiseOpacity(0.04);
        m->setBlendType(MaterialWidget::InAppBlend);
        QTest::qWait(30);
        QCOMPARE(m->paints, 0);
        m->setTintColor(m->tintColor()); // always repaints
        QTRY_VERIFY(m->paints > 0);
    }

    void inAppBlendGrabsWhatLiesBehind()
    {
        QWidget window;
        window.resize(200, 100);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(250, 0, 0));
        window.setPalette(pal);
        MaterialWidget *m = new MaterialWidget(&window);
        m->setGeometry(10, 10, 100, 50);
        m->setTintColor(Qt::transparent);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(m->backgroundBuffer().size(), QSize(100, 50));
        QTRY_VERIFY(qRed(m->backgroundBuffer().pixel(50, 25)) > 200);
        QVERIFY(!m->blurredImage().isNull());
        QVERIFY(qRed(m->blurredImage().pixel(50, 25)) > 150);
        m->resize(60, 30);
        QTRY_COMPARE(m->backgroundBuffer().size(), QSize(60, 30));
        QTRY_COMPARE(m->blurredImage().size(), QSize(60, 30));
    }

    void backgroundBlendAsksTheTitleBar()
    {
        QWidget window;
        window.resize(200, 100);
        MaterialWidget *m = new MaterialWidget(&window);
        m->setGeometry(10, 10, 100, 50);
        m->setBlendType(MaterialWidget::BackgroundBlend);
        m->setTintColor(QColor(0, 250, 0));
        m->setTintOpacity(0.5);
        WindowTitleBar *tb = WindowTitleBar::get(&window);
        tb->setBackdropWindowEffect(BackdropAcrylic);
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            m->paintBackground(&p, QRegion());
        }
        // no wallpaper here: the backdrop is transparent and only the half-opaque tile remains
        QVERIFY(qGreen(image.pixel(50, 25)) > 200);
        QVERIFY(qRed(image.pixel(50, 25)) > 100);
    }
};

QTEST_MAIN(tst_MaterialWidget)
#include "tst_materialwidget.moc"
