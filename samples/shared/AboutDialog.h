#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QtWidgets/QMessageBox>

// The about box every sample shows.
class AboutDialog : public QMessageBox
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    AboutDialog(QMessageBox::Icon icon, const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
            QWidget *parent, Qt::WindowFlags flags);

    static void showAbout(QWidget *parent, const QString &title, const QString &productName, const QString &version);

    // Builds the box showAbout runs, without running it.
    static AboutDialog *createAbout(
            QWidget *parent, const QString &title, const QString &productName, const QString &version);
};

#endif // ABOUTDIALOG_H
