// Default drawing of progress bars, toggle switches and transient scroll bars.

#include "style/CommonStyle_p.h"
#include "style/drawing/StyleAnimations_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QLinearGradient>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollBar>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#include <cmath>

// Paints progress bars, toggle switches and transient scroll bars. Calls carry no memory of their
// own, so the ribbon progress bar and the scroll bar keep what they last painted in dynamic
// properties on the widget, compare it with the new option, and start, retarget or stop an
// animation from the difference. The current frame is then worked out from that animation's
// progress, so reading the old properties has to come before writing the new ones. The toggle
// switch splits into a pure geometry step and a painting step, with a size calculation that
// mirrors the geometry.
VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

// Gives the share of the range that lies below value: 30 in 20..60 is 10 / 40 = 0.25. The result
// is not clamped, so a value under the minimum comes out negative; drawProgressBar clamps before
// it paints. The 64-bit parameters keep the subtraction from overflowing when the int limits of a
// progress bar are far apart.
double vln_progressFraction(qint64 value, qint64 minimum, qint64 maximum)
{
    // An empty or reversed range has no fraction to show.
    if (maximum <= minimum)
        return 0.0;
    return double(value - minimum) / double(maximum - minimum);
}

namespace {

// Gate for the casts in the progress bar functions: type and version are checked before the
// static_cast, since the option arrives as a plain QStyleOption pointer. A null option gives null
// as well.
const QStyleOptionProgressBar *progressOption(const QStyleOption *option)
{
    if (option == nullptr || option->type != QStyleOption::SO_ProgressBar || option->version < 1)
        return nullptr;
    return static_cast<const QStyleOptionProgressBar *>(option);
}

// Runs `draw` inside a saved painter state for a progress bar part this style draws itself. Another style
// draws the part (false); an option that is no progress bar draws nothing (true).
template<typename Draw>
bool drawOwnProgressPart(const CommonStylePrivate *d, const QStyleOption *option, QPainter *painter, Draw draw)
{
    // Tested before the option, so under another style even an unusable option gives false and the
    // part stays with that style.
    if (!d->isVorlinStyle())
        return false;
    const QStyleOptionProgressBar *opt = progressOption(option);
    if (opt == nullptr)
        return true;
    // The callbacks change clip, transform, pen and brush and may return early. Because the save
    // and restore sit around the call and not inside it, no early return can leave the painter
    // changed.
    painter->save();
    draw(opt);
    painter->restore();
    return true;
}

QColor withAlphaFactor(QColor color, double factor)
{
    // Multiplies the alpha the colour already has instead of replacing it, so a translucent
    // palette colour stays more translucent than an opaque one: alpha 0.5 with factor 0.4 gives
    // 0.2. The bound keeps a factor outside 0..1 from producing an alpha that setAlphaF does not
    // accept.
    color.setAlphaF(float(qBound(0.0, color.alphaF() * factor, 1.0)));
    return color;
}

} // namespace

