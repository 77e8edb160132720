#include "style/StyleConfig.h"
#include "style/StyleConfig_p.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QBuffer>
#include <QtCore/QMutex>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

// The documents write the suite's classes with this prefix whether or not a build uses the namespace.
const QString &vln_styleDocumentClassPrefix()
{
    static const QString prefix = QStringLiteral("Vorlin::");
    return prefix;
}

namespace {
const int kMetricSentinel = -23576;
const int kGroupAll = 5;

int colorGroupNumber(QStringView text)
{
    if (text == u"Active" || text == u"Normal")
        return 0;
    if (text == u"Disabled")
        return 1;
    if (text == u"Inactive")
        return 2;
    if (text == u"NColorGroups")
        return 3;
    if (text == u"Current")
        return 4;
    if (text == u"All")
        return kGroupAll;
    return 0;
}

int colorRoleNumber(QStringView text)
{
    static const struct
    {
        const char16_t *name;
        int role;
    } roles[] = {{u"WindowText", 0}, {u"Button", 1}, {u"Light", 2}, {u"Midlight", 3}, {u"Dark", 4}, {u"Mid", 5},
            {u"Text", 6}, {u"BrightText", 7}, {u"ButtonText", 8}, {u"Base", 9}, {u"Window", 10}, {u"Shadow", 11},
            {u"Highlight", 12}, {u"HighlightedText", 13}, {u"Link", 14}, {u"LinkVisited", 15}, {u"AlternateBase", 16},
            {u"ToolTipBase", 18}, {u"ToolTipText", 19}, {u"PlaceholderText", 20}, {u"NColorRoles", 22}};
    for (const auto &r : roles) {
        if (text == QStringView(r.name))
            return r.role;
    }
    return -1;
}

uint colorStateNumber(QStringView text)
{
    static const char16_t *states[] = {
            u"Black", u"Gray", u"LtGray", u"White", u"DkGray", u"Black2", u"Color0", u"Color1", u"Color2", u"Color3"};
    for (uint i = 0; i < 10; ++i) {
        if (text == QStringView(states[i]))
            return i;
    }
    return 10;
}

int toInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// Only the exact text "true" is true; an absent or empty attribute keeps the default.
int boolAttribute(const QXmlStreamAttributes &attributes, QLatin1String name, int defaultValue)
{
    const QStringView value = attributes.value(name);
    if (value.isEmpty())
        return defaultValue;
    return value == u"true" ? 1 : 0;
}

// A file name from a document must stay inside the document's folder.
bool isSafeRelativePath(const QString &text)
{
    if (text.isEmpty() || QDir::isAbsolutePath(text) || text.startsWith(QLatin1Char(':'))
            || text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')))
        return false;
    if (text.size() >= 2 && text.at(1) == QLatin1Char(':'))
        return false; // drive letter
    // A ".." part between the separators (slash or backslash) climbs out.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != QLatin1Char('/') && text.at(i) != QLatin1Char('\\'))
            continue;
        if (QStringView(text).mid(start, i - start) == u"..")
            return false;
        start = i + 1;
    }
    return true;
}

// A pixmap file name of a document, or a warning why it is left out (and the reader told so).
bool acceptPixmapPath(const QString &text, bool &warned)
{
    if (isSafeRelativePath(text))
        return true;
    qWarning("StyleConfig::load: pixmap \"%s\" outside the configuration folder ignored", qPrintable(text));
    warned = true;
    return false;
}

// Documents already read, by folder and theme, with the bytes they were read from. A style
// reads its document on every theme switch and every new instance; parsing is most of that.
struct ParsedConfig
{
    QByteArray content;
    StyleConfig config;
};

QMutex &parsedConfigsMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, ParsedConfig> &parsedConfigs()
{
    static QHash<QString, ParsedConfig> cache;
    return cache;
}

// The brush stored for exactly this group and role, or null.
const QBrush *storedBrush(const PaletteData &data, int group, int role)
{
    auto it = data.constFind(group);
    if (it == data.cend())
        return nullptr;
    auto r = it->constFind(role);
    return r != it->cend() ? &*r : nullptr;
}

// The group itself, then All, then Active for the other groups.
bool resolveBrush(const PaletteData &data, int group, int role, QBrush &brush)
{
    const QBrush *found = storedBrush(data, group, role);
    if (!found)
        found = storedBrush(data, kGroupAll, role);
    if (!found && group != 0)
        found = storedBrush(data, 0, role);
    if (found)
        brush = *found;
    return found != nullptr;
}

// The brushes stored for one group, or null.
const QHash<int, QBrush> *storedGroup(const PaletteData &data, int group)
{
    auto it = data.constFind(group);
    return it != data.cend() && !it->isEmpty() ? &*it : nullptr;
}

const QBrush *storedBrush(const QHash<int, QBrush> *brushes, int role)
{
    if (!brushes)
        return nullptr;
    auto it = brushes->constFind(role);
    return it != brushes->cend() ? &*it : nullptr;
}

// Fills a palette from one entry; true when at least one brush was set. Resolves as resolveBrush
// does, with each group's brushes looked up once rather than for every role.
bool applyPaletteData(const PaletteData &data, QPalette &palette)
{
    if (data.isEmpty())
        return false;
    static const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};
    const QHash<int, QBrush> *all = storedGroup(data, kGroupAll);
    const QHash<int, QBrush> *active = storedGroup(data, 0);
    bool any = false;
    for (QPalette::ColorGroup group : groups) {
        const QHash<int, QBrush> *own = storedGroup(data, group);
        const QHash<int, QBrush> *fallback = group != 0 ? active : nullptr;
        if (!own && !all && !fallback)
            continue;
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush *found = storedBrush(own, role);
            if (!found)
                found = storedBrush(all, role);
            if (!found)
                found = storedBrush(fallback, role);
            if (found) {
                palette.setBrush(group, QPalette::ColorRole(role), *found);
                any = true;
            }
        }
    }
    return any;
}

