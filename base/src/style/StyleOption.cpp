/*
 * Gives the style option types their starting values and their copying behaviour. A default
 * constructor hands a version to its Qt base, plus a type where that base is a generic option, and
 * sets the plain fields. The copy constructors share one shape: copy the Qt part, copy the type's
 * own fields, then put back version and type. These constructors are written by hand, so a new
 * field has to be added to both, or copies silently start with its default. One conversion goes
 * the other way, turning a grid header option into Qt's header option.
 */
#include "StyleOption.h"

VORLIN_BEGIN_NAMESPACE

StyleOptionWindowTitleBar::StyleOptionWindowTitleBar()
    : QStyleOptionTitleBar(Version), frameMargins(0, 0, 0, 0), extendViewIntoTitleBar(false), darkMode(false),
      titleBarRect(0, 0, 0, 0), windowSize(-1, -1)
{ }

// Qt's option copies reset version and type to their own; ours carry the source's.
StyleOptionWindowTitleBar::StyleOptionWindowTitleBar(const StyleOptionWindowTitleBar &other)
    : QStyleOptionTitleBar(other), frameMargins(other.frameMargins),
      extendViewIntoTitleBar(other.extendViewIntoTitleBar), darkMode(other.darkMode), titleBarRect(other.titleBarRect),
      windowSize(other.windowSize)
{
    // qstyleoption_cast compares these two fields with the target class, so a copy with different
    // values could fail a cast that its source passes. They are assigned in the body because the
    // base constructor has to finish first.
    version = other.version;
    type = other.type;
}

// Qt's frame constructor takes a version and sets the frame type itself, so no type is passed. The
// zero rectangle is empty until the caller fills it in.
StyleOptionWindowFrame::StyleOptionWindowFrame()
    : QStyleOptionFrame(Version), frameMargins(0, 0, 0, 0), windowRect(0, 0, 0, 0)
{ }

StyleOptionWindowFrame::StyleOptionWindowFrame(const StyleOptionWindowFrame &other)
    : QStyleOptionFrame(other), frameMargins(other.frameMargins), windowRect(other.windowRect)
{
    version = other.version;
    type = other.type;
}

// document starts null, so drawing code has to test it before use.
BackstageButtonStyleOption::BackstageButtonStyleOption()
    : QStyleOptionToolButton(Version), tabStyle(false), document(nullptr)
{ }

// The copy refers to the same document as its source; the document itself is not duplicated.
BackstageButtonStyleOption::BackstageButtonStyleOption(const BackstageButtonStyleOption &other)
    : QStyleOptionToolButton(other), tabStyle(other.tabStyle), document(other.document)
{
    version = other.version;
    type = other.type;
}

// Built directly on QStyleOption, which has no type of its own to offer, so Type is passed beside
// Version. A menuWidth of -1 cannot be confused with a real width, not even 0.
RibbonBackstageStyleOption::RibbonBackstageStyleOption() : QStyleOption(Version, Type), menuWidth(-1) { }

RibbonBackstageStyleOption::RibbonBackstageStyleOption(const RibbonBackstageStyleOption &other)
    : QStyleOption(other), menuWidth(other.menuWidth)
{
    version = other.version;
    type = other.type;
}

// Both bar positions start at 1, so code must not take 0 for the default. The rectangles and
// contextColor are not listed and get their types' default construction.
RibbonStyleOption::RibbonStyleOption()
    : QStyleOption(Version, Type), titleBarHeight(0), minimized(false), backstageVisible(false), tabBarPosition(1),
      quickAccessBarPosition(1)
{ }

// Height, flags and positions describe one moment of the ribbon, so they are copied together with
// the rectangles that belong to them.
RibbonStyleOption::RibbonStyleOption(const RibbonStyleOption &other)
    : QStyleOption(other), tabBarRect(other.tabBarRect), currentTabRect(other.currentTabRect),
      titleBarHeight(other.titleBarHeight), minimized(other.minimized), backstageVisible(other.backstageVisible),
      tabBarPosition(other.tabBarPosition), quickAccessBarPosition(other.quickAccessBarPosition),
      contextColor(other.contextColor)
{
    version = other.version;
    type = other.type;
}

RibbonSystemButtonStyleOption::RibbonSystemButtonStyleOption() : QStyleOptionToolButton(Version) { }

