// A ribbon window whose backstage was built under one style and shown under another, as when a
// program starts in its default style and then applies the one the user saved.
#include <QtTest/QtTest>
#include <functional>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinRibbon/RibbonBackstagePage.h>
#include <VorlinRibbon/RibbonBackstageView.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/VisualStudio2019Style.h>

VORLIN_USE_NAMESPACE

using StyleMaker = std::function<QStyle *()>;
Q_DECLARE_METATYPE(StyleMaker)

namespace {

template<class S, class T>
StyleMaker themed(T theme)
{
    return [theme]() -> QStyle * {
        auto *style = new S;
        style->setTheme(theme);
        style->setAnimationEnabled(false);
        return style;
    };
}

void install(const StyleMaker &make)
{
    QApplication::setStyle(make());
    QCoreApplication::processEvents();
}

// A window with an open backstage: a command, a page with a label and the page's command.
struct BackstageWindow
{
    RibbonMainWindow window;
    QPointer<RibbonBackstageView> view;
    QPointer<QLabel> label;
    QAction *page = nullptr;

    // `before` runs once the window exists, before anything of the ribbon is made: a program that
    // applies its default style first thing
    explicit BackstageWindow(const std::function<void()> &before = {})
    {
        if (before)
            before();
        window.ribbonBar()->addPage(QStringLiteral("Home"));
        window.ribbonBar()->addSystemButton(QIcon(), QStringLiteral("&File"));
        view = new RibbonBackstageView(&window);
        view->addAction(QIcon(), QStringLiteral("&Save"));
        auto *info = new RibbonBackstagePage(&window);
        info->setWindowTitle(QStringLiteral("Info"));
        label = new QLabel(QStringLiteral("Information about document"), info);
        (new QVBoxLayout(info))->addWidget(label);
        page = view->addPage(info);
        view->setActivePage(info);
        window.resize(800, 500);
        view->open();
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([this]() { return view->isVisible(); });
    }
    QWidget *menu() const
    {
        for (QWidget *w : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->inherits("Vorlin::RibbonBackstageViewMenu"))
                return w;
        }
        return nullptr;
    }
};

} // namespace

class tst_StyleSwitch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void backstageTakesTheNewStyle_data();
    void backstageTakesTheNewStyle();
    void currentCommandReads_data();
    void currentCommandReads();
};

void tst_StyleSwitch::backstageTakesTheNewStyle_data()
{
    QTest::addColumn<StyleMaker>("target");
    QTest::newRow("VisualStudio2019 Dark") << themed<VisualStudio2019Style>(VisualStudio2019Style::Dark);
    QTest::newRow("VisualStudio2019 Light") << themed<VisualStudio2019Style>(VisualStudio2019Style::Light);
    QTest::newRow("Microsoft365 Dark") << themed<Microsoft365Style>(Microsoft365Style::Dark);
    QTest::newRow("Photoshop Black") << themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::Black);
}

// The window exists under the style before, the backstage is built and opened under the program's
// default style, and the target style comes while the window is still hidden: every part of the
// backstage ends up with the colours a backstage built under the target style has.
void tst_StyleSwitch::backstageTakesTheNewStyle()
{
    QFETCH(StyleMaker, target);
    install(target);
    BackstageWindow switched([]() { install(themed<Office2016Style>(Office2016Style::Colorful)); });
    QCOMPARE(switched.label->palette().color(QPalette::WindowText), QColor(0x46, 0x46, 0x46));
    install(target);
    QVERIFY(switched.show());

    BackstageWindow fresh;
    QVERIFY(fresh.show());

    QWidget *menu = switched.menu();
    QVERIFY(menu);
    QVERIFY(fresh.menu());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Base, QPalette::Text}) {
        QCOMPARE(menu->palette().color(role), fresh.menu()->palette().color(role));
        QCOMPARE(switched.label->palette().color(role), fresh.label->palette().color(role));
        QCOMPARE(switched.view->palette().color(role), fresh.view->palette().color(role));
    }
    // and what the backstage shows reads on its ground
    const QColor ground = switched.view->palette().color(QPalette::Base);
    QVERIFY2(vln_contrastRatio(switched.label->palette().color(QPalette::WindowText), ground) >= 3.0,
            qPrintable(switched.label->palette().color(QPalette::WindowText).name()));
}

void tst_StyleSwitch::currentCommandReads_data()
{
    QTest::addColumn<StyleMaker>("style");
    QTest::addColumn<qreal>("dpr");
    const QList<QPair<const char *, StyleMaker>> styles = {
            {"Office2016 Colorful", themed<Office2016Style>(Office2016Style::Colorful)},
            {"Office2016 Black", themed<Office2016Style>(Office2016Style::Black)},
            {"Photoshop LightGray", themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::LightGray)},
            {"Photoshop DarkGray", themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::DarkGray)},
            {"Photoshop Black", themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::Black)},
            {"VisualStudio2019 Blue", themed<VisualStudio2019Style>(VisualStudio2019Style::Blue)},
            {"VisualStudio2019 Dark", themed<VisualStudio2019Style>(VisualStudio2019Style::Dark)},
            {"Microsoft365 Light", themed<Microsoft365Style>(Microsoft365Style::Light)},
            {"Microsoft365 Dark", themed<Microsoft365Style>(Microsoft365Style::Dark)},
    };
    for (const auto &s : styles) {
        for (qreal dpr : {1.0, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("%1@%2x").arg(QLatin1String(s.first)).arg(dpr))) << s.second << dpr;
    }
}

// The current command of the backstage is drawn on the style's highlight; its text must read
// there (3:1 at least between the fill and the strongest text pixel).
void tst_StyleSwitch::currentCommandReads()
{
    QFETCH(StyleMaker, style);
    QFETCH(qreal, dpr);
    install(style);
    BackstageWindow w;
    QVERIFY(w.show());
    QWidget *menu = w.menu();
    QVERIFY(menu);
    const QRect row = w.view->actionGeometry(w.page);
    QVERIFY(!row.isEmpty());

    QImage image(menu->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    menu->render(&image);
    // inside the row's outline
    const QRect pixels = QRect(row.topLeft() * dpr, row.size() * dpr).adjusted(3 * dpr, 2 * dpr, -3 * dpr, -2 * dpr);
    // the fill: the colour of most pixels of the row
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(fill))
            fill = it.key();
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, vln_contrastRatio(QColor(it.key()), QColor(fill)));
    QVERIFY2(best >= 3.0,
            qPrintable(QStringLiteral("best text contrast %1:1 on %2").arg(best).arg(QColor(fill).name())));
}

QTEST_MAIN(tst_StyleSwitch)
#include "tst_styleswitch.moc"
