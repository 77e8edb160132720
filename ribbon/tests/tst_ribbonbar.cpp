#include "ribboncustomizefixture.h"
#include "ribbontestutil.h"
#include <VorlinRibbon/RibbonQuickAccessBar.h>

#include <QtCore/QDirIterator>
#include <QtCore/QTimer>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>
#include <VorlinBase/ToggleSwitch.h>
#include <VorlinRibbon/RibbonBarCustomizePage.h>
#include <VorlinRibbon/RibbonCustomizeDialog.h>
#include <VorlinRibbon/RibbonMainWindow.h>
#include <VorlinRibbon/RibbonPageSystemRecentFileList.h>
#include <VorlinRibbon/RibbonProgressBar.h>
#include <VorlinRibbon/RibbonQuickAccessBarCustomizePage.h>
#include <VorlinRibbon/RibbonSearchBar.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonWorkspace.h>

#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage_p.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTabBar_p.h"

VORLIN_USE_NAMESPACE
using GS = RibbonControlSizeDefinition;

// A group of the given width that never reduces (size definition 0x11).
static RibbonGroup *addRigidGroup(RibbonPage *page, int width)
{
    // The control is 6 pixels narrower than the group, because the group's margins add 3 on each
    // side. A width of 1000 makes a 994-pixel control, and scrollSteps() relies on the groups then
    // measuring exactly 1000.
    RibbonGroup *group = page->addGroup(QStringLiteral("Rigid"));
    group->setSizeDefinition({});
    group->addControl(new FixedControl(QStringLiteral("c"), nullptr, QSize(width - 6, 22)));
    return group;
}

// Appends a page and puts it in a context. Neighbouring pages with the same title and the same
// non-empty name form one contextual run; with an empty name a page stays a run by itself, as
// contextualGrouping() checks.
static RibbonPage *addContextPage(RibbonBar *bar, const QString &title, const QString &context, const QString &name)
{
    RibbonPage *page = bar->addPage(title);
    page->setContextTitle(context);
    page->setContextGroupName(name);
    return page;
}

// A text the library hands to the translator, with the context it is looked up in.
struct LibraryText
{
    QString context;
    QString source;
    // Used in failure messages. A text is identified by its context and source together, so the
    // same source in two contexts makes two entries.
    QString file;
};

// Adjacent C++ string literals joined, escapes resolved.
static QString literalText(const QString &literals)
{
    // Matches one literal at a time. A backslash is consumed together with the character after it,
    // so an escaped quote does not end the literal.
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString text;
    for (auto it = piece.globalMatch(literals); it.hasNext();) {
        const QString body = it.next().captured(1);
        for (qsizetype i = 0; i < body.size(); ++i) {
            QChar c = body.at(i);
            if (c == QLatin1Char('\\') && i + 1 < body.size()) {
                c = body.at(++i);
                if (c == QLatin1Char('n'))
                    c = QLatin1Char('\n');
                else if (c == QLatin1Char('t'))
                    c = QLatin1Char('\t');
            }
            text += c;
        }
    }
    return text;
}

// Every text the library looks up, read from its sources, so that a text added later cannot be
// left out of the translation files: RibbonBar::tr_compatible looks up in the ribbon's context,
// QT_TRANSLATE_NOOP and QCoreApplication::translate name theirs (the forms'), a plain tr() uses its
// class's, the class the file is named after. The base library's switch counts too: the bar shows
// one in its title row, and the base library ships no translations of its own.
static const QList<LibraryText> &libraryTexts()
{
    // Filled by the first call and kept for the process, so the sources are read once however many
    // tests ask. The returned reference stays valid because the list is static.
    static QList<LibraryText> texts;
    if (!texts.isEmpty())
        return texts;
    // One or more literals with nothing but white space between them, captured as one piece.
    // literalText() joins them later, so a text split over several source lines is still found as
    // one text.
    const QString literals = QStringLiteral("((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)");
    const QRegularExpression ribbonContext(QStringLiteral("\\btr_compatible\\(\\s*") + literals);
    // The first capture is the context named in the call, the second the literals. Both are
    // needed, unlike in the other two patterns, where the context follows from the kind of call or
    // from the file name.
    const QRegularExpression namedContext(
            QStringLiteral("\\b(?:QT_TRANSLATE_NOOP|QCoreApplication::translate)\\(\\s*\"([^\"]+)\"\\s*,\\s*") + literals);
    // The look-behind refuses a word character or a colon in front, so neither the end of a longer
    // name nor a tr() qualified with some other class is taken. QObject::tr is listed in full
    // because its colon would otherwise rule it out.
    const QRegularExpression classContext(QStringLiteral("(?<![\\w:])(?:tr|QObject::tr|QT_TR_NOOP)\\(\\s*") + literals);
    // Keeps one entry for each pair of context and source. When a text is used in several files,
    // the entry names the file in which it was met first.
    auto add = [](const QString &context, const QString &source, const QString &file) {
        for (const LibraryText &text : qAsConst(texts)) {
            if (text.context == context && text.source == source)
                return;
        }
        texts.append({context, source, file});
    };
    QStringList paths = {QStringLiteral(VORLIN_SOURCE_DIR "/base/src/widgets/ToggleSwitch.cpp")};
    QDirIterator files(QStringLiteral(VORLIN_SOURCE_DIR "/ribbon/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    for (const QString &path : qAsConst(paths)) {
        QFile file(path);
        // A file that can't be opened adds nothing and raises no failure here. translationFiles()
        // therefore starts by asking for a few known texts, which would be missing if the sources
        // had not been read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        const QFileInfo info(path);
        for (auto it = ribbonContext.globalMatch(code); it.hasNext();)
            add(QStringLiteral("Vorlin::RibbonBar"), literalText(it.next().captured(1)), info.fileName());
        for (auto it = namedContext.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            add(match.captured(1), literalText(match.captured(2)), info.fileName());
        }
        // The base name stops at the first dot, so ToggleSwitch.cpp yields the context
        // Vorlin::ToggleSwitch. A class that uses plain tr() must live in a file of its own name
        // to be looked up correctly.
        for (auto it = classContext.globalMatch(code); it.hasNext();)
            add(QStringLiteral("Vorlin::") + info.baseName(), literalText(it.next().captured(1)), info.fileName());
    }
    return texts;
}

// Exact, case-sensitive match on both parts. translationFiles() uses it to prove that the source
// reading works and, later, that an entry of a translation file is still in use.
static bool hasLibraryText(const QString &context, const QString &source)
{
    for (const LibraryText &text : libraryTexts()) {
        if (text.context == context && text.source == source)
            return true;
    }
    return false;
}

// The access keys of a text: the letters after single ampersands ("&&" is a plain ampersand).
static QString accessKeys(const QString &text)
{
    // For "Save && &Exit" the ampersand at index 5 is followed by another one and yields nothing,
    // while the one at index 8 yields "e". Letters are lowered so that "&Add" and "&add" count as
    // the same key. An ampersand at the very end has no letter after it and is not reached.
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            keys += text.at(i + 1).toLower();
        // Steps over the character after the ampersand. Without this the second half of "&&" would
        // be read as the start of a new access key.
        ++i;
    }
    return keys;
}

// Answers every lookup with the source text between marks, so a text that reaches the screen
// without passing through the translator shows without them.
class MarkingTranslator : public QTranslator
{
public:
    // The test that reads the screen cuts the texts apart at these two characters, so they must
    // not occur in a library text or in the application's own names.
    static constexpr char16_t Open = 0x27E6;
    static constexpr char16_t Close = 0x27E7;

    // Ignores context, disambiguation and count, so a lookup succeeds whichever context it names.
    // This shows that a text was looked up at all; whether the context is the right one is checked
    // against the translation files.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // A null string tells Qt that there is no translation. Marking an empty source would put a
        // bare pair of marks on widgets that have no text.
        if (!source || !*source)
            return QString();
        return QChar(Open) + QString::fromUtf8(source) + QChar(Close);
    }
    // The base class judges by loaded translation data, and this translator has none because it
    // answers from code.
    bool isEmpty() const override { return false; }
};

// What the application's widgets and actions show: titles, tips, labels, buttons, placeholders,
// actions, and the rows of lists, trees and combo boxes.
static QStringList shownTexts()
{
    // Walks the live widgets of the whole process, hidden ones included, so pages of a dialog that
    // are not in front are read too. A widget must still exist when this is called for its texts
    // to count. Repeated texts stay in the list; empty ones are dropped at the end.
    QStringList texts;
    auto addAction = [&texts](const QAction *action) {
        texts << action->text() << action->toolTip() << action->statusTip();
    };
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        texts << widget->windowTitle() << widget->statusTip() << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            texts << label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            texts << button->text();
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            texts << edit->placeholderText();
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        } else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            // Visits the items at every depth, but reads the first column alone.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                texts << (*it)->text(0);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int row = 0; row < combo->count(); ++row)
                texts << combo->itemText(row);
        }
        // Asked outside the chain above, so a switch gives its two labels even if it has already
        // matched one of the widget kinds there.
        if (auto *toggle = qobject_cast<ToggleSwitch *>(widget))
            texts << toggle->labelOff() << toggle->labelOn();
        for (const QAction *action : widget->actions())
            addAction(action);
        // Actions that a widget owns without having added them to itself are missing from
        // actions(). An action that is both owned and added is simply recorded twice.
        for (const QAction *action : widget->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            addAction(action);
    }
    texts.removeAll(QString());
    return texts;
}

