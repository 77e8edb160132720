#ifndef VORLIN_TESTSUPPORT_HOSTILENUMBERS_H
#define VORLIN_TESTSUPPORT_HOSTILENUMBERS_H

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <VorlinGlobal/VorlinGlobal.h>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// A value no sane caller passes, but some do: NaN, infinities, signed zeros,
// denormals, pairs whose sum overflows, integer limits, negative sizes.
struct HostileValue
{
    QString name;
    double value;
};

QList<HostileValue> hostileDoubles();  // for real-valued setters
QList<HostileValue> hostileIntegers(); // INT_MAX, INT_MIN, -1, 0 ...: exact in a double, cast with int(value)

// A numeric setter of the object under test; int setters wrap their argument.
struct NumericSetter
{
    QString name;
    std::function<void(QWidget *object, double value)> set;
    bool integer = false;   // fed hostileIntegers() instead of hostileDoubles()
    bool dataBeside = true; // finite data stays beside the value: it must still be drawn
    // The value is data among ordinary data (a point's value or argument). A finite value too large for
    // ordinary arithmetic (|value| > 1e6: 1e308, the largest double ...) must be drawn as an ordinary large
    // value of its sign (1e6) would be: the data in the same place (the box of its pixels within 15 % of
    // the picture's size) and the target's keptParts still drawn. Needs the target's markData.
    bool keepsPlace = false;
};

// A part of the picture that must stay drawn whatever the data holds (the value axis' labels ...), with a
// function that takes it out of the picture and changes nothing else (its text made transparent ...).
struct HostileKeptPart
{
    QString name;
    std::function<void(QWidget *object)> hide;
};

struct HostileTarget
{
    // A fresh object holding finite data, not shown.
    std::function<QWidget *()> create;
    // Hides the data the object draws (a series made invisible ...), so the
    // picture shows what "blank" looks like with everything else alike.
    // Without it the pixel check is left out.
    std::function<void(QWidget *object)> hideData;
    // Where the data is drawn (object coordinates); empty function: everywhere.
    std::function<QRect(QWidget *object)> dataArea;
    // Draws the data in another colour and changes nothing else, layout included, so the pixels that differ
    // are the data's own wherever the labels and axes lie. Without it the keepsPlace checks are left out.
    std::function<void(QWidget *object)> markData;
    // Checked with the setters that keep the place of the data (NumericSetter::keepsPlace).
    QList<HostileKeptPart> keptParts;
    QSize size = QSize(480, 320);
};

struct HostileTable
{
    QString name;           // "line series", "RibbonGallery" ...
    HostileTarget target;
    QList<NumericSetter> setters;
    // Non-empty: known faults being mended. The table's rows skip with this
    // reason unless VORLIN_HOSTILE_OPEN names the table (comma-separated, or "all").
    QString openFault;
};

// Fills the current test's data table: columns "table", "setter" (indexes) and
// "value", one data row "<table>/<setter>/<value>" per hostile value.
void addHostileRows(const QList<HostileTable> &tables);

// Guards a step against hanging: if not destroyed within the time, prints what
// hung and aborts the program (a hang is a failure, not a wait).
class Watchdog
{
public:
    explicit Watchdog(const QString &what, int milliseconds = 60000);
    ~Watchdog();

private:
    struct Private;
    Private *d;
};

// Creates the object, feeds the value through the setter, renders it (also after
// a resize), and checks: no crash, no hang (watchdog), and when finite data
// stays beside the value, the data area differs from the same object with its
// data hidden; for a huge finite value of a setter that keeps the place of the
// data, the checks of NumericSetter::keepsPlace. Uses Qt Test macros: call it
// from a test function.
void runHostile(const HostileTable &table, int setter, double value);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
