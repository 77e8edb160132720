/*
 * Tests the editor sample: its ribbon, commands, file handling and customize dialog, and at length
 * its document layout, which has to agree with Qt's own. For the layout, LayoutPair holds one
 * document under both layouts and repeats each edit on both, and layoutDifference returns the
 * first disagreement as text, so an empty string means equal. The repaint tests collect what the
 * layout reports as changed, redraw only that over an old picture and expect the new picture.
 * Style and palette belong to the whole application and are reset after each test, while init
 * gives each row its own settings folder and drops a shared window once another function starts.
 */
#include <QtTest/QtTest>

#include <QtCore/QRandomGenerator>
#include <QtWidgets/QPlainTextDocumentLayout>

#include <cmath>
#include <memory>
#include <vector>

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextFrame>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonCustomizeManager.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonWidgetControl.h>
#include <VorlinBase/ColorButton.h>
#include <VorlinStyle/Office2013Style.h>
#include <VorlinStyle/OfficeStyle.h>
#include <VorlinStyle/VisualStudio2019Style.h>

#ifdef VORLIN_EDITOR_GALLERY
#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>
#endif

#include "EditorDocumentLayout.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"
#include "MainWindow.h"
#include "RibbonPopularPage.h"
#include "SampleHarness.h"
#include "sampleshots.h"

VORLIN_USE_NAMESPACE
using SampleHarness::ModalDriver;
using GS = RibbonControlSizeDefinition;

namespace {

// receivers() is protected; the count shows whether a slot was connected twice.
struct SignalPeek : QObject
{
    using QObject::receivers;
};

// Walks the fragments of every paragraph and returns the position of the first picture, or -1 when
// there is none. A picture takes up one character, so callers select it with a range from this
// position to the next.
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

// What a control shows as its name: its action's text, or the text of the widget it carries.
QString controlText(RibbonControl *control)
{
    if (auto *label = qobject_cast<RibbonLabelControl *>(control))
        return label->widget()->text();
    if (auto *widgetControl = qobject_cast<RibbonWidgetControl *>(control)) {
        if (auto *box = qobject_cast<QCheckBox *>(widgetControl->contentWidget()))
            return box->text();
    }
    // Controls that are neither labels nor check boxes end here, including a widget control that
    // carries some other widget. Without an action the name is empty, and the test that lists a
    // group's controls leaves such entries out.
    return control->defaultAction() ? control->defaultAction()->text() : QString();
}

// The title has to match to the letter, with its mnemonic ampersand, as in "&Footnotes". The first
// match wins. A missing group gives null, which controlTexted takes, so callers can nest the two
// calls and check only the final result.
RibbonGroup *groupTitled(RibbonPage *page, const QString &title)
{
    for (RibbonGroup *group : page->groups()) {
        if (group->title() == title)
            return group;
    }
    return nullptr;
}

// Returns the first control whose shown name equals the text, or null. The loop condition tests
// the group too, so a null group runs no round at all. Names repeat between groups ("Update Table"
// is in two), which is why the search stays within one group.
RibbonControl *controlTexted(RibbonGroup *group, const QString &text)
{
    for (int i = 0; group && i < group->controlCount(); ++i) {
        if (controlText(group->controlByIndex(i)) == text)
            return group->controlByIndex(i);
    }
    return nullptr;
}

// Looks for a menu on the button itself first and then on the control's action, since either may
// carry it. A null control passes through the cast and gives null, the same answer as a control
// without a menu, so tests that expect a menu check the result.
QMenu *buttonMenu(RibbonControl *control)
{
    if (auto *widgetControl = qobject_cast<RibbonButtonControl *>(control)) {
        auto *button = qobject_cast<QToolButton *>(widgetControl->contentWidget());
        if (button && button->menu())
            return button->menu();
    }
    return control && control->defaultAction() ? control->defaultAction()->menu() : nullptr;
}

// One document twice: laid out by Qt's own layout and by the editor's, at the same width.
struct LayoutPair
{
    // Both documents are members and not pointers, so they live exactly as long as the pair.
    // Tables, blocks and layouts taken from them must not be used after it.
    QTextDocument qt;
    QTextDocument ours;

    // The order matters. The editor's layout is installed before the text, so the text is laid out
    // by it from the start, and the pictures are registered before the HTML names them, so they
    // have their sizes at the first layout. Font, HTML and width are then the same for both
    // documents, which leaves the layout as the only difference.
    explicit LayoutPair(const QString &html, qreal width = 400)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // At 600 pixels this picture is wider than the default page of 400, which gives the
        // overflowing case; the other one, 40 by 30, fits on a line beside text.
        QImage wide(600, 20, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        ours.setDocumentLayout(new EditorDocumentLayout(&ours));
        for (QTextDocument *document : {&qt, &ours}) {
            document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")), picture);
            document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wide.png")), wide);
            document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
            document->setHtml(html);
            document->setTextWidth(width);
        }
    }
    // Runs the same callable twice, on Qt's document first and then on the editor's, each time
    // with a new cursor at position 0. The callable must do the same thing both times: random
    // numbers have to be drawn before the call, and a position worked out from one document has to
    // hold for the other.
    template<class Edit>
    void edit(Edit edit)
    {
        QTextCursor a(&qt);
        QTextCursor b(&ours);
        edit(a);
        edit(b);
    }
};

// An editor laid out by the sample's layout in the tests' font, holding html, sized and shown.
void showLaidOut(QTextEdit &edit, const QString &html, int height)
{
    // The layout goes in before the text, as in LayoutPair, so no part of the HTML is first laid
    // out by Qt's layout. The document is the edit's own and the layout belongs to it.
    edit.document()->setDocumentLayout(new EditorDocumentLayout(edit.document()));
    edit.document()->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    edit.setHtml(html);
    edit.resize(520, height);
    edit.show();
}

// The comparisons draw pictures of the same few sizes over and over, two at a time. Their memory is
// kept for the next ones: a fresh picture of a megabyte or more is fresh memory from the system under
// the sanitizers, every page of it faulted in and given back.
struct KeptPixels
{
    // The two lists run in parallel: sizes[i] is the number of bytes in free[i]. Whatever is added
    // to or taken from one must be done to the other at the same index.
    std::vector<std::unique_ptr<uchar[]>> free;
    std::vector<size_t> sizes;
};
KeptPixels &keptPixels()
{
    // One pool for the whole program, made on first use and kept until exit. Nothing locks it, so
    // pictures made from it are to be created and released on one thread.
    static KeptPixels kept;
    return kept;
}

// Carries a buffer and its length through the single untyped pointer that QImage hands to its
// cleanup function. While the picture lives, the buffer belongs to this handle and is not in the
// pool.
struct PixelsHandle
{
    std::unique_ptr<uchar[]> data;
    size_t size;
};

// QImage calls this when the last copy sharing the pixels goes away. The handle itself is deleted
// on return, but its buffer has been moved into the pool by then and outlives it.
void returnPixels(void *info)
{
    std::unique_ptr<PixelsHandle> handle(static_cast<PixelsHandle *>(info));
    KeptPixels &kept = keptPixels();
    // The pool holds at most four buffers and drops the oldest to make room. Four cover the two
    // pictures of a comparison at two different sizes; beyond that, memory would grow with every
    // new document size.
    if (kept.free.size() >= 4) {
        kept.free.erase(kept.free.begin());
        kept.sizes.erase(kept.sizes.begin());
    }
    kept.free.push_back(std::move(handle->data));
    kept.sizes.push_back(handle->size);
}

// An ARGB32 premultiplied picture of the size, its pixels left as they are.
QImage pictureOfSize(const QSize &size)
{
    // Four bytes for each pixel and no padding: 401 by 59 pixels is 1604 bytes a line and 94636 in
    // all. Negative sides are raised to zero first, because they would turn into huge numbers when
    // converted to an unsigned size.
    const qsizetype bytesPerLine = qsizetype(qMax(0, size.width())) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(qMax(0, size.height()));
    // Empty and hostile sizes go to QImage, which refuses what it cannot hold.
    if (size.isEmpty() || bytes > size_t(256) << 20)
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    // From here on the size is not empty and the buffer is at most 256 MiB, so the multiplication
    // above can be relied on as an allocation size.
    KeptPixels &kept = keptPixels();
    auto *handle = new PixelsHandle{nullptr, bytes};
    // Searches from the newest buffer back. The buffer found is taken out of the pool, so two
    // pictures alive at the same time never share pixels.
    for (size_t i = kept.free.size(); i-- > 0;) {
        // Only the byte count has to match, not the shape: a buffer from a 400 by 30 picture
        // serves a 300 by 40 one, as both need 48000 bytes. A larger buffer is not used for a
        // smaller picture.
        if (kept.sizes[i] == bytes) {
            handle->data = std::move(kept.free[i]);
            kept.free.erase(kept.free.begin() + qsizetype(i));
            kept.sizes.erase(kept.sizes.begin() + qsizetype(i));
            break;
        }
    }
    if (!handle->data)
        handle->data.reset(new uchar[bytes]);
    // The raw pointer is read while the handle still owns the buffer. It stays good after that,
    // since the handle lives until returnPixels runs.
    uchar *pixels = handle->data.get();
    // A reused buffer still shows the picture drawn in it before, so the caller has to fill the
    // image before drawing on it, as drawnDocument does.
    return QImage(pixels, size.width(), size.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied,
            returnPixels, handle);
}

QImage drawnDocument(QTextDocument &document, int cursorPosition,
        const QList<QAbstractTextDocumentLayout::Selection> &selections = {}, qreal ratio = 1, QRectF clip = QRectF())
{
    // The margin of one pixel across and two down keeps a line drawn right on the document's edge
    // inside the picture. A document of 400 by 57 gives 401 by 59. Documents of different size
    // give pictures of different size, which already compare as unequal.
    const QSize size = document.documentLayout()->documentSize().toSize() + QSize(1, 2);
    QImage image = pictureOfSize(size * ratio);
    // Set before the painter is opened, so the painter works in document units at every ratio. At
    // ratio 2 a picture of 802 by 118 pixels still takes coordinates up to 401 by 59.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = cursorPosition;
    // An invalid clip, the default, means the whole document. With a band the picture keeps its
    // full size and only the band is drawn, so both layouts can be compared without shifting
    // coordinates.
    context.clip = clip.isValid() ? clip : QRectF(QPointF(0, 0), size);
    if (clip.isValid())
        painter.setClipRect(clip); // as a view paints one band of a long document
    context.selections = selections;
    // Distinct colours for the roles a layout may pick, so a wrong pick shows.
    context.palette.setColor(QPalette::Active, QPalette::Dark, QColor(200, 0, 0));
    context.palette.setColor(QPalette::Inactive, QPalette::Dark, QColor(0, 0, 200));
    context.palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 150, 0));
    document.documentLayout()->draw(&painter, context);
    return image;
}

// What a view does with a changed region: it clears it and has the layout draw it again.
void repaintChanged(QImage &picture, QAbstractTextDocumentLayout *layout, const QRegion &changed)
{
    QPainter painter(&picture);
    // The painter's clip is the exact region, while the layout is given only its bounding box. A
    // layout may therefore draw between the changed areas, but nothing lands there, and a place it
    // should have reported keeps its old pixels and shows up in the comparison.
    painter.setClipRegion(changed);
    painter.fillRect(picture.rect(), Qt::white);
    QAbstractTextDocumentLayout::PaintContext context;
    // -1 draws no cursor, as in the pictures these repaints are compared with. A cursor drawn here
    // would make every comparison fail.
    context.cursorPosition = -1;
    context.clip = changed.boundingRect();
    layout->draw(&painter, context);
}

QList<QAbstractTextDocumentLayout::Selection> selectionsIn(QTextDocument &document)
{
    // The last position a cursor can take, since the count includes the closing paragraph mark. An
    // empty document has a count of 1, so this is 0, and the clamps below then put every selection
    // at 0 without text.
    const int last = document.characterCount() - 1;
    QTextCursor range(&document);
    range.setPosition(qMin(2, last));
    range.setPosition(qMin(25, last), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(QColor(255, 230, 0));
    format.setForeground(Qt::black);
    QTextCursor line(&document);
    line.setPosition(qMin(3, last));
    QTextCharFormat fullWidth;
    fullWidth.setBackground(QColor(0, 230, 255));
    // This one has no selected text; the property stretches its background over the full width of
    // the line that holds position 3. It is listed before the ordinary range, so the range is
    // painted over it where they meet.
    fullWidth.setProperty(QTextFormat::FullWidthSelection, true);
    return {{line, fullWidth}, {range, format}};
}

// The first way the editor's layout differs from Qt's, or nothing: size, paragraph boxes, and
// with pixels, the drawing with and without the cursor and selections, and hit tests.
QString layoutDifference(LayoutPair &pair, bool pixels = true, bool ownLayout = true)
{
    // Checks run from cheap to costly, and the first difference ends them: sizes, paragraph boxes,
    // pictures, then a grid of hits. Both layouts are taken to their end with pageCount before
    // anything is compared, since a layout that works in parts would otherwise report the size of
    // the part it has done.
    QAbstractTextDocumentLayout *qt = pair.qt.documentLayout();
    QAbstractTextDocumentLayout *ours = pair.ours.documentLayout();
    // The cast gives null once the hand-over has taken place, and that is a difference whatever
    // the flags say. With ownLayout off, a hand-over that is only waiting is let through and the
    // editor's result is still compared.
    auto *editorLayout = qobject_cast<EditorDocumentLayout *>(ours);
    if (!editorLayout || (ownLayout && editorLayout->handsOver()))
        return QStringLiteral("the editor's layout handed over");
    (void)pair.qt.pageCount();
    (void)pair.ours.pageCount();
    const auto text = [](const QRectF &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    if (qt->documentSize() != ours->documentSize())
        return QStringLiteral("size %1 against %2")
                .arg(text(QRectF(QPointF(), qt->documentSize())), text(QRectF(QPointF(), ours->documentSize())));
    // Has to come before the loop below, which advances both documents together but looks only at
    // the first for its end.
    if (pair.qt.blockCount() != pair.ours.blockCount())
        return QStringLiteral("paragraph count");
    for (QTextBlock a = pair.qt.begin(), b = pair.ours.begin(); a.isValid(); a = a.next(), b = b.next()) {
        if (qt->blockBoundingRect(a) != ours->blockBoundingRect(b))
            return QStringLiteral("paragraph %1 at %2 against %3")
                    .arg(a.blockNumber())
                    .arg(text(qt->blockBoundingRect(a)), text(ours->blockBoundingRect(b)));
    }
    if (!pixels)
        return QString();
    // Four pictures for each ratio and layout pairing catch different mistakes: ratio 2 shows
    // positions rounded to whole pixels, and cursor position 3 shows the cursor's place and height
    // near the start of the text.
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int cursor : {-1, 3}) {
            if (drawnDocument(pair.qt, cursor, {}, ratio) != drawnDocument(pair.ours, cursor, {}, ratio))
                return QStringLiteral("pixels at ratio %1, cursor at %2").arg(ratio).arg(cursor);
        }
        if (drawnDocument(pair.qt, -1, selectionsIn(pair.qt), ratio)
                != drawnDocument(pair.ours, -1, selectionsIn(pair.ours), ratio))
            return QStringLiteral("pixels of the selections at ratio %1").arg(ratio);
    }
    // Three bands, each a seventh of the height: a document 700 high is drawn from 210, 385 and
    // 560, each time for 100. This catches lines left out or drawn wrongly when the clip starts in
    // the middle of a paragraph or table.
    const QSizeF whole = qt->documentSize();
    for (const qreal from : {0.3, 0.55, 0.8}) {
        const QRectF band(0, whole.height() * from, whole.width(), whole.height() / 7);
        if (drawnDocument(pair.qt, 3, {}, 1, band) != drawnDocument(pair.ours, 3, {}, 1, band))
            return QStringLiteral("pixels of the band from %1").arg(band.top());
    }
    const QSizeF size = qt->documentSize();
    // The grid starts 5 outside the document and ends up to 10 beyond it, so the margins are hit
    // as well. A fuzzy hit has to find the nearest position, while an exact one may find nothing,
    // so both are asked at each point.
    for (qreal y = -5; y < size.height() + 10; y += 1.5) {
        for (qreal x = -5; x < size.width() + 10; x += 7) {
            for (const Qt::HitTestAccuracy accuracy : {Qt::FuzzyHit, Qt::ExactHit}) {
                const int expected = qt->hitTest(QPointF(x, y), accuracy);
                const int actual = ours->hitTest(QPointF(x, y), accuracy);
                if (expected != actual)
                    return QStringLiteral("hit at %1,%2 (%3): %4 against %5")
                            .arg(x)
                            .arg(y)
                            .arg(int(accuracy))
                            .arg(expected)
                            .arg(actual);
            }
        }
    }
    return QString();
}

} // namespace

