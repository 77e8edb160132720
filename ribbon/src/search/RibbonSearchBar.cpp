#include "search/RibbonSearchBar_p.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/private/qeffects_p.h>

#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/SegoeMDL2Font.h>

#include "group/RibbonGroup.h"
#include "page/RibbonPage.h"
#include "ribbonbar/RibbonBar_p.h"
#include "ribbonbar/RibbonTitleBarWidget_p.h"

VORLIN_BEGIN_NAMESPACE

static const char *const quickAccessBarName = "vln_Ribbon_Quick_Access_Bar";

// -- RibbonSearchBarPopup ----------------------------------------------------------------------------------

RibbonSearchBarPopup::RibbonSearchBarPopup(RibbonSearchBar *bar)
    : PopupMenu(bar), searchBar(bar)
{
    setWindowFlags(Qt::Popup);
}

QSize RibbonSearchBarPopup::sizeHint() const
{
    if (holdSize)
        return size();
    QSize hint = PopupMenu::sizeHint();
    if (minimumWidth() > 0)
        hint.setWidth(qMin(hint.width(), minimumWidth() * 3));
    return hint;
}

void RibbonSearchBarPopup::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        event->accept();
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown
        || (control && (key == Qt::Key_Home || key == Qt::Key_End))) {
        event->ignore();
        return;
    }
    // Typing goes on in the box while the popup holds the keyboard.
    event->ignore();
    QCoreApplication::sendEvent(searchBar, event);
    if (event->isAccepted() || !isVisible()) {
        if (!hasFocus())
            hide();
        if (event->isAccepted())
            return;
    }
    if (event->matches(QKeySequence::Cancel) || key == Qt::Key_Tab || key == Qt::Key_Backtab
        || key == Qt::Key_Return || key == Qt::Key_Enter
        || (key == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)))
        hide();
    event->accept();
}

void RibbonSearchBarPopup::hideEvent(QHideEvent *event)
{
    setFocusProxy(nullptr);
    searchBar->setText(QString());
    PopupMenu::hideEvent(event);
}

// -- RibbonSearchBarPrivate --------------------------------------------------------------------------------

RibbonSearchBarPrivate::RibbonSearchBarPrivate(RibbonSearchBar *searchBar, RibbonBar *bar)
    : QObject(searchBar), vln_q_ptr(searchBar), ribbonBar(bar)
{
}

RibbonSearchBarPrivate::~RibbonSearchBarPrivate()
{
    delete popup;
    delete widthAnimation;
    delete actionsSeparator;
    delete helpSeparator;
    delete suggestedSeparator;
    delete helpAction;
}

void RibbonSearchBarPrivate::indexAction(QAction *action)
{
    if (!action || !action->property("__vln_Action_Invisible").isNull())
        return;
    if (!action->text().isEmpty())
        index[action->text()].append(action);
    if (!action->toolTip().isEmpty())
        index[action->toolTip()].append(action);
}

void RibbonSearchBarPrivate::buildIndex()
{
    index.clear();
    RibbonBar *bar = ribbonBar;
    if (!bar)
        return;
    // The quick access bar may sit in the window's title bar, outside the ribbon's widget tree.
    QWidget *quickAccess = bar->findChild<QWidget *>(QLatin1String(quickAccessBarName));
    RibbonTitleBarWidget *titleArea = bar->vln_d_func()->m_titleBarWidget;
    if (!quickAccess && titleArea)
        quickAccess = titleArea->findChild<QWidget *>(QLatin1String(quickAccessBarName));
    if (quickAccess) {
        const QList<QAction *> actions = quickAccess->actions();
        for (QAction *action : actions)
            indexAction(action);
    }
    const QList<RibbonPage *> pages = bar->pages();
    for (RibbonPage *page : pages) {
        for (RibbonGroup *group : page->groups()) {
            const QList<QAction *> actions = group->actions();
            for (QAction *action : actions)
                indexAction(action);
        }
    }
}

QList<QAction *> RibbonSearchBarPrivate::search(const QString &text) const
{
    QList<QAction *> found;
    if (text.isEmpty())
        return found;
    // Wildcards the user types keep their meaning.
    const QString pattern = QRegularExpression::wildcardToRegularExpression(QStringLiteral("*%1*").arg(text));
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = index.cbegin(); it != index.cend(); ++it) {
        if (!expression.match(it.key()).hasMatch())
            continue;
        for (const QPointer<QAction> &action : it.value()) {
            if (action && !found.contains(action.data()))
                found.append(action.data());
        }
        if (maxSearchItemCount != -1 && found.size() >= maxSearchItemCount)
            break;
    }
    return found;
}

