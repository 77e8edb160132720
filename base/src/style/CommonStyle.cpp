/*
 * Implements a Qt style that draws and measures controls through its private object and hands the
 * rest to Qt. Each drawing call first asks whether the widget is supported, then tries a private
 * function that answers whether it did the job; what is left goes to QCommonStyle when the private
 * object reports a style of its own, else to the wrapped style. Geometry calls work alike, an
 * invalid rectangle or an empty size meaning no answer. Polishing the application puts in class
 * fonts and palettes and remembers the program's, so that unpolishing can give them back. Class
 * fonts pass from one style to the next through a table shared by the process.
 */
#include "style/CommonStyle.h"
#include "style/CommonStyle_p.h"
#include "style/StyleHelper.h"
#include "style/VorlinAnimation_p.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"
#include "titlebar/WindowTitleBar.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>
#include <QtWidgets/private/qapplication_p.h>
#include <QtWidgets/private/qstylesheetstyle_p.h>

VORLIN_BEGIN_NAMESPACE

namespace {
// A window that carries a visible custom title bar of ours.
bool hasVisibleWindowTitleBar(const QWidget *window)
{
    const WindowTitleBar *titleBar = WindowTitleBar::find(window);
    return titleBar && titleBar->isVisible();
}

// QApplication::setStyle resets the class-font table to the platform's between unpolishing the old style and
// polishing the new one: the program's class fonts are carried over it, from what the outgoing style of ours
// gave back, or from what the table held when the incoming one was made under a style not of ours.
QHash<QByteArray, QFont> &carriedClassFonts()
{
    // One table for the whole process, since the style that fills it may be gone before the next
    // one reads it. polish(QApplication *) empties it as it reads, so the fonts are carried over
    // once.
    static QHash<QByteArray, QFont> fonts;
    return fonts;
}

void takeClassFontsUnderForeignStyle()
{
    // With a style of ours installed the table also holds that style's fonts, so nothing is taken
    // here; its unpolish fills the carried table instead. Without an application there is nothing
    // to read.
    if (!qApp || qobject_cast<CommonStyle *>(QApplicationPrivate::app_style))
        return;
    carriedClassFonts() = CommonStylePrivate::programClassFonts();
}
} // namespace

// Finds the program's class fonts by difference: copy the table, let Qt fill it afresh, put the
// copy back, then drop what both agree on. With QMenu at A and QLabel at B in the table, and a
// platform that sets QMenu to A, the result is QLabel at B. A font the program set to the
// platform's own value cannot be told apart and is left out.
QHash<QByteArray, QFont> CommonStylePrivate::programClassFonts()
{
    // Points at Qt's live table, not at a copy, which is why its content has to be restored before
    // returning.
    FontHash *hash = qt_app_fonts_hash();
    if (!hash || hash->isEmpty())
        return {};
    QHash<QByteArray, QFont> fonts = *hash;
    // Qt fills the table from the platform theme anew (without a theme it leaves it alone); it is put back as
    // it was, no widget told.
    hash->clear();
    // Where there is no theme the table stays empty after the clear, so every entry then counts as
    // the program's.
    QApplicationPrivate::initializeWidgetFontHash();
    const QHash<QByteArray, QFont> platform = *hash;
    *hash = fonts;
    for (auto it = platform.cbegin(); it != platform.cend(); ++it) {
        auto found = fonts.find(it.key());
        // The value has to match as well as the key: a class the platform also names keeps its
        // entry when the program gave it another font.
        if (found != fonts.end() && *found == it.value())
            fonts.erase(found);
    }
    return fonts;
}

// -- construction -----------------------------------------------------------------------------------------

CommonStyle::CommonStyle(QStyle *style) : QProxyStyle(style), vln_d_ptr(new CommonStylePrivate)
{
    VORLIN_D(CommonStyle);
    // The back pointer is set before init, so that the private object can reach its style while it
    // initialises.
    d->vln_q_ptr = this;
    d->CommonStylePrivate::init();
    takeClassFontsUnderForeignStyle();
}

CommonStyle::CommonStyle(const QString &key) : QProxyStyle(key), vln_d_ptr(new CommonStylePrivate)
{
    VORLIN_D(CommonStyle);
    d->vln_q_ptr = this;
    d->CommonStylePrivate::init();
    takeClassFontsUnderForeignStyle();
}

// Takes over dd, which the destructor deletes, so it has to come from new. The cast picks the
// QStyle constructor of QProxyStyle over the one taking a key; a null base leaves the choice of
// the wrapped style to Qt.
CommonStyle::CommonStyle(CommonStylePrivate &dd) : QProxyStyle(static_cast<QStyle *>(nullptr)), vln_d_ptr(&dd)
{
    VORLIN_D(CommonStyle);
    d->vln_q_ptr = this;
    d->init();
    takeClassFontsUnderForeignStyle();
}

