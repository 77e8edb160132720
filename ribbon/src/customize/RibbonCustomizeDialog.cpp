/*
 * Runs an options dialog in which a list row selects one page and hides the previous one. Every
 * page widget is wrapped in a frame that shows its icon and description and remembers whether it
 * was edited. An edit, or a change in the ribbon's customize manager, leads to one recomputation
 * of the buttons. Applying first lets the edited pages commit and then has the manager apply the
 * result; rejecting clears the manager and then tells the edited pages to drop their edits. Pages
 * are called by slot name, so they need no common base class.
 */
#include "customize/RibbonCustomizeDialog.h"
#include "customize/RibbonCustomizeDialog_p.h"

#include "customize/RibbonCustomizeManager.h"
#include "ribbonbar/RibbonBar.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/DPIHelper.h>

VORLIN_BEGIN_NAMESPACE

// -- RibbonCustomizePageWidget ---------------------------------------------------------------------------

RibbonCustomizePageWidget::RibbonCustomizePageWidget(RibbonCustomizeDialog *dialog) : QWidget(nullptr), m_dialog(dialog)
{
    m_headerLayout = new QHBoxLayout();
    m_layout = new QVBoxLayout(this);
    QFont font = m_labelDescription.font();
    font.setWeight(QFont::Bold);
    m_labelDescription.setFont(font);
    // The labels are members, not heap objects, yet they become children of this frame. That works
    // because members are destroyed before the QWidget base deletes its children, and a destroyed
    // label leaves its parent's child list.
    m_labelIcon.setParent(this);
    m_labelDescription.setParent(this);
    m_headerLayout->addWidget(&m_labelIcon, 0);
    m_headerLayout->addWidget(&m_labelDescription, 1);
    m_layout->addLayout(m_headerLayout);
}

RibbonCustomizePageWidget::~RibbonCustomizePageWidget()
{
    // The page dies with this frame; its row is not ours to remove then.
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
}

// The page must not be null and is taken over by the frame: adding it to the layout makes it the
// frame's child. Icon and description are read once here, so later changes to them on the page are
// not followed.
void RibbonCustomizePageWidget::setContent(QWidget *page)
{
    m_page = page;
    // The connection is made by name because any QWidget may be a page. A page without such a
    // signal gets a runtime warning, and its edits then do not enable the buttons.
    connect(page, SIGNAL(modified()), this, SLOT(modified()));
    // The application may delete a page it gave us; its row goes with it.
    connect(page, &QObject::destroyed, this, &RibbonCustomizePageWidget::contentDestroyed);
    const QIcon icon = page->windowIcon();
    m_labelIcon.setPixmap(icon.isNull() ? QPixmap(QStringLiteral(":/res/vorlinlogo32x32.png")) : icon.pixmap(32, 32));
    m_labelDescription.setText(page->statusTip());
    m_layout->addWidget(page);
    m_modified = false;
}

void RibbonCustomizePageWidget::modified()
{
    // Set before the buttons are refreshed, since that refresh reads the flag back through
    // isModified().
    m_modified = true;
    if (m_dialog)
        m_dialog->vln_d_func()->updateButtons();
}

void RibbonCustomizePageWidget::contentDestroyed()
{
    m_modified = false;
    if (m_dialog)
        m_dialog->vln_d_func()->removeFrame(this);
}

// -- RibbonCustomizeDialogPrivate ------------------------------------------------------------------------