// Animated drawing for a RibbonProgressBar; other widgets get false. A changed value slides from
// the old fraction to the new one, and on reaching the maximum the bar fades out. With an
// animation present, a substitute option carrying the interpolated value is painted. Without one,
// the result tells the caller whether the bar still has to be drawn.
bool CommonStylePrivate::drawProgressBar(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionProgressBar *opt = progressOption(option);
    if (opt == nullptr || !castsTo(widget, VLN_CLASS("RibbonProgressBar")))
        return false;
    VORLIN_Q(const CommonStyle);
    QObject *styleObject = opt->styleObject != nullptr ? opt->styleObject : const_cast<QWidget *>(widget);

    const QVariant valVar = styleObject->property("_q_styleval");
    const QVariant minVar = styleObject->property("_q_stylemin");
    const QVariant maxVar = styleObject->property("_q_stylemax");
    // On the first paint the properties are missing, so the previous values fall back to the
    // current ones and `changed` is false: a bar that appears with a value shows it at once, with
    // no slide from zero.
    const qint64 prevValue = valVar.isValid() ? valVar.toLongLong() : opt->progress;
    const qint64 prevMin = minVar.isValid() ? minVar.toLongLong() : opt->minimum;
    const qint64 prevMax = maxVar.isValid() ? maxVar.toLongLong() : opt->maximum;
    const bool changed = prevValue != opt->progress || prevMin != opt->minimum || prevMax != opt->maximum;

    CommonStylePrivate *self = const_cast<CommonStylePrivate *>(this);
    ProgressBarAnimation *animation = qobject_cast<ProgressBarAnimation *>(findAnimation(styleObject));
    if (animation == nullptr) {
        // Returns before the properties are written, so the next real value is still compared with
        // the last one that was stored. With a minimum of 0, -1 is the value a reset QProgressBar
        // has.
        if (opt->progress == -1)
            return true;
        // A bar that stood at its maximum does not slide back: its next value is taken over
        // without an animation. Otherwise 20 to 50 in 0..100 starts a slide from 0.2 to 0.5.
        if (prevValue != prevMax && changed && q->isAnimationEnabled()) {
            const double from = vln_progressFraction(prevValue, prevMin, prevMax);
            const double to = vln_progressFraction(opt->progress, opt->minimum, opt->maximum);
            animation = new ProgressBarAnimation(styleObject, from, to);
            animation->setDuration(450);
            animation->setDelay(0);
            self->startAnimation(animation);
        }
    } else if (prevValue != prevMax && changed) {
        const double to = vln_progressFraction(opt->progress, opt->minimum, opt->maximum);
        // Retargets the running slide from the point last painted, so the bar does not jump back
        // to the old start. The fractions are compared, not the raw numbers: going from 5 of 10 to
        // 50 of 100 leaves the target at 0.5 and the animation undisturbed.
        if (to != animation->toValue()) {
            animation->setFromValue(animation->storedCurrentValue());
            animation->setToValue(to);
            animation->restart();
        }
    }
    // Written after the comparisons above, which need the values of the previous paint, and before
    // the returns below, so that a bar without an animation is remembered too.
    styleObject->setProperty("_q_stylemin", opt->minimum);
    styleObject->setProperty("_q_stylemax", opt->maximum);
    styleObject->setProperty("_q_styleval", opt->progress);

    // With no animation, a bar at its maximum counts as handled though nothing is painted, which
    // keeps it hidden once its fade is over. At any other value false is returned.
    if (animation == nullptr)
        return opt->progress == opt->maximum;

    // Equal from and to values mark the fade phase. Reaching the maximum turns a slide into a fade
    // at once, so the rest of the way to full is not animated. On later paints the two values are
    // equal already, and the fade is not restarted by each repaint.
    if (opt->progress == opt->maximum && animation->toValue() != animation->fromValue()) {
        animation->setFromValue(animation->toValue());
        animation->setDuration(1000);
        animation->restart();
    }
    QStyleOptionProgressBar bar = *opt;
    bar.version = 1;
    // The option holds whole numbers, so the fraction is spread over a range of a million to keep
    // the slide smooth even for a bar with few steps: 0.375 becomes 375000. The clamp keeps the
    // result within 0 and the new maximum.
    bar.minimum = 0;
    bar.maximum = 1000000;
    const bool fading = animation->fromValue() == animation->toValue();
    const double p = animation->currentProgress();
    double current = animation->toValue();
    if (!fading)
        current = animation->fromValue() + (animation->toValue() - animation->fromValue()) * p;
    // Remembers the point painted now; a retarget in a later call starts from it.
    animation->setCurrentValue(current);
    bar.progress = int(std::lround(qBound(0.0, current, 1.0) * 1000000.0));

    painter->save();
    painter->setOpacity(fading ? 1.0 - p : 1.0);
    // The qualified call is not virtual, so it does not come back through the override of
    // drawControl for the whole bar. QCommonStyle then asks for groove, contents and label one by
    // one.
    if (isVorlinStyle())
        q->QCommonStyle::drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
    else
        q->baseStyle()->drawControl(QStyle::CE_ProgressBar, &bar, painter, widget);
    painter->restore();
    return true;
}

namespace {

// A vertical progress bar is drawn as the horizontal one turned a quarter: the painter maps the
// bar's length onto its height, from the bottom up (from the top down when inverted), and `rect`
// becomes the bar in those turned coordinates. False for a horizontal bar, left as it is.
bool turnVerticalBar(QPainter *painter, QRect *rect, const QWidget *widget)
{
    const auto *bar = qobject_cast<const QProgressBar *>(widget);
    if (bar == nullptr || bar->orientation() != Qt::Vertical)
        return false;
    const QRect r = *rect;
    // Maps (x, y) to (left + y, top + height - x), on top of the transform already set. For a bar
    // at (10, 20) of 16 by 100, the turned origin lands at (10, 120), the bottom left, and x = 100
    // lands at y = 20, the top. The rectangle is swapped afterwards because the transform needs
    // its original position.
    painter->setTransform(QTransform(0, -1, 1, 0, r.left(), r.top() + r.height()), true);
    *rect = QRect(0, 0, r.height(), r.width());
    return true;
}

} // namespace

