#ifndef VORLIN_OFFICESTYLE_P_H
#define VORLIN_OFFICESTYLE_P_H

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "office/OfficeStyle.h"
#include "style/CommonStyle_p.h"

VORLIN_BEGIN_NAMESPACE

// Whether the widget's class is or derives from the named class (null widgets never match).
inline bool vln_widgetInherits(const QWidget *widget, const char *className)
{
    return widget != nullptr && widget->inherits(className);
}

// Rounds halves away from zero, as the drawing's lengths are specified.
inline int vln_roundHalfAway(double v)
{
    return v < 0 ? -int(v * -1 + 0.5) : int(v + 0.5);
}

// Sets the painter's pen back to the one it had when the restorer was made.
class PainterPenRestorer
{
public:
    explicit PainterPenRestorer(QPainter *painter) : m_painter(painter), m_pen(painter->pen()) { }
    ~PainterPenRestorer() { m_painter->setPen(m_pen); }

private:
    QPainter *m_painter;
    QPen m_pen;
    Q_DISABLE_COPY(PainterPenRestorer)
};

// Sets the painter's brush back to the one it had when the restorer was made.
class PainterBrushRestorer
{
public:
    explicit PainterBrushRestorer(QPainter *painter) : m_painter(painter), m_brush(painter->brush()) { }
    ~PainterBrushRestorer() { m_painter->setBrush(m_brush); }

private:
    QPainter *m_painter;
    QBrush m_brush;
    Q_DISABLE_COPY(PainterBrushRestorer)
};

class VORLIN_STYLE_EXPORT OfficeStylePrivate : public CommonStylePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(OfficeStyle)

    OfficeStylePrivate();
    ~OfficeStylePrivate() override;

    void init() override;
    bool isVorlinStyle() const override;
    QMap<QString, QFont> getFontList() const override;
    bool drawIndicatorArrow(
            QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorItemCheck(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorBranch(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelItemViewItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTabLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonKeyTip(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;

    // Cache key of an item-view highlight picture. The fill colour is part of it, so that an accent or theme
    // change, another style or a disabled view never reuses a picture of another colour.
    static QString highlightCacheKey(int width, int height, bool selected, bool active, bool hovered,
            const QColor &fill);
    // Draws the highlight picture into the item rectangle by the item's place in its row.
    static void drawHighlightPixmap(QPainter *p, const QStyleOptionViewItem *opt, const QPixmap &pixmap,
            const QRect &focusRect);

    void setAccent(int index, const QColor &color);
    // The update bracket around a change of the look. Besides the engine's bracket it rebuilds the
    // application palette from the style's new colours, unless the program set a palette of its own.
    void beginLookChange();
    void endLookChange();
    bool m_programPalette = false;
    QColor accentColor() const { return m_accentColor; }

public:
    QColor m_accentColor;
    int m_accentIndex;
    QBrush m_savedMdiBackground;
    bool m_activeTabAccented;
    bool m_mdiWindowTitleIgnored;
    int m_popupDecoration;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICESTYLE_P_H
