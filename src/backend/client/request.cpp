#include "backend/client/request.h"

#include "core/utils/time_utils.h"

namespace VXServer {

RequestData::RequestData() : m_time(VXCore::TimeUtils::GetEpochTimeMills()) {}

RequestData::RequestData(const json::Table& table)
    : m_args(table.At("args").TableOrEmpty()),
      m_time(table.At("time").Integer().value_or(0)),
      m_uri(table.At("uri").TextOrEmpty()) {}

} // namespace VXServer
