#ifndef VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H
#define VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H

#include <QtCore/QPointer>

#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridViewBase.h>

class QStyleOptionViewItem;

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridModelDataBinding;
class GridRowLayoutItem;
class GridViewBase;

// What cells and preview rows share: the host of one column's value in one row.
class VORLIN_GRID_EXPORT GridTableCellPrimitiveAbstract : public EmbedGraphicPrimitive
{
public:
    GridTableCellPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                                   GridColumnBase *column);
    ~GridTableCellPrimitiveAbstract() override;

    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;

    virtual void updateContent();
    virtual void initStyleOption(QStyleOptionViewItem &option) const;
    virtual void editorMousePressEvent(const QPoint &pos, QMouseEvent *event);
    virtual void editorMouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event);
    virtual void editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event);
    virtual void paintContent(QPainter *painter, const QStyleOptionViewItem &option);
    virtual void repaintCell(bool wholeView);
    virtual GridModelDataBinding *dataBinding() const;
    virtual QModelIndex modelIndex() const;
    virtual QRect siteRect() const;
    virtual bool isEnabled() const;
    virtual bool isSelected() const;
    virtual void showToolTip(const QString &text);
    virtual void linkActivated(const QString &anchor);
    virtual int contentIndent() const { return m_contentIndent; }

    void setContentIndent(int indent) { m_contentIndent = indent; }
    void resetEditorState();
    // Stops embedding and deletes the editor; the next paint that needs one makes it again.
    void dropEditor();
    GridRow row() const;
    GridViewBase *view() const { return m_view; }
    GridColumnBase *column() const { return m_column; }
    int columnIndex() const;
    GridRowLayoutItem *item() const { return m_item; }
    bool isContentDirty() const { return m_contentDirty; }
    bool isFadeAllowed() const { return m_fadeAllowed; }

protected:
    GridViewBase *m_view;
    // The view may drop a column while a row still shows its cell; the cell goes with it soon after.
    QPointer<GridColumnBase> m_column;
    GridRowLayoutItem *m_item;
    bool m_contentDirty = true;
    bool m_fadeRestart = false;
    bool m_fadeAllowed = true;
    int m_contentIndent = 0;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H
