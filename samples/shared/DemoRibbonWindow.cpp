/*
 * Provides the window that the ribbon samples build on: login, about and minimize buttons, an
 * Options menu, style and background switching, and storing of the ribbon layout. The constructor
 * creates the menus first, since later steps read the actions they hold. From then on user choices
 * arrive as signals; style and background entries carry their key in objectName(), which the slots
 * pass to applyStyleByName() and setBackground(). Those keys, together with the ribbon's own
 * state, are what writeSettings() stores and readSettings() brings back while auto-save is on.
 */
#include "DemoRibbonWindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QScreen>
#include <QtGui/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/RoundIcon.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinBase/ToggleSwitch.h>
#include <VorlinBase/ToolTip.h>
#include <VorlinBase/WindowTitleBar.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonQuickAccessBar.h>
#include <VorlinRibbon/RibbonSearchBar.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/OfficeStyle.h>
#include <VorlinStyle/VisualStudio2019Style.h>

#include "AboutDialog.h"

#include <cmath>

VORLIN_USE_NAMESPACE

namespace {

// The filter only narrows what the dialogs list. The format itself follows from the chosen file
// name, in isXmlFile().
const char *const layoutFilter = "XML (*.xml);;FastInfoset (*.fi)";

enum StyleClass { NoSuiteStyle, Photoshop, VisualStudio, Office2013, Office2016, Microsoft365 };

// Links a style key to a style class and one of its themes. The theme is a plain int because each
// class has a Theme enum of its own; installThemed() casts it back, so a row must pair a theme
// with the class it comes from.
struct StyleEntry
{
    const char *name;
    StyleClass styleClass;
    int theme;
};

// Each name must match, letter for letter, the name given to addStyle() in createOptions(),
// because applyStyleByName() finds the row by comparing the two.
const StyleEntry styleTable[] = {
        {"AdobePhotoshopLightGray", Photoshop, AdobePhotoshopStyle::LightGray},
        {"AdobePhotoshopGray", Photoshop, AdobePhotoshopStyle::Gray},
        {"AdobePhotoshopDarkGray", Photoshop, AdobePhotoshopStyle::DarkGray},
        {"AdobePhotoshopBlack", Photoshop, AdobePhotoshopStyle::Black},
        {"VisualStudioLight", VisualStudio, VisualStudio2019Style::Light},
        {"VisualStudioBlue", VisualStudio, VisualStudio2019Style::Blue},
        {"VisualStudioDark", VisualStudio, VisualStudio2019Style::Dark},
        {"Office2013White", Office2013, Office2013Style::White},
        {"Office2013Gray", Office2013, Office2013Style::Gray},
        {"Office2013Dark", Office2013, Office2013Style::Dark},
        {"Office2016Colorful", Office2016, Office2016Style::Colorful},
        {"Office2016White", Office2016, Office2016Style::White},
        {"Office2016DarkGray", Office2016, Office2016Style::DarkGray},
        {"Office2016Black", Office2016, Office2016Style::Black},
        {"Microsoft365Light", Microsoft365, Microsoft365Style::Light},
        {"Microsoft365Dark", Microsoft365, Microsoft365Style::Dark},
};

// Switches the application to style S with the given theme. If an S is already installed, it only
// gets the new theme. Otherwise a new one is made, given its theme and then installed, so widgets
// meet it with the theme already set. QApplication takes ownership of the installed style, so
// nothing is deleted here.
template<class S, class T>
void installThemed(int theme)
{
    S *style = qobject_cast<S *>(QApplication::style());
    if (!style)
        style = new S();
    style->setTheme(static_cast<T>(theme));
    if (QApplication::style() != style)
        QApplication::setStyle(style);
}

// The mark is set before the caller connects anything, and the callers listen to triggered(),
// which setChecked() does not emit. Building the menu therefore runs none of the slots.
QAction *addCheckable(QMenu *menu, const QString &text, bool checked)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

DemoRibbonWindow::DemoRibbonWindow(QWidget *parent) : RibbonMainWindow(parent, Qt::WindowFlags())
{
    // Read before this window changes the style: applyStyleByName() uses this name to get back to
    // "Default".
    m_defaultStyleName = QApplication::style()->objectName();
    // Once a ribbon exists the Qt style sits inside the suite's bare proxy, which has no name of
    // its own: remember the wrapped style, or "Default" could never be installed again.
    if (m_defaultStyleName.isEmpty()) {
        if (auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style()); proxy && proxy->baseStyle())
            m_defaultStyleName = proxy->baseStyle()->objectName();
    }
    // Must be set before updateStyleActions(), which looks for the menu entry of this name.
    m_styleName = QStringLiteral("Default");
    m_loggedIn = false;

    ToolTip::setWrapMode(ToolTip::LabelWrap);
    RibbonBar *bar = ribbonBar();
    bar->setLogoPixmap(QPixmap(QStringLiteral(":/res/your_company_logo.png")), Qt::AlignLeft);

    m_loginAction = bar->addTitleButton(SegoeMDL2Font::icon(SegoeMDL2Font::AddFriend, QColor()), tr("Switch User"));
    m_loginAction->setText(tr("Login"));
    connect(m_loginAction, SIGNAL(triggered()), this, SLOT(switchUser()));

