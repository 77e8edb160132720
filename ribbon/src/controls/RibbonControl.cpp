#include "controls/RibbonControl_p.h"

#include "group/RibbonGroup.h"
#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

using GS = RibbonControlSizeDefinition;

int vln_groupSizeIndex(int size)
{
    switch (size) {
    case GS::GroupLarge: return 0;
    case GS::GroupMedium: return 1;
    case GS::GroupSmall: return 2;
    case GS::GroupPopup: return 3;
    case GS::GroupSimplified: return 4;
    case GS::GroupSimplifiedOverflow: return 5;
    default: return -1;
    }
}

// -- RibbonControlSizeDefinition ---------------------------------------------------------------------------

RibbonControlSizeDefinition::RibbonControlSizeDefinition(RibbonControl *control, GroupSize size)
    : QObject(nullptr), vln_d_ptr(new RibbonControlSizeDefinitionPrivate)
{
    VORLIN_D(RibbonControlSizeDefinition);
    d->control = control;
    // Separators, visibility, enabling, stretching and word wrap are on in every size; small sizes
    // hide the label. Button controls turn stretching off themselves.
    using P = RibbonControlSizeDefinitionPrivate;
    const quint8 common = P::ShowSeparator | P::Visible | P::Enabled | P::Stretchable | P::WordWrap;
    switch (size) {
    case GroupLarge:
        d->imageSize = ImageLarge;
        d->flags = common | P::LabelVisible;
        break;
    case GroupMedium:
    case GroupSimplified:
    case GroupSimplifiedOverflow:
        d->imageSize = ImageSmall;
        d->flags = common | P::LabelVisible;
        break;
    case GroupPopup:
        d->imageSize = ImageLarge;
        d->flags = common | P::LabelVisible | P::Popup;
        break;
    case GroupSmall:
    default:
        d->imageSize = ImageSmall;
        d->flags = common;
        break;
    }
}

RibbonControlSizeDefinition::~RibbonControlSizeDefinition()
{
    delete vln_d_ptr;
}

RibbonControlSizeDefinition::ControlImageSize RibbonControlSizeDefinition::imageSize() const
{
    return ControlImageSize(vln_d_func()->imageSize);
}

// The three look setters re-apply the control's current size so the change shows at once.
void RibbonControlSizeDefinition::setImageSize(ControlImageSize size)
{
    VORLIN_D(RibbonControlSizeDefinition);
    if (d->imageSize == size)
        return;
    d->imageSize = size;
    if (d->control)
        d->control->sizeChanged(d->control->currentSize());
}

bool RibbonControlSizeDefinition::isLabelVisible() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::LabelVisible);
}

void RibbonControlSizeDefinition::setLabelVisible(bool visible)
{
    VORLIN_D(RibbonControlSizeDefinition);
    if (d->set(RibbonControlSizeDefinitionPrivate::LabelVisible, visible) && d->control)
        d->control->sizeChanged(d->control->currentSize());
}

bool RibbonControlSizeDefinition::wordWrap() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::WordWrap);
}

void RibbonControlSizeDefinition::setWordWrap(bool wrap)
{
    VORLIN_D(RibbonControlSizeDefinition);
    if (d->set(RibbonControlSizeDefinitionPrivate::WordWrap, wrap) && d->control)
        d->control->sizeChanged(d->control->currentSize());
}

bool RibbonControlSizeDefinition::isPopup() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::Popup);
}

void RibbonControlSizeDefinition::setPopup(bool popup)
{
    vln_d_func()->set(RibbonControlSizeDefinitionPrivate::Popup, popup);
}

bool RibbonControlSizeDefinition::showSeparator() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::ShowSeparator);
}

void RibbonControlSizeDefinition::setShowSeparator(bool show)
{
    vln_d_func()->set(RibbonControlSizeDefinitionPrivate::ShowSeparator, show);
}

bool RibbonControlSizeDefinition::isVisible() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::Visible);
}

void RibbonControlSizeDefinition::setVisible(bool visible)
{
    vln_d_func()->set(RibbonControlSizeDefinitionPrivate::Visible, visible);
}

bool RibbonControlSizeDefinition::isEnabled() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::Enabled);
}

void RibbonControlSizeDefinition::setEnabled(bool enabled)
{
    vln_d_func()->set(RibbonControlSizeDefinitionPrivate::Enabled, enabled);
}

bool RibbonControlSizeDefinition::isStretchable() const
{
    return vln_d_func()->test(RibbonControlSizeDefinitionPrivate::Stretchable);
}