// The entry of a meta-object class name, whether the document writes it with or without our namespace.
const StyleConfig::WidgetData *findWidgetEntry(
        const QHash<QString, StyleConfig::WidgetData> &widgets, const QString &className)
{
    auto it = widgets.constFind(className);
    if (it != widgets.cend())
        return &*it;
    const QString &ns = vln_styleDocumentClassPrefix();
    if (className.startsWith(ns))
        it = widgets.constFind(className.mid(ns.size()));
    else if (!className.startsWith(QLatin1Char('Q')))
        it = widgets.constFind(ns + className);
    return it != widgets.cend() ? &*it : nullptr;
}
} // namespace

QString vln_normalizeStyleClassName(const QString &className)
{
    const QString &ns = vln_styleDocumentClassPrefix();
    if (className.startsWith(QLatin1Char('Q')) || className.startsWith(ns))
        return className;
    return ns + className;
}

QString vln_standardImageSuffix(const QWidget *widget)
{
    if (vln_isDPIScalingActive())
        return QStringLiteral("9x9.png");
    const int s = vln_DPIScaled(10, widget);
    if (s >= 18)
        return QStringLiteral("18x18.png");
    if (s >= 13)
        return QStringLiteral("13x13.png");
    if (s >= 11)
        return QStringLiteral("11x11.png");
    return QStringLiteral("9x9.png");
}

// -- reader ---------------------------------------------------------------------------------------------

StyleConfigReader::StyleConfigReader(const QString &path_, const QString &theme_, StyleConfig *config_)
    : path(path_), theme(theme_), config(config_)
{ }

QString StyleConfigReader::errorString() const
{
    return QCoreApplication::translate("QObject", "%1\nLine %2, column %3")
            .arg(xml.errorString())
            .arg(xml.lineNumber())
            .arg(xml.columnNumber());
}

bool StyleConfigReader::read(QIODevice *device)
{
    xml.setDevice(device);
    if (!xml.readNextStartElement())
        return !xml.hasError();
    if (xml.name() == u"STYLE" && xml.attributes().value(QLatin1String("version")) == u"1.0") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"widget")
                readWidget();
            else if (xml.name() == u"global")
                readGlobal();
            else
                xml.skipCurrentElement();
        }
    } else {
        xml.raiseError(QCoreApplication::translate("QObject", "The file is not an STYLE version 1.0 file."));
    }
    return !xml.hasError();
}

bool StyleConfigReader::themeListSelected() const
{
    const QString list = xml.attributes().value(QLatin1String("theme")).toString();
    if (list.isEmpty())
        return false;
    return list.split(QLatin1Char(',')).contains(theme);
}

QString StyleConfigReader::readValueText()
{
    return xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}

void StyleConfigReader::readGlobal()
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"palette")
            readPalette(config->globalPalette);
        else if (xml.name() == u"standardPixmap")
            readStandardPixmap();
        else if (xml.name() == u"pixelMetric")
            readPixelMetric(config->globalPixelMetrics);
        else if (xml.name() == u"styleHint")
            readStyleHint(config->globalStyleHints);
        else
            xml.skipCurrentElement();
    }
}

