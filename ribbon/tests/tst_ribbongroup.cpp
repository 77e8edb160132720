/*
 * Tests how a ribbon group lays out its controls, shrinks and grows with the bar, lends controls
 * to popups and menus, and lets go of deleted parts. A fixture owns a bar with one page; a test
 * adds groups holding controls of known size. It then either drives the group's private object
 * directly, for one step in isolation, or resizes the bar and calls updateLayout to run the whole
 * fitting. Results are read back as geometries, current sizes, parents, and a shared log of the
 * size requests made to the controls. Resizing must come before updateLayout, and the log is
 * cleared between phases so that it holds one phase only.
 */
#include "ribbontestutil.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>

#include <VorlinBase/DPIHelper.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage_p.h"
#include "ribbonbar/RibbonBar_p.h"

VORLIN_USE_NAMESPACE
using GS = RibbonControlSizeDefinition;

// A bar 1600 pixels wide with one page; groups are added by the tests.
struct PageFixture {
    // The page pointer is borrowed from the bar and the fixture never deletes it. Making the page
    // current lets later layouts of the bar work on its groups.
    PageFixture()
    {
        bar.resize(1600, 200);
        page = bar.addPage(QStringLiteral("Home"));
        bar.setCurrentPageIndex(0);
    }
    RibbonGroup *addGroup(const QString &title)
    {
        RibbonGroup *group = page->addGroup(title);
        return group;
    }
    RibbonBar bar;
    RibbonPage *page = nullptr;
};

// The control is created without a parent and handed to the group, which deletes it later (see
// destructorDeletesControls), so callers must not delete the result. The default height of 22 is
// one row, and three such controls fill the 66 pixels of a column. A log is needed only where the
// order of size requests is checked.
static FixedControl *addFixed(RibbonGroup *group, const QString &name, QStringList *log = nullptr,
                              QSize size = QSize(30, 22))
{
    FixedControl *control = new FixedControl(name, log, size);
    group->addControl(control);
    return control;
}

// Qt Test finds the private slots through the meta-object. A slot whose name ends in _data
// supplies the rows for its namesake and is not run as a test itself.
class tst_RibbonGroup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each data row, so the style
    // is in place before any fixture builds its bar.
    void init() { installFixedStyle(); }

    void columnFormation();
    void contentAlignmentOffset_data();
    void contentAlignmentOffset();
    void spacingBetweenColumns();
    void hiddenColumnBreakJoinsColumns();
    void visualIndexOrder();
    void captionWidth_data();
    void captionWidth();
    void contentSizeIsTheRows();
    void simplifiedOverflowControl();

    void sizeDefinitionSkipsSizes();
    void sizeDefinitionNeverReduces();
    void fittingOrder();
    void growthOvershootIsTakenBack();
    void reducedSingleControl();
    void reducedGroupHandsControlsToPopup();
    void controlsCenteringClearsAlignment();
    void actionRemoval();

    void popupClampedToScreen_data();
    void popupClampedToScreen();
    void popupsTakeTheRibbonFont();
    void overflowMenuDropsEmptySections();
    void overflowMenuEmbedsWidgetsInside();
    void deletedGroupLeavesPage();
    void destructorDeletesControls();
    void deletedPartsOfGroup_data();
    void deletedPartsOfGroup();
    void minimizedGroupScrolls();
};

void tst_RibbonGroup::columnFormation()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    FixedControl *a = addFixed(group, QStringLiteral("a"));
    FixedControl *b = addFixed(group, QStringLiteral("b"));
    FixedControl *tall = addFixed(group, QStringLiteral("tall"), nullptr, QSize(50, 40));
    FixedControl *c = addFixed(group, QStringLiteral("c"));
    // Needed only to take the middle row between c and e; its own geometry is not checked.
    FixedControl *d = addFixed(group, QStringLiteral("d"));
    FixedControl *e = addFixed(group, QStringLiteral("e"));
    FixedControl *g = addFixed(group, QStringLiteral("g"));
    FixedControl *huge = addFixed(group, QStringLiteral("huge"), nullptr, QSize(20, 90));
    // Called directly with zeros, so the geometries start at 0,0 without the group's margins. The
    // result is the extent of the block: columns of 30, 50, 30, 30 and 20 give 160.
    const QSize end = group->vln_d_func()->layoutControls(group, 0, 0);
    QCOMPARE(a->geometry(), QRect(0, 0, 30, 22));
    QCOMPARE(b->geometry(), QRect(0, 22, 30, 22));
    // The tall control closes the column of two and stands alone.
    QCOMPARE(tall->geometry(), QRect(30, 0, 50, 40));
    // Three small controls fill one column, the fourth starts the next.
    QCOMPARE(c->geometry(), QRect(80, 0, 30, 22));
    QCOMPARE(e->geometry(), QRect(80, 44, 30, 22));
    QCOMPARE(g->geometry(), QRect(110, 0, 30, 22));
    // Taller than all rows: cut to rows x row height.
    QCOMPARE(huge->geometry(), QRect(140, 0, 20, 66));
    QCOMPARE(end, QSize(160, 66));
    Q_UNUSED(d);
}

