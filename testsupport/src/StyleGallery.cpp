/*
 * Stages widgets in chosen states, renders them to pictures and judges those pictures: text
 * contrast, clipping and needless elision, differences between states, and whether indicator parts
 * leave ink. Cases come from registered providers or directly from the caller; one at a time they
 * are put into a host window, rendered, checked and torn down. The outcome is a result with
 * findings, a text list on disk and a contact sheet that is either written at once or left to a
 * callback in the result. verifyGallery() then sorts the findings by exceptions and open faults
 * and reports through QTest. Providers must be registered before runGallery() collects cases, and
 * a later case can be compared with a state only if that state was drawn earlier in the same run.
 */
#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/StyleGallery.h>

#include "Elisions_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// The library name is the key of the registry: registering it again swaps the function and keeps
// the entry's place.
struct Provider
{
    QString library;
    GalleryProvider provider;
};

// A function-local static is built on first use, so a provider registered from another file's
// static initialiser finds the list ready. The reference is to the one shared list, and no lock
// guards it.
QList<Provider> &providers()
{
    static QList<Provider> list;
    return list;
}

// Logical pixels left free on each side of the subject, so a 100x30 subject gets a 116x46 host.
// The strip is also where the mouse is parked and released at (1,1), so it must stay wide enough
// to keep that point off the subject.
const int hostMargin = 8;

struct Picture
{
    QImage image;
    QPoint subjectOrigin; // physical pixels of the subject's top-left in the picture
};

// One labelled picture on the contact sheet. The marks are in the picture's own pixels, counted
// from its top-left; writeSheet() shifts them to where the picture lands.
struct Cell
{
    QString label;
    QImage image; // null: drawn again when a sheet is written
    QList<QRect> marks;
    bool failed = false;
    int index = -1; // of its case
};

// The point (-1,-1) stands for the middle of the widget. QPoint() is (0,0), a real position at the
// top-left corner, and is used as given.
QPoint centerOf(QWidget *widget, const QPoint &pos)
{
    return pos == QPoint(-1, -1) ? widget->rect().center() : pos;
}

// Deferred deletions are asked for by name because processEvents() alone does not deliver those
// posted at this loop level. The second round handles whatever the deletions posted, so nothing of
// one case runs on into the next.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closePopups()
{
    // Closing a submenu makes its parent menu the active popup, hence the loop. The limit of 16
    // ends it when a popup refuses to close and stays active.
    for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
    // Tooltips are not active popups, so the loop above misses them. Their class is private to Qt
    // and can be recognised by name only; it is hidden, not deleted, because Qt owns it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("QTipLabel"))
            w->hide();
    }
}

// Swallows paint events, so the watched widget's paintEvent() does not run, and lets other events
// through. A filter sees just the objects it is installed on, so children need it installed on
// them as well.
class PaintEater : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
};

// A pixel of about the text's colour (glyph stems reach the pen's colour).
bool hasColorNear(const QImage &image, const QRegion &area, const QColor &color)
{
    // Reading the lines as QRgb below needs this exact format. A picture already converted by the
    // caller is shared, not copied.
    const QImage img = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int r0 = color.red(), g0 = color.green(), b0 = color.blue();
    for (const QRect &part : area) {
        // Cutting the part to the image keeps the line and column indices in range; a part wholly
        // outside becomes empty and both loops are skipped.
        const QRect r = part.intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const int dr = qRed(line[x]) - r0, dg = qGreen(line[x]) - g0, db = qBlue(line[x]) - b0;
                // Squared distance in RGB, with a radius of 40. For a black pen a pixel of
                // (20,20,20) gives 1200 and counts, while (30,30,30) gives 2700, above 1600, and
                // does not.
                if (dr * dr + dg * dg + db * db <= 40 * 40)
                    return true;
            }
        }
    }
    return false;
}

// Logical to physical pixels, rounded outwards so that partly covered pixels belong to the result.
// At a ratio of 1.5 the rectangle 1,1 3x3 becomes 1.5,1.5 4.5x4.5 and then 1,1 5x5.
QRect scaled(const QRect &r, qreal dpr)
{
    return QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect();
}

