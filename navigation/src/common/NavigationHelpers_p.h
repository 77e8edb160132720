#ifndef VORLIN_NAVIGATIONHELPERS_P_H
#define VORLIN_NAVIGATIONHELPERS_P_H

#include <QtCore/QRect>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>
#include <VorlinBase/CustomLayout.h>

#include "common/NavigationDefines.h"

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

using LayoutArea = CustomLayout::LayoutArea;

namespace NavigationHelpers {

// The custom-bar area of the window's CustomLayout; top for anything else.
VORLIN_PATHWEAVE_EXPORT LayoutArea layoutAreaOf(const QWidget *window);
inline int extentAlong(Qt::Orientation orientation, const QSize &size)
{
    return orientation == Qt::Horizontal ? size.width() : size.height();
}
// A rectangle of the size against the inner side of a bar in that area, across the bar's whole extent.
VORLIN_PATHWEAVE_EXPORT QRect paneRectBeside(LayoutArea area, const QRect &bar, const QSize &size);
// What a window leaves for content once its bars are taken away.
VORLIN_PATHWEAVE_EXPORT QRect clientRectOf(QWidget *window);
VORLIN_PATHWEAVE_EXPORT void paintSelectionRect(QPainter *painter, const QRect &rect, bool highlighted, bool pressed);
// The bright text colour of the palette when it reads on the background (3:1 at least), else the window
// text colour: most palettes keep their bright text for dark backgrounds.
QColor brightTextOn(const QPalette &palette, QPalette::ColorGroup group, const QColor &background);
// The preferred colour when it reads on the background (3:1 at least), else black or white, whichever reads better.
QColor readableOn(const QColor &preferred, const QColor &background);
// Makes the ":/res/NavigationBar/" pictures available (once per process).
VORLIN_PATHWEAVE_EXPORT void ensureResources();
// A picture of the library, loaded once per process.
const QImage &picture(const char *name);

} // namespace NavigationHelpers

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONHELPERS_P_H
