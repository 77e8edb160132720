/*
 * Works out where each part of the ribbon goes and then puts it there. measureMetrics finds the
 * row and caption heights, calcRects turns them into rectangles and the size hint, and layoutBar
 * applies the rectangles to the widgets, activates the current page and places the overflow
 * button. The passes share the m_rc rectangles, m_metricsDirty and the cached m_sizeHint.
 * updateBarLayout invalidates these when controls changed and closes its own update step through
 * endUpdate. The size hint can be asked for before any layout pass, so calcRects moves no widget.
 */
#include "ribbonbar/RibbonBar_p.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/WindowTitleBar.h>

#include "controls/RibbonButton.h"
#include "controls/RibbonControl.h"
#include "group/RibbonGroupPopup_p.h"
#include "group/RibbonGroup_p.h"
#include "page/RibbonPage_p.h"
#include "progress/RibbonProgressBar.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_BEGIN_NAMESPACE

int RibbonBarPrivate::groupTitleHeight(const QFont &font) const
{
    // The factor leaves a fifth of the font height as air around the caption, and the cast cuts
    // off the fraction: a font 16 high gives 19.2 and so 19.
    return int(QFontMetrics(font).height() * 1.2);
}

// Measures once and then returns at once until m_metricsDirty is set again. Anything that alters
// the page font, the style, the mode or the group titles has to set that flag, or the old heights
// stay in use.
void RibbonBarPrivate::measureMetrics()
{
    if (!m_metricsDirty)
        return;
    // Cleared before measuring, so that a nested call made while the probe widgets are polished
    // returns instead of starting over.
    m_metricsDirty = false;
    VORLIN_Q(RibbonBar);

    QStyleOption option;
    option.initFrom(q);
    QStyle *style = q->style();
    m_layoutMargins = QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, &option, q),
                               style->pixelMetric(QStyle::PM_LayoutTopMargin, &option, q),
                               style->pixelMetric(QStyle::PM_LayoutRightMargin, &option, q),
                               style->pixelMetric(QStyle::PM_LayoutBottomMargin, &option, q));
    const int group = style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonPageMargin), nullptr, q);
    m_groupMargins = QMargins(group, group, group, group);

    const QFont font = pageFont();
    // The bare font height is the lower bound; each probe below can only raise it.
    int height = QFontMetrics(font).height();
    {
        // Probe the usual row widgets; the tallest decides the row height.
        QLineEdit edit(q);
        // The probes are children of the bar, so they take its style sheet and inherited settings,
        // and they are destroyed at the end of this block without ever being shown.
        edit.setAttribute(Qt::WA_MacSmallSize);
        edit.setFont(font);
        height = qMax(height, edit.sizeHint().height());
        QComboBox combo(q);
        combo.setAttribute(Qt::WA_MacSmallSize);
        combo.ensurePolished();
        height = qMax(height, combo.sizeHint().height());
        QComboBox editable(q);
        editable.setAttribute(Qt::WA_MacSmallSize);
        editable.setEditable(true);
        editable.setFont(font);
        height = qMax(height, editable.sizeHint().height());
        QSpinBox spin(q);
        spin.setAttribute(Qt::WA_MacSmallSize);
        spin.setFont(font);
        height = qMax(height, spin.sizeHint().height());
        RibbonButton button(q);
        button.setAttribute(Qt::WA_MacSmallSize);
        button.setFont(font);
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button.setText(QStringLiteral("Ag"));
        button.setIcon(QIcon(QStringLiteral(":/res/vorlin.png")));
        button.changed();
        height = qMax(height, button.sizeHint().height());
    }
    if (m_simplifiedMode)
        height += vln_DPIScaled(5, q);
    m_rowItemHeight = height;

    // No captions exist in this mode. The early return also skips the loop below, so neither the
    // title scan nor page->setFont runs here.
    if (m_simplifiedMode) {
        m_groupTitleHeight = 0;
        return;
    }
    int title = 0;
    const QList<RibbonPage *> list = q->pages();
    for (RibbonPage *page : list) {
        // Qt passes a widget's font on to its children, so the page gets its font before the
        // groups are asked for their title fonts.
        page->setFont(font);
        for (RibbonGroup *group : page->groups())
            title = qMax(title, groupTitleHeight(group->titleFont()));
    }
    // With no page or no group there is nothing to measure; the bar's own font then supplies a
    // caption height, so an empty ribbon still reserves the space.
    if (title == 0)
        title = groupTitleHeight(q->font());
    m_groupTitleHeight = title;
}