    QAction *displayOptionsAction
            = bar->addTitleButton(SegoeMDL2Font::icon(SegoeMDL2Font::Settings, QColor()), tr("Ribbon Display Options"));
    connect(displayOptionsAction, SIGNAL(triggered()), this, SLOT(displayOptions()));

    QAction *aboutAction = bar->addAction(
            QIcon(QStringLiteral(":/shared/res/about.png")), tr("About"), Qt::ToolButtonIconOnly, nullptr);
    aboutAction->setToolTip(tr("Display program<br />information, version number and copyright"));
    connect(aboutAction, SIGNAL(triggered()), this, SLOT(about()));

    // The order counts: updateStyleActions() reads the menus and check marks that createOptions()
    // makes, and createSearchBar() offers two of its actions as suggestions.
    createOptions();
    updateStyleActions();
    createSearchBar();

    m_minimizeAction = bar->addAction(QIcon(QStringLiteral(":/shared/res/ribbonMinimize.png")),
            RibbonBar::tr_compatible(VlnRibbonMinimizeActionString), Qt::ToolButtonIconOnly, nullptr);
    m_minimizeAction->setStatusTip(tr("Show the tab titles on the Ribbon only"));
    m_minimizeAction->setShortcut(QKeySequence(tr("Ctrl+F1")));
    connect(m_minimizeAction, SIGNAL(triggered()), this, SLOT(maximizeToggle()));
    // The icon follows the ribbon's signal rather than the button's click, so it does not depend
    // on which control caused the change.
    connect(bar, SIGNAL(minimizationChanged(bool)), this, SLOT(minimizationChangedIcon(bool)));
    connect(bar->quickAccessBar(), SIGNAL(showCustomizeMenu(QMenu *)), this,
            SLOT(showQuickAccessCustomizeMenu(QMenu *)));
    connect(bar, SIGNAL(showRibbonContextMenu(QMenu *, QContextMenuEvent *)), this,
            SLOT(showRibbonContextMenu(QMenu *, QContextMenuEvent *)));

    // Works only after createOptions(), because the name is looked up among the entries of the
    // background menu.
    setBackground(QStringLiteral("treerings"));
    WindowTitleBar::get(this)->setBackdropWindowEffect(static_cast<BackdropWindowEffect>(1));
}

DemoRibbonWindow::~DemoRibbonWindow() = default;

QColor DemoRibbonWindow::paletteAccentColor(const QPalette &palette)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return palette.color(QPalette::Accent);
#else
    // Before 6.6 the selection colour is what the platform themes fill with their accent.
    return palette.color(QPalette::Highlight);
#endif
}

// Writes the palette role that paletteAccentColor() reads: Accent from Qt 6.6 on, Highlight
// before. An invalid colour leaves the palette as it was. Only the older branch also sets the
// colour of the selected text, since there the accent is the selection background.
void DemoRibbonWindow::setPaletteAccentColor(QPalette &palette, const QColor &color)
{
    if (!color.isValid())
        return;
    const QBrush brush(color, Qt::SolidPattern);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setBrush(QPalette::Accent, brush);
#else
    palette.setBrush(QPalette::Highlight, brush);
    // Selected text stays readable on whatever colour the user picked.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // Runs from 0 for black to 1 for white, with each channel first turned from sRGB into linear
    // light. Pure red gives 0.2126; 0.2626 squared is about 0.069, above the limit of 0.0525, so
    // the text is black. Pure blue gives 0.0722; 0.1222 squared is about 0.015, so the text is
    // white.
    const double luminance
            = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    // Black wins when it contrasts more than white: (L + 0.05) / 0.05 > 1.05 / (L + 0.05).
    const QColor text = (luminance + 0.05) * (luminance + 0.05) > 1.05 * 0.05 ? QColor(Qt::black) : QColor(Qt::white);
    palette.setBrush(QPalette::HighlightedText, QBrush(text, Qt::SolidPattern));
#endif
}

