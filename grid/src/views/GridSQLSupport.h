#ifndef VORLIN_GRIDSQLSUPPORT_H
#define VORLIN_GRIDSQLSUPPORT_H

#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QObject;
class QSqlDatabase;
class QSqlTableModel;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;

// Binds the grid to Qt SQL: a ready table model, and auto-value key columns.
class VORLIN_GRID_EXPORT GridSQLSupport
{
public:
    static QSqlTableModel *createSQLModel(QSqlDatabase &database, const QString &tableName, QObject *parent);
    static void setPrimaryKey(QAbstractItemModel *model, GridColumnBase *column);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSQLSUPPORT_H
