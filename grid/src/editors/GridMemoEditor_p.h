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
    QPointer<QTextEdit> textEdit;
    QTextDocument *document = nullptr;
    QRect paintedRect;
    QColor linkColor;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMEMOEDITOR_P_H
