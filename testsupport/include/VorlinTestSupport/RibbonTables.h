#ifndef VORLIN_TESTSUPPORT_RIBBONTABLES_H
#define VORLIN_TESTSUPPORT_RIBBONTABLES_H

#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/StyleGallery.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// A ribbon main window with two pages, the common control kinds, a gallery, a
// tool-bar control, the quick access bar, a system button with a backstage and
// a status bar with a slider pane. Object names: "home", "insert" (pages),
// "clipboard", "font", "styles", "tools" (groups), "paste" (button control),
// "combo", "gallery", "toolbar" (controls), "statusbar", "backstage", "zoom".
QWidget *makeRibbonWindow();

// The ribbon's gallery cases (registered as "ribbon" by registerRibbonGallery()).
QList<GalleryCase> ribbonGalleryCases();
void registerRibbonGallery();

QList<HandOverTable> ribbonHandOverTables();
QList<HostileTable> ribbonHostileTables();

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
