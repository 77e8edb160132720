// The style gallery's two tables. Each row's pattern is a regular expression
// matched against "<style>-<theme>-<accent>-dpr<N>|<widget>|<state>|<check>|<subject>".
#ifndef STYLEGALLERY_TABLES_H
#define STYLEGALLERY_TABLES_H

#include <VorlinTestSupport/StyleGallery.h>

using Vorlin::TestSupport::GalleryException;

// Looks that are meant to be so.
static const QList<GalleryException> galleryExceptions = {
};

// Faults being mended now; each is expected to show (QEXPECT_FAIL), so the fix
// turns into an unexpected pass that asks for the row to go.
static const QList<GalleryException> galleryOpenFaults = {
};

#endif
