/*
 * Declares the pane that docks one application widget at the left or right edge, with a caption
 * and a close button. Layout, painting and slide direction all follow from the alignment, and the
 * animation hooks of the base class are overridden to suit.
 */
#ifndef VORLIN_NAVIGATIONSIDEPANE_H
#define VORLIN_NAVIGATIONSIDEPANE_H

#include <VorlinPathweave/NavigationPane.h>

VORLIN_BEGIN_NAMESPACE

class NavigationSidePanePrivate;

// A full-height pane at the left or right edge of the window's content, hosting one widget under a caption.
class VORLIN_PATHWEAVE_EXPORT NavigationSidePane : public NavigationPane
{
    Q_OBJECT
public:
    explicit NavigationSidePane(NavigationBar *bar);
    ~NavigationSidePane() override;

    QWidget *widget() const;
    void setWidget(QWidget *widget);
    QString caption() const;
    void setCaption(const QString &caption);
    Qt::Alignment alignment() const;
    void setAlignment(const Qt::Alignment &alignment);
    QSize sizeHint() const override;
    // In pane coordinates, and also the end position of the show animation.
    QRect getContainerRect() const;
    // May return null, as the button is held by a QPointer and the application can delete it.
    QWidget *closeButton() const;

public Q_SLOTS:
    virtual void updateLayout();

protected:
    void startShowAnimation() override;
    void startHideAnimation() override;
    void moveAnimationFinished() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void closeClicked(bool checked);

private:
    VORLIN_DECLARE_PRIVATE(NavigationSidePane)
    Q_DISABLE_COPY(NavigationSidePane)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONSIDEPANE_H
