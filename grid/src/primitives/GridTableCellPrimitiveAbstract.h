#ifndef VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H
#define VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H

#include <QtCore/QPointer>

#include <VorlinGrid/EmbedGraphicPrimitive.h>
#include <VorlinGrid/GridColumnBase.h>
#include <VorlinGrid/GridEditor.h>
#include <VorlinGrid/GridEditorSite.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridViewBase.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnBase;
class GridDataRowPrimitive;
class GridEditorStyleOption;
class GridModelDataBinding;
class GridRowLayoutItem;
class GridViewBase;

// What cells and preview rows share: the host of one column's value in one row and of its editor.
class VORLIN_GRID_EXPORT GridTableCellPrimitiveAbstract : public EmbedGraphicPrimitive, public GridEditorSite
{
public:
    GridTableCellPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                                   GridColumnBase *column);
    ~GridTableCellPrimitiveAbstract() override;

    using GraphicPrimitive::update;
    void paintEvent(QPainter &painter) override;
    void mousePressEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseReleaseEvent(const QPoint &pos, QMouseEvent *event) override;
    void mouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event) override;

    virtual void updateContent();
    virtual void initStyleOption(GridEditorStyleOption &option) const;
    virtual void editorMousePressEvent(const QPoint &pos, QMouseEvent *event);
    virtual void editorMouseDoubleClickEvent(const QPoint &pos, QMouseEvent *event);
    virtual void editorMouseReleaseEvent(const QPoint &pos, QMouseEvent *event);
    virtual void paintContent(QPainter *painter, const GridEditorStyleOption &option);
    virtual void repaintCell(bool wholeView);
    virtual int contentIndent() const { return m_contentIndent; }

    // The editor's site.
    void update(bool all) override { repaintCell(all); }
    GridModelDataBinding *dataBinding() const override;
    QModelIndex modelIndex() const override;
    QWidget *parentWidget() const override { return nullptr; }
    QRect geometry() const override { return siteRect(); }
    bool isEnabled() const override;
    bool isSelected() const override;
    void initStyleOption(GridEditorStyleOption *option) const override;
    void showToolTip(const QString &text) override;
    void setCursor(const QCursor &cursor) override { GraphicPrimitive::setCursor(cursor); }
    void linkActivated(const QString &anchor) override;
    QRect siteRect() const { return boundedRect(); }

    // The editor, made from the column's repository on first use; null without a repository.
    GridEditor *editor();
    GridEditor *currentEditor() const { return m_editor; }
    // Stops embedding and deletes the editor; the next paint that needs one makes it again.
    void dropEditor();
    void setContentIndent(int indent) { m_contentIndent = indent; }
    void resetEditorState();
    GridRow row() const;
    GridViewBase *view() const { return m_view; }
    GridColumnBase *column() const { return m_column; }
    int columnIndex() const;
    GridRowLayoutItem *item() const { return m_item; }
    bool isContentDirty() const;
    bool isFadeAllowed() const;
    // The row whose resets of all its cells this cell takes, from the next one on.
    void followRowResets(const GridDataRowPrimitive *row);

protected:
    bool editorTakesInput() const;
    // Called before a widget is embedded: the place it takes must be known by then.
    virtual void prepareWidgetPlace() { }
    // The item fill, the own selection fill and the focus frame, under the content; the own fill
    // makes the option's selected text read on it.
    void paintCellBackground(QPainter &painter, GridEditorStyleOption &option) const;

    GridViewBase *m_view;
    // The view may drop a column while a row still shows its cell; the cell goes with it soon after.
    QPointer<GridColumnBase> m_column;
    GridRowLayoutItem *m_item;
    // The application may delete the editor it was handed in editorCreated.
    QPointer<GridEditor> m_editor;
    // A reset of the whole row that this cell has not taken yet.
    bool rowResetPending() const;
    void takeRowReset();

    bool m_contentDirty = true;
    bool m_fadeRestart = false;
    bool m_fadeAllowed = true;
    const GridDataRowPrimitive *m_resetRow = nullptr;
    quint64 m_seenRowReset = 0;
    int m_contentIndent = 0;
    // Room at the start and the end of the content that buttons and the content indent take.
    int m_startRoom = 0;
    int m_endRoom = 0;
};

// The cell or preview row a primitive is, or null.
VORLIN_GRID_EXPORT GridTableCellPrimitiveAbstract *vln_castEditorHostPrimitive(GraphicPrimitive *primitive);

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDTABLECELLPRIMITIVEABSTRACT_H
