/*
 * Turns an XML theme document into colours, fills and rounding values held by a tree of theme
 * parts. setTheme maps a number to a resource and hands it to loadTheme, which parses the whole
 * document, resets the parts and then gives each its own element to load. Absent elements leave a
 * part's colours alone, so the reset has to come before the loads. The palette stands apart and
 * empties itself when loaded. The static readers near the top decide what an absent, empty or
 * malformed element does to its target.
 */
#include "ChartTheme_p.h"
#include "chart/Chart_p.h"
#include "painter/ChartFillDrawHelper.h"

#include <QtCore/QFile>
#include <QtWidgets/QWidget>
#include <QtXml/QDomDocument>

VORLIN_BEGIN_NAMESPACE

static int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // -1 marks a character that is no hex digit; the caller has to test for it before using the
    // value in arithmetic.
    return -1;
}

// Checks the length before the digits. A missing '#' or more than nine characters gives an invalid
// colour, a digit count other than six or eight gives opaque black, and a bad digit gives an
// invalid colour: "#FFF" is black, "#12345Z" is invalid.
QColor vln_chartHexColor(const QString &input)
{
    QString text = input;
    for (int i = 0; i < text.size(); ++i) {
        // The text is cut at the first character above 0xFF, so "#102030" followed by such a
        // character still parses as six digits.
        if (text.at(i).unicode() > 0xFF) {
            text.truncate(i);
            break;
        }
    }
    if (!text.startsWith(QLatin1Char('#')) || text.size() > 9)
        return QColor();
    const int digits = int(text.size()) - 1;
    if (digits != 6 && digits != 8)
        return QColor(0, 0, 0);
    int values[8];
    for (int i = 0; i < digits; ++i) {
        values[i] = hexDigit(text.at(i + 1));
        if (values[i] < 0)
            return QColor();
    }
    // Joins two hex digits, the high one first: 'F' and '0' give 15 * 16 + 0 = 240.
    auto byte = [&](int at) { return values[at] * 16 + values[at + 1]; };
    if (digits == 6)
        return QColor(byte(0), byte(2), byte(4));
    // Alpha leads in the eight-digit form but is QColor's last argument: "#80FF0000" has 128 at 0
    // and 255 at 2, which gives a half-transparent red.
    return QColor(byte(2), byte(4), byte(6), byte(0));
}

// Empty text or more than two parts returns false with both colours untouched. True means only
// that the count was right: either part may still have parsed to an invalid colour.
bool vln_chartHexColorPair(const QString &text, QColor *first, QColor *second)
{
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() > 2)
        return false;
    *first = vln_chartHexColor(parts.at(0));
    // A single colour leaves the second as the caller had it.
    if (parts.size() == 2)
        *second = vln_chartHexColor(parts.at(1));
    return true;
}

int vln_chartDecimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Text that is not a whole decimal number, or does not fit an int, counts as 0: "12" gives 12,
    // "3.5" gives 0.
    return ok ? value : 0;
}

// Walks a path of tag names, taking the first matching child at each step. "Border/Color" looks
// for Border, then for Color inside it. A step that finds nothing ends the walk, and the readers
// test for the null element this returns.
static QDomElement childAt(const QDomElement &element, const char *path)
{
    QDomElement current = element;
    const QStringList names = QString::fromLatin1(path).split(QLatin1Char('/'));
    for (const QString &name : names) {
        if (current.isNull())
            break;
        current = current.firstChildElement(name);
    }
    return current;
}

// Colour element: a present element sets the colour, even to invalid.
static void readColor(const QDomElement &element, const char *path, QColor &target)
{
    // QColor::fromString also takes colour names and the short form "#FFF", which
    // vln_chartHexColor would turn into an invalid colour and black.
    const QDomElement e = childAt(element, path);
    if (!e.isNull())
        target = QColor::fromString(e.text());
}

// Colour element read only when it has a text.
static void readColorIfText(const QDomElement &element, const char *path, QColor &target)
{
    const QDomElement e = childAt(element, path);
    if (!e.isNull() && !e.text().isEmpty())
        target = QColor::fromString(e.text());
}

