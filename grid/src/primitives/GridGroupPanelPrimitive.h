#ifndef VORLIN_GRIDGROUPPANELPRIMITIVE_H
#define VORLIN_GRIDGROUPPANELPRIMITIVE_H

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QBrush>
#include <QtWidgets/QWidget>

#include <VorlinGrid/GraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridFieldChooserPrimitive;
class GridTabColumnPrimitive;
class GridViewBase;

// The strip above the headers: one tab per grouping level, a hint while nothing is grouped, tool
// buttons at its right end; it owns and places the field chooser.
class VORLIN_GRID_EXPORT GridGroupPanelPrimitive : public GraphicPrimitive
{
public:
    enum ToolWidget { FieldChooserButton = 0, FilterButton = 1, FindButton = 2 };

    GridGroupPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridGroupPanelPrimitive() override;

    // The group panel of a view, null when it has none.
    static GridGroupPanelPrimitive *of(const GridViewBase *view);

    GridViewBase *view() const;
    GridFieldChooserPrimitive *fieldChooser() const { return m_fieldChooser; }
    const QList<GridTabColumnPrimitive *> &items() const { return m_items; }
    GridTabColumnPrimitive *tabOf(const GridColumnBase *column) const;
    QList<QWidget *> toolWidgets() const;
    void addToolWidget(QWidget *widget);
    void insertGroupItem(int index, GridColumnBase *column);
    void removeGroupItem(int index);
    void moveGroupItem(int from, int to);
    // Brings the tabs in line with the view's grouping: one tab per grouped column, in order.
    void syncGroupItems();
    void layoutPanel();
    int layoutCursor() const { return m_cursor; }
    int reservedRightWidth() const { return m_reserved; }
    // The height of the panel for tabs of heights, with the options' height H.
    static int panelHeight(const QList<int> &tabHeights, int optionsHeight);

    void updateLayout() override;
    QSize sizeHint() const override { return m_sizeHint; }
    void paintEvent(QPainter &painter) override;
    void resizeEvent(const QRect &) override { }
    int checkDragDropEvent(const QPoint &pos, GridDragDropObject *object) override;

private:
    friend class GridFieldChooserPrimitive;
    void toolButtonClicked(int which);
    QBrush fillBrush() const;
    QColor readableText(const QColor &wanted) const;
    QColor judgeReadableText(const QColor &wanted) const;
    QPointer<GridViewBase> m_view;
    QList<GridTabColumnPrimitive *> m_items;
    GridFieldChooserPrimitive *m_fieldChooser = nullptr;
    QList<QPointer<QWidget>> m_toolWidgets;
    QSize m_sizeHint {-1, -1};
    int m_cursor = 5;
    int m_reserved = 0;
    // The last judged text colour, kept while what is painted under it stays.
    struct ReadableText
    {
        QRgb wanted = 0;
        bool wantedValid = false;
        qint64 palette = 0;
        QBrush under;
        QBrush fill;
        QColor result;
        bool valid = false;
    };
    mutable ReadableText m_readable[2];
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDGROUPPANELPRIMITIVE_H
