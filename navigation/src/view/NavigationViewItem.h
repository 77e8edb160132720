#ifndef VORLIN_NAVIGATIONVIEWITEM_H
#define VORLIN_NAVIGATIONVIEWITEM_H

#include <VorlinPathweave/NavigationButton.h>

VORLIN_BEGIN_NAMESPACE

class NavigationView;
class NavigationViewItemPrivate;
class NavigationViewPageItemPrivate;
class NavigationViewWidgetItemPrivate;

// A row of a navigation view: an icon column, a text and the selection mark of the current page.
class VORLIN_PATHWEAVE_EXPORT NavigationViewItem : public NavigationItem
{
    Q_OBJECT
public:
    NavigationViewItem(NavigationView *view, const QIcon &icon, const QString &text);
    ~NavigationViewItem() override;

    NavigationView *view() const;
    QWidget *menu() const;
    void setMenu(QWidget *menu);
    bool isDestroying() const;

    QSize sizeHint() const override;
    void actionChanged() override;

protected:
    NavigationViewItem(NavigationViewItemPrivate &d, NavigationView *view, const QIcon &icon, const QString &text);
    void paintEvent(QPaintEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationViewItem)
    Q_DISABLE_COPY(NavigationViewItem)
};

// Owns a page and shows it in the view's frame when clicked.
class VORLIN_PATHWEAVE_EXPORT NavigationViewPageItem : public NavigationViewItem
{
    Q_OBJECT
public:
    NavigationViewPageItem(NavigationView *view, const QIcon &icon, const QString &text, QWidget *page);
    NavigationViewPageItem(NavigationView *view, SegoeMDL2Font::IconSymbol symbol, const QString &text, QWidget *page);
    ~NavigationViewPageItem() override;

    QWidget *page() const;
    void setPage(QWidget *page);
    TransitionMode transition() const;
    void setTransition(TransitionMode mode);
    void acceptClick() override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationViewPageItem)
    Q_DISABLE_COPY(NavigationViewPageItem)
};

// Hosts a widget right of its icon column.
class VORLIN_PATHWEAVE_EXPORT NavigationViewWidgetItem : public NavigationViewItem
{
    Q_OBJECT
public:
    NavigationViewWidgetItem(NavigationView *view, const QIcon &icon, QWidget *widget);
    NavigationViewWidgetItem(NavigationView *view, SegoeMDL2Font::IconSymbol symbol, QWidget *widget);
    ~NavigationViewWidgetItem() override;

    QWidget *widget() const;
    void setWidget(QWidget *widget);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VORLIN_DECLARE_PRIVATE(NavigationViewWidgetItem)
    Q_DISABLE_COPY(NavigationViewWidgetItem)
};

class VORLIN_PATHWEAVE_EXPORT NavigationViewItemGroup : public NavigationViewItem
{
    Q_OBJECT
public:
    NavigationViewItemGroup(NavigationView *view, const QIcon &icon, const QString &text);
    NavigationViewItemGroup(NavigationView *view, SegoeMDL2Font::IconSymbol symbol, const QString &text);
};

class VORLIN_PATHWEAVE_EXPORT NavigationViewItemHeader : public NavigationViewItem
{
    Q_OBJECT
public:
    explicit NavigationViewItemHeader(NavigationView *view);
};

class VORLIN_PATHWEAVE_EXPORT NavigationViewItemSeparator : public NavigationViewItem
{
    Q_OBJECT
public:
    explicit NavigationViewItemSeparator(NavigationView *view);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONVIEWITEM_H
