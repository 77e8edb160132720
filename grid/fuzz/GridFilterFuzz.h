/*
 * Takes a document through two grids in turn, comparing text snapshots instead of condition
 * objects. run gives the first grid a known filter, loads the input over it and, if that succeeds,
 * keeps only a snapshot and the saved bytes. That grid is destroyed before a second one loads
 * those bytes. The load and save callables decide the document format, so the checks here do not
 * depend on it.
 */
#ifndef GRIDFILTERFUZZ_H
#define GRIDFILTERFUZZ_H

// Shared by the two filter document programs: a grid's filter loads the input; what it
// accepts is saved, loaded into a fresh grid and must give the same filter. A refused
// document must leave the filter as it was.

#include "VorlinFuzz.h"
#include "../tests/GridTestSupport.h"

#include <QtCore/QBuffer>

#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterHistory.h>
#include <VorlinGrid/GridFilterValueCondition.h>

namespace GridFilterFuzz {

struct Grid
{
    // Declared before the controller, so it is destroyed after it.
    TreeModel model{2};
    Vorlin::GridModelController controller{new RecordingView};
    Grid()
    {
        for (int i = 0; i < 4; ++i)
            model.appendRow({i, QStringLiteral("ab%1").arg(i)});
        controller.setModel(&model);
        // The bindings belong to the view's columns, which delete them when the grid goes.
        for (int c = 0; c < model.columnCount(); ++c)
            columns.append(controller.getDataBinding(c));
    }
    ~Grid()
    {
        // Undoes the constructor in reverse: the model is detached while the bindings still exist,
        // and only then are they deleted.
        controller.setModel(nullptr);
        qDeleteAll(columns);
    }
    QList<Vorlin::GridModelDataBinding *> columns;
};

// Writes a condition tree as one line, recursing through groups; a null condition gives "-".
inline QString describe(const Vorlin::GridFilterCondition *c)
{
    if (!c)
        return QStringLiteral("-");
    if (auto *v = dynamic_cast<const Vorlin::GridFilterValueCondition *>(c)) {
        QStringList values;
        // The type id keeps equal-looking values apart: int 1 gives "2:1", the string "1" gives
        // "10:1".
        for (const QVariant &x : v->values())
            values << QStringLiteral("%1:%2").arg(x.typeId()).arg(x.toString());
        return QStringLiteral("V(%1,%2,%3,[%4])")
                .arg(v->modelColumn())
                .arg(int(v->modelRole()))
                .arg(int(v->valueOperator()))
                .arg(values.join(QLatin1Char(' ')));
    }
    // Whatever is not a value condition is taken for a group unchecked, so another condition class
    // needs its own branch above.
    auto *g = static_cast<const Vorlin::GridFilterGroupCondition *>(c);
    QStringList children;
    for (int i = 0; i < g->count(); ++i)
        children << describe(g->getCondition(i));
    return QStringLiteral("G%1{%2}").arg(int(g->groupOperator())).arg(children.join(QLatin1Char(',')));
}

inline QStringList describe(Grid &g)
{
    Vorlin::GridFilter *f = g.controller.filter();
    QStringList lines{describe(f->condition()), f->isActive() ? QStringLiteral("active") : QStringLiteral("off")};
    Vorlin::GridFilterHistory *h = f->history();
    for (int i = 0; i < h->count(); ++i)
        lines << describe(h->getCondition(i));
    // The record count also catches a filter that reads the same but lets different rows through.
    lines << QString::number(h->currentIndex()) << QString::number(g.controller.getRecordCount());
    return lines;
}

// load(filter, bytes) reads a document; save(filter) writes one (empty when refused).
template<class Load, class Save>
int run(const QByteArray &input, Load load, Save save)
{
    QByteArray saved;
    QStringList loaded;
    {
        Grid g;
        auto *root = new Vorlin::GridFilterGroupCondition;
        // A refused load that cleared or replaced the filter would go unnoticed on an empty one.
        // Of the ids 0 to 3, this condition matches 0 and 1.
        root->addValue(0, Qt::DisplayRole, 2, Vorlin::GridFilterCondition::Less);
        g.controller.filter()->setCondition(root, true);
        g.controller.filter()->setActive(true);
        const QStringList before = describe(g);
        if (!load(g.controller.filter(), input)) {
            VORLIN_FUZZ_CHECK(describe(g) == before, QStringLiteral("a refused document changed the filter\n")
                                                             + VorlinFuzz::firstDifference(before, describe(g)));
            return 0;
        }
        loaded = describe(g);
        saved = save(g.controller.filter());
        VORLIN_FUZZ_CHECK(!saved.isEmpty(), QStringLiteral("an accepted filter could not be saved"));
    }
    // Starts without the condition g had, so leftovers of it in loaded that saved does not carry
    // show up as a difference.
    Grid again;
    VORLIN_FUZZ_CHECK(load(again.controller.filter(), saved), QStringLiteral("a saved filter was refused"));
    VORLIN_FUZZ_CHECK(describe(again) == loaded, QStringLiteral("a saved filter loads differently\n")
                                                         + VorlinFuzz::firstDifference(loaded, describe(again)));
    return 0;
}

} // namespace GridFilterFuzz

#endif // GRIDFILTERFUZZ_H
