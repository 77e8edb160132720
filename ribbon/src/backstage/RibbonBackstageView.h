#ifndef VORLIN_RIBBONBACKSTAGEVIEW_H
#define VORLIN_RIBBONBACKSTAGEVIEW_H

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

class QWidgetAction;

VORLIN_BEGIN_NAMESPACE

class RibbonBackstageViewPrivate;

// The full-window view that the application button opens instead of a menu:
// a command column on the left and the active page beside it.
class VORLIN_RIBBON_EXPORT RibbonBackstageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool closePrevented READ isClosePrevented WRITE setClosePrevented)
public:
    explicit RibbonBackstageView(QWidget *parent = nullptr);
    ~RibbonBackstageView() override;

    using QWidget::addAction;
    QAction *addAction(const QIcon &icon, const QString &text);
    QAction *addSeparator();
    QWidgetAction *addPage(QWidget *widget);

    QWidget *activePage() const;
    void setActivePage(QWidget *widget);
    bool isClosePrevented() const;
    void setClosePrevented(bool prevent);
    QRect menuGeometry() const;
    QRect actionGeometry(QAction *action) const;

public Q_SLOTS:
    void open();

Q_SIGNALS:
    void aboutToShow();
    void aboutToHide();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    RibbonBackstageViewPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonBackstageView)
    Q_DISABLE_COPY(RibbonBackstageView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGEVIEW_H
