/*
 * Runs timed tasks in one queue per tag, where only the front task is active. Enqueue adds a task
 * and starts it if it lands at the front. TaskStart then chooses the path, a plain wait or an
 * animation with an optional delay, and both lead to TaskFinishAction, which removes the task and
 * starts the next. Drive keeps the running routine's handle in routineList, beside the queue in
 * taskList. Callbacks can change both maps, so the code asks IsHead whether a task is still in
 * front before it goes on with it.
 */
#include "framework/Kelvo_Behaviour.h"

#include "engine/Guarded.h"
#include "engine/Time.h"

// Stores the change rather than the end value, as the curves expect: from 10 to 4 gives -6. A
// missing curve becomes Empty, because Update calls the curve without a test and an empty
// std::function would throw; the value then stays at startValue.
void Kelvo_Behaviour::AddAnimationTask(AnimationTask animation) {
    Enqueue({.type = TaskType::Animation,
             .tag = std::move(animation.tag),
             .waitTime = animation.waitTime,
             .duration = animation.duration,
             .cycle = animation.cycle,
             .startValue = animation.startValue,
             .changeValue = animation.endValue - animation.startValue,
             .animationFunc = animation.animationFunc ? animation.animationFunc : Kelvo_Easing::Empty,
             .onReady = std::move(animation.readyAction),
             .onStart = std::move(animation.firstAction),
             .onUpdate = std::move(animation.runningAction),
             .onFinished = std::move(animation.finishAction)});
}

void Kelvo_Behaviour::AddWaitTask(const std::string& tag, float waitTime, Action firstAction,
                                  Action finishAction) {
    // The type is left at its default, Wait.
    Enqueue({.tag = tag,
             .waitTime = waitTime,
             .onStart = std::move(firstAction),
             .onFinished = std::move(finishAction)});
}

// Drops the whole queue of the tag, waiting tasks included, and no onFinished is called for them.
void Kelvo_Behaviour::TaskCancel(const std::string& tag) {
    routineList[tag].Stop();
    taskList.erase(tag);
}

void Kelvo_Behaviour::TaskAllClear() {
    for (const auto& [tag, routine] : routineList) routine.Stop();
    routineList.clear();
    taskList.clear();
}

void Kelvo_Behaviour::AddMoveTask(float duration, Vec3 endPosition, const EasingFunction& animationFunc,
                                  Action finishAction) {
    constexpr std::pair<const char*, float Vec3::*> axes[] = {
        {"Internal_MoveX", &Vec3::x}, {"Internal_MoveY", &Vec3::y}, {"Internal_MoveZ", &Vec3::z}};
    // All three axes are cleared first, so that the new tasks start at once instead of queuing
    // behind an earlier move, whose finishAction is then never called.
    for (const auto& [tag, axis] : axes) TaskCancel(tag);
    for (const auto& [tag, axis] : axes) {
        AddAnimationTask({.tag = tag,
                          .duration = duration,
                          .startValue = GetNode().Position().*axis,
                          .endValue = endPosition.*axis,
                          .animationFunc = animationFunc,
                          .runningAction =
                              [this, moved = axis](float value) {
                                  // The position is read afresh and only one component changed, so
                                  // the three tasks do not overwrite each other's axis.
                                  Vec3 position = GetNode().Position();
                                  position.*moved = value;
                                  GetNode().SetPosition(position);
                              },
                          .finishAction = axis == &Vec3::z ? finishAction : Action()});
    }
}

void Kelvo_Behaviour::AddMoveTaskBySpeed(float speed, Vec3 endPosition, const EasingFunction& animationFunc,
                                         Action finishAction) {
    // Only x and y count towards the time, though z moves too. From (0, 0, 0) to (300, 400, 50) at
    // speed 250 the distance is 500 and the move takes 2 s. The sign of the speed makes no
    // difference.
    const float distance = (endPosition.XY() - GetNode().Position().XY()).Length();
    AddMoveTask(speed == 0 ? 0 : std::abs(distance / speed), endPosition, animationFunc,
                std::move(finishAction));
}

