/*
 * Lays out, sizes and paints one titled group of ribbon controls. Adding an action reaches
 * actionEvent(), which finds or builds a control and hands it to addControl(); changes that affect
 * size end in relayout(), which goes through the bar. Fitting moves the group along a chain of
 * sizes with reduce() and expand(), measuring through sizeHint() and placing afterwards through
 * placeControls(), which relies on the content size of an earlier measurement. At popup size the
 * group usually shrinks to one button and its controls live in a popup. With controls grouping on,
 * most additions go to an inner tool bar control instead.
 */
#include "group/RibbonGroup_p.h"

#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>

#include "controls/RibbonButton.h"
#include "controls/RibbonControl_p.h"
#include "controls/RibbonToolBarControl.h"
#include "controls/RibbonWidgetControl_p.h"
#include "group/RibbonGroupPopup_p.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar.h"
#include "ribbonbar/RibbonBar_p.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

// Both chains run from roomiest to tightest, so a step of 1 reduces and a step of -1 expands.
// nextAllowed() states their lengths, 4 and 2, as literals; a change to either array has to be
// made there too.
static const int normalChain[] = {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup};
static const int simplifiedChain[] = {GS::GroupSimplified, GS::GroupSimplifiedOverflow};

RibbonGroupPrivate::RibbonGroupPrivate(RibbonGroup *group)
    : QObject(nullptr), vln_q_ptr(group)
{
}

RibbonGroupPrivate::~RibbonGroupPrivate()
{
    // The popup can be the parent of the controls, so ~RibbonGroup() deletes the controls before
    // it deletes this object.
    delete m_popup;
}

// Called from the body of both constructors. The button's triggered signal is forwarded to the
// group's actionTriggered, so clicks on the option button reach the same listeners as other
// actions.
void RibbonGroupPrivate::init()
{
    VORLIN_Q(RibbonGroup);
    q->setMouseTracking(true);
    m_optionButton = new RibbonGroupOption(q);
    m_actOption = new QAction(q);
    m_actOption->setObjectName(QStringLiteral("__vln_Action_Option"));
    m_optionButton->setDefaultAction(m_actOption);
    QObject::connect(m_optionButton, &QToolButton::triggered, q, &RibbonGroup::actionTriggered);
    // Stays hidden until updateOptionButtonLayout() has given it a host and a position.
    m_optionButton->hide();
}

// Opens an update on the bar and closes it at once through endContentUpdate(). Without a bar
// nothing happens, which lets setters call this on a group that is not on a page yet, or that the
// destructor has already detached.
void RibbonGroupPrivate::relayout()
{
    if (RibbonBar *bar = vln_q_func()->ribbonBar()) {
        bar->beginUpdate();
        bar->vln_d_func()->endContentUpdate();
    }
}

bool RibbonGroupPrivate::simplified() const
{
    RibbonBar *bar = vln_q_func()->ribbonBar();
    return bar && bar->simplifiedMode();
}

int RibbonGroupPrivate::captionHeight() const
{
    RibbonBar *bar = vln_q_func()->ribbonBar();
    // Titles switched off on the bar give no caption strip at all; a group without a bar keeps its
    // caption. The strip is a fifth taller than the font, cut to whole pixels: a font height of 16
    // gives 19.2, hence 19.
    if (bar && !bar->isTitleGroupsVisible())
        return 0;
    return int(QFontMetrics(vln_q_func()->titleFont()).height() * 1.2);
}

void RibbonGroupPrivate::initStyleOption(RibbonGroupStyleOption *option) const
{
    const RibbonGroup *q = vln_q_func();
    option->initFrom(q);
    if (RibbonPage *page = qobject_cast<RibbonPage *>(q->parentWidget()))
        option->contextColor = page->contextColor();
    option->captionHeight = 0;
    option->text = m_title;
    option->fontMetrics = QFontMetrics(q->titleFont());
    // Uses the button's present width and not its size hint, which is why setOptionButtonVisible()
    // resizes the button before it asks for a relayout.
    option->optionButtonWidth = q->isOptionButtonVisible() ? m_optionButton->width() : 0;
    option->textAlignment = Qt::AlignCenter;
    option->textElideMode = m_titleElideMode;
    const int icon = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
    option->iconSize = QSize(icon, icon);
    // An invalid colour means that none was set, so the palette taken from the widget stays as it
    // is.
    if (m_titleColor.isValid())
        option->palette.setColor(QPalette::WindowText, m_titleColor);
    option->captionHeight = captionHeight();
}

// -- sizes -------------------------------------------------------------------------------------------------

GS::GroupSize RibbonGroupPrivate::currentSize()
{
    const bool simple = simplified();
    if (simple && m_currentSize < GS::GroupSimplified)
        m_currentSize = GS::GroupSimplified;
    else if (!simple && m_currentSize > GS::GroupPopup)
        m_currentSize = GS::GroupLarge;
    return GS::GroupSize(m_currentSize);
}

void RibbonGroupPrivate::setCurrentSize(GS::GroupSize size)
{
    // Keeps repeated calls during fitting cheap. No relayout is requested here, as this runs while
    // the sizes are being fitted; the caller has to measure again.
    if (m_currentSize == size)
        return;
    m_currentSize = size;
    for (RibbonControl *control : std::as_const(m_controls)) {
        // A control may have been moved to another size on its own by adjustControlsSize(), so
        // each one is compared separately with the new group size.
        if (control->currentSize() != size)
            control->sizeChanged(size);
    }
}

bool RibbonGroupPrivate::isAllowed(int size) const
{
    // A mask of 0 places no restriction, so every size passes. The sizes are single bits, and
    // scanControls() builds the mask.
    return m_allowedSizes == 0 || (m_allowedSizes & size);
}

static int chainIndex(const int *chain, int length, int size)
{
    for (int i = 0; i < length; ++i) {
        if (chain[i] == size)
            return i;
    }
    return -1;
}

// Nearest allowed size after (step 1) or before (step -1) the current one in the mode's chain; 0 when none.
static int nextAllowed(const RibbonGroupPrivate *d, int current, bool simplified, int step)
{
    const int *chain = simplified ? simplifiedChain : normalChain;
    const int length = simplified ? 2 : 4;
    const int index = chainIndex(chain, length, current);
    // A size that is not in this mode's chain has no neighbours, so the group neither reduces nor
    // expands.
    if (index < 0)
        return 0;
    // Skips sizes that are not allowed: with only GroupLarge and GroupPopup in the mask, a step of
    // 1 from GroupLarge passes over Medium and Small and returns GroupPopup, and a step of -1 from
    // there returns GroupLarge.
    for (int i = index + step; i >= 0 && i < length; i += step) {
        if (d->isAllowed(chain[i]))
            return chain[i];
    }
    return 0;
}

// Asks the same question as reduce() without changing the group size, though currentSize() may
// still correct it to the bar's mode. The answer is as fresh as the last scanControls().
bool RibbonGroupPrivate::canReduce()
{
    return nextAllowed(this, currentSize(), simplified(), 1) != 0;
}

bool RibbonGroupPrivate::canExpand()
{
    return nextAllowed(this, currentSize(), simplified(), -1) != 0;
}

