/*
 * Declares the filter strip of a grid view and the free functions' counterpart state: its buttons,
 * its history popup and the status text. Clicks come in through the slots, geometry and painting
 * through the primitive overrides, and refreshContents() copies the filter's state into the
 * widgets and the status string.
 */
#ifndef VORLIN_GRIDFILTERPANELPRIMITIVE_H
#define VORLIN_GRIDFILTERPANELPRIMITIVE_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <VorlinGrid/GraphicPrimitive.h>
#include <VorlinGrid/GridViewBase.h>

VORLIN_BEGIN_NAMESPACE

class FilterHistoryPopupPrimitive;
class GridCheckBoxPrimitive;
class GridCloseButtonPrimitive;
class GridPinButtonPrimitive;
class GridPushButtonPrimitive;
class GridShadeButtonPrimitive;
class GridViewBase;

// The strip under the rows that shows the active filter, switches it and opens its history.
class VORLIN_GRID_EXPORT GridFilterPanelPrimitive : public QObject, public GraphicPrimitive
{
    Q_OBJECT
public:
    // The view becomes the QObject parent, while the primitive parent places the strip in the
    // drawing tree.
    GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view);
    ~GridFilterPanelPrimitive() override;

    GridViewBase *view() const { return m_view; }
    GridCheckBoxPrimitive *activeBox() const { return m_active; }
    GridShadeButtonPrimitive *filterTextButton() const { return m_text; }
    GridPinButtonPrimitive *pinButton() const { return m_pin; }
    GridPushButtonPrimitive *editButton() const { return m_edit; }
    GridCloseButtonPrimitive *closeButton() const { return m_close; }
    FilterHistoryPopupPrimitive *historyPopup() const { return m_history; }
    // Still carries its HTML tags, as paintEvent() needs them.
    QString statusText() const { return m_status; }

    // Shows the panel and activates the filter; hiding also hides the history and deactivates it.
    void showPanel();
    void hidePanel();
    // Showing also asks for a layout pass, because the popup gets its rectangle in resizeEvent().
    void setHistoryVisible(bool visible);

    QSize sizeHint() const override;
    void updateLayout() override;
    void paintEvent(QPainter &painter) override;
    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;
    void resizeEvent(const QRect &rect) override;

public Q_SLOTS:
    void checkFilterActive(bool checked);
    void filterTextClicked();
    void closeFilterClicked();
    void autoHideClicked();
    void editFilterClicked();

private:
    // Called after a filter change and at each resize of a visible panel; a change made elsewhere
    // shows after the next such call.
    void refreshContents();

    // Becomes null when the view is destroyed, so the methods test it before use.
    QPointer<GridViewBase> m_view;
    // The constructor creates this and the four buttons below and they are not replaced later, so
    // methods use them without null tests.
    GridCheckBoxPrimitive *m_active = nullptr;
    GridShadeButtonPrimitive *m_text = nullptr;
    GridPinButtonPrimitive *m_pin = nullptr;
    GridPushButtonPrimitive *m_edit = nullptr;
    GridCloseButtonPrimitive *m_close = nullptr;
    FilterHistoryPopupPrimitive *m_history = nullptr;
    QString m_status;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDFILTERPANELPRIMITIVE_H
