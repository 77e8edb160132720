#include "systemmenu/RibbonPageSystemRecentFileList.h"
#include "systemmenu/RibbonPageSystemRecentFileList_p.h"
#include "systemmenu/MenuItemText_p.h"
#include "ribbonbar/RibbonBar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QActionGroup>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

void RibbonPageSystemRecentFileListPrivate::initEntryOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    const RibbonPageSystemRecentFileList *q = vln_q_func();
    option->initFrom(q);
    option->palette = q->palette();
    option->state = QStyle::State_None;
    if (q->isEnabled() && action->isEnabled())
        option->state |= QStyle::State_Enabled;
    if (action == currentAction)
        option->state |= QStyle::State_Selected;
    option->font = action->font().resolve(q->font());
    option->fontMetrics = QFontMetrics(option->font);
    option->checkType = QStyleOptionMenuItem::NotCheckable;
    if (action->isCheckable()) {
        option->checkType = action->actionGroup() != nullptr && action->actionGroup()->isExclusive()
                ? QStyleOptionMenuItem::Exclusive
                : QStyleOptionMenuItem::NonExclusive;
        option->checked = action->isChecked();
    }
    option->menuItemType = QStyleOptionMenuItem::Normal;
    if (action->isIconVisibleInMenu())
        option->icon = action->icon();
    option->text = vln_menuItemText(action);
    option->menuRect = q->rect();
    option->reservedShortcutWidth = 0;
    option->maxIconWidth = 0;
}

void RibbonPageSystemRecentFileListPrivate::updateLayout()
{
    if (!layoutDirty)
        return;
    VORLIN_Q(RibbonPageSystemRecentFileList);
    layoutDirty = false;
    entryRects.fill(QRect(), entryActions.size());
    int last = -1;
    for (int i = entryActions.size() - 1; i >= 0 && last < 0; --i) {
        if (entryActions.at(i)->isVisible())
            last = i;
    }
    if (last < 0)
        return;
    QStyleOption base;
    base.initFrom(q);
    QStyle *style = q->style();
    const int hm = style->pixelMetric(QStyle::PM_MenuHMargin, &base, q);
    const int vm = style->pixelMetric(QStyle::PM_MenuVMargin, &base, q);
    const int pw = style->pixelMetric(QStyle::PM_MenuPanelWidth, &base, q);
    const QRect caption = style->subElementRect(QStyle::SubElement(CommonStyle::SE_RibbonPopupCaption), &base, q);
    const int entryWidth = caption.width() - vm - pw;

    QStyleOptionMenuItem option;
    for (int i = 0; i <= last; ++i) {
        const QAction *action = entryActions.at(i);
        if (!action->isVisible())
            continue;
        initEntryOption(&option, action);
        const int textWidth = option.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic,
                                                        option.text).width();
        const int lineHeight = qMax(q->fontMetrics().height(), option.fontMetrics.height());
        const QSize size = style->sizeFromContents(QStyle::CT_MenuItem, &option, QSize(textWidth, lineHeight), q);
        if (size.width() > 0 && size.height() > 0)
            entryRects[i] = QRect(0, 0, size.width(), size.height());
    }
    int y = caption.bottom() + 4;
    for (QRect &r : entryRects) {
        if (r.isNull())
            continue;
        const int h = r.height();
        // An entry the page has no room for is left out whole rather than shown cut.
        if (y + h > q->height()) {
            r = QRect();
            continue;
        }
        r = QRect(hm + pw, y, entryWidth, h);
        y += h;
    }
}

QRect RibbonPageSystemRecentFileListPrivate::entryRect(const QAction *action)
{
    updateLayout();
    const int index = entryActions.indexOf(const_cast<QAction *>(action));
    return index < 0 ? QRect() : entryRects.value(index);
}

QAction *RibbonPageSystemRecentFileListPrivate::entryAt(const QPoint &pos)
{
    if (!vln_q_func()->rect().contains(pos))
        return nullptr;
    updateLayout();
    for (int i = 0; i < entryRects.size(); ++i) {
        if (entryRects.at(i).contains(pos))
            return entryActions.at(i);
    }
    return nullptr;
}

