// The sample programs' main windows under the pixel checks of the style gallery: readable texts,
// nothing clipped, every indicator drawn, in the themes of the five style classes the samples offer.
#include <QtTest/QtTest>
#include <QtCore/QPointer>

#include <VorlinTestSupport/ShippedStyles.h>
#include <VorlinTestSupport/StyleGallery.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QSpinBox>

#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/OfficePopupWindow.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonGallery.h>
#include <VorlinRibbon/RibbonGalleryGroup.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSystemButton.h>
#include <VorlinRibbon/RibbonSystemMenu.h>
#include <VorlinStyle/OfficeStyle.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include "SampleHarness.h"
#include "design/StyleAnimationEngine_p.h"
#include "samplegallery_windows.h"
#include "style/VorlinAnimation_p.h"

VORLIN_USE_NAMESPACE
using namespace Vorlin::TestSupport;

namespace {

// The clocks of every animation the windows run (Qt's, the styles' and the designs' cross-fades) are moved on
// past the end of whatever runs, instead of waiting for it in real time: the pictures are the settled ones,
// however slow the machine.
qint64 skippedTime = 0;

qint64 skippingClock()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed() + skippedTime;
}

// Qt's animations, ticked as by Qt's own driver, on a clock that can be moved on.
class SkippingAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return isRunning() ? QAnimationDriver::elapsed() + m_skipped : 0; }
    void skip(qint64 ms)
    {
        if (!isRunning())
            return;
        m_skipped += ms;
        advance();
    }

protected:
    void start() override
    {
        m_skipped = 0;
        QAnimationDriver::start();
        m_ticks.start(16, Qt::PreciseTimer, this);
    }
    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_ticks.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(event);
    }

private:
    QBasicTimer m_ticks;
    qint64 m_skipped = 0;
};

SkippingAnimationDriver *animationDriver = nullptr;

bool animating()
{
    return (animationDriver && animationDriver->isRunning()) || vln_tickingStyleAnimations() > 0
            || dc::tickingAnimationEngines() > 0;
}

// Ends every running animation: a page sliding in, the cross-fade of the tab that became current, and what
// their ends start in turn. A cross-fade starts when the new state is first painted, so the posted paints go
// first, and it is over only once no animation runs two rounds in a row.
void settleAnimations()
{
    int quiet = 0;
    for (int round = 0; round < 20 && quiet < 2; ++round) {
        QCoreApplication::processEvents();
        if (!animating()) {
            ++quiet;
            continue;
        }
        quiet = 0;
        // Longer than any animation with its delay.
        skippedTime += 60000;
        if (animationDriver)
            animationDriver->skip(60000);
        // The styles end theirs on their next tick; what still runs then is taken up in the next round.
        (void)QTest::qWaitFor([]() { return !animating(); }, 2000);
    }
    if (animating())
        qWarning("settleAnimations: animations still run; the picture may show one of their frames");
}

// The style classes a sample's options offer; the Office themes with their default accent.
bool offeredBySamples(const ShippedStyle &style)
{
    if (style.family.startsWith(QLatin1String("Office")))
        return style.accent == QLatin1String("Blue");
    return style.family == QLatin1String("Photoshop") || style.family == QLatin1String("VisualStudio2019")
            || style.family == QLatin1String("Microsoft365");
}

// The popup menus of a window that hold a gallery, in a fixed order, each with its gallery.
QList<QPair<OfficePopupMenu *, RibbonGallery *>> galleryPopups(QWidget *w)
{
    QList<QPair<OfficePopupMenu *, RibbonGallery *>> list;
    for (OfficePopupMenu *menu : w->findChildren<OfficePopupMenu *>()) {
        if (RibbonGallery *gallery = menu->findChild<RibbonGallery *>())
            list << qMakePair(menu, gallery);
    }
    return list;
}

// The inline gallery whose popup button opens the menu, if any.
RibbonGallery *inlineGalleryOf(QWidget *w, QMenu *menu)
{
    for (RibbonGallery *gallery : w->findChildren<RibbonGallery *>()) {
        if (gallery->popupMenu() == menu)
            return gallery;
    }
    return nullptr;
}

