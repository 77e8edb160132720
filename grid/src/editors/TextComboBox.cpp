/*
 * Lets a combo box edit multi-line text in a popup that hosts one QTextEdit. The edit is built
 * together with the combo, before any popup exists, so text can be set and read at once;
 * createPopup later places it in the popup. Typing reaches textChanged and marks the combo
 * modified, while text loaded by code goes in with signals blocked and does not.
 */
#include "editors/TextComboBox.h"

#include "editors/EditorPopup.h"
#include "editors/GridSafeText_p.h"

VORLIN_BEGIN_NAMESPACE

TextComboBox::TextComboBox(QWidget *parent) : CustomComboBox(parent), m_edit(new GridSafeTextEdit)
{
    connect(m_edit.data(), &QTextEdit::textChanged, this, &TextComboBox::textChanged);
}

TextComboBox::~TextComboBox()
{
    // Without a popup the text edit has no parent yet.
    if (m_edit && !m_edit->parent())
        delete m_edit.data();
}

QString TextComboBox::text() const
{
    if (!m_edit)
        return QString();
    return m_html ? m_edit->toHtml() : m_edit->toPlainText();
}

void TextComboBox::setText(const QString &text)
{
    if (m_edit) {
        const QSignalBlocker block(m_edit.data());
        if (m_html)
            m_edit->setHtml(text);
        else
            m_edit->setPlainText(text);
    }
    setModified(false);
}

bool TextComboBox::isHTML() const
{
    return m_html;
}
void TextComboBox::setHTML(bool html)
{
    m_html = html;
}
QTextEdit *TextComboBox::textEdit() const
{
    return m_edit.data();
}
QWidget *TextComboBox::editorWidget() const
{
    return m_edit.data();
}

void TextComboBox::createPopup()
{
    if (popup() && m_edit)
        return;
    // The application deleted the popup or the text edit: start both afresh.
    delete popup();
    // A live popup gets as far as the delete above only when the edit is already gone, so that
    // delete cannot take a live edit with it.
    if (!m_edit) {
        m_edit = new GridSafeTextEdit;
        connect(m_edit.data(), &QTextEdit::textChanged, this, &TextComboBox::textChanged);
        setHTML(m_html);
        // The new edit starts empty; this loads the text last stored by saveDefaultState.
        undoModified();
    }
    auto *p = new TextComboBoxPopup(this);
    p->setCentralWidget(m_edit.data());
    p->setMinimumWidth(150);
    p->setMinimumHeight(100);
    p->setGeometry(0, 0, 290, 170);
    setPopup(p);
}

void TextComboBox::showPopup()
{
    CustomComboBox::showPopup();
    if (m_edit) {
        // Cleared on each showing, so the document's own flag tells only of changes made since
        // this opening.
        m_edit->document()->setModified(false);
        m_edit->setFocus(Qt::OtherFocusReason);
    }
}

void TextComboBox::hidePopup()
{
    if (isModified())
        Q_EMIT dataChanged();
}

void TextComboBox::undoModified()
{
    if (!m_edit)
        return;
    const QSignalBlocker block(m_edit.data());
    if (m_html)
        m_edit->setHtml(m_saved);
    else
        m_edit->setPlainText(m_saved);
}

void TextComboBox::saveDefaultState()
{
    m_saved = text();
}

void TextComboBox::textChanged()
{
    CustomComboBox::setModified(true);
}

VORLIN_END_NAMESPACE
