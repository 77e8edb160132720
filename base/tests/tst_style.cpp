/*
 * Checks which operation of its private class a CommonStyle call reaches, what follows when that
 * operation declines, and how metrics, hints, palettes, fonts and animations come about.
 * RecordingPrivate notes the operations asked for and handles or declines them on demand, while
 * RecordingBase stands in as the wrapped style and notes what falls through to it. dispatch() runs
 * the routes table against this pair. Other tests install the style in the application, whose
 * style, palette, fonts and DPI override are shared by the whole process; init() and cleanup()
 * therefore put a plain Fusion style around each test.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include "dpi/DPIHelper_p.h"
#include "style/CommonStyle_p.h"
#include "style/StyleConfig_p.h"
#include "style/StyleHelper.h"
#include "style/VorlinAnimation_p.h"

VORLIN_USE_NAMESPACE

// The numbers are shared with other libraries; a change must not compile.
static_assert(CommonStyle::PE_RibbonBarArea == 0x0F000001, "PE base");
// Pinning a late value as well as the base also catches an entry inserted between the two.
// Primitive ids follow QStyle::PE_CustomBase, 0x0F000000, which has one zero fewer than the base
// 0xF0000000 of the other kinds.
static_assert(CommonStyle::PE_ToolCustomizeButton == 0x0F000013, "PE last");
static_assert(CommonStyle::CE_RibbonTabShapeLabel == 0xF0000001u, "CE base");
// The +5 here and the +6 below count from the custom base 0xF0000000, so the first entry of a kind
// is +1.
static_assert(CommonStyle::CE_RibbonQuickAccessBar == 0xF0000005u, "CE +5");
static_assert(CommonStyle::CE_ToggleSwitch == 0xF0000011u, "CE last");
static_assert(CommonStyle::CC_RibbonSystemButton == 0xF0000001u, "CC base");
static_assert(CommonStyle::CC_GuideDiamond == 0xF0000006u, "CC +6");
static_assert(CommonStyle::CC_GridHeaderSection2 == 0xF0000008u, "CC last");
// Sub-controls are single bits that get joined into masks. These three continue above Qt's own
// title bar bits, the highest of which is SC_TitleBarLabel, 0x100, so they can't collide with
// them.
static_assert(CommonStyle::SC_TitleBarBackButton == 0x200 && CommonStyle::SC_TitleBarDarkModeButton == 0x400
                && CommonStyle::SC_TitleBarSettingsButton == 0x800,
        "title bar sub-controls");
static_assert(CommonStyle::SE_RibbonPopupCaption == 0xF0000001u && CommonStyle::SE_ToggleSwitchClickRect == 0xF0000005u
                && CommonStyle::SE_DockTitleBarWidgets == 0xF0000006u,
        "sub-elements");
static_assert(CommonStyle::CT_RibbonSliderButton == 0xF0000001u && CommonStyle::CT_ToggleSwitch == 0xF0000004u
                && CommonStyle::CT_GuideDiamond == 0xF0000006u,
        "contents types");
static_assert(CommonStyle::PM_RibbonReducedGroupWidth == 0xF0000001u
                && CommonStyle::PM_GridGroupsHeaderHeight == 0xF0000009u
                && CommonStyle::PM_ToggleSwitchThumbSize == 0xF000000Bu,
        "pixel metrics");
static_assert(CommonStyle::SH_RibbonStyledFrame == 0xF0000001u && CommonStyle::SH_RibbonBackstageHideTabs == 0xF0000005u
                && CommonStyle::SH_WindowTitleBarPalette == 0xF0000006u
                && CommonStyle::SH_WindowSystemBorderVisible == 0xF0000009u,
        "style hints");
static_assert(CommonStyle::SP_RibbonButtonPopupMenu == 0xF0000001u && CommonStyle::SP_RibbonGroupOption == 0xF0000004u
                && CommonStyle::SP_DockAutoHidePin == 0xF0000007u && CommonStyle::SP_DockAutoHidePinned == 0xF0000009u
                && CommonStyle::SP_NavigationBack == 0xF000000Bu,
        "standard pixmaps");
// qstyleoption_cast() recognises an option by this number and its version. With a different number
// on one side the cast yields null and the option is treated as a plain one. Simple options count
// from 0xF00, complex ones from 0x0F000000.
static_assert(TextStyleOption::Type == 0xF01 && RibbonContextualTabOption::Type == 0xF05, "option types");
static_assert(GridHeaderStyleOption::Type == 0x0F000001, "complex option type");
// The state is used as an index by stateColor() and imageCache(). setStyleConfigAndStateColours()
// walks the states 0 to 9 and expects 10 to lie outside the table.
static_assert(CommonStylePrivate::Black == 0 && CommonStylePrivate::Gray == 1 && CommonStylePrivate::LtGray == 2
                && CommonStylePrivate::White == 3 && CommonStylePrivate::DkGray == 4 && CommonStylePrivate::Black2 == 5
                && CommonStylePrivate::Color0 == 6 && CommonStylePrivate::Color3 == 9,
        "image states");

// An operation that records its name and handles or declines as the test sets it.
#define RECORD_DRAW(name)                                                                                              \
    bool name(const QStyleOption *, QPainter *, const QWidget *) const override                                        \
    {                                                                                                                  \
        record(QStringLiteral(#name));                                                                                 \
        return m_handle;                                                                                               \
    }
// Differs from RECORD_DRAW only in the option type, and the override keyword makes a wrong choice
// fail to compile. The kind of style call doesn't decide it: drawGroupBox, drawGuideDiamond and
// drawGridHeaderSection are reached by complex controls but take a plain QStyleOption, so they use
// RECORD_DRAW.
#define RECORD_DRAW_COMPLEX(name)                                                                                      \
    bool name(const QStyleOptionComplex *, QPainter *, const QWidget *) const override                                 \
    {                                                                                                                  \
        record(QStringLiteral(#name));                                                                                 \
        return m_handle;                                                                                               \
    }

// A private that records which operation a style call reaches.
class RecordingPrivate : public CommonStylePrivate
{
public:
    // The names in the order asked, outermost call only. Mutable because the operations are const.
    mutable QStringList calls;
    // One answer for all drawing, rectangle, size and pixmap operations. False makes them return
    // false, an empty rectangle, the size (-1, -1) or a null pixmap, each of which means "not
    // mine, ask the next".
    bool m_handle = false;
    // Separate from m_handle, so that a test can have a control drawn by its operation while no
    // animation frame is painted, or the other way round.
    bool m_animate = false;
    bool m_vorlin = false;
    // Nesting of style calls: only the operations of the outermost call are recorded, not
    // those that the fallback style's drawing asks for again through the proxy.
    mutable int depth = 0;

    bool isVorlinStyle() const override { return m_vorlin; }
    void record(const QString &name) const
    {
        // Depth 1 is the outermost call of a wrapped method and 0 an entry that RecordingStyle
        // does not wrap, such as hitTestComplexControl(). A deeper call still gets the set answer;
        // it is just not listed.
        if (depth <= 1)
            calls << name;
    }

    RECORD_DRAW(drawGuideDiamondFrameShape)
    bool drawGuideDiamondSubControl(
            QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawGuideDiamondSubControl"));
        return m_handle;
    }
    bool drawHighDpiAreaDockMarker(QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawHighDpiAreaDockMarker"));
        return m_handle;
    }
    bool drawHighDpiWindowDockMarker(
            QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawHighDpiWindowDockMarker"));
        return m_handle;
    }
    bool drawHighDpiWindowClientDockMarker(
            QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawHighDpiWindowClientDockMarker"));
        return m_handle;
    }
    bool drawHighDpiArrowDockMarker(
            QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawHighDpiArrowDockMarker"));
        return m_handle;
    }
    RECORD_DRAW(drawFrame)
    RECORD_DRAW(drawFrameWindow)
    RECORD_DRAW(drawFrameTabWidget)
    RECORD_DRAW(drawPanelMenu)
    bool drawIndicatorArrow(QStyle::PrimitiveElement, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawIndicatorArrow"));
        return m_handle;
    }
    RECORD_DRAW(drawFrameGroupBox)
    RECORD_DRAW(drawIndicatorCheckBox)
    RECORD_DRAW(drawIndicatorItemCheck)
    RECORD_DRAW(drawIndicatorRadioButton)
    RECORD_DRAW(drawIndicatorMenuCheckMark)
    RECORD_DRAW(drawIndicatorButtonDropDown)
    RECORD_DRAW(drawIndicatorTabClose)
    RECORD_DRAW(drawIndicatorToolBarHandle)
    RECORD_DRAW(drawIndicatorToolBarSeparator)
    RECORD_DRAW(drawIndicatorHeaderArrow)
    RECORD_DRAW(drawIndicatorBranch)
    RECORD_DRAW(drawDockWidgetPhantom)
    RECORD_DRAW(drawFrameFocusRect)
    RECORD_DRAW(drawFrameDockWidget)
    RECORD_DRAW(drawFrameMenu)
    RECORD_DRAW(drawFrameTabBarBase)
    RECORD_DRAW(drawPanelItemViewItem)
    RECORD_DRAW(drawPanelItemViewRow)
    RECORD_DRAW(drawPanelTipLabel)
    RECORD_DRAW(drawPanelMenuBar)
    RECORD_DRAW(drawPanelButtonTool)
    RECORD_DRAW(drawGroupControlEntry)
    RECORD_DRAW(drawPanelButtonCommand)
    RECORD_DRAW(drawFrameLineEdit)
    RECORD_DRAW(drawPanelLineEdit)
    RECORD_DRAW(drawFrameStatusBarItem)
    RECORD_DRAW(drawPanelStatusBar)
    RECORD_DRAW_COMPLEX(drawTitleBar)
    RECORD_DRAW_COMPLEX(drawMdiControls)
    RECORD_DRAW_COMPLEX(drawComboBox)
    RECORD_DRAW_COMPLEX(drawSlider)
    RECORD_DRAW_COMPLEX(drawSpinBox)
    RECORD_DRAW_COMPLEX(drawToolButton)
    RECORD_DRAW_COMPLEX(drawScrollBarTransient)
    RECORD_DRAW_COMPLEX(drawScrollBar)
    RECORD_DRAW(drawMenuBarEmptyArea)
    RECORD_DRAW(drawShapedFrame)
    RECORD_DRAW(drawMenuBarItem)
    RECORD_DRAW(drawMenuItem)
    RECORD_DRAW(drawTabBarTabLabel)
    RECORD_DRAW(drawItemViewItem)
    RECORD_DRAW(drawSplitter)
    RECORD_DRAW(drawProgressBar)
    RECORD_DRAW(drawProgressBarContents)
    RECORD_DRAW(drawProgressBarLabel)
    RECORD_DRAW(drawComboBoxLabel)
    RECORD_DRAW(drawGroupBox)
    RECORD_DRAW(drawToolBoxTab)
    RECORD_DRAW(drawToolBoxTabLabel)
    RECORD_DRAW(drawToolBoxTabShape)
    RECORD_DRAW(drawToolButtonLabel)
    RECORD_DRAW(drawSizeGrip)
    RECORD_DRAW(drawToolBar)
    RECORD_DRAW(drawPushButton)
    RECORD_DRAW(drawCheckBox)
    RECORD_DRAW(drawRadionButton)
    bool drawScrollBarAddSubLine(
            QStyle::ControlElement, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawScrollBarAddSubLine"));
        return m_handle;
    }
    bool drawScrollBarAddSubPage(
            QStyle::ControlElement, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        record(QStringLiteral("drawScrollBarAddSubPage"));
        return m_handle;
    }
    RECORD_DRAW(drawScrollBarSlider)
    RECORD_DRAW(drawTabBarTab)
    RECORD_DRAW(drawTabBarTabShape)
    RECORD_DRAW(drawHeader)
    RECORD_DRAW(drawHeaderSection)
    RECORD_DRAW(drawHeaderLabel)
    RECORD_DRAW(drawDockWidgetTitle)
    RECORD_DRAW(drawRibbonBarArea)
    RECORD_DRAW(drawRibbonBarFrame)
    RECORD_DRAW(drawRibbonFrameGroup)
    RECORD_DRAW(drawRibbonFrameGallery)
    RECORD_DRAW(drawRibbonSystemMenu)
    RECORD_DRAW(drawRibbonSysFramePagePopupList)
    RECORD_DRAW(drawRibbonSysFramePagePopup)
    RECORD_DRAW(drawRibbonPanelButton)
    RECORD_DRAW(drawRibbonOptionButton)
    RECORD_DRAW(drawRibbonBackstageFrame)
    RECORD_DRAW(drawRibbonBackstagePanelButton)
    RECORD_DRAW(drawRibbonBackstageCloseButton)
    RECORD_DRAW(drawRibbonGroupScrollButton)
    RECORD_DRAW(drawRibbonPopupBarButton)
    RECORD_DRAW(drawWorkspace)
    RECORD_DRAW(drawPanelButtonBevel)
    RECORD_DRAW(drawRibbonSliderButton)
    RECORD_DRAW(drawToolCustomizeButton)
    RECORD_DRAW(drawRibbonKeyTip)
    RECORD_DRAW(drawRibbonTabBar)
    RECORD_DRAW(drawRibbonTabShapeLabel)
    RECORD_DRAW(drawRibbonTab)
    RECORD_DRAW(drawRibbonContextualTab)
    RECORD_DRAW(drawRibbonGroupLabel)
    RECORD_DRAW(drawRibbonSysMenuItem)
    RECORD_DRAW(drawRibbonSysRecentFileItem)
    RECORD_DRAW(drawRibbonButtonLabel)
    RECORD_DRAW(drawRibbonGalleryItem)
    RECORD_DRAW(drawRibbonBackstageMenuItem)
    RECORD_DRAW(drawRibbonBackstageButtonLabel)
    RECORD_DRAW(drawRibbonReducedGroup)
    RECORD_DRAW(drawOfficePopupSizeGrip)
    RECORD_DRAW(drawRibbonTitleBarButton)
    RECORD_DRAW(drawGuideDiamond)
    RECORD_DRAW(drawNavigationBackButton)
    RECORD_DRAW(drawToggleSwitch)
    RECORD_DRAW(drawGridHeaderSection)
    RECORD_DRAW_COMPLEX(drawRibbonSystemButton)
    RECORD_DRAW_COMPLEX(drawRibbonButton)
    RECORD_DRAW_COMPLEX(drawRibbonTitleBarWidget)
    RECORD_DRAW_COMPLEX(drawRibbonGalleryButton)
    RECORD_DRAW_COMPLEX(drawRibbonBackstageButton)
    QRect ribbonSubControlRect(
            QStyle::ComplexControl, const QStyleOptionComplex *, QStyle::SubControl, const QWidget *) const override
    {
        // The handled rectangle covers x 1 to 3 and y 2 to 5. hitTests() relies on this: the point
        // (2, 3) lies inside and (40, 40) outside, whichever sub-control is asked for.
        record(QStringLiteral("ribbonSubControlRect"));
        return m_handle ? QRect(1, 2, 3, 4) : QRect();
    }
    QRect guideDiamondSubControlRect(
            QStyle::ComplexControl, const QStyleOptionComplex *, QStyle::SubControl, const QWidget *) const override
    {
        record(QStringLiteral("guideDiamondSubControlRect"));
        return m_handle ? QRect(1, 2, 3, 4) : QRect();
    }
    QSize ribbonSizeFromContents(
            QStyle::ContentsType, const QStyleOption *, const QSize &, const QWidget *) const override
    {
        record(QStringLiteral("ribbonSizeFromContents"));
        return m_handle ? QSize(5, 6) : QSize(-1, -1);
    }
    QSize gridSizeFromContents(
            QStyle::ContentsType, const QStyleOption *, const QSize &, const QWidget *) const override
    {
        record(QStringLiteral("gridSizeFromContents"));
        return m_handle ? QSize(5, 6) : QSize(-1, -1);
    }
    QSize guideDiamondSizeFromContents(const QStyleOption *, const QSize &, const QWidget *) const override
    {
        record(QStringLiteral("guideDiamondSizeFromContents"));
        return m_handle ? QSize(5, 6) : QSize(-1, -1);
    }
    QSize toggleSwitchSizeFromContents(const QStyleOption *, const QSize &, const QWidget *) const override
    {
        record(QStringLiteral("toggleSwitchSizeFromContents"));
        return m_handle ? QSize(5, 6) : QSize(-1, -1);
    }
    QSize ribbonButtonSizeFromContents(const QStyleOption *, const QSize &, const QWidget *) const override
    {
        record(QStringLiteral("ribbonButtonSizeFromContents"));
        return m_handle ? QSize(5, 6) : QSize(-1, -1);
    }
    QRect ribbonSubElementRect(QStyle::SubElement, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("ribbonSubElementRect"));
        return m_handle ? QRect(1, 2, 3, 4) : QRect();
    }
    QRect navigationEdgeSubElementRect(QStyle::SubElement, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("navigationEdgeSubElementRect"));
        return m_handle ? QRect(1, 2, 3, 4) : QRect();
    }
    QRect dockSubElementRect(QStyle::SubElement, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("dockSubElementRect"));
        return m_handle ? QRect(1, 2, 3, 4) : QRect();
    }
    QPixmap ribbonStandardPixmap(QStyle::StandardPixmap, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("ribbonStandardPixmap"));
        return m_handle ? QPixmap(7, 7) : QPixmap();
    }
    RECORD_DRAW(drawDockAutoHideFrameWindow)
    QPixmap dockStandardPixmap(QStyle::StandardPixmap, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("dockStandardPixmap"));
        return m_handle ? QPixmap(7, 7) : QPixmap();
    }
    QPixmap navigationStandardPixmap(QStyle::StandardPixmap, const QStyleOption *, const QWidget *) const override
    {
        record(QStringLiteral("navigationStandardPixmap"));
        return m_handle ? QPixmap(7, 7) : QPixmap();
    }
    bool paintAnimation(TypePaint, int, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        // Answers with m_animate, not m_handle. False says that no frame of an animation was
        // painted, and the style goes on to the ordinary operation; true ends the call.
        record(QStringLiteral("paintAnimation"));
        return m_animate;
    }
};

// A CommonStyle on top of a RecordingPrivate. Its overrides change nothing in the result; they
// only count how deep the calls are nested while the real method runs.
class RecordingStyle : public CommonStyle
{
public:
    // The constructor that takes a private sets no wrapped style, so the base is set here. Without
    // it, declined calls would not reach the RecordingBase whose list the tests read.
    RecordingStyle(RecordingPrivate &d, QStyle *base) : CommonStyle(d) { setBaseStyle(base); }
    // The cast holds because the constructor above accepts nothing but a RecordingPrivate.
    RecordingPrivate *recorder() const { return static_cast<RecordingPrivate *>(vln_d_ptr); }

    // Raises the depth for as long as it lives. In the methods that return a value, the result is
    // computed before the destructor runs, so calls nested inside still see the raised count, and
    // no return path can leave it raised.
    struct Depth
    {
        explicit Depth(const RecordingStyle *s) : d(s->recorder()) { ++d->depth; }
        ~Depth() { --d->depth; }
        RecordingPrivate *d;
    };
    // A style's drawing asks for parts through the proxy, which is this outermost style again.
    // Such a request enters here with the depth at 2 and stays off the list; without this wrapping
    // the lists would also hold whatever Fusion happens to ask for and could not be compared with
    // the routes.
    void drawPrimitive(
            PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        CommonStyle::drawPrimitive(pe, o, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        CommonStyle::drawControl(ce, o, p, w);
    }
    void drawComplexControl(
            ComplexControl cc, const QStyleOptionComplex *o, QPainter *p, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        CommonStyle::drawComplexControl(cc, o, p, w);
    }
    QRect subElementRect(SubElement se, const QStyleOption *o, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        return CommonStyle::subElementRect(se, o, w);
    }
    QRect subControlRect(
            ComplexControl cc, const QStyleOptionComplex *o, SubControl sc, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        return CommonStyle::subControlRect(cc, o, sc, w);
    }
    QSize sizeFromContents(
            ContentsType ct, const QStyleOption *o, const QSize &s, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        return CommonStyle::sizeFromContents(ct, o, s, w);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption *o, const QWidget *w = nullptr) const override
    {
        Depth depth(this);
        return CommonStyle::standardPixmap(sp, o, w);
    }
};

// Qt's complaint about complex controls it does not know is the expected end of a fallback.
static QtMessageHandler previousHandler = nullptr;
// Drops messages that contain "not handled" and passes the others on, so an unexpected warning
// still shows. It forwards through previousHandler, hence the pattern at its users: store the
// result of qInstallMessageHandler() there, and install that value again afterwards. The variable
// is static because a message handler is a bare function pointer and can't carry state.
static void quietUnknownControls(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("not handled")))
        return;
    previousHandler(type, context, message);
}

// The wrapped style: records what reaches it.
class RecordingBase : public QProxyStyle
{
public:
    // Wraps a real Fusion style, so a recorded call is also carried out and the results stay those
    // of Qt.
    RecordingBase() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    // Holds calls of any depth, unlike the list in RecordingPrivate. A control may leave the
    // records of its parts here as well, which is why most tests look for an entry with
    // contains().
    mutable QStringList calls;
    // Answer to SH_ScrollBar_Transient in place of Fusion's own. Non-zero makes CommonStyle try
    // the transient drawing of a scroll bar first.
    int transient = 0;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        calls << QStringLiteral("PE:%1").arg(uint(pe));
        QProxyStyle::drawPrimitive(pe, o, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        calls << QStringLiteral("CE:%1").arg(uint(ce));
        QProxyStyle::drawControl(ce, o, p, w);
    }
    void drawComplexControl(
            ComplexControl cc, const QStyleOptionComplex *o, QPainter *p, const QWidget *w) const override
    {
        calls << QStringLiteral("CC:%1").arg(uint(cc));
        QProxyStyle::drawComplexControl(cc, o, p, w);
    }
    QRect subElementRect(SubElement se, const QStyleOption *o, const QWidget *w) const override
    {
        calls << QStringLiteral("SE:%1").arg(uint(se));
        return QProxyStyle::subElementRect(se, o, w);
    }
    QRect subControlRect(
            ComplexControl cc, const QStyleOptionComplex *o, SubControl sc, const QWidget *w) const override
    {
        // Records the control, not the sub-control, so requests for different parts of one control
        // look alike.
        calls << QStringLiteral("SC:%1").arg(uint(cc));
        return QProxyStyle::subControlRect(cc, o, sc, w);
    }
    QSize sizeFromContents(ContentsType ct, const QStyleOption *o, const QSize &s, const QWidget *w) const override
    {
        calls << QStringLiteral("CT:%1").arg(uint(ct));
        return QProxyStyle::sizeFromContents(ct, o, s, w);
    }
    SubControl hitTestComplexControl(
            ComplexControl cc, const QStyleOptionComplex *o, const QPoint &pos, const QWidget *w) const override
    {
        calls << QStringLiteral("HT:%1").arg(uint(cc));
        return QProxyStyle::hitTestComplexControl(cc, o, pos, w);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption *o, const QWidget *w) const override
    {
        calls << QStringLiteral("SP:%1").arg(uint(sp));
        return QProxyStyle::standardPixmap(sp, o, w);
    }
    int pixelMetric(PixelMetric pm, const QStyleOption *o, const QWidget *w) const override
    {
        // Passed through without a record, like styleHint(): the tests check metrics and hints by
        // their values.
        return QProxyStyle::pixelMetric(pm, o, w);
    }
    int styleHint(StyleHint sh, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (sh == SH_ScrollBar_Transient)
            return transient;
        return QProxyStyle::styleHint(sh, o, w, r);
    }
};

namespace {
// One row of the expected dispatch: a style call and the operations that it must reach in the
// private.
struct Route
{
    const char *kind;
    // Unsigned and untyped, because the rows mix several QStyle enumerations and the suite's ids
    // from 0xF0000001 upwards don't fit into an int.
    uint id;
    const char *ops; // operations in call order, comma separated; empty: straight to the fallback
};

// Expected operations for a call with a plain option and no widget, under a wrapped style without
// transient scroll bars. A row with paintAnimation in front belongs to an element that may be in
// the middle of an animation; it is asked before the drawing. The names are compared as text with
// what the recording macros produce, so they must be spelled like the methods, drawRadionButton
// included. A new element needs a row here and a recording override above.
const Route routes[] = {
        {"PE", QStyle::PE_Frame, "drawFrame"},
        {"PE", QStyle::PE_FrameDockWidget, "drawFrameDockWidget"},
        {"PE", QStyle::PE_FrameFocusRect, "drawFrameFocusRect"},
        {"PE", QStyle::PE_FrameGroupBox, "drawFrameGroupBox"},
        {"PE", QStyle::PE_FrameLineEdit, "drawFrameLineEdit"},
        {"PE", QStyle::PE_FrameMenu, "drawFrameMenu"},
        {"PE", QStyle::PE_FrameStatusBarItem, "drawFrameStatusBarItem"},
        {"PE", QStyle::PE_FrameTabWidget, "drawFrameTabWidget"},
        {"PE", QStyle::PE_FrameWindow, "drawFrameWindow"},
        {"PE", QStyle::PE_FrameTabBarBase, "drawFrameTabBarBase"},
        {"PE", QStyle::PE_PanelButtonCommand, "drawPanelButtonCommand"},
        {"PE", QStyle::PE_PanelButtonBevel, "drawPanelButtonBevel"},
        {"PE", QStyle::PE_PanelButtonTool, "drawPanelButtonTool"},
        {"PE", QStyle::PE_PanelMenuBar, "drawPanelMenuBar"},
        {"PE", QStyle::PE_PanelLineEdit, "drawPanelLineEdit"},
        {"PE", QStyle::PE_IndicatorArrowDown, "drawIndicatorArrow"},
        {"PE", QStyle::PE_IndicatorArrowLeft, "drawIndicatorArrow"},
        {"PE", QStyle::PE_IndicatorArrowRight, "drawIndicatorArrow"},
        {"PE", QStyle::PE_IndicatorArrowUp, "drawIndicatorArrow"},
        {"PE", QStyle::PE_IndicatorBranch, "drawIndicatorBranch"},
        {"PE", QStyle::PE_IndicatorButtonDropDown, "drawIndicatorButtonDropDown"},
        {"PE", QStyle::PE_IndicatorItemViewItemCheck, "drawIndicatorItemCheck"},
        {"PE", QStyle::PE_IndicatorCheckBox, "drawIndicatorCheckBox"},
        {"PE", QStyle::PE_IndicatorHeaderArrow, "drawIndicatorHeaderArrow"},
        {"PE", QStyle::PE_IndicatorMenuCheckMark, "drawIndicatorMenuCheckMark"},
        {"PE", QStyle::PE_IndicatorRadioButton, "drawIndicatorRadioButton"},
        {"PE", QStyle::PE_IndicatorToolBarHandle, "drawIndicatorToolBarHandle"},
        {"PE", QStyle::PE_IndicatorToolBarSeparator, "drawIndicatorToolBarSeparator"},
        {"PE", QStyle::PE_PanelTipLabel, "drawPanelTipLabel"},
        {"PE", QStyle::PE_PanelItemViewItem, "drawPanelItemViewItem"},
        {"PE", QStyle::PE_PanelItemViewRow, "drawPanelItemViewRow"},
        {"PE", QStyle::PE_PanelStatusBar, "drawPanelStatusBar"},
        {"PE", QStyle::PE_IndicatorTabClose, "drawIndicatorTabClose"},
        {"PE", QStyle::PE_PanelMenu, "drawPanelMenu"},
        {"PE", QStyle::PE_FrameDefaultButton, ""},
        {"PE", QStyle::PE_PanelToolBar, ""},
        {"PE", QStyle::PE_IndicatorProgressChunk, ""},
        {"PE", QStyle::PE_PanelScrollAreaCorner, ""},
        {"PE", QStyle::PE_Widget, ""},
        {"PE", CommonStyle::PE_RibbonBarArea, "drawRibbonBarArea"},
        {"PE", CommonStyle::PE_RibbonBarFrame, "drawRibbonBarFrame"},
        {"PE", CommonStyle::PE_RibbonFrameGallery, "drawRibbonFrameGallery"},
        {"PE", CommonStyle::PE_RibbonSystemMenu, "drawRibbonSystemMenu"},
        {"PE", CommonStyle::PE_RibbonSysFramePagePopupList, "drawRibbonSysFramePagePopupList"},
        {"PE", CommonStyle::PE_RibbonSysFramePagePopup, "drawRibbonSysFramePagePopup"},
        {"PE", CommonStyle::PE_RibbonPanelButton, "paintAnimation,drawRibbonPanelButton"},
        {"PE", CommonStyle::PE_RibbonOptionButton, "drawRibbonOptionButton"},
        {"PE", CommonStyle::PE_RibbonBackstageFrame, "drawRibbonBackstageFrame"},
        {"PE", CommonStyle::PE_RibbonBackstagePanelButton, "drawRibbonBackstagePanelButton"},
        {"PE", CommonStyle::PE_RibbonBackstageCloseButton, "drawRibbonBackstageCloseButton"},
        {"PE", CommonStyle::PE_RibbonGroupScrollButton, "drawRibbonGroupScrollButton"},
        {"PE", CommonStyle::PE_RibbonPopupBarButton, "drawRibbonPopupBarButton"},
        {"PE", CommonStyle::PE_RibbonSliderButton, "drawRibbonSliderButton"},
        {"PE", CommonStyle::PE_RibbonKeyTip, "drawRibbonKeyTip"},
        {"PE", CommonStyle::PE_DockAutoHideFrameWindow, "drawDockAutoHideFrameWindow"},
        {"PE", CommonStyle::PE_DockWidgetPhantom, "drawDockWidgetPhantom"},
        {"PE", CommonStyle::PE_Workspace, "drawWorkspace"},
        {"PE", CommonStyle::PE_ToolCustomizeButton, "drawToolCustomizeButton"},

        {"CE", QStyle::CE_PushButton, "drawPushButton"},
        {"CE", QStyle::CE_CheckBox, "drawCheckBox"},
        {"CE", QStyle::CE_RadioButton, "drawRadionButton"},
        {"CE", QStyle::CE_TabBarTab, "drawTabBarTab"},
        {"CE", QStyle::CE_TabBarTabShape, "drawTabBarTabShape"},
        {"CE", QStyle::CE_TabBarTabLabel, "drawTabBarTabLabel"},
        {"CE", QStyle::CE_ProgressBar, "drawProgressBar"},
        {"CE", QStyle::CE_ProgressBarContents, "drawProgressBarContents"},
        {"CE", QStyle::CE_ProgressBarLabel, "drawProgressBarLabel"},
        {"CE", QStyle::CE_MenuItem, "drawMenuItem"},
        {"CE", QStyle::CE_MenuBarItem, "drawMenuBarItem"},
        {"CE", QStyle::CE_MenuBarEmptyArea, "drawMenuBarEmptyArea"},
        {"CE", QStyle::CE_ToolButtonLabel, "drawToolButtonLabel"},
        {"CE", QStyle::CE_Header, "drawHeader"},
        {"CE", QStyle::CE_HeaderSection, "drawHeaderSection"},
        {"CE", QStyle::CE_HeaderLabel, "drawHeaderLabel"},
        {"CE", QStyle::CE_ToolBoxTab, "drawToolBoxTab"},
        {"CE", QStyle::CE_SizeGrip, "drawSizeGrip"},
        {"CE", QStyle::CE_Splitter, "drawSplitter"},
        {"CE", QStyle::CE_DockWidgetTitle, "drawDockWidgetTitle"},
        {"CE", QStyle::CE_ScrollBarAddLine, "drawScrollBarAddSubLine"},
        {"CE", QStyle::CE_ScrollBarSubLine, "drawScrollBarAddSubLine"},
        {"CE", QStyle::CE_ScrollBarAddPage, "drawScrollBarAddSubPage"},
        {"CE", QStyle::CE_ScrollBarSubPage, "drawScrollBarAddSubPage"},
        {"CE", QStyle::CE_ScrollBarSlider, "drawScrollBarSlider"},
        {"CE", QStyle::CE_ComboBoxLabel, "drawComboBoxLabel"},
        {"CE", QStyle::CE_ToolBar, "drawToolBar"},
        {"CE", QStyle::CE_ToolBoxTabShape, "drawToolBoxTabShape"},
        {"CE", QStyle::CE_ToolBoxTabLabel, "drawToolBoxTabLabel"},
        {"CE", QStyle::CE_ItemViewItem, "drawItemViewItem"},
        {"CE", QStyle::CE_ShapedFrame, "drawShapedFrame"},
        {"CE", QStyle::CE_RubberBand, ""},
        {"CE", QStyle::CE_FocusFrame, ""},
        {"CE", CommonStyle::CE_RibbonTabShapeLabel, "drawRibbonTabShapeLabel"},
        {"CE", CommonStyle::CE_RibbonTab, "paintAnimation,drawRibbonTab"},
        {"CE", CommonStyle::CE_RibbonContextualTab, "drawRibbonContextualTab"},
        {"CE", CommonStyle::CE_RibbonTabBar, "drawRibbonTabBar"},
        {"CE", CommonStyle::CE_RibbonQuickAccessBar, ""},
        {"CE", CommonStyle::CE_RibbonGroupLabel, "drawRibbonGroupLabel"},
        {"CE", CommonStyle::CE_RibbonSysMenuItem, "drawRibbonSysMenuItem"},
        {"CE", CommonStyle::CE_RibbonBackstageMenuItem, "drawRibbonBackstageMenuItem"},
        {"CE", CommonStyle::CE_RibbonBackstageButtonLabel, "drawRibbonBackstageButtonLabel"},
        {"CE", CommonStyle::CE_RibbonSysRecentFileItem, "drawRibbonSysRecentFileItem"},
        {"CE", CommonStyle::CE_RibbonGalleryItem, "drawRibbonGalleryItem"},
        {"CE", CommonStyle::CE_RibbonFrameGroup, "paintAnimation,drawRibbonFrameGroup"},
        {"CE", CommonStyle::CE_RibbonReducedGroup, "drawRibbonReducedGroup"},
        {"CE", CommonStyle::CE_OfficePopupSizeGrip, "drawOfficePopupSizeGrip"},
        {"CE", CommonStyle::CE_RibbonTitleBarButton, "drawRibbonTitleBarButton"},
        {"CE", CommonStyle::CE_NavigationBackButton, "drawNavigationBackButton"},
        {"CE", CommonStyle::CE_ToggleSwitch, "drawToggleSwitch"},

        {"CC", QStyle::CC_SpinBox, "drawSpinBox"},
        {"CC", QStyle::CC_ComboBox, "drawComboBox"},
        {"CC", QStyle::CC_ScrollBar, "drawScrollBar"},
        {"CC", QStyle::CC_Slider, "drawSlider"},
        {"CC", QStyle::CC_ToolButton, "drawToolButton"},
        {"CC", QStyle::CC_TitleBar, "drawTitleBar"},
        {"CC", QStyle::CC_GroupBox, "drawGroupBox"},
        {"CC", QStyle::CC_MdiControls, "drawMdiControls"},
        {"CC", QStyle::CC_Dial, ""},
        {"CC", CommonStyle::CC_RibbonSystemButton, "drawRibbonSystemButton"},
        {"CC", CommonStyle::CC_RibbonTitleBarWidget, "drawRibbonTitleBarWidget"},
        {"CC", CommonStyle::CC_RibbonGalleryButton, "drawRibbonGalleryButton"},
        {"CC", CommonStyle::CC_RibbonBackstageButton, "drawRibbonBackstageButton"},
        {"CC", CommonStyle::CC_RibbonButton, "drawRibbonButton"},
        {"CC", CommonStyle::CC_GuideDiamond, "drawGuideDiamond"},
        {"CC", CommonStyle::CC_GridHeaderSection, "drawGridHeaderSection"},
        {"CC", CommonStyle::CC_GridHeaderSection2, "drawGridHeaderSection"},

        {"SE", QStyle::SE_PushButtonContents, "ribbonSubElementRect,navigationEdgeSubElementRect,dockSubElementRect"},
        {"SE", CommonStyle::SE_RibbonPopupCaption,
                "ribbonSubElementRect,navigationEdgeSubElementRect,dockSubElementRect"},
        {"SE", CommonStyle::SE_DockTitleBarWidgets,
                "ribbonSubElementRect,navigationEdgeSubElementRect,dockSubElementRect"},

        {"CT", QStyle::CT_PushButton, "ribbonSizeFromContents"},
        {"CT", QStyle::CT_HeaderSection, "gridSizeFromContents"},
        {"CT", CommonStyle::CT_RibbonSliderButton, "ribbonSizeFromContents"},
        {"CT", CommonStyle::CT_RibbonButton, "ribbonSizeFromContents"},
        {"CT", CommonStyle::CT_RibbonSystemButton, "ribbonSizeFromContents"},
        {"CT", CommonStyle::CT_ToggleSwitch, "toggleSwitchSizeFromContents"},
        {"CT", CommonStyle::CT_GuideDiamond, "guideDiamondSizeFromContents"},

        {"SP", QStyle::SP_DirIcon, "ribbonStandardPixmap,dockStandardPixmap,navigationStandardPixmap"},
        {"SP", CommonStyle::SP_RibbonButtonPopupMenu,
                "ribbonStandardPixmap,dockStandardPixmap,navigationStandardPixmap"},
        {"SP", CommonStyle::SP_RibbonGroupOption, "ribbonStandardPixmap,dockStandardPixmap,navigationStandardPixmap"},
        {"SP", CommonStyle::SP_DockAutoHidePin, "ribbonStandardPixmap,dockStandardPixmap,navigationStandardPixmap"},
        {"SP", CommonStyle::SP_NavigationBack, "ribbonStandardPixmap,dockStandardPixmap,navigationStandardPixmap"},
};

// Runs one style call of the given kind; the base's record of the call is "<kind>:<id>".
void callStyle(QStyle *style, const QString &kind, uint id, const QWidget *widget = nullptr)
{
    // A real image to paint on, since the wrapped Fusion style does draw when a call gets through
    // to it.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A bare option of no special type. Operations and Qt alike find no button, tab or slider data
    // in it, so the call tests the routing and not the painting. Complex controls need the second
    // option because their signature asks for QStyleOptionComplex.
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    QStyleOptionComplex complex;
    complex.rect = QRect(0, 0, 20, 20);
    // The kind selects the method and gives the id its enumeration back. A kind outside these six
    // does nothing at all.
    if (kind == QLatin1String("PE"))
        style->drawPrimitive(QStyle::PrimitiveElement(id), &option, &painter, widget);
    else if (kind == QLatin1String("CE"))
        style->drawControl(QStyle::ControlElement(id), &option, &painter, widget);
    else if (kind == QLatin1String("CC"))
        style->drawComplexControl(QStyle::ComplexControl(id), &complex, &painter, widget);
    else if (kind == QLatin1String("SE"))
        style->subElementRect(QStyle::SubElement(id), &option, widget);
    else if (kind == QLatin1String("CT"))
        style->sizeFromContents(QStyle::ContentsType(id), &option, QSize(10, 10), widget);
    else if (kind == QLatin1String("SP"))
        style->standardPixmap(QStyle::StandardPixmap(id), &option, widget);
}

QString baseRecord(const QString &kind, uint id)
{
    // Must give the same text as the recorders in RecordingBase, which print the id as an unsigned
    // decimal: 0xF0000001 of kind CE becomes "CE:4026531841".
    return kind + QLatin1Char(':') + QString::number(id);
}

// A style installed for one test and removed afterwards.
void installFusion()
{
    // The application takes ownership of the new style and deletes the one it replaces, together
    // with a style wrapped in that. Pointers to the former style are dead after this call.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// Target of an animation. It counts the update events and answers them with the set acceptance, by
// which animationTick() steers whether the animation lives on.
class AcceptingTarget : public QObject
{
public:
    bool accept = true;
    int updates = 0;
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::StyleAnimationUpdate) {
            ++updates;
            // Sets the flag in both directions, because an event arrives accepted; merely
            // returning without ignoring it would count as consent.
            e->setAccepted(accept);
            return true;
        }
        return QObject::event(e);
    }
};

// Counts how often the watched object is repolished, by the StyleChange event that a widget gets
// each time. It filters nothing out, so the object still handles the event itself.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++count;
        return QObject::eventFilter(o, e);
    }
};
} // namespace

// Widgets that stand for component classes the style recognises by class name.
namespace Vorlin {
// Q_OBJECT gives the class its own name in the meta-object, here "Vorlin::RibbonQuickAccessBar",
// which is what the style looks for. Without the macro className() would report the Qt base class.
// The base matters too where the style or Qt works with it, as with the tool bar here and the
// slider below.
class RibbonQuickAccessBar : public QToolBar
{
    Q_OBJECT
};
class RibbonSliderSlider : public QSlider
{
    Q_OBJECT
};
class DockWindow : public QWidget
{
    Q_OBJECT
};
class RibbonGallery : public QWidget
{
    Q_OBJECT
};
class RibbonBar : public QWidget
{
    Q_OBJECT
};
class NavigationTabBar : public QWidget
{
    Q_OBJECT
};
class DockTitleBar : public QWidget
{
    Q_OBJECT
};
class DockCentralPanel : public QWidget
{
    Q_OBJECT
};
class RibbonTab : public QWidget
{
    Q_OBJECT
};
} // namespace Vorlin

class tst_Style : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and before each row of a data-driven one, as cleanup() runs
    // after them, even when a check failed.
    void init();
    void cleanup();

    void ensureStyle();
    void ensureStyleOverStyleSheet();
    void ensureStyleUnderOwnProxy();
    void ensureStyleAfterStyleChange();

    void dispatch_data();
    void dispatch();
    void transientScrollBarFallsBackToScrollBar();
    void checkBoxAnimatedOnlyForSuiteStyles();
    void subElementToggleSwitchClickRect();
    void hitTests();
    void nullArgumentsDecline();
    void ignoredWidgetsGoToWrappedStyle_data();
    void ignoredWidgetsGoToWrappedStyle();
    void settingDialogsIgnoredRepolishesOnce();

    void pixelMetricChain();
    void metricsAtHighDpi_data();
    void metricsAtHighDpi();
    void configurationOverrides();
    void reducedGroupWidth();
    void styleHints_data();
    void styleHints();
    void transientScrollBarHint();
    void variantHints();
    void ribbonHints();

    void imageSuffix_data();
    void imageSuffix();
    void setStyleConfigAndStateColours();
    void initOfPlainAndDerivedPrivates();
    void toolBarOfQuickAccessBar();
    void titleBarGlyphsExceptForDockWidgets();
    void contextColors_data();
    void contextColors();
    void polishKeepsProgramPalette();
    void unpolishRestoresProgramClassSettings();
    void themePaletteReachesApplication();
    void replacingStyleTakesItsPalette_data();
    void replacingStyleTakesItsPalette();
    void polishAppliesWidgetAttributes();
    void animationTick();
    void recursiveChildSearch();
    void calendarWeekendReadsOnItsBackground();
};

void tst_Style::init()
{
    // QTEST_MAIN pins 96 DPI; the DPI seam needs the screen's DPI to count.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    installFusion();
}

void tst_Style::cleanup()
{
    // Zero lifts the override that several tests set, so the next test sees the screen's own DPI
    // again.
    vln_setDPIOverride(0);
    // Must go before the style is replaced. While a style sheet is set, QApplication puts a
    // QStyleSheetStyle in front of the style it is given, and QApplication::style() would then not
    // be the plain Fusion that the tests start from.
    qApp->setStyleSheet(QString());
    installFusion();
}

// -- installation -----------------------------------------------------------------------------------------

void tst_Style::ensureStyle()
{
    QStyle *fusion = QApplication::style();
    CommonStyle *style = CommonStyle::ensureStyle();
    QVERIFY(style);
    QCOMPARE(QApplication::style(), static_cast<QStyle *>(style));
    // The style found in the application becomes the wrapped one, so it has to pass to the new
    // style before the application would delete it. The second call below finds the installed
    // style and returns it; a second layer around the first would show up as a different pointer.
    QCOMPARE(style->baseStyle(), fusion);
    QCOMPARE(CommonStyle::ensureStyle(), style);
    QCOMPARE(QApplication::style(), static_cast<QStyle *>(style));
}

void tst_Style::ensureStyleOverStyleSheet()
{
    qApp->setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
    // Confirms the starting point: with a style sheet the application's style is Qt's own wrapper,
    // and the style to be wrapped lies behind it.
    QCOMPARE(QApplication::style()->metaObject()->className(), "QStyleSheetStyle");
    CommonStyle *style = CommonStyle::ensureStyle();
    QVERIFY(style);
    // The wrapper stays in front, for the rules of the sheet would be lost without it.
    // ensureStyle() therefore has to look behind the wrapper to find its style again, which the
    // next check does.
    QCOMPARE(QApplication::style()->metaObject()->className(), "QStyleSheetStyle");
    QCOMPARE(CommonStyle::ensureStyle(), style);
    // the widgets are drawn through the style-sheet style in front of our style
    QPushButton button(QStringLiteral("x"));
    button.ensurePolished();
    QCOMPARE(button.style()->metaObject()->className(), "QStyleSheetStyle");
    // what the style sheet leaves alone reaches our style behind it
    QCOMPARE(button.style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPageMargin), nullptr, &button), 3);
}

void tst_Style::ensureStyleUnderOwnProxy()
{
    CommonStyle *inner = new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QProxyStyle *own = new QProxyStyle(inner);
    QApplication::setStyle(own);
    // The program has put a proxy of its own around a CommonStyle. The search goes down the chain
    // of wrapped styles and returns the inner one. The proxy stays the application's style, and
    // nothing is added on top of it.
    QCOMPARE(CommonStyle::ensureStyle(), inner);
    QCOMPARE(QApplication::style(), static_cast<QStyle *>(own));
}

void tst_Style::ensureStyleAfterStyleChange()
{
    CommonStyle *first = CommonStyle::ensureStyle();
    // Turns null when the style dies, so the test can tell that a pointer remembered from the
    // first call would be stale. The second ensureStyle() must notice this and create a new style.
    QPointer<CommonStyle> guard(first);
    installFusion();
    QVERIFY(guard.isNull()); // the application deleted the replaced style
    CommonStyle *second = CommonStyle::ensureStyle();
    QVERIFY(second);
    QCOMPARE(QApplication::style(), static_cast<QStyle *>(second));
}

// -- dispatch -----------------------------------------------------------------------------------------------

void tst_Style::dispatch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<bool>("vorlin");
    QTest::addColumn<bool>("handle");
    for (const Route &r : routes) {
        // Skipping empty parts turns an empty entry into an empty list. A plain split would give a
        // list with one empty name, which could never match an empty record.
        const QStringList ops = QString::fromLatin1(r.ops).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Each route runs three times: declined under a plain style, declined under a style of the
        // suite, and handled under a plain style. The row names carry the id in hexadecimal, as in
        // "PE f000001 declined/suite".
        for (int variant = 0; variant < 3; ++variant) {
            const bool vorlin = variant == 1;
            const bool handle = variant == 2;
            const char *suffix = variant == 0 ? "declined" : variant == 1 ? "declined/suite" : "handled";
            QTest::addRow("%s %x %s", r.kind, r.id, suffix)
                    << QString::fromLatin1(r.kind) << r.id << ops << vorlin << handle;
        }
    }
}

void tst_Style::dispatch()
{
    QFETCH(QString, kind);
    QFETCH(uint, id);
    QFETCH(QStringList, ops);
    QFETCH(bool, vorlin);
    QFETCH(bool, handle);

    RecordingBase *base = new RecordingBase;
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, base);
    d->m_vorlin = vorlin;
    d->m_handle = handle;
    // Constructing the style and setting its base may already have made calls; the lists start
    // empty at the call under test.
    d->calls.clear();
    base->calls.clear();

    previousHandler = qInstallMessageHandler(quietUnknownControls);
    callStyle(&style, kind, id);
    qInstallMessageHandler(previousHandler);

    // Corrections to the table for the current variant. Under a suite style the check box and
    // radio button primitives ask for an animation frame first. When handled, the first
    // sub-element rectangle or pixmap that is valid ends the search, so the other operations in
    // the row are not reached. paintAnimation stays in the list of a handled row because it
    // answers with m_animate, which is false here.
    QStringList expected = ops;
    if (vorlin && kind == QLatin1String("PE")
            && (id == QStyle::PE_IndicatorCheckBox || id == QStyle::PE_IndicatorRadioButton))
        expected.prepend(QStringLiteral("paintAnimation"));
    if (handle && kind == QLatin1String("SE"))
        expected = ops.mid(0, 1); // the first valid rectangle answers
    if (handle && kind == QLatin1String("SP"))
        expected = ops.mid(0, 1);
    QCOMPARE(d->calls, expected);

    // a handled element never reaches the wrapped style; a declined one reaches it only for a plain style
    const bool reachedBase = base->calls.contains(baseRecord(kind, id));
    // An element without an operation falls through even in the handled variant, as nobody was
    // there to handle it. A suite style draws completely by itself, so whatever it declines must
    // not appear in the wrapped style.
    const bool fallback = ops.isEmpty() || !handle;
    QCOMPARE(reachedBase, fallback && !vorlin);
}

void tst_Style::transientScrollBarFallsBackToScrollBar()
{
    RecordingBase *base = new RecordingBase;
    // Makes the wrapped style report transient scroll bars. The table row for CC_ScrollBar, where
    // this is zero, names drawScrollBar alone; here the transient operation is tried first and the
    // ordinary one follows if it declines.
    base->transient = 1;
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, base);
    d->calls.clear();
    callStyle(&style, QStringLiteral("CC"), QStyle::CC_ScrollBar);
    QCOMPARE(d->calls, QStringList({QStringLiteral("drawScrollBarTransient"), QStringLiteral("drawScrollBar")}));
    d->m_handle = true;
    d->calls.clear();
    callStyle(&style, QStringLiteral("CC"), QStyle::CC_ScrollBar);
    QCOMPARE(d->calls, QStringList({QStringLiteral("drawScrollBarTransient")}));
}

void tst_Style::checkBoxAnimatedOnlyForSuiteStyles()
{
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, new RecordingBase);
    // The plain style's rows for these primitives have no paintAnimation, so the suite flag is
    // what brings it in. With m_animate false, the ordinary drawing follows it.
    d->m_vorlin = true;
    d->calls.clear();
    callStyle(&style, QStringLiteral("PE"), QStyle::PE_IndicatorRadioButton);
    QCOMPARE(d->calls, QStringList({QStringLiteral("paintAnimation"), QStringLiteral("drawIndicatorRadioButton")}));
    // a painted animation frame ends the call
    d->m_animate = true;
    d->calls.clear();
    callStyle(&style, QStringLiteral("PE"), QStyle::PE_IndicatorCheckBox);
    QCOMPARE(d->calls, QStringList({QStringLiteral("paintAnimation")}));
    // CE_RibbonTab asks for an animation frame under a plain style too, as its row in the table
    // shows, and a painted frame ends it in the same way.
    d->calls.clear();
    callStyle(&style, QStringLiteral("CE"), CommonStyle::CE_RibbonTab);
    QCOMPARE(d->calls, QStringList({QStringLiteral("paintAnimation")}));
}

void tst_Style::subElementToggleSwitchClickRect()
{
    RecordingBase *base = new RecordingBase;
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, base);
    QStyleOption option;
    option.rect = QRect(10, 0, 30, 10);
    option.direction = Qt::RightToLeft;
    base->calls.clear();
    // The expected value mirrors the rectangle within itself, which leaves it in place: QRect(10,
    // 0, 30, 10) comes back although the direction is right to left. The wrapped style knows
    // nothing of this element and must not be asked.
    const QRect r = style.subElementRect(QStyle::SubElement(CommonStyle::SE_ToggleSwitchClickRect), &option, nullptr);
    QCOMPARE(r, QStyle::visualRect(Qt::RightToLeft, option.rect, option.rect));
    QVERIFY(base->calls.isEmpty());
}

void tst_Style::hitTests()
{
    RecordingBase *base = new RecordingBase;
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, base);

    // guide diamond: markers answered by the private, none hit gives SC_None without fallback
    DockMarkerStyleOption marker;
    marker.rect = QRect(0, 0, 50, 50);
    d->m_handle = true;
    QCOMPARE(style.hitTestComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &marker, QPoint(2, 3)),
            QStyle::SubControl(1));
    QCOMPARE(style.hitTestComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &marker, QPoint(40, 40)),
            QStyle::SC_None);
    // Now the private reports empty rectangles, which contain no point. The result is SC_None, and
    // Qt, which has no such control, is not consulted.
    d->m_handle = false;
    base->calls.clear();
    QCOMPARE(style.hitTestComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &marker, QPoint(2, 3)),
            QStyle::SC_None);
    QVERIFY(base->calls.isEmpty());
    // an old option version is not a marker option: the wrapped style answers
    QStyleOptionComplex plain;
    plain.rect = marker.rect;
    d->m_handle = true;
    base->calls.clear();
    previousHandler = qInstallMessageHandler(quietUnknownControls);
    QCOMPARE(style.hitTestComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &plain, QPoint(2, 3)),
            QStyle::SC_None);
    qInstallMessageHandler(previousHandler);
    // Exactly one record, the forwarded hit test itself. It shows that an option the cast refuses
    // is passed on whole and that the markers in the private are not tried first.
    QCOMPARE(base->calls, QStringList({QStringLiteral("HT:%1").arg(uint(CommonStyle::CC_GuideDiamond))}));

    // grid header sections: both ids behave alike, none hit gives SC_None
    GridHeaderStyleOption header;
    header.rect = QRect(0, 0, 40, 20);
    for (uint cc : {uint(CommonStyle::CC_GridHeaderSection), uint(CommonStyle::CC_GridHeaderSection2)}) {
        // Declined on purpose: even then a hit test gives SC_None and a sub-control rectangle
        // stays empty without a word to the wrapped style.
        d->m_handle = false;
        base->calls.clear();
        QCOMPARE(style.hitTestComplexControl(QStyle::ComplexControl(cc), &header, QPoint(2, 3)), QStyle::SC_None);
        QCOMPARE(style.subControlRect(QStyle::ComplexControl(cc), &header, QStyle::SubControl(16)), QRect());
        QVERIFY(base->calls.isEmpty());
    }

    // window title bar: the extra buttons come first for a suite option
    StyleOptionWindowTitleBar titleBar;
    titleBar.rect = QRect(0, 0, 200, 30);
    d->m_handle = true;
    // All sub-controls share one rectangle in this setup, so the result shows the order of
    // testing: the extra back button wins over Qt's own buttons. The plain QStyleOptionTitleBar
    // below must not get it, since a widget with that option draws no such button.
    QCOMPARE(style.hitTestComplexControl(QStyle::CC_TitleBar, &titleBar, QPoint(2, 3)),
            QStyle::SubControl(CommonStyle::SC_TitleBarBackButton));
    // a plain Qt title-bar option never hits the extra buttons
    QStyleOptionTitleBar qtTitleBar;
    qtTitleBar.rect = titleBar.rect;
    QVERIFY(style.hitTestComplexControl(QStyle::CC_TitleBar, &qtTitleBar, QPoint(2, 3))
            != QStyle::SubControl(CommonStyle::SC_TitleBarBackButton));
}

void tst_Style::nullArgumentsDecline()
{
    // Uses the real private, so the null checks of the operations themselves are put to work. The
    // loops run over Qt's consecutive ids from 0 to the last named one. For the drawing calls the
    // test is that they return.
    CommonStyle *style = CommonStyle::ensureStyle();
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOption option;
    QStyleOptionComplex complex;
    for (int pe = 0; pe <= int(QStyle::PE_PanelMenu); ++pe)
        style->drawPrimitive(QStyle::PrimitiveElement(pe), nullptr, &painter);
    for (int ce = 0; ce <= int(QStyle::CE_ShapedFrame); ++ce)
        style->drawControl(QStyle::ControlElement(ce), nullptr, &painter);
    for (int cc = 0; cc <= int(QStyle::CC_MdiControls); ++cc) {
        style->drawComplexControl(QStyle::ComplexControl(cc), nullptr, &painter);
        QCOMPARE(style->subControlRect(QStyle::ComplexControl(cc), nullptr, QStyle::SC_All), QRect());
        QCOMPARE(style->hitTestComplexControl(QStyle::ComplexControl(cc), nullptr, QPoint()), QStyle::SC_None);
    }
    style->drawPrimitive(QStyle::PE_Frame, &option, nullptr);
    style->drawControl(QStyle::CE_PushButton, &option, nullptr);
    style->drawComplexControl(QStyle::CC_ToolButton, &complex, nullptr);
    QCOMPARE(style->subElementRect(QStyle::SE_PushButtonContents, nullptr), QRect());
    // Without an option there is nothing to add to the contents, so the given size comes back
    // unchanged.
    QCOMPARE(style->sizeFromContents(QStyle::CT_PushButton, nullptr, QSize(3, 4)), QSize(3, 4));
    // metrics, hints and pixmaps take a null option as usual
    QVERIFY(style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, nullptr) >= 0);
    style->styleHint(QStyle::SH_Menu_Scrollable, nullptr, nullptr, nullptr);
    style->standardPixmap(QStyle::SP_ArrowUp, nullptr, nullptr);
    style->standardIcon(QStyle::SP_DirIcon, nullptr, nullptr);
    // The cast picks the overload; a bare nullptr would fit both the widget and the application
    // version.
    style->polish(static_cast<QWidget *>(nullptr));
    style->unpolish(static_cast<QWidget *>(nullptr));
    style->polish(static_cast<QApplication *>(nullptr));
    style->unpolish(static_cast<QApplication *>(nullptr));

    // the suite's own ids: no option or widget at all, or a plain option of the wrong kind
    previousHandler = qInstallMessageHandler(quietUnknownControls);
    option.rect = QRect(0, 0, 10, 10);
    complex.rect = option.rect;
    // Offsets 1 to 20 cover the suite's ids and go past the end of each kind: the last primitive
    // is 0x13 = 19, the last control element 0x11 = 17 and the last complex control 8. Ids that
    // belong to nobody therefore have to be survived as well.
    for (uint n = 1; n <= 20; ++n) {
        style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + n), nullptr, &painter);
        style->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + n), &option, &painter);
        style->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + n), &option, &painter);
        style->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + n), &complex, &painter);
        // Sub-controls are bits, so the loop doubles: 1, 2, 4 and so on up to 256.
        for (uint sc = 1; sc <= 256; sc <<= 1)
            style->subControlRect(QStyle::ComplexControl(QStyle::CC_CustomBase + n), &complex, QStyle::SubControl(sc));
        style->hitTestComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + n), &complex, QPoint(1, 1));
        style->subElementRect(QStyle::SubElement(QStyle::SE_CustomBase + n), &option);
        style->sizeFromContents(QStyle::ContentsType(QStyle::CT_CustomBase + n), &option, QSize(3, 4));
        style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + n), nullptr, nullptr);
        style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + n), &option, nullptr);
        style->styleHint(QStyle::StyleHint(QStyle::SH_CustomBase + n), nullptr, nullptr, nullptr);
        style->styleHint(QStyle::StyleHint(QStyle::SH_CustomBase + n), &option, nullptr, nullptr);
        style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + n), nullptr, nullptr);
        style->standardIcon(QStyle::StandardPixmap(QStyle::SP_CustomBase + n), &option, nullptr);
    }
    qInstallMessageHandler(previousHandler);
}

void tst_Style::ignoredWidgetsGoToWrappedStyle_data()
{
    QTest::addColumn<bool>("dialogs");
    QTest::newRow("dialog child") << true;
    QTest::newRow("scroll bar") << false;
}

void tst_Style::ignoredWidgetsGoToWrappedStyle()
{
    QFETCH(bool, dialogs);
    RecordingBase *base = new RecordingBase;
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, base);
    // With the private willing to handle everything, a call that reached it would never go on to
    // the wrapped style. Records in the base and none in the private thus prove that the widget
    // was passed by.
    d->m_handle = true;

    // The button and the scroll bar sit two levels below the dialog, so the dialog setting must
    // look through all ancestors and not just at the parent.
    QDialog dialog;
    QWidget *inner = new QWidget(&dialog);
    QPushButton *deep = new QPushButton(inner);
    QScrollBar *bar = new QScrollBar(inner);
    QWidget plain;

    if (dialogs)
        style.setDialogsIgnored(true);
    else
        style.setScrollBarsIgnored(true);

    // The dialog setting covers the dialog itself and what is inside it. The scroll bar setting
    // covers the bar alone: its siblings in the same dialog are still drawn by the private, which
    // the last block checks with the button.
    const QList<const QWidget *> ignored
            = dialogs ? QList<const QWidget *>({&dialog, inner, deep, bar}) : QList<const QWidget *>({bar});
    previousHandler = qInstallMessageHandler(quietUnknownControls);
    // The checks in the loop return from the function when they fail; the guard puts the message
    // handler back in that case too.
    auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    for (const QWidget *w : ignored) {
        d->calls.clear();
        base->calls.clear();
        callStyle(&style, QStringLiteral("PE"), CommonStyle::PE_RibbonKeyTip, w);
        callStyle(&style, QStringLiteral("CE"), CommonStyle::CE_RibbonTab, w);
        callStyle(&style, QStringLiteral("CC"), CommonStyle::CC_RibbonButton, w);
        QVERIFY2(d->calls.isEmpty(), qPrintable(d->calls.join(QLatin1Char(','))));
        QVERIFY(base->calls.contains(baseRecord(QStringLiteral("PE"), CommonStyle::PE_RibbonKeyTip)));
        QVERIFY(base->calls.contains(baseRecord(QStringLiteral("CE"), CommonStyle::CE_RibbonTab)));
        QVERIFY(base->calls.contains(baseRecord(QStringLiteral("CC"), CommonStyle::CC_RibbonButton)));
    }
    // widgets outside the ignored set still reach the private
    d->calls.clear();
    callStyle(&style, QStringLiteral("PE"), CommonStyle::PE_RibbonKeyTip, &plain);
    QCOMPARE(d->calls, QStringList({QStringLiteral("drawRibbonKeyTip")}));
    if (!dialogs) {
        d->calls.clear();
        callStyle(&style, QStringLiteral("PE"), CommonStyle::PE_RibbonKeyTip, deep);
        QCOMPARE(d->calls, QStringList({QStringLiteral("drawRibbonKeyTip")}));
    }
}

void tst_Style::settingDialogsIgnoredRepolishesOnce()
{
    CommonStyle *style = CommonStyle::ensureStyle();
    QWidget w;
    w.ensurePolished();
    StyleChangeCounter counter;
    w.installEventFilter(&counter);
    // A changed flag repolishes the widgets once, and setting the value it already has does
    // nothing. The counter goes 1, 1, 2, 3, 4 along the calls, and the animation switch leaves it
    // at 4.
    style->setDialogsIgnored(true);
    QCOMPARE(counter.count, 1);
    style->setDialogsIgnored(true);
    QCOMPARE(counter.count, 1);
    QVERIFY(style->isDialogsIgnored());
    style->setDialogsIgnored(false);
    QCOMPARE(counter.count, 2);
    style->setScrollBarsIgnored(true);
    QCOMPARE(counter.count, 3);
    style->setScrollBarsIgnored(false);
    // the animation switch repolishes nothing
    style->setAnimationEnabled(false);
    QVERIFY(!style->isAnimationEnabled());
    QCOMPARE(counter.count, 4);
    // setProperty() returns true only for a property declared with Q_PROPERTY; a misspelt name
    // would create a dynamic property and return false.
    QVERIFY(style->setProperty("ignoreDialogs", true));
    QCOMPARE(style->property("ignoreDialogs").toBool(), true);
}

// -- metrics and hints -------------------------------------------------------------------------------------

namespace {
// A style configuration folder with one document for the theme "Test".
class ConfigFolder
{
public:
    // Wraps the body in the document's root element and writes it to the folder. The file is
    // closed when this constructor ends, before a style can read it. The folder is deleted with
    // the object, so the object has to stay alive across the setStyleConfig() calls that use its
    // path.
    explicit ConfigFolder(const QByteArray &body)
    {
        QFile file(dir.filePath(QStringLiteral("styleconfig.xml")));
        if (file.open(QIODevice::WriteOnly))
            file.write("<STYLE version=\"1.0\">" + body + "</STYLE>");
    }
    // setStyleConfig() takes the folder with its closing slash, as in ":/res/Base/".
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
};

// The numbers all differ, so a wrong lookup shows in the result. The class name of an entry is
// part of the key, not a condition on the widget: PM_ButtonShiftHorizontal is stored under
// QToolButton, yet pixelMetricChain() gets its 4 for a plain QWidget, and styleHints() gets the 10
// stored under QMenu with no widget at all.
const QByteArray metricsDocument = "<global><pixelMetric>"
                                   "<metric number=\"ScrollBarExtent\" scalableDpi=\"false\">99</metric>"
                                   "<metric number=\"MenuButtonIndicator\" scalableDpi=\"false\">21</metric>"
                                   "</pixelMetric><styleHint>"
                                   "<hint number=\"EtchDisabledText\">7</hint>"
                                   "<hint number=\"DitherDisabledText\">8</hint>"
                                   "<hint number=\"ComboBox_ListMouseTracking\">9</hint>"
                                   "<hint number=\"TitleBar_AutoRaise\">12</hint>"
                                   "<hint number=\"RibbonStyledFrame\">1</hint>"
                                   "<hint number=\"RibbonsSysMenuButtonVisible\">0</hint>"
                                   "</styleHint></global>"
                                   "<widget className=\"QMenu\"><styleHint>"
                                   "<hint number=\"Menu_MouseTracking\">10</hint></styleHint></widget>"
                                   "<widget className=\"QMenuBar\"><styleHint>"
                                   "<hint number=\"MenuBar_MouseTracking\">11</hint></styleHint></widget>"
                                   "<widget className=\"QToolButton\"><pixelMetric>"
                                   "<metric number=\"ButtonShiftHorizontal\">4</metric></pixelMetric></widget>"
                                   "<widget className=\"QTabBar\"><pixelMetric>"
                                   "<metric number=\"TabBarTabHSpace\">40</metric></pixelMetric></widget>"
                                   "<widget className=\"QMdiSubWindow\"><pixelMetric>"
                                   "<metric number=\"MdiSubWindowFrameWidth\">6</metric></pixelMetric></widget>";
} // namespace

void tst_Style::pixelMetricChain()
{
    // A second Fusion style that gives Qt's own answers for comparison. No style or application
    // takes it over, so the test deletes it at the end.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    ConfigFolder folder(metricsDocument);
    style.setStyleConfig(folder.path(), QStringLiteral("Test"));

    Vorlin::RibbonGallery gallery;
    QWidget plain;
    // a handler's answer is never overridden by the configuration
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &gallery), 14);
    // The plain widget has no handler of its own for this metric, so the document's 99 applies.
    // The gallery above is answered with 14 before the document is looked at.
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &plain), 99);
    QCOMPARE(style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &plain), 21);
    QCOMPARE(style.pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, &plain), 4);
    // The document has no vertical shift, so the chain runs to its end and Qt's value is returned.
    QCOMPARE(style.pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, &plain),
            fusion->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, &plain));
    // the tab spacing needs a widget
    QCOMPARE(style.pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &plain), 40);
    QCOMPARE(style.pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, nullptr),
            fusion->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, nullptr));
    // a floating dock window asks the frame width for its title height
    Vorlin::DockWindow dockWindow;
    QCOMPARE(style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &dockWindow), 6);
    // The same 6 that is configured for the frame width comes back as the title height, which
    // shows that the one metric is derived from the other.
    QCOMPARE(style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dockWindow), 6);
    // the ribbon slider's length is half the configured (here: Qt's) value
    Vorlin::RibbonSliderSlider ribbonSlider;
    QSlider slider;
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength, nullptr, &ribbonSlider),
            fusion->pixelMetric(QStyle::PM_SliderLength, nullptr, &ribbonSlider) / 2);
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength, nullptr, &slider),
            fusion->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider));
    // At least 3 pixels, also where Qt's splitter would be thinner; a wider one keeps its width.
    QCOMPARE(style.pixelMetric(QStyle::PM_SplitterWidth, nullptr, &plain),
            qMax(3, fusion->pixelMetric(QStyle::PM_SplitterWidth, nullptr, &plain)));
    QCOMPARE(style.pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &plain),
            fusion->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &plain));
    // the grid's group header is three lines of the option's font
    QStyleOption option;
    option.fontMetrics = QFontMetrics(QFont(QStringLiteral("Sans"), 20));
    // The line height is cut to a whole number before it is multiplied. A height of 23.4 gives 3 *
    // 23 = 69, while cutting after the multiplication would give 70.
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_GridGroupsHeaderHeight), &option, &plain),
            3 * int(QFontMetricsF(option.fontMetrics).height()));
    // layout margins of the ribbon bar
    Vorlin::RibbonBar ribbon;
    QCOMPARE(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &ribbon), 1);
    delete fusion;
}

void tst_Style::metricsAtHighDpi_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<uint>("metric");
    QTest::addColumn<int>("expected");
    // The scale is 144 / 96 = 1.5, and halves are rounded up: 3 becomes 4.5 and then 5, 1 becomes
    // 2, and 11 becomes 16.5 and then 17. Truncation would give 4, 1 and 16. At 120 DPI the factor
    // is 1.25, and 2 becomes 2.5 and then 3.
    const struct
    {
        uint metric;
        int at96;
        int at144;
    } rows[] = {
            {CommonStyle::PM_RibbonPopupCaptionMargin, 3, 5},
            {CommonStyle::PM_RibbonPageMargin, 3, 5},
            {CommonStyle::PM_RibbonPopupCaptionIndent, 6, 9},
            {CommonStyle::PM_OfficePopupSizeGripHeight, 12, 18},
            {CommonStyle::PM_RibbonTabBarSpacing, 2, 3},
            {CommonStyle::PM_RibbonGroupOptionButtonSize, 10, 15},
            {CommonStyle::PM_RibbonTabBarBaseOverlap, 1, 2},
            {CommonStyle::PM_GridHeaderButtonSize, 11, 17},
            {CommonStyle::PM_ToggleSwitchThumbSize, 2, 3},
    };
    for (const auto &r : rows) {
        QTest::addRow("%x at 96", r.metric) << 96.0 << r.metric << r.at96;
        QTest::addRow("%x at 144", r.metric) << 144.0 << r.metric << r.at144;
    }
    QTest::addRow("toggle thumb at 120") << 120.0 << uint(CommonStyle::PM_ToggleSwitchThumbSize) << 3;
}

void tst_Style::metricsAtHighDpi()
{
    QFETCH(double, dpi);
    QFETCH(uint, metric);
    QFETCH(int, expected);
    // Takes the place of the screen's DPI for the whole process and is set before the style
    // exists, so nothing in the style can have seen the real value. cleanup() takes it away.
    vln_setDPIOverride(dpi);
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget w;
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(metric), nullptr, &w), expected);
}

void tst_Style::configurationOverrides()
{
    vln_setDPIOverride(144);
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    Vorlin::DockTitleBar title;
    Vorlin::NavigationTabBar navTabs;
    // the default document's per-class metric, scaled
    QCOMPARE(style.pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, &title), 2);
    QCOMPARE(style.pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, &title), 0);
    QCOMPARE(style.pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, &title), 21);
    QCOMPARE(style.pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &navTabs), 36);
    QCOMPARE(style.pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, &navTabs), 0);
    QCOMPARE(style.pixelMetric(QStyle::PM_TabBarIconSize, nullptr, &navTabs), 24);
    Vorlin::RibbonGallery gallery;
    // The gallery's fixed 14 from pixelMetricChain() times 1.5. Values given by a handler are
    // scaled as well, not just those from the document.
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &gallery), 21);
}

void tst_Style::reducedGroupWidth()
{
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget w;
    const QStyle::PixelMetric metric = QStyle::PixelMetric(CommonStyle::PM_RibbonReducedGroupWidth);
    RibbonGroupStyleOption group;
    group.rect = QRect(0, 0, 80, 60);
    group.fontMetrics = QFontMetrics(QApplication::font());
    group.text = QStringLiteral("Home");
    // The text has to be measured with the same flags as in the style, or the widths differ by the
    // mnemonic's ampersand or by the line breaks. Whether the mnemonic is hidden depends on the
    // style's own hint, so it is asked here too.
    const int flags = Qt::AlignHCenter | Qt::TextShowMnemonic | Qt::TextWordWrap
            | (style.styleHint(QStyle::SH_UnderlineShortcut, &group, &w) ? 0 : int(Qt::TextHideMnemonic));
    // Built from two corner points, which are both inclusive: the rectangle is 1 pixel wide and 60
    // high. With word wrap, so narrow a column forces a break after every word, and the bounding
    // rectangle becomes as wide as the longest word.
    const QRect column(QPoint(0, 0), QPoint(0, 59));
    const int textWidth = group.fontMetrics.boundingRect(column, flags, group.text).width();
    // one line: the wider of text and icon with its margins
    QCOMPARE(style.pixelMetric(metric, &group, &w), qMax(textWidth, 32 + 12) + 6);
    // Until now no icon size was set and the icon counted as 32, so the width is at least 32 + 12
    // + 6 = 50. At 2 it needs just 14 and the text can decide.
    group.iconSize = QSize(2, 2);
    QCOMPARE(style.pixelMetric(metric, &group, &w), qMax(textWidth, 2 + 12) + 6);

    // several lines: room for the drop-down arrow after the last word
    group.text = QStringLiteral("Insert Picture Here");
    // Three words make three lines. The block is as wide as its widest word, and the last word
    // stands centred below the others with free space on both sides.
    const QRect wrapped = group.fontMetrics.boundingRect(column, flags, group.text);
    // The last word, centred in the wrapped block, needs 3 + the indicator after its right edge.
    const int mi = style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &w);
    const int lastRight = group.fontMetrics.boundingRect(wrapped, flags, QStringLiteral("Here")).right();
    QRect widened = wrapped;
    // The arrow uses the free space beside the last word first, and the block grows only by what
    // sticks out. If the block ends at x = 39, the last word at 34 and the indicator is 12 wide,
    // the arrow needs 34 + 3 + 12 = 49, and the block becomes 10 pixels wider.
    if (lastRight + 3 + mi > widened.right())
        widened.setRight(lastRight + 3 + mi);
    QVERIFY(widened.width() > wrapped.width()); // the case must exercise the widening
    QCOMPARE(style.pixelMetric(metric, &group, &w), qMax(widened.width(), 2 + 12) + 6);

    // another option type is not a group option
    QStyleOption plain;
    plain.rect = group.rect;
    // The cast to the group option fails, and the answer is 0 rather than a width made from
    // missing text and icon data.
    QCOMPARE(style.pixelMetric(metric, &plain, &w), 0);
}

void tst_Style::styleHints_data()
{
    QTest::addColumn<int>("hint");
    // Name of one of the widgets that styleHints() creates. An empty name means that the hint is
    // asked without a widget.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("expected"); // -1: Qt's (Fusion's) own value
    QTest::newRow("etch") << int(QStyle::SH_EtchDisabledText) << QString() << 7;
    QTest::newRow("dither") << int(QStyle::SH_DitherDisabledText) << QString() << 8;
    QTest::newRow("combo tracking") << int(QStyle::SH_ComboBox_ListMouseTracking) << QString() << 9;
    QTest::newRow("menu tracking") << int(QStyle::SH_Menu_MouseTracking) << QString() << 10;
    QTest::newRow("menu bar tracking") << int(QStyle::SH_MenuBar_MouseTracking) << QString() << 11;
    QTest::newRow("title auto raise") << int(QStyle::SH_TitleBar_AutoRaise) << QString() << 12;
    // This hint and the underline hint depend on the widget's class. Each has a second row with a
    // plain widget, which must get Qt's value, so a handler that ignores the class would be
    // noticed.
    QTest::newRow("alt key ribbon") << int(QStyle::SH_MenuBar_AltKeyNavigation) << QStringLiteral("ribbon") << 1;
    QTest::newRow("alt key plain") << int(QStyle::SH_MenuBar_AltKeyNavigation) << QStringLiteral("plain") << -1;
    QTest::newRow("underline ribbon tab") << int(QStyle::SH_UnderlineShortcut) << QStringLiteral("tab") << 0;
    QTest::newRow("underline plain") << int(QStyle::SH_UnderlineShortcut) << QStringLiteral("plain") << -1;
    QTest::newRow("decoration selected") << int(QStyle::SH_ItemView_ShowDecorationSelected) << QString() << 1;
    QTest::newRow("menu sections") << int(QStyle::SH_Menu_SupportsSections) << QString() << 1;
    QTest::newRow("menu scrollable") << int(QStyle::SH_Menu_Scrollable) << QString() << -1;
    QTest::newRow("tool button style") << int(QStyle::SH_ToolButtonStyle) << QStringLiteral("plain") << -1;
    // hints without keys of their own keep Qt's value
    QTest::newRow("middle click") << int(QStyle::SH_ScrollBar_MiddleClickAbsolutePosition) << QString() << -1;
    QTest::newRow("slider snap") << int(QStyle::SH_Slider_SnapToValue) << QString() << -1;
    QTest::newRow("print dialog") << int(QStyle::SH_PrintDialog_RightAlignButtons) << QString() << -1;
    QTest::newRow("font dialog") << int(QStyle::SH_FontDialog_SelectAssociatedText) << QString() << -1;
}

void tst_Style::styleHints()
{
    QFETCH(int, hint);
    QFETCH(QString, widget);
    QFETCH(int, expected);
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    ConfigFolder folder(metricsDocument);
    style.setStyleConfig(folder.path(), QStringLiteral("Test"));
    Vorlin::RibbonBar ribbon;
    Vorlin::RibbonTab tab;
    QWidget plain;
    const QWidget *w = widget == QLatin1String("ribbon") ? static_cast<QWidget *>(&ribbon)
            : widget == QLatin1String("tab")             ? static_cast<QWidget *>(&tab)
            : widget == QLatin1String("plain")           ? &plain
                                                         : nullptr;
    // Qt is asked with the same widget, because its answer may depend on it too. The value -1
    // stands for this answer and so can't be used as an expected hint of its own.
    const int qtValue = fusion->styleHint(QStyle::StyleHint(hint), nullptr, w);
    QCOMPARE(style.styleHint(QStyle::StyleHint(hint), nullptr, w), expected == -1 ? qtValue : expected);
    delete fusion;
}

void tst_Style::transientScrollBarHint()
{
    RecordingBase *base = new RecordingBase;
    CommonStyle style(base);
    QScrollBar bar;
    QWidget plain;
    QCOMPARE(style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &bar), 0);
    // The property switches a single scroll bar to transient. The same property on a widget that
    // is no scroll bar has no effect, as the plain widget shows.
    bar.setProperty("vln_transient", true);
    QCOMPARE(style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &bar), 1);
    plain.setProperty("vln_transient", true);
    QCOMPARE(style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &plain), 0);
    base->transient = 5;
    // False in the property does not switch transient bars off once the wrapped style wants them;
    // the two sources are joined by "or". The wrapped style's 5 comes out as 1, so callers get a
    // plain yes or no.
    bar.setProperty("vln_transient", false);
    QCOMPARE(style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &bar), 1);
    QCOMPARE(style.styleHint(QStyle::SH_ScrollBar_Transient, nullptr, &plain), 1);
    // the transient overlap is the scroll bar extent
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, &bar),
            style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar));
}

void tst_Style::variantHints()
{
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget w;
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    w.setPalette(palette);

    QStyleHintReturnVariant variant;
    // The return value 1 says that the variant was filled in; the palette itself travels in the
    // variant. The widget's own window colour shows that its palette was used and not the
    // application's.
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarPalette), nullptr, &w, &variant), 1);
    QCOMPARE(variant.variant.value<QPalette>().color(QPalette::Window), QColor(1, 2, 3));
    QStyleHintReturnVariant border;
    // Set to the opposite of the expected answer, so that a false found afterwards must have been
    // written by the style.
    border.variant = true;
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowSystemBorderVisible), nullptr, &w, &border), 1);
    QCOMPARE(border.variant, QVariant(false));
    // without a variant return (or with another kind) nothing is set: Qt's answer
    QStyleHintReturnMask mask;
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarPalette), nullptr, &w, &mask), 0);
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarPalette), nullptr, &w, nullptr), 0);
    QCOMPARE(style.styleHint(QStyle::StyleHint(CommonStyle::SH_WindowTitleBarHeight), nullptr, &w, &variant), 0);
}

void tst_Style::ribbonHints()
{
    CommonStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.palette.setColor(QPalette::Base, QColor(10, 20, 30));
    auto hint = [&style](uint h, const QStyleOption *o = nullptr) {
        return style.styleHint(QStyle::StyleHint(h), o, nullptr);
    };
    // The defaults of the two hints checked again at the end are 0 and 1, and the test document
    // turns them into 1 and 0. Both directions are needed: a document that is not read would leave
    // the defaults standing.
    QCOMPARE(hint(CommonStyle::SH_RibbonStyledFrame), 0);
    QCOMPARE(hint(CommonStyle::SH_RibbonsSysMenuButtonVisible), 1);
    QCOMPARE(hint(CommonStyle::SH_RibbonItemUpperCase), 0);
    QCOMPARE(hint(CommonStyle::SH_RibbonBackstageHideTabs), 0);
    QCOMPARE(hint(CommonStyle::SH_RibbonBaseColor), 0);
    // The colour is passed as the integer of a QRgb. With full alpha it is 0xFF0A141E, which is
    // negative as an int, hence the comparison as uint. Without an option there is no palette to
    // take it from, and the result is 0.
    QCOMPARE(uint(hint(CommonStyle::SH_RibbonBaseColor, &option)), QColor(10, 20, 30).rgb());
    ConfigFolder folder(metricsDocument);
    style.setStyleConfig(folder.path(), QStringLiteral("Test"));
    QCOMPARE(hint(CommonStyle::SH_RibbonStyledFrame), 1);
    QCOMPARE(hint(CommonStyle::SH_RibbonsSysMenuButtonVisible), 0);
}

// -- configuration, images and polishing ----------------------------------------------------------------

void tst_Style::imageSuffix_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("suffix");
    // The suffix moves in steps and not in proportion to the DPI. 100 still takes the images of
    // 96, 120 and 144 share 13x13, and 168 and 192 share 18x18. A new size needs rows on both
    // sides of its step.
    QTest::newRow("96") << 96.0 << QStringLiteral("9x9.png");
    QTest::newRow("100") << 100.0 << QStringLiteral("9x9.png");
    QTest::newRow("108") << 108.0 << QStringLiteral("11x11.png");
    QTest::newRow("120") << 120.0 << QStringLiteral("13x13.png");
    QTest::newRow("144") << 144.0 << QStringLiteral("13x13.png");
    QTest::newRow("168") << 168.0 << QStringLiteral("18x18.png");
    QTest::newRow("192") << 192.0 << QStringLiteral("18x18.png");
}

void tst_Style::imageSuffix()
{
    QFETCH(double, dpi);
    QFETCH(QString, suffix);
    vln_setDPIOverride(dpi);
    QCOMPARE(vln_standardImageSuffix(nullptr), suffix);
}

void tst_Style::setStyleConfigAndStateColours()
{
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, new RecordingBase);
    // A mark in the image cache. Asking for the default folder and theme leaves the cache as it
    // is, while the change to another folder further down has to empty it, for cached images may
    // be tinted with the old colours.
    d->m_imagesBlack.insert(QStringLiteral("probe"), QPixmap(2, 2));
    style.setStyleConfig(QStringLiteral(":/res/Base/"), QStringLiteral("Default"));
    QVERIFY(d->m_imagesBlack.contains(QStringLiteral("probe")));
    for (int state = 0; state <= 9; ++state)
        QVERIFY(!d->stateColor(state).isValid());
    // The fallback passed in is 0, so the 2 must come from the loaded document.
    QCOMPARE(d->m_config.pixelMetric(nullptr, QString(), QStringLiteral("ToggleSwitchThumbSize"), 0), 2);

    ConfigFolder folder("<global><standardPixmap>"
                        "<colorState theme=\"Blue\" state=\"Black\">#112233</colorState>"
                        "<colorState theme=\"Blue\" state=\"Color3\">#445566</colorState>"
                        "<colorState theme=\"Red\" state=\"Gray\">#778899</colorState>"
                        "<colorState theme=\"Blue\" state=\"Plum\">#ABCDEF</colorState>"
                        "</standardPixmap></global>");
    // Takes the entries of the theme "Blue". The grey one belongs to "Red" and must stay invalid,
    // and "Plum" is no state name, so its colour must not turn up under a number.
    style.setStyleConfig(folder.path(), QStringLiteral("Blue"));
    QVERIFY(d->m_imagesBlack.isEmpty());
    QCOMPARE(d->stateColor(CommonStylePrivate::Black), QColor(0x11, 0x22, 0x33));
    QCOMPARE(d->stateColor(CommonStylePrivate::Color3), QColor(0x44, 0x55, 0x66));
    QVERIFY(!d->stateColor(CommonStylePrivate::Gray).isValid());
    QVERIFY(!d->stateColor(10).isValid());
    QVERIFY(!d->imageCache(10));
    // a state name outside the table is not kept under any number
    QVERIFY(!d->m_config.standardColorPixmap(10).isValid());

    // a failing load says so and leaves an empty configuration
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^StyleConfig::load: .*")));
    style.setStyleConfig(folder.path() + QStringLiteral("missing/"), QStringLiteral("Blue"));
    // The black entry of the theme was valid before. After the failed load it is gone, so an old
    // configuration does not live on half replaced.
    QVERIFY(!d->stateColor(CommonStylePrivate::Black).isValid());
}

namespace {
// A derived private whose init does not call the base version.
class BarePrivate : public CommonStylePrivate
{
public:
    // Counts the calls and leaves out everything the base version sets up, so
    // initOfPlainAndDerivedPrivates() can tell which settings come from there.
    void init() override { ++inits; }
    int inits = 0;
};

class BareStyle : public CommonStyle
{
public:
    // Opens the constructor that takes a private, which only derived classes may call.
    explicit BareStyle(BarePrivate &d) : CommonStyle(d) { }
};

// A complete style of the suite: loads no base configuration.
class SuitePrivate : public CommonStylePrivate
{
public:
    bool isVorlinStyle() const override { return true; }
};

class SuiteStyle : public CommonStyle
{
public:
    explicit SuiteStyle(SuitePrivate &d) : CommonStyle(d) { }
};
} // namespace

void tst_Style::initOfPlainAndDerivedPrivates()
{
    CommonStyle plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set during init(). The bare style below, whose init() does nothing of the kind, must not
    // have this property.
    QCOMPARE(plain.property("vln_win32_glow"), QVariant::fromValue<uint>(2));
    QCOMPARE(plain.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_ToggleSwitchThumbSize)), 2);
    QVERIFY(plain.isAnimationEnabled());
    QVERIFY(!plain.isDialogsIgnored());
    QVERIFY(!plain.isScrollBarsIgnored());

    // the protected constructor runs the derived init through the table
    BarePrivate *bare = new BarePrivate;
    BareStyle bareStyle(*bare);
    // Exactly once: the private is a complete object before the style is constructed, so the
    // virtual call reaches the derived version, and no second call of the base version follows.
    QCOMPARE(bare->inits, 1);
    QVERIFY(!bareStyle.property("vln_win32_glow").isValid());
    // Without the base init() no document is loaded. The metric then has neither an entry nor a Qt
    // value, and 0 is what is left.
    QCOMPARE(bareStyle.pixelMetric(QStyle::PixelMetric(CommonStyle::PM_ToggleSwitchThumbSize)), 0);

    SuitePrivate *suite = new SuitePrivate;
    SuiteStyle suiteStyle(*suite);
    QCOMPARE(suiteStyle.property("vln_win32_glow"), QVariant::fromValue<uint>(2));
    // The suite style ran the base init(), as the property shows, but skipped the part that loads
    // the default document.
    QVERIFY(suite->m_config.widgets.isEmpty());
    QVERIFY(suite->getFontList().isEmpty());
    // The qualified call goes past CommonStyle's override to the generic palette of QStyle.
    // Without a theme the two must be equal.
    QCOMPARE(suiteStyle.standardPalette(), suiteStyle.QStyle::standardPalette());
}

void tst_Style::titleBarGlyphsExceptForDockWidgets()
{
    RecordingBase *base = new RecordingBase;
    CommonStyle style(base);
    QStyleOption option;
    option.rect = QRect(0, 0, 14, 12);
    QWidget plain;
    QDockWidget dock;
    const QString record = baseRecord(QStringLiteral("SP"), QStyle::SP_TitleBarCloseButton);
    base->calls.clear();
    const QPixmap glyph = style.standardPixmap(QStyle::SP_TitleBarCloseButton, &option, &plain);
    // The glyph is drawn to the size of the option's rectangle, 14 by 12, and not taken from a
    // pixmap of fixed size.
    QCOMPARE(glyph.size(), QSize(14, 12));
    QVERIFY(!base->calls.contains(record));
    // The same request for a dock widget must reach the wrapped style, which gives dock buttons
    // Qt's own look.
    style.standardPixmap(QStyle::SP_TitleBarCloseButton, &option, &dock);
    QVERIFY(base->calls.contains(record));
    // message box icons always come from the wrapped style
    base->calls.clear();
    style.standardPixmap(QStyle::SP_MessageBoxWarning, &option, &plain);
    QVERIFY(base->calls.contains(baseRecord(QStringLiteral("SP"), QStyle::SP_MessageBoxWarning)));
    // an icon is the pixmap of the dispatch
    QCOMPARE(style.standardIcon(QStyle::SP_TitleBarMinButton, &option, &plain).availableSizes(), {QSize(14, 12)});
}

void tst_Style::toolBarOfQuickAccessBar()
{
    RecordingBase *base = new RecordingBase;
    CommonStyle style(base);
    Vorlin::RibbonQuickAccessBar quickAccess;
    QToolBar toolBar;
    base->calls.clear();
    callStyle(&style, QStringLiteral("CE"), QStyle::CE_ToolBar, &quickAccess);
    // For the quick access bar the element is neither painted by Qt nor passed on. The ordinary
    // tool bar afterwards shows that the check would have seen it.
    QVERIFY(!base->calls.contains(baseRecord(QStringLiteral("CE"), QStyle::CE_ToolBar)));
    callStyle(&style, QStringLiteral("CE"), QStyle::CE_ToolBar, &toolBar);
    QVERIFY(base->calls.contains(baseRecord(QStringLiteral("CE"), QStyle::CE_ToolBar)));
}

void tst_Style::contextColors_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    // Zero and the values on either side of the range give an invalid colour, so a caller can tell
    // "no colour" from black.
    QTest::newRow("0") << 0 << QColor();
    QTest::newRow("1") << 1 << QColor(0x71, 0xBE, 0x59);
    QTest::newRow("2") << 2 << QColor(0x80, 0xB5, 0xC4);
    QTest::newRow("3") << 3 << QColor(0xFF, 0xA0, 0xA0);
    QTest::newRow("4") << 4 << QColor(0xFD, 0xE5, 0x1B);
    QTest::newRow("5") << 5 << QColor(0x72, 0xA3, 0xE0);
    QTest::newRow("6") << 6 << QColor(0xD6, 0xB2, 0xD1);
    QTest::newRow("7") << 7 << QColor(0xEF, 0xBD, 0x37);
    QTest::newRow("8") << 8 << QColor();
    QTest::newRow("-1") << -1 << QColor();
}

void tst_Style::contextColors()
{
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(CommonStyle::contextColorToColor(ContextColor(value)), color);
}

void tst_Style::polishKeepsProgramPalette()
{
    CommonStyle *style = CommonStyle::ensureStyle();
    QPalette own = QApplication::palette();
    own.setColor(QPalette::Window, QColor(1, 2, 3));
    // Setting a palette here makes Qt raise AA_SetPalette, its sign that the program chose the
    // colours. The style has to respect such a palette, and must not raise the sign with its own.
    QApplication::setPalette(own);
    QFont menuFont = QApplication::font("QMenuBar");
    menuFont.setPointSizeF(20);
    QApplication::setFont(menuFont, "QMenuBar");

    // re-applying the style keeps what the program set and derives our fonts from it
    style->reset();
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::font("QMenuBar").pointSizeF(), 20.0);
    // The ribbon's font is derived from the menu bar's: 20 points there become 18 here. The value
    // follows the program's font, not a size fixed in the style.
    QCOMPARE(QApplication::font("Vorlin::RibbonBar").pointSizeF(), 18.0);

    style->unpolish(qApp);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::font("QMenuBar").pointSizeF(), 20.0);
    // The entry for the ribbon class is gone after unpolishing, so the lookup falls back to the
    // application's font.
    QCOMPARE(QApplication::font("Vorlin::RibbonBar"), QApplication::font());
    style->polish(qApp);

    // A default palette and font withdraw what the program set; from here on the style's own
    // palette applies.
    QApplication::setPalette(QPalette());
    QApplication::setFont(QFont(), "QMenuBar");
    // the palette we put in on unpolishing does not count as the program's own
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    // A round of unpolish and polish without a palette of the program. If the style's palette were
    // mistaken for the program's at either step, it would be kept and restored for ever, and no
    // later theme could replace it.
    style->unpolish(qApp);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    style->polish(qApp);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
}

void tst_Style::unpolishRestoresProgramClassSettings()
{
    CommonStyle *style = CommonStyle::ensureStyle();
    // Brings the palette for QScrollBar into play: with scroll bars left to the wrapped style,
    // that class gets the wrapped style's standard palette instead of the theme's.
    style->setScrollBarsIgnored(true);
    QPalette scrollPalette = QApplication::palette();
    scrollPalette.setColor(QPalette::Button, QColor(4, 5, 6));
    QApplication::setPalette(scrollPalette, "QScrollBar");
    QFont ribbonFont = QApplication::font();
    ribbonFont.setPointSizeF(31);
    QApplication::setFont(ribbonFont, "Vorlin::RibbonBar");
    // set while we were polished: unpolishing leaves it, polishing again puts ours in
    style->unpolish(qApp);
    // The entry in force is the one the program set last, not the style's, so unpolishing has
    // nothing of its own to take back.
    QCOMPARE(QApplication::palette("QScrollBar").color(QPalette::Button), QColor(4, 5, 6));
    style->polish(qApp);
    // On polishing, the program's entry is put aside and replaced by the style's. The value put
    // aside is what the last unpolish() has to bring back, also after the reset() in between.
    QCOMPARE(QApplication::palette("QScrollBar"), style->baseStyle()->standardPalette());
    style->reset();
    // while polished our entries are in force
    QCOMPARE(QApplication::palette("QScrollBar"), style->baseStyle()->standardPalette());
    QVERIFY(QApplication::font("Vorlin::RibbonBar").pointSizeF() != 31);
    // unpolishing gives the program's own back
    style->unpolish(qApp);
    QCOMPARE(QApplication::palette("QScrollBar").color(QPalette::Button), QColor(4, 5, 6));
    QCOMPARE(QApplication::font("Vorlin::RibbonBar").pointSizeF(), 31.0);
    // cleanup() does not touch palettes and fonts of single classes, so the test withdraws its own
    // or they would reach the tests after it.
    QApplication::setPalette(QPalette(), "QScrollBar");
    QApplication::setFont(QFont(), "Vorlin::RibbonBar");
    style->polish(qApp);
    style->setScrollBarsIgnored(false);
}

void tst_Style::themePaletteReachesApplication()
{
    // Two themes with different window colours. The group "All" must fill the active, inactive and
    // disabled groups alike, whereas the menu's entry sets one role in one group.
    ConfigFolder folder("<global><palette theme=\"Test\"><colors colorGroup=\"All\">"
                        "<color colorRole=\"Window\">#010203</color></colors></palette>"
                        "<palette theme=\"Other\"><colors colorGroup=\"All\">"
                        "<color colorRole=\"Window\">#070809</color></colors></palette></global>"
                        "<widget className=\"QMenu\"><palette theme=\"Test\"><colors colorGroup=\"Active\">"
                        "<color colorRole=\"Base\">#040506</color></colors></palette></widget>");
    CommonStyle *style = new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The configuration is loaded before the style is installed, so the palette that goes to the
    // application at that moment is the theme's.
    style->setStyleConfig(folder.path(), QStringLiteral("Test"));
    QApplication::setStyle(style);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Base), QColor(4, 5, 6));
    QWidget window;
    QCOMPARE(window.palette().color(QPalette::Window), QColor(1, 2, 3));
    // re-applying the style keeps the theme: its palette never counts as the program's own
    style->reset();
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));
    style->setScrollBarsIgnored(true);
    // Switching the flag on and off applies the style again twice. Each time the style must see
    // the palette in force as its own and replace it, not keep it as the program's.
    style->setScrollBarsIgnored(false);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Base), QColor(4, 5, 6));
    // a theme switch of the installed style (a new configuration inside an update bracket) reaches the
    // application, and the palette stays the style's
    style->setStyleConfig(folder.path(), QStringLiteral("Other"));
    // Loading the new document alone does not change the application's palette; reset() puts it
    // in. If the old theme's palette had been taken for the program's, the colour would still be
    // that of "Test".
    style->reset();
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(7, 8, 9));
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    style->setStyleConfig(folder.path(), QStringLiteral("Test"));
    style->reset();
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));
    // back to a plain Qt style: our colours leave with us
    installFusion();
    QVERIFY(QApplication::palette().color(QPalette::Window) != QColor(1, 2, 3));
    QVERIFY(QApplication::palette("QMenu").color(QPalette::Base) != QColor(4, 5, 6));
}

void tst_Style::replacingStyleTakesItsPalette_data()
{
    QTest::addColumn<bool>("suite");
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("wrapping, no widgets") << false << false;
    QTest::newRow("wrapping, a window shown") << false << true;
    QTest::newRow("complete, no widgets") << true << false;
    QTest::newRow("complete, a window shown") << true << true;
}

void tst_Style::replacingStyleTakesItsPalette()
{
    QFETCH(bool, suite);
    QFETCH(bool, withWindow);
    // a complete style of the suite paints everything itself; a plain one wraps a Qt style
    const auto makeStyle = [suite]() -> CommonStyle * {
        if (suite)
            return new SuiteStyle(*new SuitePrivate);
        return new CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    };
    // Highlight is a role that Qt's generic standard palette leaves open
    ConfigFolder folder("<global><palette theme=\"Test\"><colors colorGroup=\"All\">"
                        "<color colorRole=\"Window\">#010203</color>"
                        "<color colorRole=\"Highlight\">#112233</color></colors></palette>"
                        "<palette theme=\"Other\"><colors colorGroup=\"All\">"
                        "<color colorRole=\"Window\">#070809</color>"
                        "<color colorRole=\"Highlight\">#445566</color>"
                        "<color colorRole=\"Base\">#0A0B0C</color></colors></palette></global>"
                        "<widget className=\"QMenu\"><palette theme=\"Other\"><colors colorGroup=\"Active\">"
                        "<color colorRole=\"Base\">#040506</color></colors></palette></widget>");
    // Widgets that already exist get their palettes from the application when the style changes.
    // The rows with a window check this; the rows without one check that the application's palette
    // changes even if there is no widget to pass it to.
    QScopedPointer<QWidget> window(withWindow ? new QWidget : nullptr);
    if (window)
        window->show();

    CommonStyle *first = makeStyle();
    first->setStyleConfig(folder.path(), QStringLiteral("Test"));
    QApplication::setStyle(first);
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));

    // one painted style replaced by another: the new one's colours, still not the program's palette
    CommonStyle *second = makeStyle();
    second->setStyleConfig(folder.path(), QStringLiteral("Other"));
    // The application deletes the first style here, so its palette must be withdrawn and the
    // second style's put in while the pointers change hands. If the first one's colours were taken
    // for the program's own, the second theme would never appear.
    QApplication::setStyle(second);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(7, 8, 9));
    // The role is given for "All" in the document and must be there in the inactive group as well.
    QCOMPARE(QApplication::palette().color(QPalette::Inactive, QPalette::Base), QColor(10, 11, 12));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Highlight), QColor(0x44, 0x55, 0x66));
    QCOMPARE(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Base), QColor(4, 5, 6));
    if (window)
        QCOMPARE(window->palette().color(QPalette::Window), QColor(7, 8, 9));

    // and back again
    CommonStyle *third = makeStyle();
    third->setStyleConfig(folder.path(), QStringLiteral("Test"));
    QApplication::setStyle(third);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Window), QColor(1, 2, 3));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Highlight), QColor(0x11, 0x22, 0x33));
    // The menu's palette exists only in the theme that was just replaced, so it must have gone
    // with it.
    QVERIFY(QApplication::palette("QMenu").color(QPalette::Active, QPalette::Base) != QColor(4, 5, 6));
    if (window)
        QCOMPARE(window->palette().color(QPalette::Window), QColor(1, 2, 3));
    installFusion();
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
}

void tst_Style::polishAppliesWidgetAttributes()
{
    CommonStyle *style = CommonStyle::ensureStyle();
    Vorlin::RibbonGallery gallery;
    Vorlin::DockTitleBar title;
    Vorlin::DockCentralPanel central;
    // Both attributes are set to the opposite of what polishing should leave, so the checks below
    // see a real change and not a default.
    title.setAttribute(Qt::WA_Hover);
    title.setAutoFillBackground(true);
    style->polish(&gallery);
    style->polish(&title);
    style->polish(&central);
    QVERIFY(gallery.testAttribute(Qt::WA_Hover));
    QVERIFY(!title.testAttribute(Qt::WA_Hover));
    QVERIFY(!title.autoFillBackground());
    QVERIFY(central.autoFillBackground());
    style->unpolish(&central);
    // Unpolishing takes back what polishing switched on; otherwise the next style would inherit a
    // background it did not ask for.
    QVERIFY(!central.autoFillBackground());
}

void tst_Style::animationTick()
{
    RecordingPrivate *d = new RecordingPrivate;
    RecordingStyle style(*d, new RecordingBase);
    AcceptingTarget keep;
    AcceptingTarget drop;
    drop.accept = false;
    VorlinAnimation *kept = new VorlinAnimation(&keep);
    // A duration of 100 seconds, so that neither animation can end by itself during the test;
    // whatever leaves the list does so for another reason.
    kept->setDuration(100000);
    VorlinAnimation *dropped = new VorlinAnimation(&drop);
    dropped->setDuration(100000);
    d->startAnimation(kept);
    d->startAnimation(dropped);
    // One timer serves all animations. It runs while the list has entries, and the checks below
    // follow it to the point where the last one is gone.
    QVERIFY(d->m_animationTimer.isActive());
    QCOMPARE(d->findAnimation(&keep), kept);
    QVERIFY(!d->findAnimation(nullptr));

    // A timer event made by hand with the right id, passed straight to event(). That gives exactly
    // one tick, independent of real time.
    QTimerEvent tick(d->m_animationTimer.timerId());
    QVERIFY(style.event(&tick));
    QCOMPARE(keep.updates, 1);
    QCOMPARE(drop.updates, 1);
    // Each target has received one update. The one that refused it loses its animation; the other
    // keeps the timer going.
    QCOMPARE(d->m_animations.size(), 1);
    QVERIFY(!d->findAnimation(&drop));
    QVERIFY(d->m_animationTimer.isActive());

    // a new animation of the same target replaces the old one
    VorlinAnimation *again = new VorlinAnimation(&keep);
    again->setDuration(0); // stops on its first progress
    d->startAnimation(again);
    // Still one entry, now with the new animation. There is at most one animation for a target,
    // and starting another retires the first, so the pointer kept must not be used from here on.
    QCOMPARE(d->m_animations.size(), 1);
    // With no duration the first tick ends the animation. The list is then empty, and the timer
    // must stop with it.
    d->doTimer();
    QVERIFY(d->m_animations.isEmpty());
    QVERIFY(!d->m_animationTimer.isActive());

    // creating or destroying a widget ends its animation; the filter consumes nothing
    QWidget widget;
    VorlinAnimation *ofWidget = new VorlinAnimation(&widget);
    ofWidget->setDuration(100000);
    d->startAnimation(ofWidget);
    // The animation holds a pointer to its target, so the Destroy event has to remove it before
    // the widget is gone. The filter returns false, and the widget gets the event as usual.
    QEvent destroyed(QEvent::Destroy);
    QVERIFY(!style.eventFilter(&widget, &destroyed));
    QVERIFY(!d->findAnimation(&widget));
    QVERIFY(!d->showToolTip(QPoint(), &widget));

    // progress
    VorlinAnimation running(&keep);
    running.setDuration(1000);
    running.setDelay(500);
    running.setStartTime(vln_animationClock());
    running.setRunning(1);
    // The delay of 500 ms counts from the start time. Until it is over, progress stays at 0
    // although the clock runs.
    QCOMPARE(running.progress(), 0.0);
    running.setStartTime(vln_animationClock() - 2000);
    // 2000 ms have passed, more than delay and duration together, 1500. The value is capped at 1,
    // and asking for it also ends the running state, as the next check shows.
    QCOMPARE(running.progress(), 1.0);
    QVERIFY(!running.isRunning());

    // Progress follows the injected monotonic clock, not the time of day.
    static qint64 fakeNow = 0;
    // The clock is a plain function pointer, so the lambda can't capture anything; this is why
    // fakeNow is static.
    vln_setAnimationClock([]() -> qint64 { return fakeNow; });
    fakeNow = 86'399'900; // just before midnight: a time-of-day clock would wrap here
    VorlinAnimation clocked(&keep);
    clocked.setDuration(1000);
    clocked.setStartTime(fakeNow);
    clocked.setRunning(1);
    fakeNow += 500;
    // 500 of 1000 ms, half way, although the sum has passed 86,400,000 ms, the length of a day.
    // After 600 more the animation is at 1100 ms and reports 1.
    QCOMPARE(clocked.progress(), 0.5);
    QVERIFY(clocked.isRunning());
    fakeNow += 600;
    QCOMPARE(clocked.progress(), 1.0);
    QVERIFY(!clocked.isRunning());
    // Null puts the real clock back, which later animations in this process need.
    vln_setAnimationClock(nullptr);
}

void tst_Style::recursiveChildSearch()
{
    QWidget root;
    QWidget *a = new QWidget(&root);
    QWidget *b = new QWidget(&root);
    QScrollBar *deep = new QScrollBar(new QWidget(a));
    QScrollBar *direct = new QScrollBar(b);
    // depth first over the children, but a child's own children before its grandchildren
    QCOMPARE(CommonStylePrivate::findChildByClass(&root, "QScrollBar"), deep);
    QCOMPARE(CommonStylePrivate::findChildByClass(b, "QScrollBar"), direct);
    delete deep;
    QCOMPARE(CommonStylePrivate::findChildByClass(&root, "QScrollBar"), direct);
    QCOMPARE(CommonStylePrivate::findChildByClass(&root, "QPushButton"), nullptr);
    QCOMPARE(CommonStylePrivate::findChildByClass(nullptr, "QWidget"), nullptr);
    QCOMPARE(CommonStylePrivate::findChildByClass(&root, ""), nullptr);
    // a direct match that is no widget ends the search
    QObject holder;
    new QTimer(&holder);
    QWidget *widgetChild = new QWidget;
    widgetChild->setParent(nullptr);
    QCOMPARE(CommonStylePrivate::findChildByClass(&holder, "QTimer"), nullptr);
    delete widgetChild;
}

void tst_Style::calendarWeekendReadsOnItsBackground()
{
    CommonStyle::ensureStyle();
    QCalendarWidget calendar;
    const QColor ownBlue(0x20, 0x60, 0xC0);
    QTextCharFormat own;
    own.setForeground(ownBlue);
    // Stands for a format the program has chosen. The style may adjust the calendar's own weekend
    // red but must leave this day alone, under every palette and after the style is gone.
    calendar.setWeekdayTextFormat(Qt::Wednesday, own);
    calendar.ensurePolished();
    const auto dayColour = [&calendar](Qt::DayOfWeek day) {
        return calendar.weekdayTextFormat(day).foreground().color();
    };

    QPalette light = calendar.palette();
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    QPalette dark = light;
    // By the usual WCAG formula pure red has about 4.0:1 on white and 3.5:1 on #F0F0F0, but just
    // 2.8:1 on #3C3C3C and 2.4:1 on #464646. The light palette therefore lies above the limit of
    // 3:1 for both backgrounds and the dark one below it.
    dark.setColor(QPalette::Base, QColor(0x3C, 0x3C, 0x3C));
    dark.setColor(QPalette::AlternateBase, QColor(0x46, 0x46, 0x46));

    // Where the calendar's own red reads, it stays.
    calendar.setPalette(light);
    QCOMPARE(dayColour(Qt::Saturday), QColor(Qt::red));
    QCOMPARE(dayColour(Qt::Sunday), QColor(Qt::red));

    // On days where it falls under 3:1 the weekend stays red in tone and reads on the days and header.
    calendar.setPalette(dark);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor c = dayColour(day);
        // Hue 0 means still red. White and grey have no hue and give -1, so a colour bleached
        // until it reads would fail here.
        QCOMPARE(c.hsvHue(), 0);
        // The days stand on the base colour and need the stricter 4.5:1; the header on the
        // alternate base needs 3:1.
        QVERIFY2(vln_contrastRatio(c, dark.color(QPalette::Base)) >= 4.5, qPrintable(c.name()));
        QVERIFY2(vln_contrastRatio(c, dark.color(QPalette::AlternateBase)) >= 3.0, qPrintable(c.name()));
    }
    QCOMPARE(dayColour(Qt::Wednesday), ownBlue);
    // Working days must not be tinted along with the weekend, so two of them still look alike.
    QCOMPARE(dayColour(Qt::Monday), calendar.weekdayTextFormat(Qt::Tuesday).foreground().color());

    // Back on light days, and when the style goes, the calendar has its own red again.
    calendar.setPalette(light);
    QCOMPARE(dayColour(Qt::Sunday), QColor(Qt::red));
    // Dark again before the style is replaced, so that the changed red is in place and removing
    // the style has something to undo.
    calendar.setPalette(dark);
    QVERIFY(dayColour(Qt::Sunday) != QColor(Qt::red));
    installFusion();
    QCOMPARE(dayColour(Qt::Saturday), QColor(Qt::red));
    QCOMPARE(dayColour(Qt::Sunday), QColor(Qt::red));
    QCOMPARE(dayColour(Qt::Wednesday), ownBlue);
}

// The moc file comes last because it refers to the classes with Q_OBJECT above, which are declared
// in this source and not in a header.
QTEST_MAIN(tst_Style)
#include "tst_style.moc"
