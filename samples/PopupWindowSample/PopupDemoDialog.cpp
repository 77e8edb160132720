/*
 * Runs a dialog for trying out popup windows. Picking a look copies a preset from a static table
 * into the dialog's fields and controls, the controls then write user changes back into the
 * fields, and the button builds a new popup from the current state. The row number of a look ties
 * it together: it indexes the table, is stored as item data in the combo box and selects the setup
 * method for the popup. While a popup is up, its show and hide signals disable and re-enable the
 * dialog's controls. A separate path remeasures the dialog whenever its font or style changes.
 */
#include "PopupDemoDialog.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QStyleFactory>

#include <VorlinRibbon/OfficePopupWindow.h>
#include <VorlinStyle/OfficeStyle.h>

#include "ui_form.h"

VORLIN_USE_NAMESPACE

namespace {

// One preset row. The numbers go into the dialog's fields as they are, so they must use the same
// scales as the controls and the popup setters.
struct Look
{
    const char *text;
    // Uses the numbering of the item data in animationTypeBox (0 none, 1 fade, 2 slide, 3 unfold),
    // not the row order of that box.
    int animation;
    int speed;
    int displayTime;
    // 0 to 255, where 255 is opaque. 200 is shown as 22% transparency and reaches the popup as 200
    // / 255.0, about 0.78.
    int alpha;
};

// The order matters: a row's position must match its case in showPopup(), so a row added or moved
// here needs the same change there. The texts are only marked for translation here and looked up
// later by tr(), which is why their context has to be the class name.
const Look looks[] = {
        {QT_TRANSLATE_NOOP("PopupDemoDialog", "System Decoration"), 2, 250, 2500, 255},
        {QT_TRANSLATE_NOOP("PopupDemoDialog", "Compatible Decoration"), 1, 500, 3000, 255},
        {QT_TRANSLATE_NOOP("PopupDemoDialog", "Flat Decoration"), 1, 500, 3000, 200},
        {QT_TRANSLATE_NOOP("PopupDemoDialog", "MSN Messenger Decoration"), 2, 350, 3000, 255},
        {QT_TRANSLATE_NOOP("PopupDemoDialog", "Custom HTML Text Style"), 2, 250, 7500, 255},
};

// The decoration is stored in the style object the popup uses, not in the popup itself. With any
// style other than OfficeStyle the cast yields null and the call does nothing.
void setDecoration(OfficePopupWindow *popup, OfficeStyle::OfficePopupDecoration decoration)
{
    if (OfficeStyle *style = qobject_cast<OfficeStyle *>(popup->style()))
        style->setPopupDecoration(decoration);
}

// The form places its texts for one font; with wider fonts the name and the message were cut. Each
// text gets the width it needs, and the content grows by as much, the close button keeping its corner.
void fitFormTexts(QWidget *content, const Ui_Form &form)
{
    // QRect::right() is x + width - 1, hence the extra - 1. With content 200 wide and the label at
    // x 10, width 180, right() is 189 and the margin 10. It must be read before the loop widens
    // the label.
    const int rightMargin = content->width() - form.label_4->geometry().right() - 1;
    int width = content->width();
    for (QLabel *label : {form.label_2, form.label_3, form.label_4}) {
        const int need = label->sizeHint().width();
        if (label->width() < need)
            label->resize(need, label->height());
        // Continuing that example, a label that needs 220 ends at right() 229, so the content has
        // to be 229 + 1 + 10 = 240 wide. Starting from the present width means the content never
        // shrinks.
        width = qMax(width, label->geometry().right() + 1 + rightMargin);
    }
    if (width == content->width())
        return;
    // The shift is the difference between new and old width, so the button has to move before the
    // content is resized.
    form.closeButton->move(form.closeButton->x() + width - content->width(), form.closeButton->y());
    content->resize(width, content->height());
}

} // namespace

