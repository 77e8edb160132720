/*
 * Declares the tip window and the static calls that show, reuse and hide it. The static calls work
 * on the current tip through the instance methods, which set content, store owner and area, place
 * the window and run the timers. Title, text, icon and margin are also properties, and setting one
 * of them leads to a new layout.
 */
#ifndef VORLIN_TOOLTIP_H
#define VORLIN_TOOLTIP_H

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class ToolTipPrivate;

// The rich tool tip: a bold title, an icon and a body text. At most one exists.
class VORLIN_BASE_EXPORT ToolTip : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
public:
    // LabelWrap hands the body to a child QLabel; FixedWidthWrap paints it directly, wrapped to a
    // fixed width limit.
    enum WrapMode { LabelWrap = 0, FixedWidthWrap = 1 };
    Q_ENUM(WrapMode)

    ToolTip(const QString &title, const QString &text, const QIcon &icon = QIcon(), QWidget *parent = nullptr);
    ~ToolTip() override;

    static void showToolTip(const QPoint &pos, const QString &title, const QString &text, const QIcon &icon = QIcon(),
            QWidget *widget = nullptr);
    static void hideToolTip();
    static ToolTip *instance();
    static bool isToolTipVisible();
    static void setWrapMode(WrapMode mode);
    static WrapMode wordWrap();
    static void setIconVisible(bool visible);
    static bool isIconVisible();

    QString title() const;
    QString text() const;
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    int margin() const;
    void setMargin(int margin);

    // The rectangle is in the widget's coordinates. An empty one turns off the check that hides
    // the tip when the mouse leaves the area.
    void setTipRect(QWidget *widget, const QRect &rect);
    void reuseTip(const QString &title, const QString &text);
    void placeTip(const QPoint &pos, QWidget *widget);
    bool tipChanged(const QPoint &pos, const QString &text, const QString &title, QObject *object);
    // Stops a pending hide as well, so a tip that is reused in time stays open.
    void restartExpireTimer();
    // Hides after a short delay, whereas closeToolTip() closes at once and schedules the deletion.
    void hideTip();
    void closeToolTip();
    bool fadingOut() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    void setTitle(const QString &title);
    void setText(const QString &text);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    ToolTipPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ToolTip)
    Q_DISABLE_COPY(ToolTip)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TOOLTIP_H
