// ReadTabSeparated: the rows of one of the tab-separated tables in tests/support/, the form in
// which the tests of every view, whatever their language, read the same facts. One row a line,
// its fields split at tabs; lines starting with '#' are comments, and the first other line names
// the columns. A row short of fields (an editor took its trailing tabs) has them empty.
#pragma once

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenby::test {

inline std::vector<std::vector<std::string>> ReadTabSeparated(const std::string& FileName)
{
    const std::string Path = std::string(QUENBY_TEST_TABLES) + "/" + FileName;
    std::ifstream In(Path);
    if (!In) {
        throw std::runtime_error("cannot read " + Path);
    }
    std::vector<std::vector<std::string>> Rows;
    std::size_t Columns = 0;
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r') {
            Line.pop_back();
        }
        if (Line.empty() || Line.front() == '#') {
            continue;
        }
        std::vector<std::string> Fields;
        std::size_t Start = 0;
        for (std::size_t Tab = Line.find('\t'); Tab != std::string::npos; Tab = Line.find('\t', Start)) {
            Fields.push_back(Line.substr(Start, Tab - Start));
            Start = Tab + 1;
        }
        Fields.push_back(Line.substr(Start));
        if (Columns == 0) {
            Columns = Fields.size();
            continue;
        }
        Fields.resize(Columns);
        Rows.push_back(std::move(Fields));
    }
    return Rows;
}

} // namespace quenby::test
