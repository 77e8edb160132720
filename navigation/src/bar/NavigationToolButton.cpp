/*
 * Implements the buttons of the bar: how they shrink, measure and paint themselves, and how they
 * open a menu or a popup. The expanding mode drives the size functions, and painting calls the
 * same functions again, so measured and drawn layout agree. Mouse moves record which part is under
 * the pointer, and acceptClick() uses that to choose between the menu, the popup and the action.
 * The bar owns the notion of a current menu, and a button keeps its checked action in step with
 * it. NavigationWidgetButton adds an embedded widget that moves between button and popup.
 */
#include "bar/NavigationBar_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtWidgets/QStyle>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

#include "common/NavigationHelpers_p.h"
#include "panes/NavigationSidePane.h"

VORLIN_BEGIN_NAMESPACE

using namespace NavigationHelpers;

// -- NavigationToolButtonPopup ----------------------------------------------------------------------------------

NavigationToolButtonPopup::NavigationToolButtonPopup(NavigationToolButton *owner)
    : QWidget(owner, Qt::Popup), m_owner(owner)
{
    setMouseTracking(true);
    // A popup is a window and does not inherit font or palette from its parent. paintContent()
    // measures with the button's font but draws with the painter's, which starts out as this
    // widget's font, so the two have to match.
    setFont(owner->font());
    setPalette(owner->palette());
}

QSize NavigationToolButtonPopup::sizeHint() const
{
    // Asks for the full horizontal size without the split part, since the popup draws no arrow.
    // Without an owner the size is invalid.
    return m_owner ? m_owner->calcSizeHint(ExpandedMode, Qt::Horizontal, false) : QSize();
}

void NavigationToolButtonPopup::paintEvent(QPaintEvent *)
{
    if (!m_owner)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_owner->getBackgroundBrush());
    m_owner->paintContent(&painter, rect(), ExpandedMode, Qt::Horizontal, underMouse());
}

void NavigationToolButtonPopup::mouseMoveEvent(QMouseEvent *event)
{
    update();
    event->accept();
}

// QWidget's own handler would close a popup on a press outside it. This one just repaints and
// leaves the decision to the release.
void NavigationToolButtonPopup::mousePressEvent(QMouseEvent *event)
{
    update();
    event->accept();
}

void NavigationToolButtonPopup::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // An open popup also receives releases outside its rectangle; those close it, while a release
    // inside counts as a click on the owning button.
    if (rect().contains(event->position().toPoint())) {
        if (m_owner)
            m_owner->acceptClick();
        update();
    } else {
        close();
    }
    event->accept();
}

// -- NavigationToolButton ---------------------------------------------------------------------------------------

NavigationToolButton::NavigationToolButton(NavigationBar *bar)
    : NavigationToolButton(*new NavigationToolButtonPrivate, bar)
{
}

NavigationToolButton::NavigationToolButton(NavigationToolButtonPrivate &d, NavigationBar *bar)
    : NavigationItem(d, bar, QIcon(), QString())
{
    d.bar = bar;
    setMouseTracking(true);
}

NavigationToolButton::~NavigationToolButton() = default;

NavigationBar *NavigationToolButton::navigationBar() const
{
    return vln_d_func()->bar;
}

void NavigationToolButton::setNavigationBar(NavigationBar *bar)
{
    VORLIN_D(NavigationToolButton);
    if (d->bar == bar)
        return;
    d->bar = bar;
    // setParent() hides the widget, so a button moved to another bar has to be shown again. A null
    // bar leaves it without a parent.
    setParent(bar);
}

Qt::Alignment NavigationToolButton::alignment() const
{
    return vln_d_func()->alignment;
}

void NavigationToolButton::setAlignment(Qt::Alignment alignment)
{
    vln_d_func()->alignment = alignment;
}

Qt::ToolButtonStyle NavigationToolButton::buttonStyle() const
{
    return vln_d_func()->buttonStyle;
}

void NavigationToolButton::setButtonStyle(Qt::ToolButtonStyle style)
{
    vln_d_func()->buttonStyle = style;
}

QWidget *NavigationToolButton::menu() const
{
    return vln_d_func()->menu;
}

