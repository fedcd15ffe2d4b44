// The bones, skins and keyed animations of a rig file.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Library;
class Markup;
struct Sprite;

struct RigData {
    // Relative to the parent bone, until `Rig::Draw` multiplies the parent's alpha in.
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        float alpha = 1;
        const Sprite* sprite = nullptr;
    };

    struct Bone {
        std::string name;
        // An index into `bones`; empty for a bone at the top.
        std::optional<size_t> parent;
        int z = 0;
        Pose rest;
    };

    struct Key {
        float time = 0;
        // Rotation and alpha use only x; sprite tracks leave it at zero.
        Vec2 value{0};
        const Sprite* sprite = nullptr;
    };

    struct Track {
        enum class Kind { Move, Rotate, Scale, Alpha, Sprite };

        Kind kind;
        size_t bone;
        // Otherwise the way between two keys is eased in and out along a sine.
        bool linear;
        std::vector<Key> keys;

        void Apply(float time, Pose& pose) const;
    };

    struct Animation {
        std::string name;
        float length;
        std::vector<Track> tracks;
    };

    using Skin = std::vector<std::pair<size_t, const Sprite*>>;

    RigData(const Markup& rig, Library& library);

    std::string where;
    std::vector<Bone> bones; ///< parents before their children
    // Indices into `bones`, lowest z first, so higher ones cover them.
    std::vector<size_t> drawOrder;
    // A rig points straight at the skins and animations in these maps, so they must stay in place
    // for as long as it plays them.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

private:
    void ReadBone(const Markup& bone, std::optional<size_t> parent, Library& library);
    Track ReadTrack(const Markup& track, Library& library) const;
    size_t BoneOf(const Markup& element) const;
};

} // namespace Engine
