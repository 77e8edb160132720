// Page switches and typing in the word-processor sample on a 2 MB HTML document, against a
// plain tab widget and a bare text editor on the same documents in the same run.
//
// Each figure is the best of several rounds after a warm-up round (printed apart as "cold").

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextTable>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonPage.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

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

// Paragraphs of about 4 KB each: a keystroke lays out a long paragraph again.
QString longParagraphHtml(int bytes)
{
    const QString sentence
            = QStringLiteral("Sed ut perspiciatis unde omnis iste natus error sit voluptatem accusantium "
                             "doloremque laudantium, totam rem aperiam. ");
    QString paragraph = QStringLiteral("<p>");
    while (paragraph.size() < 4096)
        paragraph += sentence;
    paragraph += QStringLiteral("</p>\n");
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
                word = QStringLiteral("<span style=\"color:#%1\">%2</span>")
                               .arg(random.bounded(0xffffff), 6, 16, QLatin1Char('0'))
                               .arg(word);
            words += word + QLatin1Char(' ');
        }
        html += (++n % 5 == 0) ? QStringLiteral("<ul><li>%1</li></ul>\n").arg(words)
                               : QStringLiteral("<p align=\"%1\">%2</p>\n").arg(n % 3 ? "left" : "justify", words);
    }
    return html + QStringLiteral("</body></html>");
}

// Distinct paragraphs with the sample's pictures among them, as its HTML import gives them (each
// picture an inline object of its own).
QString picturesHtml(int bytes)
{
    QRandomGenerator random(11);
    QString html = QStringLiteral("<html><body>");
    int n = 0;
    while (html.size() < bytes) {
        QString words;
        for (int w = 0; w < 24; ++w) {
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                words += QChar(u'a' + random.bounded(26));
            words += QLatin1Char(' ');
        }
        if (++n % 3 == 0)
            html += QStringLiteral("<p><img src=\":/res/image00%1.jpg\" width=\"%2\" height=\"%2\" /> %3</p>\n")
                            .arg(1 + n % 2)
                            .arg(40 + n % 5 * 20)
                            .arg(words);
        else
            html += QStringLiteral("<p>%1</p>\n").arg(words);
    }
    return html + QStringLiteral("</body></html>");
}

// Paragraphs with a small table every twenty: tables are laid out by Qt's own layout.
QString tablesHtml(int bytes)
{
    const QString paragraph = QStringLiteral(
            "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
            "labore et dolore magna aliqua.</p>\n");
    const QString table = QStringLiteral(
            "<table border=\"1\"><tr><td>one</td><td>two</td><td>three</td></tr><tr><td>four</td><td>five</td>"
            "<td>six</td></tr></table>\n");
    QString html = QStringLiteral("<html><body>");
    int n = 0;
    while (html.size() < bytes)
        html += (++n % 20 == 0) ? table : paragraph;
    return html + QStringLiteral("</body></html>");
}

