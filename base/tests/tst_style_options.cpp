/*
 * Checks a family of QStyleOption subclasses as plain data, without painting anything. The tests
 * cover the type and version marks, the values a default constructor leaves, what copying and
 * converting carry over, and how Qt's qstyleoption_cast treats the results. The marks matter most,
 * because that cast looks at nothing but the type and version fields before it does a static_cast,
 * so a wrong number would let a style read fields that do not exist. Each test builds its own
 * options on the stack and shares no state with the others, so their order is free.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <VorlinBase/StyleOption.h>

VORLIN_USE_NAMESPACE

class tst_StyleOptions : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds the tests through the meta-object, so a new test runs only if it is declared
    // here as a private slot.
    void versionsAndTypes();
    void defaults();
    void copiesCarryEverything();
    void gridHeaderCopyAndConversion();
    void ribbonTabHeaderFromTab();
    void castsByTypeAndVersion();
};

namespace {
// Compares the mark in a constructed object with the enum constants of its class. Both sides are
// needed: qstyleoption_cast reads Type and Version from the target class but type and version from
// the object, so a constructor that passed other numbers would break casts. A failed QCOMPARE
// returns from this helper only, and the caller goes on to its next row.
template<class T>
void checkMark(int type, int version)
{
    const T option;
    QCOMPARE(option.type, type);
    QCOMPARE(option.version, version);
    QCOMPARE(int(T::Type), type);
    QCOMPARE(int(T::Version), version);
}
} // namespace

// Options that reuse a Qt type number start at version 101, above Qt's own small versions, since
// with equal types only the version can tell them from the Qt option. Options with a number of
// their own, such as 0xF01, can stay at version 1.
void tst_StyleOptions::versionsAndTypes()
{
    checkMark<StyleOptionWindowTitleBar>(QStyleOption::SO_TitleBar, 101);
    checkMark<StyleOptionWindowFrame>(QStyleOption::SO_Frame, 101);
    checkMark<BackstageButtonStyleOption>(QStyleOption::SO_ToolButton, 101);
    // A cast target whose Type is SO_Default matches any option type, so for such classes the cast
    // is decided by version alone.
    checkMark<RibbonBackstageStyleOption>(QStyleOption::SO_Default, 101);
    checkMark<RibbonStyleOption>(QStyleOption::SO_Default, 101);
    checkMark<RibbonSystemButtonStyleOption>(QStyleOption::SO_ToolButton, 101);
    checkMark<TitleBarStyleOption>(QStyleOption::SO_TitleBar, 101);
    checkMark<CaptionButtonStyleOption>(QStyleOption::SO_ToolButton, 101);
    checkMark<RibbonQuickAccessBarStyleOption>(QStyleOption::SO_ToolBar, 101);
    checkMark<TextStyleOption>(0xF01, 1);
    checkMark<RibbonGroupStyleOption>(0xF02, 1);
    checkMark<RibbonSystemMenuStyleOption>(0xF03, 1);
    checkMark<RibbonSystemPageOption>(0xF04, 1);
    checkMark<RibbonContextualTabOption>(0xF05, 1);
    checkMark<RibbonGalleryItemStyleOption>(QStyleOption::SO_Default, 101);
    checkMark<StyleOptionMenuScrollItem>(QStyleOption::SO_MenuItem, 101);
    checkMark<AutoHideWindowStyleOption>(QStyleOption::SO_Default, 101);
    checkMark<DockTitleBarStyleOption>(QStyleOption::SO_DockWidget, 101);
    checkMark<DockMarkerStyleOption>(QStyleOption::SO_Complex, 101);
    checkMark<DockPhantomStyleOption>(QStyleOption::SO_Default, 101);
    checkMark<ToggleSwitchStyleOption>(QStyleOption::SO_Button, 101);
    checkMark<StyleOptionTab>(QStyleOption::SO_Tab, 101);
    // Shares SO_Tab with StyleOptionTab but has a higher version. An option marked 201 can be cast
    // to StyleOptionTab (201 >= 101), while one marked 101 is refused as a
    // RibbonOptionHeaderStyleOption.
    checkMark<RibbonOptionHeaderStyleOption>(QStyleOption::SO_Tab, 201);
    checkMark<StyleOptionPopupTitleBar>(QStyleOption::SO_TitleBar, 101);
    checkMark<GridHeaderStyleOption>(0x0F000001, 1);
    checkMark<GridEditorStyleOption>(QStyleOption::SO_ViewItem, 101);
    // The constructor that takes a version must store it as given instead of the class's 101,
    // because a derived option needs to pass its own number through.
    QCOMPARE(StyleOptionTab(7).version, 7);
}

// Pins the values a caller gets when it fills in only some of the fields. Changing a default in a
// constructor means changing it here too.
void tst_StyleOptions::defaults()
{
    const StyleOptionWindowTitleBar titleBar;
    QCOMPARE(titleBar.frameMargins, QMarginsF(0, 0, 0, 0));
    QVERIFY(!titleBar.extendViewIntoTitleBar);
    QVERIFY(!titleBar.darkMode);
    QCOMPARE(titleBar.titleBarRect, QRectF(0, 0, 0, 0));
    QCOMPARE(titleBar.windowSize, QSizeF(-1, -1));

    const StyleOptionWindowFrame frame;
    QCOMPARE(frame.windowRect, QRectF(0, 0, 0, 0));

    const BackstageButtonStyleOption backstageButton;
    QVERIFY(!backstageButton.tabStyle);
    QVERIFY(!backstageButton.document);
    QCOMPARE(RibbonBackstageStyleOption().menuWidth, -1);

    const RibbonStyleOption ribbon;
    QVERIFY(!ribbon.tabBarRect.isValid());
    // Stricter than the isValid check, which many rectangles would fail: this one must equal the
    // null QRect.
    QCOMPARE(ribbon.tabBarRect, QRect());
    QCOMPARE(ribbon.titleBarHeight, 0);
    QVERIFY(!ribbon.minimized && !ribbon.backstageVisible);
    QCOMPARE(ribbon.tabBarPosition, 1);
    QCOMPARE(ribbon.quickAccessBarPosition, 1);
    QVERIFY(!ribbon.contextColor.isValid());

    const TitleBarStyleOption ribbonTitle;
    QVERIFY(!ribbonTitle.captionRect.isValid());
    QCOMPARE(ribbonTitle.alignment, 0);
    QVERIFY(!ribbonTitle.contextualAreaRect.isValid());

    const RibbonGroupStyleOption group;
    QCOMPARE(group.optionButtonWidth, 0);
    QCOMPARE(group.captionHeight, 0);
    QCOMPARE(group.iconSize, QSize(32, 32));
    QCOMPARE(int(group.textAlignment), 0x84);
    QCOMPARE(group.textElideMode, Qt::ElideNone);

    const RibbonSystemMenuStyleOption menu;
    QVERIFY(!menu.previewVisible);
    QCOMPARE(menu.frameMargins, QMargins());

    const RibbonGalleryItemStyleOption item;
    QVERIFY(!item.separator);
    QCOMPARE(item.textHeight, 0);

    QCOMPARE(AutoHideWindowStyleOption().position, 1);
    const DockTitleBarStyleOption dockTitle;
    QCOMPARE(dockTitle.buttonsSize, QSize(-1, -1));
    QVERIFY(!dockTitle.gripRect.isValid());
    QCOMPARE(DockMarkerStyleOption().guideType, 0);
    const DockPhantomStyleOption phantom;
    QVERIFY(!phantom.translucent);
    QCOMPARE(phantom.tabPosition, 1);
    QCOMPARE(phantom.frameWidth, 7);

    const ToggleSwitchStyleOption toggle;
    QVERIFY(!toggle.animated);
    QCOMPARE(toggle.switchSize, QSize(-1, -1));
    QCOMPARE(toggle.orientation, 1);
    QCOMPARE(toggle.textAlignment, 1);
    QCOMPARE(toggle.parts, 0);
    QCOMPARE(toggle.shape, 4);
    // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing at zero, so this
    // passes only for exactly 0.0, while 0.4 below is compared with a little slack.
    QCOMPARE(toggle.position, 0.0);
    QCOMPARE(toggle.disabledOpacity, 0.4);

    const StyleOptionTab tab;
    QVERIFY(tab.pixmap.isNull());
    QCOMPARE(tab.closeButtonState, 0);

    const RibbonOptionHeaderStyleOption header;
    QCOMPARE(header.textAlignment, 1);
    QVERIFY(!header.firstTab && !header.lastTab && !header.minimized);

    const GridHeaderStyleOption grid;
    QCOMPARE(grid.section, -1);
    QCOMPARE(grid.iconSize, QSize(32, 32));
    QCOMPARE(grid.position, QStyleOptionHeader::OnlyOneSection);
    QCOMPARE(grid.selectedPosition, QStyleOptionHeader::NotAdjacent);
    QCOMPARE(grid.sortIndicator, QStyleOptionHeader::None);
    QCOMPARE(grid.filtered, 0u);
    QCOMPARE(grid.orientation, Qt::Horizontal);
    QCOMPARE(grid.textElideMode, Qt::ElideRight);
    QCOMPARE(grid.zoomFactor, 1.0);
    // Transparent is a valid colour with zero alpha. It does not equal the invalid QColor() that
    // the ribbon's contextColor starts with, so isValid cannot be used here to ask whether a
    // colour was set.
    QCOMPARE(grid.textColor, QColor(Qt::transparent));
    QCOMPARE(grid.overlayColor, QColor(Qt::transparent));
    QVERIFY(!grid.document);

    const GridEditorStyleOption editor;
    QCOMPARE(editor.iconSize, QSize(-1, -1));
    QVERIFY(editor.highlightText.isEmpty());
    QCOMPARE(editor.highlightCaseSensitivity, Qt::CaseInsensitive);
}

// Sets fields of both the Qt base and the derived class, then copy-constructs. A copy constructor
// that skipped its base would lose state, rect or text, and one that forgot a member would leave
// that member's default.
void tst_StyleOptions::copiesCarryEverything()
{
    StyleOptionWindowTitleBar titleBar;
    // Differs from the 101 set by the constructor, so a copy that stamped its own version again
    // would show 101 and fail.
    titleBar.version = 150;
    titleBar.state = QStyle::State_Active;
    titleBar.rect = QRect(1, 2, 3, 4);
    titleBar.text = QStringLiteral("Title");
    titleBar.titleBarFlags = Qt::WindowSystemMenuHint;
    titleBar.frameMargins = QMarginsF(1, 2, 3, 4);
    titleBar.darkMode = true;
    titleBar.windowSize = QSizeF(10, 20);
    const StyleOptionWindowTitleBar titleCopy(titleBar);
    QCOMPARE(titleCopy.version, 150);
    // The field is a QFlags type, so the single enumerator is wrapped to give QCOMPARE the same
    // type on both sides.
    QCOMPARE(titleCopy.state, QStyle::State(QStyle::State_Active));
    QCOMPARE(titleCopy.rect, QRect(1, 2, 3, 4));
    QCOMPARE(titleCopy.text, QStringLiteral("Title"));
    QCOMPARE(titleCopy.titleBarFlags, Qt::WindowFlags(Qt::WindowSystemMenuHint));
    QCOMPARE(titleCopy.frameMargins, QMarginsF(1, 2, 3, 4));
    QVERIFY(titleCopy.darkMode);
    QCOMPARE(titleCopy.windowSize, QSizeF(10, 20));

    RibbonGroupStyleOption group;
    group.text = QStringLiteral("Group");
    group.captionHeight = 12;
    group.contextColor = Qt::red;
    group.palette.setColor(QPalette::WindowText, Qt::blue);
    const RibbonGroupStyleOption groupCopy(group);
    QCOMPARE(groupCopy.type, 0xF02);
    QCOMPARE(groupCopy.text, QStringLiteral("Group"));
    QCOMPARE(groupCopy.captionHeight, 12);
    QCOMPARE(groupCopy.contextColor, QColor(Qt::red));
    QCOMPARE(groupCopy.palette.color(QPalette::WindowText), QColor(Qt::blue));

    ToggleSwitchStyleOption toggle;
    toggle.text = QStringLiteral("On");
    toggle.position = 0.25;
    toggle.stateText = QStringLiteral("yes");
    toggle.parts = 7;
    const ToggleSwitchStyleOption toggleCopy(toggle);
    QCOMPARE(toggleCopy.text, QStringLiteral("On"));
    QCOMPARE(toggleCopy.position, 0.25);
    QCOMPARE(toggleCopy.stateText, QStringLiteral("yes"));
    QCOMPARE(toggleCopy.parts, 7);

    DockTitleBarStyleOption dock;
    dock.title = QStringLiteral("Panel");
    dock.movable = true;
    dock.buttonsSize = QSize(30, 16);
    const DockTitleBarStyleOption dockCopy(dock);
    QCOMPARE(dockCopy.title, QStringLiteral("Panel"));
    QVERIFY(dockCopy.movable);
    QCOMPARE(dockCopy.buttonsSize, QSize(30, 16));

    DockMarkerStyleOption marker;
    // 0x1FF sets bits 0 to 8, and 256 below is bit 8, the highest of them, so a copy that cut
    // either mask to eight bits would be noticed.
    marker.subControls = QStyle::SubControls(0x1FF);
    marker.activeSubControls = QStyle::SubControl(256);
    marker.guideType = 2;
    const DockMarkerStyleOption markerCopy(marker);
    QCOMPARE(markerCopy.subControls, QStyle::SubControls(0x1FF));
    QCOMPARE(markerCopy.activeSubControls, QStyle::SubControls(256));
    QCOMPARE(markerCopy.guideType, 2);
}

void tst_StyleOptions::gridHeaderCopyAndConversion()
{
    // The section, position, sort, orientation, filter and zoom values set here all differ from
    // those checked in defaults(), so a field that is not carried over shows up as its default.
    GridHeaderStyleOption header;
    header.section = 100000 + 3;
    header.text = QStringLiteral("Band");
    header.textAlignment = Qt::AlignRight;
    header.iconAlignment = Qt::AlignTop;
    header.position = QStyleOptionHeader::End;
    header.selectedPosition = QStyleOptionHeader::PreviousIsSelected;
    header.sortIndicator = QStyleOptionHeader::SortDown;
    header.orientation = Qt::Vertical;
    // Also differs from the default of Qt's header option, which lets the elide check below prove
    // that toHeaderOption leaves this field out.
    header.textElideMode = Qt::ElideMiddle;
    header.filtered = 1;
    header.zoomFactor = 1.5;
    header.state = QStyle::State_HasFocus;
    header.rect = QRect(0, 0, 29, 23);

    const GridHeaderStyleOption copy(header);
    QCOMPARE(copy.filtered, 1u);
    QCOMPARE(copy.section, 100003);
    QCOMPARE(copy.zoomFactor, 1.5);
    QCOMPARE(copy.type, int(GridHeaderStyleOption::Type));

    // The result carries Qt's own mark, SO_Header with version 2, in place of the grid's
    // 0x0F000001 and 1, and that is what makes the final cast succeed.
    const QStyleOptionHeaderV2 qt = header.toHeaderOption();
    QCOMPARE(qt.type, int(QStyleOption::SO_Header));
    QCOMPARE(qt.version, 2);
    QCOMPARE(qt.section, 100003);
    QCOMPARE(qt.text, QStringLiteral("Band"));
    QCOMPARE(qt.textAlignment, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(qt.iconAlignment, Qt::Alignment(Qt::AlignTop));
    QCOMPARE(qt.position, QStyleOptionHeader::End);
    QCOMPARE(qt.selectedPosition, QStyleOptionHeader::PreviousIsSelected);
    QCOMPARE(qt.sortIndicator, QStyleOptionHeader::SortDown);
    QCOMPARE(qt.orientation, Qt::Vertical);
    QCOMPARE(qt.rect, QRect(0, 0, 29, 23));
    QCOMPARE(qt.state, QStyle::State(QStyle::State_HasFocus));
    // elide mode and drag target keep the Qt option's defaults
    QCOMPARE(qt.textElideMode, QStyleOptionHeaderV2().textElideMode);
    QCOMPARE(bool(qt.isSectionDragTarget), false);
    QVERIFY(qstyleoption_cast<const QStyleOptionHeader *>(&qt));
}

void tst_StyleOptions::ribbonTabHeaderFromTab()
{
    StyleOptionTab tab;
    tab.text = QStringLiteral("Home");
    // QPixmap needs a running GUI application, so this test depends on the one created by
    // QTEST_MAIN.
    tab.pixmap = QPixmap(4, 4);
    tab.pixmapRect = QRect(1, 1, 4, 4);
    tab.closeButtonState = QStyle::State_Enabled | QStyle::State_MouseOver;
    const RibbonOptionHeaderStyleOption header(tab);
    // Converting from a tab must not take over the tab's 101. The text alignment becomes 0 here,
    // whereas a default-constructed header has 1.
    QCOMPARE(header.version, 201);
    QCOMPARE(header.textAlignment, 0);
    QCOMPARE(header.text, QStringLiteral("Home"));
    QCOMPARE(header.pixmap.size(), QSize(4, 4));
    QCOMPARE(header.pixmapRect, QRect(1, 1, 4, 4));
    QCOMPARE(header.closeButtonState, int(QStyle::State_Enabled | QStyle::State_MouseOver));
    QVERIFY(!header.contextColor.isValid());
    // Copying a header is a different path from converting a tab: it has to keep the alignment of
    // 0 and not fall back to the default of 1.
    const RibbonOptionHeaderStyleOption copy(header);
    QCOMPARE(copy.version, 201);
    QCOMPARE(copy.textAlignment, 0);
}

void tst_StyleOptions::castsByTypeAndVersion()
{
    // the suite's options still pass Qt's own casts, so a Qt style can draw them
    const ToggleSwitchStyleOption toggle;
    QVERIFY(qstyleoption_cast<const QStyleOptionButton *>(&toggle));
    const StyleOptionWindowTitleBar titleBar;
    QVERIFY(qstyleoption_cast<const QStyleOptionTitleBar *>(&titleBar));
    const DockMarkerStyleOption marker;
    QVERIFY(qstyleoption_cast<const QStyleOptionComplex *>(&marker));
    const GridHeaderStyleOption header;
    // The cast to QStyleOptionComplex accepts any type number above SO_Complex, and 0x0F000001 is
    // above it.
    QVERIFY(qstyleoption_cast<const QStyleOptionComplex *>(&header));
    // The cast to QStyleOptionHeader wants exactly SO_Header, so a grid header has to go through
    // toHeaderOption before Qt code can draw it as a header.
    QVERIFY(!qstyleoption_cast<const QStyleOptionHeader *>(&header));
    // a plain Qt tab option is version 1: no suite fields may be read from it
    const QStyleOptionTab plain;
    // Both have type SO_Tab, so this gap (1 < 101) is all that makes a cast of a plain tab to
    // StyleOptionTab return null.
    QVERIFY(plain.version < int(StyleOptionTab::Version));
}

// The test class is declared in a .cpp file, so its moc output has to be included below, or the
// meta-object code would be missing at link time.
QTEST_MAIN(tst_StyleOptions)
#include "tst_style_options.moc"
