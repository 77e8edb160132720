#ifndef VORLIN_GRIDMODELDATABINDING_P_H
#define VORLIN_GRIDMODELDATABINDING_P_H

#include <QtCore/QPair>
#include <QtCore/QPointer>

#include "controller/GridModelDataBinding.h"
#include "controller/GridModelController.h"

VORLIN_BEGIN_NAMESPACE

class GridModelDataBindingPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridModelDataBinding)
    GridModelDataBinding *vln_q_ptr = nullptr;

    QPointer<GridModelController> controller;
    int column = -1;
    Qt::ItemDataRole displayRole = Qt::DisplayRole;
    Qt::ItemDataRole editRole = Qt::EditRole;
    Qt::ItemDataRole sortRole = Qt::DisplayRole;
    Qt::ItemDataRole summaryRole = Qt::DisplayRole;
    int supportedSummaryTypes = 0;
    GridModelDataBinding::RelationMode relationMode = GridModelDataBinding::NoRelation;
    QPointer<QAbstractItemModel> relationModel;
    // Persistent, so that rows removed from the relation model never leave a dangling parent.
    QPersistentModelIndex relationParent;
    bool relationParentGiven = false;
    int foreignKeyColumn = -1;
    Qt::ItemDataRole foreignKeyMasterRole = Qt::EditRole;
    Qt::ItemDataRole foreignKeyRole = Qt::DisplayRole;
    QHash<int, QPair<int, Qt::ItemDataRole>> roleMapping;
    bool autoValue = false;
    QHash<int, QVariant> defaultValues;
    // The model's header text, read once per header generation of the controller (0: none).
    QString keptName;
    quint64 keptNameGeneration = 0;

    // Asks the memory for the kept names of many bindings at once, before they are read one by
    // one: the bindings of a wide grid were last touched when it was made, and a walk that reads
    // them in turn waits for each.
    static void prefetchNames(GridModelDataBinding *const *bindings, qsizetype count);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELDATABINDING_P_H
