#ifndef TST_DRAWING_UTIL_H
#define TST_DRAWING_UTIL_H

// Shared pieces of the default-drawing tests: a style with its private at hand,
// a complete-style variant, a style that answers fixed metrics and a recorder
// of nested style calls.

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>
#include "style/CommonStyle_p.h"

VORLIN_BEGIN_NAMESPACE

// A plain common style over Fusion, with its private object reachable.
class TestStyle : public CommonStyle
{
public:
    TestStyle() : CommonStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }
    CommonStylePrivate *priv() const { return vln_d_ptr; }

protected:
    explicit TestStyle(CommonStylePrivate &d) : CommonStyle(d) { }
};

// A complete style of the suite: falls back to Qt's common style.
class SuiteStylePrivate : public CommonStylePrivate
{
public:
    bool isVorlinStyle() const override { return true; }
};

class SuiteStyle : public TestStyle
{
public:
    SuiteStyle() : TestStyle(*new SuiteStylePrivate) { }
};

VORLIN_END_NAMESPACE

// Fixed metrics, so that geometry can be asserted as numbers.
class MetricStyle : public QProxyStyle
{
public:
    explicit MetricStyle(QStyle *base = nullptr) : QProxyStyle(base) { }
    QHash<int, int> metrics;
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        const auto it = metrics.constFind(int(m));
        if (it != metrics.constEnd())
            return it.value();
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// Records the primitives and controls that a drawing asks of its proxy.
class RecordingStyle : public QProxyStyle
{
public:
    explicit RecordingStyle(QStyle *base) : QProxyStyle(base) { }
    struct Call
    {
        QString kind;
        int id;
        QRect rect;
        int state;
    };
    mutable QList<Call> calls;
    QHash<int, int> metrics;

    void drawPrimitive(
            PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w = nullptr) const override
    {
        calls.append({QStringLiteral("PE"), int(pe), opt ? opt->rect : QRect(), opt ? int(opt->state) : 0});
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *w = nullptr) const override
    {
        calls.append({QStringLiteral("CE"), int(ce), opt ? opt->rect : QRect(), opt ? int(opt->state) : 0});
        QProxyStyle::drawControl(ce, opt, p, w);
    }
    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr, const QWidget *w = nullptr) const override
    {
        const auto it = metrics.constFind(int(m));
        if (it != metrics.constEnd())
            return it.value();
        return QProxyStyle::pixelMetric(m, o, w);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption *opt, const QWidget *w = nullptr) const override
    {
        calls.append({QStringLiteral("SP"), int(sp), opt ? opt->rect : QRect(), opt ? int(opt->state) : 0});
        return QProxyStyle::standardPixmap(sp, opt, w);
    }
    QList<Call> of(const QString &kind, int id) const
    {
        QList<Call> result;
        for (const Call &c : calls)
            if (c.kind == kind && c.id == id)
                result.append(c);
        return result;
    }
};

inline QImage canvas(int w, int h, QColor fill = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

inline QColor pixelAt(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

#endif // TST_DRAWING_UTIL_H
