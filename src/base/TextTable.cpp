/*
 * Cuts a text into rows and cells in one pass, with no backtracking. The reader consumes its view
 * from the front: ReadRows skips empty lines and asks ReadCell for cells as long as a comma
 * follows. Both count line ends through TakeLineEnd, so row numbers stay right after a cell that
 * spans lines.
 */
#include "base/TextTable.h"

namespace wl {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : _Rest(text) { Take("\xEF\xBB\xBF"); }

    std::vector<TextRow> ReadRows()
    {
        std::vector<TextRow> rows;
        while (!_Rest.empty()) {
            if (TakeLineEnd())
                continue;
            TextRow& row = rows.emplace_back(TextRow{_Line, {}});
            do
                row._Cells.push_back(ReadCell());
            while (Take(","));
        }
        return rows;
    }

private:
    bool Take(std::string_view prefix)
    {
        if (!_Rest.starts_with(prefix))
            return false;
        _Rest.remove_prefix(prefix.size());
        return true;
    }

    bool TakeLineEnd()
    {
        const bool taken = Take("\r\n") || Take("\n");
        _Line += taken;
        return taken;
    }

    bool AtCellEnd() const { return _Rest.starts_with(',') || _Rest.starts_with('\n') || _Rest.starts_with("\r\n"); }

    std::string ReadCell()
    {
        std::string cell;
        bool quoted = Take("\"");
        while (!_Rest.empty() && (quoted || !AtCellEnd())) {
            // The doubled quote must be tried before the single one, which closes the quoting:
            // "a""b" in quotes yields a"b. A quote left open runs to the end of the text.
            if (quoted && Take("\"\"")) {
                cell += '"';
            } else if (quoted && Take("\"")) {
                quoted = false;
            } else if (Take("\\n") || TakeLineEnd()) {
                cell += '\n';
            } else {
                cell += _Rest.front();
                _Rest.remove_prefix(1);
            }
        }
        return cell;
    }

    std::string_view _Rest;
    int _Line = 1;
};

} // namespace

std::vector<TextRow> ParseTextTable(std::string_view text)
{
    return Reader(text).ReadRows();
}

} // namespace wl
