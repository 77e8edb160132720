/*
 * Holds the style flag of each link widget; both start in the plain, non-underlined style.
 */
#ifndef VORLIN_TEXTLINKBUTTON_P_H
#define VORLIN_TEXTLINKBUTTON_P_H

#include "widgets/TextLinkButton.h"

VORLIN_BEGIN_NAMESPACE

class TextLinkButtonPrivate
{
public:
    bool webStyle = false;
};

class TextLinkComboBoxPrivate
{
public:
    bool useQuotes = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_TEXTLINKBUTTON_P_H
