// The base of the managers, which live as long as the App and are initialised once the saved state is loaded.
#pragma once

#include "engine/core/Owner.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class GameComponent : public Owner {
public:
    virtual void Init() { inited = true; }
    bool Inited() const { return inited; }

private:
    bool inited = false;
};

} // namespace Lumbrook
