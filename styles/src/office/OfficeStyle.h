/*
 * Declares a style base that holds an accent colour, two on/off options and a popup decoration,
 * and overrides the polish, hint, pixmap, geometry and size hooks of CommonStyle. A program
 * changes the look through the setters, while Qt calls the overrides as widgets are set up,
 * measured and drawn. The state lives in a private object that a derived style hands in through
 * the protected constructor.
 */
#ifndef VORLIN_OFFICESTYLE_H
#define VORLIN_OFFICESTYLE_H

#include <QtGui/QColor>
#include <VorlinBase/CommonStyle.h>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class OfficeStylePrivate;

// Common base of the Office-like painted styles: accent colour and a few appearance options.
class VORLIN_STYLE_EXPORT OfficeStyle : public CommonStyle
{
    Q_OBJECT
    Q_PROPERTY(bool activeTabAccented READ isActiveTabAccented WRITE setActiveTabAccented)
    Q_PROPERTY(bool ignoreMDIWindowTitle READ isMDIWindowTitleIgnored WRITE setMDIWindowTitleIgnored)
public:
    // Fixed underlying type: callers may hand in any int (values outside the table mean Blue).
    enum AccentColor : int { Blue = 0, DarkRed, Green, Lime, Magenta, Orange, Pink, Purple, Red, Teal };
    enum OfficePopupDecoration : int {
        SystemDecoration = 0,
        CompatibleDecoration = 1,
        FlatDecoration = 2,
        MSNDecoration = 3
    };

    ~OfficeStyle() override;

    QColor accentColor() const;
    void setAccentColor(AccentColor accent);
    void setAccentColor(const QColor &color);
    int accentIndexColor() const;

    bool isActiveTabAccented() const;
    void setActiveTabAccented(bool accented);

    bool isMDIWindowTitleIgnored() const;
    void setMDIWindowTitleIgnored(bool ignore);

    OfficePopupDecoration popupDecoration() const;
    void setPopupDecoration(OfficePopupDecoration decoration);

    // The opaque colour of an accent; values outside the table give Blue.
    static QColor accentColorValue(int accent);

public:
    void polish(QWidget *widget) override;
    // Overriding one unpolish overload hides the others of the base, so the using line below makes
    // them callable again. The polish overloads need no such line, because widget, application and
    // palette are all overridden here.
    void unpolish(QWidget *widget) override;
    using CommonStyle::unpolish;
    void polish(QApplication *app) override;
    void polish(QPalette &palette) override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QPixmap standardPixmap(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *option, const QSize &size,
            const QWidget *widget = nullptr) const override;

protected:
    // With this as the only usable constructor, an OfficeStyle can't be created directly; a
    // derived style passes in its private object.
    OfficeStyle(OfficeStylePrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(OfficeStyle)
    Q_DISABLE_COPY(OfficeStyle)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICESTYLE_H
