#include "style/drawing/StyleAnimations_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleLight.h>

#include <cmath>

VORLIN_BEGIN_NAMESPACE

/* ClockedAnimation */

ClockedAnimation::ClockedAnimation(QObject *target) : VorlinAnimation(target), m_clockStart(-1)
{
    if (target != nullptr)
        target->installEventFilter(this);
}

void ClockedAnimation::restart()
{
    m_clockStart = vln_animationClock();
    VorlinAnimation::setRunning(1);
}

void ClockedAnimation::setRunning(int running)
{
    // Starting from rest takes the current time as the start.
    if (running != 0 && m_running == 0)
        m_clockStart = vln_animationClock();
    VorlinAnimation::setRunning(running);
}

double ClockedAnimation::currentProgress()
{
    if (m_duration <= 0) {
        VorlinAnimation::setRunning(0);
        return 0.0;
    }
    if (m_clockStart < 0)
        return 0.0;
    const qint64 begin = m_clockStart + m_delay;
    const qint64 now = vln_animationClock();
    if (now < begin)
        return 0.0;
    const qint64 elapsed = now - begin;
    if (elapsed <= m_duration)
        return double(elapsed) / double(m_duration);
    VorlinAnimation::setRunning(0);
    return 1.0;
}

bool ClockedAnimation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::StyleAnimationUpdate && watched == m_target.data()) {
        // Restarts move our own start; keep the inherited one in step so the
        // style's tick agrees with us on when the animation is over.
        m_startTime = m_clockStart < 0 ? NotStarted : m_clockStart;
        if (isRunning())
            currentProgress();
    }
    return false;
}

/* VorlinTransition */

VorlinTransition::VorlinTransition(QObject *target) : ClockedAnimation(target) { }

void VorlinTransition::updateCurrentImage(double progress)
{
    if (m_startImage.isNull() || m_endImage.isNull())
        return;
    if (m_currentImage.isNull())
        m_currentImage = m_endImage.copy();
    // Pictures of different geometry cannot be blended; show the end picture.
    if (m_startImage.depth() != 32 || m_startImage.size() != m_endImage.size()
            || m_currentImage.size() != m_startImage.size() || m_endImage.depth() != 32 || m_currentImage.depth() != 32
            || m_startImage.bytesPerLine() != m_endImage.bytesPerLine()
            || m_currentImage.bytesPerLine() != m_startImage.bytesPerLine()) {
        m_currentImage = m_endImage.copy();
        return;
    }
    const int a = int(std::lround(progress * 256.0));
    const int ia = 256 - a;
    const int width = m_startImage.width();
    const int height = m_startImage.height();
    const qsizetype bpl = m_startImage.bytesPerLine();
    const uchar *start = m_startImage.constBits();
    const uchar *end = m_endImage.constBits();
    uchar *cur = m_currentImage.bits();
    for (int y = 0; y < height; ++y) {
        const uchar *sl = start + y * bpl;
        const uchar *el = end + y * bpl;
        uchar *cl = cur + y * bpl;
        for (int x = 0; x < width * 4; ++x)
            cl[x] = uchar((el[x] * a + sl[x] * ia) >> 8);
    }
}

void VorlinTransition::paint(QPainter *painter, const QStyleOption *option)
{
    if (m_startImage.isNull() || m_endImage.isNull())
        return;
    updateCurrentImage(currentProgress());
    painter->drawPixmap(QRectF(option->rect), QPixmap::fromImage(m_currentImage), QRectF());
}

/* ScrollbarAnimation */

ScrollbarAnimation::ScrollbarAnimation(bool show, QWidget *scrollBar)
    : ClockedAnimation(scrollBar), m_show(show), m_wasActive(false)
{
    if (show) {
        setDuration(200);
        setDelay(0);
    } else {
        setDuration(650);
        setDelay(450);
    }
}

ScrollbarAnimation::~ScrollbarAnimation()
{
    QWidget *widget = qobject_cast<QWidget *>(m_target.data());
    if (widget != nullptr && m_running == 0 && !m_show) {
        QWidget *parent = widget->parentWidget();
        if (parent != nullptr
                && (parent->objectName() == QLatin1String("qt_scrollarea_vcontainer")
                        || parent->objectName() == QLatin1String("qt_scrollarea_hcontainer")))
            parent->setVisible(false);
        else
            widget->setVisible(false);
    }
}

double ScrollbarAnimation::value()
{
    const double p = currentProgress();
    return m_show ? p : 1.0 - p;
}

void ScrollbarAnimation::setRunning(int running)
{
    ClockedAnimation::setRunning(running);
}

