#pragma once

#include "backend/requests/players_request.h"

namespace VXServer {

class ServerInterface;

struct ClientABTestGroup {
    std::string m_clientID;
    /// The group's share of the draw; a test's weights need no particular sum.
    float m_weight = 0;
};

struct ClientABTest {
    bool m_assignPlayers = true;
    /// The test's id at the back end and in the save.
    std::string m_trevantID;
    std::vector<ClientABTestGroup> m_groups;
};

struct ClientABTestScriptable {
    std::vector<ClientABTest> m_clientABTests;
};

/// Puts a new player into one group of each test. The device keeps the group's id; the back end gets its letter.
class ClientABTestSystem {
public:
    /// `iDelegate` may be null.
    void Initialise(const ServerInterface* iDelegate);

    /// Draws and saves a group for each test that has none. The result also has the groups of earlier calls, whose
    /// registration has evidently failed.
    ClientABGroups AssignGroups() const;
    std::optional<std::string> GetGroupIDFromTestID(const std::string& trevantID) const;

private:
    ClientABTestScriptable m_clientAB;
};

} // namespace VXServer
