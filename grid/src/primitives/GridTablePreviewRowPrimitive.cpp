/*
 * Shows a row's preview either as rich text or as a widget supplied by a signal handler.
 * updateContent asks the handler first and falls back to the value of the preview binding, which
 * it loads into the document. updateLayout places the expand button and sets the margins that keep
 * the widget clear of it. paintContent draws the result and records the text area, which anchorAt
 * needs to find links for the mouse handlers, so links respond only after a first paint.
 */
#include "primitives/GridTablePreviewRowPrimitive.h"

#include <cmath>

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <VorlinBase/StyleOption.h>
#include <QtWidgets/QWidget>

#include "controller/GridModelController.h"
#include "controller/GridModelDataBinding.h"
#include "graphics/GraphicControl.h"
#include "primitives/GridPreviewExpandButtonPrimitive_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "primitives/GridTableCellPrimitive.h"
#include "views/GridEventArgs.h"
#include "views/GridRowLayoutItem.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Model text is shown as rich text; it must not make the grid read files or the network. Every
// resource gets a blank answer: a null one would make the image handler read the named file itself.
class PreviewDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &) override
    {
        if (type == QTextDocument::ImageResource) {
            // Built once on first use; later requests get copies that share the same pixels.
            static const QImage blank = [] {
                QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                return image;
            }();
            return blank;
        }
        return QString();
    }
};

// Null when there is no view, no controller or no preview binding, so a caller that reads through
// the result has to test it first.
GridModelDataBinding *previewBinding(GridViewBase *view)
{
    GridModelController *controller = view ? view->modelController() : nullptr;
    return controller ? controller->previewRowDataBinding() : nullptr;
}

} // namespace

GridTablePreviewRowPrimitive::GridTablePreviewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent,
                                                           GridRowLayoutItem *item)
    : GridTableCellPrimitiveAbstract(view, parent, item, nullptr)
{
    setId(9);
    // The button starts as a child of this strip, but code below tests its parent each time,
    // because with expand style 2 it is placed inside a data cell.
    m_button = new GridPreviewExpandButtonPrimitive(this, this);
    // The document has no parent object, so the destructor has to delete it.
    m_document = new PreviewDocument();
    m_document->setDocumentMargin(0);
}

GridTablePreviewRowPrimitive::~GridTablePreviewRowPrimitive()
{
    delete m_button;
    delete m_document;
    // The embedded widget is ours once a handler gave it.
    if (QWidget *w = widget()) {
        // Detached before it is deleted, so the base class is not left holding a dead widget.
        setWidget(nullptr);
        delete w;
    }
}

void GridTablePreviewRowPrimitive::updateLayout()
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    GridViewOptions *o = layout ? layout->options() : nullptr;
    if (!o || !m_button)
        return;
    const int style = int(o->previewRowExpandStyle());
    m_button->setVisibility(style != 0);
    const QRect b = boundedRect();
    const bool horizontal = layout->orientation() == 1;
    // Style 1 keeps the button inside this strip, at the bottom centre or the right edge, and
    // reserves its extent as a widget margin. With orientation 1 and a button 14 high, the widget
    // ends 14 pixels above the bottom.
    if (style == 1) {
        const QSize size = m_button->sizeHint();
        if (horizontal) {
            m_button->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignBottom, size, b));
            setWidgetMargins(5, 0, 5, size.height());
        } else {
            m_button->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, size, b));
            setWidgetMargins(0, 5, size.width(), 5);
        }
    } else if (style == 2) {
        setWidgetMargins(5, 5, 5, 5);
        // When the button's parent is not a data cell, the button keeps the rectangle it had.
        auto *host = dynamic_cast<GridTableCellPrimitive *>(m_button->parentGP());
        if (host) {
            const QRect hb = host->boundedRect();
            // The button goes into the cell's indent. With a cell 200 by 24 at the origin, an
            // indent of 20 and a 12 by 12 button, the horizontal strip spans x 0 to 19 and the
            // button lands at (8, 6).
            const QRect strip = horizontal ? QRect(hb.left(), hb.top(), host->contentIndent(), hb.height())
                                           : QRect(hb.left(), hb.top(), hb.width(), host->contentIndent());
            m_button->setRect(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter,
                                                  m_button->sizeHint(), strip));
        }
    } else {
        m_button->setRect(QRect(0, 0, 0, 0));
        setWidgetMargins(5, 5, 5, 5);
    }
}

QString GridTablePreviewRowPrimitive::anchorAt(const QPoint &pos) const
{
    // The text rectangle is invalid until paintContent has stored one, so before that no position
    // yields a link.
    if (!m_document || !m_textRect.isValid() || !m_document->documentLayout())
        return QString();
    return m_document->documentLayout()->anchorAt(pos - m_textRect.topLeft());
}

void GridTablePreviewRowPrimitive::mouseMoveEvent(const QPoint &pos, QMouseEvent *event)
{
    if (widget()) {
        GridTableCellPrimitiveAbstract::mouseMoveEvent(pos, event);
        return;
    }
    setCursor(anchorAt(pos).isEmpty() ? QCursor() : QCursor(Qt::PointingHandCursor));
}