// The old menu is disconnected first, so that it no longer changes this button's check state. It
// is not deleted, because the button merely points to its menu. The string-based connection
// accepts any widget class that has a visibleChanged(bool) signal.
void NavigationToolButton::setMenu(QWidget *menu)
{
    VORLIN_D(NavigationToolButton);
    if (d->menu && d->menu->metaObject()->indexOfSignal("visibleChanged(bool)") >= 0)
        disconnect(d->menu, SIGNAL(visibleChanged(bool)), this, SLOT(menuVisibleChanged(bool)));
    d->menu = menu;
    if (menu) {
        // A plain widget without the signal just stays unconnected.
        if (menu->metaObject()->indexOfSignal("visibleChanged(bool)") >= 0)
            connect(menu, SIGNAL(visibleChanged(bool)), this, SLOT(menuVisibleChanged(bool)));
        // The menu starts hidden and is opened later through the bar's setCurrentMenu().
        menu->hide();
    }
    updateGeometry();
}

bool NavigationToolButton::isMenuVisible() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    // The test of d->menu matters: with no menu here and none open on the bar, null would equal
    // null and count as visible.
    return d->bar && d->menu && d->bar->currentMenu() == d->menu;
}

void NavigationToolButton::setMenuVisible(bool visible)
{
    VORLIN_D(NavigationToolButton);
    if (!d->bar || !d->menu)
        return;
    if (visible)
        d->bar->setCurrentMenu(d->menu);
    else if (d->bar->currentMenu() == d->menu)
        d->bar->setCurrentMenu(nullptr);
}

// Carries a change that started in the menu back to the button. The comparison with isChecked()
// ends the round trip from action to menu and back. The current menu is cleared just when it is
// still this one, since unchecking the action may already have cleared it or another menu may have
// taken over.
void NavigationToolButton::menuVisibleChanged(bool visible)
{
    VORLIN_D(NavigationToolButton);
    QAction *action = defaultAction();
    if (action && action->isCheckable() && action->isChecked() != visible)
        action->setChecked(visible);
    if (!visible && d->bar && d->menu && d->bar->currentMenu() == d->menu)
        d->bar->setCurrentMenu(nullptr);
}

ExpandingMode NavigationToolButton::getExpandingMode() const
{
    return vln_d_func()->expandingMode;
}

// Rejects values outside the enum with a warning. Unlike reduce(), it does not ask
// isPopupModeSupported(), so the caller chooses whether a button without an icon may collapse.
void NavigationToolButton::setExpandingMode(ExpandingMode mode)
{
    VORLIN_D(NavigationToolButton);
    if (mode < ExpandedMode || mode > CollapsedMode) {
        qWarning("NavigationToolButton::setExpandingMode: %d is not an expanding mode", int(mode));
        return;
    }
    if (d->expandingMode == mode)
        return;
    d->expandingMode = mode;
    layoutSizeChanged();
}

bool NavigationToolButton::canExpand() const
{
    return vln_d_func()->expandingMode > ExpandedMode;
}

bool NavigationToolButton::canReduce() const
{
    // The bool adds 0 or 1 to the limit, so reduce() can bring the numeric mode to 2, or to 3 when
    // a popup is supported. At mode 2 a button with icon and text passes with 2 < 3, while one
    // with text alone outside Menu overflow stops with 2 < 2.
    return int(vln_d_func()->expandingMode) < int(isPopupModeSupported()) + 2;
}

void NavigationToolButton::expand()
{
    VORLIN_D(NavigationToolButton);
    if (d->expandingMode > ExpandedMode) {
        d->expandingMode = ExpandingMode(d->expandingMode - 1);
        // Comes after the change of mode, because the override in NavigationWidgetButton reads the
        // new mode to decide where its widget belongs.
        layoutSizeChanged();
    }
}

void NavigationToolButton::reduce()
{
    VORLIN_D(NavigationToolButton);
    if (canReduce()) {
        d->expandingMode = ExpandingMode(d->expandingMode + 1);
        layoutSizeChanged();
    }
}

namespace {
bool overflowOf(const NavigationBar *bar)
{
    // A button without a bar counts as not being in overflow.
    return bar && bar->overflowMode() == NavigationBar::Menu;
}
} // namespace

ExpandingMode NavigationToolButton::contentExpandingMode() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    // A collapsed button in Menu overflow has left the bar's line and has room for its full
    // content, so collapsed is turned into expanded here.
    if (overflowOf(d->bar) && d->expandingMode == CollapsedMode)
        return ExpandedMode;
    return d->expandingMode;
}