// Draws the filled chunk and the two thin lines at its moving end. After the turn for vertical
// bars, the rest of the code thinks in horizontal terms: "left" is the bottom of a vertical bar,
// and an inverted one fills from the other end through `reversed`.
bool CommonStylePrivate::drawProgressBarContents(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    return drawOwnProgressPart(this, option, painter, [&](const QStyleOptionProgressBar *opt) {
        QRect R = opt->rect;
        const bool vertical = turnVerticalBar(painter, &R, widget);
        // Nothing of the chunk or its edge lines may leave the bar.
        painter->setClipRect(R, Qt::IntersectClip);
        // Widened to 64 bits because the progress is multiplied by the width before the division.
        // The range is at least 1, which avoids dividing by zero, and progress below the minimum
        // counts as the minimum. Example: 50 in 0..200 on a width of 120 gives 50 * 120 / 200 = 30
        // pixels.
        const qint64 minimum = opt->minimum;
        const qint64 maximum = opt->maximum;
        const qint64 progress = opt->progress;
        const bool busy = minimum == 0 && maximum == 0;
        const qint64 range = qMax<qint64>(maximum - minimum, 1);
        const int w = busy ? R.width() : int((qMax(progress, minimum) - minimum) * R.width() / range);
        // a vertical bar has no reading direction: it fills upwards unless inverted
        const bool reversed = vertical ? opt->invertedAppearance : opt->invertedAppearance != (opt->direction == Qt::RightToLeft);
        const QColor windowDark = opt->palette.color(QPalette::Window).darker(140);
        const QColor highlightDark = opt->palette.color(QPalette::Highlight).darker(140);
        // Takes whichever of the two darkened colours has the lower gray value, so the outline
        // stays visible when the highlight is paler than the window.
        const QColor outline = qGray(highlightDark.rgb()) < qGray(windowDark.rgb()) ? highlightDark : windowDark;

        int chunkLeft;
        int chunkRight;
        if (busy) {
            // A bar with both limits at 0 is filled over its whole length. A one-pixel pen draws
            // the right side of a QRect one column beyond its width, so ending at right() - 1 puts
            // the outline on the bar's last column; the bottom edge is shortened below for the
            // same reason.
            chunkLeft = R.left();
            chunkRight = R.right() - 1;
        } else {
            const QColor edge(0, 0, 0, 35);
            if (!reversed) {
                // `c` is the last filled column. With left = 0 and w = 30 it is 29: the chunk ends
                // at 28, the dark line lies on 29 and the faint one on 30.
                const int c = R.left() + w - 1;
                chunkLeft = R.left();
                chunkRight = c - 1;
                if (progress != maximum) {
                    painter->fillRect(QRect(c + 1, R.top() + 1, 1, R.height() - 2), edge);
                    painter->fillRect(QRect(c, R.top() + 1, 1, R.height() - 2), highlightDark);
                }
            } else {
                // Mirror of the branch above, measured from the right end. With right = 99 and w =
                // 30, `s` is 69, the chunk starts at 68 and the lines lie on 67 and 66.
                const int s = R.right() - w;
                chunkLeft = s - 1;
                chunkRight = R.right();
                if (progress != maximum) {
                    painter->fillRect(QRect(s - 3, R.top() + 1, 1, R.height() - 2), edge);
                    painter->fillRect(QRect(s - 2, R.top() + 1, 1, R.height() - 2), highlightDark);
                }
            }
            // An empty bar stops here with its edge lines drawn but no chunk; going on would paint
            // an outlined box of almost no width.
            if (progress <= minimum) {
                return;
            }
            // A partly filled chunk reaches two columns further, over the columns of both edge
            // lines. In the example of w = 30, chunkRight goes from 28 to 30. A full bar has no
            // such lines and keeps its end.
            if (progress != maximum) {
                if (!reversed)
                    chunkRight += 2;
                else
                    chunkLeft -= 2;
            }
        }
        painter->setPen(outline);
        QLinearGradient g(QPointF(R.left(), R.top()), QPointF(R.left(), R.bottom()));
        g.setColorAt(0, opt->palette.color(QPalette::Highlight));
        g.setColorAt(1, opt->palette.color(QPalette::Highlight));
        painter->setBrush(g);
        painter->drawRect(QRect(QPoint(chunkLeft, R.top()), QPoint(chunkRight, R.bottom() - 1)));
    });
}

