#ifndef VORLIN_GRIDCOLUMNBASE_H
#define VORLIN_GRIDCOLUMNBASE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QIcon>

#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinGrid/GridTypes.h>

VORLIN_BEGIN_NAMESPACE

class GridColumnEditor;
class GridViewBase;

// A column or band of a view. The view owns it and deletes it itself; its Qt parent is the
// grid widget. Holds only what the view core needs so far.
class VORLIN_GRID_EXPORT GridColumnBase : public QObject
{
    Q_OBJECT
public:
    ~GridColumnBase() override;

    GridViewBase *view() const { return m_view; }
    int index() const;
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    // Geometry wishes read by the column header layout; widths at zoom factor 1.
    int minWidth() const { return m_minWidth; }
    void setMinWidth(int width);
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    int extraWidth() const { return m_extraWidth; }
    void setExtraWidth(int width);
    bool autoWidth() const { return m_autoWidth; }
    void setAutoWidth(bool on);
    ItemPosition fixedPosition() const { return m_fixedPosition; }
    virtual void setFixedPosition(ItemPosition position);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isHorSizingEnabled() const { return m_horSizingEnabled; }
    void setHorSizingEnabled(bool on) { m_horSizingEnabled = on; }
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    QString toolTip() const { return m_toolTip; }
    // Header text and icon placement; the layout file keeps them.
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(Qt::Alignment alignment) { m_iconAlignment = alignment; }
    Qt::TextElideMode textElideMode() const { return m_textElideMode; }
    void setTextElideMode(Qt::TextElideMode mode) { m_textElideMode = mode; }
    bool isCaptionVisible() const { return m_captionVisible; }
    void setCaptionVisible(bool visible) { m_captionVisible = visible; }
    // 0 no icon, 1 icon only, 2 icon at the start, 3 icon at the end.
    void setIconApperance(int apperance);
    void setToolTip(const QString &text) { m_toolTip = text; }
    // On-screen width through the view's header layout; -1 without one.
    int width() const;
    void setWidth(int width);
    int visualIndex() const;
    void setVisualIndex(int index);
    // At most one editor under the caption; not owned, the application may delete it.
    GridColumnEditor *columnEditor() const;
    void setColumnEditor(GridColumnEditor *editor);

protected:
    GridColumnBase(GridViewBase *view, const QString &caption);

private:
    GridViewBase *m_view;
    QString m_caption;
    QString m_toolTip;
    QPointer<QObject> m_columnEditor;
    QIcon m_icon;
    Qt::Alignment m_textAlignment;
    Qt::Alignment m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextElideMode m_textElideMode = Qt::ElideRight;
    bool m_captionVisible = true;
    int m_minWidth = 20;
    int m_maxWidth = 10000;
    int m_extraWidth = 0;
    ItemPosition m_fixedPosition = ItemPositionNone;
    bool m_autoWidth = true;
    bool m_visible = true;
    bool m_horSizingEnabled = true;
    Q_DISABLE_COPY(GridColumnBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCOLUMNBASE_H