/* ProgressBarAnimation */

ProgressBarAnimation::ProgressBarAnimation(QObject *target, double from, double to)
    : ClockedAnimation(target), m_fromValue(from), m_toValue(to), m_currentValue(from)
{
    setDuration(450);
}

double ProgressBarAnimation::currentValue()
{
    if (qFuzzyCompare(m_toValue + 1.0, m_fromValue + 1.0))
        return m_toValue;
    m_currentValue = m_fromValue + (m_toValue - m_fromValue) * currentProgress();
    return m_currentValue;
}

void ProgressBarAnimation::retarget(double to)
{
    if (to == m_toValue)
        return;
    m_fromValue = m_currentValue;
    m_toValue = to;
    restart();
}

void ProgressBarAnimation::settle()
{
    if (m_toValue == m_fromValue)
        return;
    m_fromValue = m_toValue;
    setDelay(1000);
    restart();
}

double ProgressBarAnimation::fadeFactor()
{
    if (m_fromValue != m_toValue)
        return 1.0;
    return 1.0 - currentProgress();
}

/* ClickLightAnimation */

ClickLightAnimation::ClickLightAnimation(QWidget *widget) : QVariantAnimation(widget)
{
    setDuration(1000);
    setEasingCurve(QEasingCurve::InCirc);
    connect(this, &QVariantAnimation::valueChanged, this, &ClickLightAnimation::animationChanged);
    connect(this, &QAbstractAnimation::finished, this, &ClickLightAnimation::animationFinished);
    restart();
}

void ClickLightAnimation::restart()
{
    stop();
    setStartValue(QVariant(0.0));
    setEndValue(QVariant(1.0));
    start(QAbstractAnimation::KeepWhenStopped);
}

void ClickLightAnimation::animationChanged(const QVariant &value)
{
    Q_UNUSED(value);
    if (QWidget *widget = qobject_cast<QWidget *>(parent()))
        widget->update();
}

void ClickLightAnimation::animationFinished()
{
    deleteLater();
}

void vln_clickLight(const QWidget *widget)
{
    if (widget == nullptr)
        return;
    const QList<ClickLightAnimation *> lights = widget->findChildren<ClickLightAnimation *>();
    if (lights.isEmpty())
        new ClickLightAnimation(const_cast<QWidget *>(widget));
    else
        lights.first()->restart();
}

void vln_paintLight(const QWidget *widget, QPainter *painter, const QRect &rect)
{
    if (widget == nullptr || painter == nullptr)
        return;
    QColor color = painter->pen().color();
    color.setAlpha(128);
    const QPoint cursor = widget->mapFromGlobal(vln_cursor(widget));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool light = vln_isColorLight(color);
    if (widget->rect().contains(cursor)) {
        const bool pressed = vln_getMouseButtons() & Qt::LeftButton;
        if (light)
            painter->setOpacity(pressed ? 0.7 : 0.5);
        else
            painter->setOpacity(pressed ? 0.5 : 0.3);
    } else {
        painter->setOpacity(light ? 0.5 : 0.3);
    }

    const int radius = 2 * qMax(rect.height() / 2, rect.width() / 2);
    const int inset = vln_isDPIScalingActive() ? 1 : int(std::lround(vln_getDPI(widget) / 96.0));

    QRadialGradient gradient(QPointF(cursor), radius, QPointF(cursor));
    gradient.setColorAt(0, color);
    const QList<ClickLightAnimation *> lights = widget->findChildren<ClickLightAnimation *>();
    if (!lights.isEmpty()) {
        const double v = lights.first()->currentValue().toDouble();
        if (v != 0.0) {
            auto clamp = [](double x) { return qBound(0.0, x, 1.0); };
            const double alpha = color.alphaF();
            QColor c1 = color;
            c1.setAlphaF(float(clamp((1.0 - (v - 0.2)) * alpha)));
            QColor c2 = color;
            c2.setAlphaF(float(clamp((alpha + 0.1) * (1.0 - v))));
            QColor c3 = color;
            c3.setAlphaF(float(clamp((1.0 - (v + 0.2)) * alpha)));
            gradient.setColorAt(clamp(v - 0.2), c1);
            gradient.setColorAt(clamp(v), c2);
            gradient.setColorAt(clamp(v + 0.2), c3);
        }
    }
    gradient.setColorAt(1, Qt::transparent);
    painter->fillRect(rect.adjusted(inset, inset, -inset, -inset), gradient);
    painter->restore();
}

VORLIN_END_NAMESPACE