// Draws the text twice with complementary clips: once outside the filled chunk and once inside it,
// in the contrasting colour. A letter crossed by the edge of the chunk thus changes colour exactly
// there.
bool CommonStylePrivate::drawProgressBarLabel(
        const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    VORLIN_Q(const CommonStyle);
    return drawOwnProgressPart(this, option, painter, [&](const QStyleOptionProgressBar *opt) {
        const QRect &R = opt->rect;
        // The filled share is that of the bar itself: a label placed beside the bar (the text of a
        // progress bar that is not centred) lies over no fill and is drawn in Text alone.
        QRect bar = q->proxy()->subElementRect(QStyle::SE_ProgressBarContents, opt, widget);
        if (!bar.isValid() || bar.contains(R))
            bar = R;
        // 64-bit arithmetic and a range of at least 1, for the same reasons as in the contents.
        // With a bar 200 wide at a quarter, `filled` is 50 and the chunk covers the first 50
        // columns, cut to the label. A progress outside the range leaves the chunk null.
        const qint64 range = qMax<qint64>(qint64(opt->maximum) - opt->minimum, 1);
        const qint64 filled = (qint64(opt->progress) - opt->minimum) * bar.width() / range;
        QRect chunk;
        if (filled >= 0 && filled <= bar.width())
            chunk = QRect(QPoint(bar.left(), R.top()), QPoint(bar.left() + int(filled) - 1, R.bottom())) & R;
        const bool rtl = opt->direction == Qt::RightToLeft;
        bool swap = (!rtl && opt->invertedAppearance) || (rtl && !opt->invertedAppearance);
        const auto *progressBar = qobject_cast<const QProgressBar *>(widget);
        if (progressBar != nullptr && progressBar->orientation() == Qt::Vertical) {
            // a vertical bar fills along its height, from the bottom unless inverted
            const qint64 high = (qint64(opt->progress) - opt->minimum) * bar.height() / range;
            chunk = QRect();
            // At 30 percent of a bar whose rows are 0 to 99, h is 30 and the chunk covers rows 70
            // to 99, or 0 to 29 when inverted. At zero height the chunk stays null and the second
            // text pass is skipped.
            if (high > 0 && high <= bar.height()) {
                const int h = int(high);
                chunk = (opt->invertedAppearance ? QRect(R.left(), bar.top(), R.width(), h)
                                                 : QRect(R.left(), bar.bottom() - h + 1, R.width(), h))
                        & R;
            }
            // The vertical chunk already lies at the end that is filled, inverted or not, so its
            // colours must not be exchanged.
            swap = false;
        }
        const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignAbsolute;
        const QColor text = opt->palette.color(QPalette::Text);
        const QColor highlighted = opt->palette.color(QPalette::HighlightedText);
        painter->setClipRegion(QRegion(R).subtracted(QRegion(chunk)));
        painter->setPen(swap ? highlighted : text);
        painter->drawText(R, flags, opt->text);
        if (!chunk.isNull()) {
            painter->setClipRect(chunk);
            painter->setPen(swap ? text : highlighted);
            painter->drawText(R, flags, opt->text);
        }
    });
}

// Lays out caption, track, thumb and state label without painting. False means a missing argument
// or no room inside the frame, and `out` is then left untouched. The thumb is placed for the state
// the switch has now and moved back while it is animated.
bool vln_toggleSwitchGeometry(
        const QStyle *style, const ToggleSwitchStyleOption *opt, const QWidget *widget, ToggleSwitchGeometry *out)
{
    if (style == nullptr || opt == nullptr || out == nullptr)
        return false;
    const int m = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    const QRect C = opt->rect.adjusted(m, m, -m, -m);
    if (C.width() <= 0 || C.height() <= 0)
        return false;
    const Qt::Alignment alignment = Qt::Alignment(opt->textAlignment);
    const QSize switchSize(opt->switchSize.width(), qMin(opt->switchSize.height(), C.height()));
    QRect caption = QStyle::alignedRect(
            opt->direction, alignment, QSize(qMax(0, C.width() - switchSize.width()), C.height()), C);
    // The switch goes to the side opposite the caption: left-aligned text puts it on the right,
    // other alignments put it on the left. alignedRect mirrors both for right-to-left. The caption
    // gives up m pixels as a gap: with 200 for content, a switch of 60 and m = 2, 138 remain.
    const QRect S = QStyle::alignedRect(opt->direction,
            (alignment & Qt::AlignLeft) ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter),
            switchSize, C);
    if (!(alignment & Qt::AlignLeft))
        caption.translate(m, 0);
    caption.setWidth(qMax(0, caption.width() - m));

    const bool on = opt->state & QStyle::State_On;
    // Shapes 4 and 5 have a nearly square thumb, the others one two thirds of the height wide: a
    // height of 24 gives 23 or 16. The unit for insets and corner radii is a sixth of that, but at
    // least 2.
    const qreal tw = (opt->shape == 4 || opt->shape == 5) ? C.height() - 1 : C.height() * 2.0 / 3.0;
    const qreal u = qMax<qreal>(tw / 6.0, 2.0);
    const QRectF track(S);
    QRectF thumb(on ? track.x() + track.width() - tw : track.x(), track.y(), tw, track.height());
    // `position` is the share of the way still to go: 0 is the resting place, 1 the opposite end.
    // For a track 60 wide, a thumb of 16 and an "on" switch at 0.25, the shift is 0.25 * 44 = 11
    // and the thumb stands at 33 instead of 44.
    if (opt->animated) {
        const qreal shift = opt->position * (track.width() - tw);
        thumb.translate(on ? -shift : shift, 0);
    }
    QRectF label = track.adjusted(u, u, -u, -u);
    // The label gets the room beside the resting thumb: 60 - 16 - 1 - 2.67 = 40.33 in the same
    // example. setLeft keeps the right edge and so changes the width, which is why setWidth comes
    // last.
    const qreal labelWidth = track.width() - tw - 1 - u;
    label.setLeft(on ? track.x() + u : track.x() + tw + 1);
    label.setWidth(labelWidth);

    out->content = QRectF(C);
    out->caption = QRectF(caption);
    out->track = track;
    out->thumb = thumb;
    out->label = label;
    out->thumbWidth = tw;
    out->unit = u;
    return true;
}