// One control of 22 in a block of 66 leaves 44 pixels free: none of it goes above the control for
// top, half (22) for centre, the whole 44 for bottom.
void tst_RibbonGroup::contentAlignmentOffset_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("top");
    QTest::newRow("top") << int(Qt::AlignTop) << 0;
    QTest::newRow("centre") << int(Qt::AlignVCenter) << 22;
    QTest::newRow("bottom") << int(Qt::AlignBottom) << 44;
}

void tst_RibbonGroup::contentAlignmentOffset()
{
    QFETCH(int, alignment);
    QFETCH(int, top);
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    group->setContentAlignment(Qt::Alignment(alignment));
    FixedControl *a = addFixed(group, QStringLiteral("a"));
    group->vln_d_func()->layoutControls(group, 0, 0);
    QCOMPARE(a->geometry().top(), top);
}

// Six controls make two columns of three. The second starts at 30 + 5 = 35 and ends at 65, so
// spacing is put between columns and not after the last one.
void tst_RibbonGroup::spacingBetweenColumns()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    group->setSpacing(5);
    QList<FixedControl *> controls;
    for (int i = 0; i < 6; ++i)
        controls.append(addFixed(group, QString::number(i)));
    const QSize end = group->vln_d_func()->layoutControls(group, 0, 0);
    QCOMPARE(controls.at(3)->geometry().left(), 35);
    QCOMPARE(end.width(), 65);
}

// A separator added to a group is a column break control. The same two controls are laid out
// twice, first with the break showing and then with it hidden.
void tst_RibbonGroup::hiddenColumnBreakJoinsColumns()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    FixedControl *a = addFixed(group, QStringLiteral("a"));
    QAction *separator = group->addSeparator();
    FixedControl *b = addFixed(group, QStringLiteral("b"));
    RibbonControl *columnBreak = group->controlByAction(separator);
    QVERIFY(qobject_cast<RibbonColumnBreakControl *>(columnBreak));

    group->vln_d_func()->layoutControls(group, 0, 0);
    QVERIFY(b->geometry().left() > a->geometry().right());

    // The flag belongs to one size only, so it is set on the definition for the large size, the
    // one in effect here. Hidden, the break neither ends the column nor takes width: b moves under
    // a and the block is one column of 30 again.
    columnBreak->sizeDefinition(GS::GroupLarge)->setShowSeparator(false);
    const QSize end = group->vln_d_func()->layoutControls(group, 0, 0);
    QCOMPARE(b->geometry(), QRect(0, 22, 30, 22));
    QCOMPARE(end.width(), 30);
}

// The visual index reverses the drawing order at the large size. It must not touch the order of
// insertion, which controlByIndex still follows.
void tst_RibbonGroup::visualIndexOrder()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    FixedControl *a = addFixed(group, QStringLiteral("a"));
    FixedControl *b = addFixed(group, QStringLiteral("b"));
    FixedControl *c = addFixed(group, QStringLiteral("c"));
    a->sizeDefinition(GS::GroupLarge)->setVisualIndex(2);
    b->sizeDefinition(GS::GroupLarge)->setVisualIndex(1);
    c->sizeDefinition(GS::GroupLarge)->setVisualIndex(0);
    group->vln_d_func()->layoutControls(group, 0, 0);
    QCOMPARE(c->geometry().top(), 0);
    QCOMPARE(b->geometry().top(), 22);
    QCOMPARE(a->geometry().top(), 44);
    QCOMPARE(group->controlByIndex(0), a);
}

// The caption may widen the group at the large size, or at medium when it must not be elided. An
// explicit minimum width takes the caption's place, so the last row expects it not to count even
// at the large size. A minimum of 0 means none.
void tst_RibbonGroup::captionWidth_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("elide");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<bool>("captionCounts");
    QTest::newRow("large") << int(GS::GroupLarge) << int(Qt::ElideRight) << 0 << true;
    QTest::newRow("medium") << int(GS::GroupMedium) << int(Qt::ElideRight) << 0 << false;
    QTest::newRow("medium, no elision") << int(GS::GroupMedium) << int(Qt::ElideNone) << 0 << true;
    QTest::newRow("large, minimum width") << int(GS::GroupLarge) << int(Qt::ElideRight) << 150 << false;
}