void RibbonControlSizeDefinition::setStretchable(bool stretchable)
{
    vln_d_func()->set(RibbonControlSizeDefinitionPrivate::Stretchable, stretchable);
}

int RibbonControlSizeDefinition::visualIndex() const
{
    return vln_d_func()->visualIndex;
}

void RibbonControlSizeDefinition::setVisualIndex(int index)
{
    vln_d_func()->visualIndex = index;
}

int RibbonControlSizeDefinition::minimumItemCount() const
{
    return vln_d_func()->minimumItemCount;
}

void RibbonControlSizeDefinition::setMinimumItemCount(int count)
{
    vln_d_func()->minimumItemCount = count;
}

int RibbonControlSizeDefinition::maximumItemCount() const
{
    return vln_d_func()->maximumItemCount;
}

void RibbonControlSizeDefinition::setMaximumItemCount(int count)
{
    vln_d_func()->maximumItemCount = count;
}

// -- RibbonControl -----------------------------------------------------------------------------------------

RibbonControlPrivate::~RibbonControlPrivate()
{
    qDeleteAll(sizeDefinitions);
}

void RibbonControlPrivate::init()
{
    VORLIN_Q(RibbonControl);
    static const GS::GroupSize sizes[] = {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall,
                                          GS::GroupPopup, GS::GroupSimplified, GS::GroupSimplifiedOverflow};
    sizeDefinitions.reserve(6);
    for (GS::GroupSize size : sizes)
        sizeDefinitions.append(new RibbonControlSizeDefinition(q, size));
}

RibbonBar *RibbonControlPrivate::ribbonBar() const
{
    return parentGroup ? parentGroup->ribbonBar() : nullptr;
}

RibbonControl::RibbonControl(RibbonGroup *parent)
    : RibbonControl(*new RibbonControlPrivate, parent)
{
}

RibbonControl::RibbonControl(RibbonControlPrivate &d, RibbonGroup *)
    : QWidget(nullptr), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
    d.init();
}

RibbonControl::~RibbonControl()
{
    VORLIN_D(RibbonControl);
    if (d->parentGroup)
        d->parentGroup->removeControl(this);
    delete vln_d_ptr;
    vln_d_ptr = nullptr;
}

RibbonGroup *RibbonControl::parentGroup() const
{
    return vln_d_func()->parentGroup;
}

QAction *RibbonControl::defaultAction() const
{
    return vln_d_func()->defaultAction;
}

void RibbonControl::setDefaultAction(QAction *action)
{
    VORLIN_D(RibbonControl);
    if (d->defaultAction == action)
        return;
    d->defaultAction = action;
    actionChanged();
}

RibbonControlSizeDefinition *RibbonControl::sizeDefinition(RibbonControlSizeDefinition::GroupSize size) const
{
    const int index = vln_groupSizeIndex(size);
    return vln_d_func()->sizeDefinitions.at(index < 0 ? 0 : index);
}

RibbonControlSizeDefinition::GroupSize RibbonControl::currentSize() const
{
    const RibbonControlPrivate *d = vln_d_func();
    const int stored = d->currentSize;
    int normalised = stored;
    RibbonBar *bar = d->ribbonBar();
    if (bar && bar->simplifiedMode()) {
        if (stored < GS::GroupSimplified)
            normalised = GS::GroupSimplified;
    } else if (stored > GS::GroupPopup) {
        normalised = GS::GroupLarge;
    }
    if (normalised != stored)
        const_cast<RibbonControl *>(this)->sizeChanged(GS::GroupSize(normalised));
    return GS::GroupSize(d->currentSize);
}

bool RibbonControl::adjustCurrentSize(bool expand)
{
    const GS::GroupSize size = currentSize();
    if (size < GS::GroupSimplified)
        return false;
    if (!expand && size == GS::GroupSimplified)
        sizeChanged(GS::GroupSimplifiedOverflow);
    else if (expand && size == GS::GroupSimplifiedOverflow)
        sizeChanged(GS::GroupSimplified);
    return currentSize() != size;
}

void RibbonControl::sizeChanged(RibbonControlSizeDefinition::GroupSize size)
{
    vln_d_func()->currentSize = size;
}

void RibbonControl::actionChanged()
{
}

void RibbonControl::updateLayout()
{
}

void RibbonControl::setDirty()
{
}

QSize RibbonControl::getBoundedSizeHint(const QWidget *widget)
{
    QSize size = widget->sizeHint().expandedTo(widget->minimumSizeHint());
    size = size.expandedTo(widget->minimumSize());
    return size.boundedTo(widget->maximumSize());
}

void RibbonControl::paintEvent(QPaintEvent *)
{
}

VORLIN_END_NAMESPACE