PopupDemoDialog::PopupDemoDialog() : QDialog(nullptr, Qt::WindowFlags())
{
    // A second instance of the style the application is running with. The factory returns null for
    // a name it doesn't know, and currentIndexChangedStyle() then leaves the application style
    // alone.
    m_defaultStyle = QStyleFactory::create(QApplication::style()->objectName());
    ui.setupUi(this);
    m_allowMove = true;
    m_animation = 2;
    m_animationSpeed = 250;
    m_displayTime = 2500;
    m_transparency = 255;
    // Needs the widgets from setupUi() and the fields set above. The layout comes last, so it
    // measures controls that are already filled.
    initControls();
    layOutForm();
}

PopupDemoDialog::~PopupDemoDialog()
{
    // Never installed, the style is still ours.
    if (!m_defaultStyleInstalled)
        delete m_defaultStyle.data();
}

// The form places its widgets for one font; with other fonts its labels were cut. The same rows go
// into a grid, and the dialog keeps the form's size unless the texts need more.
void PopupDemoDialog::layOutForm()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 13, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QList<QPair<QWidget *, QWidget *>> rows
            = {{ui.label, ui.lookWindow}, {ui.label_2, ui.animationTypeBox}, {ui.label_4, ui.animationSpeedBox},
                    {ui.label_5, ui.displayTimeBox}, {ui.transparencyLabel, ui.transparencylSlider}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows.at(row).first, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
        rows.at(row).second->setMinimumWidth(131);
    }
    // The box is a checkable title only; the room the dialog has to spare goes to the empty row below it.
    ui.allowMoveBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // With five rows above, the title takes row 5, row 6 stays empty and takes the spare height
    // through its stretch, and the button sits in row 7.
    grid->addWidget(ui.allowMoveBox, rows.size(), 0, 1, 2);
    grid->addWidget(ui.showPopupButton, rows.size() + 2, 0, 1, 2, Qt::AlignHCenter);
    ui.showPopupButton->setMinimumWidth(111);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(rows.size() + 1, 1);
    fitToTexts();
}

// Can run repeatedly: each pass recomputes the minimum and fixed sizes from the current font and
// style, so the dialog can also become smaller again, down to 340 x 260. The early return covers a
// change event that arrives before layOutForm() has installed the grid.
void PopupDemoDialog::fitToTexts()
{
    if (!layout())
        return;
    // The transparency label grows with its number: room for the widest, "100%".
    const QFontMetrics metrics(ui.transparencyLabel->font());
    // Put together from the same translated pieces as in transparencylSlider(), so the reserved
    // width matches what is displayed there. 100% is reached at alpha 0.
    const QString widest = tr("Transparency:") + QObject::tr(" %1%").arg(100);
    const QMargins margins = ui.transparencyLabel->contentsMargins();
    ui.transparencyLabel->setMinimumWidth(metrics.horizontalAdvance(widest) + margins.left() + margins.right()
            + 2 * ui.transparencyLabel->margin() + 2);
    // The box holds nothing but its checkable title; some styles would give it room for contents.
    QStyleOptionGroupBox box;
    box.initFrom(ui.allowMoveBox);
    box.text = ui.allowMoveBox->title();
    box.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    box.features = QStyleOptionFrame::Flat;
    const QStyle *style = ui.allowMoveBox->style();
    const QRect check = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxCheckBox, ui.allowMoveBox);
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, ui.allowMoveBox);
    // QRect::bottom() is y + height - 1, so + 1 turns it into a height. With bottoms of 15 and 17,
    // a font height of 16 and an indicator of 13, the title is 18 and the box gets 22.
    const int title = qMax(qMax(check.bottom(), label.bottom()) + 1,
            qMax(ui.allowMoveBox->fontMetrics().height(), style->pixelMetric(QStyle::PM_IndicatorHeight)));
    ui.allowMoveBox->setFixedHeight(title + 4);
    // Drops the cached size hint, so that the one read below includes the widths and heights just
    // set.
    layout()->invalidate();
    layout()->activate();
    // expandedTo() takes the larger value per direction: a hint of 310 x 290 gives 340 x 290.
    setFixedSize(layout()->sizeHint().expandedTo(QSize(340, 260)));
}

void PopupDemoDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitToTexts();
}