// Works in two passes: the cells are placed first, because the sheet's size must be known before
// it can be painted. All lengths are physical pixels, scaled by the ratio so that labels stay
// readable beside large pictures.
void writeSheet(const QString &path, const QString &title, const QList<Cell> &cells, qreal dpr)
{
    const int pad = int(8 * dpr);
    const int labelHeight = int(16 * dpr);
    const int maxWidth = int(1400 * dpr);
    QFont font = QApplication::font();
    font.setPixelSize(int(11 * dpr));
    QFont titleFont = font;
    titleFont.setPixelSize(int(14 * dpr));
    titleFont.setBold(true);

    // Lay the cells out in rows.
    QList<QPoint> positions;
    int x = pad, y = pad + labelHeight + pad, rowHeight = 0, width = 0;
    const QFontMetrics labelMetrics(font);
    for (const Cell &cell : cells) {
        // The failure mark is measured for passing cells too, so the columns do not shift when a
        // case starts or stops failing.
        const int labelWidth = labelMetrics.horizontalAdvance(cell.label + QStringLiteral("  [!]"));
        const QSize s(std::max({cell.image.width(), int(120 * dpr), labelWidth}), cell.image.height() + labelHeight);
        // The test on x keeps a cell wider than the limit in a row of its own instead of leaving
        // an empty row before it. At a ratio of 1, a cell 500 wide at x 1000 would reach 1500,
        // past 1400, and wraps.
        if (x > pad && x + s.width() > maxWidth) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        positions.append(QPoint(x, y));
        x += s.width() + pad;
        rowHeight = std::max(rowHeight, s.height());
        width = std::max(width, x);
    }
    // The width already holds the right-hand padding, since x was moved past it. Without cells y
    // is still 32 at a ratio of 1, giving a sheet of 400x40 that shows the title alone.
    const int height = y + rowHeight + pad;
    QImage sheet(std::max(width, int(400 * dpr)), height, QImage::Format_RGB32);
    sheet.fill(QColor(0xC8, 0xC8, 0xC8));
    QPainter p(&sheet);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    p.drawText(QRect(pad, pad, sheet.width() - 2 * pad, labelHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font);
    for (int i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        const QPoint at = positions.at(i);
        p.setPen(cell.failed ? QColor(0xB0, 0, 0) : Qt::black);
        p.drawText(QRect(at.x(), at.y(), int(600 * dpr), labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                cell.failed ? cell.label + QStringLiteral("  [!]") : cell.label);
        QImage image = cell.image;
        // With its own ratio left on, the painter would draw a high-density picture smaller, and
        // neither the reserved cell nor the marks, both in physical pixels, would fit it.
        image.setDevicePixelRatio(1);
        const QPoint imageAt(at.x(), at.y() + labelHeight);
        p.drawImage(imageAt, image);
        p.setBrush(Qt::NoBrush);
        if (cell.failed) {
            p.setPen(QPen(QColor(0xE0, 0, 0), 1));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size. Moving
            // the top-left by one therefore puts the frame just outside: 10,10 20x5 is outlined
            // along columns 9 and 30 and rows 9 and 15, covering none of the picture.
            p.drawRect(QRect(imageAt, image.size()).adjusted(-1, -1, 0, 0));
        }
        p.setPen(QPen(QColor(0xFF, 0, 0xFF), 1));
        for (const QRect &r : cell.marks)
            p.drawRect(r.translated(imageAt).adjusted(-1, -1, 0, 0));
    }
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Quick compression: a sheet is written on every run and read by a person now and then.
    sheet.save(path, "PNG", 80);
}

} // namespace

// Detail and position are left out, so a row written for a finding still matches when a ratio or a
// coordinate changes a little. A key reads like QPushButton|hover|contrast|OK.
QString GalleryFinding::key() const
{
    return widget + QLatin1Char('|') + state + QLatin1Char('|') + check + QLatin1Char('|') + subject;
}

void registerGalleryProvider(const QString &library, const GalleryProvider &provider)
{
    for (Provider &p : providers()) {
        if (p.library == library) {
            p.provider = provider;
            return;
        }
    }
    providers().append({library, provider});
}

// Names in the order of first registration. The built-in cases that collectCases() knows as "qt"
// are not registered and so are not listed by themselves.
QStringList galleryProviders()
{
    QStringList names;
    for (const Provider &p : std::as_const(providers()))
        names.append(p.library);
    return names;
}

// The pointer goes where the mouse moves: looks that light what lies under it read
// QCursor::pos(), which a test's mouse move leaves where it was. The offscreen
// platform's cursor then sends a move of its own, and finds its window and local
// place by comparing native positions with logical geometry, wrong under
// QT_SCALE_FACTOR. So a window the pointer is not over yet gets the enter event a
// platform sends after that, and the move goes through the window system again, to
// the right place; by way of a pixel beside it, since Qt drops a move to the global
// place it already has, and the wrong widget would stay under the mouse.
static void moveMouse(QWidget *window, const QPoint &at)
{
    // The window must be a top-level one that has been shown, since the events below go to its
    // native handle. The position is in the window's logical coordinates.
    const QPoint global = window->mapToGlobal(at);
    QCursor::setPos(window->screen(), global);
    QCoreApplication::processEvents();
    if (!window->underMouse()) {
        QEnterEvent enter(at, at, global);
        QCoreApplication::sendEvent(window->windowHandle(), &enter);
    }
    QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
    QTest::mouseMove(window->windowHandle(), at);
    QCoreApplication::processEvents();
}

// The mouse stays where it was put, so the hover look lasts until something else moves it; a
// picture can be taken right after this returns.
void hover(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    moveMouse(window, widget->mapTo(window, centerOf(widget, pos)));
}

// Leaves the button down, so the pressed look can be rendered. The release must follow from
// click() or releaseOutside(). Moving there first lets the widget go through enter and hover, as
// it does under a real mouse.
void press(QWidget *widget, const QPoint &pos)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, centerOf(widget, pos));
    moveMouse(window, at);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

void click(QWidget *widget, const QPoint &pos)
{
    press(widget, pos);
    QWidget *window = widget->window();
    // The position is worked out anew, because the events handled after the press may have moved
    // or resized the widget. The widget must therefore outlive its own press.
    QTest::mouseRelease(
            window->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, centerOf(widget, pos)));
    QCoreApplication::processEvents();
}

// Ends a press without a click: at (1,1) the release falls on the host's margin, and a button that
// sees it outside itself does not trigger. A window without a native handle was never shown and
// has no press to end.
void releaseOutside(QWidget *widget)
{
    QWidget *window = widget->window();
    if (!window->windowHandle())
        return;
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QCoreApplication::processEvents();
}