void RibbonPageSystemRecentFileListPrivate::setCurrentAction(QAction *action)
{
    if (action == currentAction)
        return;
    VORLIN_Q(RibbonPageSystemRecentFileList);
    if (currentAction != nullptr)
        q->update(entryRect(currentAction));
    currentAction = action;
    if (currentAction != nullptr)
        q->update(entryRect(currentAction));
}

void RibbonPageSystemRecentFileListPrivate::openEntry(QAction *action)
{
    VORLIN_Q(RibbonPageSystemRecentFileList);
    if (QWidget *menu = q->parentWidget())
        menu->hide();
    Q_EMIT q->openRecentFile(action->data().toString());
}

bool RibbonPageSystemRecentFileListPrivate::isSelectable(const QAction *action, bool allowDisabled) const
{
    const int index = entryActions.indexOf(const_cast<QAction *>(action));
    if (index < 0 || entryRects.value(index).isNull())
        return false;
    return allowDisabled || action->isEnabled();
}

RibbonPageSystemRecentFileList::RibbonPageSystemRecentFileList(const QString &caption)
    : QWidget(nullptr), vln_d_ptr(new RibbonPageSystemRecentFileListPrivate(this))
{
    setWindowTitle(caption.isEmpty()
                    ? RibbonBar::tr_compatible("Recent Documents")
                    : caption);
    setMouseTracking(true);
}

RibbonPageSystemRecentFileList::~RibbonPageSystemRecentFileList() { delete vln_d_ptr; }

int RibbonPageSystemRecentFileList::getSize() const { return vln_d_func()->entryActions.size(); }

QAction *RibbonPageSystemRecentFileList::getCurrentAction() const { return vln_d_func()->currentAction; }

void RibbonPageSystemRecentFileList::setSize(int count)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    if (count < 0 || count > RibbonPageSystemRecentFileListPrivate::MaxEntries)
        return;
    d->currentAction = nullptr;
    for (QAction *action : std::as_const(d->entryActions)) {
        removeAction(action);
        delete action;
    }
    d->entryActions.clear();
    for (int i = 0; i < count; ++i) {
        QAction *action = new QAction(this);
        action->setVisible(false);
        addAction(action);
        d->entryActions.append(action);
    }
    d->layoutDirty = true;
    update();
}

void RibbonPageSystemRecentFileList::updateRecentFileActions(const QStringList &files)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    setSize(int(files.size()));
    const int n = qMin(int(files.size()), int(d->entryActions.size()));
    for (int i = 0; i < d->entryActions.size(); ++i) {
        QAction *action = d->entryActions.at(i);
        if (i >= n) {
            action->setVisible(false);
            continue;
        }
        // An ampersand in a file name is text, not a mnemonic.
        QString name = QFileInfo(files.at(i)).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        action->setText(QStringLiteral("&%1").arg(i + 1) + QStringLiteral("%1 %2").arg(QStringLiteral(" "), name));
        action->setData(files.at(i));
        action->setVisible(true);
    }
    d->layoutDirty = true;
    update();
}

void RibbonPageSystemRecentFileList::paintItems(QPainter *painter)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    d->updateLayout();
    QStyleOptionMenuItem option;
    for (int i = 0; i < d->entryActions.size(); ++i) {
        const QRect r = d->entryRects.value(i);
        if (r.isNull())
            continue;
        painter->setClipRect(r);
        d->initEntryOption(&option, d->entryActions.at(i));
        option.rect = r;
        style()->drawControl(QStyle::ControlElement(CommonStyle::CE_RibbonSysRecentFileItem), &option, painter, this);
    }
    painter->setClipping(false);
}

