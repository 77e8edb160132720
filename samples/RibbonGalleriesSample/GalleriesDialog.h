#ifndef GALLERIESDIALOG_H
#define GALLERIESDIALOG_H

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>

VORLIN_USE_NAMESPACE

// A dialog hosting one gallery of effects, half as wide as the window that opens it.
class GalleriesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GalleriesDialog(QWidget *parent);
    ~GalleriesDialog() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class tst_RibbonGalleriesSample;

    RibbonGalleryGroup *m_group = nullptr;
    QPointer<RibbonGallery> m_gallery;
};

#endif // GALLERIESDIALOG_H
