/*
 * Checks the ribbon's controls with Qt Test, from size definitions through buttons, hosted widgets
 * and galleries to tool bars. A typical case puts a control into the group of a BarFixture, moves
 * it between sizes with sizeChanged() or adjustCurrentSize(), and compares hints, geometry or call
 * counters with exact numbers. Those numbers rest on the style that init() installs and on a row
 * height of 22, so three rows make 66. Switching the bar to simplified mode changes which sizes
 * are valid, and currentSize() follows. Tool bar cases also read private layout data, which is
 * filled in only once updateLayout() has run.
 */
#include "ribbontestutil.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

#include <VorlinRibbon/RibbonButton.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonToolBarControl.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "controls/RibbonToolBarControl_p.h"
#include "group/RibbonGroup_p.h"

VORLIN_USE_NAMESPACE
using GS = RibbonControlSizeDefinition;

// A bar with one page and one group, wide enough that nothing is reduced.
struct BarFixture {
    BarFixture()
    {
        bar.resize(1600, 200);
        page = bar.addPage(QStringLiteral("Home"));
        group = page->addGroup(QStringLiteral("Group"));
    }
    // Held by value, so the bar lives exactly as long as the test's fixture. The two pointers
    // below are borrowed from it; the fixture never deletes them.
    RibbonBar bar;
    RibbonPage *page = nullptr;
    RibbonGroup *group = nullptr;
};

// The pixmap is 32 x 32 because QIcon scales down but not up: the same icon can then serve both
// the large size and the 16 pixel one.
static QIcon colourIcon(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

class tst_RibbonControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no case depends
    // on a style left behind by another.
    void init() { m_style = installFixedStyle(); }

    void sizeDefinitionDefaults_data();
    void sizeDefinitionDefaults();
    void unknownSizeGivesLargeDefinition();
    void lookSettersReapplyCurrentSize();
    void currentSizeFollowsBarMode();
    void baseAdjustStep();
    void defaultActionAndRemoval();

    void buttonSizeHintCache();
    void buttonLargeIconWaitsForInvalidation();
    void buttonSimplifiedSwap_data();
    void buttonSimplifiedSwap();
    void buttonMinimumHeight();

    void buttonControlLook();
    void buttonControlHeights();
    void widgetControlCaption();
    void widgetControlContent();
    void columnBreakAlignment();
    void stretchArgumentTakesEffect();
    void sliderPaneControl();
    void galleryControlColumnSteps();
    void galleryControlSimplified();
    void galleryControlHeight();

    void toolBarBeforeLayout();
    void toolBarCandidateWidths();
    void toolBarSingleItemGroup();
    void toolBarFullHeightOnly();
    void toolBarSeparatorRemoval();
    void toolBarDelayedMenu();
    void toolBarSimplifiedSteps();
    void toolBarOverflowLendsWidgets();

private:
    FixedStyle *m_style = nullptr;
};

// Enum values travel as int, which QFETCH can read without registering the enums as metatypes. The
// image is large for the large and popup sizes only, the label is hidden for small only, and popup
// is the one row with the popup flag set.
void tst_RibbonControls::sizeDefinitionDefaults_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("image");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("popup");
    QTest::newRow("large") << int(GS::GroupLarge) << int(GS::ImageLarge) << true << false;
    QTest::newRow("medium") << int(GS::GroupMedium) << int(GS::ImageSmall) << true << false;
    QTest::newRow("small") << int(GS::GroupSmall) << int(GS::ImageSmall) << false << false;
    QTest::newRow("popup") << int(GS::GroupPopup) << int(GS::ImageLarge) << true << true;
    QTest::newRow("simplified") << int(GS::GroupSimplified) << int(GS::ImageSmall) << true << false;
    QTest::newRow("overflow") << int(GS::GroupSimplifiedOverflow) << int(GS::ImageSmall) << true << false;
}

void tst_RibbonControls::sizeDefinitionDefaults()
{
    QFETCH(int, size);
    QFETCH(int, image);
    QFETCH(bool, label);
    QFETCH(bool, popup);
    RibbonControl control;
    // A control that belongs to no group starts out large.
    QCOMPARE(control.currentSize(), GS::GroupLarge);
    const RibbonControlSizeDefinition *def = control.sizeDefinition(GS::GroupSize(size));
    QCOMPARE(int(def->imageSize()), image);
    QCOMPARE(def->isLabelVisible(), label);
    QCOMPARE(def->isPopup(), popup);
    // From here on the expected values are the same for all six sizes, so they need no data
    // column.
    QVERIFY(def->showSeparator());
    QVERIFY(def->isVisible());
    QVERIFY(def->isEnabled());
    QVERIFY(def->wordWrap());
    QVERIFY(def->isStretchable());
    // The base control leaves all three at -1. A derived control may fill them in: the gallery
    // control has 3 and 5 as the medium item counts.
    QCOMPARE(def->visualIndex(), -1);
    QCOMPARE(def->minimumItemCount(), -1);
    QCOMPARE(def->maximumItemCount(), -1);
}

