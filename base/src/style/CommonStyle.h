#ifndef VORLIN_COMMONSTYLE_H
#define VORLIN_COMMONSTYLE_H

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QProxyStyle>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Colour of a contextual ribbon page; 0 means none.
// A fixed underlying type: values read from files or passed by applications may lie outside the list.
enum ContextColor : int {
    ContextColorNone = 0,
    ContextColorGreen = 1,
    ContextColorBlue = 2,
    ContextColorRed = 3,
    ContextColorYellow = 4,
    ContextColorCyan = 5,
    ContextColorPurple = 6,
    ContextColorOrange = 7
};

class CommonStylePrivate;

class VORLIN_BASE_EXPORT CommonStyle : public QProxyStyle
{
    Q_OBJECT
    Q_PROPERTY(bool animationEnabled READ isAnimationEnabled WRITE setAnimationEnabled)
    Q_PROPERTY(bool ignoreDialogs READ isDialogsIgnored WRITE setDialogsIgnored)
    Q_PROPERTY(bool ignoreScrollBars READ isScrollBarsIgnored WRITE setScrollBarsIgnored)
public:
    // The numbers are shared with every component library and style: never change them.
    enum PrimitiveElementEx {
        PE_RibbonBarArea = PE_CustomBase + 1,
        PE_RibbonBarFrame = PE_CustomBase + 2,
        PE_RibbonFrameGallery = PE_CustomBase + 3,
        PE_RibbonSystemMenu = PE_CustomBase + 4,
        PE_RibbonSysFramePagePopupList = PE_CustomBase + 5,
        PE_RibbonSysFramePagePopup = PE_CustomBase + 6,
        PE_RibbonPanelButton = PE_CustomBase + 7,
        PE_RibbonOptionButton = PE_CustomBase + 8,
        PE_RibbonBackstageFrame = PE_CustomBase + 9,
        PE_RibbonBackstagePanelButton = PE_CustomBase + 10,
        PE_RibbonBackstageCloseButton = PE_CustomBase + 11,
        PE_RibbonGroupScrollButton = PE_CustomBase + 12,
        PE_RibbonPopupBarButton = PE_CustomBase + 13,
        PE_RibbonSliderButton = PE_CustomBase + 14,
        PE_RibbonKeyTip = PE_CustomBase + 15,
        PE_DockAutoHideFrameWindow = PE_CustomBase + 16,
        PE_DockWidgetPhantom = PE_CustomBase + 17,
        PE_Workspace = PE_CustomBase + 18,
        PE_ToolCustomizeButton = PE_CustomBase + 19
    };

    enum ControlElementEx {
        CE_RibbonTabShapeLabel = CE_CustomBase + 1,
        CE_RibbonTab = CE_CustomBase + 2,
        CE_RibbonContextualTab = CE_CustomBase + 3,
        CE_RibbonTabBar = CE_CustomBase + 4,
        CE_RibbonQuickAccessBar = CE_CustomBase + 5,
        CE_RibbonGroupLabel = CE_CustomBase + 6,
        CE_RibbonSysMenuItem = CE_CustomBase + 7,
        CE_RibbonBackstageMenuItem = CE_CustomBase + 8,
        CE_RibbonBackstageButtonLabel = CE_CustomBase + 9,
        CE_RibbonSysRecentFileItem = CE_CustomBase + 10,
        CE_RibbonGalleryItem = CE_CustomBase + 11,
        CE_RibbonFrameGroup = CE_CustomBase + 12,
        CE_RibbonReducedGroup = CE_CustomBase + 13,
        CE_OfficePopupSizeGrip = CE_CustomBase + 14,
        CE_RibbonTitleBarButton = CE_CustomBase + 15,
        CE_NavigationBackButton = CE_CustomBase + 16,
        CE_ToggleSwitch = CE_CustomBase + 17
    };

    enum ComplexControlEx {
        CC_RibbonSystemButton = CC_CustomBase + 1,
        CC_RibbonTitleBarWidget = CC_CustomBase + 2,
        CC_RibbonGalleryButton = CC_CustomBase + 3,
        CC_RibbonBackstageButton = CC_CustomBase + 4,
        CC_RibbonButton = CC_CustomBase + 5,
        CC_GuideDiamond = CC_CustomBase + 6,
        CC_GridHeaderSection = CC_CustomBase + 7,
        CC_GridHeaderSection2 = CC_CustomBase + 8
    };

    enum SubControlEx {
        SC_TitleBarBackButton = 0x00000200,
        SC_TitleBarDarkModeButton = 0x00000400,
        SC_TitleBarSettingsButton = 0x00000800
    };

