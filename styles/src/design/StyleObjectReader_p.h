/*
 * Declares the interface and the concrete class that turn a design document into objects of a
 * tree. One macro list names the read operations with their parameters; it is expanded once as
 * pure virtual functions and once as overrides, so interface and reader cannot drift apart. A
 * caller builds the reader on a tree, calls load, and asks errorString for the text when that
 * fails. The operations of the list return bool and hand their results back through the pointers
 * and references they are given, while nesting depth, warnings and error text are shared through
 * members of the reader.
 */
#ifndef VORLIN_STYLEOBJECTREADER_P_H
#define VORLIN_STYLEOBJECTREADER_P_H

#include <QtCore/QMarginsF>
#include <QtCore/QXmlStreamAttributes>

#include "StyleComponent_p.h"
#include "StyleObjectTheme_p.h"
#include "StyleObjectTree_p.h"
#include "StyleShapes_p.h"

// The Qt macros put the forward declaration into Qt's own namespace when Qt was built with one.
// Without them the class named here would be a different QIODevice in such a build.
QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
class IXmlStreamReader;

namespace dc {

using Stream = VORLIN_PREPEND_NAMESPACE(IXmlStreamReader);

// One read operation per element of the design format; a subclass may replace any of them.
#define DC_READER_OPERATIONS(X)                                                                                       \
    X(readDocument, (Stream * s, IStyleObjectTree * tree))                                                            \
    X(readDocumentContent, (Stream * s, IStyleObjectTree * tree))                                                     \
    X(readThemes, (Stream * s, StyleObjectTheme * theme))                                                            \
    X(readColorResource, (Stream * s, StyleColorResource & resource))                                                \
    X(readColorValue, (Stream * s, StyleColorValue & value))                                                         \
    X(readFontResource, (Stream * s, StyleFontResource & resource))                                                  \
    X(readFontValue, (Stream * s, StyleFontValue & value))                                                           \
    X(readResources, (Stream * s, StyleObjectTheme * theme))                                                         \
    X(readResource, (Stream * s, StyleImageResource & resource))                                                     \
    X(readName, (Stream * s, StyleObject * object))                                                                  \
    X(readObject, (Stream * s, StyleObject * parent))                                                                \
    X(readShapeAttributes, (Stream * s, StyleShape * shape))                                                         \
    X(readAppearance, (Stream * s, IStyleShapeAppearance * appearance))                                              \
    X(readCorners, (Stream * s, IStyleRoundedShape * rounded))                                                       \
    X(readFrameAttributes, (Stream * s, IStyleFrame * frame))                                                        \
    X(readRect, (Stream * s, IStyleObjectTree * tree, StyleRect * rect))                                              \
    X(readLine, (Stream * s, IStyleObjectTree * tree, StyleLine * line))                                              \
    X(readEllipse, (Stream * s, IStyleObjectTree * tree, StyleEllipse * ellipse))                                     \
    X(readPolygon, (Stream * s, IStyleObjectTree * tree, StylePolygon * polygon))                                     \
    X(readPath, (Stream * s, IStyleObjectTree * tree, StylePath * path))                                              \
    X(readPathPart, (Stream * s, StylePathPart & part))                                                              \
    X(readText, (Stream * s, IStyleObjectTree * tree, StyleText * text))                                              \
    X(readChildren, (Stream * s, IStyleObjectTree * tree, const QString &name, StyleObject *parent))                  \
    X(readRoot, (Stream * s, IStyleObjectTree * tree, StyleObject * root))                                            \
    X(readComponents, (Stream * s, IStyleObjectTree * tree, StyleObject * components))                                \
    X(readArtboards, (Stream * s, IStyleObjectTree * tree, StyleObject * artboards))                                  \
    X(readArtboard, (Stream * s, IStyleObjectTree * tree, StyleArtboard * artboard))                                  \
    X(readCompound, (Stream * s, IStyleObjectTree * tree, StyleCompound * compound))                                  \
    X(readGrid, (Stream * s, IStyleObjectTree * tree, StyleGrid * grid))                                              \
    X(readGroup, (Stream * s, IStyleObjectTree * tree, StyleShapeContainer * group))                                  \
    X(readComponent, (Stream * s, IStyleObjectTree * tree, StyleComponent * component))                               \
    X(readState, (Stream * s, IStyleObjectTree * tree, StyleComponent * component, StyleComponentState * state))      \
    X(readMetainfo, (Stream * s, StyleComponent * component))                                                        \
    X(readMask, (Stream * s, IStyleObjectTree * tree, StyleMask * mask))                                              \
    X(readMargins, (Stream * s, QMarginsF & margins))                                                                \
    X(readPaddings, (Stream * s, QMarginsF & paddings))                                                              \
    X(readConstraints, (Stream * s, StyleConstraints & constraints))                                                 \
    X(readFill, (Stream * s, StyleFill & fill))                                                                      \
    X(readTexture, (Stream * s, StyleTexture & texture))                                                             \
    X(readGradient, (Stream * s, StyleGradient & gradient))                                                          \
    X(readStroke, (Stream * s, StyleStroke & stroke))                                                                \
    X(readEffects, (Stream * s, StyleEffects & effects))                                                             \
    X(readFont, (Stream * s, StyleFont & font))                                                                      \
    X(readColorLink, (const QXmlStreamAttributes &attributes, QUuid &id))                                            \
    X(readTextAttributes, (Stream * s, StyleTextAttributes & attributes))                                            \
    X(readTextFrame, (Stream * s, StyleTextFrame & frame))                                                           \
    X(readTextBlocks, (Stream * s, QList<StyleTextBlock> & blocks))                                                  \
    X(readTextBlock, (Stream * s, StyleTextBlock & block))                                                           \
    X(readRectGeometry, (Stream * s, QRectF & rect))                                                                 \
    X(readPoint, (Stream * s, const QString &name, QPointF &point))                                                  \
    X(readColor, (const QXmlStreamAttributes &attributes, const QString &name, QColor &color))                      \
    X(readIntElement, (Stream * s, const QString &name, int &value))                                                 \
    X(readDoubleElement, (Stream * s, const QString &name, double &value))                                           \
    X(readStringElement, (Stream * s, const QString &name, QString &value))                                          \
    X(readBoolElement, (Stream * s, const QString &name, bool &value))

// A new operation needs one row in the list, which declares it both here and in StyleObjectReader,
// and a body in StyleObjectReader. A row without a body compiles but fails at link time.
class DC_EXPORT IStyleObjectReader
{
public:
// The parameters stand in their own parentheses so that their commas pass through the macro as one
// argument. The row for readName becomes: virtual bool readName(Stream * s, StyleObject * object)
// = 0;
#define DC_DECLARE_ABSTRACT(name, params) virtual bool name params = 0;
    // The order of the rows is also the order of the virtual functions. A row put in the middle
    // shifts the ones after it, so everything that uses this interface must be rebuilt together.
    DC_READER_OPERATIONS(DC_DECLARE_ABSTRACT)
#undef DC_DECLARE_ABSTRACT
    virtual QUuid readObjectId() = 0;

protected:
    // Protected and not virtual: deleting a reader through a pointer to the interface does not
    // compile. Whoever owns a reader must hold it as the concrete class.
    ~IStyleObjectReader() = default;
};

// Reads a design document, XML text or Fast Infoset, into an object tree.
class DC_EXPORT StyleObjectReader : public IStyleObjectReader
{
public:
    // Unknown is 0, so a zero-initialized Format does not claim a format that nobody has detected.
    enum Format { UnknownFormat = 0, XmlFormat = 1, FastInfosetFormat = 2, ZipFormat = 3 };
    // Callers may pass codes past the list; an int base keeps those values defined.
    enum ErrorCode : int {
        // Zero is an error like the others, so a code cannot be tested as true or false to learn
        // whether something failed.
        DataInvalid = 0,
        FileNotFound = 1,
        // The numbers are unrelated to those of Format: 2 is an error here and FastInfosetFormat
        // there.
        UnknownFileFormat = 2,
        CannotReadObject = 3,
        DesignFormatError = 4,
        UnknownObject = 5,
        ZipFileError = 6,
        // The last listed code. As any int may arrive in this type, a switch over it needs a
        // branch for the rest: ErrorCode(42) is a defined value that equals no name here.
        XmlError = 7
    };
    // Object elements nest no deeper than this; deeper documents are refused.
    static constexpr int MaximumDepth = 256;
    // Every real of a document is clamped to this magnitude, the largest size a shape can take.
    static constexpr double MaximumMagnitude = 1000000.0;
    // Polygons have no more vertices than this; more could not be told from an ellipse.
    static constexpr int MaximumVertices = 1024;
    // The capacity hint of path parts is trusted no further than this.
    static constexpr int MaximumReservedParts = 4096;

    // Explicit, so that a plain tree pointer is not turned into a reader by an implicit
    // conversion.
    explicit StyleObjectReader(IStyleObjectTree *tree);
    // Virtual dispatch of the destructor starts here, not in the interface, so a subclass may be
    // deleted through a StyleObjectReader pointer.
    virtual ~StyleObjectReader();

    bool load(const QString &fileName);
    // Reads from an open device; the file name only labels the error lines.
    bool load(QIODevice *device, const QString &fileName);
    // Gives a reference to the member, not a copy. Keep a QString of your own if the text must
    // outlast the reader or another load.
    const QString &errorString() const { return m_errorText; }
    // Whether the last load printed a warning about what it read.
    bool warned() const { return m_warned; }

    // Static, so the format can be asked for with nothing but a device, before a tree or a reader
    // exists.
    static Format detectFormat(QIODevice *device);
    static QString errorMessage(ErrorCode code, const QString &first, const QString &second = QString());

// The same rows again, this time as overrides: a signature that no longer matches the interface
// stops the build. The helper macro is undefined after use, but the list itself stays defined and
// can be expanded once more by a subclass.
#define DC_DECLARE_OVERRIDE(name, params) bool name params override;
    DC_READER_OPERATIONS(DC_DECLARE_OVERRIDE)
#undef DC_DECLARE_OVERRIDE
    QUuid readObjectId() override { return QUuid(); }

private:
    void appendError(ErrorCode code, const QString &first, const QString &second = QString());
    // Not a row of the list, and therefore neither virtual nor reachable from a subclass.
    bool readContainerChild(Stream *s, IStyleObjectTree *tree, StyleShapeContainer *container);

    // A raw pointer: a copied reader would work on the same tree. Operations that need a tree take
    // it as a parameter as well.
    IStyleObjectTree *m_tree;
    QString m_errorText;
    // A member because no read operation has a depth parameter through which nested calls could
    // pass the count along. MaximumDepth is its limit.
    int m_depth = 0;
    // The bool result of an operation tells that it failed but not why; this flag keeps the reason
    // apart.
    bool m_tooDeep = false;
    // Kept apart from the result of load, so that a load with warnings can be told from a quiet
    // one.
    bool m_warned = false;
};

} // namespace dc
VORLIN_END_NAMESPACE

#endif
