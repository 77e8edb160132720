/*
 * Declares a frameless popup label that stores its text, caption, anchor and the widget or action
 * it stands for. The text is what gets painted, while the caption and the fixed text are sources
 * from which an empty text can be filled. Visibility and has-text are plain flags that callers set
 * and read.
 */
#ifndef VORLIN_RIBBONKEYTIP_H
#define VORLIN_RIBBONKEYTIP_H

#include <QtWidgets/QFrame>

#include <VorlinGlobal/VorlinGlobal.h>

class QAction;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonKeyTipPrivate;

// The small label over a tab, button or menu item that names the keys which reach it.
class VORLIN_RIBBON_EXPORT RibbonKeyTip : public QFrame
{
    Q_OBJECT
public:
    // Alignment bits: how the tip sits on its anchor.
    enum AlignTip { AlignTipCenter = 0x1, AlignTipRight = 0x2, AlignTipVCenter = 0x4, AlignTipBottom = 0x8 };

    RibbonKeyTip(RibbonBar *bar, QWidget *owner, const QString &caption, const QPoint &anchor, int alignment,
            bool enabled, QAction *action = nullptr);
    ~RibbonKeyTip() override;

    QString text() const;
    void setText(const QString &text);
    QString caption() const;
    void setCaption(const QString &caption);
    // When set, this takes precedence over keys derived from the caption, but an already present
    // text wins over both.
    QString fixedText() const;
    void setFixedText(const QString &text);
    QWidget *owner() const;
    QAction *action() const;
    RibbonBar *ribbonBar() const;
    QPoint anchor() const;
    void setAnchor(const QPoint &anchor);
    int alignment() const;
    bool isTipEnabled() const;
    bool isTipVisible() const;
    void setTipVisible(bool visible);
    bool hasText() const;
    void setHasText(bool hasText);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Owned by the label and deleted in its destructor, which is why copying is disabled.
    RibbonKeyTipPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(RibbonKeyTip)
    Q_DISABLE_COPY(RibbonKeyTip)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONKEYTIP_H