void giveKeyboardFocus(QWidget *widget)
{
    QWidget *window = widget->window();
    window->activateWindow();
    // Activation by the window system comes later or not at all, depending on the platform;
    // setting the active window directly makes the focus take effect without waiting for it.
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::TabFocusReason);
    // What Tab navigation leaves on the window: styles draw focus frames only then.
    window->setAttribute(Qt::WA_KeyboardFocusChange, true);
    // Setting the attribute does not repaint, so without this the focus frame could be missing
    // from the picture.
    widget->update();
    QCoreApplication::processEvents();
}

QString galleryOutputDir()
{
    // The environment comes before the built-in default, and that before a directory under the
    // current one. A variable set to nothing counts as not set.
    const QString env = qEnvironmentVariable("VORLIN_GALLERY_DIR");
    if (!env.isEmpty())
        return env;
#ifdef VORLIN_GALLERY_DEFAULT_DIR
    return QStringLiteral(VORLIN_GALLERY_DEFAULT_DIR);
#else
    return QDir::currentPath() + QStringLiteral("/gallery");
#endif
}

bool galleryWritesEverySheet()
{
    // An unknown value gets a warning and then the same built-in default as an unset one, so a
    // typing error does not stop the run.
    const QString mode = qEnvironmentVariable("VORLIN_GALLERY_SHEETS");
    if (mode == QLatin1String("all"))
        return true;
    if (mode == QLatin1String("failures"))
        return false;
    if (!mode.isEmpty())
        qWarning("galleryWritesEverySheet: VORLIN_GALLERY_SHEETS is \"%s\", not \"all\" or \"failures\"",
                qPrintable(mode));
#ifdef VORLIN_GALLERY_SHEETS_ON_FAILURE
    return false;
#else
    return true;
#endif
}

// The ratio is rounded to a whole number, so 1.25 gives dpr1 and 1.5 gives dpr2. Runs at different
// fractional ratios can thus share a suffix, and with it their file names if these are built from
// it.
QString dprSuffix()
{
    return QStringLiteral("dpr%1").arg(qRound(qApp->devicePixelRatio()));
}

QString describe(const GalleryFinding &f)
{
    // The first call fills %1 to %6 in one go, the four after it fill %7 to %10 with the rectangle
    // in picture pixels. Checks that judge a text call their subject "text", the others "part".
    return QStringLiteral("%1 %2 [%3] %4 \"%5\": %6 at %7,%8 %9x%10")
            .arg(f.check, f.widget, f.state, f.check == QLatin1String("contrast") || f.check == QLatin1String("clipped")
                                    || f.check == QLatin1String("elided")
                            ? QStringLiteral("text")
                            : QStringLiteral("part"),
                    f.subject, f.detail)
            .arg(f.where.x())
            .arg(f.where.y())
            .arg(f.where.width())
            .arg(f.where.height());
}

// An empty list means all libraries. A name nobody registered is passed over silently, so a list
// of unknown names yields no cases and a run without findings.
static QList<GalleryCase> collectCases(const QStringList &only)
{
    QList<GalleryCase> cases;
    if (only.isEmpty() || only.contains(QLatin1String("qt")))
        cases += standardGalleryCases();
    for (const Provider &p : std::as_const(providers())) {
        if (only.isEmpty() || only.contains(p.library))
            cases += p.provider();
    }
    return cases;
}

GalleryResult runGallery(const QString &name, const QString &outputDir, const QStringList &onlyLibraries)
{
    return runGalleryCases(name, outputDir, collectCases(onlyLibraries));
}

// A case's subject made, put into its host window, shown and brought into its state. What went wrong is
// in *failure as a finding's subject and detail; the host is then gone, as is whatever the case opened.
struct Staged
{
    // Null when staging failed, which callers test before using the other two. On success the host
    // owns the subject, and the caller must hand it to unstage() once the picture is judged.
    QWidget *host = nullptr;
    QWidget *subject = nullptr;
    QWidget *target = nullptr;
};
static Staged stageCase(const GalleryCase &c, const QString &label, QStringList *failure)
{
    Staged staged;
    QWidget *host = new QWidget;
    // The host is deleted explicitly on each way out, so a case that closes its window must not
    // make Qt delete it as well.
    host->setAttribute(Qt::WA_DeleteOnClose, false);
    host->setWindowTitle(label);
    host->setAutoFillBackground(true);
    QWidget *subject = c.create ? c.create() : nullptr;
    if (!subject) {
        *failure = QStringList{QStringLiteral("create"), QStringLiteral("no widget")};
        delete host;
        return staged;
    }
    // From here on deleting the host deletes the subject too.
    subject->setParent(host);
    // Polishing may set fonts and style properties that the size hints depend on, so it comes
    // before they are read.
    subject->ensurePolished();
    const QSize hint = subject->sizeHint().expandedTo(subject->minimumSizeHint());
    // Width and height fall back to the hint separately: a case size of 200x0 with a hint of 75x24
    // gives 200x24. A plain widget has an invalid hint of -1x-1, which the next line lifts to
    // 16x16.
    QSize size(c.size.width() > 0 ? c.size.width() : hint.width(), c.size.height() > 0 ? c.size.height() : hint.height());
    size = size.expandedTo(QSize(16, 16));
    subject->setGeometry(QRect(QPoint(hostMargin, hostMargin), size));
    host->resize(size + QSize(2 * hostMargin, 2 * hostMargin));
    host->move(40, 40);
    host->show();
    if (!QTest::qWaitForWindowExposed(host, 2000)) {
        *failure = QStringList{QStringLiteral("show"), QStringLiteral("window not exposed")};
        delete host;
        return staged;
    }
    // The mouse starts outside the subject, over the host's margin.
    moveMouse(host, QPoint(1, 1));
    // Runs after the mouse was parked, so a hover or press made by the case is not undone by the
    // parking.
    if (c.enter)
        c.enter(subject);
    QCoreApplication::processEvents();

    // Asked for only after the events have run, since a popup opened by the case has to exist by
    // then. Without a target function the whole host is the picture.
    QWidget *target = c.target ? c.target(subject) : host;
    if (!target) {
        *failure = QStringList{QStringLiteral("target"), QStringLiteral("nothing to render (popup not shown)")};
        // The case has already been entered here, so popups and a held button must be cleared as
        // unstage() does; the earlier failures happen before anything could be opened.
        closePopups();
        releaseOutside(host);
        delete host;
        settle();
        return staged;
    }
    staged.host = host;
    staged.subject = subject;
    staged.target = target;
    return staged;
}

