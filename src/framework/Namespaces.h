// The game builds on its own thin layer, Pellfold, and that on the engine.
#pragma once

namespace Engine {
}

namespace Pellfold {
using namespace Engine;
}

namespace Lumbrook {
using namespace Pellfold;
}
