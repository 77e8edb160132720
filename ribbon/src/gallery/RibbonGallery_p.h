/*
 * Holds the private state behind a gallery, its item groups and their items. An item records its
 * group and its position there, the group keeps the ordered items and the galleries that show
 * them, and each gallery points back to one group. The gallery part also carries the computed
 * layout, the scroll animation and the helper buttons.
 */
#ifndef VORLIN_RIBBONGALLERY_P_H
#define VORLIN_RIBBONGALLERY_P_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>

#include "gallery/RibbonGallery.h"

VORLIN_BEGIN_NAMESPACE

class RibbonGalleryItemPrivate : public QObject
{
    Q_OBJECT
public:
    explicit RibbonGalleryItemPrivate(RibbonGalleryItem *item) : q(item) {}

    RibbonGalleryItem *q;
    // Starts at -1, which is no valid list position, until a position is assigned.
    int index = -1;
    RibbonGalleryGroup *group = nullptr;
    bool separator = false;
    bool enabled = true;
    bool visible = true;
    // Role and value pairs in a plain list: nothing in the type keeps a role unique, so code that
    // writes it must look for the role first.
    QList<QPair<int, QVariant>> values;
};

class RibbonGalleryGroupPrivate : public QObject
{
    Q_OBJECT
public:
    explicit RibbonGalleryGroupPrivate(RibbonGalleryGroup *group) : q(group) {}

    void renumber(int from);
    void updateGalleries();

    RibbonGalleryGroup *q;
    QSize size = QSize(64, 48);
    QList<RibbonGalleryItem *> items;
    // Plain pointers do not clear themselves, so a gallery that goes away has to be taken out of
    // this list.
    QList<RibbonGallery *> galleries;
    // Counts the changes that delete or take items, so a caller can tell its item pointers are stale.
    quint64 generation = 0;
};

class RibbonGalleryPrivate : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        RibbonGalleryItem *item = nullptr;
        QRect rect;
        bool rowStart = false;
    };

    explicit RibbonGalleryPrivate(RibbonGallery *gallery);
    static RibbonGalleryPrivate *get(RibbonGallery *gallery) { return gallery->vln_gd_ptr; }

    int offset() const;
    int labelHeight() const;
    int rowHeight() const;
    QSize scaledItemSize() const;
    void layoutItems();
    void layoutScrollButtons();
    void updateScrollButtons();
    bool canScroll(bool up) const;
    void relayout();
    void repaint();
    void animateScrollTo(int pos);
    void removeScrollButtons();
    void closePopupMenu();
    void resetState();

public Q_SLOTS:
    void setScrollPos(int nScrollPos);
    void actionTriggered(int action);
    void pressedScrollUp();
    void pressedScrollDown();
    void scrollValueChanged(const QVariant &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    RibbonGallery *q;
    RibbonGalleryButton *buttonScrollUp = nullptr;
    RibbonGalleryButton *buttonScrollDown = nullptr;
    RibbonGalleryButton *buttonPopup = nullptr;
    // QPointer turns null by itself when the menu is deleted elsewhere.
    QPointer<OfficePopupMenu> popupMenu;
    QPointer<QAction> popupAction;
    QVariantAnimation animation;
    QList<Entry> layout;
    QSize itemSize = QSize(64, 48);
    QMargins itemMargins = QMargins(4, 4, 4, 4);
    // Mutable so that const measuring methods can fill it in; -1 cannot be a real height.
    mutable int labelHeightCache = -1;
    bool borderVisible = false;
    bool labelsVisible = false;
    bool transparent = false;
    bool autoWidth = false;
    bool pressed = false;
    bool scrollAnimated = true;
    int contentHeight = 0;
    int hotItem = -1;
    QPoint pressPos;
    int minColumns = -1;
    int maxColumns = -1;
    int columns = -1;
    int rows = -1;
    // Height the user gave the gallery by dragging its popup's grip; -1 while never dragged.
    int draggedHeight = -1;
    // Not a guarded pointer: it must be reset before its item is deleted.
    RibbonGalleryItem *checkedItem = nullptr;
    RibbonGalleryGroup *group = nullptr;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONGALLERY_P_H
