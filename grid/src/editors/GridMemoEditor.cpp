/*
 * Shows and edits multi-line plain or HTML text in a cell. Outside edit mode, updateContext() has
 * show() pick a laid-out document from a short list of recently shown ones, and paintEvent() draws
 * it. In edit mode the value goes into a QTextEdit instead, and textChanged() reports what the
 * user types. The repository applies its settings to both the documents and the widget through its
 * setProperties() overloads. Programmatic changes run inside a GridEditorUpdateScope, which
 * textChanged() checks so that they are not reported as user input.
 */
#include "editors/GridMemoEditor_p.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorSite.h"
#include "editors/GridSafeText_p.h"
#include "graphics/GraphicPrimitive.h"
#include "views/GridBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

GridMemoEditorRepository::GridMemoEditorRepository()
    : GridMemoEditorRepository(*new GridMemoEditorRepositoryPrivate) { }

GridMemoEditorRepository::GridMemoEditorRepository(GridMemoEditorRepositoryPrivate &d) : GridEditorRepository(d)
{
    // Replaces the base default of right and vertically centred. No editor or view is attached
    // yet, so the change is announced to nobody.
    setAlignment(Qt::AlignCenter);
    // An empty string rather than an invalid variant, so the default already has the string type;
    // initialize() hands it to the binding.
    setDefaultDisplayValue(QVariant(QString()));
    setDefaultEditValue(QVariant(QString()));
}

GridMemoEditorRepository::~GridMemoEditorRepository() = default;

GridEditor *GridMemoEditorRepository::createEditor()
{
    return new GridMemoEditor;
}

// Generates a getter and setter pair for a plain field. The setters do not compare with the old
// value, so each call runs changed() and updates all live editors, even when nothing differs.
#define VLN_MEMO_SETTING(Type, getter, setter, field)                                                                  \
    Type GridMemoEditorRepository::getter() const                                                                      \
    {                                                                                                                  \
        return vln_d_func()->field;                                                                                    \
    }                                                                                                                  \
    void GridMemoEditorRepository::setter(Type value)                                                                  \
    {                                                                                                                  \
        vln_d_func()->field = value;                                                                                   \
        changed();                                                                                                     \
    }

VLN_MEMO_SETTING(QTextEdit::AutoFormatting, autoFormatting, setAutoFormatting, autoFormatting)
VLN_MEMO_SETTING(bool, tabChangesFocus, setTabChangesFocus, tabChangesFocus)
VLN_MEMO_SETTING(bool, isUndoRedoEnabled, setUndoRedoEnabled, undoRedoEnabled)
VLN_MEMO_SETTING(QTextEdit::LineWrapMode, lineWrapMode, setLineWrapMode, lineWrapMode)
VLN_MEMO_SETTING(int, lineWrapColumnOrWidth, setLineWrapColumnOrWidth, lineWrapColumnOrWidth)
VLN_MEMO_SETTING(QTextOption::WrapMode, wordWrapMode, setWordWrapMode, wordWrapMode)
VLN_MEMO_SETTING(bool, overwriteMode, setOverwriteMode, overwriteMode)
VLN_MEMO_SETTING(int, tabStopWidth, setTabStopWidth, tabStopWidth)
VLN_MEMO_SETTING(int, cursorWidth, setCursorWidth, cursorWidth)
VLN_MEMO_SETTING(bool, acceptRichText, setAcceptRichText, acceptRichText)
#undef VLN_MEMO_SETTING

QTextCharFormat GridMemoEditorRepository::currentCharFormat() const
{
    return vln_d_func()->currentCharFormat;
}
void GridMemoEditorRepository::setCurrentCharFormat(const QTextCharFormat &format)
{
    vln_d_func()->currentCharFormat = format;
    changed();
}
QString GridMemoEditorRepository::documentTitle() const
{
    return vln_d_func()->documentTitle;
}
void GridMemoEditorRepository::setDocumentTitle(const QString &title)
{
    vln_d_func()->documentTitle = title;
    changed();
}
bool GridMemoEditorRepository::isHTML() const
{
    return vln_d_func()->html;
}
void GridMemoEditorRepository::setHTML(bool html)
{
    if (vln_d_func()->html == html)
        return;
    // Editors only re-apply properties on changed(), they do not reload their text: the new mode
    // shows once updateContext() runs again.
    vln_d_func()->html = html;
    changed();
}

