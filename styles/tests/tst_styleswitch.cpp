// A ribbon window whose backstage was built under one style and shown under another, as when a
// program starts in its default style and then applies the one the user saved.
#include <QtTest/QtTest>
#include <functional>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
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
#include <VorlinStyle/FluentColorizedStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/VisualStudio2019Style.h>
#include <VorlinStyle/WindowsUIStyle.h>

#include "style/CommonStyle_p.h"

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

// The private of a style, for its class palettes.
struct Peek : CommonStyle
{
    static CommonStylePrivate *d(QStyle *style) { return static_cast<CommonStyle *>(style)->*(&Peek::vln_d_ptr); }
};

CommonStylePrivate *privateOf(QStyle *style)
{
    return Peek::d(style);
}

// Every brush and which roles are marked as set.
bool samePalette(const QPalette &a, const QPalette &b, QString *where)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            if (a.brush(g, QPalette::ColorRole(r)) != b.brush(g, QPalette::ColorRole(r))) {
                *where = QStringLiteral("group %1 role %2: %3 against %4")
                                 .arg(int(g))
                                 .arg(r)
                                 .arg(a.color(g, QPalette::ColorRole(r)).name(),
                                         b.color(g, QPalette::ColorRole(r)).name());
                return false;
            }
        }
    }
    if (a.resolveMask() != b.resolveMask()) {
        *where = QStringLiteral("resolve mask %1 against %2").arg(a.resolveMask(), 0, 16).arg(b.resolveMask(), 0, 16);
        return false;
    }
    return true;
}

// A program's palette: every role in shades of one colour.
QPalette tinted(const QColor &base)
{
    QPalette p;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        p.setColor(QPalette::ColorRole(r), base.lighter(80 + 7 * r));
    return p;
}

StyleMaker common()
{
    return []() -> QStyle * {
        auto *style = new CommonStyle;
        style->setAnimationEnabled(false);
        return style;
    };
}

// The styles drawn from a design, and the painted ones, by row name.
QList<QPair<const char *, StyleMaker>> designStyles()
{
    return {
            {"WindowsUI Light", themed<WindowsUIStyle>(WindowsUIStyle::Light)},
            {"WindowsUI Dark", themed<WindowsUIStyle>(WindowsUIStyle::Dark)},
            {"Microsoft365 Light", themed<Microsoft365Style>(Microsoft365Style::Light)},
            {"Microsoft365 Dark", themed<Microsoft365Style>(Microsoft365Style::Dark)},
            {"FluentColorized Light", themed<FluentColorizedStyle>(FluentColorizedStyle::Light)},
            {"FluentColorized Dark", themed<FluentColorizedStyle>(FluentColorizedStyle::Dark)},
            {"FluentColorized Blue", themed<FluentColorizedStyle>(FluentColorizedStyle::Blue)},
            {"FluentColorized LightBlue", themed<FluentColorizedStyle>(FluentColorizedStyle::LightBlue)},
            {"FluentColorized Red", themed<FluentColorizedStyle>(FluentColorizedStyle::Red)},
    };
}

