#ifndef VORLIN_GRIDSTRINGEDITOR_P_H
#define VORLIN_GRIDSTRINGEDITOR_P_H

#include "editors/GridEditorBase_p.h"
#include "editors/GridEditorRepository_p.h"
#include "editors/GridStringEditor.h"

class QStyleOption;

VORLIN_BEGIN_NAMESPACE

class GridStringEditorRepositoryPrivate : public GridEditorRepositoryPrivate
{
public:
    QString inputMask;
    QLineEdit::EchoMode echoMode = QLineEdit::Normal;
    int maxLength = 32767;
    bool hLink = false;
};

class GridStringEditorPrivate : public GridEditorBasePrivate
{
public:
    // Handed to the host to embed; the application may delete it.
    QPointer<QLineEdit> lineEdit;
    // Whether this editor pushed the link cursor that is still on the override stack.
    bool cursorPushed = false;
};

// The text a string cell shows for a value: a password column's mask (nothing for no echo), never its clear text.
QString vln_stringCellText(const GridStringEditorRepository *r, const QString &text, const QStyleOption *option);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSTRINGEDITOR_P_H
