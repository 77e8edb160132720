/*
 * Holds the overrides a style sheet gives for the look and the sizes of a grid, as variants
 * addressed by slot number. The numbers in Slot are the shared vocabulary: whoever stores a value
 * and whoever reads it meet only through them. Readers such as GridTableViewOptions ask for a slot
 * first and fall back to their own setting when the variant is invalid. The static functions turn
 * border-style keywords, which arrive as plain integers, into pen styles.
 */
#ifndef VORLIN_GRIDSTYLESHEETINFO_H
#define VORLIN_GRIDSTYLESHEETINFO_H

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtGui/QPen>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The values a style sheet gave the grid widget through its qproperty- declarations,
// one slot per property; an unset slot holds an invalid variant.
class VORLIN_GRID_EXPORT GridStyleSheetInfo
{
public:
    // The group colour slots are consecutive, so level 3 lies at 26 + 3 = 29. SlotCount is one
    // past the last slot, 48, and must move along when a slot is added.
    enum Slot {
        SlotFixedSeparatorColor = 0,
        SlotFixedSeparatorWidth = 1,
        SlotFixedSeparatorStyle = 2,
        SlotViewBackgroundColor = 3,
        SlotHeaderHeight = 4,
        SlotHeaderColor = 5,
        SlotHeaderBrush = 6,
        SlotHeaderTextColor = 7,
        SlotHeaderTextFont = 8,
        SlotHeaderTextFontSize = 9,
        SlotHeaderTextFontFamily = 10,
        SlotHeaderBorderColor = 11,
        SlotHeaderBorderSize = 12,
        SlotHeaderBorderStyle = 13,
        SlotSummaryItemHeight = 14,
        SlotSummaryItemTextColor = 15,
        SlotSummaryItemBackgroundColor = 16,
        SlotSummaryItemBorderColor = 17,
        SlotSummaryItemBorderSize = 18,
        SlotSummaryItemBorderStyle = 19,
        SlotSummaryGroupItemHeight = 20,
        SlotSummaryGroupItemTextColor = 21,
        SlotSummaryGroupItemBackgroundColor = 22,
        SlotSummaryGroupItemBorderColor = 23,
        SlotSummaryGroupItemBorderSize = 24,
        SlotSummaryGroupItemBorderStyle = 25,
        SlotGroupColorLevel0 = 26,
        SlotGroupColorLevel1 = 27,
        SlotGroupColorLevel2 = 28,
        SlotGroupColorLevel3 = 29,
        SlotGroupColorLevel4 = 30,
        SlotGroupColorLevel5 = 31,
        SlotGroupColorLevel6 = 32,
        SlotGroupColorLevel7 = 33,
        SlotKeepGroupLevelExpanded = 34,
        SlotColumnAutoWidth = 35,
        SlotRowAutoHeight = 36,
        SlotFocusRowIndicatorIcon = 37,
        SlotSortAscendingIcon = 38,
        SlotSortDescendingIcon = 39,
        SlotFilterToolIcon = 40,
        SlotFilterToolBoldIcon = 41,
        SlotColumnMenuToolIcon = 42,
        SlotEditorPopupOkIcon = 43,
        SlotEditorPopupCancelIcon = 44,
        SlotEditorPopupCrossIcon = 45,
        SlotGridLineWidth = 46,
        SlotColumnHeight = 47,
        SlotCellHeight = 48,
        SlotCount = 49
    };

    GridStyleSheetInfo();
    virtual ~GridStyleSheetInfo();

    QVariant value(int slot) const;
    void setValue(int slot, const QVariant &value);
    // Validity decides, not the content: a stored false or 0 is still a valid variant and counts
    // as set.
    bool isSet(int slot) const { return value(slot).isValid(); }
    void clear();

    // Pen style of a border-style keyword value delivered by the style-sheet engine.
    static Qt::PenStyle penStyle(int borderStyle);
    // The value the style-sheet engine of this Qt delivers for the keyword solid.
    static int solidBorderStyleValue();

private:
    // Variants rather than typed fields, since colours, sizes, fonts and icons share one index.
    QList<QVariant> m_values;
    Q_DISABLE_COPY(GridStyleSheetInfo)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDSTYLESHEETINFO_H
