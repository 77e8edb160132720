// The peak of a benchmark child's own pages, in megabytes (-1 when it cannot be read). getrusage() is no good for
// this: after exec the process's peak still holds that of the process it was forked from, so a child started
// late in a run would report the parent's peak.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>

inline long benchOwnPeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    }
    return -1;
}
