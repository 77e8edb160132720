/*
 * Translates a Qt style option and the object being drawn into a draw request made of plain
 * numbers. Each of the three describe functions settles which object counts, calls init with the
 * state from optionState, and then fills in kind, variant, orientation, index and the visibility
 * and state of sub controls in a switch over the element. A suite class recognised by name may
 * replace the element itself, so later steps must look at the element field and not at the
 * argument. The numbers have meaning only together with the element: orientation 2 is a horizontal
 * scroll bar but a vertical progress bar.
 */
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeView>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

#include "DCStyleDrawRequest_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace dcstyle;

namespace {


// Has to hold before an option is cast to its full type; a null option gives false. Later versions
// of a type pass as well, so fields added by an extended option need a version test of their own.
bool isType(const QStyleOption *option, int type)
{
    return option && option->type == type && option->version >= 1;
}

// Compares class names as text, so the suite's widget classes can be told apart without including
// their headers. A null object gives false.
bool inherits(const QObject *object, const char *className)
{
    return object && object->inherits(className);
}

// Focus shows only when the window is in keyboard navigation; focus gained by a click alone does
// not draw it.
bool keyboardFocus(int state)
{
    return (state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange);
}

// Takes pressed and hover away and keeps the rest, such as enabled and active. Used for the parts
// of a control that the mouse is not on.
int reduced(int state)
{
    return state & ~int(QStyle::State_Sunken | QStyle::State_MouseOver);
}

// Decides who draws a selection: the row panel when the view selects whole rows, the single item
// otherwise. Both places ask this function, so the selection is not drawn twice.
bool selectsRows(const QObject *object)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(object);
    return view && view->selectionBehavior() == QAbstractItemView::SelectRows;
}

// A value outside the first three, OnlyOne included, gives 0. Item views have a mapping of their
// own in describeControl, where OnlyOne is 256.
int positionVariant(int position)
{
    // Beginning, Middle, End, OnlyOne of header sections and tool box tabs.
    switch (position) {
    case 0:
        return 32;
    case 1:
        return 64;
    case 2:
        return 128;
    default:
        return 0;
    }
}

} // namespace

namespace dcstyle {

// Starts from the bits of the option and adds what Qt keeps elsewhere: in the widget, the menu
// item, the header's sort order or the item's check mark. A null option gives 0.
int optionState(const QStyleOption *option)
{
    if (!option)
        return 0;
    int state = int(option->state);
    const QWidget *widget = qobject_cast<const QWidget *>(option->styleObject);
    // An option without any state bit was not filled from a widget. Left at 0 it would draw as
    // disabled and inactive, so both bits are taken from the widget, if there is one.
    if (state == 0) {
        if (widget) {
            if (!widget->testAttribute(Qt::WA_Disabled))
                state |= QStyle::State_Enabled;
            if (widget->isActiveWindow())
                state |= QStyle::State_Active;
        }
    } else if (!(state & QStyle::State_Enabled)) {
        // A disabled element shows neither pressed nor hovered, even if the mouse is on it.
        state &= ~int(QStyle::State_Sunken | QStyle::State_MouseOver);
    }

    if (option->type == QStyleOption::SO_MenuItem) {
        const auto *item = static_cast<const QStyleOptionMenuItem *>(option);
        if (item->checked)
            state |= QStyle::State_On;
        // The current item of a menu is marked as selected by Qt, whether reached by mouse or
        // keyboard. It is turned into hover, so a menu item does not reach the design as selected.
        if (state & QStyle::State_Selected) {
            state &= ~int(QStyle::State_Selected);
            state |= QStyle::State_MouseOver;
        }
        // The option of a scroller does not say that the mouse is on it, so the widget is asked.
        if (item->menuItemType == QStyleOptionMenuItem::Scroller && widget
            && widget->testAttribute(Qt::WA_UnderMouse))
            state |= QStyle::State_MouseOver;
    } else if (option->type == QStyleOption::SO_Header || option->type == GridHeaderStyleOption::Type) {
        // The two header options are separate types with the field in different places, hence a
        // cast for each. The grid's value is compared with Qt's constants, so its numbering has to
        // match theirs.
        const int sort = option->type == QStyleOption::SO_Header
                ? int(static_cast<const QStyleOptionHeader *>(option)->sortIndicator)
                : int(static_cast<const GridHeaderStyleOption *>(option)->sortIndicator);
        if (sort == QStyleOptionHeader::SortUp)
            state |= QStyle::State_UpArrow;
        else if (sort == QStyleOptionHeader::SortDown)
            state |= QStyle::State_DownArrow;
    } else if (option->type == QStyleOption::SO_ViewItem) {
        // A partly checked item gets the third state alone, without On, so the two marks exclude
        // each other.
        const Qt::CheckState check = static_cast<const QStyleOptionViewItem *>(option)->checkState;
        if (check == Qt::PartiallyChecked)
            state |= QStyle::State_NoChange;
        else if (check == Qt::Checked)
            state |= QStyle::State_On;
    }
    return state;
}

// Gives the state bits of a real button that the design draws as part of its parent. A null button
// gives 0 and not visible.
int childButtonState(const QAbstractButton *button, bool &visible)
{
    visible = false;
    if (!button)
        return 0;
    const QRect g = button->geometry();
    // The hidden flag belongs to the button itself. A button with an empty geometry, say 0 pixels
    // wide, counts as not visible too.
    visible = !button->testAttribute(Qt::WA_WState_Hidden) && g.width() >= 1 && g.height() >= 1;
    QStyleOption option;
    option.initFrom(button);
    int state = int(option.state);
    // initFrom covers enabled, focus, hover and active, but not pressed, which only the button
    // knows.
    if (button->isDown())
        state |= QStyle::State_Sunken;
    return state;
}

// Gives 2 for tabs on the left side, 1 for the right side and 0 for a flat bar or an object that
// is not a tab bar. A triangular west shape has the value 6, and 6 & 3 = 2 is the rounded west.
int uprightTabBarTurn(const QObject *object)
{
    auto *bar = qobject_cast<const QTabBar *>(object);
    if (!bar)
        return 0;
    // The triangular shapes repeat the rounded ones four values later.
    const int shape = int(bar->shape()) & 3;
    return shape == QTabBar::RoundedWest ? 2 : shape == QTabBar::RoundedEast ? 1 : 0;
}

int childButtonState(const QObject *widget, const QString &name, bool &visible)
{
    // Written before the first return, so a caller can use one variable for several lookups
    // without a value left over from the last.
    visible = false;
    if (!widget)
        return 0;
    // Looks at direct children only and stops at the first button with the name. If none matches,
    // the result is 0 and not visible.
    for (QObject *child : widget->children()) {
        auto *button = qobject_cast<QAbstractButton *>(child);
        if (button && button->objectName() == name)
            return childButtonState(button, visible);
    }
    return 0;
}

} // namespace dcstyle