Qt::Orientation NavigationToolButton::orientation() const
{
    const int area = layoutArea();
    return area == CustomLayout::LeftArea || area == CustomLayout::RightArea ? Qt::Vertical : Qt::Horizontal;
}

int NavigationToolButton::layoutArea() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    // A button without a bar, or one moved to the overflow menu, is treated as lying in the top
    // area. That makes orientation() horizontal even when the bar stands at the side.
    if (!d->bar || (overflowOf(d->bar) && d->expandingMode == CollapsedMode))
        return CustomLayout::TopArea;
    return layoutAreaOf(d->bar->parentWidget());
}

bool NavigationToolButton::isPopupMode() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    if (overflowOf(d->bar))
        return false;
    return d->expandingMode == CollapsedMode;
}

// In Menu overflow any button may collapse. Otherwise it needs an icon to show on its reduced face
// and a text that the popup can add.
bool NavigationToolButton::isPopupModeSupported() const
{
    if (overflowOf(vln_d_func()->bar))
        return true;
    if (actualIcon().isNull())
        return false;
    return !actualText().isEmpty();
}

bool NavigationToolButton::isActionVisible() const
{
    QAction *action = defaultAction();
    return !action || action->isVisible();
}

bool NavigationToolButton::isSplitButton() const
{
    // A checkable button opens its menu through its check state, so it gets no separate arrow
    // part.
    return menu() && !isCheckable();
}

bool NavigationToolButton::isSplitButtonChecked() const
{
    if (isCheckable())
        return isChecked();
    return isMenuVisible();
}

// Gives the thickness of the bar: its width when it stands left or right, its height otherwise. It
// asks for the bar's real area and not layoutArea(), so a button in the overflow menu of a side
// bar still measures by the bar's width.
int NavigationToolButton::heightHint() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    if (!d->bar)
        return vln_DPIScaled(50, this);
    const int area = layoutAreaOf(d->bar->parentWidget());
    return area == CustomLayout::LeftArea || area == CustomLayout::RightArea ? d->bar->width() : d->bar->height();
}

// Leaves out the 26 pixels of the arrow and the 3 of the splitter strip beside it. For a
// horizontal button 120 wide, the button part covers x from 0 to 90, the strip 91 to 93 and the
// arrow 94 to 119. Change the 29 here together with splitButtonRect(), calcSizeHint() and the
// strip in paintEvent().
QRect NavigationToolButton::buttonRect() const
{
    QRect r = rect();
    if (menu() && !isCheckable()) {
        if (orientation() == Qt::Horizontal)
            r.setRight(r.right() - 29);
        else
            r.setBottom(r.bottom() - 29);
    }
    return r;
}

QRect NavigationToolButton::splitButtonRect() const
{
    if (orientation() == Qt::Horizontal)
        return QRect(width() - 26, 0, 26, height());
    return QRect(0, height() - 26, width(), 26);
}

QBrush NavigationToolButton::getBackgroundBrush() const
{
    const NavigationToolButtonPrivate *d = vln_d_func();
    if (!d->bar)
        return QBrush(Qt::transparent);
    return d->bar->palette().brush(d->bar->palette().currentColorGroup(), backgroundRole());
}

QBrush NavigationToolButton::getCheckedBackgroundBrush() const
{
    // Takes the menu's background, so that a checked button and its open pane share one fill.
    if (QWidget *m = menu())
        return m->palette().brush(m->palette().currentColorGroup(), m->backgroundRole());
    return palette().brush(palette().currentColorGroup(), QPalette::Dark);
}

QWidget *NavigationToolButton::buttonPopup()
{
    VORLIN_D(NavigationToolButton);
    if (!d->popup)
        d->popup = new NavigationToolButtonPopup(this);
    return d->popup;
}

void NavigationToolButton::showContentInPopup()
{
    updatePopupLayout();
    buttonPopup()->show();
}

// Asks the icon for a size of at most half the bar's thickness, for example 25 for a bar of 50;
// the 1000 leaves wide icons room. When collapsed, the extent along the bar becomes 0, so the icon
// takes no length in the size hint.
QSize NavigationToolButton::calcIconSize(ExpandingMode mode, Qt::Orientation orientation) const
{
    const int h = heightHint();
    QSize size = actualIcon().actualSize(QSize(1000, qRound(h / 2.0)), QIcon::Normal, QIcon::Off);
    if (mode == CollapsedMode) {
        if (orientation == Qt::Horizontal)
            size.setWidth(0);
        else
            size.setHeight(0);
    }
    return size;
}

