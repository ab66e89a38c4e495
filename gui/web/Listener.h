// TListener: runs a handler whenever one element of the page raises one event, for as long as
// the object lives. The page's event handler only queues the listener's command; the innermost
// loop of the program that waits (TApplication::ProcessCommandsUntil) takes it from the queue and
// runs the handler, on the program's one thread, inside that loop's C++ call.
#pragma once

#include <functional>

namespace quenby {

class TDomElement;

class TListener {
public:
    TListener(const TDomElement& Element, const char* Event, std::function<void()> Handler);
    ~TListener();
    TListener(const TListener&) = delete;
    TListener& operator=(const TListener&) = delete;
    TListener(TListener&&) = delete;
    TListener& operator=(TListener&&) = delete;

    // Runs the handler of the listener that queued Command; nothing when that one is gone.
    static void Run(int Command);

private:
    const int FCommand;
    const std::function<void()> FHandler;
};

} // namespace quenby