void Kelvo_Behaviour::Enqueue(TaskBase task) {
    const Task added = std::make_shared<TaskBase>(std::move(task));
    taskList[added->tag].push_back(added);
    if (IsHead(added)) TaskStart(added->tag);
}

void Kelvo_Behaviour::TaskStart(const std::string& tag) {
    if (taskList[tag].empty()) return;
    // A copy of the pointer, which keeps the task alive if a callback drops it from the queue.
    const Task task = taskList[tag].front();
    if (task->type == TaskType::Wait) {
        Notify(task, task->onStart);
        Drive(task, TaskWaitAction(task));
    } else if (task->waitTime == 0) {
        TaskFirstAction(task);
    } else {
        Drive(task, TaskReadyAction(task));
    }
}

Routine Kelvo_Behaviour::TaskReadyAction(Task task) {
    Notify(task, task->onReady);
    co_await Wait(task->waitTime);
    TaskFirstAction(task);
}

void Kelvo_Behaviour::TaskFirstAction(const Task& task) {
    Notify(task, task->onStart);
    // Taken after the delay and after onStart, so elapsed time counts from the first update.
    task->startTimeSec = Time::Now();
    Drive(task, TaskRunningAction(task));
}

Routine Kelvo_Behaviour::TaskRunningAction(Task task) {
    const double endTime = task->startTimeSec + task->duration;
    while (!Time::HasReached(endTime)) {
        // Subtracted in double and only then narrowed, so that a large clock value does not cost
        // the elapsed time its precision.
        Update(task, static_cast<float>(Time::Now() - task->startTimeSec));
        // The wait is cut to the time left, so a long cycle does not delay the end. With a
        // duration of 1 and a cycle of 0.4 the waits are about 0.4, 0.4 and 0.2.
        if (task->cycle != 0) co_await Wait(std::min(task->cycle, static_cast<float>(endTime - Time::Now())));
        co_await NextFrame();
    }
    // Frames seldom fall exactly on the end, so the last update passes the full duration and lands
    // on the curve's final value.
    Update(task, task->duration);
    TaskFinishAction(task);
}

Routine Kelvo_Behaviour::TaskWaitAction(Task task) {
    co_await Wait(task->waitTime);
    TaskFinishAction(task);
}

void Kelvo_Behaviour::TaskFinishAction(const Task& task) {
    // The task is still in front here, so a task that the callback adds under the same tag waits
    // its turn and is started below.
    Notify(task, task->onFinished);
    // If the callback cancelled the tag and added a new task, that one has already started itself
    // and must not be popped.
    if (!IsHead(task)) return;
    taskList[task->tag].pop_front();
    TaskStart(task->tag);
}

bool Kelvo_Behaviour::IsHead(const Task& task) const {
    const auto queue = taskList.find(task->tag);
    // Compares pointers, not tags, so a dropped task is not mistaken for a later one under the
    // same tag.
    return !Life().expired() && queue != taskList.end() && !queue->second.empty() &&
           queue->second.front() == task;
}

// The routine's first step may already have ended or dropped the task, and started the next.
void Kelvo_Behaviour::Drive(const Task& task, Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    if (IsHead(task)) {
        // Replaces the handle of the step before, such as the delay, so that TaskCancel stops what
        // runs now.
        routineList[task->tag] = handle;
    } else {
        // If A has no duration and B waits behind it, A ends inside StartRoutine and B's handle is
        // already stored. Storing A's now would overwrite it.
        handle.Stop();
    }
}

// A callback that throws must not leave its queue stuck.
void Kelvo_Behaviour::Notify(const Task& task, const Action& callback) const {
    if (callback && IsHead(task)) Guarded(callback);
}

void Kelvo_Behaviour::Update(const Task& task, float elapsed) const {
    if (!task->onUpdate || !IsHead(task)) return;
    Guarded([&] {
        task->onUpdate(task->animationFunc(elapsed, task->startValue, task->changeValue, task->duration));
    });
}
