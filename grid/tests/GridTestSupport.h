#ifndef GRIDTESTSUPPORT_H
#define GRIDTESTSUPPORT_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QStringList>

#include <VorlinGrid/GridCellSelectionRange.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridModelGroup.h>
#include <VorlinGrid/GridSelection.h>
#include <VorlinGrid/GridViewInterface.h>
#include <VorlinGrid/RelationEventArgs.h>

// A view that records what the controller tells it and answers from settable fields.
class RecordingView : public Vorlin::GridViewInterface
{
public:
    QStringList calls;
    QList<Vorlin::GridModelDataBinding *> columns;   // the view's columns and their bindings
    QList<QList<QPair<int, int>>> selections;         // cells of each selection handed over
    QAbstractItemModel *relationAnswer = nullptr;
    int relationRequests = 0;
    int keepLevel = -1;
    bool destroying = false;
    bool tree = false;
    bool waitCursor = false;
    bool vetoExpand = false;

    void controllerChanging() override { calls << QStringLiteral("changing"); }
    void controllerChanged(Vorlin::GridModelController::ChangeFlags changes) override
    {
        // Logged in hexadecimal without padding: flags with the value 10 read "changed:0xa".
        calls << QStringLiteral("changed:0x%1").arg(int(changes), 0, 16);
    }
    void relationConnecting(Vorlin::RelationEventArgs *args) override
    {
        // Counted even when no answer is set, so a test can tell an unanswered request from none
        // at all.
        ++relationRequests;
        if (relationAnswer)
            args->setModel(relationAnswer);
    }
    void groupExpanding(Vorlin::GridModelGroup *, bool &allow) override
    {
        calls << QStringLiteral("expanding");
        // allow is written only for a veto; otherwise the caller's own value stands.
        if (vetoExpand)
            allow = false;
    }
    void groupExpanded(Vorlin::GridModelGroup *) override { calls << QStringLiteral("expanded"); }
    void groupCollapsing(Vorlin::GridModelGroup *, bool &) override { calls << QStringLiteral("collapsing"); }
    void groupCollapsed(Vorlin::GridModelGroup *) override { calls << QStringLiteral("collapsed"); }
    void filterActivated() override { calls << QStringLiteral("filterActivated"); }
    void filterDeactivated() override { calls << QStringLiteral("filterDeactivated"); }
    // Walks the selection from its start and stores its cells as row and column pairs. An empty
    // selection still adds an empty list, so the length of selections is the number of
    // notifications.
    void selectionChanged(Vorlin::GridSelection *selection, Vorlin::GridSelection *) override
    {
        QList<QPair<int, int>> cells;
        selection->reset();
        for (selection->toFirst(); !selection->end(); selection->next())
            cells.append(qMakePair(selection->cell().rowIndex(), selection->cell().columnIndex()));
        selections.append(cells);
    }
    // An index outside the list gives a null binding, since QList::value() returns a default
    // there.
    Vorlin::GridModelDataBinding *getColumnDataBinding(int i) const override { return columns.value(i); }
    int getFirstColumnIndex() const override { return columns.isEmpty() ? -1 : 0; }
    QString getColumnCaption(int) const override { return QString(); }
    QString getColumnText(int, const QVariant &value) const override { return value.toString(); }
    void modelChanging(bool removeColumns) override
    {
        calls << QStringLiteral("modelChanging:%1").arg(removeColumns);
    }
    void modelChanged() override { calls << QStringLiteral("modelChanged"); }
    void columnInserted(int c) override { calls << QStringLiteral("columnInserted:%1").arg(c); }
    void dataBindingRemoved(Vorlin::GridModelDataBinding *binding) override
    {
        calls << QStringLiteral("bindingRemoved");
        removed.append(binding);
    }
    void headerDataChanged(Vorlin::GridModelDataBinding *, Qt::Orientation o, const QVariant &v) override
    {
        calls << QStringLiteral("header:%1:%2").arg(int(o)).arg(v.toString());
    }
    int keepGroupLevelExpanded() const override { return keepLevel; }
    bool isDestroying() const override { return destroying; }
    bool isTreeGrid() const override { return tree; }
    bool showWaitCursor() const override { return waitCursor; }

    // Bindings reported as removed, in the order of the reports.
    QList<Vorlin::GridModelDataBinding *> removed;
};

// A small tree model: each node holds one value per column, rows can be inserted, removed and
// moved between parents, sorted (a layout change) and reset; submit can be made to fail.
class TreeModel : public QAbstractItemModel
{
public:
    // Owns its children: deleting a node deletes the whole subtree below it.
    struct Node
    {
        Node *parent = nullptr;
        QList<QVariant> values;
        QList<Node *> children;
        ~Node() { qDeleteAll(children); }
    };

    explicit TreeModel(int columns, QObject *parent = nullptr) : QAbstractItemModel(parent), m_columns(columns) { }
    ~TreeModel() override { delete m_root; }

    QStringList headers;
    bool submitResult = true;
    int submitCalls = 0;
    bool refuseInsert = false;
    QList<int> refusedColumns;   // setData fails there

    // An index stores its parent's node, so the row picks the child from it: row 1 under "docs"
    // holds the "docs" node and resolves to children.at(1). An invalid index means the hidden
    // root.
    Node *node(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<Node *>(index.internalPointer())->children.at(index.row()) : m_root;
    }
    // Needs a valid index, as it reads the stored pointer without a test.
    Node *parentNode(const QModelIndex &index) const { return static_cast<Node *>(index.internalPointer()); }