// Collects what the next modal dialog shows, then closes it.
static void collectModal(QStringList *shown)
{
    // Must be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed. The timer fires inside the dialog's own event loop, reads the
    // texts and ends the loop with done(). The list has to outlive the timer. If no dialog is
    // modal when it fires, nothing is recorded.
    QTimer::singleShot(0, [shown]() {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            *shown << shownTexts();
            modal->done(QDialog::Rejected);
        }
    });
}

// Shows menu sections, as the styles of the ribbon do.
class SectionStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // Answers this one hint itself and leaves the others to the proxied style, so nothing else
        // about the widget's look changes.
        return hint == SH_Menu_SupportsSections ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Shows the customize dialog on each of its pages and checks that no label, button, check box or list
// row is cut off. The offscreen screen is small, so the dialog opens at its minimum size.
static void verifyCustomizeDialogFitsTexts(RibbonCustomizeDialog *dialog)
{
    // A failed check returns from this helper and marks the running test as failed, but the
    // calling test goes on with its next line.
    dialog->show();
    for (int index = 0; index < dialog->pageCount(); ++index) {
        dialog->setCurrentPageIndex(index);
        // Switching the page posts layout requests instead of laying out at once. They are
        // delivered here so that the widths measured below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Widgets on the pages behind the current one have not been laid out for display, so
            // their sizes would say nothing. They get their turn when the loop reaches their page.
            if (!widget->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            if (!text.isEmpty()) {
                // For a label or button the size hint is the room its whole text needs, so a
                // smaller width means that the text is cut. The text itself is the failure
                // message.
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(text));
                continue;
            }
            auto *list = qobject_cast<QListWidget *>(widget);
            if (!list)
                continue;
            // Item views draw a row's text with the focus frame margin plus one pixel on both
            // sides. With a metric of 2 that is 2 * (2 + 1) = 6 pixels on top of the text width.
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            for (int row = 0; row < list->count(); ++row) {
                const QString rowText = list->item(row)->text();
                QVERIFY2(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(rowText) + margin,
                         qPrintable(rowText));
            }
        }
    }
    dialog->hide();
}

// Qt Test runs the private slots in declaration order and pairs each name with its _data function,
// which supplies the rows. A new test therefore belongs above translations(), which leaves a
// translation installed.
class tst_RibbonBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Called before each test function and before each data row, so m_style is the style returned
    // for the test now running.
    void init() { m_style = installFixedStyle(); }

    void emptyBar();
    void pagesAndSwitching();
    void vetoedSwitch();
    void insertPageTwice();
    void pageGroupsListing();

    void scrollSteps();
    void scrollTickSize_data();
    void scrollTickSize();
    void fittingPageHasNoArrows();

    void contextualGrouping();
    void contextualTitleWidensTab();
    void colouredTabIsARunOfItsOwn();
    void upperCaseTabs();

    void modeTransitions();
    void minimizationDisabled();
    void minimizedTabOpensPopup();
    void overflowButtonPlacement();
    void simplifiedMetrics();
    void minimizedGeometry();
    void logoRectangles_data();
    void logoRectangles();
    void peripheryRectangles_data();
    void peripheryRectangles();
    void deletedQuickAccessBar_data();
    void deletedQuickAccessBar();
    void deletedHandOuts_data();
    void deletedHandOuts();
    void customizeDialogOutlivesWindow();
    void heightForWidthFollowsSizeHint();
    void layoutBatching();
    void styleChangeRelayouts();
    void unmatchedEndUpdate();
    void backstageHidesAndRestores();

    void mainWindow();
    void scrollAreaRanges();
    void translationFiles_data();
    void translationFiles();
    void shownTextsGoThroughTranslator();
    void customizeDialogFitsTexts();
    void translations();

private:
    // Lets a test switch on a single style hint, such as upperCase or backstageHidesTabs, before
    // it builds or updates a bar.
    FixedStyle *m_style = nullptr;
};

// Without pages the lookups answer with null or -1 instead of failing, for an index out of range
// and for a null page alike. The grab forces a paint with no current page.
void tst_RibbonBar::emptyBar()
{
    RibbonBar bar;
    bar.resize(600, 200);
    bar.updateLayout();
    QVERIFY(!bar.currentPage());
    QCOMPARE(bar.currentPageIndex(), -1);
    QVERIFY(!bar.page(0));
    QCOMPARE(bar.pageIndex(nullptr), -1);
    QVERIFY(!bar.grab().isNull());
}

void tst_RibbonBar::pagesAndSwitching()
{
    RibbonBar bar;
    bar.resize(600, 200);
    RibbonPage *first = bar.addPage(QStringLiteral("First"));
    RibbonPage *second = bar.addPage(QStringLiteral("Second"));
    RibbonPage *inserted = bar.insertPage(0, QStringLiteral("Zero"));
    // Inserting at 0 pushed the other two back, so index 2, used below, is now the second page.
    QCOMPARE(bar.pages(), QList<RibbonPage *>({inserted, first, second}));
    QCOMPARE(first->ribbonBar(), &bar);

    QStringList order;
    connect(&bar, &RibbonBar::currentPageIndexChanged, this, [&](int index) { order << QStringLiteral("index %1").arg(index); });
    connect(&bar, &RibbonBar::currentPageChanged, this, [&](RibbonPage *page) { order << page->title(); });
    bar.setCurrentPageIndex(2);
    // Each signal comes once, the index before the page. A handler of the page signal can rely on
    // the index having been announced.
    QCOMPARE(order, QStringList({QStringLiteral("index 2"), QStringLiteral("Second")}));
    QCOMPARE(bar.currentPage(), second);
    QVERIFY(!second->isHidden());
    QVERIFY(first->isHidden());

    bar.movePage(second, 0);
    QCOMPARE(bar.pageIndex(second), 0);
    // A target outside the row leaves the order as it was: with three pages, 7 is refused and not
    // clamped to the end.
    bar.movePage(0, 7);
    QCOMPARE(bar.pageIndex(second), 0);

    // Detaching hands the page to the caller, alive and without bar or parent. It would have to be
    // deleted by hand if it were not added again below.
    bar.detachPage(first);
    QCOMPARE(bar.pageCount(), 2);
    QVERIFY(!first->ribbonBar());
    QVERIFY(!first->parentWidget());
    // The guarded pointer turns null as soon as the page is destroyed. It is checked right after
    // the call, so removePage() has to delete at once and not later from the event loop.
    QPointer<RibbonPage> gone = inserted;
    bar.removePage(inserted);
    QVERIFY(gone.isNull());
    bar.removePage(5);
    QCOMPARE(bar.pageCount(), 1);
    // A detached page can come back.
    bar.addPage(first);
    QCOMPARE(bar.pageCount(), 2);
}

void tst_RibbonBar::vetoedSwitch()
{
    // Declared outside the inner block, so the handler can still write to them while the bar is
    // being destroyed at the block's end.
    RibbonPage *asked = nullptr;
    int askedCount = 0;
    {
        RibbonBar bar;
        bar.addPage(QStringLiteral("A"));
        RibbonPage *b = bar.addPage(QStringLiteral("B"));
        bar.setCurrentPageIndex(0);
        connect(&bar, &RibbonBar::pageAboutToBeChanged, this, [&](RibbonPage *page, bool &changed) {
            asked = page;
            ++askedCount;
            // The flag arrives by reference and the bar reads it after the signal returns. This
            // works because the connection is direct; a queued handler would answer too late.
            changed = false;
        });
        bar.setCurrentPageIndex(1);
        QCOMPARE(asked, b);
        QCOMPARE(askedCount, 1);
        QCOMPARE(bar.currentPageIndex(), 0);
    }
    // Taking the pages down with the bar is no switch a handler is asked about or can veto.
    QCOMPARE(askedCount, 1);
}

// The expected warning has to be announced before the call, and the test also fails if it never
// comes. addPage() reaches the same check as insertPage(), whose name the message carries.
void tst_RibbonBar::insertPageTwice()
{
    RibbonBar bar;
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::insertPage: Can't add page twice.");
    bar.addPage(page);
    QCOMPARE(bar.pageCount(), 1);
}

void tst_RibbonBar::pageGroupsListing()
{
    RibbonBar bar;
    bar.resize(1600, 200);
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    RibbonGroup *one = page->addGroup(QStringLiteral("1"));
    RibbonGroup *two = page->addGroup(QStringLiteral("2"));
    RibbonGroup *appended = new RibbonGroup;
    // The index lies past the end, so the group is appended: it becomes number 2 and group(3) is
    // already out of range.
    page->insertGroup(5, appended);
    QCOMPARE(page->groups(), QList<RibbonGroup *>({one, two, appended}));
    QVERIFY(!page->group(3));
    QCOMPARE(page->groupIndex(nullptr), -1);

    // A hidden group takes no width but still counts for the page's height.
    FixedControl *tall = new FixedControl(QStringLiteral("t"), nullptr, QSize(40, 66));
    two->addControl(tall);
    two->hide();
    bar.setCurrentPageIndex(0);
    bar.updateLayout();
    // The right edge of a QRect is its last pixel, so the next group starts at right() + 1. The
    // hidden group between them leaves no gap.
    QCOMPARE(appended->geometry().left(), one->geometry().right() + 1);
    QCOMPARE(page->sizeHint().height(), two->sizeHint().height());

    // After detaching, the test owns the group and deletes it itself. The out-of-range removal
    // that follows must change nothing, and clearing then takes the two groups left.
    page->detachGroup(appended);
    QVERIFY(!appended->parentWidget());
    delete appended;
    page->removeGroupByIndex(9);
    page->clearGroups();
    QCOMPARE(page->groupCount(), 0);
}

