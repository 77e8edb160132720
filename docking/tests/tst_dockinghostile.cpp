/*
 * Feeds awkward numbers into the sizes, places and times that a docking window accepts, one setter
 * and one value per test row. Two tables describe the work: each has a factory for a
 * DockMainWindow, a size, and setters that turn a double into the call to be tried. The rows carry
 * only a table index, a setter index and the value; the test builds the tables again and picks the
 * entry by those indexes, so tables() must return the same order on each call.
 */
#include "DockingTestSupport.h"

#include "panels/DockPanelBase_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

#include <VorlinDocking/DockAutoHideLayoutPanel.h>
#include <VorlinDocking/DockAutoHideWindow.h>
#include <VorlinDocking/DockBarManager.h>
#include <VorlinDocking/DockBarWindow.h>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinTestSupport/HostileNumbers.h>

#include "toolbars/DockBarManager_p.h"
#include "toolbars/DockToolBar_p.h"

using namespace DockingTest;
using namespace Vorlin::TestSupport;

namespace {

// An unchecked cast, which is enough because both factories below create a DockMainWindow. A
// target with another widget class would need its own accessor.
DockMainWindow *windowOf(QWidget *w)
{
    return static_cast<DockMainWindow *>(w);
}

// Makes a label that paints a solid background, so the area it covers stands out in the window.
// Setting the palette colour alone would not do: a child widget leaves its background to its
// parent unless autoFillBackground is on.
QLabel *coloured(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::darkCyan);
    label->setPalette(pal);
    return label;
}