CommonStyle::~CommonStyle()
{
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

// -- installation -----------------------------------------------------------------------------------------

CommonStyle *CommonStyle::ensureStyle()
{
    QStyle *appStyle = QApplication::style();
    if (CommonStyle *style = qobject_cast<CommonStyle *>(appStyle))
        return style;

    // An application style sheet puts a QStyleSheetStyle in front of the real style, which is then
    // found in its base member. The class is recognised by its name before the cast.
    if (appStyle && qstrcmp(appStyle->metaObject()->className(), "QStyleSheetStyle") == 0) {
        QStyle *base = static_cast<QStyleSheetStyle *>(appStyle)->base;
        if (CommonStyle *style = qobject_cast<CommonStyle *>(base))
            return style;
        // Qt puts a new style-sheet style in front of the installed style.
        CommonStyle *style = new CommonStyle(base);
        QApplication::setStyle(style);
        return style;
    }

    // One level is looked through: a proxy that directly wraps a style of ours counts as having it
    // installed, and the inner style is returned.
    if (QProxyStyle *proxy = qobject_cast<QProxyStyle *>(appStyle)) {
        if (CommonStyle *style = qobject_cast<CommonStyle *>(proxy->baseStyle()))
            return style;
    }

    // The current style becomes the base and thereby a child of the new one.
    // QApplication::setStyle deletes the style it replaces only while that is the application's
    // child, so the wrapped style survives.
    CommonStyle *style = new CommonStyle(appStyle);
    QApplication::setStyle(style);
    return style;
}

// -- settings ---------------------------------------------------------------------------------------------

void CommonStyle::setAnimationEnabled(bool enabled)
{
    VORLIN_D(CommonStyle);
    // Sets the flag alone; unlike the two settings below it does not go through beginUpdate and
    // endUpdate.
    d->setFlag(CommonStylePrivate::AnimationEnabled, enabled);
}

bool CommonStyle::isAnimationEnabled() const
{
    return vln_d_func()->testFlag(CommonStylePrivate::AnimationEnabled);
}

void CommonStyle::setDialogsIgnored(bool ignore)
{
    VORLIN_D(CommonStyle);
    // An unchanged value ends here, sparing the application the update that the pair of calls
    // below brings with it.
    if (d->testFlag(CommonStylePrivate::DialogsIgnored) == ignore)
        return;
    d->beginUpdate(true);
    d->setFlag(CommonStylePrivate::DialogsIgnored, ignore);
    d->endUpdate(true);
}

bool CommonStyle::isDialogsIgnored() const
{
    return vln_d_func()->testFlag(CommonStylePrivate::DialogsIgnored);
}

void CommonStyle::setScrollBarsIgnored(bool ignore)
{
    VORLIN_D(CommonStyle);
    if (d->testFlag(CommonStylePrivate::ScrollBarsIgnored) == ignore)
        return;
    // The flag changes between the two calls, so what beginUpdate does still sees the old setting
    // and endUpdate the new one. Both take the same argument and have to stay paired.
    d->beginUpdate(true);
    d->setFlag(CommonStylePrivate::ScrollBarsIgnored, ignore);
    d->endUpdate(true);
}

bool CommonStyle::isScrollBarsIgnored() const
{
    return vln_d_func()->testFlag(CommonStylePrivate::ScrollBarsIgnored);
}

void CommonStyle::reset()
{
    VORLIN_D(CommonStyle);
    // The same pair as in the setters with no setting changed in between, which leaves just the
    // update itself.
    d->beginUpdate(true);
    d->endUpdate(true);
}

void CommonStyle::setStyleConfig(const QString &path, const QString &theme)
{
    VORLIN_D(CommonStyle);
    // a failed load warns with the reader's message; the style goes on with what was read
    d->m_config.load(path, theme);
    // The theme named exactly "Default", case included, is loaded without updating the style; any
    // other name brings an update, even after a failed load.
    if (theme != QLatin1String("Default"))
        d->updateStyle();
}

// -- colour functions -------------------------------------------------------------------------------------

unsigned int CommonStyle::lightColor(const unsigned int &rgb, int percent)
{
    return StyleHelper::lightColor(rgb, percent);
}

unsigned int CommonStyle::darkColor(const unsigned int &rgb, int percent)
{
    return StyleHelper::darkColor(rgb, percent);
}

QImage CommonStyle::addaptColors(const QImage &image, unsigned int base, unsigned int tone, bool keepLightness)
{
    return StyleHelper::addaptColors(image, base, tone, keepLightness);
}

QImage CommonStyle::invertColors(const QImage &image)
{
    return StyleHelper::invertColors(image);
}

// A value without a colour of its own gives an invalid QColor, not black, so callers can test
// isValid() to tell that there is none.
QColor CommonStyle::contextColorToColor(ContextColor color)
{
    switch (color) {
    case ContextColorGreen:
        return QColor(0x71, 0xBE, 0x59);
    case ContextColorBlue:
        return QColor(0x80, 0xB5, 0xC4);
    case ContextColorRed:
        return QColor(0xFF, 0xA0, 0xA0);
    case ContextColorYellow:
        return QColor(0xFD, 0xE5, 0x1B);
    case ContextColorCyan:
        return QColor(0x72, 0xA3, 0xE0);
    case ContextColorPurple:
        return QColor(0xD6, 0xB2, 0xD1);
    case ContextColorOrange:
        return QColor(0xEF, 0xBD, 0x37);
    default:
        break;
    }
    return QColor();
}

// -- events -----------------------------------------------------------------------------------------------

bool CommonStyle::event(QEvent *event)
{
    VORLIN_D(CommonStyle);
    // The id is compared because other timers may run on this object; theirs go on to the base
    // class. The type test comes first, as the cast to QTimerEvent is valid for timer events
    // alone.
    if (event->type() == QEvent::Timer
            && static_cast<QTimerEvent *>(event)->timerId() == d->m_animationTimer.timerId()) {
        d->doTimer();
        event->accept();
        return true;
    }
    return QProxyStyle::event(event);
}

namespace {

// Holds the colour last put in, so that it can be recognised and replaced later. A valid value
// also marks a calendar as fitted, which eventFilter checks before touching it.
const char calendarWeekendColourProperty[] = "_vln_weekendColour";

// The calendar paints its weekend days in a fixed red of its own, which dark and coloured backgrounds do
// not carry: where that red does not read on the days' or the header's background, the days take the
// red's tone that does. Only that red (or the tone we set) is touched: a program's own formats stay.
void fitCalendarWeekendColour(QCalendarWidget *calendar, bool restore)
{
    const QColor fixedRed(Qt::red);
    // Invalid on a first fitting, when the property does not exist yet; the test in the loop below
    // allows for that.
    const QColor ours = calendar->property(calendarWeekendColourProperty).value<QColor>();
    // The days' view is a private child found by its object name; if it is missing the calendar's
    // own palette stands in.
    const QWidget *days = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"));
    const QPalette palette = days ? days->palette() : calendar->palette();
    QColor wanted = fixedRed;
    if (!restore) {
        // Base lies behind the days and AlternateBase behind the header. The second round starts
        // from the colour the first one left.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase}) {
            const QColor background = palette.color(QPalette::Active, role);
            // The two limits differ on purpose of the test: a ratio of 3.0 or more leaves the
            // colour alone, while 2.9 leads to a new tone aimed at 4.5. Red is thus kept wherever
            // it can still be read.
            if (vln_contrastRatio(wanted, background) < 3.0)
                wanted = vln_readableTone(wanted, background, 4.5);
        }
    }
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QTextCharFormat format = calendar->weekdayTextFormat(Qt::DayOfWeek(day));
        const QBrush brush = format.foreground();
        // A format without a foreground has no solid brush and is passed over, and a day that
        // already has the wanted colour is not set again.
        if (brush.style() != Qt::SolidPattern || brush.color() == wanted)
            continue;
        // Say Sunday is red and Saturday was made blue by the program: Sunday gets tone T and
        // Saturday stays blue. On the next palette change T is recognised through the property and
        // replaced in its turn; with restore it goes back to red.
        if (brush.color() != fixedRed && !(ours.isValid() && brush.color() == ours))
            continue;
        format.setForeground(wanted);
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
    // An empty QVariant removes a dynamic property, so a restored calendar no longer counts as
    // fitted.
    calendar->setProperty(calendarWeekendColourProperty, restore ? QVariant() : QVariant(wanted));
}

} // namespace

bool CommonStyle::eventFilter(QObject *watched, QEvent *event)
{
    VORLIN_D(CommonStyle);
    // Installed on the application, the filter sees the events of every object in it, so what is
    // not a widget is sorted out before the casts below.
    if (watched && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::Create:
        case QEvent::Destroy:
            // An animation is tied to its widget and must not run on across the making or the end
            // of that widget.
            d->stopAnimation(watched);
            break;
        case QEvent::ToolTip:
            // Shown in addition to the widget's own handling, since the filter does not consume
            // the event.
            if (d->isVorlinStyle())
                d->showToolTip(static_cast<QHelpEvent *>(event)->globalPos(), static_cast<QWidget *>(watched));
            break;
        case QEvent::PaletteChange: {
            // The days' view resolves its own palette: either change can leave the red unreadable.
            QObject *owner = qobject_cast<QCalendarWidget *>(watched) ? watched : watched->parent();
            // Only a calendar this style has fitted: not one being built (its formats do not exist yet)
            // nor one this style gave back on unpolish (its view's palette is reset after that).
            auto *calendar = qobject_cast<QCalendarWidget *>(owner);
            // Restoring removes the property, so the palette changes that follow an unpolish do
            // not colour the calendar again.
            if (calendar && calendar->property(calendarWeekendColourProperty).isValid())
                fitCalendarWeekendColour(calendar, false);
            break;
        }
        default:
            break;
        }
    }
    // QObject's version returns false, so every event travels on to its receiver.
    return QObject::eventFilter(watched, event);
}

// -- polishing --------------------------------------------------------------------------------------------

void CommonStyle::polish(QPalette &palette)
{
    VORLIN_D(CommonStyle);
    // QApplication::setPalette for a class name sends the palette through the installed style's
    // polish. The flag is up while class palettes are being put in, so they arrive as given
    // instead of being overwritten with the standard colours.
    if (d->testFlag(CommonStylePrivate::ApplyingFonts))
        return;
    QProxyStyle::polish(palette);
    d->initStandardPalette(palette);
}

