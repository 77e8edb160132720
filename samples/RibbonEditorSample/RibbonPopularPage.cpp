/*
 * Lets the user pick a style, an accent colour and a title background, and holds the picks back
 * until the dialog is confirmed. Showing the page reads the running application's state into the
 * controls, unless picks are still waiting. A pick is stored in a member and marks the page as
 * pending. accepted() then applies the picks, style first, while rejected() only drops the flags,
 * so the next show reads the real state again. Separately, the controls are refitted when the
 * style or font changes.
 */
#include "RibbonPopularPage.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <VorlinBase/ColorButton.h>
#include <VorlinBase/CommonStyle.h>
#include <VorlinStyle/AdobePhotoshopStyle.h>
#include <VorlinStyle/FluentColorizedStyle.h>
#include <VorlinStyle/Microsoft365Style.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/Office2016Style.h>
#include <VorlinStyle/OfficeStyle.h>

#include "DemoRibbonWindow.h"

VORLIN_USE_NAMESPACE

namespace {

struct ThemeEntry
{
    const char *text;
    const char *styleName;
};

// Row numbers are part of the logic: readState() hard-codes 1 for Fusion and the ranges 2-5, 6-8,
// 9-12 and 13-14. Within a range the rows follow the numeric order of that style's themes, since
// rowFor() adds the theme to the first row. Inserting or moving a row means changing those calls
// too.
const ThemeEntry themes[] = {
        {"Default", "Default"},
        {"Fusion", "Fusion"},
        {"Photoshop LightGray", "AdobePhotoshopLightGray"},
        {"Photoshop Gray", "AdobePhotoshopGray"},
        {"Photoshop DarkGray", "AdobePhotoshopDarkGray"},
        {"Photoshop Black", "AdobePhotoshopBlack"},
        {"Office 2013 White", "Office2013White"},
        {"Office 2013 Light Gray", "Office2013Gray"},
        {"Office 2013 Dark Gray", "Office2013Dark"},
        {"Office 2016 Colorful", "Office2016Colorful"},
        {"Office 2016 White", "Office2016White"},
        {"Office 2016 Dark Gray", "Office2016DarkGray"},
        {"Office 2016 Black", "Office2016Black"},
        {"Microsoft 365 Light", "Microsoft365Light"},
        {"Microsoft 365 Dark", "Microsoft365Dark"},
};
constexpr int themeCount = int(sizeof(themes) / sizeof(themes[0]));

struct BackgroundEntry
{
    const char *text;
    const char *name;
};

// The macro only marks the texts for translation; tr() looks them up in the constructor, so the
// context given here must stay the class name.
const BackgroundEntry backgrounds[] = {
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "None"), ""},
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "Calligraphy"), "calligraphy"},
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "Clouds"), "clouds"},
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "Tree Rings"), "treerings"},
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "Green Fantasy"), "greenfantasy"},
        {QT_TRANSLATE_NOOP("RibbonPopularPage", "Autumn Mood"), "autumnmood"},
};

// Row of a themed style class: the first row of the class plus the theme, or 0 when the theme has no row.
int rowFor(int firstRow, int rowCount, int theme)
{
    // For example, rowFor(6, 3, 2) gives row 8. Without the range check, theme 3 would give row 9,
    // which belongs to the next style class.
    return theme >= 0 && theme < rowCount ? firstRow + theme : 0;
}

// The installed style as the user chose it: a plain Qt style sits inside the ribbon's bare proxy.
QStyle *chosenStyle()
{
    QStyle *style = QApplication::style();
    // The metaobject is compared exactly because qobject_cast would also match styles derived from
    // CommonStyle, which have to be returned as themselves.
    if (style && style->metaObject() == &CommonStyle::staticMetaObject) {
        if (QStyle *base = static_cast<CommonStyle *>(style)->baseStyle())
            return base;
    }
    return style;
}

} // namespace

