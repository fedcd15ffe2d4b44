// Resolves a template's includes, repeats and styles, leaving one element for each node.
#pragma once

#include "engine/core/Markup.h"

#include <functional>

namespace Engine {

class TemplateExpander {
public:
    /// Finds a shared part by name. The part "Styles" holds the styles.
    using PartSource = std::function<const Markup&(const std::string& name)>;

    explicit TemplateExpander(PartSource parts) : parts(std::move(parts)) { }

    Markup Expand(Markup element, int depth = 0) const;

private:
    Markup Include(const Markup& include) const;
    void ApplyStyles(Markup& element, const Markup& styled, int depth) const;

    PartSource parts;
};

} // namespace Engine
