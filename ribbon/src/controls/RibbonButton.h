#ifndef VORLIN_RIBBONBUTTON_H
#define VORLIN_RIBBONBUTTON_H

#include <QtWidgets/QToolButton>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonButtonPrivate;

// The tool button of the ribbon; look and size come from the style.
class VORLIN_RIBBON_EXPORT RibbonButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool largeIcon READ isLargeIcon WRITE setLargeIcon)
    Q_PROPERTY(bool simplified READ simplifiedMode WRITE setSimplifiedMode)
public:
    explicit RibbonButton(QWidget *parent = nullptr);
    ~RibbonButton() override;

    bool wordWrap() const;
    void setWordWrap(bool wrap);
    bool isLargeIcon() const;
    void setLargeIcon(bool large);
    bool simplifiedMode() const;
    void setSimplifiedMode(bool simplified);

    void changed();
    void updateIconSize();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;

    RibbonButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(RibbonButton)
    Q_DISABLE_COPY(RibbonButton)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBUTTON_H
