#include "systemmenu/RibbonSystemMenu.h"
#include "systemmenu/RibbonSystemMenu_p.h"
#include "systemmenu/RibbonPageSystemRecentFileList.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

void RibbonSystemMenuPrivate::updateMargins() { setFrameMargins(styleFrameMargins()); }

QSize RibbonPageSystemPopupPrivate::captionSize() const { return QSize(); }

void RibbonPageSystemPopupPrivate::updateMargins() { setFrameMargins(styleFrameMargins()); }

void RibbonPageSystemPopupPrivate::updateActionRects() { PopupMenuPrivate::updateActionRects(); }

RibbonSystemMenu::RibbonSystemMenu(RibbonBar *bar) : PopupMenu(*new RibbonSystemMenuPrivate, nullptr)
{
    Q_UNUSED(bar);
}

RibbonSystemMenu::~RibbonSystemMenu() = default;

RibbonBar *RibbonSystemMenu::ribbonBar() const { return nullptr; }

RibbonPageSystemRecentFileList *RibbonSystemMenu::addPageRecentFile(const QString &caption)
{
    VORLIN_D(RibbonSystemMenu);
    if (d->recentFileList == nullptr) {
        d->recentFileList = new RibbonPageSystemRecentFileList(caption);
        setPreviewWidget(d->recentFileList);
    }
    return d->recentFileList;
}

void RibbonSystemMenu::addPopupBarAction(QAction *action, Qt::ToolButtonStyle style)
{
    Q_UNUSED(action);
    Q_UNUSED(style);
}

QAction *RibbonSystemMenu::addPopupBarAction(const QString &text) { return new QAction(text, this); }

RibbonPageSystemPopup *RibbonSystemMenu::addPageSystemPopup(const QString &caption, QAction *defaultAction, bool splitAction)
{
    VORLIN_D(RibbonSystemMenu);
    RibbonPageSystemPopup *page = new RibbonPageSystemPopup(caption, this);
    page->setDefaultAction(defaultAction);
    if (splitAction)
        defaultAction->setProperty("SplitActionPopup_", true);
    defaultAction->setMenu(page);
    d->systemPages.append(page);
    return page;
}

void RibbonSystemMenu::initFrameMenuStyleOption(RibbonSystemMenuStyleOption *option) const { option->initFrom(this); }

void RibbonSystemMenu::setVisible(bool visible) { PopupMenu::setVisible(visible); }
QSize RibbonSystemMenu::sizeHint() const { return PopupMenu::sizeHint(); }
void RibbonSystemMenu::updateLayout() { PopupMenu::updateLayout(); }

void RibbonSystemMenu::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysMenuItem), option, painter, this);
}

void RibbonSystemMenu::mousePressEvent(QMouseEvent *event) { PopupMenu::mousePressEvent(event); }
void RibbonSystemMenu::mouseReleaseEvent(QMouseEvent *event) { PopupMenu::mouseReleaseEvent(event); }
void RibbonSystemMenu::keyPressEvent(QKeyEvent *event) { PopupMenu::keyPressEvent(event); }
void RibbonSystemMenu::paintEvent(QPaintEvent *event) { PopupMenu::paintEvent(event); }
void RibbonSystemMenu::changeEvent(QEvent *event) { PopupMenu::changeEvent(event); }

RibbonPageSystemPopup::RibbonPageSystemPopup(const QString &caption, QWidget *parent)
    : PopupMenu(*new RibbonPageSystemPopupPrivate, parent)
{
    vln_d_func()->caption = caption;
}

RibbonPageSystemPopup::~RibbonPageSystemPopup() = default;

QSize RibbonPageSystemPopup::sizeHint() const { return PopupMenu::sizeHint(); }

void RibbonPageSystemPopup::paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option)
{
    style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysMenuItem), option, painter, this);
}

bool RibbonPageSystemPopup::event(QEvent *event) { return PopupMenu::event(event); }
void RibbonPageSystemPopup::paintEvent(QPaintEvent *event) { PopupMenu::paintEvent(event); }

RibbonSystemMenuButton::RibbonSystemMenuButton(QWidget *parent) : QToolButton(parent) { }
RibbonSystemMenuButton::~RibbonSystemMenuButton() = default;
bool RibbonSystemMenuButton::event(QEvent *event) { return QToolButton::event(event); }
void RibbonSystemMenuButton::paintEvent(QPaintEvent *event) { QToolButton::paintEvent(event); }

VORLIN_END_NAMESPACE