void RibbonGroupPrivate::reduce()
{
    if (const int size = nextAllowed(this, currentSize(), simplified(), 1))
        setCurrentSize(GS::GroupSize(size));
}

void RibbonGroupPrivate::expand()
{
    if (const int size = nextAllowed(this, currentSize(), simplified(), -1))
        setCurrentSize(GS::GroupSize(size));
}

// Changes at most one control per call and reports whether one changed, so that a caller can
// measure between steps. A false result means that no control could go further in that direction.
bool RibbonGroupPrivate::adjustControlsSize(bool expand)
{
    RibbonBar *bar = vln_q_func()->ribbonBar();
    const bool reverse = !bar || bar->expandDirection() == Qt::RightToLeft;
    const int count = m_controls.size();
    // Expanding walks opposite to reducing, so the control reduced last is the first to grow
    // again. With a right-to-left direction, or no bar, reducing starts at the last control and
    // expanding at the first; with the other direction it is the reverse.
    if (reverse != expand) {
        for (int i = count - 1; i >= 0; --i) {
            if (m_controls.at(i)->adjustCurrentSize(expand))
                return true;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (m_controls.at(i)->adjustCurrentSize(expand))
                return true;
        }
    }
    return false;
}

// -- layout and measurement --------------------------------------------------------------------------------

static int visualIndexOf(RibbonControl *control, int position)
{
    // The index belongs to the definition for the control's own current size, so the order can
    // differ from one size to the next. -1 means no index, and the place in the list stands in.
    const int index = control->sizeDefinition(control->currentSize())->visualIndex();
    return index == -1 ? position : index;
}

// Fills the list in display order and leaves m_controls in the order of addition, which
// controlByIndex() exposes.
void RibbonGroupPrivate::sortedControls(QList<RibbonControl *> &out) const
{
    out = m_controls;
    bool indexed = false;
    for (RibbonControl *control : out) {
        if (control->sizeDefinition(control->currentSize())->visualIndex() != -1) {
            indexed = true;
            break;
        }
    }
    // Usual case: without any visual index the order of addition is already the display order, and
    // the sort is skipped.
    if (!indexed)
        return;
    QList<QPair<int, RibbonControl *>> keyed;
    keyed.reserve(out.size());
    // Controls without an index are keyed by position. Three controls with the indexes 2, -1 and 0
    // get the keys 2, 1 and 0, so they are shown in reverse order.
    for (int i = 0; i < out.size(); ++i)
        keyed.append(qMakePair(visualIndexOf(out.at(i), i), out.at(i)));
    std::sort(keyed.begin(), keyed.end(),
              [](const QPair<int, RibbonControl *> &a, const QPair<int, RibbonControl *> &b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i)
        out[i] = keyed.at(i).second;
}

// Tells whether a control would show at the given size, which need not be its current one;
// scanControls() uses that to probe sizes the group is not in.
bool RibbonGroupPrivate::isControlVisible(RibbonControl *control, int size) const
{
    const RibbonControlSizeDefinition *def = control->sizeDefinition(GS::GroupSize(size));
    if (!def->isVisible())
        return false;
    // For a column break the separator flag of the size definition decides and the action's
    // visibility is not consulted.
    if (control->vln_d_func()->kind == RibbonControlPrivate::ColumnBreakKind)
        return def->showSeparator();
    QAction *action = control->defaultAction();
    // A control without an action has nothing that could hide it, so its size definition alone
    // decides.
    return !action || action->isVisible();
}

// The sizes the controls allow and whether any of them waits in the overflow menu; cheap, no measuring.
void RibbonGroupPrivate::scanControls()
{
    static const int sizes[] = {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall,
                                GS::GroupPopup, GS::GroupSimplified, GS::GroupSimplifiedOverflow};
    // The roomiest size of each mode is in the mask from the start, so an empty group, or one
    // whose controls are all hidden, still has a size to be in.
    int mask = GS::GroupLarge | GS::GroupSimplified;
    m_hasOverflow = false;
    for (RibbonControl *control : std::as_const(m_controls)) {
        for (int size : sizes) {
            // One visible control is enough to make a size worthwhile for the whole group.
            if (isControlVisible(control, size))
                mask |= size;
        }
        const int size = control->currentSize();
        // Three things count as overflow: a control already at the overflow size, a tool bar
        // control whose own overflow menu has entries, and a control whose definitions show it in
        // the overflow but not in the simplified row.
        if (size == GS::GroupSimplifiedOverflow) {
            m_hasOverflow = true;
        } else if (!m_hasOverflow && size == GS::GroupSimplified) {
            if (control->vln_d_func()->kind == RibbonControlPrivate::ToolBarKind)
                m_hasOverflow = !static_cast<RibbonToolBarControl *>(control)->isOverflowMenuIsEmpty();
            if (!m_hasOverflow && !control->sizeDefinition(GS::GroupSimplified)->isVisible()
                && control->sizeDefinition(GS::GroupSimplifiedOverflow)->isVisible())
                m_hasOverflow = true;
        }
    }
    // Only sizes that both the owner and the controls allow remain. If the owner permits Large,
    // Medium and Popup but no control is visible at Popup, the group can only move between Large
    // and Medium in normal mode.
    m_allowedSizes = m_sizeDefinition & GS::GroupSizes(mask);
}

// Walks the controls in display order, stacking small ones into columns of up to `rows` and giving
// taller ones a column of their own. The result is the right edge, start offset included, and the
// height of the rows. With 3 rows of 22, spacing 2 and x = 4, three row-high controls of widths
// 60, 50 and 40 followed by a 44 wide tall one give 4 + 60 + 2 + 44 = 110 and 66. With place false
// no control is moved or reparented.
QSize RibbonGroupPrivate::layoutControls(QWidget *host, int x, int y, bool place)
{
    VORLIN_Q(RibbonGroup);
    RibbonBar *bar = q->ribbonBar();
    if (!bar)
        return QSize(-1, -1);

    // Runs on each pass, so measuring also refreshes the allowed sizes and the overflow flag used
    // by canReduce() and canExpand().
    scanControls();
    const int rows = bar->rowItemCount();
    const int rowHeight = bar->rowItemHeight();
    sortedControls(m_sorted);
    RibbonControl *last = m_sorted.isEmpty() ? nullptr : m_sorted.last();
    // These lists are members that outlive the call, so leftovers must go first. They run in
    // parallel: entry i of one belongs to entry i of the other.
    m_column.clear();
    m_columnSizes.clear();

    for (RibbonControl *control : std::as_const(m_sorted)) {
        RibbonControlPrivate *cd = control->vln_d_func();
        const int size = control->currentSize();
        const bool visible = size != GS::GroupSimplifiedOverflow && isControlVisible(control, size);
        if (place) {
            const bool lent = size == GS::GroupSimplifiedOverflow && control->parentWidget() != host;
            // Reparenting comes before the visibility test because QWidget::setParent() hides the
            // widget; the test then sees it hidden and shows it again.
            if (size != GS::GroupSimplifiedOverflow && control->parentWidget() != host)
                control->setParent(host);
            // A control lent to the open overflow menu stays shown there.
            if (!lent && control->isHidden() == visible)
                control->setVisible(visible);
        }
        if (!visible)
            continue;

        control->updateLayout();
        const QSize hint = RibbonControl::getBoundedSizeHint(control);
        // A column break never joins a column, however low its hint is, so it always ends the
        // column being filled.
        if (cd->kind != RibbonControlPrivate::ColumnBreakKind && hint.height() <= rowHeight) {
            m_column.append(control);
            m_columnSizes.append(hint);
            if (m_column.size() == rows) {
                x += layoutColumn(m_column, x, y, rowHeight, rows, place);
                if (control != last)
                    x += m_spacing;
            }
        } else {
            // A tall control closes an unfinished column, so later small controls start a new one
            // and do not fill the gap.
            if (!m_column.isEmpty())
                x += layoutColumn(m_column, x, y, rowHeight, rows, place);
            if (place) {
                // The height is kept between one row and the full block. With 3 rows of 22, a hint
                // of 80 becomes 66, a hint of 40 stays 40 and a column break with a hint of 10
                // becomes 22.
                const int height = hint.height() > rows * rowHeight ? rows * rowHeight : qMax(hint.height(), rowHeight);
                control->setGeometry(x, y, hint.width(), height);
            }
            x += hint.width();
            if (control != last)
                x += m_spacing;
        }
    }
    // The last column is often not full and no control follows to flush it.
    if (!m_column.isEmpty())
        x += layoutColumn(m_column, x, y, rowHeight, rows, place);
    return QSize(x, rows * rowHeight);
}

// Returns the width of the widest control in the column and empties both column lists, ready for
// the next column. The width is needed when measuring too; geometry is set only when place is
// true.
int RibbonGroupPrivate::layoutColumn(QList<RibbonControl *> &column, int x, int y, int rowHeight, int rows, bool place)
{
    VORLIN_Q(RibbonGroup);
    const int n = column.size();
    int columnWidth = 0;
    for (const QSize &size : std::as_const(m_columnSizes))
        columnWidth = qMax(columnWidth, size.width());

    if (place) {
        // Vertical shift for a column with free rows. Two controls in 3 rows of 22 start 11 lower
        // when centred and 22 lower when aligned to the bottom; otherwise they start at the top. A
        // full column has no shift in any case.
        int offset = 0;
        if (m_contentAlignment & Qt::AlignVCenter)
            offset = int((rows - n) * rowHeight * 0.5);
        else if (m_contentAlignment & Qt::AlignBottom)
            offset = (rows - n) * rowHeight;
        for (int i = 0; i < n; ++i) {
            RibbonControl *control = column.at(i);
            const QSize own = m_columnSizes.at(i);
            const QRect cell(x, y + offset + i * rowHeight, columnWidth, rowHeight);
            const bool stretch = control->sizeDefinition(control->currentSize())->isStretchable();
            // A stretchable control takes the column's width, so its horizontal alignment no
            // longer matters; the others keep their own width and are aligned inside the cell.
            const QSize size(stretch ? columnWidth : own.width(), qMin(own.height(), rowHeight));
            control->setGeometry(QStyle::alignedRect(q->layoutDirection(), m_controlsAlignment, size, cell));
        }
    }
    column.clear();
    m_columnSizes.clear();
    return columnWidth;
}

// Floor for the group's width. The extra pixels keep the floor different for each normal size, so
// a step down can still make the group narrower when the floor decides: a metric of 40 gives 43,
// 42, 41 and then 40 for the popup size.
int RibbonGroupPrivate::minimumWidth(int size) const
{
    const RibbonGroup *q = vln_q_func();
    RibbonGroupStyleOption option;
    initStyleOption(&option);
    int width = q->style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonReducedGroupWidth), &option, q);
    switch (size) {
    case GS::GroupLarge: width += 3; break;
    case GS::GroupMedium: width += 2; break;
    case GS::GroupSmall: width += 1; break;
    default: break;
    }
    return width;
}