    QModelIndex appendRow(const QList<QVariant> &values, const QModelIndex &parent = QModelIndex())
    {
        Node *p = node(parent);
        const int row = int(p->children.size());
        beginInsertRows(parent, row, row);
        Node *n = new Node;
        n->parent = p;
        n->values = values;
        // Short rows are padded with empty variants and long ones cut, so setData() can index
        // values by any column of the model.
        n->values.resize(m_columns);
        p->children.append(n);
        endInsertRows();
        return index(row, 0, parent);
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        // Only column 0 has children, so a parent in another column gives no index.
        if (row < 0 || column < 0 || column >= m_columns || (parent.isValid() && parent.column() != 0))
            return QModelIndex();
        Node *p = node(parent);
        if (row >= p->children.size())
            return QModelIndex();
        return createIndex(row, column, p);
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        if (!child.isValid())
            return QModelIndex();
        // The pointer in the index is already the parent node; what is left to find is that node's
        // row among its own siblings.
        Node *p = parentNode(child);
        // Top-level rows have the hidden root as parent, which views must see as an invalid index.
        if (p == m_root)
            return QModelIndex();
        return createIndex(int(p->parent->children.indexOf(p)), 0, p->parent);
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() && parent.column() != 0)
            return 0;
        return int(node(parent)->children.size());
    }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return m_columns; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return node(index)->values.value(index.column());
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        // A refused column fails before anything is written, so neither the value nor dataChanged
        // follows.
        if (!index.isValid() || role != Qt::EditRole || refusedColumns.contains(index.column()))
            return false;
        node(index)->values[index.column()] = value;
        Q_EMIT dataChanged(index, index);
        return true;
    }
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers.size())
            return headers.at(section);
        return QVariant();
    }
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        Node *p = node(parent);
        // A row equal to the child count is allowed and appends. The refusal comes before
        // beginInsertRows(), so a failed insert sends no signals.
        if (refuseInsert || row < 0 || row > p->children.size())
            return false;
        beginInsertRows(parent, row, row + count - 1);
        for (int i = 0; i < count; ++i) {
            Node *n = new Node;
            n->parent = p;
            n->values.resize(m_columns);
            // Inserting at row + i keeps the block together: row 1 with count 2 puts the new nodes
            // at 1 and 2, the range announced above.
            p->children.insert(row + i, n);
        }
        endInsertRows();
        return true;
    }
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        Node *p = node(parent);
        if (row < 0 || row + count > p->children.size())
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        // Each pass takes the same position, because the rows behind it move up by one.
        for (int i = 0; i < count; ++i)
            delete p->children.takeAt(row);
        endRemoveRows();
        return true;
    }
    bool moveRows(const QModelIndex &sp, int row, int count, const QModelIndex &dp, int dest) override
    {
        // Qt rejects a destination inside the moved block or below one of the moved rows; in that
        // case nothing has changed yet.
        if (!beginMoveRows(sp, row, row + count - 1, dp, dest))
            return false;
        // Both parents are looked up before any row moves, since an index finds its node by row
        // number.
        Node *s = node(sp);
        Node *d = node(dp);
        QList<Node *> moving = s->children.mid(row, count);
        // The destination counts rows as they were before the move. Moving row 0 to destination 3
        // under the same parent must insert at 2 once the row is taken out.
        if (s == d && dest > row)
            dest -= count;
        s->children.remove(row, count);
        for (int i = 0; i < count; ++i) {
            moving[i]->parent = d;
            d->children.insert(dest + i, moving[i]);
        }
        endMoveRows();
        return true;
    }
    bool submit() override
    {
        ++submitCalls;
        return submitResult;
    }
    // Reorders the top-level rows by column 0 descending, as a layout change.
    void sortTopDescending()
    {
        Q_EMIT layoutAboutToBeChanged();
        // The nodes behind the persistent indexes are collected before sorting; afterwards the old
        // row numbers would lead to other nodes.
        const QModelIndexList before = persistentIndexList();
        QList<Node *> nodes;
        for (const QModelIndex &i : before)
            nodes.append(node(i));
        // Values compare as strings, so "9" comes before "10"; rows with equal text keep their
        // order.
        std::stable_sort(m_root->children.begin(), m_root->children.end(),
                         [](Node *a, Node *b) { return a->values.value(0).toString() > b->values.value(0).toString(); });
        QModelIndexList after;
        for (int k = 0; k < before.size(); ++k) {
            const QModelIndex &i = before.at(k);
            Node *n = nodes.at(k);
            // The parent pointer in the old index is still right, because sorting changes rows and
            // not parents, so only the row is searched anew.
            Node *p = parentNode(i);
            after.append(createIndex(int(p->children.indexOf(n)), i.column(), p));
        }
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged();
    }
    // Replaces the whole tree between the reset signals. The column count comes from the headers,
    // and each row is padded or cut to it.
    void resetTo(const QList<QList<QVariant>> &rows, const QStringList &newHeaders)
    {
        beginResetModel();
        delete m_root;
        m_root = new Node;
        headers = newHeaders;
        m_columns = int(newHeaders.size());
        for (const QList<QVariant> &r : rows) {
            Node *n = new Node;
            n->parent = m_root;
            n->values = r;
            n->values.resize(m_columns);
            m_root->children.append(n);
        }
        endResetModel();
    }

private:
    int m_columns;
    // The hidden root exists from construction on, so node() has an answer even for an empty
    // model.
    Node *m_root = new Node;
};

#endif // GRIDTESTSUPPORT_H
