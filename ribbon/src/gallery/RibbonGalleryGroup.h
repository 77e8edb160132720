/*
 * Declares the cells of a gallery and the ordered, index-addressed list that holds them. A cell
 * stores its content by integer role, and the caption, icon and tip accessors are named shortcuts
 * beside that generic interface. The group creates or accepts cells and passes them around as
 * plain pointers, while draw() is told the gallery it paints for. Both classes keep their state
 * behind a private pointer, and friendship lets the group and its private class reach into a
 * cell's state.
 */
#ifndef VORLIN_RIBBONGALLERYGROUP_H
#define VORLIN_RIBBONGALLERYGROUP_H

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <VorlinGlobal/VorlinGlobal.h>

class QPainter;

VORLIN_BEGIN_NAMESPACE

class RibbonGallery;
class RibbonGalleryGroup;
class RibbonGalleryItemPrivate;
class RibbonGalleryGroupPrivate;
class RibbonGalleryItemStyleOption;

// One cell of a gallery: data by role, drawn through the style.
class VORLIN_RIBBON_EXPORT RibbonGalleryItem
{
public:
    RibbonGalleryItem();
    // Virtual because the group handles items through base class pointers, so deleting a subclass
    // that way must run its own destructor.
    virtual ~RibbonGalleryItem();

    // data(), setData() and draw() are the points a subclass can override; the named accessors
    // below are not virtual.
    virtual QVariant data(int role) const;
    virtual void setData(int role, const QVariant &value);
    virtual void draw(QPainter *painter, RibbonGallery *gallery, QRect rect, bool enabled, bool selected,
                      bool pressed, bool checked);

    QString caption() const;
    void setCaption(const QString &caption);
    QIcon icon() const;
    void setIcon(const QIcon &icon);
    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QString statusTip() const;
    void setStatusTip(const QString &statusTip);

    int getIndex() const;
    bool isSeparator() const;
    void setSeparator(bool separator);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

    void initItemStyleOption(RibbonGalleryItemStyleOption &option, RibbonGallery *gallery, const QRect &rect,
                             bool enabled, bool selected, bool pressed, bool checked);

private:
    friend class RibbonGalleryGroup;
    friend class RibbonGalleryGroupPrivate;
    RibbonGalleryItemPrivate *vln_d_ptr;
    // A copy would share the raw private pointer with its source, so copying is ruled out at
    // compile time.
    Q_DISABLE_COPY(RibbonGalleryItem)
};

// The ordered items shared by any number of galleries.
class VORLIN_RIBBON_EXPORT RibbonGalleryGroup : public QObject
{
    Q_OBJECT
public:
    explicit RibbonGalleryGroup(QObject *parent = nullptr);
    ~RibbonGalleryGroup() override;

    int itemCount() const;
    RibbonGalleryItem *item(int index) const;
    QSize size() const;
    void setSize(const QSize &size);

    RibbonGalleryItem *addItem(const QString &caption, const QIcon &icon = QIcon());
    RibbonGalleryItem *addItem(const QString &caption, const QPixmap &pixmap, const QColor &transparentColor);
    RibbonGalleryItem *addItemFromMap(const QString &caption, int mapIndex, const QPixmap &map, const QSize &size,
                                      const QColor &transparentColor = QColor());
    RibbonGalleryItem *addSeparator(const QString &caption);
    void insertItem(int index, RibbonGalleryItem *item);
    void appendItem(RibbonGalleryItem *item);
    void remove(int index);
    RibbonGalleryItem *takeItem(int index);
    void clear();

private:
    friend class RibbonGallery;
    friend class RibbonGalleryItem;
    friend class RibbonGalleryGroupPrivate;
    RibbonGalleryGroupPrivate *vln_d_ptr;
    Q_DISABLE_COPY(RibbonGalleryGroup)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONGALLERYGROUP_H
