// TQtChildProcess: the Qt child run of the runner window (IChildProcess): a QProcess started at
// once, whose standard output comes back to the window and whose standard error is the caller's.
// One that cannot be started fails with an Exception. It hears of its end before anyone else, so
// a window that follows it from QProcess::finished finds it ended.
//
//     TQtChildProcess Child(Program, {"--child", "--gtest_list_tests"});
//     connect(&Child.Process(), &QProcess::readyReadStandardOutput, ...);   // when output comes
//
// A child still running when the object goes is ended, and no one hears of it.
#pragma once

#include "verification/RunnerModel/ChildProcessIntf.h"

#include <QProcess>
#include <QString>

#include <string>
#include <vector>

namespace quenby {

class TQtChildProcess final : public IChildProcess {
public:
    TQtChildProcess(const QString& Program, const std::vector<std::string>& Arguments);
    TQtChildProcess(const TQtChildProcess&) = delete;
    TQtChildProcess& operator=(const TQtChildProcess&) = delete;
    TQtChildProcess(TQtChildProcess&&) = delete;
    TQtChildProcess& operator=(TQtChildProcess&&) = delete;
    ~TQtChildProcess() override;

    void ReadAvailable(std::string& Output) override;
    void ReadToEnd(std::string& Output) override;
    // Waits with QProcess's own wait, which may hand the child's signals out meanwhile.
    [[nodiscard]] bool Wait(int Milliseconds) override;
    [[nodiscard]] TEnd End() const override;

    // What the window connects to, to hear when output comes and when the child has ended.
    [[nodiscard]] QProcess& Process() noexcept { return FProcess; }

private:
    QProcess FProcess;
    bool FEnded = false;
};

} // namespace quenby
