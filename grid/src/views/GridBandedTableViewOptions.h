/*
 * Holds the band settings of a banded table view as plain values. The setters implemented in the
 * .cpp store the value and then request a layout, while the inline ones only store it, so their
 * effect shows when the value is next read. The band font and pen also depend on the view's
 * general options, which keeps bands in line with the columns.
 */
#ifndef VORLIN_GRIDBANDEDTABLEVIEWOPTIONS_H
#define VORLIN_GRIDBANDEDTABLEVIEWOPTIONS_H

#include <QtGui/QFont>
#include <QtGui/QPen>

#include <VorlinGrid/GridViewOptionsAbstract.h>

VORLIN_BEGIN_NAMESPACE

class GridBandedTableView;

// Settings of the bands of a banded table view.
class VORLIN_GRID_EXPORT GridBandedTableViewOptions : public GridViewOptionsAbstract
{
    Q_OBJECT
public:
    explicit GridBandedTableViewOptions(GridBandedTableView *view);
    ~GridBandedTableViewOptions() override;

    static GridBandedTableViewOptions *get(GridViewBase *view);
    // Rebuilds the band font on AllChanged or FontChanged and leaves the settings alone for other
    // changes.
    void updateOptions(Changes changes) override;

    bool bandsHeader() const { return m_bandsHeader; }
    void setBandsHeader(bool on);
    bool bandsQuickMenuVisible() const { return m_bandsQuickMenuVisible; }
    // Requests no layout, unlike setBandsQuickCustomization().
    void setBandsQuickMenuVisible(bool on) { m_bandsQuickMenuVisible = on; }
    bool bandsQuickCustomization() const { return m_bandsQuickCustomization; }
    void setBandsQuickCustomization(bool on);
    QString bandsQuickCustomizationToolTip() const { return m_toolTip; }
    void setBandsQuickCustomizationToolTip(const QString &text) { m_toolTip = text; }
    int bandsQuickCustomizationMaxDropDownCount() const { return m_maxDropDownCount; }
    void setBandsQuickCustomizationMaxDropDownCount(int count) { m_maxDropDownCount = count; }
    bool bandHeaderHints() const { return m_bandHeaderHints; }
    void setBandHeaderHints(bool on) { m_bandHeaderHints = on; }
    bool isBandHidingEnabled() const { return m_bandHidingEnabled; }
    void setBandHidingEnabled(bool on) { m_bandHidingEnabled = on; }
    bool isBandMovingEnabled() const { return m_bandMovingEnabled; }
    void setBandMovingEnabled(bool on) { m_bandMovingEnabled = on; }
    bool changeNestedBandOnMoving() const { return m_changeNestedBand; }
    void setChangeNestedBandOnMoving(bool on) { m_changeNestedBand = on; }
    bool changeColumnRowOnMoving() const { return m_changeColumnRow; }
    void setChangeColumnRowOnMoving(bool on) { m_changeColumnRow = on; }
    bool isColumnVerSizingEnabled() const { return m_columnVerSizing; }
    void setColumnVerSizingEnabled(bool on) { m_columnVerSizing = on; }
    bool isBandHorSizingEnabled() const { return m_bandHorSizing; }
    void setBandHorSizingEnabled(bool on) { m_bandHorSizing = on; }
    QFont bandFont() const { return m_bandFont; }
    void setBandFont(const QFont &font);
    QPen bandPen() const;
    // Requests neither a layout nor a repaint; the new pen is used when bandPen() is next called.
    void setBandPen(const QPen &pen) { m_bandPen = pen; }
    int bandHeight() const { return m_bandHeight; }
    void setBandHeight(int height);
    bool ignoreRowSpanForCells() const { return m_ignoreRowSpan; }
    void setIgnoreRowSpanForCells(bool on);

private:
    // Does nothing without a view or while the view is being destroyed, so setters can still be
    // called during teardown.
    void relayout();

    bool m_bandsHeader = true;
    bool m_bandsQuickMenuVisible = true;
    bool m_bandsQuickCustomization = true;
    QString m_toolTip;
    // The setter stores the count as given, so code reading it has to cope with zero and negative
    // values.
    int m_maxDropDownCount = 10;
    bool m_bandHeaderHints = true;
    bool m_bandHidingEnabled = true;
    bool m_bandMovingEnabled = true;
    bool m_changeNestedBand = true;
    bool m_changeColumnRow = true;
    bool m_columnVerSizing = true;
    bool m_bandHorSizing = true;
    // Starts as the default font and takes its real value from the column font in updateOptions().
    QFont m_bandFont;
    // Left at its default until set; bandPen() tests for exactly that state.
    QPen m_bandPen;
    // Starts negative, so it can't be used as a height without a test first.
    int m_bandHeight = -1;
    bool m_ignoreRowSpan = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLEVIEWOPTIONS_H