RibbonPopularPage::RibbonPopularPage(DemoRibbonWindow *mainWindow, QWidget *parent)
    : QWidget(parent), m_mainWindow(mainWindow)
{
    m_ui.setupUi(this);
    m_ui.labelTitle->setAutoFillBackground(true);

    for (int i = 0; i < themeCount; ++i)
        m_ui.comboBoxTheme->insertItem(m_ui.comboBoxTheme->count(), QString::fromLatin1(themes[i].text), i);
    // activated() fires only when the user picks a row, so setCurrentIndex() in readState() does
    // not count as a choice.
    connect(m_ui.comboBoxTheme, SIGNAL(activated(int)), this, SLOT(currentThemeChanged(int)));

    m_colorPicker = new ColorPickerButton(QColor(Qt::white), m_ui.frameAccentColor);
    m_colorPicker->setGeometry(0, 0, m_ui.frameAccentColor->width(), m_ui.frameAccentColor->height());
    connect(m_colorPicker, SIGNAL(colorSelected(QColor)), this, SLOT(accentColorSelected(QColor)));

    for (const BackgroundEntry &entry : backgrounds)
        m_ui.comboBoxBackground->addItem(tr(entry.text), QString::fromLatin1(entry.name));
    // Connected only after the rows are in: the first row added to an empty combo box becomes
    // current, and the signal would mark the page pending, so the first show would skip
    // readState().
    connect(m_ui.comboBoxBackground, SIGNAL(currentIndexChanged(int)), this, SLOT(currentBackgroundChanged(int)));

    m_ui.labelAccentColor->setEnabled(true);
    m_ui.frameAccentColor->setEnabled(true);

    // The geometry from the form is kept as the base for every refit. Starting from the current
    // geometry instead would make a grown control stay grown under a smaller style.
    const QList<QWidget *> placed = {m_ui.labelTheme, m_ui.comboBoxTheme, m_ui.labelAccentColor,
            m_ui.labelBackgroundImage, m_ui.comboBoxBackground, m_ui.frameAccentColor};
    for (QWidget *widget : placed)
        m_formGeometry.append({widget, widget->geometry()});
}

RibbonPopularPage::~RibbonPopularPage() = default;

void RibbonPopularPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitToStyle();
}

// The form places its controls at fixed sizes; styles with taller controls or larger text get the room
// they ask for, each control kept centred on its row.
void RibbonPopularPage::fitToStyle()
{
    for (const auto &entry : std::as_const(m_formGeometry)) {
        QWidget *widget = entry.first;
        if (!widget)
            continue;
        QRect rect = entry.second;
        // The picker is positioned by hand inside the frame, so the picker is asked for the size
        // it needs, not the frame.
        const QSize wanted
                = widget == m_ui.frameAccentColor && m_colorPicker ? m_colorPicker->sizeHint() : widget->sizeHint();
        if (wanted.height() > rect.height()) {
            // A row 20 high that needs 25 grows by 5: the top moves up 2 and the bottom down 3, so
            // odd differences lose no pixel.
            const int grow = wanted.height() - rect.height();
            rect.adjust(0, -grow / 2, 0, grow - grow / 2);
        }
        // Only labels are widened, and to the right; the other controls keep the width the form
        // gave them.
        if (qobject_cast<QLabel *>(widget) && wanted.width() > rect.width())
            rect.setWidth(wanted.width());
        widget->setGeometry(rect);
    }
    if (m_colorPicker)
        m_colorPicker->setGeometry(0, 0, m_ui.frameAccentColor->width(), m_ui.frameAccentColor->height());
}

void RibbonPopularPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitToStyle();
    // Coming back from another page of the open dialog keeps the choices made here.
    if (!m_pending)
        readState();
}

void RibbonPopularPage::readState()
{
    // Setting the background combo box below emits currentIndexChanged(); this flag keeps that
    // from being taken for a user's choice.
    m_reading = true;
    QStyle *style = chosenStyle();
    m_themeIndex = 0;
    bool known = true;
    // Qt's Fusion class is not in its public headers, so the style is recognised by its object
    // name.
    if (style->objectName() == QLatin1String("fusion")) {
        m_themeIndex = 1;
    } else if (auto *photoshop = qobject_cast<AdobePhotoshopStyle *>(style)) {
        m_themeIndex = rowFor(2, 4, photoshop->theme());
    } else if (auto *office2013 = qobject_cast<Office2013Style *>(style)) {
        m_themeIndex = rowFor(6, 3, office2013->theme());
    } else if (auto *office2016 = qobject_cast<Office2016Style *>(style)) {
        m_themeIndex = rowFor(9, 4, office2016->theme());
    } else if (auto *colorized = qobject_cast<FluentColorizedStyle *>(style)) {
        m_themeIndex = rowFor(13, 2, colorized->theme());
        // Valid rows start at 13 here, so 0 can only mean that the theme has no entry. Theme 1
        // gives row 14, while theme 2 gives 0 and is shown by name.
        known = m_themeIndex != 0;
    } else if (auto *microsoft365 = qobject_cast<Microsoft365Style *>(style)) {
        m_themeIndex = rowFor(13, 2, microsoft365->theme());
    } else {
        // A plain Qt style counts as "Default"; a CommonStyle that matched no branch above does
        // not.
        known = !qobject_cast<CommonStyle *>(style);
    }

    // A suite style without an entry (Visual Studio among them) is named, not passed off as "Default".
    m_ui.comboBoxTheme->setPlaceholderText(QString());
    if (known) {
        m_ui.comboBoxTheme->setCurrentIndex(m_themeIndex);
    } else {
        // A negative index also keeps accepted() from installing a style until the user picks a
        // row.
        m_themeIndex = -1;
        QString shown = QString::fromLatin1(style->metaObject()->className()).section(QLatin1String("::"), -1);
        if (m_mainWindow) {
            // Relies on the window's style actions carrying the style name as object name. An
            // action whose parent is a titled menu is shown as menu title plus action text;
            // without such an action the bare class name stays.
            if (auto *action = m_mainWindow->findChild<QAction *>(m_mainWindow->styleName())) {
                const auto *menu = qobject_cast<QMenu *>(action->parent());
                shown = menu && !menu->title().isEmpty() ? menu->title() + QLatin1Char(' ') + action->text()
                                                         : action->text();
            }
        }
        m_ui.comboBoxTheme->setPlaceholderText(shown);
        // QComboBox shows its placeholder text only while no row is current.
        m_ui.comboBoxTheme->setCurrentIndex(-1);
    }

    if (auto *office = qobject_cast<OfficeStyle *>(style))
        m_accentColor = office->accentColor();
    else
        m_accentColor = DemoRibbonWindow::paletteAccentColor(QApplication::palette());
    m_accentChosen = false;
    m_themeChosen = false;
    m_colorPicker->setColor(m_accentColor);

    m_backgroundName = m_mainWindow ? m_mainWindow->currentBackgroundName() : QString();
    int background = 0;
    for (int i = 0; i < m_ui.comboBoxBackground->count(); ++i) {
        if (m_ui.comboBoxBackground->itemData(i).toString() == m_backgroundName) {
            background = i;
            break;
        }
    }
    m_ui.comboBoxBackground->setCurrentIndex(background);
    // Called directly because setCurrentIndex() emits nothing when the row is already current. It
    // also replaces a name missing from the list with that of row 0.
    currentBackgroundChanged(background);

    m_ui.labelAccentColor->setEnabled(true);
    m_ui.frameAccentColor->setEnabled(true);
    m_reading = false;
}

