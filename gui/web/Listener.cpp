#include "Listener.h"

#include "gui/web/DomElement.h"

#include <map>

namespace quenby {

namespace {

// The listeners alive, by command; commands count up and are never reused, so a command queued
// for a listener that has gone finds none.
std::map<int, const std::function<void()>*>& Listeners()
{
    static std::map<int, const std::function<void()>*> Registry;
    return Registry;
}

int NextCommand()
{
    static int Last = 0;
    return ++Last;
}

} // namespace

TListener::TListener(const TDomElement& Element, const char* Event, std::function<void()> Handler)
    : FCommand(NextCommand()), FHandler(std::move(Handler))
{
    Listeners().emplace(FCommand, &FHandler);
    Element.Listen(Event, FCommand);
}

TListener::~TListener() { Listeners().erase(FCommand); }

void TListener::Run(int Command)
{
    const auto Found = Listeners().find(Command);
    if (Found != Listeners().end()) {
        (*Found->second)();
    }
}

} // namespace quenby