// Asking for the host of a reduced group creates its popup if there is none yet.
QWidget *RibbonGroupPrivate::controlsHost()
{
    VORLIN_Q(RibbonGroup);
    if (q->isReduced())
        return popup();
    return q;
}

// Measures the group with its controls and, when place is true, also positions them from the top
// left margin. As a side effect it stores m_contentSize, which placeControls() needs for aligning
// the block.
QSize RibbonGroupPrivate::calculateSizeHint(bool place)
{
    VORLIN_Q(RibbonGroup);
    RibbonBar *bar = q->ribbonBar();
    if (!bar)
        return QSize(100, 100);
    RibbonBarPrivate *bd = bar->vln_d_func();
    // Has to come before the margins and the title height are read from the bar's private data
    // below.
    bd->measureMetrics();

    const int size = currentSize();
    const int minWidth = minimumWidth(size);
    const int rows = bar->rowItemCount();
    const int rowHeight = bar->rowItemHeight();
    const QMargins group = bd->m_groupMargins;
    const QMargins layout = bd->m_layoutMargins;
    const bool reduced = q->isReduced();

    int height = rows * rowHeight + group.top() + group.bottom();
    QPoint start(group.left(), group.top());
    // Inside the popup the layout margins are added around the group margins, both to the starting
    // point and to the outer size.
    if (reduced) {
        height += layout.top() + layout.bottom();
        start = QPoint(layout.left() + group.left(), layout.top() + group.top());
    }
    const QSize end = layoutControls(controlsHost(), start.x(), start.y(), place);
    // The control block is as tall as its rows; the start offset is a margin, not part of it.
    m_contentSize = QSize(end.width() - start.x(), rows * rowHeight);

    const bool simple = bar->simplifiedMode();
    // Nothing left in the row (everything went to the overflow menu): no empty box either.
    if (simple && end.width() <= start.x())
        return QSize(0, rows * rowHeight);

    // end.width() is a right edge that already contains the left margin, so only the right one is
    // added. An edge of 110 that started at 4 with a right margin of 4 gives 114, and a content
    // width of 106.
    int width = end.width() + group.right();
    if (reduced)
        width += layout.right();
    width = qMax(width, minWidth);

    int captionWidth = 0;
    if (bar->isTitleGroupsVisible()) {
        const QFontMetrics fm(q->titleFont());
        // Room of four spaces is added around the title, and the text is measured with its
        // mnemonic handled as it is when drawn.
        captionWidth = fm.size(Qt::TextShowMnemonic, m_title).width() + 4 * fm.horizontalAdvance(QLatin1Char(' '));
        if (q->isOptionButtonVisible())
            captionWidth += m_optionButton->width();
    } else if (simple && size == GS::GroupSimplified && q->isOptionButtonVisible()) {
        width += m_optionButton->width() + q->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) / 2;
    }

    // An explicit minimum width takes the place of the caption rule, so a long title may then be
    // elided at any size.
    if (q->minimumSize().width() != 0) {
        width = qMax(width, q->minimumSize().width());
    } else if ((simple && m_titleElideMode == Qt::ElideNone)
               || (!simple && (size == GS::GroupLarge || m_titleElideMode == Qt::ElideNone))) {
        // In normal mode a large group is wide enough for its whole title, while smaller sizes may
        // elide it unless eliding is off. In simplified mode only ElideNone claims the width. With
        // titles hidden captionWidth is 0 and this changes nothing.
        width = qMax(width, captionWidth);
    }

    if ((q->windowState() & Qt::WindowMinimized) && !q->isHidden())
        width = qMin(width, vln_availableGeometry(q).width());

    return QSize(width, height + bd->m_groupTitleHeight);
}

