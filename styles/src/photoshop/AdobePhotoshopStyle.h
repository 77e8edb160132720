/*
 * Declares a painted style whose look is picked from four themes through one property, and which
 * overrides the setup, geometry, size and icon hooks that Qt calls on a style. The chosen theme is
 * kept in the private object.
 */
#ifndef VORLIN_ADOBEPHOTOSHOPSTYLE_H
#define VORLIN_ADOBEPHOTOSHOPSTYLE_H

#include <VorlinBase/CommonStyle.h>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class AdobePhotoshopStylePrivate;

// Flat grey look in four themes, painted in code from the theme's configuration.
class VORLIN_STYLE_EXPORT AdobePhotoshopStyle : public CommonStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    // LightGray is the theme a new style starts with, and its name is also used for numbers
    // outside this list.
    enum Theme { LightGray = 0, Gray = 1, DarkGray = 2, Black = 3 };
    Q_ENUM(Theme)

    AdobePhotoshopStyle();
    ~AdobePhotoshopStyle() override;

    Theme theme() const;
    void setTheme(Theme theme);

    // These two overloads hide the remaining polish of the base, so the using line below them
    // brings it back.
    void polish(QApplication *app) override;
    void polish(QWidget *widget) override;
    using CommonStyle::polish;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *option, const QSize &size,
            const QWidget *widget = nullptr) const override;
    QIcon standardIcon(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    VORLIN_DECLARE_PRIVATE(AdobePhotoshopStyle)
    Q_DISABLE_COPY(AdobePhotoshopStyle)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ADOBEPHOTOSHOPSTYLE_H
