// Page switches and typing in the word-processor sample on a 2 MB HTML document, against a
// plain tab widget and a bare text editor on the same documents in the same run.
//
// Each figure is the best of several rounds after a warm-up round (printed apart as "cold").

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonPage.h>

#include <cstdio>
#include <functional>

#include "MainWindow.h"

namespace {

QString repeatingHtml(int bytes)
{
    const QString paragraph = QStringLiteral(
            "<p>Lorem ipsum dolor sit amet, <b>consectetur</b> adipiscing elit, sed do <i>eiusmod</i> tempor "
            "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam.</p>\n");
    QString html = QStringLiteral("<html><body>");
    while (html.size() < bytes)
        html += paragraph;
    return html + QStringLiteral("</body></html>");
}

QString distinctHtml(int bytes)
{
    QRandomGenerator random(7);
    QString html = QStringLiteral("<html><body>");
    int n = 0;
    while (html.size() < bytes) {
        QString words;
        for (int w = 0; w < 20; ++w) {
            QString word;
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                word += QChar(u'a' + random.bounded(26));
            if (w % 7 == 3)
                word = QStringLiteral("<span style=\"color:#%1\">%2</span>").arg(random.bounded(0xffffff), 6, 16, QLatin1Char('0')).arg(word);
            words += word + QLatin1Char(' ');
        }
        html += (++n % 5 == 0) ? QStringLiteral("<ul><li>%1</li></ul>\n").arg(words)
                               : QStringLiteral("<p align=\"%1\">%2</p>\n").arg(n % 3 ? "left" : "justify", words);
    }
    return html + QStringLiteral("</body></html>");
}

// Best and cold time of one step, in milliseconds.
struct Figure
{
    double cold = 0;
    double best = 1e9;
};

Figure measure(int rounds, int stepsPerRound, const std::function<void(int)> &step)
{
    Figure f;
    for (int round = 0; round <= rounds; ++round) {
        double worst = 0;
        for (int i = 0; i < stepsPerRound; ++i) {
            QElapsedTimer t;
            t.start();
            step(i);
            worst = qMax(worst, t.nsecsElapsed() / 1e6);
        }
        // The slowest step of a round: every switch must stay under the goal, not the average.
        if (round == 0)
            f.cold = worst;
        else
            f.best = qMin(f.best, worst);
    }
    return f;
}

void print(const char *what, const char *shape, const Figure &ours, const Figure &peer, double goal)
{
    std::printf("%-28s %-10s ours %7.2f ms (cold %7.2f)  peer %7.2f ms (cold %7.2f)  ratio %5.2f  goal < %.0f ms %s\n",
                what, shape, ours.best, ours.cold, peer.best, peer.cold, peer.best > 0 ? ours.best / peer.best : 0.0,
                goal, ours.best < goal ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace

class RibbonEditorBench
{
public:
    static void run(const char *shape, const QString &html)
    {
        MainWindow w;
        w.resize(1300, 800);
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        w.m_textEdit->setHtml(html);
        w.m_pagePictureFormat->setVisible(true); // the contextual tab switches too
        QList<int> pages;
        for (int i = 0; i < w.ribbonBar()->pageCount(); ++i) {
            if (w.ribbonBar()->page(i)->isVisible())
                pages << i;
        }
        QCoreApplication::processEvents();

        // Peer: a tab widget with as many pages of tool buttons.
        QTabWidget tabs;
        for (int i = 0; i < pages.size(); ++i) {
            auto *page = new QWidget;
            auto *layout = new QHBoxLayout(page);
            for (int b = 0; b < 30; ++b) {
                auto *button = new QToolButton;
                button->setText(QStringLiteral("Button %1").arg(b));
                layout->addWidget(button);
            }
            tabs.addTab(page, QStringLiteral("Page %1").arg(i));
        }
        tabs.resize(1300, 160);
        tabs.show();
        (void)QTest::qWaitForWindowExposed(&tabs);

        const Figure ourSwitch = measure(5, pages.size(), [&](int i) {
            w.ribbonBar()->setCurrentPageIndex(pages.at((i + 1) % pages.size()));
            w.ribbonBar()->repaint();
            QCoreApplication::processEvents();
        });
        const Figure peerSwitch = measure(5, pages.size(), [&](int i) {
            tabs.setCurrentIndex((i + 1) % pages.size());
            tabs.repaint();
            QCoreApplication::processEvents();
        });
        print("page switch (slowest page)", shape, ourSwitch, peerSwitch, 16);

        QTextEdit bare;
        bare.setHtml(html);
        bare.resize(1300, 640);
        bare.show();
        (void)QTest::qWaitForWindowExposed(&bare);
        const auto typing = [](QTextEdit *edit) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(edit->document()->characterCount() / 2);
            edit->setTextCursor(cursor);
            return measure(5, 20, [edit](int i) {
                QTest::keyClick(edit, char('a' + i % 26));
                QCoreApplication::processEvents();
            });
        };
        w.ribbonBar()->setCurrentPageIndex(0);
        QCoreApplication::processEvents();
        const Figure ourTyping = typing(w.m_textEdit);
        const Figure peerTyping = typing(&bare);
        print("typing a character", shape, ourTyping, peerTyping, 5);
        w.m_textEdit->document()->setModified(false);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_ribboneditor"));
    const int twoMegabytes = 2 * 1024 * 1024;
    RibbonEditorBench::run("repeating", repeatingHtml(twoMegabytes));
    RibbonEditorBench::run("distinct", distinctHtml(twoMegabytes));
    RibbonEditorBench::run("small", repeatingHtml(8 * 1024));
    return 0;
}