// Works in two directions, along the bar and across it, and swaps them at the end for a vertical
// bar. A text 88 wide gives 90 in expanded, 45 in compact and 30 in minimal mode. Without text, or
// when collapsed, the length is 0.
QSize NavigationToolButton::calcContentSize(ExpandingMode mode, Qt::Orientation orientation) const
{
    const QString text = actualText();
    int along = 0;
    int across = heightHint();
    if (!text.isEmpty() && mode != CollapsedMode) {
        const QRect b = QFontMetrics(font()).boundingRect(text);
        along = b.width() + 2;
        if (mode == CompactMode)
            along /= 2;
        else if (mode == MinimalMode)
            along /= 3;
        across = b.height();
    }
    return orientation == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

QSize NavigationToolButton::calcIconAndContentSize(ExpandingMode mode, Qt::Orientation orientation) const
{
    const QSize i = calcIconSize(mode, orientation);
    const QSize c = calcContentSize(mode, orientation);
    if (orientation == Qt::Vertical) {
        int h = i.height() + c.height();
        // The gap of 10 is added just when both parts have an extent. An icon of 25 and a text of
        // 90 make 125, while either one alone gets no gap.
        if (i.height() > 0 && c.height() > 0)
            h += 10;
        return QSize(qMax(i.width(), c.width()), h);
    }
    int w = i.width() + c.width();
    if (i.width() > 0 && c.width() > 0)
        w += 10;
    return QSize(w, qMax(i.height(), c.height()));
}

// Adds 20 to the content and does not go below the bar's thickness, so a button is at least
// square. On a bar of 50, a content of 125 gives 145, or 174 with the split part. A collapsed
// button has content 0, and 20 is raised to 50. Separators take 3 along the bar.
QSize NavigationToolButton::calcSizeHint(ExpandingMode mode, Qt::Orientation orientation, bool split) const
{
    const int h = heightHint();
    if (orientation == Qt::Vertical) {
        if (isSeparator())
            return QSize(h, 3);
        int height = qMax(calcIconAndContentSize(mode, Qt::Vertical).height() + 20, h);
        if (split)
            height += 29;
        return QSize(h, height);
    }
    if (isSeparator())
        return QSize(3, h);
    int width = qMax(calcIconAndContentSize(mode, orientation).width() + 20, h);
    if (split)
        width += 29;
    return QSize(width, h);
}

QSize NavigationToolButton::sizeHint() const
{
    // isPopupMode() is asked first because NavigationWidgetButton can answer true on a side bar
    // while its stored mode is not collapsed.
    return calcSizeHint(isPopupMode() ? CollapsedMode : contentExpandingMode(), orientation(), isSplitButton());
}

// Rebuilds the four cached images for the current palette and side of the bar. The cache does not
// notice changes by itself, so this has to run again after a change of palette, action or bar
// area. In the overflow menu the images stay unrotated, as for the top area.
void NavigationToolButton::updateIcon()
{
    VORLIN_D(NavigationToolButton);
    int angle = 0;
    const bool inOverflow = overflowOf(d->bar) && d->expandingMode == CollapsedMode;
    if (d->bar && !inOverflow) {
        switch (layoutAreaOf(d->bar->parentWidget())) {
        case CustomLayout::RightArea:
            angle = 90;
            break;
        case CustomLayout::BottomArea:
            angle = 180;
            break;
        case CustomLayout::LeftArea:
            angle = -90;
            break;
        default:
            break;
        }
    }
    const QColor foreground = palette().color(palette().currentColorGroup(), foregroundRole());
    auto prepare = [&](const char *name) {
        QImage image = picture(name).convertToFormat(QImage::Format_ARGB32);
        // The angles are multiples of 90 degrees, where the fast transformation moves whole pixels
        // and loses no sharpness.
        if (angle != 0)
            image = image.transformed(QTransform().rotate(angle), Qt::FastTransformation);
        vln_set_shadecolor(image, foreground, QColor(Qt::white));
        return image;
    };
    d->splitterImage = prepare("nav_button_splitter.png");
    d->arrowOnImage = prepare("nav_button_arrow_on.png");
    d->arrowOffImage = prepare("nav_button_arrow_off.png");
    d->separatorImage = prepare("nav_separator.png");
}

void NavigationToolButton::splitButtonClick()
{
    VORLIN_D(NavigationToolButton);
    if (!d->bar || !d->menu)
        return;
    // A second click on the arrow closes the menu that the first one opened.
    d->bar->setCurrentMenu(d->bar->currentMenu() == d->menu ? nullptr : d->menu.data());
}

void NavigationToolButton::actionChanged()
{
    VORLIN_D(NavigationToolButton);
    updateToolTip();
    setFocusPolicy(isSeparator() ? Qt::NoFocus : Qt::StrongFocus);
    updateIcon();
    QAction *action = defaultAction();
    // For a checkable action the check state leads and the menu follows. When one action is
    // unchecked because another was checked, the other's menu may already be the current one, so
    // the unchecked button closes the menu just if it is its own.
    if (action && action->isCheckable() && d->bar && d->menu) {
        if (action->isChecked())
            d->bar->setCurrentMenu(d->menu);
        else if (d->bar->currentMenu() == d->menu)
            d->bar->setCurrentMenu(nullptr);
    }
    updateGeometry();
    update();
}

void NavigationToolButton::acceptClick()
{
    VORLIN_D(NavigationToolButton);
    // The flag stems from the last mouse move, and paintEvent() clears it once the pointer has
    // left. A later click by keyboard then reaches the action and not the menu.
    if (d->hoverSplit) {
        splitButtonClick();
    } else if (isPopupMode()) {
        updatePopupLayout();
        buttonPopup()->show();
    } else {
        NavigationItem::acceptClick();
    }
}

void NavigationToolButton::updateToolTip()
{
    NavigationItem::updateToolTip();
    // The pane's caption follows title() alone, without the fallback to the action's text.
    // setMenu() does not come through here, so a pane attached later gets its caption at the next
    // setDescription() or actionChanged().
    if (auto *pane = qobject_cast<NavigationSidePane *>(menu()))
        pane->setCaption(title());
}

// Does nothing for a plain button, which holds no child widget; NavigationWidgetButton uses it and
// updateLayout() to move and place its widget.
void NavigationToolButton::layoutSizeChanged() { }

void NavigationToolButton::updateLayout() { }

void NavigationToolButton::updatePopupLayout()
{
    QWidget *popup = buttonPopup();
    // The popup is a window and needs global coordinates. For a button 50 high, rows 0 to 49 are
    // the button, row 50 stays free and the popup starts at row 51.
    popup->setGeometry(QRect(mapToGlobal(QPoint(0, height() + 1)), popup->sizeHint()));
}

bool NavigationToolButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
        // The cached images carry the old foreground colour and are rebuilt before the event goes
        // on.
        updateIcon();
        break;
    case QEvent::HoverMove:
        update();
        break;
    default:
        break;
    }
    return NavigationItem::event(event);
}

