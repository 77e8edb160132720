#include "DCStyle_p.h"
#include "DCStyleResource_p.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtGui/QTextOption>

#include "../design/StyleAnimationEngine_p.h"
#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectTheme_p.h"
#include "../design/StyleObjectTree_p.h"
#include "../design/StylePaintInfo_p.h"
#include "../design/StyleShapes_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

namespace {

bool sameName(const QString &name, QLatin1String part)
{
    return part.size() > 0 && name.size() == part.size() && name == part;
}

// Under a mirror (a right-to-left control) texts and icons are turned back upright in their own frames;
// a text set to one side goes to the other, as right-to-left text reads. True when the painter was turned.
bool uprightInMirror(QPainter *painter, const QRectF &frame)
{
    if (!(painter->transform().determinant() < 0))
        return false;
    painter->translate(frame.left() + frame.right(), 0);
    painter->scale(-1, 1);
    return true;
}

// A check mark keeps its hand under a mirror: the shapes of a check indicator are turned back one by one,
// each in its own frame, while the indicator itself stays where the mirror puts it.
bool insideCheckIndicator(const StyleObject *object)
{
    if (const IStyleObjectContainer *container = asObjectContainer(object); container && container->childCount() > 0)
        return false;
    int depth = 0;
    for (const StyleObject *p = object->parent(); p && depth < 4; p = p->parent(), ++depth) {
        if (sameName(p->name(), QLatin1String("[CheckIndicator]")))
            return true;
    }
    return false;
}

int mirroredAlignment(int flags)
{
    if (flags & Qt::AlignAbsolute)
        return flags;
    const int sides = flags & (Qt::AlignLeft | Qt::AlignRight);
    if (sides == Qt::AlignLeft || sides == Qt::AlignRight)
        flags ^= Qt::AlignLeft | Qt::AlignRight;
    return flags;
}

} // namespace

DCStylePainter::DCStylePainter(StyleObjectTree *tree_, bool animated, DCStylePaintContext *context_)
    : StyleObjectPainter(tree_), context(context_)
{
    if (tree_) {
        if (IStyleAnimationEngine *engine = tree_->animationEngine())
            engine->setEnabled(animated);
    }
}

void DCStylePainter::substituteColors(StyleObject *object, StyleObjectPaintInfo *info)
{
    auto *appearanceInfo = dynamic_cast<StyleAppearancePaintInfo *>(info);
    IStyleShapeAppearance *appearance = asAppearance(object);
    const StyleObjectTheme *theme = object->tree() ? object->tree()->theme() : nullptr;
    if (!appearanceInfo || !appearance || !theme)
        return;
    QPalette::ColorRole role;
    QPalette::ColorGroup group;
    const QUuid &fillLink = appearance->fill().colorLink;
    if (!fillLink.isNull()) {
        const StyleColorResource *resource = theme->colorResourceById(fillLink);
        if (resource && paletteColorName(resource->name, role, group))
            appearanceInfo->brush = context->palette.brush(QPalette::Current, role);
    }
    const QUuid &strokeLink = appearance->stroke().fill.colorLink;
    if (!strokeLink.isNull()) {
        const StyleColorResource *resource = theme->colorResourceById(strokeLink);
        if (resource && paletteColorName(resource->name, role, group))
            appearanceInfo->pen.setBrush(context->palette.brush(QPalette::Current, role));
    }
}