QList<QPair<const char *, StyleMaker>> paintedStyles()
{
    return {
            {"Photoshop Black", themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::Black)},
            {"Office2016 Colorful", themed<Office2016Style>(Office2016Style::Colorful)},
            {"VisualStudio2019 Dark", themed<VisualStudio2019Style>(VisualStudio2019Style::Dark)},
            {"Office2013 Dark", themed<Office2013Style>(Office2013Style::Dark)},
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
    // the font of a start before any style put one in
    void initTestCase() { m_startFont = QApplication::font(); }
    void cleanup() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void backstageTakesTheNewStyle_data();
    void backstageTakesTheNewStyle();
    void currentCommandReads_data();
    void currentCommandReads();
    void classPalettesFollowTheApplicationPalette_data();
    void classPalettesFollowTheApplicationPalette();
    void switchLeavesNothingBehind_data();
    void switchLeavesNothingBehind();
    void programFontSurvivesSwitches_data();
    void programFontSurvivesSwitches();
    void programClassFontsSurviveSwitches_data();
    void programClassFontsSurviveSwitches();
    void repolishedStyleLeavesNoFontsBehind_data();
    void repolishedStyleLeavesNoFontsBehind();
    void calendarWeekendFollowsSwitches_data() { switchLeavesNothingBehind_data(); }
    void calendarWeekendFollowsSwitches();

private:
    QFont m_startFont;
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

void tst_StyleSwitch::classPalettesFollowTheApplicationPalette_data()
{
    QTest::addColumn<StyleMaker>("style");
    QTest::addColumn<bool>("programPalette");
    const QList<QPair<const char *, StyleMaker>> styles = {
            {"Office2016 Black", themed<Office2016Style>(Office2016Style::Black)},
            {"Office2013 Dark", themed<Office2013Style>(Office2013Style::Dark)},
            {"VisualStudio2019 Dark", themed<VisualStudio2019Style>(VisualStudio2019Style::Dark)},
            {"Photoshop Black", themed<AdobePhotoshopStyle>(AdobePhotoshopStyle::Black)},
            {"FluentColorized Blue", themed<FluentColorizedStyle>(FluentColorizedStyle::Blue)},
    };
    for (const auto &s : styles) {
        QTest::newRow(qPrintable(QStringLiteral("%1, style's palette").arg(QLatin1String(s.first))))
                << s.second << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, program's palette").arg(QLatin1String(s.first))))
                << s.second << true;
    }
}

// The class palettes a style installs start from the application palette: the style's own (set in the middle of
// polishing) or the program's, and a program's palette changed later is what the next polish starts from. Each
// time they are those of a style that never built them before.
void tst_StyleSwitch::classPalettesFollowTheApplicationPalette()
{
    QFETCH(StyleMaker, style);
    QFETCH(bool, programPalette);
    const QPalette saved = QApplication::palette();
    const bool savedSet = QCoreApplication::testAttribute(Qt::AA_SetPalette);
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(saved);
        QCoreApplication::setAttribute(Qt::AA_SetPalette, savedSet);
    });

    if (programPalette) {
        QApplication::setPalette(tinted(QColor(0xB0, 0x30, 0x30)));
    } else {
        QApplication::setPalette(tinted(QColor(0x30, 0x30, 0xB0)));
        QCoreApplication::setAttribute(Qt::AA_SetPalette, false);
    }
    install(style);
    QPointer<QStyle> installed = QApplication::style();
    QVERIFY(installed);
    CommonStylePrivate *d = privateOf(installed);

    auto matchesFresh = [&](const char *when) {
        std::unique_ptr<QStyle> fresh(style());
        const QMap<QString, QPalette> expected = privateOf(fresh.get())->getPaletteList();
        const QMap<QString, QPalette> list = d->getPaletteList();
        if (expected.isEmpty() || list.keys() != expected.keys())
            return QStringLiteral("%1: %2 classes against %3")
                    .arg(QLatin1String(when))
                    .arg(list.size())
                    .arg(expected.size());
        QString where;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (!samePalette(list.value(it.key()), *it, &where))
                return QStringLiteral("%1: %2 listed, %3").arg(QLatin1String(when), it.key(), where);
            if (!samePalette(QApplication::palette(it.key().toLatin1().constData()), *it, &where))
                return QStringLiteral("%1: %2 installed, %3").arg(QLatin1String(when), it.key(), where);
        }
        return QString();
    };
    QString mismatch = matchesFresh("installed");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QMap<QString, QPalette> before = d->getPaletteList();

    // The program sets a palette of its own; the style is polished again, as a look change does.
    QApplication::setPalette(tinted(QColor(0x30, 0x90, 0x40)));
    installed->unpolish(qApp);
    installed->polish(qApp);
    mismatch = matchesFresh("polished again");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QMap<QString, QPalette> after = d->getPaletteList();
    bool moved = false;
    QString where;
    for (auto it = after.cbegin(); it != after.cend() && !moved; ++it)
        moved = !samePalette(before.value(it.key()), *it, &where);
    QVERIFY2(moved, "no class palette took anything from the program's palette");
}