// Popups go first, as they may belong to the subject and hold the mouse. The button is released
// while the host still has its native window. Afterwards the subject, and a target belonging to
// the host, are gone too, so nothing may use a Staged of this case any more.
static void unstage(QWidget *host)
{
    closePopups();
    releaseOutside(host);
    host->hide();
    delete host;
    settle();
}

// The sheet's cells that were not kept, drawn again as their cases drew them.
static void drawCellsAgain(QList<Cell> &cells, const QList<GalleryCase> &cases, qreal appDpr)
{
    // Set again because this can run long after runGalleryCases() returned, when other code may
    // have changed these application-wide settings.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    for (Cell &cell : cells) {
        // Cells whose pictures were kept, such as the failed ones, are left as they are, so the
        // sheet shows the very pixels that were judged.
        if (!cell.image.isNull() || cell.index < 0 || cell.index >= cases.size())
            continue;
        QStringList failure;
        const Staged staged = stageCase(cases.at(cell.index), cell.label, &failure);
        // A case that cannot be staged the second time keeps its null picture, and the sheet shows
        // its label alone.
        if (!staged.host)
            continue;
        const qreal dpr = staged.target->devicePixelRatioF() > 0 ? staged.target->devicePixelRatioF() : appDpr;
        cell.image = renderWidget(staged.target, dpr);
        unstage(staged.host);
    }
}

