// Key tips of the ribbon bar: the levels (bar, page, menus), their tips, typed keys and the
// application-wide event filter that drives them.
#include "ribbonbar/RibbonBar_p.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/WindowTitleBar.h>

#include "controls/RibbonButton.h"
#include "controls/RibbonToolBarControl.h"
#include "gallery/RibbonGallery.h"
#include "group/RibbonGroup.h"
#include "keytips/RibbonKeyTip_p.h"
#include "page/RibbonPage.h"
#include "popup/OfficePopupMenu.h"
#include "ribbonbar/RibbonTabBar_p.h"
#include "systemmenu/RibbonSystemMenu.h"

// Runs keyboard navigation as a stack of levels, m_keyTipLevels, whose last entry is the object
// that the tips in m_keyTips belong to. An Alt press seen by keyTipsEventFilter arms the bar, and
// the release calls setKeyTipsShowing, which builds the first level for the bar itself.
// buildKeyTipLevel throws away the old tips, creates those of the bar, a page or a menu, and then
// completes and places them. Typed characters go through typeKeyTip, which narrows the tips by
// prefix until one is matched in full and activateKeyTip acts on its owner. Choosing a tab or
// opening a menu adds a level, Escape drops one, and leaving the last level ends the mode and
// gives the focus back.
VORLIN_BEGIN_NAMESPACE

static const char *const keyTipProperty = "Vorlin::KeyTip";

// An action without the property yields an invalid QVariant and so an empty string, the same as a
// null action. Callers therefore read an empty result as "no explicit key tip" and fall back to
// some text.
static QString actionKeyTip(const QAction *action)
{
    return action ? action->property(keyTipProperty).toString() : QString();
}

// The key tip a group gives a widget through the widget action that carries it.
static QString groupKeyTip(const RibbonGroup *group, const QWidget *widget, bool *fromProperty)
{
    // The first widget action whose default widget is this one ends the search, even if its text
    // is empty. fromProperty is only ever set to true here, so the caller has to start it at
    // false.
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions) {
        QWidgetAction *widgetAction = qobject_cast<QWidgetAction *>(action);
        if (!widgetAction || widgetAction->defaultWidget() != widget)
            continue;
        const QString keyTip = actionKeyTip(widgetAction);
        if (!keyTip.isEmpty()) {
            *fromProperty = true;
            return keyTip;
        }
        return widgetAction->text();
    }
    return QString();
}

// Finds the text for a widget's tip and reports through fromProperty whether it is an explicit key
// tip or ordinary text, which createPageKeyTips treats differently. An empty result means that the
// widget gets no tip. This matters because the caller passes in every descendant widget of the
// group, inner parts of controls included.
static QString controlKeyTipText(const RibbonGroup *group, QWidget *widget, bool *fromProperty)
{
    *fromProperty = false;
    if (QAbstractButton *button = qobject_cast<QAbstractButton *>(widget)) {
        QString text = groupKeyTip(group, button, fromProperty);
        QToolButton *toolButton = qobject_cast<QToolButton *>(button);
        if (!toolButton)
            return text.isEmpty() ? button->text() : text;
        // For a tool button the sources are tried in order: the group's widget action, the
        // button's default action, the gallery it opens, and last the group title. A button with
        // nothing of its own, such as one in the caption, thus takes the title.
        if (text.isEmpty()) {
            if (QAction *action = toolButton->defaultAction()) {
                text = actionKeyTip(action);
                if (!text.isEmpty())
                    *fromProperty = true;
                else
                    text = action->text();
            }
        }
        if (text.isEmpty()) {
            RibbonGallery *gallery = qobject_cast<RibbonGallery *>(button->parentWidget());
            // The popup button inside a gallery speaks for the whole gallery: it takes the text of
            // the menu's default action, or else whatever the group gives the gallery itself.
            if (gallery && button->property("PopupButtonGallery").toBool()) {
                QMenu *menu = gallery->popupMenu();
                if (menu && menu->defaultAction())
                    text = menu->defaultAction()->text();
                else
                    text = groupKeyTip(group, gallery, fromProperty);
            }
        }
        if (text.isEmpty())
            text = group->title();
        return text;
    }
    if (RibbonGallery *gallery = qobject_cast<RibbonGallery *>(widget)) {
        // A gallery with a popup menu gets no tip of its own, since its popup button already
        // carries one through the branch above. Without this test the gallery could be offered
        // twice.
        if (gallery->popupMenu())
            return QString();
    }
    return groupKeyTip(group, widget, fromProperty);
}

