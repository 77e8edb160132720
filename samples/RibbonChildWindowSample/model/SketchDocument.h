#ifndef SKETCHDOCUMENT_H
#define SKETCHDOCUMENT_H

#include <QtCore/QList>
#include <QtCore/QObject>

class GeomGrid;
class GeomObject;
class SketchDocumentPrivate;

// The objects of one sketch (the grid first, then every committed object in order), the
// selection, the object under the mouse and the modified flag.
class SketchDocument : public QObject
{
    Q_OBJECT
public:
    explicit SketchDocument(QObject *parent = nullptr);
    ~SketchDocument() override;

    void addObject(GeomObject *object);
    const QList<GeomObject *> &objects() const;

    void select(GeomObject *object, bool toggle);
    QList<GeomObject *> selection() const;
    void setHighlighted(GeomObject *object);
    GeomObject *highlighted() const;

    GeomGrid *grid() const;
    void setGridVisible(bool visible);
    void setGridStep(double step);
    double gridStep() const;
    void setSize(double width, double height);
    void updateGridSize();

    bool isModified() const;
    void setModified(bool modified);

Q_SIGNALS:
    void contentsChanged();

private:
    SketchDocumentPrivate *d;
    Q_DISABLE_COPY(SketchDocument)
};

#endif // SKETCHDOCUMENT_H