void tst_RibbonGroup::captionWidth()
{
    QFETCH(int, size);
    QFETCH(int, elide);
    QFETCH(int, minimumWidth);
    QFETCH(bool, captionCounts);
    PageFixture f;
    const QString title = QStringLiteral("A caption much wider than its one control");
    RibbonGroup *group = f.addGroup(title);
    addFixed(group, QStringLiteral("a"));
    group->setTitleElideMode(Qt::TextElideMode(elide));
    group->setMinimumWidth(minimumWidth);
    // Sets the size directly, so the hint is taken at the wanted size without a bar narrow enough
    // to force it.
    group->vln_d_func()->setCurrentSize(GS::GroupSize(size));

    const QFontMetrics fm(group->titleFont());
    // Measured with the mnemonic flag, as a shortcut marker in a title takes no width, plus the
    // width of four spaces.
    const int caption = fm.size(Qt::TextShowMnemonic, title).width() + 4 * fm.horizontalAdvance(QLatin1Char(' '));
    // Controls: group margin 3 + 30 + group margin 3; the reduced-group width 40 plus 3, 2 or 1 by size.
    const int minimum = 40 + (size == GS::GroupLarge ? 3 : 2);
    // With one control of 30 the content needs 36, but the floor is 43 at large and 42 at medium,
    // so the floor decides unless the caption or a minimum width is greater.
    int expected = qMax(36, minimum);
    if (minimumWidth)
        expected = qMax(expected, minimumWidth);
    else if (captionCounts)
        expected = qMax(expected, caption);
    QCOMPARE(group->sizeHint().width(), expected);
    // Three rows of 22, the margin of 3 above and below, and a caption band of 1.2 times the bar's
    // font height, cut to a whole number.
    QCOMPARE(group->sizeHint().height(), 66 + 3 + 3 + int(QFontMetrics(f.bar.font()).height() * 1.2));
}

void tst_RibbonGroup::contentSizeIsTheRows()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    addFixed(group, QStringLiteral("a"));
    // Called for its effect, not its result: working out the hint fills in the content size that
    // is read next.
    group->sizeHint();
    // The control block is as tall as its three rows; the margin is not taken off.
    QCOMPARE(group->vln_d_func()->contentSize(), QSize(30, 66));
}

void tst_RibbonGroup::simplifiedOverflowControl()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    FixedControl *a = addFixed(group, QStringLiteral("a"));
    FixedControl *b = addFixed(group, QStringLiteral("b"));
    f.bar.setSimplifiedMode(true);
    RibbonGroupPrivate *d = group->vln_d_func();
    d->layoutControls(group, 0, 0);
    QVERIFY(!d->hasOverflow());
    QWidget *parentBefore = b->parentWidget();
    // Puts one control into overflow by hand, so the bar need not be narrowed and the other
    // control keeps its place.
    b->sizeChanged(GS::GroupSimplifiedOverflow);
    const QSize end = d->layoutControls(group, 0, 0);
    QVERIFY(d->hasOverflow());
    QVERIFY(b->isHidden());
    // An overflowed control is hidden but not reparented by the layout; it stays with its parent
    // until a menu borrows it.
    QCOMPARE(b->parentWidget(), parentBefore);
    // QRect::right() is left + width - 1, hence the added 1. The block ends with a, so b reserves
    // no space.
    QCOMPARE(end.width(), a->geometry().right() + 1);
    QCOMPARE(end.height(), f.bar.rowItemHeight());
    QVERIFY(group->sizeHint().width() > 0);
    // Everything in the overflow menu: the group keeps no empty box in the row.
    a->sizeChanged(GS::GroupSimplifiedOverflow);
    QCOMPARE(group->sizeHint().width(), 0);
}

void tst_RibbonGroup::sizeDefinitionSkipsSizes()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    addFixed(group, QStringLiteral("a"));
    addFixed(group, QStringLiteral("b"));
    group->setSizeDefinition(GS::GroupSmall);
    // More bits come back than were passed. An empty definition reads 0x11 (see
    // sizeDefinitionNeverReduces), and asking for the small size adds 0x04, giving 0x15.
    QCOMPARE(int(group->sizeDefinition()), 0x15);
    group->sizeHint();
    RibbonGroupPrivate *d = group->vln_d_func();
    // Medium is not in the definition, so a single step goes from large straight to small and a
    // single step leads back. No further reduction is possible from small, as the popup size is
    // not in the definition either.
    d->reduce();
    QCOMPARE(d->currentSize(), GS::GroupSmall);
    QVERIFY(!d->canReduce());
    d->expand();
    QCOMPARE(d->currentSize(), GS::GroupLarge);
}

void tst_RibbonGroup::sizeDefinitionNeverReduces()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    for (int i = 0; i < 3; ++i)
        addFixed(group, QString::number(i), nullptr, QSize(300, 22));
    // An empty set still leaves the large size, so the group has nowhere to shrink to.
    group->setSizeDefinition({});
    QCOMPARE(int(group->sizeDefinition()), 0x11);
    f.bar.updateLayout();
    const int width = group->sizeHint().width();
    // The bar is now narrower than one control of 300, yet the group must keep both its size and
    // its width.
    f.bar.resize(200, 200);
    f.bar.updateLayout();
    QCOMPARE(group->vln_d_func()->currentSize(), GS::GroupLarge);
    QCOMPARE(group->sizeHint().width(), width);
    // The page scrolls instead: the right arrow shows.
    RibbonPagePrivate *pd = f.page->vln_d_func();
    QVERIFY(pd->m_buttonScrollRight && !pd->m_buttonScrollRight->isHidden());

    // Simplified mode is a change of mode and not a step of reduction, so the group follows it
    // even with an empty definition.
    f.bar.setSimplifiedMode(true);
    f.bar.updateLayout();
    QCOMPARE(group->vln_d_func()->currentSize(), GS::GroupSimplified);
}

