#pragma once
// Runs the scene's routines and delayed calls. Each belongs to an owner (a component's serial);
// stopping an owner ends all of its work. Routines are resumed in the phase their wait names,
// and a routine never resumes in the same pass that suspended it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Clock;

class RoutineScheduler {
public:
    using OwnerId = std::uint64_t;
    enum class Phase { Frame, EndOfFrame, PhysicsStep };

    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns its id (0 when it ended at once or is empty).
    RoutineId Start(OwnerId owner, Routine routine);
    // Stops the routine and the routine it is running inside a co_await (and so on down).
    void Stop(RoutineId id);
    void StopAll(OwnerId owner);
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount(OwnerId owner) const;

    // Calls fn after delay seconds of game time; with period >= 0, again every period seconds.
    void Invoke(OwnerId owner, std::string name, std::function<void()> fn, double delay,
                double period = -1);
    void CancelInvoke(OwnerId owner, const std::string& name);
    void CancelAllInvokes(OwnerId owner);
    bool IsInvoking(OwnerId owner, const std::string& name) const;

    void Resume(Phase phase);
    void RunDueInvokes();

private:
    struct Entry {
        RoutineId id;
        OwnerId owner;
        Routine::Handle handle;
        RoutineId parent = 0;  // the routine that runs this one inside a co_await
        double deadline = 0;
        std::int64_t suspendedFrame = 0;
        std::uint64_t suspendedPass = 0;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        std::uint64_t id;
        OwnerId owner;
        std::string name;
        std::function<void()> fn;
        double due;
        double period;
        bool cancelled = false;
    };

    RoutineId Start(OwnerId owner, Routine routine, RoutineId parent);
    void MarkStopped(RoutineId id);
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;
    void Step(Entry& entry);
    void PrepareWait(Entry& entry);
    bool IsDue(const Entry& entry, Phase phase) const;
    void Reap();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<DelayedCall> calls_;
    RoutineId nextId_ = 1;
    std::uint64_t nextCallId_ = 1;
    std::uint64_t pass_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
