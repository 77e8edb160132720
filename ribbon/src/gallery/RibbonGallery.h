/*
 * Declares the gallery widget, a scroll area that shows the items of one RibbonGalleryGroup in a
 * grid, and the arrow button that goes with it. The gallery does not own the content model: items
 * live in the group, and one group can feed several galleries at once. A change to the group
 * travels back to each attached gallery, which resets its state, lays out its items, updates its
 * scroll buttons and repaints. What belongs to one view, such as cell size, column limits,
 * selection and the checked item, is set on the gallery.
 */
#ifndef VORLIN_RIBBONGALLERY_H
#define VORLIN_RIBBONGALLERY_H

#include <QtCore/QMargins>
#include <QtWidgets/QToolButton>

#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonWorkspace.h>

class QMimeData;

VORLIN_BEGIN_NAMESPACE

class OfficePopupMenu;
class RibbonGalleryPrivate;

// Scroll or popup arrow at the right edge of a one-row gallery.
class VORLIN_RIBBON_EXPORT RibbonGalleryButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonGalleryButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A grid of equally sized cells showing one gallery group.
class VORLIN_RIBBON_EXPORT RibbonGallery : public RibbonScrollArea
{
    Q_OBJECT
    Q_PROPERTY(bool borderVisible READ isBorderVisible WRITE setBorderVisible)
    Q_PROPERTY(bool transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(bool showLabels READ isLabelsVisible WRITE setLabelsVisible)
    Q_PROPERTY(int minimumColumnCount READ minimumColumnCount WRITE setMinimumColumnCount)
    Q_PROPERTY(int maximumColumnCount READ maximumColumnCount WRITE setMaximumColumnCount)
    Q_PROPERTY(Qt::ScrollBarPolicy scrollBarPolicy READ scrollBarPolicy WRITE setScrollBarPolicy)
    Q_PROPERTY(bool resizable READ isResizable)
    Q_PROPERTY(bool autoWidth READ autoWidth WRITE setAutoWidth)
public:
    explicit RibbonGallery(QWidget *parent = nullptr);
    ~RibbonGallery() override;

    // Null detaches the gallery; the group's destructor relies on this to let go of the galleries
    // still attached to it.
    void setGalleryGroup(RibbonGalleryGroup *group);
    RibbonGalleryGroup *galleryGroup() const;
    int itemCount() const;
    RibbonGalleryItem *item(int index) const;

    void setItemSize(const QSize &size);
    QSize itemSize() const;
    // The margins reach the style through the option of an ordinary item; a separator is given
    // empty margins instead.
    void setItemMargins(const QMargins &margins);
    QMargins itemMargins() const;
    QSize itemSizeHint() const;
    virtual QMargins margins() const;
    QRect getItemsRect() const;
    QRect getDrawItemRect(int index);
    // The rect argument is an optional output, so callers that need just the index can leave it
    // out.
    int hitTestItem(QPoint pos, QRect *rect = nullptr) const;
    void updateLayout();
    void bestFit();

    void setColumnCount(int count);
    int columnCount() const;
    void setMinimumColumnCount(int count);
    int minimumColumnCount() const;
    void setMaximumColumnCount(int count);
    int maximumColumnCount() const;
    void setRowCount(int count);
    int rowCount() const;
    void setAutoWidth(bool on);
    bool autoWidth() const;

    bool isBorderVisible() const;
    void setBorderVisible(bool visible);
    bool isTransparent() const;
    void setTransparent(bool transparent);
    bool isLabelsVisible() const;
    // Generic property access, such as setProperty or a style sheet, has to use the name
    // showLabels, which differs from the accessor names.
    void setLabelsVisible(bool visible);

    // Selected and checked are separate states: when an item is drawn, selected becomes
    // State_MouseOver and checked becomes State_On, so one cell can show both.
    void setSelectedItem(int index);
    int selectedItem() const;
    bool isItemSelected() const;
    void hideSelection();
    void setCheckedIndex(int index);
    int checkedIndex() const;
    void setCheckedItem(const RibbonGalleryItem *item);
    RibbonGalleryItem *checkedItem() const;
    void ensureVisible(int index);

    void setScrollBarPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy scrollBarPolicy() const;
    void setScrollAnimated(bool animated);
    bool isScrollAnimated() const;
    // There is no setter, and the resizable property has no WRITE accessor, so setProperty cannot
    // change it either.
    bool isResizable() const;

    QAction *setPopupMenu(OfficePopupMenu *menu);
    OfficePopupMenu *popupMenu() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QSize viewportSizeHint() const override;

Q_SIGNALS:
    // Item pointers carried by these signals belong to the item's group. A slot that calls
    // remove() or clear() on that group destroys the item and must not use the pointer afterwards.
    void itemPressed(RibbonGalleryItem *item);
    // The handled flag is a reference into the emitter, so a slot can answer through it only over
    // a direct connection; a queued one cannot carry the reference.
    void itemClicking(RibbonGalleryItem *item, bool &handled);
    void itemClicked(RibbonGalleryItem *item);
    void currentItemChanged(RibbonGalleryItem *current, RibbonGalleryItem *previous);
    void selectionChanged(int index);

protected:
    virtual void selectedItemChanged();
    virtual void checkedItemChanged();
    virtual bool dragItem(RibbonGalleryItem *item);
    virtual QMimeData *mimeData(RibbonGalleryItem *item);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class RibbonGalleryPrivate;
    friend class RibbonGalleryGroup;
    friend class RibbonGalleryItem;
    RibbonGalleryPrivate *vln_gd_ptr;
    Q_DISABLE_COPY(RibbonGallery)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONGALLERY_H