// Three groups of two controls 100 / 60 / 40 wide at Large / Medium / Small: groups 106 / 66 / 46 wide.
struct FittingFixture : PageFixture {
    // Both controls of a group stack in one column, so the group is as wide as one control plus
    // the margins: 100 + 6 = 106 at large. Building is bracketed by beginUpdate and endUpdate, and
    // the log is emptied afterwards so that requests made while building do not show up in the
    // tests.
    FittingFixture()
    {
        bar.beginUpdate();
        for (int g = 1; g <= 3; ++g) {
            RibbonGroup *group = addGroup(QStringLiteral("G%1").arg(g));
            groups.append(group);
            for (const char *name : {"a", "b"}) {
                FixedControl *control = addFixed(group, QStringLiteral("g%1%2").arg(g).arg(QLatin1String(name)), &log);
                control->widths = {{GS::GroupLarge, 100}, {GS::GroupMedium, 60}, {GS::GroupSmall, 40}};
            }
        }
        bar.endUpdate();
        log.clear();
    }
    // Available width = page width less the two layout margins of 1.
    void fitTo(int available)
    {
        bar.resize(available + 2, 200);
        bar.updateLayout();
    }
    // Current sizes in page order, first group first, as plain integers: 1 is large and 2 is
    // medium.
    QList<int> sizes() const
    {
        QList<int> list;
        for (RibbonGroup *group : groups)
            list.append(group->vln_d_func()->currentSize());
        return list;
    }
    // Shared by the controls of the three groups, so it records the order of requests across
    // groups and not just within one.
    QStringList log;
    QList<RibbonGroup *> groups;
};

void tst_RibbonGroup::fittingOrder()
{
    FittingFixture f;
    // Three groups of 106 need 318, which is 68 more than the 250 given below. The last group at
    // medium brings the total to 278, still too much; the middle one brings it to 238, which fits,
    // so the first stays large.
    QCOMPARE(f.groups.first()->sizeHint().width(), 106);
    f.fitTo(250);
    // Every control is asked for a partial step, last group and last control first, before the
    // last group and then the middle one take a whole step; the first group then fits.
    const QStringList expected = {
        QStringLiteral("g3b:shrink"), QStringLiteral("g3a:shrink"), QStringLiteral("g2b:shrink"),
        QStringLiteral("g2a:shrink"), QStringLiteral("g1b:shrink"), QStringLiteral("g1a:shrink"),
        QStringLiteral("g3a:size2"),  QStringLiteral("g3b:size2"),  QStringLiteral("g2a:size2"),
        QStringLiteral("g2b:size2")};
    // Partial steps run from last control to first, whole steps from first to last within a group.
    // The controls have no partial step to give here, so each is asked once and the whole steps
    // follow.
    QCOMPARE(f.log, expected);
    QCOMPARE(f.sizes(), QList<int>({1, 2, 2}));
    QCOMPARE(f.page->vln_d_func()->m_groupsWidth, 106 + 66 + 66);
}

void tst_RibbonGroup::growthOvershootIsTakenBack()
{
    FittingFixture f;
    f.fitTo(250);
    f.log.clear();
    // The groups take 238 and 32 pixels are free, but a group going from medium to large needs 40.
    // The layout must come to rest at the sizes it started from. In the log only the two medium
    // groups are asked to grow, and the first group, already large, is not.
    f.fitTo(270);
    // Growing the last group overshoots (278 > 270); the shrink phase takes it back at once.
    const QStringList expected = {
        QStringLiteral("g3a:grow"),   QStringLiteral("g3b:grow"),   QStringLiteral("g2a:grow"),
        QStringLiteral("g2b:grow"),   QStringLiteral("g3a:size1"),  QStringLiteral("g3b:size1"),
        QStringLiteral("g3b:shrink"), QStringLiteral("g3a:shrink"), QStringLiteral("g1b:shrink"),
        QStringLiteral("g1a:shrink"), QStringLiteral("g3a:size2"),  QStringLiteral("g3b:size2")};
    QCOMPARE(f.log, expected);
    QCOMPARE(f.sizes(), QList<int>({1, 2, 2}));

    // A partial step is taken before any whole step: the last control of the last group shrinks first.
    f.log.clear();
    // Room for 318, so the three groups return to large before partial steps are allowed. The log
    // is emptied again below to leave out this growth.
    f.fitTo(400);
    FixedControl *first = static_cast<FixedControl *>(f.groups.at(2)->controlByIndex(0));
    FixedControl *last = static_cast<FixedControl *>(f.groups.at(2)->controlByIndex(1));
    first->partialSteps = 1;
    last->partialSteps = 1;
    f.log.clear();
    // One pixel short of 318. The first step of g3b gains nothing, since g3a still holds the
    // column at 100; g3b is asked again and has none left, then g3a gives its step and the total
    // drops to 313. No group has to change its size.
    f.fitTo(317);
    // The column narrows only once both controls took their step (5 pixels): 313 fits.
    const QStringList partial = {QStringLiteral("g3b:shrink"), QStringLiteral("g3b:shrink"),
                                 QStringLiteral("g3a:shrink")};
    QCOMPARE(f.log.mid(0, 3), partial);
    QCOMPARE(first->taken, 1);
    QCOMPARE(last->taken, 1);
    QCOMPARE(f.sizes(), QList<int>({1, 1, 1}));
}