// Records what the program had set, then installs the style's own fonts and palettes, then starts
// filtering events. The order matters: once ours are in place, the program's entries can no longer
// be read from Qt.
void CommonStyle::polish(QApplication *app)
{
    VORLIN_D(CommonStyle);
    QProxyStyle::polish(app);
    if (!app)
        return;

    // The program's class fonts, which setStyle has just dropped.
    const QHash<QByteArray, QFont> carried = std::exchange(carriedClassFonts(), QHash<QByteArray, QFont>());
    // Put back before the lists below are read, so that these fonts are seen as the program's and
    // recorded for unpolishing.
    for (auto it = carried.cbegin(); it != carried.cend(); ++it)
        QApplication::setFont(it.value(), it.key().constData());

    // Class fonts and palettes of the program's own under the names we set come back on unpolishing.
    // They are taken first: a new application palette drops every class palette.
    for (const QString &className : d->getFontList().keys()) {
        // For a class without an entry Qt answers with a general font, hence the comparison with
        // the application font: an equal one is taken to mean that the program set nothing.
        const QFont current = QApplication::font(className.toLatin1().constData());
        // Polished again without an unpolish between, the fonts in place are the ones we put in.
        auto installed = d->m_installedFonts.constFind(className);
        // Three conditions guard the record: nothing recorded yet, a font unlike the
        // application's, and not the one we put in. If the program gave QMenu font F, F is
        // recorded on the first polish; on a second one the table holds our G, which matches the
        // installed entry and is ignored.
        if (!d->m_programFonts.contains(className) && current != QApplication::font()
                && !(installed != d->m_installedFonts.cend() && *installed == current))
            d->m_programFonts.insert(className, current);
    }
    for (const QString &className : d->getPaletteList().keys()) {
        const QPalette current = QApplication::palette(className.toLatin1().constData());
        if (!d->m_programPalettes.contains(className) && current != QApplication::palette())
            d->m_programPalettes.insert(className, current);
    }

    // Keep a palette the program set itself: only a palette that came from a style is replaced.
    if (!QApplication::testAttribute(Qt::AA_SetPalette))
        QApplication::setPalette(QPalette());

    // Raised only now, because the application palette set just above has to pass through
    // polish(QPalette &) to get this style's colours, while the class palettes below must not.
    d->setFlag(CommonStylePrivate::ApplyingFonts, true);
    const QMap<QString, QFont> fonts = d->getFontList();
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it) {
        const QByteArray name = it.key().toLatin1();
        QApplication::setFont(it.value(), name.constData());
        // What Qt gives back is remembered, not the font passed in: unpolish compares it with
        // another reading of the same kind, and a difference means that the program changed the
        // entry.
        d->m_installedFonts.insert(it.key(), QApplication::font(name.constData()));
    }
    const QMap<QString, QPalette> palettes = d->getPaletteList();
    for (auto it = palettes.cbegin(); it != palettes.cend(); ++it) {
        const QByteArray name = it.key().toLatin1();
        QApplication::setPalette(it.value(), name.constData());
        // Read back from Qt for the same reason as the fonts, so that the comparison on
        // unpolishing is between like values.
        d->m_installedPalettes.insert(it.key(), QApplication::palette(name.constData()));
    }
    d->setFlag(CommonStylePrivate::ApplyingFonts, false);

    // Comes last, so the filter does not see the changes made above. Installing the same filter
    // twice does not make it run twice, so polishing again is harmless here.
    app->installEventFilter(this);
}

// Works in two halves: first it decides for every class what it gets back, then it clears the
// records and writes the results to Qt. Writing earlier would spoil the readings on which the
// decisions rest, as a new application palette drops the class palettes.
void CommonStyle::unpolish(QApplication *app)
{
    VORLIN_D(CommonStyle);
    QProxyStyle::unpolish(app);
    if (!app)
        return;
    // Removed first, so that the font and palette changes below no longer reach eventFilter.
    app->removeEventFilter(this);

    d->setFlag(CommonStylePrivate::ApplyingFonts, true);
    // What each class gets back: an entry the program changed while we were polished stays as the
    // program left it, else the program's earlier entry, else the default.
    QMap<QString, QFont> fonts;
    // Classes the program gave no font: what they get stands for none and is not carried on.
    QList<QByteArray> unset;
    // The classes we put a font in, and those the program had one for: a design's list, measured against
    // the application font, is not the same once that font is the program's again.
    QStringList fontClasses = d->m_installedFonts.keys();
    // Adds the classes that the program had a font for but that got none from us, each once.
    for (auto it = d->m_programFonts.cbegin(); it != d->m_programFonts.cend(); ++it) {
        if (!d->m_installedFonts.contains(it.key()))
            fontClasses.append(it.key());
    }
    for (const QString &className : std::as_const(fontClasses)) {
        const QFont current = QApplication::font(className.toLatin1().constData());
        auto installed = d->m_installedFonts.constFind(className);
        auto program = d->m_programFonts.constFind(className);
        // Take QMenu with the program's F and our G. If Qt still answers G, the program gets F
        // back; if it answers H, the program has changed it meanwhile and H stays. Without an F
        // the class falls to a default font.
        if (installed != d->m_installedFonts.cend() && *installed != current) {
            fonts.insert(className, current);
        } else if (program != d->m_programFonts.cend()) {
            fonts.insert(className, *program);
        } else {
            fonts.insert(className, QFont());
            unset.append(className.toLatin1());
        }
    }
    QMap<QString, QPalette> palettes;
    // Classes that go back to the application palette take the one in place once ours is gone: a copy of ours
    // would keep our colours, and the next style would take them for the program's.
    QStringList plainClasses;
    for (const QString &className : d->getPaletteList().keys()) {
        const QPalette current = QApplication::palette(className.toLatin1().constData());
        auto installed = d->m_installedPalettes.constFind(className);
        auto program = d->m_programPalettes.constFind(className);
        // The same three-way choice as for the fonts: a later change by the program wins, then its
        // earlier palette, then the application's.
        if (installed != d->m_installedPalettes.cend() && *installed != current)
            palettes.insert(className, current);
        else if (program != d->m_programPalettes.cend())
            palettes.insert(className, *program);
        else
            plainClasses.append(className);
    }
    // The decisions now live in the local maps. Leftover records would keep the next polish from
    // noting the program's fonts and palettes of that time, since it skips classes already
    // recorded.
    d->m_programFonts.clear();
    d->m_programPalettes.clear();
    d->m_installedFonts.clear();
    d->m_installedPalettes.clear();

    // A palette the program set itself stays.
    if (!QApplication::testAttribute(Qt::AA_SetPalette)) {
        // The generic palette goes in with no role marked as set: Qt keeps any role marked in the application
        // palette as the program's own, so a style installed after us (QApplication::setStyle re-resolves
        // the palette before polishing the new style) would be left with these greys.
        QPalette standard = QStyle::standardPalette();
        standard.setResolveMask(0);
        QApplication::setPalette(standard);
        // The attribute marks a palette set by the program, and polish(QApplication *) tests it:
        // left on, it would keep the next style of ours from putting in its colours.
        QApplication::setAttribute(Qt::AA_SetPalette, false);
    }
    // Class entries go in after the application palette, which would otherwise wipe the class
    // palettes again.
    for (auto it = fonts.cbegin(); it != fonts.cend(); ++it)
        QApplication::setFont(it.value(), it.key().toLatin1().constData());
    // The palette read here is already the new application palette, so these classes receive no
    // trace of our colours.
    for (const QString &className : plainClasses)
        QApplication::setPalette(QApplication::palette(), className.toLatin1().constData());
    for (auto it = palettes.cbegin(); it != palettes.cend(); ++it)
        QApplication::setPalette(it.value(), it.key().toLatin1().constData());
    d->setFlag(CommonStylePrivate::ApplyingFonts, false);
    // The class fonts are the program's again: they go over to the next style of ours.
    carriedClassFonts() = CommonStylePrivate::programClassFonts();
    for (const QByteArray &className : std::as_const(unset))
        carriedClassFonts().remove(className);
}

