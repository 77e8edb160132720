#ifndef MOREMOTIFS_H
#define MOREMOTIFS_H

#include <QtCore/QHash>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <VorlinBase/SegoeMDL2Font.h>

class QPainter;

// Motifs and font symbols that the later samples added to the picture generator.
QHash<QString, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::IconSymbol> withMoreSymbols(
        QHash<QString, VORLIN_PREPEND_NAMESPACE(SegoeMDL2Font)::IconSymbol> table);
bool drawMoreMotifs(QPainter &p, const QString &name, const QSizeF &s, const QColor &c);
// The galleries' picture strips (GalleryStrips.cpp); false for any other name.
bool drawGalleryStrip(QPainter &p, const QString &name, const QSizeF &s, const QColor &c);

#endif // MOREMOTIFS_H
