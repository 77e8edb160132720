/*
 * Turns the arrangement of a window's tool bars into XML and back. Saving runs from file to device
 * to stream and writes two parts: one record per bar, then the order of bars and line breaks at
 * the four sites. Loading narrows to the same stream level, reads the whole document into a
 * DockBarLayoutDocument and moves bars once that has succeeded. Applying works in two passes, site
 * lists first and bar records second, and ends in a relayout. Failures leave their text in
 * m_errorString, which the save and load paths share.
 */
#include "toolbars/DockBarManager_p.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinFastInfoset/XmlStreamWriter.h>

#include "manager/DockPanelLayoutDocument_p.h"
#include "toolbars/DockBarWindow.h"
#include "toolbars/DockToolBar_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

const QString kNamespaceUri = QStringLiteral("urn:vorlin:docking");
// Beyond any screen; positions from a file are kept inside it.
const int kMaximumExtent = 16384;
// Indexed by side number minus one, so the order has to match DockBarLeft to DockBarBottom; read()
// also expects the DockAreaBar elements in this order.
const char *const kSideNames[4] = {"Left", "Right", "Top", "Bottom"};

// A missing attribute gives an empty value, which toInt() rejects just as it rejects "12px" or a
// number too large for int; the fallback stands in for these.
int intValue(const QXmlStreamAttributes &attributes, const char *name, int fallback = 0)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

// Reads to the end of the element whose start was read last.
void finishElement(IXmlStreamReader *reader)
{
    // Children are skipped whole, so the first false means this element's own end tag, or a read
    // error, which ends the loop too. Calling this when that end tag has already been consumed
    // would run on through the parent.
    while (reader->readNextStartElement())
        reader->skipCurrentElement();
}

QRect readRect(IXmlStreamReader *reader)
{
    const QXmlStreamAttributes a = reader->attributes();
    return QRect(QPoint(intValue(a, "left"), intValue(a, "top")), QPoint(intValue(a, "right"), intValue(a, "bottom")));
}

// QRect::isNull() in 64 bits: a rectangle from a file may span the whole int range.
bool isNullRect(const QRect &r)
{
    return qint64(r.right()) == qint64(r.left()) - 1 && qint64(r.bottom()) == qint64(r.top()) - 1;
}

int clampCoordinate(int value)
{
    return qBound(-kMaximumExtent, value, kMaximumExtent);
}

// A dock rectangle lies within a site; a null one means "no preferred place" and stays null.
QRect clampedDockRect(const QRect &rect)
{
    if (isNullRect(rect))
        return QRect();
    const int left = clampCoordinate(rect.left());
    const int top = clampCoordinate(rect.top());
    // The width comes from the unclamped corners, so moving left inside the limit does not change
    // it. Left 10 and right 109 give 100; left 50 and right 20 give -29, which becomes 0.
    const qint64 w = qBound(qint64(0), qint64(rect.right()) - rect.left() + 1, qint64(kMaximumExtent));
    const qint64 h = qBound(qint64(0), qint64(rect.bottom()) - rect.top() + 1, qint64(kMaximumExtent));
    // Reversed corners leave no extent at all: that is the null rectangle, wherever its corner was, so the
    // next save writes what the next load reads.
    if (w == 0 && h == 0)
        return QRect();
    return QRect(left, top, int(w), int(h));
}

} // namespace