namespace {

// What the application holds for widgets to resolve against: its font and palette, and those of the classes
// either style lists.
struct ApplicationLook
{
    QFont font;
    QPalette palette;
    QMap<QString, QFont> classFonts;
    QMap<QString, QPalette> classPalettes;

    static ApplicationLook take(const QStringList &classes)
    {
        ApplicationLook look;
        look.font = QApplication::font();
        look.palette = QApplication::palette();
        for (const QString &name : classes) {
            const QByteArray className = name.toLatin1();
            look.classFonts.insert(name, QApplication::font(className.constData()));
            look.classPalettes.insert(name, QApplication::palette(className.constData()));
        }
        return look;
    }

    QString differenceFrom(const ApplicationLook &o) const
    {
        if (font != o.font)
            return QStringLiteral("application font %1 against %2").arg(font.toString(), o.font.toString());
        QString where;
        // Only the colours: Qt marks the roles it resolves on its own.
        auto sameColours = [&where](const QPalette &a, const QPalette &b) {
            QPalette x = a, y = b;
            x.setResolveMask(0);
            y.setResolveMask(0);
            return samePalette(x, y, &where);
        };
        if (!sameColours(palette, o.palette))
            return QStringLiteral("application palette, %1").arg(where);
        for (auto it = classFonts.cbegin(); it != classFonts.cend(); ++it) {
            if (*it != o.classFonts.value(it.key()))
                return QStringLiteral("%1 font %2 against %3")
                        .arg(it.key(), it->toString(), o.classFonts.value(it.key()).toString());
        }
        for (auto it = classPalettes.cbegin(); it != classPalettes.cend(); ++it) {
            if (!sameColours(*it, o.classPalettes.value(it.key())))
                return QStringLiteral("%1 palette, %2").arg(it.key(), where);
        }
        return QString();
    }
};

QStringList listedClasses(const QList<StyleMaker> &makers)
{
    QStringList classes;
    for (const StyleMaker &make : makers) {
        std::unique_ptr<QStyle> style(make());
        classes << privateOf(style.get())->getFontList().keys() << privateOf(style.get())->getPaletteList().keys();
    }
    classes.removeDuplicates();
    return classes;
}

} // namespace

void tst_StyleSwitch::switchLeavesNothingBehind_data()
{
    QTest::addColumn<StyleMaker>("first");
    QTest::addColumn<StyleMaker>("second");
    const auto designs = designStyles();
    const auto painted = paintedStyles();
    auto add = [](const char *a, const StyleMaker &first, const char *b, const StyleMaker &second) {
        QTest::newRow(qPrintable(QStringLiteral("%1 -> %2").arg(QLatin1String(a), QLatin1String(b))))
                << first << second;
    };
    for (int i = 0; i < designs.size(); ++i) {
        const auto &design = designs.at(i);
        const auto &paint = painted.at(i % painted.size());
        add(design.first, design.second, paint.first, paint.second);
        add(paint.first, paint.second, design.first, design.second);
        add(design.first, design.second, "Common", common());
        add("Common", common(), design.first, design.second);
    }
    // from one design to another
    add("WindowsUI Dark", designs.at(1).second, "FluentColorized LightBlue", designs.at(7).second);
    add("FluentColorized LightBlue", designs.at(7).second, "Microsoft365 Light", designs.at(2).second);
}

// After a switch the application holds what a start with the second style holds: no font, highlight or class
// colour of the first style stays behind.
void tst_StyleSwitch::switchLeavesNothingBehind()
{
    QFETCH(StyleMaker, first);
    QFETCH(StyleMaker, second);
    const QStringList classes = listedClasses({first, second});

    install(second);
    const ApplicationLook fresh = ApplicationLook::take(classes);
    QApplication::setStyle(QStringLiteral("Fusion"));

    install(first);
    install(second);
    const ApplicationLook switched = ApplicationLook::take(classes);
    const QString difference = switched.differenceFrom(fresh);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (!qobject_cast<DCStyle *>(QApplication::style()))
        QCOMPARE(switched.font, m_startFont);

    // A class the second style does not list resolves against the application palette and font, as at a
    // start; this holds even where a leftover of an earlier row also sits in the reference.
    const QStringList own = listedClasses({second});
    QPalette application = switched.palette;
    application.setResolveMask(0);
    for (const QString &name : classes) {
        if (own.contains(name))
            continue;
        QPalette palette = switched.classPalettes.value(name);
        palette.setResolveMask(0);
        QString where;
        QVERIFY2(samePalette(palette, application, &where), qPrintable(QStringLiteral("%1: %2").arg(name, where)));
        QCOMPARE(switched.classFonts.value(name), switched.font);
    }
}