void StyleConfigReader::readWidget()
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString className = attributes.value(QLatin1String("className")).toString();
    StyleConfig::WidgetData data;
    data.hover = boolAttribute(attributes, QLatin1String("hover"), -1);
    data.autoFillBackground = boolAttribute(attributes, QLatin1String("autoFillBackground"), -1);
    while (xml.readNextStartElement()) {
        if (xml.name() == u"palette")
            readPalette(data.palette);
        else if (xml.name() == u"subControl")
            readSubControl(data);
        else if (xml.name() == u"pixelMetric")
            readPixelMetric(config->widgetPixelMetrics[className]);
        else if (xml.name() == u"styleHint")
            readStyleHint(config->widgetStyleHints[className]);
        else if (xml.name() == u"pixmaps")
            readPixmaps(config->widgetPixmaps[className]);
        else
            xml.skipCurrentElement();
    }
    config->widgets.insert(className, data);
}

void StyleConfigReader::readPalette(PaletteData &target)
{
    if (!themeListSelected()) {
        xml.skipCurrentElement();
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == u"colors")
            readColors(target);
        else
            xml.skipCurrentElement();
    }
}

void StyleConfigReader::readColors(PaletteData &target)
{
    const int group = colorGroupNumber(xml.attributes().value(QLatin1String("colorGroup")));
    QHash<int, QBrush> roles;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"color") {
            xml.skipCurrentElement();
            continue;
        }
        const int role = colorRoleNumber(xml.attributes().value(QLatin1String("colorRole")));
        const QString text = readValueText();
        if (xml.hasError())
            break;
        if (role >= 0)
            roles.insert(role, QBrush(QColor::fromString(text), Qt::SolidPattern));
    }
    target.insert(group, roles);
}

void StyleConfigReader::readSubControl(StyleConfig::WidgetData &data)
{
    const QString id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"palette") {
            PaletteData palette;
            readPalette(palette);
            if (!palette.isEmpty())
                data.subControls.insert(id, palette);
        } else {
            xml.skipCurrentElement();
        }
    }
}

void StyleConfigReader::readPixelMetric(QHash<QString, MetricData> &target)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"metric") {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString name = attributes.value(QLatin1String("number")).toString();
        MetricData data;
        data.scalableDpi = boolAttribute(attributes, QLatin1String("scalableDpi"), 1) != 0;
        const QString text = readValueText();
        if (xml.hasError())
            return;
        data.value = toInt(text);
        target.insert(name, data);
    }
}

void StyleConfigReader::readStyleHint(QHash<QString, int> &target)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"hint") {
            xml.skipCurrentElement();
            continue;
        }
        const QString name = xml.attributes().value(QLatin1String("number")).toString();
        const QString text = readValueText();
        if (xml.hasError())
            return;
        target.insert(name, toInt(text));
    }
}

void StyleConfigReader::readStandardPixmap()
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"colorState") {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("theme")) != theme) {
                xml.skipCurrentElement();
                continue;
            }
            const uint state = colorStateNumber(attributes.value(QLatin1String("state")));
            const QString text = readValueText();
            if (xml.hasError())
                return;
            // a name outside the table colours no picture
            if (state < 10)
                config->colorStates.insert(state, QColor::fromString(text));
        } else if (xml.name() == u"pixmap") {
            if (config->colorStates.isEmpty()) {
                xml.skipCurrentElement();
                continue;
            }
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            const QString text = readValueText();
            if (xml.hasError())
                return;
            if (acceptPixmapPath(text, m_warned))
                config->standardPixmaps[id].append(text);
        } else {
            xml.skipCurrentElement();
        }
    }
}

void StyleConfigReader::readPixmaps(QHash<QString, QStringList> &target)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"pixmap" || !themeListSelected()) {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QLatin1String("id")).toString();
        const QString text = readValueText();
        if (xml.hasError())
            return;
        if (!acceptPixmapPath(text, m_warned))
            continue;
        QString resource = path;
        if (theme != QLatin1String("Single"))
            resource += theme + QLatin1Char('/');
        target[id].append(resource + text);
    }
}

// -- StyleConfig -----------------------------------------------------------------------------------------

StyleConfig::StyleConfig() { }

StyleConfig::~StyleConfig() { }

QString StyleConfig::errorString() const
{
    return m_errorString;
}