void DCStyleDrawRequest::describePrimitive(QObject *&object, int element_, const QStyleOption *option)
{
    // An object given by the caller stays. The option's object is only a substitute here, while
    // describeControl lets it win.
    if (!object && option)
        object = option->styleObject;
    // The state field is read further down, so init has to come before the switch.
    init(element_, dcstyle::optionState(option));
    primitive = true;
    QWidget *widget = qobject_cast<QWidget *>(object);

    switch (element_) {
    case QStyle::PE_FrameStatusBarItem:
        // The suite's status bar parts ask Qt's ordinary frame to be drawn; their class name leads
        // them to the ribbon's own element.
        if (inherits(object, "Vorlin::RibbonStatusBarButton") || inherits(object, "Vorlin::RibbonStatusBarSeparator")
            || inherits(object, "Vorlin::RibbonStatusBarGroup"))
            element = PE_RibbonStatusBarItem;
        break;
    case QStyle::PE_FrameTabBarBase:
        if (isType(option, QStyleOption::SO_TabBarBase)) {
            animated = true;
            // A bar standing upright has its base along the side its tabs turn to; its scroll buttons
            // are buttons of their own, up and down, not the flat base's parts.
            orientation = dcstyle::uprightTabBarTurn(object);
            if (orientation) {
                // Both parts are named as hidden, so the flat base's scroll buttons do not appear
                // on an upright bar.
                addSubControl(BitLeft, false, 0);
                addSubControl(BitRight, false, 0);
                break;
            }
            // The scroll buttons are child widgets of the tab bar. Their visibility and state are
            // copied, so the base can draw these parts as the buttons stand.
            bool visible = false;
            int s = dcstyle::childButtonState(object, QStringLiteral("ScrollLeftButton"), visible);
            addSubControl(BitLeft, visible, s);
            s = dcstyle::childButtonState(object, QStringLiteral("ScrollRightButton"), visible);
            addSubControl(BitRight, visible, s);
        }
        break;
    case QStyle::PE_PanelLineEdit:
        if (isType(option, QStyleOption::SO_Frame)) {
            const int lineWidth = static_cast<const QStyleOptionFrame *>(option)->lineWidth;
            // A line width of 0 is a line edit without a frame: it takes the frameless variant and
            // its base part is hidden.
            if (lineWidth == 0)
                variant = 4;
            addSubControl(BitBase, lineWidth > 0, 0);
            QObject *parent = widget ? widget->parent() : nullptr;
            // For an edit field inside a spin box or combo box the focus part is set from the
            // field's own focus. For other line edits the part is not mentioned here.
            if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent))
                addSubControl(BitFocus, (state & QStyle::State_HasFocus) != 0, 0);
        }
        break;
    case QStyle::PE_IndicatorToolBarSeparator:
        kind = 2;
        // The separator in a combo box list lies across the list whatever the state says, so the
        // object is tested as well as the direction.
        if (option && (qobject_cast<QComboBox *>(object) || !(option->state & QStyle::State_Horizontal)))
            orientation = 1;
        break;
    case QStyle::PE_PanelItemViewRow:
        if (isType(option, QStyleOption::SO_ViewItem)) {
            const auto *item = static_cast<const QStyleOptionViewItem *>(option);
            // Any valid position gives 256, since the row is one piece. Only an invalid position,
            // whose value is 0, leaves the variant alone.
            if (item->viewItemPosition >= QStyleOptionViewItem::Beginning
                && item->viewItemPosition <= QStyleOptionViewItem::OnlyOne)
                variant = 256;
            addSubControl(BitAlternative, item->features & QStyleOptionViewItem::Alternate, 0);
            // The counterpart of the selection test for CE_ItemViewItem: here the view must select
            // rows, there it must not.
            addSubControl(BitSelection,
                          selectsRows(object) && item->showDecorationSelected && (state & QStyle::State_Selected), 0);
        }
        break;
    case QStyle::PE_PanelMenu:
    case CommonStyle::PE_RibbonSystemMenu:
        // Both menu elements end up here, and the class of the object has the last word on which
        // is drawn.
        if (inherits(object, "Vorlin::RibbonSystemMenu"))
            element = CommonStyle::PE_RibbonSystemMenu;
        break;
    case CommonStyle::PE_ToolCustomizeButton:
        animated = true;
        break;
    default:
        break;
    }
}

