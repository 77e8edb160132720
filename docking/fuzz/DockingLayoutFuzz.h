#ifndef DOCKINGLAYOUTFUZZ_H
#define DOCKINGLAYOUTFUZZ_H

// Shared by the two panel layout programs: a window with four panels loads the
// input; what it accepts is saved, loaded into a fresh window and must give the
// same tree. A refused load must leave the window as it was.

#include "VorlinFuzz.h"
#include "../tests/DockingTestSupport.h"

#include <QtCore/QBuffer>

#include "panels/DockPanelBase_p.h"

namespace DockingLayoutFuzz {

struct Window
{
    Vorlin::DockMainWindow window;
    Vorlin::DockPanelManager *manager = window.dockPanelManager();
    QList<Vorlin::DockWidgetPanel *> panels;

    Window()
    {
        window.setCentralWidget(new QWidget);
        using namespace Vorlin;
        auto add = [this](const char *caption, const char *id, DockPanelArea area, DockPanelBase *relative) {
            DockWidgetPanel *p = manager->addDockPanel(QString::fromLatin1(caption), area, relative);
            p->setId(QString::fromLatin1(id));
            panels << p;
            return p;
        };
        add("Solution", "solution", LeftDockPanelArea, nullptr);
        add("Properties", "properties", RightDockPanelArea, nullptr);
        DockWidgetPanel *output = add("Output", "output", BottomDockPanelArea, nullptr);
        add("Tasks", "tasks", InsideDockPanelArea, output);
        window.resize(640, 480);
    }

    QStringList describe() const
    {
        QStringList lines {DockingTest::treeOf(manager)};
        for (Vorlin::DockWidgetPanel *p : panels) {
            const QSize s = Vorlin::DockPanelBasePrivate::get(p)->m_dockSize;
            lines << QStringLiteral("%1 %2x%3").arg(p->caption()).arg(s.width()).arg(s.height());
        }
        return lines;
    }
};

// load(manager, bytes) reads a document; save(manager) writes one (empty when it fails).
template<class Load, class Save>
int run(const QByteArray &input, Load load, Save save)
{
    VorlinFuzz::InputScope scope;
    static VorlinFuzz::Reused<Window> first, second;
    // Back to the layout a fresh window saves; Reused checks that it got there.
    auto reset = [load, save](Window &w) {
        static const QByteArray fresh = [save] {
            Window f;
            return save(f.manager);
        }();
        load(w.manager, fresh);
    };
    auto stateOf = [save](const Window &w) {
        return w.describe() + QString::fromUtf8(save(w.manager)).split(QLatin1Char('\n'));
    };
    QByteArray saved;
    QStringList loaded;
    {
        Window &w = first.get(reset, stateOf);
        const QStringList before = w.describe();
        if (!load(w.manager, input)) {
            VORLIN_FUZZ_CHECK(w.describe() == before,
                    QStringLiteral("a refused document changed the panels\n")
                            + VorlinFuzz::firstDifference(before, w.describe()));
            return 0;
        }
        loaded = w.describe();
        saved = save(w.manager);
        VORLIN_FUZZ_CHECK(!saved.isEmpty(), QStringLiteral("the layout it loaded could not be saved"));
    }
    Window &again = second.get(reset, stateOf);
    VORLIN_FUZZ_CHECK(load(again.manager, saved),
            QStringLiteral("its own document was refused:\n") + QString::fromUtf8(saved.left(4000)));
    VORLIN_FUZZ_CHECK(again.describe() == loaded, VorlinFuzz::firstDifference(loaded, again.describe()));
    return 0;
}

} // namespace DockingLayoutFuzz

#endif // DOCKINGLAYOUTFUZZ_H