// Turns opacity into transparency. Multiplying first keeps the integer division useful: 255 gives
// 0, 200 gives 20000 / 255 = 78 and so 22, and 0 gives 100.
int PopupDemoDialog::transparencyPercent(int alpha)
{
    return qAbs(alpha * 100 / 255 - 100);
}

// Maps an animation number to its row in animationTypeBox. The rows are those added in
// initControls(), so both must change together; an unknown number selects "No animation".
int PopupDemoDialog::animationEntry(int animation)
{
    switch (animation) {
    case 3:
        return 1;
    case 2:
        return 2;
    case 1:
        return 3;
    default:
        return 0;
    }
}

void PopupDemoDialog::initControls()
{
    // Runs while the combo boxes are empty and nothing is connected, so it sets the fields and
    // plain values but can't select an animation yet.
    applyLookPreset(0);
    for (int i = 0; i < int(std::size(looks)); ++i)
        ui.lookWindow->addItem(tr(looks[i].text), i);
    ui.lookWindow->setCurrentIndex(0);
    // Connected only after filling: adding the first item already changes the current index, which
    // would otherwise install the default style at startup.
    connect(ui.lookWindow, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChangedStyle(int)));

    ui.animationTypeBox->addItem(tr("No animation"), 0);
    ui.animationTypeBox->addItem(tr("Unfold"), 3);
    ui.animationTypeBox->addItem(tr("Slide"), 2);
    ui.animationTypeBox->addItem(tr("Fade"), 1);
    // The first item added became current by itself; this selects the preset's entry instead, row
    // 2 for animation 2.
    ui.animationTypeBox->setCurrentIndex(animationEntry(m_animation));

    ui.animationSpeedBox->setValue(m_animationSpeed);
    connect(ui.animationSpeedBox, SIGNAL(valueChanged(int)), this, SLOT(animationSpeed(int)));
    ui.displayTimeBox->setValue(m_displayTime);
    connect(ui.displayTimeBox, SIGNAL(valueChanged(int)), this, SLOT(displayTime(int)));

    ui.transparencyLabel->setText(tr("Transparency:") + QObject::tr(" %1%").arg(transparencyPercent(m_transparency)));
    ui.transparencylSlider->setSliderPosition(m_transparency);
    ui.transparencylSlider->setSingleStep(10);
    connect(ui.transparencylSlider, SIGNAL(valueChanged(int)), this, SLOT(transparencylSlider(int)));

    ui.allowMoveBox->setChecked(m_allowMove);
    // clicked() comes from the user only, so the setChecked() above doesn't trigger the slot.
    connect(ui.allowMoveBox, SIGNAL(clicked(bool)), this, SLOT(allowMove(bool)));
    connect(ui.showPopupButton, SIGNAL(pressed()), this, SLOT(showPopup()));
}

void PopupDemoDialog::applyLookPreset(int look)
{
    // An index outside the table keeps the current fields, and the controls below are simply
    // refreshed from them.
    if (look >= 0 && look < int(std::size(looks))) {
        m_animation = looks[look].animation;
        m_animationSpeed = looks[look].speed;
        m_displayTime = looks[look].displayTime;
        m_transparency = looks[look].alpha;
    }
    ui.animationTypeBox->setCurrentIndex(ui.animationTypeBox->count() > 0 ? animationEntry(m_animation) : -1);
    ui.animationSpeedBox->setValue(m_animationSpeed);
    ui.displayTimeBox->setValue(m_displayTime);
    ui.transparencyLabel->setText(tr("Transparency: %1%").arg(transparencyPercent(m_transparency)));
    ui.transparencylSlider->setSliderPosition(m_transparency);
}

void PopupDemoDialog::currentIndexChangedStyle(int index)
{
    if (m_defaultStyle) {
        // The application takes ownership of the style here, so the flag set next keeps the
        // destructor from deleting it as well. Installing it also sends style change events, which
        // lead to fitToTexts().
        QApplication::setStyle(m_defaultStyle);
        m_defaultStyleInstalled = true;
    }
    applyLookPreset(ui.lookWindow->itemData(index).toInt());
}

