/*
 * Turns the error that ended a run into what the player is shown: a page of text in one or two
 * languages, or plain ASCII. StopCause::Of sorts the exception, PlayersLanguage looks in the save
 * for the language, and StopPage joins the two with font faces, which it seeks first among the
 * game's assets and then in the system. An Error met on the way to a face leads to the next choice
 * instead of stopping the page. With no face at all there is no page, and PlainStopText is left
 * for the caller to show.
 */
#include "app/StopPage.h"

#include "data/SavedRecords.h"
#include "engine/core/Error.h"
#include "engine/core/FileList.h"
#include "engine/core/Files.h"
#include "engine/runtime/SaveFolder.h"
#include "engine/runtime/SaveMoment.h"
#include "framework/assets/AssetUtility.h"
#include "framework/procedures/ProcedureLaunch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace Lumbrook {
namespace {

namespace fs = std::filesystem;

/// Far above a real save, of some 25 KB, and above the list of the built files.
constexpr size_t LargestText = size_t{4} << 20;

/// The bytes of a regular file of at most `bound` bytes, or none. Opening never waits, as it would for a pipe.
std::optional<std::string> ReadSmallFile(const fs::path& file, size_t bound)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat facts { };
    // Asks the open descriptor, not the path, so the facts are those of the file that is read. The
    // size is held against the bound before memory is taken for it, and std::cmp_less_equal
    // compares the signed size with the unsigned bound by value.
    if (fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && std::cmp_less_equal(facts.st_size, bound)) {
        bytes.emplace(static_cast<size_t>(facts.st_size), '\0');
        // A read may bring less than was asked for, so it goes on from `count`. If the file ends
        // early, the text is cut to what came: of 100 expected bytes, 60 and then nothing leave
        // 60, and the loop ends. An interrupted read is tried again; another error drops the
        // bytes, which ends the loop too.
        for (size_t count = 0; bytes && count < bytes->size();) {
            const ssize_t got = read(descriptor, bytes->data() + count, bytes->size() - count);
            if (got > 0)
                count += static_cast<size_t>(got);
            else if (got == 0)
                bytes->resize(count);
            else if (errno != EINTR)
                bytes.reset();
        }
    }
    close(descriptor);
    return bytes;
}

/// A face of the game's own, if it is as it was built; or else the system's that it was built from.
std::optional<FontFile> FaceFor(Language language, const fs::path& assets, const char* systemFace)
{
    // Only the last part of Root counts here: with a Root of "A/B" the files are sought in "B"
    // under `assets`.
    const fs::path root = assets / fs::path(AssetUtility::Root).filename();
    const std::string listed = fmt::format("Fonts/{}/MainFont.ttf", NameOf(language));
    try {
        // A list that is missing or too long counts as an empty one, in which no face is found, so
        // the search goes on to the system's.
        const auto list = ReadSmallFile(root / FileList::FileName, LargestText);
        const auto built = list ? FileList::Parse(*list, FileList::FileName) : FileList();
        const FileFacts* facts = built.Find(listed);
        // The listed size is the bound, so a file that has grown is refused unread. A shorter one
        // is read, and left to the check below.
        auto bytes = facts ? ReadSmallFile(root / listed, facts->size) : std::nullopt;
        if (bytes) {
            built.Check(listed, *bytes, listed);
            return FontFile(root / listed, std::move(*bytes)); // the very bytes that were checked
        }
    } catch (const Error&) {
    }
    try {
        // With an error code, a path that can't be looked at gives false instead of an exception.
        if (std::error_code ignored; fs::is_regular_file(systemFace, ignored))
            return FontFile(systemFace, ReadFile(systemFace));
    } catch (const Error&) {
    }
    return std::nullopt;
}

// `asset` and `saveFolder` are format strings that take the subject at their {}; the others are
// used as they stand.
struct Words {
    const char* heading;
    const char* asset;
    const char* saveFolder;
    const char* anotherCopy;
    const char* other;
    const char* kept;
    const char* details;
    const char* button;
    const char* space; ///< between sentences
};

// Filled by position, and the fields share one type, so the compiler won't notice two lines that
// change places. A new field has to go to the same place in both tables.
constexpr Words English{
    "Lumbrook has to stop",
    "A file of the game is damaged or missing: {}. Installing the game again mends it.",
    "The save folder {} can't be used.",
    "Lumbrook is already running with this save. Close the other window first.",
    "Something went wrong that the game can't mend by itself.",
    "Your saved progress is kept as it is.",
    "For a bug report:",
    "Close",
    " ",
};