// Moves the option button into the given host, which is either the group or its popup, and puts it
// at the trailing end of the bottom strip. An invalid hostSize makes a foreign host fall back to
// its own size hint.
void RibbonGroupPrivate::updateOptionButtonLayout(QWidget *host, const QSize &hostSize)
{
    VORLIN_Q(RibbonGroup);
    if (m_optionButton->parentWidget() != host)
        m_optionButton->setParent(host);
    const bool visible = q->isOptionButtonVisible();
    // Set after the possible setParent(), which hides the button.
    m_optionButton->setVisible(visible);
    if (!visible)
        return;

    RibbonGroupStyleOption option;
    initStyleOption(&option);
    QRect r = option.rect;
    // The style option describes the group's own rectangle, which says nothing about the popup's
    // size, so the size is replaced when the host is another widget.
    if (host != q)
        r = QRect(r.topLeft(), hostSize.isValid() ? hostSize : host->sizeHint());
    const QSize size = m_optionButton->sizeHint();
    RibbonBar *bar = q->ribbonBar();
    int top;
    if (bar && bar->simplifiedMode() && currentSize() == GS::GroupSimplified)
        top = r.bottom() - size.height() - 2 * (q->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) / 2);
    else
        top = r.bottom() - option.captionHeight;
    const int x = r.right() - size.width() - q->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) / 2;
    // Centres the button between top and the lower edge. With bottom 99 and a caption height of
    // 18, top is 81, and a button 14 high lands at 81 + (100 - 81 - 14) / 2 = 83.
    const int y = top + (r.bottom() + 1 - top - size.height()) / 2;
    // The position was computed for left-to-right; visualRect() mirrors it for right-to-left
    // layouts.
    m_optionButton->setGeometry(QStyle::visualRect(q->layoutDirection(), r, QRect(QPoint(x, y), size)));
}

// Created on first use and then kept until the private object is destroyed, so groups that never
// shrink do not pay for one.
RibbonGroupPopup *RibbonGroupPrivate::popup()
{
    if (!m_popup)
        m_popup = new RibbonGroupPopup(vln_q_func());
    return m_popup;
}

void RibbonGroupPrivate::showPopup()
{
    VORLIN_Q(RibbonGroup);
    RibbonGroupPopup *popup = this->popup();
    // The button is brought over from the group before the popup opens, so it is in place when the
    // popup appears.
    updateOptionButtonLayout(popup, popup->sizeHint());
    popup->showAt(q->mapToGlobal(QPoint(0, q->height() - 1)));
    // The reduced button is painted sunken while its popup is visible, so it needs a repaint now.
    q->update();
}

// Second half of the fitting: aligns the block measured earlier within the host's frame and lays
// the controls out from its corner. m_contentSize must come from a calculateSizeHint() at the
// present size, or the block is aligned by stale dimensions.
void RibbonGroupPrivate::placeControls(QWidget *host, const QSize &hostSize)
{
    VORLIN_Q(RibbonGroup);
    RibbonBar *bar = q->ribbonBar();
    if (!bar)
        return;
    const RibbonBarPrivate *bd = bar->vln_d_func();
    QRect frame = QRect(QPoint(0, 0), hostSize).marginsRemoved(bd->m_groupMargins);
    // The title strip is at the bottom, so only the lower edge moves up.
    frame.setBottom(frame.bottom() - bd->m_groupTitleHeight);
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, m_controlsAlignment, m_contentSize, frame);
    layoutControls(host, block.left(), block.top());
    updateOptionButtonLayout(host, hostSize);
}

// Moving widgets into another window walks that window's whole focus chain, so a group that only
// changes size while the window is resized keeps its controls and hides them.
void RibbonGroupPrivate::parkControls()
{
    VORLIN_Q(RibbonGroup);
    // Layout normally does this scan. No layout runs here, so it is called directly to keep the
    // allowed sizes current for the next expand().
    scanControls();
    for (RibbonControl *control : std::as_const(m_controls)) {
        // Only children of the group itself are hidden; controls living in the popup or lent to
        // the overflow menu are left alone.
        if (control->parentWidget() == q && !control->isHidden())
            control->hide();
    }
    if (m_optionButton->parentWidget() == q && !m_optionButton->isHidden())
        m_optionButton->hide();
}

// -- RibbonGroup -------------------------------------------------------------------------------------------

RibbonGroup::RibbonGroup(RibbonPage *page, const QString &title)
    : QWidget(page), vln_d_ptr(new RibbonGroupPrivate(this))
{
    vln_d_ptr->init();
    // Goes through the setter after init(), as the setter may already reach the bar through the
    // page; an empty title returns early there.
    setTitle(title);
}

RibbonGroup::RibbonGroup(QWidget *parent)
    : QWidget(parent), vln_d_ptr(new RibbonGroupPrivate(this))
{
    vln_d_ptr->init();
}

RibbonGroup::~RibbonGroup()
{
    VORLIN_D(RibbonGroup);
    // No relayout from here on: the group is leaving whatever bar it is on.
    setParent(nullptr);
    // The actions go as clear() removes them; the controls that stay in the list are ours to delete.
    if (d->m_toolBar)
        d->m_toolBar->clear();
    // Works on a copy since removeAction() changes the list. Each removal reaches actionEvent()
    // synchronously, so d and m_controls must still be intact here.
    const QList<QAction *> list = actions();
    for (QAction *action : list)
        removeAction(action);
    // The list is emptied and the back pointers are cleared before the first delete, so a
    // control's destructor finds no group to report to.
    const QList<RibbonControl *> controls = d->m_controls;
    d->m_controls.clear();
    for (RibbonControl *control : controls) {
        control->vln_d_func()->parentGroup = nullptr;
        delete control;
    }
    delete vln_d_ptr;
    // Stays null for the rest of the destruction; removeControl() tests for that and returns.
    vln_d_ptr = nullptr;
}

// Found through the parent on each call and not stored, so a group moved to another page follows
// it at once. The result is null unless the direct parent is a page.
RibbonBar *RibbonGroup::ribbonBar() const
{
    if (RibbonPage *page = qobject_cast<RibbonPage *>(parentWidget()))
        return page->ribbonBar();
    return nullptr;
}

// Tells whether the group is drawn as one button with its controls in the popup, which is narrower
// than being at GroupPopup.
bool RibbonGroup::isReduced() const
{
    const RibbonGroupPrivate *d = vln_d_func();
    if (d->m_currentSize != GS::GroupPopup)
        return false;
    // A single control that does not stretch is shown directly even at popup size, as a button
    // leading to just one control would save little.
    if (d->m_controls.size() == 1
        && !d->m_controls.first()->sizeDefinition(GS::GroupLarge)->isStretchable())
        return false;
    return true;
}

const QString &RibbonGroup::title() const
{
    return vln_d_func()->m_title;
}

