/*
 * Puts ordinary widgets into ribbon groups: a base control holds at most one content widget,
 * paints the action's icon and text beside it and gives the content the space left over. Size
 * hint, painting and placing build the caption from the same style option, so they have to change
 * together. A new group size arrives through sizeChanged, which reads the definition for that
 * size; the button turns it into icon and style, the gallery into a column count. Content removed
 * from outside is noticed in childEvent, which takes the action out of the group. The wrappers of
 * standard widgets create their widget and hand it to setContentWidget.
 */
#include "controls/RibbonWidgetControl_p.h"

#include <climits>

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QTimeEdit>

#include "controls/RibbonButton.h"
#include "gallery/RibbonGallery.h"
#include "sliderpane/RibbonSliderPane.h"
#include "group/RibbonGroup.h"
#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

// -- RibbonWidgetControl -----------------------------------------------------------------------------------

void RibbonWidgetControlPrivate::initStyleOption(QStyleOptionButton *option) const
{
    const RibbonWidgetControl *q = vln_q_func();
    option->initFrom(q);
    // Leaving here keeps the icon null and the text empty, so captionWidth returns 0 and the
    // content gets the full width.
    if (ignoreActionSettings || !defaultAction)
        return;
    option->icon = defaultAction->icon();
    option->text = labelVisible ? defaultAction->text() : QString();
    if (!option->icon.isNull()) {
        // Captions stand in one row beside the widget, so they use the small icon size.
        const int extent = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
        option->iconSize = option->icon.actualSize(QSize(extent, extent), QIcon::Normal, QIcon::Off);
    }
}

// The left margin doubles as the gap after each caption part. With a margin of 4, a 16 pixel icon
// and a 40 pixel text give 20 + 44 = 64; the icon alone gives 20, and no caption gives 0.
// paintEvent advances by the same amounts, so a change here must be made there too.
int RibbonWidgetControlPrivate::captionWidth(const QStyleOptionButton &option) const
{
    int width = 0;
    if (!option.icon.isNull())
        width += option.iconSize.width() + marginLeft;
    if (!option.text.isEmpty())
        width += option.fontMetrics.boundingRect(option.text).width() + marginLeft;
    return width;
}

RibbonWidgetControl::RibbonWidgetControl(RibbonGroup *parent, bool ignoreActionSettings)
    : RibbonWidgetControl(*new RibbonWidgetControlPrivate, parent, ignoreActionSettings)
{
}

// Derived controls with a private class of their own come in through this constructor. When the
// action's settings are ignored, the label flags keep their defaults and no caption is measured or
// painted; otherwise the caption text is dropped in the small size only, among the four sizes set
// here.
RibbonWidgetControl::RibbonWidgetControl(RibbonWidgetControlPrivate &d, RibbonGroup *parent, bool ignoreActionSettings)
    : RibbonControl(d, parent)
{
    d.ignoreActionSettings = ignoreActionSettings;
    if (!ignoreActionSettings) {
        sizeDefinition(GS::GroupLarge)->setLabelVisible(true);
        sizeDefinition(GS::GroupMedium)->setLabelVisible(true);
        sizeDefinition(GS::GroupSmall)->setLabelVisible(false);
        sizeDefinition(GS::GroupPopup)->setLabelVisible(true);
        // Makes Qt repaint the control when the mouse enters or leaves it.
        setAttribute(Qt::WA_Hover);
    }
}

RibbonWidgetControl::~RibbonWidgetControl()
{
}

QWidget *RibbonWidgetControl::contentWidget() const
{
    return vln_d_func()->content;
}

void RibbonWidgetControl::setContentWidget(QWidget *widget)
{
    VORLIN_D(RibbonWidgetControl);
    // Without this test, setting the present content again would delete it below and then store
    // the dead pointer.
    if (d->content == widget)
        return;
    // Forget the old content first: its removal must not read as the content going away.
    QWidget *old = d->content;
    d->content = nullptr;
    d->contentRaw = nullptr;
    delete old;
    d->content = widget;
    d->contentRaw = widget;
    if (!widget)
        return;
    // An empty QFont drops a font set on the widget itself, so it inherits the font of its new
    // parent.
    widget->setFont(QFont());
    widget->setParent(this);
    // setParent hides a widget that it moves to another parent, so show has to come after it.
    widget->show();
    widget->setAttribute(Qt::WA_MacSmallSize);
}

