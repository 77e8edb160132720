#ifndef VORLIN_GRIDLAYOUTSAVEOPTIONS_H
#define VORLIN_GRIDLAYOUTSAVEOPTIONS_H

#include <QtCore/QFlags>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// What a saved grid layout holds beyond its columns and options. GridBase derives from it,
// so the flags read GridBase::SaveFilter and so on; the views take them without knowing GridBase.
class GridLayoutSaveOptions
{
public:
    enum SaveOptionFlag {
        AutoFormatting = 0x01,
        SaveFilter = 0x04,
        SaveFilterHistory = 0x08,
        SaveFindPanel = 0x10,
        SaveSummary = 0x20,
        SaveGridRows = 0x40
    };
    Q_DECLARE_FLAGS(SaveOptions, SaveOptionFlag)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridLayoutSaveOptions::SaveOptions)

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDLAYOUTSAVEOPTIONS_H
