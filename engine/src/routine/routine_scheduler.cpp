/*
 * Runs coroutines and delayed calls against the game clock. Start resumes a routine at once up to
 * its first suspension; PrepareWait then records what it waits for, and Resume steps the entries
 * that IsDue accepts for a phase. Stopping marks an entry, and Reap destroys its coroutine when it
 * is not running. Delayed calls sit in a list of their own, served by RunDueInvokes.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace engine {

using Kind = RoutineWait::Kind;

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(OwnerId owner, Routine routine) {
    return Start(owner, std::move(routine), 0);
}

RoutineId RoutineScheduler::Start(OwnerId owner, Routine routine, RoutineId parent) {
    if (!routine.valid()) return 0;
    RoutineId id = nextId_++;
    // Release hands the coroutine to the entry, so from here the scheduler must destroy it.
    entries_.push_back(Entry{id, owner, routine.Release(), parent});
    // Entries may move while the routine runs (it can start others), so look it up by id.
    Step(*Find(id));
    Entry* entry = Find(id);
    // A routine that ended before its first suspension yields 0, the same result as an invalid
    // one.
    return entry && !entry->stopped ? id : 0;
}

void RoutineScheduler::Step(Entry& start) {
    RoutineId id = start.id;
    // The flag keeps Reap from destroying the coroutine while it executes, which is also why the
    // lookup after resuming finds the entry.
    start.running = true;
    start.handle.promise().wait = {};
    // Counts nested resumes, since a routine may start another from inside. Stops made meanwhile
    // leave the reaping to the outermost Step.
    ++resumeDepth_;
    start.handle.resume();
    --resumeDepth_;
    Entry* entry = Find(id);
    entry->running = false;
    if (entry->stopped || entry->handle.done()) {
        entry->stopped = true;
        if (resumeDepth_ == 0) Reap();
        return;
    }
    PrepareWait(*entry);
}

void RoutineScheduler::PrepareWait(Entry& entry) {
    auto& wait = entry.handle.promise().wait;
    // IsDue compares these with the current frame and pass to hold the routine back until later.
    entry.suspendedFrame = clock_.frameCount();
    entry.suspendedPass = pass_;
    if (wait.kind == Kind::Seconds) entry.deadline = clock_.time() + wait.seconds;
    if (wait.kind == Kind::UnscaledSeconds) entry.deadline = clock_.unscaledTime() + wait.seconds;
    if (wait.kind == Kind::Child && wait.child) {
        // Copied out because Start adds an entry, which may move this one and leave the references
        // dangling; the parent is looked up again afterwards.
        RoutineId self = entry.id;
        OwnerId owner = entry.owner;
        auto child = std::move(wait.child);
        // The child shares the owner, so StopAll reaches both, and records its parent, so stopping
        // the parent stops it too. If it finishes at once the id is 0, which IsRunning reports as
        // not running, and the parent continues in a later pass.
        RoutineId childId = Start(owner, std::move(*child), self);
        if (Entry* waiting = Find(self)) waiting->handle.promise().wait.childId = childId;
    }
}

bool RoutineScheduler::IsDue(const Entry& entry, Phase phase) const {
    if (entry.stopped || entry.running || entry.suspendedPass >= pass_) return false;
    const auto& wait = entry.handle.promise().wait;
    // Timed waits also need a later frame, so waiting 0 seconds still skips to the next one.
    bool laterFrame = clock_.frameCount() > entry.suspendedFrame;
    switch (phase) {
        // The physics and end-of-frame phases serve only their own kind of wait; all others belong
        // to the Frame phase.
        case Phase::PhysicsStep:
            return wait.kind == Kind::PhysicsStep;
        case Phase::EndOfFrame:
            return wait.kind == Kind::EndOfFrame;
        case Phase::Frame:
            break;
    }
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
            return laterFrame;
        case Kind::Seconds:
            return laterFrame && clock_.time() >= entry.deadline;
        case Kind::UnscaledSeconds:
            return laterFrame && clock_.unscaledTime() >= entry.deadline;
        case Kind::Until:
            // Polled on each Frame pass, without needing a later frame.
            return wait.condition();
        case Kind::Child:
            // A stopped child counts as done, just like one that ran to its end.
            return !IsRunning(wait.childId);
        default:
            return false;
    }
}

void RoutineScheduler::Resume(Phase phase) {
    ++pass_;
    // Ids, not positions: resuming may add or stop entries.
    std::vector<RoutineId> due;
    // The due list is fixed before anything resumes, so a parent whose child ends during this pass
    // continues in the next one.
    for (const auto& entry : entries_)
        if (IsDue(entry, phase)) due.push_back(entry.id);
    for (RoutineId id : due) {
        Entry* entry = Find(id);
        // A routine resumed earlier in this loop may have stopped this one.
        if (entry && !entry->stopped) Step(*entry);
    }
    Reap();
}

void RoutineScheduler::Stop(RoutineId id) {
    MarkStopped(id);
    // When called from inside a routine, the entry is only marked; a routine can therefore stop
    // itself without being destroyed mid-run.
    if (resumeDepth_ == 0) Reap();
}

void RoutineScheduler::MarkStopped(RoutineId id) {
    Entry* entry = Find(id);
    if (!entry) return;
    entry->stopped = true;
    // The routine it awaits was started for it alone and would otherwise run on unwatched.
    std::vector<RoutineId> children;
    for (const auto& candidate : entries_)
        if (candidate.parent == id && !candidate.stopped) children.push_back(candidate.id);
    for (RoutineId child : children) MarkStopped(child);
}

void RoutineScheduler::StopAll(OwnerId owner) {
    // No walk through children is needed, as awaited routines carry the same owner.
    for (auto& entry : entries_)
        if (entry.owner == owner) entry.stopped = true;
    if (resumeDepth_ == 0) Reap();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Entry* entry = Find(id);
    return entry && !entry->stopped;
}

// Awaited routines count as well, so one routine waiting for another makes two.
std::size_t RoutineScheduler::RunningCount(OwnerId owner) const {
    return std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& entry) {
        return entry.owner == owner && !entry.stopped;
    });
}

void RoutineScheduler::Reap() {
    // A routine that is running right now is destroyed once it suspends.
    auto finished = [](const Entry& entry) { return entry.stopped && !entry.running; };
    for (auto& entry : entries_)
        if (finished(entry)) entry.handle.destroy();
    std::erase_if(entries_, finished);
}

// The pointer holds only until entries_ changes; look it up again after anything that may start or
// reap routines.
RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Invoke(OwnerId owner, std::string name, std::function<void()> fn,
                              double delay, double period) {
    // A negative delay counts as zero. A negative period means a single call; zero or more means
    // repeating.
    calls_.push_back(DelayedCall{nextCallId_++, owner, std::move(name), std::move(fn),
                                 clock_.time() + std::max(0.0, delay), period});
}

void RoutineScheduler::CancelInvoke(OwnerId owner, const std::string& name) {
    // Only marked, so a call may cancel itself or others while RunDueInvokes is working through
    // the list.
    for (auto& call : calls_)
        if (call.owner == owner && call.name == name) call.cancelled = true;
}

void RoutineScheduler::CancelAllInvokes(OwnerId owner) {
    for (auto& call : calls_)
        if (call.owner == owner) call.cancelled = true;
}

bool RoutineScheduler::IsInvoking(OwnerId owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return call.owner == owner && call.name == name && !call.cancelled;
    });
}

void RoutineScheduler::RunDueInvokes() {
    double now = clock_.time();
    // Ids are gathered first, so calls scheduled by a callback wait for the next run.
    std::vector<std::uint64_t> due;
    for (const auto& call : calls_)
        if (!call.cancelled && call.due <= now) due.push_back(call.id);
    for (std::uint64_t id : due) {
        auto it = std::find_if(calls_.begin(), calls_.end(),
                               [id](const DelayedCall& call) { return call.id == id; });
        if (it == calls_.end() || it->cancelled) continue;
        // Copied because the callback may schedule more calls and move the stored one while it
        // runs.
        auto fn = it->fn;
        if (it->period >= 0) {
            // A repeating call catches up by whole periods, so a long frame does not bunch calls.
            it->due += std::max(it->period, 1e-6);
            // Due 1.0, period 0.5 and now 3.2: one step gives 1.5, still past, so the next call is
            // at 3.7 and the missed ones are dropped. The 1e-6 minimum keeps a zero period moving
            // forward.
            if (it->due <= now) it->due = now + std::max(it->period, 1e-6);
        } else {
            // Marked before the call, so inside its own callback IsInvoking no longer counts it
            // and the same name can be scheduled anew.
            it->cancelled = true;
        }
        fn();
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.cancelled; });
}

}  // namespace engine
