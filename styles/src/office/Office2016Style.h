#ifndef VORLIN_OFFICE2016STYLE_H
#define VORLIN_OFFICE2016STYLE_H

#include <VorlinStyle/OfficeStyle.h>

VORLIN_BEGIN_NAMESPACE

class Office2016StylePrivate;

// Office-like look with the themes Colorful, White, DarkGray and Black.
class VORLIN_STYLE_EXPORT Office2016Style : public OfficeStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    enum Theme { Colorful = 0, White = 1, DarkGray = 2, Black = 3 };
    Q_ENUM(Theme)

    Office2016Style();
    ~Office2016Style() override;

    Theme theme() const;
    void setTheme(Theme theme);

public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    QPixmap standardPixmap(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QIcon standardIcon(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    VORLIN_DECLARE_PRIVATE(Office2016Style)
    Q_DISABLE_COPY(Office2016Style)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICE2016STYLE_H