// A tip's caption: the explicit key tip, else the text; without the complement a text is cut down to its
// mnemonic, kept as the fixed text. False when the tip has nothing to show.
static bool tipCaption(const QString &keyTip, const QString &text, bool complement, QString *caption, QString *fixed)
{
    // createMenuKeyTips reuses one pair of strings for all its actions. Without this reset, an
    // action with an explicit key tip would inherit the fixed text of the action before it.
    fixed->clear();
    if (!keyTip.isEmpty()) {
        *caption = keyTip;
        return true;
    }
    *caption = text;
    if (!complement)
        *fixed = vln_keyTipMnemonic(text);
    // With the complement on, any text that is not empty is enough and fixed stays empty. With it
    // off, a text for which no mnemonic is found gets no tip at all.
    return !caption->isEmpty() && (complement || !fixed->isEmpty());
}

// Switches the mode on or off and disarms a pending Alt press in either case, even when nothing
// else changes. Switching on is refused when key tips are disabled or when the style does not use
// Alt to reach the menu bar; keyTipsShowed is then not emitted.
void RibbonBarPrivate::setKeyTipsShowing(bool showing)
{
    VORLIN_Q(RibbonBar);
    m_keyTipsArmed = false;
    if (m_keyTipsShowing == showing)
        return;
    if (showing) {
        if (!m_keyTipsEnabled || !q->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, q))
            return;
        m_keyTipsShowing = true;
        QWidget *focus = QApplication::focusWidget();
        // The previous focus widget is remembered before the bar takes the focus. If the bar
        // already has it, nothing is stored and there is nothing to restore later.
        if (focus && focus != q)
            m_keyTipsFocus = focus;
        q->setFocus(Qt::ShortcutFocusReason);
        if (m_keyTipLevels.isEmpty() || !m_keyTipLevels.contains(QPointer<QObject>(q)))
            buildKeyTipLevel(q);
        emit q->keyTipsShowed(true);
        return;
    }
    // The flag drops before the tips are torn down and the focus moves, so events raised by those
    // steps find the mode already off in the event filter and do not start a second shutdown.
    m_keyTipsShowing = false;
    clearKeyTips();
    m_keyTipLevels.clear();
    // The focus is given back only while the bar still holds it. If the user or activateKeyTip has
    // moved it elsewhere, it stays there.
    if (m_keyTipsFocus && q->hasFocus())
        m_keyTipsFocus->setFocus(Qt::ShortcutFocusReason);
    m_keyTipsFocus = nullptr;
    emit q->keyTipsShowed(false);
}

// Tips are hidden at once but deleted later, because this can run while a tip is still in use
// further up the stack: typeKeyTip calls activateKeyTip with a tip, and for a tab that builds the
// page level, which clears the list. The typed prefix belongs to the discarded tips, so it starts
// again at zero.
void RibbonBarPrivate::clearKeyTips()
{
    for (RibbonKeyTip *tip : std::as_const(m_keyTips)) {
        tip->hide();
        tip->deleteLater();
    }
    m_keyTips.clear();
    m_keyTipPrefix = 0;
}