void RibbonPopularPage::markPending()
{
    // showEvent() checks this flag and leaves the controls alone until accepted() or rejected()
    // clears it.
    m_pending = true;
    emit modified();
}

void RibbonPopularPage::currentThemeChanged(int index)
{
    const QVariant data = m_ui.comboBoxTheme->itemData(index);
    // A row without data, such as index -1, leaves the earlier theme choice in place.
    if (data.isValid()) {
        m_themeIndex = int(data.toUInt());
        m_themeChosen = true;
    }
    m_ui.labelAccentColor->setEnabled(true);
    m_ui.frameAccentColor->setEnabled(true);
    markPending();
}

void RibbonPopularPage::currentBackgroundChanged(int index)
{
    m_backgroundName = m_ui.comboBoxBackground->itemData(index).toString();
    // A background choice alone is a change too, or OK would never apply it.
    if (!m_reading)
        markPending();
}

void RibbonPopularPage::accentColorSelected(const QColor &color)
{
    m_accentColor = color;
    m_accentChosen = true;
    markPending();
}

void RibbonPopularPage::accepted()
{
    // Cleared before the early return, so the next show reads the state afresh even when the
    // window is gone.
    m_pending = false;
    if (!m_mainWindow)
        return;
    // Only a theme the user picked is installed: installing the one in force again would reset what
    // the window set up for it (its font size choice), and a style without an entry must stay.
    if (m_themeChosen && m_themeIndex >= 0) {
        const char *name = m_themeIndex < themeCount ? themes[m_themeIndex].styleName : themes[0].styleName;
        m_mainWindow->applyStyleByName(QString::fromLatin1(name));
    }

    // The style is looked up after the switch above, so the colour goes to the newly installed
    // one. An Office style takes the colour shown, picked or not.
    if (auto *office = qobject_cast<OfficeStyle *>(QApplication::style())) {
        if (m_accentColor.isValid())
            office->setAccentColor(m_accentColor);
    } else if (m_accentChosen) {
        // Only a colour the user picked goes into the palette: the one read from the previous
        // style would otherwise pin that style's selection colour over the new style.
        QPalette palette = QApplication::palette();
        DemoRibbonWindow::setPaletteAccentColor(palette, m_accentColor);
        QApplication::setPalette(palette);
    }
    // Clearing both flags keeps a second confirmation from applying the same picks again.
    m_accentChosen = false;
    m_themeChosen = false;

    if (m_backgroundName.isEmpty())
        m_mainWindow->clearBackground();
    else
        m_mainWindow->setBackground(m_backgroundName);
    m_mainWindow->update();
}

void RibbonPopularPage::rejected()
{
    // The stored theme, colour and background may still hold dropped picks; with the flag cleared,
    // readState() overwrites them on the next show.
    m_pending = false;
    m_accentChosen = false;
    m_themeChosen = false;
}
