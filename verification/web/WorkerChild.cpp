#include "WorkerChild.h"

#include "verification/web/PageCall.h"

#include <emscripten/em_macros.h>

#include <utility>

// The page side of WorkerChild.js.
extern "C" {
int quenby_worker_start(quenby::TWorkerChild* Child, const char* Program, const char* Arguments, int Length);
void quenby_worker_end(int Worker);
}

namespace quenby {

TWorkerChild::TWorkerChild(const std::string& Program, const std::vector<std::string>& Arguments,
                           std::function<void()> Arrived)
    : FArrived(std::move(Arrived))
{
    // Arguments never hold a NUL, so one separates them.
    std::string Joined;
    for (const std::string& Argument : Arguments) {
        Joined += Argument;
        Joined += '\0';
    }
    FWorker = quenby_worker_start(this, Program.c_str(), Joined.data(), static_cast<int>(Joined.size()));
}

TWorkerChild::~TWorkerChild() { EndWorker(); }

void TWorkerChild::ReadAvailable(std::string& Output)
{
    Output += FOutput;
    FOutput.clear();
}

// Once the end has arrived, all the output has: the worker posts its end after its last line.
void TWorkerChild::ReadToEnd(std::string& Output) { ReadAvailable(Output); }

bool TWorkerChild::Wait(int /*Milliseconds*/) { return FEnd.has_value(); }

IChildProcess::TEnd TWorkerChild::End() const { return FEnd.value_or(TEnd{}); }

void TWorkerChild::EndWorker() noexcept
{
    if (FWorker != 0) {
        quenby_worker_end(FWorker);
        FWorker = 0;
    }
}

void TWorkerChild::Output(std::string_view Bytes)
{
    FOutput += Bytes;
    FArrived();
}

void TWorkerChild::Exited(int Code)
{
    EndWorker();
    FEnd = TEnd{false, Code};
    FArrived();
}

void TWorkerChild::Crashed()
{
    EndWorker();
    FEnd = TEnd{true, 0};
    FArrived();
}

} // namespace quenby

// The page's handlers of the worker's messages (WorkerChild.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void quenby_worker_output(quenby::TWorkerChild* Child, const char* Bytes, int Length)
{
    quenby::Guarded([&] { Child->Output(std::string_view(Bytes, static_cast<std::size_t>(Length))); });
}

EMSCRIPTEN_KEEPALIVE void quenby_worker_exited(quenby::TWorkerChild* Child, int Code)
{
    quenby::Guarded([&] { Child->Exited(Code); });
}

EMSCRIPTEN_KEEPALIVE void quenby_worker_crashed(quenby::TWorkerChild* Child)
{
    quenby::Guarded([&] { Child->Crashed(); });
}
}