int RibbonWidgetControl::margin() const
{
    return vln_d_func()->marginLeft;
}

// This also resets the top and bottom margins to 0, so vertical margins have to be set after this
// call, not before.
void RibbonWidgetControl::setMargin(int margin)
{
    setMargins(margin, 0, margin, 0);
}

// Only stores the values. The left margin counts from the next size hint or painting, the top and
// bottom margins from the next resize.
void RibbonWidgetControl::setMargins(int left, int top, int right, int bottom)
{
    VORLIN_D(RibbonWidgetControl);
    d->marginLeft = left;
    d->marginTop = top;
    d->marginRight = right;
    d->marginBottom = bottom;
}

void RibbonWidgetControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    RibbonControl::sizeChanged(size);
    // initStyleOption reads this flag, so the caption, and with it the size hint, can change with
    // the group size.
    vln_d_func()->labelVisible = sizeDefinition(size)->isLabelVisible();
}

QSize RibbonWidgetControl::sizeHint() const
{
    const RibbonWidgetControlPrivate *d = vln_d_func();
    if (!d->content)
        return QWidget::sizeHint();
    // The caption is added to the width only. Content 120 wide with a caption of 64 asks for 184,
    // and resizeEvent later splits the width the same way.
    QSize size = getBoundedSizeHint(d->content);
    if (d->ignoreActionSettings || !d->defaultAction)
        return size;
    QStyleOptionButton option;
    d->initStyleOption(&option);
    size.rwidth() += d->captionWidth(option);
    return size;
}

void RibbonWidgetControl::paintEvent(QPaintEvent *)
{
    VORLIN_D(RibbonWidgetControl);
    if (d->ignoreActionSettings || !d->content)
        return;
    QStyleOptionButton option;
    d->initStyleOption(&option);
    if (option.icon.isNull() && option.text.isEmpty())
        return;
    QPainter painter(this);
    int x = 0;
    if (!option.icon.isNull()) {
        // The rectangle takes the full height of the control and leaves the vertical centring to
        // the alignment flags.
        const QRect iconRect(0, 0, option.iconSize.width(), height());
        // The icon greys out with the content, not with the control, so disabling only the inner
        // widget already shows here. The text below follows the state of the control itself.
        option.icon.paint(&painter, iconRect, Qt::AlignLeft | Qt::AlignVCenter,
                          d->content->isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        x += option.iconSize.width() + d->marginLeft;
    }
    if (!option.text.isEmpty()) {
        const int textWidth = option.fontMetrics.boundingRect(option.text).width();
        const QRect textRect(x, 0, textWidth, height());
        // The rectangle is as wide as the text's ink, which can be a pixel narrower than the run the
        // text is laid out in: the run may reach into the gap rather than lose its last pixel.
        style()->drawItemText(&painter, textRect, Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextDontClip,
                              option.palette,
                              option.state & QStyle::State_Enabled, option.text, QPalette::WindowText);
    }
}

void RibbonWidgetControl::resizeEvent(QResizeEvent *event)
{
    VORLIN_D(RibbonWidgetControl);
    if (d->content) {
        QStyleOptionButton option;
        d->initStyleOption(&option);
        // Worked through for a control of 200 by 24 with a caption of 64 and vertical margins of
        // 3: the corners (64, 3) and (199, 20) are inclusive, hence the "- 1", and span 136 by 18.
        // Content with a maximum width of 100 then lies at x 100 to 199; without such a limit it
        // fills all 136 pixels.
        const int x = d->captionWidth(option);
        const QRect available(QPoint(x, d->marginTop), QPoint(width() - 1, height() - 1 - d->marginBottom));
        const QSize size(qMin(available.width(), d->content->maximumWidth()), available.height());
        // alignedRect mirrors AlignRight in a right-to-left layout, where narrower content moves
        // to the left edge of the available area.
        d->content->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignRight, size, available));
    }
    QWidget::resizeEvent(event);
}

void RibbonWidgetControl::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    VORLIN_D(RibbonWidgetControl);
    // Only the address is compared. The event can come from the child's destructor, when the
    // object is already partly gone, so the child must not be cast or called here. Other children
    // that leave the control do not matter.
    if (event->type() != QEvent::ChildRemoved || !d->contentRaw || event->child() != d->contentRaw)
        return;
    // Both pointers are cleared before the action is removed, so whatever removeAction sets off
    // finds a control without content.
    d->content = nullptr;
    d->contentRaw = nullptr;
    if (d->parentGroup && d->defaultAction) {
        d->losingContent = true;
        d->parentGroup->removeAction(d->defaultAction);
        d->losingContent = false;
    }
}