// With no fields of its own to copy, this constructor exists for the version and type it restores.
RibbonSystemButtonStyleOption::RibbonSystemButtonStyleOption(const RibbonSystemButtonStyleOption &other)
    : QStyleOptionToolButton(other)
{
    version = other.version;
    type = other.type;
}

// alignment starts at 0 here, while other options in this file start theirs at 1 or at a Qt
// alignment flag. captionRect, contextualAreaRect and font rely on default construction.
TitleBarStyleOption::TitleBarStyleOption() : QStyleOptionTitleBar(Version), backstageVisible(false), alignment(0) { }

TitleBarStyleOption::TitleBarStyleOption(const TitleBarStyleOption &other)
    : QStyleOptionTitleBar(other), captionRect(other.captionRect), backstageVisible(other.backstageVisible),
      alignment(other.alignment), contextualAreaRect(other.contextualAreaRect), font(other.font)
{
    version = other.version;
    type = other.type;
}

// Qt's tool button option supplies the type, so the result still counts as a tool button for
// qstyleoption_cast.
CaptionButtonStyleOption::CaptionButtonStyleOption() : QStyleOptionToolButton(Version) { }

RibbonQuickAccessBarStyleOption::RibbonQuickAccessBarStyleOption() : QStyleOptionToolBar(Version) { }

// As with the system button, the tool bar data is copied by Qt's base, and the body restores the
// identity fields.
RibbonQuickAccessBarStyleOption::RibbonQuickAccessBarStyleOption(const RibbonQuickAccessBarStyleOption &other)
    : QStyleOptionToolBar(other)
{
    version = other.version;
    type = other.type;
}

TextStyleOption::TextStyleOption() : QStyleOption(Version, Type) { }

// The text is copied in the initialiser list, after the base part, so the body has just the
// identity left to set.
TextStyleOption::TextStyleOption(const TextStyleOption &other) : QStyleOption(other), text(other.text)
{
    version = other.version;
    type = other.type;
}

// ElideNone means that a caption is not shortened unless the caller picks another mode. The icon
// size starts at 32 by 32, while both measures start at 0 and have to be filled in before layout.
RibbonGroupStyleOption::RibbonGroupStyleOption()
    : QStyleOption(Version, Type), optionButtonWidth(0), captionHeight(0), iconSize(32, 32),
      textAlignment(Qt::AlignCenter), textElideMode(Qt::ElideNone)
{ }

RibbonGroupStyleOption::RibbonGroupStyleOption(const RibbonGroupStyleOption &other)
    : QStyleOption(other), optionButtonWidth(other.optionButtonWidth), captionHeight(other.captionHeight),
      text(other.text), icon(other.icon), iconSize(other.iconSize), textAlignment(other.textAlignment),
      textElideMode(other.textElideMode), contextColor(other.contextColor)
{
    version = other.version;
    type = other.type;
}

// Zero widths, heights and margins describe an empty menu without a preview, so an option used
// before it is filled reserves no space.
RibbonSystemMenuStyleOption::RibbonSystemMenuStyleOption()
    : QStyleOption(Version, Type), previewVisible(false), itemsWidth(0), menuHeight(0), frameMargins(0, 0, 0, 0)
{ }

RibbonSystemMenuStyleOption::RibbonSystemMenuStyleOption(const RibbonSystemMenuStyleOption &other)
    : QStyleOption(other), previewVisible(other.previewVisible), itemsWidth(other.itemsWidth),
      menuHeight(other.menuHeight), frameMargins(other.frameMargins)
{
    version = other.version;
    type = other.type;
}

RibbonSystemPageOption::RibbonSystemPageOption() : QStyleOption(Version, Type) { }

RibbonSystemPageOption::RibbonSystemPageOption(const RibbonSystemPageOption &other)
    : QStyleOption(other), text(other.text), captionRect(other.captionRect)
{
    version = other.version;
    type = other.type;
}

RibbonContextualTabOption::RibbonContextualTabOption() : QStyleOption(Version, Type) { }

// Background and text colour are independent fields, so both must be carried over or a copied tab
// could end up with unreadable text.
RibbonContextualTabOption::RibbonContextualTabOption(const RibbonContextualTabOption &other)
    : QStyleOption(other), text(other.text), font(other.font), color(other.color), textColor(other.textColor)
{
    version = other.version;
    type = other.type;
}

