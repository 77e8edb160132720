#ifndef VORLIN_PAINTEDSTYLEHELPERS_P_H
#define VORLIN_PAINTEDSTYLEHELPERS_P_H

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <VorlinGlobal/VorlinGlobal.h>

#include "style/StyleHelper.h"

QT_BEGIN_NAMESPACE
class QPainter;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class CommonStylePrivate;
class DockTitleBarStyleOption;

// The colour helpers of the drawing code, on a colour's RGB value.
inline QColor vln_pale(const QColor &c, double x)
{
    return QColor::fromRgb(StyleHelper::colorMakePale(c.rgb(), x));
}

inline QColor vln_lighten(const QColor &c, double x)
{
    return QColor::fromRgb(StyleHelper::colorMakeLighter(c.rgb(), x));
}

inline QColor vln_darken(const QColor &c, double x)
{
    return QColor::fromRgb(StyleHelper::colorMakeDarker(c.rgb(), x));
}

// vln_contrastRatio and vln_standOut come with the style helpers of the base library.

// A state colour (hover, selection, press) that a user can tell from the resting colour it
// replaces: where the two are all but one lightness, c moves away from it to the ratio.
QColor vln_visibleAgainst(const QColor &c, const QColor &resting, double ratio);

// The colour among c, black and white that reads best on `background` when c does not reach the ratio.
QColor vln_readableOn(const QColor &c, const QColor &background, double ratio = 4.5);

// A one-colour picture (a mark) recoloured, alpha kept, so that it reaches the ratio on `background`.
QPixmap vln_readablePixmap(const QPixmap &pixmap, const QColor &background, double ratio);

// The smoothing to draw a picture with: none where the painter blows it up by a whole factor (a 1x
// picture on a 2x screen), so that it is doubled pixel for pixel, since smoothing would smear its
// one-pixel lines into a faint blur; `smooth` otherwise.
bool vln_pixmapSmoothing(const QPainter *p, const QPixmap &pixmap, bool smooth);

inline QColor vln_withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The value step between a slider's tick marks: its interval, widened so that no more marks are
// drawn than there are pixels to put them on (a full int range at a step of ten would otherwise
// be hundreds of millions of lines).
inline qint64 vln_tickStep(qint64 minimum, qint64 maximum, qint64 interval, int available)
{
    interval = qMax<qint64>(interval, 1);
    const qint64 places = qMax(available, 1);
    const qint64 range = maximum - minimum;
    if (range / interval > places)
        interval = (range + places - 1) / places;
    return interval;
}

// An option of that type whose version is set.
inline bool vln_isOptionOf(const QStyleOption *opt, QStyleOption::OptionType type)
{
    return opt && opt->version > 0 && opt->type == type;
}

// Mnemonic flags of texts that follow the underline hint.
inline int vln_mnemonicFlags(const QStyle *proxy, const QStyleOption *opt, const QWidget *w)
{
    return Qt::TextShowMnemonic | (proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w) ? 0 : Qt::TextHideMnemonic);
}

// Two-segment check mark of a box of height h with inset k, placed at origin.
inline QPainterPath vln_checkPath(double h, double k, const QPointF &origin)
{
    QPainterPath path;
    path.moveTo(origin + QPointF(0.11 * h + k, 0.47 * h));
    path.lineTo(origin + QPointF(0.5 * h, h - k));
    path.lineTo(origin + QPointF(h - k, k));
    return path;
}

inline bool vln_isTriangularTab(QTabBar::Shape shape)
{
    return shape == QTabBar::TriangularNorth || shape == QTabBar::TriangularSouth || shape == QTabBar::TriangularWest
            || shape == QTabBar::TriangularEast;
}

// Size of a menu item laid out as the painted styles draw it: check column, text, shortcut or
// sub-menu arrow; `base` is the common style's size.
QSize vln_menuItemSize(const QStyle *proxy, const QStyleOptionMenuItem *mi, const QSize &base, const QWidget *w);

// Turns the painter so that a tab of any shape is drawn as a north tab; answers the tab's north rectangle.
QRect vln_turnTabNorth(QPainter *p, const QRect &rect, QTabBar::Shape shape);

// The sub-menu arrow of a menu item in the given box, in the selected text colour when selected.
void vln_drawSubMenuArrow(const QStyle *proxy, const QStyleOptionMenuItem *mi, const QRect &box, bool selected,
        QPainter *p, const QWidget *w);

// Hover on the viewports of list and tree views, tab bars that do not expand; false for other widgets.
bool vln_polishViewsAndTabBars(QWidget *widget);

// Switches a style's theme inside the engine's update bracket; nothing happens for the current theme.
template<class Private, class Theme>
void vln_switchTheme(Private *d, Theme theme)
{
    if (d->theme == theme)
        return;
    d->beginUpdate(true);
    d->theme = theme;
    d->updateTheme();
    d->endUpdate(true);
}

// Three rows of dots in a movable panel's grip, drawn from the bottom row up.
void vln_drawDottedGrip(QPainter *p, const QRect &grip, const QColor &color, const QWidget *w);

// Fill, optional grip, icon and caption of a docking-library title bar.
void vln_drawDockTitleBarCaption(const CommonStylePrivate *d, const DockTitleBarStyleOption *opt, QPainter *p,
        const QWidget *w, bool withGrip, Qt::TextElideMode elide);

VORLIN_END_NAMESPACE

#endif // VORLIN_PAINTEDSTYLEHELPERS_P_H
