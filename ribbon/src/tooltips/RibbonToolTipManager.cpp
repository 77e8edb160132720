/*
 * Shows the tool tips of ribbon widgets in place of Qt's own handling. The filter sits on the
 * application, so every tool tip event passes through it; those meant for widgets go on to a
 * single routine. That routine first decides whether the widget belongs to the ribbon, then works
 * out the position, and last collects title, text and icon by the kind of widget. A result of true
 * consumes the event, while false lets it travel on to the widget as usual.
 */
#include "tooltips/RibbonToolTipManager_p.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QToolButton>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/ToolTip.h>

#include "controls/RibbonToolBarControl.h"
#include "gallery/RibbonGallery.h"
#include "gallery/RibbonGalleryGroup.h"
#include "group/RibbonGroup.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"
#include "statusbar/RibbonStatusBar.h"
#include "systemmenu/RibbonPageSystemRecentFileList.h"
#include "systemmenu/RibbonSystemMenu.h"

VORLIN_BEGIN_NAMESPACE

RibbonToolTipManager::RibbonToolTipManager(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

RibbonToolTipManager::~RibbonToolTipManager()
{
    qApp->removeEventFilter(this);
}

bool RibbonToolTipManager::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter also sees objects that are not widgets, so this test is what makes the
    // static_cast below valid.
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    return showToolTip(static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event));
}

// The walk starts with the widget itself and crosses window borders, since a popup or dialog still
// has a parentWidget.
template<typename T>
static T *ancestorOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (T *found = qobject_cast<T *>(w))
            return found;
    }
    return nullptr;
}

static QString shortcutText(const QAction *action)
{
    if (!action)
        return QString();
    QStringList keys;
    const QList<QKeySequence> shortcuts = action->shortcuts();
    for (const QKeySequence &shortcut : shortcuts)
        keys << shortcut.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

bool RibbonToolTipManager::showToolTip(QWidget *widget, QHelpEvent *event)
{
    RibbonGallery *gallery = qobject_cast<RibbonGallery *>(widget);
    if (!gallery) {
        // True without showing anything: inside the system menu the event is swallowed and no tip
        // appears. A gallery skips all of these ancestor checks.
        if (ancestorOf<RibbonSystemMenu>(widget))
            return true;
        // Must come before the bar test, because a dialog parented to the bar would otherwise
        // count as part of it.
        if (ancestorOf<QDialog>(widget))
            return false;
        // The quick access bar sits in the bar or in its title-area widget, so these cover it too.
        if (!ancestorOf<RibbonBar>(widget) && !ancestorOf<RibbonStatusBar>(widget)
                && !ancestorOf<RibbonTitleBarWidget>(widget))
            return false;
    }

    QPoint pos = event->globalPos() + QPoint(2, 16);
    RibbonGroup *group = ancestorOf<RibbonGroup>(widget);
    if (group) {
        pos.setX(widget->mapToGlobal(QPoint(0, 0)).x());
        if (widget != group) {
            QWidget *child = widget;
            // Climbs to the group's direct child, whose left edge places the tip for widgets
            // nested deeper.
            while (child->parentWidget() && child->parentWidget() != group)
                child = child->parentWidget();
            if (gallery) {
                const int selected = gallery->selectedItem();
                if (selected >= 0)
                    pos.setX(child->mapToGlobal(gallery->getDrawItemRect(selected).topLeft()).x());
            } else if (!ancestorOf<RibbonToolBarControl>(widget)) {
                // Widgets inside a tool-bar control keep their own left edge, set above.
                pos.setX(child->mapToGlobal(QPoint(0, 0)).x());
            }
        }
        const int gap = vln_DPIScaled(2, widget);
        RibbonPage *page = ancestorOf<RibbonPage>(group);
        // A group that is its own window, or has no page, gets the tip under itself. Otherwise all
        // groups of a page share one height: a page at y 100 and 90 high gives 189 plus the gap.
        if (group->isWindow() || !page)
            pos.setY(group->mapToGlobal(QPoint(0, group->height() - 1)).y() + gap);
        else
            pos.setY(page->mapToGlobal(QPoint(0, page->height() - 1)).y() + gap);
    }

    QString title;
    QString text;
    QIcon icon;
    if (gallery) {
        const int selected = gallery->selectedItem();
        RibbonGalleryItem *item = selected >= 0 ? gallery->item(selected) : nullptr;
        text = item ? item->toolTip() : QString();
        if (text.isEmpty())
            text = gallery->toolTip();
    } else if (QToolButton *button = qobject_cast<QToolButton *>(widget)) {
        text = button->toolTip();
        icon = button->icon();
        // A button whose text equals its tip gets no title, or the same words would appear twice.
        if (button->text() != text)
            title = button->text();
        const QString keys = shortcutText(button->defaultAction());
        // The keys go to the title if there is one, as in "Paste (Ctrl+V)", else to the text.
        if (!keys.isEmpty()) {
            const QString suffix = QStringLiteral(" (") + keys + QLatin1Char(')');
            if (!title.isEmpty())
                title += suffix;
            else
                text += suffix;
        }
    } else if (RibbonPageSystemRecentFileList *list = qobject_cast<RibbonPageSystemRecentFileList *>(widget)) {
        QAction *action = list->getCurrentAction();
        if (action && !group) {
            text = action->data().toString();
            icon = action->icon();
            if (action->text() != text)
                title = action->text();
        }
    }

    // With nothing to show, the event is left to the normal handling.
    if (title.isEmpty() && text.isEmpty() && icon.isNull())
        return false;
    ToolTip::showToolTip(pos, title, text, icon, widget);
    return true;
}

VORLIN_END_NAMESPACE