void GridMemoEditorRepository::setProperties(QTextDocument *document) const
{
    VORLIN_D(const GridMemoEditorRepository);
    if (!document)
        return;
    QTextOption option = document->defaultTextOption();
    // Turning line wrapping off wins over the word wrap mode, which counts only for the other line
    // wrap modes.
    const QTextOption::WrapMode wrap = d->lineWrapMode == QTextEdit::NoWrap ? QTextOption::NoWrap : d->wordWrapMode;
    // Setting the default text option makes a document lay itself out again, so it is written only
    // when the alignment or wrap mode differs.
    if (option.alignment() != d->alignment || option.wrapMode() != wrap) {
        option.setAlignment(d->alignment);
        option.setWrapMode(wrap);
        document->setDefaultTextOption(option);
    }
    if (document->metaInformation(QTextDocument::DocumentTitle) != d->documentTitle)
        document->setMetaInformation(QTextDocument::DocumentTitle, d->documentTitle);
}

void GridMemoEditorRepository::setProperties(QTextEdit *edit) const
{
    VORLIN_D(const GridMemoEditorRepository);
    if (!edit)
        return;
    if (edit->currentCharFormat() != d->currentCharFormat)
        edit->setCurrentCharFormat(d->currentCharFormat);
    if (edit->autoFormatting() != d->autoFormatting)
        edit->setAutoFormatting(d->autoFormatting);
    if (edit->tabChangesFocus() != d->tabChangesFocus)
        edit->setTabChangesFocus(d->tabChangesFocus);
    if (edit->document()->isUndoRedoEnabled() != d->undoRedoEnabled)
        edit->document()->setUndoRedoEnabled(d->undoRedoEnabled);
    if (edit->lineWrapColumnOrWidth() != d->lineWrapColumnOrWidth)
        edit->setLineWrapColumnOrWidth(d->lineWrapColumnOrWidth);
    if (edit->wordWrapMode() != d->wordWrapMode)
        edit->setWordWrapMode(d->wordWrapMode);
    if (edit->overwriteMode() != d->overwriteMode)
        edit->setOverwriteMode(d->overwriteMode);
    // The edit stores a fractional distance, so it is compared rounded: 79.6 counts as 80. A
    // negative setting leaves the widget's own tab distance alone.
    if (qRound(edit->tabStopDistance()) != d->tabStopWidth && d->tabStopWidth >= 0)
        edit->setTabStopDistance(d->tabStopWidth);
    if (edit->cursorWidth() != d->cursorWidth)
        edit->setCursorWidth(d->cursorWidth);
    if (edit->acceptRichText() != d->acceptRichText)
        edit->setAcceptRichText(d->acceptRichText);
    // Goes last because setWordWrapMode() above may write the wrap mode into the document's text
    // option; this call settles the final one together with the alignment.
    setProperties(edit->document());
}

static void loadText(QTextDocument *document, const QString &text, bool html)
{
    if (html)
        document->setHtml(text);
    else
        document->setPlainText(text);
}

int GridMemoEditorRepository::widthForHeight(int height, const QFont &font, const QVariant &value)
{
    const QString text = valueToText(value);
    if (text.isEmpty())
        return -1;
    // The rectangle is 0 wide, so the text breaks wherever it may and the result is about the
    // width of the longest word: "red apple" asks for the room of "apple".
    return QFontMetrics(font).boundingRect(QRect(0, 0, 0, height), Qt::TextWordWrap, text).width();
}

// Lays the value out in a temporary document of the given width and measures it. It takes the
// value's string directly and not valueToText(), so a text handler on the view has no influence on
// the height.
int GridMemoEditorRepository::heightForWidth(int width, const QFont &font, const QVariant &value)
{
    GridSafeTextDocument document;
    setProperties(&document);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    loadText(&document, value.toString(), isHTML());
    return int(document.size().height());
}

