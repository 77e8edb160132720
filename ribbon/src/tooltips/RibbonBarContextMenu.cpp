// The bar's context menu and the entry points into the customization.
#include "ribbonbar/RibbonBar_p.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>

// The customize dialog comes with the customization sources; a build without them has no dialog to run.
#if __has_include("customize/RibbonCustomizeDialog.h")
#include "customize/RibbonCustomizeDialog.h"
#define VLN_RIBBON_CUSTOMIZE_DIALOG 1
#endif

VORLIN_BEGIN_NAMESPACE

const char *const VlnRibbonMinimizeActionString = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Minimize the Ribbon");
const char *const VlnRibbonCustomizeActionString = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Customize the Ribbon...");
const char *const VlnRibbonShowQuickAccessToolBarAboveString
        = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Show Quick Access Toolbar Above the Ribbon");
const char *const VlnRibbonShowQuickAccessToolBarBelowString
        = QT_TRANSLATE_NOOP("Vorlin::RibbonBar", "Show Quick Access Toolbar Below the Ribbon");

static const char *const customizeQuickAccessName = "customizeQAToolBar";
static const char *const customizeRibbonName = "customizeRibbonBar";

bool RibbonBarPrivate::hasQuickAccessActions() const
{
    QWidget *quickAccess = quickAccessBarWidget();
    if (!quickAccess)
        return false;
    // The bar's own customize action is never counted.
    const QList<QAction *> actions = quickAccess->actions();
    for (const QAction *action : actions) {
        if (!action->property("__vln_Action_Invisible").toBool())
            return true;
    }
    return false;
}

QMenu *RibbonBarPrivate::createContextMenu()
{
    VORLIN_Q(RibbonBar);
    QMenu *menu = new QMenu(q);
    QWidget *quickAccess = quickAccessBarWidget();
    const bool quickAccessShown = quickAccess && !quickAccess->isHidden();
    if (quickAccessShown && hasQuickAccessActions()) {
        QAction *customize = menu->addAction(RibbonBar::tr_compatible("Customize Quick Access Toolbar..."));
        customize->setObjectName(QLatin1String(customizeQuickAccessName));
        connect(customize, &QAction::triggered, this, &RibbonBarPrivate::toggledCustomizeBar);
        const char *position = m_quickAccessBarPosition == RibbonBar::TopPosition
                ? VlnRibbonShowQuickAccessToolBarBelowString
                : VlnRibbonShowQuickAccessToolBarAboveString;
        QAction *move = menu->addAction(RibbonBar::tr_compatible(position));
        connect(move, &QAction::triggered, this, &RibbonBarPrivate::toggledQuickAccessBarPos);
    }
    if (quickAccessShown)
        menu->addSeparator();
    QAction *customize = menu->addAction(RibbonBar::tr_compatible(VlnRibbonCustomizeActionString));
    customize->setObjectName(QLatin1String(customizeRibbonName));
    connect(customize, &QAction::triggered, this, &RibbonBarPrivate::toggledCustomizeBar);
    QAction *minimize = menu->addAction(RibbonBar::tr_compatible(VlnRibbonMinimizeActionString));
    minimize->setCheckable(true);
    minimize->setChecked(m_minimized);
    minimize->setVisible(m_minimizationEnabled);
    connect(minimize, &QAction::triggered, this, &RibbonBarPrivate::toggledMinimized);
    return menu;
}

void RibbonBar::contextMenuEvent(QContextMenuEvent *event)
{
    VORLIN_D(RibbonBar);
    if (isBackstageVisible())
        return;
    QMenu *menu = d->createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    event->accept();
    emit showRibbonContextMenu(menu, event);
    if (!event->isAccepted()) {
        // A handler suppressed it: it must not stay behind as a hidden child, one per right click.
        menu->deleteLater();
        return;
    }
    QPointer<QMenu> guard(menu);
    menu->exec(event->globalPos());
    if (guard)
        guard->deleteLater();
}

void RibbonBarPrivate::toggledCustomizeBar()
{
    VORLIN_Q(RibbonBar);
    m_customizeSender = sender();
    // The dialog runs its own event loop, in which the window and this bar may be closed and deleted.
    QPointer<RibbonBarPrivate> alive(this);
    q->showCustomizeDialog();
    if (alive)
        m_customizeSender = nullptr;
}

void RibbonBarPrivate::toggledQuickAccessBarPos()
{
    VORLIN_Q(RibbonBar);
    q->setQuickAccessBarPosition(
            m_quickAccessBarPosition == RibbonBar::TopPosition ? RibbonBar::BottomPosition : RibbonBar::TopPosition);
}

void RibbonBarPrivate::toggledMinimized()
{
    VORLIN_Q(RibbonBar);
    if (m_minimizationEnabled)
        q->setMinimizedFlag(!m_minimized);
}

// Which page of the customize dialog to open: 1 the quick access bar's, 2 the ribbon's, 0 keep the current one.
void RibbonBar::showCustomizeDialog()
{
    VORLIN_D(RibbonBar);
    // From our own menu the action is known; a connection the application made names its sender.
    const QObject *from = d->m_customizeSender ? d->m_customizeSender.data() : sender();
    int page = 0;
    if (qobject_cast<const QAction *>(from)) {
        if (from->objectName() == QLatin1String(customizeQuickAccessName))
            page = 1;
        else if (from->objectName() == QLatin1String(customizeRibbonName))
            page = 2;
    }
    d->execCustomizeDialog(page);
}

#ifdef VLN_RIBBON_CUSTOMIZE_DIALOG
// Pages are told apart by class name, so that this file needs only the dialog's interface.
static bool isPageOf(const QWidget *page, const char *className)
{
    for (const QMetaObject *meta = page->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name(meta->className());
        if (name == className || name.endsWith(QByteArray("::") + className))
            return true;
    }
    return false;
}
#endif

void RibbonBarPrivate::execCustomizeDialog(int page)
{
#ifdef VLN_RIBBON_CUSTOMIZE_DIALOG
    VORLIN_Q(RibbonBar);
    RibbonCustomizeDialog *dialog = q->customizeDialog();
    if (!dialog)
        return;
    const char *wanted = page == 1 ? "RibbonQuickAccessBarCustomizePage"
            : page == 2            ? "RibbonBarCustomizePage"
                                   : nullptr;
    for (int i = 0; wanted && i < dialog->pageCount(); ++i) {
        QWidget *candidate = dialog->pageByIndex(i);
        if (candidate && isPageOf(candidate, wanted)) {
            dialog->setCurrentPage(candidate);
            break;
        }
    }
    dialog->exec();
#else
    Q_UNUSED(page);
    qWarning("RibbonBar::showCustomizeDialog: no customize dialog is available");
#endif
}

VORLIN_END_NAMESPACE
