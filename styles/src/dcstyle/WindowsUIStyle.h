/*
 * Declares a DCStyle with a light and a dark theme, selected through the theme property.
 */
#ifndef VORLIN_WINDOWSUISTYLE_H
#define VORLIN_WINDOWSUISTYLE_H

#include <VorlinStyle/DCStyle.h>

VORLIN_BEGIN_NAMESPACE

class WindowsUIStylePrivate;

class VORLIN_STYLE_EXPORT WindowsUIStyle : public DCStyle
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme)
public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    WindowsUIStyle();

    Theme theme() const;
    void setTheme(Theme theme);

protected:
    /* Derived styles use this to supply a private object that extends WindowsUIStylePrivate. */
    explicit WindowsUIStyle(WindowsUIStylePrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(WindowsUIStyle)
    Q_DISABLE_COPY(WindowsUIStyle)
};

VORLIN_END_NAMESPACE

#endif