void RibbonGroup::setTitle(const QString &title)
{
    VORLIN_D(RibbonGroup);
    if (d->m_title == title)
        return;
    d->m_title = title;
    d->relayout();
    emit titleChanged(title);
}

QFont RibbonGroup::titleFont() const
{
    const RibbonGroupPrivate *d = vln_d_func();
    // A default constructed font means that none was set; the widget's own font is used then and
    // later changes to it are followed.
    return d->m_titleFont == QFont() ? font() : d->m_titleFont;
}

void RibbonGroup::setTitleFont(const QFont &font)
{
    VORLIN_D(RibbonGroup);
    if (d->m_titleFont == font)
        return;
    d->m_titleFont = font;
    d->relayout();
    emit titleFontChanged(font);
}

QColor RibbonGroup::titleColor() const
{
    return vln_d_func()->m_titleColor;
}

void RibbonGroup::setTitleColor(const QColor &color)
{
    VORLIN_D(RibbonGroup);
    if (d->m_titleColor == color)
        return;
    d->m_titleColor = color;
    // Colour has no influence on size, so a repaint is enough where the other title setters need a
    // relayout.
    update();
}

QIcon RibbonGroup::icon() const
{
    return vln_d_func()->m_icon;
}

void RibbonGroup::setIcon(const QIcon &icon)
{
    VORLIN_D(RibbonGroup);
    // There is no early return for an equal icon, since QIcon has no equality operator.
    d->m_icon = icon;
    d->relayout();
}

// Combines the requested flag with the bar's state. In simplified mode the button shows only at
// GroupSimplified; in normal mode it sits in the caption strip and disappears with the titles.
// Without a bar the flag alone decides.
bool RibbonGroup::isOptionButtonVisible() const
{
    const RibbonGroupPrivate *d = vln_d_func();
    if (!d->m_optionButtonVisible)
        return false;
    RibbonBar *bar = ribbonBar();
    if (!bar)
        return true;
    if (bar->simplifiedMode()) {
        // The cast is needed because currentSize() may first correct the stored size to the bar's
        // mode.
        const int size = const_cast<RibbonGroupPrivate *>(d)->currentSize();
        return size == GS::GroupSimplified;
    }
    return bar->isTitleGroupsVisible();
}

void RibbonGroup::setOptionButtonVisible(bool visible)
{
    VORLIN_D(RibbonGroup);
    if (d->m_optionButtonVisible == visible)
        return;
    d->m_optionButtonVisible = visible;
    // The caption measures the button at its current width, so give it its natural one.
    d->m_optionButton->resize(d->m_optionButton->sizeHint());
    d->relayout();
}

QAction *RibbonGroup::optionButtonAction() const
{
    return vln_d_func()->m_actOption;
}

// The group deletes the action it held before, so a pointer obtained earlier from
// optionButtonAction() is dangling afterwards. The action passed in is deleted the same way by the
// next call with a different one.
void RibbonGroup::setOptionButtonAction(QAction *action)
{
    VORLIN_D(RibbonGroup);
    if (d->m_actOption == action)
        return;
    delete d->m_actOption;
    d->m_actOption = action;
    d->m_optionButton->setDefaultAction(action);
}

Qt::Alignment RibbonGroup::contentAlignment() const
{
    return vln_d_func()->m_contentAlignment;
}

// Vertical position of columns that do not fill all rows, used by layoutColumn();
// setControlsAlignment() covers a control in its cell and the whole block in the group.
void RibbonGroup::setContentAlignment(Qt::Alignment alignment)
{
    VORLIN_D(RibbonGroup);
    if (d->m_contentAlignment == alignment)
        return;
    d->m_contentAlignment = alignment;
    d->relayout();
}

Qt::Alignment RibbonGroup::controlsAlignment() const
{
    return vln_d_func()->m_controlsAlignment;
}

void RibbonGroup::setControlsAlignment(Qt::Alignment alignment)
{
    VORLIN_D(RibbonGroup);
    if (d->m_controlsAlignment == alignment)
        return;
    d->m_controlsAlignment = alignment;
    d->relayout();
}

int RibbonGroup::spacing() const
{
    return vln_d_func()->m_spacing;
}

void RibbonGroup::setSpacing(int spacing)
{
    VORLIN_D(RibbonGroup);
    if (d->m_spacing == spacing)
        return;
    d->m_spacing = spacing;
    d->relayout();
}

Qt::TextElideMode RibbonGroup::titleElideMode() const
{
    return vln_d_func()->m_titleElideMode;
}

void RibbonGroup::setTitleElideMode(Qt::TextElideMode mode)
{
    VORLIN_D(RibbonGroup);
    if (d->m_titleElideMode == mode)
        return;
    d->m_titleElideMode = mode;
    d->relayout();
}

void RibbonGroup::setControlsCentering(bool centering)
{
    VORLIN_D(RibbonGroup);
    // Shares its field with setContentAlignment(), so the last call wins: switching centring off
    // after a bottom alignment leaves the columns at the top.
    d->m_contentAlignment = centering ? Qt::Alignment(Qt::AlignVCenter) : Qt::Alignment();
    d->relayout();
}

bool RibbonGroup::isControlsCentering() const
{
    return vln_d_func()->m_contentAlignment & Qt::AlignVCenter;
}

RibbonControlSizeDefinition::GroupSizes RibbonGroup::sizeDefinition() const
{
    return vln_d_func()->m_sizeDefinition;
}

void RibbonGroup::setSizeDefinition(const RibbonControlSizeDefinition::GroupSizes &sizes)
{
    // The roomiest size of each mode is forced in, so the mask can never leave a mode without a
    // size. No relayout is requested; the new mask takes effect at the next scanControls().
    vln_d_func()->m_sizeDefinition = sizes | GS::GroupLarge | GS::GroupSimplified;
}

// Switches to an inner tool bar control that receives later additions, and back. Controls already
// in the group stay where they are when it is switched on; switching it off deletes the tool bar
// control.
void RibbonGroup::setControlsGrouping(bool grouping)
{
    VORLIN_D(RibbonGroup);
    if (grouping) {
        if (d->m_toolBar)
            return;
        d->m_toolBar = new RibbonToolBarControl(this);
        addControl(d->m_toolBar);
    } else if (d->m_toolBar) {
        RibbonToolBarControl *toolBar = d->m_toolBar;
        // Cleared first, so the group already counts as ungrouped while removeControl() asks for a
        // relayout. removeControl() does not delete, hence the explicit delete after it.
        d->m_toolBar = nullptr;
        removeControl(toolBar);
        delete toolBar;
    }
}

bool RibbonGroup::isControlsGrouping() const
{
    return vln_d_func()->m_toolBar != nullptr;
}

QAction *RibbonGroup::addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style, QMenu *menu,
                                QToolButton::ToolButtonPopupMode mode)
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return d->m_toolBar->addAction(icon, text, style, menu, mode);
    RibbonButtonAction *action = new RibbonButtonAction(this, icon, text, style, menu, mode);
    // Sends ActionAdded synchronously: actionEvent() asks the action for a widget, createWidget()
    // builds the button control and addControl() stores it. The control therefore exists when this
    // returns.
    QWidget::addAction(action);
    return action;
}