void tst_RibbonControls::unknownSizeGivesLargeDefinition()
{
    RibbonControl control;
    // These compare pointers, so the lookup must hand back the large definition itself, not an
    // equal copy. A caller can therefore use the result without a null check even for a size that
    // has no definition.
    QCOMPARE(control.sizeDefinition(GS::GroupSize(0x40)), control.sizeDefinition(GS::GroupLarge));
    QCOMPARE(control.sizeDefinition(GS::GroupSize(0)), control.sizeDefinition(GS::GroupLarge));
    // The fallback belongs to the lookup, not to the definition: one constructed directly with the
    // same odd size gets a small image and no label, unlike the large one.
    RibbonControlSizeDefinition odd(&control, GS::GroupSize(0x40));
    QCOMPARE(odd.imageSize(), GS::ImageSmall);
    QVERIFY(!odd.isLabelVisible());
}

// Label, image size and word wrap affect the look, so changing one of them calls sizeChanged() on
// the owning control. The medium definition is edited while the control is large, which shows that
// the call comes whichever size the definition is for.
void tst_RibbonControls::lookSettersReapplyCurrentSize()
{
    FixedControl control(QStringLiteral("c"));
    RibbonControlSizeDefinition *def = control.sizeDefinition(GS::GroupMedium);
    // Medium already shows its label, so this sets the value it has and must not trigger a call.
    // The count goes 0 here, 1 after the label is hidden, then 3 after the image size and word
    // wrap change.
    def->setLabelVisible(true);
    QCOMPARE(control.sizeChangedCalls, 0);
    def->setLabelVisible(false);
    QCOMPARE(control.sizeChangedCalls, 1);
    // The call repeats the size the control already has; editing the medium definition must not
    // switch the control to medium.
    QCOMPARE(control.storedSize(), int(GS::GroupLarge));
    def->setImageSize(GS::ImageNone);
    def->setWordWrap(false);
    QCOMPARE(control.sizeChangedCalls, 3);
    // None of these setters calls sizeChanged(), even where the value really changes, as with
    // visible going from true to false. The count stays at 3.
    def->setVisible(false);
    def->setPopup(true);
    def->setShowSeparator(false);
    def->setEnabled(false);
    def->setStretchable(true);
    def->setVisualIndex(4);
    def->setMinimumItemCount(1);
    def->setMaximumItemCount(2);
    QCOMPARE(control.sizeChangedCalls, 3);
}

// currentSize() is not a plain getter: if the stored size does not fit the bar's mode, it first
// corrects it through sizeChanged(). Reading the size can therefore run a control's override.
void tst_RibbonControls::currentSizeFollowsBarMode()
{
    FixedControl free(QStringLiteral("free"));
    free.sizeChanged(GS::GroupSimplified);
    // The direct call above was counted as well, so the counter is cleared to leave only the
    // correction made by currentSize().
    free.sizeChangedCalls = 0;
    QCOMPARE(free.currentSize(), GS::GroupLarge);
    QCOMPARE(free.sizeChangedCalls, 1);

    BarFixture f;
    FixedControl *control = new FixedControl(QStringLiteral("c"));
    f.group->addControl(control);
    f.bar.setSimplifiedMode(true);
    QCOMPARE(control->currentSize(), GS::GroupSimplified);
    control->sizeChanged(GS::GroupSimplifiedOverflow);
    f.bar.setSimplifiedMode(false);
    // The overflow size is set once more after simplified mode has ended, so that a stale size is
    // certain to be stored when currentSize() is read, whatever the mode switch did to the earlier
    // one.
    control->sizeChanged(GS::GroupSimplifiedOverflow);
    control->sizeChangedCalls = 0;
    QCOMPARE(control->currentSize(), GS::GroupLarge);
    QCOMPARE(control->sizeChangedCalls, 1);
}

