/*
 * Holds the tab strip's inner parts: the bar, its tabs, its two edge buttons and the frame's
 * private data. The bar creates the tabs and buttons and owns the expanded state, which tabs read
 * back through their bar pointer to choose their size and preview. The frame learns of user
 * actions through the bar's signals.
 */
#ifndef VORLIN_NAVIGATIONEDGEFRAME_P_H
#define VORLIN_NAVIGATIONEDGEFRAME_P_H

#include <QtWidgets/QToolButton>
#include <VorlinBase/AbstractTabBar.h>

#include "frame/NavigationEdgeFrame.h"
#include "frame/NavigationFrame_p.h"

VORLIN_BEGIN_NAMESPACE

class NavigationTabBar;

// The "+" and expand buttons at the right of the tab row.
class VORLIN_PATHWEAVE_EXPORT NavigationEdgeButton : public QToolButton
{
public:
    NavigationEdgeButton(NavigationTabBar *bar, int kind);
    int kind() const { return m_kind; }
    void setKind(int kind);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // 1 to 3 choose a picture from m_icons; another value leaves the button's own icon.
    int m_kind;
    QIcon m_icons[3];
};

// Shows a page's icon and text and, while the bar is expanded, a picture of the page below them.
class VORLIN_PATHWEAVE_EXPORT NavigationTab : public AbstractTab
{
    Q_OBJECT
public:
    NavigationTab(NavigationTabBar *bar, const QIcon &icon, const QString &text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void initStyleOption(StyleOptionTab *option) const override;
    const QPixmap &preview() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NavigationTabBar *m_bar;
    // Mutable because preview() fills it on first use, from within the const initStyleOption.
    mutable QPixmap m_preview;
};

class VORLIN_PATHWEAVE_EXPORT NavigationTabBar : public AbstractTabBar
{
    Q_OBJECT
public:
    explicit NavigationTabBar(QWidget *parent);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void setAddPageButtonVisible(bool visible);
    void setExpandButtonVisible(bool visible);
    NavigationEdgeButton *addPageButton() const { return m_addPageButton; }
    NavigationEdgeButton *expandButton() const { return m_expandButton; }

    AbstractTab *createTab(const QIcon &icon, const QString &text, QObject *object) override;
    void paintTabBarBase(QPainter *painter, QStyleOptionTabBarBase *option) override;

Q_SIGNALS:
    // Emitted after the state has changed, so a receiver may safely call setExpanded with the same
    // value.
    void expanded(bool show);
    void pageRequested();

public Q_SLOTS:
    void addPageButtonClicked();
    void expandButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyExpanded(bool expanded);
    // Starts expanded, so the first tabs come with previews.
    bool m_expanded = true;
    // Both stay null until they are first asked to be visible; check before use.
    QPointer<NavigationEdgeButton> m_addPageButton;
    QPointer<NavigationEdgeButton> m_expandButton;
};

class VORLIN_PATHWEAVE_EXPORT NavigationEdgeFramePrivate : public NavigationFramePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(NavigationEdgeFrame)
    static NavigationEdgeFramePrivate *get(const NavigationEdgeFrame *frame)
    {
        return static_cast<NavigationEdgeFramePrivate *>(NavigationFramePrivate::get(frame));
    }
    // Gives -1 for null and for a page without a tab.
    int tabIndexOf(const QObject *page) const;
    QPointer<NavigationTabBar> tabBar;
    // Once true, tab changes no longer lead to navigation.
    bool tearingDown = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONEDGEFRAME_P_H
