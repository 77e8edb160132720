/*
 * Runs the sample's real main window and clicks on it through its native window. The navigation
 * bar is a widget living in an off-screen host, while the title bar shows its picture and passes
 * input on to it. The tests therefore work out where a control appears in the title, then compare
 * pixels or send mouse events there. The about box is tested apart from the window, for its texts
 * and for deleting itself.
 */
#include <QtTest/QtTest>

#include <VorlinBase/WindowTitleBar.h>

#include "AboutDialog.h"
#include "MainWindow.h"
#include "TitleBarWidget.h"
#include "ui_titlebar.h"

VORLIN_USE_NAMESPACE

class tst_TitleBarWidgetSample : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Must run before a window or about box is made: the caption and the about texts are expected
    // to carry this name.
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }

    void titleBarHostsTheNavigationBar()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TitleBarWidget *bar = window.titleBarWidget();
        WindowTitleBar *titleBar = WindowTitleBar::find(&window);
        QVERIFY(titleBar);
        QVERIFY(titleBar->isVisible());
        QCOMPARE(titleBar->widget(), bar);
        // The height of the title follows from the bar's size hint, so a taller control in the bar
        // makes the title taller.
        QCOMPARE(titleBar->titleHeight(), bar->sizeHint().height());
        QVERIFY(bar->parentWidget() != &window); // lives in the off-screen host
        QCOMPARE(bar->form()->labelCaption->text(), QStringLiteral("Orrisfield"));

        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.size(), QSize(available.width() / 2, available.height() / 2));

        // the combo box is drawn in the title bar where the host placed it
        QCoreApplication::processEvents();
        QComboBox *combo = bar->form()->comboBox;
        // The combo box is not a descendant of the window, so its place is added up: the bar's
        // position plus the offset inside the bar.
        const QPoint inTitle = bar->geometry().topLeft() + combo->mapTo(bar, QPoint(0, 0));
        QVERIFY(QRect(0, 0, window.width(), titleBar->titleHeight()).contains(QRect(inTitle, combo->size())));
        const QImage shot = window.grab().toImage();
        const QImage own = combo->grab().toImage();
        // A point a quarter across and halfway down, inside the control. Positions serve directly
        // as pixel indexes, so the comparison needs a device pixel ratio of 1.
        const QPoint probe(combo->width() / 4, combo->height() / 2);
        QCOMPARE(shot.pixel(inTitle + probe), own.pixel(probe));
    }

    void comboOpensBelowItsPlaceInTheTitleBar()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TitleBarWidget *bar = window.titleBarWidget();
        QComboBox *combo = bar->form()->comboBox;
        const QPoint inTitle = bar->geometry().topLeft() + combo->mapTo(bar, QPoint(0, 0));
        // The combo box is editable, so a click in its text would only set the cursor. 5 px from
        // the right edge hits the arrow.
        const QPoint arrow = inTitle + QPoint(combo->width() - 5, combo->height() / 2);
        // Events go to the native window, not to the combo box, so the list opens only if the
        // title bar passes them on.
        QTest::mouseMove(window.windowHandle(), arrow);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
        QTRY_VERIFY(combo->view()->isVisible());
        // The view sits in a popup window of its own, and that window's position is what counts.
        const QRect popup = combo->view()->window()->geometry();
        const QRect onScreen(window.mapToGlobal(inTitle), combo->size());
        QVERIFY2(qAbs(popup.left() - onScreen.left()) <= 2, qPrintable(QString::number(popup.left())));
        // The list may open downwards or, where the screen leaves no room, upwards, so its top can
        // lie as much as its own height above the control.
        QVERIFY(popup.top() >= onScreen.top() - popup.height() && popup.top() <= onScreen.bottom() + 2);
        combo->hidePopup();
    }

    void navigationRowSizes()
    {
        MainWindow window;
        // The window is never shown: these sizes and menus must be in place once it is
        // constructed.
        Ui::TitleBar *ui = window.titleBarWidget()->form();
        // The height the combo box asks for is the measure for the whole row; the back button
        // needs it as minimum width as well.
        const int h = ui->comboBox->sizeHint().height();
        for (QWidget *w : {static_cast<QWidget *>(ui->searchButton), static_cast<QWidget *>(ui->refreshButton),
                     static_cast<QWidget *>(ui->stopButton), static_cast<QWidget *>(ui->goto_forward),
                     static_cast<QWidget *>(ui->goto_back)})
            QCOMPARE(w->minimumHeight(), h);
        QCOMPARE(ui->goto_back->minimumWidth(), h);
        QCOMPARE(ui->comboBox->count(), 4);
        QVERIFY(ui->comboBox->isEditable());
        QCOMPARE(ui->searchButton->menu()->actions().size(), 4);
        QToolBar *options = window.titleBarWidget()->findChild<QToolBar *>();
        QVERIFY(options);
        QCOMPARE(options->actions().size(), 1);
        QCOMPARE(options->actions().first()->text(), QStringLiteral("Options"));
        QCOMPARE(options->actions().first()->menu()->actions().size(), 3);
    }

    void aboutBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("default title") << QString() << "X"
                                       << "About Orrisfield"
                                       << "<h3>Orrisfield Software</h3><p>This program uses X version 1.2.</p>";
        QTest::newRow("own title") << "About Sample"
                                   << "X"
                                   << "About Sample"
                                   << "<h3>Orrisfield Software</h3><p>This program uses X version 1.2.</p>";
        // Shows the order of filling: the product goes in first, then the version replaces every
        // %2, including the one brought in by the product. P%2 thus becomes P1.2.
        QTest::newRow("marker in product") << "T"
                                           << "P%2"
                                           << "T"
                                           << "<h3>Orrisfield Software</h3><p>This program uses P1.2 version 1.2.</p>";
    }

    void aboutBox()
    {
        QFETCH(QString, title);
        QFETCH(QString, product);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, expectedText);
        // The box deletes itself when closed, so it is held by a QPointer, which turns null then,
        // and must not be deleted here.
        QPointer<AboutDialog> box = AboutDialog::createAbout(nullptr, title, product, QStringLiteral("1.2"));
        QCOMPARE(box->windowTitle(), expectedTitle);
        QCOMPARE(box->text(), expectedText);
        QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!box->informativeText().isEmpty());
        box->show();
        box->close();
        // Deletion is deferred to the event loop, so the check has to wait for it.
        QTRY_VERIFY(!box);
    }
};

QTEST_MAIN(tst_TitleBarWidgetSample)
#include "tst_titlebarwidgetsample.moc"