// The number sits in the "round" attribute, not in the element's text. Without the attribute the
// target stays as it is; with one that is not a number it becomes 0.
static void readRounded(const QDomElement &element, const char *path, int &target)
{
    const QDomElement e = childAt(element, path);
    const QString round = e.attribute(QStringLiteral("round"));
    if (!e.isNull() && !round.isEmpty())
        target = vln_chartDecimal(round);
}

// Takes the colour from the text and the opacity from the "alpha" attribute, each on its own: with
// alpha="128" and no text, a valid target keeps its colour and only its opacity changes.
static void readAlphaColor(const QDomElement &element, const char *path, QColor &target)
{
    const QDomElement e = childAt(element, path);
    if (e.isNull())
        return;
    const QString alphaText = e.attribute(QStringLiteral("alpha"));
    // A missing attribute means opaque and replaces an alpha given in the text: "#80FF0000" alone
    // ends up with 255, not 128.
    const int alpha = alphaText.isEmpty() ? 255 : vln_chartDecimal(alphaText);
    if (!e.text().isEmpty())
        target = QColor::fromString(e.text());
    // QColor takes an alpha from 0 to 255, so "300" is held to 255 and "-5" to 0.
    if (target.isValid())
        target.setAlpha(qBound(0, alpha, 255));
}

// No null check is needed: childAt hands a null element back, and the reader then leaves the
// colour alone.
void ChartTitleTheme::load(const QDomElement &element)
{
    readColorIfText(element, "Color", m_textColor);
}

ChartLegendTheme::ChartLegendTheme(QObject *parent) : QObject(parent), m_background(new ChartFillDrawHelper(this)) { }

void ChartLegendTheme::reset()
{
    m_textColor = QColor();
    m_background->reset();
    m_borderColor = QColor();
    m_borderRounded = 0;
}

void ChartLegendTheme::load(const QDomElement &element)
{
    // A missing element keeps the fields as they are, which after resetParts means their reset
    // values.
    if (element.isNull())
        return;
    readColorIfText(element, "TextColor", m_textColor);
    m_background->loadFromXml(element.firstChildElement(QStringLiteral("Background")));
    readColor(element, "Border/Color", m_borderColor);
    readRounded(element, "Border/Rounded", m_borderRounded);
}

// The nested parts are made once here and refilled by later loads, so reset and load can use them
// without a null check.
ChartFrameTheme::ChartFrameTheme(QObject *parent)
    : QObject(parent), m_background(new ChartFillDrawHelper(this)), m_titleTheme(new ChartTitleTheme(this)),
      m_legendTheme(new ChartLegendTheme(this))
{ }

void ChartFrameTheme::reset()
{
    m_background->reset();
    m_borderColor = QColor();
    m_borderRounded = 0;
    m_titleTheme->reset();
    m_legendTheme->reset();
}

void ChartFrameTheme::load(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_background->loadFromXml(element.firstChildElement(QStringLiteral("Background")));
    readColor(element, "Border/Color", m_borderColor);
    readRounded(element, "Border/Rounded", m_borderRounded);
    m_titleTheme->load(element.firstChildElement(QStringLiteral("Title")));
    m_legendTheme->load(element.firstChildElement(QStringLiteral("Legend")));
}

ChartAxisTheme::ChartAxisTheme(QObject *parent) : QObject(parent), m_interlacedFill(new ChartFillDrawHelper(this)) { }

void ChartAxisTheme::reset()
{
    m_color = m_interlacedColor1 = m_interlacedColor2 = QColor();
    m_interlacedFill->reset();
    m_gridLinesColor = m_minorGridLinesColor = m_labelTextColor = m_titleTextColor = QColor();
    m_constantLineColor = m_constantLineTextColor = m_stripColor1 = m_stripColor2 = QColor();
}