void RibbonSearchBarPrivate::updateWidth(bool animate)
{
    VORLIN_Q(RibbonSearchBar);
    const int h = q->sizeHint().height();
    int expanded = 20 * h;
    int collapsed = expanded;
    if (compact) {
        expanded = 7 * h;
        collapsed = isPopupShown() ? expanded : int(1.5 * h);
    }
    const QRect expandedRect(0, 0, expanded, h);
    const QRect collapsedRect(0, 0, collapsed, h);
    widthAnimation->stop();
    if (q->hasFocus()) {
        widthAnimation->setStartValue(collapsedRect);
        widthAnimation->setEndValue(expandedRect);
        widthAnimation->setEasingCurve(QEasingCurve::OutExpo);
    } else {
        widthAnimation->setStartValue(expandedRect);
        widthAnimation->setEndValue(collapsedRect);
        widthAnimation->setEasingCurve(QEasingCurve::InExpo);
    }
    if (animate && expanded != collapsed) {
        widthAnimation->setDuration(250);
        widthAnimation->start();
    } else {
        animationFinished();
    }
}

static void invalidateParentLayout(QWidget *widget)
{
    if (QWidget *parent = widget->parentWidget()) {
        if (QLayout *layout = parent->layout())
            layout->invalidate();
    }
}

void RibbonSearchBarPrivate::animationValueChanged(const QVariant &value)
{
    VORLIN_Q(RibbonSearchBar);
    q->setMaximumWidth(value.toRect().width());
    invalidateParentLayout(q);
}

void RibbonSearchBarPrivate::animationFinished()
{
    VORLIN_Q(RibbonSearchBar);
    q->setReadOnly(compact && !q->hasFocus());
    q->setMaximumWidth(widthAnimation->endValue().toRect().width());
    invalidateParentLayout(q);
    if (popupRequested)
        QMetaObject::invokeMethod(q, "showPopup", Qt::QueuedConnection, Q_ARG(QString, QString()));
}

// -- RibbonSearchBar ---------------------------------------------------------------------------------------

RibbonSearchBar::RibbonSearchBar(RibbonBar *ribbonBar)
    : QLineEdit(nullptr), vln_d_ptr(new RibbonSearchBarPrivate(this, ribbonBar))
{
    VORLIN_D(RibbonSearchBar);
    setPlaceholderText(RibbonBar::tr_compatible("Search..."));
    d->icon = SegoeMDL2Font::icon(SegoeMDL2Font::Search);
    d->widthAnimation = new QVariantAnimation(d);
    d->actionsSeparator = new QAction(this);
    d->actionsSeparator->setSeparator(true);
    d->actionsSeparator->setText(RibbonBar::tr_compatible("Actions"));
    d->helpSeparator = new QAction(this);
    d->helpSeparator->setSeparator(true);
    d->helpSeparator->setText(RibbonBar::tr_compatible("Help"));
    d->suggestedSeparator = new QAction(this);
    d->suggestedSeparator->setSeparator(true);
    d->suggestedSeparator->setText(RibbonBar::tr_compatible("Suggested Actions"));
    d->helpAction = new QAction(this);
    d->helpAction->setIcon(SegoeMDL2Font::icon(SegoeMDL2Font::Unknown));
    connect(this, &QLineEdit::textEdited, this, &RibbonSearchBar::showPopup);
    connect(d->widthAnimation, &QVariantAnimation::finished, d, &RibbonSearchBarPrivate::animationFinished);
    connect(d->widthAnimation, &QVariantAnimation::valueChanged, d, &RibbonSearchBarPrivate::animationValueChanged);
    connect(d->helpAction, &QAction::triggered, this, &RibbonSearchBar::helpClicked);
    setAttribute(Qt::WA_NoSystemBackground);
}

RibbonSearchBar::~RibbonSearchBar()
{
    VORLIN_D(RibbonSearchBar);
    // The popup's hide handler reaches back into the box: take it down while the box is whole.
    delete d->popup;
    d->popup = nullptr;
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

const QIcon &RibbonSearchBar::icon() const
{
    return vln_d_func()->icon;
}

bool RibbonSearchBar::isHelpEnabled() const
{
    return vln_d_func()->helpEnabled;
}

void RibbonSearchBar::setHelpEnabled(bool enabled)
{
    vln_d_func()->helpEnabled = enabled;
}

int RibbonSearchBar::maxSearchItemCount() const
{
    return vln_d_func()->maxSearchItemCount;
}

void RibbonSearchBar::setMaxSearchItemCount(int count)
{
    vln_d_func()->maxSearchItemCount = count;
}

QList<QAction *> RibbonSearchBar::suggestedActions() const
{
    return vln_d_func()->suggested;
}

void RibbonSearchBar::addSuggestedAction(QAction *action)
{
    VORLIN_D(RibbonSearchBar);
    if (!action || d->suggested.contains(action))
        return;
    d->suggested.append(action);
    // The list does not own its actions; one deleted elsewhere must not stay behind.
    connect(action, &QObject::destroyed, d, [d, action]() { d->suggested.removeAll(action); });
}

void RibbonSearchBar::removeSuggestedAction(QAction *action)
{
    VORLIN_D(RibbonSearchBar);
    if (d->suggested.removeAll(action) > 0)
        disconnect(action, &QObject::destroyed, d, nullptr);
}

bool RibbonSearchBar::isCompact() const
{
    return vln_d_func()->compact;
}

void RibbonSearchBar::setCompact(bool compact)
{
    VORLIN_D(RibbonSearchBar);
    d->compact = compact;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    d->updateWidth(false);
}

QSize RibbonSearchBar::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    hint.setWidth(hint.width() * 2);
    return hint;
}