// The value reaches the layout, the floating window and the edge window; each must still come out whole.
QList<HostileTable> tables()
{
    HostileTarget target;
    target.create = []() -> QWidget * {
        auto *window = new DockMainWindow;
        window->setCentralWidget(coloured(QStringLiteral("central")));
        DockPanelManager *m = window->dockPanelManager();
        // Off by default, so that setters which aren't about animation see the edge window without
        // a timed slide. The animation setter turns it on again for itself.
        m->options()->setAutoHideAnimationEnabled(false);
        m->addDockPanel(QStringLiteral("Left"), QSize(160, 160), LeftDockPanelArea)->setWidget(coloured("left"));
        m->addDockPanel(QStringLiteral("Pinned"), QSize(160, 160), RightDockPanelArea)->setWidget(new QTextEdit);
        return window;
    };
    target.size = QSize(640, 420);
    // Finds the panel again by its caption on each call, because every window made by the factory
    // has its own. Null means that there is no such panel.
    auto pinned = [](QWidget *w) -> DockWidgetPanel * {
        for (DockWidgetPanel *p : windowOf(w)->dockPanelManager()->widgetPanelList()) {
            if (p->caption() == QLatin1String("Pinned"))
                return p;
        }
        return nullptr;
    };
    // Pins the panel to its edge and then slides it out, which brings the edge window into being.
    // Setters store their option first when the slide is meant to use it.
    auto slideOut = [pinned](QWidget *w) {
        DockPanelManager *m = windowOf(w)->dockPanelManager();
        DockWidgetPanel *p = pinned(w);
        m->setDockPanelAutoHide(p, true);
        if (auto *node = engineOf(m)->autoHidePanel(2))
            node->slideOutPanel(p, true);
    };
    HostileTable table{QStringLiteral("DockMainWindow"), target,
            {NumericSetter{QStringLiteral("setMargin"),
                     [](QWidget *w, double v) { windowOf(w)->dockPanelManager()->setMargin(int(v)); }, true, false},
                    NumericSetter{QStringLiteral("addDockPanel size"),
                            [](QWidget *w, double v) {
                                windowOf(w)->addDockPanel(QStringLiteral("Sized"), QSize(int(v), int(v)),
                                        BottomDockPanelArea);
                            },
                            true, false},
                    NumericSetter{QStringLiteral("addDockWindow rectangle"),
                            [pinned](QWidget *w, double v) {
                                // Built from corners, so the rectangle itself holds the hostile value without
                                // overflowing on the way in.
                                const int i = int(v);
                                // Sorting the value against zero keeps the top-left corner at or
                                // before the bottom-right one. For 100 the corners are (0,0) and
                                // (100,100), for -100 they are (-100,-100) and (0,0), and both
                                // rectangles are 101 wide because QRect counts both edges.
                                const QRect rect(QPoint(qMin(i, 0), qMin(i, 0)), QPoint(qMax(i, 0), qMax(i, 0)));
                                windowOf(w)->dockPanelManager()->addDockWindow(pinned(w), rect);
                            },
                            true, false},
                    NumericSetter{QStringLiteral("auto-hide animation duration"),
                            [slideOut](QWidget *w, double v) {
                                DockPanelOptions *o = windowOf(w)->dockPanelManager()->options();
                                // Animation and duration are set before the slide starts; set
                                // afterwards, they would come too late for the slide that this
                                // call triggers.
                                o->setAutoHideAnimationEnabled(true);
                                o->setAutoHideAnimationDuration(int(v));
                                slideOut(w);
                            },
                            true, false},
                    NumericSetter{QStringLiteral("auto-hide inactive interval"),
                            [slideOut](QWidget *w, double v) {
                                windowOf(w)->dockPanelManager()->options()->setAutoHideInactiveInterval(int(v));
                                slideOut(w);
                                // The close timer belongs to the edge window, which exists only
                                // after the slide-out. Starting it by hand puts the interval to
                                // use without waiting for the panel to become inactive.
                                auto *node = engineOf(windowOf(w)->dockPanelManager())->autoHidePanel(2);
                                if (node && node->existingWindow())
                                    node->existingWindow()->setCloseTimerActive(true);
                            },
                            true, false},
                    NumericSetter{QStringLiteral("edge group dock size"),
                            [slideOut, pinned](QWidget *w, double v) {
                                // Pinned first, so that parentPanel() is the group at the edge and
                                // not the one the panel had while docked.
                                slideOut(w);
                                DockWidgetPanel *p = pinned(w);
                                // The size is written straight into the private field, so the
                                // value arrives just as given, with no setter in between to limit
                                // it.
                                if (DockPanelBase *group = p ? p->parentPanel() : nullptr)
                                    DockPanelBasePrivate::get(group)->m_dockSize = QSize(int(v), int(v));
                                auto *node = engineOf(windowOf(w)->dockPanelManager())->autoHidePanel(2);
                                if (node) {
                                    // The window that is already out was sized before the field
                                    // changed. Closing it and sliding the panel out again makes
                                    // the new size count.
                                    node->closeWindow(false);
                                    node->slideOutPanel(p, true);
                                }
                            },
                            true, false}},
            QString()};

    // Tool bars: the value becomes an icon size, a drop place, a floating window place and a saved rectangle.
    HostileTarget bars;
    bars.create = []() -> QWidget * {
        auto *window = new DockMainWindow;
        window->setCentralWidget(coloured(QStringLiteral("central")));
        // The order matters: barOf(w, 0) is meant to be "Standard" and barOf(w, 1) "Edit", and the
        // setters address the bars by those positions.
        for (const char *title : {"Standard", "Edit"}) {
            DockToolBar *bar = window->addToolBar(QString::fromLatin1(title), DockBarTop);
            bar->setId(QString::fromLatin1(title));
            // The actions have a text and no icon, so text-only buttons give them something to
            // show and a width to lay out.
            bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
            bar->addAction(QStringLiteral("One"));
            bar->addAction(QStringLiteral("Two"));
        }
        return window;
    };
    bars.size = QSize(640, 420);
    auto barOf = [](QWidget *w, int i) { return windowOf(w)->dockBarManager()->toolBars().value(i); };
    // Same rule as for the addDockWindow rectangle: 50 gives (0,0) to (50,50) and -50 gives
    // (-50,-50) to (0,0), so the rectangle is never inside out.
    auto corners = [](double v) {
        const int i = int(v);
        return QRect(QPoint(qMin(i, 0), qMin(i, 0)), QPoint(qMax(i, 0), qMax(i, 0)));
    };
    HostileTable barTable{QStringLiteral("DockMainWindow tool bars"), bars,
            {NumericSetter{QStringLiteral("setIconSize"),
                     [barOf](QWidget *w, double v) { barOf(w, 0)->setIconSize(QSize(int(v), int(v))); }, true, true},
                    NumericSetter{QStringLiteral("drop rectangle"),
                            [barOf, corners](QWidget *w, double v) {
                                // Goes to the private manager to drop the second bar into the top
                                // site at the given rectangle, as the end of a drag would, with no
                                // mouse events needed.
                                DockBarManagerPrivate *md = DockBarManagerPrivate::get(windowOf(w)->dockBarManager());
                                md->dockBarToSite(barOf(w, 1), corners(v), md->siteForArea(DockBarTop));
                            },
                            true, true},
                    NumericSetter{QStringLiteral("floating window place"),
                            [barOf](QWidget *w, double v) {
                                DockToolBar *bar = barOf(w, 1);
                                auto *d = static_cast<DockToolBarPrivate *>(DockBarBasePrivate::get(bar));
                                if (DockBarWindow *window = d->floatingWindow()) {
                                    // The window is given its bar before it is shown, so it isn't
                                    // shown empty, and it is moved last so that the place applies
                                    // to a visible window.
                                    window->setBar(bar);
                                    window->show();
                                    window->moveTo(QPoint(int(v), int(v)));
                                }
                            },
                            true, true},
                    NumericSetter{QStringLiteral("saved float rectangle"),
                            [](QWidget *w, double v) {
                                // The 'f' format with no decimals writes all digits: 1e10 becomes
                                // 10000000000, where the default format would give 1e+10. Values
                                // that aren't finite have no digits and are written as words such
                                // as "inf" or "nan".
                                const QString number = qIsFinite(v) ? QString::number(v, 'f', 0) : QString::number(v);
                                QByteArray bytes;
                                QBuffer out(&bytes);
                                out.open(QIODevice::WriteOnly);
                                DockBarManager *m = windowOf(w)->dockBarManager();
                                // A real saved state serves as the base, so apart from the edits
                                // below the loader gets text in its own format.
                                m->saveStateToDevice(&out, false);
                                QString text = QString::fromUtf8(bytes);
                                text.replace(QStringLiteral("positionBar=\"3\""), QStringLiteral("positionBar=\"5\""));
                                // Each RectFloatPos tag is replaced whole; the pattern stops at
                                // the first closing bracket and so can't run into the next tag.
                                // The single arg() fills all four places: 100 gives left, right
                                // and bottom 100 and top -100.
                                text.replace(QRegularExpression(QStringLiteral("<RectFloatPos[^>]*>")),
                                        QStringLiteral("<RectFloatPos left=\"%1\" right=\"%1\" top=\"-%1\" bottom=\"%1\"/>")
                                                .arg(number));
                                // A new buffer takes the edited text. setData() has to come before
                                // open(), since it has no effect on a buffer that is open.
                                QBuffer in;
                                in.setData(text.toUtf8());
                                in.open(QIODevice::ReadOnly);
                                m->loadStateFromDevice(&in);
                            },
                            false, true}},
            QString()};
    // The position in this list is the table index stored in the rows: 0 for the panels, 1 for the
    // tool bars.
    return {table, barTable};
}

} // namespace

// Data and test slot each call tables() themselves, so no function object has to be stored in a
// test row.
class tst_DockingHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbers_data() { addHostileRows(tables()); }
    void numbers()
    {
        // The variable names double as column names, so they must match those that addHostileRows
        // sets up.
        QFETCH(int, table);
        QFETCH(int, setter);
        QFETCH(double, value);
        runHostile(tables().at(table), setter, value);
    }
};

// The windows under test need the application object that this macro creates; the generated code
// included below belongs to the Q_OBJECT class above.
QTEST_MAIN(tst_DockingHostile)
#include "tst_dockinghostile.moc"
