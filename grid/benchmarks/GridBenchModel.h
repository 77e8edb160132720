// The flat million-row model, a view stub and the timing record that the grid benchmarks share.
#ifndef GRIDBENCHMODEL_H
#define GRIDBENCHMODEL_H

#include <QtCore/QAbstractTableModel>
#include <QtCore/QRandomGenerator>

#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridViewInterface.h>

#include <algorithm>
#include <random>

using namespace Vorlin;

namespace {

constexpr int kRows = 1000000;
// Counts the rounds after the cold one: loops run from 0 to kRounds inclusive, so 3 gives four
// runs.
constexpr int kRounds = 3;

// Columns: 0 distinct ints shuffled, 1 distinct texts shuffled, 2 ints of 1000 values,
// 3 texts of 1000 values, 4 doubles, 5 ints sorted, 6 ints reversed, 7 ints of 10 values.
class FlatModel : public QAbstractTableModel
{
public:
    // Both generators have fixed seeds, so two models with the same row count hold equal data. The
    // sorting benchmark relies on this when it compares its model with a peer built separately.
    // The draws below share one generator, so adding or reordering one changes the values that
    // follow.
    explicit FlatModel(int rows)
    {
        QRandomGenerator random(12345);
        QList<int> perm(rows);
        for (int i = 0; i < rows; ++i)
            perm[i] = i;
        std::shuffle(perm.begin(), perm.end(), std::mt19937(7));
        ints.resize(rows);
        texts.resize(rows);
        groups.resize(rows);
        groupTexts.resize(rows);
        doubles.resize(rows);
        tens.resize(rows);
        QList<QString> names(1000);
        // 7919 shares no factor with 1000, so the 1000 names are distinct but out of order: i = 1
        // gives "group 0919", i = 2 gives "group 0838".
        for (int i = 0; i < 1000; ++i)
            names[i] = QStringLiteral("group %1").arg(i * 7919 % 1000, 4, 10, QLatin1Char('0'));
        for (int i = 0; i < rows; ++i) {
            ints[i] = perm[i];
            // The product is unsigned and wraps at 32 bits, which scatters neighbouring numbers: 1
            // gives "name 0427799", 2 gives "name 0901187". Zero padding to seven digits makes
            // text order match numeric order.
            texts[i] = QStringLiteral("name %1").arg(perm[i] * 2654435761u % 1000003u, 7, 10, QLatin1Char('0'));
            groups[i] = int(random.bounded(1000));
            groupTexts[i] = names.at(random.bounded(1000));
            doubles[i] = random.generateDouble() * 1e6;
            tens[i] = int(random.bounded(10));
        }
    }
    // The length of ints stands for the whole table, so the other lists must keep the same length.
    int rowCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : int(ints.size()); }
    int columnCount(const QModelIndex &p = QModelIndex()) const override { return p.isValid() ? 0 : 8; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        // The row is not checked against the lists, so the index must be a valid one of this
        // model.
        const int r = index.row();
        switch (index.column()) {
        case 0: return ints[r];
        case 1: return texts[r];
        case 2: return groups[r];
        case 3: return groupTexts[r];
        case 4: return doubles[r];
        // Columns 5 and 6 are computed from the row and cannot be changed: with 1000000 rows,
        // column 6 runs from 1000000 down to 1.
        case 5: return r;
        case 6: return int(ints.size()) - r;
        default: return tens[r];
        }
    }
    void changeInt(int row, int value)
    {
        // The value is stored before the signal, because directly connected listeners may read it
        // while the signal is being delivered.
        ints[row] = value;
        Q_EMIT dataChanged(index(row, 0), index(row, 7));
    }
    // Public so that benchmarks can rewrite many values in place and then emit one dataChanged
    // themselves.
    QList<int> ints;
    QList<QString> texts;
    QList<int> groups;
    QList<QString> groupTexts;
    QList<double> doubles;
    QList<int> tens;
};

// Ignores each notification and gives fixed answers, so a controller can be timed without a real
// view's work.
class QuietView : public GridViewInterface
{
public:
    void controllerChanging() override { }
    void controllerChanged(GridModelController::ChangeFlags) override { }
    void relationConnecting(RelationEventArgs *) override { }
    void groupExpanding(GridModelGroup *, bool &) override { }
    void groupExpanded(GridModelGroup *) override { }
    void groupCollapsing(GridModelGroup *, bool &) override { }
    void groupCollapsed(GridModelGroup *) override { }
    void filterActivated() override { }
    void filterDeactivated() override { }
    void selectionChanged(GridSelection *, GridSelection *) override { }
    GridModelDataBinding *getColumnDataBinding(int) const override { return nullptr; }
    int getFirstColumnIndex() const override { return 0; }
    QString getColumnCaption(int) const override { return QString(); }
    QString getColumnText(int, const QVariant &) const override { return QString(); }
    void modelChanging(bool) override { }
    void modelChanged() override { }
    void columnInserted(int) override { }
    void dataBindingRemoved(GridModelDataBinding *) override { }
    void headerDataChanged(GridModelDataBinding *, Qt::Orientation, const QVariant &) override { }
    int keepGroupLevelExpanded() const override { return -1; }
    bool isDestroying() const override { return false; }
    bool isTreeGrid() const override { return false; }
    bool showWaitCursor() const override { return false; }
};

struct Timing
{
    double cold = 0;
    // Starts huge so that the first later round replaces it. After round 0 alone it is still
    // 1e300, so a single-round caller must read cold.
    double best = 1e300;
    // Round 0 is the cold one; the best is taken over the later rounds.
    void take(int round, double ms)
    {
        if (round == 0)
            cold = ms;
        else
            best = std::min(best, ms);
    }
};

} // namespace

#endif