void RibbonCustomizeDialogPrivate::init(RibbonBar *ribbonBar)
{
    VORLIN_Q(RibbonCustomizeDialog);
    m_ribbonBar = ribbonBar;
    q->setWindowFlags(q->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    q->setWindowTitle(RibbonBar::tr_compatible("Options", nullptr));
    const QRect screen = vln_availableGeometry(q);
    // Two fifths of the available screen: 1920 by 1040 gives a dialog of 768 by 416.
    q->resize((2 * screen.width()) / 5, (2 * screen.height()) / 5);

    m_mainLayout = new QVBoxLayout(q);
    m_pagesLayout = new QHBoxLayout();
    m_pagesLayout->setSpacing(1);
    m_listPage = new RibbonCustomizeListWidget(q);
    m_listPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_listPage->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pagesLayout->addWidget(m_listPage, 0, Qt::AlignLeft);
    m_pageFrame = new QFrame(q);
    m_pageFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pageFrame->setAutoFillBackground(false);
    m_pageFrame->setFrameShape(QFrame::StyledPanel);
    m_pageFrame->setFrameShadow(QFrame::Sunken);
    m_pagesLayout->addWidget(m_pageFrame);
    m_pagesLayout->setStretchFactor(m_pageFrame, 1);
    m_mainLayout->addLayout(m_pagesLayout);

    m_buttonBox = new QDialogButtonBox(Qt::Horizontal, q);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    m_mainLayout->addWidget(m_buttonBox);

    // The three buttons share one handler that tells them apart by pointer.
    QObject::connect(m_buttonBox, &QDialogButtonBox::clicked, q, &RibbonCustomizeDialog::buttonClicked);
    QObject::connect(ribbonBar->customizeManager(), &RibbonCustomizeManager::changed, q,
            &RibbonCustomizeDialog::customizeChanged);
    connect(m_listPage, &QListWidget::currentItemChanged, this, &RibbonCustomizeDialogPrivate::currentItemChanged);

    m_frameLayout = new QVBoxLayout(m_pageFrame);
    m_frameLayout->setSpacing(0);
    m_frameLayout->addSpacing(0);
    // This stretch item must stay last: insertPage() puts frames just before it, and
    // currentItemChanged() looks for it at the end. With the spacing above there are two items at
    // the start, so the first frame goes in at index 1.
    m_frameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Ignored, QSizePolicy::MinimumExpanding));
}

QSize RibbonCustomizeListWidget::minimumSizeHint() const
{
    // The list is all page names; at the plain scroll-area width a longer (or translated) name is cut off.
    QSize size = QAbstractScrollArea::minimumSizeHint();
    // An empty list has no column width to measure. With a longest name of 140 pixels and a frame
    // 1 pixel wide, the minimum becomes 142 if the plain hint is smaller.
    if (count() > 0)
        size.setWidth(qMax(size.width(), sizeHintForColumn(0) + 2 * frameWidth()));
    return size;
}

void RibbonCustomizeListWidget::changeEvent(QEvent *event)
{
    // The base class takes in the new style or font first; updateGeometry() then makes the layout
    // ask for the minimum width again.
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateGeometry();
}

// The index sets the row in the list only, with -1 meaning the end. In the layout the frame goes
// before the final stretch item whatever its row, which does no harm because selecting a row hides
// the previous frame.
void RibbonCustomizeDialogPrivate::insertPage(int index, RibbonCustomizePageWidget *frame)
{
    if (index == -1)
        index = m_listPage->count();
    m_listPage->insertItem(index, new RibbonCustomizePageItem(frame->windowTitle(), frame));
    m_listPage->updateGeometry();
    const bool enabled = m_frameLayout->isEnabled();
    // The layout is held still so that it does not lay out the new frame before it has been
    // hidden; its earlier state is then put back.
    m_frameLayout->setEnabled(false);
    m_frameLayout->insertWidget(m_frameLayout->count() - 1, frame);
    frame->hide();
    m_frameLayout->setEnabled(enabled);
}

void RibbonCustomizeDialogPrivate::removeFrame(RibbonCustomizePageWidget *frame)
{
    for (int row = 0; row < m_listPage->count(); ++row) {
        if (frameAt(row) == frame) {
            // takeItem() hands the item to the caller, so it has to be deleted. If it was the
            // current row and others remain, the list picks another, which brings up that page
            // through currentItemChanged().
            delete m_listPage->takeItem(row);
            break;
        }
    }
    // The frame is still the dying page's parent here: it goes once the page is gone.
    frame->hide();
    frame->deleteLater();
    // The dead page may have been the only one with edits, in which case OK and Apply go off here.
    updateButtons();
}

RibbonCustomizePageWidget *RibbonCustomizeDialogPrivate::frameAt(int row) const
{
    // The cast relies on insertPage() being the place that fills the list, always with this item
    // type. A row outside the list, such as -1, yields a null item and so a null frame.
    auto *item = static_cast<RibbonCustomizePageItem *>(m_listPage->item(row));
    return item ? item->frame() : nullptr;
}