// Passes the value through a document to get rid of markup: in HTML mode "<b>Hi</b>" gives "Hi".
// toRawText() keeps the document's own separators, so a line break comes back as U+2029 and not as
// a newline.
QString GridMemoEditorRepository::convertToText(const QVariant &value)
{
    GridSafeTextDocument document;
    setProperties(&document);
    if (GridBase *g = grid()) {
        QFont font = g->font();
        const double zoom = view() && view()->options() ? view()->options()->zoomFactor() : 1.0;
        // A factor of zero or less is ignored, and 1.0 needs no scaling.
        if (zoom > 0 && zoom != 1.0) {
            // A font sized in points reports a pixel size of -1 and takes the other branch. A 12
            // pixel font at zoom 1.25 becomes 15 pixels; the lower bound of 1 keeps a small zoom
            // from rounding the size to 0, which Qt rejects.
            if (font.pixelSize() > 0)
                font.setPixelSize(qMax(1, qRound(font.pixelSize() * zoom)));
            else
                font.setPointSizeF(font.pointSizeF() * zoom);
        }
        document.setDefaultFont(font);
    }
    loadText(&document, value.toString(), isHTML());
    return document.toRawText();
}

// Read at each load, so switching it off affects texts loaded from then on; documents already kept
// retain their glyphs.
bool vln_memoKeepsGlyphs = true;

namespace {
// Documents a memo cell keeps laid out, the shown one included, and the longest text it keeps.
constexpr int kKeptDocuments = 3;
// Counted in UTF-16 units, as QString::size() does. A text of exactly 4096 is still kept; one of
// 4097 is not.
constexpr int kKeptTextLength = 4096;
} // namespace

// A block's layout drops its shaped glyphs once laid out, and drawing it shapes the text again;
// a shown document is drawn at least once, often on two pages. Its blocks keep the glyphs: set on
// them while the document has no layout, before the one made after the load lays them out.
static void loadKeepingGlyphs(QTextDocument *document, const QString &text, bool html)
{
    document->setDocumentLayout(nullptr);
    loadText(document, text, html);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    // Called for its effect: a document without a layout creates the default one here.
    document->documentLayout();
}

QTextDocument *GridMemoEditorPrivate::newDocument(QObject *owner) const
{
    auto *document = new GridSafeTextDocument(owner);
    // The cell's text area is already inset by the style; the document's own 4-pixel margin would
    // push the first line out of a one-line row.
    document->setDocumentMargin(0);
    return document;
}

// Makes the document for this text the current one, reusing a kept one if text and mode match. The
// list runs from most to least recently shown, and its first entry is the one that document points
// to. After A, B and C it holds C, B, A; showing A again moves it to the front, giving A, C, B,
// and a new text D is then loaded into B's document.
void GridMemoEditorPrivate::show(QObject *owner, const QString &text, bool html)
{
    int found = -1;
    for (int i = 0; i < shown.size(); ++i) {
        // The loaded flag has to be checked: an entry with a long text stores an empty string,
        // which would otherwise match a request for empty text and show the long one.
        if (shown.at(i).loaded && shown.at(i).html == html && shown.at(i).text == text) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        // The oldest one is loaded anew; a long text is loaded into the shown one and kept nowhere else.
        if (text.size() > kKeptTextLength || shown.size() >= kKeptDocuments)
            found = text.size() > kKeptTextLength ? 0 : int(shown.size()) - 1;
        if (found < 0) {
            Shown fresh;
            fresh.document = newDocument(owner);
            // repositoryUpdated() reaches only the documents that exist when it runs, so one made
            // later copies these settings from the document shown so far.
            if (!shown.isEmpty()) {
                QTextDocument *model = shown.constFirst().document;
                fresh.document->setDefaultTextOption(model->defaultTextOption());
                fresh.document->setMetaInformation(
                        QTextDocument::DocumentTitle, model->metaInformation(QTextDocument::DocumentTitle));
                fresh.document->setUndoRedoEnabled(model->isUndoRedoEnabled());
            }
            shown.append(fresh);
            found = int(shown.size()) - 1;
        }
        // Taken after the append above, which may move the entries in memory.
        Shown &entry = shown[found];
        // A long text's glyphs would hold many times its size.
        if (text.size() > kKeptTextLength || !vln_memoKeepsGlyphs)
            loadText(entry.document, text, html);
        else
            loadKeepingGlyphs(entry.document, text, html);
        entry.text = text.size() > kKeptTextLength ? QString() : text;
        entry.html = html;
        // A long text is marked as not loaded, so showing it again loads it again.
        entry.loaded = text.size() <= kKeptTextLength;
        // The new content carries none of the link colour applied to the old one, so the
        // remembered colour is cleared. The font record stays, as the default font belongs to the
        // document and outlives a load.
        entry.linkColor = QColor();
    }
    // Entries are moved and never dropped, so each document stays owned by the list until the
    // editor's destructor.
    if (found > 0)
        shown.move(found, 0);
    document = shown.constFirst().document;
}