void tst_RibbonGroup::reducedSingleControl()
{
    RibbonGroup group;
    FixedControl *a = addFixed(&group, QStringLiteral("a"));
    group.vln_d_func()->setCurrentSize(GS::GroupPopup);
    // A lone control stretches by default (a gallery, a tool bar), so its group collapses like any other.
    QVERIFY(group.isReduced());
    // Only one that does not stretch at the large size keeps the group in place.
    a->sizeDefinition(GS::GroupLarge)->setStretchable(false);
    QVERIFY(!group.isReduced());
    // The exception is for a lone control. With a second one the group collapses, although the
    // first still does not stretch.
    addFixed(&group, QStringLiteral("b"));
    QVERIFY(group.isReduced());

    // On a bar the reduced group is as wide as the style's reduced-group button.
    PageFixture f;
    f.bar.resize(60, 200);
    RibbonGroup *onPage = f.addGroup(QStringLiteral("G"));
    addFixed(onPage, QStringLiteral("a"), nullptr, QSize(100, 22));
    addFixed(onPage, QStringLiteral("b"), nullptr, QSize(100, 22));
    f.bar.updateLayout();
    QVERIFY(onPage->isReduced());
    QCOMPARE(onPage->sizeHint().width(), 40);
}

void tst_RibbonGroup::reducedGroupHandsControlsToPopup()
{
    FittingFixture f;
    // Must be shown, because isVisible() is true only when the ancestors are visible too.
    f.bar.show();
    RibbonGroup *last = f.groups.last();
    last->setOptionButtonVisible(true);
    // Even with three groups at the small size the page needs 3 x 46 = 138, so 130 forces the last
    // group past small into its reduced form.
    f.fitTo(130);
    QVERIFY(last->isReduced());
    RibbonGroupPrivate *d = last->vln_d_func();
    // Reduced, the group shows none of its controls or its option button in the ribbon.
    for (int i = 0; i < last->controlCount(); ++i) {
        RibbonControl *control = last->controlByIndex(i);
        // Either state will do: moved to another parent, or still a child of the group but hidden.
        QVERIFY2(control->parentWidget() != last || control->isHidden(), qPrintable(control->objectName()));
    }
    QVERIFY(d->m_optionButton->parentWidget() != last || d->m_optionButton->isHidden());

    // Opened, the popup holds them, laid out apart, with the option button.
    d->showPopup();
    RibbonGroupPopup *popup = d->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(last->controlByIndex(0)->parentWidget(), popup);
    QCOMPARE(last->controlByIndex(1)->parentWidget(), popup);
    QVERIFY(last->controlByIndex(0)->isVisible());
    QVERIFY(last->controlByIndex(1)->isVisible());
    QVERIFY(!last->controlByIndex(0)->geometry().intersects(last->controlByIndex(1)->geometry()));
    QVERIFY(popup->rect().contains(last->controlByIndex(1)->geometry()));
    QCOMPARE(d->m_optionButton->parentWidget(), popup);
    QVERIFY(d->m_optionButton->isVisible());
    popup->hide();

    // Given room again, the controls come back into the group and show there.
    f.fitTo(400);
    QVERIFY(!last->isReduced());
    for (int i = 0; i < last->controlCount(); ++i) {
        RibbonControl *control = last->controlByIndex(i);
        QCOMPARE(control->parentWidget(), last);
        QVERIFY(control->isVisible());
        QVERIFY(last->rect().contains(control->geometry()));
    }
    QCOMPARE(d->m_optionButton->parentWidget(), last);
    QVERIFY(d->m_optionButton->isVisible());
}

void tst_RibbonGroup::controlsCenteringClearsAlignment()
{
    RibbonGroup group;
    // Centring is reported when the vertical centre flag is among others. Switching it off clears
    // the whole alignment, the bottom flag included, and switching it on sets the centre flag
    // alone.
    group.setContentAlignment(Qt::AlignBottom | Qt::AlignVCenter);
    QVERIFY(group.isControlsCentering());
    group.setControlsCentering(false);
    QCOMPARE(int(group.contentAlignment()), 0);
    group.setControlsCentering(true);
    QCOMPARE(group.contentAlignment(), Qt::AlignVCenter);
}