// adjustCurrentSize(false) steps towards less space and adjustCurrentSize(true) towards more; the
// result tells whether a step was taken. The base control has no steps within the four normal
// sizes, and exactly one in simplified mode, between the row and the overflow.
void tst_RibbonControls::baseAdjustStep()
{
    BarFixture f;
    RibbonControl *control = new RibbonControl;
    f.group->addControl(control);
    for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}) {
        control->sizeChanged(size);
        QVERIFY(!control->adjustCurrentSize(false));
        QCOMPARE(control->currentSize(), size);
    }
    f.bar.setSimplifiedMode(true);
    QCOMPARE(control->currentSize(), GS::GroupSimplified);
    QVERIFY(control->adjustCurrentSize(false));
    QCOMPARE(control->currentSize(), GS::GroupSimplifiedOverflow);
    // Already at the overflow size, there is nothing smaller, so the step is refused and the size
    // stays. A caller that loops until false would otherwise never end.
    QVERIFY(!control->adjustCurrentSize(false));
    QVERIFY(control->adjustCurrentSize(true));
    QCOMPARE(control->currentSize(), GS::GroupSimplified);
}

void tst_RibbonControls::defaultActionAndRemoval()
{
    BarFixture f;
    QAction action(QStringLiteral("a"));
    FixedControl *control = new FixedControl(QStringLiteral("c"));
    control->setDefaultAction(&action);
    // Setting the same action twice must count as one change, hence the single call expected
    // below.
    control->setDefaultAction(&action);
    QCOMPARE(control->actionChangedCalls, 1);
    f.group->addControl(control);
    QCOMPARE(f.group->controlCount(), 1);
    QCOMPARE(control->parentGroup(), f.group);
    // The control is deleted directly, without telling the group. The group has to drop it by
    // itself, and the layout pass afterwards would run into a dangling pointer if it did not.
    delete control;
    QCOMPARE(f.group->controlCount(), 0);
    f.bar.updateLayout();
}

void tst_RibbonControls::buttonSizeHintCache()
{
    RibbonButton button;
    button.setText(QStringLiteral("Paste"));
    // ribbonButtonCalls() returns a reference to a counter in the style, so it can be reset here.
    // It is cleared after setText() so that only the size hints below are counted.
    FixedStyle::ribbonButtonCalls() = 0;
    const QSize first = button.sizeHint();
    const QSize second = button.sizeHint();
    QCOMPARE(first, second);
    // The second hint must come from the cache: two calls of sizeHint(), one trip to the style.
    QCOMPARE(FixedStyle::ribbonButtonCalls(), 1);

    // No setter of the button: the change of style alone is noticed.
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.sizeHint();
    QCOMPARE(FixedStyle::ribbonButtonCalls(), 2);
    button.setArrowType(Qt::DownArrow);
    button.sizeHint();
    QCOMPARE(FixedStyle::ribbonButtonCalls(), 3);

    // Setting true here leaves the cached hint in use and the count at 3, while setting false
    // drops it, so the next hint asks the style again and the count becomes 4.
    button.setWordWrap(true);
    button.sizeHint();
    QCOMPARE(FixedStyle::ribbonButtonCalls(), 3);
    button.setWordWrap(false);
    button.sizeHint();
    QCOMPARE(FixedStyle::ribbonButtonCalls(), 4);
}

// setLargeIcon() only records the wish; iconSize() keeps its value until changed() is called. Code
// that needs the new icon size right after the setter has to call changed() first.
void tst_RibbonControls::buttonLargeIconWaitsForInvalidation()
{
    RibbonButton button;
    button.changed();
    QCOMPARE(button.iconSize(), QSize(16, 16));
    button.setLargeIcon(true);
    QCOMPARE(button.iconSize(), QSize(16, 16));
    button.changed();
    QCOMPARE(button.iconSize(), QSize(32, 32));
}

// Both rows start with a large icon. Text under the icon becomes a small icon alone in simplified
// mode, while text beside the icon keeps both its style and its large flag.
void tst_RibbonControls::buttonSimplifiedSwap_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("simplifiedStyle");
    QTest::addColumn<bool>("simplifiedLarge");
    QTest::newRow("under icon") << int(Qt::ToolButtonTextUnderIcon) << int(Qt::ToolButtonIconOnly) << false;
    QTest::newRow("beside icon") << int(Qt::ToolButtonTextBesideIcon) << int(Qt::ToolButtonTextBesideIcon) << true;
}

