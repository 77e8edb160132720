/*
 * Declares the ribbon's application button, whose working state lives in a private object so that
 * this header needs only forward declarations of the ribbon classes.
 */
#ifndef VORLIN_RIBBONSYSTEMBUTTON_H
#define VORLIN_RIBBONSYSTEMBUTTON_H

#include <QtWidgets/QToolButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonSystemMenu;
class RibbonBackstageView;
class RibbonSystemButtonStyleOption;
class RibbonSystemButtonPrivate;

// The application button at the left end of the ribbon's tab row. It opens
// the application menu or, once one is set, the backstage view.
class VORLIN_RIBBON_EXPORT RibbonSystemButton : public QToolButton
{
    Q_OBJECT
public:
    // A button built this way has no ribbon bar: it installs no event filter, skips the icon-only
    // repaints and uses QToolButton's size hint.
    explicit RibbonSystemButton(QWidget *parent);
    explicit RibbonSystemButton(RibbonBar *bar);
    ~RibbonSystemButton() override;

    RibbonBar *ribbonBar() const;
    RibbonSystemMenu *systemMenu() const;
    // The button deletes the menu when another one, or a backstage, replaces it.
    void setSystemMenu(RibbonSystemMenu *menu);
    RibbonBackstageView *backstage() const;
    void setBackstage(RibbonBackstageView *view);
    void setBackgroundColor(const QColor &color);
    QColor backgroundColor() const;
    void initButtonStyleOption(RibbonSystemButtonStyleOption *option) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Created by both constructors and deleted in the destructor, after the event filter is
    // removed.
    RibbonSystemButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonSystemButton)
    Q_DISABLE_COPY(RibbonSystemButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONSYSTEMBUTTON_H