class tst_RibbonEditorSample : public QObject
{
    Q_OBJECT
private:
    // Keyboard events and the drawn cursor depend on an active window, so showing it is not enough
    // for the typing tests. Returns false on a timeout, and callers wrap it in QVERIFY to stop
    // there.
    static bool shown(MainWindow &w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    static QTextEdit *editor(MainWindow &w) { return w.m_textEdit; }

    // A window as the program builds it, shared by the rows of one test function that only read
    // what it was built with; the next function starts without it.
    MainWindow &builtWindow()
    {
        if (!m_built)
            m_built = std::make_unique<MainWindow>();
        // Rows that get this window must not change it, because the next row of the same function
        // sees whatever they leave behind. Tests that type, choose a style or apply a dialog build
        // a MainWindow of their own.
        return *m_built;
    }
    std::unique_ptr<MainWindow> m_built;
    // The test function that m_built was made for. init compares it with the running function, by
    // content, to decide whether the window is kept.
    QByteArray m_builtFor;
    // A guarded pointer: it turns null when the application deletes the style. A plain pointer
    // could match a new style that happens to be given the same address, and cleanup would then
    // skip a reset that is needed.
    QPointer<QStyle> m_plainStyle;
    QPalette m_plainPalette;

    // The customize dialog opened on its first page, as the user opens it.
    static RibbonPopularPage *openPopularPage(MainWindow &w)
    {
        // The dialog is shown and not executed, so the test goes on with it open. Null means
        // either that it never appeared or that another page is in front. A test may call this
        // again on the same window and gets the same page object back.
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return qobject_cast<RibbonPopularPage *>(dialog->currentPage());
    }
    static QPushButton *dialogButton(MainWindow &w, QDialogButtonBox::StandardButton which)
    {
        // Takes the first button box found in the dialog. OK and Cancel are pressed through it, so
        // the dialog's real accept and reject paths run.
        return w.ribbonBar()->customizeDialog()->findChild<QDialogButtonBox *>()->button(which);
    }
    // A user's pick in a combo box: the selection and its activated signal.
    static void pick(QComboBox *box, const QString &text)
    {
        // A failed check here leaves only this helper. The test is marked as failed but carries on
        // after the call, so later checks in it may fail as a result.
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        // Setting the index from code does not emit activated, which is sent only for a user's
        // choice. It is emitted by hand, or a page listening to that signal would not notice the
        // pick.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield")); }
    // init drops the shared window only when another function starts, so a window built for the
    // last one is released here.
    void cleanupTestCase() { m_built.reset(); }
    void init()
    {
        // init runs before every data row, so the name changes only between functions. The rows of
        // one function keep their window, and the first row of the next finds none.
        if (m_builtFor != QTest::currentTestFunction()) {
            m_built.reset();
            m_builtFor = QTest::currentTestFunction();
        }
        // A folder of its own for every row and pixel ratio: the rows of one function run in several
        // processes at once (the program's parts and its run at ratio 2), and each row starts afresh.
        QString folder = QString::fromLatin1(QTest::currentTestFunction());
        // The tag is null for a function without data rows, and the folder is then named after the
        // function alone.
        if (const char *tag = QTest::currentDataTag())
            folder += QLatin1Char('-') + QString::fromUtf8(tag);
        folder += QStringLiteral("-dpr%1").arg(qRound(qApp->devicePixelRatio()));
        // Tags hold characters that don't suit a folder name. For the row "&Insert/Pages" at ratio
        // 1 the result is "pagesCarryTheirGroupsAndControls-_Insert_Pages-dpr1". Two tags that
        // differ only in such characters would share a folder.
        for (QChar &ch : folder) {
            if (!ch.isLetterOrNumber() && ch != QLatin1Char('-'))
                ch = QLatin1Char('_');
        }
        SampleHarness::isolateSettings(folder);
    }
    void cleanup()
    {
        // The look is application-wide: every test starts from the plain style and palette. Rows that only
        // read the shared window and left the look as the last reset made it need no new one, which would
        // polish that whole window again.
        if (m_built && m_plainStyle && QApplication::style() == m_plainStyle.data()
                && QApplication::palette() == m_plainPalette)
            return;
        QApplication::setStyle(QStringLiteral("fusion"));
        QApplication::setPalette(QPalette());
        // Both are read back after they were set, because the comparison above is with what the
        // application holds, not with what was asked of it. The first cleanup has no plain style
        // recorded yet and so comes this way.
        m_plainStyle = QApplication::style();
        m_plainPalette = QApplication::palette();
    }

    void startsOnTheSampleDocument()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("example.html[*] - My Application"));
        QVERIFY(editor(w)->toPlainText().contains(QStringLiteral("sample document")));
        QVERIFY(imagePosition(editor(w)->document()) >= 0);
        QStringList visible, hidden;
        // Pages are sorted by visibility while their order on the ribbon is kept, so the two lists
        // below check order, titles and the hidden contextual page together. The titles are
        // compared raw, with their mnemonic ampersands.
        for (RibbonPage *page : w.ribbonBar()->pages())
            (page->isVisible() ? visible : hidden) << page->title();
        QCOMPARE(visible,
                QStringList({QStringLiteral("&Home"), QStringLiteral("&Insert"), QStringLiteral("&Page Layout"),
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
        // The anchor goes in front of the picture and the cursor behind it, which selects just its
        // one character. Placing the cursor beside the picture without a selection would be a
        // different case.
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor);
        QVERIFY(w.m_pagePictureFormat->isVisible());
        // The page has to go away for an ordinary selection too, so the cursor moves to the start
        // and then selects three characters of text before the check.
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
        // Inside "alpha" with nothing selected, so the commands have to find the word around the
        // cursor. The checks below read the format at 3, in the same word, and at 8, in the other
        // one.
        cursor.setPosition(2);
        editor(w)->setTextCursor(cursor);
        w.m_actionTextBold->trigger();
        w.textSize(QStringLiteral("10.5"));
        // Each of these has to be refused, including "nan" and "inf", which number parsing
        // accepts. The size read below is still 10.5; had any of them got through, the word would
        // no longer have it.
        for (const char *bad : {"0", "abc", "-2", "nan", "inf"})
            w.textSize(QLatin1String(bad));
        QTextCursor probe(editor(w)->document());
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(probe.charFormat().fontPointSize(), 10.5);
        probe.setPosition(8); // in "beta", untouched
        QVERIFY(probe.charFormat().fontWeight() != int(QFont::Bold));

        // The paragraph starts with an indent of 2. Making it a list moves that indent to the
        // list, one level deeper, so the list has 3 and the paragraph itself 0. Left on both, the
        // two indents would add up.
        QTextBlockFormat indented;
        indented.setIndent(2);
        QTextCursor(editor(w)->document()).setBlockFormat(indented);
        w.textStyle(4);
        QTextList *list = editor(w)->textCursor().currentList();
        QVERIFY(list);
        QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(list->format().indent(), 3);
        QCOMPARE(editor(w)->textCursor().blockFormat().indent(), 0);
        // Entry 0 takes the paragraph out of its list, so the cursor no longer has one.
        w.textStyle(0);
        QVERIFY(!editor(w)->textCursor().currentList());
    }

    void zoomSliderShowsItsPercentage()
    {
        MainWindow w;
        auto *slider = w.statusBar()->findChild<RibbonSliderPane *>();
        QVERIFY(slider);
        QCOMPARE(slider->sliderPosition(), 100);
        // The label has to follow the slider through its signal alone; the test never touches the
        // label.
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
        // The answer is arranged before the action is triggered, because the file dialog runs
        // modally inside trigger() and the test gets no turn until it has closed. The given name
        // has no suffix, so the one in the written file comes from the window.
        driver.acceptFile(dir.filePath(QStringLiteral("report")));
        w.m_actionSaveFile->trigger(); // the start document is not writable: Save asks for a name
        QCOMPARE(driver.seen().value(0).title, QStringLiteral("Save as..."));
        const QString written = dir.filePath(QStringLiteral("report.odt"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(100);
        QVERIFY(head.startsWith("PK"));
        // An ODF package is a ZIP archive whose first entry, "mimetype", is stored uncompressed.
        // After a header of 30 bytes come the 8 letters of the name and the 39 of the type, 77
        // bytes in all, so the first 100 are enough to see both.
        QVERIFY(head.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
        // Raw window titles keep the "[*]" mark that Qt replaces with the modified sign on screen.
        // Only the file's name is shown, without its folder.
        QCOMPARE(w.windowTitle(), QStringLiteral("report.odt[*] - My Application"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(driver.unexpected(), 0);
    }

    void aFailedSaveAsKeepsTheNameAndTheMark()
    {
        // Tests run as root, where a read-only folder takes files anyway: a file is no folder.
        QTemporaryDir dir;
        // Creates an empty ordinary file and then uses its path as if it were a folder, so opening
        // anything below it fails for every user.
        const QString notAFolder = dir.filePath(QStringLiteral("plain"));
        QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly));
        MainWindow w;
        QVERIFY(shown(w));
        editor(w)->insertPlainText(QStringLiteral("keep me "));
        ModalDriver driver;
        driver.pressButton(QMessageBox::Ok);
        // The suffix is added before the write is tried, so the message names "report.odt"
        // although the name was given without it. The old title and both modified marks have to
        // survive, or the user would believe the text was saved.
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
        // These five bytes open every PDF file. As with Save as, the chosen name had no suffix and
        // ".pdf" was added.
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
        // Each expected question is answered in advance, one press for each command. The driver
        // counts dialogs it was not told about, and the check at the end wants none.
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionFileNew->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        QCOMPARE(driver.seen().last().text,
                QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
        // Open asks first, and Cancel keeps the document without showing a file dialog.
        driver.pressButton(QMessageBox::Cancel);
        w.m_actionOpenFile->trigger();
        QCOMPARE(editor(w)->toPlainText(), QStringLiteral("precious"));
        // Two dialogs so far, the question from New and the one from Open. A file dialog shown
        // after the cancelled question would have made three.
        QCOMPARE(driver.seen().size(), 2);
        // Closing the compiled-in document asks too.
        driver.pressButton(QMessageBox::Cancel);
        QVERIFY(!w.close());
        // Only now is the text given up: Discard lets New go ahead, and both the emptied editor
        // and the new title show that it did.
        driver.pressButton(QMessageBox::Discard);
        w.m_actionFileNew->trigger();
        QVERIFY(editor(w)->toPlainText().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("untitled.txt[*] - My Application"));
        QCOMPARE(driver.unexpected(), 0);
    }

    void pagesCarryTheirGroupsAndControls_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("controls");
        // The row is named by page and group together, since a bare group name need not be unique
        // on the ribbon. The controls are given in ribbon order, and controls without a shown name
        // are not listed.
        const auto row = [](const char *page, const char *group, const QStringList &controls) {
            QTest::addRow("%s/%s", page, group) << QString::fromUtf8(page) << QString::fromUtf8(group) << controls;
        };
        row("&Insert", "Pages", {"Cover Page", "Blank Page", "Page Break"});
        row("&Insert", "Tables", {"Table"});
        row("&Insert", "Illustrations", {"Picture", "Clip Art", "Shapes", "Smart Art", "Chart"});
        row("&Insert", "Links", {"Hyperlink", "Bookmark", "Cross-reference"});
        row("&Insert", "Header/Footer", {"Header", "Footer", "Page Number"});
        row("&Insert", "Text",
                {"Text Box", "Quick Parts", "WordArt", "Drop Cap", "Signature line", "Data / Time", "Object"});
        row("&Insert", "Symbols", {"Equation", "Symbol"});
        row("&Page Layout", "Themes", {"Themes", "Colors", "Fonts", "Effects"});
        row("&Page Layout", "Page Setup",
                {"Margins", "Orientation", "Size", "Columns", "Breaks", "Line Numbers", "Hyphenation"});
        row("&Page Layout", "Page Background", {"Watermark", "Page Color", "Page Borders"});
        row("&Page Layout", "Paragraph", {"Indent", "Left:", "Right:", "Spacing", "Before:", "After:"});
        row("Reference&s", "Table of Contents", {"Table of Contents", "Add Text", "Update Table"});
        row("Reference&s", "&Footnotes", {"Insert Footnote", "&Insert Endnote", "Next Footnote", "Show Notes"});
        row("Reference&s", "Captions",
                {"Insert Caption", "Insert Table of Figures", "Update Table", "Cross-reference"});
        row("Reference&s", "Index", {"Mark Entry", "Insert Index", "Update Index"});
        row("View", "Show/Hide", {"Ruler", "Gridlines", "Properties", "Document Map", "Status Bar", "Message Bar"});
        row("View", "Zoom", {"Zoom", "One Page", "Two Page", "Page Width"});
    }

    void pagesCarryTheirGroupsAndControls()
    {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QStringList, controls);
        MainWindow &w = builtWindow();
        RibbonPage *ribbonPage = nullptr;
        // The title is compared raw, so the data rows spell the ampersand as the code does. If no
        // page has the title, the pointer stays null and the next check reports it.
        for (RibbonPage *candidate : w.ribbonBar()->pages()) {
            if (candidate->title() == page)
                ribbonPage = candidate;
        }
        QVERIFY(ribbonPage);
        RibbonGroup *ribbonGroup = groupTitled(ribbonPage, group);
        QVERIFY(ribbonGroup);
        QStringList texts;
        for (int i = 0; i < ribbonGroup->controlCount(); ++i) {
            const QString text = controlText(ribbonGroup->controlByIndex(i));
            if (!text.isEmpty())
                texts << text;
        }
        QCOMPARE(texts, controls);
    }

    void groupTitlesInPageOrder()
    {
        MainWindow w;
        const auto titles = [](RibbonPage *page) {
            QStringList list;
            for (RibbonGroup *group : page->groups())
                list << group->title();
            return list;
        };
        QCOMPARE(titles(w.m_pageInsert),
                QStringList({"Pages", "Tables", "Illustrations", "Links", "Header/Footer", "Text", "Symbols"}));
        QCOMPARE(titles(w.m_pageLayout), QStringList({"Themes", "Page Setup", "Page Background", "Paragraph"}));
        QCOMPARE(titles(w.m_pageReferences), QStringList({"Table of Contents", "&Footnotes", "Captions", "Index"}));
        // Insert groups show an icon when collapsed; the other pages' groups have none.
        QVERIFY(!w.m_pageInsert->group(0)->icon().isNull());
        QVERIFY(w.m_pageLayout->group(0)->icon().isNull());
        // The group holds a single button, and the alignment sets that button in the middle of the
        // group.
        QCOMPARE(groupTitled(w.m_pageInsert, QStringLiteral("Tables"))->controlsAlignment(), Qt::AlignHCenter);
    }

    void controlsReduceByTheirSizeSettings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("label"); // -1: not looked at
        const auto row = [](const char *page, const char *group, const char *control, int size, int image, int label) {
            // A control appears in several rows, once for each group size, so the size joins the
            // name to keep the row tags apart.
            QTest::addRow("%s %#x", control, size) << QString::fromUtf8(page) << QString::fromUtf8(group)
                                                   << QString::fromUtf8(control) << size << image << label;
        };
        const int L = GS::ImageLarge, S = GS::ImageSmall;
        row("&Insert", "Pages", "Blank Page", GS::GroupLarge, L, -1);
        row("&Insert", "Pages", "Blank Page", GS::GroupMedium, S, 1);
        row("&Insert", "Pages", "Cover Page", GS::GroupPopup, L, -1);
        row("&Insert", "Tables", "Table", GS::GroupSmall, L, -1);
        row("&Insert", "Illustrations", "Picture", GS::GroupPopup, L, -1);
        row("&Insert", "Illustrations", "Clip Art", GS::GroupSmall, L, -1);
        row("&Insert", "Illustrations", "Chart", GS::GroupSmall, S, -1);
        row("&Insert", "Header/Footer", "Footer", GS::GroupMedium, S, 1);
        row("&Insert", "Text", "Signature line", GS::GroupLarge, S, -1);
        row("&Insert", "Text", "Signature line", GS::GroupPopup, S, 1);
        row("&Insert", "Text", "Data / Time", GS::GroupMedium, S, 1);
        row("&Insert", "Text", "Object", GS::GroupPopup, S, 1);
        row("&Insert", "Symbols", "Symbol", GS::GroupSmall, S, 1);
        row("&Page Layout", "Themes", "Themes", GS::GroupSmall, L, -1);
        row("&Page Layout", "Page Setup", "Margins", GS::GroupSmall, L, -1);
        row("&Page Layout", "Page Setup", "Orientation", GS::GroupMedium, S, 1);
        row("&Page Layout", "Page Setup", "Breaks", GS::GroupMedium, S, 1);
        row("&Page Layout", "Page Setup", "Breaks", GS::GroupSmall, S, 0);
        row("&Page Layout", "Page Setup", "Hyphenation", GS::GroupSmall, S, 0);
        row("Reference&s", "Table of Contents", "Table of Contents", GS::GroupSmall, L, -1);
        row("Reference&s", "Index", "Mark Entry", GS::GroupMedium, L, -1);
    }

    void controlsReduceByTheirSizeSettings()
    {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, control);
        QFETCH(int, size);
        QFETCH(int, image);
        QFETCH(int, label);
        MainWindow &w = builtWindow();
        RibbonPage *ribbonPage = nullptr;
        for (RibbonPage *candidate : w.ribbonBar()->pages()) {
            if (candidate->title() == page)
                ribbonPage = candidate;
        }
        QVERIFY(ribbonPage);
        RibbonControl *found = controlTexted(groupTitled(ribbonPage, group), control);
        QVERIFY(found);
        // Asks for the definition the control has for this group size, without resizing the window
        // to bring the reduction about. The expected image is compared as a number; for the label,
        // 1 means shown, 0 hidden, and -1 skips the check.
        const RibbonControlSizeDefinition *definition = found->sizeDefinition(GS::GroupSize(size));
        QCOMPARE(int(definition->imageSize()), image);
        if (label >= 0)
            QCOMPARE(definition->isLabelVisible(), label == 1);
    }

    void disabledControlsAndMenus()
    {
        MainWindow w;
        // Looks a control up by its group's title and its own name. It returns null when either is
        // missing, and the checks below print the name to show which one it was.
        const auto control = [](RibbonPage *page, const char *group, const char *text) {
            return controlTexted(groupTitled(page, QString::fromUtf8(group)), QString::fromUtf8(text));
        };
        struct Expect
        {
            RibbonPage *page;
            const char *group;
            const char *text;
            bool enabled;
        };
        const Expect states[] = {
                {w.m_pageLayout, "Themes", "Colors", false},
                {w.m_pageLayout, "Themes", "Fonts", true},
                {w.m_pageReferences, "&Footnotes", "Show Notes", false},
                {w.m_pageReferences, "Captions", "Cross-reference", false},
                {w.m_pageReferences, "Index", "Update Index", false},
                {w.m_pageReferences, "Index", "Insert Index", true},
        };
        // One window serves the whole table. The enabled entries stand beside disabled ones from
        // the same group, so a group disabled as a whole would not pass.
        for (const Expect &e : states) {
            RibbonControl *found = control(e.page, e.group, e.text);
            QVERIFY2(found, e.text);
            QVERIFY2(found->defaultAction()->isEnabled() == e.enabled, e.text);
        }

        QMenu *contents = buttonMenu(control(w.m_pageReferences, "Table of Contents", "Table of Contents"));
        QVERIFY(contents);
        QStringList entries;
        for (QAction *action : contents->actions())
            entries << action->text();
        QCOMPARE(entries, QStringList({"Item 1", "Item 2"}));
        QMenu *next = buttonMenu(control(w.m_pageReferences, "&Footnotes", "Next Footnote"));
        QVERIFY(next);
        // An empty menu and no menu are different results here. A button with an empty menu still
        // opens one, so the menu has to exist and its list of actions has to be empty.
        QVERIFY(next->actions().isEmpty());
        for (const char *text : {"Themes", "Fonts", "Effects"}) {
            QMenu *menu = buttonMenu(control(w.m_pageLayout, "Themes", text));
            QVERIFY2(menu && menu->actions().isEmpty(), text);
        }
        // Insert's menu buttons open an empty menu; its plain buttons have none.
        QMenu *cover = buttonMenu(control(w.m_pageInsert, "Pages", "Cover Page"));
        QVERIFY(cover);
        QVERIFY(cover->actions().isEmpty());
        QVERIFY(!buttonMenu(control(w.m_pageInsert, "Pages", "Blank Page")));
    }

    void paragraphSpinBoxes()
    {
        MainWindow w;
        RibbonGroup *group = groupTitled(w.m_pageLayout, QStringLiteral("Paragraph"));
        QVERIFY(group);
        struct Expect
        {
            const char *caption;
            double value;
            int decimals;
            const char *suffix;
            double minimum;
            double maximum;
            const char *shown;
        };
        // The text is checked as well as the value, because it joins value, decimals and suffix: 3
        // with two decimals and "pt" reads "3.00pt". Only the right indent may be negative, down
        // to -11.
        const Expect boxes[] = {
                {"Left:", 0.3, 1, "\"", 0, 22, "0.3\""},
                {"Right:", 0.3, 1, "\"", -11, 22, "0.3\""},
                {"Before:", 0, 2, "pt", 0, 10000, "0.00pt"},
                {"After:", 3, 2, "pt", 0, 10000, "3.00pt"},
        };
        // A lower bound worked out from the group's font, twelve capital X, so the test doesn't
        // depend on a fixed pixel width.
        const int atLeast = 12 * QFontMetrics(group->font()).horizontalAdvance(QLatin1Char('X'));
        int width = -1;
        for (const Expect &e : boxes) {
            auto *control
                    = qobject_cast<RibbonDoubleSpinBoxControl *>(controlTexted(group, QString::fromUtf8(e.caption)));
            QVERIFY2(control, e.caption);
            QDoubleSpinBox *box = control->widget();
            QCOMPARE(box->value(), e.value);
            QCOMPARE(box->decimals(), e.decimals);
            QCOMPARE(box->suffix(), QString::fromUtf8(e.suffix));
            QCOMPARE(box->minimum(), e.minimum);
            QCOMPARE(box->maximum(), e.maximum);
            QCOMPARE(box->text(), QString::fromUtf8(e.shown));
            // All four share one width, wide enough for their longest text ("10000.00pt").
            if (width < 0)
                width = box->minimumWidth();
            // Minimum and maximum are both compared with the first box's width. Equal bounds mean
            // a fixed width, and one common value lines the four boxes up whatever range each of
            // them has.
            QCOMPARE(box->minimumWidth(), width);
            QCOMPARE(box->maximumWidth(), width);
            QVERIFY(width >= atLeast);
            QVERIFY(width >= box->sizeHint().width());
            QVERIFY(!control->defaultAction()->icon().isNull());
        }
    }

    void statusBarBoxShowsAndHidesTheStatusBar()
    {
        MainWindow w;
        QVERIFY(shown(w));
        RibbonControl *control
                = controlTexted(groupTitled(w.m_pageView, QStringLiteral("Show/Hide")), QStringLiteral("Status Bar"));
        QVERIFY(control);
        // The check box is the widget carried by the control, so its state is set on the widget.
        // That the bar counts as visible also depends on the window being shown, which is done
        // first.
        auto *box = qobject_cast<QCheckBox *>(qobject_cast<RibbonWidgetControl *>(control)->contentWidget());
        QVERIFY(box);
        QVERIFY(box->isChecked());
        QVERIFY(w.statusBar()->isVisible());
        box->setChecked(false);
        QVERIFY(!w.statusBar()->isVisible());
        box->setChecked(true);
        QVERIFY(w.statusBar()->isVisible());
    }

    void customizeCategories()
    {
        // Commands of the same text get IDs of their own without a warning, the ones they always had.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("duplicate")));
        MainWindow w;
        // The manager was filled while the window was built. The warning filter is set before the
        // window for that reason, so a clash of IDs during construction fails the test too.
        RibbonCustomizeManager *manager = w.ribbonBar()->customizeManager();
        const RibbonControl *contents = controlTexted(groupTitled(w.m_pageReferences, QStringLiteral("Table of Contents")),
                QStringLiteral("Update Table"));
        const RibbonControl *figures = controlTexted(groupTitled(w.m_pageReferences, QStringLiteral("Captions")),
                QStringLiteral("Update Table"));
        QVERIFY(contents && figures);
        // An ID is the command's text with an underscore for the space. The second command of the
        // same text has "_1" added, and the order in which they are registered decides which one
        // gets it, so changing that order would change both IDs.
        QCOMPARE(manager->actionId(contents->defaultAction()), QStringLiteral("Update_Table"));
        QCOMPARE(manager->actionId(figures->defaultAction()), QStringLiteral("Update_Table_1"));
        // Each of the four pages names a category holding its groups (the library drops the
        // mnemonic ampersand); Insert and the contextual page are in none. Print Setup is no
        // popular command.
        const auto groupSet = [manager](const char *category) {
            // Compared as a set: which groups a category holds matters here, not their order.
            const QList<RibbonGroup *> groups = manager->groupsByCategory(QString::fromUtf8(category));
            return QSet<RibbonGroup *>(groups.begin(), groups.end());
        };
        const auto pageSet
                = [](RibbonPage *page) { return QSet<RibbonGroup *>(page->groups().begin(), page->groups().end()); };
        QCOMPARE(groupSet("Home"), pageSet(w.m_pageHome));
        QCOMPARE(groupSet("Page Layout"), pageSet(w.m_pageLayout));
        QCOMPARE(groupSet("References"), pageSet(w.m_pageReferences));
        QCOMPARE(groupSet("View"), pageSet(w.m_pageView));
        QVERIFY(groupSet("Insert").isEmpty());
        QVERIFY(groupSet("Picture Format").isEmpty());
        // Compared as a list, so the order of the popular commands counts too.
        QCOMPARE(manager->actionsByCategory(QStringLiteral("Popular Commands")),
                QList<QAction *>({w.m_actionFileNew, w.m_actionOpenFile, w.m_actionSaveFile, w.m_actionPrint,
                        w.m_actionPrintPreview, w.m_actionCut}));
        QVERIFY(manager->actionsByCategory(QStringLiteral("All Commands")).contains(w.m_actionTextBold));
        QCOMPARE(manager->pagesByCategory(QStringLiteral("Main Pages")),
                QList<RibbonPage *>({w.m_pageHome, w.m_pageLayout, w.m_pageReferences, w.m_pageView}));
    }

    void customizePagesListTheCategories_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("categories");
        // The empty separator text reads as ten dashes; page titles lose their mnemonic ampersands.
        QTest::newRow("quick access bar") << 1
                                          << QStringList {"Popular Commands", "All Commands", "----------", "Home",
                                                     "Page Layout", "References", "View"};
        QTest::newRow("ribbon") << 2 << QStringList {"Popular Commands", "All Commands", "Main Pages"};
    }

    void customizePagesListTheCategories()
    {
        QFETCH(int, page);
        QFETCH(QStringList, categories);
        MainWindow w;
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        // Index 0 is the sample's own page, so the quick access page is 1 and the ribbon page 2.
        dialog->setCurrentPageIndex(page);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QWidget *shownPage = dialog->pageByIndex(page);
        QVERIFY(shownPage);
        // The source category box is the one that offers the custom categories.
        QStringList listed;
        // The page has several combo boxes. The right one is known by an entry that only the
        // source box is expected to have; if two boxes had it, their entries would run together in
        // the list and the comparison would fail.
        for (QComboBox *box : shownPage->findChildren<QComboBox *>()) {
            if (box->findText(QStringLiteral("Popular Commands")) < 0)
                continue;
            for (int i = 0; i < box->count(); ++i)
                listed << box->itemText(i);
        }
        QCOMPARE(listed, categories);
        dialog->reject();
    }

    void popularPageComesFirst()
    {
        MainWindow w;
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        QCOMPARE(dialog->pageCount(), 3);
        auto *page = qobject_cast<RibbonPopularPage *>(dialog->pageByIndex(0));
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("customizePopularPage"));
        QCOMPARE(page->windowTitle(), QStringLiteral("Popular"));
        QCOMPARE(page->statusTip(), QStringLiteral("Change the most popular options"));
        QCOMPARE(page->minimumSize(), QSize(600, 380));
        QVERIFY(!page->windowIcon().isNull());
        QVERIFY(page->m_ui.labelTitle->autoFillBackground());

        QComboBox *themes = page->m_ui.comboBoxTheme;
        const QStringList texts = {"Default", "Fusion", "Photoshop LightGray", "Photoshop Gray", "Photoshop DarkGray",
                "Photoshop Black", "Office 2013 White", "Office 2013 Light Gray", "Office 2013 Dark Gray",
                "Office 2016 Colorful", "Office 2016 White", "Office 2016 Dark Gray", "Office 2016 Black",
                "Microsoft 365 Light", "Microsoft 365 Dark"};
        QCOMPARE(themes->count(), texts.size());
        for (int i = 0; i < themes->count(); ++i) {
            QCOMPARE(themes->itemText(i), texts.at(i));
            // An entry's data is its own position, so the list and the numbers behind it have to
            // be changed together. Inserting a theme in the middle moves the numbers of all that
            // follow.
            QCOMPARE(themes->itemData(i), QVariant(i));
        }
        QComboBox *backgrounds = page->m_ui.comboBoxBackground;
        const QStringList names = {"", "calligraphy", "clouds", "treerings", "greenfantasy", "autumnmood"};
        QCOMPARE(backgrounds->count(), names.size());
        QCOMPARE(backgrounds->itemText(0), QStringLiteral("None"));
        QCOMPARE(backgrounds->itemText(3), QStringLiteral("Tree Rings"));
        for (int i = 0; i < backgrounds->count(); ++i)
            QCOMPARE(backgrounds->itemData(i).toString(), names.at(i));
        // The picker covers its frame.
        QCOMPARE(page->m_colorPicker->parentWidget(), page->m_ui.frameAccentColor);
        QCOMPARE(page->m_colorPicker->geometry(), QRect(QPoint(0, 0), page->m_ui.frameAccentColor->size()));

        // The page found by index before the dialog was shown has to be the same object that is in
        // front once it is open, so the dialog starts on this page and doesn't build another.
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(dialog->currentPageIndex(), 0);
        QCOMPARE(backgrounds->currentText(), QStringLiteral("Tree Rings"));
        dialog->reject();
    }