// Entering simplified mode may replace the style and the large flag, so the button has to remember
// both. Leaving the mode must bring back exactly what was set before, not a default.
void tst_RibbonControls::buttonSimplifiedSwap()
{
    QFETCH(int, style);
    QFETCH(int, simplifiedStyle);
    QFETCH(bool, simplifiedLarge);
    RibbonButton button;
    button.setToolButtonStyle(Qt::ToolButtonStyle(style));
    button.setLargeIcon(true);
    button.setSimplifiedMode(true);
    QCOMPARE(int(button.toolButtonStyle()), simplifiedStyle);
    QCOMPARE(button.isLargeIcon(), simplifiedLarge);
    button.setSimplifiedMode(false);
    QCOMPARE(int(button.toolButtonStyle()), style);
    QVERIFY(button.isLargeIcon());
}

void tst_RibbonControls::buttonMinimumHeight()
{
    RibbonButton free;
    // Outside a group there is no bar to take a row height from, so the minimum is simply the size
    // hint.
    QCOMPARE(free.minimumSizeHint(), free.sizeHint());

    BarFixture f;
    RibbonButtonControl *control = new RibbonButtonControl;
    f.group->addControl(control);
    RibbonButton *button = control->widget();
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setLargeIcon(false);
    // Inside a group the minimum height comes from the bar's rows: 22 for one row with a small
    // icon, and 3 x 22 = 66 with a large one. The width is still that of the size hint.
    QCOMPARE(button->minimumSizeHint().height(), 22);
    QCOMPARE(button->minimumSizeHint().width(), button->sizeHint().width());
    button->setLargeIcon(true);
    QCOMPARE(button->minimumSizeHint().height(), 66);

    // Text beside the icon: 22 + 8 per character wide, 22 high; the simplified row is 5 higher and
    // the icon's square box grows with it, so the button widens by as much and keeps the text's room.
    QAction *cut = f.group->addAction(colourIcon(Qt::red), QStringLiteral("Cut"), Qt::ToolButtonTextBesideIcon);
    RibbonButton *beside = qobject_cast<RibbonButtonControl *>(f.group->controlByAction(cut))->widget();
    // "Cut" has three characters, so the text takes 3 x 8 = 24 and the button is 46 wide. In
    // simplified mode below it becomes 51 x 27.
    QCOMPARE(beside->minimumSizeHint(), QSize(22 + 24, 22));
    f.bar.setSimplifiedModeEnabled(true);
    f.bar.setSimplifiedMode(true);
    QCOMPARE(f.bar.rowItemHeight(), 27);
    QCOMPARE(beside->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(beside->minimumSizeHint(), QSize(22 + 24 + 5, 27));
}

void tst_RibbonControls::buttonControlLook()
{
    BarFixture f;
    QAction *action = f.group->addAction(colourIcon(Qt::red), QStringLiteral("Paste"), Qt::ToolButtonTextUnderIcon);
    RibbonButtonControl *control = qobject_cast<RibbonButtonControl *>(f.group->controlByAction(action));
    QVERIFY(control);
    RibbonButton *button = control->widget();

    // The large size keeps the style passed to addAction(), and word wrap is taken over from the
    // size definition.
    control->sizeChanged(GS::GroupLarge);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(button->isLargeIcon());
    QCOMPARE(button->text(), QStringLiteral("Paste"));
    QCOMPARE(button->wordWrap(), control->sizeDefinition(GS::GroupLarge)->wordWrap());

    // The small definition hides the label, which turns the button into an icon alone whatever
    // style it was added with.
    control->sizeChanged(GS::GroupSmall);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!button->isLargeIcon());
    QCOMPARE(button->iconSize(), QSize(16, 16));

    // Text only is the exception to the size definitions: it holds at all four sizes, even at
    // small where the label is hidden, since the button would otherwise show nothing. The icon is
    // removed from the button too, not just left unpainted.
    control->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}) {
        control->sizeChanged(size);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QVERIFY(button->icon().isNull());
    }
}

void tst_RibbonControls::buttonControlHeights()
{
    BarFixture f;
    QAction *large = f.group->addAction(colourIcon(Qt::red), QStringLiteral("Large"), Qt::ToolButtonTextUnderIcon);
    QAction *small = f.group->addAction(colourIcon(Qt::blue), QStringLiteral("Small"), Qt::ToolButtonIconOnly);
    f.bar.updateLayout();
    // The row height is checked first because the next two heights derive from it: text under a
    // large icon fills three rows, 66, and an icon alone fills one, 22.
    QCOMPARE(f.bar.rowItemHeight(), 22);
    QCOMPARE(f.group->controlByAction(large)->sizeHint().height(), 66);
    QCOMPARE(f.group->controlByAction(small)->sizeHint().height(), 22);
}

