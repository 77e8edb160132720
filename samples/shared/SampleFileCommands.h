#ifndef SAMPLEFILECOMMANDS_H
#define SAMPLEFILECOMMANDS_H

#include <QtCore/QStringList>

class QMainWindow;

// The file commands several ribbon samples share. They only demonstrate menus and the recent-file
// list: nothing here reads or writes a document. Each sample's MainWindow keeps the slots and the
// updateRecentFileActions signal in its own meta-object and calls these.
class SampleFileCommands
{
public:
    static const int MaxRecentFiles = 9;

    // The stored list, written back unchanged (a start-up step of the samples).
    static QStringList refreshRecentFiles();
    // Puts the file at the head of the stored list and returns the new list.
    static QStringList setCurrentFile(QMainWindow *window, const QString &fileName);

    // Each asks for a file, records it and fills the new list; false when the user cancelled.
    static bool open(QMainWindow *window, QStringList *files);
    static bool save(QMainWindow *window, QStringList *files);

    static void openRecentFile(QMainWindow *window, const QString &file);
    static void pressButton(QMainWindow *window);
    static void print(QMainWindow *window);
};

#endif // SAMPLEFILECOMMANDS_H
