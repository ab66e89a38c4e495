/*
 * Converts events to tab-separated lines and back, with Format on the child's side and Parse on
 * the window's. Escaping keeps tabs and newlines out of the fields, so Parse can split on raw tabs
 * first and unescape each field afterwards. Both directions share the name tables, which keeps the
 * two ends in step.
 */
#include "RunnerEvent.h"

#include <array>
#include <vector>

namespace quenby {

namespace {

constexpr std::string_view Tag = "##quenby";
// The position of a name is the value of its enumerator in TKind, and likewise for TOutcome below,
// so the orders must match.
constexpr std::array<std::string_view, 3> KindNames = {"start", "failure", "end"};
constexpr std::array<std::string_view, 3> OutcomeNames = {"passed", "failed", "error"};

// The backslash is escaped too; otherwise a message holding a literal \n would come back as a line
// break.
std::string Escaped(std::string_view Field)
{
    std::string Text;
    Text.reserve(Field.size());
    for (const char C : Field) {
        switch (C) {
        case '\\':
            Text += "\\\\";
            break;
        case '\t':
            Text += "\\t";
            break;
        case '\n':
            Text += "\\n";
            break;
        default:
            Text += C;
        }
    }
    return Text;
}

std::string Unescaped(std::string_view Field)
{
    std::string Text;
    Text.reserve(Field.size());
    for (std::size_t I = 0; I < Field.size(); ++I) {
        // A lone backslash at the end has nothing to escape and is kept as it is.
        if (Field[I] != '\\' || I + 1 == Field.size()) {
            Text += Field[I];
            continue;
        }
        const char Next = Field[++I];
        // Any character other than t or n stands for itself, which is how a doubled backslash
        // becomes one.
        Text += Next == 't' ? '\t' : Next == 'n' ? '\n' : Next;
    }
    return Text;
}

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& Names, std::string_view Name)
{
    for (std::size_t I = 0; I < N; ++I) {
        if (Names[I] == Name) {
            return I;
        }
    }
    return std::nullopt;
}

} // namespace

std::string TRunnerEvent::Format() const
{
    std::string Line = std::string(Tag) + '\t' + std::string(KindNames[static_cast<std::size_t>(Kind)]);
    if (Kind == TKind::Failure) {
        Line += '\t' + Escaped(Text);
    } else {
        Line += '\t' + Escaped(Suite) + '\t' + Escaped(Test);
        if (Kind == TKind::End) {
            Line += '\t' + std::string(OutcomeNames[static_cast<std::size_t>(Outcome)]);
        }
    }
    return Line + '\n';
}

std::optional<TRunnerEvent> TRunnerEvent::Parse(std::string_view Line)
{
    std::vector<std::string_view> Fields;
    // Empty fields are kept, so a line with four tabs always gives five fields.
    for (std::size_t Start = 0;;) {
        const std::size_t Tab = Line.find('\t', Start);
        Fields.push_back(Line.substr(Start, Tab == std::string_view::npos ? std::string_view::npos : Tab - Start));
        if (Tab == std::string_view::npos) {
            break;
        }
        Start = Tab + 1;
    }
    if (Fields.size() < 3 || Fields[0] != Tag) {
        return std::nullopt;
    }
    const std::optional<std::size_t> Kind = IndexOf(KindNames, Fields[1]);
    if (!Kind) {
        return std::nullopt;
    }
    TRunnerEvent Event;
    Event.Kind = static_cast<TKind>(*Kind);
    // The count must match exactly: 3 for a failure, 4 for a start, 5 for an end. This also makes
    // the reads of Fields[3] and Fields[4] below valid.
    const std::size_t Expected = Event.Kind == TKind::Failure ? 3 : Event.Kind == TKind::Start ? 4 : 5;
    if (Fields.size() != Expected) {
        return std::nullopt;
    }
    if (Event.Kind == TKind::Failure) {
        Event.Text = Unescaped(Fields[2]);
        return Event;
    }
    Event.Suite = Unescaped(Fields[2]);
    Event.Test = Unescaped(Fields[3]);
    if (Event.Kind == TKind::End) {
        const std::optional<std::size_t> Outcome = IndexOf(OutcomeNames, Fields[4]);
        if (!Outcome) {
            return std::nullopt;
        }
        Event.Outcome = static_cast<TOutcome>(*Outcome);
    }
    return Event;
}

} // namespace quenby
