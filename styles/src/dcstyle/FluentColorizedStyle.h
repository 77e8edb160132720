/*
 * Declares a Microsoft365Style variant whose colours can be chosen as a set through the theme or
 * changed singly through the slots. The two polish overrides are where the style takes part in
 * preparing palettes and widgets.
 */
#ifndef VORLIN_FLUENTCOLORIZEDSTYLE_H
#define VORLIN_FLUENTCOLORIZEDSTYLE_H

#include <QtGui/QColor>
#include <VorlinStyle/Microsoft365Style.h>

VORLIN_BEGIN_NAMESPACE

class FluentColorizedStylePrivate;

// The Microsoft365 design with nine application colours taken from a colour set
// or set one by one; they reach the drawing through the widget palettes.
class VORLIN_STYLE_EXPORT FluentColorizedStyle : public Microsoft365Style
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    // This is a separate type from Microsoft365Style::Theme and hides it. Only Light (0) and Dark
    // (1) have counterparts there, so the other values must not be cast to the base enum.
    enum Theme { Light = 0, Dark = 1, Blue = 2, LightBlue = 3, Red = 4, Custom = 5 };
    Q_ENUM(Theme)

    FluentColorizedStyle();

    Theme theme() const;
    void setTheme(Theme theme);

    QColor windowColor() const;
    QColor windowTextColor() const;
    QColor materialColor() const;
    QColor tileMenuColor() const;
    QColor menuColor() const;
    QColor linkColor() const;
    QColor itemColor() const;
    QColor itemTextColor() const;
    QColor captionColor() const;

    void polish(QPalette &palette) override;
    // Overriding polish hides the inherited overloads; the using declaration below makes them
    // callable again.
    void polish(QWidget *widget) override;
    using Microsoft365Style::polish;

public Q_SLOTS:
    void setWindowColor(const QColor &color);
    void setWindowTextColor(const QColor &color);
    void setMaterialColor(const QColor &color);
    void setTileMenuColor(const QColor &color);
    void setMenuColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setItemColor(const QColor &color);
    void setItemTextColor(const QColor &color);
    void setCaptionColor(const QColor &color);

private:
    // The member pointer selects which colour of the private object to change, so one function can
    // serve several setters.
    void setColor(QColor FluentColorizedStylePrivate::*field, const QColor &color);
    VORLIN_DECLARE_PRIVATE(FluentColorizedStyle)
    Q_DISABLE_COPY(FluentColorizedStyle)
};

VORLIN_END_NAMESPACE

#endif
