/*
 * Runs timed effects for the primitives of one control and draws soft shadows. The Effects engine
 * owns its effects in two hashes keyed by primitive and steps them from a single timer that runs
 * while either hash has an entry. Each effect measures its progress from the clock. A smooth step
 * marks its primitive dirty, and one update of the control follows per tick; the fade functions
 * read the progress while painting, which is also what ends a fade. A timeout calls its primitive
 * back instead. The shadow effect works apart from the engine, through Qt's graphics effects.
 */
#include "graphics/Effects.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QWidget>

#include <cmath>

#include "graphics/GraphicPrimitive.h"
#include "graphics/GraphicsHelpers_p.h"

VORLIN_BEGIN_NAMESPACE

EffectAbstract::EffectAbstract(GraphicPrimitive *primitive) : m_primitive(primitive) { }

EffectAbstract::~EffectAbstract() = default;

void EffectAbstract::start(int msecs)
{
    m_duration = msecs;
    m_startTime = vln_effectsClock();
    m_active = true;
}

// Computed from the clock at each call, so late or missed ticks do not slow an effect down. With a
// duration of 200, 50 ms after the start gives 0.25; at 201 ms the result is 1.0 and the effect
// becomes inactive, which the engine's next check acts on.
double EffectAbstract::progress()
{
    const QTime now = vln_effectsClock();
    if (!m_startTime.isValid() || now < m_startTime)
        m_startTime = now; // the clock passed midnight: start over from the new time of day
    const qint64 elapsed = m_startTime.msecsTo(now);
    if (m_duration > 0 && elapsed <= m_duration)
        return double(elapsed) / double(m_duration);
    m_active = false;
    return 1.0;
}

double EffectAbstract::value()
{
    if (m_duration <= 0) {
        m_active = false;
        return 1.0;
    }
    return progress();
}

TimeoutEffect::TimeoutEffect(GraphicPrimitive *primitive) : EffectAbstract(primitive) { }

void TimeoutEffect::step()
{
    if (duration() <= 0) {
        value(); // ends the effect
    } else if (progress() < 1.0) {
        return;
    }
    // Keep this call last: the callback may remove this effect through the engine, so no member
    // may be touched after it.
    if (primitive())
        primitive()->timeoutEvent();
}

SmoothEffect::SmoothEffect(GraphicPrimitive *primitive) : EffectAbstract(primitive) { }

void SmoothEffect::start(int msecs)
{
    // The base start sets the clock; the old picture is dropped with it, so setSize() or
    // setImage() has to come after start().
    EffectAbstract::start(msecs);
    m_size = QSize(0, 0);
    m_image = QImage();
}

// Asks for a repaint and leaves the progress alone. The effect turns inactive when value() is
// read, which the fade functions do, so a fade that is still visible lasts until a paint has seen
// its end.
void SmoothEffect::step()
{
    if (!engine() || !primitive())
        return;
    const QPoint origin = primitive()->mapToSite(QPoint(0, 0));
    engine()->addDirtyRect(QRect(origin, QSize(primitive()->width(), primitive()->height())));
}

void SmoothEffect::setImage(const QImage &image)
{
    m_image = image;
    m_size = image.size();
}

QImage SmoothEffect::image()
{
    // A size set through setSize() takes effect here: a picture of another size is replaced by a
    // transparent one, and its content is lost. An empty size gives a null image.
    if (m_image.size() != m_size) {
        if (m_size.width() > 0 && m_size.height() > 0) {
            m_image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
        } else {
            m_image = QImage();
        }
    }
    return m_image;
}

void SmoothEffect::drawFadeOut(QPainter *painter)
{
    // Read before the early return, so the effect can end even with no painter or no picture.
    const double x = value();
    if (!painter || m_size.width() <= 0 || m_size.height() <= 0)
        return;
    const double old = painter->opacity();
    // Scales the opacity the painter came with: at progress 0.25 and an old opacity of 0.8 the
    // picture is drawn at 0.6.
    painter->setOpacity((1.0 - x) * old);
    const QImage img = image();
    painter->drawImage(img.rect(), img);
    painter->setOpacity(old);
}