// Makes object the innermost level and replaces the tips on screen with its own. The object is
// appended unconditionally, so a caller that rebuilds an existing level must take it off the stack
// first, as popKeyTipLevel does.
void RibbonBarPrivate::buildKeyTipLevel(QObject *object)
{
    VORLIN_Q(RibbonBar);
    clearKeyTips();
    if (object == q)
        createBarKeyTips();
    else if (RibbonPage *page = qobject_cast<RibbonPage *>(object))
        createPageKeyTips(page);
    else if (QMenu *menu = qobject_cast<QMenu *>(object))
        createMenuKeyTips(menu);
    m_keyTipLevels.append(object);
    // Placement measures each tip's text, so the texts have to be completed first.
    vln_completeKeyTips(m_keyTips);
    placeKeyTips();
    // setKeyTipsShowing restores the old focus only if the bar has the focus, so every new level
    // claims it again.
    q->setFocus(Qt::OtherFocusReason);
}

void RibbonBarPrivate::createBarKeyTips()
{
    VORLIN_Q(RibbonBar);
    // The anchors below are fixed in global coordinates, so the title bar's widgets are brought
    // into position before any of them is read.
    vln_updateTitleBarWidgetPosition(q->window());

    if (QWidget *quickAccess = quickAccessBarWidget()) {
        const QList<QAction *> actions = quickAccess->actions();
        const QList<QToolButton *> buttons = quickAccess->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (!button->isVisible() || button->objectName() == QLatin1String("VlnRibbonQuickAccessButton"))
                continue;
            QAction *action = button->defaultAction();
            QString text = actionKeyTip(action);
            if (text.isEmpty()) {
                const int position = action ? int(actions.indexOf(action)) : -1;
                // Without an explicit key tip the number comes from the action's index in the
                // quick access bar, hidden actions included. Index 3 gives "3", index 12 gives 12
                // - 9 = "3" again, and index 19 ends the loop. A button whose action is not in the
                // list gets "1".
                if (position < 0)
                    text = QStringLiteral("1");
                else if (position <= 9)
                    text = QString::number(position);
                else if (position <= 18)
                    text = QString::number(position - 9);
                else
                    break;
            }
            const QPoint anchor = button->mapToGlobal(QPoint((button->width() - 1) / 2, button->height() - 12));
            RibbonKeyTip *tip
                    = new RibbonKeyTip(q, button, text, anchor, RibbonKeyTip::AlignTipCenter, button->isEnabled());
            tip->setText(text);
            tip->setHasText(true);
            m_keyTips.append(tip);
        }
    }

    if (m_tabBar && m_tabBar->isVisible()) {
        for (int i = 0; i < m_tabBar->count(); ++i) {
            RibbonTab *tab = m_tabBar->ribbonTab(i);
            if (!tab || !m_tabBar->isTabEnabled(i) || !m_tabBar->isTabVisible(i))
                continue;
            QString caption;
            QString fixed;
            if (!tipCaption(actionKeyTip(tab->defaultAction()), tab->text(), m_keyTipsComplement, &caption, &fixed))
                continue;
            const QPoint anchor = tab->mapToGlobal(QPoint((tab->width() - 1) / 2, tab->height() - 10));
            RibbonKeyTip *tip = new RibbonKeyTip(q, tab, caption, anchor, RibbonKeyTip::AlignTipCenter, true);
            tip->setFixedText(fixed);
            m_keyTips.append(tip);
        }
    }

    if (m_systemButton) {
        QString caption = actionKeyTip(m_systemButton->defaultAction());
        if (caption.isEmpty())
            caption = m_systemButton->text();
        const QPoint anchor = m_systemButton->mapToGlobal(
                QPoint((m_systemButton->width() - 1) / 2, (m_systemButton->height() - 1) / 2));
        m_keyTips.append(new RibbonKeyTip(q, m_systemButton, caption, anchor,
                RibbonKeyTip::AlignTipCenter | RibbonKeyTip::AlignTipVCenter, m_systemButton->isEnabled()));
    }
}