// -- RibbonButtonControl -----------------------------------------------------------------------------------

RibbonButtonControl::RibbonButtonControl(RibbonGroup *parent)
    : RibbonWidgetControl(*new RibbonButtonControlPrivate, parent, true)
{
    // The "true" passed above turns off the caption of the base class: the button draws the icon
    // and text itself, and a second caption would stand beside it.
    VORLIN_D(RibbonButtonControl);
    d->kind = RibbonControlPrivate::ButtonKind;
    for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup})
        sizeDefinition(size)->setStretchable(false);
    // The button is kept in two places: typed, for the functions of this class, and as the
    // content, which the base class measures and places.
    d->button = new RibbonButton(this);
    setContentWidget(d->button);
}

RibbonButtonControl::~RibbonButtonControl()
{
}

RibbonButton *RibbonButtonControl::widget() const
{
    return vln_d_func()->button;
}

const QIcon &RibbonButtonControl::largeIcon() const
{
    return vln_d_func()->largeIcon;
}

// Only stored: the button takes it over at the next sizeChanged whose definition asks for the
// large image. A later actionChanged replaces it with the action's icon. The small icon and the
// label are handled alike.
void RibbonButtonControl::setLargeIcon(const QIcon &icon)
{
    vln_d_func()->largeIcon = icon;
}

const QIcon &RibbonButtonControl::smallIcon() const
{
    return vln_d_func()->smallIcon;
}

void RibbonButtonControl::setSmallIcon(const QIcon &icon)
{
    vln_d_func()->smallIcon = icon;
}

const QString &RibbonButtonControl::label() const
{
    return vln_d_func()->label;
}

void RibbonButtonControl::setLabel(const QString &label)
{
    vln_d_func()->label = label;
}

QMenu *RibbonButtonControl::menu() const
{
    const RibbonButtonControlPrivate *d = vln_d_func();
    return d->button ? d->button->menu() : nullptr;
}

void RibbonButtonControl::setMenu(QMenu *menu)
{
    VORLIN_D(RibbonButtonControl);
    if (d->button)
        d->button->setMenu(menu);
}

QToolButton::ToolButtonPopupMode RibbonButtonControl::popupMode() const
{
    const RibbonButtonControlPrivate *d = vln_d_func();
    return d->button ? d->button->popupMode() : QToolButton::DelayedPopup;
}

void RibbonButtonControl::setPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    VORLIN_D(RibbonButtonControl);
    if (d->button)
        d->button->setPopupMode(mode);
}

Qt::ToolButtonStyle RibbonButtonControl::toolButtonStyle() const
{
    const RibbonButtonControlPrivate *d = vln_d_func();
    return d->button ? d->button->toolButtonStyle() : Qt::ToolButtonIconOnly;
}

// Translates one button style into settings per group size, because sizeChanged works out the
// button's style from those settings again. The style set directly on the button therefore lasts
// only until the next sizeChanged.
void RibbonButtonControl::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    VORLIN_D(RibbonButtonControl);
    // Following the style is not passed on; it is treated as text under the icon, so the switch
    // below has a definite case to work with.
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonTextUnderIcon;
    if (d->button)
        d->button->setToolButtonStyle(style);
    // The simplified sizes are not in this list, so their definitions stay as they are whichever
    // style is chosen.
    static const GS::GroupSize normal[] = {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup};
    switch (style) {
    case Qt::ToolButtonIconOnly:
        for (GS::GroupSize size : normal)
            sizeDefinition(size)->setLabelVisible(false);
        break;
    case Qt::ToolButtonTextOnly:
        for (GS::GroupSize size : normal) {
            // ImageNone leads sizeChanged to its text-only branch, which clears the icon and sets
            // the text whatever the label flag says.
            sizeDefinition(size)->setImageSize(GS::ImageNone);
            sizeDefinition(size)->setLabelVisible(true);
        }
        break;
    case Qt::ToolButtonTextBesideIcon:
        for (GS::GroupSize size : normal)
            sizeDefinition(size)->setImageSize(GS::ImageSmall);
        break;
    case Qt::ToolButtonTextUnderIcon:
        // Only the large size is given the large image here, which together with a visible label
        // becomes text under the icon in sizeChanged. The small size loses its label.
        sizeDefinition(GS::GroupLarge)->setImageSize(GS::ImageLarge);
        sizeDefinition(GS::GroupMedium)->setLabelVisible(true);
        sizeDefinition(GS::GroupPopup)->setLabelVisible(true);
        sizeDefinition(GS::GroupSmall)->setLabelVisible(false);
        break;
    default:
        break;
    }
}

