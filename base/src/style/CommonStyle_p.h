/*
 * Holds what a family of widget styles shares: a large table of overridable operations for
 * painting and measuring single elements, and the state those operations draw on. Paint requests
 * carry an option, a painter and an optional widget and mostly answer whether the element was
 * painted; measuring requests answer a rectangle, size, metric or pixmap. Behind them stand the
 * configuration, ten image caches with their ten colours, and a list of running animations. Many
 * operations are const, so the caches they fill are mutable. Fonts and palettes replaced during
 * polishing are remembered next to the ones put in, and palettes built from the configuration are
 * kept until their inputs change.
 */
#ifndef VORLIN_COMMONSTYLE_P_H
#define VORLIN_COMMONSTYLE_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>

#include "style/CommonStyle.h"
#include "style/StyleConfig.h"
#include "style/StyleOption.h"

// These macros open Qt's own namespace when Qt was built with one; declared outside them, the
// classes below would be different types from Qt's. Forward declarations are enough because this
// header uses the classes through pointers.
QT_BEGIN_NAMESPACE
class QPainter;
class QStyleOption;
class QStyleOptionComplex;
class QStyleOptionDockWidget;
class QStyleOptionTab;
class QStyleOptionToolButton;
class QStyleHintReturn;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class VorlinAnimation;

// Answer of a metric handler for a metric that is not its own.
enum { VLN_METRIC_NOT_HANDLED = -23576 };

// What a grid header caption's shown text depends on: its font, the resolution, elide mode, width and text.
struct GridCaptionKey
{
    QFont font;
    // The resolution belongs in the key because a font sized in points has no fixed pixel width:
    // 10 points are about 13 pixels at 96 dpi and 20 pixels at 144 dpi, so the same caption may
    // fit on one screen and not on another.
    int dpi = 0;
    // Elide mode stored as a plain int. Zero is Qt::ElideLeft, so a default-constructed key names
    // a real mode, not an unset one.
    int mode = 0;
    int width = 0;
    QString text;
    bool operator==(const GridCaptionKey &o) const
    {
        // The integers are compared first, so that most mismatches are settled before text and
        // font are looked at. Widths must match exactly: the same caption at 80 and at 81 pixels
        // makes two different keys.
        return width == o.width && mode == o.mode && dpi == o.dpi && text == o.text && font == o.font;
    }
};

// QHash finds this function by argument-dependent lookup, so it has to stay in the namespace of
// GridCaptionKey.
inline size_t qHash(const GridCaptionKey &k, size_t seed = 0)
{
    // Covers the same five fields as operator==, which guarantees that equal keys hash alike. A
    // field added to the struct must go into the comparison too, or captions that differ only in
    // that field would share one entry.
    return qHashMulti(seed, k.font, k.dpi, k.mode, k.width, k.text);
}

