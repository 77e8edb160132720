/*
 * The image helpers give a test a plain background and read back what a style painted on it. The
 * document helpers check a style configuration, either name by name against Qt's enumerations or
 * by loading it for one theme and collecting the warnings. Results come back as colours, booleans
 * or lists of messages, and the assertion is left to the calling test. Apart from the message
 * handler, which is swapped while a document loads, the helpers change nothing outside themselves.
 */
#ifndef TST_PHOTOSHOP_SHARED_H
#define TST_PHOTOSHOP_SHARED_H

// Checks shared by the tests of the painted styles: configuration documents and rendered pictures.

#include <QtCore/QFile>
#include <QtCore/QMetaEnum>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <QtWidgets/QStyle>

#include "style/StyleConfig.h"

namespace painted_test {

inline QImage blankImage(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// The comparison is exact, so one pixel that smoothing tinted slightly already makes the picture
// count as painted. An image without pixels counts as blank.
inline bool isBlank(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != color)
                return false;
        }
    }
    return true;
}

// Colour of the opaque pixels of a picture; invalid when it has none or several.
inline QColor opaqueColor(const QImage &image)
{
    // A default QColor is invalid, which serves as "no opaque pixel seen yet" and is also the
    // result when the loop finds none.
    QColor found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed edges are partly transparent and mix colours, so pixels with an alpha below
            // 255 do not count.
            if (c.alpha() != 255)
                continue;
            if (found.isValid() && found != c)
                return QColor();
            found = c;
        }
    }
    return found;
}

inline bool metaEnumHas(const QMetaEnum &e, const QString &key)
{
    // keyToValue() answers -1 for an unknown key, so this test suits only keys whose own value is
    // not -1.
    return e.keyToValue(key.toLatin1().constData()) != -1;
}

// Names the engine reads that Qt's enumerations do not have.
inline const QStringList &engineMetricNames()
{
    static const QStringList names = {QStringLiteral("ToggleSwitchThumbSize")};
    return names;
}

inline const QStringList &engineHintNames()
{
    // DockStyledFrame is written by one document and read by nothing; it is listed so that it stays known.
    static const QStringList names = {QStringLiteral("RibbonStyledFrame"), QStringLiteral("RibbonItemUpperCase"),
            QStringLiteral("DockStyledFrame")};
    return names;
}

inline const QStringList &imageStateNames()
{
    static const QStringList names = {QStringLiteral("Black"), QStringLiteral("Gray"), QStringLiteral("LtGray"),
            QStringLiteral("White"), QStringLiteral("DkGray"), QStringLiteral("Black2"), QStringLiteral("Color0"),
            QStringLiteral("Color1"), QStringLiteral("Color2"), QStringLiteral("Color3")};
    return names;
}

// Every name of the document that does not resolve, one line each; empty when all do.
inline QStringList unresolvedNames(const QString &fileName, const QStringList &themes)
{
    QStringList problems;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open %1").arg(fileName)};
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum metrics = QMetaEnum::fromType<QStyle::PixelMetric>();
    const QMetaEnum hints = QMetaEnum::fromType<QStyle::StyleHint>();
    QXmlStreamReader xml(&file);
    // A syntax error also makes atEnd() true, so the loop ends on a broken document and the error
    // is added after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        // Taken before readElementText() moves the reader on, so a message names the line of the
        // start tag.
        const int line = int(xml.lineNumber());
        auto problem = [&](const QString &what) { problems << QStringLiteral("line %1: %2").arg(line).arg(what); };
        if (name == u"STYLE" && a.value(QLatin1String("version")) != u"1.0")
            problem(QStringLiteral("root version"));
        if (name == u"palette" || name == u"colorState") {
            // The list is not trimmed: "Gray, Black" gives " Black", which is reported. A missing
            // attribute splits into one empty name and is reported as well.
            const QStringList list = a.value(QLatin1String("theme")).toString().split(QLatin1Char(','));
            for (const QString &theme : list) {
                if (!themes.contains(theme))
                    problem(QStringLiteral("theme %1").arg(theme));
            }
        }
        if (name == u"colors" && !metaEnumHas(groups, a.value(QLatin1String("colorGroup")).toString()))
            problem(QStringLiteral("colour group %1").arg(a.value(QLatin1String("colorGroup"))));
        if (name == u"color") {
            const QString role = a.value(QLatin1String("colorRole")).toString();
            if (!metaEnumHas(roles, role))
                problem(QStringLiteral("colour role %1").arg(role));
            const QString text = xml.readElementText();
            // Seven characters is the length of "#RRGGBB". Qt also resolves "red" or "#FF336699",
            // but their lengths of 3 and 9 are reported.
            if (!QColor::fromString(text).isValid() || text.size() != 7)
                problem(QStringLiteral("colour %1").arg(text));
        }
        if (name == u"colorState") {
            if (!imageStateNames().contains(a.value(QLatin1String("state")).toString()))
                problem(QStringLiteral("image state %1").arg(a.value(QLatin1String("state"))));
        }
        if (name == u"metric") {
            const QString metric = a.value(QLatin1String("number")).toString();
            // The document leaves out Qt's prefix: "SliderLength" is looked up as
            // "PM_SliderLength". Hints work the same way with "SH_".
            if (!metaEnumHas(metrics, QStringLiteral("PM_") + metric) && !engineMetricNames().contains(metric))
                problem(QStringLiteral("metric %1").arg(metric));
        }
        if (name == u"hint") {
            const QString hint = a.value(QLatin1String("number")).toString();
            if (!metaEnumHas(hints, QStringLiteral("SH_") + hint) && !engineHintNames().contains(hint))
                problem(QStringLiteral("hint %1").arg(hint));
        }
        if (name == u"pixmap") {
            const QString size = a.value(QLatin1String("size")).toString();
            const QString text = xml.readElementText();
            // The size attribute and the file name must agree: for a size S the text has to end in
            // "-S.png".
            if (!text.endsWith(QLatin1Char('-') + size + QStringLiteral(".png")))
                problem(QStringLiteral("pixmap %1 of size %2").arg(text, size));
        }
    }
    if (xml.hasError())
        problems << xml.errorString();
    return problems;
}

// Warnings that loading the document for one theme prints.
inline QStringList loadWarnings(const QString &folder, const QString &theme, bool *loaded)
{
    // A message handler is a plain function pointer, so the lambda can capture nothing and reaches
    // the list through this static pointer.
    static QStringList *sink = nullptr;
    QStringList warnings;
    sink = &warnings;
    const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
                  if (type == QtWarningMsg && sink)
                      sink->append(msg);
              });
    VORLIN_PREPEND_NAMESPACE(StyleConfig) config;
    *loaded = config.load(folder, theme);
    // The previous handler returns before the local list goes out of scope. Until then messages of
    // other types are dropped, not passed on.
    qInstallMessageHandler(previous);
    sink = nullptr;
    return warnings;
}

} // namespace painted_test

#endif // TST_PHOTOSHOP_SHARED_H