void RibbonButtonControl::actionChanged()
{
    VORLIN_D(RibbonButtonControl);
    if (!d->defaultAction)
        return;
    // Qt derives the icon text from the text when none was set, without the mnemonic mark and the
    // trailing dots: "&Open..." gives "Open". The full text serves only when the icon text is
    // empty. Like the icons below, the label reaches the button with the next sizeChanged.
    d->label = d->defaultAction->iconText().isEmpty() ? d->defaultAction->text() : d->defaultAction->iconText();
    d->largeIcon = d->defaultAction->icon();
    d->smallIcon = d->defaultAction->icon();
}

void RibbonButtonControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    VORLIN_D(RibbonButtonControl);
    RibbonWidgetControl::sizeChanged(size);
    if (!d->button)
        return;
    // This has to come before the switch: setDefaultAction copies the action's text and icon into
    // the button and would overwrite what is chosen for this size. The comparison avoids repeating
    // that copy at each size change.
    if (d->defaultAction && d->button->defaultAction() != d->defaultAction)
        d->button->setDefaultAction(d->defaultAction);
    const RibbonControlSizeDefinition *def = sizeDefinition(size);
    const bool label = def->isLabelVisible();
    switch (def->imageSize()) {
    case GS::ImageLarge:
        d->button->setLargeIcon(true);
        d->button->setIcon(d->largeIcon);
        d->button->setToolButtonStyle(label ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        // With the label hidden the button keeps its earlier text, which the icon-only style does
        // not show.
        if (label)
            d->button->setText(d->label);
        d->button->setWordWrap(def->wordWrap());
        break;
    case GS::ImageSmall:
        d->button->setLargeIcon(false);
        d->button->setIcon(d->smallIcon);
        d->button->setToolButtonStyle(label ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        if (label)
            d->button->setText(d->label);
        d->button->setWordWrap(false);
        break;
    case GS::ImageNone:
        d->button->setLargeIcon(false);
        d->button->setIcon(QIcon());
        d->button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        d->button->setText(d->label);
        d->button->setWordWrap(false);
        break;
    // An image size not handled above leaves the button as it was and skips the call to changed.
    default:
        return;
    }
    // The large-icon flag and the icon take effect at the next cache drop.
    d->button->changed();
}

QSize RibbonButtonControl::sizeHint() const
{
    const RibbonButtonControlPrivate *d = vln_d_func();
    QSize size = RibbonWidgetControl::sizeHint();
    RibbonBar *bar = d->ribbonBar();
    if (!d->button || !bar)
        return size;
    const Qt::ToolButtonStyle style = d->button->toolButtonStyle();
    // Replaces the height of the hint by whole ribbon rows, so that buttons line up with their
    // neighbours; the width stays. With rows of 22 pixels and 3 rows, a large button is 66 high
    // and a one-row button 22. Without a ribbon bar the content's own height remains.
    if (d->button->isLargeIcon() && (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonTextUnderIcon))
        size.setHeight(bar->rowItemHeight() * bar->rowItemCount());
    else if (style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonTextOnly || style == Qt::ToolButtonTextBesideIcon)
        size.setHeight(bar->rowItemHeight());
    return size;
}

bool RibbonButtonControl::event(QEvent *event)
{
    const bool result = RibbonWidgetControl::event(event);
    // Runs after the base class has handled the event. Applying the current size again sets the
    // icon, text and style once more and ends in changed, which drops what the button cached for
    // the old font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeChanged(currentSize());
    return result;
}

// -- RibbonColumnBreakControl ------------------------------------------------------------------------------

RibbonColumnBreakControl::RibbonColumnBreakControl(RibbonGroup *parent)
    : RibbonWidgetControl(*new RibbonColumnBreakControlPrivate, parent, true)
{
    vln_d_func()->kind = RibbonControlPrivate::ColumnBreakKind;
    // The font counts for the layout too: sizeHint adds its height to the width of the break when
    // there is a text.
    QFont font = QApplication::font("QMenuBar");
    font.setPointSizeF(font.pointSizeF() * 0.8);
    setFont(font);
}

RibbonColumnBreakControl::~RibbonColumnBreakControl()
{
}

Qt::Alignment RibbonColumnBreakControl::alignmentText() const
{
    return vln_d_func()->textAlignment;
}

void RibbonColumnBreakControl::setAlignmentText(Qt::Alignment alignment)
{
    VORLIN_D(RibbonColumnBreakControl);
    // Accepts exactly one of these three flags. A combination such as AlignTop | AlignLeft, or a
    // horizontal flag alone, leaves the earlier alignment in place.
    if (alignment == Qt::AlignTop || alignment == Qt::AlignBottom || alignment == Qt::AlignVCenter)
        d->textAlignment = alignment;
    update();
}

void RibbonColumnBreakControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    // Goes past RibbonWidgetControl straight to RibbonControl: a break paints no caption of that
    // class, so the label flag has no use here.
    RibbonControl::sizeChanged(size);
}