// Distinct paragraphs and tables of every kind the editor's table commands and HTML give: widths
// fixed, in percent and free, spans, padding and spacing, header rows, coloured cells.
QString mixedTablesHtml(int bytes)
{
    QRandomGenerator random(23);
    const auto words = [&random](int count) {
        QString text;
        for (int w = 0; w < count; ++w) {
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                text += QChar(u'a' + random.bounded(26));
            text += QLatin1Char(' ');
        }
        return text;
    };
    QString html = QStringLiteral("<html><body>");
    int n = 0;
    while (html.size() < bytes) {
        if (++n % 8 != 0) {
            html += QStringLiteral("<p>%1</p>\n").arg(words(18));
            continue;
        }
        const int rows = 2 + int(random.bounded(6));
        const int columns = 2 + int(random.bounded(4));
        html += QStringLiteral("<table border=\"%1\" cellspacing=\"%2\" cellpadding=\"%3\"%4><thead><tr>")
                        .arg(random.bounded(3))
                        .arg(random.bounded(4))
                        .arg(random.bounded(6))
                        .arg(n % 3 == 0 ? QStringLiteral(" width=\"80%\"") : QString());
        for (int c = 0; c < columns; ++c)
            html += QStringLiteral("<th>%1</th>").arg(words(1));
        html += QStringLiteral("</tr></thead>");
        for (int r = 0; r < rows; ++r) {
            html += QStringLiteral("<tr>");
            for (int c = 0; c < columns; ++c) {
                if (r == 1 && c == 0 && columns > 2) {
                    html += QStringLiteral("<td colspan=\"2\" bgcolor=\"#ffeeaa\">%1</td>").arg(words(6));
                    ++c;
                } else {
                    html += QStringLiteral("<td%1>%2</td>")
                                    .arg(c == 0 ? QStringLiteral(" width=\"%1\"").arg(60 + random.bounded(60)) : QString())
                                    .arg(words(1 + int(random.bounded(8))));
                }
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>\n");
    }
    return html + QStringLiteral("</body></html>");
}

// A few paragraphs around one table of 2,000 rows that holds nearly all of the document.
QString largeTableHtml(int bytes)
{
    QRandomGenerator random(29);
    QString html = QStringLiteral("<html><body><p>Before the table.</p><table border=\"1\" cellpadding=\"2\">");
    const int rows = 2000;
    const int rowBytes = bytes / rows;
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr><td>%1</td><td>").arg(r);
        const int start = int(html.size());
        while (html.size() - start < rowBytes - 40) {
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                html += QChar(u'a' + random.bounded(26));
            html += QLatin1Char(' ');
        }
        html += QStringLiteral("</td><td>%1</td></tr>").arg(random.bounded(100000));
    }
    return html + QStringLiteral("</table><p>After the table.</p></body></html>");
}

// One table of 2,000 rows of one line each: a key that widens a column rewraps few of them.
QString shortRowsTableHtml()
{
    QRandomGenerator random(31);
    QString html = QStringLiteral("<html><body><p>Before the table.</p><table border=\"1\" cellpadding=\"2\">");
    for (int r = 0; r < 2000; ++r) {
        QString words;
        for (int w = 0; w < 4 + int(random.bounded(5)); ++w) {
            const int length = 2 + int(random.bounded(9));
            for (int c = 0; c < length; ++c)
                words += QChar(u'a' + random.bounded(26));
            words += QLatin1Char(' ');
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>").arg(r).arg(words).arg(random.bounded(100000));
    }
    return html + QStringLiteral("</table><p>After the table.</p></body></html>");
}

// Per step, in milliseconds: the slowest step of a round (cold: the warm-up round; best: the best
// later round), the median step of the best round, and the slowest step in the thread's own CPU
// time, which leaves out the time a loaded machine keeps the thread waiting.
struct Figure
{
    double cold = 0;
    double best = 1e9;
    double median = 1e9;
    double cpu = 1e9;
    double cpuMedian = 1e9;
};

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

Figure measure(int rounds, int stepsPerRound, const std::function<void(int)> &step,
        const std::function<void(int)> &prepare = {})
{
    Figure f;
    // BENCH_ROUNDS=n runs more rounds, for a profiler.
    if (const int more = qEnvironmentVariableIntValue("BENCH_ROUNDS"); more > 0)
        rounds = more;
    for (int round = 0; round <= rounds; ++round) {
        std::vector<double> walls;
        std::vector<double> cpus;
        for (int i = 0; i < stepsPerRound; ++i) {
            if (prepare)
                prepare(i); // untimed
            const double cpu0 = threadCpuMs();
            QElapsedTimer t;
            t.start();
            step(i);
            walls.push_back(t.nsecsElapsed() / 1e6);
            cpus.push_back(threadCpuMs() - cpu0);
        }
        std::sort(walls.begin(), walls.end());
        std::sort(cpus.begin(), cpus.end());
        // The slowest step of a round: every step must stay under the goal, not the average.
        if (round == 0) {
            f.cold = walls.back();
            continue;
        }
        f.best = qMin(f.best, walls.back());
        f.median = qMin(f.median, walls.at(walls.size() / 2));
        f.cpu = qMin(f.cpu, cpus.back());
        f.cpuMedian = qMin(f.cpuMedian, cpus.at(cpus.size() / 2));
    }
    return f;
}

void print(const char *what, const char *shape, const Figure &ours, const Figure &peer, double goal)
{
    // Wall: slowest step (median step); cpu: slowest step (median step) in the thread's CPU time.
    std::printf("%-27s %-15s ours wall %6.2f (%5.2f) cpu %5.2f (%5.2f) cold %7.2f | peer wall %6.2f (%5.2f) "
                "cpu %5.2f (%5.2f) cold %7.2f | cpu ratio %4.2f | goal < %.0f ms: wall %s, cpu %s\n",
            what, shape, ours.best, ours.median, ours.cpu, ours.cpuMedian, ours.cold, peer.best, peer.median, peer.cpu,
            peer.cpuMedian, peer.cold, peer.cpu > 0 ? ours.cpu / peer.cpu : 0.0, goal,
            ours.best < goal ? "met" : "MISSED", ours.cpu < goal ? "met" : "MISSED");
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
        QCoreApplication::processEvents();
        std::printf("%s: %lld bytes of HTML, %d paragraphs, laid out by %s\n", shape, qint64(html.size()),
                w.m_textEdit->document()->blockCount(),
                w.m_textEdit->document()->documentLayout()->metaObject()->className());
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

        // Both editors share one event loop: a side that is still laying out in the background would
        // be timed in the other side's keys. Each side is opened while the other one is settled.
        const auto settle = [](QTextEdit *edit) {
            (void)edit->document()->pageCount(); // finishes the layout
            QCoreApplication::processEvents();
        };
        QTextEdit bare;
        bare.setWindowTitle(QStringLiteral("bare[*]")); // marked as modified like the window
        bare.resize(1300, 640);
        bare.show();
        (void)QTest::qWaitForWindowExposed(&bare);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("document.html"));
        {
            QFile file(fileName);
            if (file.open(QFile::WriteOnly))
                file.write(html.toUtf8());
        }
        // Opening as the window opens a file, or as the bare editor takes HTML; then the cursor goes
        // to a fraction of the document, as a click there puts it (neither is timed).
        const auto open = [&](QTextEdit *edit, double at) {
            if (edit == w.m_textEdit) {
                w.m_textEdit->document()->setModified(false);
                w.loadDocument(fileName);
            } else {
                edit->setHtml(html);
            }
            QCoreApplication::processEvents();
            QTextCursor cursor(edit->document());
            cursor.setPosition(int(edit->document()->characterCount() * at));
            edit->setTextCursor(cursor);
            QCoreApplication::processEvents();
        };
        // Typing at a fraction of the document, once as soon as it is shown (the editor may still be
        // laying out the rest in the background) and then when its layout has settled. After each key
        // the editor's layout walks every paragraph after the cursor, so the place matters.
        const auto typing = [&](QTextEdit *edit, bool settled, double at) {
            for (QTextEdit *side : {w.m_textEdit, &bare}) {
                if (side != edit || settled)
                    settle(side);
            }
            if (settled) {
                QTextCursor cursor(edit->document());
                cursor.setPosition(int(edit->document()->characterCount() * at));
                edit->setTextCursor(cursor);
                QCoreApplication::processEvents();
            } else {
                open(edit, at);
            }
            return measure(5, 20, [edit](int i) {
                QTest::keyClick(edit, char('a' + i % 26));
                QCoreApplication::processEvents();
            });
        };
        // The first key after opening, the document opened anew before each key.
        const auto keyAfterOpening = [&](QTextEdit *edit, double at) {
            return measure(
                    5, 1,
                    [edit](int) {
                        QTest::keyClick(edit, 'x');
                        QCoreApplication::processEvents();
                    },
                    [&open, edit, at](int) { open(edit, at); });
        };
        w.ribbonBar()->setCurrentPageIndex(0);
        QCoreApplication::processEvents();
        bare.setHtml(html);
        settle(&bare);
        // BENCH_STEP=text runs only the steps whose names hold the text (for profiling); page
        // switches always run.
        const QByteArray onlyStep = qgetenv("BENCH_STEP");
        const auto wanted = [&onlyStep](const char *name) { return onlyStep.isEmpty() || QByteArray(name).contains(onlyStep); };
        // BENCH_NO_PEER=1 leaves the peer's side of the keys out (for profiling our side).
        const bool noPeer = qEnvironmentVariableIsSet("BENCH_NO_PEER");
        // Opening until the editor takes keys again (HTML read alike on both sides).
        if (wanted("opening the document")) {
            const Figure ourOpen = measure(3, 1, [&](int) { open(w.m_textEdit, 0.0); }, [&](int) { settle(w.m_textEdit); });
            settle(w.m_textEdit);
            const Figure peerOpen = measure(3, 1, [&](int) { open(&bare, 0.0); }, [&](int) { settle(&bare); });
            settle(&bare);
            print("opening the document", shape, ourOpen, peerOpen, 1000);
        }
        for (const double at : {0.0, 0.5, 0.95}) {
            if (!wanted("first key after open"))
                break;
            settle(&bare);
            const Figure ourFirst = keyAfterOpening(w.m_textEdit, at);
            settle(w.m_textEdit);
            const Figure peerFirst = noPeer ? Figure() : keyAfterOpening(&bare, at);
            settle(&bare);
            const QByteArray what = QStringLiteral("first key after open at %1%").arg(int(at * 100)).toLatin1();
            print(what.constData(), shape, ourFirst, peerFirst, 5);
        }
        if (!qEnvironmentVariableIsSet("BENCH_SETTLED_ONLY") && wanted("typing mid, just opened")) {
            const Figure ourFresh = typing(w.m_textEdit, false, 0.5);
            const Figure peerFresh = noPeer ? Figure() : typing(&bare, false, 0.5);
            print("typing mid, just opened", shape, ourFresh, peerFresh, 5);
        }
        if (wanted("typing near start, settled")) {
            const Figure ourStart = typing(w.m_textEdit, true, 0.05);
            const Figure peerStart = noPeer ? Figure() : typing(&bare, true, 0.05);
            print("typing near start, settled", shape, ourStart, peerStart, 5);
        }
        if (wanted("typing mid, settled")) {
            const Figure ourTyping = typing(w.m_textEdit, true, 0.5);
            const Figure peerTyping = noPeer ? Figure() : typing(&bare, true, 0.5);
            print("typing mid, settled", shape, ourTyping, peerTyping, 5);
        }
        // Inside a table: the cell in the middle row of the table nearest the middle of the document.
        const auto cellPosition = [](QTextDocument *document) {
            const int middle = document->characterCount() / 2;
            QTextTable *nearest = nullptr;
            for (QTextFrame *frame : document->rootFrame()->childFrames()) {
                auto *table = qobject_cast<QTextTable *>(frame);
                if (table && (!nearest || qAbs(table->firstPosition() - middle) < qAbs(nearest->firstPosition() - middle)))
                    nearest = table;
            }
            return nearest ? nearest->cellAt(nearest->rows() / 2, nearest->columns() - 1).lastPosition() : -1;
        };
        if (cellPosition(w.m_textEdit->document()) >= 0) {
            const auto inCell = [&](QTextEdit *edit) {
                settle(w.m_textEdit);
                settle(&bare);
                QTextCursor cursor(edit->document());
                cursor.setPosition(cellPosition(edit->document()));
                edit->setTextCursor(cursor);
                QCoreApplication::processEvents();
                return measure(5, 20, [edit](int i) {
                    QTest::keyClick(edit, char('a' + i % 26));
                    QCoreApplication::processEvents();
                });
            };
            if (wanted("typing in a table cell")) {
                const Figure ourCell = inCell(w.m_textEdit);
                const Figure peerCell = noPeer ? Figure() : inCell(&bare);
                print("typing in a table cell", shape, ourCell, peerCell, 5);
            }
            // Digits at the end of that cell's column: each key widens the column and narrows the
            // others, so every row of the table wraps anew. Each round starts from the same text.
            const auto widening = [&](QTextEdit *edit) {
                settle(w.m_textEdit);
                settle(&bare);
                QTextCursor cursor(edit->document());
                cursor.setPosition(cellPosition(edit->document()));
                const QTextTableCell cell = cursor.currentTable()->cellAt(cursor);
                const int at = cell.firstPosition();
                cursor.setPosition(at);
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                cursor.insertText(QStringLiteral("1234567890")); // the widest of its column
                settle(edit);
                return measure(
                        5, 8,
                        [edit](int i) {
                            QTest::keyClick(edit, char('0' + i));
                            QCoreApplication::processEvents();
                        },
                        [&, edit, at](int i) {
                            QTextCursor c(edit->document());
                            if (i == 0) {
                                c.setPosition(at + 10);
                                c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                                c.removeSelectedText();
                                settle(edit);
                            }
                            c.setPosition(at + 10 + i);
                            edit->setTextCursor(c);
                        });
            };
            if (wanted("key widening a column")) {
                const Figure ourWiden = widening(w.m_textEdit);
                // Its peer takes about a second per key.
                const Figure peerWiden = noPeer ? Figure() : widening(&bare);
                print("key widening a column", shape, ourWiden, peerWiden, 5);
            }
        }

        // The first key on a saved document also marks the window, the title and the commands.
        // Both sides settled first: the other side's background layout would be timed in these steps
        // (a key widening a column leaves most of a long table to the background).
        const auto firstKey = [&](QTextEdit *edit) {
            settle(w.m_textEdit);
            settle(&bare);
            return measure(
                    5, 10,
                    [edit](int i) {
                        QTest::keyClick(edit, char('a' + i % 26));
                        QCoreApplication::processEvents();
                    },
                    [edit](int) {
                        edit->document()->setModified(false);
                        QCoreApplication::processEvents();
                    });
        };
        if (wanted("first key on a saved doc")) {
            const Figure ourFirst = firstKey(w.m_textEdit);
            const Figure peerFirst = noPeer ? Figure() : firstKey(&bare);
            print("first key on a saved doc", shape, ourFirst, peerFirst, 5);
        }
        // What the first key adds in the window alone: the title's modified mark and the commands
        // that follow the document's state (the peer window has only its title).
        const auto marking = [&](QWidget *window) {
            settle(w.m_textEdit);
            settle(&bare);
            return measure(5, 10, [window](int i) {
                window->setWindowModified(i % 2 == 0);
                QCoreApplication::processEvents();
            });
        };
        if (wanted("modified mark on and off")) {
            const Figure ourMark = marking(&w);
            const Figure peerMark = marking(&bare);
            print("modified mark on and off", shape, ourMark, peerMark, 5);
        }
        w.m_textEdit->document()->setModified(false);
    }
};

