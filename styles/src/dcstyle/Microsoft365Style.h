/*
 * Declares a DCStyle with a light and a dark theme that other styles can extend.
 */
#ifndef VORLIN_MICROSOFT365STYLE_H
#define VORLIN_MICROSOFT365STYLE_H

#include <VorlinStyle/DCStyle.h>

VORLIN_BEGIN_NAMESPACE

class Microsoft365StylePrivate;

class VORLIN_STYLE_EXPORT Microsoft365Style : public DCStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    Microsoft365Style();

    Theme theme() const;
    void setTheme(Theme theme);

protected:
    /* Lets a derived style pass in its own private object, extending Microsoft365StylePrivate,
       instead of the default one. */
    explicit Microsoft365Style(Microsoft365StylePrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(Microsoft365Style)
    Q_DISABLE_COPY(Microsoft365Style)
};

VORLIN_END_NAMESPACE

#endif
