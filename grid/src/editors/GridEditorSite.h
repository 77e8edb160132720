#ifndef VORLIN_GRIDEDITORSITE_H
#define VORLIN_GRIDEDITORSITE_H

#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QCursor;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridEditorStyleOption;
class GridModelDataBinding;

// What an editor may ask of whatever hosts it: a grid cell or a stand-alone container widget.
class VORLIN_GRID_EXPORT GridEditorSite
{
public:
    virtual ~GridEditorSite();

    // all: the whole view's layout; otherwise the editor's own place.
    virtual void update(bool all) = 0;
    virtual GridModelDataBinding *dataBinding() const = 0;
    virtual QModelIndex modelIndex() const = 0;
    // Null for grid cells: they embed the edit widget themselves.
    virtual QWidget *parentWidget() const = 0;
    virtual QRect geometry() const = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isSelected() const = 0;
    // The cell alignment travels in option->decorationAlignment.
    virtual void initStyleOption(GridEditorStyleOption *option) const = 0;
    virtual void showToolTip(const QString &text) = 0;
    virtual void setCursor(const QCursor &cursor) = 0;
    virtual void linkActivated(const QString &anchor) = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDEDITORSITE_H