// Brings one widget in line with the style: running animation stopped, wrapped style applied where
// it is in use, fonts and palettes resolved anew, then calendar colours and configured attributes.
// The calendar has to follow the palette events, because its colours are chosen from the resolved
// palette.
void CommonStyle::polish(QWidget *widget)
{
    VORLIN_D(CommonStyle);
    if (!widget)
        return;
    d->stopAnimation(widget);
    // Under a style of our own the wrapped style does not touch the widget; unpolish(QWidget *)
    // makes the same distinction, so the two stay balanced.
    if (!d->isVorlinStyle())
        QProxyStyle::polish(widget);
    if (widget->isWindow()) {
        // Sent straight to the window, so that it resolves its font and palette against the class
        // entries before its children are visited.
        QEvent fontChange(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(widget, &fontChange);
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &paletteChange);
        // Its children are repolished in no set order, each resolving its palette against a parent
        // that may still hold the last style's colours (a ribbon bar kept the last style's light
        // strip above a dark backstage): they resolve again here, parents before children.
        const QList<QWidget *> children = widget->findChildren<QWidget *>();
        // findChildren lists a widget ahead of its own descendants, which gives the order needed
        // here. Sorting or reversing the list would let a child resolve against a parent not yet
        // updated.
        for (QWidget *child : children) {
            // A window among the children is passed over: it takes this same branch when it is
            // polished itself.
            if (child->isWindow())
                continue;
            QEvent childChange(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(child, &childChange);
        }
    } else if (widget->testAttribute(Qt::WA_WState_Polished)) {
        // Repolished on a style switch: a window whose palette comes out as before passes nothing on,
        // and a child resolved against the last style's class palettes would keep its colours.
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        // On a first polish Qt has not yet set the polished attribute, so no event is sent then.
        QCoreApplication::sendEvent(widget, &paletteChange);
    }
    // A first fitting also sets the property that makes eventFilter follow later palette changes
    // of this calendar.
    if (auto *calendar = qobject_cast<QCalendarWidget *>(widget))
        fitCalendarWeekendColour(calendar, false);
    d->m_config.updateWidgetAttribute(widget);
}

void CommonStyle::unpolish(QWidget *widget)
{
    VORLIN_D(CommonStyle);
    if (!widget)
        return;
    d->stopAnimation(widget);
    // Done ahead of the early return below, as calendars are fitted whichever style draws them.
    if (auto *calendar = qobject_cast<QCalendarWidget *>(widget))
        fitCalendarWeekendColour(calendar, true);
    // polish(QWidget *) did not call the wrapped style in this case, so there is nothing of its to
    // undo.
    if (d->isVorlinStyle())
        return;
    QProxyStyle::unpolish(widget);
    // The flag serves here as a guard against re-entry: it has to be clear on entering and is up
    // while the attributes change, so a nested unpolish caused by those changes skips the block.
    if (!d->testFlag(CommonStylePrivate::ApplyingFonts) && baseStyle() && baseStyle()->inherits("QWindows11Style")) {
        // The popup frame of a combo box is a private Qt class, so it is matched by name rather
        // than by a cast.
        const bool menuOrCombo = qobject_cast<QMenu *>(widget) || widget->inherits("QComboBoxPrivateContainer");
        if (menuOrCombo || qobject_cast<QScrollBar *>(widget)) {
            d->setFlag(CommonStylePrivate::ApplyingFonts, true);
            // Changing the window flags can make Qt set the parent anew, which may alter both
            // attributes; they are noted here and written back once the flags are done.
            const bool created = widget->testAttribute(Qt::WA_WState_Created);
            const bool rtl = widget->testAttribute(Qt::WA_RightToLeft);
            // Without these resets a popup that was frameless and translucent under the Windows 11
            // style would remain so under the next one.
            widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
            widget->setAttribute(Qt::WA_TranslucentBackground, false);
            widget->setAttribute(Qt::WA_NoSystemBackground, false);
            widget->setWindowFlag(Qt::FramelessWindowHint, false);
            widget->setWindowFlag(Qt::NoDropShadowWindowHint, false);
            widget->setAttribute(Qt::WA_WState_Created, created);
            widget->setAttribute(Qt::WA_RightToLeft, rtl);
            // Passing null deletes the effect on the widget. Scroll bars keep theirs, as they
            // enter the block for the attributes alone.
            if (menuOrCombo)
                widget->setGraphicsEffect(nullptr);
            d->setFlag(CommonStylePrivate::ApplyingFonts, false);
        }
    }
    // Reached only when the style is not one of our own. inherits() matches the full class name,
    // hence the namespace joined on in front.
    if (widget->inherits(VORLIN_NAMESPACE_STR "DockDocumentLayoutPanel")
            || widget->inherits(VORLIN_NAMESPACE_STR "DockCentralPanel"))
        widget->setAutoFillBackground(false);
}

QRect CommonStyle::itemTextRect(
        const QFontMetrics &fm, const QRect &r, int flags, bool enabled, const QString &text) const
{
    // Naming QStyle in the call skips QProxyStyle, so the wrapped style has no say in the result;
    // the next two functions do the same.
    if (vln_d_func()->isVorlinStyle())
        return QStyle::itemTextRect(fm, r, flags, enabled, text);
    return QProxyStyle::itemTextRect(fm, r, flags, enabled, text);
}

QRect CommonStyle::itemPixmapRect(const QRect &r, int flags, const QPixmap &pixmap) const
{
    if (vln_d_func()->isVorlinStyle())
        return QStyle::itemPixmapRect(r, flags, pixmap);
    return QProxyStyle::itemPixmapRect(r, flags, pixmap);
}

QPalette CommonStyle::standardPalette() const
{
    if (vln_d_func()->isVorlinStyle())
        return QStyle::standardPalette();
    return QProxyStyle::standardPalette();
}

// -- drawing dispatch -------------------------------------------------------------------------------------

void CommonStyle::drawPrimitive(
        PrimitiveElement pe, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Runs in three steps: unsupported widgets go to the wrapped style at once, then a private
    // function may draw the element, and finally Qt draws what that function declined by returning
    // false. A new element needs a case here and a function that returns true only if it has
    // painted.
    const CommonStylePrivate *d = vln_d_func();
    if (!option || !painter)
        return;
    if (!d->widgetStyleSupport(widget)) {
        QProxyStyle::drawPrimitive(pe, option, painter, widget);
        return;
    }

    bool done = false;
    // The switch is on uint because the custom elements are not enumerators of Qt's own type; the
    // same holds for the switches further down.
    switch (uint(pe)) {
    case PE_Frame:
        done = d->drawFrame(option, painter, widget);
        break;
    case PE_FrameDockWidget:
        done = d->drawFrameDockWidget(option, painter, widget);
        break;
    case PE_FrameFocusRect:
        done = d->drawFrameFocusRect(option, painter, widget);
        break;
    case PE_FrameGroupBox:
        done = d->drawFrameGroupBox(option, painter, widget);
        break;
    case PE_FrameLineEdit:
        done = d->drawFrameLineEdit(option, painter, widget);
        break;
    case PE_FrameMenu:
        done = d->drawFrameMenu(option, painter, widget);
        break;
    case PE_FrameStatusBarItem:
        done = d->drawFrameStatusBarItem(option, painter, widget);
        break;
    case PE_FrameTabWidget:
        done = d->drawFrameTabWidget(option, painter, widget);
        break;
    case PE_FrameWindow:
        done = d->drawFrameWindow(option, painter, widget);
        break;
    case PE_FrameTabBarBase:
        done = d->drawFrameTabBarBase(option, painter, widget);
        break;
    case PE_PanelButtonCommand:
        done = d->drawPanelButtonCommand(option, painter, widget);
        break;
    case PE_PanelButtonBevel:
        done = d->drawPanelButtonBevel(option, painter, widget);
        break;
    case PE_PanelButtonTool:
        done = d->drawPanelButtonTool(option, painter, widget);
        break;
    case PE_PanelMenuBar:
        done = d->drawPanelMenuBar(option, painter, widget);
        break;
    case PE_PanelLineEdit:
        done = d->drawPanelLineEdit(option, painter, widget);
        break;
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
        // One function serves all four directions, so it is given the element to tell them apart.
        done = d->drawIndicatorArrow(pe, option, painter, widget);
        break;
    case PE_IndicatorBranch:
        done = d->drawIndicatorBranch(option, painter, widget);
        break;
    case PE_IndicatorButtonDropDown:
        done = d->drawIndicatorButtonDropDown(option, painter, widget);
        break;
    case PE_IndicatorItemViewItemCheck:
        done = d->drawIndicatorItemCheck(option, painter, widget);
        break;
    case PE_IndicatorCheckBox:
        // If the animation paints the indicator, nothing may be drawn over it, hence the return.
        // Otherwise the still picture is drawn as usual. Animation is tried under a style of our
        // own alone.
        if (d->isVorlinStyle()
                && d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, option, painter, widget))
            return;
        done = d->drawIndicatorCheckBox(option, painter, widget);
        break;
    case PE_IndicatorHeaderArrow:
        done = d->drawIndicatorHeaderArrow(option, painter, widget);
        break;
    case PE_IndicatorMenuCheckMark:
        done = d->drawIndicatorMenuCheckMark(option, painter, widget);
        break;
    case PE_IndicatorRadioButton:
        if (d->isVorlinStyle()
                && d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, option, painter, widget))
            return;
        done = d->drawIndicatorRadioButton(option, painter, widget);
        break;
    case PE_IndicatorToolBarHandle:
        done = d->drawIndicatorToolBarHandle(option, painter, widget);
        break;
    case PE_IndicatorToolBarSeparator:
        done = d->drawIndicatorToolBarSeparator(option, painter, widget);
        break;
    case PE_PanelTipLabel:
        done = d->drawPanelTipLabel(option, painter, widget);
        break;
    case PE_PanelItemViewItem:
        done = d->drawPanelItemViewItem(option, painter, widget);
        break;
    case PE_PanelItemViewRow:
        done = d->drawPanelItemViewRow(option, painter, widget);
        break;
    case PE_PanelStatusBar:
        done = d->drawPanelStatusBar(option, painter, widget);
        break;
    case PE_IndicatorTabClose:
        done = d->drawIndicatorTabClose(option, painter, widget);
        break;
    case PE_PanelMenu:
        done = d->drawPanelMenu(option, painter, widget);
        break;
    // custom primitive elements
    case PE_RibbonBarArea:
        done = d->drawRibbonBarArea(option, painter, widget);
        break;
    case PE_RibbonBarFrame:
        done = d->drawRibbonBarFrame(option, painter, widget);
        break;
    case PE_RibbonFrameGallery:
        done = d->drawRibbonFrameGallery(option, painter, widget);
        break;
    case PE_RibbonSystemMenu:
        done = d->drawRibbonSystemMenu(option, painter, widget);
        break;
    case PE_RibbonSysFramePagePopupList:
        done = d->drawRibbonSysFramePagePopupList(option, painter, widget);
        break;
    case PE_RibbonSysFramePagePopup:
        done = d->drawRibbonSysFramePagePopup(option, painter, widget);
        break;
    case PE_RibbonPanelButton:
        // No check for a style of our own here, unlike the check box and radio button: the
        // ribbon's button may be animated under a wrapped style too.
        if (d->paintAnimation(CommonStylePrivate::tp_PrimitiveElement, pe, option, painter, widget))
            return;
        done = d->drawRibbonPanelButton(option, painter, widget);
        break;
    case PE_RibbonOptionButton:
        done = d->drawRibbonOptionButton(option, painter, widget);
        break;
    case PE_RibbonBackstageFrame:
        done = d->drawRibbonBackstageFrame(option, painter, widget);
        break;
    case PE_RibbonBackstagePanelButton:
        done = d->drawRibbonBackstagePanelButton(option, painter, widget);
        break;
    case PE_RibbonBackstageCloseButton:
        done = d->drawRibbonBackstageCloseButton(option, painter, widget);
        break;
    case PE_RibbonGroupScrollButton:
        done = d->drawRibbonGroupScrollButton(option, painter, widget);
        break;
    case PE_RibbonPopupBarButton:
        done = d->drawRibbonPopupBarButton(option, painter, widget);
        break;
    case PE_RibbonSliderButton:
        done = d->drawRibbonSliderButton(option, painter, widget);
        break;
    case PE_RibbonKeyTip:
        done = d->drawRibbonKeyTip(option, painter, widget);
        break;
    case PE_DockAutoHideFrameWindow:
        done = d->drawDockAutoHideFrameWindow(option, painter, widget);
        break;
    case PE_DockWidgetPhantom:
        done = d->drawDockWidgetPhantom(option, painter, widget);
        break;
    case PE_Workspace:
        done = d->drawWorkspace(option, painter, widget);
        break;
    case PE_ToolCustomizeButton:
        done = d->drawToolCustomizeButton(option, painter, widget);
        break;
    default:
        break;
    }
    if (done)
        return;
    // A column view draws the arrow of a folder that is not current in the palette's mid tone, which stands
    // out from the view's base by less than a mark a user has to find needs: the text's colour.
    const QStyleOption *drawn = option;
    // The caller's option is const, so the colour is changed in a copy. It is declared outside the
    // if because drawn may point to it until the call at the end.
    QStyleOptionViewItem readable;
    auto *item = pe == PE_IndicatorColumnViewArrow ? qstyleoption_cast<const QStyleOptionViewItem *>(option) : nullptr;
    // A selected item keeps its colours, as its background is not the view's base.
    if (item && !(item->state & State_Selected)) {
        readable = *item;
        readable.palette.setColor(QPalette::Active, QPalette::Mid, item->palette.color(QPalette::Active, QPalette::Text));
        drawn = &readable;
    }
    // Naming QCommonStyle in the call goes past the wrapped style to Qt's generic drawing, while
    // QProxyStyle passes the element on to the wrapped style.
    if (d->isVorlinStyle())
        QCommonStyle::drawPrimitive(pe, drawn, painter, widget);
    else
        QProxyStyle::drawPrimitive(pe, drawn, painter, widget);
}