GalleryResult runGalleryCases(const QString &name, const QString &outputDir, const QList<GalleryCase> &cases)
{
    GalleryResult result;
    result.name = name;
    // Pictures show the state a user ends up in, the same on every run: no fading
    // popups, no blinking caret.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    listenForElisions(true);
    QMap<QString, Picture> pictures;
    QList<Cell> cells;
    const qreal appDpr = qApp->devicePixelRatio();
    // A picture is kept while a later case compares with it; one for the sheet only when the sheet is
    // surely written or its case has findings: the others are drawn again if a failing run writes it.
    QHash<QString, int> lastCompared;
    // Inserting replaces the earlier value, so the highest index stays. If cases 1 and 2 both
    // differ from the "normal" state of their widget, its entry ends as 2 and the picture must
    // live until case 2 is done.
    for (int i = 0; i < cases.size(); ++i) {
        for (const GalleryDiff &d : cases.at(i).differs)
            lastCompared.insert(cases.at(i).widget + QLatin1Char('|') + d.fromState, i);
    }
    const bool everySheet = galleryWritesEverySheet();

    for (int index = 0; index < cases.size(); ++index) {
        const GalleryCase &c = cases.at(index);
        ++result.cases;
        Cell cell;
        cell.index = index;
        cell.label = c.widget + QStringLiteral(" \u00b7 ") + c.state;
        // Collects a finding for the current case and flags its cell, which also makes the cell
        // keep its picture. The rectangle is in picture pixels; an empty one is reported but draws
        // no mark.
        auto add = [&](const QString &check, const QString &subject, const QString &detail, const QRect &where) {
            GalleryFinding f{check, c.widget, c.state, subject, detail, where};
            result.findings.append(f);
            cell.failed = true;
            if (!where.isEmpty())
                cell.marks.append(where);
        };

        QStringList failure;
        const Staged staged = stageCase(c, cell.label, &failure);
        // stageCase() has cleaned up already. The loop moves on before a cell or a comparison
        // picture is stored, so later cases that differ from this state report that it has no
        // picture.
        if (!staged.host) {
            add(QStringLiteral("crash"), failure.at(0), failure.at(1), QRect());
            continue;
        }
        QWidget *host = staged.host;
        QWidget *subject = staged.subject;
        QWidget *target = staged.target;
        // Taken from the target, as a popup is a window of its own. Picture and text boxes use the
        // same ratio, which is what lets the boxes index the picture's pixels.
        const qreal dpr = target->devicePixelRatioF() > 0 ? target->devicePixelRatioF() : appDpr;
        const QImage image = renderWidget(target, dpr);
        const QList<TextRun> runs = recordTexts(target, dpr);
        const QRect imageRect = image.rect();
        // The text checks read plain colours: convert once per picture, not once per text.
        const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        // Case coordinates to picture pixels.
        auto toPicture = [&](const QRect &r) {
            // The host's picture holds the subject inset by the margin, so its rectangles are
            // shifted before scaling: at a ratio of 2, 0,0 10x10 becomes 16,16 20x20. Any other
            // target is a picture of its own and needs no shift.
            if (target == host)
                return scaled(r.translated(subject->pos()), dpr);
            return scaled(r, dpr);
        };

        // A menu taller than the screen scrolls: an entry at a scroller is cut by it as scrolled text
        // is by its viewport, not clipped.
        QRegion scrolledOut;
        if (auto *menu = qobject_cast<QMenu *>(target); menu && !menu->actions().isEmpty()) {
            const int band = menu->style()->pixelMetric(QStyle::PM_MenuScrollerHeight, nullptr, menu)
                    + menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu)
                    + menu->style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu);
            // A first entry above the top edge means the menu is scrolled down, and a last entry
            // reaching past the bottom means there is more below. Just the ends that scroll get a
            // band, so clipping at the other end is still found.
            if (menu->actionGeometry(menu->actions().constFirst()).top() < 0)
                scrolledOut += toPicture(QRect(0, 0, menu->width(), band));
            if (menu->actionGeometry(menu->actions().constLast()).bottom() >= menu->height())
                scrolledOut += toPicture(QRect(0, menu->height() - band, menu->width(), band));
        }

        // Texts: contrast against what lies behind them, and inside their clip and widget.
        QList<int> grouped(runs.size(), -1);
        // The grouped list holds, for a repeated text, the index of the run it repeats, and -1
        // otherwise. An entry is set by an earlier run, so it is final by the time its own turn
        // comes.
        for (int i = 0; i < runs.size(); ++i) {
            const TextRun &run = runs.at(i);
            ++result.texts;
            const QRect box = run.box.toAlignedRect();
            // Text its parents do not let show (scrolled out of a view) is nobody's to read.
            const bool tracked = !run.widgetRect.isEmpty();
            // An empty widget rectangle means the run has no widget to judge by; the picture and
            // the run's own clip are then the limits.
            if (tracked && run.widgetVisible.intersected(box).isEmpty())
                continue;
            // Narrowed to the pixels where the text can really show, so that colours of
            // neighbouring widgets do not enter the contrast.
            QRegion area(box.intersected(imageRect));
            if (run.clipped)
                area = area.intersected(run.clip);
            if (tracked)
                area = area.intersected(run.widgetVisible);
            // Incidental texts are excused from the contrast check alone; elision and clipping
            // still apply to them. The trimmed comparison lets a case name a text without its
            // padding blanks.
            const bool incidental = c.incidental || c.incidentalTexts.contains(run.text)
                    || c.incidentalTexts.contains(run.text.trimmed());
            // Text another widget paints over (a backstage over the ribbon) leaves
            // none of its colour in its box: nobody sees it, nothing to judge.
            if (!area.isEmpty() && run.color.alpha() == 255 && !hasColorNear(plain, area, run.color))
                continue;
            if (!incidental && run.color.alpha() > 0 && !area.isEmpty()) {
                const QColor behind = backgroundBehindText(plain, area, run.color);
                QColor seen = run.color;
                // A translucent pen is judged by the colour the eye gets, mixed with what lies
                // behind: half-transparent black on white counts as a mid grey, not as black.
                if (seen.alpha() < 255) {
                    const qreal a = seen.alphaF();
                    seen = QColor::fromRgbF(seen.redF() * a + behind.redF() * (1 - a),
                            seen.greenF() * a + behind.greenF() * (1 - a), seen.blueF() * a + behind.blueF() * (1 - a));
                }
                const double ratio = contrastRatio(seen, behind);
                if (ratio < 3.0) {
                    add(QStringLiteral("contrast"), run.text,
                            QStringLiteral("%1 on %2 = %3:1").arg(colorName(seen), colorName(behind)).arg(ratio, 0, 'f', 2),
                            box);
                }
            }
            // A text shortened for want of less than a pixel: its room was measured with a rounded
            // width, while elision compares the exact one (a whole that fits within a pixel is never
            // meant to be cut).
            if (!run.elidedFrom.isEmpty() && grouped.at(i) < 0 && run.elisionShortfall < 1.0) {
                // A shortfall of 0.40 px is reported here; from 1.00 px on the room was really too
                // small and the elision is accepted.
                add(QStringLiteral("elided"), run.text,
                        QStringLiteral("\"%1\" shortened, though only %2 px wider than its room")
                                .arg(run.elidedFrom)
                                .arg(run.elisionShortfall, 0, 'f', 2),
                        box);
            }
            // A text drawn twice with split clips (a selection) counts as one.
            if (grouped.at(i) >= 0)
                continue;
            QRegion allowed = run.clipped ? run.clip : QRegion(imageRect);
            bool anyUnclipped = !run.clipped;
            // The clips of all drawings of one text at one place, within half a pixel, are joined.
            // A half-selected word drawn once clipped to its left part and once to its right is
            // then allowed over its full width. One unclipped drawing lifts the limit to the whole
            // picture.
            for (int j = i + 1; j < runs.size(); ++j) {
                const TextRun &other = runs.at(j);
                if (other.text == run.text && qAbs(other.box.x() - run.box.x()) < 0.5
                        && qAbs(other.box.y() - run.box.y()) < 0.5) {
                    grouped[j] = i;
                    if (other.clipped)
                        allowed = allowed.united(other.clip);
                    else
                        anyUnclipped = true;
                }
            }
            if (anyUnclipped)
                allowed = QRegion(imageRect);
            if (tracked) {
                // Inside its own widget; where its parents hide it (a scroll area's
                // viewport), that is scrolling, not clipping.
                allowed = allowed.united(QRegion(run.widgetRect).subtracted(run.widgetVisible));
                allowed = allowed.intersected(run.widgetRect);
            }
            // The scroller bands are added after the widget's limits, which would otherwise cut
            // them away again.
            allowed = allowed.united(scrolledOut).intersected(imageRect);
            // Half a pixel for the rounding of fractional font metrics.
            const QRectF inner = run.box.adjusted(0.5, 0.5, -0.5, -0.5);
            // Whole pixels touched by the shrunken box, with inclusive corners. A box from 10.2,
            // 20 wide, shrinks to 10.7 to 29.7 and covers pixels 10 to 29. A box of a pixel or
            // less becomes empty or nearly so, and an empty one is not judged.
            const QRect innerPixels(QPoint(int(std::floor(inner.left())), int(std::floor(inner.top()))),
                    QPoint(int(std::ceil(inner.right())) - 1, int(std::ceil(inner.bottom())) - 1));
            if (!innerPixels.isEmpty() && QRegion(innerPixels).subtracted(allowed).isEmpty() == false) {
                const QRect shown = allowed.boundingRect().intersected(innerPixels);
                add(QStringLiteral("clipped"), run.text,
                        QStringLiteral("text box %1,%2 %3x%4 outside its widget (%9) or clip %5,%6 %7x%8")
                                .arg(run.box.x(), 0, 'f', 1)
                                .arg(run.box.y(), 0, 'f', 1)
                                .arg(run.box.width(), 0, 'f', 1)
                                .arg(run.box.height(), 0, 'f', 1)
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(run.widget),
                        innerPixels);
            }
        }

        // States: the picture must differ from the named other state's.
        const QPoint origin = target == host ? scaled(QRect(subject->pos(), QSize(1, 1)), dpr).topLeft() : QPoint();
        // Only cases before this one can have left a picture, so a state has to be listed ahead of
        // those that are compared with it.
        for (const GalleryDiff &d : c.differs) {
            const QString otherKey = c.widget + QLatin1Char('|') + d.fromState;
            if (!pictures.contains(otherKey)) {
                add(QStringLiteral("differs"), d.name, QStringLiteral("no picture of state %1 to compare").arg(d.fromState),
                        QRect());
                continue;
            }
            // The value is a copy whose life the reference extends to the end of this pass; image
            // data is shared, so the copy is cheap.
            const Picture &other = pictures.value(otherKey);
            // The rectangle is asked of the widget in its present state and applied to both
            // pictures. Without a rectangle function the whole picture is compared.
            QRect r = d.rect ? toPicture(d.rect(subject)) : imageRect;
            if (d.rect && r.isEmpty()) {
                if (!d.optional)
                    add(QStringLiteral("differs"), d.name, QStringLiteral("the style gives this part no rectangle"), QRect());
                continue;
            }
            // Pictures of unequal size count as different: -1 passes both branches below, and no
            // contrast is measured since their pixels do not correspond.
            const int differing = other.image.size() == image.size() ? differingPixels(image, other.image, r) : -1;
            if (differing == 0) {
                add(QStringLiteral("differs"), d.name,
                        QStringLiteral("same pixels as state %1 in %2,%3 %4x%5")
                                .arg(d.fromState)
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height()),
                        r);
            } else if (differing > 0 && d.contrast > 0) {
                // Some pixels differ, but the difference must also be visible: with a demand of
                // 1.5 and a best ratio of 1.20 the part is reported as faint.
                const double ratio = strongestContrast(image, other.image, r);
                if (ratio < d.contrast) {
                    add(QStringLiteral("faint"), d.name,
                            QStringLiteral("stands out from state %1 by %2:1 at most, under %3:1")
                                    .arg(d.fromState)
                                    .arg(ratio, 0, 'f', 2)
                                    .arg(d.contrast, 0, 'f', 1),
                            r);
                }
            }
        }

        // Indicators: ink against the host's background without the subject.
        if (!c.ink.isEmpty()) {
            // The background picture below is a render of the host, so it could not be compared
            // with a popup's picture.
            if (target != host) {
                add(QStringLiteral("ink"), QStringLiteral("setup"), QStringLiteral("ink is checked against the host only"),
                        QRect());
            } else {
                QList<QRect> inkRects;
                for (const GalleryInk &ink : c.ink)
                    inkRects.append(ink.rect ? ink.rect(subject) : subject->rect());
                // The same window with the drawer's painting left out (its background
                // fill stays): what remains to differ is what the style drew. The
                // drawer is the subject unless the part names a child of it.
                QList<QWidget *> drawers;
                for (int i = 0; i < c.ink.size(); ++i)
                    drawers.append(c.ink.at(i).drawer ? c.ink.at(i).drawer(subject) : subject);
                // A widget paints only inside itself: drawers that lie outside each other's parts
                // share one picture with all of them left out, so a case costs one render as long
                // as no part lies inside another part's drawer.
                struct LeftOut
                {
                    QWidget *drawer;
                    QRect place;
                    QRegion parts;
                };
                QList<int> pictureOf(c.ink.size(), -1);
                QList<QList<LeftOut>> leftOut;
                for (int i = 0; i < c.ink.size(); ++i) {
                    QWidget *drawer = drawers.at(i);
                    const QRect part = inkRects.at(i);
                    // Such parts keep -1 in pictureOf. A drawer must be the subject or lie inside
                    // it, because its place is mapped into the subject's coordinates, the ones the
                    // parts use.
                    if (part.isEmpty() || !drawer || (drawer != subject && !subject->isAncestorOf(drawer)))
                        continue;
                    const QRect place(drawer == subject ? QPoint() : drawer->mapTo(subject, QPoint()), drawer->size());
                    int k = 0;
                    for (; k < leftOut.size(); ++k) {
                        bool apart = true;
                        for (const LeftOut &other : std::as_const(leftOut.at(k))) {
                            // Two drawers may share a picture unless one covers a part of the
                            // other, whose background would then lose more than its own drawing.
                            // Parts of the same drawer always fit together. Two separate buttons
                            // share picture 0; a part reaching into another's drawer opens the
                            // next picture.
                            if (other.drawer != drawer && (other.place.intersects(part) || other.parts.intersects(place)))
                                apart = false;
                        }
                        if (apart)
                            break;
                    }
                    if (k == leftOut.size())
                        leftOut.append(QList<LeftOut>());
                    auto same = std::find_if(leftOut[k].begin(), leftOut[k].end(),
                            [drawer](const LeftOut &other) { return other.drawer == drawer; });
                    if (same == leftOut[k].end())
                        leftOut[k].append(LeftOut{drawer, place, QRegion(part)});
                    else
                        same->parts += part;
                    pictureOf[i] = k;
                }
                QHash<int, QImage> backgrounds;
                auto backgroundOf = [&](int k) {
                    // Rendered when first needed and kept, so parts of one group pay for one
                    // render.
                    auto found = backgrounds.constFind(k);
                    if (found != backgrounds.cend())
                        return *found;
                    PaintEater eater;
                    QList<QWidget *> painted;
                    for (const LeftOut &one : leftOut.at(k)) {
                        painted.append(one.drawer);
                        // Children get paint events of their own and would still draw the part if
                        // only the drawer were silenced.
                        painted.append(one.drawer->findChildren<QWidget *>());
                    }
                    for (QWidget *w : std::as_const(painted))
                        w->installEventFilter(&eater);
                    const QImage picture = renderWidget(host, dpr);
                    for (QWidget *w : std::as_const(painted))
                        w->removeEventFilter(&eater);
                    backgrounds.insert(k, picture);
                    return picture;
                };
                for (int i = 0; i < c.ink.size(); ++i) {
                    // Asked before pictureOf, because a part without a rectangle has -1 there too
                    // and would get the wrong message.
                    if (inkRects.at(i).isEmpty()) {
                        if (!c.ink.at(i).optional)
                            add(QStringLiteral("ink"), c.ink.at(i).name, QStringLiteral("the style gives this part no rectangle"), QRect());
                        continue;
                    }
                    if (pictureOf.at(i) < 0) {
                        add(QStringLiteral("ink"), c.ink.at(i).name, QStringLiteral("no widget of the subject draws this part"),
                                QRect());
                        continue;
                    }
                    const QImage background = backgroundOf(pictureOf.at(i));
                    const QRect r = toPicture(inkRects.at(i));
                    if (differingPixels(image, background, r) == 0) {
                        add(QStringLiteral("ink"), c.ink.at(i).name,
                                QStringLiteral("nothing drawn in %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()),
                                r);
                    } else if (c.ink.at(i).contrast > 0) {
                        const double ratio = strongestContrast(image, background, r);
                        if (ratio < c.ink.at(i).contrast) {
                            add(QStringLiteral("faint"), c.ink.at(i).name,
                                    QStringLiteral("stands out from what lies under it by %1:1 at most, under %2:1")
                                            .arg(ratio, 0, 'f', 2)
                                            .arg(c.ink.at(i).contrast, 0, 'f', 1),
                                    r);
                        }
                    }
                }
            }
        }

        const QString key = c.widget + QLatin1Char('|') + c.state;
        // Stored after the comparisons above, and only if a later case needs it.
        if (lastCompared.value(key, -1) > index)
            pictures.insert(key, Picture{image, origin});
        else
            pictures.remove(key);
        // Drops pictures whose last comparison was this case or an earlier one, so memory holds
        // just those still awaited instead of the whole run.
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (lastCompared.value(it.key(), -1) <= index)
                it = pictures.erase(it);
            else
                ++it;
        }
        if (everySheet || cell.failed)
            cell.image = image;
        cells.append(cell);

        // Comes last, since the rectangle and drawer functions used above still read the live
        // subject.
        unstage(host);
    }

    listenForElisions(false);

    // The findings beside the sheet, one per line, for people and scripts.
    QDir().mkpath(outputDir);
    // Truncated on each run, so an empty list file means no findings, not leftovers from before.
    QFile list(QDir(outputDir).filePath(name + QStringLiteral(".txt")));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        for (const GalleryFinding &f : std::as_const(result.findings))
            list.write((name + QStringLiteral(": ") + describe(f) + QLatin1Char('\n')).toUtf8());
    }
    const QString path = QDir(outputDir).filePath(name + QStringLiteral(".png"));
    const QString title = name + QStringLiteral("  (") + QString::number(result.findings.size()) + QStringLiteral(" findings)");
    // The path is given even when the sheet is not written yet; it exists only after
    // writeContactSheet has run.
    result.contactSheet = path;
    // A sheet from an earlier run would show pictures this run did not draw.
    QFile::remove(path);
    if (everySheet) {
        writeSheet(path, title, cells, appDpr);
    } else {
        // Shared, so that copies of the result work on one list: the first call draws the sheet
        // and empties it, and further calls do nothing. The cases are captured by value, because
        // the caller's list may be gone by then, but whatever their functions refer to must still
        // be alive.
        auto pending = std::make_shared<QList<Cell>>(std::move(cells));
        result.writeContactSheet = [pending, cases, path, title, appDpr]() {
            if (pending->isEmpty())
                return;
            drawCellsAgain(*pending, cases, appDpr);
            writeSheet(path, title, *pending, appDpr);
            pending->clear();
        };
    }
    return result;
}

