#include "backstage/RibbonBackstageButton.h"
#include "backstage/RibbonBackstageButton_p.h"

#include <cmath>

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyleOption>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

VORLIN_BEGIN_NAMESPACE

RibbonBackstageButtonPrivate::RibbonBackstageButtonPrivate(RibbonBackstageButton *button)
    : vln_q_ptr(button), textDocument(new QTextDocument(button))
{
}

void RibbonBackstageButtonPrivate::updateTextLayout()
{
    VORLIN_Q(RibbonBackstageButton);
    QStyleOptionToolButton option;
    q->initStyleOption(&option);
    textDocument->setPlainText(option.text);
    textDocument->setDefaultFont(option.font);
    QTextOption textOption = textDocument->defaultTextOption();
    textOption.setAlignment((textOption.alignment() & ~Qt::AlignLeft) | Qt::AlignHCenter | Qt::AlignTop);
    textOption.setWrapMode(QTextOption::WordWrap);
    textDocument->setDefaultTextOption(textOption);
    textDocument->setDocumentMargin(0);
    // The style wraps the text to the button's width when it paints; a new
    // layout measures the text unwrapped again.
    textDocument->setTextWidth(-1);
    textDirty = false;
}

// The icon's side on screen, or the style's large icon size without an icon.
int RibbonBackstageButtonPrivate::iconExtent() const
{
    const RibbonBackstageButton *q = vln_q_func();
    if (q->icon().isNull())
        return q->style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, q);
    const QSize actual = q->icon().actualSize(q->iconSize(), QIcon::Normal, QIcon::Off);
    return vln_DPIScaled(actual.width(), q);
}

RibbonBackstageButton::RibbonBackstageButton(QWidget *parent)
    : QToolButton(parent), vln_d_ptr(new RibbonBackstageButtonPrivate(this))
{
}

RibbonBackstageButton::~RibbonBackstageButton() { delete vln_d_ptr; }

bool RibbonBackstageButton::tabStyle() const { return vln_d_func()->tabStyle; }

void RibbonBackstageButton::setTabStyle(bool tabStyle)
{
    vln_d_func()->tabStyle = tabStyle;
    update();
}

QSize RibbonBackstageButton::sizeHint() const
{
    RibbonBackstageButtonPrivate *d = const_cast<RibbonBackstageButtonPrivate *>(vln_d_func());
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Qt fills an icon-less button's option as text-only; the button's own
    // style decides here, so that an icon-less text-under-icon button still
    // reserves the large icon space and width.
    const Qt::ToolButtonStyle buttonStyle = toolButtonStyle();
    if (buttonStyle != Qt::ToolButtonTextOnly && buttonStyle != Qt::ToolButtonTextUnderIcon)
        return QToolButton::sizeHint();
    // setText sends the button no event: a changed text is caught here, or the
    // button would keep its old text and size.
    // A paint leaves the document wrapped to the button's width: the measure is of the text unwrapped.
    if (d->textDirty || d->textDocument->toPlainText() != option.text || d->textDocument->textWidth() >= 0)
        d->updateTextLayout();
    const QSize doc = d->textDocument->size().toSize();
    const int lineHeight = fontMetrics().height();
    const int lines = lineHeight > 0 ? doc.height() / lineHeight : 0;
    const int textHeight = lines == 1 ? 2 * doc.height() : doc.height();
    const int f = option.fontMetrics.height();
    // The style wraps the text to the button's width less a margin of 2 (scaled) on each side, and a
    // fraction of a pixel short already breaks the longest line: the text's width is rounded up and
    // the margins are added, or the style would wrap and clip it.
    const int textWidth = doc.width() < 0
            ? -1
            : int(std::ceil(d->textDocument->idealWidth())) + 2 * vln_DPIScaled(2, this);
    if (buttonStyle == Qt::ToolButtonTextOnly) {
        const int large = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
        return QSize(textWidth, large + textHeight + f / 2);
    }
    const int a = d->iconExtent();
    return QSize(qMax(a, textWidth), a + textHeight + f / 2);
}

QSize RibbonBackstageButton::minimumSizeHint() const { return sizeHint(); }

bool RibbonBackstageButton::event(QEvent *event)
{
    VORLIN_D(RibbonBackstageButton);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        d->textDirty = true;
        break;
    default:
        break;
    }
    return QToolButton::event(event);
}

void RibbonBackstageButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    VORLIN_D(RibbonBackstageButton);
    QPainter painter(this);
    BackstageButtonStyleOption option;
    initStyleOption(&option);
    if (d->textDirty || d->textDocument->toPlainText() != option.text)
        d->updateTextLayout();
    const int s = d->iconExtent();
    option.iconSize = QSize(s, s);
    option.tabStyle = d->tabStyle;
    option.document = d->textDocument;
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_RibbonBackstageButton), &option, &painter, this);
}

VORLIN_END_NAMESPACE