void ChartAxisTheme::load(const QDomElement &element)
{
    if (element.isNull())
        return;
    readColor(element, "Color", m_color);
    const QDomElement interlaced = element.firstChildElement(QStringLiteral("InterlacedColor"));
    // The result is not needed: text that gives no pair leaves both colours as they were, and a
    // single colour sets only the first.
    if (!interlaced.isNull())
        vln_chartHexColorPair(interlaced.text(), &m_interlacedColor1, &m_interlacedColor2);
    readColor(element, "GridLines/Color", m_gridLinesColor);
    readColor(element, "GridLines/MinorColor", m_minorGridLinesColor);
    readColor(element, "AxisLabel/TextColor", m_labelTextColor);
    readColor(element, "AxisTitle/TextColor", m_titleTextColor);
    readColor(element, "ConstantLine/Color", m_constantLineColor);
    readColor(element, "ConstantLine/TextColor", m_constantLineTextColor);
    const QDomElement strip = element.firstChildElement(QStringLiteral("StripColor"));
    if (!strip.isNull())
        vln_chartHexColorPair(strip.text(), &m_stripColor1, &m_stripColor2);
}

ChartAreas2DTheme::ChartAreas2DTheme(QObject *parent)
    : QObject(parent), m_background(new ChartFillDrawHelper(this)), m_axisTheme(new ChartAxisTheme(this))
{ }

void ChartAreas2DTheme::reset()
{
    m_borderColor = QColor();
    m_background->reset();
    m_axisTheme->reset();
}

void ChartAreas2DTheme::load(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_background->loadFromXml(element.firstChildElement(QStringLiteral("Background")));
    readColor(element, "Border/Color", m_borderColor);
    m_axisTheme->load(element.firstChildElement(QStringLiteral("Axis")));
}

void ChartSeriesLabelTheme::reset()
{
    m_backgroundColor = m_textColor = m_borderColor = m_connectorColor = QColor();
}

void ChartSeriesLabelTheme::load(const QDomElement &element)
{
    if (element.isNull())
        return;
    // Only the background and the border take an "alpha" attribute; the other two colours come
    // from their text alone.
    readAlphaColor(element, "BackgroundColor", m_backgroundColor);
    readColorIfText(element, "TextColor", m_textColor);
    readAlphaColor(element, "BorderColor", m_borderColor);
    readColorIfText(element, "ConnectorColor", m_connectorColor);
}

ChartSeriesTheme::ChartSeriesTheme(QObject *parent) : QObject(parent), m_labelTheme(new ChartSeriesLabelTheme(this)) { }

void ChartSeriesTheme::reset()
{
    m_labelTheme->reset();
}

void ChartSeriesTheme::load(const QDomElement &element)
{
    m_labelTheme->load(element.firstChildElement(QStringLiteral("Label")));
}

void ChartPieSeriesTheme::load(const QDomElement &element)
{
    const QDomElement e = element.firstChildElement(QStringLiteral("BorderColor"));
    // Goes through vln_chartHexColor, so a colour name gives an invalid colour here, unlike in the
    // elements read with readColor.
    if (!e.isNull())
        m_borderColor = vln_chartHexColor(e.text());
}

QColor ChartPalette::lightColor(int index) const
{
    // An empty palette still answers, with white as the light colour and black as the dark one.
    if (entries.isEmpty())
        return QColor(Qt::white);
    // Widened before qAbs, because the absolute value of the lowest int does not fit an int. With
    // 6 entries, index 8 gives 2, and so does -8: the sign is dropped, not wrapped round.
    const int i = int(qAbs(qint64(index)) % entries.size());
    return entries.at(i).color(QPalette::Light);
}

// Follows the same index rule as lightColor, so both colours of one index come from the same
// entry.
QColor ChartPalette::darkColor(int index) const
{
    if (entries.isEmpty())
        return QColor(Qt::black);
    const int i = int(qAbs(qint64(index)) % entries.size());
    return entries.at(i).color(QPalette::Dark);
}

void ChartPalette::load(const QDomElement &element)
{
    entries.clear();
    QPalette palette;
    // Tag names are not looked at; the order in the document sets the index. Elements without text
    // add no entry and take up no index.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString text = child.text();
        if (text.isEmpty())
            continue;
        const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (int i = 0; i < parts.size(); ++i) {
            const QBrush brush(QColor::fromString(parts.at(i)), Qt::SolidPattern);
            // Set for all colour groups, so the getters read the same colour whichever group is
            // current.
            palette.setBrush(QPalette::All, i == 0 ? QPalette::Light : QPalette::Dark, brush);
        }
        entries.append(palette);
    }
}