    void popularPageShowsTheLookInForce_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("shown");
        // Says where the accent colour is to be read from: the Office style object, or the
        // application palette for every other style.
        QTest::addColumn<bool>("officeAccent");
        QTest::newRow("Office 2016 Black") << "Office2016Black"
                                           << "Office 2016 Black" << true;
        QTest::newRow("Office 2013 Light Gray") << "Office2013Gray"
                                                << "Office 2013 Light Gray" << true;
        QTest::newRow("Photoshop Gray") << "AdobePhotoshopGray"
                                        << "Photoshop Gray" << false;
        QTest::newRow("Microsoft 365 Dark") << "Microsoft365Dark"
                                            << "Microsoft 365 Dark" << false;
        // No entry of its own: the box names it instead of claiming "Default".
        QTest::newRow("Visual Studio Blue") << "VisualStudioBlue"
                                            << "Visual Studio 2019 Blue" << false;
    }

    void popularPageShowsTheLookInForce()
    {
        QFETCH(QString, style);
        QFETCH(QString, shown);
        QFETCH(bool, officeAccent);
        MainWindow w;
        w.applyStyleByName(style);
        w.setBackground(QStringLiteral("clouds"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        QComboBox *themes = page->m_ui.comboBoxTheme;
        // Without a matching entry the box has no current index and shows its placeholder, so the
        // name is taken from there. Reading currentText alone would give nothing in that case.
        QCOMPARE(themes->currentIndex() < 0 ? themes->placeholderText() : themes->currentText(), shown);
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), QStringLiteral("Clouds"));
        const QColor accent = officeAccent ? qobject_cast<OfficeStyle *>(QApplication::style())->accentColor()
                                           : DemoRibbonWindow::paletteAccentColor(QApplication::palette());
        QVERIFY(accent.isValid());
        QCOMPARE(page->m_colorPicker->color(), accent);
        // Nothing touched: OK stays off and nothing is applied.
        QVERIFY(!dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        // Rejecting must leave the style name as it was before the dialog opened. Together with
        // the disabled OK button this shows that merely filling the page in counts as no change.
        w.ribbonBar()->customizeDialog()->reject();
        QCOMPARE(w.styleName(), style);
    }

    void popularPageAppliesOnOk()
    {
        MainWindow w;
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        // The pick only marks the dialog as changed, which is what enables OK. The style is
        // installed when OK is pressed, as the checks after the click show.
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Office 2013 Dark Gray"));
        QVERIFY(dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        // Looking at another page of the dialog keeps the choice.
        w.ribbonBar()->customizeDialog()->setCurrentPageIndex(1);
        // Leaving the page and coming back must not reload it from the style in force, which at
        // this point is still the old one.
        w.ribbonBar()->customizeDialog()->setCurrentPageIndex(0);
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Office 2013 Dark Gray"));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("Office2013Dark"));
        auto *office = qobject_cast<Office2013Style *>(QApplication::style());
        QVERIFY(office);
        QCOMPARE(office->theme(), Office2013Style::Dark);
        QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));

        // An accent colour picked on an Office style goes to the style.
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Office 2013 Dark Gray"));
        ModalDriver driver;
        // The colour dialog opens during the click, so its answer has to be ready beforehand. The
        // picker's colour is then waited for, since it may change only once the event loop has
        // run.
        driver.chooseColor(QColor(0x12, 0x80, 0x40));
        QTest::mouseClick(page->m_colorPicker, Qt::LeftButton);
        QTRY_COMPARE(page->m_colorPicker->color(), QColor(0x12, 0x80, 0x40));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        // Reads through the pointer taken before the second OK. That works because a change of
        // accent alone is set on the installed style; installing a new style would delete the one
        // this points to.
        QCOMPARE(office->accentColor(), QColor(0x12, 0x80, 0x40));
        QCOMPARE(driver.unexpected(), 0);
    }

    void popularPageCancelChangesNothing()
    {
        MainWindow w;
        // Starts from a style other than the default, so a Cancel that fell back to the default
        // would be noticed.
        w.applyStyleByName(QStringLiteral("AdobePhotoshopGray"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Office 2016 White"));
        pick(page->m_ui.comboBoxBackground, QStringLiteral("Autumn Mood"));
        dialogButton(w, QDialogButtonBox::Cancel)->click();
        QCOMPARE(w.styleName(), QStringLiteral("AdobePhotoshopGray"));
        QCOMPARE(w.currentBackgroundName(), QStringLiteral("treerings"));
        QVERIFY(openPopularPage(w) == page);
        // Opening again has to show what is in force, not the choices that were cancelled. The
        // dialog and its page are the same objects as before, so they have to be refilled.
        QCOMPARE(page->m_ui.comboBoxTheme->currentText(), QStringLiteral("Photoshop Gray"));
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), QStringLiteral("Tree Rings"));
        w.ribbonBar()->customizeDialog()->reject();
    }

    void popularPageBackgroundAlone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("Green Fantasy") << "Green Fantasy"
                                       << "greenfantasy";
        QTest::newRow("None") << "None"
                              << "";
    }

    void popularPageBackgroundAlone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        MainWindow w;
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        pick(page->m_ui.comboBoxBackground, entry);
        // A background change on its own is enough to enable OK, although the theme box was not
        // touched.
        QVERIFY(dialogButton(w, QDialogButtonBox::Ok)->isEnabled());
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.currentBackgroundName(), name);
        QCOMPARE(w.ribbonBar()->titleBackground().isNull(), name.isEmpty());
        // The style in force is not installed again for a background change.
        QCOMPARE(w.styleName(), QStringLiteral("Default"));
        QVERIFY(openPopularPage(w) == page);
        QCOMPARE(page->m_ui.comboBoxBackground->currentText(), entry);
        w.ribbonBar()->customizeDialog()->reject();
    }

    void popularPageKeepsAStyleWithoutEntry()
    {
        MainWindow w;
        w.applyStyleByName(QStringLiteral("VisualStudioBlue"));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        // No entry stands for this style, so the index is -1. OK pressed for another reason must
        // not treat that as a choice of theme.
        QCOMPARE(page->m_ui.comboBoxTheme->currentIndex(), -1);
        ModalDriver driver;
        driver.chooseColor(QColor(0xc0, 0x30, 0x30));
        QTest::mouseClick(page->m_colorPicker, Qt::LeftButton);
        QTRY_COMPARE(page->m_colorPicker->color(), QColor(0xc0, 0x30, 0x30));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("VisualStudioBlue"));
        QVERIFY(qobject_cast<VisualStudio2019Style *>(QApplication::style()));
        // This is no Office style, so the colour goes into the application palette, while the
        // style object stays the same kind.
        QCOMPARE(DemoRibbonWindow::paletteAccentColor(QApplication::palette()), QColor(0xc0, 0x30, 0x30));
        QCOMPARE(driver.unexpected(), 0);

        // Choosing "Default" there does replace the style.
        QVERIFY(openPopularPage(w) == page);
        pick(page->m_ui.comboBoxTheme, QStringLiteral("Default"));
        dialogButton(w, QDialogButtonBox::Ok)->click();
        QCOMPARE(w.styleName(), QStringLiteral("Default"));
        QVERIFY(!qobject_cast<VisualStudio2019Style *>(QApplication::style()));
    }

    void paletteAccentKeepsSelectedTextReadable_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(0xff, 0xee, 0x58);
        QTest::newRow("navy") << QColor(0x10, 0x20, 0x60);
        // The tightest row: by the WCAG formula white text on this grey reaches about 4.48:1, just
        // short of the 4.5 asked for below, while black reaches about 4.69:1. Choosing white for
        // everything but light colours fails here.
        QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77);
    }

    void paletteAccentKeepsSelectedTextReadable()
    {
        QFETCH(QColor, accent);
        QPalette palette;
        DemoRibbonWindow::setPaletteAccentColor(palette, accent);
        QCOMPARE(DemoRibbonWindow::paletteAccentColor(palette), accent);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // palette.color() without a group reads the current one, so each of the three has to
            // be made current in turn. A colour set for the active group only would show up here.
            palette.setCurrentColorGroup(group);
            QCOMPARE(DemoRibbonWindow::paletteAccentColor(palette), accent);
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
            // Qt 6.6 gave the palette an accent role of its own, so this pairing is checked only
            // before it, where the accent lies behind the selected text. 4.5:1 is the WCAG level
            // for text of normal size.
            QVERIFY(contrastOf(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)) >= 4.5);
