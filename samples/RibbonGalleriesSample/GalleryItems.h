#ifndef GALLERYITEMS_H
#define GALLERYITEMS_H

#include <QtGui/QColor>
#include <QtGui/QPalette>

#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>

class QLabel;
class QPainter;

VORLIN_USE_NAMESPACE

// A one-pixel outline from (x, y) to (x + w, y + h): top and left in the first colour, bottom and
// right in the second.
void draw3dRect(QPainter *painter, const QColor &topLeft, const QColor &bottomRight, int x, int y, int w, int h);

// A colour swatch; swatches without edges join their neighbours above and below into one strip.
class GalleryItemFontColor : public RibbonGalleryItem
{
public:
    GalleryItemFontColor(const QColor &color, const QString &caption, bool topEdge, bool bottomEdge);

    QColor color() const { return m_color; }
    void draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected, bool pressed,
            bool checked) override;

private:
    QColor m_color;
    bool m_topEdge;
    bool m_bottomEdge;
};

// One cell of the insert-table grid; the cells up to the hovered one show as the table to insert.
class GalleryItemTable : public RibbonGalleryItem
{
public:
    void draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected, bool pressed,
            bool checked) override;
};

// The caption row above the table grid; it names the hovered table size.
class GalleryItemTableLabel : public RibbonGalleryItem
{
public:
    GalleryItemTableLabel();
    void draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected, bool pressed,
            bool checked) override;
};

// An undo entry: hovering one highlights it and every entry above it.
class GalleryItemUndo : public RibbonGalleryItem
{
public:
    explicit GalleryItemUndo(const QString &caption);
    void draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected, bool pressed,
            bool checked) override;

private:
    // The colour the style fills an entry of this size with in the given state; invalid when it leaves
    // the middle of the entry unfilled.
    QColor filledColor(
            RibbonGallery *gallery, const QSize &size, bool enabled, bool selected, bool pressed, bool checked);
};

// The undo list: writes how many entries the hovered one would undo into the label beside it.
class WidgetGalleryUndo : public RibbonGallery
{
    Q_OBJECT
public:
    explicit WidgetGalleryUndo(QWidget *parent = nullptr);

    QLabel *findLabel() const;
    void selectedItemChanged() override;
    // The list is as tall as its entries, which the window gives as the base size; a menu lays its
    // rows out by the size hint.
    QSize sizeHint() const override;
};

// The palette's text colour that reads best on a fill: the first with a contrast of 4.5:1, or else the
// one with the most.
QColor readableTextOn(const QColor &fill, const QPalette &palette);

// Table cell counts taken from the gallery while it draws; a gallery can report no columns yet.
int tableColumns(const RibbonGallery *gallery);

#endif // GALLERYITEMS_H