// What the user reads as the popup's name: the button that opens it, or the group of the gallery whose
// popup button does.
QString popupName(QWidget *w, QMenu *menu)
{
    for (QAction *action : w->findChildren<QAction *>()) {
        if (action->menu() == menu && !action->text().isEmpty())
            return action->text().remove(QLatin1Char('&'));
    }
    if (RibbonGallery *gallery = inlineGalleryOf(w, menu)) {
        for (QWidget *p = gallery->parentWidget(); p; p = p->parentWidget()) {
            if (auto *group = qobject_cast<RibbonGroup *>(p))
                return group->title() + QStringLiteral(" gallery");
        }
    }
    return QStringLiteral("menu");
}

// The galleries sample's popups, each open as the user opens it, with an item hovered: a 3 x 3 range
// of the table, a colour, three undo entries, a style. An inline gallery's popup opens over the
// gallery, on its page.
void addGalleryPopupCases(QList<GalleryCase> &list, const GalleryCase &window)
{
    QWidget *probe = window.create();
    const QList<QPair<OfficePopupMenu *, RibbonGallery *>> popups = galleryPopups(probe);
    QStringList names;
    for (const auto &popup : popups) {
        QString name = popupName(probe, popup.first);
        const QString base = name;
        for (int n = 2; names.contains(name); ++n)
            name = base + QStringLiteral(" %1").arg(n);
        names << name;
    }
    delete probe;
    for (int i = 0; i < names.size(); ++i) {
        GalleryCase p = window;
        p.state = QStringLiteral("popup %1").arg(names.at(i));
        p.enter = [i](QWidget *w) {
            const QList<QPair<OfficePopupMenu *, RibbonGallery *>> popups = galleryPopups(w);
            if (i >= popups.size())
                return;
            OfficePopupMenu *menu = popups.at(i).first;
            RibbonGallery *gallery = popups.at(i).second;
            QPoint at = w->mapToGlobal(QPoint(40, 120));
            if (RibbonGallery *owner = inlineGalleryOf(w, menu)) {
                RibbonBar *bar = w->findChild<RibbonBar *>();
                for (int page = 0; bar && page < bar->pageCount(); ++page) {
                    if (bar->page(page)->isAncestorOf(owner) && bar->currentPageIndex() != page) {
                        bar->setCurrentPageIndex(page);
                        settleAnimations(); // the page slides in
                    }
                }
                at = owner->mapToGlobal(QPoint(0, 0));
            }
            menu->popup(at);
            if (!QTest::qWaitFor([menu]() { return menu->isVisible(); }, 2000))
                return;
            const int items = gallery->galleryGroup() ? gallery->galleryGroup()->itemCount() : 0;
            gallery->setSelectedItem(items > 23 ? 23 : qMin(2, items - 1));
            QTest::qWait(30);
        };
        p.target = [i](QWidget *w) -> QWidget * {
            const QList<QPair<OfficePopupMenu *, RibbonGallery *>> popups = galleryPopups(w);
            return i < popups.size() && popups.at(i).first->isVisible() ? popups.at(i).first : nullptr;
        };
        list << p;
    }
}

// The popup sample's dialog, and each of its five looks shown as an alert that stays until closed.
void addAlertCases(QList<GalleryCase> &list, const GalleryCase &dialog)
{
    for (int look = 0; look < 5; ++look) {
        GalleryCase a = dialog;
        a.state = QStringLiteral("alert look %1").arg(look);
        a.enter = [look](QWidget *d) {
            auto *looks = d->findChild<QComboBox *>(QStringLiteral("lookWindow"));
            auto *animation = d->findChild<QComboBox *>(QStringLiteral("animationTypeBox"));
            auto *displayTime = d->findChild<QSpinBox *>(QStringLiteral("displayTimeBox"));
            if (!looks || !animation || !displayTime)
                return;
            // Choosing a look through the box would install the dialog's own copy of the style.
            looks->blockSignals(true);
            looks->setCurrentIndex(look);
            looks->blockSignals(false);
            animation->setCurrentIndex(0);
            displayTime->setValue(-1);
            QMetaObject::invokeMethod(d, "showPopup");
            const bool shown = QTest::qWaitFor(
                    [d]() {
                        const QList<OfficePopupWindow *> alerts = d->findChildren<OfficePopupWindow *>();
                        return !alerts.isEmpty() && alerts.first()->isVisible();
                    },
                    2000);
            if (shown)
                QTest::qWait(30);
        };
        a.target = [](QWidget *d) -> QWidget * {
            const QList<OfficePopupWindow *> alerts = d->findChildren<OfficePopupWindow *>();
            return !alerts.isEmpty() && alerts.first()->isVisible() ? alerts.first() : nullptr;
        };
        list << a;
    }
}

