/*
 * Builds the styles, their themes and their colours: it loads a design document, converts between
 * design units and device pixels, and makes the palettes and fonts that widgets receive. The
 * constructor of a concrete style applies its settings and then loads its built-in design through
 * loadDesign, which fills the resource object owned by the private class. Theme changes go to that
 * resource and end in reset() when it reports a change. FluentColorizedStyle puts a second layer
 * on top: its own theme picks a set of colours that overwrite parts of the design's palette, while
 * Light and Dark leave the palette to the design.
 */
#include "DCStyle.h"
#include "DCStyle_p.h"
#include "DCStyleResource_p.h"
#include "StyleObjectTreeEx_p.h"

#include <QtCore/QOperatingSystemVersion>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>

#include <cmath>

#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"
#include "fonts/WindowsColor.h"
#include "titlebar/WindowTitleBar.h"
#include "style/StyleHelper.h"
#include "windows/WindowsHelpers.h"

// The built-in designs are compiled into this library; registering them again
// is harmless and keeps static builds working.
static void initDesignResources()
{
    // Q_INIT_RESOURCE declares the function it calls, so it has to be used in the global
    // namespace. Inside the library's namespace it would name a function that does not exist
    // there, and the link would fail.
    Q_INIT_RESOURCE(vln_designs);
}

VORLIN_BEGIN_NAMESPACE

namespace {

// -1: read the running system once; tests may set a build number.
int g_windowsBuild = -1;

// Build 22000 is the first that counts: 19045 gives false, 22631 gives true. A build set by a test
// wins over the running system and is looked at on each call.
bool isWindows11()
{
    if (g_windowsBuild >= 0)
        return g_windowsBuild > 21999;
    // The system's answer is worked out on the first call that gets here and then kept, since it
    // cannot change while the process runs. The type test keeps a high micro version of another
    // platform from counting.
    static const bool windows11 = [] {
        const QOperatingSystemVersion v = QOperatingSystemVersion::current();
        return v.type() == QOperatingSystemVersion::Windows && v.microVersion() > 21999;
    }();
    return windows11;
}

} // namespace

// A negative value brings back the answer of the running system. DCStylePrivate::init reads the
// build, so a test has to set it before it makes the style.
void dcstyleSetWindowsBuildForTest(int build)
{
    g_windowsBuild = build;
}

// -- private ------------------------------------------------------------------------------------------------

DCStylePrivate::DCStylePrivate() = default;

// Widgets are taken off one by one while the resource still exists; it is deleted only after the
// last of them is gone.
DCStylePrivate::~DCStylePrivate()
{
    // The loop takes the first entry anew each time, because removeWidget is expected to erase it
    // from the map. If an entry stayed in the map, the loop would not end.
    while (!widgetInstances.isEmpty())
        removeWidget(widgetInstances.begin().key());
    delete resource;
    resource = nullptr;
}

void DCStylePrivate::init()
{
    CommonStylePrivate::init();
    // The resource comes into being here, not in the constructor, so the palette, font and theme
    // functions that read it without a null test need init() to have run.
    resource = new DCStyleResource;
    connect(resource, &DCStyleResource::repaintWidget, this, &DCStylePrivate::repaintWidget);
    if (isWindows11())
        windowFrameRadius = 9.1;
}

void DCStylePrivate::initStandardPalette(QPalette &palette) const
{
    CommonStylePrivate::initStandardPalette(palette);
    // The brushes that the design's palette sets win; resolve() fills the ones it leaves unset
    // from the common style's palette. Swapping the two palettes would let the common style hide
    // the design's colours.
    palette = resource->palette().resolve(palette);
}