// Fills the Options menu and keeps in members the actions that other methods need. Some check
// marks are themselves the stored state: updateStyleActions() reads the scroll bar, dialog and
// animation marks, and currentBackgroundName() the checked background.
void DemoRibbonWindow::createOptions()
{
    RibbonBar *bar = ribbonBar();
    m_optionsMenu = bar->addMenu(tr("Options"));

    m_autoSaveAction = new ToggleSwitchAction(tr("&AutoSave (new)"), this);
    m_autoSaveAction->setCheckable(true);
    m_autoSaveAction->setChecked(false);
    m_optionsMenu->addAction(m_autoSaveAction);
    m_optionsMenu->addSeparator();

    m_backgroundMenu = new QMenu(bar);
    // One connection on the menu serves all the backgrounds, and objectName() tells the slot which
    // was chosen. The same name is the base of the picture's resource path in setBackground(), so
    // a new entry needs a picture of that name.
    connect(m_backgroundMenu, SIGNAL(triggered(QAction *)), this, SLOT(backgroundChanged(QAction *)));
    QActionGroup *backgroundGroup = new QActionGroup(m_backgroundMenu);
    QAction *backgroundEntry = m_optionsMenu->addAction(tr("Background"));
    backgroundEntry->setMenu(m_backgroundMenu);
    const struct
    {
        const char *name;
        const char *text;
    } backgrounds[] = {{"clouds", QT_TR_NOOP("Clouds")}, {"treerings", QT_TR_NOOP("Tree Rings")},
            {"calligraphy", QT_TR_NOOP("Calligraphy")}, {"greenfantasy", QT_TR_NOOP("Green Fantasy")},
            {"autumnmood", QT_TR_NOOP("Autumn Mood")}};
    for (const auto &b : backgrounds) {
        QAction *action = m_backgroundMenu->addAction(tr(b.text));
        action->setObjectName(QLatin1String(b.name));
        backgroundGroup->addAction(action);
        action->setCheckable(true);
    }

    m_styleMenu = new QMenu(bar);
    // A single exclusive group spans the style menu and its submenus, so picking a theme in one
    // submenu clears the mark in another.
    QActionGroup *styleGroup = new QActionGroup(m_styleMenu);
    // QMenu passes triggered() on from a submenu to its parent menu, so this connection also
    // covers the themes in the submenus added below.
    connect(m_styleMenu, SIGNAL(triggered(QAction *)), this, SLOT(styleChanged(QAction *)));
    QAction *styleEntry = m_optionsMenu->addAction(tr("Style"));
    styleEntry->setMenu(m_styleMenu);
    auto addStyle = [styleGroup](QMenu *menu, const QString &text, const char *name) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setObjectName(QLatin1String(name));
        styleGroup->addAction(action);
        return action;
    };
    addStyle(m_styleMenu, tr("Default"), "Default")->setChecked(true);
    addStyle(m_styleMenu, tr("Fusion"), "Fusion");
    m_styleMenu->addSeparator();
    auto addSubmenu = [this](const QString &title) {
        QMenu *menu = new QMenu(title, this);
        m_styleMenu->addMenu(menu);
        return menu;
    };
    QMenu *photoshop = addSubmenu(tr("Adobe Photoshop"));
    addStyle(photoshop, tr("Light Gray"), "AdobePhotoshopLightGray");
    addStyle(photoshop, tr("Gray"), "AdobePhotoshopGray");
    addStyle(photoshop, tr("Dark Gray"), "AdobePhotoshopDarkGray");
    addStyle(photoshop, tr("Black"), "AdobePhotoshopBlack");
    QMenu *visualStudio = addSubmenu(tr("Visual Studio 2019"));
    addStyle(visualStudio, tr("Light"), "VisualStudioLight");
    addStyle(visualStudio, tr("Blue"), "VisualStudioBlue");
    addStyle(visualStudio, tr("Dark"), "VisualStudioDark");
    m_styleMenu->addSeparator();
    QMenu *office2013 = addSubmenu(tr("Office 2013"));
    addStyle(office2013, tr("White"), "Office2013White");
    addStyle(office2013, tr("Light Gray"), "Office2013Gray");
    addStyle(office2013, tr("Dark Gray"), "Office2013Dark");
    QMenu *office2016 = addSubmenu(tr("Office 2016"));
    addStyle(office2016, tr("Colorful"), "Office2016Colorful");
    addStyle(office2016, tr("White"), "Office2016White");
    addStyle(office2016, tr("Dark Gray"), "Office2016DarkGray");
    addStyle(office2016, tr("Black"), "Office2016Black");
    m_styleMenu->addSeparator();
    QMenu *microsoft365 = addSubmenu(tr("Microsoft 365"));
    addStyle(microsoft365, tr("Light"), "Microsoft365Light");
    addStyle(microsoft365, tr("Dark"), "Microsoft365Dark");

    m_animationAction = addCheckable(m_optionsMenu, tr("Animation Enabled"), true);
    connect(m_animationAction, SIGNAL(triggered(bool)), this, SLOT(animationEnabled(bool)));
    m_simplifiedModeAction = addCheckable(m_optionsMenu, tr("Simplified mode Enabled (new)"), true);
    connect(m_simplifiedModeAction, SIGNAL(triggered(bool)), this, SLOT(simplifiedModeEnabled(bool)));

    m_optionsMenu->addSeparator();
    QAction *titleGroups = addCheckable(m_optionsMenu, tr("Title Groups Visible"), true);
    connect(titleGroups, SIGNAL(triggered(bool)), this, SLOT(setTitleGroupsVisible(bool)));

    m_optionsMenu->addSeparator();
    QMenu *fontMenu = new QMenu(bar);
    QAction *fontEntry = m_optionsMenu->addAction(tr("Font"));
    fontEntry->setMenu(fontMenu);
    QActionGroup *fontGroup = new QActionGroup(this);
    m_fontMinimalAction = addCheckable(fontMenu, tr("Minimal"), false);
    m_fontNormalAction = addCheckable(fontMenu, tr("Normal"), true);
    m_fontMediumAction = addCheckable(fontMenu, tr("Medium"), false);
    m_fontLargeAction = addCheckable(fontMenu, tr("Large"), false);
    m_fontExtraLargeAction = addCheckable(fontMenu, tr("Extra Large"), false);
    for (QAction *a :
            {m_fontMinimalAction, m_fontNormalAction, m_fontMediumAction, m_fontLargeAction, m_fontExtraLargeAction})
        fontGroup->addAction(a);
    // The group is connected instead of each action; fontChanged() tells the sizes apart by
    // comparing the pointer with the members.
    connect(fontGroup, SIGNAL(triggered(QAction *)), this, SLOT(fontChanged(QAction *)));

    m_optionsMenu->addSeparator();
    QAction *styledTitleBar = addCheckable(m_optionsMenu, tr("Styled TitleBar"), false);
    // The two connections keep the mark and the ribbon in step: a click goes to the bar, and a
    // change of the bar comes back as a mark. They cannot run in a circle, because setChecked()
    // does not emit triggered().
    connect(styledTitleBar, SIGNAL(triggered(bool)), bar, SLOT(setFrameThemeEnabled(bool)));
    connect(bar, SIGNAL(frameThemeChanged(bool)), styledTitleBar, SLOT(setChecked(bool)));
    QAction *acrylic = addCheckable(m_optionsMenu, tr("Acrylic Enabled (new)"), false);
    connect(acrylic, SIGNAL(triggered(bool)), bar, SLOT(setAcrylicEnabled(bool)));
    QAction *contextual = addCheckable(m_optionsMenu, tr("Contextual Tabs"), true);
    connect(contextual, SIGNAL(triggered(bool)), bar, SLOT(setContextualTabsVisible(bool)));

    QAction *tabsPosition = m_optionsMenu->addAction(tr("Page Tabs Position"));
    tabsPosition->setMenu(new QMenu(bar));

    QMenu *searchMenu = new QMenu(bar);
    QAction *searchEntry = m_optionsMenu->addAction(tr("Search Bar Appearance (new)"));
    searchEntry->setMenu(searchMenu);
    QActionGroup *searchGroup = new QActionGroup(this);
    m_searchBarCentralAction = addCheckable(searchMenu, tr("Central"), true);
    m_searchBarCompactAction = addCheckable(searchMenu, tr("Compact"), false);
    m_searchBarHiddenAction = addCheckable(searchMenu, tr("Hidden"), false);
    for (QAction *a : {m_searchBarCentralAction, m_searchBarCompactAction, m_searchBarHiddenAction})
        searchGroup->addAction(a);
    connect(searchGroup, SIGNAL(triggered(QAction *)), this, SLOT(searchBarChanged(QAction *)));

    m_optionsMenu->addSeparator();
    m_nativeScrollBarsAction = addCheckable(m_optionsMenu, tr("Native Scroll Bars"), false);
    connect(m_nativeScrollBarsAction, SIGNAL(triggered(bool)), this, SLOT(setNativeScrollBars(bool)));
    m_nativeDialogsAction = addCheckable(m_optionsMenu, tr("Native Dialogs"), false);
    connect(m_nativeDialogsAction, SIGNAL(triggered(bool)), this, SLOT(setNativeDialogs(bool)));

    m_optionsMenu->addSeparator();
    QAction *saveLayout = m_optionsMenu->addAction(tr("Save layout to XML/FastInfoset (new)"));
    connect(saveLayout, SIGNAL(triggered()), this, SLOT(saveToXML()));
    QAction *loadLayout = m_optionsMenu->addAction(tr("Load layout from XML/FastInfoset (new)"));
    connect(loadLayout, SIGNAL(triggered()), this, SLOT(loadFromXML()));

    m_customizeAction = m_optionsMenu->addAction(RibbonBar::tr_compatible(VlnRibbonCustomizeActionString));
    connect(m_customizeAction, SIGNAL(triggered()), this, SLOT(customize()));

    // Neither action goes into a menu here. showQuickAccessCustomizeMenu() offers the one that
    // fits the bar's present place, and both lead to the same slot, which flips the position.
    m_quickAccessBelowAction = new QAction(RibbonBar::tr_compatible(VlnRibbonShowQuickAccessToolBarBelowString), this);
    m_quickAccessAboveAction = new QAction(RibbonBar::tr_compatible(VlnRibbonShowQuickAccessToolBarAboveString), this);
    connect(m_quickAccessBelowAction, SIGNAL(triggered()), this, SLOT(switchQuickAccessBarPosition()));
    connect(m_quickAccessAboveAction, SIGNAL(triggered()), this, SLOT(switchQuickAccessBarPosition()));
}

