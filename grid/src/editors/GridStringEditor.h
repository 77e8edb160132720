/*
 * Declares the text editor in two halves. The repository keeps the settings and creates editors;
 * each editor handles a cell's painting, mouse cursor and line edit, and reads those settings back
 * through its repository. Setters end in changed(), and repositoryUpdated() carries the new
 * settings to an open line edit.
 */
#ifndef VORLIN_GRIDSTRINGEDITOR_H
#define VORLIN_GRIDSTRINGEDITOR_H

#include <QtWidgets/QLineEdit>

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

VORLIN_BEGIN_NAMESPACE

class GridStringEditorPrivate;
class GridStringEditorRepositoryPrivate;

// One line of text, edited in a QLineEdit; the default editor of string and unknown values.
class VORLIN_GRID_EXPORT GridStringEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridStringEditorRepository();
    ~GridStringEditorRepository() override;

    // Returns a newly allocated editor and keeps no pointer to it.
    GridEditor *createEditor() override;

    QString inputMask() const;
    void setInputMask(const QString &mask);
    QLineEdit::EchoMode echoMode() const;
    void setEchoMode(QLineEdit::EchoMode mode);
    int maxLength() const;
    void setMaxLength(int length);
    // Affects the drawn text and the mouse cursor of the display state; the line edit is not
    // changed by it.
    bool isHLink() const;
    void setHLink(bool link);

private:
    VORLIN_DECLARE_PRIVATE(GridStringEditorRepository)
    Q_DISABLE_COPY(GridStringEditorRepository)
};

class VORLIN_GRID_EXPORT GridStringEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridStringEditor();
    ~GridStringEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseOverEvent(QEnterEvent *event) override;
    void mouseOutEvent() override;
    void focusInEvent(QFocusEvent *event) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void textEdited(const QString &text);

private:
    // Does nothing unless this editor has pushed a cursor, so it can be called from the
    // destructor, on mouse out and when editing starts.
    void releaseCursor();
    VORLIN_DECLARE_PRIVATE(GridStringEditor)
    Q_DISABLE_COPY(GridStringEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSTRINGEDITOR_H