// Paints from back to front: caption, track, state label, thumb. `parts` switches the track (bit
// 1) and the label (bit 4); caption and thumb do not depend on it. An unsuitable option gives
// false, while a switch without room counts as drawn.
bool CommonStylePrivate::drawToggleSwitch(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (option == nullptr || option->version < ToggleSwitchStyleOption::Version
            || option->type != QStyleOption::SO_Button)
        return false;
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const ToggleSwitchStyleOption *opt = static_cast<const ToggleSwitchStyleOption *>(option);
    ToggleSwitchGeometry g;
    if (!vln_toggleSwitchGeometry(proxy, opt, widget, &g))
        return true;

    const bool on = opt->state & QStyle::State_On;
    const bool enabled = opt->state & QStyle::State_Enabled;
    const qreal u = g.unit;
    const qreal tw = g.thumbWidth;
    const QRectF S = g.track;

    PenBrushSaver saver(painter);
    painter->setPen(opt->palette.color(QPalette::WindowText));
    painter->drawText(g.caption, opt->textAlignment | Qt::AlignVCenter | Qt::TextSingleLine, opt->text);

    // A disabled switch shows the colours of an enabled one at reduced alpha; the disabled group's
    // colours faded once more would put gray on gray, and "on" could not be told from "off".
    QPalette pal = opt->palette;
    if (!enabled)
        pal.setCurrentColorGroup((opt->state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive);
    // Shapes 1, 3 and 5 have a track slimmer than the thumb. With u = 2.67, an inset of 1.5 units
    // takes 4 pixels from each side, so a height of 24 leaves a track of 16.
    QRectF trackShape = S;
    if (opt->shape == 1 || opt->shape == 3)
        trackShape = S.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u);
    else if (opt->shape == 5)
        trackShape = S.adjusted(u, u, -u, -u);

    auto pen = [](const QColor &c) { return QPen(QBrush(c), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); };
    if (opt->parts & 1) {
        QColor fill = on ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button);
        QColor border = on ? pal.color(QPalette::Light) : pal.color(QPalette::Mid);
        if (!enabled) {
            fill = withAlphaFactor(fill, opt->disabledOpacity);
            border = withAlphaFactor(border, opt->disabledOpacity);
        }
        painter->setPen(pen(border));
        painter->setBrush(fill);
        // Shapes 0 and 1 have straight edges and stay without antialiasing. The hint is set inside
        // save() and restore(), so pen and brush are set before the pair to remain in force within
        // it.
        const bool aa = opt->shape >= 2;
        if (aa) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
        switch (opt->shape) {
        case 0:
            painter->drawRect(S);
            painter->drawRect(S);
            break;
        case 1:
            painter->drawRect(trackShape);
            break;
        case 2:
            painter->drawRoundedRect(S, 2 * u, 2 * u);
            break;
        case 3:
            painter->drawRoundedRect(trackShape, 1.5 * u, 1.5 * u);
            break;
        case 4:
            painter->drawRoundedRect(S, tw / 2, tw / 2);
            break;
        case 5:
            painter->drawRoundedRect(trackShape, tw / 4, tw / 4);
            break;
        default:
            painter->drawRoundedRect(S, 0, 0);
            break;
        }
        if (aa)
            painter->restore();
    }

    if (opt->parts & 4) {
        QRectF label = g.label;
        if (opt->orientation == 1)
            label.setWidth(label.width() - 1);
        else
            label.setHeight(label.height() - 1);
        // While the switch moves, the label of the new state fades in as `position` falls: at 0.25
        // it has 0.75 of its alpha. A disabled switch uses its own reduced alpha instead of this
        // fade.
        QColor color = on ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text);
        if (!enabled)
            color = withAlphaFactor(color, opt->disabledOpacity);
        else if (opt->animated)
            color = withAlphaFactor(color, 1.0 - opt->position);
        painter->setPen(color);
        QFont font = painter->font();
        if (trackShape != S) {
            // An inset track is lower than the switch: the label keeps inside it.
            const QRectF inner = trackShape.adjusted(1, 1, -1, -1);
            label = label.intersected(QRectF(inner.left(), label.top(), inner.width(), label.height()));
            label.setTop(inner.top());
            label.setBottom(inner.bottom());
        }
        // The switch is as tall as its label's font, and the label's box is the track less its inset:
        // the label takes a smaller font where the text would be cut.
        if (label.height() > 0 && QFontMetricsF(font).height() > label.height()) {
            // Scales the font by the ratio of the heights first: 16 pixels with a line height of
            // 20 in a label of 15 gives 12. Line heights do not shrink in exact proportion, so the
            // loop then steps down a pixel at a time, never below 1. QFontInfo is asked because a
            // font set in points has no pixel size of its own.
            int pixels = qMax(1, int(QFontInfo(font).pixelSize() * label.height() / QFontMetricsF(font).height()));
            font.setPixelSize(pixels);
            while (pixels > 1 && QFontMetricsF(font).height() > label.height())
                font.setPixelSize(--pixels);
        }
        painter->save();
        painter->setFont(font);
        painter->drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, opt->stateText);
        painter->restore();
    }

    QColor border = on ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight);
    QColor fill = on ? pal.color(QPalette::Base)
                     : (isVorlinStyle() ? pal.color(QPalette::Window) : pal.color(QPalette::Dark));
    if (!enabled) {
        border = withAlphaFactor(border, opt->disabledOpacity);
        fill = withAlphaFactor(fill, opt->disabledOpacity);
    }
    painter->setPen(pen(border));
    painter->setBrush(fill);
    const QRectF thumb = g.thumb;
    switch (opt->shape) {
    case 2:
    case 3:
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(thumb, 1.5 * u, 1.5 * u);
        painter->restore();
        break;
    // Shape 4 shows a knob inside the track, smaller by the thumb metric on all sides; shape 5
    // uses the full thumb rectangle and so stands out over its inset track.
    case 4: {
        const int inset = proxy->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_ToggleSwitchThumbSize), opt, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(thumb.adjusted(inset, inset, -inset, -inset));
        painter->restore();
        break;
    }
    case 5:
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(thumb);
        painter->restore();
        break;
    default:
        painter->drawRect(thumb);
        break;
    }
    return true;
}