void DemoRibbonWindow::createSearchBar()
{
    RibbonBar *bar = ribbonBar();
    bar->setSearchBarAppearance(RibbonBar::SearchBarCentral);
    RibbonSearchBar *search = bar->searchBar();
    if (!search)
        return;
    connect(search, SIGNAL(showHelp(const QString &)), this, SLOT(showHelp(const QString &)));
    // The suggestions are the same action objects as in the Options menu, so a mark set in one
    // place shows in the other. Both must exist by now.
    search->addSuggestedAction(m_customizeAction);
    search->addSuggestedAction(m_simplifiedModeAction);
}

// Gives the window 2/divisor of the available width and height and centres it. With 1600 x 900
// available and a divisor of 4 it becomes 800 x 450 at (400, 225). A null window, a divisor of
// zero or less, or a window without a screen changes nothing.
void DemoRibbonWindow::resizeAndCenter(QWidget *window, int divisor)
{
    if (!window || divisor <= 0 || !window->screen())
        return;
    const QRect available = window->screen()->availableGeometry();
    const int w = available.width();
    const int h = available.height();
    window->resize(2 * w / divisor, 2 * h / divisor);
    // Uses the size the window really has after resize(), since its minimum size can keep it
    // larger than asked.
    window->move((w - window->width()) / 2, (h - window->height()) / 2);
}

