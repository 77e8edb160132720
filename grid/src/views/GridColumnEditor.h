#ifndef VORLIN_GRIDCOLUMNEDITOR_H
#define VORLIN_GRIDCOLUMNEDITOR_H

#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;

// A widget an application shows under a column's caption; derive and supply createWidget.
class VORLIN_GRID_EXPORT GridColumnEditor : public QObject
{
public:
    explicit GridColumnEditor(int borderThickness) : m_borderThickness(borderThickness) { }
    virtual int borderThickness() const { return m_borderThickness; }
    virtual QWidget *createWidget(GridColumnBase *column) = 0;

private:
    int m_borderThickness;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNEDITOR_H