// Works as a single forward pass in which each step must leave the reader just behind the element
// it handled. The members are filled on the way, so after a false return the document may hold
// part of a layout and is not to be applied.
bool DockBarLayoutDocument::read(IXmlStreamReader *reader, int barCount, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    auto at = [reader](const char *name) { return reader->name() == QLatin1String(name); };

    if (reader->readNext() != QXmlStreamReader::StartDocument)
        return fail(QStringLiteral("not an XML document"));
    if (!reader->readNextStartElement() || !at("DockBarLayouts"))
        return fail(QStringLiteral("the root element is not DockBarLayouts"));
    version = reader->attributes().value(QLatin1String("version")).toString();
    if (version != QLatin1String("1.1") && version != QLatin1String("1.2"))
        return fail(QStringLiteral("unsupported version \"%1\"").arg(version));

    if (!reader->readNextStartElement() || !at("ToolBars"))
        return fail(QStringLiteral("ToolBars is missing"));
    const int count = intValue(reader->attributes(), "count");
    if (count != barCount)
        return fail(QStringLiteral("the document has %1 tool bars, the manager %2").arg(count).arg(barCount));
    bool ended = false;
    for (int i = 0; i < count; ++i) {
        // Each round appends one record, so records ends up with count entries. With a count of 3
        // and two DockToolBar elements, the third record stays at its defaults, and its empty id
        // makes applyLayout() pass over it.
        Record record;
        // Once ToolBars has ended, the records it lacks stay empty rather than being read from what follows.
        if (!ended && !(ended = !reader->readNextStartElement())) {
            if (at("DockToolBar")) {
                const QXmlStreamAttributes a = reader->attributes();
                record.id = a.value(QLatin1String("id")).toString();
                record.visible = a.value(QLatin1String("visible")) == QLatin1String("True");
                record.pos = QPoint(clampCoordinate(intValue(a, "posX")), clampCoordinate(intValue(a, "posY")));
                record.side = intValue(a, "positionBar");
                // A missing attribute means 1, Qt::Horizontal. One that is present but unreadable
                // gives 0, which applyLayout() does not apply.
                record.orientation
                        = a.hasAttribute(QLatin1String("orientationBar")) ? intValue(a, "orientationBar") : 1;
                // The rectangles are read wherever they stand among the record's children.
                while (reader->readNextStartElement()) {
                    if (at("RectDockPos")) {
                        record.dockRect = clampedDockRect(readRect(reader));
                    } else if (at("RectFloatPos")) {
                        const QRect r = readRect(reader);
                        record.floatRect = isNullRect(r) ? QRect() : DockLayoutDocument::clampedRect(r);
                    }
                    reader->skipCurrentElement();
                }
                records.append(record);
                // The loop above has already read the record's end tag. Going on to
                // finishElement() would swallow the remaining records.
                continue;
            }
            // Whatever the record held, the next one starts after it.
            finishElement(reader);
        }
        records.append(record);
    }
    // Children beyond count are skipped here. If ended is set, the end tag of ToolBars is already
    // behind the reader, and another call would eat the site section.
    if (!ended)
        finishElement(reader); // ToolBars

    const char *section = version == QLatin1String("1.1") ? "DockBarArea" : "DockBarSite";
    if (!reader->readNextStartElement() || !at(section))
        return fail(QStringLiteral("%1 is missing").arg(QLatin1String(section)));
    for (int side = 0; side < 4; ++side) {
        if (!reader->readNextStartElement() || !at("DockAreaBar")
                || reader->attributes().value(QLatin1String("position")) != QLatin1String(kSideNames[side]))
            return fail(QStringLiteral("the %1 site is missing").arg(QLatin1String(kSideNames[side])));
        bool ok = false;
        const uint entries = reader->attributes().value(QLatin1String("count")).toUInt(&ok);
        // A count of 0 or 1, or none, leaves the list empty: saveStateToXML() writes no entries
        // for a site that holds a lone line break.
        if (ok && entries > 1) {
            for (uint k = 0; k < entries; ++k) {
                if (!reader->readNextStartElement() || !at("DockToolBar"))
                    return fail(QStringLiteral("the %1 site has fewer entries than counted")
                                        .arg(QLatin1String(kSideNames[side])));
                sites[side].append(reader->attributes().value(QLatin1String("id")).toString());
                reader->skipCurrentElement();
            }
        }
        finishElement(reader); // DockAreaBar
        // A site list starts and ends with a line break, whatever the file says.
        if (!sites[side].isEmpty()) {
            // Entries "a", "b" become "0", "a", "b", "0". The closing one becomes the null that
            // lineLayout() needs to place the last line.
            if (sites[side].constFirst() != QLatin1String("0"))
                sites[side].prepend(QStringLiteral("0"));
            if (sites[side].constLast() != QLatin1String("0"))
                sites[side].append(QStringLiteral("0"));
        }
    }
    finishElement(reader); // site section
    finishElement(reader); // root
    QXmlStreamReader::TokenType token = reader->readNext();
    while (token == QXmlStreamReader::Characters || token == QXmlStreamReader::Comment
            || token == QXmlStreamReader::ProcessingInstruction)
        token = reader->readNext();
    if (token != QXmlStreamReader::EndDocument || reader->hasError())
        return fail(QStringLiteral("the document does not end after the root element"));
    return true;
}

