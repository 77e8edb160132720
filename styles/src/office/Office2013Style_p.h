#ifndef VORLIN_OFFICE2013STYLE_P_H
#define VORLIN_OFFICE2013STYLE_P_H

#include "office/Office2013Style.h"
#include "office/OfficeStyle_p.h"

VORLIN_BEGIN_NAMESPACE

class VORLIN_STYLE_EXPORT Office2013StylePrivate : public OfficeStylePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(Office2013Style)

    Office2013StylePrivate();
    ~Office2013StylePrivate() override;

    // The private of a style (used by tests and the Office 2016 style).
    static Office2013StylePrivate *of(Office2013Style *style) { return style->vln_d_func(); }
    // The theme's configuration name ("White", "Gray", "Dark"); empty for other values.
    static QString themeName(int theme);
    bool isDarkTheme() const { return m_theme == Office2013Style::Dark; }

    void init() override;
    void initStandardPalette(QPalette &palette) const override;
    QMap<QString, QPalette> getPaletteList() const override;

    // indicators, frames, panels and menus
    bool drawFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorMenuCheckMark(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorButtonDropDown(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawShapedFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    void drawMenuItemSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonBevel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;

    // ribbon, title bar, dock and backstage
    bool drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonBarArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonFrameGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonFrameGallery(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonBackstageCloseButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonSliderButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonKeyTip(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTabShapeLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonContextualTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonGalleryItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonSystemButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;

    // scroll bars, edit boxes, sliders and tabs
    bool drawScrollBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarAddSubLine(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarAddSubPage(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;

    int ribbonStyleHint(QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w,
            QStyleHintReturn *returnData) const override;
    QColor darkBackgroundLight(const QPalette &palette) const override;
    QColor textGalleryItem(const QPalette &palette) const override;
    QColor buttonHighlightColor(const QPalette &palette, bool pressed, bool frame, const QWidget *w) const override;
    QColor titleBarWindowColor(const QPalette &palette, bool active, bool styled) const override;
    QColor titleBarFrameColor(const QPalette &palette, bool active, bool styled) const override;

    // Slots the Office 2016 private overrides.
    virtual void updateTheme();
    virtual QColor titleBarBackgroundColor(const QPalette &palette, bool backstageVisible) const;
    virtual QColor ribbonTabTextColor(const QStyleOption *opt) const;
    virtual QColor systemButtonColor(const QStyleOption *opt) const;
    virtual QColor backstageFrameColor(const QPalette &palette) const;
    virtual QBrush titleBarButtonBrush(const QString &className, const QString &subControl,
            QPalette::ColorGroup group, QPalette::ColorRole role, QStyle::State state, bool backstageVisible) const;
    // What a ribbon tab's caption is drawn on, where the style knows it (else invalid): captions are
    // kept readable on it.
    virtual QColor ribbonTabBackground(const QStyleOption *opt) const;
    // The fill of the selected ribbon tab: the tab colour, or with the accented active tab its
    // context colour or the accent.
    QColor selectedRibbonTabFill(const QStyleOption *opt, const QColor &context) const;

    // Fills the roles a class palette leaves open from the style's standard palette.
    void completePalettes(QMap<QString, QPalette> &list) const;
    // Status bar text on an accent-filled bar reads at 3:1 at least.
    void keepStatusTextReadable(QMap<QString, QPalette> &list, bool accentFilled) const;

    // Shared helpers of the drawing.
    QColor pressedColor(const QPalette &palette) const;
    QColor checkMarkColor(const QPalette &palette, bool hoveredEnabled) const;
    QColor indicatorOutline(const QPalette &palette, bool lit) const;
    QColor indicatorMark(const QPalette &palette, bool hoveredEnabled, const QColor &fill) const;
    QColor contextTabColor(const QColor &context) const;
    static QPen thinPen(const QColor &color);
    // The accent outline of a hovered or focused field, told apart from its resting outline.
    QColor fieldAccentOutline(const QPalette &palette) const;
    // Six 2x2 dots in a triangle at the rectangle's bottom-right corner.
    static void drawGripDots(QPainter *p, const QRect &rect, const QColor &color);
    static bool backstageVisibleOf(const QWidget *w);
    bool scrollBarsIgnored() const;

    // The accent made lighter by a tint factor (1 and above) as the default blue is: lightness
    // grows to what blue reaches, so that light or dark accents give a tint, not white or neon.
    static QColor accentTint(const QColor &accent, double factor);
public:
    int m_theme;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICE2013STYLE_P_H