// The cache goes by the pointer, not the text, so patterns must be string literals or otherwise
// keep their address and content. The reference points into the hash and may become invalid at the
// next insertion; use it at once, as galleryMatches() does.
static const QRegularExpression &compiled(const char *pattern)
{
    static QHash<const char *, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern))));
    return *it;
}

// The pattern has to match the whole of name|widget|state|check|subject, not a piece of it, so
// separators in a row are written as escaped bars and open ends need a wildcard.
bool galleryMatches(const GalleryException &row, const QString &name, const GalleryFinding &finding)
{
    return compiled(row.pattern).match(name + QLatin1Char('|') + finding.key()).hasMatch();
}

// Tells whether a row concerns this run at all. Without this, an open fault of another
// configuration would look fixed here because none of its findings turn up.
bool galleryConfigMatches(const GalleryException &row, const QString &name)
{
    // The configuration part ends at the first field separator, an escaped '|', outside parentheses
    // (a bare '|' there is an alternative of the pattern).
    const QString pattern = QString::fromUtf8(row.pattern);
    // In fusion-(a|b)\|QLabel\|.* the bar inside the parentheses is at depth 1 and is passed over;
    // the first escaped bar at depth 0 ends the part, leaving fusion-(a|b). Without a separator
    // the whole pattern is taken.
    int depth = 0, end = int(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\\')) {
            if (depth == 0 && i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('|')) {
                end = i;
                break;
            }
            // Skips the escaped character, so an escaped parenthesis does not change the depth.
            ++i;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            --depth;
        } else if (ch == QLatin1Char('|') && depth == 0) {
            end = i;
            break;
        }
    }
    const QString config = pattern.left(end);
    return QRegularExpression(QRegularExpression::anchoredPattern(config)).match(name).hasMatch();
}

