/*
 * Provides a main window that holds the ribbon bar in the menu widget slot, and loads the ribbon's
 * translation for the application. Constructing a window triggers the translation load, and a
 * file-wide flag makes one successful load serve the whole process.
 */
#include "mainwindow/RibbonMainWindow.h"

#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

RibbonMainWindow::RibbonMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // An empty country selects by the user's interface languages. The result is not needed:
    // without a match the source texts stay.
    RibbonBar::loadTranslation(QString());
    setObjectName(QStringLiteral("RibbonMainWindow"));
}

RibbonMainWindow::~RibbonMainWindow()
{
}

// Creates the bar on first use, which is why a const getter has to cast the const away. If the
// menu slot holds some other widget, the result is null and nothing is replaced.
RibbonBar *RibbonMainWindow::ribbonBar() const
{
    if (QWidget *menu = menuWidget())
        return qobject_cast<RibbonBar *>(menu);
    RibbonMainWindow *self = const_cast<RibbonMainWindow *>(this);
    RibbonBar *bar = new RibbonBar(self);
    self->setMenuWidget(bar);
    return bar;
}

void RibbonMainWindow::setRibbonBar(RibbonBar *ribbonBar)
{
    // QMainWindow takes ownership of the bar passed in.
    setMenuWidget(ribbonBar);
}

void RibbonMainWindow::setCentralWidget(QStyle *)
{
}

void RibbonMainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

const char *getRibbonVersion()
{
    return "8.0.0";
}

// -- translations ------------------------------------------------------------------------------------------

static bool vln_ribbonTranslationInstalled = false;

static const char *const vln_ribbonLocales[] = {"pl_PL", "fr_FR", "it_IT", "de_DE", "ru_RU", "zh_CN"};

bool RibbonBar::loadTranslation(const QString &country)
{
    // After one successful load, later calls return true at once, whatever country they name. A
    // failed call leaves the flag unset, so it can be tried again.
    if (vln_ribbonTranslationInstalled)
        return true;
    const QString folder = QStringLiteral(":/translations/ribbon");
    if (!country.isEmpty()) {
        // Only the shipped locales: the name becomes part of a file path.
        bool known = false;
        for (const char *locale : vln_ribbonLocales)
            known = known || country == QLatin1String(locale);
        if (!known) {
            qWarning("RibbonBar::loadTranslation: no translation for \"%s\"", qPrintable(country));
            return false;
        }
    }
    // The application object becomes the parent, so an installed translator outlives the window
    // that caused the load.
    QTranslator *translator = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    if (!country.isEmpty()) {
        loaded = translator->load(country, folder);
    } else {
        // Languages come in the user's order of preference, and the first one with a matching file
        // ends the search.
        const QStringList languages = QLocale().uiLanguages();
        for (const QString &entry : languages) {
            if (translator->load(QLocale(entry), QString(), QString(), folder, QString())) {
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    vln_ribbonTranslationInstalled = true;
    return true;
}

VORLIN_END_NAMESPACE
