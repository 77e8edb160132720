/*
 * Declares the scroll area interface that subclasses build on: offsets are doubles, and the
 * virtual mapping, scale and scroll functions are where a subclass brings in its own content. The
 * animations, wheel handling and touch handling call these virtuals, so an override changes how
 * all three move the view.
 */
#ifndef VORLIN_ABSTRACTSCROLLAREA_H
#define VORLIN_ABSTRACTSCROLLAREA_H

#include <QtCore/QPointF>
#include <QtWidgets/QAbstractScrollArea>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class AbstractScrollAreaPrivate;

// A scroll area with fractional offsets, a mapping between viewport and content
// coordinates, a zoom that subclasses supply, smooth and kinetic wheel scrolling,
// pinch zoom and panning by touch, and optionally transparent scroll bars.
class VORLIN_BASE_EXPORT AbstractScrollArea : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit AbstractScrollArea(QWidget *parent = nullptr);
    ~AbstractScrollArea() override;

    double horizontalOffset() const;
    double verticalOffset() const;
    void setHorizontalOffset(double x);
    void setVerticalOffset(double y);
    void scrollTo(double x, double y);
    void scrollAndScale(const QPointF &contentPoint, const QPointF &viewportPoint, double factor);

    bool isKineticAnimationEnabled() const;
    void setKineticAnimationEnabled(bool enabled);
    bool isKineticAnimationRunning() const;
    bool isScrollBarsTransparent() const;
    void setScrollBarsTransparent(bool transparent);

    // An invalid rectangle, which is the default, repaints the whole viewport.
    virtual void invalidate(const QRect &rect = QRect());
    virtual double scaleFactor() const;
    // Returns whether the scale was applied; false stops a running zoom. Override it together with
    // scaleFactor(), which the zoom reads back at its steps.
    virtual bool setScaleFactor(double factor);
    virtual QPointF mapToViewport(const QPointF &point) const;
    virtual QPointF mapFromViewport(const QPointF &point) const;
    virtual bool scrollToViewport(const QPointF &contentPoint, const QPointF &viewportPoint);

protected:
    AbstractScrollArea(AbstractScrollAreaPrivate &d, QWidget *parent);
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void setupViewport(QWidget *viewport) override;
    bool viewportEvent(QEvent *event) override;
    QSize viewportSizeHint() const override;

    // Owned: the destructor deletes it, so a subclass passes a private object made with new.
    AbstractScrollAreaPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(AbstractScrollArea)
    Q_DISABLE_COPY(AbstractScrollArea)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ABSTRACTSCROLLAREA_H
