/*
 * Offers a ribbon control whose content is its list of QActions: each adding call returns a
 * QAction pointer that stands for the new entry, and widgetByAction takes such a pointer. The
 * ribbon side drives it through the overrides of RibbonControl, such as adjustCurrentSize and
 * sizeChanged, while Qt reports changes of the list through actionEvent. The layout state itself
 * sits in RibbonToolBarControlPrivate.
 */
#ifndef VORLIN_RIBBONTOOLBARCONTROL_H
#define VORLIN_RIBBONTOOLBARCONTROL_H

#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonControl.h>

class QMenu;

VORLIN_BEGIN_NAMESPACE

class RibbonToolBarControlPrivate;

// Packs small buttons and widgets into balanced rows, like a tool bar.
class VORLIN_RIBBON_EXPORT RibbonToolBarControl : public RibbonControl
{
    Q_OBJECT
public:
    explicit RibbonToolBarControl(RibbonGroup *parent = nullptr);
    ~RibbonToolBarControl() override;

    using QWidget::addAction;
    // Declaring addAction in this class hides the overloads of QWidget with that name, so the
    // using-declaration above is what keeps addAction(QAction *) callable here.
    QAction *addAction(const QString &text);
    QAction *addAction(const QIcon &icon, const QString &text);
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    using QWidget::insertAction;
    QAction *insertAction(QAction *before, QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                          QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    QAction *addMenu(const QIcon &icon, const QString &text, QMenu *menu,
                     QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    QAction *addWidget(QWidget *widget);
    QAction *addWidget(const QIcon &icon, const QString &text, QWidget *widget);
    QAction *addSeparator();
    void clear();

    QWidget *widgetByAction(QAction *action) const;
    QMenu *overflowMenu() const;
    bool isOverflowMenuIsEmpty() const;
    int rowsCount() const;
    void setRowsCount(int count);
    int margin() const;
    void setMargin(int margin);

    bool adjustCurrentSize(bool expand) override;
    void sizeChanged(RibbonControlSizeDefinition::GroupSize size) override;
    void updateLayout() override;
    void setDirty() override;
    QSize sizeHint() const override;

protected:
    // Qt sends this event when an action is added, changed or removed, also through inherited
    // calls such as removeAction, which never pass through the functions declared above.
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(RibbonToolBarControl)

public:
    // The library's own classes reach the private object through this.
    VORLIN_DECLARE_PRIVATE(RibbonToolBarControl)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONTOOLBARCONTROL_H
