/*
 * Prepares widgets and the application for this style and undoes it again. Polishing a widget
 * first records its background, hover and opaque-paint settings, then changes them by widget kind;
 * unpolishing reads that record back, so what is to be restored must be saved before it is
 * changed. The application font goes the same way, with the program's font kept while the design's
 * is installed. Between the two, the event filter paints some widgets itself and refits tool box
 * tabs when their font or layout changes.
 */
#include "DCStyle_p.h"
#include "DCStyleResource_p.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

VORLIN_BEGIN_NAMESPACE

namespace {

bool isDesignPopup(const QWidget *w)
{
    return w->inherits("QTipLabel") || w->inherits("Vorlin::ToolTip") || w->inherits("QMenu")
            || w->inherits("QComboBoxPrivateContainer");
}

// These popups get window flags only: neither the translucency nor the native window rebuild of
// the design popups.
bool isRibbonPopup(const QWidget *w)
{
    return w->inherits("Vorlin::RibbonPagePopup") || w->inherits("Vorlin::RibbonGroupPopup");
}

// WA_Hover makes Qt repaint a widget when the mouse enters or leaves it. Push buttons and check
// boxes are missing here because polish() turns hover on for every QAbstractButton further down.
bool wantsHover(const QWidget *w)
{
    return qobject_cast<const QToolButton *>(w) || qobject_cast<const QTabBar *>(w)
            || qobject_cast<const QComboBox *>(w) || qobject_cast<const QScrollBar *>(w)
            || qobject_cast<const QSlider *>(w) || qobject_cast<const QHeaderView *>(w)
            || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QGroupBox *>(w)
            || qobject_cast<const QLineEdit *>(w);
}

// Setting the application font drops every class font, the program's among them: they are put back, so that
// a class font keeps winning over the application font as it did. The platform's own go, as they always did:
// the design's font is the application's.
void setApplicationFontKeepingClassFonts(const QFont &font)
{
    // Taken before setFont(), which clears the class fonts this call has to read.
    const QHash<QByteArray, QFont> classFonts = CommonStylePrivate::programClassFonts();
    QApplication::setFont(font);
    for (auto it = classFonts.cbegin(); it != classFonts.cend(); ++it)
        QApplication::setFont(it.value(), it.key().constData());
}

// Callers cast to QAbstractButton statically on the strength of this test, so the type check must
// stay beside the name check.
bool isToolBoxTab(const QObject *o)
{
    return o->objectName() == QLatin1String("qt_toolbox_toolboxbutton") && qobject_cast<const QAbstractButton *>(o);
}

// A tool box tab is as high as the design's tab for its font, and as wide as the design's tab around its
// caption: the button's own hint leaves out the design's paddings and arrow, and the caption ran under the
// arrow.
void fitToolBoxTab(const QStyle *style, QAbstractButton *button)
{
    QStyleOption base;
    base.initFrom(button);
    QStyleOptionToolBox option;
    option.state = base.state;
    // initFrom() reads general widget state only; being pressed is a button matter and has to be
    // added.
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    option.rect = base.rect;
    option.palette = base.palette;
    option.fontMetrics = base.fontMetrics;
    option.direction = base.direction;
    option.styleObject = button;
    option.text = button->text();
    option.icon = button->icon();
    const auto tab = QStyle::ContentsType(QStyle::CT_CustomBase + 5);
    // Asked with no contents size, for the height alone. Equal minimum and maximum then fix that
    // height, and an empty answer leaves the limits as they are.
    const QSize size = style->sizeFromContents(tab, &option, QSize(-1, -1), button);
    if (size.width() > 0 && size.height() > 0) {
        button->setMinimumHeight(size.height());
        button->setMaximumHeight(size.height());
    }
    QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // With no caption only the height is fitted. The upper bound keeps room for the icon and
    // paddings added below.
    if (caption.width() <= 0 || caption.width() >= QWIDGETSIZE_MAX / 2)
        return;
    // The icon and a gap of 2 count as part of the caption: a text 80 wide with a small icon of 16
    // gives 98.
    if (!button->icon().isNull())
        caption.rwidth() += style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, button->parentWidget()) + 2;
    const QSize around = style->sizeFromContents(tab, &option, caption, button);
    // Only the minimum is set, so a layout can still make the tab wider.
    if (around.width() > 0)
        button->setMinimumWidth(qMin(around.width(), QWIDGETSIZE_MAX));
}

} // namespace

