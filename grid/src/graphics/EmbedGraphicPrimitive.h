#ifndef VORLIN_EMBEDGRAPHICPRIMITIVE_H
#define VORLIN_EMBEDGRAPHICPRIMITIVE_H

#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class EmbedGraphicPrimitive;

// Bookkeeping of one embedded widget and the event filter on it and its child widgets.
class VORLIN_GRID_EXPORT EmbededWidgetHolder : public QObject
{
    Q_OBJECT
public:
    explicit EmbededWidgetHolder(EmbedGraphicPrimitive *primitive);
    ~EmbededWidgetHolder() override;
    void setWidget(QWidget *widget);
    QWidget *widget() const { return m_widget; }
    bool isRendering() const { return m_rendering; }
    void syncVisibility();
    void updateGeometry(const QRegion &region);
    void paint(QPainter &painter);
    // Whether paint lays the widget on this painter (a printer's) as nothing but a picture, and where
    // (painter coordinates).
    bool paperPicture(const QPainter &painter, QRect &place) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installFilter(QWidget *widget);
    void removeFilter(QWidget *widget);
    void widgetDestroyed();
    EmbedGraphicPrimitive *m_primitive;
    QPointer<QWidget> m_widget;
    bool m_rendering = false;
};

// A primitive that places one real widget over part of its rect and keeps it in step with the tree.
class VORLIN_GRID_EXPORT EmbedGraphicPrimitive : public GraphicPrimitive
{
public:
    explicit EmbedGraphicPrimitive(GraphicPrimitive *parent);
    ~EmbedGraphicPrimitive() override;

    void setWidget(QWidget *widget);
    QWidget *widget() const;
    QRect widgetRect() const;
    void setWidgetMargins(int left, int top, int right, int bottom);
    QMargins widgetMargins() const { return m_margins; }
    EmbededWidgetHolder *holder() const { return m_holder; }

    void setVisibility(bool visible) override;
    QCursor cursor() const override;
    bool hasCursor() const override;
    bool embeded() const override;
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &rect) override;
    void wheelEvent(const QPoint &pos, QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(const QPoint &pos, QMouseEvent *event) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void shortcutOverrideEvent(QKeyEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void showContextMenuEvent(const QPoint &pos, QContextMenuEvent *event) override;
    void updateClip(const QRegion &region) override;

protected:
    // Whether a subclass gives mouse over / mouse move hooks a body (then setWidget replays the hover).
    virtual bool handlesHover() const { return false; }

private:
    QMargins m_margins;
    EmbededWidgetHolder *m_holder = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_EMBEDGRAPHICPRIMITIVE_H