void CommonStyle::drawControl(
        ControlElement ce, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Same three steps as drawPrimitive: unsupported widgets leave early, a private function may
    // draw, and Qt takes whatever was declined.
    const CommonStylePrivate *d = vln_d_func();
    if (!option || !painter)
        return;
    if (!d->widgetStyleSupport(widget)) {
        QProxyStyle::drawControl(ce, option, painter, widget);
        return;
    }

    bool done = false;
    switch (uint(ce)) {
    case CE_PushButton:
        done = d->drawPushButton(option, painter, widget);
        break;
    case CE_CheckBox:
        done = d->drawCheckBox(option, painter, widget);
        break;
    case CE_RadioButton:
        done = d->drawRadionButton(option, painter, widget);
        break;
    case CE_TabBarTab:
        done = d->drawTabBarTab(option, painter, widget);
        break;
    case CE_TabBarTabShape:
        done = d->drawTabBarTabShape(option, painter, widget);
        break;
    case CE_TabBarTabLabel:
        done = d->drawTabBarTabLabel(option, painter, widget);
        break;
    case CE_ProgressBar:
        done = d->drawProgressBar(option, painter, widget);
        break;
    case CE_ProgressBarContents:
        done = d->drawProgressBarContents(option, painter, widget);
        break;
    case CE_ProgressBarLabel:
        done = d->drawProgressBarLabel(option, painter, widget);
        break;
    case CE_MenuItem:
        done = d->drawMenuItem(option, painter, widget);
        break;
    case CE_MenuBarItem:
        done = d->drawMenuBarItem(option, painter, widget);
        break;
    case CE_MenuBarEmptyArea:
        done = d->drawMenuBarEmptyArea(option, painter, widget);
        break;
    case CE_ToolButtonLabel:
        done = d->drawToolButtonLabel(option, painter, widget);
        break;
    case CE_Header:
        done = d->drawHeader(option, painter, widget);
        break;
    case CE_HeaderSection:
        done = d->drawHeaderSection(option, painter, widget);
        break;
    case CE_HeaderLabel:
        done = d->drawHeaderLabel(option, painter, widget);
        break;
    case CE_ToolBoxTab:
        done = d->drawToolBoxTab(option, painter, widget);
        break;
    case CE_SizeGrip:
        done = d->drawSizeGrip(option, painter, widget);
        break;
    case CE_Splitter:
        done = d->drawSplitter(option, painter, widget);
        break;
    case CE_DockWidgetTitle:
        done = d->drawDockWidgetTitle(option, painter, widget);
        break;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
        // Both line buttons share a function, which needs the element to know which end it draws;
        // the two page areas below work the same way.
        done = d->drawScrollBarAddSubLine(ce, option, painter, widget);
        break;
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
        done = d->drawScrollBarAddSubPage(ce, option, painter, widget);
        break;
    case CE_ScrollBarSlider:
        done = d->drawScrollBarSlider(option, painter, widget);
        break;
    case CE_ComboBoxLabel:
        done = d->drawComboBoxLabel(option, painter, widget);
        break;
    case CE_ToolBar:
        done = d->drawToolBar(option, painter, widget);
        break;
    case CE_ToolBoxTabShape:
        done = d->drawToolBoxTabShape(option, painter, widget);
        break;
    case CE_ToolBoxTabLabel:
        done = d->drawToolBoxTabLabel(option, painter, widget);
        break;
    case CE_ItemViewItem:
        done = d->drawItemViewItem(option, painter, widget);
        break;
    case CE_ShapedFrame:
        done = d->drawShapedFrame(option, painter, widget);
        break;
    // custom control elements
    case CE_RibbonTabShapeLabel:
        done = d->drawRibbonTabShapeLabel(option, painter, widget);
        break;
    case CE_RibbonTab:
        // A finished animation frame replaces the still tab entirely; if none is painted, drawing
        // goes on below.
        if (d->paintAnimation(CommonStylePrivate::tp_ControlElement, ce, option, painter, widget))
            return;
        done = d->drawRibbonTab(option, painter, widget);
        break;
    case CE_RibbonContextualTab:
        done = d->drawRibbonContextualTab(option, painter, widget);
        break;
    case CE_RibbonTabBar:
        done = d->drawRibbonTabBar(option, painter, widget);
        break;
    case CE_RibbonGroupLabel:
        done = d->drawRibbonGroupLabel(option, painter, widget);
        break;
    case CE_RibbonSysMenuItem:
        done = d->drawRibbonSysMenuItem(option, painter, widget);
        break;
    case CE_RibbonBackstageMenuItem:
        done = d->drawRibbonBackstageMenuItem(option, painter, widget);
        break;
    case CE_RibbonBackstageButtonLabel:
        done = d->drawRibbonBackstageButtonLabel(option, painter, widget);
        break;
    case CE_RibbonSysRecentFileItem:
        done = d->drawRibbonSysRecentFileItem(option, painter, widget);
        break;
    case CE_RibbonGalleryItem:
        done = d->drawRibbonGalleryItem(option, painter, widget);
        break;
    case CE_RibbonFrameGroup:
        if (d->paintAnimation(CommonStylePrivate::tp_ControlElement, ce, option, painter, widget))
            return;
        done = d->drawRibbonFrameGroup(option, painter, widget);
        break;
    case CE_RibbonReducedGroup:
        done = d->drawRibbonReducedGroup(option, painter, widget);
        break;
    case CE_OfficePopupSizeGrip:
        done = d->drawOfficePopupSizeGrip(option, painter, widget);
        break;
    case CE_RibbonTitleBarButton:
        done = d->drawRibbonTitleBarButton(option, painter, widget);
        break;
    case CE_NavigationBackButton:
        done = d->drawNavigationBackButton(option, painter, widget);
        break;
    case CE_ToggleSwitch:
        done = d->drawToggleSwitch(option, painter, widget);
        break;
    case CE_MenuScroller:
        // A vertical scroller leaves done false and so falls through to Qt's own drawing.
        if (option->state & State_Horizontal)
            done = d->drawHorizontalMenuScroller(option, painter, widget);
        break;
    default: // CE_RibbonQuickAccessBar and Qt's other elements
        break;
    }
    if (done)
        return;
    if (d->isVorlinStyle())
        QCommonStyle::drawControl(ce, option, painter, widget);
    else
        QProxyStyle::drawControl(ce, option, painter, widget);
}

