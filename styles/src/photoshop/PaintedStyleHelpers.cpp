#include "photoshop/PaintedStyleHelpers_p.h"
#include "style/CommonStyle_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QListView>
#include <QtWidgets/QTreeView>

VORLIN_BEGIN_NAMESPACE

void vln_drawDottedGrip(QPainter *p, const QRect &grip, const QColor &color, const QWidget *w)
{
    const int g = CommonStylePrivate::dpiScaled(4, w);
    const int h = CommonStylePrivate::dpiScaled(2, w);
    const QPen saved = p->pen();
    p->setPen(QPen(color, CommonStylePrivate::dpiScaled(1, w)));
    const int y0 = (grip.top() + grip.bottom()) / 2 + h + 1;
    // the last dot of a row is the first one that reaches its limit
    auto row = [&](int y, int start, int limit, int offset) {
        if (limit <= 0)
            return;
        for (int x = start;; x += g) {
            p->drawPoint(x, y);
            if (x - offset >= limit)
                break;
        }
    };
    row(y0, grip.left(), grip.right() - g, 0);
    row(y0 - h, grip.left() + g / 2, grip.right() - 2 * g, g / 2);
    row(y0 - 2 * h, grip.left(), grip.right() - g, 0);
    p->setPen(saved);
}

QRect vln_turnTabNorth(QPainter *p, const QRect &rect, QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        // turned by 270 degrees and mirrored: the axes swap
        p->translate(rect.left(), rect.top());
        p->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
        return QRect(0, 0, rect.height(), rect.width());
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        p->translate(rect.right() + 1, rect.top());
        p->rotate(90);
        return QRect(0, 0, rect.height(), rect.width());
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        // turned by 180 degrees and mirrored: upside down
        p->translate(rect.left(), rect.top() + rect.height());
        p->scale(1, -1);
        return QRect(0, 0, rect.width(), rect.height());
    default:
        break;
    }
    return rect;
}

void vln_drawSubMenuArrow(const QStyle *proxy, const QStyleOptionMenuItem *mi, const QRect &box, bool selected,
        QPainter *p, const QWidget *w)
{
    QStyleOptionMenuItem arrow(*mi);
    arrow.rect = QStyle::visualRect(mi->direction, mi->rect, box);
    arrow.state = (mi->state & QStyle::State_Enabled) ? QStyle::State_Enabled : QStyle::State_None;
    if (selected)
        arrow.palette.setColor(QPalette::WindowText, mi->palette.color(QPalette::HighlightedText));
    proxy->drawPrimitive(
            mi->direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight, &arrow,
            p, w);
}

bool vln_polishViewsAndTabBars(QWidget *widget)
{
    if (qobject_cast<QListView *>(widget) || qobject_cast<QTreeView *>(widget)) {
        static_cast<QAbstractItemView *>(widget)->viewport()->setAttribute(Qt::WA_Hover);
        return true;
    }
    if (QTabBar *tabBar = qobject_cast<QTabBar *>(widget)) {
        tabBar->setExpanding(false);
        return true;
    }
    return false;
}

void vln_drawDockTitleBarCaption(const CommonStylePrivate *d, const DockTitleBarStyleOption *opt, QPainter *p,
        const QWidget *w, bool withGrip, Qt::TextElideMode elide)
{
    p->fillRect(opt->rect, opt->palette.color(QPalette::Window));
    if (withGrip && opt->gripRect.isValid())
        vln_drawDottedGrip(p, opt->gripRect, opt->palette.color(QPalette::Dark), w);
    QRect iconRect, textRect, buttonRect;
    d->dockWidgetTitleLayout(opt, w, iconRect, textRect, buttonRect);
    if (!opt->icon.isNull())
        opt->icon.paint(p, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    const QString title = opt->fontMetrics.elidedText(opt->title, elide, textRect.width() - 6);
    textRect.setLeft(textRect.left() + 6);
    d->vln_q_ptr->proxy()->drawItemText(p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            opt->palette, true, title, QPalette::WindowText);
}

VORLIN_END_NAMESPACE
