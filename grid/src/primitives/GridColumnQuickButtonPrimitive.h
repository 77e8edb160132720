#ifndef VORLIN_GRIDCOLUMNQUICKBUTTONPRIMITIVE_H
#define VORLIN_GRIDCOLUMNQUICKBUTTONPRIMITIVE_H

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QWidget>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinBase/ScrollWidgetBar.h>
#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridRow.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridColumnsQuickCustomization;
class GridFieldChooserProvider;
class GridRowLayoutItem;
class GridViewBase;
class TextLinkButton;

// One item of the quick-customization list: shows or hides its column.
class VORLIN_GRID_EXPORT GridColumnCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    GridColumnCheckBox(GridColumnBase *column, QWidget *parent);
    GridColumnBase *column() const { return m_column; }

private:
    QPointer<GridColumnBase> m_column;
};

class VORLIN_GRID_EXPORT GridColumnCustomizationBar : public ScrollWidgetBar
{
    Q_OBJECT
public:
    GridColumnCustomizationBar(QWidget *parent, GridViewBase *view);
    QColor getButtonColor() const override;

private:
    QPointer<GridViewBase> m_view;
};

// The popup list of all columns (or bands) with a check box each and show-all / hide-all links.
class VORLIN_GRID_EXPORT GridColumnsQuickCustomization : public QWidget
{
    Q_OBJECT
public:
    GridColumnsQuickCustomization(GridFieldChooserProvider *provider, QWidget *parent);
    ~GridColumnsQuickCustomization() override;

    GridViewBase *view() const;
    GridColumnCustomizationBar *list() const { return m_list; }
    void addColumnCheckBox(GridColumnBase *column);
    void removeColumnCheckBox(GridColumnBase *column);
    GridColumnCheckBox *checkBox(const GridColumnBase *column) const;
    void refresh();
    // Takes a changed caption while the list is open; a hidden list reads them all when shown.
    void updateCaption(const GridColumnBase *column);

public Q_SLOTS:
    void selectClicked();
    void unselectClicked();
    void columnBoxClicked(bool checked);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fitToContents();
    void setAllVisible(bool visible);
    GridFieldChooserProvider *m_provider;
    GridColumnCustomizationBar *m_list = nullptr;
};

// The select-all (header) or select-row (row header) check box.
class VORLIN_GRID_EXPORT GridTableQuickSelectButtonPrimitive : public GraphicPrimitive
{
public:
    GridTableQuickSelectButtonPrimitive(GridViewBase *view, GridRowLayoutItem *item, GraphicPrimitive *parent);
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;

private:
    QPointer<GridViewBase> m_view;
    GridRowLayoutItem *m_item;
};

// The pin of a row header: pins a data row to the pinned area, or unpins a pinned row.
class VORLIN_GRID_EXPORT GridTableQuickRowFrozenButtonPrimitive : public GraphicPrimitive
{
public:
    GridTableQuickRowFrozenButtonPrimitive(GridRowLayoutItem *item, GraphicPrimitive *parent);
    GridRowLayoutItem *item() const { return m_item; }
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;

private:
    // The item owns the row header that holds the button.
    GridRowLayoutItem *m_item;
};

// Chooses whether newly pinned rows go to the top (1) or the bottom (2).
class VORLIN_GRID_EXPORT GridTableColumnFrozenPlaceButtonPrimitive : public GraphicPrimitive
{
public:
    GridTableColumnFrozenPlaceButtonPrimitive(GridViewBase *view, GraphicPrimitive *parent);
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;

private:
    QPointer<GridViewBase> m_view;
};

// The header cell at the start of the header panel that opens the columns (kind 0) or bands (kind 1) list.
class VORLIN_GRID_EXPORT GridColumnQuickButtonPrimitive : public GraphicPrimitive
{
public:
    GridColumnQuickButtonPrimitive(GraphicPrimitive *parent, GridFieldChooserProvider *provider, int kind);
    ~GridColumnQuickButtonPrimitive() override;

    int kind() const { return m_kind; }
    GridViewBase *view() const;
    GridColumnsQuickCustomization *popup() const { return m_popup; }
    GraphicPrimitive *pinnedPlaceButton() const { return m_pinnedPlaceButton; }
    GraphicPrimitive *selectButton() const { return m_selectButton; }
    void setMaxDropDownCount(int count);
    void showPopup(const QPoint &globalPos);
    // Whether a press opens the popup in this view.
    bool canOpenPopup() const;
    // The size of the quick buttons of a row (an invalid row for the header's button).
    static QSize quickButtonsExtent(GridViewBase *view, const GridRow &row);
    // Where a popup of size hint S opens for a wanted point, kept inside the available rectangle.
    static QPoint clampedPopupPos(const QPoint &wanted, const QSize &size, const QRect &available);

    void updateLayout() override;
    QSize sizeHint() const override;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void toolTipEvent(const QPoint &pos, QHelpEvent *event) override;

private:
    QPointer<GridColumnsQuickCustomization> m_popup;
    GridTableColumnFrozenPlaceButtonPrimitive *m_pinnedPlaceButton = nullptr;
    GridTableQuickSelectButtonPrimitive *m_selectButton = nullptr;
    int m_kind;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNQUICKBUTTONPRIMITIVE_H
