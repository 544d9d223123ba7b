/*
 * Names the status numbers that the client acts on and tells which of them count as success.
 */
#pragma once

namespace VXServer {

/// HTTP statuses, and the codes inside answers and error tables.
struct StatusCodes {
    // This code and the next are negative, so no HTTP status can be mistaken for them.
    static constexpr int REQUEST_TIMEOUT = -100;
    static constexpr int NO_CODE_RETURNED = -1;
    static constexpr int NOTHING = 0;
    static constexpr int REQUEST_SUCCESS = 200;
    static constexpr int CREATE_SUCCESS = 201;
    static constexpr int PROCESSING = 202;
    static constexpr int UPDATE_SUCCESS = 203;
    static constexpr int AUTH_SUCCESS = 205;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int CONFLICT = 409;
    static constexpr int LIVE_REDIRECT_ERROR = 421;
    static constexpr int LOCKED = 423;
    static constexpr int FAILED_DEPENDENCY = 424;
    static constexpr int VERSION_ERROR = 426;
    static constexpr int SOFT_SERVER_MAINTENANCE = 428;
    static constexpr int MAINTENANCE_ERROR = 503;

    // Goes by a list, not by the 2xx range: 201 gives true, but 202 gives false, as the client
    // pauses and repeats the request then, and 204 gives false too.
    static constexpr bool CheckStatusCodeSuccess(int code) {
        return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS || code == AUTH_SUCCESS;
    }
};

} // namespace VXServer