// One rigid group 1000 pixels wide on a 400-pixel page.
struct ScrollFixture {
    // Lays out once in the constructor, so the tests start with the arrows and widths in place.
    // The bar owns the page, and the two pointers are valid as long as the fixture is.
    ScrollFixture()
    {
        bar.resize(400, 200);
        page = bar.addPage(QStringLiteral("A"));
        addRigidGroup(page, 1000);
        bar.setCurrentPageIndex(0);
        bar.updateLayout();
        d = page->vln_d_func();
    }
    void finishScroll()
    {
        // Ticks by hand instead of waiting for a timer, which keeps the tests fast and independent
        // of the clock. The limit of 100 ticks turns a scroll that never ends into a failed
        // comparison instead of a hang.
        for (int i = 0; i < 100 && d->m_scrolling; ++i)
            d->scrollTick();
    }
    RibbonBar bar;
    RibbonPage *page = nullptr;
    RibbonPagePrivate *d = nullptr;
};

void tst_RibbonBar::scrollSteps()
{
    ScrollFixture f;
    QCOMPARE(f.d->m_groupsWidth, 1000);
    QCOMPARE(f.page->width(), 400);
    // The 1000 pixels split into page-wide steps of 400, 400 and the remaining 200.
    QCOMPARE(f.d->scrollSteps(), QList<int>({400, 400, 200}));
    QVERIFY(f.d->m_buttonScrollLeft->isHidden());
    QVERIFY(!f.d->m_buttonScrollRight->isHidden());

    f.d->pressRightScrollButton();
    QCOMPARE(f.d->m_scrollTarget, 400);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 400);
    f.d->pressRightScrollButton();
    // The second press stops at 600 and not at 800, because 1000 - 400 = 600 is the furthest
    // offset that still fills the page. At that end the right arrow goes away.
    QCOMPARE(f.d->m_scrollTarget, 600);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 600);
    QVERIFY(f.d->m_buttonScrollRight->isHidden());
    QVERIFY(!f.d->m_buttonScrollLeft->isHidden());
    // The groups moved left by the offset.
    QCOMPARE(f.page->group(0)->geometry().left(), 1 - 600);

    f.d->pressLeftScrollButton();
    f.finishScroll();
    // Going back is a full page width as well: 600 - 400 = 200, not the 400 that was passed on the
    // way right.
    QCOMPARE(f.d->m_scrollOffset, 200);
}

void tst_RibbonBar::scrollTickSize_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("firstTick");
    // On the 400-pixel step the first tick is an eighth at 500 ms and a third, rounded down, at
    // 250 ms. A shorter double-click interval makes larger ticks and so a quicker scroll.
    QTest::newRow("500 ms") << 500 << 50;
    QTest::newRow("250 ms") << 250 << 133;
}

void tst_RibbonBar::scrollTickSize()
{
    QFETCH(int, interval);
    QFETCH(int, firstTick);
    // The interval belongs to the whole application, so the old value is kept and put back at the
    // end for the tests that follow.
    const int saved = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(interval);
    ScrollFixture f;
    f.d->pressRightScrollButton();
    // Read straight after the press, so the first tick happens within the press itself and not at
    // the first timeout.
    QCOMPARE(f.d->m_scrollOffset, firstTick);
    QVERIFY(f.d->m_scrolling);
    f.finishScroll();
    QCOMPARE(f.d->m_scrollOffset, 400);
    QApplication::setDoubleClickInterval(saved);
}

// Scrolls to 400 first and then widens the bar to 1200, more than the 1000 pixels of groups. The
// layout has to take the offset back to 0, or the groups would stay shifted with no arrow left to
// bring them back.
void tst_RibbonBar::fittingPageHasNoArrows()
{
    ScrollFixture f;
    f.d->pressRightScrollButton();
    f.finishScroll();
    f.bar.resize(1200, 200);
    f.bar.updateLayout();
    QCOMPARE(f.d->m_scrollOffset, 0);
    QVERIFY(f.d->m_buttonScrollLeft->isHidden());
    QVERIFY(f.d->m_buttonScrollRight->isHidden());
}