// Takes id as a row number of the table, 0 to 9; any other value gives an empty icon. With
// largeOnly the small picture is left out unless the row insists on it: id 2 then holds only the
// 32 x 32 picture, while id 6, which has no large one, still gets its 16 x 16 picture.
QIcon DemoRibbonWindow::createIcon(int id, bool largeOnly)
{
    static const struct
    {
        const char *small;
        const char *large;
        bool smallAlways;
    } table[] = {
            {nullptr, ":/res/new32x32.png", false},
            {":/res/open16x16.png", ":/res/open32x32.png", false},
            {":/res/save16x16.png", ":/res/save32x32.png", false},
            {":/res/saveasfile16x16.png", ":/res/saveasfile32x32.png", false},
            {":/res/clipboard16x16.png", ":/res/clipboard32x32.png", false},
            {":/res/close16x16.png", ":/res/close32x32.png", false},
            {":/res/cut16x16.png", nullptr, true},
            {":/res/undo16x16.png", nullptr, true},
            {":/res/redo16x16.png", nullptr, true},
            {":/res/print16x16.png", ":/res/print32x32.png", false},
    };
    QIcon icon;
    if (id < 0 || id >= int(sizeof(table) / sizeof(table[0])))
        return icon;
    const auto &entry = table[id];
    if (entry.small && (!largeOnly || entry.smallAlways))
        icon.addPixmap(QPixmap(QLatin1String(entry.small)), QIcon::Normal, QIcon::Off);
    if (entry.large)
        icon.addPixmap(QPixmap(QLatin1String(entry.large)), QIcon::Normal, QIcon::Off);
    return icon;
}

// An empty path leaves that picture out; with both paths empty the icon is null.
QIcon DemoRibbonWindow::createIcon(const QString &smallPath, const QString &largePath)
{
    QIcon icon;
    if (!smallPath.isEmpty())
        icon.addPixmap(QPixmap(smallPath), QIcon::Normal, QIcon::Off);
    if (!largePath.isEmpty())
        icon.addPixmap(QPixmap(largePath), QIcon::Normal, QIcon::Off);
    return icon;
}

// One button serves for login and logoff, and m_loggedIn decides which. Logging off needs a Yes
// and puts the first icon and the text "Login" back. Logging in shows the entered name as the
// button's text. The flag changes only after the dialog is confirmed, so a cancelled one leaves
// the button and the state as they were.
void DemoRibbonWindow::switchUser()
{
    if (m_loggedIn) {
        const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("User Logoff"),
                tr("Are you sure you want to quit?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
        m_loginAction->setIcon(SegoeMDL2Font::icon(SegoeMDL2Font::AddFriend, QColor()));
        m_loginAction->setText(tr("Login"));
        m_loggedIn = false;
        return;
    }
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("User Login"), tr("User name:"), QLineEdit::Normal,
            tr("Mara Lindqvist"), &ok,
            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowCloseButtonHint,
            Qt::ImhNone);
    // Cancel and an empty name are treated alike: the user stays logged out.
    if (!ok || name.isEmpty())
        return;
    m_loginAction->setIcon(RoundIcon(QPixmap(QStringLiteral(":/res/login_face.png")), 1, true));
    m_loginAction->setText(name);
    m_loggedIn = true;
}

void DemoRibbonWindow::displayOptions() { }

