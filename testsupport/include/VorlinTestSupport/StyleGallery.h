#ifndef VORLIN_TESTSUPPORT_STYLEGALLERY_H
#define VORLIN_TESTSUPPORT_STYLEGALLERY_H

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <VorlinGlobal/VorlinGlobal.h>

#include <functional>

QT_BEGIN_NAMESPACE
class QStyle;
class QWidget;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// A rectangle of a subject, in the subject's own logical coordinates, that
// must carry ink: differ from the same window with the subject's painting
// (and its children's) left out, background fills kept.
struct GalleryInk
{
    QString name;                                 // "check mark", "slider handle" ...
    std::function<QRect(QWidget *subject)> rect;
    // An empty rect is a finding (the style gives the part no place), unless
    // the part is optional (scroll bar arrows, which some looks leave out).
    bool optional = false;
    // Some pixel of the part must stand out from what lies under it by this ratio (a mark a
    // user has to read); 0 asks only that something be drawn.
    double contrast = 0;
    // The child that draws the part, when a part of the subject lies inside one: the part
    // is then measured against what its parents paint under it, not against the host.
    std::function<QWidget *(QWidget *subject)> drawer = nullptr;
};

// A part of a subject that must differ from the same widget in another state.
struct GalleryDiff
{
    QString fromState;                            // the other state, rendered earlier in the same run
    QString name;                                 // "check mark", "hover fill" ...
    std::function<QRect(QWidget *subject)> rect;  // empty function: anywhere in the picture
    bool optional = false;                        // an empty rect is then no finding
    // Some pixel of the part must stand out from the other state's same pixel by this ratio
    // (a mark that tells the state); 0 asks only for a change.
    double contrast = 0;
};

// Rectangles of GalleryInk and GalleryDiff are in the subject's coordinates, or
// in the target's when the case renders a target (an open menu ...).

// One widget in one state. The gallery owns what create() returns: it is put
// into a host window (or shown itself when it is a window), shown offscreen,
// brought into its state by enter(), and rendered.
struct GalleryCase
{
    QString widget;                               // "QCheckBox", "RibbonBar" ...
    QString state;                                // "normal", "hover", "pressed", "focus", "checked", "partial", "disabled" ...
    std::function<QWidget *()> create;
    // After show: move the mouse, press, focus, open. Use the helpers below so
    // the events go through the window system as a user's would.
    std::function<void(QWidget *subject)> enter;
    // The window to render when it is not the subject's host: an open menu, a
    // combo's list, a tool tip. Called after enter().
    std::function<QWidget *(QWidget *subject)> target;
    // States of the same widget whose pictures this one must differ from
    // ("normal" for hover, "unchecked" for checked ...).
    QList<GalleryDiff> differs;
    QList<GalleryInk> ink;
    // Texts a reader need not read: disabled items (WCAG leaves inactive parts out).
    QStringList incidentalTexts;
    bool incidental = false;                      // every text of this case is incidental
    QSize size;                                   // fixed subject size; empty: its size hint
};

// A finding of the gallery: one check that failed for one text or indicator.
struct GalleryFinding
{
    QString check;    // "contrast", "clipped", "elided", "ink", "differs", "crash"
    QString widget;
    QString state;
    QString subject;  // the text or the indicator's name
    QString detail;   // measured numbers, colours and rects
    QRect where;      // physical pixels of the case's picture
    QString key() const; // widget|state|check|subject: what the exception tables match
};

struct GalleryResult
{
    QString name;                    // <style>-<theme>-<accent>-dpr<N>
    QList<GalleryFinding> findings;
    QString contactSheet;            // path of the PNG, written or to be written
    int cases = 0;
    int texts = 0;
    // Writes the contact sheet where galleryContactSheets() left it for later; does nothing otherwise.
    std::function<void()> writeContactSheet;
};

// Libraries add their own widgets: a provider returns cases, built fresh for
// every style (the style is installed on the application before they run).
using GalleryProvider = std::function<QList<GalleryCase>()>;
void registerGalleryProvider(const QString &library, const GalleryProvider &provider);
QStringList galleryProviders();

// The standard Qt widgets in every state.
QList<GalleryCase> standardGalleryCases();

// Renders the standard cases plus every registered provider's (or only the
// libraries named in onlyLibraries: "qt" is the standard set) under the
// application's current style, checks them and writes the contact sheet to
// outputDir/<name>.png (see galleryWritesEverySheet()) and the findings to
// outputDir/<name>.txt. The device pixel ratio is the application's (run the
// program with QT_SCALE_FACTOR=2 for the 2x paint path).
GalleryResult runGallery(const QString &name, const QString &outputDir,
        const QStringList &onlyLibraries = QStringList());
GalleryResult runGalleryCases(const QString &name, const QString &outputDir, const QList<GalleryCase> &cases);

// Input through the window system, as a user's mouse and keyboard would give it.
void hover(QWidget *widget, const QPoint &pos = QPoint(-1, -1));
void press(QWidget *widget, const QPoint &pos = QPoint(-1, -1));
// A press and its release at one place: the pointer stays there, no button held.
void click(QWidget *widget, const QPoint &pos = QPoint(-1, -1));
void releaseOutside(QWidget *widget);
void giveKeyboardFocus(QWidget *widget);

// Where the gallery writes: $VORLIN_GALLERY_DIR or <build>/gallery.
QString galleryOutputDir();
// Whether every run writes its contact sheet ("all"), or only one that fails
// verifyGallery ("failures"): $VORLIN_GALLERY_SHEETS, else the build's default
// (failures under the sanitizers, where a sheet costs about a tenth of a run).
bool galleryWritesEverySheet();
QString dprSuffix();              // "dpr1", "dpr2"

// Exception tables: a row matches a finding when its pattern (a regular
// expression, anchored) matches "<name>|<widget>|<state>|<check>|<subject>".
struct GalleryException
{
    const char *pattern;
    const char *reason;
};
bool galleryMatches(const GalleryException &row, const QString &name, const GalleryFinding &finding);
// Whether the row's configuration part (up to its first "\\|" outside parentheses) matches name.
bool galleryConfigMatches(const GalleryException &row, const QString &name);

// Drops findings matched by known exceptions; for every open fault whose
// configuration part matches name, expects it (QEXPECT_FAIL) to be present, so
// a fix shows as an unexpected pass; fails on anything left. Call from a test
// function.
void verifyGallery(const GalleryResult &result, const QList<GalleryException> &exceptions,
        const QList<GalleryException> &openFaults);

QString describe(const GalleryFinding &finding);

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