#endif
        }
    }

    // The editor's own layout against Qt's on the same documents, before and after a run of edits.
    void documentLayoutMatchesQt_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("ownLayout"); // else compared while its hand-over to Qt's layout waits
        QFile sample(QStringLiteral(":/res/example.html"));
        QVERIFY(sample.open(QFile::ReadOnly));
        QString example = QString::fromUtf8(sample.readAll());
        // The pairs know only the two pictures registered by LayoutPair, so the sample's own names
        // are replaced with one of them. Otherwise its pictures would not be found under the
        // test's resources.
        example.replace(QStringLiteral(":/res/image001.jpg"), QStringLiteral("pic.png"))
                .replace(QStringLiteral(":/res/image002.jpg"), QStringLiteral("pic.png"));
        QTest::newRow("sample document") << example << true;
        QTest::newRow("paragraphs") << QStringLiteral(
                "<p>Hello world</p><p>A second paragraph with more words, long enough to wrap at four hundred "
                "pixels and then some more words.</p><p></p><p></p>") << true;
        QTest::newRow("headings") << QStringLiteral("<h1>One</h1><h2>Two</h2><h3>Three</h3><p>text</p><h6>Six</h6>") << true;
        QTest::newRow("lists") << QStringLiteral(
                "<ul><li>disc<ul><li>circle<ul><li>square</li></ul></li></ul></li></ul><ol><li>one</li><li>two</li></"
                "ol>"
                "<ol type=a><li>a</li><li>b</li></ol><ol type=A><li>A</li></ol><ol type=i><li>i</li><li>ii</li>"
                "</ol><ol type=I><li>I</li></ol><p>after</p>") << true;
        QTest::newRow("alignment and direction") << QStringLiteral(
                "<p align=center>centre</p><p align=right>right</p><p align=justify>justified text that goes on "
                "for a while so that it wraps onto another line, and the first line shows it.</p>"
                "<p dir=rtl>\u05e9\u05dc\u05d5\u05dd world</p>") << true;
        // The one row that expects a hand-over. The test never runs the event loop, so the queued
        // hand-over doesn't take place and the editor's layout can be compared after each of the
        // edits.
        QTest::newRow("indents and margins") << QStringLiteral(
                "<p style='text-indent:30px'>an indented first line that goes on for a while so that it wraps "
                "onto another line.</p><p style='text-indent:-20px'>a hanging first line that goes on for a while "
                "so that it wraps onto another line.</p><p style='margin-left:50px; margin-right:60px'>margins on "
                "both sides that go on until they wrap.</p><blockquote>quote</blockquote><p "
                "style='-qt-block-indent:2'>block indent</p><p style='margin-left:-10px'>negative left margin</p>") << false;
        QTest::newRow("pictures") << QStringLiteral(
                "<p>a <img src='pic.png'> b <img src='pic.png' width=80 height=60> c</p><p><img "
                "src='wide.png'></p><p>tail</p><p><img src='pic.png' style='vertical-align:middle'> middle</p>") << true;
        // Qt puts the larger of two adjoining margins between paragraphs, not their sum: 30 below
        // and 2 above leave 30. The row holds both orders and a paragraph without margins,
        // followed by rules.
        QTest::newRow("collapsing margins and rules") << QStringLiteral(
                "<p style='margin-bottom:30px'><img src='pic.png'> t</p><p style='margin-top:2px'>after</p>"
                "<p style='margin-top:40px'>forty</p><p style='margin:0'>zero</p><hr><p>x</p><hr width=50%>") << true;
        QTest::newRow("preformatted") << QStringLiteral(
                "<pre>a code line that is long and must not wrap because it is preformatted text, really "
                "long</pre><p>x</p><pre>a\tb</pre>") << true;
        QTest::newRow("line heights") << QStringLiteral(
                "<p style='line-height:150%'>one and a half lines of text that goes on until it wraps onto "
                "another line.</p><p style='line-height:30px; -qt-line-height-type:fixed'>fixed 30 px lines "
                "that go on for a while so that they wrap onto another line.</p><p style='line-height:8px; "
                "-qt-line-height-type:fixed'>fixed 8 px lines that go on for a while so that they wrap onto "
                "another line.</p><p style='line-height:25px; -qt-line-height-type:minimum'>minimum 25 px lines "
                "that go on for a while so that they wrap onto another line.</p><p style='line-height:6px; "
                "-qt-line-height-type:line-distance'>line distance lines that go on for a while so that they "
                "wrap.</p><p style='line-height:80%'>eighty percent lines that go on for a while so that they "
                "wrap onto another line.</p><p>end</p>") << true;
        QTest::newRow("backgrounds and fonts") << QStringLiteral(
                "<p style='background-color:#ffcc00'>yellow</p><p>x<span style='background-color:#00ff00'>green"
                "</span> <span style='font-size:20pt'>big</span> <b>bold</b> <i>it</i> <u>u</u> <s>s</s> "
                "<sup>sup</sup><sub>sub</sub> <span style='font-family:DejaVu Serif'>serif</span></p>") << true;
        // One word of 120 letters is wider than the page and offers no place to break, so it has
        // to be broken inside.
        QTest::newRow("a long word") << QStringLiteral("<p>%1 end</p>").arg(QString(120, QLatin1Char('a'))) << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("table grid") << QStringLiteral(
                "<p>before the table</p><table border=1><tr><td>one</td><td>two</td><td>three</td></tr>"
                "<tr><td>four</td><td>five and six and seven</td><td>eight</td></tr></table><p>after the table</p>") << true;
        QTest::newRow("table widths") << QStringLiteral(
                "<p>x</p><table border=1 width=90%><tr><td width=100>fixed hundred</td><td width=30%>thirty "
                "percent of the table</td><td>free column with words that wrap in it</td></tr></table><p>y</p>"
                "<table border=1 width=200><tr><td>in a table of two hundred pixels</td><td>b</td></tr></table>"
                "<p>z</p>") << true;
        QTest::newRow("table spans") << QStringLiteral(
                "<p>x</p><table border=1><tr><td colspan=2>wide cell over two columns</td><td rowspan=2>tall "
                "tall tall tall tall</td></tr><tr><td>a</td><td>b</td></tr><tr><td>c</td><td colspan=2>d over "
                "two</td></tr><tr><td rowspan=3>three rows</td><td>e</td><td>f</td></tr><tr><td>g</td><td>h</td>"
                "</tr><tr><td>i</td><td>j</td></tr></table><p>y</p>") << true;
        QTest::newRow("table padding, spacing and border") << QStringLiteral(
                "<p>x</p><table border=4 cellspacing=6 cellpadding=9 style='border-color:#2040c0'><tr><td>pad"
                "</td><td>ded</td></tr><tr><td>cells</td><td>here</td></tr></table><p>y</p><table border=2 "
                "cellspacing=0 cellpadding=0 style='border-style:solid; border-color:#c02040'><tr><td>tight"
                "</td><td>solid</td></tr></table><p>z</p><table border=3 style='border-style:inset'><tr><td>in"
                "</td></tr></table><p>w</p><table border=0 cellpadding=3><tr><td>no border</td><td>x</td></tr>"
                "</table><p>v</p>") << true;
        QTest::newRow("table header row") << QStringLiteral(
                "<p>x</p><table border=1><thead><tr><th>Heading one</th><th>Two</th></tr></thead><tr><td>a</td>"
                "<td>b</td></tr><tr><td>c</td><td>d</td></tr></table><p>y</p>") << true;
        QTest::newRow("table with long words") << QStringLiteral(
                "<p>x</p><table border=1><tr><td>%1</td><td>short</td><td>%2 words</td></tr></table><p>y</p>")
                                                          .arg(QString(70, QLatin1Char('w')), QString(30, QLatin1Char('m'))) << true;
        QTest::newRow("table empty cells") << QStringLiteral(
                "<p>x</p><table border=1><tr><td></td><td>one</td></tr><tr><td></td><td></td></tr></table><p></p>"
                "<table border=1><tr><td></td></tr></table><p>y</p>") << true;
        QTest::newRow("tables first and last") << QStringLiteral(
                "<table border=1 bgcolor=#ffeeaa><tr><td bgcolor=#aaccff valign=middle>a<br>b<br>c</td><td "
                "valign=bottom>bottom</td><td>top</td></tr></table><p>between</p><table border=1 align=center>"
                "<tr><td>centred</td></tr></table><table border=1 align=right><tr><td>right</td></tr></table>") << true;
        QTest::newRow("tables with paragraphs in cells") << QStringLiteral(
                "<h2>Title</h2><table border=1 cellpadding=2><tr><td><p>first</p><p style='margin-top:20px'>"
                "second paragraph in the cell</p><ul><li>item</li><li>another</li></ul></td><td><img "
                "src='pic.png'> picture</td></tr></table><p style='margin-top:30px'>after</p>") << true;
    }
    void documentLayoutMatchesQt()
    {
        QFETCH(QString, html);
        QFETCH(bool, ownLayout);
        LayoutPair pair(html);
        // Hides the global function of the same name and binds this row's flag, so every
        // comparison below allows or forbids a waiting hand-over in the same way.
        const auto layoutDifference = [ownLayout](LayoutPair &pair) { return ::layoutDifference(pair, true, ownLayout); };
        QCOMPARE(layoutDifference(pair), QString());
        // Keeps a position inside the document, so one set of edits serves every row. The empty
        // row has a character count of 1, and there each position becomes 0.
        const auto within = [](QTextCursor &cursor, int position) {
            cursor.setPosition(qBound(0, position, cursor.document()->characterCount() - 1));
        };
        pair.edit([&](QTextCursor &c) {
            within(c, 3);
            c.insertText(QStringLiteral("xyz"));
        });
        QCOMPARE(layoutDifference(pair), QString());
        pair.edit([&](QTextCursor &c) {
            within(c, 5);
            c.insertBlock();
            c.insertText(QStringLiteral("a new paragraph with some text"));
        });
        QCOMPARE(layoutDifference(pair), QString());
        // Removes from 1 up to 40 or the end of the document. Depending on the row this joins
        // paragraphs, takes list items or reaches into a table, and the layout has to forget what
        // went.
        pair.edit([&](QTextCursor &c) {
            within(c, 1);
            c.setPosition(qMin(40, c.document()->characterCount() - 1), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        });
        QCOMPARE(layoutDifference(pair), QString());
        pair.edit([&](QTextCursor &c) {
            c.movePosition(QTextCursor::End);
            for (int i = 0; i < 30; ++i)
                c.insertText(QStringLiteral("word "));
            c.insertBlock();
            c.insertText(QStringLiteral("last"));
        });
        QCOMPARE(layoutDifference(pair), QString());
        // The cursor is new and stands at 0, so the margins go to the first paragraph. Then the
        // end of the document loses a character, which gives two changes far apart before the next
        // comparison.
        pair.edit([&](QTextCursor &c) {
            QTextBlockFormat format;
            format.setTopMargin(25);
            format.setBottomMargin(7);
            c.mergeBlockFormat(format);
            c.movePosition(QTextCursor::End);
            c.deletePreviousChar();
        });
        QCOMPARE(layoutDifference(pair), QString());
        // Undo goes through the document and not through the cursor. It restores earlier text and
        // formats, and the layout hears of it only as a change, like any other.
        pair.edit([](QTextCursor &c) {
            c.document()->undo();
            c.document()->undo();
        });
        QCOMPARE(layoutDifference(pair), QString());
        // A new width puts every line in question, not just an edited part. This comes last so
        // that it also covers whatever the edits left in the layout's records.
        pair.qt.setTextWidth(250);
        pair.ours.setTextWidth(250);
        QCOMPARE(layoutDifference(pair), QString());
    }

    // Many edits at places spread over a longer document: the running sums of heights stay exact.
    void documentLayoutFollowsEdits_data()
    {
        QTest::addColumn<bool>("tables");
        QTest::newRow("paragraphs") << false;
        QTest::newRow("paragraphs and tables") << true;
    }
    void documentLayoutFollowsEdits()
    {
        QFETCH(bool, tables);
        QString html;
        for (int i = 0; i < 150; ++i) {
            // With tables on, every tenth item is one: 7, 17 and so on up to 147, 15 in all. Their
            // border, padding and spacing vary with the number: item 7 has 1, 3 and 2 and a width
            // of 70%, while 17 has no width set.
            if (tables && i % 10 == 7) {
                html += QStringLiteral("<table border=%1 cellpadding=%2 cellspacing=%3%4><tr><td>cell %5</td><td "
                                       "colspan=2>a wider cell with words enough to wrap</td></tr><tr><td "
                                       "rowspan=2>tall</td><td>x</td><td>y</td></tr><tr><td></td><td>last</td></tr>"
                                       "</table>")
                                .arg(i % 3)
                                .arg(i % 4)
                                .arg(i % 5)
                                .arg(i % 20 == 7 ? QStringLiteral(" width=70%") : QString())
                                .arg(i);
                continue;
            }
            // Headings, lists, pictures and wrapping paragraphs alternate, so neighbours differ in
            // height and margins. An error in the summed heights then moves everything below it.
            switch (i % 5) {
            case 0:
                html += QStringLiteral("<h2>Heading %1</h2>").arg(i);
                break;
            case 1:
                html += QStringLiteral("<ul><li>item %1</li><li>another item</li></ul>").arg(i);
                break;
            case 2:
                html += QStringLiteral("<p><img src='pic.png'> picture %1</p>").arg(i);
                break;
            default:
                html += QStringLiteral("<p>Paragraph %1 with words enough to wrap at the width of the page, "
                                       "and some more words after them.</p>")
                                .arg(i);
            }
        }
        LayoutPair pair(html);
        QCOMPARE(layoutDifference(pair, false), QString());
        // The seed is fixed, so each run makes the same edits, and the step number in a failure
        // message is enough to find the edit that caused it.
        QRandomGenerator random(52);
        for (int step = 0; step < 80; ++step) {
            // Taken from Qt's document before the edit; both documents have the same text. The
            // upper limit of bounded is left out of its range, so the length plus one allows the
            // last position too.
            const int length = pair.qt.characterCount() - 1;
            int at = int(random.bounded(length + 1));
            const QList<QTextFrame *> frames = pair.qt.rootFrame()->childFrames();
            // Every second step aims at a table, as a purely random position would land in one too
            // seldom. The deletions can remove tables, and when none is left the random position
            // stands.
            if (tables && step % 2 == 0 && !frames.isEmpty()) {
                // Into a cell of one of the tables.
                auto *table = qobject_cast<QTextTable *>(frames.at(int(random.bounded(int(frames.size())))));
                if (table) {
                    const QTextTableCell cell = table->cellAt(int(random.bounded(table->rows())),
                            int(random.bounded(table->columns())));
                    // Both ends of the cell are possible. An empty cell has equal first and last
                    // positions, so bounded(1) gives 0 and the edit lands on its only position.
                    at = cell.firstPosition() + int(random.bounded(cell.lastPosition() - cell.firstPosition() + 1));
                }
            }
            // All random numbers are drawn before the edit. Drawing them inside the callable,
            // which runs once for each document, would give the two documents different edits.
            const int kind = int(random.bounded(5));
            const int span = 1 + int(random.bounded(200));
            pair.edit([&](QTextCursor &c) {
                c.setPosition(at);
                switch (kind) {
                case 0:
                    c.insertText(QStringLiteral("typed text "));
                    break;
                case 1:
                    c.insertBlock();
                    break;
                case 2:
                    // The span may run over several paragraphs or cross the edge of a table, and
                    // it is cut off at the end of the document. That covers deletions that take
                    // away whole blocks as well as letters.
                    c.setPosition(qMin(at + span, length), QTextCursor::KeepAnchor);
                    c.removeSelectedText();
                    break;
                case 3: {
                    QTextBlockFormat format;
                    // From 0 to 19, with right alignment for odd spans and justified text for even
                    // ones, so heights and line positions change without any change of text.
                    format.setBottomMargin(span % 20);
                    format.setAlignment(span % 2 ? Qt::AlignRight : Qt::AlignJustify);
                    c.mergeBlockFormat(format);
                    break;
                }
                default: {
                    QTextCharFormat format;
                    // Sizes from 8 to 23 points over up to 200 characters, which makes some lines
                    // taller than others and moves the line breaks.
                    format.setFontPointSize(8 + span % 16);
                    c.setPosition(qMin(at + span, length), QTextCursor::KeepAnchor);
                    c.mergeCharFormat(format);
                }
                }
            });
            // Sizes and boxes only, since pictures and hits after each of 80 steps would take far
            // too long. The full comparison follows once, after the last step.
            const QString difference = layoutDifference(pair, false);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(difference)));
        }
        QCOMPARE(layoutDifference(pair), QString());
    }

    // Key by key into one cell: its row grows as the text wraps, the rows below and the text after the
    // table move, the cells of the row keep their vertical alignment, and a long word widens its column.
    void documentLayoutTypingInACell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("words") << QStringLiteral("more words in the middle cell ").repeated(3);
        QTest::newRow("one long word") << QString(40, QLatin1Char('w'));
    }
    void documentLayoutTypingInACell()
    {
        QFETCH(QString, typed);
        LayoutPair pair(QStringLiteral(
                "<p>before</p><table border=1 cellpadding=3><tr><td valign=middle>left</td><td>top row</td><td "
                "valign=bottom>right</td></tr><tr><td>a</td><td>middle</td><td>b</td></tr><tr><td>c</td><td>last "
                "row</td><td>d</td></tr></table><p>after the table</p>"));
        auto *table = qobject_cast<QTextTable *>(pair.qt.rootFrame()->childFrames().first());
        QVERIFY(table);
        // The end of the middle cell. The position is read from Qt's document but holds for both,
        // as their text is the same.
        const int at = table->cellAt(1, 1).lastPosition();
        for (int i = 0; i < typed.size(); ++i) {
            pair.edit([&](QTextCursor &c) {
                // The i characters typed before have moved the end of the cell by i, so each one
                // lands behind the last, as when typing.
                c.setPosition(at + i);
                c.insertText(typed.at(i));
            });
            const QString difference = layoutDifference(pair, false);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("key %1: %2").arg(i).arg(difference)));
        }
        QCOMPARE(layoutDifference(pair), QString());
    }

    // A view repaints only what the layout reports as changed: after a key in a cell, repainting
    // those areas over the old picture must give the new picture.
    void documentLayoutReportsWhatTypingInACellChanges_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sameHeight");
        QTest::newRow("one letter") << QStringLiteral("x") << true;
        QTest::newRow("letters that wrap the cell") << QStringLiteral(" more words").repeated(6) << false;
        QTest::newRow("a word longer than the cell") << QString(30, QLatin1Char('w')) << false;
    }
    void documentLayoutReportsWhatTypingInACellChanges()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sameHeight);
        QString html = QStringLiteral("<p>before</p><table border=2 cellspacing=3 cellpadding=2>");
        for (int r = 0; r < 8; ++r)
            html += QStringLiteral("<tr><td>row %1</td><td>%2<br>end</td><td>%1</td></tr>")
                            .arg(r)
                            .arg(QStringLiteral("words that fill the width of the page ").repeated(3));
        html += QStringLiteral("</table><p>after the table</p>");
        LayoutPair pair(html);
        (void)pair.ours.pageCount(); // laid out to the end, as a view that has shown it all
        QAbstractTextDocumentLayout *layout = pair.ours.documentLayout();
        auto *table = qobject_cast<QTextTable *>(pair.ours.rootFrame()->childFrames().first());
        QVERIFY(table);
        // Boxes of the first and the last row, taken before the edit, as these two must not be
        // repainted when the heights stay. Column 1 is the tall one, so its block covers most of
        // the row.
        const QRectF firstRow = layout->blockBoundingRect(pair.ours.findBlock(table->cellAt(0, 1).firstPosition()));
        const QRectF lastRow = layout->blockBoundingRect(pair.ours.findBlock(table->cellAt(7, 1).firstPosition()));
        const qreal heightBefore = layout->documentSize().height();
        // The old state of the screen, drawn before the edit. Everything the edit changes has to
        // be brought up to date by the reported areas alone.
        QImage picture = drawnDocument(pair.ours, -1);
        QRegion changed;
        // Rectangles are widened to whole pixels and cut to a square of 1048576 pixels, because
        // the default argument of update is a rectangle a thousand million wide that stands for
        // everything.
        const QMetaObject::Connection connection = connect(layout, &QAbstractTextDocumentLayout::update, this,
                [&changed](const QRectF &rect) { changed += rect.toAlignedRect().intersected(QRect(0, 0, 1 << 20, 1 << 20)); });
        pair.edit([&](QTextCursor &c) {
            // The table belongs to the editor's document, but the position serves both. Qt's
            // document is edited first, while this one is still unchanged, so the number is the
            // same each time.
            c.setPosition(table->cellAt(4, 1).lastPosition());
            c.insertText(typed);
        });
        // Disconnected before any further drawing, so the region holds only what the edit itself
        // reported.
        disconnect(connection);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(layout->documentSize().height() == heightBefore, sameHeight);
        const QImage expected = drawnDocument(pair.ours, -1);
        // A taller document needs a taller picture. copy fills the added part with transparent
        // pixels, not white, so the layout has to have reported that part as well or the
        // comparison fails.
        if (picture.size() != expected.size())
            picture = picture.copy(QRect(QPoint(0, 0), expected.size()));
        repaintChanged(picture, layout, changed);
        QCOMPARE(picture, expected);
        QCOMPARE(layoutDifference(pair, false), QString());
        // A key that keeps the heights leaves the rows above and below alone.
        if (sameHeight) {
            // In a row of the same height nothing outside the edited row moves. A layout that
            // reported the whole table would still give the right picture, and only these checks
            // would notice the waste.
            QVERIFY(!changed.intersects(firstRow.toAlignedRect()));
            QVERIFY(!changed.intersects(lastRow.toAlignedRect()));
        }
    }

    // An edit lays out the paragraphs beside it again only when a table came or went next to them;
    // the layout stays Qt's either way.
    void documentLayoutEditsBesideTables_data()
    {
        // The number picks the edit in the switch of the test below, and the HTML has to have the
        // paragraphs that edit expects, counted from 0.
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("edit");
        const QString table = QStringLiteral("<table border=1><tr><td>a</td><td>b b b</td></tr></table>");
        QTest::newRow("a table after an empty paragraph") << QStringLiteral("<p>one</p><p></p><p>two words</p><p>three</p>") << 0;
        QTest::newRow("the table after a paragraph taken away")
                << QStringLiteral("<p>one</p><p>x</p>%1<p>after</p><p>last</p>").arg(table) << 1;
        QTest::newRow("the table after an empty paragraph taken away")
                << QStringLiteral("<p>one</p><p></p>%1<p></p><p>last</p>").arg(table) << 1;
        QTest::newRow("the paragraph between an empty one and a table taken away")
                << QStringLiteral("<p>one</p><p></p><p>x y</p>%1<p>after</p>").arg(table) << 5;
        QTest::newRow("the paragraph between a table and an empty one taken away")
                << QStringLiteral("<p>one</p>%1<p>x y</p><p></p><p>after</p>").arg(table) << 6;
        QTest::newRow("a key after a table") << QStringLiteral("<p>one</p>%1<p></p><p>next</p>").arg(table) << 2;
        QTest::newRow("a key before a table") << QStringLiteral("<p>one</p><p></p>%1<p>after</p>").arg(table) << 3;
        QTest::newRow("a paragraph split before a table") << QStringLiteral("<p>one two</p><p></p>%1<p>z</p>").arg(table) << 4;
    }
    void documentLayoutEditsBesideTables()
    {
        QFETCH(QString, html);
        QFETCH(int, edit);
        LayoutPair pair(html);
        QCOMPARE(layoutDifference(pair), QString());
        pair.edit([edit](QTextCursor &c) {
            QTextDocument *document = c.document();
            switch (edit) {
            case 0: // at the start of the paragraph after the empty one
                c.setPosition(document->findBlockByNumber(2).position());
                // Put in at the start of a paragraph, so the new table has an empty paragraph
                // above it and that paragraph's text below it.
                c.insertTable(1, 2);
                break;
            case 1: { // the table and what stands between it and the second paragraph
                auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().first());
                // A block's length counts its closing mark, so this is the end of the second
                // paragraph's text. From there the selection runs to the start of the paragraph
                // after the table, which takes in the table as a whole.
                c.setPosition(document->findBlockByNumber(1).position() + document->findBlockByNumber(1).length() - 1);
                c.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
                c.removeSelectedText();
                break;
            }
            case 2: { // into the empty paragraph after the table
                auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().first());
                c.setPosition(table->lastPosition() + 1);
                c.insertText(QStringLiteral("x"));
                break;
            }
            case 3: // into the empty paragraph before the table
                c.setPosition(document->findBlockByNumber(1).position());
                c.insertText(QStringLiteral("x"));
                break;
            case 4:
                c.setPosition(3);
                c.insertBlock();
                break;
            case 5: // the third paragraph with its end
                c.setPosition(document->findBlockByNumber(2).position());
                c.setPosition(document->findBlockByNumber(3).position(), QTextCursor::KeepAnchor);
                c.removeSelectedText();
                break;
            default: { // the paragraph after the table with its end
                auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().first());
                const QTextBlock after = document->findBlock(table->lastPosition() + 1);
                c.setPosition(after.position());
                // With the closing mark included the selection ends at the start of the next
                // paragraph, so the block itself goes and not only its text. The table then stands
                // next to the empty paragraph that followed.
                c.setPosition(after.position() + after.length(), QTextCursor::KeepAnchor);
                c.removeSelectedText();
            }
            }
        });
        QCOMPARE(layoutDifference(pair), QString());
        // Undo makes the opposite change beside the same table: what came goes again, and what
        // went comes back.
        pair.edit([](QTextCursor &c) { c.document()->undo(); });
        QCOMPARE(layoutDifference(pair), QString());
    }

    // A key in a long paragraph repaints that paragraph only, and keeps its shaped text for the paint
    // that follows, until a key in another paragraph; what is drawn is Qt's all along.
    void documentLayoutKeysInLongParagraphs()
    {
        QString html;
        for (int i = 0; i < 4; ++i)
            html += QStringLiteral("<p>%1 %2</p>").arg(i).arg(QStringLiteral("words that wrap in a long paragraph ").repeated(12));
        LayoutPair pair(html);
        // Laid out to its end first, however slow the machine: the first part comes at once only as far as
        // a time budget goes, and the pictures below would then cover different lengths.
        (void)pair.ours.pageCount();
        QAbstractTextDocumentLayout *layout = pair.ours.documentLayout();
        // These handles are kept through the edits below, and their positions are read again at
        // each use, since text typed earlier in the document moves them.
        const QTextBlock second = pair.ours.findBlockByNumber(1);
        const QTextBlock third = pair.ours.findBlockByNumber(2);
        const QRectF firstBox = layout->blockBoundingRect(pair.ours.findBlockByNumber(0));
        const QRectF thirdBox = layout->blockBoundingRect(third);
        QVERIFY(thirdBox.height() > 60); // several lines
        // Types at a position of the shared text in both documents. Callers work the position out
        // just before the call, from the editor's document.
        const auto keyAt = [&pair](int position, const QString &text) {
            pair.edit([&](QTextCursor &c) {
                c.setPosition(position);
                c.insertText(text);
            });
        };
        // One letter in the middle of the second paragraph, which keeps its height here.
        QImage picture = drawnDocument(pair.ours, -1);
        QRegion changed;
        QMetaObject::Connection connection = connect(layout, &QAbstractTextDocumentLayout::update, this,
                [&changed](const QRectF &rect) { changed += rect.toAlignedRect().intersected(QRect(0, 0, 1 << 20, 1 << 20)); });
        keyAt(second.position() + 200, QStringLiteral("x"));
        disconnect(connection);
        QCOMPARE(layout->blockBoundingRect(third), thirdBox);
        QVERIFY(!changed.isEmpty());
        // Two pixels along the edges shared with the neighbours are allowed, since rounding
        // outwards can make the changed area touch them. Beyond that, neither neighbour may be
        // repainted.
        QVERIFY(!changed.intersects(firstBox.adjusted(0, 0, 0, -2).toAlignedRect()));
        QVERIFY(!changed.intersects(thirdBox.adjusted(0, 2, 0, 0).toAlignedRect()));
        repaintChanged(picture, layout, changed);
        QCOMPARE(picture, drawnDocument(pair.ours, -1));
        // cacheEnabled tells whether the paragraph's QTextLayout holds on to its shaped text. It
        // has to be on for the paragraph just typed in, which will be drawn next and probably
        // typed in again.
        QVERIFY(second.layout()->cacheEnabled());
        QCOMPARE(layoutDifference(pair), QString());
        // Keys in the third paragraph: the second gives up its shaped text, the third keeps its own.
        keyAt(third.position() + 100, QStringLiteral("y"));
        keyAt(third.position() + 101, QStringLiteral(" more words that make the paragraph one line longer").repeated(3));
        QVERIFY(!second.layout()->cacheEnabled());
        QVERIFY(third.layout()->cacheEnabled());
        QCOMPARE(layoutDifference(pair), QString());
        // A format over the kept text, and a paragraph split in it, are drawn afresh.
        pair.edit([&](QTextCursor &c) {
            c.setPosition(third.position() + 10);
            c.setPosition(third.position() + 60, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontWeight(QFont::Bold);
            format.setFontPointSize(14);
            c.mergeCharFormat(format);
        });
        QCOMPARE(layoutDifference(pair), QString());
        // insertText turns U+2029, the paragraph separator, into a new block. The third paragraph
        // is split while it still has kept text, which then covers more than the paragraph does.
        keyAt(third.position() + 30, QStringLiteral("\u2029"));
        QCOMPARE(layoutDifference(pair), QString());
    }

    // A key that changes column widths breaks the cells into lines again from the shaping they kept.
    // Widening and narrowing a column of long mixed-script cells gives Qt's lines, widths, pixels and
    // hits each time, also after what the kept shaping must not survive: an edit or a format in a
    // cell, the document's font or text options.
    void documentLayoutBreaksKeptShapingAtNewWidths_data()
    {
        // Picks the change made in the middle of the test by the switch below; 0 makes none.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("inView"); // a long table a text editor shows: the rows in view are laid out at once
        QTest::newRow("widths only") << 0 << false;
        QTest::newRow("text in a cell") << 1 << false;
        QTest::newRow("a format run in a cell") << 2 << false;
        QTest::newRow("the document's font") << 3 << false;
        QTest::newRow("the document's text options") << 4 << false;
        QTest::newRow("a cell's direction") << 5 << false;
        QTest::newRow("in view, widths only") << 0 << true;
        QTest::newRow("in view, a format run in a cell") << 2 << true;
        QTest::newRow("in view, the document's font") << 3 << true;
    }
    void documentLayoutBreaksKeptShapingAtNewWidths()
    {
        QFETCH(int, change);
        QFETCH(bool, inView);
        // Left-to-right and right-to-left words, bold, italic, a larger size, digits and ligatures
        // in one cell. The text falls into many separately shaped runs, and a line may break
        // inside any of them.
        const QString mixed = QStringLiteral(
                "Latin words <b>bold run</b> שלום עולם and مرحبا بالعالم <i>italic الكلمات here</i> "
                "<span style=\"font-size:14pt\">large ffi fl</span> 12345 (עברית) end. ");
        QString html = QStringLiteral("<p>before</p><table border=1 cellpadding=2>");
        // 70 rows are enough for the layout to leave some of them waiting, so the long table goes
        // through the view. The short one has six rows, just enough for one right-to-left row and
        // one justified row.
        const int rows = inView ? 70 : 6;
        for (int r = 0; r < rows; ++r)
            html += QStringLiteral("<tr><td>%1</td><td%2>%3</td><td>%4</td></tr>")
                            .arg(r)
                            .arg(r % 6 == 3   ? QStringLiteral(" dir=\"rtl\"")
                                            : r % 6 == 5 ? QStringLiteral(" align=\"justify\"")
                                                         : QString())
                            .arg(mixed.repeated(2 + r % 2))
                            .arg(r * 7);
        html += QStringLiteral("</table><p>after the table</p>");
        LayoutPair pair(html);
        auto *ours = qobject_cast<EditorDocumentLayout *>(pair.ours.documentLayout());
        QVERIFY(ours);
        const int firstRow = inView ? 30 : 0; // the rows typed in
        // Declared after the pair and so destroyed before it. The view borrows the pair's document
        // and doesn't own it, and must not outlive it.
        QTextEdit edit;
        if (inView) {
            edit.setDocument(&pair.ours);
            edit.resize(520, 320);
            edit.show();
            QVERIFY(QTest::qWaitForWindowExposed(&edit));
            // The view lays its document out at the width of its viewport, so Qt's copy has to be
            // given the same width before any comparison.
            pair.qt.setTextWidth(pair.ours.textWidth());
            auto *table = qobject_cast<QTextTable *>(pair.ours.rootFrame()->childFrames().first());
            // Scrolls until the first edited row stands about 60 pixels below the top of the view.
            // That brings the edited rows into view, where they are to be laid out at once.
            edit.verticalScrollBar()->setValue(
                    int(ours->blockBoundingRect(pair.ours.findBlock(table->cellAt(firstRow, 1).firstPosition())).top()) - 60);
            QCoreApplication::processEvents();
        }
        // The table is looked up in the document the cursor belongs to, so the same lambda serves
        // both halves of the pair.
        const auto tableOf = [](QTextDocument &document) {
            return qobject_cast<QTextTable *>(document.rootFrame()->childFrames().first());
        };
        // Every line as Qt breaks it, and the layouts' widths; placing the cursor at each line's end
        // also leaves the cells shaped, as an editor does.
        const auto linesDiffer = [&]() -> QString {
            (void)pair.qt.pageCount();
            (void)pair.ours.pageCount();
            for (QTextBlock a = pair.qt.begin(), b = pair.ours.begin(); a.isValid(); a = a.next(), b = b.next()) {
                QTextLayout *x = a.layout();
                QTextLayout *y = b.layout();
                const QString where = QStringLiteral("paragraph %1: ").arg(a.blockNumber());
                if (x->lineCount() != y->lineCount())
                    return where + QStringLiteral("%1 lines against %2").arg(x->lineCount()).arg(y->lineCount());
                if (x->maximumWidth() != y->maximumWidth() || x->minimumWidth() != y->minimumWidth())
                    return where + QStringLiteral("widths %1/%2 against %3/%4")
                                           .arg(x->minimumWidth())
                                           .arg(x->maximumWidth())
                                           .arg(y->minimumWidth())
                                           .arg(y->maximumWidth());
                for (int i = 0; i < x->lineCount(); ++i) {
                    const QTextLine p = x->lineAt(i);
                    const QTextLine q = y->lineAt(i);
                    // The position behind the line's last character. Its x depends on every
                    // advance in the line and on the direction of the text, so an error in the
                    // reused shaping shows here even when the breaks are right.
                    const int end = p.textStart() + p.textLength();
                    if (p.textStart() != q.textStart() || p.textLength() != q.textLength()
                            || p.naturalTextWidth() != q.naturalTextWidth() || p.position() != q.position()
                            || p.height() != q.height() || p.cursorToX(end) != q.cursorToX(end))
                        return where + QStringLiteral("line %1").arg(i);
                }
            }
            return QString();
        };
        const auto typeAt = [&](int row, const QString &text) {
            pair.edit([&](QTextCursor &c) {
                // The last column holds only a number. Longer text in it takes width from the
                // middle column, so the long cells are broken anew although their own text hasn't
                // changed.
                c.setPosition(tableOf(*c.document())->cellAt(row, 2).lastPosition());
                c.insertText(text);
            });
            QCoreApplication::processEvents(); // the view paints
        };
        const auto erase = [&](int row, int count) {
            pair.edit([&](QTextCursor &c) {
                const int end = tableOf(*c.document())->cellAt(row, 2).lastPosition();
                c.setPosition(end - count);
                c.setPosition(end, QTextCursor::KeepAnchor);
                c.removeSelectedText();
            });
            QCoreApplication::processEvents();
        };
        // The whole comparison with pixels and hits for the short table; for the long one its lines,
        // boxes and the picture of the rows in view.
        const auto differs = [&]() -> QString {
            if (!inView)
                return layoutDifference(pair);
            QString difference = linesDiffer();
            if (difference.isEmpty())
                difference = layoutDifference(pair, false);
            // The visible part in document coordinates: the scroll position is the top, and the
            // viewport gives the height.
            const QRectF band(0, edit.verticalScrollBar()->value(), pair.ours.textWidth(), edit.viewport()->height());
            if (difference.isEmpty() && drawnDocument(pair.qt, -1, {}, 1, band) != drawnDocument(pair.ours, -1, {}, 1, band))
                difference = QStringLiteral("pixels in view");
            return difference;
        };
        QCOMPARE(linesDiffer(), QString());
        // A running count kept by the layout. The test is after one particular path, so the count
        // has to have grown by the end; equal results alone could also come from shaping
        // everything afresh.
        const int savedBefore = ours->reshapesSaved();
        for (int round = 0; round < 4; ++round) {
            typeAt(firstRow + round % 3, QStringLiteral(" 123456789"));
            QVERIFY2(linesDiffer().isEmpty(), qPrintable(QStringLiteral("wider %1: %2").arg(round).arg(linesDiffer())));
            // The text typed has ten characters, a space and nine digits. Round 1 takes back only
            // six and leaves " 123", so the change that follows meets widths other than those at
            // the start.
            erase(firstRow + round % 3, round == 1 ? 6 : 10);
            QVERIFY2(linesDiffer().isEmpty(), qPrintable(QStringLiteral("narrower %1: %2").arg(round).arg(linesDiffer())));
            if (round != 1)
                continue;
            // Made once, between round 1 and round 2, so shaping has been kept before it and is
            // used again after it. The last two rounds then show whether anything outdated was
            // kept.
            switch (change) {
            case 1:
                pair.edit([&](QTextCursor &c) {
                    // A right-to-left word put into left-to-right text divides a run that was
                    // shaped as one, in a row other than the one just typed in.
                    c.setPosition(tableOf(*c.document())->cellAt(firstRow + 2, 1).firstPosition() + 12);
                    c.insertText(QStringLiteral("inserted وسط words "));
                });
                break;
            case 2:
                pair.edit([&](QTextCursor &c) {
                    const int at = tableOf(*c.document())->cellAt(firstRow + 1, 1).firstPosition();
                    c.setPosition(at + 3);
                    c.setPosition(at + 40, QTextCursor::KeepAnchor);
                    QTextCharFormat format;
                    format.setFontPointSize(16);
                    // A percentage by default, so the letters stand 130% as far apart. With the
                    // larger size as well, every advance in the range changes while the characters
                    // stay the same.
                    format.setFontLetterSpacing(130);
                    c.mergeCharFormat(format);
                });
                break;
            case 3:
                for (QTextDocument *document : {&pair.qt, &pair.ours})
                    document->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 12));
                break;
            case 4:
                for (QTextDocument *document : {&pair.qt, &pair.ours}) {
                    QTextOption option = document->defaultTextOption();
                    option.setFlags(option.flags() | QTextOption::ShowTabsAndSpaces);
                    // Design metrics change the advances, and the flag makes spaces and tabs
                    // visible. Neither touches the text, so kept shaping has to be dropped because
                    // of the option alone.
                    option.setUseDesignMetrics(true);
                    document->setDefaultTextOption(option);
                }
                break;
            case 5:
                pair.edit([&](QTextCursor &c) {
                    c.setPosition(tableOf(*c.document())->cellAt(firstRow + 4, 1).firstPosition());
                    QTextBlockFormat format;
                    // Row 4 has neither a direction nor an alignment of its own in the HTML, so
                    // this really turns the cell round.
                    format.setLayoutDirection(Qt::RightToLeft);
                    c.mergeBlockFormat(format);
                });
                break;
            default:
                break;
            }
            QCoreApplication::processEvents();
            QCOMPARE(differs(), QString());
        }
        // The path ran: cells were broken into lines again from their kept shaping.
        QVERIFY(ours->reshapesSaved() > savedBefore);
        QCOMPARE(differs(), QString());
    }

    // A long table lays out its rows when they are needed: asked for, hit, drawn or reached by the
    // background pass. A key that widens a column leaves every row to be wrapped again the same way.
    // Whatever is asked for in order from the top is where Qt's layout puts it, and once every row
    // is laid out the size and the pixels are Qt's.
    void documentLayoutLaysOutLongTablesByRows()
    {
        QString html = QStringLiteral("<p>before the table</p><table border=1 cellpadding=2>");
        for (int r = 0; r < 70; ++r)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td valign=middle>%3</td></tr>")
                            .arg(r)
                            .arg(QStringLiteral("words that wrap in the middle column ").repeated(1 + r % 3))
                            .arg(r * 7 % 100);
        html += QStringLiteral("</table><p>after the table</p>");
        LayoutPair pair(html);
        QAbstractTextDocumentLayout *qt = pair.qt.documentLayout();
        QAbstractTextDocumentLayout *ours = pair.ours.documentLayout();
        // A guarded pointer, because a hand-over to Qt's layout deletes this one. The test can
        // then report a null pointer where a plain one would dangle.
        QPointer<EditorDocumentLayout> layout = qobject_cast<EditorDocumentLayout *>(ours);
        QVERIFY(layout);
        QVERIFY(!layout->isLayoutFinished()); // the rows wait
        (void)pair.qt.pageCount();
        auto *qtTable = qobject_cast<QTextTable *>(pair.qt.rootFrame()->childFrames().first());
        auto *ourTable = qobject_cast<QTextTable *>(pair.ours.rootFrame()->childFrames().first());
        QVERIFY(qtTable && ourTable);
        const auto cellBlock = [](QTextTable *table, int row, int column) {
            return table->document()->findBlock(table->cellAt(row, column).firstPosition());
        };
        // Goes through the paragraphs from the top and asks the editor's layout for each box in
        // turn. Each question makes sure of one more row, so by the end every row has been laid
        // out.
        const auto sameRectsInOrder = [&]() -> QString {
            for (QTextBlock a = pair.qt.begin(), b = pair.ours.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
                if (qt->blockBoundingRect(a) != ours->blockBoundingRect(b))
                    return QStringLiteral("paragraph %1").arg(a.blockNumber());
            }
            return QString();
        };
        // A far row asked for alone is wrapped at its column's width.
        QCOMPARE(ours->blockBoundingRect(cellBlock(ourTable, 65, 1)).size(),
                qt->blockBoundingRect(cellBlock(qtTable, 65, 1)).size());
        // Row 65 was compared by size alone, since its top depends on the rows above it, which
        // were still waiting. Asked for in order, the boxes have to agree in their positions too.
        QCOMPARE(sameRectsInOrder(), QString());
        QCOMPARE(ours->documentSize(), qt->documentSize());
        QVERIFY(layout->isLayoutFinished());

        // Digits that widen the last column narrow the middle one.
        const auto widen = [&](const QString &digits) {
            // The number goes to the end of row 35's last cell and needs more width than any other
            // number in that column, so the column grows and the middle one has to give way.
            pair.edit([&](QTextCursor &c) {
                c.setPosition(qobject_cast<QTextTable *>(c.document()->rootFrame()->childFrames().first())
                                      ->cellAt(35, 2)
                                      .lastPosition());
                c.insertText(digits);
            });
        };
        widen(QStringLiteral("1234567890"));
        QVERIFY(!layout->isLayoutFinished());
        // A cursor going to the end of a far row's first line finds that row wrapped anew.
        for (const int row : {60, 10}) {
            // Moving to the end of a line reads the breaks of that paragraph. A row that still had
            // its lines from the old width would send the cursor elsewhere. Row 60 comes before
            // row 10, so the rows between are still waiting.
            QTextCursor a(&pair.qt);
            QTextCursor b(&pair.ours);
            a.setPosition(qtTable->cellAt(row, 1).firstPosition());
            b.setPosition(ourTable->cellAt(row, 1).firstPosition());
            a.movePosition(QTextCursor::EndOfLine);
            b.movePosition(QTextCursor::EndOfLine);
            QCOMPARE(b.position(), a.position());
        }
        // Hits from the top lay out the rows they reach, each where Qt's layout has it.
        const QSizeF size = qt->documentSize();
        // Hits on a grid from above the document to below it, row by row downwards. Nothing forces
        // the layout to finish here; the hits have to bring in each row they reach, at its right
        // place.
        for (qreal y = -2; y < size.height() + 4; y += 4) {
            for (qreal x = -2; x < size.width() + 4; x += 20) {
                const int expected = qt->hitTest(QPointF(x, y), Qt::FuzzyHit);
                const int actual = ours->hitTest(QPointF(x, y), Qt::FuzzyHit);
                QVERIFY2(expected == actual, qPrintable(QStringLiteral("hit at %1,%2: %3 against %4")
                                                         .arg(x).arg(y).arg(expected).arg(actual)));
            }
        }
        QCOMPARE(ours->documentSize(), qt->documentSize());
        QCOMPARE(ours->frameBoundingRect(ourTable), qt->frameBoundingRect(qtTable));

        // Wider still; then a view scrolled near the end, the rows above it asked for as a view
        // scrolling down asks, draws the rows in its band as Qt's layout does. The background pass
        // lays out the rest and reports the size it comes to.
        QSizeF reported;
        connect(ours, &QAbstractTextDocumentLayout::documentSizeChanged, this, [&reported](const QSizeF &s) { reported = s; });
        widen(QStringLiteral("12345678901234567890"));
        QVERIFY(!layout->isLayoutFinished());
        const QSizeF whole = qt->documentSize();
        // From 80% to 92.5% of the height, which leaves some rows below the band. They have to be
        // still waiting after the band is drawn.
        const QRectF band(0, whole.height() * 0.8, whole.width(), whole.height() / 8);
        // The body is empty because the condition does the work: each question for a box lays out
        // what it needs, and the loop ends at the first paragraph that reaches the band.
        for (QTextBlock b = pair.ours.begin(); b.isValid() && ours->blockBoundingRect(b).bottom() < band.top(); b = b.next()) {
        }
        // Only the band is compared. The rest of the picture is blank, and while rows are waiting
        // the two documents may differ in height, so whole pictures could differ in size.
        const auto drawnBand = [&band](QTextDocument &document) {
            return drawnDocument(document, 3, {}, 1, band).copy(band.toAlignedRect());
        };
        QCOMPARE(drawnBand(pair.ours), drawnBand(pair.qt));
        QVERIFY(!layout->isLayoutFinished()); // the rows below the band wait
        // The wait runs the event loop, which lets the background pass go on. It also ends if the
        // layout is deleted, and the check after it then fails at once instead of waiting for the
        // timeout.
        QTRY_VERIFY(!layout || layout->isLayoutFinished());
        QVERIFY(layout);
        // The size given by the signal, not one asked for: a view sets its scroll bars from the
        // signal and would keep a wrong range if the last report were off.
        QCOMPARE(reported, qt->documentSize());
        QCOMPARE(ours->documentSize(), qt->documentSize());
        QCOMPARE(drawnBand(pair.ours), drawnBand(pair.qt));
        QCOMPARE(layoutDifference(pair, false), QString());
    }

    // Widths that change again while rows still wait, in more columns, with a row laid out in
    // between: every paragraph a cursor reaches is wrapped as Qt's layout wraps it.
    void documentLayoutChangesWidthsAgainWhileRowsWait()
    {
        QString html = QStringLiteral("<table border=1 cellpadding=2>");
        for (int r = 0; r < 70; ++r)
            html += QStringLiteral("<tr><td>row %1 of the first column</td><td>words that wrap in the middle column</td>"
                                   "<td>%2</td></tr>")
                            .arg(r)
                            .arg(r * 7 % 100);
        html += QStringLiteral("</table><p>after the table</p>");
        // At 560 pixels the table needs no wrapping, so the first change of width affects one
        // column and the later ones more.
        LayoutPair pair(html, 560); // the table fits: each column as wide as its widest cell
        auto *layout = qobject_cast<EditorDocumentLayout *>(pair.ours.documentLayout());
        QVERIFY(layout);
        (void)pair.qt.pageCount();
        (void)pair.ours.pageCount();
        const auto tableOf = [](QTextDocument &document) {
            return qobject_cast<QTextTable *>(document.rootFrame()->childFrames().first());
        };
        const auto typeAt = [&](int row, int column, const QString &text) {
            pair.edit([&](QTextCursor &c) {
                c.setPosition(tableOf(*c.document())->cellAt(row, column).lastPosition());
                c.insertText(text);
            });
        };
        // The end of the first line of every cell, as a cursor moving there finds it.
        const auto linesDiffer = [&]() -> QString {
            QTextTable *a = tableOf(pair.qt);
            QTextTable *b = tableOf(pair.ours);
            // Goes through every cell, so waiting rows are brought in by the cursor's questions
            // one at a time. What they are wrapped at has to be the latest widths, not those in
            // force when they began to wait.
            for (int r = 0; r < a->rows(); ++r) {
                for (int c = 0; c < a->columns(); ++c) {
                    QTextCursor x(&pair.qt);
                    QTextCursor y(&pair.ours);
                    x.setPosition(a->cellAt(r, c).firstPosition());
                    y.setPosition(b->cellAt(r, c).firstPosition());
                    x.movePosition(QTextCursor::EndOfLine);
                    y.movePosition(QTextCursor::EndOfLine);
                    if (x.position() != y.position())
                        return QStringLiteral("row %1, column %2: %3 against %4").arg(r).arg(c).arg(x.position()).arg(y.position());
                }
            }
            return QString();
        };
        // Taken once and used after later edits. Those change only text inside cells, so the table
        // object stays.
        QTextTable *ours = tableOf(pair.ours);
        const auto layOutRow = [&](int row) { // as a view drawing the row asks for it
            for (int c = 0; c < ours->columns(); ++c)
                (void)layout->blockBoundingRect(pair.ours.findBlock(ours->cellAt(row, c).firstPosition()));
        };
        // 15 characters eight times over, 120 in all. The eraser below counts them back from the
        // end of the same cell, so it may run only after this text was typed there.
        const QString more = QStringLiteral(" and more words").repeated(8);
        const auto eraseMore = [&more, &tableOf](QTextCursor &c) {
            const int end = tableOf(*c.document())->cellAt(50, 2).lastPosition();
            c.setPosition(end - int(more.size()));
            c.setPosition(end, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        };
        typeAt(35, 2, QStringLiteral("1234567890")); // only the last column widens
        QVERIFY(!layout->isLayoutFinished());
        // One row is laid out at the widths of this moment, while all others keep older ones. The
        // next change then meets rows of two different ages.
        layOutRow(20);
        // Too wide for the page now: the middle column narrows too, in rows still waiting too.
        typeAt(50, 2, more);
        QVERIFY(!layout->isLayoutFinished());
        QCOMPARE(linesDiffer(), QString());
        // Takes the long text out again, so the widths go back. A row that was skipped at the
        // narrow widths has to come out right here as well.
        pair.edit(eraseMore); // both columns back
        layOutRow(20);
        typeAt(50, 2, more); // and narrower again, with one row laid out between
        QCOMPARE(linesDiffer(), QString());
        QCOMPARE(layoutDifference(pair, false), QString());
    }

    // A key that changes column widths in a table a text editor shows: the rows in view are laid
    // out at once and only what moved in them is repainted. The old picture repainted in what was
    // reported, as the view repaints it, is the new picture.
    void documentLayoutRepaintsWhatWidthsMoveInView_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("erased");
        // Decides what the check of the first column expects: with steady heights something in
        // view is left alone, and with changed heights nothing in that column is.
        QTest::addColumn<bool>("rowsStay"); // no row in view changes its height
        QTest::newRow("wider") << QStringLiteral("4") << 0 << true;
        QTest::newRow("wider by a word") << QStringLiteral(" 123456") << 0 << false;
        QTest::newRow("narrower") << QString() << 3 << true;
    }
    void documentLayoutRepaintsWhatWidthsMoveInView()
    {
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(bool, rowsStay);
        QString html = QStringLiteral("<table border=1 cellpadding=2>");
        for (int r = 0; r < 80; ++r)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                            .arg(r)
                            .arg(QStringLiteral("words of unequal length wrap in the middle column ").repeated(2 + r % 3))
                            .arg(r == 40 ? QStringLiteral("123456789") : QString::number(r * 7 % 100));
        html += QStringLiteral("</table><p>after the table</p>");
        QTextEdit edit;
        showLaidOut(edit, html, 320);
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTextDocument *document = edit.document();
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        QVERIFY(qobject_cast<EditorDocumentLayout *>(layout));
        auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().first());
        QVERIFY(table);
        const QRectF shown = layout->blockBoundingRect(document->findBlock(table->cellAt(40, 1).firstPosition()));
        // Puts row 40 about 100 pixels below the top of the view, with rows both above and below
        // it in sight.
        edit.verticalScrollBar()->setValue(int(shown.top()) - 100);
        QCoreApplication::processEvents();
        QImage picture = drawnDocument(*document, -1);
        // Lets the view take up whatever the drawing asked for before the recording starts, so the
        // region collected holds the edit's reports only.
        QCoreApplication::processEvents();
        QRegion changed;
        const QMetaObject::Connection connection = connect(layout, &QAbstractTextDocumentLayout::update, this,
                [&changed](const QRectF &rect) { changed += rect.toAlignedRect().intersected(QRect(0, 0, 1 << 20, 1 << 20)); });
        QTextCursor cursor(document);
        cursor.setPosition(table->cellAt(40, 2).lastPosition());
        if (erased > 0)
            cursor.setPosition(cursor.position() - erased, QTextCursor::KeepAnchor);
        // Inserting replaces the selection. In the narrower row the text is empty, so the call
        // only removes the three selected digits.
        cursor.insertText(typed);
        disconnect(connection);
        // The visible part in document coordinates, as the reported rectangles are. Both the
        // repaint and the comparison are limited to it, since rows out of sight may be out of
        // date.
        const QRect view(0, edit.verticalScrollBar()->value(), edit.viewport()->width(), edit.viewport()->height());
        // Something in view is left alone: a cell of the first column, whose width stays.
        bool leftAlone = false;
        // Rows 30 to 49 surround the edited one and take in the rows in view. The centre of a
        // number's cell stands for the cell, since an area reported next to it can touch its
        // edges.
        for (int r = 30; r < 50; ++r) {
            const QPoint centre = layout->blockBoundingRect(document->findBlock(table->cellAt(r, 0).firstPosition()))
                                          .toAlignedRect()
                                          .center();
            leftAlone = leftAlone || (view.contains(centre) && !changed.contains(centre));
        }
        QCOMPARE(leftAlone, rowsStay);
        const QImage expected = drawnDocument(*document, -1);
        if (picture.size() != expected.size())
            picture = picture.copy(QRect(QPoint(0, 0), expected.size()));
        {
            // As a view repaints: the region is the system clip, its bounding box the context's clip.
            picture.paintEngine()->setSystemClip(changed & view);
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), Qt::white);
            QAbstractTextDocumentLayout::PaintContext context;
            context.cursorPosition = -1;
            context.clip = (changed & view).boundingRect();
            layout->draw(&painter, context);
        }
        // Without this the old region would go on limiting whatever is painted on the picture
        // later.
        picture.paintEngine()->setSystemClip(QRegion());
        QCOMPARE(picture.copy(view), expected.copy(view));
    }

    // Rows that a key only moves up or down are moved in the view's own pixels, the rest repainted:
    // what the view then shows is what it shows when it repaints everything.
    void documentLayoutMovesRowsInTheView_data()
    {
        // The view shows the document from this distance above row 40: with 20 the row starts 20
        // pixels below the top, and with -120 it starts 120 above the view, out of sight or partly
        // so.
        QTest::addColumn<int>("viewTop"); // where row 40 lies in the view (its top; negative: above it)
        QTest::addColumn<QString>("start"); // row 40's last cell, the widest of its column
        QTest::addColumn<QString>("typed"); // keys at its end
        QTest::addColumn<int>("erased"); // backspaces there
        QTest::addColumn<bool>("byCursor"); // typed by a cursor of its own, the view's cursor selecting in row 44
        QTest::addColumn<bool>("mustMove"); // some row in view only moves
        const QString digits = QStringLiteral("123456789");
        QTest::newRow("rows grow below the edited one") << 20 << digits << QStringLiteral(" 1234 5678") << 0 << false << true;
        QTest::newRow("rows shrink below the edited one")
                << 20 << QStringLiteral("123456789 123456789 1234") << QString() << 12 << false << true;
        // Growing at 250 pixels down a view about 360 high, the row pushes all rows below it out
        // of sight, so no row is expected to have been moved.
        QTest::newRow("edited row grows past the bottom") << 250 << digits << QStringLiteral(" 123456").repeated(6) << 0
                                                           << false << false;
        QTest::newRow("edited row above the view, a selection in it")
                << -120 << digits << QStringLiteral(" 1234 5678") << 0 << true << true;
    }
    void documentLayoutMovesRowsInTheView()
    {
        QFETCH(int, viewTop);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(bool, byCursor);
        QFETCH(bool, mustMove);
        QString html = QStringLiteral("<p>before the table</p><table border=1 cellpadding=2>");
        for (int r = 0; r < 80; ++r)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                            .arg(r)
                            .arg(r % 3 == 0 ? QStringLiteral("short")
                                            : QStringLiteral("words of unequal length wrap in the middle column ").repeated(1 + r % 4))
                            .arg(r == 40 ? start : QString::number(r * 7 % 100));
        html += QStringLiteral("</table><p>after the table</p>");
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0); // the cursor stays drawn
        // A guard and not a last line, because a failed check leaves the function early and the
        // flash time belongs to the whole application.
        const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
        QTextEdit edit;
        showLaidOut(edit, html, 360);
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTextDocument *document = edit.document();
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        QVERIFY(qobject_cast<EditorDocumentLayout *>(layout));
        auto *table = qobject_cast<QTextTable *>(document->rootFrame()->childFrames().first());
        QVERIFY(table);
        // The box of a cell's first paragraph. Asking for it lays out a waiting row, so the
        // question itself changes the state of the layout.
        const auto cellRect = [&](int row, int column) {
            return layout->blockBoundingRect(document->findBlock(table->cellAt(row, column).firstPosition()));
        };
        QTextCursor cursor(document);
        cursor.setPosition(table->cellAt(40, 2).lastPosition());
        if (byCursor) {
            QTextCursor selecting(document);
            selecting.setPosition(table->cellAt(44, 1).firstPosition() + 6);
            selecting.setPosition(table->cellAt(44, 1).firstPosition() + 30, QTextCursor::KeepAnchor);
            edit.setTextCursor(selecting);
        } else {
            edit.setTextCursor(cursor);
        }
        // A row top of 2000 with 20 asked for scrolls to 1980, and with -120 to 2120.
        edit.verticalScrollBar()->setValue(int(cellRect(40, 0).top()) - viewTop);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Adds up the regions of the viewport's paint events, in the viewport's coordinates. It
        // returns false, so the events go on and the view paints as usual.
        struct PaintWatch : QObject
        {
            QRegion painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } watch;
        // Installed only after the first paints have been handled, so showing and scrolling the
        // view are not counted.
        edit.viewport()->installEventFilter(&watch);
        // What the view holds against what it holds repainted whole.
        const auto differs = [&]() -> QString {
            const QPoint at = edit.viewport()->mapTo(&edit, QPoint(0, 0));
            const QSize size = edit.viewport()->size();
            // On a slow machine the background pass may have asked for a repaint that is still
            // queued: the view is compared once what it asked for is painted.
            QCoreApplication::sendPostedEvents();
            const auto shown = [&] {
                // Reads the pixels the screen holds. Grabbing the widget would have it paint
                // itself anew, and wrongly moved pixels would disappear before they could be seen.
                return edit.screen()->grabWindow(edit.winId(), at.x(), at.y(), size.width(), size.height()).toImage();
            };
            // The order is the test: first what the partial painting left, then a full repaint,
            // then the same area again. Any pixel that differs was moved wrongly or not repainted.
            const QImage partly = shown();
            edit.viewport()->repaint();
            const QImage whole = shown();
            if (partly.isNull() || partly.size() != whole.size())
                return QStringLiteral("no picture of the view");
            // Compared in device pixels, so the message gives the exact place at any pixel ratio.
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    if (partly.pixel(x, y) != whole.pixel(x, y))
                        return QStringLiteral("the view differs from its full repaint at device pixel %1,%2").arg(x).arg(y);
                }
            }
            return QString();
        };
        // One key or edit and its paint; whether a row in view only moved and kept its pixels (the
        // cell of its number was not repainted).
        bool moved = false;
        QString difference;
        const auto step = [&](const std::function<void()> &change) {
            // Every row laid out first (rows a key leaves waiting are laid out in the background).
            (void)document->pageCount();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const int scrolled = edit.verticalScrollBar()->value();
            const QRect view(0, scrolled, edit.viewport()->width(), edit.viewport()->height());
            // Rows in view and their boxes before the change, copied so that the layout can't
            // alter them. Comparing tops afterwards shows which rows moved.
            std::vector<std::pair<int, QRectF>> inView;
            for (int r = 0; r < 80; ++r) {
                if (view.intersects(cellRect(r, 0).toAlignedRect()))
                    inView.emplace_back(r, cellRect(r, 0));
            }
            watch.painted = QRegion();
            change();
            QCoreApplication::processEvents();
            // Copied before the comparison below, which repaints the whole viewport and would add
            // all of it to the watch.
            const QRegion painted = watch.painted;
            if (difference.isEmpty())
                difference = differs();
            // Once the view has scrolled, the offset kept from before no longer fits, so such a
            // step doesn't count for moved rows. Its picture has been compared already.
            if (edit.verticalScrollBar()->value() != scrolled)
                return; // the view scrolled to the cursor
            // Only rows that were in view are asked for: the rows above it wait.
            for (const auto &[r, was] : inView) {
                const QRectF now = cellRect(r, 0);
                // From document to viewport coordinates, as the painted region uses them. The
                // scroll position is the same before and after at this point.
                const QPoint centre = now.center().toPoint() - QPoint(0, scrolled);
                // A row counts as moved when its top changed, its centre is still in view and that
                // centre was not painted. Row 40 is left out, as it is the one edited.
                if (r != 40 && now.top() != was.top() && edit.viewport()->rect().contains(centre))
                    moved = moved || !painted.contains(centre);
            }
        };
        if (byCursor)
            step([&] { cursor.insertText(typed); });
        for (int i = 0; i < erased; ++i)
            step([&] { QTest::keyClick(&edit, Qt::Key_Backspace); });
        // Typed a key at a time, with a comparison after each one, since every key may wrap the
        // cell or change the width by itself. With its own cursor the whole text goes in at once
        // above instead.
        for (const QChar c : typed) {
            if (!byCursor)
                step([&] { QTest::keyClick(&edit, c.toLatin1()); });
        }
        QCoreApplication::processEvents();
        edit.viewport()->removeEventFilter(&watch);
        // The lambda only records the first difference, and it is checked here: a failing QCOMPARE
        // inside the lambda would leave the lambda and not the test.
        QCOMPARE(difference, QString());
        if (mustMove)
            QVERIFY(moved);

    }

    // Content the editor's layout does not lay out goes back to Qt's layout, which then draws it.
    void documentLayoutHandsOverToQt_data()
    {
        QTest::addColumn<QString>("html");
        // Picks the edit that brings in what the editor's layout doesn't take; 0 means the HTML
        // already has it.
        QTest::addColumn<int>("change");
        QTest::newRow("dotted table inserted") << QStringLiteral("<p>one</p><p>two</p>") << 1;
        QTest::newRow("table inserted into a cell") << QStringLiteral("<table border=1><tr><td>a</td></tr></table>") << 4;
        QTest::newRow("table's borders collapsed") << QStringLiteral("<table border=1><tr><td>a</td></tr></table>") << 5;
        QTest::newRow("check-box list inserted") << QStringLiteral("<p>one</p>") << 2;
        QTest::newRow("page height set") << QStringLiteral("<p>one</p>") << 3;
        QTest::newRow("floating picture") << QStringLiteral("<p><img src='pic.png' align=left>float</p>") << 0;
        QTest::newRow("nested table") << QStringLiteral(
                "<table border=1><tr><td>a</td><td><table border=1><tr><td>b</td></tr></table></td></tr></table>")
                                      << 0;
        QTest::newRow("cell with a border of its own") << QStringLiteral(
                "<table><tr><td style='border-style:dashed; border-width:2px'>a</td></tr></table>")
                                                       << 0;
        QTest::newRow("page background") << QStringLiteral("<body bgcolor=#ffcc00><p>one</p></body>") << 0;
    }
    void documentLayoutHandsOverToQt()
    {
        QFETCH(QString, html);
        QFETCH(int, change);
        LayoutPair pair(html);
        if (change == 0) {
            QTextDocument document;
            document.setHtml(html);
            // A document with such content from the start is refused before any layout is put in.
            // The pair above puts the layout in regardless, which is the other way into the
            // hand-over.
            QVERIFY(!EditorDocumentLayout::canLayOut(&document));
            QVERIFY(!EditorDocumentLayout::install(&document));
        }
        // Each branch makes its change in both documents, so Qt's half shows what the editor's
        // half has to look like after the hand-over.
        pair.edit([change](QTextCursor &c) {
            c.movePosition(QTextCursor::End);
            if (change == 1) {
                QTextTableFormat format;
                format.setBorder(2);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Dotted);
                c.insertTable(2, 2, format);
            } else if (change == 4) {
                // The first position inside the table is in its first cell, so the new table is
                // nested in it. The cursor stood at the end of the document, outside the table.
                c.setPosition(c.document()->rootFrame()->childFrames().first()->firstPosition());
                c.insertTable(1, 1);
            } else if (change == 5) {
                QTextTable *table = qobject_cast<QTextTable *>(c.document()->rootFrame()->childFrames().first());
                QTextTableFormat format = table->format();
                format.setBorderCollapse(true);
                table->setFormat(format);
            } else if (change == 2) {
                QTextBlockFormat format;
                format.setMarker(QTextBlockFormat::MarkerType::Checked);
                c.insertBlock(format);
                c.insertText(QStringLiteral("done"));
            } else if (change == 3) {
                c.document()->setPageSize(QSizeF(400, 300));
            }
        });
        // The hand-over is queued and takes place from the event loop, so it has to be waited for.
        // Right after the edit the editor's layout is still in charge.
        QTRY_VERIFY(!qobject_cast<EditorDocumentLayout *>(pair.ours.documentLayout()));
        // Typing after the change of layout shows that the new one is connected to the document.
        // Without that its size and picture would be those of the old text.
        pair.edit([](QTextCursor &c) { c.insertText(QStringLiteral("typed")); });
        QCOMPARE(pair.ours.toPlainText(), pair.qt.toPlainText());
        (void)pair.qt.pageCount();
        (void)pair.ours.pageCount();
        QCOMPARE(pair.ours.documentLayout()->documentSize(), pair.qt.documentLayout()->documentSize());
        QCOMPARE(drawnDocument(pair.ours, 2), drawnDocument(pair.qt, 2));
    }

    // An application that puts a layout of its own on the document while a hand-over waits keeps it.
    void documentLayoutReplacedBeforeItsHandOver()
    {
        QTextDocument document;
        document.setTextWidth(300);
        QVERIFY(EditorDocumentLayout::install(&document));
        QTextTableFormat collapsed;
        collapsed.setBorderCollapse(true); // a table Qt's layout lays out
        QTextCursor(&document).insertTable(1, 1, collapsed);
        auto *editorLayout = qobject_cast<EditorDocumentLayout *>(document.documentLayout());
        // Both at once: the editor's layout is still installed, and it has already asked to be
        // replaced. The test needs exactly this state.
        QVERIFY(editorLayout && editorLayout->handsOver());
        auto *own = new QPlainTextDocumentLayout(&document);
        document.setDocumentLayout(own); // deletes the editor's layout
        // Gives the queued hand-over its turn. Its layout is gone by now, so nothing may put Qt's
        // layout in place of the application's.
        QCoreApplication::processEvents();
        QCOMPARE(document.documentLayout(), own);
    }

    // Hostile numbers in the formats and the page: no crash, no hang, finite sizes.
    void documentLayoutTakesHostileNumbers_data()
    {
        QTest::addColumn<qreal>("value");
        // Tells which layout is expected once events have run. The negative values and NaN go to
        // Qt's layout, while the large positive ones are kept by the editor's.
        QTest::addColumn<bool>("staysWithTheEditor"); // else Qt's layout takes what would overlap
        QTest::newRow("NaN") << qQNaN() << false;
        QTest::newRow("+inf") << qInf() << true;
        QTest::newRow("-inf") << -qInf() << false;
        QTest::newRow("huge") << 1e300 << true;
        QTest::newRow("-huge") << -1e300 << false;
    }
    void documentLayoutTakesHostileNumbers()
    {
        QFETCH(qreal, value);
        QFETCH(bool, staysWithTheEditor);
        QTextDocument document;
        document.setTextWidth(300);
        QVERIFY(EditorDocumentLayout::install(&document));
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("first paragraph with some words"));
        // The value goes into three fields of one paragraph, and an indent of 3 multiplies the
        // indent width set further down, so one row covers sums and products of extreme numbers.
        QTextBlockFormat format;
        format.setLeftMargin(value);
        format.setRightMargin(value);
        format.setTextIndent(value);
        format.setIndent(3);
        cursor.insertBlock(format);
        cursor.insertText(QStringLiteral("margins"));
        QTextBlockFormat lines;
        lines.setLineHeight(value, QTextBlockFormat::LineDistanceHeight);
        lines.setTopMargin(value);
        lines.setBottomMargin(value);
        cursor.insertBlock(lines);
        cursor.insertText(QStringLiteral("line height"));
        QTextImageFormat picture;
        // No such picture exists, so its size comes from the format alone, and that is the hostile
        // value.
        picture.setName(QStringLiteral("missing.png"));
        picture.setWidth(value);
        picture.setHeight(value);
        cursor.insertBlock();
        cursor.insertImage(picture);
        cursor.insertText(QStringLiteral("after the picture"));
        document.setIndentWidth(value);
        // Laid out to the end first: on a slow machine the first part's time budget may leave the
        // hostile paragraphs to the background pass, and the hand-over they ask for is queued.
        (void)document.pageCount();
        QCoreApplication::processEvents();
        // Checked only after events have run, when a waiting hand-over has taken place. The rest
        // of the test uses whichever layout is in charge now.
        QCOMPARE(bool(qobject_cast<EditorDocumentLayout *>(document.documentLayout())), staysWithTheEditor);
        (void)document.pageCount();
        const QSizeF size = document.documentLayout()->documentSize();
        QVERIFY(std::isfinite(size.width()) && std::isfinite(size.height()));
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, 0, 300, 200);
            document.documentLayout()->draw(&painter, context);
        }
        // Points in the text, far outside it, and at no place at all. A fuzzy hit promises a
        // position for each, and that position has to lie inside the document, as callers put a
        // cursor there.
        for (const QPointF &point : {QPointF(5, 5), QPointF(150, 100), QPointF(-1e9, 1e9), QPointF(qQNaN(), qQNaN())}) {
            const int position = document.documentLayout()->hitTest(point, Qt::FuzzyHit);
            QVERIFY(position >= 0 && position < document.characterCount());
        }
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QRectF box = document.documentLayout()->blockBoundingRect(block);
            QVERIFY(std::isfinite(box.y()) && std::isfinite(box.height()));
        }
    }

    // Hostile numbers in a table's formats: the editor's layout keeps the table (Qt's own layout does
    // not come back from some of them) and counts them as nothing or as a million pixels; a table too
    // wide for its page is laid out as Qt's layout lays it out.
    void documentLayoutTakesHostileTableNumbers_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<bool>("likeQt"); // else Qt's layout is not asked
        QTest::newRow("NaN") << qQNaN() << false;
        QTest::newRow("+inf") << qInf() << false;
        QTest::newRow("-inf") << -qInf() << false;
        QTest::newRow("huge") << 1e300 << false;
        QTest::newRow("negative") << -3.0 << false;
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("wider than the page") << 100.0 << true; // three columns of 500 px at least
    }
    void documentLayoutTakesHostileTableNumbers()
    {
        QFETCH(qreal, value);
        QFETCH(bool, likeQt);
        LayoutPair pair(QStringLiteral("<p>before</p><p>after</p>"));
        // Position 6 is the end of "before", so the table lands between the two paragraphs. The
        // same value goes into border, spacing, padding, margin and widths, so they act together.
        const auto insert = [value](QTextCursor &c) {
            c.setPosition(6);
            QTextTableFormat format;
            format.setBorder(value);
            format.setCellSpacing(value);
            format.setCellPadding(value);
            format.setMargin(value);
            format.setWidth(QTextLength(QTextLength::FixedLength, value));
            // One column of each kind: fixed, a share of the table, and free. Each is worked out
            // in a different way, so the value reaches all three.
            format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, value),
                    QTextLength(QTextLength::PercentageLength, value), QTextLength()});
            QTextTable *table = c.insertTable(2, 3, format);
            table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("cell"));
            table->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("another cell"));
            QTextTableCellFormat cell;
            cell.setPadding(value);
            // One cell has padding of its own, which is read from the cell and not from the
            // table's format.
            table->cellAt(1, 1).setFormat(cell);
        };
        // Only harmless values go into Qt's document. For the others the pair's first half stays
        // as it was and is never asked to lay out the table.
        if (likeQt) {
            pair.edit(insert);
            QCOMPARE(layoutDifference(pair), QString());
            return;
        }
        QTextCursor cursor(&pair.ours);
        insert(cursor);
        QCoreApplication::processEvents();
        auto *layout = qobject_cast<EditorDocumentLayout *>(pair.ours.documentLayout());
        // Checked after the event loop has run, so a queued hand-over would have taken place. The
        // editor's layout has to be in charge still and must not be waiting to leave.
        QVERIFY(layout && !layout->handsOver());
        (void)pair.ours.pageCount();
        const QSizeF size = layout->documentSize();
        QVERIFY(std::isfinite(size.width()) && std::isfinite(size.height()) && size.height() > 0);
        // Finite is not enough: numbers just as unusable could come from adding huge values.
        // Counted as at most a million pixels each, the handful in this table stay far below this
        // limit.
        QVERIFY(size.width() < 1e9 && size.height() < 1e9); // no overflow
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, 0, 400, 300);
            context.cursorPosition = 3;
            context.selections = selectionsIn(pair.ours);
            layout->draw(&painter, context);
        }
        // The last point has no x but a good y, so a row can be found while no column can.
        for (const QPointF &point : {QPointF(5, 5), QPointF(150, 40), QPointF(-1e9, 1e9), QPointF(qQNaN(), 3)}) {
            const int position = layout->hitTest(point, Qt::FuzzyHit);
            QVERIFY(position >= 0 && position < pair.ours.characterCount());
        }
        for (QTextBlock block = pair.ours.begin(); block.isValid(); block = block.next()) {
            const QRectF box = layout->blockBoundingRect(block);
            QVERIFY(std::isfinite(box.y()) && std::isfinite(box.height()));
        }
    }

    // Keys typed while the rest of a long document is still being laid out hold the background pass
    // back only for a moment: it goes on by itself and ends where Qt's layout ends.
    void documentLayoutFinishesWhileTyping()
    {
        QString html;
        for (int i = 0; i < 6000; ++i)
            html += QStringLiteral("<p>Paragraph %1 of a long document, with words enough to wrap at the width "
                                   "of the page.</p>")
                            .arg(i);
        LayoutPair pair(html);
        // Guarded, as a hand-over would delete the layout while the test is waiting for it.
        QPointer<EditorDocumentLayout> layout = qobject_cast<EditorDocumentLayout *>(pair.ours.documentLayout());
        QVERIFY(layout);
        // The rest of the test means something only if the document is long enough to be left
        // unfinished at this point.
        QVERIFY(!layout->isLayoutFinished());
        // Five keys at the start of the text, each followed by one turn of the event loop, so the
        // background pass is interrupted several times by changes above the part it has reached.
        for (int i = 0; i < 5; ++i) {
            pair.edit([](QTextCursor &c) {
                c.setPosition(3);
                c.insertText(QStringLiteral("typed "));
            });
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!layout || layout->isLayoutFinished(), 30000);
        // When the layout is gone, the message names the class that took its place.
        QVERIFY2(layout, pair.ours.documentLayout()->metaObject()->className());
        (void)pair.qt.pageCount();
        QCOMPARE(layout->documentSize(), pair.qt.documentLayout()->documentSize());
    }

    // The window types into the editor's layout, after New and after opening a file too; a file
    // with a table in a table is laid out by Qt's layout, and the next plain file by the editor's again.
    void documentLayoutInTheWindow()
    {
        MainWindow w;
        QVERIFY(shown(w));
        QTextEdit *edit = editor(w);
        QVERIFY(qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        QString html;
        for (int i = 0; i < 3000; ++i)
            html += QStringLiteral("<p>Paragraph %1 of a long document.</p>").arg(i);
        edit->setHtml(html);
        (void)edit->document()->pageCount();
        QCoreApplication::processEvents();
        const QTextBlock last = edit->document()->lastBlock();
        // Read after the layout has been taken to its end, so it is the final place of the last
        // paragraph and the difference below comes from the key alone.
        const qreal lastTop = edit->document()->documentLayout()->blockBoundingRect(last).top();
        QTextCursor start(edit->document());
        // Return after the first letter splits the first paragraph in two. Both parts still take
        // one line, so the document grows by exactly one paragraph of the usual height.
        start.setPosition(1);
        edit->setTextCursor(start);
        QTest::keyClick(edit, Qt::Key_Return);
        const QTextBlock second = edit->document()->findBlockByNumber(1);
        const qreal moved = edit->document()->documentLayout()->blockBoundingRect(last).top() - lastTop;
        // One more paragraph of the same kind above: the last one moves by its height and margin.
        const qreal expected = edit->document()->documentLayout()->blockBoundingRect(second).top()
                - edit->document()->documentLayout()->blockBoundingRect(edit->document()->firstBlock()).top();
        // The distance from the first paragraph's top to the second's is one height with its
        // margin. If the layout had carried the shift only part of the way down, the last
        // paragraph would have moved by another amount.
        QCOMPARE(moved, expected);
        QTest::keyClicks(edit, QStringLiteral("typed"));
        QCOMPARE(edit->document()->findBlockByNumber(1).text().left(5), QStringLiteral("typed"));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file is closed when the lambda returns, so its contents are on disk before the
        // window opens it. If it can't be written, the returned name leads to a failing load.
        const auto file = [&folder](const QString &name, const QString &content) {
            QFile out(folder.filePath(name));
            if (out.open(QFile::WriteOnly))
                out.write(content.toUtf8());
            return out.fileName();
        };
        edit->document()->setModified(false);
        QVERIFY(w.loadDocument(
                file(QStringLiteral("table.html"), QStringLiteral("<table border=1><tr><td>cell</td></tr></table>"))));
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        QVERIFY(w.loadDocument(file(QStringLiteral("nested.html"),
                QStringLiteral("<table><tr><td><table><tr><td>cell</td></tr></table></td></tr></table>"))));
        QCoreApplication::processEvents();
        QVERIFY(!qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        QVERIFY(w.loadDocument(file(QStringLiteral("plain.html"), QStringLiteral("<p>plain</p>"))));
        QVERIFY(qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        edit->textCursor().insertTable(1, 1);
        QCoreApplication::processEvents();
        QVERIFY(qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        QTextCursor inCell = edit->textCursor();
        // The first position of the table lies in its cell, so this makes the nested kind that the
        // editor's layout gives up. The plain table inserted just before did not have that effect.
        inCell.setPosition(edit->document()->rootFrame()->childFrames().first()->firstPosition());
        inCell.insertTable(1, 1);
        QTRY_VERIFY(!qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        // New asks about a modified document, and no driver is here to answer. Clearing the mark
        // first lets it go straight on.
        edit->document()->setModified(false);
        w.fileNew();
        QVERIFY(qobject_cast<EditorDocumentLayout *>(edit->document()->documentLayout()));
        QTest::keyClicks(edit, QStringLiteral("new text"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("new text"));
    }

    // With the picture's header and the search box in the title row, the window title is shown
    // whole where the row has room for it, and elided only where it has not; the header stays at
    // its tabs and the search box beside the title.
    void titleKeepsItsRoom_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fits");
        for (const char *name : {"AdobePhotoshopGray", "VisualStudioBlue", "Office2013White", "Office2016Colorful",
                     "Microsoft365Dark"}) {
            // Microsoft365's search box is 320 px wide: at 1300 px the row has 46 px left for the title.
            const bool wideSearch = qstrcmp(name, "Microsoft365Dark") == 0;
            QTest::addRow("%s, 1300", name) << QString::fromLatin1(name) << 1300 << !wideSearch;
            QTest::addRow("%s, 1900", name) << QString::fromLatin1(name) << 1900 << true;
        }
    }
    void titleKeepsItsRoom()
    {
        QFETCH(QString, style);
        QFETCH(int, width);
        QFETCH(bool, fits);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(width, 640);
        QVERIFY(shown(w));
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor); // the picture's header joins the row
        RibbonTitleBarWidget *title = w.ribbonBar()->vln_d_func()->m_titleBarWidget;
        QVERIFY(title);
        // The header is added to the title row after the selection has changed, so the test waits
        // for it before measuring anything.
        QTRY_COMPARE(title->contextualTabs().size(), 1);
        QVERIFY(title->isVisible());
        const QRect header = title->contextualTabs().constFirst()->rect(title);
        const QRect titleRect = title->titleRect();
        // QRect::right() is the last pixel column inside the rectangle, so the title begins right
        // at the header's edge without a gap.
        QCOMPARE(titleRect.left(), header.right());
        const QRect search = title->searchBar()->geometry();
        QVERIFY(title->searchBar()->isVisible());
        QVERIFY2(search.left() > titleRect.right(),
                qPrintable(QStringLiteral("search box at %1, title to %2").arg(search.left()).arg(titleRect.right())));
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        // Measured in the title's own font, the same one on which the row decides whether to
        // elide. The application's default font could give another width.
        const int textWidth = metrics.horizontalAdvance(title->titleText());
        if (fits) {
            QVERIFY2(textWidth <= titleRect.width(),
                    qPrintable(QStringLiteral("%1 px of title in %2 px").arg(textWidth).arg(titleRect.width())));
            // A title that fits in its half leaves the search box centred between the two spacers.
            const int at = title->layout()->indexOf(title->searchBar());
            // The items on either side of the search box are the two spacers, the title's on the
            // left. The box is centred when they are equally wide, give or take the pixel lost
            // when an odd width is halved.
            const int titleRoom = title->layout()->itemAt(at - 1)->geometry().width();
            const int searchRoom = title->layout()->itemAt(at + 1)->geometry().width();
            if (2 * textWidth < titleRoom + searchRoom
                            - 4 * QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).averageCharWidth())
                QVERIFY2(qAbs(titleRoom - searchRoom) <= 1,
                        qPrintable(QStringLiteral("%1 against %2").arg(titleRoom).arg(searchRoom)));
        } else {
            // The other case has to be a real one: the text doesn't fit, and still some room is
            // left for its shortened form.
            QVERIFY(textWidth > titleRect.width());
            QVERIFY(titleRect.width() > 0);
        }
        editor(w)->document()->setModified(false);
        QApplication::setStyle(QStringLiteral("fusion"));
    }

    void popularPageScreenshots_data()
    {
        addShippedStyleRows();
    }

    void popularPageScreenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        QVERIFY(shown(w));
        RibbonPopularPage *page = openPopularPage(w);
        QVERIFY(page);
        RibbonCustomizeDialog *dialog = w.ribbonBar()->customizeDialog();
        QTest::qWait(100);
        const QImage shot = dialog->grab().toImage();
        QVERIFY(drawnShare(shot) > 0.01);
        const qreal ratio = shot.devicePixelRatio();
        const QList<QWidget *> texts = {page->m_ui.labelTitle, page->m_ui.labelTheme, page->m_ui.labelAccentColor,
                page->m_ui.labelBackgroundImage, page->m_ui.comboBoxTheme, page->m_ui.comboBoxBackground,
                page->m_colorPicker};
        for (QWidget *widget : texts) {
            // The colour picker has no object name, so it gets one for the messages.
            const QString name = widget->objectName().isEmpty() ? QStringLiteral("picker") : widget->objectName();
            // Nothing clipped: each widget has the room its text asks for.
            QVERIFY2(widget->sizeHint().height() <= widget->height(),
                    qPrintable(QStringLiteral("%1: %2 px high, needs %3")
                                       .arg(name)
                                       .arg(widget->height())
                                       .arg(widget->sizeHint().height())));
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            }
            // One pixel is left off on each side, so that a neighbour or the widget's own edge
            // isn't taken for its background.
            const QRect logical(widget->mapTo(dialog, QPoint(1, 1)), widget->size() - QSize(2, 2));
            // The picture is in device pixels and the widgets are in logical ones. At ratio 2 an
            // area at 10,20 of 98 by 28 is read at 20,40 with 196 by 56.
            const QRect physical((QPointF(logical.topLeft()) * ratio).toPoint(), logical.size() * ratio);
            QColor background;
            const double contrast = labelContrast(shot, physical, &background);
            // 3:1 is the WCAG level for large text. It is lower than the level asked of selected
            // text above, and the message names the widget, the ratio and the background found.
            QVERIFY2(contrast >= 3.0,
                    qPrintable(QStringLiteral("%1 reads at %2:1 on %3")
                                       .arg(name)
                                       .arg(contrast, 0, 'f', 2)
                                       .arg(background.name())));
        }
        // The dialog was made before the style went in: its page names still fit the list.
        auto *pageList = dialog->findChild<QListWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pageList);
        // Item views put the focus frame margin plus one pixel on each side of their text, so a
        // frame margin of 2 makes 6 in all. Without it a name could seem to fit and still be
        // elided.
        const int margin = 2 * (pageList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pageList) + 1);
        for (int row = 0; row < pageList->count(); ++row) {
            const QString name = pageList->item(row)->text();
            QVERIFY2(pageList->viewport()->width() >= pageList->fontMetrics().horizontalAdvance(name) + margin,
                    qPrintable(name));
        }
        QVERIFY(!SampleHarness::saveScreenshot(shot, QStringLiteral("RibbonEditorSample-%1-popular").arg(style))
                         .isEmpty());
        dialog->reject();
        editor(w)->document()->setModified(false);
    }