// Shared by sizeHint and paintEvent, so the text that is measured is also the text the style
// receives. Without a default action the text stays empty.
static void initColumnBreakOption(const RibbonColumnBreakControl *control, QStyleOptionGroupBox *option)
{
    option->initFrom(control);
    // For a tool bar separator this flag describes the bar, not the line: a horizontal bar gets a
    // vertical line.
    option->state |= QStyle::State_Horizontal;
    option->textAlignment = control->alignmentText();
    if (QAction *action = control->defaultAction())
        option->text = action->text();
}

QSize RibbonColumnBreakControl::sizeHint() const
{
    const RibbonColumnBreakControlPrivate *d = vln_d_func();
    RibbonBar *bar = d->ribbonBar();
    if (!bar)
        return QWidget::sizeHint();
    QStyleOptionGroupBox option;
    initColumnBreakOption(this, &option);
    int width = style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, d->parentGroup);
    // One line height is added, not the length of the text: with a separator extent of 6 and a
    // font height of 14 the break is 20 wide, however long the text is.
    if (!option.text.isEmpty())
        width += option.fontMetrics.height();
    return QSize(width, bar->rowItemHeight() * bar->rowItemCount());
}

void RibbonColumnBreakControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initColumnBreakOption(this, &option);
    // The style is given the group as its widget, as in sizeHint, so a style that looks at the
    // widget decides alike when measuring and when painting.
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, vln_d_func()->parentGroup);
}

// -- wrappers of standard widgets --------------------------------------------------------------------------

template <typename W>
static W *contentAs(const RibbonWidgetControl *control)
{
    // Gives null when the content is gone or is a widget of another type, so callers of the widget
    // functions below have to be ready for null.
    return qobject_cast<W *>(control->contentWidget());
}

RibbonLabelControl::RibbonLabelControl(RibbonGroup *parent)
    : RibbonLabelControl(QString(), parent)
{
}

RibbonLabelControl::RibbonLabelControl(const QString &text, RibbonGroup *parent)
    : RibbonWidgetControl(parent, true)
{
    // The widget is created as a child of the control already, so setContentWidget finds the right
    // parent and has no old content to delete.
    setContentWidget(new QLabel(text, this));
}

QLabel *RibbonLabelControl::widget() const { return contentAs<QLabel>(this); }

// A check box carries its own text, as the label and the radio button do, so the caption of the
// action is switched off with "true".
RibbonCheckBoxControl::RibbonCheckBoxControl(const QString &text, RibbonGroup *parent)
    : RibbonWidgetControl(parent, true)
{
    setContentWidget(new QCheckBox(text, this));
}

QCheckBox *RibbonCheckBoxControl::widget() const { return contentAs<QCheckBox>(this); }

RibbonRadioButtonControl::RibbonRadioButtonControl(const QString &text, RibbonGroup *parent)
    : RibbonWidgetControl(parent, true)
{
    setContentWidget(new QRadioButton(text, this));
}

QRadioButton *RibbonRadioButtonControl::widget() const { return contentAs<QRadioButton>(this); }

// The "false" turns the caption on: an input field has no label of its own, so the action's icon
// and text are painted beside it. The other input fields below do the same.
RibbonFontComboBoxControl::RibbonFontComboBoxControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QFontComboBox(this));
}

QFontComboBox *RibbonFontComboBoxControl::widget() const { return contentAs<QFontComboBox>(this); }

