// Hostile tool-bar layout documents, in XML text or (when the input starts like one) Fast Infoset.
// A window with bars on two sides and a floating one loads the input; what it accepts is saved,
// loaded into a fresh window and must give the same arrangement. A refused load changes nothing.

#include "VorlinFuzz.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QWidget>

#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockBarWindow.h>
#include <VorlinDocking/DockMainWindow.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>

#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"

#ifndef DOCKING_BARS_SEED_FAST_INFOSET
// Checks that loading a tool-bar layout either succeeds and survives a round trip, or leaves the
// window alone. LLVMFuzzerTestOneInput() loads the input into one window, saves the result and
// loads that into a second; describe() turns each arrangement into text lines that can be
// compared. Both windows are kept between inputs and brought back by reset(), with stateOf()
// supplying the state to compare. vorlinFuzzSeed() produces a starting document, in XML unless
// this macro is defined as nonzero.
#define DOCKING_BARS_SEED_FAST_INFOSET 0
#endif

VORLIN_USE_NAMESPACE

namespace {

struct Window
{
    DockMainWindow window;
    // Initialised from `window`, so it must stay declared after it.
    DockBarManager *manager = window.dockBarManager();

    Window()
    {
        window.setCentralWidget(new QWidget);
        const struct { const char *id; DockBarArea area; } bars[] = {
                {"standard", DockBarTop}, {"edit", DockBarTop}, {"draw", DockBarLeft}, {"debug", DockBarBottom}};
        for (const auto &b : bars) {
            DockToolBar *bar = manager->addToolBar(QString::fromLatin1(b.id), b.area);
            bar->setId(QString::fromLatin1(b.id));
            bar->addAction(QStringLiteral("One"));
            bar->addAction(QStringLiteral("Two"));
        }
        // The bar added last is the one to float, so "debug" has to stay at the end of the table
        // above.
        DockToolBar *debug = manager->toolBars().last();
        auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(debug));
        if (DockBarWindow *w = d->floatingWindow())
            w->setBar(debug);
        window.resize(640, 420);
    }

    // One line for each bar, then one for each side listing its entries in order, with "|" for a
    // null entry: a, b, null, c gives "a b | c". A side without entries still gives an empty line,
    // so the lines of two windows stay aligned.
    QStringList describe() const
    {
        QStringList lines;
        for (DockBarBase *bar : manager->dockBars()) {
            const DockBarBasePrivate *d = DockBarBasePrivate::get(bar);
            lines << QStringLiteral("%1 side %2 orientation %3 hidden %4 dock %5,%6 %7x%8")
                             .arg(bar->id())
                             .arg(int(bar->dockBarArea()))
                             .arg(int(bar->orientation()))
                             .arg(bar->isHidden())
                             .arg(d->m_dockRect.x())
                             .arg(d->m_dockRect.y())
                             .arg(d->m_dockRect.width())
                             .arg(d->m_dockRect.height());
        }
        DockBarManagerPrivate *md = DockBarManagerPrivate::get(manager);
        for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
            QStringList entries;
            for (QWidget *w : DockBarSitePrivate::get(md->siteForArea(side))->m_bars)
                entries << (w ? w->objectName() : QStringLiteral("|"));
            lines << entries.join(QLatin1Char(' '));
        }
        return lines;
    }
};

bool isFastInfoset(const QByteArray &bytes)
{
    // The length is given because the literal contains zero bytes; without it the array would end
    // after the first byte, and any input starting with E0 would match. Inputs shorter than three
    // bytes, including empty ones, are read as XML.
    return bytes.startsWith(QByteArray("\xE0\x00\x00", 3));
}

bool load(DockBarManager *manager, const QByteArray &bytes)
{
    QBuffer buffer;
    // The data has to be set before open(), as QBuffer does not accept new data while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!isFastInfoset(bytes))
        return manager->loadStateFromDevice(&buffer);
    FastInfosetStreamReader reader(&buffer);
    return manager->loadStateFromXML(&reader);
}

// An empty result means the save failed, even if some bytes had already been written; the caller
// checks for that.
QByteArray save(DockBarManager *manager, bool fastInfoset)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!fastInfoset)
        return manager->saveStateToDevice(&buffer, true) ? bytes : QByteArray();
    FastInfosetStreamWriter writer(&buffer);
    return manager->saveStateToXML(&writer) ? bytes : QByteArray();
}

} // namespace

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    // The fixture must be one this window takes; the seed is the window's own arrangement.
    Window w;
    Q_UNUSED(fixture);
    return save(w.manager, DOCKING_BARS_SEED_FAST_INFOSET);
}

// The state the checks compare, and the window's own document.
QStringList stateOf(const Window &w)
{
    // XML is used here whatever the format of the input, because it splits into lines that can be
    // compared and shown as a difference.
    return w.describe() + QString::fromUtf8(save(w.manager, false)).split(QLatin1Char('\n'));
}

// Back to the arrangement a fresh window saves; the caller checks that it got there.
void reset(Window &w)
{
    // Built once, on the first call, from a temporary window, and reused for each later reset.
    static const QByteArray fresh = [] {
        Window f;
        return save(f.manager, false);
    }();
    load(w.manager, fresh);
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    static VorlinFuzz::Reused<Window> first, second;
    const QByteArray input = VorlinFuzz::bytes(data, size);
    QByteArray saved;
    QStringList loaded;
    {
        Window &w = first.get(reset, stateOf);
        // Taken after the reset and before the load, so a refused document can be checked against
        // the exact state it met.
        const QStringList before = w.describe();
        if (!load(w.manager, input)) {
            VORLIN_FUZZ_CHECK(w.describe() == before, QStringLiteral("a refused document changed the bars\n")
                            + VorlinFuzz::firstDifference(before, w.describe()));
            return 0;
        }
        loaded = w.describe();
        // Saving in the input's own format sends a Fast Infoset input through that format's writer
        // and reader too, not just the XML ones.
        saved = save(w.manager, isFastInfoset(input));
        VORLIN_FUZZ_CHECK(!saved.isEmpty(), QStringLiteral("the layout it loaded could not be saved"));
    }
    // A separate window that has not loaded this input, so the comparison cannot pass merely
    // because the arrangement was already there.
    Window &again = second.get(reset, stateOf);
    VORLIN_FUZZ_CHECK(load(again.manager, saved),
            QStringLiteral("its own document was refused:\n") + QString::fromUtf8(saved.left(4000)));
    VORLIN_FUZZ_CHECK(again.describe() == loaded, VorlinFuzz::firstDifference(loaded, again.describe()));
    return 0;
}
