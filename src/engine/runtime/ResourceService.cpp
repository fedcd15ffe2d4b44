#include "engine/runtime/ResourceService.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <utility>

namespace Engine {

const FileFacts& ResourceService::Recorded(std::string_view path)
{
    const std::filesystem::path file = FileOf(path);
    if (const FileFacts* facts = Record().Find(Listed(file)))
        return *facts;
    throw Error("{}: not among the files that were built", file.string());
}

std::filesystem::path ResourceService::FileOf(std::string_view path) const
{
    // A name from a table ends up in a path: "..", or an absolute name that leaves "//", would lead anywhere.
    const auto parts = Split(path, '/');
    if (std::ranges::any_of(parts, [](std::string_view part) { return part.empty() || part == "." || part == ".."; }))
        throw Error("{}: the name leads outside the asset folder", path);
    return folder / path.substr(path.find('/') + 1);
}

std::string ResourceService::Read(const std::filesystem::path& file)
{
    const std::string path = Listed(file);
    const FileList& list = Record();
    std::string bytes = ReadFile(file);
    list.Check(path, bytes, file.string());
    return bytes;
}

std::string ResourceService::Listed(const std::filesystem::path& file) const
{
    const std::filesystem::path listed = file.lexically_normal().lexically_relative(FileOf(root).lexically_normal());
    if (listed.empty() || *listed.begin() == "..")
        throw Error("{}: the name leads outside the asset folder", file.string());
    return listed.generic_string();
}

const FileList& ResourceService::Record()
{
    if (!record) {
        const std::filesystem::path file = FileOf(root) / FileList::FileName;
        if (!std::filesystem::exists(file))
            throw Error("{}: missing, so the assets can't be checked; build or install them again", file.string());
        record = FileList::Parse(ReadFile(file), file.string());
    }
    return *record;
}

void ResourceService::Update()
{
    // Spreading the reads over frames keeps a progress bar moving.
    constexpr int ReadsPerFrame = 8;

    auto due = std::exchange(requests, {});
    std::ranges::stable_sort(due, std::greater{}, &Request::priority);
    auto request = due.begin();
    for (int reads = 0; request != due.end(); ++request) {
        if (!request->owner.Alive())
            continue;
        if (!cache.contains(request->key) && ++reads > ReadsPerFrame)
            break;
        request->deliver();
    }
    requests.insert(requests.begin(), std::move_iterator(request), std::move_iterator(due.end()));
}

void ResourceService::LogFailure(const std::string& reason)
{
    Log("could not load {}", reason);
}

void ResourceService::Fatal(const std::string& reason)
{
    throw Error("could not load {}", reason);
}

} // namespace Engine
