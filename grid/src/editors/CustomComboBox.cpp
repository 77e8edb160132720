/*
 * Draws a combo box through the widget style and opens a separate popup below or above it. Mouse
 * and keyboard both end in showPopup(), which has the popup created, sets its buttons, works out
 * its place on the screen and shows it with or without an effect. Hover and arrow state live in
 * the private object, and initStyleOption() turns them into the option used for painting, hit
 * tests and size. The modified flag decides whether the popup's OK button can be pressed.
 */
#include "editors/CustomComboBox.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/private/qeffects_p.h>

#include <VorlinBase/DPIHelper.h>

#include "editors/EditorPopup.h"
#include "editors/GridCellText_p.h"
#include "editors/GridEditorButton.h"

VORLIN_BEGIN_NAMESPACE

class CustomComboBoxPrivate
{
public:
    QIcon icon;
    Qt::Alignment iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Sunken from a press on the arrow until the next mouse release.
    QStyle::StateFlag arrowState = QStyle::State_None;
    QStyle::SubControl hoverControl = QStyle::SC_None;
    // Area of hoverControl, kept so that it can be repainted when the pointer moves on.
    QRect hoverRect;
    // Becomes null by itself when the popup is destroyed elsewhere, so it is tested before each
    // use.
    QPointer<EditorPopup> popup;
    // Bit mask of the EditorPopup button flags; a button whose bit is clear is hidden.
    int popupButtons = 7;
    bool modified = false;
};

// All edges are inclusive, as in QRect, hence the + 1 and - 1. An anchor from y 100 to 119 on a
// screen ending at 599 puts a popup of height 200 at 120 to 319. With the anchor at 590 to 609 the
// room below is -10, so the popup goes up to 390 to 589.
QRect vln_editorPopupGeometry(
        const QRect &anchor, const QRect &screen, int popupHeight, int minimumWidth, int minimumHeight)
{
    const int width = qMax(anchor.width(), minimumWidth);
    const int height = qMax(1, popupHeight);
    const int top = anchor.bottom() + 1;
    const int roomBelow = screen.bottom() - top + 1;
    const int roomAbove = anchor.top() - screen.top();
    // Below the anchor and cut at the screen's edge; only when even the popup's minimum does not
    // fit there (an anchor at or past the bottom edge) it opens upward instead of collapsing.
    if (roomBelow >= qMin(height, qMax(1, minimumHeight)) || roomAbove <= roomBelow) {
        const int bottom = qMin(top + height - 1, screen.bottom());
        // The qMax keeps the popup at least one pixel high when there is no room below and even
        // less above.
        return QRect(QPoint(anchor.left(), top), QPoint(anchor.left() + width - 1, qMax(top, bottom)));
    }
    const int upTop = qMax(screen.top(), anchor.top() - height);
    return QRect(QPoint(anchor.left(), upTop), QPoint(anchor.left() + width - 1, anchor.top() - 1));
}

CustomComboBox::CustomComboBox(QWidget *parent) : QWidget(parent), vln_d_ptr(new CustomComboBoxPrivate)
{
    // Without this attribute Qt sends no hover events, and event() would have nothing to follow.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

CustomComboBox::~CustomComboBox()
{
    // The combo box deletes whichever popup it holds last, including one passed to setPopup(). If
    // it is already gone the pointer is null and the delete does nothing.
    delete vln_d_ptr->popup.data();
    delete vln_d_ptr;
}

QIcon CustomComboBox::icon() const
{
    return vln_d_func()->icon;
}
void CustomComboBox::setIcon(const QIcon &icon)
{
    vln_d_func()->icon = icon;
}
Qt::Alignment CustomComboBox::iconAlignment() const
{
    return vln_d_func()->iconAlignment;
}
void CustomComboBox::setIconAlignment(Qt::Alignment alignment)
{
    vln_d_func()->iconAlignment = alignment;
}
Qt::Alignment CustomComboBox::alignment() const
{
    return vln_d_func()->alignment;
}
void CustomComboBox::setAlignment(Qt::Alignment alignment)
{
    vln_d_func()->alignment = alignment;
}
int CustomComboBox::popupButtons() const
{
    return vln_d_func()->popupButtons;
}
void CustomComboBox::setPopupButtons(int buttons)
{
    vln_d_func()->popupButtons = buttons;
}
bool CustomComboBox::isModified() const
{
    return vln_d_func()->modified;
}
EditorPopup *CustomComboBox::popup() const
{
    return vln_d_func()->popup.data();
}
void CustomComboBox::setPopup(EditorPopup *popup)
{
    vln_d_func()->popup = popup;
}

void CustomComboBox::setModified(bool modified)
{
    // Set before updatePopupButtons(), which reads it to enable the OK button. Going back to
    // unmodified also takes the current state as the new default through saveDefaultState().
    vln_d_func()->modified = modified;
    if (!modified)
        saveDefaultState();
    updatePopupButtons();
    update();
}

void CustomComboBox::saveDefaultState() { }

void CustomComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    VORLIN_D(const CustomComboBox);
    option->initFrom(this);
    option->editable = true;
    option->subControls = QStyle::SC_All;
    // A pressed arrow wins over whatever the pointer hovers.
    if (d->arrowState == QStyle::State_Sunken) {
        option->state |= QStyle::State_Sunken;
        option->activeSubControls = QStyle::SC_ComboBoxArrow;
    } else {
        option->activeSubControls = d->hoverControl;
    }
    const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option->iconSize = QSize(s, s);
    option->currentIcon = d->icon;
}

