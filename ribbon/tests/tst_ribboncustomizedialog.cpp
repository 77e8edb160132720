/*
 * Drives a RibbonCustomizeDialog through its public calls and real button clicks, and checks what
 * reaches its pages and the customize manager. FakePage widgets emit modified() on demand and
 * write the dialog's answers into a string list held by the test, so the order of those calls can
 * be compared as text. Changes to the working copy are made directly on the fixture's manager, the
 * dialog's second source of modifications. Each test creates the fixture before the dialog, so the
 * dialog is destroyed while its bar still exists.
 */
#include "ribboncustomizefixture.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <VorlinBase/DPIHelper.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>

VORLIN_USE_NAMESPACE

// A page that records the dialog's calls in a shared log.
class FakePage : public QWidget
{
    Q_OBJECT
public:
    FakePage(const QString &name, QStringList *log) : m_log(log)
    {
        // The title becomes the text of the page's row in the dialog and the prefix of its log
        // lines; the status tip becomes the header text of its frame.
        setWindowTitle(name);
        setStatusTip(name + QStringLiteral(" settings"));
    }
    void edit() { emit modified(); }

Q_SIGNALS:
    void modified();

public Q_SLOTS:
    // The dialog knows pages only as QWidget, so it has to find these slots and modified() by name
    // through the meta-object; renaming one here breaks the link without a compile error.
    void accepted() { m_log->append(windowTitle() + QStringLiteral(" accepted")); }
    void rejected() { m_log->append(windowTitle() + QStringLiteral(" rejected")); }

private:
    QStringList *m_log;
};

namespace {
QPushButton *button(RibbonCustomizeDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

// Each bool prints as 1 or 0, so a dialog with nothing to apply reads "ok=0 cancel=1 apply=0".
QString buttonStates(RibbonCustomizeDialog &dialog)
{
    return QStringLiteral("ok=%1 cancel=%2 apply=%3")
            .arg(button(dialog, QDialogButtonBox::Ok)->isEnabled())
            .arg(button(dialog, QDialogButtonBox::Cancel)->isEnabled())
            .arg(button(dialog, QDialogButtonBox::Apply)->isEnabled());
}
} // namespace

class tst_RibbonCustomizeDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void construction();
    void buttonsFollowModifications();
    void applyCommitsModifiedPagesInRowOrder();
    void rejectDiscards();
    void pagesAndRows();
    void frameHeader();
    void expandingPageFillsTheArea();
};

void tst_RibbonCustomizeDialog::construction()
{
    QMainWindow window;
    RibbonFixture f;
    // Gives the bar a parent window, which the dialog must pick as its own parent instead of the
    // bar.
    window.setMenuWidget(f.bar);
    RibbonCustomizeDialog dialog(f.bar);
    QCOMPARE(dialog.parentWidget(), &window);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    const QRect screen = vln_availableGeometry(&dialog);
    // Two fifths of the available screen, multiplied before the integer division: 1920 x 1080
    // gives 768 x 432.
    QCOMPARE(dialog.size(), QSize(2 * screen.width() / 5, 2 * screen.height() / 5));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The window took the bar as its child; it is detached again so that the window no longer owns
    // it when the locals are destroyed.
    window.setMenuWidget(nullptr);
    f.bar->setParent(nullptr);
}

