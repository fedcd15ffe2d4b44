/*
 * Answers queued loads a few per frame and reads their files, checking the bytes against the
 * record of what was built. FileOf turns an asset path into a file, and Listed turns that file
 * into its key in the record. The bytes of pictures wait in readAhead until Take moves them out;
 * if none wait for the size that is drawn, the file is read at that moment.
 */
#include "engine/runtime/ResourceService.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {
namespace {

/// What the name of a picture's copy at single size adds to the stem.
constexpr std::string_view SingleSize = "@1x";

/// The StopError that is being handled, if one is.
std::optional<StopError> Handled()
{
    const std::exception_ptr handled = std::current_exception();
    if (!handled)
        return std::nullopt;
    try {
        // Rethrowing is the way to learn the type of an exception that is held only by pointer.
        std::rethrow_exception(handled);
    } catch (const StopError& failure) {
        return failure;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

const FileFacts& ResourceService::Recorded(std::string_view path)
{
    const std::filesystem::path file = FileOf(path);
    if (const FileFacts* facts = Record().Find(Listed(file)))
        return *facts;
    throw StopError(StopReason::Asset, InAssets(file), "{}: not among the files that were built", file.string());
}

std::vector<std::string> ResourceService::Built(std::string_view folder)
{
    std::vector<std::string> paths;
    // A stem such as "Sky@1x" marks a copy at single size, which is left out; Drawn finds it from
    // the picture's own name.
    for (const std::string& listed : Record().Below(fmt::format("{}/", folder)))
        if (!std::filesystem::path(listed).stem().string().ends_with(SingleSize))
            paths.push_back(fmt::format("{}/{}", root, listed));
    return paths;
}

std::filesystem::path ResourceService::FileOf(std::string_view path) const
{
    // A name from a table ends up in a path: "..", or an absolute name that leaves "//", would lead anywhere.
    const auto parts = Split(path, '/');
    if (std::ranges::any_of(parts, [](std::string_view part) { return part.empty() || part == "." || part == ".."; }))
        throw Error("{}: the name leads outside the asset folder", path);
    // Drops the first part, whatever it says: "Assets/Game/a.png" becomes "Game/a.png" below the
    // folder. Without a slash, npos + 1 is 0 and the whole name stays.
    return folder / path.substr(path.find('/') + 1);
}

std::string ResourceService::InAssets(const std::filesystem::path& file) const
{
    return file.lexically_normal().lexically_relative(folder.lexically_normal()).generic_string();
}

std::string ResourceService::Read(const std::filesystem::path& file)
{
    return Blaming(file, [&] {
        // Comes first, so that a file outside the root is refused before it is read.
        const std::string path = Listed(file);
        const FileList& list = Record();
        std::string bytes = ReadFile(file);
        list.Check(path, bytes, file.string());
        return bytes;
    });
}

std::filesystem::path ResourceService::Drawn(const std::filesystem::path& picture, bool drawnDouble)
{
    std::filesystem::path single = picture;
    single.replace_filename(fmt::format("{}{}{}", picture.stem().string(), SingleSize, picture.extension().string()));
    return !drawnDouble && Record().Find(Listed(single)) ? single : picture;
}

const std::string& ResourceService::ReadAhead(const std::filesystem::path& picture)
{
    const std::filesystem::path file = Drawn(picture, doubleSize);
    // The key is the file that is drawn, not the picture asked for, so both sizes of one picture
    // can wait side by side.
    auto found = readAhead.find(file);
    if (found == readAhead.end()) {
        found = readAhead.emplace(file, Read(file)).first;
        Blaming(file, [&] { PictureSize(found->second, file); }); // for one that was built broken
    }
    return found->second;
}

std::string ResourceService::Take(const std::filesystem::path& picture, bool drawnDouble)
{
    const std::filesystem::path file = Drawn(picture, drawnDouble);
    // Extracting the entry means that bytes read ahead serve once; a second call reads the file
    // again.
    if (const auto found = readAhead.find(file); found != readAhead.end())
        return std::move(readAhead.extract(found).mapped());
    try {
        return Read(file);
    } catch (const Error&) {
        if (beforeLateFailure)
            beforeLateFailure();
        throw;
    }
}

std::string ResourceService::Listed(const std::filesystem::path& file) const
{
    // With the root at "/g/Game", "/g/Game/UI/a.png" gives "UI/a.png", while "/g/Other/a.png"
    // gives "../Other/a.png" and is refused.
    const std::filesystem::path listed = file.lexically_normal().lexically_relative(FileOf(root).lexically_normal());
    if (listed.empty() || *listed.begin() == "..")
        throw Error("{}: the name leads outside the asset folder", file.string());
    return listed.generic_string();
}

const FileList& ResourceService::Record()
{
    // Parsed on first need and then kept. If that throws, the record stays empty and the next call
    // tries again.
    if (!record) {
        const std::filesystem::path file = FileOf(root) / FileList::FileName;
        if (!std::filesystem::exists(file))
            throw StopError(StopReason::Asset, InAssets(file),
                            "{}: missing, so the assets can't be checked; build or install them again", file.string());
        record = Blaming(file, [&] { return FileList::Parse(ReadFile(file), file.string()); });
    }
    return *record;
}

void ResourceService::Update()
{
    // Spreading the reads over frames keeps a progress bar moving.
    constexpr int ReadsPerFrame = 8;

    // Emptied first, because a delivery may call Load: what it asks for lands in the new list and
    // waits for a later frame.
    auto due = std::exchange(requests, {});
    // Stable, so that requests of equal priority are answered in the order they were made.
    std::ranges::stable_sort(due, std::greater{}, &Request::priority);
    auto request = due.begin();
    for (int reads = 0; request != due.end(); ++request) {
        if (!request->owner.Alive())
            continue;
        // A cached asset costs no read. The ninth that isn't cached ends the pass before its
        // delivery, so it heads what is left over.
        if (!cache.contains(request->key) && ++reads > ReadsPerFrame)
            break;
        request->deliver();
    }
    // What is left goes in front of requests made during this pass, which keeps the older first
    // among equal priorities.
    requests.insert(requests.begin(), std::move_iterator(request), std::move_iterator(due.end()));
}

void ResourceService::LogFailure(const std::string& reason)
{
    Log("could not load {}", reason);
}

void ResourceService::Fatal(const std::string& reason)
{
    // Load calls its failure handler inside the catch block, so the StopError can still be found
    // here and its reason and subject carried over.
    if (const auto failure = Handled())
        throw StopError(failure->reason, failure->subject, "could not load {}", reason);
    throw Error("could not load {}", reason);
}

StopError ResourceService::Broken(std::string_view path, std::string_view reason) const
{
    return StopError(StopReason::Asset, InAssets(FileOf(path)), "could not load {}", reason);
}

} // namespace Engine