// Expects a document that read() accepted, and runs with m_loading set by loadStateFromXML(). The
// site lists go first since they put the bars into sites and lines; the records then set position,
// side, orientation and visibility bar by bar and can override the first pass.
void DockBarManagerPrivate::applyLayout(const DockBarLayoutDocument &doc)
{
    for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
        DockBarSite *site = siteForArea(side);
        if (!site)
            continue;
        DockBarSitePrivate *sd = DockBarSitePrivate::get(site);
        const QStringList &entries = doc.sites[side - 1];
        // The saved entries are inserted in front of what the site holds. Saved 0, a, 0 over a
        // list of null, a, null: the old a is taken out with the line break behind it, and the
        // list ends as null, a, null, null, which collapse() trims to null, a, null.
        for (int k = 0; k < entries.size(); ++k) {
            const QString &id = entries.at(k);
            DockBarBase *bar = id == QLatin1String("0") ? nullptr : findBarById(id);
            if (bar) {
                DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
                // setParent() hides the bar; the record pass sets its visibility again at its end.
                if (bar->parentWidget() != site)
                    bar->setParent(site);
                // The bar leaves its old list before it is inserted, so it is not listed twice.
                // takeBar() clears m_site, so the new site is stored after it.
                if (auto *old = qobject_cast<DockBarSite *>(bd->m_site.data()))
                    DockBarSitePrivate::get(old)->takeBar(bar, -1);
                bd->m_site = site;
                bd->m_area = DockBarArea(side);
            }
            // takeBar() may just have shortened this same list below k, and QList::insert() needs
            // an index within the list. Line breaks and ids without a bar go in as null.
            sd->m_bars.insert(qMin<qsizetype>(k, sd->m_bars.size()), bar);
        }
        // The lists begin and end with null; takeBar() and lineLayout() depend on this.
        if (sd->m_bars.isEmpty() || sd->m_bars.constFirst() != nullptr)
            sd->m_bars.prepend(nullptr);
        if (sd->m_bars.constLast() != nullptr)
            sd->m_bars.append(nullptr);
    }
    // The old entries behind the inserted ones leave runs of empty lines; they take no room and are dropped.
    auto collapse = [this]() {
        for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
            if (DockBarSite *site = siteForArea(side)) {
                QList<QWidget *> &list = DockBarSitePrivate::get(site)->m_bars;
                // Running from the back keeps the indexes still to be visited valid after a
                // removal. Of a run of nulls the first survives, so index 0 stays.
                for (int i = int(list.size()) - 1; i > 0; --i) {
                    if (!list.at(i) && !list.at(i - 1))
                        list.removeAt(i);
                }
            }
        }
    };
    collapse();

    for (const DockBarLayoutDocument::Record &record : doc.records) {
        DockBarBase *bar = findBarById(record.id);
        if (!bar)
            continue;
        DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
        bar->move(record.pos);
        // Sides outside the enumeration change nothing, as DockBarNone does.
        if (record.side >= DockBarNone && record.side <= DockBarFloat)
            bar->setDockBarArea(DockBarArea(record.side));
        if (record.orientation == 1 || record.orientation == 2)
            bar->setOrientation(Qt::Orientation(record.orientation));
        // Stored after setDockBarArea(), because insertBar() replaces m_dockRect when it puts a
        // bar into a site.
        bd->m_dockRect = record.dockRect;
        bd->m_floatRect = record.floatRect;
        if (record.side == DockBarFloat) {
            bd->m_area = DockBarFloat;
            if (auto *tb = qobject_cast<DockToolBar *>(bar)) {
                auto *td = static_cast<DockToolBarPrivate *>(bd);
                if (DockBarWindow *window = td->floatingWindow()) {
                    window->setBar(tb);
                    if (!record.floatRect.isNull())
                        window->setGeometry(record.floatRect);
                }
            }
        }
        if (record.side != DockBarFloat && record.side != DockBarNone) {
            // A bar docked by the load leaves its floating window behind, as a drag that docks it does.
            if (auto *tb = qobject_cast<DockToolBar *>(bar)) {
                auto *td = static_cast<DockToolBarPrivate *>(bd);
                if (DockBarWindow *window = td->m_floatingWindow) {
                    // The member is cleared and the bar detached before the delete, so td holds no
                    // pointer to a window being destroyed and that window no longer holds the bar.
                    td->m_floatingWindow = nullptr;
                    if (window->bar() == tb)
                        window->setBar(nullptr);
                    delete window;
                }
            }
        }
        bar->setVisible(record.visible);
    }
    collapse();
    relayout();
}

