#ifndef VORLIN_TESTSUPPORT_GRIDTABLES_H
#define VORLIN_TESTSUPPORT_GRIDTABLES_H

#include <VorlinTestSupport/StyleGallery.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// A graphic control holding a shade button "Shade", a push button "Push" and a
// close button side by side, as the grid's panels show them.
QWidget *makeGridButtonRow();

// The grid's gallery cases (registered as "grid" by registerGridGallery()).
QList<GalleryCase> gridGalleryCases();
void registerGridGallery();

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
