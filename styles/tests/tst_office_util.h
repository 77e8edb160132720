#ifndef TST_OFFICE_UTIL_H
#define TST_OFFICE_UTIL_H

// Small helpers shared by the Office style tests.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QProxyStyle>

#include <VorlinBase/StyleHelper.h>

// Counts the style changes that reach a widget.
class StyleEventCounter : public QObject
{
public:
    int styleChanges = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++styleChanges;
        return false;
    }
};

// Records the texts a style hands to its proxy; made over a style, it owns that style and is its proxy.
class TextRecorder : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    struct Item
    {
        QRect rect;
        QString text;
    };
    mutable QList<Item> items;
    void drawItemText(QPainter *, const QRect &rect, int, const QPalette &, bool, const QString &text,
            QPalette::ColorRole) const override
    {
        items.append({rect, text});
    }
};

inline QImage canvas(int w, int h, const QColor &fill = Qt::white)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

inline QColor lighter(const QColor &c, double f)
{
    return QColor::fromRgb(VORLIN_PREPEND_NAMESPACE(StyleHelper)::colorMakeLighter(c.rgb(), f));
}

inline QColor darker(const QColor &c, double f)
{
    return QColor::fromRgb(VORLIN_PREPEND_NAMESPACE(StyleHelper)::colorMakeDarker(c.rgb(), f));
}

#endif // TST_OFFICE_UTIL_H