bool NavigationToolButton::hitButton(const QPoint &pos) const
{
    return QAbstractButton::hitButton(pos);
}

void NavigationToolButton::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(NavigationToolButton);
    const QPoint pos = event->position().toPoint();
    d->hoverButton = buttonRect().contains(pos);
    d->hoverSplit = false;
    // The splitter strip belongs to neither part. On a horizontal button 120 wide, x = 92 sets
    // neither flag, so a click there is handled like one on the button itself.
    if (!d->hoverButton && !isCheckable() && d->menu)
        d->hoverSplit = splitButtonRect().contains(pos);
    NavigationItem::mouseMoveEvent(event);
}

void NavigationToolButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget's handler passes a double click on as a press, so the second of two quick clicks
    // counts as a click of its own.
    QWidget::mouseDoubleClickEvent(event);
    update();
}

void NavigationToolButton::resizeEvent(QResizeEvent *event)
{
    NavigationItem::resizeEvent(event);
    updateLayout();
}

void NavigationToolButton::paintEvent(QPaintEvent *)
{
    VORLIN_D(NavigationToolButton);
    // First paint of a button whose images nothing has asked for so far.
    if (d->separatorImage.isNull())
        updateIcon();
    if (!underMouse()) {
        d->hoverButton = false;
        d->hoverSplit = false;
    }
    QPainter painter(this);
    if (isSeparator()) {
        painter.setOpacity(0.3);
        const QRect r = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, d->separatorImage.size(), rect());
        painter.drawImage(r, d->separatorImage);
        return;
    }
    const bool vertical = orientation() == Qt::Vertical;
    if (menu() && !isCheckable()) {
        const QRect a = splitButtonRect();
        const bool splitChecked = isSplitButtonChecked();
        if (splitChecked)
            painter.fillRect(a, getCheckedBackgroundBrush());
        // The splitter is drawn faint. The arrow is drawn at full strength unless hovered, in
        // which case the opacity stays at 0.3 for it and for the hover fill. Opacity returns to
        // 1.0 afterwards, or the content below would be drawn faint too.
        painter.setOpacity(0.3);
        const QRect strip = vertical ? QRect(0, a.top() - 3, width(), 3) : QRect(a.left() - 3, 0, 3, height());
        painter.drawImage(
                QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, d->splitterImage.size(), strip), d->splitterImage);
        if (!d->hoverSplit)
            painter.setOpacity(1.0);
        const QImage &arrow = splitChecked ? d->arrowOnImage : d->arrowOffImage;
        painter.drawImage(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, arrow.size(), a), arrow);
        if (d->hoverSplit && !splitChecked)
            painter.fillRect(a, palette().brush(QPalette::Mid));
        painter.setOpacity(1.0);
    }
    const QRect r = buttonRect();
    if (isPopupMode()) {
        if (d->hoverButton)
            painter.setOpacity(0.3);
        paintPopupContent(&painter, r);
        if (d->hoverButton)
            painter.fillRect(r, palette().brush(QPalette::Mid));
        painter.setOpacity(1.0);
    } else {
        const bool inOverflow = overflowOf(d->bar) && d->expandingMode == CollapsedMode;
        const ExpandingMode mode = inOverflow ? ExpandedMode : d->expandingMode;
        const int area = d->bar ? layoutAreaOf(d->bar->parentWidget()) : CustomLayout::TopArea;
        const Qt::Orientation o = d->bar && !inOverflow
                        && (area == CustomLayout::LeftArea || area == CustomLayout::RightArea)
                ? Qt::Vertical
                : Qt::Horizontal;
        paintContent(&painter, r, mode, o, d->hoverButton);
    }
    // Drawn last, so that the fills do not cover the focus frame.
    paintFocus(&painter);
}