void RibbonBarPrivate::createPageKeyTips(RibbonPage *page)
{
    VORLIN_Q(RibbonBar);
    // Page area in global coordinates, like all the rectangles and anchors here. A widget that is
    // not wholly inside it, for instance one scrolled partly out of view, gets a tip that is not
    // shown.
    const QRect clip(page->mapToGlobal(QPoint(0, 0)), page->size());
    const int halfX = QFontMetrics(q->font()).boundingRect(QLatin1Char('X')).height() / 2;
    for (RibbonGroup *group : page->groups()) {
        const QRect groupRect(group->mapToGlobal(QPoint(0, 0)), group->size());
        // QRect::bottom() is top + height - 1. A group at y 100 with a height of 90 ends at 189;
        // with a title height of 18 the caption starts at 189 - 18 + 2 = 173, and rowsHeight is
        // 173 - 100 + 1 = 74.
        const int captionTop = groupRect.bottom() - m_groupTitleHeight + 2;
        const QRect captionRect(QPoint(groupRect.left(), captionTop), groupRect.bottomRight());
        const int rowsHeight = captionTop - groupRect.top() + 1;
        const QList<QWidget *> widgets = group->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            bool fromProperty = false;
            const QString text = controlKeyTipText(group, widget, &fromProperty);
            QString caption;
            QString fixed;
            // Exactly one of the two arguments is filled: an explicit key tip is used as it
            // stands, while ordinary text still has to pass the mnemonic rule. Widgets with
            // neither are dropped here.
            if (!tipCaption(fromProperty ? text : QString(), fromProperty ? QString() : text, m_keyTipsComplement,
                        &caption, &fixed))
                continue;
            const QRect r(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            if (r.isEmpty())
                continue;

            QPoint anchor;
            int alignment = RibbonKeyTip::AlignTipVCenter;
            // Widgets that reach into the caption have their tips lined up near the lower edge of
            // the page instead of at their own height.
            if (r.intersects(captionRect)) {
                anchor = QPoint(r.center().x(), clip.bottom() - 6);
                alignment = RibbonKeyTip::AlignTipCenter;
            } else if (widget->property("toolButtonStyle").toInt() == Qt::ToolButtonTextUnderIcon
                    && 2 * r.height() > rowsHeight) {
                anchor = QPoint(r.center().x(), r.bottom() + halfX);
                alignment = RibbonKeyTip::AlignTipCenter | RibbonKeyTip::AlignTipVCenter;
            } else if (qobject_cast<RibbonGallery *>(widget)) {
                anchor = QPoint(r.right(), captionTop - 2);
                alignment = RibbonKeyTip::AlignTipCenter | RibbonKeyTip::AlignTipVCenter;
            } else {
                // The remaining controls snap to one of three heights, so that tips in a row line
                // up although the controls differ in height. In a group from 100 with captionTop
                // 173 and rowsHeight 74, a centre up to 124 gives y = 100, one from 150 on gives
                // 173, and those between give (100 + 173) / 2 - 1 = 135. Ribbon buttons in a tool
                // bar that fall in the middle band hang below their own bottom edge instead.
                const int cy = r.center().y();
                int y;
                if (3 * (cy - groupRect.top()) < rowsHeight)
                    y = groupRect.top();
                else if (3 * (cy - groupRect.top()) > 2 * rowsHeight)
                    y = captionTop;
                else if (qobject_cast<RibbonButton *>(widget)
                        && qobject_cast<RibbonToolBarControl *>(widget->parentWidget()))
                    y = r.bottom() + 2 * halfX;
                else
                    y = (groupRect.top() + captionTop) / 2 - 1;
                anchor = QPoint(r.left() + 11, y);
            }
            // Without horizontal centring the anchor's x is the tip's left edge, so this moves the
            // tip further left, towards the indicator of the check box or radio button.
            if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
                anchor.setX(r.left() + 6);

            RibbonKeyTip *tip = new RibbonKeyTip(q, widget, caption, anchor, alignment, widget->isEnabled());
            tip->setFixedText(fixed);
            // A tip that is not visible stays in the list, so it still takes part in completion
            // and in prefix matching; placeKeyTips skips it and activateKeyTip does not act on its
            // widget.
            tip->setTipVisible(group->isVisible() && widget->isVisible() && clip.contains(r));
            m_keyTips.append(tip);
        }
    }
}

