#ifndef VORLIN_OFFICEPOPUPWINDOW_H
#define VORLIN_OFFICEPOPUPWINDOW_H

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

class QStyleOptionFrame;

VORLIN_BEGIN_NAMESPACE

class OfficePopupWindowPrivate;
class StyleOptionPopupTitleBar;

// A small frameless desktop alert that slides, fades or unfolds in near a
// corner of the screen, stays for a while and goes away again.
class VORLIN_RIBBON_EXPORT OfficePopupWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(PopupAnimation animation READ animation WRITE setAnimation)
    Q_PROPERTY(double transparency READ transparency WRITE setTransparency)
    Q_PROPERTY(int displayTime READ displayTime WRITE setDisplayTime)
    Q_PROPERTY(int animationSpeed READ animationSpeed WRITE setAnimationSpeed)
    Q_PROPERTY(QIcon titleIcon READ titleIcon WRITE setTitleIcon)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText)
    Q_PROPERTY(QString bodyText READ bodyText WRITE setBodyText)
    Q_PROPERTY(bool titleCloseButtonVisible READ isTitleCloseButtonVisible WRITE setTitleCloseButtonVisible)
    Q_PROPERTY(PopupLocation location READ location WRITE setLocation)
public:
    enum PopupLocation : int { PopupLocationNearTaskBar = 0, PopupLocationBottomRight = 1, PopupLocationCenter = 2 };
    Q_ENUM(PopupLocation)
    enum PopupAnimation : int { PopupAnimationNone = 0, PopupAnimationFade = 1, PopupAnimationSlide = 2, PopupAnimationUnfold = 3 };
    Q_ENUM(PopupAnimation)

    explicit OfficePopupWindow(QWidget *parent = nullptr);
    ~OfficePopupWindow() override;

    // The one-call alert. The body is plain text and opens nothing.
    static bool showPopup(QWidget *parent, const QIcon &titleIcon, const QString &titleText, const QString &bodyText,
            bool closeButtonVisible = true);
    // The same with a chosen body format; with openLinks, activated links are
    // opened only for the http, https and mailto schemes.
    static bool showPopup(QWidget *parent, const QIcon &titleIcon, const QString &titleText, const QString &bodyText,
            bool closeButtonVisible, Qt::TextFormat bodyFormat, bool openLinks);

    bool showPopup();
    bool showPopup(const QPoint &pos);

    QWidget *centralWidget() const;
    void setCentralWidget(QWidget *widget);

    PopupAnimation animation() const;
    void setAnimation(PopupAnimation animation);
    double transparency() const;
    void setTransparency(double transparency);
    int displayTime() const;
    void setDisplayTime(int time);
    int animationSpeed() const;
    void setAnimationSpeed(int speed);

    QIcon titleIcon() const;
    void setTitleIcon(const QIcon &icon);
    QString titleText() const;
    void setTitleText(const QString &text);
    QString bodyText() const;
    void setBodyText(const QString &text);
    bool isTitleCloseButtonVisible() const;
    void setTitleCloseButtonVisible(bool visible);
    QPixmap closeButtonPixmap() const;
    void setCloseButtonPixmap(const QPixmap &pixmap);
    PopupLocation location() const;
    void setLocation(PopupLocation location);
    bool dragDropEnabled() const;
    void setDragDropEnabled(bool enabled);
    QPoint getPosition() const;
    void setPosition(const QPoint &pos);

    QSize sizeHint() const override;

public Q_SLOTS:
    void closePopup();

Q_SIGNALS:
    void aboutToShow();
    void aboutToHide();

protected Q_SLOTS:
    void showDelayTimer();
    void collapsingTimer();
    void expandingTimer();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

    OfficePopupWindowPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(OfficePopupWindow)
    Q_DISABLE_COPY(OfficePopupWindow)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICEPOPUPWINDOW_H
