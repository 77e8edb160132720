/*
 * Draws a string cell as text and puts a QLineEdit over it for editing. The line edit lives from
 * createEditModeContext() to destroyEditModeContext(); outside that span paintEvent() applies echo
 * mode, length limit and link look itself. Typed text goes through textEdited() to
 * editingValueUpdated(), while values from the grid arrive through updateContext() and
 * setValueToWidget(). For link cells the editor also pushes an application-wide hand cursor, and
 * cursorPushed records that it owes a matching pop.
 */
#include "editors/GridStringEditor_p.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <VorlinBase/StyleHelper.h>
#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorSite.h"
#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

GridStringEditorRepository::GridStringEditorRepository() : GridEditorRepository(*new GridStringEditorRepositoryPrivate)
{
    setDefaultDisplayValue(QVariant(QString()));
    setDefaultEditValue(QVariant(QString()));
}

GridStringEditorRepository::~GridStringEditorRepository() = default;

GridEditor *GridStringEditorRepository::createEditor()
{
    return new GridStringEditor;
}

QString GridStringEditorRepository::inputMask() const
{
    return vln_d_func()->inputMask;
}
// Stores the mask and announces it through changed() without comparing; repositoryUpdated() does
// the comparing for a live line edit.
void GridStringEditorRepository::setInputMask(const QString &mask)
{
    vln_d_func()->inputMask = mask;
    changed();
}
QLineEdit::EchoMode GridStringEditorRepository::echoMode() const
{
    return vln_d_func()->echoMode;
}
void GridStringEditorRepository::setEchoMode(QLineEdit::EchoMode mode)
{
    vln_d_func()->echoMode = mode;
    changed();
}
int GridStringEditorRepository::maxLength() const
{
    return vln_d_func()->maxLength;
}
void GridStringEditorRepository::setMaxLength(int length)
{
    vln_d_func()->maxLength = length;
    changed();
}
bool GridStringEditorRepository::isHLink() const
{
    return vln_d_func()->hLink;
}
void GridStringEditorRepository::setHLink(bool link)
{
    vln_d_func()->hLink = link;
    changed();
}

GridStringEditor::GridStringEditor() : GridEditorBase(*new GridStringEditorPrivate) { }

GridStringEditor::~GridStringEditor()
{
    // The override cursor belongs to the application, not to this object, so an editor destroyed
    // under the mouse would leave the hand cursor behind.
    releaseCursor();
    delete vln_d_func()->lineEdit.data();
}

static GridStringEditorRepository *stringRepository(const GridEditorBase *editor)
{
    return qobject_cast<GridStringEditorRepository *>(editor->editorRepository());
}

void GridStringEditor::updateContext(const QVariant &value)
{
    GridEditorUpdateScope scope(this);
    // In display mode there is no line edit to fill, and the base class call below does the rest.
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

QWidget *GridStringEditor::getCellWidget()
{
    // Null while no line edit exists; the cell is then painted by paintEvent().
    return vln_d_func()->lineEdit.data();
}

void GridStringEditor::repositoryUpdated()
{
    VORLIN_D(GridStringEditor);
    QLineEdit *edit = d->lineEdit.data();
    GridStringEditorRepository *r = stringRepository(this);
    if (!edit || !r)
        return;
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    // Without a site the option keeps its default values, and the alignment below comes from
    // those.
    if (site())
        site()->initStyleOption(&option);
    edit->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    // Each setter from here to the alignment runs only on a difference. This method can be called
    // while the user types, and setting a mask or a length limit again can move the cursor or drop
    // the selection.
    if (edit->validator() != r->validator())
        edit->setValidator(r->validator());
    if (edit->inputMask() != r->inputMask())
        edit->setInputMask(r->inputMask());
    if (edit->echoMode() != r->echoMode())
        edit->setEchoMode(r->echoMode());
    // Comes after the mask, because changing the mask also changes QLineEdit's maximum length; a
    // limit set earlier would be lost when a mask is removed.
    if (edit->maxLength() != r->maxLength())
        edit->setMaxLength(r->maxLength());
    if (edit->alignment() != option.decorationAlignment)
        edit->setAlignment(option.decorationAlignment);
    edit->setEnabled(r->isEnabled());
}

// Gives the text as the display state may show it. NoEcho yields nothing, so not even the length
// shows; both password modes yield one mask character per QChar, so "abcd" becomes four of them.
// PasswordEchoOnEdit is masked as well, since this text is for display and not for typing.
QString vln_stringCellText(const GridStringEditorRepository *r, const QString &text, const QStyleOption *option)
{
    const QLineEdit::EchoMode mode = r->echoMode();
    if (mode == QLineEdit::NoEcho)
        return QString();
    if (mode == QLineEdit::Password || mode == QLineEdit::PasswordEchoOnEdit) {
        const QWidget *grid = r->grid();
        // The mask character depends on the style; before a grid is known, the application's style
        // supplies it.
        const QStyle *style = grid ? grid->style() : QApplication::style();
        const QChar mask(style->styleHint(QStyle::SH_LineEdit_PasswordCharacter, option, grid));
        return QString(text.size(), mask);
    }
    return text;
}

void GridStringEditor::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    GridStringEditorRepository *r = stringRepository(this);
    if (!r) {
        GridEditorBase::paintEvent(painter, option);
        return;
    }
    QString text = vln_stringCellText(r, r->valueToText(getContextValue()), &option);
    const QLineEdit::EchoMode mode = r->echoMode();
    // Only a positive limit cuts the drawn text: with 5, "Invoice" is drawn as "Invoi". The stored
    // value is not changed, and a masked text is cut in the same way.
    if (r->maxLength() > 0 && r->maxLength() < text.size())
        text.truncate(r->maxLength());
    if (r->isHLink()) {
        // The option is const and belongs to the caller, so underline and colour go into a copy.
        GridEditorStyleOption linkOption(option);
        linkOption.font.setUnderline(true);
        // Blue, unless it would not read on the cell (dark themes): then a tone of it that does.
        QColor link(Qt::blue);
        const QColor base = option.palette.color(QPalette::Base);
        // The test and the target differ: a ratio of 3.2 keeps plain blue, while 2.9 asks for a
        // tone that reaches 4.5.
        if (vln_contrastRatio(link, base) < 3.0)
            link = vln_readableTone(link, base, 4.5);
        // Setting all colour groups keeps the link colour in inactive and disabled cells too.
        linkOption.palette.setBrush(QPalette::All, QPalette::Text, QBrush(link));
        paintSimpleText(painter, linkOption, text);
    } else {
        paintSimpleText(painter, option, text);
    }
    // A masked value never offers its text as a tool tip.
    if (mode == QLineEdit::Password || mode == QLineEdit::PasswordEchoOnEdit)
        setTextElided(false);
}

