// What the player is told when the game has to stop: in the player's language and in English, the reason in the
// player's words where it is one that the game knows, and as it was logged, for a bug report.
#pragma once

#include "engine/core/Error.h"
#include "engine/desktop/ErrorPage.h"
#include "engine/runtime/Localization.h"
#include "framework/Namespaces.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace Lumbrook {

/// Where the run keeps its files, as far as it got before it had to stop.
struct Places {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> saves;
};

/// Why the run stopped: which of the known failures it is, what about, and the words that were logged.
struct StopCause {
    StopReason reason = StopReason::Other;
    std::string subject;
    std::string logged;

    /// What a caught exception tells: one that is no StopError is some other failure.
    static StopCause Of(const std::exception& error);
};

/// The language that the game would speak: the one that the save names, or else the system's. It only reads.
Language PlayersLanguage(const std::optional<std::filesystem::path>& saves, Language system);

/// In the game's own faces where they are as they were built, or else in the system's that they were built from; in
/// English alone without a face for Chinese, and none without any face.
std::optional<ErrorPage> StopPage(const StopCause& cause, Language language, const Places& places);

/// For the system's box, whose fonts may have nothing but plain English.
std::string PlainStopText(const StopCause& cause);

} // namespace Lumbrook
