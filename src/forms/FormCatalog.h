// Tells the form service which groups there are and which class serves each template.
#pragma once

namespace Engine {
class FormService;
}

namespace Lumbrook {

void RegisterForms(Engine::FormService& forms);

} // namespace Lumbrook