void tst_RibbonControls::widgetControlCaption()
{
    BarFixture f;
    QLineEdit *edit = new QLineEdit;
    QAction *action = f.group->addWidget(colourIcon(Qt::green), QStringLiteral("Find"), edit);
    RibbonWidgetControl *control = qobject_cast<RibbonWidgetControl *>(f.group->controlByAction(action));
    QVERIFY(control);
    control->sizeChanged(GS::GroupLarge);
    control->resize(200, 22);
    // The bar is never shown here, and Qt holds back the resize event of a hidden widget until it
    // is shown. Sending it by hand makes the control place its editor now.
    QResizeEvent resize(control->size(), control->size());
    QCoreApplication::sendEvent(control, &resize);
    // The caption is measured with the control's own font, so the expected positions hold for
    // whatever font is in use.
    const int text = control->fontMetrics().boundingRect(QStringLiteral("Find")).width();
    // icon 16, gap 4, text, gap 4, then the editor right-aligned in the rest
    QCOMPARE(edit->geometry().left(), 16 + 4 + text + 4);
    // QRect::right() is left + width - 1, so a control 200 wide ends at 199.
    QCOMPARE(edit->geometry().right(), 199);
    QCOMPARE(control->sizeHint().width(), RibbonControl::getBoundedSizeHint(edit).width() + 16 + 4 + text + 4);

    // The small size drops the caption and the gap after it, which moves the editor left to 16 + 4
    // = 20.
    control->sizeChanged(GS::GroupSmall);
    QCoreApplication::sendEvent(control, &resize);
    QCOMPARE(edit->geometry().left(), 16 + 4);

    RibbonCheckBoxControl check(QStringLiteral("Option"));
    QAction checkAction(colourIcon(Qt::red), QStringLiteral("Caption"));
    check.setDefaultAction(&checkAction);
    check.sizeChanged(GS::GroupLarge);
    // A check box control has its own text, so the action's icon and caption must not add to the
    // width: the hint is that of the check box alone.
    QCOMPARE(check.sizeHint().width(), RibbonControl::getBoundedSizeHint(check.widget()).width());
}

void tst_RibbonControls::widgetControlContent()
{
    BarFixture f;
    RibbonLineEditControl *owned = new RibbonLineEditControl;
    QPointer<QWidget> old = owned->contentWidget();
    // Passing null deletes the previous content widget, which the QPointer makes visible by
    // turning null. The control stays usable and falls back to the plain QWidget hint.
    owned->setContentWidget(nullptr);
    QVERIFY(old.isNull());
    QCOMPARE(owned->sizeHint(), owned->QWidget::sizeHint());
    delete owned;

    QLineEdit *edit = new QLineEdit;
    QAction *action = f.group->addWidget(QIcon(), QStringLiteral("Name"), edit);
    QVERIFY(f.group->actions().contains(action));
    // The widget may be deleted from outside. Its action must then leave the group as well, so
    // that the next layout has no entry without a widget.
    delete edit;
    QVERIFY(!f.group->actions().contains(action));
    f.bar.updateLayout();
}

void tst_RibbonControls::columnBreakAlignment()
{
    RibbonColumnBreakControl control;
    control.setAlignmentText(Qt::AlignTop);
    // AlignLeft carries no vertical part, so the call is ignored and the earlier AlignTop stays.
    control.setAlignmentText(Qt::AlignLeft);
    QCOMPARE(control.alignmentText(), Qt::AlignTop);
}

void tst_RibbonControls::stretchArgumentTakesEffect()
{
    BarFixture f;
    QAction *stretched = f.group->addWidget(QIcon(), QString(), true, new QLineEdit);
    QAction *plain = f.group->addWidget(QIcon(), QString(), false, new QLineEdit);
    QAction *button = f.group->addAction(QStringLiteral("Button"));
    // Widgets stretch by default either way; only button controls opt out.
    for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}) {
        QVERIFY(f.group->controlByAction(stretched)->sizeDefinition(size)->isStretchable());
        QVERIFY(f.group->controlByAction(plain)->sizeDefinition(size)->isStretchable());
        QVERIFY(!f.group->controlByAction(button)->sizeDefinition(size)->isStretchable());
    }
}

void tst_RibbonControls::sliderPaneControl()
{
    BarFixture f;
    // Built without arguments, the control creates its own pane and becomes its parent.
    RibbonSliderPaneControl *control = new RibbonSliderPaneControl;
    QVERIFY(control->widget());
    QCOMPARE(control->widget()->parentWidget(), control);
    // The pane never shows its action's caption.
    QAction action(colourIcon(Qt::red), QStringLiteral("Zoom"));
    control->setDefaultAction(&action);
    f.group->addControl(control);
    control->sizeChanged(GS::GroupLarge);
    QCOMPARE(control->sizeHint().width(), RibbonControl::getBoundedSizeHint(control->widget()).width());
}

