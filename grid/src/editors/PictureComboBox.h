/*
 * Declares a combo box that keeps its picture in an editor widget and a saved copy to return to.
 */
#ifndef VORLIN_PICTURECOMBOBOX_H
#define VORLIN_PICTURECOMBOBOX_H

#include <QtCore/QPointer>
#include <QtGui/QPixmap>

#include <VorlinGrid/CustomComboBox.h>

VORLIN_BEGIN_NAMESPACE

class PictureEditorWidget;

// A combo box whose popup shows and edits a picture.
class VORLIN_GRID_EXPORT PictureComboBox : public CustomComboBox
{
    Q_OBJECT
public:
    explicit PictureComboBox(QWidget *parent = nullptr);
    ~PictureComboBox() override;

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;
    PictureEditorWidget *pictureEditor() const;
    QWidget *editorWidget() const override;
    void showPopup() override;
    void hidePopup() override;
    void undoModified() override;

protected Q_SLOTS:
    void pictureChanged();

protected:
    void createPopup() override;
    void saveDefaultState() override;

private:
    // Weak because the editor may be destroyed with the popup that holds it; createPopup then
    // makes a new one.
    QPointer<PictureEditorWidget> m_editor;
    // Taken by saveDefaultState and put back by undoModified.
    QPixmap m_saved;
    Q_DISABLE_COPY(PictureComboBox)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_PICTURECOMBOBOX_H
