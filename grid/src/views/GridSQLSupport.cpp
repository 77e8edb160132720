/*
 * Creates loaded table models for the grid and marks columns whose key values the database
 * generates. Both functions are stateless; failures come back as a null model or leave the column
 * unchanged.
 */
#include "GridSQLSupport.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlIndex>
#include <QtSql/QSqlTableModel>

#include "GridColumn.h"

VORLIN_BEGIN_NAMESPACE

QSqlTableModel *GridSQLSupport::createSQLModel(QSqlDatabase &database, const QString &tableName, QObject *parent)
{
    if (tableName.isEmpty() || !database.isValid())
        return nullptr;
    // A closed connection is opened here and stays open afterwards.
    if (!database.isOpen() && !database.open())
        return nullptr;
    // The table name goes to the driver as an identifier, never spliced into a statement of ours.
    QSqlTableModel *model = new QSqlTableModel(parent, database);
    model->setTable(tableName);
    model->select();
    // setTable() and select() report through lastError(), so one check covers both; a failed model
    // is deleted even if it has a parent.
    if (model->lastError().type() == QSqlError::NoError)
        return model;
    delete model;
    return nullptr;
}

void GridSQLSupport::setPrimaryKey(QAbstractItemModel *model, GridColumnBase *column)
{
    QSqlTableModel *table = qobject_cast<QSqlTableModel *>(model);
    GridColumn *gridColumn = qobject_cast<GridColumn *>(column);
    if (!table || !gridColumn || !gridColumn->dataBinding())
        return;
    const QString name = gridColumn->dataBinding()->columnName();
    const QSqlIndex key = table->primaryKey();
    for (int i = 0; i < key.count(); ++i) {
        const QSqlField field = key.field(i);
        // Only sets the flag, never clears it. The name comparison is case-sensitive.
        if (field.name() == name && field.isAutoValue())
            gridColumn->dataBinding()->setAutoValue(true);
    }
}

VORLIN_END_NAMESPACE