QSize RibbonPageSystemRecentFileList::sizeHint() const
{
    int height = -1;
    if (const QMenu *menu = qobject_cast<const QMenu *>(parentWidget())) {
        const QList<QAction *> list = menu->actions();
        for (int i = list.size() - 1; i >= 0; --i) {
            const QRect r = menu->actionGeometry(list.at(i));
            if (!r.isNull()) {
                height = r.bottom() + 1;
                break;
            }
        }
    }
    return QSize(300, height);
}

void RibbonPageSystemRecentFileList::mousePressEvent(QMouseEvent *event) { QWidget::mousePressEvent(event); }

void RibbonPageSystemRecentFileList::mouseReleaseEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    QAction *action = d->entryAt(event->position().toPoint());
    if (action != nullptr && action == d->currentAction) {
        d->openEntry(action);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void RibbonPageSystemRecentFileList::mouseMoveEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    if (!isVisible())
        return;
    d->setCurrentAction(d->entryAt(event->position().toPoint()));
}

void RibbonPageSystemRecentFileList::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(RibbonPageSystemRecentFileList);
    d->updateLayout();
    const QList<QAction *> &entries = d->entryActions;
    const bool allowDisabled = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
    const bool wrap = style()->styleHint(QStyle::SH_Menu_SelectionWrap, nullptr, this);
    const int key = event->key();
    event->accept();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (d->currentAction != nullptr)
            d->openEntry(d->currentAction);
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const bool up = key == Qt::Key_Up;
        const int count = int(entries.size());
        if (d->currentAction == nullptr) {
            for (int k = 0; k < count; ++k) {
                QAction *action = entries.at(up ? count - 1 - k : k);
                if (d->isSelectable(action, allowDisabled)) {
                    d->setCurrentAction(action);
                    break;
                }
            }
            return;
        }
        const int start = int(entries.indexOf(d->currentAction));
        int i = start;
        while (true) {
            i += up ? -1 : 1;
            if (i < 0 || i >= count) {
                if (!wrap)
                    return;
                i = up ? count - 1 : 0;
            }
            if (i == start)
                return;
            QAction *action = entries.at(i);
            if (up && action->isSeparator())
                continue;
            if (d->isSelectable(action, allowDisabled)) {
                d->setCurrentAction(action);
                return;
            }
        }
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const QString text = event->text();
    if ((mods == Qt::NoModifier || mods == Qt::AltModifier || mods == Qt::ShiftModifier) && text.size() == 1) {
        const QChar c = text.at(0).toUpper();
        QAction *first = nullptr;
        QAction *afterCurrent = nullptr;
        int matches = 0;
        bool currentPassed = false;
        for (int i = 0; i < entries.size(); ++i) {
            QAction *action = entries.at(i);
            if (d->entryRects.value(i).isNull())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            const bool match = !mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(c.unicode());
            if (match) {
                ++matches;
                if (first == nullptr)
                    first = action;
                if (currentPassed && afterCurrent == nullptr)
                    afterCurrent = action;
            }
            if (action == d->currentAction && match)
                currentPassed = true;
        }
        if (matches == 0) {
            event->ignore();
            return;
        }
        if (matches == 1) {
            if (first->menu() == nullptr)
                d->openEntry(first);
            return;
        }
        d->setCurrentAction(afterCurrent != nullptr ? afterCurrent : first);
        return;
    }
    event->ignore();
}

void RibbonPageSystemRecentFileList::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (QWidget *menu = parentWidget()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(menu, &leave);
    }
    setFocus(Qt::OtherFocusReason);
}

void RibbonPageSystemRecentFileList::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    VORLIN_D(RibbonPageSystemRecentFileList);
    d->setCurrentAction(nullptr);
    if (QWidget *menu = parentWidget())
        menu->setFocus(Qt::OtherFocusReason);
}

void RibbonPageSystemRecentFileList::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    RibbonSystemPageOption option;
    option.initFrom(this);
    option.text = windowTitle();
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonSysFramePagePopupList), &option, &painter, this);
    paintItems(&painter);
}

void RibbonPageSystemRecentFileList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    vln_d_func()->layoutDirty = true;
}

VORLIN_END_NAMESPACE