void PopupDemoDialog::showPopup()
{
    const int look = ui.lookWindow->currentData().toInt();
    OfficePopupWindow *popup = new OfficePopupWindow(this);
    switch (look) {
    case 0:
        setupSystemPopup(popup);
        break;
    case 1:
        setupCompatiblePopup(popup);
        break;
    case 2:
        setupFlatPopup(popup);
        break;
    case 3:
        setupMsnPopup(popup);
        break;
    case 4:
        setupHtmlPopup(popup);
        break;
    default:
        break;
    }
    // Connected before showPopup() so that the first aboutToShow() isn't missed.
    connect(popup, SIGNAL(aboutToShow()), this, SLOT(aboutToShowPopup()));
    connect(popup, SIGNAL(aboutToHide()), this, SLOT(aboutToHidePopup()));
    // Read from the combo box, not from m_animation, which holds just the preset's value. A manual
    // choice therefore needs no slot of its own.
    popup->setAnimation(OfficePopupWindow::PopupAnimation(ui.animationTypeBox->currentData().toUInt()));
    popup->setDragDropEnabled(m_allowMove);
    // The floating-point divisor matters: integer division would turn each alpha below 255 into 0.
    popup->setTransparency(m_transparency / 255.0);
    popup->setDisplayTime(m_displayTime);
    popup->setAnimationSpeed(m_animationSpeed);
    // Each press creates a new popup, so a closed one must delete itself. Otherwise it would
    // remain a child of the dialog and upset the count in setControlsEnabled().
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->showPopup();
}

void PopupDemoDialog::displayTime(int time)
{
    m_displayTime = time;
}

void PopupDemoDialog::animationSpeed(int speed)
{
    m_animationSpeed = speed;
}

// The slider holds alpha, so a higher value shows a lower percentage.
void PopupDemoDialog::transparencylSlider(int value)
{
    m_transparency = value;
    ui.transparencyLabel->setText(tr("Transparency:") + QObject::tr(" %1%").arg(transparencyPercent(value)));
}

void PopupDemoDialog::allowMove(bool allow)
{
    m_allowMove = allow;
}

void PopupDemoDialog::aboutToShowPopup()
{
    setControlsEnabled(false);
}

void PopupDemoDialog::aboutToHidePopup()
{
    setControlsEnabled(true);
}

void PopupDemoDialog::setControlsEnabled(bool enable)
{
    // Acts only when a single popup exists. The first one shown disables the controls, further
    // ones change nothing, and hiding one while another still exists leaves them disabled until
    // the last hides.
    if (findChildren<OfficePopupWindow *>().size() != 1)
        return;
    for (QWidget *widget : findChildren<QWidget *>()) {
        bool inAlert = false;
        // findChildren() is recursive and also returns the popup and the widgets inside it.
        // Walking up the parents finds those, so they aren't disabled along with the dialog's own
        // controls.
        for (QWidget *w = widget; w && w != this; w = w->parentWidget()) {
            if (qstrcmp(w->metaObject()->className(), "Vorlin::OfficePopupWindow") == 0) {
                inAlert = true;
                break;
            }
        }
        // The button stays usable, which is how several popups can be open at once.
        if (inAlert || widget == ui.showPopupButton)
            continue;
        widget->setEnabled(enable);
    }
}

void PopupDemoDialog::setupSystemPopup(OfficePopupWindow *popup)
{
    popup->setBodyText(QObject::tr("<p><a href=\"https://www.orrisfield.example/\">Click here to learn more about "
                                   "this<br />update, and how you can download our<br />latest product version.</a></p>"
                                   "<p><img src=\":/res/orrivane.png\" /></p>"));
    popup->setTitleText(tr("<p><font color=\"#ffffff\"><h4>Orrisfield Update Available</h4></font></p>"));
    popup->setTitleCloseButtonVisible(true);
    // Has to follow setBodyText(), since it adjusts the central widget present by then. If that
    // isn't a label, link opening and centring are skipped.
    if (QLabel *label = qobject_cast<QLabel *>(popup->centralWidget())) {
        label->setOpenExternalLinks(true);
        label->setAlignment(Qt::AlignCenter);
    }
}