void StyleConfig::clear()
{
    globalPalette.clear();
    colorStates.clear();
    standardPixmaps.clear();
    globalStyleHints.clear();
    globalPixelMetrics.clear();
    widgetPixmaps.clear();
    widgetStyleHints.clear();
    widgetPixelMetrics.clear();
    widgets.clear();
}

bool StyleConfig::load(const QString &path, const QString &theme)
{
    QPixmapCache::clear();
    clear();
    m_errorString.clear();
    if (path.isEmpty()) {
        m_errorString = QStringLiteral("No configuration folder given.");
        qWarning("StyleConfig::load: %s", qPrintable(m_errorString));
        return false;
    }
    const QString fileName = path
            + (theme == QLatin1String("Default") ? QStringLiteral("default_styleconfig.xml")
                                                 : QStringLiteral("styleconfig.xml"));
    if (!QFile::exists(fileName)) {
        m_errorString = QStringLiteral("The file %1 does not exist.").arg(fileName);
        qWarning("StyleConfig::load: %s", qPrintable(m_errorString));
        return false;
    }
    QFile file(QFileInfo(fileName).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorString = QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString());
        qWarning("StyleConfig::load: %s", qPrintable(m_errorString));
        return false;
    }
    // Only ordinary files of a configuration's size are read whole and kept; anything else is parsed
    // as it streams in, as it always was, so a huge or endless file is never held in memory.
    const bool keep = !file.isSequential() && file.size() <= qint64(4) * 1024 * 1024;
    const QByteArray content = keep ? file.readAll() : QByteArray();
    const QString key = path + QLatin1Char('\n') + theme;
    if (keep) {
        file.close();
        QMutexLocker lock(&parsedConfigsMutex());
        auto it = parsedConfigs().constFind(key);
        if (it != parsedConfigs().cend() && it->content == content) {
            assignContent(it->config);
            return true;
        }
    }
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    StyleConfigReader reader(path, theme, this);
    const bool ok = reader.read(keep ? static_cast<QIODevice *>(&buffer) : &file);
    if (!ok) {
        m_errorString = QStringLiteral("%1: %2").arg(fileName, reader.errorString());
        qWarning("StyleConfig::load: %s", qPrintable(m_errorString));
    } else if (keep && !reader.warned()) {
        // A document that warned warns again on every load: only clean ones are kept.
        QMutexLocker lock(&parsedConfigsMutex());
        ParsedConfig &entry = parsedConfigs()[key];
        entry.content = content;
        entry.config.assignContent(*this);
    }
    return ok;
}

void StyleConfig::assignContent(const StyleConfig &other)
{
    globalPalette = other.globalPalette;
    colorStates = other.colorStates;
    standardPixmaps = other.standardPixmaps;
    globalStyleHints = other.globalStyleHints;
    globalPixelMetrics = other.globalPixelMetrics;
    widgetPixmaps = other.widgetPixmaps;
    widgetStyleHints = other.widgetStyleHints;
    widgetPixelMetrics = other.widgetPixelMetrics;
    widgets = other.widgets;
}

void StyleConfig::setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const
{
    QBrush brush;
    if (role >= 0 && role < QPalette::NColorRoles && resolveBrush(globalPalette, group, role, brush))
        palette.setBrush(group, role, brush);
}

QPalette StyleConfig::getWidgetPalette(const QString &className) const
{
    QPalette palette;
    auto it = widgets.constFind(className);
    if (it != widgets.cend())
        applyPaletteData(it->palette, palette);
    return palette;
}

QPalette StyleConfig::getWidgetPalette(QWidget *widget) const
{
    if (!widget)
        return QPalette();
    for (const QMetaObject *mo = widget->metaObject(); mo && mo != &QObject::staticMetaObject; mo = mo->superClass()) {
        const WidgetData *data = findWidgetEntry(widgets, QString::fromLatin1(mo->className()));
        if (!data)
            continue;
        QPalette palette;
        if (applyPaletteData(data->palette, palette))
            return palette;
    }
    return QPalette();
}

void StyleConfig::updateWidgetAttribute(QWidget *widget)
{
    if (!widget)
        return;
    QList<const QMetaObject *> chain;
    for (const QMetaObject *mo = widget->metaObject(); mo; mo = mo->superClass())
        chain.prepend(mo);
    for (const QMetaObject *mo : chain) {
        if (const WidgetData *data = findWidgetEntry(widgets, QString::fromLatin1(mo->className())))
            setWidgetAttribute(widget, *data);
    }
}