// Computes the rectangles from top to bottom: title strip, tab row, page area, then whatever sits
// below. Each step uses results of the earlier ones, so the order matters. m_tabBar must exist;
// layoutBar returns before this call when it does not.
void RibbonBarPrivate::calcRects()
{
    VORLIN_Q(RibbonBar);
    measureMetrics();
    const int width = q->width();
    if (m_systemButton)
        m_systemButton->setToolButtonStyle(Qt::ToolButtonTextOnly);

    QStyle *style = q->style();
    const int titleHeight = titleStripHeight();
    // A minimized bar has no page under the tab row, so there is nothing for the tabs to overlap.
    const int overlap = m_minimized ? 0 : style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarBaseOverlap), nullptr, q);
    WindowTitleBar *titleBar = windowTitleBar();
    // At most one of ext and sep is true, and both are false when the title bar is absent or not
    // visible.
    const bool ext = titleBar && titleBar->isVisible() && titleBar->extendViewIntoTitleBar();
    const bool sep = titleBar && titleBar->isVisible() && !titleBar->extendViewIntoTitleBar();

    int top = 0;
    int bottom = -1;
    // Here the tabs move down by the strip while the title rectangle stays empty: a strip of 30
    // gives top 30 and bottom 29, a height of 0.
    if (ext && !m_contextualTabsVisible) {
        top = titleHeight;
        bottom = titleHeight - 1;
    }
    int strip = 0;
    // Without an extended title bar and with a strip of 30, bottom goes from -1 to 29, so the
    // title rectangle covers rows 0 to 29 and the tabs start at 30.
    if (m_contextualTabsVisible) {
        bottom += titleHeight;
        strip = titleHeight;
    }
    m_rcTitleBarWidget = QRect(QPoint(0, top), QPoint(width - 1, bottom));
    // With a separate title bar the tab row starts at the top edge regardless of the strip counted
    // above.
    const int tabTop = sep ? 0 : top + strip;

    const int tabHeight = m_tabBar->sizeHint().height();
    m_tabBarHeight = tabHeight;
    m_rcTabBar = QRect(0, tabTop, width, tabHeight);
    QWidget *corner = q->cornerWidget(Qt::TopRightCorner);
    // The corner widget takes its room from the trailing end of the tab row. With a width of 800,
    // a corner of 40 and a margin of 2, the right edge goes from 799 to 757; right-to-left layouts
    // move the left edge instead.
    if (corner && corner->isVisible()) {
        const int give = corner->sizeHint().width() + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, q);
        if (q->layoutDirection() == Qt::LeftToRight)
            m_rcTabBar.setRight(m_rcTabBar.right() - give);
        else
            m_rcTabBar.setLeft(m_rcTabBar.left() + give);
    }

    const int pageTop = tabTop + tabHeight - overlap;
    const int captionHeight = !m_simplifiedMode && m_titleGroupsVisible ? m_groupTitleHeight : 0;
    const int rows = m_simplifiedMode ? 1 : m_rowItemCount;
    // Example: a caption of 18, three rows of 22, layout margins of 0 and group margins of 2 give
    // 18 + 66 + 4 = 88. With the tab row at 30, 25 high and overlapping by 1, the page spans from
    // 54 to a pageBottom of 142.
    const int pageHeight = captionHeight + rows * m_rowItemHeight + m_layoutMargins.top() + m_layoutMargins.bottom()
        + m_groupMargins.top() + m_groupMargins.bottom();
    const int areaHeight = m_minimized ? 0 : pageHeight;
    const int pageBottom = pageTop + areaHeight;

    m_rcQuickAccessBar = QRect();
    int belowHeight = 0;
    QWidget *quickAccess = quickAccessBarWidget();
    // Tested with isHidden rather than isVisible, so the bar also gets its room while its window
    // has not been shown yet.
    if (quickAccess && !quickAccess->isHidden() && quickAccess->parentWidget() == m_barView) {
        const QSize size = quickAccess->sizeHint();
        if (m_quickAccessBarPosition == RibbonBar::BottomPosition) {
            m_rcQuickAccessBar = QRect(0, pageBottom, size.width(), titleHeight);
            belowHeight = titleHeight;
        } else if (!m_contextualTabsVisible) {
            // The rectangle must be taken from the tab row before the tab row's left edge is moved
            // past it.
            m_rcQuickAccessBar = QRect(m_rcTabBar.topLeft(), size);
            m_rcTabBar.setLeft(m_rcTabBar.left() + size.width());
        }
    }
    m_rcProgressBar = QRect();
    int progressHeight = 0;
    if (m_progressBar && !m_progressBar->isHidden()) {
        progressHeight = m_progressBar->sizeHint().height();
        m_rcProgressBar = QRect(QPoint(0, pageBottom), QPoint(width - 1, pageBottom + progressHeight - 1));
    }

    // A minimized page starts at 0 because its coordinates no longer refer to a place below the
    // tab row.
    m_rcPageArea = QRect(0, m_minimized ? 0 : pageTop, width, pageHeight);
    m_rcPage = m_rcPageArea;
    m_rcLogo = QRect();
    if (m_logo && !m_logo->isHidden()) {
        const int logoWidth = m_logo->sizeHint().width();
        // With an area of 800 and a logo of 100, a left logo takes 0 to 99 and the page starts at
        // 100; otherwise the page ends at 699 and the logo takes 700 to 799.
        if (m_logo->alignment == Qt::AlignLeft) {
            m_rcLogo = QRect(m_rcPageArea.left(), m_rcPageArea.top(), logoWidth, m_rcPageArea.height());
            m_rcPage.setLeft(logoWidth);
        } else {
            m_rcPage.setRight(m_rcPage.right() - logoWidth);
            m_rcLogo = QRect(QPoint(m_rcPage.right() + 1, m_rcPageArea.top()), m_rcPageArea.bottomRight());
        }
    }

    m_rcOverflowButton = QRect();
    if (m_simplifiedMode && q->currentPage()) {
        // The overflow button gets a square as high as the page area, cut from the page's right
        // side together with one spacing.
        const int side = m_rcPageArea.height();
        m_rcPage.setRight(m_rcPage.right() - side
                          - style->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarSpacing), nullptr, q));
        // Only the top and the size of this rectangle are used later; placeOverflowButton works
        // out the horizontal position from the width of the groups.
        QRect button(m_rcPage.topLeft(), QSize(side, side));
        button.adjust(m_groupMargins.left(), m_groupMargins.top() + m_layoutMargins.top(), -m_groupMargins.right(),
                      -(m_groupMargins.bottom() + m_layoutMargins.bottom()));
        m_rcOverflowButton = button;
    }

    // The width is a fixed scaled preference that does not depend on the content. The height
    // covers everything down to the page's end plus the strips below it.
    m_sizeHint = QSize(vln_DPIScaled(400, q), pageBottom + belowHeight + progressHeight);
}

