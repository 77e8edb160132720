/*
 * Extends the history-keeping navigation frame with a strip of tabs, and offers a view built
 * around such a frame. The frame overrides the base class's hooks for navigating, layout and page
 * area, so tabs follow each successful navigation and pages are placed below the strip. Closing a
 * tab also takes its page out of the history.
 */
#ifndef VORLIN_NAVIGATIONEDGEFRAME_H
#define VORLIN_NAVIGATIONEDGEFRAME_H

#include <VorlinPathweave/NavigationFrame.h>
#include <VorlinPathweave/NavigationView.h>

VORLIN_BEGIN_NAMESPACE

class NavigationEdgeFramePrivate;
class NavigationTabBar;

// A navigation frame that also lists the pages it has shown as tabs above the page area.
class VORLIN_PATHWEAVE_EXPORT NavigationEdgeFrame : public NavigationFrame
{
    Q_OBJECT
    Q_PROPERTY(bool addPageButtonVisible READ isAddPageButtonVisible WRITE setAddPageButtonVisible)
    Q_PROPERTY(bool expandButtonVisible READ isExpandButtonVisible WRITE setExpandButtonVisible)
public:
    explicit NavigationEdgeFrame(QWidget *parent = nullptr);
    ~NavigationEdgeFrame() override;

    bool isAddPageButtonVisible() const;
    void setAddPageButtonVisible(bool visible);
    bool isExpandButtonVisible() const;
    void setExpandButtonVisible(bool visible);
    bool isExpanded() const;

    // Updates the tabs and nothing else; it does not navigate.
    void pageAdded(QWidget *page, const QString &title, const QIcon &icon);
    // Takes away the tab alone; closePage removes the history entries too.
    void pageRemoved(QWidget *page);
    // Cannot be undone: afterwards setCurrentPage does nothing.
    void setDestroyed();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setExpanded(bool expanded);
    void setCurrentPage(int index);
    void closePage(int index);

Q_SIGNALS:
    // A mere request: the receiver has to create a page and navigate to it.
    void pageRequested();

protected:
    void updateLayout() override;
    bool navigateInternal(QWidget *page, const QString &title, const QIcon &icon, TransitionMode mode) override;
    QRect getPageRect() const override;
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    // The base class connects to its own virtual slot, so this override is reached without another
    // connection.
    void pageDestroyed(QObject *obj) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationEdgeFrame)
    Q_DISABLE_COPY(NavigationEdgeFrame)
};

// A navigation view whose frame is an edge frame.
class VORLIN_PATHWEAVE_EXPORT NavigationEdgeView : public NavigationView
{
    Q_OBJECT
public:
    explicit NavigationEdgeView(QWidget *parent = nullptr);
    ~NavigationEdgeView() override;
    NavigationEdgeFrame *frame() const;

Q_SIGNALS:
    void newTab();

private:
    Q_DISABLE_COPY(NavigationEdgeView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONEDGEFRAME_H