void CommonStyle::drawComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!option || !painter)
        return;
    if (!d->widgetStyleSupport(widget)) {
        QProxyStyle::drawComplexControl(cc, option, painter, widget);
        return;
    }

    bool done = false;
    switch (uint(cc)) {
    case CC_SpinBox:
        done = d->drawSpinBox(option, painter, widget);
        break;
    case CC_ComboBox:
        done = d->drawComboBox(option, painter, widget);
        break;
    case CC_ScrollBar:
        // Asked through proxy(), so that a style wrapped around this one can change the answer. If
        // the transient painter declines, the ordinary scroll bar is drawn instead, so a bar is
        // not left blank by that refusal.
        if (proxy()->styleHint(SH_ScrollBar_Transient, option, widget) != 0)
            done = d->drawScrollBarTransient(option, painter, widget);
        if (!done)
            done = d->drawScrollBar(option, painter, widget);
        break;
    case CC_Slider:
        done = d->drawSlider(option, painter, widget);
        break;
    case CC_ToolButton:
        done = d->drawToolButton(option, painter, widget);
        break;
    case CC_TitleBar:
        done = d->drawTitleBar(option, painter, widget);
        break;
    case CC_GroupBox:
        done = d->drawGroupBox(option, painter, widget);
        break;
    case CC_MdiControls:
        done = d->drawMdiControls(option, painter, widget);
        break;
    // custom complex controls
    case CC_RibbonSystemButton:
        done = d->drawRibbonSystemButton(option, painter, widget);
        break;
    case CC_RibbonTitleBarWidget:
        done = d->drawRibbonTitleBarWidget(option, painter, widget);
        break;
    case CC_RibbonGalleryButton:
        done = d->drawRibbonGalleryButton(option, painter, widget);
        break;
    case CC_RibbonBackstageButton:
        done = d->drawRibbonBackstageButton(option, painter, widget);
        break;
    case CC_RibbonButton:
        done = d->drawRibbonButton(option, painter, widget);
        break;
    case CC_GuideDiamond:
        done = d->drawGuideDiamond(option, painter, widget);
        break;
    case CC_GridHeaderSection:
    // Both header kinds share one painter, and likewise one layout in subControlRect.
    case CC_GridHeaderSection2:
        done = d->drawGridHeaderSection(option, painter, widget);
        break;
    default: // CC_Dial and the rest
        break;
    }
    if (done)
        return;
    if (d->isVorlinStyle())
        QCommonStyle::drawComplexControl(cc, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(cc, option, painter, widget);
}

// -- geometry dispatch ------------------------------------------------------------------------------------

static bool isGridHeaderOption(const QStyleOption *option)
{
    // Type and version are both tested because callers then use a static_cast to
    // GridHeaderStyleOption; a null option answers false.
    return option && option->type == GridHeaderStyleOption::Type && option->version >= 1;
}