// Columns of a gallery with the default item counts: large 6-6, medium 3-5, small 2-2.
void tst_RibbonControls::galleryControlColumnSteps()
{
    BarFixture f;
    RibbonGalleryControl *control = new RibbonGalleryControl;
    f.group->addControl(control);
    RibbonGallery *gallery = control->widget();
    QVERIFY(gallery);
    QCOMPARE(gallery->parentWidget(), control);
    QCOMPARE(control->sizeDefinition(GS::GroupMedium)->minimumItemCount(), 3);
    QCOMPARE(control->sizeDefinition(GS::GroupMedium)->maximumItemCount(), 5);
    QVERIFY(!control->sizeDefinition(GS::GroupSimplifiedOverflow)->isVisible());

    // Coming from the larger size, the gallery starts at the medium maximum of 5. Each step down
    // takes one column, 5, 4, 3, and at the minimum the step is refused with nothing changed.
    control->sizeChanged(GS::GroupMedium);
    QCOMPARE(gallery->columnCount(), 5);
    QVERIFY(control->adjustCurrentSize(false));
    QCOMPARE(gallery->columnCount(), 4);
    QVERIFY(control->adjustCurrentSize(false));
    QCOMPARE(gallery->columnCount(), 3);
    QVERIFY(!control->adjustCurrentSize(false));
    QCOMPARE(gallery->columnCount(), 3);
    QCOMPARE(control->currentSize(), GS::GroupMedium);
    QVERIFY(control->adjustCurrentSize(true));
    QCOMPARE(gallery->columnCount(), 4);

    control->sizeChanged(GS::GroupSmall);
    QCOMPARE(gallery->columnCount(), 2);
    // The starting count depends on the direction. Coming up from small, medium begins at its
    // minimum of 3 instead of 5, so growing goes on in single columns and does not jump past
    // widths that might fit.
    control->sizeChanged(GS::GroupMedium);
    QCOMPARE(gallery->columnCount(), 3);
    control->sizeChanged(GS::GroupLarge);
    QCOMPARE(gallery->columnCount(), 6);

    // A gallery handed in is used as it is.
    RibbonGallery *own = new RibbonGallery;
    // The gallery is reparented to the control, which therefore deletes it at the end of this
    // scope.
    RibbonGalleryControl given(nullptr, own);
    QCOMPARE(given.widget(), own);
    QCOMPARE(own->parentWidget(), &given);
}

void tst_RibbonControls::galleryControlSimplified()
{
    BarFixture f;
    RibbonGalleryControl *control = new RibbonGalleryControl;
    // Minimum and maximum are equal, so the simplified row has a single possible count of 4, which
    // the checks below can rely on.
    control->sizeDefinition(GS::GroupSimplified)->setMinimumItemCount(4);
    control->sizeDefinition(GS::GroupSimplified)->setMaximumItemCount(4);
    f.group->addControl(control);
    f.bar.setSimplifiedMode(true);
    QCOMPARE(control->currentSize(), GS::GroupSimplified);

    // By default the gallery goes to the overflow.
    control->sizeChanged(GS::GroupSimplifiedOverflow);
    QCOMPARE(control->currentSize(), GS::GroupSimplifiedOverflow);

    // Given an item count for the overflow size, it keeps its place in the row.
    control->sizeChanged(GS::GroupSimplified);
    // The overflow definition is still not visible at this point; the item count alone is enough
    // to keep the gallery in the row. The request for the overflow size ends in the simplified
    // size, with its 4 columns.
    control->sizeDefinition(GS::GroupSimplifiedOverflow)->setMinimumItemCount(2);
    control->sizeChanged(GS::GroupSimplifiedOverflow);
    QCOMPARE(control->currentSize(), GS::GroupSimplified);
    QCOMPARE(control->widget()->columnCount(), 4);

    // Stepping down from the overflow size with a visible definition takes its minimum count.
    control->sizeDefinition(GS::GroupSimplifiedOverflow)->setVisible(true);
    // The qualified call runs the base version and skips the gallery's own handling, which turned
    // the same request into the simplified size above. It puts the control into the overflow size
    // directly, so that the step down can be tested from there.
    control->RibbonControl::sizeChanged(GS::GroupSimplifiedOverflow);
    QVERIFY(control->adjustCurrentSize(false));
    QCOMPARE(control->widget()->columnCount(), 2);
}