QWidget *RibbonBarPrivate::quickAccessBarWidget() const
{
    // The quick access bar sits directly in the title-area widget, or in the bar view when it is
    // placed below the ribbon; its object name is fixed.
    static const QString name = QStringLiteral("vln_Ribbon_Quick_Access_Bar");
    // The title area is searched first. Only direct children count, so a widget of the same name
    // deeper in the tree is not picked up; null means that there is no such bar in either place.
    if (m_titleBarWidget) {
        if (QWidget *w = m_titleBarWidget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            return w;
    }
    return m_barView ? m_barView->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Reads the page's geometry and group width as they stand, so layoutBar calls it after
// activatePage.
void RibbonBarPrivate::placeOverflowButton()
{
    VORLIN_Q(RibbonBar);
    if (m_destroying || !m_overflowButton)
        return;
    RibbonPage *page = q->currentPage();
    RibbonPagePrivate *pd = page ? page->vln_d_func() : nullptr;
    const bool show = pd && !pd->m_overflowMenu->isEmptyGroups() && m_rcOverflowButton.isValid();
    if (!show) {
        m_overflowButton->hide();
        return;
    }
    m_overflowButton->setMenu(pd->m_overflowMenu);
    // The button follows the last group but stops at the page's end. With a page at 0, 700 wide,
    // and a spacing of 4, groups of 450 give 454 and groups of 900 give 704, which is inside the
    // room calcRects kept free.
    const int x = page->geometry().left() + qMin(pd->m_groupsWidth, page->width())
        + q->style()->pixelMetric(QStyle::PixelMetric(CommonStyle::PM_RibbonTabBarSpacing), nullptr, q);
    m_overflowButton->setGeometry(QRect(QPoint(x, m_rcOverflowButton.top()), m_rcOverflowButton.size()));
    m_overflowButton->show();
    m_overflowButton->raise();
}

void RibbonBarPrivate::layoutBar()
{
    VORLIN_Q(RibbonBar);
    // Setting geometries below can send resize events that lead back here; the flag ends such a
    // nested call. Every exit after this point has to reset it, or no later pass would run.
    if (m_inLayout)
        return;
    m_inLayout = true;
    m_layoutDeferred = false;
    ++m_layoutPasses;
    m_barView->setGeometry(q->rect());
    if (!m_tabBar) {
        m_inLayout = false;
        return;
    }
    // Done before calcRects, because the rectangles and the placement below depend on which widget
    // is the parent of the title area and the quick access bar.
    if (m_titleBarWidget)
        m_titleBarWidget->updateParent();
    calcRects();

    m_tabBar->setGeometry(m_rcTabBar);
    if (QWidget *left = q->cornerWidget(Qt::TopLeftCorner))
        left->hide();
    QWidget *corner = q->cornerWidget(Qt::TopRightCorner);
    if (corner && corner->isVisible()) {
        const QSize size = corner->sizeHint();
        // Computed for left-to-right and mirrored by visualRect below. The margin matches the one
        // calcRects subtracted, so the corner widget stays clear of the tab row.
        const int x = q->width() - size.width() - q->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, q) + 1;
        const QRect rect(QPoint(x, m_rcTabBar.top() + (m_rcTabBar.height() - size.height()) / 2), size);
        corner->setGeometry(QStyle::visualRect(q->layoutDirection(), q->rect(), rect));
    }
    m_tabBar->updateLayout();

    // In the title area the title row places the quick access bar; here only in the bar view.
    if (QWidget *quickAccess = quickAccessBarWidget();
            quickAccess && m_rcQuickAccessBar.isValid() && quickAccess->parentWidget() == m_barView)
        quickAccess->setGeometry(m_rcQuickAccessBar);
    if (m_progressBar && m_rcProgressBar.isValid())
        m_progressBar->setGeometry(m_rcProgressBar);
    if (m_logo && m_rcLogo.isValid())
        m_logo->setGeometry(m_rcLogo);

    activatePage(q->currentPage(), false);
    placeOverflowButton();

    if (m_titleBarWidget) {
        // When the title area is hosted by the window's title bar, its position belongs to that
        // host, but its content is laid out here in both cases.
        if (m_titleBarWidget->parentWidget() == m_barView)
            m_titleBarWidget->setGeometry(m_rcTitleBarWidget);
        m_titleBarWidget->updateLayout();
    }
    m_barView->update();
    m_inLayout = false;
}

void RibbonBarPrivate::updateBarLayout(bool resetControls)
{
    VORLIN_Q(RibbonBar);
    // Raising the count here pairs with the endUpdate at the end, so inside an open batch this
    // adds one level and takes it away again, leaving the outer count as it was.
    ++m_updateCount;
    if (resetControls) {
        m_metricsDirty = true;
        // A size that is not positive makes the next sizeHint call run calcRects again instead of
        // returning the old height.
        m_sizeHint = QSize(-1, -1);
        const QList<RibbonPage *> list = q->pages();
        for (RibbonPage *page : list) {
            for (RibbonGroup *group : page->groups()) {
                for (int i = 0; i < group->controlCount(); ++i)
                    group->controlByIndex(i)->setDirty();
            }
        }
    }
    // Tells the parent layout to ask for the size again. It comes while the count is still raised,
    // before endUpdate lowers it.
    q->updateGeometry();
    q->endUpdate();
}

QSize RibbonBar::sizeHint() const
{
    // The hint is const for callers, but a stale cache is filled on demand, which needs write
    // access to the private object.
    RibbonBarPrivate *d = const_cast<RibbonBarPrivate *>(vln_d_func());
    if (d->m_sizeHint.width() <= 0 || d->m_sizeHint.height() <= 0)
        d->calcRects();
    return d->m_sizeHint;
}

int RibbonBar::heightForWidth(int) const
{
    // Through the virtual call a subclass that overrides sizeHint decides the height; our own
    // sizeHint answers the cached height and computes the rectangles only when it is stale.
    return sizeHint().height();
}

VORLIN_END_NAMESPACE