// Tries the sources from the most special to the most general and returns the first that knows the
// part. An invalid rectangle means that the part does not exist or is not shown, and
// hitTestComplexControl relies on that.
QRect CommonStyle::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!option)
        return QRect();
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::subControlRect(cc, option, sc, widget);

    if (uint(cc) == CC_GuideDiamond)
        return d->guideDiamondSubControlRect(cc, option, sc, widget);

    // Past the test below, ribbonRect is known to be invalid; the title bar branch returns it
    // further down to say that there is no such part.
    const QRect ribbonRect = d->ribbonSubControlRect(cc, option, sc, widget);
    if (ribbonRect.isValid())
        return ribbonRect;
    // A button drawn as a ribbon button without being one (a colour button) has a tool button's parts:
    // the wrapped style knows no such control and would answer nothing.
    if (uint(cc) == CC_RibbonButton)
        return subControlRect(CC_ToolButton, option, sc, widget);

    if (uint(cc) == CC_GridHeaderSection || uint(cc) == CC_GridHeaderSection2) {
        if (isGridHeaderOption(option)) {
            QRect caption, icon, sort, check, filter, menu;
            // One call lays out all the parts, so that they cannot disagree about their places;
            // just the one asked for is returned.
            d->gridHeaderSectionLayout(static_cast<const GridHeaderStyleOption *>(option), widget, caption, icon, sort,
                    check, filter, menu);
            // The parts are plain bits: 1 menu, 2 filter, 4 check box, 8 caption.
            // hitTestComplexControl walks the same four, so a new part has to be added in both
            // places.
            switch (uint(sc)) {
            case 1:
                return menu;
            case 2:
                return filter;
            case 4:
                return check;
            case 8:
                return caption;
            default:
                return QRect();
            }
        }
    } else if (cc == CC_TitleBar && option->type == QStyleOption::SO_TitleBar && option->version >= 1
            && hasVisibleWindowTitleBar(widget)) {
        const QStyleOptionTitleBar *tb = static_cast<const QStyleOptionTitleBar *>(option);
        const QRect rect = tb->rect;
        const int W = rect.width();
        const int H = rect.height();
        const int g = proxy()->pixelMetric(PM_MdiSubWindowFrameWidth, option, widget);
        // Button height is the title bar height less the frame on both sides, and the widths
        // follow from it: with a height of 28 and a frame of 4, ch is 20, bw 35 and cw 23.
        const int ch = pixelMetric(PM_TitleBarHeight, nullptr, widget) - 2 * g;
        const int bw = vln_roundAway(1.75 * ch);
        const int cw = vln_roundAway(1.15 * ch);
        const Qt::WindowFlags flags = tb->titleBarFlags;
        const bool minimized = tb->titleBarState & Qt::WindowMinimized;
        const bool maximized = tb->titleBarState & Qt::WindowMaximized;
        const bool hasSysMenu = flags & Qt::WindowSystemMenuHint;
        const bool hasMin = flags & Qt::WindowMinimizeButtonHint;
        const bool hasMax = flags & Qt::WindowMaximizeButtonHint;
        const bool hasShade = flags & Qt::WindowShadeButtonHint;
        const bool hasHelp = flags & Qt::WindowContextHelpButtonHint;
        const bool hasTitle = flags & Qt::WindowTitleHint;

        // Parts that the option does not list are reported as absent, whatever the window flags
        // say.
        if (!(tb->subControls & sc))
            return ribbonRect;
        bool visible = false;
        switch (sc) {
        case SC_TitleBarSysMenu:
        case SC_TitleBarCloseButton:
            // One hint governs both the icon on the left and the close button on the right.
            visible = hasSysMenu;
            break;
        case SC_TitleBarMinButton:
            visible = hasMin && !minimized;
            break;
        case SC_TitleBarMaxButton:
            visible = hasMax && !maximized;
            break;
        case SC_TitleBarNormalButton:
            // The restore button takes the place of whichever button led to the present state:
            // minimise when minimised, maximise when maximised.
            visible = (minimized && hasMin) || (maximized && hasMax);
            break;
        case SC_TitleBarShadeButton:
        case SC_TitleBarUnshadeButton:
            visible = hasShade;
            break;
        case SC_TitleBarContextHelpButton:
            visible = hasHelp;
            break;
        case SC_TitleBarLabel:
            visible = hasTitle;
            break;
        default:
            return ribbonRect;
        }
        if (!visible)
            return ribbonRect;

        if (sc == SC_TitleBarSysMenu) {
            // With H at 28 and g at 4 the square is 19 wide, from (4, 6) to (22, 24). A 16 by 16
            // icon centred in it covers (6, 8) to (21, 23); without an icon the whole square is
            // used.
            const int side = H - 9;
            const QRect square(g, 6, side, side);
            QSize iconSize(side, side);
            if (!tb->icon.isNull()) {
                const int small = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
                iconSize = tb->icon.actualSize(QSize(small, small), QIcon::Normal, QIcon::Off);
            }
            QRect iconRect(QPoint(), iconSize);
            iconRect.moveCenter(square.center());
            return iconRect;
        }
        if (sc == SC_TitleBarLabel) {
            // Counts the buttons besides close, whose room is taken off separately. Each is
            // reckoned at bw plus 2, the narrower shade button included.
            int n = 0;
            n += hasMin ? 1 : 0;
            n += hasMax ? 1 : 0;
            n += hasHelp ? 1 : 0;
            n += hasShade ? 1 : 0;
            const int left = hasSysMenu ? g + H - 8 : g;
            // With W 400, bw 35 and two buttons this gives 400 - 35 - 11 - 74 = 280, the last
            // column the title may use.
            const int right = W - bw - 11 - (bw + 2) * n;
            return QRect(QPoint(left, g), QPoint(right, H - 1));
        }
        // The visibility test let both shade buttons through; the window state now decides which
        // of the two exists.
        if (sc == SC_TitleBarShadeButton && minimized)
            return QRect();
        if (sc == SC_TitleBarUnshadeButton && !minimized)
            return QRect();

        // Buttons from the right: close, unshade, shade, maximize, normal, minimize, context help.
        const bool showMin = !minimized && hasMin;
        const bool showNormal = (minimized && hasMin) || (maximized && hasMax);
        const bool showMax = !maximized && hasMax;
        const bool showShade = !minimized && hasShade;
        const bool showUnshade = minimized && hasShade;
        const bool showClose = hasSysMenu;
        // The offset grows by falling through from the wanted button to the close button, adding
        // its own width and that of each shown button to its right. With W 400, g 4 and bw 35 on a
        // normal window, close starts at 361, maximise at 326 and minimise at 291. The order of
        // the cases is the order on screen, so moving one moves the button.
        int offset = 0;
        int width = bw;
        switch (sc) {
        case SC_TitleBarContextHelpButton:
            offset += bw;
            Q_FALLTHROUGH();
        case SC_TitleBarMinButton:
            // Each step counts a button either because it is the one asked for or because it is
            // visible and lies to the right of that one.
            if (sc == SC_TitleBarMinButton || showMin)
                offset += bw;
            Q_FALLTHROUGH();
        case SC_TitleBarNormalButton:
            if (sc == SC_TitleBarNormalButton || showNormal)
                offset += bw;
            Q_FALLTHROUGH();
        case SC_TitleBarMaxButton:
            if (sc == SC_TitleBarMaxButton || showMax)
                offset += bw;
            Q_FALLTHROUGH();
        case SC_TitleBarShadeButton:
            if (sc == SC_TitleBarShadeButton || showShade)
                offset += cw;
            Q_FALLTHROUGH();
        case SC_TitleBarUnshadeButton:
            if (sc == SC_TitleBarUnshadeButton || showUnshade)
                offset += cw;
            Q_FALLTHROUGH();
        case SC_TitleBarCloseButton:
            if (sc == SC_TitleBarCloseButton || showClose)
                offset += bw;
            break;
        default:
            break;
        }
        if (sc == SC_TitleBarShadeButton || sc == SC_TitleBarUnshadeButton)
            width = cw;
        // The offset is measured from the right edge inside the frame; all buttons share the top g
        // and the height ch.
        return QRect(W - offset - g, g, width, ch);
    }

    if (d->isVorlinStyle())
        return QCommonStyle::subControlRect(cc, option, sc, widget);
    return QProxyStyle::subControlRect(cc, option, sc, widget);
}

