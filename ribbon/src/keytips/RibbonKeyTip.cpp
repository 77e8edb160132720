/*
 * Shows a small key label and decides which keys a whole level of labels gets. A label's state
 * lives in one private object that the accessors read and write; painting hands the text and
 * enabled state to the style, and a resize rebuilds the rounded window mask. vln_completeKeyTips
 * works on a list in two passes: it fills empty texts from the fixed text, the mnemonic or the
 * caption's first character, then lengthens one-character texts that share their first character.
 * The second pass compares the texts set by the first, so the order is fixed.
 */
#include "keytips/RibbonKeyTip_p.h"

#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "ribbonbar/RibbonBar.h"

VORLIN_BEGIN_NAMESPACE

RibbonKeyTip::RibbonKeyTip(RibbonBar *bar, QWidget *owner, const QString &caption, const QPoint &anchor, int alignment,
        bool enabled, QAction *action)
    : QFrame(bar, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassGraphicsProxyWidget),
      vln_d_ptr(new RibbonKeyTipPrivate)
{
    VORLIN_D(RibbonKeyTip);
    d->vln_q_ptr = this;
    d->bar = bar;
    d->owner = owner;
    d->caption = caption;
    d->anchor = anchor;
    d->alignment = alignment;
    d->enabled = enabled;
    d->action = action;
    setFocusPolicy(Qt::NoFocus);
    // The class has no setter for this flag, so a label created disabled stays that way and is
    // shown at half opacity.
    if (!enabled) {
        setEnabled(false);
        setWindowOpacity(0.5);
    }
}

RibbonKeyTip::~RibbonKeyTip()
{
    delete vln_d_ptr;
}

QString RibbonKeyTip::text() const
{
    return vln_d_func()->text;
}

// Repaints because paintEvent draws this text; the other setters only store their value.
void RibbonKeyTip::setText(const QString &text)
{
    vln_d_func()->text = text;
    update();
}

QString RibbonKeyTip::caption() const
{
    return vln_d_func()->caption;
}
void RibbonKeyTip::setCaption(const QString &caption)
{
    vln_d_func()->caption = caption;
}
QString RibbonKeyTip::fixedText() const
{
    return vln_d_func()->fixedText;
}
void RibbonKeyTip::setFixedText(const QString &text)
{
    vln_d_func()->fixedText = text;
}
// The owner, like the action and the bar, is held in a QPointer, so this returns null once that
// object has been destroyed.
QWidget *RibbonKeyTip::owner() const
{
    return vln_d_func()->owner;
}
QAction *RibbonKeyTip::action() const
{
    return vln_d_func()->action;
}
RibbonBar *RibbonKeyTip::ribbonBar() const
{
    return vln_d_func()->bar;
}
QPoint RibbonKeyTip::anchor() const
{
    return vln_d_func()->anchor;
}
void RibbonKeyTip::setAnchor(const QPoint &anchor)
{
    vln_d_func()->anchor = anchor;
}
int RibbonKeyTip::alignment() const
{
    return vln_d_func()->alignment;
}
bool RibbonKeyTip::isTipEnabled() const
{
    return vln_d_func()->enabled;
}
bool RibbonKeyTip::isTipVisible() const
{
    return vln_d_func()->visible;
}
// Only records the flag; the widget is neither shown nor hidden here.
void RibbonKeyTip::setTipVisible(bool visible)
{
    vln_d_func()->visible = visible;
}
bool RibbonKeyTip::hasText() const
{
    return vln_d_func()->hasText;
}
// Kept apart from the text itself: setText leaves this flag alone.
void RibbonKeyTip::setHasText(bool hasText)
{
    vln_d_func()->hasText = hasText;
}

void RibbonKeyTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TextStyleOption option;
    option.initFrom(this);
    option.text = vln_d_func()->text;
    // The label's own flag decides the drawn state, overriding whatever initFrom took from the
    // widget.
    if (vln_d_func()->enabled)
        option.state |= QStyle::State_Enabled;
    else
        option.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_RibbonKeyTip), &option, &painter, this);
}

// Cuts the window to a rounded rectangle: color0 pixels of the mask are clipped away and color1
// pixels stay. The mask has the size of the widget, so it is rebuilt on each resize.
void RibbonKeyTip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    const qreal radius = vln_DPIScaled(2, this);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size())), radius, radius);
    // The painter must release the bitmap before it is used as the mask.
    painter.end();
    setMask(mask);
}

