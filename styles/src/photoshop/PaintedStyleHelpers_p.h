#ifndef VORLIN_PAINTEDSTYLEHELPERS_P_H
#define VORLIN_PAINTEDSTYLEHELPERS_P_H

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QPainter;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class CommonStylePrivate;
class DockTitleBarStyleOption;

// Three rows of dots in a movable panel's grip, drawn from the bottom row up.
void vln_drawDottedGrip(QPainter *p, const QRect &grip, const QColor &color, const QWidget *w);

// Fill, optional grip, icon and caption of a docking-library title bar.
void vln_drawDockTitleBarCaption(const CommonStylePrivate *d, const DockTitleBarStyleOption *opt, QPainter *p,
        const QWidget *w, bool withGrip, Qt::TextElideMode elide);

VORLIN_END_NAMESPACE

#endif // VORLIN_PAINTEDSTYLEHELPERS_P_H