void tst_RibbonCustomizeDialog::buttonsFollowModifications()
{
    RibbonFixture f;
    RibbonCustomizeDialog dialog(f.bar);
    QStringList log;
    dialog.show();
    // No pages and nothing changed: only Cancel.
    QCOMPARE(buttonStates(dialog), QStringLiteral("ok=0 cancel=1 apply=0"));
    // A page that never reports while the working copy changes.
    auto *silent = new QWidget;
    dialog.addPage(silent);
    f.manager->setPageTitle(f.home, QStringLiteral("Start"));
    QCOMPARE(buttonStates(dialog), QStringLiteral("ok=1 cancel=1 apply=1"));
    f.manager->clear();
    QCOMPARE(buttonStates(dialog), QStringLiteral("ok=0 cancel=1 apply=0"));

    auto *page = new FakePage(QStringLiteral("A"), &log);
    dialog.addPage(page);
    page->edit();
    QCOMPARE(buttonStates(dialog), QStringLiteral("ok=1 cancel=1 apply=1"));
    // Apply commits and leaves the dialog open. The page emits nothing afterwards, so the dialog
    // itself must drop its modified mark.
    button(dialog, QDialogButtonBox::Apply)->click();
    QCOMPARE(log, QStringList({"A accepted"}));
    QCOMPARE(buttonStates(dialog), QStringLiteral("ok=0 cancel=1 apply=0"));
    QVERIFY(dialog.isVisible());
}

void tst_RibbonCustomizeDialog::applyCommitsModifiedPagesInRowOrder()
{
    RibbonFixture f;
    f.manager->setDefaultState();
    RibbonCustomizeDialog dialog(f.bar);
    QStringList log;
    auto *a = new FakePage(QStringLiteral("A"), &log);
    auto *b = new FakePage(QStringLiteral("B"), &log);
    auto *c = new FakePage(QStringLiteral("C"), &log);
    dialog.addPage(a);
    dialog.addPage(b);
    dialog.insertPage(0, c); // rows: C, A, B
    // The title change below also counts as a change, so only the return to unmodified is logged;
    // a second apply would show up as a second line.
    connect(f.manager, &RibbonCustomizeManager::changed, this, [&log](bool modified) {
        if (!modified)
            log << QStringLiteral("manager applied");
    });
    // Edited in the order B, C while C has the lower row, so the expected log can only come from
    // row order, not from edit or insertion order.
    b->edit();
    c->edit();
    f.manager->setPageTitle(f.home, QStringLiteral("Start"));
    dialog.show();
    button(dialog, QDialogButtonBox::Ok)->click();
    // Rows in order, only the modified pages, then the working copy once.
    QCOMPARE(log, QStringList({"C accepted", "B accepted", "manager applied"}));
    QCOMPARE(f.home->title(), QStringLiteral("Start"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    // Committed pages are clean again.
    log.clear();
    dialog.apply();
    QVERIFY(log.isEmpty());
}

void tst_RibbonCustomizeDialog::rejectDiscards()
{
    RibbonFixture f;
    f.manager->setDefaultState();
    RibbonCustomizeDialog dialog(f.bar);
    QStringList log;
    auto *a = new FakePage(QStringLiteral("A"), &log);
    auto *b = new FakePage(QStringLiteral("B"), &log);
    dialog.addPage(a);
    dialog.addPage(b);
    a->edit();
    // QPointer turns null when the page is deleted, which makes the drop of the working copy
    // visible.
    QPointer<RibbonPage> draft = f.manager->createPage(QStringLiteral("Draft"));
    dialog.show();
    button(dialog, QDialogButtonBox::Cancel)->click();
    // B was never edited, so it is not told about the rejection.
    QCOMPARE(log, QStringList({"A rejected"}));
    QVERIFY(!f.manager->isModified());
    QVERIFY(!draft); // the working copy was dropped
    QCOMPARE(f.bar->pageCount(), 3);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_RibbonCustomizeDialog::pagesAndRows()
{
    RibbonFixture f;
    RibbonCustomizeDialog dialog(f.bar);
    QStringList log;
    auto *a = new FakePage(QStringLiteral("A"), &log);
    auto *b = new FakePage(QStringLiteral("B"), &log);
    dialog.addPage(a);
    dialog.insertPage(0, b);
    // Has to be registered before the call; the test also fails if the warning does not come. Its
    // text shows that addPage() ends in the insert path.
    QTest::ignoreMessage(QtWarningMsg, "RibbonCustomizeDialogPrivate::insertPage: Cannot insert null page");
    dialog.addPage(nullptr);
    QCOMPARE(dialog.pageCount(), 2);
    QCOMPARE(dialog.pageByIndex(0), b);
    QCOMPARE(dialog.pageByIndex(1), a);
    QCOMPARE(dialog.pageByIndex(2), nullptr);
    QCOMPARE(dialog.indexOf(a), 1);
    QCOMPARE(dialog.indexOf(&dialog), -1);
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->item(0)->text(), QStringLiteral("B"));

    // A page chosen before showing is the one that opens.
    dialog.setCurrentPage(a);
    dialog.show();
    QCOMPARE(dialog.currentPage(), a);
    QVERIFY(a->isVisible());
    QVERIFY(!b->isVisible());
    dialog.setCurrentPageIndex(0);
    QVERIFY(b->isVisible());
    QVERIFY(!a->isVisible());
    // A negative index is ignored and row 0 stays current, unlike an index past the end, which
    // clears the current page.
    dialog.setCurrentPageIndex(-1);
    QCOMPARE(dialog.currentPageIndex(), 0);
    // A row that does not exist leaves no page shown.
    dialog.setCurrentPageIndex(5);
    QCOMPARE(dialog.currentPage(), nullptr);
    QVERIFY(!a->isVisible() && !b->isVisible());
}

void tst_RibbonCustomizeDialog::frameHeader()
{
    RibbonFixture f;
    RibbonCustomizeDialog dialog(f.bar);
    QStringList log;
    auto *plain = new FakePage(QStringLiteral("Plain"), &log);
    // An empty tip must give an empty header, with no fallback to the title.
    plain->setStatusTip(QString());
    auto *iconic = new FakePage(QStringLiteral("Iconic"), &log);
    QPixmap red(64, 64);
    red.fill(Qt::red);
    iconic->setWindowIcon(QIcon(red));
    dialog.addPage(plain);
    dialog.addPage(iconic);
    for (QWidget *page : {static_cast<QWidget *>(plain), static_cast<QWidget *>(iconic)}) {
        // Only direct children are taken, so labels inside a page would not count. The icon label
        // comes first, the text label second.
        const QList<QLabel *> labels = page->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), 2);
        const QPixmap icon = labels.at(0)->pixmap();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(labels.at(1)->text(), page->statusTip());
        QCOMPARE(labels.at(1)->font().weight(), QFont::Bold);
        // The logo for a page without icon, the page's own icon otherwise.
        const QColor corner = icon.toImage().pixelColor(16, 16);
        // Compares two bools: the middle pixel must be red for the iconic page and must not be red
        // for the plain one.
        QCOMPARE(corner == QColor(Qt::red), page == iconic);
    }
}