// The application menu open as the user opens it, from the File button.
GalleryCase systemMenuCase(const GalleryCase &window)
{
    GalleryCase m = window;
    m.state = QStringLiteral("system menu");
    // The sample starts with New and Option unavailable: they are drawn dimmed.
    m.incidentalTexts = {QStringLiteral("New"), QStringLiteral("N"), QStringLiteral("ew"), QStringLiteral("Ctrl+N"),
            QStringLiteral("Option"), QStringLiteral("Opt"), QStringLiteral("ion")};
    const auto menuOf = [](QWidget *w) -> RibbonSystemMenu * {
        RibbonBar *bar = w->findChild<RibbonBar *>();
        RibbonSystemButton *button = bar ? bar->systemButton() : nullptr;
        return button ? qobject_cast<RibbonSystemMenu *>(button->systemMenu()) : nullptr;
    };
    m.enter = [menuOf](QWidget *w) {
        RibbonBar *bar = w->findChild<RibbonBar *>();
        RibbonSystemMenu *menu = menuOf(w);
        if (!bar || !menu)
            return;
        menu->popup(bar->systemButton()->mapToGlobal(QPoint(0, bar->systemButton()->height())));
        if (QTest::qWaitFor([menu]() { return menu->isVisible(); }, 2000))
            QTest::qWait(30);
    };
    m.target = [menuOf](QWidget *w) -> QWidget * {
        RibbonSystemMenu *menu = menuOf(w);
        return menu && menu->isVisible() ? menu : nullptr;
    };
    return m;
}

// The theme and accent a style draws with, to tell a style switched in place from the one installed.
QString styleLook(const QStyle *style)
{
    if (!style)
        return QString();
    QString look = QString::number(style->property("theme").toInt());
    if (const auto *office = qobject_cast<const OfficeStyle *>(style))
        look += QLatin1Char('/') + office->accentColor().name();
    return look;
}

QList<GalleryCase> sampleCases(int styleIndex)
{
    QList<GalleryCase> list;
    for (const SampleWindowEntry &entry : sampleWindows) {
        const QString window = QString::fromLatin1(entry.window);
        const bool main = window == QLatin1String("main");
        GalleryCase c;
        c.widget = QString::fromLatin1(entry.name);
        if (!main)
            c.widget += QLatin1Char(' ') + window;
        c.state = QStringLiteral("normal");
        c.create = [entry, styleIndex]() {
            const QPointer<QStyle> style = QApplication::style();
            const QString look = styleLook(style);
            QWidget *w = entry.create(entry.window);
            // A window that reads the sample settings installs the style they name, the default one
            // when there are none; one that names a theme of the style in use switches that style's
            // theme in place. The style under check comes back, as when the user switches to it.
            if (style.isNull() || QApplication::style() != style.data() || styleLook(style) != look)
                installStyle(shippedStyles().at(styleIndex));
            // The gallery hosts a dialog as a child, which would leave its window background to the host.
            if (qobject_cast<QDialog *>(w))
                w->setAutoFillBackground(true);
            return w;
        };
        // Wide enough for every group of the first page at full size, as a user's window is; the
        // smaller dialogs keep the size they give themselves.
        if (main || window == QLatin1String("MainDialog")) {
            c.size = QSize(1500, 520);
        } else {
            QWidget *probe = c.create();
            c.size = probe->size();
            delete probe;
        }
        list << c;
        if (!main) {
            if (window == QLatin1String("PopupDemoDialog"))
                addAlertCases(list, c);
            continue;
        }
        // The other pages of the ribbon, each as the user finds it after clicking its tab.
        const int pages = qstrcmp(entry.name, "RibbonControlsSample") == 0 ? 4
                : qstrcmp(entry.name, "RibbonEditorSample") == 0           ? 5
                : qstrcmp(entry.name, "RibbonGalleriesSample") == 0        ? 2
                                                                           : 1;
        for (int page = 1; page < pages; ++page) {
            GalleryCase p = c;
            p.state = QStringLiteral("page %1").arg(page);
            p.enter = [page](QWidget *w) {
                if (RibbonBar *bar = w->findChild<RibbonBar *>()) {
                    bar->setCurrentPageIndex(page);
                    settleAnimations(); // the page slides in
                }
            };
            list << p;
        }
        if (qstrcmp(entry.name, "RibbonGalleriesSample") == 0)
            addGalleryPopupCases(list, c);
        if (qstrcmp(entry.name, "RibbonSystemMenuSample") == 0)
            list << systemMenuCase(c);
    }
    return list;
}

