/*
 * Runs the MDI sample's MainWindow under Qt Test with simulated clicks and keys: text and sketch
 * children, the ribbon page each one brings, files opened and saved, and the drawing tools. Free
 * helpers turn ribbon contents into title lists that are compared whole, and the class helpers
 * fetch the active child by type or show a window ready for the mouse. Some state is static and
 * outlives a window, namely the cyclical mode, the untitled counters and the saved page indexes,
 * so tests that depend on it set it first. Dialogs are modal, so answers are queued on a
 * ModalDriver before the command that opens them.
 */
#include <QtTest/QtTest>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>

#include "GeometricTool.h"
#include "MainWindow.h"
#include "SampleHarness.h"
#include "SketchChild.h"
#include "TextEditChild.h"
#include "model/GeomObject.h"
#include "model/SketchDocument.h"
#include "sampleshots.h"

// Allows ribbon classes to be named without their namespace. Names in the meta-object still carry
// it, which is why screenshots() looks for "Vorlin::RibbonTab".
VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;

namespace {

QStringList groupTitles(RibbonPage *page)
{
    QStringList titles;
    // A null page gives an empty list, so a missing page shows up as a failed comparison instead
    // of a crash.
    for (int i = 0; page && i < page->groupCount(); ++i)
        titles << page->group(i)->title();
    return titles;
}

QStringList pageTitles(RibbonBar *bar)
{
    QStringList titles;
    for (int i = 0; i < bar->pageCount(); ++i)
        titles << bar->page(i)->title();
    return titles;
}

QList<QLineEdit *> statusEdits(QStatusBar *bar)
{
    QList<QLineEdit *> edits;
    // Direct children only: a line edit nested inside another status bar widget is not counted, so
    // the sizes compared in the tests stand for fields placed on the bar itself.
    for (QLineEdit *edit : bar->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        edits << edit;
    return edits;
}

} // namespace

class tst_RibbonChildWindowSample : public QObject
{
    Q_OBJECT
private:
    static QMdiArea *workspace(MainWindow &w) { return w.m_workspace; }
    // Null both when no sub-window is active and when the active one holds the other kind of
    // child, so a test can check the result to learn which kind is in front.
    static SketchChild *activeSketch(MainWindow &w)
    {
        QMdiSubWindow *window = w.m_workspace->activeSubWindow();
        return window ? qobject_cast<SketchChild *>(window->widget()) : nullptr;
    }
    static TextEditChild *activeText(MainWindow &w)
    {
        QMdiSubWindow *window = w.m_workspace->activeSubWindow();
        return window ? qobject_cast<TextEditChild *>(window->widget()) : nullptr;
    }
    static bool shown(MainWindow &w)
    {
        w.show();
        // Key presses and shortcuts depend on the active window, so it is not enough that this one
        // is visible. The result is false if it does not become active within the wait's time
        // limit.
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    // Shows the window and draws the sketch once, so mouse positions map as the user sees them.
    static SketchChild *shownSketch(MainWindow &w)
    {
        // Null if the window did not become active or if the new child is no sketch; callers check
        // this before they use the mouse. Calling it for a window already shown just adds a
        // sketch.
        if (!shown(w))
            return nullptr;
        w.newSketchFile();
        SketchChild *child = activeSketch(w);
        if (child)
            child->viewport()->repaint();
        return child;
    }
    // A move to where the cursor already is sends nothing: step aside first.
    static void moveTo(QWidget *widget, const QPoint &position)
    {
        // For the target (50, 5) the cursor goes to (51, 6) and then (50, 5), so the last move is
        // a real one wherever the cursor was before.
        QTest::mouseMove(widget, position + QPoint(1, 1));
        QTest::mouseMove(widget, position);
    }
    static QPoint viewportCentre(SketchChild *child)
    {
        // The tests treat this pixel as the sketch's origin: a click here gives the point (0, 0).
        // Both halves are whole numbers, rounded down.
        return QPoint(child->viewport()->width() / 2, child->viewport()->height() / 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
        GeometricTool::cyclicalMode = true;
    }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void startsWithTheWindowsOwnPages()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ribbon MDI"));
        // With no child open there is no Home page; a child brings it and its closing takes it
        // away again.
        QCOMPARE(pageTitles(w.ribbonBar()), QStringList({QStringLiteral("&View"), QStringLiteral("&Window")}));
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)),
                 QStringList({QStringLiteral("Document Views"), QStringLiteral("Show/Hide"),
                              QStringLiteral("Option MDI Tabs")}));
        QCOMPARE(workspace(w)->tabPosition(), QTabWidget::North);
        QCOMPARE(workspace(w)->viewMode(), QMdiArea::TabbedView);
        for (QAction *a : {w.m_saveAct, w.m_saveAsAct, w.m_closeAct, w.m_closeAllAct, w.m_cascadeAct, w.m_nextAct,
                           w.m_previousAct})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        // This one follows the view mode and not the children: viewOptions finds it enabled in
        // sub-window view with no child open.
        QVERIFY(!w.m_arrangeIconsAct->isEnabled());
        // Actions without a control still need a widget for their shortcuts to fire.
        for (QAction *a : {w.m_exitAct, w.m_nextAct, w.m_previousAct})
            QVERIFY2(w.actions().contains(a), qPrintable(a->text()));
        QCOMPARE(w.m_nextAct->shortcut(), QKeySequence(QKeySequence::NextChild));
    }

    void textChildBringsItsHomePage()
    {
        // Both values are static and may have been moved on by earlier tests. The title
        // document1.txt and the current page index 0 hold only from a known start.
        TextEditChild::untitledCounter = 1;
        TextEditChild::savedPageIndex = -1;
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        TextEditChild *child = activeText(w);
        QVERIFY(child);
        // "[*]" is Qt's place for the modified mark; windowTitle() returns it as written, whether
        // or not the mark is showing.
        QCOMPARE(child->windowTitle(), QStringLiteral("document1.txt[*]"));
        QCOMPARE(pageTitles(w.ribbonBar()),
                 QStringList({QStringLiteral("&Home"), QStringLiteral("&View"), QStringLiteral("&Window")}));
        QCOMPARE(w.ribbonBar()->currentPageIndex(), 0);
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)),
                 QStringList({QStringLiteral("Clipboard"), QStringLiteral("Font"), QStringLiteral("&Paragraph")}));
        QVERIFY(w.m_saveAct->isEnabled());
        w.newTextFile();
        w.newTextFile();
        QCOMPARE(activeText(w)->windowTitle(), QStringLiteral("document3.txt[*]"));
        // One text child after another: still one Home page.
        QCOMPARE(pageTitles(w.ribbonBar()).count(QStringLiteral("&Home")), 1);
    }

    void sketchChildSwapsInGeometryAndGrid()
    {
        // The sketch has its own counter and page index, apart from those of the text child, so
        // its first title is sketch1 although a text child was opened before.
        SketchChild::untitledCounter = 1;
        SketchChild::savedPageIndex = -1;
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        w.newSketchFile();
        SketchChild *sketch = activeSketch(w);
        QVERIFY(sketch);
        QCOMPARE(sketch->windowTitle(), QStringLiteral("sketch1.skt[*]"));
        // These titles are the same as for a text child. Only the groups inside the first page
        // tell the two apart, so those are compared next.
        QCOMPARE(pageTitles(w.ribbonBar()),
                 QStringList({QStringLiteral("&Home"), QStringLiteral("&View"), QStringLiteral("&Window")}));
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)), QStringList({QStringLiteral("Geometry"), QStringLiteral("Grid")}));
        QCOMPARE(statusEdits(w.statusBar()).size(), 2);

        // Back to the text child: the sketch's page and fields go.
        workspace(w)->setActiveSubWindow(workspace(w)->subWindowList().first());
        // The page must have changed by the time the activation returns, while the status fields
        // may take until the event loop runs and are polled.
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)),
                 QStringList({QStringLiteral("Clipboard"), QStringLiteral("Font"), QStringLiteral("&Paragraph")}));
        QTRY_COMPARE(statusEdits(w.statusBar()).size(), 0);
        w.newSketchFile();
        QCOMPARE(activeSketch(w)->windowTitle(), QStringLiteral("sketch2.skt[*]"));
    }

    void closingChildrenRemovesTheirPages()
    {
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        w.newSketchFile();
        // Closing one of two leaves the other's pages.
        workspace(w)->closeActiveSubWindow();
        // The sketch was opened last and so is the active one that closes; the text child remains.
        // Closing may finish in the event loop, hence the polling.
        QTRY_COMPARE(workspace(w)->subWindowList().size(), 1);
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)),
                 QStringList({QStringLiteral("Clipboard"), QStringLiteral("Font"), QStringLiteral("&Paragraph")}));
        workspace(w)->closeActiveSubWindow();
        QTRY_COMPARE(workspace(w)->subWindowList().size(), 0);
        QCOMPARE(pageTitles(w.ribbonBar()), QStringList({QStringLiteral("&View"), QStringLiteral("&Window")}));
        // With the last child gone the window must hold no pointer to it, and the child type goes
        // back to 0.
        QVERIFY(!w.m_activeChildWidget);
        QCOMPARE(w.m_activeChildType, 0);
        QVERIFY(!w.m_saveAct->isEnabled());
    }

    void theSameFileOpensOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder must exist for the path "sub/../notes.txt" to lead through it to the file.
        QDir(dir.path()).mkpath(QStringLiteral("sub"));
        const QString real = dir.filePath(QStringLiteral("notes.txt"));
        {
            QFile file(real);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("hello\n");
        }
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(real, link));
        MainWindow w;
        QVERIFY(shown(w));
        ModalDriver driver;
        // Three spellings of one file: its plain path, a link to it and a path with "..". All
        // share one canonical path, which is also what documentPath() must return.
        for (const QString &name : {real, link, dir.filePath(QStringLiteral("sub/../notes.txt"))}) {
            driver.acceptFile(name);
            w.open();
        }
        QCOMPARE(workspace(w)->subWindowList().size(), 1);
        QCOMPARE(activeText(w)->toPlainText(), QStringLiteral("hello\n"));
        QCOMPARE(activeText(w)->documentPath(), QFileInfo(real).canonicalFilePath());
        QCOMPARE(activeText(w)->windowTitle(), QStringLiteral("notes.txt[*]"));
        QCOMPARE(driver.unexpected(), 0);

    }

    void windowListNumbersEveryChild()
    {
        TextEditChild::untitledCounter = 1;
        MainWindow w;
        QVERIFY(shown(w));
        for (int i = 0; i < 10; ++i)
            w.newTextFile();
        // Nothing opens the menu here, so its list is brought up to date by a direct call.
        w.updateWindowMenu();
        const QList<QAction *> entries = w.m_windowMenu->actions();
        QCOMPARE(entries.size(), 10);
        // The first nine entries have a mnemonic, as their number is a single key. The tenth is
        // written "10" without one.
        QCOMPARE(entries.first()->text(), QStringLiteral("&1 document1.txt"));
        QCOMPARE(entries.at(8)->text(), QStringLiteral("&9 document9.txt"));
        QCOMPARE(entries.at(9)->text(), QStringLiteral("10 document10.txt"));
        // The child opened last is the active one, so its entry carries the check mark. Triggering
        // an entry activates that child.
        QVERIFY(entries.at(9)->isChecked());
        QVERIFY(!entries.first()->isChecked());
        entries.first()->trigger();
        QCOMPARE(activeText(w)->windowTitle(), QStringLiteral("document1.txt[*]"));
    }

    void viewOptions()
    {
        MainWindow w;
        QVERIFY(shown(w));
        // The argument is a check state: unchecked selects sub-windows without a frame line,
        // checked selects tabs with a line width of 3. The tab options apply to tabs alone, so
        // their group is disabled with the former.
        w.switchViewMode(Qt::Unchecked);
        QCOMPARE(workspace(w)->viewMode(), QMdiArea::SubWindowView);
        QCOMPARE(workspace(w)->lineWidth(), 0);
        QVERIFY(!w.m_groupOption->isEnabled());
        QVERIFY(w.m_arrangeIconsAct->isEnabled());
        w.switchViewMode(Qt::Checked);
        QCOMPARE(workspace(w)->viewMode(), QMdiArea::TabbedView);
        QCOMPARE(workspace(w)->lineWidth(), 3);
        w.m_positionLeft->setChecked(true);
        QCOMPARE(workspace(w)->tabPosition(), QTabWidget::West);
        w.setTabPositionBottom(false); // an unchecked button changes nothing
        QCOMPARE(workspace(w)->tabPosition(), QTabWidget::West);
    }

    void fullScreenAndEscape()
    {
        MainWindow w;
        QVERIFY(shown(w));
        // Maximized first, so that leaving full screen has to restore the earlier state and not
        // merely a normal window.
        w.showMaximized();
        const Qt::WindowStates before = w.windowState();
        w.m_fullScreenAct->trigger();
        QVERIFY(w.m_fullScreenAct->isChecked());
        QVERIFY(w.windowState() & Qt::WindowFullScreen);
        QVERIFY(!w.ribbonBar()->isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.m_fullScreenAct->isChecked());
        QCOMPARE(w.windowState(), before);
        QVERIFY(w.ribbonBar()->isVisible());
    }

    void closingAModifiedChild()
    {
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        // An insertion counts as an edit and marks the document modified. Without that mark the
        // child would close with no question, and the queued answer would go unused.
        activeText(w)->insertPlainText(QStringLiteral("unsaved"));
        QVERIFY(activeText(w)->document()->isModified());
        ModalDriver driver;
        driver.pressButton(QMessageBox::Cancel);
        workspace(w)->closeActiveSubWindow();
        // No polling here: the question is answered inside the close call, so a cancelled close
        // must already have left the child in place.
        QCOMPARE(workspace(w)->subWindowList().size(), 1);
        QCOMPARE(driver.seen().last().text,
                 QStringLiteral("'%1' has been modified.\nDo you want to save your changes?")
                         .arg(activeText(w)->displayName()));
        // The window refuses to close while the child does.
        driver.pressButton(QMessageBox::Cancel);
        QVERIFY(!w.close());
        driver.pressButton(QMessageBox::Discard);
        workspace(w)->closeActiveSubWindow();
        QTRY_COMPARE(workspace(w)->subWindowList().size(), 0);
        QCOMPARE(driver.unexpected(), 0);
    }

    void textIsSavedThroughASaveFile()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        TextEditChild *child = activeText(w);
        child->setPlainText(QStringLiteral("first"));
        const QString name = dir.filePath(QStringLiteral("a.txt"));
        ModalDriver driver;
        // The document is still untitled, so save() has to ask for a name.
        driver.acceptFile(name);
        w.save();
        QCOMPARE(child->windowTitle(), QStringLiteral("a.txt[*]"));
        QVERIFY(!child->isWindowModified());
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        // An open QFile refuses a second open(), and the next one must read from the start to show
        // that the failed write left the file alone.
        file.close();

        // A write that cannot happen warns and keeps the name, the file and the modified mark.
        child->insertPlainText(QStringLiteral("second"));
        driver.pressButton(QMessageBox::Ok);
        // The path goes through a.txt as if it were a folder, so the write fails whatever rights
        // the test runs with.
        QVERIFY(!child->writeDocument(name + QStringLiteral("/inside.txt"))); // a file is no folder
        QVERIFY(driver.seen().last().text.startsWith(QStringLiteral("Cannot write file")));
        QVERIFY(child->document()->isModified());
        QCOMPARE(child->documentPath(), QFileInfo(name).canonicalFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void formattedTextWarnsBeforeSavingPlainText()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        TextEditChild *child = activeText(w);
        child->setPlainText(QStringLiteral("word"));
        QVERIFY(!child->hasFormatting());
        child->moveCursor(QTextCursor::Start);
        // setChecked() does not emit triggered, so the command is called by hand. The action is
        // checked first so that its state and the command agree.
        child->m_actionTextBold->setChecked(true);
        child->textBold(); // the word under the cursor becomes bold
        QVERIFY(child->hasFormatting());
        const QString name = dir.filePath(QStringLiteral("b.txt"));
        ModalDriver driver;
        // The answers stand in the order of the dialogs: first the file name, then the warning
        // about lost formatting. Cancelling the warning must leave no file and no name, so the
        // second save() asks for both again.
        driver.acceptFile(name);
        driver.pressButton(QMessageBox::Cancel);
        QVERIFY(!child->save());
        QVERIFY(!QFile::exists(name));
        QVERIFY(driver.seen().last().text.contains(QStringLiteral("cannot keep")));
        QVERIFY(child->isUntitled());
        driver.acceptFile(name);
        driver.pressButton(QMessageBox::Save);
        QVERIFY(child->save());
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file holds the bare word; its bold format is what the warning was about.
        QCOMPARE(file.readAll(), QByteArray("word"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void textCommands()
    {
        MainWindow w;
        QVERIFY(shown(w));
        w.newTextFile();
        TextEditChild *child = activeText(w);
        child->setPlainText(QStringLiteral("one two"));
        child->moveCursor(QTextCursor::Start);
        child->textSize(QStringLiteral("10.5"));
        QTextCursor probe(child->document());
        // charFormat() describes the character before the cursor, so position 1 reads the "o" of
        // "one", the word the size was applied to.
        probe.setPosition(1);
        QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        // Zero and a negative size, text that is no number, values that are not finite, and one
        // that is finite but far too large: each must leave the 10.5 in place.
        for (const char *bad : {"0", "-3", "abc", "nan", "inf", "1e300"}) {
            child->textSize(QLatin1String(bad));
            QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        }
        child->textStyle(4);
        QVERIFY(child->textCursor().currentList());
        QCOMPARE(child->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
        // An invalid colour is what a cancelled colour dialog returns, so the command has to cope
        // with it.
        child->textColor(QColor());
        child->m_actionAlignCenter->trigger();
        QCOMPARE(child->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(child->m_actionAlignCenter->isChecked());
    }

    void aLineFromTwoClicks96PixelsApart()
    {
        // Set again although initTestCase does so: a failed check leaves a test function at once,
        // and cyclicalModeOff restores the mode on its last line.
        GeometricTool::cyclicalMode = true;
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        // The expected lengths hold at 96 DPI only, where 96 pixels are one inch, or 25.4 mm.
        if (child->viewport()->logicalDpiX() != 96)
            QSKIP("the screen is not at 96 DPI");
        child->m_lineAct->trigger();
        QVERIFY(child->currentTool());
        QCOMPARE(child->currentTool()->type(), 1);
        QVERIFY(child->m_lineAct->isChecked());
        // The Edit group stands between the other two while a tool is active.
        QCOMPARE(groupTitles(w.ribbonBar()->page(0)),
                 QStringList({QStringLiteral("Geometry"), QStringLiteral("Edit"), QStringLiteral("Grid")}));
        QCOMPARE(child->statusTip(), QStringLiteral("Specify the first point of the segment"));
        const QPoint c = viewportCentre(child);
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c);
        QCOMPARE(child->statusTip(), QStringLiteral("Specify the second point of the segment"));
        // Half way, 48 pixels are 48 * 25.4 / 96 = 12.7 mm. The length field must follow the mouse
        // before the second click.
        moveTo(child->viewport(), c + QPoint(48, 0));
        // The type check above makes this cast valid, as type 1 is the line tool.
        auto *tool = static_cast<LineTool *>(child->currentTool());
        QCOMPARE(tool->lengthEdit->text(), QStringLiteral("12.7"));
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(96, 0));

        const QList<GeomObject *> objects = child->document()->objects();
        // A new sketch already holds one object at index 0, so the first one drawn is at index 1.
        QCOMPARE(objects.size(), 2);
        auto *line = dynamic_cast<GeomLine *>(objects.at(1));
        QVERIFY(line);
        QCOMPARE(line->point1(), QPointF(0, 0));
        QCOMPARE(line->point2(), QPointF(25.4, 0));
        QVERIFY(child->isWindowModified());
        // Cyclical: the tool starts over for the next line.
        QCOMPARE(child->currentTool()->currentState()->name, QStringLiteral("findPoint1"));

        // Hovering the line highlights it; a click without a tool selects it.
        child->m_selectionAct->trigger();
        QVERIFY(!child->currentTool());
        // The line runs 96 pixels to the right of the centre, so this point lies 5 pixels below
        // it. Picking must have at least that much tolerance.
        moveTo(child->viewport(), c + QPoint(50, 5));
        QCOMPARE(child->document()->highlighted(), line);
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(50, 5));
        QCOMPARE(child->document()->selection(), QList<GeomObject *>({line}));
        // A Ctrl click on a selected object takes it out of the selection.
        QTest::mouseClick(child->viewport(), Qt::LeftButton, Qt::ControlModifier, c + QPoint(50, 5));
        QVERIFY(child->document()->selection().isEmpty());
        moveTo(child->viewport(), QPoint(2, 2)); // far from the line
        QVERIFY(!child->document()->highlighted());
        const QList<QLineEdit *> fields = statusEdits(w.statusBar());
        QCOMPARE(fields.size(), 2);
        // The fields show the cursor in millimetres from the centre. With the centre at x = 386,
        // pixel 2 gives (2 - 386) * 25.4 / 96 = -101.6. The y value has the same sign rule, so it
        // grows downwards.
        QCOMPARE(fields.at(0)->text(), QString::number((2 - c.x()) * 25.4 / 96, 'g', -1));
        QCOMPARE(fields.at(1)->text(), QString::number((2 - c.y()) * 25.4 / 96, 'g', -1));
    }

    void gridPixelsSitAtTheirMillimetres()
    {
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        if (child->viewport()->logicalDpiX() != 96)
            QSKIP("the screen is not at 96 DPI");
        const QImage shot = child->viewport()->grab().toImage();
        const QPoint c = viewportCentre(child);
        // Counts the pixels of exactly this navy in one column. A vertical line fills much of its
        // column, while a column between lines meets navy only where horizontal lines cross it.
        const auto navyIn = [&shot](int x) {
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                n += shot.pixel(x, y) == qRgb(0, 0, 128);
            return n;
        };
        QVERIFY(navyIn(c.x()) > shot.height() / 2); // the axis
        // At 96 DPI, 5 mm are 18.9 pixels, so the line falls in column 19. Both sides of the axis
        // are tried, because rounding could shift one of them by a pixel.
        for (int dx : {19, -19})
            QVERIFY2(navyIn(c.x() + dx) > shot.height() / 4, qPrintable(QString::number(dx)));
        // Column 9 lies between the axis and the first line, so only crossings may show there.
        QVERIFY(navyIn(c.x() + 9) < shot.height() / 8);

        // Hiding the grid clears them; rebuilding the page shows it again.
        child->m_gridGroup->findChild<QCheckBox *>()->setChecked(false);
        // With the grid hidden, the former line column must look like its neighbour. Three rows
        // below the centre keeps the sample off the horizontal axis.
        QCOMPARE(child->viewport()->grab().toImage().pixel(c.x() + 19, c.y() + 3), child->viewport()->grab().toImage().pixel(c.x() + 20, c.y() + 3));
        // Going to a text child and back makes the sketch rebuild its ribbon page. The first entry
        // of the list is the sketch, as it was opened first.
        w.newTextFile();
        workspace(w)->setActiveSubWindow(workspace(w)->subWindowList().first());
        QVERIFY(child->document()->grid()->isVisible());
    }

    void toolCommands()
    {
        GeometricTool::cyclicalMode = true;
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        child->m_lineAct->trigger();
        child->m_lineAct->trigger(); // the active tool's command again switches it off
        QVERIFY(!child->currentTool());
        QVERIFY(!child->m_lineAct->isChecked());
        QVERIFY(!child->m_editGroup->isVisible());

        child->m_lineAct->trigger();
        // No stop is needed in between: starting a tool ends the one before it, and only the new
        // tool's command stays checked.
        child->m_circleAct->trigger(); // replaces the line tool
        QCOMPARE(child->currentTool()->type(), 3);
        QVERIFY(!child->m_lineAct->isChecked());
        QVERIFY(child->m_circleAct->isChecked());

        // Escape reaches the sketch only if its window is active and the child has the focus.
        QApplication::setActiveWindow(&w);
        child->setFocus();
        QTest::keyClick(child, Qt::Key_Escape);
        QVERIFY(!child->currentTool());

        // The rectangle tool shows only the three commands and the separator.
        child->m_rectangleAct->trigger();
        QCOMPARE(child->m_editGroup->controlCount(), 4);
        // The third way to end a tool, after its own command and Escape; all must leave no current
        // tool.
        child->m_stopToolAct->trigger();
        QVERIFY(!child->currentTool());
    }

    void editControlsGoWithEachToolCycle()
    {
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        // A QPointer turns null when its object is deleted, so whatever is not null at the end has
        // outlived its tool.
        QList<QPointer<QObject>> controls;
        for (int cycle = 0; cycle < 3; ++cycle) {
            child->m_lineAct->trigger();
            RibbonGroup *edit = child->m_editGroup;
            QVERIFY(edit);
            for (int i = 0; i < edit->controlCount(); ++i)
                controls << edit->controlByIndex(i);
            auto *tool = static_cast<LineTool *>(child->currentTool());
            // The tool's own edit and label are recorded as well, as they may be different objects
            // from the controls that the group lists.
            controls << tool->x1Edit.data() << tool->lengthLabel.data();
            child->m_selectionAct->trigger();
        }
        // An empty list would pass the loop below without proving anything.
        QVERIFY(controls.size() > 10);
        // Objects released with deleteLater() go only when this event is delivered, so it is sent
        // now instead of waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &control : std::as_const(controls))
            QVERIFY2(!control, control ? control->metaObject()->className() : "");
    }

    void cyclicalModeOff()
    {
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        child->m_circleAct->trigger();
        // The command flips the static flag, so the test relies on the mode being on when it
        // starts.
        child->m_cyclicalAct->trigger(); // off
        QVERIFY(!GeometricTool::cyclicalMode);
        QVERIFY(child->m_createObjectAct->isEnabled());
        // The create command is enabled before the first point, where it must do nothing and keep
        // the tool. It is disabled between the points and enabled again once the circle is ready.
        child->m_createObjectAct->trigger(); // nothing to create yet
        QVERIFY(child->currentTool());
        const QPoint c = viewportCentre(child);
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c);
        QVERIFY(!child->m_createObjectAct->isEnabled());
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(0, 96));
        QVERIFY(child->currentTool()->isReady());
        QVERIFY(child->m_createObjectAct->isEnabled());
        // Without cyclical mode the second click completes the shape but adds nothing; the sketch
        // still holds just its starting object until the create command runs.
        QCOMPARE(child->document()->objects().size(), 1);
        child->m_createObjectAct->trigger();
        QCOMPARE(child->document()->objects().size(), 2);
        // Creating the object ends the tool here, whereas in cyclical mode it would start over.
        QVERIFY(!child->currentTool());
        auto *circle = dynamic_cast<GeomCircle *>(child->document()->objects().at(1));
        QVERIFY(circle);
        if (child->viewport()->logicalDpiX() == 96)
            QCOMPARE(circle->radius(), 25.4);
        // The flag is static, so it is put back for the tests that follow.
        GeometricTool::cyclicalMode = true;
    }

    void sketchSavedAndLoadedBackEqual_data()
    {
        QTest::addColumn<QString>("fileName");
        // The rows differ only in the file name's ending; the same drawing must come back equal
        // from both encodings.
        QTest::newRow("XML text") << "drawing.skt";
        QTest::newRow("Fast Infoset") << "drawing.skt.fi";
    }

    void sketchSavedAndLoadedBackEqual()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString name = dir.filePath(fileName);
        MainWindow w;
        SketchChild *child = shownSketch(w);
        QVERIFY(child);
        child->m_rectangleAct->trigger();
        const QPoint c = viewportCentre(child);
        // These offsets give millimetre values without a short decimal form, such as 5 pixels =
        // 1.32291... mm, so digits lost in the file would show up.
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(-40, -30));
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(70, 20));
        child->m_lineAct->trigger();
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(5, 7));
        QTest::mouseClick(child->viewport(), Qt::LeftButton, {}, c + QPoint(-33, 81));
        // The starting object, the rectangle and the line. The indexes 1 and 2 used below follow
        // from this order of drawing.
        QCOMPARE(child->document()->objects().size(), 3);

        ModalDriver driver;
        driver.acceptFile(name);
        w.saveAs();
        QVERIFY(!child->isWindowModified());
        QCOMPARE(child->windowTitle(), QFileInfo(name).fileName() + QStringLiteral("[*]"));
        QVERIFY(QFileInfo(name).size() > 0);

        // A second window, because the first would find the file already open and bring up the
        // existing child instead of reading it.
        MainWindow other;
        QVERIFY(shown(other));
        driver.acceptFile(name);
        other.open();
        QCOMPARE(driver.unexpected(), 0);
        SketchChild *loaded = activeSketch(other);
        QVERIFY(loaded);
        QVERIFY(!loaded->isWindowModified());
        const QList<GeomObject *> a = child->document()->objects();
        const QList<GeomObject *> b = loaded->document()->objects();
        QCOMPARE(b.size(), a.size());
        auto *r1 = dynamic_cast<GeomRectangle *>(a.at(1));
        auto *r2 = dynamic_cast<GeomRectangle *>(b.at(1));
        QVERIFY(r1 && r2);
        QCOMPARE(r2->point1(), r1->point1());
        QCOMPARE(r2->point2(), r1->point2());
        auto *l1 = dynamic_cast<GeomLine *>(a.at(2));
        auto *l2 = dynamic_cast<GeomLine *>(b.at(2));
        QVERIFY(l1 && l2);
        QCOMPARE(l2->point1(), l1->point1());
        QCOMPARE(l2->point2(), l1->point2());
        // The same numbers, not merely close ones.
        QVERIFY(l2->point2().x() == l1->point2().x());
        workspace(w)->closeAllSubWindows();
    }

    void aBadSketchFileIsRefused()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("bad.skt"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The XML is well formed and "inf" converts to a double, so the reader has to reject it
        // for not being finite.
        file.write("<Sketch version=\"1.0\"><Circle x=\"inf\" y=\"0\" r=\"1\"/></Sketch>");
        file.close();
        MainWindow w;
        QVERIFY(shown(w));
        ModalDriver driver;
        driver.acceptFile(name);
        driver.pressButton(QMessageBox::Ok);
        w.open();
        // A failed open must leave no empty child behind. It is polled, as a child that was
        // already made may go only later.
        QTRY_COMPARE(workspace(w)->subWindowList().size(), 0);
        QVERIFY(driver.seen().last().text.startsWith(QStringLiteral("Cannot read file")));
        QVERIFY(driver.seen().last().text.contains(QStringLiteral("usable number")));
    }

    void screenshots_data() { addShippedStyleRows(); }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        QVERIFY(shown(w));
        w.applyStyleByName(style);
        w.resize(1200, 700);
        SketchChild *sketch = shownSketch(w);
        QVERIFY(sketch);
        sketch->m_circleAct->trigger();
        const QPoint c = viewportCentre(sketch);
        QTest::mouseClick(sketch->viewport(), Qt::LeftButton, {}, c + QPoint(-60, 10));
        QTest::mouseClick(sketch->viewport(), Qt::LeftButton, {}, c + QPoint(-60, 60));
        // The circle is finished, but the line gets one click and a move, so the picture shows a
        // drawn object together with a tool at work.
        sketch->m_lineAct->trigger();
        QTest::mouseClick(sketch->viewport(), Qt::LeftButton, {}, c + QPoint(20, -40));
        moveTo(sketch->viewport(), c + QPoint(160, 40));
        QTest::qWait(250);
        QImage shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonChildWindowSample-%1-sketch").arg(style))
                         .isEmpty());

        w.newTextFile();
        TextEditChild *text = activeText(w);
        text->setPlainText(QStringLiteral("A text child beside a sketch."));
        QTest::qWait(250);
        shot = w.grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonChildWindowSample-%1-text").arg(style))
                         .isEmpty());
        // Every tab label reads on its fill.
        for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
            // Tabs are recognized by their meta-object name. Hidden ones have no pixels in the
            // picture; it is the last one taken, with the text child in front, so that is the
            // ribbon being judged.
            if (!tab->inherits("Vorlin::RibbonTab") || !tab->isVisible())
                continue;
            QString why;
            QVERIFY2(tabLabelReads(shot, &w, tab, &why), qPrintable(why));
        }
        // No ModalDriver stands by in this test, so the documents are marked unmodified to leave
        // nothing that would ask about saving.
        text->document()->setModified(false);
        sketch->document()->setModified(false);
        // This class has no cleanup slot, so the application-wide style is put back here.
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonChildWindowSample)
#include "tst_ribbonchildwindowsample.moc"