void RibbonCustomizeDialogPrivate::updateButtons()
{
    // OK and Apply need one pending change, in the manager or in a page; the loop ends at the
    // first edited frame. Cancel stays available in either case.
    bool modified = m_ribbonBar && m_ribbonBar->customizeManager()->isModified();
    for (int row = 0; row < m_listPage->count() && !modified; ++row) {
        if (RibbonCustomizePageWidget *frame = frameAt(row))
            modified = frame->isModified();
    }
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(modified);
    m_buttonBox->button(QDialogButtonBox::Apply)->setEnabled(modified);
    m_buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(true);
}

void RibbonCustomizeDialogPrivate::currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    // The old frame is hidden before the new one is shown, so the layout does not have to fit
    // both. Either item can be null, as with the very first selection.
    if (previous) {
        if (RibbonCustomizePageWidget *frame = static_cast<RibbonCustomizePageItem *>(previous)->frame())
            frame->hide();
        m_pageFrame->update();
    }
    RibbonCustomizePageWidget *frame = current ? static_cast<RibbonCustomizePageItem *>(current)->frame() : nullptr;
    if (!frame)
        return;
    frame->show();

    // Focus goes to the first descendant of the frame that accepts the Tab key. The focus chain is
    // a ring through the whole window, so the walk is cut off after 100 steps in case the page has
    // no such widget.
    QWidget *candidate = frame->nextInFocusChain();
    for (int step = 0; candidate && step < 100; ++step, candidate = candidate->nextInFocusChain()) {
        if (candidate != frame && (candidate->focusPolicy() & Qt::TabFocus) && frame->isAncestorOf(candidate)) {
            candidate->setFocus(Qt::OtherFocusReason);
            break;
        }
    }

    // A page that wants height fills the area; any other sits at the top.
    const int index = m_frameLayout->indexOf(frame);
    QLayoutItem *frameItem = index >= 0 ? m_frameLayout->itemAt(index) : nullptr;
    if (QSpacerItem *spacer = m_frameLayout->itemAt(m_frameLayout->count() - 1)->spacerItem()) {
        const bool expands = frameItem && (frameItem->expandingDirections() & Qt::Vertical);
        // An expanding stretch item takes the spare height and pushes the frame to the top. For a
        // page that expands by itself it gives up that claim, so the page gets the height.
        spacer->changeSize(0, 0, QSizePolicy::Ignored, expands ? QSizePolicy::Ignored : QSizePolicy::MinimumExpanding);
    }
    // A spacer's new size policy takes effect only after its layout has been invalidated.
    m_frameLayout->invalidate();
    m_pageFrame->repaint();
}

// -- RibbonCustomizeDialog -------------------------------------------------------------------------------

RibbonCustomizeDialog::RibbonCustomizeDialog(RibbonBar *ribbonBar)
    : QDialog(ribbonBar ? ribbonBar->parentWidget() : nullptr, Qt::WindowFlags()),
      vln_d_ptr(new RibbonCustomizeDialogPrivate(this))
{
    // The ribbon bar is required: init() connects to its customize manager at once.
    Q_ASSERT(ribbonBar);
    vln_d_func()->init(ribbonBar);
}

RibbonCustomizeDialog::~RibbonCustomizeDialog()
{
    // The private object has no parent and is deleted here, before the base class deletes the
    // frames. That is one more reason for a frame to cut the link to its page in its destructor.
    delete vln_d_ptr;
}

void RibbonCustomizeDialog::addPage(QWidget *page)
{
    insertPage(-1, page);
}

void RibbonCustomizeDialog::insertPage(int index, QWidget *page)
{
    if (!page) {
        qWarning("RibbonCustomizeDialogPrivate::insertPage: Cannot insert null page");
        return;
    }
    auto *frame = new RibbonCustomizePageWidget(this);
    frame->setContent(page);
    // The title has to be on the frame before the private insertPage() runs, because the list row
    // takes its text from there. A later change of the page's title does not reach the row.
    frame->setWindowTitle(page->windowTitle());
    vln_d_func()->insertPage(index, frame);
}

int RibbonCustomizeDialog::indexOf(QWidget *page) const
{
    const RibbonCustomizeDialogPrivate *d = vln_d_func();
    for (int row = 0; row < d->m_listPage->count(); ++row) {
        RibbonCustomizePageWidget *frame = d->frameAt(row);
        if (frame && frame->content() == page)
            return row;
    }
    return -1;
}