void DCStyleDrawRequest::describeControl(QObject *&object, int element_, const QStyleOption *option)
{
    // The option's object wins over the one passed in, because it names what is really drawn when
    // no widget stands behind it.
    if (option && option->styleObject)
        object = option->styleObject;
    init(element_, dcstyle::optionState(option));
    QWidget *widget = qobject_cast<QWidget *>(object);

    // Qt starts custom elements at 0xf0000000, which is negative when held in an int. The cast
    // brings it back to the value of the case labels.
    switch (uint(element_)) {
    case QStyle::CE_PushButton:
        if (isType(option, QStyleOption::SO_Button)) {
            const auto *button = static_cast<const QStyleOptionButton *>(option);
            animated = true;
            if (button->features & QStyleOptionButton::CommandLinkButton)
                kind = 15;
            // Default comes before flat: a flat button that is also the default one gets variant 2
            // and not 4.
            if (button->features & QStyleOptionButton::DefaultButton)
                variant = 2;
            else if (button->features & QStyleOptionButton::Flat)
                variant = 4;
            addSubControl(BitFocus, keyboardFocus(state), 0);
            addSubControl(BitIcon, !button->icon.isNull(), 0);
            addSubControl(BitMenuArrow, button->features & QStyleOptionButton::HasMenu, 0);
            // The option has no flag for a checkable button, only for a checked one, so the widget
            // is asked. Without a button object the indicator is hidden.
            const auto *ab = qobject_cast<QAbstractButton *>(object);
            addSubControl(BitCheckIndicator, ab && ab->isCheckable(), 0);
        }
        break;
    case QStyle::CE_CheckBox:
    case QStyle::CE_RadioButton:
        animated = true;
        if (isType(option, QStyleOption::SO_Button)) {
            const auto *button = static_cast<const QStyleOptionButton *>(option);
            addSubControl(BitCheckIndicator, true, 0);
            // With no text the content part is hidden, which leaves the indicator alone.
            addSubControl(BitContent, !button->text.isEmpty(), 0);
            addSubControl(BitFocus, keyboardFocus(state), 0);
        }
        break;
    case QStyle::CE_TabBarTab:
    case CommonStyle::CE_RibbonTab:
        if (isType(option, QStyleOption::SO_Tab)) {
            const auto *tab = static_cast<const QStyleOptionTab *>(option);
            animated = true;
            // Tells the tabs of one bar apart, since they all share the same object.
            index = tab->tabIndex;
            if (inherits(object, "Vorlin::RibbonTab"))
                element = CommonStyle::CE_RibbonTab;
            // The triangular shapes repeat the rounded ones four values later.
            const int shape = int(tab->shape) & 3;
            if (shape == QTabBar::RoundedWest)
                orientation = 2;
            else if (shape == QTabBar::RoundedEast)
                orientation = 1;
            addSubControl(BitFocus, keyboardFocus(state), 0);
            addSubControl(BitIcon, !tab->icon.isNull(), 0);
            addSubControl(BitSelection, (state & QStyle::State_Selected) != 0, 0);
            // With a real tab bar, the close button is a child widget and its state is read from
            // there. Without one, the suite's own tab option has to carry it.
            if (auto *bar = qobject_cast<QTabBar *>(object)) {
                // Only Qt's own close button counts. A widget that an application has put on the
                // tab has another class name and draws itself.
                auto closeButton = [bar, tab](QTabBar::ButtonPosition side) -> QAbstractButton * {
                    auto *b = qobject_cast<QAbstractButton *>(bar->tabButton(tab->tabIndex, side));
                    return b && b->inherits("CloseButton") ? b : nullptr;
                };
                // The button may sit on either side, depending on the style hint in use; the left
                // side is tried first.
                QAbstractButton *close = closeButton(QTabBar::LeftSide);
                if (!close)
                    close = closeButton(QTabBar::RightSide);
                bool visible = false;
                const int s = dcstyle::childButtonState(close, visible);
                addSubControl(BitClose, close && visible, s);
            } else if (option->version == StyleOptionTab::Version) {
                // The exact version test above makes this cast valid. A state of 0 means that the
                // tab has no close button.
                const int s = static_cast<const StyleOptionTab *>(option)->closeButtonState;
                addSubControl(BitClose, s != 0, s);
            } else {
                addSubControl(BitClose, false, 0);
            }
        }
        break;
    case QStyle::CE_ProgressBar:
        if (isType(option, QStyleOption::SO_ProgressBar)) {
            const auto *bar = static_cast<const QStyleOptionProgressBar *>(option);
            // Minimum and maximum both 0 is Qt's sign for a busy bar without a known length, which
            // is drawn as a kind of its own.
            if (bar->minimum == 0 && bar->maximum == 0)
                kind = 3;
            if (!(option->state & QStyle::State_Horizontal))
                orientation = 2;
            addSubControl(BitText, bar->textVisible, 0);
        }
        break;
    case QStyle::CE_MenuItem:
        if (inherits(object, "Vorlin::RibbonPageSystemPopup"))
            element = CommonStyle::CE_RibbonSysMenuItem;
        if (isType(option, QStyleOption::SO_MenuItem)) {
            const auto *item = static_cast<const QStyleOptionMenuItem *>(option);
            // Scrollers that are buttons only need their direction. A scroller that is part of a
            // menu falls through to the tests below.
            if (item->menuItemType == QStyleOptionMenuItem::Scroller && qobject_cast<QAbstractButton *>(object)) {
                if (option->state & QStyle::State_Horizontal)
                    orientation = 2;
            } else if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                // A separator with text is a section title, so the text part follows whether there
                // is any.
                kind = 2;
                addSubControl(BitText, !item->text.isEmpty(), 0);
            }
            if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
                addSubControl(BitDefault, true, 0);
            // The flag is about the whole menu, so items without a check mark also keep the part
            // and texts stay aligned.
            if (item->menuHasCheckableItems) {
                // Lists of a combo box mark the current entry through the menu option too, but are
                // not meant to show a check box. The property covers lists whose object is not a
                // QComboBox.
                const bool comboItem = qobject_cast<QComboBox *>(object)
                        || (option->styleObject && option->styleObject->property("_q_isComboBoxPopupItem").toBool());
                addSubControl(BitCheckIndicator, !comboItem, 0);
            }
            // A maximum icon width of 0 means that the menu reserves no column for icons, so an
            // item's icon is left out even if it has one.
            if (item->maxIconWidth > 0 && !item->icon.isNull())
                addSubControl(BitIcon, true, 0);
            if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
                addSubControl(BitMenuArrow, true, 0);
        }
        break;
    case QStyle::CE_MenuScroller:
        if (option && (option->state & QStyle::State_DownArrow))
            variant = 128;
        break;
    case QStyle::CE_Header:
    case QStyle::CE_HeaderSection:
        if (isType(option, QStyleOption::SO_Header)) {
            const auto *header = static_cast<const QStyleOptionHeader *>(option);
            // A negative section stands for no real column, so it gets no index and no animation.
            if (header->section >= 0) {
                index = header->section;
                animated = true;
            }
            variant = positionVariant(header->position);
            // Only the whole header describes its contents. The section alone is a background over
            // which the label is drawn in a separate step.
            if (element_ == QStyle::CE_Header) {
                addSubControl(BitIcon, !header->icon.isNull(), 0);
                addSubControl(BitText, true, 0);
                addSubControl(BitSortIndicator, header->sortIndicator != QStyleOptionHeader::None, 0);
            }
        }
        // Stands outside the type test, so the parts are hidden for any option. Otherwise the
        // caption could be drawn with the background and again with the label.
        if (element_ == QStyle::CE_HeaderSection) {
            addSubControl(BitIcon, false, 0);
            addSubControl(BitText, false, 0);
            addSubControl(BitMenuButton, false, 0);
            addSubControl(BitSortIndicator, false, 0);
        }
        break;
    case QStyle::CE_ToolBoxTab:
        if (isType(option, QStyleOption::SO_ToolBox)) {
            const auto *box = static_cast<const QStyleOptionToolBox *>(option);
            animated = true;
            addSubControl(BitFocus, keyboardFocus(state), 0);
            addSubControl(BitIcon, !box->icon.isNull(), 0);
            addSubControl(BitSelection, (state & QStyle::State_Selected) != 0, 0);
            variant = positionVariant(box->position);
        }
        break;
    case QStyle::CE_Splitter:
        if (option && (option->state & QStyle::State_Horizontal))
            orientation = 1;
        break;
    case QStyle::CE_DockWidgetTitle:
        if (isType(option, QStyleOption::SO_DockWidget)) {
            const auto *dock = static_cast<const QStyleOptionDockWidget *>(option);
            animated = true;
            if (dock->verticalTitleBar)
                orientation = 2;
            // The extended fields exist only from this version on. A plain dock option must not be
            // cast, so its icon and extra buttons are hidden.
            if (option->version >= DockTitleBarStyleOption::Version) {
                const auto *ext = static_cast<const DockTitleBarStyleOption *>(option);
                addSubControl(BitIcon, !ext->icon.isNull(), 0);
                addSubControl(BitMore, ext->buttonsSize.width() != 0 || ext->buttonsSize.height() != 0, 0);
            } else {
                addSubControl(BitIcon, false, 0);
                addSubControl(BitMore, false, 0);
            }
            addSubControl(BitGrip, dock->movable, 0);
            // Only filled because the lookup needs it. Whether the two glyphs show follows from
            // floatable and closable; the child buttons supply just hover and pressed.
            bool visible = false;
            // A title that is neither floatable nor closable (a dock panel's title bar brings its own
            // buttons) shows no float or close glyph of the design: they would answer no click.
            addSubControl(BitFloat, dock->floatable,
                          dock->floatable ? dcstyle::childButtonState(
                                                    object, QStringLiteral("qt_dockwidget_floatbutton"), visible)
                                          : 0);
            addSubControl(BitClose, dock->closable,
                          dock->closable ? dcstyle::childButtonState(
                                                   object, QStringLiteral("qt_dockwidget_closebutton"), visible)
                                         : 0);
        }
        break;
    case QStyle::CE_ToolBar:
    case CE_QuickAccessBar:
        if (inherits(object, "Vorlin::RibbonQuickAccessBar"))
            element = CE_QuickAccessBar;
        // Without an object there are no children to look up, and another option type has no
        // movable flag; both cases hide the grip and the extension button.
        if (object && isType(option, QStyleOption::SO_ToolBar)) {
            if (!(option->state & QStyle::State_Horizontal))
                orientation = 1;
            addSubControl(BitGrip, static_cast<const QStyleOptionToolBar *>(option)->features
                                           & QStyleOptionToolBar::Movable,
                          0);
            bool visible = false;
            const int s = dcstyle::childButtonState(object, QStringLiteral("qt_toolbar_ext_button"), visible);
            addSubControl(BitMore, visible, s);
        } else {
            addSubControl(BitMore, false, 0);
            addSubControl(BitGrip, false, 0);
        }
        break;
    case QStyle::CE_ItemViewItem:
        if (isType(option, QStyleOption::SO_ViewItem)) {
            const auto *item = static_cast<const QStyleOptionViewItem *>(option);
            // Keeps the index between 0 and 25: an invalid model index has column -1 and gives 0,
            // and column 30 gives 25. Columns from 25 on therefore share one index.
            index = qBound(0, item->index.column(), 25);
            // An icon above or below the text needs another arrangement than one beside it, so it
            // is a kind of its own.
            if (item->decorationPosition == QStyleOptionViewItem::Top
                || item->decorationPosition == QStyleOptionViewItem::Bottom)
                kind = 1;
            // The same first three values as positionVariant, but OnlyOne has 256 here, and the
            // enum starts with an invalid position, so that function cannot be used.
            switch (item->viewItemPosition) {
            case QStyleOptionViewItem::Beginning:
                variant = 32;
                break;
            case QStyleOptionViewItem::Middle:
                variant = 64;
                break;
            case QStyleOptionViewItem::End:
                variant = 128;
                break;
            case QStyleOptionViewItem::OnlyOne:
                variant = 256;
                break;
            default:
                break;
            }
            const auto f = item->features;
            addSubControl(BitCheckIndicator, f & QStyleOptionViewItem::HasCheckIndicator, 0);
            addSubControl(BitIcon, f & QStyleOptionViewItem::HasDecoration, 0);
            addSubControl(BitText, f & QStyleOptionViewItem::HasDisplay, 0);
            addSubControl(BitAlternative, f & QStyleOptionViewItem::Alternate, 0);
            addSubControl(BitSelection,
                          item->showDecorationSelected && (state & QStyle::State_Selected) && !selectsRows(object),
                          0);
            // Shown only when the model or delegate has set a brush, so that it can cover the
            // design's own background.
            addSubControl(BitBackground, item->backgroundBrush != QBrush(), 0);
        }
        break;
    case QStyle::CE_ShapedFrame: {
        // The order of the tests matters, as the special classes derive from the general ones. The
        // views, the header and the text edit are scroll areas and have to come before that test,
        // and QTipLabel is a label and has to come before QLabel. What matches nothing gets kind
        // 8.
        const auto *frame = qobject_cast<QFrame *>(object);
        if (frame && frame->frameShape() == QFrame::NoFrame)
            variant = 4;
        if (inherits(object, "QComboBoxPrivateContainer"))
            kind = 5;
        else if (inherits(object, "Vorlin::GridBase"))
            kind = 12;
        else if (qobject_cast<QTableView *>(object) || qobject_cast<QTreeView *>(object))
            kind = 12;
        else if (qobject_cast<QListView *>(object))
            kind = 13;
        else if (qobject_cast<QHeaderView *>(object))
            kind = 14;
        else if (qobject_cast<QTextEdit *>(object))
            kind = 13;
        else if (qobject_cast<QAbstractScrollArea *>(object))
            kind = 11;
        else if (qobject_cast<QStackedWidget *>(object))
            kind = 10;
        else if (inherits(object, "QTipLabel") || inherits(object, "Vorlin::ToolTip"))
            kind = 7;
        else if (qobject_cast<QLabel *>(object))
            kind = 6;
        else if (qobject_cast<QDialog *>(object))
            kind = 9;
        else
            kind = 8;
        break;
    }
    case CommonStyle::CE_RibbonContextualTab:
        // A group header has a title and nothing else: the design's tab parts for an
        // icon, a close button or focus would draw over the title.
        addSubControl(BitIcon, false, 0);
        addSubControl(BitClose, false, 0);
        addSubControl(BitFocus, false, 0);
        break;
    case CommonStyle::CE_RibbonReducedGroup:
        if (isType(option, RibbonGroupStyleOption::Type))
            animated = true;
        break;
    case CommonStyle::CE_ToggleSwitch:
        // The switch option shares its type number with ordinary buttons, so only the exact
        // version shows that textAlignment and parts are there to read.
        if (isType(option, QStyleOption::SO_Button) && option->version == ToggleSwitchStyleOption::Version) {
            const auto *sw = static_cast<const ToggleSwitchStyleOption *>(option);
            if (sw->textAlignment & Qt::AlignLeft)
                variant = 16;
            addSubControl(BitCheckIndicator, true, 0);
            // The switch sets bit 0x4 of its parts when its labels are shown.
            addSubControl(BitText, (sw->parts & 0x4) != 0, 0);
            addSubControl(BitFocus, keyboardFocus(state), 0);
        }
        break;
    default:
        break;
    }
    Q_UNUSED(widget);
}