void tst_RibbonBar::contextualGrouping()
{
    RibbonBar bar;
    bar.resize(1200, 200);
    bar.addPage(QStringLiteral("Plain"));
    RibbonPage *a = addContextPage(&bar, QStringLiteral("A"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *hidden = bar.addPage(QStringLiteral("Hidden"));
    addContextPage(&bar, QStringLiteral("B"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *c = addContextPage(&bar, QStringLiteral("C"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *d = addContextPage(&bar, QStringLiteral("D"), QStringLiteral("Tools"), QString());
    RibbonPage *e = addContextPage(&bar, QStringLiteral("E"), QStringLiteral("Tools"), QString());
    // The hidden page sits between A and B. It must not split their run, so A, B and C count as
    // neighbours.
    hidden->setVisible(false);
    QVERIFY(!hidden->isVisible());
    bar.updateLayout();

    RibbonTabBar *tabBar = bar.vln_d_func()->m_tabBar;
    const QList<ContextualTab *> groups = tabBar->buildContextualTabs();
    // One run from A to C, then D and E by themselves: they share the title "Tools", but an empty
    // group name joins nothing.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0)->firstTab->page(), a);
    QCOMPARE(groups.at(0)->lastTab->page(), c);
    QCOMPARE(groups.at(0)->title(), QStringLiteral("Tools"));
    QCOMPARE(groups.at(1)->firstTab->page(), d);
    QCOMPARE(groups.at(1)->lastTab->page(), d);
    QCOMPARE(groups.at(2)->firstTab->page(), e);
    // buildContextualTabs() hands over freshly made objects, which the caller has to delete.
    qDeleteAll(groups);
}

void tst_RibbonBar::contextualTitleWidensTab()
{
    RibbonBar bar;
    bar.resize(1200, 200);
    addContextPage(&bar, QStringLiteral("X"), QStringLiteral("A contextual title far wider than X"), QStringLiteral("n"));
    bar.updateLayout();
    RibbonTabBar *tabBar = bar.vln_d_func()->m_tabBar;
    RibbonTab *tab = tabBar->ribbonTab(0);
    // The context title is drawn in the title bar widget's font, so the width is measured with
    // that font and not with the tab's. The cast keeps the address unchanged, which requires
    // QWidget to be the first base of the widget's class.
    QWidget *title = reinterpret_cast<QWidget *>(bar.vln_d_func()->m_titleBarWidget);
    const int needed = QFontMetrics(title->font()).horizontalAdvance(QStringLiteral("A contextual title far wider than X"))
        + 2 * tab->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, tabBar) + 1;
    QCOMPARE(tab->sizeHint().width(), needed);
}

// Records the option each tab is drawn with.
class TabOptionRecorder : public QProxyStyle
{
public:
    // Takes Fusion as a fixed base, so drawing other than that of a tab does not depend on the
    // application's style.
    TabOptionRecorder() : QProxyStyle(QStringLiteral("Fusion")) { }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Copies the option and paints nothing. The static cast is valid for this element alone,
        // since the ribbon draws its tabs with that option type. The member is mutable because
        // drawControl() is const.
        if (element == ControlElement(CommonStyle::CE_RibbonTab))
            drawn = *static_cast<const RibbonOptionHeaderStyleOption *>(option);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable RibbonOptionHeaderStyleOption drawn;
};

void tst_RibbonBar::colouredTabIsARunOfItsOwn()
{
    // Styles fill a coloured run from its first tab to its last and pick the label's colour for that
    // fill; a coloured tab in no contextual group must still be such a run, or it gets a label picked
    // for a fill that is never drawn.
    RibbonBar bar;
    bar.resize(900, 200);
    bar.addPage(QStringLiteral("Plain"));
    RibbonPage *lone = bar.addPage(QStringLiteral("Lone"));
    lone->setContextColor(ContextColorRed);
    RibbonPage *first = addContextPage(&bar, QStringLiteral("First"), QStringLiteral("Tools"), QStringLiteral("t"));
    RibbonPage *second = addContextPage(&bar, QStringLiteral("Second wider"), QStringLiteral("Tools"), QStringLiteral("t"));
    first->setContextColor(ContextColorGreen);
    second->setContextColor(ContextColorGreen);
    bar.show();
    bar.updateLayout();
    RibbonTabBar *tabBar = bar.vln_d_func()->m_tabBar;
    TabOptionRecorder recorder;
    // Gives the tab the recording style, clears the last record and grabs the tab, which paints it
    // at once. Clearing matters: a tab that drew nothing would otherwise seem to have the option
    // of the tab before it.
    const auto drawnWith = [&](int index) {
        RibbonTab *tab = tabBar->ribbonTab(index);
        tab->setStyle(&recorder);
        recorder.drawn = RibbonOptionHeaderStyleOption();
        tab->grab();
        return recorder.drawn;
    };

    const RibbonOptionHeaderStyleOption plain = drawnWith(0);
    QVERIFY(!plain.contextColor.isValid());
    QVERIFY(!plain.firstTab && !plain.lastTab);

    const RibbonOptionHeaderStyleOption alone = drawnWith(1);
    QCOMPARE(alone.contextColor, QColor(255, 160, 160));
    QVERIFY(alone.firstTab && alone.lastTab);
    // The rectangles are in the coordinates of the tab being drawn. A run of one tab starts and
    // ends with that tab, so both equal its own area.
    QCOMPARE(alone.firstTabRect, QRect(QPoint(0, 0), tabBar->ribbonTab(1)->size()));
    QCOMPARE(alone.lastTabRect, QRect(QPoint(0, 0), tabBar->ribbonTab(1)->size()));

    // Tabs of a contextual group keep their group's run.
    const RibbonOptionHeaderStyleOption grouped = drawnWith(2);
    QVERIFY(grouped.firstTab && !grouped.lastTab);
    QCOMPARE(grouped.firstTabRect, QRect(QPoint(0, 0), tabBar->ribbonTab(2)->size()));
    // The last tab's rectangle has the size of tab 3. The longer title "Second wider" makes the
    // two sizes differ, so mixing up the tabs would be noticed.
    QCOMPARE(grouped.lastTabRect, QRect(QPoint(0, 0), tabBar->ribbonTab(3)->size()));
}

// The capitals exist in the drawing option only. The page keeps the title as it was given, so
// reading it back or saving it is not affected by the style.
void tst_RibbonBar::upperCaseTabs()
{
    m_style->upperCase = 1;
    RibbonBar bar;
    RibbonPage *page = bar.addPage(QStringLiteral("Home"));
    RibbonTab *tab = bar.vln_d_func()->m_tabBar->ribbonTab(0);
    RibbonOptionHeaderStyleOption option;
    tab->initStyleOption(&option);
    QCOMPARE(option.text, QStringLiteral("HOME"));
    QCOMPARE(page->title(), QStringLiteral("Home"));
}

void tst_RibbonBar::modeTransitions()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("A"));
    QStringList order;
    connect(&bar, &RibbonBar::minimizationChanged, this, [&](bool on) { order << QStringLiteral("minimized %1").arg(on); });
    connect(&bar, &RibbonBar::simplifiedModeChanged, this, [&](bool on) { order << QStringLiteral("simplified %1").arg(on); });
    bar.setMinimized(true);
    bar.setMinimized(true);
    // Setting the same state twice signals once.
    QCOMPARE(order, QStringList({QStringLiteral("minimized 1")}));
    // Minimizing moves the pages into the popup, and leaving that state moves them back to the bar
    // view. Code that looks for a page through its parent has to allow for both places.
    QCOMPARE(bar.page(0)->parentWidget(), static_cast<QWidget *>(bar.vln_d_func()->m_pagePopup));

    order.clear();
    bar.setSimplifiedMode(true);
    // The two modes exclude each other: entering simplified mode leaves the minimized state first
    // and reports it first.
    QCOMPARE(order, QStringList({QStringLiteral("minimized 0"), QStringLiteral("simplified 1")}));
    QVERIFY(bar.simplifiedAction()->isChecked());
    QCOMPARE(bar.page(0)->parentWidget(), static_cast<QWidget *>(bar.vln_d_func()->m_barView));

    order.clear();
    // The action is a second way into the same switch. Unchecking it changes the mode and sends
    // the signal just as the setter does.
    bar.simplifiedAction()->setChecked(false);
    QCOMPARE(order, QStringList({QStringLiteral("simplified 0")}));
    bar.setSimplifiedModeEnabled(false);
    QVERIFY(!bar.simplifiedModeEnabled());
}

// Forbidding minimization while the bar is minimized restores it and signals once. A later attempt
// to minimize is refused without a signal, so the count stays at 1.
void tst_RibbonBar::minimizationDisabled()
{
    RibbonBar bar;
    bar.setMinimized(true);
    QSignalSpy spy(&bar, &RibbonBar::minimizationChanged);
    bar.setMinimizationEnabled(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    bar.setMinimized(true);
    QVERIFY(!bar.isMinimized());
    QCOMPARE(spy.count(), 1);
}

void tst_RibbonBar::minimizedTabOpensPopup()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.show();
    RibbonPage *a = bar.addPage(QStringLiteral("A"));
    bar.addPage(QStringLiteral("B"));
    bar.setCurrentPageIndex(0);
    RibbonBarPrivate *d = bar.vln_d_func();
    // Moving the shown pages to the popup and back keeps every tab in the row, round after round.
    for (int round = 0; round < 2; ++round) {
        for (bool minimized : {true, false}) {
            bar.setMinimized(minimized);
            for (int i = 0; i < 2; ++i) {
                QVERIFY2(d->m_tabBar->isTabVisible(i), qPrintable(QStringLiteral("tab %1, round %2").arg(i).arg(round)));
                QVERIFY(bar.page(i)->isVisible());
            }
        }
    }
    bar.setMinimized(true);
    QVERIFY(!d->isPagePopupVisible());
    RibbonTab *tab = d->m_tabBar->ribbonTab(0);
    // Emits the tab's signal directly, so the test needs no mouse position and no visible window
    // area.
    tab->clicked();
    QVERIFY(d->isPagePopupVisible());
    QCOMPARE(a->parentWidget(), static_cast<QWidget *>(d->m_pagePopup));
    QVERIFY(!a->isHidden());
    // The current tab clicked again while its popup shows closes it.
    tab->clicked();
    QVERIFY(!d->isPagePopupVisible());
    // Every change of the minimized flag hides the popup first.
    tab->clicked();
    bar.setMinimized(false);
    QVERIFY(!d->isPagePopupVisible());
    QCOMPARE(a->parentWidget(), static_cast<QWidget *>(d->m_barView));
}

void tst_RibbonBar::overflowButtonPlacement()
{
    RibbonBar bar;
    // At 300 pixels the four groups of two commands can't all fit in the single simplified row, so
    // some must move to the overflow menu. At 1600 pixels, below, the menu empties again.
    bar.resize(300, 200);
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    for (int i = 0; i < 4; ++i) {
        RibbonGroup *group = page->addGroup(QStringLiteral("G%1").arg(i));
        group->addAction(QIcon(), QStringLiteral("Command %1").arg(i), Qt::ToolButtonTextBesideIcon);
        group->addAction(QIcon(), QStringLiteral("Other %1").arg(i), Qt::ToolButtonTextBesideIcon);
    }
    bar.setCurrentPageIndex(0);
    bar.show();
    bar.setSimplifiedMode(true);
    bar.updateLayout();
    RibbonBarPrivate *d = bar.vln_d_func();
    RibbonPagePrivate *pd = page->vln_d_func();
    QVERIFY(!pd->m_overflowMenu->isEmptyGroups());
    QWidget *button = reinterpret_cast<QWidget *>(d->m_overflowButton);
    QVERIFY(!button->isHidden());
    QCOMPARE(static_cast<QToolButton *>(button)->menu(), static_cast<QMenu *>(pd->m_overflowMenu));
    // The button stands 2 pixels after the groups, or after the page's edge if the groups are
    // wider than the page. The smaller of the two widths keeps it from moving off with groups that
    // are cut off.
    QCOMPARE(button->x(), page->geometry().left() + qMin(pd->m_groupsWidth, page->width()) + 2);
    QCOMPARE(button->size(), d->m_rcOverflowButton.size());

    bar.resize(1600, 200);
    bar.updateLayout();
    QVERIFY(pd->m_overflowMenu->isEmptyGroups());
    QVERIFY(button->isHidden());
}

void tst_RibbonBar::simplifiedMetrics()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    QCOMPARE(bar.rowItemCount(), 3);
    QCOMPARE(bar.rowItemHeight(), 22);
    QVERIFY(bar.isTitleGroupsVisible());
    bar.setSimplifiedMode(true);
    QCOMPARE(bar.rowItemCount(), 1);
    // One row replaces three, and is 5 pixels higher at a scale of 1: 27 instead of 22. The extra
    // is scaled with the screen while the 22 comes from the fixed style.
    QCOMPARE(bar.rowItemHeight(), 22 + vln_DPIScaled(5, &bar));
    QVERIFY(!bar.isTitleGroupsVisible());
    QCOMPARE(bar.vln_d_func()->m_groupTitleHeight, 0);
    QCOMPARE(bar.vln_d_func()->pageFont().pointSizeF(), bar.font().pointSizeF() * 1.2);
}

void tst_RibbonBar::minimizedGeometry()
{
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"));
    RibbonBarPrivate *d = bar.vln_d_func();
    const int tabHeight = d->m_tabBar->sizeHint().height();
    // Worked through for a font 16 pixels high: the caption is int(19.2) = 19 and the page 19 + 66
    // + 8 = 93. The cast cuts the fraction off, so rounding here would differ by a pixel for some
    // fonts.
    const int caption = int(QFontMetrics(bar.font()).height() * 1.2);
    const int pageHeight = caption + 3 * 22 + 1 + 1 + 3 + 3;
    // Contextual tabs visible and no window title bar: the tab row starts a title height down.
    QCOMPARE(bar.sizeHint().height(), 30 + tabHeight - 1 + pageHeight);
    QCOMPARE(d->m_rcTabBar.top(), 30);
    QCOMPARE(d->m_rcTitleBarWidget, QRect(0, 0, 800, 30));

    bar.setMinimized(true);
    // With no page below there is nothing to overlap, so the - 1 of the full height is gone. The
    // page area is now measured from its own origin, as it lies in the popup.
    QCOMPARE(bar.sizeHint().height(), 30 + tabHeight);
    QCOMPARE(d->m_rcPageArea, QRect(0, 0, 800, pageHeight));

    bar.setMinimized(false);
    bar.setContextualTabsVisible(false);
    QCOMPARE(d->m_rcTabBar.top(), 0);
    QVERIFY(d->m_rcTitleBarWidget.isEmpty());
}

void tst_RibbonBar::logoRectangles_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("right") << int(Qt::AlignRight);
}

void tst_RibbonBar::logoRectangles()
{
    QFETCH(int, alignment);
    RibbonBar bar;
    bar.resize(800, 200);
    bar.addPage(QStringLiteral("A"));
    bar.setCurrentPageIndex(0);
    QPixmap logo(50, 40);
    logo.fill(Qt::red);
    bar.setLogoPixmap(logo, Qt::AlignmentFlag(alignment));
    RibbonBarPrivate *d = bar.vln_d_func();
    // The bar is 800 pixels wide and QRect::right() names the last pixel inside, so the right edge
    // is 799. A logo on the right ends there and pushes the page's last pixel to 799 minus the
    // logo's width.
    const int width = d->m_logo->sizeHint().width();
    if (alignment == Qt::AlignLeft) {
        QCOMPARE(d->m_rcLogo.left(), 0);
        QCOMPARE(d->m_rcPage.left(), width);
        QCOMPARE(d->m_rcPage.right(), 799);
    } else {
        QCOMPARE(d->m_rcPage.left(), 0);
        QCOMPARE(d->m_rcPage.right(), 799 - width);
        QCOMPARE(d->m_rcLogo.right(), 799);
    }
    QCOMPARE(bar.currentPage()->geometry(), d->m_rcPage);
    // A null pixmap removes the logo. The page must get the space back in the same call, since no
    // layout is requested here.
    bar.setLogoPixmap(QPixmap());
    QVERIFY(d->m_logo->isHidden());
    QCOMPARE(d->m_rcPage.right(), 799);
}

// Stands in for the quick access bar: the layout finds it by its object name.
class QuickAccessStandIn : public QWidget
{
public:
    explicit QuickAccessStandIn(QWidget *parent) : QWidget(parent)
    {
        // A quick access bar the bar made itself steps aside.
        for (QWidget *own : parent->window()->findChildren<QWidget *>(QStringLiteral("vln_Ribbon_Quick_Access_Bar"))) {
            own->setObjectName(QString());
            own->hide();
        }
        setObjectName(QStringLiteral("vln_Ribbon_Quick_Access_Bar"));
    }
    // A constant size, so peripheryRectangles() can write the expected rectangles as plain
    // numbers.
    QSize sizeHint() const override { return QSize(60, 24); }
};

void tst_RibbonBar::deletedQuickAccessBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("contextual");
    QTest::newRow("on top") << int(RibbonBar::TopPosition) << false;
    QTest::newRow("on top, title strip") << int(RibbonBar::TopPosition) << true;
    QTest::newRow("below") << int(RibbonBar::BottomPosition) << false;
}

