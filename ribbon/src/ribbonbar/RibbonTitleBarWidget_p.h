#ifndef VORLIN_RIBBONTITLEBARWIDGET_P_H
#define VORLIN_RIBBONTITLEBARWIDGET_P_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

#include "ribbonbar/RibbonBar.h"
#include "search/RibbonSearchBar.h"

class QHBoxLayout;
class QSpacerItem;

VORLIN_BEGIN_NAMESPACE

class ContextualTab;
class RibbonSearchBar;

// The title-area row: quick access bar at the left, the contextual tab headers, the window title,
// the search box, then the simplified-mode switch and the title buttons at the right. Without the
// frame theme it sits at the top of the bar; with it the window's title bar hosts it.
class VORLIN_RIBBON_EXPORT RibbonTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonTitleBarWidget(RibbonBar *bar);
    ~RibbonTitleBarWidget() override;

    RibbonBar *ribbonBar() const { return m_bar; }
    RibbonSearchBar *searchBar() const { return m_searchBar; }
    void addWidgetToLeftSide(QWidget *widget);
    void addWidgetToRightSide(QWidget *widget);
    void removeWidget(QWidget *widget);
    // The title-area step of the bar's layout pass: host, font, palette and the quick access bar.
    void updateParent();
    void updateLayout();
    void copyTabBarPalette();

    RibbonBar::SearchBarAppearance searchBarAppearance() const { return m_appearance; }
    void setSearchBarAppearance(RibbonBar::SearchBarAppearance appearance);

    QString titleText() const;
    QRect titleRect() const;
    QRect contextualAreaRect() const;
    const QList<ContextualTab *> &contextualTabs() const { return m_contextualTabs; }

    // The bar a widget belongs to, also when it lives in the window's title bar.
    static RibbonBar *findRibbonBar(const QWidget *widget);
    // Applies the frame theme and acrylic settings to the window title bar of the bar's window.
    static void applyWindowTitleBarSettings(RibbonBar *bar);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QObject *watchedObject() const;
    void clearContextualTabs();
    QList<QRect> headerRects() const;
    void fitTitle();
    void updateTitle();
    void layOutRow();

    RibbonBar *m_bar;
    QHBoxLayout *m_layout;
    QSpacerItem *m_contextualSpacer;
    QSpacerItem *m_titleSpacer;
    QPointer<RibbonSearchBar> m_searchBar;
    QSpacerItem *m_searchSpacer;
    RibbonBar::SearchBarAppearance m_appearance = RibbonBar::SearchBarHidden;
    // The search box is out of the row because the headers leave it no room (not by its appearance).
    bool m_searchSqueezed = false;
    QList<ContextualTab *> m_contextualTabs;
    QPointer<QObject> m_watched;
    QPointer<QWidget> m_scrollView;
    mutable QString m_windowTitle;
    mutable bool m_titleDirty = true;
};

VORLIN_END_NAMESPACE

// A button of the title area; its action is the caller's.
class VORLIN_RIBBON_EXPORT RibbonTitleBarButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonTitleBarButton(Vorlin::RibbonTitleBarWidget *titleArea);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Vorlin::RibbonTitleBarWidget *m_titleArea;
};

#endif // VORLIN_RIBBONTITLEBARWIDGET_P_H