// Collects two kinds of tips, and the owner decides how activateKeyTip handles them. A menu entry
// is owned by the menu and carries its action, which is triggered; a tool button embedded in the
// menu owns its tip and is clicked like a button on a page.
void RibbonBarPrivate::createMenuKeyTips(QMenu *menu)
{
    VORLIN_Q(RibbonBar);
    const QList<QAction *> actions = menu->actions();
    QString caption;
    QString fixed;
    for (QAction *action : actions) {
        if (!action->isVisible()
                || !tipCaption(actionKeyTip(action), action->text(), m_keyTipsComplement, &caption, &fixed))
            continue;
        const QRect r = menu->actionGeometry(action);
        const QPoint anchor = menu->mapToGlobal(QPoint(r.left() + 12, r.bottom() - 11));
        RibbonKeyTip *tip = new RibbonKeyTip(q, menu, caption, anchor, 0, action->isEnabled(), action);
        tip->setFixedText(fixed);
        m_keyTips.append(tip);
    }
    const QList<QToolButton *> buttons = menu->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        QAction *action = button->defaultAction();
        if (!action || !button->isVisible()
                || !tipCaption(actionKeyTip(action), action->text(), m_keyTipsComplement, &caption, &fixed))
            continue;
        const QPoint anchor = button->mapToGlobal(QPoint(12, button->height() - 12));
        RibbonKeyTip *tip = new RibbonKeyTip(q, button, caption, anchor, 0, button->isEnabled());
        tip->setFixedText(fixed);
        m_keyTips.append(tip);
    }
}

// Sizes each visible tip around its text and shifts it from its anchor according to the alignment
// flags; with no flags the anchor is the top left corner. With paddings of 4 and 6, a text of 8 by
// 13 gives a height of 17 and a width raised from 14 to the minimum of 16, and AlignTipCenter then
// moves the tip 8 to the left.
void RibbonBarPrivate::placeKeyTips()
{
    VORLIN_Q(RibbonBar);
    const int padHeight = vln_DPIScaled(4, q);
    const int padWidth = vln_DPIScaled(6, q);
    for (RibbonKeyTip *tip : std::as_const(m_keyTips)) {
        if (!tip->isTipVisible())
            continue;
        const QRect text = tip->fontMetrics().boundingRect(tip->text());
        const int height = qMax(15, text.height() + padHeight);
        const int width = qMax(16, text.width() + padWidth);
        QPoint pos = tip->anchor();
        const int alignment = tip->alignment();
        if (alignment & RibbonKeyTip::AlignTipCenter)
            pos.rx() -= width / 2;
        if (alignment & RibbonKeyTip::AlignTipRight)
            pos.rx() -= width;
        if (alignment & RibbonKeyTip::AlignTipVCenter)
            pos.ry() -= height / 2;
        if (alignment & RibbonKeyTip::AlignTipBottom)
            pos.ry() -= height;
        tip->setGeometry(QRect(pos, QSize(width, height)));
        tip->show();
    }
}

RibbonSystemMenu *RibbonBarPrivate::keyTipSystemMenu() const
{
    // The key tips are popups themselves, so the application's active popup is not the menu;
    // the menus that have levels are.
    for (int i = int(m_keyTipLevels.size()) - 1; i >= 0; --i) {
        if (RibbonSystemMenu *menu = qobject_cast<RibbonSystemMenu *>(m_keyTipLevels.at(i).data()))
            return menu;
    }
    return nullptr;
}

