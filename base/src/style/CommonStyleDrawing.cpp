#include "style/CommonStyle_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

// Default drawing of the suite's elements: every operation declines until its
// drawing is written, so the dispatcher falls back to the Qt style.

VORLIN_BEGIN_NAMESPACE

bool CommonStylePrivate::drawGuideDiamondFrameShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawGuideDiamondSubControl(
        QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(sc);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawHighDpiWindowDockMarker(
        QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(sc);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawHighDpiArrowDockMarker(
        QStyle::SubControl sc, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(sc);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawIndicatorTabClose(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawDockWidgetPhantom(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawFrameFocusRect(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawFrameDockWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawFrameMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawPanelButtonCommand(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawFrameStatusBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawMdiControls(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawScrollBarTransient(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawTabBarTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawSplitter(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawProgressBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawProgressBarContents(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawProgressBarLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToolBoxTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToolBoxTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawTabBarTabShape(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBarArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBarFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonFrameGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonFrameGallery(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSystemMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSysFramePagePopupList(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSysFramePagePopup(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonPanelButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonOptionButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBackstageFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBackstagePanelButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonGroupScrollButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawWorkspace(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSliderButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToolCustomizeButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonKeyTip(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonTabBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonTabShapeLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonContextualTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonGroupLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSysMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSysRecentFileItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonGalleryItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBackstageMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBackstageButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonReducedGroup(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawOfficePopupSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonTitleBarButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawGuideDiamond(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawNavigationBackButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToggleSwitch(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawGridHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonSystemButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonTitleBarWidget(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonGalleryButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawRibbonBackstageButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawDockAutoHideFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

QRect CommonStylePrivate::ribbonSubControlRect(
        QStyle::ComplexControl cc, const QStyleOptionComplex *opt, QStyle::SubControl sc, const QWidget *w) const
{
    Q_UNUSED(cc);
    Q_UNUSED(opt);
    Q_UNUSED(sc);
    Q_UNUSED(w);
    return QRect();
}

QRect CommonStylePrivate::guideDiamondSubControlRect(
        QStyle::ComplexControl cc, const QStyleOptionComplex *opt, QStyle::SubControl sc, const QWidget *w) const
{
    Q_UNUSED(cc);
    Q_UNUSED(opt);
    Q_UNUSED(sc);
    Q_UNUSED(w);
    return QRect();
}

QSize CommonStylePrivate::ribbonSizeFromContents(
        QStyle::ContentsType ct, const QStyleOption *opt, const QSize &size, const QWidget *w) const
{
    Q_UNUSED(ct);
    Q_UNUSED(opt);
    Q_UNUSED(size);
    Q_UNUSED(w);
    return QSize(-1, -1);
}

QSize CommonStylePrivate::gridSizeFromContents(
        QStyle::ContentsType ct, const QStyleOption *opt, const QSize &size, const QWidget *w) const
{
    Q_UNUSED(ct);
    Q_UNUSED(opt);
    Q_UNUSED(size);
    Q_UNUSED(w);
    return QSize(-1, -1);
}

QSize CommonStylePrivate::guideDiamondSizeFromContents(
        const QStyleOption *opt, const QSize &size, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(size);
    Q_UNUSED(w);
    return QSize(-1, -1);
}

QSize CommonStylePrivate::toggleSwitchSizeFromContents(
        const QStyleOption *opt, const QSize &size, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(size);
    Q_UNUSED(w);
    return QSize(-1, -1);
}

QSize CommonStylePrivate::ribbonButtonSizeFromContents(
        const QStyleOption *opt, const QSize &size, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(size);
    Q_UNUSED(w);
    return QSize(-1, -1);
}

QRect CommonStylePrivate::ribbonSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(se);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QRect();
}

QRect CommonStylePrivate::navigationEdgeSubElementRect(
        QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(se);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QRect();
}

QRect CommonStylePrivate::dockSubElementRect(QStyle::SubElement se, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(se);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QRect();
}

QPixmap CommonStylePrivate::ribbonStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(sp);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QPixmap();
}

QPixmap CommonStylePrivate::dockStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(sp);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QPixmap();
}

QPixmap CommonStylePrivate::navigationStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    Q_UNUSED(sp);
    Q_UNUSED(opt);
    Q_UNUSED(w);
    return QPixmap();
}

void CommonStylePrivate::drawHighlightButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
}

void CommonStylePrivate::drawMenuItemSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
}

bool CommonStylePrivate::drawGalleryItem(const RibbonGalleryItemStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::paintAnimation(
        TypePaint type, int element, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(type);
    Q_UNUSED(element);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

QPixmap CommonStylePrivate::standardPixmap(const QString &name, ImageState state, const QWidget *widget) const
{
    Q_UNUSED(name);
    Q_UNUSED(state);
    Q_UNUSED(widget);
    return QPixmap();
}

void CommonStylePrivate::updateStandardPixmap(const QString &name, const QWidget *widget) const
{
    Q_UNUSED(name);
    Q_UNUSED(widget);
}

QPixmap CommonStylePrivate::loadIcon(const QString &name, const QColor &color, const QWidget *widget) const
{
    Q_UNUSED(name);
    Q_UNUSED(color);
    Q_UNUSED(widget);
    return QPixmap();
}

QPixmap CommonStylePrivate::loadIcon(const QString &name, const QWidget *widget)
{
    Q_UNUSED(name);
    Q_UNUSED(widget);
    return QPixmap();
}

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &image, const QSize &size,
        const QMargins &margins, const QColor &color) const
{
    Q_UNUSED(className);
    Q_UNUSED(image);
    Q_UNUSED(size);
    Q_UNUSED(margins);
    Q_UNUSED(color);
    return QPixmap();
}

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &image, const QSize &size,
        int index, int count, const QMargins &margins, const QColor &color) const
{
    Q_UNUSED(className);
    Q_UNUSED(image);
    Q_UNUSED(size);
    Q_UNUSED(index);
    Q_UNUSED(count);
    Q_UNUSED(margins);
    Q_UNUSED(color);
    return QPixmap();
}

bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect,
        QPainter *p, const QMargins &margins, const QColor &color) const
{
    Q_UNUSED(className);
    Q_UNUSED(image);
    Q_UNUSED(rect);
    Q_UNUSED(p);
    Q_UNUSED(margins);
    Q_UNUSED(color);
    return false;
}

bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect,
        QPainter *p, int index, int count, const QMargins &margins, const QColor &color) const
{
    Q_UNUSED(className);
    Q_UNUSED(image);
    Q_UNUSED(rect);
    Q_UNUSED(p);
    Q_UNUSED(index);
    Q_UNUSED(count);
    Q_UNUSED(margins);
    Q_UNUSED(color);
    return false;
}

QPixmap CommonStylePrivate::scale(int width, int height, const QPixmap &pixmap, const QMargins &margins)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    Q_UNUSED(pixmap);
    Q_UNUSED(margins);
    return QPixmap();
}

QRect CommonStylePrivate::sourceRectImage(const QRect &rect, int index, int count)
{
    Q_UNUSED(rect);
    Q_UNUSED(index);
    Q_UNUSED(count);
    return QRect();
}

QPixmap CommonStylePrivate::preparePixmap(
        const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state, const QWidget *widget)
{
    Q_UNUSED(icon);
    Q_UNUSED(size);
    Q_UNUSED(mode);
    Q_UNUSED(state);
    Q_UNUSED(widget);
    return QPixmap();
}

void CommonStylePrivate::drawIcon(const QPixmap &pixmap, QPainter *p, const QRect &rect) const
{
    Q_UNUSED(pixmap);
    Q_UNUSED(p);
    Q_UNUSED(rect);
}

void CommonStylePrivate::drawIconDp(const QPixmap &pixmap, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(pixmap);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
}

void CommonStylePrivate::initStandardImages() { }

void CommonStylePrivate::drawTitleBarText(QPainter *p, const QRect &rect, const QColor &color, const QString &text)
{
    Q_UNUSED(p);
    Q_UNUSED(rect);
    Q_UNUSED(color);
    Q_UNUSED(text);
}

void CommonStylePrivate::drawfillTitleBar(const QStyleOption *opt, QPainter *p, const QWidget *w,
        const QColor &frameColor, const QColor &windowColor) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    Q_UNUSED(frameColor);
    Q_UNUSED(windowColor);
}

void CommonStylePrivate::tabBarTabLayout(
        const QStyleOptionTab *opt, const QWidget *w, QRect *textRect, QRect *iconRect) const
{
    Q_UNUSED(opt);
    Q_UNUSED(w);
    Q_UNUSED(textRect);
    Q_UNUSED(iconRect);
}

QMargins CommonStylePrivate::menuFrameMargins(const QWidget *menu)
{
    Q_UNUSED(menu);
    return QMargins();
}

bool CommonStylePrivate::canWordWrap(const QRect &rect, const QFontMetrics &fm, const QString &text, int *lineHeight)
{
    Q_UNUSED(rect);
    Q_UNUSED(fm);
    Q_UNUSED(text);
    Q_UNUSED(lineHeight);
    return false;
}

bool CommonStylePrivate::drawIndicatorArrowDp(
        QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(pe);
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

bool CommonStylePrivate::drawToolButtonLabelDp(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    Q_UNUSED(w);
    return false;
}

void CommonStylePrivate::dockWidgetTitleLayout(
        const QStyleOptionDockWidget *opt, const QWidget *w, QRect &iconRect, QRect &titleRect, QRect &buttonRect) const
{
    Q_UNUSED(opt);
    Q_UNUSED(w);
    Q_UNUSED(iconRect);
    Q_UNUSED(titleRect);
    Q_UNUSED(buttonRect);
}

void CommonStylePrivate::gridHeaderSectionLayout(const GridHeaderStyleOption *opt, const QWidget *w, QRect &captionRect,
        QRect &iconRect, QRect &sortRect, QRect &checkRect, QRect &filterRect, QRect &menuRect) const
{
    Q_UNUSED(opt);
    Q_UNUSED(w);
    Q_UNUSED(captionRect);
    Q_UNUSED(iconRect);
    Q_UNUSED(sortRect);
    Q_UNUSED(checkRect);
    Q_UNUSED(filterRect);
    Q_UNUSED(menuRect);
}

VORLIN_END_NAMESPACE
