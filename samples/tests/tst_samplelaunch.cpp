#include <QtTest/QtTest>

// Starts every sample program as the user would, headless, and lets it run for three seconds.
class tst_SampleLaunch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runsWithoutFault_data()
    {
        QTest::addColumn<QString>("program");
        const QStringList entries = QStringLiteral(VORLIN_SAMPLE_PROGRAMS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &entry : entries) {
            const int eq = entry.indexOf(QLatin1Char('='));
            QTest::newRow(qPrintable(entry.left(eq))) << entry.mid(eq + 1);
        }
    }

    void runsWithoutFault()
    {
        QFETCH(QString, program);
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Settings and recent files of this run stay in a folder of their own.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_FATAL_CRITICALS"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.path());
        process.start(program, {});
        QVERIFY2(process.waitForStarted(10000), qPrintable(process.errorString()));
        const bool ended = process.waitForFinished(3000);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        if (ended) {
            QFAIL(qPrintable(QStringLiteral("the program ended within three seconds (exit %1, %2):\n%3")
                                     .arg(process.exitCode())
                                     .arg(process.exitStatus() == QProcess::CrashExit ? "crashed" : "normal")
                                     .arg(errors)));
        }
        process.kill();
        process.waitForFinished(10000);
        for (const char *fatal : {"FATAL", "ASSERT", "AddressSanitizer", "runtime error:", "QObject::connect:",
                     "No such slot", "No such signal"}) {
            QVERIFY2(!errors.contains(QLatin1String(fatal)), qPrintable(errors));
        }
    }
};

QTEST_GUILESS_MAIN(tst_SampleLaunch)
#include "tst_samplelaunch.moc"