QMap<QString, QFont> DCStylePrivate::getFontList() const
{
    // Pairs a component of the design with the widget class that gets its font. A component may
    // serve two classes, as the tool box item does for QToolBoxButton and QToolBox.
    static const char *const rows[][2] = {
            {"Qt / Tab", "QTabBar"},
            {"Qt / MenuBarItem", "QMenuBar"},
            {"Qt / MenuItem", "QMenu"},
            {"Qt / PushButton", "QPushButton"},
            {"Qt / CommandButton", "QCommandLinkButton"},
            {"Qt / CheckBox", "QCheckBox"},
            {"Qt / RadioButton", "QRadioButton"},
            {"Qt / ToolButton", "QToolButton"},
            {"Qt / ToolBoxItem", "QToolBoxButton"},
            {"Qt / ListViewItem", "QAbstractItemView"},
            {"Qt / ToolBoxItem", "QToolBox"},
            {"Qt / ComboBox", "QComboBox"},
            {"Qt / Label", "QLabel"},
            {"Qt / LineEdit", "QLineEdit"},
            {"Qt / SpinBox", "QAbstractSpinBox"},
            {"Qt / ProgressBar", "QProgressBar"},
            {"Qt / HeaderSection", "QHeaderView"},
            {"Qt / ToolTip", "QTipLabel"},
            {"Vorlin / ToggleSwitch", "Vorlin::ToggleSwitch"},
            {"Vorlin / RibbonButton", "Vorlin::RibbonButton"},
            {"Vorlin / RibbonTab", "Vorlin::RibbonTab"},
            {"Vorlin / RibbonSystemButton", "Vorlin::RibbonSystemButton"},
            {"Vorlin / RibbonKeyTip", "Vorlin::RibbonKeyTip"},
    };
    QMap<QString, QFont> fonts = CommonStylePrivate::getFontList();
    QFont font;
    for (const auto &row : rows) {
        // A component without a font leaves the class with whatever the common style's list holds
        // for it.
        if (!resource->componentFont(QLatin1String(row[0]), font))
            continue;
        const QFont converted = designFont(font, nullptr);
        // A font equal to the application's is not entered, so that class keeps the entry of the
        // common style's list, if there is one.
        if (converted != QApplication::font())
            fonts.insert(QLatin1String(row[1]), converted);
    }
    return fonts;
}

// Device pixels per design unit. At 144 DPI and a scale factor of 0.8 this is 144 / 96 * 0.8 =
// 1.2, so a length of 10 design units becomes 12 pixels.
qreal DCStylePrivate::dpiScale(const QWidget *widget) const
{
    return vln_getDPI(widget) / 96.0 * scaleFactor;
}

int DCStylePrivate::toDevicePixels(qreal value, const QWidget *widget) const
{
    return dc::devicePixel(value * dpiScale(widget));
}

QPoint DCStylePrivate::toDevicePoint(const QPointF &point, const QWidget *widget) const
{
    const qreal s = dpiScale(widget);
    return QPoint(dc::devicePixel(point.x() * s), dc::devicePixel(point.y() * s));
}

QSize DCStylePrivate::toDeviceSize(const QSizeF &size, const QWidget *widget) const
{
    const qreal s = dpiScale(widget);
    return QSize(dc::devicePixel(size.width() * s), dc::devicePixel(size.height() * s));
}

// Position and size are converted each on its own. The right and bottom edges follow from the two
// converted values, which can differ by a pixel from converting the edge itself, while equal sizes
// stay equal wherever they lie.
QRect DCStylePrivate::toDeviceRect(const QRectF &rect, const QWidget *widget) const
{
    const qreal s = dpiScale(widget);
    return QRect(dc::devicePixel(rect.x() * s), dc::devicePixel(rect.y() * s), dc::devicePixel(rect.width() * s),
            dc::devicePixel(rect.height() * s));
}

QMargins DCStylePrivate::toDeviceMargins(const QMarginsF &m, const QWidget *widget) const
{
    const qreal s = dpiScale(widget);
    return QMargins(dc::devicePixel(m.left() * s), dc::devicePixel(m.top() * s), dc::devicePixel(m.right() * s),
            dc::devicePixel(m.bottom() * s));
}

QPointF DCStylePrivate::fromDevice(const QPointF &point, const QWidget *widget) const
{
    return point / dpiScale(widget);
}

QSizeF DCStylePrivate::fromDevice(const QSizeF &size, const QWidget *widget) const
{
    return size / dpiScale(widget);
}

// Inverse of toDeviceRect, but without rounding: a rectangle that goes to the device and back may
// differ by the fraction lost on the way out.
QRectF DCStylePrivate::fromDevice(const QRectF &rect, const QWidget *widget) const
{
    const qreal s = dpiScale(widget);
    return QRectF(rect.x() / s, rect.y() / s, rect.width() / s, rect.height() / s);
}

// Only a size in points is divided. A font set in pixels reports a point size of -1 and comes back
// unchanged.
QFont DCStylePrivate::fromDeviceFont(const QFont &font, const QWidget *widget) const
{
    QFont result = font;
    if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() / dpiScale(widget));
    return result;
}

