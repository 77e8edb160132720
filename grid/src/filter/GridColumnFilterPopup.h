#ifndef VORLIN_GRIDCOLUMNFILTERPOPUP_H
#define VORLIN_GRIDCOLUMNFILTERPOPUP_H

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtWidgets/QLabel>
#include <QtGui/QColor>
#include <QtGui/QPen>
#include <QtGui/QPixmap>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/EditorPopup.h>
#include <VorlinGrid/Grid.h>
#include <VorlinBase/TextLinkButton.h>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridColumn;
class GridColumnFilterPopup;
class GridColumnFilterPopupWidget;
class GridEditor;
class GridFilterCondition;
class GridFilterValueCondition;
class GridSelection;
class GridViewBase;

// The distinct values of a column with a check box each: row r is items[visibleRows[r]].
class VORLIN_GRID_EXPORT FilterValueModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct FilterValueItem
    {
        bool checked = false;
        QVariant value;
    };

    explicit FilterValueModel(GridColumnFilterPopup *popup);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QList<FilterValueItem> items;
    QList<int> visibleRows;
    int visibleCount = 0;
    // The column held more distinct values than the list takes.
    bool cut = false;

    // Announces a whole new content (the popup's own fill does this once it is done).
    void announceReset();

private:
    GridColumnFilterPopup *m_popup;
};

// The value list: a grid with its own object name, so style sheets and the find panel know it.
class VORLIN_GRID_EXPORT FilterValueGrid : public Grid
{
    Q_OBJECT
public:
    explicit FilterValueGrid(QWidget *parent = nullptr);
};

class VORLIN_GRID_EXPORT GridColumnFilterPopupWidget : public QWidget
{
    Q_OBJECT
public:
    GridColumnFilterPopupWidget(GridColumnFilterPopup *popup, GridColumn *column);
    ~GridColumnFilterPopupWidget() override;
    FilterValueGrid *valueGrid() const { return m_grid; }
    QLabel *cutLabel() const { return m_cut; }
    TextLinkButton *link(int i) const { return m_links.value(i); }

public Q_SLOTS:
    void selectBlanksClicked();
    void selectNoBlanksClicked();
    void selectClicked();
    void unselectClicked();
    void customClicked();
    void editorCreated(GridEditor *editor);

private:
    GridColumnFilterPopup *m_popup;
    QPointer<GridColumn> m_column;
    QPointer<FilterValueGrid> m_grid;
    QPointer<QLabel> m_cut;
    QList<QPointer<TextLinkButton>> m_links;
};

// The drop-down of a column's filter button.
class VORLIN_GRID_EXPORT GridColumnFilterPopup : public EditorPopup
{
    Q_OBJECT
    Q_PROPERTY(bool styled READ styled WRITE setStyled)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int borderSize READ borderSize WRITE setBorderSize)
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle)
public:
    // The list keeps at most this many distinct values.
    enum { MaxValues = 100000 };

    GridColumnFilterPopup(QWidget *parent, GridColumn *column);
    ~GridColumnFilterPopup() override;

    void updateAndShow(bool firstTime);
    // The list's model; made again, empty until the next filling, when the application deleted it.
    FilterValueModel *valueModel() const;
    GridColumnFilterPopupWidget *popupWidget() const { return m_widget; }
    GridColumn *column() const { return m_column; }
    GridViewBase *view() const { return m_view; }

    bool styled() const { return m_styled; }
    void setStyled(bool on) { m_styled = on; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    int borderSize() const { return m_borderSize; }
    void setBorderSize(int size) { m_borderSize = size; }
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style) { m_borderStyle = style; }

    QIcon getButtonIcon(Buttons button) override;
    QPen borderPen() const;
    QList<GridFilterCondition *> otherConditions() const;
    // Writes the checked values into the column's own condition and that into the view's filter.
    void applyCheckedValues();
    // Sets the column's own condition to one null value with the operator, as the blanks links do.
    void applyBlanks(int valueOperator);
    void updateOkButton();
    void refreshValueGrid();

    // The column's own condition: what was checked in it, or null.
    static GridFilterValueCondition *ownCondition(const GridColumn *column);
    static GridColumnFilterPopup *popupOf(const GridColumn *column);

public Q_SLOTS:
    void selectionChanged(GridSelection *selection, GridSelection *oldSelection);
    void okClick() override;
    void cancelClick() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class GridColumn;
    void updateBackground(const QSize &size);
    void replaceOwnCondition(GridFilterValueCondition *previous);

    QPointer<GridViewBase> m_view;
    QPointer<GridColumn> m_column;
    mutable QPointer<FilterValueModel> m_model;
    mutable bool m_modelRenewed = false;
    QPointer<GridColumnFilterPopupWidget> m_widget;
    QPixmap m_background;
    QList<bool> m_openingChecks;
    bool m_styled = true;
    QColor m_borderColor;
    int m_borderSize = -1;
    int m_borderStyle = -1;
};

// A distinct value of the list: equal as QVariant, hashed by its text.
struct VORLIN_GRID_EXPORT FilterValueKey
{
    QVariant value;
    // The hash of the text with `seed`, kept by keys the collection makes: a set's probe then tells
    // most unequal keys apart without reading their strings.
    size_t textHash = 0;
    size_t seed = 0;
    bool hashed = false;
    bool operator==(const FilterValueKey &other) const;
    void computeHash(size_t withSeed);
};
VORLIN_GRID_EXPORT size_t qHash(const FilterValueKey &key, size_t seed = 0);

// Collects the distinct values of a column below parent; false when the collection stopped at the cap.
VORLIN_GRID_EXPORT bool vln_collectFilterValues(GridColumn *column, const QModelIndex &parent,
        const QList<GridFilterCondition *> &conditions, QSet<FilterValueKey> &values,
        int cap = GridColumnFilterPopup::MaxValues);
VORLIN_GRID_EXPORT void vln_fillFilterValueModel(FilterValueModel *model, GridColumn *column, const QModelIndex &parent,
        const QList<GridFilterCondition *> &conditions, bool firstTime);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNFILTERPOPUP_H