RibbonLineEditControl::RibbonLineEditControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QLineEdit(this));
}

QLineEdit *RibbonLineEditControl::widget() const { return contentAs<QLineEdit>(this); }

RibbonComboBoxControl::RibbonComboBoxControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QComboBox(this));
}

QComboBox *RibbonComboBoxControl::widget() const { return contentAs<QComboBox>(this); }

RibbonSpinBoxControl::RibbonSpinBoxControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QSpinBox(this));
}

QSpinBox *RibbonSpinBoxControl::widget() const { return contentAs<QSpinBox>(this); }

RibbonDoubleSpinBoxControl::RibbonDoubleSpinBoxControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QDoubleSpinBox(this));
}

QDoubleSpinBox *RibbonDoubleSpinBoxControl::widget() const { return contentAs<QDoubleSpinBox>(this); }

// No caption here: even with a default action the slider gets the whole width of the control. The
// slider pane is set up the same way.
RibbonSliderControl::RibbonSliderControl(Qt::Orientation orientation, RibbonGroup *parent)
    : RibbonWidgetControl(parent, true)
{
    setContentWidget(new QSlider(orientation, this));
}

QSlider *RibbonSliderControl::widget() const { return contentAs<QSlider>(this); }

RibbonSliderPaneControl::RibbonSliderPaneControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, true)
{
    setContentWidget(new RibbonSliderPane(this));
}

RibbonSliderPane *RibbonSliderPaneControl::widget() const { return contentAs<RibbonSliderPane>(this); }

RibbonDateTimeEditControl::RibbonDateTimeEditControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QDateTimeEdit(this));
}

QDateTimeEdit *RibbonDateTimeEditControl::widget() const { return contentAs<QDateTimeEdit>(this); }

// Answers false when the date-time editor no longer exists, just as the setter then does nothing.
bool RibbonDateTimeEditControl::calendarPopup() const
{
    QDateTimeEdit *edit = widget();
    return edit && edit->calendarPopup();
}

void RibbonDateTimeEditControl::setCalendarPopup(bool enable)
{
    if (QDateTimeEdit *edit = widget())
        edit->setCalendarPopup(enable);
}

RibbonTimeEditControl::RibbonTimeEditControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QTimeEdit(this));
}

QTimeEdit *RibbonTimeEditControl::widget() const { return contentAs<QTimeEdit>(this); }

RibbonDateEditControl::RibbonDateEditControl(RibbonGroup *parent)
    : RibbonWidgetControl(parent, false)
{
    setContentWidget(new QDateEdit(this));
}

QDateEdit *RibbonDateEditControl::widget() const { return contentAs<QDateEdit>(this); }

bool RibbonDateEditControl::calendarPopup() const
{
    QDateEdit *edit = widget();
    return edit && edit->calendarPopup();
}

void RibbonDateEditControl::setCalendarPopup(bool enable)
{
    // A request made without an editor is dropped, not remembered for a later one.
    if (QDateEdit *edit = widget())
        edit->setCalendarPopup(enable);
}

// -- RibbonGalleryControl ----------------------------------------------------------------------------------

RibbonGalleryControl::RibbonGalleryControl(RibbonGroup *parent, RibbonGallery *gallery)
    : RibbonWidgetControl(parent, true)
{
    setContentsMargins(3, 3);
    struct Counts {
        GS::GroupSize size;
        int minimum;
        int maximum;
    };
    // Only the medium size leaves room for stepping, from 3 to 5 columns. In the other sizes
    // listed the minimum equals the maximum, so adjustCurrentSize finds no step there and asks the
    // base class.
    static const Counts counts[] = {
        {GS::GroupLarge, 6, 6}, {GS::GroupMedium, 3, 5}, {GS::GroupSmall, 2, 2}, {GS::GroupPopup, 6, 6}};
    for (const Counts &c : counts) {
        sizeDefinition(c.size)->setMinimumItemCount(c.minimum);
        sizeDefinition(c.size)->setMaximumItemCount(c.maximum);
    }
    // Hidden in the overflow size by default; the application can make it visible or give it an
    // item count, which sizeChanged looks at.
    sizeDefinition(GS::GroupSimplifiedOverflow)->setVisible(false);
    // A gallery passed in becomes a child of this control through setContentWidget, and from then
    // on is deleted with it.
    if (!gallery)
        gallery = new RibbonGallery(this);
    setContentWidget(gallery);
    // Starts from an empty rectangle; the real geometry comes with resizeEvent, which updates the
    // layout again.
    gallery->setGeometry(0, 0, 0, 0);
    gallery->updateLayout();
}