bool DCStylePainter::drawText(QPainter *painter, StyleObject *object, StyleObjectPaintInfo *info, bool description)
{
    auto *textInfo = object->type() == 14 ? dynamic_cast<StyleTextPaintInfo *>(info) : nullptr;
    if (!textInfo)
        return true;
    painter->save();
    applyOpacityAndComposition(painter, asAppearance(object));
    const QFont designFont = textInfo->font;
    const QRectF designFrame = textInfo->frameRect;
    const bool wrap = context->flags & 1;
    const qreal s = context->scale > 0 && qIsFinite(context->scale) ? context->scale : 1.0;
    // A font the control measured in is drawn at its own size, one pixel a unit; the design's own font is
    // sized in design units and drawn in them.
    bool inPixels = false;
    auto drawFramed = [&](const QString &text, bool wrapped) {
        const QRectF frame = textInfo->frameRect;
        const int flags = textInfo->textFlags;
        painter->save();
        if (uprightInMirror(painter, frame))
            textInfo->textFlags = mirroredAlignment(flags);
        if (inPixels) {
            painter->scale(1 / s, 1 / s);
            textInfo->frameRect = QRectF(frame.x() * s, frame.y() * s, frame.width() * s, frame.height() * s);
        }
        textInfo->drawText(painter, text, wrapped);
        textInfo->frameRect = frame;
        textInfo->textFlags = flags;
        painter->restore();
    };
    if (!description && !context->labelBounds.isNull()) {
        bool invertible = false;
        const QTransform toLocal = context->instanceTransform * painter->transform().inverted(&invertible);
        if (invertible) {
            const QRectF bounds = toLocal.mapRect(context->labelBounds);
            QRectF narrowed = textInfo->frameRect;
            narrowed.setLeft(qMax(narrowed.left(), bounds.left()));
            narrowed.setRight(qMax(narrowed.left(), qMin(narrowed.right(), bounds.right())));
            textInfo->frameRect = narrowed;
        }
    }
    // A label the design's frame is too narrow for takes the room its component has, as far as it needs
    // (needed() in design units, measured in the frame it reads). What an edge of the component stops on one
    // side goes to the other.
    auto widen = [&](auto &&needed) {
        if (!(context->flags & DCStylePaintContext::WidenText) || wrap || !(context->rect.width() > 0))
            return;
        bool invertible = false;
        const QTransform toLocal = context->instanceTransform * painter->transform().inverted(&invertible);
        const QRectF bounds = invertible ? toLocal.mapRect(context->rect) : QRectF();
        // A second round adds what the wider frame still lacks.
        for (int round = 0; round < 2 && invertible; ++round) {
            const qreal shortBy = needed() - textInfo->frameRect.width();
            if (!(shortBy > 0))
                break;
            QRectF wide = textInfo->frameRect.adjusted(-shortBy / 2, 0, shortBy / 2, 0);
            if (wide.right() > bounds.right())
                wide.setLeft(wide.left() - (wide.right() - bounds.right()));
            if (wide.left() < bounds.left())
                wide.setRight(wide.right() + (bounds.left() - wide.left()));
            wide.setLeft(qMax(wide.left(), bounds.left()));
            wide.setRight(qMin(wide.right(), bounds.right()));
            textInfo->frameRect = wide;
        }
    };
    if (description) {
        if (context->descriptionFontGiven || context->descriptionFont != QFont()) {
            textInfo->font = context->deviceDescriptionFont;
            inPixels = true;
        }
        drawFramed(context->description, true);
    } else if (context->document) {
        QTextDocument *doc = context->document;
        painter->setFont(context->textFont);
        if (doc->defaultFont() != painter->font())
            painter->setFont(doc->defaultFont());
        // The document is in the control's fonts, laid out and drawn in pixels.
        widen([&] { return (doc->idealWidth() + 1) / s; });
        const QRectF r = textInfo->frameRect;
        const qreal width = r.width() * s;
        if (qRound(doc->textWidth()) != qRound(width))
            doc->setTextWidth(width);
        const int wanted = (uprightInMirror(painter, r) ? mirroredAlignment(textInfo->textFlags) : textInfo->textFlags)
                & 0x1ff;
        if ((int(doc->defaultTextOption().alignment()) & 0x1ff) != wanted)
            doc->setDefaultTextOption(QTextOption(Qt::Alignment(wanted)));
        painter->translate(r.topLeft());
        painter->scale(1 / s, 1 / s);
        doc->drawContents(painter, QRectF(0, 0, width, r.height() * s));
    } else {
        QString text = context->text;
        if (context->textFontGiven || context->textFont != QFont()) {
            textInfo->font = context->deviceTextFont;
            inPixels = true;
        }
        // Widths in design units of the text as it is drawn.
        const QFontMetricsF metrics(textInfo->font);
        const qreal unit = inPixels ? 1 / s : 1.0;
        auto textWidth = [&](const QString &t) {
            if (!inPixels)
                return StyleText::measureText(asStyleShape(object), textInfo->font, QRectF(), t, wrap, true).width();
            if (!wrap)
                return metrics.horizontalAdvance(t) * unit;
            return metrics.boundingRect(QRectF(0, 0, textInfo->frameRect.width() * s, 1e6),
                                   int(Qt::TextWordWrap | Qt::TextShowMnemonic), t)
                           .width()
                    * unit;
        };
        // What still does not fit once widened is elided.
        widen([&] { return qMax((metrics.horizontalAdvance(text) + 1) * unit, textWidth(text)); });
        if (context->elideMode != Qt::ElideNone) {
            const double width = textInfo->frameRect.width();
            if (textWidth(text) > width)
                text = metrics.elidedText(
                        text, Qt::TextElideMode(context->elideMode), width / unit, Qt::TextShowMnemonic);
        }
        // A menu item's "label<tab>shortcut": the shortcut goes to the right edge, as menus show it.
        const int tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            const int flags = textInfo->textFlags;
            drawFramed(text.left(tab), false);
            textInfo->textFlags = (flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignRight;
            drawFramed(text.mid(tab + 1), false);
            textInfo->textFlags = flags;
        } else {
            drawFramed(text, wrap);
        }
    }
    textInfo->font = designFont;
    textInfo->frameRect = designFrame;
    painter->restore();
    afterDrawText();
    return true;
}

