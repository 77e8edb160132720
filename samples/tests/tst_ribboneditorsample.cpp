#include <QtTest/QtTest>

#include <QtGui/QTextList>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>

#include "MainWindow.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;

namespace {

// receivers() is protected; the count shows whether a slot was connected twice.
struct SignalPeek : QObject
{
    using QObject::receivers;
};

int imagePosition(QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().position();
        }
    }
    return -1;
}

} // namespace

class tst_RibbonEditorSample : public QObject
{
    Q_OBJECT
private:
    static bool shown(MainWindow &w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    static QTextEdit *editor(MainWindow &w) { return w.m_textEdit; }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    void init() { SampleHarness::isolateSettings(QString::fromLatin1(QTest::currentTestFunction())); }

    void startsOnTheSampleDocument()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("example.html[*] - My Application"));
        QVERIFY(editor(w)->toPlainText().contains(QStringLiteral("sample document")));
        QVERIFY(imagePosition(editor(w)->document()) >= 0);
        QStringList visible, hidden;
        for (RibbonPage *page : w.ribbonBar()->pages())
            (page->isVisible() ? visible : hidden) << page->title();
        QCOMPARE(visible, QStringList({QStringLiteral("&Home"), QStringLiteral("&Insert"), QStringLiteral("&Page Layout"),
                                       QStringLiteral("Reference&s"), QStringLiteral("View")}));
        QCOMPARE(hidden, QStringList({QStringLiteral("Picture Format")}));
        QCOMPARE(w.m_pagePictureFormat->contextTitle(), QStringLiteral("Picture Tools"));
        QVERIFY(!w.m_actionSaveFile->isEnabled());
        // The framework connects the ribbon's context menu; the window adds no second connection.
        QCOMPARE(static_cast<SignalPeek *>(static_cast<QObject *>(w.ribbonBar()))
                         ->receivers(SIGNAL(showRibbonContextMenu(QMenu *, QContextMenuEvent *))),
                 1);
    }

    void selectingThePictureShowsItsTools()
    {
        MainWindow w;
        QVERIFY(shown(w));
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor);
        QVERIFY(w.m_pagePictureFormat->isVisible());
        cursor.setPosition(0);
        editor(w)->setTextCursor(cursor);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor);
        QVERIFY(!w.m_pagePictureFormat->isVisible());
    }

    void characterAndListCommands()
    {
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->setPlainText(QStringLiteral("alpha beta"));
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(2);
        editor(w)->setTextCursor(cursor);
        w.m_actionTextBold->trigger();
        w.textSize(QStringLiteral("10.5"));
        for (const char *bad : {"0", "abc", "-2", "nan", "inf"})
            w.textSize(QLatin1String(bad));
        QTextCursor probe(editor(w)->document());
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        probe.setPosition(8); // in "beta", untouched
        QVERIFY(probe.charFormat().fontWeight() != int(QFont::Bold));

        QTextBlockFormat indented;
        indented.setIndent(2);
        QTextCursor(editor(w)->document()).setBlockFormat(indented);
        w.textStyle(4);
        QTextList *list = editor(w)->textCursor().currentList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->format().indent(), 3);
        QCOMPARE(editor(w)->textCursor().blockFormat().indent(), 0);
        w.textStyle(0);
        QVERIFY(!editor(w)->textCursor().currentList());
    }

    void zoomSliderShowsItsPercentage()
    {
        MainWindow w;
        auto *slider = w.statusBar()->findChild<RibbonSliderPane *>();
        QVERIFY(slider);
        QCOMPARE(slider->sliderPosition(), 100);
        slider->setValue(150);
        QCOMPARE(w.m_zoomPercentage->text(), QStringLiteral("150%"));
    }

    void saveAsAddsTheOdfSuffix()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->insertPlainText(QStringLiteral("changed "));
        QVERIFY(w.isWindowModified());
        ModalDriver driver;
        driver.acceptFile(dir.filePath(QStringLiteral("report")));
        w.m_actionSaveFile->trigger(); // the start document is not writable: Save asks for a name
        QCOMPARE(driver.seen().value(0).title, QStringLiteral("Save as..."));
        const QString written = dir.filePath(QStringLiteral("report.odt"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(100);
        QVERIFY(head.startsWith("PK"));
        QVERIFY(head.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
        QCOMPARE(w.windowTitle(), QStringLiteral("report.odt[*] - My Application"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(driver.unexpected(), 0);
    }

    void aFailedSaveAsKeepsTheNameAndTheMark()
    {
        // Tests run as root, where a read-only folder takes files anyway: a file is no folder.
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly));
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->insertPlainText(QStringLiteral("keep me "));
        ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        QVERIFY(!w.saveDocumentAs(notAFolder + QStringLiteral("/report")));
        QVERIFY(driver.seen().last().text.startsWith(QStringLiteral("Cannot write file")));
        QVERIFY(driver.seen().last().text.contains(QStringLiteral("report.odt")));
        QVERIFY(w.isWindowModified());
        QVERIFY(editor(w)->document()->isModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("example.html[*] - My Application"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void pdfExport()
    {
        QTemporaryDir dir;
        MainWindow w;
        QVERIFY(shown(w));
        // A short page: printing the pictures at printer resolution is slow under the sanitizers.
        editor(w)->setPlainText(QStringLiteral("A page of text."));
        ModalDriver driver;
        driver.acceptFile(dir.filePath(QStringLiteral("out")));
        w.filePrintPdf();
        QFile file(dir.filePath(QStringLiteral("out.pdf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(driver.unexpected(), 0);
    }

    void modifiedDocumentsAreAskedAbout()
    {
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->setPlainText(QStringLiteral("precious"));
        editor(w)->document()->setModified(true);
        ModalDriver driver;
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionFileNew->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        QCOMPARE(driver.seen().last().text,
                 QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
        // Open asks first, and Cancel keeps the document without showing a file dialog.
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionOpenFile->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        QCOMPARE(driver.seen().size(), 2);
        // Closing the compiled-in document asks too.
        driver.pressButton(QMessageBox::Cancel);
        QVERIFY(!w.close());
        driver.pressButton(QMessageBox::Discard);
        w.m_actionFileNew->trigger();
        QVERIFY(editor(w)->toPlainText().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("untitled.txt[*] - My Application"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void screenshots_data() { addShippedStyleRows(); }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1300, 640);
        QVERIFY(shown(w));
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor); // the contextual page shows too
        for (int page = 0; page < w.ribbonBar()->pageCount(); ++page) {
            if (!w.ribbonBar()->page(page)->isVisible())
                continue;
            w.ribbonBar()->setCurrentPageIndex(page);
            QTest::qWait(200);
            const QImage shot = w.grab().toImage();
            QVERIFY(drawnShare(shot) > 0.01);
            for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
                if (!tab->inherits("Vorlin::RibbonTab") || !tab->isVisible())
                    continue;
                QString why;
                QVERIFY2(tabLabelReads(shot, &w, tab, &why), qPrintable(why));
            }
            QVERIFY(!SampleHarness::saveScreenshot(&w, QStringLiteral("RibbonEditorSample-%1-page%2").arg(style).arg(page))
                             .isEmpty());
        }
        editor(w)->document()->setModified(false);
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonEditorSample)
#include "tst_ribboneditorsample.moc"