void tst_RibbonControls::galleryControlHeight()
{
    BarFixture f;
    RibbonGalleryControl *control = new RibbonGalleryControl;
    // Without a group there are no rows to fill, so the hint is the one of the base class.
    QCOMPARE(control->sizeHint(), control->RibbonWidgetControl::sizeHint());
    f.group->addControl(control);
    f.bar.updateLayout();
    // All three rows of 22.
    QCOMPARE(control->sizeHint().height(), 66);
    // A maximum height set on the control wins over the three rows: 66 is cut to 50.
    control->setMaximumHeight(50);
    QCOMPARE(control->sizeHint().height(), 50);
}

// Item widgets of exact widths: a widget action whose default widget has a fixed size.
static QAction *addFixed(RibbonToolBarControl *toolBar, int width)
{
    QWidget *widget = new QWidget;
    // With a fixed size the hint equals the given width exactly, and 22 is the height of one row.
    widget->setFixedSize(width, 22);
    return toolBar->addWidget(widget);
}

// Reads the private list that the layout fills. In the cases below the first entry belongs to the
// widest arrangement and the last is 0.
static QList<int> candidates(RibbonToolBarControl *toolBar)
{
    return toolBar->vln_d_func()->candidateWidths;
}

void tst_RibbonControls::toolBarBeforeLayout()
{
    RibbonToolBarControl toolBar;
    // Before a layout, and without a group, the hint is an invalid size. The row count is 2 even
    // at the small size.
    QCOMPARE(toolBar.sizeHint(), QSize(-1, -1));
    toolBar.sizeChanged(GS::GroupSmall);
    QCOMPARE(toolBar.rowsCount(), 2);
}

void tst_RibbonControls::toolBarCandidateWidths()
{
    BarFixture f;
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    addFixed(toolBar, 100);
    toolBar->addSeparator();
    addFixed(toolBar, 60);
    toolBar->addSeparator();
    addFixed(toolBar, 60);
    f.group->addControl(toolBar);
    f.bar.updateLayout();
    // Item groups are spread over the rows and the widest row decides. With two rows that is 100
    // over 60 + 6 + 60 = 126, narrower than 100 + 6 + 60 = 166 over 60. With three rows each item
    // group has its own, and the widest is 100.
    QCOMPARE(candidates(toolBar), QList<int>({126, 100, 0}));
    QCOMPARE(toolBar->sizeHint().width(), 126);
    // The size is set on the group, and the tool bar picks it up in its own updateLayout(): three
    // rows, and so the second candidate, 100.
    f.group->vln_d_func()->setCurrentSize(GS::GroupSmall);
    toolBar->updateLayout();
    QCOMPARE(toolBar->rowsCount(), 3);
    QCOMPARE(toolBar->sizeHint().width(), 100);
}

void tst_RibbonControls::toolBarSingleItemGroup()
{
    BarFixture f;
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    for (int i = 0; i < 6; ++i)
        addFixed(toolBar, 20);
    f.group->addControl(toolBar);
    f.bar.updateLayout();
    // Without separators the six items form one item group, which is not split between rows. Two
    // or three rows therefore make no difference: 6 x 20 = 120 both times.
    QCOMPARE(candidates(toolBar), QList<int>({120, 120, 0}));
}

// Large buttons alone: every item group is full height, and they still lie in one row with a width.
void tst_RibbonControls::toolBarFullHeightOnly()
{
    BarFixture f;
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    QList<QWidget *> widgets;
    for (int i = 0; i < 2; ++i) {
        if (i)
            toolBar->addSeparator();
        QWidget *widget = new QWidget;
        // A height of 66 takes up all three rows, so nothing can be placed above or below such a
        // widget.
        widget->setFixedSize(40, 66);
        toolBar->addWidget(widget);
        widgets << widget;
    }
    f.group->addControl(toolBar);
    f.bar.updateLayout();
    // 40 + separator 6 + 40
    QCOMPARE(candidates(toolBar), QList<int>({86, 86, 0}));
    QCOMPARE(toolBar->sizeHint().width(), 86);
    QCOMPARE(widgets.at(0)->geometry(), QRect(0, 0, 40, 66));
    QCOMPARE(widgets.at(1)->geometry(), QRect(46, 0, 40, 66));
}