void verifyGallery(const GalleryResult &result, const QList<GalleryException> &exceptions,
        const QList<GalleryException> &openFaults)
{
    // Findings no exception covers. Open faults are matched against these alone, so a fault that
    // an exception also covers counts as gone.
    QList<GalleryFinding> left;
    for (const GalleryFinding &f : result.findings) {
        bool known = false;
        for (const GalleryException &e : exceptions)
            known = known || galleryMatches(e, result.name, f);
        if (!known)
            left.append(f);
    }
    QList<GalleryFinding> unexplained;
    for (const GalleryFinding &f : std::as_const(left)) {
        bool open = false;
        for (const GalleryException &e : openFaults)
            open = open || galleryMatches(e, result.name, f);
        if (!open)
            unexplained.append(f);
    }
    // Whether any open fault is gone: the run then fails as an unexpected pass.
    bool openFaultGone = false;
    // This pass only decides whether the run will fail; the loop further down repeats the matching
    // to report. The split lets the sheet be drawn before any message that names it.
    for (const GalleryException &e : openFaults) {
        if (!galleryConfigMatches(e, result.name))
            continue;
        bool seen = false;
        for (const GalleryFinding &f : std::as_const(left))
            seen = seen || galleryMatches(e, result.name, f);
        openFaultGone = openFaultGone || !seen;
    }
    // The callback is empty when the sheet was already written during the run.
    if ((openFaultGone || !unexplained.isEmpty()) && result.writeContactSheet)
        result.writeContactSheet();
    for (const GalleryException &e : openFaults) {
        if (!galleryConfigMatches(e, result.name))
            continue;
        QStringList seen;
        for (const GalleryFinding &f : std::as_const(left)) {
            if (galleryMatches(e, result.name, f))
                seen.append(describe(f));
        }
        const QByteArray message = QByteArray("open fault: ") + e.pattern + " (" + e.reason + ")";
        // Must directly precede the check it applies to. While the fault is there the check fails
        // as expected and the test goes on; once it is gone the check passes unexpectedly, which
        // QTest counts as a failure and so calls for removing the row.
        QTest::qExpectFail("", e.reason, QTest::Continue, __FILE__, __LINE__);
        QTest::qVerify(seen.isEmpty(), "open fault fixed?", message.constData(), __FILE__, __LINE__);
    }
    QStringList lines;
    for (const GalleryFinding &f : std::as_const(unexplained))
        lines.append(result.name + QStringLiteral(": ") + describe(f));
    if (!lines.isEmpty()) {
        // All unexplained findings go into a single failure, so one run shows the full list and
        // not just the first.
        const QByteArray text = (QStringLiteral("%1 findings, contact sheet %2\n").arg(lines.size()).arg(result.contactSheet)
                                        + lines.join(QLatin1Char('\n')))
                                        .toUtf8();
        QTest::qVerify(false, "no findings", text.constData(), __FILE__, __LINE__);
    }
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
