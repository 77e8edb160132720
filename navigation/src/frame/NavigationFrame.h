/*
 * Declares a page container whose state lives in a separate private object, reached through a
 * single pointer. Outside code moves through pages by the navigation methods and hears of each
 * step by signal. A subclass can replace the protected virtual methods to change how a step is
 * carried out, where the page lies or how a lost page is handled.
 */
#ifndef VORLIN_NAVIGATIONFRAME_H
#define VORLIN_NAVIGATIONFRAME_H

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>
#include <VorlinPathweave/NavigationDefines.h>

VORLIN_BEGIN_NAMESPACE

class NavigationFramePrivate;

// Shows one borrowed page at a time, keeps a bounded history of the pages shown and animates the steps.
class VORLIN_PATHWEAVE_EXPORT NavigationFrame : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationFrame(QWidget *parent = nullptr);
    ~NavigationFrame() override;

    void navigateTo(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode);
    void navigateTo(QWidget *page, TransitionMode mode = SlideSideTransition);
    void back();
    void forward();
    bool canBack() const;
    bool canForward() const;

    QWidget *page() const;
    QString title() const;
    QIcon icon() const;
    TransitionMode pageTransition() const;

    int historySize() const;
    void setHistorySize(int size);
    int getHistoryIndex(QWidget *page) const;

    void removePage(QWidget *page);
    void clear();

Q_SIGNALS:
    // The flag travels by reference, so a slot can answer through it only over a direct
    // connection, while the emit is still running.
    void aboutToBeNavigated(QWidget *page, bool &cancel);
    void navigated(QWidget *page);

protected:
    NavigationFrame(NavigationFramePrivate &d, QWidget *parent);
    virtual void updateLayout();
    virtual bool navigateInternal(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode);
    virtual QRect getPageRect() const;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    // When QObject::destroyed is emitted, the widget part of a page is already gone, so obj may be
    // compared by address but not used as a QWidget.
    virtual void pageDestroyed(QObject *obj);

protected:
    NavigationFramePrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(NavigationFrame)
    Q_DISABLE_COPY(NavigationFrame)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONFRAME_H