// Looks that are meant to be so.
const QList<GalleryException> exceptions = {
        {"samples-VisualStudio2019-Blue-dpr[12]\\|RibbonControlsSample\\|page 2\\|contrast\\|40%",
                "Visual Studio 2019 Blue: dark window text #292929 on the blue window #5D6B99 (2.75:1) is the theme's "
                "own palette (the progress label is a plain label on the ribbon)"},
        {"samples-.*\\|RibbonEditorSample\\|.*\\|contrast\\|(Paste|Cut|Copy|Replace|Colors|Show Notes|Cross-reference|"
         "Update Index|Show Preview)",
                "word processor: commands that start disabled (nothing selected, an empty clipboard, features the "
                "sample does not build) are drawn dimmed"},
        {"samples-.*\\|RibbonEditorSample\\|.*\\|clipped\\|(Item [0-9]+|numbers or letters,)",
                "word processor: the Styles list and the document scroll; the row at the bottom edge of their "
                "viewport is cut by that edge"},
        {"samples-.*\\|RibbonEditorSample\\|.*\\|contrast\\|colour",
                "word processor: the sample document's word \"colour\" keeps its authored red #C0392B, as coloured "
                "text of a user's document does, also on the dark themes' editor background"},
        {"samples-.*-dpr[12]\\|RibbonBackstageSample\\|normal\\|contrast\\|(Options|OPTIONS)",
                "the backstage sample opens on its backstage and disables its Options menu meanwhile: where the style "
                "hides the tab row the button's text is drawn and then hidden, measured on the backstage's page "
                "preview; where the tab row stays above the backstage it shows dimmed, as a disabled item"},
        {"samples-.*\\|TitleBarWidgetSample\\|normal\\|contrast\\|(< Back|< |B|ack)",
                "title bar sample: the wizard opens on its first page, where Back is disabled and drawn dimmed"},
};
// Faults still to mend; each is expected to show.
const QList<GalleryException> openFaults = {};

} // namespace

class tst_SampleGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
        SampleHarness::isolateSettings(QStringLiteral("tst_samplegallery"));
        vln_setAnimationClock(skippingClock);
        dc::setAnimationClock(skippingClock);
        animationDriver = new SkippingAnimationDriver;
        animationDriver->install();
    }
    void cleanupTestCase()
    {
        animationDriver->uninstall();
        delete animationDriver;
        animationDriver = nullptr;
        vln_setAnimationClock(nullptr);
        dc::setAnimationClock(nullptr);
    }
    void styles_data();
    void styles();
};

void tst_SampleGallery::styles_data()
{
    QTest::addColumn<int>("index");
    // Under the sanitizers, ratio 2 draws one theme per style class.
    const bool oneTheme = qEnvironmentVariableIsSet("VORLIN_SAMPLE_GALLERY_ONE_THEME");
    QSet<QString> families;
    const QList<ShippedStyle> all = shippedStyles();
    for (int i = 0; i < all.size(); ++i) {
        if (!offeredBySamples(all.at(i)) || (oneTheme && families.contains(all.at(i).family)))
            continue;
        families.insert(all.at(i).family);
        QTest::newRow(qPrintable(all.at(i).name())) << i;
    }
}

void tst_SampleGallery::styles()
{
    QFETCH(int, index);
    verifyShippedStyleGallery(index, QStringLiteral("samples"), sampleCases(index), exceptions, openFaults);
}

QTEST_MAIN(tst_SampleGallery)
#include "tst_samplegallery.moc"
