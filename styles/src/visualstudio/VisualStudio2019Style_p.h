/*
 * Declares the drawing side of VisualStudio2019Style as overrides of CommonStylePrivate, plus two
 * free functions that can be called without a style object. Each draw method gets the style
 * option, the painter and the widget, and answers with a bool; where one method serves several Qt
 * elements, an extra first argument tells them apart. The draw methods are const, so painting can
 * read the theme field but not assign it, while updateTheme() is non-const. They are also marked
 * override, so a signature that drifts from the base class stops the build instead of leaving the
 * base version in use.
 */
#ifndef VORLIN_VISUALSTUDIO2019STYLE_P_H
#define VORLIN_VISUALSTUDIO2019STYLE_P_H

#include "style/CommonStyle_p.h"
#include "visualstudio/VisualStudio2019Style.h"

// The class is declared between Qt's namespace macros because Qt can be built inside a namespace
// of its own; declared outside them, the name would then stand for a different type.
QT_BEGIN_NAMESPACE
class QStyleOptionSlider;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Configuration name of a theme; values outside the enumeration read as "Blue".
VORLIN_STYLE_EXPORT QString vln_visualStudioThemeName(int theme);

// The window part that a dock marker stands for; empty for a bit outside 1 ... 256.
VORLIN_STYLE_EXPORT QRectF vln_windowClientMarkerRect(uint bit, const QWidget *w);

class VORLIN_STYLE_EXPORT VisualStudio2019StylePrivate : public CommonStylePrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(VisualStudio2019Style)

    VisualStudio2019StylePrivate();
    // The override shows that the base destructor is virtual, so deleting the object through a
    // CommonStylePrivate pointer runs this one too.
    ~VisualStudio2019StylePrivate() override;

    bool isVorlinStyle() const override;
    // A QMap holds one value per key, so inserting a second font under the same key replaces the
    // first. The same goes for the palettes below.
    QMap<QString, QFont> getFontList() const override;
    QMap<QString, QPalette> getPaletteList() const override;

    bool drawHighDpiAreaDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawHighDpiWindowClientDockMarker(
            QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // Qt has a separate primitive element for each arrow direction, such as PE_IndicatorArrowUp
    // and PE_IndicatorArrowDown, so the direction arrives in pe and not in the option.
    bool drawIndicatorArrow(
            QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorRadioButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorMenuCheckMark(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorTabClose(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarHandle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameDockWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // A complex option adds the masks of present and active sub-controls to the plain option.
    // Fields of the concrete type need a qstyleoption_cast, which gives null when the option is of
    // another type.
    bool drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSlider(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawProgressBarContents(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // The band behind the unselected tabs of a contextual group.
    QColor contextBand(const QColor &context, const QPalette &palette) const;
    bool drawMenuBarEmptyArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawShapedFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawSplitter(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // The element tells the two ends of the bar apart: CE_ScrollBarAddLine or CE_ScrollBarSubLine
    // here, and the matching page elements in the next method.
    bool drawScrollBarAddSubLine(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarAddSubPage(
            QStyle::ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarSlider(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTabShapeLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    QRect dockSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const override;
    QPixmap dockStandardPixmap(QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override;
    QColor titleBarFrameColor(const QPalette &palette, bool active, bool flag) const override;

    // Takes no argument, so a caller cannot name the wanted theme in the call.
    void updateTheme();
    // Name and image state of an arrow picture, or an empty name to let the engine answer.
    QString arrowPixmapName(
            QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w, ImageState *state) const;

    // Has no initialiser here, so its first value can come only from the constructor. It is
    // public, so code outside the class can assign it without passing through updateTheme().
    VisualStudio2019Style::Theme theme;

private:
    // Deletes the copy constructor and the assignment operator; a QObject has an identity of its
    // own and cannot be copied.
    Q_DISABLE_COPY(VisualStudio2019StylePrivate)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_VISUALSTUDIO2019STYLE_P_H
