#include "backend/objects/server_object_base.h"

#include "backend/objects/server_object_mappings.h"

namespace VXServer {
namespace {

/// Lays `table` over `answer` much as reading it lays it over the fields: tables merge, and a null replaces nothing.
void LayOver(json::Table& answer, const json::Table& table) {
    for (const auto& [key, value] : table) {
        if (value.IsNull()) continue;
        json::Table* earlier = answer[key].As<json::Table>();
        if (const json::Table* later = value.As<json::Table>(); earlier && later) {
            LayOver(*earlier, *later);
        } else {
            answer.Set(key, value);
        }
    }
}

} // namespace

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

void ServerObjectBase::ParseResponse(json::Table table, bool populateNow) {
    Populate();
    if (m_populated) {
        // The fields keep what the table leaves out, so the answer kept beside them keeps it too. A document restored
        // without its answer stays without one, and is judged by its fields.
        ParseResponseInternal(table, false);
        if (m_responseData) {
            json::Table answer = *m_responseData;
            LayOver(answer, table);
            m_responseData = std::make_shared<const json::Table>(std::move(answer));
        }
        return;
    }
    m_responseData = std::make_shared<const json::Table>(std::move(table));
    m_populated = false;
    if (populateNow) {
        Populate();
    } else {
        ParseResponePartial(*m_responseData, false);
    }
}

void ServerObjectBase::ParseResponseInternal(const json::Table& table, bool initEmptyArrays) {
    fields::ReadRecord(table, *this, initEmptyArrays ? fields::Reading::WithEmptyArrays : fields::Reading::Answer);
}

void ServerObjectBase::Populate() {
    if (m_populated || !m_responseData) return;
    ParseResponseInternal(*m_responseData, false);
    m_populated = true;
    // A large answer's table costs several times its text, and the fields now hold what the class reads of it.
    if (!KeepsResponseData()) m_responseData.reset();
}

json::Table ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    return fields::WriteRecord(*this, onlyUploadableFields ? fields::Writing::Uploadable : fields::Writing::Mapped);
}

void ServerObjectBase::Clone(ServerObjectBase& other) {
    ParseResponseInternal(other.GenerateHashTable(false), true);
}

json::Table ServerObjectBase::SaveFields() {
    return fields::WriteRecord(*this, fields::Writing::Saved);
}

bool ServerObjectBase::AppendSavedFields(std::string& out) {
    return fields::AppendSavedRecord(out, *this);
}

void ServerObjectBase::RestoreFields(const json::Table& saved, const json::Table* answer) {
    fields::ReadRecord(saved, *this, fields::Reading::Saved);
    // The fields may have changed since the answer came, so it is kept only to be read.
    if (answer) RestoreAnswer(*answer);
    m_populated = true;
}

bool ServerObjectBase::RestoreFields(json::binary::Reader& saved) {
    m_populated = true;
    return fields::ReadSavedRecord(saved, *this);
}

void ServerObjectBase::RestoreAnswer(json::Table answer) {
    m_responseData = std::make_shared<const json::Table>(std::move(answer));
}

} // namespace VXServer
