#include "DockingTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>

#include <VorlinTestSupport/HandOver.h>

using namespace DockingTest;
using namespace Vorlin::TestSupport;

namespace {

DockMainWindow *windowOf(QWidget *w)
{
    return qobject_cast<DockMainWindow *>(w);
}

DockWidgetPanel *panelNamed(QWidget *w, const QString &caption)
{
    if (!windowOf(w)->dockPanelManager())
        return nullptr;
    for (DockWidgetPanel *p : windowOf(w)->dockPanelManager()->widgetPanelList()) {
        if (p->caption() == caption)
            return p;
    }
    for (DockDocumentPanel *p : windowOf(w)->dockPanelManager()->documentPanelList()) {
        if (p->caption() == caption)
            return p;
    }
    return nullptr;
}

// A window with panels side by side, a tab group, documents, a central widget and handed-over parts.
QWidget *createOwner()
{
    auto *window = new DockMainWindow;
    window->menuBar()->addMenu(QStringLiteral("File"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    DockPanelManager *m = window->dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setWidget(new QTextEdit(QStringLiteral("a")));
    DockWidgetPanel *b = m->addDockPanel(QStringLiteral("b"), InsideDockPanelArea, a);
    b->setWidget(new QLabel(QStringLiteral("b")));
    b->setMenuButton(new QMenu);
    auto *given = new DockWidgetPanel(QStringLiteral("given"), m);
    given->setWidget(new QTextEdit);
    m->insertDockPanel(given, BottomDockPanelArea, a);
    DockWidgetPanel *titled = m->addDockPanel(QStringLiteral("titled"), RightDockPanelArea);
    titled->setTitleBar(new QLabel(QStringLiteral("custom title")));
    DockDocumentPanel *doc = m->addDocumentPanel(QStringLiteral("doc"));
    doc->setWidget(new QTextEdit);
    m->addDocumentPanel(QStringLiteral("doc2"));
    return window;
}

QList<HandOverCall> ownerCalls()
{
    return {
        {QStringLiteral("addDockPanel"),
                [](QWidget *w) {
                    windowOf(w)->addDockPanel(QStringLiteral("late"), TopDockPanelArea, panelNamed(w, "a"));
                }},
        {QStringLiteral("addDocumentPanel"), [](QWidget *w) { windowOf(w)->addDocumentPanel(QStringLiteral("late doc")); }},
        {QStringLiteral("close and show every panel"),
                [](QWidget *w) {
                    DockPanelManager *m = windowOf(w)->dockPanelManager();
                    if (!m)
                        return;
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->closeDockPanel(p);
                    for (DockWidgetPanel *p : m->widgetPanelList())
                        m->showDockPanel(p, true);
                }},
        {QStringLiteral("setCentralWidget"), [](QWidget *w) { windowOf(w)->setCentralWidget(new QTextEdit); }},
        {QStringLiteral("bestFit"),
                [](QWidget *w) {
                    if (DockPanelManager *m = windowOf(w)->dockPanelManager())
                        m->bestFit();
                }},
        {QStringLiteral("clearDockPanels"), [](QWidget *w) { windowOf(w)->clearDockPanels(); }},
    };
}

} // namespace

class tst_DockingHandOver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handOver_data();
    void handOver();
    void contentDeletedThenPainted();
};

void tst_DockingHandOver::handOver_data()
{
    HandOverOwner owner{QStringLiteral("DockMainWindow"), createOwner, ownerCalls(), QSize(900, 600)};
    auto panel = [](const char *caption) {
        return [caption](QWidget *w) -> QObject * { return panelNamed(w, QString::fromLatin1(caption)); };
    };
    HandOverTable table{owner, {}};
    table.rows = {
        {QStringLiteral("widget() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->widget(); }, QString()},
        {QStringLiteral("panel from addDockPanel"), panel("a"), QString()},
        {QStringLiteral("panel of a tab group, not current"), panel("b"), QString()},
        {QStringLiteral("panel handed to insertDockPanel"), panel("given"), QString()},
        {QStringLiteral("document panel"), panel("doc"), QString()},
        {QStringLiteral("widget() of a document"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "doc")->widget(); }, QString()},
        {QStringLiteral("menu handed to setMenuButton"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "b")->menuButton(); }, QString()},
        {QStringLiteral("title widget handed to setTitleBar"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "titled")->titleBar(); }, QString()},
        {QStringLiteral("titleBar() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->titleBar(); }, QString()},
        {QStringLiteral("visibleAction()"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->visibleAction(); }, QString()},
        {QStringLiteral("parentPanel() of a panel"),
                [](QWidget *w) -> QObject * { return panelNamed(w, "a")->parentPanel(); }, QString()},
        {QStringLiteral("menuBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->menuBar(); }, QString()},
        {QStringLiteral("statusBar()"), [](QWidget *w) -> QObject * { return windowOf(w)->statusBar(); }, QString()},
        {QStringLiteral("dockPanelManager()"),
                [](QWidget *w) -> QObject * { return windowOf(w)->dockPanelManager(); }, QString()},
    };
    // Without documents the central widget sits in the tree's central node.
    HandOverOwner plain{QStringLiteral("DockMainWindow with a central widget"),
            []() -> QWidget * {
                auto *window = new DockMainWindow;
                window->setCentralWidget(new QTextEdit);
                DockWidgetPanel *a = window->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
                a->setWidget(new QTextEdit);
                window->addDockPanel(QStringLiteral("b"), BottomDockPanelArea);
                return window;
            },
            ownerCalls(), QSize(700, 500)};
    HandOverTable central{plain, {}};
    central.rows = {
        {QStringLiteral("centralWidget()"), [](QWidget *w) -> QObject * { return windowOf(w)->centralWidget(); }, QString()},
        {QStringLiteral("layoutPanel()"),
                [](QWidget *w) -> QObject * { return windowOf(w)->dockPanelManager()->layoutPanel(); }, QString()},
    };
    addHandOverRows({table, central});
}

void tst_DockingHandOver::handOver()
{
    QFETCH(HandOverOwner, owner);
    QFETCH(HandOverRow, row);
    runHandOver(owner, row);
}

void tst_DockingHandOver::contentDeletedThenPainted()
{
    DockMainWindow window;
    window.resize(700, 500);
    DockPanelManager *m = window.dockPanelManager();
    DockWidgetPanel *a = m->addDockPanel(QStringLiteral("a"), LeftDockPanelArea);
    a->setWidget(new QTextEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    delete a->widget();
    QVERIFY(!a->widget());
    QVERIFY(!a->isValid());
    // Laid out and painted again: the placeholder shows where the widget was.
    window.resize(720, 520);
    QCoreApplication::processEvents();
    QImage img(a->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    a->render(&img);
    QVERIFY(a->height() > 0);
}

QTEST_MAIN(tst_DockingHandOver)
#include "tst_dockinghandover.moc"