void tst_RibbonBar::deletedQuickAccessBar()
{
    // The application may delete the bar's quick access bar; the bar lays out without it.
    QFETCH(int, position);
    QFETCH(bool, contextual);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    bar.setContextualTabsVisible(contextual);
    bar.setQuickAccessBarPosition(RibbonBar::BarPosition(position));
    bar.updateLayout();
    // Afterwards quickAccessBar() stays null and does not make a replacement, so callers have to
    // expect null from it.
    delete bar.quickAccessBar();
    QVERIFY(!bar.quickAccessBar());
    bar.updateLayout();
    // Switches both the position and the title strip after the deletion, so each row also goes
    // through a layout path other than the one it started with.
    bar.setQuickAccessBarPosition(position == int(RibbonBar::TopPosition) ? RibbonBar::BottomPosition
                                                                          : RibbonBar::TopPosition);
    bar.setContextualTabsVisible(!contextual);
    bar.updateLayout();
    QVERIFY(bar.vln_d_func()->m_rcQuickAccessBar.isNull());
}

void tst_RibbonBar::deletedHandOuts_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"system button", "simplified action", "search bar", "quick access customize action",
                             "group option action", "progress bar"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// Whatever the bar hands out, the application may delete; the bar then lays out, paints, hovers and
// takes the calls that used it.
void tst_RibbonBar::deletedHandOuts()
{
    // The bar gets one of each thing a row may delete and is shown before the deletion, so the
    // layout, paint and hover code have already used the object when it goes away.
    QFETCH(QString, what);
    RibbonMainWindow window;
    RibbonBar *bar = window.ribbonBar();
    bar->addSystemButton(QStringLiteral("File"));
    RibbonGroup *group = bar->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"));
    group->addAction(QStringLiteral("Paste"));
    group->setOptionButtonVisible(true);
    bar->setSearchBarAppearance(RibbonBar::SearchBarCentral);
    window.resize(800, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (what == QLatin1String("system button")) {
        delete bar->systemButton();
        QVERIFY(!bar->systemButton());
    } else if (what == QLatin1String("simplified action")) {
        delete bar->simplifiedAction();
        QVERIFY(!bar->simplifiedAction());
        // The mode can be switched without its action, and disabling the feature still leaves the
        // mode.
        bar->setSimplifiedMode(true);
        QVERIFY(bar->simplifiedMode());
        bar->setSimplifiedModeEnabled(false);
        QVERIFY(!bar->simplifiedMode());
    } else if (what == QLatin1String("search bar")) {
        delete bar->searchBar();
        QVERIFY(!bar->searchBar());
        bar->setSearchBarAppearance(RibbonBar::SearchBarCompact);
        bar->setSearchBarAppearance(RibbonBar::SearchBarHidden);
        window.setWindowTitle(QStringLiteral("Renamed"));
    } else if (what == QLatin1String("quick access customize action")) {
        RibbonQuickAccessBar *quick = bar->quickAccessBar();
        delete quick->actionCustomizeButton();
        QVERIFY(!quick->actionCustomizeButton());
        QAction *save = new QAction(QStringLiteral("Save"), &window);
        // Adding and removing commands has to work although the customize button, which normally
        // takes part in the bar's row of actions, is gone.
        quick->addAction(save);
        QVERIFY(quick->actions().contains(save));
        quick->removeAction(save);
    } else if (what == QLatin1String("group option action")) {
        delete group->optionButtonAction();
        QVERIFY(!group->optionButtonAction());
        QAction *replacement = new QAction(QStringLiteral("More"), group);
        group->setOptionButtonAction(replacement);
        QCOMPARE(group->optionButtonAction(), replacement);
    } else if (what == QLatin1String("progress bar")) {
        RibbonProgressBar *progress = bar->progressBar();
        delete progress;
        // Unlike the system button or the search bar, the progress bar is handed out again when
        // asked for after its deletion.
        QVERIFY(bar->progressBar() != nullptr);
    }
    // From here on the rows share the same exercise: layout, paint, a hover near the top and one
    // over the lower part, and a round trip through the minimized state, which moves the pages to
    // the popup and back.
    bar->updateLayout();
    QVERIFY(!window.grab().isNull());
    QTest::mouseMove(bar, QPoint(10, 10));
    QTest::mouseMove(bar, QPoint(bar->width() / 2, bar->height() - 10));
    bar->setMinimized(true);
    bar->setMinimized(false);
    QVERIFY(!window.grab().isNull());
}

// The window is closed and deleted while the customize dialog runs from the bar's context menu.
void tst_RibbonBar::customizeDialogOutlivesWindow()
{
    auto *window = new RibbonMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    RibbonBar *bar = window->ribbonBar();
    bar->addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"))->addAction(QStringLiteral("Paste"));
    window->resize(800, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<RibbonMainWindow> guard(window);
    // Both timers are set before trigger(), which does not return while the dialog runs. The first
    // fires inside the dialog's event loop and closes the window. The second hangs on the
    // application, because a timer tied to the window would die with it and leave the dialog open
    // for ever.
    QTimer::singleShot(0, window, [window] {
        QTimer::singleShot(50, qApp, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        window->close();
    });
    QMenu *menu = bar->vln_d_func()->createContextMenu();
    QAction *customize = menu->findChild<QAction *>(QStringLiteral("customizeRibbonBar"));
    if (!customize) {
        // findChild() sees just the actions the menu owns. One that was merely added to the menu
        // has another parent and is found by going through the menu's list.
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("customizeRibbonBar"))
                customize = action;
        }
    }
    QVERIFY(customize);
    customize->trigger();
    // A window with WA_DeleteOnClose is deleted through the event loop, so the check keeps
    // processing events until the guard turns null. The bar and the window must not be touched
    // after the trigger.
    QTRY_VERIFY(!guard);
}

void tst_RibbonBar::peripheryRectangles_data()
{
    QTest::addColumn<int>("position"); // 0: no quick access bar
    QTest::addColumn<bool>("contextual");
    QTest::addColumn<bool>("progress");
    QTest::newRow("progress only") << 0 << false << true;
    QTest::newRow("quick access below") << int(RibbonBar::BottomPosition) << false << false;
    QTest::newRow("quick access below, progress") << int(RibbonBar::BottomPosition) << false << true;
    QTest::newRow("quick access on top") << int(RibbonBar::TopPosition) << false << false;
    QTest::newRow("quick access in the title strip") << int(RibbonBar::TopPosition) << true << false;
}

void tst_RibbonBar::peripheryRectangles()
{
    QFETCH(int, position);
    QFETCH(bool, contextual);
    QFETCH(bool, progress);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    bar.setContextualTabsVisible(contextual);
    RibbonBarPrivate *d = bar.vln_d_func();
    QWidget *quickAccess = nullptr;
    // The bar's own quick access bar steps aside; the stand-in takes its place.
    bar.quickAccessBar()->setObjectName(QString());
    if (position != 0) {
        quickAccess = new QuickAccessStandIn(d->m_barView);
        bar.setQuickAccessBarPosition(RibbonBar::BarPosition(position));
    }
    // The progress bar is requested only in the rows that want one, because asking for it is what
    // makes it part of the layout.
    RibbonProgressBar *progressBar = progress ? bar.progressBar() : nullptr;
    if (progressBar)
        QCOMPARE(bar.progressBar(), progressBar);
    bar.updateLayout();

    const int title = 30;
    const int tabTop = contextual ? title : 0;
    const int tabHeight = d->m_tabBar->sizeHint().height();
    const int caption = int(QFontMetrics(bar.font()).height() * 1.2);
    // Bottom edge of the page, from which the things below are placed. Without contextual tabs the
    // tab row starts at 0, otherwise below the 30-pixel title strip.
    const int pageBottom = tabTop + tabHeight - 1 + caption + 3 * 22 + 1 + 1 + 3 + 3;
    int height = pageBottom;
    int tabLeft = 0;
    // Below the ribbon the quick access bar adds a strip of title height. On top without a title
    // strip it shares the tab row and moves the tabs 60 pixels right. In the remaining cases this
    // layout gives it no rectangle.
    if (position == RibbonBar::BottomPosition) {
        QCOMPARE(d->m_rcQuickAccessBar, QRect(0, pageBottom, 60, title));
        height += title;
    } else if (position == RibbonBar::TopPosition && !contextual) {
        QCOMPARE(d->m_rcQuickAccessBar, QRect(0, 0, 60, 24));
        tabLeft = 60;
    } else {
        QVERIFY(d->m_rcQuickAccessBar.isNull());
    }
    if (quickAccess && !d->m_rcQuickAccessBar.isNull())
        QCOMPARE(quickAccess->geometry(), d->m_rcQuickAccessBar);
    QCOMPARE(d->m_rcTabBar.left(), tabLeft);
    if (progressBar) {
        const int progressHeight = progressBar->sizeHint().height();
        QVERIFY(progressHeight > 0);
        QCOMPARE(d->m_rcProgressBar, QRect(0, pageBottom, 800, progressHeight));
        QCOMPARE(progressBar->geometry(), d->m_rcProgressBar);
        // Asked for, the bar is shown with the ribbon: not hidden of its own.
        QVERIFY(!progressBar->isHidden());
        height += progressHeight;
    } else {
        QVERIFY(d->m_rcProgressBar.isNull());
    }
    // The total is the page's bottom edge plus whatever was added under it. A bar at the top costs
    // no extra height.
    QCOMPARE(bar.sizeHint().height(), height);

    // The application may delete what it was handed; the bar lays out without it.
    delete progressBar;
    delete quickAccess;
    bar.updateLayout();
    // Both rectangles must be cleared and the height must fall back to the page's bottom edge. A
    // rectangle left over would keep an empty strip in the ribbon.
    QVERIFY(d->m_rcProgressBar.isNull());
    QVERIFY(d->m_rcQuickAccessBar.isNull());
    QCOMPARE(bar.sizeHint().height(), pageBottom);
}

// A subclass with its own size hint, which shows that heightForWidth() asks the virtual sizeHint()
// and does not do a calculation of its own.
class TallBar : public RibbonBar
{
public:
    QSize sizeHint() const override { return QSize(400, 123); }
};

void tst_RibbonBar::heightForWidthFollowsSizeHint()
{
    TallBar tall;
    QCOMPARE(tall.heightForWidth(10), 123);
    RibbonBar bar;
    bar.resize(800, 300);
    bar.setContextualTabsVisible(false);
    bar.addPage(QStringLiteral("A"))->addGroup(QStringLiteral("G"));
    // Tab row, caption row, three 22-px rows, layout margins 1 + 1 and group margins 3 + 3 (the fixed style).
    const int tabHeight = bar.vln_d_func()->m_tabBar->sizeHint().height();
    const int caption = int(QFontMetrics(bar.font()).height() * 1.2);
    QCOMPARE(bar.heightForWidth(10), tabHeight - 1 + caption + 3 * 22 + 1 + 1 + 3 + 3);
    // The width has no influence: a ribbon reduces its groups or scrolls them instead of wrapping
    // into more rows.
    QCOMPARE(bar.heightForWidth(2000), bar.heightForWidth(10));
    bar.setContextualTabsVisible(true);
    bar.setMinimized(true);
    QCOMPARE(bar.heightForWidth(500), bar.vln_d_func()->m_tabBar->sizeHint().height() + 30);
}

void tst_RibbonBar::layoutBatching()
{
    RibbonBar bar;
    bar.resize(800, 200);
    RibbonBarPrivate *d = bar.vln_d_func();
    RibbonPage *page = bar.addPage(QStringLiteral("A"));
    // Not shown yet: added groups and controls lay out nothing; the first show lays out once.
    const int hidden = d->m_layoutPasses;
    for (int i = 0; i < 3; ++i)
        page->addGroup(QStringLiteral("H%1").arg(i))->addAction(QIcon(), QStringLiteral("Action"), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(d->m_layoutPasses, hidden);
    bar.show();
    QCOMPARE(d->m_layoutPasses, hidden + 1);
    QVERIFY(page->group(2)->geometry().left() > page->group(1)->geometry().right());
    // An explicit request lays out whether shown or not; a show without pending changes adds nothing.
    bar.hide();
    bar.updateLayout();
    QCOMPARE(d->m_layoutPasses, hidden + 2);
    bar.show();
    QCOMPARE(d->m_layoutPasses, hidden + 2);

    const int before = d->m_layoutPasses;
    // Brackets nest. The inner endUpdate() lays out nothing; the outer one does it once for the
    // five groups, their actions and the new page together.
    bar.beginUpdate();
    bar.beginUpdate();
    for (int i = 0; i < 5; ++i)
        page->addGroup(QStringLiteral("G%1").arg(i))->addAction(QIcon(), QStringLiteral("Action"), Qt::ToolButtonTextUnderIcon);
    bar.addPage(QStringLiteral("B"));
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before);
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before + 1);
    // Outside a bracket every change lays out once.
    page->group(0)->setTitle(QStringLiteral("Renamed"));
    QCOMPARE(d->m_layoutPasses, before + 2);
}