// Counterpart of vln_toggleSwitchGeometry: adds back what that function takes away. In shape 0, a
// height of 24 gives a thumb of 16; with a switch width of 40 that is 56. A caption of 100 and m =
// 2 make 2 + 100 + 56, and the frame on both sides brings 162 by 28. An unsuitable option gives an
// invalid size.
QSize CommonStylePrivate::toggleSwitchSizeFromContents(
        const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    if (option == nullptr || option->version < ToggleSwitchStyleOption::Version
            || option->type != QStyleOption::SO_Button)
        return QSize(-1, -1);
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const ToggleSwitchStyleOption *opt = static_cast<const ToggleSwitchStyleOption *>(option);
    const double h = qMax(opt->switchSize.height(), proxy->pixelMetric(QStyle::PM_IndicatorHeight, option, widget));
    const double t = ((opt->shape == 4 || opt->shape == 5) ? h - 1 : 2.0 * h / 3.0) + opt->switchSize.width();
    double l = qMax(double(proxy->pixelMetric(QStyle::PM_IndicatorWidth, option, widget)), t);
    const int m = proxy->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    // An empty caption still has a valid size and gets the gap before the switch.
    if (size.isValid())
        l = m + size.width() + l;
    return QSize(int(std::lround(l + 2 * m)), int(std::lround(h + 2 * m)));
}