void NavigationToolButton::paintContent(
        QPainter *painter, const QRect &rect, ExpandingMode mode, Qt::Orientation orientation, bool hover)
{
    // Serves the button and its popup alike, so the caller supplies painter, area, mode and
    // orientation, while colours, icon and text come from the button.
    QColor foreground = palette().color(palette().currentColorGroup(), foregroundRole());
    // On the checked fill (the menu's background) the glyph and text keep to a colour that reads there.
    if (isCheckable() && isChecked())
        foreground = readableOn(foreground, getCheckedBackgroundBrush().color());
    painter->setPen(foreground);
    if (isCheckable()) {
        if (hover) {
            painter->setOpacity(0.3);
            if (isChecked()) {
                painter->setOpacity(1.0);
                painter->fillRect(rect, getCheckedBackgroundBrush());
            } else {
                painter->fillRect(rect, palette().brush(QPalette::Mid));
                painter->setOpacity(1.0);
            }
        } else if (isChecked()) {
            painter->fillRect(rect, getCheckedBackgroundBrush());
        }
    } else if (hover) {
        painter->setOpacity(0.3);
        painter->fillRect(rect, palette().brush(QPalette::Mid));
        painter->setOpacity(1.0);
    }
    const QSize i = calcIconSize(mode, orientation);
    const QSize c = calcContentSize(mode, orientation);
    // Icon and text are centred as one group and then placed at its two ends. In a rect 145 wide,
    // a group of 125 starts at 10, the icon of 25 covers 10 to 34 and the text of 90 covers 45 to
    // 134. alignedRect() mirrors this for right-to-left layouts.
    const QRect box
            = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, calcIconAndContentSize(mode, orientation), rect);
    const QIcon::State state = isChecked() ? QIcon::On : QIcon::Off;
    const QIcon icon = actualIcon();
    QRect textRect;
    if (orientation == Qt::Horizontal) {
        if (i.width() > 0)
            icon.paint(painter, QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, i, box),
                    Qt::AlignCenter, QIcon::Normal, state);
        if (c.width() > 0)
            textRect = QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, c, box);
    } else {
        if (i.height() > 0)
            icon.paint(painter, QStyle::alignedRect(layoutDirection(), Qt::AlignHCenter | Qt::AlignTop, i, box),
                    Qt::AlignCenter, QIcon::Normal, state);
        if (c.height() > 0)
            textRect = QStyle::alignedRect(layoutDirection(), Qt::AlignHCenter | Qt::AlignBottom, c, box);
    }
    if (textRect.isEmpty())
        return;
    const QString text = actualText();
    // The text box is the bounding rectangle's height across the bar; fonts whose line is a fraction
    // taller would be cut at a higher pixel ratio, so the text is centred across the whole button instead.
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    if (orientation == Qt::Horizontal) {
        // Compact and minimal modes halve or third the text's width, so a longer text is cut with
        // an ellipsis here.
        const QString elided = fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(QRectF(textRect.left(), rect.top(), textRect.width(), rect.height()), elided, option);
    } else {
        const QString elided = fontMetrics().elidedText(text, Qt::ElideRight, textRect.height());
        painter->save();
        // After this turn, x runs up the screen and y runs to the right, so the text box has to be
        // expressed in turned coordinates. A box over rows 40 to 129 becomes x from -130 to -41,
        // again 90 long.
        painter->rotate(-90);
        // Vertical text reads from bottom to top.
        const QRect rotated(QPoint(-(textRect.bottom() + 1), rect.left()), QPoint(-(textRect.top() + 1), rect.right()));
        painter->drawText(QRectF(rotated), elided, option);
        painter->restore();
    }
}