void tst_RibbonGroup::actionRemoval()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    QLineEdit *edit = new QLineEdit;
    QAction *widgetAction = group->addWidget(edit);
    // QPointer turns null when its object is destroyed, which is how the test tells a kept control
    // from a deleted one.
    QPointer<RibbonControl> widgetControl = group->controlByAction(widgetAction);
    QAction plain(QStringLiteral("Plain"));
    group->addAction(&plain);
    QPointer<RibbonControl> buttonControl = group->controlByAction(&plain);
    QVERIFY(widgetControl && buttonControl);
    QCOMPARE(group->controlCount(), 2);

    // The widget action has the control, not the line edit, as its default widget, so the control
    // must outlive its removal from the group. A control made for a plain action has no such
    // holder and is gone as soon as the action is removed.
    group->removeAction(widgetAction);
    QVERIFY(widgetControl);
    QCOMPARE(static_cast<QWidgetAction *>(widgetAction)->defaultWidget(), widgetControl.data());
    group->removeAction(&plain);
    QVERIFY(!buttonControl);
    QCOMPARE(group->controlCount(), 0);
}

void tst_RibbonGroup::popupClampedToScreen_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("near the right edge") << true;
    QTest::newRow("near the bottom") << false;
}

void tst_RibbonGroup::popupClampedToScreen()
{
    QFETCH(bool, right);
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    addFixed(group, QStringLiteral("a"));
    addFixed(group, QStringLiteral("b"));
    group->vln_d_func()->setCurrentSize(GS::GroupPopup);
    RibbonGroupPopup *popup = group->vln_d_func()->popup();
    const QRect available = vln_availableGeometry(popup);
    // Taken before showing, to prove below that the popup is moved to fit and not made smaller.
    const QSize size = popup->sizeHint();
    if (right) {
        // Only 10 pixels remain to the right, so the popup is shifted left until 4 pixels stay
        // free at the edge; its top is left alone. In the other case it is moved up until it sits
        // flush with the bottom, with no gap, and its left is kept.
        popup->showAt(QPoint(available.right() - 10, available.top() + 20));
        QCOMPARE(popup->geometry().right(), available.right() - 4);
        QCOMPARE(popup->geometry().top(), available.top() + 20);
    } else {
        popup->showAt(QPoint(available.left() + 20, available.bottom() - 5));
        QCOMPARE(popup->geometry().bottom(), available.bottom());
        QCOMPARE(popup->geometry().left(), available.left() + 20);
    }
    QCOMPARE(popup->size(), size);
    // The controls of a reduced group live in its popup.
    QCOMPARE(group->controlByIndex(0)->parentWidget(), popup);
    popup->hide();
}

void tst_RibbonGroup::popupsTakeTheRibbonFont()
{
    // The ribbon's font differs from the application's; the top-level popups must show the ribbon's.
    PageFixture f;
    QFont small = QApplication::font();
    small.setPointSizeF(QApplication::font().pointSizeF() - 2);
    // Qt does not pass a parent's font on to a top-level window by default, so a popup shows this
    // font only if it is given to it explicitly. Two points less makes the difference measurable.
    f.bar.setFont(small);
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    addFixed(group, QStringLiteral("a"));
    addFixed(group, QStringLiteral("b"));
    group->vln_d_func()->setCurrentSize(GS::GroupPopup);
    RibbonGroupPopup *popup = group->vln_d_func()->popup();
    popup->showAt(QPoint(20, 20));
    QCOMPARE(popup->font().pointSizeF(), small.pointSizeF());
    QCOMPARE(group->controlByIndex(0)->font().pointSizeF(), small.pointSizeF());
    popup->hide();

    // Minimizing moves the page into a popup of its own, so the page's font is checked there as
    // well as the popup's.
    f.bar.setMinimized(true);
    RibbonPagePopup *pagePopup = f.bar.vln_d_func()->m_pagePopup;
    pagePopup->showAt(QRect(0, 0, 400, 100));
    QCOMPARE(pagePopup->font().pointSizeF(), small.pointSizeF());
    QCOMPARE(f.page->font().pointSizeF(), small.pointSizeF());
    pagePopup->hide();
}

void tst_RibbonGroup::overflowMenuDropsEmptySections()
{
    PageFixture f;
    RibbonGroup *inRow = f.addGroup(QStringLiteral("In row"));
    addFixed(inRow, QStringLiteral("a"));
    RibbonGroup *moved = f.addGroup(QStringLiteral("Moved"));
    QAction *action = moved->addAction(QIcon(), QStringLiteral("Cut"), Qt::ToolButtonTextBesideIcon);
    f.bar.setSimplifiedMode(true);
    // Overflows the only control of the second group by hand; the first group keeps its control in
    // the row.
    moved->controlByAction(action)->sizeChanged(GS::GroupSimplifiedOverflow);

    RibbonOverflowMenu menu(nullptr);
    menu.addGroup(inRow);
    menu.addGroup(moved);
    menu.fillMenu();
    const QList<QAction *> entries = menu.actions();
    // A group with nothing in overflow adds no heading. The other adds a separator carrying its
    // title, followed by the very same QAction object and not a copy.
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries.at(0)->isSeparator());
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Moved"));
    QCOMPARE(entries.at(1), action);
}

