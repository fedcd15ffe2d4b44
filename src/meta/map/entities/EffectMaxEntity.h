// The lasting twinkle over the proudest pieces of scenery.
#pragma once

#include "board/overlays/EffectEntity.h"

namespace Lumbrook {

struct EffectMaxData : EffectData {
    using EffectData::EffectData;
};

class EffectMaxEntity : public EffectEntity {
public:
    using EffectEntity::EffectEntity;

private:
    bool AutoRemove() const override { return false; }
};

} // namespace Lumbrook
