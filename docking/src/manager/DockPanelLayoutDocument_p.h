#ifndef VORLIN_DOCKPANELLAYOUTDOCUMENT_P_H
#define VORLIN_DOCKPANELLAYOUTDOCUMENT_P_H

#include <QtCore/QHash>
#include <QtCore/QIODevice>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

#include "manager/DockDefines.h"

VORLIN_BEGIN_NAMESPACE

class IXmlStreamReader;
class IXmlStreamWriter;

// A panel layout as read from a document, checked whole before anything live changes.
struct VORLIN_DOCKING_EXPORT DockLayoutDocument
{
    struct Layout
    {
        QString id;
        int type = -1;
        QSize size = QSize(-1, -1);
        bool horizontal = false;
        int side = 1;
        QStringList children;
    };
    struct Dock
    {
        QString id;
        bool document = false;
        bool active = false;
        QSize size = QSize(-1, -1);
        QString docking;
        QString floating;
        QString last;
    };
    struct Window
    {
        QSize size = QSize(-1, -1);
        QRect rect;
        QString topLayout;
    };

    QString version;
    QList<Layout> layouts;
    QList<Dock> docks;
    QList<Window> windows;
    QString root;
    QString client;
    QHash<QString, int> layoutIndex;

    const Layout *layout(const QString &id) const
    {
        const auto it = layoutIndex.constFind(id);
        return it == layoutIndex.constEnd() ? nullptr : &layouts.at(it.value());
    }

    // Reads and checks a whole document; false with a reason when it must be refused.
    bool read(IXmlStreamReader *reader, QString *error);

    static int layoutTypeOf(const QString &text);
    // Sizes and rectangles from a file never exceed what a screen can show.
    static QSize clampedSize(const QSize &size);
    static QRect clampedRect(const QRect &rect);
};

// Why a layout could not be written, with the device's own reason when it gives one.
QString vln_dockWriteError(IXmlStreamWriter *writer);

// Writes a layout file through a save file, so the old file stays until the new one is whole.
// On failure returns false; `error` holds the reason (set by `write` itself when it fails), and
// `where` prefixes the warning.
bool vln_dockSaveFile(const QString &fileName, const std::function<bool(QIODevice *)> &write, QString *error,
                      const char *where);

VORLIN_END_NAMESPACE

#endif // VORLIN_DOCKPANELLAYOUTDOCUMENT_P_H