// State and per-element operations of CommonStyle. Concrete styles derive their
// private from this class and override the operations they draw themselves; an
// operation declines by returning false, an invalid rectangle, a non-positive
// size, a null pixmap or the metric sentinel.
class VORLIN_BASE_EXPORT CommonStylePrivate : public QObject
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(CommonStyle)

    enum ImageState {
        // The values are spelled out because imageCache and stateColor take the state as an int
        // from 0 to 9. They don't follow the order of the cache and colour members: value 1 is
        // Gray, while the second member is the DkGray one, so never derive a member from its
        // position.
        Black = 0,
        Gray = 1,
        LtGray = 2,
        White = 3,
        DkGray = 4,
        Black2 = 5,
        Color0 = 6,
        Color1 = 7,
        Color2 = 8,
        Color3 = 9
    };
    // Tells paintAnimation which QStyle enumeration its element number belongs to.
    enum TypePaint { tp_PrimitiveElement = 0, tp_ControlElement = 1, tp_ComplexControl = 2 };

    // The init operation is virtual, and a virtual call made from this constructor would run the
    // base version even for a derived class. An override therefore takes effect only if init is
    // called once the whole object has been constructed.
    CommonStylePrivate();
    ~CommonStylePrivate() override;

    // -- virtual operation table ------------------------------------------------------------------------
    virtual void init();
    // Writes into the caller's palette instead of returning a new one, so what it doesn't set
    // keeps the value the caller brought along.
    virtual void initStandardPalette(QPalette &palette) const;
    virtual bool isVorlinStyle() const;
    // The map is returned by value: a caller may change its copy without affecting the style. QMap
    // iterates in key order, so the classes come in the same sequence each time.
    virtual QMap<QString, QPalette> getPaletteList() const;
    // Keys are QString here but QByteArray in programClassFonts, so matching entries of one
    // against the other needs a key conversion.
    virtual QMap<QString, QFont> getFontList() const;
    // The application's class fonts less those the platform puts in by itself: the program's, and ours
    // while we are polished.
    static QHash<QByteArray, QFont> programClassFonts();
    virtual bool drawGuideDiamondFrameShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // The sub-control is a separate argument because opt is the plain base type; only
    // QStyleOptionComplex carries fields that name sub-controls.
    virtual bool drawGuideDiamondSubControl(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHighDpiAreaDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHighDpiWindowDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHighDpiWindowClientDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHighDpiArrowDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // In this and the operations like it, opt is just the base type. Fields of a derived option
    // are reached through qstyleoption_cast, which gives null when type or version doesn't match,
    // and w may be null because Qt lets a style paint without a widget. The painter belongs to the
    // caller, so a changed pen, brush or clip stays in force after the return unless it is saved
    // and restored.
    virtual bool drawFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameTabWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Qt has a separate primitive for each arrow direction, so pe has to be passed on to tell them
    // apart. A derived style changes arrows by overriding this operation; drawIndicatorArrowDp
    // takes the same arguments but isn't virtual.
    virtual bool drawIndicatorArrow(
            QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorMenuCheckMark(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorButtonDropDown(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorTabClose(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // The scroll buttons of a horizontal widget strip: left and right arrows where Qt draws up and down.
    bool drawHorizontalMenuScroller(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorHeaderArrow(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawIndicatorBranch(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawDockWidgetPhantom(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameFocusRect(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameDockWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelItemViewRow(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelMenuBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawGroupControlEntry(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawFrameStatusBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // From here to drawScrollBar the option is a complex one: subControls says which parts are to
    // be painted and activeSubControls which part the user is acting on. With only
    // SC_ScrollBarSlider set in subControls, for example, a scroll bar is asked for its handle
    // alone.
    virtual bool drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawMdiControls(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawScrollBarTransient(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawScrollBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawMenuBarEmptyArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawShapedFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawTabBarTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawSplitter(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawProgressBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawProgressBarContents(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawProgressBarLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawComboBoxLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolBoxTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolBoxTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPushButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRadionButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Returns nothing and so can't decline: an override takes over the separator completely and
    // has to call the base version itself if it wants the default look.
    virtual void drawMenuItemSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Serves both line buttons of a scroll bar; ce says whether the adding or the subtracting one
    // is meant. The page areas below work the same way.
    virtual bool drawScrollBarAddSubLine(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawScrollBarAddSubPage(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Qt divides a tab into a shape and a label. Returning true here claims both, so an override
    // must paint the shape first, or its background would cover icon and text.
    virtual bool drawTabBarTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Like a tab, a header is made of a section and a label, and the section has to be painted
    // before the label for the same reason.
    virtual bool drawHeader(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawHeaderLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBarArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBarFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonFrameGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonFrameGallery(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSystemMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSysFramePagePopupList(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSysFramePagePopup(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonPanelButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonOptionButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstagePanelButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstageCloseButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonGroupScrollButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonPopupBarButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawWorkspace(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawPanelButtonBevel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSliderButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToolCustomizeButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonKeyTip(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonTabBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonTabShapeLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonContextualTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonGroupLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSysMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonSysRecentFileItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonGalleryItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstageMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstageButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonReducedGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawOfficePopupSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonTitleBarButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawGuideDiamond(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawNavigationBackButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawToggleSwitch(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawGridHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // A header caption's text as drawn: elided when it does not fit the width.
    QRect shownSectionBackground(const CommonStyle *q, const QPainter *painter, const QRect &rect) const;
    // Text, mode and width supply three fields of a GridCaptionKey; font and resolution have to
    // come from the painter, which must therefore have its final font set before the call. A
    // caption 60 pixels wide comes back whole for a width of 80 and shortened for a width of 40.
    QString shownCaption(const QPainter *painter, const QString &text, Qt::TextElideMode mode, int width) const;
    virtual bool drawRibbonSystemButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonTitleBarWidget(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonGalleryButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    virtual bool drawRibbonBackstageButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const;
    // Both cc and sc are needed because Qt reuses the sub-control bits: the value 1 is
    // SC_SpinBoxUp for a spin box and SC_ScrollBarAddLine for a scroll bar. A rectangle without
    // width is invalid and so reads as a decline: QRect(5, 5, 0, 20) has left 5 and right 4.
    virtual QRect ribbonSubControlRect(
            QStyle::ComplexControl cc, const QStyleOptionComplex *opt, QStyle::SubControl sc, const QWidget *w) const;
    virtual QRect guideDiamondSubControlRect(
            QStyle::ComplexControl cc, const QStyleOptionComplex *opt, QStyle::SubControl sc, const QWidget *w) const;
    // The size passed in is the room the contents need, and the answer covers the whole element.
    // Returning it unchanged therefore means that nothing is added around the contents, which is
    // not the same as declining.
    virtual QSize ribbonSizeFromContents(
            QStyle::ContentsType ct, const QStyleOption *opt, const QSize &size, const QWidget *w) const;
    virtual QSize gridSizeFromContents(
            QStyle::ContentsType ct, const QStyleOption *opt, const QSize &size, const QWidget *w) const;
    // This and the next two operations get no ContentsType, so each can answer for only one kind
    // of element, and the caller has to choose the right one.
    virtual QSize guideDiamondSizeFromContents(const QStyleOption *opt, const QSize &size, const QWidget *w) const;
    virtual QSize toggleSwitchSizeFromContents(const QStyleOption *opt, const QSize &size, const QWidget *w) const;
    virtual QSize ribbonButtonSizeFromContents(const QStyleOption *opt, const QSize &size, const QWidget *w) const;
    virtual QRect ribbonSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const;
    virtual QRect navigationEdgeSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const;
    virtual QRect dockSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const;
    // Zero and negative numbers can be real metrics, so a decline has to be recognised by
    // comparing with VLN_METRIC_NOT_HANDLED. Compare before any scaling: at a factor of 1.5 the
    // sentinel -23576 would become -35364 and pass for a metric.
    virtual int basePixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const;
    virtual int ribbonPixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const;
    virtual int navigationEdgePixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const;
    virtual int gridPixelMetric(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w) const;
    // The returnData argument is an extra output that Qt callers may leave null, so test it, and
    // cast it to the type the hint calls for, before writing to it.
    virtual int ribbonStyleHint(
            QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w, QStyleHintReturn *returnData) const;
    // Test the answer with isNull before using it; a null pixmap leaves the choice of image to
    // another source.
    virtual QPixmap ribbonStandardPixmap(QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const;
    virtual bool drawDockAutoHideFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual QPixmap dockStandardPixmap(QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const;
    virtual QPixmap navigationStandardPixmap(
            QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const;
    virtual void drawHighlightButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Takes the gallery option in its own type, unlike drawRibbonGalleryItem, so the cast and its
    // null check have to be done before the call.
    virtual bool drawGalleryItem(const RibbonGalleryItemStyleOption *opt, QPainter *p, const QWidget *w) const;
    // An element number means nothing without type, because the enumerations overlap: 0 is
    // PE_Frame among the primitives, CE_PushButton among the control elements and CC_SpinBox among
    // the complex controls.
    virtual bool paintAnimation(
            TypePaint type, int element, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    virtual QBrush brushSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
            QPalette::ColorRole role) const;
    // Takes the same four lookup arguments as brushSubControl, but a QColor can't carry a gradient
    // or texture. Fills that may have one need the brush form.
    virtual QColor colorSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
            QPalette::ColorRole role) const;
    virtual QColor darkBackgroundLight(const QPalette &palette) const;
    QColor systemPageCaptionColor(const QPalette &palette, const QColor &background) const;
    virtual QColor textGalleryItem(const QPalette &palette) const;
    // Both pressed and frame are bool, so swapping them at a call still compiles.
    virtual QColor buttonHighlightColor(const QPalette &palette, bool pressed, bool frame, const QWidget *w) const;
    virtual QColor titleBarWindowColor(const QPalette &palette, bool active, bool flag) const;
    virtual QColor titleBarFrameColor(const QPalette &palette, bool active, bool flag) const;

public:
    // -- installation, dispatch and configuration -------------------------------------------------------
    bool widgetStyleSupport(const QWidget *widget) const;
    bool showToolTip(const QPoint &globalPos, QWidget *widget);
    void beginUpdate(bool update);
    void endUpdate(bool update);
    // This class declares no timerEvent of its own, so a tick of m_animationTimer moves the
    // animations only if the object that receives the timer event calls on to here.
    void doTimer();
    void updateStyle();
    // Recursive child search by class name (first widget match, depth first).
    static QWidget *findChildByClass(const QObject *parent, const char *className);
    // The style answers of the Qt side: QCommonStyle for a complete style of the suite, the wrapped style otherwise.
    QStyle *fallbackStyle() const;

    // -- metrics and DPI ----------------------------------------------------------------------------------
    static int dpiScaled(int value, const QWidget *widget);
    // Keeps the fraction that the int form has to drop: at a factor of 1.25, 3 becomes 3.75. Add
    // up lengths in this form and round once at the end; three lengths rounded to 4 first give 12
    // instead of 11.25.
    static double dpiScaledF(double value, const QWidget *widget);
    static double dpiScaleFactor(const QWidget *widget);
    static bool isUse96Dpi();
    // Static, so it has no access to m_config or m_flags; what it answers can't follow the
    // settings of one particular style object through them.
    static int pixelMetricFromSystemDp(QStyle::PixelMetric pm, const QStyleOption *opt, const QWidget *w);

    // -- animations ---------------------------------------------------------------------------------------
    void startAnimation(VorlinAnimation *animation);
    // Animations are addressed by the object they act on, not by their own pointer. A call can
    // arrive while that object is handling an update event, and deleting the animation at that
    // moment would leave the timer code holding a dangling pointer; m_updatingAnimation exists for
    // this case.
    void stopAnimation(const QObject *target);
    // The list may be empty or hold no entry for the target, so callers have to be ready for a
    // null result.
    VorlinAnimation *findAnimation(const QObject *target) const;

    // -- standard images (default drawing) ----------------------------------------------------------------
    QPixmap standardPixmap(const QString &name, ImageState state, const QWidget *widget) const;
    // Takes no ImageState, unlike standardPixmap, so a call can't be aimed at one colour variant.
    void updateStandardPixmap(const QString &name, const QWidget *widget) const;
    QPixmap loadIcon(const QString &name, const QColor &color, const QWidget *widget) const;
    // Without a style object there are no state colours to draw on, which is why this overload has
    // no colour argument and can be called from anywhere.
    static QPixmap loadIcon(const QString &name, const QWidget *widget);
    // The default colour is an invalid QColor. Tell it from a real one with isValid, not by its
    // components, because an invalid QColor reads as 0, 0, 0 just like black.
    QPixmap getCachedPixmap(const QString &className, const QString &image, const QSize &size, const QMargins &margins,
            const QColor &color = QColor()) const;
    // For a picture that holds several frames: count is their number and index the one wanted. The
    // same pair goes to sourceRectImage, so both places must count the frames alike.
    QPixmap getCachedPixmap(const QString &className, const QString &image, const QSize &size, int index, int count,
            const QMargins &margins, const QColor &color = QColor()) const;
    bool drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect, QPainter *p,
            const QMargins &margins, const QColor &color = QColor()) const;
    bool drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect, QPainter *p, int index,
            int count, const QMargins &margins, const QColor &color = QColor()) const;
    static QPixmap scale(int width, int height, const QPixmap &pixmap, const QMargins &margins);
    static QRect sourceRectImage(const QRect &rect, int index, int count);
    static QPixmap preparePixmap(
            const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state, const QWidget *widget);
    // On a high-resolution screen a pixmap's pixel size isn't the size it covers: 32 by 32 pixels
    // at a device pixel ratio of 2 fill 16 by 16 units of rect. Divide by the ratio before
    // centring or comparing sizes.
    void drawIcon(const QPixmap &pixmap, QPainter *p, const QRect &rect) const;
    void drawIconDp(const QPixmap &pixmap, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // Seeds the image caches with the built-in images of the plain common style.
    void initStandardImages();

    // -- configuration lookups ----------------------------------------------------------------------------
    QString widgetPixmapName(const QString &className, const QString &id) const;
    // Concerns a single role in a single colour group and changes the caller's palette in place,
    // so a full palette takes one call for each pair.
    void setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const;

    // -- helpers of the default drawing -------------------------------------------------------------------
    static void drawTitleBarText(QPainter *p, const QRect &rect, const QColor &color, const QString &text);
    // The frame colour comes before the window colour; both are QColor, so the compiler won't
    // notice an exchange.
    void drawfillTitleBar(const QStyleOption *opt, QPainter *p, const QWidget *w, const QColor &frameColor,
            const QColor &windowColor) const;
    void tabBarTabLayout(const QStyleOptionTab *opt, const QWidget *w, QRect *textRect, QRect *iconRect) const;
    static QMargins menuFrameMargins(const QWidget *menu);
    // The answer comes in two parts, the return value and lineHeight. The metrics must belong to
    // the font that the text is painted with, or the lines measured here won't match those drawn.
    static bool canWordWrap(const QRect &rect, const QFontMetrics &fm, const QString &text, int *lineHeight);
    bool drawIndicatorArrowDp(
            QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    bool drawToolButtonLabelDp(const QStyleOption *opt, QPainter *p, const QWidget *w) const;
    // The three rectangles divide up one title area. Take them from a single call with the same
    // option, so that icon, title and buttons don't overlap.
    void dockWidgetTitleLayout(const QStyleOptionDockWidget *opt, const QWidget *w, QRect &iconRect, QRect &titleRect,
            QRect &buttonRect) const;
    // All six results are QRect references in a row, in the order caption, icon, sort, check,
    // filter, menu. A mixed-up call compiles and simply puts the parts in the wrong places.
    void gridHeaderSectionLayout(const GridHeaderStyleOption *opt, const QWidget *w, QRect &captionRect,
            QRect &iconRect, QRect &sortRect, QRect &checkRect, QRect &filterRect, QRect &menuRect) const;

    // -- colour helpers -----------------------------------------------------------------------------------
    bool isDarkColor(const QColor &color) const;
    int colorBrightness(const QColor &color) const;
    // Not virtual, unlike darkBackgroundLight: a version declared in a derived class only hides
    // this one, and calls made through a CommonStylePrivate pointer still end up here.
    QColor darkBackground(const QPalette &palette) const;
    QColor outlineLight(const QPalette &palette) const;
    QColor outlineMidlight(const QPalette &palette) const;
    // The path is the caller's own object and is changed in place, so start with an empty one
    // unless the shape is to be combined with others. With topOnly set, the two lower corners stay
    // square, which suits a shape that joins something below it.
    void roundedAngle(QPainterPath &path, const QRectF &rect, qreal xRadius, qreal yRadius, bool topOnly) const;
    // The four flags choose the edges in the order left, top, right, bottom, the same as in
    // QMargins. Passing true, false, true, false asks for the two vertical edges only.
    static void drawLineDPI(QPainter *p, const QRectF &rect, bool left, bool top, bool right, bool bottom);
    QPixmap standardGlyphPixmap(QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const;

public:
    // The two close button colours are constants common to all style objects, so neither the
    // configuration nor a palette can change them for one style.
    static const QColor m_clrCloseButton;
    static const QColor m_clrCloseButtonHighlight;

    // Each flag is a bit of its own, so they can be set independently in m_flags. That member is a
    // uchar: 0x10 is the next free bit, and nothing above 0x80 would fit.
    enum Flag { AnimationEnabled = 0x01, DialogsIgnored = 0x02, ScrollBarsIgnored = 0x04, ApplyingFonts = 0x08 };

    // The constructor takes no argument, so the owner has to fill in this pointer after
    // construction. Code run by the constructor itself can't rely on it.
    CommonStyle *vln_q_ptr;
    StyleConfig m_config;
    // Standard-image caches, one per image state.
    mutable QHash<QString, QPixmap> m_imagesBlack;
    // Mutable so that const drawing code can add images on first use. Nothing locks these tables,
    // and QPixmap belongs to the GUI thread, so they must be used from there only.
    mutable QHash<QString, QPixmap> m_imagesDkGray;
    mutable QHash<QString, QPixmap> m_imagesGray;
    mutable QHash<QString, QPixmap> m_imagesLtGray;
    mutable QHash<QString, QPixmap> m_imagesWhite;
    mutable QHash<QString, QPixmap> m_imagesBlack2;
    mutable QHash<QString, QPixmap> m_imagesColor0;
    mutable QHash<QString, QPixmap> m_imagesColor1;
    mutable QHash<QString, QPixmap> m_imagesColor2;
    mutable QHash<QString, QPixmap> m_imagesColor3;
    // Has no initialiser here, so the constructor must give it a value before testFlag reads it or
    // setFlag builds on it.
    uchar m_flags;
    // One colour for each ImageState. A pixmap already in a cache keeps the colour it was drawn
    // in, so changing one of these shows fully only after the cache of that state has been
    // emptied.
    QColor m_clrBlack;
    QColor m_clrDkGray;
    QColor m_clrGray;
    QColor m_clrLtGray;
    QColor m_clrWhite;
    QColor m_clrBlack2;
    QColor m_clrColor0;
    QColor m_clrColor1;
    QColor m_clrColor2;
    QColor m_clrColor3;
    // The list holds plain pointers: taking an entry out or clearing the list deletes no
    // animation, so removal and deletion have to go together.
    QList<VorlinAnimation *> m_animations;
    // A single timer drives the whole list. QBasicTimer has no signal; it sends a timer event to
    // the object named when it is started.
    QBasicTimer m_animationTimer;
    // The animation whose target is being told to update: a target that restarts its transition
    // then only marks it stopped, and the timer deletes it once the event has returned.
    VorlinAnimation *m_updatingAnimation = nullptr;
    // Has meaning only while m_updatingAnimation is set. It must be false again before each update
    // event is sent, or a mark left by one target would get the next target's animation deleted.
    bool m_updatingAnimationStopped = false;
    // Class fonts and palettes the program had set before polishing replaced them, and what polishing put in.
    QMap<QString, QFont> m_programFonts;
    QMap<QString, QPalette> m_programPalettes;
    // With both sides on record, what polishing put in can be told from what the program set
    // afterwards, so that undoing it need not overwrite the program's later choice.
    QMap<QString, QFont> m_installedFonts;
    QMap<QString, QPalette> m_installedPalettes;

    // Grid header captions as shown, elided to their width: card views paint the same captions on
    // every card, and measuring them twice per card was a tenth of a scroll.
    mutable QHash<GridCaptionKey, QString> m_gridCaptions;

    // The configuration's class palettes as last built: polishing and unpolishing ask for them several
    // times, and each build resolves every role of every class. Valid while the configuration's
    // classes are the very ones it was built from (any change detaches them) and the application
    // palette they start from has the same brushes.
    mutable QMap<QString, QPalette> m_keptConfigPalettes;
    // A second reference to the configuration's class table. QHash shares its data until one side
    // is written to, so a change to the configuration moves that table to new storage, and
    // comparing identity is enough to notice it. Holding the copy also keeps the old storage
    // alive; otherwise a new table could land at the same address and look unchanged.
    mutable QHash<QString, StyleConfig::WidgetData> m_keptConfigWidgets;
    // The palette is compared by its brushes, so setting the application palette again to equal
    // colours doesn't cost a rebuild.
    mutable QPalette m_keptConfigPaletteBase;
    // A separate flag is needed because an empty map is a proper result: a configuration without
    // classes gives no palettes, and that must not be taken for never built.
    mutable bool m_keptConfigPalettesValid = false;
    QMap<QString, QPalette> configPaletteList() const;

    // The cache and the state colour of one image state (null / invalid outside 0..9).
    QHash<QString, QPixmap> *imageCache(int state) const;
    // State 4 stands for DkGray and has a colour; -1 and 10 give an invalid one. Callers that pass
    // on an unchecked number should test isValid here and test the pointer from imageCache for
    // null.
    QColor stateColor(int state) const;

    // Given several flags joined together, this is true as soon as one of them is set, not only
    // when all are.
    bool testFlag(Flag f) const { return (m_flags & f) != 0; }
    // Touches only the given bit. Starting from 0x05, turning 0x08 on gives 0x0D, and turning 0x04
    // off gives 0x01. The operands are widened to int, where ~f also sets the high bits, and the
    // cast to uchar cuts the result back to eight.
    void setFlag(Flag f, bool on) { m_flags = on ? uchar(m_flags | f) : uchar(m_flags & ~f); }

private:
    Q_DISABLE_COPY(CommonStylePrivate)
};

// Colour and painting routines of the default drawing.
VORLIN_BASE_EXPORT void drawToolButtonIcon(QPainter *p, const QStyleOptionToolButton *opt, const QRect &rect,
        const QPalette &palette, QPalette::ColorRole role);
// Depends on the palette alone, so code that has neither a style object nor a widget at hand can
// use it as well.
VORLIN_BASE_EXPORT QColor transientScrollBarColor(const QPalette &palette);

VORLIN_END_NAMESPACE

#endif // VORLIN_COMMONSTYLE_P_H
