/*
 * Runs a program to its end and returns its standard output with its exit code, while its standard
 * error goes straight to that of the caller.
 */
#include "tests/verification/ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quenby {

namespace {

constexpr int RunTimeoutMs = 120000;

} // namespace

// Its input stays open and empty: a program that waited for input would not end.
TProgramRun RunProgram(const char* Program, const std::vector<std::string>& Args,
                       const std::vector<std::string>& Environment)
{
    QProcess Process;
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    for (const std::string& Entry : Environment) {
        const QString Text = QString::fromStdString(Entry);
        // Split at the first equals sign only, so "A=b=c" sets A to "b=c". The entry replaces an
        // inherited variable of that name.
        Variables.insert(Text.section(u'=', 0, 0), Text.section(u'=', 1));
    }
    Process.setProcessEnvironment(Variables);
    QStringList Arguments;
    for (const std::string& Arg : Args) {
        Arguments.append(QString::fromStdString(Arg));
    }
    Process.start(QString::fromUtf8(Program), Arguments);
    TProgramRun Result;
    // After a timeout or a crash, ExitCode keeps the value TProgramRun gives it.
    if (Process.waitForFinished(RunTimeoutMs) && Process.exitStatus() == QProcess::NormalExit) {
        Result.ExitCode = Process.exitCode();
    }
    Result.Output = Process.readAllStandardOutput().toStdString();
    return Result;
}

} // namespace quenby
