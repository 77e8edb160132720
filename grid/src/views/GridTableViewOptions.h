/*
 * Declares the settings that only table views have, such as quick buttons, the pinned-column
 * separator and sizing permissions. Most getters return a plain field, but auto width and the
 * separator getters consult the style sheet and may differ from what was last set. Setters defined
 * inline only store; the others may also request a layout or a repaint.
 */
#ifndef VORLIN_GRIDTABLEVIEWOPTIONS_H
#define VORLIN_GRIDTABLEVIEWOPTIONS_H

#include <QtGui/QColor>
#include <QtGui/QPen>

#include <VorlinGrid/GridViewOptionsAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridTableView;

// Settings only table views have.
class VORLIN_GRID_EXPORT GridTableViewOptions : public GridViewOptionsAbstract
{
    Q_OBJECT
public:
    explicit GridTableViewOptions(GridTableView *view);
    ~GridTableViewOptions() override;

    // Null for a null view or one that is not a table view.
    static GridTableViewOptions *get(GridViewBase *view);
    void updateOptions(Changes changes) override;

    // May differ from m_columnAutoWidth, so code should ask this getter and not rely on the field.
    bool columnAutoWidth() const;
    void setColumnAutoWidth(bool on);
    bool columnsHeader() const { return m_columnsHeader; }
    void setColumnsHeader(bool on);
    bool columnsQuickCustomization() const { return m_columnsQuickCustomization; }
    void setColumnsQuickCustomization(bool on);
    bool columnsQuickMenuVisible() const { return m_columnsQuickMenuVisible; }
    void setColumnsQuickMenuVisible(bool on);
    QString columnsQuickCustomizationToolTip() const { return m_columnsQuickCustomizationToolTip; }
    void setColumnsQuickCustomizationToolTip(const QString &text) { m_columnsQuickCustomizationToolTip = text; }
    int columnsQuickCustomizationMaxDropDownCount() const { return m_maxDropDownCount; }
    void setColumnsQuickCustomizationMaxDropDownCount(int count);
    bool rowsQuickSelection() const { return m_rowsQuickSelection; }
    void setRowsQuickSelection(bool on);
    bool frozenPlaceQuickSelection() const { return m_frozenPlaceQuickSelection; }
    void setFrozenPlaceQuickSelection(bool on);
    bool isRowFrozenButtonVisible() const { return m_rowFrozenButtonVisible; }
    void setRowFrozenButtonVisible(bool on);
    // Returned by value, since it may be put together from the stored pen and the style sheet.
    QPen fixedSeparatorPen() const;
    void setFixedSeparatorPen(const QPen &pen);
    QColor fixedSeparatorColor() const;
    void setFixedSeparatorColor(const QColor &color);
    int fixedSeparatorWidth() const;
    void setFixedSeparatorWidth(int width);
    bool isColumnHorSizingEnabled() const { return m_columnHorSizingEnabled; }
    // Needs no layout: the view reads the flag each time it is asked whether a column can be
    // sized.
    void setColumnHorSizingEnabled(bool on) { m_columnHorSizingEnabled = on; }
    bool showResizeContent() const { return m_showResizeContent; }
    void setShowResizeContent(bool on) { m_showResizeContent = on; }
    bool rowSizingEnabled() const { return m_rowSizingEnabled; }
    // A real change also prunes saved row values in the layout; setting the same value again does
    // nothing.
    void setRowSizingEnabled(bool on);

private:
    void relayout();
    void repaint();

    // Applies only while the style sheet leaves its auto width slot unset.
    bool m_columnAutoWidth = false;
    bool m_columnsHeader = true;
    bool m_columnsQuickCustomization = true;
    bool m_columnsQuickMenuVisible = true;
    QString m_columnsQuickCustomizationToolTip;
    int m_maxDropDownCount = 15;
    bool m_rowsQuickSelection = false;
    bool m_frozenPlaceQuickSelection = false;
    bool m_rowFrozenButtonVisible = false;
    // Base pen for the separator: solid black and 2 wide at first. Style-sheet values are laid
    // over a copy of it.
    QPen m_fixedSeparatorPen;
    bool m_columnHorSizingEnabled = true;
    bool m_showResizeContent = true;
    bool m_rowSizingEnabled = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLEVIEWOPTIONS_H
