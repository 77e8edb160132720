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
    QSize size = QSize(480, 320);
};

struct HostileTable
{
    QString name;           // "line series", "RibbonGallery" ...
    HostileTarget target;
    QList<NumericSetter> setters;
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
// data hidden. Uses Qt Test macros: call it from a test function.
void runHostile(const HostileTable &table, int setter, double value);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
