/*
 * Connects a picture editor to the popup of a combo box. The editor exists from construction on,
 * before there is a popup, so a picture can be set and read while the box is closed. Edits reach
 * the box through pictureChanged, which marks it modified, and closing a modified box emits
 * dataChanged.
 */
#include "editors/PictureComboBox.h"

#include "editors/EditorPopup.h"
#include "editors/PictureEditorWidget.h"

VORLIN_BEGIN_NAMESPACE

PictureComboBox::PictureComboBox(QWidget *parent) : CustomComboBox(parent), m_editor(new PictureEditorWidget)
{
    connect(m_editor.data(), &PictureEditorWidget::pictureChanged, this, &PictureComboBox::pictureChanged);
}

PictureComboBox::~PictureComboBox()
{
    // Once the editor has a parent, that parent deletes it; only an editor that was never embedded
    // is freed here.
    if (m_editor && !m_editor->parent())
        delete m_editor.data();
}

void PictureComboBox::setPixmap(const QPixmap &pixmap)
{
    if (m_editor)
        m_editor->setPixmap(pixmap);
    setModified(false);
}

QPixmap PictureComboBox::pixmap() const
{
    return m_editor ? m_editor->pixmap() : QPixmap();
}
PictureEditorWidget *PictureComboBox::pictureEditor() const
{
    return m_editor.data();
}
QWidget *PictureComboBox::editorWidget() const
{
    return m_editor.data();
}

void PictureComboBox::pictureChanged()
{
    CustomComboBox::setModified(true);
}

void PictureComboBox::saveDefaultState()
{
    m_saved = pixmap();
}

void PictureComboBox::undoModified()
{
    if (!m_editor)
        return;
    m_editor->setPixmap(m_saved);
    m_editor->setModified(false);
    m_editor->zoomImage(1.0);
}

void PictureComboBox::createPopup()
{
    if (popup() && m_editor)
        return;
    // The popup can outlive its editor. Both are then rebuilt, and undoModified puts the saved
    // picture into the new editor.
    delete popup();
    if (!m_editor) {
        m_editor = new PictureEditorWidget;
        connect(m_editor.data(), &PictureEditorWidget::pictureChanged, this, &PictureComboBox::pictureChanged);
        undoModified();
    }
    auto *p = new PictureEditorPopup(this);
    p->setCentralWidget(m_editor.data());
    p->setMinimumWidth(150);
    p->setMinimumHeight(100);
    p->setGeometry(0, 0, 290, 170);
    setPopup(p);
}

void PictureComboBox::showPopup()
{
    CustomComboBox::showPopup();
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
}

void PictureComboBox::hidePopup()
{
    if (isModified())
        Q_EMIT dataChanged();
}

VORLIN_END_NAMESPACE