void tst_RibbonCustomizeDialog::expandingPageFillsTheArea()
{
    RibbonFixture f;
    RibbonCustomizeDialog dialog(f.bar);
    dialog.resize(800, 600);
    QStringList log;
    auto *tall = new FakePage(QStringLiteral("Tall"), &log);
    tall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *small = new FakePage(QStringLiteral("Small"), &log);
    small->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    small->setFixedHeight(40);
    dialog.addPage(tall);
    dialog.addPage(small);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The page sits in a frame and the frame in the area, hence two steps up.
    QWidget *area = tall->parentWidget()->parentWidget();
    QApplication::processEvents();
    QVERIFY(tall->parentWidget()->height() > area->height() / 2);
    dialog.setCurrentPage(small);
    QApplication::processEvents();
    QWidget *frame = small->parentWidget();
    QVERIFY(frame->height() < area->height() / 2);
    // With a fixed height of 40 the frame must stay small and also sit at the top; a vertically
    // centred frame would start below the first quarter.
    QVERIFY(frame->y() < area->height() / 4);
}

// FakePage and the test class declare Q_OBJECT in a source file, so the moc output must be
// included here for their meta-objects to be linked.
QTEST_MAIN(tst_RibbonCustomizeDialog)
#include "tst_ribboncustomizedialog.moc"
