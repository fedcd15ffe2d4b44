// What the heroine and the fairy have in common: a rig that fades in, and idles in one of several ways.
#pragma once

#include "engine/core/Markup.h"
#include "engine/scene/Rig.h"
#include "framework/Entity.h"

#include <span>

namespace Lumbrook {

class FigureEntity : public Entity {
public:
    using Entity::Entity;

protected:
    using Names = std::vector<std::string>;

    /// Vanishes at once, and fades in after a pause.
    Job Appear(const Owner& owner);
    /// One of the names, each as likely as its chance says.
    static const std::string& Draw(const Names& names, std::span<const int> chances);

    Rig& rig = Bind<Rig>("Rig");
    const Markup& anim = Bind("Anim").Source();
    Names idleAnimationNameList = anim.Words("idleAnimationNameList");
};

} // namespace Lumbrook
