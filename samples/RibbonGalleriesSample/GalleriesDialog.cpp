/*
 * Builds a dialog around one gallery of twenty effect pictures and keeps the two the same width
 * apart from a margin. The constructor fills the group before the gallery receives it, and
 * resizeEvent stretches the gallery whenever the dialog's size changes; its height stays fixed.
 */
#include "GalleriesDialog.h"

#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>

namespace {
// Without a window to measure, the dialog takes the half of a window this wide.
const int widthWithoutParent = 640;
} // namespace

GalleriesDialog::GalleriesDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const int half = (parent ? parent->width() : widthWithoutParent) / 2;

    m_group = new RibbonGalleryGroup();
    m_group->setSize(QSize(72, 56));
    for (int i = 1; i <= 20; ++i) {
        if (RibbonGalleryItem *item = m_group->addItemFromMap(
                    QString(), i - 1, QPixmap(QStringLiteral(":/res/galleryeffects.png")), QSize(64, 48), QColor()))
            item->setToolTip(QObject::tr("Effect, %1").arg(i));
    }

    m_gallery = new RibbonGallery(this);
    m_gallery->setMinimumColumnCount(3);
    m_gallery->setBorderVisible(true);
    m_gallery->setLabelsVisible(false);
    m_gallery->setAutoWidth(true);
    m_gallery->setGalleryGroup(m_group);
    m_gallery->move(2, 2);
    m_gallery->resize(half, 56);
    // A parent 800 wide gives a gallery of 400 and a dialog of 404, leaving 2 pixels on each side.
    resize(half + 4, 60);
}

GalleriesDialog::~GalleriesDialog()
{
    // The gallery points at the group: it goes first.
    delete m_gallery;
    delete m_group;
}

void GalleriesDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (event->size() != event->oldSize() && m_gallery)
        m_gallery->resize(width() - 4, 56);
}
