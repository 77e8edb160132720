#ifndef VORLIN_NAVIGATIONVIEW_H
#define VORLIN_NAVIGATIONVIEW_H

#include <QtWidgets/QWidget>

#include <VorlinBase/ScrollWidgetBar.h>
#include <VorlinBase/SegoeMDL2Font.h>
#include <VorlinPathweave/NavigationButton.h>
#include <VorlinPathweave/NavigationMaterialWidget.h>

VORLIN_BEGIN_NAMESPACE

class NavigationFrame;
class NavigationView;
class NavigationViewItem;
class NavigationViewPageItem;
class NavigationViewWidgetItem;
class NavigationViewItemHeader;
class NavigationViewPrivate;
class NavigationViewMenuItemsPrivate;

// The header line with the title across the top of a navigation view's content.
class VORLIN_PATHWEAVE_EXPORT NavigationViewHeader : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationViewHeader(NavigationView *view);
    ~NavigationViewHeader() override;
    QString title() const;
    void setTitle(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NavigationView *m_view;
    QString m_title;
};

class VORLIN_PATHWEAVE_EXPORT NavigationViewBackButton : public NavigationButton
{
    Q_OBJECT
public:
    explicit NavigationViewBackButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class VORLIN_PATHWEAVE_EXPORT NavigationViewMenuButton : public NavigationButton
{
    Q_OBJECT
public:
    explicit NavigationViewMenuButton(QWidget *parent = nullptr);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
};

// The column that lays out and scrolls the view's item widgets.
class VORLIN_PATHWEAVE_EXPORT NavigationViewMenuItemBar : public ScrollWidgetBar
{
    Q_OBJECT
public:
    explicit NavigationViewMenuItemBar(QWidget *parent = nullptr);
};

// The acrylic pane of the item column, the settings item at its bottom.
class VORLIN_PATHWEAVE_EXPORT NavigationViewMenuItems : public NavigationMaterialWidget
{
    Q_OBJECT
public:
    explicit NavigationViewMenuItems(NavigationView *view);
    ~NavigationViewMenuItems() override;
    NavigationViewMenuItemBar *itemBar() const;
    void layoutItems();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    NavigationView *m_view;
    NavigationViewMenuItemBar *m_itemBar;
};

// Side navigation: an item column with back and menu buttons, a header and a frame showing the chosen page.
class VORLIN_PATHWEAVE_EXPORT NavigationView : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationView(QWidget *parent = nullptr, NavigationFrame *frame = nullptr);
    ~NavigationView() override;

    NavigationFrame *frame() const;
    NavigationViewHeader *header() const;
    NavigationViewMenuItems *viewMenuItems() const;

    NavigationViewPageItem *addPageItem(const QIcon &icon, const QString &text, QWidget *page);
    NavigationViewPageItem *addPageItem(SegoeMDL2Font::IconSymbol symbol, const QString &text, QWidget *page);
    NavigationViewWidgetItem *addWidgetItem(const QIcon &icon, QWidget *widget);
    NavigationViewWidgetItem *addWidgetItem(SegoeMDL2Font::IconSymbol symbol, QWidget *widget);
    NavigationViewItemHeader *addHeader(const QString &text);
    // QWidget's own overloads stay hidden: with them, addAction(icon, text) would be ambiguous and
    // addAction(icon, text, pane) would take the pane for a slot object.
    void addAction(QAction *action) { QWidget::addAction(action); }
    QAction *addAction(const QIcon &icon, const QString &text, QWidget *menu = nullptr);
    QAction *addSeparator();

    virtual void addItem(NavigationViewItem *item);
    virtual void removeItem(NavigationViewItem *item);
    void clear();
    NavigationViewItem *itemByAction(QAction *action) const;
    NavigationViewPageItem *findItemByPage(QWidget *page) const;

    NavigationViewItem *currentItem() const;
    void setCurrentItem(NavigationViewItem *item);
    NavigationViewPageItem *settingsItem();

    ExpandingMode expandingMode() const;
    void setExpandingMode(ExpandingMode mode);
    bool isPaneOpen() const;
    void setPaneOpen(bool open);

    int compactModeThresholdWidth() const;
    void setCompactModeThresholdWidth(int width);
    int expandedModeThresholdWidth() const;
    void setExpandedModeThresholdWidth(int width);
    int headerLength() const;
    void setHeaderLength(int length);
    int panelOpenLength() const;
    void setPanelOpenLength(int length);

    void beginUpdate();
    void endUpdate();
    bool isUpdating() const;
    void updateLayout();

protected Q_SLOTS:
    void backButtonClicked();
    void openButtonClicked();
    void menuAnimationFinished();
    void itemDestroyed(QObject *obj);
    void pageNavigated(QWidget *page);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;

    NavigationViewPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(NavigationView)
    Q_DISABLE_COPY(NavigationView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONVIEW_H
