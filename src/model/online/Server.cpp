/*
 * Keeps a text key for each server and resolves it when the name is asked for.
 */
#include "model/online/Server.h"

#include "model/online/CSVMgr.h"

namespace wl {

void Server::ADD(const CsvRow& row)
{
    _CSV.Add(row.Text(0), {._Name = row.Text(1)});
}

std::string Server::GetName(int index)
{
    return CSVMgr::GetString(_CSV.RowAt(index)._Name);
}

} // namespace wl
