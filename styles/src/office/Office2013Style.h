#ifndef VORLIN_OFFICE2013STYLE_H
#define VORLIN_OFFICE2013STYLE_H

#include <VorlinStyle/OfficeStyle.h>

VORLIN_BEGIN_NAMESPACE

class Office2013StylePrivate;

// Flat Office-like look with the themes White, Gray and Dark.
class VORLIN_STYLE_EXPORT Office2013Style : public OfficeStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    enum Theme { White = 0, Gray = 1, Dark = 2 };
    Q_ENUM(Theme)

    Office2013Style();
    ~Office2013Style() override;

    Theme theme() const;
    void setTheme(Theme theme);

public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;

private:
    VORLIN_DECLARE_PRIVATE(Office2013Style)
    Q_DISABLE_COPY(Office2013Style)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICE2013STYLE_H
