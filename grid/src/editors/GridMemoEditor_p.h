#ifndef VORLIN_GRIDMEMOEDITOR_P_H
#define VORLIN_GRIDMEMOEDITOR_P_H

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridMemoEditor.h"

VORLIN_BEGIN_NAMESPACE

class GridMemoEditorRepositoryPrivate : public GridEditorRepositoryPrivate
{
public:
    QTextCharFormat currentCharFormat;
    QTextEdit::AutoFormatting autoFormatting = QTextEdit::AutoNone;
    bool tabChangesFocus = false;
    QString documentTitle;
    bool undoRedoEnabled = true;
    QTextEdit::LineWrapMode lineWrapMode = QTextEdit::WidgetWidth;
    int lineWrapColumnOrWidth = 0;
    QTextOption::WrapMode wordWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    bool overwriteMode = false;
    int tabStopWidth = -1;
    int cursorWidth = 1;
    bool acceptRichText = true;
    bool html = false;
};

class GridMemoEditorPrivate : public GridEditorBasePrivate
{
public:
    // A document as loaded and last laid out: what it holds and the font it was laid out with.
    struct Shown
    {
        QTextDocument *document = nullptr;
        QString text;
        bool html = false;
        bool loaded = false;
        QColor linkColor;
        QFont font;
        int fontDpi = 0;
        bool fontSet = false;
    };

    QTextDocument *newDocument(QObject *owner) const;
    void show(QObject *owner, const QString &text, bool html);

    QPointer<QTextEdit> textEdit;
    QTextDocument *document = nullptr;
    // The shown one first. A pooled cell shows record after record; scrolling back finds the
    // documents of the records it showed last already laid out.
    QList<Shown> shown;
    QRect paintedRect;
};

// Shown documents keep their shaped glyphs for the drawing; tests turn it off to compare pages.
VORLIN_GRID_EXPORT extern bool vln_memoKeepsGlyphs;

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMEMOEDITOR_P_H
