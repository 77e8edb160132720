/*
 * Launches the sample programs in one batch before the test rows run, then gives each program a
 * row that checks it is still running and has printed no fault. The list of names and paths comes
 * from a build-time macro and feeds both the launch and the rows, so a row's name finds its
 * process in the shared map. Cleanup kills what is left and then removes the folders.
 */
#include <QtTest/QtTest>

// Starts every sample program as the user would, headless, and lets it run for three seconds.
// The programs run side by side, so the whole check takes those three seconds once.
class tst_SampleLaunch : public QObject
{
    Q_OBJECT
private:
    struct Run
    {
        QProcess *process = nullptr;
        QTemporaryDir *home = nullptr;
        QElapsedTimer started;
    };
    QMap<QString, Run> m_runs;

    static QList<QPair<QString, QString>> programs()
    {
        QList<QPair<QString, QString>> list;
        // Entries read name=path, parted by a bar: "a=/x|b=/y" gives (a, /x) and (b, /y). Names
        // must differ, as they are the map's keys.
        const QStringList entries = QStringLiteral(VORLIN_SAMPLE_PROGRAMS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const int eq = entry.indexOf(QLatin1Char('='));
            list.append({entry.left(eq), entry.mid(eq + 1)});
        }
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const auto &[name, path] : programs()) {
            Run run;
            run.home = new QTemporaryDir;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            // Settings and recent files of this run stay in a folder of their own.
            env.insert(QStringLiteral("HOME"), run.home->path());
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), run.home->filePath(QStringLiteral("config")));
            // Critical Qt messages abort the program, so they show up as an early end.
            env.insert(QStringLiteral("QT_FATAL_CRITICALS"), QStringLiteral("1"));
            run.process = new QProcess(this);
            run.process->setProcessEnvironment(env);
            run.process->setWorkingDirectory(run.home->path());
            // start() returns at once, which lets the programs overlap.
            run.process->start(path, {});
            run.started.start();
            m_runs.insert(name, run);
        }
    }

    void cleanupTestCase()
    {
        for (Run &run : m_runs) {
            run.process->kill();
            run.process->waitForFinished(10000);
            // The folder goes last, since it is the program's working directory until the kill.
            delete run.home;
        }
    }

    void runsWithoutFault_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto &[name, path] : programs())
            QTest::newRow(qPrintable(name)) << name;
    }

    void runsWithoutFault()
    {
        QFETCH(QString, name);
        Run &run = m_runs[name];
        QVERIFY2(run.process->waitForStarted(10000), qPrintable(run.process->errorString()));
        // A row reached 1000 ms after its launch waits 2000 ms more; one reached after 3100 ms
        // waits 0.
        const int left = qMax<qint64>(0, 3000 - run.started.elapsed());
        // waitForFinished() also returns false for a process already known to have ended, so the
        // state is asked too.
        const bool ended = run.process->waitForFinished(int(left)) || run.process->state() == QProcess::NotRunning;
        QString errors = QString::fromLocal8Bit(run.process->readAllStandardError());
        if (ended) {
            QFAIL(qPrintable(QStringLiteral("the program ended within three seconds (exit %1, %2):\n%3")
                                     .arg(run.process->exitCode())
                                     .arg(run.process->exitStatus() == QProcess::CrashExit ? "crashed" : "normal")
                                     .arg(errors)));
        }
        run.process->kill();
        run.process->waitForFinished(10000);
        // The first read emptied the channel; this adds what arrived up to the kill.
        errors += QString::fromLocal8Bit(run.process->readAllStandardError());
        for (const char *fatal : {"FATAL", "ASSERT", "AddressSanitizer",
                     "runtime error:", "QObject::connect:", "No such slot", "No such signal"}) {
            QVERIFY2(!errors.contains(QLatin1String(fatal)), qPrintable(errors));
        }
    }
};

QTEST_GUILESS_MAIN(tst_SampleLaunch)
#include "tst_samplelaunch.moc"