// Gives the button control made for the action the wanted look.

QAction *RibbonGroup::addAction(QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                                QToolButton::ToolButtonPopupMode mode)
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return d->m_toolBar->addAction(action, style, menu, mode);
    QWidget::addAction(action);
    // Can look the control up right away because actionEvent() has already run. The cast gives
    // null when the action led to something other than a button, such as a separator.
    vln_applyButtonLook(qobject_cast<RibbonButtonControl *>(controlByAction(action)), action, style, menu, mode);
    return action;
}

QAction *RibbonGroup::insertAction(QAction *before, QAction *action, Qt::ToolButtonStyle style, QMenu *menu,
                                   QToolButton::ToolButtonPopupMode mode)
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return d->m_toolBar->insertAction(before, action, style, menu, mode);
    QWidget::insertAction(before, action);
    vln_applyButtonLook(qobject_cast<RibbonButtonControl *>(controlByAction(action)), action, style, menu, mode);
    return action;
}

QAction *RibbonGroup::addWidget(QWidget *widget)
{
    return addWidget(QIcon(), QString(), widget);
}

QAction *RibbonGroup::addWidget(const QIcon &icon, const QString &text, QWidget *widget)
{
    return addWidget(icon, text, false, widget);
}

QAction *RibbonGroup::addWidget(const QIcon &icon, const QString &text, bool stretch, QWidget *widget)
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return d->m_toolBar->addWidget(icon, text, widget);
    QWidgetAction *action = new QWidgetAction(this);
    action->setIcon(icon);
    action->setText(text);
    // The control is built here and made the action's default widget below, so actionEvent()
    // receives a ready RibbonControl from requestWidget() and needs no further wrapper.
    RibbonWidgetControl *control = new RibbonWidgetControl(this, false);
    control->setContentWidget(widget);
    control->setDefaultAction(action);
    if (stretch) {
        // Covers the four normal sizes; the definitions for the simplified sizes are not touched.
        for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup})
            control->sizeDefinition(size)->setStretchable(true);
    }
    action->setDefaultWidget(control);
    QWidget::addAction(action);
    return action;
}

QMenu *RibbonGroup::addMenu(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style)
{
    QMenu *menu = new QMenu(text, this);
    // The menu is a child of the group, so it lives as long as the group unless it is deleted
    // earlier.
    RibbonButtonAction *action = new RibbonButtonAction(this, icon, text, style, menu, QToolButton::InstantPopup);
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        d->m_toolBar->addAction(action, style, menu, QToolButton::InstantPopup);
    else
        QWidget::addAction(action);
    return menu;
}

QAction *RibbonGroup::addSeparator()
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return d->m_toolBar->addSeparator();
    QAction *action = new QAction(this);
    // Must be set before the action is added, since actionEvent() picks a column break or a button
    // from this flag at that moment.
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

void RibbonGroup::remove(QWidget *widget)
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar)
        return;
    const QList<QAction *> list = actions();
    for (QAction *action : list) {
        QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action);
        if (widgetAction && widgetAction->defaultWidget() == widget) {
            removeAction(action);
            return;
        }
    }
}

// Registers a control, whether built by actionEvent() or passed in by a caller. Null and a control
// already in the list are ignored, so no control is laid out twice.
void RibbonGroup::addControl(RibbonControl *control)
{
    VORLIN_D(RibbonGroup);
    if (!control || d->m_controls.contains(control))
        return;
    control->vln_d_func()->parentGroup = this;
    // A child in the order of addition, whether or not a layout pass comes before the next addition.
    if (!control->parentWidget())
        control->setParent(d->controlsHost());
    d->m_controls.append(control);
    // Brings the newcomer to the size the group has at the moment, so it is measured like its
    // neighbours in the relayout that follows.
    control->sizeChanged(d->currentSize());
    d->relayout();
}

// Takes the control out without deleting it: it ends up with no parent, and the caller decides
// what becomes of it. A control that is not in the list is ignored.
void RibbonGroup::removeControl(RibbonControl *control)
{
    VORLIN_D(RibbonGroup);
    if (!d || !d->m_controls.removeOne(control))
        return;
    // Also reached from the control's destructor, before a guard would see it gone.
    if (control == d->m_toolBar.data())
        d->m_toolBar = nullptr;
    control->vln_d_func()->parentGroup = nullptr;
    control->setParent(nullptr);
    d->relayout();
}

// With grouping on, only the tool bar control is emptied and grouping stays on. Otherwise the
// actions go first, along with the controls made for them, and controls added directly are then
// detached but not deleted, so they pass to the caller.
void RibbonGroup::clear()
{
    VORLIN_D(RibbonGroup);
    if (d->m_toolBar) {
        d->m_toolBar->clear();
        return;
    }
    const QList<QAction *> list = actions();
    for (QAction *action : list)
        removeAction(action);
    // A second copy, taken after the actions have removed their own controls; removeControl()
    // edits the original list during the loop.
    const QList<RibbonControl *> controls = d->m_controls;
    for (RibbonControl *control : controls)
        removeControl(control);
}

int RibbonGroup::controlCount() const
{
    return vln_d_func()->m_controls.size();
}

// Counts in order of addition, not in display order. The index must lie between 0 and
// controlCount() - 1, as QList::at() does no lookup outside the list.
RibbonControl *RibbonGroup::controlByIndex(int index) const
{
    return vln_d_func()->m_controls.at(index);
}

// Returns the first match or null. actionEvent() depends on it to tell whether an action already
// has its control.
RibbonControl *RibbonGroup::controlByAction(QAction *action) const
{
    for (RibbonControl *control : vln_d_func()->m_controls) {
        if (control->defaultAction() == action)
            return control;
    }
    return nullptr;
}

// Looks at the content inside widget controls; passing the control itself does not match.
RibbonControl *RibbonGroup::controlByWidget(QWidget *widget) const
{
    for (RibbonControl *control : vln_d_func()->m_controls) {
        RibbonWidgetControl *widgetControl = qobject_cast<RibbonWidgetControl *>(control);
        if (widgetControl && widgetControl->contentWidget() == widget)
            return control;
    }
    return nullptr;
}

// Measures only; the page places the controls once the fitting is done.
QSize RibbonGroup::sizeHint() const
{
    RibbonGroupPrivate *d = const_cast<RibbonGroupPrivate *>(vln_d_func());
    QSize size;
    RibbonBar *bar = ribbonBar();
    // A reduced group takes a fixed width from the style and adds up the same height terms as
    // calculateSizeHint() does for a popup: 3 rows of 22, group margins of 2 + 2, layout margins
    // of 1 + 1 and a title of 18 give 90.
    if (isReduced() && bar) {
        // One button wide: the controls are measured when the popup shows them.
        RibbonBarPrivate *bd = bar->vln_d_func();
        bd->measureMetrics();
        // Skipping the measurement would also skip the scan, and canExpand() needs a current mask
        // to bring the group back.
        d->scanControls();
        const QMargins group = bd->m_groupMargins;
        const QMargins layout = bd->m_layoutMargins;
        const int height = bar->rowItemCount() * bar->rowItemHeight() + group.top() + group.bottom() + layout.top()
            + layout.bottom() + bd->m_groupTitleHeight;
        RibbonGroupStyleOption option;
        d->initStyleOption(&option);
        size = QSize(style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonReducedGroupWidth), &option, this),
                     height);
    } else {
        size = d->calculateSizeHint(false);
    }
    // The result is remembered here as well, which is one reason the const method has to cast away
    // const for d.
    d->m_lastWidth = size.width();
    d->m_lastHint = size;
    return size;
}

