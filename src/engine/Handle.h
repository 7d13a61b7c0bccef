// A weak reference to a node or a component, which notices when its node is destroyed.
#pragma once

#include <memory>
#include <stdexcept>

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : target(&object), life(object.Life()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }

    // These throw when the object is gone: a logged error, never a memory error.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throw std::logic_error("Handle: 破棄されたオブジェクトが使われました");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};