// -- texts -------------------------------------------------------------------------------------------------

QString vln_keyTipMnemonic(const QString &text)
{
    // Stopping one short of the end means a trailing '&' gives no mnemonic. For "A&&B&c" the pair
    // at 1 and 2 is skipped as a literal ampersand, and the '&' at 4 yields "C".
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return QString(text.at(i + 1)).toUpper();
    }
    return QString();
}

// Second characters for clashing one-character tips after the caption has none left. Digits first,
// then letters, so that every clashing tip of a level stays reachable.
static const char keyTipSpareCharacters[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Tries the first letters of later words, then the remaining caption, then the spare characters,
// and returns a null QChar when all are used. With first 'P', "PASTE SPECIAL" gives 'S' and
// "PASTE" gives 'A'.
static QChar secondCharacter(const QString &text, QChar first, const QString &used)
{
    // Typed keys arrive upper-cased, so only upper-case characters can be reached.
    const QString caption = text.toUpper();
    for (int i = 1; i < caption.size(); ++i) {
        if (caption.at(i - 1) == QLatin1Char(' ') && !used.contains(caption.at(i)))
            return caption.at(i);
    }
    // Steps over a leading '&' and then the first key, so that key is not simply doubled. Only the
    // start is checked: "CU&T" with first 'T' begins at 'C'.
    int start = 0;
    if (start < caption.size() && caption.at(start) == QLatin1Char('&'))
        ++start;
    if (start < caption.size() && caption.at(start) == first)
        ++start;
    for (int i = start; i < caption.size(); ++i) {
        if (!used.contains(caption.at(i)))
            return caption.at(i);
    }
    for (const char *c = keyTipSpareCharacters; *c; ++c) {
        if (!used.contains(QLatin1Char(*c)))
            return QLatin1Char(*c);
    }
    return QChar();
}

// The list is changed in place: labels without text and caption are taken out and scheduled for
// deletion, so the caller may get back a shorter list.
void vln_completeKeyTips(QList<RibbonKeyTip *> &tips)
{
    // Runs from the back so that removeAt does not shift entries still to be visited. A label that
    // already has a text is left as it is.
    for (int i = int(tips.size()) - 1; i >= 0; --i) {
        RibbonKeyTip *tip = tips.at(i);
        if (!tip->text().isEmpty())
            continue;
        // Checked before the fixed text, so a label with a fixed text but no caption is dropped
        // too. Deletion waits for the event loop; hiding takes effect now.
        if (tip->caption().isEmpty()) {
            tips.removeAt(i);
            tip->hide();
            tip->deleteLater();
            continue;
        }
        const QString caption = tip->caption().toUpper();
        tip->setCaption(caption);
        if (!tip->fixedText().isEmpty())
            tip->setText(tip->fixedText());
        else if (const QString mnemonic = vln_keyTipMnemonic(caption); !mnemonic.isEmpty())
            tip->setText(mnemonic);
        else
            tip->setText(caption.left(1));
    }

    QList<RibbonKeyTip *> clash;
    QString used;
    // Groups labels by first character. "Paste", "Page" and "Print" all start as "P" and become
    // "PA", "PG" and "PR", because each chosen character joins the used ones before the next label
    // is handled.
    for (int i = 0; i < tips.size(); ++i) {
        const QString text = tips.at(i)->text();
        if (text.isEmpty())
            continue;
        const QChar first = text.at(0);
        clash.clear();
        clash.append(tips.at(i));
        for (int j = i + 1; j < tips.size(); ++j) {
            if (tips.at(j)->text().startsWith(first))
                clash.append(tips.at(j));
        }
        if (clash.size() < 2)
            continue;
        // Every second character already taken in this group counts as used, the first tip's too, so
        // that no two tips of the level end up with the same keys.
        used = QStringLiteral("& ");
        for (RibbonKeyTip *tip : clash) {
            if (tip->text().size() == 2)
                used += tip->text().at(1);
        }
        for (RibbonKeyTip *tip : clash) {
            // Only one-character texts are lengthened; longer ones, such as fixed texts, stay as
            // given.
            if (tip->text().size() != 1)
                continue;
            const QChar second = secondCharacter(tip->caption(), first, used);
            if (second.isNull())
                continue;
            tip->setText(tip->text() + second);
            used += second;
        }
    }
}

VORLIN_END_NAMESPACE