void RibbonGroup::currentIndexChanged(int)
{
    if (!isVisible())
        return;
    // sender() is only meaningful when a signal triggers this slot. A combo box with a closed list
    // stays silent, so a change made by code or by the arrow keys does not emit released(), while
    // a pick from the open list does.
    QComboBox *combo = qobject_cast<QComboBox *>(sender());
    if (!combo || !combo->view() || combo->view()->isVisible())
        emit released();
}

// Width of scroll step number index; all steps together add up to the content width. Content of
// 500 in a group 200 wide makes (500 + 199) / 200 = 3 steps: 200, 200 and a last one of 100.
// Without a layout or a width the result is 0.
int RibbonGroupPrivate::scrollStep(int index) const
{
    const RibbonGroup *q = vln_q_func();
    const int step = q->width();
    const int content = q->layout() ? q->layout()->sizeHint().width() : 0;
    if (step <= 0 || content <= 0)
        return 0;
    const int steps = (content + step - 1) / step;
    if (index < steps - 1)
        return step;
    return content - (steps - 1) * step;
}

// Brings the offset back into range and updates the two arrow buttons. Callers may change
// m_scrollOffset freely and leave the clamping to this method. It returns untouched for a group
// that is not reduced, not visible or has no layout.
void RibbonGroupPrivate::updateScrolling()
{
    VORLIN_Q(RibbonGroup);
    if (!q->isReduced() || !q->isVisible() || !q->layout())
        return;
    const int visible = vln_availableGeometry(q).width();
    const int content = q->layout()->sizeHint().width();
    // Content that fits gives a range of 0, which forces the offset to 0 and hides both arrows.
    const int range = qMax(0, content - visible);
    m_scrollOffset = qBound(0, m_scrollOffset, range);

    RibbonBar *bar = q->ribbonBar();
    const int rows = bar ? bar->rowItemCount() : 3;
    const int rowHeight = bar ? bar->rowItemHeight() : 22;
    const int height = rows * rowHeight + 3;
    // Each arrow button is created on the first pass that needs it and reused afterwards, so its
    // signal is connected only once.
    if (!m_buttonScrollLeft) {
        m_buttonScrollLeft = new RibbonGroupScrollButton(q, RibbonGroupScrollButton::LeftArrow);
        QObject::connect(m_buttonScrollLeft, &QAbstractButton::pressed, this,
                         &RibbonGroupPrivate::pressLeftScrollButton);
    }
    if (!m_buttonScrollRight) {
        m_buttonScrollRight = new RibbonGroupScrollButton(q, RibbonGroupScrollButton::RightArrow);
        QObject::connect(m_buttonScrollRight, &QAbstractButton::pressed, this,
                         &RibbonGroupPrivate::pressRightScrollButton);
    }
    m_buttonScrollLeft->setGeometry(q->rect().left() - 1, 0, 14, height);
    m_buttonScrollRight->setGeometry(q->rect().right() - 12, 0, 14, height);
    m_buttonScrollLeft->setVisible(m_scrollOffset > 0);
    m_buttonScrollRight->setVisible(m_scrollOffset < range);
    // The arrows overlap the content at both edges, so they have to be above their siblings.
    m_buttonScrollLeft->raise();
    m_buttonScrollRight->raise();
}

void RibbonGroupPrivate::resetScrolling()
{
    VORLIN_Q(RibbonGroup);
    m_scrollIndex = 0;
    m_scrollOffset = 0;
    if (q->layout())
        q->layout()->update();
    // Only a group that is a window of its own announces this; one embedded in a page has no popup
    // to close.
    if (q->isWindow())
        emit q->hidePopup();
}

void RibbonGroupPrivate::pressLeftScrollButton()
{
    // The index goes down before the step is read, so the width subtracted belongs to the step
    // that the right button added before.
    if (m_scrollIndex > 0)
        --m_scrollIndex;
    m_scrollOffset -= scrollStep(m_scrollIndex);
    updateScrolling();
    if (QLayout *layout = vln_q_func()->layout())
        layout->update();
}

// Adds the width of the current step, then moves the index on, stopping at the last step. With
// content 500 and both the group and the available width at 200, the offset goes 0, 200, then 400
// clamped to 300, where the right arrow disappears.
void RibbonGroupPrivate::pressRightScrollButton()
{
    const RibbonGroup *q = vln_q_func();
    m_scrollOffset += scrollStep(m_scrollIndex);
    const int step = q->width();
    const int content = q->layout() ? q->layout()->sizeHint().width() : 0;
    const int steps = step > 0 ? (content + step - 1) / step : 0;
    if (m_scrollIndex < steps - 1)
        ++m_scrollIndex;
    updateScrolling();
    if (QLayout *layout = q->layout())
        layout->update();
}

bool RibbonGroup::event(QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // The base class handles the event first and its result is returned, so the scrolling code
        // is an addition and never swallows a show or hide.
        const bool result = QWidget::event(event);
        if (windowState() & Qt::WindowMinimized) {
            VORLIN_D(RibbonGroup);
            if (event->type() == QEvent::Show)
                d->updateScrolling();
            else
                d->resetScrolling();
        }
        return result;
    }
    if (event->type() == QEvent::KeyPress) {
        QKeyEvent *key = static_cast<QKeyEvent *>(event);
        // Enter in a combo box or line edit counts as finishing the input and emits released().
        // The key still goes on to the base class.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QWidget *focus = focusWidget();
            if (qobject_cast<QComboBox *>(focus) || qobject_cast<QLineEdit *>(focus))
                emit released();
        }
    }
    return QWidget::event(event);
}

void RibbonGroup::paintEvent(QPaintEvent *event)
{
    VORLIN_D(RibbonGroup);
    QPainter painter(this);
    // A reduced group fills its option here and not through initStyleOption(), so neither a
    // caption height nor the title colour is applied to the button.
    if (isReduced()) {
        RibbonGroupStyleOption option;
        option.initFrom(this);
        option.text = d->m_title;
        option.icon = d->m_icon;
        const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        option.iconSize = QSize(icon, icon);
        if (RibbonPage *page = qobject_cast<RibbonPage *>(parentWidget()))
            option.contextColor = page->contextColor();
        option.fontMetrics = QFontMetrics(titleFont());
        option.textElideMode = d->m_titleElideMode;
        if (d->m_popup && d->m_popup->isVisible())
            option.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonReducedGroup), &option, &painter, this);
        return;
    }
    painter.setClipRect(event->rect());
    RibbonGroupStyleOption option;
    d->initStyleOption(&option);
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonFrameGroup), &option, &painter, this);
    // The label is drawn after the frame, which would otherwise paint over it; a height of 0 means
    // that titles are hidden.
    if (option.captionHeight > 0) {
        const QFont saved = painter.font();
        painter.setFont(titleFont());
        style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonGroupLabel), &option, &painter, this);
        painter.setFont(saved);
    }
}

