// Takes the requests of the RequestQueue to the game server, one at a time, and obeys the error block of each answer.
// It lives on the persistent root.
#pragma once

#include "engine/scene/SingleTon.h"

namespace wl {

class Json;
struct Request;

class RequestSender : public SingleTon<RequestSender> {
public:
    void StartPost();
    /// The request in flight is abandoned: its answer is never handled.
    void StopPost();
    void Drain(Action then);

private:
    Routine Post();
    Routine AwaitDrained(Action then);
    bool IsStoring() const;

    void Receive(const Request& request, const Json& answer);
    /// Tells whether the answer's handler may run.
    bool Check(const Json& error);
    /// In the title a dialog explains before `then`; anywhere else the game restarts.
    void Abort(const std::string& message, Action then);

    RoutineHandle _Post;
    /// Transport failures in a row. Only an answer resets it; a restart does not.
    int _ErrorCnt = 0;
};

} // namespace wl