void tst_StyleSwitch::programFontSurvivesSwitches_data()
{
    QTest::addColumn<StyleMaker>("design");
    QTest::addColumn<StyleMaker>("next");
    QTest::addColumn<bool>("setWhileInstalled");
    const auto designs = designStyles();
    const QList<QPair<const char *, StyleMaker>> nexts
            = {{"Common", common()}, paintedStyles().first(), {"WindowsUI Dark", designs.at(1).second}};
    for (const auto &design : {designs.at(1), designs.at(2), designs.at(7)}) {
        for (const auto &next : nexts) {
            if (QLatin1String(next.first) == QLatin1String(design.first))
                continue;
            for (bool whileInstalled : {false, true}) {
                QTest::newRow(qPrintable(
                        QStringLiteral("%1 -> %2, set %3")
                                .arg(QLatin1String(design.first), QLatin1String(next.first),
                                        whileInstalled ? QStringLiteral("while installed") : QStringLiteral("before"))))
                        << design.second << next.second << whileInstalled;
            }
        }
    }
}

// A font the program set itself is the program's: set before a design style it comes back when the style
// goes, set while the style is installed it stays; and once no design style is installed it is the
// application font.
void tst_StyleSwitch::programFontSurvivesSwitches()
{
    QFETCH(StyleMaker, design);
    QFETCH(StyleMaker, next);
    QFETCH(bool, setWhileInstalled);
    const QFont saved = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setFont(saved);
    });
    QFont program(QStringLiteral("Serif"));
    program.setPointSize(17);
    program.setItalic(true);

    if (!setWhileInstalled)
        QApplication::setFont(program);
    install(design);
    QVERIFY2(QApplication::font() != program, "the design style put no font of its own in");
    if (setWhileInstalled) {
        QApplication::setFont(program);
        QCOMPARE(QApplication::font(), program);
    }
    install(next);
    const bool nextIsDesign = qobject_cast<DCStyle *>(QApplication::style()) != nullptr;
    if (nextIsDesign)
        QVERIFY(QApplication::font() != program);
    else
        QCOMPARE(QApplication::font(), program);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCOMPARE(QApplication::font(), program);
}

void tst_StyleSwitch::programClassFontsSurviveSwitches_data()
{
    programFontSurvivesSwitches_data();
}

