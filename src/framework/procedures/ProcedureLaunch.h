// The first procedure: settles the language, the quality level and the sound settings.
#pragma once

#include "data/SavedRecords.h"
#include "engine/runtime/ProcedureService.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

enum class QualityLevelType { VeryLow, Low, Medium, High, VeryHigh, Ultra };

class ProcedureLaunch : public Procedure {
    void OnUpdate(float elapseSeconds) override;

    float time = 0;
};

} // namespace Lumbrook