// Carries out what a fully typed tip stands for. The result is true only when a tab was chosen;
// keyTipsEventFilter inverts it, so in that case alone the key press travels on to its receiver.
bool RibbonBarPrivate::activateKeyTip(RibbonKeyTip *tip)
{
    VORLIN_Q(RibbonBar);
    QWidget *owner = tip->owner();
    // The owner may be gone by now, and disabled or hidden tips can still be matched by typing, so
    // the branches for buttons, menus and other widgets check this first.
    const bool usable = tip->isTipEnabled() && tip->isTipVisible() && owner;
    if (RibbonTab *tab = qobject_cast<RibbonTab *>(owner)) {
        q->beginUpdate();
        m_tabBar->setCurrentIndex(m_tabBar->tabIndex(tab));
        if (m_minimized)
            showPagePopup(q->currentPage());
        q->endUpdate();
        // The page's anchors come from the real positions of its widgets, so the page has to be
        // current, and in its popup if the bar is minimized, before its level is built.
        if (RibbonPage *page = q->currentPage())
            buildKeyTipLevel(page);
        return true;
    }
    if (QAbstractButton *button = qobject_cast<QAbstractButton *>(owner)) {
        if (!usable)
            return false;
        QToolButton *toolButton = qobject_cast<QToolButton *>(button);
        // The mode ends before the button acts. Otherwise a menu opened by the button would be
        // caught by the Show case of the filter and get a level of its own.
        setKeyTipsShowing(false);
        // In this mode a click runs the button's default action, so the menu has to be opened
        // explicitly.
        if (toolButton && toolButton->popupMode() == QToolButton::MenuButtonPopup)
            toolButton->showMenu();
        else
            button->animateClick();
        return false;
    }
    if (QMenu *menu = qobject_cast<QMenu *>(owner)) {
        QAction *action = tip->action();
        if (!usable || !action)
            return false;
        if (!qobject_cast<RibbonPageSystemPopup *>(action->menu())) {
            // Looked up before the action runs and the menu closes: closing makes the filter pop
            // levels, after which the system menu might no longer be found on the stack.
            RibbonSystemMenu *systemMenu = keyTipSystemMenu();
            action->trigger();
            menu->close();
            if (qobject_cast<RibbonPageSystemPopup *>(menu) && systemMenu)
                systemMenu->close();
            setKeyTipsShowing(false);
        } else if (RibbonSystemMenu *systemMenu = keyTipSystemMenu()) {
            // An entry that leads to a system popup page is made active instead of triggered, and
            // the mode stays on, so that the popup can become the next level when it is shown.
            systemMenu->setActiveAction(action);
        }
        return false;
    }
    if (usable) {
        // Other widgets, such as editors, just receive the focus. This has to come first:
        // setKeyTipsShowing would return the focus to the earlier widget if the bar still had it.
        owner->setFocus(Qt::OtherFocusReason);
        setKeyTipsShowing(false);
    }
    return false;
}

// Matches one more character against the tips at position m_keyTipPrefix; the first tip that fits
// decides. With "FA", "FB" and "H", typing F sets the prefix to 1 and removes "H", and typing A
// then completes "FA" and activates it. A character that fits no tip changes nothing. Only the
// typed text is put in upper case here.
bool RibbonBarPrivate::typeKeyTip(QKeyEvent *event)
{
    const QString typed = event->text().toUpper();
    if (typed.isEmpty() || m_keyTips.isEmpty())
        return false;
    const QChar key = typed.at(0);
    const int n = m_keyTipPrefix;
    for (RibbonKeyTip *tip : std::as_const(m_keyTips)) {
        const QString text = tip->text();
        if (text.size() <= n || text.at(n) != key)
            continue;
        if (text.size() > n + 1) {
            m_keyTipPrefix = n + 1;
            const QStringView prefix = QStringView(text).left(n + 1);
            // Going backwards keeps the remaining indexes valid during removal. The enclosing loop
            // iterates over the same list, so the function has to return right after this and not
            // go on to the next tip.
            for (int i = int(m_keyTips.size()) - 1; i >= 0; --i) {
                RibbonKeyTip *other = m_keyTips.at(i);
                if (QStringView(other->text()).left(n + 1) != prefix) {
                    m_keyTips.removeAt(i);
                    other->hide();
                    other->deleteLater();
                }
            }
            return false;
        }
        return activateKeyTip(tip);
    }
    return false;
}