void tst_RibbonBar::styleChangeRelayouts()
{
    // After a change of style the groups are as wide as on a bar built under the new style.
    auto build = [](RibbonBar &bar) {
        // Both bars are built by the same code, so a difference in width can come only from a
        // layout kept from the old style.
        RibbonGroup *group = bar.addPage(QStringLiteral("Home"))->addGroup(QStringLiteral("Clipboard"));
        group->addAction(QIcon(), QStringLiteral("Paste special"), Qt::ToolButtonTextUnderIcon);
        group->addAction(QIcon(), QStringLiteral("Cut"), Qt::ToolButtonTextBesideIcon);
        group->addAction(QIcon(), QStringLiteral("Copy"), Qt::ToolButtonTextBesideIcon);
        bar.resize(1200, 200);
        bar.show();
        return group;
    };
    RibbonBar bar;
    RibbonGroup *group = build(bar);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const int before = group->width();

    FixedStyle *wide = new FixedStyle;
    wide->charWidth = 14;
    // The application takes ownership of the style and deletes the one set before it, so a pointer
    // to an earlier application style must not be used after this line.
    QApplication::setStyle(wide);
    CommonStyle::ensureStyle();
    // Lets the bar handle whatever the change of style has posted before its widths are compared.
    QCoreApplication::processEvents();

    RibbonBar fresh;
    RibbonGroup *freshGroup = build(fresh);
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Proves that the wider characters do change the layout. Without this, two equal widths could
    // also mean that the new style had no effect.
    QVERIFY(freshGroup->width() > before);
    QCOMPARE(group->width(), freshGroup->width());
    for (int i = 0; i < group->controlCount(); ++i)
        QCOMPARE(group->controlByIndex(i)->geometry(), freshGroup->controlByIndex(i)->geometry());
}