void GridStringEditor::mouseOverEvent(QEnterEvent *)
{
    VORLIN_D(GridStringEditor);
    GridStringEditorRepository *r = stringRepository(this);
    // The cursorPushed test keeps a second enter event from pushing again; one pop could not undo
    // two pushes.
    if (isEditMode() || !r || !r->isHLink() || d->cursorPushed)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    d->cursorPushed = true;
}

void GridStringEditor::mouseOutEvent()
{
    // While editing there is nothing to pop, because createEditModeContext() has already released
    // the cursor.
    if (!isEditMode())
        releaseCursor();
}

// Pops only what this editor pushed, whatever happened to hLink or the edit mode meanwhile.
void GridStringEditor::releaseCursor()
{
    VORLIN_D(GridStringEditor);
    if (!d->cursorPushed)
        return;
    d->cursorPushed = false;
    QGuiApplication::restoreOverrideCursor();
}

void GridStringEditor::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GridStringEditor);
    GridStringEditorRepository *r = stringRepository(this);
    // When focus returns only because the window was activated again, the selection is left as the
    // user had it. A null event selects nothing either.
    if (event && event->reason() != Qt::ActiveWindowFocusReason && d->lineEdit && r && r->autoSelect())
        d->lineEdit->selectAll();
}

void GridStringEditor::createEditModeContext()
{
    VORLIN_D(GridStringEditor);
    // The hand cursor belongs to the display state; editing starts with the ordinary one.
    releaseCursor();
    d->lineEdit = new QLineEdit(site() ? site()->parentWidget() : nullptr);
    // QLineEdit emits textEdited() for user input but not for setText(), unlike textChanged(), so
    // filling the widget does not look like typing.
    connect(d->lineEdit.data(), &QLineEdit::textEdited, this, &GridStringEditor::textEdited);
    // Applies the settings only; the text comes later through setValueToWidget().
    repositoryUpdated();
}

void GridStringEditor::destroyEditModeContext()
{
    VORLIN_D(GridStringEditor);
    // Null is fine here, for instance when the parent widget has already deleted the line edit.
    delete d->lineEdit.data();
    d->lineEdit = nullptr;
}

void GridStringEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridStringEditor);
    QLineEdit *edit = d->lineEdit.data();
    GridEditorRepository *r = editorRepository();
    if (!edit)
        return;
    GridEditorUpdateScope scope(this);
    // Without a repository there is no conversion of its own to use, so QVariant's string form is
    // taken.
    const QString text = r ? r->valueToText(value) : value.toString();
    // During editing the typed value can come back through updateContext(). Setting the same text
    // again would move the cursor to the end and clear the undo history.
    if (edit->text() != text) {
        GridWidgetUpdatesOff off(edit);
        edit->setText(text);
    }
}

void GridStringEditor::textEdited(const QString &text)
{
    // A second guard beside the choice of signal: input that arrives inside an update scope is not
    // reported as an edit.
    if (isContextUpdating())
        return;
    editingValueUpdated(QVariant(text), true);
}

VORLIN_END_NAMESPACE