void StyleConfig::setWidgetAttribute(QWidget *widget, const WidgetData &data)
{
    if (!widget)
        return;
    if (data.hover != -1)
        widget->setAttribute(Qt::WA_Hover, data.hover != 0);
    if (data.autoFillBackground != -1)
        widget->setAutoFillBackground(data.autoFillBackground != 0);
}

QColor StyleConfig::standardColorPixmap(uint state) const
{
    return colorStates.value(state);
}

int StyleConfig::styleHint(const QString &className, const QString &hintName, int defaultValue) const
{
    if (hintName.isEmpty())
        return defaultValue;
    auto cls = widgetStyleHints.constFind(vln_normalizeStyleClassName(className));
    if (cls != widgetStyleHints.cend()) {
        auto it = cls->constFind(hintName);
        if (it != cls->cend() && *it != kMetricSentinel)
            return *it;
    }
    auto it = globalStyleHints.constFind(hintName);
    if (it != globalStyleHints.cend() && *it != kMetricSentinel)
        return *it;
    return defaultValue;
}

int StyleConfig::pixelMetric(
        const QWidget *widget, const QString &className, const QString &metricName, int defaultValue, bool *found) const
{
    if (found)
        *found = false;
    if (metricName.isEmpty())
        return defaultValue;
    const MetricData *data = nullptr;
    auto cls = widgetPixelMetrics.constFind(vln_normalizeStyleClassName(className));
    if (cls != widgetPixelMetrics.cend()) {
        auto it = cls->constFind(metricName);
        if (it != cls->cend() && it->value != kMetricSentinel)
            data = &*it;
    }
    if (!data) {
        auto it = globalPixelMetrics.constFind(metricName);
        if (it != globalPixelMetrics.cend() && it->value != kMetricSentinel)
            data = &*it;
    }
    if (!data)
        return defaultValue;
    int value = data->value;
    if (data->scalableDpi && !vln_isDPIScalingActive())
        value = vln_roundAway(value * vln_getDPI(widget) / 96.0);
    if (found)
        *found = true;
    return value;
}

QString StyleConfig::standardPixmapName(const QString &id, const QWidget *widget) const
{
    auto it = standardPixmaps.constFind(id);
    if (it == standardPixmaps.cend())
        return QString();
    const QString suffix = vln_standardImageSuffix(widget);
    for (const QString &name : *it) {
        if (name.contains(suffix))
            return name;
    }
    return QString();
}

QString StyleConfig::widgetPixmapName(const QString &className, const QString &id) const
{
    auto cls = widgetPixmaps.constFind(className);
    if (cls == widgetPixmaps.cend())
        return QString();
    auto it = cls->constFind(id);
    if (it == cls->cend() || it->isEmpty())
        return QString();
    return it->first();
}

// The brush a sub-control palette stores for exactly this group and role (no fallback), or null.
static const QBrush *subControlBrush(const QHash<QString, StyleConfig::WidgetData> &widgets, const QString &className,
        const QString &subControlId, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    auto it = widgets.constFind(className);
    if (it == widgets.cend())
        return nullptr;
    auto sub = it->subControls.constFind(subControlId);
    if (sub == it->subControls.cend())
        return nullptr;
    return storedBrush(*sub, int(group), int(role));
}

QBrush StyleConfig::brushSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
        QPalette::ColorRole role) const
{
    if (className.isEmpty() || subControlId.isEmpty())
        return QBrush();
    const QString name = vln_normalizeStyleClassName(className);
    if (const QBrush *brush = subControlBrush(widgets, name, subControlId, group, role))
        return *brush;
    return QApplication::palette(name.toLatin1().constData()).brush(group, role);
}

QColor StyleConfig::colorSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
        QPalette::ColorRole role) const
{
    if (className.isEmpty() || subControlId.isEmpty())
        return QColor();
    const QBrush *brush = subControlBrush(widgets, vln_normalizeStyleClassName(className), subControlId, group, role);
    return brush ? brush->color() : QColor();
}

QMap<QString, QPalette> StyleConfig::getPaletteList() const
{
    QMap<QString, QPalette> list;
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        QPalette palette;
        if (applyPaletteData(it->palette, palette))
            list.insert(it.key(), palette);
    }
    return list;
}

QByteArray StyleConfig::getMetaObjectClassName(const QString &className)
{
    return vln_normalizeStyleClassName(className).toLatin1();
}

VORLIN_END_NAMESPACE
