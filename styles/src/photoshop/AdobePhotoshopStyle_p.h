/*
 * Declares the painting side of the Photoshop style: a private class that overrides the drawing,
 * palette, font and colour hooks of CommonStylePrivate, next to a few free functions. The public
 * AdobePhotoshopStyle named in VORLIN_DECLARE_PUBLIC is its counterpart. The drawing hooks receive
 * an option, a painter and a widget, while the object itself adds a menu bar height and the
 * current theme. VisualStudio2019Style calls vln_paintedStyleResources() from here before it loads
 * its own configuration, so a change to that function reaches beyond this style.
 */
#ifndef VORLIN_ADOBEPHOTOSHOPSTYLE_P_H
#define VORLIN_ADOBEPHOTOSHOPSTYLE_P_H

#include "photoshop/AdobePhotoshopStyle.h"
#include "style/CommonStyle_p.h"

VORLIN_BEGIN_NAMESPACE

// Channels of a and b weighted p : 100 - p, each product divided on its own; alpha of a.
VORLIN_STYLE_EXPORT QColor vln_photoshopMix(const QColor &a, const QColor &b, int p);

// Makes the configuration resources of the painted styles available.
VORLIN_STYLE_EXPORT void vln_paintedStyleResources();

// Configuration name of a theme; values outside the enumeration read as "LightGray".
VORLIN_STYLE_EXPORT QString vln_photoshopThemeName(int theme);

class VORLIN_STYLE_EXPORT AdobePhotoshopStylePrivate : public CommonStylePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(AdobePhotoshopStyle)

    AdobePhotoshopStylePrivate();
    ~AdobePhotoshopStylePrivate() override;

    void init() override;
    bool isVorlinStyle() const override;
    void initStandardPalette(QPalette &palette) const override;
    QMap<QString, QPalette> getPaletteList() const override;
    QMap<QString, QFont> getFontList() const override;

    // The drawing methods are const: painting can read theme and menuBarHeight but cannot assign
    // them. A painter setting changed in one of them stays changed unless the method restores it.
    bool drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // One method serves several arrow primitives, and pe carries the direction.
    bool drawIndicatorArrow(
            QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorMenuCheckMark(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorHeaderArrow(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorBranch(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameFocusRect(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelItemViewRow(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // Complex controls arrive as QStyleOptionComplex, whose subControls and activeSubControls name
    // the parts to draw and the part in use. Fields of the concrete option need a check of its
    // type before the cast.
    bool drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarAddSubLine(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarAddSubPage(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonFrameGallery(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonGroupLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonGalleryItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    QColor textGalleryItem(const QPalette &palette) const override;
    QColor buttonHighlightColor(const QPalette &palette, bool first, bool second, const QWidget *w) const override;
    // The palette is a const reference: an override that wants the base to see another colour
    // passes on a changed copy, as VisualStudio2019StylePrivate does with Shadow.
    QColor titleBarFrameColor(const QPalette &palette, bool isActive, bool flag) const override;

    // Takes no argument, so the new value has to be in theme before the call. vln_switchTheme
    // keeps that order for the private class it is given and puts the call between
    // beginUpdate(true) and endUpdate(true).
    void updateTheme();
    // Worked out from theme on each call, so it cannot lag behind a switch. Values other than
    // DarkGray and Black count as light, also one outside the enumeration.
    bool isDarkTheme() const { return theme == AdobePhotoshopStyle::DarkGray || theme == AdobePhotoshopStyle::Black; }

    // Neither this field nor theme has an initializer here, so the constructor must set both
    // before a method reads them.
    int menuBarHeight;
    AdobePhotoshopStyle::Theme theme;

private:
    void drawSliderTicks(const QStyleOptionSlider *opt, QPainter *p, const QWidget *w, int len) const;
    Q_DISABLE_COPY(AdobePhotoshopStylePrivate)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ADOBEPHOTOSHOPSTYLE_P_H