// An option starts as an ordinary item, not a separator, with no margins and no height set aside
// for text.
RibbonGalleryItemStyleOption::RibbonGalleryItemStyleOption()
    : QStyleOption(Version, Type), separator(false), margins(0, 0, 0, 0), textHeight(0)
{ }

RibbonGalleryItemStyleOption::RibbonGalleryItemStyleOption(const RibbonGalleryItemStyleOption &other)
    : QStyleOption(other), separator(other.separator), margins(other.margins), textHeight(other.textHeight),
      caption(other.caption), icon(other.icon)
{
    version = other.version;
    type = other.type;
}

StyleOptionMenuScrollItem::StyleOptionMenuScrollItem() : QStyleOptionMenuItem(Version) { }

// Qt's menu item part brings the usual text and icon; the tool tip is the one addition that needs
// copying here.
StyleOptionMenuScrollItem::StyleOptionMenuScrollItem(const StyleOptionMenuScrollItem &other)
    : QStyleOptionMenuItem(other), toolTip(other.toolTip)
{
    version = other.version;
    type = other.type;
}

AutoHideWindowStyleOption::AutoHideWindowStyleOption() : QStyleOption(Version, Type), position(1) { }

AutoHideWindowStyleOption::AutoHideWindowStyleOption(const AutoHideWindowStyleOption &other)
    : QStyleOption(other), position(other.position)
{
    version = other.version;
    type = other.type;
}

// A size of -1 by -1 differs from an empty one, so code can tell buttons that were not measured
// from buttons that take no room.
DockTitleBarStyleOption::DockTitleBarStyleOption() : QStyleOptionDockWidget(Version), buttonsSize(-1, -1) { }

DockTitleBarStyleOption::DockTitleBarStyleOption(const DockTitleBarStyleOption &other)
    : QStyleOptionDockWidget(other), icon(other.icon), gripRect(other.gripRect), buttonsSize(other.buttonsSize)
{
    version = other.version;
    type = other.type;
}

// The complex base also tracks sub-controls: Qt starts with all of them to be drawn and none
// active.
DockMarkerStyleOption::DockMarkerStyleOption() : QStyleOptionComplex(Version, Type), guideType(0) { }

DockMarkerStyleOption::DockMarkerStyleOption(const DockMarkerStyleOption &other)
    : QStyleOptionComplex(other), guideType(other.guideType)
{
    version = other.version;
    type = other.type;
}

// The frame is 7 wide unless the caller changes it, and tabRect stays at its default until a tab
// is to be shown.
DockPhantomStyleOption::DockPhantomStyleOption()
    : QStyleOption(Version, Type), translucent(false), tabPosition(1), frameWidth(7)
{ }

DockPhantomStyleOption::DockPhantomStyleOption(const DockPhantomStyleOption &other)
    : QStyleOption(other), translucent(other.translucent), tabPosition(other.tabPosition), frameWidth(other.frameWidth),
      tabRect(other.tabRect)
{
    version = other.version;
    type = other.type;
}

// position 0.0 and animated false describe a switch at rest. disabledOpacity is a fraction rather
// than a percentage, and the negative switchSize stands for one not set.
ToggleSwitchStyleOption::ToggleSwitchStyleOption()
    : QStyleOptionButton(Version), animated(false), switchSize(-1, -1), orientation(1), textAlignment(1), parts(0),
      shape(4), position(0.0), disabledOpacity(0.4)
{ }

ToggleSwitchStyleOption::ToggleSwitchStyleOption(const ToggleSwitchStyleOption &other)
    : QStyleOptionButton(other), animated(other.animated), switchSize(other.switchSize), orientation(other.orientation),
      textAlignment(other.textAlignment), parts(other.parts), shape(other.shape), position(other.position),
      disabledOpacity(other.disabledOpacity), stateText(other.stateText)
{
    version = other.version;
    type = other.type;
}

StyleOptionTab::StyleOptionTab() : QStyleOptionTab(Version), closeButtonState(0) { }

// Lets a derived option pass its own version up to Qt's tab option, as the ribbon header option
// below does.
StyleOptionTab::StyleOptionTab(int version) : QStyleOptionTab(version), closeButtonState(0) { }

RibbonOptionHeaderStyleOption::RibbonOptionHeaderStyleOption()
    : StyleOptionTab(Version), firstTab(false), lastTab(false), minimized(false), textAlignment(1)
{ }