void GridTablePreviewRowPrimitive::updateContent()
{
    // Cleared before the signal goes out, so if a handler marks the content dirty again, that mark
    // survives.
    m_contentDirty = false;
    QWidget *current = widget();
    const GridRow r = row();
    if (!r.isValid() || !m_view)
        return;
    QPointer<QWidget> guard(current);
    PreviewRowArgs args(r, current);
    Q_EMIT m_view->previewRowChanged(&args);
    // A handler may have deleted the widget it was shown.
    if (!guard)
        current = nullptr;
    if (QWidget *given = args.widget()) {
        // Getting the same widget back means it stays embedded, and the document keeps its old
        // text.
        if (given == current)
            return;
        given->setAttribute(Qt::WA_NoSystemBackground);
        // The new widget is embedded before the old one is deleted, so the base class moves
        // straight from one live widget to the other.
        setWidget(given);
        delete current;
        return;
    }
    if (current) {
        setWidget(nullptr);
        delete current;
    }
    QVariant value;
    GridModelDataBinding *binding = previewBinding(m_view);
    // The red notice appears when the binding is absent, the read fails or the value is invalid. A
    // valid value that converts to an empty string is shown as empty text.
    const bool ok = binding && binding->getValue(r, binding->displayRole(), value);
    const QString text = (ok && value.isValid()) ? value.toString()
                                                 : QStringLiteral("<b><font color='#FF0000'>Preview is empty.</font></b>");
    m_document->setHtml(text);
    // The new HTML replaces the formats that carried the last link colour, so the remembered
    // colour is reset to an invalid one for the next paint.
    m_linkColor = QColor();
}

void GridTablePreviewRowPrimitive::initStyleOption(GridEditorStyleOption &option) const
{
    if (m_item)
        m_item->initCellStyleOption(option, previewBinding(m_view), -1, isMouseOverRecursive(), true, boundedRect(),
                                    Qt::AlignLeft | Qt::AlignTop);
}

// Presses and double clicks are swallowed here; links are activated on release.
void GridTablePreviewRowPrimitive::editorMousePressEvent(const QPoint &, QMouseEvent *) { }

void GridTablePreviewRowPrimitive::editorMouseDoubleClickEvent(const QPoint &, QMouseEvent *) { }

void GridTablePreviewRowPrimitive::editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event)
{
    if (widget() || !m_view || !checkClickEvent(event, false, Qt::LeftButton))
        return;
    const QString anchor = anchorAt(pos);
    if (anchor.isEmpty())
        return;
    PreviewRowLinkEventArgs args(row(), anchor);
    // Handled is the default, so a handler must clear it to leave the mouse event unaccepted. With
    // no handler connected the event is accepted too.
    args.setHandled(true);
    // A handler may destroy the view, and this primitive along with it, so the local pointer is
    // tested before any member is used again.
    QPointer<GridViewBase> view = m_view;
    Q_EMIT view->previewLinkActivated(&args);
    if (view && args.isHandled()) {
        event->accept();
        update();
    }
}

void GridTablePreviewRowPrimitive::paintContent(QPainter *painter, const GridEditorStyleOption &option)
{
    GridRowsViewLayout *layout = GridRowsViewLayout::of(m_view);
    if (!painter || !layout || !layout->isPreviewExpanded(row()))
        return;
    if (widget()) {
        if (holder())
            holder()->paint(*painter);
        return;
    }
    QRect text = boundedRect();
    // Only a visible button that sits in this strip takes room from the text. One hosted by a data
    // cell leaves the full area.
    if (m_button && m_button->visibility() && m_button->parentGP() == this) {
        if (layout->orientation() == 1)
            text.setBottom(text.bottom() - m_button->height());
        else
            text.setRight(text.right() - m_button->width());
    }
    // Kept for anchorAt, which turns mouse positions into document positions with it.
    m_textRect = text;
    const QRect draw = text.adjusted(3, 3, -3, -3);
    GridViewOptions *o = layout->options();
    // A zoom that is zero, negative or not finite counts as 1.
    const double zoom = o && o->zoomFactor() > 0 && std::isfinite(o->zoomFactor()) ? o->zoomFactor() : 1.0;
    const QFont font = vln_scaledFont(painter->font(), zoom);
    // Changing the font or the width makes the document lay itself out again, so both are set only
    // when they differ. A text area 200 wide gives a text width of 194 after the inset of 3 on
    // each side.
    if (m_document->defaultFont() != font)
        m_document->setDefaultFont(font);
    if (draw.width() > 0 && !qFuzzyCompare(m_document->textWidth(), double(draw.width())))
        m_document->setTextWidth(draw.width());
    // On a selected row the text takes the selection's text colour, links included: the link
    // colour of the parsed text would stay on the selection fill.
    QPalette palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        palette.setColor(QPalette::Text, palette.color(QPalette::HighlightedText));
        palette.setColor(QPalette::Link, palette.color(QPalette::HighlightedText));
    } else {
        palette.setColor(QPalette::Link, vln_readableLinkColor(palette));
    }
    vln_setDocumentLinkColor(m_document, palette.color(QPalette::Link), m_linkColor);
    // A text area of 6 pixels or less in either direction has nothing left after the inset, and no
    // text is drawn.
    if (draw.isValid())
        vln_drawTextDocument(painter, m_document, palette, draw);
}

VORLIN_END_NAMESPACE