// Draws a scroll bar that widens while a part of it is active and fades out when idle. The
// properties hold the last paint; a showing ScrollbarAnimation drives the widening and a hiding
// one the opacity. `g` and `f` describe the width: -1 and 1 for the narrow bar, 4.5 and 13/9 for
// the wide one.
bool CommonStylePrivate::drawScrollBarTransient(
        const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (option == nullptr || option->type != QStyleOption::SO_Slider || option->version < 1) {
        painter->restore();
        return true;
    }
    VORLIN_Q(const CommonStyle);
    const QStyle *proxy = q->proxy();
    const QStyleOptionSlider *opt = static_cast<const QStyleOptionSlider *>(option);
    CommonStylePrivate *self = const_cast<CommonStylePrivate *>(this);
    double g = -1.0;
    double f = 1.0;
    double opacity = painter->opacity();
    bool wasActive = false;
    bool storedActive = false;

    if (widget != nullptr) {
        QWidget *w = const_cast<QWidget *>(widget);
        const bool transient = opt->activeSubControls == QStyle::SC_None && !(opt->state & QStyle::State_On);
        const int storedPos = w->property("_q_stylepos").toInt();
        const int storedMin = w->property("_q_stylemin").toInt();
        const int storedMax = w->property("_q_stylemax").toInt();
        const QRect storedRect = w->property("_q_stylerect").toRect();
        const int storedState = w->property("_q_stylestate").toInt();
        const int storedControls = w->property("_q_stylecontrols").toInt();
        storedActive = storedControls != 0;
        // The position property is missing before the first paint, and its isValid test keeps a
        // bar that stands at 0 from passing as unchanged then. It would otherwise never be shown.
        const bool unchanged = w->property("_q_stylepos").isValid() && storedPos == opt->sliderPosition
                && storedMin == opt->minimum && storedMax == opt->maximum && storedRect == opt->rect
                && storedState == int(opt->state);
        // Idle and nothing new: the bar is invisible, unless a hiding animation found further down
        // replaces this opacity with its own. Controls active in the last paint count as news, so
        // leaving the bar goes through the other branch and starts the fade.
        if (transient && unchanged && storedControls == 0) {
            opacity = 0.0;
        } else {
            w->setProperty("_q_stylepos", opt->sliderPosition);
            w->setProperty("_q_stylemin", opt->minimum);
            w->setProperty("_q_stylemax", opt->maximum);
            w->setProperty("_q_stylerect", opt->rect);
            w->setProperty("_q_stylestate", int(opt->state));
            w->setProperty("_q_stylecontrols", int(opt->activeSubControls));
            ScrollbarAnimation *anim = qobject_cast<ScrollbarAnimation *>(findAnimation(w));
            // A change on an idle bar, such as scrolling, begins the fade anew: a widening
            // animation is replaced by a hiding one and a hiding one is restarted. When the bar is
            // in use, a hiding animation is stopped so that it does not vanish under the pointer.
            if (transient) {
                if (anim == nullptr || anim->isShowing()) {
                    if (anim != nullptr)
                        self->stopAnimation(w);
                    self->startAnimation(new ScrollbarAnimation(false, w));
                } else {
                    anim->restart();
                }
            } else if (anim != nullptr && !anim->isShowing()) {
                self->stopAnimation(w);
            }
            opacity = 1.0;
        }

        const bool active = opt->activeSubControls != QStyle::SC_None;
        // Looked up again, because the block above may have started or stopped an animation.
        ScrollbarAnimation *anim = qobject_cast<ScrollbarAnimation *>(findAnimation(w));
        if (anim != nullptr && anim->isShowing()) {
            if (active) {
                // Runs from narrow to wide with the animation: halfway, g is 1.75 and f is 1.22.
                const double v = anim->currentProgress();
                g = 5.5 * v - 1.0;
                f = 1.0 + (4.0 / 9.0) * v;
            }
        } else if (anim != nullptr) {
            // `storedActive` was read before the property was overwritten and holds just for the
            // first paint after the bar was left. The flag is therefore passed to the animation,
            // which lets wasActive() keep the wide shape and the groove through the rest of the
            // fade.
            if (storedActive)
                anim->setActive(true);
            wasActive = anim->wasActive();
            opacity = 1.0 - anim->currentProgress();
            if (active || wasActive) {
                g = 4.5;
                f = 13.0 / 9.0;
            }
        } else if (active && !storedActive) {
            // First paint after a part became active: the widening starts here, and this frame
            // still shows the narrow bar. Later frames come through the showing branch, and the
            // wide shape stays once no animation is found.
            ScrollbarAnimation *show = new ScrollbarAnimation(true, w);
            self->startAnimation(show);
            g = -1.0;
            f = 1.0;
        } else if (active) {
            g = 4.5;
            f = 13.0 / 9.0;
        }
        painter->setOpacity(opacity);
    }

    const bool horizontal = opt->orientation == Qt::Horizontal;
    QRect slider = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarSlider, widget);
    QRect groove = proxy->subControlRect(QStyle::CC_ScrollBar, opt, QStyle::SC_ScrollBarGroove, widget);
    QRect R = opt->rect;
    // Moves the near edge inward while the far edge stays: 5 pixels for the narrow bar, 0 for the
    // wide one. The factor is applied afterwards, to the already reduced thickness: 16 becomes 11
    // when narrow, and 12 becomes 17 when wide. The slider takes the shift alone.
    const int shift = int(4.5 - g);
    if (horizontal) {
        R.setTop(R.top() + shift);
        slider.setTop(slider.top() + shift);
        groove.setTop(groove.top() + shift);
        R.setHeight(int(R.height() * f));
        groove.setHeight(int(groove.height() * f));
    } else {
        R.setLeft(R.left() + shift);
        slider.setLeft(slider.left() + shift);
        groove.setLeft(groove.left() + shift);
        R.setWidth(int(R.width() * f));
        groove.setWidth(int(groove.width() * f));
    }

    QPalette outlinePalette = opt->palette;
    // Inside a scroll area the scroll bar sits in a container widget, so the area is its
    // grandparent. The outline is derived from the area's palette to suit the surface around the
    // bar.
    if (qobject_cast<const QScrollBar *>(widget) != nullptr && widget->parentWidget() != nullptr
            && qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()->parentWidget()) != nullptr)
        outlinePalette = widget->parentWidget()->parentWidget()->palette();
    QColor outline;
    if (outlinePalette.brush(QPalette::Window).style() == Qt::TexturePattern)
        outline = QColor(0, 0, 0, 160);
    else
        outline = outlinePalette.color(QPalette::Window).darker(140);
    outline.setAlpha(180);
    const QColor background = opt->palette.color(QPalette::Base);
    const bool light = vln_isColorLight(background);
    const QColor buttonColor = transientScrollBarColor(opt->palette);

    if ((opt->activeSubControls != QStyle::SC_None || wasActive) && (opt->subControls & QStyle::SC_ScrollBarGroove)) {
        QLinearGradient gradient = horizontal
                ? QLinearGradient(QPointF(R.center().x(), R.top()), QPointF(R.center().x(), R.bottom()))
                : QLinearGradient(QPointF(R.left(), R.center().y()), QPointF(R.right(), R.center().y()));
        if (light) {
            gradient.setColorAt(0, buttonColor.darker(107));
            gradient.setColorAt(0.1, buttonColor.darker(105));
            gradient.setColorAt(0.9, buttonColor.darker(105));
            gradient.setColorAt(1, buttonColor.darker(107));
        } else {
            gradient.setColorAt(0, background.lighter(157));
            gradient.setColorAt(0.1, background.lighter(155));
            gradient.setColorAt(0.9, background.lighter(155));
            gradient.setColorAt(1, background.lighter(157));
        }
        painter->save();
        // setOpacity replaces the value instead of multiplying it, so the fade has to be worked in
        // by hand: halfway through, the groove is filled at 0.8 * 0.5 = 0.4.
        const qreal current = painter->opacity();
        painter->setOpacity(0.8 * current);
        painter->fillRect(R, gradient);
        painter->setOpacity(0.4 * current);
        painter->setPen(outline);
        if (horizontal)
            painter->drawLine(R.topLeft(), R.topRight());
        else
            painter->drawLine(R.topLeft(), R.bottomLeft());
        QColor faint = outline;
        faint.setAlpha(40);
        painter->setPen(faint);
        painter->setBrush(Qt::NoBrush);
        // The clip ends before the right and bottom lines of the rectangle drawn next, so just its
        // left and top lines appear.
        painter->setClipRect(groove.adjusted(1, 0, -1, -3));
        painter->drawRect(groove.adjusted(1, 0, -1, -1));
        painter->restore();
    }

    if (opt->subControls & QStyle::SC_ScrollBarSlider) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(light ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 90));
        const QRect s = horizontal ? slider.adjusted(1, 2, -1, -1) : slider.adjusted(2, 1, -1, -1);
        // Half the shorter side gives fully rounded ends in both orientations: a slider 7 thick
        // gets a radius of 3.
        const int radius = qMin(s.width(), s.height()) / 2;
        painter->drawRoundedRect(s, radius, radius);
    }
    painter->restore();
    return true;
}

VORLIN_END_NAMESPACE