QSize CustomComboBox::sizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect text = fontMetrics().boundingRect(option.currentText);
    // At least 16 pixels high. A text 40 wide and 13 high gives 40 x 16, and a 16 pixel icon makes
    // that 60 x 18 before the style adds its frame.
    QSize content(text.width(), qMax(text.height(), 14) + 2);
    if (!vln_d_func()->icon.isNull()) {
        const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        content = QSize(content.width() + s + 4, qMax(content.height(), s + 2));
    }
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
}

// Stores the control under pos together with its area, so the two stay in step; callers needing
// the old area must copy it first.
QStyle::SubControl CustomComboBox::newHoverControl(const QPoint &pos)
{
    VORLIN_D(CustomComboBox);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    d->hoverControl = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this);
    d->hoverRect = d->hoverControl == QStyle::SC_None
            ? QRect()
            : style()->subControlRect(QStyle::CC_ComboBox, &option, d->hoverControl, this);
    return d->hoverControl;
}

bool CustomComboBox::updateHoverControl(const QPoint &pos)
{
    VORLIN_D(CustomComboBox);
    const QRect lastRect = d->hoverRect;
    const QStyle::SubControl last = d->hoverControl;
    const bool doesHover = testAttribute(Qt::WA_Hover);
    // newHoverControl() has to stand before the && because it updates the stored state even when
    // hovering is off. Both the old and the new area are then repainted.
    if (last != newHoverControl(pos) && doesHover) {
        update(lastRect);
        update(d->hoverRect);
        return true;
    }
    return !doesHover;
}

void CustomComboBox::updateArrow(QStyle::StateFlag state)
{
    VORLIN_D(CustomComboBox);
    if (d->arrowState == state)
        return;
    // Must precede initStyleOption(), which reads it. Only the arrow's area is repainted.
    d->arrowState = state;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    update(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this));
}

bool CustomComboBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateHoverControl(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void CustomComboBox::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl sc
            = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    // Only the left button on the arrow opens the popup, and that press is not passed to QWidget.
    // Other presses get the default handling.
    if (event->button() == Qt::LeftButton && sc == QStyle::SC_ComboBoxArrow) {
        updateArrow(QStyle::State_Sunken);
        showPopup();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CustomComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    updateArrow(QStyle::State_None);
    QWidget::mouseReleaseEvent(event);
}

void CustomComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool noModifiers = event->modifiers() == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_F4:
        if (noModifiers)
            showPopup();
        // Accepted even when a modifier kept the popup shut, so these keys do not travel on to the
        // parent; keys not listed here do.
        event->accept();
        return;
    case Qt::Key_Down:
        if (event->modifiers() & Qt::AltModifier)
            showPopup();
        event->accept();
        return;
    default:
        event->ignore();
        return;
    }
}

void CustomComboBox::paintEvent(QPaintEvent *)
{
    VORLIN_D(CustomComboBox);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // The style has drawn frame and arrow by now; icon and text go on top, inside the edit field
    // only.
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    field.adjust(1, 0, -1, 0);
    vln_editorDrawCellText(&painter, Qt::LeftToRight, palette(), field, option.currentIcon, option.iconSize,
            isEnabled(), d->iconAlignment, option.currentText, d->alignment, Qt::ElideRight, 5);
}

void CustomComboBox::showPopup()
{
    VORLIN_D(CustomComboBox);
    // Expected to leave a popup in d->popup; if there is none, nothing is shown.
    createPopup();
    EditorPopup *popup = d->popup.data();
    if (!popup)
        return;
    const int minimumWidth = popup->minimumWidth();
    if (QWidget *central = popup->centralWidget())
        central->updateGeometry();
    // Before sizeHint() is asked, since showing or hiding buttons can change the height the popup
    // needs.
    updatePopupButtons();
    const QPoint global = mapToGlobal(QPoint(0, 0));
    const QRect screen = vln_screenGeometry(global, this);
    const int h = popup->sizeHint().height();
    const QRect geometry = vln_editorPopupGeometry(
            QRect(global, size()), screen, qMax(h, popup->minimumHeight()), minimumWidth, popup->minimumHeight());
    // Placed before it is shown, so that it does not appear elsewhere first and the scroll effect
    // runs at the final position.
    popup->setGeometry(geometry);
    // Menus' fading decides, not the combo animation; a popup that had to open upward unrolls upward.
    if (QApplication::isEffectEnabled(Qt::UI_FadeMenu))
        qScrollEffect(popup, geometry.top() < global.y() ? QEffects::UpScroll : QEffects::DownScroll, 150);
    else
        popup->show();
}

void CustomComboBox::updatePopupButtons()
{
    VORLIN_D(CustomComboBox);
    EditorPopup *popup = d->popup.data();
    if (!popup)
        return;
    // A popup may lack any of the three buttons, so each is checked. Only OK depends on the
    // modified flag; cancel and cross stay usable whenever they are visible.
    if (GridEditorButton *ok = popup->okButton()) {
        ok->setVisible(d->popupButtons & EditorPopup::OkButton);
        ok->setEnabled(d->modified);
    }
    if (GridEditorButton *cancel = popup->cancelButton())
        cancel->setVisible(d->popupButtons & EditorPopup::CancelButton);
    if (GridEditorButton *cross = popup->crossButton())
        cross->setVisible(d->popupButtons & EditorPopup::CrossButton);
}

VORLIN_END_NAMESPACE
