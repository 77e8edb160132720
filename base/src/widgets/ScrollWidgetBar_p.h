#ifndef VORLIN_SCROLLWIDGETBAR_P_H
#define VORLIN_SCROLLWIDGETBAR_P_H

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>

#include "widgets/ScrollWidgetBar.h"

VORLIN_BEGIN_NAMESPACE

class AbstractScrollWidgetBarPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(AbstractScrollWidgetBar)
    virtual ~AbstractScrollWidgetBarPrivate() = default;

    int axisLength(const QSize &size) const { return orientation == Qt::Horizontal ? size.width() : size.height(); }
    int crossLength(const QSize &size) const { return orientation == Qt::Horizontal ? size.height() : size.width(); }
    int availableLength() const;
    void placeButton(ScrollWidgetBarButton *button, bool visible, bool enabled);
    // One step back or forward, as the scroll buttons do; ignored while a step is running.
    void step(bool backward);

    // The scroll buttons and the view are handed out and may be deleted by the
    // application: a deleted button is made again when the bar needs it.
    ScrollWidgetBarButton *button(bool next) const;

    AbstractScrollWidgetBar *vln_q_ptr = nullptr;
    mutable QPointer<ScrollWidgetBarButton> prevButton;
    mutable QPointer<ScrollWidgetBarButton> nextButton;
    Qt::Orientation orientation = Qt::Horizontal;
    bool stepByColumn = false;
    int firstColumn = 0;
    int laidOutFirstColumn = 0;
    int endColumn = 0;
    mutable QPointer<QWidget> viewWidget;
    int pageIndent = -1;
    QMargins margins;
    int itemIndent = 20;
    QPropertyAnimation *animation = nullptr;
    int maxViewItemCount = 0;
    bool scrollButtonsBeside = false;
};

class ScrollWidgetBarPrivate : public AbstractScrollWidgetBarPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(ScrollWidgetBar)

    // Handed over by the application, which may delete them at any time.
    QList<QPointer<QWidget>> widgets;
    void dropDeadWidgets() const;
    // Deaths of listed widgets not yet swept out: the accessors are asked once per column while
    // lists are built, and sweeping every time made that quadratic.
    mutable int deathsToSweep = 0;
    int updateCount = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_SCROLLWIDGETBAR_P_H
