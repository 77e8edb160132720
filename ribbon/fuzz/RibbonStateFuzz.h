#ifndef RIBBONSTATEFUZZ_H
#define RIBBONSTATEFUZZ_H

// Shared by the two ribbon state programs: a small customizable ribbon loads the
// input; what it accepts is saved, loaded into a fresh ribbon and must give the
// same ribbon. A refused load must leave the ribbon as it was.

#include "VorlinFuzz.h"
#include "../tests/ribboncustomizefixture.h"

#include <QtCore/QBuffer>

namespace RibbonStateFuzz {

inline void registerIds(RibbonFixture &f)
{
    for (Vorlin::RibbonGroup *group : {f.clipboard, f.font, f.tables, f.zoom})
        f.manager->addToCategory(group->title(), group);
    f.manager->setDefaultState();
}

// The ribbon as the user sees it, by titles.
inline QStringList describe(const RibbonFixture &f)
{
    QStringList lines;
    for (Vorlin::RibbonPage *page : f.bar->pages()) {
        lines << QStringLiteral("[%1%2]").arg(page->title(), page->isVisible() ? QString() : QStringLiteral(" hidden"));
        for (Vorlin::RibbonGroup *group : page->groups()) {
            QStringList commands;
            for (QAction *action : group->actions())
                commands << action->text();
            lines << QStringLiteral("  (%1%2: %3)")
                             .arg(group->title(), group->isHidden() ? QStringLiteral(" hidden") : QString(),
                                     commands.join(QLatin1Char(',')));
        }
    }
    QStringList registered;
    if (Vorlin::ActionGroupCustomization *quick = f.quickGroup()) {
        for (QAction *action : quick->actionList())
            registered << (action ? action->text() : QStringLiteral("|"));
    }
    lines << QStringLiteral("quick: %1 shown: %2").arg(registered.join(QLatin1Char(',')), f.quickShown());
    return lines;
}

// A registered ribbon, as a program that loads states has it.
struct Ribbon : RibbonFixture
{
    Ribbon() { registerIds(*this); }
};

// load(manager, bytes) reads a document; save(manager) writes one (empty when refused).
template<class Load, class Save>
int run(const QByteArray &input, Load load, Save save)
{
    VorlinFuzz::InputScope scope;
    static VorlinFuzz::Reused<Ribbon> first, second;
    // Back to the state a fresh ribbon saves (a load that ends well also drops any working
    // copy a refused one left); Reused checks that it got there.
    auto reset = [load, save](Ribbon &r) {
        static const QByteArray fresh = [save] {
            Ribbon f;
            return save(f.manager);
        }();
        load(r.manager, fresh);
    };
    auto stateOf = [save](const Ribbon &r) {
        return describe(r) + QString::fromUtf8(save(r.manager)).split(QLatin1Char('\n'));
    };
    QByteArray saved;
    QStringList loaded;
    {
        Ribbon &f = first.get(reset, stateOf);
        const QStringList before = describe(f);
        if (!load(f.manager, input)) {
            VORLIN_FUZZ_CHECK(describe(f) == before,
                    QStringLiteral("a refused document changed the ribbon\n")
                            + VorlinFuzz::firstDifference(before, describe(f)));
            return 0;
        }
        loaded = describe(f);
        saved = save(f.manager);
        VORLIN_FUZZ_CHECK(!saved.isEmpty(), QStringLiteral("the ribbon could not save the state it loaded"));
    }
    Ribbon &g = second.get(reset, stateOf);
    VORLIN_FUZZ_CHECK(load(g.manager, saved),
            QStringLiteral("the ribbon refused its own document:\n") + QString::fromUtf8(saved.left(4000)));
    VORLIN_FUZZ_CHECK(describe(g) == loaded, VorlinFuzz::firstDifference(loaded, describe(g)));
    return 0;
}

} // namespace RibbonStateFuzz

#endif // RIBBONSTATEFUZZ_H
