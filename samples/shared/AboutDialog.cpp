/*
 * Builds the about box in createAbout() and runs it in showAbout(), so that the box can also be
 * had without blocking on it.
 */
#include "AboutDialog.h"

#include <QtGui/QPixmap>

AboutDialog::AboutDialog(QWidget *parent) : QMessageBox(parent) { }

AboutDialog::AboutDialog(QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{ }

// With the product name "Ribbon %2" and version "8.0.0" the text reads "Ribbon 8.0.0 version
// 8.0.0".
AboutDialog *AboutDialog::createAbout(
        QWidget *parent, const QString &title, const QString &productName, const QString &version)
{
    // Two replacements in turn, so that a product name may itself carry the version marker.
    const QString text = QMessageBox::tr("<h3>Orrisfield Software</h3><p>This program uses %1 version %2.</p>")
                                 .arg(productName)
                                 .arg(version);
    const QString informative = QMessageBox::tr(
            "<p>Vorlin is a suite of Qt Widgets components for desktop applications: a ribbon, a data grid, "
            "charts, docking windows, a navigation frame and the styles that draw them.</p>"
            "<p>Visit <a href=\"https://www.orrisfield.example/\">www.orrisfield.example</a> for more.</p>");
    AboutDialog *box = new AboutDialog(parent);
    // The box deletes itself once closed, so a caller must not use the pointer after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title.isEmpty() ? tr("About Orrisfield") : title);
    box->setText(text);
    box->setInformativeText(informative);
    // A picture that cannot be loaded gives a null pixmap, and the box then has no icon.
    const QPixmap logo(QStringLiteral(":/res/vorlin.png"));
    if (!logo.isNull())
        box->setIconPixmap(logo);
    return box;
}

void AboutDialog::showAbout(QWidget *parent, const QString &title, const QString &productName, const QString &version)
{
    // Blocks until the user closes the box.
    createAbout(parent, title, productName, version)->exec();
}