void DemoRibbonWindow::showHelp(const QString &text)
{
    QMessageBox::information(this, tr("Show Help"), tr("Show Help for: %1").arg(text), QMessageBox::Ok);
    // The search text is user input: it goes into the query as one encoded item, never as raw address text.
    QUrl url(QStringLiteral("https://www.orrisfield.example/documentation/VorlinComponents/html/classes.html"));
    QUrlQuery query;
    // QUrlQuery takes a percent sequence as already encoded, so a literal percent sign is encoded
    // by hand first. The search text "a%20b" goes in as "a%2520b" and is not mistaken for "a b".
    query.addQueryItem(QStringLiteral("search"), QString(text).replace(QLatin1Char('%'), QStringLiteral("%25")));
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

void DemoRibbonWindow::about()
{
    AboutDialog::showAbout(
            this, tr("About Vorlin Ribbon Controls Sample"), tr("VorlinRibbon"), QStringLiteral("8.0.0"));
}

void DemoRibbonWindow::styleChanged(QAction *action)
{
    if (action)
        applyStyleByName(action->objectName());
}

void DemoRibbonWindow::backgroundChanged(QAction *action)
{
    if (action)
        setBackground(action->objectName());
}

// Installs the style with this key and then brings everything that depends on it up to date. The
// key of the current style returns at once, which also keeps the chosen font size. Both the style
// menu and readSettings() come through here.
void DemoRibbonWindow::applyStyleByName(const QString &name)
{
    if (name == m_styleName)
        return;
    if (name == QLatin1String("Default")) {
        QApplication::setStyle(m_defaultStyleName);
    } else if (name == QLatin1String("Fusion")) {
        QApplication::setStyle(QStringLiteral("fusion"));
    } else {
        for (const StyleEntry &entry : styleTable) {
            if (name != QLatin1String(entry.name))
                continue;
            switch (entry.styleClass) {
            case Photoshop:
                installThemed<AdobePhotoshopStyle, AdobePhotoshopStyle::Theme>(entry.theme);
                break;
            case VisualStudio:
                installThemed<VisualStudio2019Style, VisualStudio2019Style::Theme>(entry.theme);
                break;
            case Office2013:
                installThemed<Office2013Style, Office2013Style::Theme>(entry.theme);
                break;
            case Office2016:
                installThemed<Office2016Style, Office2016Style::Theme>(entry.theme);
                break;
            case Microsoft365:
                installThemed<Microsoft365Style, Microsoft365Style::Theme>(entry.theme);
                break;
            case NoSuiteStyle:
                break;
            }
            // Ends the search through the table; the breaks above only leave the switch.
            break;
        }
    }
    m_styleName = name;
    // A change of style goes back to the normal font size. setChecked() does not emit triggered(),
    // so the mark and the font are set separately; the null action stands for no size change. This
    // comes after the new style is installed, because fontChanged() reads the application's font
    // afresh.
    m_fontNormalAction->setChecked(true);
    fontChanged(nullptr);
    updateStyleActions();
}

// Brings the menus in line with the installed style: it checks the entry named m_styleName, hands
// the user's options to the style and enables those options only where they have an effect. It
// must run after m_styleName is set, as both callers do.
void DemoRibbonWindow::updateStyleActions()
{
    // Theme entries sit in the submenus of the style menu.
    QList<QAction *> all = m_styleMenu->actions();
    // Walks a list of its own, so appending to the other one does not disturb the loop. It goes
    // one level deep, which is as far as createOptions() nests the themes.
    for (QAction *a : m_styleMenu->actions()) {
        if (a->menu())
            all += a->menu()->actions();
    }
    for (QAction *a : all) {
        if (!a->menu() && a->objectName() == m_styleName) {
            a->setChecked(true);
            break;
        }
    }

    CommonStyle *style = qobject_cast<CommonStyle *>(QApplication::style());
    // A bare CommonStyle, the proxy around a Qt style, does not count: only a class derived from
    // it is a suite style. Comparing class names tells the two apart, where the cast alone accepts
    // both.
    const bool suiteStyle
            = style && qstrcmp(style->metaObject()->className(), CommonStyle::staticMetaObject.className()) != 0;
    // A newly created style knows nothing of the choices made earlier, so the three marks are
    // applied to it here. Under another style the entries are greyed out but keep their marks for
    // the next suite style.
    if (suiteStyle) {
        style->setScrollBarsIgnored(m_nativeScrollBarsAction->isChecked());
        style->setDialogsIgnored(m_nativeDialogsAction->isChecked());
        style->setAnimationEnabled(m_animationAction->isChecked());
    }
    m_nativeScrollBarsAction->setEnabled(suiteStyle);
    m_nativeDialogsAction->setEnabled(suiteStyle);
    m_animationAction->setEnabled(suiteStyle);
}

// Accepts only a name found in the background menu; any other name leaves both the picture and the
// mark as they are. The resource path is built after the match, so it comes from the fixed list
// even when the name was read from the settings.
void DemoRibbonWindow::setBackground(const QString &name)
{
    for (QAction *action : m_backgroundMenu->actions()) {
        if (action->objectName() == name) {
            action->setChecked(true);
            ribbonBar()->setTitleBackground(QPixmap(QStringLiteral(":/res/%1.png").arg(name)));
            return;
        }
    }
}

// Removes the picture and every mark. An exclusive group only keeps the user from unchecking the
// current entry; unchecking it from code works.
void DemoRibbonWindow::clearBackground()
{
    for (QAction *action : m_backgroundMenu->actions())
        action->setChecked(false);
    ribbonBar()->setTitleBackground(QPixmap());
}

// The mark is the only record of the current background, so this reads it back from the menu. The
// result is empty after clearBackground().
QString DemoRibbonWindow::currentBackgroundName() const
{
    for (QAction *action : m_backgroundMenu->actions()) {
        if (action->isChecked())
            return action->objectName();
    }
    return QString();
}

// Does nothing while the installed style is not a CommonStyle. The mark in the menu remains, and
// updateStyleActions() applies it when a suite style comes in.
void DemoRibbonWindow::animationEnabled(bool on)
{
    if (CommonStyle *style = qobject_cast<CommonStyle *>(QApplication::style()))
        style->setAnimationEnabled(on);
}

void DemoRibbonWindow::simplifiedModeEnabled(bool checked)
{
    ribbonBar()->setSimplifiedModeEnabled(checked);
}

void DemoRibbonWindow::setTitleGroupsVisible(bool on)
{
    ribbonBar()->setTitleGroupsVisible(on);
}

// Only flips the state; the icon is changed by minimizationChangedIcon() when the ribbon reports
// it.
void DemoRibbonWindow::maximizeToggle()
{
    ribbonBar()->setMinimized(!ribbonBar()->isMinimized());
}

void DemoRibbonWindow::minimizationChangedIcon(bool minimized)
{
    m_minimizeAction->setChecked(minimized);
    m_minimizeAction->setIcon(QIcon(minimized ? QStringLiteral(":/shared/res/ribbonMaximize.png")
                                              : QStringLiteral(":/shared/res/ribbonMinimize.png")));
}

// Adds the window's own commands to the menu that the quick access bar passes in. Just one of the
// two position actions is added: with the bar on top, the one that moves it below the ribbon. The
// actions belong to the window and are added again for each menu.
void DemoRibbonWindow::showQuickAccessCustomizeMenu(QMenu *menu)
{
    if (!menu)
        return;
    menu->addSection(tr("Common Customization"));
    menu->addAction(ribbonBar()->quickAccessBarPosition() == RibbonBar::TopPosition ? m_quickAccessBelowAction
                                                                                    : m_quickAccessAboveAction);
    menu->addSeparator();
    menu->addAction(m_minimizeAction);
    menu->addAction(m_customizeAction);
}

void DemoRibbonWindow::switchQuickAccessBarPosition()
{
    RibbonBar *bar = ribbonBar();
    bar->setQuickAccessBarPosition(bar->quickAccessBarPosition() == RibbonBar::TopPosition ? RibbonBar::BottomPosition
                                                                                           : RibbonBar::TopPosition);
}

void DemoRibbonWindow::setNativeScrollBars(bool on)
{
    if (CommonStyle *style = qobject_cast<CommonStyle *>(QApplication::style()))
        style->setScrollBarsIgnored(on);
}

void DemoRibbonWindow::setNativeDialogs(bool on)
{
    if (CommonStyle *style = qobject_cast<CommonStyle *>(QApplication::style()))
        style->setDialogsIgnored(on);
}

// Starts from the application's font for the ribbon class and not from the ribbon's present font,
// so repeated choices do not add up. With a 9 point font, Minimal gives 8, Medium 10, Large 11 and
// Extra Large 12. A null action or Normal gives the font unchanged.
void DemoRibbonWindow::fontChanged(QAction *action)
{
    QFont font = QApplication::font(RibbonBar::staticMetaObject.className());
    int delta = 0;
    if (action && action == m_fontMinimalAction)
        delta = -1;
    else if (action && action == m_fontMediumAction)
        delta = 1;
    else if (action && action == m_fontLargeAction)
        delta = 2;
    else if (action && action == m_fontExtraLargeAction)
        delta = 3;
    // pointSize() is -1 for a font sized in pixels; such a font is kept at its size.
    if (delta != 0 && font.pointSize() > 0)
        font.setPointSize(font.pointSize() + delta);
    ribbonBar()->setFont(font);
}

void DemoRibbonWindow::searchBarChanged(QAction *action)
{
    // Hidden is the starting value, so the Hidden entry needs no test of its own, and a null
    // action hides the bar as well.
    RibbonBar::SearchBarAppearance appearance = RibbonBar::SearchBarHidden;
    if (action && action == m_searchBarCentralAction)
        appearance = RibbonBar::SearchBarCentral;
    else if (action && action == m_searchBarCompactAction)
        appearance = RibbonBar::SearchBarCompact;
    ribbonBar()->setSearchBarAppearance(appearance);
}

// Flips the direction for the whole application, not just this window: from left-to-right to
// right-to-left, and from anything else back to left-to-right.
void DemoRibbonWindow::switchLayoutDirection()
{
    QApplication::setLayoutDirection(layoutDirection() != Qt::LeftToRight ? Qt::LeftToRight : Qt::RightToLeft);
}

void DemoRibbonWindow::showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event)
{
    Q_UNUSED(menu);
    if (event)
        event->setAccepted(false);
}

