/*
 * Loads a design document once and turns its components into QIcon objects that paint themselves
 * from the design. Loading happens in the constructor; a failed load leaves the tree null, and
 * icon() and iconNames() then answer with empty results. An icon is served by an engine that owns
 * its renderer, so it outlives the icon set. When painting, the engine first picks the renderer's
 * state from the icon's mode and state, then sizes and draws it.
 */
#include "DCStyleIcons.h"
#include "DCStyleIcons_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "../design/StyleComponent_p.h"
#include "../design/StyleObjectReader_p.h"
#include "../design/StyleObjectTheme_p.h"
#include "../design/StyleObjectTree_p.h"

VORLIN_BEGIN_NAMESPACE

using namespace dc;

DCStyleIconsPrivate::DCStyleIconsPrivate(DCStyleIcons *owner) : vln_q_ptr(owner) { }

DCStyleIconsPrivate::~DCStyleIconsPrivate()
{
    delete tree;
}

void DCStyleIconsPrivate::load(const QString &fileName)
{
    // Runs from the constructor while tree is still null. After a failed load the null pointer is
    // what tells the other methods that there is no design.
    tree = new StyleObjectTree;
    StyleObjectReader reader(tree);
    if (!reader.load(fileName)) {
        delete tree;
        tree = nullptr;
    }
}

DCStyleIcons::DCStyleIcons(const QString &fileName) : vln_d_ptr(new DCStyleIconsPrivate(this))
{
    vln_d_ptr->load(fileName);
}

DCStyleIcons::~DCStyleIcons()
{
    delete vln_d_ptr;
}

QIcon DCStyleIcons::icon(const QString &name, const QString &themeName) const
{
    const DCStyleIconsPrivate *d = vln_d_func();
    if (!d->tree)
        return QIcon();
    // The theme belongs to the shared tree, so it is switched before the renderer is built from
    // the child.
    if (StyleObjectTheme *theme = d->tree->theme())
        theme->setCurrentTheme(themeName);
    const IStyleObjectContainer *components = asObjectContainer(d->tree->mapObject(d->tree->components()));
    if (!components)
        return QIcon();
    for (int i = 0; i < components->childCount(); ++i) {
        StyleObject *child = components->childAt(i);
        // With repeated names the first match wins. QIcon takes over the engine and the engine its
        // renderer. Aspect mode and resizability are copied, so later setter calls affect icons
        // made afterwards.
        if (child && child->type() == 7 && child->name() == name)
            return QIcon(new DCStyleIconEngine(new StyleObjectRenderer(child), d->aspectRatioMode, d->resizable));
    }
    return QIcon();
}

QStringList DCStyleIcons::iconNames() const
{
    const DCStyleIconsPrivate *d = vln_d_func();
    QStringList names;
    if (!d->tree)
        return names;
    const IStyleObjectContainer *components = asObjectContainer(d->tree->mapObject(d->tree->components()));
    if (!components)
        return names;
    for (int i = 0; i < components->childCount(); ++i) {
        if (StyleObject *child = components->childAt(i))
            names.append(child->name());
    }
    return names;
}

Qt::AspectRatioMode DCStyleIcons::aspectRatioMode() const
{
    return vln_d_func()->aspectRatioMode;
}

void DCStyleIcons::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    vln_d_func()->aspectRatioMode = mode;
}

bool DCStyleIcons::isResizable() const
{
    return vln_d_func()->resizable;
}

void DCStyleIcons::setResizable(bool resizable)
{
    vln_d_func()->resizable = resizable;
}

VORLIN_END_NAMESPACE

VORLIN_USE_NAMESPACE

DCStyleIconEngine::DCStyleIconEngine(dc::StyleObjectRenderer *renderer, Qt::AspectRatioMode mode, bool resizable)
    : m_renderer(renderer), m_aspectRatioMode(mode), m_resizable(resizable)
{ }

DCStyleIconEngine::~DCStyleIconEngine()
{
    delete m_renderer;
}

void DCStyleIconEngine::selectState(QIcon::Mode mode, QIcon::State state)
{
    QString wanted;
    // On outranks the mode: a disabled icon that is switched on looks for "On", not "Disabled".
    if (state == QIcon::On) {
        wanted = QStringLiteral("On");
    } else {
        switch (mode) {
        case QIcon::Normal:
            wanted = QStringLiteral("Normal");
            break;
        case QIcon::Active:
            wanted = QStringLiteral("Active");
            break;
        case QIcon::Selected:
            wanted = QStringLiteral("Selected");
            break;
        case QIcon::Disabled:
            wanted = QStringLiteral("Disabled");
            break;
        }
    }
    // State 0 is the fallback. With states "Normal" and "Disabled", a disabled icon gets index 1
    // and a selected one index 0.
    int chosen = 0;
    if (!wanted.isEmpty()) {
        const int count = m_renderer->stateCount();
        for (int i = 0; i < count; ++i) {
            if (m_renderer->stateName(i).contains(wanted)) {
                chosen = i;
                break;
            }
        }
    }
    m_renderer->setCurrentStateIndex(chosen);
}

QSize DCStyleIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QSizeF natural = m_renderer->canonicalSize();
    const QSizeF scaled = natural.scaled(QSizeF(size), m_resizable ? m_aspectRatioMode : Qt::KeepAspectRatio);
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined.
    auto clampRound = [](double v) { return int(qBound(double(INT_MIN), std::round(v), double(INT_MAX))); };
    return QSize(clampRound(scaled.width()), clampRound(scaled.height()));
}

void DCStyleIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    selectState(mode, state);
    painter->save();
    painter->translate(rect.topLeft());
    if (m_resizable) {
        m_renderer->resize(QSizeF(rect.size()));
    } else {
        const QSizeF natural = m_renderer->canonicalSize();
        const double h = qAbs(natural.width()) > 1e-12 ? rect.width() / natural.width() : 0.0;
        const double v = qAbs(natural.height()) > 1e-12 ? rect.height() / natural.height() : 0.0;
        // The larger factor covers the whole rectangle: a 16 by 16 design in 32 by 24 gets factors
        // 2 and 1.5 and is drawn at 2, and the clip below cuts the overhang. An empty natural side
        // counts as factor 0.
        m_renderer->scale = qMax(h, v);
    }
    painter->setClipRect(QRect(0, 0, rect.width(), rect.height()), Qt::IntersectClip);
    m_renderer->render(painter, QRegion());
    painter->restore();
}

QPixmap DCStyleIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // A new QPixmap holds undefined pixels, so it is cleared before the icon is painted over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
}

QIconEngine *DCStyleIconEngine::clone() const
{
    return new DCStyleIconEngine(new dc::StyleObjectRenderer(m_renderer->rootObject()), m_aspectRatioMode, m_resizable);
}
