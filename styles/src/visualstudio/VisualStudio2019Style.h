/*
 * Declares a widget style that puts a choice of three themes on top of CommonStyle and overrides
 * its polishing, icons, metrics and content sizes. The painting lives in the private class named
 * by the private-declaration macro.
 */
#ifndef VORLIN_VISUALSTUDIO2019STYLE_H
#define VORLIN_VISUALSTUDIO2019STYLE_H

#include <VorlinBase/CommonStyle.h>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class VisualStudio2019StylePrivate;

// Development-environment look for docking windows, documents and ribbons in three themes.
class VORLIN_STYLE_EXPORT VisualStudio2019Style : public CommonStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    // a fixed underlying type keeps values outside the list valid: they read as the first theme
    enum Theme : int { Blue = 0, Dark = 1, Light = 2 };
    // Registers the enum with Qt's meta-object system, so that the theme property can also be
    // handled by its key names.
    Q_ENUM(Theme)

    VisualStudio2019Style();
    ~VisualStudio2019Style() override;

    Theme theme() const;
    void setTheme(Theme theme);

    // Declaring these two overloads hides the remaining polish overloads of the base, such as the
    // one taking a palette; the using declaration below makes them callable again.
    void polish(QApplication *app) override;
    void polish(QWidget *widget) override;
    using CommonStyle::polish;

    QIcon standardIcon(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QPixmap standardPixmap(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
            const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *option, const QSize &size,
            const QWidget *widget = nullptr) const override;

private:
    VORLIN_DECLARE_PRIVATE(VisualStudio2019Style)
    Q_DISABLE_COPY(VisualStudio2019Style)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_VISUALSTUDIO2019STYLE_H
