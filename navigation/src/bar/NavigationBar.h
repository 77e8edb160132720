/*
 * Gives a navigation window its strip of buttons. Entries go in as actions, widgets or ready-made
 * buttons, and a button can be looked up again by index or by action. Control also runs the other
 * way: a NavigationToolButton asks the bar for its overflow mode, its current menu and its
 * thickness, and hands its own menu to setCurrentMenu() when it is clicked or checked. The bar's
 * state sits behind vln_d_ptr.
 */
#ifndef VORLIN_NAVIGATIONBAR_H
#define VORLIN_NAVIGATIONBAR_H

#include <QtWidgets/QWidget>

#include <VorlinPathweave/NavigationDefines.h>

QT_BEGIN_NAMESPACE
class QAction;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class NavigationBarPrivate;
class NavigationMainMenu;
class NavigationSidePane;
class NavigationToolButton;

// The strip of buttons along one side of a navigation main window; shows at most one menu pane at a time.
class VORLIN_PATHWEAVE_EXPORT NavigationBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(OverflowMode overflowMode READ overflowMode WRITE setOverflowMode DESIGNABLE true STORED true)
public:
    enum NavigationIcon : int { System, Shelf, Home, MRU, New, Delete, Settings, Question, Help };
    Q_ENUM(NavigationIcon)
    enum OverflowMode : int { Popup, Menu };
    // In Popup mode a collapsed tool button shrinks to an icon face and opens a popup of its own.
    // In Menu mode a collapsed tool button is measured and painted at full content and
    // horizontally, whatever side the bar is on.
    Q_ENUM(OverflowMode)

    explicit NavigationBar(QWidget *parent = nullptr);
    ~NavigationBar() override;

    Qt::Orientation orientation() const;
    OverflowMode overflowMode() const;
    void setOverflowMode(OverflowMode mode);
    QRect viewRect() const;
    QRect overflowButtonRect() const;

    // QWidget's own overloads stay hidden: with them, addAction(icon, text) would be ambiguous and
    // addAction(icon, text, pane) would take the pane for a slot object.
    void addAction(QAction *action) { QWidget::addAction(action); }
    QAction *addAction(const QIcon &icon, const QString &text, QWidget *menu = nullptr);
    QAction *addAction(NavigationIcon icon, const QString &text, QWidget *menu = nullptr);
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style, QWidget *menu = nullptr);
    QAction *addWidget(QWidget *widget, const QIcon &icon);
    QAction *addSeparator();
    QAction *addLogoButton(const QIcon &icon);
    QAction *addSystemButton(const QString &text);
    QAction *addHelpButton(NavigationSidePane *pane = nullptr);
    QAction *addMainMenuButton(NavigationMainMenu *menu);

    void addButton(NavigationToolButton *button);
    void removeButton(NavigationToolButton *button);
    void removeButtonByIndex(int index);
    void clear();
    int buttonCount() const;
    // NavigationMainWindow::setNavigationBarArea() walks from 0 to buttonCount() - 1 and
    // dereferences each result, so an index in that range has to yield a live button.
    NavigationToolButton *buttonByIndex(int index) const;
    NavigationToolButton *buttonByAction(QAction *action) const;

    static QIcon createIcon(NavigationIcon icon);

    QWidget *currentMenu() const;
    // Tool buttons pass their own menu to open it and nullptr to close it. Before closing they
    // compare currentMenu() with their menu, so that one button does not shut a pane another has
    // opened.
    void setCurrentMenu(QWidget *menu);
    QRect calcMenuRect() const;
    void updateMenuGeometry();

    void updateLayout();
    void adjust();
    int calculateButtonsLength() const;
    ExpandingMode getMinButtonSize() const;
    ExpandingMode getMaxButtonSize() const;
    bool canReduce() const;
    bool expandButtons(int &length, int available, ExpandingMode mode);
    bool collapseButtons(int &length, int available, ExpandingMode mode);
    QSize calcSizeHint(NavigationToolButton *button) const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    NavigationBarPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(NavigationBar)
    Q_DISABLE_COPY(NavigationBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONBAR_H
