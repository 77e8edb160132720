/*
 * Declares a tool button that can be drawn with a tab look and that works out its own size from a
 * laid-out text. The text document and the look live in the private object, which the button
 * creates and deletes. event marks the text dirty; sizeHint and paintEvent bring it up to date.
 */
#ifndef VORLIN_RIBBONBACKSTAGEBUTTON_H
#define VORLIN_RIBBONBACKSTAGEBUTTON_H

#include <QtWidgets/QToolButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBackstageButtonPrivate;

// A large backstage button whose text wraps under its icon; it can look like a tab.
class VORLIN_RIBBON_EXPORT RibbonBackstageButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool tabStyle READ tabStyle WRITE setTabStyle)
public:
    explicit RibbonBackstageButton(QWidget *parent = nullptr);
    ~RibbonBackstageButton() override;

    bool tabStyle() const;
    void setTabStyle(bool tabStyle);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    RibbonBackstageButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonBackstageButton)
    Q_DISABLE_COPY(RibbonBackstageButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGEBUTTON_H