void SmoothEffect::drawFadeIn(QPainter *painter, double *valueOut)
{
    // As in drawFadeOut(), the value comes first; the caller also gets it when nothing is drawn.
    const double x = value();
    if (valueOut)
        *valueOut = x;
    if (!painter || m_size.width() <= 0 || m_size.height() <= 0)
        return;
    const double old = painter->opacity();
    painter->setOpacity(x);
    const QImage img = image();
    painter->drawImage(img.rect(), img);
    painter->setOpacity(old);
}

Effects::Effects(QWidget *control) : QObject(nullptr), m_control(control) { }

Effects::~Effects()
{
    m_timer.stop();
    const auto smooth = m_smooth;
    const auto timeout = m_timeout;
    // The hashes are emptied before the effects are deleted, so a lookup made during the deletion
    // finds nothing instead of a dangling pointer.
    m_smooth.clear();
    m_timeout.clear();
    qDeleteAll(smooth);
    qDeleteAll(timeout);
}

// Takes ownership, so the effect must come from new. Adding the registered effect again keeps it;
// another one for the same primitive is deleted. The effect becomes active here, but its duration
// and start time come from start().
void Effects::addSmoothEffect(SmoothEffect *effect)
{
    if (!effect)
        return;
    if (SmoothEffect *old = m_smooth.value(effect->primitive()); old && old != effect)
        delete old; // one smooth effect per primitive
    effect->m_engine = this;
    effect->m_active = true;
    m_smooth.insert(effect->primitive(), effect);
    if (!m_timer.isActive())
        m_timer.start(15, Qt::CoarseTimer, this);
}

void Effects::addTimeoutEffect(TimeoutEffect *effect)
{
    if (!effect)
        return;
    if (TimeoutEffect *old = m_timeout.value(effect->primitive()); old && old != effect)
        delete old;
    effect->m_engine = this;
    effect->m_active = true;
    m_timeout.insert(effect->primitive(), effect);
    if (!m_timer.isActive())
        m_timer.start(15, Qt::CoarseTimer, this);
}

SmoothEffect *Effects::findSmoothEffect(GraphicPrimitive *primitive) const { return m_smooth.value(primitive); }

TimeoutEffect *Effects::findTimeoutEffect(GraphicPrimitive *primitive) const { return m_timeout.value(primitive); }

// Restarts a running timeout from now, so repeated calls push the callback back instead of queuing
// several.
void Effects::startTimeout(GraphicPrimitive *primitive, int msecs)
{
    if (!primitive)
        return;
    TimeoutEffect *effect = m_timeout.value(primitive);
    if (!effect) {
        effect = new TimeoutEffect(primitive);
        addTimeoutEffect(effect);
    }
    effect->start(msecs);
}

void Effects::removeSmoothEffect(SmoothEffect *effect)
{
    if (!effect)
        return;
    // The entry may belong to another effect of the same primitive; it is removed only when it is
    // this one. The effect is deleted either way.
    if (m_smooth.value(effect->primitive()) == effect)
        m_smooth.remove(effect->primitive());
    delete effect;
    stopWhenEmpty();
}

void Effects::removeTimeoutEffect(TimeoutEffect *effect)
{
    if (!effect)
        return;
    if (m_timeout.value(effect->primitive()) == effect)
        m_timeout.remove(effect->primitive());
    delete effect;
    stopWhenEmpty();
}

// Has to run before a primitive with effects is destroyed, since timerEvent() dereferences the
// keys. A missing entry yields null, which delete accepts.
void Effects::removeEffects(GraphicPrimitive *primitive)
{
    if (m_smooth.isEmpty() && m_timeout.isEmpty())
        return;
    delete m_smooth.take(primitive);
    delete m_timeout.take(primitive);
    stopWhenEmpty();
}

