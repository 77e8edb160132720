// The ribbon bar's title-area members: search box, title buttons, frame theme, acrylic and the
// progress bar under the pages.
#include <QtWidgets/QLayout>

#include <VorlinBase/WindowTitleBar.h>

#include "progress/RibbonProgressBar.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"
#include "search/RibbonSearchBar.h"

VORLIN_BEGIN_NAMESPACE

RibbonSearchBar *RibbonBar::searchBar() const
{
    return vln_d_func()->m_titleBarWidget->searchBar();
}

RibbonBar::SearchBarAppearance RibbonBar::searchBarAppearance() const
{
    return vln_d_func()->m_titleBarWidget->searchBarAppearance();
}

void RibbonBar::setSearchBarAppearance(SearchBarAppearance appearance)
{
    vln_d_func()->m_titleBarWidget->setSearchBarAppearance(appearance);
}

QAction *RibbonBar::addTitleButton(const QIcon &icon, const QString &toolTip)
{
    VORLIN_D(RibbonBar);
    // The action has no parent, and removeTitleButton deletes just the button, so the action
    // remains the caller's to delete.
    QAction *action = new QAction(icon, QString(), nullptr);
    action->setToolTip(toolTip);
    RibbonTitleBarButton *button = new RibbonTitleBarButton(d->m_titleBarWidget);
    button->setDefaultAction(action);
    d->m_titleBarWidget->addWidgetToRightSide(button);
    return action;
}

void RibbonBar::removeTitleButton(QAction *action)
{
    VORLIN_D(RibbonBar);
    if (!action)
        return;
    // The buttons are not kept in a list of their own; they are found again among the title bar's
    // direct children, which addTitleButton made them.
    const QList<RibbonTitleBarButton *> buttons =
        d->m_titleBarWidget->findChildren<RibbonTitleBarButton *>(Qt::FindDirectChildrenOnly);
    for (RibbonTitleBarButton *button : buttons) {
        if (button->defaultAction() != action)
            continue;
        // The title bar lets go of the button before it is deleted. An action without a button
        // here changes nothing.
        d->m_titleBarWidget->removeWidget(button);
        delete button;
        return;
    }
}

bool RibbonBar::isFrameThemeEnabled() const
{
    return vln_d_func()->m_frameThemeEnabled;
}

void RibbonBar::setFrameThemeEnabled(bool enabled)
{
    VORLIN_D(RibbonBar);
    if (d->m_frameThemeEnabled == enabled)
        return;
    QWidget *parent = parentWidget();
    // Only the menu widget of a window can move into that window's title bar.
    const bool allowed = enabled && parent && parent->layout() && parent->layout()->menuBar() == this;
    // A refused request takes the other branch and removes a title bar that is there, just like
    // switching the theme off.
    if (allowed) {
        d->m_frameThemeEnabled = true;
        WindowTitleBar::get(parent);
        RibbonTitleBarWidget::applyWindowTitleBarSettings(this);
    } else {
        d->m_frameThemeEnabled = false;
        if (WindowTitleBar *titleBar = d->windowTitleBar()) {
            titleBar->setWidget(nullptr, WindowTitleBar::WidgetAlignClient);
            titleBar->removeAndDelete();
        }
    }
    d->updateBarLayout(false);
    // The signal carries the state reached, not the one asked for: a refused request reports
    // false.
    emit frameThemeChanged(d->m_frameThemeEnabled);
}

bool RibbonBar::isAcrylicEnabled() const
{
    // There is no separate flag. The bar view's blend type is the state, so it reads true even
    // where the window got no backdrop.
    return vln_d_func()->m_barView->blendType() != MaterialWidget::DisabledBlend;
}

void RibbonBar::setAcrylicEnabled(bool enabled)
{
    VORLIN_D(RibbonBar);
    QWidget *parent = parentWidget();
    const bool window = parent && parent->isWindow();
    if (enabled) {
        d->m_barView->setBlendType(MaterialWidget::BackgroundBlend);
        // The backdrop belongs to a whole window, so a bar inside another widget changes its own
        // blending only.
        if (window) {
            WindowTitleBar::get(parent)->setBackdropWindowEffect(BackdropAcrylic);
            RibbonTitleBarWidget::applyWindowTitleBarSettings(this);
        }
    } else {
        d->m_barView->setBlendType(MaterialWidget::DisabledBlend);
        // Switching off uses the bar's existing title bar, if there is one, and does not depend on
        // the parent still being a window.
        if (WindowTitleBar *titleBar = d->windowTitleBar())
            titleBar->setBackdropWindowEffect(BackdropNone);
    }
    d->updateBarLayout(false);
}

VORLIN_END_NAMESPACE