RibbonGalleryControl::~RibbonGalleryControl()
{
}

RibbonGallery *RibbonGalleryControl::widget() const { return contentAs<RibbonGallery>(this); }

// Takes only the vertical margins and hides the four-argument function of QWidget. The left margin
// is written to both sides, so a different right margin set before is lost.
void RibbonGalleryControl::setContentsMargins(int top, int bottom)
{
    setMargins(margin(), top, margin(), bottom);
}

QSize RibbonGalleryControl::sizeHint() const
{
    QSize size = RibbonWidgetControl::sizeHint();
    if (!widget() || !parentGroup())
        return size;
    if (RibbonBar *bar = static_cast<const RibbonControl *>(this)->vln_d_func()->ribbonBar())
        size.setHeight(bar->rowItemHeight() * bar->rowItemCount());
    // The minimum is applied last and wins: a height of 66 with a maximum of 60 and a minimum of
    // 64 becomes 60 and then 64.
    return size.boundedTo(maximumSize()).expandedTo(minimumSize());
}

// Tries to change the number of columns first; the base class decides only when the columns cannot
// move.
bool RibbonGalleryControl::adjustCurrentSize(bool expand)
{
    RibbonGallery *gallery = widget();
    const GS::GroupSize size = currentSize();
    const RibbonControlSizeDefinition *definition = sizeDefinition(size);
    if (gallery && size == GS::GroupSimplifiedOverflow && definition->isVisible()
        && definition->minimumItemCount() != -1) {
        gallery->setColumnCount(definition->minimumItemCount());
        return true;
    }
    // Columns of items without width change nothing one could see.
    if (gallery && gallery->itemSizeHint().width() > 0) {
        const int columns = gallery->columnCount();
        // The counts come from the application: stepping stays between -1 (no count) and 1024 columns,
        // so hostile limits cannot keep the fitting stepping for ever.
        const qint64 step = qint64(columns) + (expand ? 1 : -1);
        // With limits of 3 and 5, expanding from 4 gives 5; the next step asks for 6, is held at 5
        // and changes nothing. The minimum is applied after the maximum, so it wins if the two are
        // set the wrong way round. The 64-bit sum cannot overflow, even at the largest int.
        const qint64 next = qMax(qMin(step, qint64(definition->maximumItemCount())),
                                 qint64(definition->minimumItemCount()));
        gallery->setColumnCount(int(qBound(qint64(-1), next, qint64(1024))));
        // The count is read back from the gallery, so a request that leaves it unchanged is not
        // reported as progress.
        if (gallery->columnCount() != columns)
            return true;
    }
    return RibbonWidgetControl::adjustCurrentSize(expand);
}

void RibbonGalleryControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    if (size == GS::GroupSimplifiedOverflow) {
        const RibbonControlSizeDefinition *overflow = sizeDefinition(size);
        // A gallery given a place in the overflow size keeps its place in the row instead.
        if (overflow->minimumItemCount() != -1 || overflow->isVisible())
            size = GS::GroupSimplified;
    }
    if (RibbonGallery *gallery = widget()) {
        const RibbonControlSizeDefinition *definition = sizeDefinition(size);
        // The stored size: normalising it here would call back into this function.
        const bool shrinking = static_cast<const RibbonControl *>(this)->vln_d_func()->currentSize < size;
        // Starts at the end from which adjustCurrentSize can go on: shrinking to medium begins
        // with 5 columns and can step down to 3, growing to medium begins with 3 and can step up
        // to 5. The comparison needs the size values to be ordered from larger to smaller.
        gallery->setColumnCount(shrinking ? definition->maximumItemCount() : definition->minimumItemCount());
    }
    // Passes on the size as replaced above, so the label flag is also read from the simplified
    // definition.
    RibbonWidgetControl::sizeChanged(size);
}

void RibbonGalleryControl::resizeEvent(QResizeEvent *event)
{
    // The base class has to place the gallery first, because updateLayout is to work with the new
    // geometry.
    RibbonWidgetControl::resizeEvent(event);
    if (RibbonGallery *gallery = widget())
        gallery->updateLayout();
}

VORLIN_END_NAMESPACE