void DCStyle::polish(QWidget *widget)
{
    CommonStyle::polish(widget);
    if (!widget)
        return;
    VORLIN_D(DCStyle);
    // Held by reference, since the popup branches below write more into the same stored entry. The
    // three values must be read before any setAttribute() here, or unpolish() would restore this
    // style's own settings.
    DCStyleWidgetInstances &record = d->widgetInstancesOf(widget);
    record.savedAutoFillBackground = widget->autoFillBackground();
    record.savedHover = widget->testAttribute(Qt::WA_Hover);
    record.savedOpaquePaintEvent = widget->testAttribute(Qt::WA_OpaquePaintEvent);

    if (qobject_cast<QMdiSubWindow *>(widget))
        widget->setAutoFillBackground(true);
    if (wantsHover(widget))
        widget->setAttribute(Qt::WA_Hover, true);
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        view->setAutoFillBackground(false);
        // In an item view the viewport receives the mouse and shows the items, so hover and
        // background are set on it as well as on the view.
        view->viewport()->setAttribute(Qt::WA_Hover, true);
        view->viewport()->setAutoFillBackground(false);
        QPalette palette = view->palette();
        palette.setBrush(QPalette::Window, QBrush(Qt::transparent));
        view->setPalette(palette);
    }
    if (isDesignPopup(widget)) {
        // Unpolish gives back exactly what the popup had.
        record.polishedPopup = true;
        // Both attributes are read before either is set, because turning on
        // WA_TranslucentBackground also turns on WA_NoSystemBackground.
        record.savedTranslucent = widget->testAttribute(Qt::WA_TranslucentBackground);
        record.savedNoSystemBackground = widget->testAttribute(Qt::WA_NoSystemBackground);
        record.savedWindowFlags = widget->windowFlags();
        widget->setAttribute(Qt::WA_TranslucentBackground, true);
        widget->setAttribute(Qt::WA_NoSystemBackground, true);
        widget->setWindowFlag(Qt::FramelessWindowHint, true);
        // The hint is the negation: with menuDropShadow true it is cleared and the platform may
        // draw its shadow.
        widget->setWindowFlag(Qt::NoDropShadowWindowHint, !d->menuDropShadow);
        // Comes after the flags and attributes, since a platform may take up translucency only
        // when the native window is created.
        DCStylePrivate::recreateNativeWindow(widget, false);
        widget->setAutoFillBackground(false);
        // A widget marked opaque promises to fill every pixel; one with transparent parts would
        // show stale content there.
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        widget->setGraphicsEffect(nullptr);
    } else if (qobject_cast<QScrollBar *>(widget)) {
        widget->setAutoFillBackground(false);
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        widget->setGraphicsEffect(nullptr);
    }
    if (isRibbonPopup(widget)) {
        record.polishedPopup = true;
        record.savedWindowFlags = widget->windowFlags();
        widget->setWindowFlag(Qt::FramelessWindowHint, true);
        widget->setWindowFlag(Qt::NoDropShadowWindowHint, true);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setAttribute(Qt::WA_Hover, true);
        if (isToolBoxTab(button))
            fitToolBoxTab(this, button);
    }
}

void DCStyle::unpolish(QWidget *widget)
{
    CommonStyle::unpolish(widget);
    if (!widget)
        return;
    VORLIN_D(DCStyle);
    auto it = d->widgetInstances.find(widget);
    if (it == d->widgetInstances.end())
        return;
    // A copy, so the saved values hold even if a call below changes the hash.
    const DCStyleWidgetInstances record = it.value();
    widget->setAutoFillBackground(record.savedAutoFillBackground);
    widget->setAttribute(Qt::WA_Hover, record.savedHover);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, record.savedOpaquePaintEvent);
    // An empty palette drops the transparent Window brush and lets the view inherit its colours
    // again.
    if (qobject_cast<QAbstractItemView *>(widget))
        widget->setPalette(QPalette());
    if (record.polishedPopup) {
        // Flags and attributes go back to what the widget had before polish, not to fixed values.
        if (isDesignPopup(widget)) {
            widget->setAttribute(Qt::WA_TranslucentBackground, record.savedTranslucent);
            widget->setAttribute(Qt::WA_NoSystemBackground, record.savedNoSystemBackground);
        }
        const Qt::WindowFlags mask = Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
        // Only the two masked bits come from the record. If the popup was frameless before but had
        // no shadow hint, the first stays set and the second is cleared, while other flags keep
        // their current values.
        const Qt::WindowFlags flags = (widget->windowFlags() & ~mask) | (record.savedWindowFlags & mask);
        // setWindowFlags() hides a visible widget, so it is skipped when nothing differs.
        if (flags != widget->windowFlags())
            widget->setWindowFlags(flags);
        if (isDesignPopup(widget))
            DCStylePrivate::recreateNativeWindow(widget, true);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (isToolBoxTab(button)) {
            // These are Qt's default limits, which lift the fixed height and minimum width set by
            // fitToolBoxTab().
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
            button->setMinimumWidth(0);
        }
    }
    // Last, as the record is spent. Without an entry the event filter no longer refits this widget
    // as a tab.
    d->removeWidget(widget);
}

