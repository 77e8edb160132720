#include "SampleFileCommands.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStatusBar>

namespace {

const char *const recentFileKey = "recentFileList";

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

void showInformation(QMainWindow *window, const QString &informative)
{
    QMessageBox box(
            QMessageBox::Information, window ? window->windowTitle() : QString(), QString(), QMessageBox::Ok, window);
    box.setInformativeText(informative);
    box.exec();
}

} // namespace

QStringList SampleFileCommands::refreshRecentFiles()
{
    QSettings settings;
    const QStringList files = settings.value(QLatin1String(recentFileKey)).toStringList();
    settings.setValue(QLatin1String(recentFileKey), files);
    return files;
}

QStringList SampleFileCommands::setCurrentFile(QMainWindow *window, const QString &fileName)
{
    const QString name = fileName; // the argument may be an element of the list edited below
    if (window)
        window->setWindowFilePath(name);
    QSettings settings;
    QStringList files = settings.value(QLatin1String(recentFileKey)).toStringList();
    files.removeAll(name);
    files.prepend(name);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    settings.setValue(QLatin1String(recentFileKey), files);
    return files;
}

bool SampleFileCommands::open(QMainWindow *window, QStringList *files)
{
    const QString fileName = QFileDialog::getOpenFileName(window, tr("Open"));
    if (fileName.isEmpty())
        return false;
    const QStringList list = setCurrentFile(window, fileName);
    if (files)
        *files = list;
    if (window)
        window->statusBar()->showMessage(tr("File loaded"), 2000);
    return true;
}

bool SampleFileCommands::save(QMainWindow *window, QStringList *files)
{
    const QString filter = QString(QLatin1Char('*')) + QLatin1String(".txt");
    const QString fileName = QFileDialog::getSaveFileName(window, tr("Save As"), tr("Document"), filter);
    if (fileName.isEmpty())
        return false;
    const QStringList list = setCurrentFile(window, fileName);
    if (files)
        *files = list;
    if (window)
        window->statusBar()->showMessage(tr("File saved"), 2000);
    return true;
}

void SampleFileCommands::openRecentFile(QMainWindow *window, const QString &file)
{
    showInformation(window, QLatin1String("Open Recent File.") + QLatin1Char(' ') + file);
}

void SampleFileCommands::pressButton(QMainWindow *window)
{
    showInformation(window, QStringLiteral("Press button."));
}

void SampleFileCommands::print(QMainWindow *window)
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, window);
    dialog.exec();
}
