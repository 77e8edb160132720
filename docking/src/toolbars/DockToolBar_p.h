#ifndef VORLIN_DOCKTOOLBAR_P_H
#define VORLIN_DOCKTOOLBAR_P_H

#include <QtCore/QBasicTimer>
#include <QtWidgets/QMenu>

#include "toolbars/DockBarBase_p.h"
#include "toolbars/DockToolBar.h"

VORLIN_BEGIN_NAMESPACE

class DockToolBarLayout;
class DockBarWindow;

class VORLIN_DOCKING_EXPORT DockToolBarPrivate : public DockBarBasePrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DockToolBar)
    void init();
    void updateStyle();
    bool popupBelongsToBar(QWidget *popup) const;
    DockBarWindow *floatingWindow();
    void dragStart(const QPoint &pos, bool moving);
    bool dragMove(QMouseEvent *event);
    void dragEnd();
    void refreshTitle();

    bool m_explicitIconSize = false;
    bool m_explicitButtonStyle = false;
    bool m_movable = true;
    Qt::ToolButtonStyle m_buttonStyle = Qt::ToolButtonIconOnly;
    QSize m_iconSize = QSize(-1, -1);
    DockToolBarLayout *m_layout = nullptr;
    QPointer<DockBarWindow> m_floatingWindow;
    bool m_moving = false;
    QPoint m_pressPos = QPoint(-100, -100);
    QBasicTimer m_popupTimer;
};

VORLIN_END_NAMESPACE

// The customize button's menus stay open while entries are ticked.
class VORLIN_DOCKING_EXPORT CustomizeMenu : public QMenu
{
public:
    explicit CustomizeMenu(QWidget *parent = nullptr) : QMenu(parent) { }
    bool keepOpen() const { return m_keepOpen; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_keepOpen = false;
};

#endif // VORLIN_DOCKTOOLBAR_P_H
