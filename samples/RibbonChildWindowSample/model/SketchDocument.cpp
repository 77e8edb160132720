/*
 * Owns the objects of a sketch and keeps the selection, the highlight and the modified flag in
 * step with them. The constructor adds a grid, which the grid methods later find again by its
 * type. The selection and the highlight are plain pointers into the owned list, and changes to
 * them are passed on to the objects' own flags.
 */
#include "SketchDocument.h"

#include "GeomObject.h"

class SketchDocumentPrivate
{
public:
    QList<GeomObject *> objects;
    QList<GeomObject *> selection;
    GeomObject *highlighted = nullptr;
    // The last size given to setSize(), kept so that updateGridSize() can apply it to the grid
    // again.
    double width = 0;
    double height = 0;
    bool modified = false;
    SketchDocument *owner = nullptr;
};

SketchDocument::SketchDocument(QObject *parent) : QObject(parent), d(new SketchDocumentPrivate)
{
    d->owner = this;
    auto *grid = new GeomGrid;
    grid->setVisible(true);
    addObject(grid);
}

SketchDocument::~SketchDocument()
{
    // The borrowed pointers go first, and takeLast() unlists an object before it is deleted, so no
    // list holds a dead object.
    d->selection.clear();
    d->highlighted = nullptr;
    while (!d->objects.isEmpty())
        delete d->objects.takeLast();
    delete d;
}

void SketchDocument::addObject(GeomObject *object)
{
    // A second entry for the same object would be deleted twice by the destructor.
    if (!object || d->objects.contains(object))
        return;
    d->objects.append(object);
    object->update();
    // The grid is no user content: adding it in the constructor leaves a new document unmodified.
    if (!dynamic_cast<GeomGrid *>(object)) {
        d->modified = true;
        emit contentsChanged();
    }
}

const QList<GeomObject *> &SketchDocument::objects() const
{
    return d->objects;
}

void SketchDocument::select(GeomObject *object, bool toggle)
{
    // Without toggle the old selection is dropped first; a null object clears it whatever toggle
    // says.
    if (!object || !toggle) {
        while (!d->selection.isEmpty())
            d->selection.takeLast()->setSelected(false);
        if (!object)
            return;
    }
    // Only a toggle can get here with the object still listed, since a plain select has just
    // emptied the list.
    if (d->selection.contains(object)) {
        object->setSelected(false);
        d->selection.removeOne(object);
        return;
    }
    object->setSelected(true);
    d->selection.append(object);
}

QList<GeomObject *> SketchDocument::selection() const
{
    return d->selection;
}

void SketchDocument::setHighlighted(GeomObject *object)
{
    if (object == d->highlighted)
        return;
    if (d->highlighted)
        d->highlighted->setHighlighted(false);
    d->highlighted = object;
    if (object)
        object->setHighlighted(true);
}

GeomObject *SketchDocument::highlighted() const
{
    return d->highlighted;
}

GeomGrid *SketchDocument::grid() const
{
    for (GeomObject *object : d->objects) {
        if (auto *grid = dynamic_cast<GeomGrid *>(object))
            return grid;
    }
    return nullptr;
}

void SketchDocument::setGridVisible(bool visible)
{
    if (GeomGrid *g = grid())
        g->setVisible(visible);
}

void SketchDocument::setGridStep(double step)
{
    if (GeomGrid *g = grid())
        g->setStep(step);
}

double SketchDocument::gridStep() const
{
    const GeomGrid *g = grid();
    return g ? g->step() : 0.0;
}

void SketchDocument::setSize(double width, double height)
{
    d->width = width;
    d->height = height;
    if (GeomGrid *g = grid())
        g->setSize(width, height);
}

void SketchDocument::updateGridSize()
{
    if (GeomGrid *g = grid())
        g->setSize(d->width, d->height);
}

bool SketchDocument::isModified() const
{
    return d->modified;
}

void SketchDocument::setModified(bool modified)
{
    d->modified = modified;
    emit contentsChanged();
}