RibbonOptionHeaderStyleOption::RibbonOptionHeaderStyleOption(const RibbonOptionHeaderStyleOption &other)
    : StyleOptionTab(other), firstTab(other.firstTab), lastTab(other.lastTab), minimized(other.minimized),
      firstTabRect(other.firstTabRect), lastTabRect(other.lastTabRect), contextColor(other.contextColor),
      textAlignment(other.textAlignment)
{
    version = other.version;
    type = other.type;
}

// Builds a header option from a plain tab: tab data comes across and the header fields start
// unset. textAlignment is 0 here but 1 in the default constructor. Overload choice follows the
// static type, so a header option passed as a StyleOptionTab reference lands here and loses its
// header fields.
RibbonOptionHeaderStyleOption::RibbonOptionHeaderStyleOption(const StyleOptionTab &other)
    : StyleOptionTab(other), firstTab(false), lastTab(false), minimized(false), textAlignment(0)
{
    // The source's version describes a plain tab, while this object has the header fields as well,
    // so it announces its own version.
    version = Version;
}

StyleOptionPopupTitleBar::StyleOptionPopupTitleBar() : QStyleOptionTitleBar(Version) { }

StyleOptionPopupTitleBar::StyleOptionPopupTitleBar(const StyleOptionPopupTitleBar &other)
    : QStyleOptionTitleBar(other), pixmap(other.pixmap)
{
    version = other.version;
    type = other.type;
}

// section -1 means that no section is chosen yet. Transparent is a valid QColor, so isValid() does
// not reveal colours left unset; their alpha of 0 does. zoomFactor 1.0 leaves sizes unchanged.
GridHeaderStyleOption::GridHeaderStyleOption()
    : QStyleOptionComplex(Version, Type), section(-1), textAlignment(), iconSize(32, 32), iconAlignment(),
      position(QStyleOptionHeader::OnlyOneSection), selectedPosition(QStyleOptionHeader::NotAdjacent),
      sortIndicator(QStyleOptionHeader::None), filtered(false), orientation(Qt::Horizontal),
      textElideMode(Qt::ElideRight), zoomFactor(1.0), textColor(Qt::transparent), overlayColor(Qt::transparent),
      document(nullptr)
{ }

GridHeaderStyleOption::GridHeaderStyleOption(const GridHeaderStyleOption &other)
    : QStyleOptionComplex(other), section(other.section), font(other.font), text(other.text),
      textAlignment(other.textAlignment), icon(other.icon), iconSize(other.iconSize),
      iconAlignment(other.iconAlignment), position(other.position), selectedPosition(other.selectedPosition),
      sortIndicator(other.sortIndicator), filtered(other.filtered), orientation(other.orientation),
      textElideMode(other.textElideMode), zoomFactor(other.zoomFactor), textColor(other.textColor),
      overlayColor(other.overlayColor), document(other.document)
{
    version = other.version;
    type = other.type;
}

QStyleOptionHeaderV2 GridHeaderStyleOption::toHeaderOption() const
{
    QStyleOptionHeaderV2 header;
    // Assigning through the base reference copies the common part in one go, such as state,
    // rectangle, palette and font metrics.
    static_cast<QStyleOption &>(header) = static_cast<const QStyleOption &>(*this);
    // The QStyleOption part carries our own type and version; the header keeps its own.
    header.type = QStyleOptionHeaderV2::Type;
    // With Qt's own version in place, a style that casts to the second header version accepts the
    // result.
    header.version = QStyleOptionHeaderV2::Version;
    // These fields are not part of QStyleOption, so they need copying one by one. Font, icon size,
    // zoom factor, colours and document stay behind, and a caller that wants them must apply them
    // itself.
    header.section = section;
    header.text = text;
    header.textAlignment = textAlignment;
    header.icon = icon;
    header.iconAlignment = iconAlignment;
    header.position = position;
    header.selectedPosition = selectedPosition;
    header.sortIndicator = sortIndicator;
    header.orientation = orientation;
    return header;
}

// Starts without an icon size, and search highlighting ignores case unless the caller asks
// otherwise.
GridEditorStyleOption::GridEditorStyleOption()
    : QStyleOptionViewItem(Version), iconSize(-1, -1), highlightCaseSensitivity(Qt::CaseInsensitive)
{
}

VORLIN_END_NAMESPACE