void tst_RibbonControls::toolBarSeparatorRemoval()
{
    BarFixture f;
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    addFixed(toolBar, 50);
    QAction *separator = toolBar->addSeparator();
    addFixed(toolBar, 40);
    QCOMPARE(toolBar->vln_d_func()->groups.size(), 2);
    toolBar->removeAction(separator);
    // Removing the separator has to merge its two neighbours into one item group. They then share
    // a row with no separator width between them, 50 + 40 = 90.
    QCOMPARE(toolBar->vln_d_func()->groups.size(), 1);
    f.group->addControl(toolBar);
    f.bar.updateLayout();
    QCOMPARE(candidates(toolBar), QList<int>({90, 90, 0}));
}

void tst_RibbonControls::toolBarDelayedMenu()
{
    RibbonToolBarControl toolBar;
    QMenu menu;
    // A delayed popup is refused: the result is null and no action is added to the tool bar. The
    // same menu is accepted with an instant popup.
    QVERIFY(!toolBar.addMenu(QIcon(), QStringLiteral("Menu"), &menu, QToolButton::DelayedPopup));
    QVERIFY(toolBar.actions().isEmpty());
    QVERIFY(toolBar.addMenu(QIcon(), QStringLiteral("Menu"), &menu, QToolButton::InstantPopup));
    QCOMPARE(toolBar.actions().size(), 1);
}

void tst_RibbonControls::toolBarSimplifiedSteps()
{
    BarFixture f;
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    addFixed(toolBar, 100);
    toolBar->addSeparator();
    addFixed(toolBar, 60);
    toolBar->addSeparator();
    addFixed(toolBar, 60);
    f.group->addControl(toolBar);
    f.bar.setSimplifiedMode(true);
    // Marks the layout as outdated, so that updateLayout() works the widths out for simplified
    // mode.
    toolBar->setDirty();
    toolBar->updateLayout();
    // All three in the row (100 + 6 + 60 + 6 + 60), then one item group fewer at a time, then none.
    QCOMPARE(candidates(toolBar), QList<int>({232, 166, 100, 0}));
    QVERIFY(toolBar->isOverflowMenuIsEmpty());
    int previous = toolBar->sizeHint().width();
    // Three steps walk through the candidates after 232, namely 166, 100 and 0. Only the fall in
    // width is checked, not the exact hint, and from the first step on the overflow menu has
    // content.
    for (int step = 0; step < 3; ++step) {
        QVERIFY(toolBar->adjustCurrentSize(false));
        toolBar->updateLayout();
        QVERIFY(toolBar->sizeHint().width() < previous);
        previous = toolBar->sizeHint().width();
        QVERIFY(!toolBar->isOverflowMenuIsEmpty());
    }
    // Using up the candidates does not change the size by itself; it takes one more step to move
    // the tool bar from the simplified size to the overflow size.
    QCOMPARE(toolBar->currentSize(), GS::GroupSimplified);
    QVERIFY(toolBar->adjustCurrentSize(false));
    QCOMPARE(toolBar->currentSize(), GS::GroupSimplifiedOverflow);
}

void tst_RibbonControls::toolBarOverflowLendsWidgets()
{
    BarFixture f;
    f.bar.show();
    RibbonToolBarControl *toolBar = new RibbonToolBarControl;
    addFixed(toolBar, 100);
    toolBar->addSeparator();
    QLineEdit *edit = new QLineEdit;
    edit->setFixedWidth(60);
    toolBar->addWidget(edit);
    f.group->addControl(toolBar);
    f.bar.setSimplifiedMode(true);
    toolBar->setDirty();
    toolBar->updateLayout();
    // One step down moves the last item group, the one with the editor, from the row to the
    // overflow menu.
    QVERIFY(toolBar->adjustCurrentSize(false));
    toolBar->updateLayout();
    QVERIFY(!toolBar->isOverflowMenuIsEmpty());
    const QRect before = edit->geometry();
    // popup() returns at once, unlike exec(), so the next line runs while the menu is open. The
    // menu borrows the real editor, not a copy, and has to return it on closing.
    toolBar->overflowMenu()->popup(QPoint(10, 10));
    QVERIFY(edit->parentWidget() != toolBar);
    toolBar->overflowMenu()->hide();
    QCOMPARE(edit->parentWidget(), toolBar);
    QCOMPARE(edit->geometry(), before);
    // Changing a widget's parent hides it in Qt, so giving the editor back must also show it
    // again. isHidden() tests just that flag and does not depend on whether the parents are on
    // screen.
    QVERIFY(!edit->isHidden());
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_RibbonControls)
#include "tst_ribboncontrols.moc"