// Starts with one empty, unloaded document, so the list is never empty while the editor lives and
// paintEvent() can take its first entry even before a value arrives.
GridMemoEditor::GridMemoEditor() : GridEditorBase(*new GridMemoEditorPrivate)
{
    VORLIN_D(GridMemoEditor);
    GridMemoEditorPrivate::Shown first;
    first.document = d->newDocument(this);
    d->shown.append(first);
    d->document = first.document;
}

GridMemoEditor::~GridMemoEditor()
{
    VORLIN_D(GridMemoEditor);
    // The widget may have a parent of its own, so it is deleted here; if that parent went first,
    // the guarded pointer is null and this does nothing.
    delete d->textEdit.data();
    // The documents are also children of the editor. Deleting them here detaches them from it, so
    // QObject's own clean-up does not meet them a second time.
    for (const GridMemoEditorPrivate::Shown &entry : std::as_const(d->shown))
        delete entry.document;
    d->shown.clear();
    d->document = nullptr;
}

// Null when there is no repository or it is of another kind; callers then treat the text as plain
// or skip the settings.
static GridMemoEditorRepository *memoRepository(const GridEditorBase *editor)
{
    return qobject_cast<GridMemoEditorRepository *>(editor->editorRepository());
}

QTextDocument *GridMemoEditor::document() const
{
    return vln_d_func()->document;
}

void GridMemoEditor::updateContext(const QVariant &value)
{
    VORLIN_D(GridMemoEditor);
    GridEditorUpdateScope scope(this);
    // While editing, only the widget gets the value; the painted document keeps its old text until
    // an update outside edit mode.
    if (isEditMode()) {
        setValueToWidget(value);
    } else {
        GridMemoEditorRepository *r = memoRepository(this);
        d->show(this, value.toString(), r && r->isHTML());
    }
    GridEditorBase::updateContext(value);
}

QWidget *GridMemoEditor::getCellWidget()
{
    return vln_d_func()->textEdit.data();
}

void GridMemoEditor::repositoryUpdated()
{
    VORLIN_D(GridMemoEditor);
    GridMemoEditorRepository *r = memoRepository(this);
    if (!r)
        return;
    GridEditorUpdateScope scope(this);
    // Covers all kept documents and not just the visible one, since show() may bring an older one
    // back without applying any settings.
    for (const GridMemoEditorPrivate::Shown &entry : std::as_const(d->shown))
        r->setProperties(entry.document);
    QTextEdit *edit = d->textEdit.data();
    if (!edit)
        return;
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    edit->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    r->setProperties(edit);
    // The cell's alignment comes from the site and may differ from the repository's, so it is
    // applied after setProperties(), which writes the repository's alignment into the document.
    if (edit->alignment() != option.decorationAlignment)
        edit->setAlignment(option.decorationAlignment);
}

void GridMemoEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    VORLIN_D(GridMemoEditor);
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive);
    const QColor text = palette.color(palette.currentColorGroup(),
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    // Set for all colour groups, so the text looks the same whichever group the drawing code
    // reads.
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(text));
    // Links read on the selection fill as the rest of the text does.
    palette.setBrush(QPalette::All, QPalette::Link,
            QBrush(option.state & QStyle::State_Selected ? text : vln_readableLinkColor(palette)));
    GridMemoEditorPrivate::Shown &shown = d->shown.first();
    vln_setDocumentLinkColor(d->document, palette.color(QPalette::Link), shown.linkColor);
    painter.save();
    painter.setFont(option.font);
    // Setting the font lays the document out again, even the same font.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // The painter's font is compared, not the option's, because setFont() resolves it against the
    // device. The DPI counts as well, since the same point size gives other widths on a printer
    // than on screen, and so does the resolve mask, which QFont's equality leaves out.
    if (!shown.fontSet || shown.fontDpi != dpi || shown.font != painter.font()
            || shown.font.resolveMask() != painter.font().resolveMask()) {
        d->document->setDefaultFont(painter.font());
        shown.font = painter.font();
        shown.fontDpi = dpi;
        shown.fontSet = true;
    }
    // A new width forces another layout, so repainting a cell of unchanged width skips it.
    if (d->document->textWidth() != option.rect.width())
        d->document->setTextWidth(option.rect.width());
    // Kept for the mouse handlers, which get positions in the same coordinates and need the text's
    // origin.
    d->paintedRect = option.rect;
    vln_drawTextDocument(&painter, d->document, palette, option.rect);
    painter.restore();
}

QPoint GridMemoEditor::translateMouseToTextDocument(const QPoint &pos)
{
    // With the text painted at (100, 40), a mouse position of (112, 45) becomes (12, 5) in the
    // document.
    return pos - vln_d_func()->paintedRect.topLeft();
}

void GridMemoEditor::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(GridMemoEditor);
    if (!event || !site())
        return;
    const QPoint p = translateMouseToTextDocument(event->position().toPoint());
    const QString anchor = d->document->documentLayout()->anchorAt(p);
    // Off a link, a default QCursor brings back the arrow, so the hand does not stay after the
    // mouse leaves the link.
    site()->setCursor(anchor.isEmpty() ? QCursor() : QCursor(Qt::PointingHandCursor));
}

void GridMemoEditor::mouseClickEvent(QMouseEvent *event)
{
    VORLIN_D(GridMemoEditor);
    if (!event || !site())
        return;
    const QPoint p = translateMouseToTextDocument(event->position().toPoint());
    const QString anchor = d->document->documentLayout()->anchorAt(p);
    if (!anchor.isEmpty())
        site()->linkActivated(anchor);
}

void GridMemoEditor::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GridMemoEditor);
    GridEditorRepository *r = editorRepository();
    // Coming back to the window from another one is left out, so the user's selection and cursor
    // position survive the switch.
    if (event && event->reason() != Qt::ActiveWindowFocusReason && d->textEdit && r && r->autoSelect())
        d->textEdit->selectAll();
}

void GridMemoEditor::createEditModeContext()
{
    VORLIN_D(GridMemoEditor);
    // Grid cells have no parent widget to offer, so the edit starts without a parent there and is
    // embedded by the cell.
    d->textEdit = new GridSafeTextEdit(site() ? site()->parentWidget() : nullptr);
    connect(d->textEdit.data(), &QTextEdit::textChanged, this, &GridMemoEditor::textChanged);
    // Applies the settings to the new widget. The signal is already connected, but the update
    // scope inside keeps textChanged() quiet. The text itself comes later through
    // setValueToWidget().
    repositoryUpdated();
}

void GridMemoEditor::destroyEditModeContext()
{
    VORLIN_D(GridMemoEditor);
    delete d->textEdit.data();
    d->textEdit = nullptr;
}

void GridMemoEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridMemoEditor);
    QTextEdit *edit = d->textEdit.data();
    if (!edit)
        return;
    // Without the scope, loading the value would fire textChanged() and come back as an edit made
    // by the user.
    GridEditorUpdateScope scope(this);
    GridWidgetUpdatesOff off(edit);
    GridMemoEditorRepository *r = memoRepository(this);
    if (r && r->isHTML())
        edit->setHtml(value.toString());
    else
        edit->setPlainText(value.toString());
}

void GridMemoEditor::textChanged()
{
    VORLIN_D(GridMemoEditor);
    if (isContextUpdating() || !d->textEdit)
        return;
    GridMemoEditorRepository *r = memoRepository(this);
    // toHtml() returns a complete HTML document, so after an edit the value is longer than the
    // fragment that was loaded, even for a small change.
    const QString value = r && r->isHTML() ? d->textEdit->toHtml() : d->textEdit->toPlainText();
    editingValueUpdated(QVariant(value), true);
}

VORLIN_END_NAMESPACE
