#ifndef SAMPLEHARNESS_H
#define SAMPLEHARNESS_H

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QMessageBox>

#include <functional>

class QImage;
class QWidget;

// Helpers for running the sample programs' windows headless in tests.
namespace SampleHarness {

// What a modal dialog looked like when the driver answered it.
struct SeenDialog
{
    QString className;
    QString title;
    QString text; // message box text or input dialog label
    QString informativeText; // message boxes only
};

// Answers the modal dialogs that the code under test runs, in the order they come up, through
// QApplication::activeModalWidget(). Each answer is queued before the call that opens the dialog;
// a dialog without a queued answer is rejected, so that a test never hangs, and recorded as such.
class ModalDriver : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget *dialog)>;

    explicit ModalDriver(QObject *parent = nullptr);
    ~ModalDriver() override;

    void answer(const Answer &answer);
    // Ready-made answers.
    void acceptFile(const QString &path); // QFileDialog
    void rejectDialog(); // any QDialog
    void pressButton(QMessageBox::StandardButton button); // QMessageBox
    void inputText(const QString &text, bool accept = true); // QInputDialog
    void chooseColor(const QColor &color); // QColorDialog
    void chooseFont(const QFont &font); // QFontDialog
    void acceptPrintDialog(bool accept); // QPrintDialog

    const QList<SeenDialog> &seen() const { return m_seen; }
    int pending() const { return int(m_answers.size()); }
    int unexpected() const { return m_unexpected; }

private:
    void poll();

    QTimer m_timer;
    QList<Answer> m_answers;
    QList<SeenDialog> m_seen;
    QPointer<QWidget> m_current;
    QElapsedTimer m_answered;
    int m_unexpected = 0;
};

// Records the addresses the code hands to QDesktopServices::openUrl instead of starting a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit UrlRecorder(QObject *parent = nullptr);
    ~UrlRecorder() override;

    const QList<QUrl> &urls() const { return m_urls; }

public Q_SLOTS:
    void record(const QUrl &url);

private:
    QList<QUrl> m_urls;
};

// Grabs the window and keeps the picture in the build tree (screenshots/<name>.png); returns the path.
QString saveScreenshot(QWidget *window, const QString &name);
// Keeps a picture the test has already grabbed, so that the window is not drawn again for it.
QString saveScreenshot(const QImage &shot, const QString &name);
QString screenshotFolder();

// Settings of the programs under test go to a fresh folder of the build tree.
void isolateSettings(const QString &testName);

} // namespace SampleHarness

#endif // SAMPLEHARNESS_H
