/*
 * Declares a button and a combo box that look like text links. Each keeps its style flag in a
 * small private object that it owns, and changing that flag alters the painted text, the font, the
 * cursor and the size hint together.
 */
#ifndef VORLIN_TEXTLINKBUTTON_H
#define VORLIN_TEXTLINKBUTTON_H

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class TextLinkButtonPrivate;
class TextLinkComboBoxPrivate;

// A button drawn as a bold bracketed word, or as an underlined web-style link.
class VORLIN_BASE_EXPORT TextLinkButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TextLinkButton(QWidget *parent = nullptr);
    ~TextLinkButton() override;

    bool isWebStyle() const;
    void setWebStyle(bool web);
    void setTextColor(const QColor &color);
    // The string as it appears on screen, with brackets if any; text() stays without them.
    QString paintText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

    TextLinkButtonPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(TextLinkButton)
    Q_DISABLE_COPY(TextLinkButton)
};

// A combo box drawn only as its current text, optionally quoted and underlined.
class VORLIN_BASE_EXPORT TextLinkComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TextLinkComboBox(QWidget *parent = nullptr);
    ~TextLinkComboBox() override;

    bool useQuotes() const;
    void setUseQuotes(bool quotes);
    void setTextColor(const QColor &color);
    // The quotes are added for display only, so compare or store currentText() instead.
    QString paintText() const;
    QSize sizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

    TextLinkComboBoxPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(TextLinkComboBox)
    Q_DISABLE_COPY(TextLinkComboBox)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TEXTLINKBUTTON_H
