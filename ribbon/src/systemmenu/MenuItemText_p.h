#ifndef VORLIN_MENUITEMTEXT_P_H
#define VORLIN_MENUITEMTEXT_P_H

#include <QtGui/QAction>
#include <QtGui/QKeySequence>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// A menu row's text: the action's text, with its shortcut after a tab unless
// the text brings its own.
inline QString vln_menuItemText(const QAction *action)
{
    QString text = action->text();
    if (!text.contains(QLatin1Char('\t')) && !action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    return text;
}

VORLIN_END_NAMESPACE

#endif // VORLIN_MENUITEMTEXT_P_H
