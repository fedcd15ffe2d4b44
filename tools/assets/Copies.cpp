/*
 * Queues files to be copied byte for byte, mostly after a trial parse whose result is thrown away.
 * Routes ties a source folder and extension to an output name and a parser, and AddCopies walks
 * that table before it adds the styles and fonts by name. A parser signals a bad file by throwing,
 * which becomes a problem.
 */
#include "assets/Copies.h"

#include "data/CheckerObjectInfo.h"
#include "data/MapObjectInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Assets {
namespace {

void ParseXml(const Path& file)
{
    ReadMarkup(file);
}

template <class Layout>
void ParseLayout(const Path& file)
{
    Layout::Parse(Engine::ReadFile(file), file.string());
}

void ParseConfig(const Path& file)
{
    constexpr size_t Fields = 5;
    const std::string text = Engine::ReadFile(file);
    for (int number = 1; const auto line : Engine::SplitLines(text)) {
        if (!line.starts_with('#') && Engine::Split(line, '\t').size() != Fields)
            throw Engine::Error("{}:{}: a line is a comment or has {} fields", file.string(), number, Fields);
        ++number;
    }
}

struct Route {
    const char* folder;
    const char* extension;
    const char* output; ///< {} is the file's name without folder and extension
    void (*parse)(const Path&);
};

// Both layouts routes make the same kind of name: 7.txt and 7.xml would each claim Map/7.asset,
// and Pipeline::Add reports the second.
constexpr Route Routes[] = {
    {"config", ".txt", "Configs/DefaultConfig/{}.txt", ParseConfig},
    {"materials", ".mat", "Materials/{}.mat", ParseXml},
    {"layouts", ".txt", "Map/{}.asset", ParseLayout<Lumbrook::CheckerObjectInfo>},
    {"layouts", ".xml", "Map/{}.asset", ParseLayout<Lumbrook::MapObjectInfo>},
    {"rigs", ".xml", "Rigs/{}.xml", ParseXml},
    {"templates/forms", ".xml", "UI/UIForms/{}.xml", ParseXml},
    {"templates/entities", ".xml", "Entities/{}.xml", ParseXml},
    {"templates/prefabs", ".xml", "Prefabs/{}.xml", ParseXml},
    {"templates/scenes", ".xml", "Scenes/{}.xml", ParseXml},
    {"templates/parts", ".xml", "Parts/{}.xml", ParseXml},
};

} // namespace

void AddCopies(const Path& content, Pipeline& pipeline, Problems& problems)
{
    const auto copy = [&](const Path& file, const std::string& output, void (*parse)(const Path&) = nullptr) {
        problems.Attempt([&] {
            // Comes before Add, so that a throw here leaves the file out.
            if (parse)
                parse(file);
            pipeline.Add(output, file, Job::Of(Engine::ReadFile(file)));
        });
    };

    // The search includes subfolders but the output name keeps only the stem, so stems must be
    // unique within a route.
    for (const Route& route : Routes)
        for (const Path& file : FindFiles(content / route.folder, route.extension))
            copy(file, fmt::format(fmt::runtime(route.output), file.stem().string()), route.parse);
    // Lies directly in templates, where no route looks, and may be absent.
    if (const Path styles = content / "templates/Styles.xml"; exists(styles))
        copy(styles, "Parts/Styles.xml", ParseXml);
    copy(ENGLISH_FONT, "Fonts/English/MainFont.ttf");
    copy(CHINESE_FONT, "Fonts/ChineseSimplified/MainFont.ttf");
}

} // namespace Assets
