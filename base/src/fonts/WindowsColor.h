/*
 * Names the colours of a fixed palette and makes a QColor from a name, so the result can be used
 * wherever a QColor is expected.
 */
#ifndef VORLIN_WINDOWSCOLOR_H
#define VORLIN_WINDOWSCOLOR_H

#include <QtGui/QColor>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// A colour of the fixed accent palette.
class VORLIN_BASE_EXPORT WindowsColor : public QColor
{
public:
    // The values run without gaps from Black, 0, to Taupe, 65, so a loop from 0 below ColorCount
    // reaches each one.
    enum GlobalColor {
        Black,
        DarkBlue,
        Blue,
        Crimson,
        Orange,
        Brown,
        Cobalt,
        Olive,
        Moss,
        Azure,
        Steel,
        Teal,
        Lime,
        Green,
        Emerald,
        Magenta,
        Purple,
        Plum,
        Violet,
        Charcoal,
        Turquoise,
        Ice,
        Sky,
        Navy,
        Yellow,
        Amber,
        Rust,
        Red,
        Ruby,
        White,
        Ocean,
        Cyan,
        Cornflower,
        Dodger,
        Orchid,
        Fuchsia,
        Indigo,
        Amethyst,
        Wine,
        Raspberry,
        Brick,
        Coral,
        Forest,
        Grass,
        Sapphire,
        Royal,
        Chartreuse,
        Meadow,
        Jade,
        Aqua,
        Cerulean,
        Cobalt2,
        Iris,
        Lavender,
        Pink,
        Crimson2,
        Maroon,
        Scarlet,
        Tangerine,
        Gold,
        Mustard,
        Sienna,
        Sage,
        Slate,
        Mauve,
        Taupe
    };
    // Explicit, so a palette name is not silently converted to a WindowsColor in a call or
    // assignment.
    explicit WindowsColor(GlobalColor color);

    // Written by hand and equal to the number of names above; adding or removing a name means
    // changing it too.
    static constexpr int ColorCount = 66;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_WINDOWSCOLOR_H
