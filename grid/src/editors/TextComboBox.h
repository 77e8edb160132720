/*
 * Declares a combo box that edits text through a popup QTextEdit, with one flag, m_html, choosing
 * the format in which text is loaded, read and undone.
 */
#ifndef VORLIN_TEXTCOMBOBOX_H
#define VORLIN_TEXTCOMBOBOX_H

#include <QtCore/QPointer>

#include <VorlinGrid/CustomComboBox.h>

QT_BEGIN_NAMESPACE
class QTextEdit;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// A combo box whose popup edits plain or HTML text.
class VORLIN_GRID_EXPORT TextComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit TextComboBox(QWidget *parent = nullptr);
    ~TextComboBox() override;

    QString text() const;
    void setText(const QString &text);
    bool isHTML() const;
    void setHTML(bool html);
    QTextEdit *textEdit() const;
    QWidget *editorWidget() const override;
    void showPopup() override;
    void hidePopup() override;
    void undoModified() override;

protected Q_SLOTS:
    void textChanged();

protected:
    void createPopup() override;
    void saveDefaultState() override;

private:
    // Turns null when the edit is deleted from outside, which is why the methods test it before
    // use.
    QPointer<QTextEdit> m_edit;
    bool m_html = false;
    // Written by saveDefaultState through text(), so its format is the one m_html named at that
    // moment.
    QString m_saved;
    Q_DISABLE_COPY(TextComboBox)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TEXTCOMBOBOX_H
