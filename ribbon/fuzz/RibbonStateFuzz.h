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

// load(manager, bytes) reads a document; save(manager) writes one (empty when refused).
template<class Load, class Save>
int run(const QByteArray &input, Load load, Save save)
{
    QByteArray saved;
    QStringList loaded;
    {
        RibbonFixture f;
        registerIds(f);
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
    RibbonFixture g;
    registerIds(g);
    VORLIN_FUZZ_CHECK(load(g.manager, saved),
            QStringLiteral("the ribbon refused its own document:\n") + QString::fromUtf8(saved.left(4000)));
    VORLIN_FUZZ_CHECK(describe(g) == loaded, VorlinFuzz::firstDifference(loaded, describe(g)));
    return 0;
}

} // namespace RibbonStateFuzz

#endif // RIBBONSTATEFUZZ_H