#ifdef VORLIN_EDITOR_GALLERY
    void popularPageGallery_data()
    {
        // The style classes the window's options offer; the Office themes with their default accent.
        QTest::addColumn<int>("index");
        // Rows carry only the index into this list, and the check later looks the style up by it,
        // so the list has to come out the same each time it is asked for.
        const QList<TestSupport::ShippedStyle> all = TestSupport::shippedStyles();
        for (int i = 0; i < all.size(); ++i) {
            const TestSupport::ShippedStyle &style = all.at(i);
            // The Office families come in several accents, of which only blue is taken. The other
            // three families are taken whole, and everything else is left out.
            const bool offered = style.family.startsWith(QLatin1String("Office"))
                    ? style.accent == QLatin1String("Blue")
                    : style.family == QLatin1String("Photoshop") || style.family == QLatin1String("VisualStudio2019")
                            || style.family == QLatin1String("Microsoft365");
            if (offered)
                QTest::newRow(qPrintable(style.name())) << i;
        }
    }

    void popularPageGallery()
    {
        QFETCH(int, index);
        TestSupport::GalleryCase page;
        page.widget = QStringLiteral("RibbonPopularPage");
        page.state = QStringLiteral("normal");
        // The page is made on its own, without the dialog around it, so it stands on the style's
        // plain window colour. The exception below comes from that.
        page.create = [] { return new RibbonPopularPage(nullptr); };
        page.size = QSize(600, 380);
        // Looks that are meant to be so.
        const QList<TestSupport::GalleryException> exceptions = {
                {"editor-VisualStudio2019-Blue-dpr[12]\\|RibbonPopularPage\\|normal\\|contrast\\|.*",
                        "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5C6A98 (2.75:1) is the "
                        "theme's "
                        "own palette for a window of its own; inside the customize dialog the page reads on the "
                        "dialog's "
                        "light panel"},
        };
        TestSupport::verifyShippedStyleGallery(index, QStringLiteral("editor"), {page}, exceptions, {});
    }