// Writes without checking between the steps: the writer's error state is asked once, at the end,
// so part of the output may already be out when false is returned.
bool DockBarManager::saveStateToXML(IXmlStreamWriter *writer)
{
    VORLIN_D(DockBarManager);
    d->m_errorString.clear();
    if (!writer) {
        d->m_errorString = QStringLiteral("no writer");
        qWarning("DockBarManager::saveStateToXML: %s", qPrintable(d->m_errorString));
        return false;
    }
    auto number = [](int value) { return QString::number(value); };
    // Writes the inclusive corners that readRect() expects. A null rectangle goes out as left 0,
    // right -1, top 0, bottom -1 and is recognised by isNullRect() on loading.
    auto writeRect = [&](const char *name, const QRect &r) {
        writer->writeStartElement(QLatin1String(name));
        writer->writeAttribute(QStringLiteral("left"), number(r.left()));
        writer->writeAttribute(QStringLiteral("right"), number(r.right()));
        writer->writeAttribute(QStringLiteral("top"), number(r.top()));
        writer->writeAttribute(QStringLiteral("bottom"), number(r.bottom()));
        writer->writeEndElement();
    };

    writer->writeStartDocument(QStringLiteral("1.0"));
    writer->writeStartElement(QStringLiteral("DockBarLayouts"));
    writer->writeNamespace(kNamespaceUri, QStringLiteral("Vorlin"));
    writer->writeAttribute(QStringLiteral("type"), QStringLiteral("layoutBar"));
    writer->writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    // Has to run before the ids are written: it numbers nameless bars, and findBarById() could not
    // find a bar by an empty id.
    d->vlnCheckUniqueName();

    writer->writeStartElement(QStringLiteral("ToolBars"));
    writer->writeAttribute(QStringLiteral("count"), number(int(d->m_bars.size())));
    for (DockBarBase *bar : qAsConst(d->m_bars)) {
        DockBarBasePrivate *bd = DockBarBasePrivate::get(bar);
        writer->writeStartElement(QStringLiteral("DockToolBar"));
        writer->writeAttribute(QStringLiteral("id"), bar->id());
        // isHidden() and not isVisible(): a docked bar in a window not yet shown is not visible,
        // but it is to be saved as shown.
        writer->writeAttribute(
                QStringLiteral("visible"), bar->isHidden() ? QStringLiteral("False") : QStringLiteral("True"));
        writer->writeAttribute(QStringLiteral("posX"), number(bar->pos().x()));
        writer->writeAttribute(QStringLiteral("posY"), number(bar->pos().y()));
        writer->writeAttribute(QStringLiteral("positionBar"), number(int(bd->m_area)));
        writer->writeAttribute(QStringLiteral("orientationBar"), number(int(bd->m_orientation)));
        writeRect("RectDockPos", bd->m_dockRect);
        writeRect("RectFloatPos", bd->m_floatRect);
        writer->writeEndElement();
    }
    writer->writeEndElement();

    writer->writeStartElement(QStringLiteral("DockBarSite"));
    for (int side = DockBarLeft; side <= DockBarBottom; ++side) {
        writer->writeStartElement(QStringLiteral("DockAreaBar"));
        writer->writeAttribute(QStringLiteral("position"), QLatin1String(kSideNames[side - 1]));
        DockBarSite *site = d->siteForArea(side);
        const QList<QWidget *> list = site ? DockBarSitePrivate::get(site)->m_bars : QList<QWidget *>();
        QStringList entries;
        for (QWidget *w : list) {
            auto *bar = qobject_cast<DockBarBase *>(w);
            const QString id = bar ? bar->id() : QStringLiteral("0");
            // Runs of line breaks shrink to one: null, a, null, null, b, null is written as 0, a,
            // 0, b, 0 with a count of 5.
            if (id == QLatin1String("0") && !entries.isEmpty() && entries.constLast() == QLatin1String("0"))
                continue;
            entries.append(id);
        }
        if (list.size() > 1) {
            writer->writeAttribute(QStringLiteral("count"), number(int(entries.size())));
            if (entries.size() > 1) {
                for (const QString &id : qAsConst(entries)) {
                    writer->writeEmptyElement(QStringLiteral("DockToolBar"));
                    writer->writeAttribute(QStringLiteral("id"), id);
                }
            }
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    writer->writeEndElement();
    writer->writeEndDocument();

    if (writer->hasError()) {
        d->m_errorString = vln_dockWriteError(writer);
        qWarning("DockBarManager::saveStateToXML: %s", qPrintable(d->m_errorString));
        return false;
    }
    return true;
}

bool DockBarManager::saveStateToDevice(QIODevice *device, bool autoFormatting)
{
    VORLIN_D(DockBarManager);
    if (!device || !device->isWritable()) {
        d->m_errorString = QStringLiteral("the device is not open for writing");
        qWarning("DockBarManager::saveStateToDevice: %s", qPrintable(d->m_errorString));
        return false;
    }
    XmlStreamWriter writer(device);
    writer.setAutoFormatting(autoFormatting);
    return saveStateToXML(&writer);
}

bool DockBarManager::saveStateToFile(const QString &fileName, bool autoFormatting)
{
    VORLIN_D(DockBarManager);
    return vln_dockSaveFile(
            fileName, [&](QIODevice *device) { return saveStateToDevice(device, autoFormatting); }, &d->m_errorString,
            "DockBarManager::saveStateToFile");
}

// Does the part of loading that can refuse. Apart from ids given to nameless bars, the manager's
// bars are unchanged when it returns false.
bool DockBarManagerPrivate::readLayout(IXmlStreamReader *reader, DockBarLayoutDocument *doc)
{
    m_errorString.clear();
    auto refuse = [this](const QString &reason) {
        m_errorString = reason;
        qWarning("DockBarManager::loadStateFromXML: %s", qPrintable(reason));
        return false;
    };
    if (!reader)
        return refuse(QStringLiteral("no reader"));
    // Guards applyLayout() against a nested load, which would change the lists it is walking.
    if (m_loading)
        return refuse(QStringLiteral("a layout is being loaded"));
    // Nameless bars get the ids a document written by this program holds.
    vlnCheckUniqueName();
    QString error;
    if (!doc->read(reader, int(m_bars.size()), &error))
        return refuse(error);
    return true;
}

bool DockBarManager::loadStateFromXML(IXmlStreamReader *reader)
{
    VORLIN_D(DockBarManager);
    DockBarLayoutDocument doc;
    if (!d->readLayout(reader, &doc))
        return false;
    // Set after readLayout(), which refuses while the flag is on, and cleared once the bars are in
    // place.
    d->m_loading = true;
    d->applyLayout(doc);
    d->m_loading = false;
    return true;
}

bool DockBarManager::loadStateFromDevice(QIODevice *device)
{
    VORLIN_D(DockBarManager);
    if (!device || !device->isReadable()) {
        d->m_errorString = QStringLiteral("the device is not open for reading");
        qWarning("DockBarManager::loadStateFromDevice: %s", qPrintable(d->m_errorString));
        return false;
    }
    XmlStreamReader reader(device);
    return loadStateFromXML(&reader);
}

bool DockBarManager::loadStateFromFile(const QString &fileName)
{
    VORLIN_D(DockBarManager);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->m_errorString = QStringLiteral("cannot open \"%1\": %2").arg(fileName, file.errorString());
        qWarning("DockBarManager::loadStateFromFile: %s", qPrintable(d->m_errorString));
        return false;
    }
    // The QFile on the stack closes itself on return, after loading has finished.
    return loadStateFromDevice(&file);
}

VORLIN_END_NAMESPACE
