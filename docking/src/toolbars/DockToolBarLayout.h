#ifndef VORLIN_DOCKTOOLBARLAYOUT_H
#define VORLIN_DOCKTOOLBARLAYOUT_H

#include <QtCore/QPointer>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetItem>
#include <VorlinDocking/DockToolBar.h>
#include <VorlinDocking/DockDefines.h>

QT_BEGIN_NAMESPACE
class QAction;
class QMenu;
QT_END_NAMESPACE

class CustomizeMenu;

VORLIN_BEGIN_NAMESPACE

class DockToolBar;
class DockToolBarExtentButton;
class DockToolBarCustomizeButton;

class VORLIN_DOCKING_EXPORT DockToolBarItem : public QWidgetItem
{
public:
    explicit DockToolBarItem(QWidget *widget);
    ~DockToolBarItem() override;
    bool isEmpty() const override;

    QPointer<QWidget> guard; // null once the application deleted the widget
    QAction *action = nullptr;
    QAction *customizeAction = nullptr;
    bool shown = true;
    bool widgetItem = false;
};

// One along-the-bar record of the size rules and of the line layout.
struct DockToolBarRecord
{
    int stretch = 0;
    int sizeHint = 0;
    int maximumSize = QWIDGETSIZE_MAX;
    int minimumSize = 0;
    bool empty = true;
    bool expansive = false;
    int pos = 0;
    int size = 0;
};

// Shares a length among records the way Qt's box layouts do.
VORLIN_DOCKING_EXPORT void vln_dockGeomCalc(QList<DockToolBarRecord> &records, int start, int count, int space,
        int spacing);

class VORLIN_DOCKING_EXPORT DockToolBarLayout : public QLayout
{
    Q_OBJECT
public:
    explicit DockToolBarLayout(QWidget *parent);
    ~DockToolBarLayout() override;

    void insertAction(int index, QAction *action);
    int indexOf(QAction *action) const;
    using QLayout::indexOf;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    void addItem(QLayoutItem *item) override;
    void invalidate() override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool isEmpty() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;

    void updateMetrics();
    void checkUsePopupMenu();
    void setUsePopupMenu(bool popup);
    bool usesPopupMenu() const { return m_popupMenu != nullptr; }
    bool isExpanded() const { return m_expanded; }
    QSize expandedSize(const QSize &size) const;
    bool layoutActions(const QSize &size);
    QSize itemSize() const { return m_itemSize; }
    DockToolBarExtentButton *extensionButton() const { return m_extension; }
    DockToolBarCustomizeButton *customizeButton() const { return m_customize; }
    QMenu *popupMenu() const { return m_popupMenu; }
    QMenu *customizeSubmenu() const;

public Q_SLOTS:
    void setExpanded(bool expanded);
    void customizeChanged(bool checked);

private:
    DockToolBar *bar() const;
    DockToolBarItem *createItem(QAction *action);
    void updateGeometryCache() const;
    int handleExtent() const;
    int extensionExtent() const;
    int uniformMargin() const;
    bool horizontal() const;

    QList<DockToolBarItem *> m_items;
    mutable QSize m_hint = QSize(-1, -1);
    mutable QSize m_minimum = QSize(-1, -1);
    mutable bool m_dirty = true;
    mutable bool m_expanding = false;
    mutable bool m_empty = true;
    bool m_expanded = false;
    mutable QList<DockToolBarRecord> m_records;
    QPointer<DockToolBarExtentButton> m_extension;
    QPointer<DockToolBarCustomizeButton> m_customize;
    QPointer<QMenu> m_popupMenu;
    QPointer<QMenu> m_customizeMenu;
    QSize m_itemSize = QSize(-1, -1);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKTOOLBARLAYOUT_H
