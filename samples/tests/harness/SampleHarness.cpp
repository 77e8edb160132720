/*
 * Lets a test run windows with nobody at the screen. A test queues answers on a ModalDriver; a
 * repeating timer finds the active modal widget, records it and hands it the oldest queued answer
 * while the call that opened the dialog still blocks in its own event loop. UrlRecorder takes over
 * QDesktopServices for as long as it lives, and the free functions keep pictures and settings
 * beside the test program. Answers have to be queued before the dialog opens, and
 * isolateSettings() has to run before the QSettings objects it is meant to redirect are created.
 */
#include "SampleHarness.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>

namespace SampleHarness {

ModalDriver::ModalDriver(QObject *parent) : QObject(parent)
{
    // The timer goes on firing inside the event loop of a blocking exec(), which is how poll()
    // reaches a dialog while the test is still stuck in the call.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::answer(const Answer &answer)
{
    m_answers.append(answer);
}

void ModalDriver::acceptFile(const QString &path)
{
    answer([path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog) {
            qWarning("ModalDriver::acceptFile: a %s came up, not a file dialog", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        // The name edit decides what accept() takes; selectFile() alone can lose the race with
        // the dialog's own initial selection.
        dialog->selectFile(path);
        if (QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        // Through QDialog: the file dialog's own accept() is protected but is what runs.
        static_cast<QDialog *>(dialog)->accept();
    });
}

void ModalDriver::rejectDialog()
{
    answer([](QWidget *w) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    });
}

void ModalDriver::pressButton(QMessageBox::StandardButton button)
{
    answer([button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QAbstractButton *b = box ? box->button(button) : nullptr;
        if (!b) {
            qWarning("ModalDriver::pressButton: no such button on the %s", w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
            return;
        }
        // A click makes the box report this very button as its result, which a plain accept()
        // would not do.
        b->click();
    });
}

void ModalDriver::inputText(const QString &text, bool accept)
{
    answer([text, accept](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        if (!dialog) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        // The text is set before a cancel too, so a test can show that a typed value was dropped.
        dialog->setTextValue(text);
        accept ? dialog->accept() : dialog->reject();
    });
}

void ModalDriver::chooseColor(const QColor &color)
{
    answer([color](QWidget *w) {
        auto *dialog = qobject_cast<QColorDialog *>(w);
        if (!dialog) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        dialog->setCurrentColor(color);
        dialog->accept();
    });
}

void ModalDriver::chooseFont(const QFont &font)
{
    answer([font](QWidget *w) {
        auto *dialog = qobject_cast<QFontDialog *>(w);
        if (!dialog) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        dialog->setCurrentFont(font);
        dialog->accept();
    });
}

void ModalDriver::acceptPrintDialog(bool accept)
{
    answer([accept](QWidget *w) {
        auto *dialog = qobject_cast<QPrintDialog *>(w);
        if (!dialog) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        accept ? dialog->accept() : dialog->reject();
    });
}

// m_current remembers the dialog handled last, so the ticks that follow only watch how long it
// stays open and spend no further answer on it. Being a QPointer, it turns null when the dialog is
// deleted, so a new dialog at the same address still counts as new.
void ModalDriver::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (modal == m_current) {
        // An answer the dialog did not take (a file name it refused, say) must not hang the test.
        if (m_answered.isValid() && m_answered.elapsed() > 3000) {
            qWarning("ModalDriver: the %s is still open after its answer; rejecting it",
                    modal->metaObject()->className());
            ++m_unexpected;
            // Invalidating the timer switches off the check above: a dialog that ignores the
            // rejection is counted and warned about once, not every 20 ms.
            m_answered.invalidate();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        return;
    }
    m_current = modal;
    m_answered.start();
    SeenDialog seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.text = box->text();
        seen.informativeText = box->informativeText();
    } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        seen.text = input->labelText();
    }
    m_seen.append(seen);
    if (m_answers.isEmpty()) {
        ++m_unexpected;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // Answered from the event loop, not from this timer's slot: an answer may open a nested
    // dialog (a warning of the file dialog, say), which this timer must still be able to reach.
    const Answer next = m_answers.takeFirst();
    // The lambda holds a copy of the answer and a pointer that turns null if the dialog is deleted
    // first. With this as the context object, nothing runs once the driver is gone.
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [next, target] {
        if (target)
            next(target);
    });
}

UrlRecorder::UrlRecorder(QObject *parent) : QObject(parent)
{
    // Handlers are process-wide, one per scheme, and Qt calls the method by its name, so record()
    // has to stay invokable. The destructor must release the same schemes.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "record");
}

UrlRecorder::~UrlRecorder()
{
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlRecorder::record(const QUrl &url)
{
    m_urls.append(url);
}

QString screenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder;
}

QString saveScreenshot(QWidget *window, const QString &name)
{
    if (!window)
        return QString();
    return saveScreenshot(window->grab().toImage(), name);
}

// Returns an empty string when the file cannot be written. PNG stays lossless: the 80 only sets
// how hard the data is compressed.
QString saveScreenshot(const QImage &shot, const QString &name)
{
    const QString path = screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    // Quick compression: every run writes its pictures, and a person looks at one now and then.
    if (!shot.save(path, "PNG", 80)) {
        qWarning("SampleHarness::saveScreenshot: cannot write %s", qPrintable(path));
        return QString();
    }
    return path;
}

void isolateSettings(const QString &testName)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/settings/") + testName;
    // Files left by an earlier run or data row under the same name would otherwise be read back as
    // stored settings.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace SampleHarness
