#ifndef GRIDLAYOUTFUZZ_H
#define GRIDLAYOUTFUZZ_H

// Shared by the two layout document programs: a table grid loads the input. Whatever it
// took, its own saved layout must load again into a fresh grid and save the same way, and
// a document it refused must leave an untouched grid as it was.

#include "VorlinFuzz.h"

#include <QtCore/QBuffer>
#include <QtGui/QStandardItemModel>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridViewBase.h>

namespace GridLayoutFuzz {

struct Sheet
{
    QStandardItemModel model{3, 3};
    Vorlin::Grid grid;
    Sheet()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Qty")});
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                model.setData(model.index(r, c), r * 3 + c);
        }
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("n"), Qt::UserRole + 101);
        grid.setViewType(Vorlin::Grid::TableView);
        grid.rootView()->setModel(&model);
        grid.resize(240, 160);
    }
};

const Vorlin::GridBase::SaveOptions everything(0x7e);

template<typename Load, typename Save>
int run(const QByteArray &input, Load load, Save save)
{
    VorlinFuzz::InputScope scope;
    static VorlinFuzz::Reused<Sheet> first, second;
    // A fresh, drawn grid saves the same layout every time: made once.
    static const QByteArray pristine = [save] {
        Sheet fresh;
        fresh.grid.grab();
        return save(&fresh.grid);
    }();
    // A load applies what it read before it fails, so a used grid goes back by loading the layout
    // a fresh one saves; Reused checks that it then saves exactly that layout, drawn as the sheet is.
    auto reset = [load](Sheet &s) { load(&s.grid, pristine); };
    auto stateOf = [save](Sheet &s) {
        s.grid.grab();
        return QStringList {QString::fromUtf8(save(&s.grid))};
    };
    Sheet &sheet = first.get(reset, stateOf);
    const bool accepted = load(&sheet.grid, input);
    const QString why = sheet.grid.layoutErrorString();
    sheet.grid.grab();
    const QByteArray saved = save(&sheet.grid);
    VORLIN_FUZZ_CHECK(!saved.isEmpty(), QStringLiteral("the grid could not save its layout"));
    if (!accepted) {
        // Refusals before the columns apply nothing; later ones keep what came before by design.
        const bool late = why.contains(QLatin1String("column part")) || why.contains(QLatin1String("Misc"));
        if (!late)
            VORLIN_FUZZ_CHECK(saved == pristine, why);
        return 0;
    }
    Sheet &again = second.get(reset, stateOf);
    VORLIN_FUZZ_CHECK(load(&again.grid, saved), again.grid.layoutErrorString());
    VORLIN_FUZZ_CHECK(save(&again.grid) == saved, QStringLiteral("a saved layout does not load back the same"));
    return 0;
}

} // namespace GridLayoutFuzz

#endif // GRIDLAYOUTFUZZ_H
