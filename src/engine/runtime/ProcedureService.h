// The state machine at the top of the game: one procedure runs at a time, and they share named values.
#pragma once

#include "engine/core/Argument.h"
#include "engine/core/Owner.h"

#include <map>
#include <typeindex>

namespace Engine {

/// Leaving a procedure stops everything that it owns.
class Procedure : public Owner {
protected:
    friend class ProcedureService;

    virtual void OnEnter() { }
    virtual void OnUpdate(float /*elapseSeconds*/) { }
    virtual void OnLeave(bool /*isShutdown*/) { }
};

class ProcedureService {
public:
    template <class T>
    void Add(std::string name)
    {
        procedures[typeid(T)] = {std::move(name), std::make_unique<T>()};
    }

    /// Leaves the current procedure and enters the next before returning.
    template <class T>
    void ChangeState()
    {
        Enter(procedures.at(typeid(T)));
    }

    /// The current procedure, if it is a T.
    template <class T>
    T* Current() const
    {
        return current ? dynamic_cast<T*>(current->procedure.get()) : nullptr;
    }
    std::string_view CurrentName() const { return current ? current->name : std::string_view{}; }

    void SetData(std::string_view key, Argument value) { data[std::string(key)] = std::move(value); }
    const Argument& GetData(std::string_view key) { return data[std::string(key)]; }

    void Update(float elapseSeconds);
    void Shutdown() { Leave(true); }

private:
    struct Entry {
        std::string name;
        std::unique_ptr<Procedure> procedure;
    };

    void Enter(Entry& next);
    void Leave(bool isShutdown);

    std::map<std::type_index, Entry> procedures;
    std::map<std::string, Argument> data;
    Entry* current = nullptr;
};

} // namespace Engine
