/*
 * Holds the state behind the backstage button: its tab look and the one text document shared by
 * measuring and painting.
 */
#ifndef VORLIN_RIBBONBACKSTAGEBUTTON_P_H
#define VORLIN_RIBBONBACKSTAGEBUTTON_P_H

#include <QtGui/QTextDocument>

#include "backstage/RibbonBackstageButton.h"

VORLIN_BEGIN_NAMESPACE

class RibbonBackstageButtonPrivate : public QObject
{
public:
    VORLIN_DECLARE_PUBLIC(RibbonBackstageButton)
    explicit RibbonBackstageButtonPrivate(RibbonBackstageButton *button);

    void updateTextLayout();
    int iconExtent() const;

    RibbonBackstageButton *vln_q_ptr;
    bool tabStyle = false;
    // Starts true, so the first measure or paint that uses the document fills it.
    bool textDirty = true;
    QTextDocument *textDocument;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGEBUTTON_P_H