// Looks at everything after the first dot, in any case: "layout.v2.XML" counts as XML, "layout.fi"
// does not, and a name without a dot does not either. Saving and loading both choose the format by
// this test, so a file renamed to the other extension is read with the wrong reader.
bool DemoRibbonWindow::isXmlFile(const QString &fileName)
{
    return QFileInfo(fileName).completeSuffix().contains(QLatin1String("xml"), Qt::CaseInsensitive);
}

// Asks for a name and writes the ribbon's state in the format its extension calls for. A cancelled
// dialog ends quietly. Each failure on the way only fills in the reason, so one message at the end
// serves a file that cannot be opened, a state that cannot be written and a commit that fails; an
// empty reason means success.
void DemoRibbonWindow::saveToXML()
{
    const QString defaultFile = QDir::currentPath() + QStringLiteral("/ribbonbar-layout");
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save RibbonBar state to XML/FastInfoset File"),
            defaultFile, QLatin1String(layoutFilter), nullptr, QFileDialog::Options());
    if (fileName.isEmpty())
        return;

    // Written aside and moved over the target only when complete: a failed save keeps the old file.
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        bool saved = false;
        // Each writer lives in its own block and is gone before the file is committed or cancelled
        // below. Only the text format is indented.
        if (isXmlFile(fileName)) {
            XmlStreamWriter writer(&file);
            writer.setAutoFormatting(true);
            saved = ribbonBar()->customizeManager()->saveStateToXML(&writer);
        } else {
            FastInfosetStreamWriter writer(&file, nullptr);
            saved = ribbonBar()->customizeManager()->saveStateToXML(&writer);
        }
        if (!saved) {
            reason = tr("The ribbon layout could not be written.");
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (!reason.isEmpty()) {
        // The two-argument form of arg() fills both places in one pass, so a file name that
        // contains "%2" stays as it is.
        QMessageBox::warning(this, tr("Save RibbonBar state"),
                tr("The ribbon layout was not saved to %1.\n%2").arg(QDir::toNativeSeparators(fileName), reason));
    }
}