// Draws the collapsed face: a framed icon with an arrow in the lower right corner. For a height of
// 50 the side is 35, the frame spans 0 to 26, the icon fits into 21 by 21 and the arrow takes 14
// by 14 from 21 on. With a side of 10 or less nothing is drawn.
void NavigationToolButton::paintPopupContent(QPainter *painter, const QRect &rect)
{
    const QImage &arrow = picture("nav_button_popup_arrow.png");
    const int side = int(rect.height() * 0.7);
    if (side <= 10)
        return;
    // The pixmap is created in device pixels, so 35 becomes 70 at a ratio of 2 and stays sharp.
    QPixmap pixmap(QSize(side, side) * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    {
        // Lives in a block of its own, so that it has finished with the pixmap before the pixmap
        // is drawn.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect frame(QPoint(0, 0), QPoint(side - 9, side - 9));
        const int k = int(side * 0.4);
        const QRect corner(side - k, side - k, k, k);
        // Keeps the frame and the icon out of the arrow's corner plus a margin of 2. Clipping has
        // to be off again before the arrow is drawn there.
        p.setClipRegion(QRegion(0, 0, side, side) - QRegion(corner.adjusted(-2, -2, 2, 2)));
        p.fillRect(frame, palette().brush(QPalette::Mid));
        p.setPen(QPen(palette().color(QPalette::Dark), 1));
        p.drawRect(QRect(QPoint(0, 0), QPoint(side - 10, side - 10)));
        const QRect inner = frame.adjusted(3, 3, -3, -3);
        QSize iconSize = calcIconSize(ExpandedMode, Qt::Horizontal);
        // Large icons are scaled down to fit; smaller ones keep their size.
        if (iconSize.width() > inner.width() || iconSize.height() > inner.height())
            iconSize.scale(inner.size(), Qt::KeepAspectRatio);
        actualIcon().paint(&p, QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, iconSize, inner), Qt::AlignCenter,
                QIcon::Normal, QIcon::Off);
        p.setClipping(false);
        p.drawImage(corner, arrow);
    }
    painter->drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, QSize(side, side), rect), pixmap);
}

// -- NavigationWidgetButton -------------------------------------------------------------------------------------

NavigationWidgetButton::NavigationWidgetButton(NavigationBar *bar)
    : NavigationToolButton(*new NavigationWidgetButtonPrivate, bar)
{
}

NavigationWidgetButton::~NavigationWidgetButton()
{
    // A widget lent to the popup is still ours.
    delete vln_d_func()->widget.data();
}

QWidget *NavigationWidgetButton::widget() const
{
    return vln_d_func()->widget;
}

// Takes ownership: the previous widget is deleted, and the destructor deletes the last one.
// Passing null just removes the widget, and passing the same one again changes nothing.
void NavigationWidgetButton::setWidget(QWidget *widget)
{
    VORLIN_D(NavigationWidgetButton);
    if (d->widget == widget)
        return;
    delete d->widget.data();
    d->widget = widget;
    if (widget) {
        widget->setParent(this);
        // setParent() has hidden the widget; this call shows it again, in the button or in the
        // popup as the mode demands.
        layoutSizeChanged();
    }
    updateGeometry();
}

