/*
 * Crops a picture to its centred square once, at construction, and paints it as a textured ellipse
 * or rectangle. A pixmap request runs the same paint() on a transparent pixmap, so direct painting
 * and pixmaps share one route. The size comes from actualSize() in both cases, which is where the
 * margin is applied.
 */
#include "fonts/RoundIcon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include "fonts/IconFont_p.h"

VORLIN_BEGIN_NAMESPACE

RoundIconEngine::RoundIconEngine(const QPixmap &source, int margin, bool round) : margin(margin), round(round)
{
    // A 200x100 picture gives side 100 and the square at x 50, y 0; an empty one leaves picture
    // null, and paint() then draws nothing.
    const int side = qMin(source.width(), source.height());
    if (side > 0) {
        const QRect square = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), source.rect());
        picture = source.copy(square);
    }
}

QSize RoundIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // The margin counts on both sides: 32x24 with margin 2 gives 20x20, and a margin too large for
    // the size gives 0 instead of a negative side.
    const int side = qMax(0, qMin(size.width(), size.height()) - 2 * margin);
    return QSize(side, side);
}

void RoundIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    if (!painter || picture.isNull())
        return;
    const int side = qMin(rect.width(), rect.height());
    const QSize targetSize = actualSize(QSize(side, side), mode, state);
    if (targetSize.isEmpty())
        return;
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, targetSize, rect);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QBrush(picture.scaled(targetSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // A brush texture starts at the painter's origin, so the origin moves to the target; drawing
    // at an offset would tile the picture out of step with the shape.
    painter->translate(target.topLeft());
    const QRect shape(QPoint(0, 0), targetSize);
    if (round)
        painter->drawEllipse(shape);
    else
        painter->drawRect(shape);
    painter->restore();
}

QPixmap RoundIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return IconFontHelper::paintedPixmap(
            size, [&](QPainter *painter) { paint(painter, QRect(QPoint(0, 0), size), mode, state); });
}

QIconEngine *RoundIconEngine::clone() const
{
    // The null pixmap makes the constructor skip the crop, as the picture assigned next is already
    // square.
    RoundIconEngine *engine = new RoundIconEngine(QPixmap(), margin, round);
    engine->picture = picture;
    return engine;
}

RoundIcon::RoundIcon(const QPixmap &picture, int margin, bool round)
    : QIcon(new RoundIconEngine(picture, margin, round))
{ }

VORLIN_END_NAMESPACE