#endif
    void screenshots_data()
    {
        addShippedStyleRows();
    }

    void screenshots()
    {
        QFETCH(QString, style);
        MainWindow w;
        w.applyStyleByName(style);
        w.resize(1300, 640);
        QVERIFY(shown(w));
        // The start document has a picture, and selecting it shows the contextual page, so the
        // loop below covers that page as well as the fixed ones.
        const int at = imagePosition(editor(w)->document());
        QTextCursor cursor(editor(w)->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor(w)->setTextCursor(cursor); // the contextual page shows too
        for (int page = 0; page < w.ribbonBar()->pageCount(); ++page) {
            if (!w.ribbonBar()->page(page)->isVisible())
                continue;
            // The switch needs time before the picture is taken, as the new page has to be laid
            // out and painted first.
            w.ribbonBar()->setCurrentPageIndex(page);
            QTest::qWait(200);
            const QImage shot = w.grab().toImage();
            QVERIFY(drawnShare(shot) > 0.01);
            // The tabs are found by class name among all the ribbon's children, and those of
            // hidden pages are passed over. Every visible tab is checked on every page, so each
            // one is seen both selected and not.
            for (QWidget *tab : w.ribbonBar()->findChildren<QWidget *>()) {
                if (!tab->inherits("Vorlin::RibbonTab") || !tab->isVisible())
                    continue;
                QString why;
                QVERIFY2(tabLabelReads(shot, &w, tab, &why), qPrintable(why));
            }
            QVERIFY(!SampleHarness::saveScreenshot(
                    shot, QStringLiteral("RibbonEditorSample-%1-page%2").arg(style).arg(page))
                             .isEmpty());
        }
        editor(w)->document()->setModified(false);
        QApplication::setStyle(QStringLiteral("fusion"));
    }
};

QTEST_MAIN(tst_RibbonEditorSample)
#include "tst_ribboneditorsample.moc"
