/*
 * Extends the table view with a list of bands that sit above groups of columns. Bands are
 * addressed by their position in that list, while column questions such as visibility, fixing,
 * font and height are overridden so that bands can take part in the answer. GridTableBand and
 * GridBandedTableColumn are friends and reach the private band helpers directly. Views come from
 * create(), since the constructor is protected.
 */
#ifndef VORLIN_GRIDBANDEDTABLEVIEW_H
#define VORLIN_GRIDBANDEDTABLEVIEW_H

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <VorlinGrid/GridBandedTableViewOptions.h>
#include <VorlinGrid/GridTableView.h>

VORLIN_BEGIN_NAMESPACE

class GridBandedTableColumn;
class GridTableBand;

// A table view whose columns sit in bands.
class VORLIN_GRID_EXPORT GridBandedTableView : public GridTableView
{
    Q_OBJECT
public:
    static GridBandedTableView *create(GridBase *grid);
    ~GridBandedTableView() override;

    // Null once the options object has been destroyed, because it is held through a QPointer.
    GridBandedTableViewOptions *bandedOptions() const { return m_bandedOptions; }

    // Bands, in creation order; a band's position here is its index.
    GridTableBand *addBand(const QString &caption);
    void removeBand(int index);
    void removeBands();
    // The cast narrows Qt's list size type to the int used for band indexes.
    int bandCount() const { return int(m_bands.size()); }
    GridTableBand *getBand(int index) const;
    // This is the live list, not a copy. Adding or removing bands while looping over it
    // invalidates the loop, so copy the list first in such code.
    const QList<GridTableBand *> &bands() const { return m_bands; }
    int getBandIndex(const GridTableBand *band) const;
    QList<GridTableBand *> rootBands() const;
    // The result is typed as the common column base, so members that only a band has need a cast.
    GridColumnBase *getRootBand(const GridColumnBase *column) const;

    // A band's index is its place in the band list.
    int getColumnIndex(const GridColumnBase *column) const override;
    int getColumnRowIndex(const GridColumnBase *column) const override;
    void setColumnRowIndex(GridBandedTableColumn *column, int row);

    // Band-aware column rules: bands carry their own options, and columns follow their root band.
    bool hasVisibleParent(const GridColumnBase *column) const override;
    ItemPosition getColumnFixedPosition(const GridColumnBase *column) const override;
    void setColumnFixedPosition(GridColumnBase *column, ItemPosition position) override;
    void setColumnVisible(GridColumnBase *column, bool visible) override;
    bool checkMove(const GridColumnBase *column) const override;
    bool checkRemove(const GridColumnBase *column) const override;
    QFont getColumnFont(const GridColumnBase *column) const override;
    QPen getColumnPen(const GridColumnBase *column) const override;
    int getColumnHeight(const GridColumnBase *column) const override;
    bool checkHorSizing(const GridColumnBase *column) const override;
    bool checkVerSizing(const GridColumnBase *column) const;
    bool isVerticalResizable(const GridColumnBase *column) const override;
    bool isHorizontalResizable(const GridColumnBase *column) const override;

    void addColumns() override;
    bool saveLayoutToXML(IXmlStreamWriter *writer, GridLayoutSaveOptions::SaveOptions options) override;
    bool loadLayoutFromXML(IXmlStreamReader *reader) override;
    bool saveTableColumnLayout(const GridColumn *column, IXmlStreamWriter *writer) override;
    bool loadTableColumnLayout(GridColumn *column, IXmlStreamReader *reader) override;

protected:
    explicit GridBandedTableView(GridBase *grid);
    void initialize() override;
    void finalize() override;
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override;
    GridViewPrimitiveBase *createLayout() override;

public:
    void updateOptions(GridViewOptionsAbstract::Changes changes) override;

private:
    friend class GridTableBand;
    friend class GridBandedTableColumn;
    void moveToBand(GridColumnBase *column, int bandIndex);
    int bandIndexOf(const GridColumnBase *column) const;
    void forgetBand(GridTableBand *band);

    QPointer<GridBandedTableViewOptions> m_bandedOptions;
    // Index-based calls depend on this order. Taking out entry 0 of three bands turns the old
    // index 2 into 1, so keep a band pointer rather than an index across a removal.
    QList<GridTableBand *> m_bands;

    Q_DISABLE_COPY(GridBandedTableView)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBANDEDTABLEVIEW_H
