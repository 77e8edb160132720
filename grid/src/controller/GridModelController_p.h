#ifndef VORLIN_GRIDMODELCONTROLLER_P_H
#define VORLIN_GRIDMODELCONTROLLER_P_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QSet>

#include "controller/GridCellSelectionRange.h"
#include "controller/GridModelController.h"
#include "controller/GridModelGroup.h"
#include "controller/GridModelRecords_p.h"
#include "filter/GridFilter_p.h"

VORLIN_BEGIN_NAMESPACE

class GridFilter;
class GridSelection;
class GridSummary;

struct GridGroupStateKey
{
    QVariant value;
    int column;
    bool operator==(const GridGroupStateKey &o) const { return column == o.column && value == o.value; }
};

inline size_t qHash(const GridGroupStateKey &key, size_t seed = 0)
{
    return qHash(key.value.toString(), seed) + size_t(key.column);
}

class GridModelControllerPrivate
{
public:
    VORLIN_DECLARE_PUBLIC(GridModelController)
    GridModelController *vln_q_ptr = nullptr;

    explicit GridModelControllerPrivate(GridModelController *q) : vln_q_ptr(q) { }

    // Counts the model's changes that can change a column's header text or the column a section
    // holds; a binding's kept column name is good only for the count it was read at.
    quint64 headerGeneration = 1;

    void connectModel();
    void disconnectModel();
    void createModelGroups();
    void updateGroupRows();
    int recordOfRow(int rowIndex, const GridModelGroup *group, int type) const;
    bool groupHoldsFocus(const GridModelGroup &group) const;
    void mergeRanges(QList<GridCellSelectionRange> &target, const QList<GridCellSelectionRange> &source,
                     SelectionOperators flags) const;
    void normalise(QList<GridCellSelectionRange> &list) const;
    bool inRanges(const QList<GridCellSelectionRange> &list, const GridCell *cell, const GridRow *row) const;
    bool selectedBy(bool a, bool b) const;
    void removeColumnFromSelection(int viewColumn);
    void updateMovedPersistentRows(const QModelIndex &sourceParent, int first, int last,
                                   const QModelIndex &destinationParent, int destinationRow);
    QModelIndex checkedIndex(const QModelIndex &index) const;
    void releaseDataBinding(GridModelDataBinding *binding);
    // The summary and the filters are handed out: one the application deletes is made afresh.
    void makeSummary();
    // refresh() for the filters: the records are built again, the values the summary keeps
    // (which follow the model's signals) stay.
    static void refreshRecords(GridModelController *controller);
    // The same for a filter that loaded its tree again: the records stay when they were built
    // from a tree equal to it by value and nothing has touched them since.
    static void refreshRecordsFor(GridModelController *controller, GridFilter *filter);
    void makeFilter(GridFilter *GridModelControllerPrivate::*slot, bool withHistory);
    void forgetDataBinding(GridModelDataBinding *binding);
    // What the summary and the filters kept of the model's cells is read again.
    void forgetKeptValues();

    QPointer<QAbstractItemModel> model;
    QList<GridModelDataBinding *> dataBindings;
    // Every binding getDataBinding made and nobody destroyed yet: the controller deletes what
    // is left of them when it goes, whether a view column ever took them or not.
    QSet<GridModelDataBinding *> ownedBindings;
    QMultiHash<QString, GridModelDataBinding *> savedBindings;
    // The same parked bindings in their old column order, the order the leftovers are removed in.
    QList<QPair<QString, GridModelDataBinding *>> savedBindingOrder;
    QMap<GridPersistentRow *, QPersistentModelIndex> savedIndexes;
    GridModelRecords *records = nullptr;
    int gridRowCount = 0;
    QList<GridModelGroup> groups;
    QHash<GridGroupStateKey, bool> groupingState;
    GridSummary *summary = nullptr;
    GridFilter *filter = nullptr;
    GridFilter *relationFilter = nullptr;
    GridFilter *findFilter = nullptr;
    GridPersistentRow *newRow = nullptr;
    GridPersistentRow *focusRow = nullptr;
    QList<GridCellSelectionRange> selectionRanges;
    QList<GridCellSelectionRange> currentRanges;
    SelectionOperators selectionFlags;
    GridSelection *selection = nullptr;
    int updateCount = 0;
    bool dying = false;
    QSet<GridPersistentRow *> persistentRows;
    QSet<GridPersistentRow *> movingRows;
    GridViewInterface *view = nullptr;
    bool resetPending = false;
    // A refresh that must build the records again; the one of a filter that came back equal
    // does not set it.
    bool rebuildRequired = false;
    // What the records were last built from, when a load may meet it again: a copy of the filter's
    // tree, taken while no other filter was on and no row was being added (the filters let that
    // row through whatever it holds).
    bool builtComparable = false;
    GridFilterTreeCopy builtTree;
    bool regroupPending = false;
    bool groupRulesChanged = false;
    bool modified = false;
    EditStrategy editStrategy = SubmitOnRowChange;
    ItemPosition defaultPinnedPosition = ItemPositionStart;
    GridModelDataBinding *previewRowDataBinding = nullptr;
    GridModelController::ChangeFlags changes;
    bool modelDestroyed = false;
    int dropAction = 0;
    QModelIndexList droppedIndexes;
    QList<QMetaObject::Connection> connections;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDMODELCONTROLLER_P_H
