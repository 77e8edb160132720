/*
 * Declares the widget through which an application fills one ribbon block and styles its caption.
 * Content goes in as Qt actions, as plain widgets or as ready RibbonControl objects, and can be
 * looked up again by index, action or widget. The popup and overflow menu code reads this class
 * live: the popup takes size, title, elide mode and option button from the group while it is
 * shown, and the menu walks the group's controls each time it is filled.
 */
#ifndef VORLIN_RIBBONGROUP_H
#define VORLIN_RIBBONGROUP_H

#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <VorlinRibbon/RibbonControl.h>

class QMenu;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonPage;
class RibbonGroupPrivate;

// A titled block of controls on a ribbon page.
class VORLIN_RIBBON_EXPORT RibbonGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool reduced READ isReduced)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont NOTIFY titleFontChanged)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(bool optionButtonVisible READ isOptionButtonVisible WRITE setOptionButtonVisible)
    Q_PROPERTY(Qt::Alignment contentAlignment READ contentAlignment WRITE setContentAlignment)
    Q_PROPERTY(Qt::TextElideMode titleElideMode READ titleElideMode WRITE setTitleElideMode)
    Q_PROPERTY(RibbonControlSizeDefinition::GroupSizes sizeDefinition READ sizeDefinition WRITE setSizeDefinition)
public:
    RibbonGroup(RibbonPage *page, const QString &title);
    // Explicit, so a bare widget pointer is not silently converted into a new group.
    explicit RibbonGroup(QWidget *parent = nullptr);
    ~RibbonGroup() override;

    // Callers must allow for null: the popup's painting tests the result before it takes layout
    // margins from the bar.
    RibbonBar *ribbonBar() const;

    // Has neither a setter nor a notify signal, so code that depends on the value has to ask
    // again.
    bool isReduced() const;

    const QString &title() const;
    void setTitle(const QString &title);
    QFont titleFont() const;
    void setTitleFont(const QFont &font);
    QColor titleColor() const;
    void setTitleColor(const QColor &color);
    QIcon icon() const;
    void setIcon(const QIcon &icon);

    bool isOptionButtonVisible() const;
    void setOptionButtonVisible(bool visible = true);
    QAction *optionButtonAction() const;
    void setOptionButtonAction(QAction *action);

    Qt::Alignment contentAlignment() const;
    void setContentAlignment(Qt::Alignment alignment);
    Qt::Alignment controlsAlignment() const;
    void setControlsAlignment(Qt::Alignment alignment);
    int spacing() const;
    void setSpacing(int spacing);
    Qt::TextElideMode titleElideMode() const;
    void setTitleElideMode(Qt::TextElideMode mode);
    void setControlsCentering(bool centering = true);
    bool isControlsCentering() const;

    RibbonControlSizeDefinition::GroupSizes sizeDefinition() const;
    void setSizeDefinition(const RibbonControlSizeDefinition::GroupSizes &sizes);

    void setControlsGrouping(bool grouping = true);
    bool isControlsGrouping() const;

    using QWidget::addAction;
    // The using declaration keeps QWidget's own overloads visible, which this name would otherwise
    // hide. The style has no default here, so a call without one still resolves to the base class.
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    QAction *addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                       QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    using QWidget::insertAction;
    QAction *insertAction(QAction *before, QAction *action, Qt::ToolButtonStyle style, QMenu *menu = nullptr,
                          QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
    QAction *addWidget(QWidget *widget);
    QAction *addWidget(const QIcon &icon, const QString &text, QWidget *widget);
    QAction *addWidget(const QIcon &icon, const QString &text, bool stretch, QWidget *widget);
    QMenu *addMenu(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style = Qt::ToolButtonFollowStyle);
    QAction *addSeparator();
    void remove(QWidget *widget);

    void addControl(RibbonControl *control);
    void removeControl(RibbonControl *control);
    void clear();

    int controlCount() const;
    // The overflow menu calls this for 0 to controlCount() - 1 and uses the result without a null
    // test, so each index in that range has to give a control.
    RibbonControl *controlByIndex(int index) const;
    RibbonControl *controlByAction(QAction *action) const;
    RibbonControl *controlByWidget(QWidget *widget) const;

    // The group popup does not go through this override; it asks the private object's
    // calculateSizeHint() directly. A size change made only here would not reach the popup.
    QSize sizeHint() const override;

public Q_SLOTS:
    void currentIndexChanged(int index);

Q_SIGNALS:
    void released();
    void actionTriggered(QAction *action);
    void hidePopup();
    void titleChanged(const QString &title);
    void titleFontChanged(const QFont &font);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    RibbonGroupPrivate *vln_d_ptr;

private:
    friend class RibbonPage;
    friend class RibbonPagePrivate;
    friend class RibbonGroupPopup;
    friend class RibbonToolBarControlPrivate;
    friend class RibbonBarPrivate;
    // A group is a QObject with its own identity, so pass it by pointer.
    Q_DISABLE_COPY(RibbonGroup)

public:
    // The library's own classes reach the private object through this.
    VORLIN_DECLARE_PRIVATE(RibbonGroup)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONGROUP_H