void tst_RibbonGroup::overflowMenuEmbedsWidgetsInside()
{
    PageFixture f;
    f.bar.show();
    RibbonGroup *group = f.addGroup(QStringLiteral("Font"));
    auto *combo = new RibbonComboBoxControl;
    combo->widget()->addItems({QStringLiteral("Calibri"), QStringLiteral("A rather long font name")});
    group->addControl(combo);
    auto *check = new RibbonCheckBoxControl(QStringLiteral("Bold"));
    group->addControl(check);
    f.bar.setSimplifiedMode(true);
    // Too narrow for either control, so both go to the page's overflow menu.
    f.bar.resize(40, 200);
    f.bar.updateLayout();
    QCOMPARE(int(combo->currentSize()), int(GS::GroupSimplifiedOverflow));
    QCOMPARE(int(check->currentSize()), int(GS::GroupSimplifiedOverflow));

    RibbonOverflowMenu &menu = *f.page->vln_d_func()->m_overflowMenu;
    menu.fillMenu();
    menu.popup(QPoint(100, 100));
    // Positions are valid only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // A relayout of the bar while the menu is open leaves the lent controls where they are.
    f.bar.updateLayout();
    QCoreApplication::processEvents();
    QVERIFY(!menu.grab().isNull());
    // Each embedded control keeps clear of the menu's left and right edges and shows whole.
    for (RibbonControl *control : {static_cast<RibbonControl *>(combo), static_cast<RibbonControl *>(check)}) {
        // While the menu is open the controls are its descendants. Their place is mapped to the
        // menu's coordinates, as each may sit in a container of its own.
        QCOMPARE(control->window(), static_cast<QWidget *>(&menu));
        QVERIFY(control->isVisible());
        const QRect inMenu(control->mapTo(&menu, QPoint(0, 0)), control->size());
        QVERIFY2(inMenu.left() >= 4, qPrintable(QString::number(inMenu.left())));
        // right() is inclusive and the last pixel column is width - 1, so this asks for the same 4
        // free pixels as on the left.
        QVERIFY2(inMenu.right() <= menu.width() - 1 - 4, qPrintable(QString::number(inMenu.right())));
        QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
    }
    menu.hide();
}

void tst_RibbonGroup::deletedGroupLeavesPage()
{
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    addFixed(group, QStringLiteral("a"));
    f.addGroup(QStringLiteral("Other"));
    // Deleted directly, without telling the page first. The page must drop it from its list on its
    // own, or the layout below would reach a dead object.
    delete group;
    QCOMPARE(f.page->groupCount(), 1);
    f.bar.resize(300, 200);
    f.bar.updateLayout();
}

// A group shown as a minimized window wider than the screen scrolls by steps of its own width.
void tst_RibbonGroup::destructorDeletesControls()
{
    // Controls handed to the group with addControl are the group's: they go with it.
    PageFixture f;
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    QPointer<FixedControl> a = addFixed(group, QStringLiteral("a"));
    QPointer<FixedControl> b = addFixed(group, QStringLiteral("b"));
    QPointer<RibbonControl> button = group->controlByAction(group->addAction(QStringLiteral("Paste")));
    QVERIFY(a && b && button);
    // Lays the group out first, so it is deleted while in use by the bar and not fresh from being
    // built. The layout and grab after the deletion would run into any pointer left behind.
    f.bar.updateLayout();
    delete group;
    QVERIFY(!a);
    QVERIFY(!b);
    QVERIFY(!button);
    f.bar.updateLayout();
    QVERIFY(!f.bar.grab().isNull());
}

// Three ways to delete part of a group behind its back: the shared tool bar, the button inside a
// control, and that button followed by the control itself.
void tst_RibbonGroup::deletedPartsOfGroup_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("tool-bar control") << QStringLiteral("tool-bar control");
    QTest::newRow("button of a button control") << QStringLiteral("button of a button control");
    QTest::newRow("button, then its control") << QStringLiteral("button, then its control");
}

