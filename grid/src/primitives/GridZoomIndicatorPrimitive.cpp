#include "primitives/GridZoomIndicatorPrimitive.h"

#include <cmath>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include "graphics/Effects.h"
#include "graphics/GraphicControl.h"
#include "graphics/ScrollableGraphicPrimitive.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridZoomIndicatorPrimitive::GridZoomIndicatorPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{
    ScrollableGraphicPrimitive::setFixedGPX(this, true);
    ScrollableGraphicPrimitive::setFixedGPY(this, true);
}

GridZoomIndicatorPrimitive::~GridZoomIndicatorPrimitive()
{
    if (GraphicControl *c = control())
        if (Effects *e = c->effects())
            e->removeEffects(this);
}

QFont GridZoomIndicatorPrimitive::indicatorFont() const
{
    QFont font = control() ? control()->font() : QFont();
    font.setWeight(QFont::Bold);
    const GraphicPrimitive *parent = parentGP();
    const int w = parent ? parent->width() : 0;
    const int h = parent ? parent->height() : 0;
    const int side = w >= h ? h : w;
    font.setPixelSize(qBound(10, side / 4, 100));
    return font;
}

QString GridZoomIndicatorPrimitive::text() const
{
    const double zoom = m_view ? m_view->options()->zoomFactor() : 1.0;
    double percent = zoom * 100.0;
    // A factor that is not a number shows as 100% rather than junk; huge ones saturate.
    if (!std::isfinite(percent))
        percent = std::isnan(percent) ? 100.0 : (percent > 0 ? 1e9 : -1e9);
    percent = qBound(-1e9, percent, 1e9);
    const qint64 rounded = qint64(percent < 0 ? std::ceil(percent - 0.5) : std::floor(percent + 0.5));
    return QStringLiteral("%1%").arg(rounded);
}

// The ink of "000%", widened to that of the percentage shown when it has more digits (an
// application may zoom past 999%): the text is never cut.
static QRect indicatorInk(const QFontMetrics &metrics, const QString &shown)
{
    const QRect ink = metrics.boundingRect(QStringLiteral("000%"));
    return shown.size() > 4 ? ink.united(metrics.boundingRect(shown)) : ink;
}

void GridZoomIndicatorPrimitive::updateGeometry()
{
    const QRect text = indicatorInk(QFontMetrics(indicatorFont()), this->text());
    const GraphicPrimitive *parent = parentGP();
    const int pw = parent ? parent->width() : 0;
    const int ph = parent ? parent->height() : 0;
    const int x = pw / 2 - text.width() / 2;
    const int y = ph / 2 - text.height() / 2;
    // The far edge keeps the unclamped start, so a too-small parent clips the text evenly.
    setRect(QRect(QPoint(qMax(0, x), qMax(0, y)), QPoint(x + text.width() - 1, y + text.height() - 1)));
    setOpacity(1.0);
    m_restart = true;
    setVisibility(true);
    raise();
    repaint();
}

void GridZoomIndicatorPrimitive::paintEvent(QPainter &painter)
{
    GraphicControl *c = control();
    Effects *engine = c ? c->effects() : nullptr;
    if (!engine)
        return;
    SmoothEffect *effect = engine->findSmoothEffect(this);
    if (m_restart) {
        if (!effect) {
            effect = new SmoothEffect(this);
            engine->addSmoothEffect(effect);
        }
        effect->start(300);
    } else if (!effect) {
        setVisibility(false);
        return;
    }
    const QRect r = boundedRect();
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The effect keeps the image's pixel size; at ratio 2 that is twice the logical one.
    const QSize pixels = r.size() * dpr;
    QImage image = effect->size() == pixels ? effect->image() : QImage();
    if (image.isNull() && !pixels.isEmpty()) {
        image = QImage(r.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        if (!image.isNull()) {
            QPainter p(&image);
            p.setFont(indicatorFont());
            p.setPen(Qt::darkGray);
            // The rectangle is the ink of "000%", not its line: set from the line's corner, the glyphs'
            // bearing would push the last one past the right edge. The ink is placed at the corner.
            const QString shown = text();
            const QRect ink = indicatorInk(p.fontMetrics(), shown);
            p.drawText(QPoint(-ink.left(), -ink.top()), shown);
        }
        effect->setImage(image);
    }
    m_restart = false;
    const double progress = effect->value();
    const double old = painter.opacity();
    painter.setOpacity(old * (1.0 - progress));
    painter.drawImage(r, image);
    painter.setOpacity(old);
}

VORLIN_END_NAMESPACE
