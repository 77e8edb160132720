#ifndef SKETCHFILE_H
#define SKETCHFILE_H

#include <QtCore/QList>
#include <QtCore/QString>

#include <VorlinGlobal/VorlinGlobal.h>

class QIODevice;
class GeomObject;
class SketchDocument;

VORLIN_BEGIN_NAMESPACE
class IXmlStreamReader;
class IXmlStreamWriter;
VORLIN_END_NAMESPACE

// The sketch file: an XML document of the sketch's objects in millimetres, written and read
// through the suite's stream interfaces, so the same document is XML text or Fast Infoset.
//
//   <Sketch version="1.0" units="mm">
//     <Line x1=".." y1=".." x2=".." y2=".."/>
//     <Circle x=".." y=".." r=".."/>
//     <Rectangle x1=".." y1=".." x2=".." y2=".."/>
//   </Sketch>
namespace SketchFile {

// Coordinates beyond a kilometre, or more objects than this, are not a sketch of ours.
constexpr double coordinateLimit = 1e6;
constexpr int objectLimit = 100000;

bool write(const SketchDocument *document, VORLIN_PREPEND_NAMESPACE(IXmlStreamWriter) *writer);
// Reads every object or none: on failure the list is left empty and error tells why.
bool read(VORLIN_PREPEND_NAMESPACE(IXmlStreamReader) *reader, QList<GeomObject *> *objects, QString *error);

// Fast Infoset for names ending in ".fi", XML text otherwise.
bool isFastInfosetName(const QString &fileName);
bool save(const SketchDocument *document, QIODevice *device, bool fastInfoset, QString *error);
// Tells XML text from Fast Infoset by the first bytes.
bool load(QIODevice *device, QList<GeomObject *> *objects, QString *error);

} // namespace SketchFile

#endif // SKETCHFILE_H
