/*
 * Declares the balloon of earlier filters, whose buttons are built lazily from a history it does
 * not own. Whatever needs the buttons or their size goes through ensureItems() first, so the
 * getters may rebuild them.
 */
#ifndef VORLIN_FILTERHISTORYPOPUPPRIMITIVE_H
#define VORLIN_FILTERHISTORYPOPUPPRIMITIVE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>

#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridFilterHistory.h>
#include <VorlinGrid/GridViewBase.h>

VORLIN_BEGIN_NAMESPACE

class GridFilterHistoryCloseButtonPrimitive;
class GridPushButtonPrimitive;

// The balloon over the filter panel that lists the filters applied before.
class VORLIN_GRID_EXPORT FilterHistoryPopupPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    FilterHistoryPopupPrimitive(GraphicPrimitive *parent, GridFilterHistory *history, GridViewBase *view = nullptr);
    ~FilterHistoryPopupPrimitive() override;

    GridFilterHistory *history() const { return m_history; }
    GridFilterHistoryCloseButtonPrimitive *closeButton() const { return m_close; }
    // The reference stays good, but a later rebuild deletes the buttons in it; do not keep them
    // across a history change.
    const QList<GridPushButtonPrimitive *> &items() const
    {
        ensureItems();
        return m_items;
    }
    int margin() const;
    int titleHeight() const;
    void setShown(bool shown);

    void updateLayout() override;
    QSize sizeHint() const override
    {
        ensureItems();
        return m_preferred;
    }
    void paintEvent(QPainter &painter) override;
    void paintBorder(QPainter &) override { }
    void paintContent(QPainter &painter);

public Q_SLOTS:
    // Meant for the clicked signal of a button: it finds the entry through sender().
    void itemClicked();
    void fillItems();

private:
    // A hidden balloon builds its buttons when it is next shown or measured, not on every change.
    void historyChanged();
    void ensureItems() const;

    // History and view can both be destroyed first; these then read as null.
    QPointer<GridFilterHistory> m_history;
    QPointer<GridViewBase> m_view;
    GridFilterHistoryCloseButtonPrimitive *m_close = nullptr;
    QList<GridPushButtonPrimitive *> m_items;
    QSize m_preferred = QSize(-1, -1);
    // Starts false because the constructor fills the buttons itself.
    bool m_stale = false;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_FILTERHISTORYPOPUPPRIMITIVE_H