constexpr Words Chinese{
    "流光溪谷不得不停止",
    "游戏的一个文件损坏或缺失：{}。重新安装游戏即可修复。",
    "存档文件夹 {} 无法使用。",
    "流光溪谷已经在用这份存档运行。请先关掉另一个窗口。",
    "出了一个游戏自己无法解决的问题。",
    "已保存的进度原样保留。",
    "报告问题时请附上：",
    "关闭",
    "",
};

std::string Explain(const StopCause& cause, const Words& words)
{
    using enum StopReason;
    switch (cause.reason) {
    // The pattern is chosen at run time, so fmt can't check it while compiling: a broken
    // placeholder would throw here.
    case Asset: return fmt::format(fmt::runtime(words.asset), cause.subject);
    case SaveFolder: { // which may not be known
        std::string text = fmt::format(fmt::runtime(words.saveFolder), cause.subject);
        // An empty subject leaves the spaces from both sides of the {} together, as in "The save
        // folder  can't be used.", and one of them goes.
        if (const size_t gap = text.find("  "); gap != std::string::npos)
            text.erase(gap, 1);
        return text;
    }
    case AnotherCopy: return words.anotherCopy;
    case Other: return words.other;
    }
    return {};
}

} // namespace

StopCause StopCause::Of(const std::exception& error)
{
    // The cast of a pointer gives null for another type, which then falls through to Other with an
    // empty subject.
    if (const auto* known = dynamic_cast<const StopError*>(&error))
        return {known->reason, known->subject, error.what()};
    return {StopReason::Other, "", error.what()};
}

Language PlayersLanguage(const std::optional<fs::path>& saves, Language system)
{
    // As the game would: from the moment that its start would choose, else the system's; and only the languages that
    // it speaks. Reading the files changes nothing.
    std::optional<Language> saved;
    // Without a folder, or with a moment that has no language stored as text, `saved` stays empty
    // and the system's language decides.
    if (saves) {
        const SaveMoment moment = ChooseMoment(ReadSaveFolder(*saves, TheSave()), TheSave());
        if (const auto value = moment.values.find(LanguageSettingKey); value != moment.values.end())
            if (const auto* name = std::get_if<std::string>(&value->second))
                saved = ParseLanguage(*name);
    }
    // The save goes before the system: English saved on a Chinese system gives English. Whatever
    // isn't simplified Chinese comes out as English.
    return saved.value_or(system) == Language::ChineseSimplified ? Language::ChineseSimplified : Language::English;
}

std::optional<ErrorPage> StopPage(const StopCause& cause, Language language, const Places& places)
{
    const auto latin = FaceFor(Language::English, places.assets, LUMBROOK_SYSTEM_LATIN_FONT);
    const auto chinese = FaceFor(Language::ChineseSimplified, places.assets, LUMBROOK_SYSTEM_CHINESE_FONT);
    // One face is enough to go on. With the Chinese one alone, the English words are still put on
    // the page.
    if (!latin && !chinese)
        return std::nullopt;

    ErrorPage page;
    for (const auto& face : {latin, chinese})
        if (face)
            page.font.faces.push_back(*face);
    // English is always there. Chinese goes above it, but only when asked for and when there is a
    // face to draw it.
    std::vector<const Words*> languages{&English};
    if (language == Language::ChineseSimplified && chinese)
        languages.insert(languages.begin(), &Chinese);
    std::string details;
    for (const Words* words : languages) {
        using enum ErrorPage::Style;
        page.blocks.push_back({Heading, words->heading});
        page.blocks.push_back({Body, fmt::format("{}{}{}", Explain(cause, *words), words->space, words->kept)});
        // The labels of the languages are gathered into one line, and the buttons' words into one
        // button, such as "关闭 · Close", so that the logged words follow just once, after the loop.
        details += fmt::format("{}{}", details.empty() ? "" : " ", words->details);
        page.button += fmt::format("{}{}", page.button.empty() ? "" : " · ", words->button);
    }
    page.blocks.push_back({ErrorPage::Style::Details, fmt::format("{}\n{}", details, cause.logged)});
    return page;
}

std::string PlainStopText(const StopCause& cause)
{
    // In English whatever the player's language, since other letters would be lost below.
    std::string text = fmt::format("{}.\n{} {}\n\n{}\n{}", English.heading, Explain(cause, English), English.kept,
                                   English.details, cause.logged);
    // Whatever is not plain ASCII becomes a question mark, a character at a time.
    std::erase_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; });
    // With the continuation bytes gone, one byte of 0x80 or more is left for each character
    // outside ASCII: "é" is C3 A9, A9 is erased and C3 becomes a single "?". The casts matter
    // where char is signed, as no such byte would then reach 0x80.
    std::ranges::replace_if(
        text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; }, '?');
    return text;
}

} // namespace Lumbrook