// The surplus call is reported and the counter stays at 0. At -1 the next beginUpdate() would only
// bring it back to 0, and the changes after it would no longer be held back.
void tst_RibbonBar::unmatchedEndUpdate()
{
    RibbonBar bar;
    bar.resize(800, 200);
    RibbonBarPrivate *d = bar.vln_d_func();
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::endUpdate: called without a matching beginUpdate()");
    bar.endUpdate();
    QCOMPARE(d->m_updateCount, 0);
    // Batching still works afterwards.
    const int before = d->m_layoutPasses;
    bar.beginUpdate();
    bar.addPage(QStringLiteral("A"));
    bar.addPage(QStringLiteral("B"));
    QCOMPARE(d->m_layoutPasses, before);
    bar.endUpdate();
    QCOMPARE(d->m_layoutPasses, before + 1);
}

void tst_RibbonBar::backstageHidesAndRestores()
{
    RibbonBar bar;
    bar.addPage(QStringLiteral("A"));
    RibbonBarPrivate *d = bar.vln_d_func();
    bar.show();
    // Hides the simplified switch beforehand, so that the restore at the end can be shown to bring
    // back only what the backstage itself had hidden.
    bar.setSimplifiedModeEnabled(false);

    // Without the style hint nothing is touched.
    d->setBackstageActive(true);
    QVERIFY(!d->m_tabBar->isHidden());

    // From here the style asks for the tabs to be hidden. The same call that did nothing before
    // now has an effect, and ending the backstage undoes it.
    m_style->backstageHidesTabs = 1;
    d->setBackstageActive(true);
    QVERIFY(d->m_tabBar->isHidden());
    d->setBackstageActive(false);
    QVERIFY(!d->m_tabBar->isHidden());
    // The simplified switch was hidden before and stays hidden.
    QVERIFY(!bar.simplifiedAction()->isVisible());
}

void tst_RibbonBar::mainWindow()
{
    RibbonMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("RibbonMainWindow"));
    RibbonBar *bar = window.ribbonBar();
    QVERIFY(bar);
    QCOMPARE(window.ribbonBar(), bar);
    QCOMPARE(window.menuWidget(), bar);

    // A window whose menu widget is something else reports no ribbon bar and keeps that widget:
    // asking must not replace it.
    RibbonMainWindow other;
    other.setMenuWidget(new QLabel(QStringLiteral("not a ribbon")));
    QVERIFY(!other.ribbonBar());
    QVERIFY(qobject_cast<QLabel *>(other.menuWidget()));
    QCOMPARE(QByteArray(getRibbonVersion()), QByteArray("8.0.0"));
}

// Scroll area whose content size a test sets directly. Assigning the member notifies no one, so
// updateScrollBars() has to be called after each change.
class ContentArea : public RibbonScrollArea
{
public:
    QSize content;
    QSize viewportSizeHint() const override { return content; }
};

void tst_RibbonBar::scrollAreaRanges()
{
    ContentArea area;
    area.resize(200, 150);
    area.content = QSize(500, 400);
    area.show();
    area.updateScrollBars();
    const int vw = area.viewport()->width();
    // The range is the part of the content that doesn't fit: 500 minus the viewport's width. The
    // viewport is measured and not assumed, since frame and scroll bars take room from the 200
    // pixels.
    QCOMPARE(area.horizontalScrollBar()->maximum(), 500 - vw);
    QCOMPARE(area.horizontalScrollBar()->pageStep(), vw);
    area.scrollTo(200, 100);
    area.content = QSize(50, 40);
    area.updateScrollBars();
    // The new content of 50 by 40 is smaller than the viewport, so the old position of 200, 100 is
    // no longer within range and must fall back to 0.
    QCOMPARE(area.horizontalOffset(), 0.0);
    QCOMPARE(area.verticalOffset(), 0.0);
}

