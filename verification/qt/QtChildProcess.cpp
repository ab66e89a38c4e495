/*
 * Runs a program through QProcess and collects its standard output; FEnded, set by the finished
 * signal, tells the reading and waiting methods whether there is still an end to wait for.
 */
#include "QtChildProcess.h"

#include "gui/qt/support/QtText.h"
#include "runtime/Exception.h"

#include <QByteArray>
#include <QStringList>

namespace quenby {

namespace {

void Append(std::string& Output, const QByteArray& Read)
{
    Output.append(Read.constData(), static_cast<std::size_t>(Read.size()));
}

} // namespace

TQtChildProcess::TQtChildProcess(const QString& Program, const std::vector<std::string>& Arguments)
{
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&FProcess, &QProcess::finished, [this] { FEnded = true; });
    QStringList List;
    for (const std::string& Argument : Arguments) {
        List.append(QString::fromStdString(Argument));
    }
    FProcess.start(Program, List);
    if (!FProcess.waitForStarted()) {
        throw Exception(u"Could not start " + FromQString(Program));
    }
}

TQtChildProcess::~TQtChildProcess()
{
    // Comes before the kill, so that finished calls no handler of a window that is itself being
    // destroyed.
    FProcess.disconnect();
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished();
    }
}

void TQtChildProcess::ReadAvailable(std::string& Output) { Append(Output, FProcess.readAllStandardOutput()); }

void TQtChildProcess::ReadToEnd(std::string& Output)
{
    if (!FEnded) {
        // -1 waits without a time limit; the output is read after the end, so none is missed.
        FProcess.waitForFinished(-1);
    }
    Append(Output, FProcess.readAllStandardOutput());
}

bool TQtChildProcess::Wait(int Milliseconds)
{
    // Zero only asks: it neither waits nor lets signals be handed out.
    if (!FEnded && Milliseconds != 0) {
        FProcess.waitForFinished(Milliseconds);
    }
    return FEnded;
}

IChildProcess::TEnd TQtChildProcess::End() const
{
    return {FProcess.exitStatus() == QProcess::CrashExit, FProcess.exitCode()};
}

} // namespace quenby
