/*
 * Splits a memo cell between a repository, which holds the text settings, and an editor, which
 * paints one cell's text and runs its edit widget. The grid gets its editors from createEditor.
 * The QTextEdit belongs to edit mode, while the editor's painting and mouse overrides work on a
 * QTextDocument. The private data behind both classes sits in a separate header.
 */
#ifndef VORLIN_GRIDMEMOEDITOR_H
#define VORLIN_GRIDMEMOEDITOR_H

#include <QtGui/QTextCharFormat>
#include <QtGui/QTextOption>
#include <QtWidgets/QTextEdit>

#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridEditorRepository.h>

// The type is used only through pointers here, so a declaration is enough; the macros keep it
// valid when Qt is built inside a namespace.
QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridMemoEditorPrivate;
class GridMemoEditorRepositoryPrivate;

// Multi-line plain or HTML text, painted from a text document with clickable links.
// Documents and edit widgets never load external resources such as <img src> files.
class VORLIN_GRID_EXPORT GridMemoEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridMemoEditorRepository();
    ~GridMemoEditorRepository() override;

    GridEditor *createEditor() override;
    int widthForHeight(int height, const QFont &font, const QVariant &value) override;
    int heightForWidth(int width, const QFont &font, const QVariant &value) override;
    QString convertToText(const QVariant &value) override;

    QTextCharFormat currentCharFormat() const;
    void setCurrentCharFormat(const QTextCharFormat &format);
    QTextEdit::AutoFormatting autoFormatting() const;
    void setAutoFormatting(QTextEdit::AutoFormatting features);
    bool tabChangesFocus() const;
    void setTabChangesFocus(bool b);
    QString documentTitle() const;
    void setDocumentTitle(const QString &title);
    bool isUndoRedoEnabled() const;
    void setUndoRedoEnabled(bool enable);
    QTextEdit::LineWrapMode lineWrapMode() const;
    void setLineWrapMode(QTextEdit::LineWrapMode mode);
    // QTextEdit reads this as pixels under FixedPixelWidth and as a character column under
    // FixedColumnWidth; the other wrap modes ignore it.
    int lineWrapColumnOrWidth() const;
    void setLineWrapColumnOrWidth(int w);
    QTextOption::WrapMode wordWrapMode() const;
    void setWordWrapMode(QTextOption::WrapMode policy);
    bool overwriteMode() const;
    void setOverwriteMode(bool overwrite);
    // Starts at -1, so callers must expect a negative result until a width is set.
    int tabStopWidth() const;
    void setTabStopWidth(int width);
    int cursorWidth() const;
    void setCursorWidth(int width);
    bool acceptRichText() const;
    void setAcceptRichText(bool accept);
    bool isHTML() const;
    void setHTML(bool html);

    // Both overloads are const: the settings go to the object passed in.
    void setProperties(QTextDocument *document) const;
    void setProperties(QTextEdit *edit) const;

protected:
    explicit GridMemoEditorRepository(GridMemoEditorRepositoryPrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(GridMemoEditorRepository)
    Q_DISABLE_COPY(GridMemoEditorRepository)
};

class VORLIN_GRID_EXPORT GridMemoEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridMemoEditor();
    ~GridMemoEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override;
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QPoint translateMouseToTextDocument(const QPoint &pos);
    QTextDocument *document() const;

protected:
    // The private data holds the edit widget in a QPointer, which turns null if Qt deletes the
    // widget along with its parent.
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

protected Q_SLOTS:
    void textChanged();

private:
    VORLIN_DECLARE_PRIVATE(GridMemoEditor)
    Q_DISABLE_COPY(GridMemoEditor)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMEMOEDITOR_H
