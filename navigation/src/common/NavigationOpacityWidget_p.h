#ifndef VORLIN_NAVIGATIONOPACITYWIDGET_P_H
#define VORLIN_NAVIGATIONOPACITYWIDGET_P_H

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "common/NavigationDefines.h"

VORLIN_BEGIN_NAMESPACE

// Shows a stored picture at a stored opacity: the fading and sliding stand-in of panes and pages.
class VORLIN_PATHWEAVE_EXPORT NavigationOpacityWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit NavigationOpacityWidget(QWidget *parent);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    const QPixmap &pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_opacity = 1.0;
    QPixmap m_pixmap;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONOPACITYWIDGET_P_H
