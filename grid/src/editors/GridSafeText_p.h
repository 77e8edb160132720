#ifndef VORLIN_GRIDSAFETEXT_P_H
#define VORLIN_GRIDSAFETEXT_P_H

#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Cell values are data, not documents with attachments: HTML in a model must not make the
// grid read files or other resources it names (<img src>, style sheets).
class GridSafeTextDocument : public QTextDocument
{
public:
    explicit GridSafeTextDocument(QObject *parent = nullptr) : QTextDocument(parent) { }

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

class GridSafeTextEdit : public QTextEdit
{
public:
    explicit GridSafeTextEdit(QWidget *parent = nullptr) : QTextEdit(parent)
    {
        setDocument(new GridSafeTextDocument(this));
    }
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSAFETEXT_P_H