// A class font the program set is the program's too: a style that sets a font of its own for the class shows
// that one while it is installed, any other style leaves the program's in effect over its application font,
// and the style going gives the program's back to the next one, whether it was set before a design style came
// or while one was installed. (Qt's own styles get the platform's class fonts: setStyle puts those in.)
void tst_StyleSwitch::programClassFontsSurviveSwitches()
{
    QFETCH(StyleMaker, design);
    QFETCH(StyleMaker, next);
    QFETCH(bool, setWhileInstalled);
    const QFont saved = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Drops every class font as well.
        QApplication::setFont(saved);
    });
    // One class the design styles give a font of their own, one they leave to the application font.
    const QStringList classes = {QStringLiteral("QHeaderView"), QStringLiteral("QPushButton")};

    // What each style shows for the classes when the program set none.
    install(design);
    const ApplicationLook designLook = ApplicationLook::take(classes);
    QVERIFY(privateOf(QApplication::style())->getFontList().contains(classes.at(0)));
    QVERIFY(!privateOf(QApplication::style())->getFontList().contains(classes.at(1)));
    install(next);
    const ApplicationLook nextLook = ApplicationLook::take(classes);
    QApplication::setStyle(QStringLiteral("Fusion"));

    QMap<QString, QFont> program;
    for (const QString &name : classes) {
        QFont font(QStringLiteral("Serif"));
        font.setPointSize(name == classes.at(0) ? 15 : 19);
        font.setItalic(true);
        program.insert(name, font);
    }
    auto setProgramFonts = [&] {
        for (auto it = program.cbegin(); it != program.cend(); ++it)
            QApplication::setFont(it.value(), it.key().toLatin1().constData());
    };
    auto verifyShown = [&](const ApplicationLook *styleLook, const char *when) {
        const QMap<QString, QFont> listed
                = styleLook ? privateOf(QApplication::style())->getFontList() : QMap<QString, QFont>();
        for (const QString &name : classes) {
            const QFont expected = listed.contains(name) ? styleLook->classFonts.value(name) : program.value(name);
            const QFont shown = QApplication::font(name.toLatin1().constData());
            QVERIFY2(shown == expected,
                    qPrintable(QStringLiteral("%1, %2: %3 against %4")
                                       .arg(QLatin1String(when), name, shown.toString(), expected.toString())));
        }
    };

    if (!setWhileInstalled)
        setProgramFonts();
    install(design);
    if (setWhileInstalled) {
        setProgramFonts();
        verifyShown(nullptr, "set while the design style is installed");
    } else {
        verifyShown(&designLook, "design style installed");
    }
    if (QTest::currentTestFailed())
        return;
    install(next);
    verifyShown(&nextLook, "next style installed");
    if (QTest::currentTestFailed())
        return;
    install(design);
    verifyShown(&designLook, "design style installed again");
}

void tst_StyleSwitch::repolishedStyleLeavesNoFontsBehind_data()
{
    QTest::addColumn<StyleMaker>("first");
    QTest::addColumn<StyleMaker>("second");
    const auto designs = designStyles();
    const auto painted = paintedStyles();
    QTest::newRow("Office2016 Colorful -> Microsoft365 Light") << painted.at(1).second << designs.at(2).second;
    QTest::newRow("WindowsUI Dark -> Common") << designs.at(1).second << common();
    QTest::newRow("Photoshop Black -> FluentColorized LightBlue") << painted.at(0).second << designs.at(7).second;
}

// A style polished a second time without an unpolish between finds its own class fonts in place: they are not
// the program's, and the next style does not get them.
void tst_StyleSwitch::repolishedStyleLeavesNoFontsBehind()
{
    QFETCH(StyleMaker, first);
    QFETCH(StyleMaker, second);
    const QStringList classes = listedClasses({first, second});
    install(second);
    const ApplicationLook fresh = ApplicationLook::take(classes);
    QApplication::setStyle(QStringLiteral("Fusion"));

    install(first);
    QApplication::style()->polish(qApp);
    install(second);
    const QString difference = ApplicationLook::take(classes).differenceFrom(fresh);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The weekend days' colour a style fits to its background goes with the style: after a switch the
// calendar's weekend is what a calendar made under the second style shows, and Qt's own red once the
// suite's styles are gone.
void tst_StyleSwitch::calendarWeekendFollowsSwitches()
{
    QFETCH(StyleMaker, first);
    QFETCH(StyleMaker, second);
    const auto sunday = [](const QCalendarWidget &calendar) {
        return calendar.weekdayTextFormat(Qt::Sunday).foreground().color();
    };
    install(second);
    QColor fresh;
    {
        QCalendarWidget calendar;
        calendar.show();
        QCoreApplication::processEvents();
        fresh = sunday(calendar);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    install(first);
    QCalendarWidget calendar;
    calendar.show();
    QCoreApplication::processEvents();
    install(second);
    QCOMPARE(sunday(calendar), fresh);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCoreApplication::processEvents();
    QCOMPARE(sunday(calendar), QColor(Qt::red));
    QCOMPARE(calendar.weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
}

QTEST_MAIN(tst_StyleSwitch)
#include "tst_styleswitch.moc"