QSize NavigationWidgetButton::sizeHint() const
{
    // The overflow mode and the bar's side can change without a call to this button. Asking for
    // the size therefore first moves the widget to the parent that the present state requires.
    const_cast<NavigationWidgetButton *>(this)->layoutSizeChanged();
    return NavigationToolButton::sizeHint();
}

void NavigationWidgetButton::updateLayout()
{
    VORLIN_D(NavigationWidgetButton);
    // While the widget is in the popup its coordinates belong to the popup, and
    // updatePopupLayout() places it.
    if (!d->widget || d->widget->parentWidget() != this)
        return;
    const ExpandingMode mode = contentExpandingMode();
    const Qt::Orientation o = orientation();
    const QRect box = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, calcIconAndContentSize(mode, o), buttonRect());
    d->widget->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, calcContentSize(mode, o), box));
}

// Puts the widget into the popup or back into the button. Changing the parent hides it, so show()
// follows. In the button, updateLayout() runs before show(), so that the widget does not appear at
// its old place.
void NavigationWidgetButton::layoutSizeChanged()
{
    VORLIN_D(NavigationWidgetButton);
    if (!d->widget)
        return;
    if (isPopupMode()) {
        QWidget *popup = buttonPopup();
        if (d->widget->parentWidget() != popup) {
            d->widget->setParent(popup);
            d->widget->show();
        }
    } else if (d->widget->parentWidget() != this) {
        d->widget->setParent(this);
        updateLayout();
        d->widget->show();
    } else if (d->widget->isHidden()) {
        updateLayout();
        d->widget->show();
    }
}

void NavigationWidgetButton::updatePopupLayout()
{
    VORLIN_D(NavigationWidgetButton);
    // Sizes the popup first, because the widget is then centred in the popup's new size.
    NavigationToolButton::updatePopupLayout();
    if (!d->widget)
        return;
    const QRect popupRect(QPoint(0, 0), buttonPopup()->size());
    const QRect box = QStyle::alignedRect(
            layoutDirection(), Qt::AlignCenter, calcIconAndContentSize(ExpandedMode, Qt::Horizontal), popupRect);
    d->widget->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, d->widget->sizeHint(), box));
}

// Measures the widget in place of the text. A hint of 120 by 24 gives a length of 120, 60, 40 or 0
// as the mode shrinks; on a vertical bar length and thickness swap.
QSize NavigationWidgetButton::calcContentSize(ExpandingMode mode, Qt::Orientation orientation) const
{
    const NavigationWidgetButtonPrivate *d = vln_d_func();
    if (!d->widget)
        return NavigationToolButton::calcContentSize(mode, orientation);
    const QSize s = d->widget->sizeHint();
    int along = s.width();
    if (mode == CompactMode)
        along /= 2;
    else if (mode == MinimalMode)
        along /= 3;
    else if (mode == CollapsedMode)
        along = 0;
    if (orientation == Qt::Horizontal)
        return QSize(along, s.height());
    return QSize(s.height(), along);
}

// On a side bar the widget goes into a popup in any mode, except when the button is collapsed into
// the overflow menu. That exception has to be tested before the area, or the area test would
// return true for it. On a horizontal bar Menu overflow rules the popup out.
bool NavigationWidgetButton::isPopupMode() const
{
    NavigationBar *bar = navigationBar();
    if (bar) {
        const bool overflow = bar->overflowMode() == NavigationBar::Menu;
        if (overflow && getExpandingMode() == CollapsedMode)
            return false;
        const int area = layoutAreaOf(bar->parentWidget());
        if (area == CustomLayout::LeftArea || area == CustomLayout::RightArea)
            return true;
        if (overflow)
            return false;
    }
    return getExpandingMode() == CollapsedMode;
}

bool NavigationWidgetButton::isPopupModeSupported() const
{
    // The embedded widget is itself content for the popup, so neither icon nor text is required.
    if (vln_d_func()->widget)
        return true;
    return NavigationToolButton::isPopupModeSupported();
}

NavigationSearchWidget::NavigationSearchWidget(QWidget *parent) : QLineEdit(parent) { }

VORLIN_END_NAMESPACE