void Effects::stopWhenEmpty()
{
    if (m_smooth.isEmpty() && m_timeout.isEmpty())
        m_timer.stop();
}

void Effects::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Collected anew on each tick by the smooth steps through addDirtyRect().
    m_dirty = QRegion();
    // A step may call back into the primitive, which may start, remove or destroy effects: work on the keys
    // and look each effect up again before touching it.
    const QList<GraphicPrimitive *> timeoutKeys = m_timeout.keys();
    for (GraphicPrimitive *p : timeoutKeys) {
        TimeoutEffect *e = m_timeout.value(p);
        if (!e)
            continue;
        if (!p->visibleOnScreen()) {
            removeTimeoutEffect(e);
            continue;
        }
        e->step();
        e = m_timeout.value(p);
        if (e && !e->isActive())
            removeTimeoutEffect(e);
    }
    const QList<GraphicPrimitive *> smoothKeys = m_smooth.keys();
    for (GraphicPrimitive *p : smoothKeys) {
        SmoothEffect *e = m_smooth.value(p);
        if (!e)
            continue;
        if (!p->visibleOnScreen()) {
            removeSmoothEffect(e);
            continue;
        }
        // The step comes before the activity check, so an ended effect still marks its rectangle:
        // the paint that follows shows the primitive without it.
        e->step();
        e = m_smooth.value(p);
        if (e && !e->isActive())
            removeSmoothEffect(e);
    }
    stopWhenEmpty();
    if (!m_dirty.isEmpty() && m_control)
        m_control->update(m_dirty.boundingRect());
    event->accept();
}

CustomShadowEffect::CustomShadowEffect(QObject *parent) : QGraphicsEffect(parent) { }

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // With the default distance 4 and blur radius 10, each side grows by 14: a 100 x 50 rectangle
    // becomes 128 x 78.
    const double grow = m_distance + m_blurRadius;
    return rect.united(rect.adjusted(-grow, -grow, grow, grow));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QTransform saved = painter->worldTransform();
    // The pixmap and its offset are in device coordinates, so the world transform would be applied
    // twice if it stayed.
    painter->setWorldTransform(QTransform());
    const int grow = int(2 * m_distance);
    const QSize size(pixmap.width() + grow, pixmap.height() + grow);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // Enlarges the silhouette around its centre: at distance 4, a 128 pixel wide source is
        // scaled to 136 and drawn from -4, reaching 4 pixels past both edges.
        p.drawPixmap(QPointF(-m_distance, -m_distance),
                     pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    vln_blurImage(image, blurred, m_blurRadius, false, true);
    image = blurred;
    {
        QPainter p(&image);
        // SourceIn keeps the blurred alpha and replaces the colour: where the blur is opaque, the
        // default colour leaves alpha 80.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), m_color);
    }
    painter->drawImage(offset, image);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(saved);
}

QPixmap vln_applyGraphicsEffect(const QPixmap &source, QGraphicsEffect *effect, double opacity)
{
    QPixmap result(source.size());
    result.fill(Qt::transparent);
    if (source.isNull()) {
        // No item will take the effect over on this path, so it is deleted here.
        delete effect;
        return result;
    }
    QGraphicsScene scene;
    auto *item = new QGraphicsPixmapItem(source);
    item->setGraphicsEffect(effect); // the item owns it from here; the scene deletes both
    // NaN would pass through the bounds unpredictably and counts as opaque; 1.7 becomes 1.0 and
    // -0.5 becomes 0.
    item->setOpacity(std::isnan(opacity) ? 1.0 : qBound(0.0, opacity, 1.0));
    scene.addItem(item);
    QPainter painter(&result);
    // The empty target means the whole pixmap, and the source rectangle stops at the picture's
    // edges, so a shadow reaching beyond them is cut off.
    scene.render(&painter, QRectF(), QRectF(0, 0, source.width(), source.height()), Qt::KeepAspectRatio);
    painter.end();
    return result;
}

VORLIN_END_NAMESPACE