// Keeps the controls in step with the widget's actions; Qt calls it during addAction(),
// insertAction() and removeAction(). After an addition the action has at most one control in the
// group, and after a removal that control has left the list.
void RibbonGroup::actionEvent(QActionEvent *event)
{
    VORLIN_D(RibbonGroup);
    QAction *action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        // The action may already belong to a control added through addControl(); a second one
        // would show it twice.
        if (controlByAction(action))
            break;
        RibbonControl *control = nullptr;
        if (QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action)) {
            QWidget *widget = widgetAction->requestWidget(this);
            // An action that cannot supply a widget for a group stays in the action list without a
            // control.
            if (!widget)
                break;
            control = qobject_cast<RibbonControl *>(widget);
            // A plain widget cannot be laid out as a control, so it is wrapped; a RibbonControl
            // supplied by the action is used as it is.
            if (!control) {
                RibbonWidgetControl *wrapper = new RibbonWidgetControl(this, false);
                wrapper->setContentWidget(widget);
                wrapper->setDefaultAction(action);
                widgetAction->setDefaultWidget(wrapper);
                control = wrapper;
            }
        } else if (action->isSeparator()) {
            control = new RibbonColumnBreakControl(this);
        } else {
            control = new RibbonButtonControl(this);
        }
        // The action has to be set before addControl(), whose relayout checks the action's
        // visibility.
        control->setDefaultAction(action);
        addControl(control);
        break;
    }
    case QEvent::ActionChanged:
        if (RibbonControl *control = controlByAction(action))
            control->actionChanged();
        break;
    case QEvent::ActionRemoved: {
        // A control whose content is being deleted is inside its own child event: it goes later.
        const auto dropControl = [](RibbonControl *control) {
            const bool losingContent = qobject_cast<RibbonWidgetControl *>(control)
                && static_cast<RibbonWidgetControlPrivate *>(control->vln_d_func())->losingContent;
            if (losingContent)
                control->deleteLater();
            else
                delete control;
        };
        RibbonControl *control = controlByAction(action);
        if (!control)
            break;
        // Detach before deleting: the relayout then runs without the control, and its destructor
        // no longer finds itself in the list.
        removeControl(control);
        if (QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action)) {
            RibbonWidgetControl *wrapper = qobject_cast<RibbonWidgetControl *>(control);
            // A QWidgetAction owns its default widget, so the control is only released and goes
            // away together with the action. Deleting it here would take it from the action.
            if (widgetAction->defaultWidget() == control) {
                widgetAction->releaseWidget(control);
            } else if (wrapper && wrapper->contentWidget() && wrapper->contentWidget() == widgetAction->defaultWidget()) {
                // A wrapper of ours: hand the application's widget back and drop the wrapper.
                wrapper->setDefaultAction(nullptr);
                // releaseWidget() takes the default widget out of its parent, so the following
                // delete of the wrapper does not destroy it as a child.
                widgetAction->releaseWidget(wrapper->contentWidget());
                delete wrapper;
            } else if (!widgetAction->defaultWidget()) {
                // No default widget means the control was made just for this group by
                // createWidget(), so nobody else will delete it.
                dropControl(control);
            }
        } else {
            // removeControl() has left the control without a parent, so it must stay hidden in
            // case its deletion is deferred to the event loop.
            control->hide();
            dropControl(control);
        }
        break;
    }
    default:
        break;
    }
    Q_UNUSED(d);
}

void RibbonGroup::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonGroup);
    // Only a reduced group reacts to the press itself; at other sizes its controls are reachable
    // directly and the base class takes over.
    if (isReduced() && event->button() == Qt::LeftButton) {
        d->showPopup();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void RibbonGroup::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Repaints because initFrom() puts the hover state into the style option; leaveEvent() does
    // the same to remove it.
    update();
}

void RibbonGroup::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    update();
}

VORLIN_END_NAMESPACE

// -- RibbonButtonAction ------------------------------------------------------------------------------------

VORLIN_USE_NAMESPACE

RibbonButtonAction::RibbonButtonAction(QObject *parent, const QIcon &icon, const QString &text,
                                       Qt::ToolButtonStyle style, QMenu *menu, QToolButton::ToolButtonPopupMode mode)
    : QWidgetAction(parent), m_style(style), m_mode(mode)
{
    setIcon(icon);
    setText(text);
    // Without a menu createWidget() also leaves out the popup mode, so m_mode has an effect only
    // together with a menu.
    if (menu)
        setMenu(menu);
}

// Reached through requestWidget(), once for each container the action is added to, and builds what
// fits that parent. Any parent other than a group or a tool bar gets null, which actionEvent()
// takes as no control.
QWidget *RibbonButtonAction::createWidget(QWidget *parent)
{
    using GS = RibbonControlSizeDefinition;
    if (RibbonGroup *group = qobject_cast<RibbonGroup *>(parent)) {
        RibbonButtonControl *control = new RibbonButtonControl(group);
        // Turns the tool button style into settings per group size. Text under the icon asks for a
        // large image at GroupLarge and a label at GroupMedium, text beside it keeps the image
        // small, and icon only also drops the label at the four normal sizes. Other styles leave
        // the definitions alone.
        switch (m_style) {
        case Qt::ToolButtonTextUnderIcon:
            control->sizeDefinition(GS::GroupLarge)->setImageSize(GS::ImageLarge);
            control->sizeDefinition(GS::GroupMedium)->setLabelVisible(true);
            break;
        case Qt::ToolButtonTextBesideIcon:
            control->sizeDefinition(GS::GroupLarge)->setImageSize(GS::ImageSmall);
            control->sizeDefinition(GS::GroupPopup)->setImageSize(GS::ImageSmall);
            break;
        case Qt::ToolButtonIconOnly:
            control->sizeDefinition(GS::GroupLarge)->setImageSize(GS::ImageSmall);
            control->sizeDefinition(GS::GroupPopup)->setImageSize(GS::ImageSmall);
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup})
                control->sizeDefinition(size)->setLabelVisible(false);
            break;
        default:
            break;
        }
        control->setDefaultAction(this);
        control->setToolButtonStyle(m_style);
        if (QMenu *actionMenu = menu<QMenu *>()) {
            control->setPopupMode(m_mode);
            control->setMenu(actionMenu);
            // Makes this action the menu's default entry, which QMenu marks when the action is
            // among its own.
            actionMenu->setDefaultAction(this);
        }
        return control;
    }
    if (QToolBar *toolBar = qobject_cast<QToolBar *>(parent)) {
        RibbonButton *button = new RibbonButton(toolBar);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(toolBar->iconSize());
        button->setToolButtonStyle(toolBar->toolButtonStyle());
        // The button copies the tool bar's icon size and style once above; these connections keep
        // it in step when they change later.
        QObject::connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        QObject::connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        button->setDefaultAction(this);
        // Buttons made by a widget action are not wired up by QToolBar itself, so its
        // actionTriggered signal has to be fed here.
        QObject::connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
        return button;
    }
    return nullptr;
}