// The bare editor alone, typing at the start of documents of the same short paragraphs in growing
// numbers: after each key the editor's own layout moves every paragraph after the cursor, so the
// cost grows with their count whatever the window around the editor does.
void paragraphSweep()
{
    const QString paragraph = QStringLiteral(
            "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt.</p>\n");
    for (const int count : {1000, 4000, 16000}) {
        QString html = QStringLiteral("<html><body>");
        for (int i = 0; i < count; ++i)
            html += paragraph;
        html += QStringLiteral("</body></html>");
        QTextEdit edit;
        edit.setHtml(html);
        edit.resize(1300, 640);
        edit.show();
        (void)QTest::qWaitForWindowExposed(&edit);
        (void)edit.document()->pageCount(); // finishes the layout
        QCoreApplication::processEvents();
        QTextCursor cursor(edit.document());
        cursor.setPosition(1);
        edit.setTextCursor(cursor);
        QCoreApplication::processEvents();
        const Figure f = measure(5, 20, [&edit](int i) {
            QTest::keyClick(&edit, char('a' + i % 26));
            QCoreApplication::processEvents();
        });
        std::printf("bare editor, typing at the start of %5d paragraphs: cpu median %6.2f ms, slowest %6.2f ms, "
                    "%.2f us per paragraph\n",
                count, f.cpuMedian, f.cpu, f.cpuMedian * 1000.0 / count);
        std::fflush(stdout);
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_ribboneditor"));
    const int twoMegabytes = 2 * 1024 * 1024;
    // One shape by name on the command line, for profiling; all of them otherwise.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto run = [&only](const char *shape, const std::function<QString()> &html) {
        if (only.isEmpty() || only == QLatin1String(shape))
            RibbonEditorBench::run(shape, html());
    };
    run("repeating", [&] { return repeatingHtml(twoMegabytes); });
    run("distinct", [&] { return distinctHtml(twoMegabytes); });
    run("long-paragraphs", [&] { return longParagraphHtml(twoMegabytes); });
    run("pictures", [&] { return picturesHtml(twoMegabytes); });
    run("tables", [&] { return tablesHtml(twoMegabytes); });
    run("mixed-tables", [&] { return mixedTablesHtml(twoMegabytes); });
    run("large-table", [&] { return largeTableHtml(twoMegabytes); });
    run("short-rows-table", [] { return shortRowsTableHtml(); });
    run("small", [] { return repeatingHtml(8 * 1024); });
    if (only.isEmpty() || only == QLatin1String("sweep"))
        paragraphSweep();
    return 0;
}