QWidget *RibbonCustomizeDialog::currentPage() const
{
    const RibbonCustomizeDialogPrivate *d = vln_d_func();
    // Without a selection the current row is -1, for which frameAt() returns null.
    RibbonCustomizePageWidget *frame = d->frameAt(d->m_listPage->currentRow());
    return frame ? frame->content() : nullptr;
}

void RibbonCustomizeDialog::setCurrentPage(QWidget *page)
{
    const int index = indexOf(page);
    if (index != -1)
        setCurrentPageIndex(index);
}

int RibbonCustomizeDialog::currentPageIndex() const
{
    return vln_d_func()->m_listPage->currentRow();
}

void RibbonCustomizeDialog::setCurrentPageIndex(int index)
{
    VORLIN_D(RibbonCustomizeDialog);
    if (index == -1)
        return;
    d->m_listPage->setCurrentRow(index);
    // Changing the row shows the frame through currentItemChanged(). If the row was current
    // already, no such signal comes, and this line shows it.
    if (RibbonCustomizePageWidget *frame = d->frameAt(index))
        frame->setVisible(true);
}

int RibbonCustomizeDialog::pageCount() const
{
    return vln_d_func()->m_listPage->count();
}

QWidget *RibbonCustomizeDialog::pageByIndex(int index) const
{
    RibbonCustomizePageWidget *frame = vln_d_func()->frameAt(index);
    return frame ? frame->content() : nullptr;
}

void RibbonCustomizeDialog::apply()
{
    VORLIN_D(RibbonCustomizeDialog);
    // The pages' slots are outside code, so the bar is held by a guarded pointer and tested again
    // after they have run.
    QPointer<RibbonBar> bar = d->m_ribbonBar;
    if (bar)
        bar->beginUpdate();
    for (int row = 0; row < d->m_listPage->count(); ++row) {
        RibbonCustomizePageWidget *frame = d->frameAt(row);
        if (!frame || !frame->isModified() || !frame->content())
            continue;
        // The direct call finishes before the loop goes on, so every edited page has committed by
        // the time the manager applies. The flag is cleared next, or the buttons would stay on.
        QMetaObject::invokeMethod(frame->content(), "accepted", Qt::DirectConnection);
        frame->setModified(false);
    }
    if (bar)
        bar->customizeManager()->apply();
    d->updateButtons();
    if (bar)
        bar->endUpdate();
}

void RibbonCustomizeDialog::accept()
{
    // Commits while the dialog is still open; the base call then closes it with the accepted
    // result.
    apply();
    QDialog::accept();
}

void RibbonCustomizeDialog::reject()
{
    VORLIN_D(RibbonCustomizeDialog);
    // The manager's pending changes go first, then each edited page is told to drop its own. Pages
    // without edits are not called.
    if (d->m_ribbonBar)
        d->m_ribbonBar->customizeManager()->clear();
    for (int row = 0; row < d->m_listPage->count(); ++row) {
        RibbonCustomizePageWidget *frame = d->frameAt(row);
        if (!frame || !frame->isModified() || !frame->content())
            continue;
        QMetaObject::invokeMethod(frame->content(), "rejected", Qt::DirectConnection);
        frame->setModified(false);
    }
    QDialog::reject();
}

void RibbonCustomizeDialog::buttonClicked(QAbstractButton *button)
{
    VORLIN_D(RibbonCustomizeDialog);
    if (button == d->m_buttonBox->button(QDialogButtonBox::Ok))
        accept();
    else if (button == d->m_buttonBox->button(QDialogButtonBox::Cancel))
        reject();
    else if (button == d->m_buttonBox->button(QDialogButtonBox::Apply))
        apply();
}

void RibbonCustomizeDialog::customizeChanged(bool)
{
    // The passed state covers the manager only, so it is ignored and the buttons are worked out
    // again with the pages included.
    vln_d_func()->updateButtons();
}

void RibbonCustomizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    VORLIN_D(RibbonCustomizeDialog);
    d->updateButtons();
    // A page chosen before showing stays; otherwise the first one opens.
    if (d->m_listPage->currentRow() < 0)
        setCurrentPageIndex(0);
}

void RibbonCustomizeDialog::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

VORLIN_END_NAMESPACE