// The counterpart of saveToXML(): the same test of the name picks the reader, and the same single
// message reports a file that cannot be opened or a state that is refused.
void DemoRibbonWindow::loadFromXML()
{
    const QString startFolder = QDir::currentPath() + QStringLiteral("/");
    const QString fileName = QFileDialog::getOpenFileName(
            this, tr("Load RibbonBar state from XML/FastInfoset File"), startFolder, QLatin1String(layoutFilter));
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        bool loaded = false;
        if (isXmlFile(fileName)) {
            XmlStreamReader reader(&file);
            loaded = ribbonBar()->customizeManager()->loadStateFromXML(&reader);
        } else {
            FastInfosetStreamReader reader(&file, nullptr);
            loaded = ribbonBar()->customizeManager()->loadStateFromXML(&reader);
        }
        if (!loaded)
            reason = tr("The file holds no ribbon layout this program can read; the ribbon is unchanged.");
    }
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, tr("Load RibbonBar state"),
                tr("The ribbon layout was not loaded from %1.\n%2").arg(QDir::toNativeSeparators(fileName), reason));
    }
}

void DemoRibbonWindow::customize()
{
    ribbonBar()->showCustomizeDialog();
}

// Restores what writeSettings() stored. The auto-save flag is read first, and when it is off the
// rest is skipped and the window keeps the state its constructor gave it. The menus must exist, as
// the flag, the style and the background are all set through their actions.
void DemoRibbonWindow::readSettings()
{
    QSettings settings(this);
    m_autoSaveAction->setChecked(settings.value(QStringLiteral("autosave"), false).toBool());
    if (!m_autoSaveAction->isChecked())
        return;

    const QString style = settings.value(QStringLiteral("style"), QStringLiteral("Default")).toString();
    const QColor accent = settings.value(QStringLiteral("accentColor"), QColor()).value<QColor>();
    // The style comes before the accent colour, because the colour is set on the style object that
    // is installed at that moment. A missing colour reads as invalid and is skipped.
    applyStyleByName(style);
    if (accent.isValid()) {
        if (OfficeStyle *officeStyle = qobject_cast<OfficeStyle *>(QApplication::style()))
            officeStyle->setAccentColor(accent);
    }

    // The buffer works directly on this array and does not copy it, so the array is declared first
    // and outlives the buffer.
    QByteArray state = settings.value(QStringLiteral("ribbonUICustomization")).toByteArray();
    QBuffer buffer(&state);
    buffer.open(QIODevice::ReadOnly);
    ribbonBar()->customizeManager()->loadStateFromDevice(&buffer);

    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    ribbonBar()->setMinimized(settings.value(QStringLiteral("minimized"), false).toBool());
    // Stored as a bool: true, also the default for a missing key, puts the bar on top, and false
    // puts it at the bottom.
    ribbonBar()->setQuickAccessBarPosition(settings.value(QStringLiteral("quickAccessBarPosition"), true).toBool()
                    ? RibbonBar::TopPosition
                    : RibbonBar::BottomPosition);
    setBackground(settings.value(QStringLiteral("backgroundName")).toString());
    ribbonBar()->setSimplifiedMode(settings.value(QStringLiteral("simplifiedMode"), false).toBool());
}

// Stores the window's state when auto-save is on and removes it when it is off; the flag itself is
// written in both cases, so readSettings() can tell the two apart.
void DemoRibbonWindow::writeSettings()
{
    QSettings settings(this);
    settings.setValue(QStringLiteral("autosave"), m_autoSaveAction->isChecked());
    if (m_autoSaveAction->isChecked()) {
        QByteArray state;
        QBuffer buffer(&state);
        buffer.open(QIODevice::WriteOnly);
        // The state is stored only after it was written in full. A failure leaves the earlier
        // value in place, and the remaining settings are still saved.
        if (ribbonBar()->customizeManager()->saveStateToDevice(&buffer, true))
            settings.setValue(QStringLiteral("ribbonUICustomization"), state);
        else
            qWarning("DemoRibbonWindow::writeSettings: the ribbon state could not be written; the stored one stays");
        settings.setValue(QStringLiteral("geometry"), saveGeometry());
        settings.setValue(QStringLiteral("style"), m_styleName);
        // Only an OfficeStyle has an accent colour to store; under another style the key is not
        // touched.
        if (OfficeStyle *officeStyle = qobject_cast<OfficeStyle *>(QApplication::style()))
            settings.setValue(QStringLiteral("accentColor"), officeStyle->accentColor());
        settings.setValue(QStringLiteral("minimized"), ribbonBar()->isMinimized());
        settings.setValue(QStringLiteral("quickAccessBarPosition"),
                ribbonBar()->quickAccessBarPosition() == RibbonBar::TopPosition);
        settings.setValue(QStringLiteral("backgroundName"), currentBackgroundName());
        settings.setValue(QStringLiteral("simplifiedMode"), ribbonBar()->simplifiedMode());
    } else {
        // With auto-save off no earlier state stays behind. A key added to the branch above must
        // also join this list, or its value would outlive the switch.
        for (const char *key : {"ribbonUICustomization", "style", "geometry", "accentColor", "minimized",
                     "quickAccessBarPosition", "backgroundName", "simplifiedMode"})
            settings.remove(QLatin1String(key));
    }
    // Writes the changes out now instead of leaving it to the destructor, so that status() below
    // can report a failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("DemoRibbonWindow::writeSettings: the settings could not be stored in %s",
                qPrintable(settings.fileName()));
}