void DCStyleDrawRequest::describeComplexControl(QObject *&object, int element_, const QStyleOptionComplex *option)
{
    // A style object that is not a widget replaces the passed object only if none was given, so
    // the widget stays available for class and property tests.
    if (option && option->styleObject && (option->styleObject->isWidgetType() || !object))
        object = option->styleObject;
    init(element_, dcstyle::optionState(option));
    const int full = state;
    // Hover and pressed go only to the active part. With the mouse on the up arrow of a spin box,
    // up gets the full state, while down keeps enabled and loses hover.
    auto sub = [option, full](QStyle::SubControl sc) {
        return option && (option->activeSubControls & sc) ? full : reduced(full);
    };
    // Reads the option without a null test, unlike the function above, so it may be called only
    // where the option is known to exist.
    auto has = [option](QStyle::SubControl sc) { return (option->subControls & sc) != 0; };

    switch (uint(element_)) {
    case QStyle::CC_SpinBox:
        if (isType(option, QStyleOption::SO_SpinBox)) {
            animated = true;
            addSubControl(BitUp, has(QStyle::SC_SpinBoxUp), sub(QStyle::SC_SpinBoxUp));
            addSubControl(BitDown, has(QStyle::SC_SpinBoxDown), sub(QStyle::SC_SpinBoxDown));
        }
        break;
    case QStyle::CC_ComboBox:
        if (isType(option, QStyleOption::SO_ComboBox)) {
            animated = true;
            // The icon is not a sub control of its own in Qt, so it takes the state of the whole
            // box.
            addSubControl(BitIcon, !static_cast<const QStyleOptionComboBox *>(option)->currentIcon.isNull(), full);
            addSubControl(BitText, has(QStyle::SC_ComboBoxEditField), sub(QStyle::SC_ComboBoxEditField));
            addSubControl(BitMenuArrow, has(QStyle::SC_ComboBoxArrow), sub(QStyle::SC_ComboBoxArrow));
        }
        break;
    case QStyle::CC_ScrollBar:
        animated = true;
        // A scroll bar that overlays its content marks itself with this property and is drawn as a
        // separate kind.
        if (inherits(object, "QScrollBar") && object->property("vln_transient").toBool())
            kind = 3;
        if (isType(option, QStyleOption::SO_Slider)) {
            if (static_cast<const QStyleOptionSlider *>(option)->orientation == Qt::Horizontal)
                orientation = 2;
            // No sub control named means that the whole bar is wanted, so all four parts are
            // shown. With only the slider named, the other three are hidden.
            const bool all = option->subControls == QStyle::SC_None;
            addSubControl(BitUp, all || has(QStyle::SC_ScrollBarSubLine), sub(QStyle::SC_ScrollBarSubLine));
            addSubControl(BitDown, all || has(QStyle::SC_ScrollBarAddLine), sub(QStyle::SC_ScrollBarAddLine));
            addSubControl(BitGroove, all || has(QStyle::SC_ScrollBarGroove), sub(QStyle::SC_ScrollBarGroove));
            addSubControl(BitSlider, all || has(QStyle::SC_ScrollBarSlider), sub(QStyle::SC_ScrollBarSlider));
        }
        break;
    case QStyle::CC_Slider:
        if (isType(option, QStyleOption::SO_Slider)) {
            animated = true;
            if (static_cast<const QStyleOptionSlider *>(option)->orientation == Qt::Vertical)
                orientation = 1;
            // Groove and handle are shown whatever the option names; the active sub control still
            // decides which of them gets the hover.
            addSubControl(BitSlider, true, sub(QStyle::SC_SliderHandle));
            addSubControl(BitGroove, true, sub(QStyle::SC_SliderGroove));
        }
        break;
    case QStyle::CC_ToolButton:
    case CommonStyle::CC_RibbonButton:
    case CommonStyle::CC_RibbonSystemButton: {
        if (object) {
            // The class of the object or the element asked for is enough to make it a ribbon
            // button. A large icon gives variant 8, the same as text under the icon below.
            if (inherits(object, "Vorlin::RibbonButton") || uint(element_) == CommonStyle::CC_RibbonButton) {
                element = CommonStyle::CC_RibbonButton;
                if (object->property("largeIcon").toBool())
                    variant = 8;
            } else if (inherits(object, "Vorlin::RibbonSystemButton")) {
                element = CommonStyle::CC_RibbonSystemButton;
            }
        }
        // The element chosen above stays even when the option is of another type and nothing more
        // can be read from it.
        if (!isType(option, QStyleOption::SO_ToolButton))
            break;
        const auto *tool = static_cast<const QStyleOptionToolButton *>(option);
        animated = true;
        // Tested first, so a dock title button stays flat whatever its button style is.
        if (inherits(object, "Vorlin::DockWidgetTitleButton"))
            variant = 4;
        else if (tool->toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            variant = 8;
        addSubControl(BitBase, has(QStyle::SC_ToolButton), sub(QStyle::SC_ToolButton));
        // Options from this version on come from the suite. They end here, before the arrow and
        // menu parts that are worked out for Qt's own tool buttons.
        if (option->version >= 101) {
            // Tests the field and not the argument, as the class of the object may have changed
            // the element a few lines above.
            if (uint(element) == CommonStyle::CC_RibbonSystemButton) {
                // The application button shows its picture or its caption, never both in one place:
                // the ribbon sets it to text only, while the action it stands for has a picture.
                const bool iconOnly = tool->toolButtonStyle == Qt::ToolButtonIconOnly;
                addSubControl(BitIcon, iconOnly && !tool->icon.isNull(), full);
                addSubControl(BitText, !iconOnly && !tool->text.isEmpty(), full);
                break;
            }
            addSubControl(BitIcon, !tool->icon.isNull(), full);
            break;
        }
        // A button with an arrow type shows the arrow in place of icon and text, so both parts are
        // then hidden.
        const bool noArrow = tool->arrowType == Qt::NoArrow;
        bool icon = false;
        bool text = false;
        if (noArrow) {
            switch (tool->toolButtonStyle) {
            case Qt::ToolButtonIconOnly:
                icon = true;
                break;
            case Qt::ToolButtonTextBesideIcon:
            case Qt::ToolButtonTextUnderIcon:
                icon = !tool->icon.isNull();
                text = !tool->text.isNull();
                break;
            case Qt::ToolButtonTextOnly:
                text = !tool->text.isNull();
                break;
            default:
                break;
            }
        }
        addSubControl(BitIcon, icon, full);
        addSubControl(BitText, text, full);
        // A button split in two has a menu part that reacts to the mouse by itself. A button that
        // has a menu but is not split shows just an arrow, which takes the state of the whole
        // button.
        const bool popup = tool->features & QStyleOptionToolButton::MenuButtonPopup;
        addSubControl(BitMenuButton, popup, sub(QStyle::SC_ToolButtonMenu));
        addSubControl(BitMenuArrow, (tool->features & QStyleOptionToolButton::HasMenu) && !popup, full);
        break;
    }
    case QStyle::CC_TitleBar:
        animated = true;
        if (object) {
            if (inherits(object, "QMdiSubWindow"))
                kind = 4;
            // These windows get no title bar from the design: the part is hidden and the rest of
            // the description is skipped.
            if (inherits(object, "Vorlin::DockWindow") || inherits(object, "Vorlin::DockBarWindow")) {
                addSubControl(BitTitleBar, false, 0);
                break;
            }
        }
        if (isType(option, QStyleOption::SO_Frame)) {
            // A plain frame option asks for the window's border alone, so the icon, the buttons
            // and the caption are hidden.
            for (quint64 bit : { BitIcon, BitMinimize, BitMaximize, BitClose, BitNormal, BitShade, BitUnshade,
                                 BitHelp, BitText })
                addSubControl(bit, false, 0);
        } else if (isType(option, QStyleOption::SO_TitleBar)) {
            const auto *bar = static_cast<const QStyleOptionTitleBar *>(option);
            const Qt::WindowFlags flags = bar->titleBarFlags;
            const int ws = bar->titleBarState;
            const bool minimized = ws & Qt::WindowMinimized;
            const bool maximized = ws & Qt::WindowMaximized;
            const bool ext = option->version >= StyleOptionWindowTitleBar::Version;
            // The suite's title bar option has no flag that turns the background off.
            addSubControl(BitBackground, ext, full);
            addSubControl(BitIcon, has(QStyle::SC_TitleBarSysMenu) && (flags & Qt::WindowSystemMenuHint),
                          sub(QStyle::SC_TitleBarSysMenu));
            addSubControl(BitMinimize,
                          has(QStyle::SC_TitleBarMinButton) && (flags & Qt::WindowMinimizeButtonHint) && !minimized,
                          sub(QStyle::SC_TitleBarMinButton));
            // Close has no window flag of its own in this test; like the icon, it depends on the
            // system menu flag.
            addSubControl(BitClose, has(QStyle::SC_TitleBarCloseButton) && (flags & Qt::WindowSystemMenuHint),
                          sub(QStyle::SC_TitleBarCloseButton));
            const bool maximize =
                    has(QStyle::SC_TitleBarMaxButton) && (flags & Qt::WindowMaximizeButtonHint) && !maximized;
            // A minimized window offers restore if it can be minimized, a maximized one if it can
            // be maximized. For a maximized window with the maximize flag, maximize is false and
            // restore is true.
            const bool restore = has(QStyle::SC_TitleBarNormalButton)
                    && (((flags & Qt::WindowMinimizeButtonHint) && minimized)
                        || ((flags & Qt::WindowMaximizeButtonHint) && maximized));
            if (ext) {
                // The suite's title bar has one button for both actions: it stays in place and
                // shows restore through the On bit. Qt's title bar uses two separate parts, of
                // which the one not needed is hidden.
                int s = sub(QStyle::SC_TitleBarMaxButton);
                if (restore)
                    s |= QStyle::State_On;
                addSubControl(BitMaximize, maximize || restore, s);
                // The value lies outside Qt's own list of sub controls, so it has to be cast
                // before the two helpers accept it.
                const auto dark = QStyle::SubControl(CommonStyle::SC_TitleBarDarkModeButton);
                int darkState = sub(dark);
                if (static_cast<const StyleOptionWindowTitleBar *>(option)->darkMode)
                    darkState |= QStyle::State_On;
                addSubControl(BitDarkMode, has(dark), darkState);
                const auto back = QStyle::SubControl(CommonStyle::SC_TitleBarBackButton);
                addSubControl(BitBack, has(back), sub(back));
                const auto settings = QStyle::SubControl(CommonStyle::SC_TitleBarSettingsButton);
                addSubControl(BitSettings, has(settings), sub(settings));
            } else {
                addSubControl(BitMaximize, maximize, sub(QStyle::SC_TitleBarMaxButton));
                addSubControl(BitNormal, restore, sub(QStyle::SC_TitleBarNormalButton));
            }
            addSubControl(BitShade, has(QStyle::SC_TitleBarShadeButton) && (flags & Qt::WindowShadeButtonHint),
                          sub(QStyle::SC_TitleBarShadeButton));
            addSubControl(BitUnshade, has(QStyle::SC_TitleBarUnshadeButton) && (flags & Qt::WindowShadeButtonHint),
                          sub(QStyle::SC_TitleBarUnshadeButton));
            addSubControl(BitHelp,
                          has(QStyle::SC_TitleBarContextHelpButton) && (flags & Qt::WindowContextHelpButtonHint),
                          sub(QStyle::SC_TitleBarContextHelpButton));
            addSubControl(BitText, true, sub(QStyle::SC_TitleBarLabel));
        }
        break;
    case QStyle::CC_GroupBox:
        if (isType(option, QStyleOption::SO_GroupBox)) {
            const bool check = has(QStyle::SC_GroupBoxCheckBox);
            const bool label = has(QStyle::SC_GroupBoxLabel);
            addSubControl(BitCheckIndicator, check, full);
            addSubControl(BitText, label, full);
            // The title area is needed as soon as it has something to hold, be it the check box or
            // the label.
            addSubControl(BitTitle, check || label, full);
            addSubControl(BitIcon, false, 0);
        }
        break;
    case QStyle::CC_MdiControls:
        // Only fields of the common complex option are read, so any option will do and no type
        // test is needed.
        if (option) {
            animated = true;
            addSubControl(BitNormal, has(QStyle::SC_MdiNormalButton), sub(QStyle::SC_MdiNormalButton));
            addSubControl(BitMinimize, has(QStyle::SC_MdiMinButton), sub(QStyle::SC_MdiMinButton));
            addSubControl(BitClose, has(QStyle::SC_MdiCloseButton), sub(QStyle::SC_MdiCloseButton));
        }
        break;
    case CommonStyle::CC_GridHeaderSection:
        if (isType(option, GridHeaderStyleOption::Type)) {
            const auto *header = static_cast<const GridHeaderStyleOption *>(option);
            // As for Qt's header, a header without a real section gets neither index nor
            // animation.
            if (header->section >= 0) {
                index = header->section;
                animated = true;
            }
            if (header->orientation == Qt::Vertical)
                orientation = 2;
            variant = positionVariant(header->position);
            addSubControl(BitIcon, !header->icon.isNull(), 0);
            addSubControl(BitText, true, 0);
            addSubControl(BitSortIndicator, header->sortIndicator != 0, 0);
            // The filter glyph shows while the header is hovered or its column is filtered, as the
            // common style draws it: at rest a narrow header keeps its caption.
            const bool filterShown = (header->state & QStyle::State_MouseOver) || header->filtered;
            addSubControl(BitFilter, has(QStyle::SubControl(0x2)) && filterShown, sub(QStyle::SubControl(0x2)));
            // Unlike the filter glyph, the menu button and the check box show whenever the option
            // names them, hovered or not.
            addSubControl(BitMenuButton, has(QStyle::SubControl(0x1)), sub(QStyle::SubControl(0x1)));
            addSubControl(BitCheckIndicator, has(QStyle::SubControl(0x4)), sub(QStyle::SubControl(0x4)));
        }
        break;
    default:
        break;
    }
}

VORLIN_END_NAMESPACE