    enum SubElementEx {
        SE_RibbonPopupCaption = SE_CustomBase + 1,
        SE_ToggleSwitchClickRect = SE_CustomBase + 5,
        SE_DockTitleBarWidgets = SE_CustomBase + 6
    };

    enum ContentsTypeEx {
        CT_RibbonSliderButton = CT_CustomBase + 1,
        CT_RibbonButton = CT_CustomBase + 2,
        CT_RibbonSystemButton = CT_CustomBase + 3,
        CT_ToggleSwitch = CT_CustomBase + 4,
        CT_GuideDiamond = CT_CustomBase + 6
    };

    enum PixelMetricEx {
        PM_RibbonReducedGroupWidth = PM_CustomBase + 1,
        PM_RibbonPopupCaptionMargin = PM_CustomBase + 2,
        PM_RibbonPopupCaptionIndent = PM_CustomBase + 3,
        PM_OfficePopupSizeGripHeight = PM_CustomBase + 4,
        PM_RibbonPageMargin = PM_CustomBase + 5,
        PM_RibbonTabBarSpacing = PM_CustomBase + 6,
        PM_RibbonGroupOptionButtonSize = PM_CustomBase + 7,
        PM_RibbonTabBarBaseOverlap = PM_CustomBase + 8,
        PM_GridGroupsHeaderHeight = PM_CustomBase + 9,
        PM_GridHeaderButtonSize = PM_CustomBase + 10,
        PM_ToggleSwitchThumbSize = PM_CustomBase + 11
    };

    enum StyleHintEx {
        SH_RibbonStyledFrame = SH_CustomBase + 1,
        SH_RibbonsSysMenuButtonVisible = SH_CustomBase + 2,
        SH_RibbonBaseColor = SH_CustomBase + 3,
        SH_RibbonItemUpperCase = SH_CustomBase + 4,
        SH_RibbonBackstageHideTabs = SH_CustomBase + 5,
        SH_WindowTitleBarPalette = SH_CustomBase + 6,
        SH_WindowTitleBarBorderThickness = SH_CustomBase + 7,
        SH_WindowTitleBarHeight = SH_CustomBase + 8,
        SH_WindowSystemBorderVisible = SH_CustomBase + 9
    };

    enum StandardPixmapEx {
        SP_RibbonButtonPopupMenu = SP_CustomBase + 1,
        SP_RibbonGroupOption = SP_CustomBase + 4,
        SP_RibbonShadedArrowUp = SP_CustomBase + 5,
        SP_RibbonShadedArrowDown = SP_CustomBase + 6,
        SP_DockAutoHidePin = SP_CustomBase + 7,
        SP_DockAutoHidePinned = SP_CustomBase + 9,
        SP_NavigationBack = SP_CustomBase + 11
    };

public:
    explicit CommonStyle(QStyle *style = nullptr);
    explicit CommonStyle(const QString &key);
    ~CommonStyle() override;

    static CommonStyle *ensureStyle();

    void setAnimationEnabled(bool enabled);
    bool isAnimationEnabled() const;
    void setDialogsIgnored(bool ignore);
    bool isDialogsIgnored() const;
    void setScrollBarsIgnored(bool ignore);
    bool isScrollBarsIgnored() const;

    void reset();
    void setStyleConfig(const QString &path, const QString &theme);

    static unsigned int lightColor(const unsigned int &rgb, int percent);
    static unsigned int darkColor(const unsigned int &rgb, int percent);
    static QImage addaptColors(const QImage &image, unsigned int base, unsigned int tone, bool keepLightness = true);
    static QImage invertColors(const QImage &image);
    static QColor contextColorToColor(ContextColor color);

Q_SIGNALS:
    void widgetPolished(QWidget *widget);

public:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    void polish(QApplication *app) override;
    void unpolish(QApplication *app) override;
    void polish(QPalette &palette) override;

    QRect itemTextRect(
            const QFontMetrics &fm, const QRect &r, int flags, bool enabled, const QString &text) const override;
    QRect itemPixmapRect(const QRect &r, int flags, const QPixmap &pixmap) const override;
    QPalette standardPalette() const override;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement se, const QStyleOption *option, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos,
            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    int pixelMetric(
            PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *option, const QSize &size,
            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QPixmap standardPixmap(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QIcon standardIcon(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *option) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2, Qt::Orientation orientation,
            const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

protected:
    CommonStyle(CommonStylePrivate &d);

protected:
    CommonStylePrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(CommonStyle)
    Q_DISABLE_COPY(CommonStyle)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_COMMONSTYLE_H