ChartTheme::ChartTheme(QObject *chart)
    : QObject(chart), m_area2DTheme(new ChartAreas2DTheme(this)), m_frameTheme(new ChartFrameTheme(this)),
      m_seriesTheme(new ChartSeriesTheme(this)), m_pieSeriesTheme(new ChartPieSeriesTheme(this)),
      m_palette(new ChartPalette(this))
{
    // Must differ from the 0 passed next: setTheme returns at once for an unchanged number, and
    // the default document would not load. The parts have to exist by now, since loadTheme fills
    // them.
    m_theme = 7;
    setTheme(0);
}

ChartTheme::~ChartTheme() = default;

QString ChartTheme::resourceOf(int theme)
{
    static const char *const names[12] = {"default", "office", "fire", "sunny", "blue", "gray", "green", "azureoffice",
            "bluesunny", "greengreen", "graygray", "blackblue"};
    // Guards the array of 12 names: 2 gives the "fire" document, while -1 or 12 gives an empty
    // string.
    if (theme < 0 || theme > 11)
        return QString();
    return QStringLiteral(":/res/ChartTheme/%1.xml").arg(QLatin1String(names[theme]));
}

void ChartTheme::setTheme(int theme)
{
    if (theme == m_theme)
        return;
    // Stored whatever follows: a number without a resource keeps the current colours, yet theme()
    // returns it.
    m_theme = theme;
    const QString resource = resourceOf(theme);
    if (!resource.isEmpty())
        loadTheme(resource);
}

void ChartTheme::resetParts()
{
    m_area2DTheme->reset();
    m_frameTheme->reset();
    m_seriesTheme->reset();
    m_pieSeriesTheme->reset();
}

bool ChartTheme::loadTheme(const QString &path, QString *errorMessage)
{
    // Read the whole document before touching anything, so that a bad file leaves the current theme intact.
    auto fail = [&](const QString &reason) {
        // Warns on each failure, even when the caller passed no errorMessage.
        qWarning("ChartTheme::loadTheme: %s", qPrintable(reason));
        if (errorMessage)
            *errorMessage = reason;
        return false;
    };
    QDomDocument document(QStringLiteral("theme"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot open \"%1\": %2").arg(path, file.errorString()));
    QString parseError;
    int line = 0, column = 0;
    if (!document.setContent(&file, &parseError, &line, &column))
        return fail(QStringLiteral("\"%1\" is not a theme document (line %2, column %3: %4)")
                            .arg(path)
                            .arg(line)
                            .arg(column)
                            .arg(parseError));
    const QDomElement root = document.firstChildElement(QStringLiteral("Theme"));
    if (root.isNull())
        return fail(QStringLiteral("\"%1\" has no Theme root element").arg(path));

    // No step below reports a failure. Without the reset, colours of the former theme would show
    // through wherever the new document has no element.
    resetParts();
    m_frameTheme->load(root.firstChildElement(QStringLiteral("Chart")));
    // Area2D is nested in Chart, while the series, pie and palette elements are direct children of
    // the root.
    m_area2DTheme->load(childAt(root, "Chart/Area2D"));
    m_seriesTheme->load(root.firstChildElement(QStringLiteral("SeriesImpl")));
    m_pieSeriesTheme->load(root.firstChildElement(QStringLiteral("PieSeries")));
    m_palette->load(root.firstChildElement(QStringLiteral("SeriePalette")));
    // The parent may be any QObject; only a widget is asked to repaint.
    if (auto *widget = qobject_cast<QWidget *>(parent()))
        widget->update();
    if (errorMessage)
        errorMessage->clear();
    return true;
}

ChartTheme *ChartTheme::themeOf(const QObject *object)
{
    ChartPrivate *d = ChartPrivate::of(object);
    // Null when no ChartPrivate is found for the object, so callers have to test the result.
    return d ? d->theme : nullptr;
}

VORLIN_END_NAMESPACE