QStyle::SubControl CommonStyle::hitTestComplexControl(
        ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!option)
        return SC_None;
    // Version 101 and up marks an option that carries the three extra buttons. They are tried
    // first, and a miss goes on to the usual hit test for the standard parts.
    if (cc == CC_TitleBar && option->type == QStyleOption::SO_TitleBar && option->version >= 101) {
        static const SubControl extra[] = {SubControl(SC_TitleBarBackButton), SubControl(SC_TitleBarDarkModeButton),
                SubControl(SC_TitleBarSettingsButton)};
        for (SubControl sc : extra) {
            // Asked through proxy(), so that an outer style that moves a part also moves the place
            // where it can be clicked.
            const QRect r = proxy()->subControlRect(cc, option, sc, widget);
            if (r.isValid() && r.contains(pos))
                return sc;
        }
    } else if (uint(cc) == CC_GuideDiamond && option->type >= QStyleOption::SO_Complex && option->version >= 101) {
        // Tries nine bits, 1 to 256, from the lowest up, so where two parts overlap the lower bit
        // wins. A miss is final: Qt's hit test does not know this control.
        for (uint bit = 1; bit <= 256; bit <<= 1) {
            const QRect r = proxy()->subControlRect(cc, option, SubControl(bit), widget);
            if (r.isValid() && r.contains(pos))
                return SubControl(bit);
        }
        return SC_None;
    } else if ((uint(cc) == CC_GridHeaderSection || uint(cc) == CC_GridHeaderSection2) && isGridHeaderOption(option)) {
        // Covers the four parts that subControlRect answers for. Where the filter (2) lies over
        // the caption (8), the filter is found first.
        for (uint bit = 1; bit <= 8; bit <<= 1) {
            const QRect r = proxy()->subControlRect(cc, option, SubControl(bit), widget);
            if (r.isValid() && r.contains(pos))
                return SubControl(bit);
        }
        return SC_None;
    }
    if (d->isVorlinStyle())
        return QCommonStyle::hitTestComplexControl(cc, option, pos, widget);
    return QProxyStyle::hitTestComplexControl(cc, option, pos, widget);
}

// Asks the ribbon, navigation and dock functions in turn; the first valid rectangle wins, so an
// element known to two of them follows the earlier one.
QRect CommonStyle::subElementRect(SubElement se, const QStyleOption *option, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!option)
        return QRect();
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::subElementRect(se, option, widget);

    QRect r = d->ribbonSubElementRect(se, option, widget);
    if (r.isValid())
        return r;
    r = d->navigationEdgeSubElementRect(se, option, widget);
    if (r.isValid())
        return r;
    r = d->dockSubElementRect(se, option, widget);
    if (r.isValid())
        return r;

    if ((se == SE_ToolBoxTabContents && widget && widget->inherits(VORLIN_NAMESPACE_STR "GridBase"))
            || uint(se) == SE_ToggleSwitchClickRect) {
        // Mirroring a rectangle within itself changes nothing, so the answer is the whole option
        // rectangle in either layout direction.
        r = QStyle::visualRect(option->direction, option->rect, option->rect);
        if (r.isValid())
            return r;
    }
    if (d->isVorlinStyle())
        return QCommonStyle::subElementRect(se, option, widget);
    return QProxyStyle::subElementRect(se, option, widget);
}

QSize CommonStyle::sizeFromContents(
        ContentsType ct, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    // Without an option there is nothing to measure by, so the contents' size is returned as it
    // came.
    if (!option)
        return size;
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::sizeFromContents(ct, option, size, widget);

    QSize result;
    switch (uint(ct)) {
    case CT_ToggleSwitch:
        result = d->toggleSwitchSizeFromContents(option, size, widget);
        break;
    case CT_GuideDiamond:
        result = d->guideDiamondSizeFromContents(option, size, widget);
        break;
    case CT_HeaderSection:
        result = d->gridSizeFromContents(ct, option, size, widget);
        break;
    default:
        result = d->ribbonSizeFromContents(ct, option, size, widget);
        break;
    }
    // Both sides have to be positive for the result to count. A default QSize of -1 by -1, or a
    // zero side, means no answer and leads on to Qt.
    if (result.width() > 0 && result.height() > 0)
        return result;
    if (d->isVorlinStyle())
        return QCommonStyle::sizeFromContents(ct, option, size, widget);
    return QProxyStyle::sizeFromContents(ct, option, size, widget);
}

// Looks for a picture in the ribbon, dock and navigation sets, then in the switch below, and
// finally asks Qt. A null pixmap means not found at every stage, and option may be null
// throughout.
QPixmap CommonStyle::standardPixmap(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    if (!d->widgetStyleSupport(widget))
        return QProxyStyle::standardPixmap(sp, option, widget);

    QPixmap pixmap = d->ribbonStandardPixmap(sp, option, widget);
    if (pixmap.isNull())
        pixmap = d->dockStandardPixmap(sp, option, widget);
    if (pixmap.isNull())
        pixmap = d->navigationStandardPixmap(sp, option, widget);
    if (pixmap.isNull()) {
        switch (sp) {
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton:
        case SP_TitleBarNormalButton:
        case SP_TitleBarContextHelpButton:
            // The title buttons of a dock widget keep the wrapped style's pictures; standardIcon
            // makes the same exception.
            if (widget && widget->inherits("QDockWidget"))
                pixmap = QProxyStyle::standardPixmap(sp, option, widget);
            else
                pixmap = d->standardGlyphPixmap(sp, option, widget);
            break;
        case SP_MessageBoxInformation:
        case SP_MessageBoxWarning:
        case SP_MessageBoxCritical:
        case SP_MessageBoxQuestion:
            pixmap = QProxyStyle::standardPixmap(sp, option, widget);
            break;
        case SP_ArrowUp: {
            // Without an option the state is unknown and the arrow comes out in the grey of a
            // disabled one.
            const bool enabled = option && (option->state & State_Enabled);
            pixmap = d->standardPixmap(QStringLiteral("Image_ArowUpMenu"),
                    enabled ? CommonStylePrivate::Black : CommonStylePrivate::Gray, widget);
            break;
        }
        case SP_ArrowDown:
            pixmap = d->standardGlyphPixmap(sp, option, widget);
            break;
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            // Qt's chevrons are black, lost on a dark bar: there they take the window text colour, as
            // the standard glyphs do; black stays where it stands out more from the window.
            if (d->isVorlinStyle() && option) {
                const QColor window = option->palette.color(QPalette::Window);
                const QColor text = option->palette.color(QPalette::WindowText);
                // Strictly greater, so black stays on a tie. On a near-black window with white
                // text the text wins and the chevron is recoloured; otherwise pixmap stays null
                // and Qt's picture is used further down.
                if (vln_contrastRatio(text, window) > vln_contrastRatio(Qt::black, window)) {
                    pixmap = QPixmap::fromImage(
                            vln_recolorOpaqueBlack(QCommonStyle::standardPixmap(sp, option, widget).toImage(), text));
                }
            }
            break;
        default:
            break;
        }
    }
    if (!pixmap.isNull())
        return pixmap;
    if (d->isVorlinStyle())
        return QCommonStyle::standardPixmap(sp, option, widget);
    return QProxyStyle::standardPixmap(sp, option, widget);
}

QIcon CommonStyle::standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    const CommonStylePrivate *d = vln_d_func();
    // standardPixmap would itself turn an unsupported widget over to the wrapped style; leaving
    // here gets that style's real icon, which may hold several sizes.
    if (!d->widgetStyleSupport(widget) || (widget && widget->inherits("QDockWidget")))
        return QProxyStyle::standardIcon(sp, option, widget);
    // Goes through the function above, so that icons and pixmaps of the same name show the same
    // picture. The result holds that single pixmap.
    const QPixmap pixmap = standardPixmap(sp, option, widget);
    if (!pixmap.isNull())
        return QIcon(pixmap);
    if (d->isVorlinStyle())
        return QCommonStyle::standardIcon(sp, option, widget);
    return QProxyStyle::standardIcon(sp, option, widget);
}

QPixmap CommonStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *option) const
{
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}

int CommonStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
        Qt::Orientation orientation, const QStyleOption *option, const QWidget *widget) const
{
    // Goes to the wrapped style even under a style of our own, unlike the geometry functions
    // above; generatedIconPixmap does the same.
    return QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
}

VORLIN_END_NAMESPACE