void DCStylePainter::drawObject(QPainter *painter, const StyleObject *constObject, const QRegion &region)
{
    // The engine walks a const tree; substitution writes into the shapes' paint caches.
    auto *object = const_cast<StyleObject *>(constObject);
    if (!object)
        return;
    const QPalette::ColorGroup savedGroup = context->palette.currentColorGroup();
    if (object->type() == 6) {
        const StyleComponent *component = asStyleComponent(object->parent());
        if (component && component->styleState() != -1) {
            const QStyle::State state(component->styleState());
            context->palette.setCurrentColorGroup(!(state & QStyle::State_Enabled) ? QPalette::Disabled
                            : (state & QStyle::State_Active)                       ? QPalette::Active
                                                                                   : QPalette::Inactive);
        }
    }
    StyleObjectPaintInfo *info = StyleShape::statePaintInfo(object);
    if (asAppearance(object) && info) {
        substituteColors(object, info);
        const QString &name = object->name();
        if (sameName(name, context->textPart)) {
            drawText(painter, object, info, false);
        } else if (sameName(name, context->descriptionPart)) {
            // The paint info is the shape's own cache: a colour put in for this call is taken out again.
            auto *appearanceInfo = context->descriptionColor.isValid()
                    ? dynamic_cast<StyleAppearancePaintInfo *>(info) : nullptr;
            const QBrush designBrush = appearanceInfo ? appearanceInfo->brush : QBrush();
            if (appearanceInfo)
                appearanceInfo->brush = QBrush(context->descriptionColor);
            drawText(painter, object, info, true);
            if (appearanceInfo)
                appearanceInfo->brush = designBrush;
        } else if (!context->icon.isNull() && sameName(name, context->iconPart)) {
            painter->save();
            applyOpacityAndComposition(painter, asAppearance(object));
            const QRectF f = StyleShape::frameRectOf(object);
            uprightInMirror(painter, f);
            const QRect target = deviceAlignedRect(f);
            context->icon.paint(
                    painter, target, Qt::AlignCenter, QIcon::Mode(context->iconMode), QIcon::State(context->iconState));
            painter->restore();
            afterDrawText();
        } else if (painter->transform().determinant() < 0 && insideCheckIndicator(object)) {
            const QRectF f = StyleShape::frameRectOf(object);
            painter->save();
            uprightInMirror(painter, f);
            StyleObjectPainter::drawObject(painter, object, QTransform(-1, 0, 0, 1, f.left() + f.right(), 0).map(region));
            painter->restore();
        } else {
            StyleObjectPainter::drawObject(painter, object, region);
        }
    }
    context->palette.setCurrentColorGroup(savedGroup);
}

VORLIN_END_NAMESPACE
