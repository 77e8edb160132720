#include "style/drawing/StyleDrawingHelpers_p.h"

#include "style/CommonStyle_p.h"

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

VORLIN_BEGIN_NAMESPACE

namespace StyleDrawing {

bool selfOrAncestorCastsTo(const QWidget *widget, const char *className)
{
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->inherits(className))
            return true;
    }
    return false;
}

bool holdsRibbonBar(const QObject *object)
{
    if (object == nullptr)
        return false;
    const QObjectList &children = object->children();
    for (const QObject *child : children) {
        if (child->inherits(VLN_CLASS("RibbonBar")))
            return child->isWidgetType();
    }
    for (const QObject *child : children) {
        if (holdsRibbonBar(child))
            return true;
    }
    return false;
}

int s(int value, const QWidget *widget)
{
    return vln_DPIScaled(value, widget);
}

int mnemonicFlags(const QStyle *style, const QStyleOption *option, const QWidget *widget)
{
    int flags = Qt::TextShowMnemonic;
    if (style->styleHint(QStyle::SH_UnderlineShortcut, option, widget) == 0)
        flags |= Qt::TextHideMnemonic;
    return flags;
}

QPen bevelPen(const QColor &color, qreal width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void drawHighlightRect(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget)
{
    const QColor fill = d->buttonHighlightColor(palette, down, false, widget);
    if (!fill.isValid())
        return;
    const QColor border = d->buttonHighlightColor(palette, down, true, widget);
    PenBrushSaver saver(painter);
    painter->setBrush(fill);
    painter->setPen(border.isValid() ? bevelPen(border) : QPen(Qt::NoPen));
    vln_drawRect(painter, rect);
}

void drawHighlightOutline(const CommonStylePrivate *d, QPainter *painter, const QRect &rect, const QPalette &palette,
        bool down, const QWidget *widget)
{
    const QColor border = d->buttonHighlightColor(palette, down, true, widget);
    if (!border.isValid())
        return;
    PenBrushSaver saver(painter);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(bevelPen(border));
    vln_drawRect(painter, rect);
}

void drawToolButtonArrow(const QStyle *style, const QStyleOptionToolButton *option, const QRect &rect,
        QPainter *painter, const QWidget *widget)
{
    QStyle::PrimitiveElement pe;
    switch (option->arrowType) {
    case Qt::UpArrow:
        pe = QStyle::PE_IndicatorArrowUp;
        break;
    case Qt::DownArrow:
        pe = QStyle::PE_IndicatorArrowDown;
        break;
    case Qt::LeftArrow:
        pe = QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::RightArrow:
        pe = QStyle::PE_IndicatorArrowRight;
        break;
    default:
        return;
    }
    QStyleOptionToolButton arrowOpt;
    arrowOpt.rect = rect;
    arrowOpt.palette = option->palette;
    arrowOpt.state = option->state;
    style->drawPrimitive(pe, &arrowOpt, painter, widget);
}

QIcon::Mode buttonIconMode(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    if ((state & QStyle::State_AutoRaise) && (state & QStyle::State_MouseOver))
        return QIcon::Active;
    return QIcon::Normal;
}

QStyleOptionTitleBar titleBarOptionCopy(const QStyleOptionTitleBar *source)
{
    QStyleOptionTitleBar copy;
    copy.QStyleOption::operator=(*source);
    copy.version = 1;
    copy.type = QStyleOption::SO_TitleBar;
    copy.subControls = source->subControls;
    copy.activeSubControls = source->activeSubControls;
    copy.text = source->text;
    copy.icon = source->icon;
    copy.titleBarState = source->titleBarState;
    copy.titleBarFlags = source->titleBarFlags;
    return copy;
}

ScopedPen::ScopedPen(QPainter *painter, const QColor &color, int width) : m_painter(painter), m_saved(painter->pen())
{
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

ScopedPen::~ScopedPen()
{
    m_painter->setPen(m_saved);
}

} // namespace StyleDrawing

VORLIN_END_NAMESPACE
