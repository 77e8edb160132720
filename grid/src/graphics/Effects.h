#ifndef VORLIN_EFFECTS_H
#define VORLIN_EFFECTS_H

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTime>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QGraphicsEffect>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class Effects;
class GraphicPrimitive;

// An animation of one primitive stepped by its control's effects engine.
class VORLIN_GRID_EXPORT EffectAbstract
{
public:
    explicit EffectAbstract(GraphicPrimitive *primitive);
    virtual ~EffectAbstract();
    virtual void start(int msecs);
    virtual void step() = 0;

    Effects *engine() const { return m_engine; }
    GraphicPrimitive *primitive() const { return m_primitive; }
    int duration() const { return m_duration; }
    bool isActive() const { return m_active; }
    QTime startTime() const { return m_startTime; }
    // Elapsed share of the duration, 0..1; ends the effect once the duration has passed.
    double progress();
    // The progress, or 1.0 (ending the effect) when the duration is not positive.
    double value();

private:
    friend class Effects;
    Effects *m_engine = nullptr;
    GraphicPrimitive *m_primitive;
    int m_duration = 0;
    bool m_active = false;
    QTime m_startTime;
    Q_DISABLE_COPY(EffectAbstract)
};

class VORLIN_GRID_EXPORT TimeoutEffect : public EffectAbstract
{
public:
    explicit TimeoutEffect(GraphicPrimitive *primitive);
    void step() override;
};

class VORLIN_GRID_EXPORT SmoothEffect : public EffectAbstract
{
public:
    explicit SmoothEffect(GraphicPrimitive *primitive);
    void start(int msecs) override;
    void step() override;
    void setSize(int width, int height) { m_size = QSize(width, height); }
    QSize size() const { return m_size; }
    void setImage(const QImage &image);
    QImage image();
    void drawFadeOut(QPainter *painter);
    void drawFadeIn(QPainter *painter, double *value);

private:
    QSize m_size = QSize(0, 0);
    QImage m_image;
};

// One engine per control: at most one smooth and one timeout effect per primitive, one shared timer.
class VORLIN_GRID_EXPORT Effects : public QObject
{
    Q_OBJECT
public:
    explicit Effects(QWidget *control);
    ~Effects() override;

    void addSmoothEffect(SmoothEffect *effect);
    void addTimeoutEffect(TimeoutEffect *effect);
    SmoothEffect *findSmoothEffect(GraphicPrimitive *primitive) const;
    TimeoutEffect *findTimeoutEffect(GraphicPrimitive *primitive) const;
    void startTimeout(GraphicPrimitive *primitive, int msecs);
    void removeSmoothEffect(SmoothEffect *effect);
    void removeTimeoutEffect(TimeoutEffect *effect);
    void removeEffects(GraphicPrimitive *primitive);
    bool isTimerActive() const { return m_timer.isActive(); }
    void addDirtyRect(const QRect &rect) { m_dirty += rect; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void stopWhenEmpty();
    QPointer<QWidget> m_control;
    QHash<GraphicPrimitive *, SmoothEffect *> m_smooth;
    QHash<GraphicPrimitive *, TimeoutEffect *> m_timeout;
    QBasicTimer m_timer;
    QRegion m_dirty;
};

// A soft drop shadow under popups and drag images.
class VORLIN_GRID_EXPORT CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);
    QRectF boundingRectFor(const QRectF &rect) const override;
    double distance() const { return m_distance; }
    double blurRadius() const { return m_blurRadius; }
    QColor color() const { return m_color; }

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

// Renders source through effect into a new pixmap of the source's size; takes the effect over and deletes it.
VORLIN_GRID_EXPORT QPixmap vln_applyGraphicsEffect(const QPixmap &source, QGraphicsEffect *effect, double opacity);

VORLIN_END_NAMESPACE

#endif // VORLIN_EFFECTS_H