QFont DCStylePrivate::designFont(const QFont &font, const QWidget *widget) const
{
    // A default font carries no request of the design, so it passes through without being scaled.
    if (font == QFont())
        return font;
    QFont result = font;
    // Design sizes are pixels at 96 DPI. A font given in points is brought to that unit first: 9
    // points become 9 * 96 / 72 = 12 pixels.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    // dpiScale contains the same DPI that is divided out here, so the point size does not depend
    // on the screen: 20 pixels at a scale of 0.8 give 20 * 0.8 * 72 / 96 = 12 points.
    result.setPointSizeF(pixels * dpiScale(widget) * 72.0 / vln_getDPI(widget));
    return result;
}

// -- DCStyle ------------------------------------------------------------------------------------------------

DCStyle::DCStyle(DCStylePrivate &d) : CommonStyle(d) { }

DCStyle::~DCStyle() = default;

bool DCStyle::loadDesign(const QString &fileName)
{
    VORLIN_D(DCStyle);
    // The instances belong to the design that is about to be replaced, so they go before the
    // resource loads the new one. They are gone even when the load fails.
    d->dropAllInstances();
    if (d->resource->loadDesign(fileName))
        return true;
    // Without a design every element falls back to the common style; say why.
    QString reason = d->resource->errorString().trimmed();
    // The reason may span several lines; joining them keeps the warning on one line of the log.
    reason.replace(QLatin1String("\r\n"), QLatin1String("; "));
    qWarning("DCStyle::loadDesign: %s", qPrintable(reason));
    return false;
}

void DCStyle::setThemeName(const QString &name, bool force)
{
    VORLIN_D(DCStyle);
    // The resource is asked first, so the name is set even when force is given. With force the
    // style is reset although the theme did not change.
    if (d->resource->setThemeName(name) || force)
        reset();
}

QString DCStyle::themeName() const
{
    return vln_d_func()->resource->themeName();
}

// Makes a getter and a setter on a field of the private class. The setter stores the value and
// does nothing more: no repaint and no reset follows from it.
#define DCSTYLE_SETTING(Type, getter, setter, field)                                                                   \
    Type DCStyle::getter() const                                                                                       \
    {                                                                                                                  \
        return vln_d_func()->field;                                                                                    \
    }                                                                                                                  \
    void DCStyle::setter(Type value)                                                                                   \
    {                                                                                                                  \
        VORLIN_D(DCStyle);                                                                                             \
        if (d->field != value)                                                                                         \
            d->field = value;                                                                                          \
    }

DCSTYLE_SETTING(qreal, scaleFactor, setScaleFactor, scaleFactor)
DCSTYLE_SETTING(qreal, layoutHorizontalSpacing, setLayoutHorizontalSpacing, layoutHorizontalSpacing)
DCSTYLE_SETTING(qreal, layoutVerticalSpacing, setLayoutVerticalSpacing, layoutVerticalSpacing)
DCSTYLE_SETTING(qreal, windowFrameRadius, setWindowFrameRadius, windowFrameRadius)
DCSTYLE_SETTING(bool, comboBoxPopup, setComboBoxPopup, comboBoxPopup)
DCSTYLE_SETTING(bool, isMenuScrollable, setMenuScrollable, menuScrollable)
DCSTYLE_SETTING(bool, menuDropShadow, setMenuDropShadow, menuDropShadow)
DCSTYLE_SETTING(Qt::ToolButtonStyle, toolButtonStyle, setToolButtonStyle, toolButtonStyle)

#undef DCSTYLE_SETTING

// -- concrete styles ----------------------------------------------------------------------------------------

namespace {

const char *const windowsUIDesign = ":/res/WindowsUI/WindowsUIStyle.designq";
const char *const microsoft365Design = ":/res/Microsoft365/Microsoft365Style.designq";

// While this is set, each concrete style loads this document in place of its built-in one. It is
// read when a style is constructed, so styles that exist already do not change.
QString g_builtInDesignOverride;

// The result of loadDesign is not passed on: a style whose design fails to load is still
// constructed, and the warning is the only sign of it.
void loadBuiltInDesign(DCStyle *style, const char *fileName)
{
    const QString name = g_builtInDesignOverride.isEmpty() ? QLatin1String(fileName) : g_builtInDesignOverride;
    style->loadDesign(name);
}

} // namespace

void dcstyleSetBuiltInDesignForTest(const QString &fileName)
{
    g_builtInDesignOverride = fileName;
}

