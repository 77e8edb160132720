/*
 * Draws a button and a combo box as plain text links. Both classes build their display string in
 * paintText and hand it to the same helpers for measuring and painting, so the size hint and the
 * painted text agree on string and font. The link colour lives in the widget's palette as
 * ButtonText, where paintLink reads it back.
 */
#include "widgets/TextLinkButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>

#include "widgets/TextLinkButton_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {
// Sets the colour in every group, so the link looks the same when active, inactive or disabled.
void setButtonTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// The font the link is painted in; its size is measured in the same font, or bold text gets cut.
QFont linkFont(const QWidget *widget, bool underline, bool bold)
{
    QFont font = widget->font();
    if (underline)
        font.setUnderline(true);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

QSize linkSizeHint(const QWidget *widget, const QString &text, bool underline, bool bold)
{
    // The 4 extra pixels of width leave a little room around the centred text: a 50 pixel wide
    // text asks for 54.
    return QFontMetrics(linkFont(widget, underline, bold)).boundingRect(text).size() + QSize(4, 0);
}

void setLinkCursor(QWidget *widget, bool pointing)
{
    if (pointing)
        widget->setCursor(Qt::PointingHandCursor);
    else
        widget->unsetCursor();
}

// Nothing else is drawn, so a pressed or focused link looks like an idle one.
void paintLink(QWidget *widget, const QString &text, bool underline, bool bold)
{
    QPainter painter(widget);
    painter.setPen(widget->palette().color(QPalette::ButtonText));
    painter.setFont(linkFont(widget, underline, bold));
    painter.drawText(widget->rect(), Qt::AlignCenter, text);
}
} // namespace

TextLinkButton::TextLinkButton(QWidget *parent) : QAbstractButton(parent), vln_d_ptr(new TextLinkButtonPrivate) { }

TextLinkButton::~TextLinkButton()
{
    delete vln_d_ptr;
}

bool TextLinkButton::isWebStyle() const
{
    return vln_d_func()->webStyle;
}

void TextLinkButton::setWebStyle(bool web)
{
    vln_d_func()->webStyle = web;
    setLinkCursor(this, web);
    updateGeometry();
    update();
}

void TextLinkButton::setTextColor(const QColor &color)
{
    setButtonTextColor(this, color);
}

// A text of Edit is painted as [Edit], or as plain Edit in web style.
QString TextLinkButton::paintText() const
{
    return vln_d_func()->webStyle ? text() : QStringLiteral("[%1]").arg(text());
}

QSize TextLinkButton::sizeHint() const
{
    const bool web = vln_d_func()->webStyle;
    // Web style means underlined and not bold, the bracketed style the reverse. paintEvent must
    // pass the same flags.
    return linkSizeHint(this, paintText(), web, !web);
}

void TextLinkButton::paintEvent(QPaintEvent *)
{
    const bool web = vln_d_func()->webStyle;
    paintLink(this, paintText(), web, !web);
}

TextLinkComboBox::TextLinkComboBox(QWidget *parent) : QComboBox(parent), vln_d_ptr(new TextLinkComboBoxPrivate) { }

TextLinkComboBox::~TextLinkComboBox()
{
    delete vln_d_ptr;
}

bool TextLinkComboBox::useQuotes() const
{
    return vln_d_func()->useQuotes;
}

void TextLinkComboBox::setUseQuotes(bool quotes)
{
    vln_d_func()->useQuotes = quotes;
    setLinkCursor(this, quotes);
    updateGeometry();
    update();
}

void TextLinkComboBox::setTextColor(const QColor &color)
{
    setButtonTextColor(this, color);
}

QString TextLinkComboBox::paintText() const
{
    return vln_d_func()->useQuotes ? QStringLiteral("'%1'").arg(currentText()) : currentText();
}

QSize TextLinkComboBox::sizeHint() const
{
    return linkSizeHint(this, paintText(), vln_d_func()->useQuotes, false);
}

void TextLinkComboBox::showPopup()
{
    // The widget may be only as wide as its current text, so the popup gets a minimum width from
    // the ordinary combo box hint, capped at 250: a hint of 180 gives 180, one of 400 gives 250.
    // The qualified call matters, as the override here measures only the link text.
    if (QWidget *container = view() ? view()->parentWidget() : nullptr)
        container->setMinimumWidth(qMin(QComboBox::sizeHint().width(), 250));
    QComboBox::showPopup();
}

void TextLinkComboBox::paintEvent(QPaintEvent *)
{
    paintLink(this, paintText(), vln_d_func()->useQuotes, false);
}

VORLIN_END_NAMESPACE