void tst_RibbonGroup::deletedPartsOfGroup()
{
    QFETCH(QString, what);
    PageFixture f;
    f.bar.show();
    RibbonGroup *group = f.addGroup(QStringLiteral("G"));
    if (what == QLatin1String("tool-bar control")) {
        // With grouping on, actions go into one shared tool bar control, so the group counts one
        // control. Deleting it must also switch grouping off, or the next action would have no
        // tool bar to go to.
        group->setControlsGrouping(true);
        group->addAction(QIcon(), QStringLiteral("Bold"), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(group->controlCount(), 1);
        RibbonControl *toolBar = group->controlByIndex(0);
        QVERIFY(qobject_cast<RibbonToolBarControl *>(toolBar));
        delete toolBar;
        QCOMPARE(group->controlCount(), 0);
        QVERIFY(!group->isControlsGrouping());
        // Without the tool bar the group makes its own controls again.
        QAction *italic = group->addAction(QIcon(), QStringLiteral("Italic"), Qt::ToolButtonTextBesideIcon);
        QVERIFY(group->controlByAction(italic));
        // Grouping is already off here, so this covers switching it off with no tool bar left.
        group->setControlsGrouping(false);
    } else {
        QAction *paste = group->addAction(QStringLiteral("Paste"));
        QAction *cut = group->addAction(QStringLiteral("Cut"));
        QPointer<RibbonButtonControl> control = qobject_cast<RibbonButtonControl *>(group->controlByAction(paste));
        QVERIFY(control);
        // The group reacts at once, taking out the action and the control, but the control object
        // itself lives on until its deferred deletion is processed.
        delete control->widget();
        // Losing its button takes the control's action out of the group, and the control with it.
        QVERIFY(!group->actions().contains(paste));
        QVERIFY(!group->controlByAction(paste));
        QCOMPARE(group->controlCount(), 1);
        QVERIFY(group->controlByAction(cut));
        // Narrowing and widening again runs the size fitting in both directions over the one
        // control that is left.
        f.bar.resize(200, 200);
        f.bar.updateLayout();
        f.bar.resize(1600, 200);
        f.bar.updateLayout();
        if (what == QLatin1String("button, then its control")) {
            // The application may still delete the control it was handed.
            QVERIFY(control);
            group->removeControl(control);
            delete control.data();
        }
        // Deferred deletions normally wait for the event loop, which is not running here, so they
        // are delivered explicitly. Where the control was already deleted by hand, Qt has dropped
        // its pending event and nothing is deleted twice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(control.isNull());
        QCOMPARE(group->controlCount(), 1);
    }
    f.bar.updateLayout();
    QVERIFY(!f.bar.grab().isNull());
    // Moves the pointer over the ribbon so that its mouse handling runs once more after the
    // deletion.
    QTest::mouseMove(&f.bar, QPoint(20, f.bar.height() / 2));
}

void tst_RibbonGroup::minimizedGroupScrolls()
{
    // The cast makes the argument a parent widget pointer, and with a null parent the group is a
    // window of its own.
    RibbonGroup group(static_cast<QWidget *>(nullptr));
    group.vln_d_func()->setCurrentSize(GS::GroupPopup);
    QVERIFY(group.isReduced());
    const int screen = vln_availableGeometry(&group).width();
    QHBoxLayout *layout = new QHBoxLayout(&group);
    // Without this the layout would force the window to at least the content's width, and there
    // would be nothing to scroll.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *content = new QWidget;
    // The scroll range is measured against the screen's width and not the group's 300, so exactly
    // 250 pixels are hidden on any screen.
    content->setFixedSize(screen + 250, 40);
    layout->addWidget(content);
    group.resize(300, 100);
    QSignalSpy hidden(&group, &RibbonGroup::hidePopup);

    // The state is set before showing, and the scroll buttons are expected to exist right after
    // show().
    group.setWindowState(Qt::WindowMinimized);
    group.show();
    RibbonGroupPrivate *d = group.vln_d_func();
    QVERIFY(d->m_buttonScrollLeft && d->m_buttonScrollRight);
    QVERIFY(d->m_buttonScrollLeft->isHidden());
    QVERIFY(!d->m_buttonScrollRight->isHidden());
    // The buttons overlap the frame by one pixel on each side: the left one starts at -1, and the
    // right one covers 287 to 300, while the group's last pixel is 299.
    QCOMPARE(d->m_buttonScrollLeft->geometry().left(), -1);
    QCOMPARE(d->m_buttonScrollRight->geometry().left(), 299 - 12);
    QCOMPARE(d->m_buttonScrollRight->width(), 14);

    // One step of 300 overshoots the 250 that is hidden: clamped to the end.
    emit d->m_buttonScrollRight->pressed();
    QCOMPARE(d->m_scrollOffset, 250);
    QCOMPARE(d->m_scrollIndex, 1);
    QVERIFY(!d->m_buttonScrollLeft->isHidden());
    QVERIFY(d->m_buttonScrollRight->isHidden());

    emit d->m_buttonScrollLeft->pressed();
    QCOMPARE(d->m_scrollIndex, 0);
    QCOMPARE(d->m_scrollOffset, 0);
    QVERIFY(d->m_buttonScrollLeft->isHidden());
    QVERIFY(!d->m_buttonScrollRight->isHidden());

    // Scrolls away from the start again, so that hiding has an offset and an index to reset.
    emit d->m_buttonScrollRight->pressed();
    // Compared with the count before hiding, because only the single signal sent by hide() matters
    // here.
    const int before = hidden.count();
    group.hide();
    QCOMPARE(d->m_scrollOffset, 0);
    QCOMPARE(d->m_scrollIndex, 0);
    QCOMPARE(hidden.count(), before + 1);
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(tst_RibbonGroup)
#include "tst_ribbongroup.moc"