void PopupDemoDialog::setupCompatiblePopup(OfficePopupWindow *popup)
{
    QWidget *content = new QWidget(popup);
    content->resize(190, 100);
    QLabel *logo = new QLabel(content);
    logo->setGeometry(14, 10, 25, 25);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/logooffice.bmp")));
    QPushButton *option = new QPushButton(tr("Option"), content);
    // Keeps the right edge at x 180 whatever the translated text needs: a button 75 wide starts at
    // 105 and grows to the left.
    option->move(180 - option->sizeHint().width(), 5);
    popup->setCentralWidget(content);
    popup->setTitleIcon(QIcon(QStringLiteral(":/res/word2000.ico")));
    popup->setTitleText(tr("<p><font color=\"#ffffff\">Word 2000 Style</font></p>"));
    popup->setTitleCloseButtonVisible(true);
    setDecoration(popup, OfficeStyle::CompatibleDecoration);
}

void PopupDemoDialog::setupFlatPopup(OfficePopupWindow *popup)
{
    QWidget *content = new QWidget(popup);
    // Holds only pointers to widgets owned by content, so it may go out of scope when the method
    // returns.
    Ui_Form form;
    form.setupUi(content);
    fitFormTexts(content, form);
    popup->setCentralWidget(content);
    connect(form.closeButton, SIGNAL(released()), popup, SLOT(closePopup()));
    setDecoration(popup, OfficeStyle::FlatDecoration);
}

void PopupDemoDialog::setupMsnPopup(OfficePopupWindow *popup)
{
    QWidget *content = new QWidget(popup);
    popup->setCentralWidget(content);
    QLabel *text = new QLabel(QObject::tr("<p><a href=\"https://www.orrisfield.example/\">Please visit our website "
                                          "for<br />additional product<br />information including<br />registration "
                                          "details.</a></p>"),
            content);
    text->setOpenExternalLinks(true);
    text->setAlignment(Qt::AlignCenter);
    text->move(10, 0);
    const QSize t = text->sizeHint();
    QLabel *logo = new QLabel(content);
    logo->setPixmap(QPixmap(QStringLiteral(":/res/logoMSN.png")));
    const QSize l = logo->sizeHint();
    // Aligns the right edges of logo and text. With a text of 200 x 60 and a logo of 50 x 20, the
    // logo lands at (160, 65) and both end at x 210.
    logo->move(t.width() - l.width() + 10, t.height() + 5);
    popup->setTitleIcon(QIcon(QStringLiteral(":/res/titleMSN.png")));
    popup->setTitleText(tr("Popup Window Demo"));
    popup->setTitleCloseButtonVisible(true);
    popup->setCloseButtonPixmap(QPixmap(QStringLiteral(":/res/closeMSN.png")));
    // No layout manages this widget, so its size is worked out by hand: 220 x 90 in the same
    // example, leaving 10 at the right and 5 below the logo.
    content->resize(t.width() + 20, t.height() + l.height() + 10);
    setDecoration(popup, OfficeStyle::MSNDecoration);
}

void PopupDemoDialog::setupHtmlPopup(OfficePopupWindow *popup)
{
    popup->setTitleText(QStringLiteral("<p><font color=\"#000064\"><h4>OfficePopupWindow Sample</h4></font></p>"));
    popup->setBodyText(QObject::tr(
            "The Popup Window sample demonstrates how to create a popup window<br />similar to Outlook and MSN "
            "Messenger.<br />The popup control provides several built in themes that are ready to use.<br />You can "
            "choose from one of the predefined themes or create your own.<br />The animation, animation delay, show "
            "delay, and transparency or the popup<br />window can all be customized."));
    popup->setTitleCloseButtonVisible(true);
    // The same decoration as in setupFlatPopup(), but with a title and body text in place of a
    // custom widget.
    setDecoration(popup, OfficeStyle::FlatDecoration);
}
