// The base of every screen, popup, seat and animated object: queues of timed and animated tasks, by tag.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/Node.h"
#include "framework/Kelvo_Easing.h"

using Action = std::function<void()>;

// The tasks of one tag run one after another; different tags run side by side. A callback may add, cancel
// and clear tasks, and destroy the object. A task that is dropped gets no further callback.
class Kelvo_Behaviour : public Component {
public:
    // Any callback may be left out.
    struct AnimationTask {
        std::string tag;
        float duration = 0;
        float waitTime = 0;  // a delay before it begins
        float cycle = 0;     // seconds between updates; 0 is every frame
        float startValue = 0;
        float endValue = 0;
        EasingFunction animationFunc;
        Action readyAction;  // when the delay begins, if there is one
        Action firstAction;
        std::function<void(float)> runningAction;
        Action finishAction;
    };

    void AddAnimationTask(AnimationTask animation);
    void AddWaitTask(const std::string& tag, float waitTime, Action firstAction = {},
                     Action finishAction = {});
    void TaskCancel(const std::string& tag);
    void TaskAllClear();

    // Moves the node, in place of any earlier move.
    void AddMoveTask(float duration, Vec3 endPosition, const EasingFunction& animationFunc,
                     Action finishAction = {});
    // At `speed` units a second across the plane; at a speed of 0 it arrives at once.
    void AddMoveTaskBySpeed(float speed, Vec3 endPosition, const EasingFunction& animationFunc,
                            Action finishAction = {});

private:
    enum class TaskType { Wait, Animation };

    struct TaskBase {
        TaskType type = TaskType::Wait;
        std::string tag;
        double startTimeSec = 0;
        float waitTime = 0;
        float duration = 0;
        float cycle = 0;
        float startValue = 0;
        float changeValue = 0;
        EasingFunction animationFunc;
        Action onReady;
        Action onStart;
        std::function<void(float)> onUpdate;
        Action onFinished;
    };
    // Shared with its routine, so that a callback can drop the task that it belongs to.
    using Task = std::shared_ptr<TaskBase>;

    void Enqueue(TaskBase task);
    void TaskStart(const std::string& tag);
    Routine TaskReadyAction(Task task);
    void TaskFirstAction(const Task& task);
    Routine TaskRunningAction(Task task);
    void TaskFinishAction(const Task& task);
    Routine TaskWaitAction(Task task);

    bool IsHead(const Task& task) const;
    void Drive(const Task& task, Routine routine);
    void Notify(const Task& task, const Action& callback) const;
    void Update(const Task& task, float elapsed) const;

    std::map<std::string, std::deque<Task>> taskList;
    std::map<std::string, RoutineHandle> routineList;
};