void DCStyle::polish(QApplication *app)
{
    VORLIN_D(DCStyle);
    const QFont font = d->designFont(d->resource->applicationFont(), nullptr);
    if (app && font != QApplication::font()) {
        // Only the first installation saves the program's font; a repeated polish would otherwise
        // save the design's font in its place.
        if (!d->appFontInstalled)
            d->programAppFont = QApplication::font();
        setApplicationFontKeepingClassFonts(font);
        // Read back from the application, so that unpolish() compares with the font as Qt holds
        // it.
        d->installedAppFont = QApplication::font();
        d->appFontInstalled = true;
    }
    // The common polish records the program's class fonts, which are in place again, before it puts ours in.
    CommonStyle::polish(app);
}

void DCStyle::unpolish(QApplication *app)
{
    VORLIN_D(DCStyle);
    if (app && d->appFontInstalled) {
        d->appFontInstalled = false;
        // The class fonts stand as they were, so that the common unpolish still tells ours from the program's.
        if (QApplication::font() == d->installedAppFont)
            setApplicationFontKeepingClassFonts(d->programAppFont);
    }
    CommonStyle::unpolish(app);
    QToolTip::setPalette(QPalette());
}

void DCStyle::polish(QPalette &palette)
{
    CommonStyle::polish(palette);
    // Tool tips keep a palette of their own, so they are handed the one the common polish has just
    // completed.
    QToolTip::setPalette(palette);
}

QPalette DCStyle::standardPalette() const
{
    return CommonStyle::standardPalette();
}

bool DCStyle::eventFilter(QObject *watched, QEvent *event)
{
    VORLIN_D(DCStyle);
    switch (event->type()) {
    case QEvent::Paint:
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            auto *paint = static_cast<QPaintEvent *>(event);
            // For the classes tested here the painter's result is returned directly: true stops
            // the event, and the common filter does not see it.
            if (widget->inherits("QMenuBar"))
                return d->paintMenuBar(widget, paint);
            if (widget->inherits("QCommandLinkButton"))
                return d->paintCommandLinkButton(widget, paint);
            if (widget->inherits("QTabBar"))
                return d->paintTabBarBase(widget, paint);
            if (widget->inherits("QToolBox"))
                return d->paintToolBox(widget, paint);
            if (widget->inherits("QDialog"))
                return d->paintDialogFrame(widget);
        }
        break;
    case QEvent::Destroy:
        d->removeWidget(watched);
        break;
    case QEvent::FontChange:
        // The tab's height and width follow its font.
        if (isToolBoxTab(watched) && d->widgetInstances.contains(static_cast<QWidget *>(watched)))
            fitToolBoxTab(this, static_cast<QAbstractButton *>(watched));
        break;
    case QEvent::LayoutRequest:
        // A tab's caption changed: the tool box asks for a new layout.
        if (watched->inherits("QToolBox")) {
            for (QObject *child : watched->children()) {
                // The record check limits this to tabs polished by this style. Setting unchanged
                // limits again asks for no new layout, so refitting settles instead of looping.
                if (isToolBoxTab(child) && d->widgetInstances.contains(static_cast<QWidget *>(child)))
                    fitToolBoxTab(this, static_cast<QAbstractButton *>(child));
            }
        }
        break;
    case QEvent::FocusIn:
        // Focus taken by mouse clears the window's keyboard-focus mark, which style options read
        // to decide whether focus is shown as reached by keyboard.
        if (watched->isWidgetType() && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            static_cast<QWidget *>(watched)->window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
        break;
    default:
        break;
    }
    return CommonStyle::eventFilter(watched, event);
}

VORLIN_END_NAMESPACE
