// A sprite in a rectangle: nine-sliced if the sprite has borders, otherwise as large as fits without distortion.
#pragma once

#include "engine/scene/Picture.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Image : public Widget, public Picture {
public:
    explicit Image(const Blueprint& blueprint);

    void SetNativeSize();
    /// Sets the sprite and takes its native size.
    void Show(const Sprite* picture);

    void Draw(const Brush& brush) const override;

protected:
    Rect PictureRect() const;

private:
    bool stretch;
};

} // namespace Engine
