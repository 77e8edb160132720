#ifndef VORLIN_STYLEDRAWINGHELPERS_P_H
#define VORLIN_STYLEDRAWINGHELPERS_P_H

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>
#include <VorlinGlobal/VorlinGlobal.h>

// Small pieces shared by the default drawing of the common style.

#ifndef VLN_CLASS
#define VLN_CLASS(name) VORLIN_NAMESPACE_STR name
#endif

VORLIN_BEGIN_NAMESPACE

class CommonStyle;
class CommonStylePrivate;

// Top-left offset, at 96 DPI, of a drop marker's 40-pixel cell in the guide diamond.
VORLIN_BASE_EXPORT QPoint vln_guideDiamondMarkerPos(int guideType, int bit);

class ToggleSwitchStyleOption;

// Parts of a toggle switch in widget coordinates.
struct ToggleSwitchGeometry
{
    QRectF content;
    QRectF caption;
    QRectF track;
    QRectF thumb;
    QRectF label;
    qreal thumbWidth = 0;
    qreal unit = 0;
};

// Lays out a toggle switch; false when its content rectangle has no size.
VORLIN_BASE_EXPORT bool vln_toggleSwitchGeometry(
        const QStyle *style, const ToggleSwitchStyleOption *option, const QWidget *widget, ToggleSwitchGeometry *out);

// Fraction of a range covered by a value; 0 for an empty range.
VORLIN_BASE_EXPORT double vln_progressFraction(qint64 value, qint64 minimum, qint64 maximum);

// The image with every opaque black pixel replaced by the opaque colour.
VORLIN_BASE_EXPORT QImage vln_recolorOpaqueBlack(const QImage &source, const QColor &color);
// An earlier pixmap with the same pixels, or this one, kept for next time. A printer keeps one copy of a
// pixmap it is given again, where each new one is another copy in its file. Application thread only.
VORLIN_BASE_EXPORT QPixmap vln_keptPixmap(const QPixmap &pixmap);
// Cache key of a widget pixmap: class, image, slice, size, margins and colour.
VORLIN_BASE_EXPORT QString vln_widgetPixmapKey(const QString &className, const QString &image, const QSize &size,
        int index, int count, const QMargins &margins, const QColor &color);

namespace StyleDrawing {

// True when the widget's meta-object chain holds the class (namespace included).
inline bool castsTo(const QObject *object, const char *className)
{
    return object != nullptr && object->inherits(className);
}

// The widget or one of its ancestors inherits the class.
bool selfOrAncestorCastsTo(const QWidget *widget, const char *className);

// An MDI area's parent holds a ribbon bar: the first direct child that casts to a
// ribbon bar decides (found when it is a widget), else the children are searched in order.
bool holdsRibbonBar(const QObject *object);

// Menu-item sizes of the ribbon's application menu, its pages and popup menus.
QSize ribbonMenuItemSizeFromContents(
        const CommonStyle *style, const QStyleOption *option, const QSize &size, const QWidget *widget);

// Pixels scaled for the widget's DPI (unchanged while Qt scales).
int s(int value, const QWidget *widget);

// TextShowMnemonic, plus TextHideMnemonic when the style does not underline shortcuts.
int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget);

// Solid pen of the colour, square cap, bevel join.
QPen bevelPen(const QColor &color, qreal width = 1.0);

// Fill and outline a rectangle in the button highlight colours of the down or hover state;
// nothing when the fill colour is invalid. Pen and brush are restored.
void drawHighlightRect(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget);

// Outline of the rectangle in the button highlight border colour of a state (pen only).
void drawHighlightOutline(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget);

// The arrow of a tool-button option as an indicator primitive of the given style.
void drawToolButtonArrow(const QStyle *style, const QStyleOptionToolButton *option, const QRect &rect,
        QPainter *painter, const QWidget *widget);

// Icon mode of a button: disabled, active (auto-raise under the mouse) or normal.
QIcon::Mode buttonIconMode(QStyle::State state);

// A version-1 copy of a title bar option, for drawing its buttons with a changed state or palette.
QStyleOptionTitleBar titleBarOptionCopy(const QStyleOptionTitleBar *source);

// Restores the painter's pen when leaving the scope; sets a solid square-cap miter-join pen.
class ScopedPen
{
public:
    ScopedPen(QPainter *painter, const QColor &color, int width);
    ~ScopedPen();

private:
    QPainter *m_painter;
    QPen m_saved;
    Q_DISABLE_COPY(ScopedPen)
};

// Restores the painter's brush when leaving the scope.
class ScopedBrush
{
public:
    explicit ScopedBrush(QPainter *painter) : m_painter(painter), m_saved(painter->brush()) { }
    ~ScopedBrush() { m_painter->setBrush(m_saved); }

private:
    QPainter *m_painter;
    QBrush m_saved;
    Q_DISABLE_COPY(ScopedBrush)
};

// Restores pen and brush when leaving the scope.
class PenBrushSaver
{
public:
    explicit PenBrushSaver(QPainter *painter) : m_painter(painter), m_pen(painter->pen()), m_brush(painter->brush()) { }
    ~PenBrushSaver()
    {
        m_painter->setPen(m_pen);
        m_painter->setBrush(m_brush);
    }

private:
    QPainter *m_painter;
    QPen m_pen;
    QBrush m_brush;
    Q_DISABLE_COPY(PenBrushSaver)
};

// Restores the painter's font when leaving the scope.
class FontSaver
{
public:
    explicit FontSaver(QPainter *painter) : m_painter(painter), m_font(painter->font()) { }
    ~FontSaver() { m_painter->setFont(m_font); }
    const QFont &font() const { return m_font; }

private:
    QPainter *m_painter;
    QFont m_font;
    Q_DISABLE_COPY(FontSaver)
};

} // namespace StyleDrawing

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEDRAWINGHELPERS_P_H
