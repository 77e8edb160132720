#include "backstage/RibbonBackstageView.h"

#include <QtWidgets/QWidgetAction>

VORLIN_BEGIN_NAMESPACE

class RibbonBackstageViewPrivate : public QObject
{
public:
    QWidget *activePage = nullptr;
    bool closePrevented = false;
};

RibbonBackstageView::RibbonBackstageView(QWidget *parent)
    : QWidget(parent), vln_d_ptr(new RibbonBackstageViewPrivate)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setVisible(false);
}

RibbonBackstageView::~RibbonBackstageView() { delete vln_d_ptr; }

QAction *RibbonBackstageView::addAction(const QIcon &icon, const QString &text)
{
    QAction *action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}

QAction *RibbonBackstageView::addSeparator()
{
    QAction *action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

QWidgetAction *RibbonBackstageView::addPage(QWidget *widget)
{
    QWidgetAction *action = new QWidgetAction(this);
    action->setDefaultWidget(widget);
    action->setText(widget->windowTitle());
    QWidget::addAction(action);
    return action;
}

QWidget *RibbonBackstageView::activePage() const { return vln_d_ptr->activePage; }
void RibbonBackstageView::setActivePage(QWidget *widget) { vln_d_ptr->activePage = widget; }
bool RibbonBackstageView::isClosePrevented() const { return vln_d_ptr->closePrevented; }
void RibbonBackstageView::setClosePrevented(bool prevent) { vln_d_ptr->closePrevented = prevent; }
QRect RibbonBackstageView::menuGeometry() const { return QRect(); }
QRect RibbonBackstageView::actionGeometry(QAction *action) const
{
    Q_UNUSED(action);
    return QRect();
}

void RibbonBackstageView::open()
{
    ensurePolished();
    setVisible(true);
}

bool RibbonBackstageView::event(QEvent *event) { return QWidget::event(event); }
bool RibbonBackstageView::eventFilter(QObject *watched, QEvent *event) { return QWidget::eventFilter(watched, event); }
void RibbonBackstageView::wheelEvent(QWheelEvent *event) { QWidget::wheelEvent(event); }
void RibbonBackstageView::paintEvent(QPaintEvent *event) { QWidget::paintEvent(event); }
void RibbonBackstageView::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }
void RibbonBackstageView::actionEvent(QActionEvent *event) { QWidget::actionEvent(event); }
void RibbonBackstageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Q_EMIT aboutToShow();
}
void RibbonBackstageView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT aboutToHide();
}

VORLIN_END_NAMESPACE