// Leaves the innermost level and rebuilds the one below. From bar, page, menu it removes the menu,
// skips objects destroyed in the meantime, then takes the page off as well, because
// buildKeyTipLevel appends it again; the stack ends as bar, page. When nothing is left, the mode
// ends.
void RibbonBarPrivate::popKeyTipLevel()
{
    if (!m_keyTipLevels.isEmpty())
        m_keyTipLevels.removeLast();
    while (!m_keyTipLevels.isEmpty() && m_keyTipLevels.last().isNull())
        m_keyTipLevels.removeLast();
    if (m_keyTipLevels.isEmpty()) {
        setKeyTipsShowing(false);
        return;
    }
    QObject *object = m_keyTipLevels.takeLast();
    buildKeyTipLevel(object);
}

static bool isAltKey(int key)
{
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Returning true swallows the event before its receiver sees it. Mouse and window activation
// events end the mode but are passed on, so the click that dismisses the tips still works.
bool RibbonBarPrivate::keyTipsEventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        // The tips are windows of their own; their own activation says nothing about the user.
        if (m_keyTipsShowing && !qobject_cast<RibbonKeyTip *>(object))
            setKeyTipsShowing(false);
        return false;
    case QEvent::KeyPress: {
        QKeyEvent *key = static_cast<QKeyEvent *>(event);
        if (!m_keyTipsShowing) {
            // Alt pressed in another window (a dialog, a second ribbon window) is not for this bar.
            const QWidget *receiver = object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr;
            // Each key press sets this anew, so any other key pressed while Alt is held disarms
            // the bar and releasing Alt then shows nothing. An Alt press on its own leaves it
            // armed for the release.
            m_keyTipsArmed = isAltKey(key->key()) && receiver && receiver->window() == vln_q_func()->window();
            return false;
        }
        if (key->key() == Qt::Key_Escape) {
            popKeyTipLevel();
            return true;
        }
        // While the tips are shown, keys are kept from the focused widget whether they match or
        // not; the one exception is a key that selects a tab.
        return !typeKeyTip(key);
    }
    case QEvent::KeyRelease: {
        QKeyEvent *key = static_cast<QKeyEvent *>(event);
        if (!isAltKey(key->key()))
            return false;
        if (m_keyTipsShowing) {
            setKeyTipsShowing(false);
            return true;
        }
        if (m_keyTipsArmed) {
            setKeyTipsShowing(true);
            return true;
        }
        return false;
    }
    case QEvent::Shortcut:
        // A shortcut that fired while Alt was down has used up the key press, so the release must
        // not bring up the tips.
        m_keyTipsArmed = false;
        return false;
    case QEvent::Show:
        if (QMenu *menu = qobject_cast<QMenu *>(object)) {
            // A menu opened during the mode becomes the next level. One that already has a level
            // is left alone, so that it is not put on the stack twice.
            if (m_keyTipsShowing && !m_keyTipLevels.isEmpty() && !m_keyTipLevels.contains(QPointer<QObject>(menu))) {
                buildKeyTipLevel(menu);
                return true;
            }
        }
        return false;
    case QEvent::Close:
        if (QMenu *menu = qobject_cast<QMenu *>(object)) {
            // Index 0 is the bar's own level and -1 means that the menu never had one; neither may
            // pop a level.
            if (m_keyTipsShowing && m_keyTipLevels.indexOf(QPointer<QObject>(menu)) > 0) {
                popKeyTipLevel();
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

VORLIN_END_NAMESPACE