void tst_RibbonBar::translationFiles_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"pl_PL", "fr_FR", "it_IT", "de_DE", "ru_RU", "zh_CN"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Every text the library looks up is translated (not copied) in every language, keeps its
// placeholders, leading blank and access key, and no two texts of a form share an access key.
void tst_RibbonBar::translationFiles()
{
    QFETCH(QString, locale);
    // The reading of the sources: each way of looking up, joined literals included.
    QVERIFY(hasLibraryText(QStringLiteral("Vorlin::RibbonBar"), QStringLiteral("Options")));
    QVERIFY(hasLibraryText(QStringLiteral("Vorlin::RibbonBar"), QStringLiteral("Customize Quick Access Toolbar")));
    QVERIFY(hasLibraryText(QStringLiteral("Vorlin::RibbonBar"),
                           QStringLiteral("One should add commands to custom groups. To create a group, choose page "
                                          "in list and press button 'Create group'.")));
    QVERIFY(hasLibraryText(QStringLiteral("RibbonRenameDialog"), QStringLiteral("&Display Name:")));
    QVERIFY(hasLibraryText(QStringLiteral("Vorlin::ToggleSwitch"), QStringLiteral("Off")));
    QVERIFY(hasLibraryText(QStringLiteral("RibbonQuickAccessBarCustomizePage"),
                           QStringLiteral("S&how Quick Access Toolbar below the Ribbon")));

    // Words spelt in the language as in English.
    static const QSet<QString> sameWords = {QStringLiteral("fr_FR Options"), QStringLiteral("fr_FR Actions"),
                                            QStringLiteral("pl_PL <Separator>")};
    QTranslator translator;
    QVERIFY(translator.load(locale, QStringLiteral(":/translations/ribbon")));
    QHash<QString, QString> keyOwner;
    for (const LibraryText &entry : libraryTexts()) {
        const QString where = locale + QLatin1Char(' ') + entry.context + QStringLiteral(" \"") + entry.source
                + QStringLiteral("\" (") + entry.file + QStringLiteral("): ");
        // Asks the translator directly, without installing it. A missing entry then comes back
        // empty, whereas QCoreApplication::translate() would fall back to the source text and hide
        // the gap.
        const QString text = translator.translate(entry.context.toUtf8().constData(), entry.source.toUtf8().constData());
        QVERIFY2(!text.isEmpty(), qPrintable(where + QStringLiteral("not translated")));
        QVERIFY2(text != entry.source || sameWords.contains(locale + QLatin1Char(' ') + entry.source),
                 qPrintable(where + QStringLiteral("copied")));
        QVERIFY2(text.startsWith(QLatin1Char(' ')) == entry.source.startsWith(QLatin1Char(' ')),
                 qPrintable(where + text));
        // Compares whether each of %1 to %9 occurs, not where: a language may put them in another
        // order, but a lost one would drop a value.
        for (char digit = '1'; digit <= '9'; ++digit) {
            const QString placeholder = QString(QLatin1Char('%')) + QLatin1Char(digit);
            QVERIFY2(text.contains(placeholder) == entry.source.contains(placeholder), qPrintable(where + text));
        }
        const QString keys = accessKeys(text);
        QVERIFY2(keys.size() == accessKeys(entry.source).size(), qPrintable(where + text));
        // Texts without an access key take no part in the comparison, and neither do those of the
        // ribbon's own context.
        if (keys.isEmpty() || entry.context == QLatin1String("Vorlin::RibbonBar"))
            continue;
        const QString key = entry.context + QLatin1Char(' ') + keys;
        // The first text to use a key finds no owner and is compared with itself, so it passes. If
        // "&Add" and "&Apply" of one form both gave the key "a", the second would find "&Add" as
        // owner and fail.
        QVERIFY2(keyOwner.value(key, entry.source) == entry.source,
                 qPrintable(where + text + QStringLiteral(" has the access key of ") + keyOwner.value(key)));
        keyOwner.insert(key, entry.source);
    }

    // The source file holds nothing else: no unfinished entry, none the library no longer looks up.
    QFile file(QStringLiteral(VORLIN_SOURCE_DIR "/ribbon/translations/ribbon/") + locale + QStringLiteral(".ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // Relies on the order within a translation file: the context's name comes before its messages
    // and a source before its translation. So context and source hold the right values when a
    // translation element is reached.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString where = locale + QLatin1Char(' ') + context + QStringLiteral(" \"") + source + QLatin1Char('"');
            // A finished entry carries no type attribute; its presence marks one that is
            // unfinished or out of use.
            QVERIFY2(xml.attributes().value(QLatin1String("type")).isEmpty(), qPrintable(where));
            QVERIFY2(hasLibraryText(context, source), qPrintable(where + QStringLiteral(": not looked up")));
        }
    }
    // The loop also ends when the file is malformed. Without this check a file broken off in the
    // middle would pass with the entries read so far.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// Every text the library looks up reaches the screen through the translator, at the point where it is
// shown: the bar, its context and customize menus, the search bar, the recent file list, the customize
// dialog with both pages, the rename dialog and the warning of the ribbon page.
void tst_RibbonBar::shownTextsGoThroughTranslator()
{
    MarkingTranslator translator;
    // Installed before any widget is made, since many texts are looked up once, on construction,
    // and would otherwise stay unmarked.
    QCoreApplication::installTranslator(&translator);
    // Runs on early returns as well, such as a failed QVERIFY. It is declared after the translator
    // and so takes it out of the application before it is destroyed.
    auto uninstall = qScopeGuard([&translator]() { QCoreApplication::removeTranslator(&translator); });

    QStringList shown;
    SectionStyle sectionStyle;
    RibbonFixture f;
    RibbonPage untitled;
    shown << untitled.title();

    // The bar's context menu with the quick access bar above and below.
    f.quick()->setVisible(true);
    QMenu *above = f.bar->vln_d_func()->createContextMenu();
    f.bar->setQuickAccessBarPosition(RibbonBar::BottomPosition);
    QMenu *below = f.bar->vln_d_func()->createContextMenu();
    f.quick()->setStyle(&sectionStyle);
    // Has the menu prepared as if it were about to open, without showing it and waiting for it to
    // close.
    emit f.quickGroup()->customizeMenu()->aboutToShow();

    RibbonSearchBar *search = f.bar->searchBar();
    QVERIFY(search);
    search->setHelpEnabled(true);
    search->showPopup(QStringLiteral("Paste"));
    // The braces make this an object. With parentheses the line would declare a function that
    // returns a list.
    RibbonPageSystemRecentFileList recent{QString()};

    QAction *copy = new QAction(QStringLiteral("&Copy"), f.bar);
    f.manager->addToCategory(QStringLiteral("Edit"), copy);
    f.manager->setDefaultState();
    RibbonCustomizeDialog *dialog = f.bar->customizeDialog();
    auto *ribbonPage = qobject_cast<RibbonBarCustomizePage *>(dialog->pageByIndex(1));
    QVERIFY(ribbonPage);
    ribbonPage->addCustomCategory(QStringLiteral("Edit"));
    dialog->show();
    dialog->setCurrentPage(ribbonPage);
    auto *tree = ribbonPage->findChild<QTreeWidget *>(QStringLiteral("treeRibbon"));
    // Finds a button by its object name and clicks it; the handler has finished when the call
    // returns. For a button that opens a modal dialog, collectModal() therefore has to come first.
    auto press = [ribbonPage](const char *name) { ribbonPage->findChild<QPushButton *>(QLatin1String(name))->click(); };
    const QList<QTreeWidgetItem *> homeItems = tree->findItems(QStringLiteral("Home"), Qt::MatchExactly);
    QCOMPARE(homeItems.size(), 1);
    QTreeWidgetItem *home = homeItems.first();
    tree->setCurrentItem(home);
    collectModal(&shown);
    press("renameButton");
    press("newTabButton");
    // A command into a group of the application's own: the warning.
    tree->setCurrentItem(home->child(0));
    collectModal(&shown);
    press("addButton");

    // Read while the menus, the search bar, the recent file list and the dialog are alive, because
    // shownTexts() sees existing widgets only. The menus may be deleted after this.
    shown << shownTexts();
    dialog->hide();
    delete above;
    delete below;

    // The application's own names, longer ones first, so that "Zoom In" goes before "Zoom".
    QStringList applicationTexts = {QStringLiteral("Paste"), QStringLiteral("Edit")};
    for (QAction *action : {f.paste, f.cut, f.bold, f.underline, f.table, f.zoomIn, f.newFile, f.save, copy})
        applicationTexts << action->text();
    for (RibbonPage *page : {f.home, f.insert, f.view})
        applicationTexts << page->title() << RibbonFixture::groupTitles(page);
    // Adds each name without its ampersands, since some places show it that way. The loop runs
    // over a copy because the list grows inside it.
    for (const QString &text : QStringList(applicationTexts))
        applicationTexts << QString(text).remove(QLatin1Char('&'));
    applicationTexts.removeAll(QString());
    std::sort(applicationTexts.begin(), applicationTexts.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // A letter of any script counts as text. Digits, blanks and punctuation may remain without
    // being reported.
    const QRegularExpression letter(QStringLiteral("\\p{L}"));

    QSet<QString> marked;
    // Splits a shown text into marked and unmarked parts. Writing the marks as [ and ], "[Add]
    // Paste" puts "Add" into the set and leaves " Paste", from which the application's own "Paste"
    // is then removed. A letter still left means that a text was shown without being looked up.
    for (const QString &text : qAsConst(shown)) {
        QString unmarked;
        qsizetype from = 0;
        for (qsizetype open; (open = text.indexOf(QChar(MarkingTranslator::Open), from)) >= 0;) {
            const qsizetype close = text.indexOf(QChar(MarkingTranslator::Close), open);
            // Fails as well when the closing mark is missing, because the search then returns -1.
            // That would happen if a widget showed a looked-up text cut short.
            QVERIFY(close > open);
            unmarked += text.mid(from, open - from);
            marked.insert(text.mid(open + 1, close - open - 1));
            from = close + 1;
        }
        unmarked += text.mid(from);
        // What is left is the application's own data, or punctuation.
        for (const QString &data : applicationTexts)
            unmarked.remove(data);
        QVERIFY2(!unmarked.contains(letter), qPrintable(QStringLiteral("shown untranslated: ") + text));
    }
    // Gallery items without a caption have theirs painted only.
    static const QSet<QString> paintedOnly = {QStringLiteral("Item %1")};
    // The reverse check: a library text that no widget showed fails too, so a new text needs a
    // step above that brings it up. The comparison goes by the source alone, because the marks
    // don't carry the context.
    for (const LibraryText &entry : libraryTexts()) {
        QVERIFY2(marked.contains(entry.source) || paintedOnly.contains(entry.source),
                 qPrintable(entry.context + QStringLiteral(" \"") + entry.source + QStringLiteral("\" not seen")));
    }
}

// Page names, labels, buttons and the separator rows are shown whole, at the dialog's minimum size.
void tst_RibbonBar::customizeDialogFitsTexts()
{
    RibbonFixture f;
    f.manager->setDefaultState();
    verifyCustomizeDialogFitsTexts(f.bar->customizeDialog());
}

// Last: the translation is installed for the rest of the process.
void tst_RibbonBar::translations()
{
    // The failing names come first, because once a translation is loaded no other is tried. A name
    // with path parts is turned down like an unknown one, with a warning and a false result.
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::loadTranslation: no translation for \"xx_XX\"");
    QVERIFY(!RibbonBar::loadTranslation(QStringLiteral("xx_XX")));
    QTest::ignoreMessage(QtWarningMsg, "RibbonBar::loadTranslation: no translation for \"../../de_DE\"");
    QVERIFY(!RibbonBar::loadTranslation(QStringLiteral("../../de_DE")));
    // The failed attempts left nothing behind: the lookup still gives the source text.
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Untitled"));

    QVERIFY(RibbonBar::loadTranslation(QStringLiteral("de_DE")));
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Unbenannt"));
    QCOMPARE(RibbonBar::tr_compatible("Simplified Ribbon"), QStringLiteral("Vereinfachtes Menüband"));
    // Once installed, a call loads nothing else.
    QVERIFY(RibbonBar::loadTranslation(QStringLiteral("fr_FR")));
    QCOMPARE(RibbonBar::tr_compatible("Untitled"), QStringLiteral("Unbenannt"));
    RibbonPage page;
    QCOMPARE(page.title(), QStringLiteral("Unbenannt"));

    // The customize dialog, its pages and the search bar made after loading show the German texts.
    RibbonFixture f;
    f.manager->setDefaultState();
    RibbonCustomizeDialog *dialog = f.bar->customizeDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Optionen"));
    auto *quickPage = qobject_cast<RibbonQuickAccessBarCustomizePage *>(dialog->pageByIndex(0));
    auto *ribbonPage = qobject_cast<RibbonBarCustomizePage *>(dialog->pageByIndex(1));
    QVERIFY(quickPage && ribbonPage);
    QCOMPARE(quickPage->windowTitle(), QStringLiteral("Symbolleiste für den Schnellzugriff"));
    QCOMPARE(ribbonPage->findChild<QPushButton *>(QStringLiteral("newTabButton"))->text(),
             QStringLiteral("Neue &Registerkarte"));
    auto *pageList = dialog->findChild<QListWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The list of page names is a direct child of the dialog, unlike the lists inside the pages,
    // which the search above leaves out.
    QVERIFY(pageList);
    QCOMPARE(pageList->item(1)->text(), QStringLiteral("Menüband anpassen"));
    dialog->show();
    auto *quickList = quickPage->findChild<QListWidget *>(QStringLiteral("quickAccessBarList"));
    QCOMPARE(quickList->item(1)->text(), QStringLiteral("<Trennzeichen>"));
    dialog->hide();
    // The longer German texts widen the dialog rather than being cut off.
    verifyCustomizeDialogFitsTexts(dialog);

    RibbonSearchBar search(f.bar);
    QCOMPARE(search.placeholderText(), QStringLiteral("Suchen..."));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_RibbonBar)
#include "tst_ribbonbar.moc"
