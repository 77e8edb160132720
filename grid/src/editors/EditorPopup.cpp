/*
 * Builds the editor popup window and routes the ways of dismissing it. Each button click ends in
 * close(), which closeEvent() refuses while the auto-hiding flag is set. In the combo box
 * variants, an accepted close leads to hideEvent(), which hands control to the box's hidePopup().
 * Work that must come before that, such as undoing or accepting, is therefore done in the click
 * slot ahead of close().
 */
#include "editors/EditorPopup.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSizeGrip>

#include <VorlinBase/FluentIcons.h>

#include "editors/CustomComboBox.h"
#include "editors/GridCellText_p.h"
#include "editors/GridEditorButton.h"
#include "editors/TableComboBox.h"
#include "primitives/GridContrast_p.h"
#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

static GridEditorButton *makeButton(EditorPopup *popup, const char *text, bool visible, bool enabled)
{
    auto *button = new GridEditorButton(popup);
    button->setText(GridBase::tr_compatible(text));
    button->setEnabled(enabled);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An explicit hide survives the showing of the popup, and the layout gives a hidden button no
    // space.
    button->setVisible(visible);
    return button;
}

EditorPopup::EditorPopup(QWidget *parent, bool okVisible, bool cancelVisible, bool crossVisible)
    : QWidget(parent, Qt::Popup)
{
    m_ok = makeButton(this, "Ok", okVisible, false);
    // Connecting to the virtual slot still dispatches to the override, so
    // TableComboBoxPopup::okClick() runs without a connection of its own.
    connect(m_ok.data(), &QAbstractButton::clicked, this, &EditorPopup::okClick);
    m_cancel = makeButton(this, "Cancel", cancelVisible, true);
    connect(m_cancel.data(), &QAbstractButton::clicked, this, &EditorPopup::cancelClick);
    m_cross = makeButton(this, "Close", crossVisible, true);
    connect(m_cross.data(), &QAbstractButton::clicked, this, &EditorPopup::closeClick);
    m_grip = new QSizeGrip(this);
}

EditorPopup::~EditorPopup() = default;

void EditorPopup::setCentralWidget(QWidget *widget)
{
    setMaximumSize(1000, 1000);
    m_central = widget;
    if (widget)
        widget->setParent(this);
    // A widget holds one layout at a time, so the old one goes before the new grid is installed.
    // The buttons and grip survive, being children of the popup and not of the layout.
    delete layout();
    auto *grid = new QGridLayout(this);
    if (widget)
        grid->addWidget(widget, 0, 0, 1, 5);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    for (GridEditorButton *button : {m_cross.data(), m_ok.data(), m_cancel.data()}) {
        if (button)
            buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 3);
    if (m_grip)
        grid->addWidget(m_grip, 1, 4, Qt::AlignRight | Qt::AlignBottom);
    // Column 0 takes all the spare width, which keeps the buttons and the grip at the right edge.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 0);
    grid->setColumnStretch(4, 0);
    grid->setContentsMargins(3, 3, 3, 3);
}

QWidget *EditorPopup::centralWidget() const
{
    return m_central.data();
}
GridEditorButton *EditorPopup::okButton() const
{
    return m_ok.data();
}
GridEditorButton *EditorPopup::cancelButton() const
{
    return m_cancel.data();
}
GridEditorButton *EditorPopup::crossButton() const
{
    return m_cross.data();
}
// True blocks hiding and closing; it does not make the popup hide by itself.
void EditorPopup::setAutoHiding(bool autoHiding)
{
    m_autoHiding = autoHiding;
}
bool EditorPopup::isAutoHiding() const
{
    return m_autoHiding;
}

void EditorPopup::updateButtons()
{
    if (m_ok)
        m_ok->setIcon(getButtonIcon(OkButton));
    if (m_cancel)
        m_cancel->setIcon(getButtonIcon(CancelButton));
    if (m_cross)
        m_cross->setIcon(getButtonIcon(CrossButton));
}

// Expects a single flag: OkButton | CancelButton is 3, matches no case and gives a null icon.
QIcon EditorPopup::getButtonIcon(Buttons button)
{
    static const QColor red(194, 28, 20);
    // The red of Cancel and Close in a tone that reads on the button's fill.
    auto redOn = [](GridEditorButton *target) {
        return target
                ? vln_gridReadableTone(red, vln_editorButtonFill(target->getButtonPalette().color(QPalette::Mid)), 3.5)
                : red;
    };
    if (button == Buttons(OkButton))
        return FluentIcons::icon(FluentIcons::IconSymbol(1059), QColor());
    if (button == Buttons(CancelButton))
        return FluentIcons::icon(FluentIcons::IconSymbol(3598), redOn(m_cancel.data()));
    if (button == Buttons(CrossButton))
        return FluentIcons::icon(FluentIcons::IconSymbol(1652), redOn(m_cross.data()));
    return QIcon();
}

void EditorPopup::setVisible(bool visible)
{
    if (visible) {
        // The red tones depend on the button palette, so the icons are made anew at every show.
        updateButtons();
        QWidget::setVisible(true);
        return;
    }
    // While a modal dialog of the popup's content is open, nothing may close the popup.
    if (m_autoHiding)
        return;
    QWidget::setVisible(false);
}

QSize EditorPopup::sizeHint() const
{
    return QWidget::sizeHint();
}

void EditorPopup::closeEvent(QCloseEvent *event)
{
    if (m_autoHiding) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void EditorPopup::okClick()
{
    close();
}
void EditorPopup::cancelClick()
{
    close();
}
// CustomComboBoxPopup overrides only Cancel, so Close undoes nothing there.
void EditorPopup::closeClick()
{
    close();
}

void EditorPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    // The outline reaches one pixel past the rectangle's size: at width 200 the right edge is
    // drawn at x = 199, the last visible column.
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

CustomComboBoxPopup::CustomComboBoxPopup(CustomComboBox *comboBox)
    : EditorPopup(comboBox, true, true, true), m_comboBox(comboBox)
{ }

CustomComboBox *CustomComboBoxPopup::comboBox() const
{
    return m_comboBox.data();
}

void CustomComboBoxPopup::cancelClick()
{
    if (CustomComboBox *box = m_comboBox.data()) {
        // Must precede close(), whose hideEvent() calls hidePopup() on the box; by then the old
        // value is back and the flag cleared.
        box->undoModified();
        box->setModified(false);
    }
    close();
}

void CustomComboBoxPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (CustomComboBox *box = m_comboBox.data())
        box->hidePopup();
}

void TableComboBoxPopup::okClick()
{
    // Accepts while the popup is still open. A refused close() does not take this back.
    if (auto *box = qobject_cast<TableComboBox *>(comboBox()))
        box->acceptPopup();
    EditorPopup::okClick();
}

VORLIN_END_NAMESPACE