void RibbonSearchBar::helpClicked()
{
    VORLIN_D(RibbonSearchBar);
    if (!d->helpText.isEmpty())
        emit showHelp(d->helpText);
}

void RibbonSearchBar::showPopup(const QString &text)
{
    VORLIN_D(RibbonSearchBar);
    d->popupRequested = false;
    if (!d->popup) {
        d->popup = new RibbonSearchBarPopup(this);
        d->popup->addAction(d->actionsSeparator);
    }
    RibbonSearchBarPopup *popup = d->popup;
    const bool wasHidden = !popup->isVisible();
    if (wasHidden) {
        d->buildIndex();
        popup->setFocusProxy(nullptr);
        popup->setFocusPolicy(Qt::NoFocus);
        popup->setFocusProxy(this);
    }
    popup->holdSize = true;

    const QList<QAction *> current = popup->actions();
    const QList<QAction *> found = d->search(text);
    const QList<QAction *> suggested = d->suggested;
    for (QAction *action : current) {
        if (found.contains(action) || action == d->actionsSeparator)
            continue;
        if (!text.isEmpty() && (action == d->helpSeparator || action == d->helpAction))
            continue;
        if (text.isEmpty() && (action == d->suggestedSeparator || suggested.contains(action)))
            continue;
        popup->removeAction(action);
    }
    const bool helpPresent = popup->actions().contains(d->helpSeparator);
    for (QAction *action : found) {
        if (current.contains(action))
            continue;
        if (helpPresent)
            popup->insertAction(d->helpSeparator, action);
        else
            popup->addAction(action);
    }

    bool show = false;
    if (d->helpEnabled && !text.isEmpty()) {
        if (!current.contains(d->helpSeparator)) {
            popup->addAction(d->helpSeparator);
            popup->addAction(d->helpAction);
            d->helpSeparator->setEnabled(true);
            d->helpSeparator->setVisible(true);
            d->helpAction->setEnabled(true);
            d->helpAction->setVisible(true);
        }
        d->helpAction->setText(RibbonBar::tr_compatible("Get help with") + QLatin1String(" \"") + text
                               + QLatin1Char('"'));
        d->helpText = text;
        show = true;
    } else {
        popup->removeAction(d->helpSeparator);
        popup->removeAction(d->helpAction);
        d->helpText.clear();
        if (text.isEmpty()) {
            popup->addAction(d->suggestedSeparator);
            for (QAction *action : suggested)
                popup->addAction(action);
        }
        show = !found.isEmpty() || !suggested.isEmpty();
    }
    popup->holdSize = false;
    if (!show) {
        popup->hide();
        return;
    }

    popup->setMinimumWidth(width());
    const QPoint pos = mapToGlobal(QPoint(0, 0));
    const QRect screen = vln_screenGeometry(pos, this);
    const QSize hint = popup->sizeHint();
    QRect geometry(pos.x(), pos.y() + height(), qMax(width(), hint.width()), hint.height());
    if (geometry.bottom() > screen.bottom())
        geometry.setBottom(screen.bottom());
    popup->setGeometry(geometry);
    if (wasHidden) {
        if (QApplication::isEffectEnabled(Qt::UI_FadeMenu))
            qFadeEffect(popup, 200);
        else
            popup->show();
    }
    setFocus(Qt::OtherFocusReason);
}

void RibbonSearchBar::closePopup()
{
    VORLIN_D(RibbonSearchBar);
    if (d->popup)
        d->popup->hide();
}

void RibbonSearchBar::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    vln_d_func()->updateWidth(true);
}

void RibbonSearchBar::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    vln_d_func()->updateWidth(true);
}

void RibbonSearchBar::mousePressEvent(QMouseEvent *event)
{
    VORLIN_D(RibbonSearchBar);
    QLineEdit::mousePressEvent(event);
    d->popupRequested = true;
    // The suggestions appear after the current event, once the box has its width.
    if (d->widthAnimation->state() != QAbstractAnimation::Running)
        d->animationFinished();
}

void RibbonSearchBar::keyPressEvent(QKeyEvent *event)
{
    VORLIN_D(RibbonSearchBar);
    if (event->key() != Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (d->isPopupShown())
        d->popup->hide();
    else if (d->compact)
        focusNextPrevChild(true);
    event->accept();
}

void RibbonSearchBar::paintEvent(QPaintEvent *event)
{
    VORLIN_D(RibbonSearchBar);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const bool editing = hasFocus() || !d->compact || d->widthAnimation->state() == QAbstractAnimation::Running;
    if (editing)
        QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(option.palette.color(editing ? QPalette::PlaceholderText : QPalette::WindowText));
    const int line = option.lineWidth;
    const QRect inner = option.rect.adjusted(line, line, -line, -line);
    QRect glyph = QStyle::alignedRect(option.direction, Qt::AlignRight | Qt::AlignVCenter,
                                      QSize(inner.height(), inner.height()), inner);
    glyph.adjust(line, line, -line, -line);
    d->icon.paint(&painter, glyph, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
}

void RibbonSearchBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

VORLIN_END_NAMESPACE