// The private object is made before the style's constructor body runs, so the built-in designs are
// registered by the time loadBuiltInDesign opens one of them.
WindowsUIStylePrivate::WindowsUIStylePrivate()
{
    initDesignResources();
}

Microsoft365StylePrivate::Microsoft365StylePrivate()
{
    initDesignResources();
}

// The other constructor runs first and sets text beside the icon; this body then replaces it with
// text under the icon. A class that derives from this one and passes its own private object keeps
// text beside the icon.
WindowsUIStyle::WindowsUIStyle() : WindowsUIStyle(*new WindowsUIStylePrivate)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

WindowsUIStyle::WindowsUIStyle(WindowsUIStylePrivate &d) : DCStyle(d)
{
    // With 0.8 a part of 30 design units is 24 pixels wide at 96 DPI.
    setScaleFactor(0.8);
    setComboBoxPopup(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    loadBuiltInDesign(this, windowsUIDesign);
}

// Any name other than the light one counts as dark, including the name the resource gives when no
// design is loaded. Microsoft365Style answers Light in that case.
WindowsUIStyle::Theme WindowsUIStyle::theme() const
{
    return themeName() == QLatin1String("Light Theme") ? Light : Dark;
}

void WindowsUIStyle::setTheme(Theme theme)
{
    setThemeName(theme == Dark ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"), false);
}

Microsoft365Style::Microsoft365Style() : Microsoft365Style(*new Microsoft365StylePrivate) { }

Microsoft365Style::Microsoft365Style(Microsoft365StylePrivate &d) : DCStyle(d)
{
    setScaleFactor(0.8);
    setComboBoxPopup(true);
    setMenuDropShadow(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    loadBuiltInDesign(this, microsoft365Design);
}

// Looks for the words inside the name, so a longer theme name that contains them is recognised
// too. A name with neither counts as light.
Microsoft365Style::Theme Microsoft365Style::theme() const
{
    const QString name = themeName();
    if (name.contains(QLatin1String("Light Theme")))
        return Light;
    return name.contains(QLatin1String("Dark Theme")) ? Dark : Light;
}

// Goes through the private class because FluentColorizedStylePrivate puts its own step there: a
// call made through the base type then also updates the colour set.
void Microsoft365Style::setTheme(Theme theme)
{
    VORLIN_D(Microsoft365Style);
    d->setMicrosoft365Theme(theme);
}

void Microsoft365StylePrivate::setMicrosoft365Theme(Microsoft365Style::Theme theme)
{
    vln_q_func()->setThemeName(
            theme == Microsoft365Style::Dark ? QStringLiteral("Dark Theme") : QStringLiteral("Light Theme"), false);
}

// -- FluentColorizedStyle -----------------------------------------------------------------------------------

void FluentColorizedStylePrivate::setMicrosoft365Theme(Microsoft365Style::Theme theme)
{
    // Leads a theme chosen through the base type to the style's own setTheme, so that the theme
    // field and the colours change together with the design.
    static_cast<FluentColorizedStyle *>(vln_q_func())
            ->setTheme(theme == Microsoft365Style::Dark ? FluentColorizedStyle::Dark : FluentColorizedStyle::Light);
}

// The theme is set before the base init so that colorized() already answers false while the colour
// fields have not been filled.
void FluentColorizedStylePrivate::init()
{
    theme = FluentColorizedStyle::Light;
    DCStylePrivate::init();
}

// True for the sets that replace palette colours. For Light and Dark the palette functions return
// the design's palette as it is.
bool FluentColorizedStylePrivate::colorized() const
{
    return theme == FluentColorizedStyle::Blue || theme == FluentColorizedStyle::LightBlue
            || theme == FluentColorizedStyle::Red || theme == FluentColorizedStyle::Custom;
}

// Fills the nine colours of the current set. They take effect only when the palettes are built
// again, so the callers that change the theme arrange for a reset afterwards.
void FluentColorizedStylePrivate::updateColors()
{
    auto accent = [](int index) { return QColor(WindowsColor(WindowsColor::GlobalColor(index))); };
    // The QColor constructor for a QRgb ignores the alpha byte, so a value such as 0xF0F0F0, whose
    // alpha is zero, still gives an opaque colour.
    auto rgb = [](QRgb value) { return QColor(value); };
    switch (theme) {
    case FluentColorizedStyle::Light:
    case FluentColorizedStyle::Dark: {
        const bool light = theme == FluentColorizedStyle::Light;
        windowColor = light ? rgb(0xF0F0F0) : rgb(0x2D2D2D);
        windowTextColor = light ? QColor(Qt::black) : QColor(Qt::white);
        materialColor = light ? windowColor : QColor(Qt::black);
        tileMenuColor = light ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
        menuColor = light ? QColor(Qt::white) : QColor(Qt::black);
        itemColor = light ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
        itemTextColor = light ? QColor(Qt::black) : QColor(Qt::white);
        QColor caption;
        // The caption follows the title bar of the first top level window, if it has one. The
        // colour is taken at this moment; a later change of the frame colour is not followed.
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (!windows.isEmpty()) {
            if (WindowTitleBar *bar = WindowTitleBar::find(windows.first()))
                caption = bar->frameColor();
        }
        // Without a window, a title bar or a valid frame colour, the colorization colour stands
        // in, so this also works before the first window is made.
        if (!caption.isValid())
            caption = vln_getColorizationColor();
        captionColor = caption;
        linkColor = caption;
        break;
    }
    case FluentColorizedStyle::Blue:
        windowColor = Qt::darkGray;
        windowTextColor = accent(29);
        materialColor = accent(1);
        tileMenuColor = Qt::lightGray;
        menuColor = accent(29);
        linkColor = Qt::black;
        itemColor = accent(1);
        itemTextColor = Qt::black;
        captionColor = rgb(0x1160B7);
        break;
    case FluentColorizedStyle::LightBlue:
        windowColor = accent(29);
        windowTextColor = accent(19);
        materialColor = rgb(0x00AAFF);
        tileMenuColor = rgb(0xC9DFFF);
        menuColor = accent(29);
        linkColor = rgb(0x55AAFF);
        itemColor = rgb(0x0093DC);
        itemTextColor = rgb(0x55AAFF);
        captionColor = rgb(0x01C4FF);
        break;
    case FluentColorizedStyle::Red:
        windowColor = Qt::darkGray;
        windowTextColor = accent(29);
        materialColor = accent(3);
        tileMenuColor = rgb(0xFFAA7F);
        menuColor = accent(29);
        linkColor = rgb(0xCC1A1A);
        itemColor = accent(28);
        itemTextColor = rgb(0xCC1A1A);
        captionColor = rgb(0xCC1A1A);
        break;
    // Keeps the colours as they are. Custom starts from whichever set was active, and setColor
    // changes one colour of it at a time.
    case FluentColorizedStyle::Custom:
        break;
    }
}

namespace {

// Moves each channel in a straight line: t = 0 gives from, t = 1 gives to. Black towards white at
// 0.25 gives a grey with a quarter of full brightness. The result is opaque whatever the alpha of
// the two colours.
QColor blend(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// The colour sets pair some texts with backgrounds they cannot be read on (black on navy,
// light blue on blue, white on a light grey page): such a text becomes black or white,
// whichever reads. Disabled texts fade part of the way to their background, so that a disabled
// control no longer looks like an enabled one.
void makeReadable(QPalette &palette)
{
    // No background role appears among the text roles, so a pair does not change what another one
    // is measured against and their order does not matter. Several texts may share a background,
    // as those on Base do.
    const struct
    {
        QPalette::ColorRole text, back;
    } pairs[] = {{QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base}, {QPalette::ToolTipText, QPalette::ToolTipBase},
                 {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::PlaceholderText, QPalette::Base},
                 {QPalette::Link, QPalette::Base}, {QPalette::LinkVisited, QPalette::Base}};
    for (const auto &pair : pairs) {
        const QColor back = palette.color(QPalette::Active, pair.back);
        QColor text = palette.color(QPalette::Active, pair.text);
        const bool quiet = pair.text == QPalette::PlaceholderText;
        if (vln_contrastRatio(text, back) < 4.5) {
            const QColor black(Qt::black), white(Qt::white);
            const QColor best = vln_contrastRatio(black, back) >= vln_contrastRatio(white, back) ? black : white;
            // A placeholder keeps a softer tone of the readable colour.
            text = quiet ? blend(best, back, 0.3) : best;
        }
        palette.setColor(QPalette::Active, pair.text, text);
        palette.setColor(QPalette::Inactive, pair.text, text);
        // The faded text starts from the colour chosen above, not from the palette's earlier
        // disabled colour, and goes 40 percent of the way to the disabled background.
        palette.setColor(QPalette::Disabled, pair.text, blend(text, palette.color(QPalette::Disabled, pair.back), 0.4));
    }
}

} // namespace

void FluentColorizedStylePrivate::initStandardPalette(QPalette &palette) const
{
    DCStylePrivate::initStandardPalette(palette);
    // The design's palette is already in place here. Roles that are not overwritten below, such as
    // Highlight, keep the design's brushes in the coloured sets as well.
    if (!colorized())
        return;
    palette.setBrush(QPalette::Window, windowColor);
    palette.setBrush(QPalette::WindowText, windowTextColor);
    palette.setBrush(QPalette::Base, tileMenuColor);
    palette.setBrush(QPalette::AlternateBase, tileMenuColor.lighter(150));
    palette.setBrush(QPalette::Button, itemColor);
    palette.setBrush(QPalette::ButtonText, itemTextColor);
    palette.setBrush(QPalette::BrightText, captionColor);
    palette.setBrush(QPalette::Light, windowTextColor);
    palette.setBrush(QPalette::Link, linkColor);
    palette.setBrush(QPalette::LinkVisited, linkColor);
    // Has to come last, since it measures the texts against the backgrounds set above. It also
    // covers pairs the set leaves alone, such as tool tips and highlighted text.
    makeReadable(palette);
}

QMap<QString, QPalette> FluentColorizedStylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = CommonStylePrivate::getPaletteList();
    if (!colorized())
        return list;
    // One class and the roles it overrides. Only the first count entries of roles and colors are
    // meaningful; the rest of each array is filler and must not be applied.
    struct Row
    {
        const char *className;
        QPalette::ColorRole roles[3];
        QColor colors[3];
        int count;
    };
    // Built anew on each call because it copies the current colours. A static table would keep the
    // colours of the set that was active at the first call.
    const Row rows[] = {
            {"Vorlin::NavigationBar", {QPalette::Base, QPalette::Text, QPalette::ButtonText},
                    {materialColor, windowTextColor, windowTextColor}, 3},
            {"Vorlin::NavigationStatusBar", {QPalette::Base, QPalette::Text, QPalette::ButtonText},
                    {materialColor, windowTextColor, windowTextColor}, 3},
            {"Vorlin::NavigationViewMenuItems", {QPalette::Base, QPalette::Text, QPalette::ButtonText},
                    {materialColor, windowTextColor, windowTextColor}, 3},
            {"Vorlin::NavigationViewHeader", {QPalette::BrightText}, {captionColor}, 1},
            {"Vorlin::NavigationFrame", {QPalette::WindowText, QPalette::Window}, {itemTextColor, menuColor}, 2},
            {"Vorlin::NavigationMainMenu", {QPalette::Window}, {tileMenuColor}, 1},
            {"Vorlin::NavigationBackstageMenu", {QPalette::WindowText, QPalette::Window}, {itemTextColor, menuColor},
                    2},
            {"Vorlin::NavigationSidePane", {QPalette::WindowText, QPalette::Window}, {itemTextColor, menuColor}, 2},
            {"Vorlin::NavigationView", {QPalette::ButtonText}, {windowTextColor}, 1},
    };
    for (const Row &row : rows) {
        const QString name = QLatin1String(row.className);
        // An entry that the common style already has for the class is extended, not replaced; a
        // class without one starts from a default palette.
        QPalette palette = list.value(name);
        for (int i = 0; i < row.count; ++i)
            palette.setBrush(row.roles[i], QBrush(row.colors[i]));
        list.insert(name, palette);
    }
    return list;
}

bool FluentColorizedStylePrivate::drawToolBoxTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (!opt || !colorized())
        return DCStylePrivate::drawToolBoxTab(opt, p, w);
    // A tool box tab keeps the design's own light fills in every colour set, so its text keeps the
    // design's own colour as well: the set's button text is chosen for the set's button colour.
    QStyleOptionToolBox copy;
    if (auto *box = qstyleoption_cast<const QStyleOptionToolBox *>(opt))
        copy = *box;
    else
        static_cast<QStyleOption &>(copy) = *opt;
    const QPalette design = resource->palette();
    // The change goes into a copy, so the caller's option and its palette stay untouched for
    // whatever is drawn next.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        copy.palette.setBrush(group, QPalette::ButtonText, design.brush(group, QPalette::ButtonText));
    return DCStylePrivate::drawToolBoxTab(&copy, p, w);
}

// An invalid colour means that this style asks for no colour of its own.
QColor FluentColorizedStylePrivate::commandLinkDescriptionColor(const QStyleOption *option) const
{
    // The design's grey description is made for its own light button; on the set's button colour it
    // takes a softer tone of the set's button text. A checked link keeps the design's accent picture.
    if (!option || !colorized() || (option->state & QStyle::State_On))
        return QColor();
    const QPalette &palette = option->palette;
    const QPalette::ColorGroup group = !(option->state & QStyle::State_Enabled) ? QPalette::Disabled
            : (option->state & QStyle::State_Active)                         ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QColor text = palette.color(group, QPalette::ButtonText);
    // The standard palette's disabled text is already faded by makeReadable; softening it once
    // more would bring it too close to the button.
    if (group == QPalette::Disabled)
        return text;
    const QColor back = palette.color(group, QPalette::Button);
    const QColor soft = blend(text, back, 0.25);
    // The soft tone is used only while it keeps a contrast of 4.5 with the button; otherwise the
    // full text colour is returned.
    return vln_contrastRatio(soft, back) >= 4.5 ? soft : text;
}

// The base constructor loads the design while the theme is still Light, so the colour fields are
// not needed for a palette until updateColors fills them here.
FluentColorizedStyle::FluentColorizedStyle() : Microsoft365Style(*new FluentColorizedStylePrivate)
{
    VORLIN_D(FluentColorizedStyle);
    d->updateColors();
}

FluentColorizedStyle::Theme FluentColorizedStyle::theme() const
{
    return vln_d_func()->theme;
}

void FluentColorizedStyle::setTheme(Theme theme)
{
    VORLIN_D(FluentColorizedStyle);
    if (d->theme == theme)
        return;
    // Theme and colours are set before the design switches, because that switch may reset the
    // style, and the reset has to find the new colours.
    d->theme = theme;
    d->updateColors();
    const QString before = themeName();
    // The design theme alone: the base's setTheme comes back here.
    d->Microsoft365StylePrivate::setMicrosoft365Theme(
            theme == Dark ? Microsoft365Style::Dark : Microsoft365Style::Light);
    // Sets other than Dark share the light design theme. Going from Light to Blue leaves the name
    // as it was, so the design switch has nothing to report and the reset is made here. From Dark
    // to Blue the name changes.
    if (themeName() == before)
        reset();
}

// Takes a pointer to the field, so that the nine setters share one path. Setting the colour a
// field already has changes nothing and does not turn the theme into Custom.
void FluentColorizedStyle::setColor(QColor FluentColorizedStylePrivate::*field, const QColor &color)
{
    VORLIN_D(FluentColorizedStyle);
    if (d->*field == color)
        return;
    d->*field = color;
    d->theme = Custom;
    // A custom set stands on the light design, so changing one colour while Dark is active also
    // switches the design. The qualified call avoids the override, which would lead back into
    // setTheme.
    d->Microsoft365StylePrivate::setMicrosoft365Theme(Microsoft365Style::Light);
    reset();
}

// The first argument names both the getter and the field of the private class, so the two have to
// be spelled alike.
#define FLUENT_COLOR(getter, setter)                                                                                   \
    QColor FluentColorizedStyle::getter() const                                                                        \
    {                                                                                                                  \
        return vln_d_func()->getter;                                                                                   \
    }                                                                                                                  \
    void FluentColorizedStyle::setter(const QColor &color)                                                             \
    {                                                                                                                  \
        setColor(&FluentColorizedStylePrivate::getter, color);                                                         \
    }

FLUENT_COLOR(windowColor, setWindowColor)
FLUENT_COLOR(windowTextColor, setWindowTextColor)
FLUENT_COLOR(materialColor, setMaterialColor)
FLUENT_COLOR(tileMenuColor, setTileMenuColor)
FLUENT_COLOR(menuColor, setMenuColor)
FLUENT_COLOR(linkColor, setLinkColor)
FLUENT_COLOR(itemColor, setItemColor)
FLUENT_COLOR(itemTextColor, setItemTextColor)
FLUENT_COLOR(captionColor, setCaptionColor)

#undef FLUENT_COLOR

void FluentColorizedStyle::polish(QPalette &palette)
{
    DCStyle::polish(palette);
}

void FluentColorizedStyle::polish(QWidget *widget)
{
    DCStyle::polish(widget);
}

VORLIN_END_NAMESPACE
