#include "common/NavigationHelpers_p.h"

#include <QtCore/QHash>
#include <QtCore/QtMath>

#include <cmath>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStatusBar>

#include <VorlinBase/StyleHelper.h>

#include "common/NavigationMaterialWidget.h"

static void vln_initNavigationResources()
{
    Q_INIT_RESOURCE(vln_navigation_images);
}

VORLIN_BEGIN_NAMESPACE

const char *getPathloomVersion()
{
    return "5.0.0";
}

NavigationMaterialWidget::NavigationMaterialWidget(QWidget *parent) : MaterialWidget(parent, Qt::WindowFlags()) { }

NavigationMaterialWidget::~NavigationMaterialWidget() = default;

namespace NavigationHelpers {


QColor readableOn(const QColor &preferred, const QColor &background);

QColor brightTextOn(const QPalette &palette, QPalette::ColorGroup group, const QColor &background)
{
    const QColor bright = palette.color(group, QPalette::BrightText);
    if (vln_contrastRatio(bright, background) >= 3.0)
        return bright;
    return readableOn(palette.color(group, QPalette::WindowText), background);
}

QColor readableOn(const QColor &preferred, const QColor &background)
{
    if (vln_contrastRatio(preferred, background) >= 3.0)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return vln_contrastRatio(black, background) >= vln_contrastRatio(white, background) ? black : white;
}

void ensureResources()
{
    static const bool done = [] {
        vln_initNavigationResources();
        return true;
    }();
    Q_UNUSED(done);
}

const QImage &picture(const char *name)
{
    static QHash<QByteArray, QImage> cache;
    const QByteArray key(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        ensureResources();
        it = cache.insert(key, QImage(QStringLiteral(":/res/NavigationBar/") + QLatin1String(name)));
    }
    return it.value();
}

LayoutArea layoutAreaOf(const QWidget *window)
{
    if (window) {
        if (auto *layout = qobject_cast<CustomLayout *>(window->layout()))
            return layout->customBarArea();
    }
    return CustomLayout::TopArea;
}

QRect paneRectBeside(LayoutArea area, const QRect &bar, const QSize &size)
{
    switch (area) {
    case CustomLayout::LeftArea:
        return QRect(QPoint(bar.right() + 1, bar.top()), QPoint(bar.right() + size.width(), bar.bottom()));
    case CustomLayout::RightArea:
        return QRect(QPoint(bar.left() - size.width(), bar.top()), QPoint(bar.left() - 1, bar.bottom()));
    case CustomLayout::BottomArea:
        return QRect(QPoint(bar.left(), bar.top() - size.height()), QPoint(bar.right(), bar.top() - 1));
    default:
        return QRect(QPoint(bar.left(), bar.bottom() + 1), QPoint(bar.right(), bar.bottom() + size.height()));
    }
}

QRect clientRectOf(QWidget *window)
{
    if (!window)
        return QRect();
    const QMargins m = window->contentsMargins();
    QRect r = window->rect().adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        r.setBottom(r.bottom() - main->statusBar()->height());
        if (QWidget *menu = main->menuWidget())
            r.setTop(r.top() + menu->height());
        return r;
    }
    if (auto *layout = qobject_cast<CustomLayout *>(window->layout())) {
        if (QStatusBar *status = layout->statusBar())
            r.setBottom(r.bottom() - status->height());
        if (QWidget *menu = layout->menuBar())
            r.setTop(r.top() + menu->height());
        if (QWidget *bar = layout->customBar()) {
            switch (layout->customBarArea()) {
            case CustomLayout::RightArea:
                r.setRight(r.right() - bar->width());
                break;
            case CustomLayout::BottomArea:
                r.setBottom(r.bottom() - bar->height());
                break;
            case CustomLayout::LeftArea:
                r.setLeft(r.left() + bar->width());
                break;
            default:
                r.setTop(r.top() + bar->height());
                break;
            }
        }
    }
    return r;
}

void paintSelectionRect(QPainter *painter, const QRect &rect, bool highlighted, bool pressed)
{
    if (!pressed && !highlighted)
        return;
    const QColor color = pressed ? QColor(Qt::darkGray) : QColor(Qt::gray);
    painter->setOpacity(0.3);
    painter->fillRect(rect, color);
    painter->setPen(QPen(color, 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter->setOpacity(0.4);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
    painter->setOpacity(1.0);
}

} // namespace NavigationHelpers

VORLIN_END_NAMESPACE
