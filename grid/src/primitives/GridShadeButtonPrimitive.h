#ifndef VORLIN_GRIDSHADEBUTTONPRIMITIVE_H
#define VORLIN_GRIDSHADEBUTTONPRIMITIVE_H

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtCore/QList>
#include <QtGui/QPalette>

#include <VorlinGrid/GraphicPrimitive.h>

class QWidget;

VORLIN_BEGIN_NAMESPACE

// A small button drawn as a primitive: a tinted glass body, an icon and a text. Internal to the grid
// library (the header is not installed); exported only so that the library's own tests reach it.
class VORLIN_GRID_EXPORT GridShadeButtonPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    explicit GridShadeButtonPrimitive(GraphicPrimitive *parent);

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }
    bool isFlat() const { return m_flat; }
    void setFlat(bool flat) { m_flat = flat; }
    bool forwardHoverToParent() const { return m_forwardHoverToParent; }
    void setForwardHoverToParent(bool on) { m_forwardHoverToParent = on; }

    QSize sizeHint() const override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void paintEvent(QPainter &painter) override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;

    virtual void click(QMouseEvent *event);
    virtual void drawBackground(QPainter *painter, const QColor &color, const QRect &rect);
    virtual QPalette buttonPalette() const;

Q_SIGNALS:
    void clicked();

protected:
    // The grid widget: the control's parent, or the control itself while it has none.
    QWidget *gridWidget() const;
    void drawTintedPicture(QPainter *painter, const QString &picture, const QColor &color, const QRect &rect,
                           int left, int top, int right, int bottom);

private:
    QString m_text;
    QIcon m_icon;
    QString m_toolTip;
    bool m_flat = false;
    bool m_forwardHoverToParent = false;
};

class VORLIN_GRID_EXPORT GridPushButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridPushButtonPrimitive(GraphicPrimitive *parent);
    void drawBackground(QPainter *painter, const QColor &color, const QRect &rect) override;
    QPalette buttonPalette() const override;
};

class VORLIN_GRID_EXPORT GridCloseButtonPrimitive : public GridShadeButtonPrimitive
{
    Q_OBJECT
public:
    explicit GridCloseButtonPrimitive(GraphicPrimitive *parent);
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
};

// The shade palette of the grid's theme. Until the grid's theme manager is in place it is derived from
// the widget's palette: the accent colour, kept readable against the palette's text.
VORLIN_GRID_EXPORT QPalette vln_gridShadePalette(const QWidget *widget);

// The glass picture's pixels down the middle of a button of the given height, over the rows the text covers.
VORLIN_GRID_EXPORT QList<QColor> vln_glassBand(const QString &picture, int height, int textHeight, int left, int top,
                                               int right, int bottom);
// The colour with its channels multiplied by factor (a darker shade of the same hue).
VORLIN_GRID_EXPORT QColor vln_scaledColor(const QColor &color, double factor);
// The factor (at most 1) that darkens tint until text reads on it under the glass band.
VORLIN_GRID_EXPORT double vln_readableTintFactor(const QList<QColor> &band, const QColor &tint, const QColor &text);

// Icon and text into a rectangle, the icon aligned, the text elided in the rest.
VORLIN_GRID_EXPORT QRect vln_drawButtonText(QPainter *painter, Qt::LayoutDirection direction, const QPalette &palette,
                                            const QRect &rect, const QIcon &icon, const QSize &iconSize,
                                            bool enabled, Qt::Alignment iconAlignment, const QString &text,
                                            Qt::Alignment textAlignment, Qt::TextElideMode elide, int spacing);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSHADEBUTTONPRIMITIVE_H
